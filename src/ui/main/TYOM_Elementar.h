// The base of every node of the object-manager trees (TYOM_Elementar): its
// children are built on first expansion and rebuilt on refresh, it carries
// the method list the main window offers for it and the method a double
// click starts, finds its database, project and query above it, and asks
// each node kind virtually whether it takes part in the tree-wide walks. The
// folder node of the system tree (TYOMSY_Folder) is the base's own.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "data/database/IQuarvoYOMDataNode.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "ui/main/TY3_MethodList.h"
#include "ui/main/YOM_NodeRef.h"

#include <QStringList>

#include <functional>
#include <memory>

class IADCDocumentItem;
class IADCDocumentsOfObject;
class TYOMDB_DocumentElement;
class TYOMDB_Documents;
class TY3_MethodReferenz;
class TY3_PluginNodeDesc;
class TY3_PluginReferenz;
struct TQuarvoPluginNode;

// The command line of an external plug-in: the text in its historical form,
// the arguments the process gets (each one value, the password a blank) and
// the password, which goes to the plug-in in its environment.
struct TQuarvoPluginCommandLine {
    QString Text;
    QStringList Arguments;
    QString Password;
};
class TYClass_Database;
class TYClass_DatabaseProject;
class TYClass_ProjectParams;
class TYClass_Table;
class TYClass_DataEditNodeInfo;
class TYClass_QuarvoObject;
class TYClass_PrjDefItem;
class TYClass_PrjDefItems;
class TYClass_YQQuery;
class TYClass_YQResult;
class TYClass_YQResultObject;
class TYClass_YQSingleQuery;
class TYClass_YQSystemQuery;
class TYOMDB_ObjectQuery;

// Set by the automation entry points before they raise: 6 database or
// project not found, 7 object not found, 14 method not available.
inline qint32 COMErrorCode = 0;

// Where a node is dropped.
enum TYOMDragDropDest : quint8 { tyomdd_SingleFrame, tyomdd_MultiFrame, tyomdd_QVLayout };

// What a node kind is to the base's lookups and walks.
enum TYOMNodeKind : quint8 {
    yomk_Other,
    yomk_Database,
    yomk_Project,
    yomk_ObjectQuery,
    yomk_Object,
    yomk_MesQuery,
    yomk_MesPoint,
    yomk_MesSelection,
    yomk_Folder,
};

// Every node is what a graphic's object frame may take as its data when the
// node is dropped on it (IQuarvoYOMDataNode): the database and project nodes
// bind the frame, object and measuring-point nodes link their location, and
// any node adds its objects to a multi-object frame.
class TYOM_Elementar : public TY_Quarvo, public IQuarvoYOMDataNode {
    QUARVO_CLASS(TYOM_Elementar, TY_Quarvo)
    friend class TYOMRef;

