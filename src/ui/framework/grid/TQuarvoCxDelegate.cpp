/*
 * Opens, fills, checks and paints the cells of the grid's table view. An editor is built by the
 * factory from its column's settings, filled once from the table, and on leaving passed to the
 * view's ValidateCell, which both checks and writes the value. The usual path is eventFilter,
 * CommitEditor, then Qt's own commit into setModelData; FCheckedEditor links the last two so that
 * a value already checked is not checked again. The cell is identified throughout by the record
 * pointer and field index that the model hands out through its two custom roles, and the field
 * index is then mapped to a column of the data source. Painting draws the cell by hand in layers,
 * and tool tips reuse the same lookups.
 */
#include "ui/framework/grid/TQuarvoCxDelegate.h"

#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoCxMaskEdit.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include "data/tables/IQuarvoDictionaryRegistration.h"

namespace {

// The model passes the record as an untyped pointer inside a variant. An invalid index yields an
// empty variant and so a null record, which callers test for before they use it.
TYClass_Record* DelegateRecordOf(const QModelIndex& AIndex)
{
    return static_cast<TYClass_Record*>(AIndex.data(QuarvoRecordRole).value<void*>());
}

// The validity test matters because toInt() on an empty variant gives 0, which would pass for the
// first field; -1 says that there is none.
int DelegateFieldOf(const QModelIndex& AIndex)
{
    const QVariant v = AIndex.data(QuarvoFieldIndexRole);
    return v.isValid() ? v.toInt() : -1;
}

// The character case of the field applied while the user types.
void ApplyCharCase(QLineEdit* AEdit, TMaskItem_Edit_CharCase ACase)
{
    if (ACase == miechc_Normal) return;
    // textEdited is emitted for the user's input only, so the setText below does not call this
    // handler again.
    QObject::connect(AEdit, &QLineEdit::textEdited, AEdit, [AEdit, ACase](const QString& AText) {
        const QString cased = ACase == miechc_Uppercase ? AText.toUpper() : AText.toLower();
        if (cased == AText) return;
        // setText moves the caret to the end, so it is put back: a letter typed in the middle of a
        // word leaves the caret right behind that letter.
        const int caret = AEdit->cursorPosition();
        AEdit->setText(cased);
        AEdit->setCursorPosition(caret);
    });
}

}  // namespace

// A line edit keeps its own modified flag, which setText clears, so filling it does not count as a
// change. Other editors are compared with the text that setEditorData stored: a combo filled with
// "A" is modified while it shows "B" and unmodified again once "A" is picked back.
bool TQuarvoCxEditorFactory::EditorModified(const QWidget* AEditor)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(AEditor)) return edit->isModified();
    return AEditor->property("quarvoEditorText").toString() != EditorText(AEditor);
}

