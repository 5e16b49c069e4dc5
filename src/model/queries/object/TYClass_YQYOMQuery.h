// The run of an object query for the object manager: each single query's
// statement is built, read read-only, records of hidden projects dropped,
// and the rest become the query's result objects (locations or measuring
// points) with their display names. One instance per run.
#pragma once

#include "model/queries/object/TYClass_YQQueryHelper.h"

#include <functional>

class TYClass_ProjectParams;
class TYClass_Record;

// Translates a single query's VisualMacro against one record (the domain
// objects install it; unset, the display name comes from the visuals).
using TYQ_RecordMacroTranslator =
    std::function<QString(TYClass_Database& Database, const QString& Macro, const TYClass_Table& Table,
                          int RecordIndex, const QString& UnitSystem)>;
void SetYQRecordMacroTranslator(TYQ_RecordMacroTranslator Translator);

class TYClass_YQYOMQuery : public TYClass_YQQueryHelper {
    QUARVO_CLASS(TYClass_YQYOMQuery, TYClass_YQQueryHelper)
public:
    // Runs the query once (nothing when it is executed already, and never
    // an object group or a query whose user restrictions do not admit the
    // user). ProjectParams null: the whole database. An empty unit system
    // leaves values unconverted.
    void ExecuteYOMQuery(TYClass_Database& Database, TYClass_YQQuery& Query,
                         const TYClass_ProjectParams* ProjectParams, TYQ_ParamsSourceOptions ParamsSource,
                         const QString& UnitSystem, quint32 ConvertOptions);
    // Runs one single query and adds its objects to its object query's result.
    void ExecuteYOMSingleQuery(TYClass_Database& Database, TYClass_YQSingleQuery& Query,
                               const TYClass_ProjectParams* ProjectParams,
                               TYQ_ParamsSourceOptions ParamsSource, const QString& UnitSystem,
                               quint32 ConvertOptions);
    // Whether the run must look for objects found already.
    static bool NeedsDuplicateCheck(const TYClass_YQQuery& Query, const TYClass_YQSingleQuery& SingleQuery,
                                    const QString& Statement);

    // The records of a where clause with the extended syntax kept in memory:
    // where SQL kept the plain conditions (one branch, or an AND tree) only
    // the INTREE conditions (and the branches SQL skipped) are evaluated
    // here; for a branch read by a statement of its own (Branch >= 0) that
    // branch's INTREE conditions; otherwise the whole clause.
    void FilterExtendedSyntax(TYClass_Database& Database, const TYClass_YQSingleQuery& Query,
                              TYClass_Table& Table, int Branch = -1);

    // Statements run by this instance (for the benchmark and the tests).
    int StatementCount = 0;
};

// What the database's QUERY_Execute does: a run with a new TYClass_YQYOMQuery.
void YQ_ExecuteQuery(TYClass_Database& Database, TYClass_YQQuery& Query,
                     const TYClass_ProjectParams* ProjectParams, TYQ_ParamsSourceOptions ParamsSource,
                     const QString& UnitSystem, quint32 ConvertOptions);
