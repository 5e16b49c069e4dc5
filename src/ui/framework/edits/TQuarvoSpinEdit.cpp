/*
 * Edits a number whose only store is the text of the inner line edit: Value parses it on each
 * call, and SetValue clamps, formats and writes it back. Buttons and arrow keys meet in UpClick
 * and DownClick, which go through Step. Typed characters are filtered one by one, while the limits
 * are applied to typed text only when the focus leaves. Under the automatic increment the step
 * depends on the caret and is recomputed after caret keys and mouse releases.
 */
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "ui/framework/edits/QuarvoEditBeep.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <cmath>

namespace {

class SpinRepeatStyle : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_SpinBox_ClickAutoRepeatThreshold) return 400;
        if (Hint == SH_SpinBox_ClickAutoRepeatRate) return 100;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

}  // namespace

TQuarvoSpinEdit::TQuarvoSpinEdit(QWidget* Parent) : QAbstractSpinBox(Parent)
{
    // The proxy must not take the application style over; it wraps a style
    // of its own, owned by the proxy.
    FRepeatStyle = std::make_unique<SpinRepeatStyle>();
    setStyle(FRepeatStyle.get());
    // Without acceleration the repeat rate stays constant while a button is held.
    setAccelerated(false);
    lineEdit()->setText(QStringLiteral("0"));
    // Mouse releases in the text go to the inner line edit, not to this widget, so only a filter
    // sees them.
    lineEdit()->installEventFilter(this);
}

// FRepeatStyle is freed after this body but before the base class is destroyed, so the widget has
// to let go of the style here.
TQuarvoSpinEdit::~TQuarvoSpinEdit()
{
    // The style must outlive every widget drawn with it.
    setStyle(nullptr);
}

double TQuarvoSpinEdit::Value() const
{
    double v = 0;
    return TryReadEditNumber(text(), v) ? v : FMinValue;
}

qint64 TQuarvoSpinEdit::IntValue() const
{
    return qRound64(Value());
}

