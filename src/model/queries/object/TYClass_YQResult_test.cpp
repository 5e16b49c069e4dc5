/*
 * Checks the result of a query run: its list of found locations and measuring points and its list
 * of projects. Found objects can be kept as light rows or as full objects, and the last two tests
 * hold both forms to the same answers. Lookups go by object type and ident, or by project and
 * location number, and have to follow the list through adds, removals, sorts, swaps and copies.
 * Where keys are equal, the first in list order is the one found. Count() tells the full objects,
 * ObjectCount() the entries in either form, which is how the tests see whether rows have been
 * turned into objects.
 */
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include "model/queries/QueriesTestSupport.h"

#include "core/testsupport/RecordingViewHandlers.h"

namespace {

using namespace QueriesTest;

// GoogleTest makes a new fixture for each test, so every test starts with an empty Result and
// needs no cleaning up.
class ResultTest : public TQueriesFixture {
protected:
    QuarvoPtr<TYClass_YQResult> Result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    TYClass_YQResultObjects* Objects() { return Result->Objects(); }
    // Leaving out DatabaseName gives a project known by its ID alone, which shows below that a
    // later entry without a database name does not wipe out one given earlier.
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
    // Filling in the type changes the ident under which the object is indexed. It must now be
    // found under the new ident and no longer under the one with the filler, while the lookup by
    // project and number works through both states.
    o->SetObjectIdent(QStringLiteral("P000010007BH_001"));
    EXPECT_TRUE(o->FullLocationIDCalulated());
    EXPECT_EQ(Objects()->FindLocationObject(QStringLiteral("P00001"), 7), o);
    EXPECT_EQ(Objects()->FindObject(tmofot_location, QStringLiteral("P000010007BH_001")), o);
    EXPECT_EQ(Objects()->FindObject(tmofot_location, QStringLiteral("P000010007???000")), nullptr);
    // The project part of a location lookup is compared with case, unlike the project list tested
    // further down.
    EXPECT_EQ(Objects()->FindLocationObject(QStringLiteral("p00001"), 7), nullptr);

