// The Stiff chart's rows: their places on the Y axis, the result tables of
// the left and the right parameters, the largest value and the labels.
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"

namespace {

// Holds a fresh chart for one test. The helpers only fill rows and read tables; the tests call
// PrepareResultTable themselves, so added rows reach the tables only then.
class StiffChart : public ChartsTest {
protected:
    StiffChart() { Chart = TY_Quarvo::CreateRoot<TYClass_YDChartStiff>(); }
    void AddRow(const char* ALeft, double ALeftValue, const char* ARight, double ARightValue)
    {
        auto* row = Chart->ChartParamsLists()->AddClassToCollection<TYClass_ChartParamsList>();
        row->AfterCreateOrLoad();
        TYClass_SingleChartParams* params = row->SingleChartParams();
        params->ParamAt(0)->SetTitle(QString::fromLatin1(ALeft));
        params->ParamAt(0)->Value = ALeftValue;
        params->ParamAt(1)->SetTitle(QString::fromLatin1(ARight));
        params->ParamAt(1)->Value = ARightValue;
    }
    // Turns each record into "value@position", so one list comparison checks the six-decimal texts
    // and the order of the records together.
    static QStringList Rows(const TYClass_Table& ATable)
    {
        QStringList rows;
        for (int i = 0; i < ATable.GetRecordCount(); ++i)
            rows << ATable.GetRecord(i)->GetValue(0) + QLatin1Char('@') + ATable.GetRecord(i)->GetValue(1);
        return rows;
    }
    QuarvoPtr<TYClass_YDChartStiff> Chart;
};

TEST_F(StiffChart, RowsSitEvenlyFromTheTopWithAFreePitchAboveAndBelow)
{
    // With no rows the tables still exist but hold no records, and the maximum falls back to 0.
    Chart->PrepareResultTable();
    EXPECT_EQ(Chart->ResultTableLeft()->GetRecordCount(), 0);
    EXPECT_EQ(Chart->ResultTableRight()->GetRecordCount(), 0);
    EXPECT_EQ(Chart->GetMaxXValue(), 0);

    // A single row sits in the middle: (1 - 0) / (1 + 1) = 0.5.
    AddRow("Ca", 2, "Cl", 1.5);
    Chart->PrepareResultTable();
    EXPECT_EQ(Rows(*Chart->ResultTableRight()), QStringList{"1.500000@0.500000"});

    // With three rows the positions are 3/4, 2/4 and 1/4, so Ca moves from 0.5 to 0.75. Three
    // records, not four, show that the tables are built anew.
    AddRow("Mg", 4.25, "SO4", 1);
    AddRow("Na", 0.5, "HCO3", 3);
    Chart->PrepareResultTable();
    EXPECT_EQ(Rows(*Chart->ResultTableLeft()),
              (QStringList{"2.000000@0.750000", "4.250000@0.500000", "0.500000@0.250000"}));
    EXPECT_EQ(Rows(*Chart->ResultTableRight()),
              (QStringList{"1.500000@0.750000", "1.000000@0.500000", "3.000000@0.250000"}));
    // The largest of both sides.
    EXPECT_DOUBLE_EQ(Chart->GetMaxXValue(), 4.25);

    Chart->PrepareCategoriesLabelsRight();
    // The reference stays bound to the axis's own list, so the later call for the left labels
    // shows through it too.
    const TCategorieLabels& labels = Chart->YDChartAxisY()->GetAxisParams()->CategorieLabels;
    ASSERT_EQ(labels.Count(), 3);
    EXPECT_EQ(labels.At(0).LabelCaption, QStringLiteral("Cl"));
    EXPECT_DOUBLE_EQ(labels.At(2).LabelPosition, 0.25);
    // The count is still 3, so the left titles replace the right ones and are not appended.
    Chart->PrepareCategoriesLabelsLeft();
    ASSERT_EQ(labels.Count(), 3);
    EXPECT_EQ(labels.At(1).LabelCaption, QStringLiteral("Mg"));

    // The maximum is read from the tables, so it drops to 0 here although no row was removed.
    Chart->ClearResultTable();
    EXPECT_EQ(Chart->ResultTableLeft()->GetRecordCount(), 0);
    EXPECT_EQ(Chart->GetMaxXValue(), 0);
}

}  // namespace
