/*
 * Holds an optional replacement argument list behind a mutex and turns the arguments in force into
 * a fresh start-info record. ParseCommandLine takes one copy of the list, uses element 0 as the
 * program file and gives each later argument to the first test that matches it.
 */
#include "foundation/config/QuarvoCommandLine.h"

#include "foundation/config/ConfigLocal.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <atomic>

namespace {
QMutex gArgumentsMutex;
QStringList gArguments;
std::atomic<bool (*)()> gMakerMachineCheck{nullptr};
}  // namespace

QStringList QuarvoCommandLineArguments()
{
    {
        // The inner block ends the lock before Qt is asked. The caller gets its own list, so a
        // later replacement does not disturb a parse under way.
        QMutexLocker lock(&gArgumentsMutex);
        if (!gArguments.isEmpty()) return gArguments;
    }
    // Qt knows the arguments only through an application object; without one the list is empty and
    // ApplicationEXE stays empty.
    if (!QCoreApplication::instance()) return {};
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) args[0] = QCoreApplication::applicationFilePath();
    return args;
}

void SetQuarvoCommandLineArguments(const QStringList& Arguments)
{
    QMutexLocker lock(&gArgumentsMutex);
    gArguments = Arguments;
}

void SetQuarvoMakerMachineCheck(bool (*Check)())
{
    gMakerMachineCheck.store(Check);
}

void ParseCommandLine(QUARVO_StartInfo& StartInfo)
{
    const QStringList args = QuarvoCommandLineArguments();
    // The reset drops whatever a reused record still held.
    StartInfo = QUARVO_StartInfo();
    if (!args.isEmpty()) StartInfo.ApplicationEXE = args.first();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString arg = StripQuotes(args[i]);
        // A case-sensitive prefix test: "-tiNow" matches, "-TI" does not.
        if (arg.startsWith(QLatin1String("-ti"))) {
            StartInfo.StartAsTray = true;
        } else if (arg.startsWith(QLatin1String("-af"))) {
            // An empty rest ("-af" followed by a blank) names no folder.
            const QString folder = arg.mid(3);
            if (!folder.isEmpty() && QFileInfo(folder).isDir())
                StartInfo.AF_Folder = ConfigLocal::IncludeTrailingSeparator(folder);
        } else if (arg.startsWith(QLatin1String("-em"))) {
            StartInfo.ExecuteMethod = arg.mid(3);
        } else if (arg.compare(QLatin1String("-Service"), Qt::CaseInsensitive) == 0) {
            // One load into a local, so the null test and the call see the same pointer even if it
            // is replaced in between.
            bool (*check)() = gMakerMachineCheck.load();
            StartInfo.StartAsService = check && check();
        } else if (!arg.isEmpty() && QFileInfo(arg).isFile()) {
            StartInfo.LoadGraphicFile = arg;
        }
    }
}
