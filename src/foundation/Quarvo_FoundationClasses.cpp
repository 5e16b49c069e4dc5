#include "foundation/Quarvo_FoundationClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"

void RegisterQuarvoFoundationClasses()
{
    // String resources and localized strings.
    EnsureQuarvoTableClass<TYClass_StringResourceEntry>();
    EnsureQuarvoTableClass<TYClass_StringResources>();
    EnsureQuarvoTableClass<TYClass_LocalizeString>();
    EnsureQuarvoTableClass<TYClass_LocalizeStrings>();
    // Configuration and solution design.
    EnsureQuarvoTableClass<TYClass_QuarvoConfig>();
    EnsureQuarvoTableClass<TYClass_QuarvoConfigSystem>();
    EnsureQuarvoTableClass<TYClass_QuarvoConfigSpecialFunctions>();
    EnsureQuarvoTableClass<TYClass_QuarvoConfigDatabase>();
    EnsureQuarvoTableClass<TYClass_DataseqCalculation>();
    EnsureQuarvoTableClass<TYClass_DataseqCalculations>();
    EnsureQuarvoTableClass<TYClass_QuarvoConfigDictionaryEdit>();
    EnsureQuarvoTableClass<TYClass_QuarvoConfigInputCategories>();
    EnsureQuarvoTableClass<TYClass_SolutionData>();
    EnsureQuarvoTableClass<TYClass_SolutionDesign>();
    EnsureQuarvoTableClass<TYClass_SolutionResources>();
    EnsureQuarvoTableClass<TYClass_SolutionMethods>();
    // Unit catalogue.
    EnsureQuarvoTableClass<TYClass_GUnitSystem>();
    EnsureQuarvoTableClass<TYClass_GUnitSystem_Unit>();
    EnsureQuarvoTableClass<TYClass_GUnitSystem_Units>();
    EnsureQuarvoTableClass<TYClass_GUnitSystem_UnitsGroup>();
    EnsureQuarvoTableClass<TYClass_GUnitSystem_UnitsGroups>();
    // Unit systems and parameter views.
    EnsureQuarvoTableClass<TYClass_UnitSystem>();
    EnsureQuarvoTableClass<TYClass_UnitSystems>();
    EnsureQuarvoTableClass<TYClass_UnitSystemsHolder>();
    EnsureQuarvoTableClass<TYClass_ParameterView>();
    EnsureQuarvoTableClass<TYClass_ParameterViews>();
}

void AddQuarvoFoundationClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoFoundationClasses);
}
