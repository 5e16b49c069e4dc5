// The chart element: its margins and world per chart type, axis lengths,
// pages and protocol; the data pass with a builder that fills the series
// itself (which objects, which series, the progress and its cancel); the
// final axis calculation; the legend and its design texts; the design
// conversions and the area classification of a water sample.
#include "graphics/charts/element/TYClass_DrawGDChart.h"

#include "core/TY_ClassIDTable.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/charts/mesdata/Quarvo_WaterSeries.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <map>

namespace {

// Every character 10 page units wide, every text 30 high.
QSize FixedMetrics(TYClass_Font&, const QString& Text)
{
    // An empty text measures nothing, so an unset title has no extent to add. "Calcium" gives 70
    // by 30 and "50%" gives 30 by 30, which is where the expected margins further down come from.
    return Text.isEmpty() ? QSize(0, 0) : QSize(10 * int(Text.size()), 30);
}

// A multi-object frame (class 321) of as many objects as the test gives.
class TYTestChart_MFrame : public TYTest_Frame {
    QUARVO_CLASS(TYTestChart_MFrame, TYTest_Frame)
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override
    {
        // The index is compared as a signed number before the cast to size_t, because -1 would
        // otherwise turn into a huge index. Out-of-range requests, such as the -1 of a grain
        // series with sample 0, get null.
        return ObjectIndex >= 0 && ObjectIndex < qint32(Objects.size()) ? Objects[size_t(ObjectIndex)].get()
                                                                        : nullptr;
    }
    // Object i's measuring point, when the test names one.
    void DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                 QString& ObjectID) const override
    {
        // The base answers first and just the measuring point is replaced afterwards, so Kind and
        // ObjectID keep the base's values.
        TYTest_Frame::DATA_GetFrameObjectInfo(ObjectIndex, Kind, MesPointID, ObjectID);
        if (!MesPoint.isEmpty()) MesPointID = MesPoint;
    }
    // Keeps the objects alive whose raw pointers DATA_GetObject hands out. Their count is also
    // what the charts in the frame iterate over.
    std::vector<QuarvoPtr<TYClass_LoadedQuarvoObject>> Objects;
    // Empty means that the base class's measuring point stays in force.
    QString MesPoint;
};
QUARVO_CLASS_IMPL(TYTestChart_MFrame)

// The builder of the tests: each call is written down, and a series gets the
// points the test gave for its frame object (x, y, label).
class TFakeBuilder : public IChartSeriesBuilder {
public:
    // Construction installs this object as the global series builder and destruction resets it to
    // null. Declare it before CreateElementPictures runs, and have one alive at a time: destroying
    // one of two would uninstall the other. A test that wants the real builder simply declares
    // none.
    TFakeBuilder() { SetChartSeriesBuilder(this); }
    ~TFakeBuilder() override { SetChartSeriesBuilder(nullptr); }
    void BuildSerie(const TChartBuildCall& Call) override
    {
        // Recorded before the throw and before the check of Result, so failing calls count too.
        // The test with failing series relies on this to see that four calls were made.
        Calls.push_back({Call.FrameObject, Call.Serie});
        // The text of this exception is what the chart is later expected to report as its problem.
        if (Throw) throw std::runtime_error("series failed");
        if (!Call.Result) return;
        EnsurePictureColumns(*Call.Result, 8);
        // operator[] adds an empty entry for an object the test named no points for, so such a
        // call appends no record and does not fail.
        for (const QPointF& p : Points[Call.FrameObject]) {
            TYClass_Record* r = Call.Result->AppendRecord();
            r->SetValueReal(0, p.x(), 6);
            r->SetValueReal(1, p.y(), 6);
        }
        // Each call overwrites the text of the first macro, so after several objects the series
        // shows the last one loaded: objects 0 and 1 leave "Series of 1". A series without macros
        // is left alone.
        if (Call.Serie && Call.Serie->LegendMacros()->Count() > 0)
            Call.Serie->LegendMacros()->MacroAt(0)->LegendText =
                QStringLiteral("Series of %1").arg(Call.FrameObject);
    }
    // The series pointer is kept for comparing identities; the chart owns the series.
    struct TCall {
        qint32 Object;
        TYClass_YDChartSerie* Serie;
    };
    std::vector<TCall> Calls;
    // Keyed by the zero-based frame object index, not by the one-based index that a series' data
    // source uses.
    std::map<qint32, std::vector<QPointF>> Points;
    bool Throw = false;
};

// Shared ground of the chart tests. The base fixture supplies the measurement list, this one adds
// the registered classes, the fixed text sizes and the helpers that build a chart alone or in a
// frame.
class ChartElement : public MesdataTest {
protected:
    // The text measure is installed globally and therefore outlives the fixture object, which is
    // why the destructor has to take it out again. Without fixed sizes the expected margins would
    // depend on the fonts of the machine.
    ChartElement()
    {
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTestChart_MFrame>(321);
        SetChartTextMeasure(&FixedMetrics);
    }
    ~ChartElement() override { SetChartTextMeasure(nullptr); }

    // A chart of the type, alone (no frame), 1000 by 800 at (100, 200).
    QuarvoPtr<TYClass_DrawGDChart> NewChart(TCTO_DiagrammTyp Type)
    {
        // The result is a root without a frame: it has no measurement list, so tests of geometry,
        // legend and calculation fill the series themselves or call the calculation directly.
        auto chart = TY_Quarvo::CreateRoot<TYClass_DrawGDChart>();
        Place(*chart, Type);
        return chart;
    }
    // Gives the chart the rectangle from x 100 to 1100 and y 200 to 1000, with y growing downwards
    // on the page. The expected positions in the geometry tests are computed from these four
    // numbers.
    static void Place(TYClass_DrawGDChart& Chart, TCTO_DiagrammTyp Type)
    {
        Chart.YDChart()->SetChartType(Type);
        Chart.Basic()->SetXPos(100);
        Chart.Basic()->SetYPos(200);
        Chart.Basic()->SetXWide(1000);
        Chart.Basic()->SetYWide(800);
        TYClass_YDChartTemplate* t = Chart.YDChartParams()->ChartTemplate();
        // Labels and parameter titles start switched off, so a margin contains just the texts that
        // a test turns on again.
        t->GetLabels()->SetDoDraw(false);
        t->GetParameters()->SetDoDraw(false);
    }
    // A chart of the type in a multi-object frame of Count objects that
    // reads the fixture's measurement list.
    TYClass_DrawGDChart* ChartInFrame(TCTO_DiagrammTyp Type, int Count)
    {
        // The new frame replaces the one of an earlier call, and the earlier chart belongs to that
        // frame. Do not use a chart pointer from a previous call after this point.
        Frame = TY_Quarvo::CreateRoot<TYTestChart_MFrame>();
        // A borrowed pointer: the list belongs to the fixture. Without a list, nothing of a
        // chart's data pass reaches the builder.
        Frame->Mesdata = List.get();
        for (int i = 0; i < Count; ++i) {
            Frame->Objects.push_back(TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>());
            // The ids run parallel to Objects, "O0" for the first one, so both must grow together.
            Frame->ObjectIDs << QStringLiteral("O%1").arg(i);
        }
        // The frame owns the chart as its child and the caller gets a plain pointer, valid while
        // Frame holds this frame.
        TYClass_DrawGDChart* chart = Frame->AddChild<TYClass_DrawGDChart>();
        Place(*chart, Type);
        return chart;
    }
    // FrameObjIndex counts from one, and 0 means all objects of the frame. An index of 2 therefore
    // loads the object with the zero-based index 1, and an index beyond the frame's count loads
    // nothing.
    static TYClass_YDChartSerie* AddSerie(TYClass_DrawGDChart& Chart, quint16 FrameObjIndex = 0)
    {
        TYClass_YDChartSerie* s = Chart.YDChartParams()->DrawSeries()->Series()->AddSerie();
        s->DataSource()->SetDataSourceType(1);
        s->DataSource()->SetMFrameObjIndex(FrameObjIndex);
        // Shown in the legend unless a test opts out, so an absent legend item has to come from
        // the rule under test.
        s->SetShowInLegend(true);
        return s;
    }
    // An XY chart without axis formulas refuses to load, so a test that wants its series built in
    // an XY chart must call this before CreateElementPictures.
    static void DefineXYAxes(TYClass_DrawGDChart& Chart)
    {
        TYClass_YDChartXY* xy = Chart.YDChart()->XYChart();
        xy->XAxis()->GetChartParameter()->SetFormula(QStringLiteral("$D1:PH$"));
        xy->YAxis()->GetChartParameter()->SetFormula(QStringLiteral("$D2:CL$"));
    }

