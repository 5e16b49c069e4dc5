// The record grid: a widget that shows and edits the records of in-memory
// tables. TQuarvoCxGrid holds the root table view and, under it, a tab area
// with the detail views of the focused master row (the details of one master
// at a time, not inline under every row). TQuarvoCxTableView binds one view
// to one table: its columns, its fixed band (a second view over the same
// model and selection), sorting and filtering, the row edit state and the
// validation of cells and records.
#pragma once

#include "core/TClipBoardCommand.h"
#include "core/TEditorNavigation.h"
#include "core/TY_ValidInfo.h"
#include "ui/framework/grid/TQuarvoCxDataSource.h"
#include "ui/framework/grid/TQuarvoCxGridEvents.h"
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include <QComboBox>
class QElapsedTimer;
class QTabWidget;
class QTableView;
class QTimer;
class QVBoxLayout;
class TQuarvoCxDelegate;
class TQuarvoCxGrid;
class TQuarvoCxGridFooter;
class TQuarvoEditSpellChecker;
class TYClass_Mask;
class TYClass_Record;
class TYClass_Table;

enum TQuarvoCxValidationOption : quint8 { ycxv_ValidShowOKMessage = 1, ycxv_ValidAllRecords = 2 };

class IQuarvoDictionary;
class QMenu;
class TDictionaryQueryHelper;
class TQuarvoCxChartView;
enum class TQuarvoCxExportType : quint8;
using TQuarvoCxValidationOptions = quint8;

// The relative periods a date column's filter offers.
enum class TQuarvoCxDatePeriod : quint8 {
    None,
    Yesterday,
    Today,
    Last7Days,
    LastWeek,
    LastMonth,
    LastYear,
    ThisWeek,
    ThisMonth,
    ThisYear,
    Past
};
// The days of a period relative to a day: from (inclusive) to (exclusive); a
// null from is open.
void QuarvoCxDatePeriodRange(TQuarvoCxDatePeriod APeriod, const QDate& AToday, QDate& AFrom, QDate& ATo);

// One entry of a column's filter drop-down: a value of the column or a period.
struct TQuarvoCxFilterItem {
    QString Caption;
    QString Value;
    TQuarvoCxDatePeriod Period = TQuarvoCxDatePeriod::None;
};

// Sorting and filtering of a view: text compared ignoring case, the
// owner's record filter, one value condition per column and, for date
// columns, one period.
class TQuarvoCxFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TQuarvoCxFilterProxy(TQuarvoCxTableView* AView);
    // Keeps only the rows whose display text of the column equals one of the
    // values (ignoring case); an empty list removes the condition.
    void SetColumnValues(int AColumn, const QStringList& AValues);
    void ClearColumnValues();
    bool HasColumnConditions() const
    {
        return !FValues.isEmpty() || !FPeriods.isEmpty() || !FCustom.isEmpty();
    }
    bool HasColumnCondition(int AColumn) const
    {
        return FValues.contains(AColumn) || FPeriods.contains(AColumn) || FCustom.contains(AColumn);
    }
    const QHash<int, QStringList>& ColumnValues() const { return FValues; }
    // Keeps only the rows whose date lies in the period (None removes it).
    void SetColumnPeriod(int AColumn, TQuarvoCxDatePeriod APeriod);
    const QHash<int, TQuarvoCxDatePeriod>& ColumnPeriods() const { return FPeriods; }
    // Keeps only the rows that pass the column's custom filter (an empty one removes it).
    void SetColumnCustom(int AColumn, const TQuarvoCxCustomFilter& AFilter);
    const QHash<int, TQuarvoCxCustomFilter>& ColumnCustom() const { return FCustom; }
    // Removes every condition of the column.
    void ClearColumn(int AColumn);
    void Refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int ASourceRow, const QModelIndex& ASourceParent) const override;
    bool lessThan(const QModelIndex& ALeft, const QModelIndex& ARight) const override;

private:
    TQuarvoCxTableView* FView;
    QHash<int, QStringList> FValues;
    QHash<int, TQuarvoCxDatePeriod> FPeriods;
    QHash<int, TQuarvoCxCustomFilter> FCustom;
};

