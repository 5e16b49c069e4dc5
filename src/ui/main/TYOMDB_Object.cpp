/*
 * Answers for a single location in the object tree, identified by project ID and location number,
 * and passes that pair on to most database calls. The node starts empty in InitRuntime, gets its
 * key and query from outside, and can then be entered in the index of its database node, which it
 * leaves again in DoneRuntime. The result entry comes from the query, while type name, rights and
 * measurement details are asked of the database on demand. The documents flag is stored instead,
 * so image and child marker follow it only once it has been refreshed.
 */
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_Documents.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYQ_SQLFragment.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/YOM_ObjectNodeIndex.h"

QUARVO_CLASS_IMPL(TYOMDB_Object)

namespace {

// Null stands for no database, no object services or no registry alike; ObjectDetailsMeasurements
// reads all three as an object without measurements.
const TYClass_ObjectDetails* MeasurementDetailsOf(TYClass_Database* Database)
{
    if (!Database || !QuarvoDatabaseServices<IQuarvoObjectServices>()) return nullptr;
    const auto* registry = ObjectRegistryOf(*Database);
    return registry ? registry->MeasurementDetails() : nullptr;
}

bool ObjectDataReadOnly(TYClass_Database& Database)
{
    return Database.INFO_ObjectDataReadOnly();
}

}  // namespace

void TYOMDB_Object::InitRuntime()
{
    // The base class goes first so that the values set below, DefaultMethod among them, are the
    // ones that remain.
    TYOM_Elementar::InitRuntime();
    PYQ_TYQuery = nullptr;
    FResultObject = nullptr;
    FVisName.clear();
    PrivPRJID.clear();
    PrivLOCID = 0;
    JustCreatedLoc = false;
    DefaultMethod = CWT_BASEditor;
}

void TYOMDB_Object::DoneRuntime()
{
    // The entry is taken out while the key fields still hold the values it was filed under. The
    // index is held weakly, so if it has already gone there is nothing to remove and the lock
    // simply yields null.
    if (auto index = FIndex.lock()) index->RemoveObject(this, PrivPRJID, PrivLOCID);
    FIndex.reset();
    TYOM_Elementar::DoneRuntime();
}

void TYOMDB_Object::RegisterInIndex()
{
    // A node that does not hang below a database node stays out of any index.
    auto* db = dynamic_cast<TYOMDB_Database*>(GetDataBaseKnoten());
    if (!db) return;
    // Registering again moves the node instead of entering it twice. The old entry is looked up
    // with the current key, so project ID and number must not change between two registrations.
    if (auto old = FIndex.lock()) old->RemoveObject(this, PrivPRJID, PrivLOCID);
    std::shared_ptr<TYOMObjectNodeIndex> index = db->ObjectNodeIndex();
    // The node takes over the project ID in the form the index hands back, and later removals use
    // that form.
    PrivPRJID = index->AddObject(this, PrivPRJID, PrivLOCID);
    FIndex = index;
}

// Reading the caption does not trigger the search in the query result; until another call has
// found the entry, the name from the row is shown.
QString TYOMDB_Object::GetUserClassName() const
{
    return FResultObject ? FResultObject->VisName() : FVisName;
}

TYClass_YQResultObject* TYOMDB_Object::GetQueryResultObject() const
{
    // Only a hit is kept. After a miss the pointer is still null, so the next call searches again
    // and can find an entry added in the meantime.
    if (!FResultObject && PYQ_TYQuery)
        FResultObject = PYQ_TYQuery->QueryResult()->Objects()->FindLocationObject(PrivPRJID, PrivLOCID);
    return FResultObject;
}

// Works without searching the result. For a node without a query it returns false and leaves both
// outputs untouched.
bool TYOMDB_Object::GetResultObjectKey(QString& PrjID, qint32& LocID) const
{
    // The node's own key: the row it was made from gave it.
    if (!PYQ_TYQuery) return false;
    PrjID = PrivPRJID;
    LocID = PrivLOCID;
    return true;
}

