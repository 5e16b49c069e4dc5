/*
 * Limits a line edit to numbers and converts between its text and a double. Input passes two
 * gates: keyPressEvent puts each typed character to AcceptsCharacter, and the validator set in the
 * constructor judges the changed text, which also covers pasting. The format flags steer both
 * gates and the form SetValue writes. Reading runs from the text through TryReadEditNumber to
 * Value, which clamps the result without touching the text. The text itself is brought within the
 * limits when the focus leaves.
 */
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"

#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "ui/framework/edits/QuarvoEditBeep.h"
#include "ui/framework/edits/TQuarvoEditSpellHook.h"

#include <QKeyEvent>
#include <QValidator>
#include <cmath>

bool TryReadEditNumber(const QString& Text, double& Value)
{
    const QString t = Text.trimmed();
    if (t.isEmpty()) return false;
    double v = 0;
    // Infinity and NaN count as unreadable: every comparison with NaN is false, so Clamped would
    // pass it on. Value is written only on success, and callers may preset a fallback.
    if (!TryStrToFloatPointOut(DecimalSeparatorToPoint(t), v) || !std::isfinite(v)) return false;
    Value = v;
    return true;
}

namespace {

// What may stand in the edit at all: a text pasted or dropped that holds a
// letter is refused whole, as a typed letter is (the key filter below
// decides the rest of the typing).
class TNumericEditValidator : public QValidator {
public:
    explicit TNumericEditValidator(const TQuarvoCxNumericEdit* Edit) : QValidator(nullptr), FEdit(Edit) {}
    State validate(QString& Input, int&) const override
    {
        // The flags are read on each call, so a later change of form needs no new validator.
        // Exponent and general form bring sign and decimals with them: "-1.5E+3" passes even with
        // Signed off and Decimals 0.
        const bool exponent = FEdit->Exponent() || FEdit->General();
        const bool sign = FEdit->Signed() || exponent;
        const bool decimals = exponent || FEdit->Decimals() > 0;
        const QChar sep = QuarvoFormatSettings().DecimalSeparator;
        for (const QChar c : Input) {
            if (c.isDigit() && c.unicode() < 128) continue;
            if (c == u' ') continue;
            if ((c == u'+' || c == u'-') && sign) continue;
            if ((c == u'e' || c == u'E') && exponent) continue;
            if ((c == sep || c == u'.') && decimals) continue;
            return Invalid;
        }
        double value = 0;
        // An unfinished entry such as "-" is Intermediate, which QLineEdit lets stand; Invalid
        // here would make it impossible to begin a negative number.
        return Input.trimmed().isEmpty() || TryReadEditNumber(Input, value) ? Acceptable : Intermediate;
    }

private:
    const TQuarvoCxNumericEdit* FEdit;
};

}  // namespace

TQuarvoCxNumericEdit::TQuarvoCxNumericEdit(QWidget* Parent) : QLineEdit(Parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* validator = new TNumericEditValidator(this);
    // setValidator takes no ownership, so this parent link is what deletes the validator with the
    // edit.
    validator->setParent(this);
    setValidator(validator);
}

void TQuarvoCxNumericEdit::DefineIntegerInput()
{
    DefineFloatInput(0, false, false, false);
}

void TQuarvoCxNumericEdit::DefineFloatInput(int DecimalCount, bool IsSigned, bool WithExponent,
                                            bool IsGeneral)
{
    FDecimals = DecimalCount;
    FSigned = IsSigned;
    FExponent = WithExponent;
    FGeneral = IsGeneral;
}

double TQuarvoCxNumericEdit::Clamped(double Value) const
{
    // Equal limits switch clamping off, so 5 and 5 do not pin the value to 5. With 1 and 10, 20
    // becomes 10 and 0 becomes 1.
    if (FMinValue == FMaxValue) return Value;
    if (Value < FMinValue) return FMinValue;
    if (Value > FMaxValue) return FMaxValue;
    return Value;
}

double TQuarvoCxNumericEdit::Value() const
{
    double v = 0;
    if (!TryReadEditNumber(text(), v)) return FMinValue;
    return Clamped(v);
}

qint64 TQuarvoCxNumericEdit::ValueInt() const
{
    return qRound64(Value());
}

