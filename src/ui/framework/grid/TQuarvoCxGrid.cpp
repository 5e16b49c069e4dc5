/*
 * Ties the root table view and its detail views together into one widget: it owns them, tracks
 * which one is focused and passes calls on to them. Calls about data, language or units go to the
 * whole tree of views, while calls about records, posting and validation go to the focused view.
 * Focus, key and mouse events of the table views come in through the event filter, which moves the
 * focused view first and then handles keys and clicks. Posting and validation do something only in
 * data-edit mode, so the mode flag has to be still set when they run.
 */
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/grid/TQuarvoCxDelegate.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TQuarvoCxGrid::TQuarvoCxGrid(QWidget* AParent) : QWidget(AParent)
{
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(2);
    FRootView = std::make_unique<TQuarvoCxTableView>(this, nullptr);
    FRootView->FContainer->setParent(this);
    // The stretch factors 3 and 2 share the height between the root view and the detail tabs.
    // While the tabs are hidden the root view has all of it.
    FLayout->addWidget(FRootView->FContainer, 3);
    FDetailTabs = new QTabWidget(this);
    FDetailTabs->setObjectName(QStringLiteral("DetailTabs"));
    FDetailTabs->setTabPosition(QTabWidget::North);
    FDetailTabs->hide();
    FLayout->addWidget(FDetailTabs, 2);
    // The root view counts as focused from the start, and ViewFocused refuses null, so there is a
    // target for the calls passed on before anything was clicked.
    FFocusedView = FRootView.get();
}

TQuarvoCxGrid::~TQuarvoCxGrid()
{
    // The views detach from their tables before the widgets go.
    FDetailLevels.clear();
    // The root goes after the detail levels because they hold plain pointers to their master
    // views.
    FRootView.reset();
}

// The grid owns the new view; the master only records a plain pointer, and so should the caller.
// AMasterView must not be null and may itself be a detail view, which gives deeper levels.
TQuarvoCxTableView* TQuarvoCxGrid::AddDetailLevel(TQuarvoCxTableView* AMasterView, const QString& ACaption)
{
    auto view = std::make_unique<TQuarvoCxTableView>(this, AMasterView);
    TQuarvoCxTableView* result = view.get();
    FDetailTabs->addTab(result->FContainer, ACaption);
    FDetailTabs->show();
    AMasterView->AddDetailView(result);
    // The vector holds smart pointers, so the views stay where they are when it grows and the
    // plain pointers handed out remain valid.
    FDetailLevels.push_back(std::move(view));
    return result;
}

void TQuarvoCxGrid::ForEachView(const std::function<void(TQuarvoCxTableView*)>& AProc) const
{
    // Visits a view before its details, depth first from the root. The lambda calls itself through
    // the reference to this std::function, so it must not outlive this call.
    const std::function<void(TQuarvoCxTableView*)> walk = [&](TQuarvoCxTableView* AView) {
        AProc(AView);
        for (TQuarvoCxTableView* detail : AView->DetailViews())
            walk(detail);
    };
    walk(FRootView.get());
}

void TQuarvoCxGrid::RefreshDetails(TQuarvoCxTableView* AMasterView)
{
    for (TQuarvoCxTableView* detail : AMasterView->DetailViews()) {
        // A detail that has no table yet is skipped together with everything under it.
        if (!detail->FDataSource) continue;
        // The detail is refreshed before its own details, because what they show depends on its
        // focused row.
        detail->DataChanged();
        RefreshDetails(detail);
    }
}

TQuarvoCxTableView* TQuarvoCxGrid::FocusedQuarvoTableView() const
{
    return FFocusedView;
}

void TQuarvoCxGrid::SetFocusedQuarvoTableView(TQuarvoCxTableView* AView)
{
    ViewFocused(AView);
}

void TQuarvoCxGrid::ViewFocused(TQuarvoCxTableView* AView)
{
    // Focus and mouse events arrive often for the same view; returning here keeps the change event
    // from being raised again.
    if (!AView || AView == FFocusedView) return;
    TQuarvoCxTableView* previous = FFocusedView;
    FFocusedView = AView;
    // A modified detail record is posted (an untouched new one dropped)
    // before another view takes the focus.
    if (FDataEditMode && previous && previous->MasterView() && previous->State_EditModified()) {
        // An exception from the post is shown as a message and goes no further, since this runs
        // inside event handling. The focus has already moved to the new view by then.
        try {
            previous->LeaveEditRecord();
        } catch (const std::exception& e) {
            ShowMessageDlg(QString::fromUtf8(e.what()), GetResString(2787), mtError);
        }
    }
    if (TYClass_Record* record = AView->FocusedQuarvoRecord(); record && Events.YGrid_OnFocusedRecordChanged)
        Events.YGrid_OnFocusedRecordChanged(AView, AView->QuarvoTable(), record, AView->FocusedFieldIndex());
}

