// The section tool: the picked layers sorted from left to right, the
// outline that connects them for each connection border, and the fill
// taken from the outer layers' signs.
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/TYO_SectionTool.h"

namespace {

class SectionTool : public GraphicDocumentClassesTest {
protected:
    SectionTool() : FSaved(GraphicEditorOptions()) {}
    ~SectionTool() override { GraphicEditorOptions() = FSaved; }

    TYO_SectionToolItem& Pick(qint32 L, qint32 T, qint32 R, qint32 B,
                              const QString& Lib = QStringLiteral("QUARDEF"), qint32 Sign = 0)
    {
        auto item = std::make_unique<TYO_SectionToolItem>();
        item->RightInfo.RightRect = {L, T, R, B};
        item->SignTab = Lib;
        if (Sign != 0) {
            item->LayerSign.MainSigns[0].Index = Sign;
            item->LayerSign.MainSigns[0].Quantity = 1;
            item->LayerSign.MainSigns[0].BackColor = SignWhite;
            item->LayerSign.MainSignsC = 1;
        }
        return Tool.SectionToolItems.Add(std::move(item));
    }
    QString Outline()
    {
        auto page = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
        auto points = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
        Tool.FillPolyPoints(*page, *points);
        QStringList text;
        for (int i = 0; i < points->Count(); ++i) {
            const TYClass_PolyPoint* p = points->PointAt(i);
            if (p->RX() != page->GetWX(p->X()) || p->RY() != page->GetWY(p->Y()))
                return QStringLiteral("bad world");
            text << QStringLiteral("%1,%2").arg(p->X()).arg(p->Y());
        }
        return text.join(QLatin1Char(' '));
    }

