// The graphic document's part in a cross section's page: fitting the page
// to the section's extent and filling the page projection from it. The
// section library asks its graphic for this role; TYClass_Graphic offers it
// through the document operations (its page stays as it is without them). (Whether a section of the
// document's list has placed objects is IQuarvoGraphicScenes::SECTION_SubSectionsHaveObjects.)
#pragma once

#include <QtGlobal>

#include <functional>

class TYClass_ProjectionParams;

class IQuarvoGraphicSectionPage {
public:
    virtual ~IQuarvoGraphicSectionPage() = default;
    // With FitPage, the page is fitted to the section's right edge and
    // bottom (page units) by the standard paper sizes; with a projection
    // filler, the page's projection parameters are handed to it.
    virtual void
    SECTION_PreparePage(qint32 SectionRight, qint32 SectionBottom, bool FitPage,
                        const std::function<void(TYClass_ProjectionParams&)>& FillProjection) = 0;
};
