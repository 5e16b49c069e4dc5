// Binding, columns and record access of a record view.
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/edits/TQuarvoEditSpellHook.h"
#include "ui/framework/grid/Dlg_SelectUserEditUnit.h"
#include "ui/framework/grid/TQuarvoCxDelegate.h"
#include "ui/framework/grid/TQuarvoCxFilterPopup.h"
#include "ui/framework/grid/TQuarvoCxGridFooter.h"
#include "ui/framework/grid/TQuarvoCxGroupProxy.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The record pointer travels through the proxies as a void pointer under its own role. A group row
// or an invalid index has no such value, so the result is null and callers have to expect that.
TYClass_Record* ViewRecordOf(const QModelIndex& AIndex)
{
    return static_cast<TYClass_Record*>(AIndex.data(QuarvoRecordRole).value<void*>());
}

}  // namespace

// ---- Sorting and filtering ----------------------------------------------------------------

TQuarvoCxFilterProxy::TQuarvoCxFilterProxy(TQuarvoCxTableView* AView)
    : QSortFilterProxyModel(AView), FView(AView)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    // With dynamic sorting off, a changed cell neither moves its row nor hides it at once, so a
    // record stays in place while it is edited. New conditions take effect through the explicit
    // invalidateFilter calls below.
    setDynamicSortFilter(false);
}

void TQuarvoCxFilterProxy::SetColumnValues(int AColumn, const QStringList& AValues)
{
    // An empty list lifts the condition of the column; it does not mean that no value is accepted.
    if (AValues.isEmpty())
        FValues.remove(AColumn);
    else
        FValues.insert(AColumn, AValues);
    invalidateFilter();
}

// Drops the value lists, the date periods and the custom conditions of every column, not just the
// lists. Both SetFilter methods of the view call it first, so a new filter replaces the old ones
// instead of narrowing them further.
void TQuarvoCxFilterProxy::ClearColumnValues()
{
    FValues.clear();
    FPeriods.clear();
    FCustom.clear();
    invalidateFilter();
}

void TQuarvoCxFilterProxy::SetColumnCustom(int AColumn, const TQuarvoCxCustomFilter& AFilter)
{
    if (AFilter.IsEmpty())
        FCustom.remove(AColumn);
    else
        FCustom.insert(AColumn, AFilter);
    invalidateFilter();
}

void TQuarvoCxFilterProxy::ClearColumn(int AColumn)
{
    FValues.remove(AColumn);
    FPeriods.remove(AColumn);
    FCustom.remove(AColumn);
    invalidateFilter();
}

