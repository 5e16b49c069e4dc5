// The projects a database opens: found in its cache or opened from its
// project list, closed again, gone with the close of the database; what they
// know of themselves and their locations; what the database state and the
// project's options leave writable.
#include "data/database/TYClass_Database.h"

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/OpenedDatabaseTest.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"

#include <QTemporaryDir>

namespace {

using DatabaseTest::OpenedDatabaseTest;

// Opens projects through a real test database and checks the cache, the services called on
// opening, the strings and numbers a project gives, and the permission checks. The set-up stores
// two projects, AB0001 without options and AB0002 with the read-only option, while ZZ0009 stands
// for an ID that no row has. Rows must be in the table before the project list is first read,
// because the database keeps that list. Status flags take effect by reopening the database, which
// also drops the projects opened before.
class DatabaseProjectsCache : public OpenedDatabaseTest {
protected:
    void SetUp() override
    {
        // The base comes first: the inserts below need its open database and link.
        OpenedDatabaseTest::SetUp();
        AddProject("AB0001", "Dam", "0");
        AddProject("AB0002", "Quarry", QString::number(prjo_ReadOnly));
    }
    void AddProject(const QString& ID, const QString& Name, const QString& Options)
    {
        // The table name comes from the database and is set into the text, while the values are
        // bound as parameters. 'P', 'ann' and 'Geo' are the same for each project; the tests below
        // look for 'ann' as the author.
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME, PRJ_TYPE, PRJ_OPT, PRJ_USER, PRJ_PATH) "
                           "VALUES (:ID, :NAME, 'P', :OPT, 'ann', 'Geo')")
                .arg(db->SQL_GetTableName(QStringLiteral("PRJMGR"))),
            {{QStringLiteral("ID"), ID}, {QStringLiteral("NAME"), Name}, {QStringLiteral("OPT"), Options}});
    }
    void AddLocation(const QString& ProjectID, int LocationID)
    {
        // Adds a bare location row with its project and number, which is what the search for a
        // free number needs.
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE) VALUES (:P, :L, 'BH')")
                              .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))),
                          {{QStringLiteral("P"), ProjectID}, {QStringLiteral("L"), LocationID}});
    }
    // Reopens the database with these status flags as a kind-5 right of all users.
    void ReopenWithStatusFlags(quint32 Flags)
    {
        ReopenWithRights(5, {QString::number(Flags)});
        // Makes sure the right has reached the database; otherwise the cases would be judged under
        // other flags than they name.
        ASSERT_EQ(db->StatusFlags(), Flags);
    }
};

