// The comparison of two databases: objects gathered into the two lists,
// linked automatically and by hand, and every link compared; neither
// database is written.
#include "model/comparison/Quarvo_ComparisonClasses.h"
#include "model/comparison/TY_QuarvoCompareProcessing.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include "core/EQuarvoError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>

#include <gtest/gtest.h>

namespace {

// An object node or an object query node of the object manager.
class FakeNode : public IQuarvoCompareNode {
public:
    // The objects are taken by value and moved, so a braced list in the call becomes the node's
    // own. The database is held by reference and has to outlive the node.
    FakeNode(TYClass_Database& Database, QList<TCompareNodeObject> Objects)
        : FDatabase(Database), FObjects(std::move(Objects))
    {
    }
    TYClass_Database* CompareNodeDatabase() const override { return &FDatabase; }
    bool CompareNodeObjects(QList<TCompareNodeObject>& Objects) override
    {
        // Replaces what the caller's list held, so the node's objects are the whole result.
        Objects = FObjects;
        return true;
    }

private:
    TYClass_Database& FDatabase;
    QList<TCompareNodeObject> FObjects;
};

// Runs while the static objects of the program are made, so the environment is known before Google
// Test starts the tests. Google Test owns the object; the pointer is there to give the call a
// place at namespace scope.
const auto* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Boreholes "BH" (general data BHLOC, layers BHLAY, readings BHVAL) in
// SQLite databases on files of the test's folder.
class CompareDatabases : public ::testing::Test {
protected:
    // These tables are dropped before a database is set up and again at the end, and RowChecksum
    // reads exactly these. A table added to the fixture belongs here too, or it is neither cleaned
    // up nor compared.
    inline static const QStringList kTables{
        QStringLiteral("QUARVO_LOC_LOCREG"),   QStringLiteral("QUARVO_LOC_BHLOC"),
        QStringLiteral("QUARVO_LOC_BHLAY"),    QStringLiteral("QUARVO_LOC_BHVAL"),
        QStringLiteral("QUARVO_LOC_S3SCHTIT"), QStringLiteral("QUARVO_LOC_S3SCHDAT")};
    // The order matters: the classes are registered before CreateRoot makes objects of them, and
    // the definitions are complete before ObjectTypes is built from them.
    void SetUp() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoComparisonClasses();
        RegisterQuarvoObjectDatabaseServices();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The general data hold the four fields by which objects can be linked: QUARVOGUID, BID,
        // LONGNAME and SHORTNAME.
        Structure("BHLOC", 1, {"LONGNAME", "SHORTNAME", "BID", "QUARVOGUID"}, true);
        // The switches are virtual and are asked here, not in a constructor, where the override of
        // a derived fixture would not be reached yet.
        if (LayerComponents()) {
            Structure("BHLAY", 2, {"DEPTHTO", "LAYERID", "LAYERCNTR", "SOIL"});
            Defs->FindDefinitionsCoreStructure(QStringLiteral("BHLAY"))
                ->GetDescription()
                ->SetLayerHasComponents(true);
        } else {
            Structure("BHLAY", 2, {"DEPTH", "SOIL"});
        }
        // Made without extra fields, because Structure would make them texts of 40 characters. The
        // two readings have to be numbers with their own decimals, which the loop below adds: 4
        // for DEPTH, as in NUMERIC(12,4), and 6 for READING.
        Structure("BHVAL", 9, {});
        for (const auto& [field, decimals] : {std::pair{"DEPTH", 4}, std::pair{"READING", 6}})
            Defs->FindDefinitionsCoreStructure(QStringLiteral("BHVAL"))
                ->GetFieldDefs()
                ->AddField(QString::fromLatin1(field), QStringLiteral("N"), 12, quint8(decimals));
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        // The same "BH" that Borehole writes to LOCTYPE, which ties the stored objects to this
        // type.
        type->SetDescriptor(QStringLiteral("BH"));
        for (const char* t : {"BHLOC", "BHLAY", "BHVAL"})
            type->CoreTableNames()->AddString(QString::fromLatin1(t));
        // Only the type depends on this switch. Database creates both version tables in every
        // case, so without it they are there and stay unused.
        if (LayerVersions()) {
            // The versions' titles and their layers, told apart by INTV.
            Structure("S3SCHTIT", 18, {"INTV", "INTGRUPPE", "INTNEU", "INTBASIS"});
            Structure("S3SCHDAT", 19, {"INTV", "DEPTH", "SOIL"});
            for (const char* t : {"S3SCHTIT", "S3SCHDAT"})
                type->CoreTableNames()->AddString(QString::fromLatin1(t));
        }
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // Hands out a plain pointer to an object the fixture owns; TearDown sets it back to null
        // before Structures is destroyed.
        SetQuarvoSystemStructures(Structures.get());
        // The tests compare messages word for word, so each text they can meet is given here under
        // its ID. The odd wording of 6251 is just data for the test.
        for (auto [id, text] :
             {std::pair{6239, "The list already contains objects from the database \"%s\"."},
              std::pair{6240, "Only objects from the same database can be added to the list."},
              std::pair{6241, "The object is already in the list."},
              std::pair{6243, "The object is already in the opposite list."},
              std::pair{6251, "The objekt type is different for the objects \"%s\" und \"%s\"."},
              std::pair{6252, "The objects cannot be compared."}, std::pair{7497, "manual"},
              std::pair{2142, "General data"}, std::pair{1158, "Layer data"},
              std::pair{2014, "The object could not be opened."}})
            Texts.Set(quint16(id), QString::fromUtf8(text));
        Processing = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareProcessing>();
    }
    void TearDown() override
    {
        // The processing goes first, because it points to the databases that are closed below.
        Processing.reset();
        // Dropping the tables matters on a server, where they would outlive the test; the SQLite
        // files go with the folder. A database that is not open is passed over.
        for (const QuarvoPtr<TYClass_Database>& db : Databases)
            if (db->YDODatabase()->FIsOpen()) DatabaseTest::DropExistingTables(*db->YDODatabase(), kTables);
        Databases.clear();
        SetQuarvoSystemStructures(nullptr);
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    // The layers as main layers with their components.
    virtual bool LayerComponents() const { return false; }
    // The type keeps layer versions besides its layers.
    virtual bool LayerVersions() const { return false; }
    // Builds a table structure from LOCID, RECID and the named fields. Structure("BHLAY", 2,
    // {"DEPTH", "SOIL"}) gives LOCID, RECID, DEPTH and SOIL, the last two as texts of 40; an empty
    // list gives just the two numbers.
    void Structure(const char* Desc, quint16 Type, std::initializer_list<const char*> Fields,
                   bool Main = false)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        s->GetDescription()->SetIsMainTab(Main);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        for (const char* f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
    }
    // A database "Name" on its own file (or on the connection given) with
    // the tables of the type.
    TYClass_Database& Database(const char* Name, const QString& ConnectionString = QString())
    {
        QString connection = ConnectionString;
        // Only databases on their own files enter Files, in the order they are made. With A and B
        // both on files, Files.at(1) is the source; with A on a server, the source is Files.at(0).
        if (connection.isEmpty()) {
            const QString file = Dir.filePath(QString::fromLatin1(Name) + QStringLiteral(".db"));
            DatabaseTest::CreateSQLiteFile(file);
            connection = QStringLiteral("DriverID=SQLite;Database=") + file;
            Files << file;
        }
        QuarvoPtr<TYClass_Database> db =
            DatabaseTest::OpenTestDatabase(QString::fromLatin1(Name), connection);
        TYDOBASDatabase& link = *db->YDODatabase();
        // A server may still hold the tables of an earlier run, and CREATE TABLE would then fail.
        DatabaseTest::DropExistingTables(link, kTables);
        link.ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                       "LOCTYPE VARCHAR(8), INVID VARCHAR(16), OPT_PARAM INTEGER)"));
        link.ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, LONGNAME VARCHAR(40), SHORTNAME VARCHAR(40), BID VARCHAR(40), "
                           "QUARVOGUID VARCHAR(40))"));
        // The depths are texts, so their spelling is kept: "2.50" comes back as "2.50", which the
        // element names looked up later depend on. The INSERT statements name no columns, so the
        // column order here has to match the values in Borehole and in Layer.
        link.ExecuteSQL(
            LayerComponents()
                ? QStringLiteral(
                      "CREATE TABLE QUARVO_LOC_BHLAY (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                      "DEPTHTO VARCHAR(10), LAYERID VARCHAR(10), LAYERCNTR VARCHAR(10), SOIL VARCHAR(10))")
                : QStringLiteral("CREATE TABLE QUARVO_LOC_BHLAY (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                                 "INTEGER, DEPTH VARCHAR(10), SOIL VARCHAR(10))"));
        link.ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_S3SCHTIT (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                       "RECID INTEGER, INTV VARCHAR(10), INTGRUPPE VARCHAR(10), INTNEU "
                                       "VARCHAR(10), INTBASIS VARCHAR(10))"));
        link.ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_S3SCHDAT (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                           "RECID INTEGER, INTV VARCHAR(10), DEPTH VARCHAR(10), SOIL VARCHAR(10))"));
        // Numbers as the systems store them: a fixed-point and a floating-point column.
        link.ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHVAL (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, DEPTH NUMERIC(12,4), READING DOUBLE PRECISION)"));
        // The vector holds owning pointers. When it grows it moves the pointers and not the
        // databases, so references returned earlier stay valid.
        Databases.push_back(std::move(db));
        return *Databases.back();
    }
    // A borehole with general data (name, short name, BID, GUID) and layers.
    static void Borehole(TYClass_Database& Db, int ID, std::initializer_list<const char*> General,
                         std::initializer_list<std::pair<const char*, const char*>> Layers)
    {
        // The rows go in by plain SQL with positional values, without the object classes, so the
        // comparison reads data it did not write itself.
        TYDOBASDatabase& link = *Db.YDODatabase();
        // Each borehole lies in project ABC123. The map is copied for each further INSERT and
        // extended by that row's own values.
        const QVariantMap key{{QStringLiteral("P"), QStringLiteral("ABC123")}, {QStringLiteral("L"), ID}};
        link.ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG VALUES (:P, :L, 'BH', '', 0)"), key);
        QVariantMap general = key;
        // The placeholder names in the column order LONGNAME, SHORTNAME, BID, QUARVOGUID. General
        // may have at most as many values as this array.
        const char* names[] = {"N", "S", "B", "G"};
        int i = 0;
        // A null pointer stands for SQL NULL, which is not the same as an empty text.
        for (const char* value : General)
            general.insert(QString::fromLatin1(names[i++]),
                           value ? QVariant(QString::fromUtf8(value)) : QVariant());
        // Values left out at the end are bound as NULL, since the statement has a placeholder for
        // each. {"Twin"} gives the long name and three NULLs.
        for (; i < 4; ++i)
            general.insert(QString::fromLatin1(names[i]), QVariant());
        link.ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_BHLOC VALUES (:P, :L, 1, :N, :S, :B, :G)"),
                        general);
        // Record IDs count from 1 in the order given: {"1.5", "S"}, {"4", "T"} become records 1
        // and 2.
        int recid = 0;
        for (const auto& [depth, soil] : Layers) {
            QVariantMap layer = key;
            layer.insert(QStringLiteral("R"), ++recid);
            layer.insert(QStringLiteral("D"), QString::fromLatin1(depth));
            layer.insert(QStringLiteral("S"), QString::fromLatin1(soil));
            link.ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_BHLAY VALUES (:P, :L, :R, :D, :S)"),
                            layer);
        }
    }
    // The name is what the node shows and need not be stored anywhere: Ref("S-dest", 3) names a
    // borehole whose LONGNAME is NULL. The object is found by its project and ID.
    static IQuarvoCompareNode::TCompareNodeObject Ref(const char* Name, int ID)
    {
        return {QString::fromLatin1(Name), QStringLiteral("ABC123"), ID};
    }
    // Writes each link as "destination-source field" in the order of the list, for instance
    // "B-dest-B-src BID", so one comparison checks the partners, the field that linked them and
    // the order. The casts are unchecked and need links between loaded objects.
    QStringList Links() const
    {
        QStringList links;
        TCollectionSyncItems& sync = Processing->SyncObjects();
        for (int i = 0; i < sync.Count(); ++i)
            links << QStringLiteral("%1-%2 %3")
                         .arg(static_cast<TYClass_LoadedQuarvoObject*>(sync.At(i)->FDestinationItem)
                                  ->GetUserClassName(),
                              static_cast<TYClass_LoadedQuarvoObject*>(sync.At(i)->FSourceItem)
                                  ->GetUserClassName(),
                              sync.At(i)->FDisplayName);
        return links;
    }
    // Hashes the bytes of the SQLite files, so a change that would not show in the rows is noticed
    // as well. Databases on a server are not covered; RowChecksum compares those by their rows.
    QByteArray Checksums() const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& file : Files) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly)) hash.addData(f.readAll());
        }
        return hash.result();
    }

    TestResourceTable Texts;
    // Declared ahead of Databases and so destroyed after it: the connections are closed before the
    // folder with their files is removed.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    std::vector<QuarvoPtr<TYClass_Database>> Databases;
    QStringList Files;
    QuarvoPtr<TYClass_QuarvoCompareProcessing> Processing;
};

