// The series of the water-analysis diagrams over linked measurements of a
// location: the Piper and Durov rows of an evaluable sample (none for one
// that is not), the DurovN protocol, the Schoeller rows and their formula
// errors, and the Stiff chart's sample of its time window.
#include "graphics/charts/mesdata/Quarvo_WaterSeries.h"

#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/charts/mesdata/Quarvo_ChartColumns.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"

namespace {

// A water of 4 mmol(eq)/l of cations and of anions (the balance is 0):
// Ca 2, Mg 1, Na 0.9, K 0.1; HCO3 2, Cl 1, SO4 1 (as mg/l through the
// calculator's factors).
const std::vector<std::pair<const char*, double>> kBalancedWater = {
    {"CA", 2 / 0.0499},   {"MG", 1 / 0.0822}, {"NA", 0.9 / 0.0435}, {"K", 0.1 / 0.0256},
    {"HCO3", 2 / 0.0164}, {"CL", 1 / 0.0282}, {"SO4", 1 / 0.0208},
};

// Lets a test write samples of one location, run a series builder over them and read the rows
// back. The constructor sets up the water type before the list takes the description over, then
// points Request at the location and type that Water writes to. The builders fill Result, and a
// test that uses it for a second run replaces or clears it first.
class WaterSeries : public MesdataTest {
protected:
    WaterSeries()
    {
        WaterAnalysisType();
        List->InitalizeMeasurementDescription(*Desc, QString());
        Result = TY_Quarvo::CreateRoot<TYClass_Table>();
        Request.INVIDList = QStringList{kMesLocation};
        Request.DatTypList = QStringList{QStringLiteral("WAS")};
    }
    // Names the sample S plus its date, which is the text the protocol test searches for.
    void Water(const char* ADate, const std::vector<std::pair<const char*, double>>& AValues,
               const char* ATime = "")
    {
        TFieldValues values;
        // With 17 significant digits a double survives the way through text unchanged, so 2 /
        // 0.0499 comes back as the same number.
        for (const auto& [name, v] : AValues)
            values.emplace_back(name, QString::number(v, 'g', 17));
        Rec(kMesLocation, "WAS", QStringLiteral("S") + QString::fromLatin1(ADate), QString::fromLatin1(ADate),
            values, QString::fromLatin1(ATime));
    }
    // Text that is no number reads as 0, and the row has to exist, so the tests check the record
    // count before they rely on this.
    double Cell(int ARow, int AColumn) const { return Result->GetRecord(ARow)->GetValue(AColumn).toDouble(); }

