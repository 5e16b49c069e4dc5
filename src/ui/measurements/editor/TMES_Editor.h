// The measurement data editor (TMES_Editor): the method window in which the
// user views and edits the measurement records of the measuring points of
// the node selected in the object manager (an object, a measuring point, a
// measuring-point query or one of its selections), or of the records an
// outside caller names in its start parameters (code 43). One page per data
// type; the active page shows the record grid of the chosen programme and
// parameter group. Every path that would release a page or leave the edit
// passes CanLeaveEdit first.
//   TMES_Editor.cpp          set-up, node, pages, loading, edit mode, keys
//   TMES_Editor_Grid.cpp     the page grid: programmes, fields, levels, IDs
//   TMES_Editor_Records.cpp  the grid's record events and recalculations
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/measurements/editor/TDataLoader.h"
#include "ui/measurements/editor/TMES_EditorRules.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QSplitter;
class QStatusBar;
class QToolBar;
class QScrollArea;
class TMES_Editor;
class TMES_EditorPage;
class TComplexDataTypeRecordReferences;
class TQuarvoCaptionPanel;
class TQuarvoClassEditPanel;
class TQuarvoCBDropDownList;
class TQuarvoCxGrid;
class TQuarvoCxTableView;
class TQuarvoCxViewSettingsController;
class TQuarvoMesdataTimeLineRuler;
class TQuarvoFrameHandler;
class TYFRM_MesValueExtension;
class TMES_PreviewPages;
class TQuarvoSpeedButton;
class TTY_ValidInfo;
class TYClass_Database;
class TYClass_DataEditNodeInfo;
class TYClass_DBData_DataType;
class TYClass_DBData_Measurements;
class TYClass_DBData_Object;
class TYClass_FieldDef;
class TYClass_GrainMain;
class TYClass_IDList;
class TYClass_MacroParser;
class TYClass_MeasurementDataType;
class TYClass_MesEdit_DatTypOptions;
class TYClass_MesEdit_Options;
class TMesColorRules;
class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_ShortCut;
class TYClass_StringList;
class TYClass_Table;
class TYOM_Elementar;

// How the editor is bound: to the selected object-manager node, or to the
// records of the start parameters without a node.
enum TMES_EditMode : quint8 { tmemYOMInvid = 0, tmemNoYOMSmpid = 1 };

// A tab bar that asks before its current tab changes, so that a change can be
// refused before it happens (mouse, keys and wheel).
class TMesVetoTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TMesVetoTabBar(QWidget* Parent = nullptr) : QTabBar(Parent) {}
    // From and to; a refusal keeps the tab.
    std::function<bool(int From, int To)> CanChange;
    // The change the user asked for, through the question.
    bool RequestIndex(int Index);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
};

// The page control: one TMES_EditorPage per data type.
class TMES_EditorPages : public QTabWidget {
    Q_OBJECT
public:
    explicit TMES_EditorPages(QWidget* Parent = nullptr);
    TMesVetoTabBar* VetoTabBar() const { return FTabBar; }
    TMES_EditorPage* Page(int Index) const;
    int PageCount() const { return count(); }

private:
    TMesVetoTabBar* FTabBar;
};

// One page of a data type; its controls are made by CreateEditorPage.
class TMES_EditorPage : public QWidget {
    Q_OBJECT
public:
    explicit TMES_EditorPage(TMES_Editor* Editor, QWidget* Parent = nullptr);

