/*
 * Implements the base behaviour of the nodes in the object tree. A node keeps little itself and
 * looks up its database, project or query by climbing its parents, while change notices travel
 * down through the children. Its method list is filled by the Add functions, which filter out what
 * restrictions or rights forbid, and is then consulted when a method is started or called from
 * outside. Children are built on the first expansion and thrown away by a refresh, which may
 * expand the node again to rebuild them. The method list and life token exist only between
 * InitRuntime and DoneRuntime, so code using them has to cope with null.
 */
#include "ui/main/TYOM_Elementar.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYQ_ChangedQuarvoObject.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"

#include <QDir>

QUARVO_CLASS_IMPL(TYOM_Elementar)
QUARVO_CLASS_IMPL(TYOMSY_Folder)

namespace {

// The string resource of an ID as the nodes name their methods: IDs are 16
// bits, so -1 is 65535, which has no text.
QString NodeResText(qint32 ID)
{
    return GetResString(quint32(quint16(ID)));
}

// Looks for a filled slot instead of testing Count() > 0, so a collection holding nothing but null
// entries counts as having no children.
bool HasChildNodes(const TY_Quarvo& Node)
{
    for (int i = 0; i < Node.Count(); ++i)
        if (Node.AtQuarvo(i)) return true;
    return false;
}

// Ancestors that are not tree nodes, or are of another kind, are stepped over and do not end the
// climb. The nearest match wins, and null means the root was passed. The const_cast lets the const
// getters below hand out a node the caller may change.
TYOM_Elementar* NearestOfKind(const TYOM_Elementar* Start, TYOMNodeKind Kind, bool WithSelf)
{
    const TY_Quarvo* p = WithSelf ? Start : Start->ParentQuarvo;
    for (; p; p = p->ParentQuarvo)
        if (auto* node = dynamic_cast<const TYOM_Elementar*>(p); node && node->NodeKind() == Kind)
            return const_cast<TYOM_Elementar*>(node);
    return nullptr;
}

// Folder names compare without case for the letters a to z only.
bool SameFolderName(const QString& A, const QString& B)
{
    // The length check also makes a trailing slash significant: "maps/" and "maps" are different
    // folders here.
    if (A.size() != B.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        QChar a = A[i];
        QChar b = B[i];
        // Adding 32 turns 'A' (65) into 'a' (97). Characters outside A to Z stay as they are, so
        // "Ä" and "ä" do not match.
        if (a.unicode() >= 'A' && a.unicode() <= 'Z') a = QChar(a.unicode() + 32);
        if (b.unicode() >= 'A' && b.unicode() <= 'Z') b = QChar(b.unicode() + 32);
        if (a != b) return false;
    }
    return true;
}

bool IsObjectLike(TYOMNodeKind Kind)
{
    return Kind == yomk_Object || Kind == yomk_MesPoint;
}

}  // namespace

TYOMRef::TYOMRef(TYOM_Elementar* Node)
{
    // Takes the node's shared token, not the bare pointer, so that the node can end the reference
    // from its side. A null node leaves the reference empty, as does a node without a live runtime
    // that has no token.
    if (Node) FToken = Node->LifeToken();
}

// ---- Run-time state ----------------------------------------------------------------------

void TYOM_Elementar::InitRuntime()
{
    inherited::InitRuntime();
    DefaultMethod = CWT_Unknown;
    FMethodList.reset();
    FLifeToken.reset();
    // Set last: until this flag is true, MethodList and LifeToken create nothing. Both objects
    // were dropped above and come back on first use.
    FRuntimeLive = true;
}

// Created on first request, even from const methods, and never while the runtime is down. Callers
// must therefore test the result; once it is non-null they may use FMethodList directly.
TY3_MethodList* TYOM_Elementar::MethodList() const
{
    if (!FMethodList && FRuntimeLive) FMethodList = std::make_unique<TY3_MethodList>();
    return FMethodList.get();
}

