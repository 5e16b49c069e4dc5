// The line style: its pen on a device, its DXF lineweight and outline
// entities, the twins of its figures (device and export), the fourteen
// special patterns, captions by owner and the rubber-band rectangle.
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/TQuarvoDXFWriter.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using DXFTest::Pairs;
using DXFTest::TExportObject;

// A world of 1000 by 1000 page units on a device of Dpi pixels per inch.
TWO_System WorldAt(int Dpi)
{
    // A page unit is a tenth of a millimetre, so 1000 units are 100 mm and Dpi / 254 is the number
    // of pixels per unit: 600 dpi gives 2362 pixels (2.362 a unit), 300 dpi gives 1181 and 96 dpi
    // gives 378 (0.378 a unit). The pen widths and dash lengths expected below rest on these
    // factors.
    const qint32 device = qint32(std::lround(1000.0 * Dpi / 254.0));
    return TWO_System(0, 1000, 1000, 0, 0, device, device, 0, false, UnFit);
}

// An export element as "kind x,y,..." (its type and points).
QString ElementText(const TYClass_GrfExpOutLine& E)
{
    // Indexed by OutLineType(), so the order of the names has to follow the numbering of the
    // types.
    static const char* const kinds[] = {"line", "ellipse", "circle", "arc"};
    QStringList values;
    // Points()->Count() counts single numbers, not pairs, and their meaning depends on the kind: a
    // line has four (its two ends), a circle three (centre and radius), an arc eight (the box of
    // its circle, then its start and end points).
    for (int i = 0; i < E.GrfExpBaseInfo()->Points()->Count(); ++i)
        values << QString::number(E.PointValue(i));
    return QString::fromLatin1(kinds[E.OutLineType()]) + QLatin1Char(' ') + values.join(QLatin1Char(','));
}

QStringList ElementTexts(const TExportObject& Export)
{
    QStringList texts;
    for (int i = 0; i < Export.List->Count(); ++i)
        texts << ElementText(*Export.At<TYClass_GrfExpOutLine>(i));
    return texts;
}

// Each test gets a fresh red line, an empty export list and its own palettes and colour table, so
// it may change the line or add a pen style without touching the next test.
class LineStyle : public ::testing::Test {
protected:
    // The members are built before this body runs and destroyed after the destructor's body. The
    // line therefore exists before the palettes and outlives them, so neither its creation nor its
    // destruction can count on a palette or the colour table.
    LineStyle()
    {
        CreateGraphicPalettes();
        InitializeACADColors(QString());
        // A new line is black, as the second line of the pen scope test shows; red makes a pen or
        // brush that misses the line's own colour stand out.
        Line->SetColor(WinRGB(200, 0, 0));
    }
    ~LineStyle() override
    {
        FreeACADColors();
        FreeGraphicPalettes();
    }
    // Handle goes in by reference: an entity that is written takes the number and leaves the next
    // one for the following call, so a test can tell from it how many entities were written.
    QStringList Written(TYClass_GrfExpOutLine& E, quint32& Handle)
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        {
            // The writer has a block of its own so that it is gone before the buffer is read;
            // whatever it writes out on destruction is then part of the result.
            TQuarvoDXFWriter w(out, QStringLiteral("l.dxf"), {});
            E.DXF_Write(QStringLiteral("L1"), Export.World, w, Handle);
        }
        return Pairs(out.data());
    }

    // Declared before the line and the export, hence built first and destroyed last.
    TestResourceTable Texts;
    QuarvoPtr<TYClass_Line> Line = TY_Quarvo::CreateRoot<TYClass_Line>();
    TExportObject Export;
};

