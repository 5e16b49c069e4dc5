// The query method that brings the shown names of a group's objects up to
// date with their registers: a location's long name, a measuring point's
// name in its registry table. The group editor's refresh button and the
// command on group nodes both run it.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_Database;
class TYClass_YQQuery;

class TYClass_QueryMethod_RefeshGroupObjectNames : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryMethod_RefeshGroupObjectNames, TY_Quarvo)
public:
    // True when a shown name changed; a query that is no group, or a group
    // without objects, is left alone. A location whose register row is gone
    // keeps its name. A progress window with cancel runs over the objects.
    bool Execute(TYClass_Database& Database, TYClass_YQQuery& Query);
    int Renamed = 0;  // names changed by the last run
};
