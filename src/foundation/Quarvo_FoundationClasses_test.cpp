#include "foundation/Quarvo_FoundationClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(FoundationClasses, EveryClassIsBoundToItsTableID)
{
    ScopedClassRegistry registry;
    const struct {
        quint16 id;
        const TY_ClassInfo* cls;
    } bindings[] = {
        {440, &TYClass_StringResourceEntry::QClass},
        {441, &TYClass_StringResources::QClass},
        {1171, &TYClass_LocalizeString::QClass},
        {1172, &TYClass_LocalizeStrings::QClass},
        {731, &TYClass_QuarvoConfig::QClass},
        {732, &TYClass_QuarvoConfigSystem::QClass},
        {733, &TYClass_QuarvoConfigSpecialFunctions::QClass},
        {734, &TYClass_QuarvoConfigDatabase::QClass},
        {881, &TYClass_DataseqCalculation::QClass},
        {882, &TYClass_DataseqCalculations::QClass},
        {889, &TYClass_QuarvoConfigDictionaryEdit::QClass},
        {1318, &TYClass_QuarvoConfigInputCategories::QClass},
        {376, &TYClass_SolutionData::QClass},
        {377, &TYClass_SolutionDesign::QClass},
        {378, &TYClass_SolutionResources::QClass},
        {752, &TYClass_SolutionMethods::QClass},
        {1141, &TYClass_GUnitSystem::QClass},
        {1144, &TYClass_GUnitSystem_Unit::QClass},
        {1145, &TYClass_GUnitSystem_Units::QClass},
        {1146, &TYClass_GUnitSystem_UnitsGroup::QClass},
        {1147, &TYClass_GUnitSystem_UnitsGroups::QClass},
        {1265, &TYClass_UnitSystem::QClass},
        {1278, &TYClass_UnitSystems::QClass},
        {1279, &TYClass_UnitSystemsHolder::QClass},
        {1276, &TYClass_ParameterView::QClass},
        {1277, &TYClass_ParameterViews::QClass},
    };
    // Through the core group of the start-up's registration, twice.
    AddQuarvoFoundationClassRegistration();
    RegisterQuarvoCoreClasses();
    EXPECT_NO_THROW(RegisterQuarvoFoundationClasses());
    for (const auto& b : bindings)
        EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(b.id), b.cls) << b.id;
    EXPECT_EQ(QuarvoClassRegistry().Count(), int(std::size(bindings)) + 1) << "TY_Quarvo and the bindings";
    EXPECT_TRUE(QuarvoClassIDMismatches().isEmpty())
        << QuarvoClassIDMismatches().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