TEST_F(LineStyle, ANewLineIsAThinContinuousGeometricLine)
{
    EXPECT_EQ(Line->Style(), 1);
    EXPECT_TRUE(Line->ExtendedPen());
    EXPECT_EQ(Line->Width(), 0);
    // Hundredths of a millimetre: 10 is 0.1 mm. Width counts device pixels instead and applies
    // when the extended pen is off, as the cosmetic cases of the next test show.
    EXPECT_EQ(Line->WidthHMM(), 10);
    EXPECT_EQ(Line->GetUserClassName(), QStringLiteral("Line type"));
    EXPECT_EQ(Line->GetImageIndex(), 87);
    // Qt's solid and dashed styles become 1 to 5. NoPen and a custom dash pattern both become 0,
    // the style that draws nothing.
    const struct {
        Qt::PenStyle style;
        int stored;
    } platform[] = {{Qt::SolidLine, 1},      {Qt::DashLine, 2}, {Qt::DotLine, 3},       {Qt::DashDotLine, 4},
                    {Qt::DashDotDotLine, 5}, {Qt::NoPen, 0},    {Qt::CustomDashLine, 0}};
    for (const auto& p : platform) {
        Line->SetPlatformPenStyle(p.style);
        EXPECT_EQ(Line->Style(), p.stored) << p.style;
    }
}

