// The time line over the first start's demo database: Demo 2's two years
// of daily water levels loaded into a persistent time-line series, its
// calculated lines against a direct computation over the stored rows, the
// linear trend against closed-form least squares over the same points, and
// a time-line chart element in a frame bound to the measuring point, whose
// series ends normalised into the unit square.
#include "app/DemoMeasuringPointTestSupport.h"
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_MesdataBuilders.h"

#include "data/database/TYClass_Databases.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/mesdata/Quarvo_TimeLinePoints.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace DemoTimeLineTest {

// The demo frame of one object whose measuring point is the test's.
class TYTest_TimeLineDemoFrame : public TYTest_DemoFrame {
    QUARVO_CLASS(TYTest_TimeLineDemoFrame, TYTest_DemoFrame)
public:
    // Answers for object 0 only; for another index the caller's variables stay as they were passed
    // in. The one string serves as both measuring point and object ID, and it is read at call
    // time, so MesPoint has to be set before the chart asks.
    void DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                 QString& ObjectID) const override
    {
        if (ObjectIndex != 0) return;
        Kind = 0;
        MesPointID = MesPoint;
        ObjectID = MesPoint;
    }
    QString MesPoint;
};

}  // namespace DemoTimeLineTest

QUARVO_CLASS_IMPL(DemoTimeLineTest::TYTest_TimeLineDemoFrame)

namespace DemoTimeLineTest {

const QString kLevelFormula = QLatin1Char('$') + QuarvoDemoWaterLevelType + QStringLiteral(":WLEVEL$");

class DemoTimeLine : public DemoMeasuringPointTest {
protected:
    void SetUp() override
    {
        // The static's initialiser runs once per process, so the classes are registered a single
        // time however many tests use the fixture.
        static const bool registered = [] {
            RegisterDemoPictureClassesOnce();
            RegisterQuarvoClass<TYTest_TimeLineDemoFrame>(60196);
            return true;
        }();
        (void)registered;
        DemoMeasuringPointTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function; without this check
        // the load below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        List->LoadDataGraphic(QuarvoDemoDatabaseName, QStringList{Point},
                              QStringList{QuarvoDemoWaterLevelType},
                              InvIDListLoadOption(ivllo_WithoutTableStructures), QString());
    }
    // The frame was given plain pointers to the database, the loaded object and the list, so it
    // goes first, then the object, then what the base holds. Where a test never filled Frame and
    // Loaded, both resets do nothing.
    void TearDown() override
    {
        Frame.reset();
        Loaded.reset();
        DemoMeasuringPointTest::TearDown();
    }
    // The levels as stored, oldest first.
    std::vector<double> StoredLevels() const
    {
        const QuarvoPtr<TYClass_Table> rows = StoredRows(QuarvoDemoWaterLevelType, QStringLiteral("WLEVEL"));
        std::vector<double> levels;
        // WLEVEL is the only field asked for, hence column 0. Text that is no number would become
        // 0 here and show up later as a deviation, not as a failure at this point.
        for (int i = 0; i < rows->GetRecordCount(); ++i)
            levels.push_back(rows->GetRecord(i)->GetValue(0).toDouble());
        return levels;
    }

    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_TimeLineDemoFrame> Frame;
};

