// A project and a location made through the windows on the system under
// test (SQLite on a new file, once more on every database server of the
// test set-up as quarvo_commands_projects_<system>), read back by a fresh
// database object.
#include "commands/projects/Dlg_ShowCopyDiffs.h"
#include "commands/projects/Meth_DBSampleMixer.h"
#include "commands/projects/Meth_LocationDelete.h"
#include "commands/projects/Meth_LocationDuplicate.h"
#include "commands/projects/Meth_ObjectCalculateFormulas.h"
#include "commands/projects/Meth_ProjectCopy.h"
#include "commands/projects/Meth_ProjectCopyAll.h"
#include "commands/projects/Meth_ProjectCreate.h"
#include "commands/projects/ProjectCommandsSystemsSupport.h"
#include "commands/projects/ProjectCommandsTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/table/TY_Table.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace ProjectTest;

namespace {

// Initialising this constant registers the environment before main starts, as GoogleTest needs it
// before RUN_ALL_TESTS. GoogleTest takes ownership of the object and deletes it, so it must not be
// deleted here.
const auto* const ProjectCommandsEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// The location commands on the system under test: the types "CALC" (BVAL
// is twice AVAL), "SMPMIXED" with its sample record and members.
class ProjectCommandsSystemsLocations : public ProjectCommandsSystems {
protected:
    void SetUp() override
    {
        ProjectCommandsSystems::SetUp();
        // GTEST_SKIP in the base class leaves only the base SetUp, and control comes back here.
        // The empty connection is the sign to stop as well; without this check the types would be
        // set up for a test that does not run.
        if (Connection.isEmpty()) return;
        InstallQuarvoObjectFormulas();
        AddType(QStringLiteral("CALC"), QStringLiteral("Calculated"), true);
        // The structure is found under the type's name with LOC behind it, so AddType has to come
        // first.
        TYClass_TableStructure* general = Types->FindDefinitionsCoreStructure(QStringLiteral("CALCLOC"));
        general->FieldDefs()->AddField(QStringLiteral("AVAL"), QStringLiteral("N"), 10, 0, 0, 0,
                                       QStringLiteral("A"));
        general->FieldDefs()->AddField(QStringLiteral("BVAL"), QStringLiteral("N"), 10, 0, 0, 0,
                                       QStringLiteral("B"));
        auto* f = general->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        // An AVAL of 2 gives a BVAL of 4 and an AVAL of 3 gives 6, the numbers the formula test
        // reads back.
        f->SetFormula(QStringLiteral("$AVAL$ * 2"));
        f->SetDestination(QStringLiteral("BVAL"));
        f->SetActive(true);
        f->SetOverwrite(true);
        // Its general data under a name of at most eight characters, as the
        // system tables hold them.
        TYClass_ObjectType* mixed = AddType(QStringLiteral("SMPMIXED"), QStringLiteral("Mixed sample"), true);
        // SMPMIXEDLOC has eleven characters. The structure and the type's entry at index 0 are
        // renamed together, because the type finds its tables by name. DropTables lists the new
        // name too, so a further change has to reach all three places.
        Types->FindDefinitionsCoreStructure(QStringLiteral("SMPMIXEDLOC"))
            ->Description()
            ->SetTab_Desc(QStringLiteral("SMPMIXGD"));
        mixed->CoreTableNames()->SetString(0, QStringLiteral("SMPMIXGD"));
        // Each entry holds the table's name, its type number and the fields it has besides LOCID
        // and RECID. A table added here also needs its name in DropTables, or its rows stay behind
        // for the next test.
        for (const auto& [table, type, fields] :
             {std::tuple{"SSGPROBE", 9, QStringList{"INVID", "INVZBEG", "INVZEND", "INVNAME", "PART"}},
              std::tuple{"SMPMIXMB", 20, QStringList{"MEMBERNOTE"}}}) {
            auto* s = Types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->Description()->SetTab_Desc(QString::fromLatin1(table));
            s->Description()->SetTab_Type(quint16(type));
            s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 1,
                                     QStringLiteral("Object"));
            s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                     QStringLiteral("Record"));
            for (const QString& field : fields)
                s->FieldDefs()->AddField(field, QStringLiteral("C"), 40, 0, 0, 0, field);
            Types->FindObjectType(QStringLiteral("SMPMIXED"))
                ->CoreTableNames()
                ->AddString(QString::fromLatin1(table));
        }
    }
    // GoogleTest runs TearDown after a skipped SetUp too, so the uninstall is also reached when
    // the formulas were not installed.
    void TearDown() override
    {
        UninstallQuarvoObjectFormulas();
        ProjectCommandsSystems::TearDown();
    }
    // Writes a location straight through the data access object, without a window or a tree node,
    // and returns its number. BVAL is passed without a value, so the number a test later finds
    // there does not come from this call. Nodes that are already loaded need Refreshed afterwards.
    qint32 NewCalc(TYClass_Database& Db, const QString& Project, const QString& Name, int A)
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const qint32 id = access->OBJECT_NewToProject(Db, QStringLiteral("CALC"), Project);
        access->OBJECT_ReplaceObjectGeneralData(
            Db, Project, id,
            {QStringLiteral("LONGNAME=") + Name, QStringLiteral("AVAL=%1").arg(A), QStringLiteral("BVAL")});
        return id;
    }
    // The "All objects" node of the project, its query run again.
    TYOMDB_ObjectQuery* Refreshed(TYOMDB_Project& Project)
    {
        // The result is null when the project has no such node, so a caller has to check it before
        // use. Clearing Executed makes the refresh query the database again instead of keeping the
        // earlier list.
        TYOMDB_ObjectQuery* all = AllObjects(Project);
        if (all && all->GetObjectQuery()) all->GetObjectQuery()->Executed = false;
        if (all) all->Refresh(true, false);
        return all;
    }
};

}  // namespace

