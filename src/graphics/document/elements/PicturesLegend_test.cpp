// The picture of a legend and a data-sequence panel: two legend elements
// with every kind of legend symbol (fills, a line, library and built-in
// symbols, text symbols), and three diagrams of one series each: a filled
// curve with a gap and values beyond the border, colour bands of value
// classes under their curve, and a band linked between two curves; against
// a golden at 96 dpi.
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/elements/Quarvo_ValueCurves.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/StandardElementsTestGraphic_test.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"

#include <cmath>

namespace {

const QString kLegendGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");
// A4 at 96 dpi: 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5, rounded to 794 x 1123.
// LegendPageWorldAt(96) arrives at the same numbers, and the two must agree or the page would not
// fill the image.
constexpr QSize kLegendPagePixels(794, 1123);

// Maps a page of 2100 x 2970 units, a tenth of a millimetre each, onto an A4 sheet of w x h pixels
// at the given resolution. World and pixels both have 0 at the top, so Y grows downwards, as the
// depths in the panels do.
TWO_System LegendPageWorldAt(int Dpi)
{
    const int w = int(std::lround(210 / 25.4 * Dpi)), h = int(std::lround(297 / 25.4 * Dpi));
    return TWO_System(0, 2970, 2100, 0, 0, h, w, 0, false, UnFit);
}

// The three diagrams side by side, depth downwards.
constexpr TIntRect kCurvePanel{200, 1150, 700, 2800};
// Each panel is 500 units wide and 1650 high, with 100 units between neighbours. The value
// formulas in DrawScene are written for this width, so a narrower panel changes which points leave
// it.
constexpr TIntRect kBandPanel{800, 1150, 1300, 2800};
constexpr TIntRect kLinkedPanel{1400, 1150, 1900, 2800};

// The constructor prepares the sign and symbol libraries, the two legends and the white panel
// frames; DrawScene then draws these elements and puts the curves and bands on top. The curves are
// no elements: they are drawn straight from tables that DrawScene builds itself.
class PicturesOfLegends : public StandardElementClasses {
protected:
    // The comma expression runs from left to right, so the element classes are registered before
    // CreateRoot makes the graphic. Tree and Store are declared before Graphic and therefore exist
    // by then, although they are not in the initialiser list.
    PicturesOfLegends()
        : Graphic((RegisterGraphicElementTestClasses(), RegisterStandardGraphicTestClass(),
                   RegisterQuarvoClass<TYTest_LegendSource>(60199),
                   TY_Quarvo::CreateRoot<TYTest_StandardGraphic>()))
    {
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
        qint32 line = 0;
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        signs->CreateFromASCII({QStringLiteral("[Sand#1][TYP1A][$FF]"), QStringLiteral("FullCircle=0,0,3")},
                               QStringLiteral("INFILE"), line, 0);
        signs->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SGN")));
        // Both parses start with line at 0, whatever the first one left in it.
        line = 0;
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        // The number 5 and the name QUARDEF are what BuildLegends asks for with SetIndex(5) and
        // SetSymbTab, so a change here has to be made there too.
        symbols->CreateFromASCII({QStringLiteral("[Cross#5]"), QStringLiteral("Line=0,0,100,100"),
                                  QStringLiteral("Line=0,100,100,0"), QStringLiteral("Circle=50,50,30")},
                                 QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SYM")));
        // The registries are created after both library files have been written to SYSLIB and
        // before BuildLegends sets up the symbols that refer to them.
        CreateQuarvoSgnReg(Tree.Path(QStringLiteral("SYSLIB")), QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(Tree.Path(QStringLiteral("SYSLIB")));
        Group = Graphic->AddElement<TYTest_Group>();
        Group->SetElementPosition(0, 0, 2100, 2970);
        BuildLegends();
        // The frames are children of Group like the legends, so DrawScene draws them before the
        // curves. Drawn later, their white ground could cover the diagrams.
        for (const TIntRect& r : {kCurvePanel, kBandPanel, kLinkedPanel}) {
            auto* frame = Group->AddChild<TYClass_DrawRectangle>();
            frame->SetElementPosition(r);
            frame->SignOutLine()->SetBrushSign(0, kWinWhite);
            frame->GetOutLine()->SetStyle(1);
            frame->GetOutLine()->SetColor(WinRGB(90, 90, 90));
        }
    }
    // Frees in reverse order what the constructor created. The registries are global to the
    // process, so leaving them would carry this test's libraries into the next one. The body runs
    // before the members are destroyed, so Graphic still exists here.
    ~PicturesOfLegends() override
    {
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
    }

    static QuarvoPtr<TYClass_SignOutLine> Fill(quint16 Brush, TWinColor Color, TWinColor LineColor)
    {
        auto s = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        s->SetBrushSign(Brush, Color);
        s->GetOutLine()->SetStyle(1);
        s->GetOutLine()->SetColor(LineColor);
        return s;
    }
    // Adds a legend that finds its entries by name: SourceName has to equal the element name given
    // to AddSource. Left 100 and width 1900 leave a margin of 100 on both sides of the 2100 page.
    // No height is set here, only the top Y.
    TYClass_DrawGraphicLegend* AddLegend(const QString& SourceName, qint32 Y)
    {
        auto* legend = Group->AddChild<TYClass_DrawGraphicLegend>();
        legend->GraphicLegend()->LegendOptions()->SetSourceElementName(SourceName);
        TYClass_Font* font = legend->GraphicLegend()->LegendItemStructure()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(10);
        legend->GraphicLegend()->SignOutline()->SetBrushSign(0, kWinWhite);
        legend->GraphicLegend()->SignOutline()->GetOutLine()->SetStyle(1);
        legend->Basic()->SetXPos(100);
        legend->Basic()->SetYPos(Y);
        legend->Basic()->SetXWide(1900);
        return legend;
    }
    // The name set here is the key by which a legend refers to this source. Group holds the
    // element; the caller gets a plain pointer to fill its Items.
    TYTest_LegendSource* AddSource(const QString& Name)
    {
        auto* source = Group->AddChild<TYTest_LegendSource>();
        source->Basic()->SetElementName(Name);
        return source;
    }
    // Builds two source and legend pairs. In each pair the source is added and filled first, then
    // the legend is added with the same name.
    void BuildLegends()
    {
        TYClass_LegendItems& symbols = *AddSource(QStringLiteral("Log 1"))->Items;
        // Appends an entry with its text and hands it back, so that the caller can hang a symbol
        // on it in the same statement.
        auto item = [&](const QString& Text) {
            auto* i = symbols.AddClassToCollection<TYClass_LegendItem>();
            i->SetText(Text);
            return i;
        };
        item(QStringLiteral("Fine sand"))->AddCurveLegendSymbol(*Fill(5, WinRGB(0, 120, 0), kWinBlack));
        item(QStringLiteral("Clay"))->AddCurveLegendSymbol(*Fill(1, WinRGB(170, 120, 60), kWinBlack));
        auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
        line->SetStyle(1);
        line->SetExtendedPen(true);
        line->SetWidthHMM(40);
        line->SetColor(WinRGB(0, 0, 200));
        item(QStringLiteral("Water content"))->AddLineLegendSymbol(*line);
        auto cross = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
        // Table and index lead to the cross that the constructor saved as number 5 in QUARDEF.SYM.
        cross->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
        cross->SymbolDefs()->SetIndex(5);
        cross->SignOutLine()->SetBrushSign(1, WinRGB(200, 0, 0));
        cross->SignOutLine()->GetOutLine()->SetStyle(1);
        cross->SignOutLine()->GetOutLine()->SetColor(WinRGB(200, 0, 0));
        item(QStringLiteral("Measuring point"))->AddLegendSymbol(*cross, -1, -1);
        auto sample = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
        // The constructor writes no library of this name; this entry covers the built-in symbols,
        // in contrast to the cross from a file.
        sample->SymbolDefs()->SetSymbTab(QStringLiteral("$Sampletypes"));
        sample->SymbolDefs()->SetIndex(3);
        sample->SignOutLine()->SetBrushSign(1, WinRGB(255, 200, 0));
        sample->SignOutLine()->GetOutLine()->SetStyle(1);
        item(QStringLiteral("Core sample"))->AddLegendSymbol(*sample, 60, -1);
        AddLegend(QStringLiteral("Log 1"), 120);

        // Text symbols make every symbol cell as big as the largest text.
        TYClass_LegendItems& texts = *AddSource(QStringLiteral("Log 2"))->Items;
        const std::pair<const char*, const char*> consistencies[] = {
            {"so", "Soft"}, {"st", "Stiff"}, {"hd", "Hard"}};
        for (const auto& [symbol, text] : consistencies) {
            auto* i = texts.AddClassToCollection<TYClass_LegendItem>();
            i->SetText(QString::fromLatin1(text));
            i->LegendSymbols()->AddClassToCollection<TYClass_SymbolText>()->SymbolString()->SetStringValue(
                QString::fromLatin1(symbol));
        }
        AddLegend(QStringLiteral("Log 2"), 520);
    }

    // b from the panel's top to its bottom in steps of 30; a from Value(k).
    template <class F>
    static QuarvoPtr<TYClass_Table> Series(const TIntRect& Panel, F Value, int GapAt = -1)
    {
        // Columns of a record: 0 the curve's X, 1 the depth, 2 the X of the second curve, 4 the
        // gap flag, 7 the colour. X values and depths are page units, not offsets within the
        // panel.
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        int k = 0;
        // Starts one step below the top and stops before the bottom edge: with Top 1150 and Bottom
        // 2800, b runs from 1180 to 2770, which gives 54 records with k from 0 to 53.
        for (qint32 b = Panel.Top + 30; b < Panel.Bottom; b += 30, ++k) {
            TYClass_Record* r = table->AppendRecord();
            const auto [a, a2, color] = Value(k);
            r->SetValueInt(0, Panel.Left + a);
            r->SetValueInt(1, b);
            // An a2 of 0 puts the second X on the panel's left edge, which is what the two panels
            // with a single curve use.
            r->SetValueInt(2, Panel.Left + a2);
            // k counts from 0, so the default GapAt of -1 matches no record and the series has no
            // gap. GapAt 24 flags the record at depth 1180 + 24 * 30 = 1900.
            r->SetValueInt(4, k == GapAt ? 1 : 0);
            r->SetValueInt(7, qint32(color));
        }
        return table;
    }

    void DrawScene(TQuarvoDC& DC, const TWO_System& World)
    {
        TYL_DrawOptions options;
        World.DrawWorldPage(DC);
        // The children come in the order they were added and include the legend sources as well as
        // the legends and frames. The cast is unchecked, so whatever is added to Group has to be a
        // TYClass_GraphicElementar.
        for (TY_Object* item : Group->Children()->Items()) {
            auto* element = static_cast<TYClass_GraphicElementar*>(item);
            // Has to come before CheckDraw, which draws with what is calculated here.
            element->CalcDrawDC();
            element->CheckDraw(&DC, nullptr, World, options);
        }
        // A filled curve: a gap, values left of the axis and beyond the border.
        auto curve = Series(
            kCurvePanel,
            [](int k) {
                // The two sines push the curve over both edges of the 500 wide panel: k = 3 gives
                // 514, so X is 714 beyond the right edge at 700, and k = 13 gives -43, so X is 157
                // left of the axis at 200.
                const int a = int(240 + 290 * std::sin(k * 0.3) + 110 * std::sin(k * 0.9));
                return std::tuple{a, 0, TWinColor(0)};
            },
            24);
        auto style = Fill(1, WinRGB(150, 200, 255), WinRGB(0, 0, 140));
        DrawValueCurve(World, &DC, nullptr, vco_CloseToAxis | vco_GapClosing, *style, *curve, kCurvePanel, 0,
                       options);
        // Colour bands of value classes under their curve.
        const TWinColor classes[] = {WinRGB(255, 230, 150), WinRGB(200, 240, 200), WinRGB(180, 210, 255),
                                     WinRGB(255, 190, 190)};
        auto banded = Series(
            kBandPanel,
            [&](int k) {
                // a stays between 70 and 430, so a / 120 is 0 to 3 and picks one of the four
                // colours without wrapping; k = 0 gives 250 and class 2. A wider swing that made a
                // negative would index before the array.
                const int a = int(250 + 180 * std::sin(k * 0.2));
                return std::tuple{a, 0, classes[(a / 120) % 4]};
            },
            30);
        // The bands go first so that the curve lies on top of them.
        DrawColorLegendBands(World, &DC, nullptr, *banded, kBandPanel, 0, false, false, false, options);
        DrawValueCurve(World, &DC, nullptr, vco_ColorBands, *style, *banded, kBandPanel, 0, options);
        // A band between two curves, both drawn as outlines.
        auto linked = Series(kLinkedPanel, [](int k) {
            // The first curve keeps to 40 to 200, and the second lies 30 to 210 to its right, so
            // the two never cross and both stay inside the panel. For k = 0 they are at 120 and
            // 330, that is X 1520 and 1730.
            const int a = int(120 + 80 * std::sin(k * 0.25));
            return std::tuple{a, a + 120 + int(90 * std::cos(k * 0.4)), TWinColor(0)};
        });
        auto hatch = Fill(5, WinRGB(160, 0, 160), WinRGB(160, 0, 160));
        DrawLinkedBand(World, &DC, nullptr, *hatch, *linked, kLinkedPanel, 0, false, false, false, options);
        DrawValueCurve(World, &DC, nullptr, vco_LinkedBand, *style, *linked, kLinkedPanel, 0, options);
        // Copies the second curve over the first, so that the same call draws the band's other
        // edge; the first record goes from 1520 to 1730. This destroys the first curve, so it has
        // to follow DrawLinkedBand and the first outline.
        for (int i = 0; i < linked->GetRecordCount(); ++i) {
            TYClass_Record* r = linked->GetRecord(i);
            r->SetValueInt(0, r->GetValueInt(2));
        }
        DrawValueCurve(World, &DC, nullptr, vco_LinkedBand, *style, *linked, kLinkedPanel, 0, options);
    }

    ConfigTest::TempTree Tree;
    // Tree has to be declared before Store, whose initialiser asks it for a path; destruction then
    // runs the other way round, Store before Tree.
    ConfigTest::ScopedSettingsStore Store{Tree.Path(QStringLiteral("settings"))};
    QuarvoPtr<TYTest_StandardGraphic> Graphic;
    TYTest_Group* Group = nullptr;
};

TEST_F(PicturesOfLegends, LegendsAndADataSequencePanel)
{
    // The 96 dpi given here, the world's 96 and kLegendPagePixels belong together; change one and
    // the others have to follow.
    TQuarvoImageDC dc(kLegendPagePixels, 96);
    DrawScene(dc, LegendPageWorldAt(96));
    const QImage image = dc.Finish();
    EXPECT_PICTURE(
        image, kLegendGoldens, QStringLiteral("graphics-legend"), PictureTest::kTextTolerance,
        QStringLiteral(
            "PicturesOfLegends.LegendsAndADataSequencePanel: an A4 page at 96 dpi drawn through "
            "TQuarvoImageDC with DejaVu Sans for Arial: a legend of two fills, a line, a library "
            "and a built-in symbol, a legend of three text symbols, both drawn by CheckDraw through "
            "their draw elements; below them three diagrams drawn by DrawValueCurve, "
            "DrawColorLegendBands and DrawLinkedBand: a filled curve with a gap that leaves both "
            "sides, colour bands under their curve, and a hatched band between two curves"));
}

}  // namespace
