// The save step: file names with their suffixes, the validity of stored and
// run-time settings, workbooks (a second step appending a sheet to the
// first step's workbook, an existing user workbook), CSV files read by
// Python's csv module, the Access refusal and targets that cannot be
// written, each read back by an independent reader.
#include "model/exports/TYClass_PublicationElementSaveData.h"

#include "core/TY_ValidInfo.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/exports/ExportTablesTestSupport_test.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/exports/TYClass_PublicationMethodExportMES.h"
#include "model/exports/TYClass_QueryMethod_DatabaseExports.h"
#include "model/publications/PublicationsTestSupport.h"
#include "model/publications/TYClass_PublicationMethod.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ExportTablesTest;

namespace {

// Gives each test a run with an empty step list, a class registry, and separate temporary folders
// for exports and settings. Tests add steps with AddStep, fill the run's table with Collect and
// call Execute directly, without the settings frame.
class SaveData : public ::testing::Test {
protected:
    // The Add calls only queue the registrations; the two Register calls at the end carry them
    // out, so they have to stay last. Registry is a member and therefore already in place when
    // this body runs.
    SaveData()
    {
        // The start-up's classes, the real save step under its ID.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoPublicationsClassRegistration();
        AddQuarvoExportsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    // The run is created here and not in the member list because its class must be registered
    // first.
    void SetUp() override { Run = TY_Quarvo::CreateRoot<TYClass_PublicationMethodUserConfig>(); }
    // Each call appends one more step to the same run, so the order of calls is the order in which
    // steps count as earlier or later.
    TYClass_PublicationElementSaveData* AddStep(TExportFileFormat Format, const QString& File)
    {
        auto* step = Run->PublicationConfig()
                         ->GetElements()
                         ->AddClassToCollection<TYClass_PublicationElementSaveData>();
        step->SetActive(true);
        step->SetExportFormat(Format);
        // Short headings make the expected first row simply the field names NAME and DEPTH.
        step->SetExportHeaderType(meh_Shortname);
        // Set directly, as if the user had typed it. Tests that call BeforeCreateUserUI see it
        // replaced.
        step->UserFileName = File;
        return step;
    }
    // Rows as an SQL step collects them.
    void Collect(std::initializer_list<std::pair<const char*, double>> Rows)
    {
        TYClass_Table* t = Run->PrepareSelectData();
        // The fields are added only while the table has none, so repeated calls add rows to one
        // structure.
        if (t->FieldDefs()->Count() == 0) {
            t->FieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
            t->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        }
        for (const auto& [name, depth] : Rows) {
            TYClass_Record* r = t->AppendRecord();
            r->SetValue(0, QString::fromUtf8(name));
            // The depth is passed as text in its short form, 2.5 as "2.5" and 10 as "10".
            r->SetValue(1, QString::number(depth));
        }
    }
    QString Path(const char* Name) const { return Dir.filePath(QString::fromUtf8(Name)); }

    // The order of the members matters: they are destroyed from the last to the first, so Run goes
    // while the registry and the settings still exist.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QTemporaryDir Dir;
    // Kept apart from Dir so that settings files do not show up where a test lists the whole
    // export folder.
    QTemporaryDir SettingsDir;
    // Takes its path from SettingsDir, which must therefore be declared before it.
    TQuarvoSettingsStore Settings{SettingsDir.filePath(QStringLiteral("settings"))};
    QuarvoPtr<TYClass_PublicationMethodUserConfig> Run;
};

TEST_F(SaveData, TheTableExportsAreRegisteredUnderTheirIDs)
{
    // Pins the numeric IDs to the classes, so a changed ID or a dropped registration shows up
    // here.
    ExpectClassBindings({{1249, &TYClass_PublicationMethodExportMES::QClass},
                         {1250, &TYClass_ExportOptions_Excel::QClass},
                         {1275, &TYClass_PublicationMethodExportGroundDescriptions::QClass},
                         {1310, &TYClass_PublicationElementExportGroundDesc::QClass},
                         {1311, &TYClass_PublicationElementUnzipDataSequences::QClass},
                         {1312, &TYClass_PublicationMethodUnzipDataSequences::QClass},
                         {1341, &TYClass_ExportOptions_Access::QClass},
                         {1344, &TYClass_ExportOptions_CSV::QClass},
                         {1442, &TYClass_PublicationElementSaveData::QClass}});
    // The defaults a new method and step start with.
    auto m = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportMES>();
    EXPECT_EQ(m->OutputFormat(), meff_Excel);
    EXPECT_TRUE(m->ExportObjectFields());
    EXPECT_EQ(m->ExportOptions_CSV()->HeaderType(), meh_Shortname);
    EXPECT_EQ(m->MethodVUID(), 26);
    auto s = TY_Quarvo::CreateRoot<TYClass_PublicationElementSaveData>();
    // The stored settings start undecided, so the two Final functions below fall back on the
    // values set by InitRuntime.
    EXPECT_EQ(s->ExportFormat(), meff_UserDefined);
    EXPECT_EQ(s->ExportHeaderType(), meh_UserDefined);
    EXPECT_EQ(s->FinalFormat(), meff_Excel);
    EXPECT_EQ(s->FinalHeaderType(), meh_LongWithUnit);
    // The step has no name of its own, so the resource text stands in for it.
    EXPECT_EQ(s->GetUserClassName(), QStringLiteral("Export"));
}

TEST_F(SaveData, UserFileNameTakesTheSuffixAndTheExtensionOfTheFinalFormat)
{
    struct Case {
        const char* Configured;
        TExportFileNameEnhancement Enhancement;
        TExportFileFormat Format;
        const char* Expected;
    };
    // The extension is replaced or added to suit the format: wells.xlsx as CSV becomes
    // wells_20240517.csv, and wells as Access becomes wells.mdb. The dot in "/exp.d/wells" belongs
    // to the folder and must not be taken for the start of an extension.
    const Case cases[] = {
        {"/exp/wells.xlsx", mefne_Date, meff_CSV, "/exp/wells_20240517.csv"},
        {"/exp/wells.xlsx", mefne_DateTime, meff_Excel, "/exp/wells_20240517093005.xlsx"},
        {"/exp/wells", mefne_Without, meff_Access, "/exp/wells.mdb"},
        {"/exp.d/wells", mefne_Date, meff_Excel, "/exp.d/wells_20240517.xlsx"},
        {"", mefne_Date, meff_Excel, ""},
    };
    for (const Case& c : cases) {
        // The leftover name proves that BeforeCreateUserUI overwrites the field; in the last case,
        // with nothing configured, it must end up empty.
        TYClass_PublicationElementSaveData* step = AddStep(c.Format, QStringLiteral("left over"));
        step->ExportFileNameLocalizeStrings()->SetUIString(QString::fromUtf8(c.Configured));
        step->SetExportFileNameEnhancement(c.Enhancement);
        // A fixed clock, 17 May 2024 at 09:30:05, gives the suffixes 20240517 and 20240517093005.
        step->Now = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 30, 5)); };
        step->BeforeCreateUserUI();
        EXPECT_EQ(step->UserFileName, QString::fromUtf8(c.Expected)) << c.Configured;
        // Clears the derived names. In the case without a configured file the field is already
        // empty.
        step->AfterDestroyUserUI();
        EXPECT_EQ(step->UserFileName.isEmpty(), true) << "a configured file is chosen again at the next run";
    }
    // The user's format counts when the step leaves it open.
    TYClass_PublicationElementSaveData* open = AddStep(meff_UserDefined, QString());
    open->ExportFileNameLocalizeStrings()->SetUIString(QStringLiteral("/exp/wells.xlsx"));
    // Set before BeforeCreateUserUI, which takes the extension from the final format at that
    // moment.
    open->UserFormat = meff_CSV;
    open->BeforeCreateUserUI();
    EXPECT_EQ(open->UserFileName, QStringLiteral("/exp/wells.csv"));
}