TEST_F(ProjectCommandsSystems, AProjectAndALocationMadeThroughTheWindowsAreReadBack)
{
    // With WELL out of the choice, the location command is expected to make a DEMO without asking.
    // The count of one shown window and the LOCTYPE read back below both depend on this.
    Types->FindObjectType(QStringLiteral("WELL"))->SetCanCreate(false);
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    // The runner takes the user's place in the window. The cast to a reference throws when another
    // form opens, so a wrong window fails the test instead of being filled in.
    Runner = [](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethProjectCreate&>(Form);
        f.Edit_Name->setText(QStringLiteral("Site A"));
        f.Edit_Author->setText(QStringLiteral("Test"));
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_ProjectCreate, geo);
    ASSERT_EQ(geo->ProjectNodes().size(), 1);
    TYOMDB_Project* site = geo->ProjectNodes().first();
    // The ID is copied because it is still needed after the database node has been closed.
    const QString id = site->PrjID();
    TYOMDB_ObjectQuery* all = AllObjects(*site);
    ASSERT_NE(all, nullptr);
    // The runner above knows only the project's window, so it is removed before the next command
    // starts.
    Runner = {};
    Start(CWT_CreateLoc, all);
    EXPECT_EQ(Shown, 1) << "only the project's window showed";
    ASSERT_NE(all->GetLocationNode(id, 1), nullptr);
    geo->Close();

    // This object has a link of its own and shares nothing with the tree, so what it finds was
    // really written to the database and was not just held in memory by the nodes.
    QuarvoPtr<TYClass_Database> fresh = Fresh();
    ASSERT_TRUE(fresh->QuarvoOpen());
    auto projects = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
    fresh->PRJMAN_ReadProjectList(*projects);
    const TYClass_ProjectParams* params = projects->FindProjectParams(id);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->PrjName(), QStringLiteral("Site A"));
    EXPECT_EQ(params->PrjAuthor(), QStringLiteral("Test"));
    auto locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    fresh->PROJECT_GetLocationList(id, *locations);
    ASSERT_EQ(locations->GetRecordCount(), 1);
    EXPECT_EQ(locations->GetRecord(0)->GetValue(locations->FindFieldIndex(QStringLiteral("LOCTYPE"))),
              QStringLiteral("DEMO"));
    // Nobody typed a name for the location, so it carries the program's own text 2318.
    EXPECT_EQ(locations->GetRecord(0)->GetValue(locations->FindFieldIndex(QStringLiteral("LONGNAME"))),
              GetResString(2318));
    fresh->QuarvoClose();
}

