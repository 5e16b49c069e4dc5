/*
 * Runs one program as a child process and turns the way it ended into a result and a text for the
 * user. CheckKernelProgram can reject a path before a run. RunKernel blocks its caller in a local
 * event loop until the child finishes, fails to start or is cancelled, then fills a
 * TKernelRunResult, which KernelRunFailureText words. The run folder object has to outlive the
 * run, since the child works on paths inside it.
 */
#include "geotech/kernel/TQuarvoKernelRunner.h"

#include "core/TY_Resources.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <unistd.h>

// An empty string makes QTemporaryDir choose its own name below the system's temporary folder.
// Otherwise the six X are replaced by characters that make the name unique, so runs under one
// Parent do not collide.
TQuarvoKernelRunFolder::TQuarvoKernelRunFolder(const QString& Parent)
    : FDir(Parent.isEmpty() ? QString() : QDir(Parent).filePath(QStringLiteral("quarvo-kernel-XXXXXX")))
{
    // QTemporaryDir makes the folder 0700 already.
}

void TQuarvoKernelRunFolder::Remove()
{
    FDir.remove();
}

QString CheckKernelProgram(const QString& Program)
{
    const QFileInfo info(Program);
    if (Program.isEmpty() || !info.exists()) return GetResStringFmt(3692, {Program});
    // A directory can carry the execute bit too, so isExecutable alone would let one through.
    if (!info.isFile() || !info.isExecutable())
        return GetResStringFmt(21153, {Program}) + QStringLiteral("\n") +
               (info.isFile() ? QStringLiteral("Permission denied (the file is not executable)")
                              : QStringLiteral("It is not a file."));
    return {};
}

QString KernelRunFailureText(const QString& Program, const TKernelRunResult& Result)
{
    QString reason;
    switch (Result.Outcome) {
    case TKernelRunOutcome::Finished:
    case TKernelRunOutcome::Cancelled: return {};
    case TKernelRunOutcome::FailedToStart: reason = Result.ErrorString; break;
    case TKernelRunOutcome::Crashed:
        reason = QStringLiteral("The program crashed (%1).").arg(Result.ErrorString);
        break;
    case TKernelRunOutcome::FailedExit:
        reason = QStringLiteral("The program ended with exit code %1.").arg(Result.ExitCode);
        break;
    }
    return GetResStringFmt(21153, {Program}) + QLatin1Char('\n') + reason;
}

namespace {

// Runs in the child between fork and exec: only system calls. The host's
// descriptors above 2 close at the exec, Qt's own start-up pipe among them
// (it is close-on-exec already, so a failed exec is still reported).
void MarkDescriptorsCloseOnExec()
{
    // Fails on a Linux kernel without this call or flag; the loop below then marks the descriptors
    // one by one.
    if (syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
    const long max = sysconf(_SC_OPEN_MAX);
    for (long fd = 3; fd < (max > 0 && max < 65536 ? max : 65536); ++fd) {
        const int flags = fcntl(int(fd), F_GETFD);
        // F_GETFD fails for a number that is not open, and such numbers are skipped. The other
        // flags are kept.
        if (flags >= 0) fcntl(int(fd), F_SETFD, flags | FD_CLOEXEC);
    }
}

}  // namespace

TKernelRunResult RunKernel(const QString& Program, const QString& InputFile, const QString& LogFile,
                           const std::function<bool()>& Cancelled)
{
    TKernelRunResult result;
    QProcess process;
    process.setProgram(Program);
    process.setArguments({InputFile});
    process.setWorkingDirectory(QFileInfo(InputFile).absolutePath());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(LogFile, QIODevice::Append);
    // A read from standard input meets end of file at once instead of waiting for input that never
    // comes.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier(MarkDescriptorsCloseOnExec);

    QEventLoop loop;
    bool startFailed = false;
    bool cancelled = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        // QProcess emits no finished signal after FailedToStart, so the loop has to be ended here.
        // A crash also arrives as an error, but finished follows it and quits the loop.
        if (e == QProcess::FailedToStart) {
            startFailed = true;
            loop.quit();
        }
    });
    QTimer poll;
    poll.setInterval(KernelCancelPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (Cancelled && Cancelled()) {
            cancelled = true;
            loop.quit();
        }
    });
    process.start();
    // An error raised inside start() calls quit on a loop that is not running yet, which has no
    // effect. Entering the loop then would wait for a signal that has already passed.
    if (!startFailed && process.state() != QProcess::NotRunning) {
        poll.start();
        loop.exec();
        poll.stop();
    } else if (process.error() == QProcess::FailedToStart) {
        startFailed = true;
    }
    if (startFailed) {
        result.Outcome = TKernelRunOutcome::FailedToStart;
        result.ErrorString = process.errorString();
        return result;
    }
    if (cancelled && process.state() != QProcess::NotRunning) {
        process.terminate();
        // These waits block the thread without the event loop: up to 3000 ms after terminate and
        // 3000 ms more after kill.
        if (!process.waitForFinished(KernelKillAfterMs)) {
            process.kill();
            process.waitForFinished(KernelKillAfterMs);
        }
        result.Outcome = TKernelRunOutcome::Cancelled;
        return result;
    }
    // The child may have ended between the poll and this point. The cancel still wins over its
    // exit code.
    if (cancelled) {
        result.Outcome = TKernelRunOutcome::Cancelled;
        return result;
    }
    result.ExitCode = process.exitCode();
    // The exit code means something only after a normal exit, so the crash test comes first.
    if (process.exitStatus() == QProcess::CrashExit) {
        result.Outcome = TKernelRunOutcome::Crashed;
        result.ErrorString = process.errorString();
    } else {
        result.Outcome = result.ExitCode == 0 ? TKernelRunOutcome::Finished : TKernelRunOutcome::FailedExit;
    }
    return result;
}