// Takes the same object twice, then an object already in the opposite list, then a node of a third
// database, and checks the lines and the counts after each step.
TEST_F(CompareDatabases, EachListTakesTheObjectsOfOneDatabaseOnce)
{
    TYClass_Database& a = Database("A");
    TYClass_Database& b = Database("B");
    TYClass_Database& c = Database("C");
    Borehole(a, 1, {"B1"}, {});
    Borehole(a, 2, {"B2"}, {});
    Borehole(b, 1, {"B1"}, {});
    FakeNode first(a, {Ref("B1", 1)});
    Processing->AddObjectsFromYOM(first, aot_Destination);
    EXPECT_TRUE(Processing->LoadObjectsMessages.isEmpty())
        << Processing->LoadObjectsMessages.join(u'\n').toStdString();
    // The first accepted object fixes the database of the list. The later refusals measure against
    // it.
    EXPECT_EQ(Processing->DestinationDatabase, &a);
    // The messages are those of the latest call: each check below expects only its own lines and
    // none from before.
    Processing->AddObjectsFromYOM(first, aot_Destination);
    EXPECT_EQ(Processing->LoadObjectsMessages, QStringList{"B1: The object is already in the list."});
    EXPECT_EQ(Processing->ListObjects(aot_Destination)->Count(), 1);
    // Within one database an object is in one list only.
    FakeNode query(a, {Ref("B1", 1), Ref("B2", 2)});
    // B1 is refused and B2 is taken, so one refused object does not stop the rest of the node.
    Processing->AddObjectsFromYOM(query, aot_Source);
    EXPECT_EQ(Processing->LoadObjectsMessages,
              QStringList{"B1: The object is already in the opposite list."});
    EXPECT_EQ(Processing->ListObjects(aot_Source)->Count(), 1);
    // A node of a third database adds nothing.
    FakeNode other(c, {Ref("X", 1)});
    // The database decides before the object does: borehole X does not exist in C, and yet the two
    // lines speak of the database alone.
    Processing->AddObjectsFromYOM(other, aot_Destination);
    EXPECT_EQ(Processing->LoadObjectsMessages,
              (QStringList{"The list already contains objects from the database \"A\".",
                           "Only objects from the same database can be added to the list."}));
    Q_UNUSED(b);
}

