// One read-only unit on a connection: the statements of a stored query or of
// a user run inside it, so that none of them can change the database; it
// ends on every way out, an exception included.
//
//     TYDOReadOnlyUnit unit(*db);
//     db->ReadTableContent(...);
#pragma once

#include "data/database/TYDODatabase.h"

class TYDOReadOnlyUnit {
public:
    explicit TYDOReadOnlyUnit(TYDODatabase& Database) : FDatabase(Database) { FDatabase.YDO_BeginReadOnly(); }
    ~TYDOReadOnlyUnit() { FDatabase.YDO_EndReadOnly(); }
    TYDOReadOnlyUnit(const TYDOReadOnlyUnit&) = delete;
    TYDOReadOnlyUnit& operator=(const TYDOReadOnlyUnit&) = delete;

private:
    TYDODatabase& FDatabase;
};
