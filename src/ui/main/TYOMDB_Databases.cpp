/*
 * Builds the upper levels of the object manager's tree: its root, the databases with their groups,
 * and their projects. Expanding a node is what opens things: a database opens its link in
 * TreeViewUI_CanAddChildsOnExpand and then gets its children, a project is opened in
 * TreeViewUI_AddChildsOnExpand. Whether something is open is asked of the database and its project
 * cache each time, not kept in the nodes. Closing runs the other way, projects before their
 * database, and leaves collapsed nodes that can expand again. The command lists follow from that
 * state.
 */
#include "ui/main/TYOMDB_Databases.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/TY_ViewHandlers.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDO_RowTypes.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_PluginReferenz.h"
#include "ui/main/TYOMDB_Documents.h"
#include "ui/main/TYOMDB_MesPoints.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOMSY_System.h"

#include <QCoreApplication>
#include <QRegularExpression>

QUARVO_CLASS_IMPL(TYOM_Quarvo)
QUARVO_CLASS_IMPL(TYOMDB_Databases)
QUARVO_CLASS_IMPL(TYOMDB_DatabaseGroup)
QUARVO_CLASS_IMPL(TYOMDB_Database)
QUARVO_CLASS_IMPL(TYOMDB_Project)
QUARVO_CLASS_IMPL(TYOMDB_RuntimeProject)

namespace {

// Stays false until SetQuarvoSystemDataLoaded changes it. The root reads it when it expands and
// adds the databases node only if it is true by then.
bool GSystemDataLoaded = false;

// Code 6 of the program's message: show the method list of the selected node.
constexpr int CodeShowSelectedMethods = 6;

// Collects the direct children of one type. The result is a list of its own, so a loop over it is
// not disturbed when the collection of Parent changes; its pointers are good only as long as the
// nodes live.
template <typename T>
QList<T*> ChildrenOfKind(const TY_Quarvo& Parent)
{
    QList<T*> list;
    for (int i = 0; i < Parent.Count(); ++i)
        if (auto* node = dynamic_cast<T*>(Parent.AtQuarvo(i))) list.append(node);
    return list;
}

// A method whose caption has no string resource.
void Named(TY3_Method* Method, const QString& Caption)
{
    if (Method) Method->MethodName = Caption;
}

// The document archive's rules are asked only when the archive is there: a
// program built without it offers no document management.
bool DatabaseAllowsDocumentsOn(TYClass_Database& Database, TADCObjectNode Node)
{
    return QuarvoDatabaseServices<IQuarvoDocumentServices>() && Database.DOCUMENTS_AllowOnNode(Node);
}

void LetPendingMessagesRun()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

bool QuarvoSystemDataLoaded()
{
    return GSystemDataLoaded;
}

void SetQuarvoSystemDataLoaded(bool Value)
{
    GSystemDataLoaded = Value;
}

// ---- TYOM_Quarvo ----------------------------------------------------------------------------

void TYOM_Quarvo::TreeViewUI_AddChildsOnExpand()
{
    if (QuarvoSystemDataLoaded()) TreeViewUI_AddChildClass(AddClassToCollection<TYOMDB_Databases>());
    TreeViewUI_AddChildClass(AddClassToCollection<TYOMSY_System>());
}

// ---- TYOMDB_Databases -----------------------------------------------------------------------

QString TYOMDB_Databases::GetUserClassName() const
{
    return GetResString(2424);
}

QString TYOMDB_Databases::GetDetails() const
{
    const TYClass_Databases* list = QuarvoDatabases();
    return QStringLiteral("%1 %2").arg(list ? list->Count() : 0).arg(GetResString(2115));
}

// Creates the group nodes first, then the database nodes, and then shows these under their groups.
// In the collection a database node is a child of this node even if the tree shows it under a
// group, which is why DatabaseNodes finds the grouped ones too.
void TYOMDB_Databases::TreeViewUI_AddChildsOnExpand()
{
    TYClass_Databases* list = QuarvoDatabases();
    if (!list) return;
    list->InitConfigDataBases();
    if (!TreeViewUI_HasConnection()) return;
    TYClass_QuarvoConfig* config = QuarvoConfig();

    QHash<QString, TYOMDB_DatabaseGroup*> groups;
    if (config)
        for (const QString& name : config->SystemDatabasesGroups) {
            auto* group = AddClassToCollection<TYOMDB_DatabaseGroup>();
            group->GroupName = name;
            // If a group name appears twice, both groups are shown, but the databases go to the
            // first one.
            if (!groups.contains(name)) groups.insert(name, group);
            TreeViewUI_AddChildNode(group, nullptr);
        }

    QList<TYOMDB_Database*> added;
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_Database* db = list->DatabaseAt(i);
        if (!db || !db->GetYOMVisible()) continue;
        auto* node = AddClassToCollection<TYOMDB_Database>();
        // Set before the node is shown, because caption and image are read from FDatabase.
        node->FDatabase = db;
        if (config) node->AllowPrjCreate = config->AllowProjectCreateInDatabase(db->DatabaseName());
        // A group name without a group node gives null, and the database then stands directly
        // below this node.
        if (const TYClass_DatabaseSettings* settings = db->Settings())
            node->FDatabaseGroup = groups.value(settings->YOMGroup(), nullptr);
        added.append(node);
    }
    TreeViewUI_BeginUpdate();
    try {
        for (TYOMDB_Database* node : added)
            TreeViewUI_AddChildNode(node, node->FDatabaseGroup);
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();

    // The default database is only selected, not opened. A name that has no node is ignored.
    if (config && !config->ConfigDatabase()->IgnoreDefaultDatabase()) {
        const QString name = config->ConfigDatabase()->DefaultDatabase();
        if (!name.isEmpty())
            if (TYOMDB_Database* node = FindDatabaseByName(name)) node->TreeViewUI_SelectNode();
    }
}

void TYOMDB_Databases::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return;
    if (config->ConfigDatabase()->UserDatabases()) AddIconMethod(CWT_DBConnectionCreate, 97, 7672, -1, 1084);
    if (config->ConfigSpecialFunctions()->ObjectCompare())
        AddIconMethod(CWT_CompareQuarvoObjects, 72, 6233, -1, -1);
}

