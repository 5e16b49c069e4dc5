// The document's questions to its sections and site plans: answered by the
// service the document operations library installs (it knows their
// classes); without it the document has no section and no site plan.
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/IQuarvoGraphicGroup.h"

#include <memory>
#include <mutex>

namespace {

// Service is null until SetSectionsService first runs. Lock guards the pointer only; the service
// it points to is const, so calls on several threads can share it.
struct TSectionsServiceHolder {
    std::mutex Lock;
    std::shared_ptr<const TYClass_Graphic::TSectionsService> Service;
};

TSectionsServiceHolder& SectionsService()
{
    static TSectionsServiceHolder Holder;
    return Holder;
}

// A snapshot: a call never holds the lock while it runs.
std::shared_ptr<const TYClass_Graphic::TSectionsService> CurrentSectionsService()
{
    // Only the pointer is copied here. The caller's reference keeps its service alive until the
    // call ends, even if SetSectionsService installs another one meanwhile.
    std::lock_guard lock(SectionsService().Lock);
    return SectionsService().Service;
}

// The legend's link names the target (an element by its compare name), or
// leads to it (a section's legend by its layer, a site plan by its name).
bool LinksTo(const TYClass_GraphicElementar& Legend, const TY_Quarvo& Target, const QString& TargetName)
{
    // An empty name is not compared; then the link's resolved target decides alone, by object
    // identity.
    if (!TargetName.isEmpty() && Legend.Link_IsLinkedTo(TargetName)) return true;
    return Legend.Link_GetLinkTo() == &Target;
}

// Searches depth first in list order and returns the first match, so of two legends linked to the
// same target the earlier one wins. A legend inside a group comes before the elements that follow
// the group.
TYClass_GraphicElementar* FindLinkedLegend(const TY_Quarvo& List, const TY_Quarvo& Target,
                                           const QString& TargetName)
{
    for (int i = 0; i < List.Count(); ++i) {
        auto* element = dynamic_cast<TYClass_GraphicElementar*>(List.At(i));
        if (!element) continue;
        if (element->ElementType() == YLOT_DrawGraphicLegend && LinksTo(*element, Target, TargetName))
            return element;
        // A legend that is not linked to the target gets here too, so an element that is both
        // legend and group still has its children searched. A group without a child list is passed
        // over.
        if (auto* group = dynamic_cast<IQuarvoGraphicGroup*>(element))
            if (const TY_Quarvo* children = group->GetChildList())
                if (TYClass_GraphicElementar* found = FindLinkedLegend(*children, Target, TargetName))
                    return found;
    }
    return nullptr;
}

}  // namespace

void TYClass_Graphic::SetSectionsService(TSectionsService Service)
{
    // Allocated before the lock is taken, which leaves just the pointer exchange under it. After
    // this the pointer is non-null even for a service with no callbacks, which is why the methods
    // below test both the service and the callback they need.
    auto held = std::make_shared<const TSectionsService>(std::move(Service));
    std::lock_guard lock(SectionsService().Lock);
    SectionsService().Service = std::move(held);
}

// FillProjection is passed through uncalled: whether and when it runs is up to the service.
// Without one the page stays as it is.
void TYClass_Graphic::SECTION_PreparePage(
    qint32 SectionRight, qint32 SectionBottom, bool FitPage,
    const std::function<void(TYClass_ProjectionParams&)>& FillProjection)
{
    const auto service = CurrentSectionsService();
    if (service && service->PreparePage)
        service->PreparePage(*this, SectionRight, SectionBottom, FitPage, FillProjection);
}

void TYClass_Graphic::SITEPLAN_ScaleToQuickView()
{
    const auto service = CurrentSectionsService();
    if (service && service->SitePlanScaleToQuickView) service->SitePlanScaleToQuickView(*this);
}

// True only when a callback is installed and itself reports success; the && chain stops before
// calling an empty one.
bool TYClass_Graphic::SITEPLAN_FitPage()
{
    const auto service = CurrentSectionsService();
    return service && service->SitePlanFitPage && service->SitePlanFitPage(*this);
}

void TYClass_Graphic::SITEPLAN_ObjectsFromLayoutOverview(const TYClass_YQResult* Result)
{
    const auto service = CurrentSectionsService();
    if (service && service->SitePlansFromLayoutOverview) service->SitePlansFromLayoutOverview(*this, Result);
}

// Falls back to the plain number: scene 3 gives "3" without a service, on a layer that is not a
// section object layer, or when the callback returns false.
QString TYClass_Graphic::SECTION_GetSceneName(qint32 SceneNumber, qint32 LayerNumber) const
{
    const auto service = CurrentSectionsService();
    QString name;
    // The layer test comes before the call, so the service is asked about section object layers
    // only. A name written by a callback that returns false is dropped.
    if (service && service->SceneName && LAYER_IsSectionObjectLayer(LayerNumber) &&
        service->SceneName(*this, SceneNumber, LayerNumber, name))
        return name;
    return QString::number(SceneNumber);
}

bool TYClass_Graphic::SECTION_SubSectionsHaveObjects() const
{
    const auto service = CurrentSectionsService();
    return service && service->SubSectionsHaveObjects && service->SubSectionsHaveObjects(*this);
}

// Null means either that no callback is installed or that the callback returned null; callers
// cannot tell the two apart.
TY_Quarvo* TYClass_Graphic::SECTION_GetSectionOfLayer(qint32 LayerNumber) const
{
    const auto service = CurrentSectionsService();
    return service && service->SectionOfLayer ? service->SectionOfLayer(*this, LayerNumber) : nullptr;
}

bool TYClass_Graphic::SITEPLAN_SubSitePlansHaveObjects() const
{
    const auto service = CurrentSectionsService();
    return service && service->SubSitePlansHaveObjects && service->SubSitePlansHaveObjects(*this);
}

// Names is not cleared here, so without a service entries already in it remain.
void TYClass_Graphic::SITEPLAN_GetNames(QStringList& Names) const
{
    const auto service = CurrentSectionsService();
    if (service && service->SitePlanNames) service->SitePlanNames(*this, Names);
}

TY_Quarvo* TYClass_Graphic::SITEPLAN_GetByName(const QString& AName) const
{
    const auto service = CurrentSectionsService();
    return service && service->SitePlanByName ? service->SitePlanByName(*this, AName) : nullptr;
}

// Works without the service, since it searches the document's own element list. A null AObject
// gives null.
TYClass_GraphicElementar* TYClass_Graphic::LEGEND_GetLinkedLegend(TY_Quarvo* AObject) const
{
    if (!AObject) return nullptr;
    const auto* element = dynamic_cast<const TYClass_GraphicElementar*>(AObject);
    // An object that is not a graphic element has no compare name and passes an empty one, so
    // LinksTo can match it only through the link's resolved target.
    return FindLinkedLegend(*GraphicObjects(), *AObject, element ? element->Link_CompareName() : QString());
}
