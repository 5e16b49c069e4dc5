/*
 * Reads delimited text files into an in-memory table and shows the rows on a panel before they are
 * imported. The panel owns one source object; its delimiter, header and code page controls write
 * their value there and then start a complete new read, so rows deleted or pivoted before are back
 * in their original state. The grid shows the records of the source's table, so the panel releases
 * the grid's views before a read or a deletion and fills them again afterwards. A registered
 * factory can supply another panel; without one, or when it returns null, the text panel is
 * created.
 */
#include "ui/measurements/import/TQuarvoImportSource.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The first bytes decide: a NUL outside a UTF-16 text marks a binary file.
bool LooksBinary(const QByteArray& ABytes)
{
    // Either UTF-16 byte-order mark has to be let through before the NUL test, because plain
    // letters hold NULs there: "A;" in little-endian order is 41 00 3B 00.
    if (ABytes.startsWith("\xFF\xFE") || ABytes.startsWith("\xFE\xFF")) return false;
    // The search stops after 8192 bytes, so a NUL further on does not make the file binary.
    return ABytes.left(8192).contains('\0');
}

// The static is built at the first call, so a factory can be registered during start-up whatever
// the initialisation order of the units. The function is empty until one is set.
TQuarvoImportSourcePanelFactory& PanelFactory()
{
    static TQuarvoImportSourcePanelFactory factory;
    return factory;
}

}  // namespace

// ---- The text source ----------------------------------------------------------------------------

QStringList TQuarvoTextImportSource::KnownCodePages()
{
    // The empty entry has to stay first: the panel adds the pages in this order, so it becomes the
    // combo box's initial item and agrees with the empty default of CodePage.
    return {QString(),
            QStringLiteral("UTF-8"),
            QStringLiteral("Windows-1252"),
            QStringLiteral("ISO-8859-1"),
            QStringLiteral("ISO-8859-15"),
            QStringLiteral("UTF-16")};
}

