// What the document's report export needs of the report elements and of
// the spreadsheet writer, both of which come with the tabular reports: a
// report element offers IQuarvoReportElement, the spreadsheet writer is
// made through the factory that library installs.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TExcelAdapter;
class TYClass_Table;

// A spreadsheet file being written (the sheets are numbered from 0).
class IQuarvoSpreadsheet {
public:
    virtual ~IQuarvoSpreadsheet() = default;
    virtual void SetActiveWorksheet(qint32 SheetIndex) = 0;
    // Raises EQuarvoError naming the file when it cannot be written.
    virtual void SaveToFile(const QString& FileName) = 0;
    // Opens the saved file for the user.
    virtual void CheckShowExcelFile(const QString& FileName) = 0;
    // The program's spreadsheet adapter behind it, through which the report
    // elements write their cells; null: a writer the reports cannot fill.
    virtual TExcelAdapter* ExcelAdapter() { return nullptr; }
};

using TQuarvoSpreadsheetFactory = std::function<std::unique_ptr<IQuarvoSpreadsheet>()>;
// Installed by the library of the spreadsheet writer; none: no writer.
void SetQuarvoSpreadsheetFactory(TQuarvoSpreadsheetFactory Factory);
std::unique_ptr<IQuarvoSpreadsheet> CreateQuarvoSpreadsheet();

// A report element of a layout (offered by the element itself).
class IQuarvoReportElement {
public:
    virtual ~IQuarvoReportElement() = default;
    // Appends the report's AGS lines; the column counter runs on through
    // every report of the document.
    virtual void IntExportToAGS(QStringList& Lines, qint32& ColumnCounter) = 0;
    // Writes the report's content into the sheet from line Line; the line
    // after the content.
    virtual qint32 ExportToSpreadsheet(IQuarvoSpreadsheet& Spreadsheet, qint32 SheetIndex, qint32 Line) = 0;
};

// A report element that writes its table as a file for the editor popup's
// "Excel export" and "CSV export" (it asks for the file name itself);
// offered by the element beside CanExportToExcel.
class IQuarvoReportFileExport {
public:
    virtual ~IQuarvoReportFileExport() = default;
    virtual void ExportReportToExcel() = 0;
    virtual void ExportReportToCSV() = 0;
};

// One cell of a report's content: Number for a cell of a numeric column
// (its text written with the program's decimal separator).
struct TQuarvoReportCell {
    QString Text;
    bool Number = false;
};
using TQuarvoReportRow = std::vector<TQuarvoReportCell>;

// What a report computed for an outside caller needs of the report element
// (REPORT_CalculateResults of the document operations), offered by the
// element of class ID 250 beside IQuarvoReportElement.
class IQuarvoReportCalculation {
public:
    virtual ~IQuarvoReportCalculation() = default;
    virtual void REPORT_SetDataSource(const QString& DataSourceDesc) = 0;
    // One column per macro, in their order.
    virtual void DATA_DefineCols(const QStringList& Macros) = 0;
    // The calculated content, row by row.
    virtual std::vector<TQuarvoReportRow> REPORT_GetContent() const = 0;
    // The content into the table (its fields by the columns).
    virtual void GetContentTable(TYClass_Table& Table) const = 0;
};

// Where ExportExcel puts the reports of a layout.
enum TExcelTarget : quint8 {
    // Every report on sheet 0 from the caller's line.
    ExcelTarget_OneSheet = 0,
    // Every report on a sheet of its own from line 0.
    ExcelTarget_OneLayoutReportTabs = 1,
    // Every report on sheet 0 from line 0 (one file per frame object).
    ExcelTarget_SFrameManyFiles = 2,
};
