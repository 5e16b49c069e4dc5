// The results of a generator in the database: counted and deleted with
// both levels below them, only in the generator's project, on SQLite and
// on every database server of the test set-up.
#include "geotech/kernel/TQuarvoAnalysisResults.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "geotech/model/MorvelConfigTestSupport.h"
#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

// Initialised at namespace scope so that the environment is registered before the tests run.
// GoogleTest takes ownership of it; the pointer exists only to make the call happen.
const auto* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Six characters, the width of the PRJ_ID columns created below.
const QString ProjectA = QStringLiteral("ABC123");
const QString ProjectB = QStringLiteral("XYZ999");
const QString Generator = QStringLiteral("{00000000-0000-0000-0000-0000000000A0}");

// Gives each test two empty tables, the object types that use them and an object access on the
// database under test.
class KernelResultsSystems : public MorvelTest::MorvelFixture {
protected:
    static constexpr const char* kTables[] = {"QUARVO_LOC_LOCREG", "QUARVO_LOC_Y1GROOPT"};
    void SetUp() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectDatabaseServices();
        // Describes the general table in memory. Its fields must agree with the CREATE TABLE
        // statement further down: the text fields are 40 wide in both, enough for a GUID of 38
        // characters with its braces.
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* general = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        general->GetDescription()->SetTab_Desc(QStringLiteral("Y1GROOPT"));
        general->GetDescription()->SetTab_Type(1);
        general->GetDescription()->SetIsMainTab(true);
        general->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        general->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        for (const char* f : {"LONGNAME", "OBJECTGUID", "PARENTGUID"})
            general->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
        general->GetFieldDefs()->AddField(QStringLiteral("OBJECTOPT"), QStringLiteral("N"), 4, 0);
        // The three types share one core table, which is why a single query can find results of
        // either level.
        for (const char* type : {"AR", "GM", "FD"}) {
            auto* t = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            t->SetDescriptor(QString::fromLatin1(type));
            t->CoreTableNames()->AddString(QStringLiteral("Y1GROOPT"));
        }
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        db = DatabaseTest::OpenTestDatabase(QStringLiteral("Geo"),
                                            DatabaseTest::SystemUnderTest().ConnectionString);
        // Removes tables left by a test that ended without its clean-up; the CREATE statements
        // would fail on them.
        DropTables();
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID "
                           "INTEGER, LOCTYPE VARCHAR(8), INVID VARCHAR(16), OPT_PARAM INTEGER)"));
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_Y1GROOPT (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                           "RECID INTEGER, LONGNAME VARCHAR(40), OBJECTGUID VARCHAR(40), "
                           "PARENTGUID VARCHAR(40), OBJECTOPT INTEGER)"));
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    }
    void TearDown() override
    {
        // Drops only on an open connection outside a transaction. SetUp may have stopped early, so
        // db can be null here.
        if (db && Link().FIsOpen() && Link().TransactionDepth() == 0) DropTables();
        // The access and the database are released while the registered services and structures
        // still exist.
        Access.reset();
        db.reset();
        // The global pointer is cleared before the fixture destroys Structures, or it would be
        // left dangling.
        SetQuarvoSystemStructures(nullptr);
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    void DropTables()
    {
        QStringList tables;
        for (const char* table : kTables)
            tables << QString::fromLatin1(table);
        DatabaseTest::DropExistingTables(Link(), tables);
    }
    TYDOBASDatabase& Link() { return *db->YDODatabase(); }
    // Writes one object as a row in each table, joined by project and LOCID. Both statements take
    // the same map, though the first names only P, L and T.
    void Object(const QString& Project, int LocID, const char* Type, const QString& GUID,
                const QString& Parent, int Opt)
    {
        const QVariantMap params{{QStringLiteral("P"), Project},
                                 {QStringLiteral("L"), LocID},
                                 {QStringLiteral("T"), QString::fromLatin1(Type)},
                                 {QStringLiteral("G"), GUID},
                                 {QStringLiteral("R"), Parent},
                                 {QStringLiteral("O"), Opt}};
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, OPT_PARAM) "
                                         "VALUES (:P, :L, :T, 0)"),
                          params);
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_Y1GROOPT (PRJ_ID, LOCID, RECID, OBJECTGUID, "
                                         "PARENTGUID, OBJECTOPT) VALUES (:P, :L, 1, :G, :R, :O)"),
                          params);
    }
    // Reads the registry table, not the one the code under test queries, so it shows whether the
    // objects themselves are gone.
    QStringList Left(const QString& Project)
    {
        QStringList ids;
        Link().ReadFieldValues(
            QStringLiteral("SELECT LOCID FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = :P ORDER BY LOCID"),
            {{QStringLiteral("P"), Project}}, ids);
        return ids;
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_Database> db;
    QuarvoPtr<TYClass_DBData_Object> Access;
};

}  // namespace

