// The chart series at run time: value ranges, categories, statistics, the
// clearing of their tables, quick-view selectors, frame-query renaming and
// the data types of the XY formulas.
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/queries/object/TYClass_Selector.h"

#include <vector>

namespace {

// Gives each test its own chart parameters with an empty series collection. Params owns
// everything; Series only points into it and is valid as long as Params lives.
class ChartSeries : public ChartsTest {
protected:
    ChartSeries()
    {
        Params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
        Series = Params->DrawSeries()->Series();
    }
    // A series whose value table has the columns of a chart kind's builder
    // (eight text columns) and the rows given, column by column.
    TYClass_YDChartSerie* SerieWith(const std::vector<std::vector<QString>>& Rows)
    {
        // The series joins the shared collection, so series from several calls in one test add up,
        // and calls on Series reach all of them.
        TYClass_YDChartSerie* s = Series->AddSerie();
        Fill(*s, Rows);
        return s;
    }
    // Expects a table without columns, as a new series has it; a second call on the same table
    // would add the eight fields again.
    static void Fill(TYClass_YDChartSerie& S, const std::vector<std::vector<QString>>& Rows)
    {
        TYClass_Table* t = S.Pictures();
        TYClass_FieldDefs* fields = t->TableStructure()->GetFieldDefs();
        // All eight are needed even for short rows, because the category labels are read from
        // column 7.
        for (int c = 0; c < 8; ++c)
            fields->AddField(QStringLiteral("F%1").arg(c), QStringLiteral("C"), 50, 0);
        for (const std::vector<QString>& row : Rows) {
            // A row may have fewer than eight texts; the columns after its last one are not set.
            TYClass_Record* r = t->AppendRecord();
            for (size_t c = 0; c < row.size(); ++c)
                r->SetValue(int(c), row[c]);
        }
    }
    QuarvoPtr<TYClass_YDChartParams> Params;
    TYClass_YDChartSeries* Series = nullptr;
};

TEST_F(ChartSeries, ValueRangesOfOneColumnAndOfTheSchoellerColumns)
{
    TYClass_YDChartSerie* empty = SerieWith({});
    // Values other than 0 show that the calculation sets the range back even when there is no
    // record to read.
    empty->DataMinValue = 7;
    empty->DataMaxValue = 9;
    empty->CalculateDataMinMax(1);
    EXPECT_EQ(empty->DataMinValue, 0);
    EXPECT_EQ(empty->DataMaxValue, 0);

    // Values that are no numbers are skipped, not read as 0.
    TYClass_YDChartSerie* s =
        SerieWith({{"1", "12.5", "-3", "100"}, {"2", "", "4", "x"}, {"3", "2.25", "-8", "7"}});
    // Column 1 holds 12.5, an empty text and 2.25. Read as 0, the empty text would pull the
    // minimum down to 0.
    s->CalculateDataMinMax(1);
    EXPECT_EQ(s->DataMinValue, 2.25);
    EXPECT_EQ(s->DataMaxValue, 12.5);
    // Every second column from column 1: 1 and 3.
    s->CalculateDataMinMaxSchoeller(1, 2);
    // Column 3 adds 100 and 7 and the skipped "x", so only the maximum moves, from 12.5 to 100.
    EXPECT_EQ(s->DataMinValue, 2.25);
    EXPECT_EQ(s->DataMaxValue, 100);
    // Columns 0 and 2 hold 1, 2, 3 and -3, 4, -8, hence -8 to 4. The start column is itself part
    // of the range.
    s->CalculateDataMinMaxSchoeller(0, 2);
    EXPECT_EQ(s->DataMinValue, -8);
    EXPECT_EQ(s->DataMaxValue, 4);
    // With no column to read the range falls back to 0 and does not keep the -8 and 4 of the call
    // before.
    s->CalculateDataMinMaxSchoeller(0, 0);
    EXPECT_EQ(s->DataMinValue, 0);
    EXPECT_EQ(s->DataMaxValue, 0);
}

TEST_F(ChartSeries, RecordsBecomeCategoriesWithTheirLabels)
{
    // The axis belongs to no chart: the labels go into whichever axis is handed over.
    auto axis = TY_Quarvo::CreateRoot<TYClass_ValueAxisParams>();
    axis->ClearCategoriesLabels();
    TYClass_YDChartSerie* empty = SerieWith({});
    empty->CalculateCategorieLabels(*axis);
    ASSERT_EQ(axis->CategorieLabels.Count(), 2) << "only the two empty labels at 0 and 1";
    EXPECT_EQ(axis->CategorieLabels.At(0).LabelPosition, 0);
    EXPECT_EQ(axis->CategorieLabels.At(1).LabelPosition, 1);

    TYClass_YDChartSerie* s =
        SerieWith({{"0.4", "5", "", "", "", "", "", "B-1"}, {"0.7", "6", "", "", "", "", "", "B-2"}});
    // The axis still has the two labels of the empty series. Four labels now, not six, show that
    // the list is cleared before it is filled.
    s->CalculateCategorieLabels(*axis);
    ASSERT_EQ(axis->CategorieLabels.Count(), 4);
    // Index 0 is the empty end label, so the first record stands at index 1 and the closing label
    // at index 3.
    EXPECT_EQ(axis->CategorieLabels.At(1).LabelCaption, "B-1");
    EXPECT_EQ(axis->CategorieLabels.At(1).LabelPosition, 0.4);
    EXPECT_EQ(axis->CategorieLabels.At(2).LabelCaption, "B-2");
    EXPECT_EQ(axis->CategorieLabels.At(3).LabelCaption, "");
    // Called last because it overwrites the positions 0.4 and 0.7 in column 0, from which the
    // labels above were made.
    s->CalculateXRecordCategories();
    EXPECT_EQ(s->Pictures()->GetRecord(0)->GetValue(0), "1");
    EXPECT_EQ(s->Pictures()->GetRecord(1)->GetValue(0), "2");
}

TEST_F(ChartSeries, StatisticsOverAllValuesAndOverTheShownRange)
{
    // X in column 0 (0..1 when normalised), the value in column 1.
    TYClass_YDChartSerie* s = SerieWith({{"0.1", "2"}, {"0.5", "4"}, {"0.9", "9"}, {"1.5", "100"}});
    // The mean is (2 + 4 + 9 + 100) / 4 = 115 / 4 = 28.75.
    s->CalculateSummaryStatistic();
    EXPECT_EQ(s->FullStatisticResults().Res_Count, 4);
    EXPECT_EQ(s->FullStatisticResults().Res_Min, 2);
    EXPECT_EQ(s->FullStatisticResults().Res_Max, 100);
    EXPECT_DOUBLE_EQ(s->FullStatisticResults().Res_Mean, 28.75);
    // The shown range holds the records with x in 0..1.
    s->CalculateShowRangeStatistic(true);
    // The record at x = 1.5 drops out and takes its value 100 with it, which leaves 2, 4 and 9.
    EXPECT_EQ(s->RangeStatisticResults().Res_Count, 3);
    EXPECT_EQ(s->RangeStatisticResults().Res_Max, 9);
    // Without normalised values x = 1.5 counts again. The range statistic now holds all four
    // records, with the maximum 100, and the check of its position further down builds on that.
    s->CalculateShowRangeStatistic(false);
    EXPECT_EQ(s->RangeStatisticResults().Res_Count, 4);

    // As positions on an axis 0 to 200 (a user range): the mean 28.75 at
    // 0.14375.
    auto axis = TY_Quarvo::CreateRoot<TYClass_ValueAxisParams>();
    // The fixed range makes the expected positions plain: each is the value divided by 200.
    axis->SetUserRange(true);
    axis->SetUserVon(0);
    axis->SetUserBis(200);
    s->CalculateSummaryStatistic();
    s->NormiereStatistic(*axis);
    EXPECT_NEAR(s->FullStatisticResults().NRes_Mean, 0.14375, 1e-12);
    // 100 / 200 = 0.5. The range statistic gives the same figure because its last calculation
    // included the value 100.
    EXPECT_NEAR(s->FullStatisticResults().NRes_Max, 0.5, 1e-12);
    EXPECT_NEAR(s->RangeStatisticResults().NRes_Max, 0.5, 1e-12);

    // Every series of the collection.
    TYClass_YDChartSerie* other = SerieWith({{"0", "1"}, {"1", "3"}});
    // The second series was never calculated on its own, so its count of 2 can come only from the
    // call on the collection.
    Series->CalculateSummaryStatistic();
    EXPECT_EQ(other->FullStatisticResults().Res_Count, 2);
}

TEST_F(ChartSeries, ClearingGivesNewEmptyTablesAndResetsTheLegendTexts)
{
    EXPECT_FALSE(Series->HasPictures()) << "no series";
    // This series has columns but no records. It comes first, so the search has to go past it to
    // find the record of the next one.
    TYClass_YDChartSerie* empty = SerieWith({});
    TYClass_YDChartSerie* s = SerieWith({{"1", "2"}});
    EXPECT_TRUE(Series->HasPictures());
    // The pointer is used again after the clearing: the macro itself must survive, and only its
    // text is emptied.
    auto* macro = s->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>();
    macro->LegendText = QStringLiteral("old text");
    Series->ClearPictures();
    EXPECT_FALSE(Series->HasPictures());
    // The table is fetched anew each time, since clearing puts another one in the place of the
    // old.
    EXPECT_NE(s->Pictures(), nullptr);
    EXPECT_EQ(s->Pictures()->GetRecordCount(), 0);
    // The old table had eight columns. Finding none shows that the table was replaced and not
    // merely emptied of its records.
    EXPECT_EQ(s->Pictures()->TableStructure()->GetFieldDefs()->Count(), 0) << "a table without columns";
    EXPECT_TRUE(macro->LegendText.isEmpty());
    EXPECT_EQ(empty->Pictures()->GetRecordCount(), 0);
}

// A series whose pre-selection and table selection offer a quick-view
// selector each.
void AddQuickViewSelectors(TYClass_YDChartSerie& S, const QString& Name)
{
    // Both conditions are plain ones without a parameter, which matters for the change checks of
    // the test below. The endings " pre" and " table" tell in the collected list which source an
    // entry came from.
    TYClass_Selector* selector = S.DataSource()->PreSelection()->Selectors()->AddSelector();
    selector->SetSelectorName(Name + QStringLiteral(" pre"));
    selector->SetAllowQuickConfig(true);
    selector->SetExpressionMacro(QStringLiteral("$A$ = 1"));
    TYClass_TableSelection* table = S.DataSource()->TableSelection();
    table->SetSelectionName(Name + QStringLiteral(" table"));
    table->SetAllowQuickConfig(true);
    table->SetExpressionMacro(QStringLiteral("$B$ = 2"));
}

TEST_F(ChartSeries, QuickViewSelectorsOfPreSelectionsAndTableSelections)
{
    // The query series is added first, so the expected order shows two things: the list follows
    // the order of the series, and within a series the pre-selection comes before the table
    // selection.
    TYClass_YDChartSerie* query = Series->AddSerie();
    query->DataSource()->SetDataSourceType(ydds_QueryResult);
    AddQuickViewSelectors(*query, QStringLiteral("Q"));
    TYClass_YDChartSerie* filters = Series->AddSerie();
    AddQuickViewSelectors(*filters, QStringLiteral("F"));

    TChartQVSelectorList list;
    EXPECT_TRUE(Series->HasQVSelectors(&list));
    QStringList names;
    for (const auto& entry : list)
        names << entry.first;
    // A query result's pre-selection is not the chart's: not asked.
    EXPECT_EQ(names, (QStringList{"Q table", "F pre", "F table"}));
    // Without a list only the yes or no is wanted, and null is a permitted argument.
    EXPECT_TRUE(Series->HasQVSelectors(nullptr));

    // A changed selector of each kind; every series is asked. A value sets
    // only a parameter: a selector without one keeps its condition.
    TYClass_Selector* filterPre = filters->DataSource()->PreSelection()->Selectors()->SelectorAt(0);
    EXPECT_FALSE(Series->HasChangedQVSelectors(QStringLiteral("f PRE"), QStringLiteral("$A$ = 5")));
    EXPECT_EQ(filterPre->ExpressionMacro(), "$A$ = 1");
    // With a placeholder in the condition the same call does report a change: the value 5 takes
    // its place and the expression becomes "$A$ = 5". The name is found although "f PRE" and "F
    // pre" differ in case.
    filterPre->SetExpressionMacro(QStringLiteral("$A$ = %NUMERICPARAM"));
    EXPECT_TRUE(Series->HasChangedQVSelectors(QStringLiteral("f PRE"), QStringLiteral("5")));
    EXPECT_EQ(filterPre->Expression(), "$A$ = 5");
    EXPECT_FALSE(Series->HasChangedQVSelectors(QStringLiteral("Q pre"), QStringLiteral("x")));
    EXPECT_EQ(query->DataSource()->PreSelection()->Selectors()->SelectorAt(0)->ExpressionMacro(), "$A$ = 1");
    // A table selection without a parameter keeps its condition.
    EXPECT_FALSE(Series->HasChangedQVSelectors(QStringLiteral("Q table"), QStringLiteral("$B$ = 3")));
    EXPECT_EQ(query->DataSource()->TableSelection()->ExpressionMacro(), "$B$ = 2");

    // Needs parameters of its own, as Series already has selectors. A newly added series offers
    // none, neither in its pre-selection nor as its table selection.
    auto quiet = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    quiet->DrawSeries()->Series()->AddSerie();
    EXPECT_FALSE(quiet->DrawSeries()->Series()->HasQVSelectors(nullptr));
}

TEST_F(ChartSeries, FrameQueriesAreRenamedAndListed)
{
    // Before, After and Listed are in series order. Listed has only the names with the full
    // prefix, so it can be shorter than the other two.
    struct Case {
        const char* Name;
        const char* OldName;
        QStringList Before;
        QStringList After;
        QStringList Listed;
    };
    // In the first case "->UTQREP" lacks the blank and "Wells" the arrow, so both stay and are not
    // listed. In the second the bare "-> " equals the prefix plus an empty old name; only the test
    // for an empty name keeps it from becoming "-> Gauges". In the third the whole name is
    // compared, so "Well" does not touch "-> Wells".
    const Case cases[] = {
        {"renamed",
         "Wells",
         {"-> Wells", "->UTQREP", "-> Samples", "Wells"},
         {"-> Gauges", "->UTQREP", "-> Samples", "Wells"},
         {"-> Gauges", "-> Samples"}},
        {"an empty old name renames nothing but lists",
         "",
         {"-> Wells", "->UTQREP", "-> "},
         {"-> Wells", "->UTQREP", "-> "},
         {"-> Wells", "-> "}},
        {"a name that only begins alike", "Well", {"-> Wells"}, {"-> Wells"}, {"-> Wells"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // New parameters for each case, so that the series of one case do not show up in the next.
        auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
        TYClass_YDChartSeries* series = params->DrawSeries()->Series();
        for (const QString& name : c.Before)
            series->AddSerie()->DataSource()->SetQueryName(name);
        QStringList listed;
        series->DATA_HandleFrameQueryNames(QString::fromUtf8(c.OldName), QStringLiteral("Gauges"), &listed);
        QStringList after;
        for (int i = 0; i < series->Count(); ++i)
            after << series->SerieAt(i)->DataSource()->QueryName();
        EXPECT_EQ(after, c.After);
        EXPECT_EQ(listed, c.Listed);
        // No expectation follows; the call goes through the renaming with a null list, which must
        // be accepted.
        series->DATA_HandleFrameQueryNames(QStringLiteral("Gauges"), QStringLiteral("Wells"), nullptr);
    }
}

TEST_F(ChartSeries, GrainDefaultsAndTheDataTypesOfTheFormulas)
{
    TYClass_YDChartSerie* a = Series->AddSerie();
    // Two macros with the same code give one entry, WAS.
    a->XYSeriesParameters()->SetXFormula(QStringLiteral("$WAS:CA$ + $WAS:MG$"));
    // In "$X:Y$" the colon is the second character and in "$LONG:F$" the fifth, so neither adds a
    // code.
    a->XYSeriesParameters()->SetYFormula(QStringLiteral("$GRZ:D60$ / $X:Y$ + $LONG:F$"));
    // The X formula is left unset and must add nothing. GRZ is already in the list from the first
    // series, so only PEG is new.
    TYClass_YDChartSerie* b = Series->AddSerie();
    b->XYSeriesParameters()->SetYFormula(QStringLiteral("$GRZ:D10$ * $PEG:WL$"));
    QStringList types;
    Series->GetUsedDatTypes(types);
    // Only macros whose colon is the fourth character name a data type.
    EXPECT_EQ(types, (QStringList{"WAS", "GRZ", "PEG"}));

    Series->SetGrainDefaults();
    EXPECT_EQ(a->DataSource()->DataSourceType(), ydds_Samples);
    EXPECT_EQ(b->DataSource()->DataSourceType(), ydds_Samples);
}

// The help topics a new series gives itself and its parts.
TEST_F(ChartSeries, HelpTopicsOfTheSeriesParts)
{
    TYClass_YDChartSerie* s = Series->AddSerie();
    const struct {
        const TY_Quarvo* Part;
        qint32 Topic;
    } topics[] = {
        {s, 629},
        {s->DataSource(), 648},
        {s->DataSource()->PreSelection(), 650},
        {s->DataSource()->PreSelection()->Selectors(), 652},
        {s->DataSource()->TableSelection(), 656},
        {s->XYSeriesParameters(), 8760},
        {s->Symbol(), 658},
        {s->Symbol()->Symbol()->SymbolDefs(), 662},
        {s->Symbol()->Symbol()->SignOutLine(), 664},
        {s->PointLabel(), 660},
        {s->PointLabel()->GetFont(), 665},
        {s->PointLabel()->GetTickLine(), 667},
        {s->LegendMacros(), 2778},
    };
    for (const auto& t : topics) {
        // Names the class of the part in a failure message, as the check below is the same line
        // for every entry.
        SCOPED_TRACE(t.Part->ClassName().toStdString());
        EXPECT_EQ(t.Part->GetHelpClassID(0), t.Topic);
    }
    // Loaded, the series gives them again.
    auto loaded = Loaded<TYClass_YDChartParams>(Bytes(*Params));
    // The series added above is the only one in Params, so it is at index 0 after writing and
    // reading back.
    EXPECT_EQ(loaded->DrawSeries()->Series()->SerieAt(0)->DataSource()->GetHelpClassID(0), 648);
}

}  // namespace
