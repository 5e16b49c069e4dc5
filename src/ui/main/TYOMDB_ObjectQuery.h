// The node of one object query or object group (TYOMDB_ObjectQuery): its
// expansion runs the query and shows one object node per result object.
#pragma once

#include "model/queries/object/TYClass_PrjDefItem.h"
#include "ui/main/TYOMDB_QueryNode.h"
#include "ui/main/TYOM_Elementar.h"

#include <functional>

class QListWidget;
class TYOMDB_Object;
class TYOMDB_Objects;

// How DataEdit_GetNodeInfo collects investigation types: of the first
// result object, or of all.
enum : qint32 { ColNodeInvTypeFirst = 0, ColNodeInvTypeAll = 1 };

class TYOMDB_ObjectQuery : public TYOMDB_QueryNode {
    QUARVO_CLASS(TYOMDB_ObjectQuery, TYOMDB_QueryNode)
    void DoneRuntime() override;
    // Registers the node with its database node's index.
    void AfterAddCollectionItem() override;

    TYOMNodeKind NodeKind() const override { return yomk_ObjectQuery; }
    // Runs the query; the progress window from 1000 records or with details.
    void TreeViewUI_AddChildsOnExpand() override;
    QString GetHint() const override;
    void GetMethodList() override;
    bool Publication_CanSendData() override;
    bool Publication_CanSEPExport() override;
    qint32 PluginNodeID() const override { return 4; }
    // Plug-ins (TYOM_ElementarPlugins.cpp): the query runs first; 3229 when
    // it cannot.
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override;
    QString GetPluginObjects() override;
    void DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode) override;
    void MESImportSamples_GetInvIDList(TY_Quarvo* SampleTableDesc, QStringList& INVIDNames) override;
    bool AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                 const QString& OnlyFromPRJ) override;

    TYOMDB_Object* AddYOMDB_Object(TYClass_YQQuery* Query, TYClass_YQResultObject* YQResultObject,
                                   bool AllowOpenChildNodes, bool HasNodeQueries);
    // The node of a result row: its object (when not given) is looked up in
    // the query's result only when the node first needs it.
    TYOMDB_Object* AddYOMDB_ObjectRow(TYClass_YQQuery* Query, const QString& PrjID, qint32 LocID,
                                      const QString& VisName, bool AllowOpenChildNodes, bool HasNodeQueries,
                                      TYClass_YQResultObject* YQResultObject = nullptr);
    TYOMDB_Objects* GetLocationsNode() const;
    TYOMDB_Object* GetLocationNode(const QString& APrjID, qint32 ALocID) const;
    // True when the new object is shown (and selected); NewLocationID is the
    // ID of an object created (0 when none was), also when this query does
    // not select it.
    bool CreateNewLocation(const QString& LTPDesc, qint32& NewLocationID);
    bool CreateNewLocation(const QString& LTPDesc);
    void DeleteLocation(TYOMDB_Object& TheLoc);
    // Deletes the objects of the object nodes, per project in one unit of
    // set-based deletes (OBJECT_DeleteObjects: a failure or a cancel leaves
    // the project's objects whole), then removes their nodes in one batch;
    // the number of objects kept (write-protected, or of a type that keeps
    // its records), whose nodes stay.
    qint32 DeleteAllObjects();
    qint32 FillListBox(QListWidget& Items, const QString& SelPrjID, qint32 SelLocationID);

    // Changes the loaded query: the object nodes, which point into its
    // result, are freed first, then Change runs, the caption is refreshed and
    // a node that was expanded is expanded again from the changed query,
    // whether or not an open method would refuse a refresh.
    void ReplaceQuery(const std::function<void(TYClass_YQQuery&)>& Change);

private:
    std::weak_ptr<struct TYOMObjectNodeIndex> FIndex;
};