// The expected order of the links shows how they are made: one field after the other over all
// objects, with an object leaving the search once it is linked.
TEST_F(CompareDatabases, LinksFollowTheFieldsInTheirOrderAndAreOneToOne)
{
    TYClass_Database& a = Database("A");
    TYClass_Database& b = Database("B");
    // By GUID (before the BID that points elsewhere), by BID, by short name
    // only; two sources of one long name against one destination.
    Borehole(a, 1, {"G-dest", nullptr, "BID-9", "{G1}"}, {});
    // BID-2 stands in G-src and in B-src. By the time the BIDs are compared G-src is already
    // linked by its GUID, so B-src is the one left for B-dest.
    Borehole(a, 2, {"B-dest", nullptr, "BID-2"}, {});
    // BID and GUID are NULL on both sides of this pair, yet it is linked by its short name: two
    // missing values do not count as a match.
    Borehole(a, 3, {nullptr, "S3"}, {});
    Borehole(a, 4, {"Twin"}, {});
    Borehole(b, 11, {"G-src", nullptr, "BID-2", "{G1}"}, {});
    Borehole(b, 12, {"B-src", nullptr, "BID-2"}, {});
    Borehole(b, 13, {nullptr, "S3"}, {});
    // Twin-src1 and Twin-src2 both fit Twin-dest. The first in the list gets it and the second
    // stays free.
    Borehole(b, 14, {"Twin"}, {});
    Borehole(b, 15, {"Twin"}, {});
    FakeNode destinations(a, {Ref("G-dest", 1), Ref("B-dest", 2), Ref("S-dest", 3), Ref("Twin-dest", 4)});
    FakeNode sources(b, {Ref("G-src", 11), Ref("B-src", 12), Ref("S-src", 13), Ref("Twin-src1", 14),
                         Ref("Twin-src2", 15)});
    Processing->AddObjectsFromYOM(destinations, aot_Destination);
    Processing->AddObjectsFromYOM(sources, aot_Source);
    ASSERT_TRUE(Processing->AutoConnectObjects());
    // The Twin pair stands before the S pair, although borehole 3 is listed before borehole 4,
    // because the long names are gone through before the short names.
    EXPECT_EQ(Links(), (QStringList{"G-dest-G-src QUARVOGUID", "B-dest-B-src BID",
                                    "Twin-dest-Twin-src1 LONGNAME", "S-dest-S-src SHORTNAME"}));
    EXPECT_FALSE(Processing->AutoConnectObjects()) << "nothing left to link";

    // By hand: a linked object is refused with a line, another type too.
    auto* list = QuarvoCast<TYClass_LoadedQuarvoObjects>(Processing->ListObjects(aot_Source));
    // Positions count from 0: source 4 is Twin-src2, which is still free, and destination 3 is
    // Twin-dest, which is linked. One taken side is enough for the refusal.
    auto* twin2 = list->Wrapper(4);
    auto* dest =
        QuarvoCast<TYClass_LoadedQuarvoObjects>(Processing->ListObjects(aot_Destination))->Wrapper(3);
    EXPECT_EQ(Processing->ManualConnectObjects(*dest, *twin2), nullptr);
    EXPECT_EQ(Processing->LoadObjectsMessages, QStringList{"Twin-dest: The objects cannot be compared."});
    // The four automatic links are still there; the refused attempt neither replaced one nor added
    // one.
    EXPECT_EQ(Processing->SyncObjects().Count(), 4);
}

// One equal and one differing pair are compared twice, then once more after the differing
// destination object was deleted.
TEST_F(CompareDatabases, EveryLinkIsComparedAndNeitherDatabaseIsWritten)
{
    TYClass_Database& a = Database("A");
    TYClass_Database& b = Database("B");
    Borehole(a, 1, {"Same"}, {{"1.5", "S"}, {"4", "T"}});
    Borehole(b, 1, {"Same"}, {{"1.5", "S"}, {"4", "T"}});
    Borehole(a, 2, {"Moved"}, {{"2.50", "S"}});
    // The pair differs in the depth 2.60 against 2.50 and in one more layer. Both lie in the layer
    // table, so they give one element with one table below it.
    Borehole(b, 2, {"Moved"}, {{"2.60", "S"}, {"6", "G"}});
    FakeNode destinations(a, {Ref("Same", 1), Ref("Moved", 2)});
    FakeNode sources(b, {Ref("Same", 1), Ref("Moved", 2)});
    Processing->AddObjectsFromYOM(destinations, aot_Destination);
    Processing->AddObjectsFromYOM(sources, aot_Source);
    ASSERT_TRUE(Processing->AutoConnectObjects());
    ASSERT_EQ(Processing->SyncObjects().Count(), 2);
    // Taken before the first comparison and checked after the second, so both runs are covered.
    const QByteArray before = Checksums();
    Processing->AddCompareObjects();
    ASSERT_EQ(Processing->GetCompareObjects()->Count(), 1) << "the equal pair gives none";
    TYClass_QuarvoCompareObject* pair = Processing->GetCompareObjects()->CompareObject(0);
    EXPECT_EQ(pair->DestObjectName(), u"Moved");
    EXPECT_EQ(pair->DestObjectID(), 2);
    // The long names are equal, so the general data give no element. In CompareUpdates they
    // differ, and there the pair has two.
    ASSERT_EQ(pair->ElementCount(), 1);
    ASSERT_EQ(pair->Element(0)->ChildCount(), 1);
    EXPECT_EQ(pair->Element(0)->Child(0)->ElementType(), CmpEl_DataTable);
    // Comparing again replaces the compare objects.
    Processing->AddCompareObjects();
    EXPECT_EQ(Processing->GetCompareObjects()->Count(), 1);
    EXPECT_EQ(Checksums(), before);
    // An object deleted since it was listed is a line; the rest are compared.
    for (const char* table : {"LOCREG", "BHLOC", "BHLAY"})
        a.YDODatabase()->ExecuteSQL(
            QStringLiteral("DELETE FROM QUARVO_LOC_%1 WHERE LOCID = 2").arg(QLatin1String(table)));
    // The link outlives the object it points to, so the loss shows when the object is opened. The
    // result is one line and no exception.
    Processing->AddCompareObjects();
    EXPECT_EQ(Processing->GetCompareObjects()->Count(), 0);
    ASSERT_EQ(Processing->LoadObjectsMessages.size(), 1);
    EXPECT_EQ(Processing->LoadObjectsMessages.first(), u"Moved: The object could not be opened.")
        << Processing->LoadObjectsMessages.first().toStdString();
}

// The same object in a SQLite database and on the system under test (a
// server of the test set-up, which gives NUMERIC(12,4) as "2.5000"): linked
// by its GUID, it compares equal.
using CompareDatabasesSystems = CompareDatabases;

// Stores the same values through two database systems and expects no difference, whatever form the
// numbers come back in.
TEST_F(CompareDatabasesSystems, TheSameObjectOnAnotherSystemComparesEqual)
{
    const DatabaseTest::TestSystem& system = DatabaseTest::SystemUnderTest();
    // An empty connection string means that no server is set up. Without the skip, Database would
    // make a second SQLite file and the test would check nothing new.
    if (system.ConnectionString.isEmpty()) GTEST_SKIP() << "SKIPPED: " << system.Name.toStdString();
    TYClass_Database& local = Database("Local");
    TYClass_Database& server = Database("Server", system.ConnectionString);
    // 2.5 goes into a fixed-point column, which may give it back with added zeros. 0.1 has no
    // exact binary form and goes into a floating-point column. Neither may count as a difference.
    for (TYClass_Database* db : {&local, &server}) {
        Borehole(*db, 1, {"B1", nullptr, nullptr, "{G1}"}, {{"2.5", "S"}});
        const QVariantMap row{{QStringLiteral("P"), QStringLiteral("ABC123")},
                              {QStringLiteral("D"), 2.5},
                              {QStringLiteral("V"), 0.1}};
        db->YDODatabase()->ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_BHVAL VALUES (:P, 1, 1, :D, :V)"), row);
    }
    FakeNode destinations(local, {Ref("B1", 1)});
    FakeNode sources(server, {Ref("B1", 1)});
    Processing->AddObjectsFromYOM(destinations, aot_Destination);
    Processing->AddObjectsFromYOM(sources, aot_Source);
    ASSERT_TRUE(Processing->AutoConnectObjects());
    // The long names match as well. The link names the GUID because that field is tried first.
    EXPECT_EQ(Links(), QStringList{"B1-B1 QUARVOGUID"});
    Processing->AddCompareObjects();
    EXPECT_EQ(Processing->GetCompareObjects()->Count(), 0);
}

