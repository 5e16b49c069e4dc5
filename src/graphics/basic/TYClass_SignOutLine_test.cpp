/*
 * Draws sign outlines on a recording device and into export targets, then compares the records,
 * the selected pen and brush and the exported elements with expected values. The fixture gives
 * each test its own style, device and page, and holds the class registration and palettes around
 * it. The device also counts pen changes, which tells a call that selects and draws nothing from
 * one that returns before selecting. Lookups find the earliest matching record, so a test clears
 * the device before it looks up the result of a second drawing.
 */
#include "graphics/basic/TYClass_SignOutLine.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Counts the pen selections.
class TPenCountingDC : public TQuarvoRecordingDC {
public:
    // Restoring the old pen counts as well as selecting the new one: a figure drawn with its own
    // pen adds 2.
    int PenChanges = 0;

protected:
    void StateChanged(quint16 What) override
    {
        // What is a bit mask, so one notification that covers the pen and other state adds 1.
        if (What & dcc_Pen) ++PenChanges;
        TQuarvoRecordingDC::StateChanged(What);
    }
};

class SignOutLine : public ::testing::Test {
protected:
    // The members are built before this body runs, so Style already exists when the classes are
    // registered and the palettes are made.
    SignOutLine()
    {
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
    }
    // Runs before the members are destroyed, so the palettes go while Style and DC still exist.
    ~SignOutLine() override { FreeGraphicPalettes(); }
    // The LineTo records as "x1,y1,x2,y2".
    QStringList Lines() const
    {
        QStringList l;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == QLatin1String("LineTo"))
                l << QStringLiteral("%1,%2,%3,%4")
                         .arg(r.Values[0])
                         .arg(r.Values[1])
                         .arg(r.Values[2])
                         .arg(r.Values[3]);
        return l;
    }
    // Null when no record matches, so callers assert before they read it. The result points into
    // the device's records: look it up again after Clear.
    const TQuarvoDCRecord* First(const char* Operation) const
    {
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == QLatin1String(Operation)) return &r;
        return nullptr;
    }

    // Declared ahead of Style and therefore destroyed after it, as members go in reverse order.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_SignOutLine> Style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    TPenCountingDC DC;
    // The expected device values below equal the world values (500 stays 500), so on this page one
    // world unit is one device unit.
    TWO_System Page = TWO_System::CreatePage(2100, 2970);
};

TEST_F(SignOutLine, SolidSingleColourMakesFillAndOutlineOneColour)
{
    ASSERT_NE(Style->GetSign(), nullptr);
    ASSERT_NE(Style->GetOutLine(), nullptr);
    // The numbers of the two children in the header's item table.
    EXPECT_EQ(Style->GetSign()->SortID, 1);
    EXPECT_EQ(Style->GetOutLine()->SortID, 2);
    // A background and a sign type that the call must overwrite; starting from the defaults, the
    // checks could pass without it.
    Style->GetSign()->Colors()->SetBackColor(WinRGB(1, 2, 3));
    Style->GetSign()->SignDefs()->SetSignType(FTYL_Vector);
    Style->SetSolidSingleColor(WinRGB(255, 0, 0));
    const TYClass_GraphicSign* sign = Style->GetSign();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTYL_Brush);
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Index(), 1);
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Intensity(), 1);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    EXPECT_EQ(sign->Colors()->BackColor(), kWinWhite);
    EXPECT_EQ(sign->Colors()->SignColor(), WinRGB(255, 0, 0));
    EXPECT_EQ(Style->GetOutLine()->Color(), WinRGB(255, 0, 0));

    // Changes the same sign in place, so the pointer taken above sees the result. The index was 1
    // before, so its check shows only that it is kept.
    Style->PrepareSymbolSignOutLine();
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Index(), 1);
    EXPECT_TRUE(sign->Colors()->Transparent());
}

