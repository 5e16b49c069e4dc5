#include "commands/plugins/Meth_ExecuteNETPlugin.h"

#include "commands/plugins/Meth_ExecuteExePlugin.h"
#include "commands/plugins/THTTP_SystemHelper.h"
#include "commands/plugins/TPluginProcess.h"
#include "commands/plugins/TQuarvoPluginChannel.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodReferenz.h"
#include "ui/main/TY3_PluginReferenz.h"
#include "ui/main/TYOM_Elementar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// How long a plug-in whose stop the user confirmed may take before it is killed.
constexpr int KillAfterMs = 5000;

}  // namespace

TMeth_ExecuteNETPlugin::TMeth_ExecuteNETPlugin(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_ExecuteNETPlugin"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel_Top"));
    top->setFixedHeight(66);
    auto* topLayout = new QHBoxLayout(top);
    Img_Plugin = new QLabel(top);
    Img_Plugin->setObjectName(QStringLiteral("Img_Plugin"));
    Img_Plugin->setFixedSize(48, 48);
    LB_Description = new QLabel(top);
    LB_Description->setObjectName(QStringLiteral("LB_Description"));
    LB_Description->setWordWrap(true);
    topLayout->addWidget(Img_Plugin);
    topLayout->addWidget(LB_Description, 1);
    layout->addWidget(top);

    auto* main = new QWidget(this);
    main->setObjectName(QStringLiteral("Panel_Main"));
    auto* mainLayout = new QVBoxLayout(main);
    LB_Messages = new QLabel(main);
    LB_Messages->setObjectName(QStringLiteral("LB_Messages"));
    Memo = new QPlainTextEdit(main);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    mainLayout->addWidget(LB_Messages);
    mainLayout->addWidget(Memo, 1);
    auto* buttons = new QHBoxLayout;
    CB_ExtendedView = new QCheckBox(main);
    CB_ExtendedView->setObjectName(QStringLiteral("CB_ExtendedView"));
    BtnStart = new QPushButton(main);
    BtnStart->setObjectName(QStringLiteral("BtnStart"));
    BtnCancel = new QPushButton(main);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnHelp = new QPushButton(main);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    buttons->addWidget(CB_ExtendedView);
    buttons->addStretch(1);
    buttons->addWidget(BtnStart);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnHelp);
    mainLayout->addLayout(buttons);
    layout->addWidget(main, 1);

    FStatusBar = new TQuarvoStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("FStatusBar"));
    FStatusBar->setFixedHeight(22);
    FStatusBar->AddStandardControl(ct_StateProgress, alLeft, 100);
    FStatusBar->AddStandardControl(ct_StateText, alLeft);
    layout->addWidget(FStatusBar);

    connect(BtnStart, &QPushButton::clicked, this, &TMeth_ExecuteNETPlugin::StartClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TMeth_ExecuteNETPlugin::CancelClick);
    connect(BtnHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    resize(560, 420);
    SetState(rsOpened);
}

TMeth_ExecuteNETPlugin::~TMeth_ExecuteNETPlugin()
{
    CleanupMethod();
}

void TMeth_ExecuteNETPlugin::CreateHintsAndTags()
{
    setWindowTitle(GetResString(5859) + QLatin1Char(':'));
    BtnCancel->setText(GetResString(1560));
    BtnStart->setText(GetResString(2367));
    BtnHelp->setText(GetResString(2684));
    LB_Messages->setText(GetResString(8210) + QLatin1Char(':'));
    CB_ExtendedView->setText(GetResString(11089));
}

void TMeth_ExecuteNETPlugin::SetupMethod()
{
    FPluginMethod = nullptr;
    FStartupValues.clear();
    FCancelRequested = false;
    FConnected = false;
    FSystemHelper = std::make_unique<THTTP_SystemHelper>();
    FStatusBar->SetProgressbarVisible(false);
}

void TMeth_ExecuteNETPlugin::CleanupMethod()
{
    // The channel goes first: a plug-in whose channel closes ends by its
    // contract; one that stays is asked to and then stopped.
    FChannel.reset();
    if (FPluginDll) {
        FPluginDll->disconnect(this);
        FPluginDll->ForgetTerminate();
        FPluginDll->Terminate(KillAfterMs);
    }
    FPluginDll = nullptr;
    FSystemHelper.reset();
}

bool TMeth_ExecuteNETPlugin::CheckMethodNode()
{
    FPluginMethod = PluginConfigurationOfMethod(GlobalMethodIndex);
    if (!FPluginMethod || !YOMClass()) return false;
    if (FSystemHelper) FSystemHelper->SetYOMClass(YOMClass());
    ShowPluginMethodHead(*FPluginMethod, *Img_Plugin, *LB_Description);
    return PluginMayStart(*FPluginMethod);
}

void TMeth_ExecuteNETPlugin::InitAfterShow()
{
    if (FPluginDll || FConnected || !FPluginMethod || !YOMClass()) return;
    const QString program = ExpandRootMacro(FPluginMethod->ProgramFileName);
    AddLine(GetResString(10384) + QStringLiteral("..."));
    FStartupValues = YOMClass()->CollectPluginNodeInfo();
    // The window's own channel is the context of every answer and report.
    FChannel = std::make_unique<TQuarvoPluginChannel>(
        [this](const QString& Request) { return SystemData(Request); });
    QString error;
    if (!FChannel->Open(FStartupValues, error)) {
        FChannel.reset();
        PluginError(error);
        return;
    }
    // The channel reads on the UI thread: reports, answers and the end of a
    // run are handled in the order the plug-in sent them.
    connect(FChannel.get(), &TQuarvoPluginChannel::Progress, this, &TMeth_ExecuteNETPlugin::ShowProgress);
    connect(FChannel.get(), &TQuarvoPluginChannel::Hello, this, &TMeth_ExecuteNETPlugin::Connected);
    connect(FChannel.get(), &TQuarvoPluginChannel::PluginFinished, this, &TMeth_ExecuteNETPlugin::RunEnded);
    auto* process = new TPluginProcess(
        program,
        {QStringLiteral("--quarvo-monitored"), QStringLiteral("--quarvo-channel"), FChannel->SocketName()},
        false);
    if (!process->Start(error)) {
        delete process;
        FChannel.reset();
        PluginError(error);
        return;
    }
    FPluginDll = process;
    // Reports the plug-in sent just before it ended are read before its end.
    connect(process, &TPluginProcess::Finished, this, &TMeth_ExecuteNETPlugin::ProcessEnded,
            Qt::QueuedConnection);
    process->DeleteWhenFinished();
    AddLine(GetResString(10383));
}

