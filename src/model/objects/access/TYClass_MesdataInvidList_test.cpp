/*
 * Exercises the measurement cache and the database object built on it against real databases. The
 * fixture writes samples through a separate measurements object, Publish hands the database to the
 * program's list so that it can be found as "Geo", and the loads are then judged by the cached
 * values, by StateLoaded and by the logged SQL. Samples can be written before and after Publish,
 * since the helpers go through the plain Database pointer. The later fixture adds a location with
 * filters and samples, to test loading by investigation type and handing over.
 */
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TYClass_DatabaseObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A1 and A3 share the project part ABC123 and X2 has XYZ987, so a load of all three falls into two
// groups.
const QString kA1 = QStringLiteral("ABC1230001GWM001");
const QString kA3 = QStringLiteral("ABC1230003GWM001");
const QString kX2 = QStringLiteral("XYZ9870002GWM001");
const TInvIDList_LoadOptions kGraphicOptions =
    InvIDListLoadOption(ivllo_LoadComplexSubDatTypes) | InvIDListLoadOption(ivllo_WithoutTableStructures);

// "L01" in a new SQLite database that is the program's database "Geo".
class MesdataInvidListBase : public MeasurementsDatabaseTesting::MeasurementsDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        MeasurementsDatabaseTestBase::RegisterClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    void SetUp() override
    {
        MeasurementsDatabaseTestBase::SetUp();
        ASSERT_TRUE(Add("L01"));
        writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
        list = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
        CreateQuarvoApplication();
        // Publish empties db but does not replace the database object, so this pointer serves
        // before and after it.
        Database = db.get();
    }
    void TearDown() override
    {
        // The list goes first, while the application and the database it read from still exist.
        list.reset();
        // An empty db means that the test called Publish. The database is taken back out of the
        // program's list, so that FreeQuarvoApplication does not free it and the base class finds
        // it in db again.
        if (!db) {
            TYClass_Databases* databases = QuarvoDatabases();
            db.reset(
                static_cast<TYClass_Database*>(databases->AtDelete(databases->IndexOf(Database)).release()));
        }
        FreeQuarvoApplication();
        MeasurementsDatabaseTestBase::TearDown();
    }
    // The database becomes the program's: the list finds it by name.
    void Publish() { QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(db.release())); }
    // Needs "L01" added in SetUp for the look-ups in the tests, which dereference what they find.
    TYClass_MeasurementDescription& Desc() const
    {
        return *dynamic_cast<TYClass_MeasurementDescription*>(Database->MeasurementDescription());
    }
    // One sample of "L01" with its NO3 value.
    void Sample(const QString& AInvid, const char* ANO3)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_MeasurementDataType& dt = *Desc().DATATYPE_COMPLEX_FindDataType(QStringLiteral("L01"));
        // The table gets its fields from the data type, so the record has the columns that the
        // insert expects and NO3 is found by its place among them.
        dt.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(table->FieldDefs(), dtfltp_CompleteTable);
        TYClass_Record* record = table->AppendRecord();
        record->SetValue(mrf_INVID, AInvid);
        record->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
        record->SetValue(mrf_SMPDATE, QStringLiteral("01.03.2025"));
        record->SetValue(dt.FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("NO3")),
                         QString::fromLatin1(ANO3));
        writer->MesRecordAction(*Database, dt, *record, tecmd_insert, 0);
    }
    // Null for two cases: the INVID has no entry, or its entry lacks the data type. A data type
    // that was made but not read is returned, and StateLoaded tells the difference.
    TYClass_DBData_DataType* Loaded(const QString& AInvid, const char* ADataType = "L01") const
    {
        TYClass_DBData_Measurements* entry = list->GetInvidMesdataData(AInvid);
        return entry ? entry->DBData_DataTypes()->FindMesdataDataType(QString::fromLatin1(ADataType))
                     : nullptr;
    }
    // The NO3 values loaded for the INVID, in their order.
    QStringList NO3(const QString& AInvid) const
    {
        QStringList values;
        const TYClass_DBData_DataType* loaded = Loaded(AInvid);
        // The marker keeps "no such data type" apart from "loaded without records": an empty
        // result proves that the data type is there.
        if (!loaded) return {QStringLiteral("<none>")};
        const TYClass_Table& table = *loaded->LoadedDataTypeTable();
        const int field = table.FindFieldIndex(QStringLiteral("NO3"));
        for (int i = 0; i < table.GetRecordCount(); ++i)
            values.append(table.GetRecord(i)->GetValue(field));
        return values;
    }

    // Not owned; db or, after Publish, the program's list of databases owns the object.
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_DBData_Measurements> writer;
    QuarvoPtr<TYClass_MesdataInvidList> list;
};
class MesdataInvidListTest : public DatabaseTest::OnNewSQLiteFile<MesdataInvidListBase> {};

