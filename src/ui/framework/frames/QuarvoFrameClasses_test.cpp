/*
 * Checks the fixed table that pairs key names with frame names, and the registry that links such
 * pairs to real class and frame objects. The table test needs no registered classes, while the
 * fixture tests register the foundation classes first. Local registries show which registrations
 * are refused and how a lookup picks its key; the program-wide registry shows that the
 * registration routines leave no linkable pair out. That registry outlives a test, so the test
 * using it clears it before and after its work.
 */
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/frames/FRM_User.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// A class derived from a registered key but not registered itself.
class TYTestFrame_DerivedUsers : public TYClass_Users {
    QUARVO_CLASS(TYTestFrame_DerivedUsers, TYClass_Users)
};
QUARVO_CLASS_IMPL(TYTestFrame_DerivedUsers)

// A key that depends on the tree it is shown in, as graphic elements do.
class TYTestFrame_Placed : public TYClass_UsersAndGroups {
    QUARVO_CLASS(TYTestFrame_Placed, TYClass_UsersAndGroups)
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override
    {
        // Shown in itself the object answers with one key, in another tree with a second one.
        // Neither is its own class, so a lookup that ignored this method would find nothing.
        return ReferenzType == this ? TYClass_UsersAndGroups::QClass : TYClass_Users::QClass;
    }
};
QUARVO_CLASS_IMPL(TYTestFrame_Placed)

TEST(FrameTable, HoldsEveryKeyOnceWithTheMapKeysApart)
{
    std::span<const TQuarvoFrameTableRow> table = QuarvoFrameTable();
    EXPECT_EQ(table.size(), 858u);
    QSet<QString> keys;
    int map = 0;
    int collection = 0;
    for (const TQuarvoFrameTableRow& row : table) {
        const QString key = QString::fromLatin1(row.KeyName);
        // A repeated key would make the search by name ambiguous, as only one of the two rows
        // could be found.
        EXPECT_FALSE(keys.contains(key)) << row.KeyName;
        keys.insert(key);
        // Compares addresses, so the search has to return the row inside the table and not an
        // equal copy.
        EXPECT_EQ(FindQuarvoFrameTableRow(key), &row);
        if (IsMapFrameKey(key)) ++map;
        if (qstrcmp(row.FrameName, "TYFRM_Collection") == 0) ++collection;
    }
    EXPECT_EQ(map, 57);
    EXPECT_EQ(collection, 155);
    // The frame name is stored and not derived from the key: here the two differ in case, SitePlan
    // against Siteplan.
    EXPECT_STREQ(FindQuarvoFrameTableRow(QStringLiteral("TYClass_SitePlanScene"))->FrameName,
                 "TYFRM_SiteplanScene");
    EXPECT_STREQ(FindQuarvoFrameTableRow(QStringLiteral("TYClass_DataSequenceType"))->FrameName,
                 "TYFRM_DataSequenceType");
    EXPECT_EQ(FindQuarvoFrameTableRow(QStringLiteral("TYClass_NoSuchKey")), nullptr);
}

class FrameRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterQuarvoFoundationClasses(); }
    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it is in
    // place for all registrations of a test.
    ScopedClassRegistry Registry;
};

TEST_F(FrameRegistryTest, RegisterClassRefusesPairsOutsideTheTableAndSecondKeys)
{
    TQuarvoFrameClasses registry;
    EXPECT_FALSE(registry.RegisterClass(&TYClass_Users::QClass, &TYFRM_UserClassName::QFrameClass))
        << "the table gives the users another frame";
    // Being derived from a listed key does not help: the class has to be in the table under its
    // own name.
    EXPECT_FALSE(registry.RegisterClass(&TYTestFrame_DerivedUsers::QClass, &TYFRM_Collection::QFrameClass));
    EXPECT_TRUE(registry.RegisterClass(&TYClass_Users::QClass, &TYFRM_Collection::QFrameClass));
    // Even the identical pair is refused the second time, so of the four calls one succeeds and
    // Count is 1.
    EXPECT_FALSE(registry.RegisterClass(&TYClass_Users::QClass, &TYFRM_Collection::QFrameClass));
    EXPECT_EQ(registry.Count(), 1);
}