    // Holds the frame, and through it the chart, until the test ends or ChartInFrame builds the
    // next one.
    QuarvoPtr<TYTestChart_MFrame> Frame;
};

// ---- World and margins --------------------------------------------------------------------------

TEST_F(ChartElement, EveryTypeHasItsWorldOrNone)
{
    // HasWorld false stands for a type without a coordinate system; its World is a placeholder and
    // is not compared.
    struct Case {
        TCTO_DiagrammTyp Type;
        bool HasWorld;
        TChartWorldRect World;
    };
    // Rose and circle run from YTop -1 to YBottom 1, so y grows downwards in them, while the other
    // types have the larger y at the top. Fitted marks the types that keep their aspect ratio; the
    // others are stretched to the chart area.
    const Case cases[] = {
        {gdtUnknown, false, {}},
        {gdtTri, true, {0, 1, 0.866, 0, true}},
        {gdtXY, true, {0, 1, 1, 0, false}},
        {gdtTimeLine, true, {0, 1, 1, 0, false}},
        {gdtGeneseBbg, true, {-0.866, 1, 1, -0.866, true}},
        {gdtPiper, true, {-1.02, 1.02, 1.752, 0, true}},
        {gdtDurov, true, {-0.866, 1, 1.866, 0, true}},
        {gdtSingleCharts, true, {0, 1, 1, 0, false}},
        {gdtGrain, true, {0, 1, 1, 0, false}},
        {gdtRose, true, {-1, 1, -1, 1, true}},
        {gdtCircle, true, {-1, 1, -1, 1, true}},
        {gdtStiff, true, {-1, 1, 1, 0, true}},
        {gdtHistogram, true, {0, 1, 1, 0, false}},
        {gdtDurovN, true, {-0.866, 1, 1.866, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        auto chart = NewChart(c.Type);
        TChartWorldRect r;
        // The rectangle query and the factory must agree: a type that reports no rectangle must
        // also yield no world, since callers use the null pointer as the sign that nothing can be
        // placed.
        ASSERT_EQ(chart->ChartWorldRect(r), c.HasWorld);
        EXPECT_EQ(chart->CreateChartWorld() != nullptr, c.HasWorld);
        if (!c.HasWorld) continue;
        EXPECT_DOUBLE_EQ(r.XFrom, c.World.XFrom);
        EXPECT_DOUBLE_EQ(r.XTo, c.World.XTo);
        EXPECT_DOUBLE_EQ(r.YTop, c.World.YTop);
        EXPECT_DOUBLE_EQ(r.YBottom, c.World.YBottom);
        EXPECT_EQ(r.Fitted, c.World.Fitted);
    }
    // The variants: a mirrored Stiff X axis, a DurovN with its extension.
    auto stiff = NewChart(gdtStiff);
    // Mirroring moves the X range from -1..1 to 0..2. The width of 2 stays the same, so the scale
    // does not change, just the origin.
    stiff->YDChart()->StiffChart()->YDChartAxisX()->GetAxisParams()->SetSpiegel(true);
    TChartWorldRect r;
    ASSERT_TRUE(stiff->ChartWorldRect(r));
    EXPECT_EQ(r.XFrom, 0);
    EXPECT_EQ(r.XTo, 2);
    auto durovN = NewChart(gdtDurovN);
    // The extension enlarges the world to the right (1 becomes 2) and downwards (0 becomes -1),
    // making room for additional fields without moving the existing coordinates.
    durovN->YDChart()->DurovN()->YDChartDurovExt()->SetUseExt(true);
    ASSERT_TRUE(durovN->ChartWorldRect(r));
    EXPECT_EQ(r.XTo, 2);
    EXPECT_EQ(r.YBottom, -1);
}

// The offsets are set by hand here instead of through CalculateMargins, so the mapping is tested
// independently of any text size.
TEST_F(ChartElement, TheWorldMapsOntoTheRectangleShrunkByTheMargins)
{
    // Stretched: the XY unit square fills the chart area exactly.
    auto xy = NewChart(gdtXY);
    xy->FChartXOffset = 50;
    xy->FChartYOffset = 40;
    std::unique_ptr<TWO_System> w = xy->CreateChartWorld();
    // Worked through: left 100 + 50 = 150, right 1100 - 50 = 1050, top 200 + 40 = 240, bottom 1000
    // - 40 = 960. World y 1 lies at the top, hence the smaller page value.
    EXPECT_EQ(w->ConWX(0), 150);
    EXPECT_EQ(w->ConWX(1), 1050);
    EXPECT_EQ(w->ConWY(1), 240);
    EXPECT_EQ(w->ConWY(0), 960);
    // Fitted: the circle keeps its aspect, centred, y growing downwards.
    auto circle = NewChart(gdtCircle);
    w = circle->CreateChartWorld();
    // World (0, 0) is the middle of the area: 100 + 1000 / 2 = 600 and 200 + 800 / 2 = 600. The
    // equal extents checked below are what keeps the circle round in an area that is wider than
    // high.
    EXPECT_EQ(w->ConWX(0), 600);
    EXPECT_EQ(w->ConWY(0), 600);
    EXPECT_LT(w->ConWY(-1), w->ConWY(1));
    EXPECT_EQ(w->ConWX(1) - w->ConWX(-1), w->ConWY(1) - w->ConWY(-1));
    // A time line's top margin is its own.
    auto line = NewChart(gdtTimeLine);
    line->FChartYOffset = 40;
    // Just the top uses this separate offset: 200 + 70 = 270. The bottom still follows
    // FChartYOffset with 1000 - 40 = 960.
    line->FTimeLineYTopYOffset = 70;
    w = line->CreateChartWorld();
    EXPECT_EQ(w->ConWY(1), 270);
    EXPECT_EQ(w->ConWY(0), 960);
}

TEST_F(ChartElement, MarginsFollowTheTextsAroundEachChart)
{
    // A row names the type, the two template switches, an optional change to the chart and the two
    // margins expected afterwards. A margin of 20 is the bare minimum of a chart that has no
    // surrounding text to measure.
    struct Case {
        const char* Name;
        TCTO_DiagrammTyp Type;
        bool Labels, Parameters;
        std::function<void(TYClass_DrawGDChart&)> Setup;
        qint32 X, Y;
    };
    const Case cases[] = {
        {"no chart", gdtUnknown, true, true, nullptr, 20, 20},
        {"rose", gdtRose, true, true, nullptr, 20, 20},
        {"triangle without titles or labels", gdtTri, false, true, nullptr, 20, 20},
        // "50%": 30 high.
        {"triangle with labels", gdtTri, true, false, nullptr, 20, 50},
        {"triangle with titles", gdtTri, false, true,
         [](TYClass_DrawGDChart& C) {
             // The width of the left title goes into x, 70 + 20 = 90, and the height of the upper
             // title into y, 30 + 20 = 50. Titles of different length show that "Mg" does not
             // decide x.
             C.YDChart()->Triangle()->LeftEdge()->SetTitle(QStringLiteral("Calcium"));
             C.YDChart()->Triangle()->UpperEdge()->SetTitle(QStringLiteral("Mg"));
         },
         90, 50},
        // "Ca+Fe" 50 by 30; the labels raise y only.
        {"Piper", gdtPiper, true, true, nullptr, 70, 50},
        // "NaHCO3" 60 by 30, "50%" 30 by 30.
        {"Genese", gdtGeneseBbg, true, true, nullptr, 80, 50},
        {"Durov without parameters", gdtDurov, true, false, nullptr, 20, 20},
        {"Durov", gdtDurov, false, true, nullptr, 40, 50},
        // Labels "0.00" .. "100.00" (60 wide) + 10, + 20, + title 30, + 20.
        {"XY", gdtXY, true, true,
         [](TYClass_DrawGDChart& C) {
             for (TYClass_YDChartAxis* a :
                  {C.YDChart()->XYChart()->XAxis(), C.YDChart()->XYChart()->YAxis()}) {
                 // Two decimals turn the upper end 100 into "100.00", six characters and so 60
                 // wide. Another number of decimals would change the expected margin.
                 a->GetAxisParams()->SetDecimals(2);
                 a->GetAxisParams()->SetUserVon(0);
                 a->GetAxisParams()->SetUserBis(100);
                 a->GetChartParameter()->SetTitle(QStringLiteral("pH"));
             }
         },
         140, 140},
        {"XY with a fixed grid", gdtXY, true, true,
         [](TYClass_DrawGDChart& C) { C.YDChart()->XYChart()->SetFixedGrid(true); }, 0, 0},
        {"time line without texts", gdtTimeLine, false, false,
         [](TYClass_DrawGDChart& C) {
             // The axis text has a switch of its own, apart from the template's labels, so turning
             // off Labels and Parameters is not enough to remove the dates.
             C.YDChart()->TimeLineChart()->TimeAxis()->AxisText()->SetDoDraw(false);
         },
         40, 40},
        // The date labels for the series' span (no data: ten years around
        // the clock's): a date of ten characters (100 by 30) turned by the
        // labels' angle (315 degrees) is 92 high; 92 + 10 + 20 + 20.
        {"time line with its date labels", gdtTimeLine, false, false,
         [](TYClass_DrawGDChart& C) {
             // The date labels are taken from the series' time span, so the statistic has to be
             // computed before the margins are. The turned height is 100 * sin 45 + 30 * cos 45 =
             // 70.7 + 21.2, rounded to 92.
             C.YDChartParams()->TimeLineDrawSeries()->Series()->CalculateSummaryStatistic();
         },
         142, 142},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto chart = NewChart(c.Type);
        // The switches are set before Setup runs, so a row's own change has the last word, and
        // both come before CalculateMargins, which reads the final state.
        chart->YDChartParams()->ChartTemplate()->GetLabels()->SetDoDraw(c.Labels);
        chart->YDChartParams()->ChartTemplate()->GetParameters()->SetDoDraw(c.Parameters);
        if (c.Setup) c.Setup(*chart);
        chart->CalculateMargins();
        EXPECT_EQ(chart->FChartXOffset, c.X);
        EXPECT_EQ(chart->FChartYOffset, c.Y);
    }
}

TEST_F(ChartElement, AFixedGridHasNoMarginsButItsTitleDistances)
{
    auto chart = NewChart(gdtXY);
    chart->YDChartParams()->ChartTemplate()->GetLabels()->SetDoDraw(true);
    TYClass_ValueAxisParams* y = chart->YDChart()->XYChart()->YAxis()->GetAxisParams();
    // One decimal makes the longest label "1000.0", again six characters, so 60 is the width that
    // enters the Y axis distance below.
    y->SetDecimals(1);
    y->SetUserBis(1000);  // "1000.0": 60 wide
    chart->YDChart()->XYChart()->SetFixedGrid(true);
    chart->CalculateMargins();
    EXPECT_EQ(chart->FChartXOffset, 0);
    EXPECT_EQ(chart->FChartYOffset, 0);
    // With a fixed grid the texts lie outside the chart area, so their space goes into the title
    // distances instead of the margins. The X axis counts the height of a label, 20 + 30 + 10 + 20
    // = 80, the Y axis its width, 20 + 60 + 10 + 20 = 110.
    EXPECT_EQ(chart->FXAxParamTextAbst, 20 + 30 + 10 + 20);
    EXPECT_EQ(chart->FLYAxParamTextAbst, 20 + 60 + 10 + 20);
    // The right-hand distance follows the left one, although the test configures no axis on the
    // right.
    EXPECT_EQ(chart->FRYAxParamTextAbst, chart->FLYAxParamTextAbst);
    // The time line without texts: the top margin of 20 and the distances of 40.
    auto line = NewChart(gdtTimeLine);
    line->YDChart()->TimeLineChart()->TimeAxis()->AxisText()->SetDoDraw(false);
    line->CalculateMargins();
    EXPECT_EQ(line->FTimeLineYTopYOffset, 20);
    EXPECT_EQ(line->FXAxParamTextAbst, 40);
}

TEST_F(ChartElement, AxisLengthsLeaveTheElementsSizeAlone)
{
    auto xy = NewChart(gdtXY);
    xy->FChartXOffset = 50;
    xy->FChartYOffset = 40;
    qint32 x = 0, y = 0;
    xy->POSITION_GetAxisLenghts(x, y);
    // The margin counts on both sides: 1000 - 2 * 50 = 900 and 800 - 2 * 40 = 720.
    EXPECT_EQ(x, 900);
    EXPECT_EQ(y, 720);
    // The element's size must stay as it was after this call; the two checks that follow pin that
    // down.
    xy->POSITION_SetAxisLenghts(500, 300);
    EXPECT_EQ(xy->Basic()->XWide(), 1000);
    EXPECT_EQ(xy->Basic()->YWide(), 800);
    EXPECT_TRUE(xy->POSITION_CanChangeAxisLength());

    auto line = NewChart(gdtTimeLine);
    line->FChartYOffset = 40;
    line->FTimeLineYTopYOffset = 100;
    line->POSITION_GetAxisLenghts(x, y);
    // A time line subtracts its bottom and top margins separately, giving 660, where twice
    // FChartYOffset would give 720.
    EXPECT_EQ(y, 800 - 40 - 100);
    EXPECT_TRUE(line->POSITION_CanChangeAxisLength());
    EXPECT_FALSE(NewChart(gdtPiper)->POSITION_CanChangeAxisLength());
}

TEST_F(ChartElement, PagesAndProtocolByType)
{
    // Single charts: one page per result record, none when empty.
    auto single = NewChart(gdtSingleCharts);
    // The count comes from the result records, and nothing has been calculated yet.
    EXPECT_EQ(single->CALC_GetPageCount(), 0);
    EXPECT_EQ(NewChart(gdtXY)->CALC_GetPageCount(), 1);
    EXPECT_EQ(NewChart(gdtXY)->GetProtokoll(), QString());
    auto piper = NewChart(gdtPiper);
    // The text goes in through the Piper calculator's parameters and comes out through the
    // element, which shows that GetProtokoll reads the protocol of the current chart type's
    // calculator.
    piper->YDChart()->PiperChart()->GetParams()->AddProtokollHeader(QStringLiteral("Sample 1"));
    EXPECT_TRUE(piper->GetProtokoll().contains(QStringLiteral("Sample 1")));
    // Clearing the pictures clears the calculator's protocol.
    piper->ClearElementPictures();
    // Without this clearing, a recalculation would append to the protocol of the previous run.
    EXPECT_FALSE(piper->GetProtokoll().contains(QStringLiteral("Sample 1")));
    auto stiff = NewChart(gdtStiff);
    // The Stiff chart keeps its protocol in a field of its own, so the element has to choose the
    // source by type.
    stiff->YDChart()->StiffChart()->Protokoll = QStringLiteral("Missing");
    EXPECT_EQ(stiff->GetProtokoll(), QStringLiteral("Missing"));
}

TEST_F(ChartElement, IsTheRegisteredChartElementOfTheDocument)
{
    EXPECT_EQ(QuarvoTableClassID(QStringLiteral("TYClass_DrawGDChart")), 241);
    auto chart = NewChart(gdtPiper);
    chart->Basic()->SetIdent(0);
    // A round trip through the serialised bytes: the type set before writing must be present in
    // the new object.
    auto loaded = ChartsTest::Loaded<TYClass_DrawGDChart>(Bytes(*chart));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ElementType(), kChartElementIdent);
    EXPECT_EQ(loaded->Type(), gdtPiper);
    // As long as the element has no name, the class name from the resources is shown; a name, once
    // set, takes precedence.
    EXPECT_EQ(loaded->GetUserClassName(), GetResString(1513));
    loaded->Basic()->SetElementName(QStringLiteral("Waters"));
    EXPECT_EQ(loaded->GetUserClassName(), QStringLiteral("Waters"));
    // The tree view's entry point depends on the type at the moment of the call. The same element
    // answers with its series as a Piper chart and with the Stiff chart's own settings after the
    // switch.
    EXPECT_EQ(loaded->TreeViewUI_DefaultClass(), loaded->YDChartParams()->DrawSeries()->Series());
    loaded->YDChart()->SetChartType(gdtStiff);
    EXPECT_EQ(loaded->TreeViewUI_DefaultClass(), loaded->YDChart()->StiffChart());
}

// ---- Data pass ----------------------------------------------------------------------------------

TEST_F(ChartElement, ChartsThatCannotLoadBuildNothing)
{
    TFakeBuilder builder;
    struct Case {
        const char* Name;
        TCTO_DiagrammTyp Type;
    };
    for (const Case& c : {Case{"triangle with undefined edges", gdtTri}, Case{"XY without axes", gdtXY},
                          Case{"rose", gdtRose}, Case{"no chart", gdtUnknown}}) {
        SCOPED_TRACE(c.Name);
        // One builder serves all four cases, so its record has to be emptied before the next one.
        builder.Calls.clear();
        // The frame holds two objects and the chart gets a series that applies to both, so the
        // chart itself must be the reason for building nothing.
        TYClass_DrawGDChart* chart = ChartInFrame(c.Type, 2);
        AddSerie(*chart);
        // The XY part can be reached whatever the current type is, which lets the untouched axis
        // range be checked for the triangle and the rose as well.
        TYClass_ValueAxisParams* x = chart->YDChart()->XYChart()->XAxis()->GetAxisParams();
        chart->CreateElementPictures();
        EXPECT_TRUE(builder.Calls.empty());
        // A minimum above the maximum is the unset state of the total range. The final calculation
        // would replace it, so the inverted pair proves that it did not run.
        EXPECT_FALSE(chart->HasPictures());
        // No final calculation: the X axis keeps its unset total range.
        EXPECT_GT(x->GesamtMin, x->GesamtMax);
        EXPECT_EQ(chart->LEGEND_GetItems()->Count(), 0);
        // The charts whose axes are missing say so.
        TYL_ProblemInfo info;
        chart->GetProblemInfo(info);
        // Compared as an equivalence, so it fails in both directions: when the triangle or XY
        // chart keeps silent, and when the rose or the unknown type reports undefined axes.
        EXPECT_EQ(info.TheProblemStr == GetResString(10482), c.Type == gdtTri || c.Type == gdtXY);
    }
}

TEST_F(ChartElement, EachSeriesLoadsTheFrameObjectsItAppliesTo)
{
    TFakeBuilder builder;
    // Records what the data pass does with the progress window, so starts, stops, maximum and
    // options can be checked afterwards.
    RecordingActionWindow progress;
    TYClass_DrawGDChart* chart = ChartInFrame(gdtPiper, 3);
    TYClass_YDChartSerie* all = AddSerie(*chart, 0);
    TYClass_YDChartSerie* second = AddSerie(*chart, 2);
    chart->CreateElementPictures();
    std::vector<std::pair<qint32, TYClass_YDChartSerie*>> calls;
    for (const auto& c : builder.Calls)
        calls.emplace_back(c.Object, c.Serie);
    // Objects form the outer loop and series the inner one: object 1 is loaded for both series
    // before object 2 begins. The second series, with index 2, takes part in the zero-based object
    // 1 alone.
    const std::vector<std::pair<qint32, TYClass_YDChartSerie*>> expected = {
        {0, all}, {1, all}, {1, second}, {2, all}};
    EXPECT_EQ(calls, expected);
    // One progress over the three objects, cancellable, closed again.
    EXPECT_EQ(progress.Starts, 1);
    EXPECT_EQ(progress.Stops, 1);
    EXPECT_EQ(progress.LastMax, 3);
    // The cancel option has to be requested when the progress starts; the following test depends
    // on it being offered.
    EXPECT_EQ(progress.LastOptions, ydaOpt_AllowCancel);
}

TEST_F(ChartElement, ACancelKeepsWhatWasLoadedAndStillBuildsTheLegend)
{
    TFakeBuilder builder;
    builder.Points[0] = {{0.1, 0.2}};
    builder.Points[1] = {{0.3, 0.4}};
    builder.Points[2] = {{0.5, 0.6}};
    RecordingActionWindow progress;
    // Cancelling after two steps of four leaves objects 0 and 1 loaded, and object 2 is not
    // requested although it has points.
    progress.CancelAfter = 2;
    TYClass_DrawGDChart* chart = ChartInFrame(gdtPiper, 4);
    TYClass_YDChartSerie* s = AddSerie(*chart);
    // The macro gives the builder a place for its legend text. Without one the item would show "?"
    // instead.
    s->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(
        QStringLiteral("$%MESPARAMLONG$"));
    chart->CreateElementPictures();
    ASSERT_EQ(builder.Calls.size(), 2u);
    // Results of several objects collect in the series' one picture table, one point from each of
    // the two loaded objects.
    EXPECT_EQ(s->Pictures()->RecordCount(), 2);
    // The progress has to be closed on the cancelled path as well, or its window would stay open.
    EXPECT_EQ(progress.Stops, progress.Starts);
    ASSERT_EQ(chart->LEGEND_GetItems()->Count(), 1);
    EXPECT_EQ(chart->LEGEND_GetItems()->Item(0)->Text(), QStringLiteral("Series of 1"));
}

TEST_F(ChartElement, NoObjectsNoProgressAndAFailingSeriesIsNotedOnce)
{
    TFakeBuilder builder;
    RecordingActionWindow progress;
    TYClass_DrawGDChart* empty = ChartInFrame(gdtPiper, 0);
    AddSerie(*empty);
    empty->CreateElementPictures();
    // Checked before the second chart runs, because both charts report to the same recorder and
    // its count would no longer be zero.
    EXPECT_EQ(progress.Starts, 0);
    EXPECT_TRUE(builder.Calls.empty());

    builder.Throw = true;
    TYClass_DrawGDChart* chart = ChartInFrame(gdtPiper, 2);
    AddSerie(*chart);
    AddSerie(*chart);
    // An exception from a series must stop at the data pass: it becomes a problem text of the
    // chart and does not reach the caller.
    EXPECT_NO_THROW(chart->CreateElementPictures());
    // Every series of every object was still tried.
    EXPECT_EQ(builder.Calls.size(), 4u);
    TYL_ProblemInfo info;
    chart->GetProblemInfo(info);
    // Four identical failures leave the message once, not a text joined from four copies.
    EXPECT_EQ(info.TheProblemStr, QStringLiteral("series failed"));
    EXPECT_EQ(progress.Stops, progress.Starts);
}

TEST_F(ChartElement, AGrainSeriesOfSampleZeroAsksForTheElementsOwnObject)
{
    TFakeBuilder builder;
    TYClass_DrawGDChart* chart = ChartInFrame(gdtGrain, 2);
    // For grain charts the sample number picks the object, counted from one: 2 leads to the
    // zero-based index 1, and 0 leads to -1.
    AddSerie(*chart)->DataSource()->SetSampleNumber(2);
    AddSerie(*chart)->DataSource()->SetSampleNumber(0);
    chart->CreateElementPictures();
    // The second: object -1, which the frame does not hold and the element
    // has no database object for.
    ASSERT_EQ(builder.Calls.size(), 1u);
    EXPECT_EQ(builder.Calls[0].Object, 1);
}

// ---- Final calculation --------------------------------------------------------------------------

TEST_F(ChartElement, XYSeriesAreNormalisedOverTheUnionOfTheirRanges)
{
    TFakeBuilder builder;
    builder.Points[0] = {{0, 10}, {50, 20}};
    builder.Points[1] = {{100, 30}};
    // The frame has two objects, so the series with index 3 points beyond them and stays empty.
    TYClass_DrawGDChart* chart = ChartInFrame(gdtXY, 2);
    DefineXYAxes(*chart);
    TYClass_YDChartSerie* first = AddSerie(*chart, 1);
    TYClass_YDChartSerie* second = AddSerie(*chart, 2);
    TYClass_YDChartSerie* none = AddSerie(*chart, 3);
    for (TYClass_YDChartAxis* a :
         {chart->YDChart()->XYChart()->XAxis(), chart->YDChart()->XYChart()->YAxis()})
        a->GetAxisParams()->SetUseAnzahlHaupt(false);
    // This pass loads the raw values, widens the axis ranges and then overwrites columns 0 and 1
    // with positions between 0 and 1. After it the original measurements are no longer in the
    // picture tables.
    chart->CreateElementPictures();
    TYClass_ValueAxisParams* x = chart->YDChart()->XYChart()->XAxis()->GetAxisParams();
    // The empty third series widened nothing.
    EXPECT_EQ(x->GesamtMin, 0);
    EXPECT_EQ(x->GesamtMax, 100);
    EXPECT_EQ(none->Pictures()->RecordCount(), 0);
    // The axis may start and end at other values than the data, so the expected position is
    // computed from StartValue and EndValue. With an axis from 0 to 100, the value 50 would land
    // at 0.5.
    const double start = x->StartValue, end = x->EndValue;
    ASSERT_GT(end, start);
    EXPECT_NEAR(first->Pictures()->GetRecord(1)->GetValueReal(0), (50 - start) / (end - start), 1e-6);
    EXPECT_NEAR(second->Pictures()->GetRecord(0)->GetValueReal(0), (100 - start) / (end - start), 1e-6);
    for (TYClass_YDChartSerie* s : {first, second})
        for (int r = 0; r < s->Pictures()->RecordCount(); ++r) {
            EXPECT_GE(s->Pictures()->GetRecord(r)->GetValueReal(1), 0);
            EXPECT_LE(s->Pictures()->GetRecord(r)->GetValueReal(1), 1);
        }
}

TEST_F(ChartElement, TheStiffMirrorIsOffAgainAfterTheCalculation)
{
    auto stiff = NewChart(gdtStiff);
    TYClass_ValueAxisParams* x = stiff->YDChart()->StiffChart()->YDChartAxisX()->GetAxisParams();
    // The range is fixed at 0..5 by the user, so the calculation has to respect it instead of
    // deriving one from the data.
    x->SetUserRange(true);
    x->SetUserVon(0);
    x->SetUserBis(5);
    // X parameters come first, then Y. The call is made directly, without a data pass, since the
    // mirror flag and the range are the concern here.
    stiff->FinalChartCalculation(*x, *stiff->YDChart()->StiffChart()->YDChartAxisY()->GetAxisParams());
    // The mirror flag also selects the world rectangle, -1..1 or 0..2, so one left set after the
    // calculation would shift the drawing.
    EXPECT_FALSE(x->Spiegel());
    // A user range is not widened by the Stiff maximum.
    EXPECT_LE(x->GesamtMax, 5);
}

// ---- Legend -------------------------------------------------------------------------------------

TEST_F(ChartElement, DesignTextsShowTheLegendTextTheirNameRefersTo)
{
    auto chart = NewChart(gdtPiper);
    TYClass_YDChartSerie* s = AddSerie(*chart);
    // Two macros, so that L=1 and L=2 exist while L=3 is a valid reference to nothing.
    for (const char* text : {"first", "second"}) {
        auto* m = s->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>();
        m->LegendText = QString::fromLatin1(text);
    }
    TYClass_UserTexts* texts = chart->YDChartParams()->ChartDesign()->GetUserTexts();
    struct Case {
        const char* Name;
        const char* Shown;
    };
    // The reference is found anywhere in the name and regardless of case. A reference to this
    // series with no such macro shows "?", whereas an unreadable reference or one to another
    // series leaves the text alone.
    const Case cases[] = {
        {"Title %LEG:S=1,L=2", "second"}, {"%leg:s=1,l=3", "?"},  // no third macro
        {"%LEG:S=x,L=1", "unchanged"},                            // no series number
        {"%LEG:S=2,L=1", "unchanged"},                            // another series
        {"no reference", "unchanged"},
    };
    for (const Case& c : cases) {
        auto* t = texts->AddClassToCollection<TYClass_UserText>();
        t->SetName(QString::fromLatin1(c.Name));
        // The preset text distinguishes a text that was left alone from one that was filled or
        // cleared.
        t->SetText(QStringLiteral("unchanged"));
    }
    // The series number counts from one, as S does in the name, so 1 stands for the series added
    // first.
    chart->CalcUserTextsLegends(1, *s->LegendMacros());
    // The loop pairs texts and cases by index, which works because the texts were added in the
    // order of the cases to an empty collection.
    for (int i = 0; i < texts->Count(); ++i)
        EXPECT_EQ(texts->TextAt(i)->Text(), QString::fromLatin1(cases[i].Shown)) << cases[i].Name;
}

TEST_F(ChartElement, LegendItemsOfSeriesWithPointsOnly)
{
    TFakeBuilder builder;
    builder.Points[-1] = {{0.5, 0.5}};
    auto chart = NewChart(gdtPiper);
    Frame = TY_Quarvo::CreateRoot<TYTestChart_MFrame>();
    TYClass_YDChartSerie* plain = AddSerie(*chart);  // no legend macros
    TYClass_YDChartSerie* hidden = AddSerie(*chart);
    // Has a point like the plain series, so this switch is the sole reason for it to be left out
    // of the legend.
    hidden->SetShowInLegend(false);
    // Outside a frame nothing reaches the builder (no measurement list):
    // fill the pictures as the builder would.
    for (TYClass_YDChartSerie* s : {plain, hidden}) {
        // The table needs its columns before a record is added. A single empty record is enough
        // for the series to count as having points.
        EnsurePictureColumns(*s->Pictures(), 3);
        s->Pictures()->AppendRecord();
    }
    // The third series, hence S=3 in the design text's name. It gets a macro text but no record.
    TYClass_YDChartSerie* empty = AddSerie(*chart);
    auto* m = empty->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>();
    m->LegendText = QStringLiteral("filled");
    auto* t = chart->YDChartParams()->ChartDesign()->GetUserTexts()->AddClassToCollection<TYClass_UserText>();
    t->SetName(QStringLiteral("%LEG:S=3,L=1"));
    chart->LEGEND_FinalCalculation();
    ASSERT_EQ(chart->LEGEND_GetItems()->Count(), 1);
    // The one item belongs to the plain series: it has a point but no macro to take a text from,
    // so the placeholder appears.
    EXPECT_EQ(chart->LEGEND_GetItems()->Item(0)->Text(), QStringLiteral("?"));
    // The empty series adds no item, but its design text is filled.
    EXPECT_EQ(t->Text(), QStringLiteral("filled"));
    // A Piper legend stays valid once calculated, while single charts ask for a recalculation, so
    // the answer goes by type.
    EXPECT_FALSE(chart->INFO_NeedLegendReCalc());
    EXPECT_TRUE(NewChart(gdtSingleCharts)->INFO_NeedLegendReCalc());
}

// ---- Design geometry ----------------------------------------------------------------------------

TEST_F(ChartElement, DesignPointsConvertThroughTheChartsAxes)
{
    auto xy = NewChart(gdtXY);
    for (TYClass_YDChartAxis* a : {xy->YDChart()->XYChart()->XAxis(), xy->YDChart()->XYChart()->YAxis()}) {
        TYClass_ValueAxisParams* p = a->GetAxisParams();
        // A user range of 0 to 10 with step 1 makes the axis ends known in advance, so the
        // conversions can be checked without any data.
        p->SetUserRange(true);
        p->SetUserVon(0);
        p->SetUserBis(10);
        p->SetUseAnzahlHaupt(false);
        p->SetStep(1);
    }
    EXPECT_TRUE(xy->AllowAbsoluteDesigns());
    // The two calls go in opposite directions: position 0.5 becomes the value 0 + 0.5 * 10 = 5,
    // and the value 2.5 becomes the position 2.5 / 10 = 0.25.
    EXPECT_NEAR(xy->GetDesignPolyPointX(0.5), 5, 1e-6);
    EXPECT_NEAR(xy->GetDesignPolyPointNormY(2.5), 0.25, 1e-6);

    // A time line has a design Y axis only: no absolute designs, X stays.
    auto line = NewChart(gdtTimeLine);
    TYClass_ValueAxisParams* left = line->YDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    left->SetUserRange(true);
    left->SetUserVon(0);
    left->SetUserBis(100);
    left->SetUseAnzahlHaupt(false);
    left->SetStep(10);
    EXPECT_FALSE(line->AllowAbsoluteDesigns());
    auto points = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    // The third and fourth arguments are the point's relative x and y, read back below through RX
    // and RY.
    points->AddPoint(0, 0, 7, 50, false);
    // Converts the points in place. On the axis 0..100 the y value 50 becomes 0.5, and x stays 7
    // because there is no design X axis to divide by.
    line->NormierePolyPoints(*points);
    EXPECT_EQ(points->PointAt(0)->RX(), 7);
    EXPECT_NEAR(points->PointAt(0)->RY(), 0.5, 1e-6);
    // A chart type without design axes answers 0 instead of handing the input back.
    EXPECT_EQ(NewChart(gdtPiper)->GetDesignPolyPointX(0.5), 0);
}

}  // namespace

