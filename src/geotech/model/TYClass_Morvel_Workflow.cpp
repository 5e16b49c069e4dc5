/*
 * Registers six item classes, sets up the items each one declares and supplies the names and list
 * options shown for them. Classes that depend on the analyses definitions keep no pointer to them:
 * they search upward through their parents on each call, so names and offers follow the collection
 * as it stands at that moment. Where no such collection lies above, the result is an empty list,
 * no offered class or a fallback text.
 */
#include "geotech/model/TYClass_Morvel_Workflow.h"

#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_Morvel_AnalyseRefs)
QUARVO_CLASS_IMPL(TYClass_Morvel_Workflow)
QUARVO_CLASS_IMPL(TYClass_Morvel_DrivingSystem)
QUARVO_CLASS_IMPL(TYClass_Morvel_DrivingSystems)
QUARVO_CLASS_IMPL(TYClass_Morvel_InputObject)
QUARVO_CLASS_IMPL(TYClass_Morvel_InputObjects)

QUARVO_ITEMS_IMPL(TYClass_Morvel_AnalyseRefs)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Workflow)
QUARVO_ITEMS_IMPL(TYClass_Morvel_DrivingSystem)
QUARVO_ITEMS_IMPL(TYClass_Morvel_DrivingSystems)
QUARVO_ITEMS_IMPL(TYClass_Morvel_InputObject)
QUARVO_ITEMS_IMPL(TYClass_Morvel_InputObjects)

namespace {

// Gives null when no analyses collection lies above Object, so callers test the result before
// using it. The static_cast relies on GetParentClass having searched for exactly this QClass.
const TYClass_Morvel_Analyses* AnalysesAbove(const TY_Quarvo& Object)
{
    return static_cast<const TYClass_Morvel_Analyses*>(
        Object.GetParentClass(TYClass_Morvel_Analyses::QClass));
}

}  // namespace

void TYClass_Morvel_AnalyseRefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_AnalyseRefs::GetUserClassName() const
{
    // SortID is the place the workflow's item table gives the child: 1 for DependentAnalyses, 2
    // for CompatibleAnalyses. Renumbering them there means changing these cases too.
    switch (SortID) {
    case 1: return GetResString(8591);
    case 2: return GetResString(8593);
    default: return QString();
    }
}

void TYClass_Morvel_AnalyseRefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelSelectAddDelete(CollectionOptions);
}

QString TYClass_Morvel_AnalyseRefs::ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses)
{
    // The class is offered only below an analyses collection, as a reference needs a definition to
    // point to; the title comes back either way.
    if (AnalysesAbove(*this)) NewClasses.append(&TYClass_Morvel_AnalyseRef::QClass);
    return GetResString(4973);
}

std::vector<QuarvoPtr<TYClass_Morvel_AnalyseRef>> TYClass_Morvel_AnalyseRefs::OfferedReferences() const
{
    std::vector<QuarvoPtr<TYClass_Morvel_AnalyseRef>> offered;
    const TYClass_Morvel_Analyses* analyses = AnalysesAbove(*this);
    // The null test is part of the loop condition, so without a collection the body never runs and
    // the result stays empty.
    for (int i = 0; analyses && i < analyses->Count(); ++i)
        if (const TYClass_Morvel_Analyse* a = analyses->AnalyseAt(i)) {
            // The reference shares the GUID of its definition, which is what links the two. It is
            // not added to this collection here.
            auto ref = TY_Quarvo::CreateRoot<TYClass_Morvel_AnalyseRef>();
            ref->SetGUID(a->GUID());
            ref->TempDisplayName = a->Name();
            offered.push_back(std::move(ref));
        }
    return offered;
}

void TYClass_Morvel_Workflow::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Workflow::GetUserClassName() const
{
    return GetResString(4129);
}

void TYClass_Morvel_DrivingSystem::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Morvel_DrivingSystems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_DrivingSystems::GetUserClassName() const
{
    return GetResString(10030);
}

void TYClass_Morvel_DrivingSystems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtons(CollectionOptions);
}

void TYClass_Morvel_InputObject::InitProperties()
{
    inherited::InitProperties();
    // The preset applies only when InitItems reports item 2, SelectedFrom, as created. It is
    // needed because the enum's zero value is tsf_Analyse, not tsf_project.
    if (InitItems(QItems).Created(2)) SetSelectedFrom(tsf_project);
}

QString TYClass_Morvel_InputObject::GetUserClassName() const
{
    // The name is looked up on each call, so a renamed analysis shows at once. A missing
    // collection and a GUID without a match both end in the fallback text.
    const TYClass_Morvel_Analyses* analyses = AnalysesAbove(*this);
    const TYClass_Morvel_Analyse* a = analyses ? analyses->FindAnalyse(AnalyseGUID()) : nullptr;
    return a ? a->Name() : GetResString(8953);
}

void TYClass_Morvel_InputObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_InputObjects::GetUserClassName() const
{
    return GetResString(10025);
}

void TYClass_Morvel_InputObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelSelectAddDelete(CollectionOptions);
}

QString TYClass_Morvel_InputObjects::ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses)
{
    Q_UNUSED(NewClasses);
    return QString();
}