// A row must pass every condition of every column, while the values listed for one column are
// alternatives. If one column lists "Red" and "Blue" and another has a period, the row needs one
// of the two texts and a date in the period. The tests run from value lists to periods to custom
// conditions, and the first failure ends them.
bool TQuarvoCxFilterProxy::filterAcceptsRow(int ASourceRow, const QModelIndex& ASourceParent) const
{
    QAbstractItemModel* source = sourceModel();
    for (auto it = FValues.constBegin(); it != FValues.constEnd(); ++it) {
        const QString text =
            source->index(ASourceRow, it.key(), ASourceParent).data(Qt::DisplayRole).toString();
        bool found = false;
        for (const QString& value : it.value())
            if (text.compare(value, Qt::CaseInsensitive) == 0) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    if (!FPeriods.isEmpty()) {
        const QDate today = QuarvoToday();
        for (auto it = FPeriods.constBegin(); it != FPeriods.constEnd(); ++it) {
            const QVariant value = source->index(ASourceRow, it.key(), ASourceParent).data(Qt::EditRole);
            // A date with a time is cut to its day, so the time of day cannot push a record out of
            // the last day of a period.
            const QDate day =
                value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
            QDate from, to;
            QuarvoCxDatePeriodRange(it.value(), today, from, to);
            // The range includes its start and excludes its end: from 1 March to 1 April accepts
            // 31 March and rejects 1 April. An invalid start leaves the range open to the past,
            // and a record without a valid date fails each period.
            if (!day.isValid() || (from.isValid() && day < from) || day >= to) return false;
        }
    }
    if (!FCustom.isEmpty()) {
        const TQuarvoCxDataSource* data = FView->QuarvoCxDataSource();
        for (auto it = FCustom.constBegin(); it != FCustom.constEnd(); ++it) {
            const QModelIndex cell = source->index(ASourceRow, it.key(), ASourceParent);
            if (!QuarvoCxCustomFilterAccepts(it.value(), data->Columns()[it.key()].Settings,
                                             cell.data(Qt::DisplayRole).toString(), cell.data(Qt::EditRole)))
                return false;
        }
    }
    const TQuarvoCxGrid* grid = FView->ParentGrid();
    // The event comes last and sees just the records that passed the conditions above. As allow
    // starts as true, a handler that leaves it alone keeps the row, and no handler can bring back
    // a rejected one.
    if (grid->Events.YGrid_OnFilterRecord) {
        TQuarvoCxDataSource* data = FView->QuarvoCxDataSource();
        bool allow = true;
        grid->Events.YGrid_OnFilterRecord(FView, data->RecordAt(ASourceRow), allow);
        return allow;
    }
    return true;
}

// Chooses between comparing stored values and comparing shown texts. Text columns and columns with
// SortByDisplayText use the shown text without regard to case; the others use the edit value, so
// that 9 sorts before 10, where a text comparison would put "10" first.
bool TQuarvoCxFilterProxy::lessThan(const QModelIndex& ALeft, const QModelIndex& ARight) const
{
    const TQuarvoCxDataSource* data = FView->QuarvoCxDataSource();
    const int column = ALeft.column();
    const auto& settings = data->Columns()[column].Settings;
    if (settings.Value != TQuarvoCxValueKind::Text && !settings.SortByDisplayText) {
        // Two empty values must count as equal. The expression below is true just when the left
        // one alone is empty, which keeps the order strict, as sorting requires.
        const QVariant l = ALeft.data(Qt::EditRole), r = ARight.data(Qt::EditRole);
        // Empty values sort first.
        if (!l.isValid() || !r.isValid()) return !l.isValid() && r.isValid();
        if (settings.Value == TQuarvoCxValueKind::Integer || settings.Value == TQuarvoCxValueKind::Float)
            return l.toDouble() < r.toDouble();
        // Values that cannot be compared give an unordered result, which is not Less in either
        // direction, so such a pair counts as equal.
        return QPartialOrdering::Less == QVariant::compare(l, r);
    }
    return ALeft.data(Qt::DisplayRole)
               .toString()
               .compare(ARight.data(Qt::DisplayRole).toString(), Qt::CaseInsensitive) < 0;
}

// ---- The view ---------------------------------------------------------------------------------

TQuarvoCxTableView::TQuarvoCxTableView(TQuarvoCxGrid* AParentGrid, TQuarvoCxTableView* AMasterView)
    : QObject(nullptr), FParentGrid(AParentGrid), FMasterView(AMasterView)
{
    // A grid may be the first user of the stored-view classes; a class bound
    // already stays as it is.
    RegisterQuarvoGridClasses();
    FUserView = TY_Quarvo::CreateRoot<TYClass_QuarvoCxUserView>();
    CreateViews();
    SetDataEditMode(FParentGrid->DataEditMode());
}

// FContainer owns both tables, the footer and the "no data" label, so one delete removes them all.
// The proxies are children of this object and go later, with the base class.
TQuarvoCxTableView::~TQuarvoCxTableView()
{
    // The widgets go first: they still refer to the models and delegates.
    // The table is not touched, it may be gone already (owners release the
    // views before they free a table).
    delete FContainer;
    delete FSyntaxMessageTimer;
}

// Sets up two tables side by side over a shared footer: the fixed band on the left and the
// scrolling main view on the right. Both will show the same model with all of its columns, and
// ApplyFixedBand decides which of the two shows a given column. No model is attached yet;
// ConnectSelection does that.
void TQuarvoCxTableView::CreateViews()
{
    FContainer = new QWidget;
    auto* outer = new QVBoxLayout(FContainer);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    outer->addLayout(row, 1);
    FFixedView = new QTableView(FContainer);
    FFixedView->setObjectName(QStringLiteral("Fixed"));
    FTableView = new QTableView(FContainer);
    FTableView->setObjectName(QStringLiteral("Main"));
    for (QTableView* view : {FFixedView, FTableView}) {
        auto* header = new TQuarvoCxHeaderView(view);
        header->setSectionsClickable(true);
        // FProxy is read when the header asks, not now: it is still null here and becomes null
        // again in ReleaseView.
        header->ColumnFiltered = [this](int AColumn) {
            return FProxy && FProxy->HasColumnCondition(AColumn);
        };
        connect(header, &TQuarvoCxHeaderView::FilterButtonClicked, this, [this, header](int AColumn) {
            if (QMenu* menu = PrepareFilterPopup(AColumn))
                menu->exec(header->mapToGlobal(header->FilterButtonRect(AColumn).bottomLeft()));
        });
        // The header has to be replaced before the footer is given the main header and before the
        // next loop sets header options, because the table drops its former header together with
        // the settings made on it.
        view->setHorizontalHeader(header);
    }
    row->addWidget(FFixedView);
    row->addWidget(FTableView, 1);
    FFooter = new TQuarvoCxGridFooter(this, FContainer);
    outer->addWidget(FFooter);
    FFooter->SetHeader(FTableView->horizontalHeader());
    for (QTableView* view : {FFixedView, FTableView}) {
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setTabKeyNavigation(true);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->horizontalHeader()->setSectionsMovable(true);
        view->horizontalHeader()->setHighlightSections(false);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->setWordWrap(false);
        // The grid must watch both objects: key events arrive at the table, mouse events at its
        // viewport.
        view->installEventFilter(FParentGrid);
        view->viewport()->installEventFilter(FParentGrid);
        QHeaderView* header = view->horizontalHeader();
        header->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& APos) {
            const int column = header->logicalIndexAt(APos);
            if (column < 0) return;
            if (QMenu* menu = FParentGrid->PrepareHeaderMenu(this, column))
                menu->exec(header->mapToGlobal(APos));
        });
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& APos) {
            // A table reports this position in viewport coordinates, which is what indexAt
            // expects. A click below the last row finds no index and opens no menu.
            const QModelIndex index = view->indexAt(APos);
            if (!index.isValid()) return;
            if (QMenu* menu = FParentGrid->PrepareGroupRowMenu(this, index.row())) menu->exec(QCursor::pos());
        });
    }
    FTableView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FTableView->verticalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint&) {
        if (QMenu* menu = PrepareIndicatorMenu()) menu->exec(QCursor::pos());
    });
    FFixedView->verticalHeader()->hide();
    FFixedView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFixedView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFixedView->hide();
    // The two vertical scroll bars drive each other so that both bands show the same rows. This
    // does not loop, since a scroll bar sends no signal when it is set to the value it already
    // has.
    connect(FTableView->verticalScrollBar(), &QScrollBar::valueChanged, FFixedView->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(FFixedView->verticalScrollBar(), &QScrollBar::valueChanged, FTableView->verticalScrollBar(),
            &QScrollBar::setValue);
    FNoDataLabel = new QLabel(FTableView->viewport());
    FNoDataLabel->setObjectName(QStringLiteral("NoData"));
    FNoDataLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Clicks on the label have to reach the viewport beneath it, or an empty view would not react
    // where the text stands.
    FNoDataLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FNoDataLabel->setForegroundRole(QPalette::PlaceholderText);
    FNoDataLabel->hide();
    FDelegate = new TQuarvoCxDelegate(this, false);
    FTableView->setItemDelegate(FDelegate);
    FFixedView->setItemDelegate(new TQuarvoCxDelegate(this, true));
}

TYClass_Table* TQuarvoCxTableView::QuarvoTable() const
{
    return FDataSource ? FDataSource->QuarvoTable() : nullptr;
}