// ---- Area classification over a water analysis ---------------------------------------------------

namespace {

// Adds two stored water analyses to the chart fixture: record 0 can be evaluated, record 1 holds
// nothing but calcium and cannot.
class ChartAreaClassification : public ChartElement {
protected:
    ChartAreaClassification()
    {
        WaterAnalysisType();
        List->InitalizeMeasurementDescription(*Desc, QString());
        // Ca 2, Mg 1, Na 0.9, K 0.1; HCO3 2, Cl 1, SO4 1 mmol(eq)/l: the
        // diamond point (-0.125, 1.1025).
        Balanced(kMesLocation);
        // Calcium alone leaves the other ions undefined. The later sample gives the tests a record
        // for which no point can be calculated.
        Rec(kMesLocation, "WAS", QStringLiteral("S2"), QStringLiteral("02.03.2024"),
            {{"CA", QStringLiteral("40")}});
    }
    // Stores the amounts as concentrations by dividing the equivalents by the conversion factor of
    // the ion: 2 / 0.0499 is about 40.08 for calcium. Cations and anions both sum to 4, so the
    // analysis is balanced. Seventeen significant digits let a double survive the way through text
    // unchanged.
    void Balanced(const QString& AInvid)
    {
        Rec(AInvid, "WAS", QStringLiteral("S1"), QStringLiteral("01.03.2024"),
            {{"CA", QString::number(2 / 0.0499, 'g', 17)},
             {"MG", QString::number(1 / 0.0822, 'g', 17)},
             {"NA", QString::number(0.9 / 0.0435, 'g', 17)},
             {"K", QString::number(0.1 / 0.0256, 'g', 17)},
             {"HCO3", QString::number(2 / 0.0164, 'g', 17)},
             {"CL", QString::number(1 / 0.0282, 'g', 17)},
             {"SO4", QString::number(1 / 0.0208, 'g', 17)}});
    }
    // Adds a design polyline with the four corners of a rectangle in running order, X1/Y1 first.
    // The corners must follow the outline, or the area would cross itself. The closing edge is not
    // added as a point, and the name is what a classification returns.
    static void Square(TYClass_DrawGDChart& Chart, const char* Name, double X1, double Y1, double X2,
                       double Y2)
    {
        auto* line = Chart.YDChartParams()
                         ->ChartDesign()
                         ->GetUserPolyLines()
                         ->AddClassToCollection<TYClass_UserPolyLine>();
        line->SetName(QString::fromLatin1(Name));
        for (const QPointF& p : {QPointF(X1, Y1), QPointF(X2, Y1), QPointF(X2, Y2), QPointF(X1, Y2)})
            line->PolyPoints()->AddPoint(0, 0, p.x(), p.y(), false);
    }
};

TEST_F(ChartAreaClassification, TheFirstOfTwoOverlappingAreasNamesTheSample)
{
    TYClass_DrawGDChart* chart = ChartInFrame(gdtPiper, 1);
    // The sample's point is (-0.125, 1.1025). It misses "Outside", whose x starts at 0.5, and lies
    // in both "Mixed" (-0.5..0.2 by 0.9..1.3) and "Also" (-0.3..0.0 by 1.0..1.2). The order of
    // adding decides, so swapping the last two lines would change the result.
    Square(*chart, "Outside", 0.5, 0.5, 0.9, 0.9);
    Square(*chart, "Mixed", -0.5, 0.9, 0.2, 1.3);
    Square(*chart, "Also", -0.3, 1.0, 0.0, 1.2);
    IQuarvoChartCalculation& calculation = *chart;
    const TYClass_Record& sample = *Loaded(kMesLocation, "WAS").GetRecord(0);
    EXPECT_EQ(calculation.CALC_AreaClassification(sample), QStringLiteral("Mixed"));
    // An analysis that cannot be evaluated has no class, nor has another chart.
    EXPECT_EQ(calculation.CALC_AreaClassification(*Loaded(kMesLocation, "WAS").GetRecord(1)), QString());
    chart->YDChart()->SetChartType(gdtDurov);
    EXPECT_EQ(calculation.CALC_AreaClassification(*Loaded(kMesLocation, "WAS").GetRecord(1)), QString());
    chart->YDChart()->SetChartType(gdtXY);
    // The same sample that was classified above now yields nothing, so the chart type alone makes
    // the difference.
    EXPECT_EQ(calculation.CALC_AreaClassification(sample), QString());
}

}  // namespace