TEST_F(DemoTimeLine, CalculatedLinesAndTheLinearTrendOverTheTwoYearsOfLevels)
{
    std::vector<double> levels = StoredLevels();
    // 366 + 365 days = 731. The odd count also matters for the median below.
    ASSERT_EQ(levels.size(), 731u) << "2024 (a leap year) and 2025, daily";

    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    TYClass_YDTimeLineSeries* series = params->TimeLineDrawSeries()->Series();
    TYClass_YDTimeLineSerie* serie = series->AddSerie(QStringLiteral("Level"));
    serie->DataSource()->SetDataSourceType(kSummaryLocation);
    serie->DataSource()->SetFormula(kLevelFormula);
    TTimeLineRequest request;
    request.INVIDType = kSummaryLocation;
    request.INVID = Point;
    serie->DataSource()->GetUsedDatTypes(request.DatTypList);
    request.Formel = kLevelFormula;
    request.Options = TimeLineOption(tlcop_SortResultByTime);
    // The points go into the series' own Pictures table, which the later steps rewrite and read
    // again. The count check after it catches lost or merged rows.
    CalcDataTimeLine(*List, request, *serie->Pictures());
    ASSERT_EQ(serie->Pictures()->GetRecordCount(), int(levels.size()));

    TYClass_YDTimeLineSpecials* lines = serie->CalculatedLines();
    const TtlsLine kinds[] = {tlsl_min, tlsl_mean, tlsl_median, tlsl_max};
    for (TtlsLine kind : kinds) {
        TYClass_YDTimeLineSpecial* line = lines->AddLine();
        line->SetSLineType(kind);
        line->SetCalcTimeRange(tlslo_full);
        line->SetLegendText(QStringLiteral("$%TRENDFORMULA$"));
    }
    TYClass_YDTimeLineSpecial* trend = lines->AddLine();
    trend->SetSLineType(tlsl_TrendLinear);
    trend->SetCalcTimeRange(tlslo_full);

    series->CalculateSummaryStatistic();
    series->CalculateTimeLineSpecialsLegendText();
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double n = double(levels.size());
    // With 731 values the median is sorted[365], with 365 values on either side. An even count
    // would need the mean of the two middle values.
    const double expected[] = {sorted.front(), std::accumulate(levels.begin(), levels.end(), 0.0) / n,
                               sorted[sorted.size() / 2], sorted.back()};
    for (int k = 0; k < 4; ++k) {
        const std::optional<double> value =
            lines->LineAt(k)->LineValue(serie->FullStatisticResults(), serie->RangeStatisticResults());
        ASSERT_TRUE(value) << k;
        // The tolerance is relative above 1 and absolute below it: an expected 250 allows 2.5e-7,
        // an expected 0.5 allows 1e-9.
        EXPECT_NEAR(*value, expected[k], 1e-9 * std::max(1.0, std::abs(expected[k]))) << "line " << k;
        EXPECT_FALSE(lines->LineAt(k)->FLegendMakroText.isEmpty()) << k;
    }

    // The times as chart positions, then the trend through (position,
    // level): the curve lies on the closed-form least-squares line.
    TYClass_YDTimeAxisRange* range = params->YDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    range->SetStartType(tiaxt_auto);
    range->SetEndType(tiaxt_auto);
    // Rewrites the time column in place as positions from 0 to 1, while column 1 keeps the levels.
    // The sums and the trend must both come after this, or they would work on different x values.
    serie->NormiereTimeRange(*range, series->MaxTimeStamp, series->MinTimeStamp);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const TYClass_Table& pictures = *serie->Pictures();
    for (int i = 0; i < pictures.GetRecordCount(); ++i) {
        const double x = pictures.GetRecord(i)->GetValueReal(0);
        const double y = pictures.GetRecord(i)->GetValueReal(1);
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 1);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    // For the points (0, 1), (0.5, 2), (1, 3) the sums are sx 1.5, sy 6, sxx 1.25, sxy 4: the
    // slope is (12 - 9) / (3.75 - 2.25) = 2 and the intercept (6 - 3) / 3 = 1. The divisor would
    // be zero if all x were equal.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    lines->CalculateTrends(*serie->Pictures(), false, 0, 1);
    const TYClass_Table& curve = *trend->CalcResultPictures();
    ASSERT_GT(curve.GetRecordCount(), 1);
    // Two different points fix a straight line, so the first and last are compared; this is why
    // the curve needs more than one record.
    for (int i : {0, curve.GetRecordCount() - 1}) {
        const double x = curve.GetRecord(i)->GetValueReal(0);
        EXPECT_NEAR(curve.GetRecord(i)->GetValueReal(1), intercept + slope * x, 1e-6) << "at " << x;
    }
}

TEST_F(DemoTimeLine, AChartElementBoundToTheMeasuringPointNormalisesItsLevelSeries)
{
    QuarvoPtr<TYClass_QuarvoObject> demo2 = Start->LoadLocation(*Db, QStringLiteral("Demo 2"));
    ASSERT_TRUE(demo2);
    Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    // Loaded takes over the object by move, so demo2 is checked before this and not used after it.
    Loaded->SetLoadedObject(std::move(demo2));
    Frame = TY_Quarvo::CreateRoot<TYTest_TimeLineDemoFrame>();
    Frame->Database = Db.get();
    Frame->Object = Loaded.get();
    Frame->Mesdata = List.get();
    Frame->MesPoint = Point;
    Frame->ObjectIDs << QStringLiteral("Demo 2");
    TYClass_DrawGDChart* chart = Frame->AddChild<TYClass_DrawGDChart>();
    chart->YDChart()->SetChartType(gdtTimeLine);
    chart->SetElementPosition(100, 100, 1800, 1200);
    // No request is built here: the element has to reach the list and the point through its frame,
    // where the first test makes each calculation step by hand.
    TYClass_YDTimeLineSerie* serie =
        chart->YDChartParams()->TimeLineDrawSeries()->Series()->AddSerie("Level");
    serie->DataSource()->SetDataSourceType(kSummaryLocation);
    serie->DataSource()->SetFormula(kLevelFormula);
    serie->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(
        QStringLiteral("$%MESPARAMLONG$"));

    // Runs the whole calculation, so frame, series, formula and legend macro must be set by now.
    chart->CreateElementPictures();
    const TYClass_Table& pictures = *serie->Pictures();
    ASSERT_EQ(pictures.GetRecordCount(), int(StoredLevels().size()));
    // Both start outside 0 to 1, so the first point replaces them.
    double minX = 2, maxX = -1;
    for (int i = 0; i < pictures.GetRecordCount(); ++i) {
        const double x = pictures.GetRecord(i)->GetValueReal(0);
        const double y = pictures.GetRecord(i)->GetValueReal(1);
        // Here the levels are normalised too, unlike in the first test, where only the times are.
        ASSERT_TRUE(x >= 0 && x <= 1 && y >= 0 && y <= 1) << i << ": " << x << ", " << y;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    // The oldest and newest points must touch the edges of the time axis; for the levels only the
    // range is checked.
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 1);
    ASSERT_EQ(chart->LEGEND_GetItems()->Count(), 1);
    EXPECT_FALSE(chart->LEGEND_GetItems()->Item(0)->Text().isEmpty());
    EXPECT_NE(chart->LEGEND_GetItems()->Item(0)->Text(), QStringLiteral("$%MESPARAMLONG$"))
        << "the macro filled from the level's long name";
}

}  // namespace DemoTimeLineTest
