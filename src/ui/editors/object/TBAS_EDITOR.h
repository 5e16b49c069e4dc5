// The object data editor (TBAS_EDITOR): the method window of one location,
// borehole or measuring point opened from the object-manager tree. It loads
// the object with its tables through the objects access, shows one page at a
// time (general data, layers, samples, 1:n tables, links, the single
// groundwater table: masks and record grids), offers the commands as tool
// buttons, and saves the object as one unit of work, refusing a save over
// changes someone else saved meanwhile.
//   TBAS_EDITOR.cpp          set-up, clean-up, node, load and save, edit cycle
//   TBAS_EDITOR_Pages.cpp    pages, their builders, captions and status bar
//   TBAS_EDITOR_Commands.cpp tool buttons, dispatch, keys, record events
#pragma once

#include "core/TClipBoardCommand.h"

#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/TBAS_EDITOR_Buttons.h"
#include "ui/editors/object/TBAS_EDITOR_ObjectCommands.h"
#include "ui/editors/object/TBAS_EDITOR_Settings.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodForm.h"

#include "core/TY_Quarvo.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMainWindow;
class QScrollArea;
class QSplitter;
class QMenu;
class QToolBar;
class TQuarvoClassEditPanel;
class TYClass_UGL_Borehole;
class TQuarvoCxGrid;
class TQuarvoGeometrieEditorPanel;
class TQuarvoCxViewSettingsController;
class TQuarvoMaskEditor;
class TYClass_DBData_Object;
class TYClass_Database;
class TYClass_DatabaseProject;
class TYClass_Mask;
class TYClass_QuarvoEditObject;
class TYClass_Table;
class TSynLayerEdit;
class TLayerPreviewCxGrid;
class TY_Quarvo;
class TDataSeqPanel;
class TYClass_DataSeqImportFilter;
class QTabBar;
class TYOM_Elementar;
class TYClass_Record;
class TYClass_IDList;

// Save options of SaveData and SaveEditObject (bit values).
enum TBasSaveOption : quint8 {
    bso_AskFirst = 1,           // ask before saving; a refusal stops the command
    bso_RereadGeneralData = 2,  // read the general data back after saving
};

class TBAS_EDITOR : public TQuarvoMethodForm, public IQuarvoBaseEditorTarget {
    Q_OBJECT
public:
    explicit TBAS_EDITOR(QWidget* Parent = nullptr);
    ~TBAS_EDITOR() override;

