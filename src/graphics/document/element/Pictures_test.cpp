// The pictures of the element base: test rectangles (their contour is
// their extent) under a test graphic, drawn by CheckDraw into a 96-dpi
// image of an A4 page: the fill and outline of a brush sign, the draw
// condition, the no-data frame of draw-element elements, the selection
// marks and their colours, and the screen buffer's replay.
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// A4 at 96 dpi.
constexpr QSize kA4Pixels(794, 1123);

TWO_System A4World()
{
    return TWO_System(0, 2970, 2100, 0, 0, kA4Pixels.height(), kA4Pixels.width(), 0, false, UnFit);
}

// A page pixel of the image, as a colour.
QColor At(const QImage& Image, double PageX, double PageY)
{
    return Image.pixelColor(int(PageX * kA4Pixels.width() / 2100), int(PageY * kA4Pixels.height() / 2970));
}

// Restores the editor options a test changes.
class TKeptEditorOptions {
public:
    TKeptEditorOptions() : FKept(GraphicEditorOptions()) {}
    ~TKeptEditorOptions() { GraphicEditorOptions() = FKept; }

private:
    TGraphicEditorOptions FKept;
};

class Pictures : public ::testing::Test {
protected:
    Pictures() : Graphic(TY_Quarvo::CreateRoot<TYTest_Graphic>()) {}

    TYTest_RectElement* AddRect(TIntRect Bounds, TWinColor Fill = WinRGB(255, 0, 0))
    {
        auto* element = Graphic->AddElement<TYTest_RectElement>();
        element->SetSolidFill(Fill, kWinBlack);
        element->SetElementPosition(Bounds);
        return element;
    }
    // The element drawn alone on a white A4 page.
    QImage DrawnAlone(TYClass_GraphicElementar& Element, TYL_DrawOptions Options = TYL_DrawOptions())
    {
        TQuarvoImageDC dc(kA4Pixels, 96);
        Element.CheckDraw(&dc, nullptr, A4World(), Options);
        return dc.Finish();
    }
    static QImage WhitePage()
    {
        QImage white(kA4Pixels, QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        return white;
    }

    TestResourceTable Texts;
    TKeptEditorOptions KeptOptions;
    QuarvoPtr<TYTest_Graphic> Graphic;
};

TEST_F(Pictures, BrushSignFillsTheContourAndTheOutlineDrawsItsBorder)
{
    auto* element = AddRect({200, 300, 800, 700});
    const QImage image = DrawnAlone(*element);
    EXPECT_EQ(At(image, 500, 500), QColor(255, 0, 0)) << "the inside in the sign colour, pure red";
    // The border: the device pixels of the rectangle's edges.
    const TWO_System world = A4World();
    EXPECT_EQ(image.pixelColor(world.ConWX(200), world.ConWY(500)), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(world.ConWX(800), world.ConWY(500)), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(world.ConWX(500), world.ConWY(300)), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 150, 500), QColor(255, 255, 255)) << "nothing outside";

    // The same element on layer 3: not drawn when only layer 2 is, drawn for all layers.
    element->Basic()->SetLayer(3);
    TYL_DrawOptions onlyTwo;
    onlyTwo.OnlyLayer = 2;
    EXPECT_EQ(DrawnAlone(*element, onlyTwo), WhitePage());
    EXPECT_EQ(DrawnAlone(*element), image);
    // A hidden layer and a layer the page does not output draw nothing either.
    Graphic->Hidden.set(3);
    EXPECT_EQ(DrawnAlone(*element), WhitePage());
    Graphic->Hidden.reset();
    Graphic->NotDrawn.set(3);
    EXPECT_EQ(DrawnAlone(*element), WhitePage());
}

