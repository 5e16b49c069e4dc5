// The in-place one-value dialogs: borderless, their top left corner at the
// caller's screen point, so that they read like a drop-down editor. Each is
// a class with a non-modal interface (prepare, try to accept, read the
// result) that tests drive directly, and a thin routine that runs it
// modally. A result reports whether the value changed, not that the user
// confirmed.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>

class QLabel;
class QLineEdit;
class QToolButton;
class TQuarvoSpinEdit;

class TDlgInPlaceInput : public TQuarvoEnterDlgForm {
    Q_OBJECT
public:
    explicit TDlgInPlaceInput(QWidget* Parent = nullptr);
    // Accepts the dialog when the entry passes its check; false (and the
    // dialog stays open) otherwise.
    bool TryAccept() override;

protected:
    virtual bool CheckEntry() { return true; }
    // The layout's input row, between the label and the buttons.
    void SetInputControl(QWidget* Control);

    QLabel* LB1 = nullptr;
    QToolButton* BtOK = nullptr;
    QToolButton* BtCancel = nullptr;
};

class TDlgInputString : public TDlgInPlaceInput {
    Q_OBJECT
public:
    explicit TDlgInputString(QWidget* Parent = nullptr);
    // MaxLength below 0: no limit.
    void Prepare(const QString& Value, const QString& LabelText, bool IsRequired, int MaxLength);
    // True when the text differs from the prepared value; Value becomes the
    // text trimmed on the right.
    bool Result(QString& Value) const;
    QLineEdit* EDString = nullptr;

protected:
    bool CheckEntry() override;

private:
    QString FOldValue;
    bool FIsRequired = false;
};

class TDlgInputIntegerSpin : public TDlgInPlaceInput {
    Q_OBJECT
public:
    explicit TDlgInputIntegerSpin(QWidget* Parent = nullptr);
    void Prepare(int Value, const QString& LabelText, int Min, int Max);
    // True when the entry, clamped to the limits, differs from the prepared
    // value; Value becomes it.
    bool Result(int& Value) const;
    TQuarvoSpinEdit* SpInteger = nullptr;

private:
    int FOldValue = 0;
};

bool InputStringDlg(QString& Value, const QString& LabelText, bool IsRequired, int MaxLength, QPoint At);
bool InputIntegerSpinDlg(int& Value, const QString& LabelText, int Min, int Max, QPoint At);
