// Tables from field definitions on every database system: the same checks
// on SQLite in the plain test run and on each server of the server suites
// (see TYDODatabase_Systems_test.cpp).
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include "data/database/DatabaseTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using DatabaseTest::SystemUnderTest;

// The fixture drops the tables of these names around each test. Whatever a test makes under
// another name, such as a view or a schema, it has to remove itself.
const QString kLocReg = QStringLiteral("QUARVO_LOC_LOCREG");
const QString kTable = QStringLiteral("QUARVO_T_DDL");
const QString kSecond = QStringLiteral("QUARVO_T_DDL2");

// Gives each test an open connection without leftover tables, and the built-in structures to copy
// field definitions from. The helpers read the database back through the catalogue or by SQL, so a
// result is not judged by the definition that was passed in alone.
class DatabaseSystemsDDL : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        Db = Open(QStringLiteral("DDL"));
        // A table left by a run that broke off would spoil the first call of a test:
        // CheckTableInDB returns true only when it changed something, and a matching table gives
        // false.
        for (const QString& t : {kLocReg, kTable, kSecond, QStringLiteral("QUARVO_T_MIXED")})
            DropIfExists(t);
        System = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that failed, when Db may be null or closed. With a
        // transaction still open the drops would be refused, as DDLInsideADataTransactionRaises9
        // shows.
        if (Db && Db->FIsOpen() && Db->TransactionDepth() == 0)
            for (const QString& t : {kLocReg, kTable, kSecond, QStringLiteral("QUARVO_T_MIXED")})
                DropIfExists(t);
    }

    // Each call makes a separate connection to the same database, owned by the caller. A test can
    // therefore hold a second one beside Db.
    static std::unique_ptr<TYDOBASDatabase> Open(const QString& Name)
    {
        auto db = TYDODatabase::Create(FDC_DataBase, Name);
        db->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
        return db;
    }
    // The comparison is exact, so the name has to be given in lower case as in the calls below.
    static bool Is(const char* Name) { return SystemUnderTest().Name == QLatin1String(Name); }

    // Asking first lets the fixture pass every name of its list, whether or not the test made that
    // table.
    void DropIfExists(const QString& Table)
    {
        if (Db->TableInDBExists(Table)) Db->DropTableInDB(Table);
    }

    // A copy of a built-in structure's fields, optionally with the fields of
    // further structures appended.
    QuarvoPtr<TYClass_FieldDefs> Fields(std::initializer_list<const char*> Descriptors)
    {
        // The fields follow in the order of the descriptors: {"LOCREG", "LOCREGSYSEXTSTR"} gives
        // the 13 base fields at 0 to 12 and the extension from 13 on.
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        for (const char* d : Descriptors) {
            TYClass_TableStructure* s = System->GetSystemStructure(QLatin1String(d));
            // EXPECT and not ASSERT, because a fatal assertion can only stand in a function
            // returning void. The null test below keeps the helper going after the failure.
            EXPECT_NE(s, nullptr) << d;
            if (s) fields->AppendFields(s->FieldDefs(), 0, QString());
        }
        return fields;
    }

    // Each entry is name, type letter, length and decimals. The names are not checked for
    // duplicates here; some tests pass ID twice on purpose.
    static QuarvoPtr<TYClass_FieldDefs>
    Fields(std::initializer_list<std::tuple<const char*, const char*, int, int>> List)
    {
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        // Length and decimals are cut to eight bits: 254 arrives as it is, but 256 would become 0.
        for (const auto& [name, type, length, decimals] : List)
            fields->AddField(QLatin1String(name), QLatin1String(type), quint8(length), quint8(decimals));
        return fields;
    }

    // Lists the names in the order the table holds them, which can differ from the order of the
    // definition. A missing table raises instead of giving an empty list.
    QStringList Columns(const QString& Table)
    {
        auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        Db->CreateTabStructureFromTable(Table, structure.get());
        QStringList names;
        for (int i = 0; i < structure->FieldDefs()->Count(); ++i)
            names.append(structure->FieldDefs()->Field(i)->Field_Name());
        return names;
    }

    // The value comes back as text, so counts are compared with strings such as "2".
    QString Scalar(const QString& SQL) { return Db->YDO_FDC_ExecuteScalar(SQL); }

    std::unique_ptr<TYDOBASDatabase> Db;
    // Source of the built-in fields. Tests change the lists that Fields returns, not these
    // structures.
    QuarvoPtr<TYClass_SystemStructures> System;
};