TEST_F(Pictures, AnUncalculatedDrawElementElementDrawsTheNoDataFrameWhenAsked)
{
    auto* element = AddRect({400, 400, 1000, 900});
    element->DrawElements = true;
    const TWO_System world = A4World();

    TYL_DrawOptions withFrame;
    withFrame.NoDataScreen = true;
    const QImage framed = DrawnAlone(*element, withFrame);
    // A dotted frame in pure blue (a dot every other pixel) and nothing inside.
    int blue = 0, white = 0;
    for (int x = world.ConWX(400); x <= world.ConWX(1000); ++x) {
        const QColor c = framed.pixelColor(x, world.ConWY(400));
        if (c == QColor(0, 0, 255)) ++blue;
        if (c == QColor(255, 255, 255)) ++white;
    }
    const int edge = world.ConWX(1000) - world.ConWX(400) + 1;
    EXPECT_GE(blue, edge / 2 - 1);
    EXPECT_GE(white, edge / 2 - 1) << "dotted, not solid";
    EXPECT_EQ(blue + white, edge);
    for (int y = world.ConWY(420); y < world.ConWY(880); y += 7)
        ASSERT_EQ(framed.pixelColor(world.ConWX(700), y), QColor(255, 255, 255)) << "an untouched inside";

    TYL_DrawOptions without;
    without.NoDataScreen = false;
    EXPECT_EQ(DrawnAlone(*element, without), WhitePage());
    // On the printer the other switch decides.
    TYL_DrawOptions printer;
    printer.OutDest = YLDT_Printer;
    printer.NoDataScreen = true;
    printer.NoDataOther = false;
    EXPECT_EQ(DrawnAlone(*element, printer), WhitePage());

    // Calculated, its two halves are drawn: red inside, with the border of
    // each half in the middle.
    element->Runtime.CalcOK = true;
    const QImage drawn = DrawnAlone(*element, withFrame);
    EXPECT_EQ(At(drawn, 550, 650), QColor(255, 0, 0));
    EXPECT_EQ(At(drawn, 850, 650), QColor(255, 0, 0));
    EXPECT_EQ(drawn.pixelColor(world.ConWX(700), world.ConWY(650)), QColor(0, 0, 0));
}

TEST_F(Pictures, ASignTypeBeyondBrushAndVectorDrawsNothing)
{
    auto* element = AddRect({200, 200, 800, 800});
    element->SignOutLine()->GetSign()->SignDefs()->SetSignType(TYLBT_FillType(2));
    EXPECT_EQ(DrawnAlone(*element), WhitePage());
}

TEST_F(Pictures, AVectorSignWithoutSignRegistryShowsItsGroundAndOutline)
{
    auto* element = AddRect({200, 200, 800, 800});
    TYClass_GraphicSign* sign = element->SignOutLine()->GetSign();
    sign->SignDefs()->SetSignType(FTYL_Vector);
    sign->SignDefs()->MainSign1()->SetIndex(12);
    sign->Colors()->SetBackColor(WinRGB(255, 255, 0));
    for (TYL_DestType dest : {YLDT_Screen, YLDT_Printer}) {
        TYL_DrawOptions options;
        options.OutDest = dest;
        const QImage image = DrawnAlone(*element, options);
        EXPECT_EQ(At(image, 500, 500), QColor(255, 255, 0)) << int(dest);
        EXPECT_EQ(image.pixelColor(A4World().ConWX(200), A4World().ConWY(500)), QColor(0, 0, 0)) << int(dest);
    }
}

TEST_F(Pictures, SelectionMarksVanishWhenDrawnTwiceAndTakeTheSelectionColour)
{
    auto* element = AddRect({300, 300, 900, 800});
    element->Basic()->SetSelected(true);
    const TWO_System world = A4World();
    TQuarvoImageDC dc(kA4Pixels, 96);
    element->CheckDraw(&dc, nullptr, world, TYL_DrawOptions());
    const QImage before = dc.Finish().copy();

    QImage page = before.copy();
    {
        TQuarvoImageDC again(page);
        element->DrawSelection(&again, &world, 0, true);
    }
    EXPECT_NE(page, before) << "the marks are drawn";
    {
        TQuarvoImageDC again(page);
        element->DrawSelection(&again, &world, 0, true);
    }
    EXPECT_EQ(page, before) << "drawn a second time they are gone, to the byte";

    // The colour of a mark on white paper: its top-left corner pixel lies
    // off the element, on the page.
    auto markColour = [&](quint16 Style, TWinColor Colour) {
        element->Basic()->SetStyle(Style);
        element->Runtime.FSelectionColor = Colour;
        QImage white = WhitePage();
        TQuarvoImageDC marks(white);
        element->DrawSelection(&marks, &world, 0, true);
        const int w = GraphicEditorOptions().MarkerWide;
        return white.pixelColor(world.ConWX(300) - w, world.ConWY(300) - w);
    };
    EXPECT_EQ(markColour(0x3F, GraphicEditorOptions().DefaultSelectionColor), QColor(255, 167, 80))
        << "fixed, default colour: 0x50A7FF";
    EXPECT_EQ(markColour(0x3F, WinRGB(96, 96, 255)), QColor(0, 0, 255)) << "fixed, highlight: pure blue";
    EXPECT_EQ(markColour(0x1F, GraphicEditorOptions().DefaultSelectionColor), QColor(192, 192, 192))
        << "movable: 0xC0C0C0";

    // Not selected, or on another layer than the active one: no marks.
    element->Basic()->SetSelected(false);
    QImage white = WhitePage();
    {
        TQuarvoImageDC marks(white);
        element->DrawSelection(&marks, &world, 0, true);
    }
    EXPECT_EQ(white, WhitePage());
}