    TMES_Editor* MesEditor = nullptr;
    TYClass_MeasurementDataType* DataType = nullptr;     // the database's, not owned
    TYClass_MeasurementDataType* SysDataType = nullptr;  // the system's, not owned; may be null
    QFrame* TopPanel = nullptr;
    QWidget* MesProgPanel = nullptr;
    QLabel* LabelMesProg = nullptr;
    TQuarvoCBDropDownList* CBMesProgram = nullptr;
    TQuarvoCxViewSettingsController* ViewSettings = nullptr;
    TQuarvoMesdataTimeLineRuler* TimeLineRuler = nullptr;
    QWidget* DataPanel = nullptr;
    QSplitter* GraphicSplitter = nullptr;
    QWidget* MesValuePanel = nullptr;
    TMesVetoTabBar* StfGroups = nullptr;
    QWidget* OptionPanel = nullptr;
    QCheckBox* ShowStfGroups = nullptr;
    QCheckBox* ShowGraphics = nullptr;
    QCheckBox* ShowExtParams = nullptr;
    QWidget* ExtMesValPanel = nullptr;
    TYFRM_MesValueExtension* ExtMesValFrame = nullptr;
    TQuarvoCaptionPanel* HintPanel = nullptr;
    bool CurrentUserUseRuler = false;
    bool SaveRulerRangeBetweenMesPoints = false;
    // The programme's items as the selector shows them, in its order.
    QList<TMesProgramItem> ProgramItems;
    // The descriptors of the parameter-group tabs, in tab order.
    QStringList GroupTabs;

    // The data state (grid) or the hint state with the text.
    void ShowDataState();
    void ShowHintState(const QString& Hint);
    bool HintShown() const;
};

class TMES_Editor : public TQuarvoMethodForm, public IQuarvoMesEditorTarget {
    Q_OBJECT
public:
    explicit TMES_Editor(QWidget* Parent = nullptr);
    ~TMES_Editor() override;

    // ---- The framework's steps (Part of the method window) ----
    void CreateHintsAndTags() override;
    void SetControlText() override;
    qint32 GetHelpID() const override;
    void BeforeLanguageChanged() override;
    void AfterLanguageChanged() override;
    void LanguageChanged() override;
    void UnitSystemChanged() override;
    void SetControlStatus() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override { return CheckNode(); }
    bool CheckNode();
    void ShowNodeData() override;
    bool CanChangeNode(bool ShowMessage) override;
    void YOMEvent_PostDataEdit() override;
    void ClearMethod() override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    bool IsInEditMode() override;
    void Action_EditEnd(bool ButtonUpEvent) override;
    void HandleObjDataChange(TMethodIdent SenderType) override;
    void YOMEvent_RemoveObject() override;

    // ---- IQuarvoMesEditorTarget (code 43) ----
    bool IsNoYOMSmpidMode() const override { return MesEditMode == tmemNoYOMSmpid; }
    void SetNoYOMSmpidMode() override { MesEditMode = tmemNoYOMSmpid; }
    void LoadStartParams(const QString& Params) override { StartParams.SetText(Params); }

    // ---- Operations the other parts of the editor use ----
    bool CanLeaveEdit(bool ShowMessage, bool OnlyIfEditing);
    void SwitchEditMode(bool On);
    void StartEdit();
    void SaveEdits();
    void CancelEdits();
    void ReloadPage(bool AskFirst);
    // The time ruler's events: a range change only when the edits may be
    // left; a changed range reloads the active page's records of it.
    void TimeLineRuler_OnRangeChangeAllowed(QObject* Sender, bool& Allow);
    void TimeLineRuler_OnRangeChanged(QObject* Sender);
    void ApplyRulerRange(TMES_EditorPage& Page);
    void ShowExtParamsClick(TMES_EditorPage& Page);
    // The focused cell in the page's value-extension frame.
    void ShowValueExtension(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex);
    // The frames' change codes: 302 a value extension, 303 its additional
    // character (the record is calculated again first).
    void ValueExtensionChanged(quint16 Code);
    // ---- The analysis pages (one page control, in the active page) ----
    TMES_PreviewPages* PreviewPages() const { return FPreviewPages; }
    void ShowGraphicsClick(TMES_EditorPage& Page);
    void RefreshPreview();
    void PreviewPagesChange(int Index);
    void ListCompareChange();
    void CompListGridClick();
    void ListValueSelectionChanged();
    void NotifyChangedObjects();
    void ReleasePage(int PageIndex);
    void ActivatePage(int PageIndex);
    // The active page and its data type; null when none.
    TMES_EditorPage* ActivePage() const;
    TYClass_MeasurementDataType* ActiveDataType() const;
    // The data type of the table of the grid's focused view and the view's options.
    TYClass_MeasurementDataType* FocusedDataType() const;
    TYClass_MesEdit_DatTypOptions* FocusedDataTypeOptions() const;
    bool ShowInvidColumn() const;
    bool IsReadOnly() const;
    void ExecuteToolButtonClick(qint32 Tag);
    // Whether the command is built here: the input language needs its installed dialog.
    static bool CommandBuilt(qint32 Tag);