TEST_F(ProjectCommandsSystemsLocations, ADeleteADuplicateAndAFormulaRunAreReadBack)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_Project* site = CreateProject(*geo, QStringLiteral("AB0001"));
    ASSERT_TRUE(site);
    const QString id = site->PrjID();
    // Counting from 1 keeps number, name and AVAL in step: location 2 is "C 2" with an AVAL of 2.
    // The expectations at the end build on this.
    for (int i = 1; i <= 3; ++i)
        NewCalc(Db(*geo), id, QStringLiteral("C %1").arg(i), i);
    TYOMDB_ObjectQuery* all = Refreshed(*site);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->Count(), 3);
    Runner = [](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationDelete&>(Form);
        f.BtnYes->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_DeleteLoc, all->GetLocationNode(id, 1));
    // The list is queried again after the delete, so the node of location 2 is looked up in the
    // current result.
    all = Refreshed(*site);
    Runner = [](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationDuplicate&>(Form);
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_DuplicateLocDlg, all->GetLocationNode(id, 2));
    // The copy's formulas were calculated on the way in; the run over the
    // database calculates every location again.
    Runner = [](TQuarvoMethodForm& Form) {
        dynamic_cast<TMeth_ObjectCalculateFormulas&>(Form).BtnCalculate->click();
        return 0;
    };
    geo->TreeViewUI_ExpandNode(false);
    Start(CWT_ObjectCalculateFormulas, geo);
    // The closing message and the empty error list are checked together, so neither a run that
    // stopped silently nor one that reported a failure passes.
    EXPECT_TRUE(ShownWith(GetResString(10403)));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    geo->Close();

    QuarvoPtr<TYClass_Database> fresh = Fresh();
    ASSERT_TRUE(fresh->QuarvoOpen());
    auto locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    fresh->PROJECT_GetLocationList(id, *locations);
    QStringList names;
    for (int i = 0; i < locations->GetRecordCount(); ++i)
        names << locations->GetRecord(i)->GetValue(locations->FindFieldIndex(QStringLiteral("LONGNAME")));
    // "C 1" is missing because location 1 was deleted. The copy comes last and has text 2362 in
    // front of the name of its source.
    EXPECT_EQ(names, QStringList({"C 2", "C 3", GetResString(2362) + QStringLiteral(" C 2")}));
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // Pairs of location number and expected BVAL. Locations 2 and 3 hold 2 and 3 in AVAL, which
    // gives 4 and 6. The copy took the 2 from "C 2" and gives 4 again. Its number is 4, so the
    // number freed by the delete is not given out again.
    for (const auto& [location, b] : {std::pair{2, 4.0}, std::pair{3, 6.0}, std::pair{4, 4.0}}) {
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(fresh.get());
        access->OBJECT_LoadData(*fresh, *object, id, location);
        // The content is compared as a number, so it does not matter whether a system returns the
        // text as 4 or 4.0.
        EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("BVAL")).toDouble(), b) << location;
    }
    fresh->QuarvoClose();
}

TEST_F(ProjectCommandsSystemsLocations, TheMixerReadsAndWritesTheTablesOfTheConfiguredSchema)
{
    if (DatabaseTest::SystemUnderTest().Name != QLatin1String("postgresql"))
        GTEST_SKIP() << "a schema of PostgreSQL";
    // The SQL texts below spell this name out again, so it can only be changed in all of them at
    // once.
    const QString schema = QStringLiteral("QUARVO_MIX");
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        // A run that broke off may have left the schema behind, and CREATE SCHEMA would then fail.
        // IF EXISTS lets the statement pass on a first run, and CASCADE takes the tables inside
        // along.
        db->YDODatabase()->ExecuteSQL(QStringLiteral("DROP SCHEMA IF EXISTS QUARVO_MIX CASCADE"));
        db->YDODatabase()->ExecuteSQL(QStringLiteral("CREATE SCHEMA QUARVO_MIX"));
        // The schema is set before the structure is prepared, so that the system tables are
        // created inside it.
        db->Settings()->SetSchema(schema);
        db->STRUCTURE_PrepareDatabase();
        db->YDODatabase()->YDO_CloseDataBase();
    }
    auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    settings->SetConnectionString(Connection);
    settings->SetDatabaseType(FDC_DataBase);
    settings->SetSchema(schema);
    // Replaces the settings file which the fixture wrote without a schema. This has to happen
    // before OpenGeo, so that the node works with the schema.
    settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Geo.CON")));
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_Project* site = CreateProject(*geo, QStringLiteral("AB0001"));
    ASSERT_TRUE(site);
    site->TreeViewUI_ExpandNode(false);
    Runner = [](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TSampleMixer&>(Form);
        // Each click makes one mixed sample, so the list has to hold two. The second click also
        // shows that the window can go on after a first sample.
        f.BtnCreate->click();
        f.BtnCreate->click();
        EXPECT_EQ(f.LB_MixedSamples->count(), 2);
        return 0;
    };
    Start(CWT_SampleMixer, site);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    // Read again by a new window, from the schema's tables.
    Runner = [](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TSampleMixer&>(Form);
        EXPECT_EQ(f.LB_MixedSamples->count(), 2);
        // Items count from zero, so item 1 is the second sample, and it carries the number 2.
        EXPECT_EQ(f.LB_MixedSamples->item(1)->text(), QStringLiteral("MP 2"));
        return 0;
    };
    Start(CWT_SampleMixer, site);
    geo->Close();

    QuarvoPtr<TYClass_Database> fresh = Fresh();
    fresh->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
    // No schema is set on this fresh object, so the query has to name it. One row with the part
    // 'mip' is expected for each of the two samples.
    EXPECT_EQ(fresh->YDODatabase()
                  ->YDO_FDC_ExecuteScalar(QStringLiteral(
                      "SELECT COUNT(*) FROM QUARVO_MIX.QUARVO_LOC_SSGPROBE WHERE PART = 'mip'"))
                  .toInt(),
              2);
    EXPECT_FALSE(fresh->YDODatabase()->TableInDBExists(QStringLiteral("QUARVO_LOC_SSGPROBE")))
        << "nothing outside the schema";
    // The fixture's DropTables works without a schema and would not reach these tables, so the
    // test removes them itself.
    fresh->YDODatabase()->ExecuteSQL(QStringLiteral("DROP SCHEMA QUARVO_MIX CASCADE"));
    fresh->YDODatabase()->YDO_CloseDataBase();
}

