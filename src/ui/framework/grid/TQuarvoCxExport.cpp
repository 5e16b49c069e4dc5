/*
 * Turns what a record view shows into a sheet of cells and hands that sheet to one writer per file
 * type. ExecuteExportView asks for a file name, ExportView reads the type from its extension, and
 * ExportViewAs picks the layout: a root view with detail views goes through TSpreadSheetExport,
 * other views through LayoutViewForExport. Both layouts read the models and headers behind the
 * views, so the rows and column order present at the call decide the result. A failed write
 * travels up as an exception to ExecuteExportView, which shows it; TSpreadSheetExport turns it
 * into false on the way, and ExportViewAs raises again.
 */
#include "ui/framework/grid/TQuarvoCxExport.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxGroupProxy.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableView>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>

namespace {

// Dates before the workbook's day 0 are written as text.
const QDate WorkbookFirstDate(1899, 12, 30);

// The visible columns in the order shown: the fixed band, then the main view.
QList<int> ExportColumns(const TQuarvoCxTableView& AView)
{
    // Holds logical column numbers, which later index both the view's model and the source's
    // Columns(), while their order in the list is the visual one.
    QList<int> columns;
    const TQuarvoCxDataSource* source = AView.QuarvoCxDataSource();
    if (!source) return columns;
    for (QTableView* band : {AView.FixedView(), AView.TableView()}) {
        if (band == AView.FixedView() && AView.FixedEditCols() == 0) continue;
        QHeaderView* header = band->horizontalHeader();
        for (int visual = 0; visual < source->columnCount(); ++visual) {
            // The header maps each screen position to its column, so columns the user has moved
            // are written where they stand. A column met in both bands keeps its first place:
            // fixed band 2 and main view 2, 0, 1 give 2, 0, 1.
            const int c = header->logicalIndex(visual);
            if (c >= 0 && !band->isColumnHidden(c) && !columns.contains(c)) columns << c;
        }
    }
    return columns;
}

// Reads the data source without a null check. That holds because ExportColumns gives an empty list
// for a view without a source, so the loop body does not run then.
std::vector<TQuarvoCxExportCell> CaptionRow(const TQuarvoCxTableView& AView, const QList<int>& AColumns)
{
    std::vector<TQuarvoCxExportCell> row;
    for (int c : AColumns)
        row.push_back(
            {AView.QuarvoCxDataSource()->headerData(c, Qt::Horizontal).toString(), QVariant(), true});
    return row;
}

// Marked noreturn because callers go on as if the failed case were gone: ExportView uses its type
// variable straight after the call, and that variable is set only when the extension was known.
[[noreturn]] void RaiseNotWritten(const QString& AFileName)
{
    throw EQuarvoError::CreateResFmt(1709, {AFileName});
}

// QSaveFile collects the bytes in a temporary file and replaces the target in commit(). When
// opening, writing or committing fails, the temporary is discarded and an existing target keeps
// its content. A short write counts as a failure, hence the size comparison.
void SaveUtf8File(const QString& AFileName, const QByteArray& ABytes)
{
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size() || !file.commit())
        RaiseNotWritten(AFileName);
}

}  // namespace

bool QuarvoCxExportTypeOf(const QString& AFileName, TQuarvoCxExportType& AType)
{
    // suffix() is the part after the last dot, so "report.2.xlsx" gives XLSX. A name without a dot
    // gives an empty suffix, which ends in the false branch with AType left as it was.
    const QString suffix = QFileInfo(AFileName).suffix().toUpper();
    if (suffix == QLatin1String("XLSX"))
        AType = TQuarvoCxExportType::XLSX;
    else if (suffix == QLatin1String("XLS"))
        AType = TQuarvoCxExportType::XLS;
    else if (suffix == QLatin1String("XML"))
        AType = TQuarvoCxExportType::XML;
    else if (suffix == QLatin1String("HTML"))
        AType = TQuarvoCxExportType::HTML;
    else if (suffix == QLatin1String("TXT"))
        AType = TQuarvoCxExportType::Text;
    else
        return false;
    return true;
}

