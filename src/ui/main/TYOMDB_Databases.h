// The roots of the object-manager tree and the databases branch: the tree
// root (TYOM_Quarvo), the databases node (TYOMDB_Databases) with its group
// nodes (TYOMDB_DatabaseGroup) and the node of one configured database
// (TYOMDB_Database), which opens the database when it is expanded and shows
// its projects (TYOMDB_Project).
//
// A database node is always a child of the databases node; its group node is
// only the tree parent under which it is shown.
#pragma once

#include "data/database/IQuarvoYOMDataNode.h"

#include "ui/main/TYOMDB_ObjectChoice.h"
#include "ui/main/TYOM_Elementar.h"

#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QFlags>

#include <functional>

class TYClass_ProjectParams;
class TYClass_YQSystemQuery;
class TYE_CustomListViewHandler;
class TYOMDB_Database;
class TYOMDB_DatabaseGroup;
class TYOMDB_Project;
class TYClass_DatabaseProject;
class TYClass_PrjDefItem;
class TYOMDB_ObjectsSelection;
class TYOMDB_ObjectsSelectionDoc;
class TYOMDB_ObjectQuery;
class TYOMDB_Objects;
struct TYOMObjectNodeIndex;

// Set once the system data (object types, dictionaries and the other system
// files) are loaded at start-up; until then the root shows no databases.
bool QuarvoSystemDataLoaded();
void SetQuarvoSystemDataLoaded(bool Value);

class TYOM_Quarvo : public TYOM_Elementar {
    QUARVO_CLASS(TYOM_Quarvo, TYOM_Elementar)
    QString GetUserClassName() const override { return QStringLiteral("Quarvo"); }
    qint32 GetImageIndex() const override { return 95; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
};

enum TYOMDB_DatabasesAddOptionFlag : quint8 { tdbt_OpenDB = 1u << 0, tdbt_AllowPrjCreate = 1u << 1 };
Q_DECLARE_FLAGS(TYOMDB_DatabasesAddOption, TYOMDB_DatabasesAddOptionFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TYOMDB_DatabasesAddOption)

class TYOMDB_Databases : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_Databases, TYOM_Elementar)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 146; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The number of configured databases (visible or not) and "Element(s)".
    QString GetDetails() const override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    qint32 PluginNodeID() const override { return 1; }
    bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) override;

    // The database nodes, in child order.
    QList<TYOMDB_Database*> DatabaseNodes() const;
    // The first node with a connection object whose database bears the name
    // (case ignored).
    TYOMDB_Database* FindDatabaseByName(const QString& DBName) const;
    // Finds the node and expands it, which opens the database.
    TYOMDB_Database* OpenDatabase(const QString& DBName);
    void DatabaseOpenEvent(const QString& DBName);
    void ProjectOpenEvent(const QString& PrjID);
    TYOMDB_Project* SearchProjektKnoten(const QString& APrjID) const;
    // Opens and selects the databases whose settings ask for it; one that
    // fails is left closed and the walk goes on.
    void CheckAutoOpenDatabases();
    void ListViewUI_AddDatabases(TYE_CustomListViewHandler& Handler, TYOMDB_DatabasesAddOption AddOptions,
                                 const QString& ExcludeDBName);
    // A node for entry Idx of the global database list, placed among the
    // ungrouped nodes by name (case ignored).
    TYOMDB_Database* AddNewDB(int Idx);
    bool HasOpenDatabase() const;
    void SystemMeasurementDescriptionChanged();
    // For an automation caller: the login is the run's only (a blank when
    // empty), never stored in the saved settings. Raises 2465 (COMErrorCode
    // 6) for an unknown name.
    TYOMDB_Database* COM_OpenDatabase(const QString& DatabaseName, const QString& UserName,
                                      const QString& Password);

    // ---- Objects and queries (TYOMDB_DatabaseObjects.cpp) ----
    // The selected node's new object: "New object" of the database with
    // unique location IDs, else in the query of the node's object type.
    void NewObjectFromBaseEditor();
    void RefreshSysQueries(const QStringList& FileNames);
    // The query nodes built from the file take the system query anew; an
    // expanded one is rebuilt from it.
    void RefreshSysQuery(const TYClass_YQSystemQuery& SystemQuery, const QString& FileName);
    // 2354 for an unknown name, 2729 when it does not open.
    TYClass_Database* OpenDataBaseCOMEditMesData(const QString& DatabaseName, const QString& UserName,
                                                 const QString& Password);
    TYClass_DatabaseProject* OpenPrjStringParams(const QString& CDBName, const QString& CPrjID);
    // The ini-style parameters of section "Params"; the node selected last.
    TYOM_Elementar* COM_SelectObject(const QString& Params);
};