// Copies of projects from a second database "Src" (SQLite) into "Geo", the
// system under test, read back by a fresh database object.
namespace {

// Adds an open source database beside the destination and gathers what a copy command leaves
// behind: the error texts, the rows of the conflict dialog and the window's result. The tests fill
// "Src" with ProjectWith, start the command and then look at "Geo" through FreshNames or by
// counting rows.
class ProjectCommandsSystemsCopy : public ProjectCommandsSystems {
protected:
    void SetUp() override
    {
        ProjectCommandsSystems::SetUp();
        if (Connection.isEmpty()) return;
        RegisterQuarvoObjectTransferClass();
        RegisterQuarvoMeasurementDatabaseServices();
        // Every line of an error, as the program's error dialog shows them.
        QuarvoApplication::SetExceptionHandler([this](std::exception_ptr E) {
            QStringList lines;
            GetQuarvoErrorLines(E, lines);
            Errors << lines.join(QLatin1Char('\n'));
        });
        // The settings of "Src" are written before OpenGeo, because the node of that name is
        // looked up in the same tree right afterwards.
        WriteCon(QStringLiteral("Src"));
        RegisterQuarvoProjectCommands();
        // Notes the first column of each conflict and answers with Accepted in place of a dialog
        // that would wait for a user.
        ShowCopyDiffsRunner() = [this](TDlgShowCopyDiffs& Dialog) {
            for (int i = 0; i < Dialog.LV_Diffs->topLevelItemCount(); ++i)
                ConflictRows << Dialog.LV_Diffs->topLevelItem(i)->text(0);
            return int(QDialog::Accepted);
        };
        Geo = OpenGeo();
        ASSERT_TRUE(Geo);
        Src = Handler->YOMDB_Databases ? static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases)
                                             ->FindDatabaseByName(QStringLiteral("Src"))
                                       : nullptr;
        ASSERT_TRUE(Src);
        // Expanding the node is what opens its connection, as the next check confirms. The
        // commands need both databases open.
        Src->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(Src->ConnectionIsOpen());
    }
    void TearDown() override
    {
        // The runner set in SetUp holds a pointer to this fixture, which is destroyed after the
        // test. The standard one, which shows the dialog, is put back so that no later call uses
        // the old pointer.
        ShowCopyDiffsRunner() = [](TDlgShowCopyDiffs& Dialog) { return Dialog.exec(); };
        for (TMethodIdent ident : {CWT_ProjectCopy, CWT_ProjectCopyAll})
            RegisterQuarvoMethodForm(ident, nullptr);
        ProjectCommandsSystems::TearDown();
        UnregisterQuarvoMeasurementDatabaseServices();
    }
    // A project of the database with locations of those names.
    TYOMDB_Project* ProjectWith(TYOMDB_Database& Node, const QString& ID, const QStringList& Names)
    {
        TYOMDB_Project* project = CreateProject(Node, ID);
        // A null result lets the test's own ASSERT stop it, before locations are written to a
        // project that does not exist.
        if (!project) return nullptr;
        project->TreeViewUI_ExpandNode(false);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        // Locations are made in the order of the names, so "B3" is the third. The tests with a
        // failing copy rely on this when they expect a count of those copied before it.
        for (const QString& name : Names) {
            const qint32 id = access->OBJECT_NewToProject(Db(Node), QStringLiteral("DEMO"), ID);
            access->OBJECT_ReplaceObjectGeneralData(Db(Node), ID, id, {QStringLiteral("LONGNAME=") + name});
        }
        return project;
    }
    // The long names of the project's locations in "Geo", read by a fresh database object.
    QStringList FreshNames(const QString& ProjectID, bool* Registered = nullptr)
    {
        QuarvoPtr<TYClass_Database> fresh = Fresh();
        // EXPECT is used because ASSERT contains a plain return and does not compile in a function
        // that returns a value.
        EXPECT_TRUE(fresh->QuarvoOpen());
        auto projects = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
        fresh->PRJMAN_ReadProjectList(*projects);
        // An empty list of names can mean an empty project or none at all. The flag tells the two
        // apart and may be left out where that does not matter.
        if (Registered) *Registered = projects->FindProjectParams(ProjectID) != nullptr;
        auto locations = TY_Quarvo::CreateRoot<TYClass_Table>();
        fresh->PROJECT_GetLocationList(ProjectID, *locations);
        QStringList names;
        for (int i = 0; i < locations->GetRecordCount(); ++i)
            names << locations->GetRecord(i)->GetValue(locations->FindFieldIndex(QStringLiteral("LONGNAME")));
        fresh->QuarvoClose();
        return names;
    }
    // The destination refuses a general-data row of that long name: a
    // unique index over a row it holds already, on every system alike.
    void RefuseName(const QString& Name)
    {
        TYClass_Database& geo = Db(*Geo);
        // The fixture dropped this type's tables, and the insert below needs the general data
        // table, so this call goes first.
        geo.OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("DEMO"));
        TYDOBASDatabase& link = Link(*Geo);
        const QString table = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC"));
        // The row belongs to a project ID that no test uses, so counts limited to the copied
        // project do not include it. The table name is put into the text because SQL binds values,
        // not identifiers.
        link.ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME) VALUES (:P, 1, 1, :N)")
                .arg(table),
            {{QStringLiteral("P"), QStringLiteral("ZZ9999")}, {QStringLiteral("N"), Name}});
        // The index covers the long name alone and not the project, so the name collides in
        // whatever project it arrives. It disappears with its table when the fixture drops that.
        link.ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX QTEST_REFUSE ON %1 (LONGNAME)").arg(table));
    }
    TMethProjectCopy* CopyInto(const QString& DestName, std::function<void(TMethProjectCopy&)> Fill = {})
    {
        TMethProjectCopy* seen = nullptr;
        Runner = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethProjectCopy&>(Form);
            seen = &f;
            f.FormActivate();
            f.DBCBox->setCurrentIndex(f.DBCBox->findText(DestName));
            f.DBCBoxClick();
            if (Fill) Fill(f);
            f.BtnOK->click();
            Result = f.result();
            return Result == QDialog::Accepted ? 1 : 0;
        };
        return seen;
    }

    // Both nodes belong to the tree, and the fixture only points to them.
    TYOMDB_Database* Geo = nullptr;
    TYOMDB_Database* Src = nullptr;
    QStringList ConflictRows;
    // The start value is neither Accepted (1) nor Rejected (0), so a window that did not run
    // cannot be taken for either answer.
    int Result = -1;
};

}  // namespace