// Updates of the destination: a pair whose layers differ, its table's
// details, and actions applied and saved.
class CompareUpdates : public CompareDatabases {
protected:
    void SetUp() override
    {
        CompareDatabases::SetUp();
        // Text 6156 has %s without quotation marks, while the tests expect the name as "A" in
        // quotation marks: they come with the argument.
        for (auto [id, text] :
             {std::pair{6156, "Values in the database %s have been changed in the meantime."},
              std::pair{6163, "Update the object comparison."}})
            Texts.Set(quint16(id), QString::fromUtf8(text));
        // A is made before B. With both on files this puts A at Files.at(0) and B at Files.at(1),
        // as the tests and SecondConnection expect.
        A = &Database("A", DestinationConnection());
        // A fatal assertion in a called function leaves only that function, so SetUp has to stop
        // by itself.
        if (HasFatalFailure()) return;
        B = &Database("B");
        // By depth the two sides give four cases: 1.5 is equal, 2.50 is in the destination alone,
        // 4 has soil T against G, and 6 is in the source alone. The tests below refer to these
        // records.
        Borehole(*A, 1, {"B1"}, {{"1.5", "S"}, {"2.50", "U"}, {"4", "T"}});
        Borehole(*B, 1, {"B1 new"}, {{"1.5", "S"}, {"4", "G"}, {"6", "X"}});
        FakeNode destinations(*A, {Ref("B1", 1)});
        FakeNode sources(*B, {Ref("B1", 1)});
        Processing->AddObjectsFromYOM(destinations, aot_Destination);
        Processing->AddObjectsFromYOM(sources, aot_Source);
        // Linked by hand, since the long names "B1" and "B1 new" differ and the other link fields
        // are NULL.
        Processing->ManualConnectObjects(
            *QuarvoCast<TYClass_LoadedQuarvoObjects>(Processing->ListObjects(aot_Destination))->Wrapper(0),
            *QuarvoCast<TYClass_LoadedQuarvoObjects>(Processing->ListObjects(aot_Source))->Wrapper(0));
        Processing->AddCompareObjects();
        ASSERT_EQ(Processing->GetCompareObjects()->Count(), 1);
        Pair = Processing->GetCompareObjects()->CompareObject(0);
        // Element 0 is the general data with their different long name, element 1 the layers.
        ASSERT_EQ(Pair->ElementCount(), 2);
        Table = QuarvoCast<TYClass_QuarvoCompareElementTable>(Pair->Element(1)->Child(0));
        ASSERT_NE(Table, nullptr);
        // The tests look for their records among the children of the table, so its details are
        // prepared here once for all of them.
        ASSERT_EQ(Processing->PrepareElementDetails(*Pair, *Table), Table);
    }
    // The destination on a file of its own; the server suite's on its server.
    virtual QString DestinationConnection() const { return QString(); }
    // A second connection to the destination, as another user has it.
    QuarvoPtr<TYClass_Database> SecondConnection() const
    {
        // On SQLite the second connection opens the same file as A, the first one made.
        const QString connection = DestinationConnection().isEmpty()
                                       ? QStringLiteral("DriverID=SQLite;Database=") + Files.at(0)
                                       : DestinationConnection();
        return DatabaseTest::OpenTestDatabase(QStringLiteral("A2"), connection);
    }
    // Every row of every table of a database, in order.
    static QByteArray RowChecksum(TYClass_Database& Db)
    {
        // Compares stored values and not file bytes, so it also works on a server, where there is
        // no file to read.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& table : kTables) {
            QSqlQuery q(QSqlDatabase::database(Db.YDODatabase()->QtConnectionName()));
            // SQL gives rows in no fixed order without ORDER BY. The first three columns are
            // enough to tell the rows of the fixture apart.
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(table)))
                << table.toStdString();
            // The bar after each value keeps neighbours apart: "1", "23" and "12", "3" would
            // otherwise give the same bytes.
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    hash.addData((q.value(i).toString() + QLatin1Char('|')).toUtf8());
            // The table name closes the rows of its table, so the same row in another table gives
            // another hash.
            hash.addData(table.toUtf8());
        }
        return hash.result();
    }
    // The general data taken over: one save, after which the destination's
    // tables have every column of the object type.
    void WidenDestinationTables()
    {
        // Uses the general data because saving them leaves the three layer records, which the test
        // needs afterwards, without an action.
        auto* general = QuarvoCast<TYClass_QuarvoCompareElementRecord>(Pair->Element(0));
        ASSERT_NE(general, nullptr);
        ASSERT_EQ(Processing->PrepareElementDetails(*Pair, *general), general);
        general->SetElementAction(CmpElAction_Source2Dest);
        Processing->UpdateCompareElement(*general);
        // Set back so that GetUpdateElements does not collect the general data again; the caller
        // counts exactly three elements afterwards.
        general->SetElementAction(CmpElAction_Nothing);
    }
    // The record element of that key.
    TYClass_QuarvoCompareElementRecord* Record(const char* Name) const
    {
        // The name is compared as text with the depth as stored: "2.50" finds "DEPTH: 2.50", while
        // "2.5" would find nothing. The result is null when no child fits, for instance after the
        // record was closed.
        for (int i = 0; i < Table->ChildCount(); ++i)
            if (Table->Child(i)->ElementName() == QStringLiteral("DEPTH: ") + QLatin1String(Name))
                return QuarvoCast<TYClass_QuarvoCompareElementRecord>(Table->Child(i));
        return nullptr;
    }
    // The destination's layers as "depth soil", by depth.
    QStringList DestinationLayers() const
    {
        // Reads the rows from the database and not from the elements, so the tests see what was
        // really saved. CAST sorts the depths as numbers; as texts "10" would come before "2".
        QStringList layers;
        QSqlQuery q(QSqlDatabase::database(A->YDODatabase()->QtConnectionName()));
        q.exec(QStringLiteral("SELECT DEPTH, SOIL FROM QUARVO_LOC_BHLAY ORDER BY CAST(DEPTH AS REAL)"));
        while (q.next())
            layers << q.value(0).toString() + u' ' + q.value(1).toString();
        return layers;
    }
    // These four pointers own nothing. Databases holds A and B, and the processing holds the pair
    // and its table, so another AddCompareObjects would leave Pair and Table behind.
    TYClass_Database* A = nullptr;
    TYClass_Database* B = nullptr;
    TYClass_QuarvoCompareObject* Pair = nullptr;
    TYClass_QuarvoCompareElementTable* Table = nullptr;
};

