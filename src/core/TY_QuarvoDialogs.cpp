/*
 * Passes message boxes and list choices on to one installed dialog service. The Show and Ask
 * functions differ only in how they get their text, buttons and position; they all end in
 * ShowMessageDlgPos, while ChooseFromList calls the service directly. With no service installed
 * nothing is shown and the caller gets mrNone, or -1 for a list.
 */
#include "core/TY_QuarvoDialogs.h"

#include "core/TY_Format.h"
#include "core/TY_Resources.h"

namespace {

// Not owned and never deleted here. Whoever installs a service must keep it alive while it is set,
// and pass nullptr before destroying it. There is no locking around the pointer.
IQuarvoDialogs* gDialogs = nullptr;

}  // namespace

void SetQuarvoDialogs(IQuarvoDialogs* dialogs)
{
    gDialogs = dialogs;
}

// Returns nullptr while no service is installed.
IQuarvoDialogs* QuarvoDialogs()
{
    return gDialogs;
}

int MsgDlgButtonResult(TQuarvoMsgDlgBtn Kind)
{
    // Indexed by the button kind, so the entries must stay in the order of TQuarvoMsgDlgBtn, with
    // mbClose as the last one. A new kind needs its entry at the same place.
    static constexpr int results[] = {mrYes,    mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                                      mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrHelp,  mrClose};
    return Kind <= mbClose ? results[Kind] : mrNone;
}

int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                      TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32 HelpContext, int X, int Y,
                      TEW_PosType PosType)
{
    // The texts are already loaded and formatted at this point, so a missing service skips only
    // the display.
    if (!gDialogs) return mrNone;
    return gDialogs->ShowMessageDlgPos(Text, Caption, DlgType, Buttons, DefaultButtonPos, HelpContext, X, Y,
                                       PosType);
}

// Turns a button into its place among the buttons present, counted from 1 in enum order. With
// mbYes, mbOK and mbClose set and mbClose as the default, the kinds between them are skipped and
// the result is 3.
int MsgDlgDefaultButtonPos(TQuarvoMsgDlgButtons Buttons, TQuarvoMsgDlgBtn DefaultButton)
{
    int count = 0;
    for (int kind = mbYes; kind <= mbClose; ++kind) {
        if (!(Buttons & MsgDlgButton(TQuarvoMsgDlgBtn(kind)))) continue;
        ++count;
        if (kind == DefaultButton) return count;
    }
    // The default button is not in the set, or the set is empty: fall back to the first place.
    return 1;
}

int ShowMessageDlg(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType)
{
    // Passes 0 as the default position, a value that MsgDlgDefaultButtonPos never returns.
    return ShowMessageDlgPos(Text, Caption, DlgType, MsgDlgButton(mbOK), 0, 0, -1, -1, ewpt_Center);
}

int ChooseFromList(const QString& Text, const QString& Caption, const QStringList& Items)
{
    return gDialogs ? gDialogs->ChooseFromList(Text, Caption, Items) : -1;
}

int ShowMessageDlgRes(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgType DlgType)
{
    return ShowMessageDlg(GetResString(TextResID), GetResString(CaptionResID), DlgType);
}

// The caption comes last here, after the dialog type, unlike in ShowMessageDlgRes and
// AskMessageDlgResFmt.
int ShowMessageDlgResFmt(quint32 FormatResID, const TY_VarArgs& Args, TQuarvoMsgDlgType DlgType,
                         quint32 CaptionResID)
{
    return ShowMessageDlg(GetResStringFmt(FormatResID, Args), GetResString(CaptionResID), DlgType);
}

int ShowMessageDlgFmt(const QString& Format, const TY_VarArgs& Args, const QString& Caption,
                      TQuarvoMsgDlgType DlgType)
{
    return ShowMessageDlg(QuarvoFormat(Format, Args), Caption, DlgType);
}

int ShowMessageDlgAt(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType, QPoint At)
{
    // The position type stays ewpt_Center although coordinates are given; AskMessageDlgAt lets the
    // caller choose it.
    return ShowMessageDlgPos(Text, Caption, DlgType, MsgDlgButton(mbOK), 0, 0, At.x(), At.y(), ewpt_Center);
}

int ShowMessageDlgResAt(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgType DlgType, QPoint At)
{
    return ShowMessageDlgAt(GetResString(TextResID), GetResString(CaptionResID), DlgType, At);
}

// The common end of the Ask functions: only here is the default button turned into a position, so
// callers name the button itself.
int AskMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgButtons Buttons,
                     TQuarvoMsgDlgBtn DefaultButton, TQuarvoMsgDlgType DlgType, int X, int Y,
                     TEW_PosType PosType)
{
    return ShowMessageDlgPos(Text, Caption, DlgType, Buttons, MsgDlgDefaultButtonPos(Buttons, DefaultButton),
                             0, X, Y, PosType);
}

int AskMessageDlg(const QString& Text, const QString& Caption, TQuarvoMsgDlgButtons Buttons,
                  TQuarvoMsgDlgBtn DefaultButton, TQuarvoMsgDlgType DlgType)
{
    return AskMessageDlgPos(Text, Caption, Buttons, DefaultButton, DlgType, -1, -1, ewpt_Center);
}

int AskMessageDlgRes(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgButtons Buttons,
                     TQuarvoMsgDlgBtn DefaultButton, TQuarvoMsgDlgType DlgType)
{
    return AskMessageDlg(GetResString(TextResID), GetResString(CaptionResID), Buttons, DefaultButton,
                         DlgType);
}

int AskMessageDlgResFmt(quint32 FormatResID, const TY_VarArgs& Args, quint32 CaptionResID,
                        TQuarvoMsgDlgButtons Buttons, TQuarvoMsgDlgBtn DefaultButton,
                        TQuarvoMsgDlgType DlgType)
{
    return AskMessageDlg(GetResStringFmt(FormatResID, Args), GetResString(CaptionResID), Buttons,
                         DefaultButton, DlgType);
}

int AskMessageDlgAt(const QString& Text, const QString& Caption, TQuarvoMsgDlgButtons Buttons,
                    TQuarvoMsgDlgBtn DefaultButton, QPoint At, TQuarvoMsgDlgType DlgType, TEW_PosType PosType)
{
    return AskMessageDlgPos(Text, Caption, Buttons, DefaultButton, DlgType, At.x(), At.y(), PosType);
}

int AskMessageDlgResAt(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgButtons Buttons,
                       TQuarvoMsgDlgBtn DefaultButton, QPoint At, TQuarvoMsgDlgType DlgType,
                       TEW_PosType PosType)
{
    return AskMessageDlgAt(GetResString(TextResID), GetResString(CaptionResID), Buttons, DefaultButton, At,
                           DlgType, PosType);
}

// Loads and formats the text, then goes through AskMessageDlgAt and AskMessageDlgPos to
// ShowMessageDlgPos, so its result is mrNone too when no service is installed.
int AskMessageDlgResFmtAt(quint32 FormatResID, const TY_VarArgs& Args, quint32 CaptionResID,
                          TQuarvoMsgDlgButtons Buttons, TQuarvoMsgDlgBtn DefaultButton, QPoint At,
                          TQuarvoMsgDlgType DlgType, TEW_PosType PosType)
{
    return AskMessageDlgAt(GetResStringFmt(FormatResID, Args), GetResString(CaptionResID), Buttons,
                           DefaultButton, At, DlgType, PosType);
}
