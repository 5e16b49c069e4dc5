// Measurement records written and read back: the cases "ObjectsAccessSystems*"
// run on SQLite and once more on every test server; the complex data types
// run on SQLite.
#include "model/objects/access/TY_DBData_Measurements.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using MeasurementsDatabaseTesting::OptionBit;

// Adds the object and access classes and a fresh TYClass_DBData_Measurements to the database
// fixture. The helpers build on each other: NewRecord lays out and fills a record, Insert writes
// it, Load reads it back, and Rows and Count look at the tables directly, past the classes under
// test.
class MeasurementRecordsBase : public MeasurementsDatabaseTesting::MeasurementsDatabaseTestBase {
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
        // Made anew for each test, so data types loaded or calculated by one test are not seen by
        // the next.
        measurements = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    }
    // The physical name is asked from the database, so the SQL in the tests fits the naming of
    // whichever system is running.
    QString MesReg() { return db->SQL_GetTableName(QStringLiteral("MESREG")); }
    // Takes the short table name and translates it with Table(); the result of MesReg() is already
    // translated and goes straight to Count.
    int Rows(const char* ATable, const QString& AWhere = QString(), const QVariantMap& AParams = {})
    {
        return Count(Table(QString::fromLatin1(ATable)), AWhere, AParams);
    }
    // A new record in the layout of the database's data type.
    TYClass_Record* NewRecord(TYClass_Table& ATable, const char* ADataType, const QString& AINVID)
    {
        // The first record decides the table's layout, later ones find it filled and reuse it. One
        // table must therefore hold records of a single data type; the tests create another table
        // for another type.
        if (ATable.FieldDefs()->Count() == 0)
            DatabaseType(ADataType)->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(ATable.FieldDefs(),
                                                                            dtfltp_CompleteTable);
        TYClass_Record* record = ATable.AppendRecord();
        record->SetValue(mrf_INVID, AINVID);
        record->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
        record->SetValue(mrf_SMPDATE, QStringLiteral("01.03.2025"));
        return record;
    }
    // Gives the position in the complete layout that NewRecord uses, so the result can be passed
    // to the record's getters and setters like the mrf_ constants.
    int FieldOf(const char* ADataType, const char* AName)
    {
        return DatabaseType(ADataType)->FIELDDEFS_DATTYPE_FindFieldIndex(QString::fromLatin1(AName));
    }
    // Writes a single record outside any bulk insert. Unless an option keeps the ID, the record
    // itself carries its new SMPID afterwards.
    void Insert(const char* ADataType, TYClass_Record& ARecord, TMESSaveOptions AOptions = 0)
    {
        measurements->MesRecordAction(*db, *DatabaseType(ADataType), ARecord, tecmd_insert, AOptions);
    }
    // The returned data type stays with "measurements" and must not be used after it is gone. The
    // check is an EXPECT because gtest's ASSERT macros return without a value and so cannot stand
    // in a function that returns one.
    TYClass_DBData_DataType* Load(const char* ADataType, const QStringList& AIDs,
                                  TMESLoadOptions AOptions = 0)
    {
        TYClass_DBData_DataType* loaded =
            measurements->DBData_DataTypes()->NeedMesdataDataType(*DatabaseType(ADataType), true);
        EXPECT_TRUE(
            loaded->LoadDataType(*db, *DatabaseType(ADataType), QString(), nullptr, nullptr, AOptions, AIDs));
        return loaded;
    }

    QuarvoPtr<TYClass_DBData_Measurements> measurements;
};
// The same fixture is bound twice: this class runs on the system chosen for the run, the next one
// on a new SQLite file.
class ObjectsAccessSystemsMeasurements : public DatabaseTest::OnSystemUnderTest<MeasurementRecordsBase> {};
class ObjectsAccessMeasurements : public DatabaseTest::OnNewSQLiteFile<MeasurementRecordsBase> {};

// Sixteen characters: the project ABC123, the object number 0001, the investigation type GWM and
// the point number 001. Deleting a project and copying an object below work on the leading parts.
const QString kPoint = QStringLiteral("ABC1230001GWM001");

// In the list model a parameter with a value takes a row in the table of its kind (VAL, TXT or
// DAT), and a parameter without one takes none. The test follows one filled and one empty record
// through insert, update, load and delete.
TEST_F(ObjectsAccessSystemsMeasurements, ListModelRecordsWriteOneRowPerValue)
{
    ASSERT_TRUE(Add("L01"));
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_Record* full = NewRecord(*table, "L01", kPoint);
    full->SetValue(FieldOf("L01", "NO3"), QStringLiteral("1.5"));
    full->SetValue(FieldOf("L01", "SEEN"), QStringLiteral("05.03.2025"));
    full->GetValueExtWrite(FieldOf("L01", "NO3"))->SetMesChar(QStringLiteral("<"));
    TYClass_Record* empty = NewRecord(*table, "L01", kPoint);
    // Set on purpose, so that the later check for trst_read shows that the insert changed the
    // state.
    full->SetRecordState(trst_new);
    Insert("L01", *full);
    Insert("L01", *empty);
    // The register was empty, so the IDs start at 1 and follow the order of the inserts.
    EXPECT_EQ(full->GetValue(mrf_SMPID), QStringLiteral("1"));
    EXPECT_EQ(empty->GetValue(mrf_SMPID), QStringLiteral("2"));
    EXPECT_EQ(full->GetRecordState(), trst_read);
    EXPECT_EQ(Count(MesReg()), 2);
    EXPECT_EQ(Rows("MES_L01VAL01"), 1);
    EXPECT_EQ(Rows("MES_L01TXT01"), 0);  // the empty REMARK writes no row
    EXPECT_EQ(Rows("MES_L01DAT01"), 1);
    // The empty record has its register row but no value row; the count of 1 above belongs to the
    // full record.
    EXPECT_EQ(Rows("MES_L01VAL01", QStringLiteral("SMPID = 2")), 0);

    // An update without the register: the value rows are written anew.
    full->SetValue(FieldOf("L01", "NO3"), QStringLiteral("2.5"));
    full->SetValue(FieldOf("L01", "REMARK"), QStringLiteral("cloudy"));
    full->SetValue(mrf_SMPNAME, QStringLiteral("renamed"));
    measurements->MesRecordAction(*db, *DatabaseType("L01"), *full, tecmd_update,
                                  MESSaveOption(msop_WithOutMESREGUpdate));
    // Still one row after the update: the old value was replaced, not joined by a second one. The
    // text table gains its first row, since REMARK now has content.
    EXPECT_EQ(Rows("MES_L01VAL01"), 1);
    EXPECT_EQ(Rows("MES_L01TXT01"), 1);
    // The record carries the new name, yet no register row does, because the option kept the
    // update away from the register.
    EXPECT_EQ(
        Count(MesReg(), QStringLiteral("SMPNAME = :N"), {{QStringLiteral("N"), QStringLiteral("renamed")}}),
        0);

    TYClass_DBData_DataType* loaded = Load("L01", {kPoint}, MESLoadOption(mlopt_LoadExtMesVal));
    ASSERT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 2);
    const TYClass_Record* first = loaded->LoadedDataTypeTable()->GetRecord(0);
    EXPECT_DOUBLE_EQ(first->GetValueReal(FieldOf("L01", "NO3")), 2.5);
    EXPECT_EQ(first->GetValue(FieldOf("L01", "REMARK")), QStringLiteral("cloudy"));
    EXPECT_EQ(first->GetValue(FieldOf("L01", "SEEN")), QStringLiteral("05.03.2025"));
    ASSERT_NE(first->GetValueExtRead(FieldOf("L01", "NO3")), nullptr);
    EXPECT_EQ(first->GetValueExtRead(FieldOf("L01", "NO3"))->MesChar(), QStringLiteral("<"));
    // A value without a row reads back as an empty text, which keeps "not measured" apart from a
    // measured 0.
    EXPECT_EQ(loaded->LoadedDataTypeTable()->GetRecord(1)->GetValue(FieldOf("L01", "NO3")), QString());

    // Deleting one record removes its register row and its rows in all three value tables. The one
    // register row left is that of the empty record.
    measurements->MesRecordAction(*db, *DatabaseType("L01"), *full, tecmd_delete, 0);
    EXPECT_EQ(Count(MesReg()), 1);
    EXPECT_EQ(Rows("MES_L01VAL01") + Rows("MES_L01TXT01") + Rows("MES_L01DAT01"), 0);
}

