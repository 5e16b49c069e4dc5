// The mask editor: the records of one table of an object (or one record a
// host hands in) shown and edited through the input mask of that table. A
// page control with one tab sheet per mask page; every mask item becomes a
// control placed absolutely on its sheet (labels, bevels, radio items,
// buttons, and one edit control per edit item by its validation type).
// Every change of an edit control is written into the current record at
// once, and the table's field-change cascade runs when the value is
// committed (or per keystroke for fields that ask for it).
//   QuarvoMaskEditor.cpp           construction, pages and items, size
//   QuarvoMaskEditor_Binding.cpp   showing a record, control and field, focus and keys
//   QuarvoMaskEditor_Texts.cpp     label macros, language, dictionary search, spell check, fields set from
//   outside QuarvoMaskEditor_Records.cpp   navigation, insert, duplicate, delete, post, edit mode
//   QuarvoMaskEditor_Checks.cpp    field, page and record checks, the syntax check and its message
//
// A failed check of a control raises nothing: the commit refuses the value,
// the focus stays, and the faulty field with its message is shown once (a
// second failure within 500 ms shows none).
#pragma once

#include "core/TClipBoardCommand.h"
#include "core/TEditorNavigation.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "ui/editors/QuarvoMaskEditorRules.h"
#include "ui/editors/QuarvoMaskGeometry.h"
#include "ui/framework/controls/Quarvo_Controls.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TQuarvoMaskTabBar;
class TYClass_FieldDef;
class TYClass_IDList;
class TYClass_Mask;
class TYClass_MaskItem_Basic;
class TYClass_MaskItem_Edit;
class TYClass_MaskItem_Label;
class TYClass_MaskPage;
class TYClass_QuarvoEditObject;
class TYClass_Record;
class TYClass_Table;
class TYClass_TableStructure;
enum TCategorieTableType : quint8;

// Where the records of the editor come from.
enum TTITEdType : quint8 {
    MSKEdGeneralData = 0,        // one record of the editor's own table, from the general data
    MSKEdLayerGeneralData = 1,   // the records of the object's table of the descriptor
    MSKEdLayers = 2,             // its layers (the sub-layers of ActLayerID when that is set)
    MSKEdPiezometer = 3,         // as 1
    MSKEdWellGeneralData = 4,    // as 1
    MSKEdPumpingtest = 5,        // as 1
    MSKEdSingleRecord = 6,       // one record handed in, with its structure
    MSKEdGroundDescription = 7,  // as 6
};

// The record events: the mask editor (and the record grid) report through
// them; the host connects one set of handlers. Each is called only when set;
// Sender is the editor.
using TNotifyEvent = std::function<void(QObject* Sender)>;
using TTable_RecordNotify =
    std::function<void(QObject* Sender, TYClass_Table* Table, int Index, TYClass_Record* Record)>;
using TTable_FieldContentChanged = std::function<void(
    QObject* Sender, TYClass_Table* Table, QString& Message, TYClass_IDList& DictionaryFields,
    TYClass_IDList& CalculatedFields, int FieldIndex, TYClass_Record* Record)>;
using TTable_OnImmediateContentChanged =
    std::function<void(QObject* Sender, TYClass_Table* Table, TYClass_Record* Record)>;
using TTable_RecordValidate =
    std::function<void(QObject* Sender, TYClass_Table* Table, TTY_ValidInfo& ValidInfo,
                       TYClass_IDList& EnabledFields, TYClass_Record* Record)>;
using TTable_RecordWarning = std::function<void(QObject* Sender, TYClass_Table* Table,
                                                TTY_ValidInfo& ValidInfo, TYClass_Record* Record)>;
using TTable_AllowRecord =
    std::function<void(QObject* Sender, TYClass_Table* Table, bool& Allow, TYClass_Record* Record)>;
using TTable_AfterDeleteRecord = std::function<void(QObject* Sender, TYClass_Table* Table)>;
using TTable_InsertRecord =
    std::function<void(QObject* Sender, TYClass_Table* Table, bool Duplicated, TYClass_Record* Record)>;
