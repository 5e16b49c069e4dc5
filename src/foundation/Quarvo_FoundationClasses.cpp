#include "foundation/Quarvo_FoundationClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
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
    // Downloads: the proxy settings, a child of the system configuration;
    // the program's update lists.
    EnsureQuarvoTableClass<TYClass_HTTP_ProxyConfig>();
    RegisterQuarvoUpdateListClasses();
    // Users and groups, restrictions, rights.
    EnsureQuarvoTableClass<TYClass_User>();
    EnsureQuarvoTableClass<TYClass_Users>();
    EnsureQuarvoTableClass<TYClass_UserRef>();
    EnsureQuarvoTableClass<TYClass_UserList>();
    EnsureQuarvoTableClass<TYClass_UserGroup>();
    EnsureQuarvoTableClass<TYClass_UserGroups>();
    EnsureQuarvoTableClass<TYClass_UsersAndGroups>();
    EnsureQuarvoTableClass<TYClass_UserRestrictions>();
    EnsureQuarvoTableClass<TYClass_MethodRestriction>();
    EnsureQuarvoTableClass<TYClass_MethodRestrictions>();
    EnsureQuarvoTableClass<TYClass_MethodRestrictionConfig>();
    EnsureQuarvoTableClass<TYClass_UserRight>();
    EnsureQuarvoTableClass<TYClass_UserRights>();
    // System configuration and paper sizes.
    EnsureQuarvoTableClass<TYClass_SystemConfig>();
    EnsureQuarvoTableClass<TYClass_User_Config>();
    EnsureQuarvoTableClass<TYClass_PaperSize>();
    EnsureQuarvoTableClass<TYClass_PaperSizes>();
    EnsureQuarvoTableClass<TYClass_SystemPaperSizes>();
    RegisterQuarvoFrameKeyClass(TYFrame_Graphic_PaperSizes::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_QVC_PaperSizes::QClass);
    // The stored form of fonts, which input-mask labels hold.
    EnsureQuarvoTableClass<TYClass_Font>();
    RegisterQuarvoFrameKeyClass(TYFrame_Font::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_FontBasicOpaque::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_FontBasicAngleHorAlign::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_FontBasicSpecialAlign::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_FontRTFOptions::QClass);
    // The stored form of fills, which the layer queries and the graphics
    // hold, and the value-range legend items of the layer queries.
    EnsureQuarvoTableClass<TYClass_SingleSign>();
    EnsureQuarvoTableClass<TYClass_MergedSign>();
    EnsureQuarvoTableClass<TYClass_SignColors>();
    EnsureQuarvoTableClass<TYClass_GraphicSign>();
    EnsureQuarvoTableClass<TYClass_RangeLegendItem>();
    EnsureQuarvoTableClass<TYClass_RangeLegendItems>();
    RegisterQuarvoFrameKeyClass(TYFrame_SimpleVectorSign::QClass);
    // Web-portal users and access tokens (the portal settings of a user have
    // no class ID of their own).
    EnsureQuarvoTableClass<TYClass_QuarvoUser>();
    EnsureQuarvoTableClass<TYClass_QuarvoUserRestriction>();
    EnsureQuarvoTableClass<TYClass_Permission_Website>();
    EnsureQuarvoTableClass<TYClass_Permission_Websites>();
    EnsureQuarvoTableClass<TYClass_Permission_Token>();
}

void AddQuarvoFoundationClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoFoundationClasses);
}
