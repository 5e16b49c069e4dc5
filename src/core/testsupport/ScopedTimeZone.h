// Sets the process's time zone (TZ) for one scope and restores it, so that
// tests of local-time texts never depend on the machine's zone.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class ScopedTimeZone {
public:
    // A POSIX TZ text, e.g. "UTC0" or "QVT-1" (one hour east of UTC, no DST).
    explicit ScopedTimeZone(const char* tz) : FHad(qEnvironmentVariableIsSet("TZ")), FOld(qgetenv("TZ")) {
        qputenv("TZ", tz);
        tzset();
    }
    ~ScopedTimeZone() {
        if (FHad)
            qputenv("TZ", FOld);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool FHad;
    QByteArray FOld;
};
