// The statistics of a data-sequence series: the result line of each method
// over the values of every object, its equation text, the per-ground-unit
// lines, and the protocol of what could not be calculated.
#include "graphics/logs/elements/TYClass_DataSeqStatistic.h"

#include "core/TY_Format.h"
#include "core/TY_Resources.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/elements/DrawLogTestFixture_test.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include <gtest/gtest.h>

namespace {

using namespace DrawLogTest;
using TStat = TYClass_DataSeqStatistic;

struct TValueRow {
    double Depth;
    const char* Value;
    const char* Label = "";
};

class DataSeqStatistic : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        Seq = Frame->AddChild<TYClass_DrawDataSequence>();
        Serie = Seq->Series()->Serie(0);
        // The options are no stored child of the series: a run-time child,
        // as a caller that wires them in would make them.
        Options = TY_Quarvo::CreateRuntime<TYClass_DataSeqStatisticOptions>(Serie);
        Stat = Options->GetDataSeqStatistics()->Statistic(0);
        Stat->FSVMinDepth = 1;
        Stat->FSVMaxDepth = 9;
    }
    void TearDown() override
    {
        Stat = nullptr;
        Options.reset();
        Serie = nullptr;
        Seq = nullptr;
        DrawLogFixture::TearDown();
    }
    // One object's loaded values.
    void AddObject(std::initializer_list<TValueRow> Rows) const
    {
        TDataSequenceObjectData& data =
            Serie->SeriesData().AddObjectData(QString::number(Serie->SeriesData().ObjectDataCount()), 0);
        for (const TValueRow& r : Rows) {
            TYClass_Record* record = data.Loaded().AppendRecord();
            record->SetValueReal(kDataSeqRowDepth, r.Depth);
            record->SetValue(kDataSeqRowValue, QString::fromLatin1(r.Value));
            record->SetValue(kDataSeqRowMacro, QString::fromLatin1(r.Label));
        }
    }
    // Values 3, 5 and 10 over three objects, at 2, 1 and 3 m.
    void AddThreeObjects() const
    {
        AddObject({{2, "3"}});
        AddObject({{1, "5"}});
        AddObject({{3, "10"}});
    }
    // "depth=value" per row, "|" after a row with the break flag, the
    // ground unit in brackets when there is one.
    static QStringList Rows(const TYClass_Table& Table)
    {
        QStringList out;
        for (int i = 0; i < Table.GetRecordCount(); ++i) {
            const TYClass_Record* r = Table.GetRecord(i);
            QString row = QString::number(r->GetValueReal(kDataSeqStatDepth), 'g', 10) + QLatin1Char('=') +
                          QString::number(r->GetValueReal(kDataSeqStatValue), 'g', 10);
            if (!r->GetValue(kDataSeqStatGroundUnit).isEmpty())
                row += QLatin1Char('[') + r->GetValue(kDataSeqStatGroundUnit) + QLatin1Char(']');
            if (r->GetValue(kDataSeqStatBreak) == QStringLiteral("1")) row += QLatin1Char('|');
            out << row;
        }
        return out;
    }
    // A table of depth, value and ground unit.
    static QuarvoPtr<TYClass_Table> Table(std::initializer_list<std::tuple<double, double, const char*>> Rows)
    {
        QuarvoPtr<TYClass_Table> table = CreateDataSeqRowTable();
        for (const auto& [a, b, unit] : Rows) {
            TYClass_Record* r = table->AppendRecord();
            r->SetValueReal(0, a);
            r->SetValueReal(1, b);
            r->SetValue(2, QString::fromLatin1(unit));
        }
        return table;
    }
    QString SerieName() const { return Serie->GetUserClassName(); }

    TYClass_DrawDataSequence* Seq = nullptr;
    TYClass_DataSeqSerie* Serie = nullptr;
    QuarvoPtr<TYClass_DataSeqStatisticOptions> Options;
    TYClass_DataSeqStatistic* Stat = nullptr;
};