class TYOMDB_DatabaseGroup : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_DatabaseGroup, TYOM_Elementar)
    QString GroupName;
    QString GetUserClassName() const override { return GroupName; }
    qint32 GetImageIndex() const override { return 129; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
};

// A database or project node is what a graphic's object frame takes as its
// data when the node is dropped on it (IQuarvoYOMDataNode).
class TYOMDB_Database : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_Database, TYOM_Elementar)
    TYOMDB_DatabaseGroup* FDatabaseGroup = nullptr;
    TYClass_Database* FDatabase = nullptr;
    bool AllowPrjCreate = true;

    TYOMNodeKind NodeKind() const override { return yomk_Database; }
    TYClass_Database* NodeDatabase() const override { return FDatabase; }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    QString GetHint() const override;
    QString GetDetails() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    qint32 PluginNodeID() const override { return 2; }
    // Plug-ins (TYOM_ElementarPlugins.cpp).
    bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) override;
    bool PluginNodeIsOpen() const override { return ConnectionIsOpen(); }
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override;
    // Whether a plug-in applies to this database: by the description's
    // database parameter, empty, "0" and "1" every database, "2" one that
    // uses one table set, any other the database of that name.
    bool PluginDB(const TY3_PluginNodeDesc& NodeDesc) const;
    bool ShowDocumentsNodeOnlyIfDocsExists() const override { return false; }
    bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY,
                        TADC_TreeEntryType& LinkObjType) override;
    TADCObjectNode GetADCLinkObjType() const override { return adcn_DataBase; }
    bool Publication_CanSendData() override;
    // Opens the database (3012 for a duplicate name); any error while the
    // projects are read closes it again.
    bool TreeViewUI_CanAddChildsOnExpand() override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    // Asks the open methods, then the document methods; a refusal leaves
    // the database open with its nodes.
    void Close() override;

    bool HasConnection() const;
    bool ConnectionIsOpen() const;
    bool CloseAllADCMethods();
    TYOMDB_Project* AddProjektNode(const TYClass_ProjectParams& Params);
    // False with the message of the check when the values are refused; no
    // node is added then.
    bool CreateProject(const QString& PrjID, const QString& Name, const QString& Author, const QString& Alias,
                       const QString& Report, const QString& Title, const QString& Client,
                       const QString& GeoPosition, const QString& ExtClient, const QString& ExtContractor,
                       const QString& ExtObjectType, QString& ErrorMessage);
    bool CreateProject(const QString& Name, const QString& Author);
    // Checks the values as a new project of that ID would be checked, then
    // writes name, author, alias (and, with the extended project manager,
    // the extended values) into the project, its record, the project list
    // and its node.
    bool ModifyProject(TYClass_DatabaseProject& Project, const QString& Name, const QString& Author,
                       const QString& Alias, const QString& Report, const QString& Title,
                       const QString& Client, const QString& GeoPosition, const QString& ExtClient,
                       const QString& ExtContractor, const QString& ExtObjectType, QString& ErrorMessage);
    // Tells the document methods, closes the node, deletes the project with
    // all its data in the database, drops it from the history and removes
    // the node. A failed delete leaves the project whole and its node in
    // place (closed).
    void DeleteProject(TYOMDB_Project& Project);
    QList<TYOMDB_Project*> ProjectNodes() const;
    TYOMDB_Project* SearchProjektKnoten(const QString& APrjID) const;
    TYOMDB_Project* SearchProjektKnotenByAlias(const QString& AAlias) const;
    // The value "ShowProjectList" of the key "Database\<name>": 0 false,
    // anything else or missing true.
    bool ShowProjectList() const;
    // Finds or adds the project node and expands it; 2466 when there is no
    // such project.
    TYOMDB_Project* ProjektNeeded(const QString& APrjID);

    // ---- Object choice and URL calls (TYOMDB_ObjectChoice.cpp) ----
    // A run-time group in the database's query pool: no stored ident, the
    // group's kind as descriptor, named by the name or "New group".
    static TYClass_PrjDefItem* AddDBExtObjGroup(TYClass_Database& Database, TYQ_QueryResultType ResultType,
                                                const QString& GroupName);
    // A run-time group and its query node under the parent.
    TYOM_Elementar* AddRuntimeLocGroup(TYOM_Elementar& Parent, const QString& Name, qint32 ImageIndex);
    TYOM_Elementar* AddRuntimeMesGroup(TYOM_Elementar& Parent, const QString& Name, qint32 ImageIndex);
    TYOMDB_ObjectsSelectionDoc* AddRuntimeAdcGroup(TYOM_Elementar& Parent, const QString& Name);
    TYOMDB_ObjectsSelection* GetObjectsSelection() const;
    // Adds the object-choice branch when it is missing.
    void PrepareExtendedObjectNodes();
    // Puts the IDs (one a line, the text before a "=" counting) into the
    // branch: one into the individual objects, several (or with
    // teon_NoSingleObjects) into a group. Nothing without the branch.
    void AddExtendedObjectNodes(const QString& IDs, TQuarvoExtNode Kind, const QString& GroupName,
                                TExtendedObjectNodesOptions Options);
    // A URL's parameter part (fully percent-decoded): its IDs go into the
    // object choice, its method request is stored for the main window and
    // posted as code 58. A method number that is no integer raises and
    // posts nothing.
    void CallQuarvoMethodFromURLParams(const QString& URLParams);
    // Fills a document selection from the records of the IDs; the element
    // of the first record, null when it has none.
    TY_Quarvo* FillDocumentSelection(TYOMDB_ObjectsSelectionDoc& Selection, const QStringList& IDs);
    // Makes a query node for a run-time group item; none while the node
    // kind of that result type is not built. Set by the query nodes.
    static inline std::function<TYOM_Elementar*(TYOM_Elementar& Parent, TYClass_PrjDefItem& Item,
                                                qint32 ImageIndex)>
        AddLocQueryNode;
    static inline std::function<TYOM_Elementar*(TYOM_Elementar& Parent, TYClass_PrjDefItem& Item,
                                                qint32 ImageIndex)>
        AddMesQueryNode;
    // ---- Objects and queries (TYOMDB_DatabaseObjects.cpp) ----
    std::shared_ptr<TYOMObjectNodeIndex> ObjectNodeIndex();
    TYOMDB_Objects* GetLocationsNode() const;
    TYOMDB_Objects* CheckPrepareYOMDB_Objects();
    // The query of the objects created today, one per day.
    TYOMDB_ObjectQuery* PrepareUniqueAddLocation();
    // ObjectID -1: every object of the project. The nodes come from the
    // index; query nodes never expanded drop the result entries.
    void ObjectWasDeleted(const QString& ProjectID, qint32 ObjectID);
    // The same for many objects of the project in one walk: a query node
    // that loses all its object nodes loses them in one batch.
    void ObjectsWereDeleted(const QString& ProjectID, const QList<qint32>& ObjectIDs);
    bool PrepareObjectQuery(TY_Quarvo* Query) override;
    TYOMDB_ObjectQuery* AddDIRWProject(qint32 ProjectNumber, qint32 OptionValue, const QString& Name);
    // The customer projects of the connection's project-manager table.
    void AddDIRWProjects();