using TTable_AddBarCodeRecord =
    std::function<void(QObject* Sender, TYClass_Table* Table, bool& Complete, int& FieldIndex,
                       const QString& Code, TYClass_Record* Record)>;
using TYD_CardoShowLocation = std::function<void(QObject* Sender)>;

class TQuarvoMaskEditor : public TQuarvoPageControl {
    Q_OBJECT
public:
    // The editor without data; Initalize gives it its mask and records.
    explicit TQuarvoMaskEditor(QWidget* AOwner);
    ~TQuarvoMaskEditor() override;

    // The host's path: the object (not owned), the kind, the edit mode, the
    // mask (owned by the registration) and the descriptor of the edited
    // table. The host then connects the events and calls DoResize and ShowData.
    void Initalize(TYClass_QuarvoEditObject* AObject, TTITEdType AEdType, bool AllowEdit, TYClass_Mask* AMask,
                   const QString& ATableDescriptor);
    // One record through a mask on the owner (which owns the editor): built
    // while the owner is hidden, sized to the owner's client area, shown and
    // filled (focused when both flags are set). The record and the structure
    // stay the caller's; the record is bound to the editor's copy of the
    // structure while the editor lives.
    static TQuarvoMaskEditor* CreateQuarvoPanelDS(QWidget* AOwner, bool WithSetFocus, bool AllowEdit,
                                                  TYClass_Mask* AMask, const QString& ATableDescriptor,
                                                  TYClass_Record* ARecord,
                                                  TYClass_TableStructure* AStructure);
    // The same with the mask registered for the record's table (raises the
    // registration's error when it cannot be loaded, 2750 when none is
    // registered).
    static TQuarvoMaskEditor* CreateQuarvoPanelDS(QWidget* AOwner, bool WithSetFocus, bool AllowEdit,
                                                  TYClass_Record* ARecord);

    // ---- Data ----
    TTITEdType EdType() const { return FEdType; }
    TYClass_QuarvoEditObject* QuarvoObject() const { return FQuarvoObject; }
    TYClass_Mask* InputMask() const { return FInputMask; }
    TYClass_Record* CurrentRecord() const;
    int CurrentRecordIndex() const { return FCurrentRecordIndex; }
    // Negative values become 0.
    void SetCurrentRecordIndex(int AValue);
    QString CurrentTableDescriptor() const { return FTableDescriptor; }
    QString CurrentStructureDescriptor() const;
    qint32 CurrentCategorieVersion() const;
    TYClass_Table* DataTable() const;
    TYClass_TableStructure* EditTableStructure() const;
    int RecordCount() const;
    bool HasData() const;
    bool EditGeneralDefaults() const { return FEditGeneralDefaults; }
    void SetEditGeneralDefaults(bool AValue) { FEditGeneralDefaults = AValue; }
    bool InEditMode() const { return FInEditMode; }
    TTY_ValidInfo& ValidInfo() { return *FValidInfo; }
    const TMaskGeometry& Geometry() const { return FGeometry; }
    TQuarvoMaskEditorRules& Rules() { return *FRules; }
    void SetRules(std::unique_ptr<TQuarvoMaskEditorRules> ARules);

    // -1: main layers; else the layer ID whose sub-layers are shown.
    qint32 ActLayerID = -1;
    // Class nodes that restrict the dictionary queries (ground descriptions).
    QString UGLClassData;
    // While set no control is mapped to its mask item.
    bool InSelectNewMask = false;

    // ---- Events ----
    TNotifyEvent OnStatusBarChange;
    TTable_RecordNotify OnFocusedRecordChanged;
    TTable_RecordNotify OnLayerPreview;
    TTable_FieldContentChanged OnFieldContentChanged;
    TTable_OnImmediateContentChanged OnImmediateContentChanged;
    TTable_RecordValidate OnRecordValidate;
    TTable_RecordWarning OnRecordWarning;
    TTable_AllowRecord OnBeforeDeleteRecord;
    TTable_AfterDeleteRecord OnAfterDeleteRecord;
    TTable_InsertRecord OnAfterInsertRecord;
    TTable_AddBarCodeRecord OnAddBarCodeRecord;
    TYD_CardoShowLocation OnCardoShowLocation;

