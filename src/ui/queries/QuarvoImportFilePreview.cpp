/*
 * Lets the user choose an import file and one of its tables, and shows the records in a grid built
 * anew for each reading. A new file only fills the table list; choosing an entry then runs free
 * grid, read, fill field list, transform, build grid. That order matters because the grid's view
 * works directly on the reader's table, so the grid has to go before the reader changes its data.
 * FInSetup holds back notifications while the owner sets values, and the owner takes part through
 * optional callbacks, most of them tested before use.
 */
#include "ui/queries/QuarvoImportFilePreview.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/queries/TDlg_QuarvoImport_DataSourceOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wider than the set of types for which GetDateFormat gives a format: a shape file shows the row
// too, yet its date format is empty.
bool PreviewHasOptionsRow(TQuarvoImportFileType AType)
{
    return AType == qift_Excel || AType == qift_Excel2007 || AType == qift_Text || AType == qift_Shape;
}

// Restores the arrow however the reshaping ends.
struct TPreviewWaitCursor {
    // Qt keeps override cursors on a stack, so each one set here needs exactly one restore; the
    // destructor gives it even when a transformation throws.
    TPreviewWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TPreviewWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The reader is created in the initializer list because the body already asks it for the table
// label and the file. The signals are connected last, so the starting values set here trigger no
// handler.
TQuarvoImportFilePreview::TQuarvoImportFilePreview(QWidget* AOwner)
    : TQuarvoPanel(AOwner), FHelper(new TQuarvoImportHelper(this))
{
    setObjectName(QStringLiteral("TQuarvoImportFilePreview"));
    FDateFormat = QStringLiteral("DD/MM/YYYY");
    // With a date separator of '.' the default becomes DD.MM.YYYY. This has to precede the
    // creation of EDDateFormat, which takes its text from the field.
    FDateFormat.replace(QLatin1Char('/'), QuarvoFormatSettings().DateSeparator);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    GBPreview = new QGroupBox(GetResString(3141), this);
    GBPreview->setObjectName(QStringLiteral("GBPreview"));
    outer->addWidget(GBPreview);
    auto* layout = new QVBoxLayout(GBPreview);
    layout->setContentsMargins(FLeftMargin, 6, 6, 6);

    auto* fileRow = new QHBoxLayout;
    BTOpen = new TQuarvoSpeedButton(GBPreview);
    BTOpen->setObjectName(QStringLiteral("BTOpen"));
    BTOpen->QuarvoSetup(
        0, 0, [this] { OpenFile(); }, 46, 0, 0, 0);
    BTOpen->setToolTip(QString());
    LBFile = new QLabel(GBPreview);
    LBFile->setObjectName(QStringLiteral("LBFile"));
    fileRow->addWidget(BTOpen);
    fileRow->addWidget(LBFile, 1);
    layout->addLayout(fileRow);

    PNTable = new QWidget(GBPreview);
    PNTable->setObjectName(QStringLiteral("PNTable"));
    auto* tableRow = new QHBoxLayout(PNTable);
    tableRow->setContentsMargins(0, 0, 0, 0);
    LBCombo = new QLabel(FHelper->TableLabel(), PNTable);
    LBCombo->setObjectName(QStringLiteral("LBCombo"));
    TableList = new QComboBox(PNTable);
    TableList->setObjectName(QStringLiteral("TableList"));
    TableList->setMinimumWidth(200);
    BTFormatOptions = new QPushButton(GetResString(8969) + QStringLiteral("..."), PNTable);
    BTFormatOptions->setObjectName(QStringLiteral("BTFormatOptions"));
    BTFormatOptions->setVisible(false);
    tableRow->addWidget(LBCombo);
    tableRow->addWidget(TableList);
    tableRow->addWidget(BTFormatOptions);
    tableRow->addStretch(1);
    layout->addWidget(PNTable);

    PNOptions = new QWidget(GBPreview);
    PNOptions->setObjectName(QStringLiteral("PNOptions"));
    auto* optionsRow = new QHBoxLayout(PNOptions);
    optionsRow->setContentsMargins(0, 0, 0, 0);
    CBHeader = new QCheckBox(GetResString(4159), PNOptions);
    CBHeader->setObjectName(QStringLiteral("CBHeader"));
    CBHeader->setChecked(true);
    LBDateFormat = new QLabel(GetResString(4160) + QLatin1Char(':'), PNOptions);
    LBDateFormat->setObjectName(QStringLiteral("LBDateFormat"));
    EDDateFormat = new QLineEdit(FDateFormat, PNOptions);
    EDDateFormat->setObjectName(QStringLiteral("EDDateFormat"));
    optionsRow->addWidget(CBHeader);
    optionsRow->addSpacing(20);
    optionsRow->addWidget(LBDateFormat);
    optionsRow->addWidget(EDDateFormat);
    optionsRow->addStretch(1);
    layout->addWidget(PNOptions);

    auto* toolRow = new QHBoxLayout;
    BTAll = new TQuarvoSpeedButton(GBPreview);
    BTAll->setObjectName(QStringLiteral("BTAll"));
    // No action is passed for this button or for BTDelete; their clicks are connected at the end
    // of the constructor and do nothing while there is no grid.
    BTAll->QuarvoSetup(0, 0, nullptr, 32, 4156, 0, 0);
    BTDelete = new TQuarvoSpeedButton(GBPreview);
    BTDelete->setObjectName(QStringLiteral("BTDelete"));
    BTDelete->QuarvoSetup(0, 0, nullptr, 1, 4748, 0, 0);
    LBInfo = new QLabel(GetResString(4157), GBPreview);
    LBInfo->setObjectName(QStringLiteral("LBInfo"));
    LBInfo->setVisible(false);
    toolRow->addWidget(BTAll);
    toolRow->addWidget(BTDelete);
    toolRow->addWidget(LBInfo);
    toolRow->addStretch(1);
    layout->addLayout(toolRow);

    FGridPanel = new QWidget(GBPreview);
    FGridPanel->setObjectName(QStringLiteral("PNGrid"));
    FGridLayout = new QVBoxLayout(FGridPanel);
    FGridLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FGridPanel, 1);