    QuarvoPtr<TYClass_Table> Result;
    TSeriesRequest Request;
};

TEST_F(WaterSeries, PiperAndDurovRowsOfAnEvaluableSampleOnly)
{
    Water("01.03.2024", kBalancedWater);
    Water("02.03.2024", {{"CA", 40}});  // no anion: not evaluable
    auto piper = TY_Quarvo::CreateRoot<TYClass_YDChartPiper>();
    MakePiperSerie(*List, Request, *piper, *Result);
    ASSERT_EQ(Result->GetRecordCount(), 1);
    // The cation share of Ca 0.5, of Mg 0.25; of SO4 0.25, of Cl 0.25.
    const double expected[] = {-0.5 - 0.866 * 0.25 / 1.732 - 0.02, 0.866 * 0.25, 0,
                               0.866 * 0.25 / 1.732 + 0.25 + 0.02, 0.866 * 0.25, -0.125,
                               std::sqrt(3.0) / 2 * 1.25 + 0.02};
    // In numbers the points are (-0.645, 0.2165) for the cations, (0.395, 0.2165) for the anions
    // and about (-0.125, 1.1025) for the diamond. Column 2 is not checked; its 0 in the list only
    // keeps the positions in step with the columns.
    for (int c : {0, 1, 3, 4, 5, 6})
        EXPECT_NEAR(Cell(0, c), expected[c], 2e-6) << "column " << c;

    Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    auto durov = TY_Quarvo::CreateRoot<TYClass_YDChartDurov>();
    MakeDurovSerie(*List, Request, *durov->GetParams(), *Result);
    ASSERT_EQ(Result->GetRecordCount(), 1);
    // The square's point: the anions' x (Cl 0.25 + SO4 0.25 / 2), the cations' y.
    EXPECT_NEAR(Cell(0, ChartColumn::DurovSquareX), 0.375, 2e-6);
    // Compared as stored, not within a tolerance: the square's point repeats the anions' x and the
    // cations' y digit for digit.
    EXPECT_EQ(Result->GetRecord(0)->GetValue(ChartColumn::DurovSquareX),
              Result->GetRecord(0)->GetValue(ChartColumn::DurovAnionX));
    EXPECT_EQ(Result->GetRecord(0)->GetValue(ChartColumn::DurovSquareY),
              Result->GetRecord(0)->GetValue(ChartColumn::Y));

    // The classification of the sample's own record: the diamond's point.
    double x = 99;
    // 99 lies far from the expected coordinates, so it shows whether the call wrote to x and y.
    double y = 99;
    const TYClass_Record* record = Loaded(kMesLocation, "WAS").GetRecord(0);
    EXPECT_TRUE(AreaClassification_Piper(*piper->GetParams(), *record, x, y));
    EXPECT_NEAR(x, expected[5], 2e-6);
    EXPECT_NEAR(y, expected[6], 2e-6);
    x = y = 99;
    EXPECT_FALSE(
        AreaClassification_Piper(*piper->GetParams(), *Loaded(kMesLocation, "WAS").GetRecord(1), x, y));
    // Record 1 is the sample with calcium alone: the call returns false and leaves x as it was.
    EXPECT_EQ(x, 99);
    EXPECT_TRUE(AreaClassification_Durov(*durov->GetParams(), *record, x, y));
    EXPECT_NEAR(x, 0.375, 2e-6);
}

TEST_F(WaterSeries, TheProtocolNamesTheAnalysisWhoseBalanceIsNotPlausible)
{
    Water("01.03.2024", kBalancedWater);
    // Half as much chloride again: anions 4.5 against cations 4 (an error of 11.76 %).
    auto unbalanced = kBalancedWater;
    // Entry 5 of the list is chloride. The error is taken against the mean of both sums: (4 - 4.5)
    // / 4.25 = -11.76 %, negative because the anions outweigh the cations.
    unbalanced[5].second = 1.5 / 0.0282;
    Water("02.03.2024", unbalanced);
    auto piper = TY_Quarvo::CreateRoot<TYClass_YDChartPiper>();
    piper->GetParams()->ClearProtokoll();
    MakePiperSerie(*List, Request, *piper, *Result);
    const QString protocol = piper->GetParams()->GetProtokoll();
    // The heading of the second analysis splits the protocol: what stands before it belongs to the
    // first, what follows to the second. A heading that is missing gives -1 and one at the very
    // start gives 0, and both fail the assertion.
    const qsizetype second = protocol.indexOf(QStringLiteral("S02.03.2024 / 02.03.2024"));
    ASSERT_GT(second, 0) << protocol.toStdString();
    EXPECT_FALSE(protocol.left(second).contains(QStringLiteral("implausible")));
    EXPECT_TRUE(protocol.mid(second).contains(QStringLiteral("Ion balance error in % : -11.76")));
    EXPECT_TRUE(protocol.mid(second).contains(QStringLiteral("implausible")));
    // Both analyses are complete: both have their point.
    EXPECT_EQ(Result->GetRecordCount(), 2);
}

TEST_F(WaterSeries, DurovNWithIncompleteAxesGivesOnlyItsProtocol)
{
    Water("01.03.2024", kBalancedWater);
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChartDurovN>();
    // The old text shows that the builder replaces the protocol instead of adding to it. No axis
    // formula is set in this test, which is what makes the parameters incomplete.
    chart->Protokoll = QStringLiteral("old");
    MakeDurovNSerie(*List, Request, *chart, *Result);
    EXPECT_EQ(chart->Protokoll, QStringLiteral("Missing axis parameter setting."));
    EXPECT_EQ(Result->GetRecordCount(), 0);
}

TEST_F(WaterSeries, DurovNRowsWithTheSidePlotsAndAFailingPlotFormula)
{
    Water("01.03.2024", kBalancedWater);
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChartDurovN>();
    for (TYClass_YDChartTriangleDurov* t :
         {chart->YDChartTriangleDurovLeft(), chart->YDChartTriangleDurovTop()}) {
        t->YDChartParameterTop()->SetFormula(QStringLiteral("$WAS:CA$"));
        t->YDChartParameterBottom()->SetFormula(QStringLiteral("$WAS:MG$"));
        t->YDChartParameterRight()->SetFormula(QStringLiteral("$WAS:NA$"));
    }
    TYClass_YDChartDurovExt* ext = chart->YDChartDurovExt();
    ext->SetUseExt(true);
    ext->YDChartDurovXYRight()->YDChartAxis()->GetChartParameter()->SetFormula(QStringLiteral("$WAS:CL$"));
    ext->YDChartDurovXYBottom()->YDChartAxis()->GetChartParameter()->SetFormula(QStringLiteral("$WAS:SO4$"));
    MakeDurovNSerie(*List, Request, *chart, *Result);
    ASSERT_EQ(Result->GetRecordCount(), 1);
    EXPECT_TRUE(chart->Protokoll.isEmpty());
    // The side plots take the plain mg/l values: SO4 about 48.08 at the bottom and chloride about
    // 35.46 on the right.
    EXPECT_NEAR(Cell(0, ChartColumn::DurovNBottomValue), 1 / 0.0208, 1e-5);
    EXPECT_NEAR(Cell(0, ChartColumn::DurovNRightValue), 1 / 0.0282, 1e-5);

    // A plot formula that cannot be computed: no row, the formula in the protocol.
    const QString failing = QStringLiteral("$WAS:CL$ / 0");
    ext->YDChartDurovXYRight()->YDChartAxis()->GetChartParameter()->SetFormula(failing);
    Result->ClearRecords();
    MakeDurovNSerie(*List, Request, *chart, *Result);
    EXPECT_EQ(Result->GetRecordCount(), 0);
    EXPECT_EQ(chart->Protokoll, FormulaFailedText(failing));
    EXPECT_TRUE(chart->Protokoll.contains(failing));
}

TEST_F(WaterSeries, SchoellerRowsAndFormulaErrors)
{
    Water("01.03.2024", kBalancedWater);
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChartSchoeller>();
    TYClass_SchoellerChartParams* params = chart->GetSchoellerChartParams();
    // Empties the list, so that the two formulas below are its only entries and ParamAt(1) is
    // chloride further down.
    params->FreeAll();
    for (const char* f : {"$WAS:CA$ * 0.0499", "$WAS:CL$ * 0.0282"})
        params->AddClassToCollection<TYClass_SchoellerChartParam>()->SetFormula(QString::fromLatin1(f));
    chart->SetStartOnAxis(false);
    MakeSchoellerSerie(*List, Request, *chart, *Result);
    ASSERT_EQ(Result->GetRecordCount(), 1);
    // A row holds pairs of axis position and value: position 1 with calcium 2, then position 2
    // with chloride 1. The factors in the formulas turn mg/l back into mmol(eq)/l.
    EXPECT_EQ(Result->GetRecord(0)->GetValue(0), QStringLiteral("1"));
    EXPECT_NEAR(Cell(0, 1), 2, 1e-6);
    EXPECT_EQ(Result->GetRecord(0)->GetValue(2), QStringLiteral("2"));
    EXPECT_NEAR(Cell(0, 3), 1, 1e-6);
    chart->SetStartOnAxis(true);
    Result->ClearRecords();
    MakeSchoellerSerie(*List, Request, *chart, *Result);
    EXPECT_EQ(Result->GetRecord(0)->GetValue(0), QStringLiteral("0"));

    // The dangling plus makes the second formula invalid. The valid calcium formula does not save
    // the row, and only the failing formula is in the protocol, followed by a line break.
    params->ParamAt(1)->SetFormula(QStringLiteral("$WAS:CL$ +"));
    Result->ClearRecords();
    MakeSchoellerSerie(*List, Request, *chart, *Result);
    EXPECT_EQ(Result->GetRecordCount(), 0);
    EXPECT_EQ(chart->Protokoll, FormulaFailedText(QStringLiteral("$WAS:CL$ +")) + QStringLiteral("\r\n"));
}

// Adds a Stiff chart with one row, calcium on the left and chloride on the right, and three
// samples a day apart. The tens digit tells the day and chloride is one above calcium, so a value
// shows which sample and which side it came from.
class StiffSeries : public WaterSeries {
protected:
    StiffSeries()
    {
        Chart = TY_Quarvo::CreateRoot<TYClass_YDChartStiff>();
        Chart->YDChartDataSource()->SetDataSourceType(kSummaryLocation);
        auto* row = Chart->ChartParamsLists()->AddClassToCollection<TYClass_ChartParamsList>();
        row->AfterCreateOrLoad();
        row->SingleChartParams()->ParamAt(0)->SetFormula(QStringLiteral("$WAS:CA$"));
        row->SingleChartParams()->ParamAt(1)->SetFormula(QStringLiteral("$WAS:CL$"));
        Water("01.03.2024", {{"CA", 10}, {"CL", 11}}, "08:00");
        Water("02.03.2024", {{"CA", 20}, {"CL", 21}}, "08:00");
        Water("03.03.2024", {{"CA", 30}, {"CL", 31}}, "08:00");
    }
    static double At(int ADay, int AHour)
    {
        return DateTimeToChartTime(QDateTime(QDate(2024, 3, ADay), QTime(AHour, 0)));
    }
    QString Left() const
    {
        // An empty string stands for no row, so a missing row fails the comparison instead of
        // reading a record that is not there.
        const TYClass_Table* t = Chart->ResultTableLeft();
        return t->GetRecordCount() ? t->GetRecord(0)->GetValue(ChartColumn::StiffValue) : QString();
    }