    // ---- The bulk commands (TMES_Editor_Commands.cpp) ----
    void InputOptions();
    // The import wizard on the focused data type; a page reload when it
    // reports "EXECUTE" = "1".
    void ImportIntoDataType();
    // How the import is opened: through the method framework by default;
    // the tests answer in its place.
    static inline std::function<void(TMES_Editor& Editor, TYClass_StringList& Params)> ImportMethod;
    // The input-language dialog of the object data editors, opened at the
    // point; true when the input language or the data-collection standard
    // changed. The program installs it at start-up (this library does not
    // reach the object editors); without it the button stays disabled.
    static inline std::function<bool(QPoint At)> InputLanguageDialog;
    void SelectEditorInputLanguage();
    // The code-scan input dialog of the object data editors: true and the
    // scanned code on OK. Installed by the program as the one above.
    static inline std::function<bool(QString& Code)> CodeScanDialog;
    // A record for a scanned code (F8), filled by GGrid_OnAddBarCodeRecord.
    void NewBarCodeRecord();
    void AddSeveralRecords();
    void CompactRecords();
    void CalculateRecords();
    void SetWorkStatus();
    void AssignToMeasuringPoint();
    // Moves or copies the record with its detail records to the target; false
    // (2550 with the caption) when one of them is write-protected.
    bool TransferRecord(TYClass_Record& Record, bool Copy, quint32 Caption, const QString& TargetID);
    // The layer description of the focused "L21" record: generated by the
    // borehole type's rules (asking before a text is replaced), or emptied.
    // The record is left modified for the grid to post.
    void GenerateLayerDescription();
    void DeleteLayerDescription();
    void LayerDescriptionChanged(TQuarvoCxTableView& View, TYClass_MeasurementDataType& DataType,
                                 TYClass_Record& Record, int Field);

    // ---- The class-data page (TMES_Editor_ClassData.cpp) ----
    // The single record of a data type whose values are one object (the
    // grain-size analysis in "GRZRESULT") in a class edit panel: 5811 without
    // the grain configuration file, 1919 without the field; a text that does
    // not restore opens an empty analysis with its problem shown.
    void ShowClassData(TMES_EditorPage& Page, TYClass_DBData_DataType& Loaded);
    // The analysis written when it differs from the one shown first: the
    // first record updated, or a new record for the measuring point.
    void SaveClassData();
    // Whether the analysis differs from the one shown first.
    bool ClassDataChanged() const;
    // The analysis as shown first, again.
    void ResetClassData();
    // The first record deleted, the page built again.
    void DeleteClassRecord();
    void ReleaseClassData();

    // ---- The page grid (TMES_Editor_Grid.cpp) ----
    void BuildPageGrid(TMES_EditorPage& Page, TYClass_DBData_DataType& Loaded);
    // The selector set from "MesProg" (in start-parameter mode from memory);
    // a value no item matches writes "NULL" back and selects it.
    void SelectMesProgramFromRegistry(TMES_EditorPage& Page);
    void BuildInvidDictionary(const QStringList& INVIDs, QStringList& Items);
    void PresetMesProgram(TYClass_MeasurementDataType& DataType, const QString& FirstINVID);
    bool EnsureObjectLoaded(const QString& INVID);
    void PrepareMacroParser(TYClass_MacroParser& Parser, TYClass_MeasurementDataType& DataType);
    // The field list of the page's programme (names, in parameter order).
    QStringList ProgramFieldList(TMES_EditorPage& Page, TYClass_DBData_DataType& Loaded) const;
    // The per-editor descriptor of the ID texts.
    const QString& InvidDictionaryDescriptor() const { return FInvidDictionary; }

