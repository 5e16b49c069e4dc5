// The register reads, free IDs, layer-query tables, customer lookups and the
// permissions list on every database system: SQLite in the plain test run,
// each server in the server suites (see TYDODatabase_Systems_test.cpp).
#include "data/database/TYClass_Database.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStream.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseActions.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/download/Quarvo_ZipUtils.h"

#include <gtest/gtest.h>

namespace {

using DatabaseTest::SystemUnderTest;

// Runs the register, project, layer-query, archive-number and permissions operations against real
// tables on the system under test. SetUp opens a database without login or rights, drops what is
// left of the tables and prepares them anew, so a test starts from an empty register. Tests then
// write rows with plain SQL through Link(), call the TYClass_Database operation and compare its
// result with those rows. TearDown drops the tables while the link is still open, then lets go of
// the database and the registered structures.
class DatabaseSystemsRegister : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // Registers a bare pointer; the fixture's member keeps the object alive until TearDown has
        // set the pointer back to null.
        SetQuarvoSystemStructures(structures.get());
        // The text for the error number that the free-ID test provokes and checks.
        texts.Set(1608, QStringLiteral("In the table %s the largest value of the field %s is not a number."));
        texts.Set(11077, QStringLiteral("visible for everybody"));
        db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Systems"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Systems"));
        db->Settings()->SetConnectionString(SystemUnderTest().ConnectionString);
        // A failed ASSERT leaves SetUp and GoogleTest skips the test body, but TearDown still
        // runs, which is why it checks that db exists and is open.
        ASSERT_TRUE(db->QuarvoOpen(qom_Full, QString(), qof_SkipLogin | qof_SkipRights));
        // On a server the tables outlive the process, so a run that broke off before TearDown may
        // have left its rows behind.
        DropTables();
        db->STRUCTURE_PrepareDatabase();
    }
    void TearDown() override
    {
        // Dropping needs the open link, so it comes before the reset. The structures are
        // unregistered last, after the database is gone.
        if (db && db->IsOpen()) DropTables();
        db.reset();
        SetQuarvoSystemStructures(nullptr);
    }
    QStringList OwnTables()
    {
        QStringList names;
        // Tables that single tests make on top of the prepared ones; they need the schema prefix
        // because they are not looked up by descriptor.
        for (const char* table : {"YLQ_EXECUTE", "YLQ_RESDESC", "YLQ_LAYER", "LOC_VEKTSTM", "LOC_SONDREG"})
            names.append(Link().YDO_GetSchemaPrefixTabName(QString::fromLatin1(table)));
        return names;
    }
    void DropTables()
    {
        QStringList names = OwnTables();
        for (const TQuarvoSystemTable& table : QuarvoSystemTables())
            names.append(db->SQL_GetTableName(table.Descriptor));
        // A test makes only some of these tables, so each is checked before it is dropped. A name
        // listed twice does no harm either: the second check no longer finds it.
        for (const QString& name : names)
            if (Link().TableInDBExists(name)) Link().DropTableInDB(name);
    }
    TYDOBASDatabase& Link() { return *db->YDODatabase(); }
    void Run(const QString& SQL, const QVariantMap& Params = {}) { Link().ExecuteSQL(SQL, Params); }
    void AddLocation(const QString& Project, int Location, const QString& INVID, double X, double Y)
    {
        // The type is fixed to BH, which a test expects back, and INVID also fills LONGNAME. INVID
        // is not derived from Project and Location, so a test can let them disagree.
        Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, XCOORD, YCOORD, LONGNAME) "
                           "VALUES (:P, :L, 'BH', :I, :X, :Y, :N)")
                .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))),
            {{QStringLiteral("P"), Project},
             {QStringLiteral("L"), Location},
             {QStringLiteral("I"), INVID},
             {QStringLiteral("X"), X},
             {QStringLiteral("Y"), Y},
             {QStringLiteral("N"), INVID}});
    }
    // A table made through the layer's DDL, so that every system gets its own types.
    void MakeTable(const QString& Name, const QList<std::tuple<const char*, const char*, int>>& Fields)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        // The length is cast to quint8, so a field here can be at most 255 long.
        for (const auto& [field, type, length] : Fields)
            table->FieldDefs()->AddField(QString::fromLatin1(field), QString::fromLatin1(type),
                                         quint8(length), 0);
        Link().CreateTableInDB(table->FieldDefs(), Link().YDO_GetSchemaPrefixTabName(Name));
    }

    // Declared before db, so that it is destroyed after it.
    QuarvoPtr<TYClass_SystemStructures> structures;
    QuarvoPtr<TYClass_Database> db;
};

