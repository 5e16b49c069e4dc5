#include "graphics/reports/Quarvo_ReportsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"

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
}

void AddQuarvoReportsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoReportsClasses);
}