    // ---- Pages and size ----
    // The content size for the host area; the editor moves there and takes
    // it. The ranges are the content's width and height.
    void DoResize(int NewWidth, int NewHeight, int& NewVRange, int& NewHRange);
    void BuildGeneralDataRecord();
    void ReleaseData();
    void SwitchToMask(int MaskNo, bool SetFocusActEdit);
    QString GetShortHelp() const;

    // ---- Showing and input ----
    void ShowData(bool WithSetFocus);
    // The hosts forward their keys; a handled key comes back as 0.
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void FocusFirstEditEntry();
    // Lines "name=value"; a line without "=" empties the field of that name.
    void UpdateFieldContents(const QStringList& RefreshList);
    void GeometryContentChanged();
    void GeometryCheckDataFromEdit();
    void DoClipCmd(TClipBoardCommand ACommand);
    void LanguageChanged();
    void SpellCheckChanged();
    void SEP3Tree(bool ShowHintMsg);

    // ---- Records ----
    bool CanNavigate(TEditorNavigation ANavigation);
    void Navigate(TEditorNavigation ANavigation);
    bool State_CanAddRecord() const;
    bool State_CanDuplicateRecord() const;
    bool State_CanDeleteRecord() const;
    void InsertRecord();
    void AppendBarCodeRecord(const QString& ACode);
    bool DuplicateRecord(int ADestinationIndex);
    void DeleteRecord();
    void SetLayerRecord(int AIndex, bool AssignDefaultValues, bool TrySetFocus);
    bool State_EditModified() const;
    void CancelDataEdit();
    // True when an empty last record was removed.
    bool PostDataEdit();
    bool MaskIsEmpty() const;
    void SetEditMode(bool AllowEdit, bool WithSetFocus);

    // ---- Checks ----
    bool HasSyntaxMsg();
    // True when valid.
    bool CheckSyntax(bool ShowOK);
    void ShowErrorFieldAndMsg();
    // True when warnings were shown.
    bool ShowEditorWarnings(bool AOnlyUpdatedRecord);

    // ---- Customer rules (the rules object) ----
    bool SubLayerEnabled() const;
    bool FELTAbf() const;

    // ---- Items and controls ----
    // The edit item of a control (the control or one of its children); none
    // while InSelectNewMask is set.
    TYClass_MaskItem_Edit* ItemOfControl(const QObject* AControl) const;
    // The edit item of the active page whose control has the focus.
    TYClass_MaskItem_Edit* FocusedItem() const;
    // The edit item is editable now: edit mode, enabled, a field of the
    // table that the table and the object let be edited.
    bool ItemEditable(const TYClass_MaskItem_Edit* AItem) const;
    // The page of an item of the mask, -1 for none.
    int PageOfItem(const TYClass_MaskItem_Basic* AItem) const;
    TYClass_MaskPage* MaskPage(int AIndex) const;
    int MaskPageCount() const;
    // The edit items of a page in item order.
    const std::vector<TYClass_MaskItem_Edit*>& PageEditItems(int APage) const;
    // The display form of the field in every control that shows it.
    void RefreshFieldControls(int AFieldIndex);
    // Writes the control of the item into its field (a commit: the field
    // check first; a failed check shows the message as the control's own
    // failure does). True unless the check failed.
    bool CommitItem(TYClass_MaskItem_Edit* AItem);
    // The field-change cascade of the item's field, committed.
    void RunFieldChangeCascade(TYClass_MaskItem_Edit* AItem);
    // The enabled state of every edit control, then the button states (the
    // rules call it after changing a field the states depend on).
    void UpdateEnabledStates() { SetEnabledStates(); }
    // The radio and button states through the rules object.
    void UpdateButtonStates();
    void UpdateRadioStates();
    // The variable labels of a page (-1: of all pages).
    void EvaluateVariableLabels(int APage);
    // The text of a variable label evaluated: the record macros, else the
    // object's translation against the current record; empty without object.
    QString EvaluateLabelText(const QString& AText) const;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    bool focusNextPrevChild(bool ANext) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    friend class TQuarvoMaskTabBar;
    enum class TCommitResult : quint8 { NotPending, Written, Refused };