    TYO_SectionTool Tool;

private:
    TGraphicEditorOptions FSaved;
};

TEST_F(SectionTool, ItemsAreSortedByTheirLeftEdge)
{
    Pick(300, 0, 400, 10).SignTab = QStringLiteral("c");
    Pick(100, 0, 200, 10).SignTab = QStringLiteral("a");
    Pick(300, 5, 350, 10).SignTab = QStringLiteral("d");
    Pick(200, 0, 250, 10).SignTab = QStringLiteral("b");
    QString order;
    for (int i = 0; i < Tool.SectionToolItems.Count(); ++i)
        order += Tool.SectionToolItems.Item(i).SignTab;
    EXPECT_EQ(order, QStringLiteral("abcd")) << "equal edges keep the order they came in";
    Tool.ToolStarted = true;
    Tool.Reset();
    EXPECT_EQ(Tool.SectionToolItems.Count(), 0);
    EXPECT_FALSE(Tool.ToolStarted);
}

// The layer-joining dialog sees the picked layers in their order, each with
// its sign, library, merge norm and break percentage.
TEST_F(SectionTool, TheJoiningDialogReadsThePickedLayers)
{
    const IQuarvoSectionToolItems& items = Tool;
    EXPECT_EQ(items.SectionToolItemCount(), 0);
    Pick(300, 0, 400, 10, QStringLiteral("RIGHT"), 7).BreakProz = 40;
    TYO_SectionToolItem& left = Pick(100, 0, 200, 10, QStringLiteral("LEFT"), 3);
    left.SignMergeTRC = dlogst_nen;
    ASSERT_EQ(items.SectionToolItemCount(), 2);
    const TSectionToolItemSign first = items.SectionToolItem(0);
    EXPECT_EQ(first.SignTab, u"LEFT");
    EXPECT_EQ(first.LayerSign.MainSigns[0].Index, 3);
    EXPECT_EQ(first.SignMerge, dlogst_nen);
    const TSectionToolItemSign last = items.SectionToolItem(1);
    EXPECT_EQ(last.SignTab, u"RIGHT");
    EXPECT_EQ(last.LayerSign.MainSignsC, 1);
    EXPECT_EQ(last.BreakProz, 40);
}

TEST_F(SectionTool, TheOutlineFollowsTheConnectionBorder)
{
    // Rectangles (left, top, right, bottom); the middle is cut toward zero.
    Pick(500, 20, 601, 80);
    Pick(0, 0, 100, 50);
    struct Case {
        qint32 Border;
        const char* Points;
    };
    const Case cases[] = {
        // First the top left and right of the first, then the last's top
        // left, top right, bottom right, bottom left, back to the first's
        // bottom right, bottom left and top left.
        {4, "0,0 100,0 500,20 601,20 601,80 500,80 100,50 0,50 0,0"},
        {1, "100,0 500,20 500,80 100,50 100,0"},
        {2, "50,0 550,20 550,80 50,50 50,0"},
        {3, "0,0 601,20 601,80 0,50 0,0"},
        {7, "100,0 500,20 500,80 100,50 100,0"},  // any other value acts as 1
        {0, "100,0 500,20 500,80 100,50 100,0"},
    };
    for (const Case& c : cases) {
        GraphicEditorOptions().ConnectionBorder = c.Border;
        EXPECT_EQ(Outline(), QString::fromUtf8(c.Points)) << c.Border;
    }

    // A middle item adds its top going right and its bottom coming back.
    Pick(200, 10, 300, 60);
    GraphicEditorOptions().ConnectionBorder = 1;
    EXPECT_EQ(Outline(), QStringLiteral("100,0 200,10 300,10 500,20 500,80 300,60 200,60 100,50 100,0"));
    GraphicEditorOptions().ConnectionBorder = 2;
    EXPECT_EQ(Outline(), QStringLiteral("50,0 250,10 550,20 550,80 250,60 50,50 50,0"));

    // A single item: only its first row of the tops.
    Tool.Reset();
    Pick(0, 0, 100, 50);
    GraphicEditorOptions().ConnectionBorder = 4;
    EXPECT_EQ(Outline(), QStringLiteral("0,0 100,0"));
    Tool.Reset();
    EXPECT_EQ(Outline(), QString());
}

TEST_F(SectionTool, TheJoiningDialogReadsThePickedLayersInTheirOrder)
{
    Pick(300, 0, 400, 10, QStringLiteral("B"), 7).BreakProz = 40;
    TYO_SectionToolItem& left = Pick(100, 0, 200, 10, QStringLiteral("A"), 5);
    left.SignMergeTRC = dlogst_nen;
    const IQuarvoSectionToolItems& items = Tool;
    ASSERT_EQ(items.SectionToolItemCount(), 2);
    const TSectionToolItemSign first = items.SectionToolItem(0);
    EXPECT_EQ(first.SignTab, QStringLiteral("A"));
    EXPECT_EQ(first.SignMerge, dlogst_nen);
    EXPECT_EQ(first.LayerSign.MainSigns[0].Index, 5);
    EXPECT_EQ(items.SectionToolItem(1).BreakProz, 40);
    EXPECT_TRUE(items.SectionToolItem(2).SignTab.isEmpty()) << "outside the list";
    EXPECT_EQ(items.SectionToolItem(-1).LayerSign.MainSignsC, 0);
}

TEST_F(SectionTool, AutoConnectWantsTheOptionAndExactlyTwoLayers)
{
    GraphicEditorOptions().AutoConnect2 = true;
    Pick(0, 0, 10, 10);
    EXPECT_FALSE(Tool.CheckAutoConnect2());
    Pick(20, 0, 30, 10);
    EXPECT_TRUE(Tool.CheckAutoConnect2());
    GraphicEditorOptions().AutoConnect2 = false;
    EXPECT_FALSE(Tool.CheckAutoConnect2());
    GraphicEditorOptions().AutoConnect2 = true;
    Pick(40, 0, 50, 10);
    EXPECT_FALSE(Tool.CheckAutoConnect2());
}

TEST_F(SectionTool, TheConnectionsFillComesFromTheOuterLayers)
{
    auto result = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    TYClass_MergedSign* defs = result->GetSign()->SignDefs();
    Pick(0, 0, 10, 10, QStringLiteral("QUARDEF"), 12);
    EXPECT_FALSE(Tool.PrepareConnection(*result)) << "one layer connects nothing";
    EXPECT_EQ(defs->SignType(), FTYL_Brush) << "and leaves the sign alone";

    // The same sign on both sides: the fill may be set without asking, when
    // the option says so.
    GraphicEditorOptions().AutoFillSign = true;
    Pick(100, 0, 110, 10, QStringLiteral("quardef"), 12);
    Tool.AutoFillOK = false;
    EXPECT_TRUE(Tool.PrepareConnection(*result));
    EXPECT_TRUE(Tool.AutoFillOK);
    EXPECT_EQ(defs->SignType(), FTYL_Vector);
    EXPECT_EQ(defs->SignTab(), QStringLiteral("QUARDEF"));
    EXPECT_EQ(defs->MainSign1()->Index(), 12);
    GraphicEditorOptions().AutoFillSign = false;
    EXPECT_TRUE(Tool.PrepareConnection(*result));
    EXPECT_FALSE(Tool.AutoFillOK);

    // Two different single signs of one library are merged half and half.
    Tool.SectionToolItems.Last().LayerSign.MainSigns[0].Index = 30;
    EXPECT_TRUE(Tool.PrepareConnection(*result));
    EXPECT_FALSE(Tool.AutoFillOK);
    EXPECT_EQ(defs->MainSign1()->Index(), 12);
    EXPECT_EQ(defs->MainSign1()->Intensity(), 3);
    EXPECT_EQ(defs->MainSign2()->Index(), 30);
    EXPECT_EQ(defs->MainSign2()->Intensity(), 3);
    EXPECT_EQ(defs->MainSign3()->Index(), 0);
    EXPECT_EQ(defs->MainSign4()->Index(), 0);

    // Another library: the first layer's sign alone.
    Tool.SectionToolItems.Last().SignTab = QStringLiteral("OTHER");
    EXPECT_TRUE(Tool.PrepareConnection(*result));
    EXPECT_EQ(defs->MainSign1()->Index(), 12);
    EXPECT_EQ(defs->MainSign2()->Index(), 0);
}

using DocumentSectionTool = GraphicDocumentTest;

TEST_F(DocumentSectionTool, EachDocumentHasItsOwnAndALoadOrCopyDropsThePickedLayers)
{
    ASSERT_NE(Doc->SectionTool(), nullptr);
    auto item = std::make_unique<TYO_SectionToolItem>();
    item->GraphicElement = AddRect(1);
    Doc->SectionTool()->SectionToolItems.Add(std::move(item));
    Doc->SectionTool()->ToolStarted = true;
    EXPECT_TRUE(Doc->SectionToolStarted());

    const auto copy = Doc->CreateCopy();
    auto* copied = QuarvoCast<TYClass_Graphic>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->SectionTool(), Doc->SectionTool());
    EXPECT_EQ(copied->SectionTool()->SectionToolItems.Count(), 0);
    EXPECT_EQ(Doc->SectionTool()->SectionToolItems.Count(), 1);

    // Assigning replaces the elements the items point at.
    Doc->AssignClass(copied);
    EXPECT_EQ(Doc->SectionTool()->SectionToolItems.Count(), 0);
    EXPECT_FALSE(Doc->SectionToolStarted());
}

}  // namespace