// ---- Circle chart -------------------------------------------------------------------------------

namespace {

TEST_F(ChartElement, CircleValuesLandAtTheirAnglesOnTheDevice)
{
    auto chart = NewChart(gdtCircle);
    TYClass_YDChartCircle* circle = chart->YDChart()->CircleChart();
    // The defaults: zero at 270, counted negatively.
    ASSERT_EQ(circle->GetAngleParam()->ZeroPosition(), 270);
    ASSERT_EQ(circle->GetAngleParam()->GetDirection(), rot_negativ);
    TYClass_YDChartSerie* s = AddSerie(*chart);
    TYClass_Table* pictures = s->Pictures();
    EnsurePictureColumns(*pictures, 3);
    // Column 0 gets the value and column 1 the angle. One value for all four records puts them on
    // a common radius, leaving the angle as the single difference.
    for (double angle : {0.0, 90.0, 180.0, 270.0}) {
        TYClass_Record* r = pictures->AppendRecord();
        r->SetValueReal(0, 10, 6);
        r->SetValueReal(1, angle, 6);
    }
    // Must run before the device points are taken, because it turns value and angle into world
    // coordinates within the table.
    chart->FinalCircleCalculation(*circle->GetYDChartAxisCircle()->AxisParams(), *circle->GetAngleParam());
    const std::unique_ptr<TWO_System> world = chart->CreateChartWorld();
    const std::vector<QPoint> points = TYClass_YDChartCircle::SeriesDevicePoints(*pictures, *world);
    ASSERT_EQ(points.size(), 4u);
    const QPoint c(world->ConWX(0), world->ConWY(0));
    // The radius is read from the first point instead of being computed, so the check does not
    // depend on the axis scaling or the margins. The assertion after it rules out four points
    // collapsed into the centre.
    const qint32 d = points[0].x() - c.x();
    ASSERT_GT(d, 0);
    // 0 at 270 degrees: right of the centre; 90 at 360: above; 180: left; 270: below.
    const std::vector<QPoint> expected = {c + QPoint(d, 0), c + QPoint(0, -d), c + QPoint(-d, 0),
                                          c + QPoint(0, d)};
    EXPECT_EQ(points, expected);
}

TEST_F(ChartElement, TheCircleTemplateDividesTheCircleIntoItsSegments)
{
    auto chart = NewChart(gdtCircle);
    TYClass_YDChartCircle* circle = chart->YDChart()->CircleChart();
    // Four segments put the division points on the axes, where the expected coordinates are whole
    // numbers.
    circle->GetAngleParam()->GetSegmentDef()->SimpleSegmentDef()->SetSegmentCount(4);
    TQuarvoRecordingDC dc;
    chart->IntDrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), TYL_DrawOptions());
    const QPointF expected[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        const QPointF* p = circle->GetAngleSemgentPoint(i);
        ASSERT_TRUE(p);
        // A small tolerance is needed because the sine and cosine of a right angle are not exactly
        // 0 in floating point.
        EXPECT_NEAR(p->x(), expected[i].x(), 1e-12);
        EXPECT_NEAR(p->y(), expected[i].y(), 1e-12);
    }
    // One past the last segment gives null, so a caller can use the result to detect the end.
    EXPECT_FALSE(circle->GetAngleSemgentPoint(4));
    int ellipses = 0, lines = 0;
    for (const TQuarvoDCRecord& r : dc.Records()) {
        // The comparison adds 1 or 0, which counts the recorded operations: one outline and one
        // line for each of the four segments.
        ellipses += r.Operation == QStringLiteral("Ellipse");
        lines += r.Operation == QStringLiteral("LineTo");
    }
    EXPECT_EQ(ellipses, 1);
    EXPECT_EQ(lines, 4);

    // On a device of twice the page's resolution the circle lies about the
    // device point of the chart area's centre (600, 600 in page units).
    TQuarvoRecordingDC twice;
    // This world maps a page of 2100 by 2970 onto 4200 by 5940 device units, a factor of 2, so the
    // centre at 600 has to appear at 1200.
    chart->IntDrawToDevice(&twice, nullptr, TWO_System(0, 0, 2100, 2970, 0, 0, 4200, 5940, false, UnFit),
                           TYL_DrawOptions());
    bool found = false;
    for (const TQuarvoDCRecord& r : twice.Records())
        if (r.Operation == QStringLiteral("Ellipse")) {
            ASSERT_EQ(r.Values.size(), 4u);
            // Opposite corners are averaged to get the centre, which keeps the check independent
            // of the radius. The tolerance of 1 allows for rounding to whole device units.
            EXPECT_NEAR((r.Values[0] + r.Values[2]) / 2.0, 1200, 1);
            EXPECT_NEAR((r.Values[1] + r.Values[3]) / 2.0, 1200, 1);
            found = true;
        }
    // Without this flag the test would pass when no ellipse was drawn, since the checks inside the
    // loop would not run.
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