// One token serves all references to this node, so a single reset in DoneRuntime reaches them
// together. When the live flag is already down, an existing token is still returned but a new one
// is no longer made.
std::shared_ptr<TYOM_Elementar* const> TYOM_Elementar::LifeToken()
{
    if (!FLifeToken && FRuntimeLive) FLifeToken = std::make_shared<TYOM_Elementar* const>(this);
    return FLifeToken;
}

void TYOM_Elementar::DoneRuntime()
{
    // Cleared before anything else so that calls coming back from the keeper during
    // YOMClassDestroy cannot create a new method list or token on a node that is being taken down.
    FRuntimeLive = false;
    FMethodList.reset();
    // The windows are told while their references still lead here, then
    // every reference reads as gone.
    if (TQuarvoMethods* keeper = QuarvoMethods()) keeper->YOMClassDestroy(this);
    FLifeToken.reset();
    inherited::DoneRuntime();
}

// ---- Ancestors ------------------------------------------------------------------------------

TYOM_Elementar* TYOM_Elementar::ParentKnoten() const
{
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* node = dynamic_cast<TYOM_Elementar*>(p)) return node;
    return nullptr;
}

TYOM_Elementar* TYOM_Elementar::GetDataBaseKnoten() const
{
    return NearestOfKind(this, yomk_Database, true);
}

TYClass_Database* TYOM_Elementar::GetDatabase() const
{
    const TYOM_Elementar* node = GetDataBaseKnoten();
    return node ? node->NodeDatabase() : nullptr;
}

QString TYOM_Elementar::GetDatabaseName() const
{
    const TYClass_Database* db = GetDatabase();
    return db ? db->DatabaseName() : QString();
}

void TYOM_Elementar::CloseCurrentDatabase()
{
    if (TYOM_Elementar* node = GetDataBaseKnoten()) node->Close();
}

TYOM_Elementar* TYOM_Elementar::GetProjektKnoten() const
{
    return NearestOfKind(this, yomk_Project, true);
}

// The project is reached by name and ID through the global database list, not through the database
// node above. The project parameters supply both keys, and a gap at any step, such as a database
// without a projects cache, gives null.
TYClass_DatabaseProject* TYOM_Elementar::GetProjekt() const
{
    const TYOM_Elementar* node = GetProjektKnoten();
    const TYClass_ProjectParams* params = node ? node->GetProjectParams() : nullptr;
    TYClass_Databases* databases = QuarvoDatabases();
    if (!params || !databases) return nullptr;
    TYClass_Database* db = databases->FindDataBase(params->PrjDatabaseName());
    if (!db || !db->GetDatabaseProjectsCache()) return nullptr;
    return db->GetDatabaseProjectsCache()->FindProject(params->PrjID());
}

// The search includes the node itself, so this is true for the database node too. It turns false
// from a project node downwards, even though a database may lie further up.
bool TYOM_Elementar::IsChildOfDatabase() const
{
    return GetDataBaseKnoten() && !GetProjektKnoten();
}

TYOM_Elementar* TYOM_Elementar::GetLocQueryKnoten() const
{
    return NearestOfKind(this, yomk_ObjectQuery, true);
}

TYOM_Elementar* TYOM_Elementar::GetMesQueryKnoten() const
{
    return NearestOfKind(this, yomk_MesQuery, true);
}

// ---- Method list ---------------------------------------------------------------------------

void TYOM_Elementar::GetMethodList()
{
    // Only empties the list. The Add methods append without looking for duplicates, so a rebuild
    // has to start from here.
    if (TY3_MethodList* list = MethodList()) list->Clear();
}

// Returns null when there is no live list or the restriction configuration refuses the method, so
// a caller wanting to adjust the entry must test the result. The list owns the entry. Unlike the
// popup variant, this one does not ask IsHiddenMethod.
TY3_Method* TYOM_Elementar::AddIconMethod(TMethodIdent AMethodIdent, qint32 AMethodImage,
                                          qint32 AMethodNameId, qint32 APopupImage, qint32 AMethodShortNameID)
{
    if (!MethodList()) return nullptr;
    if (const TYClass_MethodRestrictionConfig* restrictions = QuarvoMethodRestrictionConfig();
        restrictions && !restrictions->MethodAvailable(AMethodIdent))
        return nullptr;
    auto method = std::make_unique<TY3_Method>();
    method->MethodIdent = AMethodIdent;
    method->MethodCallType = MCT_Icon;
    method->MethodImage = AMethodImage;
    method->PopupImage = APopupImage;
    method->MethodName = NodeResText(AMethodNameId);
    method->MethodShortName = AMethodShortNameID == -1 ? QString() : NodeResText(AMethodShortNameID);
    method->MethodYOMVisible = true;
    method->GlobalMethodIndex = -1;
    return FMethodList->Add(std::move(method));
}

