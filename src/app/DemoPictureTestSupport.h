// What the pictures of the demo locations share: the frame that hands the
// program's object-graphics service and the one location to the elements
// on the page, the classes registered once per binary, and an A4 page.
#pragma once

#include "app/Quarvo_DemoDatabase.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSize>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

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

// The frame over the whole page at 1:100 showing Object, with the layer
// column as its master from X over Wide (300 to 2700 down the page); the
// column writes data and depths with two decimals in DejaVu Sans, as the
// type's plain text a user gets without writing a macro.
// TFrame: the demo frame or a test's own kind of it.
template <class TFrame = TYTest_DemoFrame>
struct TDemoFrameWithLog {
    TFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;
};
template <class TFrame = TYTest_DemoFrame, class TGraphic>
TDemoFrameWithLog<TFrame> AddDemoFrameWithLog(TGraphic& Graphic, TYClass_LoadedQuarvoObject* Object, qint32 X,
                                              qint32 Wide)
{
    TDemoFrameWithLog<TFrame> made;
    made.Frame = Graphic.template AddElement<TFrame>();
    made.Frame->SetElementPosition(0, 0, kPageWide, kPageHigh);
    made.Frame->Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    made.Frame->Object = Object;
    made.Frame->HasPages = true;
    made.Frame->UseScale();
    made.Log = made.Frame->template AddChild<TYClass_DrawLog>();
    made.Log->SetElementPosition(X, 300, Wide, 2400);
    made.Frame->Master = made.Log;
    made.Log->Runtime.IsMaster = true;
    TYClass_LogText* text = made.Log->LogParams()->LogText();
    text->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
    text->LogTextOptions()->SetDrawData(true);
    text->LogTextOptions()->SetDrawDepth(true);
    text->LogTextOptions()->SetSetDecimals(true);
    text->LogTextOptions()->SetDecimalsValue(2);
    text->LogTextMacro()->SetTextType(TWB_WhatText::Klartext);
    return made;
}

// The demo's soil colour of Code, as its dictionary gives it (invalid for a
// code it does not know).
inline QColor SoilColour(const QString& Code)
{
    const TYClass_Dictionary* soils =
        TLayerRegisteredDictionaries().LoadedDictionary(QuarvoDemoSoilDictionary);
    const TYClass_DictionaryCode* code = soils ? soils->Codes()->SEARCH_SearchCode(Code, false) : nullptr;
    if (!code) return {};
    const TWinColor c = code->DefaultCodeDef()->Sign()->BackColor();
    return QColor(WinRed(c), WinGreen(c), WinBlue(c));
}

// The colour most pixels within Radius of the point have (the signs'
// strokes lie over the layer's background).
inline QColor CommonColour(const QImage& Image, QPoint At, int Radius)
{
    std::map<QRgb, int> counts;
    for (int y = At.y() - Radius; y <= At.y() + Radius; ++y)
        for (int x = At.x() - Radius; x <= At.x() + Radius; ++x)
            if (Image.valid(x, y)) ++counts[Image.pixel(x, y) | 0xFF000000u];
    QRgb best = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) {
            best = rgb;
            most = n;
        }
    return QColor::fromRgb(best);
}

// The picture left in the build tree's screenshots (or QUARVO_SCREENSHOTS)
// for a person to look at.
inline void SaveScreenshot(const QImage& Image, const QString& Name)
{
    QString folder = qEnvironmentVariable("QUARVO_SCREENSHOTS");
    if (folder.isEmpty()) folder = QStringLiteral(QUARVO_BUILD_SCREENSHOTS);
    QDir().mkpath(folder);
    EXPECT_TRUE(Image.save(QDir(folder).filePath(Name + QStringLiteral(".png"))));
}

}  // namespace DemoPicture