QString TYOMDB_Object::GetDetails() const
{
    TYClass_Database* db = GetDatabase();
    const auto* types = db ? ObjectTypeDefinitionsOf(*db) : nullptr;
    QString name;
    if (types)
        if (const TYClass_ObjectType* type = types->FindObjectType(ObjectTypeDecriptor()))
            name = types->ObjectTypeDisplayNameUILocalized(*type);
    // The dots cover a missing database, an unknown object type and a type without a display name.
    return name.isEmpty() ? QStringLiteral("...") : name;
}

bool TYOMDB_Object::ObjectDetailsMeasurements() const
{
    const TYClass_ObjectDetails* details = MeasurementDetailsOf(GetDatabase());
    return details && details->HasObject(PrivPRJID, PrivLOCID);
}

// Gives the state of the last CheckDetailsDocuments call, not a fresh look at the documents.
bool TYOMDB_Object::ObjectDetailsDocuments() const
{
    return FDocumentsDetail;
}

qint32 TYOMDB_Object::GetImageIndex() const
{
    const bool measurements = ObjectDetailsMeasurements();
    const bool documents = ObjectDetailsDocuments();
    if (measurements && documents) return 230;
    if (documents) return 231;
    return measurements ? 229 : 232;
}

// The node keeps no measurement flag of its own: the database refreshes its details for this one
// object, and ObjectDetailsMeasurements reads the registry at each call.
void TYOMDB_Object::CheckDetailsMeasurements()
{
    if (TYClass_Database* db = GetDatabase(); db && QuarvoDatabaseServices<IQuarvoObjectServices>())
        db->INFO_RefreshObjectMeasurementDetails(PrivPRJID, PrivLOCID);
}

void TYOMDB_Object::CheckDetailsDocuments()
{
    FDocumentsDetail = HasDocuments();
}

bool TYOMDB_Object::GetTreeViewUI_NodeHasChildren() const
{
    // AllowChilds overrules the rest: with it false the node shows no expander even when documents
    // exist.
    return AllowChilds && (HasNodeQueries || ObjectDetailsDocuments());
}

void TYOMDB_Object::TreeViewUI_AddChildsOnExpand()
{
    TYClass_Database* db = GetDatabase();
    if (db && db->QUERY_HasNodeQueries(yqqn_Location))
        AddSystemQueriesNodes(yqqn_Location, (1u << yqqrt_loc) | (1u << yqqrt_mes), ObjectTypeDecriptor());
    TYOMDB_Documents* documents = AddDocumentsNode();
    // If the documents node is the only child, both levels open at once, which spares the user a
    // second expansion.
    if (documents && Count() == 1) {
        TreeViewUI_ExpandNode(false);
        documents->TreeViewUI_ExpandNode(false);
    }
}

TY_Quarvo* TYOMDB_Object::GetFavouredLayouts()
{
    return PYQ_TYQuery ? PYQ_TYQuery->FavouredLayoutsWithEntries(true) : nullptr;
}

// Without a query there is no configuration to hide anything, so each method counts as visible.
bool TYOMDB_Object::IsHiddenQueryMethod(qint32 MethodVUID)
{
    return PYQ_TYQuery &&
           PYQ_TYQuery->QueryConfig()->ConfigYOM()->IsHiddenResultObjectsMethod(quint32(MethodVUID));
}