TEST_F(ProjectCommandsSystemsCopy, ACopyIntoAnotherDatabaseIsReadBackWithItsLocations)
{
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {"B1", "B2"});
    ASSERT_TRUE(source);
    CopyInto(QStringLiteral("Geo"), [](TMethProjectCopy& F) {
        F.CB_UserID->setChecked(true);
        F.Edit_ID->setText(QStringLiteral("CP0001"));
        F.Edit_Name->setText(QStringLiteral("The copy"));
    });
    Start(CWT_ProjectCopy, source);
    EXPECT_EQ(Result, QDialog::Accepted) << Errors.join(QLatin1Char('\n')).toStdString();
    bool registered = false;
    // The parentheses around the list are needed: the preprocessor would take the comma between
    // the braces as the start of another macro argument.
    EXPECT_EQ(FreshNames(QStringLiteral("CP0001"), &registered), (QStringList{"B1", "B2"}));
    EXPECT_TRUE(registered);
}

TEST_F(ProjectCommandsSystemsCopy, TheRefusalsBeforeTheCopyCreateNothing)
{
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {"B1"});
    ASSERT_TRUE(source);
    // Taken once before the three cases and compared after the last, so a project created by any
    // of them is noticed.
    const int before = Rows(*Geo, QStringLiteral("LOCPRMGR"));
    // Within one database the question 2553, answered No.
    Dialogs.Answer = mrNo;
    CopyInto(QStringLiteral("Src"));
    Start(CWT_ProjectCopy, source);
    EXPECT_TRUE(ShownWith(GetResString(2553)));
    // The source project is still the only one, so answering No left its own database as it was.
    EXPECT_EQ(Src->ProjectNodes().size(), 1);
    // The source's own ID, without the user-ID box ticked.
    Dialogs.Shown.clear();
    CopyInto(QStringLiteral("Geo"),
             [](TMethProjectCopy& F) { F.Edit_ID->setText(QStringLiteral("sr0001")); });
    Start(CWT_ProjectCopy, source);
    // The ID was typed in small letters and the message shows it in capitals, so case does not
    // make it a different ID. The shown texts were cleared before this case, so the message cannot
    // stem from the first one.
    EXPECT_TRUE(ShownWith(GetResStringFmt(1986, {QStringLiteral("SR0001")})));
    // An ID of the wrong form with the box ticked.
    Dialogs.Shown.clear();
    CopyInto(QStringLiteral("Geo"), [](TMethProjectCopy& F) {
        F.CB_UserID->setChecked(true);
        F.Edit_ID->setText(QStringLiteral("AB-1"));
    });
    Start(CWT_ProjectCopy, source);
    EXPECT_TRUE(ShownWith(GetResString(2005)));
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOCPRMGR")), before);
    // The refusals reach the user as dialogs and not as errors, so nothing may have been collected
    // here.
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProjectCommandsSystemsCopy, RowsOfTheSameGuidInTheDestinationShowTheConflictsAndCreateNothing)
{
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {"B1"});
    ASSERT_TRUE(source);
    // The destination holds the source project's row already (its GUID).
    CopyInto(QStringLiteral("Geo"), [](TMethProjectCopy& F) {
        F.CB_UserID->setChecked(true);
        F.Edit_ID->setText(QStringLiteral("CP0001"));
    });
    Start(CWT_ProjectCopy, source);
    // The second copy can only meet rows with the same GUID if the first one succeeded, so the
    // test stops here otherwise.
    ASSERT_EQ(Result, QDialog::Accepted) << Errors.join(QLatin1Char('\n')).toStdString();
    // Counted after the first copy, so that its rows are part of the base the second copy is
    // measured against.
    const int projects = Rows(*Geo, QStringLiteral("LOCPRMGR"));
    const int locations = Rows(*Geo, QStringLiteral("LOC_LOCREG"));
    CopyInto(QStringLiteral("Geo"), [](TMethProjectCopy& F) {
        F.CB_UserID->setChecked(true);
        // A different ID from the first copy, so that the conflict is due to the GUID and not to
        // an ID already taken.
        F.Edit_ID->setText(QStringLiteral("CP0002"));
    });
    Start(CWT_ProjectCopy, source);
    EXPECT_FALSE(ConflictRows.isEmpty());
    // The conflict dialog was answered with Accepted, and the copy still must not go through: the
    // dialog informs and does not offer to continue.
    EXPECT_NE(Result, QDialog::Accepted);
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOCPRMGR")), projects);
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_LOCREG")), locations);
}