// The edit state of a view's rows, as the grid component's data controller
// kept it: browsing, editing a record, or a new record not yet posted.
enum class TQuarvoCxRowState : quint8 { Browse, Editing, Inserting };

class TQuarvoCxTableView : public QObject {
    Q_OBJECT
public:
    TQuarvoCxTableView(TQuarvoCxGrid* AParentGrid, TQuarvoCxTableView* AMasterView);
    ~TQuarvoCxTableView() override;

    TQuarvoCxGrid* ParentGrid() const { return FParentGrid; }
    TQuarvoCxTableView* MasterView() const { return FMasterView; }
    QTableView* TableView() const { return FTableView; }
    QTableView* FixedView() const { return FFixedView; }
    TQuarvoCxFilterProxy* Proxy() const { return FProxy; }
    TQuarvoCxDataSource* QuarvoCxDataSource() const { return FDataSource.get(); }
    TQuarvoCxGridFooter* Footer() const { return FFooter; }
    TYClass_Table* QuarvoTable() const;

    // Field indexes shown as columns, in column order; empty means all.
    QList<int>& FieldList() { return FFieldList; }
    int FixedEditCols() const { return FFixedEditCols; }
    bool UseFieldNamesForColumnNames() const { return FUseFieldNamesForColumnNames; }
    void SetUseFieldNamesForColumnNames(bool AValue) { FUseFieldNamesForColumnNames = AValue; }
    bool HeaderShortNames() const { return FHeaderShortNames; }
    void SetHeaderShortNames(bool AValue);
    bool HeaderUnits() const { return FHeaderUnits; }
    void SetHeaderUnits(bool AValue);
    // Not owned: the mask belongs to the input-mask registration.
    TYClass_Mask* GridMask() const { return FGridMask; }
    TTY_ValidInfo& ValidInfo() { return FValidInfo; }

    void Initialize(TYClass_Table* ATable, int AMasterKeyIndex, int ADetailKeyIndex,
                    bool AMustPrepareValidationOptions);
    void Initialize(TYClass_Table* ATable, bool AMustPrepareValidationOptions)
    {
        Initialize(ATable, -1, -1, AMustPrepareValidationOptions);
    }
    void ReleaseView();
    void DataChanged();

    // ---- Columns ----
    void BuildColumns();
    void RefreshHeaderNames();
    void InitializeColWidths();
    void MarkUserUnitColumns();
    void UnitSystemChanged();
    void LanguageChanged();
    void SpellCheckChanged();
    // Whether a column shows spell marks: the grid's switch is on and the
    // field is one the spell check judges (SupportSpellChecker).
    bool SpellCheckColumn(int AColumn) const;
    // The spell check of a field's text, as a cell and its editor run it: the
    // field's validation info, the owner's dictionary restriction, then the
    // table's check.
    void SpellCheckField(TYClass_Record* ARecord, int AFieldIndex, TQuarvoEditSpellChecker& AChecker);
    // Switches the spell-check hook of an editor of the column.
    void SwitchEditorSpellHook(QWidget* AEditor, int AColumn);
    // The model column of a field, -1 without one.
    int ColumnOfField(int AFieldIndex) const;
    bool IsFixedColumn(int AColumn) const { return AColumn >= 0 && AColumn < FFixedEditCols; }
    // The unit choice of a numeric column; true when a new unit was chosen.
    bool SelectUserEditUnit(int AColumn);
    void SetColumnVisible(const QString& AFieldName, bool AVisible);
    bool IsColumnVisible(const QString& AFieldName) const;
    // The column of the field fitted to its contents; false without one.
    bool ColumnApplyBestFit(const QString& AFieldName);
    // Every column takes the width of the source view's column of the same field.
    void AssignColumnWidth(const TQuarvoCxTableView* ASourceView);
    void GetGridFieldNames(QStringList& AList) const;
    void SetColumnSorting(const QString& AFieldName, Qt::SortOrder AOrder);
    void SetFilter(const QString& AFieldName, const QStringList& AValues);
    // The one condition of the filter: the field compared with the value.
    void SetFilter(const QString& AFieldName, TQuarvoCxFilterOperator AOperator, const QString& AValue);
    // The filter drop-down of a column: its values (display texts, each once,
    // sorted ignoring case) after, for a date column, its periods (with
    // RemoveSpecialDateFilters only the past as a whole).
    QList<TQuarvoCxFilterItem> FilterDropDownItems(int AColumn) const;
    // The entry chosen in a column's drop-down becomes the column's condition.
    void ApplyFilterItem(int AColumn, const TQuarvoCxFilterItem& AItem);
    // The column's custom filter replaces its other conditions; an empty one
    // removes them all.
    void ApplyCustomFilter(int AColumn, const TQuarvoCxCustomFilter& AFilter);
    void ClearColumnFilter(int AColumn);
    // The drop-down of the column's filter button, ready to show: "(All)",
    // "(Custom...)", then FilterDropDownItems; the current condition checked.
    QMenu* PrepareFilterPopup(int AColumn);
    // The custom filter dialog of the column; true when a filter was applied.
    bool ShowCustomFilterDialog(int AColumn);
    // Column filtering through the header buttons (on by default).
    void SetColumnFiltering(bool AValue);
    // The menu of the row indicator: show all columns, hide all columns.
    QMenu* PrepareIndicatorMenu();
    bool RemoveSpecialDateFilters() const { return FRemoveSpecialDateFilters; }
    void SetRemoveSpecialDateFilters(bool AValue) { FRemoveSpecialDateFilters = AValue; }
    void ClearFilter();
    bool State_HasActiveFilter() const;
    // The filter caption without "(" and ")" while a filter is on, else empty.
    QString ActiveFilterCaption() const;