TEST_F(Pictures, SetSelectionShowsAndRemovesTheMarksOnPlainLayersOnly)
{
    auto* element = AddRect({300, 300, 900, 800});
    const TWO_System world = A4World();
    QImage page = WhitePage();
    {
        TQuarvoImageDC dc(page);
        element->SetSelection(&dc, &world, 0, false, true);
    }
    EXPECT_TRUE(element->Basic()->Selected());
    EXPECT_NE(page, WhitePage());
    const QImage shown = page.copy();
    {
        TQuarvoImageDC dc(page);
        element->SetSelection(&dc, &world, 0, false, true);
    }
    EXPECT_EQ(page, shown) << "selected already: nothing drawn";
    {
        TQuarvoImageDC dc(page);
        element->SetSelection(&dc, &world, 0, false, false);
    }
    EXPECT_FALSE(element->Basic()->Selected());
    EXPECT_EQ(page, WhitePage());

    // Another layer than the active one, or a site-plan layer: nothing changes.
    element->SetSelection(nullptr, &world, 4, false, true);
    EXPECT_FALSE(element->Basic()->Selected());
    Graphic->SitePlanLayers.set(0);
    element->SetSelection(nullptr, &world, 0, true, true);
    EXPECT_FALSE(element->Basic()->Selected());
}

TEST_F(Pictures, ElementBaseScene)
{
    GraphicEditorOptions().ShowAnchorPoint = true;
    const TWO_System world = A4World();
    // A selected rectangle with its corner marks, one anchored in the
    // centre (four anchor marks, no corner marks), a blue-framed
    // draw-element element without data, and a drag's feedback.
    auto* plain = AddRect({150, 150, 950, 700});
    plain->Basic()->SetSelected(true);
    auto* centred = AddRect({1150, 150, 1950, 700}, WinRGB(90, 170, 255));
    centred->Basic()->SetAnchorType(at_Center);
    centred->Basic()->SetSelected(true);
    auto* noData = AddRect({150, 900, 950, 1500});
    noData->DrawElements = true;
    auto* dragged = AddRect({1150, 900, 1950, 1500}, WinRGB(140, 220, 140));

    TQuarvoImageDC dc(kA4Pixels, 96);
    world.DrawWorldPage(dc);
    for (TY_Object* item : Graphic->Elements()->Items())
        static_cast<TYClass_GraphicElementar*>(item)->CheckDraw(&dc, nullptr, world, TYL_DrawOptions());
    for (TY_Object* item : Graphic->Elements()->Items())
        static_cast<TYClass_GraphicElementar*>(item)->DrawSelection(&dc, &world, 0, true);
    dc.SelectPen(TQuarvoPen::Cosmetic(PS_DOT, kWinBlack));
    dc.SelectBrush(TQuarvoBrush::Hollow());
    dragged->DrawFaks(dc, fm_draw, world, 4, 150, 120);
    const QImage image = dc.Finish();

    EXPECT_PICTURE(image, kGoldens, QStringLiteral("element-base"), PictureTest::kShapeTolerance,
                   QStringLiteral("Pictures.ElementBaseScene: four test rectangles on an A4 page at 96 dpi "
                                  "drawn by CheckDraw through TQuarvoImageDC (a red brush sign with its "
                                  "selection marks; a blue one anchored in the centre with anchor marks; an "
                                  "uncalculated draw-element element with its dotted no-data frame; a green "
                                  "one with the dotted feedback of its bottom-right corner dragged)"));
    // The marks are a few pixels wide: the top of the page four times as large as well.
    PictureTest::SaveScreenshotPicture(
        image.copy(0, 0, kA4Pixels.width(), 300).scaled(4 * kA4Pixels.width(), 1200),
        QStringLiteral("element-base-marks"));
}

