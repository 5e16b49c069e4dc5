#include "core/TY_QuarvoDialogs.h"

#include "core/TY_Resources.h"

namespace {

IQuarvoDialogs* gDialogs = nullptr;

}  // namespace

void SetQuarvoDialogs(IQuarvoDialogs* dialogs)
{
    gDialogs = dialogs;
}

IQuarvoDialogs* QuarvoDialogs()
{
    return gDialogs;
}

void ShowMessageDlg(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType)
{
    if (gDialogs) gDialogs->ShowMessageDlg(Text, Caption, DlgType);
}

int ChooseFromList(const QString& Text, const QString& Caption, const QStringList& Items)
{
    return gDialogs ? gDialogs->ChooseFromList(Text, Caption, Items) : -1;
}

void ShowMessageDlgRes(quint32 TextResID, quint32 CaptionResID, TQuarvoMsgDlgType DlgType)
{
    ShowMessageDlg(GetResString(TextResID), GetResString(CaptionResID), DlgType);
}

void ShowMessageDlgResFmt(quint32 FormatResID, const TY_VarArgs& Args, TQuarvoMsgDlgType DlgType,
                          quint32 CaptionResID)
{
    ShowMessageDlg(GetResStringFmt(FormatResID, Args), GetResString(CaptionResID), DlgType);
}