// Builds a generator with two analysis results and three parts, an unrelated object, and a second
// project with the same GUIDs, then checks what is found, deleted and left.
TEST_F(KernelResultsSystems, AllThreeLevelsGoAndOnlyInTheGeneratorsProject)
{
    const QString r1 = QStringLiteral("{00000000-0000-0000-0000-0000000000B1}");
    const QString r2 = QStringLiteral("{00000000-0000-0000-0000-0000000000B2}");
    // Its parent is empty, so it is not among its own results and must survive.
    Object(ProjectA, 1, "AR", Generator, QString(), 1);  // the generator itself
    Object(ProjectA, 2, "AR", r1, Generator, 2);
    Object(ProjectA, 3, "GM", QStringLiteral("{M1}"), r1, 2);
    Object(ProjectA, 4, "FD", QStringLiteral("{F1}"), r1, 2);
    Object(ProjectA, 5, "AR", r2, Generator, 2);
    Object(ProjectA, 6, "GM", QStringLiteral("{M2}"), r2, 2);
    // Has the type of a part but a foreign parent: a deletion that went by type would take it.
    Object(ProjectA, 7, "GM", QStringLiteral("{M0}"), QStringLiteral("{other}"), 2);
    // A copy of the project kept the GUIDs: its results are its own.
    Object(ProjectB, 2, "AR", r1, Generator, 2);
    Object(ProjectB, 3, "GM", QStringLiteral("{M1}"), r1, 2);

    EXPECT_TRUE(HasAnalysisResults(*db, ProjectA, Generator));
    // This GUID differs from the generator's in its last digit only.
    EXPECT_FALSE(HasAnalysisResults(*db, ProjectA, QStringLiteral("{00000000-0000-0000-0000-0000000000A9}")));
    // A GUID text is a value, never part of the statement.
    EXPECT_FALSE(HasAnalysisResults(*db, ProjectA, QStringLiteral("x' OR '1'='1")));
    // (A project ID is six characters, which some systems check on binding.)
    EXPECT_FALSE(HasAnalysisResults(*db, QStringLiteral("'OR 1="), Generator));
    // Only the direct children, LOCID 2 and 5, are expected; the parts below them belong to the
    // next level.
    const QList<TAnalysisResultRow> rows = ReadAnalysisResultRows(*db, ProjectA, Generator);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].LocID, 2);
    EXPECT_EQ(rows[0].ObjectGUID, r1);

    QStringList progress;
    // Two analysis results and the parts 3, 4 and 6 make 5.
    EXPECT_EQ(
        DeleteAnalysisResults(*db, *Access, ProjectA, Generator, [&](const QString& g) { progress << g; }),
        5);
    // Progress is told of the analysis results only, in LOCID order, not of their parts.
    EXPECT_EQ(progress, QStringList({r1, r2}));
    EXPECT_EQ(Left(ProjectA), QStringList({"1", "7"}));
    // These LOCIDs were also deleted in project A, so a delete by LOCID without the project would
    // show here.
    EXPECT_EQ(Left(ProjectB), QStringList({"2", "3"}));
    EXPECT_FALSE(HasAnalysisResults(*db, ProjectA, Generator));
    EXPECT_TRUE(HasAnalysisResults(*db, ProjectB, Generator));
    // A second call finds nothing and returns 0; it also runs without a progress callback.
    EXPECT_EQ(DeleteAnalysisResults(*db, *Access, ProjectA, Generator), 0);
}
