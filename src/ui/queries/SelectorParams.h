// The typed parameter input of a selector (also used by the table selection
// frames): the condition itself when it has no parameter, else its text,
// number or date; and the small date dialog it uses.
#pragma once

#include "core/TY_QuarvoDialogs.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>

class QDateEdit;
class QLabel;
class QToolButton;
class TYClass_Selector;

// Why a text parameter is refused (a single quote would end the text in
// the selector's expression), or warned about ("$" and "[" are read as field
// references there); empty texts when it is fine.
struct TSelectorTextCheck {
    QString Refusal;
    QString Warning;
};
TSelectorTextCheck CheckSelectorTextParam(const QString& Value);

// The dialogs the input uses; the real ones unless replaced (tests).
struct TSelectorParamInputs {
    std::function<bool(QString& Value, const QString& Caption, QPoint At)> Text;
    std::function<bool(double& Value, const QString& Caption, QPoint At)> Number;
    std::function<bool(double& Date, const QString& Caption, QPoint At)> Date;
    // Shows a refusal (mtWarning) or a warning (mtInformation).
    std::function<void(const QString& Text, TQuarvoMsgDlgType Type)> Message;
};
TSelectorParamInputs DefaultSelectorParamInputs();

// True when the user confirmed; the value is stored only then. A refused text
// parameter is asked again.
bool EditSelectorParam(TYClass_Selector& Selector, const QString& Caption, QPoint At,
                       const TSelectorParamInputs& Inputs = DefaultSelectorParamInputs());

// The date dialog: a borderless panel with the caption, a date edit and OK
// and Cancel; Enter is OK, Esc Cancel.
class TFRM_Dlg_Date : public QDialog {
    Q_OBJECT
public:
    explicit TFRM_Dlg_Date(QWidget* Parent = nullptr);
    QLabel* LB1 = nullptr;
    QDateEdit* DateEdit = nullptr;
    QToolButton* BtOK = nullptr;
    QToolButton* BtCancel = nullptr;
};

// Date as days since 30 December 1899 (the model's date numbers).
bool InputDateDlg(double& Date, const QString& Caption, QPoint At);