TEST_F(ProjectCommandsSystemsCopy, AFailingThirdLocationKeepsTheTwoBeforeAndNothingOfItself)
{
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {"B1", "B2", "B3", "B4", "B5"});
    ASSERT_TRUE(source);
    // B1 and B2 pass, and B3 then meets the unique index.
    RefuseName(QStringLiteral("B3"));
    CopyInto(QStringLiteral("Geo"), [](TMethProjectCopy& F) {
        F.CB_UserID->setChecked(true);
        F.Edit_ID->setText(QStringLiteral("CP0001"));
    });
    Start(CWT_ProjectCopy, source);
    ASSERT_EQ(Errors.size(), 1);
    // The message has to name the failing location by number and name, and text 1441 with 2 and 5
    // tells how many of the five were copied. B4 and B5 are not tried after the failure.
    EXPECT_TRUE(Errors.first().contains(QStringLiteral("3 (B3)"))) << Errors.first().toStdString();
    EXPECT_TRUE(Errors.first().contains(GetResStringFmt(1441, {2, 5}))) << Errors.first().toStdString();
    bool registered = false;
    EXPECT_EQ(FreshNames(QStringLiteral("CP0001"), &registered), (QStringList{"B1", "B2"}));
    EXPECT_TRUE(registered);
    // The names above come from the location list, while this counts the general data itself. A
    // row left over from B3 would make it three.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_DEMOLOC"), QStringLiteral("PRJ_ID = :P"),
                   {{QStringLiteral("P"), QStringLiteral("CP0001")}}),
              2);
}