    // ---- Records ----
    // Rows and records of the view in display order.
    TYClass_Record* RecordOfViewRow(int AViewRow) const;
    int ViewRowOf(const TYClass_Record* ARecord) const;
    int FocusedQuarvoRecordIndex() const;
    void SetFocusedQuarvoRecordIndex(int AIndex);
    TYClass_Record* FocusedQuarvoRecord() const;
    int FocusedFieldIndex() const;
    void SetFocusedFieldIndex(int AFieldIndex);
    TYClass_FieldDef* FocusedField() const;
    // The record shown before ARecord; nil at the first record or for a
    // record outside the view.
    TYClass_Record* GetPreviousQuarvoRecord(const TYClass_Record* ARecord) const;
    // Each record once, in the order met; a group row gives its group's records.
    int GetSelectedRecords(QList<TYClass_Record*>& AList) const;
    int SetSelectedRecordsFlag();
    int GetFilteredRecords(QList<TYClass_Record*>& AList) const;
    // The records of one group of a grouped view, in display order; 0 for no such group.
    int GetGroupRecords(int AGroupIndex, QList<TYClass_Record*>& AList) const;
    // Selection of several rows (and moving the focus with it); on by default.
    bool MultiSelect() const;
    void SetMultiSelect(bool AValue);
    QString MasterRecordKey() const { return GetMasterKey(); }
    // The master chain resolved from the root to this view; empty for a root
    // view or when a master has no focused record.
    QString GetMasterKey() const;
    // The master chain of this view, root first, unresolved; false (and
    // empty) for a root view or when a master has no focused record.
    bool GetMasterRelations(TMasterRelations& relations) const;
    // Grouping by one column: group rows are inserted into the view.
    void SetGroupColumn(int AColumn);
    int GroupColumn() const { return FGroupColumn; }

    // ---- Edit state and validation ----
    bool State_CanEditCell(TYClass_Record* ARecord, int AFieldIndex) const;
    TQuarvoCxRowState RowState() const { return FRowState; }
    TYClass_Record* EditRecord() const { return FEditRecord; }
    // The record is being edited (a cell was written).
    void NoteRecordModified(TYClass_Record* ARecord);
    bool State_EditModified() const { return FRowState != TQuarvoCxRowState::Browse && FEditRecord; }
    // A cell of the record being edited or inserted was written.
    bool EditRecordModified() const { return FEditModified; }
    // Posts the record being edited; false when the post was refused (the
    // refocus and message then follow when the event loop turns).
    bool PostEditRecord();
    // Drops a new record or puts the values of an edited stored record back
    // as they were before its first cell was written.
    void CancelEditRecord();
    // Leaving the record: a new record nobody changed is dropped, any other
    // is posted; false when the post was refused.
    bool LeaveEditRecord();
    // Called before a cell of the record is written: the first write of a
    // stored record keeps its values for a cancel.
    void BeginRecordEdit(TYClass_Record* ARecord);

