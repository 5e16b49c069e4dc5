// A new database's system tables, its opening and its rights on every
// database system: SQLite in the plain test run, each server in the server
// suites (see TYDODatabase_Systems_test.cpp).
#include "data/database/TYClass_Database.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/users/TYClass_UserRights.h"

#include <gtest/gtest.h>

namespace {

using DatabaseTest::SystemUnderTest;

// Works on a live database at the connection string of SystemUnderTest(). On a server its tables
// outlast a test, so both SetUp and TearDown drop the system tables, and a run that broke off
// earlier leaves nothing behind for the next one.
class DatabaseSystemsOpen : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // The global takes a bare pointer while the member keeps the ownership, so TearDown has to
        // clear the global before the fixture goes.
        SetQuarvoSystemStructures(structures.get());
        texts.Set(2909, QStringLiteral("Please contact your system administrator."));
        db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Systems"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Systems"));
        db->Settings()->SetConnectionString(SystemUnderTest().ConnectionString);
        // Skipping the rights lets this opening succeed even if a leftover rights table demands
        // rights that the login does not have.
        ASSERT_TRUE(db->QuarvoOpen(qom_Full, QString(), qof_SkipLogin | qof_SkipRights));
        // A leftover version record above the program's opens the database read-only, and the
        // drops on the next line would then be refused.
        Link().StatusFlags = 0;
        DropSystemTables();
    }
    void TearDown() override
    {
        // The rights test ends with a refused opening and so with a closed database; the tables
        // can be dropped only over an open link. The null checks cover a SetUp that stopped early,
        // since TearDown runs then too.
        if (db && !db->IsOpen()) db->QuarvoOpen(qom_Full, QString(), qof_SkipLogin | qof_SkipRights);
        // A test may leave a newer database, which refuses every write.
        if (db && db->IsOpen()) Link().StatusFlags = 0;
        if (db && db->IsOpen()) DropSystemTables();
        // The database goes first, while the system structures are still registered.
        db.reset();
        SetQuarvoSystemStructures(nullptr);
    }
    // Asks the database for the physical names, so that they fit the schema and prefix of the
    // system at hand. The existence check lets it run on an empty or half-prepared database, and
    // on one where a test created a single table by hand.
    void DropSystemTables()
    {
        for (const TQuarvoSystemTable& table : QuarvoSystemTables()) {
            const QString name = db->SQL_GetTableName(table.Descriptor);
            if (Link().TableInDBExists(name)) Link().DropTableInDB(name);
        }
    }
    TYDOBASDatabase& Link() { return *db->YDODatabase(); }
    // Closing and opening again makes the database read its version, flags and rights anew. By
    // default the rights are read; tests that have no use for them pass qof_SkipRights as well.
    bool Reopen(quint32 Flags = qof_SkipLogin)
    {
        db->QuarvoClose();
        return db->QuarvoOpen(qom_Full, QString(), Flags);
    }

    // Declared before db, so that it is destroyed after it even if TearDown did not get that far.
    QuarvoPtr<TYClass_SystemStructures> structures;
    QuarvoPtr<TYClass_Database> db;
};

TEST_F(DatabaseSystemsOpen, ANewDatabaseGetsItsSystemTablesAndOpensWithVersionThree)
{
    EXPECT_TRUE(db->INFO_IsEmptyDatabase());
    EXPECT_EQ(db->DatabaseVersion(), 0);
    db->STRUCTURE_PrepareDatabase();
    EXPECT_FALSE(db->INFO_IsEmptyDatabase());
    // Compares with Prepared instead of expecting true, so a table that is not to be prepared must
    // be absent as well.
    for (const TQuarvoSystemTable& table : QuarvoSystemTables())
        EXPECT_EQ(Link().TableInDBExists(db->SQL_GetTableName(table.Descriptor)), table.Prepared)
            << table.TableName.toStdString();
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(db->DatabaseVersion(), QuarvoDatabaseVersion);
    EXPECT_FALSE(db->INFO_StateIsReadOnly());

    const QString locreg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    // PRJ_ID and LOCID repeat in the second insert while INVID changes from A to B, so the refusal
    // can come only from a key on the first two columns. The values are bound by name, which tests
    // the binding on each system too.
    const QString insert =
        QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES (:P, :L, :I)").arg(locreg);
    Link().ExecuteSQL(insert, {{QStringLiteral("P"), QStringLiteral("P1")},
                               {QStringLiteral("L"), 1},
                               {QStringLiteral("I"), QStringLiteral("A")}});
    EXPECT_THROW(Link().ExecuteSQL(insert, {{QStringLiteral("P"), QStringLiteral("P1")},
                                            {QStringLiteral("L"), 1},
                                            {QStringLiteral("I"), QStringLiteral("B")}}),
                 EYdoDatabaseError)
        << "the location register's key is unique";

    // With the program at version 3 this stores 4. The opening still succeeds, but read-only, so
    // this write has to come before the reopening.
    db->SYSINFO_WriteDBVersion(QuarvoDatabaseVersion + 1);
    ASSERT_TRUE(Reopen());
    EXPECT_TRUE(db->INFO_StateIsReadOnly()) << "a newer database";
}