    PNTable->setVisible(false);
    PNOptions->setVisible(false);
    SetAllowDelete(false);
    UpdateButtons();
    RefreshFileDisplay();

    // activated comes only from a choice by the user, not from setCurrentIndex, which is why
    // SetImportTable calls RefreshPreview itself.
    connect(TableList, &QComboBox::activated, this, [this] {
        if (!FInSetup) RefreshPreview();
    });
    connect(CBHeader, &QCheckBox::clicked, this, [this] { HeaderClick(); });
    // The field follows the text even during set-up; only the notification is held back.
    connect(EDDateFormat, &QLineEdit::textEdited, this, [this](const QString& AText) {
        FDateFormat = AText;
        if (!FInSetup && OnDateFormatChange) OnDateFormatChange();
    });
    connect(BTFormatOptions, &QPushButton::clicked, this, [this] { FormatOptionsClick(); });
    connect(BTAll, &QToolButton::clicked, this, [this] {
        if (TableGrid) TableGrid->QuarvoRootLevelView()->SelectAllRecords();
    });
    connect(BTDelete, &QToolButton::clicked, this, [this] {
        if (TableGrid) TableGrid->QuarvoRootLevelView()->DeleteRecords();
    });
    // Runs when the reader reports that opening has finished, so the table names are fetched again
    // before the owner hears of it.
    FHelper->OnOpenFinish = [this] {
        FillTableList();
        RefreshFileDisplay();
        if (OnExcelOpened) OnExcelOpened();
    };
}

// Frees the grid while the buttons and the reader still exist: FreeGrid updates the buttons, and
// the reader is a child that goes only later, in the base destructor.
TQuarvoImportFilePreview::~TQuarvoImportFilePreview()
{
    FreeGrid();
}

// The current file is the dialog's starting name and is overwritten by the choice. Cancelling
// returns before anything is reset.
void TQuarvoImportFilePreview::OpenFile()
{
    QString name = FHelper->SelectedFile();
    if (!ExecuteOpenDialog(TQuarvoImportHelper::FileFilter(), name, FRegistryKey)) return;
    SetImportFile(name);
}

void TQuarvoImportFilePreview::SetImportFile(const QString& AFileName)
{
    // The grid must be gone before the reader drops the table it shows.
    ResetAll();
    try {
        FHelper->SetSelectedFile(AFileName);
    } catch (...) {
        // After a failed opening the list and labels are brought in line with whatever state the
        // reader is left in, and the error then goes on to the caller.
        FillTableList();
        RefreshFileDisplay();
        throw;
    }
    FillTableList();
    RefreshFileDisplay();
}

