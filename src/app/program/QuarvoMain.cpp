// The program's entry point: the first start of a user (per instance name)
// runs the program; a second start hands its request to the running one and
// ends.
#include "app/Quarvo_SingleInstance.h"
#include "app/TQuarvoProgramStart.h"
#include "core/QuarvoMemory.h"
#include "foundation/config/QuarvoCommandLine.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <QtDebug>

int main(int argc, char** argv)
{
    // Before anything is allocated: the tuning the object trees are measured
    // with (without it a large document took up to twice as long to load).
    SetupQuarvoMemoryAllocator();
    QuarvoApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quarvo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quarvo"));

    QUARVO_StartInfo startInfo;
    ParseCommandLine(startInfo);
    const QString instanceName = QuarvoInstanceName(startInfo.StartAsService);

    TQuarvoInstanceServer instance(instanceName);
    if (!instance.TryLock()) {
        // A test hook: the tests' first instance starts under sanitizers on a
        // busy machine and may keep its event loop away longer than a user's.
        bool ok = false;
        const int timeout = qEnvironmentVariableIntValue("QUARVO_HANDOFF_TIMEOUT_MS", &ok);
        return HandOffToRunningInstance(instanceName, startInfo, ok && timeout > 0 ? timeout : 5000);
    }

    TQuarvoProgramStart start;
    instance.SetRequestHandler(
        [&start](const TQuarvoHandOffRequest& Request) { start.ReceiveRequest(Request); });
    // Listening before the window exists: a second start that comes early
    // waits in the queue instead of finding nobody.
    if (!instance.Listen())
        qWarning().noquote()
            << QStringLiteral("Second starts cannot reach this one: %1").arg(instance.ErrorString());
    return start.Run();
}
