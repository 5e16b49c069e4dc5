/*
 * Adds the in-place dialogs for a number, a limited real, yes or no, a list entry and a memo to
 * the shared frame of TDlgInPlaceInput. Each constructor puts one control into the input row,
 * Prepare fills it, and a modal routine runs the dialog at a screen point and reads Result only
 * after OK. The list and memo dialogs return true only for a changed value; the number, real and
 * yes or no dialogs keep no old value and also return true for an unchanged one.
 */
#include "ui/framework/inputdialogs/TDlgInputValues.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Line breaks count as space as well, so a memo loses its empty last lines: "a\n\n" becomes "a".
// Blanks on the left stay.
QString TextTrimmedRight(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text[n - 1].isSpace())
        --n;
    return Text.left(n);
}

// Expects a prepared dialog. The callers join it to Result with &&, so after Cancel Result is not
// called and the caller's value stays untouched.
template <class Dialog>
bool RunInPlace(Dialog& Dlg, QPoint At)
{
    Dlg.MoveToPosition(At, ewpt_TopLeft);
    return Dlg.exec() == QDialog::Accepted;
}

}  // namespace

// ---- Number --------------------------------------------------------------------

TDlgInputNumber::TDlgInputNumber(QWidget* Parent) : TDlgInPlaceInput(Parent)
{
    EDNumber = new QLineEdit(LB1->parentWidget());
    SetInputControl(EDNumber);
}

void TDlgInputNumber::Prepare(double Value, const QString& LabelText)
{
    LB1->setText(LabelText);
    EDNumber->setText(FloatToStrLocal(Value));
    EDNumber->selectAll();
}

bool TDlgInputNumber::CheckEntry()
{
    double value = 0;
    // The same reader as in Result, so a text that passes here can also be read there.
    if (TryReadEditNumber(EDNumber->text(), value)) return true;
    ShowMessageDlg(GetResString(7038), GetResString(1635), mtError);
    EDNumber->setFocus();
    return false;
}

bool TDlgInputNumber::Result(double& Value) const
{
    double value = 0;
    // Guards a call without a preceding TryAccept: on an unreadable text Value keeps what it had.
    if (!TryReadEditNumber(EDNumber->text(), value)) return false;
    Value = value;
    return true;
}

// ---- Real ----------------------------------------------------------------------

TDlgInputReal::TDlgInputReal(QWidget* Parent) : TDlgInPlaceInput(Parent)
{
    QWidget* border = LB1->parentWidget();
    EDReal = new TQuarvoSpinEdit(border);
    EDReal->SetSpinValueType(vtFloat);
    SetInputControl(EDReal);
    LB2 = new QLabel(border);
    // Must follow SetInputControl. With the label at 0 and the edit at 1, index 2 lies above the
    // buttons; inserted before the edit, this label would end up below them.
    static_cast<QVBoxLayout*>(border->layout())->insertWidget(2, LB2);
}

void TDlgInputReal::Prepare(double Value, const QString& LabelText, const QString& SecondLabelText,
                            double Min, double Max, int Decimals, double Increment)
{
    LB1->setText(LabelText);
    LB2->setText(SecondLabelText);
    // Hidden without a text, so that it takes no room in the column.
    LB2->setVisible(!SecondLabelText.isEmpty());
    // The format and limits first, so that the value is written in them.
    EDReal->SetFloatDecimals(Decimals);
    EDReal->SetMinValue(Min);
    EDReal->SetMaxValue(Max);
    EDReal->SetIncrement(Increment);
    EDReal->SetValue(Value);
}

// The spin edit delivers the checked number, so there is no failure to report and the result is
// true even when nothing changed.
bool TDlgInputReal::Result(double& Value) const
{
    Value = EDReal->CheckedValue();
    return true;
}

// ---- Yes or no -----------------------------------------------------------------

TDlgInputYesNo::TDlgInputYesNo(QWidget* Parent) : TDlgInPlaceInput(Parent)
{
    // The input row takes a single control, so both buttons sit in a box. Sharing that parent also
    // makes them exclusive, which is why Prepare checks just one and Result reads just one.
    auto* box = new QWidget(LB1->parentWidget());
    auto* row = new QVBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    RBYes = new QRadioButton(GetResString(3025), box);
    RBNo = new QRadioButton(GetResString(3026), box);
    row->addWidget(RBYes);
    row->addWidget(RBNo);
    SetInputControl(box);
    // The focus is on a radio button and not on the box, so the keys of both buttons have to pass
    // through the dialog's filter too.
    RBYes->installEventFilter(this);
    RBNo->installEventFilter(this);
}

void TDlgInputYesNo::Prepare(bool Value, const QString& LabelText)
{
    LB1->setText(LabelText);
    (Value ? RBYes : RBNo)->setChecked(true);
}

bool TDlgInputYesNo::Result(bool& Value) const
{
    Value = RBYes->isChecked();
    return true;
}

// ---- Entry of a list -----------------------------------------------------------

TDlgInputStringDropDown::TDlgInputStringDropDown(QWidget* Parent) : TDlgInPlaceInput(Parent)
{
    DDList = new TQuarvoCBDropDownList(LB1->parentWidget());
    DDList->setFixedWidth(150);
    SetInputControl(DDList);
}

