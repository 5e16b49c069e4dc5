// The catalogue of ready-made single queries (templates) that the query
// wizard offers and the portal's object queries pick from: one per table of
// every object type that may create objects, one per measurement data type of
// the tables that carry measuring points, "All objects", free table links,
// the alternative SQL command and the templates of the system configuration
// (TYClass_YQQueryHelper::PrepareTemplates).
#pragma once

#include "model/queries/object/TYClass_YQQueries.h"

enum TBuildQueryTemplateOption : quint8 {
    bqtop_AddLOCREG = 0,
    bqtop_AddYLQTabs = 1,
    bqtop_AddSystemQueries = 2,
    bqtop_AddUserJoins = 3,
    bqtop_AddUserSQL = 4,
};
using TBuildQueryTemplateOptions = quint32;
constexpr TBuildQueryTemplateOptions BuildQueryTemplateOption(TBuildQueryTemplateOption o)
{
    return TBuildQueryTemplateOptions(1) << o;
}

// The table kind of a data-type template.
inline constexpr qint32 YQDataTypeTemplateTabType = 17;

// The FROM text of a template join: the relation tables in order, each
// joined to the one before it by its level. With LevelTwoOnLOCREG a level-2
// table joins the location register's relation instead of the one before.
QString YQ_BuildRelationsJoin(const TYClass_TableRelations& Relations, bool LevelTwoOnLOCREG);
