// The online update of the program (ident 111, on the system node while
// system editing is on): asks the update server whether a newer build
// exists, downloads and checks its package, installs its files with
// backups and hands the program file to the file exchange, which replaces
// it once the program has ended. A build that stopped half way is continued
// after the next start ("Update incomplete").
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QFuture>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class TQuarvoFrameHandler;
class TYClass_BuildUpdate;
class TYClass_ObjectTypeDefinitions;
class TYClass_ObjectTypeUpdate;
class TYClass_ObjectTypeUpdates;
class TYClass_Updates;
class TYfrm_ObjectTypeUpdates;
struct TObjectTypeCheckRun;

// Start-up with system editing on: whether the history "builds.yol" holds a
// build whose installation is not done (the window then opens as "Update
// incomplete"). A build found done has its shuttle folder removed, and the
// history is saved when that check changed it.
bool OnlineUpdateIncomplete();
// Start-up: whether the published versions bring the critical object types
// that are out of date (the quiet check: no connection or a list that fails
// its check gives false).
bool CriticalObjectTypesPublished();

class TMethOnlineUpdate : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethOnlineUpdate(QWidget* Parent = nullptr);
    ~TMethOnlineUpdate() override;

    void SetupMethod();
    void CreateHintsAndTags() override;
    // Refused (2570) while another method window is open.
    bool PrepareNode() override;
    void InitAfterShow() override;
    void DoneMethodForm() override;
    qint32 GetHelpID() const override { return 7202; }

    // The version check against the server's list.
    void spd_DLCheckVersionClick();
    // Installs: the recorded build again without download when it is
    // incomplete and its files are still in the shuttle folder, else with
    // download.
    void ButtonExecuteClick();
    // While a check runs: asks it to stop (the window closes when it has).
    void ButtonCancelClick();
    // An object type checked online (on the interface thread): the progress
    // advances, the panel shows the updates found.
    void OnObjectUpdates_AddDownloadUpdate(TYClass_ObjectTypeUpdate& AUpdate);
    // Whether the object-type check of the version check still runs.
    bool ObjectTypeCheckRunning() const;

    // Start modes the main window sets before the window is shown.
    bool DoOnlineUpdate = false;
    bool DoFinishOnlineUpdate = false;
    bool FToUpdate = false;
    bool FInProgress = false;
    QuarvoPtr<TYClass_Updates> FUpdates;
    TYClass_BuildUpdate* FLocalBuildUpdate = nullptr;  // in FUpdates

    // The exchange of the program file (the program's: starts
    // "quarvo-file-exchange" of the program's own folder and ends the
    // program); tests replace it. Arguments as the exchange takes them.
    std::function<void(const QString& Program, const QStringList& Arguments)> StartFileExchange;
    // Whether the program's folder can be written; a system-wide
    // installation is updated by its package manager instead.
    std::function<bool()> InstallationWritable;
    // The object-type update list and the installed types the check
    // compares (the program's global ones unless a test gives its own).
    TYClass_ObjectTypeUpdates* ObjectTypeUpdates = nullptr;
    const TYClass_ObjectTypeDefinitions* InstalledObjectTypes = nullptr;
    // Installs the checked object-type updates (the program's: into the
    // system library); tests replace it.
    std::function<void(const TYClass_ObjectTypeUpdates&)> InstallObjectTypes;
    TYfrm_ObjectTypeUpdates* FFrameObjectTypeUpdates = nullptr;

    QLabel* Img_Method = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* lbl_VersionInfo = nullptr;
    QToolButton* spd_DLCheckVersion = nullptr;
    QLabel* lbl_UpdateCheck = nullptr;
    QLabel* lbl_NewVersion = nullptr;
    QLabel* lbl_NewVersionInfo = nullptr;
    QWidget* Panel_ObjectTypesUpdates = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lbl_LinkBuildPortal = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonExecute = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    void customEvent(QEvent* Event) override;

private:
    TYClass_ObjectTypeUpdates* UpdateList() const;
    void BindObjectTypeFrame();
    void StartObjectTypeCheck();
    void ReceiveCheckedType(const TYClass_ObjectTypeUpdate& AUpdate);
    void ObjectTypeCheckEnded(TObjectTypeCheckRun& ARun);
    void StopObjectTypeCheck();
    void AdjustHeight();
    void LoadLocalList();
    void ShowUpToDate();
    void ShowNewVersion(const QString& BuildNr, double BuildTime, bool Incomplete);
    void RefreshExecute(bool KeepUpToDateText);
    void InstallWithDownload();
    void InstallRecorded();
    void FileExchange();

    std::unique_ptr<TQuarvoFrameHandler> FFrameHandler;
    std::shared_ptr<TObjectTypeCheckRun> FCheckRun;
    QFuture<void> FCheck;
};