// Binds the view to a table in a fixed order: release the former binding, create the data source
// with its callbacks, put the filter proxy on top, let the table prepare the field list, then
// build the columns. BuildColumns uses all of these, so it has to come after them. A null table is
// allowed and skips the steps that need one.
void TQuarvoCxTableView::Initialize(TYClass_Table* ATable, int AMasterKeyIndex, int ADetailKeyIndex,
                                    bool AMustPrepareValidationOptions)
{
    if (FDataSource) ReleaseView();
    FDataSource = std::make_unique<TQuarvoCxDataSource>(ATable, AMasterKeyIndex, ADetailKeyIndex);
    // Only a detail view, one with a detail key index of 0 or more, gets a provider. The key is
    // worked out from the masters' focused rows at each call, so it follows the focus.
    if (ADetailKeyIndex >= 0) FDataSource->SetMasterKeyProvider([this] { return GetMasterKey(); });
    FDataSource->SetCanEditCell(
        [this](TYClass_Record* ARecord, int AField) { return State_CanEditCell(ARecord, AField); });
    FDataSource->SetSpellCheck(
        [this](TYClass_Record* ARecord, int AField, TQuarvoEditSpellChecker& AChecker) {
            SpellCheckField(ARecord, AField, AChecker);
        });
    FProxy = new TQuarvoCxFilterProxy(this);
    FProxy->setSourceModel(FDataSource.get());
    // PrepareView
    if (ATable) {
        ATable->EDIT_PrepareGridFields(FFieldList, FFixedEditCols);
        // If this step is skipped, BuildColumns still prepares the options field by field where a
        // field has none.
        if (AMustPrepareValidationOptions) ATable->GetTableStructure()->PrepareValidationOptions();
        // A grid freed before its table leaves the table's hook asking nothing.
        QPointer<TQuarvoCxTableView> self(this);
        ATable->OnGetExtendedValidationInfo = [this, self](TYClass_Table* ATab, TYClass_Record* ARecord,
                                                           TTY_ValidInfo& AInfo) {
            if (self && FParentGrid->Events.YGrid_OnDictionaryRestriction)
                FParentGrid->Events.YGrid_OnDictionaryRestriction(this, ATab, ARecord, AInfo.InFieldIndex,
                                                                  AInfo.InFieldDictionaryRestriction);
        };
    }
    BuildColumns();
    if (ATable && FParentGrid->TryLoadGridMask)
        FGridMask = FParentGrid->TryLoadGridMask(ATable->TableDescriptor());
}

// Undoes Initialize in reverse. The open edit and the user settings are dealt with first, while
// the columns and records still exist. Without a data source it does nothing, so a second call
// does no harm.
void TQuarvoCxTableView::ReleaseView()
{
    if (!FDataSource) return;
    CancelEditRecord();
    SaveUserViewSettings();
    FInBuildColumns = true;
    // Both tables let go of the model before it is deleted. The group proxy goes before the filter
    // proxy it reads, and the filter proxy before the data source beneath it.
    FTableView->setModel(nullptr);
    FFixedView->setModel(nullptr);
    delete FGroupProxy;
    FGroupProxy = nullptr;
    FGroupColumn = -1;
    delete FProxy;
    FProxy = nullptr;
    if (TYClass_Table* table = FDataSource->QuarvoTable()) table->OnGetExtendedValidationInfo = nullptr;
    FDataSource.reset();
    FGridMask = nullptr;
    FInBuildColumns = false;
}

void TQuarvoCxTableView::DataChanged()
{
    if (!FDataSource) return;
    ForgetEditRecord();
    FDataSource->DataChanged();
    FFooter->Recalculate();
}

// Attaches the topmost model to both tables: the group proxy while grouped, otherwise the filter
// proxy. It has to run again whenever that model is replaced, as the selection, the footer, the
// empty text and the row spans all hang on it.
void TQuarvoCxTableView::ConnectSelection()
{
    QAbstractItemModel* model = FGroupProxy ? FGroupProxy : static_cast<QAbstractItemModel*>(FProxy);
    FTableView->setModel(model);
    FFixedView->setModel(model);
    // Sharing one selection model gives both bands the same current cell and selected rows. The
    // line must follow both setModel calls, because each of them gives its table a new selection
    // model. For the same reason the currentChanged connection is made here and not in
    // CreateViews.
    FFixedView->setSelectionModel(FTableView->selectionModel());
    connect(FTableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TQuarvoCxTableView::OnCurrentChanged);
    const auto recalc = [this] { FFooter->Recalculate(); };
    connect(model, &QAbstractItemModel::modelReset, FFooter, recalc);
    connect(model, &QAbstractItemModel::layoutChanged, FFooter, recalc);
    connect(model, &QAbstractItemModel::rowsInserted, FFooter, recalc);
    connect(model, &QAbstractItemModel::rowsRemoved, FFooter, recalc);
    connect(model, &QAbstractItemModel::dataChanged, FFooter, recalc);
    connect(model, &QAbstractItemModel::modelReset, this, &TQuarvoCxTableView::UpdateNoDataLabel);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TQuarvoCxTableView::UpdateNoDataLabel);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TQuarvoCxTableView::UpdateNoDataLabel);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TQuarvoCxTableView::UpdateNoDataLabel);
    UpdateNoDataLabel();
    if (FGroupProxy) {
        auto* groups = static_cast<TQuarvoCxGroupProxy*>(FGroupProxy);
        // Stretches each group caption over all columns. The old spans are cleared first, since a
        // rebuild moves the group rows: with groups of two and one rows they stand at rows 0 and
        // 3, and an added row in the first group moves the second to 4.
        const auto spans = [this, groups] {
            for (QTableView* view : {FTableView, FFixedView}) {
                view->clearSpans();
                for (int r = 0; r < groups->rowCount(); ++r)
                    if (groups->IsGroupRow(r)) view->setSpan(r, 0, 1, groups->columnCount());
            }
        };
        // The reset signal is enough here, because the group proxy answers each change of its row
        // structure with a full reset.
        connect(groups, &QAbstractItemModel::modelReset, this, spans);
        spans();
    }
    UpdateEditTriggers();
}

void TQuarvoCxTableView::UpdateNoDataLabel()
{
    // The text of an empty view, in the grid's "no data" place.
    QAbstractItemModel* model = FTableView->model();
    // A view without a model counts as empty as well. An empty text keeps the label hidden however
    // many rows there are.
    const bool empty = !model || model->rowCount() == 0;
    FNoDataLabel->setText(FNoDataText);
    FNoDataLabel->setVisible(empty && !FNoDataText.isEmpty());
    if (FNoDataLabel->isVisible()) {
        FNoDataLabel->setGeometry(0, 8, FTableView->viewport()->width(), FNoDataLabel->sizeHint().height());
        FNoDataLabel->raise();
    }
}

