/*
 * Checks how the objects of a query result are loaded for an overview and when that load stops
 * early. The fixture holds one query; tests fill its result list through Add or directly, hand it
 * to LoadQueryObjects with an object type, and compare the objects, counts and flags of the
 * returned TQueryOverviewLoad. One test counts the SELECTs in the SQL log, another replaces the
 * memory test by a lambda. The figures behind the memory test are checked on plain strings and
 * numbers without the fixture.
 */
#include "ui/editors/object/QuarvoQueryOverview.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QFile>

namespace {

TEST(QueryOverviewMemory, TheStatusFiguresAndTheThreshold)
{
    // The figures stand after tabs and runs of spaces, and VmPeak comes before VmRSS, so the
    // search has to pass over a line and skip the padding before it reads 51234. A missing name
    // and a value that is no number both give -1.
    const QByteArray status = "Name:\tquarvo\nVmPeak:\t  900 kB\nVmRSS:\t   51234 kB\nThreads:\t4\n";
    EXPECT_EQ(ProcStatusKilobytes(status, "VmRSS"), 51234);
    EXPECT_EQ(ProcStatusKilobytes("MemTotal: 8000 kB\nMemAvailable:   3000 kB\n", "MemAvailable"), 3000);
    EXPECT_EQ(ProcStatusKilobytes(status, "VmSwap"), -1);
    EXPECT_EQ(ProcStatusKilobytes("VmRSS: many kB\n", "VmRSS"), -1);
    EXPECT_EQ(ProcStatusKilobytes("XVmRSS: 5 kB\n", "VmRSS"), -1) << "the name from the line's start";

    // The share is Resident / (Resident + Available) and has to exceed the limit: 750 of 1000 is
    // exactly 75 percent and does not count, 751 of 1000 does. An unknown figure (-1) or a total
    // of 0 gives false, so a failed reading does not stop a load.
    const struct {
        qint64 Resident, Available;
        bool Above;
    } cases[] = {{750, 250, false}, {751, 249, true}, {100, 900, false},
                 {-1, 10, false},   {10, -1, false},  {0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MemoryUseAbove(c.Resident, c.Available, 75), c.Above) << c.Resident << " " << c.Available;
    // This process is far from the limit while the tests run.
    EXPECT_FALSE(QuarvoMemoryExhausted());
}

// Each test starts with a group query of its own that has locations as its results and an empty
// result list.
class QueryOverview : public ProjectTest::LocationCommands {
protected:
    void SetUp() override
    {
        LocationCommands::SetUp();
        Texts.Set(3189, QStringLiteral("Note"));
        Texts.Set(1894, QStringLiteral("%d of %d objects were not loaded because they belong to a different "
                                       "object type than the first object. ('%s')"));
        Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        Query->SetQueryExecuteType(yqqet_group);
        Query->SetQueryResultType(yqqrt_loc);
    }
    // Stores a new location first and then lists its id in the query result under the same name,
    // so the load finds a database object behind the entry. Entries keep the order of the calls.
    void Add(const QString& Name, const QString& Type)
    {
        Query->QueryResult()->Objects()->AddLocationObject(PrjID, NewLocation(Name, Type), Name);
    }

    TestResourceTable Texts;
    QuarvoPtr<TYClass_YQQuery> Query;
};

TEST_F(QueryOverview, ObjectsOfAnotherTypeAreSkippedAndNamedInTheBalloon)
{
    for (auto [name, type] : {std::pair{"A", "DEMO"}, std::pair{"W1", "WELL"}, std::pair{"B", "DEMO"},
                              std::pair{"W2", "WELL"}, std::pair{"C", "DEMO"}})
        Add(QString::fromLatin1(name), QString::fromLatin1(type));
    // The type is given in lower case while the objects are stored as DEMO; the three hits below
    // need a comparison that ignores case.
    const TQueryOverviewLoad load = LoadQueryObjects(Database(), *Query, QStringLiteral("demo"));
    ASSERT_EQ(load.Objects.size(), 3u);
    QStringList names;
    for (const auto& object : load.Objects)
        names << object->GENDATA_GetLongName();
    EXPECT_EQ(names, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(load.Objects.front()->TABLES_FindTableByType(2), nullptr) << "general data only";
    EXPECT_EQ(load.QueryCount, 5);
    EXPECT_EQ(load.Skipped, 2);
    EXPECT_FALSE(load.Cancelled);
    EXPECT_FALSE(YActionActive()) << "the progress window stopped";

    const QString hint =
        QueryOverviewSkippedHint(load.Skipped, load.QueryCount, QStringLiteral("Demo location"));
    // The break goes in before the line would pass 80 characters: up to "type" the second line has
    // 77, and " than" would make it 82.
    EXPECT_EQ(hint, QStringLiteral(
                        "Note:\n2 of 5 objects were not loaded because they belong to a different object "
                        "type\nthan the first object. ('Demo location')"));
    for (const QString& line : hint.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80);
}

// The overview's objects refer to one copy of their type's definitions
// instead of a copy each, and are otherwise what a load of each alone
// gives: the same tables, structures and values; one edited and saved is
// read back as saved.
TEST_F(QueryOverview, TheObjectsShareOneCopyOfTheirDefinitionsAndLoadAndSaveAsAlone)
{
    for (const char* name : {"A", "B", "C"})
        Add(QString::fromLatin1(name), QStringLiteral("DEMO"));
    TQueryOverviewLoad load = LoadQueryObjects(Database(), *Query, QStringLiteral("DEMO"));
    ASSERT_EQ(load.Objects.size(), 3u);
    // The address is what counts here: equal contents in separate copies would not pass the
    // comparison in the loop.
    const TYClass_ObjectTypeDefinitions* shared = load.Objects.front()->QuarvoObjectDefinitions();
    for (const auto& object : load.Objects) {
        EXPECT_EQ(object->OwnDefinitions(), nullptr);
        EXPECT_EQ(object->QuarvoObjectDefinitions(), shared);
        const QuarvoPtr<TYClass_QuarvoObject> alone = Load(object->ObjectID());
        ASSERT_NE(alone->OwnDefinitions(), nullptr);
        EXPECT_EQ(object->ObjectDescriptor(), alone->ObjectDescriptor());
        EXPECT_EQ(object->Params()->INVID(), alone->Params()->INVID());
        EXPECT_EQ(object->Runtime.ChangeCount, alone->Runtime.ChangeCount);
        const TYClass_Table* mine = object->TABLES_FindTableByType(1);
        const TYClass_Table* its = alone->TABLES_FindTableByType(1);
        ASSERT_TRUE(mine && its);
        EXPECT_TRUE(const_cast<TYClass_TableStructure*>(mine->GetTableStructure())
                        ->Compare_ClassIdenticalWith(its->GetTableStructure()));
        ASSERT_EQ(mine->GetRecordCount(), its->GetRecordCount());
        for (int f = 0; f < its->FieldDefs()->Count(); ++f)
            EXPECT_EQ(mine->GetRecordFieldData(0, f), its->GetRecordFieldData(0, f)) << f;
        // A category without a list counts as 0 tables, so a null list on one side matches an
        // empty one on the other.
        for (int c = 0; c < kCategorieTableTypeCount; ++c) {
            const auto category = TCategorieTableType(c);
            const int count =
                alone->CategorieTables(category) ? alone->CategorieTables(category)->Count() : 0;
            EXPECT_EQ(object->CategorieTables(category) ? object->CategorieTables(category)->Count() : 0,
                      count)
                << c;
        }
    }

    // This refers into load.Objects, so it must not be used once load is assigned again further
    // down.
    TYClass_QuarvoEditObject& edited = *load.Objects[1];
    edited.GENDATA_SetLongName(QStringLiteral("B edited"));
    edited.Runtime.LocRegUpdate = true;
    Save(edited);
    EXPECT_EQ(Load(edited.ObjectID())->GENDATA_GetLongName(), QStringLiteral("B edited"));
    // C uses the same definitions as the edited object, so its name shows that the edit stayed in
    // one object's data.
    EXPECT_EQ(load.Objects[2]->GENDATA_GetLongName(), QStringLiteral("C"));

    // A second load replaces the first, its objects going before the
    // definitions they share.
    load = LoadQueryObjects(Database(), *Query, QStringLiteral("DEMO"));
    ASSERT_EQ(load.Objects.size(), 3u);
    EXPECT_EQ(load.Objects[1]->GENDATA_GetLongName(), QStringLiteral("B edited"));
}

// The register rows and general data of a query's objects are read a batch
// of objects a statement: twice the objects run no more statements.
TEST_F(QueryOverview, TheStatementsDoNotGrowWithTheObjects)
{
    for (int i = 0; i < 6; ++i)
        Add(QStringLiteral("S%1").arg(i), QStringLiteral("DEMO"));
    // Once for what a database reads on its first load of an object.
    (void)LoadQueryObjects(Database(), *Query, QStringLiteral("DEMO"));
    // Loads the first Objects entries through a query of their own and returns the number of
    // SELECTs logged meanwhile. The project's registry rows are dropped before each count; rows
    // kept from an earlier load could otherwise save statements and make the runs for 3 and 6
    // objects incomparable.
    const auto statements = [&](int Objects) {
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->SetQueryExecuteType(yqqet_group);
        query->SetQueryResultType(yqqrt_loc);
        for (int i = 0; i < Objects; ++i) {
            const TYClass_YQResultObject* result = Query->ObjectAt(i);
            query->QueryResult()->Objects()->AddLocationObject(PrjID, result->LocationID(),
                                                               result->VisName());
        }
        // The objects' register rows are read again.
        ObjectRegistryOf(Database())->DeleteProject(PrjID);
        StartSQLLog();
        QFile log(TYDOLogger::Instance()->FileName());
        // The log may hold lines from earlier, so its size is noted now and the reading starts
        // from there.
        const qint64 before = log.size();
        const TQueryOverviewLoad load = LoadQueryObjects(Database(), *query, QStringLiteral("DEMO"));
        EXPECT_EQ(int(load.Objects.size()), Objects);
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        log.seek(before);
        const int selects = int(log.readAll().count("] SELECT "));
        TYDOLogger::Stop();
        return selects;
    };
    const int three = statements(3);
    EXPECT_GE(three, 2) << "the register rows and the general data";
    EXPECT_EQ(statements(6), three);
}

// Eight results, the second of them a WELL, leave seven DEMO objects to keep. With a test after
// every third kept object, the tests fall at 3 and 6. When the second one answers true, the load
// ends with 6 objects and the seventh is not kept; when none does, all 7 come through with still 2
// tests, since 7 does not reach 9.
TEST_F(QueryOverview, TheMemoryTestCountsTheKeptObjectsAndStopsTheLoad)
{
    EXPECT_EQ(QueryOverviewMemoryCheckEvery, 201);
    // Seven results of the one stored object, an object of another type
    // among them; a test every third kept object.
    const qint32 id = NewLocation(QStringLiteral("A"));
    const qint32 well = NewLocation(QStringLiteral("W"), QStringLiteral("WELL"));
    auto* objects = Query->QueryResult()->Objects();
    // The identifiers of the two stored objects are kept so that the entries added below, whose
    // ids 102 to 107 are made up, can be pointed at the stored DEMO object.
    const QString own = objects->AddLocationObject(PrjID, id, QStringLiteral("A"))->ObjectIdent();
    const QString other = objects->AddLocationObject(PrjID, well, QStringLiteral("W"))->ObjectIdent();
    for (int i = 2; i < 8; ++i)
        objects->AddLocationObject(PrjID, 100 + i, QStringLiteral("A"))->SetObjectIdent(own);
    objects->ObjectAt(1)->SetObjectIdent(other);
    int checks = 0;
    TQueryOverviewLoad load = LoadQueryObjects(
        Database(), *Query, QStringLiteral("DEMO"), [&] { return ++checks == 2; }, 3);
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(load.MemoryAbort);
    EXPECT_TRUE(load.Cancelled);
    EXPECT_EQ(load.Objects.size(), 6u);
    EXPECT_EQ(load.Skipped, 1);
    EXPECT_FALSE(YActionActive());

    checks = 0;
    load = LoadQueryObjects(
        Database(), *Query, QStringLiteral("DEMO"), [&] { return ++checks > 5; }, 3);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(load.MemoryAbort);
    EXPECT_EQ(load.Objects.size(), 7u);
}

}  // namespace