TEST_F(DatabaseSystemsOpen, TheRightsOfAllUsersAndOfTheOwnerAreReadInOrder)
{
    const QString rights = db->SQL_GetTableName(QStringLiteral("RIGHTS"));
    // Created by hand because this test does not prepare the database. The inserts below leave
    // RIGHT_DES and RIGHT_SEL null, which the reading must cope with.
    Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE %1 (RIGHT_ID INTEGER, DB_USER VARCHAR(30), RIGHT_TYP INTEGER, "
                       "RIGHT_OPT INTEGER, RIGHT_VAL VARCHAR(254), RIGHT_DES VARCHAR(254), "
                       "RIGHT_SEL VARCHAR(254))")
            .arg(rights));
    // The owner depends on the system and its login, so the link is asked for it instead of using
    // a fixed name.
    const QString owner = Link().YDO_GetObjOwner();
    const QString insert =
        QStringLiteral(
            "INSERT INTO %1 (RIGHT_ID, DB_USER, RIGHT_TYP, RIGHT_OPT, RIGHT_VAL) VALUES (:ID, :U, :T, 0, :V)")
            .arg(rights);
    // Neither sorted by ID nor grouped by user, so the order expected below must come from the
    // reading. The row of SOMEONEELSE must be left out; its value 1 would otherwise show up in the
    // status flags.
    const std::tuple<int, QString, int, QString> rows[] = {
        {2, QStringLiteral("ALLUSERS"), 6, QStringLiteral("PRJVIEW")},
        {1, QStringLiteral("ALLUSERS"), 5, QStringLiteral("4")},
        {9, owner, 5, QStringLiteral("256")},
        {3, owner, 8, QStringLiteral("77")},
        {1, QStringLiteral("SOMEONEELSE"), 5, QStringLiteral("1")},
    };
    for (const auto& [id, user, typ, val] : rows)
        Link().ExecuteSQL(insert, {{QStringLiteral("ID"), id},
                                   {QStringLiteral("U"), user},
                                   {QStringLiteral("T"), typ},
                                   {QStringLiteral("V"), val}});
    ASSERT_TRUE(Reopen());
    QStringList order;
    for (int i = 0; i < db->UserRights()->Count(); ++i) {
        const TYClass_UserRight* right = db->UserRights()->RightAt(i);
        order.append(QString::number(right->Id()) + QLatin1Char(':') + right->Val());
    }
    // The rows of all users come first, by ID (1, 2), then the owner's (3, 9).
    EXPECT_EQ(order, QStringList({"1:4", "2:PRJVIEW", "3:77", "9:256"}));
    // The values of kind 5 combine: 4 from all users and 256 from the owner give 260. Kind 6
    // supplies the project list's data source on the next line.
    EXPECT_EQ(db->StatusFlags(), 4u | 256u);
    EXPECT_EQ(Link().ProjectListDataSource, QStringLiteral("PRJVIEW"));

    // The demand for rights (256) now comes from all users, while the owner has no row left to
    // meet it.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE DB_USER = :U").arg(rights),
                      {{QStringLiteral("U"), owner}});
    Link().ExecuteSQL(insert, {{QStringLiteral("ID"), 4},
                               {QStringLiteral("U"), QStringLiteral("ALLUSERS")},
                               {QStringLiteral("T"), 5},
                               {QStringLiteral("V"), QStringLiteral("256")}});
    // Not Reopen(), because the opening is expected to raise and not to return.
    db->QuarvoClose();
    try {
        db->QuarvoOpen(qom_Full, QString(), qof_SkipLogin);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3612);
        EXPECT_EQ(e.Errors().size(), 3);
    }
    // The refused opening closes the link again; TearDown opens it once more without rights.
    EXPECT_FALSE(db->IsOpen());
}

