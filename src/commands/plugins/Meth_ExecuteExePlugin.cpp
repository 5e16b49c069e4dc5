#include "commands/plugins/Meth_ExecuteExePlugin.h"

#include "commands/plugins/TPluginProcess.h"
#include "commands/plugins/TQuarvoPluginChannel.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodReferenz.h"
#include "ui/main/TY3_PluginReferenz.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

bool PluginMayStartBesideOpenMethods(bool AllowOpenMethods, const QString& Caption)
{
    if (AllowOpenMethods) return true;
    // The asking window counts among the open ones.
    const TQuarvoMethods* keeper = QuarvoMethods();
    const int open = keeper ? keeper->ActiveMethodCount() : int(TQuarvoMethodForm::LiveForms().size());
    if (open < 2) return true;
    ShowMessageDlg(GetResString(2570), Caption, mtInformation);
    return false;
}

int RunPluginProcessDialog(TDlg_PluginProcess& Dialog,
                           const std::function<void(TDlg_PluginProcess&)>& OnShown)
{
    if (OnShown) QTimer::singleShot(0, &Dialog, [&Dialog, OnShown] { OnShown(Dialog); });
    return Dialog.exec();
}

TMeth_ExecuteExePlugin::TMeth_ExecuteExePlugin(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_ExecuteExePlugin"));
}

TMeth_ExecuteExePlugin::~TMeth_ExecuteExePlugin()
{
    // A run outlives its window; its end must not reach it.
    if (FPluginProc) FPluginProc->ForgetTerminate();
}

void TMeth_ExecuteExePlugin::SetupMethod()
{
    InParams.clear();
    FPluginMethod = nullptr;
    FPluginProcessDialog.reset();
    FPluginProc = nullptr;
}

void TMeth_ExecuteExePlugin::CleanupMethod()
{
    if (FPluginProc) FPluginProc->ForgetTerminate();
    FPluginProcessDialog.reset();
}

const TQuarvoPluginConfiguration* PluginConfigurationOfMethod(int GlobalMethodIndex)
{
    const TQuarvoMethods* keeper = QuarvoMethods();
    if (GlobalMethodIndex < 0 || !keeper || GlobalMethodIndex >= keeper->MethodReferenzes.Count())
        return nullptr;
    return keeper->MethodReferenzes.At(GlobalMethodIndex)->FPluginConfig.get();
}

bool PluginMayStart(const TQuarvoPluginConfiguration& Method)
{
    const TQuarvoPluginNode& node = Method.PluginNode;
    return PluginMayStartBesideOpenMethods(node.AllowOpenMethods && !node.NoOtherMethods, Method.DisplayName);
}

void ShowPluginMethodHead(const TQuarvoPluginConfiguration& Method, QLabel& Image, QLabel& Description)
{
    if (Method.ImageIndex >= 0) Image.setPixmap(QuarvoImages(qil_Methods).Pixmap(Method.ImageIndex));
    Description.setText(Method.Description);
}

bool TMeth_ExecuteExePlugin::CheckMethodNode()
{
    FPluginMethod = PluginConfigurationOfMethod(GlobalMethodIndex);
    return FPluginMethod && PluginMayStart(*FPluginMethod) && YOMClass();
}

void TMeth_ExecuteExePlugin::AssignStartParams(TY_Quarvo* Params)
{
    if (const auto* text = QuarvoCast<TYClass_String>(Params)) InParams = text->GetStringValue();
}

void TMeth_ExecuteExePlugin::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!FPluginMethod || !YOMClass()) return;
    const QString program = ExpandRootMacro(FPluginMethod->ProgramFileName);
    if (program.isEmpty()) return;
    const bool wait = FPluginMethod->PluginNode.WaitForFinish;

    // The answers refer to the node for as long as the run lasts, also
    // after this window has closed; a node freed meanwhile answers nothing.
    auto helper = std::make_shared<THTTP_SystemHelper>();
    helper->SetYOMClass(YOMClass());
    auto channel = std::make_unique<TQuarvoPluginChannel>([helper](const QString& Request) {
        QString answer;
        helper->PLUGIN_ProduceSystemDataResult(THTTP_SystemHelper::RequestLines(Request), answer);
        return answer;
    });
    QString error;
    if (!channel->Open(YOMClass()->CollectPluginNodeInfo(), error)) {
        ShowMessageDlg(QStringLiteral("%1\n%2").arg(program, error), FPluginMethod->DisplayName, mtError);
        return;
    }
    const QStringList arguments = {QStringLiteral("--quarvo-start"), channel->StartFileName(),
                                   QStringLiteral("--quarvo-channel"), channel->SocketName()};
    auto* process = new TPluginProcess(program, arguments, wait);
    process->SetChannel(std::move(channel));
    if (!process->Start(error)) {
        delete process;
        ShowMessageDlg(error, FPluginMethod->DisplayName, mtError);
        return;
    }
    FPluginProc = process;
    process->DeleteWhenFinished();
    if (!wait) return;

    FPluginProcessDialog = std::make_unique<TDlg_PluginProcess>(QApplication::activeWindow());
    TDlg_PluginProcess* dialog = FPluginProcessDialog.get();
    dialog->SetWorkerThread(process);
    dialog->SetOnUserTerminate([dialog] { dialog->done(QDialog::Accepted); });
    dialog->SetProcessCaption(FPluginMethod->DisplayName);
    process->OnTerminate = [dialog] { dialog->done(QDialog::Accepted); };
    // A program that ended before the dialog came up has nothing to wait for.
    if (process->IsRunning()) RunPluginProcessDialog(*dialog, OnDialogShown);
    if (FPluginProc) FPluginProc->ForgetTerminate();
    TreeFocus = true;
}