// The old table and message are dropped first and the new table is moved in after the last check.
// A failure on the way therefore leaves TableData() null and LastError filled.
bool TQuarvoTextImportSource::Read()
{
    FTable.reset();
    LastError.clear();
    QFile file(SelectedFile);
    // isFile() keeps folders out; open() is tried after the name has passed both other tests.
    if (SelectedFile.isEmpty() || !QFileInfo(SelectedFile).isFile() || !file.open(QIODevice::ReadOnly)) {
        LastError = GetResStringFmt(3692, {SelectedFile});
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A file of nothing but white space counts as empty and gets the same message as one that
    // yields no records further down.
    if (bytes.trimmed().isEmpty()) {
        LastError = GetResString(8931);
        return false;
    }
    if (LooksBinary(bytes)) {
        LastError = GetResStringFmt(22870, {SelectedFile});
        return false;
    }
    QString text;
    if (CodePage.isEmpty()) {
        text = DecodeTextFileBytes(bytes, false);
    } else {
        // Stateless makes an incomplete sequence at the end of the bytes an error instead of
        // keeping it for a next block, which does not exist here.
        QStringDecoder decoder(CodePage.toLatin1().constData(), QStringConverter::Flag::Stateless);
        if (!decoder.isValid()) {
            LastError = GetResStringFmt(22871, {CodePage, SelectedFile});
            return false;
        }
        // decode() returns a lazy object, and the assignment runs the conversion, so hasError()
        // has to be asked after it.
        text = decoder.decode(bytes);
        if (decoder.hasError()) {
            LastError = GetResStringFmt(22872, {SelectedFile, CodePage});
            return false;
        }
        // A mark left in the text would become part of the first field name, and a lookup of that
        // name would then fail.
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    }
    const QChar delimiter = SelectedTable.isEmpty() ? QLatin1Char(';') : SelectedTable.at(0);
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->InitQuarvoClass<TYClass_TableStructure>(1);
    // An exception while splitting or reading turns into the message; FTable is still null at this
    // point.
    try {
        table->ReadFromASCII(SplitDelimitedText(text, delimiter), delimiter, FirstLineHeader);
    } catch (const std::exception& Error) {
        LastError = QString::fromUtf8(Error.what());
        return false;
    }
    if (table->GetRecordCount() == 0) {
        LastError = GetResString(8931);
        return false;
    }
    FTable = std::move(table);
    return true;
}

bool TQuarvoTextImportSource::HasImportData() const
{
    // The count is asked again because DeleteRows() can empty a table that was read with rows.
    return FTable && FTable->GetRecordCount() > 0;
}

QStringList TQuarvoTextImportSource::GetSourceFieldNames() const
{
    QStringList names;
    if (!FTable) return names;
    const TYClass_FieldDefs* fields = FTable->FieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        names << fields->GetFieldName(i);
    return names;
}

// Values are trimmed before they are compared, and the scan stops at the tenth distinct one, so a
// long varied column is not read to its end. The cells "a", "", "b " and "b" give "a" and "b" on
// two lines. An unknown field gives an empty string.
QString TQuarvoTextImportSource::GetFieldContents(const QString& AField) const
{
    if (!FTable) return {};
    const int field = FTable->FindFieldIndex(AField);
    if (field < 0) return {};
    QStringList values;
    for (int r = 0; r < FTable->GetRecordCount() && values.size() < 10; ++r) {
        const QString v = FTable->GetRecord(r)->GetValue(field).trimmed();
        if (!v.isEmpty() && !values.contains(v)) values << v;
    }
    return values.join(QLatin1Char('\n'));
}

bool TQuarvoTextImportSource::TransformDataSourceLDM(const IQuarvoImportDataSourceLDM* AOptions)
{
    if (!FTable || !AOptions) return false;
    QuarvoPtr<TYClass_Table> pivot = TY_Quarvo::CreateRoot<TYClass_Table>();
    pivot->InitQuarvoClass<TYClass_TableStructure>(1);
    const bool rows = pivot->TransformLDMTable(FTable.get(), AOptions);
    // The move waits until the pivot has been filled from the old table. It happens even when no
    // rows result, so a pointer taken from TableData() earlier is stale after this call, and the
    // original layout comes back with the next Read().
    FTable = std::move(pivot);
    return rows;
}

void TQuarvoTextImportSource::DeleteRows(QList<int> ARows)
{
    if (!FTable) return;
    // Deleting from the highest index down keeps the lower indexes valid: {1, 4, 1} becomes {4,
    // 1}. Without the removal of duplicates, row 1 would be deleted twice and take the row that
    // moved up into its place.
    std::sort(ARows.begin(), ARows.end(), std::greater<int>());
    ARows.erase(std::unique(ARows.begin(), ARows.end()), ARows.end());
    for (int row : ARows)
        if (row >= 0 && row < FTable->GetRecordCount()) FTable->DeleteRecord(row);
}

// ---- The panel ------------------------------------------------------------------------------------

void SetQuarvoImportFilePreviewFactory(TQuarvoImportSourcePanelFactory AFactory)
{
    // Setting an empty function brings the text panel back for the panels created from then on.
    PanelFactory() = std::move(AFactory);
}

std::unique_ptr<IQuarvoImportSourcePanel> CreateQuarvoImportSourcePanel(QWidget* AParent,
                                                                        const QString& ARegistryKey)
{
    if (PanelFactory())
        if (std::unique_ptr<IQuarvoImportSourcePanel> panel = PanelFactory()(AParent, ARegistryKey))
            return panel;
    return std::make_unique<TQuarvoTextImportPanel>(AParent, ARegistryKey);
}

TQuarvoTextImportPanel::TQuarvoTextImportPanel(QWidget* AParent, const QString& ARegistryKey)
    : QWidget(AParent), FRegistryKey(ARegistryKey)
{
    setObjectName(QStringLiteral("FImportFilePreview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* options = new QGridLayout;
    layout->addLayout(options);
    EDFile = new QLineEdit(this);
    EDFile->setObjectName(QStringLiteral("EDFile"));
    EDFile->setReadOnly(true);
    BTOpen = new QPushButton(QStringLiteral("..."), this);
    BTOpen->setObjectName(QStringLiteral("BTOpen"));
    CBTable = new QComboBox(this);
    CBTable->setObjectName(QStringLiteral("CBTable"));
    // The item data holds the real delimiter and the text is for display, as with "TAB" and the
    // tab character below; handlers and findData() work with the data.
    CBTable->addItem(QStringLiteral(";"), QStringLiteral(";"));
    CBTable->addItem(QStringLiteral(","), QStringLiteral(","));
    CBTable->addItem(QStringLiteral("TAB"), QStringLiteral("\t"));
    CBTable->addItem(QStringLiteral("' '"), QStringLiteral(" "));
    CBHeader = new QCheckBox(this);
    CBHeader->setObjectName(QStringLiteral("CBHeader"));
    CBHeader->setChecked(true);
    EDDateFormat = new QLineEdit(QStringLiteral("DD/MM/YYYY"), this);
    EDDateFormat->setObjectName(QStringLiteral("EDDateFormat"));
    CBCodePage = new QComboBox(this);
    CBCodePage->setObjectName(QStringLiteral("CBCodePage"));
    for (const QString& page : TQuarvoTextImportSource::KnownCodePages())
        CBCodePage->addItem(page.isEmpty() ? QStringLiteral("ANSI") : page, page);
    // This makes unlisted pages possible and has to come before the connection to lineEdit(),
    // which is null for a combo box that is not editable.
    CBCodePage->setEditable(true);
    options->addWidget(new QLabel(GetResString(3141) + QLatin1Char(':'), this), 0, 0);
    options->addWidget(EDFile, 0, 1, 1, 4);
    options->addWidget(BTOpen, 0, 5);
    options->addWidget(CBTable, 1, 1);
    options->addWidget(CBHeader, 1, 2);
    options->addWidget(EDDateFormat, 1, 3);
    options->addWidget(new QLabel(GetResString(2195) + QLatin1Char(':'), this), 1, 4);
    options->addWidget(CBCodePage, 1, 5);
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("LBSourceMessage"));
    FMessage->setWordWrap(true);
    FMessage->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0)"));
    FMessage->hide();
    layout->addWidget(FMessage);
    FGrid = new TQuarvoCxGrid(this);
    FGrid->setObjectName(QStringLiteral("TableGrid"));
    FGrid->WithoutCustomization();
    layout->addWidget(FGrid, 1);
    // Key presses go to the focused table view and not to this panel, so the Delete key has to be
    // caught there.
    FGrid->QuarvoRootLevelView()->TableView()->installEventFilter(this);

    connect(BTOpen, &QPushButton::clicked, this, [this] { OpenFile(); });
    // activated is sent for a choice by the user and not for setCurrentIndex(), so values set from
    // code do not start a read.
    connect(CBTable, &QComboBox::activated, this, [this] {
        if (FInSetup) return;
        FSource.SelectedTable = CBTable->currentData().toString();
        ReadSource();
    });
    connect(CBHeader, &QCheckBox::clicked, this, [this] {
        if (FInSetup) return;
        FSource.FirstLineHeader = CBHeader->isChecked();
        ReadSource();
    });
    connect(CBCodePage, &QComboBox::activated, this, [this] {
        if (FInSetup) return;
        FSource.CodePage = CBCodePage->currentData().toString();
        ReadSource();
    });
    connect(CBCodePage->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (FInSetup) return;
        const QString page =
            CBCodePage->currentText() == QLatin1String("ANSI") ? QString() : CBCodePage->currentText();
        // editingFinished also comes when the focus leaves an unchanged field; a new read would
        // then bring back rows the user has deleted.
        if (page == FSource.CodePage) return;
        FSource.CodePage = page;
        ReadSource();
    });
    // The date format has no part in reading the text, so listeners are told and the table stays.
    connect(EDDateFormat, &QLineEdit::editingFinished, this, [this] {
        if (!FInSetup && OnDateFormatChange) OnDateFormatChange();
    });
}

