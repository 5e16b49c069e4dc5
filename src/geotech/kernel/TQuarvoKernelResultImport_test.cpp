// A whole run into a database: the generator's input written by the host,
// the kernel's test copy as a child process, every result file made into
// objects linked by GUIDs, a failing file leaving nothing, and the results
// deleted again; on SQLite and on every server of the test set-up.
#include "geotech/kernel/TQuarvoKernelResultImport.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "geotech/kernel/GeotechDatabaseTestSupport.h"
#include "geotech/kernel/KernelTestSupport.h"
#include "geotech/kernel/TQuarvoAnalyseExecution.h"
#include "geotech/kernel/TQuarvoAnalysisResults.h"
#include "geotech/kernel/TQuarvoConsideredResults.h"
#include "geotech/kernel/TQuarvoKernelInputFile.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/Quarvo_MorvelGUIDs.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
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

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The servers' environment is registered once for the binary, by the
// results' test (TQuarvoAnalysisResults_test.cpp).

using GeotechDatabaseTest::Project;

// Fixture behind every test here. GeneratorObject holds the stored generator and MakeGenerator
// hands out the class data reached through it, so a test passes both on as a pair: the object for
// the database side, the class data for names, analyses and GUIDs.
class KernelImportBase : public GeotechDatabaseTest::TGeotechDatabaseBase {
protected:
    bool WithKernelMessages() const override { return true; }
    void RegisterClasses() override
    {
        KernelTest::NeedApplication();
        TGeotechDatabaseBase::RegisterClasses();
    }
    // The generator: an analysis execution object of kind 1 with the bearing analysis and norm DA2.
    TYClass_MorvelO_AnalyseExecute* MakeGenerator()
    {
        // Comes before the first use of db, Access and Config, and the tests in turn call
        // MakeGenerator, or MakeRun on top of it, before anything else that touches them.
        Prepare();
        // The object is registered in the project first and then loaded under the id it got, so
        // the save at the end writes to that same object.
        const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("Y1GRANLY"), Project);
        GeneratorObject = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *GeneratorObject, Project, id);
        TYClass_Table* table = GeneratorObject->TABLES_CreateObjectTable(QStringLiteral("Y1GRANLY"));
        auto* e = QuarvoCast<TYClass_MorvelO_AnalyseExecute>(table->GetTableClassData());
        // Runs before the name and the analysis are set, so whatever it initialises cannot
        // overwrite them.
        e->GObjectClassData_AfterCreate(false);
        // The class data are changed directly and not through the table, so the table is marked as
        // changed by hand before the save.
        table->TableData()->WasUpdateC = true;
        e->SetName(QStringLiteral("Bearing run"));
        TYClass_MorvelO_Analyse* a =
            e->MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
        // Index 0 can be used without adding a norm because AddAnalyse already gives the new
        // analysis its model norm. The imported results are checked against this GUID later.
        a->ModelNorms()->ModelNormAt(0)->SetNormGUIDs(MorvelDefault::BearingDA2);
        // The name is kept twice, in the class data and as LONGNAME in the general data. It is
        // copied over after SetName and before the save, so that both agree in the database.
        GeneratorObject->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), e->Name(), false, true);
        GeneratorObject->Runtime.LocRegUpdate = true;
        Access->OBJECT_SaveData(*db, *GeneratorObject, SaveLOCOption(slo_CalcUpdateFlags));
        return e;
    }
    // The request of one run: the stand-in fixture's ground model and strip
    // (phi 25, 30, 35) under the generator's analysis.
    TKernelExecutionRequest Request(TYClass_MorvelO_AnalyseExecute& E)
    {
        TKernelExecutionRequest r;
        r.Program = KernelTest::Kernel();
        // One result for each phi in the input file. The number comes back in the messages, as in
        // "0 of 3 results imported."
        r.ExpectedResults = 3;
        // Looks the GUID up in Config at the time of the call, not when the request is made, so a
        // later change to the configuration counts. A test can also empty this function to get
        // past the check.
        r.KnownAnalysis = [this](const QString& GUID) { return Config->FindAnalyse(GUID) != nullptr; };
        // Called with the output path of the run, which takes the place of @OUT@ in the fixture
        // file. The run's name is replaced as well, so that the results' tree names follow the
        // generator: with the name "Bearing run" the text stays as it is, with another name the
        // tree names would start with that one.
        r.BuildInput = [&E](const QString& Output) {
            QFile f(QStringLiteral(QUARVO_GEOTECHKERNEL_TESTDATA "/../engine/testdata/strip-phi-list.xml"));
            f.open(QIODevice::ReadOnly);
            QByteArray input = f.readAll().replace("@OUT@", Output.toUtf8());
            return input.replace("name=\"Bearing run\"", "name=\"" + E.Name().toUtf8() + "\"");
        };
        return r;
    }
    // Counts the project's objects by the OBJECTOPT of their LOC_Y1GROOPT row. After a full import
    // 2 gives the nine imported objects and 1 the generator, so the two calls together show that
    // results come and go without touching the generator.
    int Count(int Opt)
    {
        return Link()
            .YDO_FDC_ExecuteScalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = :P AND OBJECTOPT = :O")
                    .arg(Table(QStringLiteral("LOC_Y1GROOPT"))),
                {{QStringLiteral("P"), Project}, {QStringLiteral("O"), Opt}})
            .toInt();
    }
    // The objects of the project (the generator among them).
    int Objects()
    {
        return Link()
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = :P")
                                       .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))),
                                   {{QStringLiteral("P"), Project}})
            .toInt();
    }
};