// Takes one table through its stages: made with 13 columns, extended to 16, found unchanged, then
// compared with definitions that differ in one point each.
TEST_F(DatabaseSystemsDDL, LocationRegisterIsCreatedExtendedAndChecked)
{
    auto fields = Fields({"LOCREG"});
    ASSERT_EQ(fields->Count(), 13);
    // True says that the call changed the database. The same call further down returns false once
    // nothing is left to do.
    EXPECT_TRUE(Db->CheckTableInDB(kLocReg, tddl_CheckOrCreate, fields.get()));
    EXPECT_TRUE(Db->TableInDBExists(kLocReg));
    EXPECT_TRUE(Db->TableInDBExists(QStringLiteral("quarvo_loc_locreg")));
    EXPECT_EQ(Columns(kLocReg).size(), 13);
    // The physical types came back into the definitions.
    for (int i = 0; i < fields->Count(); ++i) {
        EXPECT_NE(fields->Field(i)->PhysicalDataType(), ydopt_None) << i;
        // The table was just made from this very list, so definition and column have the same
        // position here. ColumnAddedInTheMiddleIsFoundByName shows a case where they differ.
        EXPECT_EQ(fields->Field(i)->PhysicalIndex(), i);
    }
    EXPECT_EQ(fields->FindFieldDef(QStringLiteral("LONGNAME"))->Field_Len(), 254);

    // Three more fields make 13 + 3 = 16. Missing columns are added behind the existing ones, so
    // mid(13) below holds exactly the new names.
    auto extended = Fields({"LOCREG", "LOCREGSYSEXTSTR"});
    EXPECT_TRUE(Db->CheckTableInDB(kLocReg, tddl_CheckOrCreate, extended.get()));
    const QStringList columns = Columns(kLocReg);
    ASSERT_EQ(columns.size(), 16);
    EXPECT_EQ(columns.mid(13), QStringList({"EPSG", "CHGCOUNT", "QUARVOGUID"}));
    EXPECT_EQ(extended->Field(15)->PhysicalIndex(), 15);

    // Nothing left to do, and the definition matches.
    EXPECT_FALSE(Db->CheckTableInDB(kLocReg, tddl_CheckOrCreate, extended.get()));
    EXPECT_FALSE(Db->CheckTableInDB(kLocReg, tddl_Check, extended.get()));
    EXPECT_EQ(Columns(kLocReg).size(), 16);

    // Each case changes a single property of an otherwise matching definition, so the message
    // number can be traced to that change.
    const struct {
        const char* Case;
        std::function<void(TYClass_FieldDefs&)> Change;
        // The message expected from the check; 0 means that the system accepts the difference and
        // the call must return normally.
        quint16 Message;
    } mismatches[] = {
        {"an extra field",
         [](TYClass_FieldDefs& f) { f.AddField(QStringLiteral("EXTRA"), QStringLiteral("C"), 10, 0); }, 1887},
        {"another name", [](TYClass_FieldDefs& f) { f.Field(2)->SetField_Name(QStringLiteral("LOCKIND")); },
         1888},
        // SQLite enforces no text length: a longer definition fits.
        {"a longer text", [](TYClass_FieldDefs& f) { f.Field(2)->SetField_Len(200); },
         quint16(Is("sqlite") || Is("odbc") ? 0 : 1917)},
        {"a date for a text", [](TYClass_FieldDefs& f) { f.Field(2)->SetFieldTypeType(quarft_Date); }, 1916},
    };
    // Every round starts from a fresh copy, as Change alters the list and the check writes
    // physical types and positions into it.
    for (const auto& m : mismatches) {
        auto expected = Fields({"LOCREG", "LOCREGSYSEXTSTR"});
        m.Change(*expected);
        try {
            Db->CheckTableInDB(kLocReg, tddl_Check, expected.get());
            // The failure is recorded without leaving the loop, so the remaining cases still run.
            // With Message 0 this line stays silent, while an unexpected error reaches the catch
            // and fails against 0.
            if (m.Message) ADD_FAILURE() << m.Case << " must not match";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), m.Message) << m.Case;
        }
    }
    // Without the option the command keeps the message.
    TYDO_DDLCommandSet set;
    // Added without ctopt_RaiseException: a mismatch then ends up in CheckMessage and the call
    // returns, where the direct calls above raise.
    TYDO_DDLCommand* check = set.Add(tddl_Check, kLocReg);
    // The extension is appended twice, giving 13 + 3 + 3 = 19 fields against 16 columns, a
    // mismatch on every system.
    Fields({"LOCREG", "LOCREGSYSEXTSTR", "LOCREGSYSEXTSTR"})->AssignToDFTabDef(check->TabDef);
    Db->YDO_DDLCommandSet(set);
    EXPECT_FALSE(check->CheckMessage.isEmpty());
    // A check adds nothing, even when fields are missing in the table.
    EXPECT_EQ(Columns(kLocReg).size(), 16);
}

// CheckOrCreate matches fields to columns by name, tddl_Check by position. The same pair of table
// and definition therefore satisfies the one and fails the other.
TEST_F(DatabaseSystemsDDL, ColumnAddedInTheMiddleIsFoundByName)
{
    // The temporary list lives until the end of the full statement, so the pointer from get()
    // holds for the whole call.
    Db->CheckTableInDB(kTable, tddl_CheckOrCreate, Fields({{"ID", "N", 10, 0}, {"LAST", "C", 20, 0}}).get());
    // MIDDLE is second in the definition, but the existing table can only take it at its end: the
    // columns become ID, LAST, MIDDLE.
    auto fields = Fields({{"ID", "N", 10, 0}, {"MIDDLE", "C", 30, 0}, {"LAST", "C", 20, 0}});
    EXPECT_TRUE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get()));
    EXPECT_EQ(Columns(kTable),
              QStringList({QStringLiteral("ID"), QStringLiteral("LAST"), QStringLiteral("MIDDLE")}));
    // Callers read a field's column by its physical index.
    EXPECT_EQ(fields->Field(0)->PhysicalIndex(), 0);
    // Definition and table are crossed over here: field 1 (MIDDLE) is column 2, field 2 (LAST) is
    // column 1. Reading a row by the field's own index would swap the two values.
    EXPECT_EQ(fields->Field(1)->PhysicalIndex(), 2);
    EXPECT_EQ(fields->Field(2)->PhysicalIndex(), 1);
    EXPECT_EQ(fields->Field(1)->PhysicalDataType(), ydopt_String);
    EXPECT_EQ(fields->Field(1)->Field_Len(), 30);
    EXPECT_FALSE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get()));
    // The check compares column by column: the order counts there.
    try {
        // At position 1 the definition has MIDDLE and the table LAST, which gives the same message
        // as a renamed field.
        Db->CheckTableInDB(kTable, tddl_Check, fields.get());
        FAIL() << "the columns are in another order";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1888);
    }
}

