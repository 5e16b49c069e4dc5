// Fitting the page to the main cross section or the main site plan.
#include "graphics/basic/Quarvo_PaperFormats.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/IQuarvoPageFitting.h"
#include "graphics/document/TYClass_Graphic.h"

namespace {

// The index GetFittingPaperFormat gives when no format holds the size.
constexpr qint32 kNoFittingFormat = 7;

bool FitPageTo(TYClass_Graphic& Doc, TY_Quarvo* Definition)
{
    auto* fitting = dynamic_cast<IQuarvoPageFitting*>(Definition);
    if (!fitting || !fitting->PAGEFIT_KonfigurePage()) return false;
    const QSize size = fitting->PAGEFIT_Size();
    qint32 index = 0;
    bool landscape = false;
    GetFittingPaperFormat(size.width(), size.height(), index, landscape);
    if (index >= kNoFittingFormat) return false;

    // The format's size, worked out on the page parameters and given back.
    TYClass_PageParams* params = Doc.GraphicPage()->PageParams();
    const qint32 oldX = params->PageSizeX(), oldY = params->PageSizeY();
    params->SetPageSizeX(size.width());
    params->SetPageSizeY(size.height());
    params->SetDefaultPageSizes(index, landscape);
    const qint32 newX = params->PageSizeX(), newY = params->PageSizeY();
    params->SetPageSizeX(oldX);
    params->SetPageSizeY(oldY);

    bool changed = false;
    if ((newX != oldX || newY != oldY) && Doc.CanSetNewPage(newX, newY)) {
        Doc.SetNewPage(newX, newY);
        Doc.PostWindowMessage(34, 0);
        changed = true;
    }
    if (fitting->PAGEFIT_KonfigureProjection()) fitting->PAGEFIT_PrepareProjection(Doc);
    return changed;
}

}  // namespace

bool TYClass_Graphic::SECTION_FitPage()
{
    return FitPageTo(*this, MasterCross());
}

bool TYClass_Graphic::SITEPLAN_FitPage()
{
    return FitPageTo(*this, MasterSitePlan());
}
