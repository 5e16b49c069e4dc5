#include "commands/plugins/Func_ExecutePlugin.h"

#include "commands/plugins/Meth_ExecuteExePlugin.h"
#include "commands/plugins/TPluginProcess.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodReferenz.h"
#include "ui/main/TY3_PluginReferenz.h"
#include "ui/main/TYOM_Elementar.h"

#include <QApplication>
#include <QDebug>

std::function<void()>& TFunc_ExecutePlugin::RefreshDatabaseDictionaries()
{
    static std::function<void()> refresh = [] {
        if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration())
            registration->UnLoadDatabaseDictionaries();
    };
    return refresh;
}

TFunc_ExecutePlugin::TFunc_ExecutePlugin(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TFunc_ExecutePlugin"));
}

TFunc_ExecutePlugin::~TFunc_ExecutePlugin()
{
    if (FPluginProc) FPluginProc->ForgetTerminate();
}

void TFunc_ExecutePlugin::SetupMethod()
{
    InParams.clear();
    ExpandingPos = QPoint(-1, -1);
    FPluginProcessDialog.reset();
    FPluginProc = nullptr;
}

void TFunc_ExecutePlugin::CleanupMethod()
{
    if (FPluginProc) FPluginProc->ForgetTerminate();
    FPluginProcessDialog.reset();
}

bool TFunc_ExecutePlugin::CheckMethodNode()
{
    const TQuarvoMethods* keeper = QuarvoMethods();
    if (GlobalMethodIndex < 0 || !keeper || GlobalMethodIndex >= keeper->MethodReferenzes.Count())
        return false;
    FPlugin = keeper->MethodReferenzes.At(GlobalMethodIndex)->FMethodPlugin.get();
    if (!FPlugin) return false;
    if (TYOM_Elementar* expanding = FPlugin->ExpandingNode) {
        SetYOMClass(expanding);
        FPlugin->ExpandingNode = nullptr;
        ExpandingPos = expanding->TreeViewUI_ScreenPosition();
    }
    return YOMClass() != nullptr;
}

void TFunc_ExecutePlugin::AssignStartParams(TY_Quarvo* Params)
{
    if (const auto* text = QuarvoCast<TYClass_String>(Params)) InParams = text->GetStringValue();
}

void TFunc_ExecutePlugin::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!FPlugin || !YOMClass()) return;
    if (ExpandingPos != QPoint(-1, -1)) move(ExpandingPos);
    if (!PluginMayStartBesideOpenMethods(FPlugin->AllowOpenMethods, FPlugin->VisibleName)) return;
    if (FPlugin->EXEFileName.isEmpty()) {
        // Server plug-ins are dropped when the declarations are read.
        qWarning().noquote() << QStringLiteral("Plug-in %1 not started: server plug-ins cannot run here")
                                    .arg(FPlugin->SectionName);
        return;
    }
    TQuarvoPluginCommandLine line;
    const QString module = FPlugin->ModuleName.isEmpty() ? QStringLiteral(" ") : FPlugin->ModuleName;
    line.Text = FPlugin->EXEFileName + QStringLiteral(" \"") + module + QLatin1Char('"');
    line.Arguments << module;
    YOMClass()->BuildPluginExecuteParams(pos().x(), pos().y(), line);

    auto* process = new TPluginProcess(FPlugin->EXEFileName, line.Arguments, FPlugin->Waiting);
    if (!line.Password.isEmpty()) {
        process->SetEnvironmentValue(QString::fromLatin1(QuarvoPluginPasswordVariable), line.Password);
        QString masked = line.Text;
        masked.replace(QLatin1Char('"') + line.Password + QLatin1Char('"'), QStringLiteral("\"***\""));
        process->SetLogText(masked);
    } else {
        process->SetLogText(line.Text);
    }
    QString error;
    if (!process->Start(error)) {
        delete process;
        ShowMessageDlg(error, FPlugin->VisibleName, mtError);
        return;
    }
    FPluginProc = process;
    process->DeleteWhenFinished();
    if (!FPlugin->Waiting) return;

    TreeFocus = true;
    FPluginProcessDialog = std::make_unique<TDlg_PluginProcess>(QApplication::activeWindow());
    TDlg_PluginProcess* dialog = FPluginProcessDialog.get();
    dialog->SetWorkerThread(process);
    dialog->SetProcessCaption(FPlugin->VisibleName);
    dialog->SetOnUserTerminate([this] { Finish(); });
    process->OnTerminate = [this] { Finish(); };
    if (process->IsRunning())
        RunPluginProcessDialog(*dialog, TMeth_ExecuteExePlugin::OnDialogShown);
    else
        Finish();
    if (FPluginProc) FPluginProc->ForgetTerminate();
}

void TFunc_ExecutePlugin::Finish()
{
    if (FFinished) return;
    FFinished = true;
    if (FPluginProcessDialog) FPluginProcessDialog->done(QDialog::Accepted);
    if (FPlugin && FPlugin->RefreshDBDictionaries)
        if (const auto& refresh = RefreshDatabaseDictionaries()) refresh();
}