// In the sample table model a sample is one row with a column per parameter. The extensions, such
// as a comment, go to a second table that gets a row only for a sample that has one.
TEST_F(ObjectsAccessSystemsMeasurements, SampleTableValuesWithExtensionsGoToTheSecondTable)
{
    ASSERT_TRUE(Add("W01"));
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_Record* record = NewRecord(*table, "W01", kPoint);
    record->SetValue(FieldOf("W01", "PH"), QStringLiteral("7.25"));
    record->SetValue(FieldOf("W01", "COND"), QStringLiteral("410.5"));
    record->GetValueExtWrite(FieldOf("W01", "PH"))->SetMesComment(QStringLiteral("field"));
    Insert("W01", *record);
    EXPECT_EQ(Rows("MES_W01TAB01"), 1);
    EXPECT_EQ(Rows("MES_W01TAB02"), 1);  // only PH carries an extension
    record->SetValue(FieldOf("W01", "COND"), QStringLiteral("400"));
    // The update changes COND alone; the comment on PH must survive it, as the checks after the
    // load show.
    measurements->MesRecordAction(*db, *DatabaseType("W01"), *record, tecmd_update, 0);
    TYClass_DBData_DataType* loaded = Load("W01", {kPoint}, MESLoadOption(mlopt_LoadExtMesVal));
    ASSERT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 1);
    const TYClass_Record* back = loaded->LoadedDataTypeTable()->GetRecord(0);
    EXPECT_DOUBLE_EQ(back->GetValueReal(FieldOf("W01", "PH")), 7.25);
    EXPECT_DOUBLE_EQ(back->GetValueReal(FieldOf("W01", "COND")), 400.0);
    ASSERT_NE(back->GetValueExtRead(FieldOf("W01", "PH")), nullptr);
    EXPECT_EQ(back->GetValueExtRead(FieldOf("W01", "PH"))->MesComment(), QStringLiteral("field"));
}

// A bulk insert reserves its range by writing a placeholder row above it. With 40 as the largest
// ID and five records, the range is 41 to 45 and the placeholder 46, removed once the rows are in.
TEST_F(ObjectsAccessSystemsMeasurements, ABulkInsertFlushesInBatchesAndReservesItsIDs)
{
    ASSERT_TRUE(Add("L01"));
    // Another writer's sample: the new IDs start after it.
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, DAT_TYPE) VALUES (40, 'X', 'W01')").arg(MesReg()));
    QuarvoPtr<TYClass_Table> five = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (int i = 0; i < 5; ++i)
        NewRecord(*five, "L01", kPoint)->SetValue(FieldOf("L01", "NO3"), QString::number(i));
    {
        RecordingActionWindow window;
        measurements->InsertMesTableData(*db, *DatabaseType("L01"), *five, 2393,
                                         MESSaveOption(msop_NewSMPID));
        // The number passed to the insert arrives as the caption of the progress window.
        EXPECT_EQ(window.Captions.value(0), 2393u);
    }
    // IDs are handed out in table order and written back to the records: record 0 gets 41 and
    // record 4 gets 45.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(five->GetRecord(i)->GetValue(mrf_SMPID), QString::number(41 + i));
    EXPECT_EQ(Count(MesReg(), QStringLiteral("SMPID = 46")), 0);  // the placeholder is gone
    // The other writer's row plus the five new ones.
    EXPECT_EQ(Count(MesReg()), 6);
    EXPECT_EQ(Rows("MES_L01VAL01"), 5);

    QuarvoPtr<TYClass_Table> many = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (int i = 0; i < 250; ++i)
        NewRecord(*many, "L01", kPoint)->SetValue(FieldOf("L01", "NO3"), QString::number(i));
    RecordingActionWindow window;
    measurements->InsertMesTableData(*db, *DatabaseType("L01"), *many, 2393, MESSaveOption(msop_NewSMPID));
    // The progress step depends on the system: 100 records where the link supports array commands,
    // otherwise 10.
    const int batch = Link().SupportsArrayCommands() ? 100 : 10;
    QStringList expected;
    // A text is due after each full step and none for a remainder. A step of 100 gives texts at
    // 100 and 200; a step of 10 gives 25 texts, the last at 250, which is why the condition admits
    // 250 when it divides evenly.
    for (int n = batch; n < 250 || (n == 250 && 250 % batch == 0); n += batch)
        expected << QStringLiteral("Txt ") + GetResString(6574) + QLatin1Char('\n') +
                        GetResStringFmt(3293, {qint32(n), qint32(250)});
    QStringList texts;
    // The window records other calls as well; the prefix picks out the progress texts in their
    // order.
    for (const QString& call : window.Calls)
        if (call.startsWith(QLatin1String("Txt "))) texts << call;
    EXPECT_EQ(texts, expected);
    // Five rows from the first insert and 250 from the second; the register has one more from the
    // other writer.
    EXPECT_EQ(Rows("MES_L01VAL01"), 255);
    EXPECT_EQ(Count(MesReg()), 256);
}