// Adds, deletes and changes one record each in a single update, then checks the stored rows, the
// states of the elements and the source file.
TEST_F(CompareUpdates, TakingOverAndDeletingRecordsChangesOnlyTheDestination)
{
    QStringList names;
    for (int i = 0; i < Table->ChildCount(); ++i)
        names << QStringLiteral("%1 %2/%3")
                     .arg(Table->Child(i)->ElementName())
                     .arg(int(Table->Child(i)->DestinationCompareState()))
                     .arg(int(Table->Child(i)->SourceCompareState()));
    // The numbers are the destination's state and the source's: 1/1 is equal and 3/3 differs. 4 is
    // ccmpst_NewClass and 6 ccmpst_MissingClass, so 4/6 is in the destination alone and 6/4 in the
    // source alone.
    EXPECT_EQ(names, (QStringList{"DEPTH: 1.5 1/1", "DEPTH: 2.50 4/6", "DEPTH: 4 3/3", "DEPTH: 6 6/4"}));
    // The lambda is run at once. Its file object is closed on return, so no handle on the source
    // stays open during the update.
    const QByteArray sourceBefore = [&] {
        QFile f(Files.at(1));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    TYClass_QuarvoCompareElementRecord* added = Record("6");
    TYClass_QuarvoCompareElementRecord* deleted = Record("2.50");
    TYClass_QuarvoCompareElementRecord* changed = Record("4");
    ASSERT_TRUE(added && deleted && changed);
    added->SetElementAction(CmpElAction_Source2Dest);
    deleted->SetElementAction(CmpElAction_DeleteDest);
    // The changed layer only its soil, field by field.
    ASSERT_EQ(Processing->PrepareElementDetails(*Pair, *changed), changed);
    // The values are looked for by field name, as their position is of no interest here. Only SOIL
    // gets an action; the other fields of the record keep theirs.
    for (int i = 0; i < changed->ChildCount(); ++i)
        if (auto* value = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(changed->Child(i));
            value && value->FieldName() == u"SOIL") {
            EXPECT_EQ(value->DestValue(), u"T");
            EXPECT_EQ(value->SourceValue(), u"G");
            value->SetElementAction(CmpElAction_Source2Dest);
        }
    // UpdateDetails makes the actions of the single values count, whereas Source2Dest on the
    // record takes it over whole.
    changed->SetElementAction(CmpElAction_UpdateDetails);
    QList<TYClass_QuarvoCompareElement*> elements;
    Pair->GetUpdateElements(elements);
    // The three records. The SOIL value has an action too, but it is reached through its record
    // and is not listed by itself.
    ASSERT_EQ(elements.size(), 3);
    Processing->UpdateCompareObject(*Pair, elements);
    // 1.5 is untouched, 2.50 is gone, 4 has changed from T to G and 6 has come from the source.
    EXPECT_EQ(DestinationLayers(), (QStringList{"1.5 S", "4 G", "6 X"}));
    EXPECT_TRUE(added->SameClassState());
    EXPECT_NE(added->DestinationRecordID(), 0) << "the new record's ID";
    // After the deletion neither database has the record, so both sides say missing, where before
    // the destination was new.
    EXPECT_EQ(deleted->DestinationCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(deleted->SourceCompareState(), ccmpst_MissingClass);
    EXPECT_TRUE(changed->SameClassState());
    // The deleted record leaves the view; what is equal goes.
    TYClass_QuarvoCompareProcessing::CloseRecordCompareView(*deleted);
    // The element is no longer among the children of the table, so the pointer to it is not used
    // after this.
    EXPECT_EQ(Record("2.50"), nullptr);
    QFile source(Files.at(1));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), sourceBefore) << "the source is never written";
}

// One of two records to be updated is deleted behind the comparison's back, and the update must
// then keep neither change.
TEST_F(CompareUpdates, ARecordRemovedMeanwhileStopsTheUpdateAndNothingIsSaved)
{
    A->YDODatabase()->ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_LOC_BHLAY WHERE DEPTH = '4'"));
    // Read after the deletion from outside, so the expected state is the two layers "1.5 S" and
    // "2.50 U".
    const QStringList before = DestinationLayers();
    TYClass_QuarvoCompareElementRecord* changed = Record("4");
    ASSERT_NE(changed, nullptr);
    changed->SetElementAction(CmpElAction_Source2Dest);
    TYClass_QuarvoCompareElementRecord* added = Record("6");
    added->SetElementAction(CmpElAction_Source2Dest);
    try {
        // The new layer stands before the missing one, so the error comes when there is already a
        // valid change in the list. That change must not be saved either.
        Processing->UpdateCompareObject(*Pair, {added, changed});
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        // The message joins text 6156, with the database name filled in, and text 6163; so its
        // beginning and its end are checked apart.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Values in the database \"A\" have been changed")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Update the object comparison.")));
    }
    EXPECT_EQ(DestinationLayers(), before);
}

// The simplest update: one record without a list, through UpdateCompareElement.
TEST_F(CompareUpdates, TheGeneralDataAreTakenOverWhole)
{
    auto* general = QuarvoCast<TYClass_QuarvoCompareElementRecord>(Pair->Element(0));
    ASSERT_NE(general, nullptr);
    ASSERT_EQ(Processing->PrepareElementDetails(*Pair, *general), general);
    // The long name is "B1" in the destination and "B1 new" in the source.
    EXPECT_TRUE(general->HasDifferentRecordValues());
    general->SetElementAction(CmpElAction_Source2Dest);
    Processing->UpdateCompareElement(*general);
    // A query of its own checks the stored row; the state of the element alone would not prove
    // that anything was written.
    QSqlQuery q(QSqlDatabase::database(A->YDODatabase()->QtConnectionName()));
    q.exec(QStringLiteral("SELECT LONGNAME FROM QUARVO_LOC_BHLOC"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), u"B1 new");
    EXPECT_TRUE(general->SameClassState());
}

// A value another user changed after the details were shown is not
// overwritten: the update stops and nothing is saved.
TEST_F(CompareUpdates, AValueChangedMeanwhileIsNotOverwritten)
{
    TYClass_QuarvoCompareElementRecord* changed = Record("4");
    ASSERT_NE(changed, nullptr);
    // The details are read now, while the soil is still T. The change to Z below comes later, so
    // the update finds a value that differs from the one shown.
    ASSERT_EQ(Processing->PrepareElementDetails(*Pair, *changed), changed);
    for (int i = 0; i < changed->ChildCount(); ++i)
        if (auto* value = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(changed->Child(i));
            value && value->FieldName() == u"SOIL")
            value->SetElementAction(CmpElAction_Source2Dest);
    changed->SetElementAction(CmpElAction_UpdateDetails);
    // Written directly to the table, without the comparison knowing, as a change by someone else
    // would be.
    A->YDODatabase()->ExecuteSQL(QStringLiteral("UPDATE QUARVO_LOC_BHLAY SET SOIL = 'Z' WHERE DEPTH = '4'"));
    EXPECT_THROW(Processing->UpdateCompareElement(*changed), EQuarvoError);
    // The Z stays: it becomes neither the G of the source nor the T that was shown.
    EXPECT_EQ(DestinationLayers(), (QStringList{"1.5 S", "2.50 U", "4 Z"}));
}

// A record another user changed since the comparison is not written over,
// also when it is taken over whole and its details were never shown: the
// update stops with 6156 and nothing is saved on either side.
TEST_F(CompareUpdates, ARecordChangedByAnotherUserIsNotTakenOver)
{
    // Hashed by rows, so the check holds for the source whatever system it is on.
    const QByteArray sourceBefore = RowChecksum(*B);
    TYClass_QuarvoCompareElementRecord* changed = Record("4");
    TYClass_QuarvoCompareElementRecord* added = Record("6");
    ASSERT_TRUE(changed && added);
    // PrepareElementDetails is not called for this record, so the update has to notice the change
    // from what the comparison itself has read.
    changed->SetElementAction(CmpElAction_Source2Dest);
    added->SetElementAction(CmpElAction_Source2Dest);
    {
        // The second connection lives in this block alone, so it is gone before the update writes
        // to the same database.
        QuarvoPtr<TYClass_Database> other = SecondConnection();
        other->YDODatabase()->ExecuteSQL(
            QStringLiteral("UPDATE QUARVO_LOC_BHLAY SET SOIL = 'Z' WHERE DEPTH = '4'"));
    }
    // Taken after the other user's change, so the Z belongs to the state that has to remain.
    const QByteArray destinationBefore = RowChecksum(*A);
    try {
        Processing->UpdateCompareObject(*Pair, {added, changed});
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Values in the database \"A\" have been changed")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(RowChecksum(*A), destinationBefore);
    EXPECT_EQ(RowChecksum(*B), sourceBefore);
    // A depth above 0 would mean that the stopped update left its transaction open, and later
    // writes would fall into it.
    EXPECT_EQ(A->YDODatabase()->TransactionDepth(), 0);
    EXPECT_EQ(added->DestinationCompareState(), ccmpst_MissingClass) << "the states say what is stored";
}

