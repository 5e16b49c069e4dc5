/*
 * Checks the registration of the database classes in two steps. The first test registers them
 * alone and compares IDs and count with a fixed list. The fixture then registers them together
 * with the value list and foundation classes, and its tests run generic checks over every class
 * the routine registers, so a new class is covered there without a change to these tests.
 */
#include "data/database/Quarvo_DatabaseClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseActions.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYClass_VirtualProjectManagement.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DatabaseClasses, EveryClassIsBoundToItsTableID)
{
    // Has to exist before the first registration call, as the count below expects no classes from
    // elsewhere.
    ScopedClassRegistry registry;
    AddQuarvoDatabaseClassRegistration();
    RegisterQuarvoCoreClasses();
    // The core registration has already run the routine through its group; this second, direct run
    // shows that repeating it does no harm.
    EXPECT_NO_THROW(RegisterQuarvoDatabaseClasses());
    const std::initializer_list<TClassBinding> bindings = {
        {1667, &TYClass_DatabaseSettings::QClass},
        {1668, &TYClass_DatabaseSettingsDocuments::QClass},
        {1669, &TYClass_DatabaseSettingsDocType::QClass},
        {1670, &TYClass_DatabaseSettingsDocTypes::QClass},
        {1671, &TYClass_DatabaseSettingsDDL::QClass},
        {1681, &TYClass_VirtualProjectSetting::QClass},
        {1682, &TYClass_VirtualProjectSettings::QClass},
        {1683, &TYClass_VirtualProjectManagement::QClass},
        {1064, &TYClass_SystemConfiguration::QClass},
        {1065, &TYClass_QuarvoApplication::QClass},
        {1066, &TYClass_Database::QClass},
        {1067, &TYClass_Databases::QClass},
        {139, &TYClass_ProjectParams::QClass},
        {215, &TYClass_ProjectList::QClass},
        {1071, &TYClass_DatabaseProject::QClass},
        {1072, &TYClass_DatabaseProjects::QClass},
        {1180, &TYClass_DatabaseProjectsCache::QClass},
        {1664, &TYClass_DatabaseActions::QClass},
        {1665, &TYClass_DatabaseAction::QClass},
        {1674, &TYClass_DatabaseAction_QueryGroupRestrictionView::QClass},
    };
    ExpectClassBindings(bindings);
    // Twenty bindings give 21 classes, the extra one being the base class. A class registered
    // without a row above makes the count differ, which the binding check alone would not show.
    EXPECT_EQ(QuarvoClassRegistry().Count(), int(bindings.size()) + 1) << "TY_Quarvo and the bindings";
    EXPECT_TRUE(QuarvoClassIDMismatches().isEmpty());
}

// The database classes with those of the core and the foundation they hold
// (the user restrictions of a database), as the start-up registers them.
class AllDatabaseClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The groups are filled first, because RegisterQuarvoCoreClasses then works through what
        // was added.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    // Saving the system configuration writes the proxy values to the store.
    const QTemporaryDir settingsFolder;
    // Takes its path from settingsFolder, so it must stay declared after it. Members are destroyed
    // in reverse order, so the store goes before its folder is deleted.
    ConfigTest::ScopedSettingsStore settings{settingsFolder.path()};
};

TEST_F(AllDatabaseClasses, DeclaredItemsJSONRowsAndAccessorsAgree)
{
    // The helpers return the disagreements as text; comparing with an empty list prints them when
    // the test fails.
    EXPECT_EQ(QuarvoItemListDisagreements(ClassesOfRegistration(&RegisterQuarvoDatabaseClasses)),
              QStringList());
}

TEST_F(AllDatabaseClasses, EveryClassComesBackWholeFromTheThreeForms)
{
    EXPECT_EQ(QuarvoRoundTripFailures(ClassesOfRegistration(&RegisterQuarvoDatabaseClasses)), QStringList());
}

}  // namespace
