/*
 * Binds the persistent classes of the reports to the class registration, at once or by way of a
 * group that runs later. RegisterQuarvoReportsClasses does the binding itself, class by class. The
 * two Add functions register nothing at the time of the call: they hand a routine to a group, and
 * the classes are known only after that group has run. The variant with the base also brings in
 * the libraries that a report definition draws on and runs the reports in the core group.
 */
#include "graphics/reports/Quarvo_ReportsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "graphics/reports/TYClass_ListComparison.h"
#include "graphics/reports/TYClass_PlausiCalculator.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"
#include "graphics/reports/TYClass_ReportLabor.h"
#include "graphics/reports/TYClass_ReportPlugins.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "graphics/reports/TYClass_YReport.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

// Both ways of registration lead here, so one program may run this twice; the calls leave a class
// alone that is already registered. Each call names its class as a template argument, so a new
// persistent class needs its header included above and a line of its own here.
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
    // The drawn report's lines and column defaults.
    EnsureQuarvoTableClass<TYClass_YReportLine>();
    EnsureQuarvoTableClass<TYClass_YReportLines>();
    EnsureQuarvoTableClass<TYClass_YReportColumnDefault>();
    EnsureQuarvoTableClass<TYClass_YReportColumnDefaults>();
    // The list comparison.
    EnsureQuarvoTableClass<TYClass_ListComparisonBase>();
    EnsureQuarvoTableClass<TYClass_ListComparisonParam>();
    EnsureQuarvoTableClass<TYClass_ListComparisonManualParams>();
    EnsureQuarvoTableClass<TYClass_ListComparisonAutoParams>();
    EnsureQuarvoTableClass<TYClass_ListComparison>();
    // The laboratory report and its lines.
    EnsureQuarvoTableClass<TYClass_ReportLaborLineParam>();
    EnsureQuarvoTableClass<TYClass_ReportLaborLineText>();
    EnsureQuarvoTableClass<TYClass_ReportLaborLineMesProg>();
    EnsureQuarvoTableClass<TYClass_ReportLaborDynamicCaptions>();
    EnsureQuarvoTableClass<TYClass_ReportLaborLine>();
    EnsureQuarvoTableClass<TYClass_ReportLaborLines>();
    EnsureQuarvoTableClass<TYClass_ReportLabor>();
    // The statistics and year statistics.
    EnsureQuarvoTableClass<TYClass_ReportStatParam>();
    EnsureQuarvoTableClass<TYClass_ReportStatParams>();
    EnsureQuarvoTableClass<TYClass_ReportStatAutoParams>();
    EnsureQuarvoTableClass<TYClass_ReportStatBlankDataOption>();
    EnsureQuarvoTableClass<TYClass_ReportStat>();
    // This one is registered by the key in its QClass and not through the table call used for the
    // classes around it, so it must not be turned into another EnsureQuarvoTableClass line for the
    // sake of uniformity.
    RegisterQuarvoFrameKeyClass(TYFrame_ReportStatLocData::QClass);
    EnsureQuarvoTableClass<TYClass_ReportYearStatConfig>();
    EnsureQuarvoTableClass<TYClass_ReportYearStat>();
    // The grain report tables.
    EnsureQuarvoTableClass<TYClass_ReportGrainConfigA>();
    EnsureQuarvoTableClass<TYClass_ReportGrainConfigF>();
    EnsureQuarvoTableClass<TYClass_ReportGrainConfigMain>();
    // The plausibility report and the report definition.
    EnsureQuarvoTableClass<TYClass_PlausiCalculator>();
    EnsureQuarvoTableClass<TYClass_ReportLayout>();
    EnsureQuarvoTableClass<TYClass_Report>();
    EnsureQuarvoTableClass<TYClass_ReportParams>();
    // The drawn report and the report element.
    EnsureQuarvoTableClass<TYClass_GraphicDrawReport>();
    EnsureQuarvoTableClass<TYClass_DrawReport>();
    // The report plug-ins of the program's ini file.
    EnsureQuarvoTableClass<TYClass_ReportPlugin>();
    EnsureQuarvoTableClass<TYClass_ReportPlugins>();
}

// Only the address of the routine is stored. Objects of these classes can be created by their ID
// only once the qcg_Classes group has run.
void AddQuarvoReportsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoReportsClasses);
}

namespace {

// The graphic libraries a report definition holds classes of, with the
// reports' own; one routine, so that a second call adds nothing.
void RegisterReportDefinitionClasses()
{
    // The graphic libraries are registered by direct calls, not through their own Add functions,
    // so one run of this routine completes them all together with the reports. A library whose
    // classes can appear in a report definition has to be added here, or such a program would not
    // know them.
    RegisterQuarvoGraphicsElementClasses();
    RegisterQuarvoGraphicsStandardElementClasses();
    RegisterQuarvoGraphicsDocumentClasses();
    RegisterQuarvoGraphicsLogsClasses();
    RegisterQuarvoChartsClasses();
    RegisterQuarvoReportsClasses();
}

}  // namespace

// An alternative to AddQuarvoReportsClassRegistration for programs that run the core group alone.
// Calling it has no effect on the known classes until that group is run.
void AddQuarvoReportsClassRegistrationWithTheirBase()
{
    // These libraries add their routines through their own functions, which choose the group
    // themselves; the graphic libraries above the basic one follow in a single routine.
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoObjectsClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    // Put into qcg_Core, although the reports alone go into qcg_Classes: the caller runs just the
    // core registration, and a routine waiting in the other group would leave the report classes
    // unknown.
    AddQuarvoClassRegistration(qcg_Core, &RegisterReportDefinitionClasses);
}