TEST_F(DatabaseSystemsOpen, AProjectIsCreatedListedAndUpdatedInANewDatabase)
{
    texts.Set(1986, QStringLiteral("The project code number %s already exists."));
    texts.Set(1990, QStringLiteral("The project %s - %s could not be created."));
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("AB12CD"));
    params->SetPrjName(QStringLiteral("Dam"));
    params->SetPrjAuthor(QStringLiteral("Ann"));
    double date = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 3, 9, date));
    params->SetPrjCreateDate(date);
    // Called on a database without system tables: the creation has to prepare them itself, as the
    // next check shows.
    db->PROJECT_Create(*params);
    EXPECT_FALSE(db->INFO_IsEmptyDatabase());

    // The list is compared after a reopening, so it comes from the table and not from what the
    // creation kept in memory.
    ASSERT_TRUE(Reopen(qof_SkipLogin | qof_SkipRights));
    TYClass_ProjectList* list = db->GetProjectList();
    ASSERT_EQ(list->Count(), 1);
    const TYClass_ProjectParams* listed = list->ProjectParams(0);
    EXPECT_EQ(listed->PrjID(), QStringLiteral("AB12CD"));
    EXPECT_EQ(listed->PrjName(), QStringLiteral("Dam"));
    EXPECT_EQ(listed->PrjCreateDate(), date);
    // The test sets no GUID. The creation fills it into the caller's parameters and stores the
    // same one.
    EXPECT_EQ(listed->PrjGUID(), params->PrjGUID());
    EXPECT_TRUE(IsGUIDText(listed->PrjGUID()));

    // The duplicate check ignores case on every system.
    auto again = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    again->AssignClass(params.get());
    // Changes the stored code directly to lower case, so 'AB12CD' in the copy has to collide with
    // 'ab12cd' in the table.
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET PRJ_ID = 'ab12cd'")
                          .arg(db->SQL_GetTableName(QStringLiteral("PRJMGR"))));
    EXPECT_THROW(db->PROJECT_Create(*again), EQuarvoError);
    EXPECT_EQ(list->Count(), 1);

    again->SetPrjName(QStringLiteral("Weir"));
    // The parameters still say AB12CD while the row says ab12cd, so the update must find its row
    // without regard to case too.
    ASSERT_TRUE(db->PRJMAN_HandleProjectParams(tecmd_update, *again));
    ASSERT_TRUE(Reopen(qof_SkipLogin | qof_SkipRights));
    ASSERT_EQ(db->GetProjectList()->Count(), 1);
    EXPECT_EQ(db->GetProjectList()->ProjectParams(0)->PrjName(), QStringLiteral("Weir"));
}

// Extended project columns added in another order than the extended
// layout's: each value goes to, and comes back from, the column of its name.
TEST_F(DatabaseSystemsOpen, ExtendedProjectValuesKeepTheirColumnsInAnyOrder)
{
    auto first = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    first->SetPrjID(QStringLiteral("AB0001"));
    first->SetPrjName(QStringLiteral("First"));
    // The first project brings the project table into being, so that columns can be added to it
    // below.
    db->PROJECT_Create(*first);
    const QString table = db->SQL_GetTableName(QStringLiteral("PRJMGR"));
    QuarvoPtr<TYClass_TableStructure> structure = db->DatabaseSystemStructure(QStringLiteral("PRJMGR"));
    ASSERT_NE(structure, nullptr);
    TYClass_FieldDefs* fields = structure->FieldDefs();
    // The title goes in before the report, the reverse of the order in which the extended text
    // lists them.
    fields->AddTextFieldDef(QStringLiteral("QUARVOGUID"), 38);
    fields->AddTextFieldDef(QStringLiteral("PRJ_TITLE"), 254);
    fields->AddTextFieldDef(QStringLiteral("PRJ_REPORT"), 30);
    Link().CheckTableInDB(table, tddl_CheckOrCreate, fields);

    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("AB0002"));
    params->SetPrjName(QStringLiteral("Second"));
    // One value per line: the first is the report, the second the title. Stored by position in the
    // table, R-1 would land in PRJ_TITLE.
    params->EnhancedProjectParams()->SetText(QStringLiteral("R-1\nTitle"));
    db->PROJECT_Create(*params);
    // Counts in the table itself, past the project list. The condition becomes part of the SQL as
    // it stands, so pass literals.
    const auto rows = [&](const char* Condition) {
        return Link()
            .YDO_FDC_ExecuteScalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, QString::fromLatin1(Condition)))
            .toLongLong();
    };
    EXPECT_EQ(rows("PRJ_ID = 'AB0002' AND PRJ_REPORT = 'R-1' AND PRJ_TITLE = 'Title'"), 1);

    ASSERT_TRUE(Reopen(qof_SkipLogin | qof_SkipRights));
    const TYClass_ProjectParams* listed = db->GetProjectList()->FindProjectParams(QStringLiteral("AB0002"));
    ASSERT_NE(listed, nullptr);
    // Read back, each line ends with CR LF, the last one included.
    EXPECT_EQ(listed->EnhancedProjectParams()->Text(), QStringLiteral("R-1\r\nTitle\r\n"));
    auto changed = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    // The listed entry is const, so the change is made on a copy.
    changed->AssignClass(listed);
    changed->EnhancedProjectParams()->SetText(QStringLiteral("R-2\nOther title"));
    ASSERT_TRUE(db->PRJMAN_HandleProjectParams(tecmd_update, *changed));
    EXPECT_EQ(rows("PRJ_ID = 'AB0002' AND PRJ_REPORT = 'R-2' AND PRJ_TITLE = 'Other title'"), 1);
}