TEST_F(DatabaseSystemsRegister, RegisterRowsAndTheFreeUniqueID)
{
    QString project, location;
    // On an empty register the count starts at 1. Only the joined ten characters are compared
    // here; the split into six and four is checked below.
    db->OBJECT_GetFreeUniqueID(project, location);
    EXPECT_EQ(project + location, QStringLiteral("0000000001"));
    AddLocation(QStringLiteral("000012"), 7, QStringLiteral("0000120007ABC000"), 3512345.5, 5612345.5);
    // LOCID 8 and the 0006 in INVID disagree on purpose. The next free ID comes from the largest
    // INVID: 0000120007 plus 1 gives 000012 and 0008, whereas counting from LOCID 8 would give
    // 0009.
    AddLocation(QStringLiteral("000012"), 8, QStringLiteral("0000120006"), 3512345.5, 5612345.5);
    db->OBJECT_GetFreeUniqueID(project, location);
    EXPECT_EQ(project, QStringLiteral("000012"));
    EXPECT_EQ(location, QStringLiteral("0008"));

    TObjectLOCRegistry record;
    db->OBJECT_ReadLOCREG(QStringLiteral("000012"), 7, nullptr, QString(), record);
    EXPECT_EQ(record.INVID, QStringLiteral("0000120007ABC000"));
    EXPECT_DOUBLE_EQ(record.XCOORD, 3512345.5);
    EXPECT_EQ(db->OBJECT_GetObjectTypeDesc(QStringLiteral("0000120006")), QStringLiteral("BH"));
    QString name;
    // Both rows have the same coordinates. The location asked for is not reported as its own
    // duplicate, so the name that comes back is the other one.
    EXPECT_TRUE(db->OBJECT_HasDuplicateCoordinates(QStringLiteral("0000120006"), 3512345.5, 5612345.5, name));
    EXPECT_EQ(name, QStringLiteral("0000120007ABC000"));

    // Letters sort after digits, so this INVID becomes the largest value, and its first ten
    // characters cannot be counted up.
    AddLocation(QStringLiteral("000013"), 1, QStringLiteral("ABCDEFGHIJ000000"), 1, 1);
    // Caught by hand instead of with EXPECT_THROW, because the error number is checked as well.
    try {
        db->OBJECT_GetFreeUniqueID(project, location);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1608);
    }
}

// A project ID longer than PRJ_ID's six characters names no project on any
// system (Firebird refused it as a parameter with "string right
// truncation"): the lists are empty, the project does not exist, and its
// condition finds no row; a stored one of six is found as before.
TEST_F(DatabaseSystemsRegister, AProjectIDLongerThanSixNamesNoProject)
{
    db->PRJMAN_Prepare();
    // The stored project is what a shortened ID would hit: ABC1234 and ABC123ABC123, cut to six
    // characters, both give ABC123.
    AddLocation(QStringLiteral("ABC123"), 1, QStringLiteral("ABC1230001"), 1, 1);
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME) VALUES ('ABC123', 'Six')")
            .arg(db->SQL_GetTableName(QStringLiteral("PRJMGR"))));
    for (const char* id : {"ABC1234", "ABC123ABC123", "?ABC1234"}) {
        SCOPED_TRACE(id);
        const QString project = QString::fromLatin1(id);
        auto locations = TY_Quarvo::CreateRoot<TYClass_Table>();
        db->PROJECT_GetLocationList(project, *locations);
        EXPECT_EQ(locations->GetRecordCount(), 0);
        EXPECT_FALSE(db->PRJMAN_PrjIdExists(project));
        QVariantMap params;
        // Fills params with the values its condition text refers to, so it has to run before the
        // query is built and both must be used together.
        const QString condition = Link().SQL_GetProjectIDCondition(project, params);
        EXPECT_EQ(
            Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                                             .arg(db->SQL_GetTableName(QStringLiteral("LOCREG")), condition),
                                         params),
            QStringLiteral("0"));
        QStringList types;
        db->OBJECTTYPE_GetObjectTypes(types, project);
        EXPECT_TRUE(types.isEmpty());
    }
    // The counter-check: operations that found nothing for any ID would pass the loop above. The
    // last lookup also shows that case does not matter, as abc123 finds ABC123.
    auto locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    db->PROJECT_GetLocationList(QStringLiteral("ABC123"), *locations);
    EXPECT_EQ(locations->GetRecordCount(), 1);
    EXPECT_TRUE(db->PRJMAN_PrjIdExists(QStringLiteral("abc123")));
}