    QuarvoPtr<TYClass_YDChartStiff> Chart;
};

TEST_F(StiffSeries, TheFirstOrTheLastSampleOfTheTimeWindowBoundsIncluded)
{
    MakeStiffChart(*List, Request, *Chart);
    EXPECT_EQ(Left(), QStringLiteral("10.000000"));
    EXPECT_EQ(Chart->ResultTableRight()->GetRecord(0)->GetValue(0), QStringLiteral("11.000000"));
    // The stamps are kept with 8 decimals of a day: the same millisecond.
    EXPECT_EQ(ChartTimeToMSecs(Chart->TimeRangeStart()), ChartTimeToMSecs(At(1, 8)));
    // The range spans all three samples, not just the one drawn.
    EXPECT_EQ(ChartTimeToMSecs(Chart->TimeRangeEnd()), ChartTimeToMSecs(At(3, 8)));

    Chart->YDTimeAxisRange()->SetStiffRecordType(srt_Last);
    MakeStiffChart(*List, Request, *Chart);
    EXPECT_EQ(Left(), QStringLiteral("30.000000"));

    // A window ending exactly at the second sample (as a sum of hours,
    // which a comparison of doubles can miss) takes it as the last one.
    TYClass_YDTimeAxisRange* range = Chart->YDTimeAxisRange();
    range->SetStartType(tiaxt_absolut);
    range->SetEndType(tiaxt_absolut);
    // The first sample is at 08:00, an hour before this start, and the third comes a day after the
    // end. Only the second is left, so first and last give the same value below.
    range->SetStartAbsolute(At(1, 9));
    range->SetEndAbsolute(At(2, 0) + 8 * (1.0 / 24));
    MakeStiffChart(*List, Request, *Chart);
    EXPECT_EQ(Left(), QStringLiteral("20.000000"));
    range->SetStiffRecordType(srt_First);
    MakeStiffChart(*List, Request, *Chart);
    EXPECT_EQ(Left(), QStringLiteral("20.000000"));

    // No sample in the window: the tables are cleared.
    range->SetStartAbsolute(At(4, 0));
    range->SetEndAbsolute(At(5, 0));
    MakeStiffChart(*List, Request, *Chart);
    EXPECT_EQ(Chart->ResultTableLeft()->GetRecordCount(), 0);
    EXPECT_EQ(Chart->GetMaxXValue(), 0);
}

TEST_F(StiffSeries, AFailingFormulaClearsTheTablesAndIsInTheProtocol)
{
    // A good run first, so that the tables have something to lose; its largest value is the 11 on
    // the right.
    MakeStiffChart(*List, Request, *Chart);
    ASSERT_EQ(Chart->ResultTableLeft()->GetRecordCount(), 1);
    EXPECT_DOUBLE_EQ(Chart->GetMaxXValue(), 11);
    Chart->ChartParamsLists()->RowAt(0)->SingleChartParams()->ParamAt(1)->SetFormula(
        QStringLiteral("$WAS:NONE$"));
    MakeStiffChart(*List, Request, *Chart);
    EXPECT_EQ(Chart->ResultTableLeft()->GetRecordCount(), 0);
    EXPECT_EQ(Chart->Protokoll, FormulaFailedText(QStringLiteral("$WAS:NONE$")) + QStringLiteral("\r\n"));
}

}  // namespace
