// The command of a configured external program (ident 180, never shown):
// it starts the program for the tree node with the node's start
// information in a private file and a channel for its system-data
// requests, and, when the configuration waits for the end, keeps the user
// interface behind the waiting dialog until the program ends or the user
// stops waiting.
#pragma once

#include "commands/plugins/THTTP_SystemHelper.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QPointer>

#include <memory>

class QLabel;
class TDlg_PluginProcess;
class TPluginProcess;
class TY3_MethodReferenz;
struct TQuarvoPluginConfiguration;

// The method windows open besides the asking one may not be, when the
// configuration says so; shows 2570 with the caption and answers false
// then. Either flag of the editor or of the file forbids them.
bool PluginMayStartBesideOpenMethods(bool AllowOpenMethods, const QString& Caption);
// The plug-in configuration of the method at that global index of the
// program's methods; null when there is none.
const TQuarvoPluginConfiguration* PluginConfigurationOfMethod(int GlobalMethodIndex);
// Whether the configuration's plug-in may start beside the open method
// windows (PluginMayStartBesideOpenMethods with its node's flags).
bool PluginMayStart(const TQuarvoPluginConfiguration& Method);
// The method's picture (when it has one) and description in a plug-in window's head.
void ShowPluginMethodHead(const TQuarvoPluginConfiguration& Method, QLabel& Image, QLabel& Description);

class TMeth_ExecuteExePlugin : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ExecuteExePlugin(QWidget* Parent = nullptr);
    ~TMeth_ExecuteExePlugin() override;

    void SetupMethod();
    void CleanupMethod();
    // The configuration of the global index, a node, and no other method
    // window open unless the configuration allows it.
    bool CheckMethodNode();
    void AssignStartParams(TY_Quarvo* Params) override;
    bool ExecuteWithoutShow() override { return true; }
    // Starts the program; a start that fails shows the program's path and
    // the reason.
    void ExecuteModalOK(bool& TreeFocus) override;

    void InitMethodForm() override { SetupMethod(); }
    void DoneMethodForm() override { CleanupMethod(); }
    bool PrepareNode() override { return CheckMethodNode(); }

    // The last started run (null once it has ended) and the waiting dialog
    // while it is shown.
    TPluginProcess* PluginProcess() const { return FPluginProc.data(); }
    TDlg_PluginProcess* PluginProcessDialog() const { return FPluginProcessDialog.get(); }
    // Runs while the waiting dialog is shown (tests).
    static inline std::function<void(TDlg_PluginProcess&)> OnDialogShown;

    QString InParams;

private:
    const TQuarvoPluginConfiguration* FPluginMethod = nullptr;  // the reference's copy
    std::unique_ptr<TDlg_PluginProcess> FPluginProcessDialog;
    QPointer<TPluginProcess> FPluginProc;
};

// The waiting dialog runs modally; the tests' hook sees it first.
int RunPluginProcessDialog(TDlg_PluginProcess& Dialog,
                           const std::function<void(TDlg_PluginProcess&)>& OnShown);
