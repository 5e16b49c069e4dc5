#include "foundation/Quarvo_GlobalObjects.h"

#include "core/TQuarvoInstaller.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GlobalObjects, OneShutdownOrderFreesEveryObjectOnce)
{
    std::vector<std::string> names;
    for (const TQuarvoGlobalObject& object : QuarvoGlobalObjectsShutdownOrder())
        names.push_back(object.Name);
    // The string resources go last: the others may still report in texts while they go.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "string resources");
    EXPECT_EQ(names.front(), "users and groups");

    CreateQuarvoHTTP();
    ASSERT_NE(QuarvoHTTP(), nullptr);
    // Freeing what does not exist does nothing; freeing twice is harmless.
    FreeQuarvoGlobalObjects();
    FreeQuarvoGlobalObjects();
    EXPECT_EQ(QuarvoUsersAndGroups(), nullptr);
    EXPECT_EQ(QuarvoMethodRestrictionConfig(), nullptr);
    EXPECT_EQ(QuarvoSystemPaperSizes(), nullptr);
    EXPECT_EQ(QuarvoGUnitSystem(), nullptr);
    EXPECT_EQ(QuarvoUnitSystems(), nullptr);
    EXPECT_EQ(QuarvoHTTP(), nullptr);

    // A start-up that stops half-way frees what it made, the last first.
    {
        TQuarvoInstallations started;
        CreateQuarvoHTTP();
        started.Created(FreeQuarvoHTTP);
    }
    EXPECT_EQ(QuarvoHTTP(), nullptr);
}

}  // namespace