// The rows of a bulk insert go in commands of 100 rows of one statement
// each on every system, whatever step the progress takes.
TEST_F(ObjectsAccessSystemsMeasurements, ABulkInsertWritesItsRowsInCommandsOfAHundred)
{
    ASSERT_TRUE(Add("L01"));
    QuarvoPtr<TYClass_Table> many = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (int i = 0; i < 250; ++i)
        NewRecord(*many, "L01", kPoint)->SetValue(FieldOf("L01", "NO3"), QString::number(i));
    StartSQLLog();
    // The name is taken while the logger is still running, since the file is opened only after the
    // logger was stopped.
    const QString logName = TYDOLogger::Instance()->FileName();
    measurements->InsertMesTableData(*db, *DatabaseType("L01"), *many, 2393, MESSaveOption(msop_NewSMPID));
    // Stopping before the read ends the writing, so the file holds the complete insert and nothing
    // from the counts that follow.
    TYDOLogger::Stop();
    QFile log(logName);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    int valueCommands = 0, registerCommands = 0;
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine()).trimmed();
        if (!line.startsWith(QLatin1String("INSERT INTO"), Qt::CaseInsensitive)) continue;
        if (line.contains(QLatin1String("MES_L01VAL01"), Qt::CaseInsensitive)) ++valueCommands;
        // A register insert containing CAST( is not one of the row commands and is left out, so
        // the count covers the commands that carry the records.
        if (line.contains(QLatin1String("MES_MESREG"), Qt::CaseInsensitive) &&
            !line.contains(QLatin1String("CAST(")))
            ++registerCommands;
    }
    log.close();
    // Removed before the checks and after the close, because Windows refuses to delete an open
    // file.
    QFile::remove(logName);
    // 250 rows make commands of 100, 100 and 50 rows, hence three for each of the two tables.
    EXPECT_EQ(valueCommands, 3);
    EXPECT_EQ(registerCommands, 3);
    EXPECT_EQ(Rows("MES_L01VAL01"), 250);
    EXPECT_EQ(Count(MesReg()), 250);
}

// For one record there is no range to reserve: its ID is found in the same step as its register
// row is written, here 40 + 1 = 41.
TEST_F(ObjectsAccessSystemsMeasurements, ASingleRecordOfABulkInsertDrawsItsIDWithItsRegisterRow)
{
    ASSERT_TRUE(Add("L01"));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, DAT_TYPE) VALUES (40, 'X', 'W01')").arg(MesReg()));
    QuarvoPtr<TYClass_Table> one = TY_Quarvo::CreateRoot<TYClass_Table>();
    NewRecord(*one, "L01", kPoint)->SetValue(FieldOf("L01", "NO3"), QStringLiteral("3"));
    measurements->InsertMesTableData(*db, *DatabaseType("L01"), *one, 2393, MESSaveOption(msop_NewSMPID));
    EXPECT_EQ(one->GetRecord(0)->GetValue(mrf_SMPID), QStringLiteral("41"));
    // The other writer's row and the new one.
    EXPECT_EQ(Count(MesReg()), 2) << "no placeholder for one record";
    // Point and data type are part of the condition, so a leftover placeholder with ID 41 could
    // not pass for the real register row.
    EXPECT_EQ(Count(MesReg(), QStringLiteral("SMPID = 41 AND INVID = :I AND DAT_TYPE = 'L01'"),
                    {{QStringLiteral("I"), kPoint}}),
              1);
    EXPECT_EQ(Rows("MES_L01VAL01", QStringLiteral("SMPID = 41")), 1);
}

// Cancelling stops the insert at the next progress step but does not undo it: records prepared up
// to then are written.
TEST_F(ObjectsAccessSystemsMeasurements, ACancelledBulkInsertKeepsWhatWasPrepared)
{
    ASSERT_TRUE(Add("L01"));
    QuarvoPtr<TYClass_Table> many = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (int i = 0; i < 30; ++i)
        NewRecord(*many, "L01", kPoint)->SetValue(FieldOf("L01", "NO3"), QString::number(i));
    // The cancel flag is cleared by the start: set it from the first progress text.
    struct TCancelOnText : RecordingActionWindow {
        // The base call comes first so that the text is still recorded; the flag then takes effect
        // from the first progress step on.
        void SetActionTxt(const QString& Text) override
        {
            RecordingActionWindow::SetActionTxt(Text);
            Cancelled = true;
        }
    } cancelling;
    measurements->InsertMesTableData(*db, *DatabaseType("L01"), *many, 2393, MESSaveOption(msop_NewSMPID));
    const int batch = Link().SupportsArrayCommands() ? 100 : 10;
    // With a step of 10 the first text appears after ten records, and ten remain. With a step of
    // 100 no text comes before the thirty records are through, so nothing is cancelled and all 30
    // are written.
    EXPECT_EQ(Count(MesReg()), std::min(batch, 30));
    // Thirty records reserve 1 to 30 with the placeholder at 31; it has to disappear after a
    // cancelled insert too.
    EXPECT_EQ(Count(MesReg(), QStringLiteral("SMPID = 31")), 0);
}

TEST_F(ObjectsAccessSystemsMeasurements, DeletingAProjectLeavesProjectsItsWildcardsWouldMatch)
{
    ASSERT_TRUE(Add("L01"));
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // In a LIKE pattern "_" stands for any one character and "%" for any number of them. Taken as
    // a pattern, AB_123 would match all three points and AB%123 as well, though they belong to
    // three different projects.
    for (const char* invid : {"AB_1230001GWM001", "ABX1230001GWM001", "AB%1230002GWM001"}) {
        TYClass_Record* record = NewRecord(*table, "L01", QString::fromLatin1(invid));
        record->SetValue(FieldOf("L01", "NO3"), QStringLiteral("1"));
        Insert("L01", *record);
    }
    measurements->DeleteProject(*db, QStringLiteral("AB_123"));
    // Exactly one record is gone, from the register and from its value table; the two projects
    // that merely resemble the name remain.
    EXPECT_EQ(Count(MesReg()), 2);
    EXPECT_EQ(Rows("MES_L01VAL01"), 2);
    EXPECT_EQ(Count(MesReg(), QStringLiteral("INVID = :I"),
                    {{QStringLiteral("I"), QStringLiteral("ABX1230001GWM001")}}),
              1);
    measurements->DeleteProject(*db, QStringLiteral("AB%123"));
    // What is left is ABX1230001GWM001, which the unescaped pattern would have deleted.
    EXPECT_EQ(Count(MesReg()), 1);
}

