/*
 * Runs one operation of a layer query over the objects of a query and stores the calculated layers
 * in the database. Execute first writes the head row, the result descriptions and a query
 * definition in one unit of work; the ID drawn there ties all later rows to the run.
 * RunQueryMethod then hands over the objects one by one, and each table's layers are calculated
 * into a shared work table and inserted in a unit of their own. Objects that cannot be handled are
 * counted and, if wanted, collected in a problem group. A run that is cancelled or fails keeps the
 * rows stored so far and is marked as incomplete.
 */
#include "ui/queries/methods/LayerQueryRun.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

QUARVO_CLASS_IMPL(TYClass_QueryMethod_LayerQuery)

namespace {

// This order gives the column list, the placeholders and the bound values alike. PRJ_ID has to
// stay first: InsertLayerRows treats column 0 as the only text column.
const char* const LayerFields[] = {"PRJ_ID",  "LOCID",     "RECID",  "YLQ_ID",    "DEPTHFROM",
                                   "DEPTHTO", "THICKNESS", "RES_ID", "RES_VALUE", "RES_ERR"};

// A value of a result record for its column: empty numbers are NULL.
QVariant ColumnValue(const TYClass_Record& Record, int Field, bool Text)
{
    // Text is passed on as it is, even when empty. In the other columns a blank value becomes a
    // null QVariant, so that a missing depth is stored as NULL and not as an empty string.
    const QString v = Record.GetValue(Field);
    if (Text) return v;
    if (v.trimmed().isEmpty()) return QVariant();
    return v;
}

// The layer rows of one object through one prepared statement.
void InsertLayerRows(TYDOBASDatabase& Link, const TYClass_Table& Rows)
{
    if (Rows.GetRecordCount() == 0) return;
    QStringList names, marks;
    for (const char* f : LayerFields) {
        names << QString::fromLatin1(f);
        marks << QStringLiteral("?");
    }
    QSqlQuery q(QSqlDatabase::database(Link.QtConnectionName()));
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(Link.YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_LAYER")),
                            names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
        throw EQuarvoError::CreateStr(q.lastError().text());
    // A batch binds a whole column at a time, one list per placeholder. Each list has an entry for
    // every record, also when the work table lacks the field: then it consists of NULLs only.
    for (int c = 0; c < int(std::size(LayerFields)); ++c) {
        const int field = Rows.FindFieldIndex(QString::fromLatin1(LayerFields[c]));
        QVariantList column;
        for (int r = 0; r < Rows.GetRecordCount(); ++r)
            column << (field < 0 ? QVariant() : ColumnValue(*Rows.GetRecord(r), field, c == 0));
        q.addBindValue(column);
    }
    // Inserts all records with the one statement. An error is raised before the caller reaches its
    // Commit.
    if (!q.execBatch()) throw EQuarvoError::CreateStr(q.lastError().text());
}

void AddProblem(TYClass_YQQuery* Group, const TYClass_YQResultObject& Object, const char* Prefix)
{
    // Without a problem group the object is only counted by the caller. With one it is added under
    // a name such as "LOCTYPE: B1", so the reason can be read from the list.
    if (!Group) return;
    Group->QueryResult()->Objects()->AddLocationObject(Object.PRJID(), Object.LocationID(),
                                                       QString::fromLatin1(Prefix) + Object.VisName());
}

}  // namespace

QString LayerQueryOperationTypeText(TSVQ_Operation Kind)
{
    // The enumeration starts counting one lower than the stored number: value 0 gives "1". OP_TYPE
    // is written with the same shift, so the two must be changed together.
    return QString::number(int(Kind) + 1);
}

int TYClass_QueryMethod_LayerQuery::Execute(TYClass_Database& Database, const TYClass_YQQuery& Query,
                                            qint64& RunID, qint64 Option, const QString& Comment,
                                            TYClass_YQQuery* ProblemGroup, int OperationID,
                                            TSVQ_Operation Kind, TYClass_SVQ_LayerQuery& LayerQuery,
                                            const QString& SourceFile, TYClass_PrjDefItems* Definitions,
                                            const QString& Pool)
{
    // The results are reset before anything can raise, so a failed call does not show the figures
    // of an earlier run.
    RunID = 0;
    LayerRows = 0;
    Run = TQueryMethodRun();
    // A long path is refused, while the operation name and the comment are simply cut to 254
    // characters. The check comes before any table is prepared or written.
    if (SourceFile.size() > LayerQueryNameLength)
        throw EQuarvoError::CreateStr(
            QStringLiteral("The path of the layer query is longer than %1 characters and cannot be stored "
                           "with the result: %2")
                .arg(LayerQueryNameLength)
                .arg(SourceFile));
    TYDOBASDatabase& link = *Database.YDODatabase();
    Database.LAYERQUERIES_PrepareTables();

    auto work = TY_Quarvo::CreateRoot<TYClass_Table>();
    if (!Database.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("YLQDESC"), work.get())) return 0;

