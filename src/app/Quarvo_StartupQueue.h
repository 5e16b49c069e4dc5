// The start-up queue: the actions the first activation lines up (finish an
// online update, update object types, open the file of the command line, a
// method request), each a code of the program's window message that runs
// after the one before has finished; and the splash window's wait.
#pragma once

#include <QList>
#include <QString>

#include <functional>

// Codes the first activation queues.
inline constexpr int StartupCodeOpenFile = 16;
inline constexpr int StartupCodeExecuteMethod = 60;
inline constexpr int StartupCodeFinishOnlineUpdate = 68;
inline constexpr int StartupCodeUpdateObjectTypes = 82;

struct TY3_StartupMethod {
    int MethodIdent = 0;     // the code to post
    qint64 MethodParam = 0;  // its parameter
    QString Payload;         // the file of code 16, the request of code 60

    bool operator==(const TY3_StartupMethod&) const = default;
};

// What decides the queue. The checks belong to later parts of the program
// (the update history, the online list of object-type versions); unset,
// they answer false, so nothing is downloaded at start.
struct TQuarvoStartupQueueInputs {
    bool SysObjChange = true;
    bool UseOnlineUpdate = false;
    std::function<bool()> PendingOnlineUpdate;
    std::function<bool()> CheckCriticalObjectTypes;
    std::function<bool()> OnlineObjectTypeUpdates;
    QString COMMethodParams;  // the command line's file
    QString ExecuteMethod;    // the command line's "-em" request
    // Stores the method request ("System\ExecuteMethod").
    std::function<void(const QString&)> WriteExecuteMethod;
};

// The actions, in their order: 68 when an online update is pending (only
// while system objects may change); 82 when critical object types are out
// of date and the online list (asked only with "UseOnlineUpdate" on)
// reports updates; 16 for a file, also after 68 or 82, so that a pending
// update does not swallow it; else, with nothing queued, a method request
// is stored and 60 queued.
QList<TY3_StartupMethod> BuildStartupActions(const TQuarvoStartupQueueInputs& Inputs);

// The queue of the run, owned by the start-up.
class TQuarvoStartupQueue {
public:
    bool IsEmpty() const { return FItems.isEmpty(); }
    int Count() const { return int(FItems.size()); }
    void Append(const QList<TY3_StartupMethod>& Items) { FItems += Items; }
    const QList<TY3_StartupMethod>& Items() const { return FItems; }
    void Clear() { FItems.clear(); }
    // Takes the first action and posts its code (with its payload) to the
    // main window; nothing when empty. False when nothing was posted.
    bool SysStart_CheckStartUpMethods();

private:
    QList<TY3_StartupMethod> FItems;
};

// The wait of the splash window: processes messages and sleeps in steps
// until Ticks() reaches MinTicks; never returns before.
void WaitForSplashTicks(const std::function<int()>& Ticks, const std::function<void()>& ProcessAndSleep,
                        int MinTicks = 7);
