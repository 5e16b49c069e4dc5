/*
 * Tests the legend element at two depths. The first fixture uses a graphic that makes rectangles
 * only and checks the link, the reported problems, the calculated size and the alignment. The
 * second uses a graphic that makes real standard elements and compares every element in the list
 * with the cell that the layout gave its entry. Both put source and legend into one group, because
 * a link is looked up there, and both calculate before they ask for draw elements.
 */
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/StandardElementsTestGraphic_test.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"

namespace {

// Offers a group with helpers for sources and legends. A test has to call Calc itself, since the
// helpers only set properties.
class DrawGraphicLegend : public StandardElements {
protected:
    DrawGraphicLegend()
    {
        RegisterQuarvoClass<TYTest_LegendSource>(60199);
        // Links are resolved within the legend's group.
        Group = Add<TYTest_Group>();
        Group->SetElementPosition(0, 0, 2100, 2970);
    }
    TYTest_Group* Group = nullptr;

    // Every source gets the same name, so a test that adds several has to be content with any of
    // them being found.
    TYTest_LegendSource* Source(int Items)
    {
        auto* source = Group->AddChild<TYTest_LegendSource>();
        source->Basic()->SetElementName(QStringLiteral("Log 1"));
        for (int i = 0; i < Items; ++i)
            AddItem(source, QStringLiteral("Item %1").arg(i));
        return source;
    }
    // The entry gets a line as its symbol, so no text symbol takes part in the measuring.
    static void AddItem(TYTest_LegendSource* Source, const QString& Text)
    {
        auto* item = Source->Items->AddClassToCollection<TYClass_LegendItem>();
        item->SetText(Text);
        auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
        item->AddLineLegendSymbol(*line);
    }
    // The height is left alone, as the calculation sets it from the content.
    TYClass_DrawGraphicLegend* Legend(const QString& SourceName, qint32 Width)
    {
        auto* legend = Group->AddChild<TYClass_DrawGraphicLegend>();
        legend->GraphicLegend()->LegendOptions()->SetSourceElementName(SourceName);
        legend->Basic()->SetXPos(100);
        legend->Basic()->SetYPos(200);
        legend->Basic()->SetXWide(Width);
        return legend;
    }
    // The recording context serves for measuring only; what it records is dropped.
    void Calc(TYClass_DrawGraphicLegend* Legend)
    {
        TQuarvoRecordingDC dc;
        Legend->CalcDraw(dc);
    }
};

TEST_F(DrawGraphicLegend, WithoutASourceItReportsTheProblemAndDrawsTheNoDataFrame)
{
    auto* legend = Legend(QString(), 1000);
    // Set by hand because a calculation without a source does not touch the height, and the frame
    // needs an extent.
    legend->Basic()->SetYWide(300);
    Calc(legend);
    EXPECT_FALSE(legend->Runtime.CalcOK);
    TYL_ProblemInfo info;
    legend->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 3868);
    EXPECT_EQ(info.TheLoesung, 3869);
    TQuarvoRecordingDC dc;
    TYL_DrawOptions options;
    // The dotted frame for missing data appears only with this option; without it the same element
    // must draw nothing at all.
    options.NoDataScreen = true;
    legend->DrawToDevice(&dc, nullptr, PageWorld(), options);
    ASSERT_FALSE(dc.Records().empty());
    EXPECT_EQ(dc.Records().back().Pen.Color, TWinColor(0xFF0000));
    EXPECT_EQ(dc.Records().back().Pen.Style, PS_DOT);
    EXPECT_EQ(dc.Records().back().Operation, QStringLiteral("Rectangle"));
    TQuarvoRecordingDC none;
    options.NoDataScreen = false;
    legend->DrawToDevice(&none, nullptr, PageWorld(), options);
    EXPECT_TRUE(none.Records().empty());

    // A source that is no producer, or an empty one.
    auto* rect = Group->AddChild<TYTest_RectElement>();
    rect->Basic()->SetElementName(QStringLiteral("Plain"));
    // Three ways to end up without entries: an element that produces none, a name that does not
    // exist, and a producer with an empty collection. All share one problem number, unlike the
    // empty name above.
    for (const QString& name :
         {QStringLiteral("Plain"), QStringLiteral("Missing"), QStringLiteral("Log 1")}) {
        // Adds one more empty source in each round. They all bear the name Log 1, but as each is
        // empty it does not matter which one the link finds.
        Source(0);
        auto* other = Legend(name, 1000);
        Calc(other);
        TYL_ProblemInfo problem;
        other->GetProblemInfo(problem);
        EXPECT_EQ(problem.TheProblem, 3870) << name.toStdString();
        EXPECT_EQ(problem.TheLoesung, 3871);
        EXPECT_FALSE(other->Runtime.CalcOK);
    }
}