// This node answers to node ID 1. A plug-in that asks for an empty object manager is enabled only
// while there are no children here.
bool TYOMDB_Databases::PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc)
{
    Q_UNUSED(Plugin);
    return NodeDesc.NodeID == 1 && (!NodeDesc.OnlyWhenYOMEmpty() || Count() == 0);
}

QList<TYOMDB_Database*> TYOMDB_Databases::DatabaseNodes() const
{
    return ChildrenOfKind<TYOMDB_Database>(*this);
}

// Ignores letter case and passes over nodes without a connection. A node returned from here
// therefore has both FDatabase and its link, and the callers use them without a further check.
TYOMDB_Database* TYOMDB_Databases::FindDatabaseByName(const QString& DBName) const
{
    for (TYOMDB_Database* node : DatabaseNodes())
        if (node->HasConnection() &&
            node->FDatabase->DatabaseName().compare(DBName, Qt::CaseInsensitive) == 0)
            return node;
    return nullptr;
}

// Expanding the node is what opens the database. The node is returned even if the opening did not
// succeed, so a caller that needs the link asks ConnectionIsOpen. Null means that no connected
// node has this name.
TYOMDB_Database* TYOMDB_Databases::OpenDatabase(const QString& DBName)
{
    TYOMDB_Database* node = FindDatabaseByName(DBName);
    if (!node) return nullptr;
    node->TreeViewUI_ExpandNode(false);
    LetPendingMessagesRun();
    return node;
}

void TYOMDB_Databases::DatabaseOpenEvent(const QString& DBName)
{
    if (TYOMDB_Database* node = FindDatabaseByName(DBName)) node->TreeViewUI_RefreshImage();
}

// Besides the image, the command list has to be shown again if the project is selected, as
// GetMethodList offers other commands once it is open.
void TYOMDB_Databases::ProjectOpenEvent(const QString& PrjID)
{
    TYOMDB_Project* node = SearchProjektKnoten(PrjID);
    if (!node) return;
    node->TreeViewUI_RefreshImage();
    if (node->TreeViewUI_NodeIsSelected()) PostQuarvoMainMessage(CodeShowSelectedMethods, 0);
}

// Asks the databases in their order, so if two of them have a project with this ID, the earlier
// one wins.
TYOMDB_Project* TYOMDB_Databases::SearchProjektKnoten(const QString& APrjID) const
{
    for (TYOMDB_Database* node : DatabaseNodes())
        if (TYOMDB_Project* project = node->SearchProjektKnoten(APrjID)) return project;
    return nullptr;
}

// Opens the databases whose settings ask for it. Each of them is also selected, so after several
// the last one keeps the selection.
void TYOMDB_Databases::CheckAutoOpenDatabases()
{
    for (TYOMDB_Database* node : DatabaseNodes()) {
        // A node without a connection is passed over: the ones after it may
        // still want to open.
        if (!node->HasConnection() || node->ConnectionIsOpen()) continue;
        try {
            TYClass_DatabaseSettings* settings = node->FDatabase->Settings();
            settings->ReadIniParams(node->FDatabase->YDODatabase()->YDODatabaseName(), false);
            if (settings->AutoOpen()) {
                node->TreeViewUI_ExpandNode(false);
                node->TreeViewUI_SelectNode();
            }
        } catch (...) {
            QuarvoLogCaught(u"CheckAutoOpenDatabases");
            // One database that cannot open keeps none of the others closed.
        }
    }
}

// Lists the databases that pass every filter. With tdbt_OpenDB and tdbt_AllowPrjCreate both set, a
// database must be open and also allow new projects.
void TYOMDB_Databases::ListViewUI_AddDatabases(TYE_CustomListViewHandler& Handler,
                                               TYOMDB_DatabasesAddOption AddOptions,
                                               const QString& ExcludeDBName)
{
    Handler.BeginUpdate();
    try {
        for (TYOMDB_Database* node : DatabaseNodes()) {
            if (!node->HasConnection()) continue;
            if (node->FDatabase->DatabaseName().compare(ExcludeDBName, Qt::CaseInsensitive) == 0) continue;
            if ((AddOptions & tdbt_OpenDB) && !node->ConnectionIsOpen()) continue;
            if ((AddOptions & tdbt_AllowPrjCreate) && !node->AllowPrjCreate) continue;
            node->ListViewUI_AddListItem(&Handler, -1);
        }
    } catch (...) {
        Handler.EndUpdate();
        throw;
    }
    Handler.EndUpdate();
}