TEST_F(ChartElement, DesignTextsAndPolylinesWidenTheRefreshRectangle)
{
    auto chart = NewChart(gdtXY);
    chart->AfterCreateOrLoad();
    // Taken before the design has any content, as the base the widened rectangle is compared with.
    const TIntRect plain = chart->CalculateScreenRefreshRectangle();
    TYClass_YDChartDesign* design = chart->YDChartParams()->ChartDesign();
    // Both kinds of design object have their own drawing switch, and both are turned on here so
    // that they count for the rectangle.
    design->SetDrawTexts(true);
    design->SetDrawPolys(true);
    // A text at the chart's top left corner, a polyline beyond its right.
    auto* text = design->GetUserTexts()->AddClassToCollection<TYClass_UserText>();
    text->SetRXPos(0);
    text->SetRYPos(1);
    auto* line = design->GetUserPolyLines()->AddClassToCollection<TYClass_UserPolyLine>();
    // World x 2 lies one full chart width beyond the right edge, which is at 1, so this point has
    // to push the rectangle outwards.
    line->PolyPoints()->AddPoint(0, 0, 2, 0.5, false);
    const std::unique_ptr<TWO_System> world = chart->CreateChartWorld();
    const TIntRect r = chart->CalculateScreenRefreshRectangle();
    // A text reserves 500 units to the left of and above its anchor, while the polyline counts
    // with its exact point. Minimum and maximum are used because design objects may enlarge the
    // element's own rectangle but not shrink it.
    EXPECT_EQ(r.Left, std::min(plain.Left, world->ConWX(0) - 500));
    EXPECT_EQ(r.Top, std::min(plain.Top, world->ConWY(1) - 500));
    EXPECT_EQ(r.Right, std::max(plain.Right, world->ConWX(2)));
    // Without a world (no chart) the element's extent alone.
    chart->YDChart()->SetChartType(gdtUnknown);
    // The text and the polyline are still there, but without a world their coordinates cannot be
    // placed and they drop out.
    EXPECT_EQ(chart->CalculateScreenRefreshRectangle(), plain);
}

}  // namespace