// The indexes come from the built-in definition of LOCREG; the test adds none itself.
TEST_F(DatabaseSystemsDDL, UniqueIndexOfTheInventoryIDRefusesASecondRow)
{
    auto fields = Fields({"LOCREG"});
    Db->CheckTableInDB(kLocReg, tddl_CheckOrCreate, fields.get());
    const QString insert =
        QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, INVID) VALUES (:P, :L, :I)");
    Db->ExecuteSQL(insert, {{QStringLiteral("P"), QStringLiteral("PRJ001")},
                            {QStringLiteral("L"), 1},
                            {QStringLiteral("I"), QStringLiteral("PRJ0010001BOH000")}});
    // PRJ_ID and LOCID carry plain indexes: the same project again is fine.
    Db->ExecuteSQL(insert, {{QStringLiteral("P"), QStringLiteral("PRJ001")},
                            {QStringLiteral("L"), 2},
                            {QStringLiteral("I"), QStringLiteral("PRJ0010002BOH000")}});
    // Project and LOCID are new and only INVID repeats the first row, so nothing but the unique
    // index on INVID can refuse it.
    EXPECT_THROW(Db->ExecuteSQL(insert, {{QStringLiteral("P"), QStringLiteral("PRJ002")},
                                         {QStringLiteral("L"), 3},
                                         {QStringLiteral("I"), QStringLiteral("PRJ0010001BOH000")}}),
                 EYdoDatabaseError);
    // The refused insert left no row, and the connection still answers after the error.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")), QStringLiteral("2"));
}

// Uses the form of CheckTableInDB that takes index definitions beside the fields: here one unique
// index over two columns, listed in another order than the table has them.
TEST_F(DatabaseSystemsDDL, IndexDefinitionsOfTheCallerAreMade)
{
    auto fields = Fields({{"OBJ_ID", "N", 10, 0}, {"PRJ_ID", "C", 6, 0}});
    Db->CheckTableInDB(kTable, tddl_CheckOrCreate,
                       {{QString(), {QStringLiteral("PRJ_ID"), QStringLiteral("OBJ_ID")}, true}}, 0,
                       fields.get());
    // This row and the next share OBJ_ID 1 and differ in PRJ_ID. Both must go in, because
    // uniqueness holds for the pair; the third repeats the pair (A, 1) and is refused.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_DDL (OBJ_ID, PRJ_ID) VALUES (1, 'A')"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_DDL (OBJ_ID, PRJ_ID) VALUES (1, 'B')"));
    EXPECT_THROW(Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_DDL (OBJ_ID, PRJ_ID) VALUES (1, 'A')")),
                 EYdoDatabaseError);
}

TEST_F(DatabaseSystemsDDL, ValuesKeepTheirFormInTheColumnsMadeHere)
{
    // One column for each kind of field, so that the checks below meet every type name the system
    // uses for them.
    auto fields = Fields({{"ID", "N", 10, 0},
                          {"XCOORD", "N", 20, 4},
                          {"NOTE", "M", 0, 0},
                          {"TAKEN", "D", 10, 0},
                          {"STAMP", "S", 20, 10},
                          {"DATA", "B", 0, 0}});
    EXPECT_TRUE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get()));
    // Each column stands for its definition, also where one type name
    // serves several kinds (SQLite's TEXT).
    EXPECT_FALSE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get()));
    // Unlike the call before it, this one raises on a mismatch, so a false result here means that
    // all six columns were accepted.
    EXPECT_FALSE(Db->CheckTableInDB(kTable, tddl_Check, fields.get()));
    // What the catalogue reports is written into the definition, not what was asked for: a date
    // column made as TEXT reads back as a memo, and the check still has to accept it.
    EXPECT_EQ(fields->Field(3)->PhysicalDataType(), Is("sqlite") || Is("odbc") ? ydopt_Memo : ydopt_Date);
    // The byte array is given its size of 3 because it begins with a zero byte; without the size
    // it would be read as an empty C string.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_DDL (ID, XCOORD, NOTE, TAKEN, STAMP, DATA) "
                                  "VALUES (:ID, :X, :NOTE, :TAKEN, :STAMP, :DATA)"),
                   {{QStringLiteral("ID"), 1},
                    {QStringLiteral("X"), 3512345.6789},
                    {QStringLiteral("NOTE"), QStringLiteral("007")},
                    {QStringLiteral("TAKEN"), QDate(2024, 2, 29)},
                    {QStringLiteral("STAMP"), QDateTime(QDate(2024, 2, 29), QTime(10, 20, 30))},
                    {QStringLiteral("DATA"), QByteArray("\x00\x01\xff", 3)}});
    // A memo that reads as a number stays text, and a coordinate keeps its
    // decimals (single precision would give 3512345.75).
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NOTE FROM QUARVO_T_DDL")), QStringLiteral("007"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT XCOORD FROM QUARVO_T_DDL")), QStringLiteral("3512345.6789"));
    // Compares inside the database, so a value rounded in the column cannot hide behind its text
    // form: 3512345.75 would lie above the window, 3512345.6789 lies in it.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_DDL WHERE XCOORD > 3512345.678 AND XCOORD < "
                              "3512345.679")),
        QStringLiteral("1"));
}

