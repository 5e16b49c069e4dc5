// The kernel program: one argument, the input file. Built twice from this
// file: the shipped "quarvo-geotech-kernel", and a test copy
// (QUARVO_GEOTECH_KERNEL_TEST_MODES) that the environment can make fail in
// the ways the host must survive. The shipped program reads no such switch.
#include "geotech/kernel/engine/TQuarvoGeotechKernel.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#ifdef QUARVO_GEOTECH_KERNEL_TEST_MODES
#include <QDir>
#include <QThread>
#include <cstdlib>

namespace {
QString Env(const char* Name)
{
    return qEnvironmentVariable(Name);
}

// Default also stands in for a variable that is unset, empty or not a whole number, because toInt
// then leaves ok false. A value of "0" parses, so it gives 0 and not Default.
int EnvInt(const char* Name, int Default)
{
    bool ok = false;
    const int v = Env(Name).toInt(&ok);
    return ok ? v : Default;
}

// Does nothing unless a log path is set. Opening with Append lets several runs add to one file,
// and main calls this before it checks the argument count, so a wrongly started run is recorded
// too.
void Log(int argc, char** argv)
{
    const QString path = Env("GEOTECH_STANDIN_LOG");
    if (path.isEmpty()) return;
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    log.write(QByteArray("pid=") + QByteArray::number(QCoreApplication::applicationPid()) + "\n");
    // The program name is not counted: a start with one input file logs argc=1, followed by arg1.
    log.write(QByteArray("argc=") + QByteArray::number(argc - 1) + "\n");
    for (int i = 1; i < argc; ++i)
        log.write(QByteArray("arg") + QByteArray::number(i) + "=" + argv[i] + "\n");
    // The descriptors the kernel was started with, to show it holds none of the host's.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // Entries here are links whose targets may be pipes or sockets. QDir::System is what makes the
    // listing include those. The log's own descriptor is open at this point and is listed as well.
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        log.write("fd " + fd.toUtf8() + " " + QFile::symLinkTarget(fds.filePath(fd)).toUtf8() + "\n");
    if (argc > 1) {
        QFile input(QString::fromLocal8Bit(argv[1]));
        if (input.open(QIODevice::ReadOnly)) log.write("input:\n" + input.readAll() + "\n");
    }
}

bool WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile f(Path);
    // A failed write returns -1 and a short one a smaller count, so neither equals the size and
    // both give false.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Bytes) == Bytes.size();
}
}  // namespace
#endif

// Reads the input named by the one argument, computes the whole run in memory and then writes it.
// Each failure returns its own exit code with a line on stderr. The test modes step in before the
// computation, between it and the writing, or after the writing.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
#ifdef QUARVO_GEOTECH_KERNEL_TEST_MODES
    Log(argc, argv);
#endif
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarvo-geotech-kernel <input.xml>\n");
        return gkx_Usage;
    }
    TGeotechKernelOptions options;
    QFile schema(QStringLiteral(":/quarvo/geotechkernel/kernel-input.xsd"));
    // If the resource cannot be opened, Schema keeps the value the options were constructed with.
    if (schema.open(QIODevice::ReadOnly)) options.Schema = schema.readAll();
    options.RunTime = QDateTime::currentDateTime();
