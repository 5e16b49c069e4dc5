// The graphic editor window (method 47): an inner main window with the
// editor's six tool bars, the page control with one tab per open document
// (each tab's widget its surface), the caption line and the status bar of
// five two-line panels. It opens, creates, closes, saves and prints
// documents, shows layout lists with the selected object in their first
// object frame, and tells the main window when its pages change (code 6).
// Its tool buttons set the surface's mouse mode; its edit, arrange and
// preferences menus and its keys run the surface's editing commands.
//
// Beside the page area the property panel shows and edits what the user
// works on; the user palette is a tool window of its own; the section and
// site-plan tool windows come from the factory their library installs
// (without one there are none).
//
// The window has two modes: the detail view (the pages of open documents)
// and the quick view (the quick-view layout tree in the property panel, one
// page showing the chosen layout with the objects of the window's node, or
// the thumbnails of the chosen folder). The status bar shows exactly in the
// detail view.
#pragma once

#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/graphics/TGRF_Pages.h"
#include "ui/graphics/TGRF_PropertyPanel.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"

#include <QMap>

#include <functional>

class QAction;
class TYClass_Database;
class TTool_Palette;
class QActionGroup;
class QLabel;
class QMainWindow;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class TQuarvoStatusBar;
class TQV_ThumbView;
class TYClass_QVLayout;
class TYClass_QVLayouts;
class TYClass_Section;

enum class TGrfViewMode { Detail, Quick };

// A panel of the status bar: the text before the first tab on the first
// line, the rest one text height lower; centred or from the left.
class TGrfStatusPanel : public QWidget {
    Q_OBJECT
public:
    TGrfStatusPanel(int Width, bool Centred, QWidget* Parent = nullptr);
    QString Text() const { return FText; }
    void SetText(const QString& Text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QString FText;
    bool FCentred;
    int FWidth;
};

class TGRF_MAIN : public TQuarvoMethodForm, public IQuarvoGraphicMethod, public IQuarvoGraphicWindowTarget {
    Q_OBJECT
public:
    explicit TGRF_MAIN(QWidget* Parent = nullptr);
    ~TGRF_MAIN() override;

