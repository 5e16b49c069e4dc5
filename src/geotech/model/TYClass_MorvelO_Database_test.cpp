// Ground masses and foundations as the class data of their objects: stored
// in the object's class-data blob and loaded back through the object access,
// on SQLite and once more on every database server of the test set-up.

#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "geotech/model/MorvelConfigTestSupport.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

// The variable is there only so that the call runs during static initialisation, before the tests
// start. GoogleTest takes ownership of the environment, so nothing here may delete it. The
// registration serves the whole binary, including the class-data save test, which relies on it.
const auto* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Object types "GM" and "FD": the general data "Y1GROOPT" and the class
// data "Y1GRGRM" (a ground mass) or "Y1GRACTN" (a foundation).
class MorvelObjectsSystems : public MorvelTest::MorvelFixture {
protected:
    // These are the physical names: "QUARVO_LOC_" and the structure's descriptor. DropTables
    // removes just these, so a table added to SetUp has to be listed here too, or its next CREATE
    // meets the old one.
    static constexpr const char* kTables[] = {"QUARVO_LOC_LOCREG", "QUARVO_LOC_Y1GROOPT",
                                              "QUARVO_LOC_Y1GRGRM", "QUARVO_LOC_Y1GRACTN"};
    // The steps build on each other: classes are registered before objects of them are made, the
    // definitions are filled before the object types are built from them, and the system
    // structures are set before the database is opened. The tables come last because they need the
    // open link.
    void SetUp() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectDatabaseServices();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* general = Structure("Y1GROOPT", 1);
        general->GetDescription()->SetIsMainTab(true);
        // The same five names are columns of QUARVO_LOC_Y1GROOPT in the SQL below; the two lists
        // have to be changed together.
        for (const char* f : {"LONGNAME", "SHORTNAME", "RESOBJNAME", "OBJECTGUID", "OBJECTOPT"})
            general->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
        for (const char* d : {"Y1GRGRM", "Y1GRACTN"})
            Structure(d, 37)->GetDescription()->SetIsClassData(true);
        // Both types share the general structure and differ in their class data. The first pair is
        // spelled out because the element type of the list is deduced from it; the second then
        // needs only braces.
        for (const auto& [type, data] : {std::pair{"GM", "Y1GRGRM"}, {"FD", "Y1GRACTN"}}) {
            auto* t = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            t->SetDescriptor(QString::fromLatin1(type));
            t->CoreTableNames()->AddString(QStringLiteral("Y1GROOPT"));
            t->CoreTableNames()->AddString(QString::fromLatin1(data));
        }
        // The definitions have to be complete here, with structures and types, since this object
        // is built from them.
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // Only a raw pointer is handed over, so the fixture keeps the structures alive and
        // TearDown clears the pointer before they go.
        SetQuarvoSystemStructures(Structures.get());
        db = DatabaseTest::OpenTestDatabase(QStringLiteral("Geo"),
                                            DatabaseTest::SystemUnderTest().ConnectionString);
        // A server database outlives the test run, so tables left by an earlier run are removed
        // first; CREATE TABLE fails on a table that exists.
        DropTables();
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID "
                           "INTEGER, LOCTYPE VARCHAR(8), INVID VARCHAR(16), OPT_PARAM INTEGER)"));
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_Y1GROOPT (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                           "RECID INTEGER, LONGNAME VARCHAR(40), SHORTNAME VARCHAR(40), "
                           "RESOBJNAME VARCHAR(40), OBJECTGUID VARCHAR(40), OBJECTOPT VARCHAR(40))"));
        // The class-data tables go through the database layer instead of plain SQL, because the
        // column type for a blob is not the same on every server. The two tables above use only
        // VARCHAR and INTEGER.
        for (const char* t : {"QUARVO_LOC_Y1GRGRM", "QUARVO_LOC_Y1GRACTN"}) {
            auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
            fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
            fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
            fields->AddField(QStringLiteral("YCLASSDATA"), QStringLiteral("B"), 0, 0);
            Link().CheckTableInDB(QString::fromLatin1(t), tddl_Create, fields.get());
        }
    }
    void TearDown() override
    {
        // The database may be null if SetUp stopped early, and Link() would then dereference
        // nothing. With a transaction still open the tables are left alone; the next SetUp drops
        // them.
        if (db && Link().FIsOpen() && Link().TransactionDepth() == 0) DropTables();
        // The database goes before the system structures, the object services and the object types
        // it was opened with, the reverse of SetUp.
        db.reset();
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
    // The new structure belongs to the collection in Defs, so the returned pointer is valid only
    // as long as Defs is. PRJ_ID is a column of the tables but is not listed among these fields.
    TYClass_TableStructure* Structure(const char* Desc, quint16 Type)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        return s;
    }
    // Object LocID of Type with Data as its stored class data (a generator).
    void Store(int LocID, const char* Type, const char* Table, TY_Quarvo& Data)
    {
        // The project "ABC123" fills the VARCHAR(6) column exactly, and Load asks for the same
        // text. The tables have no unique key, so storing one LocID twice would add a second set
        // of rows; the test takes a new number for each call, 42 to 45.
        const QVariantMap params{{QStringLiteral("P"), QStringLiteral("ABC123")},
                                 {QStringLiteral("L"), LocID},
                                 {QStringLiteral("T"), QString::fromLatin1(Type)}};
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, OPT_PARAM) "
                                         "VALUES (:P, :L, :T, 0)"),
                          params);
        // The '1' in OBJECTOPT is what makes the loaded object's class data report itself as a
        // generator. LONGNAME is left unset here.
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_Y1GROOPT (PRJ_ID, LOCID, RECID, OBJECTOPT) "
                                         "VALUES (:P, :L, 1, '1')"),
                          {{QStringLiteral("P"), QStringLiteral("ABC123")}, {QStringLiteral("L"), LocID}});
        // The row is written first without its blob, because the blob call below addresses an
        // existing row by project and object. A table name cannot be a bound parameter, so it is
        // put into the text.
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_%1 (PRJ_ID, LOCID, RECID) VALUES (:P, :L, 1)")
                .arg(QLatin1String(Table)),
            {{QStringLiteral("P"), QStringLiteral("ABC123")}, {QStringLiteral("L"), LocID}});
        TQuarvoStream stream;
        Data.SaveQuarvoClassToStream(stream);
        // The column holds the zipped stream, so the zipping has to come after the save and before
        // the blob is written.
        ZipStreamInPlace(stream, QStringLiteral("YCLASSDATA"));
        Link().YDO_PutBlobData(
            QStringLiteral("QUARVO_LOC_") + QLatin1String(Table), QStringLiteral("YCLASSDATA"),
            QStringLiteral("PRJ_ID = :P AND LOCID = :L"),
            {{QStringLiteral("P"), QStringLiteral("ABC123")}, {QStringLiteral("L"), LocID}}, stream);
    }
    // Every call makes a new object and a new access, so what the test sees was read from the
    // database and not kept from an earlier load.
    QuarvoPtr<TYClass_QuarvoObject> Load(int LocID)
    {
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"), LocID);
        return object;
    }
    // The stream is compared as saved, without the zipping that Store adds.
    static QByteArray Bytes(TY_Quarvo& Data)
    {
        TQuarvoStream stream;
        Data.SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }

    // Members are destroyed from the last to the first, so the definitions outlast the object
    // types built from them, and the database goes before both.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_Database> db;
};