    void InitRuntime() override;
    // Frees the method list and lets every open method window go of the node.
    void DoneRuntime() override;
    QString GetDetails() const override { return QStringLiteral("..."); }
    void TreeViewUI_HandleOnDblClick() override;
    void TreeViewUI_HandleExpandingEvent(bool& AllowExpansion) override;
    // A node is the data context of a selector that a property frame edits:
    // with a database, the selector's data types (first "(All data types)")
    // and the parameters of the data type it selects.
    void TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List) override;
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    // Made when first asked (most nodes of a long list are never asked for
    // their methods); null once the node's run-time state is gone.
    mutable std::unique_ptr<TY3_MethodList> FMethodList;
    TY3_MethodList* MethodList() const;
    // The method a double click starts; CWT_Unknown for none.
    TMethodIdent DefaultMethod = CWT_Unknown;

    // ---- What the node kinds say of themselves ----
    virtual TYOMNodeKind NodeKind() const { return yomk_Other; }
    // The database a database node shows; null for every other kind.
    virtual TYClass_Database* NodeDatabase() const { return nullptr; }

    // ---- IQuarvoYOMDataNode (the database and project nodes answer their own) ----
    bool YOMDATA_IsDatabaseNode() const override { return false; }
    bool YOMDATA_IsProjectNode() const override { return false; }
    TYClass_Database* YOMDATA_Database() const override { return GetDatabase(); }
    QString YOMDATA_DatabaseName() const override { return GetDatabaseName(); }
    const TYClass_ProjectParams* YOMDATA_ProjectParams() const override { return GetProjectParams(); }
    void YOMDATA_ProjectNeeded() override {}
    // LOC_ID of an object or measuring-point node.
    qint32 YOMDATA_LocationID() const override;
    // INV_ID of a measuring-point node.
    QString YOMDATA_MesPointINVID() const override;
    const TY_Quarvo* YOMDATA_StoredQuery() const override;
    bool YOMDATA_AddObjectsToQueryResult(TY_Quarvo& Result, bool Append) override;
    // Closes what a database or project node opened.
    virtual void Close() {}
    // An object or measuring-point node reads its measurement details again.
    virtual void CheckDetailsMeasurements() {}

    // ---- Virtual operations with the base behaviour ----
    virtual QString GetHint() const { return QString(); }
    virtual bool CanDragDrop(TYOMDragDropDest Destination)
    {
        Q_UNUSED(Destination);
        return false;
    }
    // The layouts the quick view switches to while the node is selected (a
    // TYClass_FavouredLayouts of the quick view, with an entry); null for none.
    virtual TY_Quarvo* GetFavouredLayouts() { return nullptr; }
    // Builds the children once (see the source for the steps).
    virtual void ExpandingEvent(bool& AllowExpansion);
    virtual void BeforeRefresh() {}
    virtual void AfterRefresh() {}
    // Empties the method list; node kinds call it first, then add theirs.
    virtual void GetMethodList();
    virtual bool IsHiddenQueryMethod(qint32 MethodVUID)
    {
        Q_UNUSED(MethodVUID);
        return false;
    }
    virtual bool Publication_CanSendData() { return false; }
    virtual bool Publication_CanMesExport();
    virtual bool Publication_CanSEPExport() { return false; }
    virtual bool Publication_CanSHPExport() { return false; }
    virtual bool Publication_CanXMLExport();
    virtual bool Publication_CanAGSExport();
    virtual bool Publication_CanUnzipDataSequences();
    virtual bool Publication_CanGMSExport();
    virtual bool Publication_CanGroundDescriptionsExport();
    virtual bool Publication_CanCreateDatabaseReport() { return false; }
    // ---- Plug-ins (TYOM_ElementarPlugins.cpp) ----
    // The node's objects for a plug-in, one line each ending in CR LF.
    virtual QString GetPluginObjects() { return QString(); }
    // The kind of node as plug-in configurations name it (0: none).
    virtual qint32 PluginNodeID() const { return 0; }
    virtual bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc)
    {
        Q_UNUSED(Plugin);
        Q_UNUSED(NodeDesc);
        return false;
    }
    // The common test of the node kinds: the ID, the database node above
    // accepting it, and the project it names (case ignored).
    bool PluginNodeDescMatches(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) const;
    // Whether a configured plug-in applies to the node.
    bool IsPossiblePluginNode(const TQuarvoPluginNode& APluginNode) const;
    // A database or project node: its connection or project is open.
    virtual bool PluginNodeIsOpen() const { return false; }
    // Adds the plug-in entries after the node's own.
    void GetPluginMethodList();
    // The node's entry of the plug-in of that section (case ignored); else
    // raises 5874 with COMErrorCode 14.
    TY3_Method* COM_CheckCalledPluginReferenz(const QString& PluginName);
    // The command line of an external plug-in program. Text keeps the
    // historical form; the process gets Arguments, where the password is a
    // blank: the plug-in reads it from its environment, since other
    // processes can read a command line.
    virtual void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line);
    QString GetPluginExecuteParams(qint32 Left, qint32 Top);
    void AddPluginBaseParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) const;
    void AddPluginDBParams(TQuarvoPluginCommandLine& Line) const;
    void AddPluginProjectParams(TQuarvoPluginCommandLine& Line) const;
    // Writes the lines to a new temporary file (deleted at the end of the
    // run) and adds a blank and its name in quotes.
    static void AddPluginTempFile(const QStringList& Lines, TQuarvoPluginCommandLine& Line);
    QString GetPluginDBParams() const;
    QString GetPluginProjectParams() const;
    // The "[Params]" text of a plug-in that gets its parameters as one
    // ini text; lines end with CR LF.
    virtual QString GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                          const QString& PluginModul);
    QString GetPluginServerDBParams() const;
    QString GetPluginServerProjectParams();
    QString GetPluginObjectsSection();
    QString GetPluginDBPrjObjects();
    // The node as a JSON record; the connection text carries no login.
    QString CollectPluginNodeInfo();
    virtual TYClass_ProjectParams* GetProjectParams() const { return nullptr; }
    virtual TY_Quarvo* GetObjectPrjDef() const { return nullptr; }
    virtual QString GetQueryTemplateObjectID() const { return QString(); }
    virtual TYClass_YQResultObject* GetQueryResultObject() const { return nullptr; }
    // The project and number of the node's result object (false without
    // one); a node that knows them answers without the object.
    virtual bool GetResultObjectKey(QString& PrjID, qint32& LocID) const;
    // The loaded query of the node's query-definition item (null without
    // one); its template object is set from the node's place each time.
    virtual TYClass_YQQuery* GetObjectQuery();
    virtual bool PrepareObjectQuery(TY_Quarvo* Query)
    {
        Q_UNUSED(Query);
        return false;
    }
    virtual void DataEdit_Prepare() {}
    virtual QString PRJ_ID() const { return QString(); }
    virtual qint32 LOC_ID() const { return 0; }
    virtual QString INV_ID() const { return QString(); }
    virtual bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY,
                                TADC_TreeEntryType& LinkObjType)
    {
        PRJID.clear();
        INVID.clear();
        READONLY = false;
        LinkObjType = AdcTet_Unknown;
        return false;
    }
    virtual TADCObjectNode GetADCLinkObjType() const { return adcn_Unknown; }
    virtual bool ShowDocumentsNodeOnlyIfDocsExists() const { return true; }

    // ---- Documents (TYOMDB_Documents.cpp) ----
    // When the database shows documents on the node's kind, builds the
    // documents node again.
    virtual void RefreshDocuments();
    virtual bool IsDocument() const { return false; }
    virtual bool IsDocumentFolder() const { return false; }
    virtual qint32 ADC_ID() const { return 0; }
    virtual void CloseADCData() {}
    virtual IADCDocumentItem* GetADCObject() const { return nullptr; }
    virtual IADCDocumentsOfObject* GetADCObjects() const { return nullptr; }
    // Adds the node's document IDs (of graphic files only with YGFOnly) in
    // decimal to the list when one is given; false when there are none.
    virtual bool GetADCIds(QStringList* List, bool YGFOnly)
    {
        Q_UNUSED(List);
        Q_UNUSED(YGFOnly);
        return false;
    }
    // An object node: the changed documents' INVID is its own.
    virtual bool IsADCINVID(const QString& INVID) const
    {
        Q_UNUSED(INVID);
        return false;
    }
    // Builds the documents child of an owner node; none without a database,
    // a document archive, a document link or, where the owner asks for it,
    // documents. A failure frees the new node and passes on.
    TYOMDB_Documents* AddDocumentsNode();
    void RefreshDocumentsNode();
    TYOMDB_Documents* GetDocumentsNode() const;
    // The node has a documents child with documents.
    bool HasDocuments() const;
    // The first node above that is no document element or documents node.
    TYOM_Elementar* GetDocumentsOwnerNode() const;
    // The last document element of that ID in depth-first order below the
    // node (the node included); null when none.
    TYOMDB_DocumentElement* FindDocument(qint32 AADC_ID);
    // Selects the document the document manager last had selected; nothing
    // when it remembers none.
    void TrySelectDocEntry();
    // Adds the methods that show or edit the document and sets the default.
    void CheckADCPreviewOrSpecialMethod(IADCDocumentItem* ADCObject);
    bool ADCCanOpenInDocumentMethod(TMethodIdent ADCDocumentMethod, IADCDocumentItem*& ADCObject,
                                    TYClass_Database*& TheDataBase);
    bool ADCOpenInDocumentMethod();
    // After an embedded document was edited: its elements below take the
    // new date and size and drop their loaded data.
    void ADCObjectOLEChange(IADCDocumentItem& ADCObject);
    // After the documents of an owner changed: its nodes below rebuild their
    // documents nodes.
    void ADCGeneralChange(const IADCDocumentsOfObject& ADCObjects);
    virtual QString GetFolderName() const { return QString(); }
    virtual void DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode)
    {
        Q_UNUSED(NodeInfo);
        Q_UNUSED(CollectionMode);
    }
    // Node kinds override the first form; the other two always reach it.
    virtual void MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs, QStringList& INVIDNames,
                                      TY_Quarvo*& Selectors)
    {
        Q_UNUSED(InvType);
        Q_UNUSED(INVIDs);
        Q_UNUSED(INVIDNames);
        Selectors = nullptr;
    }
    void MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs, QStringList& INVIDNames)
    {
        TY_Quarvo* selectors = nullptr;
        MESEdit_GetInvIDList(InvType, INVIDs, INVIDNames, selectors);
    }
    void MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDNames)
    {
        QStringList invids;
        MESEdit_GetInvIDList(InvType, invids, INVIDNames);
    }
    virtual void MESImport_GetInvIDList(QStringList& INVIDNames) { Q_UNUSED(INVIDNames); }
    virtual void MESImportSamples_GetInvIDList(TY_Quarvo* SampleTableDesc, QStringList& INVIDNames)
    {
        Q_UNUSED(SampleTableDesc);
        Q_UNUSED(INVIDNames);
    }
    virtual void MESExport_GetDataTypesList(QStringList& DataTypesList) { Q_UNUSED(DataTypesList); }

    // ---- Ancestors ----
    TYOM_Elementar* ParentKnoten() const;
    TYOM_Elementar* GetDataBaseKnoten() const;
    TYClass_Database* GetDatabase() const;
    QString GetDatabaseName() const;
    void CloseCurrentDatabase();
    TYOM_Elementar* GetProjektKnoten() const;
    TYClass_DatabaseProject* GetProjekt() const;
    bool IsChildOfDatabase() const;
    TYOM_Elementar* GetLocQueryKnoten() const;
    TYOM_Elementar* GetMesQueryKnoten() const;

    // ---- Method list ----
    // Null (nothing added) when the method restrictions withhold the
    // method. Hidden methods are not filtered here: a node kind that must
    // not offer a hidden icon method asks IsHiddenMethod before adding it.
    TY3_Method* AddIconMethod(TMethodIdent AMethodIdent, qint32 AMethodImage, qint32 AMethodNameId,
                              qint32 APopupImage, qint32 AMethodShortNameID);
    void AddPopupMethod(TMethodIdent AMethodIdent, const QString& AMethodName);
    void AddPopupMethod(TMethodIdent AMethodIdent, qint32 AMethodNameId);
    void AddGraphicMethod();
    // The customer commands that update the archive share one caption
    // (9114): one entry, the one the user's rights grant first, else the
    // general archive import; then the move to the archive when granted.
    void AddArchiveUpdateMethods();
    bool HasMethodInList(TMethodIdent AType) const;
    bool MethodIsActive(TMethodIdent AType) const;
    // Posts the start of the method when the node offers it and its window
    // is not open.
    void StartPossibleAndNotActiveMethod(TMethodIdent AType);
    void GetMethodNames(QStringList& AList) const;
    bool IsHiddenMethod(TMethodIdent AMethodIdent);
    bool IsUserMethod(TMethodIdent AMethodIdent) const;
    // For the automation entry points: raises 2469 (COMErrorCode 14) when
    // the node does not offer the method.
    void COM_CheckCalledMethodReferenz(qint32 AMethodID);

    // ---- Children ----
    // Asks the open methods first; rebuilds the children and expands the
    // node again as it was (or when forced), never with NoExpand.
    void Refresh(bool ForceExpand, bool NoExpand);
    // BeforeRefresh on the node and its subtree, parents first.
    void BeforeRefreshChilds();

    // ---- The location register of the node's result object ----
    // The register item from the database (null without one or on error).
    TY_Quarvo* GetLOCRegistryItem() const;
    // The object type and INVID of that item; empty without one.
    QString ObjectTypeDecriptor() const;
    QString ObjectINVID() const;
    QString INV_TYPE() const;
    // Empties Registry, then reads the object's register row into it; an
    // error leaves it empty.
    void ReadLOCREG(TYClass_Table& LOCRegistry) const;

    // ---- Measurement editing support for the node kinds ----
    // Adds the investigation type to the node info's list unless it holds
    // one of that descriptor; name and registry type from the database's
    // measurement description (empty and unknown without one).
    static void DataEdit_CheckAddMESEditInvType(TYClass_Database* TheDataBase, const QString& InvType,
                                                TYClass_DataEditNodeInfo& DataEditNodeInfo);
    // With the node's database and the result object's registry item: its
    // investigation type, its object type, and read-only when the project
    // does not let measurement data be edited.
    void DataEdit_GetResultObjectNodeInfo(TYClass_YQQuery* YQQuery, TYClass_YQResultObject* YQResultObject,
                                          TYClass_DataEditNodeInfo& DataEditNodeInfo) const;

    // ---- Tree-wide walks ----
    // After an object's name was edited: renames its nodes below the
    // database node above (or this database node); nothing without one.
    void ObjectNameChanged(TYClass_QuarvoObject* QuarvoObject);
    // Gives every object and measuring-point node of the object in the
    // subtree the name its query now makes of it.
    void ObjectNameHasChanged(TYClass_QuarvoObject* QuarvoObject);
    // Re-reads the measurement details of the object and measuring-point
    // nodes below (of those with an INVID of the list; all without a list)
    // and refreshes their images.
    void DBMesEditChange(const QStringList* CheckObjectDetailsINVIDs);
    // A visitor of tree walks: an object-query or measuring-point-query node
    // whose SQL query has run marks it as not run and rebuilds its children.
    static void ProcessClass_RefreshExecutedQuery(TYOM_Elementar& Node);

    // ---- Query operations (TYOMDB_ObjectQuery.cpp) ----
    // Below a project its definitions (pool the project ID), else below a
    // database the database's (pool "DBDEF"); null and an empty pool.
    TYClass_PrjDefItems* GetObjectPrjDefs(QString& CurrentPool) const;
    bool GetObjectPrjDefInfo(TYClass_Database*& TheDatabase, TYClass_PrjDefItem*& APrjDefItem,
                             TYClass_PrjDefItems*& PrjDefItems, QString& PrjDefsPool) const;
    TYClass_PrjDefItem* ObjectPrjDefItem() const;
    TYClass_YQQuery* ReadObjectQueryDef(TYClass_PrjDefItem* APrjDefItem);
    TYClass_YQQuery* ObjectQueryNeeded();
    // Runs a select query that is not current; a group keeps its members.
    void ExecutedObjectQuery(TYClass_YQQuery* TheQuery);
    TYClass_YQQuery* ExecutedObjectQueryNeeded();
    qint32 QueryObjectCount();
    QString GetQueryObjectDescriptor();
    QString GetQueryName();
    bool ParentIsGroup();
    bool CanModifyQuery();
    bool CanDuplicateQuery();
    TYClass_YQSingleQuery* GetParentSingleQuery();
    // ResultTypes: bits of TYQResultObjectType. An empty OnlyFromPRJ passes
    // every object; otherwise objects of other projects are skipped.
    virtual bool AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                         const QString& OnlyFromPRJ);
    bool AddObjectsToQueryResult(TYClass_YQResult* QueryResult, bool AppendData);
    // The nearest measuring-point, else object, else project node above.
    const TYOM_Elementar* NearestTemplateSource() const;

    // ---- Query-node lists (TYOMDB_Objects.cpp) ----
    TYOMDB_ObjectQuery* AddLocQueryKnoten(TYClass_PrjDefItem* APrjDefItem, qint32 DefImage);
    void AddObjectsQueries();
    // The query nodes of a folder below a project, each item of the kind
    // added by Add: the unstored items (a node whose query is not to be
    // shown goes again), the project's system queries of the result types
    // (bits of TYQ_QueryResultType), then the stored items, with a loaded
    // query only when StoredNeedQuery.
    void AddProjectQueryNodes(const TYClass_PrjDefItems& Items, bool (TYClass_PrjDefItem::*IsOfKind)() const,
                              quint32 ResultTypes,
                              const std::function<TYOM_Elementar*(TYClass_PrjDefItem&)>& Add,
                              bool StoredNeedQuery);
    // Those of a folder below the database: its system queries of the
    // result types, then its pool's items of the kind.
    void AddDatabaseQueryNodes(TYClass_Database& Db, bool (TYClass_PrjDefItem::*IsOfKind)() const,
                               quint32 ResultTypes,
                               const std::function<TYOM_Elementar*(TYClass_PrjDefItem&)>& Add);
    void AddUniqueLocationDBQueries(const QString& AProjectName);
    void AddObjectsQuery(TYClass_YQQuery* AYQQuery);
    void AddNewQueryNode(TYClass_PrjDefItem* APrjDefItem, qint32 ResultType);
    void SelectQueryNode(TYClass_PrjDefItem* APrjDefItem);
    // ResultTypes: bits of TYQ_QueryResultType.
    void AddSystemQueriesNodes(qint32 ParentNodeType, quint32 ResultTypes, const QString& ACondition);
    TYOM_Elementar* AddSystemQueryKnoten(const TYClass_YQSystemQuery& ASystemQuery);
    bool CheckAddQueryToYOM(TYClass_YQQuery* YQQuery);

    // ---- System-tree folders ----
    void AddFolders();
    TYOM_Elementar* FindFolder(const QString& FolderName);

private:
    // What a TYOMRef of the node follows, made for the first reference.
    std::shared_ptr<TYOM_Elementar* const> LifeToken();
    std::shared_ptr<TYOM_Elementar* const> FLifeToken;
    // Between InitRuntime and DoneRuntime: the lazy members may be made.
    bool FRuntimeLive = false;
};

// One folder below a system node; the folder is a full path with a trailing
// delimiter.
class TYOMSY_Folder : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_Folder, TYOM_Elementar)
    QString FolderName;
    TYOMNodeKind NodeKind() const override { return yomk_Folder; }
    QString GetFolderName() const override { return FolderName; }
    QString GetUserClassName() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return Count() > 0; }
};
