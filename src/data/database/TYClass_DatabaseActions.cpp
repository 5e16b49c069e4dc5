#include "data/database/TYClass_DatabaseActions.h"

#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/users/TYClass_UserRestrictions.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_DatabaseAction)
QUARVO_ITEMS_IMPL(TYClass_DatabaseAction)
QUARVO_CLASS_IMPL(TYClass_DatabaseActions)
QUARVO_ITEMS_IMPL(TYClass_DatabaseActions)
QUARVO_CLASS_IMPL(TYClass_DatabaseAction_QueryGroupRestrictionView)
QUARVO_ITEMS_IMPL(TYClass_DatabaseAction_QueryGroupRestrictionView)

namespace {

// The kinds of stored layer-query runs: the runs are no queries a user
// group could be allowed to see. Older databases wrote "GLQEXEC".
const QString kActionLayerQueryRun = QStringLiteral("YLQEXEC");
const QString kActionOldLayerQueryRun = QStringLiteral("GLQEXEC");

qint32 ActionKindImage(const QString& Kind)
{
    for (const char* kind : {"LOCQUERY", "MESQUERY"})
        if (Kind.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0) return 90;
    for (const char* kind : {"LOCGROUP", "MESGROUP"})
        if (Kind.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0) return 193;
    return -1;
}

const TYClass_UserRestrictions* ActionQueryRestrictions(const TY_Quarvo* Query)
{
    return Query ? static_cast<const TYClass_UserRestrictions*>(
                       Query->FindChildClass(TYClass_UserRestrictions::QClass))
                 : nullptr;
}

QString ActionFieldText(const TYClass_Table& Table, int Row, const char* Field)
{
    const int index = Table.FindFieldIndex(QString::fromLatin1(Field));
    return index < 0 ? QString() : Table.GetRecordFieldData(Row, index);
}

TYDOBASDatabase& ActionLink(const TYClass_DatabaseAction& Action)
{
    TYClass_Database* database = Action.GetDatabase();
    if (!database || !database->YDODatabase())
        throw EYdoInternalError(YDO_IE_NoConnectionObject, Action.GetUserClassName());
    return *database->YDODatabase();
}

}  // namespace

// ---- TYClass_DatabaseAction ------------------------------------------------------------------

void TYClass_DatabaseAction::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

qint32 TYClass_DatabaseAction::GetActionImageIndex() const
{
    return 81;
}

QString TYClass_DatabaseAction::GetExecuteCaption() const
{
    return GetResString(3526);
}

bool TYClass_DatabaseAction::GetExecuteEnabled() const
{
    return true;
}

void TYClass_DatabaseAction::BeforeCreateUserUI() {}

void TYClass_DatabaseAction::AfterDestroyUserUI() {}

TYClass_Database* TYClass_DatabaseAction::GetDatabase() const
{
    const auto* list =
        static_cast<const TYClass_DatabaseActions*>(GetParentClass(TYClass_DatabaseActions::QClass));
    return list ? list->GetDatabase() : nullptr;
}

// ---- TYClass_DatabaseActions ---------------------------------------------------------------------

void TYClass_DatabaseActions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DatabaseActions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.MinItemCount = 0;
}

void TYClass_DatabaseActions::SetupActions(TYClass_Database* Database)
{
    FDatabase = Database;
    FreeAll();
    AddClassToCollection<TYClass_DatabaseAction_QueryGroupRestrictionView>();
}

// ---- TYClass_DatabaseAction_QueryGroupRestrictionView --------------------------------------------

void TYClass_DatabaseAction_QueryGroupRestrictionView::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DatabaseAction_QueryGroupRestrictionView::InitRuntime()
{
    inherited::InitRuntime();
    FTable = TY_Quarvo::CreateRoot<TYClass_Table>();
}

void TYClass_DatabaseAction_QueryGroupRestrictionView::DoneRuntime()
{
    FRows.clear();
    FTable.reset();
    inherited::DoneRuntime();
}

QString TYClass_DatabaseAction_QueryGroupRestrictionView::GetUserClassName() const
{
    return GetResString(11074);
}

