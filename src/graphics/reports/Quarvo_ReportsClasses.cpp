#include "graphics/reports/Quarvo_ReportsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "graphics/reports/TYClass_YReport.h"

void RegisterQuarvoReportsClasses()
{
    // The report columns and their parameters.
    EnsureQuarvoTableClass<TYClass_ReportColParams>();
    EnsureQuarvoTableClass<TYClass_ReportCol>();
    EnsureQuarvoTableClass<TYClass_ReportCols>();
    EnsureQuarvoTableClass<TYClass_ReportColLegendText>();
    EnsureQuarvoTableClass<TYClass_ReportColHeaderText>();
    EnsureQuarvoTableClass<TYClass_ReportColContentOptions>();
    // The conditional cell designs of a column.
    EnsureQuarvoTableClass<TYClass_YReportCellDesign>();
    EnsureQuarvoTableClass<TYClass_YReportCellDesigns>();
    // The footers and the column definition options.
    EnsureQuarvoTableClass<TYClass_ReportFooterLine>();
    EnsureQuarvoTableClass<TYClass_ReportFooterLines>();
    EnsureQuarvoTableClass<TYClass_ReportFooter>();
    EnsureQuarvoTableClass<TYClass_ReportColsAutoDef>();
    EnsureQuarvoTableClass<TYClass_ReportColsDef>();
    // The data source and its line options node.
    EnsureQuarvoTableClass<TYClass_ReportDataSource>();
    EnsureQuarvoTableClass<TYClass_ReportLineOptions>();
    // The stored forms of the computed grid and the column headings.
    EnsureQuarvoTableClass<TYClass_GraphicCellDesign>();
    EnsureQuarvoTableClass<TYClass_YReportCell>();
    EnsureQuarvoTableClass<TYClass_YReportCells>();
    EnsureQuarvoTableClass<TYClass_YReportColumn>();
    EnsureQuarvoTableClass<TYClass_YReportColumns>();
    EnsureQuarvoTableClass<TYClass_YReport>();
    EnsureQuarvoTableClass<TYClass_YReportHeader>();
}

void AddQuarvoReportsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoReportsClasses);
}