// The wrapper chooses the database system, so the tests below name none and hold for whichever one
// they run on. The later fixtures derive from this class and inherit that.
class KernelImportSystems : public DatabaseTest::OnSystemUnderTest<KernelImportBase> {};

}  // namespace

// Follows one import from the run to the deletion. Each of the three result files gives an
// analysis, a ground mass and an action, hence 3 x 3 = 9 objects.
TEST_F(KernelImportSystems, EveryResultBecomesThreeLinkedObjectsAndGoesAgain)
{
    TYClass_MorvelO_AnalyseExecute* generator = MakeGenerator();
    // Made by the test and not inside the run, so that its Created list can still be examined
    // after ExecuteKernelRun has returned.
    TQuarvoKernelResultImporter importer(*db, *Access, *GeneratorObject, *generator);
    const TKernelExecutionResult run = ExecuteKernelRun(Request(*generator), importer);
    // The status is compared as int so that a mismatch prints a readable number, and the run's own
    // message is added to explain it. It is an ASSERT because everything after it needs the
    // imported rows.
    ASSERT_EQ(int(run.Status), int(TKernelExecutionStatus::Imported)) << run.Message.toStdString();
    EXPECT_EQ(run.Imported, 3);
    EXPECT_EQ(importer.Created.size(), 9);
    EXPECT_EQ(generator->ExecuteMessage(), QStringLiteral("quarvo-geotech-kernel 1.0: 3 results"));
    EXPECT_EQ(Count(2), 9);
    EXPECT_EQ(Count(1), 1);

    // The chain: analysis results below the generator, the others below them.
    const QList<TAnalysisResultRow> results = ReadAnalysisResultRows(*db, Project, generator->GUID());
    ASSERT_EQ(results.size(), 3);
    const double phis[] = {25, 30, 35};
    // The loop relies on the order of the rows: results come in the order of the phi list, and
    // below each one the ground mass is parts[0] and the action parts[1].
    for (int i = 0; i < 3; ++i) {
        const QList<TAnalysisResultRow> parts = ReadAnalysisResultRows(*db, Project, results[i].ObjectGUID);
        ASSERT_EQ(parts.size(), 2);
        TYClass_MorvelO_AnalyseExecute* analysis = nullptr;
        // Load returns the object and sets the pointer to its class data. The returned object is
        // kept in a local for as long as the pointer is used, which is also why m and f below are
        // held though nothing reads them.
        auto a = Load(results[i].LocID, "Y1GRANLY", &analysis);
        ASSERT_NE(analysis, nullptr);
        EXPECT_FALSE(analysis->IsGenerator());
        EXPECT_EQ(analysis->GUID(), results[i].ObjectGUID);
        EXPECT_EQ(analysis->KernelName(), QStringLiteral("quarvo-geotech-kernel"));
        // One decimal is written even for whole angles, so 25 gives "Bearing run phi=25.0".
        EXPECT_EQ(analysis->TreeName(), QStringLiteral("Bearing run phi=%1").arg(phis[i], 0, 'f', 1));
        // The analysis type also stands in the general data, apart from the analysis list in the
        // class data. Reading a considered result later depends on the two matching.
        EXPECT_EQ(a->GENDATA_GetFieldContent(QStringLiteral("ANTYPEGUID")), MorvelDefault::BearingAnalysis);
        ASSERT_EQ(analysis->MorvelO_Analyses()->Count(), 1);
        const TYClass_MorvelO_ModelNorms* norms = analysis->MorvelO_Analyses()->AnalyseAt(0)->ModelNorms();
        ASSERT_EQ(norms->Count(), 1);
        EXPECT_EQ(norms->ModelNormAt(0)->NormGUIDs(), MorvelDefault::BearingDA2);
        TYClass_MorvelO_GroundMass* mass = nullptr;
        auto m = Load(parts[0].LocID, "Y1GRGRM", &mass);
        ASSERT_NE(mass, nullptr);
        // The link is stored in both directions: the ground mass was found as a row below the
        // analysis, and the analysis names the same object by its GUID. The action is checked in
        // the same way.
        EXPECT_EQ(mass->GUID(), analysis->GroundMassGUIDs());
        ASSERT_EQ(mass->MorvelO_GroundUnits()->Count(), 1);
        const TYClass_MorvelO_GroundUnit* unit = mass->MorvelO_GroundUnits()->UnitAt(0);
        EXPECT_DOUBLE_EQ(unit->Bottom(), 10);
        EXPECT_EQ(unit->GroundBehaviour(), QStringLiteral("f"));
        const TYClass_InputPropertyValue* phi =
            unit->InputPropertiesValues()->GetPropertyValueByGUID(MorvelDefault::Phi);
        ASSERT_NE(phi, nullptr);
        // The input had one ground mass with a list of three angles. Each result gets its own
        // ground mass in which phi is a constant holding the one value that was calculated, so
        // result 1 has 30 and no trace of 25 or 35.
        EXPECT_EQ(phi->VariationType(), ipnt_constant);
        EXPECT_DOUBLE_EQ(phi->InputValue().toDouble(), phis[i]);
        TYClass_MorvelO_Foundation* action = nullptr;
        auto f = Load(parts[1].LocID, "Y1GRACTN", &action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->GUID(), analysis->ActionGUIDs());
        EXPECT_EQ(action->FoundationTypeGUID(), MorvelDefault::Strip);
        // Input values are kept as text, and this one is compared as text, so both decimals of
        // "2.00" have to survive the import.
        EXPECT_EQ(action->InputPropertiesValues()->GetPropertyValueByGUID(MorvelDefault::Width)->InputValue(),
                  QStringLiteral("2.00"));
    }

    // Deleting starts from the generator's GUID but reaches both levels, three analyses and the
    // six objects below them. The generator itself is not counted and stays as the project's one
    // object.
    EXPECT_EQ(DeleteAnalysisResults(*db, *Access, Project, generator->GUID()), 9);
    EXPECT_EQ(Count(2), 0);
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(Objects(), 1);
}

