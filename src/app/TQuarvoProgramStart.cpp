#include "app/TQuarvoProgramStart.h"

#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_ProgramStartup.h"
#include "app/Quarvo_StartupSnapshot.h"
#include "commands/system/Meth_OnlineUpdate.h"
#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/Quarvo_SystemStartup.h"
#include "core/TY_ClassRegistry.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "help/QuarvoHelper.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/documents/Quarvo_DocumentMethods.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/QuarvoThemeIcons.h"
#include "ui/framework/controls/QuarvoTransitions.h"
#include "ui/framework/controls/TQuarvoErrorDlg.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/TYAction.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"
#include "ui/help/Dlg_QuarvoHelp.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TQuarvoUIHandler.h"
#include "ui/main/TSplashForm.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QtDebug>

namespace {

QString StartupReportFile()
{
    return qEnvironmentVariable("QUARVO_STARTUP_REPORT");
}

QString ErrorLines(std::exception_ptr E)
{
    return GetQuarvoErrorTextSingleLine(E);
}

// The top-level rows of a tree with their child counts, for the report.
QString TreeReport(const QTreeWidget* Tree)
{
    if (!Tree) return QStringLiteral("none");
    QStringList rows;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = Tree->topLevelItem(i);
        rows << QStringLiteral("%1(%2)").arg(item->text(0)).arg(item->childCount());
    }
    return rows.join(QLatin1Char(','));
}

QString ApplicationFolderOfProgram()
{
    // The parent of the program file's folder, as the configuration derives it.
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    return dir.absolutePath() + QLatin1Char('/');
}

}  // namespace

bool QuarvoStartupUnattended()
{
    return !StartupReportFile().isEmpty();
}

void QuarvoStartupReport(const QString& Line)
{
    const QString file = StartupReportFile();
    if (file.isEmpty()) return;
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(Line.toUtf8() + '\n');
}

TQuarvoProgramStart::TQuarvoProgramStart()
{
    // The graphics' palettes are named in the user's language; their
    // editor options live in the registry.
    Services.RefillPalettes = RefillGraphicPalettes;
    Services.ReadGraphicEditorOptions = ReadGraphicEditorOptions;
    // The help: its topics and package, and the viewer on them.
    Services.CreateHelpSystem = [] { ::CreateHelpSystem(); };
    // The online update: a build left half installed, and the critical
    // object types the update server brings.
    Services.PendingOnlineUpdate = [] { return OnlineUpdateIncomplete(); };
    Services.OnlineObjectTypeUpdates = [] { return CriticalObjectTypesPublished(); };
    Services.FreeHelpSystem = [] {
        FreeHelpDialog();
        ::FreeHelpSystem();
    };
}

TQuarvoProgramStart::~TQuarvoProgramStart()
{
    if (!FDestroyed && FWindow) FormDestroy();
}

void TQuarvoProgramStart::ReceiveRequest(const TQuarvoHandOffRequest& Request)
{
    QuarvoStartupReport(QStringLiteral("received %1 %2").arg(Request.Code).arg(Request.Payload).trimmed());
    if (FStartupFailed) {
        qWarning().noquote() << QStringLiteral("The start-up failed: request %1 dropped").arg(Request.Code);
        QuarvoStartupReport(QStringLiteral("dropped %1").arg(Request.Code));
        return;
    }
    FRequests.append(Request);
    if (FStartupFinished) DeliverRequests();
}

void TQuarvoProgramStart::DeliverRequests()
{
    while (!FRequests.isEmpty() && FWindow) {
        const TQuarvoHandOffRequest request = FRequests.takeFirst();
        QuarvoStartupReport(
            QStringLiteral("delivered %1 %2").arg(request.Code).arg(request.Payload).trimmed());
        try {
            // A method request is stored as a second start of the old program
            // stored it; nothing carries it out.
            if (request.Code == HandOffExecuteMethod && !request.Payload.isEmpty())
                RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(),
                                        QStringLiteral("ExecuteMethod"), request.Payload);
            if (!FWindow->HandleExternalRequest(request.Code, request.Payload))
                QuarvoStartupReport(QStringLiteral("refused %1").arg(request.Code));
        } catch (...) {
            ShowError(std::current_exception());
        }
    }
}