TEST_F(MesdataInvidListTest, LoadsEachInvidOfSeveralProjectsOnceUntilUnloaded)
{
    Sample(kA1, "1.5");
    Sample(kX2, "7");
    Sample(kA1, "2.5");
    Publish();
    // The database name is found ignoring case; the two projects are read
    // in their own batches.
    list->LoadDataGraphic(QStringLiteral("GEO"), QStringList{kA1, kX2, kA3, kA1}, {QStringLiteral("L01")},
                          kGraphicOptions, QString());
    // Four INVIDs are given and kA1 is among them twice: three entries result, and its two records
    // arrive once, not as four.
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(NO3(kA1), (QStringList{QStringLiteral("1.5"), QStringLiteral("2.5")}));
    EXPECT_EQ(NO3(kX2), QStringList{QStringLiteral("7")});
    ASSERT_NE(Loaded(kA3), nullptr);
    EXPECT_TRUE(Loaded(kA3)->StateLoaded) << "no records still counts as loaded";
    EXPECT_TRUE(NO3(kA3).isEmpty());
    EXPECT_EQ(list->GetInvidMesdataData(kX2)->MesdataDataINVID(), kX2);
    EXPECT_EQ(list->GetInvidMesdataData(kA1.toLower()), nullptr) << "keys compare exactly";

    // A loaded pair is not read again: a record written since stays unseen.
    Sample(kA1, "9");
    // Other options than in the first load: StateLoaded alone decides whether the pair is read
    // again. The record "9" is in the database by now, yet the count stays at two.
    list->LoadDataGraphic(QStringLiteral("Geo"), kA1, QStringLiteral("L01"), 0, QString());
    EXPECT_EQ(NO3(kA1).size(), 2);

    list->UnloadData();
    for (const QString& invid : {kA1, kX2, kA3})
        EXPECT_EQ(list->GetInvidMesdataData(invid), nullptr);
    list->LoadDataGraphic(QStringLiteral("Geo"), kA1, {QStringLiteral("L01")}, kGraphicOptions, QString());
    // The two early records and the "9" written after the first load, which the unload has made
    // visible.
    EXPECT_EQ(NO3(kA1).size(), 3);
}

TEST_F(MesdataInvidListTest, UnknownDatabasesAndDataTypesLoadNothing)
{
    Sample(kA1, "1.5");
    Publish();
    // The database is looked up before any entry is made, so even the INVID asked for leaves no
    // entry.
    list->LoadDataGraphic(QStringLiteral("Nowhere"), kA1, QStringLiteral("L01"), 0, QString());
    EXPECT_EQ(list->Count(), 0);
    list->LoadDataGraphic(QStringLiteral("Geo"), kA1, {QStringLiteral("Q99"), QStringLiteral("L01")}, 0,
                          QString());
    EXPECT_EQ(NO3(kA1), QStringList{QStringLiteral("1.5")});
    // The unknown "Q99" comes first in the list: it is passed over without an entry of its own and
    // does not stop "L01" after it.
    EXPECT_EQ(list->GetInvidMesdataData(kA1)->DBData_DataTypes()->Count(), 1);
}

TEST_F(MesdataInvidListTest, ADatabaseErrorPassesUpAndLeavesTheDataTypeUnloaded)
{
    Sample(kA1, "1.5");
    // Dropped after the sample is written and before the load, so the query itself is what fails.
    Link().DropTableInDB(db->SQL_GetTableName(QStringLiteral("MESREG")));
    Publish();
    EXPECT_THROW(list->LoadDataGraphic(QStringLiteral("Geo"), kA1, QStringLiteral("L01"), 0, QString()),
                 std::exception);
    // The entry is made ahead of the query and outlives the exception. As it is not StateLoaded, a
    // later load would ask for it again.
    ASSERT_NE(Loaded(kA1), nullptr);
    EXPECT_FALSE(Loaded(kA1)->StateLoaded);
}

TEST_F(MesdataInvidListTest, TheMeasurementDescriptionIsAnOwnCopy)
{
    ASSERT_NE(list->MesDescription(), nullptr);
    // The list starts with an empty description of its own, not with that of a database.
    EXPECT_EQ(list->MesDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("L01")), nullptr);
    list->InitalizeMeasurementDescription(Desc(), QString());
    const TYClass_MeasurementDataType* copy =
        list->MesDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("L01"));
    ASSERT_NE(copy, nullptr);
    // Different addresses show that the data types were copied along with the description, not
    // shared.
    EXPECT_NE(copy, Desc().DATATYPE_COMPLEX_FindDataType(QStringLiteral("L01")));
}

