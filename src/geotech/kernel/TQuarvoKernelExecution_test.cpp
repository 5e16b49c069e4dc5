// A whole kernel run against the kernel's test copy in each of its failure
// modes: what reaches the host, what the user is told, and that the run
// folder never outlives the run.
#include "geotech/kernel/TQuarvoKernelExecution.h"

#include "core/testsupport/CoreTestSupport.h"
#include "geotech/kernel/KernelTestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The input names its output file by the mark @OUT@. Putting the run's own path there makes the
// kernel write into the run folder, where the import looks for the files.
QByteArray StripInput(const QString& OutputFile)
{
    QFile f(QStringLiteral(QUARVO_GEOTECHKERNEL_TESTDATA "/../engine/testdata/strip-phi-list.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().replace("@OUT@", OutputFile.toUtf8());
}

// Keeps what the run hands over, so that tests can check both what arrived and what did not.
// Results holds only the file names.
class TRecordingHost : public IQuarvoKernelRunHost {
public:
    // With CancelAt at -1 it does not cancel and Polls is not counted. With CancelAt = 3 the polls
    // 1 to 3 answer false and the fourth, 4 > 3, answers true.
    bool Cancelled() override { return CancelAt >= 0 && ++Polls > CancelAt; }
    bool ImportPartialResults(const QString& Failure, int Count) override
    {
        AskedFailure = Failure;
        AskedCount = Count;
        return AcceptPartial;
    }
    void SummaryRead(const TKernelSummary& Summary) override { Summaries << Summary; }
    void ImportResult(const TKernelResultFile& Result) override { Results << Result.FileName; }

    int CancelAt = -1;
    int Polls = 0;
    bool AcceptPartial = false;
    QString AskedFailure;
    // -1 means the question was not asked, which differs from being asked about 0 files.
    int AskedCount = -1;
    QList<TKernelSummary> Summaries;
    QStringList Results;
};

// Selects the test kernel's behaviour through the environment for one scope. The destructor also
// clears the sleep time, which a test sets itself, so neither setting reaches the next test.
struct TScopedMode {
    explicit TScopedMode(const char* Mode) { qputenv("GEOTECH_STANDIN_MODE", Mode); }
    ~TScopedMode()
    {
        qunsetenv("GEOTECH_STANDIN_MODE");
        qunsetenv("GEOTECH_STANDIN_SLEEP_MS");
    }
};

// Gives each test a request that works as it stands, with three results expected; a test changes
// only the part it is about.
class KernelExecution : public ::testing::Test {
protected:
    KernelExecution()
    {
        KernelTest::NeedApplication();
        Request.Program = KernelTest::Kernel();
        Request.ExpectedResults = 3;
        // Notes the output path on the way through, as the run folder's location is known only
        // during the run. The lambda holds this, so it must not outlive the fixture.
        Request.BuildInput = [this](const QString& Output) {
            Output_ = Output;
            return StripInput(Output);
        };
    }
    // Runs after the test body and looks at the last path noted. Output_ is empty when no input
    // was built, and then there is no folder to look for.
    ~KernelExecution() override
    {
        // The run's folder is gone after every run.
        if (!Output_.isEmpty()) EXPECT_FALSE(QFileInfo(Output_).dir().exists());
    }
    const TestResourceTable Texts;
    TKernelExecutionRequest Request;
    TRecordingHost Host;
    QString Output_;
};

}  // namespace

TEST_F(KernelExecution, AllResultsAndTheSummaryReachTheHost)
{
    // In this mode the summary lists one error and two warnings. They are counted but do not make
    // the run fail: the status is still Imported and the message empty.
    const TScopedMode mode("errors");
    const TKernelExecutionResult r = ExecuteKernelRun(Request, Host);
    EXPECT_EQ(int(r.Status), int(TKernelExecutionStatus::Imported));
    EXPECT_TRUE(r.Message.isEmpty());
    EXPECT_EQ(r.Imported, 3);
    EXPECT_EQ(r.Errors, 1);
    EXPECT_EQ(r.Warnings, 2);
    EXPECT_EQ(r.ExecuteMessage, QStringLiteral("quarvo-geotech-kernel 1.0: 3 results"));
    ASSERT_EQ(Host.Summaries.size(), 1);
    EXPECT_EQ(Host.Summaries[0].Errors[0].Message, QStringLiteral("phi out of range"));
    ASSERT_EQ(Host.Results.size(), 3);
    // The third entry being output_3.xml shows that the files arrive in the order of their
    // numbers.
    EXPECT_TRUE(Host.Results[2].endsWith(QLatin1String("/output_3.xml")));
    EXPECT_EQ(Host.AskedCount, -1);
}

TEST_F(KernelExecution, FailuresImportNothingOrOnlyWhatTheUserAccepts)
{
    struct Case {
        const char* Mode;
        bool Accept;
        TKernelExecutionStatus Status;
        int Asked;  // result files the host was asked about; -1: not asked
        int Imported;
        const char* Message;  // part of the text for the user
    };
    // The first row accepts a crash that left nothing: the host is asked about 0 files, then the
    // missing output file makes the run Failed with its own text. The accepted "partial" row
    // imports both files and keeps the crash text. In "exit3" all three files exist, yet the
    // refusal imports none. The last three rows are not asked at all, because the kernel itself
    // ended normally and the fault shows only while reading.
    const Case cases[] = {
        {"crash", true, TKernelExecutionStatus::Failed, 0, 0, "does not exist"},
        {"crash", false, TKernelExecutionStatus::PartialRefused, 0, 0, "crashed"},
        {"partial", false, TKernelExecutionStatus::PartialRefused, 2, 0, "crashed"},
        {"partial", true, TKernelExecutionStatus::Imported, 2, 2, "crashed"},
        {"exit3", false, TKernelExecutionStatus::PartialRefused, 3, 0, "exit code 3"},
        {"nooutput", false, TKernelExecutionStatus::Failed, -1, 0, "does not exist"},
        {"badxml", false, TKernelExecutionStatus::Failed, -1, 0, "Unable to open file"},
        {"noguid", false, TKernelExecutionStatus::Failed, -1, 0, "does not contain the information (GUID)"},
    };
    for (const Case& c : cases) {
        const TScopedMode mode(c.Mode);
        // A fresh host for each case, so that recorded files and the asked count do not carry
        // over.
        TRecordingHost host;
        host.AcceptPartial = c.Accept;
        const TKernelExecutionResult r = ExecuteKernelRun(Request, host);
        EXPECT_EQ(int(r.Status), int(c.Status)) << c.Mode << " " << r.Message.toStdString();
        EXPECT_EQ(host.AskedCount, c.Asked) << c.Mode;
        EXPECT_EQ(host.Results.size(), c.Imported) << c.Mode;
        EXPECT_TRUE(r.Message.contains(QLatin1String(c.Message))) << c.Mode << " " << r.Message.toStdString();
        if (c.Asked >= 0) EXPECT_TRUE(host.AskedFailure.contains(KernelTest::Kernel())) << c.Mode;
        // Checked inside the loop because the next run overwrites Output_, and the fixture's
        // destructor would see only the last folder.
        EXPECT_FALSE(QFileInfo(Output_).dir().exists()) << c.Mode;
    }
    // The result file that fails says how many came in before it.
    const TScopedMode mode("noguid");
    // The first file already fails in this mode, hence 0 of 3.
    const TKernelExecutionResult r = ExecuteKernelRun(Request, Host);
    EXPECT_TRUE(r.Message.endsWith(QLatin1String("0 of 3 results imported."))) << r.Message.toStdString();
    // An analysis type the configuration does not know: 4670 as well, after the files before it.
    const TScopedMode ok("ok");
    // The later TScopedMode has overwritten the variable, so the runs from here on use "ok"
    // although the earlier object still exists.
    Request.KnownAnalysis = [](const QString& GUID) { return !GUID.isEmpty() && GUID != QLatin1String("x"); };
    TRecordingHost known;
    EXPECT_EQ(int(ExecuteKernelRun(Request, known).Status), int(TKernelExecutionStatus::Imported));
    // Rejects every GUID, so the import stops at output_1.xml and nothing reaches the host.
    Request.KnownAnalysis = [](const QString&) { return false; };
    TRecordingHost unknown;
    const TKernelExecutionResult u = ExecuteKernelRun(Request, unknown);
    EXPECT_EQ(int(u.Status), int(TKernelExecutionStatus::Failed));
    EXPECT_TRUE(u.Message.contains(QLatin1String("output_1.xml' does not contain")))
        << u.Message.toStdString();
    EXPECT_TRUE(unknown.Results.isEmpty());
}

TEST_F(KernelExecution, NothingStartsWithoutAProgramAndACancelImportsNothing)
{
    Request.Program = QStringLiteral("/nonexistent/quarvo-geotech-kernel");
    bool built = false;
    // Replaces the fixture's builder with one that only records being called. That it was not
    // shows that the program check comes before any input is made.
    Request.BuildInput = [&](const QString&) {
        built = true;
        return QByteArray();
    };
    const TKernelExecutionResult missing = ExecuteKernelRun(Request, Host);
    EXPECT_EQ(int(missing.Status), int(TKernelExecutionStatus::ProgramMissing));
    EXPECT_EQ(missing.Message, QStringLiteral("The file /nonexistent/quarvo-geotech-kernel does not exist."));
    EXPECT_FALSE(built);

    Request.Program = KernelTest::Kernel();
    // Restores a builder that notes the path, so that the destructor also checks the cancelled
    // run's folder.
    Request.BuildInput = [this](const QString& Output) {
        Output_ = Output;
        return StripInput(Output);
    };
    const TScopedMode mode("slowfiles");
    // Set after mode exists, whose destructor removes it again.
    qputenv("GEOTECH_STANDIN_SLEEP_MS", "300");
    Host.CancelAt = 3;  // the fourth poll, at about 400 ms
    const TKernelExecutionResult cancelled = ExecuteKernelRun(Request, Host);
    EXPECT_EQ(int(cancelled.Status), int(TKernelExecutionStatus::Cancelled));
    // No summary either: the cancel took effect while the kernel was running, before RunInFolder
    // reads its output.
    EXPECT_TRUE(Host.Summaries.isEmpty());
    EXPECT_TRUE(Host.Results.isEmpty());
}

TEST_F(KernelExecution, TheKernelsFilesAreKeptInAPrivateFolderWhenAsked)
{
    QTemporaryDir keep;
    // The folder "kept" does not exist yet, so the run has to create it. The temporary folder
    // around it removes the copies after the test.
    Request.KeepFilesIn = keep.filePath(QStringLiteral("kept"));
    const TKernelExecutionResult r = ExecuteKernelRun(Request, Host);
    ASSERT_EQ(int(r.Status), int(TKernelExecutionStatus::Imported));
    ASSERT_FALSE(r.KeptFolder.isEmpty());
    // The input and the log are kept along with the summary and the three results. Sorting by name
    // makes the comparison independent of the order in the file system.
    EXPECT_EQ(QDir(r.KeptFolder).entryList(QDir::Files, QDir::Name),
              QStringList(
                  {"input.xml", "kernel.log", "output.xml", "output_1.xml", "output_2.xml", "output_3.xml"}));
    // Tests the parent folder, since that is where KeepFiles sets the permissions.
    EXPECT_EQ(QFile::permissions(Request.KeepFilesIn) & (QFile::ReadOther | QFile::ReadGroup), 0);
}