namespace {

// A data-sequence column linked to a data-sequence XY chart takes the
// colours of the chart's design areas; another chart or series leaves it.
TEST_F(ChartElement, ALinkedDataSequenceTakesTheColoursOfTheDesignAreas)
{
    auto chart = NewChart(gdtXY);
    TYClass_YDChartXY* xy = chart->YDChart()->XYChart();
    // Both axes need a data-sequence formula for the chart to count as a data-sequence chart; the
    // last part of the test changes just one of them.
    xy->XAxis()->GetChartParameter()->SetFormula(QStringLiteral("$>DS:A$"));
    xy->YAxis()->GetChartParameter()->SetFormula(QStringLiteral("$>DS:B$"));
    ASSERT_TRUE(chart->YDChart()->IsDataSeqXYChart());
    auto* area = chart->YDChartParams()
                     ->ChartDesign()
                     ->GetUserPolyLines()
                     ->AddClassToCollection<TYClass_UserPolyLine>();
    // The area covers 0 to 0.5 in both directions, so the series point at (0.2, 0.2) entered below
    // lies inside it.
    for (const QPointF& p : {QPointF(0, 0), QPointF(0.5, 0), QPointF(0.5, 0.5), QPointF(0, 0.5)})
        area->PolyPoints()->AddPoint(0, 0, p.x(), p.y(), false);
    area->SignOutLine()->SetSolidSingleColor(WinRGB(255, 0, 0));
    TYClass_YDChartSerie* s = AddSerie(*chart);
    // Four columns, because column 3 is written as well. The positions are entered already
    // normalised, since no calculation runs in this test.
    EnsurePictureColumns(*s->Pictures(), 4);
    TYClass_Record* r = s->Pictures()->AppendRecord();
    r->SetValueReal(0, 0.2, 6);
    r->SetValueReal(1, 0.2, 6);
    r->SetValue(3, QStringLiteral("1"));
    // Every call builds its own picture list, so a colour set by one call cannot carry over to the
    // next. Returning the colour before and after lets the negative cases be checked without
    // knowing the default.
    const auto colourOf = [&](qint32 Serie) {
        TSVO_DataSeqPics pictures;
        pictures.Insert(TSVO_DataSeqPic::Create(0, 1, 0, true, QString(), 0));
        const quint32 before = pictures.At(0)->PicColor;
        chart->CalculateDataSeqLegend(Serie, pictures);
        return std::make_pair(before, pictures.At(0)->PicColor);
    };
    // The series is counted from zero here, unlike in CalcUserTextsLegends, where the first series
    // is 1.
    EXPECT_EQ(colourOf(0).second, WinRGB(255, 0, 0));
    // The chart has one series, so index 1 finds none and the colour must stay.
    const auto outside = colourOf(1);
    EXPECT_EQ(outside.second, outside.first);
    // With an ordinary formula on the X axis the chart is no longer a data-sequence chart. The
    // same series 0 that was coloured before now changes nothing.
    xy->XAxis()->GetChartParameter()->SetFormula(QStringLiteral("$D1:PH$"));
    const auto other = colourOf(0);
    EXPECT_EQ(other.second, other.first);
}

}  // namespace