TEST_F(ObjectsAccessSystemsMeasurements, ATableTooWideForTheSystemIsRecognised)
{
    struct TTooWide {
        const char* System;
        int Columns;
        const char* Type;
        int Length;
    };
    // Each width lies beyond a limit of its system: SQLite takes 2000 columns by default,
    // PostgreSQL 1600, and in MariaDB 400 columns of 200 characters exceed the 65,535 bytes
    // allowed for a row.
    const TTooWide widths[] = {
        {"sqlite", 2001, "N", 10}, {"postgresql", 1700, "N", 10}, {"mariadb", 400, "C", 200}};
    // Firebird is left out: a refused wide table leaves a transaction behind
    // in the server that blocks the next test's tables.
    const TTooWide* width = nullptr;
    for (const TTooWide& w : widths)
        if (DatabaseTest::SystemUnderTest().Name.compare(QLatin1String(w.System), Qt::CaseInsensitive) == 0)
            width = &w;
    // A system without an entry leaves the pointer null; the test is then reported as skipped
    // instead of passing without having checked anything.
    if (!width) GTEST_SKIP() << "no width limit known for this system";
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // The names P0, P1 and so on keep the columns distinct, so width is the one reason for a
    // refusal. The largest length, 200, fits the quint8.
    for (int i = 0; i < width->Columns; ++i)
        fields->AddField(QStringLiteral("P%1").arg(i), QString::fromLatin1(width->Type),
                         quint8(width->Length), 0);
    try {
        Link().CreateTableInDB(fields.get(), Table(QStringLiteral("MES_X01TAB01")));
        ADD_FAILURE() << "the system took the table";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(QuarvoMesTableTooWide(e)) << e.Errors().join(QLatin1Char('\n')).toStdString();
    }
    // The counterpart: this table was never created, so the statement fails for an ordinary
    // reason, which must not be taken for excess width.
    try {
        Link().ExecuteSQL(QStringLiteral("SELECT * FROM ") + Table(QStringLiteral("MES_X01TAB02")));
        ADD_FAILURE() << "a missing table";
    } catch (const EQuarvoError& e) {
        EXPECT_FALSE(QuarvoMesTableTooWide(e));
    }
}

// ---- Complex data types on SQLite ---------------------------------------------------------

// C01 with its details C02 (with C04 below) and C03; master 1 with the
// details 2 and 4 of C02, each with one C04 record (3 and 5).
class ComplexRecordsBase : public MeasurementRecordsBase {
protected:
    // The details are written after their masters with chosen IDs, then the master is loaded and
    // its details below it. Tests therefore start with both the rows in the database and the
    // loaded tree in memory.
    void SetUp() override
    {
        MeasurementRecordsBase::SetUp();
        ASSERT_TRUE(Add("C01"));
        // One table for each data type, since NewRecord fixes a table's layout with its first
        // record.
        QuarvoPtr<TYClass_Table> c01 = TY_Quarvo::CreateRoot<TYClass_Table>();
        QuarvoPtr<TYClass_Table> c02 = TY_Quarvo::CreateRoot<TYClass_Table>();
        QuarvoPtr<TYClass_Table> c04 = TY_Quarvo::CreateRoot<TYClass_Table>();
        Write(*c01, "C01", 1, 0);
        Write(*c02, "C02", 2, 1);
        Write(*c04, "C04", 3, 2);
        Write(*c02, "C02", 4, 1);
        Write(*c04, "C04", 5, 4);
        // The register's largest ID.
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (SMPID, INVID, DAT_TYPE) VALUES (100, 'X', 'W01')").arg(MesReg()));
        root = Load("C01", {kPoint});
        ASSERT_FALSE(measurements->COMPLEX_LoadSubDataTypes(*db, *DatabaseType("C01"), kPoint, 0));
    }
    // Writes a record under a given ID, which msop_KeepSMPID preserves. Fixed IDs let the parents
    // be named in advance and the tests find records by number.
    void Write(TYClass_Table& ATable, const char* ADataType, qint64 ASMPID, qint64 AParent)
    {
        TYClass_Record* r = NewRecord(ATable, ADataType, kPoint);
        r->SetValue(mrf_SMPID, QString::number(ASMPID));
        // A parent of 0 marks the master, whose PARSMPID stays empty.
        if (AParent) r->SetValue(mrf_PARSMPID, QString::number(AParent));
        // The third character selects the field: C01 has DEPTH, the details have VAL. The value is
        // ten times the ID, so record 2 holds 20 and record 4 holds 40.
        r->SetValue(FieldOf(ADataType, ADataType[2] == '1' ? "DEPTH" : "VAL"), QString::number(ASMPID * 10));
        Insert(ADataType, *r, MESSaveOption(msop_KeepSMPID));
    }
    // Reads the register itself, not the loaded records; a missing parent comes back as an empty
    // text.
    QString Parent(int ASMPID)
    {
        return Link().YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT PARSMPID FROM %1 WHERE SMPID = %2").arg(MesReg()).arg(ASMPID));
    }
    QString TypeOf(int ASMPID)
    {
        return Link().YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT DAT_TYPE FROM %1 WHERE SMPID = %2").arg(MesReg()).arg(ASMPID));
    }
    // Set by SetUp to the loaded C01 data type, which belongs to "measurements".
    TYClass_DBData_DataType* root = nullptr;
};
class ComplexRecords : public DatabaseTest::OnNewSQLiteFile<ComplexRecordsBase> {};

// Copies a master with everything below it to another point: first the details are collected from
// the loaded tree, then all are inserted with new IDs and with their parent references moved to
// those new IDs.
TEST_F(ComplexRecords, AMasterWithItsDetailsGetsNewIDsDownFromTheReservedTop)
{
    ASSERT_TRUE(measurements->COMPLEX_DataTypeLoaded(*DatabaseType("C01")));
    ASSERT_EQ(root->LoadedDataTypeTable()->GetRecordCount(), 1);
    TComplexDataTypeRecordReferences references;
    measurements->COMPLEX_CollectSubDataTypeRecords(*DatabaseType("C01"),
                                                    *root->LoadedDataTypeTable()->GetRecord(0), references);
    // Two C02 and two C04 records; the master itself is not counted.
    EXPECT_EQ(references.TotalRecordCount, 4);
    EXPECT_TRUE(references.InfoMsg.contains(QStringLiteral(": 2 ") + GetResString(5210)));
    measurements->COMPLEX_InsertComplexDataTypeRecords(
        *db, *DatabaseType("C01"), *root->LoadedDataTypeTable()->GetRecord(0), references,
        QStringLiteral("XYZ9870001GWM001"), MESInsertDetailRecordOption(midro_ClearGuid), 0);
    struct TExpected {
        int SMPID;
        const char* Type;
        const char* Parent;
    };
    // The largest ID was 100 and five records are written, so the master takes 100 + 5 = 105 and
    // the details count down in tree order. The old pair 3 below 2 becomes 103 below 104, the old
    // pair 5 below 4 becomes 101 below 102.
    const TExpected expected[] = {
        {105, "C01", ""}, {104, "C02", "105"}, {103, "C04", "104"}, {102, "C02", "105"}, {101, "C04", "102"}};
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.SMPID);
        EXPECT_EQ(TypeOf(e.SMPID), QString::fromLatin1(e.Type));
        EXPECT_EQ(Parent(e.SMPID), QString::fromLatin1(e.Parent));
    }
    // Both C04 copies carry the new point, so the change of INVID reaches the second level too.
    EXPECT_EQ(Rows("MES_C04TAB01", QStringLiteral("INVID = 'XYZ9870001GWM001'")), 2);
}

