/*
 * Clicks through the chart-type list with real mouse events and through the check boxes and radio
 * buttons of the chart-level frames. Each test binds a frame to an object reached from the
 * fixture's chart parameters, acts on it, and compares the stored value with the codes posted; the
 * type list is also checked for calls to the tree. Reading Codes() or TreeCalls() empties them, so
 * they are read once after binding to drop what set-up left behind.
 */
#include "ui/charts/frames/chart/FRM_YDChart.h"

#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include <QComboBox>

#include <QImage>

using namespace ChartFramesTest;

namespace {

class ChartTypeFrame : public FrameBench {
protected:
    ChartTypeFrame() : Params(TY_Quarvo::CreateRoot<TYClass_YDChartParams>()) { Chart = Params->YDChart(); }
    // The fixed size and the forced layout give the items their rectangles before ClickEntry asks
    // for them; without a layout the click could miss its entry. Codes and tree calls are dropped
    // last, so a test sees only its own actions.
    std::unique_ptr<TYFRM_YDChart> Frame()
    {
        auto f = Bind<TYFRM_YDChart>(Chart);
        f->resize(400, 420);
        f->ListView1->doItemsLayout();
        Codes();
        TreeCalls();
        return f;
    }
    // A user's click on the icon (or, with OnCaption, the caption) of the
    // entry of Type.
    static void ClickEntry(TYFRM_YDChart& F, int Type, bool OnCaption = false)
    {
        QListWidgetItem* item = F.ListView1->item(ChartTypeEntryOf(Type));
        // A failed ASSERT leaves only this helper, which must return void for it; the calling test
        // goes on.
        ASSERT_NE(item, nullptr);
        const QRect r = F.ListView1->visualItemRect(item);
        // The height decides what is hit: 25 pixels below the item's top is on the icon, 4 above
        // its bottom on the caption. The rectangle is in viewport coordinates, so the click goes
        // to the viewport.
        const QPoint at(r.center().x(), OnCaption ? r.bottom() - 4 : r.top() + 25);
        QTest::mouseClick(F.ListView1->viewport(), Qt::LeftButton, {}, at);
    }
    // Returns one state per entry in list order: 1 for the chosen type, 2 for the others.
    static std::vector<int> States(const TYFRM_YDChart& F)
    {
        std::vector<int> states;
        for (int i = 0; i < F.ListView1->count(); ++i)
            states.push_back(F.ListView1->item(i)->data(kChartTypeStateRole).toInt());
        return states;
    }