void TDlgInputStringDropDown::Prepare(const QString& Value, const QString& LabelText,
                                      const QStringList& Items)
{
    FOldValue = Value;
    LB1->setText(LabelText);
    const QFontMetrics metrics(DDList->font());
    // The list is widened until its longest entry fits. At a width of 150 the room is 130; an
    // entry 200 wide gives 150 + 200 - 130 = 220, which leaves a room of exactly 200. Shorter
    // entries never narrow it.
    int widest = 0;
    for (const QString& item : Items)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    const int room = DDList->width() - 20;
    if (widest > room) {
        DDList->setFixedWidth(DDList->width() + widest - room);
        adjustSize();
    }
    // Emptied first, so a second Prepare replaces the entries instead of adding to them; the value
    // is selected once they are there.
    DDList->clear();
    DDList->addItems(Items);
    DDList->SetTextExt(Value, false);
}

bool TDlgInputStringDropDown::Result(QString& Value) const
{
    const QString chosen = DDList->currentText();
    if (chosen == FOldValue) return false;
    Value = chosen;
    return true;
}

// ---- Memo ----------------------------------------------------------------------

TDlgInputMemo::TDlgInputMemo(QWidget* Parent) : TDlgInPlaceInput(Parent)
{
    mem_Edit = new TQuarvoMemo(LB1->parentWidget());
    SetInputControl(mem_Edit);
    // Cuts the text back to the limit after every change, typed or pasted. Setting the shorter
    // text fires this signal again, but the nested call finds the length within the limit and
    // returns. A negative limit turns the cut off.
    connect(mem_Edit, &QPlainTextEdit::textChanged, this, [this] {
        if (FMaxLength < 0) return;
        const QString text = mem_Edit->toPlainText();
        if (text.size() <= FMaxLength) return;
        mem_Edit->setPlainText(text.left(FMaxLength));
        // Setting the whole text puts the cursor at the start, so it is moved back to the end for
        // further typing.
        mem_Edit->moveCursor(QTextCursor::End);
    });
}

void TDlgInputMemo::Prepare(const QString& Value, const QString& LabelText, bool IsRequired, int MaxLength)
{
    FOldValue = Value;
    FIsRequired = IsRequired;
    // Set before the text, because writing the text already runs the cut with this limit.
    FMaxLength = MaxLength;
    LB1->setText(LabelText);
    mem_Edit->setPlainText(Value);
}

bool TDlgInputMemo::CheckEntry()
{
    if (!FIsRequired || !mem_Edit->toPlainText().isEmpty()) return true;
    ShowMessageDlg(GetResString(5908), GetResString(1635), mtInformation);
    mem_Edit->setFocus();
    return false;
}

bool TDlgInputMemo::Result(QString& Value) const
{
    // Compared as typed and trimmed only for storing, as in the one-line text dialog.
    const QString text = mem_Edit->toPlainText();
    if (text == FOldValue) return false;
    Value = TextTrimmedRight(text);
    return true;
}

// ---- The modal routines --------------------------------------------------------

bool InputNumberDlg(double& Value, const QString& LabelText, QPoint At)
{
    TDlgInputNumber dlg;
    dlg.Prepare(Value, LabelText);
    return RunInPlace(dlg, At) && dlg.Result(Value);
}

bool InputNumberDlgAtControl(double& Value, const QString& LabelText, QWidget* Control)
{
    // The point lies one pixel inside the control's top left corner, in screen coordinates.
    // Without a control, (-1, -1) is passed on as the position.
    return InputNumberDlg(Value, LabelText, Control ? Control->mapToGlobal(QPoint(1, 1)) : QPoint(-1, -1));
}

bool InputRealDlg(double& Value, const QString& LabelText, const QString& SecondLabelText, double Min,
                  double Max, int Decimals, double Increment, QPoint At)
{
    TDlgInputReal dlg;
    dlg.Prepare(Value, LabelText, SecondLabelText, Min, Max, Decimals, Increment);
    return RunInPlace(dlg, At) && dlg.Result(Value);
}

bool InputYesNoDlg(bool& Value, const QString& LabelText, QPoint At)
{
    TDlgInputYesNo dlg;
    dlg.Prepare(Value, LabelText);
    // The return value tells only whether the dialog was confirmed; the answer itself is in Value,
    // so a chosen No gives true with Value false.
    return RunInPlace(dlg, At) && dlg.Result(Value);
}

bool InputStringDropDownDlg(QString& Value, const QString& LabelText, const QStringList& Items, QPoint At)
{
    TDlgInputStringDropDown dlg;
    dlg.Prepare(Value, LabelText, Items);
    // False for a cancelled dialog and also for a confirmed entry equal to the old one.
    return RunInPlace(dlg, At) && dlg.Result(Value);
}

bool InputMemoDlg(QString& Value, const QString& LabelText, bool IsRequired, int MaxLength, QPoint At)
{
    TDlgInputMemo dlg;
    dlg.Prepare(Value, LabelText, IsRequired, MaxLength);
    return RunInPlace(dlg, At) && dlg.Result(Value);
}