// Turns the field list into visible columns. The model has to be attached before widths can be
// set, the captions have to exist before the widths are measured from them, and the widths have to
// be known before the fixed band adds them up. LoadUserViewSettings runs last, after the flag is
// lowered, on columns that are complete.
void TQuarvoCxTableView::BuildColumns()
{
    FInBuildColumns = true;
    FDataSource->SetFieldList(FFieldList);
    // Positions without a field definition were left out of the model; the
    // fixed band counts only the columns that exist.
    int fixed = 0;
    TYClass_FieldDefs* defs = QuarvoTable() ? QuarvoTable()->FieldDefs() : nullptr;
    // With three fixed positions of which the second has no definition, the count becomes 2.
    // Without a table it becomes 0 and the band stays hidden.
    for (int i = 0; i < FFixedEditCols && i < FFieldList.size(); ++i)
        if (defs && defs->Field(FFieldList[i])) ++fixed;
    FFixedEditCols = fixed;
    ConnectSelection();
    for (int c = 0; c < FDataSource->columnCount(); ++c) {
        TYClass_FieldDef* field = FDataSource->FieldOfColumn(c);
        if (field && !field->ValidateOptions()) field->PrepareValidationOptions();
    }
    RefreshHeaderNames();
    MarkUserUnitColumns();
    InitializeColWidths();
    const int height = std::max(20, FTableView->verticalHeader()->defaultSectionSize());
    // Both bands need the same row height, or the rows of one record would no longer stand side by
    // side.
    FTableView->verticalHeader()->setDefaultSectionSize(height);
    FFixedView->verticalHeader()->setDefaultSectionSize(height);
    ApplyFixedBand();
    FInBuildColumns = false;
    LoadUserViewSettings();
}

// Shows each column in exactly one of the two tables and fits the width of the fixed band to its
// content. It overwrites the hidden state of all columns, which is why BuildColumns calls it
// before LoadUserViewSettings.
void TQuarvoCxTableView::ApplyFixedBand()
{
    const int columns = FDataSource ? FDataSource->columnCount() : 0;
    int width = 0;
    for (int c = 0; c < columns; ++c) {
        const bool fixed = IsFixedColumn(c);
        FTableView->setColumnHidden(c, fixed);
        FFixedView->setColumnHidden(c, !fixed);
        // The main view reports 0 for a hidden column: the widths live in
        // FColumnWidths.
        if (fixed) {
            const int w = c < FColumnWidths.size() ? FColumnWidths[c] : FFixedView->columnWidth(c);
            FFixedView->setColumnWidth(c, w);
            width += w;
        }
    }
    // The fixed band is hidden without fixed fields; with it, the row
    // indicator goes to its left edge.
    FFixedView->setVisible(FFixedEditCols > 0);
    FFixedView->verticalHeader()->setVisible(FFixedEditCols > 0);
    FTableView->verticalHeader()->setVisible(FFixedEditCols == 0);
    if (FFixedEditCols > 0) width += FFixedView->verticalHeader()->sizeHint().width();
    // The band has no horizontal scroll bar, so it must be as wide as all it holds. Columns of 80
    // and 60, a row header of 20 and a frame of 1 on each side give 162.
    FFixedView->setFixedWidth(width + 2 * FFixedView->frameWidth());
}

void TQuarvoCxTableView::SetHeaderShortNames(bool AValue)
{
    // RefreshHeaderNames reads this field, so it has to be set before that call. The user view
    // gets the same value, so that the two agree. SetHeaderUnits works in the same way.
    FHeaderShortNames = AValue;
    FUserView->ViewNeeded()->SetShortNamesInHeader(AValue);
    RefreshHeaderNames();
    PropagateHeaderSettings();
}

void TQuarvoCxTableView::SetHeaderUnits(bool AValue)
{
    FHeaderUnits = AValue;
    FUserView->ViewNeeded()->SetFieldUnitsInHeader(AValue);
    RefreshHeaderNames();
    PropagateHeaderSettings();
}

// Builds each caption in two steps. The name is the short one if that is switched on, otherwise
// the localized long name if localized strings are in use and one exists, otherwise the plain long
// name. Then the unit is either added or cut off. InitializeColWidths measures these captions, so
// it has to run afterwards.
void TQuarvoCxTableView::RefreshHeaderNames()
{
    if (!FDataSource) return;
    const QString unitSystem = CurrentUserUnitSystem();
    for (int c = 0; c < FDataSource->columnCount(); ++c) {
        TYClass_FieldDef* field = FDataSource->FieldOfColumn(c);
        QString caption;
        if (!field) {
            // A column without a field gets an empty caption, which also clears any text it had
            // before.
            FDataSource->SetHeaderCaption(c, caption);
            continue;
        }
        if (FHeaderShortNames)
            caption = field->Field_Name();
        else if (FParentGrid->UseLocalizeStrings() && !field->Field_LocalizedLong().isEmpty())
            caption = field->Field_LocalizedLong();
        else
            caption = field->Field_Long();
        if (FHeaderUnits) {
            caption = field->CheckAddFieldUnit(caption, FieldAllowUserEditUnit, ystr_automatic,
                                               BuildLocalizeUIString, unitSystem);
        } else {
            // A name can carry its unit in brackets, so without units everything from the first
            // bracket on is cut: "Weight [kg]" becomes "Weight".
            const int bracket = caption.indexOf(QLatin1Char('['));
            if (bracket >= 0) caption = caption.left(bracket).trimmed();
        }
        FDataSource->SetHeaderCaption(c, caption);
    }
}

void TQuarvoCxTableView::MarkUserUnitColumns()
{
    if (!FDataSource) return;
    for (int c = 0; c < FDataSource->columnCount(); ++c) {
        TYClass_FieldDef* field = FDataSource->FieldOfColumn(c);
        const bool italic = field && !field->UserEditUnitSymbol().isEmpty();
        // The value false is passed on as well, so the italics disappear again once the user's own
        // unit has been removed.
        FDataSource->SetHeaderItalic(c, italic);
    }
}

