#include "commands/plugins/TPluginProcess.h"

#include "commands/plugins/TQuarvoPluginChannel.h"
#include "core/TY_Resources.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

QString& LogFolderSetting()
{
    static QString folder;
    return folder;
}

}  // namespace

TPluginProcess::TPluginProcess(const QString& Program, const QStringList& Arguments, bool WaitFlag,
                               QObject* Parent)
    : QObject(Parent), FProgram(Program), FArguments(Arguments), FWaitFlag(WaitFlag),
      FEnvironment(QProcessEnvironment::systemEnvironment())
{
    connect(&FProcess, &QProcess::finished, this, [this](int ExitCode) { HandleFinished(ExitCode); });
}

TPluginProcess::~TPluginProcess()
{
    // A run still going when its object goes is let go, not killed: the
    // program never stops a plug-in.
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.disconnect(this);
        qWarning().noquote() << QStringLiteral("Plug-in %1 still runs").arg(FProgram);
    }
}

void TPluginProcess::SetEnvironmentValue(const QString& Name, const QString& Value)
{
    FEnvironment.insert(Name, Value);
}

void TPluginProcess::SetChannel(std::unique_ptr<TQuarvoPluginChannel> Channel)
{
    FChannel = std::move(Channel);
}

QString TPluginProcess::LogFolder()
{
    if (!LogFolderSetting().isEmpty()) return LogFolderSetting();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/PluginLogs");
}

void TPluginProcess::SetLogFolder(const QString& Folder)
{
    LogFolderSetting() = Folder;
}

bool TPluginProcess::Start(QString& Error)
{
    const QFileInfo info(FProgram);
    if (!info.isFile()) {
        Error = QStringLiteral("%1\n%2").arg(FProgram, QStringLiteral("The file does not exist."));
        return false;
    }
    if (!info.isExecutable()) {
        Error = QStringLiteral("%1\n%2").arg(FProgram, QStringLiteral("The file is no executable program."));
        return false;
    }
    const QString folder = LogFolder();
    QDir().mkpath(folder);
    FLogFileName = folder + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
                   QStringLiteral(".log");
    FProcess.setStandardOutputFile(FLogFileName, QIODevice::Append);
    FProcess.setStandardErrorFile(FLogFileName, QIODevice::Append);
    FProcess.setStandardInputFile(QProcess::nullDevice());
    FProcess.setProcessEnvironment(FEnvironment);
    qInfo().noquote() << QStringLiteral("Plug-in started: %1")
                             .arg(FLogText.isEmpty()
                                      ? FProgram + QLatin1Char(' ') + FArguments.join(QLatin1Char(' '))
                                      : FLogText);
    // The file that was checked, never one the search path would find.
    FProcess.start(info.absoluteFilePath(), FArguments, QIODevice::NotOpen);
    if (!FProcess.waitForStarted(10000)) {
        Error = QStringLiteral("%1\n%2").arg(FProgram, FProcess.errorString());
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(1000);
        }
        return false;
    }
    return true;
}

void TPluginProcess::DeleteWhenFinished()
{
    FDeleteWhenFinished = true;
    if (FProcess.state() == QProcess::NotRunning) deleteLater();
}

void TPluginProcess::Terminate(int KillAfterMs)
{
    if (FProcess.state() == QProcess::NotRunning) return;
    FProcess.terminate();
    QTimer::singleShot(KillAfterMs, this, [this] {
        if (FProcess.state() != QProcess::NotRunning) FProcess.kill();
    });
}

void TPluginProcess::HandleFinished(int ExitCode)
{
    qInfo().noquote() << QStringLiteral("Plug-in ended with %1: %2").arg(ExitCode).arg(FProgram);
    // The folder of the run goes once the program is gone.
    FChannel.reset();
    emit Finished(ExitCode);
    if (auto handler = OnTerminate) handler();
    if (FDeleteWhenFinished) deleteLater();
}

// ---- The waiting dialog -------------------------------------------------------------------------

TDlg_PluginProcess::TDlg_PluginProcess(QWidget* Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("TDlg_PluginProcess"));
    setWindowTitle(GetResString(10131));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    PanelCancel = new QFrame(this);
    PanelCancel->setObjectName(QStringLiteral("PanelCancel"));
    static_cast<QFrame*>(PanelCancel)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* panelLayout = new QHBoxLayout(PanelCancel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    Img_Cancel = new QToolButton(PanelCancel);
    Img_Cancel->setObjectName(QStringLiteral("Img_Cancel"));
    Img_Cancel->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    Img_Cancel->setIconSize(QSize(32, 32));
    Img_Cancel->setFixedSize(36, 36);
    Img_Cancel->setAutoRaise(true);
    panelLayout->addWidget(Img_Cancel);
    layout->addWidget(PanelCancel);
    LB_Progress = new QLabel(this);
    LB_Progress->setObjectName(QStringLiteral("LB_Progress"));
    LB_Progress->setMinimumWidth(220);
    layout->addWidget(LB_Progress, 1);
    PanelCancel->setVisible(false);
    connect(Img_Cancel, &QToolButton::clicked, this, &TDlg_PluginProcess::CancelClicked);
}

void TDlg_PluginProcess::SetProcessCaption(const QString& Caption)
{
    LB_Progress->setText(Caption);
}

QString TDlg_PluginProcess::ProcessCaption() const
{
    return LB_Progress->text();
}

void TDlg_PluginProcess::SetOnUserTerminate(std::function<void()> Handler)
{
    FOnUserTerminate = std::move(Handler);
    PanelCancel->setVisible(bool(FOnUserTerminate));
}

void TDlg_PluginProcess::CancelClicked()
{
    if (!FWorker) return;
    // Only the waiting ends; the program goes on.
    FWorker->ForgetTerminate();
    done(QDialog::Accepted);
    if (auto handler = FOnUserTerminate) handler();
}