void TYOMDB_Object::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    TYClass_Database* db = GetDatabase();
    // Without a database the list ends with what the base class supplied.
    if (!db) return;
    const QString type = ObjectTypeDecriptor();
    // These two object types open with the graphic instead of the editor; the comparison ignores
    // case.
    if (type.compare(QLatin1String("TAMBREL"), Qt::CaseInsensitive) == 0 ||
        type.compare(QLatin1String("TAMBRPV"), Qt::CaseInsensitive) == 0)
        DefaultMethod = CWT_GrfMain;
    TQuarvoMethods* keeper = QuarvoMethods();
    // Read-only data keeps both editors in the menu under other captions (2142 instead of 2314,
    // 2441 instead of 6210), but drops the check of import values.
    const bool readOnly = ObjectDataReadOnly(*db);
    if (keeper && keeper->ObjectGroup_CanAddToGroup(this)) AddIconMethod(CWT_AddToLocGroup, 11, 2340, -1, -1);
    if (keeper && keeper->AddToProject_CanAdd(this)) AddIconMethod(CWT_ProjectAddObjF, 20, 2393, -1, -1);
    AddIconMethod(CWT_BASEditor, 25, readOnly ? 2142 : 2314, -1, -1);
    AddIconMethod(CWT_MESEditor, 33, readOnly ? 2441 : 6210, -1, -1);
    if (!readOnly) AddIconMethod(CWT_CheckImportValues, 140, 8566, -1, -1);
    AddGraphicMethod();
    AddIconMethod(CWT_WebMap, 156, 10124, -1, -1);
    if (QuarvoDatabaseServices<IQuarvoDocumentServices>() && db->DOCUMENTS_AllowOnNode(adcn_Location))
        AddIconMethod(CWT_ADCManager, 88, 2843, -1, -1);
    AddArchiveUpdateMethods();
    // Duplicating needs three consents: from the query, from the database and from the project
    // that would receive the new object.
    if (CanDuplicateLoc() && db->INFO_AllowDuplicateObject() && db->PROJECT_CanAddObjects(PrivPRJID))
        AddIconMethod(CWT_DuplicateLocDlg, 31, 2447, -1, -1);
    AddIconMethod(CWT_Publication, 150, 2277, -1, -1);
    if (const TYClass_QuarvoConfig* config = QuarvoConfig();
        config && config->ConfigSpecialFunctions()->ObjectCompare())
        AddIconMethod(CWT_CompareQuarvoObjects, 72, 6233, -1, -1);
    if (!MethodIsActive(CWT_BuildLocGroup) && !MethodIsActive(CWT_ProjectAddObj) &&
        db->PROJECT_CanDeleteObjects(PrivPRJID))
        AddIconMethod(CWT_DeleteLoc, 9, 2331, -1, -1);
    AddPopupMethod(CWT_Refresh, 2378);
    AddPopupMethod(CWT_Func_CloseQueryNode, 5867);
}

TYClass_ProjectParams* TYOMDB_Object::GetProjectParams() const
{
    if (!PYQ_TYQuery) return nullptr;
    return PYQ_TYQuery->QueryResult()->Projects()->FindProjectParams(PrivPRJID);
}

TY_Quarvo* TYOMDB_Object::GetObjectPrjDef() const
{
    const TYOM_Elementar* query = GetLocQueryKnoten();
    // The comparison with this prevents endless recursion should the query node found be the node
    // itself.
    return query && query != this ? query->GetObjectPrjDef() : nullptr;
}

QString TYOMDB_Object::GetQueryTemplateObjectID() const
{
    const TYClass_YQResultObject* result = GetQueryResultObject();
    return result ? result->ObjectIdent() : QString();
}

bool TYOMDB_Object::PrepareObjectQuery(TY_Quarvo* Query)
{
    auto* query = QuarvoCast<TYClass_YQQuery>(Query);
    TYClass_Database* db = GetDatabase();
    // All preconditions are tested before the query is touched, so a false result leaves it as it
    // was.
    if (!query || !db || !db->YDODatabase()) return false;
    const QString table = db->YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    // The project ID as a literal of the condition language (apostrophes
    // doubled), which the query binds as a value when it runs.
    query->InitSimpleLocQuery(table, table + QStringLiteral(".PRJ_ID"),
                              QStringLiteral("=") + TYQ_SQLFragment::DefaultLiteral(PrivPRJID), true);
    // The number needs no quoting: location 42 gives the condition "=42" on LOCID, which narrows
    // the project condition to one object.
    query->AddCondition(table + QStringLiteral(".LOCID"), QStringLiteral("=") + QString::number(PrivLOCID));
    return true;
}

void TYOMDB_Object::DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode)
{
    Q_UNUSED(CollectionMode);
    auto* info = QuarvoCast<TYClass_DataEditNodeInfo>(NodeInfo);
    TYClass_Database* db = GetDatabase();
    if (!info || !db || !GetLOCRegistryItem()) return;
    const QString type = ObjectTypeDecriptor();
    QStringList invTypes;
    // Without measurement services the list stays empty, yet object type and read-only state are
    // still filled in below.
    if (QuarvoDatabaseServices<IQuarvoMeasurementServices>()) db->MEASUREMENTS_GetInvTypes(type, invTypes);
    for (const QString& invType : invTypes)
        DataEdit_CheckAddMESEditInvType(db, invType, *info);
    info->SetObjectTypeDesc(type);
    info->SetNodeReadOnly(!db->PROJECT_CanEditMesData(PrivPRJID));
}

