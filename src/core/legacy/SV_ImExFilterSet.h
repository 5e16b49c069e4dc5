// The program's set of the old SEP import and export filters, read once at
// start-up from the system library folder's "IMEXFLTR.SYS" and kept until the
// shut-down. Nothing of the program writes that file any more, so a missing
// one is an empty set; a damaged one is an error.
#pragma once

#include "core/legacy/SV_ImExFilters.h"

#include <QString>

inline constexpr const char* kImExFiltersFileName = "IMEXFLTR.SYS";

// Reads ASyslibFolder + "IMEXFLTR.SYS" with the legacy loader into the
// global set (replacing one that exists). A missing file gives an empty set
// and returns false; a file that does not read raises (its lines end with
// 1686 and the file name) and leaves no set.
bool LoadImExFilters(const QString& ASyslibFolder);
// The global set, or null before LoadImExFilters and after FreeImExFilters.
const TSVO_SEPFltrs* QuarvoImExFilters();
void FreeImExFilters();