    bool ValidateCell(TYClass_Record* ARecord, int AFieldIndex, const QVariant& AValue);
    bool ValidateStaticField(TYClass_Record* ARecord, int AFieldIndex);
    bool ValidateRecord(TYClass_Record* ARecord);
    bool RecordInvalid(TYClass_Record* ARecord, int AFieldIndex);
    bool CheckRecordWarning(TYClass_Record* ARecord);
    bool ValidateView(TQuarvoCxValidationOptions AOptions);
    bool ValidateViewWithMessage(TQuarvoCxValidationOptions AOptions);
    void ShowSyntaxMessage();
    void FocusInvalidCell(TYClass_Record* ARecord, int AFieldIndex);
    // A failed cell check: the message follows when the event loop turns,
    // unless a message was shown less than 500 ms ago.
    void QueueCellMessage();
    bool MessageTimerActive() const;
    // Set while an immediate-change field writes its text without checks.
    bool IgnoreValidImmediateChange() const { return FIgnoreValidImmediateChange; }
    void SetIgnoreValidImmediateChange(bool AValue) { FIgnoreValidImmediateChange = AValue; }

    // ---- Record commands ----
    // The view's share of the grid's data-edit mode: its append, insert,
    // delete and edit options and the text of an empty view.
    void SetDataEditMode(bool AValue);
    bool OptionDeleting() const { return FOptionDeleting; }
    void SetOptionDeleting(bool AValue) { FOptionDeleting = AValue; }
    QString NoDataText() const { return FNoDataText; }
    // With AShowFilterMessage an active filter refuses with its message.
    bool State_CanAddRecord(bool AShowFilterMessage);
    bool State_CanDeleteRecord() const;
    // A new record at the end (append) or before the focused one, through
    // the before-insert and new-record handlers; nil when refused.
    TYClass_Record* AddNewRecord(bool AAppend);
    // The next insert was started by the user (Insert key or command).
    void SetInsertingRecord(bool AValue) { FInsertingRecord = AValue; }
    void DuplicateFocusedRecord();
    void AddBarCodeRecord(const QString& AText);
    void DeleteRecords();
    // For owners that delete outside the grid: the selected records are
    // freed from the table after the question; the caller reports the change.
    bool DeleteSelectedRecords();
    // The question before deleting ACount records; true for Yes.
    static bool ConfirmDeleteRecords(int ACount);
    // A locked record or the owner's refusal; the lock gives its message.
    bool CheckRecordDeletable(TYClass_Record* ARecord);
    // A new record that neither the record nor an open editor has changed.
    bool NewRecordUnmodified() const;
    void SelectFocusedRecord();
    void SelectAllRecords();
    void GotoFirst();
    void GotoLast();
    void GotoPrev();
    void GotoNext();
    // The key map shared by the view and its in-place editors; true when the
    // key was swallowed (AKey may be changed, Tab into Down).
    bool HandleKey(int AFieldIndex, int& AKey, Qt::KeyboardModifiers AShift);
    // The help texts of the focused field from the view's input mask.
    QString GetEditShortHelp() const;
    void ShowLongHelp();
    // The items of a dictionary combo column: the dictionary's long texts
    // under the owner's restriction for the record. Restricted, nothing
    // happens unless the owner's restriction event answers true.
    void RefreshDictionaryCombo(TYClass_Record* ARecord, int AColumn, bool ARestricted);
    void RefreshDictionaryCombos(TYClass_Record* ARecord, bool ARestricted);
    // The button of the open editor's cell (dictionary, link or user button).
    void EditorButtonClick(QWidget* AEditor);
    void SEP3Tree(QWidget* AEditor);
    // The first record from AStartIndex on whose value of the focused field
    // contains the text; shown records only.
    void SearchFrom(int AStartIndex, const QString& AText);
    // The in-place editor that has the focus, or nil.
    QWidget* ActiveEditor() const;

