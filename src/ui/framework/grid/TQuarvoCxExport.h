// The export of a record view as the user sees it (filtered, sorted,
// grouped, with the present captions) to XLSX, XML, HTML or text. The view
// is first laid out as rows of cells, then written in the file's type; a
// grid with detail levels is laid out as every master row followed by its
// detail rows.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TQuarvoCxGrid;
class TQuarvoCxTableView;

// One cell of the laid-out view: the text as shown, and the typed value that
// a workbook writes as a number or a date (null: the text).
struct TQuarvoCxExportCell {
    QString Text;
    QVariant Value;
    bool Header = false;
};

struct TQuarvoCxExportSheet {
    std::vector<std::vector<TQuarvoCxExportCell>> Rows;
    // The master/detail layout: the marker column and the merged top-left pair.
    bool MasterDetail = false;
};

enum class TQuarvoCxExportType : quint8 { XLSX, XLS, XML, HTML, Text };

// The type of a file name by its extension, ignoring case; false for any other.
bool QuarvoCxExportTypeOf(const QString& AFileName, TQuarvoCxExportType& AType);

// The view's rows: the caption row, then every row in display order (a group
// row as its caption). Numbers and dates keep their typed values.
TQuarvoCxExportSheet LayoutViewForExport(const TQuarvoCxTableView& AView);
// The grid with detail levels: a caption row of the master view, every master
// row followed by the caption row of its first detail view and its detail
// rows, all as text, and a first column with "-" on each master row whose
// details follow.
TQuarvoCxExportSheet LayoutMasterDetailForExport(const TQuarvoCxGrid& AGrid);

// The writers; each raises EQuarvoError 1709 with the file name when the file
// cannot be written, and leaves an older file whole.
void WriteExportXLSX(const TQuarvoCxExportSheet& ASheet, const QString& AFileName);
void WriteExportText(const TQuarvoCxExportSheet& ASheet, const QString& AFileName, QChar ASeparator);
void WriteExportHTML(const TQuarvoCxExportSheet& ASheet, const QString& AFileName);
void WriteExportXML(const TQuarvoCxExportSheet& ASheet, const QString& AFileName);

// The writer of a grid with detail levels: the grid laid out master row by
// master row (LayoutMasterDetailForExport) into a sheet, saved in the type
// its file name's extension gives.
class ISpreadSheetExport {
public:
    virtual ~ISpreadSheetExport() = default;
    // False for an empty file name, without a grid to lay out, for an
    // extension of no written type, or when saving fails; never raises.
    virtual bool ExportToExcel(const QString& aFileName) = 0;
};

class TSpreadSheetExport final : public ISpreadSheetExport {
public:
    // Fills the given sheet (kept by the caller), or one of its own.
    explicit TSpreadSheetExport(const TQuarvoCxGrid* aCxGrid, TQuarvoCxExportSheet* aSpreadSheet = nullptr);
    ~TSpreadSheetExport() override;
    TSpreadSheetExport(const TSpreadSheetExport&) = delete;
    TSpreadSheetExport& operator=(const TSpreadSheetExport&) = delete;

    bool ExportToExcel(const QString& aFileName) override;
    TQuarvoCxExportSheet* SpreadSheet() const { return FSpreadSheet; }

private:
    TQuarvoCxExportSheet* FSpreadSheet;
    const TQuarvoCxGrid* FCxGrid;
    bool FGridExist;
    // The sheet is the exporter's own and freed with it.
    bool FSpreadSheedCreated;
};