    // ---- The method window's steps
    void InitMethodForm() override;
    void DoneMethodForm() override;
    void CreateHintsAndTags() override;
    void SetControlText() override;
    void SetControlStatus() override;
    bool GetControlStatus(qint32 Tag) override;
    qint32 GetHelpID() const override { return 33; }
    void LanguageChanged() override;
    bool PrepareNode() override;
    void ShowNodeData() override;
    void InitAfterShow() override;
    bool CanDestroyMethod() override;
    void HandleObjDataChange(TMethodIdent SenderType) override;
    void DatabaseOpenEvent(const QString& DatabaseName) override;
    void YOMEvent_RemoveObject() override;
    void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled) override;
    void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled) override;

    // ---- IQuarvoGraphicMethod
    void QuickView_Off() override { QuickView_Off(false); }
    void SetStartWithQV(bool Value) override { StartWithQV = Value; }
    void COM_OpenGraphicFile(const QString& IniText) override;
    void QuickView_COMLayoutNeeded(const QString& Text) override;

    // ---- IQuarvoGraphicWindowTarget
    // From the main window (its section and site-plan methods for a node).
    void DoGeoProfil() override;
    void DoLageplan() override;
    void MsgFromPalette(int Code, qint64 Param) override;
    void ChangeQUARDEFSign() override;
    void ShowDetailView() override { QuickView_DetailViewNeeded(); }
    void LoadGraphicFile(const QString& FileName) override;
    void SetLoadOnStartFile(const QString& FileName) override { LoadOnStartFile = FileName; }
    void QuickView_On() override;

    // ---- Quick view (TGRF_MAIN_QuickView.cpp)
    TGrfViewMode ViewMode() const { return FViewMode; }
    bool QuickView_Visible() const { return FViewMode == TGrfViewMode::Quick; }
    // WorkWithLayout: the current layout goes to the detail view for editing.
    void QuickView_Off(bool WorkWithLayout);
    void QuickView_SwitchMode();
    void QuickView_DetailViewNeeded();
    void QuickView_ToogleFullScreen();
    bool QuickView_FullScreen() const;
    void QuickView_SetTBSVisible();
    void QuickView_HideFullGraphic();
    void QuickView_ShowFullGraphic();
    void QuickView_ChangeVisuals();
    void QuickView_HandleTVChange(TGRF_Page* Page);
    void QuickView_HandleGOMChange(TGRF_Page* Page, TYOM_Elementar* Node, bool NewSelection,
                                   bool RefreshProps);
    void QuickView_HandlePropChange(TGRF_Page* Page, int Code);
    void QuickView_ThumbsDblClick(TY_Quarvo* Object);
    void QuickView_AssignYOMObjects(TGRF_Page* Page);
    void QuickView_Calculate(TGRF_Page* Page);
    void QuickView_CheckCalculate(TGRF_Page* Page);
    // The layout prints itself (calculated first when it waits for F5);
    // Print refreshes the panel and the page afterwards, also on errors.
    void QuickView_Print(TGRF_Page* Page);
    void QuickView_ExecutePrint(TGRF_Page* Page);
    // Whether the current layout may be worked on; the message of a
    // refusal uses the caption resource.
    bool QuickView_CheckQVWorking(quint32 CaptionID, TGRF_Page*& Page);
    void QuickView_QVWork();
    void QuickView_QVMakeThumb();
    void QuickView_QVConfig();
    bool ExecuteQuickViewCommand(qint32 Tag);
    bool GetQuickViewControlStatus(qint32 Tag, bool& Enabled) const;
    // A node of the object manager in the quick view (ignored with Ctrl held).
    void QuickView_NodeChanged(TYOM_Elementar* Node);
    // The active page's current quick-view layout (the tree owns it).
    TYClass_QVLayout* CurrentQVLayout() const;
    TQV_ThumbView* QVThumbView() const { return FQVThumbView; }
    QWidget* QVThumbPanel() const { return FQVThumbPanel; }
    QWidget* HistoryPanel() const { return FHistoryPanel; }
    QToolButton* BTHisPrev() const { return FBTHisPrev; }
    QToolButton* BTHisNext() const { return FBTHisNext; }
    QLabel* QVToolsLabel() const { return FQVToolsLabel; }
    QToolBar* QVGrfTools() const { return FQVGrfTools; }
    bool QVCalculationStopped = false;
    // The Ctrl key as the object manager's selection sees it (tests).
    std::function<bool()> CtrlHeld;
    // The preview dialog (ShowMakeThumbDialog unless replaced) and the quick
    // settings' property dialog (ShowPropertiesDlg unless replaced).
    std::function<bool(TYClass_Graphic& Graphic, QPoint At)> MakeThumbDialog;
    std::function<bool(TY_Quarvo& QVClasses)> QuickSettingsDialog;
    QWidget* QVToolPanel() const { return FQVToolPanel; }

    // ---- Pages
    TGRF_Pages& GRFPages() { return FPages; }
    QTabWidget* PageCt() const { return FPageCt; }
    TGRF_Page* GetActGRFPage() const;
    TYGPaintForm* ActiveSurface() const;
    bool WechsleGRFPage(bool GoBack);
    void RemoveGraphicPage(int Index);
    void RemoveActGraphicPage();
    // The image of a tab (the program's property images): 144 layout list,
    // 145 layout, 59 graphic; -1 for an index outside the pages.
    int PageCtGetImageIndex(int Index) const;

    // ---- File commands
    void DoFileNew(bool InsertPage);
    void DoFileOpen();
    void LoadFile(const QString& FileName, bool UseActPage, bool InsertPage, bool ShowExceptions);
    void LoadFileFromHistory(int EntryNumber);
    void AddFileToHistory(const QString& FileName);
    // The configuration's graphic history, newest first.
    QStringList& GraphicHistory();
    void DoFileClose();
    bool TryRemoveAllPages();
    // A page whose document must show its section finish dialog finishes its
    // section work; false when the user cancelled.
    bool FinishSectionWork(TGRF_Page* Page);
    // The link-type dialog the section finish asks; none: the one installed
    // for every editor (SetQuarvoSectionFinishDialog), and without that each
    // section keeps its own link (a scene that needs the object's data links).
    using TSectionFinishDialog =
        std::function<bool(QObject* Owner, TYClass_Section& Section, bool MayChoose, bool& LinkToObjects)>;
    void SetSectionFinishDialog(TSectionFinishDialog Dialog);
    bool PageNeedsCloseQuery(TGRF_Page* Page);
    // Whether the page may close: a page with unsaved changes asks
    // Yes (save, then close), No (close) or Cancel (keep it).
    bool ConfirmPageClose(TGRF_Page* Page);
    void DoFilePrint();
    // Save into the page's file (a new document asks for one); Save as
    // always asks. Whether the page was saved.
    bool DoFileSave();
    bool DoFileSaveAs();
    // The layout-list page's list shows the layout (with the window's node
    // when AssignNodeData).
    bool SetNewLayoutListLayout(TGRF_Page* Page, qint32 LayoutNumber, bool AssignNodeData);

    // ---- Commands by tag
    void ExecuteToolButtonClick(qint32 Tag);

    // ---- Layout lists and layout collections (TGRF_MAIN_LayoutLists.cpp)
    // The report buttons and the file menu's "Layout list" sub-menu.
    void CreateLayoutListCommands();
    // A command of a button or menu item whose errors are shown (SafeExecute).
    QAction* AddSafeCommand(QToolBar* Bar, qint32 Tag, int Glyph, const char* Name);
    bool ExecuteLayoutListCommand(qint32 Tag);
    bool GetLayoutListControlStatus(qint32 Tag, bool& Enabled) const;
    void DoReportLayout(bool Forward);
    void DoSelectLayout();
    void DoEditGllConfig();
    void DoEditGLLConvert();
    void DoEditGLC();
    void DoNewGLC();
    void EditGLC(const QString& FileName);
    QMenu* LayoutListMenu() const { return FLayoutListMenu; }
    // The file dialogs of the layout-collection commands (tests answer
    // them); unset, the program's file dialogs.
    std::function<bool(QString& FileName)> AskCollectionSaveName;
    std::function<bool(QString& FileName)> AskCollectionOpenName;

    // ---- Document-archive pages (TGRF_MAIN_Archive.cpp)
    // Entries reach the window as archive classes that offer
    // IQuarvoGraphicArchiveEntry; ExtraData, when given, is the graphic to
    // show (not owned).
    bool ADCUsedInMethod(const QString& DatabaseName, qint32 DocumentID) override;
    bool ADCCanDatabaseClose(const QString& DatabaseName) override;
    void ADCProjectDelete(const QString& DatabaseName, const QString& ProjectID) override;
    // The document shown for the entry; null when a page showed it already
    // (activated) or its database is not configured (the page stays empty).
    TY_Quarvo* ADCLoadDocument(TY_Quarvo* Document, TY_Quarvo* ExtraData) override;
    int FindADCPage(const QString& DatabaseName, qint32 DocumentID) const;
    enum TGRFADCDocType : quint8 {
        grfad_unknown,
        grfad_AssistentRunning,
        grfad_grafik,
        grfad_dbgrafik,
        grfad_layout,
        grfad_dblayout,
        grfad_layoutlist,
        grfad_dblayoutlist,
    };
    TGRFADCDocType ADCGetGRFDocType() const;
    void ADCDataChanged(TYClass_Database* Database);

    // ---- The view menu and the user palette (TGRF_MAIN_Palette.cpp)
    void CreateViewMenu();
    QMenu* ViewMenu() const { return FViewMenu; }
    bool ExecutePaletteCommand(qint32 Tag);
    // Palettes (230): the check mark opens or closes the palette window.
    void DoPalette();
    void ShowPalette();
    void ClosePalette();
    // Reopens the palette when it was open when the window last closed.
    void RestorePalette();
    TTool_Palette* PaletteWindow() const;

    // ---- Cross section, site plan, attribution (TGRF_MAIN_Tools.cpp)
    void CreateExtrasMenu();
    QMenu* ExtrasMenu() const { return FExtrasMenu; }
    bool ExecuteToolCommand(qint32 Tag);
    bool GetToolControlStatus(qint32 Tag, bool& Enabled) const;
    // The document's master section or site plan on the active page (a
    // new page right of a layout list); started, or selected when its
    // work runs already. CallFromYOM: the node's objects are to be added.
    void StartSectionOrSitePlan(bool Section, bool CallFromYOM);
    // After a tree selection: the section's object list shows the objects
    // tool window bound to it, its line the line tool window; any other
    // node hides both.
    void CrossSection_HandleTVChange(TY_Quarvo* Selected);
    // The tool window of that kind, or null.
    QWidget* SectionToolWindow(TQuarvoSectionToolKind Kind) const;
    // Codes 35 and 37: the method's node through the installed objects
    // window of the section or site plan; false without such a window (the
    // editor then adds the node itself).
    bool AddNodeThroughToolWindow(TQuarvoSectionToolKind Kind);
    // The objects of the window's node (its query, executed when it has not
    // run; a node of one object that object) into the active page's master
    // section, on a line through them when it has none yet, or into its
    // master site plan (codes 35 and 37, posted by a start from the object
    // manager); false when none was added.
    bool AddNodeToSection(TYOM_Elementar* Node);
    bool AddNodeToSitePlan(TYOM_Elementar* Node);
    bool CrossSection_CanShowMethod() override;
    void SelectInPanel(TY_Quarvo* Object);
    // The attribute definition dialog of the object types (installed by
    // their library): edits the descriptor; true with OK. Without it
    // Attribution is disabled.
    using TAttributeDefinitionDialog = std::function<bool(QString& Descriptor)>;
    static void SetAttributeDefinitionDialog(TAttributeDefinitionDialog Dialog);
    void DoAttribute();
    // The section tool's preferences (1020, the section button's popup).
    void CmdToolConfigClick();

    // ---- Drops (TGRF_MAIN_Drops.cpp)
    // Code 14: the dropped node into the surface's drop frame (appended
    // with Ctrl held at the drop, when the frame allows it), under the
    // progress window; the frame's collected errors are shown.
    void DropNodeIntoFrame(bool CtrlAtDrop);

    // ---- The editor's dialogs (TGRF_MAIN_Dialogs.cpp)
    bool ExecuteDialogCommand(qint32 Tag);
    bool GetDialogControlStatus(qint32 Tag, bool& Enabled) const;
    // Snap preferences: the snap distance, also while snapping is off.
    void DoOptVSnap();
    QAction* CommandAction(qint32 Tag) const { return FActions.value(Tag); }

    // ---- Preferences, view and the inert file commands (TGRF_MAIN_Options.cpp)
    void CreateOptionCommands();
    void CreateOptionHints();
    bool ExecuteOptionCommand(qint32 Tag);
    bool GetOptionControlStatus(qint32 Tag, bool& Enabled) const;
    // Show polygon points (216): the program-wide node display switched.
    void DoOptPP();
    // Preferences (219): the environment dialog with the undo figures of
    // all pages; then every page keeps the steps the limits allow, and the
    // panel moves when its side changed.
    void DoOptEnv();
    void DoShowSigDef();
    void DoReportPrint();
    void PUViewPopup();
    QMenu* ExportMenu() const { return FExportMenu; }

    // ---- Commands, tools and keys (TGRF_MAIN_Commands.cpp)
    void SetDrawObjekt(qint32 Tag);
    void ResetToPointerMode();
    // Every button of the tool group goes up: 1 the drawing tools, 2 the
    // frame and log tools, 3 zoom and pan.
    void ReleaseToolButtons(quint8 Group);
    void SelectSectionTool();
    void SelectPanTool();
    void DoSectionToolEnd();
    // The window's key handler (an application event filter limited to
    // this window's widgets); whether the key was consumed.
    bool KeyDown(int Key, Qt::KeyboardModifiers Shift);
    // Whether an edit field of the property panel has the focus (the keys it
    // blocks are left to it); none without a panel.
    std::function<bool()> PanelEditActive;
    // The tab's context menu shows the file menu through this (tests).
    std::function<void(QMenu&)> OnShowFileMenu;
    bool FilePopupFromTab = false;
    // SetControlStatus once in the next turn of the event loop.
    void ScheduleControlStatus();
    // ExecuteToolButtonClick with its error shown.
    void SafeExecute(qint32 Tag);
    QMenu* EditMenu() const { return FEditMenu; }
    QMenu* ArangeMenu() const { return FArangeMenu; }
    QMenu* OptionsMenu() const { return FOptionsMenu; }
    QMenu* FileMenu() const { return FFileMenu; }
    void PUEditPopup();
    void PUArangePopup();
    void PUOptionsPopup();

    // Puts the node's objects into the first object frame of every
    // layout-list page (null empties them).
    void ApplyNodeToPages(TYOM_Elementar* Node);
    static bool IsGraphicSourceNode(const TYOM_Elementar* Node);

    TGrfStatusPanel* StatusPanel(int Index) const { return FPanels[Index]; }
    TQuarvoStatusBar* MethodStatusBar() const { return FStatusBar; }
    QLabel* CaptionPanel() const { return FCaptionPanel; }
    QMainWindow* ToolHost() const { return FToolHost; }

    // ---- Property panel (TGRF_MAIN_PropertyPanel.cpp)
    void Props_PreparePanel();
    void Props_WriteRegEntries();
    bool Props_PageActive() const;
    void Props_Show();
    void Props_Close();
    void Props_SwitchVisible();
    void PROP_SetPanelPos();
    void CheckPropsElement();
    void ClosePropsElementConnection();
    void BeforePropsElementDelete();
    void BeforePropsElementDataChange();
    void StopPropsElementConnection();
    void StartPropsElementConnection();
    // Runs a command that changes the document's structure with the panel
    // let go, and binds it again also when the command fails.
    void RunWithPropsStopped(const std::function<void()>& Command);
    // The editing command Tag, with the panel let go around it when it
    // changes the document's structure (GrfCommandChangesStructure).
    bool ExecuteEditingCommandWithProps(qint32 Tag);
    void RefreshPropsData(int Param);
    void RefreshPropsTree();
    bool PropsEditFieldActive() const;
    // Another page shows: the panel lets go of the object it was bound to,
    // whose unrecorded change becomes an undo step of the document of the
    // page it was bound on. On that page still, nothing changes.
    void Props_PageChanging();
    // Lets go of the bound object as ClosePropsElementConnection does, and
    // also of one bound while the panel was hidden.
    void Props_LetGo();
    void PNPropCloserClick();
    void PNPropExpandClick();
    void PNPropUpClick(bool Home);
    void PNPropHelpClick();
    void DoEditObjParams();
    void DoSelectLayer();
    void DoFilePage();
    TGrfPropertyPanel& PropertyPanel() const { return *FProps; }
    TQuarvoFrameHandler* GraphicFrameHandler() const { return FProps->FrameHandler(); }
    bool PropConnectionStopped = false;
    // The surface whose document holds the bound object: after a tab change
    // it is no longer the active one.
    QPointer<TYGPaintForm> FPropsSurface;
    bool PropChangeInWork = false;

    bool StartWithQV = false;
    QString LoadOnStartFile;
    quint32 SectionBegStep = 0;

    // Asks for the file name of Save as (the program's save dialog);
    // false when cancelled. Replaceable for tests.
    std::function<bool(QString& FileName)> AskSaveFileName;