// Returns an empty editor owned by AParent. The text comes later from SetEditorText, and the list
// items of a combo are added by the delegate, which knows the field.
QWidget* TQuarvoCxEditorFactory::CreateEditor(const TQuarvoCxEditorSettings& ASettings, QWidget* AParent)
{
    switch (ASettings.Editor) {
    case TQuarvoCxEditorKind::Numeric: {
        auto* edit = new TQuarvoCxNumericEdit(AParent);
        if (ASettings.Value == TQuarvoCxValueKind::Integer)
            edit->DefineIntegerInput();
        else
            edit->DefineFloatInput(ASettings.Decimals, ASettings.Signed, ASettings.Exponent,
                                   ASettings.General);
        edit->SetSigned(ASettings.Signed);
        edit->SetExponent(ASettings.Exponent);
        edit->SetDecimals(ASettings.Decimals);
        edit->SetGeneral(ASettings.General);
        edit->setReadOnly(ASettings.ReadOnly);
        // A MaxLength of 0 or less sets no limit and leaves the widget's own.
        if (ASettings.MaxLength > 0) edit->setMaxLength(ASettings.MaxLength);
        return edit;
    }
    case TQuarvoCxEditorKind::Combo: {
        auto* combo = new TQuarvoCBDropDownList(AParent);
        // Without free typing, the text of the combo is one of its items, which is why
        // SetEditorText has to add an item for a value the list lacks.
        combo->setEditable(false);
        // A combo box has no read-only mode, so a read-only column disables it instead.
        combo->setEnabled(!ASettings.ReadOnly);
        // StrongFocus accepts focus by Tab and click but not by the wheel, so scrolling across the
        // cell does not give the combo the focus.
        if (ASettings.NoMouseWheel) combo->setFocusPolicy(Qt::StrongFocus);
        return combo;
    }
    case TQuarvoCxEditorKind::Date:
    case TQuarvoCxEditorKind::DateTime: {
        // The framework's date edit: its keywords and calendar. A typed text
        // that is no date still reaches the cell check as typed.
        auto* edit = new TQuarvoCxDateEdit(AParent);
        // Both kinds share one widget class; this flag alone tells a date with a time from a plain
        // date.
        edit->SetAsDateTime(ASettings.Editor == TQuarvoCxEditorKind::DateTime);
        edit->setReadOnly(ASettings.ReadOnly);
        return edit;
    }
    case TQuarvoCxEditorKind::Time: {
        auto* edit = new TQuarvoCxTimeEdit(AParent);
        edit->setReadOnly(ASettings.ReadOnly);
        return edit;
    }
    case TQuarvoCxEditorKind::Text:
        if (!ASettings.EditMask.isEmpty()) {
            // The field's input picture: typing fills its positions and
            // steps over its literals.
            auto* edit = new TQuarvoCxMaskEdit(AParent);
            edit->SetEditMask(ASettings.EditMask);
            // The mask edit applies the character case itself, so ApplyCharCase is used only for
            // the plain line edit below.
            edit->SetCharCase(ASettings.CharCase == miechc_Uppercase   ? ecUpperCase
                              : ASettings.CharCase == miechc_Lowercase ? ecLowerCase
                                                                       : ecNormal);
            edit->setReadOnly(ASettings.ReadOnly);
            return edit;
        }
        // A text column without an edit mask continues into the plain line edit of the default
        // branch.
        [[fallthrough]];
    default: {
        // Text, button and memo columns: a line edit.
        auto* edit = new QLineEdit(AParent);
        edit->setReadOnly(ASettings.ReadOnly);
        if (ASettings.MaxLength > 0) edit->setMaxLength(ASettings.MaxLength);
        ApplyCharCase(edit, ASettings.CharCase);
        return edit;
    }
    }
}

// The mask test has to come first, because the general line edit branch would return the literals
// of an unfilled mask as if they were a value. A widget that is neither a line edit nor a combo
// gives an empty text.
QString TQuarvoCxEditorFactory::EditorText(const QWidget* AEditor)
{
    // A mask nobody filled in is no value, not its literals and blanks.
    if (const auto* mask = qobject_cast<const TQuarvoCxMaskEdit*>(AEditor); mask && mask->IsEmpty())
        return QString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(AEditor)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(AEditor)) return combo->currentText();
    return QString();
}

void TQuarvoCxEditorFactory::SetEditorText(QWidget* AEditor, const QString& AText)
{
    // An empty value leaves the mask edit showing the mask's empty text.
    if (auto* mask = qobject_cast<TQuarvoCxMaskEdit*>(AEditor); mask && AText.isEmpty()) return;
    if (auto* edit = qobject_cast<QLineEdit*>(AEditor)) {
        edit->setText(AText);
    } else if (auto* combo = qobject_cast<QComboBox*>(AEditor)) {
        // A stored value that is missing from the list is appended so that it still shows and is
        // not replaced by another item. With the items "", "A" and "B" and the value "C", findText
        // gives -1, "C" is added as the fourth item and i becomes 3. An empty value ends on row 0,
        // where createEditor puts the blank item.
        int i = combo->findText(AText);
        if (i < 0 && !AText.isEmpty()) {
            combo->addItem(AText);
            i = combo->count() - 1;
        }
        combo->setCurrentIndex(i < 0 ? 0 : i);
    }
}