// Adds a node for the database at position Idx, keeping the order by name. Example: with Alpha and
// Delta there, a new Beta passes Alpha, which is smaller, and is inserted before Delta. If no name
// is equal or greater, it goes to the end. Nodes in a group are passed over, because the tree does
// not show them at this level.
TYOMDB_Database* TYOMDB_Databases::AddNewDB(int Idx)
{
    TYClass_Databases* list = QuarvoDatabases();
    TYClass_Database* db = list ? list->DatabaseAt(Idx) : nullptr;
    if (!db) throw EQuarvoError::CreateStr(QStringLiteral("No database at position %1.").arg(Idx));
    TYOMDB_Database* before = nullptr;
    for (TYOMDB_Database* node : DatabaseNodes())
        if (!node->FDatabaseGroup && node->FDatabase &&
            node->FDatabase->DatabaseName().compare(db->DatabaseName(), Qt::CaseInsensitive) >= 0) {
            before = node;
            break;
        }
    TYOMDB_Database* node = nullptr;
    if (before) {
        node = InsertClassToCollection<TYOMDB_Database>(IndexOf(before));
        node->FDatabase = db;
        TreeViewUI_InsertChildNode(before, node);
    } else {
        node = AddClassToCollection<TYOMDB_Database>();
        node->FDatabase = db;
        TreeViewUI_AddChildNode(node, nullptr);
    }
    return node;
}

bool TYOMDB_Databases::HasOpenDatabase() const
{
    for (TYOMDB_Database* node : DatabaseNodes())
        if (node->ConnectionIsOpen()) return true;
    return false;
}

void TYOMDB_Databases::SystemMeasurementDescriptionChanged()
{
    for (TYOMDB_Database* node : DatabaseNodes())
        if (node->ConnectionIsOpen() && QuarvoDatabaseServices<IQuarvoMeasurementServices>())
            node->FDatabase->MEASUREMENTS_SystemMeasurementDescriptionChanged();
}

// Opens a database with the login that an outside caller gives. The login must be in the settings
// before the node expands, as the expansion opens the link. An empty user name or password is set
// as one blank. An unknown name throws 2465, so the result is not null.
TYOMDB_Database* TYOMDB_Databases::COM_OpenDatabase(const QString& DatabaseName, const QString& UserName,
                                                    const QString& Password)
{
    TYOMDB_Database* node = FindDatabaseByName(DatabaseName);
    if (!node) {
        COMErrorCode = 6;
        throw EQuarvoError::CreateResFmt(2465, {DatabaseName});
    }
    // The login of the run only: these setters never reach a saved file.
    TYClass_DatabaseSettings* settings = node->FDatabase->Settings();
    settings->SetUserName(UserName.isEmpty() ? QStringLiteral(" ") : UserName);
    settings->SetPassword(Password.isEmpty() ? QStringLiteral(" ") : Password);
    node->TreeViewUI_ExpandNode(false);
    return node;
}

// ---- TYOMDB_Database ------------------------------------------------------------------------

bool TYOMDB_Database::HasConnection() const
{
    // A database object can be there without a link. Code that goes on to use YDODatabase needs
    // both, and asks here.
    return FDatabase && FDatabase->YDODatabase();
}

bool TYOMDB_Database::ConnectionIsOpen() const
{
    return HasConnection() && FDatabase->IsOpen();
}

QString TYOMDB_Database::GetUserClassName() const
{
    return FDatabase ? FDatabase->DatabaseName() : GetResString(2324);
}

// Gives 25 without a connection, else the open or the closed image of the link. After a change of
// state TreeViewUI_RefreshImage has to be called, or the tree keeps showing the old image.
qint32 TYOMDB_Database::GetImageIndex() const
{
    if (!HasConnection()) return 25;
    return ConnectionIsOpen() ? FDatabase->YDODatabase()->GetOpenImageIndex()
                              : FDatabase->YDODatabase()->ClosedImageIndex();
}

QString TYOMDB_Database::GetHint() const
{
    return HasConnection() ? FDatabase->YDODatabase()->YOMHint() : QString();
}

QString TYOMDB_Database::GetDetails() const
{
    const QString hint = GetHint();
    return hint.isEmpty() ? TYOM_Elementar::GetDetails() : hint;
}

// The documents of a database are filed under the fixed pair DBDEF and DATABASE; a project uses
// its own ID together with PROJECT.
bool TYOMDB_Database::GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY,
                                     TADC_TreeEntryType& LinkObjType)
{
    if (!FDatabase) return TYOM_Elementar::GetADCLinkInfo(PRJID, INVID, READONLY, LinkObjType);
    PRJID = QStringLiteral("DBDEF");
    INVID = QStringLiteral("DATABASE");
    READONLY = FDatabase->INFO_DocumentsReadOnly();
    LinkObjType = AdcTet_Database;
    return true;
}

// Here the database must be closed and a file database, while the project's version demands that
// the project is open.
bool TYOMDB_Database::Publication_CanSendData()
{
    return HasConnection() && !IsHiddenMethod(CWT_SendData) && !ConnectionIsOpen() &&
           FDatabase->YDODatabase()->YDO_IsFileDataBase() && FDatabase->INFO_StateAllowCopyProject();
}