// The same check follows two sets of rules. The step created as a root is judged by its stored
// name, the steps added to the run by their run-time file.
TEST_F(SaveData, StoredNamesNeedAFolderAndRunsNeedAFile)
{
    auto stored = TY_Quarvo::CreateRoot<TYClass_PublicationElementSaveData>();
    // Reduces the result to one number: 0 for valid, otherwise the error number.
    auto validity = [](TYClass_PublicationElementSaveData& Step) {
        TTY_ValidInfo info;
        return Step.ClassIsValid(&Step, info) ? 0 : info.ErrorNumber;
    };
    stored->ExportFileNameLocalizeStrings()->SetUIString(QStringLiteral("wells.xlsx"));
    EXPECT_EQ(validity(*stored), 10099);
    TTY_ValidInfo info;
    stored->ClassIsValid(stored.get(), info);
    // The message is put together from text 10099, a colon, text 6114 and an exclamation mark.
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("Export file: Full file name including folder(s)!"));
    stored->ExportFileNameLocalizeStrings()->SetUIString(QStringLiteral("/exp/wells.xlsx"));
    EXPECT_EQ(validity(*stored), 0);
    stored->ExportFileNameLocalizeStrings()->SetUIString(QString());
    EXPECT_EQ(validity(*stored), 0) << "chosen at run time";

    TYClass_PublicationElementSaveData* inRun = AddStep(meff_Excel, QString());
    EXPECT_EQ(validity(*inRun), 6049);
    // An empty file is allowed as soon as the step appends, because Execute then asks the run for
    // the earlier step's file.
    inRun->SetExcelAppend(true);
    EXPECT_EQ(validity(*inRun), 0) << "appends to the earlier step's workbook";
    inRun->SetActive(false);
    // Appending is switched off again, so that being inactive is the only reason left for the step
    // to pass.
    inRun->SetExcelAppend(false);
    EXPECT_EQ(validity(*inRun), 0);
}

