/*
 * Keeps a query node and its definition item in step, and guards the work done through the item's
 * query. The item arrives through one of two setters, borrowed or owned, and QPrjDefItem is the
 * pointer read in both cases. Display methods look at the query as it stands, while plug-in calls
 * and the transfer into a result first ask for an executed one. A refresh clears the executed mark
 * beforehand and reconnects the node afterwards.
 */
#include "ui/main/TYOMDB_QueryNode.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/main/TQuarvoMethods.h"

QUARVO_CLASS_IMPL(TYOMDB_QueryNode)

void TYOMDB_QueryNode::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    QPrjDefItem = nullptr;
}

void TYOMDB_QueryNode::DoneRuntime()
{
    // Cleared first, so nothing that runs while the children are freed can reach the item through
    // this node.
    QPrjDefItem = nullptr;
    FreeAll();
    FOwnedItem.reset();
    TYOM_Elementar::DoneRuntime();
}

void TYOMDB_QueryNode::SetPrjDefItem(TYClass_PrjDefItem* Item)
{
    // Frees an item owned so far, so Item must not be that same object. The new one is only
    // borrowed and has to outlive its use here.
    FOwnedItem.reset();
    QPrjDefItem = Item;
}

void TYOMDB_QueryNode::SetOwnedPrjDefItem(QuarvoPtr<TYClass_PrjDefItem> Item)
{
    FOwnedItem = std::move(Item);
    // A null item is accepted and leaves the node without a definition.
    if (FOwnedItem) FOwnedItem->Obj_Free = true;
    QPrjDefItem = FOwnedItem.get();
}

QString TYOMDB_QueryNode::GetUserClassName() const
{
    TYClass_Database* db = GetDatabase();
    if (!db || !QPrjDefItem) return QString();
    return QUERY_GetYOMName(*db, QPrjDefItem);
}

QString TYOMDB_QueryNode::GetDetails() const
{
    const QString hint = GetHint();
    return hint.isEmpty() ? QStringLiteral("...") : hint;
}

QString TYOMDB_QueryNode::ExecutedCountHint(qint32 WhatResID) const
{
    // Reads the query without running it, so asking for a hint starts no query. With 12 objects
    // the text is "12 " followed by the resource text.
    const TYClass_YQQuery* query = QPrjDefItem ? QPrjDefItem->Obj_Data() : nullptr;
    if (!query || !query->IsExecuted()) return QString();
    return QString::number(query->ObjectCount()) + QLatin1Char(' ') + GetResString(WhatResID);
}

QString TYOMDB_QueryNode::PRJ_ID() const
{
    const TYOM_Elementar* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}

TY_Quarvo* TYOMDB_QueryNode::GetFavouredLayouts()
{
    const TYClass_YQQuery* query = GetObjectQuery();
    return query ? query->FavouredLayoutsWithEntries(false) : nullptr;
}

void TYOMDB_QueryNode::BeforeRefresh()
{
    // With the mark cleared, the count hint stays empty until the query has run again.
    if (TYClass_YQQuery* query = GetObjectQuery()) query->Executed = false;
}

void TYOMDB_QueryNode::AfterRefresh()
{
    if (TQuarvoMethods* keeper = QuarvoMethods()) keeper->ReConnectNode(this);
}

bool TYOMDB_QueryNode::IsHiddenQueryMethod(qint32 MethodVUID)
{
    const TYClass_YQQuery* query = QPrjDefItem ? QPrjDefItem->Obj_Data() : nullptr;
    return query && query->QueryConfig()->ConfigYOM()->IsHiddenQueryMethod(quint32(MethodVUID));
}

bool TYOMDB_QueryNode::Publication_CanSHPExport()
{
    if (IsHiddenMethod(CWT_SHP_Export)) return false;
    TYClass_YQQuery* query = ObjectQueryNeeded();
    return query && query->QueryExecuteType() == yqqet_sqlselect;
}

TYClass_YQQuery* TYOMDB_QueryNode::RunForPlugin()
{
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    // Having a query is not enough: it may still be unexecuted after the call, and a plug-in must
    // not work on that.
    if (!query || !query->IsExecuted()) throw EQuarvoError::CreateRes(3229);
    return query;
}

QString TYOMDB_QueryNode::GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                                const QString& PluginModul)
{
    // Called for its exception: the parameters are built only once the query has run.
    RunForPlugin();
    return TYOM_Elementar::GetPluginServerParams(Left, Top, PluginName, PluginModul);
}

bool TYOMDB_QueryNode::AddQueryObjectsToResult(TYClass_YQResult& QueryResult, const QString& OnlyFromPRJ)
{
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted()) return false;
    IQuarvoActionWindow* window = QuarvoActionWindow();
    if (window) window->Start(2393, query->ObjectCount(), ydaOpt_AllowCancel);
    bool added = false;
    try {
        // Cancel is checked before each object. Objects added up to then stay in the result, and
        // the return value still reports them.
        for (int i = 0; i < query->ObjectCount() && !(window && window->CancelFlag()); ++i) {
            const TYClass_YQResultObject* result = query->ObjectAt(i);
            // An object of another project is skipped; later ones of the
            // project still count.
            if (!OnlyFromPRJ.isEmpty() && result->PRJID() != OnlyFromPRJ) continue;
            if (window) window->SetActionTxtInc(result->VisName());
            if (query->AddResultObject(result, &QueryResult)) added = true;
        }
    } catch (...) {
        // The window is stopped on this path too, or it would stay started after an exception.
        if (window) window->Stop();
        throw;
    }
    if (window) window->Stop();
    return added;
}