// Goes the opposite way to the tests above: the fields are derived from the table alone and
// compared with the definition that made it.
TEST_F(DatabaseSystemsDDL, StructureOfATableMadeHere)
{
    auto fields = Fields({{"LOCID", "N", 4, 0},
                          {"OBJ_ID", "N", 10, 0},
                          {"NAME", "C", 80, 0},
                          {"XCOORD", "N", 20, 4},
                          {"TAKEN", "D", 10, 0},
                          {"STAMP", "S", 20, 10},
                          {"NOTE", "M", 0, 0},
                          {"DATA", "B", 0, 0}});
    Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get());
    // SQLite keeps dates, time stamps and memos alike as TEXT: the
    // catalogue cannot tell them apart there.
    const bool text = Is("sqlite") || Is("odbc");
    // Same order as the fields above, since the loop pairs the two by index. Where dates are kept
    // as text, TAKEN and STAMP lose type and length and come back as memos.
    const struct {
        const char* Name;
        const char* Type;
        int Length;
        TQuarvoFieldType FieldType;
    } expected[] = {
        {"LOCID", "N", 4, quarft_Int},
        {"OBJ_ID", "N", 10, quarft_Int},
        {"NAME", "C", 80, quarft_Text},
        {"XCOORD", "N", 20, quarft_Double},
        {"TAKEN", text ? "M" : "D", text ? 0 : 10, text ? quarft_Memo : quarft_Date},
        {"STAMP", text ? "M" : "S", text ? 0 : 20, text ? quarft_Memo : quarft_TimeStamp},
        {"NOTE", "M", 0, quarft_Memo},
        {"DATA", "B", 0, quarft_Blob},
    };
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // The option is needed for STAMP: only with it does a date-time column come back as "S" with
    // length 20.
    Db->CreateTabStructureFromTable(kTable, structure.get(), TabStructureOption(ctsopt_DetectTimeStamps));
    const TYClass_FieldDefs* read = structure->FieldDefs();
    // Has to stop the test on a difference, because the loop uses the count of the read fields to
    // index expected.
    ASSERT_EQ(read->Count(), int(std::size(expected)));
    for (int i = 0; i < read->Count(); ++i) {
        const TYClass_FieldDef* f = read->Field(i);
        EXPECT_EQ(f->Field_Name(), QLatin1String(expected[i].Name));
        EXPECT_EQ(f->Field_Type(), QLatin1String(expected[i].Type)) << expected[i].Name;
        EXPECT_EQ(f->Field_Len(), expected[i].Length) << expected[i].Name;
        EXPECT_EQ(f->FieldTypeType(), expected[i].FieldType) << expected[i].Name;
        EXPECT_EQ(f->PhysicalIndex(), i);
        // The derived fields must pass the basic field check themselves, which the silent form
        // reports by its result.
        EXPECT_TRUE(f->CheckBasicPropertiesSilent()) << expected[i].Name;
    }
    // Without the option a date-time column reads as a date.
    Db->CreateTabStructureFromTable(kTable, structure.get());
    // Field 5 is STAMP. It was "S" after the first call, so "D" also shows that the second call
    // replaced the content of the reused structure. On the text systems it is a memo either way
    // and there is nothing to tell apart.
    if (!text) {
        EXPECT_EQ(structure->FieldDefs()->Field(5)->Field_Type(), QStringLiteral("D"));
    }
    // A table that does not exist is an error, not a structure without fields.
    EXPECT_THROW(Db->CreateTabStructureFromTable(QStringLiteral("QUARVO_T_NONE"), structure.get()),
                 EYdoDatabaseError);
}

// The table holds a row before the change, so the test covers both the new length and the survival
// of the data.
TEST_F(DatabaseSystemsDDL, ModifyWidensATextColumn)
{
    auto narrow = Fields({"LOCREG"});
    // Only this copy is shortened; the wide definition below brings the built-in length of 254
    // again.
    narrow->FindFieldDef(QStringLiteral("LONGNAME"))->SetField_Len(80);
    Db->CheckTableInDB(kLocReg, tddl_CheckOrCreate, narrow.get());
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (INVID, LONGNAME) VALUES ('A', 'short')"));
    // Exactly as long as the widened column allows, so a server that enforces lengths refuses it
    // if the column is still at 80.
    const QString longName = QString(254, QLatin1Char('x'));

    auto wide = Fields({"LOCREG"});
    Db->AlterTableModifyField(kLocReg, wide->FindFieldDef(QStringLiteral("LONGNAME")));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (INVID, LONGNAME) VALUES ('B', :N)"),
                   {{QStringLiteral("N"), longName}});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM QUARVO_LOC_LOCREG WHERE INVID = 'B'")), longName);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM QUARVO_LOC_LOCREG WHERE INVID = 'A'")),
              QStringLiteral("short"));
    // The definition now matches, and every system declares the new length
    // (SQLite by rebuilding the table).
    EXPECT_FALSE(Db->CheckTableInDB(kLocReg, tddl_Check, wide.get()));
    EXPECT_EQ(wide->FindFieldDef(QStringLiteral("LONGNAME"))->Field_Len(), 254);
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // Needed beside the check above: SQLite accepts a definition longer than the column, so only
    // the length read from the catalogue proves that the declaration changed.
    Db->CreateTabStructureFromTable(kLocReg, structure.get());
    EXPECT_EQ(structure->FieldDefs()->FindFieldDef(QStringLiteral("LONGNAME"))->Field_Len(), 254);
}