    // ---- Stored views ----
    // "key|section|ident" of the settings value that holds the stored views;
    // with fewer than three non-empty parts nothing is loaded or saved.
    QString ViewSettingsName() const { return FViewSettingsName; }
    void SetViewSettingsName(const QString& AValue) { FViewSettingsName = AValue; }
    TYClass_QuarvoCxUserView* UserView() const { return FUserView.get(); }
    void LoadUserViewSettings();
    void SaveUserViewSettings();
    void StoreUserView(TYClass_QuarvoCxView* AView);
    void ApplyUserView(TYClass_QuarvoCxView* AView);
    void ResetUserView();
    bool FooterVisible() const;
    void SetFooterVisible(bool AValue);
    bool GroupByBoxVisible() const { return FGroupByBoxVisible; }
    void SetGroupByBoxVisible(bool AValue) { FGroupByBoxVisible = AValue; }
    // The filter as stored: "Hex:" and the hexadecimal UTF-8 JSON of the
    // conditions by field name; empty without a filter.
    QString FilterHex() const;
    // False, and the filter unchanged, for a text that is not our form or is damaged.
    bool SetFilterHex(const QString& AHex);
    QString FilterCaption() const;
    // The recently used filters: stored form and caption.
    QList<QPair<QString, QString>>& MRUFilters() { return FMRUFilters; }

    // ---- Export ----
    // The view as the user sees it; a grid with detail levels is written
    // master row by master row. A failed write raises 1709 with the file name;
    // an extension other than .xlsx, .xml, .html and .txt writes nothing and
    // raises 1709 as well (Excel 97 workbooks cannot be written here).
    void ExportView(const QString& AFileName, bool AExpand);
    void ExportViewToXLSX(const QString& AFileName, bool AExpand)
    {
        Q_UNUSED(AExpand);
        ExportViewAs(AFileName, TQuarvoCxExportType(0));
    }
    void ExportViewToXLS(const QString& AFileName, bool AExpand)
    {
        Q_UNUSED(AExpand);
        ExportViewAs(AFileName, TQuarvoCxExportType(1));
    }
    void ExportViewToXML(const QString& AFileName, bool AExpand)
    {
        Q_UNUSED(AExpand);
        ExportViewAs(AFileName, TQuarvoCxExportType(2));
    }
    void ExportViewToHTML(const QString& AFileName, bool AExpand)
    {
        Q_UNUSED(AExpand);
        ExportViewAs(AFileName, TQuarvoCxExportType(3));
    }
    void ExportViewToText(const QString& AFileName, bool AExpand)
    {
        Q_UNUSED(AExpand);
        ExportViewAs(AFileName, TQuarvoCxExportType(4));
    }
    static void AddExportFilters(QStringList& AFilters);
    // The save dialog (folder remembered under the key), the export under the
    // progress window and, after a complete write, the question to open it.
    bool ExecuteExportView(const QString& AFileSaveRegKey);