TEST_F(LineStyle, ThePenFollowsTheDevice)
{
    // Takes the next number of the palette, 6, which a case below uses: a dash style that has no
    // item lengths to build a pattern from.
    QuarvoPenStylePalette()->AddPenStyle(QStringLiteral("dashes without items"), PS_DASH);
    struct Case {
        const char* name;
        quint8 style;
        bool extended;
        quint8 width;
        quint16 widthHMM;
        int dpi;
        TQuarvoPen pen;
    };
    const TWinColor red = WinRGB(200, 0, 0);
    // A geometric width is WidthHMM / 10 times the pixels per page unit, rounded and at least 1:
    // 10 at 600 dpi gives 2.362, so 2; 50 at 300 dpi gives 5 x 1.181 = 5.9, so 6; 10 at 96 dpi
    // gives 0.378, raised to 1. Dash items scale the same way: 6 mm at 600 dpi is 60 x 2.362 =
    // 141.7, so 142. With the extended pen off, the width is in pixels whatever the dpi, and 1
    // gives a cosmetic pen.
    const Case cases[] = {
        {"0.1 mm at 600 dpi", 1, true, 0, 10, 600, TQuarvoPen::Geometric(PS_SOLID, 2, red)},
        {"0.1 mm at 96 dpi is the thinnest", 1, true, 0, 10, 96, TQuarvoPen::Geometric(PS_SOLID, 1, red)},
        {"0.5 mm at 300 dpi", 1, true, 0, 50, 300, TQuarvoPen::Geometric(PS_SOLID, 6, red)},
        // The dash items (6 mm, 2 mm) in device pixels.
        {"dashed at 600 dpi", 2, true, 0, 10, 600, TQuarvoPen::Geometric(PS_USERSTYLE, 2, red, {142, 47})},
        {"dash-dot at 96 dpi", 4, true, 0, 30, 96,
         TQuarvoPen::Geometric(PS_USERSTYLE, 1, red, {11, 8, 4, 8})},
        {"a dash style without items is solid", 6, true, 0, 20, 600, TQuarvoPen::Geometric(PS_SOLID, 5, red)},
        {"beyond the palette", 40, true, 0, 10, 600, TQuarvoPen::Geometric(PS_SOLID, 2, red)},
        {"cosmetic dots", 3, false, 1, 10, 600, TQuarvoPen::Cosmetic(PS_DOT, red)},
        {"cosmetic 3 pixels", 3, false, 3, 10, 600, TQuarvoPen::Geometric(PS_DOT, 3, red)},
        {"no line", 0, true, 0, 10, 600, TQuarvoPen::Null()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one line, so all four settings are written each time; one left out would
        // carry over from the case before.
        Line->SetStyle(c.style);
        Line->SetExtendedPen(c.extended);
        Line->SetWidth(c.width);
        Line->SetWidthHMM(c.widthHMM);
        EXPECT_EQ(Line->CreatePen(WorldAt(c.dpi)), c.pen);
    }
}

// A drawing's pen scope keeps the pen of its line on its world only, until
// Forget or the scope's end: a pen kept too long draws a changed line wrong.
TEST_F(LineStyle, APenScopeKeepsItsLinesPenUntilForgotten)
{
    const TWO_System world = WorldAt(600), other = WorldAt(96);
    QuarvoPtr<TYClass_Line> second = TY_Quarvo::CreateRoot<TYClass_Line>();
    Line->SetColor(WinRGB(200, 0, 0));
    {
        const TLinePenScope scope(*Line, world);
        EXPECT_EQ(Line->CreatePen(world), TQuarvoPen::Geometric(PS_SOLID, 2, WinRGB(200, 0, 0)));
        // On this world 0.5 mm is 5 x 2.362 = 11.8, so 12 pixels. From here on a width of 2 shows
        // the kept pen and 12 a newly made one.
        Line->SetWidthHMM(50);
        // Kept: the drawing's lines do not change unless it says so.
        EXPECT_EQ(Line->CreatePen(world).Width, 2);
        // Another world and another line make their own.
        EXPECT_EQ(Line->CreatePen(other), TQuarvoPen::Geometric(PS_SOLID, 2, WinRGB(200, 0, 0)));
        // The 2 pixels on the other world come from the new width (5 x 0.378 = 1.9). The second
        // line has no scope yet and shows its defaults, black and 0.1 mm.
        EXPECT_EQ(second->CreatePen(world), TQuarvoPen::Geometric(PS_SOLID, 2, kWinBlack));
        {
            // A nested drawing of another line leaves the outer one's pen alone.
            const TLinePenScope inner(*second, world);
            // While the scope of the second line is the current one, this line's pen is made anew,
            // hence 12 and not the kept 2.
            EXPECT_EQ(Line->CreatePen(world).Width, 12);
            // The scope of this line is not the innermost one here, yet its pen has to be dropped
            // as well: once the inner scope has ended, the line must give 12 and not fall back to
            // 2.
            TLinePenScope::Forget(*Line);
        }
        EXPECT_EQ(Line->CreatePen(world).Width, 12);
        Line->SetStyle(0);
        TLinePenScope::Forget(*Line);
        EXPECT_EQ(Line->CreatePen(world), TQuarvoPen::Null());
        // The check after the scope needs a visible line again.
        Line->SetStyle(1);
    }
    Line->SetColor(WinRGB(0, 0, 200));
    // Outside a scope the pen is made from the line as it is at the call, so the new colour shows
    // without Forget.
    EXPECT_EQ(Line->CreatePen(world), TQuarvoPen::Geometric(PS_SOLID, 12, WinRGB(0, 0, 200)));
}

TEST_F(LineStyle, TheLineweightIsTheNearestStandardOneTheLargerOnATie)
{
    auto* e = Export.List->AddClassToCollection<TYClass_GrfExpOutLine>();
    // 11 lies midway between the standard weights 9 and 13, 14 between 13 and 15, and 103 between
    // 100 and 106: each goes to the larger. 10 is nearer to 9. A width of 0 still gives the
    // smallest weight used, 5, and widths beyond the largest stay at 211.
    const struct {
        quint16 hmm;
        int weight;
    } cases[] = {{0, 5},   {4, 5},   {5, 5},     {10, 9},    {11, 13},
                 {14, 15}, {52, 53}, {103, 106}, {212, 211}, {300, 211}};
    for (const auto& c : cases) {
        e->Line()->SetWidthHMM(c.hmm);
        EXPECT_EQ(e->DXF_PenWidth(), c.weight) << c.hmm;
    }
    // Without the extended pen the width in millimetres does not count, and the weight is 0, not
    // 5.
    e->Line()->SetExtendedPen(false);
    EXPECT_EQ(e->DXF_PenWidth(), 0);
}

TEST_F(LineStyle, OutlinesWriteTheirEntities)
{
    Line->SetStyle(2);
    auto points = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    points->AddSimplePoint(0, 0);
    points->AddSimplePoint(100, 0);
    // Handles are written in hexadecimal, so this one appears as 5=64.
    quint32 handle = 100;
    // Two points become a LINE, three or more an LWPOLYLINE as below. The weight 370=9 is the one
    // nearest to the line's 0.1 mm.
    TYClass_GrfExpOutLine* two = Line->GRFIO_AddPolyline(Export.Target(), 1, *points, false);
    // The line's colour (200, 0, 0) is nearest to ACI 12 (204, 0, 0).
    EXPECT_EQ(Written(*two, handle),
              QStringList({"0=LINE", "5=64", "100=AcDbEntity", "8=L1", "62=12", "100=AcDbLine", "6=DASH",
                           "370=9", "10=0.000", "20=0.000", "11=100.000", "21=0.000"}));
    points->AddSimplePoint(100, 50);
    TYClass_GrfExpOutLine* three = Line->GRFIO_AddPolyline(Export.Target(), 1, *points, true);
    const QStringList poly = Written(*three, handle);
    EXPECT_EQ(poly.value(0), QStringLiteral("0=LWPOLYLINE"));
    EXPECT_EQ(poly.value(5), QStringLiteral("100=AcDbPolyline"));
    // 90 is the number of points, and 70=1 marks the outline as closed (the true passed above), so
    // the first point is not repeated at the end. Page y grows downwards and DXF y upwards, which
    // is why 50 is written as -50.
    EXPECT_EQ(poly.mid(8, 8), QStringList({"90=3", "70=1", "10=0.000", "20=0.000", "10=100.000", "20=0.000",
                                           "10=100.000", "20=-50.000"}));
    // A start point straight above the centre is at 90 degrees, below at 270.
    Line->SetStyle(1);
    Line->SetExtendedPen(false);
    // The box 0,0 to 100,100 gives the centre 50,50 and the radius 50. The start 50,10 and the end
    // 50,90 lie inside the circle: only their direction from the centre counts. As the extended
    // pen is now off, no 370 pair follows the line type.
    TYClass_GrfExpOutLine* arc = Line->GRFIO_AddArc(Export.Target(), 1, 0, 0, 100, 100, 50, 10, 50, 90);
    EXPECT_EQ(Written(*arc, handle).mid(6),
              QStringList({"6=CONTINUOUS", "10=50.000", "20=-50.000", "40=50.000", "100=AcDbArc", "50=90.000",
                           "51=270.000"}));
    TYClass_GrfExpOutLine* ellipse = Line->GRFIO_AddEllipse(Export.Target(), 1, 0, 0, 40, 100);
    // The longer axis is the major one, here the vertical: 11 and 21 hold its half as a vector
    // (0,50), and 40 is the ratio of the short to the long axis, 40 / 100 = 0.4. 41 and 42 run
    // from 0 to two pi, a full ellipse.
    EXPECT_EQ(Written(*ellipse, handle).mid(5),
              QStringList({"100=AcDbEllipse", "6=CONTINUOUS", "10=20.000", "20=-50.000", "11=0.000",
                           "21=50.000", "40=0.400", "41=0.000", "42=6.283"}));
    // A flat ellipse either way keeps a ratio above 0, which readers refuse.
    for (const auto& [w, h] : {std::pair{100, 0}, std::pair{0, 100}}) {
        // A handle of its own, so that these two entities do not disturb the count checked below.
        quint32 flatHandle = 100;
        EXPECT_TRUE(Written(*Line->GRFIO_AddEllipse(Export.Target(), 1, 0, 0, w, h), flatHandle)
                        .contains(QStringLiteral("40=0.001")))
            << w << " x " << h;
    }
    TYClass_GrfExpOutLine* circle = Line->GRFIO_AddCircle(Export.Target(), 1, 10, 10, 0);
    // A radius of 0 is written as 1.
    EXPECT_EQ(Written(*circle, handle).mid(5),
              QStringList({"100=AcDbCircle", "6=CONTINUOUS", "10=10.000", "20=-10.000", "40=1.000"}));
    // Five entities were written with this handle: line, polyline, arc, ellipse and circle.
    EXPECT_EQ(handle, 105u);
    // No line: nothing at all, and no handle taken.
    Line->SetStyle(0);
    TYClass_GrfExpOutLine* none = Line->GRFIO_AddLine(Export.Target(), 1, 0, 0, 5, 5);
    EXPECT_TRUE(Written(*none, handle).isEmpty());
    EXPECT_EQ(handle, 105u);
}

TEST_F(LineStyle, TheExportOfAForcedFilledCircleIsConcentricCircles)
{
    // One page unit per pixel: a radius of 4 pixels adds radii 3, 2 and 1.
    Line->MakeCircle(nullptr, Export.Target(), Export.World, 2, 100, 200, 4, true);
    EXPECT_EQ(ElementTexts(Export),
              QStringList({"circle 100,200,4", "circle 100,200,3", "circle 100,200,2", "circle 100,200,1"}));
    // The added inner circles go to the caller's layer too, not just the outer one.
    EXPECT_EQ(Export.At<TYClass_GrfExpOutLine>(3)->GrfExpBaseInfo()->Layer(), 2);
    // Without ForceFill, and through DrawCircle (whose ForceFill counts not), one circle.
    Export.List->FreeAll();
    Line->MakeCircle(nullptr, Export.Target(), Export.World, 2, 100, 200, 4, false);
    Line->DrawCircle(nullptr, Export.Target(), Export.World, 2, 100, 200, 4, true);
    EXPECT_EQ(Export.List->Count(), 2);
}

TEST_F(LineStyle, ChordsAndPiesExportTheirArcWithTheChordOrTheRadii)
{
    // The arc is given by its box, then its start 100,50 (right of the centre) and its end 50,0
    // (above it). The chord joins these two points; the pie adds one line from the centre 50,50 to
    // each. A kind that is not an arc, chord or pie exports nothing.
    const struct {
        TSymDrawType what;
        QStringList elements;
    } cases[] = {
        {SymArc, {"arc 0,0,100,100,100,50,50,0"}},
        {SymChord, {"arc 0,0,100,100,100,50,50,0", "line 100,50,50,0"}},
        {SymPie, {"arc 0,0,100,100,100,50,50,0", "line 50,50,100,50", "line 50,50,50,0"}},
        {SymCircle, {}},
    };
    for (const auto& c : cases) {
        Export.List->FreeAll();
        Line->MakeArcChordPie(nullptr, Export.Target(), Export.World, 1, c.what, 0, 0, 100, 100, 100, 50, 50,
                              0);
        EXPECT_EQ(ElementTexts(Export), c.elements) << c.what;
    }
    // On a device the figure itself, with the caller's pen.
    TQuarvoRecordingDC dc;
    Line->MakeArcChordPie(&dc, nullptr, Export.World, 1, SymPie, 0, 0, 100, 100, 100, 50, 50, 0);
    // One device call stands for what an export needs three elements for. The assertion also
    // guards first(), which must not be called on an empty list.
    ASSERT_EQ(dc.Lines().size(), 1);
    EXPECT_TRUE(dc.Lines().first().startsWith(QLatin1String("Pie("))) << dc.Lines().first().toStdString();
}

TEST_F(LineStyle, TheDevicePenIsTheLinesOwnAndComesBack)
{
    TQuarvoRecordingDC dc(YLDT_Printer, 600);
    const TWO_System world = WorldAt(600);
    // Each drawing call selects the line's pen and puts the caller's back; this copy is compared
    // once all three have run.
    const TQuarvoPen before = dc.Pen();
    Line->DrawDCWorld(dc, world, 0, 0, 100, 0);
    // Of the four points passed only the first three count, as the 3 says. A device gets them as
    // one Polyline, while an export gets one line per pair of neighbours, as at the end of this
    // test.
    Line->DrawDCWorldAnstrich(dc, world, 3, 0, 0, 10, 10, 20, 0, 0, 0);
    Line->DrawRectangle(dc, world, 0, 0, 50, 50);
    ASSERT_EQ(dc.Records().size(), 3u);
    for (const TQuarvoDCRecord& r : dc.Records())
        EXPECT_EQ(r.Pen, TQuarvoPen::Geometric(PS_SOLID, 2, WinRGB(200, 0, 0))) << r.Operation.toStdString();
    EXPECT_EQ(dc.Records()[1].Operation, QStringLiteral("Polyline"));
    EXPECT_EQ(dc.Pen(), before);
    // No line draws nothing on the device and adds nothing to an export.
    Line->SetStyle(0);
    Line->DrawWorld(&dc, nullptr, world, 1, 0, 0, 10, 10);
    Line->DrawWorld(nullptr, Export.Target(), world, 1, 0, 0, 10, 10);
    Line->DrawWorldAnstrich(nullptr, Export.Target(), world, 1, 4, 0, 0, 1, 1, 2, 2, 3, 3);
    Line->DrawWorldSpecial(&dc, nullptr, world, 1, 1, 0, 0, 100, 10, 60, 10, false, false);
    // Still the three records from above: the calls with style 0 came to nothing, on the device
    // and in the export alike.
    EXPECT_EQ(dc.Records().size(), 3u);
    EXPECT_EQ(Export.List->Count(), 0);
    // A tick of four points exports three lines.
    Line->SetStyle(1);
    Line->DrawWorldAnstrich(nullptr, Export.Target(), world, 1, 4, 0, 0, 1, 1, 2, 2, 3, 3);
    EXPECT_EQ(ElementTexts(Export), QStringList({"line 0,0,1,1", "line 1,1,2,2", "line 2,2,3,3"}));
}

// The special patterns between y 0 and 125 around x 100: period 60, width 40,
// Par2 20, on a world of 5 page units a pixel (forced filled dots of radius
// 10 export their circle and one of 5).
TEST_F(LineStyle, TheFourteenSpecialPatterns)
{
    const TWO_System world(0, 1000, 1000, 0, 0, 200, 200, 0, false, UnFit);
    // Where a pattern is cut off at y 125 the last x is computed. For type 4 the slope runs 30
    // units left over 60 down, so 5 units down from 115 give 112.5, rounded to 113. For type 3 the
    // circle has centre 115,130 and radius 30, so x is 115 - sqrt(900 - 25) = 85.4, so 85. Dots
    // sit at 50 and 110, one period apart; the next, at 170, would lie beyond the end.
    const struct {
        int type;
        bool doppelt;
        QStringList elements;
    } cases[] = {
        {1, false, {"line 100,0,100,125"}},
        {1, true, {"line 90,0,90,125", "line 110,0,110,125"}},
        {2, false, {"line 100,0,100,40", "line 100,60,100,100", "line 100,120,100,125"}},
        // Arcs with the ends on their circles, alternately bulging left and
        // right; the last ends where its circle meets y 125.
        {3,
         false,
         {"arc 85,-4,145,56,100,0,100,52", "arc 55,48,115,108,100,104,100,52",
          "arc 85,100,145,160,100,104,85,125"}},
        {4,
         false,
         {"line 115,0,85,60", "line 85,60,115,60", "line 115,60,85,120", "line 85,120,115,120",
          "line 115,120,113,125"}},
        {5, false, {"arc 70,0,130,60,70,30,130,30", "arc 70,60,130,120,70,90,130,90"}},
        {6, false, {"circle 100,50,10", "circle 100,50,5", "circle 100,110,10", "circle 100,110,5"}},
        {6,
         true,
         {"circle 85,50,10", "circle 85,50,5", "circle 85,110,10", "circle 85,110,5", "circle 115,50,10",
          "circle 115,50,5", "circle 115,110,10", "circle 115,110,5"}},
        {7,
         false,
         {"line 90,0,90,125", "circle 115,50,10", "circle 115,50,5", "circle 115,110,10",
          "circle 115,110,5"}},
        {8,
         false,
         {"circle 85,50,10", "circle 85,50,5", "circle 85,110,10", "circle 85,110,5", "circle 115,50,10",
          "circle 115,50,5", "circle 115,110,10", "circle 115,110,5", "line 100,0,100,125"}},
        {9, false, {"circle 100,50,1", "circle 100,110,1"}},
        {10, false, {"circle 100,50,10", "circle 100,110,10"}},
        {11, false, {"line 90,0,90,125", "circle 115,50,10", "circle 115,110,10"}},
        {12,
         false,
         {"circle 85,50,10", "circle 85,110,10", "circle 115,50,10", "circle 115,110,10",
          "line 100,0,100,125"}},
        {13, false, {"line 80,0,80,125", "line 120,0,120,125", "line 80,60,120,60", "line 80,120,120,120"}},
        {14,
         false,
         {"line 80,0,80,125", "line 120,0,120,125", "line 80,60,120,60", "line 80,120,120,120",
          "line 100,0,100,125"}},
        {15, false, {}},
    };
    for (const auto& c : cases) {
        // The list collects over calls, so it is emptied before each pattern.
        Export.List->FreeAll();
        // The last argument forces the fill. Types 6 to 8 then export the inner circle besides the
        // outer one: radius 10 is 2 pixels here, which adds a circle of 1 pixel, that is 5 units.
        // Types 10 to 12 have the same layout with hollow dots, so the flag adds nothing there.
        Line->DrawWorldSpecial(nullptr, Export.Target(), world, 1, c.type, 100, 0, 125, 40, 60, 20, c.doppelt,
                               true);
        EXPECT_EQ(ElementTexts(Export), c.elements) << c.type << (c.doppelt ? " double" : "");
    }
}

TEST_F(LineStyle, FilledDotsOnADeviceTakeTheLineColour)
{
    TQuarvoRecordingDC dc;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // A known brush is selected first, so that the check below can tell whether drawing the dots
    // puts the caller's brush back.
    const TQuarvoBrush before = dc.SelectBrush(TQuarvoBrush::Hollow());
    Line->DrawWorldSpecial(&dc, nullptr, world, 1, 6, 100, 0, 125, 40, 60, 20, false, false);
    // One page unit is one pixel here. The dot at 100,50 with radius 10 spans 90 to 110, and the
    // right and bottom bounds are passed one further, 111 and 61.
    EXPECT_EQ(dc.Lines(), QStringList({"Ellipse(90,40,111,61)", "Ellipse(90,100,111,121)"}));
    EXPECT_EQ(dc.Records()[0].Brush, TQuarvoBrush::Solid(WinRGB(200, 0, 0)));
    EXPECT_EQ(dc.Brush(), TQuarvoBrush::Hollow());
    dc.SelectBrush(before);
    // The second wave of a double one is dotted on the device.
    dc.Clear();
    Line->DrawWorldSpecial(&dc, nullptr, world, 1, 3, 100, 0, 125, 40, 60, 20, true, true);
    // Two waves of three arcs each, the same division as type 3 of the pattern test: the first
    // record belongs to the first wave and the last to the second.
    ASSERT_EQ(dc.Records().size(), 6u);
    EXPECT_EQ(dc.Records()[0].Pen.Style, PS_SOLID);
    EXPECT_EQ(dc.Records()[5].Pen.Style, PS_USERSTYLE);
}

// An owner of line styles that a later library defines, standing in for it
// under its table name.
class TYClass_LogTable : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogTable, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_LogTable)