// Each cell carries the display text, and number and date columns carry the typed value as well.
// The text, HTML and XML writers use the text; the XLSX writer prefers the value where it can.
// Without a source or a model the sheet has no rows at all, not even captions.
TQuarvoCxExportSheet LayoutViewForExport(const TQuarvoCxTableView& AView)
{
    TQuarvoCxExportSheet sheet;
    const TQuarvoCxDataSource* source = AView.QuarvoCxDataSource();
    QAbstractItemModel* model = AView.TableView()->model();
    if (!source || !model) return sheet;
    const QList<int> columns = ExportColumns(AView);
    sheet.Rows.push_back(CaptionRow(AView, columns));
    const auto* groups = qobject_cast<const TQuarvoCxGroupProxy*>(model);
    for (int r = 0; r < model->rowCount(); ++r) {
        std::vector<TQuarvoCxExportCell> row;
        if (groups && groups->IsGroupRow(r)) {
            // A group row is a single cell whatever the number of columns, so rows of one sheet
            // may differ in length.
            row.push_back({model->index(r, 0).data().toString(), QVariant(), false});
        } else {
            TYClass_Record* record = AView.RecordOfViewRow(r);
            for (int c : columns) {
                TQuarvoCxExportCell cell;
                cell.Text = model->index(r, c).data(Qt::DisplayRole).toString();
                const TQuarvoCxValueKind kind = source->Columns()[c].Settings.Value;
                if (kind == TQuarvoCxValueKind::Integer || kind == TQuarvoCxValueKind::Float ||
                    kind == TQuarvoCxValueKind::Date || kind == TQuarvoCxValueKind::DateTime)
                    cell.Value = source->ReadValue(record, c);
                row.push_back(cell);
            }
        }
        sheet.Rows.push_back(row);
    }
    return sheet;
}

// Needs a grid whose root view exists, which ExportToExcel checks first. The view's model gives
// the master rows, while the detail rows are read directly from the source of the first detail
// view, once per master row with that row's key.
TQuarvoCxExportSheet LayoutMasterDetailForExport(const TQuarvoCxGrid& AGrid)
{
    TQuarvoCxExportSheet sheet;
    sheet.MasterDetail = true;
    TQuarvoCxTableView* master = AGrid.QuarvoRootLevelView();
    QAbstractItemModel* model = master->TableView()->model();
    if (!model) return sheet;
    TQuarvoCxTableView* detail = master->DetailViews().empty() ? nullptr : master->DetailViews().front();
    TQuarvoCxDataSource* detailSource = detail ? detail->QuarvoCxDataSource() : nullptr;
    const QList<int> masterColumns = ExportColumns(*master);
    const QList<int> detailColumns = detail ? ExportColumns(*detail) : QList<int>();
    const auto* groups = qobject_cast<const TQuarvoCxGroupProxy*>(model);
    const auto textRow = [](QAbstractItemModel* AModel, int ARow, const QList<int>& AColumns) {
        std::vector<TQuarvoCxExportCell> row;
        for (int c : AColumns)
            row.push_back({AModel->index(ARow, c).data(Qt::DisplayRole).toString(), QVariant(), false});
        return row;
    };
    // Row 0: the master captions (the first row of the view is a master row).
    const bool firstIsMaster = model->rowCount() > 0 && !(groups && groups->IsGroupRow(0));
    // When a group row comes first, row 0 stays empty. It is pushed in either case, because the
    // marker step and the merge in WriteExportXLSX count on row 0 being there.
    sheet.Rows.push_back(firstIsMaster ? CaptionRow(*master, masterColumns)
                                       : std::vector<TQuarvoCxExportCell>());
    for (int r = 0; r < model->rowCount(); ++r) {
        if (groups && groups->IsGroupRow(r)) {
            // A group row leaves an empty row in its place; its caption is not written in this
            // layout.
            sheet.Rows.emplace_back();
            continue;
        }
        sheet.Rows.push_back(textRow(model, r, masterColumns));
        TYClass_Record* record = master->RecordOfViewRow(r);
        if (!detailSource || !record) continue;
        // The details of this master row, whichever row has the focus.
        const QString key = record->GetValue(detailSource->MasterKeyIndex());
        // The provider must be set before rowCount() and the cells are read below, as it names the
        // master whose details are wanted. The key is captured by value, so the lambda does not
        // depend on the loop's variables.
        detailSource->SetMasterKeyProvider([key] { return key; });
        sheet.Rows.push_back(CaptionRow(*detail, detailColumns));
        for (int d = 0; d < detailSource->rowCount(); ++d)
            sheet.Rows.push_back(textRow(detailSource, d, detailColumns));
        // Gives the source back its link to the detail view's own master key. Without this the
        // detail view on screen would stay tied to the key of the last exported row.
        detailSource->SetMasterKeyProvider([detail] { return detail->GetMasterKey(); });
    }
    // The marker column: "-" on the row above each detail caption row.
    for (auto& row : sheet.Rows)
        row.insert(row.begin(), TQuarvoCxExportCell());
    // Index 1 is the first real column now that the marker column is in front, and a header there
    // can only be a detail caption row from r = 1 on. With captions in row 0, a master in row 1
    // and its detail captions in row 2, r = 2 puts the "-" into row 1.
    for (size_t r = 1; r < sheet.Rows.size(); ++r)
        if (sheet.Rows[r].size() > 1 && sheet.Rows[r][1].Header)
            sheet.Rows[r - 1][0].Text = QStringLiteral("-");
    // Makes the empty corner cell a header, so it is styled like the captions beside it.
    sheet.Rows[0][0].Header = true;
    return sheet;
}