    // ---- The record events (TMES_Editor_Records.cpp) ----
    void GGrid_OnBeforeInsertRecord(TQuarvoCxTableView* View, TYClass_Record* Record, bool& Allow);
    void GGrid_OnAfterInsertRecord(TQuarvoCxTableView* View, TYClass_Table* Table, TYClass_Record* Record,
                                   bool DuplicatedRecord);
    void GGrid_OnAfterDuplicateRecord(TQuarvoCxTableView* View, TYClass_Record* DuplicateRecord,
                                      TYClass_Record* SourceRecord, bool DuplicateDetailRecords);
    void GGrid_OnAddBarCodeRecord(TQuarvoCxTableView* View, TYClass_Table* Table, TYClass_Record* Record,
                                  const QString& ABarCode, int& SelectFieldIndex, bool& RecordComplete);
    void GGrid_OnRecordPost(TQuarvoCxTableView* View, TYClass_Table* Table, TYClass_Record* Record,
                            bool Insert);
    void GGrid_OnRecordCancel(TQuarvoCxTableView* View, TYClass_Record* Record);
    bool GGrid_OnDeleteRecords(TQuarvoCxTableView* View, TYClass_Table* Table);
    void GGrid_OnBeforeDeleteRecord(TQuarvoCxTableView* View, TYClass_Record* Record, bool& Allow);
    void GGrid_OnAfterDeleteRecord(TQuarvoCxTableView* View, TYClass_Table* Table);
    void GGrid_OnFocusedRecordChanged(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex);
    void GGrid_OnFocusedItemChanged(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex);
    void GGrid_OnCanEditCell(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex, bool& Allow);
    void GGrid_OnFieldContentChanged(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex,
                                     TYClass_IDList* CalculatedFields,
                                     TYClass_IDList* DictionaryRefreshFields, QString& CalculationMessage);
    void GGrid_OnRecordValidate(TQuarvoCxTableView* View, TYClass_Record* Record, const QList<int>& Fields,
                                TTY_ValidInfo& ValidInfo);
    void GGrid_OnCellDrawOptions(TQuarvoCxTableView* View, TYClass_Record* Record, TYClass_FieldDef* FieldDef,
                                 int FieldIndex, bool IsOddRow, QColor& BackgroundColor, QColor& TextColor,
                                 QString& FontName, QFont& FontStyle);
    bool GGrid_OnCellXColor(TQuarvoCxTableView* View, TYClass_Record* Record, TYClass_FieldDef* FieldDef,
                            int FieldIndex, QColor& AColor);
    bool GGrid_OnCellFrameColor(TQuarvoCxTableView* View, TYClass_Record* Record, TYClass_FieldDef* FieldDef,
                                int FieldIndex, QColor& AColor);
    void GGrid_OnSearchColumnEvent(TQuarvoCxTableView* View);
    // Recalculations; each repaints the views of the data types it changed.
    void RecalcRecord(TYClass_MeasurementDataType& DataType, TYClass_Record& Record, bool ShowResults,
                      int ChangedFieldIndex, bool Complex);
    void RecalcMaster(TYClass_MeasurementDataType& DetailDataType, qint64 MasterKey, bool ClearFormulaPage);
    int RecalcDetails(TYClass_MeasurementDataType& MasterDataType, TYClass_Record& MasterRecord);
    void UpdateSampleCondition(TYClass_Record& Record);
    void ExecuteFormulaActions(TYClass_Record& Record);
    // The macro parser's callbacks.
    QString MacroParser_OnGetQuarvoObjectDescriptor(const QString& INVID);
    TY_Quarvo* MacroParser_OnGetQuarvoObject(const QString& INVID);
    const TYClass_Record* MacroParser_OnGetOriginalRecord(const TYClass_Record& Current);
    const TYClass_Record* MacroParser_OnGetDataTypeData(const QString& ParserDataType,
                                                        const QString& RelatedDataType);