TEST_F(SignOutLine, DrawSelectsPenAndBrushAndReleasesThemAlsoOnFailure)
{
    Style->SetSolidSingleColor(WinRGB(255, 0, 0));
    // The device's state before any selection, which has to be back after each drawing.
    const TQuarvoPen pen = DC.Pen();
    const TQuarvoBrush brush = DC.Brush();
    const TWinColor text = DC.TextColor();
    Style->DrawRectangle(&DC, nullptr, Page, 0, 10, 10, 40, 30, false);
    // Fill and outline are one rectangle record, which carries the pen and brush selected while it
    // was drawn.
    ASSERT_EQ(DC.Records().size(), 1u);
    EXPECT_EQ(DC.Records()[0].Brush, TQuarvoBrush::Solid(WinRGB(255, 0, 0)));
    EXPECT_EQ(DC.Records()[0].Pen.Color, WinRGB(255, 0, 0));
    EXPECT_EQ(DC.Pen(), pen);
    EXPECT_EQ(DC.Brush(), brush);
    EXPECT_EQ(DC.TextColor(), text);
    // A vector sign selects its background; the guard releases when the drawing fails.
    Style->GetSign()->SignDefs()->SetSignType(FTYL_Vector);
    Style->GetSign()->Colors()->SetBackColor(WinRGB(0, 0, 200));
    // The exception leaves the block and destroys the guard before the handler runs, so the checks
    // after the catch see the released state.
    try {
        const TSignOutLineSelection selected(*Style, &DC, Page);
        EXPECT_EQ(DC.Brush(), TQuarvoBrush::Solid(WinRGB(0, 0, 200)));
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(DC.Pen(), pen);
    EXPECT_EQ(DC.Brush(), brush);
}

TEST_F(SignOutLine, ForcedFillToAnExportAddsHatchAndClosedOutlineAndLeavesTheDevice)
{
    DXFTest::TExportObject exp;
    Style->SetSolidSingleColor(WinRGB(255, 0, 0));
    // Given both a device and a target, the target wins: no record and not even a pen change.
    Style->DrawRectangle(&DC, exp.Target(), exp.World, 2, 10, 10, 40, 30, true);
    EXPECT_TRUE(DC.Records().empty());
    EXPECT_EQ(DC.PenChanges, 0);
    // The hatch comes first and the outline second, each an element of its own.
    ASSERT_EQ(exp.List->Count(), 2);
    ASSERT_NE(exp.At<TYClass_GrfExpHatch>(0), nullptr);
    const auto* outline = exp.At<TYClass_GrfExpOutLine>(1);
    ASSERT_NE(outline, nullptr);
    // The four corners once each; the closing side adds no fifth point.
    EXPECT_EQ(outline->GrfExpBaseInfo()->XYPointsCount(), 4);
    // Without ForceFill only the outline; an ellipse never has a hatch; a pie nothing.
    DXFTest::TExportObject plain;
    Style->DrawRectangle(&DC, plain.Target(), plain.World, 2, 10, 10, 40, 30, false);
    Style->MakeEllipse(&DC, plain.Target(), plain.World, 2, 10, 10, 40, 30, true);
    Style->DrawPie(&DC, plain.Target(), plain.World, 2, 0, 0, 40, 40, 40, 20, 0, 20);
    // One outline from the rectangle, one from the ellipse despite its ForceFill, none from the
    // pie.
    EXPECT_EQ(plain.List->Count(), 2);
    EXPECT_EQ(plain.At<TYClass_GrfExpHatch>(0), nullptr);
    EXPECT_TRUE(DC.Records().empty());
}

TEST_F(SignOutLine, ArrowHeadPointsDownFromItsTip)
{
    // Y comes before X in this call: the tip is at x 100, y 200. Norm 4 puts the ends 15 higher,
    // at 185, and 10 to each side, at 90 and 110.
    Style->DrawPfeil(&DC, nullptr, Page, 0, 4, 200, 100, true, false);
    const TQuarvoDCRecord* r = First("Polyline");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Values, (std::vector<qint32>{90, 185, 100, 200, 110, 185}));
    DC.Clear();
    // Norm 3 is 30 long and 15 half wide. With the shift the tip lies at 200 itself and the ends
    // at 230, x 85 and 115.
    Style->DrawPfeil(&DC, nullptr, Page, 0, 3, 200, 100, false, true);  // up, one length lower
    r = First("Polyline");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Values, (std::vector<qint32>{85, 230, 100, 200, 115, 230}));
}