void TQuarvoProgramStart::ShowError(std::exception_ptr E)
{
    QuarvoStartupReport(QStringLiteral("error ") + ErrorLines(E));
    qWarning().noquote() << ErrorLines(E);
    if (QuarvoStartupUnattended()) return;
    if (TQuarvoErrorDlg* dialog = ErrorDialog())
        dialog->ShowException(E);
    else
        QMessageBox(QMessageBox::Critical, QStringLiteral("Quarvo"), GetQuarvoErrorText(E, true)).exec();
}

TQuarvoErrorDlg* TQuarvoProgramStart::ErrorDialog()
{
    if (!FErrorDialog && FErrorDialogWanted && FWindow && !FDestroyed) {
        FErrorDialog = std::make_unique<TQuarvoErrorDlg>(FWindow.get());
        QuarvoStartupReport(QStringLiteral("deferred made: error window"));
    }
    return FErrorDialog.get();
}

void TQuarvoProgramStart::FailStartup(std::exception_ptr E)
{
    FStartupFailed = true;
    ShowError(E);
    for (const TQuarvoHandOffRequest& request : FRequests) {
        qWarning().noquote() << QStringLiteral("The start-up failed: request %1 dropped").arg(request.Code);
        QuarvoStartupReport(QStringLiteral("dropped %1").arg(request.Code));
    }
    FRequests.clear();
    if (FWindow) FWindow->SetStartupFailed();
}