void WriteExportXLSX(const TQuarvoCxExportSheet& ASheet, const QString& AFileName)
{
    // The workbook is written beside the file and moved over it when complete.
    const QString temporary = AFileName + QStringLiteral(".part");
    QFile::remove(temporary);
    const QByteArray name = QFile::encodeName(temporary);
    lxw_workbook* workbook = workbook_new(name.constData());
    // A path that cannot be written does not show here: libxlsxwriter creates the file in
    // workbook_close, whose result is checked below.
    if (!workbook) RaiseNotWritten(AFileName);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* header = workbook_add_format(workbook);
    format_set_bg_color(header, 0xC0C0C0);
    format_set_border(header, LXW_BORDER_THIN);
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format* dateTime = workbook_add_format(workbook);
    format_set_num_format(dateTime, "yyyy-mm-dd hh:mm:ss");
    for (size_t r = 0; r < ASheet.Rows.size(); ++r) {
        const auto& row = ASheet.Rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            const TQuarvoCxExportCell& cell = row[c];
            const auto rr = lxw_row_t(r);
            const auto cc = lxw_col_t(c);
            const QVariant& v = cell.Value;
            if (v.isValid() && !v.isNull() &&
                (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double ||
                 v.typeId() == QMetaType::LongLong)) {
                // Numbers go in as numbers, so the workbook can calculate with them; the display
                // text of such a cell is not used.
                worksheet_write_number(sheet, rr, cc, v.toDouble(), nullptr);
            } else if (v.isValid() && !v.isNull() &&
                       (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) &&
                       (v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date()) >=
                           WorkbookFirstDate) {
                // A plain date gets midnight as its time, so both kinds share the conversion below
                // and differ in the cell format.
                const QDateTime at =
                    v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
                // The seconds field is a double and takes the milliseconds as a fraction: 12 s and
                // 500 ms become 12.5.
                lxw_datetime value = {at.date().year(),   at.date().month(),
                                      at.date().day(),    at.time().hour(),
                                      at.time().minute(), at.time().second() + at.time().msec() / 1000.0};
                worksheet_write_datetime(sheet, rr, cc, &value,
                                         v.typeId() == QMetaType::QDate ? date : dateTime);
            } else if (!cell.Text.isEmpty() || cell.Header) {
                // An empty plain cell is left out of the sheet, but an empty header is still
                // written so that it gets its fill and border. The byte array must outlive the
                // call, as constData() points into it.
                const QByteArray text = cell.Text.toUtf8();
                worksheet_write_string(sheet, rr, cc, text.constData(), cell.Header ? header : nullptr);
            }
        }
    }
    // Has to follow the cell loop, because merging writes the two top-left cells anew: the first
    // master caption moves from the second column into the merged pair. An empty row 0 holds just
    // the marker cell, size 1, and is not merged.
    if (ASheet.MasterDetail && !ASheet.Rows.empty() && ASheet.Rows[0].size() >= 2) {
        const QByteArray first = ASheet.Rows[0][1].Text.toUtf8();
        worksheet_merge_range(sheet, 0, 0, 0, 1, first.constData(), header);
        worksheet_set_column(sheet, 0, 0, 20, nullptr);
    }
    // Writes the whole file and frees the workbook, also on failure, so neither the workbook nor
    // its formats may be used after this.
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        QFile::remove(temporary);
        RaiseNotWritten(AFileName);
    }
    // QFile::rename does not overwrite, so the target name has to be free before the finished file
    // can take it.
    QFile::remove(AFileName);
    if (!QFile::rename(temporary, AFileName)) {
        QFile::remove(temporary);
        RaiseNotWritten(AFileName);
    }
}

