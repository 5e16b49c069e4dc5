// The real program, started as a process in folders of the test's own
// ($XDG_RUNTIME_DIR, $XDG_CONFIG_HOME, $XDG_DATA_HOME, $HOME): unattended, it
// writes its start-up milestones into a report file and closes itself.
#include "app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>

namespace {

class ProgramProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        for (const char* sub : {"runtime", "config", "data", "home", "tmp"})
            QDir().mkpath(Path(sub));
        QFile::setPermissions(Path("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString Path(const QString& Relative) const { return Root.path() + QLatin1Char('/') + Relative; }
    QString DataFolder() const { return Path("data/quarvo/"); }

    // Starts the program; the report goes to Report, and the window closes
    // CloseAfterMs after the start-up finished (never with -1).
    std::unique_ptr<QProcess> Start(const QString& Report, const QStringList& Arguments,
                                    int CloseAfterMs = 300, const QString& SnapshotFile = QString())
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), Path("data"));
        env.insert(QStringLiteral("HOME"), Path("home"));
        env.insert(QStringLiteral("TMPDIR"), Path("tmp"));
        env.insert(QStringLiteral("QUARVO_STARTUP_REPORT"), Path(Report));
        // A second start waits for each answer of a first that is itself
        // still starting under the sanitizers beside other tests.
        env.insert(QStringLiteral("QUARVO_HANDOFF_TIMEOUT_MS"), QStringLiteral("60000"));
        // The splash still stays its 7 ticks (the report says at which it
        // closed), but of 10 ms instead of 400 ms: 2.8 s less of every start.
        env.insert(QStringLiteral("QUARVO_SPLASH_INTERVAL_MS"), QStringLiteral("10"));
        if (CloseAfterMs >= 0)
            env.insert(QStringLiteral("QUARVO_CLOSE_AFTER_MS"), QString::number(CloseAfterMs));
        else
            env.remove(QStringLiteral("QUARVO_CLOSE_AFTER_MS"));
        if (!SnapshotFile.isEmpty())
            env.insert(QStringLiteral("QUARVO_STARTUP_SNAPSHOT"), Path(SnapshotFile));
        for (auto it = Extra.cbegin(); it != Extra.cend(); ++it)
            env.insert(it.key(), it.value());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->start(QStringLiteral(QUARVO_PROGRAM), Arguments);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    static int Finish(QProcess& P, int Ms = 120000)
    {
        if (!P.waitForFinished(Ms)) {
            P.kill();
            P.waitForFinished();
            return -1000;
        }
        return P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    }
    QStringList Report(const QString& Name) const
    {
        QFile f(Path(Name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The index of the first line that begins with Prefix, -1 for none.
    static int IndexOf(const QStringList& Lines, const QString& Prefix)
    {
        for (int i = 0; i < Lines.size(); ++i)
            if (Lines[i].startsWith(Prefix)) return i;
        return -1;
    }
    bool WaitForLine(const QString& ReportName, const QString& Prefix, int Ms = 120000) const
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < Ms) {
            if (IndexOf(Report(ReportName), Prefix) >= 0) return true;
            QThread::msleep(50);
        }
        return false;
    }
    QMap<QString, QByteArray> Snapshot(const QString& Folder) const { return QuarvoFolderSnapshot(Folder); }

    QJsonObject Json(const QString& Name) const
    {
        QFile f(Path(Name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    static QStringList Lines(const QJsonValue& Value)
    {
        QStringList lines;
        for (const QJsonValue& v : Value.toArray())
            lines << v.toString();
        return lines;
    }

    QTemporaryDir Root;
    // Further settings of the processes the test starts.
    QMap<QString, QString> Extra;
};

TEST_F(ProgramProcessTest, AFirstStartSetsUpTheDataFolderAndASecondStartChangesNothingThere)
{
    std::unique_ptr<QProcess> first = Start(QStringLiteral("first.txt"), {});
    EXPECT_EQ(Finish(*first), 0);
    const QStringList report = Report(QStringLiteral("first.txt"));
    EXPECT_GE(IndexOf(report, QStringLiteral("first start ") + DataFolder()), 0)
        << report.join('\n').toStdString();
    EXPECT_LT(IndexOf(report, QStringLiteral("first start")),
              IndexOf(report, QStringLiteral("system data loaded")));
    EXPECT_GE(IndexOf(report, QStringLiteral("queued []")), 0);
    EXPECT_GE(IndexOf(report, QStringLiteral("start-up finished, window shown")), 0);
    // The splash closes after its seventh tick, never before; with the
    // test's short tick the loading itself may take more.
    const int splash = IndexOf(report, QStringLiteral("splash closed at tick "));
    ASSERT_GE(splash, 0) << report.join('\n').toStdString();
    EXPECT_GE(report[splash].mid(int(std::strlen("splash closed at tick "))).toInt(), 7)
        << report[splash].toStdString();
    // Nothing queued: the first activation runs the start button.
    EXPECT_GT(IndexOf(report, QStringLiteral("start button")),
              IndexOf(report, QStringLiteral("start-up finished")));
    // What the way to the window leaves for later is named, and made only
    // when its moment comes: the system structures for the demo database,
    // the progress window once the window has shown, the error window never
    // in a run without an error dialog.
    const auto at = [&report](const char* Line) {
        const int i = IndexOf(report, QString::fromLatin1(Line));
        EXPECT_GE(i, 0) << Line << "\n" << report.join('\n').toStdString();
        return i;
    };
    const int loaded = IndexOf(report, QStringLiteral("system data loaded"));
    EXPECT_LT(at("deferred to first use: system structures"), loaded);
    EXPECT_LT(at("deferred to first use: error window"), loaded);
    const int progress = at("deferred to after the first show: progress window");
    EXPECT_GT(at("deferred made: progress window"), progress);
    EXPECT_LT(at("deferred made: progress window"), loaded);
    EXPECT_GT(at("deferred made: system structures"), loaded);
    EXPECT_LT(at("deferred made: system structures"), IndexOf(report, QStringLiteral("demo database made")));
    EXPECT_EQ(IndexOf(report, QStringLiteral("deferred made: error window")), -1);
    // Both trees have their root.
    const int trees = IndexOf(report, QStringLiteral("trees "));
    ASSERT_GE(trees, 0);
    EXPECT_FALSE(report[trees].contains(QStringLiteral("databases= ")));
    EXPECT_FALSE(report[trees].contains(QStringLiteral("databases=none")));
    EXPECT_FALSE(report[trees].endsWith(QStringLiteral("system=")));
    for (const char* file :
         {"QUARVO.INI", "SYSLIB/LTPDEF.SYS", "SYSLIB/DICREG.SYS", "SYSLIB/MSKREG.SYS", "SYSLIB/INVDEF.SYS",
          "CONFIG/QUARVOUNITCONVERSION.SYS", "CONFIG/MorvelConfig.set"})
        EXPECT_TRUE(QFileInfo::exists(DataFolder() + QLatin1String(file))) << file;
    // Settings live in the configuration folder, not in the data folder.
    EXPECT_TRUE(QFileInfo::exists(Path("config/quarvo/settings.json")));
    // The demo database, user-only, and its connection file after it.
    EXPECT_GT(IndexOf(report, QStringLiteral("demo database made")),
              IndexOf(report, QStringLiteral("system data loaded")));
    EXPECT_LT(IndexOf(report, QStringLiteral("demo database made")),
              IndexOf(report, QStringLiteral("start button")));
    // The first start opens at the demo's first borehole.
    EXPECT_GT(
        IndexOf(report, QStringLiteral("selected Databases/Demo/Demo project/Objects/All objects/Demo 1")),
        IndexOf(report, QStringLiteral("start button")));
    EXPECT_TRUE(QFileInfo::exists(DataFolder() + QStringLiteral("CONFIG/Demo.CON")));
    const QFileDevice::Permissions mode =
        QFile::permissions(DataFolder() + QStringLiteral("databases/Demo.sqlite"));
    EXPECT_TRUE(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(mode & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    QFile ini(DataFolder() + QStringLiteral("QUARVO.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("DefaultDB=Demo"));

    const QMap<QString, QByteArray> before = Snapshot(DataFolder());
    std::unique_ptr<QProcess> second = Start(QStringLiteral("second.txt"), {});
    EXPECT_EQ(Finish(*second), 0);
    EXPECT_EQ(IndexOf(Report(QStringLiteral("second.txt")), QStringLiteral("first start")), -1);
    EXPECT_GE(IndexOf(Report(QStringLiteral("second.txt")), QStringLiteral("start-up finished")), 0);
    EXPECT_EQ(IndexOf(Report(QStringLiteral("second.txt")), QStringLiteral("selected ")), -1)
        << "only the start that made the demo opens at it";
    EXPECT_EQ(Snapshot(DataFolder()), before);
}

// The snapshot of an unattended start: the tree opened down to the first
// demo location, which is selected and offers its methods, the state and the
// times; the window closes itself.
TEST_F(ProgramProcessTest, TheSnapshotShowsTheDemoLocationsSelectedBelowAllObjects)
{
    std::unique_ptr<QProcess> p = Start(QStringLiteral("snap.txt"), {}, -1, QStringLiteral("snap.json"));
    EXPECT_EQ(Finish(*p), 0);
    const QJsonObject json = Json(QStringLiteral("snap.json"));
    const QStringList tree = Lines(json.value(QStringLiteral("tree")));
    const QString text = tree.join(QLatin1Char('\n'));
    const int demo = tree.indexOf(QRegularExpression(QStringLiteral("^  Demo$")));
    ASSERT_GE(demo, 1) << text.toStdString();
    EXPECT_EQ(tree.mid(demo + 1, 6),
              (QStringList{"    Demo project", "      Objects", "        All objects", "          Demo 1",
                           "          Demo 2", "          Demo 3"}))
        << text.toStdString();
    EXPECT_EQ(json.value(QStringLiteral("selected")).toString(),
              QStringLiteral("Databases/Demo/Demo project/Objects/All objects/Demo 1"))
        << text.toStdString();
    const QStringList methods = Lines(json.value(QStringLiteral("methods")));
    EXPECT_TRUE(methods.contains(QStringLiteral("Data management"))) << methods.join(", ").toStdString();
    const QJsonObject state = json.value(QStringLiteral("state")).toObject();
    EXPECT_TRUE(state.value(QStringLiteral("SystemDataLoaded")).toBool());
    EXPECT_TRUE(state.value(QStringLiteral("StartupFinished")).toBool());
    EXPECT_TRUE(state.value(QStringLiteral("FirstStart")).toBool());
    const QJsonObject times = json.value(QStringLiteral("times")).toObject();
    const qint64 shown = times.value(QStringLiteral("windowShown")).toInteger(-1);
    EXPECT_GT(shown, 0);
    EXPECT_GE(times.value(QStringLiteral("treeExpanded")).toInteger(-1), shown);

    // The database behind it holds the three demo locations, then, in the
    // project of its own, the geotechnical objects.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demo-check"));
        db.setDatabaseName(DataFolder() + QStringLiteral("databases/Demo.sqlite"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT LONGNAME FROM QUARVO_LOC_LOCREG ORDER BY PRJ_ID, LOCID")));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        EXPECT_EQ(names, (QStringList{"Demo 1", "Demo 2", "Demo 3", "Demo 1 ground mass",
                                      "Demo 1 strip foundation"}));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("demo-check"));

    // The user deletes the demo: a later start shows none and writes none.
    ASSERT_TRUE(QFile::remove(DataFolder() + QStringLiteral("CONFIG/Demo.CON")));
    ASSERT_TRUE(QFile::remove(DataFolder() + QStringLiteral("databases/Demo.sqlite")));
    std::unique_ptr<QProcess> again =
        Start(QStringLiteral("again.txt"), {}, -1, QStringLiteral("again.json"));
    EXPECT_EQ(Finish(*again), 0);
    const QStringList after = Lines(Json(QStringLiteral("again.json")).value(QStringLiteral("tree")));
    EXPECT_FALSE(after.isEmpty());
    EXPECT_EQ(after.indexOf(QRegularExpression(QStringLiteral("^ *Demo"))), -1)
        << after.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + QStringLiteral("CONFIG/Demo.CON")));
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + QStringLiteral("databases/Demo.sqlite")));
}

// The user's view of the context help: the program on the demo, with the
// help installed (the ini names the folder of the package, as an
// installation's does); F1 in the main window opens the viewer on the
// window's topic, the general one, with its written page.
TEST_F(ProgramProcessTest, FOneInTheMainWindowOnTheDemoOpensTheViewerOnItsPage)
{
    std::unique_ptr<QProcess> first = Start(QStringLiteral("first.txt"), {});
    ASSERT_EQ(Finish(*first), 0);
    ASSERT_TRUE(QDir().mkpath(Path("help")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARVO_HELP_DIR "/english.qch"), Path("help/english.qch")));
    {
        QFile ini(DataFolder() + QStringLiteral("QUARVO.INI"));
        ASSERT_TRUE(ini.exists());
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("\n[Help]\nLocalRTF=" + Path("help").toUtf8() + "\n");
    }
    Extra.insert(QStringLiteral("QUARVO_STARTUP_HELP_KEY"), QStringLiteral("1"));
    std::unique_ptr<QProcess> p = Start(QStringLiteral("help.txt"), {}, -1, QStringLiteral("help.json"));
    EXPECT_EQ(Finish(*p), 0);
    const QJsonObject json = Json(QStringLiteral("help.json"));
    EXPECT_TRUE(Lines(json.value(QStringLiteral("tree"))).join('\n').contains(QStringLiteral("Demo 1")));
    const QJsonObject help = json.value(QStringLiteral("help")).toObject();
    ASSERT_FALSE(help.isEmpty()) << QJsonDocument(json).toJson().toStdString();
    EXPECT_EQ(help.value(QStringLiteral("window")).toString(), QStringLiteral("TQuarvoOM"));
    EXPECT_TRUE(help.value(QStringLiteral("shown")).toBool());
    EXPECT_EQ(help.value(QStringLiteral("topic")).toInt(), 56);
    EXPECT_TRUE(help.value(QStringLiteral("page"))
                    .toString()
                    .contains(QStringLiteral("Quarvo keeps the data of site investigations")))
        << help.value(QStringLiteral("page")).toString().toStdString();
}

// A database, a project and a location made through the commands in the
// program's own start-up and tree (this binary's disabled case, run in a
// process of its own on these folders), found again by the real program
// started anew: the snapshot opens the tree along the path it is given.
TEST_F(ProgramProcessTest, ADatabaseProjectAndLocationMadeThroughTheCommandsAreThereAfterARestart)
{
    const QString field = Path("data/Field.sqlite");
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), Path("data"));
        env.insert(QStringLiteral("HOME"), Path("home"));
        env.insert(QStringLiteral("TMPDIR"), Path("tmp"));
        env.insert(QStringLiteral("QUARVO_STARTUP_REPORT"), Path("child.txt"));
        env.insert(QStringLiteral("QUARVO_TEST_FIELD_FILE"), field);
        env.insert(QStringLiteral("GTEST_FILTER"), QStringLiteral("DISABLED_ProgramCommandsChild.*"));
        env.insert(QStringLiteral("GTEST_ALSO_RUN_DISABLED_TESTS"), QStringLiteral("1"));
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(child.waitForStarted(10000));
        const int status = Finish(child);
        const QByteArray output = child.readAll();
        ASSERT_EQ(status, 0) << output.toStdString()
                             << Report(QStringLiteral("child.txt")).join('\n').toStdString();
        ASSERT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
    ASSERT_TRUE(QFileInfo::exists(field));

    Extra.insert(QStringLiteral("QUARVO_STARTUP_SNAPSHOT_PATH"),
                 QStringLiteral("Databases/Field/Site A/Objects/All objects"));
    std::unique_ptr<QProcess> p = Start(QStringLiteral("again.txt"), {}, -1, QStringLiteral("again.json"));
    EXPECT_EQ(Finish(*p), 0);
    const QJsonObject json = Json(QStringLiteral("again.json"));
    const QStringList tree = Lines(json.value(QStringLiteral("tree")));
    const QString text = tree.join(QLatin1Char('\n'));
    const int at = tree.indexOf(QStringLiteral("  Field"));
    ASSERT_GE(at, 1) << text.toStdString();
    EXPECT_EQ(tree.mid(at + 1, 4),
              (QStringList{"    Site A", "      Objects", "        All objects", "          New object"}))
        << text.toStdString();
    EXPECT_EQ(json.value(QStringLiteral("selected")).toString(),
              QStringLiteral("Databases/Field/Site A/Objects/All objects/New object"))
        << text.toStdString();
}