TEST_F(KernelImportSystems, AFileWithoutAKnownAnalysisLeavesNoObjects)
{
    TYClass_MorvelO_AnalyseExecute* generator = MakeGenerator();
    // The kernel runs as a child process and inherits this variable, which makes the test copy
    // behave differently. It is taken away again right after the run, before any check, so that it
    // cannot reach later runs in the same binary.
    qputenv("GEOTECH_STANDIN_MODE", "noguid");
    TQuarvoKernelResultImporter importer(*db, *Access, *GeneratorObject, *generator);
    // Kept in a variable because the second half runs the same request again with one member
    // changed.
    TKernelExecutionRequest request = Request(*generator);
    const TKernelExecutionResult run = ExecuteKernelRun(request, importer);
    qunsetenv("GEOTECH_STANDIN_MODE");
    EXPECT_EQ(int(run.Status), int(TKernelExecutionStatus::Failed));
    EXPECT_TRUE(run.Message.contains(QLatin1String("does not contain the information (GUID)")));
    EXPECT_EQ(Count(2), 0);
    EXPECT_EQ(Objects(), 1);
    // A configuration that does not know the analysis: the importer's own
    // check, after it made the file's first object, which goes again.
    request.KnownAnalysis = {};
    // Empties the fixture's configuration for the remainder of the test, which is why this part
    // comes last.
    Config->Morvel_Analyses()->FreeAll();
    TQuarvoKernelResultImporter second(*db, *Access, *GeneratorObject, *generator);
    const TKernelExecutionResult again = ExecuteKernelRun(request, second);
    EXPECT_EQ(int(again.Status), int(TKernelExecutionStatus::Failed));
    // The message names output_1.xml, so the import stopped at the first file and did not go on to
    // the other two.
    EXPECT_TRUE(again.Message.contains(QLatin1String("output_1.xml' does not contain")))
        << again.Message.toStdString();
    EXPECT_TRUE(again.Message.endsWith(QLatin1String("0 of 3 results imported.")));
    // The list is emptied together with the database, so Created does not name objects that have
    // been taken back.
    EXPECT_TRUE(second.Created.isEmpty());
    EXPECT_EQ(Objects(), 1);
}