protected:
    void customEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The two loaders of LoadFile's page.
    virtual void LoadGraphicIntoPage(TGRF_Page& Page, const QString& FileName);
    virtual void LoadLayoutListIntoPage(TGRF_Page& Page, const QString& FileName);
    // The number of objects of the node's query result (0 without node).
    virtual qint32 QuickView_NodeObjectCount(TYOM_Elementar* Node);

private:
    // ---- Quick view
    void CreateQuickViewControls(QWidget* Central);
    void CreateQuickViewHints();
    void ApplyViewMode(TGrfViewMode Mode);
    void QuickView_ShowLayoutTools(bool HasGraphic);
    bool QuickView_CtrlHeld() const;
    TGrfViewMode FViewMode = TGrfViewMode::Detail;
    QWidget* FQVToolPanel = nullptr;
    QWidget* FQVThumbPanel = nullptr;
    QLabel* FQVToolsLabel = nullptr;
    TQV_ThumbView* FQVThumbView = nullptr;
    QToolBar* FQVGrfTools = nullptr;
    bool FQVAutoFullScreen = false;

    QMenu* FLayoutListMenu = nullptr;
    QMenu* FViewMenu = nullptr;
    QMenu* FExtrasMenu = nullptr;
    QMenu* FExportMenu = nullptr;
    QPointer<QWidget> FPalette;  // a TTool_Palette
    void CreateControls();
    // A page with its tab at Index, its surface reporting to this window.
    TGRF_Page* AddPage(int Index);
    QAction* AddCommand(QToolBar* Bar, qint32 Tag, int Glyph);
    void HandleSurfaceMessage(qint32 Code, qint64 Value);
    // Before another tab shows: the page left goes back to the pointer mode.
    void PageCtChanging();
    bool GraphicHasNoSectionWork(TGRF_Page* Page) const;
    TSectionFinishDialog FSectionFinishDialog;
    void PageCtChange();
    void InternalHandleMouseWheel(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled, bool Down);
    void SurfaceWheel(TYGPaintForm& Surface, const QWheelEvent& Event);
    void RefreshTab(int Index);
    void SaveToolbars();
    bool SavePageTo(TGRF_Page& Page, const QString& FileName);
    // The panel's widgets beside the page area; the splitter that holds both.
    QWidget* CreatePropertyPanel(QWidget* PageArea);
    void HandlePropertyChangeEvent(const TQuarvoFrameEvent& Event);
    void HandlePropertyChange(const TGrfPropertyMessage& Message);
    std::unique_ptr<TGrfPropertyPanel> FProps;

    QMainWindow* FToolHost = nullptr;
    QTabWidget* FPageCt = nullptr;
    QLabel* FCaptionPanel = nullptr;
    // The quick view's link-jump history: shown while the surface keeps one.
    QWidget* FHistoryPanel = nullptr;
    QToolButton* FBTHisPrev = nullptr;
    QToolButton* FBTHisNext = nullptr;
    TQuarvoStatusBar* FStatusBar = nullptr;
    TGrfStatusPanel* FPanels[5] = {};
    QMap<qint32, QAction*> FActions;
    QMenu* FFileMenu = nullptr;
    QList<QAction*> FHistoryActions;
    TGRF_Pages FPages;
    std::vector<std::unique_ptr<QWidget>> FToolWindows;
    QStringList FOwnHistory;
    bool FInPageChange = false;

    // ---- Commands (TGRF_MAIN_Commands.cpp)
    void CreateEditingCommands();
    void CreateEditingHints();
    bool ExecuteEditingCommand(qint32 Tag);
    // Whether the tag is one of these commands (then Enabled is its state).
    bool GetEditingControlStatus(qint32 Tag, bool& Enabled) const;
    QActionGroup* FToolGroup = nullptr;
    QMenu* FEditMenu = nullptr;
    QMenu* FArangeMenu = nullptr;
    QMenu* FOptionsMenu = nullptr;
    qint32 FSnapDistance = 0;
    bool FControlStatusPending = false;
};