TEST_F(DatabaseSystemsRegister, LayerQueryRunsAreDeletedFromAllThreeTables)
{
    db->LAYERQUERIES_PrepareTables();
    const QString execute = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_EXECUTE"));
    const QString layers = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_LAYER"));
    // Two runs that differ only in their ID, so that deleting 7 has a neighbour it must leave
    // alone.
    for (int run : {7, 8}) {
        Run(QStringLiteral("INSERT INTO %1 (YLQ_ID, YLQ_NAME) VALUES (:R, 'Sand')").arg(execute),
            {{QStringLiteral("R"), run}});
        Run(QStringLiteral(
                "INSERT INTO %1 (PRJ_ID, LOCID, RECID, YLQ_ID, DEPTHTO) VALUES ('AB0001', 1, 1, :R, 2.5)")
                .arg(layers),
            {{QStringLiteral("R"), run}});
    }
    // Run 7 is still stored at this point, so the key has to refuse a second one. After the delete
    // the same insert would no longer prove anything.
    EXPECT_THROW(Run(QStringLiteral("INSERT INTO %1 (YLQ_ID) VALUES (7)").arg(execute)), EYdoDatabaseError);
    db->LAYERQUERIES_DeleteExecutedQuery(7);
    QuarvoPtr<TYClass_Table> runs = TY_Quarvo::CreateRoot<TYClass_Table>();
    db->LAYERQUERIES_GetExecutedQueries(*runs);
    ASSERT_EQ(runs->RecordCount(), 1);
    EXPECT_EQ(runs->GetRecordFieldData(0, runs->FindFieldIndex(QStringLiteral("YLQ_ID"))),
              QStringLiteral("8"));
    QuarvoPtr<TYClass_Table> target = db->TABLE_CreateFromSystemStructure(QStringLiteral("YLQLAYER"));
    // Both runs stored a layer for the same project and location. The single row found is that of
    // run 8; with the layer of run 7 left behind there would be two.
    db->TABLES_GLQLayers(*target, QStringLiteral("1"), QStringLiteral("AB0001"));
    ASSERT_EQ(target->RecordCount(), 1);
    EXPECT_EQ(target->GetRecordFieldData(0, target->FindFieldIndex(QStringLiteral("DEPTHTO"))),
              QStringLiteral("2.5"));
}

TEST_F(DatabaseSystemsRegister, ArchiveNumbersAndDataSequenceBlobs)
{
    MakeTable(QStringLiteral("LOC_VEKTSTM"),
              {{"INVID", "C", 16}, {"TK25", "C", 4}, {"ARFACHEXT", "C", 4}, {"ARNUM", "N", 10}});
    const QString archive = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_VEKTSTM"));
    Run(QStringLiteral("INSERT INTO %1 VALUES ('A1', '4740', 'B', 12)").arg(archive));
    // Names its columns and leaves out INVID, which stays NULL.
    Run(QStringLiteral("INSERT INTO %1 (TK25, ARFACHEXT, ARNUM) VALUES ('4740', 'B', 20)").arg(archive));
    // Number 12 belongs to A1: it is taken when A9 asks, but not when A1 itself asks in the next
    // check.
    EXPECT_TRUE(db->OBJECT_HasARNUM(QStringLiteral("KELDVEKT"), QStringLiteral("A9"), QStringLiteral("4740"),
                                    QStringLiteral("B"), 12));
    EXPECT_FALSE(db->OBJECT_HasARNUM(QStringLiteral("KELDVEKT"), QStringLiteral("A1"), QStringLiteral("4740"),
                                     QStringLiteral("B"), 12));
    // 20 plus 1 gives 21. In SQL, comparing a NULL INVID with 'A9' is neither true nor false, so a
    // plain "not equal" condition would lose that row and the result would be 13.
    EXPECT_EQ(db->OBJECT_GetNextARNUM(QStringLiteral("KELDVEKT"), QStringLiteral("A9"),
                                      QStringLiteral("4740"), QStringLiteral("B")),
              21)
        << "a row without INVID belongs to no location";

    MakeTable(QStringLiteral("LOC_SONDREG"),
              {{"PRJ_ID", "C", 6}, {"LOCID", "N", 4}, {"SNDID", "N", 3}, {"SNDDATA", "B", 0}});
    const QString sequences = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_SONDREG"));
    // The row is written without its blob, which YDO_PutBlobData then puts into the row its
    // condition selects.
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, SNDID) VALUES ('AB0001', 3, 2)").arg(sequences));
    // The ü lies outside ASCII, so the text only comes back equal if reading undoes both steps,
    // the unpacking first and then the ANSI encoding. Tabs and line ends must survive too.
    const QString text = QStringLiteral("1.5\t12\r\n2.0\tGrün\r\n");
    TQuarvoStream stream;
    stream.SetBytes(EncodeSystemAnsi(text));
    ZipStreamInPlace(stream, QStringLiteral("SNDDATA"));
    Link().YDO_PutBlobData(sequences, QStringLiteral("SNDDATA"), QStringLiteral("LOCID = 3"), stream);
    QString blob;
    db->OBJECT_ReadDataSequenceBlob(QStringLiteral("AB0001"), 3, blob, QStringLiteral("SONDREG"), 2);
    EXPECT_EQ(blob, text);
}