TEST_F(MorvelObjectsSystems, AGroundMassAndAFoundationComeBackFromTheirObjects)
{
    // The demo's pair: a ground mass of two units under the bearing
    // analysis, a strip foundation under the same analysis.
    auto mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
    mass->SetName(QStringLiteral("Demo 1 ground"));
    mass->MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
    // Unit 0 gets "f" and unit 1 gets "c"; the checks after loading expect the friction property
    // on the first and the undrained strength on the second.
    for (const char* behaviour : {"f", "c"}) {
        TYClass_MorvelO_GroundUnit* unit = mass->MorvelO_GroundUnits()->AddUnit();
        unit->SetGroundBehaviour(QString::fromLatin1(behaviour));
        unit->SetGroundType(QStringLiteral("Sand"));
    }
    // 6.5 is exact in binary, so the loaded value can be compared with EXPECT_EQ.
    mass->MorvelO_GroundUnits()->UnitAt(1)->SetBottom(6.5);
    auto foundation = TY_Quarvo::CreateRoot<TYClass_MorvelO_Foundation>();
    foundation->SetName(QStringLiteral("Demo 1 strip"));
    foundation->SetFoundationTypeGUID(MorvelDefault::Strip);
    foundation->MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
    Store(42, "GM", "Y1GRGRM", *mass);
    Store(43, "FD", "Y1GRACTN", *foundation);

    auto gm = Load(42);
    // The class data is found by its class ID, 804 for a ground mass and 810 for a foundation. The
    // pointer belongs to gm, which has to stay alive while it is used.
    auto* loadedMass = QuarvoCast<TYClass_MorvelO_GroundMass>(gm->TABLES_FindTableClassData(quint16(804)));
    ASSERT_NE(loadedMass, nullptr);
    EXPECT_TRUE(loadedMass->IsGenerator());
    EXPECT_FALSE(loadedMass->ConfigurationIncomplete());
    // Store never wrote a LONGNAME, so this text can only come from the ground mass's own name,
    // taken over while loading.
    EXPECT_EQ(gm->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), u"Demo 1 ground");
    ASSERT_EQ(loadedMass->MorvelO_GroundUnits()->Count(), 2);
    EXPECT_EQ(loadedMass->MorvelO_GroundUnits()->UnitAt(1)->Bottom(), 6.5);
    // A generator's drained unit asks for the drained properties.
    EXPECT_TRUE(loadedMass->MorvelO_GroundUnits()->UnitAt(0)->InputPropertiesValues()->GetPropertyValueByGUID(
        MorvelDefault::Phi));
    EXPECT_TRUE(loadedMass->MorvelO_GroundUnits()->UnitAt(1)->InputPropertiesValues()->GetPropertyValueByGUID(
        MorvelDefault::UndrainedStrength));
    // Loaded and stored again: the same stream once it has been prepared.
    const QByteArray once = Bytes(*loadedMass);
    // The reference bytes come from the loaded mass, not from the one built above, because loading
    // prepares the data, for example its input properties. Storing under 44 leaves object 42 as it
    // was.
    Store(44, "GM", "Y1GRGRM", *loadedMass);
    auto again = Load(44);
    EXPECT_EQ(Bytes(*again->TABLES_FindTableClassData(quint16(804))), once);

    auto fd = Load(43);
    auto* loadedFoundation =
        QuarvoCast<TYClass_MorvelO_Foundation>(fd->TABLES_FindTableClassData(quint16(810)));
    ASSERT_NE(loadedFoundation, nullptr);
    EXPECT_TRUE(loadedFoundation->IsGenerator());
    EXPECT_EQ(loadedFoundation->GetFoundationType()->Name(), u"Strip");
    // The test set no input property on the foundation; the three come from its type and analysis
    // when it is prepared.
    EXPECT_EQ(loadedFoundation->InputPropertiesValues()->Count(), 3);
    const QByteArray foundationOnce = Bytes(*loadedFoundation);
    Store(45, "FD", "Y1GRACTN", *loadedFoundation);
    // The object returned by Load is a temporary that lives to the end of the whole expression, so
    // its class data is still there while Bytes reads it.
    EXPECT_EQ(Bytes(*Load(45)->TABLES_FindTableClassData(quint16(810))), foundationOnce);
}

}  // namespace
