#include "commands/system/Meth_OnlineUpdate.h"

#include "commands/system/Func_OnlineObjectTypeUpdateForce.h"
#include "commands/system/Func_SystemLaunchers.h"
#include "commands/update/ObjectTypeOnlineUpdates.h"
#include "commands/update/PackageVerifier.h"
#include "commands/update/ProgramUpdate.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/TYClass_Updates.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/model/FRM_ObjectTypeUpdates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <unistd.h>

namespace {

constexpr int kOnlineUpdateImage = 126;
constexpr int kCheckGlyph = 150;
const QString kShuttleFile = QStringLiteral("yshuttle.exe");
const QString kExchangeProgram = QStringLiteral("quarvo-file-exchange");

void SetLabelColour(QLabel* Label, Qt::GlobalColor Colour)
{
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, Colour);
    Label->setPalette(palette);
}

}  // namespace

// What the object-type check works on off the interface thread: copies of
// the installed types and a list of its own, so that nothing the window
// shows is touched from the pool.
struct TObjectTypeCheckRun {
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Installed;
    QuarvoPtr<TYClass_ObjectTypeUpdates> Found;
    TQuarvoHTTPHelper HTTP;
    std::exception_ptr Error;
};

bool OnlineUpdateIncomplete()
{
    const QString file = TQuarvoProgramUpdate::LocalListFile();
    if (!QFileInfo::exists(file)) return false;
    QuarvoPtr<TYClass_Updates> history = TY_Quarvo::CreateRoot<TYClass_Updates>();
    TYClass_BuildUpdate* build = history->GetLastUpdateFromFileByUpdateFile(file, kShuttleFile, 0, 9);
    if (!build) return false;
    bool shouldSave = false;
    const bool done = build->IsDone(true, shouldSave);
    if (shouldSave) history->SaveQuarvoClassToFile(file);
    return !done;
}

bool CriticalObjectTypesPublished()
{
    TYClass_ObjectTypeUpdates* updates = QuarvoObjectTypeUpdates();
    const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
    if (!updates || !types) return false;
    TQuarvoHTTPHelper http;
    return CheckObjectTypeVersions(*updates, *types, TObjectTypeVersionCheck::CriticalOnly, true,
                                   QuarvoUpdateServerConfig(), http);
}

TMethOnlineUpdate::TMethOnlineUpdate(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethOnlineUpdate"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, TracingLabel, LBHelp);

    lbl_VersionInfo = new QLabel(this);
    layout->addWidget(lbl_VersionInfo);
    auto* check = new QHBoxLayout;
    spd_DLCheckVersion = new QToolButton(this);
    lbl_UpdateCheck = new QLabel(this);
    check->addWidget(spd_DLCheckVersion);
    check->addWidget(lbl_UpdateCheck, 1);
    layout->addLayout(check);
    lbl_NewVersion = new QLabel(this);
    QFont bold = lbl_NewVersion->font();
    bold.setBold(true);
    lbl_NewVersion->setFont(bold);
    layout->addWidget(lbl_NewVersion);
    lbl_NewVersionInfo = new QLabel(this);
    layout->addWidget(lbl_NewVersionInfo);
    Panel_ObjectTypesUpdates = new QWidget(this);
    layout->addWidget(Panel_ObjectTypesUpdates, 1);
    ProgressBar1 = new QProgressBar(this);
    layout->addWidget(ProgressBar1);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    lbl_LinkBuildPortal = new QLabel(this);
    lbl_LinkBuildPortal->setCursor(Qt::PointingHandCursor);
    ButtonHelp = new QPushButton(this);
    ButtonExecute = new QPushButton(this);
    ButtonExecute->setDefault(true);
    ButtonCancel = new QPushButton(this);
    buttons->addWidget(lbl_LinkBuildPortal);
    buttons->addStretch(1);
    buttons->addWidget(ButtonHelp);
    buttons->addWidget(ButtonExecute);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(lbl_VersionInfo, "lbl_VersionInfo");
    name(spd_DLCheckVersion, "spd_DLCheckVersion");
    name(lbl_UpdateCheck, "lbl_UpdateCheck");
    name(lbl_NewVersion, "lbl_NewVersion");
    name(lbl_NewVersionInfo, "lbl_NewVersionInfo");
    name(Panel_ObjectTypesUpdates, "Panel_ObjectTypesUpdates");
    name(ProgressBar1, "ProgressBar1");
    name(lbl_LinkBuildPortal, "lbl_LinkBuildPortal");
    name(ButtonHelp, "ButtonHelp");
    name(ButtonExecute, "ButtonExecute");
    name(ButtonCancel, "ButtonCancel");

    const auto guarded = [this](void (TMethOnlineUpdate::*Step)()) {
        return [this, Step] {
            try {
                (this->*Step)();
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
        };
    };
    connect(spd_DLCheckVersion, &QToolButton::clicked, this,
            guarded(&TMethOnlineUpdate::spd_DLCheckVersionClick));
    connect(ButtonExecute, &QPushButton::clicked, this, guarded(&TMethOnlineUpdate::ButtonExecuteClick));
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });

    StartFileExchange = [](const QString& Program, const QStringList& Arguments) {
        QProcess exchange;
        exchange.setProgram(Program);
        exchange.setArguments(Arguments);
        exchange.setWorkingDirectory(QFileInfo(Program).absolutePath());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUARVO_UPDATE_PID"), QString::number(::getpid()));
        exchange.setProcessEnvironment(environment);
        if (exchange.startDetached()) QCoreApplication::quit();
    };
    InstallationWritable = [] { return QFileInfo(QCoreApplication::applicationDirPath()).isWritable(); };
    InstallObjectTypes = InstallProgramObjectTypeUpdates;
    FFrameHandler = std::make_unique<TQuarvoFrameHandler>();
    FFrameHandler->SetMsgHandler(this);
    auto* panel = new QVBoxLayout(Panel_ObjectTypesUpdates);
    panel->setContentsMargins(0, 0, 0, 0);
    FFrameObjectTypeUpdates = new TYfrm_ObjectTypeUpdates(Panel_ObjectTypesUpdates);
    panel->addWidget(FFrameObjectTypeUpdates);
    SetupMethod();
}