// The text must match whole and in case. An unknown one only clears the choice in the combo box:
// nothing is read, and a grid already shown stays.
void TQuarvoImportFilePreview::SetImportTable(const QString& ATable)
{
    const int index = TableList->findText(ATable);
    if (index < 0) {
        TableList->setCurrentIndex(-1);
        return;
    }
    TableList->setCurrentIndex(index);
    RefreshPreview();
}

// Exactly one of the two buttons is visible: select all without deleting, delete with it. The
// value is kept because BuildGrid applies it to each new grid.
void TQuarvoImportFilePreview::SetAllowDelete(bool AValue)
{
    FAllowDelete = AValue;
    BTAll->setVisible(!AValue);
    BTDelete->setVisible(AValue);
    if (TableGrid) TableGrid->QuarvoRootLevelView()->SetOptionDeleting(AValue);
}

void TQuarvoImportFilePreview::SetFirstLineHeader(bool AValue)
{
    // The old flag is restored instead of false, so a call made inside the owner's own set-up
    // doesn't end that set-up early. No grid is built here.
    const bool setup = FInSetup;
    FInSetup = true;
    CBHeader->setChecked(AValue);
    FInSetup = setup;
    FHelper->SetFirstLineHeader(AValue);
}

void TQuarvoImportFilePreview::SetFormatOptionsVisible(bool AValue)
{
    FFormatOptionsVisible = AValue;
    BTFormatOptions->setVisible(AValue);
}

void TQuarvoImportFilePreview::SetLeftMargin(int AValue)
{
    FLeftMargin = AValue;
    QMargins m = GBPreview->layout()->contentsMargins();
    m.setLeft(AValue);
    GBPreview->layout()->setContentsMargins(m);
}

// setText doesn't emit textEdited, so a format set by code does not call OnDateFormatChange.
void TQuarvoImportFilePreview::SetDateFormat(const QString& AFormat)
{
    FDateFormat = AFormat;
    EDDateFormat->setText(AFormat);
}

QString TQuarvoImportFilePreview::GetDateFormat() const
{
    const TQuarvoImportFileType type = FHelper->FileType();
    return type == qift_Excel || type == qift_Excel2007 || type == qift_Text ? FDateFormat : QString();
}

void TQuarvoImportFilePreview::FillTableList()
{
    const QSignalBlocker block(TableList);
    TableList->clear();
    TableList->addItems(FHelper->TableNames());
    // Adding items to an empty combo box selects the first one. Without this line a table would
    // seem chosen although none has been read.
    TableList->setCurrentIndex(-1);
}

void TQuarvoImportFilePreview::RefreshFileDisplay()
{
    const QString file = FHelper->SelectedFile();
    LBFile->setText(file.isEmpty() ? QStringLiteral("<") + GetResString(6129) + QStringLiteral(">") : file);
    PNTable->setVisible(FHelper->FileType() != qift_None);
    LBCombo->setText(FHelper->TableLabel());
    PNOptions->setVisible(PreviewHasOptionsRow(FHelper->FileType()));
    // A new file therefore gives one OnChange here, and the choice of a table a second one from
    // RefreshPreview.
    if (OnChange && !FInSetup) OnChange();
}

void TQuarvoImportFilePreview::FillSourceFieldList()
{
    if (!SourceFieldList) return;
    SourceFieldList->clear();
    SourceFieldList->addItems(FHelper->GetSourceFieldNames());
}

// Call it only with the grid freed, since it changes the reader's table. Without records, callback
// or options the data stays as it was read.
void TQuarvoImportFilePreview::ApplyDataSourceOptions()
{
    if (!FHelper->GetHasImportData() || !OnGetOptions) return;
    TYClass_YMesImportDataSource* options = OnGetOptions();
    if (!options) return;
    // Each transformation starts from the data as read. Otherwise a change from one format to
    // another would transform data already transformed; the default case relies on this too and
    // simply leaves the original.
    FHelper->RestoreOriginalData();
    TPreviewWaitCursor cursor;
    switch (options->ImportFormat()) {
    case ymipfo_ldm: FHelper->TransformDataSourceLDM(options->OptionsLDM()); break;
    case ymipfo_octoware: FHelper->TransformDataSourceOctoware(); break;
    default: break;
    }
}