// The view is also the QObject parent, so Qt deletes the delegate together with the view it calls
// through FView. AFixedBand only affects the background colour chosen in paint.
TQuarvoCxDelegate::TQuarvoCxDelegate(TQuarvoCxTableView* AView, bool AFixedBand)
    : QStyledItemDelegate(AView), FView(AView), FFixedBand(AFixedBand)
{
}

// Returning null means that no editor opens; this happens without a data source or when the cell's
// field has no column. Otherwise the factory's widget gets what depends on the delegate: the cell
// button, the list items and the immediate write.
QWidget* TQuarvoCxDelegate::createEditor(QWidget* AParent, const QStyleOptionViewItem&,
                                         const QModelIndex& AIndex) const
{
    TQuarvoCxDataSource* source = FView->QuarvoCxDataSource();
    const int column = source ? source->ColumnOfField(DelegateFieldOf(AIndex)) : -1;
    if (column < 0) return nullptr;
    // This refers into the data source's own column list, so it is used only during this call and
    // the handlers below must not capture it.
    const TQuarvoCxDataSource::Column& c = source->Columns()[column];
    QWidget* editor = TQuarvoCxEditorFactory::CreateEditor(c.Settings, AParent);
    if (c.Settings.Editor == TQuarvoCxEditorKind::Button && c.Settings.Button != TQuarvoCxButtonKind::None) {
        // The cell's button: a button at the editor's right end.
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            QAction* button = edit->addAction(edit->style()->standardIcon(QStyle::SP_ArrowDown),
                                              QLineEdit::TrailingPosition);
            button->setObjectName(QStringLiteral("CellButton"));
            QPointer<QWidget> keep(editor);
            TQuarvoCxTableView* view = FView;
            // The editor is the context object, so the connection ends with it. The guarded
            // pointer keeps a destroyed editor from being passed to the view.
            connect(button, &QAction::triggered, editor, [view, keep] {
                if (keep) view->EditorButtonClick(keep);
            });
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The blank first item lets the user clear the value, and it is row 0, the fallback of
        // SetEditorText.
        combo->addItem(QString());
        for (const auto& item : c.Field->ValidateOptions()->DictionaryLongItems())
            combo->addItem(item.Text);
    }
    // Remembered so that paint leaves out the spell marks of the cell under the open editor.
    FEditingIndex = AIndex;
    FView->SwitchEditorSpellHook(editor, column);
    if (c.Settings.ImmediateChange) {
        // Every keystroke is written without checks; the checks and their
        // message wait until the cell is left or the record is posted.
        TQuarvoCxTableView* view = FView;
        // A persistent index follows its row when rows are inserted or removed while the editor is
        // open. The record is looked up again at each change, and if the row is gone the lookup
        // gives null and nothing is written.
        const QPersistentModelIndex index(AIndex);
        const auto write = [view, index, editor] {
            TYClass_Record* record = DelegateRecordOf(index);
            if (!record) return;
            auto* edit = qobject_cast<QLineEdit*>(editor);
            const int caret = edit ? edit->cursorPosition() : 0;
            // The flag is on for this one call only, so the check on leaving the cell runs with it
            // off. The caret is restored afterwards so that typing goes on at the same place.
            view->SetIgnoreValidImmediateChange(true);
            view->ValidateCell(record, DelegateFieldOf(index), TQuarvoCxEditorFactory::EditorText(editor));
            view->SetIgnoreValidImmediateChange(false);
            if (edit) edit->setCursorPosition(caret);
        };
        // textEdited leaves out texts set by code, so filling the line edit in setEditorData does
        // not write the value back.
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            connect(edit, &QLineEdit::textEdited, editor, write);
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            connect(combo, &QComboBox::currentTextChanged, editor, write);
    }
    return editor;
}

void TQuarvoCxDelegate::destroyEditor(QWidget* AEditor, const QModelIndex& AIndex) const
{
    // If another cell's editor was opened before this one is destroyed, the index already names
    // the new cell and must stay; clearing it would paint marks under the open editor.
    if (FEditingIndex == AIndex) FEditingIndex = QPersistentModelIndex();
    QStyledItemDelegate::destroyEditor(AEditor, AIndex);
}

