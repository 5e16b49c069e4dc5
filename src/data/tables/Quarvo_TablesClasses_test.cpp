/*
 * Checks the registration of the tables library's classes in two ways. The first test runs the
 * registration into a registry of its own and compares the result with a written list of IDs and
 * classes. The others use a fixture that registers the value list, foundation and tables classes
 * as well, and run the general class checks on the tables classes alone.
 */
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TY_MesValueExtension.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_InputMasksRef.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The IDs are written out here as numbers instead of being read from the class ID table, so a
// changed ID makes the test fail.
TEST(TablesClasses, EveryClassIsBoundToItsTableID)
{
    ScopedClassRegistry registry;
    // Through the core group of the start-up's registration, and once more.
    AddQuarvoTablesClassRegistration();
    // Runs the core group, and with it the routine added just before; in the opposite order the
    // tables classes would be missing from this run.
    RegisterQuarvoCoreClasses();
    // The second run meets classes that are all registered already and must leave them alone
    // without throwing.
    EXPECT_NO_THROW(RegisterQuarvoTablesClasses());
    const std::initializer_list<TClassBinding> bindings = {
        {327, &TYClass_FieldDef::QClass},
        {328, &TYClass_FieldDefs::QClass},
        {329, &TYClass_TableDescription::QClass},
        {1074, &TYClass_FieldValidate::QClass},
        {1527, &TYClass_TableExtOption_Geometry::QClass},
        {1528, &TYClass_TableExtOptions::QClass},
        {1680, &TYClass_TableExtOption_MainTab::QClass},
        {846, &TYClass_MesValueExtension::QClass},
        {330, &TYClass_TableStructure::QClass},
        {820, &TYClass_TableStructures::QClass},
        {953, &TYClass_SystemStructures::QClass},
        {662, &TYClass_Plausibility::QClass},
        {663, &TYClass_Plausibilities::QClass},
        {822, &TYClass_CalcFormula::QClass},
        {823, &TYClass_CalcFormulas::QClass},
        {1324, &TYClass_FieldDependency::QClass},
        {1325, &TYClass_FieldDependencies::QClass},
        {1326, &TYClass_FieldDependencyDef::QClass},
        {1327, &TYClass_FieldDependencyDefs::QClass},
        {1042, &TYClass_CodeScanConfig::QClass},
        {1261, &TYClass_InputMasksRef::QClass},
        {331, &TYClass_RecordValue::QClass},
        {332, &TYClass_RecordValues::QClass},
        {333, &TYClass_Record::QClass},
        {334, &TYClass_TableData::QClass},
        {335, &TYClass_Table::QClass},
        {342, &TYClass_Tables::QClass},
    };
    ExpectClassBindings(bindings);
    // The 27 rows and TY_Quarvo make 28. The exact count also catches a class that is registered
    // but has no row here, and one entered twice by the second run. The six frame keys are not
    // part of it.
    EXPECT_EQ(QuarvoClassRegistry().Count(), int(bindings.size()) + 1) << "TY_Quarvo and the bindings";
}

// Every class of the core, the foundation and the tables, as the start-up
// registers them.
class AllClasses : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test and constructs its members before SetUp,
    // so the scoped registry is in place when the classes are registered.
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        // Has to follow the three additions, since it runs what they put into the groups.
        RegisterQuarvoCoreClasses();
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    // Saving the system configuration writes the proxy values to the store.
    const QTemporaryDir settingsFolder;
    // Must stay below settingsFolder, whose path it takes: members are constructed in the order of
    // declaration and destroyed in reverse, so the store goes before its folder is deleted.
    ConfigTest::ScopedSettingsStore settings{settingsFolder.path()};
};

TEST_F(AllClasses, DeclaredItemsJSONRowsAndAccessorsAgree)
{
    // The argument limits the check to the classes this routine registers, though the fixture has
    // registered more. Comparing with an empty list makes a failure print the disagreements
    // themselves.
    EXPECT_EQ(QuarvoItemListDisagreements(ClassesOfRegistration(&RegisterQuarvoTablesClasses)),
              QStringList());
}

TEST_F(AllClasses, EveryClassComesBackWholeFromTheThreeForms)
{
    // Expects no entry, so a single class that does not survive the round trip fails the test and
    // is shown in the message.
    EXPECT_EQ(QuarvoRoundTripFailures(ClassesOfRegistration(&RegisterQuarvoTablesClasses)), QStringList());
}

}  // namespace
