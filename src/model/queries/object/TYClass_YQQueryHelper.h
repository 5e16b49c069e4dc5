// The common base of the query runs (the object manager's run, the frame
// queries of graphic frames, publications and maps): it maps the tables of a
// query to their structures (a cache of what it read from the database),
// fills and describes the parameters of single queries, and builds the SQL
// statement of a single query in its bound form. Statements run read only
// (TYDOBASDatabase::YDO_ReadOnlyTableContent).
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_FieldType.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQQueryTemplates.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <vector>

class TYClass_Database;
class TYClass_QuarvoTree;
class TYClass_FieldDef;
class TYClass_ObjectTypeDefinitions;
class TYClass_Table;
class TYClass_TableStructure;

// ---- Parameter infos (what a parameter dialog shows) ---------------------------------------

#define TYClass_QueryParameterInfo_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, DataType, SetDataType, "DataType")                                \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 4, TY_PropertyString, String, DefaultValue, SetDefaultValue, "DefaultValue")                    \
    X(VALUE, 5, TY_PropertyString, String, FilterOperator, SetFilterOperator, "FilterOperator")

class TYClass_QueryParameterInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryParameterInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QueryParameterInfo)
    void InitProperties() override;
};

#define TYClass_QueryParameterInfos_ITEMS(X) X(COLLECTION, TYClass_QueryParameterInfo, "")

class TYClass_QueryParameterInfos : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryParameterInfos, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QueryParameterInfos)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_QueryParameterInfo* InfoAt(int Index) const { return At<TYClass_QueryParameterInfo>(Index); }
    TYClass_QueryParameterInfo* AddInfo();
};

// ---- Statements ------------------------------------------------------------------------------

// The texts of a template statement for map layers, each with the schema
// owner before the table names.
struct TSQLGisParams {
    QString Select;
    QString From;
    QString Where;
    QString XField;
    QString YField;
    QString INVIDField;
};

// A statement as it runs: the text with its named values, and the display
// text (every value as the database's literal) for LastExecuteSQL, the SQL
// log and the query editor.
struct TYQ_Statement {
    QString SQL;
    QVariantMap Params;
    QString Display;
    bool IsEmpty() const { return SQL.isEmpty(); }
};

// Structure options (TYQ_DetectTableStructureOption) as a set.
constexpr TYQ_DetectTableStructureOptions DetectTableStructureOption(TYQ_DetectTableStructureOption o)
{
    return TYQ_DetectTableStructureOptions(1) << o;
}
// Parameter sources (TYQ_ParamsSourceOption) as a set.
constexpr TYQ_ParamsSourceOptions ParamsSourceOption(TYQ_ParamsSourceOption o)
{
    return TYQ_ParamsSourceOptions(1) << o;
}

// Modes of CompleteResultStructure.
enum : int { yqcrs_RenameFields = 1, yqcrs_CopyParameterViews = 2 };

