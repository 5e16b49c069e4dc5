// The node of one object query or object group (TYOMDB_ObjectQuery): its
// expansion runs the query and shows one object node per result object.
#pragma once

#include "model/queries/object/TYClass_PrjDefItem.h"
#include "ui/main/TYOM_Elementar.h"

#include <functional>

class QListWidget;
class TYOMDB_Object;
class TYOMDB_Objects;

// How DataEdit_GetNodeInfo collects investigation types: of the first
// result object, or of all.
enum : qint32 { ColNodeInvTypeFirst = 0, ColNodeInvTypeAll = 1 };

class TYOMDB_ObjectQuery : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_ObjectQuery, TYOM_Elementar)
    void InitRuntime() override;
    void DoneRuntime() override;
    // Registers the node with its database node's index.
    void AfterAddCollectionItem() override;

    TYOMNodeKind NodeKind() const override { return yomk_ObjectQuery; }
    QString GetUserClassName() const override;
    QString GetDetails() const override;
    qint32 GetImageIndex() const override { return QueryImageIndex; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Runs the query; the progress window from 1000 records or with details.
    void TreeViewUI_AddChildsOnExpand() override;
    QString GetHint() const override;
    bool CanDragDrop(TYOMDragDropDest Destination) override { return Destination != tyomdd_SingleFrame; }
    TY_Quarvo* GetFavouredLayouts() override;
    void BeforeRefresh() override;
    void AfterRefresh() override;
    bool IsHiddenQueryMethod(qint32 MethodVUID) override;
    void GetMethodList() override;
    bool Publication_CanSendData() override;
    bool Publication_CanSEPExport() override;
    bool Publication_CanSHPExport() override;
    qint32 PluginNodeID() const override { return 4; }
    // Plug-ins (TYOM_ElementarPlugins.cpp): the query runs first; 3229 when
    // it cannot.
    bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) override
    {
        return PluginNodeDescMatches(Plugin, NodeDesc);
    }
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override;
    QString GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                  const QString& PluginModul) override;
    QString GetPluginObjects() override;
    TY_Quarvo* GetObjectPrjDef() const override { return QPrjDefItem; }
    void DataEdit_Prepare() override { ExecutedObjectQueryNeeded(); }
    void DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode) override;
    QString PRJ_ID() const override;
    void MESImportSamples_GetInvIDList(TY_Quarvo* SampleTableDesc, QStringList& INVIDNames) override;
    bool AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                 const QString& OnlyFromPRJ) override;

    // The item; a run-time item is owned by the node (Obj_Free).
    void SetPrjDefItem(TYClass_PrjDefItem* Item);
    void SetOwnedPrjDefItem(QuarvoPtr<TYClass_PrjDefItem> Item);

    TYOMDB_Object* AddYOMDB_Object(TYClass_YQQuery* Query, TYClass_YQResultObject* YQResultObject,
                                   bool AllowOpenChildNodes, bool HasNodeQueries);
    TYOMDB_Objects* GetLocationsNode() const;
    TYOMDB_Object* GetLocationNode(const QString& APrjID, qint32 ALocID) const;
    // True when the new object is shown (and selected); NewLocationID is the
    // ID of an object created (0 when none was), also when this query does
    // not select it.
    bool CreateNewLocation(const QString& LTPDesc, qint32& NewLocationID);
    bool CreateNewLocation(const QString& LTPDesc);
    void DeleteLocation(TYOMDB_Object& TheLoc);
    // The number of objects kept.
    qint32 DeleteAllObjects();
    qint32 FillListBox(QListWidget& Items, const QString& SelPrjID, qint32 SelLocationID);

    // Changes the loaded query: the object nodes, which point into its
    // result, are freed first, then Change runs, the caption is refreshed and
    // a node that was expanded is expanded again from the changed query,
    // whether or not an open method would refuse a refresh.
    void ReplaceQuery(const std::function<void(TYClass_YQQuery&)>& Change);

    qint32 QueryImageIndex = -1;
    TYClass_PrjDefItem* QPrjDefItem = nullptr;

private:
    QuarvoPtr<TYClass_PrjDefItem> FOwnedItem;
    std::weak_ptr<struct TYOMObjectNodeIndex> FIndex;
};
