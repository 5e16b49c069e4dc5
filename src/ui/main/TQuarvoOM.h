// The program's only top-level window: the object manager (the database tree
// and the system tree on two pages), the method list of the selected node,
// and the method area in which the embedded method windows appear one at a
// time above the strip of buttons for all open embedded methods. The window
// also carries out the codes of the program's window message ("Quarvo-MY3"),
// takes files dropped on it and previews the keys of its children.
//
// The program start creates it, hands it the two tree roots and the method
// handler (Init_YOMDesign), and calls the hooks below; the window owns
// neither the roots nor the handler.
#pragma once

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/users/Quarvo_MethodIdents.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <exception>
#include <functional>
#include <vector>

class QColor;
class QFrame;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMimeData;
class QSplitter;
class QStatusBar;
class QStackedWidget;
class QSystemTrayIcon;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;
class TQuarvoImageList;
class TQuarvoMethodForm;
class TQuarvoMethodHandler;
class TQuarvoMethods;
class TQuarvoTreeView;
class TY3_Method;
class TY3_MethodList;
class TY_Quarvo;
class TYOM_Elementar;
class TYOMDB_Databases;
class TYOMSY_System;

// The start-up actions of the program start that codes of the window message
// run (each empty until the start binds it).
struct TQuarvoOMStartupHooks {
    std::function<void()> CheckStartUpMethods;    // code 33, and after code 62
    std::function<void()> DoShutDown;             // code 35
    std::function<void()> DoFinishOnlineUpdate;   // code 68
    std::function<void()> DoOnlineUpdate;         // code 74
    std::function<void()> InstallLoctypesUpdate;  // code 82
};

// What the window asks of the world outside it; tests replace the parts.
struct TQuarvoOMServices {
    // The help viewer: toggle (code 42, Alt+F1) and a topic (code 83).
    std::function<void()> ToggleHelpDialog;
    std::function<void(qint32 TopicID)> ShowHelpDialog;
    // Whether the configuration allows user databases (dropped Access files).
    std::function<bool()> UserDatabasesAllowed;
    // Adds a database of the name with the connection text of the Access
    // file to the application's list; the index in the list, -1 when it
    // could not be added. Unbound: no database is added.
    std::function<int(const QString& Name, const QString& FileName)> AddAccessDatabase;
    // Adds a configured database of the name (code 64); the index, or -1.
    std::function<int(const QString& Name)> AddDatabaseByName;
    // The names of the configured databases (to make a new name unique).
    std::function<QStringList()> DatabaseNames;
    // Shows an exception in the error dialog.
    std::function<void(std::exception_ptr E)> ShowException;
    // The SQL log: whether it runs, start, and stop (returns the log file).
    std::function<bool()> SQLLogRunning;
    std::function<void()> StartSQLLog;
    std::function<QString()> StopSQLLog;
    // The protocol viewer.
    std::function<void(const QStringList& Lines, const QString& Caption, const QString& Label)> ShowProtokoll;
    // Whether the progress window reports a running operation.
    std::function<bool()> ActionRunning;
    // The database root's new object from the object editor (code 21) and
    // the selection of a document entry (code 62).
    std::function<void()> NewObjectFromBaseEditor;
    std::function<void()> TrySelectDocEntry;
    // The error dialog takes its texts (with the window's captions).
    std::function<void()> SetErrorDialogResources;
    // Pops a menu up at a screen point (the menu's own popup unless set).
    std::function<void(QMenu& Menu, QPoint At)> PopupMenu;
};

class TQuarvoOM : public QMainWindow {
    Q_OBJECT
public:
    explicit TQuarvoOM(QWidget* Parent = nullptr);
    ~TQuarvoOM() override;