void TYOM_Elementar::AddPopupMethod(TMethodIdent AMethodIdent, const QString& AMethodName)
{
    if (!MethodList() || IsHiddenMethod(AMethodIdent)) return;
    auto method = std::make_unique<TY3_Method>();
    method->MethodIdent = AMethodIdent;
    method->MethodCallType = MCT_Popup;
    method->MethodImage = 0;
    method->PopupImage = -1;
    method->MethodName = AMethodName;
    FMethodList->Add(std::move(method));
}

void TYOM_Elementar::AddPopupMethod(TMethodIdent AMethodIdent, qint32 AMethodNameId)
{
    // Tested here as well as in the text overload, so that no resource string is fetched for a
    // method that will not be listed.
    if (IsHiddenMethod(AMethodIdent)) return;
    AddPopupMethod(AMethodIdent, NodeResText(AMethodNameId));
}

void TYOM_Elementar::AddGraphicMethod()
{
    // Works as a toggle: while a CWT_GrfMain form is open the entry offers CWT_SwitchToGll
    // instead, under the same image and the same text.
    AddIconMethod(MethodIsActive(CWT_GrfMain) ? CWT_SwitchToGll : CWT_GrfMain, 26, 3606, -1, -1);
}

// The XR import and the KEBZ update of layer versions carry no right of
// their own to be granted: offered like the TIMRO import, under 9114.
void TYOM_Elementar::AddArchiveUpdateMethods()
{
    // The first entry takes one of two idents: the VEKT import if the user holds that right,
    // otherwise the TIMRO import. The archive move has no such substitute and is left out without
    // its right. Each entry still passes the restriction check in AddIconMethod.
    AddIconMethod(IsUserMethod(CWT_VEKT_ImportExtData) ? CWT_VEKT_ImportExtData : CWT_TIMRO_ImportExtData, 95,
                  21572, -1, -1);
    if (IsUserMethod(CWT_VEKT_MoveToArchiv)) AddIconMethod(CWT_VEKT_MoveToArchiv, 83, 21573, -1, -1);
    AddIconMethod(CWT_XR_ImportToArchive, 95, 9114, -1, -1);
    AddIconMethod(CWT_KEBZ_UpdateArchive, 95, 9114, -1, -1);
}

bool TYOM_Elementar::HasMethodInList(TMethodIdent AType) const
{
    return FMethodList && FMethodList->HasMethod(AType);
}

// Active means that the keeper has a form for the method. Without a keeper nothing is active.
bool TYOM_Elementar::MethodIsActive(TMethodIdent AType) const
{
    const TQuarvoMethods* keeper = QuarvoMethods();
    return keeper && keeper->HasMethodForm(AType);
}

void TYOM_Elementar::StartPossibleAndNotActiveMethod(TMethodIdent AType)
{
    // The method must be in the list as last built, so a method filtered out there cannot be
    // started this way. The start itself is left to the main message handler.
    if (HasMethodInList(AType) && !MethodIsActive(AType)) PostQuarvoMainMessage(QuarvoCodeStartMethod, AType);
}

void TYOM_Elementar::GetMethodNames(QStringList& AList) const
{
    if (!FMethodList) return;
    for (const auto& m : FMethodList->Methods)
        AList << m->MethodName;
}