void TQuarvoProgramStart::Init_CreateApplication()
{
    // 1. The window over the whole work area.
    FWindow = std::make_unique<TQuarvoOM>();
    QuarvoApplication::SetMainForm(FWindow.get());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        FWindow->setGeometry(0, 0, screen->geometry().width(), screen->availableGeometry().height());
    // 2. Classes, the legacy stream classes and the string resources.
    RegisterQuarvoProgramClasses();
    RegisterLegacyStreamClasses();
    // The window looks its texts up; the table's entry objects wait for the
    // first caller that works with them (the language menu's counts).
    SetQuarvoStringResourcesMadeHook(
        [] { QuarvoStartupReport(QStringLiteral("deferred made: string table entries")); });
    InitStringResources();
    QuarvoStartupReport(QStringLiteral("deferred to first use: string table entries"));
    // Every class is bound now; the registries stay as they are for the
    // threads that load documents later.
    CompleteQuarvoClassRegistration();
    // 8 (early). The command line decides the data folder; a first start
    // writes that folder before the configuration reads it.
    ParseCommandLine(CurrentStartInfo);
    FDataFolder = ChooseQuarvoDataFolder(CurrentStartInfo, ApplicationFolderOfProgram());
    if (FDataFolder.FirstStart) {
        const QStringList written = WriteQuarvoFirstStartFolder(
            FDataFolder.Folder, QuarvoShippedHelpFolder(QCoreApplication::applicationDirPath()));
        QuarvoStartupReport(
            QStringLiteral("first start %1: %2").arg(FDataFolder.Folder, written.join(QLatin1Char(' '))));
    }
    // 3. Captions.
    FWindow->Init_SetControlResources();
    // 5. The window's flags start as the creation leaves them.
    FWindow->FirstActivate = true;
    FWindow->YOM_CloseMode = true;
    FWindow->FInTreeViewOnExpanding = false;
    // 8. The window's copy of the command line.
    FWindow->StartAsTray = CurrentStartInfo.StartAsTray;
    FWindow->COMMethodParams = CurrentStartInfo.LoadGraphicFile;
    // 9. The program's window message.
    FWindow->InstallMessageReceiver();
    // 11. The configuration, the global objects that need no file.
    CreateQuarvoConfig(FDataFolder.Folder);
    SetQuarvoSystemStartupTable(QuarvoProgramStartupTable());
    CreateGlobalObjects();
    // The objects a layout's frames show are loaded through the program's
    // object access: without it a frame stays without data.
    FObjectLoader = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    FObjectLoader->InitQuarvoObjectsCache();
    SetQuarvoObjectLoader(FObjectLoader.get());
    // The windows' transitions, as the ini file's "UserInterfaceEffects" says.
    CreateTransitionEffects();
    // 12. The method handler (with the keeper of open methods), the image lists.
    FHandler = std::make_unique<TQuarvoMethodHandler>();
    CreateGlobalImageLists();
    // 13. The two tree roots.
    FDatabases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
    FSystem = TY_Quarvo::CreateRoot<TYOMSY_System>();
    // 14. The window's layout over them.
    FWindow->Init_YOMDesign(*FDatabases, *FSystem, *FHandler);
    FWindow->StartupHooks.CheckStartUpMethods = [this] {
        QList<int>& pending = FHandler->Methods().StartupQueue;
        if (!pending.isEmpty()) pending.removeFirst();
        StartupQueue.SysStart_CheckStartUpMethods();
    };
    // Codes 68 and 74 open the online update, incomplete or downloading at
    // once; code 82 the forced update of the critical object types.
    const auto openOnlineUpdate = [this](bool Finish, bool Download) {
        FHandler->ShowQuarvoMethod(CWT_OnlineUpdate, -1, QPoint(), ewpt_Center, FSystem.get(),
                                   [Finish, Download](TQuarvoMethodForm* Form) {
                                       if (auto* update = qobject_cast<TMethOnlineUpdate*>(Form)) {
                                           update->DoFinishOnlineUpdate = Finish;
                                           update->DoOnlineUpdate = Download;
                                       }
                                   });
    };
    FWindow->StartupHooks.DoFinishOnlineUpdate = [openOnlineUpdate] { openOnlineUpdate(true, false); };
    FWindow->StartupHooks.DoOnlineUpdate = [openOnlineUpdate] { openOnlineUpdate(false, true); };
    FWindow->StartupHooks.InstallLoctypesUpdate = [this] {
        if (TYOM_Elementar* node = FSystem->GetSystemClass(TYOMSY_ObjectTypes::QClass))
            FHandler->ShowQuarvoMethod(CWT_OnlineObjectTypeUpdateForce, -1, QPoint(), ewpt_Center, node);
    };
    // A publication's close-database step: its action runs once the
    // publication window has closed (the keeper of the methods posts 33 when
    // a window closes while an action is pending).
    SetQuarvoPublicationStartupQueue([this](int Code, int Param) {
        StartupQueue.Append({TY3_StartupMethod{Code, Param, QString()}});
        FHandler->Methods().StartupQueue.append(Code);
    });
    FWindow->OnFormActivate = [this] { FormActivate(); };
    FWindow->Services.ShowException = [this](std::exception_ptr E) { ShowError(E); };
    FWindow->Services.ShowHelpDialog = [](qint32 Topic) { ShowHelpDialog(Topic); };
    FWindow->Services.ToggleHelpDialog = [] { ToggleHelpDialog(); };
    // A new language renames the palettes' entries and reads the help
    // package of that language.
    FWindow->OnLanguageChanged = [this] {
        if (Services.RefillPalettes) Services.RefillPalettes();
        if (TY_QuarvoHelper* help = HelpSystem()) help->CheckCurrentHelpZip();
    };

    FWindow->installEventFilter(this);
    // 15. The tray icon, hidden.
    FWindow->Init_CreateTrayIcon();
    // 16. A tray start runs its first activation now, without splash.
    if (FWindow->StartAsTray) {
        if (FWindow->QuarvoTrayIcon && QSystemTrayIcon::isSystemTrayAvailable()) {
            FWindow->QuarvoTrayIcon->show();
        } else {
            // Without a tray the window starts minimised instead of hidden.
            FWindow->showMinimized();
        }
        Init_FirstActivate(false);
    }
}

