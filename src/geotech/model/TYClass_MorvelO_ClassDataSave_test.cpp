// A ground mass edited as the class data of its object and saved through the
// object access, as the program does it: the object type registered with
// the database's object-type service, its tables made by it, the object
// saved, then found again through a second connection. On SQLite and, in
// the server suites, on every server of the test set-up.

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <gtest/gtest.h>

namespace {

// The test set-up's server environment is registered by the binary's
// other database test (TYClass_MorvelO_Database_test.cpp).

const QString Project = QStringLiteral("GEO001");

// The program's type "GM": general data "Y1GROOPT" and the ground mass's
// class data "Y1GRGRM" (a structure of the object and the record only).
class MorvelClassDataSaveBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoGeotechClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        Config = BuildQuarvoDefaultMorvelConfig();
        SetQuarvoMorvelConfig(Config.get());
    }
    void InstallService() override
    {
        System = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = System->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("GM"));
        type->SetOptions((1u << otob_CanCreate) | 1u);
        TYClass_TableStructure* general = Structure(*type, "Y1GROOPT", 1);
        general->Description()->SetIsMainTab(true);
        general->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        general->FieldDefs()->AddField(QStringLiteral("OBJECTOPT"), QStringLiteral("N"), 4, 0);
        Structure(*type, "Y1GRGRM", 37)->Description()->SetIsClassData(true);
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(System.get());
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoObjectTypeDatabaseServices();
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(nullptr);
        SetQuarvoMorvelConfig(nullptr);
    }
    void DropTables() override
    {
        DropTablesAndSystemTables(
            {QStringLiteral("LOC_Y1GROOPT"), QStringLiteral("DEF_Y1GROOPT"), QStringLiteral("LOC_Y1GRGRM")});
    }
    TYClass_TableStructure* Structure(TYClass_ObjectType& Type, const char* Descriptor, quint16 TableType)
    {
        auto* s = System->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QString::fromLatin1(Descriptor));
        s->Description()->SetTab_Type(TableType);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0,
                                 TableType == 1 ? 3 : 1, QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        Type.CoreTableNames()->AddString(QString::fromLatin1(Descriptor));
        return s;
    }

    // A new object of type "GM" in the project, made as the program makes one.
    qint32 NewObject()
    {
        db->OBJECTTYPE_Register(QStringLiteral("GM"));
        db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("GM"));
        auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(Project);
        params->SetPrjName(QStringLiteral("Site"));
        params->SetPrjAuthor(QStringLiteral("Me"));
        db->PROJECT_Create(*params);
        return Access->OBJECT_NewToProject(*db, QStringLiteral("GM"), Project);
    }
    static QuarvoPtr<TYClass_QuarvoObject> Load(TYClass_Database& Database, qint32 ID)
    {
        auto object = TYClass_QuarvoObject::Database_Create(&Database);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->OBJECT_LoadData(Database, *object, Project, ID, TLTO_TabSet(), TLTO_TabSet(),
                                ObjectLoadOption(oblopt_NoRegisterDictionaries), QString());
        return object;
    }
    // The object's ground mass, its class-data table made when it has none.
    static TYClass_MorvelO_GroundMass* Mass(TYClass_QuarvoObject& Object)
    {
        TYClass_Table* table = Object.TABLES_FindTable(QStringLiteral("Y1GRGRM"));
        if (!table) table = Object.TABLES_CreateObjectTable(QStringLiteral("Y1GRGRM"));
        if (!table) return nullptr;
        table->TableData()->WasUpdateC = true;
        return QuarvoCast<TYClass_MorvelO_GroundMass>(table->GetTableClassData());
    }
    // The ground mass as a second connection to the database finds it.
    QuarvoPtr<TYClass_Database> Second()
    {
        auto second = TY_Quarvo::CreateRoot<TYClass_Database>();
        second->SetDatabaseName(QStringLiteral("Geo2"));
        second->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo2"));
        second->Settings()->SetConnectionString(ConnectionString());
        EXPECT_TRUE(second->QuarvoOpen());
        return second;
    }
    static QByteArray Bytes(const TY_Quarvo* Data)
    {
        TQuarvoStream stream;
        if (Data) const_cast<TY_Quarvo*>(Data)->SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }

    TestResourceTable Texts;
    ScopedClassRegistry Registry;
    QuarvoPtr<TYClass_Morvel_Config> Config;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> System;
    QuarvoPtr<TYClass_DBData_Object> Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
};

class MorvelClassDataSave : public DatabaseTest::OnNewSQLiteFile<MorvelClassDataSaveBase> {};
class MorvelObjectsSystemsClassData : public DatabaseTest::OnSystemUnderTest<MorvelClassDataSaveBase> {};