// Runs before the children are added and decides whether the node may expand: false means that
// there is no connection or that it did not open. It also adds the project nodes, so these stand
// above the folders that TreeViewUI_AddChildsOnExpand adds later.
bool TYOMDB_Database::TreeViewUI_CanAddChildsOnExpand()
{
    if (!HasConnection()) return false;
    // Lookups such as FindDatabaseByName go by name alone and could not tell two databases with
    // the same name apart.
    if (FDatabase->DuplicateName) throw EQuarvoError::CreateRes(3012);
    TQuarvoActionScope action(true, 2325, 2, 0);
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) {
        window->SetActionTxt(GetResString(1997));
        window->IncProgressPosition();
    }
    if (!FDatabase->IsOpen() && !FDatabase->INIT_OpenPhysicalLink()) return false;
    try {
        // The object details come from the objects' service; without it
        // there is nothing to prepare.
        if (QuarvoDatabaseServices<IQuarvoObjectServices>() && FDatabase->INFO_DetailsInObjectManager()) {
            if (IQuarvoActionWindow* window = QuarvoActionWindow()) {
                window->SetActionTxt(GetResString(3054));
                window->IncProgressPosition();
            }
            FDatabase->INFO_PrepareObjectDetails();
        }
        // With the customer's project manager the projects come from its table, as query nodes;
        // the ordinary project list is then not read.
        if (FDatabase->FOneTableSetDB && FDatabase->YDODatabase()->GetDIRWProjectManager()) {
            AddDIRWProjects();
        } else if (FDatabase->FOneTableSetDB && ShowProjectList()) {
            // With "ShowProjectList" off the projects are found only when
            // asked for (ProjektNeeded).
            if (TYClass_ProjectList* projects = FDatabase->GetProjectList())
                for (int i = 0; i < projects->Count(); ++i)
                    if (TYClass_ProjectParams* params = projects->ProjectParams(i)) AddProjektNode(*params);
        }
        if (FDatabase->FOneTableSetDB) {
            if (FDatabase->YDODatabase()->GetUniqueLocationID())
                for (auto it = FDatabase->FVirtualProjectNames.cbegin();
                     it != FDatabase->FVirtualProjectNames.cend(); ++it) {
                    auto* node = AddClassToCollection<TYOMDB_RuntimeProject>();
                    node->FDBCode = it.key();
                    node->FDisplayName = it.value();
                    TreeViewUI_AddChildNode(node, nullptr);
                }
        }
    } catch (...) {
        // A failure half way takes back both the children and the open link, so that the next
        // expansion starts again from a closed database.
        TreeViewUI_RemoveChildNodes();
        FDatabase->QuarvoClose();
        throw;
    }
    return true;
}

void TYOMDB_Database::TreeViewUI_AddChildsOnExpand()
{
    TreeViewUI_RefreshImage();
    if (FDatabase->FOneTableSetDB) {
        const bool types =
            QuarvoDatabaseServices<IQuarvoQueryServices>() && FDatabase->QUERY_AddYOMDatabaseQueries();
        if (types && !FDatabase->Settings()->HideDBSysQueries()) {
            if (FDatabase->INFO_ShowLocationTypeQueries()) AddYOMDB_ObjectsNode(*this);
            if (FDatabase->INFO_ShowMesPointTypeQueries()) AddYOMDB_MesPointsNode(*this);
        }
        // Each result type takes one bit of the mask, so the two shifts together ask for both
        // kinds of query.
        if (types && FDatabase->INFO_ShowDatabaseAdminQueries() &&
            FDatabase->QUERY_HasNodeQueries(yqqn_Database))
            AddSystemQueriesNodes(yqqn_Database, (1u << yqqrt_loc) | (1u << yqqrt_mes), QString());
        if (QuarvoDatabaseServices<IQuarvoDocumentServices>() &&
            FDatabase->DOCUMENTS_ShowDocumentsOnNode(adcn_DataBase))
            AddDocumentsNode();
    }
    if (TQuarvoMethods* keeper = QuarvoMethods()) keeper->DatabaseOpenEvent(FDatabase->DatabaseName());
}