class TYClass_YQQueryHelper : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQQueryHelper, TY_Quarvo)
public:
    // ---- Table structures ----------------------------------------------------------------
    // The structure of a table of a query, or null: a location, history,
    // layer-query, document or measurement table of the program, a system
    // table, else (unless dtsopt_DetectQuarvoTablesOnly) a table outside the
    // program's schema read once from the database and kept in this
    // helper's cache. The answer stays owned by the definitions or the cache
    // (valid until ClearExternalTableStrucs). DisplayName: the name shown;
    // DataTypeDesc: the data type of a measurement table.
    const TYClass_TableStructure* FindTableStructure(TYClass_Database* Database, const QString& TableName,
                                                     TYQ_DetectTableStructureOptions Options,
                                                     QString* DisplayName = nullptr,
                                                     QString* DataTypeDesc = nullptr);
    // "table.field" split at the first ".".
    const TYClass_FieldDef* FieldDefNeeded(TYClass_Database* Database, const QString& TableField,
                                           TYQ_DetectTableStructureOptions Options);
    // A field function of the single query resolved first, with its options.
    const TYClass_FieldDef* FieldDefNeeded(TYClass_Database* Database, const TYClass_YQSingleQuery& Query,
                                           const QString& FieldName, bool* IsFieldFunction = nullptr);
    // The first of Tables whose structure holds the field (a table part must
    // name that table).
    const TYClass_FieldDef* FindFieldInQueryTables(TYClass_Database* Database, const QString& FieldName,
                                                   const QStringList& Tables,
                                                   TYQ_DetectTableStructureOptions Options,
                                                   QString* TableName = nullptr,
                                                   QString* DataTypeDesc = nullptr);
    // The fields of a table read by SQL take the definitions of the database
    // structure.
    void MakeGoodTableStructureSQL(TYClass_Database* Database, const QStringList& Tables,
                                   TYClass_Table& Table, TYQ_DetectTableStructureOptions Options);
    // Names, types, long names, dictionaries, units and parameter views of
    // the fields of a result table (Modes: yqcrs_*).
    void CompleteResultStructure(TYClass_Database* Database, TYClass_Table& Table, const QStringList& Tables,
                                 TYQ_DetectTableStructureOptions Options, int Modes,
                                 const QString& SelectList, const QString& Separator);
    // Reads only the structure of "SELECT ... FROM ..." (no WHERE, no ORDER
    // BY) with " WHERE 1=2", read only, and completes it.
    void ReadResultStructure(TYClass_Database* Database, const TYClass_YQSingleQuery& Query,
                             const QString& Separator, const QString& SelectList, int Modes,
                             TYClass_Table& Table, const QString& SelectFrom);
    // The structure of a user SQL (SELECT only; an EXEC or TRANSFORM is
    // never run for it), read once per text; null when it cannot be read.
    const TYClass_TableStructure* GetUserSQLStructure(TYClass_Database* Database,
                                                      const TYClass_YQSingleQuery& Query);
    void ClearExternalTableStrucs();
    int ExternalTableStrucCount() const { return int(FStructures.size()); }
    // The query editor's table tree: one top-level node per table the single
    // query may use (its user SQL's result, or each table of a template or a
    // join that has a structure), its fields below it sorted ascending
    // (Options: TLTO_BuildFieldListOption bits). With a unit system the
    // fields are those of a copy prepared for it, which this helper keeps
    // until it is cleared or freed; the field nodes' data point into the
    // structures, so the tree must not outlive them.
    void BuildTableParameters(TYClass_Database* Database, const TYClass_YQSingleQuery& Query,
                              TYClass_QuarvoTree& Tree, TLTO_BuildFieldListOptions Options,
                              const QString& UnitSystem);

    // ---- Parameters ----------------------------------------------------------------------
    // Whether the single query may run (the parameter dialog asked when a
    // parameter is open, or when the object query asks for new values).
    bool ParamsNeeded(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                      TYQ_ParamsSourceOptions Options);
    bool CheckSequenceParams(TYClass_Database* Database, TYClass_YQQuery& Query,
                             TYQ_ParamsSourceOptions Options);
    void ApplyStoredParamValues(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                                TYQ_ParamsSourceOptions Options);
    // Makes Value the parameter's value ("$%SYSDATE$" resolved to a date
    // "DD.MM.YYYY" of QuarvoToday); a value already in effect stays. The
    // final condition is checked when the statement binds it.
    void AssignDefaultParamValue(TYClass_Database* Database, TYClass_YQAnd& And, TQuarvoFieldType FieldType,
                                 const QString& Value);
    // The k-th open parameter takes the value of the k-th "name=value" line.
    void AssignExternalParams(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                              const QStringList& Lines);
    void BuildParamsInfo(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                         TYClass_QueryParameterInfos& Infos);
    // The user SQL with each typed placeholder named by a line bound as a
    // value of its type (a number that is none, or a date that is none,
    // raises the conversion error).
    TYQ_SQLFragment AssignUserSQLQueryParams(TYClass_Database* Database, const QStringList& Lines,
                                             const QString& UserSQL);
    // PARAM1 to PARAM9 with the sample values "TQ", 0 and 03.01.1964.
    TYQ_SQLFragment FillSampleParams(TYClass_Database* Database, const QString& SQL);
    TQuarvoFieldType GetParamFieldType(TYClass_Database* Database, const TYClass_YQSingleQuery& Query,
                                       const QString& FieldName);
    QString GetConditionDescription(TYClass_Database* Database, TYClass_YQSingleQuery& Query);

    // ---- SQL statements ------------------------------------------------------------------
    // The tables of the statement; T0 first. Raises 2414 for a measuring-point
    // join without a table that carries the INVID.
    QStringList GetQueryTables(TYClass_Database* Database, const TYClass_YQSingleQuery& Query,
                               TYQ_QueryResultType ResultType);
    // The key columns, then the visuals (and what the extended syntax needs);
    // Items gets the entries, the answer is them joined by ", ".
    QString BuildSelectList(TYClass_Database* Database, const TYClass_YQSingleQuery& Query, bool Project,
                            TYQ_QueryResultType ResultType, QStringList* Items,
                            TYQ_QueryBuildSQLOptions Options);
    // Physical name (schema owner, program prefix, pool) and descriptor as alias.
    QString BuildFromClause(TYClass_Database* Database, const QStringList& Tables);
    // "$INVID$", "$PRJID$", "$LOCID$" (ignoring case) from an object ID that
    // must pass the object-ID rule (5931) when a macro is present.
    static QString ReplaceObjectIDMacros(const QString& Text, const QString& ObjectID);
    // The statement of a user template (Project: run under a project).
    // ProjectID: the project of a run under a project node, which names the
    // project when the object query has no TemplateObjID.
    TYQ_SQLFragment GetUserTemplateSQL(TYClass_Database* Database, TYClass_YQSingleQuery& Query, bool Project,
                                       TYQ_QueryBuildSQLOptions Options, TSQLGisParams* Gis = nullptr,
                                       QStringList* SelectItems = nullptr,
                                       const QString& ProjectID = QString());
    // The statement of a single query by its kind (ProjectID empty: the whole
    // database). A user SQL raises 2566 unless it begins with SELECT, EXEC
    // or TRANSFORM and is one statement.
    TYQ_SQLFragment GetExecuteSQL(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                                  const QString& ProjectID, TYQ_QueryResultType ResultType,
                                  TYQ_QueryBuildSQLOptions Options);
    // The readable description of a single query for the query editor.
    static QString GetHint(const TYClass_YQSingleQuery& Query,
                           const TYClass_ObjectTypeDefinitions* Definitions, TYQ_QueryResultType ResultType);

    // The bound statement and its display text (the database's literals).
    static TYQ_Statement MakeStatement(TYClass_Database* Database, const TYQ_SQLFragment& SQL);
    // Runs the statement read only into Table; returns the records read.
    static int ReadStatement(TYClass_Database* Database, const TYQ_Statement& Statement, TYClass_Table& Table,
                             TReadTableContentOptions Options);

    // ---- Templates (TYClass_YQQueryTemplates.cpp) ----------------------------------------
    // Empties Query's AllTemplates (created when missing) and fills it and
    // Tree: every template is owned by AllTemplates and is the data of its
    // tree node; nodes left with neither data nor children are removed.
    static void PrepareTemplates(TYClass_Database& Database, TYClass_YQQuery& Query, TYClass_QuarvoTree& Tree,
                                 TBuildQueryTemplateOptions Options);

protected:
    // The single query's own condition after Exist; while a run reads one
    // branch by itself (RunBranch >= 0) only that branch's.
    TYQ_SQLFragment AppendOwnWhere(const TYClass_YQSingleQuery& Query, const TYQ_SQLFragment& Exist,
                                   TYQ_QueryBuildSQLOptions Options) const;
    int RunBranch = -1;

private:
    // Cached structures by their upper-case name (or SQL text), owned.
    std::map<QString, QuarvoPtr<TYClass_TableStructure>> FStructures;
    QHash<QString, QString> FDataTypes;
    // The structures BuildTableParameters prepared for a unit system.
    std::vector<QuarvoPtr<TYClass_TableStructure>> FUnitStructures;
};

// The object query a single query belongs to, or null.
TYClass_YQQuery* YQ_OwnerQuery(const TY_Quarvo& SingleQuery);
