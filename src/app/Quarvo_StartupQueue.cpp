/*
 * Decides what the first activation has to run and hands it out step by step. BuildStartupActions
 * turns the inputs into an ordered list; the queue then posts its front entry once per call, so
 * the next action starts only when the caller asks again.
 */
#include "app/Quarvo_StartupQueue.h"

#include "foundation/helpers/Quarvo_MainMessages.h"

QList<TY3_StartupMethod> BuildStartupActions(const TQuarvoStartupQueueInputs& Inputs)
{
    QList<TY3_StartupMethod> actions;
    // An unset check is tested before the call, since calling an empty std::function throws.
    if (Inputs.SysObjChange && Inputs.PendingOnlineUpdate && Inputs.PendingOnlineUpdate())
        actions.append({StartupCodeFinishOnlineUpdate, 0, QString()});
    // The online list is asked only when an installed type needs it and the
    // installation allows going online.
    if (Inputs.CheckCriticalObjectTypes && Inputs.CheckCriticalObjectTypes() && Inputs.UseOnlineUpdate &&
        Inputs.OnlineObjectTypeUpdates && Inputs.OnlineObjectTypeUpdates())
        actions.append({StartupCodeUpdateObjectTypes, 0, QString()});
    if (!Inputs.COMMethodParams.isEmpty()) {
        actions.append({StartupCodeOpenFile, 0, Inputs.COMMethodParams});
    } else if (actions.isEmpty() && !Inputs.ExecuteMethod.isEmpty()) {
        // With an online update pending, a request "M" gives just 68 and is not stored.
        if (Inputs.WriteExecuteMethod) Inputs.WriteExecuteMethod(Inputs.ExecuteMethod);
        actions.append({StartupCodeExecuteMethod, 0, Inputs.ExecuteMethod});
    }
    return actions;
}

bool TQuarvoStartupQueue::SysStart_CheckStartUpMethods()
{
    if (FItems.isEmpty()) return false;
    // Taken out before posting: a failed post does not put it back.
    const TY3_StartupMethod first = FItems.takeFirst();
    return PostQuarvoMainMessage(first.MethodIdent, first.MethodParam, first.Payload);
}

void WaitForSplashTicks(const std::function<int()>& Ticks, const std::function<void()>& ProcessAndSleep,
                        int MinTicks)
{
    while (Ticks() < MinTicks)
        ProcessAndSleep();
}