// The results a post-processing analysis considers, read back from the
// project: in the chosen order, a GUID without object and another
// project's left out, each with the analysis of its own analyses that
// "ANTYPEGUID" names, its kernel, ground model and action; the input
// written from them names every one; a result whose analysis is gone ends
// the reading with its tree name.
TEST_F(KernelImportSystems, ConsideredResultsAreReadFromTheProjectInTheirChosenOrder)
{
    TYClass_MorvelO_AnalyseExecute* generator = MakeGenerator();
    TQuarvoKernelResultImporter importer(*db, *Access, *GeneratorObject, *generator);
    ASSERT_EQ(int(ExecuteKernelRun(Request(*generator), importer).Status),
              int(TKernelExecutionStatus::Imported));
    const QList<TAnalysisResultRow> rows = ReadAnalysisResultRows(*db, Project, generator->GUID());
    ASSERT_EQ(rows.size(), 3);

    // Three GUIDs are asked for and two results come back. The stored order is 25, 30, 35; asking
    // for the third row before the first must give 35 and then 25, which a plain read in database
    // order would not.
    const TKernelConsideredResults read = ReadConsideredResults(
        *db, *Access, Project,
        {rows[2].ObjectGUID, QStringLiteral("{00000000-0000-0000-0000-000000000000}"), rows[0].ObjectGUID});
    ASSERT_EQ(read.Results.size(), 2);
    const double phis[] = {35, 25};
    for (int i = 0; i < 2; ++i) {
        const TKernelInputResult& r = read.Results[i];
        EXPECT_EQ(r.TreeName, QStringLiteral("Bearing run phi=%1").arg(phis[i], 0, 'f', 1));
        EXPECT_EQ(r.KernelName, QStringLiteral("quarvo-geotech-kernel"));
        EXPECT_TRUE(r.KernelRun.isValid());
        // Compares pointers: the result refers to the configuration's own entry and not to a copy
        // with the same GUID.
        EXPECT_EQ(r.Analysis.Config, Config->FindAnalyse(MorvelDefault::BearingAnalysis));
        ASSERT_NE(r.Analysis.ModelNorms, nullptr);
        ASSERT_EQ(r.Analysis.ModelNorms->Count(), 1);
        EXPECT_EQ(r.Analysis.ModelNorms->ModelNormAt(0)->NormGUIDs(), MorvelDefault::BearingDA2);
        ASSERT_NE(r.GroundMass, nullptr);
        ASSERT_EQ(r.GroundMass->MorvelO_GroundUnits()->Count(), 1);
        EXPECT_DOUBLE_EQ(r.GroundMass->MorvelO_GroundUnits()
                             ->UnitAt(0)
                             ->InputPropertiesValues()
                             ->GetPropertyValueByGUID(MorvelDefault::Phi)
                             ->InputValue()
                             .toDouble(),
                         phis[i]);
        ASSERT_NE(r.Foundation, nullptr);
        EXPECT_EQ(r.Foundation->FoundationTypeGUID(), MorvelDefault::Strip);
    }
    // A project copied with its objects holds the same GUIDs: not ours.
    EXPECT_TRUE(ReadConsideredResults(*db, *Access, QStringLiteral("OTHER1"), {rows[0].ObjectGUID})
                    .Results.isEmpty());

    TKernelInputPostProcessing post;
    post.GeneratorName = QStringLiteral("Post");
    post.Serie = {{Config->FindAnalyse(MorvelDefault::BearingAnalysis), QString(), nullptr}};
    post.Results = read.Results;
    // The input is built in memory from the results just read, so reader and writer are checked
    // together without starting a kernel.
    const QString xml = QString::fromUtf8(KernelInputPostProcessingXML(post));
    EXPECT_EQ(xml.count(QLatin1String("<AnalysisResult ")), 2);
    EXPECT_LT(xml.indexOf(QLatin1String("tree-name=\"Bearing run phi=35.0\"")),
              xml.indexOf(QLatin1String("tree-name=\"Bearing run phi=25.0\"")));
    // Ground model and action are written once per result and not shared between them, although
    // both results use the same strip.
    EXPECT_EQ(xml.count(QLatin1String("<GroundmassModel ")), 2);
    EXPECT_EQ(xml.count(QLatin1String("<Action ")), 2);
    // The time of the run differs from one test run to the next, so only its form, two digits
    // three times, can be checked.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("run-time=\"\\d\\d:\\d\\d:\\d\\d\"")).match(xml).hasMatch());

    // The stored analysis type no longer among the result's analyses.
    TYClass_MorvelO_AnalyseExecute* analysis = nullptr;
    auto object = Load(rows[0].LocID, "Y1GRANLY", &analysis);
    // Only the general data change. The class data still list the bearing analysis, so the stored
    // type no longer matches any of them.
    object->GENDATA_SetFieldContent(QStringLiteral("ANTYPEGUID"), QStringLiteral("{gone}"), false, true);
    Access->OBJECT_SaveData(*db, *object, SaveLOCOption(slo_CalcUpdateFlags));
    try {
        // The intact result is asked for first. The error about the second one must still end the
        // whole call, so a caller does not get a list with a result silently missing.
        ReadConsideredResults(*db, *Access, Project, {rows[2].ObjectGUID, rows[0].ObjectGUID});
        // Reached only if nothing was thrown. Without it a call that returned normally would let
        // the test pass.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral(
                "Analysis type of considered result analysis object \"Bearing run phi=25.0\" not found!"));
    }
}