    // ---- Construction (QuarvoMaskEditor.cpp) ----
    void PrepareEditTable();
    void CreateTabs();
    void CreateStaticItems(int APageIndex, TYClass_MaskPage& APage, TQuarvoTabSheet& ASheet);
    void CreateEditControls(int APageIndex, TYClass_MaskPage& APage, TQuarvoTabSheet& ASheet);
    QWidget* CreateEditControl(TYClass_MaskItem_Edit& AItem, TQuarvoTabSheet& ASheet);
    void ConnectEditControl(QWidget* AControl, TYClass_MaskItem_Edit& AItem);
    QString LabelText(const TYClass_MaskItem_Label& AItem) const;
    // Every "$%U$" replaced by the unit symbol of the label's field in the
    // user's unit system; the text as it is without that field.
    QString ReplaceUnitSymbol(const TYClass_MaskItem_Label& AItem, QString AText) const;
    // The layer context of the records: ActLayerID for layers, else -1.
    qint32 LayerContext() const { return FEdType == MSKEdLayers ? ActLayerID : -1; }
    void ExtendedValidationInfo(TYClass_Table* ATable, TYClass_Record* ARecord, TTY_ValidInfo& AValidInfo);
    // While a check runs, the layer bounds of the current record are taken
    // once for all the fields it validates (TCheckScope).
    struct TLayerBounds {
        int Depth = 0;
        bool Valid = false;
        double Top = 0, Bottom = 0;
    };
    class TCheckScope;
    void LayerBounds(double& ATop, double& ABottom);
    void RestoreAttributeRecord();

    // ---- Binding (QuarvoMaskEditor_Binding.cpp) ----
    int FieldIndexOf(const TYClass_MaskItem_Edit* AItem) const;
    // ItemEditable with the data table and current record the caller holds
    // (a loop over many items looks them up once).
    bool ItemEditableIn(const TYClass_MaskItem_Edit* AItem, const TYClass_Table* ATable,
                        TYClass_Record* ARecord) const;
    static QString ControlText(const QWidget* AControl);
    void SetControlText(QWidget* AControl, const QString& AText);
    // The control read as Algorithm "control to field" reads it: the text,
    // and the date value (-1 for a text that is no date, 0 for none).
    QString ReadControl(const TYClass_MaskItem_Edit& AItem, double& ADateValue) const;
    void WriteControlToField(TYClass_MaskItem_Edit* AItem, bool ATyping);
    void FieldChangeCascade(TYClass_MaskItem_Edit* AItem, bool ATyping);
    // The definition of the item's field in the data table's own structure
    // when that is not the one the item is bound to; null otherwise.
    TYClass_FieldDef* DataFieldDef(const TYClass_MaskItem_Edit& AItem) const;
    void RefillDictionaryCombo(TYClass_MaskItem_Edit& AItem);
    void RefillDictionaryCombos(int AFieldIndex);
    void SetEnabledStates();
    void ControlChanged(QWidget* AControl);
    void ControlFocusIn(QWidget* AControl);
    void ControlFocusOut(QWidget* AControl, Qt::FocusReason AReason);
    // Keys of an edit control (F2, F6, Down, Delete); true when consumed.
    bool ControlKey(QWidget* AControl, QKeyEvent* AEvent);
    bool FocusItem(TYClass_MaskItem_Edit* AItem, bool AWithValidation);
    TYClass_MaskItem_Edit* FirstEditableItem(int APage) const;
    TYClass_MaskItem_Edit* NextEditableItem(TYClass_MaskItem_Edit* AFrom, bool AForward) const;
    void DictionarySearch(TYClass_MaskItem_Edit* AItem);
    void SpellCheckItem(TYClass_MaskItem_Edit* AItem, TQuarvoEditSpellChecker& AChecker);
    void SwitchSpellHook(TYClass_MaskItem_Edit& AItem, bool AOn);
    // The item set into the field: the first edit item showing it, or none.
    TYClass_MaskItem_Edit* SetFieldContent(const QString& AFieldName, const QString& AValue);
    void ShowLongHelp();
    QString MacroValue(const QString& AMacro) const;