    // ---- The framework's steps ----
    void CreateHintsAndTags() override;
    void SetControlText() override;
    qint32 GetHelpID() const override;
    // Both grids hold their painting while the language changes.
    void BeforeLanguageChanged() override;
    void AfterLanguageChanged() override;
    void LanguageChanged() override;
    // The page is built anew in the new units; what was typed stays.
    void UnitSystemChanged() override;
    // The editors take the new spell-check options.
    void SpellCheckChanged();
    void SetControlStatus() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void ShowNodeData() override;
    bool CanChangeNode(bool ShowMessage) override;
    void YOMEvent_PostDataEdit() override;
    void YOMEvent_SaveObjectData() override;
    void ClearMethod() override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    bool IsInEditMode() override;
    void Action_EditEnd(bool Ask) override;
    void HandleObjDataChange(TMethodIdent SenderType) override;
    void YOMEvent_RemoveObject() override;
    bool GetControlStatus(qint32 ATag) override;
    void SetFocusToEditElement() override;
    // The wheel over the class edit panel's frames scrolls them.
    void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled) override;
    void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled) override;

    // ---- IQuarvoBaseEditorTarget (codes 8, 41, 59, 67 of the main window) ----
    void GenData_Editor() override { Editor_SetExternal(::GenData_Editor); }
    void StartEdit() override { Action_EditStart(); }
    void Action_CallMOSN2Addressen() override;
    void Editor_SetExternalCOMEditor(qint64 Page) override;
    void Action_EditSave() override;

    // ---- Pages (TBAS_EDITOR_Pages.cpp) ----
    void Editor_SetExternal(TObjectEditorType Page);
    void ChangeEditorType(TObjectEditorType NewPage);
    void ShowObjectData();
    void ReleaseEditors();
    void RebuildEditors();
    void FreeObjectGrid();
    void CreateObjectGrid(TYClass_Table* Table);
    // The mask editor on the window's object, or on Object when given.
    void ShowMaskEditor(TTITEdType Kind, const QString& TableDescriptor, TYClass_Mask* Mask,
                        TYClass_QuarvoEditObject* Object = nullptr);
    // The class edit panel on the class data of the object's table.
    void ShowClassEditor(const QString& TableDescriptor);
    void ShowRecordPosition(int Position, int Count);
    QString BuildObjectCaption(TYClass_QuarvoEditObject* Object) const;
    void Event_SingleObjectEditAreaResize();
    void UpdatePreviewPanels();
    TObjectEditorType ValidEditorType() const;

    // ---- Commands and the edit cycle ----
    void Event_ToolButtonClick(QObject* Sender);
    void RunCommand(qint32 Tag);
    void Action_EditStart();
    void Action_EditCancel();
    void Action_CheckSyntax();
    // The check of the layer page in the mask editor: the mask, then every
    // layer; the first faulty one shown (its component with TB_SVZSub down).
    void CheckLayerMaskSyntax();
    // The preview of a ground description shown in the class edit panel: the
    // class chosen in the panel's tree (a borehole names its drawing table).
    void RefreshClassLayerPreview();
    bool ClassEditorShowsGroundDescription() const;
    // The options of the syntax check (right mouse button on TB_CheckSyntax):
    // "SpellChecker" and "SpellCheckerWord" of the edit options.
    QMenu* SyntaxMenu() const { return PUM_Syntax; }
    void Event_SyntaxPopup();
    void CmdErrorUnderlineClick();
    void CmdErrorCharClick();
    // Main layers (ToMain) or the components of the mask's current main
    // layer from the component Index.
    void Action_SwitchSubLayers(bool ToMain, int Index);
    // The general data of the current pumping test (Steps false) or its
    // pumping steps.
    void Action_SwitchPumpingTest(bool Steps);
    // The title data of the layer versions (LayerData false) or the layers
    // of the current version.
    void Action_SwitchLayerTitle(bool LayerData);
    // Whether the layer page shows the title data of the layer versions.
    bool LayerVersionsShown() const;
    // ---- Layer text and layer preview (TBAS_EDITOR_LayerText.cpp) ----
    // The layers of the table as text, beside the layer preview.
    void ShowLayerTextEditor(const QString& TableDescriptor);
    // Tag 118: the layers in the text editor, when the table allows it.
    void Action_FullTextEditor();
    // The record events of the editors and the preview.
    void Event_LayerPreview(QObject* Sender, TYClass_Record* Record);
    void Event_EditorFocusedRecordChanged(QObject* Sender, TYClass_Record* Record);
    void Event_PreviewFocusedClassChanged(QObject* Grid, TY_Quarvo* Item);
    void Event_PreviewCanFocusClass(QObject* Grid, TY_Quarvo* Item, bool& Allow);
    // ---- Record and layer commands (TBAS_EDITOR_Records.cpp) ----
    // The mask to that main layer (from the components back to the main
    // layers first); beyond the last record the last, none without records.
    void GotoMainLayer(int Index);
    void Action_ClipboardCommand(TClipBoardCommand Command);
    // Tag 123: the focused record of the grid, or by mask kind a layer
    // (placed last or next), a layer version with all its layers, a well.
    // Tags 141, 120, 121, 142: the mask editor or the current grid moves.
    void Action_Navigate(TEditorNavigation Navigation);
    // Tags 122 and 124 on the mask editor or the current grid.
    void Action_InsertRecord();
    void Action_DeleteRecord();
    void Action_DuplicateRecord();
    // Tag 190: a record from a scanned code.
    void Action_NewBarCodeRecord();
    // Tag 179: the field layer log into the laboratory log, asked first.
    void Action_CopyFieldClassification();
    // Tag 116: the layer table (types 2 and 19) or the 1:n table (type 16)
    // shown; the same table chosen again changes nothing.
    void Action_SelectTable();
    // Tag 181: the description style of the standard of the borehole chosen
    // in the class edit panel (or above the chosen class), stored per user.
    void Action_SelectStyleSheet();
    TYClass_UGL_Borehole* StyleSheetBorehole() const;
    bool StyleSheetChoiceOffered() const;
    // The link button of a record on the links page: another object (or its
    // inventory entry) or, for "INVIDT", an inventory entry of the object
    // itself. True with the chosen ID and its text.
    bool Event_DefineLink(bool OwnInventory, QString& Text, QString& InventoryID);
    TSynLayerEdit* LayerTextEditor() const { return FLayerTextEditor; }
    TLayerPreviewCxGrid* LayerPreview() const { return FLayerPreview; }
    // ---- Object commands (TBAS_EDITOR_Objects.cpp) ----
    void Action_NewObject();
    void Action_DefaultGeneralData();
    // Whether a new object may be made from this window; with ShowMessages
    // the user is told why not.
    bool NewObjectAllowed(bool ShowMessages) const;
    // Whether some editor enters the default general data of a type now.
    static bool DefaultGeneralDataEditing();
    TYClass_QuarvoEditObject* DefaultQuarvoObject() const { return FDefaultQuarvoObject.get(); }
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift);

    // ---- Leading out of the window (TBAS_EDITOR_ObjectCommands.cpp) ----
    // Tag 101: the graphic editor for the node (code 2 with 48 when one is
    // open, else 47).
    void Action_ShowLayout();
    // Tag 144: the keys and what they do now.
    void Action_ShowShortCuts();
    QString ShortCutsText() const;
    // Tag 187: the data-input language, preview language and category.
    void Action_InputLanguage();
    // Tag 193: the calculator, and on Yes its result into the object.
    void Action_CoordCalculator();
    // Tag 117: another registered input mask of the page's table, chosen in
    // the selection dialog; the page is built with it (and keeps it in this
    // window) when the choice changed.
    void Action_SelectInputMask();
    // Tag 188: the focused overview row's object selected in the tree below
    // the query node.
    void Action_JumpToObject();
    // Tag 191 (GroupIndex -1: the grid's filtered rows, named after the
    // filter) and a group row of the overview (its rows and caption): a new
    // object group under the objects node the query belongs to.
    void Action_CreateObjectGroup(int GroupIndex, const QString& GroupName);
    // The object-group dialog; CreateObjectGroupDlg by default.
    static inline std::function<bool(TYOM_Elementar* ObjectsNode, const QList<TYClass_Record*>& Records,
                                     const QString& Name, QPoint At)>
        ObjectGroupDialog;
    // The previews by Kind: 0 the graphic preview (tag 126) and 3 the map
    // preview (189) shown or hidden by their buttons; 1 the layer-query
    // preview (143, BasLayerQueryPreview) from the current layer, back on
    // the layer chosen; 2 the SEP3 code tree of the focused field (128).
    // The map preview, once shown with an object, waits a second under the
    // busy cursor (the map's window settles) before it is set up with the
    // object again.
    void Action_Preview(int Kind);
    // The map preview's wait; the default sleeps the milliseconds asked for
    // (nothing installed: the default again).
    using TBasPreviewWait = std::function<void(int Milliseconds)>;
    static void SetMapPreviewWait(TBasPreviewWait Wait);
    // The mask's outside-GIS button: the configured "CardoShowLocation"
    // command started for the object, without a shell.
    void Event_CardoShowLocation(QObject* Sender);
    // Whether the object's EPSG code names a system the installed
    // coordinate services know.
    bool ObjectCoordinateSystemKnown() const;
    // Tag 145: the document manager (method 101) for the object or the
    // focused inventory entry; disabled while no manager is registered.
    void Action_Documents();
    bool DocumentsAllowedHere() const;
    // The link the manager gets; none when the page names no entry.
    std::optional<TBasDocumentLink> DocumentLink() const;
    // Code 26 of the main window (Action_CallMOSN2Addressen): the
    // customer's address method (8), its window given the database.
    // Tag 185: the page's grid exported to a file the user chooses.
    void Action_ExportView();

    // ---- The map preview (TBAS_EDITOR_MapPreview.cpp) ----
    // Shows or hides the map preview by its button, the page and the
    // object; the panel is made the first time it shows, and only when a
    // geometry editor is installed (SetQuarvoGeometryEditorMaker).
    void UpdateMapPreview();
    // The panel moved the point: the general-data mask shows the values.
    void Event_MapCoordinateChanged(QObject* Sender, int EPSGCode, double Y, double X);
    void Event_ActivateGeometryEditor(QObject* Sender);
    // The general-data mask changed "XCOORD", "YCOORD" or "EPSG".
    void MapPreviewFieldChanged(const QString& FieldName);
    TQuarvoGeometrieEditorPanel* MapPreview() const { return FMapPreview; }
    bool MapPreviewShown() const;
    // Starts a program with its arguments, not waiting; the default starts
    // it detached.
    using TBasProcessStarter = std::function<bool(const QString& Program, const QStringList& Arguments)>;
    static void SetProcessStarter(TBasProcessStarter Starter);

    // ---- Load and save ----
    void OpenEditObject(const QString& ProjectID, qint32 ObjectID, bool KeepPage);
    void ReloadEditObject();
    void ReloadNode();
    // Saving the object with the options; Saved tells whether it was
    // written. False when the user refused, or when the save failed (the
    // error is shown at once, the edits stay, nothing is reported as changed).
    bool SaveEditObject(TYClass_QuarvoEditObject* Object, quint8 Options, bool& Saved);
    bool AskSaveObject(TYClass_QuarvoEditObject* Object, quint8 Options);
    bool PostAndSaveObject(quint8 Options);
    bool SaveData(quint8 Options);
    bool CheckLastLayerDepth(bool Ask);
    bool HasInputErrors();
    void ShowInputErrors();
    bool CheckInputValid();
    void SetEditMode(bool Value);
    bool CurrentTableHasOption(int Bit) const;
    bool EditorAllowed(TObjectEditorType Page) const;
    bool IsObjectReadOnly(const TYClass_QuarvoEditObject* Object) const;
    QString ObjectTypeDescriptor() const;
    // The state the button rules read, as of now.
    TBasEditorState EditorState() const;

    // ---- Wells (TBAS_EDITOR_Wells.cpp) ----
    // Tags 160 to 166: the well detail table of that type shown.
    void Action_WellDetail(qint32 TableType);
    void ShowWellDetailButton(qint32 TableType);
    // The piezometer tab, when the current record can be left.
    void SelectPiezometerTab(int Index);
    // On the casings: TB_ASBFi follows whether the record's "ELCODE" is a
    // measuring-point code, whose INVID the filter details then show.
    void UpdatePiezometerState(TYClass_Record* Record);
    // Tag 167: the well design of another object, chosen in TDlgGetAusbau.
    void Action_CopyWellDesign();
    // Image 98 for a piezometer with data, else 0.
    int Well_PiezometerTabSetGetImageIndex(int TabIndex) const;
    QTabBar* PiezometerTabSet() const { return FPiezometerTabSet; }
    QString WellPiezometerINVID() const { return FWell_PiezometerINVID; }
    qint32 WellDetailEditorType() const { return FWell_DetailEditorType; }
    // The well version the page shows (-1 before the page was built).
    qint32 WellCurrentVersion() const { return FWell_CurrentVersion; }
    // The choice of the source of a well design; the dialog by default.
    // Source: the loaded object of another database or project.
    static inline std::function<bool(QuarvoPtr<TYClass_QuarvoEditObject>& Source,
                                     TYClass_QuarvoEditObject& Destination, TYOM_Elementar* Node)>
        WellDesignSourceChooser;

    // ---- Data-sequence commands (TBAS_EDITOR_DataSeqCommands.cpp) ----
    // New and rename by list kind: the name dialog, the dictionary's names,
    // the design-profile dialog or the object type's data-sequence types.
    void DataSeq_New();
    void DataSeq_Rename();
    // A PCPT file through "DUNIPLOT" or "QUARVO02"; Update removes all first.
    void DataSeq_ImportPCPT();
    void DataSeq_UpdatePCPT();
    void DataSeq_ImportWithFilter(TYClass_DataSeqImportFilter& Filter);
    // Kinds 0 and 3: one file with a filter chosen in the import dialog.
    void DataSeq_Import();
    // The selected sequence's registry record in its mask.
    void DataSeq_GeneralInfo();
    // A formula template over the sequences, or a new ROST base line.
    void DataSeq_Calculate();
    // Whether the grid's sequence may be edited now.
    bool CanEditDataSeq() const;

    // ---- The general-data overview of a query (TBAS_EDITOR_Overview.cpp) ----
    // "BaseEditQuery" (method 45) loads the query's objects at once.
    void AssignStartParams(TY_Quarvo* Params) override;
    // The link label LBStartQuery: loads the objects and builds the page.
    void Event_StartObjectQueryClick();
    // The objects of the query node's type into the cache and the summary
    // table, one row each (the row's tag is its object).
    void LoadQueryObjects();
    // Deletes a location after the user confirmed it in the location
    // deletion dialog; true when it was deleted. The location commands
    // install it; without it the overview deletes no object.
    using TBasLocationDeleter = std::function<bool(TYClass_Database& Database, const QString& LongName,
                                                   const QString& ProjectID, qint32 ObjectID)>;
    static void SetLocationDeleteHook(TBasLocationDeleter Hook);
    static bool LocationDeleteHookInstalled();
    TQuarvoCxGrid* GenDataGrid() const { return FGenDataGrid; }
    TYClass_Table* SummaryGenDataTable() const { return FSummaryGenDataTable.get(); }
    QLabel* StartQueryLabel() const { return LBStartQuery; }
    // The objects the overview holds, in row order of their loading.
    int QueryObjectCount() const { return int(FQueryObjects.size()); }
    TYClass_QuarvoEditObject* QueryObject(int Index) const { return FQueryObjects.at(Index).get(); }
    // The balloon of the last load (empty when nothing was skipped).
    QString OverviewBalloonText() const { return FOverviewBalloon; }

    // ---- What tests and the program look at ----
    TYClass_QuarvoEditObject* QuarvoObject() const { return FQuarvoObject.get(); }
    TQuarvoMaskEditor* MaskEditor() const { return FMaskEditor; }
    TQuarvoCxGrid* ObjectGrid() const { return FObjectGrid; }
    TQuarvoClassEditPanel* ClassEditor() const { return FClassEditor; }
    TObjectEditorType CurrentEditorType() const { return FCurrentEditorType; }
    TValidYOMClass ValidYOMClass() const { return FValidYOMClass; }
    bool InEditModeFlag() const { return FInEditMode; }
    QAction* Action(qint32 Tag) const { return FActions.value(Tag); }
    QToolBar* Toolbar(TBasToolbar Which) const;
    QString MessageText() const;
    QString CaptionText() const;
    QString StatusText(int Panel) const;
    const TBasEditorSettings& Settings() const { return FSettings; }
    TQuarvoCxViewSettingsController* ObjectGridViewSettings() const { return FObjectGridViewSettings; }
    TYClass_Database* Database() const { return FDatabase; }
    // The data-sequence panel of the page (null on other pages).
    TDataSeqPanel* DataSeqPanel() const { return SNDPanel; }
    // Whether the geotechnical-analysis configuration the object records is
    // newer than the installed one; the installed version comes from the
    // geotechnical analyses when they are there, else no object is newer.
    static void SetInstalledGeotechVersion(std::function<QString()> Provider);
    static bool ConfigVersionNewer(const QString& Recorded, const QString& Installed);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    // Closing the window alone leaves the object as leaving its node does.
    void closeEvent(QCloseEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    // The property frames' change notifications of the class edit panel.
    void customEvent(QEvent* Event) override;

private:
    void BuildControls();
    void BuildToolbars();
    void ShowNoObjectMessage(const QString& Text);
    void ShowGeneralDataPage();
    void ShowLayerPage();
    void ShowTablePage(TObjectEditorType Page);
    void ShowPumpingTestPage();
    void ShowResultTablesPage();
    // ---- Data sequences (TBAS_EDITOR_DataSeq.cpp) ----
    void ShowDataSeqPage();
    void ShowSelectedDataSeq();
    void PostDataSeqPage(bool UpdateSummary);
    void FreeDataSeqPanel();
    // The DEPTH default of a new sequence record: with the automatic
    // interval the depth of the record before plus the interval, else none.
    void DataSeqBeforeInsert(TYClass_Table& Table, const TYClass_Record* Current);
    // The panel's buttons after the rules of the data-sequence page.
    void UpdateDataSeqButtons();
    // ---- Wells (TBAS_EDITOR_Wells.cpp) ----
    void ShowWellPage();
    void Well_PiezometerTabSetChange(int NewTab, bool& AllowChange);
    void RefreshPiezometerTabs();
    // The shown well table into its version (object types with well versions).
    void PostWellPage();
    // The mask's record of the well general data names the version shown.
    void WellVersionOfRecord(const TYClass_Record* Record);
    // The mask shows the titles of a well with versions.
    bool WellTitleVersionsShown() const;
    // Before and after a command that adds or removes a well version.
    void PostWellTitles();
    void ShowWellTitleVersion();
    // Runs a record command; control states and captions follow also when it raises.
    void RunRecordCommand(const std::function<void()>& Command);
    // Tag 123 by the mask kind (Action_DuplicateRecord).
    void DuplicateRecord();
    // A page's input mask: the one chosen by tag 117 for the type while the
    // registration still offers it for the table, else the registration's choice.
    TYClass_Mask* LoadPageMask(const QString& Descriptor, TQuarvoMaskType Type,
                               TMaskSelectionOptions Options);
    // Where a dialog of a tool button opens: the button's lower right corner
    // (the window's centre while the button is not shown).
    QPoint ButtonBottomRight(qint32 Tag) const;
    void SetControlVisibility();
    void SetButtonHints();
    void RestoreEditorButton();
    void ResetLayerButtons(bool TableChanged);
    void ApplyEditMode();
    void ConnectMaskEditor(TQuarvoMaskEditor& Editor);
    void ConnectObjectGrid(TQuarvoCxGrid& Grid);
    void LoadEditObject(const QString& ProjectID, qint32 ObjectID);
    TYClass_Table* PageTable(TObjectEditorType Page);
    bool IsBusy() const;
    void EndDefaultGeneralData();
    // Forgets the default general data unstored (another node, the window closing).
    void DropDefaultGeneralData();
    bool DeleteJustCreatedObject();
    void RefreshTexts();
    void MouseWheel(QPoint MousePos, int Step, bool& Handled);
    // The current version of the category, made when missing; one the page
    // made while browsing is taken back when the page goes unedited.
    TYClass_Table* PrepareShownVersion(TCategorieTableType Category, qint32& Version, int& VersionRecord);
    void DropBrowseVersion();

    // The node and its database.
    TYOMRef FCurrentYOMClass;
    TYClass_Database* FDatabase = nullptr;                // not owned
    TYClass_DatabaseProject* FDatabaseProject = nullptr;  // not owned
    QuarvoPtr<TYClass_DBData_Object> FDBData_Object;
    QuarvoPtr<TYClass_QuarvoEditObject> FQuarvoObject;
    // While the default general data are entered: the object holding them.
    QuarvoPtr<TYClass_QuarvoEditObject> FDefaultQuarvoObject;
    TYClass_Mask* FSummaryGenDataMask = nullptr;  // owned by the input-mask registration
    std::map<int, QString> FChosenMasks;          // by mask type, the masks chosen by tag 117
    TValidYOMClass FValidYOMClass = validgc_NoValidClass;
    bool FInSetPreviewRecord = false;
    bool FInSetEditRecord = false;
    bool FInChangeEditorType = false;
    // The page editors (children of the edit area); null when not shown.
    TQuarvoMaskEditor* FMaskEditor = nullptr;
    TQuarvoCxGrid* FObjectGrid = nullptr;
    TQuarvoClassEditPanel* FClassEditor = nullptr;
    TSynLayerEdit* FLayerTextEditor = nullptr;
    TLayerPreviewCxGrid* FLayerPreview = nullptr;  // a child of PNLayerPreview
    QString FClassEditorTable;                     // the table whose class data the panel edits
    TObjectEditorType FCurrentEditorType = ::GenData_Editor;
    qint32 FWell_DetailEditorType = 0;
    qint32 FLayers_CurrentLayerID = -1;
    // The main layer whose components are shown, to go back to.
    int FLayers_MainRecordIndex = 0;
    qint32 FLayers_CurrentVersion = -1;
    bool FLayers_TextEdit = false;
    qint32 FPumping_CurrentVersion = -1;
    // A version made by showing the page outside edit mode (none: -1).
    TCategorieTableType FBrowseVersionCategory = CatT_Pumpingtest;
    qint32 FBrowseVersion = -1;
    qint32 FWell_CurrentVersion = -1;
    // The wells page: the piezometer tabs below the casing grid, the INVID
    // of the focused piezometer, the tab shown last, the well version whose
    // data the working tables hold (-1: none loaded).
    QTabBar* FPiezometerTabSet = nullptr;
    QString FWell_PiezometerINVID;
    qint32 FWell_LastPiezometer = 0;
    qint32 FWell_LoadedVersion = -1;
    bool FInvalidMorvelConfigFile = false;
    // Why a ground mass of the object could not prepare its units (then
    // FInvalidMorvelConfigFile holds too); empty when it could.
    QString FIncompleteMorvelConfig;
    bool FInvalidUGLConfigFile = false;
    bool FInEditMode = false;
    // The last SaveEditObject failed (as against a refused save).
    bool FLastSaveFailed = false;
    TBasEditorSettings FSettings;

    // The controls.
    QMainWindow* FToolHost = nullptr;
    QLabel* CaptionPanel = nullptr;
    QSplitter* BottomPreviewSplitter = nullptr;
    QWidget* ScrollWinComponentBorder = nullptr;
    QScrollArea* SingleObjectEditArea = nullptr;
    QWidget* FEditContent = nullptr;
    QLabel* LabMessage = nullptr;
    QWidget* PNLayerPreview = nullptr;
    QWidget* PNMapPreview = nullptr;
    TQuarvoGeometrieEditorPanel* FMapPreview = nullptr;
    // The object the map preview was set up with last.
    const TYClass_QuarvoEditObject* FMapPreviewObject = nullptr;
    QLabel* FStatusPanels[2] = {nullptr, nullptr};
    QToolBar* FToolbars[5] = {};
    QMenu* PUM_Syntax = nullptr;
    QAction* CmdErrorUnderline = nullptr;
    QAction* CmdErrorChar = nullptr;
    QToolBar* BASTBGRID = nullptr;
    // The data-sequence page: the list on the left, the grid of the
    // selected sequence's table (FDataSeqTable, the object's) beside it.
    TDataSeqPanel* SNDPanel = nullptr;
    TYClass_Table* FDataSeqTable = nullptr;
    // The sequence shown last, selected again when the page is built anew.
    QString FDataSeq_LastDescriptorKept;
    TQuarvoCxViewSettingsController* FObjectGridViewSettings = nullptr;
    QHash<qint32, QAction*> FActions;
    QActionGroup* FPageGroup = nullptr;
    bool FKeyFilterInstalled = false;
    bool FInKeyDown = false;

    // ---- The general-data overview of a query (TBAS_EDITOR_Overview.cpp) ----
    bool PrepareQueryNode(TYOM_Elementar& Node, TYClass_Database& Database);
    void ShowQueryNodeData();
    void BuildOverviewControls();
    void PlaceStartQueryLabel();
    void ShowGenDataGridPage();
    void CreateGenDataGrid();
    void ConnectGenDataGrid(TQuarvoCxGrid& Grid);
    void FreeGenDataGrid();
    void ShowGenDataGrid(bool Visible);
    void DropQueryObjects();
    // Leaving or entering the overview page; false when the change is refused.
    bool ChangeOverviewPage(TObjectEditorType NewPage);
    // The grid of the page: the overview grid on the overview, else the object grid.
    TQuarvoCxGrid* CurrentGrid() const;
    TYClass_QuarvoEditObject* RowObject(const TYClass_Record* Record) const;
    TYClass_QuarvoEditObject* FocusedOverviewObject() const;
    void OverviewFieldChanged(TYClass_Table& Table, TYClass_Record& Record, int FieldIndex,
                              TYClass_IDList& Calculated, TYClass_IDList& Dictionary, QString& Message);
    bool OverviewBeforeInsert();
    void OverviewAfterInsert(TYClass_Table& Table, TYClass_Record& Record);
    void OverviewRecordPost(TYClass_Table& Table, TYClass_Record& Record, bool Inserted);
    bool OverviewDeleteRecords();
    void OverviewAfterDelete();
    bool OverviewCancelEdit();
    void RemoveQueryObject(TYClass_QuarvoEditObject* Object);
    void AddToQueryResult(TYClass_QuarvoEditObject& Object);

    QuarvoPtr<TYClass_Table> FSummaryGenDataTable;
    // The owner of the definitions the loaded rows' objects share; declared
    // before them, so that it goes after them.
    QuarvoPtr<TY_Quarvo> FQueryObjectsDefinitions;
    // The objects of the overview's rows (the rows' tags point at them).
    std::vector<QuarvoPtr<TYClass_QuarvoEditObject>> FQueryObjects;
    // The object a new row made, until the row is posted or dropped.
    TYClass_QuarvoEditObject* FNewQuarvoObject = nullptr;
    QString FOverviewTypeDesc;  // the object type of the query node
    QString FOverviewBalloon;
    bool FStartFromQuery = false;
    int FQueryCount = 0;
    int FQueryCountLoaded = 0;
    TQuarvoCxGrid* FGenDataGrid = nullptr;
    TQuarvoCxViewSettingsController* FGenDataGridViewSettings = nullptr;
    QWidget* PNGenDataGrid = nullptr;
    QToolBar* BASTBGENGRID = nullptr;
    QLabel* LBStartQuery = nullptr;
};
