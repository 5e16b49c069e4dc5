/*
 * Binds the library's persistent classes to their table IDs, one call per class, and hands that
 * routine to the core group of the class registration. Nothing is bound when the routine is handed
 * over; that happens when the group is run or the routine is called directly. The list is also
 * what the tests walk to find the classes whose stored items and round trips they check.
 */
#include "geotech/model/Quarvo_GeotechClasses.h"

#include "core/TY_ClassIDTable.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "geotech/model/TYClass_Morvel_Workflow.h"

// A new persistent class needs its include above and a line here. The IDs are not given in this
// list, and the lines follow subject and not number: TYClass_Morvel_Unit, ID 991, comes before
// TYClass_InputProperty, ID 864. Running the routine a second time is allowed.
void RegisterQuarvoGeotechClasses()
{
    // The geotechnical unit systems.
    EnsureQuarvoTableClass<TYClass_Morvel_Unit>();
    // A list class has an ID apart from that of its element, here 992 beside 991, so each of the
    // two needs its own line.
    EnsureQuarvoTableClass<TYClass_Morvel_Units>();
    EnsureQuarvoTableClass<TYClass_Morvel_UnitSystem>();
    EnsureQuarvoTableClass<TYClass_Morvel_UnitSystems>();
    EnsureQuarvoTableClass<TYClass_Morvel_UnitConfig>();
    // The input property definitions.
    EnsureQuarvoTableClass<TYClass_InputPropertyNumeric>();
    EnsureQuarvoTableClass<TYClass_InputPropertyNumerics>();
    EnsureQuarvoTableClass<TYClass_InputPropertyString>();
    EnsureQuarvoTableClass<TYClass_InputPropertyFileName>();
    EnsureQuarvoTableClass<TYClass_InputPropertyDependence>();
    EnsureQuarvoTableClass<TYClass_InputPropertyDependencies>();
    EnsureQuarvoTableClass<TYClass_InputProperty>();
    EnsureQuarvoTableClass<TYClass_InputProperties>();
    EnsureQuarvoTableClass<TYClass_InputPropertyRef>();
    EnsureQuarvoTableClass<TYClass_InputPropertyRefs>();
    // The values and value sets.
    EnsureQuarvoTableClass<TYClass_InputPropertyValue>();
    EnsureQuarvoTableClass<TYClass_InputPropertiesValues>();
    // Value, value set and collection of sets are three separate classes with the IDs 866, 867 and
    // 812; the numbers do not follow the nesting.
    EnsureQuarvoTableClass<TYClass_InputPropertiesValuesCollection>();
    // The analysis definitions.
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_GM_GBehaviour>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_GM_GBehaviours>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_GM>();
    // Registered without a list class beside it, unlike the behaviours, norms and models around
    // it.
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_FD_Type>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_FD>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_Norm>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_Norms>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_Model>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_Models>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_ExeResultType>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse_ExeResultTypes>();
    EnsureQuarvoTableClass<TYClass_Morvel_ParameterTranslation>();
    EnsureQuarvoTableClass<TYClass_Morvel_ParameterTranslations>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyse>();
    EnsureQuarvoTableClass<TYClass_Morvel_Analyses>();
    // The workflow lists.
    EnsureQuarvoTableClass<TYClass_Morvel_AnalyseRef>();
    EnsureQuarvoTableClass<TYClass_Morvel_AnalyseRefs>();
    EnsureQuarvoTableClass<TYClass_Morvel_Workflow>();
    EnsureQuarvoTableClass<TYClass_Morvel_DrivingSystem>();
    EnsureQuarvoTableClass<TYClass_Morvel_DrivingSystems>();
    EnsureQuarvoTableClass<TYClass_Morvel_InputObject>();
    EnsureQuarvoTableClass<TYClass_Morvel_InputObjects>();
    // The foundation classes and types, and the configuration.
    EnsureQuarvoTableClass<TYClass_Morvel_FoundationType>();
    EnsureQuarvoTableClass<TYClass_Morvel_FoundationTypes>();
    EnsureQuarvoTableClass<TYClass_Morvel_FoundationClass>();
    EnsureQuarvoTableClass<TYClass_Morvel_FoundationClasses>();
    EnsureQuarvoTableClass<TYClass_Morvel_Config>();
    // The objects: analyses chosen, ground masses, foundations.
    EnsureQuarvoTableClass<TYClass_MorvelO_ModelNorm>();
    EnsureQuarvoTableClass<TYClass_MorvelO_ModelNorms>();
    EnsureQuarvoTableClass<TYClass_MorvelO_Analyse>();
    EnsureQuarvoTableClass<TYClass_MorvelO_Analyses>();
    EnsureQuarvoTableClass<TYClass_MorvelO_GroundUnit>();
    EnsureQuarvoTableClass<TYClass_MorvelO_GroundUnits>();
    EnsureQuarvoTableClass<TYClass_MorvelO_Coordinates>();
    EnsureQuarvoTableClass<TYClass_MorvelO_GroundMass>();
    EnsureQuarvoTableClass<TYClass_MorvelO_Foundation>();
    EnsureQuarvoTableClass<TYClass_MorvelO_Foundations>();
    EnsureQuarvoTableClass<TYClass_MorvelO_Analyse_ExeResult>();
    EnsureQuarvoTableClass<TYClass_MorvelO_Analyse_ExeResults>();
    EnsureQuarvoTableClass<TYClass_MorvelO_AnalyseExecute>();
}

// Passes on only the address of the routine. The test fixtures call this first and
// RegisterQuarvoCoreClasses afterwards, and that order has to be kept for the core run to include
// these classes.
void AddQuarvoGeotechClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGeotechClasses);
}