// Returning true swallows an event. Focus changes and clicks are only observed and still reach the
// view, so selecting and editing work as usual.
bool TQuarvoCxGrid::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::FocusIn || AEvent->type() == QEvent::MouseButtonPress) {
        ForEachView([&](TQuarvoCxTableView* AView) {
            for (QTableView* view : {AView->TableView(), AView->FixedView()})
                if (AWatched == view || AWatched == view->viewport()) ViewFocused(AView);
        });
    }
    // The keypad flag is masked out below, so Delete on the number pad counts as a plain Delete,
    // while Ctrl+Delete goes on to HandleKey.
    if (AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        TQuarvoCxTableView* keyView = nullptr;
        ForEachView([&](TQuarvoCxTableView* AView) {
            if (AWatched == AView->TableView() || AWatched == AView->FixedView()) keyView = AView;
        });
        if (keyView) {
            // The view swallows a plain Delete before the table applies it.
            if (key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                return true;
            // Escape in the view (an open editor takes its own Escape, which
            // only closes it) cancels the pending record.
            if (key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                keyView->RowState() != TQuarvoCxRowState::Browse) {
                keyView->CancelEditRecord();
                return true;
            }
            // A copy, because HandleKey takes the key by reference and may change it. If it
            // returns false, the event goes on with its own key.
            int code = key->key();
            if (keyView->HandleKey(keyView->FocusedFieldIndex(), code, key->modifiers())) return true;
        } else if (key->key() == Qt::Key_F3) {
            // Reached for F3 in a watched object that is not itself one of the table views.
            ViewValidMessage(ycxv_ValidShowOKMessage);
            return true;
        }
    }
    if ((AEvent->type() == QEvent::MouseButtonRelease || AEvent->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
        const bool dbl = AEvent->type() == QEvent::MouseButtonDblClick;
        ForEachView([&](TQuarvoCxTableView* AView) {
            for (QTableView* view : {AView->TableView(), AView->FixedView()}) {
                if (AWatched != view->viewport()) continue;
                const auto& handler = dbl ? Events.YGrid_OnCellDblClick : Events.YGrid_OnCellClick;
                if (!handler) continue;
                // The position is relative to the viewport, which is why only the viewport is
                // matched here and not the table view.
                const QModelIndex index =
                    view->indexAt(static_cast<QMouseEvent*>(AEvent)->position().toPoint());
                if (!index.isValid()) continue;
                // The role carries the record as void*, so the model has to store exactly a
                // TYClass_Record pointer under it.
                auto* record = static_cast<TYClass_Record*>(index.data(QuarvoRecordRole).value<void*>());
                handler(AView, record, index.data(QuarvoFieldIndexRole).toInt(), view->visualRect(index));
            }
        });
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TQuarvoCxGrid::keyPressEvent(QKeyEvent* AEvent)
{
    // Catches F3 when the grid itself gets the key, for example after a child left it unhandled.
    if (AEvent->key() == Qt::Key_F3) {
        ViewValidMessage(ycxv_ValidShowOKMessage);
        return;
    }
    QWidget::keyPressEvent(AEvent);
}

TYClass_Record* TQuarvoCxGrid::FocusedQuarvoRecord() const
{
    return FFocusedView ? FFocusedView->FocusedQuarvoRecord() : nullptr;
}

int TQuarvoCxGrid::FocusedQuarvoRecordIndex() const
{
    return FFocusedView ? FFocusedView->FocusedQuarvoRecordIndex() : -1;
}

void TQuarvoCxGrid::SetFocusedQuarvoRecordIndex(int AIndex)
{
    if (FFocusedView) FFocusedView->SetFocusedQuarvoRecordIndex(AIndex);
}

int TQuarvoCxGrid::FocusedFieldIndex() const
{
    return FFocusedView ? FFocusedView->FocusedFieldIndex() : -1;
}

TYClass_FieldDef* TQuarvoCxGrid::FocusedField() const
{
    return FFocusedView ? FFocusedView->FocusedField() : nullptr;
}

bool TQuarvoCxGrid::State_CanEditCell(TYClass_Record* ARecord, int AFieldIndex) const
{
    return FFocusedView && FFocusedView->State_CanEditCell(ARecord, AFieldIndex);
}

void TQuarvoCxGrid::SetSpellCheck(bool AValue)
{
    if (FSpellCheck == AValue) return;
    FSpellCheck = AValue;
    SpellCheckChanged();
}

void TQuarvoCxGrid::ReleaseViews()
{
    ForEachView([](TQuarvoCxTableView* AView) { AView->ReleaseView(); });
}

void TQuarvoCxGrid::DataChanged()
{
    ForEachView([](TQuarvoCxTableView* AView) { AView->DataChanged(); });
}

void TQuarvoCxGrid::LanguageChanged()
{
    ForEachView([](TQuarvoCxTableView* AView) { AView->LanguageChanged(); });
}

void TQuarvoCxGrid::SpellCheckChanged()
{
    ForEachView([](TQuarvoCxTableView* AView) { AView->SpellCheckChanged(); });
}

void TQuarvoCxGrid::UnitSystemChanged()
{
    ForEachView([](TQuarvoCxTableView* AView) { AView->UnitSystemChanged(); });
}

void TQuarvoCxGrid::RefreshHeaderNames()
{
    ForEachView([](TQuarvoCxTableView* AView) { AView->RefreshHeaderNames(); });
}

// Works on the root view only. Besides the menus it turns off moving columns, sorting and the
// filter buttons; SetUseBuiltInPopupMenus alone does not bring those back.
void TQuarvoCxGrid::WithoutCustomization()
{
    for (QTableView* view : {FRootView->TableView(), FRootView->FixedView()}) {
        view->horizontalHeader()->setSectionsMovable(false);
        view->setSortingEnabled(false);
    }
    FRootView->SetColumnFiltering(false);
    FUseBuiltInPopupMenus = false;
}

void TQuarvoCxGrid::BeginUpdate()
{
    // Only the outermost call switches painting off; inner calls just raise the count.
    if (FUpdateCount++ == 0)
        for (QTableView* view : {FRootView->TableView(), FRootView->FixedView()})
            view->setUpdatesEnabled(false);
}

void TQuarvoCxGrid::EndUpdate()
{
    // At 0 the first test returns without counting down, so the count cannot go negative. With two
    // calls open, the first EndUpdate goes from 2 to 1 and returns, and the second reaches 0 and
    // repaints.
    if (FUpdateCount == 0 || --FUpdateCount > 0) return;
    for (QTableView* view : {FRootView->TableView(), FRootView->FixedView()}) {
        view->setUpdatesEnabled(true);
        view->viewport()->update();
    }
}

TQuarvoCxTableView* TQuarvoCxGrid::GetQuarvoTableView(const QTableView* AView) const
{
    TQuarvoCxTableView* found = nullptr;
    ForEachView([&](TQuarvoCxTableView* AOwner) {
        // A null argument matches nothing and gives null.
        if (AView && (AOwner->TableView() == AView || AOwner->FixedView() == AView)) found = AOwner;
    });
    return found;
}

void TQuarvoCxGrid::AlignClientMargins(int ALeft, int ATop, int ARight, int ABottom)
{
    FLayout->setContentsMargins(ALeft, ATop, ARight, ABottom);
}

void TQuarvoCxGrid::WithoutRecordOperation()
{
    FRootView->TableView()->setToolTip(QStringLiteral("<") + GetResString(4717) + QStringLiteral(">"));
}

// ---- Data-edit mode ----------------------------------------------------------------------------

void TQuarvoCxGrid::SetDataEditModeAll(bool AEditMode)
{
    // The flag is set before the views are told, so a view that asks the grid meanwhile gets the
    // new mode.
    FDataEditMode = AEditMode;
    ForEachView([AEditMode](TQuarvoCxTableView* AView) { AView->SetDataEditMode(AEditMode); });
}

void TQuarvoCxGrid::BeginDataEdit()
{
    if (FDataEditMode) return;
    SetDataEditModeAll(true);
    TQuarvoCxTableView* view = FFocusedView;
    // Gives the user a row to start on, but only if there are rows and none is focused yet.
    if (view && view->TableView()->model() && view->TableView()->model()->rowCount() > 0 &&
        !view->FocusedQuarvoRecord())
        view->SetFocusedQuarvoRecordIndex(0);
}

void TQuarvoCxGrid::EndDataEdit()
{
    if (!FDataEditMode) return;
    // Has to come before the mode is switched off, because PostDataEdit does nothing once the flag
    // is false.
    PostDataEdit();
    SetDataEditModeAll(false);
}

bool TQuarvoCxGrid::PostDataEdit()
{
    // True also means there was nothing to post; false is left for a refused post.
    if (!FDataEditMode || !FFocusedView) return true;
    return FFocusedView->PostEditRecord();
}

void TQuarvoCxGrid::CancelDataEdit(bool AEndEditMode)
{
    if (!FDataEditMode) return;
    // Cancels the focused view's record before the mode may end. With AEndEditMode false the grid
    // stays in data-edit mode.
    if (FFocusedView) FFocusedView->CancelEditRecord();
    if (AEndEditMode) SetDataEditModeAll(false);
}

// ---- Validation --------------------------------------------------------------------------------

bool TQuarvoCxGrid::ViewValidMessage(TQuarvoCxValidationOptions AOptions)
{
    if (!FDataEditMode || !FFocusedView) return true;
    return FFocusedView->ValidateViewWithMessage(AOptions);
}

bool TQuarvoCxGrid::HasValidMessage(TQuarvoCxValidationOptions AOptions)
{
    // The answer is the reverse of ValidateView: true means a problem was found, and outside
    // data-edit mode there is none to report.
    if (!FDataEditMode || !FFocusedView) return false;
    return !FFocusedView->ValidateView(AOptions);
}

void TQuarvoCxGrid::ShowValidMessage()
{
    if (!FDataEditMode || !FFocusedView) return;
    // Runs no check itself but goes to the record and field that ValidInfo holds from an earlier
    // one. InvalidClass is an untyped pointer and is taken to be a record here.
    FFocusedView->FocusInvalidCell(static_cast<TYClass_Record*>(FFocusedView->ValidInfo().InvalidClass),
                                   FFocusedView->ValidInfo().InFieldIndex);
}