TEST_F(DatabaseProjectsCache, ANeededProjectIsOpenedOnceFromTheListAndClosedAgain)
{
    // Asking for the cache creates it but opens no project, so the count starts at 0.
    TYClass_DatabaseProjectsCache* cache = db->GetDatabaseProjectsCache();
    EXPECT_EQ(cache->Count(), 0);
    EXPECT_EQ(db->PROJECT_Needed(QStringLiteral("ZZ0009")), nullptr) << "unknown: none, nothing cached";
    EXPECT_EQ(cache->Count(), 0);

    // Written in small letters on purpose: the lookup ignores case, and the project still bears
    // the ID as the list spells it.
    TYClass_DatabaseProject* project = db->PROJECT_Needed(QStringLiteral("ab0001"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetProjectID(), QStringLiteral("AB0001"));
    EXPECT_EQ(project->GetProjectName(), QStringLiteral("Dam"));
    EXPECT_EQ(project->GetProjectParams()->PrjAuthor(), QStringLiteral("ann"));
    EXPECT_EQ(project->GetDatabase(), db.get());
    EXPECT_EQ(db->PROJECT_Needed(QStringLiteral("AB0001")), project) << "the open one again";
    EXPECT_EQ(cache->FindProject(QStringLiteral("Ab0001")), project);
    EXPECT_EQ(cache->Count(), 1);
    // The project holds a copy: the list's entry is not the project's.
    EXPECT_NE(project->GetProjectParams(), db->GetProjectList()->FindProjectParams(QStringLiteral("AB0001")));

    // A second open project shows that closing the first removes that entry and no other.
    TYClass_DatabaseProject* other = db->PROJECT_Needed(QStringLiteral("AB0002"));
    // From here on project points to a freed object, so the checks below go by ID or by the other
    // project.
    db->PROJECT_Close(project);
    EXPECT_EQ(cache->Count(), 1);
    EXPECT_EQ(cache->FindProject(QStringLiteral("AB0001")), nullptr);
    EXPECT_EQ(cache->FindProject(QStringLiteral("AB0002")), other);

    // A project of another database leaves this cache alone.
    QuarvoPtr<TYClass_DatabaseProject> stranger = TY_Quarvo::CreateRoot<TYClass_DatabaseProject>();
    db->PROJECT_Close(stranger.get());
    db->PROJECT_Close(nullptr);
    EXPECT_EQ(cache->Count(), 1);

    db->QuarvoClose();
    // The cache is asked for anew instead of through the pointer taken at the start, which need
    // not outlive the close.
    EXPECT_EQ(db->GetDatabaseProjectsCache()->Count(), 0) << "the close takes the open projects";
}

TEST_F(DatabaseProjectsCache, OpeningRegistersTheObjectsAndLoadsTheQueriesThroughTheServices)
{
    // Opened before the fake services exist, so both steps of PROJECT_Open are skipped.
    TYClass_DatabaseProject* bare = db->PROJECT_Needed(QStringLiteral("AB0001"));
    ASSERT_NE(bare, nullptr) << "without the services a project opens all the same";
    EXPECT_EQ(bare->ProjectQueries(), nullptr);

    DatabaseTest::FakeObjectServices objects;
    DatabaseTest::FakeQueryServices queries;
    // Has to be a project that is not open yet: for AB0001 the cached one would come back and no
    // service would be called.
    TYClass_DatabaseProject* project = db->PROJECT_Needed(QStringLiteral("AB0002"));
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(objects.Calls.size(), 1);
    EXPECT_EQ(objects.Calls[0].Operation, QStringLiteral("RegisterProjectObjects"));
    // The argument is the very project that is returned, so the registration worked on the cached
    // object and not on a passing copy.
    EXPECT_EQ(objects.Calls[0].Args, QStringList{DatabaseTest::SeamObjectText(project)});
    ASSERT_EQ(queries.Calls.size(), 1);
    EXPECT_EQ(queries.Calls[0].Operation, QStringLiteral("CreateProjectQueries"));
    EXPECT_NE(project->ProjectQueries(), nullptr) << "the project owns its loaded queries";

    // A project whose objects cannot be registered is not left in the cache.
    db->PROJECT_Close(project);
    // With the project closed above, the next request must open it again and so runs into the
    // raised error. Without that close it would be found in the cache and nothing would throw.
    objects.Raise.insert(QStringLiteral("RegisterProjectObjects"));
    EXPECT_ANY_THROW(db->PROJECT_Needed(QStringLiteral("AB0002")));
    EXPECT_EQ(db->GetDatabaseProjectsCache()->FindProject(QStringLiteral("AB0002")), nullptr);
    // The one left is AB0001, opened at the start; the failed opening took back its own entry and
    // nothing else.
    EXPECT_EQ(db->GetDatabaseProjectsCache()->Count(), 1);
}

TEST_F(DatabaseProjectsCache, TheProjectNamesItselfAndItsFirstFreeLocation)
{
    TYClass_DatabaseProject* project = db->PROJECT_Needed(QStringLiteral("AB0001"));
    ASSERT_NE(project, nullptr);
    // With the name the string ends in a comma, a blank and the name; passing false or having an
    // empty name leaves off that whole tail, comma included.
    EXPECT_EQ(project->PROJECT_CreateString(), QStringLiteral("P,Geo,AB0001, Dam"));
    EXPECT_EQ(project->PROJECT_CreateString(false), QStringLiteral("P,Geo,AB0001"));
    // Changes the open project's own copy of the parameters; the list and the table keep the name
    // "Dam".
    project->GetProjectParams()->SetPrjName(QString());
    EXPECT_EQ(project->PROJECT_CreateString(), QStringLiteral("P,Geo,AB0001"));

    EXPECT_EQ(project->OBJECT_GetFirstFreeID(), 1) << "no location yet";
    AddLocation(QStringLiteral("AB0001"), 3);
    AddLocation(QStringLiteral("AB0001"), 17);
    AddLocation(QStringLiteral("AB0002"), 40);  // another project's numbers do not count
    // One above the highest number, 17 + 1 = 18. The gap between 3 and 17 is not filled, and the
    // 40 of AB0002 would have given 41.
    EXPECT_EQ(project->OBJECT_GetFirstFreeID(), 18);

    // Outside a database a project has no database to name nor to ask.
    QuarvoPtr<TYClass_DatabaseProject> loose = TY_Quarvo::CreateRoot<TYClass_DatabaseProject>();
    EXPECT_EQ(loose->GetDatabase(), nullptr);
    // The leading "P" stays, while the places for database name and project ID are empty between
    // and after the commas.
    EXPECT_EQ(loose->PROJECT_CreateString(), QStringLiteral("P,,"));
    EXPECT_EQ(loose->OBJECT_GetFirstFreeID(), 1);
}

TEST_F(DatabaseProjectsCache, ReadOnlyComesFromTheDatabaseStateOrTheProject)
{
    struct Case {
        quint32 Flags;
        bool Plain;     // AB0001, options 0
        bool ReadOnly;  // AB0002, read-only option
    };
    // AB0002 is read-only in each row through its own option, so the Plain column shows what the
    // flags do. The last row has flags that forbid new objects and document changes, yet neither
    // makes the project as a whole read-only.
    const Case cases[] = {
        {0, false, true},
        {dbsf_ReadOnly, true, true},
        {dbsf_QueriesOnly, true, true},
        {dbsf_NoNewObjects | dbsf_DocumentsReadOnly, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flags);
        // Reopening leaves no project open, so the options checked below come from the project
        // list.
        ReopenWithStatusFlags(c.Flags);
        EXPECT_EQ(db->PROJECT_IsReadOnly(QStringLiteral("AB0001")), c.Plain);
        EXPECT_EQ(db->PROJECT_IsReadOnly(QStringLiteral("AB0002")), c.ReadOnly);
        EXPECT_EQ(db->PROJECT_IsReadOnly(QStringLiteral("ZZ0009")), c.Plain)
            << "no parameters: the state alone";
    }
    // The open project's options count, as its editor changed them.
    ReopenWithStatusFlags(0);
    // The new option is set on the open project and not written to the table. The list entry still
    // has 0, so a true result proves that the open project is asked first.
    db->PROJECT_Needed(QStringLiteral("AB0001"))->GetProjectParams()->SetPrjOptions(prjo_ReadOnly);
    EXPECT_TRUE(db->PROJECT_IsReadOnly(QStringLiteral("AB0001")));
}

TEST_F(DatabaseProjectsCache, TheCanFamilyWeighsTheDatabaseStateAndTheProjectOptions)
{
    struct Case {
        quint32 Flags;
        qint32 Options;
        // add (and import), delete, measurement data, documents, queries, export
        bool Add, Delete, MesData, Documents, Queries, Export;
    };
    // The first seven rows vary the project's options under an unrestricted database, the others
    // vary the flags with options 0. The hidden option and the flags against creating or deleting
    // projects must leave all six answers true. Under dbsf_QueriesOnly queries and export remain.
    const Case cases[] = {
        {0, 0, true, true, true, true, true, true},
        {0, prjo_ReadOnly, false, false, false, false, false, true},
        {0, prjo_NoNewObjects, false, true, true, true, true, true},
        {0, prjo_NoDeleteObjects, true, false, true, true, true, true},
        {0, prjo_QueriesReadOnly, true, true, true, true, false, true},
        {0, prjo_NoExport, true, true, true, true, true, false},
        {0, prjo_Hidden, true, true, true, true, true, true},
        {dbsf_ReadOnly, 0, false, false, false, false, false, true},
        {dbsf_QueriesOnly, 0, false, false, false, true, true, true},
        {dbsf_NoNewObjects, 0, false, true, true, true, true, true},
        {dbsf_DocumentsReadOnly, 0, true, true, true, false, true, true},
        {dbsf_NoProjectCreate | dbsf_NoProjectDelete, 0, true, true, true, true, true, true},
    };
    // Differs from the 0 of the first case, so the first pass does reopen the database.
    quint32 flags = ~0u;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.Flags << ", options " << c.Options);
        // Cases in a row with equal flags share one opening: the seven rows with flags 0 reopen it
        // once. Keep rows with the same flags together when adding some.
        if (c.Flags != flags) ReopenWithStatusFlags(flags = c.Flags);
        // Each case overwrites the options of the open project, so nothing carries over from the
        // case before, even where the database was not reopened.
        db->PROJECT_Needed(QStringLiteral("AB0001"))->GetProjectParams()->SetPrjOptions(c.Options);
        const QString id = QStringLiteral("AB0001");
        EXPECT_EQ(db->PROJECT_CanAddObjects(id), c.Add);
        // Importing is held to the same column as adding, so the two must give the same answer in
        // each case.
        EXPECT_EQ(db->PROJECT_CanImportObjects(id), c.Add);
        EXPECT_EQ(db->PROJECT_CanDeleteObjects(id), c.Delete);
        EXPECT_EQ(db->PROJECT_CanEditMesData(id), c.MesData);
        EXPECT_EQ(db->PROJECT_CanEditDocuments(id), c.Documents);
        EXPECT_EQ(db->PROJECT_CanEditQueries(id), c.Queries);
        EXPECT_EQ(db->PROJECT_CanExportObjects(id), c.Export);
    }
    // A project without parameters is held back by the state alone.
    ReopenWithStatusFlags(0);
    // ZZ0009 is in neither the cache nor the list, so there are no options that could hold it
    // back.
    EXPECT_TRUE(db->PROJECT_CanAddObjects(QStringLiteral("ZZ0009")));
    EXPECT_TRUE(db->PROJECT_CanDeleteObjects(QStringLiteral("ZZ0009")));
    EXPECT_TRUE(db->PROJECT_CanExportObjects(QStringLiteral("ZZ0009")));
    ReopenWithStatusFlags(dbsf_NoNewObjects);
    // The flag alone is enough to refuse, even with no project parameters to look at.
    EXPECT_FALSE(db->PROJECT_CanAddObjects(QStringLiteral("ZZ0009")));
}

}  // namespace
