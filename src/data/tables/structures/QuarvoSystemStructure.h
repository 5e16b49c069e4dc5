// One built-in system structure without the whole set: opening a database
// reads a handful of system tables, and building all 81 structures for them
// was most of the opening's own work.
#pragma once

#include "core/TY_Quarvo.h"

class QString;
class TYClass_TableStructure;

// The system table's structure built from the constant tables exactly as the
// set of system structures builds it (a root of its own); null when no
// system table has the descriptor (compared ignoring the case of a-z).
QuarvoPtr<TYClass_TableStructure> BuildQuarvoSystemStructure(const QString& Descriptor);

// True while the system structures wait for their maker, not yet asked
// (SetQuarvoSystemStructuresMaker). The program's maker builds the set of
// the constant tables, so that until then a single structure can be built
// by itself instead.
bool QuarvoSystemStructuresDeferred();

// The built-in structure of a system table: the installed set's; while the
// set is deferred, the one structure built by itself (once, kept until a set
// or a maker is installed, like the set's); null for none.
const TYClass_TableStructure* QuarvoSystemStructure(const QString& Descriptor);