TEST_F(DrawGraphicLegend, TheLegendIsCentredAndOnlyGrows)
{
    TYTest_LegendSource* source = Source(5);
    // Written in lower case although the source is called Log 1, so the link has to ignore case.
    auto* legend = Legend(QStringLiteral("log 1"), 2000);
    auto* structure = legend->GraphicLegend()->LegendItemStructure();
    structure->SetSymbolWidth(100);
    // The fixed width makes the expected sizes independent of the font on the test machine.
    legend->GraphicLegend()->LegendOptions()->SetUseFixedWidth(true);
    legend->GraphicLegend()->LegendOptions()->SetFixedWidth(100);
    Calc(legend);
    ASSERT_TRUE(legend->Runtime.CalcOK);
    // W = 100 + 100 + 2 * 50 = 300: 6 columns fit 2000, 5 items: 5 * 300 + 60 - 50 = 1510.
    EXPECT_EQ(legend->Rahmen().Right - legend->Rahmen().Left, 1510);
    // The remaining 490 is split evenly, 245 on each side.
    EXPECT_EQ(legend->XDiff1(), (2000 - 1510) / 2);
    EXPECT_EQ(legend->Basic()->XWide(), 2000);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(legend->RuntimeLegendItems()->Item(i)->TextSizeX, 100);
    // Kept to compare with the second calculation: ten entries need a second row, since six
    // columns take 6 * 300 + 10 = 1810 and a seventh would need 2110.
    const qint32 oneRow = legend->Basic()->YWide();
    // More items: the height follows, the width stays.
    for (int i = 0; i < 5; ++i)
        AddItem(source, QStringLiteral("More %1").arg(i));
    Calc(legend);
    EXPECT_GT(legend->Basic()->YWide(), oneRow);
    EXPECT_EQ(legend->Basic()->XWide(), 2000);
    // A narrow element grows to the legend's width and keeps it.
    legend->Basic()->SetXWide(100);
    Calc(legend);
    // A width of 100 cannot hold even one column, so a single column of 300 plus 60 is laid out
    // and the element widened to fit it.
    EXPECT_EQ(legend->Basic()->XWide(), 300 + 60);
    TYL_ProblemInfo info;
    legend->GetProblemInfo(info);
    // Only the two link problems are excluded, because the frame objects may report something of
    // their own.
    EXPECT_NE(info.TheProblem, 3868);
    EXPECT_NE(info.TheProblem, 3870);

    // The frame of the draw elements: the test graphic makes rectangles only.
    legend->Basic()->SetXWide(2000);
    // The width was set back to 2000, so the shift has to be calculated anew before the list is
    // built.
    Calc(legend);
    auto list = TY_Quarvo::CreateRoot<TYTest_ElementList>();
    legend->DRAW_GetElementList(list.get(), PageWorld(), 0);
    ASSERT_GE(list->Count(), 1);
    auto* frame = static_cast<TYClass_GraphicElementar*>(list->AtQuarvo(0));
    EXPECT_EQ(frame->GetBasic()->XPos(), 100 + legend->XDiff1());
    // The frame has the width of the legend, not the 2000 of the element.
    EXPECT_EQ(frame->GetBasic()->XWide(), legend->Rahmen().Right - legend->Rahmen().Left);
}