    // The field choice of a column search: the macro editor's field dialog
    // by default; true with the chosen field's name.
    static inline std::function<bool(TYClass_MeasurementDataType& DataType, QString& Field)>
        SearchFieldDialog;

    // ---- What the tests and the main window look at ----
    TMES_EditMode MesEditMode = tmemYOMInvid;
    TDataLoader StartParams;
    TMES_EditorPages* EditorPages() const { return FEditorPages; }
    TQuarvoCxGrid* EditGrid() const { return FEditGrid; }
    // The class edit panel of a class-data page (a grain-size analysis) and
    // the analysis it edits; null on a grid page.
    TQuarvoClassEditPanel* EditClass() const { return FEditClass; }
    TYClass_GrainMain* GrainMain() const { return FGrainMain.get(); }
    // Why the stored analysis could not be restored (it opened empty).
    QString ClassDataProblem() const { return FClassDataProblem; }
    TQuarvoSpeedButton* Button(qint32 Tag) const { return FButtons.value(Tag); }
    // Whether the bar shows the button (its action's visibility).
    bool ButtonShown(qint32 Tag) const;
    TYClass_Database* Database() const { return FDatabase; }
    TYClass_DBData_Measurements* Measurements() const { return FDBData_Measurements.get(); }
    TYClass_MesEdit_Options* Options() const { return FMesEdit_Options.get(); }
    TQuarvoCBDropDownList* InvTypes() const { return CmBInvTypes; }
    QLabel* MessageLabel() const { return LabMessage; }
    QString StatusText(int Panel) const;
    QString CaptionText() const;
    const QStringList& ChangedObjects() const { return FObjectDetailsINVIDs; }
    TYClass_Record* OriginalRecord() const { return FOriginalRecord.get(); }
    // The page whose data type has that descriptor (ignoring case), -1 without.
    int PageOfDataType(const QString& Descriptor) const;
    TYClass_DBData_DataType* LoadedDataType(const QString& Descriptor) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void customEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void BuildControls();
    // The key preview of the window: true when the key was consumed.
    bool FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    // The short cut of the page's data type.
    const TYClass_ShortCut* PageShortCut(const TMES_EditorPage& Page) const;
    void ScrollWinResize();
    // Node mode: the data types of the pages, in "DatTypesOrder".
    QStringList BuildDataTypeList();
    bool PassesPageFilter(TYClass_MeasurementDataType* DataType, const QStringList& Possible) const;
    TMES_EditorPage* CreateEditorPage(TYClass_MeasurementDataType& DataType);
    // 0 loaded, 1 not loaded, 2 no measuring points.
    int LoadPageData(TMES_EditorPage& Page);
    void ReapplyEditMode();
    void EditorPagesChanging(int From, int To, bool& Allow);
    void EditorPagesChange(int Index);
    void CmBInvTypesChange(int Index);
    void MesProgChange(TMES_EditorPage& Page, int Index);
    bool StfGroupsChanging(TMES_EditorPage& Page);
    void StfGroupsChange(TMES_EditorPage& Page);
    void ShowStfGroupsClick(TMES_EditorPage& Page);
    void PrepareAdHocProgram();
    void ConnectGrid(TQuarvoCxGrid& Grid);
    void AddDetailLevels(TQuarvoCxTableView& MasterView, TYClass_MeasurementDataType& DataType);
    void ShowFieldInformation(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex);
    // The data type of a view's table among root and sub data types.
    TYClass_MeasurementDataType* DataTypeOfView(const TQuarvoCxTableView* View) const;
    TYClass_MesEdit_DatTypOptions* OptionsOfView(const TQuarvoCxTableView* View) const;
    // The records of the view and its data type: deletes one record (true
    // when it was one of the database's) and removes it from its table.
    bool DeleteStoredRecord(TYClass_MeasurementDataType& DataType, TYClass_Record& Record);
    void RepaintCalculatedViews();
    // The formulas and plausibility rules (the write protection among them)
    // are the system's; the database keeps none: every data type of the
    // tree takes them into its loaded description.
    void TakeSystemRules(TYClass_MeasurementDataType& Root);
    QString ChangeProtocolUser() const;
    // The editor writes its own values under "ChildWindows\MesEdit\<descriptor>"
    // only outside start-parameter mode.
    void WriteDataTypeValue(const QString& Descriptor, const QString& Name, const QString& Value);
    void WriteDataTypeBool(const QString& Descriptor, const QString& Name, bool Value);
    QString ReadDataTypeValue(const QString& Descriptor, const QString& Name, const QString& Default) const;
    bool ReadDataTypeBool(const QString& Descriptor, const QString& Name, bool Default) const;
    void ReadDataTypeOptions(TYClass_MesEdit_DatTypOptions& Options,
                             const TYClass_MeasurementDataType& DataType) const;

