// The program's one spreadsheet adapter: moves in-memory tables into sheets
// of a workbook and back, manages the sheets and their captions, fits the
// column widths, loads a workbook and saves it as an xlsx file, and opens a
// written file in the program the desktop has for it.
//
// The workbook lives in memory (TExcelWorkbook) and is written in one go at
// SaveToFile through libxlsxwriter; LoadFromFile reads it back through the
// own xlsx reader (Quarvo_XlsxReader.h). Cells are addressed by row and
// column from 0 in the active sheet.
#pragma once

#include "data/spreadsheet/TExcelWorkbook.h"
#include "data/tables/files/TExportHeaderType.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <functional>

class TYClass_Table;

// A column SheetToTable found, with the kind of field made for it.
enum TColumnType : quint8 {
    colt_Time = 0,          // a text field of length 5 ("hh:mm")
    colt_Date = 1,          // a date field
    colt_DateTime = 2,      // a time-stamp field
    colt_TextOrNumber = 3,  // a text field of length 255
};

struct TColumn {
    qint32 FColIndex = 0;
    TColumnType FColType = colt_TextOrNumber;
};

class TExcelAdapter {
public:
    // One sheet, "Sheet1" (8368), active; the next table row is 0.
    TExcelAdapter();
    virtual ~TExcelAdapter() = default;

    // ---- Tables ----
    // Writes the table into the active sheet from RowIndex on: a header row
    // first when HeaderType is not meh_None and nothing was written yet
    // (names by the header type, with the unit of UnitSystem for the types
    // with unit), then one row per record, each value by its field type.
    // Dates and time stamps before 1 March 1900 are written as their text.
    void ConnectTable(const TYClass_Table& Table, TExportHeaderType HeaderType, const QString& UnitSystem);
    // Reads the sheet of that caption (ignoring case; else the active one)
    // into the empty table: a field per sheet column with a value, typed
    // by its first value (time, date, date and time, else text), then one
    // record per sheet row from the first data row. The table's description
    // takes the caption as its name and display name.
    void SheetToTable(const QString& SheetCaption, bool FirstLineIsHeader, TYClass_Table& Table);
    qint32 RowIndex() const { return FRowIndex; }
    // The row the next ConnectTable starts at (0 writes the header row
    // again, as on a new sheet).
    void SetRowIndex(qint32 Row) { FRowIndex = std::max<qint32>(0, Row); }

    // ---- Sheets ----
    int SheetCount() const { return int(FBook.Sheets.size()); }
    int ActiveSheetIndex() const { return FActive; }
    QString SheetCaption(int Index) const;
    // Appends sheets "Sheet<n>" up to Index when needed, then activates it.
    void SetActiveWorksheet(int Index);
    // The caption cleaned as a workbook takes it (CleanExcelSheetCaption),
    // made unique with "~n"; an empty result keeps the caption as it was.
    void SetActiveWorkSheetCaption(const QString& Caption);
    // The distinct captions, sorted, added to List; the last sheet becomes
    // the active one.
    void GetSheets(QStringList& List);

    // ---- Cells of the active sheet ----
    const TExcelSheet& ActiveSheet() const { return FBook.Sheets[size_t(FActive)]; }
    TExcelSheet& ActiveSheet() { return FBook.Sheets[size_t(FActive)]; }
    const TExcelWorkbook& Workbook() const { return FBook; }
    int RowCount() const { return ActiveSheet().RowCount(); }
    const TExcelCell* Cell(int Row, int Column) const { return ActiveSheet().Cell(Row, Column); }
    // The cell's format code ("" for General).
    QString CellFormat(int Row, int Column) const;
    // What a spreadsheet shows: texts as they are, numbers with the
    // decimals of their format (else up to 12 significant digits, "."),
    // dates and times in the user's form, booleans as TRUE or FALSE.
    QString CellText(int Row, int Column) const;
    void SetCellText(int Row, int Column, const QString& Text, TExcelHorAlign Align = xlha_General);
    void SetCellNumber(int Row, int Column, double Value, const QString& Format = QString(),
                       TExcelHorAlign Align = xlha_General);
    // A date-time value before 1 March 1900 (or no valid one) is written as
    // FallbackText, which spreadsheet programs then show alike.
    void SetCellDateTime(int Row, int Column, double Value, const QString& Format,
                         const QString& FallbackText, TExcelHorAlign Align = xlha_General);
    void SetCellBoolean(int Row, int Column, bool Value);
    void SetColumnWidth(int Column, double Width);
    // Every column of the active sheet as wide as its longest shown line
    // (characters × 1.1 + 1, between 4 and 100).
    void ApplyBestFit();

    // ---- Files ----
    // Replaces the workbook by the file's (the first sheet active). Raises
    // EQuarvoError 1044 naming the file, the workbook unchanged.
    void LoadFromFile(const QString& FileName);
    // Writes the workbook beside the file and moves it over the file when
    // complete. Raises EQuarvoError 1709 naming the file.
    void SaveToFile(const QString& FileName) const;
    // Opens the file in the program the desktop has for its type; false
    // when none could be started.
    static bool CheckShowExcelFile(const QString& FileName);

private:
    TExcelWorkbook FBook;
    int FActive = 0;
    qint32 FRowIndex = 0;
};

// What CheckShowExcelFile opens a file with (the desktop's handler when
// none is set; tests set their own). Returns the previous one.
using TExcelFileOpener = std::function<bool(const QUrl&)>;
TExcelFileOpener SetExcelFileOpener(TExcelFileOpener Opener);