// The same loads on SQLite and once more on every server of the test set-up.
class ObjectsAccessSystemsMesdataInvidList : public DatabaseTest::OnSystemUnderTest<MesdataInvidListBase> {
protected:
    // Each read of the register is one batch: (its data type, its INVIDs).
    static int RegisterReads(const QString& ALog)
    {
        // Counts the places in the log where a WHERE follows the register's table name. The \S*
        // takes in whatever is attached to that name, such as a closing quote.
        static const QRegularExpression read(QStringLiteral("MESREG\\S* WHERE"),
                                             QRegularExpression::CaseInsensitiveOption);
        return int(ALog.count(read));
    }
};

TEST_F(ObjectsAccessSystemsMesdataInvidList, OneBatchPerProjectAndDataTypeInTheOrderOfTheProjects)
{
    Sample(kA1, "1.5");
    Sample(kX2, "7");
    Sample(kA3, "3");
    ASSERT_TRUE(Add("W01"));
    Publish();
    // X2 stands between the two INVIDs of ABC123, so reading in plain input order would show up in
    // the log.
    const QStringList invids{kA1, kX2, kA3};
    const QStringList types{QStringLiteral("L01"), QStringLiteral("W01")};
    const QString log = DatabaseTest::LoggedSQL(
        [&] { list->LoadDataGraphic(QStringLiteral("Geo"), invids, types, kGraphicOptions, QString()); });
    // Two projects times two data types make four reads; one read per INVID would make six.
    ASSERT_EQ(RegisterReads(log), 4) << log.toStdString();
    // ABC123 [A1, A3] with L01, then L02; XYZ987 [X2] with L01, then L02.
    const qsizetype firstX2 = log.indexOf(kX2);
    // The last mention of A3 belongs to the second data type of ABC123. If it comes before the
    // first mention of X2, both batches of that project ran ahead of XYZ987.
    const qsizetype lastA3 = log.lastIndexOf(kA3);
    EXPECT_GT(firstX2, 0);
    EXPECT_LT(lastA3, firstX2) << "the second project is read after both batches of the first";
    EXPECT_EQ(NO3(kA1), QStringList{QStringLiteral("1.5")});
    EXPECT_EQ(NO3(kA3), QStringList{QStringLiteral("3")});
    EXPECT_EQ(NO3(kX2), QStringList{QStringLiteral("7")});
    ASSERT_NE(Loaded(kX2, "W01"), nullptr);
    EXPECT_TRUE(Loaded(kX2, "W01")->StateLoaded) << "a data type without records counts as loaded";

    const QString again = DatabaseTest::LoggedSQL(
        [&] { list->LoadDataGraphic(QStringLiteral("Geo"), invids, types, kGraphicOptions, QString()); });
    // This covers the pairs with "W01" as well, which have no records: loaded and empty is
    // remembered like loaded and filled.
    EXPECT_EQ(RegisterReads(again), 0) << "loaded pairs are not read again";
}

TEST_F(ObjectsAccessSystemsMesdataInvidList, AnInvidWithAQuoteIsDataNeverSQL)
{
    // The quote lies within the first six characters, so it is part of the project "AB'123" as
    // well as of the INVID.
    const QString quoted = QStringLiteral("AB'1230001GWM001");
    const QString other = QStringLiteral("AB'1230002GWM001");
    Sample(quoted, "4.5");
    Sample(other, "6");
    Publish();
    list->LoadDataGraphic(QStringLiteral("Geo"), QStringList{quoted, QStringLiteral("AB' OR '1'='1")},
                          {QStringLiteral("L01")}, 0, QString());
    EXPECT_EQ(NO3(quoted), QStringList{QStringLiteral("4.5")});
    EXPECT_TRUE(NO3(QStringLiteral("AB' OR '1'='1")).isEmpty());
    // This INVID shares the project of the quoted one but was not asked for, and rows do not make
    // entries.
    EXPECT_EQ(list->GetInvidMesdataData(other), nullptr);
}

}  // namespace

