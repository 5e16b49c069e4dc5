// The water charts over the first start's demo database: the Piper series
// of Demo 2's measuring point against the hydrochemical calculator fed with
// the same analyses read straight from their table, the Stiff chart's
// newest analysis, and the year statistics of its two years of daily water
// levels against a direct computation over the stored rows.
#include "app/DemoMeasuringPointTestSupport.h"
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_MesdataBuilders.h"

#include "data/database/TYClass_Databases.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "graphics/charts/mesdata/Quarvo_ChartColumns.h"
#include "graphics/charts/mesdata/Quarvo_ReportStatistics.h"
#include "graphics/charts/mesdata/Quarvo_WaterSeries.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

namespace {

// The analysis fields of the demo's water type; its potassium is "KA", so
// the chart's parameters are mapped onto the type as a user maps them.
const std::vector<std::pair<int, const char*>> kIonFields = {
    {dpCa, "CA"},   {dpMg, "MG"}, {dpNa, "NA"},   {dpK, "KA"},    {dpHCO3, "HCO3"},
    {dpCO3, "CO3"}, {dpCl, "CL"}, {dpSO4, "SO4"}, {dpNO3, "NO3"}, {dpPH, "PH"},
};

void MapOntoDemoType(TYClass_DiagParams& AParams, const QString& APrefix)
{
    for (const auto& [number, field] : kIonFields) {
        TYClass_DiagParam* p = AParams.FindParam(number);
        ASSERT_TRUE(p) << number;
        p->SetFieldName(APrefix + QString::fromLatin1(field));
    }
}

class YearOfLevels : public IReportYearStatistic {
public:
    QString Formula() const override
    {
        return QLatin1Char('$') + QuarvoDemoWaterLevelType + QStringLiteral(":WLEVEL$");
    }
    int StartMonth() const override { return 1; }
    bool YearCaptionJan() const override { return false; }
};

double Stored(const TYClass_Table& ARows, int ARow, int AColumn)
{
    return ARows.GetRecord(ARow)->GetValue(AColumn).toDouble();
}

class DemoWaterCharts : public DemoMeasuringPointTest {
protected:
    TSeriesRequest Request(const QString& AType)
    {
        List->LoadDataGraphic(QuarvoDemoDatabaseName, QStringList{Point}, QStringList{AType},
                              InvIDListLoadOption(ivllo_WithoutTableStructures), QString());
        TSeriesRequest request;
        request.INVIDList = QStringList{Point};
        request.DatTypList = QStringList{AType};
        return request;
    }
};

// Four analyses, four rows; each row's seven picture columns are the
// calculator's points for the same analysis read from its table; every
// balance of the demo closes within 1 %, so the protocol calls none
// implausible. The Stiff chart's last record is the newest analysis.
TEST_F(DemoWaterCharts, PiperRowsAreTheCalculatorsPointsAndStiffTakesTheNewestAnalysis)
{
    auto piper = TY_Quarvo::CreateRoot<TYClass_YDChartPiper>();
    MapOntoDemoType(*piper->GetParams(), QuarvoDemoWaterAnalysisType + QLatin1Char(':'));
    piper->GetParams()->ClearProtokoll();
    auto result = TY_Quarvo::CreateRoot<TYClass_Table>();
    MakePiperSerie(*List, Request(QuarvoDemoWaterAnalysisType), *piper, *result);
    const QString protocol = piper->GetParams()->GetProtokoll();
    EXPECT_FALSE(protocol.contains(QStringLiteral("implausible"))) << protocol.toStdString();

    // The calculator over the stored values, fields by their plain names.
    const QuarvoPtr<TYClass_Table> stored = StoredRows(
        QuarvoDemoWaterAnalysisType, QStringLiteral("CA, MG, NA, KA, HCO3, CO3, CL, SO4, NO3, PH"));
    ASSERT_EQ(stored->GetRecordCount(), 4);
    ASSERT_EQ(result->GetRecordCount(), 4) << protocol.toStdString();
    auto analyses = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const auto& [number, field] : kIonFields)
        analyses->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 12, 4);
    auto calculator = TY_Quarvo::CreateRoot<TYClass_DiagParams>();
    calculator->AfterCreateOrLoad();
    MapOntoDemoType(*calculator, QString());
    calculator->InitFieldIndices(*analyses->FieldDefs(), false);
    for (int row = 0; row < stored->GetRecordCount(); ++row) {
        TYClass_Record* r = analyses->AppendRecord();
        for (int f = 0; f < int(kIonFields.size()); ++f)
            r->SetValue(f, stored->GetRecord(row)->GetValue(f));
        calculator->SetValuesFromRecord(*r);
        ASSERT_TRUE(calculator->CalculatePiper(piper->UseIonBalance())) << row;
        // Potassium came from "KA": the mapping took hold.
        EXPECT_GT(calculator->ReadDaten().Param[dpK], 0) << row;
        const Piper_Parameter& p = calculator->PiperResults();
        const double expected[] = {p.x_Kation,    p.y_Kation,   0, p.x_Anion, p.y_Anion,
                                   p.x_Vierstoff, p.y_Vierstoff};
        for (int c : {ChartColumn::X, ChartColumn::Y, ChartColumn::PiperAnionX, ChartColumn::PiperAnionY,
                      ChartColumn::PiperDiamondX, ChartColumn::PiperDiamondY})
            EXPECT_NEAR(result->GetRecord(row)->GetValue(c).toDouble(), expected[c], 1e-6)
                << "analysis " << row << ", column " << c;
    }

    // Stiff: calcium left, chloride right; the newest is the Na-Cl water.
    auto stiff = TY_Quarvo::CreateRoot<TYClass_YDChartStiff>();
    stiff->YDChartDataSource()->SetDataSourceType(kSummaryLocation);
    auto* line = stiff->ChartParamsLists()->AddClassToCollection<TYClass_ChartParamsList>();
    line->AfterCreateOrLoad();
    line->SingleChartParams()->ParamAt(0)->SetFormula(QLatin1Char('$') + QuarvoDemoWaterAnalysisType +
                                                      QStringLiteral(":CA$"));
    line->SingleChartParams()->ParamAt(1)->SetFormula(QLatin1Char('$') + QuarvoDemoWaterAnalysisType +
                                                      QStringLiteral(":CL$"));
    stiff->YDTimeAxisRange()->SetStiffRecordType(srt_Last);
    MakeStiffChart(*List, Request(QuarvoDemoWaterAnalysisType), *stiff);
    ASSERT_EQ(stiff->ResultTableLeft()->GetRecordCount(), 1);
    EXPECT_DOUBLE_EQ(stiff->ResultTableLeft()->GetRecord(0)->GetValue(ChartColumn::StiffValue).toDouble(),
                     Stored(*stored, stored->GetRecordCount() - 1, 0));
    EXPECT_DOUBLE_EQ(stiff->ResultTableRight()->GetRecord(0)->GetValue(ChartColumn::StiffValue).toDouble(),
                     Stored(*stored, stored->GetRecordCount() - 1, 6));
    stiff->YDTimeAxisRange()->SetStiffRecordType(srt_First);
    MakeStiffChart(*List, Request(QuarvoDemoWaterAnalysisType), *stiff);
    EXPECT_DOUBLE_EQ(stiff->ResultTableLeft()->GetRecord(0)->GetValue(ChartColumn::StiffValue).toDouble(),
                     Stored(*stored, 0, 0));
}