TEST_F(SignOutLine, GroundwaterSymbolsByTypeAndNorm)
{
    // Types 8 and 9: no pen selected, nothing drawn; an unknown type
    // selects and releases and draws nothing.
    for (int type : {8, 9}) {
        Style->DrawGW(&DC, nullptr, Page, 0, 3, type, 500, 500, false);
        EXPECT_EQ(DC.PenChanges, 0) << type;
    }
    // 20 is one past the last type. The counter is still 0 here, so 2 means one selection and one
    // release.
    Style->DrawGW(&DC, nullptr, Page, 0, 3, 20, 500, 500, false);
    EXPECT_EQ(DC.PenChanges, 2);
    EXPECT_TRUE(DC.Records().empty());

    // Type 1 in norm 2: a triangle of half base 15 and height 20, lines of half length 30, 18 and 6.
    Style->DrawGW(&DC, nullptr, Page, 0, 2, 1, 500, 500, false);
    const TQuarvoDCRecord* tri = First("Polyline");
    ASSERT_NE(tri, nullptr);
    // The triangle stands on its apex at the water level: 500 - 20 = 480 and 500 ± 15. The first
    // point is repeated to close it.
    EXPECT_EQ(tri->Values, (std::vector<qint32>{500, 500, 515, 480, 485, 480, 500, 500}));
    // Each line lies 5 below the one before, starting at the water level: 500 ± 30, 500 ± 18, 500
    // ± 6.
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("470,500,530,500"), QStringLiteral("482,505,518,505"),
                                    QStringLiteral("494,510,506,510")}));

    // Type 13: at SX in a legend, 40 units right in a log of norm 3, at SX in norm 4.
    const struct {
        int TRC;
        bool Legend;
        // Expected x of the first polyline point, the triangle's tip.
        qint32 Apex;
    } moved[] = {{3, true, 500}, {3, false, 540}, {4, false, 500}};
    for (const auto& m : moved) {
        DC.Clear();
        Style->DrawGW(&DC, nullptr, Page, 0, m.TRC, 13, 500, 500, m.Legend);
        tri = First("Polyline");
        ASSERT_NE(tri, nullptr);
        EXPECT_EQ(tri->Values[0], m.Apex) << m.TRC << m.Legend;
        // A case without a text record still passes when it leaves more than five records.
        EXPECT_TRUE(First("TextOut") || DC.Records().size() > 5);
    }

    // Every type draws (or not) without failing, on a device and into an export.
    for (int type = 0; type < 20; ++type)
        for (int trc : {2, 3, 4})
            for (bool legend : {false, true}) {
                DC.Clear();
                Style->DrawGW(&DC, nullptr, Page, 0, trc, type, 500, 500, legend);
                // Compares two conditions, so it fails both when types 8 or 9 draw and when
                // another type draws nothing.
                EXPECT_EQ(DC.Records().empty(), type == 8 || type == 9) << type << " " << trc;
                // A new target for each pass, since the count has to start at 0.
                DXFTest::TExportObject exp;
                // Without a device: the export path must not need one.
                Style->DrawGW(nullptr, exp.Target(), exp.World, 0, trc, type, 500, 500, legend);
                EXPECT_EQ(exp.List->Count() == 0, type == 8 || type == 9) << type << " " << trc;
            }
    EXPECT_EQ(GroundwaterCaptionMessage(19), 6134);
    // Type 5 does draw a symbol, as the loop above requires; 0 means only that it has no caption
    // message.
    EXPECT_EQ(GroundwaterCaptionMessage(5), 0);

    // The labels are drawn in the outline's colour of the time.
    for (const TWinColor color : {WinRGB(0, 0, 255), WinRGB(0, 128, 0)}) {
        // The label font is made once per style and exists by now, so the new colour has to reach
        // a font already made.
        Style->GetOutLine()->SetColor(color);
        DC.Clear();
        Style->DrawGW(&DC, nullptr, Page, 0, 3, 13, 500, 500, true);
        const TQuarvoDCRecord* label = First("TextOut");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text, u"BW");
        EXPECT_EQ(label->TextColor, color);
    }
}

// Owners of sign outlines that later libraries define, standing in for
// them under their table names.
class TYClass_DataSeqLayout : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqLayout, TY_Quarvo)
};
class TYClass_YDTimeLineGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineGraphic, TY_Quarvo)
};
class TYClass_DrawCircle : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DrawCircle, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_DataSeqLayout)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineGraphic)
QUARVO_CLASS_IMPL(TYClass_DrawCircle)

TEST_F(SignOutLine, CaptionsAndImagesByOwner)
{
    RegisterQuarvoTableClass<TYClass_DataSeqLayout>();
    RegisterQuarvoTableClass<TYClass_YDTimeLineGraphic>();
    RegisterQuarvoTableClass<TYClass_DrawCircle>();
    // Without an owner both fall back to their defaults.
    EXPECT_EQ(Style->GetUserClassName(), QStringLiteral("Properties"));
    EXPECT_EQ(Style->GetImageIndex(), 35);
    auto layout = TY_Quarvo::CreateRoot<TYClass_DataSeqLayout>();
    // SetObject returns the child it has stored, so the chain nests the style below the circle and
    // the circle below the layout; deep is the style.
    TY_Quarvo* deep = layout->SetObject(1, TY_Quarvo::Create<TYClass_DrawCircle>())
                          ->SetObject(4, TY_Quarvo::Create<TYClass_SignOutLine>());
    // The caption comes from the layout two levels up, the image from the direct parent.
    EXPECT_EQ(deep->GetUserClassName(), QStringLiteral("Background"));  // at any depth
    EXPECT_EQ(deep->GetImageIndex(), 33);                               // below a circle element
    auto timeline = TY_Quarvo::CreateRoot<TYClass_YDTimeLineGraphic>();
    const struct {
        // The position below the timeline, which alone decides the caption here: the owner and the
        // child's class stay the same.
        quint8 Ident;
        const char* Caption;
    } children[] = {{2, "Curve"}, {7, "Bar chart"}, {3, "Batch"}};
    for (const auto& c : children)
        EXPECT_EQ(timeline->SetObject(c.Ident, TY_Quarvo::Create<TYClass_SignOutLine>())->GetUserClassName(),
                  QLatin1String(c.Caption));
}

}  // namespace
