// The kernel run against the kernel's test copy: what the child gets (one
// argument, none of the host's descriptors), how each way of ending is
// told apart, and that a cancel stops the child at once and leaves nothing.
#include "geotech/kernel/TQuarvoKernelRunner.h"

#include "core/testsupport/CoreTestSupport.h"

#include "geotech/kernel/KernelTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The bearing fixture with the run folder's output file.
void WriteInput(const TQuarvoKernelRunFolder& Folder)
{
    // ASSERT_TRUE leaves the function with a plain return, so this helper has to stay void.
    QFile f(QStringLiteral(QUARVO_GEOTECHKERNEL_TESTDATA "/../engine/testdata/strip-phi-list.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray input = f.readAll();
    // The fixture carries a token in place of the output path, because each run folder gets a new
    // name.
    input.replace("@OUT@", Folder.OutputFile().toUtf8());
    QFile out(Folder.InputFile());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file is flushed and closed when out goes out of scope, so the input is complete on disk
    // before a test starts the child.
    out.write(input);
}

QByteArray ReadAll(const QString& Path)
{
    // A file that cannot be opened reads as empty. Tests that look for text in the result then
    // fail on the missing text.
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The environment the child inherits, for one test.
class TScopedEnv {
public:
    TScopedEnv(std::initializer_list<std::pair<const char*, QByteArray>> Values)
    {
        for (const auto& [name, value] : Values) {
            // Only the pointer is kept, so a name has to outlive this object; the tests pass
            // string literals.
            FNames << name;
            // This changes the test process itself, and the child inherits it at its start. The
            // object therefore has to be created before RunKernel and live until it returns.
            qputenv(name, value);
        }
    }
    ~TScopedEnv()
    {
        // The names are unset, not put back to an earlier value. In the loops below this keeps one
        // round's mode out of the next.
        for (const char* n : FNames)
            qunsetenv(n);
    }

private:
    QList<const char*> FNames;
};

// Takes the digits between "pid=" and the end of that line. For "pid=4711\n" the mark is at 0 and
// the newline at 8, so 8 - 0 - 4 = 4 characters are read. A log without the mark gives -1.
qint64 PidOf(const QByteArray& Log)
{
    const qsizetype at = Log.indexOf("pid=");
    return at < 0 ? -1 : Log.mid(at + 4, Log.indexOf('\n', at) - at - 4).toLongLong();
}

}  // namespace

TEST(KernelRunner, ProgramChecksBeforeAnythingStarts)
{
    const TestResourceTable resources;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no-kernel"));
    EXPECT_EQ(CheckKernelProgram(missing), QStringLiteral("The file %1 does not exist.").arg(missing));
    const QString plain = dir.filePath(QStringLiteral("kernel.txt"));
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file created through QFile gets no execute bit, so the script line does not make it a
    // program. It exists and is a regular file, which leads to the text for a file that is not
    // executable.
    f.write("#!/bin/sh\n");
    f.close();
    EXPECT_TRUE(CheckKernelProgram(plain).startsWith(
        QStringLiteral("The program %1 could not be started.\n").arg(plain)));
    // A directory exists, so it passes the first check and is turned away by the second.
    EXPECT_TRUE(CheckKernelProgram(dir.path()).contains(QLatin1String("not a file")));
    EXPECT_TRUE(CheckKernelProgram(KernelTest::Kernel()).isEmpty());
}

TEST(KernelRunner, TheChildGetsOneArgumentAndNoneOfTheHostsFiles)
{
    KernelTest::NeedApplication();
    TQuarvoKernelRunFolder folder;
    ASSERT_TRUE(folder.IsValid());
    EXPECT_EQ(QFile::permissions(folder.Path()) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
              0);
    WriteInput(folder);
    // A descriptor the host opened without close-on-exec.
    const QString marker = folder.Path() + QStringLiteral("/host-marker");
    QFile(marker).open(QIODevice::WriteOnly);
    // The plain system call is used on purpose: QFile opens with close-on-exec on Linux, and a
    // descriptor from it would be gone in the child whatever RunKernel does.
    const int fd = ::open(marker.toLocal8Bit().constData(), O_RDONLY);
    // RunKernel marks descriptors from 3 upwards; 0 to 2 are the child's standard streams and
    // would prove nothing here.
    ASSERT_GE(fd, 3);
    // A log of its own, apart from LogFile(), which receives the child's standard output and
    // error.
    const QString log = folder.Path() + QStringLiteral("/standin.log");
    const TScopedEnv env{{"GEOTECH_STANDIN_LOG", log.toLocal8Bit()}};
    const TKernelRunResult r = RunKernel(KernelTest::Kernel(), folder.InputFile(), folder.LogFile(), {});
    ::close(fd);
    ASSERT_TRUE(r.Ok()) << ReadAll(folder.LogFile()).toStdString();
    const QByteArray text = ReadAll(log);
    // The newlines on both sides make this match whole lines, so a count such as 12 cannot pass
    // for 1.
    EXPECT_TRUE(text.contains("\nargc=1\narg1=" + folder.InputFile().toUtf8() + "\n"))
        << text.left(400).toStdString();
    EXPECT_FALSE(text.contains("host-marker")) << text.left(600).toStdString();
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(QFile::exists(QDir(folder.Path()).filePath(QStringLiteral("output_%1.xml").arg(i))));
    EXPECT_TRUE(QFile::exists(folder.OutputFile()));
}

TEST(KernelRunner, EveryWayOfEndingIsToldApart)
{
    KernelTest::NeedApplication();
    const TestResourceTable resources;
    struct Case {
        const char* Mode;
        TKernelRunOutcome Outcome;
        int ExitCode;
    };
    // An exit code of -1 marks a case whose code is not compared, since a crashed process has no
    // meaningful one.
    const Case cases[] = {{"ok", TKernelRunOutcome::Finished, 0},
                          {"exit3", TKernelRunOutcome::FailedExit, 3},
                          {"crash", TKernelRunOutcome::Crashed, -1},
                          {"partial", TKernelRunOutcome::Crashed, -1},
                          {"bigstdout", TKernelRunOutcome::Finished, 0}};
    for (const Case& c : cases) {
        TQuarvoKernelRunFolder folder;
        WriteInput(folder);
        const TScopedEnv env{{"GEOTECH_STANDIN_MODE", c.Mode}};
        const TKernelRunResult r = RunKernel(KernelTest::Kernel(), folder.InputFile(), folder.LogFile(), {});
        EXPECT_EQ(int(r.Outcome), int(c.Outcome)) << c.Mode;
        if (c.ExitCode >= 0) EXPECT_EQ(r.ExitCode, c.ExitCode) << c.Mode;
        const QString text = KernelRunFailureText(KernelTest::Kernel(), r);
        if (c.Outcome == TKernelRunOutcome::Finished)
            EXPECT_TRUE(text.isEmpty());
        else
            EXPECT_TRUE(text.startsWith(
                QStringLiteral("The program %1 could not be started.\n").arg(KernelTest::Kernel())))
                << c.Mode;
        // The 10 MiB, 10485760 bytes, must all be in the log file. The child writes straight to
        // that file, so no pipe can fill up and stall it.
        if (QByteArray(c.Mode) == "bigstdout")
            EXPECT_GE(QFileInfo(folder.LogFile()).size(), 10 * 1024 * 1024);
    }
    // A program that cannot be started at all: its path and the system's reason.
    TQuarvoKernelRunFolder folder;
    // The folder itself has to exist: it is the child's working directory, and a missing one would
    // also make the start fail. The input is never written, as no program gets to read it.
    const QString missing = folder.Path() + QStringLiteral("/missing-kernel");
    const TKernelRunResult r = RunKernel(missing, folder.InputFile(), folder.LogFile(), {});
    EXPECT_EQ(int(r.Outcome), int(TKernelRunOutcome::FailedToStart));
    EXPECT_FALSE(r.ErrorString.isEmpty());
    const QString text = KernelRunFailureText(missing, r);
    EXPECT_TRUE(text.contains(missing));
    EXPECT_TRUE(text.contains(r.ErrorString));
}

TEST(KernelRunner, CancelStopsTheChildAtOnceAndTheFolderTakesWhatComesLater)
{
    KernelTest::NeedApplication();
    for (const char* mode : {"sleep", "slowfiles"}) {
        auto folder = std::make_unique<TQuarvoKernelRunFolder>();
        WriteInput(*folder);
        // Kept as a string for the check after the folder has been removed.
        const QString path = folder->Path();
        QTemporaryDir logs;
        const QString log = logs.filePath(QStringLiteral("standin.log"));
        const TScopedEnv env{{"GEOTECH_STANDIN_MODE", mode},
                             {"GEOTECH_STANDIN_SLEEP_MS", "400"},
                             {"GEOTECH_STANDIN_LOG", log.toLocal8Bit()}};
        QElapsedTimer clock;
        clock.start();
        qint64 cancelledAt = -1;
        const TKernelRunResult r =
            RunKernel(KernelTest::Kernel(), folder->InputFile(), folder->LogFile(), [&] {
                // Gives the child time to start and write its log before the cancel. Polls at
                // about 100 and 200 ms return false, and the first one at 300 ms or later returns
                // true.
                if (clock.elapsed() < 300) return false;
                if (cancelledAt < 0) cancelledAt = clock.elapsed();
                return true;
            });
        const qint64 returnedAt = clock.elapsed();
        EXPECT_EQ(int(r.Outcome), int(TKernelRunOutcome::Cancelled)) << mode;
        // The flag is seen within one poll; the child ends on the first signal.
        EXPECT_GE(cancelledAt, 300);
        // The kill step comes only after KernelKillAfterMs, 3000 ms, so a return within 1000 ms
        // shows that terminate was enough.
        EXPECT_LT(returnedAt - cancelledAt, 1000) << mode;
        const qint64 pid = PidOf(ReadAll(log));
        // The probe below needs a real process number: kill takes 0 and -1 as groups of processes.
        ASSERT_GT(pid, 0) << mode;
        // Signal 0 sends nothing and only asks whether the process exists. An ended child that
        // nobody has waited for would still be found, so this also shows that RunKernel collected
        // it.
        EXPECT_NE(::kill(pid_t(pid), 0), 0) << "the kernel still runs: " << mode;
        folder->Remove();
        // Longer than the 400 handed to the child, so that a late write would have time to show up
        // under the old path.
        QThread::msleep(500);
        EXPECT_FALSE(QDir(path).exists()) << mode;
    }
}
