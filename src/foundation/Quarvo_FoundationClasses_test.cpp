#include "foundation/Quarvo_FoundationClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "foundation/download/TYClass_Updates.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_QuarvoUser.h"
#include "foundation/users/TYClass_SystemConfig.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UserRights.h"
#include "foundation/users/TYClass_UsersAndGroups.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FoundationClasses, EveryClassIsBoundToItsTableID)
{
    ScopedClassRegistry registry;
    // Through the core group of the start-up's registration, twice.
    AddQuarvoFoundationClassRegistration();
    RegisterQuarvoCoreClasses();
    EXPECT_NO_THROW(RegisterQuarvoFoundationClasses());
    const std::initializer_list<TClassBinding> bindings = {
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
        {743, &TYClass_HTTP_ProxyConfig::QClass},
        {903, &TYClass_UpdateAction::QClass},
        {904, &TYClass_UpdateActions::QClass},
        {905, &TYClass_BuildUpdate::QClass},
        {906, &TYClass_BuildUpdates::QClass},
        {907, &TYClass_Update::QClass},
        {908, &TYClass_Updates::QClass},
        {1556, &TYClass_User::QClass},
        {1557, &TYClass_Users::QClass},
        {1558, &TYClass_UserRef::QClass},
        {1559, &TYClass_UserList::QClass},
        {1560, &TYClass_UserGroup::QClass},
        {1541, &TYClass_UserGroups::QClass},
        {1535, &TYClass_UsersAndGroups::QClass},
        {1672, &TYClass_UserRestrictions::QClass},
        {1675, &TYClass_MethodRestriction::QClass},
        {1676, &TYClass_MethodRestrictions::QClass},
        {1677, &TYClass_MethodRestrictionConfig::QClass},
        {421, &TYClass_UserRight::QClass},
        {422, &TYClass_UserRights::QClass},
        {1408, &TYClass_SystemConfig::QClass},
        {863, &TYClass_User_Config::QClass},
        {1051, &TYClass_PaperSize::QClass},
        {1052, &TYClass_PaperSizes::QClass},
        {1053, &TYClass_SystemPaperSizes::QClass},
        {107, &TYClass_Font::QClass},
        {100, &TYClass_SingleSign::QClass},
        {101, &TYClass_MergedSign::QClass},
        {102, &TYClass_SignColors::QClass},
        {103, &TYClass_GraphicSign::QClass},
        {870, &TYClass_RangeLegendItem::QClass},
        {871, &TYClass_RangeLegendItems::QClass},
        {916, &TYClass_QuarvoUser::QClass},
        {1391, &TYClass_QuarvoUserRestriction::QClass},
        {1697, &TYClass_Permission_Website::QClass},
        {1698, &TYClass_Permission_Websites::QClass},
        {1699, &TYClass_Permission_Token::QClass},
    };
    ExpectClassBindings(bindings);
    EXPECT_EQ(QuarvoClassRegistry().Count(), int(bindings.size()) + 1) << "TY_Quarvo and the bindings";
}

TEST(FoundationClasses, EveryClassAgreesWithItsItemsAndComesBackWhole)
{
    ScopedClassRegistry registry;
    TestResourceTable texts;
    // Saving the system configuration writes the proxy values to the store.
    const QTemporaryDir settingsFolder;
    ConfigTest::ScopedSettingsStore settings(settingsFolder.path());
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    RegisterQuarvoCoreClasses();
    const std::vector<TY_ClassInfo*> own = ClassesOfRegistration(&RegisterQuarvoFoundationClasses);
    EXPECT_EQ(QuarvoItemListDisagreements(own), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(own), QStringList());
}

}  // namespace