void TYClass_DatabaseAction_QueryGroupRestrictionView::BeforeCreateUserUI()
{
    FRows.clear();
    FTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_Database* database = GetDatabase();
    if (!database || !database->YDODatabase()) return;
    TYDOBASDatabase& link = *database->YDODatabase();
    const QString projects = database->SQL_GetTableName(QStringLiteral("PRJMGR"));
    if (!link.TableInDBExists(projects)) return;
    // The stored structure gives OBJ_DATA its blob type whatever the system
    // reports; the project name comes from the result.
    database->TABLE_SetStructureFromDatabaseStructure(QStringLiteral("PRJDEFS"), FTable.get());
    const QString sql =
        QStringLiteral("SELECT T1.OBJ_ID, T1.OBJ_DESC, T1.OBJ_NAME, T1.PRJ_ID, T2.PRJ_NAME, T1.OBJ_DATA "
                       "FROM %1 T1 LEFT JOIN %2 T2 ON T1.PRJ_ID = T2.PRJ_ID "
                       "WHERE T1.OBJ_DESC <> :W1 AND T1.OBJ_DESC <> :W2 ORDER BY T1.PRJ_ID, T1.OBJ_ID")
            .arg(database->SQL_GetTableName(QStringLiteral("PRJDEFS")), projects);
    link.ReadTableContent(
        sql, {{QStringLiteral("W1"), kActionOldLayerQueryRun}, {QStringLiteral("W2"), kActionLayerQueryRun}},
        *FTable, ReadTableContentOption(rtcoo_ExpandStructure));
}

const std::vector<TQueryGroupRestrictionRow>& TYClass_DatabaseAction_QueryGroupRestrictionView::BuildList()
{
    FRows.clear();
    TYClass_Database* database = GetDatabase();
    IQuarvoQueryServices* services = QuarvoDatabaseServices<IQuarvoQueryServices>();
    for (int r = 0; r < FTable->RecordCount(); ++r) {
        TQueryGroupRestrictionRow row;
        row.ObjectID = StrToIntZero(ActionFieldText(*FTable, r, "OBJ_ID"));
        row.ProjectID = ActionFieldText(*FTable, r, "PRJ_ID");
        row.Kind = ActionFieldText(*FTable, r, "OBJ_DESC");
        row.Name = ActionFieldText(*FTable, r, "OBJ_NAME");
        row.ImageIndex = ActionKindImage(row.Kind);
        row.ProjectName = ActionFieldText(*FTable, r, "PRJ_NAME");
        // Blobs travel in records one byte per character.
        const QByteArray stream = ActionFieldText(*FTable, r, "OBJ_DATA").toLatin1();
        if (services && database && !stream.isEmpty()) {
            try {
                row.Query = services->LoadObjectQuery(*database, stream);
            } catch (const EPlatformError&) {
                // A damaged stored query is still listed, so that it can be deleted.
                row.Query.reset();
            }
        }
        const TYClass_UserRestrictions* restrictions = ActionQueryRestrictions(row.Query.get());
        row.Groups = restrictions && restrictions->RestrictionsEnabled()
                         ? restrictions->GetUserGroupNamesCommaSeparated()
                         : GetResString(11077);
        FRows.push_back(std::move(row));
    }
    return FRows;
}

void TYClass_DatabaseAction_QueryGroupRestrictionView::UpdateQuery(const QString& ProjectID, qint32 ObjectID,
                                                                   TY_Quarvo& Query)
{
    TYDOBASDatabase& link = ActionLink(*this);
    TQuarvoStream stream;
    Query.SaveQuarvoClassToStream(stream);
    link.YDO_PutBlobData(
        GetDatabase()->SQL_GetTableName(QStringLiteral("PRJDEFS")), QStringLiteral("OBJ_DATA"),
        QStringLiteral("(PRJ_ID = :PRJ_ID) AND (OBJ_ID = :OBJ_ID)"),
        {{QStringLiteral("PRJ_ID"), ProjectID}, {QStringLiteral("OBJ_ID"), ObjectID}}, stream);
    const TYClass_UserRestrictions* restrictions = ActionQueryRestrictions(&Query);
    for (TQueryGroupRestrictionRow& row : FRows)
        if (row.ObjectID == ObjectID && row.ProjectID == ProjectID)
            row.Groups = restrictions ? restrictions->GetUserGroupNamesCommaSeparated() : QString();
}

void TYClass_DatabaseAction_QueryGroupRestrictionView::DeleteQuery(const QString& ProjectID, qint32 ObjectID)
{
    TYDOBASDatabase& link = ActionLink(*this);
    link.DeleteTableData(GetDatabase()->SQL_GetTableName(QStringLiteral("PRJDEFS")),
                         QStringLiteral("(PRJ_ID = :PRJ_ID) AND (OBJ_ID = :OBJ_ID)"),
                         {{QStringLiteral("PRJ_ID"), ProjectID}, {QStringLiteral("OBJ_ID"), ObjectID}});
    std::erase_if(FRows, [&](const TQueryGroupRestrictionRow& Row) {
        return Row.ObjectID == ObjectID && Row.ProjectID == ProjectID;
    });
}
