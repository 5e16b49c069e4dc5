/*
 * Checks how a legend element finds its source by name, sizes itself from the source's items and
 * reports a missing or empty source. The fixture puts sources and legends into one group, because
 * links are resolved there. A test builds a source and a legend, runs Calc and then reads the
 * results from the legend itself. Changes to the source or to the width show up only after another
 * Calc.
 */
#include "graphics/basic/elements/TYClass_DrawGraphicLegend.h"

#include "graphics/basic/elements/StandardElementsTestFixture_test.h"

namespace {

// A source element whose legend is a list the test fills.
class TYTest_LegendSource : public TYTest_RectElement {
    QUARVO_CLASS(TYTest_LegendSource, TYTest_RectElement)

public:
    // The source keeps ownership and the caller gets a borrowed pointer. Items added later are
    // therefore seen by the next calculation.
    TYClass_LegendItems* LEGEND_GetItems() override { return Items.get(); }
    QuarvoPtr<TYClass_LegendItems> Items = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
};

}  // namespace

QUARVO_CLASS_IMPL(TYTest_LegendSource)

namespace {

class DrawGraphicLegend : public StandardElements {
protected:
    DrawGraphicLegend()
    {
        // GoogleTest constructs the fixture anew for each test, so this registration is repeated
        // with the same ID.
        RegisterQuarvoClass<TYTest_LegendSource>(60199);
        // Links are resolved within the legend's group.
        Group = Add<TYTest_Group>();
        Group->SetElementPosition(0, 0, 2100, 2970);
    }
    TYTest_Group* Group = nullptr;

    TYTest_LegendSource* Source(int Items)
    {
        auto* source = Group->AddChild<TYTest_LegendSource>();
        source->Basic()->SetElementName(QStringLiteral("Log 1"));
        for (int i = 0; i < Items; ++i)
            AddItem(source, QStringLiteral("Item %1").arg(i));
        return source;
    }
    static void AddItem(TYTest_LegendSource* Source, const QString& Text)
    {
        auto* item = Source->Items->AddClassToCollection<TYClass_LegendItem>();
        item->SetText(Text);
        auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
        item->AddLineLegendSymbol(*line);
    }
    TYClass_DrawGraphicLegend* Legend(const QString& SourceName, qint32 Width)
    {
        auto* legend = Group->AddChild<TYClass_DrawGraphicLegend>();
        legend->GraphicLegend()->LegendOptions()->SetSourceElementName(SourceName);
        legend->Basic()->SetXPos(100);
        legend->Basic()->SetYPos(200);
        legend->Basic()->SetXWide(Width);
        return legend;
    }
    void Calc(TYClass_DrawGraphicLegend* Legend)
    {
        // The device is discarded on return. The tests look at the state CalcDraw leaves in the
        // legend, not at what was recorded here.
        TQuarvoRecordingDC dc;
        Legend->CalcDraw(dc);
    }
};

TEST_F(DrawGraphicLegend, WithoutASourceItReportsTheProblemAndDrawsTheNoDataFrame)
{
    auto* legend = Legend(QString(), 1000);
    // Legend() sets position and width but no height, so the test gives the frame one.
    legend->Basic()->SetYWide(300);
    Calc(legend);
    EXPECT_FALSE(legend->Runtime.CalcOK);
    TYL_ProblemInfo info;
    legend->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 3868);
    EXPECT_EQ(info.TheLoesung, 3869);
    TQuarvoRecordingDC dc;
    TYL_DrawOptions options;
    // OutDest keeps its default, the screen, so NoDataScreen is the flag that decides and
    // NoDataOther plays no part.
    options.NoDataScreen = true;
    legend->DrawToDevice(&dc, nullptr, PageWorld(), options);
    ASSERT_FALSE(dc.Records().empty());
    EXPECT_EQ(dc.Records().back().Pen.Color, TWinColor(0xFF0000));
    // A second device is needed, since the first already holds the records of the frame.
    TQuarvoRecordingDC none;
    options.NoDataScreen = false;
    legend->DrawToDevice(&none, nullptr, PageWorld(), options);
    EXPECT_TRUE(none.Records().empty());

