// quarvo-file-exchange: the last step of an online update. The running
// program cannot replace its own file, so it starts this program from its
// own folder and ends; this program waits for it to end, keeps the old
// program file in the build's backup folder, puts the new one in its place
// and starts the program again.
//
//   quarvo-file-exchange -Source="BIN\yshuttle.exe" -Dest="<program file>"
//       -UpdateFolder="<update folder>" -BackupFolder="<backup folder>\"
//       -Language=<n>
//
// The program sets QUARVO_UPDATE_PID to its process id in this program's
// environment. Source is relative to the update folder (either separator). The new file
// is first copied beside the program file and then renamed over it, so the
// program file is at every moment either the old or the new one, whole.
// Exit status 0 when the file was exchanged, 1 for wrong arguments, 2 when
// the program did not end in time, 3 when the exchange failed (the old file
// stays in place).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

struct ExchangeArgs {
    QString Source;
    QString Dest;
    QString UpdateFolder;
    QString BackupFolder;
    int Language = 0;
};

QString Unquoted(QString Value)
{
    if (Value.size() >= 2 && Value.startsWith(u'"') && Value.endsWith(u'"'))
        Value = Value.mid(1, Value.size() - 2);
    return Value;
}

QString LocalPath(const QString& Value)
{
    QString path = Value;
    path.replace(u'\\', u'/');
    return path;
}

bool ParseArgs(const QStringList& Args, ExchangeArgs& Out, QString& Error)
{
    for (const QString& arg : Args) {
        const qsizetype eq = arg.indexOf(u'=');
        if (!arg.startsWith(u'-') || eq < 0) {
            Error = QStringLiteral("unknown argument: ") + arg;
            return false;
        }
        const QString name = arg.mid(1, eq - 1).toLower();
        const QString value = Unquoted(arg.mid(eq + 1));
        if (name == QLatin1String("source"))
            Out.Source = LocalPath(value);
        else if (name == QLatin1String("dest"))
            Out.Dest = LocalPath(value);
        else if (name == QLatin1String("updatefolder"))
            Out.UpdateFolder = LocalPath(value);
        else if (name == QLatin1String("backupfolder"))
            Out.BackupFolder = LocalPath(value);
        else if (name == QLatin1String("language"))
            Out.Language = value.toInt();
        else {
            Error = QStringLiteral("unknown argument: ") + arg;
            return false;
        }
    }
    if (Out.Source.isEmpty() || Out.Dest.isEmpty() || Out.UpdateFolder.isEmpty() ||
        Out.BackupFolder.isEmpty()) {
        Error = QStringLiteral("-Source, -Dest, -UpdateFolder and -BackupFolder are needed");
        return false;
    }
    // The new file comes from the update folder, never from anywhere a
    // changed command line could point to.
    if (QDir::isAbsolutePath(Out.Source) || Out.Source.split(u'/').contains(QStringLiteral(".."))) {
        Error = QStringLiteral("the source must lie inside the update folder: ") + Out.Source;
        return false;
    }
    return true;
}

// Waits until the program has ended. The program names itself in
// QUARVO_UPDATE_PID (it may have ended before this program even looked at
// its parent); without it the parent that started this program is waited
// for. A parent that is gone shows as a changed parent id.
bool WaitForProgram(pid_t Program, pid_t Parent, int TimeoutMs)
{
    QDeadlineTimer deadline(TimeoutMs);
    while (::kill(Program, 0) == 0 && !(Program == Parent && getppid() != Parent)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}

bool Exchange(const ExchangeArgs& A, QString& Error)
{
    const QString source = QDir(A.UpdateFolder).filePath(A.Source);
    if (!QFileInfo(source).isFile()) {
        Error = QStringLiteral("the new program file is missing: ") + source;
        return false;
    }
    if (!QDir().mkpath(A.BackupFolder)) {
        Error = QStringLiteral("the backup folder cannot be made: ") + A.BackupFolder;
        return false;
    }
    const QFileInfo dest(A.Dest);
    // Beside the program file, so that the last step is one rename.
    const QString staged =
        dest.absolutePath() + QStringLiteral("/.") + dest.fileName() + QStringLiteral(".new");
    QFile::remove(staged);
    if (!QFile::copy(source, staged)) {
        Error = QStringLiteral("the new program file cannot be placed: ") + staged;
        return false;
    }
    QFile::setPermissions(staged, QFile::permissions(source) | QFile::ExeOwner | QFile::ReadOwner);
    const QString backup = QDir(A.BackupFolder).filePath(dest.fileName());
    if (dest.exists()) {
        QFile::remove(backup);
        if (!QFile::copy(A.Dest, backup)) {
            QFile::remove(staged);
            Error = QStringLiteral("the program file cannot be kept in the backup folder: ") + backup;
            return false;
        }
    }
    if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(A.Dest).constData()) != 0) {
        Error =
            QStringLiteral("the program file cannot be replaced: ") + QString::fromLocal8Bit(strerror(errno));
        QFile::remove(staged);
        return false;
    }
    QFile::remove(source);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const pid_t parent = getppid();
    // The program's end closes the pipes this program may have inherited: a
    // message written then must not end it before the program is back.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    ExchangeArgs args;
    QString error;
    if (!ParseArgs(app.arguments().mid(1), args, error)) {
        std::fprintf(stderr, "quarvo-file-exchange: %s\n", qPrintable(error));
        return 1;
    }
    bool named = false;
    const pid_t program = pid_t(qEnvironmentVariableIntValue("QUARVO_UPDATE_PID", &named));
    if (!WaitForProgram(named && program > 1 ? program : parent, parent, 60'000)) {
        std::fprintf(stderr, "quarvo-file-exchange: the program did not end\n");
        return 2;
    }
    if (!Exchange(args, error)) {
        std::fprintf(stderr, "quarvo-file-exchange: %s\n", qPrintable(error));
        // The old program is still in place: it is started again, so that
        // the user is not left without one.
        QProcess::startDetached(args.Dest, {});
        return 3;
    }
    QProcess::startDetached(args.Dest, {});
    return 0;
}
