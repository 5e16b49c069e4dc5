// The project list of a database read from its project manager table: IDs
// in the padded form the rights name, projects the rights hide left out,
// unreadable values read as empty or 0, the configured order.
#include "data/database/TYClass_Database.h"

#include "data/database/OpenedDatabaseTest.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/users/TYClass_UserRights.h"

#include <QTemporaryDir>

namespace {

using DatabaseTest::OpenedDatabaseTest;

// Writes raw rows into the project manager table and checks the list read from them: the IDs, the
// effect of the user's rights, values that cannot be read, a missing table and the sort order.
// Rows, rights and settings have to be in place before a list is read. GetProjectList keeps its
// result until the database is closed, while PRJMAN_ReadProjectList fills the list it is given
// anew each time, which the tests use to read repeatedly. The settings live in a temporary folder
// for each test.
class DatabaseProjectList : public OpenedDatabaseTest {
protected:
    void SetUp() override
    {
        OpenedDatabaseTest::SetUp();
        // Can be asked once the base has opened the database; the inserts and the DROP TABLE below
        // use this name.
        table = db->SQL_GetTableName(QStringLiteral("PRJMGR"));
    }
    void AddProject(const char* ID, const char* Name, const char* Alias, const char* Options,
                    const char* Author, const char* Date)
    {
        // Options and date are bound as plain text, so a test can store values such as "many" or
        // "soon" that are no number and no date.
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME, PRJ_ALIAS, PRJ_TYPE, PRJ_OPT, PRJ_USER, "
                           "PRJ_DATE, PRJ_PATH) VALUES (:ID, :NAME, :ALIAS, 'P', :OPT, :USR, :DT, "
                           ":PATH)")
                .arg(table),
            {{QStringLiteral("ID"), QString::fromLatin1(ID)},
             {QStringLiteral("NAME"), QString::fromLatin1(Name)},
             {QStringLiteral("ALIAS"), QString::fromLatin1(Alias)},
             {QStringLiteral("OPT"), QString::fromLatin1(Options)},
             {QStringLiteral("USR"), QString::fromLatin1(Author)},
             {QStringLiteral("DT"), QString::fromLatin1(Date)},
             {QStringLiteral("PATH"), QStringLiteral("Geo")}});
    }
    // Kind-7 rights of all users ("ID=options"), read at the next opening.
    void AddProjectRights(const QStringList& Values) { ReopenWithRights(7, Values); }
    // A few projects whose orders by ID, name, alias, author and date all differ.
    void AddOrderedProjects()
    {
        AddProject("ab", "Beta", "3rd", "0", "carl", "2024-01-05");
        AddProject("ZZ0001", "alpha", "1st", "0", "Bob", "2023-06-30");
        AddProject("KEPT01", "Kept", "2nd", "0", "anna", "2025-02-01");
    }
    static QStringList IDs(const TYClass_ProjectList& List)
    {
        QStringList ids;
        for (int i = 0; i < List.Count(); ++i)
            ids.append(List.ProjectParams(i)->PrjID());
        return ids;
    }
    static double Date(int Year, int Month, int Day)
    {
        double date = 0;
        // Fails the test if the expected date itself cannot be encoded, instead of comparing
        // against 0.
        EXPECT_TRUE(TryEncodeDate(Year, Month, Day, date));
        return date;
    }

    // Must stay above the settings member, which takes its path: members are built in this order
    // and destroyed in reverse, so the folder outlives the store.
    const QTemporaryDir settingsFolder;
    ConfigTest::ScopedSettingsStore settings{settingsFolder.path()};
    QString table;
};

TEST_F(DatabaseProjectList, IDsArePaddedAndTheRightsDecideOptionsAndHiding)
{
    AddProject("ab", "Beta", "b", "4", "Ann", "2024-01-05");
    AddProject("HIDE01", "Hidden by its options", "", "32", "", "");
    AddProject("KEPT01", "Hidden, but the right shows it", "", "32", "", "");
    AddProject("RIGHT1", "Hidden by the right", "", "0", "", "");
    AddProject("ab0001", "Named by the right only in capitals", "", "0", "", "");
    // KEPT01 is stored as hidden with 32 and shown because the right sets 1. RIGHT1 is stored with
    // 0 and hidden by 33, which is 32 + 1. "ab0001=32" has no effect because the list spells that
    // ID in capitals.
    AddProjectRights({QStringLiteral("KEPT01=1"), QStringLiteral("RIGHT1=33"), QStringLiteral("????AB=2"),
                      QStringLiteral("ab0001=32")});
    // Order 0 compares no column, so the padded ID alone decides and the expected sequence is
    // fixed.
    RegWriteInteger(QStringLiteral("Database"), QStringLiteral("Geo"), QStringLiteral("ProjectListOrder"), 0);

    TYClass_ProjectList* list = db->GetProjectList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(IDs(*list), (QStringList{"????AB", "AB0001", "KEPT01"}));
    const TYClass_ProjectParams* ab = list->FindProjectParams(QStringLiteral("????ab"));
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->PrjName(), QStringLiteral("Beta"));
    EXPECT_EQ(ab->PrjAlias(), QStringLiteral("b"));
    EXPECT_EQ(ab->PrjAuthor(), QStringLiteral("Ann"));
    EXPECT_EQ(ab->PrjOptions(), 2) << "the right names the padded ID and replaces the stored options";
    EXPECT_EQ(ab->PrjCreateDate(), Date(2024, 1, 5));
    EXPECT_EQ(ab->PrjDatabaseName(), QStringLiteral("Geo"));
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("KEPT01"))->PrjOptions(), 1);
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("AB0001"))->PrjOptions(), 0)
        << "a right names its project as the list spells it";
    // HIDE01 and RIGHT1 are missing from the list, but the rights still tell that they are hidden.
    EXPECT_TRUE(db->UserRights()->IsHiddenProject(QStringLiteral("HIDE01")));
    EXPECT_TRUE(db->UserRights()->IsHiddenProject(QStringLiteral("RIGHT1")));
    EXPECT_FALSE(db->UserRights()->IsHiddenProject(QStringLiteral("KEPT01")));

    // Kept until the close, read again after the next opening.
    AddProject("NEW001", "Later", "", "0", "", "");
    // The same pointer comes back and the count stays 3 although the table has a new row: an
    // insert made past the database object does not refresh the kept list.
    EXPECT_EQ(db->GetProjectList(), list);
    EXPECT_EQ(list->Count(), 3);
    db->QuarvoClose();
    ASSERT_TRUE(db->QuarvoOpen());
    // The three from before and NEW001. The old list pointer is not used after the close.
    EXPECT_EQ(db->GetProjectList()->Count(), 4);
}

