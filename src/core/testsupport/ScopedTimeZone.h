// Sets the process's time zone (TZ) for one scope and restores it, so that
// tests of local-time texts never depend on the machine's zone.
#pragma once

#include "core/TQuarvoInstaller.h"

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class ScopedTimeZone {
public:
    // A POSIX TZ text, e.g. "UTC0" or "QVT-1" (one hour east of UTC, no DST).
    explicit ScopedTimeZone(const char* tz) : FInstalled(Variable, SetVariable, QByteArray(tz)) {}

private:
    // Null while TZ is not set.
    static QByteArray Variable() { return qgetenv("TZ"); }
    static void SetVariable(const QByteArray& Tz)
    {
        if (Tz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", Tz);
        tzset();
    }
    TQuarvoInstaller<QByteArray> FInstalled;
};
