// What the measurement model needs of the spreadsheet adapter of the
// reports: a workbook loaded from and saved to a file, a sheet chosen by
// index, cells read as their display text and written as text or integer.
// The reports install the adapter; without one no workbook is read or
// written.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class IQuarvoSpreadsheetAdapter {
public:
    virtual ~IQuarvoSpreadsheetAdapter() = default;
    // Both raise EQuarvoError when the file cannot be read or written.
    virtual void LoadFromFile(const QString& AFileName) = 0;
    virtual void SaveToFile(const QString& AFileName) = 0;
    // Sheets are added up to the index when needed.
    virtual void SetActiveWorksheet(int AIndex) = 0;
    // The number of rows of the active sheet up to its last used row.
    virtual int RowCount() const = 0;
    // The display text of a cell (row and column from 0); empty for an
    // absent cell.
    virtual QString CellText(int ARow, int AColumn) const = 0;
    virtual void SetCellString(int ARow, int AColumn, const QString& AValue) = 0;
    virtual void SetCellInteger(int ARow, int AColumn, qint64 AValue) = 0;
};

using TQuarvoSpreadsheetAdapterFactory = std::function<std::unique_ptr<IQuarvoSpreadsheetAdapter>()>;

// The installed factory (empty before one is installed).
const TQuarvoSpreadsheetAdapterFactory& QuarvoSpreadsheetAdapterFactory();
void SetQuarvoSpreadsheetAdapterFactory(TQuarvoSpreadsheetAdapterFactory AFactory);
// A new adapter of the installed factory; null without one.
std::unique_ptr<IQuarvoSpreadsheetAdapter> CreateQuarvoSpreadsheetAdapter();
