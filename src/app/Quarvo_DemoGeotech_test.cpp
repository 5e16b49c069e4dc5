// The demo's geotechnical objects as a new user's program finds them: the
// ground mass and the strip foundation of Demo 1, loaded through the object
// access from the demo database the first start made.

#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoGeotech.h"
#include "data/database/TYClass_Database.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the demo's first start in a temporary directory for each test and opens the database it
// made, so a test sees stored data and not the objects the fill had in memory. Members are
// destroyed in reverse order, which keeps Home, and with it the directory, until the other two are
// gone.
class DemoGeotechTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once. The test body is then not run, but TearDown is, with
    // whatever pointers are still null.
    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid());
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path());
        ASSERT_TRUE(Start->Made());
        Db = Start->OpenDatabase();
        ASSERT_TRUE(Db);
    }
    // The database is released before the first start that opened it. Resetting a pointer that was
    // never set does nothing.
    void TearDown() override
    {
        Db.reset();
        Start.reset();
    }
    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    QuarvoPtr<TYClass_Database> Db;
};

// Loads both objects by name and compares their class data with what FillQuarvoDemoGeotech put in.
// Pointers and counts that later lines depend on are checked with ASSERT, single values with
// EXPECT, so one wrong value does not hide the others.
TEST_F(DemoGeotechTest, TheGroundMassAndTheStripFoundationOfDemo1ComeBackWithTheirClassData)
{
    const auto locations = Start->Locations();
    ASSERT_TRUE(locations.count(QuarvoDemoGroundMassName));
    ASSERT_TRUE(locations.count(QuarvoDemoFoundationName));

    QuarvoPtr<TYClass_QuarvoObject> ground = Start->LoadLocation(*Db, QuarvoDemoGroundMassName);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->ObjectDescriptor(), QuarvoDemoGroundMassType);
    auto* mass = QuarvoCast<TYClass_MorvelO_GroundMass>(ground->TABLES_FindTableClassData(quint16(804)));
    ASSERT_NE(mass, nullptr);
    EXPECT_TRUE(mass->IsGenerator());
    EXPECT_FALSE(mass->ConfigurationIncomplete());
    EXPECT_EQ(mass->Name(), QuarvoDemoGroundMassName);
    // Demo 1's layers below the topsoil, each with a type and a behaviour
    // of the shipped configuration.
    const struct {
        // The expected units are written out again because the table in the source file is local
        // to it. A change to the demo's ground has to be made in both places.
        double Bottom;
        const char* Type;
        const char* Behaviour;
    } units[] = {{1.20, "Sand", "f"}, {3.50, "Clay", "c"}, {5.00, "Gravel", "f"}};
    // Has to be an ASSERT: with fewer units than expected, the loop below would ask for an index
    // that does not exist.
    ASSERT_EQ(mass->MorvelO_GroundUnits()->Count(), int(std::size(units)));
    for (int i = 0; i < int(std::size(units)); ++i) {
        SCOPED_TRACE(i);
        const TYClass_MorvelO_GroundUnit* unit = mass->MorvelO_GroundUnits()->UnitAt(i);
        EXPECT_DOUBLE_EQ(unit->Bottom(), units[i].Bottom);
        EXPECT_EQ(unit->GroundType(), QString::fromLatin1(units[i].Type));
        EXPECT_EQ(unit->GroundBehaviour(), QString::fromLatin1(units[i].Behaviour));
    }
    ASSERT_EQ(mass->MorvelO_Analyses()->Count(), 1);
    // A frictional unit asks for the drained strength, a cohesive one for
    // the undrained.
    EXPECT_TRUE(mass->MorvelO_GroundUnits()->UnitAt(0)->InputPropertiesValues()->GetPropertyValueByGUID(
        MorvelDefault::Phi));
    // Index 1 is the clay, the only cohesive unit of the three.
    EXPECT_TRUE(mass->MorvelO_GroundUnits()->UnitAt(1)->InputPropertiesValues()->GetPropertyValueByGUID(
        MorvelDefault::UndrainedStrength));

    QuarvoPtr<TYClass_QuarvoObject> strip = Start->LoadLocation(*Db, QuarvoDemoFoundationName);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->ObjectDescriptor(), QuarvoDemoFoundationType);
    auto* foundation = QuarvoCast<TYClass_MorvelO_Foundation>(strip->TABLES_FindTableClassData(quint16(810)));
    ASSERT_NE(foundation, nullptr);
    EXPECT_TRUE(foundation->IsGenerator());
    EXPECT_EQ(foundation->FoundationTypeGUID(), MorvelDefault::Strip);
    EXPECT_EQ(foundation->MorvelO_Analyses()->Count(), 1);
    const TYClass_InputPropertyValue* width =
        foundation->InputPropertiesValues()->GetPropertyValueByGUID(MorvelDefault::Width);
    // Stops the test here on null, since the next line reads through the pointer.
    ASSERT_NE(width, nullptr);
    // The value is compared as text, so "1.50" would fail although the number is the same.
    EXPECT_EQ(width->InputValue(), QStringLiteral("1.5"));
}

}  // namespace