// A write-protected destination project is refused with the rights message
// before anything is read or written.
TEST_F(CompareUpdates, AWriteProtectedDestinationIsRefused)
{
    TYDOBASDatabase& link = *A->YDODatabase();
    // The name is asked of the database, so the table is made where the database looks for it. It
    // is not in kTables and has to be dropped here before and after.
    const QString projects = A->SQL_GetTableName(QStringLiteral("PRJMGR"));
    DatabaseTest::DropExistingTables(link, {projects});
    link.ExecuteSQL(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), PRJ_NAME VARCHAR(40), "
                                   "PRJ_TYPE VARCHAR(1), PRJ_OPT INTEGER, PRJ_USER VARCHAR(20), "
                                   "PRJ_PATH VARCHAR(40))")
                        .arg(projects));
    // The write protection is the prjo_ReadOnly option in PRJ_OPT of project ABC123, the project
    // in which Borehole puts its objects.
    link.ExecuteSQL(
        QStringLiteral("INSERT INTO %1 VALUES ('ABC123', 'Dam', 'P', :O, 'ann', 'Geo')").arg(projects),
        {{QStringLiteral("O"), int(prjo_ReadOnly)}});
    // The project data may have been read during the set-up, when this table did not exist yet.
    // Both stores are emptied so that the new row is seen.
    A->GetDatabaseProjectsCache()->FreeAll();
    A->ForgetProjectList();
    // Makes sure that the protection is in force; otherwise the refusal below could have another
    // cause.
    ASSERT_TRUE(A->PROJECT_IsReadOnly(QStringLiteral("ABC123")));
    Texts.Set(2624, QStringLiteral("The database or the project is write protected !"));
    const QByteArray before = RowChecksum(*A);
    // Deleting 2.50 would succeed on an unprotected project, as the test of the record updates
    // shows, so the refusal comes from the protection.
    TYClass_QuarvoCompareElementRecord* deleted = Record("2.50");
    deleted->SetElementAction(CmpElAction_DeleteDest);
    try {
        Processing->UpdateCompareObject(*Pair, {deleted});
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The database or the project is write protected !"));
    }
    EXPECT_EQ(RowChecksum(*A), before);
    // The record is still in the destination alone, so the refused deletion has not touched its
    // state.
    EXPECT_EQ(deleted->DestinationCompareState(), ccmpst_NewClass);
    DatabaseTest::DropExistingTables(link, {projects});
}

// The engine refuses the new layer's row after the other changes were
// written: the whole save rolls back, no destination row changes.
TEST_F(CompareUpdates, AFailureInTheMiddleOfTheSaveLeavesTheDestinationAsItWas)
{
    const QString system =
        DestinationConnection().isEmpty() ? QStringLiteral("sqlite") : DatabaseTest::SystemUnderTest().Name;
    // The trigger is made on the destination's own connection, the one that also shows the
    // transaction depth after the failure.
    TYDOBASDatabase& link = *A->YDODatabase();
    // A first save brings the tables to the object type's structure (the
    // fixture's are narrower), so that no later widening drops the trigger.
    WidenDestinationTables();
    // A SQLite trigger handles a single event, so there is one for INSERT and one for UPDATE.
    // ABORT undoes the failed statement alone and leaves the transaction open, so the earlier
    // changes go only if the save itself rolls back.
    if (system == QLatin1String("sqlite")) {
        // The new layer's row may be inserted first and given its values after.
        for (const char* event : {"INSERT", "UPDATE"})
            link.ExecuteSQL(
                QStringLiteral("CREATE TRIGGER QUARVO_TEST_BLOCK_%1 BEFORE %1 ON QUARVO_LOC_BHLAY "
                               "WHEN NEW.SOIL = 'X' BEGIN SELECT RAISE(ABORT, 'blocked'); END")
                    .arg(QLatin1String(event)));
    } else if (system == QLatin1String("postgresql")) {
        // In PostgreSQL a trigger calls a function. OR REPLACE is needed because the function
        // stays after the trigger is dropped, and the next run would find it there.
        link.ExecuteSQL(QStringLiteral("CREATE OR REPLACE FUNCTION quarvo_test_block() RETURNS trigger AS $$ "
                                       "BEGIN IF NEW.SOIL = 'X' THEN RAISE EXCEPTION 'blocked'; END IF; "
                                       "RETURN NEW; END $$ LANGUAGE plpgsql"));
        link.ExecuteSQL(
            QStringLiteral("CREATE TRIGGER quarvo_test_block BEFORE INSERT OR UPDATE ON QUARVO_LOC_BHLAY "
                           "FOR EACH ROW EXECUTE FUNCTION quarvo_test_block()"));
    } else {
        GTEST_SKIP() << "no trigger for " << system.toStdString();
    }
    // Taken after the widening save, which changed the general data, so only the failing save is
    // measured.
    const QByteArray destinationBefore = RowChecksum(*A);
    const QByteArray sourceBefore = RowChecksum(*B);
    // A deletion, a change and a new record in one save. The trigger reacts to soil X alone, so
    // the deletion and the change to G pass and only the record at depth 6 fails.
    Record("2.50")->SetElementAction(CmpElAction_DeleteDest);
    Record("4")->SetElementAction(CmpElAction_Source2Dest);
    Record("6")->SetElementAction(CmpElAction_Source2Dest);
    QList<TYClass_QuarvoCompareElement*> elements;
    Pair->GetUpdateElements(elements);
    // Would be four if the general data still had the action of the widening save.
    ASSERT_EQ(elements.size(), 3);
    EXPECT_THROW(Processing->UpdateCompareObject(*Pair, elements), EQuarvoError);
    // Checked before the triggers are dropped, since those statements run on the same connection.
    EXPECT_EQ(link.TransactionDepth(), 0);
    if (system == QLatin1String("sqlite"))
        for (const char* event : {"INSERT", "UPDATE"})
            link.ExecuteSQL(QStringLiteral("DROP TRIGGER QUARVO_TEST_BLOCK_%1").arg(QLatin1String(event)));
    else
        link.ExecuteSQL(QStringLiteral("DROP TRIGGER quarvo_test_block ON QUARVO_LOC_BHLAY"));
    // The deletion of 2.50 and the change at depth 4 have to be undone together with the refused
    // row.
    EXPECT_EQ(RowChecksum(*A), destinationBefore);
    EXPECT_EQ(RowChecksum(*B), sourceBefore);
}

// The safety checks once more with the destination on the system under test
// (a server of the test set-up).
class CompareDatabasesSystemsUpdates : public CompareUpdates {
protected:
    void SetUp() override
    {
        // Skips before the base fixture is set up: with an empty connection string it would put
        // the destination on a SQLite file and repeat the tests already done there.
        if (DatabaseTest::SystemUnderTest().ConnectionString.isEmpty())
            GTEST_SKIP() << "SKIPPED: " << DatabaseTest::SystemUnderTest().Name.toStdString();
        CompareUpdates::SetUp();
    }
    QString DestinationConnection() const override
    {
        // The base fixture passes this to Database for A, and SecondConnection uses it too, so
        // both reach the same server. B stays on a file.
        return DatabaseTest::SystemUnderTest().ConnectionString;
    }
};