TEST_F(DatabaseProjectList, UnreadableValuesReadAsEmptyOrZeroAndAnOverlongIDIsLeftOut)
{
    AddProject("", "No ID", "", "many", "", "soon");
    // Seven characters are one more than an ID may have; the row is skipped, not cut short.
    AddProject("TOOLONG", "Too long an ID", "", "0", "", "");
    // Looks like a date in the point form, but February has no 31st, and it is no ISO date either,
    // so the result is 0.
    AddProject("x", "Bad date", "", "1", "", "31.02.2024");
    // Leaves the other columns unset, so the reading of missing values is tested along with that
    // of bad ones.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID) VALUES ('NULLS1')").arg(table));
    RegWriteInteger(QStringLiteral("Database"), QStringLiteral("Geo"), QStringLiteral("ProjectListOrder"), 0);

    auto owned = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
    TYClass_ProjectList& list = *owned;
    ASSERT_NO_THROW(db->PRJMAN_ReadProjectList(list));
    EXPECT_EQ(IDs(list), (QStringList{"??????", "?????X", "NULLS1"}));
    EXPECT_EQ(list.ProjectParams(0)->PrjName(), QStringLiteral("No ID"));
    EXPECT_EQ(list.ProjectParams(0)->PrjOptions(), 0);
    EXPECT_EQ(list.ProjectParams(0)->PrjCreateDate(), 0);
    EXPECT_EQ(list.ProjectParams(1)->PrjOptions(), 1);
    EXPECT_EQ(list.ProjectParams(1)->PrjCreateDate(), 0);
    EXPECT_EQ(list.ProjectParams(2)->PrjName(), QString());
    EXPECT_EQ(list.ProjectParams(2)->PrjOptions(), 0);
}

TEST_F(DatabaseProjectList, AMissingTableGivesAnEmptyList)
{
    AddOrderedProjects();
    Link().ExecuteSQL(QStringLiteral("DROP TABLE %1").arg(table));
    auto list = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
    // What the list held before goes.
    list->AddProjectParams(*TY_Quarvo::CreateRoot<TYClass_ProjectParams>());
    db->PRJMAN_ReadProjectList(*list);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(db->GetProjectList()->Count(), 0);
    db->QuarvoClose();
    // A closed database is an error, unlike a missing table, which gives an empty list.
    EXPECT_ANY_THROW(db->PRJMAN_ReadProjectList(*list));
}

TEST_F(DatabaseProjectList, TheConfiguredOrderSortsTheList)
{
    AddOrderedProjects();
    struct OrderCase {
        int Stored;  // -1: no value
        int Order;
        QStringList IDs;
    };
    const QStringList byName{"ZZ0001", "????AB", "KEPT01"};
    // Code 2 goes by alias (1st, 2nd, 3rd), 5 by author (anna, Bob, carl) and 6 by date from the
    // oldest. The codes 3 and 7 are not known and fall back to 1, the order by name. The case
    // without a stored value has to stay first, because what a later case writes remains in the
    // settings.
    const OrderCase cases[] = {
        {-1, 1, byName},
        {0, 0, {"????AB", "KEPT01", "ZZ0001"}},
        {1, 1, byName},
        {2, 2, {"ZZ0001", "KEPT01", "????AB"}},
        {5, 5, {"KEPT01", "ZZ0001", "????AB"}},
        {6, 6, {"ZZ0001", "????AB", "KEPT01"}},
        {3, 1, byName},
        {7, 1, byName},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        if (c.Stored >= 0)
            RegWriteInteger(QStringLiteral("Database"), QStringLiteral("Geo"),
                            QStringLiteral("ProjectListOrder"), c.Stored);
        EXPECT_EQ(db->PRJMAN_GetOrder(), c.Order);
        auto list = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
        // Reads into a new list for each case; GetProjectList would hand back the one sorted for
        // the first case.
        db->PRJMAN_ReadProjectList(*list);
        EXPECT_EQ(IDs(*list), c.IDs);
    }
}

}  // namespace