namespace {

// Through the real builder: a Piper chart of the frame's location computes
// the calculator's point of the evaluable analysis.
TEST_F(ChartAreaClassification, APiperChartOfTheFramesLocationComputesItsPoints)
{
    TYClass_DrawGDChart* chart = ChartInFrame(gdtPiper, 1);
    // Lends the fixture's location to the frame's single object, so the builder finds a real
    // location behind it.
    Frame->Objects[0]->BorrowLoadedObject(Object());
    // The location's own INVID holds the analysis.
    const QString location = Object().INVID_GetLocationINVID();
    Frame->MesPoint = location;
    // The fixture's constructor stored its analyses under another id, so the balanced one is
    // written again under the id this frame reports.
    Balanced(location);
    QuarvoPtr<TYClass_Table> expected = TY_Quarvo::CreateRoot<TYClass_Table>();
    TSeriesRequest request;
    request.INVIDList = QStringList{location};
    request.DatTypList = QStringList{QStringLiteral("WAS")};
    // The reference comes from calling the Piper calculation directly with the same list, id and
    // data type. The test thus shows that the chart's own path reaches the same result, not that
    // the formula is right.
    MakePiperSerie(*List, request, *chart->YDChart()->PiperChart(), *expected);
    TYClass_YDChartSerie* s = AddSerie(*chart);
    chart->CreateElementPictures();
    // Asserted first: an empty reference would make the comparison below read a record that does
    // not exist.
    ASSERT_EQ(expected->RecordCount(), 1);
    ASSERT_EQ(s->Pictures()->RecordCount(), 1);
    for (int c : {0, 1, 5, 6})
        EXPECT_NEAR(s->Pictures()->GetRecord(0)->GetValueReal(c), expected->GetRecord(0)->GetValueReal(c),
                    1e-9)
            << "column " << c;
}

}  // namespace

namespace {

// Values of no spread (all 0) still normalise to finite positions.
TEST_F(ChartElement, AZeroWidthRangeNormalisesToFinitePositions)
{
    TFakeBuilder builder;
    // Equal values give a range of width 0, for which a plain (v - min) / (max - min) would be 0 /
    // 0 and thus not a number. The axis has to be widened before dividing.
    builder.Points[0] = {{0, 0}, {0, 0}};
    TYClass_DrawGDChart* chart = ChartInFrame(gdtXY, 1);
    DefineXYAxes(*chart);
    TYClass_YDChartSerie* s = AddSerie(*chart);
    chart->CreateElementPictures();
    ASSERT_EQ(s->Pictures()->RecordCount(), 2);
    for (int c : {0, 1}) {
        bool ok = false;
        // This overload also reports whether the field holds a readable number, so an emptied
        // field is not mistaken for position 0.
        const double v = s->Pictures()->GetRecord(0)->GetValueReal(c, ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(std::isfinite(v)) << "column " << c;
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
    }
}

}  // namespace