TEST_F(ProgramProcessTest, AFailedDemoStepShowsTheErrorLeavesNoConnectionFileAndTheProgramGoesOn)
{
    // A plain file where the databases folder should be.
    QDir().mkpath(DataFolder());
    QFile blocker(DataFolder() + QStringLiteral("databases"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::unique_ptr<QProcess> p = Start(QStringLiteral("failed.txt"), {});
    EXPECT_EQ(Finish(*p), 0);
    const QStringList report = Report(QStringLiteral("failed.txt"));
    const int error = IndexOf(report, QStringLiteral("error "));
    EXPECT_GT(error, IndexOf(report, QStringLiteral("system data loaded")))
        << report.join('\n').toStdString();
    EXPECT_EQ(IndexOf(report, QStringLiteral("demo database made")), -1);
    EXPECT_GE(IndexOf(report, QStringLiteral("start-up finished, window shown")), 0);
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + QStringLiteral("CONFIG/Demo.CON")));
    EXPECT_TRUE(QFileInfo(DataFolder() + QStringLiteral("databases")).isFile());
    const int trees = IndexOf(report, QStringLiteral("trees "));
    ASSERT_GE(trees, 0);
    EXPECT_FALSE(report[trees].contains(QStringLiteral("Demo")));
}

// A database file of the user's where the demo would go is left alone.
TEST_F(ProgramProcessTest, AFirstStartBesideAnExistingDemoFileMakesNoDemo)
{
    QDir().mkpath(DataFolder() + QStringLiteral("databases"));
    QFile own(DataFolder() + QStringLiteral("databases/Demo.sqlite"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("the user's own bytes");
    own.close();
    std::unique_ptr<QProcess> p = Start(QStringLiteral("own.txt"), {});
    EXPECT_EQ(Finish(*p), 0);
    const QStringList report = Report(QStringLiteral("own.txt"));
    EXPECT_GE(IndexOf(report, QStringLiteral("first start")), 0);
    EXPECT_EQ(IndexOf(report, QStringLiteral("demo database made")), -1) << report.join('\n').toStdString();
    EXPECT_EQ(IndexOf(report, QStringLiteral("error ")), -1);
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + QStringLiteral("CONFIG/Demo.CON")));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("the user's own bytes"));
}