#ifdef QUARVO_GEOTECH_KERNEL_TEST_MODES
    const QString mode = Env("GEOTECH_STANDIN_MODE");
    // The pause is in milliseconds. In slowfiles it is taken once per result file, so three
    // results at the default 200 add 600 ms; in sleep it is taken once.
    const int sleepMs = EnvInt("GEOTECH_STANDIN_SLEEP_MS", mode == QLatin1String("slowfiles") ? 200 : 5000);
    if (!Env("GEOTECH_STANDIN_RUNSTAMP").isEmpty())
        options.RunTime = QDateTime::fromString(Env("GEOTECH_STANDIN_RUNSTAMP"), Qt::ISODate);
    // Sleep only delays: the run then goes on as usual. Crash ends the process here, before any
    // output is written.
    if (mode == QLatin1String("sleep")) QThread::msleep(sleepMs);
    if (mode == QLatin1String("crash")) std::abort();
    if (mode == QLatin1String("bigstdout")) {
        // With its line break each line is 1024 bytes, and 10 * 1024 lines make 10 MiB. That is
        // more than a pipe normally holds, so a host that does not read stdout leaves the kernel
        // blocked in the write.
        const QByteArray line(1023, 'x');
        for (int i = 0; i < 10 * 1024; ++i) {
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fputc('\n', stdout);
        }
        std::fflush(stdout);
    }
#endif
    TGeotechKernelRun run = ComputeGeotechKernelRunFile(QString::fromLocal8Bit(argv[1]), options);
    if (run.Exit != gkx_Ok) {
        std::fprintf(stderr, "quarvo-geotech-kernel: %s\n", qPrintable(run.ExitText));
        return run.Exit;
    }
#ifdef QUARVO_GEOTECH_KERNEL_TEST_MODES
    // Exit stays gkx_Ok, so these entries reach the host through the summary alone. The summary is
    // already finished text and must be built again from the changed lists.
    if (mode == QLatin1String("errors")) {
        const QString guid = QStringLiteral("{00000000-0000-0000-0000-0000000000E1}");
        run.Errors.append({QStringLiteral("error"), QStringLiteral("test"),
                           QStringLiteral("phi out of range"), QStringLiteral("1"), guid});
        run.Warnings.append({QStringLiteral("warning"), QStringLiteral("test"),
                             QStringLiteral("first warning"), QStringLiteral("2"), guid});
        run.Warnings.append({QStringLiteral("warning"), QStringLiteral("test"),
                             QStringLiteral("second warning"), QStringLiteral("3"), guid});
        run.Summary = GeotechKernelSummaryFile(run);
    }
    // Integer division: a summary of 1001 bytes keeps its first 500.
    if (mode == QLatin1String("badxml")) run.Summary.truncate(run.Summary.size() / 2);
    if (mode == QLatin1String("noguid") && !run.Results.isEmpty())
        run.Results[0].replace("name=\"analysisType\"", "name=\"analysisKind\"");
    if (mode == QLatin1String("partial") || mode == QLatin1String("slowfiles")) {
        // With the default of 2 and five results, partial leaves the summary and results 1 and 2.
        // A larger number is capped by the loop at the results there are.
        const int partial =
            mode == QLatin1String("partial") ? EnvInt("GEOTECH_STANDIN_PARTIAL", 2) : int(run.Results.size());
        if (!WriteFile(run.OutputFile, run.Summary)) return gkx_WriteFailed;
        for (int i = 0; i < partial && i < run.Results.size(); ++i) {
            // The pause comes before each file, so the summary is on disk before the first result
            // appears.
            if (mode == QLatin1String("slowfiles")) QThread::msleep(sleepMs);
            // A folder removed under the kernel makes this fail: the kernel goes on.
            WriteFile(GeotechKernelResultPath(run.OutputFile, i + 1), run.Results[i]);
        }
        // Each file was closed when WriteFile returned, so what was written outlives the abort.
        if (mode == QLatin1String("partial")) std::abort();
        return gkx_Ok;
    }
#endif
    QString why;
    if (!WriteGeotechKernelRun(run, &why)) {
        std::fprintf(stderr, "quarvo-geotech-kernel: %s\n", qPrintable(why));
        return gkx_WriteFailed;
    }
#ifdef QUARVO_GEOTECH_KERNEL_TEST_MODES
    // Only the summary goes: the result files stay and the exit code is still gkx_Ok.
    if (mode == QLatin1String("nooutput")) QFile::remove(run.OutputFile);
    if (mode == QLatin1String("exit3")) return 3;
#endif
    return gkx_Ok;
}