namespace {

// Runs through ExecuteAnalyse and not through a hand-made request. The input then comes from the
// stored objects, so besides the generator a test needs a ground mass and a strip in the database
// and the kernel's path in the configuration; MakeRun provides them.
class KernelRunSystems : public KernelImportSystems {
protected:
    // Generator object of Type (kind 1) whose class data Fill prepares.
    template <class T>
    QString SaveGenerator(const char* Type, const std::function<void(T&)>& Fill,
                          const QString& InProject = Project)
    {
        // InProject is used for the new object and for loading it, so a test can place an object
        // in a project other than the fixture's own.
        const qint32 id = Access->OBJECT_NewToProject(*db, QString::fromLatin1(Type), InProject);
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *object, InProject, id);
        TYClass_Table* table = object->TABLES_CreateObjectTable(QString::fromLatin1(Type));
        auto* data = QuarvoCast<T>(table->GetTableClassData());
        data->GObjectClassData_AfterCreate(false);
        table->TableData()->WasUpdateC = true;
        // Fill runs after the initialisation and before LONGNAME is copied, because it is Fill
        // that sets the name. It has to be complete when it returns: the save follows at once.
        Fill(*data);
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), data->Name(), false, true);
        object->Runtime.LocRegUpdate = true;
        Access->OBJECT_SaveData(*db, *object, SaveLOCOption(slo_CalcUpdateFlags));
        // The object is a local and ends here. Callers get its GUID, which is all they need to
        // link it to the generator.
        return data->GUID();
    }
    // Expects the property to exist already, so PrepareProperties has to be called first. A
    // missing property fails the test, but the ASSERT leaves only this function: the calling Fill
    // goes on with its next value.
    static void SetValue(TYClass_InputPropertiesValues* Values, const QString& GUID, const char* Value)
    {
        TYClass_InputPropertyValue* v = Values->GetPropertyValueByGUID(GUID);
        ASSERT_NE(v, nullptr) << GUID.toStdString();
        v->SetVariationType(ipnt_constant);
        v->SetInputValue(QString::fromLatin1(Value));
    }
    TYClass_MorvelO_AnalyseExecute* MakeRun()
    {
        // Has to be first, since it prepares the database and the configuration that the following
        // lines use.
        TYClass_MorvelO_AnalyseExecute* e = MakeGenerator();
        const TYClass_Morvel_Analyse* bearing = Config->FindAnalyse(MorvelDefault::BearingAnalysis);
        // Changes the entry in the fixture's configuration, so later lookups of the bearing
        // analysis see this path. The test of a missing program overwrites the same entry.
        const_cast<TYClass_Morvel_Analyse*>(bearing)->SetExecuteApplication(KernelTest::Kernel());
        const QString mass =
            SaveGenerator<TYClass_MorvelO_GroundMass>("Y1GRGRM", [&](TYClass_MorvelO_GroundMass& m) {
                m.SetName(QStringLiteral("Demo ground"));
                m.MorvelO_Analyses()->AddAnalyse(bearing);
                TYClass_MorvelO_GroundUnit* unit = m.MorvelO_GroundUnits()->AddUnit();
                unit->SetGroundType(QStringLiteral("Sand"));
                unit->SetGroundBehaviour(QStringLiteral("f"));
                unit->SetBottom(10);
                // Called once the analysis and the ground unit are in place, and before any value
                // is looked up by GUID. The strip below keeps to the same order.
                m.PrepareProperties();
                TYClass_InputPropertiesValues* values = unit->InputPropertiesValues();
                TYClass_InputPropertyValue* phi = values->GetPropertyValueByGUID(MorvelDefault::Phi);
                ASSERT_NE(phi, nullptr);
                phi->SetVariationType(ipnt_list);
                // The one property with several values. Everything else is constant, so the
                // generator has 3 variations and a full run gives 3 results and 9 objects.
                phi->SetInputValueList(QStringLiteral("25.0,30.0,35.0"));
                SetValue(values, MorvelDefault::Cohesion, "0.0");
                SetValue(values, MorvelDefault::UnitWeight, "18.0");
            });
        const QString strip =
            SaveGenerator<TYClass_MorvelO_Foundation>("Y1GRACTN", [&](TYClass_MorvelO_Foundation& f) {
                f.SetName(QStringLiteral("Strip"));
                f.SetFoundationTypeGUID(MorvelDefault::Strip);
                f.MorvelO_Analyses()->AddAnalyse(bearing);
                f.PrepareProperties();
                SetValue(f.InputPropertiesValues(), MorvelDefault::Width, "2.00");
                SetValue(f.InputPropertiesValues(), MorvelDefault::Depth, "1.00");
                SetValue(f.InputPropertiesValues(), MorvelDefault::Load, "500.0");
            });
        // MakeGenerator has already saved the generator at this point. The two links are set on
        // the object in memory, which is the one the tests pass to ExecuteAnalyse.
        e->SetGroundMassGUIDs(mass);
        e->SetActionGUIDs(strip);
        return e;
    }
    // Gives the analyses directly below the generator, not their ground masses and actions: 3
    // GUIDs after a full run where Count(2) is 9.
    QStringList ResultGUIDs(const TYClass_MorvelO_AnalyseExecute& E)
    {
        QStringList guids;
        for (const TAnalysisResultRow& r : ReadAnalysisResultRows(*db, Project, E.GUID()))
            guids << r.ObjectGUID;
        return guids;
    }
};

}  // namespace

// Runs the same generator twice and compares GUIDs as well as numbers, because equal counts alone
// would not show whether the results were replaced or simply left.
TEST_F(KernelRunSystems, ASecondRunReplacesTheFirst)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun();
    // Three values of phi times one value for everything else.
    EXPECT_EQ(AnalyseVariationCount(*db, *Access, *e, MorvelDefault::BearingAnalysis), 3);
    QList<int> posted;
    QStringList shown;
    // A test sets only the callbacks it wants to observe. Other tests pass an empty one, and their
    // runs complete too.
    TAnalyseExecutionUi ui;
    ui.PostMainWindowCode = [&](int Code) { posted << Code; };
    ui.ShowError = [&](const QString& Text, const QString&) { shown << Text; };
    const TAnalyseExecutionResult first = ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui);
    ASSERT_TRUE(first.Completed) << first.Message.toStdString();
    EXPECT_EQ(first.Imported, 3);
    EXPECT_EQ(e->CurrentMaxResults, 3);
    // One code is posted for the whole run and not one per result.
    EXPECT_EQ(posted, QList<int>({69}));
    EXPECT_EQ(Count(2), 9);
    const QStringList firstResults = ResultGUIDs(*e);
    ASSERT_EQ(firstResults.size(), 3);

    const TAnalyseExecutionResult second = ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui);
    ASSERT_TRUE(second.Completed);
    // Still 9 and not 18: the objects of the first run are gone, those below its analyses
    // included.
    EXPECT_EQ(Count(2), 9);
    const QStringList secondResults = ResultGUIDs(*e);
    ASSERT_EQ(secondResults.size(), 3);
    for (const QString& g : secondResults)
        EXPECT_FALSE(firstResults.contains(g));
}