TEST_F(DataSeqStatistic, ClassesDefaultsAndTheListOfOne)
{
    EXPECT_EQ(TYClass_DataSeqStatistic::QClass.RegisteredID, 772);
    EXPECT_EQ(TYClass_DataSeqStatistics::QClass.RegisteredID, 773);
    EXPECT_EQ(TYClass_DataSeqStatisticOptions::QClass.RegisteredID, 774);
    EXPECT_EQ(Options->GetUserClassName(), GetResString(1469));
    EXPECT_EQ(Stat->StatisticMethod(), TStat::lin_trend);
    EXPECT_FALSE(Stat->CombinePerGU());
    EXPECT_EQ(Stat->CombineField(), QStringLiteral("$Y1GROUND.GROUNDUNIT$"));
    EXPECT_EQ(Stat->Tolerance(), 5);
    EXPECT_EQ(Stat->GetSignOutLine(), Stat->SignOutLine());
    EXPECT_EQ(Stat->ParentSerie(), Serie);
    EXPECT_EQ(Stat->ParentElement(), Seq);
    EXPECT_EQ(Stat->Protocol(), &Options->FProtokoll);
    // The method names; the transformation has none of its own ("Statistc"
    // as the text is written).
    const std::pair<TStat::TStatisticMethod, quint16> names[] = {{TStat::stm_min, 6152},
                                                                 {TStat::stm_max, 6148},
                                                                 {TStat::stm_mean, 6149},
                                                                 {TStat::lin_trend, 1425},
                                                                 {TStat::lin_toleranceBound, 4954},
                                                                 {TStat::lin_transformation, 4902}};
    for (const auto& [method, text] : names) {
        Stat->SetStatisticMethod(method);
        EXPECT_EQ(Stat->GetUserClassName(), GetResString(text)) << int(method);
    }
    EXPECT_EQ(GetResString(4902), QStringLiteral("Statistc function"));
    // A list loaded empty gets its one statistic back, sort IDs by position.
    TYClass_DataSeqStatistics* list = Options->GetDataSeqStatistics();
    list->AddClassToCollection<TYClass_DataSeqStatistic>();
    list->Statistic(1)->SetTolerance(-3);
    auto loaded = QuarvoLoadedFromBytes<TYClass_DataSeqStatistics>(QuarvoStreamBytes(*list));
    ASSERT_EQ(loaded->StatisticCount(), 2);
    EXPECT_EQ(loaded->Statistic(1)->Tolerance(), -3);
    EXPECT_EQ(loaded->Statistic(1)->SortID, 2);
    while (list->StatisticCount() > 0)
        list->Statistic(0)->RemoveFromCollection();
    EXPECT_EQ(QuarvoLoadedFromBytes<TYClass_DataSeqStatistics>(QuarvoStreamBytes(*list))->StatisticCount(),
              1);
    TCollectionOptions collection;
    list->GetCollectionClassInfo(collection);
    EXPECT_EQ(collection.MinItemCount, 1);
    EXPECT_EQ(collection.PropsMsg, 203);
    EXPECT_EQ(collection.CollectionClass, &TYClass_DataSeqStatistic::QClass);
}

TEST_F(DataSeqStatistic, TheMeanOfThreeObjectsIsAVerticalLineOverTheDepthBounds)
{
    AddThreeObjects();
    Stat->SetStatisticMethod(TStat::stm_mean);
    Stat->CalculateDataSeqStatistic();
    // Without a ground description the bounds stay as they were.
    EXPECT_EQ(Stat->FSVMinDepth, 1);
    EXPECT_EQ(Stat->FSVMaxDepth, 9);
    EXPECT_EQ(Rows(*Stat->FMergedValueTab), (QStringList{"1=6", "9=6", "9.0000001=6|"}));
    EXPECT_EQ(Stat->FEquationStrings, QStringList{QuarvoFormat(GetResString(4989), {6.0})});
    QString legend;
    Stat->GetLegendText(legend);
    EXPECT_EQ(legend, GetResString(6149) + QStringLiteral("\ry=  6.0000\r\n"));
    EXPECT_TRUE(Options->FProtokoll.isEmpty());
    EXPECT_EQ(Stat->FEquation, nullptr);
}

TEST_F(DataSeqStatistic, EachMethodGivesItsLineAndText)
{
    // Sorted by depth the values are (1, 5), (2, 3), (3, 10): the trend is
    // y = 2.5x + 1, the y span 7.
    struct TCase {
        TStat::TStatisticMethod Method;
        qint16 Tolerance;
        QStringList Rows;
        QString Text;
    };
    const TCase cases[] = {
        {TStat::stm_min, 5, {"1=3", "9=3", "9.0000001=3|"}, "y=  3.0000"},
        {TStat::stm_max, 5, {"1=10", "9=10", "9.0000001=10|"}, "y= 10.0000"},
        {TStat::lin_trend, 5, {"1=3.5", "9=23.5", "9.0000001=23.5|"}, "y=  2.5000x +   1.0000"},
        {TStat::lin_toleranceBound,
         5,
         {"1=3.85", "9=23.85", "9.0000001=23.85|"},
         "y=  2.5000x +   1.0000 (+5%)"},
        {TStat::lin_toleranceBound,
         -5,
         {"1=3.15", "9=23.15", "9.0000001=23.15|"},
         "y=  2.5000x +   1.0000 (-5%)"},
        {TStat::lin_toleranceBound, 0, {"1=3.5", "9=23.5", "9.0000001=23.5|"}, "y=  2.5000x +   1.0000 (0%)"},
        // The transformation leaves the merged values as they are.
        {TStat::lin_transformation, 5, {"1=5", "2=3", "3=10"}, QString()},
    };
    AddThreeObjects();
    for (const TCase& c : cases) {
        Stat->SetStatisticMethod(c.Method);
        Stat->SetTolerance(c.Tolerance);
        Stat->CalculateDataSeqStatistic();
        EXPECT_EQ(Rows(*Stat->FMergedValueTab), c.Rows) << int(c.Method) << " " << c.Tolerance;
        EXPECT_EQ(Stat->FEquationStrings, c.Text.isEmpty() ? QStringList() : QStringList{c.Text})
            << int(c.Method);
    }
    EXPECT_TRUE(Options->FProtokoll.isEmpty());
}