// Follows two steps of one run through the hand-over of the file name: the first writes and
// remembers its path, the second has none of its own and gets it through the run method.
TEST_F(SaveData, ASecondStepAppendsASheetToTheFirstStepsWorkbook)
{
    // The folder "out" does not exist yet, so the first step also has to create it.
    const QString file = Path("out/wells.xlsx");
    TYClass_PublicationElementSaveData* first = AddStep(meff_Excel, file);
    first->ExportWorksheetNameLocalizeStrings()->SetUIString(QStringLiteral("Wells"));
    TYClass_PublicationElementSaveData* second = AddStep(meff_Excel, QString());
    second->SetExcelAppend(true);
    // The new workbook has one sheet, at index 0; index 1 lies just behind it and adds a second.
    second->SetExportWorksheetIndex(1);
    // Without headings the appended sheet holds the data row alone.
    second->SetExportHeaderType(meh_None);
    // The characters a sheet name cannot hold are dropped, which leaves "BH2x".
    second->ExportWorksheetNameLocalizeStrings()->SetUIString(QStringLiteral("BH/2:[x]"));
    EXPECT_TRUE(first->ShowExportFileName());
    EXPECT_FALSE(second->ShowExportFileName()) << "no file box: the first step's file is taken";

    Collect({{"BH 1", 2.5}, {"BH 2", 10}});
    EXPECT_TRUE(first->Execute(nullptr, nullptr));
    EXPECT_EQ(Run->SelectedData(), nullptr) << "the collected rows are discarded";
    // Rows have to be collected again because the first step discarded its own. Without them the
    // second step would return at once and write no sheet.
    Collect({{"P 7", 1.25}});
    EXPECT_TRUE(second->Execute(nullptr, nullptr));

    // The reader returns each row as its cells joined by a bar. Both sheets are checked, since the
    // second save rewrites the file that holds the first.
    const TReadBook book = ReadBook(file);
    EXPECT_EQ(book.Sheets, (QStringList{QStringLiteral("Wells"), QStringLiteral("BH2x")}));
    EXPECT_EQ(
        book.Rows.value(QStringLiteral("Wells")),
        (QStringList{QStringLiteral("NAME|DEPTH"), QStringLiteral("BH 1|2.5"), QStringLiteral("BH 2|10")}));
    EXPECT_EQ(book.Rows.value(QStringLiteral("BH2x")), QStringList{QStringLiteral("P 7|1.25")});
    // Saving must leave no partial file beside the workbook.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
}

// Here the step has a file of its own, so appending loads that workbook instead of asking for an
// earlier step's.
TEST_F(SaveData, AppendingToAUserWorkbookKeepsItsOtherSheets)
{
    const QString file = Path("user.xlsx");
    MakeBook(file,
             QJsonObject{{QStringLiteral("Notes"), QJsonArray{QStringLiteral("keep|me")}},
                         {QStringLiteral("Old"), QJsonArray{QStringLiteral("a|b"), QStringLiteral("c|d")}}});
    TYClass_PublicationElementSaveData* step = AddStep(meff_Excel, file);
    step->SetExcelAppend(true);
    // The workbook has two sheets, so index 2 adds a third and leaves both untouched.
    step->SetExportWorksheetIndex(2);
    // Differs from the existing "Notes" only in case, which counts as taken; the sheet becomes
    // "notes~1".
    step->ExportWorksheetNameLocalizeStrings()->SetUIString(QStringLiteral("notes"));
    Collect({{"BH 1", 3}});
    step->Execute(nullptr, nullptr);
    const TReadBook book = ReadBook(file);
    EXPECT_EQ(book.Sheets,
              (QStringList{QStringLiteral("Notes"), QStringLiteral("Old"), QStringLiteral("notes~1")}));
    EXPECT_EQ(book.Rows.value(QStringLiteral("Notes")), QStringList{QStringLiteral("keep|me")});
    EXPECT_EQ(book.Rows.value(QStringLiteral("notes~1")),
              (QStringList{QStringLiteral("NAME|DEPTH"), QStringLiteral("BH 1|3")}));

    // A file that is no workbook fails and stays as it was.
    const QString broken = Path("broken.xlsx");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no zip");
    f.close();
    step->UserFileName = broken;
    // The first Execute discarded its rows. Without new ones the step would return before it
    // opened the broken file, and nothing would be raised.
    Collect({{"BH 1", 3}});
    // Loading fails before anything is saved and before the rows are removed, which the two checks
    // below rely on.
    EXPECT_THROW(step->Execute(nullptr, nullptr), EQuarvoError);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("no zip"));
    EXPECT_NE(Run->SelectedData(), nullptr) << "the rows stay for later steps";
}

