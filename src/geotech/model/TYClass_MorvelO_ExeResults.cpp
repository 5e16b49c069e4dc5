/*
 * Holds two collections that meet in one check: the result types of an analysis definition, with
 * the minimum and maximum count for each, and the results chosen for an execution.
 * HasNeededResultObjects walks the types and compares their limits with the type GUIDs of the
 * chosen items. New choices come through a dialog kept in one process-wide slot, which must be
 * filled before the Add action can succeed. That dialog receives the owning execution and has to
 * add the items itself. A collection without an owning execution can still be counted, searched
 * and checked.
 */
#include "geotech/model/TYClass_MorvelO_ExeResults.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_Morvel_Config.h"

QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_ExeResultType)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_ExeResultTypes)
QUARVO_CLASS_IMPL(TYClass_MorvelO_Analyse_ExeResult)
QUARVO_CLASS_IMPL(TYClass_MorvelO_Analyse_ExeResults)

QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_ExeResultType)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_ExeResultTypes)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_Analyse_ExeResult)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_Analyse_ExeResults)

namespace {

TMorvelSelectAnalysisResults& SelectResultsDialog()
{
    // A function-local static is built on first use, so a dialog can be installed even from
    // another file's static initialiser, whatever the initialisation order.
    static TMorvelSelectAnalysisResults dialog;
    return dialog;
}

}  // namespace

void SetMorvelSelectAnalysisResults(TMorvelSelectAnalysisResults Dialog)
{
    // Replaces the previous dialog; an empty function uninstalls it.
    SelectResultsDialog() = std::move(Dialog);
}

const TMorvelSelectAnalysisResults& MorvelSelectAnalysisResults()
{
    // Returns the slot itself and not a copy, so a reference kept by a caller shows a later
    // installation too.
    return SelectResultsDialog();
}

// ---- Result types ------------------------------------------------------------------------------

void TYClass_Morvel_Analyse_ExeResultType::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_Morvel_Analyse* TYClass_Morvel_Analyse_ExeResultType::ResultAnalysisConfig() const
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    return config ? config->FindAnalyse(ResultAnalysisTypeGUID()) : nullptr;
}

QString TYClass_Morvel_Analyse_ExeResultType::GetUserClassName() const
{
    // The name is looked up on each call, so a renamed definition shows at once, also in the
    // message of HasNeededResultObjects.
    const TYClass_Morvel_Analyse* analyse = ResultAnalysisConfig();
    return analyse ? analyse->Name() : GetResString(3469);
}

void TYClass_Morvel_Analyse_ExeResultTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Analyse_ExeResultTypes::GetUserClassName() const
{
    return GetResString(5278);
}

void TYClass_Morvel_Analyse_ExeResultTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtonsNoWork(CollectionOptions, 1);
    // Set after the inherited call and the helper, so this value stands whatever they put there.
    CollectionOptions.MinItemCount = 0;
}

// ---- Chosen results ----------------------------------------------------------------------------

void TYClass_MorvelO_Analyse_ExeResult::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MorvelO_Analyse_ExeResults::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MorvelO_Analyse_ExeResults::GetUserClassName() const
{
    return GetResString(3773);
}

void TYClass_MorvelO_Analyse_ExeResults::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Assigned and not added to, so options set by the inherited call are dropped.
    CollectionOptions.CollectionFrameOption =
        TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_AddNewClassesUserDialog;
    CollectionOptions.CollectionFrameButton =
        TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down;
    CollectionOptions.PropsMsg = 296;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.NeedFullRefresh = true;
}

TYClass_MorvelO_AnalyseExecute* TYClass_MorvelO_Analyse_ExeResults::OwnerExecute() const
{
    // Null when the collection stands alone as a root object; callers have to test for it.
    return QuarvoCast<TYClass_MorvelO_AnalyseExecute>(ParentQuarvo);
}

bool TYClass_MorvelO_Analyse_ExeResults::DoUserDlgNewCollectionItems(const QPoint& LeftTopPos)
{
    TYClass_MorvelO_AnalyseExecute* execute = OwnerExecute();
    // Checked before the dialog is fetched: without result types there is nothing to choose from,
    // so the user gets the error even when no dialog is installed.
    if (!execute || !execute->MorvelO_Analyses()->HasPostProcessingResultAnalysisTypesGuids()) {
        ShowMessageDlgRes(5283, 5277, mtError);
        return false;
    }
    const TMorvelSelectAnalysisResults& dialog = MorvelSelectAnalysisResults();
    // Calling an empty std::function throws, hence the test first. Nothing is added here; the
    // result only reports what the dialog returned.
    return dialog && dialog(*execute, LeftTopPos);
}