    // Detail views of this view's focused row.
    const std::vector<TQuarvoCxTableView*>& DetailViews() const { return FDetailViews; }
    void AddDetailView(TQuarvoCxTableView* AView) { FDetailViews.push_back(AView); }

signals:
    void FocusedRecordChanged();

private:
    void CreateViews();
    void ConnectSelection();
    void OnCurrentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious);
    void ApplyFixedBand();
    void UpdateEditTriggers();
    void PostQueuedMessage(TYClass_Record* AErrorRecord, int AErrorField);
    void NewRecordHandler(TYClass_Record* ARecord);
    bool BeforeInsert();
    void FocusFirstVisibleColumn();
    int FirstVisibleColumn() const;
    int LastVisibleColumn() const;
    // The columns as the screen shows them: the fixed band's, then the main
    // view's, each in its header's order, hidden ones left out.
    QList<int> VisibleColumnsInOrder() const;
    // Tab and Shift+Tab across both views: the next cell of the row in
    // screen order, at the row's end the next row's first cell; false when
    // the key is left to the view (the last cell of the last row).
    bool TabToCell(bool AForward);
    bool OpenEditorModified() const;
    void UpdateNoDataLabel();
    void DeleteRecordList(const QList<TYClass_Record*>& ARecords);
    void PropagateHeaderSettings();
    bool FocusedCell(TYClass_Record*& ARecord, int& AFieldIndex, TYClass_FieldDef*& AField) const;
    void CellWrittenByButton(TYClass_Record* ARecord);
    void DictionaryButton(QWidget* AEditor, TYClass_Record* ARecord, int AFieldIndex,
                          TYClass_FieldDef* AField);
    void LinkButton(QWidget* AEditor, TYClass_Record* ARecord, TYClass_FieldDef* AField);
    void UserButton(QWidget* AEditor, TYClass_Record* ARecord, int AFieldIndex);
    void ExportViewAs(const QString& AFileName, TQuarvoCxExportType AType);
    bool ViewSettingsParts(QString& AKey, QString& ASection, QString& AIdent) const;
    friend class TQuarvoCxGrid;

    TQuarvoCxGrid* FParentGrid;
    TQuarvoCxTableView* FMasterView;
    QWidget* FContainer = nullptr;
    QTableView* FTableView = nullptr;
    QTableView* FFixedView = nullptr;
    TQuarvoCxGridFooter* FFooter = nullptr;
    TQuarvoCxFilterProxy* FProxy = nullptr;
    QAbstractItemModel* FGroupProxy = nullptr;
    TQuarvoCxDelegate* FDelegate = nullptr;
    std::unique_ptr<TQuarvoCxDataSource> FDataSource;
    QList<int> FFieldList;
    QVector<int> FColumnWidths;
    int FFixedEditCols = 0;
    TYClass_Mask* FGridMask = nullptr;
    bool FUseFieldNamesForColumnNames = true;
    bool FHeaderShortNames = false;
    bool FHeaderUnits = false;
    bool FInBuildColumns = false;
    bool FIgnoreValidImmediateChange = false;
    bool FInFocusInvalidCell = false;
    int FGroupColumn = -1;
    TTY_ValidInfo FValidInfo;
    TQuarvoCxRowState FRowState = TQuarvoCxRowState::Browse;
    TYClass_Record* FEditRecord = nullptr;  // not owned
    // The values and state of the stored record being edited, as they were
    // before its first write.
    QuarvoPtr<TYClass_Record> FEditBackup;
    TYClass_Record* FEditBackupOf = nullptr;  // not owned
    void ForgetEditRecord();
    int FPreviousFocusedColumn = -1;
    // The message waiting for the event loop: the record and field to focus.
    QPointer<QTimer> FSyntaxMessageTimer;
    TYClass_Record* FErrorRecord = nullptr;
    int FErrorField = -1;
    bool FCellMessageQueued = false;
    std::vector<TQuarvoCxTableView*> FDetailViews;  // owned by the grid
    // Record commands.
    bool FEditModified = false;
    bool FOptionDeleting = false;
    QString FNoDataText;
    class QLabel* FNoDataLabel = nullptr;
    bool FInsertingRecord = false;
    bool FSkipSenselessRowChangeAfterAppend = false;
    bool FSkipFocusedItemChangedOnNewRecord = false;
    TYClass_Record* FDuplicateRecordSource = nullptr;  // not owned
    bool FBarCodeNewRecord = false;
    int FBarCodeFocusField = 0;
    bool FBarCodeRecordComplete = false;
    QString FBarCodeContent;
    // Stored views.
    QString FViewSettingsName;
    QuarvoPtr<TYClass_QuarvoCxUserView> FUserView;
    bool FGroupByBoxVisible = true;
    QList<QPair<QString, QString>> FMRUFilters;
    bool FRemoveSpecialDateFilters = false;
    QMenu* FFilterPopup = nullptr;    // owned by the container
    QMenu* FIndicatorMenu = nullptr;  // owned by the container
};

class TQuarvoCxGrid : public QWidget {
    Q_OBJECT
public:
    explicit TQuarvoCxGrid(QWidget* AParent = nullptr);
    ~TQuarvoCxGrid() override;

    TQuarvoCxTableView* QuarvoRootLevelView() const { return FRootView.get(); }
    // A detail level under AMasterView, shown in the tab area with the caption.
    TQuarvoCxTableView* AddDetailLevel(TQuarvoCxTableView* AMasterView, const QString& ACaption);
    QTabWidget* DetailTabs() const { return FDetailTabs; }

