// The plug-in monitor window (ident 172): runs a monitored plug-in, a
// program that talks to this window over its own channel. Opening the
// window starts the program and waits for its hello (the plug-in is then
// loaded and connected); "Start" hands it the node's start information and
// the run lasts until it says it has finished or ends. The window shows the
// plug-in's progress and messages and answers its system-data requests on
// the UI thread. Each window has its own channel, so two monitored
// plug-ins at once each talk only to their own window.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class THTTP_SystemHelper;
class TPluginProcess;
class TQuarvoPluginChannel;
class TQuarvoStatusBar;
struct TQuarvoPluginConfiguration;

class TMeth_ExecuteNETPlugin : public TQuarvoMethodForm {
    Q_OBJECT
public:
    // opened for a node; loaded (the plug-in connected, the start
    // information stored); running; finished (a run has ended, the plug-in
    // is there for the next).
    enum TRunState : quint8 { rsOpened, rsLoaded, rsRunning, rsFinished };

    explicit TMeth_ExecuteNETPlugin(QWidget* Parent = nullptr);
    ~TMeth_ExecuteNETPlugin() override;

    void CreateHintsAndTags() override;
    void SetupMethod();
    void CleanupMethod();
    // Refuses without a message when the command carries no global index;
    // 2570 when other method windows are open and the configuration does
    // not allow them.
    bool CheckMethodNode();
    // Starts the plug-in program and connects its channel, once per window.
    void InitAfterShow() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = true; }
    qint32 GetHelpID() const override { return 0; }
    void SetHelpCtrlClassMode(quint8) override {}
    // No closing while a run goes on.
    bool CanDestroyMethod() override;
    // Escape and the window's own end ask first, as closing does.
    void reject() override;

    void InitMethodForm() override { SetupMethod(); }
    void DoneMethodForm() override { CleanupMethod(); }
    bool PrepareNode() override { return CheckMethodNode(); }

    // A percentage in 0..100 (compared unsigned) sets and shows the bar,
    // any other hides it; a message is logged and shown in the bar.
    void ShowProgress(int AProgressPercent, const QString& AMessage);
    // Answers one request of the plug-in (logged in the extended view).
    QString SystemData(const QString& AInputString);

    // "Start": hands the start information to the plug-in.
    void StartClick();
    // "Cancel": the first press asks the plug-in to stop; a later one, after
    // a question, ends its program.
    void CancelClick();

    TRunState State() const { return FState; }
    const QString& StartupValues() const { return FStartupValues; }
    TPluginProcess* PluginProcess() const { return FPluginDll.data(); }
    TQuarvoPluginChannel* Channel() const { return FChannel.get(); }
    QStringList MemoLines() const;

    QLabel* Img_Plugin = nullptr;
    QLabel* LB_Description = nullptr;
    QLabel* LB_Messages = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPushButton* BtnStart = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnHelp = nullptr;
    QCheckBox* CB_ExtendedView = nullptr;
    TQuarvoStatusBar* FStatusBar = nullptr;

private:
    void AddLine(const QString& Line);
    void PluginError(const QString& Message);
    void Connected();
    void RunEnded();
    void ProcessEnded(int ExitCode);
    void SetState(TRunState State);

    const TQuarvoPluginConfiguration* FPluginMethod = nullptr;  // the reference's copy
    QPointer<TPluginProcess> FPluginDll;                        // frees itself once ended
    std::unique_ptr<TQuarvoPluginChannel> FChannel;
    std::unique_ptr<THTTP_SystemHelper> FSystemHelper;
    QString FStartupValues;
    TRunState FState = rsOpened;
    bool FCancelRequested = false;
    bool FConnected = false;
};
