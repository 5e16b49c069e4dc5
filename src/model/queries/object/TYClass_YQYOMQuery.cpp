/*
 * Runs an object query and stores what it finds in the query's result. YQ_ExecuteQuery makes a run
 * object, ExecuteYOMQuery clears the old result and walks the single queries, and
 * ExecuteYOMSingleQuery builds a statement, reads it into a temporary table, filters that table in
 * memory where needed and adds the remaining records to the owning query's result. Counts travel
 * back through Inserted, which the caller sums into RecCnt. Single queries depend on their order:
 * what earlier ones found decides whether a record is added, skipped or, in a sequence, marked as
 * kept.
 */
#include "model/queries/object/TYClass_YQYOMQuery.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "foundation/users/TYClass_UserRights.h"

QUARVO_CLASS_IMPL(TYClass_YQYOMQuery)

namespace {

// A function-local static is built at first use, so a translator can be installed from another
// file's start-up code whatever the order of initialisation. An empty function tests false, which
// the display name code relies on.
TYQ_RecordMacroTranslator& YQRecordMacroTranslator()
{
    static TYQ_RecordMacroTranslator translator;
    return translator;
}

// The wait cursor of the step that turns records into objects, ended on
// every way out.
class TYQWaitCursor {
public:
    TYQWaitCursor() { BeginWaitCursor(); }
    ~TYQWaitCursor() { EndWaitCursor(); }
    // A copy would end the wait cursor a second time for a single begin.
    TYQWaitCursor(const TYQWaitCursor&) = delete;
    TYQWaitCursor& operator=(const TYQWaitCursor&) = delete;
};

// Makes the shown name of one record. A macro wins if there is both a macro text and a translator;
// otherwise the columns after the keys are joined, each followed by the extend text of its visual.
QString YQBuildResultDisplayName(TYClass_Database& Database, const TYClass_YQSingleQuery& Query,
                                 const TYClass_Table& Table, int Record, int KeyWidth,
                                 const QString& UnitSystem)
{
    if (!Query.VisualMacro().isEmpty() && YQRecordMacroTranslator())
        return YQRecordMacroTranslator()(Database, Query.VisualMacro(), Table, Record, UnitSystem);
    const int fields = Table.FieldDefs()->Count();
    const TYClass_YQVisuals* visuals = Query.Visuals();
    // User SQL may return any number of columns, so all after the keys count. Otherwise the
    // visuals set the end: with two key columns and two visuals last is 3, and columns 2 and 3 are
    // joined.
    const int last = Query.QueryType() == yqsqt_UserSQL ? fields - 1 : KeyWidth + visuals->Count() - 1;
    QString name;
    for (int i = KeyWidth; i <= last; ++i) {
        // Columns and visuals can differ in number, so each side has its own bound: a visual
        // without a column still gives its extend text, a column without a visual gives its bare
        // value.
        if (i < fields) name += Table.GetRecordFieldData(Record, i);
        if (i - KeyWidth < visuals->Count()) name += visuals->VisualAt(i - KeyWidth)->ExtendText();
    }
    // Falls back to the last key column: the location number at index 1 for a whole-database run,
    // or the only key at index 0.
    if (name.isEmpty()) name = Table.GetRecordFieldData(Record, KeyWidth - 1);
    return name;
}

}  // namespace

// Replaces the translator for the whole program. Passing an empty function brings back the names
// made from the visuals.
void SetYQRecordMacroTranslator(TYQ_RecordMacroTranslator Translator)
{
    YQRecordMacroTranslator() = std::move(Translator);
}

bool TYClass_YQYOMQuery::NeedsDuplicateCheck(const TYClass_YQQuery& Query,
                                             const TYClass_YQSingleQuery& SingleQuery,
                                             const QString& Statement)
{
    // Two single queries can find the same object, so with more than one the check is needed
    // whatever their types are.
    if (Query.SingleQueries()->Count() > 1) return true;
    switch (SingleQuery.QueryType()) {
    case yqsqt_UserJoin:
    case yqsqt_UserSQL: return true;
    // A plain text search with the trailing blank. If DISTINCT is followed by a line break it is
    // not recognised, which only costs an unneeded lookup per record.
    case yqsqt_UserTemplate: return !Statement.contains(QLatin1String("DISTINCT "), Qt::CaseInsensitive);
    default: return false;
    }
}

