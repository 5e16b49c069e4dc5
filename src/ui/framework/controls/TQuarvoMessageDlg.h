// The program's message box and the widget side of the core's dialogs. Our
// own dialog, not QMessageBox: that one reorders the buttons by role, while
// callers count the default button among the buttons in their kind order.
#pragma once

#include "core/TY_QuarvoDialogs.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QList>

class QLabel;
class QPushButton;

class TQuarvoMessageDlg : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // The text wrapped at 60 characters, shown as plain text; the buttons of
    // the set in kind order with captions from the string resources (an
    // empty set shows OK); the default button by its 1-based position.
    TQuarvoMessageDlg(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                      TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32 HelpContext,
                      QWidget* Parent = nullptr);

    const QList<QPushButton*>& Buttons() const { return FButtons; }
    QLabel* TextLabel() const { return FText; }
    qint32 HelpContext() const { return FHelpContext; }
    // Placed for the point as ShowMessageDlgPos places it (X = -1: the window
    // the user works in); false when it was left where the platform puts it.
    bool Place(int X, int Y, TEW_PosType PosType);

private:
    QList<QPushButton*> FButtons;
    QLabel* FText = nullptr;
    qint32 FHelpContext = 0;
};

// The caption of a button kind; empty for Close (Qt's own).
QString MsgDlgButtonCaption(TQuarvoMsgDlgBtn Kind);

class TQuarvoWidgetDialogs final : public IQuarvoDialogs {
public:
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                          TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32 HelpContext, int X,
                          int Y, TEW_PosType PosType) override;
    // A modal list with the text above it and OK and Cancel; a double click
    // chooses too. -1 for Cancel, for no item chosen or for no items.
    int ChooseFromList(const QString& Text, const QString& Caption, const QStringList& Items) override;
};