TEST_F(LineStyle, CaptionsAndImagesByOwner)
{
    ScopedClassRegistry registry;
    RegisterQuarvoTableClass<TYClass_LogTable>();
    RegisterQuarvoTableClass<TYClass_SignOutLine>();
    RegisterQuarvoTableClass<TYClass_SingleSymbol>();
    RegisterQuarvoTableClass<TYClass_GraphicSymbol>();
    RegisterQuarvoTableClass<TYClass_OutLine>();
    RegisterQuarvoTableClass<TYClass_Line>();
    auto table = TY_Quarvo::CreateRoot<TYClass_LogTable>();
    // The number under which a line hangs in its owner selects the caption, so it is asked for
    // after SetObject, which returns the attached child. A line without an owner says "Line type".
    const struct {
        quint8 ident;
        const char* caption;
    } children[] = {{2, "Top/bottom"}, {3, "Sides"}, {7, "Tags"}};
    for (const auto& c : children)
        EXPECT_EQ(table->SetObject(c.ident, TY_Quarvo::Create<TYClass_Line>())->GetUserClassName(),
                  QLatin1String(c.caption));
    auto outline = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    TY_Quarvo* line = outline->SetObject(2, TY_Quarvo::Create<TYClass_Line>());
    EXPECT_EQ(line->GetUserClassName(), QStringLiteral("Outline"));
    // The owner changes the image as well: the line on its own has 87.
    EXPECT_EQ(line->GetImageIndex(), 31);
    // Below a graphic symbol, at any depth, it stays a line type.
    auto symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    // The owner's class and the number 2 are the same as for the "Outline" caption above; only the
    // graphic symbol further up makes the difference.
    EXPECT_EQ(symbol->SignOutLine()->SetObject(2, TY_Quarvo::Create<TYClass_Line>())->GetUserClassName(),
              QStringLiteral("Line type"));
    auto own = TY_Quarvo::CreateRoot<TYClass_OutLine>();
    EXPECT_EQ(own->Line()->GetImageIndex(), 31);
    EXPECT_EQ(own->GetUserClassName(), QStringLiteral("Properties"));
}