// Builds the commands for the present state; the branch for an open database returns at its end,
// and the rest is for a closed one. In the open branch a customer project manager rules out both
// adding objects and ordinary project creation. Unique location IDs allow objects to be added at
// the database itself and rule out creating and copying projects.
void TYOMDB_Database::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddPopupMethod(CWT_DBPropertys, GetResString(2416) + QStringLiteral("..."));
    if (ConnectionIsOpen()) {
        TYDOBASDatabase* link = FDatabase->YDODatabase();
        const bool customer = link->GetDIRWProjectManager();
        const bool unique = link->GetUniqueLocationID();
        const bool addObjects = !customer && unique && FDatabase->INFO_AllowAddObject();
        const auto* types = ObjectTypeDefinitionsOf(*FDatabase);
        const bool dataTypes = !FDatabase->INFO_StateIsReadOnly() &&
                               FDatabase->INFO_StateAllowDataTypeManager() && types &&
                               types->HasObjectTypes();
        TYClass_QuarvoConfig* config = QuarvoConfig();
        AddPopupMethod(CWT_DatabaseConfig, 3219);
        AddIconMethod(CWT_CloseDatabase, 6, 2326, -1, 2730);
        AddIconMethod(CWT_DatabaseActions, 164, 11029, -1, -1);
        if (customer) AddIconMethod(CWT_ProjectCreateDIRW, 1, 2313, -1, -1);
        if (addObjects) {
            AddIconMethod(CWT_CreateLoc, 7, 2318, -1, -1);
            TQuarvoMethods* keeper = QuarvoMethods();
            if (!keeper || !keeper->HasMethodForm(CWT_DatabaseAddObjects))
                AddIconMethod(CWT_DatabaseAddObjects, 20, 2393, -1, -1);
            AddIconMethod(CWT_ImportGeneralData, 121, 4143, -1, -1);
            AddIconMethod(CWT_ImportSondis, 67, 2586, -1, -1);
        }
        if (!customer && !unique && AllowPrjCreate && FDatabase->INFO_AllowProjectCreate())
            AddIconMethod(CWT_ProjectCreate, 1, 2313, -1, -1);
        AddIconMethod(CWT_ObjectTypeUpdatesDB, 159, 2026, -1, -1);
        if (dataTypes) {
            AddIconMethod(CWT_MesDB_DTM, 35, 6208, -1, -1);
            const QString caption = GetUserClassName().toUpper();
            if (caption == QLatin1String("RUV") || caption == QLatin1String("RERADUV"))
                AddIconMethod(CWT_OvrelImportWst, 50, 7125, -1, -1);
        }
        if (FDatabase->INFO_StateAllowCopyProject() && !unique)
            AddIconMethod(CWT_ProjectCopyAll, 61, 2558, -1, -1);
        if (DatabaseAllowsDocumentsOn(*FDatabase, adcn_DataBase))
            AddIconMethod(CWT_ADCManager, 88, 2843, -1, -1);
        AddIconMethod(CWT_MapsManager, 94, 10233, -1, -1);
        if (FDatabase->INFO_AllowAddObject() && ShowProjectList())
            AddIconMethod(CWT_MOSNIMPEXT, 20, 21571, -1, -1);
        if (config && config->ConfigSpecialFunctions()->DBSep3Convert())
            AddIconMethod(CWT_ImportQueries, 17, 2450, -1, -1);
        AddIconMethod(CWT_SurferISOLine, 118, 3757, -1, -1);
        if (link->GetConfigParam(QStringLiteral("VURIDERUVIDUZU")) == QLatin1String("1"))
            AddIconMethod(CWT_WASK_Geothermie, 46, 9270, -1, -1);
        AddIconMethod(CWT_ObjectCalculateFormulas, 160, 10409, -1, -1);
        return;
    }
    if (!HasConnection()) return;
    TYClass_QuarvoConfig* config = QuarvoConfig();
    // A result of 0 means a usable configuration. Other values take away opening and publishing,
    // but not the commands for the user's own connections, so these can still be changed or
    // removed.
    const bool valid = FDatabase->YDODatabase()->ValidDatabaseConfig() == 0;
    if (valid) AddIconMethod(CWT_OpenDatabase, 5, 2325, -1, -1);
    if (config && config->ConfigDatabase()->UserDatabases() && FDatabase->Settings()->UserRegistry) {
        AddIconMethod(CWT_DBConnectionCreate, 98, 7679, -1, -1);
        AddIconMethod(CWT_DBConnectionDelete, 99, 7677, -1, -1);
    }
    if (valid && Publication_CanSendData()) AddIconMethod(CWT_Publication, 150, 2277, -1, -1);
}

bool TYOMDB_Database::CloseAllADCMethods()
{
    TQuarvoMethods* keeper = QuarvoMethods();
    return !keeper || !FDatabase || keeper->ADCCanDatabaseClose(FDatabase->DatabaseName());
}

// Closes the database unless an open method or a document window objects. Both are asked before
// this method closes anything, so a refusal leaves the node as it is.
void TYOMDB_Database::Close()
{
    if (TQuarvoMethods* keeper = QuarvoMethods())
        if (!keeper->CheckAllowChange(true, true)) return;
    if (!CloseAllADCMethods()) return;
    // The projects go first: once the database is closed, OpenProject returns null and
    // PROJECT_Close would no longer be called for them.
    for (TYOMDB_Project* project : ProjectNodes())
        project->Close();
    if (HasConnection()) FDatabase->QuarvoClose();
    // Collapsed with its button: the next expansion (a click, or the command
    // "Open database") opens it again.
    TreeViewUI_CollapseNode(false);
    TreeViewUI_RemoveChildNodes();
    // Comes after the children are removed; a node without children would otherwise offer no
    // button to expand it again.
    TreeViewUI_SetHasChildren(true);
    TreeViewUI_RefreshImage();
    if (TreeViewUI_NodeIsSelected()) PostQuarvoMainMessage(CodeShowSelectedMethods, 0);
}

TYOMDB_Project* TYOMDB_Database::AddProjektNode(const TYClass_ProjectParams& Params)
{
    // Projects stand before the objects node (and what follows it), else
    // before the documents node.
    TY_Quarvo* objects = GetLocationsNode();
    if (!objects) objects = GetDocumentsNode();
    if (!objects) {
        auto* node = AddClassToCollection<TYOMDB_Project>();
        // The parameters are assigned to the node's own object, because Params can be a local
        // object of the caller, as in CreateProject. This is done before the node is shown, since
        // its caption is made from them.
        node->FProjectParams->AssignClass(&Params);
        TreeViewUI_AddChildNode(node, nullptr);
        return node;
    }
    // Example: with two projects and the objects folder at index 2, the new project gets index 2
    // and the folder moves to 3.
    auto* node = InsertClassToCollection<TYOMDB_Project>(IndexOf(objects));
    node->FProjectParams->AssignClass(&Params);
    TreeViewUI_InsertChildNode(objects, node);
    return node;
}

