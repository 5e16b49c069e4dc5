// The preparer the program installs for the log's geothermic operations:
// the kept values follow the definitions of the operation's query, and with
// none the set keeps no value.
#include "app/Quarvo_GeotechOperationParams.h"

#include "app/AppTestSupport.h"
#include "core/testsupport/CoreTestSupport.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <gtest/gtest.h>

namespace {

// The classes as the program registers them, and the preparer it installs.
class GeotechOperationParams : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QuarvoRegisterProgramClassesOnce(); }
    GeotechOperationParams() { InstallQuarvoGeotechOperationParams(); }
    ~GeotechOperationParams() override { InstallQuarvoOperationParamsPreparer(nullptr); }

    const TYClass_InputProperty* Numeric(const char* Macro)
    {
        TYClass_InputProperty* p = Definitions->AddProperty();
        p->SetMacroName(QString::fromUtf8(Macro));
        p->SetPropertyType(iptp_numeric);
        return p;
    }
    QuarvoPtr<TYClass_InputProperties> Definitions = TY_Quarvo::CreateRoot<TYClass_InputProperties>();
};

TEST_F(GeotechOperationParams, TheValuesFollowTheOperationsDefinitions)
{
    IQuarvoOperationParamsPreparer* preparer = QuarvoOperationParamsPreparer();
    ASSERT_NE(preparer, nullptr);
    const TYClass_InputProperty* lambda = Numeric("lambda");
    Numeric("L");
    QuarvoPtr<TYClass_InputPropertiesValues> values = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    preparer->PrepareFromConfig(*values, Definitions.get(), true);
    ASSERT_EQ(values->Count(), 2);

    // The query's definitions lost "L": its value goes, lambda's stays.
    Definitions->AtFree(1);
    preparer->PrepareFromConfig(*values, Definitions.get(), true);
    ASSERT_EQ(values->Count(), 1);
    EXPECT_NE(values->GetPropertyValueByGUID(lambda->PropertyGUID()), nullptr);
    // A definition added to the query gets its value.
    const TYClass_InputProperty* width = Numeric("B");
    preparer->PrepareFromConfig(*values, Definitions.get(), true);
    EXPECT_EQ(values->Count(), 2);
    EXPECT_NE(values->GetPropertyValueByGUID(width->PropertyGUID()), nullptr);
    // Without definitions the set keeps nothing.
    preparer->PrepareFromConfig(*values, nullptr, true);
    EXPECT_EQ(values->Count(), 0);
}

// A stored set the program cannot read as value set stays as it is.
TEST_F(GeotechOperationParams, AStoredSetOfAnotherClassIsLeftAlone)
{
    Numeric("lambda");
    QuarvoPtr<TYClass_InputProperties> other = TY_Quarvo::CreateRoot<TYClass_InputProperties>();
    other->AddProperty();
    const QByteArray before = QuarvoStreamBytes(*other);
    QuarvoOperationParamsPreparer()->PrepareFromConfig(*other, Definitions.get(), true);
    EXPECT_EQ(QuarvoStreamBytes(*other), before);
}

// The program reads the geotechnical classes a layer query keeps by their IDs.
TEST_F(GeotechOperationParams, TheProgramReadsTheValueSetsByTheirIDs)
{
    const TY_ClassRegistry& registry = QuarvoClassRegistry();
    for (const char* name :
         {"TYClass_InputPropertiesValues", "TYClass_InputProperties", "TYClass_Morvel_UnitConfig"})
        EXPECT_NE(registry.FindQuarvoClassGUID(QString::fromLatin1(name)), 0) << name;
}

}  // namespace
