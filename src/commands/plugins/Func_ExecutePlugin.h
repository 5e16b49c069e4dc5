// The command behind every plug-in of the ini file (ident 1): it starts the
// declared program for the tree node with the node's arguments (the
// database password only in the program's environment) and, when the
// declaration waits, keeps the user interface behind the waiting dialog;
// after a waited end the database dictionaries are read again when the
// declaration asks for it.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <QPointer>

#include <functional>
#include <memory>

class TDlg_PluginProcess;
class TPluginProcess;
class TY3_PluginReferenz;

// The environment value an ini plug-in reads the database password from.
inline constexpr const char* QuarvoPluginPasswordVariable = "QUARVO_DB_PASSWORD";

class TFunc_ExecutePlugin : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ExecutePlugin(QWidget* Parent = nullptr);
    ~TFunc_ExecutePlugin() override;

    void SetupMethod();
    void CleanupMethod();
    bool CheckMethodNode();
    void AssignStartParams(TY_Quarvo* Params) override;
    void ExecuteModalOK(bool& TreeFocus) override;

    void InitMethodForm() override { SetupMethod(); }
    void DoneMethodForm() override { CleanupMethod(); }
    bool PrepareNode() override { return CheckMethodNode(); }

    TPluginProcess* PluginProcess() const { return FPluginProc.data(); }

    // Frees the loaded database dictionaries so that they load again; the
    // global registration's unless replaced (tests count the calls).
    static std::function<void()>& RefreshDatabaseDictionaries();

    QString InParams;
    QPoint ExpandingPos = QPoint(-1, -1);

private:
    void Finish();

    TY3_PluginReferenz* FPlugin = nullptr;  // the method reference's
    std::unique_ptr<TDlg_PluginProcess> FPluginProcessDialog;
    QPointer<TPluginProcess> FPluginProc;
    bool FFinished = false;
};