// Checks the input, stores the project and then shows it. False means that the check failed, and
// nothing has been stored. The node is added only after PROJECT_Create has returned, so an
// exception from there leaves no node behind. The expansion at the end opens the new project.
bool TYOMDB_Database::CreateProject(const QString& PrjID, const QString& Name, const QString& Author,
                                    const QString& Alias, const QString& Report, const QString& Title,
                                    const QString& Client, const QString& GeoPosition,
                                    const QString& ExtClient, const QString& ExtContractor,
                                    const QString& ExtObjectType, QString& ErrorMessage)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    // After ErrorMessage the fields follow in reverse order, from ExtObjectType back to Name. They
    // are all strings, so the compiler would not notice two that are swapped.
    if (!FDatabase->PRJMAN_PrepareProjectParams(*params, PrjID, ErrorMessage, ExtObjectType, ExtContractor,
                                                ExtClient, GeoPosition, Client, Title, Report, Alias, Author,
                                                Name))
        return false;
    FDatabase->PROJECT_Create(*params);
    TYOMDB_Project* node = AddProjektNode(*params);
    node->TreeViewUI_SelectNode();
    node->TreeViewUI_ExpandNode(false);
    return true;
}

// Short form for a caller that has only a name and an author. The error text is dropped, so false
// is all that tells of a failed check.
bool TYOMDB_Database::CreateProject(const QString& Name, const QString& Author)
{
    QString dropped;
    return CreateProject(QString(), Name, Author, QString(), QString(), QString(), QString(), QString(),
                         QString(), QString(), QString(), dropped);
}

// Stores the changed parameters, then brings the entry in the project list and the tree node into
// line with them. False means that the project has no parameters or that the check failed; Project
// is unchanged then.
bool TYOMDB_Database::ModifyProject(TYClass_DatabaseProject& Project, const QString& Name,
                                    const QString& Author, const QString& Alias, const QString& Report,
                                    const QString& Title, const QString& Client, const QString& GeoPosition,
                                    const QString& ExtClient, const QString& ExtContractor,
                                    const QString& ExtObjectType, QString& ErrorMessage)
{
    TYClass_ProjectParams* params = Project.GetProjectParams();
    if (!params) return false;
    {
        // The check fills a scratch object, so the live parameters are not half changed when it
        // fails.
        auto scratch = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        if (!FDatabase->PRJMAN_PrepareProjectParams(*scratch, params->PrjID(), ErrorMessage, ExtObjectType,
                                                    ExtContractor, ExtClient, GeoPosition, Client, Title,
                                                    Report, Alias, Author, Name))
            return false;
    }
    params->SetPrjName(Name);
    params->SetPrjAuthor(Author);
    params->SetPrjAlias(Alias);
    if (FDatabase->GetHasZARVIEProjectManager()) {
        // The values go by position: Report is 0, Title 1, Client 2, GeoPosition 3, ExtClient 4,
        // ExtContractor 5 and ExtObjectType 6. The list is cleared first, since the new values
        // would otherwise follow the old ones.
        TYClass_StringList* extended = params->EnhancedProjectParams();
        extended->Clear();
        for (const QString& value :
             {Report, Title, Client, GeoPosition, ExtClient, ExtContractor, ExtObjectType})
            extended->AddString(value);
    }
    FDatabase->PRJMAN_Prepare();
    FDatabase->PRJMAN_HandleProjectParams(tecmd_update, *params);
    // The list can hold the very same object; it is up to date then and is not assigned to itself.
    if (TYClass_ProjectList* list = FDatabase->GetProjectList())
        if (TYClass_ProjectParams* entry = list->FindProjectParams(params->PrjID()); entry && entry != params)
            entry->AssignClass(params);
    if (TYOMDB_Project* node = SearchProjektKnoten(params->PrjID())) {
        node->FProjectParams->AssignClass(params);
        node->TreeViewUI_RefreshNodeName();
    }
    if (FDatabase->GetHasZARVIEProjectManager()) {
        try {
            auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
            access->LOCDEF_PrepareFirstY1BORLOGDefaults(*FDatabase, *params);
        } catch (const std::exception&) {
            // The change is stored; first defaults are only a convenience.
        }
    }
    return true;
}

// Deletes a project that is a child of this node; another one is ignored without an error. The
// project's node is removed at the end, so the caller must not use the reference afterwards.
void TYOMDB_Database::DeleteProject(TYOMDB_Project& Project)
{
    if (!FDatabase || Project.ParentQuarvo != this) return;
    const QString id = Project.PrjID();
    TreeViewUI_BeginUpdate();
    try {
        Project.Close();
        ObjectWasDeleted(id, -1);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->PROJECT_Delete(*FDatabase, *Project.FProjectParams);
        // The document windows close the project's pages unasked: only once
        // the project is really gone, else a failed delete lost their edits.
        if (TQuarvoMethods* keeper = QuarvoMethods()) keeper->ADCProjectDelete(FDatabase->DatabaseName(), id);
        // Takes the project ID and the database name from the node, so it has to run before the
        // node is removed.
        Project.DeleteFromHistory();
        // The selection moves to the database first, so that it does not rest on the node that
        // goes.
        TreeViewUI_SelectNode();
        TreeViewUI_RemoveChildNode(&Project);
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
}

QList<TYOMDB_Project*> TYOMDB_Database::ProjectNodes() const
{
    return ChildrenOfKind<TYOMDB_Project>(*this);
}

// Project IDs are compared exactly, unlike database names. Only projects that have a node are
// found; ProjektNeeded looks further.
TYOMDB_Project* TYOMDB_Database::SearchProjektKnoten(const QString& APrjID) const
{
    for (TYOMDB_Project* node : ProjectNodes())
        if (node->PrjID() == APrjID) return node;
    return nullptr;
}

TYOMDB_Project* TYOMDB_Database::SearchProjektKnotenByAlias(const QString& AAlias) const
{
    for (TYOMDB_Project* node : ProjectNodes())
        if (node->PrjAlias() == AAlias) return node;
    return nullptr;
}

// Read from the registry at each call, separately for each database name. A missing value counts
// as 1, so the list is shown unless 0 is stored.
bool TYOMDB_Database::ShowProjectList() const
{
    if (!FDatabase) return true;
    return RegReadInteger(QStringLiteral("Database"), FDatabase->DatabaseName(),
                          QStringLiteral("ShowProjectList"), 1) != 0;
}

// Returns the expanded node of the project or throws 2466, so the result is not null. If the
// project list is switched off, a project without a node is looked up in a list read for this call
// and gets its node now. With the list switched on, a missing node means an unknown project.
TYOMDB_Project* TYOMDB_Database::ProjektNeeded(const QString& APrjID)
{
    TYOMDB_Project* node = SearchProjektKnoten(APrjID);
    if (!node && FDatabase && !ShowProjectList()) {
        auto list = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
        FDatabase->PRJMAN_ReadProjectList(*list);
        for (int i = 0; i < list->Count(); ++i)
            if (TYClass_ProjectParams* params = list->ProjectParams(i); params && params->PrjID() == APrjID) {
                AddProjektNode(*params);
                break;
            }
        node = SearchProjektKnoten(APrjID);
    }
    if (!node) throw EQuarvoError::CreateResFmt(2466, {APrjID});
    node->TreeViewUI_ExpandNode(false);
    return node;
}

// ---- TYOMDB_Project -------------------------------------------------------------------------

void TYOMDB_Project::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    FProjectParams = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
}