void TQuarvoCxDelegate::setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const
{
    // An open editor keeps what the user typed when the model reports a change.
    if (AEditor->property("quarvoEditorFilled").toBool()) return;
    // Set before the fill, this property makes the first call the only one that fills the editor.
    // Qt calls the method again whenever the model reports a change of the cell.
    AEditor->setProperty("quarvoEditorFilled", true);
    TYClass_Table* table = FView->QuarvoTable();
    TYClass_Record* record = DelegateRecordOf(AIndex);
    // The text comes from the table's edit conversion and not from the model's EditRole. Without a
    // table or a record the editor starts empty.
    const QString text =
        table && record ? table->Edit_ContentToEditControl(record, DelegateFieldOf(AIndex)) : QString();
    TQuarvoCxEditorFactory::SetEditorText(AEditor, text);
    // The starting text is read back from the widget instead of storing the text passed in, so
    // EditorModified later compares two texts obtained in the same way.
    AEditor->setProperty("quarvoEditorText", TQuarvoCxEditorFactory::EditorText(AEditor));
}

namespace {

// A date keyword ("today", a weekday ...) becomes the date it names before
// the cell check reads the text; the edit stays modified.
void ResolveDateKeyword(QWidget* AEditor)
{
    auto* date = qobject_cast<TQuarvoCxDateEdit*>(AEditor);
    if (!date || !date->isModified()) return;
    // The flag is set again after Validate because a text replaced by code counts as unmodified,
    // and the callers, which test EditorModified next, would then drop the date.
    date->Validate();
    date->setModified(true);
}

}  // namespace

// True means that the editor may be left, which includes having nothing to write: an unmodified
// text, no enclosing view, or no record or field. False is returned only when ValidateCell refuses
// the text, and the message is then queued.
bool TQuarvoCxDelegate::CommitEditor(QWidget* AEditor)
{
    ResolveDateKeyword(AEditor);
    if (!TQuarvoCxEditorFactory::EditorModified(AEditor)) return true;
    QAbstractItemView* view = nullptr;
    // The editor does not know its cell, so the nearest item view among its parents is looked up
    // and its current index is taken as the cell being edited.
    for (QWidget* w = AEditor->parentWidget(); w && !view; w = w->parentWidget())
        view = qobject_cast<QAbstractItemView*>(w);
    if (!view) return true;
    const QModelIndex index = view->currentIndex();
    TYClass_Record* record = DelegateRecordOf(index);
    const int field = DelegateFieldOf(index);
    if (!record || field < 0) return true;
    if (!FView->ValidateCell(record, field, TQuarvoCxEditorFactory::EditorText(AEditor))) {
        FView->QueueCellMessage();
        return false;
    }
    // Tells setModelData, which Qt calls next, that this editor has passed and needs no second
    // check.
    FCheckedEditor = AEditor;
    return true;
}

void TQuarvoCxDelegate::setModelData(QWidget* AEditor, QAbstractItemModel* AModel,
                                     const QModelIndex& AIndex) const
{
    TQuarvoCxDataSource* source = FView->QuarvoCxDataSource();
    ResolveDateKeyword(AEditor);
    // An unmodified editor writes nothing, so opening and closing a cell leaves the record
    // untouched.
    if (!source || !TQuarvoCxEditorFactory::EditorModified(AEditor)) return;
    if (FCheckedEditor != AEditor) {
        // A commit that did not come through the editor's keys (the row
        // changed under it): the check runs here, and a refused value
        // leaves the record as it was.
        TYClass_Record* record = DelegateRecordOf(AIndex);
        if (!record) return;
        if (!FView->ValidateCell(record, DelegateFieldOf(AIndex),
                                 TQuarvoCxEditorFactory::EditorText(AEditor))) {
            FView->QueueCellMessage();
            return;
        }
    }
    // A pass is used up by one commit; the next one has to be checked anew.
    FCheckedEditor = nullptr;
    // The check has written the value: the model's own write is skipped.
    source->SetSkipSetValue(true);
    // On both ways to this line ValidateCell has already stored the value. The skip flag is raised
    // just around this call so that later writes through the model are not affected.
    AModel->setData(AIndex, TQuarvoCxEditorFactory::EditorText(AEditor), Qt::EditRole);
    source->SetSkipSetValue(false);
}

