// The modal message box that model code shows (a refused deletion, a file
// dialog's complaint). The dialog itself belongs to the user-interface
// framework, which installs its implementation at start-up; the core only
// calls through this interface, so that it runs and is tested without a
// display.
#pragma once

#include "core/TY_Variant.h"

#include <QString>
#include <QStringList>

// The platform's message types: the icon and sound of the box.
enum TQuarvoMsgDlgType : quint8 {
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4,
};

class IQuarvoDialogs {
public:
    virtual ~IQuarvoDialogs() = default;
    // A modal box with the text, the caption and an OK button, centred on the
    // active window; returns when the user closes it.
    virtual void ShowMessageDlg(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType) = 0;
    // A modal choice of one of the items, with the text above the list; the
    // position of the item chosen, or -1 when the user chose none. Dialogs
    // that offer no choices choose none.
    virtual int ChooseFromList(const QString& Text, const QString& Caption, const QStringList& Items)
    {
        Q_UNUSED(Text);
        Q_UNUSED(Caption);
        Q_UNUSED(Items);
        return -1;
    }
};

// Installs the dialogs (non-owning; null uninstalls). Without them nothing is
// shown: the program then runs without user interaction.
void SetQuarvoDialogs(IQuarvoDialogs* dialogs);
IQuarvoDialogs* QuarvoDialogs();

void ShowMessageDlg(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType);
// The choice of the installed dialogs; -1 without them.
int ChooseFromList(const QString& Text, const QString& Caption, const QStringList& Items);
// Both texts from the string resources.
void ShowMessageDlgRes(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgType DlgType);
// The resource text used as a format and filled with the arguments.
void ShowMessageDlgResFmt(quint32 FormatResID, const TY_VarArgs& Args, TQuarvoMsgDlgType DlgType,
                          quint32 CaptionResID);