QString TYOMDB_Project::PRJ_ID() const
{
    return FProjectParams ? FProjectParams->PrjID() : QString();
}

QString TYOMDB_Project::PrjAlias() const
{
    return FProjectParams ? FProjectParams->PrjAlias() : QString();
}

QString TYOMDB_Project::GetUserClassName() const
{
    TYClass_Database* db = GetDatabase();
    if (!FProjectParams) return QString();
    return db ? db->PRJMAN_GetYOMNodeText(*FProjectParams) : FProjectParams->PrjName();
}

namespace {

// Accepts groups of 8, 4, 4, 4 and 12 hexadecimal digits, with or without braces and with blanks
// around them. GetHint leaves such values out.
bool IsGuidText(const QString& Text)
{
    static const QRegularExpression guid(QStringLiteral(
        "^\\{?[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}?$"));
    return guid.match(Text.trimmed()).hasMatch();
}

QString CreateDateText(const TYClass_ProjectParams& Params)
{
    return Params.PrjCreateDate() == 0 ? QString() : DateToOrderedStr(Params.PrjCreateDate());
}

}  // namespace

QString TYOMDB_Project::GetHint() const
{
    if (!FProjectParams) return QString();
    QStringList lines{QStringLiteral("ID: ") + FProjectParams->PrjID(), FProjectParams->PrjAuthor(),
                      CreateDateText(*FProjectParams), FProjectParams->PrjAlias()};
    for (const QString& value : FProjectParams->GetEnhancedProjectParams())
        if (!IsGuidText(value)) lines << value;
    // Drops missing values, so that the hint has no blank lines. The ID line stays even without an
    // ID, because it begins with a fixed text.
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\r'));
}

QString TYOMDB_Project::GetDetails() const
{
    if (!FProjectParams) return TYOM_Elementar::GetDetails();
    QString created = GetResString(6048);
    if (!created.isEmpty()) created[0] = created[0].toUpper();
    // The four texts go in with a single arg call, so a percent sign followed by a digit in the
    // author's name is not taken for a placeholder.
    return QStringLiteral("%1: %2  %3: %4")
        .arg(created, CreateDateText(*FProjectParams), GetResString(2048), FProjectParams->PrjAuthor());
}

QString TYOMDB_Database::YOMDATA_DatabaseName() const
{
    return FDatabase ? FDatabase->DatabaseName() : QString();
}

// Looks the project up in the cache at each call, and gives null as soon as the database is
// closed. IsOpen builds on this and needs no flag that could become stale.
TYClass_DatabaseProject* TYOMDB_Project::OpenProject() const
{
    TYClass_Database* db = GetDatabase();
    if (!db || !db->IsOpen() || !FProjectParams) return nullptr;
    TYClass_DatabaseProjectsCache* cache = db->GetDatabaseProjectsCache();
    return cache ? cache->FindProject(FProjectParams->PrjID()) : nullptr;
}

bool TYOMDB_Project::IsOpen() const
{
    return OpenProject() != nullptr;
}

void TYOMDB_Project::TreeViewUI_AddChildsOnExpand()
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    // Has the project opened if it is not open yet. A failure ends the expansion with 2466 before
    // a child is added.
    if (!db->PROJECT_Needed(PrjID())) throw EQuarvoError::CreateResFmt(2466, {PrjID()});
    if (IsOpen()) {
        AddToHistory();
        if (db->INFO_ShowLocationTypeQueries()) AddYOMDB_ObjectsNode(*this);
        if (db->INFO_ShowMesPointTypeQueries()) AddYOMDB_MesPointsNode(*this);
        AddSystemQueriesNodes(yqqn_Project, (1u << yqqrt_loc) | (1u << yqqrt_mes), QString());
        if (QuarvoDatabaseServices<IQuarvoDocumentServices>() &&
            db->DOCUMENTS_ShowDocumentsOnNode(adcn_Project))
            AddDocumentsNode();
    }
    TreeViewUI_RefreshImage();
}