void TQuarvoCxTableView::InitializeColWidths()
{
    if (!FDataSource) return;
    TYClass_Table* table = QuarvoTable();
    const quint16 tableType = table ? table->TableType() : 0;
    const QString unitSystem = CurrentUserUnitSystem();
    const QFontMetrics metrics(FTableView->font());
    FColumnWidths.resize(FDataSource->columnCount());
    // The present widths are stored first, so that columns skipped by the loop below still have an
    // entry for ApplyFixedBand to read.
    for (int c = 0; c < FDataSource->columnCount(); ++c)
        FColumnWidths[c] = FTableView->columnWidth(c);
    // At most the grid's width, once it has one: a grid not shown yet has
    // the size of a new widget (100 pixels), which left every column a few
    // characters wide.
    const int maxWidth = FParentGrid->isVisible() && FTableView->viewport()->width() > 0
                             ? FParentGrid->width() - FTableView->verticalScrollBar()->sizeHint().width()
                             : 0;
    for (int c = 0; c < FDataSource->columnCount(); ++c) {
        TYClass_FieldDef* field = FDataSource->FieldOfColumn(c);
        if (!field) continue;
        // The key column of a link table gets four ninths of the grid's width. The division comes
        // first and drops the remainder, so a width of 905 gives 400. The method ends here, and
        // the columns after this one keep the widths stored above.
        if (IsLinkTableKeyColumn(tableType, *field)) {
            const int client = FParentGrid->width() - FTableView->verticalScrollBar()->sizeHint().width();
            FTableView->setColumnWidth(c, client / 9 * 4);
            FColumnWidths[c] = client / 9 * 4;
            return;
        }
        const QString caption = FDataSource->headerData(c, Qt::Horizontal).toString();
        const int width = ColumnPixelWidth(*field, unitSystem, QuarvoFormatSettings().DateSeparator, metrics,
                                           caption, maxWidth > 0 ? maxWidth : 0);
        // The width goes to both tables, so it is right whichever of them shows the column.
        FTableView->setColumnWidth(c, width);
        FFixedView->setColumnWidth(c, width);
        FColumnWidths[c] = width;
    }
}

// Carries a change of units from the inside out: first the table structure, then the rules of the
// columns, then captions, editor and footer, which are worked out from them. SelectUserEditUnit
// uses it too, after the unit of a single field has changed.
void TQuarvoCxTableView::UnitSystemChanged()
{
    if (!FDataSource) return;
    if (TYClass_Table* table = QuarvoTable()) table->GetTableStructure()->UnitSystemChanged();
    FDataSource->RefreshColumnRules();
    RefreshHeaderNames();
    MarkUserUnitColumns();
    // An editor that is open now was hooked under the former column rules, so its hook is set
    // again from the refreshed ones.
    if (QWidget* editor = ActiveEditor()) SwitchEditorSpellHook(editor, ColumnOfField(FocusedFieldIndex()));
    FFooter->Recalculate();
    FTableView->viewport()->update();
}

void TQuarvoCxTableView::LanguageChanged()
{
    // The shown texts of dictionary fields change with the language.
    if (FDataSource) FDataSource->ClearSpellMarks();
    RefreshHeaderNames();
    RefreshDictionaryCombos(FocusedQuarvoRecord(), false);
    FTableView->viewport()->update();
    FFixedView->viewport()->update();
}

void TQuarvoCxTableView::SpellCheckChanged()
{
    if (QWidget* editor = ActiveEditor()) SwitchEditorSpellHook(editor, ColumnOfField(FocusedFieldIndex()));
    FTableView->viewport()->update();
    FFixedView->viewport()->update();
}

// Needs both the switch of the grid and a field that supports checking. The column's own hook
// setting is not looked at here; SwitchEditorSpellHook adds that test.
bool TQuarvoCxTableView::SpellCheckColumn(int AColumn) const
{
    if (!FParentGrid->SpellCheck() || !FDataSource) return false;
    const TYClass_FieldDef* field = FDataSource->FieldOfColumn(AColumn);
    return field && field->SupportSpellChecker();
}

// Checks one field against the same restriction that validation uses: the event raised here is the
// one raised by the hook that Initialize sets on the table. Without a record the event is skipped
// and the field is checked with the information of the table structure alone.
void TQuarvoCxTableView::SpellCheckField(TYClass_Record* ARecord, int AFieldIndex,
                                         TQuarvoEditSpellChecker& AChecker)
{
    TYClass_Table* table = QuarvoTable();
    if (!table || AFieldIndex < 0) return;
    TTY_ValidInfo info;
    table->GetTableStructure()->PrepareValidationInfo(AFieldIndex, info);
    info.InvalidClass = ARecord;
    if (ARecord && FParentGrid->Events.YGrid_OnDictionaryRestriction)
        FParentGrid->Events.YGrid_OnDictionaryRestriction(this, table, ARecord, AFieldIndex,
                                                          info.InFieldDictionaryRestriction);
    table->Edit_SpellFieldContent(AChecker, info);
}

void TQuarvoCxTableView::SwitchEditorSpellHook(QWidget* AEditor, int AColumn)
{
    // The button and numeric editors type into a line edit, which carries
    // the hook; a drop-down list only offers the listed texts.
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    if (!edit || !FDataSource || AColumn < 0 || AColumn >= FDataSource->columnCount()) return;
    // A false result is passed on instead of ending the method, so that an editor hooked earlier
    // learns that checking is now off.
    const bool on = FDataSource->Columns()[AColumn].Settings.SpellCheckHook && SpellCheckColumn(AColumn);
    // The editor is always the focused cell's.
    QPointer<TQuarvoCxTableView> self(this);
    ::SpellCheckChanged(
        on,
        [self](QObject*, TQuarvoEditSpellChecker& AChecker) {
            // The record and the field are looked up at each check, not when the hook is set. The
            // guarded pointer covers an editor that outlives the view.
            if (self) self->SpellCheckField(self->FocusedQuarvoRecord(), self->FocusedFieldIndex(), AChecker);
        },
        edit);
}

int TQuarvoCxTableView::ColumnOfField(int AFieldIndex) const
{
    return FDataSource ? FDataSource->ColumnOfField(AFieldIndex) : -1;
}

