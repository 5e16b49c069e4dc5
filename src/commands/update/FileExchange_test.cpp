// The exchange program of the online update: it waits for the program that
// started it to end, keeps the old program file in the backup folder, puts
// the new one in its place and starts the program again; wrong arguments
// and a missing new file change nothing.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

class FileExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        QDir().mkpath(Path(QStringLiteral("prog")));
        QDir().mkpath(Path(QStringLiteral("update/BIN")));
        WriteProgram(Program(), "old");
        WriteProgram(Path(QStringLiteral("update/BIN/yshuttle")), "new");
    }
    QString Path(const QString& Relative) const { return Dir.filePath(Relative); }
    QString Program() const { return Path(QStringLiteral("prog/quarvo")); }
    // A stand-in program: on start it notes which one it is.
    void WriteProgram(const QString& File, const char* Name) const
    {
        QFile f(File);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\necho ") + Name + " >> '" +
                QFile::encodeName(Path(QStringLiteral("started"))) + "'\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    static QByteArray Read(const QString& File)
    {
        QFile f(File);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList Arguments(const QString& Source = QStringLiteral("BIN\\yshuttle")) const
    {
        return {QStringLiteral("-Source=\"%1\"").arg(Source), QStringLiteral("-Dest=\"%1\"").arg(Program()),
                QStringLiteral("-UpdateFolder=\"%1\"").arg(Path(QStringLiteral("update"))),
                QStringLiteral("-BackupFolder=\"%1/\"").arg(Path(QStringLiteral("BACKUP_1"))),
                QStringLiteral("-Language=2")};
    }
    // Starts the exchange from a stand-in for the running program that ends
    // only once the file "go" exists, and names itself as the program does.
    void StartFromStandIn(const QStringList& Args)
    {
        QStringList quoted;
        for (const QString& a : Args)
            quoted << QLatin1Char('\'') + a + QLatin1Char('\'');
        const QString script =
            QStringLiteral("QUARVO_UPDATE_PID=$$ '%1' %2 & while [ ! -f '%3' ]; do sleep 0.05; done")
                .arg(QStringLiteral(QUARVO_FILE_EXCHANGE), quoted.join(u' '), Path(QStringLiteral("go")));
        StandIn.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        ASSERT_TRUE(StandIn.waitForStarted(2000));
    }
    void EndStandIn()
    {
        QFile go(Path(QStringLiteral("go")));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
        go.close();
        ASSERT_TRUE(StandIn.waitForFinished(2000));
    }
    // What the started programs noted, once one has started (or after 3 s).
    // (The shell creates the file before it writes its line.)
    QByteArray Started() const
    {
        QDeadlineTimer deadline(3000);
        QByteArray text;
        while (!(text = Read(Path(QStringLiteral("started")))).endsWith('\n') && !deadline.hasExpired())
            QThread::msleep(20);
        return text.trimmed();
    }

    QTemporaryDir Dir;
    QProcess StandIn;
};

}  // namespace

TEST_F(FileExchange, TheNewFileReplacesTheProgramOnlyAfterItEnded)
{
    const QByteArray oldBytes = Read(Program());
    const QByteArray newBytes = Read(Path(QStringLiteral("update/BIN/yshuttle")));
    StartFromStandIn(Arguments());
    QThread::msleep(300);
    EXPECT_EQ(Read(Program()), oldBytes) << "replaced while the program still ran";
    EndStandIn();
    EXPECT_EQ(Started(), QByteArray("new"));
    EXPECT_EQ(Read(Program()), newBytes);
    EXPECT_TRUE(QFileInfo(Program()).isExecutable());
    EXPECT_EQ(Read(Path(QStringLiteral("BACKUP_1/quarvo"))), oldBytes);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("update/BIN/yshuttle"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("prog/.quarvo.new"))));
}

// A missing new file leaves the old program in place and starts it again.
TEST_F(FileExchange, AMissingNewFileKeepsTheOldProgram)
{
    const QByteArray oldBytes = Read(Program());
    QFile::remove(Path(QStringLiteral("update/BIN/yshuttle")));
    StartFromStandIn(Arguments());
    EndStandIn();
    EXPECT_EQ(Started(), QByteArray("old"));
    EXPECT_EQ(Read(Program()), oldBytes);
}

// Wrong arguments end at once with status 1 and touch nothing; a source
// outside the update folder is refused.
TEST_F(FileExchange, WrongArgumentsChangeNothing)
{
    const QByteArray oldBytes = Read(Program());
    const QStringList cases[] = {
        Arguments().mid(1),                            // no source
        Arguments(QStringLiteral("..\\prog\\other")),  // climbs out of the update folder
        Arguments(QStringLiteral("/bin/sh")),          // absolute
        Arguments() << QStringLiteral("-Unknown=1"),
    };
    for (const QStringList& args : cases) {
        QProcess exchange;
        exchange.start(QStringLiteral(QUARVO_FILE_EXCHANGE), args);
        ASSERT_TRUE(exchange.waitForFinished(3000)) << args.join(u' ').toStdString();
        EXPECT_EQ(exchange.exitCode(), 1) << args.join(u' ').toStdString();
        EXPECT_FALSE(exchange.readAllStandardError().isEmpty());
    }
    EXPECT_EQ(Read(Program()), oldBytes);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("BACKUP_1"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("started"))));
}
