// The site plan's scale and start corner chosen in the quick view. The
// configuration element belongs to the quick view, which comes after the
// graphics: it is known by its class ID and read by its idents; its
// run-time start step is set through the document's quick-view service.
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"

namespace {

// TYClass_QVC_SiteplanScale: 1 MapScale, 2 MinX, 3 MinY (reals).
constexpr quint16 kQVCSiteplanScaleClassID = 1076;
constexpr quint8 kQVCMapScale = 1;
constexpr quint8 kQVCMinX = 2;
constexpr quint8 kQVCMinY = 3;

}  // namespace

// Only the layout's master plan that shows the layout overview offers its
// scale to the quick view.
bool TYClass_SitePlan::QView_HandlesScale() const
{
    return UseInLayoutOverview() && IsMasterSitePlan();
}

TY_Quarvo* TYClass_SitePlan::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    return Config && Config->IsClassType(kQVCSiteplanScaleClassID) && QView_HandlesScale() ? this : nullptr;
}

bool TYClass_SitePlan::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    if (!QView_IAmQVClassHandler(Config)) return false;
    const TYClass_SitePlanParams* p = SitePlanParams();
    // The quick view's own class takes the fit step too; another class
    // of that ID (none is registered without the quick view) the values.
    if (!TYClass_Graphic::QView_SetSitePlanScaleParams(Config, p->MapScale(), p->FinalMinR, p->FinalMinH,
                                                       p->FitStepWide)) {
        Config->SetPVReal(kQVCMapScale, p->MapScale());
        Config->SetPVReal(kQVCMinX, p->FinalMinR);
        Config->SetPVReal(kQVCMinY, p->FinalMinH);
    }
    return true;
}

void TYClass_SitePlan::QView_ParametersChanged()
{
    if (!QView_HandlesScale()) return;
    if (IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>()) graphic->SITEPLAN_ScaleToQuickView();
}

void TYClass_SitePlan::QView_DoPropChange(TY_Quarvo* Config, quint16 Action)
{
    if (!QView_IAmQVClassHandler(Config)) return;
    TYClass_SitePlanParams* p = SitePlanParams();
    bool scaleSet = false;
    if (Action == GrfQuickViewChange::SitePlanScaleReset) {
        p->QVScaleSetting = false;
        p->QVStartSetting = false;
        FrameChanged();
    } else if (Action == GrfQuickViewChange::SitePlanStart) {
        SetQVCMapStart(Config->GetPVReal(kQVCMinX), Config->GetPVReal(kQVCMinY));
    } else if (!SetQVCMapScale(Config->GetPVReal(kQVCMapScale))) {
        // A scale of 0 (or no number) is refused and changes nothing.
        return;
    } else {
        scaleSet = true;
    }
    // The locations and the frame follow the new extent and scale.
    CheckSitePlanObjects(sitecfl_CoordFrame);
    CheckSitePlanObjects(sitecfl_ScaleChanged);
    // Told after the rebuild, so that the quick view shows the extent the
    // plan ended with.
    if (scaleSet) QView_ParametersChanged();
}