TEST_F(Pictures, TheScreenBufferIsRecordedOnceAsForAPrinterAndReplayedInPlace)
{
    auto* direct = AddRect({300, 300, 1500, 1200});
    const QImage expected = DrawnAlone(*direct);
    auto* buffered = AddRect({300, 300, 1500, 1200});
    buffered->Buffered = true;

    const QImage first = DrawnAlone(*buffered);
    const QImage second = DrawnAlone(*buffered);
    EXPECT_EQ(buffered->IntDraws, 1) << "the second drawing replays the buffer";
    ASSERT_EQ(buffered->IntDrawDestinations.size(), 1u);
    EXPECT_EQ(buffered->IntDrawDestinations[0], YLDT_Printer) << "recorded as for a printer";
    EXPECT_TRUE(buffered->HasScreenBuffer());
    EXPECT_EQ(second, first);
    // The replay scales the tenfold recording down onto the screen's pixels.
    const QString failure = PictureTest::CheckSamePicture(first, expected, QStringLiteral("element-buffer"),
                                                          PictureTest::TPictureTolerance{24, 0.005, 1});
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();

    // A recalculation clears the buffer; the printer draws without it.
    TQuarvoRecordingDC info;
    buffered->CalcDraw(info);
    EXPECT_FALSE(buffered->HasScreenBuffer());
    TYL_DrawOptions printer;
    printer.OutDest = YLDT_Printer;
    DrawnAlone(*buffered, printer);
    EXPECT_FALSE(buffered->HasScreenBuffer());
    EXPECT_EQ(buffered->IntDraws, 2);

    // Copied through an image by a page offset onto the device.
    DrawnAlone(*buffered);
    QImage moved = WhitePage();
    {
        TQuarvoImageDC dc(moved);
        buffered->OutBufferBMPToDevice(dc, A4World(), 300, 0, SRCCOPY);
    }
    EXPECT_EQ(At(moved, 1000, 700), QColor(255, 0, 0));
    EXPECT_EQ(At(moved, 400, 700), QColor(255, 255, 255)) << "moved right by 300";
    EXPECT_EQ(At(moved, 1700, 700), QColor(255, 0, 0));
}

// Qt enlarges a replayed picture by the device's resolution over 96 dpi:
// at 72 and 150 dpi the buffer still fills its own rectangle, as drawn
// directly, and nothing beyond it.
TEST_F(Pictures, TheScreenBufferKeepsItsRectangleAtOtherResolutions)
{
    auto* direct = AddRect({300, 300, 1500, 1200});
    for (const int dpi : {72, 150}) {
        SCOPED_TRACE(dpi);
        const QSize pixels(int(std::lround(210 / 25.4 * dpi)), int(std::lround(297 / 25.4 * dpi)));
        const TWO_System world(0, 2970, 2100, 0, 0, pixels.height(), pixels.width(), 0, false, UnFit);
        auto drawn = [&](TYClass_GraphicElementar& Element) {
            TQuarvoImageDC dc(pixels, dpi);
            Element.CheckDraw(&dc, nullptr, world, TYL_DrawOptions());
            return dc.Finish();
        };
        auto* buffered = AddRect({300, 300, 1500, 1200});
        buffered->Buffered = true;
        const QImage image = drawn(*buffered);
        ASSERT_TRUE(buffered->HasScreenBuffer());
        EXPECT_EQ(image.pixelColor(world.ConWX(1450), world.ConWY(1150)), QColor(255, 0, 0));
        EXPECT_EQ(image.pixelColor(world.ConWX(1600), world.ConWY(1250)), QColor(255, 255, 255));
        const QString failure =
            PictureTest::CheckSamePicture(image, drawn(*direct), QStringLiteral("element-buffer-dpi"),
                                          PictureTest::TPictureTolerance{24, 0.005, 1});
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
}

}  // namespace