TEST_F(ComplexRecords, AReadOnlyRecordIsNotRecalculatedAndItsRuleIsAskedOnce)
{
    // C02 computes VAL from its own VAL; records with VAL 40 or more are read-only.
    TYClass_MeasurementDataType* c02 = DatabaseType("C02");
    auto* formula = c02->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    formula->SetName(QStringLiteral("double"));
    formula->SetFormula(QStringLiteral("$VAL$*2"));
    formula->SetDestination(QStringLiteral("VAL"));
    formula->SetActive(true);
    // VAL already has a value when the formula runs and is also its destination, so the result has
    // to be allowed to replace it.
    formula->SetOverwrite(true);
    auto* rule = c02->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
    rule->SetName(QStringLiteral("locked"));
    // Judged on the values before the calculation: record 2 with 20 stays open, record 4 with 40
    // is locked.
    rule->SetFormula(QStringLiteral("$VAL$ >= 40"));
    rule->SetPlausiMode(pm_Plausible);
    rule->SetPlausiType(pt_RecordReadOnly);
    rule->SetPlausiEnabled(true);
    TYClass_Record& master = *root->LoadedDataTypeTable()->GetRecord(0);
    const int updated = measurements->COMPLEX_CalculateDetailRecords(*db, *DatabaseType("C01"), master);
    // Two details were visited and one was changed; the read-only record does not count.
    EXPECT_EQ(updated, 1);
    TYClass_DBData_DataType* details =
        measurements->DBData_DataTypes()->FindLoadedMesdataDataType(QStringLiteral("C02"));
    const int val = FieldOf("C02", "VAL");
    EXPECT_DOUBLE_EQ(details->FindRecordBySMPID(2)->GetValueReal(val), 40.0);  // 20 doubled
    EXPECT_DOUBLE_EQ(details->FindRecordBySMPID(4)->GetValueReal(val), 40.0);  // read-only: kept
    EXPECT_EQ(measurements->CalculatedDataTypes, QStringList{QStringLiteral("C02")});
    // Asked from the table, because the loaded record alone would not show that the new value was
    // saved.
    EXPECT_EQ(Link()
                  .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT VAL FROM %1 WHERE SMPID = 2")
                                             .arg(Table(QStringLiteral("MES_C02TAB01"))))
                  .toDouble(),
              40.0);
    // The answer is kept on the record: record 2 now meets the rule, but it was not read-only when asked.
    EXPECT_FALSE(measurements->RecordHasReadOnlyCondition(*db, c02, *details->FindRecordBySMPID(2)));
    EXPECT_TRUE(measurements->RecordHasReadOnlyCondition(*db, c02, *details->FindRecordBySMPID(4)));
    // Upward: C04 record 5 names master 4, which is read-only.
    measurements->COMPLEX_CalculateMasterRecords(*db, *DatabaseType("C04"), 4);
    EXPECT_DOUBLE_EQ(details->FindRecordBySMPID(4)->GetValueReal(val), 40.0);
    // Record 2 holds 40 and would meet the rule if asked again. That it is doubled to 80 shows
    // that the kept answer is used for the upward calculation as well.
    measurements->COMPLEX_CalculateMasterRecords(*db, *DatabaseType("C04"), 2);
    EXPECT_DOUBLE_EQ(details->FindRecordBySMPID(2)->GetValueReal(val), 80.0);
}

// C01 already uses the sample table model, so the call returns false and must leave the table and
// its row alone, without creating a list-model table.
TEST_F(ComplexRecords, ConvertingToTheModelADataTypeHasDoesNothing)
{
    EXPECT_FALSE(measurements->ConvertDataModel(*db, *DatabaseType("C01"), mdmc_toSDM));
    EXPECT_TRUE(Exists(QStringLiteral("MES_C01TAB01")));
    EXPECT_FALSE(Exists(QStringLiteral("MES_C01VAL01")));
    EXPECT_EQ(Rows("MES_C01TAB01"), 1);
}

}  // namespace

namespace {

// Moves W01 from the sample table model to the list model and checks that values, texts and
// extensions arrive, first in the tables and then through a new load.
TEST_F(ObjectsAccessMeasurements, ADataTypeChangesItsDataModelWithItsRecords)
{
    ASSERT_TRUE(Add("W01"));
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_Record* first = NewRecord(*table, "W01", kPoint);
    first->SetValue(FieldOf("W01", "PH"), QStringLiteral("7.5"));
    first->GetValueExtWrite(FieldOf("W01", "PH"))->SetMesChar(QStringLiteral("<"));
    TYClass_Record* second = NewRecord(*table, "W01", kPoint);
    second->SetValue(FieldOf("W01", "NOTE"), QStringLiteral("turbid"));
    Insert("W01", *first);
    Insert("W01", *second);

    // The type is in this model already, so false is expected here and true for the conversion
    // that follows.
    EXPECT_FALSE(measurements->ConvertDataModel(*db, *DatabaseType("W01"), mdmc_toSDM));
    ASSERT_TRUE(measurements->ConvertDataModel(*db, *DatabaseType("W01"), mdmc_toLDM));
    EXPECT_TRUE(DatabaseType("W01")->Option_LDM());
    EXPECT_FALSE(Exists(QStringLiteral("MES_W01TAB01")));
    // Two samples with one filled parameter each: PH becomes a row in VAL01, NOTE a row in TXT01.
    // The samples' empty columns produce nothing, and the register keeps its two rows.
    EXPECT_EQ(Rows("MES_W01VAL01"), 1);
    EXPECT_EQ(Rows("MES_W01TXT01"), 1);
    EXPECT_EQ(Count(MesReg()), 2);
    // Reopening and loading the system data show that the new model was stored in the database and
    // not just set in memory. The data type is looked up again afterwards instead of being kept in
    // a pointer.
    Reopen();
    db->MEASUREMENTS_LoadSystemData();
    ASSERT_NE(DatabaseType("W01"), nullptr);
    EXPECT_TRUE(DatabaseType("W01")->Option_LDM());
    TYClass_DBData_DataType* loaded = Load("W01", {kPoint}, MESLoadOption(mlopt_LoadExtMesVal));
    ASSERT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 2);
    const TYClass_Record* back = loaded->LoadedDataTypeTable()->GetRecord(0);
    EXPECT_DOUBLE_EQ(back->GetValueReal(FieldOf("W01", "PH")), 7.5);
    ASSERT_NE(back->GetValueExtRead(FieldOf("W01", "PH")), nullptr);
    // The extension was kept in a second sample table before and now has to come with the value.
    EXPECT_EQ(back->GetValueExtRead(FieldOf("W01", "PH"))->MesChar(), QStringLiteral("<"));
    EXPECT_EQ(loaded->LoadedDataTypeTable()->GetRecord(1)->GetValue(FieldOf("W01", "NOTE")),
              QStringLiteral("turbid"));
}

}  // namespace

