/*
 * Checks the filter drop-down against a small table and a fixed day. The test first compares the
 * captions offered for a text and a date column, then applies each period and counts the rows left
 * in the proxy. At the end it stores the last filter, clears it, restores it and replaces it with
 * a single value, so these steps depend on their order.
 */
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "foundation/helpers/HelpersTestSupport.h"
#include "ui/framework/grid/GridTestSupport.h"

using namespace GridTest;

namespace {

class GridFilterDropDown : public GridFixture {};

TEST_F(GridFilterDropDown, DateColumnsOfferThePastAndWithoutPruningTodayAndThisMonth)
{
    // The expected counts below hold for this day only.
    ScopedToday today;  // 15 May 2026, a Friday
    auto table = MakeTable({{"TAKEN", "D", 8, 0}, {"NAME", "C", 10, 0}});
    for (auto [day, name] : {std::pair{"15.05.2026", "b"},
                             {"14.05.2026", "A"},
                             {"02.05.2026", "a"},
                             {"20.04.2026", "c"},
                             {"01.01.2020", "b"}})
        AddRow(*table, {day, name});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    const auto captions = [&](int AColumn) {
        QStringList list;
        for (const auto& item : view->FilterDropDownItems(AColumn))
            list << item.Caption;
        return list;
    };
    // Each value once, as first met, sorted ignoring case.
    EXPECT_EQ(captions(1), (QStringList{"A", "b", "c"}));
    // The ten periods come before the values of the column.
    const QStringList periods = captions(0).mid(0, 10);
    EXPECT_EQ(periods, (QStringList{"Yesterday", "Today", "Last 7 days", "Last week", "Last month",
                                    "Last year", "This week", "This month", "This year", "Past"}));
    view->SetRemoveSpecialDateFilters(true);
    EXPECT_EQ(captions(0).mid(0, 2), (QStringList{"Past", "01.01.2020"}));

    // The counts of each period on 15 May 2026.
    const std::pair<TQuarvoCxDatePeriod, int> expected[] = {
        {TQuarvoCxDatePeriod::Yesterday, 1}, {TQuarvoCxDatePeriod::Today, 1},
        {TQuarvoCxDatePeriod::Last7Days, 1}, {TQuarvoCxDatePeriod::LastWeek, 0},
        {TQuarvoCxDatePeriod::LastMonth, 1}, {TQuarvoCxDatePeriod::ThisWeek, 2},
        {TQuarvoCxDatePeriod::ThisMonth, 3}, {TQuarvoCxDatePeriod::ThisYear, 4},
        {TQuarvoCxDatePeriod::Past, 4}};
    for (const auto& [period, count] : expected) {
        // Only the period matters here, so caption and value stay empty. No clearing is needed
        // between rounds, as each period replaces the one before.
        view->ApplyFilterItem(0, {QString(), QString(), period});
        EXPECT_EQ(view->Proxy()->rowCount(), count) << int(period);
    }
    // The stored form keeps the period.
    const QString stored = view->FilterHex();
    view->ClearFilter();
    EXPECT_EQ(view->Proxy()->rowCount(), 5);
    // Past was the last period applied, hence the four rows again.
    ASSERT_TRUE(view->SetFilterHex(stored));
    EXPECT_EQ(view->Proxy()->rowCount(), 4);
    // A value entry replaces the period of its column.
    view->ApplyFilterItem(0, view->FilterDropDownItems(0).last());
    // In text order 20.04.2026 is the last value, and one row has it.
    EXPECT_EQ(view->Proxy()->rowCount(), 1);
}

}  // namespace