// Two years of daily levels (2024, a leap year, and 2025): the 24 monthly
// means, each year's mean, minimum and maximum equal the same numbers
// worked out with std:: algorithms over the rows as stored.
TEST_F(DemoWaterCharts, YearStatisticsOfTheTwoYearsOfLevelsAgainstTheStoredRows)
{
    const QuarvoPtr<TYClass_Table> stored =
        StoredRows(QuarvoDemoWaterLevelType, QStringLiteral("SMPDATE, WLEVEL"));
    ASSERT_EQ(stored->GetRecordCount(), 731);
    std::map<std::pair<int, int>, std::vector<double>> months;
    std::map<int, std::vector<double>> years;
    for (int i = 0; i < stored->GetRecordCount(); ++i) {
        const TYClass_Record& row = *stored->GetRecord(i);
        const QDate day = QDate::fromString(row.GetValue(0).left(10), Qt::ISODate);
        ASSERT_TRUE(day.isValid()) << row.GetValue(0).toStdString();
        bool number = false;
        const double v = row.GetValue(1).toDouble(&number);
        ASSERT_TRUE(number) << row.GetValue(1).toStdString();
        months[{day.year(), day.month()}].push_back(v);
        years[day.year()].push_back(v);
    }
    ASSERT_EQ(years.size(), 2u);
    auto mean = [](const std::vector<double>& A) {
        return std::accumulate(A.begin(), A.end(), 0.0) / double(A.size());
    };

    auto result = TY_Quarvo::CreateRoot<TYClass_Table>();
    YearOfLevels statistic;
    CalcYearStatistic(*List, Request(QuarvoDemoWaterLevelType), statistic, *result);
    int checked = 0;
    for (const auto& [year, values] : years) {
        const TYClass_Record* found = nullptr;
        for (int i = 0; i < result->GetRecordCount(); ++i)
            if (result->GetRecord(i)->GetValue(YearStatColumn::Year) == QString::number(year))
                found = result->GetRecord(i);
        ASSERT_TRUE(found) << year;
        for (int m = 1; m <= 12; ++m, ++checked)
            EXPECT_NEAR(found->GetValue(m).toDouble(), mean(months[{year, m}]), 1e-7) << year << "-" << m;
        EXPECT_NEAR(found->GetValue(YearStatColumn::Mean).toDouble(), mean(values), 1e-7) << year;
        EXPECT_DOUBLE_EQ(found->GetValue(YearStatColumn::Min).toDouble(),
                         *std::min_element(values.begin(), values.end()))
            << year;
        EXPECT_DOUBLE_EQ(found->GetValue(YearStatColumn::Max).toDouble(),
                         *std::max_element(values.begin(), values.end()))
            << year;
    }
    EXPECT_EQ(checked, 24);
}

}  // namespace