// Runs either the sequence or the query's own single queries. An exception from a single query
// passes through and leaves Executed unset, so the query can be run again.
void TYClass_YQYOMQuery::ExecuteYOMQuery(TYClass_Database& Database, TYClass_YQQuery& Query,
                                         const TYClass_ProjectParams* ProjectParams,
                                         TYQ_ParamsSourceOptions ParamsSource, const QString& UnitSystem,
                                         quint32 ConvertOptions)
{
    if (Query.IsExecuted() || Query.QueryExecuteType() != yqqet_sqlselect) return;
    // A restricted query runs for nobody but the users it names, whoever
    // asks for the run.
    if (!Query.CheckUserRestrictions()) return;
    TYClass_YQQueries* queries = Query.Queries();
    if (queries->ExecuteSequence()) {
        // Parameters are settled for the whole sequence before the first step, which is why the
        // steps below run with the dialog disabled. A refusal here comes before ClearResult and so
        // leaves the earlier result in place.
        if (!CheckSequenceParams(&Database, Query, ParamsSource)) return;
        Query.ClearResult();
        Query.RecCnt = 0;
        TYClass_YQSingleQueries* sequence = queries->SequenceQueries();
        for (int i = 0; sequence && i < sequence->Count(); ++i) {
            TYClass_YQSingleQuery* q = sequence->QueryAt(i);
            ExecuteYOMSingleQuery(Database, *q, ProjectParams, ParamsSourceOption(tsqps_DisableDialog),
                                  UnitSystem, ConvertOptions);
            // Steps after the first only mark objects and insert none, so they add 0 here.
            Query.RecCnt += q->Inserted;
        }
        Query.Executed = true;
        return;
    }
    Query.ClearResult();
    Query.RecCnt = 0;
    TYClass_YQSingleQueries* singles = Query.SingleQueries();
    // Order matters: an object found twice stays with the single query that found it first. If the
    // first finds 10 and the second finds 5 of those again, Inserted is 10 and 0, and RecCnt
    // becomes 10.
    for (int i = 0; i < singles->Count(); ++i) {
        TYClass_YQSingleQuery* q = singles->QueryAt(i);
        ExecuteYOMSingleQuery(Database, *q, ProjectParams, ParamsSource, UnitSystem, ConvertOptions);
        Query.RecCnt += q->Inserted;
    }
    Query.Executed = true;
    Query.ReSortResultObjects();
    Query.GetNewParams = false;
}