TQuarvoTextImportPanel::~TQuarvoTextImportPanel()
{
    // FSource is destroyed with the members, before the QWidget base deletes the child grid, so
    // the grid has to let go of the table's records here.
    if (FGrid) FGrid->ReleaseViews();
}

QString TQuarvoTextImportPanel::DateFormat() const
{
    return EDDateFormat->text();
}

TYClass_Table* TQuarvoTextImportPanel::SourceTable() const
{
    return FSource.TableData();
}

void TQuarvoTextImportPanel::OpenFile()
{
    QString name = FSource.SelectedFile;
    if (!ExecuteOpenDialog(QStringLiteral("CSV (*.csv)|*.csv\r\nText (*.txt)|*.txt\r\n*.*|*.*"), name,
                           FRegistryKey))
        return;
    FSource.SelectedFile = name;
    ReadSource();
}

bool TQuarvoTextImportPanel::OpenSource(const QString& AFile, const QString& ATable, bool AFirstLineHeader)
{
    FSource.SelectedFile = AFile;
    // An empty table name keeps the delimiter chosen before.
    if (!ATable.isEmpty()) FSource.SelectedTable = ATable;
    FSource.FirstLineHeader = AFirstLineHeader;
    ReadSource();
    return FSource.HasImportData();
}

// Changes the setting for the next read; the table on show stays as it is until RefreshPreview()
// or another read.
void TQuarvoTextImportPanel::SetFirstLineHeader(bool AValue)
{
    FSource.FirstLineHeader = AValue;
    QSignalBlocker block(CBHeader);
    CBHeader->setChecked(AValue);
}

