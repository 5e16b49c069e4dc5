// The macro builder of a variable text's frame on real data: a location
// read from the database of the system under test (SQLite in the plain
// run, every database server of the test set-up in the server suites) sits
// in a test frame; the builder's field list offers the head table of the
// location's object type with its fields.
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/basic/elements/TYClass_DrawVarText.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/frames/FRM_RTFText.h"

#include <QApplication>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace {

const auto* const MacroServers = testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class MacroObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    explicit MacroObjectTypes(const TYClass_ObjectTypeDefinitions& ADefinitions) : Definitions(ADefinitions)
    {
    }
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return Definitions.CreateRootClassCopy();
    }
    const TYClass_ObjectTypeDefinitions& Definitions;
};

// Borehole type "BH": the head table BHLOC with the long name and the drilling firm.
class MacroOnDataBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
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
    void InstallService() override
    {
        RegisterQuarvoObjectDatabaseServices();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("BHLOC"));
        s->GetDescription()->SetTab_Type(1);
        s->GetDescription()->SetIsMainTab(true);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("DRILLER"), QStringLiteral("C"), 40, 0);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        type->CoreTableNames()->AddString(QStringLiteral("BHLOC"));
        ObjectTypes = std::make_unique<MacroObjectTypes>(*Defs);
    }
    void RemoveService() override
    {
        ObjectTypes.reset();
        UnregisterQuarvoObjectDatabaseServices();
    }
    void DropTables() override
    {
        if (Link().TableInDBExists(QStringLiteral("QUARVO_LOC_BHLOC")))
            Link().DropTableInDB(QStringLiteral("QUARVO_LOC_BHLOC"));
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            if (t.Prepared && Link().TableInDBExists(Table(t.TableName)))
                Link().DropTableInDB(Table(t.TableName));
    }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, LONGNAME VARCHAR(40), DRILLER VARCHAR(40))"));
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, INVID, LOCTYPE, LONGNAME) "
                           "VALUES ('ABC123', 42, 'ABC1230042BOH000', 'BH', 'Well 42')"));
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_BHLOC VALUES ('ABC123', 42, 1, 'Well 42', 'Drill & Co')"));
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(db.get());
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"), 42, {}, {});
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Loaded->SetLoadedObject(std::move(object));
        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        Frame = Graphic->AddElement<TYTest_Frame>();
        Frame->ObjectIDs = QStringList{QStringLiteral("ABC1230042???000")};
        Frame->Database = db.get();
        Frame->Object = Loaded.get();
    }
    void TearDown() override
    {
        Graphic.reset();
        Loaded.reset();
        PreparedDatabaseTestBase::TearDown();
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<MacroObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_Frame* Frame = nullptr;
};

class GraphicFramesSystemsMacroBuilder : public DatabaseTest::OnSystemUnderTest<MacroOnDataBase> {};

TEST_F(GraphicFramesSystemsMacroBuilder, ListsTheHeadTableFieldsOfTheLocationsObjectType)
{
    ASSERT_NE(Loaded->LoadedObject(), nullptr);
    auto* text = Frame->AddChild<TYClass_DrawVarText>();
    text->TextO()->TextParams()->SetText(QStringLiteral("Borehole "));
    TYFRM_RTFVarTextMacro frame;
    frame.SetPropertyClassObject(text->TextO()->TextParams(), nullptr);
    frame.SetupEdits();

    // The builder is modal: read its list and close it once it shows.
    QStringList tables;
    QStringList macros;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<TYFRM_DLG_EditMakro*>(w);
            if (!dlg || !dlg->isVisible()) continue;
            seen = true;
            for (int i = 0; i < dlg->ParameterList()->topLevelItemCount(); ++i)
                tables << dlg->ParameterList()->topLevelItem(i)->text(1);
            for (QTreeWidgetItemIterator it(dlg->ParameterList()); *it; ++it)
                macros << (*it)->text(1);
            dlg->reject();
        }
    });
    frame.BTCreateClick();
    ASSERT_TRUE(seen) << "the builder did not open";
    EXPECT_TRUE(tables.contains(QStringLiteral("BHLOC"))) << tables.join(QLatin1Char(',')).toStdString();
    for (const char* field : {"LONGNAME", "DRILLER"})
        EXPECT_TRUE(macros.contains(QLatin1String(field)))
            << field << ": " << macros.join(QLatin1Char(',')).toStdString();
    // Cancelled: the text stays.
    EXPECT_EQ(text->TextO()->TextParams()->Text(), u"Borehole ");
}

}  // namespace