// Any one of three sources can hide a method: the solution design, the user rights of the node's
// database, or the query check at the end. A source that is absent hides nothing, and an ident
// without a registered reference counts as visible.
bool TYOM_Elementar::IsHiddenMethod(TMethodIdent AMethodIdent)
{
    const TQuarvoMethods* keeper = QuarvoMethods();
    const TY3_MethodReferenz* ref = keeper ? keeper->MethodReferenzes.Find(AMethodIdent) : nullptr;
    if (!ref) return false;
    if (const TYClass_SolutionDesign* design = QuarvoSolutionDesign()) {
        if (const TYClass_SolutionMethods* methods = design->GetSolutionMethods();
            methods && methods->IsHiddenMethod(quint32(ref->MethodVUID)))
            return true;
    }
    if (GetDataBaseKnoten()) {
        const TYClass_Database* db = GetDatabase();
        if (db && db->UserRights() && db->UserRights()->IsHiddenMethod(ref->MethodVUID)) return true;
    }
    return IsHiddenQueryMethod(ref->MethodVUID);
}

// The defaults are the reverse of IsHiddenMethod: a missing database, reference or rights object
// means the right is not held.
bool TYOM_Elementar::IsUserMethod(TMethodIdent AMethodIdent) const
{
    if (!GetDataBaseKnoten()) return false;
    const TQuarvoMethods* keeper = QuarvoMethods();
    const TY3_MethodReferenz* ref = keeper ? keeper->MethodReferenzes.Find(AMethodIdent) : nullptr;
    const TYClass_Database* db = GetDatabase();
    return ref && db && db->UserRights() && db->UserRights()->IsUserMethod(ref->MethodVUID);
}

void TYOM_Elementar::COM_CheckCalledMethodReferenz(qint32 AMethodID)
{
    // Relies on the list having been built beforehand; with no list, each ID is refused. The error
    // code is set before the throw because nothing after it would run.
    if (HasMethodInList(TMethodIdent(AMethodID))) return;
    COMErrorCode = 14;
    throw EQuarvoError::CreateResFmt(2469, {AMethodID});
}

bool TYOM_Elementar::Publication_CanMesExport()
{
    const TYOMNodeKind kind = NodeKind();
    if (kind != yomk_MesQuery && kind != yomk_MesPoint && kind != yomk_MesSelection) return false;
    TYClass_Database* db = GetDatabase();
    const TYClass_MeasurementDescription* description = db ? MeasurementDescriptionOf(*db) : nullptr;
    return description && description->DataTypes() && description->DataTypes()->Count() > 0;
}

bool TYOM_Elementar::Publication_CanXMLExport()
{
    return NodeKind() == yomk_ObjectQuery || NodeKind() == yomk_Object;
}

namespace {

bool DatabaseHasGroundDescriptions(TYClass_Database* Database)
{
    const auto* types = Database ? ObjectTypeDefinitionsOf(*Database) : nullptr;
    return types && types->GroundDescription_HasObjectStructure();
}

}  // namespace

bool TYOM_Elementar::Publication_CanAGSExport()
{
    if (NodeKind() != yomk_ObjectQuery && NodeKind() != yomk_Object) return false;
    return DatabaseHasGroundDescriptions(GetDatabase());
}

bool TYOM_Elementar::Publication_CanUnzipDataSequences()
{
    if (NodeKind() != yomk_ObjectQuery) return false;
    TYClass_YQQuery* query = GetObjectQuery();
    TYClass_Database* db = GetDatabase();
    const auto* types = db ? ObjectTypeDefinitionsOf(*db) : nullptr;
    // Both are needed below: the query supplies the object type, and the definitions supply its
    // table structure.
    if (!query || !types) return false;
    const TYClass_TableStructure* sequences = types->FindObjectTypeCoreStructure(query->ObjectDescriptor, 10);
    return sequences && sequences->GetDescription()->IsMainTab();
}

bool TYOM_Elementar::Publication_CanGMSExport()
{
    if (NodeKind() != yomk_ObjectQuery) return false;
    // Asks the global type definitions, not those of the node's database as the neighbouring
    // checks do, so the answer does not depend on which database the node belongs to.
    const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
    return types && types->HasLayerQueryObjectTypes();
}

bool TYOM_Elementar::Publication_CanGroundDescriptionsExport()
{
    if (NodeKind() != yomk_ObjectQuery) return false;
    TYClass_Database* db = GetDatabase();
    // A database with read-only object data is refused before its type definitions are looked at.
    return db && !db->INFO_ObjectDataReadOnly() && DatabaseHasGroundDescriptions(db);
}