void TQuarvoTextImportPanel::SetDateFormat(const QString& AValue)
{
    QSignalBlocker block(EDDateFormat);
    EDDateFormat->setText(AValue);
}

void TQuarvoTextImportPanel::SelectTable(const QString& ATable)
{
    if (ATable.isEmpty()) return;
    FSource.SelectedTable = ATable;
    // The items hold single characters, so the first one is looked up. A delimiter that is not in
    // the list is still used for reading, while the box keeps its item.
    const int index = CBTable->findData(ATable.left(1));
    QSignalBlocker block(CBTable);
    if (index >= 0) CBTable->setCurrentIndex(index);
}

void TQuarvoTextImportPanel::SetCodePage(const QString& ACodePage)
{
    FSource.CodePage = ACodePage;
    QSignalBlocker block(CBCodePage);
    const int index = CBCodePage->findData(ACodePage);
    if (index >= 0)
        CBCodePage->setCurrentIndex(index);
    else
        CBCodePage->setEditText(ACodePage);
}

void TQuarvoTextImportPanel::RefreshPreview()
{
    if (!FSource.SelectedFile.isEmpty()) ReadSource();
}

void TQuarvoTextImportPanel::ReadSource()
{
    {
        QSignalBlocker block(EDFile);
        EDFile->setText(FSource.SelectedFile);
    }
    // Read() frees the old table at once, so the views have to be released before it.
    FGrid->ReleaseViews();
    const bool read = FSource.Read();
    FMessage->setText(FSource.LastError);
    FMessage->setVisible(!read);
    if (read) {
        FillGrid();
        RememberDialogFolder(FRegistryKey, FSource.SelectedFile);
    }
    // Listeners are called after a failed read too and have to expect a null SourceTable().
    if (OnDataSourceChange) OnDataSourceChange();
}

void TQuarvoTextImportPanel::FillGrid()
{
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    view->FieldList().clear();
    view->SetUseFieldNamesForColumnNames(true);
    view->Initialize(FSource.TableData(), false);
    view->SetMultiSelect(true);
}

void TQuarvoTextImportPanel::DeleteSelectedRows()
{
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    QList<TYClass_Record*> selected;
    view->GetSelectedRecords(selected);
    if (selected.isEmpty())
        if (TYClass_Record* focused = view->FocusedQuarvoRecord()) selected << focused;
    if (selected.isEmpty() || !FSource.TableData()) return;
    QList<int> rows;
    // The records are turned into row indexes while the table is unchanged; their pointers must
    // not be used once the rows are gone.
    for (TYClass_Record* r : selected)
        rows << FSource.TableData()->GetRecordTableRecordIndex(r);
    FGrid->ReleaseViews();
    FSource.DeleteRows(rows);
    FillGrid();
    if (OnAfterDeleteRecords) OnAfterDeleteRecords();
}

bool TQuarvoTextImportPanel::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete) {
        DeleteSelectedRows();
        // Returning true keeps the key from the view's own handling.
        return true;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}