// Shows that old results are not given up before the user has decided: first the question is
// declined and everything stays, then it is accepted and the incomplete run takes over.
TEST_F(KernelRunSystems, AKernelThatCrashesAfterTwoResultsKeepsTheLastRunUntilTheUserAgrees)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun();
    TAnalyseExecutionUi ui;
    ASSERT_TRUE(ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui).Completed);
    const QStringList secondResults = ResultGUIDs(*e);
    ASSERT_EQ(secondResults.size(), 3);
    qputenv("GEOTECH_STANDIN_MODE", "partial");
    // The start value -1 tells a question that was never asked from one asked with a count of 0.
    int asked = -1;
    ui.ImportPartial = [&](const QString&, int Count) {
        asked = Count;
        return false;
    };
    const TAnalyseExecutionResult crashed = ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui);
    // The checks between setting and removing the variable are EXPECTs, so a failure here does not
    // leave the test early with the mode still set.
    EXPECT_FALSE(crashed.Completed);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(crashed.Message.contains(QLatin1String("crashed")));
    // The same GUIDs as before, so the old results were not deleted and imported anew but left
    // alone.
    EXPECT_EQ(ResultGUIDs(*e), secondResults);
    EXPECT_EQ(Count(2), 9);
    // Agreed, the two it left replace the run before.
    ui.ImportPartial = [](const QString&, int) { return true; };
    // The mode is still set, so this run breaks off after two results as well; only the answer to
    // the question differs.
    const TAnalyseExecutionResult partial = ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui);
    qunsetenv("GEOTECH_STANDIN_MODE");
    EXPECT_TRUE(partial.Completed);
    EXPECT_EQ(partial.Imported, 2);
    // Two results of three objects each. The nine of the earlier run are gone, otherwise there
    // would be 15.
    EXPECT_EQ(Count(2), 6);
}

// Two runs that must leave the stored results alone, checked against the GUIDs of a complete run
// made first.
TEST_F(KernelRunSystems, AMissingProgramTouchesNothingAndADebugRunOnlyWritesFiles)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun();
    QList<int> posted;
    QStringList shown;
    TAnalyseExecutionUi ui;
    ui.PostMainWindowCode = [&](int Code) { posted << Code; };
    ui.ShowError = [&](const QString& Text, const QString& Caption) {
        shown << Caption + QLatin1Char('|') + Text;
    };
    ASSERT_TRUE(ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui).Completed);
    const QStringList results = ResultGUIDs(*e);
    Config->FindAnalyse(MorvelDefault::BearingAnalysis)
        ->SetExecuteApplication(QStringLiteral("/nonexistent/kernel"));
    // The complete run above has posted its code too, so the list is cleared to see only what the
    // failing run posts.
    posted.clear();
    const TAnalyseExecutionResult missing = ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui);
    EXPECT_FALSE(missing.Completed);
    // value(0) gives an empty text if no error was shown, so the check fails cleanly instead of
    // reading past the end of the list.
    EXPECT_EQ(shown.value(0), QStringLiteral("Execute|The file /nonexistent/kernel does not exist."));
    // The code is posted even though no program was started, the same as after a successful run.
    EXPECT_EQ(posted, QList<int>({69}));
    EXPECT_EQ(ResultGUIDs(*e), results);

    // A debug run writes the input and an empty output beside the chosen file, and runs nothing.
    QTemporaryDir dir;
    TAnalyseExecutionOptions debug;
    debug.DebugXMLFileName = dir.filePath(QStringLiteral("run.xml"));
    // The configured path still names a file that does not exist, yet this run completes, since a
    // debug run does not start the program.
    ASSERT_TRUE(ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, debug, ui).Completed);
    const QString name = Config->FindAnalyse(MorvelDefault::BearingAnalysis)->GetUserClassName();
    // The chosen name is only a pattern: the analysis's class name is added before the extension,
    // so run.xml becomes run_<name>.xml for the input and run_<name>_MorvelOut.xml for the output.
    QFile input(dir.filePath(QStringLiteral("run_%1.xml").arg(name)));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly)) << input.fileName().toStdString();
    const QByteArray text = input.readAll();
    // The list goes into the input as a whole. It is not split into three inputs; the single
    // values appear only in the results.
    EXPECT_TRUE(text.contains("variation=\"values\" values=\"25.0,30.0,35.0\""));
    EXPECT_TRUE(text.contains("output-filename=\"" +
                              dir.filePath(QStringLiteral("run_%1_MorvelOut.xml").arg(name)).toUtf8()));
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("run_%1_MorvelOut.xml").arg(name))).size(), 0);
    EXPECT_EQ(ResultGUIDs(*e), results);
}