// Changes the type of a filled column and looks at three things: the old value, a new value only
// text can hold, and the index on the other column.
TEST_F(DatabaseSystemsDDL, NumberColumnBecomesTextKeepingItsRows)
{
    auto fields = Fields({{"ID", "N", 10, 0}, {"CODE", "N", 10, 0}});
    // ID gets a unique index so that the test can see it survive the change to CODE, also where
    // the table is rebuilt.
    fields->Field(0)->SetHasUniqueIndex(true);
    Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get());
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_DDL (ID, CODE) VALUES (1, 7)"));
    // Firebird turns an integer into a text of at least 11 characters.
    auto text = Fields({{"CODE", "C", 20, 0}});
    // CODE is field 0 of this list but the second column of the table, so the column has to be
    // found by its name.
    Db->AlterTableModifyField(kTable, text->Field(0));
    // The leading zeros show the new type: a number column would give back 7.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_DDL (ID, CODE) VALUES (2, :C)"),
                   {{QStringLiteral("C"), QStringLiteral("007")}});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CODE FROM QUARVO_T_DDL WHERE ID = 1")), QStringLiteral("7"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CODE FROM QUARVO_T_DDL WHERE ID = 2")), QStringLiteral("007"));
    // ID 2 is taken by the row above. The refusal shows that the unique index is still there.
    EXPECT_THROW(Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_DDL (ID) VALUES (2)")),
                 EYdoDatabaseError);
    EXPECT_FALSE(
        Db->CheckTableInDB(kTable, tddl_Check, Fields({{"ID", "N", 10, 0}, {"CODE", "C", 20, 0}}).get()));
}

// Three outcomes are kept apart: true if the database takes the fields, false if it refuses them,
// and an error if the definition itself is invalid.
TEST_F(DatabaseSystemsDDL, TestTableTellsWhetherTheDatabaseTakesTheFields)
{
    // The tables are counted before and after, because both a successful and a refused trial must
    // leave no table behind.
    QStringList before;
    Db->GetTableNames_AccessOnly(before);
    EXPECT_TRUE(Db->CreateTestTableInDB(Fields({"LOCREG", "LOCREGSYSEXTSTR"}).get()));
    // Two columns of one name: every system refuses the table.
    EXPECT_FALSE(Db->CreateTestTableInDB(Fields({{"ID", "N", 10, 0}, {"ID", "C", 10, 0}}).get()));
    QStringList after;
    Db->GetTableNames_AccessOnly(after);
    EXPECT_EQ(after.size(), before.size()) << after.join(QLatin1Char(' ')).toStdString();
    // A field the field check refuses raises its message instead.
    auto bad = Fields({{"ID", "X", 10, 0}});
    try {
        // The letter X stands for no field type. Returning false here would be mistaken for a
        // refusal by the database.
        Db->CreateTestTableInDB(bad.get());
        FAIL() << "an unknown type letter must raise";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1897);
    }
}

// A table can fail at its own statement or at an index made after it; in both cases nothing may
// remain.
TEST_F(DatabaseSystemsDDL, FailingCreateLeavesNoTable)
{
    // Each field is valid by itself, so the field check lets the list pass and the database
    // refuses the repeated name.
    auto fields = Fields({{"ID", "N", 10, 0}, {"ID", "C", 10, 0}});
    EXPECT_THROW(Db->CreateTableInDB(fields.get(), kTable), EYdoDatabaseError);
    EXPECT_FALSE(Db->TableInDBExists(kTable));
    // An index the database refuses comes after the table: the table goes
    // again, also where DDL commits by itself.
    EXPECT_THROW(Db->CheckTableInDB(kTable, tddl_CheckOrCreate,
                                    {{QString(), {QStringLiteral("NOPE")}, false}}, 0,
                                    Fields({{"ID", "N", 10, 0}}).get()),
                 EYdoDatabaseError);
    EXPECT_FALSE(Db->TableInDBExists(kTable));
}

// On MariaDB a DDL statement commits the open transaction: refused before it
// runs, the unit's row goes with the rollback on every system.
TEST_F(DatabaseSystemsDDL, DDLInsideADataTransactionRaises9)
{
    auto fields = Fields({{"ID", "N", 10, 0}});
    // Made before the unit opens, since the same call inside it would be refused.
    ASSERT_TRUE(Db->CheckTableInDB(kSecond, tddl_CheckOrCreate, fields.get()));
    TYDOUnitOfWork work(*Db);
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_DDL2 (ID) VALUES (1)"));
    // Several entries name kTable, which does not exist. They must still raise the nesting error,
    // so the refusal comes before any look at the table.
    const std::function<void()> calls[] = {
        [&] { Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get()); },
        [&] { Db->CreateTableInDB(fields.get(), kTable); },
        [&] { Db->DropTableInDB(kTable); },
        [&] { Db->CreateTestTableInDB(fields.get()); },
        [&] { Db->AlterTableModifyField(kTable, fields->Field(0)); },
        [&] { Db->AlterTableDropFields(kSecond, {QStringLiteral("ID")}); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // Does not end the test, so each of the calls is tried even if an earlier one got
            // through.
            ADD_FAILURE() << "DDL inside a data transaction must raise";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_TransactionNesting);
        }
    }
    // A check changes nothing and may run.
    EXPECT_NO_THROW(
        Db->CheckTableInDB(kTable, tddl_Check, {}, 0, TY_Quarvo::CreateRoot<TYClass_FieldDefs>().get()));
    // Ends the transaction before the results are read: what is still there afterwards was
    // committed by something else.
    work.Rollback();
    EXPECT_FALSE(Db->TableInDBExists(kTable));
    // A DDL statement that reached MariaDB would have committed the row, and the count would be 1.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_DDL2")), QStringLiteral("0"));
}