namespace {

// The object type "BH" whose samples (table type 9) are measuring points of
// "GWM", so that W01 and C01 belong to its objects.
class CopyObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    // The object type names its core table by text, so the BHSMP added to its table names has to
    // equal the description set on the structure above. INVID has 16 characters, the length of the
    // point names used in these tests.
    CopyObjectTypes()
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("BHSMP"));
        s->GetDescription()->SetTab_Type(9);
        s->GetDescription()->SetTab_InvestigationType(QStringLiteral("GWM"));
        s->GetFieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        type->CoreTableNames()->AddString(QStringLiteral("BHSMP"));
    }
    // Hands out a copy on each call, so the caller owns its definitions and the fake's own set
    // stays unchanged.
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return Defs->CreateRootClassCopy();
    }
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
};

class CopyMeasurementsBase : public MeasurementRecordsBase {
protected:
    void InstallService() override
    {
        MeasurementRecordsBase::InstallService();
        objectTypes = std::make_unique<CopyObjectTypes>();
        // The copy tests compare the QUARVOGUID column of the register, so W01 has to be a data
        // type that carries GUIDs.
        SystemType("W01")->SetOption(mdtob_QuarvoGUID, true);
    }
    void RemoveService() override
    {
        MeasurementRecordsBase::RemoveService();
        objectTypes.reset();
    }
    void SetUp() override
    {
        MeasurementRecordsBase::SetUp();
        ASSERT_TRUE(Add("W01"));
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        // Two points of object 0001 and one of object 0002: copying object 1 must take the first
        // two and leave the third.
        for (const char* invid : {"ABC1230001GWM001", "ABC1230001GWM002", "ABC1230002GWM001"}) {
            TYClass_Record* r = NewRecord(*table, "W01", QString::fromLatin1(invid));
            r->SetValue(FieldOf("W01", "PH"), QStringLiteral("7"));
            Insert("W01", *r);
        }
    }
    // A second, new SQLite database with the system tables, opened.
    QuarvoPtr<TYClass_Database> OpenOtherDatabase(const QTemporaryDir& AFolder)
    {
        // The file lies in the caller's folder, which therefore has to outlive the database
        // returned.
        const QString connection =
            QStringLiteral("DriverID=SQLite;Database=") + AFolder.filePath(QStringLiteral("other.db"));
        auto second = TY_Quarvo::CreateRoot<TYClass_Database>();
        second->SetDatabaseName(QStringLiteral("Other"));
        second->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Other"));
        second->Settings()->SetConnectionString(connection);
        // A new file has no system tables yet. It is opened on the link alone, given its tables,
        // and then closed and opened again through the database class, which by then finds them.
        second->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        second->STRUCTURE_PrepareDatabase();
        second->QuarvoClose();
        second->QuarvoOpen();
        return second;
    }
    // Sorted by INVID, so that lists from two databases can be compared entry by entry. APattern
    // is a LIKE pattern.
    QStringList Guids(TYClass_Database& ADatabase, const QString& APattern)
    {
        QStringList list;
        ADatabase.YDODatabase()->ReadFieldValues(
            QStringLiteral("SELECT QUARVOGUID FROM %1 WHERE INVID LIKE :P ORDER BY INVID")
                .arg(ADatabase.SQL_GetTableName(QStringLiteral("MESREG"))),
            {{QStringLiteral("P"), APattern}}, list);
        return list;
    }
    std::unique_ptr<CopyObjectTypes> objectTypes;
};
class CopyMeasurements : public DatabaseTest::OnNewSQLiteFile<CopyMeasurementsBase> {};

// Copies object 1 to object 7 of the same project. Within one database a GUID must stay unique, so
// the copies need their own.
TEST_F(CopyMeasurements, ACopyWithinTheDatabaseGetsNewGuidsAndTheObjectsINVIDs)
{
    const QStringList source = Guids(*db, QStringLiteral("ABC1230001%"));
    ASSERT_EQ(source.size(), 2);
    measurements->COMPLEX_CopyObjectMeasurements(*db, *db, QStringLiteral("BH"), QStringLiteral("ABC123"),
                                                 QStringLiteral("ABC123"), 1, 7, {}, 0);
    const QStringList copies = Guids(*db, QStringLiteral("ABC1230007%"));
    ASSERT_EQ(copies.size(), 2);
    for (const QString& guid : copies) {
        EXPECT_FALSE(guid.isEmpty());
        EXPECT_FALSE(source.contains(guid));
    }
    // The copies must also differ from each other; one new GUID used for the whole copy would pass
    // the checks in the loop.
    EXPECT_NE(copies[0], copies[1]);
    // Only the object number changes from 0001 to 0007; the type and the point number 002 at the
    // end stay.
    EXPECT_EQ(Rows("MES_W01TAB01", QStringLiteral("INVID = 'ABC1230007GWM002'")), 1);
    // Three samples from SetUp and two copies.
    EXPECT_EQ(Count(MesReg()), 5);
}