bool TQuarvoProgramStart::eventFilter(QObject* Watched, QEvent* Event)
{
    if (FWindow && Watched == FWindow.get() && Event->type() == QEvent::Show && !FFirstShowSeen) {
        FFirstShowSeen = true;
        FWindowShownMs = QuarvoMsSinceProcessStart();
        // After the show has been painted, not inside it.
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
    return QObject::eventFilter(Watched, Event);
}

void TQuarvoProgramStart::FormActivate()
{
    // Whichever comes first after the show, the queued call or the window's
    // activation, makes the progress window before the first activation.
    if (FProgressWanted && !FProgress && !FDestroyed) {
        FProgress = std::make_unique<TYAction>();
        QuarvoStartupReport(QStringLiteral("deferred made: progress window"));
    }
    if (!FWindow || !FWindow->FirstActivate) return;
    if (!Init_FirstActivate(true)) return;
    if (FWindow && FWindow->StartUpMethodsCount == 0 && FStartupFinished) {
        QuarvoStartupReport(QStringLiteral("start button"));
        FWindow->TB_StartClick();
        // A new user's first look: the demo's first borehole and its methods.
        if (FDemoMade && FWindow->DB_TreeView)
            if (QTreeWidgetItem* item = ExpandTreeToFirstLocation(*FWindow->DB_TreeView))
                QuarvoStartupReport(QStringLiteral("selected ") +
                                    TQuarvoTreeView::GetFullItemName(item, QLatin1Char('/')));
    }
    if (QuarvoStartupUnattended() && !qEnvironmentVariableIsEmpty("QUARVO_STARTUP_SNAPSHOT"))
        QTimer::singleShot(0, this, [this] { WriteStartupSnapshot(); });
    // Edited documents an earlier run left behind when it ended without its
    // clean-up are offered once the window is up; an unattended run has
    // nobody to answer.
    if (FWindow && !QuarvoStartupUnattended())
        QTimer::singleShot(0, FWindow.get(), [window = FWindow.get()] { ADC_OfferSessionRecovery(window); });
}

void TQuarvoProgramStart::WriteStartupSnapshot()
{
    if (!FWindow || FDestroyed) return;
    QJsonObject json;
    QString selected;
    if (FWindow->DB_TreeView) {
        // A test may name the path the search begins at.
        const QStringList path =
            qEnvironmentVariable("QUARVO_STARTUP_SNAPSHOT_PATH").split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (QTreeWidgetItem* item = ExpandTreeToFirstLocation(*FWindow->DB_TreeView, path))
            selected = TQuarvoTreeView::GetFullItemName(item, QLatin1Char('/'));
        json.insert(QStringLiteral("tree"),
                    QJsonArray::fromStringList(QuarvoTreeSnapshot(*FWindow->DB_TreeView)));
    }
    const qint64 expandedMs = QuarvoMsSinceProcessStart();
    json.insert(QStringLiteral("selected"), selected);
    QStringList methods;
    if (FWindow->MethodListView)
        for (int i = 0; i < FWindow->MethodListView->count(); ++i)
            methods << FWindow->MethodListView->item(i)->text();
    json.insert(QStringLiteral("methods"), QJsonArray::fromStringList(methods));
    // Where the window shows icons (the picture check reads them from the
    // picture) and the indexes it had no theme icon for.
    json.insert(QStringLiteral("iconCells"), QuarvoIconCells(*FWindow));
    QJsonArray misses;
    for (const auto& [space, index] : QuarvoThemeIconMisses())
        misses.append(QStringLiteral("%1 %2").arg(space).arg(index));
    json.insert(QStringLiteral("iconMisses"), misses);
    json.insert(QStringLiteral("state"),
                QJsonObject{{QStringLiteral("SystemDataLoaded"), QuarvoSystemDataLoaded()},
                            {QStringLiteral("StartupFinished"), FStartupFinished},
                            {QStringLiteral("StartupFailed"), FStartupFailed},
                            {QStringLiteral("FirstStart"), FDataFolder.FirstStart},
                            {QStringLiteral("DataFolder"), FDataFolder.Folder}});
    json.insert(QStringLiteral("times"), QJsonObject{{QStringLiteral("windowShown"), FWindowShownMs},
                                                     {QStringLiteral("treeExpanded"), expandedMs}});
    const QString picture = qEnvironmentVariable("QUARVO_STARTUP_GRAB");
    if (!picture.isEmpty()) {
        QCoreApplication::processEvents();
        const bool saved = FWindow->grab().save(picture, "PNG");
        json.insert(QStringLiteral("picture"), saved ? picture : QString());
    }
    // The selected location in the object data editor, as "Data management" opens it.
    const QString editorPicture = qEnvironmentVariable("QUARVO_STARTUP_EDITOR_GRAB");
    if (!editorPicture.isEmpty() && !selected.isEmpty()) {
        FWindow->YOM_StartMethod(CWT_BASEditor, -1, FWindow->YOM_GetSelNodePos(), ewpt_TopLeft);
        // The window's show effect runs its course first.
        QEventLoop settle;
        QTimer::singleShot(1500, &settle, &QEventLoop::quit);
        settle.exec();
        TQuarvoMethodHandler* handler = QuarvoMethodHandler();
        TQuarvoMethodForm* editor = handler ? handler->Methods().FindMethodForm(CWT_BASEditor) : nullptr;
        QString caption;
        if (editor) {
            if (auto* label = editor->findChild<QLabel*>(QStringLiteral("CaptionPanel")))
                caption = label->text();
            QCoreApplication::processEvents();
        }
        const bool saved = editor && FWindow->grab().save(editorPicture, "PNG");
        json.insert(QStringLiteral("editorPicture"), saved ? editorPicture : QString());
        json.insert(QStringLiteral("editorCaption"), caption);
    }
    // F1 pressed where the window's focus is, as a user presses it: the topic
    // the help viewer then shows (a test's choice, as the pictures are).
    if (qEnvironmentVariableIsSet("QUARVO_STARTUP_HELP_KEY"))
        json.insert(QStringLiteral("help"), PressStartupHelpKey());
    QFile file(qEnvironmentVariable("QUARVO_STARTUP_SNAPSHOT"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
    QuarvoStartupReport(QStringLiteral("snapshot written"));
    CloseUnattendedAfter(0);
}

QJsonObject TQuarvoProgramStart::PressStartupHelpKey()
{
    QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : FWindow.get();
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    // The help request is posted to the main window, which opens the viewer.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    QJsonObject help{{QStringLiteral("window"), QString::fromLatin1(window->metaObject()->className())}};
    TDlg_QuarvoHelp* viewer = QuarvoHelpDialog();
    help.insert(QStringLiteral("shown"), viewer && viewer->isVisible());
    if (viewer) {
        const TY_QuarvoHelp* topic = viewer->SelectedTopic();
        help.insert(QStringLiteral("topic"), topic ? topic->HelpClassID : -1);
        help.insert(QStringLiteral("title"), topic ? topic->GetExtendedHelpClassName() : QString());
        help.insert(QStringLiteral("page"), viewer->FdxREC->toPlainText().left(2000));
    }
    return help;
}

bool TQuarvoProgramStart::Init_FirstActivate(bool VisibleForm)
{
    QPointer<TSplashForm> splash;
    // Block A: an error ends the program.
    try {
        FWindow->FirstActivate = false;
        TYClass_QuarvoConfig* config = QuarvoConfig();
        if (!QFileInfo::exists(config->QuarvoIniFileName()))
            throw EQuarvoError::CreateResFmt(1044, {config->QuarvoIniFileName()});
        const QString execute = config->ConfigSystem()->ExecuteFolder();
        if (!execute.isEmpty() && QFileInfo(execute).isDir()) QDir::setCurrent(execute);
        LoadSolutionDesign(config->ConfigSystem()->SyslibFolder());
        FWindow->Init_PositionFromRegistry();
        TYClass_StringResources::SetUserLanguageFromRegistry();
        if (Services.RefillPalettes) Services.RefillPalettes();
        FWindow->Init_SetControlResources();
        if (VisibleForm) {
            splash = new TSplashForm(FWindow.get());
            if (splash->SplTimer) splash->SplTimer->setInterval(SplashInterval);
            // The window takes no input while the splash is up: blocked by
            // it, not disabled. A disabled window is drawn greyed, then drawn
            // again when the splash goes: a second paint of every control
            // between the shown window and a usable one.
            splash->setWindowModality(Qt::ApplicationModal);
            splash->show();
        }
        try {
            if (VisibleForm) QCoreApplication::processEvents();
            if (Services.CreateHelpSystem) Services.CreateHelpSystem();
            CreateSystemRegistries(VisibleForm);
            SetQuarvoSystemDataLoaded(SystemDataLoaded());
            QuarvoStartupReport(QStringLiteral("system data loaded"));
            // The demo database of a new user; without it the program goes on.
            if (FDataFolder.FirstStart) {
                try {
                    if (CreateQuarvoDemoDatabase()) {
                        FDemoMade = true;
                        QuarvoStartupReport(QStringLiteral("demo database made"));
                    }
                } catch (...) {
                    ShowError(std::current_exception());
                }
            }
            try {
                Init_ReadRegConfig();
            } catch (...) {
                // The configuration keeps its defaults.
                QuarvoLogCaught(u"Init_ReadRegConfig");
            }
            if (Services.ReadGraphicEditorOptions) Services.ReadGraphicEditorOptions();
            RegisterPropertyFrames();
            RegisterMapPropertyFrames();
            if (VisibleForm && splash) {
                WaitForSplashTicks([&] { return splash ? splash->GetTimeCnt() : 7; },
                                   [] {
                                       QCoreApplication::processEvents();
                                       QThread::msleep(100);
                                   });
                QuarvoStartupReport(
                    QStringLiteral("splash closed at tick %1").arg(splash ? splash->GetTimeCnt() : -1));
                delete splash.data();
                FWindow->activateWindow();
            }
        } catch (...) {
            if (VisibleForm) delete splash.data();
            throw;
        }
        FHandler->RegisterMethodClasses();
        TYClass_MethodRestrictionConfig::LoadConfigFile();
        // 16. The model layer's questions reach the user through the UI handler.
        TQuarvoUIHandler& ui = QuarvoUIHandler();
        ui.Databases = FDatabases.get();
        ui.MainWindow = FWindow.get();
        ui.ErrorDialog = [this]() -> QWidget* { return FErrorDialog.get(); };
        ui.ShowExceptionDialog = [this](std::exception_ptr E) { ShowError(E); };
        ui.Init_UIEvents(QuarvoUIBridge());
        if (TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions())
            types->OnWellVersionFilterError = [this](const QString& AError) {
                ShowError(std::make_exception_ptr(EQuarvoError::CreateStr(AError)));
                PostQuarvoMainMessage(35);
            };
    } catch (...) {
        if (VisibleForm) QCoreApplication::processEvents();
        FailStartup(std::current_exception());
        FExitStatus = 1;
        QuarvoStartupReport(QStringLiteral("start-up failed"));
        QCoreApplication::exit(1);
        return false;
    }
    // Block B: an error is shown; the window stays, the start-up is not finished.
    try {
        if (const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions()) {
            const QStringList problems = types->CheckDictionaries();
            if (!problems.isEmpty()) qWarning().noquote() << problems.join(QLatin1Char('\n'));
        }
        if (Services.ReadPlugins)
            Services.ReadPlugins();
        else
            FHandler->ReadPlugins();
        if (StartupQueue.IsEmpty()) {
            const TYClass_QuarvoConfig* config = QuarvoConfig();
            TQuarvoStartupQueueInputs inputs;
            inputs.SysObjChange = config->ConfigSystem()->SystemEdit();
            inputs.UseOnlineUpdate = config->ConfigSystem()->UseOnlineUpdate();
            inputs.PendingOnlineUpdate = Services.PendingOnlineUpdate;
            inputs.CheckCriticalObjectTypes = [] {
                TYClass_ObjectTypeUpdates* updates = QuarvoObjectTypeUpdates();
                const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
                return updates && types && updates->CheckCriticalObjectTypes(*types);
            };
            inputs.OnlineObjectTypeUpdates = Services.OnlineObjectTypeUpdates;
            inputs.COMMethodParams = FWindow->COMMethodParams;
            inputs.ExecuteMethod = CurrentStartInfo.ExecuteMethod;
            inputs.WriteExecuteMethod = [](const QString& Method) {
                RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(),
                                        QStringLiteral("ExecuteMethod"), Method);
            };
            StartupQueue.Append(BuildStartupActions(inputs));
        }
        FWindow->StartUpMethodsCount = StartupQueue.Count();
        QStringList codes;
        for (const TY3_StartupMethod& m : StartupQueue.Items())
            codes << QString::number(m.MethodIdent);
        QuarvoStartupReport(QStringLiteral("queued [%1]").arg(codes.join(QLatin1Char(','))));
        StartupQueue.SysStart_CheckStartUpMethods();
    } catch (...) {
        // The window stays usable, but nothing waits for a finished start-up.
        FailStartup(std::current_exception());
        return true;
    }
    FWindow->SetStartupFinished();
    FStartupFinished = true;
    QuarvoStartupReport(QStringLiteral("start-up finished, window %1")
                            .arg(FWindow->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")));
    DeliverRequests();
    bool ok = false;
    const int closeAfter = qEnvironmentVariableIntValue("QUARVO_CLOSE_AFTER_MS", &ok);
    if (ok && closeAfter >= 0) CloseUnattendedAfter(closeAfter);
    return true;
}

// The window refuses to close while an action or a node change is running,
// as it would for a user; on a slow machine the start button's work can still
// be running when the time is up, so an unattended run asks again until the
// window has closed instead of staying open for good.
void TQuarvoProgramStart::CloseUnattendedAfter(int Ms, bool Again)
{
    QPointer<TQuarvoOM> window(FWindow.get());
    QTimer::singleShot(Ms, this, [this, window, Again] {
        if (!window || window->close()) return;
        if (!Again) QuarvoStartupReport(QStringLiteral("close refused, asked again"));
        CloseUnattendedAfter(100, true);
    });
}

void TQuarvoProgramStart::Init_ReadRegConfig()
{
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return;
    // Each write locks, reads and saves the settings file: a value that is
    // there already is not written again at every start.
    const auto keep = [](const QString& KeyPath, const QString& Section, const QString& Ident,
                         const QString& Value) {
        if (Value.isEmpty() || RegReadString(KeyPath, Section, Ident, QString()) != Value)
            RegWriteString(KeyPath, Section, Ident, Value);
    };
    const QString main = QStringLiteral("ChildWindows\\QUARVOMAIN");
    const QString graphic = QStringLiteral("ChildWindows\\GRFMAIN");
    config->ProjectHistoryList.clear();
    RegReadStringList(main, QStringLiteral("ProjectHistory"), QStringLiteral("H"), 5,
                      config->ProjectHistoryList);
    config->GraphicHistoryList.clear();
    RegReadStringList(graphic, QStringLiteral("GraphicHistory"), QStringLiteral("H"), 10,
                      config->GraphicHistoryList);
    config->LayoutTypesList.clear();
    RegReadSectionValues(graphic, QStringLiteral("LayoutTypes"), config->LayoutTypesList);
    const QString syslib = config->ConfigSystem()->SyslibFolder();
    const QString layoutList =
        RegReadString(graphic, QStringLiteral("LayoutList"), QStringLiteral("Default"), QString());
    if (!QFileInfo::exists(layoutList))
        RegWriteString(graphic, QStringLiteral("LayoutList"), QStringLiteral("Default"),
                       syslib + QStringLiteral("QUARDEF.YLL"));
    const QString palettes =
        RegReadString(graphic, QStringLiteral("UserPalOpt"), QStringLiteral("Directory"), QString());
    if (!QFileInfo(palettes).isDir())
        RegWriteString(graphic, QStringLiteral("UserPalOpt"), QStringLiteral("Directory"),
                       QFileInfo(syslib).isDir() ? syslib : config->ConfigSystem()->ProgramDataFolder());
    keep(QStringLiteral("System\\"), QString(), QStringLiteral("RootDir"),
         QFileInfo(config->QuarvoIniFileName()).absolutePath() + QLatin1Char('/'));
    keep(QStringLiteral("System\\"), QString(), QStringLiteral("Build"), QStringLiteral("Y2600721"));
}

void TQuarvoProgramStart::Done_WriteRegConfig()
{
    try {
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        if (!config) return;
        RegWriteStringList(QStringLiteral("ChildWindows\\QUARVOMAIN"), QStringLiteral("ProjectHistory"),
                           QStringLiteral("H"), config->ProjectHistoryList);
        RegWriteStringList(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("GraphicHistory"),
                           QStringLiteral("H"), config->GraphicHistoryList);
        RegWriteSectionValues(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("LayoutTypes"),
                              config->LayoutTypesList);
    } catch (...) {
        QuarvoLogCaught(u"Done_WriteRegConfig");
        // Settings that cannot be written are not worth keeping the program open.
    }
}

void TQuarvoProgramStart::FormDestroy()
{
    if (FDestroyed) return;
    FDestroyed = true;
    if (FWindow) {
        QuarvoStartupReport(QStringLiteral("trees databases=%1 system=%2")
                                .arg(TreeReport(FWindow->DB_TreeView), TreeReport(FWindow->SY_TreeView)));
        FWindow->removeEventFilter(this);
        try {
            FWindow->Done_PositionToRegistry();
        } catch (...) {
            // The window's position is not worth stopping the shut-down for.
            QuarvoLogCaught(u"Done_PositionToRegistry");
        }
        // Method windows still open (an end without the window's close, which
        // closes them) go before the documents they show: the quick view's
        // layouts, the databases, the registries.
        if (FHandler) FHandler->Methods().CloseAllQuarvoMethods();
        FWindow->Done_YOMDesign();
    }
    // While the databases and registries its documents use are still there.
    DoneQuarvoQVLayouts();
    QuarvoUIBridge() = TQuarvoUIBridge();
    QuarvoUIHandler().Databases = nullptr;
    QuarvoUIHandler().MainWindow = nullptr;
    FDatabases.reset();
    if (QuarvoObjectLoader() == FObjectLoader.get()) SetQuarvoObjectLoader(nullptr);
    FObjectLoader.reset();
    FSystem.reset();
    FreeGlobalImageLists();
    Done_WriteRegConfig();
    if (Services.FreeHelpSystem) Services.FreeHelpSystem();
    FreeSystemRegistries();
    SetQuarvoSystemDataLoaded(false);
    FreeSolutionDesign();
    StopSQLLog();
    FreeTransitionEffects();
    FreeGlobalObjects();
    // The queue's hook reaches the handler and the queue of this object.
    SetQuarvoPublicationStartupQueue(nullptr);
    FHandler.reset();
    FreeQuarvoConfig();
    FreeStringResources();
    SetQuarvoStringResourcesMadeHook(nullptr);
}

int TQuarvoProgramStart::Run()
{
    try {
        Init_CreateApplication();
    } catch (...) {
        FailStartup(std::current_exception());
        QuarvoStartupReport(QStringLiteral("start-up failed"));
        FormDestroy();
        return 1;
    }
    // The error window is made for the first error, not on the way to the
    // window.
    FErrorDialogWanted = true;
    QuarvoStartupReport(QStringLiteral("deferred to first use: error window"));
    if (QuarvoStartupUnattended())
        QuarvoApplication::SetExceptionHandler([this](std::exception_ptr E) { ShowError(E); });
    // A tray start may run its start-up actions before any window shows;
    // otherwise the progress window is made once the window has shown.
    if (FWindow->StartAsTray) {
        FProgress = std::make_unique<TYAction>();
    } else {
        FProgressWanted = true;
        QuarvoStartupReport(QStringLiteral("deferred to after the first show: progress window"));
    }
    bool intervalGiven = false;
    const int interval = qEnvironmentVariableIntValue("QUARVO_SPLASH_INTERVAL_MS", &intervalGiven);
    if (QuarvoStartupUnattended() && intervalGiven && interval >= 0) SplashInterval = interval;
    int status = FExitStatus;
    if (status == 0) {
        if (!FWindow->StartAsTray) FWindow->show();
        status = QCoreApplication::exec();
    }
    if (FExitStatus != 0) status = FExitStatus;
    FProgressWanted = false;
    FProgress.reset();
    FErrorDialogWanted = false;
    FErrorDialog.reset();
    FormDestroy();
    QuarvoApplication::SetMainForm(nullptr);
    FWindow.reset();
    return status;
}