namespace {

// Finds the first column whose field answers to the name, or -1 if there is no source or no match.
// The methods below that take a field name treat -1 as nothing to do, so an unknown name changes
// nothing.
int ColumnOfFieldName(const TQuarvoCxDataSource* ASource, const QString& AFieldName)
{
    if (!ASource) return -1;
    for (int c = 0; c < ASource->columnCount(); ++c)
        if (ASource->FieldOfColumn(c)->IsField(AFieldName)) return c;
    return -1;
}

}  // namespace

void TQuarvoCxTableView::SetColumnVisible(const QString& AFieldName, bool AVisible)
{
    // The change has to go to the table of the band the column belongs to; the other table keeps
    // the column hidden in any case.
    const int c = ColumnOfFieldName(FDataSource.get(), AFieldName);
    if (c < 0) return;
    (IsFixedColumn(c) ? FFixedView : FTableView)->setColumnHidden(c, !AVisible);
}

bool TQuarvoCxTableView::ColumnApplyBestFit(const QString& AFieldName)
{
    const int c = ColumnOfFieldName(FDataSource.get(), AFieldName);
    if (c < 0) return false;
    (IsFixedColumn(c) ? FFixedView : FTableView)->resizeColumnToContents(c);
    return true;
}

// Copies widths between views whose columns may differ in order or number, because the columns are
// matched by field name. A column that the source view lacks keeps its width.
void TQuarvoCxTableView::AssignColumnWidth(const TQuarvoCxTableView* ASourceView)
{
    if (!ASourceView || !FDataSource || !ASourceView->FDataSource) return;
    for (int c = 0; c < FDataSource->columnCount(); ++c) {
        TYClass_FieldDef* field = FDataSource->FieldOfColumn(c);
        const int source =
            field ? ColumnOfFieldName(ASourceView->FDataSource.get(), field->Field_Name()) : -1;
        if (source < 0) continue;
        // The width is read from the table that shows the column there, since a table reports 0
        // for a column it hides.
        QTableView* from =
            ASourceView->IsFixedColumn(source) ? ASourceView->FFixedView : ASourceView->FTableView;
        (IsFixedColumn(c) ? FFixedView : FTableView)->setColumnWidth(c, from->columnWidth(source));
    }
}

bool TQuarvoCxTableView::IsColumnVisible(const QString& AFieldName) const
{
    const int c = ColumnOfFieldName(FDataSource.get(), AFieldName);
    if (c < 0) return false;
    return !(IsFixedColumn(c) ? FFixedView : FTableView)->isColumnHidden(c);
}

void TQuarvoCxTableView::GetGridFieldNames(QStringList& AList) const
{
    if (!FDataSource) return;
    for (int c = 0; c < FDataSource->columnCount(); ++c)
        AList << FDataSource->FieldOfColumn(c)->Field_Name();
}

void TQuarvoCxTableView::SetColumnSorting(const QString& AFieldName, Qt::SortOrder AOrder)
{
    const int c = ColumnOfFieldName(FDataSource.get(), AFieldName);
    if (c < 0 || !FProxy) return;
    FProxy->sort(c, AOrder);
}

void TQuarvoCxTableView::SetFilter(const QString& AFieldName, const QStringList& AValues)
{
    const int c = ColumnOfFieldName(FDataSource.get(), AFieldName);
    if (c < 0 || !FProxy) return;
    // Clearing comes after the name check, so an unknown field leaves the present filter as it
    // was. An empty value list leaves the view without filters.
    FProxy->ClearColumnValues();
    FProxy->SetColumnValues(c, AValues);
}

void TQuarvoCxTableView::SetFilter(const QString& AFieldName, TQuarvoCxFilterOperator AOperator,
                                   const QString& AValue)
{
    const int c = ColumnOfFieldName(FDataSource.get(), AFieldName);
    if (c < 0 || !FProxy) return;
    FProxy->ClearColumnValues();
    TQuarvoCxCustomFilter filter;
    filter.Conditions = {{AOperator, AValue}};
    FProxy->SetColumnCustom(c, filter);
}

void TQuarvoCxTableView::ClearFilter()
{
    if (FProxy) FProxy->ClearColumnValues();
}

bool TQuarvoCxTableView::State_HasActiveFilter() const
{
    return FProxy && FProxy->HasColumnConditions();
}

void TQuarvoCxTableView::SetGroupColumn(int AColumn)
{
    if (!FDataSource || AColumn == FGroupColumn) return;
    // Any column outside the model, such as -1, ends the grouping.
    FGroupColumn = AColumn >= 0 && AColumn < FDataSource->columnCount() ? AColumn : -1;
    QAbstractItemModel* old = FGroupProxy;
    // The new group proxy stands on the filter proxy, so it groups the rows that are already
    // filtered and sorted. The order of the groups follows from that sort.
    FGroupProxy = FGroupColumn >= 0 ? new TQuarvoCxGroupProxy(FProxy, FGroupColumn, this) : nullptr;
    ConnectSelection();
    // The old proxy may be deleted only now, after ConnectSelection has moved both tables to the
    // new model.
    delete old;
    ApplyFixedBand();
}

// ---- Records ----------------------------------------------------------------------------------

TYClass_Record* TQuarvoCxTableView::RecordOfViewRow(int AViewRow) const
{
    // The result is null for a row outside the view and also for a group row, so a loop over view
    // rows has to test each result.
    QAbstractItemModel* model = FTableView->model();
    if (!model || AViewRow < 0 || AViewRow >= model->rowCount()) return nullptr;
    return ViewRecordOf(model->index(AViewRow, 0));
}

// Follows a record up through the layers: row in the data source, row in the filter proxy, row in
// the group proxy. With the texts A, B, A the record at proxy row 1 stands at view row 4, behind
// two captions and the two A rows. A record that is unknown or filtered out gives -1.
int TQuarvoCxTableView::ViewRowOf(const TYClass_Record* ARecord) const
{
    if (!FDataSource || !ARecord) return -1;
    const int sourceRow = FDataSource->RowOf(ARecord);
    if (sourceRow < 0) return -1;
    const int proxyRow = FProxy->mapFromSource(FDataSource->index(sourceRow, 0)).row();
    if (proxyRow < 0 || !FGroupProxy) return proxyRow;
    return static_cast<TQuarvoCxGroupProxy*>(FGroupProxy)->RowOfSourceRow(proxyRow);
}