    TQuarvoCxGridEvents Events;

    bool DataEditMode() const { return FDataEditMode; }
    bool UseLocalizeStrings() const { return FUseLocalizeStrings; }
    void SetUseLocalizeStrings(bool AValue) { FUseLocalizeStrings = AValue; }
    bool ShowDuplicateDialog() const { return FShowDuplicateDialog; }
    void SetShowDuplicateDialog(bool AValue) { FShowDuplicateDialog = AValue; }
    bool ShowRecordWarnings() const { return FShowRecordWarnings; }
    void SetShowRecordWarnings(bool AValue) { FShowRecordWarnings = AValue; }
    bool ShowQuarvoMenus() const { return FShowQuarvoMenus; }
    void SetShowQuarvoMenus(bool AValue) { FShowQuarvoMenus = AValue; }
    bool AllowUserEditUnit() const { return FAllowUserEditUnit; }
    // Values with a measurement comment (or an extension text) get a red
    // corner and their comment as the hint near it.
    bool HandleExtMesValComments() const { return FHandleExtMesValComments; }
    void SetHandleExtMesValComments(bool AValue) { FHandleExtMesValComments = AValue; }
    bool HandleExtMesValText() const { return FHandleExtMesValText; }
    void SetHandleExtMesValText(bool AValue) { FHandleExtMesValText = AValue; }
    void SetAllowUserEditUnit(bool AValue) { FAllowUserEditUnit = AValue; }
    // The grid's spell-check switch; on by default.
    bool SpellCheck() const { return FSpellCheck; }
    void SetSpellCheck(bool AValue);

    // The SEP syntax dialog of a failed layer-description check; without
    // one the plain message is shown.
    std::function<void(TTY_ValidInfo&)> ShowSep3SyntaxDlg;
    // The input mask of a table descriptor (help texts); without one there is none.
    std::function<TYClass_Mask*(const QString& TableDescriptor)> TryLoadGridMask;

    // The focused table view: the root view or the detail view that had the
    // focus last.
    TQuarvoCxTableView* FocusedQuarvoTableView() const;
    void SetFocusedQuarvoTableView(TQuarvoCxTableView* AView);
    TYClass_Record* FocusedQuarvoRecord() const;
    int FocusedQuarvoRecordIndex() const;
    void SetFocusedQuarvoRecordIndex(int AIndex);
    int FocusedFieldIndex() const;
    TYClass_FieldDef* FocusedField() const;
    bool State_CanEditCell(TYClass_Record* ARecord, int AFieldIndex) const;

    void ReleaseViews();
    void DataChanged();
    void LanguageChanged();
    void SpellCheckChanged();
    void UnitSystemChanged();
    void RefreshHeaderNames();
    void WithoutCustomization();
    // The header menu with its own and the program's items; off, a header
    // opens no menu. On by default, off after WithoutCustomization.
    bool UseBuiltInPopupMenus() const { return FUseBuiltInPopupMenus; }
    void SetUseBuiltInPopupMenus(bool AValue) { FUseBuiltInPopupMenus = AValue; }
    // Nested: the root view repaints at the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // The record view a table view (main or fixed band) belongs to; nil for another.
    TQuarvoCxTableView* GetQuarvoTableView(const QTableView* AView) const;
    void AlignClientMargins(int ALeft, int ATop, int ARight, int ABottom);
    void WithoutRecordOperation();

    // ---- Data-edit mode ----
    void BeginDataEdit();
    void EndDataEdit();
    bool PostDataEdit();
    void CancelDataEdit(bool AEndEditMode);
    void SetDataEditModeAll(bool AEditMode);

    void SetFrameEditMode(bool AEditMode) { AEditMode ? BeginDataEdit() : EndDataEdit(); }
    void GotoFirst();
    void GotoLast();
    void GotoPrev();
    void GotoNext();
    void Navigate(TEditorNavigation ANavigation);
    void InsertRecord();
    void AppendRecord();
    void AppendBarCodeRecord(const QString& ABarCode);
    void DuplicateRecord();
    void DeleteRecord();
    bool State_CanAddRecord(bool AShowFilterMessage);
    bool State_CanDeleteRecord() const;
    bool State_EditModified() const;
    // The open editor's text written to the record as an edit.
    void State_SetEditModified();

