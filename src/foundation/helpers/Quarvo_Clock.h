// The program's clock: the date and time of day that texts show (page
// variables, print dates). Tests set their own; nullptr goes back to the
// system clock. Without a clock of its own the date is the foundation's
// today (QuarvoToday, which tests may set too) with the system's time.
#pragma once

#include "foundation/helpers/Quarvo_Dates.h"

#include <QDateTime>

using TQuarvoNowFunction = QDateTime (*)();

inline TQuarvoNowFunction& QuarvoNowFunctionSlot()
{
    static TQuarvoNowFunction Function = nullptr;
    return Function;
}

// Returns the previous function.
inline TQuarvoNowFunction SetQuarvoNowFunction(TQuarvoNowFunction Function)
{
    const TQuarvoNowFunction previous = QuarvoNowFunctionSlot();
    QuarvoNowFunctionSlot() = Function;
    return previous;
}

inline QDateTime QuarvoNow()
{
    if (const TQuarvoNowFunction f = QuarvoNowFunctionSlot()) return f();
    return QDateTime(QuarvoToday(), QTime::currentTime());
}
