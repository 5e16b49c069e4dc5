// The in-place dialogs for a number, a real in limits, yes or no, an entry
// of a list and a longer text: the same borderless design and the same
// non-modal interface (Prepare, TryAccept, Result) as the string dialog.
#pragma once

#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"

#include <QStringList>

class QRadioButton;
class TQuarvoCBDropDownList;
class TQuarvoMemo;

class TDlgInputNumber : public TDlgInPlaceInput {
    Q_OBJECT
public:
    explicit TDlgInputNumber(QWidget* Parent = nullptr);
    // The value is shown in the user's number format.
    void Prepare(double Value, const QString& LabelText);
    // True (after OK): Value becomes the number.
    bool Result(double& Value) const;
    QLineEdit* EDNumber = nullptr;

protected:
    // A text that is no number gives message 7038 and keeps the dialog open.
    bool CheckEntry() override;
};

class TDlgInputReal : public TDlgInPlaceInput {
    Q_OBJECT
public:
    explicit TDlgInputReal(QWidget* Parent = nullptr);
    void Prepare(double Value, const QString& LabelText, const QString& SecondLabelText, double Min,
                 double Max, int Decimals, double Increment);
    // True (after OK): Value becomes the entry clamped to the limits.
    bool Result(double& Value) const;
    QLabel* LB2 = nullptr;
    TQuarvoSpinEdit* EDReal = nullptr;
};

class TDlgInputYesNo : public TDlgInPlaceInput {
    Q_OBJECT
public:
    explicit TDlgInputYesNo(QWidget* Parent = nullptr);
    void Prepare(bool Value, const QString& LabelText);
    bool Result(bool& Value) const;
    QRadioButton* RBYes = nullptr;
    QRadioButton* RBNo = nullptr;
};

class TDlgInputStringDropDown : public TDlgInPlaceInput {
    Q_OBJECT
public:
    explicit TDlgInputStringDropDown(QWidget* Parent = nullptr);
    // An entry wider than the list (less 20 pixels) widens the dialog by the
    // difference.
    void Prepare(const QString& Value, const QString& LabelText, const QStringList& Items);
    // True when the chosen entry differs from the prepared value.
    bool Result(QString& Value) const;
    TQuarvoCBDropDownList* DDList = nullptr;

private:
    QString FOldValue;
};

class TDlgInputMemo : public TDlgInPlaceInput {
    Q_OBJECT
public:
    explicit TDlgInputMemo(QWidget* Parent = nullptr);
    // MaxLength below 0: no limit.
    void Prepare(const QString& Value, const QString& LabelText, bool IsRequired, int MaxLength);
    // True when the text differs from the prepared value; Value becomes the
    // text trimmed on the right.
    bool Result(QString& Value) const;
    TQuarvoMemo* mem_Edit = nullptr;

protected:
    bool CheckEntry() override;

private:
    QString FOldValue;
    bool FIsRequired = false;
    int FMaxLength = -1;
};

bool InputNumberDlg(double& Value, const QString& LabelText, QPoint At);
// The dialog's point is the control's client point (1, 1) on the screen.
bool InputNumberDlgAtControl(double& Value, const QString& LabelText, QWidget* Control);
bool InputRealDlg(double& Value, const QString& LabelText, const QString& SecondLabelText, double Min,
                  double Max, int Decimals, double Increment, QPoint At);
bool InputYesNoDlg(bool& Value, const QString& LabelText, QPoint At);
bool InputStringDropDownDlg(QString& Value, const QString& LabelText, const QStringList& Items, QPoint At);
bool InputMemoDlg(QString& Value, const QString& LabelText, bool IsRequired, int MaxLength, QPoint At);