// Reads one single query and merges its records into the owner's result. Afterwards Inserted holds
// the objects that were new, while the single query's RecCnt holds the rows read, including hidden
// and repeated ones.
void TYClass_YQYOMQuery::ExecuteYOMSingleQuery(TYClass_Database& Database, TYClass_YQSingleQuery& Query,
                                               const TYClass_ProjectParams* ProjectParams,
                                               TYQ_ParamsSourceOptions ParamsSource,
                                               const QString& UnitSystem, quint32 ConvertOptions)
{
    // Reset ahead of the early returns, because the caller adds Inserted even when nothing was run
    // and would otherwise count an earlier run again.
    Query.Inserted = 0;
    TYClass_YQQuery* owner = YQ_OwnerQuery(Query);
    if (!owner) return;
    const bool userSQL = Query.QueryType() == yqsqt_UserSQL;
    if (ParamsSource & ParamsSourceOption(tsqps_DisableDialog)) {
        if (!userSQL) Query.Where()->CheckFinalConditions();
    } else if (!ParamsNeeded(&Database, Query, ParamsSourceOption(tsqps_DefaultValue))) {
        return;
    }
    // A required parameter without a value would leave "(F )" in the
    // statement: the run stops before anything is built.
    if (!userSQL && Query.Where()->HasEmptyParams())
        throw EQuarvoError::CreateResFmt(2513, {Query.QueryName(), owner->QueryName()});
    TYClass_YQResult* result = owner->QueryResult();
    // A given project is registered once here; the record loop registers projects only for a
    // whole-database run.
    if (ProjectParams) result->CheckAddProject(*ProjectParams);
    const TYClass_YQQueries* queries = owner->Queries();
    // Index 0 is the step that fills the result; only later steps narrow it down.
    const bool followUp = queries->ExecuteSequence() && queries->SequenceQueries() &&
                          queries->SequenceQueries()->IndexOf(&Query) > 0;
    const TYQ_QueryResultType resultType = owner->QueryResultType();
    // Number of leading key columns: INVID alone for measuring points, LOCID alone when the
    // project is given, otherwise PRJ_ID and LOCID. The visible columns start at this index.
    const int keyWidth = (resultType == yqqrt_mes || ProjectParams) ? 1 : 2;

    // Several branches with the extended syntax: SQL could restrict by none
    // of them as a whole, so each branch is read by a statement of its own
    // with its plain conditions, its INTREE conditions decide in memory, and
    // the duplicate check merges the branches.
    const bool perBranch =
        !userSQL && Query.Where()->Count() >= 2 && !Query.AndTree() && Query.Where()->UseExtendedSyntax();
    // Three OR branches of which one holds INTREE give three passes; the same clause as an AND
    // tree, or without INTREE, gives one.
    const int passes = perBranch ? Query.Where()->Count() : 1;
    // Puts RunBranch back to -1 even when a pass throws. The branch is not an argument of
    // GetExecuteSQL, so a value left behind would carry over into later statements of this run
    // object.
    struct TBranchReset {
        int& Branch;
        ~TBranchReset() { Branch = -1; }
    } branchReset{RunBranch};
    QStringList shown;
    Query.RecCnt = 0;
    TYClass_YQResultObjects* objects = result->Objects();
    const TYClass_UserRights* rights = Database.UserRights();
    for (int pass = 0; pass < passes; ++pass) {
        RunBranch = perBranch ? pass : -1;
        const TYQ_SQLFragment sql =
            GetExecuteSQL(&Database, Query, ProjectParams ? ProjectParams->PrjID() : QString(), resultType,
                          QueryBuildSQLOption(qbusqlo_Execute));
        const TYQ_Statement statement = MakeStatement(&Database, sql);
        shown.append(statement.Display);
        // Set before the read so that the text is there when the statement fails. With several
        // passes it holds the statements so far, one per line.
        Query.LastExecuteSQL = shown.join(QStringLiteral("\r\n"));
        bool duplicates = perBranch || NeedsDuplicateCheck(*owner, Query, statement.Display);

        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        bool read = false;
        try {
            ++StatementCount;
            Query.RecCnt +=
                ReadStatement(&Database, statement, *table, ReadTableContentOption(rtcoo_ExpandStructure));
            read = true;
        } catch (EQuarvoError& e) {
            if (!Query.TemplateDef()->IgnoreSQLError()) {
                e.AddError(statement.Display);
                throw;
            }
            // The run goes on with what it has; the log keeps why.
            TYDOLogger::AddLogException(e);
        }
        if (read) {
            const int columns = table->FieldDefs()->Count();
            // Statements written by the user may lack key columns, and the record loop reads keys
            // by position. The message names the missing ones: with one column in a whole-database
            // run, mid(1) leaves LOCID. This throw lies outside the block above, so IgnoreSQLError
            // does not suppress it.
            if (columns < keyWidth) {
                const QStringList keys = resultType == yqqrt_mes ? QStringList{QStringLiteral("INVID")}
                                         : ProjectParams
                                             ? QStringList{QStringLiteral("LOCID")}
                                             : QStringList{QStringLiteral("PRJ_ID"), QStringLiteral("LOCID")};
                EQuarvoError e = EQuarvoError::CreateRes(1896);
                e.AddError(keys.mid(columns).join(QStringLiteral(", ")));
                e.AddError(statement.Display);
                throw e;
            }
            // Field names and parameter views are completed before the filter, which addresses
            // fields by name and reads their dictionaries. A failure is swallowed because the rows
            // themselves have been read and can still be used.
            try {
                QString select;
                if (Query.QueryType() == yqsqt_UserTemplate) {
                    QStringList items;
                    // The template is built once more only for its list of select items; the
                    // returned statement is not needed.
                    GetUserTemplateSQL(&Database, Query, ProjectParams != nullptr,
                                       QueryBuildSQLOption(qbusqlo_Execute), nullptr, &items,
                                       ProjectParams ? ProjectParams->PrjID() : QString());
                    select = items.join(QStringLiteral(", "));
                } else if (!userSQL) {
                    select = BuildSelectList(&Database, Query, ProjectParams != nullptr, resultType, nullptr,
                                             QueryBuildSQLOption(qbusqlo_Execute));
                }
                CompleteResultStructure(
                    &Database, *table, Query.Tables()->TableNames(), Query.DetectTableStructureOptions(),
                    yqcrs_RenameFields | yqcrs_CopyParameterViews, select, QStringLiteral("."));
            } catch (const EQuarvoError&) {
            }
            // Converted before the names are made, so that the display names show values in the
            // requested unit system.
            if (!UnitSystem.isEmpty()) {
                try {
                    table->UNITSYSTEM_ConvertValues(UnitSystem, ConvertOptions);
                } catch (const EQuarvoError&) {
                }
            }
        }

        TYQWaitCursor wait;
        // After filtering in memory the duplicate check is switched on, whatever
        // NeedsDuplicateCheck said.
        if (read && Query.Where()->UseExtendedSyntax()) {
            FilterExtendedSyntax(Database, Query, *table, perBranch ? pass : -1);
            duplicates = true;
        }
        if (!UnitSystem.isEmpty()) {
            try {
                table->GetTableStructure()->UNITSYSTEM_PrepareGraphicStructure(UnitSystem);
            } catch (const EQuarvoError&) {
            }
        }
        // After an ignored SQL error the table may have no columns; the key positions must exist
        // before a record is touched.
        const int records = table->FieldDefs()->Count() >= keyWidth ? table->RecordCount() : 0;
        for (int r = 0; r < records; ++r) {
            QString prjID, invid;
            qint32 locID = 0;
            if (resultType == yqqrt_mes) {
                // Only the first 16 characters form the key; the project needed for the hidden
                // check is derived from it.
                invid = table->GetRecordFieldData(r, 0).left(16);
                prjID = TQuarvoInvid::ProjectOf(invid);
                TQuarvoInvid::TryLocationIDOf(invid, locID);
            } else if (ProjectParams) {
                prjID = ProjectParams->PrjID();
                locID = table->GetRecordFieldData(r, 0).toInt();
            } else {
                prjID = table->GetRecordFieldData(r, 0);
                locID = table->GetRecordFieldData(r, 1).toInt();
            }
            // Comes before the lookup and the count, so a hidden project shows up neither in the
            // objects, nor in the project list, nor in Inserted.
            if (rights && rights->IsHiddenProject(prjID)) continue;
            // The result stays in rows: no object is made for the check.
            int existing = -1;
            // The lookup is left out when the statement cannot repeat an object. Rows added
            // earlier in this loop are found too, so repeats within one table are also dropped.
            if (duplicates || followUp)
                existing = resultType == yqqrt_mes ? objects->FindObjectIndex(tmofot_mespoint, invid)
                                                   : objects->FindLocationIndex(prjID, locID);
            // A later step never adds. If step one found 1, 2 and 3 and this step reads 2, 3 and
            // 4, then 2 and 3 are marked, 4 is ignored and 1 is removed at the end.
            if (followUp) {
                if (existing >= 0) objects->SetKeepSequenceAt(existing, true);
                continue;
            }
            if (existing >= 0) continue;
            ++Query.Inserted;
            if (!ProjectParams && !result->Projects()->FindProjectParams(prjID)) {
                auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
                params->SetPrjID(prjID);
                params->SetPrjDatabaseName(Database.DatabaseName());
                result->CheckAddProject(*params);
            }
            const QString name = YQBuildResultDisplayName(Database, Query, *table, r, keyWidth, UnitSystem);
            if (resultType == yqqrt_mes)
                objects->AddMesPointRow(invid, name, &Query);
            else
                objects->AddLocationRow(prjID, locID, name, &Query);
        }
    }
    // Only after the last pass: cleaning up after the first branch would drop objects that just a
    // later branch finds.
    if (followUp) objects->RemoveUnkeepedSequenceObjects();
}

