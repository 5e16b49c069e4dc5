// The element base's drawing beyond the pictures: the draw condition, the
// contour region and its shade factor, the sign registry's part in pattern
// signs (hatches for printers and recordings, tiles on the screen), the
// DXF export model's blocks, the device context after a failing drawing,
// draw-element lists, output collections and the clipboard copy.
#include "core/EQuarvoError.h"
#include "core/legacy/SignRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// A sign registry that records what it is asked and draws green tiles.
class TRecordingSignRegistry : public IQuarvoSignRegistry {
public:
    // One entry per FillWithHatch call. OnDevice and Group tell the two targets apart: a drawing
    // on a device context passes DC and no group, an export passes a group and no DC.
    struct TFill {
        bool OnDevice = false;
        TY_Quarvo* Group = nullptr;
        qint32 MaxXWide = 0;
        qint32 ShadeFactor = 0;
        qint32 PenWidth = 0;
        bool AutoScale = false;
        bool WhiteToHollow = false;
        QString Library;
        QRect Box;
    };
    // Installs itself on construction and keeps the registry that was set before, which the
    // destructor puts back. A test therefore declares it as a local and has it in force until its
    // scope ends.
    TRecordingSignRegistry() : FBefore(SetQuarvoSignRegistry(this)) {}
    ~TRecordingSignRegistry() override { SetQuarvoSignRegistry(FBefore); }

    void LoadSignLib(const QString& LibName, bool) override
    {
        // Thrown before the name is noted, so a failed load leaves Loaded unchanged. The message
        // is what the library test later finds in the graphic's Exceptions.
        if (FailLoading) throw EQuarvoError::CreateStr(QStringLiteral("no library"));
        Loaded << LibName;
    }
    void FillWithHatch(TQuarvoDC* DC, const TWO_System&, TY_Quarvo* ExportGroup, qint32 MaxXWide,
                       qint32 SHFactor, qint32 PenWidth, bool AutoScaleSign, bool WhiteToHollow,
                       const TDrawSign&, const QString& LibName, const QRegion& Region) override
    {
        // The values are listed in the order of TFill's fields and must stay in step with them.
        // The region is reduced to its bounding rectangle, which is enough here because the
        // contours are plain rectangles.
        Fills.push_back({DC != nullptr, ExportGroup, MaxXWide, SHFactor, PenWidth, AutoScaleSign,
                         WhiteToHollow, LibName, Region.boundingRect()});
    }
    QImage CreateSignBitmap(TQuarvoDC&, const TWO_System&, qint32& TileHeight, qint32& TileWidth, qint32,
                            bool AutoScaleSign, bool, const TDrawSign&, const QString&) override
    {
        ++Bitmaps;
        BitmapAutoScale = AutoScaleSign;
        // The tile size goes back through the reference parameters and has to agree with the 8 x 8
        // image below, since the caller lays the cells out by it.
        TileHeight = 8;
        TileWidth = 8;
        QImage tile(8, 8, QImage::Format_RGB32);
        // This green is neither the red fill nor the black outline that AddRect sets, so a pixel
        // of this colour can come from the tile alone.
        tile.fill(QColor(0, 200, 0));
        return tile;
    }

    std::vector<TFill> Fills;
    int Bitmaps = 0;
    bool BitmapAutoScale = false;
    QStringList Loaded;
    bool FailLoading = false;

private:
    IQuarvoSignRegistry* FBefore;
};

class ElementDrawing : public ::testing::Test {
protected:
    ElementDrawing() : Graphic(TY_Quarvo::CreateRoot<TYTest_Graphic>()) {}

