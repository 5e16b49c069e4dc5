// Project parameters and the lists of them: finding by ID without regard to
// case, copies that stay independent of their source, removing.
#include "data/database/TYClass_ProjectParams.h"

#include "data/database/DatabaseTestSupport.h"

namespace {

using DatabaseTest::DatabaseTestBase;

// One params object serves as the source for all additions. That works because the list stores
// copies, so refilling it doesn't touch entries already added.
class ProjectLists : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        list = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
        params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    }
    // Sets only the ID and the name; options, GUID and extended values keep what an earlier step
    // gave them.
    void Fill(const QString& ID, const QString& Name)
    {
        params->SetPrjID(ID);
        params->SetPrjName(Name);
    }
    QStringList IDs() const
    {
        QStringList ids;
        for (int i = 0; i < list->Count(); ++i)
            ids.append(list->ProjectParams(i)->PrjID());
        return ids;
    }
    QuarvoPtr<TYClass_ProjectList> list;
    QuarvoPtr<TYClass_ProjectParams> params;
};

TEST_F(ProjectLists, FindingAndIndexIgnoreCaseAndMissingIDsGiveNone)
{
    // The question marks in the third ID are ordinary characters and not wildcards. It is found
    // only by the same six characters, in either case.
    for (const char* id : {"AB0001", "cd0002", "????EF"}) {
        Fill(QString::fromLatin1(id), QStringLiteral("Name ") + QString::fromLatin1(id));
        list->AddProjectParams(*params);
    }
    EXPECT_EQ(list->IndexOf(QStringLiteral("ab0001")), 0);
    EXPECT_EQ(list->IndexOf(QStringLiteral("CD0002")), 1);
    EXPECT_EQ(list->IndexOf(QStringLiteral("????ef")), 2);
    EXPECT_EQ(list->IndexOf(QStringLiteral("AB000")), -1) << "no prefix match";
    // An empty ID matches nothing, as no entry has one.
    EXPECT_EQ(list->IndexOf(QString()), -1);
    ASSERT_NE(list->FindProjectParams(QStringLiteral("Cd0002")), nullptr);
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("Cd0002"))->PrjName(), QStringLiteral("Name cd0002"));
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("XX0000")), nullptr);
    // With three entries, 3 is the first position past the end. It gives null, just like -1.
    EXPECT_EQ(list->ProjectParams(3), nullptr);
    EXPECT_EQ(list->ProjectParams(-1), nullptr);
}

TEST_F(ProjectLists, AddingTakesACopyWithItsExtendedValues)
{
    Fill(QStringLiteral("AB0001"), QStringLiteral("First"));
    params->SetPrjOptions(prjo_ReadOnly | prjo_NoExport);
    params->SetPrjGUID(QStringLiteral("{0E4B1B6C-5A35-4C5B-9D8E-1A2B3C4D5E6F}"));
    // The order of the calls decides the meaning: the first text lands at epp_Report (0), the
    // second at epp_Title (1).
    params->EnhancedProjectParams()->AddString(QStringLiteral("R-17"));
    params->EnhancedProjectParams()->AddString(QStringLiteral("Title"));
    TYClass_ProjectParams* added = list->AddProjectParams(*params);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, params.get());

    params->SetPrjName(QStringLiteral("Changed later"));
    // Changing the source's child list as well shows that the copy is deep. If both shared one
    // list, the entry would now read "R-99" and not "R-17".
    params->EnhancedProjectParams()->SetString(0, QStringLiteral("R-99"));
    EXPECT_EQ(added->PrjName(), QStringLiteral("First"));
    EXPECT_EQ(added->PrjOptions(), prjo_ReadOnly | prjo_NoExport);
    EXPECT_EQ(added->PrjGUID(), QStringLiteral("{0E4B1B6C-5A35-4C5B-9D8E-1A2B3C4D5E6F}"));
    // Checked with ASSERT, so that the two reads by position below only run when both values are
    // there.
    ASSERT_EQ(added->EnhancedProjectParams()->Count(), 2);
    EXPECT_EQ(added->EnhancedProjectParams()->GetString(epp_Report), QStringLiteral("R-17"));
    EXPECT_EQ(added->EnhancedProjectParams()->GetString(epp_Title), QStringLiteral("Title"));
}

TEST_F(ProjectLists, CheckAddAddsOnlyAMissingProject)
{
    Fill(QStringLiteral("AB0001"), QStringLiteral("First"));
    TYClass_ProjectParams* first = list->CheckAddProjectParams(*params);
    Fill(QStringLiteral("ab0001"), QStringLiteral("Same ID, other case"));
    // Comparing pointers proves that the existing entry itself came back and not an equal copy.
    EXPECT_EQ(list->CheckAddProjectParams(*params), first);
    EXPECT_EQ(first->PrjName(), QStringLiteral("First")) << "the listed entry is kept as it is";
    Fill(QStringLiteral("AB0002"), QStringLiteral("Second"));
    EXPECT_NE(list->CheckAddProjectParams(*params), first);
    // Three calls leave two entries, and the first keeps its ID as spelt at the first call.
    EXPECT_EQ(IDs(), (QStringList{QStringLiteral("AB0001"), QStringLiteral("AB0002")}));
}

TEST_F(ProjectLists, RemovingFreesTheEntryOfThatIDOnly)
{
    for (const char* id : {"AB0001", "AB0002", "AB0003"}) {
        Fill(QString::fromLatin1(id), QString());
        list->AddProjectParams(*params);
    }
    EXPECT_TRUE(list->RemoveProjectParams(QStringLiteral("ab0002")));
    // The same ID again gives false, so the first call really took the entry out and the list held
    // it only once.
    EXPECT_FALSE(list->RemoveProjectParams(QStringLiteral("ab0002")));
    EXPECT_FALSE(list->RemoveProjectParams(QStringLiteral("XX0000")));
    // The remaining entries close up and keep their order.
    EXPECT_EQ(IDs(), (QStringList{QStringLiteral("AB0001"), QStringLiteral("AB0003")}));
}

TEST(ProjectParams, OnlyAReadOnlyProjectCannotBeDeleted)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    EXPECT_TRUE(params->CanDelete());
    // Sets all the other option bits, 2 + 4 + 8 + 16 + 32 = 62. Even prjo_NoDeleteObjects doesn't
    // stop the project itself from being deleted.
    params->SetPrjOptions(prjo_NoNewObjects | prjo_NoDeleteObjects | prjo_QueriesReadOnly | prjo_NoExport |
                          prjo_Hidden);
    EXPECT_TRUE(params->CanDelete());
    // Replaces the whole value, leaving bit 1 alone, so the refusal comes from prjo_ReadOnly and
    // nothing else.
    params->SetPrjOptions(prjo_ReadOnly);
    EXPECT_FALSE(params->CanDelete());
}

}  // namespace