// Two commands run as one unit, the first valid and the second bound to fail. What remains of the
// first depends on whether the system can roll back DDL.
TEST_F(DatabaseSystemsDDL, UnitFailingAtItsSecondStatement)
{
    TYDO_DDLCommandSet set;
    TYDO_DDLCommand* first = set.Add(tddl_CheckOrCreate, kTable, DDLCommandOption(ctopt_RaiseException));
    Fields({{"ID", "N", 10, 0}})->AssignToDFTabDef(first->TabDef);
    TYDO_DDLCommand* second = set.Add(tddl_Create, kSecond, DDLCommandOption(ctopt_RaiseException));
    // ID appears twice, so this table is refused only when its own statement runs, after the first
    // table has been made.
    Fields({{"ID", "N", 10, 0}, {"ID", "C", 10, 0}})->AssignToDFTabDef(second->TabDef);
    EXPECT_THROW(Db->YDO_DDLCommandSet(set), EYdoDatabaseError);
    // The failed unit must close its transaction. Otherwise later DDL on this connection,
    // including the drops in TearDown, would be refused.
    EXPECT_EQ(Db->TransactionDepth(), 0);
    EXPECT_FALSE(Db->TableInDBExists(kSecond));
    // Where DDL commits by itself the first statement stayed, and the
    // dialect says so beforehand.
    EXPECT_EQ(Db->TableInDBExists(kTable), !Db->Dialect().TransactionalDDL());
    // Ties the dialect's answer to the known systems, because the line above would also hold if
    // answer and behaviour were wrong together.
    EXPECT_EQ(Db->Dialect().TransactionalDDL(), !Is("mariadb"));
}

// Columns dropped in a unit of their own, with the indexes on them; the
// rows keep their other values, a column that is not there is passed over.
TEST_F(DatabaseSystemsDDL, DropFieldsTakesColumnsWithTheirIndexesAndKeepsTheRows)
{
    auto fields =
        Fields({{"ID", "N", 10, 0}, {"NAME", "C", 20, 0}, {"KIND", "C", 5, 0}, {"DEPTH", "N", 10, 2}});
    // KIND is indexed on purpose: SQLite, for one, refuses to drop a column that an index still
    // uses, so the index has to go first.
    fields->Field(2)->SetHasIndex(true);
    ASSERT_TRUE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get()));
    Db->ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_T_DDL (ID, NAME, KIND, DEPTH) VALUES (1, 'a', 'k', 1.5)"));

    // One call with three kinds of names: an indexed column, one written in another case, and one
    // that is not in the table. ID and NAME are left.
    Db->AlterTableDropFields(kTable,
                             {QStringLiteral("KIND"), QStringLiteral("depth"), QStringLiteral("NOPE")});
    EXPECT_EQ(Columns(kTable), (QStringList{QStringLiteral("ID"), QStringLiteral("NAME")}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAME FROM QUARVO_T_DDL WHERE ID = 1")), QStringLiteral("a"));
    EXPECT_EQ(Db->TransactionDepth(), 0);
    // The index went with its column: the column comes back with one of
    // the same name.
    EXPECT_TRUE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get()));
    // KIND and DEPTH were added again, 2 + 2 = 4. An index left over from before would have
    // collided with the new one.
    EXPECT_EQ(Columns(kTable).size(), 4);

    TYDO_DDLCommandSet set;
    // Even with the option to raise, a field that is not in the table is no error: the command
    // ends normally with Changed false.
    TYDO_DDLCommand* none = set.Add(tddl_DropFields, kTable, DDLCommandOption(ctopt_RaiseException));
    Fields({{"NOPE", "C", 5, 0}})->AssignToDFTabDef(none->TabDef);
    Db->YDO_DDLCommandSet(set);
    EXPECT_FALSE(none->Changed);
    EXPECT_EQ(Columns(kTable).size(), 4);
}

// What cannot drop, or cannot drop safely, is refused before any DDL runs:
// an empty drop word (Oracle's default: the system has none), a drop inside
// a data transaction, and where DDL commits by itself a drop sharing its
// unit with another change.
TEST_F(DatabaseSystemsDDL, DropFieldsIsRefusedBeforeAnyDDL)
{
    ASSERT_TRUE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate,
                                   Fields({{"ID", "N", 10, 0}, {"NAME", "C", 20, 0}}).get()));
    // Kept for the end of the test, where a refused unit must have left exactly these columns.
    const QStringList before = Columns(kTable);
    // Turns a call into a number: the code of the internal error, or 0 if the call ran through.
    // Other exceptions pass on and fail the test.
    auto refusal = [&](const std::function<void()>& Run) -> int {
        try {
            Run();
        } catch (const EYdoInternalError& e) {
            return int(e.Code());
        }
        return 0;
    };

    TYClass_DatabaseSettingsDDL* words = Db->Settings()->DDL();
    // The user's words count only while this flag is set. Clearing it below brings back the
    // system's own words, although the blank one stays stored.
    words->SetUserDefined(true);
    // A single blank, not an empty text: a word of spaces alone must count as empty too.
    words->SetUserDDLDROPCOLUMN(QStringLiteral(" "));
    EXPECT_EQ(refusal([&] { Db->AlterTableDropFields(kTable, {QStringLiteral("NAME")}); }),
              YDO_IE_EmptyDDLWord);
    words->SetUserDefined(false);

    {
        // The block limits the unit's life. Its transaction has to be over before the command set
        // below, which would otherwise be refused for the nesting and not for its own content.
        TYDOUnitOfWork unit(*Db);
        EXPECT_EQ(refusal([&] { Db->AlterTableDropFields(kTable, {QStringLiteral("NAME")}); }),
                  YDO_IE_TransactionNesting);
    }

    TYDO_DDLCommandSet set;
    TYDO_DDLCommand* create = set.Add(tddl_CheckOrCreate, kSecond, DDLCommandOption(ctopt_RaiseException));
    Fields({{"ID", "N", 10, 0}})->AssignToDFTabDef(create->TabDef);
    // The drop comes second, after a create that is valid by itself. If the unit were judged only
    // on reaching the drop, the new table would already be there.
    TYDO_DDLCommand* drop = set.Add(tddl_DropFields, kTable, DDLCommandOption(ctopt_RaiseException));
    Fields({{"NAME", "C", 20, 0}})->AssignToDFTabDef(drop->TabDef);
    if (Db->Dialect().TransactionalDDL()) {
        Db->YDO_DDLCommandSet(set);
        EXPECT_TRUE(Db->TableInDBExists(kSecond));
        EXPECT_EQ(Columns(kTable), QStringList{QStringLiteral("ID")});
    } else {
        // Where DDL commits by itself, the whole set is turned down at the start: neither the
        // create before the drop nor the drop itself takes effect.
        EXPECT_EQ(refusal([&] { Db->YDO_DDLCommandSet(set); }), YDO_IE_TransactionNesting);
        EXPECT_FALSE(Db->TableInDBExists(kSecond));
        EXPECT_EQ(Columns(kTable), before);
    }
}