TEST_F(ProjectCommandsSystemsCopy, AFailureBeforeTheFirstLocationRemovesTheNewProject)
{
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {"B1", "B2"});
    ASSERT_TRUE(source);
    RefuseName(QStringLiteral("B1"));
    CopyInto(QStringLiteral("Geo"), [](TMethProjectCopy& F) {
        F.CB_UserID->setChecked(true);
        F.Edit_ID->setText(QStringLiteral("CP0001"));
    });
    Start(CWT_ProjectCopy, source);
    ASSERT_EQ(Errors.size(), 1);
    // Starts as true, so the check below passes only if FreshNames has really looked and found no
    // project.
    bool registered = true;
    EXPECT_TRUE(FreshNames(QStringLiteral("CP0001"), &registered).isEmpty());
    EXPECT_FALSE(registered);
    // With no location copied the project is taken back, whereas the test before keeps it after
    // two. The row in the table and the node in the tree both have to be gone.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = :P"),
                   {{QStringLiteral("P"), QStringLiteral("CP0001")}}),
              0);
    EXPECT_EQ(Geo->SearchProjektKnoten(QStringLiteral("CP0001")), nullptr);
}

TEST_F(ProjectCommandsSystemsCopy, CopyAllKeepsTheIDsAndEndsWithCancelWhenAProjectIDIsTaken)
{
    ASSERT_TRUE(ProjectWith(*Src, QStringLiteral("SR0001"), {"B1", "B2"}));
    ASSERT_TRUE(ProjectWith(*Src, QStringLiteral("SR0002"), {"C1"}));
    // The second project's ID is taken in the destination.
    ASSERT_TRUE(CreateProject(*Geo, QStringLiteral("SR0002")));
    QStringList offered;
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethProjectCopyAll&>(Form);
        // The offered names are gathered before anything is selected and are checked after the
        // command has ended.
        for (int i = 0; i < f.DBListView->topLevelItemCount(); ++i)
            offered << f.DBListView->topLevelItem(i)->text(0);
        // OK stays disabled until a destination is selected, and the selection below has to enable
        // it.
        EXPECT_FALSE(f.BtnOK->isEnabled());
        for (int i = 0; i < f.DBListView->topLevelItemCount(); ++i)
            if (f.DBListView->topLevelItem(i)->text(0).contains(QStringLiteral("Geo")))
                f.DBListView->topLevelItem(i)->setSelected(true);
        EXPECT_TRUE(f.BtnOK->isEnabled());
        f.BtnOK->click();
        Result = f.result();
        return 0;
    };
    Start(CWT_ProjectCopyAll, Src);
    // Filtering by "Src" must leave nothing, as the source is not offered as its own destination.
    EXPECT_EQ(offered.filter(QStringLiteral("Src")), QStringList());
    EXPECT_EQ(Result, QDialog::Rejected);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(GetResStringFmt(1986, {QStringLiteral("SR0002")})))
        << Errors.first().toStdString();
    // SR0001 was copied before the failure and stays in the destination, under the ID it has in
    // the source.
    EXPECT_EQ(FreshNames(QStringLiteral("SR0001")), (QStringList{"B1", "B2"}));
    // SR0002 is the empty project that was there beforehand. "C1" must not have been added to it.
    EXPECT_TRUE(FreshNames(QStringLiteral("SR0002")).isEmpty());
}