TEST_F(ProgramProcessTest, AGivenFolderWithoutTheIniFileStopsWithANonZeroStatus)
{
    QDir().mkpath(Path("empty"));
    std::unique_ptr<QProcess> p = Start(QStringLiteral("af.txt"), {QStringLiteral("-af") + Path("empty")});
    EXPECT_NE(Finish(*p), 0);
    const QStringList report = Report(QStringLiteral("af.txt"));
    const int error = IndexOf(report, QStringLiteral("error "));
    ASSERT_GE(error, 0) << report.join('\n').toStdString();
    EXPECT_TRUE(report[error].contains(QStringLiteral("could not be opened")));
    EXPECT_TRUE(report[error].contains(QStringLiteral("QUARVO.INI")));
    EXPECT_EQ(IndexOf(report, QStringLiteral("start-up finished")), -1);
    // Nothing was written into the given folder.
    EXPECT_TRUE(QDir(Path("empty")).isEmpty());
}

TEST_F(ProgramProcessTest, ASecondStartHandsItsFileAndMethodToTheFirstAndEnds)
{
    const QString file = Path("plan.ylo");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    std::unique_ptr<QProcess> first = Start(QStringLiteral("first.txt"), {}, 1500);
    // The first listens before its window exists; the second may come while
    // the first is still starting.
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(Path("runtime/QuarvoInstance")) && t.elapsed() < 60000)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(Path("runtime/QuarvoInstance")));
    std::unique_ptr<QProcess> second =
        Start(QStringLiteral("second.txt"), {file, QStringLiteral("-emOpenQuery")});
    EXPECT_EQ(Finish(*second), 0);
    EXPECT_TRUE(Report(QStringLiteral("second.txt")).isEmpty());  // it never started a program of its own
    EXPECT_EQ(Finish(*first), 0);

    const QStringList report = Report(QStringLiteral("first.txt"));
    const int bring = IndexOf(report, QStringLiteral("received 23"));
    const int open = IndexOf(report, QStringLiteral("received 17 ") + file);
    const int method = IndexOf(report, QStringLiteral("received 60 OpenQuery"));
    ASSERT_GE(bring, 0) << report.join('\n').toStdString();
    EXPECT_LT(bring, open);
    EXPECT_LT(open, method);
    // The file goes to the window only once the start-up has finished.
    const int finished = IndexOf(report, QStringLiteral("start-up finished"));
    const int delivered = IndexOf(report, QStringLiteral("delivered 17 ") + file);
    ASSERT_GE(finished, 0);
    EXPECT_GT(delivered, finished);
    // The method request is stored (nothing carries it out).
    QFile settings(Path("config/quarvo/settings.json"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("OpenQuery"));
}