TEST_F(KernelRunSystems, TheKernelsMessagesAreStoredAndOffered)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun();
    qputenv("GEOTECH_STANDIN_MODE", "errors");
    QString asked;
    bool asError = false;
    TAnalyseExecutionUi ui;
    // Both arguments are stored so that the text and the error flag can be checked after the run,
    // and true stands for a user who wants to see the messages.
    ui.AskViewMessages = [&](const QString& Text, bool Errors) {
        asked = Text;
        asError = Errors;
        return true;
    };
    const TAnalyseExecutionResult r = ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui);
    qunsetenv("GEOTECH_STANDIN_MODE");
    ASSERT_TRUE(r.Completed) << r.Message.toStdString();
    // The messages do not make the run fail: it completes, and the code tells how the question was
    // answered, 2 for yes here and 1 for no at the end of the test.
    EXPECT_EQ(r.Code, 2);
    EXPECT_TRUE(asError);
    EXPECT_EQ(asked,
              QStringLiteral("The analysis returned the following messages:\n\nErrors:  1\nWarnings:  2\n\n"
                             "Do you want to view the messages?"));
    // A count of zero drops its line, so with 0 errors and 2 warnings the text has no "Errors:"
    // line at all.
    EXPECT_EQ(KernelMessagesQuestion(0, 2),
              QStringLiteral("The analysis returned the following messages:\n\nWarnings:  2\n\n"
                             "Do you want to view the messages?"));
    // Saved with the generator: one row per error and warning, fields 2 to 6.
    QStringList rows;
    Link().ReadFieldValues(QStringLiteral("SELECT MSGTYPE FROM %1 WHERE PRJ_ID = :P ORDER BY RECID")
                               .arg(Table(QStringLiteral("LOC_Y1GRWAER"))),
                           {{QStringLiteral("P"), Project}}, rows);
    // One error and two warnings, the same numbers as in the question above.
    EXPECT_EQ(rows, QStringList({"error", "warning", "warning"}));
    QStringList texts;
    // Each column is read by its own query with the same ORDER BY RECID, so equal positions in
    // rows, texts and guids belong to the same message.
    Link().ReadFieldValues(QStringLiteral("SELECT MSGTEXT FROM %1 WHERE PRJ_ID = :P ORDER BY RECID")
                               .arg(Table(QStringLiteral("LOC_Y1GRWAER"))),
                           {{QStringLiteral("P"), Project}}, texts);
    EXPECT_EQ(texts.value(0), QStringLiteral("phi out of range"));
    QStringList guids;
    Link().ReadFieldValues(QStringLiteral("SELECT MSGGUID FROM %1 WHERE PRJ_ID = :P ORDER BY RECID")
                               .arg(Table(QStringLiteral("LOC_Y1GRWAER"))),
                           {{QStringLiteral("P"), Project}}, guids);
    EXPECT_EQ(guids.value(2), QStringLiteral("{00000000-0000-0000-0000-0000000000E1}"));
    // No wish to see them: 1.
    qputenv("GEOTECH_STANDIN_MODE", "errors");
    // The mode was removed after the first run and has been set again, so this run has messages to
    // ask about too.
    ui.AskViewMessages = [](const QString&, bool) { return false; };
    EXPECT_EQ(ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui).Code, 1);
    qunsetenv("GEOTECH_STANDIN_MODE");
}

namespace {

// A fixture of its own because post-processing is switched on for the whole set-up and not for a
// single test. MakeRun and the other helpers are inherited, so the basic generator stays available
// beside the post-processing one.
class KernelPostRunSystems : public KernelRunSystems {
protected:
    bool WithPostProcessing() const override { return true; }
};

}  // namespace

// A post-processing analysis's Run works on the results the user chose: its
// input (here of a debug run) names them in their order; a chosen result
// whose analysis is gone stops the Run with its tree name before any file
// is written, and the basic generator's results stay as they were.
TEST_F(KernelPostRunSystems, APostProcessingRunWritesTheChosenResultsOrStopsBeforeAnything)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun();
    // A complete run, since the post-processing analysis can only choose from results that are
    // already stored.
    ASSERT_TRUE(ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, {}).Completed);
    const QList<TAnalysisResultRow> rows = ReadAnalysisResultRows(*db, Project, e->GUID());
    ASSERT_EQ(rows.size(), 3);

    const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("Y1GRPANL"), Project);
    // Built here and not with SaveGenerator, which gives back only a GUID: ExecuteAnalyse needs
    // both the object and its class data, so they have to live on in the test.
    auto postObject = TYClass_QuarvoObject::Database_Create(db.get());
    Access->OBJECT_LoadData(*db, *postObject, Project, id);
    TYClass_Table* table = postObject->TABLES_CreateObjectTable(QStringLiteral("Y1GRPANL"));
    auto* post = QuarvoCast<TYClass_MorvelO_AnalyseExecute>(table->GetTableClassData());
    ASSERT_NE(post, nullptr);
    post->GObjectClassData_AfterCreate(false);
    table->TableData()->WasUpdateC = true;
    post->SetName(QStringLiteral("Post"));
    post->MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
    // Nothing in the test sets this. The class data have the same type as the basic generator's,
    // and it is the object type Y1GRPANL that makes them post-processing.
    ASSERT_EQ(post->AnalysisProcessType(), ganltp_postprocessing);
    // The last result is added before the first, so an input written in database order would fail
    // the order check below.
    post->PostProcExeResults()->AddResult(rows[2].ObjectGUID, MorvelDefault::BearingAnalysis,
                                          QStringLiteral("third"));
    post->PostProcExeResults()->AddResult(rows[0].ObjectGUID, MorvelDefault::BearingAnalysis,
                                          QStringLiteral("first"));
    postObject->Runtime.LocRegUpdate = true;
    Access->OBJECT_SaveData(*db, *postObject, SaveLOCOption(slo_CalcUpdateFlags));

    QStringList shown;
    QList<int> posted;
    TAnalyseExecutionUi ui;
    ui.PostMainWindowCode = [&](int Code) { posted << Code; };
    ui.ShowError = [&](const QString& Text, const QString& Caption) {
        shown << Caption + QLatin1Char('|') + Text;
    };
    QTemporaryDir dir;
    TAnalyseExecutionOptions debug;
    debug.DebugXMLFileName = dir.filePath(QStringLiteral("post.xml"));
    // Should the run fail, the error texts collected by ShowError are printed with the check.
    ASSERT_TRUE(ExecuteAnalyse(*db, *Access, *postObject, *post, debug, ui).Completed)
        << shown.join('\n').toStdString();
    const QString name = Config->FindAnalyse(MorvelDefault::BearingAnalysis)->GetUserClassName();
    QFile input(dir.filePath(QStringLiteral("post_%1.xml").arg(name)));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly)) << input.fileName().toStdString();
    const QString text = QString::fromUtf8(input.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("<PostProcessingInputData")));
    EXPECT_TRUE(text.contains(QLatin1String("name=\"postProcessingType\"")));
    EXPECT_EQ(text.count(QLatin1String("<AnalysisResult ")), 2);
    TYClass_MorvelO_AnalyseExecute* first = nullptr;
    TYClass_MorvelO_AnalyseExecute* last = nullptr;
    auto firstObject = Load(rows[0].LocID, "Y1GRANLY", &first);
    auto lastObject = Load(rows[2].LocID, "Y1GRANLY", &last);
    ASSERT_TRUE(first && last);
    // The order is judged by tree names, so it means nothing unless the two differ.
    ASSERT_NE(first->TreeName(), last->TreeName());
    const qsizetype third = text.indexOf(QStringLiteral("tree-name=\"%1\"").arg(last->TreeName()));
    // indexOf gives -1 for a text that is not there, and -1 would satisfy the comparison that
    // follows. The name's presence is therefore checked first.
    EXPECT_GE(third, 0);
    EXPECT_LT(third, text.indexOf(QStringLiteral("tree-name=\"%1\"").arg(first->TreeName())));

    firstObject->GENDATA_SetFieldContent(QStringLiteral("ANTYPEGUID"), QStringLiteral("{gone}"), false, true);
    Access->OBJECT_SaveData(*db, *firstObject, SaveLOCOption(slo_CalcUpdateFlags));
    // A new directory, because the first one already holds the files of the successful run and
    // could not show that nothing was written.
    QTemporaryDir second;
    debug.DebugXMLFileName = second.filePath(QStringLiteral("post.xml"));
    // Both lists still hold what the first debug run left, and the checks below compare them as a
    // whole.
    shown.clear();
    posted.clear();
    EXPECT_FALSE(ExecuteAnalyse(*db, *Access, *postObject, *post, debug, ui).Completed);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Execute|Analysis type of considered result analysis object "
                                                "\"%1\" not found!")
                                     .arg(first->TreeName())});
    EXPECT_EQ(posted, QList<int>({69}));
    // The result chosen first is intact, yet not even a partly written input exists: the chosen
    // results are read before any file is created.
    EXPECT_TRUE(QDir(second.path()).isEmpty());
    EXPECT_EQ(ReadAnalysisResultRows(*db, Project, e->GUID()).size(), 3);
}

