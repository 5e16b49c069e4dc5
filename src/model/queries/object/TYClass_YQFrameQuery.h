// The data queries of a graphic object frame run for the frame's current
// object (a location or a measuring point): user SQL and user templates,
// each result cached per object type and exact ID on its single query, with
// the field lists and parameters that the web portal's requests bring.
// Statements run read only and bound; a request whose values would change
// what a statement does is refused and nothing is read.
#pragma once

#include "data/tables/table/TY_Table.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"

class TYClass_YQFrameQueries;
class TYClass_YQSingleQueries;

// The object a frame shows.
enum TYQ_FrameObjectType : quint8 { yqfot_Location = 0, yqfot_Mespoint = 1 };

// One request of the portal: the frame query it names and its name=value lines.
struct TYQ_PortalQuery {
    QString QueryName;
    QStringList Lines;
};
using TYQ_PortalQueries = QList<TYQ_PortalQuery>;

class TYClass_YQFrameQuery : public TYClass_YQQueryHelper {
    QUARVO_CLASS(TYClass_YQFrameQuery, TYClass_YQQueryHelper)
public:
    // The cached result of the frame object, else the newly read one (then
    // cached); null for a single query that is neither user SQL nor user
    // template, for one whose portal request was refused, and for one whose
    // object query does not admit the user. FieldList (may be null) is the
    // caller's field list for a query without result fields. A failure
    // frees the new result, caches nothing and propagates.
    TLoadedSingleQueryResult*
    CurrentFrameResultNeeded(TYClass_Database& Database, TYClass_YQSingleQuery& Query, quint8 FrameObjectType,
                             const QString& FrameObjectID, const QStringList* FieldList, bool Distinct,
                             const QString& UnitSystem, TConvertValuesOptions ConvertOptions);
    // Applies the portal's requests to the frame queries they name
    // (ignoring case), then the default values to every frame query. The
    // requests are checked before anything changes: when one is refused,
    // its query reads nothing until the next request and the error naming
    // the parameter and its value is raised.
    void SetFrameQueriesParams(TYClass_Database& Database, TYClass_YQFrameQueries& FrameQueries,
                               const TYQ_PortalQueries* PortalQueries);
    // The same over the single queries themselves (what a graphic frame's
    // DATA_FrameQueries answers).
    void SetFrameQueriesParams(TYClass_Database& Database, TYClass_YQSingleQueries& Queries,
                               const TYQ_PortalQueries* PortalQueries);
};