TEST_F(DatabaseSystemsDDL, CatalogueInAnotherCaseStillFindsTheTable)
{
    // MariaDB by default reads double quotes as a text literal, so names there need the backtick.
    const QChar quote = Is("mariadb") ? QLatin1Char('`') : QLatin1Char('"');
    // Quoted, because PostgreSQL turns unquoted names into lower case and Firebird into upper
    // case; the mixed case would be lost.
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE %1Quarvo_T_Mixed%1 (ID INTEGER)").arg(quote));
    EXPECT_TRUE(Db->TableInDBExists(QStringLiteral("QUARVO_T_MIXED")));
    EXPECT_TRUE(Db->TableInDBExists(QStringLiteral("quarvo_t_mixed")));
    // One character longer than the existing name: the comparison ignores case but still needs the
    // whole name.
    EXPECT_FALSE(Db->TableInDBExists(QStringLiteral("QUARVO_T_MIXED2")));
    Db->ExecuteSQL(QStringLiteral("DROP TABLE %1Quarvo_T_Mixed%1").arg(quote));
    EXPECT_FALSE(Db->TableInDBExists(QStringLiteral("QUARVO_T_MIXED")));
}

TEST_F(DatabaseSystemsDDL, NamesAndFieldsAreCheckedBeforeAnyDDL)
{
    auto fields = Fields({{"ID", "N", 10, 0}});
    // Each name breaks the rule in one way: a separator, a space, three parts, a leading digit, no
    // name at all. A single dot is allowed, as the schema test uses one.
    for (const char* name : {"QUARVO_T;DROP", "QUARVO T", "a.b.c", "1QUARVO", ""}) {
        try {
            Db->CheckTableInDB(QLatin1String(name), tddl_CheckOrCreate, fields.get());
            ADD_FAILURE() << name;
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_InvalidIdentifier) << name;
        }
    }
    // Field names go through a check as well. The bad one is second, so a table made field by
    // field would show up in the last line of the test.
    auto badName = Fields({{"ID", "N", 10, 0}, {"X Y", "C", 10, 0}});
    EXPECT_THROW(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, badName.get()), EYdoInternalError);
    // A field without a length fails the field check, and the table is
    // not half made.
    auto noLength = Fields({{"ID", "N", 10, 0}, {"NAME", "C", 0, 0}});
    try {
        Db->CheckTableInDB(kTable, tddl_CheckOrCreate, noLength.get());
        FAIL() << "a text without a length must raise";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1899);
    }
    // Covers both lists above, the one with the bad name and the one with the missing length.
    EXPECT_FALSE(Db->TableInDBExists(kTable));
}

TEST_F(DatabaseSystemsDDL, PostgreSQLLooksInTheSchema)
{
    if (!Is("postgresql")) GTEST_SKIP() << "schemas of PostgreSQL";
    // The fixture does not know this schema, so one left by a broken run is removed here. CASCADE
    // takes the tables in it along.
    Db->ExecuteSQL(QStringLiteral("DROP SCHEMA IF EXISTS QUARVO_S CASCADE"));
    Db->ExecuteSQL(QStringLiteral("CREATE SCHEMA QUARVO_S"));
    auto fields = Fields({{"ID", "N", 10, 0}});
    // The index has to be made for the qualified table name too, not just the table.
    fields->Field(0)->SetHasIndex(true);
    EXPECT_TRUE(
        Db->CheckTableInDB(QStringLiteral("QUARVO_S.QUARVO_T_DDL"), tddl_CheckOrCreate, fields.get()));
    EXPECT_TRUE(Db->TableInDBExists(QStringLiteral("quarvo_s.QUARVO_T_DDL")));
    // Unqualified, the session's schema (public) holds no such table ...
    EXPECT_FALSE(Db->TableInDBExists(kTable));
    // ... until the settings name the schema.
    Db->Settings()->SetSchema(QStringLiteral("QUARVO_S"));
    EXPECT_TRUE(Db->TableInDBExists(kTable));
    // Reading the structure follows the schema of the settings in the same way as the existence
    // test.
    EXPECT_EQ(Columns(kTable), QStringList{QStringLiteral("ID")});
    // Reset before the schema is dropped, so that the lookups in TearDown go to the session's own
    // schema again.
    Db->Settings()->SetSchema(QString());
    Db->ExecuteSQL(QStringLiteral("DROP SCHEMA QUARVO_S CASCADE"));
}