TEST_F(DataSeqStatistic, TooFewValuesKeepTheDataAndTellTheProtocol)
{
    Stat->SetStatisticMethod(TStat::stm_mean);
    // No parent series, no value table: nothing happens.
    auto loose = TY_Quarvo::CreateRoot<TYClass_DataSeqStatistic>();
    EXPECT_NO_THROW(loose->CalculateDataSeqStatistic());
    Stat->CalculateDataSeqStatistic();
    EXPECT_EQ(Stat->FMergedValueTab->GetRecordCount(), 0);
    EXPECT_TRUE(Options->FProtokoll.isEmpty());

    AddObject({{4, "7"}});
    Stat->CalculateDataSeqStatistic();
    EXPECT_EQ(Rows(*Stat->FMergedValueTab), QStringList{"4=7|"});
    EXPECT_TRUE(Stat->FEquationStrings.isEmpty());
    EXPECT_EQ(Options->FProtokoll, (QStringList{QString(), QuarvoFormat(GetResString(4945), {SerieName()}),
                                                QuarvoFormat(GetResString(4944), {GetResString(6149), 1})}));

    // Two values at one depth give no trend: the same answer, not a line
    // of no numbers.
    Options->FProtokoll.clear();
    AddObject({{4, "9"}});
    Stat->SetStatisticMethod(TStat::lin_trend);
    Stat->CalculateDataSeqStatistic();
    EXPECT_EQ(Rows(*Stat->FMergedValueTab), (QStringList{"4=7", "4=9|"}));
    EXPECT_EQ(Options->FProtokoll.size(), 3);
    EXPECT_EQ(Options->FProtokoll.last(), QuarvoFormat(GetResString(4944), {GetResString(1425), 2}));
}

TEST_F(DataSeqStatistic, PerGroundUnitEachUnitGetsItsLinesAndText)
{
    Stat->SetStatisticMethod(TStat::stm_mean);
    Stat->SetCombinePerGU(true);
    auto values = Table({{5, 10, "B"}, {1, 2, "A"}, {6, 12, "B"}, {2, 4, "A"}});
    auto depths = Table({{4, 8, "B"}, {0, 3, "A"}});
    Stat->CalculatePerGroundUnit(*values, *depths);
    EXPECT_EQ(Rows(*Stat->FMergedValueTab),
              (QStringList{"0=3[A]", "3=3[A]", "3.0000001=3[A]|", "4=11[B]", "8=11[B]", "8.0000001=11[B]|"}));
    EXPECT_EQ(Stat->FEquationStrings, (QStringList{"y=  3.0000 [A]", "y= 11.0000 [B]"}));
    ASSERT_EQ(Stat->FGUResultValueTabs.size(), 2u);
    ASSERT_EQ(Stat->FGUDepthTabs.size(), 2u);
    EXPECT_TRUE(Options->FProtokoll.isEmpty());
    // A unit with two layers gets a line over each.
    values = Table({{1, 2, "A"}, {2, 4, "A"}});
    Stat->CalculatePerGroundUnit(*values, *Table({{0, 3, "A"}, {10, 12, "A"}}));
    EXPECT_EQ(Rows(*Stat->FMergedValueTab),
              (QStringList{"0=3[A]", "3=3[A]", "3.0000001=3[A]|", "10=3[A]", "12=3[A]", "12.0000001=3[A]|"}));
}