    // A source that is no producer, or an empty one.
    auto* rect = Group->AddChild<TYTest_RectElement>();
    rect->Basic()->SetElementName(QStringLiteral("Plain"));
    for (const QString& name :
         {QStringLiteral("Plain"), QStringLiteral("Missing"), QStringLiteral("Log 1")}) {
        // Each round adds one more empty source called "Log 1". By the third round three elements
        // bear that name, and whichever one the link finds has no items.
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
    // The source is called "Log 1", so the lower-case link also proves that the lookup ignores
    // case.
    auto* legend = Legend(QStringLiteral("log 1"), 2000);
    auto* structure = legend->GraphicLegend()->LegendItemStructure();
    structure->SetSymbolWidth(100);
    legend->GraphicLegend()->LegendOptions()->SetUseFixedWidth(true);
    legend->GraphicLegend()->LegendOptions()->SetFixedWidth(100);
    Calc(legend);
    ASSERT_TRUE(legend->Runtime.CalcOK);
    // W = 100 + 100 + 2 * 50 = 300: 6 columns fit 2000, 5 items: 5 * 300 + 60 - 50 = 1510.
    EXPECT_EQ(legend->Rahmen().Right - legend->Rahmen().Left, 1510);
    // The unused width is split evenly: 2000 - 1510 = 490, which leaves 245 on the left.
    EXPECT_EQ(legend->XDiff1(), (2000 - 1510) / 2);
    EXPECT_EQ(legend->Basic()->XWide(), 2000);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(legend->RuntimeLegendItems()->Item(i)->TextSizeX, 100);
    const qint32 oneRow = legend->Basic()->YWide();
    // More items: the height follows, the width stays.
    for (int i = 0; i < 5; ++i)
        AddItem(source, QStringLiteral("More %1").arg(i));
    // Ten items no longer fit into one row of six columns, so a second row makes the element
    // higher.
    Calc(legend);
    EXPECT_GT(legend->Basic()->YWide(), oneRow);
    EXPECT_EQ(legend->Basic()->XWide(), 2000);
    // A narrow element grows to the legend's width and keeps it.
    legend->Basic()->SetXWide(100);
    // One column needs 300 + 60 = 360, more than the 100 set here, so the calculation widens the
    // element.
    Calc(legend);
    EXPECT_EQ(legend->Basic()->XWide(), 300 + 60);
    TYL_ProblemInfo info;
    legend->GetProblemInfo(info);
    // Other problems may still be reported; the test rules out just the codes for no source and
    // for an unusable one.
    EXPECT_NE(info.TheProblem, 3868);
    EXPECT_NE(info.TheProblem, 3870);

    // The frame of the draw elements: the test graphic makes rectangles only.
    legend->Basic()->SetXWide(2000);
    // The previous step left the width at 360. It is set back to 2000 and recalculated so that
    // there is spare width to centre in again.
    Calc(legend);
    auto list = TY_Quarvo::CreateRoot<TYTest_ElementList>();
    legend->DRAW_GetElementList(list.get(), PageWorld(), 0);
    ASSERT_GE(list->Count(), 1);
    // The cast is unchecked and relies on the frame being the first element in the list.
    auto* frame = static_cast<TYClass_GraphicElementar*>(list->AtQuarvo(0));
    EXPECT_EQ(frame->GetBasic()->XPos(), 100 + legend->XDiff1());
    EXPECT_EQ(frame->GetBasic()->XWide(), legend->Rahmen().Right - legend->Rahmen().Left);
}

TEST_F(DrawGraphicLegend, NamesAndLinks)
{
    auto* legend = Legend(QStringLiteral("%ObjectFrameLegend"), 100);
    EXPECT_EQ(legend->GraphicLegend()->LegendOptions()->DisplaySourceElementName(),
              QStringLiteral("Object frame"));
    EXPECT_EQ(legend->GetObjName(), QStringLiteral("Legend"));
    EXPECT_EQ(legend->GetUserClassName(), QStringLiteral("Legend"));
    // Links match without regard to case, and an empty name matches nothing, so an unlinked
    // element is not taken for a linked one.
    EXPECT_TRUE(legend->Link_IsLinkedTo(QStringLiteral("%objectframelegend")));
    EXPECT_FALSE(legend->Link_IsLinkedTo(QString()));
    EXPECT_EQ(legend->Basic()->Ident(), YLOT_DrawGraphicLegend);
    EXPECT_EQ(legend->GetCalculationLevel(), 1);
}

}  // namespace