// The same check as on SQLite, here with the one changed record alone, so no other record can be
// the cause of the error.
TEST_F(CompareDatabasesSystemsUpdates, ARecordChangedByAnotherUserIsNotTakenOver)
{
    const QByteArray sourceBefore = RowChecksum(*B);
    TYClass_QuarvoCompareElementRecord* changed = Record("4");
    ASSERT_NE(changed, nullptr);
    changed->SetElementAction(CmpElAction_Source2Dest);
    {
        // A real second session on the server, closed at the end of the block and so before the
        // update begins.
        QuarvoPtr<TYClass_Database> other = SecondConnection();
        other->YDODatabase()->ExecuteSQL(
            QStringLiteral("UPDATE QUARVO_LOC_BHLAY SET SOIL = 'Z' WHERE DEPTH = '4'"));
    }
    // The rows are hashed with the other user's Z in them, so a written G would be noticed.
    const QByteArray destinationBefore = RowChecksum(*A);
    EXPECT_THROW(Processing->UpdateCompareObject(*Pair, {changed}), EQuarvoError);
    EXPECT_EQ(RowChecksum(*A), destinationBefore);
    EXPECT_EQ(RowChecksum(*B), sourceBefore);
}

TEST_F(CompareDatabasesSystemsUpdates, AFailureInTheMiddleOfTheSaveLeavesTheDestinationAsItWas)
{
    TYDOBASDatabase& link = *A->YDODatabase();
    // A server of another kind is skipped, because the function below is written in PL/pgSQL.
    if (DatabaseTest::SystemUnderTest().Name != QLatin1String("postgresql"))
        GTEST_SKIP() << "the trigger is PostgreSQL's";
    // Has to come before the trigger is made, because widening a table later could drop the
    // trigger and the save would then succeed.
    WidenDestinationTables();
    link.ExecuteSQL(QStringLiteral("CREATE OR REPLACE FUNCTION quarvo_test_block() RETURNS trigger AS $$ "
                                   "BEGIN IF NEW.SOIL = 'X' THEN RAISE EXCEPTION 'blocked'; END IF; "
                                   "RETURN NEW; END $$ LANGUAGE plpgsql"));
    link.ExecuteSQL(
        QStringLiteral("CREATE TRIGGER quarvo_test_block BEFORE INSERT OR UPDATE ON QUARVO_LOC_BHLAY "
                       "FOR EACH ROW EXECUTE FUNCTION quarvo_test_block()"));
    const QByteArray destinationBefore = RowChecksum(*A);
    const QByteArray sourceBefore = RowChecksum(*B);
    // As on SQLite, only the record at depth 6 brings the soil X; the other two would be saved if
    // the transaction were not rolled back.
    Record("2.50")->SetElementAction(CmpElAction_DeleteDest);
    Record("4")->SetElementAction(CmpElAction_Source2Dest);
    Record("6")->SetElementAction(CmpElAction_Source2Dest);
    QList<TYClass_QuarvoCompareElement*> elements;
    Pair->GetUpdateElements(elements);
    EXPECT_THROW(Processing->UpdateCompareObject(*Pair, elements), EQuarvoError);
    // Dropped before the rows are compared, so a failing comparison does not leave the trigger
    // behind.
    link.ExecuteSQL(QStringLiteral("DROP TRIGGER quarvo_test_block ON QUARVO_LOC_BHLAY"));
    EXPECT_EQ(RowChecksum(*A), destinationBefore);
    EXPECT_EQ(RowChecksum(*B), sourceBefore);
}

// Layers with components: a main layer the destination alone has is
// deleted together with its components, all in one list.
class CompareComponentUpdates : public CompareDatabases {
protected:
    bool LayerComponents() const override { return true; }
    // Adds one row to the wider layer table. Rows with the same LayerID belong together: Counter 0
    // is the main layer, 1 and above are its components. Borehole's INSERT has five values for the
    // seven columns here, so the boreholes are made without layers.
    static void Layer(TYClass_Database& Db, int RecordID, const char* Depth, int LayerID, int Counter,
                      const char* Soil)
    {
        Db.YDODatabase()->ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_BHLAY VALUES ('ABC123', 1, :R, :D, :L, :C, :S)"),
            {{QStringLiteral("R"), RecordID},
             {QStringLiteral("D"), QString::fromLatin1(Depth)},
             {QStringLiteral("L"), QString::number(LayerID)},
             {QStringLiteral("C"), QString::number(Counter)},
             {QStringLiteral("S"), QString::fromLatin1(Soil)}});
    }
};

// The deletion of a main layer also takes its components, so their own deletions later in the same
// list find nothing left. This must not count as a change made in the meantime.
TEST_F(CompareComponentUpdates, AMainLayerGoesWithItsComponentsInOneList)
{
    for (auto [id, text] : {std::pair{6156, "Values in the database %s have been changed in the meantime."},
                            std::pair{6163, "Update the object comparison."}, std::pair{2660, "Sub-layer"}})
        Texts.Set(quint16(id), QString::fromUtf8(text));
    TYClass_Database& a = Database("A");
    TYClass_Database& b = Database("B");
    Borehole(a, 1, {"B1"}, {});
    Borehole(b, 1, {"B1"}, {});
    // Both: the layer to 2 m. The destination alone: the layer to 5 m with two components.
    for (TYClass_Database* db : {&a, &b})
        Layer(*db, 1, "2", 1, 0, "S");
    // Records 2, 3 and 4 form layer 2: the main layer with soil T and the components u and g, at
    // the same depth.
    Layer(a, 2, "5", 2, 0, "T");
    Layer(a, 3, "5", 2, 1, "u");
    Layer(a, 4, "5", 2, 2, "g");
    FakeNode destinations(a, {Ref("B1", 1)});
    FakeNode sources(b, {Ref("B1", 1)});
    Processing->AddObjectsFromYOM(destinations, aot_Destination);
    Processing->AddObjectsFromYOM(sources, aot_Source);
    ASSERT_TRUE(Processing->AutoConnectObjects());
    Processing->AddCompareObjects();
    ASSERT_EQ(Processing->GetCompareObjects()->Count(), 1);
    TYClass_QuarvoCompareObject* pair = Processing->GetCompareObjects()->CompareObject(0);
    TYClass_QuarvoCompareElementTable* table = nullptr;
    // Stops at the first table found; both loops also test the pointer, so the inner hit ends the
    // outer loop too.
    for (int i = 0; i < pair->ElementCount() && !table; ++i)
        for (int c = 0; c < pair->Element(i)->ChildCount() && !table; ++c)
            table = QuarvoCast<TYClass_QuarvoCompareElementTable>(pair->Element(i)->Child(c));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(Processing->PrepareElementDetails(*pair, *table), table);
    TYClass_QuarvoCompareElementRecord* main = nullptr;
    // ccmpst_NewClass on the destination's side marks what the destination alone has. Here that is
    // just the layer to 5 m.
    for (int i = 0; i < table->ChildCount(); ++i)
        if (table->Child(i)->DestinationCompareState() == ccmpst_NewClass)
            main = QuarvoCast<TYClass_QuarvoCompareElementRecord>(table->Child(i));
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->RecordType(), CmpRecType_ComponentMainLayer);
    // The components are children of the main layer and not of the table, which is why the actions
    // below are set one level deeper.
    ASSERT_EQ(main->ChildCount(), 2);
    // As "Delete all additional data" of the main view sets them: the main
    // layer first, then its components.
    main->SetElementAction(CmpElAction_DeleteDest);
    for (int i = 0; i < main->ChildCount(); ++i)
        main->Child(i)->SetElementAction(CmpElAction_DeleteDest);
    QList<TYClass_QuarvoCompareElement*> elements;
    pair->GetUpdateElements(elements);
    // The tree is flattened into one list, parent before children. Had the components come first,
    // the case of already deleted records would not be tested.
    ASSERT_EQ(elements.size(), 3);
    ASSERT_EQ(elements.first(), main);
    // A lambda, since the file is read before and after the update. It opens the file anew each
    // time and so sees what is on the disk.
    const auto sourceFile = [&] {
        QFile f(Files.at(1));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray sourceBefore = sourceFile();
    Processing->UpdateCompareObject(*pair, elements);
    // Of the four rows the layer to 2 m remains, which both databases have.
    EXPECT_EQ(a.YDODatabase()
                  ->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_BHLAY"), {})
                  .toInt(),
              1)
        << "the main layer and its components are gone";
    // Each of the three elements has to be brought up to date, also the two whose rows went with
    // the main layer.
    for (TYClass_QuarvoCompareElement* e : elements)
        EXPECT_EQ(e->DestinationCompareState(), ccmpst_MissingClass)
            << "the components went with their main layer: " << e->ElementName().toStdString();
    EXPECT_EQ(sourceFile(), sourceBefore) << "the source is never written";
}