// Writes the display text of each cell; typed values and header flags play no part. The same
// separator must go to the quoting and to the join, since a value is quoted with regard to it.
void WriteExportText(const TQuarvoCxExportSheet& ASheet, const QString& AFileName, QChar ASeparator)
{
    QStringList lines;
    for (const auto& row : ASheet.Rows) {
        QStringList values;
        for (const TQuarvoCxExportCell& cell : row)
            values << QuoteDelimitedValue(cell.Text, ASeparator);
        lines << values.join(ASeparator);
    }
    SaveAnsiLinesFile(AFileName, lines);
}

void WriteExportHTML(const TQuarvoCxExportSheet& ASheet, const QString& AFileName)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
                   QFileInfo(AFileName).completeBaseName().toHtmlEscaped() +
                   QStringLiteral("</title></head><body>\n<table border=\"1\">\n");
    for (const auto& row : ASheet.Rows) {
        html += QStringLiteral("<tr>");
        for (const TQuarvoCxExportCell& cell : row) {
            const QString tag = cell.Header ? QStringLiteral("th") : QStringLiteral("td");
            // Line breaks inside a cell stay line breaks.
            QString text = cell.Text.toHtmlEscaped();
            // Must come after the escaping, or the inserted tag would be escaped too: "a<b", a
            // line break and "c" become "a&lt;b<br>c".
            text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            html += QLatin1Char('<') + tag + QLatin1Char('>') + text + QStringLiteral("</") + tag +
                    QLatin1Char('>');
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    SaveUtf8File(AFileName, html.toUtf8());
}

void WriteExportXML(const TQuarvoCxExportSheet& ASheet, const QString& AFileName)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Indents the elements; the text inside a Cell or Caption is written without added white
    // space.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Grid"));
    for (const auto& row : ASheet.Rows) {
        xml.writeStartElement(QStringLiteral("Row"));
        for (const TQuarvoCxExportCell& cell : row) {
            xml.writeStartElement(cell.Header ? QStringLiteral("Caption") : QStringLiteral("Cell"));
            // writeCharacters escapes the markup characters. An empty text still gets its element,
            // so a cell's position in the Row matches its column.
            xml.writeCharacters(cell.Text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    SaveUtf8File(AFileName, bytes);
}

// ---- The spreadsheet export of a grid with detail levels --------------------------------------

TSpreadSheetExport::TSpreadSheetExport(const TQuarvoCxGrid* aCxGrid, TQuarvoCxExportSheet* aSpreadSheet)
    : FSpreadSheet(aSpreadSheet ? aSpreadSheet : new TQuarvoCxExportSheet), FCxGrid(aCxGrid),
      FGridExist(aCxGrid != nullptr), FSpreadSheedCreated(aSpreadSheet == nullptr)
{
}

// A sheet passed to the constructor belongs to the caller and outlives the exporter; one made by
// the constructor ends here, and pointers from SpreadSheet() end with it.
TSpreadSheetExport::~TSpreadSheetExport()
{
    if (FSpreadSheedCreated) delete FSpreadSheet;
}

bool TSpreadSheetExport::ExportToExcel(const QString& aFileName)
{
    // The order matters: FGridExist guards the use of FCxGrid, and the root view is tested before
    // its model is asked for.
    if (aFileName.isEmpty() || !FGridExist || !FCxGrid->QuarvoRootLevelView() ||
        !FCxGrid->QuarvoRootLevelView()->TableView()->model())
        return false;
    TQuarvoCxExportType type;
    if (!QuarvoCxExportTypeOf(aFileName, type) || type == TQuarvoCxExportType::XLS) return false;
    try {
        *FSpreadSheet = LayoutMasterDetailForExport(*FCxGrid);
        switch (type) {
        case TQuarvoCxExportType::XLSX: WriteExportXLSX(*FSpreadSheet, aFileName); break;
        case TQuarvoCxExportType::XML: WriteExportXML(*FSpreadSheet, aFileName); break;
        case TQuarvoCxExportType::HTML: WriteExportHTML(*FSpreadSheet, aFileName); break;
        case TQuarvoCxExportType::Text:
            WriteExportText(*FSpreadSheet, aFileName, QuarvoFormatSettings().ListSeparator);
            break;
        // Not reached, since XLS is refused above; it keeps the switch complete over the enum.
        case TQuarvoCxExportType::XLS: return false;
        }
    } catch (const std::exception&) {
        // The reason for the failure is lost here, and the sheet may already hold the new layout
        // although no file was written.
        return false;
    }
    return true;
}

// ---- The view's export commands ----------------------------------------------------------------

void TQuarvoCxTableView::ExportViewAs(const QString& AFileName, TQuarvoCxExportType AType)
{
    if (AType == TQuarvoCxExportType::XLS) RaiseNotWritten(AFileName);
    // With detail levels the whole grid is written by the spreadsheet
    // export, whatever the type. It reports no error itself; a file it could
    // not write must not pass as exported.
    if (!FDetailViews.empty() && !FMasterView) {
        // ExportToExcel takes the type from the file name and not from AType, so the two must
        // agree, as they do when ExportView makes the call. A missing grid comes back as false and
        // is raised like a failed write.
        const std::unique_ptr<ISpreadSheetExport> spreadSheet =
            std::make_unique<TSpreadSheetExport>(FParentGrid);
        if (!spreadSheet->ExportToExcel(AFileName)) RaiseNotWritten(AFileName);
        return;
    }
    const TQuarvoCxExportSheet sheet = LayoutViewForExport(*this);
    switch (AType) {
    case TQuarvoCxExportType::XLSX: WriteExportXLSX(sheet, AFileName); break;
    case TQuarvoCxExportType::XML: WriteExportXML(sheet, AFileName); break;
    case TQuarvoCxExportType::HTML: WriteExportHTML(sheet, AFileName); break;
    case TQuarvoCxExportType::Text:
        WriteExportText(sheet, AFileName, QuarvoFormatSettings().ListSeparator);
        break;
    case TQuarvoCxExportType::XLS: break;
    }
}

void TQuarvoCxTableView::ExportView(const QString& AFileName, bool AExpand)
{
    Q_UNUSED(AExpand);  // groups and details are always written expanded
    TQuarvoCxExportType type;
    if (!QuarvoCxExportTypeOf(AFileName, type)) RaiseNotWritten(AFileName);
    ExportViewAs(AFileName, type);
}

// Appends to the list and keeps what the caller already put there.
void TQuarvoCxTableView::AddExportFilters(QStringList& AFilters)
{
    // Excel 97 workbooks cannot be written here: their filter is not offered.
    for (quint32 id : {8844u, 8845u, 8846u, 8847u})
        AFilters << GetResString(id);
}

// Returns false when the dialog is cancelled or the export fails, and true once the file is
// written, whether or not the user then opens it.
bool TQuarvoCxTableView::ExecuteExportView(const QString& AFileSaveRegKey)
{
    QStringList filters;
    AddExportFilters(filters);
    QString fileName;
    if (!ExecuteSaveDialog(filters, fileName, AFileSaveRegKey, false)) return false;
    IQuarvoActionWindow* progress = QuarvoActionWindow();
    if (progress) progress->Start(2438, 1, 0);
    try {
        QuarvoActionTxtInc(GetResString(2438) + QStringLiteral("..."));
        ExportView(fileName, true);
    } catch (const std::exception& e) {
        // Stopped on both paths before a message appears, so the progress display is not left
        // running behind a dialog that waits for the user. The window may be null, hence the test
        // at each use.
        if (progress) progress->Stop();
        // A failed write is shown, and nothing is offered to open.
        ShowMessageDlg(QString::fromUtf8(e.what()), GetResString(2438), mtError);
        return false;
    }
    if (progress) progress->Stop();
    if (AskMessageDlgRes(8848, 2438, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) ==
        mrYes)
        ShellOpenFile(fileName);
    return true;
}