void TQuarvoSpinEdit::SetValue(double Value)
{
    double v = Value;
    // Equal limits mean no limits. Sorting them keeps std::clamp defined when they are set the
    // wrong way round.
    if (FMinValue != FMaxValue)
        v = std::clamp(v, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
    QString t;
    // NaN passes the clamp unchanged, and infinity does so without limits; both leave the edit
    // empty.
    if (!std::isfinite(v))
        t = QString();
    else if (FValueType == vtInteger)
        t = QString::number(qRound64(v));
    else if (FEditGeneral)
        t = PointToDecimalSeparator(FloatToGeneralPointText(v, 16));
    else
        t = PointToDecimalSeparator(FloatToFixedPointText(v, FFloatDecimals, 15));
    lineEdit()->setText(t);
}

double TQuarvoSpinEdit::CheckedValue() const
{
    double v = Value();
    // Differs from SetValue when both limits are equal but not 0: limits of 5 and 5 give 5 here,
    // while SetValue does not clamp.
    if (FMinValue != 0 || FMaxValue != 0) {
        v = std::max(v, FMinValue);
        v = std::min(v, FMaxValue);
    }
    return v;
}

qint64 TQuarvoSpinEdit::CheckedIntValue() const
{
    return qRound64(CheckedValue());
}

void TQuarvoSpinEdit::DecimalsChanged()
{
    SetValue(Value());
}

// Judges the character without its position, so a sign is accepted anywhere; whether the whole
// text is a number shows only in Value.
bool TQuarvoSpinEdit::IsValidChar(QChar Char) const
{
    if (Char.isDigit() || Char == u'+' || Char == u'-') return true;
    const QChar sep = QuarvoFormatSettings().DecimalSeparator;
    if (FValueType == vtFloat && Char == sep) return !text().contains(sep);
    if (FEditGeneral && (Char == u'E' || Char == u'e')) return true;
    return false;
}

void TQuarvoSpinEdit::Step(double Sign)
{
    if (isReadOnly()) {
        QuarvoEditBeep();
        return;
    }
    if (!FUseAutoIncrement) {
        SetValue(Value() + Sign * FIncrement);
        return;
    }
    // A step rewrites the text, whose change could start another step.
    if (FStepping) return;
    FStepping = true;
    // Setting the text moves the caret to its end. It is put back so that the user stays at the
    // digit being stepped, limited to the new length: 100 stepped down to 99 moves a caret at 3 to
    // 2.
    const int caret = lineEdit()->cursorPosition();
    SetValue(Value() + Sign * FAutoIncrement);
    lineEdit()->setCursorPosition(std::min<int>(caret, int(text().size())));
    FStepping = false;
    emit ScaleValueChanged();
}

void TQuarvoSpinEdit::UpClick()
{
    Step(1);
}

void TQuarvoSpinEdit::DownClick()
{
    Step(-1);
}

// Goes through the virtual click methods one step at a time, so an override sees each step and a
// read-only edit beeps for each.
void TQuarvoSpinEdit::stepBy(int Steps)
{
    for (int i = 0; i < std::abs(Steps); ++i) {
        if (Steps > 0)
            UpClick();
        else
            DownClick();
    }
}

QAbstractSpinBox::StepEnabled TQuarvoSpinEdit::stepEnabled() const
{
    // Read-only steps still arrive, so that UpClick can beep.
    return StepUpEnabled | StepDownEnabled;
}

void TQuarvoSpinEdit::RecomputeAutoIncrement()
{
    const QString t = text();
    // A caret at the end steps the last digit, as the integer form does: a
    // place behind the last decimal would be rounded away by the text.
    const int p = std::min(lineEdit()->cursorPosition() + 1, std::max(int(t.size()), 1));
    // Both positions count from 1, and s is 0 without a separator, because indexOf then gives -1.
    const int s = FValueType == vtFloat ? int(t.indexOf(QuarvoFormatSettings().DecimalSeparator)) + 1 : 0;
    // In "123.45" s is 4. Caret 4 gives p = 5 and a step of 0.1; caret 6 is held at p = 6 and
    // gives 0.01.
    if (s > 0 && s < p) {
        FAutoIncrement = std::pow(10.0, s - p);
        return;
    }
    // In "123.45" caret 0 gives p = 1 and 4 - 1 - 1 = 2, a step of 100. Right before the separator
    // the result is -1, which the lower bound of 0 turns into a step of 1.
    const int k = s > 0 ? s - p - 1 : int(t.size()) - p;
    FAutoIncrement = std::pow(10.0, std::max(k, 0));
}

void TQuarvoSpinEdit::keyPressEvent(QKeyEvent* Event)
{
    const int key = Event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int caret = lineEdit()->cursorPosition();
        if (key == Qt::Key_Up)
            UpClick();
        else
            DownClick();
        lineEdit()->setCursorPosition(std::min<int>(caret, int(text().size())));
        lineEdit()->deselect();
        // A step by the fixed increment sends no signal itself, so the arrow keys send it here.
        emit ScaleValueChanged();
        Event->accept();
        return;
    }
    if (FUseAutoIncrement &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End)) {
        // The base class has to move the caret first, since the increment is read from its new
        // position.
        QAbstractSpinBox::keyPressEvent(Event);
        RecomputeAutoIncrement();
        Event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QAbstractSpinBox::keyPressEvent(Event);
        emit ScaleValueChanged();
        return;
    }
    // Backspace carries a control character, which the test for printable text below would let
    // through.
    if (!FEditorEnabled && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        QuarvoEditBeep();
        Event->accept();
        return;
    }
    const QString typed = Event->text();
    // Combinations with Ctrl or Alt are shortcuts, not input, and go on to the base class.
    if (typed.size() == 1 && typed[0].unicode() > 31 &&
        !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!FEditorEnabled || !IsValidChar(typed[0])) {
            QuarvoEditBeep();
            Event->accept();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(Event);
}

void TQuarvoSpinEdit::focusOutEvent(QFocusEvent* Event)
{
    const double v = Value();
    const double c = CheckedValue();
    if (c != v) {
        QuarvoEditBeep();
        SetValue(c);
    }
    // The base class emits editingFinished, so the correction comes first and receivers read the
    // value within its limits.
    QAbstractSpinBox::focusOutEvent(Event);
    if (FUseAutoIncrement) emit ScaleValueChanged();
}

bool TQuarvoSpinEdit::eventFilter(QObject* Watched, QEvent* Event)
{
    // Press and drag have placed the caret by the time of the release, so it can be read before
    // the line edit handles the event.
    if (Watched == lineEdit() && Event->type() == QEvent::MouseButtonRelease && FUseAutoIncrement)
        RecomputeAutoIncrement();
    return QAbstractSpinBox::eventFilter(Watched, Event);
}