namespace {

TEST_F(MesdataInvidListTest, ACancelledLoadReadsNothingAndMarksNothingLoaded)
{
    Sample(kA1, "1.5");
    Publish();
    RecordingActionWindow window;
    window.SetCancelFlag();
    list->LoadDataGraphic(QStringLiteral("Geo"), kA1, QStringLiteral("L01"), 0, QString());
    // Null, not merely unloaded: the cancel is noticed before the project's entries are made.
    EXPECT_EQ(Loaded(kA1), nullptr);
    // The progress window's next start clears the flag; the load then reads.
    window.Start(0u, 0, 0);
    window.Stop();
    list->LoadDataGraphic(QStringLiteral("Geo"), kA1, QStringLiteral("L01"), 0, QString());
    EXPECT_EQ(NO3(kA1), QStringList{QStringLiteral("1.5")});
}

}  // namespace

// The list of a database object: the measurements of one investigation type
// of a location, read through it and handed over by INVID.
namespace {

// No register row carries this INVID. It is the one expected from the location itself, created
// below as number 1 of project ABC123.
const QString kLocation = QStringLiteral("ABC1230001GWM000");
const QString kFilter1 = QStringLiteral("ABC1230001GWM001");
const QString kFilter2 = QStringLiteral("ABC1230001GWM002");
const QString kSample = QStringLiteral("ABC1230001PRB001");

class DatabaseObjectTest : public MesdataInvidListTest {
protected:
    // Builds the definitions first, then the location from them, then its register rows, and last
    // the database object that points to the location. The order matters, as each step uses the
    // one before.
    void SetUp() override
    {
        MesdataInvidListTest::SetUp();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        Structure("LOC", 1, "GWM", {"PRJ_ID", "LOCID", "LONGNAME"})->GetDescription()->SetIsMainTab(true);
        // Types 8 and 9 are the register tables that InvTypeINVIDs walks through; their INVID
        // column is what it reads.
        Structure("FIL", 8, "GWM", {"PRJ_ID", "LOCID", "INVID"});
        Structure("SMP", 9, "PRB", {"PRJ_ID", "LOCID", "INVID"});
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("GW"));
        for (const char* table : {"LOC", "FIL", "SMP"})
            type->CoreTableNames()->AddString(QString::fromLatin1(table));
        // Created before the tests call Publish. That call moves the ownership of the database,
        // not the database, so the location's parent stays valid.
        Object = TYClass_QuarvoObject::Database_Create(Database);
        Object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("GW"), *Defs);
        for (const QString& invid : {kFilter1, kFilter2})
            Row(8, invid);
        Row(9, kSample);
        DbObject = TY_Quarvo::CreateRoot<TYClass_DatabaseObject>();
        DbObject->SetQuarvoObject(Object.get());
    }
    void TearDown() override
    {
        // DbObject points to the location without owning it and so goes before it; both go before
        // the base class takes the database down.
        DbObject.reset();
        Object.reset();
        MesdataInvidListTest::TearDown();
    }
    TYClass_TableStructure* Structure(const char* Desc, quint16 TableType, const char* InvType,
                                      std::initializer_list<const char*> Fields)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(TableType);
        s->GetDescription()->SetTab_InvestigationType(QString::fromLatin1(InvType));
        for (const char* f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 16, 0);
        return s;
    }
    // Adds a register row in memory. InvTypeINVIDs reads the location's tables, so nothing has to
    // be stored for it.
    void Row(int TableType, const QString& AInvid)
    {
        TYClass_Table* table = Object->TABLES_TableNeeded(TableType);
        table->AppendObjectRecord(false)->SetValue(table->FindFieldIndex(QStringLiteral("INVID")), AInvid);
    }
    // The NO3 values of the INVID's L01 records in that measurements object.
    static QStringList Values(const TYClass_DBData_Measurements& AMeasurements)
    {
        // Works on a measurements object given to it, unlike NO3, which looks in the fixture's
        // list; this way it can also read what was handed over to a caller.
        const TYClass_DBData_DataType* loaded =
            AMeasurements.DBData_DataTypes()->FindMesdataDataType(QStringLiteral("L01"));
        if (!loaded) return {QStringLiteral("<none>")};
        QStringList values;
        const TYClass_Table& table = *loaded->LoadedDataTypeTable();
        for (int i = 0; i < table.GetRecordCount(); ++i)
            values.append(table.GetRecord(i)->GetValue(table.FindFieldIndex(QStringLiteral("NO3"))));
        return values;
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    QuarvoPtr<TYClass_DatabaseObject> DbObject;
};