// Has the project opened without adding nodes to the tree. Here a missing database is an error as
// well, while the expansion just returns.
void TYOMDB_Project::YOMDATA_ProjectNeeded()
{
    TYClass_Database* db = GetDatabase();
    if (!db || !db->PROJECT_Needed(PrjID())) throw EQuarvoError::CreateResFmt(2466, {PrjID()});
}

// Also works on a project that is not open: the database is not asked then, but the node is
// collapsed and emptied all the same.
void TYOMDB_Project::Close()
{
    if (TYClass_DatabaseProject* project = OpenProject()) GetDatabase()->PROJECT_Close(project);
    // As the database: collapsed with its button, so that "Open project" opens it again.
    TreeViewUI_CollapseNode(false);
    TreeViewUI_RemoveChildNodes();
    TreeViewUI_SetHasChildren(true);
    TreeViewUI_RefreshImage();
}

// Puts an open project with a name at the front of the history. A known entry only moves. A new
// one leaves at most five: with five entries the last is cut off, four remain, and the new one
// makes five again.
void TYOMDB_Project::AddToHistory()
{
    TYClass_DatabaseProject* project = OpenProject();
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!project || !config || project->GetProjectName().isEmpty()) return;
    const QString entry = project->PROJECT_CreateString(true);
    QStringList& history = config->ProjectHistoryList;
    const int at = history.indexOf(entry);
    if (at >= 0) {
        history.move(at, 0);
        return;
    }
    while (history.size() > 4)
        history.removeAt(4);
    history.prepend(entry);
}

// An entry is split at its commas, and fields 1 and 2 are the database and the project ID. In
// "A,Main,P7" these are Main and P7. The database matches in any letter case, the ID only exactly.
// The search ends with the first match, so removing it cannot upset the loop.
void TYOMDB_Project::DeleteFromHistory()
{
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return;
    const QString dbName = GetDatabaseName();
    QStringList& history = config->ProjectHistoryList;
    for (int i = 0; i < history.size(); ++i) {
        const QStringList fields = history.at(i).split(QLatin1Char(','));
        // An entry with missing fields has empty ones.
        const QString entryDb = fields.value(1);
        const QString entryId = fields.value(2);
        if (entryId == PrjID() && entryDb.compare(dbName, Qt::CaseInsensitive) == 0) {
            history.removeAt(i);
            return;
        }
    }
}

bool TYOMDB_Project::GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY,
                                    TADC_TreeEntryType& LinkObjType)
{
    TYClass_Database* db = GetDatabase();
    if (!db) return TYOM_Elementar::GetADCLinkInfo(PRJID, INVID, READONLY, LinkObjType);
    PRJID = PrjID();
    INVID = QStringLiteral("PROJECT");
    READONLY = !db->PROJECT_CanEditDocuments(PrjID());
    LinkObjType = AdcTet_Project;
    return true;
}

bool TYOMDB_Project::Publication_CanSendData()
{
    TYClass_Database* db = GetDatabase();
    return db && !IsHiddenMethod(CWT_SendData) && db->INFO_StateAllowCopyProject() && IsOpen();
}

void TYOMDB_Project::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    TQuarvoMethods* keeper = QuarvoMethods();
    // Two different questions: whether the form for adding objects is open at all, and whether it
    // handles this very node. The first hides the command to add objects; the second hides closing
    // and deleting, which would take the project away from the form.
    const bool addObjOpen = keeper && keeper->HasMethodForm(CWT_ProjectAddObj);
    const bool addObjHere = keeper && keeper->MethodHandleYOMClass(CWT_ProjectAddObj, this);
    const bool open = IsOpen();
    if (!open) {
        // The caption is passed as 0, meaning no text resource, and Named then sets the text on
        // the method just added.
        Named(AddIconMethod(CWT_ProjectOpen, 2, 0, -1, -1), QStringLiteral("Open project"));
        AddIconMethod(CWT_ProjectCreate, 104, 3295, -1, -1);
    } else {
        if (!addObjHere)
            Named(AddIconMethod(CWT_ProjectClose, 3, 0, -1, -1), QStringLiteral("Close project"));
        AddIconMethod(CWT_ProjectCreate, 104, 3295, -1, -1);
        if (db->PROJECT_CanImportObjects(PrjID()) && !addObjOpen)
            AddIconMethod(CWT_ProjectAddObj, 20, 2393, -1, -1);
        if (DatabaseAllowsDocumentsOn(*db, adcn_Project)) AddIconMethod(CWT_ADCManager, 88, 2843, -1, -1);
    }
    if (db->INFO_StateAllowCopyProject()) AddIconMethod(CWT_ProjectCopy, 16, 2358, -1, -1);
    if (open) AddIconMethod(CWT_Publication, 150, 2277, -1, -1);
    // Also offered for a closed project, as DeleteProject closes it anyway. Both the database and
    // the project's own parameters must allow it, and an active CWT_BuildLocGroup hides it.
    if (!addObjHere && !MethodIsActive(CWT_BuildLocGroup) && db->INFO_AllowProjectDelete() &&
        FProjectParams && FProjectParams->CanDelete())
        AddIconMethod(CWT_ProjectDelete, 4, 2321, -1, -1);
    if (open) AddIconMethod(CWT_SampleMixer, 57, 7942, -1, -1);
    AddPopupMethod(CWT_Refresh, 2378);
}