    // ---- State the program start reads and writes ----
    TQuarvoTreeView* DB_TreeView = nullptr;
    TQuarvoTreeView* SY_TreeView = nullptr;
    bool FirstActivate = true;
    bool StartAsTray = false;
    int MethIconLeft = 0;
    int StartUpMethodsCount = 0;
    // The state of the F9 panel toggle.
    bool YOM_CloseMode = true;
    int SavedPNMethodSize = 0;
    int SavedPNYOMSize = 280;
    QSystemTrayIcon* QuarvoTrayIcon = nullptr;
    bool FInTreeViewOnExpanding = false;
    // A file or parameter text for the next method started without a
    // payload of its own (the command line's file).
    QString COMMethodParams;
    TQuarvoOMStartupHooks StartupHooks;
    TQuarvoOMServices Services;
    // Called on every activation of the window (the program start runs its
    // first activation from it).
    std::function<void()> OnFormActivate;
    // Called on a language change after the methods had theirs (the
    // program's palettes, the object-type variables, the progress window,
    // the help system's language package).
    std::function<void()> OnLanguageChanged;

    // ---- Set-up ----
    // The run-time layout: both trees over their roots, the method list, the
    // menus, drops, keys, and the method area of the handler's keeper.
    // Called once.
    void Init_YOMDesign(TYOMDB_Databases& Databases, TYOMSY_System& System, TQuarvoMethodHandler& Handler);
    // Lets both trees go of their nodes (before the roots are freed).
    void Done_YOMDesign();
    // Captions and hints, at start and on a language change.
    void Init_SetControlResources();
    // The object panel's width ("ObjectsWidth", 150 to 800, else 280) and
    // the window's placement ("PositionProfile", else the work area).
    void Init_PositionFromRegistry();
    void Done_PositionToRegistry();
    // The tray icon, hidden (none where the platform has no tray).
    void Init_CreateTrayIcon();
    // Code 28: all method classes registered again, the method list rebuilt.
    void Init_RebuildMethodClasses();
    // Installs the window as the receiver of the program's window message
    // (uninstalled on destruction).
    void InstallMessageReceiver();

    // ---- The start-up finished flag ----
    bool StartupFinished() const { return FStartupFinished; }
    // Sets the flag and opens the files that arrived before it.
    void SetStartupFinished();
    // The start-up ended without finishing: the files waiting for it are
    // dropped, each with a message.
    void SetStartupFailed();

    // ---- Operations ----
    // The start button: only after start-up has finished.
    void TB_StartClick();
    // Opens the file in the graphic window (starting it when not open).
    void YOM_LoadGraphicFile(const QString& FileName);
    void YOM_LoadGraphicFile() { YOM_LoadGraphicFile(COMMethodParams); }
    // Carries out one code of the window message; an exception inside is
    // shown in the error dialog. Codes above 86 and codes without an action
    // do nothing.
    void HandleMainMessage(const TQuarvoMainMessage& Message);
    // A request of another process (codes 17, 23, 60, 64, 65 only); the
    // payload is checked first. False when it was refused.
    bool HandleExternalRequest(int Code, const QString& Payload);
    void BringApplicationToFront();
    QPoint GetCenterPos() const;
    // What a command this build lacks says: "Not available in this version".
    static QString NotAvailableText();
    // A text in the status bar for a few seconds.
    void ShowStatusText(const QString& Text);

    // ---- Trees, method list, methods ----
    TQuarvoTreeView* ActiveTree() const;
    TYOM_Elementar* SelectedNode() const;
    bool DatabasePageActive() const;
    // Switches the page when the open methods let the node change.
    bool SetActivePage(int Index);
    void YOM_ShowMethods();
    bool YOM_StartMethod(TMethodIdent AType, qint32 AGlbIndex, QPoint APos, TEW_PosType APosType,
                         const std::function<void(TQuarvoMethodForm*)>& OnCreate = {},
                         TY_Quarvo* MethodParams = nullptr);
    TQuarvoMethodForm* TB_StartAnTool(TMethodIdent AType,
                                      const std::function<void(TQuarvoMethodForm*)>& OnCreate = {});
    void YOM_SetFocus();
    QPoint YOM_GetSelNodePos() const;

    // ---- Active-method strip ----
    void YOM_RefreshActiveMethodList();
    void YOM_ActiveMethodClick(int Tag);
    void YOM_HighlightActiveMethod(TMethodIdent Ident);
    void YOM_ShowF8ActiveMethod(bool Previous);
    void YOM_CheckIconScoller();
    void BT_CloseAllMethodsClick();