// Made, then edited: each save is found by a second connection, the class
// data's stream byte for byte, and the class-data row holds the class ID.
TEST_F(MorvelObjectsSystemsClassData, EditedClassDataIsSavedAndFoundThroughAnotherConnection)
{
    const qint32 id = NewObject();
    auto object = Load(*db, id);
    TYClass_MorvelO_GroundMass* mass = Mass(*object);
    ASSERT_NE(mass, nullptr);
    mass->SetName(QStringLiteral("Site ground"));
    for (const char* behaviour : {"f", "c"}) {
        TYClass_MorvelO_GroundUnit* unit = mass->MorvelO_GroundUnits()->AddUnit();
        unit->SetGroundBehaviour(QString::fromLatin1(behaviour));
        unit->SetGroundType(QStringLiteral("Sand"));
    }
    mass->MorvelO_GroundUnits()->UnitAt(1)->SetBottom(6.5);
    const QByteArray made = Bytes(mass);
    Access->OBJECT_SaveData(*db, *object, SaveLOCOption(slo_CalcUpdateFlags));
    EXPECT_FALSE(db->LastSaveObjectFailed);
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_Y1GRGRM")), QStringLiteral("YCLASSID = 804")), 1);
    {
        QuarvoPtr<TYClass_Database> second = Second();
        auto found = Load(*second, id);
        EXPECT_EQ(Bytes(found->TABLES_FindTableClassData(quint16(804))), made);
    }

    // Loaded again and edited: the same row, the new bottom.
    auto again = Load(*db, id);
    TYClass_MorvelO_GroundMass* edited = Mass(*again);
    ASSERT_NE(edited, nullptr);
    ASSERT_EQ(edited->MorvelO_GroundUnits()->Count(), 2);
    edited->MorvelO_GroundUnits()->UnitAt(1)->SetBottom(9.25);
    const QByteArray changed = Bytes(edited);
    ASSERT_NE(changed, made);
    Access->OBJECT_SaveData(*db, *again, SaveLOCOption(slo_CalcUpdateFlags));
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_Y1GRGRM"))), 1);
    QuarvoPtr<TYClass_Database> second = Second();
    auto found = Load(*second, id);
    auto* foundMass = QuarvoCast<TYClass_MorvelO_GroundMass>(found->TABLES_FindTableClassData(quint16(804)));
    ASSERT_NE(foundMass, nullptr);
    EXPECT_EQ(Bytes(foundMass), changed);
    EXPECT_EQ(foundMass->MorvelO_GroundUnits()->UnitAt(1)->Bottom(), 9.25);
}

// Changed class data the database cannot take fails the save, and nothing
// of the object is written: neither the class data nor its general data.
TEST_F(MorvelObjectsSystemsClassData, ASaveThatCannotWriteTheClassDataFails)
{
    const qint32 id = NewObject();
    auto object = Load(*db, id);
    ASSERT_NE(Mass(*object), nullptr);
    object->GENDATA_SetLongName(QStringLiteral("Lost?"));
    // A database whose class-data table lacks the class blob.
    auto* definitions = dynamic_cast<TYClass_ObjectTypeDefinitions*>(db->ObjectTypeDefinitions());
    ASSERT_NE(definitions, nullptr);
    TYClass_TableStructure* stored = definitions->FindDefinitionsCoreStructure(QStringLiteral("Y1GRGRM"));
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->ClassTableFieldDefs(), nullptr);
    stored->SetClassTableFieldDefs(nullptr);
    EXPECT_THROW(Access->OBJECT_SaveData(*db, *object, SaveLOCOption(slo_CalcUpdateFlags)), EQuarvoError);
    EXPECT_TRUE(db->LastSaveObjectFailed);
    EXPECT_EQ(Link().TransactionDepth(), 0);
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_Y1GRGRM"))), 0);
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_Y1GROOPT")), QStringLiteral("LONGNAME = 'Lost?'")), 0);
}

// The class-data table as the object-type service makes it: the built-in
// class-data fields first, and the database's definitions carry them.
TEST_F(MorvelClassDataSave, TheClassDataTableHasTheClassFieldsTheDefinitionsName)
{
    NewObject();
    auto* definitions = dynamic_cast<TYClass_ObjectTypeDefinitions*>(db->ObjectTypeDefinitions());
    ASSERT_NE(definitions, nullptr);
    const TYClass_TableStructure* stored =
        definitions->FindDefinitionsCoreStructure(QStringLiteral("Y1GRGRM"));
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->ClassTableFieldDefs(), nullptr);
    QStringList names;
    for (int i = 0; i < stored->ClassTableFieldDefs()->Count(); ++i)
        names.append(stored->ClassTableFieldDefs()->GetFieldName(i));
    EXPECT_EQ(names, (QStringList{QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"), QStringLiteral("RECID"),
                                  QStringLiteral("YCLASSID"), QStringLiteral("YCLASSDATA")}));
    // Other structures have none.
    EXPECT_EQ(definitions->FindDefinitionsCoreStructure(QStringLiteral("Y1GROOPT"))->ClassTableFieldDefs(),
              nullptr);
    auto columns = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    Link().CreateTabStructureFromTable(Table(QStringLiteral("LOC_Y1GRGRM")), columns.get());
    for (const QString& name : names)
        EXPECT_GE(columns->FieldDefs()->FindFieldIndex(name), 0) << name.toStdString();
}

}  // namespace
