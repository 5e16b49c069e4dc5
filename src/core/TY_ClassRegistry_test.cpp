#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TYTest_RegA : public TY_Quarvo {
    QUARVO_CLASS(TYTest_RegA, TY_Quarvo)
    QString GetUserClassName() const override { return QStringLiteral("Register A"); }
    qint32 GetImageIndex() const override { return 17; }
};
QUARVO_CLASS_IMPL(TYTest_RegA)

class TYTest_RegB : public TYTest_RegA {
    QUARVO_CLASS(TYTest_RegB, TYTest_RegA)
};
QUARVO_CLASS_IMPL(TYTest_RegB)

// Carries the present name of a class that the text forms write under its
// former name.
class TYClass_MorvelO_Foundation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_Foundation, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_MorvelO_Foundation)

class RegistryTest : public ::testing::Test {
protected:
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

TEST_F(RegistryTest, TY_QuarvoIsIDOne)
{
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1), &TY_Quarvo::QClass);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClassGUID(QStringLiteral("TY_Quarvo")), 1);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(2), nullptr);
}

TEST_F(RegistryTest, DuplicateIDAndNameAreRefusedAndChangeNothing)
{
    try {
        RegisterQuarvoClass<TYTest_RegA>(1);
        FAIL() << "a second class under ID 1 must be refused";
    } catch (const EQuarvoError&) {
        FAIL() << "the duplicate is the general exception, not the program's";
    } catch (const EPlatformError& e) {
        EXPECT_EQ(e.Message(), "Duplicate Class Registration: TYTest_RegA");
    }
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1), &TY_Quarvo::QClass);
    EXPECT_EQ(TYTest_RegA::QClass.RegisteredID, 0);

    RegisterQuarvoClass<TYTest_RegA>(200);
    EXPECT_THROW(RegisterQuarvoClass<TYTest_RegA>(201), EDuplicateKey);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(201), nullptr);
    EXPECT_EQ(TYTest_RegA::QClass.RegisteredID, 200);
}

TEST_F(RegistryTest, NameLookupIsExactButTheOldNamesIgnoreCase)
{
    RegisterQuarvoClass<TYTest_RegA>(200);
    RegisterQuarvoClass<TYClass_MorvelO_Foundation>(810);
    const TY_ClassRegistry& reg = QuarvoClassRegistry();
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("TYTest_RegA")), 200);
    try {
        reg.GetQuarvoClassGUID(QStringLiteral("tytest_rega"));
        FAIL() << "a registered name in another letter case is not found";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3208);
        EXPECT_EQ(e.Message(), "Class tytest_rega not found.");
    }
    // The translation table maps its two old names, in any letter case.
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("TYClass_MorvelO_Action")), 810);
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("tyclass_morvelo_action")), 810);
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("TYCLASS_MORVELO_ACTIONS")), 813);
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("TYClass_MorvelO_Foundation")), 810);
    EXPECT_EQ(QuarvoClassTextName(TYClass_MorvelO_Foundation::QClass), "TYClass_MorvelO_Action");
    EXPECT_EQ(QuarvoClassTextName(TYTest_RegA::QClass), "TYTest_RegA");
}

TEST_F(RegistryTest, CreateAndInfoByID)
{
    RegisterQuarvoClass<TYTest_RegB>(300);
    auto obj = CreateQuarvoClass(300);
    EXPECT_EQ(&obj->ClassType(), &TYTest_RegB::QClass);
    EXPECT_TRUE(obj->IsClassType(TYTest_RegA::QClass));
    try {
        CreateQuarvoClass(301);
        FAIL();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), "Class 301 not found.");
    }

    QString name;
    qint32 image = 0;
    EXPECT_EQ(GetQuarvoClassInfo(300, name, image), &TYTest_RegB::QClass);
    EXPECT_EQ(name, "Register A");
    EXPECT_EQ(image, 17);
    EXPECT_EQ(GetQuarvoClassInfo(301, name, image), nullptr);
    EXPECT_EQ(name, "unknown");
    EXPECT_EQ(image, -1);
}

TEST_F(RegistryTest, ReinitialisingForgetsTheClassIDs)
{
    RegisterQuarvoClass<TYTest_RegA>(200);
    ReinitializeQuarvoClassRegistry();
    EXPECT_EQ(TYTest_RegA::QClass.RegisteredID, 0);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(200), nullptr);
    EXPECT_EQ(TY_Quarvo::QClass.RegisteredID, 1);
}

}  // namespace