TEST_F(DataSeqStatistic, PerGroundUnitProblems)
{
    Stat->SetStatisticMethod(TStat::stm_mean);
    Stat->SetCombinePerGU(true);
    // A unit with one value: the three lines and no line for it.
    Stat->CalculatePerGroundUnit(*Table({{1, 2, "A"}, {2, 4, "A"}, {5, 10, "B"}}),
                                 *Table({{0, 3, "A"}, {4, 8, "B"}}));
    EXPECT_EQ(Rows(*Stat->FMergedValueTab), (QStringList{"0=3[A]", "3=3[A]", "3.0000001=3[A]|", "5=10[B]|"}));
    EXPECT_EQ(Stat->FEquationStrings, QStringList{"y=  3.0000 [A]"});
    EXPECT_EQ(Options->FProtokoll, (QStringList{QString(), QuarvoFormat(GetResString(4945), {SerieName()}),
                                                QuarvoFormat(GetResString(4946), {QStringLiteral("B")}),
                                                QuarvoFormat(GetResString(4944), {GetResString(6149), 1})}));

    // Units that do not pair with their layers: an empty line, no result.
    struct TCase {
        const char* Name;
        QuarvoPtr<TYClass_Table> Depths;
    };
    std::vector<TCase> cases;
    cases.push_back({"a unit without layers", Table({{0, 3, "A"}})});
    cases.push_back({"as many units, other names", Table({{0, 3, "A"}, {4, 8, "C"}})});
    cases.push_back({"the name in another case", Table({{0, 3, "A"}, {4, 8, "b"}})});
    for (TCase& c : cases) {
        Options->FProtokoll.clear();
        Stat->CalculatePerGroundUnit(*Table({{1, 2, "A"}, {2, 4, "A"}, {5, 10, "B"}, {6, 12, "B"}}),
                                     *c.Depths);
        EXPECT_EQ(Stat->FMergedValueTab->GetRecordCount(), 0) << c.Name;
        EXPECT_TRUE(Stat->FEquationStrings.isEmpty()) << c.Name;
        EXPECT_EQ(Options->FProtokoll, QStringList{QString()}) << c.Name;
    }
    // Without a ground description on the object every row stays without a
    // unit, as do the (empty) layers: no line, no exception.
    Options->FProtokoll.clear();
    AddThreeObjects();
    EXPECT_NO_THROW(Stat->CalculateDataSeqStatistic());
}

// The frame's location with a ground description "Y1GROUND": Q from 0 to
// 2 m, T from 2 to 5 m.
class DataSeqStatisticGroundUnits : public DataSeqStatistic {
protected:
    void SetUp() override
    {
        DataSeqStatistic::SetUp();
        LayerStructure("Y1GROUND", 2, true,
                       {{"PRJ_ID", "C", 6},
                        {"LOCID", "N", 10},
                        {"DEPTHFROM", "N", 10},
                        {"DEPTHTO", "N", 10},
                        {"LAYERID", "N", 10},
                        {"LAYERCNTR", "N", 10},
                        {"GROUNDUNIT"}});
        Type("BORG", {"LOC", "LAY", "Y1GROUND"});
        MakeLocation({{"5", "S"}}, "BORG");
        QuarvoPtr<TYClass_UGL_Borehole> borehole = TY_Quarvo::CreateRoot<TYClass_UGL_Borehole>();
        for (const auto& [bottom, unit] : {std::pair{2.0, "Q"}, std::pair{5.0, "T"}}) {
            auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
            layer->SetBottom(bottom);
            layer->SetGroundUnit(QString::fromLatin1(unit));
        }
        Object()->TABLES_TableNeeded(QStringLiteral("Y1GROUND"))->SetTableClassData(std::move(borehole));
        Stat->SetStatisticMethod(TStat::stm_mean);
        Stat->SetCombinePerGU(true);
    }
};

TEST_F(DataSeqStatisticGroundUnits, AdjoiningUnitsGiveTheirLinesOneAfterTheOther)
{
    AddObject({{1.0, "2", "a"}, {3.0, "10"}});
    AddObject({{1.5, "4"}, {4.0, "12", "b"}});
    Stat->CalculateDataSeqStatistic();
    // Each line whole: the row at 2 m of T comes after Q's break row.
    EXPECT_EQ(Rows(*Stat->FMergedValueTab),
              (QStringList{"0=3[Q]", "2=3[Q]", "2.0000001=3[Q]|", "2=11[T]", "5=11[T]", "5.0000001=11[T]|"}));
    EXPECT_EQ(Stat->FEquationStrings, (QStringList{"y=  3.0000 [Q]", "y= 11.0000 [T]"}));
    EXPECT_TRUE(Options->FProtokoll.isEmpty());
}

TEST_F(DataSeqStatisticGroundUnits, ALabelIsNoGroundUnit)
{
    // The value below the description has no unit; its label "T" does not
    // make it one of T's values.
    AddObject({{1.0, "2"}, {1.5, "4"}, {3.0, "10"}, {4.0, "12"}, {9.0, "50", "T"}});
    Stat->CalculateDataSeqStatistic();
    EXPECT_EQ(Stat->FMergedValueTab->GetRecordCount(), 0);
    EXPECT_EQ(Options->FProtokoll, QStringList{QString()});
}

}  // namespace
