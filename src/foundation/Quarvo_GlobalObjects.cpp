#include "foundation/Quarvo_GlobalObjects.h"

#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"

namespace {

constexpr TQuarvoGlobalObject kShutdownOrder[] = {
    {"users and groups", FreeUsersAndGroups},  {"method restrictions", FreeMethodRestrictionConfig},
    {"paper sizes", FreeSystemPaperSizes},     {"unit catalogue", FreeQuarvoGUnitSystem},
    {"unit systems", FreeQuarvoUnitSystems},   {"solution design", FreeSolutionDesign},
    {"download client", FreeQuarvoHTTP},       {"configuration", FreeQuarvoConfig},
    {"string resources", FreeStringResources},
};

}  // namespace

std::span<const TQuarvoGlobalObject> QuarvoGlobalObjectsShutdownOrder()
{
    return kShutdownOrder;
}

void FreeQuarvoGlobalObjects()
{
    for (const TQuarvoGlobalObject& object : kShutdownOrder)
        object.Free();
}
