// The filter drop-down of a column: its values and, for date columns, the
// relative periods the grid offers.
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_Resources.h"
#include "ui/framework/grid/TQuarvoCxFilterPopup.h"
#include "ui/framework/grid/TQuarvoCxGridFooter.h"

#include <QActionGroup>
#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QSet>
#include <QTableView>

// Gives the days a period covers, seen from AToday. AFrom is its first day and ATo the day after
// its last, so last week ends on the very Monday on which this week begins. A null AFrom means no
// lower bound.
void QuarvoCxDatePeriodRange(TQuarvoCxDatePeriod APeriod, const QDate& AToday, QDate& AFrom, QDate& ATo)
{
    // dayOfWeek counts Monday as 1 and Sunday as 7. Friday 15 May 2026 gives 5, so the date moves
    // by 1 - 5 = -4 days to Monday 11 May.
    const QDate monday = AToday.addDays(1 - AToday.dayOfWeek());
    const QDate firstOfMonth(AToday.year(), AToday.month(), 1);
    const QDate firstOfYear(AToday.year(), 1, 1);
    AFrom = QDate();
    ATo = AToday.addDays(1);
    switch (APeriod) {
    case TQuarvoCxDatePeriod::None:
        AFrom = QDate();
        ATo = QDate(9999, 12, 31);
        break;
    case TQuarvoCxDatePeriod::Yesterday:
        AFrom = AToday.addDays(-1);
        ATo = AToday;
        break;
    case TQuarvoCxDatePeriod::Today: AFrom = AToday; break;
    // The seven days before today.
    case TQuarvoCxDatePeriod::Last7Days:
        AFrom = AToday.addDays(-7);
        ATo = AToday;
        break;
    case TQuarvoCxDatePeriod::LastWeek:
        AFrom = monday.addDays(-7);
        ATo = monday;
        break;
    case TQuarvoCxDatePeriod::LastMonth:
        // Starting from the first, a day that every month has, the result is never cut to a
        // shorter month; January gives 1 December of the year before.
        AFrom = firstOfMonth.addMonths(-1);
        ATo = firstOfMonth;
        break;
    case TQuarvoCxDatePeriod::LastYear:
        AFrom = firstOfYear.addYears(-1);
        ATo = firstOfYear;
        break;
    case TQuarvoCxDatePeriod::ThisWeek:
        AFrom = monday;
        ATo = monday.addDays(7);
        break;
    case TQuarvoCxDatePeriod::ThisMonth:
        AFrom = firstOfMonth;
        ATo = firstOfMonth.addMonths(1);
        break;
    case TQuarvoCxDatePeriod::ThisYear:
        AFrom = firstOfYear;
        ATo = firstOfYear.addYears(1);
        break;
    // AFrom stays null, so any day before today counts, however old; today itself does not.
    case TQuarvoCxDatePeriod::Past: ATo = AToday; break;
    }
}

// FPeriods holds just the columns that have a period: None removes the entry instead of being
// stored. invalidateFilter then makes the proxy test its rows again.
void TQuarvoCxFilterProxy::SetColumnPeriod(int AColumn, TQuarvoCxDatePeriod APeriod)
{
    if (APeriod == TQuarvoCxDatePeriod::None)
        FPeriods.remove(AColumn);
    else
        FPeriods.insert(AColumn, APeriod);
    invalidateFilter();
}