// Runs the three alignments against one source, each with a new legend, because a legend's width
// could carry over from an earlier calculation.
TEST_F(DrawGraphicLegend, TheAlignmentShiftsContentAndFrame)
{
    // Three items of W 300 in 2000: 3 * 300 + 2 * 30 - 50 = 910 wide.
    Source(3);
    struct TCase {
        quint8 Align;
        // The free space is 2000 - 910 = 1090. Left alignment takes it all off the right edge,
        // centring takes 545 from each side, right alignment moves only the left edge.
        qint32 XDiff1, XDiff2;
    } cases[] = {{0, 0, 910 - 2000}, {1, 545, -545}, {2, 1090, 0}};
    for (const TCase& c : cases) {
        auto* legend = Legend(QStringLiteral("Log 1"), 2000);
        legend->GraphicLegend()->LegendItemStructure()->SetSymbolWidth(100);
        legend->GraphicLegend()->LegendOptions()->SetUseFixedWidth(true);
        legend->GraphicLegend()->LegendOptions()->SetFixedWidth(100);
        legend->GraphicLegend()->LegendOptions()->SetAlign(c.Align);
        Calc(legend);
        ASSERT_EQ(legend->Rahmen().Right - legend->Rahmen().Left, 910);
        EXPECT_EQ(legend->XDiff1(), c.XDiff1) << int(c.Align);
        EXPECT_EQ(legend->XDiff2(), c.XDiff2) << int(c.Align);
        // The frame of the draw elements: XDiff1 from the left, 910 wide.
        auto list = TY_Quarvo::CreateRoot<TYTest_ElementList>();
        legend->DRAW_GetElementList(list.get(), PageWorld(), 0);
        ASSERT_GE(list->Count(), 1);
        const TYClass_GraphicBasic* frame =
            static_cast<TYClass_GraphicElementar*>(list->AtQuarvo(0))->GetBasic();
        EXPECT_EQ(frame->XPos(), 100 + c.XDiff1) << int(c.Align);
        // Whatever the alignment, XWide + XDiff2 - XDiff1 has to give the same width: 2000 - 1090
        // - 0, 2000 - 545 - 545 and 2000 + 0 - 1090.
        EXPECT_EQ(frame->XWide(), 910) << int(c.Align);
    }
}

// The stored source name begins with a percent sign and differs from the name shown to the user;
// links compare the stored one.
TEST_F(DrawGraphicLegend, NamesAndLinks)
{
    auto* legend = Legend(QStringLiteral("%ObjectFrameLegend"), 100);
    EXPECT_EQ(legend->GraphicLegend()->LegendOptions()->DisplaySourceElementName(),
              QStringLiteral("Object frame"));
    EXPECT_EQ(legend->GetObjName(), QStringLiteral("Legend"));
    // The element has no name of its own here, so the general class name is returned.
    EXPECT_EQ(legend->GetUserClassName(), QStringLiteral("Legend"));
    EXPECT_TRUE(legend->Link_IsLinkedTo(QStringLiteral("%objectframelegend")));
    // An empty name never counts as a link, whatever the legend is linked to.
    EXPECT_FALSE(legend->Link_IsLinkedTo(QString()));
    EXPECT_EQ(legend->Basic()->Ident(), YLOT_DrawGraphicLegend);
    EXPECT_EQ(legend->GetCalculationLevel(), 1);
}