TMethOnlineUpdate::~TMethOnlineUpdate()
{
    // A check still running is stopped and waited for: it posts to this window.
    StopObjectTypeCheck();
    FCheck.waitForFinished();
    if (TYClass_ObjectTypeUpdates* list = UpdateList()) list->AddDownloadUpdate = nullptr;
}

TYClass_ObjectTypeUpdates* TMethOnlineUpdate::UpdateList() const
{
    return ObjectTypeUpdates ? ObjectTypeUpdates : QuarvoObjectTypeUpdates();
}

void TMethOnlineUpdate::BindObjectTypeFrame()
{
    TYClass_ObjectTypeUpdates* list = UpdateList();
    if (!list) return;
    list->AddDownloadUpdate = [this](TYClass_ObjectTypeUpdate& AUpdate) {
        OnObjectUpdates_AddDownloadUpdate(AUpdate);
    };
    FFrameObjectTypeUpdates->SetPropertyClassObject(list, FFrameHandler.get());
    FFrameObjectTypeUpdates->SetupEdits();
}

void TMethOnlineUpdate::AdjustHeight()
{
    resize(width() > 0 ? width() : 450, Panel_ObjectTypesUpdates->isHidden() ? 224 : 500);
}

bool TMethOnlineUpdate::ObjectTypeCheckRunning() const
{
    return FCheck.isRunning();
}

void TMethOnlineUpdate::StopObjectTypeCheck()
{
    if (!FCheckRun) return;
    FCheckRun->Found->AbortDownload = true;
    FCheckRun->HTTP.Abort();
}

void TMethOnlineUpdate::StartObjectTypeCheck()
{
    TYClass_ObjectTypeUpdates* list = UpdateList();
    const TYClass_ObjectTypeDefinitions* installed =
        InstalledObjectTypes ? InstalledObjectTypes : QuarvoObjectTypeDefinitions();
    if (!list || !installed || FCheck.isRunning()) return;
    list->Clear();
    list->AbortDownload = false;
    BindObjectTypeFrame();
    ProgressBar1->setRange(0, installed->ObjectTypes()->Count());
    ProgressBar1->setValue(0);
    FInProgress = true;
    ButtonHelp->setEnabled(false);
    auto run = std::make_shared<TObjectTypeCheckRun>();
    run->Installed = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    run->Installed->AssignClass(installed);
    run->Found = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    // Each type checked reaches the window as a copy, on its own thread.
    run->Found->AddDownloadUpdate = [this](TYClass_ObjectTypeUpdate& AUpdate) {
        auto copy = std::shared_ptr<TYClass_ObjectTypeUpdate>(
            TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdate>().release(),
            [](TYClass_ObjectTypeUpdate* U) { QuarvoPtr<TYClass_ObjectTypeUpdate> owned(U); });
        copy->AssignClass(&AUpdate);
        QMetaObject::invokeMethod(
            this, [this, copy] { ReceiveCheckedType(*copy); }, Qt::QueuedConnection);
    };
    FCheckRun = run;
    const IUpdateServerConfig* config = &QuarvoUpdateServerConfig();
    FCheck = QtConcurrent::run(QThreadPool::globalInstance(), [this, run, config] {
        try {
            CheckObjectTypeVersions(*run->Found, *run->Installed, TObjectTypeVersionCheck::AllInstalled,
                                    false, *config, run->HTTP);
        } catch (...) {
            run->Error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this, [this, run] { ObjectTypeCheckEnded(*run); }, Qt::QueuedConnection);
    });
}