TEST_F(LineStyle, TheRubberRectangleGoesAwayWhenDrawnAgain)
{
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(qRgb(200, 220, 240));
    const QImage before = picture.copy();
    {
        TQuarvoImageDC dc(picture);
        // A pen unlike the one a rubber band needs, so that the checks below show that both
        // functions restore the pen and the raster operation.
        const TQuarvoPen pen = dc.SelectPen(TQuarvoPen::Geometric(PS_SOLID, 3, kWinBlack));
        QPoint old(30, 20);
        DrawRubberRect(dc, QPoint(5, 5), old);
        // Draws over the rectangle that ends at old, which removes it, then draws the one to 50,30
        // and stores that corner in old, so the next move knows what to remove.
        MoveRubberRect(dc, QPoint(5, 5), QPoint(50, 30), old);
        EXPECT_EQ(old, QPoint(50, 30));
        EXPECT_EQ(dc.ROP2(), R2_COPYPEN);
        EXPECT_EQ(dc.Pen(), TQuarvoPen::Geometric(PS_SOLID, 3, kWinBlack));
        dc.SelectPen(pen);
        dc.Finish();
    }
    EXPECT_NE(picture, before);
    {
        // A second device context on the same picture: the removal depends on the pixels alone,
        // not on anything remembered from the first drawing. The comparison with the start also
        // fails if the rectangle to 30,20 left a trace.
        TQuarvoImageDC dc(picture);
        DrawRubberRect(dc, QPoint(5, 5), QPoint(50, 30));
        dc.Finish();
    }
    EXPECT_EQ(picture, before);
}

}  // namespace