// Safe to repeat: a second call returns at once. The pointer is cleared before UpdateButtons
// because that method reads it to decide what is enabled.
void TQuarvoImportFilePreview::FreeGrid()
{
    if (!TableGrid) return;
    TableGrid->ReleaseViews();
    delete TableGrid;
    TableGrid = nullptr;
    UpdateButtons();
}

void TQuarvoImportFilePreview::BuildGrid()
{
    FreeGrid();
    // A text file with only a header line ends here: the note appears, TableGrid stays null and
    // the buttons stay disabled.
    if (!FHelper->GetHasImportData()) {
        LBInfo->setVisible(true);
        UpdateButtons();
        return;
    }
    LBInfo->setVisible(false);
    TableGrid = new TQuarvoCxGrid(FGridPanel);
    TableGrid->setObjectName(QStringLiteral("TableGrid"));
    TableGrid->WithoutCustomization();
    TableGrid->SetHandleExtMesValComments(true);
    FGridLayout->addWidget(TableGrid);
    TQuarvoCxTableView* view = TableGrid->QuarvoRootLevelView();
    view->SetHeaderUnits(true);
    view->Initialize(FHelper->TableData(), false);
    view->SetMultiSelect(true);
    view->SetOptionDeleting(FAllowDelete);
    view->SetGroupColumn(-1);
    // The columns exist only once Initialize has bound the table, so their widths are fitted after
    // it, by field name.
    const TYClass_FieldDefs* fields = FHelper->TableData()->FieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        view->ColumnApplyBestFit(fields->Field(i)->Field_Name());
    if (FSelectAllRecords) view->SelectAllRecords();
    // The owner's callback is looked up at each deletion, so it may be set or replaced after the
    // grid was built.
    TableGrid->Events.YGrid_OnAfterDeleteRecord = [this](TQuarvoCxTableView* AView, TYClass_Table* ATable) {
        if (OnAfterDeleteRecords) OnAfterDeleteRecords(AView, ATable);
    };
    TableGrid->show();
    UpdateButtons();
}

void TQuarvoImportFilePreview::UpdateButtons()
{
    const bool grid = TableGrid != nullptr;
    BTAll->setEnabled(grid);
    BTDelete->setEnabled(grid);
    BTFormatOptions->setEnabled(grid);
}

// With no entry chosen the reader gets an empty table name. If reading throws, the old grid is
// already gone and OnChange is not called.
void TQuarvoImportFilePreview::RefreshPreview()
{
    FreeGrid();
    FHelper->SetSelectedTable(TableList->currentIndex() >= 0 ? TableList->currentText() : QString());
    FillSourceFieldList();
    ApplyDataSourceOptions();
    BuildGrid();
    if (OnChange && !FInSetup) OnChange();
}

void TQuarvoImportFilePreview::ResetAll()
{
    FreeGrid();
    {
        const QSignalBlocker block(TableList);
        TableList->clear();
    }
    LBInfo->setVisible(false);
}

// SetSelectedRecordsFlag both marks the records and returns their number, so this query has an
// effect the import relies on. Without a grid it returns true silently.
bool TQuarvoImportFilePreview::EmptySelection()
{
    if (!TableGrid) return true;
    if (TableGrid->QuarvoRootLevelView()->SetSelectedRecordsFlag() > 0) return false;
    ShowMessageDlgRes(4158, 4143, mtWarning);
    return true;
}

// Reads the chosen table again through the header setting. A file with a header line and two
// records shows 2 rows with the box checked and 3 without.
void TQuarvoImportFilePreview::HeaderClick()
{
    if (FInSetup) return;
    FreeGrid();
    FHelper->SetFirstLineHeader(CBHeader->isChecked());
    FillSourceFieldList();
    ApplyDataSourceOptions();
    BuildGrid();
    if (OnChange) OnChange();
}

void TQuarvoImportFilePreview::FormatOptionsClick()
{
    if (!FHelper->GetHasImportData() || !OnGetOptions) return;
    TYClass_YMesImportDataSource* options = OnGetOptions();
    if (!options) return;
    // The dialog gets the fields as read, not those a transformation produced. Cancelling leaves
    // the current grid in place.
    if (!ExecuteImportDataSourceOptions(options, FHelper->OriginalFieldDefs(), FHelper->FileType())) return;
    FreeGrid();
    ApplyDataSourceOptions();
    BuildGrid();
    // Another format gives other columns.
    if (OnChange) OnChange();
}