void TMethOnlineUpdate::ReceiveCheckedType(const TYClass_ObjectTypeUpdate& AUpdate)
{
    TYClass_ObjectTypeUpdates* list = UpdateList();
    if (!list) return;
    // Only a type published in a newer version is an update; the others
    // count for the progress.
    if (!AUpdate.DestObjectType()->Descriptor().isEmpty()) {
        auto* added = list->AddClassToCollection<TYClass_ObjectTypeUpdate>();
        added->AssignClass(&AUpdate);
        list->FireAddDownloadUpdate(*added);
        return;
    }
    QuarvoPtr<TYClass_ObjectTypeUpdate> seen = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdate>();
    seen->AssignClass(&AUpdate);
    list->FireAddDownloadUpdate(*seen);
}

void TMethOnlineUpdate::OnObjectUpdates_AddDownloadUpdate(TYClass_ObjectTypeUpdate& AUpdate)
{
    Q_UNUSED(AUpdate);
    ProgressBar1->show();
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    const TYClass_ObjectTypeUpdates* list = UpdateList();
    if (list && list->Count() > 0) {
        Panel_ObjectTypesUpdates->show();
        FFrameObjectTypeUpdates->SetupEdits();
    }
    AdjustHeight();
}

void TMethOnlineUpdate::ObjectTypeCheckEnded(TObjectTypeCheckRun& ARun)
{
    FInProgress = false;
    if (FCheckRun.get() == &ARun) FCheckRun.reset();
    TYClass_ObjectTypeUpdates* list = UpdateList();
    if (list && list->AbortDownload.load()) {
        list->AbortDownload = false;
        reject();
        return;
    }
    ButtonHelp->setEnabled(true);
    RefreshExecute(false);
    ProgressBar1->hide();
    if (ARun.Error) {
        try {
            std::rethrow_exception(ARun.Error);
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    }
}

void TMethOnlineUpdate::customEvent(QEvent* Event)
{
    TQuarvoMethodForm::customEvent(Event);
    if (Event->type() != TQuarvoFrameEvent::EventType()) return;
    const auto* change = static_cast<TQuarvoFrameEvent*>(Event);
    if (change->Kind() == yfn_PropertyChange && change->Code() == TYfrm_ObjectTypeUpdates::kCheckChanged)
        RefreshExecute(true);
}

void TMethOnlineUpdate::SetupMethod()
{
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kOnlineUpdateImage));
    spd_DLCheckVersion->setIcon(QuarvoGlyphPairIcon(kCheckGlyph));
    Panel_ObjectTypesUpdates->hide();
    ProgressBar1->hide();
    DoOnlineUpdate = false;
    DoFinishOnlineUpdate = false;
    resize(width() > 0 ? width() : 450, 224);
}

void TMethOnlineUpdate::CreateHintsAndTags()
{
    setWindowTitle(GetResString(5626));
    TracingLabel->setText(GetResString(5626));
    LBHelp->setText(GetResString(5627));
    ButtonExecute->setText(GetResString(1718));
    ButtonExecute->setEnabled(false);
    ButtonCancel->setText(GetResString(1659));
    ButtonHelp->setText(GetResString(2684));
    const TQuarvoOwnBuild own = QuarvoOwnBuild();
    lbl_VersionInfo->setText(
        GetResStringFmt(5632, {QCoreApplication::applicationName(), own.BuildNr,
                               own.BuildTime > 0 ? DateTimeToDMYHMStr(own.BuildTime) : QString()}));
    lbl_LinkBuildPortal->setText(GetResString(5592));
    lbl_UpdateCheck->setText(GetResString(5634));
    lbl_NewVersion->clear();
    lbl_NewVersionInfo->clear();
    FToUpdate = false;
    FInProgress = false;
}