// A tray start runs its first activation at once, without splash; its file
// is the one action queued, so the start button does not run.
TEST_F(ProgramProcessTest, ATrayStartWithAFileQueuesOnlyTheFile)
{
    const QString file = Path("plan.ylo");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    std::unique_ptr<QProcess> p = Start(QStringLiteral("tray.txt"), {QStringLiteral("-ti"), file});
    EXPECT_EQ(Finish(*p), 0);
    const QStringList report = Report(QStringLiteral("tray.txt"));
    EXPECT_GE(IndexOf(report, QStringLiteral("queued [16]")), 0) << report.join('\n').toStdString();
    EXPECT_GE(IndexOf(report, QStringLiteral("start-up finished")), 0);
    EXPECT_EQ(IndexOf(report, QStringLiteral("splash closed")), -1);
    EXPECT_EQ(IndexOf(report, QStringLiteral("start button")), -1);
}

TEST_F(ProgramProcessTest, AfterTheFirstWasKilledANewStartIsTheFirstAgain)
{
    std::unique_ptr<QProcess> first = Start(QStringLiteral("first.txt"), {}, -1);
    ASSERT_TRUE(WaitForLine(QStringLiteral("first.txt"), QStringLiteral("start-up finished")));
    first->kill();
    first->waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(Path("runtime/QuarvoInstance.lock")));  // left behind
    std::unique_ptr<QProcess> next = Start(QStringLiteral("next.txt"), {});
    EXPECT_EQ(Finish(*next), 0);
    EXPECT_GE(IndexOf(Report(QStringLiteral("next.txt")), QStringLiteral("start-up finished")), 0);
}

}  // namespace
