// The numeric edit of frames, masks and dialogs. Its key filter lives in
// keyPressEvent rather than in a QValidator because a digit typed into a full
// decimal part replaces the next decimal, which a validator cannot express.
#pragma once

#include "core/TY_ValidInfo.h"

#include <QLineEdit>

class TQuarvoCxNumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxNumericEdit(QWidget* Parent = nullptr);

    int Decimals() const { return FDecimals; }
    void SetDecimals(int Value) { FDecimals = Value; }
    bool Signed() const { return FSigned; }
    void SetSigned(bool Value) { FSigned = Value; }
    bool Exponent() const { return FExponent; }
    void SetExponent(bool Value) { FExponent = Value; }
    bool General() const { return FGeneral; }
    void SetGeneral(bool Value) { FGeneral = Value; }
    bool EmptyZero() const { return FEmptyZero; }
    void SetEmptyZero(bool Value) { FEmptyZero = Value; }
    // Equal limits (the default 0 and 0) mean no limits.
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value) { FMinValue = Value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value) { FMaxValue = Value; }

    void DefineIntegerInput();
    void DefineFloatInput(int DecimalCount, bool IsSigned, bool WithExponent, bool IsGeneral);

    // The text read in the user's number format and clamped; MinValue when
    // the text cannot be read (never raises).
    double Value() const;
    qint64 ValueInt() const;
    void SetValue(double Value);
    // The value in the stored point form: empty for an empty zero.
    QString AsQuarvoNumericText() const;
    // The property check of a display text: empty, or a real number when
    // decimals, an exponent or the general form are allowed, else an integer.
    bool IsValidDisplayText(const QString& Text) const;

    // The spell-check hook (TQuarvoEditSpellHook): assigning a handler
    // checks at once and after every change; an empty one clears the marks.
    void SetOnEditSpellCheck(const TY_EditSpellCheck& Handler);
    TY_EditSpellCheck OnEditSpellCheck() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    double Clamped(double Value) const;
    bool AcceptsCharacter(QChar Char);

    int FDecimals = 0;
    bool FSigned = false;
    bool FExponent = false;
    bool FGeneral = false;
    bool FEmptyZero = true;
    double FMinValue = 0;
    double FMaxValue = 0;
};

// The numeric edit placed on forms: zero is shown as "0".
class TQuarvoNumericEdit : public TQuarvoCxNumericEdit {
    Q_OBJECT
public:
    explicit TQuarvoNumericEdit(QWidget* Parent = nullptr);
};

// The text read in the user's number format (the locale separator or a
// point); false for an empty or unreadable text. Shared with the spin edit.
bool TryReadEditNumber(const QString& Text, double& Value);
