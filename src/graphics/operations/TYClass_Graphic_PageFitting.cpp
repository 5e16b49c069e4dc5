// Fitting the page to the main cross section or the main site plan, and
// the section's own page preparation, which fits the same way.
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "graphics/basic/Quarvo_PaperFormats.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"

namespace {

// The index GetFittingPaperFormat gives when no format holds the size.
constexpr qint32 kNoFittingFormat = 7;

struct TPageFit {
    bool Fits = false;
    bool Changed = false;
};

// The first standard format holding Size strictly becomes the page when the
// elements accept it (code 34 posted); nothing changes when none holds it.
TPageFit FitPageToSize(TYClass_Graphic& Doc, QSize Size)
{
    TPageFit fit;
    qint32 index = 0;
    bool landscape = false;
    GetFittingPaperFormat(Size.width(), Size.height(), index, landscape);
    if (index >= kNoFittingFormat) return fit;
    fit.Fits = true;

    // The format's size, worked out on the page parameters and given back.
    TYClass_PageParams* params = Doc.GraphicPage()->PageParams();
    const qint32 oldX = params->PageSizeX(), oldY = params->PageSizeY();
    params->SetPageSizeX(Size.width());
    params->SetPageSizeY(Size.height());
    params->SetDefaultPageSizes(index, landscape);
    const qint32 newX = params->PageSizeX(), newY = params->PageSizeY();
    params->SetPageSizeX(oldX);
    params->SetPageSizeY(oldY);

    if ((newX != oldX || newY != oldY) && GraphicEditing(Doc).CanSetNewPage(newX, newY)) {
        GraphicEditing(Doc).SetNewPage(newX, newY);
        Doc.PostWindowMessage(34, 0);
        fit.Changed = true;
    }
    return fit;
}

void ApplySitePlanProjection(const TSitePlanPageSetup& Setup, TYClass_ProjectionParams& Params)
{
    Params.SetPaperPosX(Setup.PaperX);
    Params.SetPaperPosY(Setup.PaperY);
    Params.SetWorldPosX(Setup.WorldX);
    Params.SetWorldPosY(Setup.WorldY);
    Params.SetScaleX(Setup.ScaleX);
    Params.SetScaleY(Setup.ScaleY);
    Params.SetXDirectionRight(true);
    Params.SetYDirectionDown(false);
    Params.SetUseProjection(true);
}

}  // namespace

void PrepareSectionPage(TYClass_Graphic& Graphic, qint32 SectionRight, qint32 SectionBottom, bool FitPage,
                        const std::function<void(TYClass_ProjectionParams&)>& FillProjection)
{
    if (FitPage) FitPageToSize(Graphic, QSize(SectionRight, SectionBottom));
    if (FillProjection) FillProjection(*Graphic.GraphicPage()->ProjectionParams());
}

bool TQuarvoGraphicOperations::SECTION_FitPage()
{
    TYClass_Section* section = dynamic_cast<TYClass_Section*>(FGraphic.MasterCross());
    if (!section) return false;
    const TYClass_SectionParams* params = section->SectionParams();
    if (!params->KonfigurePage()) return false;
    const TPageFit fit = FitPageToSize(FGraphic, QSize(section->SchnittLCMM, section->SchnittHCMM));
    if (!fit.Fits) return false;
    // The projection follows the definition, whether the page changed or not.
    if (params->KonfigureProjection())
        params->PrepareProjectionParams(*FGraphic.GraphicPage()->ProjectionParams(), section->MaxElevation);
    return fit.Changed;
}

bool FitPageToSitePlan(TYClass_Graphic& Graphic)
{
    const TYClass_SitePlan* plan = dynamic_cast<TYClass_SitePlan*>(Graphic.MasterSitePlan());
    if (!plan) return false;
    const TSitePlanPageSetup setup = plan->PageSetup();
    if (!setup.SetPageSize) return false;
    // The plan's paper size with its position on the page.
    const TPageFit fit = FitPageToSize(Graphic, QSize(setup.PageWidth, setup.PageHeight));
    if (!fit.Fits) return false;
    if (setup.SetProjection) ApplySitePlanProjection(setup, *Graphic.GraphicPage()->ProjectionParams());
    return fit.Changed;
}
