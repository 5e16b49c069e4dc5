/*
 * Builds the grid on four fixed columns, with a read-only key and an editable value. The public
 * methods count data rows from 1 while the table beneath counts from 0, so each access converts by
 * one. Buttons and delete marks are widgets laid over cells, and each keeps its data row in the
 * property quarvoRow, from which its handler knows the row to report or to clear.
 */
#include "ui/framework/frames/QuarvoValueListEditor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

TQuarvoValueListEditor::TQuarvoValueListEditor(QWidget* Parent) : QTableWidget(0, 4, Parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(FRowHeight);
    horizontalHeader()->setSectionResizeMode(colKey, QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(colValue, QHeaderView::Stretch);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Relayout();
}

int TQuarvoValueListEditor::AddRow(const QString& Key, const QString& Value)
{
    const int row = rowCount();
    insertRow(row);
    auto* key = new QTableWidgetItem(Key);
    key->setFlags(key->flags() & ~Qt::ItemIsEditable);
    setItem(row, colKey, key);
    setItem(row, colValue, new QTableWidgetItem(Value));
    // The first row is inserted at index 0 and returned as 1, the number that Key, Value and
    // SetValue expect.
    return row + 1;
}

QString TQuarvoValueListEditor::Key(int DataRow) const
{
    // The table returns null for a row outside its range or a cell without an item; both read as
    // an empty string.
    const QTableWidgetItem* i = item(DataRow - 1, colKey);
    return i ? i->text() : QString();
}

QString TQuarvoValueListEditor::Value(int DataRow) const
{
    const QTableWidgetItem* i = item(DataRow - 1, colValue);
    return i ? i->text() : QString();
}

void TQuarvoValueListEditor::SetValue(int DataRow, const QString& Value)
{
    // Numbers outside 1 to rowCount are ignored. Without this test the last branch would create an
    // item for a cell that does not exist.
    if (DataRow < 1 || DataRow > rowCount()) return;
    if (QTableWidgetItem* i = item(DataRow - 1, colValue))
        i->setText(Value);
    else
        setItem(DataRow - 1, colValue, new QTableWidgetItem(Value));
}

void TQuarvoValueListEditor::ClearValues()
{
    for (int r = 1; r <= rowCount(); ++r)
        SetValue(r, QString());
}

QToolButton* TQuarvoValueListEditor::RowButton(int DataRow) const
{
    return qobject_cast<QToolButton*>(indexWidget(model()->index(DataRow - 1, colButton)));
}

QToolButton* TQuarvoValueListEditor::RowDeleteMark(int DataRow) const
{
    return qobject_cast<QToolButton*>(indexWidget(model()->index(DataRow - 1, colDelete)));
}

void TQuarvoValueListEditor::SetShowButtons(bool Value)
{
    FShowButtons = Value;
    // Each call with true makes new buttons for all rows present, so calling it again also serves
    // rows added since the last call.
    for (int r = 0; r < rowCount(); ++r) {
        const QModelIndex index = model()->index(r, colButton);
        if (!Value) {
            // The view deletes the widget it held for the cell, so no button needs to be freed
            // here.
            setIndexWidget(index, nullptr);
            continue;
        }
        auto* button = new QToolButton;
        button->setText(QStringLiteral("..."));
        button->setProperty("quarvoRow", r + 1);
        // Pressing, not clicking, as the grid's own buttons react.
        connect(button, &QToolButton::pressed, this, [this, button] {
            if (OnEditorButtonClick) OnEditorButtonClick(this, button->property("quarvoRow").toInt());
        });
        setIndexWidget(index, button);
    }
    Relayout();
}

QIcon TQuarvoValueListEditor::DeleteMarkIcon(int Size)
{
    QPixmap image(Size, Size);
    image.fill(Qt::white);
    QPainter p(&image);
    // The cross keeps 5 pixels clear on each side: with Size 21 it runs from 5 to 15. The thin
    // dark lines come first and the wider red ones are painted over them.
    const int a = 5, b = Size - 1 - 5;
    p.setPen(QPen(QColor(128, 0, 0), 1));
    p.drawLine(a, a, b, b);
    p.drawLine(a, b, b, a);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(a, a, b, b);
    p.drawLine(a, b, b, a);
    return QIcon(image);
}

void TQuarvoValueListEditor::SetShowDeleteImages(bool Value)
{
    FShowDeleteImages = Value;
    for (int r = 0; r < rowCount(); ++r) {
        const QModelIndex index = model()->index(r, colDelete);
        if (!Value) {
            setIndexWidget(index, nullptr);
            continue;
        }
        auto* mark = new QToolButton;
        mark->setAutoRaise(true);
        mark->setIcon(DeleteMarkIcon(FRowHeight));
        mark->setProperty("quarvoRow", r + 1);
        connect(mark, &QToolButton::clicked, this,
                [this, mark] { SetValue(mark->property("quarvoRow").toInt(), QString()); });
        setIndexWidget(index, mark);
    }
    Relayout();
}

void TQuarvoValueListEditor::SetDefaultRowHeight(int Value)
{
    FRowHeight = Value;
    // The default height serves rows added later; the loop sets those already there.
    verticalHeader()->setDefaultSectionSize(Value);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, Value);
    Relayout();
}

void TQuarvoValueListEditor::Relayout()
{
    setColumnHidden(colButton, !FShowButtons);
    setColumnHidden(colDelete, !FShowDeleteImages);
    // Both narrow columns are as wide as a row is high, which keeps their cells square, so every
    // change of the row height has to end here.
    setColumnWidth(colButton, FRowHeight);
    setColumnWidth(colDelete, FRowHeight);
    horizontalHeader()->setSectionResizeMode(colButton, QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(colDelete, QHeaderView::Fixed);
}

void TQuarvoValueListEditor::keyPressEvent(QKeyEvent* Event)
{
    // currentRow is -1 without a current cell. The key is passed on to the table in either case.
    if (Event->key() == Qt::Key_Delete && currentRow() >= 0) SetValue(currentRow() + 1, QString());
    QTableWidget::keyPressEvent(Event);
}
