// What the document's report export needs of the report elements and of
// the spreadsheet writer, both of which come with the tabular reports: a
// report element offers IQuarvoReportElement, the spreadsheet writer is
// made through the factory that library installs.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A spreadsheet file being written (the sheets are numbered from 0).
class IQuarvoSpreadsheet {
public:
    virtual ~IQuarvoSpreadsheet() = default;
    virtual void SetActiveWorksheet(qint32 SheetIndex) = 0;
    // Raises EQuarvoError naming the file when it cannot be written.
    virtual void SaveToFile(const QString& FileName) = 0;
    // Opens the saved file for the user.
    virtual void CheckShowExcelFile(const QString& FileName) = 0;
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

// Where ExportExcel puts the reports of a layout.
enum TExcelTarget : quint8 {
    // Every report on sheet 0 from the caller's line.
    ExcelTarget_OneSheet = 0,
    // Every report on a sheet of its own from line 0.
    ExcelTarget_OneLayoutReportTabs = 1,
    // Every report on sheet 0 from line 0 (one file per frame object).
    ExcelTarget_SFrameManyFiles = 2,
};
