// The start-up of the program on the seeded demo data against a bare
// program: this binary started with "--bare" (a QMainWindow holding the
// same TQuarvoTreeView, filled from the demo database's location rows by
// QSqlQuery). BM_Start and BM_Start_Bare each start their program as a
// process in private XDG folders seeded by one first start made before any
// run; each start reports its times since its process started: to the first
// shown window (the benchmark's manual time) and to the tree expanded to
// the demo locations (the counter "expanded_ms"; the program with the splash
// interval 0 through its test switch). A run accepts Google Benchmark's
// flags, e.g. --benchmark_repetitions=5 for medians.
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

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

namespace {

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
    // The started program counts its times from this reading, finer than
    // the kernel's start time of a process (a clock tick).
    QProcessEnvironment env = Env;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    env.insert(QStringLiteral("QUARVO_STARTUP_CLOCK_ORIGIN_NS"),
               QString::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec));
    p.setProcessEnvironment(env);
    p.start(Program, Arguments);
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    Output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// What the measured starts share, made once before any is timed: the
// private folders seeded by a first start of the program.
struct TStartWorld {
    QString Self;
    QString Program;
    QTemporaryDir Home;
    QString Snapshot;
    QProcessEnvironment Env;
    QString Database;
};

TStartWorld* GStart = nullptr;

// A start of the program: the manual time is its time to the shown window,
// the counter "expanded_ms" its time to the tree expanded.
void BM_Start(benchmark::State& State)
{
    TStartWorld& w = *GStart;
    double expanded = 0;
    for (auto _ : State) {
        QFile::remove(w.Snapshot);
        QByteArray output;
        if (!Run(w.Program, {}, w.Env, output)) {
            State.SkipWithError("a start of the program failed");
            return;
        }
        QFile file(w.Snapshot);
        if (!file.open(QIODevice::ReadOnly)) {
            State.SkipWithError("the program wrote no start-up snapshot");
            return;
        }
        const QJsonObject times =
            QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("times")).toObject();
        State.SetIterationTime(times.value(QStringLiteral("windowShown")).toDouble() / 1000.0);
        expanded += times.value(QStringLiteral("treeExpanded")).toDouble();
    }
    State.counters["expanded_ms"] = benchmark::Counter(expanded, benchmark::Counter::kAvgIterations);
}

// A start of the bare program, timed the same way.
void BM_Start_Bare(benchmark::State& State)
{
    TStartWorld& w = *GStart;
    double expanded = 0;
    for (auto _ : State) {
        QByteArray output;
        if (!Run(w.Self, {QStringLiteral("--bare"), w.Database}, w.Env, output)) {
            State.SkipWithError("a start of the bare program failed");
            return;
        }
        const QList<QByteArray> parts = output.trimmed().split(' ');
        State.SetIterationTime(parts.value(0).toDouble() / 1000.0);
        expanded += parts.value(1).toDouble();
    }
    State.counters["expanded_ms"] = benchmark::Counter(expanded, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--bare") == 0)
        return BareMain(argc, argv, QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QCoreApplication app(argc, argv);
    TStartWorld world;
    world.Self = QCoreApplication::applicationFilePath();
    world.Program = QCoreApplication::applicationDirPath() + QStringLiteral("/app/quarvo");
    if (!QFile::exists(world.Program)) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(world.Program));
        return 1;
    }
    world.Snapshot = world.Home.filePath(QStringLiteral("snapshot.json"));
    world.Env = Environment(world.Home, world.Snapshot);
    QByteArray output;
    // The first start seeds the demo data; it is not counted.
    if (!Run(world.Program, {}, world.Env, output)) {
        std::fprintf(stderr, "the seeding start failed\n");
        return 1;
    }
    world.Database = world.Home.filePath(QStringLiteral("data/quarvo/databases/Demo.sqlite"));
    GStart = &world;
    for (auto* b : {benchmark::RegisterBenchmark("BM_Start", BM_Start),
                    benchmark::RegisterBenchmark("BM_Start_Bare", BM_Start_Bare)})
        b->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GStart = nullptr;
    return 0;
}