TEST_F(SaveData, CsvIsReadByPythonsCsvModule)
{
    // Neither of the two nested folders exists beforehand.
    const QString file = Path("deep/er/wells.csv");
    TYClass_PublicationElementSaveData* step = AddStep(meff_CSV, file);
    // Leaves the heading type open, so that the user's choice on the next line decides.
    step->SetExportHeaderType(meh_UserDefined);
    step->UserHeaderType = meh_Shortname;
    // The names contain a quote, a comma and a semicolon, so with either of the two usual
    // separators one of the rows needs quoting.
    Collect({{"BH \"1\", north", 2.5}, {"BH;2", 10}});
    step->Execute(nullptr, nullptr);
    EXPECT_EQ(step->RuntimeExportFileName(), file);
    // The separator comes from the format settings and is not fixed, so the reader must be told
    // which one was used.
    const QChar delimiter = QuarvoFormatSettings().ListSeparator;
    const QStringList rows = ReadCsv(file, delimiter);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringLiteral("NAME|DEPTH"));
    // Only the start of the row is compared; how the depth is written is left open.
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("BH \"1\", north|"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("BH;2|"))) << rows[2].toStdString();
}

// Checks the failing ways out of Execute. Each must raise, leave no file behind and keep the
// collected rows.
TEST_F(SaveData, AccessAndUnwritableTargetsWriteNothing)
{
    TYClass_PublicationElementSaveData* access =
        AddStep(meff_Access, Path("x.mdb") + QStringLiteral("|WELLS"));
    EXPECT_EQ(access->AccessDatabaseName(), Path("x.mdb"));
    EXPECT_EQ(access->AccessTableName(), QStringLiteral("WELLS"));
    Collect({{"BH 1", 1}});
    try {
        access->Execute(nullptr, nullptr);
        // Reached only if no exception came. It records a failure without throwing, so the catch
        // below does not swallow it.
        ADD_FAILURE() << "Access is written";
    } catch (const EYdoInternalError& e) {
        EXPECT_EQ(e.Code(), YDO_IE_AccessReadOnly);
        EXPECT_TRUE(
            e.Message().contains(QStringLiteral("MS Access databases are read-only on this platform")));
    }
    EXPECT_FALSE(QFile::exists(Path("x.mdb")));
    EXPECT_NE(Run->SelectedData(), nullptr);

    // A file in place of the folder, and a folder in place of the file.
    QFile blocker(Path("blocker"));
    // An empty file takes the name that the paths below use as a folder, so that folder cannot be
    // created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("adir.csv")));
    const struct {
        QString File;
        TExportFileFormat Format;
        // 2759 is expected where the folder cannot be made, 1709 where the folder is there but the
        // file itself cannot be written.
        quint16 Message;
    } cases[] = {
        {Path("blocker/wells.csv"), meff_CSV, 2759},
        {Path("blocker/wells.xlsx"), meff_Excel, 2759},
        {Path("adir.csv"), meff_CSV, 1709},
    };
    // The rows collected for the Access step are still there and serve all three cases. Had one
    // step discarded them, the next would return without an error.
    for (const auto& c : cases) {
        TYClass_PublicationElementSaveData* step = AddStep(c.Format, c.File);
        try {
            step->Execute(nullptr, nullptr);
            ADD_FAILURE() << c.File.toStdString();
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), c.Message) << c.File.toStdString();
            // The message has to name the full target path, so the user can tell which file
            // failed.
            EXPECT_TRUE(e.Message().contains(c.File)) << e.Message().toStdString();
        }
    }
    // Only the two obstacles made by this test may remain: no database, no export and no partial
    // file.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              (QStringList{QStringLiteral("adir.csv"), QStringLiteral("blocker")}));
}

}  // namespace
