/*
 * Builds the borderless frame shared by the in-place dialogs, a label, an input row and two
 * buttons, and two dialogs on top of it for a text and a whole number. A derived constructor makes
 * its control on the label's parent and hands it to SetInputControl. OK runs TryAccept, which asks
 * the virtual CheckEntry before closing. The modal routines return true only for a confirmed and
 * changed value, so false can also mean confirmed without a change.
 */
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString TrimmedRight(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text[n - 1].isSpace())
        --n;
    return Text.left(n);
}

}  // namespace

TDlgInPlaceInput::TDlgInPlaceInput(QWidget* Parent)
    : TQuarvoEnterDlgForm(Parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    auto* border = new TQuarvoPanel(this);
    border->SetPanelStyle(yps_HighlightBorder);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(border);
    auto* column = new QVBoxLayout(border);
    LB1 = new QLabel(border);
    column->addWidget(LB1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtOK = new QToolButton(border);
    BtCancel = new QToolButton(border);
    for (QToolButton* b : {BtOK, BtCancel}) {
        b->setFixedSize(25, 25);
        b->setAutoRaise(true);
        buttons->addWidget(b);
    }
    BtOK->setIcon(QuarvoImages(qil_Toolbar).Icon(5));
    BtCancel->setIcon(QuarvoImages(qil_Toolbar).Icon(1));
    column->addLayout(buttons);
    connect(BtOK, &QToolButton::clicked, this, &TDlgInPlaceInput::TryAccept);
    connect(BtCancel, &QToolButton::clicked, this, &QDialog::reject);
}

// Control must already be a child of the bordered panel: its parent's layout is cast unchecked to
// the column built in the constructor. Row 0 is the label, so inserting at 1 pushes the buttons
// down to row 2.
void TDlgInPlaceInput::SetInputControl(QWidget* Control)
{
    auto* column = static_cast<QVBoxLayout*>(Control->parentWidget()->layout());
    column->insertWidget(1, Control);
    // Enter and Escape are the dialog's in every control, also a memo.
    WatchEnterEscape(Control);
}

bool TDlgInPlaceInput::TryAccept()
{
    if (!CheckEntry()) return false;
    accept();
    return true;
}

TDlgInputString::TDlgInputString(QWidget* Parent) : TDlgInPlaceInput(Parent)
{
    EDString = new QLineEdit(LB1->parentWidget());
    SetInputControl(EDString);
}

void TDlgInputString::Prepare(const QString& Value, const QString& LabelText, bool IsRequired, int MaxLength)
{
    FOldValue = Value;
    FIsRequired = IsRequired;
    LB1->setText(LabelText);
    // Set before the text, so a longer Value is cut at once: with a limit of 5, "abcdefg" becomes
    // "abcde".
    EDString->setMaxLength(MaxLength < 0 ? 32767 : MaxLength);
    EDString->setText(Value);
    EDString->selectAll();
}

bool TDlgInputString::CheckEntry()
{
    // Blanks alone do not count as an entry when one is required.
    if (!FIsRequired || !EDString->text().trimmed().isEmpty()) return true;
    ShowMessageDlg(GetResString(5908), GetResString(1635), mtInformation);
    EDString->setFocus();
    return false;
}

bool TDlgInputString::Result(QString& Value) const
{
    // The comparison takes the text as typed and only the stored value is trimmed: "abc  " over a
    // prepared "abc" returns true and stores "abc".
    if (EDString->text() == FOldValue) return false;
    Value = TrimmedRight(EDString->text());
    return true;
}

TDlgInputIntegerSpin::TDlgInputIntegerSpin(QWidget* Parent) : TDlgInPlaceInput(Parent)
{
    SpInteger = new TQuarvoSpinEdit(LB1->parentWidget());
    SetInputControl(SpInteger);
}

void TDlgInputIntegerSpin::Prepare(int Value, const QString& LabelText, int Min, int Max)
{
    FOldValue = Value;
    LB1->setText(LabelText);
    // The limits are in place before the value is written.
    SpInteger->SetMinValue(Min);
    SpInteger->SetMaxValue(Max);
    SpInteger->SetValue(Value);
}

bool TDlgInputIntegerSpin::Result(int& Value) const
{
    const qint64 v = SpInteger->CheckedIntValue();
    // Compared in 64 bits, before narrowing. The clamp then keeps a large entry from wrapping:
    // 4294967301 cast straight to a 32-bit int would give 5, while here it gives 2147483647.
    if (v == FOldValue) return false;
    Value = int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return true;
}

bool InputStringDlg(QString& Value, const QString& LabelText, bool IsRequired, int MaxLength, QPoint At)
{
    TDlgInputString dlg;
    dlg.Prepare(Value, LabelText, IsRequired, MaxLength);
    dlg.MoveToPosition(At, ewpt_TopLeft);
    // Value is written only by Result, so a cancelled dialog leaves it as it was.
    if (dlg.exec() != QDialog::Accepted) return false;
    return dlg.Result(Value);
}

bool InputIntegerSpinDlg(int& Value, const QString& LabelText, int Min, int Max, QPoint At)
{
    TDlgInputIntegerSpin dlg;
    dlg.Prepare(Value, LabelText, Min, Max);
    dlg.MoveToPosition(At, ewpt_TopLeft);
    if (dlg.exec() != QDialog::Accepted) return false;
    return dlg.Result(Value);
}
