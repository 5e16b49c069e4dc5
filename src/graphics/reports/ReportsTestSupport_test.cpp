#include "graphics/reports/ReportsTestSupport_test.h"

QUARVO_CLASS_IMPL(TYTest_ReportElement)
QUARVO_ITEMS_IMPL(TYTest_ReportElement)
QUARVO_CLASS_IMPL(TYTest_LegacyReport)
QUARVO_ITEMS_IMPL(TYTest_LegacyReport)

void RegisterReportTestClasses()
{
    RegisterQuarvoClass<TYTest_ReportElement>(60170);
    RegisterQuarvoClass<TYTest_LegacyReport>(60171);
}