TEST_F(DatabaseSystemsDDL, NamesBeyondTheEditorsRuleStayUsable)
{
    // Mixed case and longer than ten characters: not a name the editors
    // give, but one the built-in structures use.
    auto fields = Fields({"GRAINCONFAREOMETERDEFAULTTIME"});
    // The precondition of the test: if this name passed the editors' rule, the calls below would
    // prove nothing.
    ASSERT_FALSE(TYClass_FieldDef::IsValidFieldName(fields->Field(4)->Field_Name()));
    EXPECT_TRUE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, fields.get()));
    EXPECT_FALSE(Db->CheckTableInDB(kTable, tddl_Check, Fields({"GRAINCONFAREOMETERDEFAULTTIME"}).get()));
    EXPECT_EQ(fields->Field(4)->PhysicalIndex(), 4);
}

// Takes creating, extending and widening through the words set by the user in place of the
// system's own.
TEST_F(DatabaseSystemsDDL, FirebirdWithUserWords)
{
    if (!Is("firebird")) GTEST_SKIP() << "the user words are Firebird's";
    TYClass_DatabaseSettingsDDL* words = Db->Settings()->DDL();
    words->SetUserDefined(true);
    // Four decimals hold the coordinate written below, 3512345.6789, without rounding.
    words->SetUserDDLFLOAT(QStringLiteral("NUMERIC(18,4)"));
    words->SetUserDDLTIMESTAMP(QStringLiteral("TIMESTAMP"));
    words->SetUserDDLMEMO(QStringLiteral("BLOB SUB_TYPE TEXT"));
    words->SetUserDDLADDCOLUMN(QStringLiteral("ADD"));
    // Two places are filled in, first the column and then its new type.
    words->SetUserDDLALTERCOLUMN(QStringLiteral("ALTER %s TYPE %s"));
    words->SetUserDDLDROPCOLUMN(QStringLiteral("DROP"));
    auto fields = Fields({"LOCREG"});
    // Made at 80 so that the later change to the built-in 254 has something to widen.
    fields->FindFieldDef(QStringLiteral("LONGNAME"))->SetField_Len(80);
    EXPECT_TRUE(Db->CheckTableInDB(kLocReg, tddl_CheckOrCreate, fields.get()));
    EXPECT_TRUE(Db->CheckTableInDB(kLocReg, tddl_CheckOrCreate, Fields({"LOCREG", "LOCREGSYSEXTSTR"}).get()));
    // The field pointer belongs to the temporary list, which lives until this call has returned.
    Db->AlterTableModifyField(kLocReg, Fields({"LOCREG"})->FindFieldDef(QStringLiteral("LONGNAME")));
    EXPECT_FALSE(Db->CheckTableInDB(kLocReg, tddl_Check, Fields({"LOCREG", "LOCREGSYSEXTSTR"}).get()));
    // A LONGNAME of 254 characters goes in only if the altered column took the new length.
    Db->ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (INVID, XCOORD, LONGNAME) VALUES ('A', :X, :N)"),
        {{QStringLiteral("X"), 3512345.6789}, {QStringLiteral("N"), QString(254, QLatin1Char('y'))}});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT XCOORD FROM QUARVO_LOC_LOCREG")), QStringLiteral("3512345.6789"));
    EXPECT_EQ(Columns(kLocReg).size(), 16);
}

}  // namespace

namespace {

// Firebird makes the changes of DDL at the commit: the drop of a table that
// a view reads fails there. The failed unit leaves no transaction open on
// the server, and the next unit works, on this connection and another.
TEST_F(DatabaseSystemsDDL, FirebirdUnitFailingAtItsCommitLeavesNoTransaction)
{
    if (!Is("firebird")) GTEST_SKIP() << "Firebird's DDL takes effect at the commit";
    // Firebird lists its open transactions in this monitoring table. The condition restricts the
    // count to this connection, so other sessions on the server do not disturb it.
    const QString transactions =
        QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    const QString view = QStringLiteral("QUARVO_V_DDL");
    ASSERT_TRUE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, Fields({{"ID", "N", 10, 0}}).get()));
    // The view depends on the table, which is what makes the drop fail. It is not in the fixture's
    // list and is dropped further down.
    Db->ExecuteSQL(QStringLiteral("CREATE VIEW %1 AS SELECT ID FROM %2").arg(view, kTable));
    // The reading statement runs in a transaction of its own.
    ASSERT_EQ(Scalar(transactions), QStringLiteral("1"));

    EXPECT_THROW(Db->DropTableInDB(kTable), EYdoDatabaseError);
    EXPECT_EQ(Db->TransactionDepth(), 0);
    // Only the reading statement's own transaction is counted; one left open by the failed drop
    // would make it 2.
    EXPECT_EQ(Scalar(transactions), QStringLiteral("1"));
    EXPECT_TRUE(Db->TableInDBExists(kTable));

    // A second connection removes the view, so the drop after it succeeds only if the first
    // connection works with what others have committed.
    auto other = Open(QStringLiteral("Other"));
    other->ExecuteSQL(QStringLiteral("DROP VIEW ") + view);
    // The same call that failed above, on the same connection, now without the view in its way.
    Db->DropTableInDB(kTable);
    EXPECT_FALSE(Db->TableInDBExists(kTable));
    EXPECT_TRUE(Db->CheckTableInDB(kTable, tddl_CheckOrCreate, Fields({{"ID", "N", 10, 0}}).get()));
    // The roles are exchanged: the table just made by Db is dropped from the other connection,
    // which needs the creating unit to be committed and closed.
    other->DropTableInDB(kTable);
    EXPECT_FALSE(other->TableInDBExists(kTable));
    EXPECT_EQ(Scalar(transactions), QStringLiteral("1"));
}

}  // namespace
