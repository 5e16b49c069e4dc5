/*
 * Supplies the class and item definitions of the four test classes and registers them under the
 * IDs 60170 to 60173; the fixture ReportsTest calls the registration after the core classes are
 * registered.
 */
#include "graphics/reports/ReportsTestSupport_test.h"

QUARVO_CLASS_IMPL(TYTest_ReportElement)
QUARVO_ITEMS_IMPL(TYTest_ReportElement)
QUARVO_CLASS_IMPL(TYTest_LegacyReport)
QUARVO_ITEMS_IMPL(TYTest_LegacyReport)

QUARVO_CLASS_IMPL(TYTest_LegacyListBase)
QUARVO_ITEMS_IMPL(TYTest_LegacyListBase)
QUARVO_CLASS_IMPL(TYTest_LegacyReportStat)
QUARVO_ITEMS_IMPL(TYTest_LegacyReportStat)

void RegisterReportTestClasses()
{
    RegisterQuarvoClass<TYTest_ReportElement>(60170);
    RegisterQuarvoClass<TYTest_LegacyReport>(60171);
    RegisterQuarvoClass<TYTest_LegacyListBase>(60172);
    RegisterQuarvoClass<TYTest_LegacyReportStat>(60173);
}
