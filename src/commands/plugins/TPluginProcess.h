// One run of an external plug-in program and the small dialog the user
// waits behind. The process is a member QProcess, started with an argument
// list (never a command text a shell or a splitter could cut apart); its
// output goes to a log file of the run, and its end and a failed start are
// reported on the UI thread. The dialog shows the plug-in's name and a stop
// image that ends only the waiting: the program goes on running.
#pragma once

#include <QDialog>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QToolButton;
class QWidget;
class TQuarvoPluginChannel;

class TPluginProcess : public QObject {
    Q_OBJECT
public:
    TPluginProcess(const QString& Program, const QStringList& Arguments, bool WaitFlag,
                   QObject* Parent = nullptr);
    ~TPluginProcess() override;

    const QString& Program() const { return FProgram; }
    const QStringList& Arguments() const { return FArguments; }
    bool WaitFlag() const { return FWaitFlag; }
    // A value only the plug-in sees (the database password of an ini plug-in).
    void SetEnvironmentValue(const QString& Name, const QString& Value);
    // The text the log shows for the start, its secrets masked.
    void SetLogText(const QString& Text) { FLogText = Text; }
    // The channel of the run; it ends, and its folder goes, with the process.
    void SetChannel(std::unique_ptr<TQuarvoPluginChannel> Channel);
    TQuarvoPluginChannel* Channel() const { return FChannel.get(); }

    // Starts the program; false with the message (the program's path and
    // the reason) when the file is missing, is no executable or does not
    // start. Nothing is left running then.
    bool Start(QString& Error);
    bool IsRunning() const { return FProcess.state() != QProcess::NotRunning; }
    qint64 ProcessId() const { return FProcess.processId(); }
    // The log file of the run (stdout and stderr).
    QString LogFileName() const { return FLogFileName; }
    // Once the run has ended the object frees itself.
    void DeleteWhenFinished();
    // Asks the program to end (SIGTERM) and kills it when it is still there
    // after KillAfterMs: only for a plug-in the user chose to stop, or one
    // whose window has gone.
    void Terminate(int KillAfterMs = 5000);

    // Called on the UI thread when the process has ended (not after
    // ForgetTerminate).
    std::function<void()> OnTerminate;
    // The waiting window is gone: the end of the process reaches nobody.
    void ForgetTerminate() { OnTerminate = nullptr; }

    // Where the runs' log files go; the program's data folder unless set.
    static QString LogFolder();
    static void SetLogFolder(const QString& Folder);

signals:
    void Finished(int ExitCode);

private:
    void HandleFinished(int ExitCode);

    QString FProgram;
    QStringList FArguments;
    bool FWaitFlag = false;
    QString FLogText;
    QString FLogFileName;
    bool FDeleteWhenFinished = false;
    std::unique_ptr<TQuarvoPluginChannel> FChannel;
    QProcessEnvironment FEnvironment;
    QProcess FProcess;
};

class TDlg_PluginProcess : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_PluginProcess(QWidget* Owner);

    void SetProcessCaption(const QString& Caption);
    QString ProcessCaption() const;
    void SetWorkerThread(TPluginProcess* Worker) { FWorker = Worker; }
    TPluginProcess* WorkerThread() const { return FWorker; }
    // The stop image is shown exactly while a handler is set.
    void SetOnUserTerminate(std::function<void()> Handler);

    QLabel* LB_Progress = nullptr;
    QWidget* PanelCancel = nullptr;
    QToolButton* Img_Cancel = nullptr;

private:
    void CancelClicked();

    TPluginProcess* FWorker = nullptr;  // not owned
    std::function<void()> FOnUserTerminate;
};