    // Adds one more element to the shared graphic on each call; earlier ones stay in it. The
    // element starts with a solid red fill and a black outline, so a drawing has two parts unless
    // the test takes one away.
    TYTest_RectElement* AddRect(TIntRect Bounds)
    {
        auto* element = Graphic->AddElement<TYTest_RectElement>();
        element->SetSolidFill(WinRGB(255, 0, 0), kWinBlack);
        element->SetElementPosition(Bounds);
        return element;
    }
    // Turns the solid fill into a vector sign in place. The library name and the pen width of 2
    // reappear in the recorded hatch. The index must not be 0, which the export test uses to
    // switch the fill off.
    static void MakeVectorSign(TYTest_RectElement& Element, bool Transparent)
    {
        TYClass_GraphicSign* sign = Element.SignOutLine()->GetSign();
        sign->SignDefs()->SetSignType(FTYL_Vector);
        sign->SignDefs()->SetSignTab(QStringLiteral("TESTLIB"));
        sign->SignDefs()->MainSign1()->SetIndex(7);
        sign->Colors()->SetTransparent(Transparent);
        sign->Colors()->SetPenWidth(2);
    }

    TestResourceTable Texts;
    QuarvoPtr<TYTest_Graphic> Graphic;
    // A page of 2100 x 2970 units. At shade factor 1 the contour regions come out in the same
    // numbers as the element's bounds, which keeps the expected values below readable.
    const TWO_System World = TWO_System::CreatePage(2100, 2970);
};

TEST_F(ElementDrawing, TheDrawConditionTable)
{
    struct Case {
        const char* Name;
        quint16 Type;
        bool Selected;
        // Changes a default set of options, so each row states just the one setting that it is
        // about.
        std::function<void(TYL_DrawOptions&)> Options;
        bool Drawn;
    };
    const Case cases[] = {
        {"plain options", YLOT_DrawRectangle, false, [](auto&) {}, true},
        {"only polylines: a rectangle is left out", YLOT_DrawRectangle, false,
         [](auto& o) { o.OnlyPolys = true; }, false},
        {"only polylines: a line passes", YLOT_DrawLine, false, [](auto& o) { o.OnlyPolys = true; }, true},
        {"only polylines: a polyline passes", YLOT_DrawPolyLine, false, [](auto& o) { o.OnlyPolys = true; },
         true},
        {"only selected: not selected", YLOT_DrawRectangle, false, [](auto& o) { o.DrawOnlySelected = true; },
         false},
        {"only selected: selected", YLOT_DrawRectangle, true, [](auto& o) { o.DrawOnlySelected = true; },
         true},
        {"clip rectangle that meets it", YLOT_DrawRectangle, false,
         [](auto& o) {
             // Lies wholly inside the element's 100 to 300 in both directions; overlapping is
             // enough, the clip need not cover the element.
             o.ClipRect = {150, 150, 250, 250};
         },
         true},
        {"clip rectangle beside it", YLOT_DrawRectangle, false,
         [](auto& o) {
             o.ClipRect = {300, 100, 400, 200};
         },
         false},
        {"clip rectangle touching its edge only", YLOT_DrawRectangle, false,
         [](auto& o) {
             // The clip begins at 300, exactly where the element ends. A shared edge has no area
             // in common and so does not count as meeting.
             o.ClipRect = {300, 100, 400, 300};
         },
         false},
        {"only its layer", YLOT_DrawRectangle, false, [](auto& o) { o.OnlyLayer = 0; }, true},
        {"only another layer", YLOT_DrawRectangle, false, [](auto& o) { o.OnlyLayer = 1; }, false},
    };
    for (const Case& c : cases) {
        auto* element = AddRect({100, 100, 300, 300});
        // The object stays a TYTest_RectElement and just its type number changes. The line and
        // polyline rows thus check the condition on the type, not another shape's drawing.
        element->Basic()->SetIdent(c.Type);
        element->Basic()->SetSelected(c.Selected);
        TYL_DrawOptions options;
        c.Options(options);
        TQuarvoRecordingDC dc;
        // The return value and the recorded operations are checked separately, so a drawing that
        // reports false but still writes to the device would be caught, as would one that reports
        // true and writes nothing.
        EXPECT_EQ(element->CheckDraw(&dc, nullptr, World, options), c.Drawn) << c.Name;
        EXPECT_EQ(dc.Records().empty(), !c.Drawn) << c.Name;
        TQuarvoElementList output;
        // The collection must apply the same condition as the drawing: one entry for a drawn
        // element, none for one left out.
        element->CreateOutPutCollection(options, output);
        EXPECT_EQ(output.size(), c.Drawn ? 1u : 0u) << c.Name;
    }
}

