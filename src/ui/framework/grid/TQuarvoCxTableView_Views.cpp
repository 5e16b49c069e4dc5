// The stored views of a record view: loading and saving the user view in the
// settings store, taking the layout into a stored view and applying one, the
// filter's stored form, and the header settings shared by the measurement
// editors of one data type.
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_RegistryValues.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "ui/framework/grid/TQuarvoCxChart.h"
#include "ui/framework/grid/TQuarvoCxFilterPopup.h"
#include "ui/framework/grid/TQuarvoCxGridFooter.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>

namespace {

// The measurement editors keep their views per data type under this key.
const QString MesEditViewsKey = QStringLiteral("ChildWindows\\MesEdit\\");

// Stored views and filters know fields by name, and this turns a name into the present column.
// Case is ignored, so "invid" finds "INVID", columns without a field are passed over, and the
// first match counts. Without a source or a match the result is -1.
int ViewColumnOfFieldName(const TQuarvoCxDataSource* ASource, const QString& AFieldName)
{
    if (!ASource) return -1;
    for (int c = 0; c < ASource->columnCount(); ++c)
        if (TYClass_FieldDef* field = ASource->FieldOfColumn(c);
            field && field->Field_Name().compare(AFieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

}  // namespace

// Splits a name of the form key|section|ident. "A|B|C" gives the three parts, while "A|B" and
// "A||C" are refused, and anything after a third bar is ignored. The outputs are assigned after
// the test, so on false they keep their values.
bool TQuarvoCxTableView::ViewSettingsParts(QString& AKey, QString& ASection, QString& AIdent) const
{
    const QStringList parts = FViewSettingsName.split(QLatin1Char('|'));
    if (parts.size() < 3 || parts[0].isEmpty() || parts[1].isEmpty() || parts[2].isEmpty()) return false;
    AKey = parts[0];
    ASection = parts[1];
    AIdent = parts[2];
    return true;
}

void TQuarvoCxTableView::LoadUserViewSettings()
{
    QString key, section, ident;
    if (!ViewSettingsParts(key, section, ident)) return;
    // Read into a fresh object: a missing or damaged value leaves what was there.
    QuarvoPtr<TYClass_QuarvoCxUserView> loaded = TY_Quarvo::CreateRoot<TYClass_QuarvoCxUserView>();
    try {
        // On success the old user view is replaced as a whole, so view pointers fetched from it
        // earlier must not be used afterwards.
        if (loaded->LoadQuarvoClassFromStreamRegistry(key, section, ident)) FUserView = std::move(loaded);
    } catch (const std::exception&) {
    }
}

// The whole set of views is written, including the name of the last one. While a named view is
// current, its stored layout is written as it stands and not refreshed from the screen. A failure
// derived from std::exception is swallowed, so saving cannot interrupt the caller.
void TQuarvoCxTableView::SaveUserViewSettings()
{
    QString key, section, ident;
    if (!ViewSettingsParts(key, section, ident)) return;
    try {
        // Only the default view follows the user's last arrangement by itself.
        if (FParentGrid->CurrentViewSettingsName().isEmpty()) StoreUserView(FUserView->DefaultViewNeeded());
        FUserView->SaveQuarvoClassToStreamRegistry(key, section, ident);
    } catch (const std::exception&) {
    }
}

bool TQuarvoCxTableView::FooterVisible() const
{
    return !FFooter->isHidden();
}

void TQuarvoCxTableView::SetFooterVisible(bool AValue)
{
    FFooter->setVisible(AValue);
}

// Builds the form that SetFilterHex reads back. Conditions carry field names instead of column
// numbers, so they still fit when the columns of the source change. Columns without a field are
// left out.
QString TQuarvoCxTableView::FilterHex() const
{
    if (!FProxy || !FDataSource) return QString();
    TQuarvoCxFilterConditions conditions;
    QList<int> columns =
        FProxy->ColumnValues().keys() + FProxy->ColumnPeriods().keys() + FProxy->ColumnCustom().keys();
    // A column can occur in more than one of the three lists, and std::unique removes equal
    // neighbours only, so sorting comes first. Keys 3, 1 and 3 become 1, 3, and column 3 yields
    // one condition.
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    for (int c : columns) {
        TYClass_FieldDef* field = FDataSource->FieldOfColumn(c);
        if (!field) continue;
        TQuarvoCxFilterCondition condition;
        condition.Field = field->Field_Name();
        condition.Values = FProxy->ColumnValues().value(c);
        // A column without a period is stored as None, and SetFilterHex goes on to the custom
        // filter or the values when the period is 0.
        condition.Period = quint8(FProxy->ColumnPeriods().value(c, TQuarvoCxDatePeriod::None));
        condition.Custom = FProxy->ColumnCustom().value(c);
        conditions.append(condition);
    }
    return QuarvoCxFilterForm(conditions);
}

// The text is read completely before the present filter is cleared, so an unreadable one returns
// false and changes nothing here. True means it could be read, even if some conditions were
// dropped for want of their field.
bool TQuarvoCxTableView::SetFilterHex(const QString& AHex)
{
    TQuarvoCxFilterConditions conditions;
    if (!FProxy || !ReadQuarvoCxFilterForm(AHex, conditions)) return false;
    FProxy->ClearColumnValues();
    for (const TQuarvoCxFilterCondition& condition : conditions) {
        // A condition on a field the view no longer has is dropped.
        const int c = ViewColumnOfFieldName(FDataSource.get(), condition.Field);
        if (c < 0) continue;
        // One kind of filter is applied per condition: a period wins over a custom filter, and a
        // custom filter over the value list.
        if (condition.Period != 0)
            FProxy->SetColumnPeriod(c, TQuarvoCxDatePeriod(condition.Period));
        else if (!condition.Custom.IsEmpty())
            FProxy->SetColumnCustom(c, condition.Custom);
        else
            FProxy->SetColumnValues(c, condition.Values);
    }
    return true;
}

// Describes the filter for the user; the filter itself is restored from FilterHex. Periods come
// first, then value lists, then custom filters, joined by AND. Column names are the present header
// texts, so the caption depends on the header settings in force when it is made.
QString TQuarvoCxTableView::FilterCaption() const
{
    if (!FProxy || !FDataSource) return QString();
    QStringList parts;
    // The period's wording is taken from the column's drop-down items. If none of them has this
    // period, the caption says nothing about it.
    for (auto it = FProxy->ColumnPeriods().constBegin(); it != FProxy->ColumnPeriods().constEnd(); ++it)
        for (const TQuarvoCxFilterItem& item : FilterDropDownItems(it.key()))
            if (item.Period == it.value())
                parts << FDataSource->headerData(it.key(), Qt::Horizontal).toString() + QStringLiteral(": ") +
                             item.Caption;
    QList<int> columns = FProxy->ColumnValues().keys();
    std::sort(columns.begin(), columns.end());
    // For a column headed Type with the values A and B this gives Type = 'A' OR 'B'.
    for (int c : columns) {
        QStringList values;
        for (const QString& value : FProxy->ColumnValues().value(c))
            values << QStringLiteral("'") + value + QStringLiteral("'");
        parts << FDataSource->headerData(c, Qt::Horizontal).toString() + QStringLiteral(" = ") +
                     values.join(QStringLiteral(" OR "));
    }
    QList<int> custom = FProxy->ColumnCustom().keys();
    std::sort(custom.begin(), custom.end());
    for (int c : custom) {
        const TQuarvoCxCustomFilter& filter = FProxy->ColumnCustom().value(c);
        const QString caption = FDataSource->headerData(c, Qt::Horizontal).toString();
        QStringList comparisons;
        for (const TQuarvoCxCustomCondition& condition : filter.Conditions) {
            QString text = caption + QLatin1Char(' ') + QuarvoCxFilterOperatorText(condition.Operator);
            // The two blank tests take no operand, so no quoted value follows them.
            if (condition.Operator != TQuarvoCxFilterOperator::Blank &&
                condition.Operator != TQuarvoCxFilterOperator::NotBlank)
                text += QStringLiteral(" '") + condition.Value + QLatin1Char('\'');
            comparisons << text;
        }
        const QString join = filter.Or ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
        // Brackets keep several comparisons together among the outer ANDs: a and b joined by OR
        // become (a OR b), while a single one stays bare.
        parts << (comparisons.size() > 1 ? QStringLiteral("(") + comparisons.join(join) + QLatin1Char(')')
                                         : comparisons.join(join));
    }
    return parts.join(QStringLiteral(" AND "));
}

// Takes the present layout into the view, the counterpart of ApplyUserView. The view is reset
// first, so columns and recent filters from an earlier store do not pile up. Unless both a view
// and a data source are there, nothing is touched.
void TQuarvoCxTableView::StoreUserView(TYClass_QuarvoCxView* AView)
{
    if (!AView || !FDataSource) return;
    AView->Reset();
    TYClass_QuarvoCxColumns* columns = AView->Columns();
    for (int c = 0; c < FDataSource->columnCount(); ++c) {
        TYClass_FieldDef* field = FDataSource->FieldOfColumn(c);
        if (!field) continue;
        // A column belongs to the fixed or the scrolling band, and its position, visibility and
        // width are read from the table that shows it.
        QTableView* band = IsFixedColumn(c) ? FFixedView : FTableView;
        TYClass_QuarvoCxColumn* column =
            columns->AddColumn(field->Field_Name(), band->horizontalHeader()->visualIndex(c));
        column->SetVisible(!band->isColumnHidden(c));
        // Qt reports width 0 for a hidden column, so the remembered width is stored instead.
        // Otherwise the column would come back without any width when shown again.
        column->SetWidth(band->isColumnHidden(c) && c < FColumnWidths.size() ? FColumnWidths[c]
                                                                             : band->columnWidth(c));
        // The view groups by one column at most: that one gets index 0 and the others -1, which
        // ApplyUserView reads as not grouped.
        column->SetGroupIndex(c == FGroupColumn ? 0 : -1);
        if (FProxy && FProxy->sortColumn() == c) {
            column->SetSortOrder(FProxy->sortOrder() == Qt::AscendingOrder ? ycx_soAscending
                                                                           : ycx_soDescending);
            column->SetSortIndex(0);
        }
        column->SetUserEditUnitSymbol(field->UserEditUnitSymbol());
        column->SetUserEditUnitDecimals(quint8(field->UserEditUnitDecimals()));
        column->SetFooterSummaryKind(FFooter->Summary(c));
    }
    AView->SetShortNamesInHeader(FHeaderShortNames);
    AView->SetFieldUnitsInHeader(FHeaderUnits);
    // The form is what gets applied later, and the caption is its readable text. Both are stored
    // now, so they describe the same filter.
    AView->Filter()->SetFilterHex(FilterHex());
    AView->Filter()->SetFilterText(FilterCaption());
    AView->SetFilterActive(State_HasActiveFilter());
    for (const auto& [hex, text] : FMRUFilters) {
        TYClass_QuarvoCxFilter* filter = AView->MRUFilters()->AddFilter();
        filter->SetFilterHex(hex);
        filter->SetFilterText(text);
    }
    AView->SetFooterVisible(FooterVisible());
    AView->SetGroupByBoxVisible(FGroupByBoxVisible);
}

// Columns are matched by field name, and stored columns the source no longer has are skipped. The
// column loop sets layout, units and summaries; filter, grouping and sorting follow once the
// columns are in place. Columns the stored view does not mention keep their width and visibility
// but lose their footer summary.
void TQuarvoCxTableView::ApplyUserView(TYClass_QuarvoCxView* AView)
{
    if (!AView || !FDataSource) return;
    const bool was = FInBuildColumns;
    // Keeps OnCurrentChanged from posting or checking while sections move. The earlier value is
    // put back at the end instead of false, so a call made during another build does not end that
    // build's protection.
    FInBuildColumns = true;
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    // Collected in the loop and applied after it. -1 stands for none, and if several stored
    // columns carry a group index or a sort order, the last one counts.
    int groupColumn = -1;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    for (int c = 0; c < FDataSource->columnCount(); ++c)
        FFooter->SetSummary(c, TQuarvoCxSummaryKind::None);
    TYClass_QuarvoCxColumns* columns = AView->Columns();
    for (int i = 0; i < columns->Count(); ++i) {
        TYClass_QuarvoCxColumn* stored = columns->Column(i);
        const int c = stored ? ViewColumnOfFieldName(FDataSource.get(), stored->FieldName()) : -1;
        if (c < 0) continue;
        QTableView* band = IsFixedColumn(c) ? FFixedView : FTableView;
        // The section is moved in both tables, so their headers share one order although each
        // column is shown in one of them. The stored position is held within the header: with 6
        // sections, a stored 9 becomes 5.
        for (QTableView* view : {FFixedView, FTableView}) {
            QHeaderView* header = view->horizontalHeader();
            const int to = std::clamp(int(stored->ColIndex()), 0, header->count() - 1);
            header->moveSection(header->visualIndex(c), to);
        }
        band->setColumnHidden(c, !stored->Visible());
        // A width of -1 means none was stored, so the column keeps the one it has.
        if (stored->Width() != -1) {
            band->setColumnWidth(c, stored->Width());
            if (c < FColumnWidths.size()) FColumnWidths[c] = stored->Width();
        }
        if (stored->GroupIndex() >= 0) groupColumn = c;
        if (stored->SortOrder() != ycx_soNone) {
            sortColumn = c;
            sortOrder = stored->SortOrder() == ycx_soAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
        }
        // A stored user unit only when the field's unit still converts into it.
        TYClass_FieldDef* field = FDataSource->FieldOfColumn(c);
        const QString unit = stored->UserEditUnitSymbol();
        if (!unit.isEmpty() && catalogue && catalogue->IsConvertable(field->Field_Unit(), unit)) {
            field->SetUserEditUnitSymbol(unit);
            field->SetUserEditUnitDecimals(stored->UserEditUnitDecimals());
        } else {
            // The stored column is cleared along with the field, so the unit that no longer fits
            // is gone from the view object too and is not written by the next save.
            stored->SetUserEditUnitSymbol(QString());
            stored->SetUserEditUnitDecimals(0);
            field->SetUserEditUnitSymbol(QString());
            field->SetUserEditUnitDecimals(0);
        }
        field->PrepareValidationOptions();
        if (stored->FooterSummaryKind() != TQuarvoCxSummaryKind::None)
            FFooter->SetSummary(c, stored->FooterSummaryKind());
    }
    // The inventory ID leads.
    if (const int invid = ViewColumnOfFieldName(FDataSource.get(), QStringLiteral("INVID")); invid >= 0)
        for (QTableView* view : {FFixedView, FTableView})
            view->horizontalHeader()->moveSection(view->horizontalHeader()->visualIndex(invid), 0);
    FDataSource->RefreshColumnRules();
    // A filter that cannot be read leaves the view unfiltered; the rest applies.
    ClearFilter();
    // A stored filter that was not active stays in the view and is not applied.
    if (AView->FilterActive()) SetFilterHex(AView->Filter()->FilterHex());
    FMRUFilters.clear();
    // Filled just to test whether a recent filter can still be read. Entries that fail the test
    // are left out of the list.
    TQuarvoCxFilterConditions readable;
    for (int i = 0; i < AView->MRUFilters()->Count(); ++i)
        if (TYClass_QuarvoCxFilter* filter = AView->MRUFilters()->Filter(i);
            filter && ReadQuarvoCxFilterForm(filter->FilterHex(), readable))
            FMRUFilters.append({filter->FilterHex(), filter->FilterText()});
    SetGroupColumn(groupColumn);
    // With no stored sort order the column is -1, which in a Qt proxy model returns the rows to
    // source order.
    if (FProxy) FProxy->sort(sortColumn, sortOrder);
    SetFooterVisible(AView->FooterVisible());
    FGroupByBoxVisible = AView->GroupByBoxVisible();
    FHeaderShortNames = AView->ShortNamesInHeader();
    FHeaderUnits = AView->FieldUnitsInHeader();
    // Comes after the two header flags are set, so the names are built from the new settings.
    RefreshHeaderNames();
    MarkUserUnitColumns();
    FFooter->Recalculate();
    FInBuildColumns = was;
    // Placed after the flag is restored, so the charts are rebuilt once the layout is finished.
    FParentGrid->RebuildCharts(true, false);
}

// Puts columns, units, summaries, grouping, sorting and filters back to their plain state and then
// stores the result as the default view. That order matters: stored any earlier, the default view
// would take in the arrangement being discarded.
void TQuarvoCxTableView::ResetUserView()
{
    if (!FDataSource) return;
    const bool was = FInBuildColumns;
    FInBuildColumns = true;
    for (int c = 0; c < FDataSource->columnCount(); ++c) {
        // Going upwards, the positions before c are already right, so one pass restores the source
        // order. From C A B, the first step moves A to the front and gives A C B, and the second
        // moves B to position 1 and gives A B C.
        for (QTableView* view : {FFixedView, FTableView})
            view->horizontalHeader()->moveSection(view->horizontalHeader()->visualIndex(c), c);
        (IsFixedColumn(c) ? FFixedView : FTableView)->setColumnHidden(c, false);
        FFooter->SetSummary(c, TQuarvoCxSummaryKind::None);
        if (TYClass_FieldDef* field = FDataSource->FieldOfColumn(c)) {
            field->SetUserEditUnitSymbol(QString());
            field->SetUserEditUnitDecimals(0);
            field->PrepareValidationOptions();
        }
    }
    SetGroupColumn(-1);
    if (FProxy) FProxy->sort(-1);
    FDataSource->RefreshColumnRules();
    ClearFilter();
    FMRUFilters.clear();
    SetFooterVisible(false);
    // A view without a master shows the group-by box, a detail view does not.
    FGroupByBoxVisible = !FMasterView;
    TYClass_QuarvoCxView* defaultView = FUserView->DefaultViewNeeded();
    StoreUserView(defaultView);
    // The empty name stands for the default view; CurrentViewSettingsName and SaveUserViewSettings
    // rely on that.
    FUserView->SetLastView(QString());
    FHeaderShortNames = defaultView->ShortNamesInHeader();
    FHeaderUnits = defaultView->FieldUnitsInHeader();
    RefreshHeaderNames();
    MarkUserUnitColumns();
    InitializeColWidths();
    ApplyFixedBand();
    FInBuildColumns = was;
}

// Copies the two header flags of the current view into the default view stored under each ident
// for this table's descriptor. Named views and other layout settings in those entries are kept.
// Tables of another type are left alone, and if the section cannot be read nothing is changed.
void TQuarvoCxTableView::PropagateHeaderSettings()
{
    TYClass_Table* table = QuarvoTable();
    if (!table || table->TableType() != 17) return;
    const QString key = MesEditViewsKey + table->TableDescriptor();
    const QString section = QStringLiteral("ViewSettings");
    QStringList idents;
    try {
        RegReadSection(key, section, idents);
    } catch (const std::exception&) {
        return;
    }
    TYClass_QuarvoCxView* current = FUserView->ViewNeeded();
    for (const QString& ident : idents) {
        try {
            // A new object for each ident, so nothing read for one editor can end up in the entry
            // of another.
            QuarvoPtr<TYClass_QuarvoCxUserView> stored = TY_Quarvo::CreateRoot<TYClass_QuarvoCxUserView>();
            if (!stored->LoadQuarvoClassFromStreamRegistry(key, section, ident)) continue;
            // FindView is used so that an entry without a default view is skipped instead of being
            // given one.
            TYClass_QuarvoCxView* defaultView = stored->FindView(QString());
            if (!defaultView) continue;
            defaultView->SetShortNamesInHeader(current->ShortNamesInHeader());
            defaultView->SetFieldUnitsInHeader(current->FieldUnitsInHeader());
            stored->SaveQuarvoClassToStreamRegistry(key, section, ident);
        } catch (const std::exception&) {
            // A damaged value of another editor stays as it is.
        }
    }
}

// ---- The grid's view operations ----------------------------------------------------------------

QString TQuarvoCxGrid::CurrentViewSettingsName() const
{
    // The root view's choice counts for the whole grid, detail views included.
    return FRootView->UserView()->LastView();
}

// Runs one operation on each view of the grid: 0 stores the layout, 1 applies the stored one, 2
// deletes it and 3 resets to the default. Other numbers do nothing.
void TQuarvoCxGrid::ApplyViewOperation(int AOperation)
{
    // Read once before the loop, so the views work under the same name. Operation 3 clears the
    // root view's last name on the way.
    const QString current = CurrentViewSettingsName();
    ForEachView([&](TQuarvoCxTableView* AView) {
        TYClass_QuarvoCxUserView* userView = AView->UserView();
        switch (AOperation) {
        // Storing asks for the view with ViewNeeded, while applying uses FindView and passes over
        // a view that has no layout of that name.
        case 0: AView->StoreUserView(userView->ViewNeeded(current)); break;
        case 1:
            if (TYClass_QuarvoCxView* view = userView->FindView(current)) AView->ApplyUserView(view);
            break;
        case 2: userView->DeleteView(current); break;
        case 3: AView->ResetUserView(); break;
        default: break;
        }
    });
}

// The list is filled with its signals blocked, so the layout is applied once, by the second call.
void TQuarvoCxGrid::InitializeViewSettings()
{
    RefreshViewSettingsDropDown();
    ApplyViewOperation(1);
}

// The name is cleared before the reset and the list refreshed after it, so the list shows the
// default view as current.
void TQuarvoCxGrid::RestoreDefaultViewSettings()
{
    FRootView->UserView()->SetLastView(QString());
    ApplyViewOperation(3);
    RefreshViewSettingsDropDown();
}

QComboBox* TQuarvoCxGrid::ViewSettingsDropDown() const
{
    return FViewSettingsDropDown;
}

void TQuarvoCxGrid::SetViewSettingsDropDown(QComboBox* ADropDown)
{
    // The former list must stop switching views of this grid. Passing null detaches it without
    // connecting another.
    if (FViewSettingsDropDown) disconnect(FViewSettingsDropDown, nullptr, this, nullptr);
    FViewSettingsDropDown = ADropDown;
    if (!ADropDown) return;
    connect(ADropDown, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        // Qt reports -1 when the list loses its selection, for instance on being emptied, and that
        // selects no view.
        if (AIndex < 0 || !FViewSettingsDropDown) return;
        // Leaving the default view keeps its present layout.
        if (CurrentViewSettingsName().isEmpty()) ApplyViewOperation(0);
        // The item's data holds the view name, while its text is a caption that can differ. The
        // name has to be set before the layout is applied, because ApplyViewOperation looks it up.
        FRootView->UserView()->SetLastView(FViewSettingsDropDown->itemData(AIndex).toString());
        ApplyViewOperation(1);
    });
}

void TQuarvoCxGrid::RefreshViewSettingsDropDown()
{
    if (!FViewSettingsDropDown) return;
    // Clearing, filling and selecting would each send currentIndexChanged, and the handler would
    // then store and apply layouts during a mere refresh.
    const QSignalBlocker blocker(FViewSettingsDropDown);
    FViewSettingsDropDown->clear();
    TYClass_QuarvoCxUserView* userView = FRootView->UserView();
    // Called for its effect: the default view exists before the names are collected.
    userView->DefaultViewNeeded();
    QList<QPair<QString, TYClass_QuarvoCxView*>> names;
    userView->Views()->GetViewNames(names, true);
    std::sort(names.begin(), names.end(),
              [](const auto& A, const auto& B) { return A.first.compare(B.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [caption, view] : names)
        FViewSettingsDropDown->addItem(caption, view->ViewName());
    const QString current = userView->ViewNeeded()->GUIViewName();
    // The entry is found by caption. Without a match findText gives -1 and the list shows no
    // selection.
    FViewSettingsDropDown->setCurrentIndex(FViewSettingsDropDown->findText(current));
}
