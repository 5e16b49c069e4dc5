// The extent, scale and grid of a site plan: the wanted frame turned into
// the final extent (rounded, or fitted to whole grid steps of its map
// frame), the smallest allowed scale, the plan's size on paper, the page it
// asks for, and the scale and start corner a quick view may set.
#include "graphics/logs/siteplan/TYClass_SitePlan.h"

#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/IQuarvoGraphic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A paper length as a whole number of drawing units: halves to even, and
// what does not fit (or is no number) cannot become a size.
qint32 PaperUnits(double Value)
{
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. Infinity and NaN give
    // 0.
    const double r = std::nearbyint(Value);
    if (!std::isfinite(r)) return 0;
    // Limited before the conversion, because converting a double outside the range of qint32 is
    // undefined.
    return qint32(std::clamp(r, double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

}  // namespace

// Works on the extent passed in, but takes map size, coordinate factor and scale limits from the
// current parameters.
double TYClass_SitePlan::CalculateMinScale(double MinX, double MaxX, double MinY, double MaxY) const
{
    const TYClass_SitePlanParams* p = SitePlanParams();
    return SitePlanMinimumScale({MinX, MaxX, MinY, MaxY}, p->CoordFactor(), p->MapSizeX(), p->MapSizeY(),
                                p->MapScaleConstrains());
}

// Makes one try at laying Nx by Ny whole grid steps over the final extent and tells whether the
// wanted frame lies inside. Scale and extent are overwritten even when the try fails, so the
// caller has to restore or replace them.
bool TYClass_SitePlan::TryGridFit(double PaperStep, qint32 Nx, qint32 Ny, double& Step)
{
    TYClass_SitePlanParams* p = SitePlanParams();
    if (!p->QVScaleSetting)
        p->SetMapScale(CalculateMinScale(p->FinalMinR, p->FinalMaxR, p->FinalMinH, p->FinalMaxH));
    // Paper units are 0.1 mm, so at 1:10,000 a paper step of 100 units is 100 m in the field.
    Step = p->MapScale() * PaperStep / 10000;
    // A step of 0 (scale 0) or one that is no number places no grid.
    if (!(Step > 0) || !std::isfinite(Step)) return false;
    // The start moves to a whole step and the end follows from the number of steps. With a step of
    // 100 and 9 steps, a start of 1234 gives 1200 to 2100, which covers a wanted end of 2080 but
    // not one of 2150.
    p->FinalMinR = std::trunc(p->FinalMinR / Step) * Step;
    p->FinalMaxR = p->FinalMinR + Nx * Step;
    p->FinalMinH = std::trunc(p->FinalMinH / Step) * Step;
    p->FinalMaxH = p->FinalMinH + Ny * Step;
    return p->FinalMinR <= p->MinRP() && p->FinalMaxR >= p->MaxRP() && p->FinalMinH <= p->MinHP() &&
           p->FinalMaxH >= p->MaxHP();
}

void TYClass_SitePlan::ApplyRoundingRule()
{
    TYClass_SitePlanParams* p = SitePlanParams();
    // From here on the fitted copy no longer counts, and SetQVCMapScale takes its centre from the
    // final extent.
    p->FinalValuesFited = false;
    if (p->RoundMapLimits() && p->RoundStep() > 0)
        p->SetFinalExtent(RoundSitePlanExtent(p->WantedFrame(), p->RoundStep()));
    else
        p->SetFinalExtent(p->WantedFrame());
}

// Fits the extent to the grid when the frame is automatic, the map size is given and a map frame
// uses a step count. In other cases, or when no try fits, the rounding rule decides.
void TYClass_SitePlan::CalculateFinalExtent()
{
    TYClass_SitePlanParams* p = SitePlanParams();
    p->GridFitFailed = false;
    if (p->AutoFrame() && p->DefineMapSize() && p->MapSizeX() > 0 && p->MapSizeY() > 0) {
        // A start corner set by quick view already fixed the extent, which must not be worked out
        // again.
        if (p->QVStartSetting) return;
        const qint32 g = MinGridStepCount();
        // The step count divides the shorter side: a map of 900 by 600 units with a count of 6 has
        // a paper step of 100 units.
        const double paperStep = g > 0 ? double(std::min(p->MapSizeX(), p->MapSizeY())) / g : 0;
        if (g > 0 && paperStep > 0) {
            qint32 nx = 0;
            qint32 ny = 0;
            SitePlanGridSteps(p->MapSizeX(), p->MapSizeY(), g, nx, ny);
            double step = 0;
            if (p->QVScaleSetting) {
                // The scale was set by quick view: one fit, kept as it is.
                TryGridFit(paperStep, nx, ny, step);
                return;
            }
            // Each try overwrites the map scale, so the old one is kept for the case that none
            // fits.
            const double scaleBefore = p->MapScale();
            p->SetFinalExtent(p->WantedFrame());
            bool fits = TryGridFit(paperStep, nx, ny, step);
            const double dx = (p->MaxRP() - p->MinRP()) / nx;
            const double dy = (p->MaxHP() - p->MinHP()) / ny;
            // Bounded: a frame that cannot be fitted (no extent on paper,
            // coordinates that are no numbers) would widen for ever.
            for (int k = 0; !fits && k < kMaxGridFitTries; ++k) {
                // Each try starts from the wanted frame and not from the last one, so the margin
                // grows evenly: with dx at 100 m it is 110 m on each side, then 120 m, then 130 m.
                const double w = 1.1 + 0.1 * k;
                p->FinalMinR = p->MinRP() - dx * w;
                p->FinalMaxR = p->MaxRP() + dx * w;
                p->FinalMinH = p->MinHP() - dy * w;
                p->FinalMaxH = p->MaxHP() + dy * w;
                fits = TryGridFit(paperStep, nx, ny, step);
            }
            if (fits) {
                if (SitePlanObjects() && SitePlanObjects()->Count() > 0) {
                    CentreSitePlanAxis(p->FinalMinH, p->FinalMaxH, p->MaxHP(), step);
                    CentreSitePlanAxis(p->FinalMinR, p->FinalMaxR, p->MaxRP(), step);
                }
                // Quick view may change the final extent later; this copy keeps the fitted one,
                // from whose centre SetQVCMapScale works.
                p->FitFinalMinR = p->FinalMinR;
                p->FitFinalMaxR = p->FinalMaxR;
                p->FitFinalMinH = p->FinalMinH;
                p->FitFinalMaxH = p->FinalMaxH;
                p->FitStepWide = step;
                p->FinalValuesFited = true;
                QView_ParametersChanged();
                // Leaves before the rounding rule, which would replace the fitted extent and clear
                // its mark.
                return;
            }
            // The scale of the last try means nothing.
            p->SetMapScale(scaleBefore);
            p->GridFitFailed = true;
        }
    }
    ApplyRoundingRule();
}

void TYClass_SitePlan::FitToMapSize()
{
    CalculateFinalExtent();
    TYClass_SitePlanParams* p = SitePlanParams();
    if (!p->DefineMapSize()) return;
    TSitePlanExtent e;
    // When no extent with the map's proportions can be made, the calculated one stays.
    if (FitExtentToAspect(p->FinalMinR, p->FinalMaxR, p->FinalMinH, p->FinalMaxH, p->MapSizeX(),
                          p->MapSizeY(), e.MinR, e.MaxR, e.MinH, e.MaxH))
        p->SetFinalExtent(e);
}

void TYClass_SitePlan::CalculateAutoScale()
{
    CalculateFinalExtent();
    TYClass_SitePlanParams* p = SitePlanParams();
    // Without a given map size there is nothing to derive a scale from, and the one already set
    // stays.
    if (p->DefineMapSize())
        p->SetMapScale(CalculateMinScale(p->FinalMinR, p->FinalMaxR, p->FinalMinH, p->FinalMaxH));
}

void TYClass_SitePlan::FrameChanged()
{
    // The scale comes first, from the extent before it is brought to the map's proportions.
    // FitToMapSize then calculates the extent anew and adjusts it to the map.
    CalculateAutoScale();
    FitToMapSize();
}

void TYClass_SitePlan::SetFrameToObjectMax()
{
    TYClass_SitePlanParams* p = SitePlanParams();
    TYClass_SitePlanObjects* objects = SitePlanObjects();
    // Refreshes the limits that are read below.
    objects->CalcObjectsMinMax();
    // Without a location that can be placed the extent keeps its start values.
    if (objects->ObjectsMinR > objects->ObjectsMaxR || objects->ObjectsMinH > objects->ObjectsMaxH) {
        p->SetMinRP(0);
        p->SetMaxRP(1000);
        p->SetMinHP(0);
        p->SetMaxHP(1000);
    } else {
        p->SetMinRP(objects->ObjectsMinR);
        p->SetMaxRP(objects->ObjectsMaxR);
        p->SetMinHP(objects->ObjectsMinH);
        p->SetMaxHP(objects->ObjectsMaxH);
    }
    FrameChanged();
}

void TYClass_SitePlan::CalcPlanSize()
{
    const TYClass_SitePlanParams* p = SitePlanParams();
    // A scale of 0 would be a division by zero, so the plan gets no size.
    if (p->MapScale() == 0) {
        PlanLR = PlanHR = 0;
        PlanLCMM = PlanHCMM = 0;
        return;
    }
    PlanLR = p->CoordFactor() * (p->FinalMaxR - p->FinalMinR);
    PlanHR = p->CoordFactor() * (p->FinalMaxH - p->FinalMinH);
    // An extent of 800 m at 1:10,000 gives 800 units, which is 80 mm.
    PlanLCMM = PaperUnits(PlanLR / (p->MapScale() / 10000));
    PlanHCMM = PaperUnits(PlanHR / (p->MapScale() / 10000));
}

bool TYClass_SitePlan::AllowPreparePage() const
{
    if (!IsMasterSitePlan()) return false;
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    // A plan outside a graphic is allowed here, but PreparePage still returns false for it, as it
    // has no page to fit.
    return !graphic || !graphic->SITEPLAN_SubSitePlansHaveObjects();
}

bool TYClass_SitePlan::PreparePage()
{
    if (!AllowPreparePage()) return false;
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    return graphic && graphic->SITEPLAN_FitPage();
}

TSitePlanPageSetup TYClass_SitePlan::PageSetup() const
{
    TSitePlanPageSetup setup;
    const TYClass_SitePlanParams* p = SitePlanParams();
    if (p->KonfigurePage()) {
        setup.SetPageSize = true;
        // The page ends where the plan ends, with no margin added: a position of 200 and a plan
        // 900 wide give 1100. CalcPlanSize must have run for the current extent and scale, since
        // its results are read here.
        setup.PageWidth = p->XPosition() + PlanLCMM;
        setup.PageHeight = p->YPosition() + PlanHCMM;
    }
    if (p->KonfigureProjection()) {
        setup.SetProjection = true;
        setup.PaperX = p->XPosition();
        setup.PaperY = p->YPosition();
        // World values are hundredths of the extent's unit, and the scale matches them: at
        // 1:10,000 a paper unit is 100 of them, or 1 m. The plan's upper left corner is the fixed
        // point, hence FinalMaxH for y.
        setup.WorldX = p->FinalMinR * 100;
        setup.WorldY = p->FinalMaxH * 100;
        setup.ScaleX = setup.ScaleY = p->MapScale() / 100;
    }
    return setup;
}

bool TYClass_SitePlan::SetQVCMapScale(double V)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(V > 0) || !std::isfinite(V)) return false;
    TYClass_SitePlanParams* p = SitePlanParams();
    p->SetMapScale(V);
    // The first flag makes TryGridFit keep this scale; clearing the second lets
    // CalculateFinalExtent work out the extent again.
    p->QVScaleSetting = true;
    p->QVStartSetting = false;
    if (p->DefineMapSize()) {
        const double cx =
            p->FinalValuesFited ? (p->FitFinalMinR + p->FitFinalMaxR) / 2 : (p->FinalMinR + p->FinalMaxR) / 2;
        const double cy =
            p->FinalValuesFited ? (p->FitFinalMinH + p->FitFinalMaxH) / 2 : (p->FinalMinH + p->FinalMaxH) / 2;
        // Half the map's size in the field, so the centre stays in place while the scale changes:
        // 900 units at 1:10,000 give 450 m to each side.
        const double hw = p->MapSizeX() * V / 10000 / 2;
        const double hh = p->MapSizeY() * V / 10000 / 2;
        p->SetFinalExtent({cx - hw, cx + hw, cy - hh, cy + hh});
    }
    return true;
}

void TYClass_SitePlan::SetQVCMapStart(double MinX, double MinY)
{
    TYClass_SitePlanParams* p = SitePlanParams();
    // Makes CalculateFinalExtent keep this extent while the frame is automatic and the map size is
    // given.
    p->QVStartSetting = true;
    // The size is read before the extent is replaced, so the map moves to the new corner without
    // changing its width or height.
    const double w = p->FinalMaxR - p->FinalMinR;
    const double h = p->FinalMaxH - p->FinalMinH;
    p->SetFinalExtent({MinX, MinX + w, MinY, MinY + h});
}