TEST_F(ElementDrawing, ADrawElementListOfASelectedElementIsDrawnWhole)
{
    auto* element = AddRect({100, 100, 500, 300});
    element->DrawElements = true;
    element->Runtime.CalcOK = true;
    element->Basic()->SetSelected(true);
    TYL_DrawOptions options;
    // This option is what makes the case interesting: applied again to the temporary halves, which
    // are not selected, it would leave both out and the count below would be 0 instead of 2.
    options.DrawOnlySelected = true;
    TQuarvoRecordingDC dc;
    ASSERT_TRUE(element->CheckDraw(&dc, nullptr, World, options));
    int rectangles = 0;
    for (const TQuarvoDCRecord& r : dc.Records())
        rectangles += r.Operation == QLatin1String("Rectangle");
    EXPECT_EQ(rectangles, 2) << "both halves, though neither is selected";
    EXPECT_EQ(Graphic->Elements()->Count(), 1) << "the list was temporary";
}

TEST_F(ElementDrawing, TheContourRegionAndItsShadeFactor)
{
    struct Case {
        TIntRect Bounds;
        TYL_DestType Dest;
        qint32 Shade;
        QRect Region;
    };
    // The rows fit a factor of the largest absolute coordinate divided by 32000, rounded down,
    // plus 1: 31999 gives 1, 32000 gives 2, 70000 gives 3. Coordinates are divided by it and cut
    // towards zero, and the right and bottom edges are exclusive. For 70000 that makes 100 / 3 =
    // 33 on the left and 70000 / 3 = 23333 on the right, so the last column is 23332. The factor
    // counts negative coordinates by their size, as the row with -70000 shows.
    const Case cases[] = {
        {{100, 200, 300, 400}, YLDT_Printer, 1, QRect(QPoint(100, 200), QPoint(299, 399))},
        {{100, 200, 70000, 400}, YLDT_Printer, 3, QRect(QPoint(33, 66), QPoint(23332, 132))},
        {{-70000, 200, 300, 400}, YLDT_HTML, 3, QRect(QPoint(-23333, 66), QPoint(99, 132))},
        {{100, 200, 31999, 400}, YLDT_Printer, 1, QRect(QPoint(100, 200), QPoint(31998, 399))},
        {{100, 200, 32000, 400}, YLDT_Printer, 2, QRect(QPoint(50, 100), QPoint(15999, 199))},
        // Other destinations: device pixels, the right and bottom edge inside.
        {{100, 200, 300, 400}, YLDT_Screen, 1, QRect(QPoint(100, 200), QPoint(300, 400))},
    };
    for (const Case& c : cases) {
        auto* element = AddRect(c.Bounds);
        // Filled by the call through a reference; starting at 0, which no row expects, shows that
        // it was really set.
        qint32 shade = 0;
        const QRegion region = element->GetObjectContureRegion(c.Dest, World, shade);
        EXPECT_EQ(shade, c.Shade) << c.Bounds.Right;
        EXPECT_EQ(region.boundingRect(), c.Region) << c.Bounds.Right;
    }
}

