// The computation of a report over one table of an object: one grid column
// per report column, filled through the charts' report column (each
// column's macro translated once per record, the title once per column),
// the cells' designs and links from the column's conditions, then the
// grid's cleaning; and the drawn report made of such a grid.
#pragma once

#include "core/TY_Object.h"
#include "graphics/reports/Quarvo_ReportGrid.h"

#include <QString>
#include <QStringList>

class TYClass_GraphicDrawReport;
class TYClass_QuarvoObject;
class TYClass_Report;
class TYClass_Table;

// What the column computation takes besides the table: the INVIDs to keep
// (null: all), the unit system, the scale's angle factor and the default
// translation option.
struct TQuarvoReportTableOptions {
    const QStringList* INVIDs = nullptr;
    QString UnitSystem;
    double AngleFactor = 1;
    quint8 DefaultOption = 0;
};

// The report's columns replaced by one per field of the table (blobs left
// out): "$" name and the automatic format "$" (":" in the name read as ".",
// the table's name removed when asked), width 100, the title the field's
// long or plain name, the field kept with the column.
void DefineAutomaticColumns(TYClass_Report& AReport, const TYClass_Table& ATable);

// The grid of the table: nothing (false) when the table has no records;
// automatic columns are defined from the table first; with hand-defined columns the lines and columns are
// cleaned as the data source asks (duplicate and empty lines from its first column to check).
bool ComputeTableGrid(TYClass_Report& AReport, TYClass_QuarvoObject& AObject, TYClass_Table& ATable,
                      const TQuarvoReportTableOptions& AOptions, TQuarvoReportGrid& AGrid);

// The drawn report of the grid: the column widths prepared, the grid with
// the definition's columns and header, for basic and statistics reports the
// top footer before and the bottom footer after the data, the row numbers
// filled in.
// AFirstGrid: the first grid of a computation prepares the column widths.
// Without ARowNumbers the row-number macro stays for the caller, who numbers
// the lines of several computations together.
QuarvoPtr<TYClass_GraphicDrawReport> GridToDrawReport(TYClass_Report& AReport, const TQuarvoReportGrid& AGrid,
                                                      bool AFirstGrid = true, bool ARowNumbers = true);
