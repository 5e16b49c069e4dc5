// The modal message box that model code shows (a refused deletion, a file
// dialog's complaint). The dialog itself belongs to the user-interface
// framework, which installs its implementation at start-up; the core only
// calls through this interface, so that it runs and is tested without a
// display.
#pragma once

#include "core/TY_Variant.h"

#include <QPoint>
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

// The button kinds of a message box, in the order the box shows them; a set
// of them is a 16-bit value with bit k for kind k.
enum TQuarvoMsgDlgBtn : quint8 {
    mbYes = 0,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose,
};
using TQuarvoMsgDlgButtons = quint16;
constexpr TQuarvoMsgDlgButtons MsgDlgButton(TQuarvoMsgDlgBtn Kind)
{
    return TQuarvoMsgDlgButtons(1u << Kind);
}
constexpr TQuarvoMsgDlgButtons MsgDlgButtonsAll = (1u << (mbClose + 1)) - 1;

// The modal results of the message boxes.
enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};
// The modal result of the button of a kind.
int MsgDlgButtonResult(TQuarvoMsgDlgBtn Kind);

// How a window is placed at a screen point: not at all, with its top-left
// corner there, or centred on it.
enum TEW_PosType : quint8 { ewpt_Ignore = 0, ewpt_TopLeft = 1, ewpt_Center = 2 };

class IQuarvoDialogs {
public:
    virtual ~IQuarvoDialogs() = default;
    // The one message box: the text (wrapped at 60 characters), the caption,
    // the buttons of the set, the default button as its 1-based position
    // among the buttons shown (0 for none), the help context, and the point
    // with its placement (X = -1: centred on the window the user works in).
    // Returns the modal result of the pressed button.
    virtual int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                                  TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32 HelpContext,
                                  int X, int Y, TEW_PosType PosType) = 0;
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
// shown: the program then runs without user interaction, and every question
// answers 0, which confirms nothing.
void SetQuarvoDialogs(IQuarvoDialogs* dialogs);
IQuarvoDialogs* QuarvoDialogs();

// The installed box, or 0 without one.
int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                      TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32 HelpContext, int X, int Y,
                      TEW_PosType PosType);
// The 1-based position of the default kind among the kinds of the set, in
// their order; 1 when the kind is not in the set.
int MsgDlgDefaultButtonPos(TQuarvoMsgDlgButtons Buttons, TQuarvoMsgDlgBtn DefaultButton);

// The OK box, centred on the window the user works in (or on the point).
int ShowMessageDlg(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType);
// Both texts from the string resources.
int ShowMessageDlgRes(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgType DlgType);
// The resource text used as a format and filled with the arguments.
int ShowMessageDlgResFmt(quint32 FormatResID, const TY_VarArgs& Args, TQuarvoMsgDlgType DlgType,
                         quint32 CaptionResID);
int ShowMessageDlgFmt(const QString& Format, const TY_VarArgs& Args, const QString& Caption,
                      TQuarvoMsgDlgType DlgType);
int ShowMessageDlgAt(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType, QPoint At);
int ShowMessageDlgResAt(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgType DlgType, QPoint At);

// Questions: the default button given as its kind.
int AskMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgButtons Buttons,
                     TQuarvoMsgDlgBtn DefaultButton, TQuarvoMsgDlgType DlgType, int X, int Y,
                     TEW_PosType PosType);
int AskMessageDlg(const QString& Text, const QString& Caption, TQuarvoMsgDlgButtons Buttons,
                  TQuarvoMsgDlgBtn DefaultButton, TQuarvoMsgDlgType DlgType);
int AskMessageDlgRes(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgButtons Buttons,
                     TQuarvoMsgDlgBtn DefaultButton, TQuarvoMsgDlgType DlgType);
int AskMessageDlgResFmt(quint32 FormatResID, const TY_VarArgs& Args, quint32 CaptionResID,
                        TQuarvoMsgDlgButtons Buttons, TQuarvoMsgDlgBtn DefaultButton,
                        TQuarvoMsgDlgType DlgType);
int AskMessageDlgAt(const QString& Text, const QString& Caption, TQuarvoMsgDlgButtons Buttons,
                    TQuarvoMsgDlgBtn DefaultButton, QPoint At, TQuarvoMsgDlgType DlgType,
                    TEW_PosType PosType);
int AskMessageDlgResAt(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgButtons Buttons,
                       TQuarvoMsgDlgBtn DefaultButton, QPoint At, TQuarvoMsgDlgType DlgType,
                       TEW_PosType PosType);
int AskMessageDlgResFmtAt(quint32 FormatResID, const TY_VarArgs& Args, quint32 CaptionResID,
                          TQuarvoMsgDlgButtons Buttons, TQuarvoMsgDlgBtn DefaultButton, QPoint At,
                          TQuarvoMsgDlgType DlgType, TEW_PosType PosType);

// The choice of the installed dialogs; -1 without them.
int ChooseFromList(const QString& Text, const QString& Caption, const QStringList& Items);