    // The ident has room for four digits, so 10000 is refused with 5931, as is a project ID with a
    // quote in it. The count of 1 afterwards shows that a refused add leaves nothing in the list;
    // 9999 is the largest number that still fits.
    const auto raised = RaisedBy([&] { Objects()->AddLocationObject(QStringLiteral("P00001"), 10000, {}); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 5931);
    EXPECT_EQ(RaisedBy([&] { Objects()->AddLocationObject(QStringLiteral("P0'001"), 1, {}); })->Ident, 5931);
    EXPECT_EQ(Objects()->Count(), 1);
    EXPECT_EQ(Objects()->AddLocationObject(QStringLiteral("P00001"), 9999, {})->ObjectIdent(),
              QStringLiteral("P000019999???000"));
}

// A list showing the objects is emptied before they go: no item is left
// on a freed object (the quick view's list when its node goes).
TEST_F(ResultTest, ClearingTheObjectsEmptiesTheListThatShowsThem)
{
    Objects()->AddLocationObject(QStringLiteral("P00001"), 1, QStringLiteral("B 1"));
    Objects()->AddLocationObject(QStringLiteral("P00001"), 2, QStringLiteral("B 2"));
    RecordingListHandler list;
    Objects()->ListViewUI_Build(&list);
    ASSERT_EQ(list.Captions(), (QStringList{QStringLiteral("B 1"), QStringLiteral("B 2")}));
    // The list handler is still connected here, so Clear has to empty the view as well as the
    // objects.
    Result->Clear();
    EXPECT_TRUE(list.Items.empty());
    EXPECT_EQ(Objects()->Count(), 0);
    // Objects added afterwards are listed anew.
    Objects()->AddLocationObject(QStringLiteral("P00001"), 3, QStringLiteral("B 3"));
    Objects()->ListViewUI_Build(&list);
    EXPECT_EQ(list.Captions(), QStringList{QStringLiteral("B 3")});
    // The handler is a local and goes before the fixture's Result does, so the connection is cut
    // while both still exist.
    Objects()->ListViewUI_ClearConnection();
}

// The indexes follow changes made behind their back: a copy, a load, an item
// freed by the generic list operations.
TEST_F(ResultTest, LookupsStayRightWhenTheListChangesUnderneath)
{
    Objects()->AddMesPointObject(QStringLiteral("ABC1230001BH_001"), QStringLiteral("a"));
    Objects()->AddMesPointObject(QStringLiteral("ABC1230002BH_001"), QStringLiteral("b"));
    // A second entry with the same ident is stored, not merged, but the lookup keeps answering
    // with the first, "b".
    Objects()->AddMesPointObject(QStringLiteral("ABC1230002BH_001"), QStringLiteral("twice"));
    EXPECT_EQ(Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("b"));
    // Freeing entry 0 moves "b" from 1 to 0 and "twice" from 2 to 1, so positions remembered from
    // before would be off by one.
    Objects()->AtFree(0);
    EXPECT_EQ(Objects()->FindMesPointObject(QStringLiteral("ABC1230001BH_001")), nullptr);
    EXPECT_EQ(Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("b"));
    // The object type is part of the key: a measuring point's ident finds nothing when a location
    // is asked for.
    EXPECT_EQ(Objects()->FindObject(tmofot_location, QStringLiteral("ABC1230002BH_001")), nullptr);

    auto copy = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    copy->AssignClass(Result.get());
    EXPECT_EQ(copy->Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("b"));
    // After the swap "twice" stands first, so it is now the answer for the ident they share.
    // "First" means list order, not the order of adding.
    copy->Objects()->Exchange(0, 1);
    EXPECT_EQ(copy->Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("twice"));

    // Only marked entries survive the removal, and the survivors lose their mark, so the next
    // round starts with none set.
    Objects()->ObjectAt(0)->KeepSequence = true;
    Objects()->RemoveUnkeepedSequenceObjects();
    ASSERT_EQ(Objects()->Count(), 1);
    EXPECT_FALSE(Objects()->ObjectAt(0)->KeepSequence);
    EXPECT_EQ(Objects()->FindMesPointObject(QStringLiteral("ABC1230002BH_001"))->VisName(),
              QStringLiteral("b"));
}

TEST_F(ResultTest, ProjectsDifferingInCaseAreOneAndStayWhileUsed)
{
    // The object spells its project in lower case and the list gets it in two other spellings, yet
    // both adds return index 0. "XYZ999" is new and gets index 1; as no object uses it, it is the
    // one that DeleteUnUsedProjects drops.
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
    // A lookup after Clear must not return an object that the index remembered from before.
    EXPECT_EQ(Objects()->FindLocationObject(QStringLiteral("abc123"), 1), nullptr);
}

TEST_F(ResultTest, ListsOfIDsTypesAndNames)
{
    // With no entries both questions are answered with yes; with a mix of both kinds, both with
    // no.
    EXPECT_TRUE(Objects()->OnlyLocations() && Objects()->OnlyMesPoints());
    Objects()->AddLocationObject(QStringLiteral("P00001"), 1, QStringLiteral("L"));
    Objects()->AddMesPointObject(QStringLiteral("P000010001BH_001"), QStringLiteral("M1"));
    Objects()->AddMesPointObject(QStringLiteral("P000010001BH_002"), QStringLiteral("M2"));
    EXPECT_FALSE(Objects()->OnlyLocations() || Objects()->OnlyMesPoints());
    QStringList types;
    Objects()->GetObjectINVTypes(types);
    EXPECT_EQ(types, (QStringList{"???", "BH_"}));
    QStringList ids, names;
    // The type filter ignores case and leaves the location out. A name entry is the ident, a tab
    // and the visible name.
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
    // An empty method list hides nothing. Once it holds an ID, it works as a list of what is
    // offered: 5 stays visible and 6 becomes hidden. The result objects' methods are not affected
    // by it.
    EXPECT_FALSE(yom->IsHiddenQueryMethod(5));
    yom->MethodListQuery()->AddID(5);
    EXPECT_FALSE(yom->IsHiddenQueryMethod(5));
    EXPECT_TRUE(yom->IsHiddenQueryMethod(6));
    EXPECT_FALSE(yom->IsHiddenResultObjectsMethod(6));
    EXPECT_EQ(config->ConfigSysExecute()->ParentNodeType(), yqqn_Database);
}

// A run keeps its result in rows; rows must answer, sort, drop, copy and
// store as the objects do: the same list built both ways, every step
// compared, and the rows never made into objects by the steps that need
// none.
TEST_F(ResultTest, RowsAnswerAsTheObjectsDo)
{
    auto rows = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    auto objects = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    // The entries are chosen for their edge cases: location 7 in two projects, repeated keys of
    // both kinds, the numbers 0 and 9999, and names in mixed case for the sort.
    const struct {
        bool Point;
        const char* Key;
        int Location;
        const char* Name;
    } adds[] = {
        {false, "P00001", 7, "b 7"},   {true, "P000010007BH_001", 0, "point"}, {false, "P00002", 7, "A 7"},
        {false, "P00001", 7, "twice"}, {true, "P000010007BH_001", 0, "again"}, {false, "P00002", 0, "b"},
        {false, "P00001", 9999, "Z"}};
    for (const auto& a : adds) {
        const QString key = QString::fromLatin1(a.Key), name = QString::fromLatin1(a.Name);
        if (a.Point) {
            rows->Objects()->AddMesPointRow(key, name, nullptr);
            objects->Objects()->AddMesPointObject(key, name);
        } else {
            rows->Objects()->AddLocationRow(key, a.Location, name, nullptr);
            objects->Objects()->AddLocationObject(key, a.Location, name);
        }
    }
    // Reads through the index accessors, which work on rows and objects alike, so taking the list
    // does not itself turn rows into objects.
    auto listOf = [](const TYClass_YQResultObjects& o) {
        QStringList out;
        for (int i = 0; i < o.ObjectCount(); ++i)
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(int(o.ObjectTypeAt(i)))
                       .arg(o.ObjectIdentAt(i), o.VisNameAt(i), o.PRJIDAt(i))
                       .arg(o.LocationIDAt(i));
        return out;
    };
    TYClass_YQResultObjects& r = *rows->Objects();
    TYClass_YQResultObjects& o = *objects->Objects();
    EXPECT_EQ(r.Count(), 0) << "a run's rows are no objects";
    EXPECT_EQ(listOf(r), listOf(o));
    for (const auto& [prj, loc] : {std::pair{"P00001", 7}, {"P00002", 0}, {"P00003", 1}, {"P00001", 9999}})
        EXPECT_EQ(r.FindLocationIndex(QLatin1String(prj), loc), o.FindLocationIndex(QLatin1String(prj), loc))
            << prj << loc;
    // Every ident is asked for under both types, so a hit under the wrong type would show, as
    // would one on a bare project ID.
    for (const char* id : {"P000010007BH_001", "P000010007???000", "P000020000???000", "P00001"}) {
        EXPECT_EQ(r.FindObjectIndex(tmofot_mespoint, QLatin1String(id)),
                  o.FindObjectIndex(tmofot_mespoint, QLatin1String(id)));
        EXPECT_EQ(r.FindObjectIndex(tmofot_location, QLatin1String(id)),
                  o.FindObjectIndex(tmofot_location, QLatin1String(id)));
    }
    // Sorting can change which of two equal keys comes first, so the lookup is compared again
    // after each direction.
    for (bool down : {false, true}) {
        r.SortByName(down);
        o.SortByName(down);
        EXPECT_EQ(listOf(r), listOf(o)) << down;
        EXPECT_EQ(r.FindLocationIndex(QStringLiteral("P00001"), 7),
                  o.FindLocationIndex(QStringLiteral("P00001"), 7));
    }
    r.SetKeepSequenceAt(1, true);
    o.SetKeepSequenceAt(1, true);
    r.SetKeepSequenceAt(4, true);
    o.SetKeepSequenceAt(4, true);
    // Positions may come in any order and all refer to the list before the removal. Of seven
    // entries 0 and 3 go, so the marked 1 and 4 move to 0 and 2, and the marks must move with
    // them.
    r.RemoveAt(QList<int>{3, 0});
    o.RemoveAt(QList<int>{0, 3});
    EXPECT_EQ(listOf(r), listOf(o));
    r.RemoveUnkeepedSequenceObjects();
    o.RemoveUnkeepedSequenceObjects();
    EXPECT_EQ(listOf(r), listOf(o));
    // None of the steps so far may have made objects. Storing, further down, does make them, so
    // this has to be checked before it.
    EXPECT_EQ(r.Count(), 0);

    // A copy keeps the rows; the stored forms are the objects'.
    auto copy = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    copy->AssignClass(rows.get());
    EXPECT_EQ(copy->Objects()->Count(), 0);
    EXPECT_EQ(listOf(*copy->Objects()), listOf(o));
    EXPECT_EQ(copy->SaveToClassXMLString(), objects->SaveToClassXMLString());
    EXPECT_EQ(rows->SaveToClassXMLString(), objects->SaveToClassXMLString());
    EXPECT_EQ(r.Count(), o.Count()) << "stored: the rows became objects";
    EXPECT_EQ(listOf(r), listOf(o));
    ASSERT_EQ(r.ObjectCount(), 2);
    // After the change to objects each lookup must return the very object that stands at that
    // position, not merely an equal one.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(r.FindObject(r.ObjectTypeAt(i), r.ObjectIdentAt(i)), r.ObjectAt(i));

    // A copy, of rows or of objects, keeps no single query of the source's
    // nor its follow-up marks.
    auto single = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    // The first pass copies a source still held in rows, the second one whose rows were made into
    // objects, as the two are copied in different ways.
    for (bool made : {false, true}) {
        auto found = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        found->Objects()->AddLocationRow(QStringLiteral("P00001"), 3, QStringLiteral("found"), single.get());
        found->Objects()->SetKeepSequenceAt(0, true);
        if (made) found->Objects()->MakeObjects();
        EXPECT_EQ(found->Objects()->FoundByAt(0), single.get());
        auto copied = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        copied->AssignClass(found.get());
        ASSERT_EQ(copied->Objects()->ObjectCount(), 1) << made;
        EXPECT_EQ(copied->Objects()->FoundByAt(0), nullptr) << made;
        EXPECT_FALSE(copied->Objects()->KeepSequenceAt(0)) << made;
    }
}

}  // namespace

// The objects made of a run's rows (here by the first ObjectAt) come without
// their indexes; the first lookup makes them, so every lookup answers as it
// did on the rows: the first of equal keys, nothing for a key not there, and
// an object added afterwards is found too.
TEST_F(ResultTest, ObjectsMadeOfRowsAreFoundByTheirFirstLookupAsTheRowsWere)
{
    TYClass_YQResultObjects& r = *Objects();
    r.AddLocationRow(QStringLiteral("P00001"), 7, QStringLiteral("first"), nullptr);
    r.AddMesPointRow(QStringLiteral("P000010007BH_001"), QStringLiteral("point"), nullptr);
    r.AddLocationRow(QStringLiteral("P00002"), 7, QStringLiteral("other project"), nullptr);
    r.AddLocationRow(QStringLiteral("P00001"), 7, QStringLiteral("again"), nullptr);
    // The first two keys exist; the third has a wrong number in a known project, the fourth a
    // known number in a wrong project.
    const struct {
        const char* Project;
        int Location;
    } locations[] = {{"P00001", 7}, {"P00002", 7}, {"P00001", 8}, {"P00003", 7}};
    const char* points[] = {"P000010007BH_001", "P000010007BH_002"};
    QList<int> before;
    for (const auto& l : locations)
        before << r.FindLocationIndex(QLatin1String(l.Project), l.Location);
    for (const char* p : points)
        before << r.FindObjectIndex(tmofot_mespoint, QLatin1String(p));
    // "P00001" 7 is at 0 and repeated at 3, so 0 is the answer; "P00002" 7 is at 2. The point is
    // at 1, and -1 stands for not found.
    ASSERT_EQ(before, (QList<int>{0, 2, -1, -1, 1, -1}));
    ASSERT_EQ(r.Count(), 0);
    // Asking for one object makes all four of them, as the next count shows.
    ASSERT_NE(r.ObjectAt(0), nullptr);
    ASSERT_EQ(r.Count(), 4) << "the objects are made";
    QList<int> after;
    for (const auto& l : locations)
        after << r.FindLocationIndex(QLatin1String(l.Project), l.Location);
    for (const char* p : points)
        after << r.FindObjectIndex(tmofot_mespoint, QLatin1String(p));
    EXPECT_EQ(after, before);
    // The new object goes to the end, behind positions 0 to 3, and must be found at 4 without
    // disturbing the earlier answers.
    r.AddLocationObject(QStringLiteral("P00003"), 7, QStringLiteral("added"));
    EXPECT_EQ(r.FindLocationIndex(QStringLiteral("P00003"), 7), 4);
    EXPECT_EQ(r.FindLocationIndex(QStringLiteral("P00001"), 7), 0);
}