bool TYOMDB_Object::GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY,
                                   TADC_TreeEntryType& LinkObjType)
{
    TYClass_Database* db = GetDatabase();
    const auto* item = QuarvoCast<TObjectLOCRegistryItem>(GetLOCRegistryItem());
    // Without a registry entry there is no INVID to link documents to, so the base class decides.
    if (!db || !item) return TYOM_Elementar::GetADCLinkInfo(PRJID, INVID, READONLY, LinkObjType);
    PRJID = PrivPRJID;
    INVID = item->INVID;
    LinkObjType = AdcTet_Location;
    // Either a missing right in the project or a read-only object is enough to block editing.
    READONLY = !db->PROJECT_CanEditDocuments(PrivPRJID) || item->ObjectReadOnly();
    return true;
}

void TYOMDB_Object::RefreshDocuments()
{
    TYClass_Database* db = GetDatabase();
    if (!db || !QuarvoDatabaseServices<IQuarvoDocumentServices>() ||
        !db->DOCUMENTS_ShowDocumentsOnNode(adcn_Location))
        return;
    // The order matters: the flag is taken from the refreshed documents node, and image and child
    // marker are then computed from the flag. Updating the tree earlier would show the old state.
    RefreshDocumentsNode();
    CheckDetailsDocuments();
    TreeViewUI_RefreshImage();
    TreeViewUI_SetHasChildren(GetTreeViewUI_NodeHasChildren());
}

void TYOMDB_Object::MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs, QStringList& INVIDNames,
                                         TY_Quarvo*& Selectors)
{
    // Cleared before the first return, so the caller gets null and not a stale pointer even
    // without a database.
    Selectors = nullptr;
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    const auto* description = MeasurementDescriptionOf(*db);
    const int regType = description ? int(description->InvTypes()->GetRegType(InvType)) : 0;
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->OBJECT_ReadMesPointNames(*db, PRJ_ID(), LOC_ID(), regType, 0, INVIDs, INVIDNames,
                                     mponlt_dictionary);
}

bool TYOMDB_Object::AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                            const QString& OnlyFromPRJ)
{
    // ResultTypes is a bit mask; the node contributes only if the location bit is set. An empty
    // OnlyFromPRJ means no restriction to a project.
    if (!QueryResult || !PYQ_TYQuery || !(ResultTypes & (1u << tmofot_location))) return false;
    if (!OnlyFromPRJ.isEmpty() && PrivPRJID != OnlyFromPRJ) return false;
    TYClass_YQResultObject* result = GetQueryResultObject();
    return result && PYQ_TYQuery->AddResultObject(result, QueryResult) != nullptr;
}

bool TYOMDB_Object::IsADCINVID(const QString& AINVID) const
{
    if (TQuarvoInvid::ProjectOf(AINVID) != PrivPRJID) return false;
    qint32 loc = 0;
    if (!TQuarvoInvid::TryLocationIDOf(AINVID, loc) || loc != PrivLOCID) return false;
    // The ID must mean the location as a whole: with the right project and location, a number part
    // of 000 matches and 001 does not.
    return StrToIntZero(TQuarvoInvid::NumberTextOf(AINVID)) == 0;
}

bool TYOMDB_Object::CanDuplicateLoc() const
{
    return PYQ_TYQuery && PYQ_TYQuery->CanDuplicateLoc();
}

bool TYOMDB_Object::TrySelectQueryNode()
{
    TYOM_Elementar* query = GetLocQueryKnoten();
    if (!query || query == this) return false;
    query->TreeViewUI_SelectNode();
    // Pending messages run before the check, because their handling can still change the
    // selection; the result tells whether it held.
    ProcessAppMessages();
    return query->TreeViewUI_NodeIsSelected();
}