void TYClass_MorvelO_Analyse_ExeResults::AfterDeleteCollectionItem(quint16 ItemClassGUID)
{
    inherited::AfterDeleteCollectionItem(ItemClassGUID);
    // Runs after the inherited handling, and is skipped for a collection without an execution.
    if (TYClass_MorvelO_AnalyseExecute* execute = OwnerExecute()) execute->RefreshPostProcsOnSVObject();
}

TYClass_MorvelO_Analyse_ExeResult* TYClass_MorvelO_Analyse_ExeResults::AddResult(const QString& ResultGUID,
                                                                                 const QString& TypeGUID,
                                                                                 const QString& Name)
{
    // Duplicates are not checked: a second call with the same ResultGUID adds a second item, and
    // FindResult then returns the one with the lower index.
    auto* result = AddClassToCollection<TYClass_MorvelO_Analyse_ExeResult>();
    result->SetResultAnalysisGUID(ResultGUID);
    result->SetResultAnalysisTypeGUID(TypeGUID);
    result->SetResultAnalysisName(Name);
    return result;
}

TYClass_MorvelO_Analyse_ExeResult*
TYClass_MorvelO_Analyse_ExeResults::FindResult(const QString& ResultAnalysisGUID) const
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_MorvelO_Analyse_ExeResult* r = ResultAt(i);
        if (r && SameMorvelGUID(r->ResultAnalysisGUID(), ResultAnalysisGUID)) return r;
    }
    return nullptr;
}

int TYClass_MorvelO_Analyse_ExeResults::CountSelected() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TY_Quarvo* r = CollectionItemClass(i); r && r->StateIndex == 1) ++n;
    return n;
}

int TYClass_MorvelO_Analyse_ExeResults::CountResultType(const QString& TypeGUID) const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_MorvelO_Analyse_ExeResult* r = ResultAt(i);
        // Letter case is ignored because the GUID texts of the definition and of the chosen result
        // may be written differently.
        if (r && r->ResultAnalysisTypeGUID().compare(TypeGUID, Qt::CaseInsensitive) == 0) ++n;
    }
    return n;
}

// Message is overwritten on every call, also when the check succeeds, so the return value decides
// whether to show it. Chosen results of a type the definition does not list are not counted and do
// not make the check fail.
bool TYClass_MorvelO_Analyse_ExeResults::HasNeededResultObjects(const TYClass_Morvel_Analyse* AnalyseConfig,
                                                                QString& Message) const
{
    if (!AnalyseConfig) {
        Message = GetResString(4356);
        return false;
    }
    Message = GetResString(5284) + QStringLiteral(":\n\n");
    bool ok = true;
    const TYClass_Morvel_Analyse_ExeResultTypes* types = AnalyseConfig->ExeResultTypes();
    // A null or empty type list skips the loop: the answer is true and Message holds just its
    // heading.
    for (int i = 0; types && i < types->Count(); ++i) {
        const TYClass_Morvel_Analyse_ExeResultType* t = types->ResultTypeAt(i);
        if (!t) continue;
        Message += t->GetUserClassName() + QStringLiteral(": \n") + GetResString(5934) +
                   QStringLiteral(": ") + QString::number(t->MinSelectedResults()) + QStringLiteral("  -  ") +
                   GetResString(4082) + QStringLiteral(": ") + QString::number(t->MaxSelectedResults()) +
                   QStringLiteral("\n\n");
        const int chosen = CountResultType(t->ResultAnalysisTypeGUID());
        // Both limits are inclusive: with 1 and 2, the counts 1 and 2 pass while 0 and 3 fail. A
        // maximum of 0 allows none; it does not mean unlimited. The loop goes on after a failure
        // so that Message still lists the remaining types.
        if (chosen < t->MinSelectedResults() || chosen > t->MaxSelectedResults()) ok = false;
    }
    return ok;
}

void TYClass_MorvelO_Analyse_ExeResults::DeleteResult(const QString& ResultAnalysisGUID)
{
    // An unknown GUID is ignored. Pointers to the item obtained earlier from AddResult or
    // FindResult must not be used afterwards.
    if (TYClass_MorvelO_Analyse_ExeResult* r = FindResult(ResultAnalysisGUID)) FreeCollectionItem(r);
}