// Layer versions: "Synchronize all" on a version only the source has adds
// it to the destination once, its title and its layers, whatever order the
// version's elements come in.
class CompareLayerVersionUpdates : public CompareDatabases {
protected:
    bool LayerVersions() const override { return true; }
    // Gives each row as its values joined by blanks, such as "2 1.5 U", which makes the expected
    // rows short to write. A failed query is reported together with its SQL.
    static QStringList Rows(TYClass_Database& Db, const char* SQL)
    {
        QStringList rows;
        QSqlQuery q(QSqlDatabase::database(Db.YDODatabase()->QtConnectionName()));
        EXPECT_TRUE(q.exec(QString::fromLatin1(SQL))) << SQL;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << values.join(u' ');
        }
        return rows;
    }
    // Linked by hand and compared anew.
    TYClass_QuarvoCompareObject* Compare(TYClass_Database& Destination, TYClass_Database& Source)
    {
        // Each call starts with a new processing. The lists of the old one would belong to the
        // databases of the round before and refuse the objects of the new ones.
        Processing = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareProcessing>();
        FakeNode destinations(Destination, {Ref("B1", 1)});
        FakeNode sources(Source, {Ref("B1", 1)});
        Processing->AddObjectsFromYOM(destinations, aot_Destination);
        Processing->AddObjectsFromYOM(sources, aot_Source);
        Processing->ManualConnectObjects(
            *QuarvoCast<TYClass_LoadedQuarvoObjects>(Processing->ListObjects(aot_Destination))->Wrapper(0),
            *QuarvoCast<TYClass_LoadedQuarvoObjects>(Processing->ListObjects(aot_Source))->Wrapper(0));
        Processing->AddCompareObjects();
        // Null when there is no difference or the pair could not be opened, so the caller has to
        // check the result.
        return Processing->GetCompareObjects()->Count() == 1
                   ? Processing->GetCompareObjects()->CompareObject(0)
                   : nullptr;
    }
    // The actions of "Synchronize all" (the class view's tool 8): what the
    // destination alone has goes, everything else differing is taken over.
    static void SynchronizeAll(TYClass_QuarvoCompareElement& Element)
    {
        // The destination's state alone decides: new means delete it, missing or different means
        // take it over. An equal element keeps the action it has.
        const TClassCompareState state = Element.DestinationCompareState();
        if (state == ccmpst_NewClass)
            Element.SetElementAction(CmpElAction_DeleteDest);
        else if (state == ccmpst_MissingClass || state == ccmpst_SameClassPropsDifferent)
            Element.SetElementAction(CmpElAction_Source2Dest);
        // The children are visited whatever the parent was given, so a parent and its children can
        // all carry an action in the same update.
        for (int i = 0; i < Element.ChildCount(); ++i)
            SynchronizeAll(*Element.Child(i));
    }
};

// Runs the same update twice with the elements in either order, since a version is made of a title
// and layers and either may be handled first.
TEST_F(CompareLayerVersionUpdates, SynchronizingAllAddsAVersionOnlyTheSourceHasOnce)
{
    for (auto [id, text] : {std::pair{6156, "Values in the database %s have been changed in the meantime."},
                            std::pair{6163, "Update the object comparison."}})
        Texts.Set(quint16(id), QString::fromUtf8(text));
    // As listed (the title first), and the layers first: then the layers
    // add the version, and the title's element must find the added title
    // (else its stored values count as changed in the meantime).
    for (const bool layersFirst : {false, true}) {
        SCOPED_TRACE(layersFirst ? "layers first" : "title first");
        // Each round has names of its own, because the name also makes the file name and the
        // databases of the first round stay open until TearDown.
        TYClass_Database& a = Database(layersFirst ? "A2" : "A1");
        TYClass_Database& b = Database(layersFirst ? "B2" : "B1");
        Borehole(a, 1, {"B1"}, {{"2", "S"}});
        Borehole(b, 1, {"B1"}, {{"2", "S"}});
        // The source alone: version 2 with two layers.
        TYDOBASDatabase& source = *b.YDODatabase();
        // INTV '2' is the version number by which the title and its layers belong together; the
        // two layer rows below carry the same value.
        source.ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_S3SCHTIT VALUES ('ABC123', 1, 1, '2', 'SV02', '2', '0')"));
        source.ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_S3SCHDAT VALUES ('ABC123', 1, 1, '2', '1.5', 'U')"));
        source.ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_S3SCHDAT VALUES ('ABC123', 1, 2, '2', '3', 'T')"));
        // Only the layers of the source are watched here. They are ordered by RECID so that both
        // readings can be compared.
        const QStringList sourceBefore = Rows(b, "SELECT * FROM QUARVO_LOC_S3SCHDAT ORDER BY RECID");

        TYClass_QuarvoCompareObject* pair = Compare(a, b);
        ASSERT_NE(pair, nullptr);
        // Starts at the elements of the pair; the function goes down to the children by itself.
        for (int i = 0; i < pair->ElementCount(); ++i)
            SynchronizeAll(*pair->Element(i));
        QList<TYClass_QuarvoCompareElement*> elements;
        pair->GetUpdateElements(elements);
        // The borehole's name and its ordinary layer are equal on both sides, so nothing else may
        // turn up in the list.
        ASSERT_EQ(elements.size(), 2) << "the version's title and its layers";
        // Without the title in front, reversing the list would not give the case "layers first".
        ASSERT_EQ(elements.first()->ElementName(), QStringLiteral("S3SCHTIT"));
        if (layersFirst) std::reverse(elements.begin(), elements.end());
        Processing->UpdateCompareObject(*pair, elements);

        // One title with the source's values, under the destination's next
        // free version number, and the version's layers once.
        const QStringList titles =
            Rows(a, "SELECT INTV, INTGRUPPE, INTNEU, INTBASIS FROM QUARVO_LOC_S3SCHTIT");
        // Exactly one title: two would mean that the layers and the title's element each added the
        // version.
        ASSERT_EQ(titles.size(), 1) << titles.join(u',').toStdString();
        // The number is given when the version is saved, so it is read back and not assumed. The
        // first word of the row is INTV: "1 SV02 2 0" would give "1".
        const QString version = titles.first().section(u' ', 0, 0);
        // INTGRUPPE, INTNEU and INTBASIS keep the values of the source; INTV alone may differ.
        EXPECT_EQ(titles.first(), version + QStringLiteral(" SV02 2 0"));
        // Both layers have to carry the number of the new title, or they would belong to no
        // version of the destination.
        EXPECT_EQ(Rows(a, "SELECT INTV, DEPTH, SOIL FROM QUARVO_LOC_S3SCHDAT ORDER BY CAST(DEPTH AS REAL)"),
                  (QStringList{version + QStringLiteral(" 1.5 U"), version + QStringLiteral(" 3 T")}));
        EXPECT_EQ(Rows(b, "SELECT * FROM QUARVO_LOC_S3SCHDAT ORDER BY RECID"), sourceBefore)
            << "the source is never written";
    }
}

}  // namespace