    // The head rows and the definition: all or none.
    TYClass_PrjDefItem* definition = nullptr;
    {
        TYDOUnitOfWork unit(link);
        // Read once, so that date and time belong to the same moment even around midnight.
        const QDateTime now = QDateTime::currentDateTime();
        // The ID drawn here is needed by the result descriptions, the definition's name and each
        // layer row, so the head row has to be written first.
        RunID = link.InsertWithFreeID(
            link.YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_EXECUTE")), QStringLiteral("YLQ_ID"),
            QStringLiteral("INSERT INTO %1 (YLQ_ID, YLQ_NAME, OP_TYPE, OP_ID, OP_NAME, OP_COMMENT, OP_OPT, "
                           "OP_DATE, OP_TIME) VALUES (:YLQ_ID, :N, :T, :I, :O, :C, :P, :D, :H)")
                .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_EXECUTE"))),
            {{QStringLiteral("N"), SourceFile},
             {QStringLiteral("T"), int(Kind) + 1},
             {QStringLiteral("I"), OperationID},
             {QStringLiteral("O"), LayerQuery.GetOperationName(Kind, OperationID).left(254)},
             {QStringLiteral("C"), Comment.left(254)},
             {QStringLiteral("P"), Option},
             {QStringLiteral("D"), now.date()},
             {QStringLiteral("H"), now.time().toString(QStringLiteral("hh:mm"))}});
        LayerQuery.GetResultDescriptions(Kind, OperationID, int(RunID), *work);
        for (int r = 0; r < work->GetRecordCount(); ++r) {
            const TYClass_Record& d = *work->GetRecord(r);
            // A field the work table lacks and an empty value are both stored as NULL.
            auto value = [&](const char* Name) -> QVariant {
                const int f = work->FindFieldIndex(QString::fromLatin1(Name));
                return f < 0 || d.GetValue(f).isEmpty() ? QVariant() : QVariant(d.GetValue(f));
            };
            link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (YLQ_ID, RES_ID, RES_NAME, RES_EXPR, RES_GUID) "
                                           "VALUES (:R, :I, :N, :E, :G)")
                                .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_RESDESC"))),
                            {{QStringLiteral("R"), RunID},
                             {QStringLiteral("I"), value("RES_ID")},
                             {QStringLiteral("N"), value("RES_NAME")},
                             {QStringLiteral("E"), value("RES_EXPR")},
                             {QStringLiteral("G"), value("RES_GUID")}});
        }
        // Stands in when the caller passes no list, since the definition has to belong to some
        // list while it is being written.
        auto own = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
        TYClass_PrjDefItems* items = Definitions ? Definitions : own.get();
        definition = items->AddItem();
        definition->SetObj_Ident(Database.QUERY_GetFirstFreeID());
        definition->SetObj_Desc(QString::fromLatin1(YQLayerQueryExecutionKind));
        // The definition carries the run's ID as its name, which links it to the head row.
        definition->SetObj_Name(QString::number(RunID));
        try {
            QUERY_HandleData(Database, tecmd_insert, Pool, items, definition);
        } catch (const EQuarvoError&) {
            // The ident is read before AtFree, as the definition is gone afterwards, and the
            // message below needs it. RunID goes back to 0 because the unit is left without Commit
            // and the run's rows do not remain.
            const qint32 id = definition->Obj_Ident();
            items->AtFree(items->IndexOf(definition));
            RunID = 0;
            throw EQuarvoError::CreateResFmt(2346, {GetResString(4084), QStringLiteral("YLQEXEC"), id});
        }
        // In a list of the caller's the new definition stays; in the local one it has served its
        // purpose once it is stored.
        if (!Definitions) items->AtFree(items->IndexOf(definition));
        unit.Commit();
    }

    if (!Database.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("YLQLAYER"), work.get())) return 0;
    int problems = 0;
    bool incomplete = true;
    auto markIncomplete = [&] {
        // The flag is added to the caller's option bits with "or", so these stay readable in the
        // head row.
        link.ExecuteSQL(
            QStringLiteral("UPDATE %1 SET OP_OPT = :P WHERE YLQ_ID = :R")
                .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_EXECUTE"))),
            {{QStringLiteral("P"), Option | LayerQueryRunIncomplete}, {QStringLiteral("R"), RunID}});
    };
    auto process = [&](TYClass_QuarvoObject& Object, const TYClass_YQResultObject& Result,
                       const QString& Descriptor) {
        // An object without this table is passed over and does not count as a problem.
        const TYClass_TableStructure* structure = Object.TABLES_FindDataStructure(Descriptor);
        if (!structure) return;
        QuarvoPtr<TYClass_Table> prepared;
        const TYClass_Table* layers = nullptr;
        // Ground descriptions are first brought into a table made for the calculation. "prepared"
        // owns it and must live as long as "layers" points to it; other tables are used directly
        // from the object.
        if (structure->GetDescription()->IsObjectGroundDescription()) {
            prepared = TY_Quarvo::CreateRoot<TYClass_Table>();
            Object.SVQ_GroundDescriptionPrepareTable(Descriptor, *prepared);
            if (prepared->GetRecordCount() == 0) return;
            layers = prepared.get();
        } else {
            layers = Object.TABLES_FindTable(Descriptor);
            if (!layers) return;
        }
        // The work table is shared by all objects. Without clearing it, the rows of the previous
        // table would be inserted a second time.
        work->ClearRecords();
        LayerQuery.SVQMain_InitLayerQueryExecute(Object.SVQ_GetLayerQueryInfo(Descriptor));
        bool notUnique = false;
        if (LayerQuery.SVQMain_CalcOperationLayer(Kind, *layers, OperationID, Result.PRJID(), int(RunID),
                                                  *work, 0, notUnique)) {
            // One unit per table: its rows are stored completely or not at all, and an error at a
            // later object does not take back what is already committed.
            TYDOUnitOfWork unit(link);
            InsertLayerRows(link, *work);
            unit.Commit();
            LayerRows += work->GetRecordCount();
            // Ambiguous layers are reported, but their rows have been stored all the same.
            if (notUnique) {
                AddProblem(ProblemGroup, Result, "DUPLIDS: ");
                ++problems;
            }
        } else {
            // The calculation failed for this table, so nothing is stored for it; the run goes on
            // with the next one.
            AddProblem(ProblemGroup, Result, "PREPERR: ");
            ++problems;
        }
    };
    try {
        RunQueryMethod(
            Database, Query, 4084, QueryMethodTables({1, 2, 16, 18, 19}), false, Run,
            [&](TYClass_QuarvoObject& Object, const TYClass_YQResultObject& Result) {
                // The layer query is made for one object type. Objects of another type are
                // reported and skipped; the case of the descriptor does not matter.
                if (Object.ObjectDescriptor().compare(LayerQuery.ObjectTypeDesc(), Qt::CaseInsensitive) !=
                    0) {
                    AddProblem(ProblemGroup, Result, "LOCTYPE: ");
                    ++problems;
                    return;
                }
                const QString table =
                    Object.QuarvoObjectDefinitions()->GetLayerQueryTableDescriptor(Object.ObjectDescriptor());
                // A layer query table named by the object definitions takes precedence: if it has
                // structure type 2, it alone is calculated and the layer descriptions below are
                // not looked at.
                if (!table.isEmpty() && Object.TABLES_FindDataStructureType(table) == 2) {
                    process(Object, Result, table);
                    return;
                }
                if (Object.ObjectTypeDataStructures(19).IsEmpty()) return;
                // The descriptors are collected first, so that the walk over the category tables
                // is over before process asks the object for its tables again. Tables without
                // records are left out.
                std::vector<QString> descriptors;
                for (TYClass_Table* t : Object.CATTABS_CategorieTables(CatT_LayerDescription))
                    if (t && t->GetRecordCount() > 0) descriptors.push_back(t->StructureDescriptor());
                for (const QString& d : descriptors)
                    process(Object, Result, d);
            });
        // Cancelling raises nothing; it is only seen in the run's state. The rows of the objects
        // done so far stay stored.
        incomplete = Run.Cancelled;
    } catch (...) {
        // The mark is written before the error is passed on, because the head row was committed
        // long before and would otherwise look like that of a complete run.
        markIncomplete();
        throw;
    }
    if (incomplete) markIncomplete();
    return problems;
}