    // ---- Fields ----
    TMES_EditorPages* FEditorPages = nullptr;
    QuarvoPtr<TYClass_DBData_Measurements> FDBData_Measurements;
    QuarvoPtr<TYClass_DBData_Object> FDBData_Object;
    QPointer<TQuarvoCxGrid> FEditGrid;
    // Children of the page's value panel, freed by ReleaseClassData.
    TQuarvoClassEditPanel* FEditClass = nullptr;
    QLabel* FClassProblemLabel = nullptr;
    QuarvoPtr<TYClass_GrainMain> FGrainMain;
    QuarvoPtr<TYClass_GrainMain> FGrainMainBackup;
    QString FClassDataProblem;
    QuarvoPtr<TYClass_DataEditNodeInfo> FDataEditNodeInfo;
    bool FInSettingsChange = false;
    TYOMRef FCurrentKnoten;
    qint32 FLongestSmpName = 0;
    qint32 FStfGroupsRecord = -1;
    int FLastInvTypeIndex = -1;
    TYClass_Database* FDatabase = nullptr;
    bool FLaborSolution = false;
    bool FLaborSampleConfig = false;
    QuarvoPtr<TYClass_QuarvoObject> FQuarvoObject;
    QuarvoPtr<TYClass_Record> FOriginalRecord;
    QStringList FObjectDetailsINVIDs;
    QuarvoPtr<TYClass_MesEdit_Options> FMesEdit_Options;
    TQuarvoFrameHandler* FFrameHandler = nullptr;  // owned as a child
    TMES_PreviewPages* FPreviewPages = nullptr;    // owned as a child
    // The colour rules of each view's options, read once per options object.
    std::map<const TYClass_MesEdit_DatTypOptions*, std::unique_ptr<TMesColorRules>> FColorRules;
    // The IDs of the node and their dictionary items, as the node gave them.
    QStringList FNodeINVIDs;
    QStringList FNodeINVIDItems;
    QString FInvidDictionary;
    bool FInvidDictionaryLoaded = false;
    // Start-parameter mode keeps its programme and group switch here, never in
    // the settings or the system description.
    QHash<QString, QString> FMemoryValues;
    // The view options of each view of the grid.
    std::map<const TQuarvoCxTableView*, QuarvoPtr<TYClass_MesEdit_DatTypOptions>> FViewOptions;
    bool FKeyFilterInstalled = false;
    bool FInKeyDown = false;
    bool FInPageChange = false;

    // ---- Controls ----
    QLabel* CaptionPanel = nullptr;
    QToolBar* TBarEditor = nullptr;
    QToolBar* TBarInvTyp = nullptr;
    TQuarvoCBDropDownList* CmBInvTypes = nullptr;
    QToolBar* TBarEditTools = nullptr;
    QWidget* ScrollWin = nullptr;
    QLabel* LabMessage = nullptr;
    QStatusBar* MethodStatusBar = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QHash<qint32, TQuarvoSpeedButton*> FButtons;
    QHash<qint32, QAction*> FButtonActions;
};