bool TMethOnlineUpdate::PrepareNode()
{
    return !RefuseWhileMethodsOpen(5853);
}

void TMethOnlineUpdate::LoadLocalList()
{
    FUpdates = TY_Quarvo::CreateRoot<TYClass_Updates>();
    FLocalBuildUpdate = nullptr;
    const QString file = TQuarvoProgramUpdate::LocalListFile();
    if (QFileInfo::exists(file))
        FLocalBuildUpdate = FUpdates->GetLastUpdateFromFileByUpdateFile(file, kShuttleFile, 0, 9);
}

void TMethOnlineUpdate::InitAfterShow()
{
    LoadLocalList();
    if (DoOnlineUpdate) {
        InstallWithDownload();
        return;
    }
    if (DoFinishOnlineUpdate && FLocalBuildUpdate) {
        setWindowTitle(GetResString(5639));
        TracingLabel->setText(GetResString(5626));
        LBHelp->setText(GetResString(5638));
        lbl_NewVersionInfo->setText(GetResStringFmt(
            5647, {FLocalBuildUpdate->BuildNr(), DateTimeToDMYHMStr(FLocalBuildUpdate->BuildTime())}));
    }
    RefreshExecute(true);
}

void TMethOnlineUpdate::DoneMethodForm()
{
    FLocalBuildUpdate = nullptr;
    FUpdates.reset();
}

void TMethOnlineUpdate::ShowUpToDate()
{
    FToUpdate = false;
    SetLabelColour(lbl_NewVersion, Qt::darkGreen);
    lbl_NewVersion->setText(GetResString(5631));
}

void TMethOnlineUpdate::ShowNewVersion(const QString& BuildNr, double BuildTime, bool Incomplete)
{
    FToUpdate = true;
    SetLabelColour(lbl_NewVersion, Qt::red);
    lbl_NewVersion->setText(GetResString(5635));
    lbl_NewVersionInfo->setText(GetResStringFmt(5647, {BuildNr, DateTimeToDMYHMStr(BuildTime)}));
    LBHelp->setText(GetResString(Incomplete ? 5638 : 5627));
    TracingLabel->setText(GetResString(1269));
}

void TMethOnlineUpdate::RefreshExecute(bool KeepUpToDateText)
{
    ButtonExecute->setEnabled(DoFinishOnlineUpdate || FToUpdate ||
                              FFrameObjectTypeUpdates->HasItemsChecked());
    const TYClass_ObjectTypeUpdates* list = UpdateList();
    if (!KeepUpToDateText && !FToUpdate && (!list || list->Count() == 0)) ShowUpToDate();
}

void TMethOnlineUpdate::spd_DLCheckVersionClick()
{
    if (FInProgress) return;
    BindObjectTypeFrame();
    if (!FUpdates) LoadLocalList();
    TQuarvoHTTPHelper http;
    const TQuarvoProgramUpdate update(QuarvoUpdateServerConfig(), http);
    const QuarvoPtr<TYClass_Updates> server = update.FetchServerList();
    const TYClass_BuildUpdate& build = TQuarvoProgramUpdate::ServerBuild(*server);
    if (FLocalBuildUpdate && build.CompareWith(FLocalBuildUpdate)) {
        bool shouldSave = false;
        if (FLocalBuildUpdate->IsDone(true, shouldSave)) {
            ShowUpToDate();
            if (shouldSave) {
                try {
                    FUpdates->SaveQuarvoClassToFile(TQuarvoProgramUpdate::LocalListFile());
                } catch (...) {
                    QuarvoApplication::HandleException(std::current_exception());
                }
            }
        } else {
            FUpdates->SaveQuarvoClassToFile(TQuarvoProgramUpdate::LocalListFile());
            ShowNewVersion(FLocalBuildUpdate->BuildNr(), FLocalBuildUpdate->BuildTime(), true);
            DoFinishOnlineUpdate = true;
        }
    } else {
        if (DoFinishOnlineUpdate) {
            DoFinishOnlineUpdate = false;
            setWindowTitle(GetResString(5626));
            TracingLabel->setText(GetResString(5626));
            LBHelp->setText(GetResString(5627));
        }
        if (TQuarvoProgramUpdate::IsNewerThanRunning(build))
            ShowNewVersion(build.BuildNr(), build.BuildTime(), false);
        else if (!build.BuildNr().isEmpty() && build.BuildTime() > 0)
            ShowUpToDate();
    }
    RefreshExecute(true);
    StartObjectTypeCheck();
}

