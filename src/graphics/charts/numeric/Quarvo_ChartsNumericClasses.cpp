/*
 * Registers the persistent classes of the regression with one EnsureQuarvoTableClass call per
 * class and keeps no state of its own. Each list class follows directly after the class of its
 * items.
 */
#include "graphics/charts/numeric/Quarvo_ChartsNumericClasses.h"

#include "core/TY_ClassIDTable.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"
#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"
#include "graphics/charts/numeric/TYClass_RegressionWarnings.h"

// The calls name the class only and pass no id, unlike RegisterQuarvoClass in the tests' fixture.
// A new persistent class of this group needs its own call here, and so does its list class:
// registering the one does not mention the other.
void RegisterQuarvoChartsNumericClasses()
{
    EnsureQuarvoTableClass<TYClass_CurveVisualResult>();
    EnsureQuarvoTableClass<TYClass_CurveVisualResults>();
    EnsureQuarvoTableClass<TYClass_RegressionMesValueEvent>();
    EnsureQuarvoTableClass<TYClass_RegressionMesValueEvents>();
    EnsureQuarvoTableClass<TYClass_EventFieldAction>();
    EnsureQuarvoTableClass<TYClass_EventFieldActions>();
    EnsureQuarvoTableClass<TYClass_RegressionTTestSettings>();
    EnsureQuarvoTableClass<TYClass_RegressionChiTestSettings>();
    EnsureQuarvoTableClass<TYClass_RegressionFTestSettings>();
    EnsureQuarvoTableClass<TYClass_Regression_ExcludeTimeSlot>();
    EnsureQuarvoTableClass<TYClass_Regression_ExcludeTimeSlots>();
    EnsureQuarvoTableClass<TYClass_Regression_ExcludeSettings>();
    EnsureQuarvoTableClass<TYClass_RegressionWarning>();
    EnsureQuarvoTableClass<TYClass_RegressionWarningList>();
    EnsureQuarvoTableClass<TYClass_RegressionLogOptions>();
    EnsureQuarvoTableClass<TYClass_RegressionTextResult>();
    EnsureQuarvoTableClass<TYClass_RegressionTextResults>();
}