void TMeth_ExecuteNETPlugin::Connected()
{
    if (FConnected) return;
    FConnected = true;
    AddLine(GetResString(10385));
    if (CB_ExtendedView->isChecked()) {
        AddLine(QString());
        AddLine(QStringLiteral("Startup parameters as JSON:"));
        AddLine(FStartupValues);
    }
    SetState(rsLoaded);
}

void TMeth_ExecuteNETPlugin::StartClick()
{
    if (FState != rsLoaded && FState != rsFinished) return;
    if (!FChannel || !FPluginDll) return;
    FCancelRequested = false;
    if (!FChannel->Send(QJsonObject{{QStringLiteral("start"), FChannel->StartFileName()}})) return;
    SetState(rsRunning);
}

void TMeth_ExecuteNETPlugin::CancelClick()
{
    if (FState != rsRunning) return;
    if (!FCancelRequested) {
        FCancelRequested = true;
        if (FChannel) FChannel->Send(QJsonObject{{QStringLiteral("cancel"), true}});
        return;
    }
    // A plug-in that does not stop must never hold the window for ever.
    const int answer = AskMessageDlg(QStringLiteral("The plug-in has not stopped yet. End its program now?"),
                                     FPluginMethod ? FPluginMethod->DisplayName : QString(),
                                     MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation);
    if (answer == mrYes && FPluginDll) FPluginDll->Terminate(KillAfterMs);
}

void TMeth_ExecuteNETPlugin::RunEnded()
{
    if (FState != rsRunning) return;
    if (FCancelRequested) AddLine(GetResString(10386));
    FCancelRequested = false;
    FStatusBar->SetText(QString());
    SetState(rsFinished);
}

void TMeth_ExecuteNETPlugin::ProcessEnded(int ExitCode)
{
    FChannel.reset();
    FPluginDll = nullptr;
    if (FState == rsRunning) {
        // A cancelled run ends here, once the program is gone; any other
        // end of a run is the plug-in's own, as an error inside its work.
        RunEnded();
    } else if (!FConnected) {
        PluginError(QStringLiteral("the plug-in ended with exit code %1 before it connected").arg(ExitCode));
    } else {
        PluginError(QStringLiteral("the plug-in ended with exit code %1").arg(ExitCode));
    }
    SetState(FState == rsFinished ? rsFinished : rsOpened);
}

void TMeth_ExecuteNETPlugin::reject()
{
    if (!FormCloseQuery()) return;
    TQuarvoMethodForm::reject();
}

bool TMeth_ExecuteNETPlugin::CanDestroyMethod()
{
    return TQuarvoMethodForm::CanDestroyMethod() && FState != rsRunning;
}

void TMeth_ExecuteNETPlugin::ShowProgress(int AProgressPercent, const QString& AMessage)
{
    const bool inRange = quint32(AProgressPercent) <= 100u;
    if (inRange) FStatusBar->SetProgress(AProgressPercent);
    if (!AMessage.isEmpty()) {
        AddLine(AMessage);
        FStatusBar->SetText(AMessage);
    }
    FStatusBar->SetProgressbarVisible(inRange);
}

QString TMeth_ExecuteNETPlugin::SystemData(const QString& AInputString)
{
    const bool extended = CB_ExtendedView->isChecked();
    if (extended) AddLine(QStringLiteral("Request: ") + AInputString);
    QString answer;
    try {
        if (FSystemHelper)
            FSystemHelper->PLUGIN_ProduceSystemDataResult(THTTP_SystemHelper::RequestLines(AInputString),
                                                          answer);
        if (extended) AddLine(answer);
    } catch (const EPlatformError& e) {
        AddLine(QStringLiteral("Exception: ") + e.Message());
    } catch (const std::exception& e) {
        AddLine(QStringLiteral("Exception: ") + QString::fromLocal8Bit(e.what()));
    }
    return answer;
}

QStringList TMeth_ExecuteNETPlugin::MemoLines() const
{
    return Memo->toPlainText().split(QLatin1Char('\n'));
}

void TMeth_ExecuteNETPlugin::AddLine(const QString& Line)
{
    Memo->appendPlainText(Line);
}

void TMeth_ExecuteNETPlugin::PluginError(const QString& Message)
{
    // One line in the memo: the path, then the reason.
    QString line = Message;
    line.replace(QLatin1Char('\n'), QStringLiteral(": "));
    AddLine(QStringLiteral("Plugin Error: ") + line);
}

void TMeth_ExecuteNETPlugin::SetState(TRunState State)
{
    FState = State;
    const bool running = State == rsRunning;
    const bool loaded = !FPluginDll.isNull() && FConnected;
    BtnStart->setEnabled(!running && loaded);
    BtnCancel->setEnabled(running);
    // A run shows the bar until the plug-in's progress says otherwise.
    if (running)
        FStatusBar->SetProgressbarVisible(true);
    else
        FStatusBar->SetProgressbarVisible(false);
}
