// The start-up time of the program on the seeded demo data against a bare
// program: this binary started with "--bare" (a QMainWindow holding the
// same TQuarvoTreeView, filled from the demo database's location rows by
// QSqlQuery). Both are started as processes, alternately, ten times each, in
// private XDG folders seeded by one first start; each reports its times since
// its process started: to the first shown window, and to the tree expanded
// to the demo locations (the program with the splash interval 0 through its
// test switch). The medians and their ratios; the program's window must be
// shown within 2 s.
#include "app/Quarvo_StartupSnapshot.h"
#include "ui/framework/controls/TQuarvoTreeView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 10;

// The bare program: prints "<shown> <expanded>" in ms since its start.
int BareMain(int argc, char** argv, const QString& DatabaseFile)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* tree = new TQuarvoTreeView(&window);
    window.setCentralWidget(tree);
    window.resize(1000, 700);
    window.show();
    QCoreApplication::processEvents();
    const qint64 shown = QuarvoMsSinceProcessStart();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(DatabaseFile);
        if (!db.open()) return 2;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT LONGNAME FROM QUARVO_LOC_LOCREG ORDER BY LONGNAME"))) return 3;
        auto* root = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Databases")});
        auto* all = new QTreeWidgetItem(root, QStringList{QStringLiteral("All objects")});
        while (q.next())
            new QTreeWidgetItem(all, QStringList{q.value(0).toString()});
        tree->expandAll();
        tree->setCurrentItem(all->child(0));
        QCoreApplication::processEvents();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    const qint64 expanded = QuarvoMsSinceProcessStart();
    std::printf("%lld %lld\n", static_cast<long long>(shown), static_cast<long long>(expanded));
    return 0;
}

QProcessEnvironment Environment(const QTemporaryDir& Home, const QString& Snapshot)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* sub : {"runtime", "config", "data", "home", "tmp"})
        QDir().mkpath(Home.filePath(QLatin1String(sub)));
    QFile::setPermissions(Home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), Home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("HOME"), Home.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("TMPDIR"), Home.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("QUARVO_STARTUP_REPORT"), Home.filePath(QStringLiteral("report.txt")));
    env.insert(QStringLiteral("QUARVO_STARTUP_SNAPSHOT"), Snapshot);
    env.insert(QStringLiteral("QUARVO_SPLASH_INTERVAL_MS"), QStringLiteral("0"));
    return env;
}

bool Run(const QString& Program, const QStringList& Arguments, const QProcessEnvironment& Env,
         QByteArray& Output)
{
    QProcess p;
    p.setProcessEnvironment(Env);
    p.start(Program, Arguments);
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    Output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0.0 : Values[Values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--bare") == 0)
        return BareMain(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/app/quarvo");
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(program));
        return 1;
    }
    QTemporaryDir home;
    const QString snapshot = home.filePath(QStringLiteral("snapshot.json"));
    const QProcessEnvironment env = Environment(home, snapshot);
    QByteArray output;
    // The first start seeds the demo data; it is not counted.
    if (!Run(program, {}, env, output)) {
        std::fprintf(stderr, "the seeding start failed\n");
        return 1;
    }
    const QString database = home.filePath(QStringLiteral("data/quarvo/databases/Demo.sqlite"));
    std::vector<double> programShown, programExpanded, bareShown, bareExpanded;
    for (int i = 0; i < Runs; ++i) {
        QFile::remove(snapshot);
        if (!Run(program, {}, env, output)) {
            std::fprintf(stderr, "start %d of the program failed\n", i + 1);
            return 1;
        }
        QFile file(snapshot);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        const QJsonObject times =
            QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("times")).toObject();
        programShown.push_back(times.value(QStringLiteral("windowShown")).toDouble());
        programExpanded.push_back(times.value(QStringLiteral("treeExpanded")).toDouble());
        if (!Run(self, {QStringLiteral("--bare"), database}, env, output)) {
            std::fprintf(stderr, "start %d of the bare program failed\n", i + 1);
            return 1;
        }
        const QList<QByteArray> parts = output.trimmed().split(' ');
        bareShown.push_back(parts.value(0).toDouble());
        bareExpanded.push_back(parts.value(1).toDouble());
    }
    const double ps = Median(programShown), pe = Median(programExpanded);
    const double bs = Median(bareShown), be = Median(bareExpanded);
    std::printf("Start-up on the demo data, %d alternating starts each, medians in ms since process start:\n",
                Runs);
    std::printf("  %-28s %10s %14s\n", "", "shown", "tree expanded");
    std::printf("  %-28s %10.0f %14.0f\n", "quarvo (splash interval 0)", ps, pe);
    std::printf("  %-28s %10.0f %14.0f\n", "bare QMainWindow + tree", bs, be);
    std::printf("  %-28s %9.1fx %13.1fx\n", "ratio", bs > 0 ? ps / bs : 0.0, be > 0 ? pe / be : 0.0);
    std::printf("  window shown within 2 s: %s\n", ps <= 2000 ? "yes" : "NO");
    return ps <= 2000 ? 0 : 1;
}