TEST_F(DatabaseSystemsOpen, ProjectParametersMoveToTheStoredProjectOfAnotherDatabase)
{
    texts.Set(2465, QStringLiteral("The database %s could not be found."));
    texts.Set(2466, QStringLiteral("The project %s could not be found."));
    auto created = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    created->SetPrjID(QStringLiteral("AB12CD"));
    created->SetPrjName(QStringLiteral("Dam"));
    created->SetPrjAuthor(QStringLiteral("Ann"));
    created->SetPrjAlias(QStringLiteral("D1"));
    db->PROJECT_Create(*created);

    // The same database under another name in the program's list.
    auto databases = TY_Quarvo::CreateRoot<TYClass_Databases>();
    TYClass_Database* target = databases->DatabaseAt(
        databases->AddDatabase(FDC_DataBase, QStringLiteral("Target"), false, QString()));
    // Both databases reach the same tables, so the project created through db is found through the
    // target.
    target->Settings()->SetConnectionString(SystemUnderTest().ConnectionString);
    ASSERT_TRUE(target->QuarvoOpen(qom_Full, QString(), qof_SkipLogin | qof_SkipRights));

    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    // Differs from the stored project in the code, name and database, so a field that was not
    // taken over shows.
    params->SetPrjID(QStringLiteral("ZZ99ZZ"));
    params->SetPrjName(QStringLiteral("Old"));
    params->SetPrjDatabaseName(QStringLiteral("Elsewhere"));
    params->DatabaseNameChanged = true;
    // Nothing changes when the database or the project is not there.
    const struct {
        const char* Database;
        const char* Project;
        quint16 Error;
    } refused[] = {{"Nowhere", "AB12CD", 2465}, {"Target", "QQ11QQ", 2466}};
    for (const auto& r : refused) {
        try {
            databases->ChangeProjectParams(QString::fromLatin1(r.Database), QString::fromLatin1(r.Project),
                                           *params);
            ADD_FAILURE() << r.Project << " raised nothing";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), r.Error);
        }
        EXPECT_EQ(params->PrjID(), QStringLiteral("ZZ99ZZ"));
        EXPECT_EQ(params->PrjDatabaseName(), QStringLiteral("Elsewhere"));
    }

    // Both lookups ignore case, and the parameters take the stored spelling: TARGET gives Target,
    // ab12cd gives AB12CD.
    databases->ChangeProjectParams(QStringLiteral("TARGET"), QStringLiteral("ab12cd"), *params);
    EXPECT_EQ(params->PrjID(), QStringLiteral("AB12CD"));
    EXPECT_EQ(params->PrjName(), QStringLiteral("Dam"));
    EXPECT_EQ(params->PrjAuthor(), QStringLiteral("Ann"));
    EXPECT_EQ(params->PrjAlias(), QStringLiteral("D1"));
    EXPECT_EQ(params->PrjGUID(), created->PrjGUID());
    EXPECT_EQ(params->PrjDatabaseName(), QStringLiteral("Target"));
    // The parameters now agree with their database, so the mark of a pending change is gone.
    EXPECT_FALSE(params->DatabaseNameChanged);
}

}  // namespace