    // The charts that follow the grid (not owned; the owner binds them).
    void SetColumnChartView(TQuarvoCxChartView* AChart);
    void SetRowChartView(TQuarvoCxChartView* AChart);
    TQuarvoCxChartView* ColumnChartView() const;
    TQuarvoCxChartView* RowChartView() const;
    void RebuildCharts(bool AColumnChart, bool ARowChart);

    // ---- Validation ----
    bool ViewValidMessage(TQuarvoCxValidationOptions AOptions);
    bool HasValidMessage(TQuarvoCxValidationOptions AOptions);
    void ShowValidMessage();

    // The short help of the focused field; empty without a focused view.
    QString GetEditShortHelp() const;

    // ---- Cell commands, search and menus ----
    // The code search of a dictionary cell (true when confirmed) and the SEP
    // code tree; without them the buttons do nothing.
    std::function<bool(IQuarvoDictionary*, TDictionaryQueryHelper&)> QueryDictionaryCode;
    std::function<void(IQuarvoDictionary*, const QString& Text)> ShowSep3CodeTreeDlg;
    void SEP3Tree();
    QString SearchString() const { return FSearchString; }
    void SetSearchString(const QString& AValue) { FSearchString = AValue; }
    void Search_Start();
    void Search_Next();
    void SearchFrom(int AStartIndex);
    void DoClipCmd(TClipBoardCommand ACmd);
    // The column-header menu for a column of the view, ready to show; the
    // program's own items are added at its first opening.
    QMenu* PrepareHeaderMenu(TQuarvoCxTableView* AView, int AColumn);
    // The menu of a group row; nil without the owner's object-group event.
    QMenu* PrepareGroupRowMenu(TQuarvoCxTableView* AView, int ARow);

    // ---- Stored views ----
    // The name of the current view: the root view's LastView.
    QString CurrentViewSettingsName() const;
    void InitializeViewSettings();
    void RestoreDefaultViewSettings();
    // On every view, depth first from the root: 0 store, 1 apply, 2 delete, 3 reset.
    void ApplyViewOperation(int AOperation);
    void RefreshViewSettingsDropDown();
    QComboBox* ViewSettingsDropDown() const;
    void SetViewSettingsDropDown(QComboBox* ADropDown);

signals:
    // The focused record, or the focused column of the same record, of a view changed.
    void FocusedRecordChanged(TQuarvoCxTableView* AView);
    void FocusedItemChanged(TQuarvoCxTableView* AView);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void ForEachView(const std::function<void(TQuarvoCxTableView*)>& AProc) const;
    void ViewFocused(TQuarvoCxTableView* AView);
    void RefreshDetails(TQuarvoCxTableView* AMasterView);
    friend class TQuarvoCxTableView;

    QVBoxLayout* FLayout;
    std::unique_ptr<TQuarvoCxTableView> FRootView;
    std::vector<std::unique_ptr<TQuarvoCxTableView>> FDetailLevels;
    QTabWidget* FDetailTabs;
    TQuarvoCxTableView* FFocusedView;
    bool FDataEditMode = false;
    bool FUseLocalizeStrings = false;
    bool FShowDuplicateDialog = true;
    bool FShowRecordWarnings = true;
    bool FShowQuarvoMenus = false;
    bool FAllowUserEditUnit = false;
    bool FSpellCheck = true;
    bool FHandleExtMesValComments = false;
    bool FHandleExtMesValText = false;
    QPointer<QComboBox> FViewSettingsDropDown;
    QString FSearchString;
    bool FUseBuiltInPopupMenus = true;
    int FUpdateCount = 0;
    QMenu* FHeaderMenu = nullptr;
    QMenu* FGroupRowMenu = nullptr;
    QPointer<TQuarvoCxTableView> FHeaderMenuView;
    int FHeaderMenuColumn = -1;
    int FGridGroupRowIndex = -1;
    QString FGridGroupRowCaption;
    QPointer<QObject> FColumnChartView;
    QPointer<QObject> FRowChartView;
};