TEST_F(ElementDrawing, APatternSignIsHatchedForPrintersAndRecordingsAndTiledOnTheScreen)
{
    TRecordingSignRegistry registry;
    // The option is shared by the whole program, so its value is kept here and put back at the end
    // of the test.
    const bool autoScale = GraphicEditorOptions().AutoSignScale;
    GraphicEditorOptions().AutoSignScale = true;

    // The screen buffer records as for a printer: the registry's hatch, not its tile.
    auto* buffered = AddRect({200, 200, 800, 600});
    MakeVectorSign(*buffered, false);
    buffered->Buffered = true;
    TQuarvoImageDC screen(QSize(300, 300), 96);
    // Maps the page of 2100 x 2970 units onto 212 x 300 pixels, about a tenth of a pixel per unit.
    // The element's left edge at 200 falls near pixel 20.
    const TWO_System small(0, 2970, 2100, 0, 0, 300, 212, 0, false, UnFit);
    ASSERT_TRUE(buffered->CheckDraw(&screen, nullptr, small, TYL_DrawOptions()));
    ASSERT_EQ(registry.Fills.size(), 1u);
    // Shows that the recording for the buffer asked for the hatch alone; the tile belongs to the
    // direct path further down.
    EXPECT_EQ(registry.Bitmaps, 0);
    const auto& hatch = registry.Fills[0];
    EXPECT_TRUE(hatch.OnDevice);
    EXPECT_EQ(hatch.Group, nullptr);
    EXPECT_EQ(hatch.MaxXWide, 100);
    // The largest coordinate is 800, far below the 32000 at which the shade factor starts to grow.
    EXPECT_EQ(hatch.ShadeFactor, 1);
    EXPECT_EQ(hatch.PenWidth, 2);
    EXPECT_TRUE(hatch.AutoScale);
    EXPECT_EQ(hatch.Library, QStringLiteral("TESTLIB"));
    // The right and bottom edges are exclusive as for a printer, hence 799 and 599 for bounds that
    // end at 800 and 600. In screen pixels the box would be about a tenth of that.
    EXPECT_EQ(hatch.Box, QRect(QPoint(200, 200), QPoint(799, 599))) << "the region in page units";

    // Drawn directly on the screen: tiles of one cell inside the contour.
    registry.Fills.clear();
    auto* direct = AddRect({200, 200, 800, 600});
    MakeVectorSign(*direct, false);
    TQuarvoImageDC tiled(QSize(300, 300), 96);
    ASSERT_TRUE(direct->CheckDraw(&tiled, nullptr, small, TYL_DrawOptions()));
    EXPECT_EQ(registry.Bitmaps, 1);
    EXPECT_TRUE(registry.BitmapAutoScale);
    EXPECT_TRUE(registry.Fills.empty());
    // The picture is taken once drawing has ended, because the pixels are read from the finished
    // image.
    const QImage image = tiled.Finish();
    // The point (500, 400) is the middle of the element, well away from its outline; green there
    // means the tile replaced the solid red. The point at x = 150 lies left of the edge at 200,
    // about five pixels outside, and must keep the white background.
    EXPECT_EQ(image.pixelColor(small.ConWX(500), small.ConWY(400)), QColor(0, 200, 0));
    EXPECT_EQ(image.pixelColor(small.ConWX(150), small.ConWY(400)), QColor(255, 255, 255)) << "clipped";
    // A point on the left edge itself: black there proves the order, since tiles laid after the
    // outline would have covered it.
    EXPECT_EQ(image.pixelColor(small.ConWX(200), small.ConWY(400)), QColor(0, 0, 0)) << "then outlined";

    // Without automatic sign scaling the printer's hatch is not scaled;
    // a transparent sign's white stays hollow.
    GraphicEditorOptions().AutoSignScale = false;
    // Reuses the element of the direct drawing with its sign now transparent, which must arrive at
    // the registry as WhiteToHollow.
    MakeVectorSign(*direct, true);
    TQuarvoRecordingDC printer(YLDT_Printer);
    TYL_DrawOptions print;
    print.OutDest = YLDT_Printer;
    ASSERT_TRUE(direct->CheckDraw(&printer, nullptr, World, print));
    // The direct drawing added no fill, so the single entry is the printer's.
    ASSERT_EQ(registry.Fills.size(), 1u);
    EXPECT_FALSE(registry.Fills[0].AutoScale);
    EXPECT_TRUE(registry.Fills[0].WhiteToHollow);
    GraphicEditorOptions().AutoSignScale = autoScale;
}

