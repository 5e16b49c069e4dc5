// The general-data overview of a query: its objects of the node's type
// loaded with their general data, under the progress window, with a memory
// check that stops the loading before the program runs out of memory.
#pragma once

#include "core/TY_Quarvo.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class TYClass_Database;
class TYClass_QuarvoEditObject;
class TYClass_YQQuery;

// The kilobytes of a "Name:   1234 kB" line of a /proc status file; -1
// without the name.
qint64 ProcStatusKilobytes(const QByteArray& Text, const char* Name);
// Whether the program's resident memory takes more than Percent of what it
// could have: its own resident memory and what the system still has
// available. Unknown figures (-1) never stop the loading.
bool MemoryUseAbove(qint64 ResidentKB, qint64 AvailableKB, int Percent);
// The measure of this process: VmRSS of /proc/self/status against
// MemAvailable of /proc/meminfo, above 75 percent.
bool QuarvoMemoryExhausted();

// The balloon of skipped objects: text 3189 with ":", a line break, and
// message 1894 with the counts and the type's display name, wrapped at 80
// characters per line (lines joined with a line break).
QString QueryOverviewSkippedHint(int Skipped, int QueryCount, const QString& TypeName);

struct TQueryOverviewLoad {
    // The owner of the one copy of the type's definitions that the objects
    // share (the loading access object): kept as long as they are, and
    // declared first, so that it goes after them.
    QuarvoPtr<TY_Quarvo> SharedDefinitions;
    std::vector<QuarvoPtr<TYClass_QuarvoEditObject>> Objects;  // the node's type, in query order
    int QueryCount = 0;
    int Skipped = 0;  // objects of another type
    bool Cancelled = false;
    bool MemoryAbort = false;

    TQueryOverviewLoad() = default;
    TQueryOverviewLoad(TQueryOverviewLoad&&) noexcept = default;
    // The objects go before the definitions they share.
    TQueryOverviewLoad& operator=(TQueryOverviewLoad&& Other) noexcept
    {
        Objects.clear();
        SharedDefinitions = std::move(Other.SharedDefinitions);
        Objects = std::move(Other.Objects);
        QueryCount = Other.QueryCount;
        Skipped = Other.Skipped;
        Cancelled = Other.Cancelled;
        MemoryAbort = Other.MemoryAbort;
        return *this;
    }
    ~TQueryOverviewLoad() { Objects.clear(); }
};

// Loads the query's location objects of the type (ignoring case) with their
// general data; a query that has not run (its node runs it) loads nothing. The memory test
// (QuarvoMemoryExhausted unless another is given) runs after every
// CheckEvery objects kept. A failed load raises with the progress window
// stopped.
inline constexpr int QueryOverviewMemoryCheckEvery = 201;
TQueryOverviewLoad LoadQueryObjects(TYClass_Database& Database, TYClass_YQQuery& Query,
                                    const QString& ObjectTypeDesc,
                                    const std::function<bool()>& MemoryExhausted = {},
                                    int CheckEvery = QueryOverviewMemoryCheckEvery);