// The index counts rows of the data source, not of the view, so sorting, filtering and grouping do
// not change it.
int TQuarvoCxTableView::FocusedQuarvoRecordIndex() const
{
    if (!FDataSource) return -1;
    return FDataSource->RowOf(FocusedQuarvoRecord());
}

void TQuarvoCxTableView::SetFocusedQuarvoRecordIndex(int AIndex)
{
    if (!FDataSource || AIndex == FocusedQuarvoRecordIndex()) return;
    const int row = ViewRowOf(FDataSource->RecordAt(AIndex));
    if (row < 0) return;
    QModelIndex current = FTableView->currentIndex();
    // The focus stays in its column. Without a current cell it goes to the first column behind the
    // fixed band, or to column 0 if all columns are fixed.
    const int column = current.isValid() ? current.column()
                                         : (FFixedEditCols < FDataSource->columnCount() ? FFixedEditCols : 0);
    FTableView->selectionModel()->clearSelection();
    FTableView->selectionModel()->setCurrentIndex(FTableView->model()->index(row, column),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
}

// The main table also answers for the fixed band, as both share one selection model. On a group
// row the result is null.
TYClass_Record* TQuarvoCxTableView::FocusedQuarvoRecord() const
{
    if (!FTableView->model()) return nullptr;
    return ViewRecordOf(FTableView->currentIndex());
}

int TQuarvoCxTableView::FocusedFieldIndex() const
{
    if (!FDataSource) return -1;
    const QModelIndex current = FTableView->currentIndex();
    return current.isValid() ? FDataSource->FieldIndexOfColumn(current.column()) : -1;
}

void TQuarvoCxTableView::SetFocusedFieldIndex(int AFieldIndex)
{
    if (AFieldIndex < 0 || !FDataSource) return;
    const int column = FDataSource->ColumnOfField(AFieldIndex);
    if (column < 0) return;
    QTableView* view = IsFixedColumn(column) ? FFixedView : FTableView;
    // A hidden column is shown first, because the focus would otherwise land on a cell the user
    // cannot see.
    view->setColumnHidden(column, false);
    const QModelIndex current = FTableView->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    // The former value is put back instead of false, so a call made while the flag is already
    // raised does not lower it too early.
    const bool was = FInBuildColumns;
    FInBuildColumns = true;
    // NoUpdate moves the current cell and leaves the selected rows alone.
    FTableView->selectionModel()->setCurrentIndex(FTableView->model()->index(row, column),
                                                  QItemSelectionModel::NoUpdate);
    FInBuildColumns = was;
    FPreviousFocusedColumn = column;
    view->scrollTo(FTableView->currentIndex());
}

TYClass_FieldDef* TQuarvoCxTableView::FocusedField() const
{
    return FDataSource ? FDataSource->FieldOfColumn(FDataSource->ColumnOfField(FocusedFieldIndex()))
                       : nullptr;
}

TYClass_Record* TQuarvoCxTableView::GetPreviousQuarvoRecord(const TYClass_Record* ARecord) const
{
    // Mended: at the first record the previous one is none, never the focused one.
    const int row = ViewRowOf(ARecord);
    // Going upwards skips group rows, which give null. A record not shown has row -1, so the loop
    // does not run and the result is null.
    for (int r = row - 1; r >= 0; --r)
        if (TYClass_Record* record = RecordOfViewRow(r)) return record;
    return nullptr;
}

// Collects the records of the selection in view order, where a selected group row stands for all
// records of its group. If a group of two rows is selected by its caption at row 0 and also by its
// data row 2, the caption adds both records and row 2 adds nothing more.
int TQuarvoCxTableView::GetSelectedRecords(QList<TYClass_Record*>& AList) const
{
    AList.clear();
    if (!FTableView->model()) return 0;
    QSet<const TYClass_Record*> seen;
    const auto add = [&](TYClass_Record* ARecord) {
        if (ARecord && !seen.contains(ARecord)) {
            seen.insert(ARecord);
            AList.push_back(ARecord);
        }
    };
    QList<int> rows;
    // selectedRows reports rows that are selected over their whole width. If there are none, the
    // rows of single selected cells are taken instead, each one once.
    for (const QModelIndex& index : FTableView->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        for (const QModelIndex& index : FTableView->selectionModel()->selectedIndexes())
            if (!rows.contains(index.row())) rows << index.row();
    // The selection model lists rows in the order of its ranges, which depends on how the user
    // clicked, so they are sorted here.
    std::sort(rows.begin(), rows.end());
    auto* groups = static_cast<TQuarvoCxGroupProxy*>(FGroupProxy);
    for (int row : rows) {
        if (groups && groups->IsGroupRow(row)) {
            // The rows of a group are rows of the filter proxy, not of the view, so they are
            // looked up in FProxy.
            for (int proxyRow : groups->GroupSourceRows(groups->GroupOfRow(row)))
                add(ViewRecordOf(FProxy->index(proxyRow, 0)));
        } else {
            add(RecordOfViewRow(row));
        }
    }
    return int(AList.size());
}

int TQuarvoCxTableView::GetGroupRecords(int AGroupIndex, QList<TYClass_Record*>& AList) const
{
    AList.clear();
    auto* groups = static_cast<TQuarvoCxGroupProxy*>(FGroupProxy);
    if (!groups || AGroupIndex < 0 || AGroupIndex >= groups->GroupCount()) return 0;
    // Group rows are built from the filter proxy, so records that are filtered out are not in the
    // result.
    for (int proxyRow : groups->GroupSourceRows(AGroupIndex))
        if (TYClass_Record* record = ViewRecordOf(FProxy->index(proxyRow, 0))) AList.push_back(record);
    return int(AList.size());
}

bool TQuarvoCxTableView::MultiSelect() const
{
    return FTableView->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TQuarvoCxTableView::SetMultiSelect(bool AValue)
{
    // Both tables write into one selection model, so their modes have to agree.
    for (QTableView* view : {FTableView, FFixedView})
        view->setSelectionMode(AValue ? QAbstractItemView::ExtendedSelection
                                      : QAbstractItemView::SingleSelection);
}

QString TQuarvoCxTableView::ActiveFilterCaption() const
{
    if (!State_HasActiveFilter()) return QString();
    QString caption = FilterCaption();
    caption.remove(QLatin1Char('('));
    caption.remove(QLatin1Char(')'));
    return caption;
}

int TQuarvoCxTableView::SetSelectedRecordsFlag()
{
    // The marks of the whole table are taken away first; otherwise records of an earlier selection
    // would still count as selected.
    if (TYClass_Table* table = QuarvoTable()) table->TableData()->UnSelectAll();
    QList<TYClass_Record*> records;
    GetSelectedRecords(records);
    for (TYClass_Record* record : records)
        record->RecordSelected = true;
    return int(records.size());
}

int TQuarvoCxTableView::GetFilteredRecords(QList<TYClass_Record*>& AList) const
{
    AList.clear();
    if (!FProxy) return 0;
    // Reads the filter proxy and not the model of the view, so group rows do not appear. The
    // records come in the sorted order.
    const int count = FProxy->rowCount();
    AList.reserve(count);
    for (int r = 0; r < count; ++r)
        AList.push_back(ViewRecordOf(FProxy->index(r, 0)));
    return int(AList.size());
}

// The key is empty when the chain of focused master rows is broken, for example when a master has
// no focused record.
QString TQuarvoCxTableView::GetMasterKey() const
{
    TMasterRelations relations;
    return GetMasterRelations(relations) ? relations.Resolve() : QString();
}

// Climbs from this view to the root and puts each pair of master and detail in front of those
// found before. For a root R, a middle view M and this view L the pairs come as M-L, then R-M, so
// the list reads R-M, M-L. A root view has no pair and gives false. On false the list may hold the
// pairs found so far, so callers have to test the result before using it.
bool TQuarvoCxTableView::GetMasterRelations(TMasterRelations& relations) const
{
    // From this view up to the root, each master's focused row in front.
    relations.FreeAll();
    for (const TQuarvoCxTableView* detail = this; detail->FMasterView; detail = detail->FMasterView) {
        const TQuarvoCxTableView* master = detail->FMasterView;
        if (!master->FDataSource || !detail->FDataSource) return false;
        const int row = master->FDataSource->RowOf(master->FocusedQuarvoRecord());
        if (row < 0) return false;
        const TQuarvoCxTableView* parent = master->FMasterView;
        // The root master has no master of its own, which is passed on as row -1.
        const int parentRow =
            parent && parent->FDataSource ? parent->FDataSource->RowOf(parent->FocusedQuarvoRecord()) : -1;
        relations.InsertFirst(row, parentRow, master->FDataSource.get(), detail->FDataSource.get());
    }
    return relations.Count() > 0;
}

// Editing needs the edit mode of the grid and the consent of the table for the field; after that
// the event may still refuse. The event needs a record, so without one the answer rests on mode
// and field alone. The cast is there because handlers take a view they may change.
bool TQuarvoCxTableView::State_CanEditCell(TYClass_Record* ARecord, int AFieldIndex) const
{
    TYClass_Table* table = QuarvoTable();
    if (!FParentGrid->DataEditMode() || !table || !table->EDIT_CanEditField(AFieldIndex)) return false;
    bool allow = true;
    if (ARecord && FParentGrid->Events.YGrid_OnCanEditCell)
        FParentGrid->Events.YGrid_OnCanEditCell(const_cast<TQuarvoCxTableView*>(this), table, ARecord,
                                                AFieldIndex, allow);
    return allow;
}

void TQuarvoCxTableView::UpdateEditTriggers()
{
    // The triggers depend on the mode of the grid alone. Which single cells may be edited is a
    // separate question, answered by State_CanEditCell through the callback set in Initialize.
    const auto triggers =
        FParentGrid->DataEditMode() ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers;
    FTableView->setEditTriggers(triggers);
    FFixedView->setEditTriggers(triggers);
}

bool TQuarvoCxTableView::SelectUserEditUnit(int AColumn)
{
    TYClass_FieldDef* field = FDataSource ? FDataSource->FieldOfColumn(AColumn) : nullptr;
    if (!field) return false;
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    // The user can choose another unit only if the field's own unit is in the catalogue. Otherwise
    // a message names the field and the unit, and nothing changes.
    if (!catalogue || !catalogue->FindUnit(field->Field_Unit())) {
        const QString quote = QStringLiteral("'");
        const QString unit = quote + field->Field_Unit() + quote;
        ShowMessageDlg(GetResStringFmt(6007, {quote + field->Field_Long() + quote, unit}) +
                           QStringLiteral("\n\n") + GetResStringFmt(6009, {unit}),
                       GetResString(6317), mtInformation);
        return false;
    }
    if (!SelectFieldUserEditUnit(field, FParentGrid)) return false;
    // The new unit affects column rules, captions, italics and footer, so the whole refresh runs.
    // When no unit was selected the method has already returned without it.
    UnitSystemChanged();
    return true;
}

QMenu* TQuarvoCxTableView::PrepareIndicatorMenu()
{
    if (!FDataSource) return nullptr;
    // The menu is built at the first opening and used again later. It belongs to FContainer and
    // goes with it.
    if (!FIndicatorMenu) {
        FIndicatorMenu = new QMenu(FContainer);
        FIndicatorMenu->setObjectName(QStringLiteral("IndicatorMenu"));
        const auto all = [this](bool AVisible) {
            // The band of a column is worked out when the action runs, so the menu stays right
            // after the fixed columns have changed.
            for (int c = 0; c < FDataSource->columnCount(); ++c)
                (IsFixedColumn(c) ? FFixedView : FTableView)->setColumnHidden(c, !AVisible);
        };
        QAction* show = FIndicatorMenu->addAction(QString());
        show->setObjectName(QStringLiteral("QuarvoMenuShowAllColumns"));
        connect(show, &QAction::triggered, this, [all] { all(true); });
        QAction* hide = FIndicatorMenu->addAction(QString());
        hide->setObjectName(QStringLiteral("QuarvoMenuHideAllColumns"));
        connect(hide, &QAction::triggered, this, [all] { all(false); });
    }
    // The captions are read at each opening, so they follow the language.
    const auto actions = FIndicatorMenu->actions();
    // The positions follow the order in which the actions were added above: 0 shows all columns, 1
    // hides them. An action added in front would need these indexes changed.
    actions[0]->setText(GetResString(6029));
    actions[1]->setText(GetResString(6028));
    return FIndicatorMenu;
}