// A project copied with its objects holds the same GUIDs: the Run counts
// and writes only the ground mass of its own project, even where the copy
// comes first by name.
TEST_F(KernelRunSystems, AnotherProjectsObjectWithTheSameGUIDIsNotTaken)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun();
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("OTHER1"));
    params->SetPrjName(QStringLiteral("Copy"));
    params->SetPrjAuthor(QStringLiteral("Me"));
    // The second project has to exist before SaveGenerator can create an object in it.
    db->PROJECT_Create(*params);
    const QString guid = e->FirstGroundMassGUID();
    // The returned GUID is not used: the copy gets one of its own when it is made, and the UPDATE
    // below replaces it with the original's.
    SaveGenerator<TYClass_MorvelO_GroundMass>(
        "Y1GRGRM",
        [&](TYClass_MorvelO_GroundMass& m) {
            // Sorts before "Demo ground", so a lookup by GUID alone that took the first name would
            // find this one.
            m.SetName(QStringLiteral("A copied ground"));
            m.MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
            TYClass_MorvelO_GroundUnit* unit = m.MorvelO_GroundUnits()->AddUnit();
            unit->SetGroundBehaviour(QStringLiteral("f"));
            unit->SetBottom(10);
            m.PrepareProperties();
            TYClass_InputPropertyValue* phi =
                unit->InputPropertiesValues()->GetPropertyValueByGUID(MorvelDefault::Phi);
            ASSERT_NE(phi, nullptr);
            phi->SetVariationType(ipnt_list);
            // Two values that the original does not have, so a mix-up shows in both checks: the
            // count would be 2 with the copy alone or 5 with both, and the input would contain
            // 40.0,45.0.
            phi->SetInputValueList(QStringLiteral("40.0,45.0"));
        },
        QStringLiteral("OTHER1"));
    // The copy's general data names the same GUID.
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET OBJECTGUID = :G WHERE PRJ_ID = :P")
                          .arg(Table(QStringLiteral("LOC_Y1GROOPT"))),
                      {{QStringLiteral("G"), guid}, {QStringLiteral("P"), QStringLiteral("OTHER1")}});
    // Asked after the GUIDs have been made equal, so from here on only the project tells the two
    // ground masses apart.
    EXPECT_EQ(AnalyseVariationCount(*db, *Access, *e, MorvelDefault::BearingAnalysis), 3);
    QTemporaryDir dir;
    TAnalyseExecutionOptions debug;
    debug.DebugXMLFileName = dir.filePath(QStringLiteral("run.xml"));
    ASSERT_TRUE(ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, debug, {}).Completed);
    QFile input(
        dir.filePath(QStringLiteral("run_%1.xml")
                         .arg(Config->FindAnalyse(MorvelDefault::BearingAnalysis)->GetUserClassName())));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    const QByteArray text = input.readAll();
    EXPECT_TRUE(text.contains("values=\"25.0,30.0,35.0\""));
    EXPECT_FALSE(text.contains("40.0,45.0"));
}