// ---- Children -----------------------------------------------------------------------------------

void TYOM_Elementar::ExpandingEvent(bool& AllowExpansion)
{
    // Starts as false so that an exception leaves the expansion refused. Children already present
    // are kept as they are; they are loaded only when there are none. If loading yields nothing,
    // the expand button is removed, and Refresh puts it back.
    AllowExpansion = false;
    if (HasChildNodes(*this)) {
        AllowExpansion = true;
        return;
    }
    TreeViewUI_BeginUpdate();
    try {
        if (TreeViewUI_CanAddChildsOnExpand()) TreeViewUI_AddChildsOnExpand();
    } catch (...) {
        // The user can try again: the button stays.
        TreeViewUI_SetHasChildren(true);
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
    AllowExpansion = HasChildNodes(*this);
    if (!AllowExpansion) TreeViewUI_SetHasChildren(false);
}

void TYOM_Elementar::TreeViewUI_HandleExpandingEvent(bool& AllowExpansion)
{
    ExpandingEvent(AllowExpansion);
    // The keeper hears only of expansions that were granted, at which point the children exist.
    if (AllowExpansion)
        if (TQuarvoMethods* keeper = QuarvoMethods()) keeper->YOMClassExpanded(this);
}

void TYOM_Elementar::TreeViewUI_HandleOnDblClick()
{
    // A node with children is the tree's: it expands or collapses.
    if (HasChildNodes(*this)) return;
    if (DefaultMethod != CWT_Unknown) StartPossibleAndNotActiveMethod(DefaultMethod);
}

void TYOM_Elementar::BeforeRefreshChilds()
{
    // The node comes first, then its children, down the whole subtree. Refresh calls this while
    // the old children still exist, which is their last chance to react before they are removed.
    BeforeRefresh();
    for (int i = 0; i < Count(); ++i)
        if (auto* child = dynamic_cast<TYOM_Elementar*>(AtQuarvo(i))) child->BeforeRefreshChilds();
}

void TYOM_Elementar::Refresh(bool ForceExpand, bool NoExpand)
{
    // The keeper can veto the refresh. In that case nothing changes, and neither BeforeRefresh nor
    // AfterRefresh runs.
    if (TQuarvoMethods* keeper = QuarvoMethods()) {
        TMethodIdent refusing = CWT_Unknown;
        if (!keeper->CanChangeNode(true, refusing)) return;
    }
    BeforeRefreshChilds();
    TreeViewUI_BeginUpdate();
    try {
        TreeViewUI_RefreshNodeName();
        if (HasChildNodes(*this)) {
            const bool wasExpanded = TreeViewUI_NodeIsExpanded();
            TreeViewUI_RemoveChildNodes();
            // NoExpand outranks ForceExpand. With both false, a node that was open is reopened and
            // a closed one stays closed with its children removed.
            if (!NoExpand && (ForceExpand || wasExpanded)) {
                // A view keeps an emptied node open; closing it first makes
                // the expansion build the children again.
                if (wasExpanded) TreeViewUI_CollapseNode(false);
                TreeViewUI_ExpandNode(false);
            }
        } else {
            // An earlier expansion that found nothing has taken the button away, so it is restored
            // here to let the node be tried again.
            TreeViewUI_SetHasChildren(true);
            if (ForceExpand && !NoExpand) TreeViewUI_ExpandNode(false);
        }
    } catch (...) {
        // The update bracket must be closed on this path too. AfterRefresh is skipped when the
        // refresh failed.
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
    AfterRefresh();
}

// ---- Location register ------------------------------------------------------------------------

bool TYOM_Elementar::GetResultObjectKey(QString& PrjID, qint32& LocID) const
{
    // On false the two output arguments keep the values the caller gave them.
    const TYClass_YQResultObject* result = GetQueryResultObject();
    if (!result) return false;
    PrjID = result->PRJID();
    LocID = result->LocationID();
    return true;
}

TY_Quarvo* TYOM_Elementar::GetLOCRegistryItem() const
{
    QString prjID;
    qint32 locID = 0;
    TYClass_Database* db = GetDatabase();
    if (!db || !GetResultObjectKey(prjID, locID)) return nullptr;
    try {
        return OBJECT_LOCRegistryItemNeeded(*db, prjID, locID);
    } catch (...) {
        // A node whose register row cannot be read has none.
        QuarvoLogCaught(u"GetLOCRegistryItem");
        return nullptr;
    }
}

// A node without a query result, a database or a readable register row gives an empty text, not an
// error. ObjectINVID behaves the same way.
QString TYOM_Elementar::ObjectTypeDecriptor() const
{
    const auto* item = QuarvoCast<TObjectLOCRegistryItem>(GetLOCRegistryItem());
    return item ? item->ObjectType : QString();
}

QString TYOM_Elementar::ObjectINVID() const
{
    const auto* item = QuarvoCast<TObjectLOCRegistryItem>(GetLOCRegistryItem());
    return item ? item->INVID : QString();
}

void TYOM_Elementar::DataEdit_CheckAddMESEditInvType(TYClass_Database* TheDataBase, const QString& InvType,
                                                     TYClass_DataEditNodeInfo& DataEditNodeInfo)
{
    TYClass_MESEditInvTypes* list = DataEditNodeInfo.NodeInvTypes();
    // Keeps each type once in the list, however many objects share it. Without a measurement
    // description the entry is still added, but with its descriptor alone and no name or register
    // type.
    if (list->HasInvType(InvType)) return;
    const auto* description = TheDataBase ? MeasurementDescriptionOf(*TheDataBase) : nullptr;
    auto* entry = list->AddClassToCollection<TYClass_MESEditInvType>();
    entry->SetInvTypeDesc(InvType);
    if (description) {
        entry->SetInvTypeName(description->InvTypes()->GetInvTypeName(InvType));
        entry->SetInvTypeRegType(description->InvTypes()->GetRegType(InvType));
    }
}

void TYOM_Elementar::DataEdit_GetResultObjectNodeInfo(TYClass_YQQuery* YQQuery,
                                                      TYClass_YQResultObject* YQResultObject,
                                                      TYClass_DataEditNodeInfo& DataEditNodeInfo) const
{
    Q_UNUSED(YQQuery);
    TYClass_Database* db = GetDatabase();
    if (!db || !YQResultObject) return;
    // Unlike GetLOCRegistryItem, a failed read is passed on to the caller here. If there is no
    // row, the node info is left untouched.
    const TObjectLOCRegistryItem* item =
        OBJECT_LOCRegistryItemNeeded(*db, YQResultObject->PRJID(), YQResultObject->LocationID());
    if (!item) return;
    DataEdit_CheckAddMESEditInvType(db, YQResultObject->INVTYPE(), DataEditNodeInfo);
    DataEditNodeInfo.SetObjectTypeDesc(item->ObjectType);
    // The flag is only ever set here, not cleared, so when several objects are gathered into one
    // node info a single project that cannot be edited makes it read-only.
    if (!db->PROJECT_CanEditMesData(YQResultObject->PRJID())) DataEditNodeInfo.SetNodeReadOnly(true);
}

QString TYOM_Elementar::INV_TYPE() const
{
    return GetInvTypeOfID(INV_ID());
}

void TYOM_Elementar::ReadLOCREG(TYClass_Table& LOCRegistry) const
{
    // Cleared before any check, so that a node without a key or database leaves an empty table and
    // no rows of a previous call.
    LOCRegistry.ClearRecords();
    QString prjID;
    qint32 locID = 0;
    TYClass_Database* db = GetDatabase();
    if (!db || !GetResultObjectKey(prjID, locID)) return;
    try {
        TObjectLOCRegistry record;
        db->OBJECT_ReadLOCREG(prjID, locID, &LOCRegistry, QString(), record);
    } catch (...) {
        // A register that cannot be read counts as empty.
        QuarvoLogCaught(u"ReadLOCREG");
        // The failed read may already have added rows; they are dropped so that no partial
        // register is seen.
        LOCRegistry.ClearRecords();
    }
}

// ---- Walks ----------------------------------------------------------------------------------------

namespace {

// Descends through folders and queries but stops at objects and measuring points, whose own
// children are not visited. A null list means that all objects are checked, while an empty one
// checks none. The image is refreshed in either case.
void MesEditChangeWalk(TYOM_Elementar& Node, const QStringList* INVIDs)
{
    for (int i = 0; i < Node.Count(); ++i) {
        auto* child = dynamic_cast<TYOM_Elementar*>(Node.AtQuarvo(i));
        if (!child) continue;
        if (IsObjectLike(child->NodeKind())) {
            if (!INVIDs || INVIDs->contains(child->INV_ID())) child->CheckDetailsMeasurements();
            child->TreeViewUI_RefreshImage();
        } else {
            MesEditChangeWalk(*child, INVIDs);
        }
    }
}

}  // namespace

void TYOM_Elementar::DBMesEditChange(const QStringList* CheckObjectDetailsINVIDs)
{
    const TYClass_Database* db = GetDatabase();
    if (!db || !db->INFO_DetailsInObjectManager()) return;
    BeginWaitCursor();
    try {
        MesEditChangeWalk(*this, CheckObjectDetailsINVIDs);
    } catch (...) {
        EndWaitCursor();
        throw;
    }
    EndWaitCursor();
}

namespace {

void RenameObjectNode(TYOM_Elementar& Node, TYClass_QuarvoObject& Object)
{
    // Project and location are compared together, because the key of an object consists of both.
    if (Node.PRJ_ID() != Object.ProjectID() || Node.LOC_ID() != Object.ObjectID()) return;
    TYClass_YQQuery* query = Node.GetObjectQuery();
    TYClass_YQResultObject* result = Node.GetQueryResultObject();
    // A grouped result is left alone, and so is one whose query does not supply a changed name.
    // The new name is stored in the result before the node redraws its text.
    if (!query || !result || query->QueryExecuteType() == yqqet_group) return;
    TYQ_ChangedQuarvoObject changed(Object);
    QString name;
    if (!query->GetChangedObjectName(*result, changed, name)) return;
    result->SetVisName(name);
    Node.TreeViewUI_RefreshNodeName();
}

// Does not stop at the first hit: the same object can appear under several queries, and each of
// them forms the visible name in its own way.
void ObjectNameWalk(TYOM_Elementar& Node, TYClass_QuarvoObject& Object)
{
    for (int i = 0; i < Node.Count(); ++i) {
        auto* child = dynamic_cast<TYOM_Elementar*>(Node.AtQuarvo(i));
        if (!child) continue;
        if (IsObjectLike(child->NodeKind()))
            RenameObjectNode(*child, Object);
        else
            ObjectNameWalk(*child, Object);
    }
}

}  // namespace

void TYOM_Elementar::ObjectNameChanged(TYClass_QuarvoObject* QuarvoObject)
{
    // Starts at the database node, not at this one, so that occurrences in sibling branches are
    // renamed as well. One update bracket covers the whole walk.
    TYOM_Elementar* database = GetDataBaseKnoten();
    if (!database) return;
    TreeViewUI_BeginUpdate();
    try {
        database->ObjectNameHasChanged(QuarvoObject);
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
}

void TYOM_Elementar::ObjectNameHasChanged(TYClass_QuarvoObject* QuarvoObject)
{
    if (QuarvoObject) ObjectNameWalk(*this, *QuarvoObject);
}

// ---- Selector lists -------------------------------------------------------------------------------

namespace {

const TYClass_MeasurementDescription* SelectorDescription(const TYOM_Elementar& Node, TY_Quarvo* PropQuarvo)
{
    if (!QuarvoCast<TYClass_Selector>(PropQuarvo)) return nullptr;
    TYClass_Database* db = Node.GetDatabase();
    return db ? MeasurementDescriptionOf(*db) : nullptr;
}

}  // namespace

void TYOM_Elementar::TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List)
{
    Q_UNUSED(PropID);
    if (!QuarvoCast<TYClass_Selector>(PropQuarvo) || !GetDatabase()) return;
    constexpr qint32 PR_DatTypes = 122;
    // The bracketed entry for the data types property always comes first and is added even when no
    // measurement description is available. The data types follow it.
    TabList_AddListItem(List, QLatin1Char('(') + GetResString(3325) + QLatin1Char(')'), PR_DatTypes);
    if (const TYClass_MeasurementDescription* description = SelectorDescription(*this, PropQuarvo)) {
        QList<QPair<QString, TY_Quarvo*>> dataTypes;
        description->GUI_BuildDataTypesList(QString(), dataTypes,
                                            datatlopt_ComplexDataTypes | datatlopt_AddImage);
        for (const auto& entry : dataTypes)
            List.append(entry.first);
    }
}

bool TYOM_Elementar::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                        TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropID);
    InfoHint.clear();
    // A description is returned only if PropQuarvo is a selector, so the cast in the call below
    // cannot give null. Without one the tree is left as it is, and the result is still true.
    if (const TYClass_MeasurementDescription* description = SelectorDescription(*this, PropQuarvo))
        description->GUI_BuildSelectorParameters(Tree, nullptr,
                                                 QuarvoCast<TYClass_Selector>(PropQuarvo)->SelectionObject());
    return true;
}