TEST_F(ElementDrawing, TheExportModelGetsABlockForTwoPartsOrMore)
{
    // Needed for the vector fill at the end. The solid fills before it do not go through the
    // registry, which is why one fill is expected there in total.
    TRecordingSignRegistry registry;
    auto root = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    // The list is not emptied between the steps: its count goes 1, 2, 2, 3, so each check depends
    // on the steps before it.
    TYClass_GrfExpElements* top = root->Elements();

    // Fill and outline: one block holding the hatch and the outline.
    auto* filled = AddRect({100, 200, 300, 400});
    filled->Basic()->SetLayer(4);
    ASSERT_TRUE(filled->CheckDraw(nullptr, root.get(), World, TYL_DrawOptions()));
    ASSERT_EQ(top->Count(), 1);
    auto* block = QuarvoCast<TYClass_GrfExpGroup>(top->At(0));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GrfExpBaseInfo()->Name(), QStringLiteral("Test rectangle"));
    EXPECT_EQ(block->GrfExpBaseInfo()->Layer(), 4);
    // The points are held as a flat list of numbers, not as corners: four values for left, top,
    // right and bottom. Counting from 0, value 2 is the right edge, 300.
    EXPECT_EQ(block->GrfExpBaseInfo()->Points()->Count(), 4);
    EXPECT_EQ(block->GrfExpBaseInfo()->Points()->GetPointValue(2), 300);
    ASSERT_EQ(block->Elements()->Count(), 2);
    // The order matters for what lies on top: the outline has to follow the hatch so that it is
    // not covered.
    EXPECT_NE(QuarvoCast<TYClass_GrfExpHatch>(block->Elements()->At(0)), nullptr) << "the hatch first";
    EXPECT_NE(QuarvoCast<TYClass_GrfExpOutLine>(block->Elements()->At(1)), nullptr);

    // The outline alone goes straight into the parent.
    auto* outlined = AddRect({100, 200, 300, 400});
    // Sign index 0 means no fill, which leaves the outline as the single part, so no block is
    // needed to hold the parts together.
    outlined->SignOutLine()->GetSign()->SignDefs()->MainSign1()->SetIndex(0);
    ASSERT_TRUE(outlined->CheckDraw(nullptr, root.get(), World, TYL_DrawOptions()));
    ASSERT_EQ(top->Count(), 2);
    EXPECT_NE(QuarvoCast<TYClass_GrfExpOutLine>(top->At(1)), nullptr);

    // No line style and no fill: nothing at all.
    outlined->SignOutLine()->GetOutLine()->SetStyle(0);
    // The return value is left unchecked on purpose of this step: what counts is that no empty
    // block is added.
    outlined->CheckDraw(nullptr, root.get(), World, TYL_DrawOptions());
    EXPECT_EQ(top->Count(), 2);

    // A vector fill makes a block "VAZUZAREZI" that the registry fills as vectors.
    auto* pattern = AddRect({100, 200, 300, 400});
    MakeVectorSign(*pattern, true);
    ASSERT_TRUE(pattern->CheckDraw(nullptr, root.get(), World, TYL_DrawOptions()));
    ASSERT_EQ(top->Count(), 3);
    auto* patternBlock = QuarvoCast<TYClass_GrfExpGroup>(top->At(2));
    ASSERT_NE(patternBlock, nullptr);
    ASSERT_EQ(patternBlock->Elements()->Count(), 2) << "the vector block and the outline";
    auto* vectors = QuarvoCast<TYClass_GrfExpGroup>(patternBlock->Elements()->At(0));
    ASSERT_NE(vectors, nullptr);
    EXPECT_EQ(vectors->GrfExpBaseInfo()->Name(), QStringLiteral("VAZUZAREZI"));
    ASSERT_EQ(registry.Fills.size(), 1u);
    EXPECT_FALSE(registry.Fills[0].OnDevice);
    // The registry gets the inner block, not the element's own, so its vectors stay together
    // beside the outline.
    EXPECT_EQ(registry.Fills[0].Group, vectors);
    // AutoSignScale is left at whatever value it has, and the export has to pass false regardless.
    EXPECT_FALSE(registry.Fills[0].AutoScale) << "never scaled for DXF";

    // An export target without an element list takes nothing.
    auto plain = TY_Quarvo::CreateRoot<TYClass_GrfExpBaseInfo>();
    EXPECT_NO_THROW(filled->CheckDraw(nullptr, plain.get(), World, TYL_DrawOptions()));
    // Without a target there is nothing to put a block into, and the answer is null instead of an
    // error.
    EXPECT_EQ(filled->CheckExportBlock(nullptr, QString()), nullptr);
}

