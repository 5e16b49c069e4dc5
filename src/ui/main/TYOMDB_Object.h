// The node of one result object (location) of an object query
// (TYOMDB_Object): caption, details and image from the database, the object
// methods, and on expansion the system queries configured for locations.
#pragma once

#include "ui/main/TYOM_Elementar.h"

class TYOMDB_Object : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_Object, TYOM_Elementar)
    void InitRuntime() override;
    void DoneRuntime() override;

    TYOMNodeKind NodeKind() const override { return yomk_Object; }
    QString GetUserClassName() const override;
    QString GetDetails() const override;
    // 230 measurements and documents, 231 documents, 229 measurements, 232 neither.
    qint32 GetImageIndex() const override;
    bool GetTreeViewUI_NodeHasChildren() const override;
    void TreeViewUI_AddChildsOnExpand() override;
    bool CanDragDrop(TYOMDragDropDest Destination) override
    {
        Q_UNUSED(Destination);
        return true;
    }
    TY_Quarvo* GetFavouredLayouts() override;
    bool IsHiddenQueryMethod(qint32 MethodVUID) override;
    void GetMethodList() override;
    bool Publication_CanSendData() override { return !IsHiddenMethod(CWT_SendData); }
    qint32 PluginNodeID() const override { return 6; }
    // Plug-ins (TYOM_ElementarPlugins.cpp).
    bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) override
    {
        return PluginNodeDescMatches(Plugin, NodeDesc);
    }
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override;
    QString GetPluginObjects() override;
    TYClass_ProjectParams* GetProjectParams() const override;
    TY_Quarvo* GetObjectPrjDef() const override;
    QString GetQueryTemplateObjectID() const override;
    // The entry of the node's object in its query's result, found there when
    // first asked for (which makes the result's objects of its rows).
    TYClass_YQResultObject* GetQueryResultObject() const override;
    bool GetResultObjectKey(QString& PrjID, qint32& LocID) const override;
    // A simple location query over the prefixed location register with the
    // object's project ID and number as conditions.
    bool PrepareObjectQuery(TY_Quarvo* Query) override;
    void DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode) override;
    QString PRJ_ID() const override { return PrivPRJID; }
    qint32 LOC_ID() const override { return PrivLOCID; }
    QString INV_ID() const override { return ObjectINVID(); }
    bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY,
                        TADC_TreeEntryType& LinkObjType) override;
    TADCObjectNode GetADCLinkObjType() const override { return adcn_Location; }
    bool ShowDocumentsNodeOnlyIfDocsExists() const override { return true; }
    void RefreshDocuments() override;
    void CheckDetailsMeasurements() override;
    void MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs, QStringList& INVIDNames,
                              TY_Quarvo*& Selectors) override;
    bool AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                 const QString& OnlyFromPRJ) override;

    bool ObjectDetailsMeasurements() const;
    bool ObjectDetailsDocuments() const;
    void CheckDetailsDocuments();
    // Characters 1-6 the project (exact), 7-10 the number, 14-16 read as 0.
    bool IsADCINVID(const QString& AINVID) const override;
    bool CanDuplicateLoc() const;
    bool TrySelectQueryNode();
    // Enters the node in its database node's index (after its fields are set).
    void RegisterInIndex();

    QString PrivPRJID;
    qint32 PrivLOCID = 0;
    bool AllowChilds = false;
    bool HasNodeQueries = false;
    TYClass_YQQuery* PYQ_TYQuery = nullptr;
    bool JustCreatedLoc = false;

private:
    friend class TYOMDB_ObjectQuery;
    // The result entry once found, and the shown name of the row the node
    // was made from (the entry's name once it is found).
    mutable TYClass_YQResultObject* FResultObject = nullptr;
    QString FVisName;
    std::weak_ptr<struct TYOMObjectNodeIndex> FIndex;
    // The object has documents (its documents node holds some).
    bool FDocumentsDetail = false;
};