TEST_F(DatabaseSystemsRegister, ThePermissionsListJoinsTheProjectNames)
{
    // Stands in for the query subsystem and records its calls, which shows below what the list
    // loaded.
    DatabaseTest::FakeQueryServices queries;
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME, PRJ_TYPE) VALUES ('AB0001', 'Dam', 'P')")
            .arg(db->SQL_GetTableName(QStringLiteral("PRJMGR"))));
    const QString defs = db->SQL_GetTableName(QStringLiteral("PRJDEFS"));
    const QString insert =
        QStringLiteral("INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME) VALUES (:P, :I, :K, :N)")
            .arg(defs);
    // One row for each case: a project with a name, a pool without a PRJMGR row, whose project
    // name stays empty, and a kind that the list leaves out.
    const std::tuple<const char*, int, const char*, const char*> rows[] = {
        {"AB0001", 1, "LOCQUERY", "Boreholes"},
        {"DBDEF", 2, "LOCGROUP", "Picked"},
        {"AB0001", 3, "YLQEXEC", "7"}};
    for (const auto& [pool, id, kind, name] : rows)
        Run(insert, {{QStringLiteral("P"), QString::fromLatin1(pool)},
                     {QStringLiteral("I"), id},
                     {QStringLiteral("K"), QString::fromLatin1(kind)},
                     {QStringLiteral("N"), QString::fromLatin1(name)}});
    TQuarvoStream stream;
    // The length is given because the data starts with a zero byte, at which QByteArray would
    // otherwise end the string and hold nothing.
    stream.SetBytes(QByteArray("\x00\x01\x02\xff", 4));
    Link().YDO_PutBlobData(defs, QStringLiteral("OBJ_DATA"), QStringLiteral("OBJ_ID = 1"), stream);

    QuarvoPtr<TYClass_DatabaseActions> actions = TY_Quarvo::CreateRoot<TYClass_DatabaseActions>();
    actions->SetupActions(db.get());
    // Relies on this action being the first one set up; the check below stops the test if another
    // type stands there.
    auto* view = QuarvoCast<TYClass_DatabaseAction_QueryGroupRestrictionView>(actions->ActionAt(0));
    ASSERT_NE(view, nullptr);
    view->BeforeCreateUserUI();
    const std::vector<TQueryGroupRestrictionRow>& list = view->BuildList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ProjectName, QStringLiteral("Dam"));
    EXPECT_EQ(list[1].ProjectName, QString());
    ASSERT_EQ(queries.Calls.size(), 1) << "only the row with a stream is loaded";
    EXPECT_EQ(queries.Calls[0].Args, QStringList{QStringLiteral("000102ff")}) << "the blob's bytes";
    view->DeleteQuery(QStringLiteral("DBDEF"), 2);
    // Three rows less the deleted one. The YLQEXEC row, absent from the list, is still in the
    // table.
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + defs),
              QStringLiteral("2"));
}

}  // namespace
