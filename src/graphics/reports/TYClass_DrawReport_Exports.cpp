// The exports of the drawn report: workbook sheets, CSV text, AGS lines and
// the portal's text. None recomputes the report; each reads the lines and
// cells of the drawn report the element holds.
#include "graphics/reports/TYClass_DrawReport.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/spreadsheet/Quarvo_ExcelFormats.h"
#include "data/spreadsheet/TExcelAdapter.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/reports/Quarvo_ReportExports.h"
#include "graphics/reports/TYClass_ReportCol.h"

#include <QSaveFile>

// Maps the report's alignment numbers to those of the sheet. Left is the answer for 0 and for
// every number other than 1 and 2.
TExcelHorAlign GetExcelHorAlign(quint8 ReportAlign)
{
    switch (ReportAlign) {
    case 1: return xlha_Center;
    case 2: return xlha_Right;
    default: return xlha_Left;
    }
}

// Derives the number format from the decimals written in the text, so the sheet shows as many as
// the report. "12,50" becomes "12.50" with the point at index 2, and 5 - 2 - 1 = 2 zeros give
// "#0.00". Without decimals, as in "12" or "12,", the result is empty.
QString ReportNumberFormatOfText(const QString& Text)
{
    const QString normal = QString(Text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
    const qsizetype point = normal.indexOf(QLatin1Char('.'));
    if (point < 0 || point + 1 >= normal.size()) return QString();
    return QStringLiteral("#0.") + QString(normal.size() - point - 1, QLatin1Char('0'));
}

// Sheet cells break lines with a line feed alone, so carriage returns are converted. Text without
// one is returned as it is.
QString ReportCellTextForSheet(const QString& Text)
{
    if (!Text.contains(QLatin1Char('\r'))) return Text;
    QString text = Text;
    // The pair goes first. In the other order "a\r\nb" would end up with two line feeds and an
    // empty line between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {

QString OneLine(QString Text)
{
    // Replacing the pair first turns it into one space. Otherwise the line feed of the pair would
    // stay in the title.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    Text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return Text;
}

// Takes the first name that is not empty: the column name, then the final title, then the column's
// text with each "$" turned into a space. An RTF title is reduced to plain text, as the exports
// write titles without formatting.
QString ExportTitle(const TYClass_ReportCol& Column)
{
    const TYClass_ReportColParams& params = *Column.ColParams();
    QString title = params.ColumnName();
    if (title.isEmpty()) {
        title = params.GetFinalTitle();
        if (!title.isEmpty() && params.UseRTFColumnTitle()) title = RTFToPlainText(title, false);
    }
    if (title.isEmpty())
        title = Column.TextParams()->Text().replace(QLatin1Char('$'), QLatin1Char(' ')).trimmed();
    return OneLine(title);
}

}  // namespace

// An untitled column adds an empty string, so that a title's position matches its column.
QStringList TYClass_DrawReport::GetExportColumnTitles() const
{
    QStringList titles;
    const TYClass_ReportCols& columns = *Report()->ReportCols();
    for (int i = 0; i < columns.Count(); ++i)
        if (const TYClass_ReportCol* column = columns.ColumnAt(i)) titles << ExportTitle(*column);
    return titles;
}

// ---- Workbook -------------------------------------------------------------------------------

void TYClass_DrawReport::ExportExcelReport()
{
    if (!FGraphicDrawReport) return;
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // The file name comes from the user interface through a callback. Where none is installed, for
    // example in a program without windows, the export ends quietly.
    if (!bridge.UIOnGetSaveFileName) return;
    QString file;
    if (!bridge.UIOnGetSaveFileName(GetResString(8844), file, QStringLiteral("ExportExcelReports"), false) ||
        file.isEmpty())
        return;
    TExcelAdapter adapter;
    // Row 0 makes the export write the caption and the titles as well.
    ExportToExcelSheet(adapter, 0, 0);
    adapter.SaveToFile(file);
    TExcelAdapter::CheckShowExcelFile(file);
}

// Returns the first row after the written ones, so a caller can put several reports below each
// other by passing the result on as StartRow. From row 0, titles and three lines fill rows 0 to 3
// and the result is 4. Without a drawn report StartRow comes back unchanged.
qint32 TYClass_DrawReport::ExportToExcelSheet(TExcelAdapter& Adapter, qint32 SheetIndex, qint32 StartRow)
{
    if (!FGraphicDrawReport) return StartRow;
    Adapter.SetActiveWorksheet(SheetIndex);
    qint32 row = StartRow;
    if (row == 0) {
        Adapter.SetActiveWorkSheetCaption(GetUserClassName());
        // One title cell per column, empty ones included (an empty title
        // would otherwise move the later titles over the wrong columns).
        const QStringList titles = GetExportColumnTitles();
        for (int i = 0; i < titles.size(); ++i)
            if (!titles[i].isEmpty()) Adapter.SetCellText(0, i, titles[i]);
        row = 1;
    }
    // Row is passed by reference and moves on with each line, which makes it the return value.
    WriteExcelSheet(Adapter, row);
    Adapter.ApplyBestFit();
    return row;
}

void TYClass_DrawReport::WriteExcelSheet(TExcelAdapter& Adapter, qint32& Row)
{
    const TYClass_GraphicDrawReport& drawn = *FGraphicDrawReport;
    const QString dateFormat = ExcelShortDateFormat();
    // Row advances for each drawn line, even for one whose cells are all empty, so blank lines
    // keep their place in the sheet.
    for (int r = 0; r < drawn.LineCount(); ++r, ++Row) {
        const TYClass_YReportCells& cells = *drawn.LineAt(r)->Cells();
        for (int c = 0; c < cells.Count(); ++c) {
            const TYClass_YReportCell* cell = cells.CellAt(c);
            const QString text = ReportCellTextForSheet(cell->CellText());
            if (text.isEmpty()) continue;
            const TYClass_YReportColumnDefault* def = drawn.GetColumnDefault(c);
            quint8 align = def ? def->ColParams()->HorAlign() : 0;
            // A design on the cell overrules the alignment of its column, even where the design's
            // own value is 0 and means left.
            if (const TYClass_GraphicCellDesign* design = cell->CellDesign())
                align = design->Font()->SpecialHorAlign();
            const TExcelHorAlign hor = GetExcelHorAlign(align);
            switch (drawn.GetCellFormat(c)) {
            case 2: {
                bool ok = false;
                // Text that is no number, such as "n.d." in a number column, leaves the switch and
                // is written as text.
                const double value = TryStrToFloatPoint(text, ok);
                if (ok) {
                    Adapter.SetCellNumber(Row, c, value, ReportNumberFormatOfText(text), hor);
                    continue;
                }
                break;
            }
            case 4: {
                const double date = OrderedStrToDate(text);
                // A date before 1 March 1900 goes out as its text.
                if (date > 0) {
                    Adapter.SetCellDateTime(Row, c, date, dateFormat, text, hor);
                    continue;
                }
                break;
            }
            default: break;
            }
            Adapter.SetCellText(Row, c, text, hor);
            // A spreadsheet shows line breaks inside a cell only with wrapping switched on.
            if (text.contains(QLatin1Char('\n'))) Adapter.ActiveSheet().CellAt(Row, c).WrapText = true;
        }
    }
}

// A spreadsheet without an Excel adapter gets nothing written, and the unchanged line tells the
// caller to go on at the same place.
qint32 TYClass_DrawReport::ExportToSpreadsheet(IQuarvoSpreadsheet& Spreadsheet, qint32 SheetIndex,
                                               qint32 Line)
{
    TExcelAdapter* adapter = Spreadsheet.ExcelAdapter();
    if (!adapter) return Line;
    return ExportToExcelSheet(*adapter, SheetIndex, Line);
}

// ---- CSV text -------------------------------------------------------------------------------

void TYClass_DrawReport::ExportCSVReport()
{
    if (!FGraphicDrawReport) return;
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    if (!bridge.UIOnGetSaveFileName) return;
    QString file;
    if (!bridge.UIOnGetSaveFileName(GetResString(4690), file, QStringLiteral("ExportCSVReports"), false) ||
        file.isEmpty())
        return;
    SaveCSVReport(file, QuarvoFormatSettings().ListSeparator);
}

// Appends one title line and then the drawn lines, without line ends. Lines is not cleared, so
// earlier content stays in front.
void TYClass_DrawReport::GetCSVContent(QStringList& Lines, QChar Delimiter) const
{
    if (!FGraphicDrawReport) return;
    const QStringList titles = GetExportColumnTitles();
    // Each field is quoted before joining, so the delimiters added by the join are the ones that
    // separate fields.
    const auto joined = [&](const QStringList& Fields) {
        QStringList quoted;
        quoted.reserve(Fields.size());
        for (const QString& field : Fields)
            quoted << QuoteDelimitedValue(field, Delimiter);
        return quoted.join(Delimiter);
    };
    Lines << joined(titles);
    const TYClass_GraphicDrawReport& drawn = *FGraphicDrawReport;
    for (int r = 0; r < drawn.LineCount(); ++r) {
        const TYClass_YReportCells& cells = *drawn.LineAt(r)->Cells();
        QStringList fields;
        bool hasText = false;
        for (int c = 0; c < cells.Count(); ++c) {
            fields << ReportCellTextForSheet(cells.CellAt(c)->CellText());
            hasText = hasText || !fields.back().trimmed().isEmpty();
        }
        // A line with nothing but blanks is left out here, while the workbook export keeps a row
        // for it.
        if (!hasText) continue;
        // Short lines are filled up to the number of titles: 5 cells under 8 titles get three
        // empty fields. Longer lines stay whole.
        while (fields.size() < titles.size())
            fields << QString();
        Lines << joined(fields);
    }
}

void TYClass_DrawReport::SaveCSVReport(const QString& FileName, QChar Delimiter, bool WithByteOrderMark) const
{
    QStringList lines;
    GetCSVContent(lines, Delimiter);
    // The content is empty only when there is no drawn report, as the title line is otherwise
    // there. No file is created then.
    if (lines.isEmpty()) return;
    QByteArray bytes = WithByteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves an existing file as it was. A short write counts as a failure too.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}

// ---- AGS and portal -------------------------------------------------------------------------

void TYClass_DrawReport::IntExportToAGS(QStringList& Lines, qint32& ColumnCounter)
{
    if (!FGraphicDrawReport) return;
    const TYClass_ReportCols& columns = *Report()->ReportCols();
    // A counter of 0 marks the first report of the export, the only one that writes the heading
    // lines. They come from the title of the first column.
    if (ColumnCounter == 0 && columns.Count() > 0) {
        const QString title = columns.ColumnAt(0)->ColParams()->GetFinalTitle();
        if (!title.isEmpty()) {
            QStringList parts;
            // Each line of the title becomes a line of the export. Trimming also removes the line
            // feed that a split at the carriage return leaves behind, and blank parts are dropped.
            for (const QString& part : title.split(QLatin1Char('\r'))) {
                const QString trimmed = part.trimmed();
                if (!trimmed.isEmpty()) parts << trimmed;
            }
            Lines << parts;
            // The second heading line names the fields, and its non-empty entries are counted:
            // "A,B,,C" gives 3. With fewer than two heading lines the counter stays 0, so a next
            // call would write its heading too.
            if (parts.size() >= 2) {
                qint32 fields = 0;
                for (const QString& field : parts[1].split(QLatin1Char(',')))
                    if (!field.trimmed().isEmpty()) ++fields;
                ColumnCounter = fields;
            }
        }
    }
    FGraphicDrawReport->GetContentSeparated(Lines, QLatin1Char(','), false);
}

QString TYClass_DrawReport::PORTAL_RenderText(const TWO_System& /*World*/)
{
    // Without a drawn report the portal gets an empty text, not an error.
    if (!FGraphicDrawReport) return QString();
    QStringList lines;
    FGraphicDrawReport->GetContentSeparated(lines, QuarvoFormatSettings().ListSeparator, false);
    return lines.join(QStringLiteral("\r\n"));
}