// Lists the periods first, for date columns, then each distinct text of the column. A period entry
// has an empty Value and a value entry has the period None, which is how ApplyFilterItem and
// ShowCustomFilterDialog tell them apart. Without a data source or for a column out of range the
// list is empty.
QList<TQuarvoCxFilterItem> TQuarvoCxTableView::FilterDropDownItems(int AColumn) const
{
    QList<TQuarvoCxFilterItem> items;
    if (!FDataSource || AColumn < 0 || AColumn >= FDataSource->columnCount()) return items;
    const TQuarvoCxValueKind kind = FDataSource->Columns()[AColumn].Settings.Value;
    if (kind == TQuarvoCxValueKind::Date || kind == TQuarvoCxValueKind::DateTime) {
        // The periods that look ahead or overlap others are not offered. The
        // texts are the program's; without one the built-in text shows.
        struct TPeriodEntry {
            TQuarvoCxDatePeriod Period;
            quint32 Text;
            const char* BuiltIn;
        };
        static const TPeriodEntry periods[] = {{TQuarvoCxDatePeriod::Yesterday, 4758, "Yesterday"},
                                               {TQuarvoCxDatePeriod::Today, 4759, "Today"},
                                               {TQuarvoCxDatePeriod::Last7Days, 4763, "Last 7 days"},
                                               {TQuarvoCxDatePeriod::LastWeek, 4769, "Last week"},
                                               {TQuarvoCxDatePeriod::LastMonth, 4772, "Last month"},
                                               {TQuarvoCxDatePeriod::LastYear, 4775, "Last year"},
                                               {TQuarvoCxDatePeriod::ThisWeek, 4770, "This week"},
                                               {TQuarvoCxDatePeriod::ThisMonth, 4773, "This month"},
                                               {TQuarvoCxDatePeriod::ThisYear, 4776, "This year"},
                                               {TQuarvoCxDatePeriod::Past, 4778, "Past"}};
        for (const TPeriodEntry& entry : periods) {
            if (FRemoveSpecialDateFilters && entry.Period != TQuarvoCxDatePeriod::Past) continue;
            QString caption = GetResString(entry.Text);
            if (caption.isEmpty()) caption = QString::fromLatin1(entry.BuiltIn);
            items.append({caption, QString(), entry.Period});
        }
    }
    QStringList values;
    QSet<QString> seen;
    // The rows come from the data source and not from the proxy, so values that the current filter
    // hides can still be chosen.
    for (int r = 0; r < FDataSource->rowCount(); ++r) {
        const QString text = FDataSource->index(r, AColumn).data(Qt::DisplayRole).toString();
        // Empty cells give no entry. The lower-case text is the key, but the first spelling met is
        // shown: "A" followed by "a" leaves "A".
        if (text.isEmpty() || seen.contains(text.toLower())) continue;
        seen.insert(text.toLower());
        values << text;
    }
    // The displayed text decides the order, for date columns too: 14.05.2026 comes before
    // 20.04.2026.
    std::sort(values.begin(), values.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    for (const QString& value : values)
        items.append({value, value, TQuarvoCxDatePeriod::None});
    return items;
}

// Leaves the column with one kind of condition: the custom one is emptied, then either the values
// or the period, before the other is set. A condition left behind could go on filtering beside the
// new one.
void TQuarvoCxTableView::ApplyFilterItem(int AColumn, const TQuarvoCxFilterItem& AItem)
{
    if (!FProxy) return;
    FProxy->SetColumnCustom(AColumn, {});
    if (AItem.Period != TQuarvoCxDatePeriod::None) {
        FProxy->SetColumnValues(AColumn, {});
        FProxy->SetColumnPeriod(AColumn, AItem.Period);
    } else {
        FProxy->SetColumnPeriod(AColumn, TQuarvoCxDatePeriod::None);
        FProxy->SetColumnValues(AColumn, {AItem.Value});
    }
    FFooter->Recalculate();
    FParentGrid->RebuildCharts(true, false);
}

void TQuarvoCxTableView::ApplyCustomFilter(int AColumn, const TQuarvoCxCustomFilter& AFilter)
{
    if (!FProxy || !FDataSource || AColumn < 0 || AColumn >= FDataSource->columnCount()) return;
    FProxy->SetColumnValues(AColumn, {});
    FProxy->SetColumnPeriod(AColumn, TQuarvoCxDatePeriod::None);
    FProxy->SetColumnCustom(AColumn, AFilter);
    FFooter->Recalculate();
    FParentGrid->RebuildCharts(true, false);
}

// A column without a condition returns early, which spares the footer and the charts a needless
// update.
void TQuarvoCxTableView::ClearColumnFilter(int AColumn)
{
    if (!FProxy || !FProxy->HasColumnCondition(AColumn)) return;
    FProxy->ClearColumn(AColumn);
    FFooter->Recalculate();
    FParentGrid->RebuildCharts(true, false);
}

// Fills the menu for one column and returns it without showing it. One menu serves all columns and
// is refilled on each call, so a pointer kept from an earlier call shows the latest column.
// Returns null if the column cannot be filtered.
QMenu* TQuarvoCxTableView::PrepareFilterPopup(int AColumn)
{
    if (!FProxy || !FDataSource || AColumn < 0 || AColumn >= FDataSource->columnCount()) return nullptr;
    if (!FFilterPopup) {
        FFilterPopup = new QMenu(FContainer);
        FFilterPopup->setObjectName(QStringLiteral("FilterPopup"));
    }
    FFilterPopup->clear();
    // clear() takes out the actions but not the action groups, which are children of the menu as
    // well; without this each call would leave one more behind.
    qDeleteAll(FFilterPopup->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    // An action group is exclusive by default, so at most one entry carries the check mark.
    auto* group = new QActionGroup(FFilterPopup);
    const auto add = [&](const QString& ACaption, const QString& AName, bool AChecked) {
        QAction* action = FFilterPopup->addAction(ACaption);
        action->setObjectName(AName);
        action->setCheckable(true);
        action->setChecked(AChecked);
        group->addAction(action);
        return action;
    };
    const bool any = FProxy->HasColumnCondition(AColumn);
    const bool custom = FProxy->ColumnCustom().contains(AColumn);
    connect(add(QuarvoCxFilterAllText(), QStringLiteral("FilterAll"), !any), &QAction::triggered, this,
            [this, AColumn] { ClearColumnFilter(AColumn); });
    connect(add(QuarvoCxFilterCustomText(), QStringLiteral("FilterCustom"), custom), &QAction::triggered,
            this, [this, AColumn] { ShowCustomFilterDialog(AColumn); });
    FFilterPopup->addSeparator();
    const QStringList values = FProxy->ColumnValues().value(AColumn);
    const TQuarvoCxDatePeriod period = FProxy->ColumnPeriods().value(AColumn, TQuarvoCxDatePeriod::None);
    for (const TQuarvoCxFilterItem& item : FilterDropDownItems(AColumn)) {
        // A value entry is marked only if it is the single value set; with two or more values none
        // is.
        const bool checked =
            item.Period != TQuarvoCxDatePeriod::None
                ? item.Period == period
                : values.size() == 1 && values[0].compare(item.Value, Qt::CaseInsensitive) == 0;
        // The item is captured by value, because the list it comes from is gone when the user
        // clicks.
        connect(add(item.Caption, QString(), checked), &QAction::triggered, this,
                [this, AColumn, item] { ApplyFilterItem(AColumn, item); });
    }
    return FFilterPopup;
}

// Runs the dialog modally, starting from the column's current custom filter. True means the user
// accepted; on cancel the filter stays as it was.
bool TQuarvoCxTableView::ShowCustomFilterDialog(int AColumn)
{
    if (!FProxy || !FDataSource || AColumn < 0 || AColumn >= FDataSource->columnCount()) return false;
    QStringList values;
    // Period entries have no value and would only add empty lines to the choice.
    for (const TQuarvoCxFilterItem& item : FilterDropDownItems(AColumn))
        if (item.Period == TQuarvoCxDatePeriod::None) values << item.Value;
    TDlg_QuarvoCxCustomFilter dialog(FTableView->window());
    dialog.Prepare(FDataSource->headerData(AColumn, Qt::Horizontal).toString(),
                   FDataSource->Columns()[AColumn].Settings, values, FProxy->ColumnCustom().value(AColumn));
    if (dialog.exec() != QDialog::Accepted) return false;
    if (dialog.Result().IsEmpty())
        ClearColumnFilter(AColumn);
    else
        ApplyCustomFilter(AColumn, dialog.Result());
    return true;
}

void TQuarvoCxTableView::SetColumnFiltering(bool AValue)
{
    // Fixed columns have a header of their own, so both views are set; a header of another class
    // is skipped.
    for (QTableView* view : {FTableView, FFixedView})
        if (auto* header = qobject_cast<TQuarvoCxHeaderView*>(view->horizontalHeader()))
            header->SetFilterButtons(AValue);
}
