// The program's spreadsheet adapter behind the document's report export
// (IQuarvoSpreadsheet) and the measurement model's workbooks
// (IQuarvoSpreadsheetAdapter): one object serves both, and the report
// elements reach the adapter behind it to write their cells.
#pragma once

#include "data/spreadsheet/TExcelAdapter.h"
#include "graphics/document/IQuarvoReportExport.h"
#include "model/measurements/model/QuarvoSpreadsheetAdapter.h"

class TQuarvoExcelSpreadsheet : public IQuarvoSpreadsheet, public IQuarvoSpreadsheetAdapter {
public:
    // Both seams: sheets are added up to the index.
    void SetActiveWorksheet(qint32 SheetIndex) override { FAdapter.SetActiveWorksheet(SheetIndex); }
    void SaveToFile(const QString& FileName) override { FAdapter.SaveToFile(FileName); }
    // IQuarvoSpreadsheet.
    void CheckShowExcelFile(const QString& FileName) override { TExcelAdapter::CheckShowExcelFile(FileName); }
    TExcelAdapter* ExcelAdapter() override { return &FAdapter; }
    // IQuarvoSpreadsheetAdapter.
    void LoadFromFile(const QString& FileName) override { FAdapter.LoadFromFile(FileName); }
    int RowCount() const override { return FAdapter.RowCount(); }
    QString CellText(int Row, int Column) const override { return FAdapter.CellText(Row, Column); }
    void SetCellString(int Row, int Column, const QString& Value) override
    {
        FAdapter.SetCellText(Row, Column, Value);
    }
    void SetCellInteger(int Row, int Column, qint64 Value) override
    {
        FAdapter.SetCellNumber(Row, Column, double(Value));
    }

    TExcelAdapter& Adapter() { return FAdapter; }

private:
    TExcelAdapter FAdapter;
};

// Installs the factories of both seams (the program's start-up).
void InstallQuarvoSpreadsheetFactories();
