// The column filter of the record grid as the user reaches it: the filter
// button in every column header, the drop-down it opens ("(All)",
// "(Custom...)", the periods and values of the column) and the custom
// filter dialog with one or two comparisons.
#pragma once

#include "ui/framework/grid/QuarvoCxGridColumns.h"
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"

#include <QDialog>
#include <QHeaderView>
#include <QVariant>

#include <functional>

class QComboBox;
class QLabel;
class QRadioButton;

// A text of the filter widgets: the program's resource, the built-in
// English text where the resource has none.
QString QuarvoCxFilterText(quint32 AResourceID, const char* ABuiltIn);
// "(All)" and "(Custom...)" of the drop-down.
QString QuarvoCxFilterAllText();
QString QuarvoCxFilterCustomText();
QString QuarvoCxFilterOperatorText(TQuarvoCxFilterOperator AOperator);

// A comparison value typed for a number, date or time column read as the
// cells are read; false when it is none. Text columns compare text.
bool QuarvoCxReadFilterValue(const TQuarvoCxEditorSettings& ASettings, const QString& AText, double& AValue);
// Whether a cell (its display text and typed value) passes the filter.
// Numbers and dates compare by value, text ignoring case; an empty cell
// passes only "is blank", "does not equal" and "not like".
bool QuarvoCxCustomFilterAccepts(const TQuarvoCxCustomFilter& AFilter,
                                 const TQuarvoCxEditorSettings& ASettings, const QString& ADisplay,
                                 const QVariant& AValue);

// The header of a record view: each section carries a filter button at its
// right end; a press on it opens the column's drop-down instead of sorting.
class TQuarvoCxHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit TQuarvoCxHeaderView(QWidget* AParent);

    bool FilterButtons() const { return FFilterButtons; }
    void SetFilterButtons(bool AValue);
    // Whether a column has a condition: its button is drawn pressed.
    std::function<bool(int ALogicalIndex)> ColumnFiltered;
    // The button of a section in the header's coordinates; empty without buttons.
    QRect FilterButtonRect(int ALogicalIndex) const;

signals:
    void FilterButtonClicked(int ALogicalIndex);

protected:
    void paintSection(QPainter* APainter, const QRect& ARect, int ALogicalIndex) const override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    bool FFilterButtons = true;
    bool FSwallowRelease = false;
};

// The custom filter of one column: two comparisons joined by AND or OR, the
// second one optional. Prepare and TryAccept work without showing it.
class TDlg_QuarvoCxCustomFilter : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_QuarvoCxCustomFilter(QWidget* AParent = nullptr);

    void Prepare(const QString& AColumnCaption, const TQuarvoCxEditorSettings& ASettings,
                 const QStringList& AValues, const TQuarvoCxCustomFilter& ACurrent);
    // Reads the comparisons; a value the column cannot compare shows 5109
    // and keeps the dialog open.
    bool TryAccept();
    const TQuarvoCxCustomFilter& Result() const { return FResult; }

    QComboBox* Operator(int AIndex) const { return AIndex == 0 ? FOperator1 : FOperator2; }
    QComboBox* Value(int AIndex) const { return AIndex == 0 ? FValue1 : FValue2; }
    QRadioButton* AndButton() const { return FAnd; }
    QRadioButton* OrButton() const { return FOr; }
    QLabel* ColumnLabel() const { return FColumn; }

private:
    bool ReadRow(QComboBox* AOperator, QComboBox* AValue, TQuarvoCxCustomFilter& AInto);

    TQuarvoCxEditorSettings FSettings;
    TQuarvoCxCustomFilter FResult;
    QLabel* FColumn;
    QComboBox* FOperator1;
    QComboBox* FValue1;
    QComboBox* FOperator2;
    QComboBox* FValue2;
    QRadioButton* FAnd;
    QRadioButton* FOr;
};