TEST_F(ElementDrawing, TheDeviceContextComesBackWhenAnElementsDrawingFails)
{
    auto* element = AddRect({100, 100, 300, 300});
    TQuarvoRecordingDC dc;
    const TQuarvoPen pen = TQuarvoPen::Cosmetic(PS_DASH, WinRGB(1, 2, 3));
    const TQuarvoBrush brush = TQuarvoBrush::Solid(WinRGB(4, 5, 6));
    // Pen, brush and background get values unlike the defaults, so the checks below can tell a
    // real restore from a reset to the starting state.
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    dc.SetBkColor(WinRGB(7, 8, 9));
    element->SignOutLine()->GetSign()->SignDefs()->MainSign1()->SetIndex(5);  // a hatch: colours change
    element->SignOutLine()->GetSign()->Colors()->SetTransparent(true);
    const QFont font = dc.Font();
    bool sawFill = false;
    // The failing drawing also leaves every other part of the state changed.
    element->OnContour = [&](TQuarvoDC& Drawing) {
        // The contour runs after the fill has been set up, so the brush must already differ from
        // the caller's. Without this check the test could pass although the element had changed
        // nothing before it failed.
        sawFill = !(Drawing.Brush() == brush);
        Drawing.SelectFont(QFont(QStringLiteral("DejaVu Sans"), 31), 900);
        Drawing.SetTextAlign(TA_BASELINE);
        Drawing.SetBrushOrg(QPoint(3, 4));
        Drawing.MoveTo(9, 9);
        Drawing.SetROP2(R2_NOTXORPEN);
        Drawing.SetTextColor(WinRGB(9, 9, 9));
        Drawing.SelectClipRegion(QRegion(0, 0, 5, 5));
        throw std::runtime_error("failed drawing");
    };
    EXPECT_THROW(element->CheckDraw(&dc, nullptr, World, TYL_DrawOptions()), std::runtime_error);
    EXPECT_TRUE(sawFill);
    EXPECT_EQ(dc.Pen(), pen);
    EXPECT_EQ(dc.Brush(), brush);
    EXPECT_EQ(dc.BkColor(), WinRGB(7, 8, 9));
    // The mode, text alignment, brush origin, position, raster operation and text colour were not
    // set before the drawing, so the expected values are those a new device context starts with.
    EXPECT_EQ(dc.BkMode(), OPAQUE);
    EXPECT_EQ(dc.Font(), font);
    EXPECT_EQ(dc.FontEscapement(), 0);
    EXPECT_EQ(dc.TextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.BrushOrg(), QPoint(0, 0));
    EXPECT_EQ(dc.CurrentPosition(), QPoint(0, 0));
    EXPECT_EQ(dc.ROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.TextColor(), kWinBlack);
    EXPECT_FALSE(dc.HasClipRegion());
    // SaveDC returns the depth of the saved state. A first save on an empty stack gives 1; one
    // save left open by the failed drawing would make it 2.
    EXPECT_EQ(dc.SaveDC(), 1) << "no saved state is left behind";

    // A recording that fails keeps no buffer and leaves the screen's sizes.
    auto* buffered = AddRect({100, 100, 300, 300});
    buffered->Buffered = true;
    // Throws while the picture is being recorded, so before any finished buffer could be kept.
    buffered->OnIntDraw = [] { throw std::runtime_error("failed recording"); };
    const TWO_System screen(0, 2970, 2100, 0, 0, 1123, 794, 0, false, UnFit);
    // Read before the drawing, since the recording works with other sizes and the test needs the
    // screen's value to compare with.
    const qint32 w2pix = W2Pix();
    TQuarvoImageDC image(QSize(794, 1123), 96);
    EXPECT_THROW(buffered->CheckDraw(&image, nullptr, screen, TYL_DrawOptions()), std::runtime_error);
    EXPECT_FALSE(buffered->HasScreenBuffer());
    EXPECT_EQ(W2Pix(), w2pix);
}

