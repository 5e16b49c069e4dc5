/*
 * Runs the SQL step of a publication and queues the closing of the database. Execute picks the
 * statement for the database's provider and decides on the transaction, then calls ExecuteForNode
 * for the node or for each of its children. ExecuteForNode fills in IDs, owner names and
 * parameters, and either collects rows in the run method's table or executes the statement. Errors
 * leave ExecuteForNode unless the step ignores them, and an error that leaves it ends the unit of
 * work without a commit.
 */
#include "model/publications/TYClass_PublicationElementSQLExecute.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "model/publications/IQuarvoPublicationNode.h"
#include "model/publications/TYClass_Publication.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "model/publications/TYClass_SQLParams.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

QUARVO_CLASS_IMPL(TYClass_PublicationElementSQLExecute)
QUARVO_ITEMS_IMPL(TYClass_PublicationElementSQLExecute)
QUARVO_CLASS_IMPL(TYClass_PublicationElementCloseDatabase)
QUARVO_CLASS_IMPL(TYFrame_PublicationElementSQLExecute_Options)

namespace {

// A refusal of the database layer itself (a write in a read-only unit, a
// misuse) is never an SQL error a step may ignore.
bool IgnorableSQLError(std::exception_ptr E)
{
    try {
        std::rethrow_exception(E);
    } catch (const EYdoInternalError&) {
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace

void TYClass_PublicationElementSQLExecute::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_PublicationElementSQLExecute::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(2287) : Name();
}

TYClass_SQLExecute* TYClass_PublicationElementSQLExecute::GetSQLExecute() const
{
    return SQLExecute();
}

TYClass_UserRestrictions* TYClass_PublicationElementSQLExecute::GetUserRestrictions() const
{
    return UserRestrictions();
}

TYClass_PublicationWebConfig* TYClass_PublicationElementSQLExecute::GetWebConfig() const
{
    return WebConfig();
}

const TY_ClassInfo* TYClass_PublicationElementSQLExecute::GetExecuteOptionsClass() const
{
    // A step without parameters has nothing to ask the user, so it names no settings frame.
    return SQLExecute()->GetSQLParamsDef()->GetSQLParams()->Count() > 0
               ? &TYFrame_PublicationElementSQLExecute_Options::QClass
               : nullptr;
}

QString TYClass_PublicationElementSQLExecute::PrepareForWebExecute(TYClass_Database* Database) const
{
    const TYClass_SQLCommand* command =
        Database && Database->YDODatabase()
            ? SQLExecute()->GetSQLCommands()->FindCommand(Database->YDODatabase()->ProviderType())
            : nullptr;
    // A missing statement is an error here, whereas Execute passes over the step and lets the run
    // go on.
    if (!command) throw EQuarvoError::CreateResFmt(10335, {GetUserClassName()});
    // Placeholders and parameters stay in the returned text; just the owner names are added.
    return YQ_AddDBOwnerNames(SQLExecute()->GetTableNames()->TableNames(),
                              Database->YDODatabase()->GetDBOwner(), command->SQL());
}

bool TYClass_PublicationElementSQLExecute::Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node)
{
    // A stored configuration never runs.
    TYClass_PublicationMethodUserConfig* method = RunMethod();
    // Returning true lets the remaining steps run; false is kept for a stop of the whole run.
    if (!method || !Database || !Database->YDODatabase()) return true;
    // A user the restrictions leave out does not run the step: the run ends
    // as cancelled.
    if (!UserRestrictions()->GetCurrentUserAllowed()) return false;
    TYDOBASDatabase& link = *Database->YDODatabase();
    const TYClass_SQLCommand* command = SQLExecute()->GetSQLCommands()->FindCommand(link.ProviderType());
    if (!command) return true;
    const QString sql = command->SQL();

    if (SelectData()) {
        // Reads only: each runs in a read-only unit of its own.
        if (!ProceedChilds()) {
            ExecuteForNode(Database, Node, sql);
            return true;
        }
        // Without a node there are no children, so the step does nothing and still succeeds.
        const int children = Node ? Node->PublicationChildCount() : 0;
        for (int i = 0; i < children; ++i) {
            ExecuteForNode(Database, Node->PublicationChild(i), sql);
            // Nothing has to be undone when a collecting step is cancelled; rows read for earlier
            // children stay in the collected table.
            if (method->CancelRequested()) return false;
        }
        return true;
    }
    // All statements of the step or none: a failure, a cancel between
    // children or an exception rolls the unit back.
    TYDOUnitOfWork work(link);
    if (!ProceedChilds()) {
        ExecuteForNode(Database, Node, sql);
    } else {
        const int children = Node ? Node->PublicationChildCount() : 0;
        for (int i = 0; i < children; ++i) {
            ExecuteForNode(Database, Node->PublicationChild(i), sql);
            // The request is tested after each child, the last one included. If it arrives during
            // the second of three children, the changes of the first two are rolled back and the
            // third is not started.
            if (method->CancelRequested()) return false;
        }
    }
    work.Commit();
    return true;
}

void TYClass_PublicationElementSQLExecute::ExecuteForNode(TYClass_Database* Database,
                                                          IQuarvoPublicationNode* Node, const QString& SQL)
{
    TYClass_PublicationMethodUserConfig* method = RunMethod();
    TYDOBASDatabase& link = *Database->YDODatabase();
    const bool ignore = SQLExecute()->IgnoreSQLError();
    // A statement whose error is ignored runs in a savepoint, so that its
    // failure takes back only its own changes and the transaction goes on.
    std::unique_ptr<TYDOUnitOfWork> savepoint;
    // Opened inside the unit of work of Execute, so it nests as a savepoint. It is declared
    // outside the try block and lives until this function returns, which is before the next child
    // opens its own.
    if (ignore && !SelectData()) savepoint = std::make_unique<TYDOUnitOfWork>(link);
    try {
        QStringList tables;
        // Table names may hold placeholders too, so they are filled in for each node anew.
        for (const QString& table : SQLExecute()->GetTableNames()->TableNames())
            tables.append(ParseIDs(Node, table));
        const QString owned = YQ_AddDBOwnerNames(tables, link.GetDBOwner(), SQL);
        const TQuarvoBoundSQL bound = method->AssignSQLParams(ParseIDs(Node, owned));
        // The parameter values are passed beside the statement text, not written into it.
        const QVariantMap params = bound.Params();
        if (SelectData()) {
            TYClass_Table* selected = method->PrepareSelectData();
            // A table that already has fields keeps them. The rows of this read go into a
            // temporary table given the same structure and are then appended, so reads of 10 and 4
            // rows leave 14 rows in one table.
            if (selected->FieldDefs()->Count() > 0) {
                auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
                rows->MakeOwnTableStructure()->AssignClass(selected->GetTableStructure());
                link.YDO_ReadOnlyTableContent(bound.Text, params, *rows, 0);
                selected->AppendTable(rows.get(), false);
            } else {
                // The first read lets the result define the columns, and the helper then adjusts
                // the resulting structure using the table names. Later reads reuse that structure.
                link.YDO_ReadOnlyTableContent(bound.Text, params, *selected,
                                              ReadTableContentOption(rtcoo_ExpandStructure));
                method->YQQueryHelper()->MakeGoodTableStructureSQL(Database, tables, *selected, 0);
            }
        } else {
            link.ExecuteSQL(bound.Text, params);
        }
        // Committing the savepoint keeps the changes within the outer unit; they become permanent
        // with the commit at the end of Execute.
        if (savepoint) savepoint->Commit();
    } catch (...) {
        // The bare throw passes on the original exception, which makes Execute leave without its
        // commit.
        if (!ignore || !IgnorableSQLError(std::current_exception())) throw;
        // The savepoint's destructor takes back what the statement did.
    }
}

// ---- Close database ---------------------------------------------------------------------

QString TYClass_PublicationElementCloseDatabase::GetUserClassName() const
{
    return GetResString(2326);
}

bool TYClass_PublicationElementCloseDatabase::Execute(TYClass_Database* Database,
                                                      IQuarvoPublicationNode* Node)
{
    Q_UNUSED(Database);
    Q_UNUSED(Node);
    // The closing is queued and not done here, so steps that follow in the same run can still use
    // the database.
    QueueQuarvoPublicationStartupAction(QuarvoStartupCloseDatabase, 0);
    return true;
}