// The legend's draw elements in a graphic that makes real standard elements.
class LegendDrawElements : public StandardElementClasses {
protected:
    // The comma expression registers the classes before the graphic is created in the same
    // initialiser; in the constructor's body the registration would come too late.
    LegendDrawElements()
        : Graphic((RegisterGraphicElementTestClasses(), RegisterStandardGraphicTestClass(),
                   RegisterQuarvoClass<TYTest_LegendSource>(60199),
                   TY_Quarvo::CreateRoot<TYTest_StandardGraphic>()))
    {
        Group = Graphic->AddElement<TYTest_Group>();
        Group->SetElementPosition(0, 0, 2100, 2970);
        Source = Group->AddChild<TYTest_LegendSource>();
        Source->Basic()->SetElementName(QStringLiteral("Log 1"));
        // Four entries follow, one for each kind of symbol: a filled rectangle, a line, a graphic
        // symbol and a text. Their order fixes the indices used in the tests.
        TYClass_LegendItems& items = *Source->Items;

        auto fill = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        fill->SetBrushSign(1, 0x00FFFF);
        fill->GetOutLine()->SetStyle(1);
        items.AddClassToCollection<TYClass_LegendItem>()->AddCurveLegendSymbol(*fill);
        items.Item(0)->SetText(QStringLiteral("Sand"));

        auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
        line->SetStyle(1);
        line->SetColor(0x0000C0);
        items.AddClassToCollection<TYClass_LegendItem>()->AddLineLegendSymbol(*line);
        items.Item(1)->SetText(QStringLiteral("Water content"));

        auto symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
        symbol->SymbolDefs()->SetSymbTab(QStringLiteral("$Sampletypes"));
        symbol->SymbolDefs()->SetIndex(3);
        // The -1 asks for the width of the cell and the 40 is a height of its own, so one entry
        // covers both ways of sizing.
        items.AddClassToCollection<TYClass_LegendItem>()->AddLegendSymbol(*symbol, -1, 40);
        items.Item(2)->SetText(QStringLiteral("Core sample"));

        auto* texted = items.AddClassToCollection<TYClass_LegendItem>();
        texted->SetText(QStringLiteral("Stiff"));
        // The text symbol is put straight into the entry's symbol list, where it is the first and
        // only one.
        texted->LegendSymbols()->AddClassToCollection<TYClass_SymbolText>()->SymbolString()->SetStringValue(
            QStringLiteral("st"));

        Legend = Group->AddChild<TYClass_DrawGraphicLegend>();
        Legend->GraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("Log 1"));
        Legend->GraphicLegend()->SignOutline()->SetBrushSign(0, kWinWhite);
        // A colour that none of the entries uses, by which the frame can be told from the entry's
        // rectangle.
        Legend->GraphicLegend()->SignOutline()->GetOutLine()->SetColor(0x808080);
        Legend->Basic()->SetXPos(100);
        Legend->Basic()->SetYPos(200);
        Legend->Basic()->SetXWide(2000);
    }
    // Calculates and then collects, in that order, since the list is built from the stored layout.
    // The layer 4 is an arbitrary value that must reappear in every element.
    QuarvoPtr<TYTest_ElementList> Elements()
    {
        TQuarvoRecordingDC dc;
        Legend->CalcDraw(dc);
        auto list = TY_Quarvo::CreateRoot<TYTest_ElementList>();
        Legend->DRAW_GetElementList(list.get(), TWO_System::CreatePage(2100, 2970), 4);
        return list;
    }

    QuarvoPtr<TYTest_StandardGraphic> Graphic;
    TYTest_Group* Group = nullptr;
    TYTest_LegendSource* Source = nullptr;
    TYClass_DrawGraphicLegend* Legend = nullptr;
};