// ---- Folders --------------------------------------------------------------------------------------

void TYOM_Elementar::ProcessClass_RefreshExecutedQuery(TYOM_Elementar& Node)
{
    if (Node.NodeKind() != yomk_ObjectQuery && Node.NodeKind() != yomk_MesQuery) return;
    TYClass_YQQuery* query = Node.GetObjectQuery();
    if (!query || query->QueryExecuteType() != yqqet_sqlselect || !query->Executed) return;
    // Reset before the refresh so that the rebuild finds the query marked as not executed.
    // ForceExpand then opens the node even if it was closed.
    query->Executed = false;
    Node.Refresh(true, false);
}

// Builds the whole folder tree at once, not level by level on expansion. It does not look for
// folder nodes already present, so it expects a node without them. An empty folder name ends it
// without adding anything.
void TYOM_Elementar::AddFolders()
{
    const QString folder = GetFolderName();
    if (folder.isEmpty()) return;
    QStringList subfolders;
    GetSubDirectories(folder, subfolders, false, true);
    for (const QString& path : subfolders) {
        auto* child = AddClassToCollection<TYOMSY_Folder>();
        // Names are stored with a closing slash, so "data/maps" becomes "data/maps/". FindFolder
        // compares whole names and depends on this form.
        child->FolderName = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
        // The child is attached to the view before its own AddFolders runs, because that call
        // hangs the next level below it.
        TreeViewUI_AddChildNode(child, nullptr);
        child->AddFolders();
    }
}

