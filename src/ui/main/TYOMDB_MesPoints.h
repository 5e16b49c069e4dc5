// Measuring points in the object manager: the "Measurement points" folder of
// a project, a virtual project or a database (TYOMDB_MesPoints), a
// measuring-point query or group (TYOMDB_MesQuery, whose expansion runs the
// query), one point of its result (TYOMDB_MesPoint) and one pre-selection of
// the query (TYOMDB_MesSelection).
#pragma once

#include <QSet>

#include "model/queries/object/TYClass_PrjDefItem.h"
#include "ui/main/TYOMDB_QueryNode.h"
#include "ui/main/TYOM_Elementar.h"

class TYClass_PreSelection;
class TYOMDB_MesPoint;
class TYOMDB_MesQuery;
class TYOMDB_MesSelection;

// A result list from this size on is added with the progress window.
inline constexpr int MesPointsProgressThreshold = 1000;

class TYOMDB_MesPoints : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_MesPoints, TYOM_Elementar)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 158; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Below a project: the unstored items, the project's system queries,
    // the stored items; else the database's system queries, then its pool.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    QString PRJ_ID() const override;
    QString GetQueryTemplateObjectID() const override { return PRJ_ID(); }

    // The first child query of that object descriptor (case ignored).
    TYOMDB_MesQuery* GetDescMesQuery(const QString& Descriptor) const;
    // A newly installed object type: a node for each of its investigation
    // types whose query the project's definitions hold and the folder lacks.
    void CheckForNewLTP(const QString& ObjectTypeDesc);
};

class TYOMDB_MesQuery : public TYOMDB_QueryNode {
    QUARVO_CLASS(TYOMDB_MesQuery, TYOMDB_QueryNode)
    TYOMNodeKind NodeKind() const override { return yomk_MesQuery; }
    QString GetHint() const override;
    // Its measuring points, when the result asks for measuring points.
    bool AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                 const QString& OnlyFromPRJ) override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    void DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode) override;
    void MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs, QStringList& INVIDNames,
                              TY_Quarvo*& Selectors) override;
    void MESImport_GetInvIDList(QStringList& INVIDNames) override;
    qint32 PluginNodeID() const override { return 5; }
    // Runs the query; 3229 when it cannot run.
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override;
    QString GetPluginObjects() override;

    TYOMDB_MesPoints* GetMesPointsNode() const;
    // The first point whose ID equals the ID exactly.
    TYOMDB_MesPoint* GetMesPointNode(const QString& ID) const;
    TYOMDB_MesSelection* AddValQueryNode(TYClass_PreSelection* Selection);

private:
    QStringList ResultIDs() const;
};

class TYOMDB_MesPoint : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_MesPoint, TYOM_Elementar)
    void InitRuntime() override;
    TYOMNodeKind NodeKind() const override { return yomk_MesPoint; }
    QString GetUserClassName() const override;
    // 243 measurements and documents, 244 documents, 242 measurements, 245 neither.
    qint32 GetImageIndex() const override;
    bool GetTreeViewUI_NodeHasChildren() const override;
    // The system queries of measuring points, then the documents node,
    // opened when it is the only child.
    void TreeViewUI_AddChildsOnExpand() override;
    bool CanDragDrop(TYOMDragDropDest Destination) override
    {
        Q_UNUSED(Destination);
        return true;
    }
    TY_Quarvo* GetFavouredLayouts() override;
    bool IsHiddenQueryMethod(qint32 MethodVUID) override;
    void GetMethodList() override;
    QString PRJ_ID() const override;
    qint32 LOC_ID() const override;
    QString INV_ID() const override;
    TYClass_YQResultObject* GetQueryResultObject() const override { return PYQ_TYObject; }
    // The point itself, when the result asks for measuring points and its
    // project passes.
    bool AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                 const QString& OnlyFromPRJ) override;
    QString GetQueryTemplateObjectID() const override;
    TY_Quarvo* GetObjectPrjDef() const override;
    TYClass_ProjectParams* GetProjectParams() const override;
    bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY,
                        TADC_TreeEntryType& LinkObjType) override;
    TADCObjectNode GetADCLinkObjType() const override { return adcn_Measurementpoint; }
    void RefreshDocuments() override;
    void CheckDetailsMeasurements() override;
    void DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode) override;
    void MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs, QStringList& INVIDNames,
                              TY_Quarvo*& Selectors) override;
    void MESImport_GetInvIDList(QStringList& INVIDNames) override;
    qint32 PluginNodeID() const override { return 7; }
    // Also the investigation type the description names (case ignored).
    bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) override;
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override;
    QString GetPluginObjects() override;

    bool ObjectDetailsMeasurements() const;
    bool ObjectDetailsDocuments() const { return FHasDocuments; }
    void CheckDetailsDocuments();

    TYClass_YQQuery* PYQ_TYQuery = nullptr;
    TYClass_YQResultObject* PYQ_TYObject = nullptr;
    bool AllowChilds = false;
    bool HasNodeQueries = false;

private:
    bool FHasDocuments = false;
};

class TYOMDB_MesSelection : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_MesSelection, TYOM_Elementar)
    void InitRuntime() override;
    TYOMNodeKind NodeKind() const override { return yomk_MesSelection; }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 119; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;
    TY_Quarvo* GetObjectPrjDef() const override;
    void DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode) override;
    void MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs, QStringList& INVIDNames,
                              TY_Quarvo*& Selectors) override;

    TYClass_PreSelection* PSelection = nullptr;
};

// Adds the measuring-points folder below a project, virtual project or database node.
TYOMDB_MesPoints* AddYOMDB_MesPointsNode(TYOM_Elementar& Parent);
// A measuring-point query node for the item under the parent (owned with
// Owned), image -1 for the default; null when the query's restrictions
// keep it from the user.
TYOMDB_MesQuery* AddMesQueryKnoten(TYOM_Elementar& Parent, TYClass_PrjDefItem* Item,
                                   QuarvoPtr<TYClass_PrjDefItem> Owned, qint32 DefImage);
// After an object (of the project, all with ObjectID -1) was deleted: the
// point nodes of its measuring points below the node go, and so do the
// points in the queries' results.
void RemoveMesPointsOfObject(TYOM_Elementar& Node, const QString& ProjectID, qint32 ObjectID);
// The same for many objects of the project in one walk of the tree.
void RemoveMesPointsOfObjects(TYOM_Elementar& Node, const QString& ProjectID, const QSet<qint32>& ObjectIDs);
// Frees the result entries of the project's objects that the set holds
// (every object of the project without a set), in one pass; true when
// any went.
bool DeleteQueryResultObjects(TYClass_YQQuery& Query, const QString& ProjectID,
                              const QSet<qint32>* ObjectIDs);
// Binds the measuring-point query nodes to the object nodes' system-query
// lists and the object choice (once at start-up; the class registration
// calls it).
void InstallYOMMesQueryNodes();
