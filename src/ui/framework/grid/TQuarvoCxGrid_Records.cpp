// The grid's record commands: each acts on the focused table view.
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "ui/framework/grid/TQuarvoCxChart.h"
#include "ui/framework/grid/TQuarvoCxDelegate.h"

#include <QApplication>
#include <QTableView>

// Asks the shown model for a row before moving, so an empty or filtered-out table leaves the focus
// where it is. The other three moves check only for a focused view and leave the rest to it.
void TQuarvoCxGrid::GotoFirst()
{
    if (FFocusedView && FFocusedView->TableView()->model() &&
        FFocusedView->TableView()->model()->rowCount() > 0)
        FFocusedView->GotoFirst();
}

void TQuarvoCxGrid::GotoLast()
{
    if (FFocusedView) FFocusedView->GotoLast();
}

void TQuarvoCxGrid::GotoPrev()
{
    if (FFocusedView) FFocusedView->GotoPrev();
}

void TQuarvoCxGrid::GotoNext()
{
    if (FFocusedView) FFocusedView->GotoNext();
}

void TQuarvoCxGrid::Navigate(TEditorNavigation ANavigation)
{
    switch (ANavigation) {
    case engd_GotoFirst: GotoFirst(); break;
    case engd_GotoLast: GotoLast(); break;
    case engd_GotoPrev: GotoPrev(); break;
    case engd_GotoNext: GotoNext(); break;
    // Accepted but moves nothing: records are added through InsertRecord and AppendRecord.
    case engd_Create: break;
    }
}

void TQuarvoCxGrid::InsertRecord()
{
    if (!FFocusedView) return;
    // Set before AddNewRecord runs, so the view is already marked as inserting while the record is
    // made. The column focus moves only if a record was really added.
    FFocusedView->SetInsertingRecord(true);
    if (FFocusedView->AddNewRecord(false)) FFocusedView->FocusFirstVisibleColumn();
}

void TQuarvoCxGrid::AppendRecord()
{
    if (!FDataEditMode || !FFocusedView) return;
    if (FFocusedView->AddNewRecord(true)) FFocusedView->SelectFocusedRecord();
}

void TQuarvoCxGrid::AppendBarCodeRecord(const QString& ABarCode)
{
    if (FDataEditMode && FFocusedView) FFocusedView->AddBarCodeRecord(ABarCode);
}

void TQuarvoCxGrid::DuplicateRecord()
{
    if (FDataEditMode && FFocusedView) FFocusedView->DuplicateFocusedRecord();
}

void TQuarvoCxGrid::DeleteRecord()
{
    // Either permission is enough: the grid's data edit mode or the view's own deleting option.
    if (FFocusedView && (FDataEditMode || FFocusedView->OptionDeleting())) FFocusedView->DeleteRecords();
}

bool TQuarvoCxGrid::State_CanAddRecord(bool AShowFilterMessage)
{
    return FFocusedView && FFocusedView->State_CanAddRecord(AShowFilterMessage);
}

bool TQuarvoCxGrid::State_CanDeleteRecord() const
{
    return FFocusedView && FFocusedView->State_CanDeleteRecord();
}

bool TQuarvoCxGrid::State_EditModified() const
{
    return FFocusedView && FFocusedView->State_EditModified();
}

void TQuarvoCxGrid::State_SetEditModified()
{
    if (!FFocusedView) return;
    QWidget* editor = QApplication::focusWidget();
    for (QTableView* view : {FFocusedView->TableView(), FFocusedView->FixedView()}) {
        // Only a widget inside this view's viewport counts as its cell editor. The viewport itself
        // is ruled out, since it can hold the focus without any editor being open.
        if (!editor || !view->viewport()->isAncestorOf(editor) || editor == view->viewport()) continue;
        auto* delegate = qobject_cast<TQuarvoCxDelegate*>(view->itemDelegate());
        // A refused commit ends the method, so the record is not noted as modified for a text that
        // was not accepted.
        if (delegate && !delegate->CommitEditor(editor)) return;
    }
    if (TYClass_Record* record = FFocusedView->FocusedQuarvoRecord())
        FFocusedView->NoteRecordModified(record);
}

void TQuarvoCxGrid::SetColumnChartView(TQuarvoCxChartView* AChart)
{
    FColumnChartView = AChart;
}

void TQuarvoCxGrid::SetRowChartView(TQuarvoCxChartView* AChart)
{
    FRowChartView = AChart;
}

TQuarvoCxChartView* TQuarvoCxGrid::ColumnChartView() const
{
    // May return null when no chart is set, so callers test the result as RebuildCharts does.
    return static_cast<TQuarvoCxChartView*>(FColumnChartView.data());
}

TQuarvoCxChartView* TQuarvoCxGrid::RowChartView() const
{
    return static_cast<TQuarvoCxChartView*>(FRowChartView.data());
}

void TQuarvoCxGrid::RebuildCharts(bool AColumnChart, bool ARowChart)
{
    // The two flags are independent, and a chart that is not set is skipped.
    if (AColumnChart)
        if (TQuarvoCxChartView* chart = ColumnChartView()) chart->BuildGraph();
    if (ARowChart)
        if (TQuarvoCxChartView* chart = RowChartView()) chart->BuildGraph();
}