namespace {

// Searches depth first and returns the first match. Nodes that are not folders are never returned,
// but their children are still searched.
TYOM_Elementar* SearchFolderNode(TYOM_Elementar& Node, const QString& FolderName)
{
    for (int i = 0; i < Node.Count(); ++i) {
        auto* child = dynamic_cast<TYOM_Elementar*>(Node.AtQuarvo(i));
        if (!child) continue;
        if (child->NodeKind() == yomk_Folder && SameFolderName(child->GetFolderName(), FolderName))
            return child;
        if (TYOM_Elementar* found = SearchFolderNode(*child, FolderName)) return found;
    }
    return nullptr;
}

}  // namespace

TYOM_Elementar* TYOM_Elementar::FindFolder(const QString& FolderName)
{
    // The node itself is compared whatever its kind, whereas below it only folder nodes can match.
    // The name has to carry its closing slash to find a node made by AddFolders.
    if (SameFolderName(GetFolderName(), FolderName)) return this;
    return SearchFolderNode(*this, FolderName);
}

QString TYOMSY_Folder::GetUserClassName() const
{
    // Gives the last part of the path: "data/maps/" loses its slash, the remaining one is found at
    // index 4, and the text from index 5 is "maps". Without a slash lastIndexOf gives -1, so the
    // whole name is returned; a name made of slashes alone gives an empty text.
    QString name = FolderName;
    while (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}