TEST_F(ElementDrawing, TheSignLibraryIsLoadedAndMayBeSwitchedFirst)
{
    auto* element = AddRect({100, 100, 300, 300});
    // The recorder is not installed yet. The call has to pass quietly, and it does not show up in
    // Loaded below.
    element->LoadSgnSymTabs(QString());
    TRecordingSignRegistry registry;
    element->LoadSgnSymTabs(QString());
    element->LoadSgnSymTabs(QStringLiteral("OTHERLIB"));
    // An empty name keeps the sign's own library, here QUARDEF, while a given name is written into
    // the sign first and then loaded. The sign therefore names OTHERLIB afterwards.
    EXPECT_EQ(registry.Loaded, (QStringList{QStringLiteral("QUARDEF"), QStringLiteral("OTHERLIB")}));
    EXPECT_EQ(element->SignOutLine()->GetSign()->SignDefs()->SignTab(), QStringLiteral("OTHERLIB"));
    // A library that fails to load is reported to the graphic, not raised.
    registry.FailLoading = true;
    EXPECT_NO_THROW(element->LoadSgnSymTabs(QString()));
    // The list has a single entry, so none of the earlier calls reported anything.
    EXPECT_EQ(Graphic->Exceptions, QStringList{QStringLiteral("no library")});
}

TEST_F(ElementDrawing, PagesCollectionsAndTheClipboard)
{
    auto* frame = Graphic->AddElement<TYTest_Frame>();
    frame->SetElementPosition(0, 0, 1000, 1000);
    auto* master = frame->AddChild<TYTest_RectElement>();
    auto* other = frame->AddChild<TYTest_RectElement>();
    frame->HasPages = true;
    // Pages count from 1, so 3 is the last one and page 4 lies beyond the master's range.
    frame->Pages.PageCount = 3;
    EXPECT_FALSE(other->DRAW_IsOnPage(1)) << "no master: on no page";
    frame->Master = master;
    master->Runtime.IsMaster = true;
    EXPECT_TRUE(master->DRAW_IsOnPage(3));
    EXPECT_FALSE(master->DRAW_IsOnPage(4));
    EXPECT_TRUE(other->DRAW_IsOnPage(2)) << "the master's pages";
    // The count comes from the frame through its master, as the second element has no pages of its
    // own.
    EXPECT_EQ(other->CALC_GetPageCount(), 3);

    auto clipboard = TY_Quarvo::CreateRoot<TYTest_ElementList>();
    other->DoCopyToClipBoard(false, clipboard.get());
    EXPECT_EQ(clipboard->Count(), 0) << "not selected";
    // The first argument asks for everything on visible layers. With false, an element is copied
    // if it is selected.
    other->DoCopyToClipBoard(true, clipboard.get());
    EXPECT_EQ(clipboard->Count(), 1) << "all of a visible layer";
    // Hides layer 0, the one the element is on, so asking for everything now adds nothing and the
    // count stays at 1.
    Graphic->Hidden.set(0);
    other->DoCopyToClipBoard(true, clipboard.get());
    EXPECT_EQ(clipboard->Count(), 1);
    other->Basic()->SetSelected(true);
    // The layer is still hidden here: a selected element is copied all the same, which brings the
    // count to 2.
    other->DoCopyToClipBoard(false, clipboard.get());
    ASSERT_EQ(clipboard->Count(), 2);
    EXPECT_NE(clipboard->At(1), other) << "a copy";
    // A list whose items are numbers, not elements, must be left as it is and must not raise an
    // error.
    auto values = TY_Quarvo::CreateRoot<TYClass_GrfExpPoints>();
    EXPECT_NO_THROW(other->DoCopyToClipBoard(false, values.get())) << "a list of other items takes none";
    EXPECT_EQ(values->Count(), 0);
}

}  // namespace