TEST_F(DatabaseObjectTest, LoadsEveryMeasuringPointOfTheInvestigationTypeAndHandsOneOver)
{
    Sample(kFilter1, "1.5");
    Sample(kFilter2, "7");
    Sample(kSample, "9");
    Publish();
    EXPECT_EQ(DbObject->InvTypeINVIDs(QStringLiteral("PRB")), QStringList{kSample});
    // The location comes first although it has no samples, then the filters in the order of their
    // rows.
    EXPECT_EQ(DbObject->LoadInvTypeMeasurements(QStringLiteral("GWM")),
              (QStringList{kLocation, kFilter1, kFilter2}));
    TYClass_MesdataInvidList& loaded = *DbObject->LoadedMeasurements();
    EXPECT_EQ(loaded.Count(), 3) << "the sample of the other investigation type stays unread";
    EXPECT_EQ(Values(*loaded.GetInvidMesdataData(kFilter2)), QStringList{QStringLiteral("7")});
    // The location was asked for and found without records, so it holds an empty "L01" instead of
    // none.
    EXPECT_TRUE(Values(*loaded.GetInvidMesdataData(kLocation)).isEmpty());

    // The loaded data type moves into a record of the caller's.
    auto destination = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    EXPECT_TRUE(DbObject->CheckAddMeasurements(kFilter1, *destination));
    EXPECT_EQ(Values(*destination), QStringList{QStringLiteral("1.5")});
    EXPECT_TRUE(destination->DBData_DataTypes()->FindMesdataDataType(QStringLiteral("L01"))->StateLoaded);
    // The entry of the INVID stays in the list; what has left it is its one data type. This is why
    // the next call finds nothing to move.
    EXPECT_EQ(loaded.GetInvidMesdataData(kFilter1)->DBData_DataTypes()->Count(), 0);
    EXPECT_FALSE(DbObject->CheckAddMeasurements(kFilter1, *destination)) << "moved, not copied";
    EXPECT_FALSE(DbObject->CheckAddMeasurements(kSample, *destination)) << "never loaded";

    // A record that holds the data type keeps its own records.
    auto own = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    // Made here but not read: merely holding the data type is enough to keep the loaded one out,
    // even with no records in it.
    own->DBData_DataTypes()->NeedMesdataDataType(*Desc().DATATYPE_COMPLEX_FindDataType(QStringLiteral("L01")),
                                                 true);
    EXPECT_FALSE(DbObject->CheckAddMeasurements(kFilter2, *own));
    EXPECT_TRUE(Values(*own).isEmpty());
    EXPECT_EQ(Values(*loaded.GetInvidMesdataData(kFilter2)), QStringList{QStringLiteral("7")});

    // Asked again, the moved data type is read anew; the others are not.
    Sample(kFilter2, "8");
    // Filter 1 lost its data type to the destination and gets a new one, not yet loaded, so it is
    // read. Filter 2 is still loaded and keeps "7" without the "8" just written.
    DbObject->LoadInvTypeMeasurements(QStringLiteral("GWM"));
    EXPECT_EQ(Values(*loaded.GetInvidMesdataData(kFilter1)), QStringList{QStringLiteral("1.5")});
    EXPECT_EQ(Values(*loaded.GetInvidMesdataData(kFilter2)), QStringList{QStringLiteral("7")});
}

TEST_F(DatabaseObjectTest, NothingIsReadWithoutWhatTheLoadNeeds)
{
    Sample(kFilter1, "1.5");
    Publish();
    // An investigation type the description does not know.
    EXPECT_TRUE(DbObject->LoadInvTypeMeasurements(QStringLiteral("XYZ")).isEmpty());
    // No entry at all: the load ends when the description yields no data types, before the list is
    // called.
    EXPECT_EQ(DbObject->LoadedMeasurements()->Count(), 0);
    // A location in memory only has no database.
    auto loose = TYClass_QuarvoObject::Empty_Create();
    loose->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("GW"), *Defs);
    DbObject->SetQuarvoObject(loose.get());
    EXPECT_TRUE(DbObject->LoadInvTypeMeasurements(QStringLiteral("GWM")).isEmpty());
    EXPECT_EQ(DbObject->LoadedMeasurements()->Count(), 0);
    // Another location forgets what was loaded for the first.
    DbObject->SetQuarvoObject(Object.get());
    DbObject->LoadInvTypeMeasurements(QStringLiteral("GWM"));
    // All three INVIDs of the type count, though filter 1 alone has a sample here.
    EXPECT_EQ(DbObject->LoadedMeasurements()->Count(), 3);
    DbObject->SetQuarvoObject(loose.get());
    EXPECT_EQ(DbObject->LoadedMeasurements()->Count(), 0);
    // The second location is local to this test and not owned by DbObject, so the pointer to it is
    // given up before it goes out of scope.
    DbObject->SetQuarvoObject(nullptr);
    EXPECT_TRUE(DbObject->InvTypeINVIDs(QStringLiteral("GWM")).isEmpty());
}

}  // namespace
