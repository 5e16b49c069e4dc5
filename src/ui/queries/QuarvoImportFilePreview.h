// The upper half of an import window: the user opens a source file, picks
// a sheet, table or separator, sets the header and date-format options and
// sees the records in a grid, where they can be selected or deleted before
// the import. Owns one source reader (TQuarvoImportHelper).
#pragma once

#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/queries/import/QuarvoImportHelper.h"

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TQuarvoCxGrid;
class TQuarvoCxTableView;
class TYClass_YMesImportDataSource;

class TQuarvoImportFilePreview : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoImportFilePreview(QWidget* AOwner = nullptr);
    ~TQuarvoImportFilePreview() override;

    // The open dialog with the reader's filter; on confirmation the file
    // is taken as by SetImportFile.
    void OpenFile();
    QString ImportFile() const { return FHelper->SelectedFile(); }
    // Resets the panel, gives the file to the reader, fills the table list
    // and shows the file. Errors of the reader are raised.
    void SetImportFile(const QString& AFileName);
    QString ImportTable() const { return FHelper->SelectedTable(); }
    // Chooses the entry of that text and refreshes the preview; nothing
    // when the list has no such entry.
    void SetImportTable(const QString& ATable);
    bool AllowDelete() const { return FAllowDelete; }
    void SetAllowDelete(bool AValue);
    bool FirstLineHeader() const { return FHelper->FirstLineHeader(); }
    void SetFirstLineHeader(bool AValue);
    bool FormatOptionsVisible() const { return FFormatOptionsVisible; }
    void SetFormatOptionsVisible(bool AValue);
    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int AValue);
    bool SelectAllRecords() const { return FSelectAllRecords; }
    void SetSelectAllRecords(bool AValue) { FSelectAllRecords = AValue; }
    bool InSetup() const { return FInSetup; }
    void SetInSetup(bool AValue) { FInSetup = AValue; }
    QString RegistryKey() const { return FRegistryKey; }
    void SetRegistryKey(const QString& AKey) { FRegistryKey = AKey; }
    void SetDateFormat(const QString& AFormat);
    // The date format for workbooks and text files, else empty.
    QString GetDateFormat() const;

    // Frees the grid, reads the chosen entry, fills the owner's field list,
    // applies the data-source options and builds the grid (or shows that
    // the table has no records). Errors of the reader are raised.
    void RefreshPreview();
    // Frees the grid, clears the table list and hides the note.
    void ResetAll();
    // Marks the selected rows as the rows to import; true (after message
    // 4158) when none is selected, and true without a grid.
    bool EmptySelection();

    TQuarvoImportHelper* Helper() const { return FHelper; }
    // The list the owner shows the source fields in, filled on every read.
    QListWidget* SourceFieldList = nullptr;

    std::function<void()> OnChange;
    std::function<TYClass_YMesImportDataSource*()> OnGetOptions;
    std::function<void(TQuarvoCxTableView*, TYClass_Table*)> OnAfterDeleteRecords;
    std::function<void()> OnExcelOpened;
    std::function<void()> OnDateFormatChange;

    QGroupBox* GBPreview = nullptr;
    TQuarvoSpeedButton* BTOpen = nullptr;
    QLabel* LBFile = nullptr;
    QWidget* PNTable = nullptr;
    QLabel* LBCombo = nullptr;
    QComboBox* TableList = nullptr;
    QPushButton* BTFormatOptions = nullptr;
    QWidget* PNOptions = nullptr;
    QCheckBox* CBHeader = nullptr;
    QLabel* LBDateFormat = nullptr;
    QLineEdit* EDDateFormat = nullptr;
    QLabel* LBInfo = nullptr;
    TQuarvoSpeedButton* BTAll = nullptr;
    TQuarvoSpeedButton* BTDelete = nullptr;
    // Null while no grid is shown.
    TQuarvoCxGrid* TableGrid = nullptr;

private:
    void FillTableList();
    void RefreshFileDisplay();
    void ApplyDataSourceOptions();
    void BuildGrid();
    void FreeGrid();
    void FillSourceFieldList();
    void HeaderClick();
    void FormatOptionsClick();
    void UpdateButtons();

    TQuarvoImportHelper* FHelper = nullptr;  // owned as a child
    QVBoxLayout* FGridLayout = nullptr;
    QWidget* FGridPanel = nullptr;
    QString FRegistryKey;
    QString FDateFormat;
    int FLeftMargin = 10;
    bool FSelectAllRecords = true;
    bool FAllowDelete = false;
    bool FFormatOptionsVisible = false;
    bool FInSetup = false;
};
