/*
 * Builds the ground for element tests over real location data: it registers the classes, describes
 * the object type "BH", fills the database and hangs one loaded location in a test frame. The
 * derived test supplies DescribeTables, which adds core tables through Structure, and
 * CreateTables, which SetUp runs before it inserts the register row. Structure also notes the
 * table's name in FTables, and that list later gives the type its core table names and DropTables
 * the tables to remove.
 */
#include "graphics/document/elements/testsupport/FramedLocationTest.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/queries/Quarvo_QueriesClasses.h"

namespace DatabaseTest {

void FramedLocationTestBase::RegisterClasses()
{
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    AddQuarvoObjectsAccessClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    RegisterGraphicElementTestClasses();
}

void FramedLocationTestBase::InstallService()
{
    RegisterQuarvoObjectDatabaseServices();
    Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // Emptied before DescribeTables, because Structure appends: without this, a second
    // installation on the same fixture would list the tables twice.
    FTables.clear();
    DescribeTables();
    auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BH"));
    for (const QString& t : FTables)
        type->CoreTableNames()->AddString(t);
    // Built on a reference to Defs, not on a copy, so Defs has to stay alive while this object can
    // still be asked for definitions.
    ObjectTypes = std::make_unique<FramedLocationObjectTypes>(*Defs);
}

void FramedLocationTestBase::RemoveService()
{
    ObjectTypes.reset();
    UnregisterQuarvoObjectDatabaseServices();
}

void FramedLocationTestBase::DropTables()
{
    for (const QString& t : FTables)
        if (Link().TableInDBExists(QStringLiteral("QUARVO_LOC_") + t))
            Link().DropTableInDB(QStringLiteral("QUARVO_LOC_") + t);
    // System tables not marked Prepared are left alone; the existence check covers those that were
    // never created.
    for (const TQuarvoSystemTable& t : QuarvoSystemTables())
        if (t.Prepared && Link().TableInDBExists(Table(t.TableName)))
            Link().DropTableInDB(Table(t.TableName));
}

void FramedLocationTestBase::SetUp()
{
    PreparedDatabaseTestBase::SetUp();
    CreateTables();
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, INVID, LOCTYPE, LONGNAME) "
                       "VALUES ('ABC123', 42, 'ABC1230042BOH000', 'BH', 'Well 42')"));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(db.get());
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"), 42, {}, {});
    Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    // Loaded takes over the object here, so the local pointer must not be used afterwards.
    Loaded->SetLoadedObject(std::move(object));
    Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
    Frame = Graphic->AddElement<TYTest_Frame>();
    Frame->ObjectIDs = QStringList{QStringLiteral("ABC1230042???000")};
    Frame->Database = db.get();
    Frame->Object = Loaded.get();
}

void FramedLocationTestBase::TearDown()
{
    // The graphic goes first, because its frame holds plain pointers to Loaded and to the
    // database; Frame is then cleared, as it pointed into the graphic.
    Graphic.reset();
    Frame = nullptr;
    Loaded.reset();
    PreparedDatabaseTestBase::TearDown();
}

void FramedLocationTestBase::Structure(const char* Desc, quint16 Type,
                                       std::initializer_list<const char*> Fields, bool Main)
{
    auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
    s->GetDescription()->SetTab_Type(Type);
    s->GetDescription()->SetIsMainTab(Main);
    s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
    for (const char* f : Fields)
        s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
    FTables << QString::fromLatin1(Desc);
}

}  // namespace DatabaseTest
