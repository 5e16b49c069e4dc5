// The program start: the first instance's start-up around the main window.
//
// Init_CreateApplication builds what must exist before the window is first
// shown (classes, string resources, the data folder, the configuration, the
// global objects, the method handler, the tree roots, the window's layout);
// Init_FirstActivate, run once from the window's first show (at once for a
// tray start), loads the system files behind the splash window, registers
// the methods and queues the start-up actions; FormDestroy frees everything
// in the reverse order. Requests of second starts wait in a queue until the
// start-up has finished and are then handed to the window in their order;
// a start-up that fails drops them with a message.
#pragma once

#include "app/Quarvo_FirstStart.h"
#include "app/Quarvo_SingleInstance.h"
#include "app/Quarvo_StartupQueue.h"
#include "core/TY_Quarvo.h"
#include "foundation/config/QuarvoCommandLine.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class TQuarvoOM;
class TQuarvoMethodHandler;
class TQuarvoErrorDlg;
class TYAction;
class TYOMDB_Databases;
class TYOMSY_System;
class TYClass_DBData_Object;
class TSplashForm;

// The parts of later subsystems the start-up calls; those not installed do
// nothing (and the checks answer false). The program start installs the
// graphics' palettes and editor options.
struct TQuarvoStartupServices {
    std::function<void()> CreateHelpSystem;
    std::function<void()> FreeHelpSystem;
    // The palettes' names in the user's language (brush, pen, colour): on
    // the first activation and on every change of the language.
    std::function<void()> RefillPalettes;
    std::function<void()> ReadGraphicEditorOptions;
    // The update history "builds.yol" holds an update not done yet.
    std::function<bool()> PendingOnlineUpdate;
    // The online list of object-type versions reports updates.
    std::function<bool()> OnlineObjectTypeUpdates;
    // The plug-in methods of the ini section "Plugins" and "plugins.cfg".
    std::function<void()> ReadPlugins;
};

// Unattended runs (tests, smoke runs): with QUARVO_STARTUP_REPORT naming a
// file, the start-up appends its milestones, the requests it receives and
// its errors there instead of showing dialogs; QUARVO_CLOSE_AFTER_MS closes
// the window that long after the start-up has finished.
bool QuarvoStartupUnattended();
void QuarvoStartupReport(const QString& Line);

class TQuarvoProgramStart : public QObject {
    Q_OBJECT
public:
    TQuarvoProgramStart();
    ~TQuarvoProgramStart() override;

    TQuarvoStartupServices Services;
    // The splash window's timer interval (400 ms in the program).
    int SplashInterval = 400;

    // A second start's request: kept until the start-up has finished.
    void ReceiveRequest(const TQuarvoHandOffRequest& Request);

    // The whole run: creation, the event loop, destruction. The exit status:
    // 0 after a normal close, 1 when the start-up failed.
    int Run();

    // ---- The stages (public for the program's tests) ----
    void Init_CreateApplication();
    // False when block A failed (the program ends).
    bool Init_FirstActivate(bool VisibleForm);
    void FormActivate();
    void FormDestroy();
    void Init_ReadRegConfig();
    void Done_WriteRegConfig();

    TQuarvoOM* Window() const { return FWindow.get(); }
    const TQuarvoDataFolder& DataFolder() const { return FDataFolder; }
    QUARVO_StartInfo CurrentStartInfo;
    TQuarvoStartupQueue StartupQueue;
    bool StartupFailed() const { return FStartupFailed; }

private:
    void CloseUnattendedAfter(int Ms, bool Again = false);
    void FailStartup(std::exception_ptr E);
    void ShowError(std::exception_ptr E);
    // Made at its first use; null before the window exists or after it went.
    TQuarvoErrorDlg* ErrorDialog();
    void DeliverRequests();
    // The unattended snapshot: the tree expanded to the first location, the
    // JSON file, the window's picture when asked; then the window closes.
    void WriteStartupSnapshot();
    // F1 in the active window for the snapshot: the viewer's state after it.
    QJsonObject PressStartupHelpKey();
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    TQuarvoDataFolder FDataFolder;
    std::unique_ptr<TQuarvoOM> FWindow;
    std::unique_ptr<TQuarvoErrorDlg> FErrorDialog;
    bool FErrorDialogWanted = false;
    std::unique_ptr<TYAction> FProgress;
    // Not made before the window shows (a tray start makes it at once).
    bool FProgressWanted = false;
    std::unique_ptr<TQuarvoMethodHandler> FHandler;
    QuarvoPtr<TYOMDB_Databases> FDatabases;
    QuarvoPtr<TYOMSY_System> FSystem;
    // The loader of the objects the graphics' frames show (the program-wide
    // object loader of the caches); made with the global objects.
    QuarvoPtr<TYClass_DBData_Object> FObjectLoader;
    QList<TQuarvoHandOffRequest> FRequests;
    bool FStartupFinished = false;
    bool FStartupFailed = false;
    bool FFirstShowSeen = false;
    bool FDestroyed = false;
    // This start made the demo database: the tree opens at its first borehole.
    bool FDemoMade = false;
    int FExitStatus = 0;
    qint64 FWindowShownMs = -1;
};
