// For the benchmarks of the tables: the classes of the core's value lists,
// the foundation and the tables bound to their IDs once per process, as the
// start-up binds them.
#pragma once

#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"

inline void RegisterTablesBenchClasses()
{
    static const bool registered = [] {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        return true;
    }();
    (void)registered;
}