// The order counts: first the check of a value about to be left, then the grid's key map, then F2
// and F6, and last Qt's own handling, which commits and closes the editor. Returning true stops
// the event before the later stages.
bool TQuarvoCxDelegate::eventFilter(QObject* AObject, QEvent* AEvent)
{
    auto* editor = qobject_cast<QWidget*>(AObject);
    if (!editor) return QStyledItemDelegate::eventFilter(AObject, AEvent);
    bool leaves = false;
    if (AEvent->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(AEvent)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: leaves = true; break;
        default: break;
        }
    } else if (AEvent->type() == QEvent::FocusOut) {
        // A popup of the editor itself (the combo's list) is no leaving.
        QWidget* focus = QApplication::focusWidget();
        // Focus that moves to a child of the editor, or an open popup, keeps the editor in use.
        // With no focus widget at all and no popup, the cell counts as left.
        leaves = !(focus && editor->isAncestorOf(focus)) && !QApplication::activePopupWidget();
    }
    if (leaves && FCheckedEditor != editor && TQuarvoCxEditorFactory::EditorModified(editor)) {
        if (!CommitEditor(editor)) {
            // While the focus-out event is being handled the focus is still on its way to another
            // widget, so taking it back waits for the next turn of the event loop. The guarded
            // pointer covers an editor destroyed in between.
            if (AEvent->type() == QEvent::FocusOut) {
                QPointer<QWidget> keep(editor);
                QTimer::singleShot(0, editor, [keep] {
                    if (keep) keep->setFocus();
                });
            }
            // Swallowing the event keeps Qt from closing the editor, so the refused text stays
            // there to be corrected.
            return true;
        }
    }
    if (AEvent->type() == QEvent::KeyPress) {
        // The grid's key map comes first in every in-place editor too.
        auto* key = static_cast<QKeyEvent*>(AEvent);
        int code = key->key();
        // The check above has already run for the leaving keys, so a key map that moves to another
        // row does not leave a refused value behind.
        if (FView->HandleKey(FView->FocusedFieldIndex(), code, key->modifiers())) return true;
        // The keypad flag is masked out because it only says where the key sits. Shift, Ctrl or
        // Alt with F2 or F6 goes on to Qt.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            TQuarvoCxDataSource* source = FView->QuarvoCxDataSource();
            const int column = source ? source->ColumnOfField(FView->FocusedFieldIndex()) : -1;
            const TQuarvoCxEditorKind kind =
                column >= 0 ? source->Columns()[column].Settings.Editor : TQuarvoCxEditorKind::Text;
            if (key->key() == Qt::Key_F2) {
                // F2 opens the editor: a button editor fires its button, a list drops down.
                if (kind == TQuarvoCxEditorKind::Button) {
                    FView->EditorButtonClick(editor);
                    return true;
                }
                if (auto* combo = qobject_cast<QComboBox*>(editor)) {
                    combo->showPopup();
                    return true;
                }
            } else if (key->key() == Qt::Key_F6 && kind == TQuarvoCxEditorKind::Button) {
                FView->SEP3Tree(editor);
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(AObject, AEvent);
}

// Draws the whole cell itself, each layer over the one before: background, text, spell marks,
// frame, cross and comment triangle.
void TQuarvoCxDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
                              const QModelIndex& AIndex) const
{
    TYClass_Record* record = DelegateRecordOf(AIndex);
    const int fieldIndex = DelegateFieldOf(AIndex);
    TQuarvoCxDataSource* source = FView->QuarvoCxDataSource();
    TYClass_FieldDef* field = source ? source->FieldOfColumn(source->ColumnOfField(fieldIndex)) : nullptr;
    // A cell without a record or field is left to Qt's standard painting. A field that was found
    // also proves that source is not null, so it is used below without a test.
    if (!record || !field) {
        QStyledItemDelegate::paint(APainter, AOption, AIndex);
        return;
    }
    QStyleOptionViewItem option(AOption);
    initStyleOption(&option, AIndex);
    const bool selected = option.state & QStyle::State_Selected;
    QColor background = GridCellBackground(AIndex.row(), FFixedBand, selected);
    const bool canEdit = FView->State_CanEditCell(record, fieldIndex);
    QColor textColor =
        canEdit ? QColor(Qt::black) : QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    TQuarvoCxGrid* grid = FView->ParentGrid();
    // The handler may replace colours and font. The family name is applied after the font, so it
    // wins over a family set in the font itself. The row argument is true for odd rows counted
    // from 0, so true for row 1 and false for row 2.
    if (grid->Events.YGrid_OnCellDrawOptions) {
        QString fontName = option.font.family();
        QFont font = option.font;
        grid->Events.YGrid_OnCellDrawOptions(FView, record, field, fieldIndex, AIndex.row() % 2 != 0,
                                             background, textColor, fontName, font);
        font.setFamily(fontName);
        option.font = font;
    }
    // Pens, brushes and fonts set from here on are undone by the restore at the end, so no path in
    // between may return early.
    APainter->save();
    APainter->fillRect(option.rect, background);
    APainter->setFont(option.font);
    APainter->setPen(textColor);
    // Three pixels are kept free on either side: a cell 100 wide leaves 94 for the text.
    const QRect textRect = option.rect.adjusted(3, 0, -3, 0);
    const Qt::Alignment align =
        (field->FieldTypeNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const QFontMetrics metrics(option.font);
    // The shortened text is kept because the start of the spell marks is computed from its width,
    // not from that of the full text.
    const QString shown = metrics.elidedText(option.text, Qt::ElideRight, textRect.width());
    APainter->drawText(textRect, int(align), shown);
    const int column = source->ColumnOfField(fieldIndex);
    if (FView->SpellCheckColumn(column) && FEditingIndex != AIndex)
        if (const TQuarvoEditSpellChecker* marks = source->SpellMarks(record, column)) {
            // Below the text line, down to the cell's bottom; the text starts
            // at the right for numbers.
            const int textBottom = textRect.y() + (textRect.height() + metrics.height()) / 2;
            // For a text area starting at x 3 and 94 wide, a number 30 pixels wide begins at 3 +
            // 94 - 30 = 67, while left-aligned text begins at 3.
            const int left = (align & Qt::AlignRight)
                                 ? textRect.x() + textRect.width() - metrics.horizontalAdvance(shown)
                                 : textRect.x();
            // In a cell at y 0 with height 20 and a font height of 14, the text ends at (20 + 14)
            // / 2 = 17 and the bottom row is 19, so the strip is 19 - 17 + 1 = 3 high. A font
            // taller than the cell would make this zero or negative, hence the minimum of 1.
            marks->DrawSpellElements(*APainter,
                                     QRect(left, textBottom, textRect.x() + textRect.width() - left,
                                           std::max(1, option.rect.bottom() - textBottom + 1)));
        }
    QColor color;
    if (grid->Events.YGrid_OnCellFrameColor &&
        grid->Events.YGrid_OnCellFrameColor(FView, record, field, fieldIndex, color)) {
        APainter->setPen(color);
        // A pen one pixel wide draws the right and bottom edges just outside the given rectangle,
        // so it is reduced by one to keep the frame within the cell.
        APainter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    if (grid->Events.YGrid_OnCellXColor &&
        grid->Events.YGrid_OnCellXColor(FView, record, field, fieldIndex, color)) {
        APainter->setPen(color);
        APainter->drawLine(option.rect.topLeft(), option.rect.bottomRight());
        APainter->drawLine(option.rect.topRight(), option.rect.bottomLeft());
    }
    if (!MeasurementNote(record, fieldIndex).isEmpty()) {
        // A commented value: a red triangle in the top-right corner.
        const QRect r = option.rect;
        // In a cell whose top is 0 and whose right() is 99, the corners are (99, 0), (95, 0) and
        // (99, 4).
        const QPoint corner[] = {QPoint(r.right() - 1 + 1, r.top()), QPoint(r.right() - 5 + 1, r.top()),
                                 QPoint(r.right() - 1 + 1, r.top() + 4)};
        APainter->setPen(Qt::NoPen);
        APainter->setBrush(QColor(Qt::red));
        APainter->drawPolygon(corner, 3);
    }
    APainter->restore();
}

QString TQuarvoCxDelegate::MeasurementNote(const TYClass_Record* ARecord, int AFieldIndex) const
{
    const TQuarvoCxGrid* grid = FView->ParentGrid();
    // The note is empty when the grid handles neither comments nor extension texts, so paint then
    // draws no triangle and the hint has no note to show.
    if (!ARecord || AFieldIndex < 0 || !(grid->HandleExtMesValComments() || grid->HandleExtMesValText()))
        return QString();
    const TMEMClass_MesValueExtension* extension = ARecord->GetValueExtRead(AFieldIndex);
    if (!extension) return QString();
    // The comment when comments are handled, else the extension text.
    if (grid->HandleExtMesValComments()) return extension->MesComment();
    return extension->GetExtMesValText();
}

QString TQuarvoCxDelegate::CellHint(const QModelIndex& AIndex) const
{
    // The empty rectangle is invalid, which switches off the test for the mouse being near the
    // triangle; this form therefore does not return the note.
    return CellHint(AIndex, QPoint(), QRect());
}

// The first text that is not empty wins: a load error of the field's dictionary, the note near the
// triangle, the event handler's hint, then the text of a memo cell. The note's zone is 7 pixels
// around the top-right corner: with right() at 99 and top at 0, x from 92 and y up to 7 count
// within the cell.
QString TQuarvoCxDelegate::CellHint(const QModelIndex& AIndex, QPoint AMouse, const QRect& ACell) const
{
    TYClass_Record* record = DelegateRecordOf(AIndex);
    const int fieldIndex = DelegateFieldOf(AIndex);
    TQuarvoCxDataSource* source = FView->QuarvoCxDataSource();
    const int column = source ? source->ColumnOfField(fieldIndex) : -1;
    TYClass_FieldDef* field = source ? source->FieldOfColumn(column) : nullptr;
    if (!field) return QString();
    if (const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
        registration && !field->Field_Dic().isEmpty()) {
        const QString error = registration->DatabaseLoadError(field->Field_Dic());
        if (!error.isEmpty()) return error;
    }
    TQuarvoCxGrid* grid = FView->ParentGrid();
    // Near the triangle of a commented value: the comment.
    if (ACell.isValid() && std::abs(AMouse.x() - ACell.right()) <= 7 &&
        std::abs(AMouse.y() - ACell.top()) <= 7)
        if (const QString note = MeasurementNote(record, fieldIndex); !note.isEmpty()) return note;
    if (record && grid->Events.YGrid_OnCellHint) {
        QString hint;
        grid->Events.YGrid_OnCellHint(FView, record, fieldIndex, hint);
        if (!hint.isEmpty()) return hint;
    }
    // A memo is often longer than its cell, where paint shortens it, so the hint shows the full
    // display text.
    if (source->Columns()[column].Settings.Editor == TQuarvoCxEditorKind::Memo)
        return AIndex.data(Qt::DisplayRole).toString();
    return QString();
}

bool TQuarvoCxDelegate::helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView,
                                  const QStyleOptionViewItem& AOption, const QModelIndex& AIndex)
{
    if (AEvent->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(AEvent, AView, AOption, AIndex);
    // The mouse position and the cell rectangle are both in viewport coordinates, as the distance
    // test in CellHint requires.
    const QString hint = CellHint(AIndex, AEvent->pos(), AOption.rect);
    if (hint.isEmpty()) {
        // Hides the tip of the cell the mouse was over before. True is returned even without a
        // hint, so the request counts as handled.
        QToolTip::hideText();
        return true;
    }
    // Passing the cell's rectangle makes Qt hide the tip as soon as the mouse leaves the cell.
    QToolTip::showText(AEvent->globalPos(), hint, AView->viewport(), AOption.rect);
    return true;
}