void TQuarvoCxNumericEdit::SetValue(double Value)
{
    // A value no form can show empties the edit instead of showing "NAN".
    if (!std::isfinite(Value)) {
        setText(QString());
        return;
    }
    // The order decides the form: an empty zero comes before every format, the general form before
    // the exponent, and both before the decimals. Nothing is clamped here.
    if (FEmptyZero && Value == 0)
        setText(QString());
    else if (FGeneral)
        setText(PointToDecimalSeparator(FloatToGeneralPointText(Value, 16)));
    else if (FExponent)
        setText(FloatToStrExponentLocal(Value));
    else if (FDecimals < 1)
        setText(QString::number(qRound64(Value)));
    else
        setText(FloatToStrFixedLocal(FDecimals, Value));
}

QString TQuarvoCxNumericEdit::AsQuarvoNumericText() const
{
    const double v = Value();
    if (v == 0 && FEmptyZero) return QString();
    // The digits stay as typed and only the separator changes, so "31,25" gives "31.25".
    if (FDecimals > 0) return DecimalSeparatorToPoint(text());
    return QString::number(qRound64(v));
}

bool TQuarvoCxNumericEdit::IsValidDisplayText(const QString& Text) const
{
    const QString t = Text.trimmed();
    if (t.isEmpty()) return true;
    if (FExponent || FGeneral || FDecimals > 0) {
        double v = 0;
        return TryReadEditNumber(t, v);
    }
    qint32 i = 0;
    return TryIntText(t, i);
}

// Besides answering, this may select the decimal that the digit is to replace, so it must run
// right before QLineEdit handles the same key.
bool TQuarvoCxNumericEdit::AcceptsCharacter(QChar Char)
{
    const QChar sep = QuarvoFormatSettings().DecimalSeparator;
    if (FExponent || FGeneral)
        return Char.isDigit() || Char == u'+' || Char == u'-' || Char == u'E' || Char == u'e' || Char == sep;
    if (Char == u'+' || Char == u'-') return FSigned;
    if (FDecimals > 0 && Char == sep) return !text().contains(sep);
    if (Char < u'0' || Char > u'9') return false;
    const QString t = text();
    const qsizetype sepPos = FDecimals > 0 ? t.indexOf(sep) : -1;
    const int caret = cursorPosition();
    // In "12.34" with two decimals the separator is at 2. At caret 4 a "5" selects the "4" and
    // gives "12.35"; at caret 2 or less the integer part just grows. A selection skips this, as
    // the digit replaces it anyway.
    if (sepPos >= 0 && caret > sepPos && !hasSelectedText() && t.size() - sepPos - 1 >= FDecimals) {
        // The decimal part is full: the digit overwrites the next decimal.
        if (caret >= t.size()) return false;
        setSelection(caret, 1);
    }
    return true;
}

void TQuarvoCxNumericEdit::keyPressEvent(QKeyEvent* Event)
{
    const QString typed = Event->text();
    // Control characters such as Enter or Backspace, and Ctrl or Alt combinations, go to QLineEdit
    // unfiltered.
    if (typed.size() == 1 && typed[0].unicode() > 31 &&
        !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!AcceptsCharacter(typed[0])) {
            // Refused, not dropped in silence: the number the field gets is
            // the one typed or none.
            QuarvoEditBeep();
            Event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}

void TQuarvoCxNumericEdit::focusOutEvent(QFocusEvent* Event)
{
    if (FMinValue != FMaxValue) {
        double v = 0;
        // With limits -5 and 5 an unreadable text counts as 0, which is in range, so it is left
        // standing without a beep.
        if (!TryReadEditNumber(text(), v)) v = 0;
        const double c = Clamped(v);
        if (c != v) {
            QuarvoEditBeep();
            SetValue(c);
        }
    }
    // Called last, so that editingFinished, which QLineEdit emits from here, finds the clamped
    // text.
    QLineEdit::focusOutEvent(Event);
}

TQuarvoNumericEdit::TQuarvoNumericEdit(QWidget* Parent) : TQuarvoCxNumericEdit(Parent)
{
    SetEmptyZero(false);
}

void TQuarvoCxNumericEdit::SetOnEditSpellCheck(const TY_EditSpellCheck& Handler)
{
    SpellCheckChanged(bool(Handler), Handler, this);
}

TY_EditSpellCheck TQuarvoCxNumericEdit::OnEditSpellCheck() const
{
    // The handler is kept by the hook, not by the edit; without a hook the result is an empty
    // function, which tests false.
    const TQuarvoEditSpellHook* hook = EditSpellHook(this);
    return hook ? hook->OnEditSpellCheck() : TY_EditSpellCheck();
}
