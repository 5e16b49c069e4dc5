// The where clause of a single query in its bound form: the same text as the
// clause's execution form, each comparison value bound.
#pragma once

#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/queries/object/TYQ_SQLFragment.h"

// The bound form of GetWhereClausel (Options, false). Field names must pass
// the field-name rule (6931); condition texts and final conditions must read
// as conditions (6927, naming field and condition); a tolerance value must
// be a number and binds its two bounds; a parameter operator must be one of
// the allowed operators. With qbusqlo_Preview the raw text is returned as one
// piece: the preview is shown, never run.
TYQ_SQLFragment YQ_GetBoundWhereClausel(const TYClass_YQWhere& Where, TYQ_QueryBuildSQLOptions Options);
// One branch alone, as a run that reads each branch by a statement of its
// own builds it: its conditions joined by AND (enclosed when more than one),
// the extended-syntax ones left to the in-memory filter.
TYQ_SQLFragment YQ_GetBoundBranchClausel(const TYClass_YQWhere& Where, int Branch,
                                         TYQ_QueryBuildSQLOptions Options);