// Expects nine elements: the frame, then a text and a symbol for each of the four entries. Entry n
// therefore has its text at index 2n + 1 and its symbol at 2n + 2.
TEST_F(LegendDrawElements, EverySymbolKindBecomesItsElementInItsCell)
{
    const QuarvoPtr<TYTest_ElementList> list = Elements();
    ASSERT_TRUE(Legend->Runtime.CalcOK);
    QStringList kinds;
    for (int i = 0; i < list->Count(); ++i) {
        auto* e = static_cast<TYClass_GraphicElementar*>(list->AtQuarvo(i));
        kinds << e->ClassName();
        EXPECT_EQ(e->ElementLayer(), 4) << i;
    }
    // The frame first (below everything), then per entry its text and its symbol.
    EXPECT_EQ(kinds, (QStringList{"TYClass_DrawRectangle", "TYClass_DrawText", "TYClass_DrawRectangle",
                                  "TYClass_DrawText", "TYClass_DrawLine", "TYClass_DrawText",
                                  "TYClass_DrawSymbol", "TYClass_DrawText", "TYClass_DrawText"}));
    ASSERT_EQ(list->Count(), 9);
    auto at = [&](int i) { return static_cast<TYClass_GraphicElementar*>(list->AtQuarvo(i)); };
    // The cells are relative to the legend, so the alignment shift belongs to the left edge here
    // just as it does in the element itself.
    const qint32 left = 100 + Legend->XDiff1(), top = 200;
    const TYClass_LegendItems& items = *Legend->RuntimeLegendItems();

    auto* frame = static_cast<TYClass_DrawRectangle*>(at(0));
    EXPECT_EQ(frame->GetBasic()->XPos(), left);
    EXPECT_EQ(frame->GetSignOutLine()->GetOutLine()->Color(), 0x808080u);

    QStringList texts;
    for (int i : {1, 3, 5, 7}) {
        auto* text = static_cast<TYClass_DrawText*>(at(i));
        texts << text->TextO()->TextParams()->Text();
        // The text was appended just before, so size() - 1 is the index of its entry: list index 5
        // is the third text and belongs to entry 2.
        const TIntRect& r = items.Item(texts.size() - 1)->TextRect;
        EXPECT_EQ(QPoint(text->GetBasic()->XPos(), text->GetBasic()->YPos()),
                  QPoint(left + r.Left, top + r.Top))
            << texts.back().toStdString();
    }
    EXPECT_EQ(texts, (QStringList{"Sand", "Water content", "Core sample", "Stiff"}));

    // Each symbol fills its item's symbol cell.
    auto cell = [&](int Item) {
        const TIntRect& s = items.Item(Item)->SymbolRect;
        return TIntRect{left + s.Left, top + s.Top, left + s.Right, top + s.Bottom};
    };
    const TIntRect sandCell = cell(0);
    // Index 2 is the symbol of the first entry; its sign colour shows that the entry's own fill
    // was used and not the frame's.
    auto* sand = static_cast<TYClass_DrawRectangle*>(at(2));
    EXPECT_EQ(sand->GetBasic()->XPos(), sandCell.Left);
    EXPECT_EQ(sand->GetBasic()->YPos(), sandCell.Top);
    EXPECT_EQ(sand->GetBasic()->XWide(), sandCell.Right - sandCell.Left);
    EXPECT_EQ(sand->GetSignOutLine()->GetSign()->Colors()->SignColor(), 0x00FFFFu);

    const TIntRect lineCell = cell(1);
    auto* line = static_cast<TYClass_DrawLine*>(at(4));
    // Across the middle of the cell.
    const TYClass_GraphicBasic* b = line->GetBasic();
    EXPECT_EQ(
        (TIntRect{b->XPos(), b->YPos(), b->XWide(), b->YWide()}),
        (TIntRect{lineCell.Left, (lineCell.Top + lineCell.Bottom) / 2, lineCell.Right - lineCell.Left, 0}));
    EXPECT_EQ(line->GetOutLine()->Color(), 0x0000C0u);

    auto* symbol = static_cast<TYClass_DrawSymbol*>(at(6));
    EXPECT_EQ(symbol->Symbol()->SymbolDefs()->SymbTab(), QStringLiteral("$Sampletypes"));
    EXPECT_EQ(symbol->Symbol()->SymbolDefs()->Index(), 3);
    const TIntRect symbolCell = cell(2);
    EXPECT_EQ(symbol->GetBasic()->XWide(), symbolCell.Right - symbolCell.Left) << "-1: the cell's width";
    EXPECT_EQ(symbol->GetBasic()->YWide(), 40);

    // For the last entry the symbol is itself a text, placed at the corner of the symbol cell
    // rather than in the text column.
    auto* stiff = static_cast<TYClass_DrawText*>(at(8));
    EXPECT_EQ(stiff->TextO()->TextParams()->Text(), QStringLiteral("st"));
    EXPECT_EQ(QPoint(stiff->GetBasic()->XPos(), stiff->GetBasic()->YPos()),
              QPoint(cell(3).Left, cell(3).Top));
}

// The second entry gets a text too long for 500 units, while the others stay short enough to serve
// as a measure of one line.
TEST_F(LegendDrawElements, AFixedWidthWrapsEveryTextAtIt)
{
    Source->Items->Item(1)->SetText(QStringLiteral("Water content of the samples taken while drilling"));
    Legend->GraphicLegend()->LegendOptions()->SetUseFixedWidth(true);
    Legend->GraphicLegend()->LegendOptions()->SetFixedWidth(500);
    const QuarvoPtr<TYTest_ElementList> list = Elements();
    int texts = 0;
    for (int i = 0; i < list->Count(); ++i) {
        auto* text = QuarvoCast<TYClass_DrawText>(list->AtQuarvo(i));
        // Frame, rectangle, line and symbol are passed over; only texts are subject to the fixed
        // width.
        if (!text) continue;
        ++texts;
        EXPECT_TRUE(text->TextO()->TextParams()->WordBreak()) << i;
        const bool symbolText = text->TextO()->TextParams()->Text() == QStringLiteral("st");
        // The symbol's text takes its width from the symbol cell, so it breaks words as well but
        // need not be 500 wide.
        if (!symbolText) EXPECT_EQ(text->GetBasic()->XWide(), 500) << i;
    }
    // Four entry texts and the one text symbol.
    EXPECT_EQ(texts, 5);
    // The long text wraps: it is taller than a one-line entry.
    auto* water = static_cast<TYClass_DrawText*>(list->AtQuarvo(3));
    auto* sand = static_cast<TYClass_DrawText*>(list->AtQuarvo(1));
    EXPECT_GT(water->GetBasic()->YWide(), sand->GetBasic()->YWide());
}

}  // namespace