private:
    std::shared_ptr<TYOMObjectNodeIndex> FObjectNodes;
    // IQuarvoYOMDataNode: the database, nothing to open.
    bool YOMDATA_IsDatabaseNode() const override { return true; }
    bool YOMDATA_IsProjectNode() const override { return false; }
    TYClass_Database* YOMDATA_Database() const override { return FDatabase; }
    QString YOMDATA_DatabaseName() const override;
    const TYClass_ProjectParams* YOMDATA_ProjectParams() const override { return nullptr; }
    void YOMDATA_ProjectNeeded() override {}
};

// The node of one project; the project opens when the node is expanded and
// is then recorded in the configuration's project history.
class TYOMDB_Project : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_Project, TYOM_Elementar)
    void InitRuntime() override;
    TYOMNodeKind NodeKind() const override { return yomk_Project; }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return IsOpen() ? 101 : 99; }
    // The non-empty lines of ID, author, creation date, alias and the
    // extended values that are no GUID, joined by a single CR.
    QString GetHint() const override;
    QString GetDetails() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    QString PRJ_ID() const override;
    QString GetQueryTemplateObjectID() const override { return PRJ_ID(); }
    TYClass_ProjectParams* GetProjectParams() const override { return FProjectParams.get(); }
    qint32 PluginNodeID() const override { return 3; }
    bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) override;
    bool PluginNodeIsOpen() const override { return IsOpen(); }
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override;
    bool ShowDocumentsNodeOnlyIfDocsExists() const override { return false; }
    bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY,
                        TADC_TreeEntryType& LinkObjType) override;
    TADCObjectNode GetADCLinkObjType() const override { return adcn_Project; }
    bool Publication_CanSendData() override;
    void Close() override;
    // IQuarvoYOMDataNode: the project's parameters; ProjectNeeded opens the
    // project in its database (2466 when the database has no such project).
    bool YOMDATA_IsDatabaseNode() const override { return false; }
    bool YOMDATA_IsProjectNode() const override { return true; }
    TYClass_Database* YOMDATA_Database() const override { return GetDatabase(); }
    QString YOMDATA_DatabaseName() const override { return GetDatabaseName(); }
    const TYClass_ProjectParams* YOMDATA_ProjectParams() const override { return FProjectParams.get(); }
    void YOMDATA_ProjectNeeded() override;

    QString PrjID() const { return PRJ_ID(); }
    QString PrjAlias() const;
    // The database holds the project open.
    bool IsOpen() const;
    // Only for an open project with a name; at most five entries, the most
    // recent first.
    void AddToHistory();
    // Removes the entry of this database's project of this ID (the
    // database name case ignored, the ID exact).
    void DeleteFromHistory();

    QuarvoPtr<TYClass_ProjectParams> FProjectParams;

    // ---- Objects and queries (TYOMDB_DatabaseObjects.cpp) ----
    TYOMDB_Objects* GetLocationsNode() const;
    // Object queries first, then the others.
    void RefreshOpenQuerys();
    void CheckForNewLTP(const QString& ObjectTypeDesc);
    bool PrepareObjectQuery(TY_Quarvo* Query) override;

private:
    TYClass_DatabaseProject* OpenProject() const;
};

// The node of a virtual project of a database with unique location IDs.
class TYOMDB_RuntimeProject : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_RuntimeProject, TYOM_Elementar)
    QString FDisplayName;
    QString FDBCode;
    QString GetUserClassName() const override { return FDisplayName; }
    qint32 GetImageIndex() const override { return 99; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
};

// Appends an objects folder to the node and shows it.
TYOMDB_Objects* AddYOMDB_ObjectsNode(TYOM_Elementar& Parent);
