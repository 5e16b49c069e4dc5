// One run of a layer-query operation over the objects of an executed object
// query, stored as the run's rows in YLQ_EXECUTE, YLQ_RESDESC and YLQ_LAYER
// and its definition "YLQEXEC", so that object queries, logs, maps and
// reports can use the result.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SV_QTC.h"
#include "ui/queries/methods/QueryMethods.h"

class TYClass_PrjDefItems;
class TYClass_SVQ_LayerQuery;

// OP_OPT: 1 a single-condition query; the bit LayerQueryRunIncomplete is set
// on a run that was cancelled or failed after it began to write layers.
inline constexpr qint64 LayerQueryRunSingleCondition = 1;
inline constexpr qint64 LayerQueryRunIncomplete = 2;
// Whether the run's OP_OPT marks it as incomplete (not all objects queried).
inline bool LayerQueryRunIsIncomplete(qint64 OpOpt)
{
    return (OpOpt & LayerQueryRunIncomplete) != 0;
}
// The text of OP_TYPE for the kind: "1" to "5".
QString LayerQueryOperationTypeText(TSVQ_Operation Kind);
// The longest source-file name YLQ_NAME holds.
inline constexpr int LayerQueryNameLength = 254;

class TYClass_QueryMethod_LayerQuery : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryMethod_LayerQuery, TY_Quarvo)
public:
    // Runs the operation over every object of the executed query. The head
    // rows (YLQ_EXECUTE, YLQ_RESDESC) and the definition of kind "YLQEXEC"
    // (text: the run number) are written in one transaction: a failure
    // writes none of them. Then each object's layer rows are written in a
    // transaction of their own; a cancel or a failure after the first object
    // marks the run incomplete (OP_OPT) before the error goes on. A source
    // file longer than YLQ_NAME is refused before anything is written.
    // Objects of another type ("LOCTYPE: "), failed tables ("PREPERR: ") and
    // non-unique results ("DUPLIDS: ") go into the problem group when there
    // is one; returns their number.
    int Execute(TYClass_Database& Database, const TYClass_YQQuery& Query, qint64& RunID, qint64 Option,
                const QString& Comment, TYClass_YQQuery* ProblemGroup, int OperationID, TSVQ_Operation Kind,
                TYClass_SVQ_LayerQuery& LayerQuery, const QString& SourceFile,
                TYClass_PrjDefItems* Definitions, const QString& Pool);
    TQueryMethodRun Run;
    // The layer rows written by the last run.
    int LayerRows = 0;
};