    // ---- Records (QuarvoMaskEditor_Records.cpp) ----
    enum class TInsertResult : quint8 { Refused, NotInserted, Inserted };
    bool CategorieTable(TCategorieTableType& AKind) const;
    // The insert of InsertRecord and of a bar-code record, without ShowData.
    TInsertResult InsertRecordStep();

    // ---- Checks (QuarvoMaskEditor_Checks.cpp) ----
    // The field check, then the write (typing false) and the display form.
    // Only a control changed since its last commit unless AForce.
    TCommitResult CommitControl(QWidget* AControl, bool AReportFailure, bool AForce);
    bool FieldCheck(TYClass_MaskItem_Edit* AItem, TYClass_Record* ARecord, QString& ANormalized);
    bool FieldCheckIn(TYClass_MaskItem_Edit* AItem, TYClass_Table* ATable, TYClass_Record* ARecord,
                      QString& ANormalized);
    bool PageCheck(int APage, TYClass_Record* ARecord);
    bool RecordCheck();
    bool RecordContentCheck(TYClass_Record* ARecord);
    void LocateFaultyField();
    // The faulty item recorded for the message, the message queued unless
    // the guard runs.
    void ReportControlFailure(TYClass_MaskItem_Edit* AItem);
    bool CanChangePage();
    void StartSyntaxMessageGuard();

    TYClass_Mask* FInputMask = nullptr;  // owned by the registration
    QuarvoPtr<TYClass_Table> FMaskEditTable;
    QString FTableDescriptor;
    int FCurrentRecordIndex = 0;
    bool FInCreateTabs = false;
    bool FDestroying = false;
    bool FInSetDataToControls = false;
    bool FSkipValidation = false;
    bool FInEditMode = false;
    bool FEditGeneralDefaults = false;
    std::unique_ptr<TTY_ValidInfo> FValidInfo;
    QString FCurrentShortHlp;
    QPointer<QTimer> FSyntaxMessageTimer;  // a child while the 500 ms guard runs
    bool FErrorMessageQueued = false;
    TYClass_QuarvoEditObject* FQuarvoObject = nullptr;
    TYClass_TableStructure* FSpecialStructure = nullptr;
    TYClass_Record* FAttributeRecord = nullptr;
    TY_Quarvo* FAttributeRecordParent = nullptr;
    TYClass_Table* FHookedTable = nullptr;
    TTITEdType FEdType = MSKEdGeneralData;
    TMaskGeometry FGeometry;
    std::unique_ptr<TQuarvoMaskEditorRules> FRules;
    TQuarvoMaskTabBar* FTabBar;

    QHash<const QObject*, TYClass_MaskItem_Edit*> FControlItems;
    // The index of each edit item's field in the edit table structure.
    QHash<const TYClass_MaskItem_Edit*, int> FItemFieldIndexes;
    QHash<const TYClass_MaskItem_Basic*, int> FItemPages;
    std::vector<std::vector<TYClass_MaskItem_Edit*>> FPageEditItems;
    std::vector<std::vector<TYClass_MaskItem_Label*>> FPageVarLabels;
    QHash<QString, QList<TYClass_MaskItem_Edit*>> FFieldItems;  // by upper-case field name
    QHash<const QObject*, std::shared_ptr<const TDictionaryLongItems>> FComboLists;
    QHash<const TYClass_FieldDef*, std::shared_ptr<const TDictionaryLongItems>> FFieldLists;
    // The validation result of the control whose failure waits to be shown.
    TTY_ValidInfo FFailedValidInfo;
    TLayerBounds FLayerBounds;
    QSet<const QObject*> FPendingControls;  // changed since their last commit
    const QObject* FFocusControl = nullptr;
    bool FFocusModified = false;
    // The field's value when its control got the focus (CancelDataEdit).
    QString FFocusFieldValue;
};
