#include "model/queries/object/TYClass_YQResult.h"

#include "model/queries/QueriesTestSupport.h"

namespace {

using namespace QueriesTest;

class ResultTest : public TQueriesFixture {
protected:
    QuarvoPtr<TYClass_YQResult> Result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    TYClass_YQResultObjects* Objects() { return Result->Objects(); }
    static QuarvoPtr<TYClass_ProjectParams> Project(const QString& ID, const QString& DatabaseName = {})
    {
        auto p = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        p->SetPrjID(ID);
        p->SetPrjDatabaseName(DatabaseName);
        return p;
    }
};

TEST_F(ResultTest, LocationIDsAreFoundBeforeAndAfterTheirTypeIsFilled)
{
    TYClass_YQResultObject* o =
        Objects()->AddLocationObject(QStringLiteral("P00001"), 7, QStringLiteral("B 7"));
    EXPECT_EQ(o->ObjectIdent(), QStringLiteral("P000010007???000"));
    EXPECT_EQ(o->LocationID(), 7);
    EXPECT_FALSE(o->FullLocationIDCalulated());
    EXPECT_EQ(Objects()->FindLocationObject(QStringLiteral("P00001"), 7), o);
    o->SetObjectIdent(QStringLiteral("P000010007BH_001"));
    EXPECT_TRUE(o->FullLocationIDCalulated());
    EXPECT_EQ(Objects()->FindLocationObject(QStringLiteral("P00001"), 7), o);
    EXPECT_EQ(Objects()->FindObject(tmofot_location, QStringLiteral("P000010007BH_001")), o);
    EXPECT_EQ(Objects()->FindObject(tmofot_location, QStringLiteral("P000010007???000")), nullptr);
    EXPECT_EQ(Objects()->FindLocationObject(QStringLiteral("p00001"), 7), nullptr);

    const auto raised = RaisedBy([&] { Objects()->AddLocationObject(QStringLiteral("P00001"), 10000, {}); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 5931);
    EXPECT_EQ(RaisedBy([&] { Objects()->AddLocationObject(QStringLiteral("P0'001"), 1, {}); })->Ident, 5931);
    EXPECT_EQ(Objects()->Count(), 1);
    EXPECT_EQ(Objects()->AddLocationObject(QStringLiteral("P00001"), 9999, {})->ObjectIdent(),
              QStringLiteral("P000019999???000"));
}

// The indexes follow changes made behind their back: a copy, a load, an item
// freed by the generic list operations.
TEST_F(ResultTest, LookupsStayRightWhenTheListChangesUnderneath)
{
    Objects()->AddMesPointObject(QStringLiteral("ABC1230001BH_001"), QStringLiteral("a"));
    Objects()->AddMesPointObject(QStringLiteral("ABC1230002BH_001"), QStringLiteral("b"));
    Objects()->AddMesPointObject(QStringLiteral("ABC1230002BH_001"), QStringLiteral("twice"));
    EXPECT_EQ(Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("b"));
    Objects()->AtFree(0);
    EXPECT_EQ(Objects()->FindMesPointObject(QStringLiteral("ABC1230001BH_001")), nullptr);
    EXPECT_EQ(Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("b"));
    EXPECT_EQ(Objects()->FindObject(tmofot_location, QStringLiteral("ABC1230002BH_001")), nullptr);

    auto copy = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    copy->AssignClass(Result.get());
    EXPECT_EQ(copy->Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("b"));
    copy->Objects()->Exchange(0, 1);
    EXPECT_EQ(copy->Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("twice"));

    Objects()->ObjectAt(0)->KeepSequence = true;
    Objects()->RemoveUnkeepedSequenceObjects();
    ASSERT_EQ(Objects()->Count(), 1);
    EXPECT_FALSE(Objects()->ObjectAt(0)->KeepSequence);
    EXPECT_EQ(Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("b"));
}

TEST_F(ResultTest, ProjectsDifferingInCaseAreOneAndStayWhileUsed)
{
    Objects()->AddLocationObject(QStringLiteral("abc123"), 1, {});
    EXPECT_EQ(Result->CheckAddProject(*Project(QStringLiteral("ABC123"), QStringLiteral("DB1"))), 0);
    EXPECT_EQ(Result->CheckAddProject(*Project(QStringLiteral("Abc123"))), 0);
    EXPECT_EQ(Result->CheckAddProject(*Project(QStringLiteral("XYZ999"))), 1);
    EXPECT_TRUE(Objects()->UseThisProject(QStringLiteral("ABC123")));
    Result->DeleteUnUsedProjects();
    ASSERT_EQ(Result->Projects()->Count(), 1);
    EXPECT_EQ(Result->Projects()->ProjectParams(0)->PrjDatabaseName(), QStringLiteral("DB1"));
    Result->Clear();
    EXPECT_EQ(Objects()->Count(), 0);
    EXPECT_EQ(Result->Projects()->Count(), 0);
    EXPECT_EQ(Objects()->FindLocationObject(QStringLiteral("abc123"), 1), nullptr);
}

TEST_F(ResultTest, ListsOfIDsTypesAndNames)
{
    EXPECT_TRUE(Objects()->OnlyLocations() && Objects()->OnlyMesPoints());
    Objects()->AddLocationObject(QStringLiteral("P00001"), 1, QStringLiteral("L"));
    Objects()->AddMesPointObject(QStringLiteral("P000010001BH_001"), QStringLiteral("M1"));
    Objects()->AddMesPointObject(QStringLiteral("P000010001BH_002"), QStringLiteral("M2"));
    EXPECT_FALSE(Objects()->OnlyLocations() || Objects()->OnlyMesPoints());
    QStringList types;
    Objects()->GetObjectINVTypes(types);
    EXPECT_EQ(types, (QStringList{"???", "BH_"}));
    QStringList ids, names;
    Objects()->GetObjectIDs(ids, &names, QStringLiteral("bh_"));
    EXPECT_EQ(ids, (QStringList{"P000010001BH_001", "P000010001BH_002"}));
    EXPECT_EQ(names, (QStringList{"P000010001BH_001\tM1", "P000010001BH_002\tM2"}));
}

TEST_F(ResultTest, ConfigurationOffersMethods)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_YQConfig>();
    TYClass_YQConfigYOM* yom = config->ConfigYOM();
    EXPECT_TRUE(yom->AllowOpenChildNodes());
    EXPECT_TRUE(yom->DetailsForChildsNodes());
    EXPECT_FALSE(yom->IsHiddenQueryMethod(5));
    yom->MethodListQuery()->AddID(5);
    EXPECT_FALSE(yom->IsHiddenQueryMethod(5));
    EXPECT_TRUE(yom->IsHiddenQueryMethod(6));
    EXPECT_FALSE(yom->IsHiddenResultObjectsMethod(6));
    EXPECT_EQ(config->ConfigSysExecute()->ParentNodeType(), yqqn_Database);
}

}  // namespace