    // ---- Panels ----
    void YOM_ShowYOM();
    void YOM_HideYOM();
    void YOM_ShowMethodList();
    void YOM_HideMethodList();
    void YOM_HideFull();
    void YOM_ShowFull();
    // The method-list panel shown or hidden, the window widened or narrowed
    // by its width.
    void TB_ShowPNMethods();
    void TB_HidePNMethods();
    bool ObjectPanelVisible() const;
    bool MethodListVisible() const;

    // ---- Menus ----
    // The menus, filled as when they pop up.
    void FillFileMenu();
    void FillInfoMenu();
    void FillHelpMenu();
    void FileMenuHistClick(const QString& Entry);
    // The user-interface language becomes the language of the item; the
    // open methods, the captions, the trees and the lists follow.
    void FileMenuLanguageClick(TResourceLanguage Language);
    // The unit system of the index in the list of unit systems (none for an
    // index without one), when the open methods let the node change.
    void FileMenuUnitSystemClick(int Index);
    void InfoMenuInfoToClick();
    void InfoMenuLogClick();

    // ---- Closing ----
    bool FormCloseQuery();

    // ---- Files dropped ----
    void YOM_CheckDragDropFromExplorer(const QMimeData& Data);

    // ---- Controls (named as the form's) ----
    QWidget* PN_Window = nullptr;
    QWidget* PN_YOMObjects = nullptr;
    QWidget* PN_YOM_Right = nullptr;
    QWidget* PN_YOM_Left = nullptr;
    QLabel* HLbFile = nullptr;
    QToolButton* BT_Filemenu = nullptr;
    QLabel* HLbObj = nullptr;
    QToolButton* BT_HideYOM = nullptr;
    QToolButton* BT_ShowYOM = nullptr;
    QTabWidget* MainPageControl = nullptr;
    QWidget* PageDatabases = nullptr;
    QWidget* PageSystem = nullptr;
    QWidget* ToolPanel = nullptr;
    QToolButton* TB_Start = nullptr;
    QToolButton* TB_QV = nullptr;
    QToolButton* TB_Graph = nullptr;
    QWidget* SplitterObjectsMethods = nullptr;
    QWidget* PN_YOMMethods = nullptr;
    QWidget* PN_ML_Right = nullptr;
    QWidget* PN_ML_Left = nullptr;
    QLabel* HLbMeth = nullptr;
    QToolButton* BT_HideMethodList = nullptr;
    QToolButton* BT_ShowMethodList = nullptr;
    QListWidget* MethodListView = nullptr;
    QWidget* PN_MethodActiveLeft = nullptr;
    QWidget* PN_MethodActive = nullptr;
    QWidget* MethodPanelTopList = nullptr;
    QWidget* PNLeft = nullptr;
    QToolButton* BT_MaximizeMethodWindow = nullptr;
    QToolButton* BT_MinimizeMethodWindow = nullptr;
    QLabel* LBActMeth = nullptr;
    QWidget* PNMethodScroll = nullptr;
    QToolButton* BTMethLeft = nullptr;
    QToolButton* BTMethRight = nullptr;
    QWidget* PNMethodScrollBound = nullptr;
    QWidget* MethodIconPanel = nullptr;
    QToolButton* BT_CloseAllMethods = nullptr;
    QToolButton* BT_Help = nullptr;
    QToolButton* BT_Info = nullptr;
    QMenu* FilePopup = nullptr;
    QMenu* InfoPopup = nullptr;
    QMenu* HelpPopup = nullptr;
    QMenu* DB_PopupMenu = nullptr;
    QMenu* SY_PopupMenu = nullptr;
    QStatusBar* StatusBar = nullptr;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend class TQuarvoOMTestAccess;
    // The method list's items and the popup menu's entries, made anew.
    void ShowMethodEntries(const TY3_MethodList* List, QMenu& Popup, const TQuarvoImageList& MethodImages,
                           const TQuarvoImageList& PopupImages,
                           const std::function<int(const TY3_Method&)>& PopupImageOf);
    using TCodeHandler = std::function<void(const TQuarvoMainMessage&)>;
    // The measures the window's files share.
    static constexpr int StripScrollStep = 75;
    static constexpr int CollapsedPanelWidth = 23;
    static constexpr int ObjectPanelMinWidth = 150;
    static constexpr int ObjectPanelMaxWidth = 800;
    static constexpr int ObjectPanelDefaultWidth = 280;
    static constexpr int MethodPanelDefaultWidth = 128;
    // The colour of the program's Windows colour value (red in the low byte).
    static QColor WindowsColor(quint32 Value);
    // The controls, in the steps below (in this order).
    void BuildLayout();
    void BuildObjectPanel(QHBoxLayout& Window);
    void BuildObjectHeading(QVBoxLayout& Right);
    void BuildTreePages(QVBoxLayout& Right);
    void BuildToolPanel(QVBoxLayout& Right);
    void BuildSplitter(QHBoxLayout& Window);
    void BuildMethodListPanel(QHBoxLayout& Window);
    void BuildMethodArea(QHBoxLayout& Window);
    void BuildActiveMethodCaption(QHBoxLayout& Top);
    void BuildActiveMethodStrip(QHBoxLayout& Top);
    void BuildMethodAreaButtons(QHBoxLayout& Top);
    void BuildMenus();
    void BuildStatusBar();
    void ConnectControls();
    // Until the help system exists, its commands say so in the status bar.
    void ShowHelpNotAvailable();
    // The graphic buttons are enabled only while the graphic window exists.
    void SetGraphicButtonsAvailable();
    QString MethodHint(const TY3_Method& Method, bool Available) const;
    void BindDefaultServices();
    void BuildCodeTable();
    TQuarvoMethodHandler* Handler() const;
    TQuarvoMethods* Methods() const;
    TQuarvoTreeView* TreeOfPage(int Index) const;
    QMenu* PopupOfTree(const TQuarvoTreeView* Tree) const;
    TYOM_Elementar* NodeOfItem(const QTreeWidgetItem* Item) const;
    void YOM_TreeViewOnChange(TQuarvoTreeView* Tree);
    void YOM_TreeViewOnExpanding(QTreeWidgetItem* Item, bool& AllowExpansion);
    bool YOM_TreeViewRightMouseDown(TQuarvoTreeView* Tree, QPoint At);
    void YOM_PageChanged();
    bool YOM_PageChanging();
    void YOM_MinMaxMethodWindowState();
    void YOM_MethodListDblClick(QListWidgetItem* Item);
    void YOM_PopupClick(int Index);
    void YOM_ScrollStrip(int Delta);
    void YOM_F9();
    bool HandlePreviewKey(QKeyEvent& Event);
    void PopupMenu(QMenu& Menu, QPoint At);
    void ShowException(std::exception_ptr E);
    QString ParamText(const TQuarvoMainMessage& Message) const;
    QString TakeSettingsValue(const QString& Ident) const;
    void StartGraphicWithCallback(bool Section);
    void OpenFileAfterStartup(const QString& FileName);
    void ExpandDatabaseRoot();
    bool CanStartEntry(const TY3_Method& Method) const;

    std::array<TCodeHandler, 87> FCodeTable;
    bool FStartupFinished = false;
    bool FStartupFailed = false;
    bool FInstalledReceiver = false;
    bool FPageChangeForced = false;
    bool FInPageChange = false;
    bool FInKeyForward = false;
    std::deque<QString> FPendingFiles;
    TYOMDB_Databases* FDatabases = nullptr;
    TYOMSY_System* FSystem = nullptr;
    TQuarvoMethodHandler* FHandler = nullptr;
    ulong FLastWheelTimestamp = 0;
    int FLastPage = 0;
    // What the method list with the popup menu, and the strip, show now: a
    // node change that shows the same keeps their widgets.
    struct TShownMethodEntry {
        int Index, Ident, CallType, Image, PopupImage;
        bool Available;
        QString Name, ShortName;
        bool operator==(const TShownMethodEntry&) const = default;
    };
    struct TShownStripEntry {
        int Ident, Image;
        bool Visible;
        QString Title;
        bool operator==(const TShownStripEntry&) const = default;
    };
    std::vector<TShownMethodEntry> FShownMethodsKey;
    const QMenu* FShownMethodsPopup = nullptr;
    std::vector<TShownStripEntry> FShownStripKey;
};
