// One run of the analysis kernel as a child process: a private folder per
// run (input.xml, output.xml, the kernel's numbered result files and its
// log), the program started with an argument list (no shell, the input path
// as the one argument), its standard output and error into the log, the
// wait in an event loop that looks at the cancel flag every 100 ms.
//
// A cancelled kernel is terminated, killed when it has not ended 3 s later,
// and the caller removes the folder: nothing the kernel writes afterwards
// lands anywhere. Descriptors above 2 are closed in the child, so the kernel
// holds none of the host's files or sockets.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// The private folder of one run (mode 0700, removed with the object).
class TQuarvoKernelRunFolder {
public:
    // Below Parent, or the system's temporary folder when empty.
    explicit TQuarvoKernelRunFolder(const QString& Parent = QString());
    bool IsValid() const { return FDir.isValid(); }
    QString Path() const { return FDir.path(); }
    QString InputFile() const { return FDir.filePath(QStringLiteral("input.xml")); }
    QString OutputFile() const { return FDir.filePath(QStringLiteral("output.xml")); }
    QString LogFile() const { return FDir.filePath(QStringLiteral("kernel.log")); }
    // Removes the folder with everything in it now.
    void Remove();

private:
    QTemporaryDir FDir;
};

enum class TKernelRunOutcome {
    Finished,       // ended by itself with exit code 0
    FailedExit,     // ended by itself with another exit code
    Crashed,        // ended by a signal
    FailedToStart,  // never ran
    Cancelled,      // stopped by the user
};

struct TKernelRunResult {
    TKernelRunOutcome Outcome = TKernelRunOutcome::FailedToStart;
    int ExitCode = 0;
    // The system's text for a start failure or a crash.
    QString ErrorString;
    bool Ok() const { return Outcome == TKernelRunOutcome::Finished; }
};

// Empty when the program can be started; else the text to show: 3692 with
// the path when it does not exist, 21153 with the path and the reason when
// it is no executable file.
QString CheckKernelProgram(const QString& Program);

// The text of a run that did not finish: the program path and the reason.
QString KernelRunFailureText(const QString& Program, const TKernelRunResult& Result);

inline constexpr int KernelCancelPollMs = 100;
inline constexpr int KernelKillAfterMs = 3000;

// Starts Program with InputFile as its one argument in the folder of the
// input, waits and returns how it ended. Cancelled is asked every 100 ms
// (and may be empty).
TKernelRunResult RunKernel(const QString& Program, const QString& InputFile, const QString& LogFile,
                           const std::function<bool()>& Cancelled);
