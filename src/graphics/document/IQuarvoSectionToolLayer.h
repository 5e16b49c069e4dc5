// What the document asks a log column while the section tool runs: pick
// the layer under the point into the tool. The log columns come after the
// document and implement it; the document finds them by this interface.
#pragma once

#include <QPoint>

class TYClass_GraphicPage;
class TYO_SectionTool;

class IQuarvoSectionToolLayer {
public:
    // The layer under the point (page units) on the page's current page is
    // added to the tool, or removed again (Shift extends the pick); whether
    // the tool changed.
    virtual bool FindSectionToolLayer(TYO_SectionTool& Tool, TYClass_GraphicPage& Page, bool Shift,
                                      QPoint Point) = 0;

protected:
    ~IQuarvoSectionToolLayer() = default;
};
