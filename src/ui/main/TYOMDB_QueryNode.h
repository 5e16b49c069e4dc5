// What the node of an object query (TYOMDB_ObjectQuery) and of a
// measuring-point query (TYOMDB_MesQuery) share: the definition item the
// node shows (owned by the node when it is a run-time one), its caption,
// hint and image, and the refresh and plug-in hooks around its query.
#pragma once

#include "model/queries/object/TYClass_PrjDefItem.h"
#include "ui/main/TYOM_Elementar.h"

class TYOMDB_QueryNode : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_QueryNode, TYOM_Elementar)
    void InitRuntime() override;
    // The child nodes point into the query: they go before the item.
    void DoneRuntime() override;

    // The query's name in the object manager.
    QString GetUserClassName() const override;
    // The hint, "..." while the query has not run.
    QString GetDetails() const override;
    qint32 GetImageIndex() const override { return QueryImageIndex; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    bool CanDragDrop(TYOMDragDropDest Destination) override { return Destination != tyomdd_SingleFrame; }
    TY_Quarvo* GetFavouredLayouts() override;
    void BeforeRefresh() override;
    void AfterRefresh() override;
    bool IsHiddenQueryMethod(qint32 MethodVUID) override;
    bool Publication_CanSHPExport() override;
    QString PRJ_ID() const override;
    TY_Quarvo* GetObjectPrjDef() const override { return QPrjDefItem; }
    void DataEdit_Prepare() override { ExecutedObjectQueryNeeded(); }
    bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) override
    {
        return PluginNodeDescMatches(Plugin, NodeDesc);
    }
    // Runs the query first; 3229 when it cannot run.
    QString GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                  const QString& PluginModul) override;

    // The item; a run-time item is owned by the node (Obj_Free).
    void SetPrjDefItem(TYClass_PrjDefItem* Item);
    void SetOwnedPrjDefItem(QuarvoPtr<TYClass_PrjDefItem> Item);

    qint32 QueryImageIndex = -1;
    TYClass_PrjDefItem* QPrjDefItem = nullptr;

protected:
    // Every result object of the query (run first when it has not run) into
    // the result, with the progress window and its Cancel; only those of the
    // project when one is given. True when one was added.
    bool AddQueryObjectsToResult(TYClass_YQResult& QueryResult, const QString& OnlyFromPRJ);
    // "<count> <what>" once the query has run, else empty; What is the
    // message that names the result's records.
    QString ExecutedCountHint(qint32 WhatResID) const;
    // The query after it ran; 3229 when there is none or it did not run.
    TYClass_YQQuery* RunForPlugin();

private:
    QuarvoPtr<TYClass_PrjDefItem> FOwnedItem;
};