// Builds one selection text from the conditions SQL did not apply and reduces the table to the
// matching records. Which conditions those are depends on how the statement was built, so this
// must stay in step with the statement building.
void TYClass_YQYOMQuery::FilterExtendedSyntax(TYClass_Database& Database, const TYClass_YQSingleQuery& Query,
                                              TYClass_Table& Table, int Branch)
{
    // Dictionaries are loaded ahead of the selection, and only if there are records to test. If
    // loading fails the selection is still tried.
    if (Table.RecordCount() > 0) {
        QStringList dictionaries;
        for (int i = 0; i < Table.FieldDefs()->Count(); ++i)
            if (!Table.FieldDefs()->Field(i)->Field_Dic().isEmpty())
                dictionaries.append(Table.FieldDefs()->Field(i)->Field_Dic());
        try {
            if (!dictionaries.isEmpty()) Database.DICTIONARY_LoadDictionaries(dictionaries, 0);
        } catch (const EQuarvoError&) {
        }
    }
    const TYClass_YQWhere* where = Query.Where();
    const bool andTree = Query.AndTree();
    // Gives for example ($LOCREG.LONGNAME$ LIKE 'Even%'). The brackets keep a condition whole when
    // it is joined with others.
    auto term = [](const TYClass_YQAnd& a) {
        return QStringLiteral("($") + a.FieldName() + QStringLiteral("$ ") + a.FinalCondition +
               QLatin1Char(')');
    };
    QString selection;
    if (Branch >= 0 && Branch < where->Count()) {
        // A branch read by itself: its INTREE conditions.
        QStringList parts;
        const TYClass_YQAnds* ands = where->OrAt(Branch)->Ands();
        for (int j = 0; ands && j < ands->Count(); ++j)
            if (ands->AndAt(j)->UseExtendedSyntax() && ands->AndAt(j)->UseInWhere())
                parts.append(term(*ands->AndAt(j)));
        // Stays empty for a branch without INTREE; its plain conditions were applied by SQL, so
        // its records all remain.
        selection = parts.join(QStringLiteral(" AND "));
    } else if (where->Count() >= 2 && !andTree) {
        // SQL read every row: the whole clause decides here.
        selection = where->GetWhereClausel(0, true);
    } else {
        QStringList parts;
        for (int i = 0; i < where->Count(); ++i) {
            const TYClass_YQOr* branch = where->OrAt(i);
            const TYClass_YQAnds* ands = branch->Ands();
            if (andTree) {
                // A branch holding INTREE was left out of the SQL: all of it here.
                if (!branch->UseExtendedSyntax()) continue;
                // The conditions of such a branch are alternatives, so it cannot be split: with A
                // OR INTREE x, applying A in SQL would lose the records that match only x.
                QStringList terms;
                for (int j = 0; ands && j < ands->Count(); ++j)
                    if (ands->AndAt(j)->UseInWhere()) terms.append(term(*ands->AndAt(j)));
                if (!terms.isEmpty())
                    parts.append(QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
            } else {
                // Conditions within a single branch must all hold, so SQL can apply the plain ones
                // and this step the rest without losing a match.
                for (int j = 0; ands && j < ands->Count(); ++j)
                    if (ands->AndAt(j)->UseExtendedSyntax() && ands->AndAt(j)->UseInWhere())
                        parts.append(term(*ands->AndAt(j)));
            }
        }
        selection = parts.join(QStringLiteral(" AND "));
    }
    if (selection.isEmpty()) return;
    TYDOBASDatabase* link = Database.YDODatabase();
    // Wildcards follow the connected database, with the usual SQL ones when there is no link. The
    // joker texts must not be empty, since their first character is taken.
    const QChar multi = link ? link->GetMultiJoker().at(0) : QLatin1Char('%');
    const QChar single = link ? link->GetSingleJoker().at(0) : QLatin1Char('_');
    Table.MakeSelection(selection, multi, single);
}

// A new run object per call starts with RunBranch and StatementCount at their defaults; the
// results live in Query and outlast it.
void YQ_ExecuteQuery(TYClass_Database& Database, TYClass_YQQuery& Query,
                     const TYClass_ProjectParams* ProjectParams, TYQ_ParamsSourceOptions ParamsSource,
                     const QString& UnitSystem, quint32 ConvertOptions)
{
    auto run = TY_Quarvo::CreateRoot<TYClass_YQYOMQuery>();
    run->ExecuteYOMQuery(Database, Query, ProjectParams, ParamsSource, UnitSystem, ConvertOptions);
}
