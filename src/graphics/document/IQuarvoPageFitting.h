// What fitting the page to the main cross section or the main site plan
// asks of it. The section and site-plan classes (later libraries) offer it;
// a document whose main section or site plan does not fits nothing.
#pragma once

#include <QSize>

class TYClass_Graphic;

class IQuarvoPageFitting {
public:
    virtual ~IQuarvoPageFitting() = default;
    // The definition's KonfigurePage and KonfigureProjection.
    virtual bool PAGEFIT_KonfigurePage() const = 0;
    virtual bool PAGEFIT_KonfigureProjection() const = 0;
    // The size the page must hold (tenths of a millimetre): a section's
    // paper size; a site plan's plus its X position in width and its Y
    // position in height.
    virtual QSize PAGEFIT_Size() const = 0;
    // The page's projection parameters for the definition: a section's for
    // its largest elevation, a site plan's from its position and scale.
    virtual void PAGEFIT_PrepareProjection(TYClass_Graphic& Doc) = 0;
};