// In another database the GUID identifies the same sample, so it is carried over unchanged, while
// project and object number are replaced.
TEST_F(CopyMeasurements, ACopyToAnotherDatabaseKeepsTheGuids)
{
    QTemporaryDir other;
    auto second = OpenOtherDatabase(other);
    ASSERT_TRUE(second->IsOpen());
    // The target needs the data type before the copy, as its tables are created here.
    ASSERT_TRUE(MEASUREMENTS_ROOT_AddDataType(*second, SystemType("W01"), 0, {}, {QStringLiteral("GWM")}));
    measurements->COMPLEX_CopyObjectMeasurements(*db, *second, QStringLiteral("BH"), QStringLiteral("ABC123"),
                                                 QStringLiteral("XYZ987"), 1, 5, {}, 0);
    EXPECT_EQ(Guids(*second, QStringLiteral("XYZ9870005%")), Guids(*db, QStringLiteral("ABC1230001%")));
    // Exactly two rows in the whole register: the sample of object 0002 was not copied.
    EXPECT_EQ(Guids(*second, QStringLiteral("%")).size(), 2);
    // Closed before the temporary folder is removed. The folder was declared first and is
    // destroyed last, after the database object.
    second->QuarvoClose();
}

}  // namespace

namespace {

// Both ways of writing are tried with the same bad value: the bulk insert first and then a single
// record. After either one the database and the records must look as if nothing had been
// attempted.
TEST_F(ObjectsAccessMeasurements, AFailedWriteLeavesNothingOfItsUnitAndTheRecordsAsTheyWere)
{
    ASSERT_TRUE(Add("L01"));
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The third record holds a text where a number belongs; the two before it are valid, so a
    // partial write would show in the counts.
    for (int i = 0; i < 3; ++i)
        NewRecord(*table, "L01", kPoint)
            ->SetValue(FieldOf("L01", "NO3"), i == 2 ? QStringLiteral("x1") : QStringLiteral("1"));
    EXPECT_THROW(measurements->InsertMesTableData(*db, *DatabaseType("L01"), *table, 2393,
                                                  MESSaveOption(msop_NewSMPID)),
                 std::exception);
    EXPECT_EQ(Count(MesReg()), 0);
    EXPECT_EQ(Rows("MES_L01VAL01"), 0);
    // The records had been given IDs for the attempt; after the failure the field is empty again,
    // so a later insert starts afresh.
    EXPECT_EQ(table->GetRecord(0)->GetValue(mrf_SMPID), QString());

    TYClass_Record& bad = *table->GetRecord(2);
    // Set explicitly, so that the last check shows the state was kept and not turned into
    // trst_read.
    bad.SetRecordState(trst_new);
    EXPECT_THROW(Insert("L01", bad), std::exception);
    EXPECT_EQ(Count(MesReg()), 0);
    EXPECT_EQ(bad.GetValue(mrf_SMPID), QString());
    EXPECT_EQ(bad.GetRecordState(), trst_new);
}

}  // namespace

namespace {

// Follows one scan through its steps: the code goes into the configured field, the scan formulas
// run on the record, the caller learns which field to select and whether the record is complete,
// and the master is calculated anew.
TEST_F(ComplexRecords, AScannedCodeFillsItsFieldRunsTheScanFormulasAndRecalculatesTheMaster)
{
    // C04 takes scanned codes into VAL and adds 1; its master C02 then sums nothing but its own VAL + 100.
    TYClass_MeasurementDataType* c04 = DatabaseType("C04");
    TYClass_CodeScanConfig* scan = c04->CodeScanConfig();
    scan->SetNewRecord(true);
    scan->SetNewRecordCodeField(QStringLiteral("VAL"));
    scan->SetNewRecordSelectField(QStringLiteral("SMPNAME"));
    scan->SetNewRecordComplete(true);
    auto* plusOne = scan->Formulas()->AddClassToCollection<TYClass_CalcFormula>();
    plusOne->SetFormula(QStringLiteral("$VAL$+1"));
    plusOne->SetDestination(QStringLiteral("VAL"));
    plusOne->SetActive(true);
    plusOne->SetOverwrite(true);
    auto* master = DatabaseType("C02")->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    master->SetFormula(QStringLiteral("$VAL$+100"));
    master->SetDestination(QStringLiteral("VAL"));
    master->SetActive(true);
    master->SetOverwrite(true);

    TYClass_DBData_DataType* c04Loaded =
        measurements->DBData_DataTypes()->FindLoadedMesdataDataType(QStringLiteral("C04"));
    // The record holds 30 before the scan, so the result below can come only from the scanned
    // code.
    TYClass_Record& record = *c04Loaded->FindRecordBySMPID(3);  // below C02 record 2
    // Both start with values the call has to change, so the checks show that they were really set.
    int select = -1;
    bool complete = false;
    measurements->COMPLEX_NewCodeScanRecord(*db, *c04, record, QStringLiteral("41"), select, complete);
    // The code 41 is stored first and the formula adds 1 to it.
    EXPECT_DOUBLE_EQ(record.GetValueReal(FieldOf("C04", "VAL")), 42.0);
    EXPECT_EQ(select, mrf_SMPNAME);
    EXPECT_TRUE(complete);
    TYClass_DBData_DataType* c02Loaded =
        measurements->DBData_DataTypes()->FindLoadedMesdataDataType(QStringLiteral("C02"));
    // Master 2 held 20, and its own formula adds 100. It does not depend on the detail's value;
    // the test shows that the scan triggers the calculation.
    EXPECT_DOUBLE_EQ(c02Loaded->FindRecordBySMPID(2)->GetValueReal(FieldOf("C02", "VAL")), 120.0);
    EXPECT_EQ(measurements->CalculatedDataTypes, QStringList{QStringLiteral("C02")});

    // A configured field the data type lacks changes nothing.
    scan->SetNewRecordSelectField(QStringLiteral("NOSUCH"));
    select = -1;
    measurements->COMPLEX_NewCodeScanRecord(*db, *c04, record, QStringLiteral("7"), select, complete);
    // The whole scan is refused, not just the selection: the code 7 does not reach VAL either,
    // which keeps its 42.
    EXPECT_EQ(select, -1);
    EXPECT_DOUBLE_EQ(record.GetValueReal(FieldOf("C04", "VAL")), 42.0);
}

}  // namespace