void TMethOnlineUpdate::ButtonExecuteClick()
{
    QuarvoPtr<TYClass_ObjectTypeUpdates> checked = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    FFrameObjectTypeUpdates->GetUpdates(*checked);
    if (checked->Count() > 0 && InstallObjectTypes) {
        InstallObjectTypes(*checked);
        ShowMessageDlg(GetResString(1043), GetResString(8791), mtInformation);
    }
    if (!FToUpdate && !DoFinishOnlineUpdate) return;
    if (DoFinishOnlineUpdate && FLocalBuildUpdate) {
        QStringList files;
        FLocalBuildUpdate->UpdateActions()->GetFileList(files);
        bool all = true;
        for (int i = 0; i < FLocalBuildUpdate->UpdateActions()->Count(); ++i)
            if (TYClass_UpdateAction* a = FLocalBuildUpdate->UpdateActions()->Action(i))
                all = all && QFileInfo::exists(a->GetSourceFile());
        if (all) {
            InstallRecorded();
            return;
        }
    }
    InstallWithDownload();
}

void TMethOnlineUpdate::ButtonCancelClick()
{
    if (FInProgress) {
        if (TYClass_ObjectTypeUpdates* list = UpdateList()) list->AbortDownload = true;
        StopObjectTypeCheck();
        return;
    }
    reject();
}

void TMethOnlineUpdate::InstallWithDownload()
{
    if (InstallationWritable && !InstallationWritable()) {
        // A system-wide installation: its package manager brings updates.
        ShowMessageDlg(GetResString(41021), GetResString(5626), mtInformation);
        return;
    }
    TQuarvoHTTPHelper http;
    const TQuarvoProgramUpdate update(QuarvoUpdateServerConfig(), http);
    const QuarvoPtr<TYClass_Updates> server = update.FetchServerList();
    update.DownloadPackage(*server);
    InstallRecorded();
}

void TMethOnlineUpdate::InstallRecorded()
{
    LoadLocalList();
    if (!FLocalBuildUpdate) throw EQuarvoError::CreateRes(5648);
    const auto retry = [](const QString& ErrorMsg) {
        return AskMessageDlg(ErrorMsg, GetResString(2787), MsgDlgButton(mbAbort) | MsgDlgButton(mbRetry),
                             mbRetry, mtConfirmation) == MsgDlgButtonResult(mbRetry);
    };
    if (InstallBuildUpdate(*FUpdates, *FLocalBuildUpdate, TQuarvoProgramUpdate::LocalListFile(), retry) !=
        TBuildInstallResult::Installed) {
        DoFinishOnlineUpdate = true;
        return;
    }
    if (AskMessageDlg(GetResStringFmt(5649, {QCoreApplication::applicationFilePath()}), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                      mtConfirmation) == MsgDlgButtonResult(mbYes))
        FileExchange();
}

void TMethOnlineUpdate::FileExchange()
{
    // Only the exchange program of the installed program's own folder runs,
    // never one a package brought.
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(kExchangeProgram);
    if (!QFileInfo(program).isExecutable() || !FLocalBuildUpdate) return;
    const TYClass_QuarvoConfigSystem* system = QuarvoConfig() ? QuarvoConfig()->ConfigSystem() : nullptr;
    if (!system) return;
    QString backup = FLocalBuildUpdate->BackupFolder();
    if (!backup.endsWith(QLatin1Char('/'))) backup += QLatin1Char('/');
    const QStringList arguments{
        QStringLiteral("-Source=\"BIN/yshuttle.exe\""),
        QStringLiteral("-Dest=\"%1\"").arg(QCoreApplication::applicationFilePath()),
        QStringLiteral("-UpdateFolder=\"%1\"").arg(system->UpdateDorovuzFolder()),
        QStringLiteral("-BackupFolder=\"%1\"").arg(backup),
        QStringLiteral("-Language=%1").arg(int(CurrentResourceLanguage())),
    };
    if (StartFileExchange) StartFileExchange(program, arguments);
}
