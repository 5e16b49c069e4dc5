// The spin edit of the property frames and the one-value dialogs. Built on
// QAbstractSpinBox for its buttons and auto-repeat, but with the program's
// own text: the value is whatever the user typed, read on demand, so an
// unreadable text gives MinValue instead of being corrected while typing.
#pragma once

#include <QAbstractSpinBox>

#include <memory>

class QStyle;

enum TQuarvoSpinValueType : quint8 { vtInteger, vtFloat };

class TQuarvoSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TQuarvoSpinEdit(QWidget* Parent = nullptr);
    ~TQuarvoSpinEdit() override;

    // The text read in the user's number format; MinValue when unreadable.
    double Value() const;
    qint64 IntValue() const;
    // Clamped when the limits differ, then written in the current format.
    void SetValue(double Value);
    // The value raised to MinValue and lowered to MaxValue when either
    // limit is set.
    double CheckedValue() const;
    qint64 CheckedIntValue() const;
    // Writes the value again, e.g. after FloatDecimals changed.
    void DecimalsChanged();
    bool IsEmpty() const { return text().trimmed().isEmpty(); }

    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value) { FMinValue = Value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value) { FMaxValue = Value; }
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value) { FIncrement = Value; }
    int FloatDecimals() const { return FFloatDecimals; }
    void SetFloatDecimals(int Value) { FFloatDecimals = Value; }
    TQuarvoSpinValueType SpinValueType() const { return FValueType; }
    void SetSpinValueType(TQuarvoSpinValueType Value) { FValueType = Value; }
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    bool EditGeneral() const { return FEditGeneral; }
    void SetEditGeneral(bool Value) { FEditGeneral = Value; }
    bool UseAutoSpinIncrement() const { return FUseAutoIncrement; }
    void SetUseAutoSpinIncrement(bool Value) { FUseAutoIncrement = Value; }
    // The step of the spin buttons under the automatic increment: the place
    // of the digit right of the caret.
    double AutoSpinIncrement() const { return FAutoIncrement; }

    void stepBy(int Steps) override;

signals:
    void ScaleValueChanged();

protected:
    virtual bool IsValidChar(QChar Char) const;
    virtual void UpClick();
    virtual void DownClick();

    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Step(double Sign);
    void RecomputeAutoIncrement();

    double FMinValue = 0;
    double FMaxValue = 0;
    double FIncrement = 1.0;
    double FAutoIncrement = 1.0;
    int FFloatDecimals = 0;
    TQuarvoSpinValueType FValueType = vtInteger;
    bool FEditorEnabled = true;
    bool FEditGeneral = false;
    bool FUseAutoIncrement = false;
    bool FStepping = false;
    // The buttons' repeat timing (400 ms, then 100 ms) comes from the style.
    std::unique_ptr<QStyle> FRepeatStyle;
};
