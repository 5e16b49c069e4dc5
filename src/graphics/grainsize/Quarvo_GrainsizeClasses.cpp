/*
 * Binds the grain-size classes, first those of the configuration catalogue and then those of the
 * analysis, to their IDs in the class ID table. The work is one flat list of template calls, one
 * for each type, with no state of its own. The test fixture hands the function over as a pointer
 * to AddQuarvoClassRegistration, before it calls RegisterQuarvoCoreClasses.
 */
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"

#include "core/TY_ClassIDTable.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"

void RegisterQuarvoGrainsizeClasses()
{
    // The catalogue.
    EnsureQuarvoTableClass<TYClass_GrainConfiguration>();
    // Single entries, their collections and the sets around them are separate types, and
    // registering one does not register another here. A new persistent class therefore needs its
    // own line.
    EnsureQuarvoTableClass<TYClass_GrainConfFilters>();
    EnsureQuarvoTableClass<TYClass_GrainConfAreometer>();
    EnsureQuarvoTableClass<TYClass_GrainConfFilter>();
    EnsureQuarvoTableClass<TYClass_GrainConfAreometers>();
    EnsureQuarvoTableClass<TYClass_GrainConfFilterSet>();
    EnsureQuarvoTableClass<TYClass_GrainConfFilterSets>();
    EnsureQuarvoTableClass<TYClass_GrainConfDispersion>();
    EnsureQuarvoTableClass<TYClass_GrainConfDispersions>();
    EnsureQuarvoTableClass<TYClass_GrainConfIdentRange>();
    EnsureQuarvoTableClass<TYClass_GrainConfIdentRanges>();
    EnsureQuarvoTableClass<TYClass_GrainConfIdent>();
    EnsureQuarvoTableClass<TYClass_GrainConfIdents>();
    EnsureQuarvoTableClass<TYClass_GrainConfArea>();
    EnsureQuarvoTableClass<TYClass_GrainConfAreas>();
    EnsureQuarvoTableClass<TYClass_GrainConfCurveAreas>();
    EnsureQuarvoTableClass<TYClass_GrainConfCurvesAreas>();
    EnsureQuarvoTableClass<TYClass_GrainConfAreometerDefaultTime>();
    EnsureQuarvoTableClass<TYClass_GrainConfAreometerDefaultTimes>();
    EnsureQuarvoTableClass<TYClass_GrainConfAreometerDefaultTimesSet>();
    EnsureQuarvoTableClass<TYClass_GrainConfAreometerDefaultTimesSets>();
    // The analysis.
    EnsureQuarvoTableClass<TYClass_GrainMain>();
    // The hydrometer readings that the sedimentation analysis creates are of the class
    // GrainAreometer; the similarly named GrainConfAreometer above describes the instrument in the
    // catalogue.
    EnsureQuarvoTableClass<TYClass_GrainFilter>();
    EnsureQuarvoTableClass<TYClass_GrainFilters>();
    EnsureQuarvoTableClass<TYClass_GrainAreometer>();
    EnsureQuarvoTableClass<TYClass_GrainAreometers>();
    EnsureQuarvoTableClass<TYClass_GrainPortion>();
    EnsureQuarvoTableClass<TYClass_GrainFilterAnalysis>();
    EnsureQuarvoTableClass<TYClass_GrainFilterSet>();
    EnsureQuarvoTableClass<TYClass_GrainAreometerSet>();
    EnsureQuarvoTableClass<TYClass_GrainAlluviumAnalysis>();
    EnsureQuarvoTableClass<TYClass_GrainAlluviumConf>();
    EnsureQuarvoTableClass<TYClass_GrainKoehnAnalysis>();
    EnsureQuarvoTableClass<TYClass_GrainCalcs>();
    EnsureQuarvoTableClass<TYClass_GrainChartSetup>();
    EnsureQuarvoTableClass<TYClass_GrainAddon>();
    EnsureQuarvoTableClass<TYClass_GrainCalculation>();
}