    QuarvoPtr<TYClass_YDChartParams> Params;
    TYClass_YDChart* Chart = nullptr;
};

TEST_F(ChartTypeFrame, SetUpShowsTheStoredType)
{
    struct Row {
        int Stored;
        int Selected;  // -1: none
    };
    // A rose chart and the value 0 have no entry here, so nothing is selected and all fourteen
    // states stay 2. A histogram is the last entry, index 13.
    for (const Row& r :
         {Row{gdtTimeLine, 0}, Row{gdtXY, 1}, Row{gdtHistogram, 13}, Row{gdtRose, -1}, Row{0, -1}}) {
        SCOPED_TRACE(r.Stored);
        Chart->SetPVByte(1, quint8(r.Stored));
        auto f = Frame();
        ASSERT_EQ(f->ListView1->count(), 14);
        EXPECT_EQ(f->ListView1->selectedItems().size(), r.Selected < 0 ? 0 : 1);
        std::vector<int> expected(14, 2);
        if (r.Selected >= 0) {
            expected[std::size_t(r.Selected)] = 1;
            EXPECT_TRUE(f->ListView1->item(r.Selected)->isSelected());
        }
        EXPECT_EQ(States(*f), expected);
        EXPECT_EQ(Codes(), CodeList{});
    }
    // The last row stored 0, and showing it must not replace it with a type the list does know.
    EXPECT_EQ(Chart->StoredChartType(), 0);
}

// XY to triangle keeps the tree; to or from a time line, single charts or a
// Stiff chart the chart parameters' subtree is rebuilt and the definition
// selected again. The chosen type and the caption text change nothing.
TEST_F(ChartTypeFrame, ChoosingATypeRebuildsOnlyWhereTheTreeChanges)
{
    Chart->SetChartType(gdtXY);
    auto f = Frame();
    ClickEntry(*f, gdtTri);
    EXPECT_EQ(Chart->StoredChartType(), gdtTri);
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_EQ(TreeCalls(), QStringList{});
    // The mark has moved along with the choice: the triangle is entry 2.
    EXPECT_EQ(States(*f)[2], 1);

    ClickEntry(*f, gdtTimeLine);
    EXPECT_EQ(Chart->StoredChartType(), gdtTimeLine);
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_EQ(TreeCalls(),
              QStringList{QStringLiteral("rebuild %1").arg(TYClass_YDChartParams::QClass.RegisteredID)});
    // The rebuild replaces the subtree's nodes, so the frame names the chart as the node to select
    // afterwards.
    EXPECT_EQ(Host.GoToThisNode, Chart);

    // Two clicks that must do nothing: the first on the type already chosen, the second on another
    // type's caption instead of its icon.
    ClickEntry(*f, gdtTimeLine);
    ClickEntry(*f, gdtPiper, true);
    EXPECT_EQ(Chart->StoredChartType(), gdtTimeLine);
    EXPECT_EQ(Codes(), CodeList{});
    EXPECT_EQ(TreeCalls(), QStringList{});
}

TEST_F(ChartTypeFrame, PicturesAreDrawnAndDistinct)
{
    // Each picture is compared with the one before it; the first meets a null image and so passes.
    QImage previous;
    for (const TChartTypeEntry& e : ChartTypeEntries()) {
        const QImage image = ChartTypePicture(e.Picture).toImage();
        EXPECT_EQ(image.size(), QSize(55, 55));
        EXPECT_NE(image, previous) << e.Picture;
        previous = image;
    }
    EXPECT_NE(ChartTypeStateImage(1).toImage(), ChartTypeStateImage(2).toImage());
}

// The chart-level check boxes and the single charts' type.
TEST_F(ChartTypeFrame, ChartLevelFrames)
{
    TYClass_YDChartTemplate* templ = Params->ChartTemplate();
    auto t = Bind<TYFRM_YDChartTemplate>(templ);
    Codes();
    // Takes the value as found and expects its opposite, so the check does not depend on the
    // default.
    const bool opaque = templ->BackGroundOpaque();
    Click(t->CBOpaque);
    EXPECT_EQ(templ->BackGroundOpaque(), !opaque);
    EXPECT_EQ(Codes(), CodeList{201});

    TYClass_YDChartXY* xy = Chart->XYChart();
    auto x = Bind<TYFRM_YDChartXY>(xy);
    Codes();
    const bool fixed = xy->FixedGrid();
    Click(x->cbx_FixedGrid);
    EXPECT_EQ(xy->FixedGrid(), !fixed);
    EXPECT_EQ(Codes(), CodeList{202});

    TYClass_YDChartDesign* design = Params->ChartDesign();
    design->SetDrawPolys(true);
    auto d = Bind<TYFRM_YDChartDesign>(design);
    Codes();
    Click(d->CBDrawPolys);
    EXPECT_FALSE(design->DrawPolys());
    EXPECT_EQ(Codes(), CodeList{201});

    TYClass_YDSingleCharts* single = Chart->SingleCharts();
    // Set before binding, so that the bar button starts checked and the click on the pie button is
    // a real change.
    single->SetChartType(ydbar);
    auto s = Bind<TYFRM_YDSingleCharts>(single);
    Codes();
    EXPECT_TRUE(s->RdB_Bar->isChecked());
    Click(s->RdB_Pie);
    EXPECT_EQ(single->GetChartType(), ydpie);
    EXPECT_EQ(Codes(), CodeList{201});
}

}  // namespace

namespace {

// The configured curve-area sets in order; a name the configuration lacks
// is an extra last item, an empty one selects nothing; both shown disabled.
TEST_F(ChartTypeFrame, GrainChartShowsTheCurveArea)
{
    // The configuration is reached through a global function, not the fixture. The counts below
    // hold because its list of curve areas is empty before these two are added.
    TY_Quarvo* sets = QuarvoGrainConfiguration()->CurvesAreas();
    for (const char* name : {"Gravel", "Sand"})
        sets->AddClassToCollection<TYClass_GrainConfCurveAreas>()->SetPropertyValue(
            1, QString::fromLatin1(name));
    TYClass_YDChartGrain* grain = Chart->GrainChart();
    struct Row {
        const char* Name;
        int Count, Selected;
    };
    // "Sand" is the second of two sets, so index 1. "Clay" is not configured and is appended as a
    // third item, index 2. The empty name adds nothing and leaves no selection, -1.
    for (const Row& r : {Row{"Sand", 2, 1}, Row{"Clay", 3, 2}, Row{"", 2, -1}}) {
        SCOPED_TRACE(r.Name);
        grain->CurveArea()->SetPropertyValue(1, QString::fromLatin1(r.Name));
        auto f = Bind<TYFRM_YDChartGrain>(grain);
        EXPECT_EQ(f->ddl_CurveArea->count(), r.Count);
        EXPECT_EQ(f->ddl_CurveArea->currentIndex(), r.Selected);
        EXPECT_FALSE(f->ddl_CurveArea->isEnabled());
        EXPECT_FALSE(f->cbx_DrawCurveArea->isEnabled());
        // A second set-up does not add the extra name twice.
        f->SetupEdits();
        EXPECT_EQ(f->ddl_CurveArea->count(), r.Count);
    }
    // With the sum switched on first, the other radio button starts unchecked and clicking it has
    // something to change.
    grain->SetDrawSum(true);
    auto f = Bind<TYFRM_YDChartGrain>(grain);
    Codes();
    Click(f->rbt_Verteilung);
    EXPECT_FALSE(grain->DrawSum());
    EXPECT_EQ(Codes(), CodeList{203});
}

}  // namespace