TEST_F(FrameRegistryTest, LookupIsByIdentityWithoutTheClassHierarchy)
{
    TQuarvoFrameClasses registry;
    ASSERT_TRUE(registry.RegisterClass(&TYClass_Users::QClass, &TYFRM_Collection::QFrameClass));
    ASSERT_TRUE(
        registry.RegisterClass(&TYClass_UsersAndGroups::QClass, &TYFRM_HintEigenschaften::QFrameClass));
    QuarvoPtr<TY_Quarvo> users = TY_Quarvo::CreateRoot(TYClass_Users::QClass);
    QuarvoPtr<TY_Quarvo> derived = TY_Quarvo::CreateRoot(TYTestFrame_DerivedUsers::QClass);
    EXPECT_EQ(registry.FindClass(users.get(), nullptr), &TYFRM_Collection::QFrameClass);
    // The base class is linked by now, yet the derived object gets no frame, because the lookup
    // does not climb to the parent class.
    EXPECT_EQ(registry.FindClass(derived.get(), nullptr), nullptr);
    EXPECT_EQ(registry.FindClass(nullptr, nullptr), nullptr);

    // The key comes from the object and the tree it is shown in.
    QuarvoPtr<TY_Quarvo> placed = TY_Quarvo::CreateRoot(TYTestFrame_Placed::QClass);
    // With the object as its own tree, GetFrameClass answers TYClass_UsersAndGroups and the hint
    // frame is found. With users as the tree it answers TYClass_Users, which leads to the
    // collection frame.
    EXPECT_EQ(registry.FindClass(placed.get(), placed.get()), &TYFRM_HintEigenschaften::QFrameClass);
    EXPECT_EQ(registry.FindClass(placed.get(), users.get()), &TYFRM_Collection::QFrameClass);
}

TEST_F(FrameRegistryTest, RegistrationLinksEveryPairWhoseKeyAndFrameExist)
{
    TQuarvoFrameClasses& registry = QuarvoFrameClasses();
    // Pairs left by earlier code in the same process would be refused as second keys and would
    // distort the count below.
    registry.Clear();
    RegisterPropertyFrames();
    RegisterMapPropertyFrames();
    EXPECT_EQ(registry.FindClassType(&TYClass_Users::QClass), &TYFRM_Collection::QFrameClass)
        << "a listed collection gets the collection frame";
    EXPECT_EQ(registry.FindClassType(&TYClass_User::QClass), &TYFRM_User::QFrameClass)
        << "though its items have one";
    EXPECT_EQ(registry.FindClassType(&TYClass_UsersAndGroups::QClass), &TYFRM_HintEigenschaften::QFrameClass);
    EXPECT_EQ(registry.FindClassType(&TYHint_ElementInfo::QClass), &TYFRM_HintElementInfo::QFrameClass);
    EXPECT_EQ(registry.FindClassType(&TYHint_Protokoll::QClass), &TYFRM_HintProtokoll::QFrameClass);
    EXPECT_EQ(registry.FindClassType(&TYHint_DblClickSelect::QClass), &TYFRM_HintDblClickSelect::QFrameClass);

    const QStringList missing = MissedFrameKeys(registry);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
    // A registry that lost one pair names it.
    TQuarvoFrameClasses partial;
    ASSERT_TRUE(partial.RegisterClass(&TYClass_User::QClass, &TYFRM_User::QFrameClass));
    EXPECT_TRUE(MissedFrameKeys(partial).contains(QStringLiteral("TYClass_Users")));
    EXPECT_FALSE(MissedFrameKeys(partial).contains(QStringLiteral("TYClass_User")));

    // Running the routines again links nothing twice.
    const int count = registry.Count();
    RegisterPropertyFrames();
    EXPECT_EQ(registry.Count(), count);

    const QStringList waiting = UnlinkedFrameKeys(registry);
    // Each table row is either linked or waiting, so the two numbers add up to the table size: 100
    // linked pairs would leave 758 waiting.
    EXPECT_EQ(waiting.size() + count, 858);
    // The cast matches %lld on every platform, as the width of qsizetype varies.
    std::printf("%lld of 858 frame keys wait for their frames: %s\n", static_cast<long long>(waiting.size()),
                qPrintable(waiting.join(QLatin1Char(' '))));
    registry.Clear();
}

}  // namespace
