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
class TQuarvoButtonEdit;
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
    // A text parameter of a selector with a registered dictionary.
    std::function<bool(const QString& Descriptor, QString& Value, const QString& Caption, QPoint At)>
        DictText;
    // Whether the descriptor names a registered dictionary.
    std::function<bool(const QString& Descriptor)> HasDictionary;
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

// The dictionary text dialog: a borderless panel with the caption, an edit
// whose button runs the code search of the dictionary (several codes), and
// OK and Cancel; Enter is OK, Esc Cancel.
class TFRM_Dlg_StringDict : public QDialog {
    Q_OBJECT
public:
    explicit TFRM_Dlg_StringDict(QWidget* Parent = nullptr);
    // The code search on the edit's text, caret and selection; the edit takes
    // what it returns. False when nothing was chosen or no dictionary is
    // registered under the descriptor.
    bool SearchCode();
    QString Descriptor;
    QLabel* LB1 = nullptr;
    TQuarvoButtonEdit* EDString = nullptr;
    QToolButton* BtOK = nullptr;
    QToolButton* BtCancel = nullptr;
};

// True only when the dialog closed with OK and the text differs from the
// one passed in; the text is then handed back without trailing blanks.
// Accept stands for the dialog's run (exec() when unassigned, for tests).
bool InputStringDictDlg(const QString& Descriptor, QString& Text, const QString& Caption, QPoint At,
                        const std::function<bool(TFRM_Dlg_StringDict&)>& Accept = {});

// Date as days since 30 December 1899 (the model's date numbers).
bool InputDateDlg(double& Date, const QString& Caption, QPoint At);