namespace {

// Between two databases the same data type may keep its values in other
// units and its date and time in another form: the copy carries the
// values over, not the texts.
TEST_F(CopyMeasurements, ACopyToAnotherDatabaseConvertsUnitsAndTheTimeStampForm)
{
    // Declared first so that the units stay known throughout the test, for the copy as well as for
    // the load from the second database.
    TablesTest::ScopedUnitCatalogue catalogue;
    DatabaseType("W01")
        ->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))
        ->SetField_Unit(QStringLiteral("cm"));
    // Called after the unit was changed on the field definition, before the data type is used
    // again; the copy for the second database below does the same.
    DatabaseType("W01")->MESPARAM_Changed();
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_Record* sample = NewRecord(*table, "W01", QStringLiteral("ABC1230003GWM001"));
    sample->SetValue(mrf_SMPTIME, QStringLiteral("10:30"));
    sample->SetValue(FieldOf("W01", "COND"), QStringLiteral("250"));
    sample->SetValue(FieldOf("W01", "NOTE"), QStringLiteral("clear"));
    // Date and time as one number, taken from the source record before it is written; the copy is
    // compared with it at the end.
    const double stamp = sample->GetValueTimeStamp(mrf_SMPDATE, mrf_SMPTIME);
    Insert("W01", *sample);

    QTemporaryDir other;
    auto second = OpenOtherDatabase(other);
    ASSERT_TRUE(second->IsOpen());
    // There the conductivity is kept in metres (the test catalogue knows
    // lengths only) and date and time in one time stamp.
    QuarvoPtr<TY_Quarvo> copy = SystemType("W01")->CreateRootClassCopy();
    // The changes for the second database go to a copy, so the system's own W01 keeps its unit and
    // its separate time field.
    auto* w01 = static_cast<TYClass_MeasurementDataType*>(copy.get());
    w01->SetOption(mdtob_UseTimpStamp, true);
    w01->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))->SetField_Unit(QStringLiteral("m"));
    w01->MESPARAM_Changed();
    ASSERT_TRUE(w01->INFO_UseTimeStamp());
    ASSERT_TRUE(MEASUREMENTS_ROOT_AddDataType(*second, w01, 0, {}, {QStringLiteral("GWM")}));

    measurements->COMPLEX_CopyObjectMeasurements(*db, *second, QStringLiteral("BH"), QStringLiteral("ABC123"),
                                                 QStringLiteral("XYZ987"), 3, 5, {}, 0);
    auto* description = dynamic_cast<TYClass_MeasurementDescription*>(second->MeasurementDescription());
    TYClass_MeasurementDataType* target = description->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W01"));
    ASSERT_TRUE(target->INFO_UseTimeStamp());
    // A new reader has nothing loaded, so what it returns comes from the second database.
    auto reader = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    TYClass_DBData_DataType* loaded = reader->DBData_DataTypes()->NeedMesdataDataType(*target, true);
    ASSERT_TRUE(loaded->LoadDataType(*second, *target, QString(), nullptr, nullptr, 0,
                                     QStringList{QStringLiteral("XYZ9870005GWM001")}));
    ASSERT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 1);
    const TYClass_Record& back = *loaded->LoadedDataTypeTable()->GetRecord(0);
    // 250 cm are 2.5 m; copying the text unchanged would have given 250.
    EXPECT_DOUBLE_EQ(back.GetValueReal(target->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("COND"))),
                     2.5);
    EXPECT_EQ(back.GetValue(target->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("NOTE"))),
              QStringLiteral("clear"));
    // Read from the date field alone, which now has to contain the time too, whereas the source
    // value was built from two fields.
    EXPECT_NEAR(back.GetValueTimeStamp(mrf_SMPDATE), stamp, 1e-6) << "the time moved into the stamp";
    // The separate time field stays empty in the target, so the time is not held twice.
    EXPECT_EQ(back.GetValue(mrf_SMPTIME), QString());
    second->QuarvoClose();
}

// The rules come from the system's own description, whatever the
// database's copy of the data type holds; only error rules count, and a
// rule on an empty parameter is not asked.
TEST_F(ObjectsAccessMeasurements, ARecordIsValidatedByTheSystemsErrorRules)
{
    ASSERT_TRUE(Add("W01"));
    QuarvoPtr<TYClass_MeasurementDescription> global = MeasurementsDatabaseTesting::MakeSystemDescription();
    TYClass_MeasurementDataType* w01 = global->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W01"));
    // The name doubles as the message, which lets the test recognise the rule that fired. In the
    // mode pm_Plausible the formula describes the valid case, so a result of false is a violation.
    const auto addRule = [&](const char* AName, const char* AFormula, TPlausiType AType, bool AEnabled) {
        auto* rule = w01->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
        rule->SetName(QString::fromLatin1(AName));
        rule->SetFormula(QString::fromLatin1(AFormula));
        rule->SetMessageMacro(QString::fromLatin1(AName));
        rule->SetPlausiMode(pm_Plausible);
        rule->SetPlausiType(AType);
        rule->SetPlausiEnabled(AEnabled);
    };
    // Each rule isolates one condition: the first is an active error rule, the second is active
    // but a mere message, the third is an error rule that is switched off.
    addRule("pH above 14", "$PH$ <= 14", pt_Error, true);
    addRule("conductivity high", "$COND$ < 100", pt_Message, true);
    addRule("switched off", "$COND$ < 10", pt_Error, false);
    QTemporaryDir folder;
    // The rules travel through files: the description is saved to a folder, and the global one
    // used by the validation is created from it.
    global->DESCRIPTION_SaveToFolder(folder.path() + QLatin1Char('/'));
    ASSERT_NE(CreateQuarvoMeasurementDescription(folder.path() + QLatin1Char('/')), nullptr);
    // Frees the global description when the test ends, even if a failed ASSERT leaves it early, so
    // later tests do not inherit these rules.
    const TQuarvoCreated freeDescription{FreeQuarvoMeasurementDescription};

    struct TCase {
        const char* PH;
        const char* COND;
        bool Valid;
    };
    // pH 15 breaks the error rule. A conductivity of 500 breaks the message rule and the disabled
    // one, and the record still counts as valid. With an empty pH the first rule is not evaluated,
    // though an empty value is not a valid number.
    for (const TCase& c : {TCase{"15", "50", false}, TCase{"7", "500", true}, TCase{"", "500", true}}) {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_Record* record = NewRecord(*table, "W01", kPoint);
        record->SetValue(FieldOf("W01", "PH"), QString::fromLatin1(c.PH));
        record->SetValue(FieldOf("W01", "COND"), QString::fromLatin1(c.COND));
        // A fresh result for each case, so a message from the case before cannot remain in it.
        TTY_ValidInfo info;
        measurements->ValidateRecordContent(*db, *DatabaseType("W01"), *record, info);
        EXPECT_EQ(info.IsValid, c.Valid) << "pH " << c.PH << ", conductivity " << c.COND;
        EXPECT_EQ(info.ErrorMessage, c.Valid ? QString() : QStringLiteral("pH above 14")) << c.PH;
    }
    // The database's data type has no rules of its own: without the system's
    // description nothing is checked.
    FreeQuarvoMeasurementDescription();
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_Record* record = NewRecord(*table, "W01", kPoint);
    record->SetValue(FieldOf("W01", "PH"), QStringLiteral("15"));
    TTY_ValidInfo info;
    measurements->ValidateRecordContent(*db, *DatabaseType("W01"), *record, info);
    // The same pH of 15 that failed above now passes, because there is no rule left to ask.
    EXPECT_TRUE(info.IsValid);
}

}  // namespace
