// What the pictures of the demo locations share: the frame that hands the
// program's object-graphics service and the one location to the elements
// on the page, the classes registered once per binary, and an A4 page.
#pragma once

#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"

#include <QSize>

#include <cmath>

class TYTest_DemoFrame : public TYTest_Frame {
    QUARVO_CLASS(TYTest_DemoFrame, TYTest_Frame)
public:
    TYClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() const override { return Graphics.get(); }
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return Object; }
    qint32 DATA_GetObjectCount() const override { return Object ? 1 : 0; }
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
};

// The program's classes, the log elements, the element test classes and the
// frame, with the test fonts.
void RegisterDemoPictureClassesOnce();

namespace DemoPicture {

// A4 in page units (tenths of a millimetre), and in pixels at Dpi.
constexpr qint32 kPageWide = 2100, kPageHigh = 2970;
inline QSize A4Pixels(int Dpi)
{
    return {int(std::lround(210 / 25.4 * Dpi)), int(std::lround(297 / 25.4 * Dpi))};
}
inline TWO_System A4World(int Dpi)
{
    const QSize pixels = A4Pixels(Dpi);
    return TWO_System(0, kPageHigh, kPageWide, 0, 0, pixels.height(), pixels.width(), 0, false, UnFit);
}

}  // namespace DemoPicture
