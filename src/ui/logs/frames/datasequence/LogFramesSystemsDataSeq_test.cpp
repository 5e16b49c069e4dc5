// The data source's sample-type field list on every database system:
// SQLite in the plain run, each server in the server suites. A borehole of
// the object frames' database, loaded through the program's object access,
// shown by a single-object frame that holds a data-sequence diagram; the
// field list comes from the borehole's sample table and is the same on
// every system.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "data/tables/TYClass_FieldDef.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqSeries.h"

namespace {

class LogFramesSystemsDataSeqBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        FramesBase::RegisterClasses();
    }
    void InstallService() override
    {
        FramesBase::InstallService();
        // A sample table (type 9) of the borehole type, its sample type the
        // first sign field.
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("PGPRB"));
        s->GetDescription()->SetTab_Type(9);
        for (const char* f : {"LOCID", "RECID", "PRBID", "ZBEG", "ZEND", "PRBART", "PRBNOTE"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 20, 0);
        s->GetFieldDefs()
            ->FindFieldDef(QStringLiteral("PRBART"))
            ->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
        Defs->ObjectTypes()->ObjectType(0)->CoreTableNames()->AddString(QStringLiteral("PGPRB"));
    }
    // The object frames' set-up with the sample table made before the
    // boreholes are saved: the program reads every table of the type.
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        if (HasFatalFailure()) return;
        auto table = [this](const QString& Name, std::initializer_list<std::pair<const char*, int>> Fields) {
            auto defs = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            defs->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
            for (const auto& [name, decimals] : Fields)
                defs->AddField(QString::fromLatin1(name),
                               decimals < 0 ? QStringLiteral("C") : QStringLiteral("N"),
                               decimals < 0 ? 40 : 10, quint8(std::max(decimals, 0)));
            Link().CheckTableInDB(Table(Name), tddl_Create, defs.get());
        };
        table(QStringLiteral("LOC_PGLOC"), {{"LOCID", 0}, {"RECID", 0}, {"LONGNAME", -1}, {"ZCOORDB", 2}});
        table(QStringLiteral("LOC_PGLAY"), {{"LOCID", 0}, {"RECID", 0}, {"DEPTH", 2}});
        table(QStringLiteral("LOC_PGPRB"), {{"LOCID", 0},
                                            {"RECID", 0},
                                            {"PRBID", -1},
                                            {"ZBEG", -1},
                                            {"ZEND", -1},
                                            {"PRBART", -1},
                                            {"PRBNOTE", -1}});
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        Access->InitQuarvoObjectsCache();
        SetQuarvoObjectLoader(Access.get());
        ProjectParams = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        ProjectParams->SetPrjID(kProject);
        ProjectParams->SetPrjName(QStringLiteral("Harbour"));
        db->PROJECT_Create(*ProjectParams);
        ProjectParams->SetPrjDatabaseName(db->DatabaseName());
        ASSERT_TRUE(db->PROJECT_Needed(kProject));
        IDs = {NewLocation("B1", 101.5, {1.5, 4})};
    }
    void TearDown() override
    {
        SetQuarvoObjectLoader(nullptr);
        Access.reset();
        PreparedDatabaseTestBase::TearDown();
    }
    void DropTables() override
    {
        DropTablesAndSystemTables(
            {QStringLiteral("LOC_PGLOC"), QStringLiteral("LOC_PGLAY"), QStringLiteral("LOC_PGPRB")});
    }
    // The field list the data source offers for borehole B1.
    QStringList OfferedFields(QString& DefaultField)
    {
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *object, kProject, quint32(IDs.at(0)));
        auto loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        loaded->SetLoadedObject(std::move(object));
        auto frame = TY_Quarvo::CreateRoot<TYTest_Frame>();
        frame->Object = loaded.get();
        auto* element = frame->AddChild<TYClass_DrawDataSequence>();
        element->Series()->AddClassToCollection<TYClass_DataSeqSerie>();
        TYClass_DataSeqParam* p = element->Series()->Serie(0)->ParamDef();
        p->SetParamName(QStringLiteral("-> PRBWC"));
        TYFRM_DataSeqParam view;
        view.SetPropertyClassObject(p, nullptr);
        view.SetupEdits();
        QStringList items;
        for (int i = 0; i < view.CBFields->count(); ++i)
            items << view.CBFields->itemText(i);
        DefaultField = view.DefPrbSignField();
        return items;
    }
};

class LogFramesSystemsDataSequence : public DatabaseTest::OnSystemUnderTest<LogFramesSystemsDataSeqBase> {};

TEST_F(LogFramesSystemsDataSequence, TheSampleFieldsOfTheShownBorehole)
{
    QString defaultField;
    EXPECT_EQ(OfferedFields(defaultField), (QStringList{"PRBART", "PRBNOTE"}));
    EXPECT_EQ(defaultField.toUpper(), QStringLiteral("PRBART"));
}

}  // namespace
