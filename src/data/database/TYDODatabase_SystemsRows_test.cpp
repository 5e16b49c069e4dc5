// Rows on every database system: one value table written by a command set
// and read back, command sets in chunks and all-or-nothing, free IDs under
// two writers, reads into tables, record commands, deletes and blobs. Runs
// on SQLite in the plain test run and in the server suites (the global
// environment of TYDODatabase_Systems_test.cpp skips or fails them when the
// server is not reachable).
#include "core/TQuarvoStream.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include "data/database/DatabaseTestSupport.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

const DatabaseTest::TestSystem& RowsSystem()
{
    return DatabaseTest::SystemUnderTest();
}

// The comparison is exact and case sensitive, and an unknown name is simply false. A misspelled
// name therefore raises nothing; it sends the caller down the branch meant for the remaining
// systems.
bool RowsSystemIs(const char* Name)
{
    return RowsSystem().Name == QLatin1String(Name);
}

// The column types of each system for the test tables (the DDL words of the
// database layer are not under test here).
enum class RowsColumn { SmallInt, Int, Double, Text, Date, Stamp, Memo, Blob };
// SQLite and ODBC have no flag of their own here: they take whatever is left when pg, my and fb
// are all false. Length counts for Text only; RowsType(RowsColumn::Text, 40) gives VARCHAR(40),
// and on Firebird VARCHAR(40) CHARACTER SET UTF8.
QString RowsType(RowsColumn K, int Length = 60)
{
    const bool pg = RowsSystemIs("postgresql"), my = RowsSystemIs("mariadb"), fb = RowsSystemIs("firebird");
    switch (K) {
    case RowsColumn::SmallInt: return QStringLiteral("SMALLINT");
    case RowsColumn::Int: return QStringLiteral("INTEGER");
    case RowsColumn::Double: return my ? QStringLiteral("DOUBLE") : QStringLiteral("DOUBLE PRECISION");
    case RowsColumn::Text:
        // Firebird uses the database's default character set for a column that names none. With
        // UTF8 spelled out, the Cyrillic, umlaut and emoji texts of these tests fit whatever that
        // default is.
        return QStringLiteral("VARCHAR(%1)").arg(Length) +
               (fb ? QStringLiteral(" CHARACTER SET UTF8") : QString());
    case RowsColumn::Date: return QStringLiteral("DATE");
    // MariaDB's TIMESTAMP is converted through the session's time zone, while DATETIME keeps the
    // date and time as they were given.
    case RowsColumn::Stamp: return my ? QStringLiteral("DATETIME") : QStringLiteral("TIMESTAMP");
    case RowsColumn::Memo:
        return pg   ? QStringLiteral("TEXT")
               : my ? QStringLiteral("LONGTEXT")
               : fb ? QStringLiteral("BLOB SUB_TYPE TEXT CHARACTER SET UTF8")
                    : QStringLiteral("TEXT");
    case RowsColumn::Blob:
        // Firebird shares the last alternative with SQLite and ODBC, since its plain BLOB is a
        // binary one. The Memo case above has to name the text subtype for the same reason.
        return pg ? QStringLiteral("BYTEA") : my ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB");
    }
    // The switch covers all the enumerators and has no default, so a compiler can warn about a
    // newly added one. Only a value outside the enumeration gets here, and it yields an empty
    // type.
    return {};
}

// A file that cannot be opened reads as empty text, without an error. A test that expects an entry
// to be absent from the log therefore also needs an expectation that another entry is present, or
// it would pass on an unread file.
QString ReadRowsLog(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

// One column of an in-memory table, in the order in which AddField takes its arguments. MakeTable
// narrows Length and Decimals to quint8, so both must stay within 0 to 255: a length of 300 would
// arrive as 44.
struct RowsField {
    const char* Name;
    const char* Type;
    int Length;
    int Decimals;
};

// Gives each test its own connection and a list of the tables it made. GoogleTest builds a new
// fixture object for each test, so Db and Created never carry over; only the tables in the
// database could.
class DatabaseSystemsRows : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        // Named by the process: suites running at the same time may share
        // one SQL log file.
        Db = Open(QStringLiteral("Rows%1").arg(QCoreApplication::applicationPid()));
    }
    void TearDown() override
    {
        // Db is null when SetUp ended before opening it, because TearDown runs even then. With a
        // transaction still open nothing is dropped; tables left that way go when a later Create
        // asks for the same name.
        if (Db && Db->FIsOpen() && Db->TransactionDepth() == 0)
            for (const QString& table : Created)
                Drop(table);
    }

    // Static, so that a writer thread can open a connection of its own inside that thread without
    // touching the fixture's Db. The caller owns the result, and the connection ends with it.
    static std::unique_ptr<TYDOBASDatabase> Open(const QString& Name)
    {
        auto db = TYDODatabase::Create(FDC_DataBase, Name);
        db->YDO_OpenConnection(RowsSystem().ConnectionString, QString(), false);
        return db;
    }

    void Drop(const QString& Table)
    {
        // Create calls this before the table exists, so a failed DROP is the normal case and is
        // swallowed. Only EYdoDatabaseError is caught; errors of other kinds still end the test.
        try {
            Db->ExecuteSQL(QStringLiteral("DROP TABLE ") + Table);
        } catch (const EYdoDatabaseError&) {
        }
    }
    // The table made afresh with these column definitions; dropped after
    // the test.
    void Create(const QString& Table, const QStringList& Columns)
    {
        // A table left by an aborted run, or by another test using the same name with other
        // columns, would make the CREATE fail or give the wrong columns.
        Drop(Table);
        Db->ExecuteSQL(QStringLiteral("CREATE TABLE %1 (%2)").arg(Table, Columns.join(QStringLiteral(", "))));
        // Noted only once the CREATE has succeeded, so TearDown drops just the tables this test
        // really made.
        Created << Table;
    }

    // The order of the list is the order of the fields, and the tests address cells by that index.
    // In the value table, for example, field 4 is N204 and field 8 is BLB.
    static QuarvoPtr<TYClass_Table> MakeTable(std::initializer_list<RowsField> Fields)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        for (const RowsField& f : Fields)
            table->FieldDefs()->AddField(QString::fromUtf8(f.Name), QString::fromUtf8(f.Type),
                                         quint8(f.Length), quint8(f.Decimals));
        return table;
    }
    // Fills the fields from index 0 on. Fewer values than fields leave the rest unset, so {"2"}
    // gives a row with only its ID. The record stays in the table; callers use the returned
    // pointer to change single cells later, not to free it.
    static TYClass_Record* AddRow(TYClass_Table& Table, std::initializer_list<QString> Values)
    {
        TYClass_Record* row = Table.AppendRecord();
        int i = 0;
        for (const QString& v : Values)
            row->SetValue(i++, v);
        return row;
    }
    // Runs on the fixture's own connection, so inside an open unit of work it also counts rows
    // that are not committed yet.
    QString Scalar(const QString& SQL) { return Db->YDO_FDC_ExecuteScalar(SQL); }

    // A command inserting (ID, NAME) rows ":P0", ":P1" into the table.
    static TYDO_DF_ExecuteCommand* AddInsert(TYDO_DF_ExecuteCommandSet& Set, const QString& Table, int From,
                                             int To)
    {
        // The last argument of each field entry is the number of its placeholder: column 0 feeds
        // ":P0", column 1 feeds ":P1". From and To are both included, so 1 to 12001 makes 12001
        // records. The command stays in the set; the pointer is only for adding to it.
        TYDO_DF_ExecuteCommand* cmd =
            Set.AddCommand(QStringLiteral("INSERT INTO %1 (ID, NAME) VALUES (:P0, :P1)").arg(Table));
        cmd->TabDef.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("ID"), quarft_Int, 10, 0, 0, 0));
        cmd->TabDef.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("NAME"), quarft_Text, 40, 0, 0, 1));
        for (int id = From; id <= To; ++id) {
            TYDO_DF_DataRecord* r = cmd->AppendRecord();
            r->SetIntValue(0, id);
            r->SetStringValue(1, QStringLiteral("row %1").arg(id));
        }
        return cmd;
    }

    std::unique_ptr<TYDOBASDatabase> Db;
    QStringList Created;
};

// ---- One value table ------------------------------------------------------------------

TEST_F(DatabaseSystemsRows, ValueTableRoundTripsUnchanged)
{
    // The columns stand in the same order as the fields of the two in-memory tables below. The
    // read at the end uses SELECT * and the cells are checked by index, so a column added here has
    // to be added at the same place in both lists.
    Create(QStringLiteral("QUARVO_T_VALUES"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("TXT ") + RowsType(RowsColumn::Text),
            QStringLiteral("N4 ") + RowsType(RowsColumn::SmallInt),
            QStringLiteral("N10 ") + RowsType(RowsColumn::Int),
            QStringLiteral("N204 ") + RowsType(RowsColumn::Double),
            QStringLiteral("DAT ") + RowsType(RowsColumn::Date),
            QStringLiteral("TS ") + RowsType(RowsColumn::Stamp),
            QStringLiteral("MEMO ") + RowsType(RowsColumn::Memo),
            QStringLiteral("BLB ") + RowsType(RowsColumn::Blob)});
    auto table = MakeTable({{"ID", "N", 10, 0},
                            {"TXT", "C", 60, 0},
                            {"N4", "N", 4, 0},
                            {"N10", "N", 10, 0},
                            {"N204", "N", 20, 4},
                            {"DAT", "D", 0, 0},
                            {"TS", "S", 0, 0},
                            {"MEMO", "M", 0, 0},
                            {"BLB", "B", 0, 0}});
    // The apostrophe ends a string literal when it is not doubled, the backslash is an escape
    // character in MariaDB's literals, and the Cyrillic letters lie outside Latin-1. Each would
    // come back changed if the write quoted or converted it wrongly.
    const QString text = QStringLiteral("O'Brien \\ ") + QString::fromUtf8("Москва");
    // N4 and N10 hold the lowest 16-bit and the highest 32-bit number. The memo "007" would lose
    // its zeros if it were taken for a number. BLB gets no value here, as the blob calls below
    // fill it.
    AddRow(*table, {QStringLiteral("1"), text, QStringLiteral("-32768"), QStringLiteral("2147483647"),
                    QStringLiteral("3512345.6789"), QStringLiteral("05.01.2024"),
                    QStringLiteral("05.01.2024 13:45:07:123"), QStringLiteral("007")});
    // The opposite ends of both integer ranges, and an empty text. The fields from N204 on are not
    // set at all and have to come back empty.
    AddRow(*table, {QStringLiteral("2"), QString(), QStringLiteral("32767"), QStringLiteral("-2147483648")});
    Db->InsertTableData(QStringLiteral("QUARVO_T_VALUES"), *table);

    // Blobs through their own calls: 5 MB of every byte value, and 0 bytes.
    QByteArray big(5 * 1024 * 1024, '\0');
    // Because 7 is odd, the product runs through all 256 byte values, zero included; the added i /
    // 251 shifts the pattern. Position 250 gives 214 and position 251 gives 222, not 221. Bytes
    // 256 positions apart therefore differ, and a lost or swapped piece shows up in the
    // comparison.
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char((i * 7 + i / 251) & 0xFF);
    Db->YDO_PutBlobData(QStringLiteral("QUARVO_T_VALUES"), QStringLiteral("BLB"), QStringLiteral("ID = :ID"),
                        {{QStringLiteral("ID"), 1}}, TQuarvoStream(big));
    Db->YDO_PutBlobData(QStringLiteral("QUARVO_T_VALUES"), QStringLiteral("BLB"), QStringLiteral("ID = :ID"),
                        {{QStringLiteral("ID"), 2}}, TQuarvoStream(QByteArray()));
    TQuarvoStream read;
    Db->YDO_GetBlobData(QStringLiteral("SELECT BLB FROM QUARVO_T_VALUES WHERE ID = :ID"),
                        {{QStringLiteral("ID"), 1}}, read);
    // The comparison stands inside EXPECT_TRUE so that a mismatch reports the size alone;
    // EXPECT_EQ would try to print both byte arrays.
    EXPECT_TRUE(read.Bytes() == big) << "5 MB blob read back with " << read.Size() << " bytes";
    // The stream still holds the 5 MB of the first read, so a size of 0 also shows that the call
    // replaces the old content.
    Db->YDO_GetBlobData(QStringLiteral("SELECT BLB FROM QUARVO_T_VALUES WHERE ID = 2"), read);
    EXPECT_EQ(read.Size(), 0);

    auto back = MakeTable({{"ID", "N", 10, 0},
                           {"TXT", "C", 60, 0},
                           {"N4", "N", 4, 0},
                           {"N10", "N", 10, 0},
                           {"N204", "N", 20, 4},
                           {"DAT", "D", 0, 0},
                           {"TS", "S", 0, 0},
                           {"MEMO", "M", 0, 0},
                           {"BLB", "B", 0, 0}});
    // The order by ID makes record 0 the row with ID 1. The cells below rely on that.
    ASSERT_EQ(Db->ReadTableContent(QStringLiteral("SELECT * FROM QUARVO_T_VALUES ORDER BY ID"), *back, 0), 2);
    // A MariaDB DATETIME without a precision keeps whole seconds, so the 123 milliseconds written
    // above come back as 000. The other systems keep them.
    const QString stamp = RowsSystemIs("mariadb") ? QStringLiteral("05.01.2024 13:45:07:000")
                                                  : QStringLiteral("05.01.2024 13:45:07:123");
    // Row and Field count from 0. In row 1 an empty string is expected for the empty text as well
    // as for the fields that were never set. The blob of row 0 is missing from the list and is
    // compared on its own below.
    const struct {
        int Row, Field;
        QString Expected;
    } cells[] = {
        {0, 0, QStringLiteral("1")},
        {0, 1, text},
        {0, 2, QStringLiteral("-32768")},
        {0, 3, QStringLiteral("2147483647")},
        {0, 4, QStringLiteral("3512345.6789")},
        {0, 5, QStringLiteral("05.01.2024")},
        {0, 6, stamp},
        {0, 7, QStringLiteral("007")},
        {1, 1, QString()},
        {1, 2, QStringLiteral("32767")},
        {1, 3, QStringLiteral("-2147483648")},
        {1, 4, QString()},
        {1, 5, QString()},
        {1, 6, QString()},
        {1, 7, QString()},
        {1, 8, QString()},
    };
    for (const auto& c : cells)
        EXPECT_EQ(back->GetRecord(c.Row)->GetValue(c.Field), c.Expected)
            << "row " << c.Row << " field " << c.Field;
    // A blob cell holds one Latin-1 character for each byte, so toLatin1 gives the original bytes
    // back. A conversion through UTF-8 would turn bytes from 0x80 up into two.
    EXPECT_TRUE(back->GetRecord(0)->GetValue(8).toLatin1() == big);
}

TEST_F(DatabaseSystemsRows, BadValuesRaiseWithTheColumnAndLeaveNothing)
{
    Create(QStringLiteral("QUARVO_T_BAD"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("N4 ") + RowsType(RowsColumn::SmallInt),
            QStringLiteral("N10 ") + RowsType(RowsColumn::Int),
            QStringLiteral("NUM ") + RowsType(RowsColumn::Double),
            QStringLiteral("DAT ") + RowsType(RowsColumn::Date)});
    // Field is the index of the bad cell in the table built below, and Column is the name the
    // error text has to contain. The two must be kept in step: index 2 is N10, index 4 is DAT.
    const struct {
        int Field;
        const char* Value;
        const char* Column;
    } cases[] = {
        {2, "2147483648", "N10"},   // 2^31: never wrapped
        {2, "-2147483649", "N10"},  // below -2^31
        {1, "32768", "N4"},         // outside 16 bits
        {3, "abc", "NUM"},          // no number
        {4, "32.01.2024", "DAT"},   // no date
        {4, "2024", "DAT"},
    };
    for (const auto& c : cases) {
        auto table = MakeTable({{"ID", "N", 10, 0},
                                {"N4", "N", 4, 0},
                                {"N10", "N", 10, 0},
                                {"NUM", "N", 20, 4},
                                {"DAT", "D", 0, 0}});
        // A good row first, so that a row written before the failure would show.
        AddRow(*table, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1.5"),
                        QStringLiteral("05.01.2024")});
        // Only the ID and the one bad cell are set, so no other cell of this row can be the one
        // that raises.
        TYClass_Record* bad = AddRow(*table, {QStringLiteral("2")});
        bad->SetValue(c.Field, QString::fromUtf8(c.Value));
        try {
            Db->InsertTableData(QStringLiteral("QUARVO_T_BAD"), *table);
            ADD_FAILURE() << c.Value << " must raise";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Column))) << e.Message().toStdString();
        }
        // The good row comes first in the table, so a count of 1 would mean that it was written
        // before the bad value was noticed, or was not rolled back.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_BAD")), QStringLiteral("0"))
            << c.Value;
        EXPECT_EQ(Db->TransactionDepth(), 0);
        // Empties the table again, so that rows left behind by one failing case do not make the
        // counts of the following cases fail too.
        Db->DeleteTableData(QStringLiteral("QUARVO_T_BAD"));
    }
}

// ---- Command sets ---------------------------------------------------------------------

TEST_F(DatabaseSystemsRows, CommandSetsGoInChunksAllOrNothingAndLogEachCommand)
{
    Create(QStringLiteral("QUARVO_T_SET"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 40)});
    StopSQLLog();
    StartSQLLog();
    // The name is taken while the log is running; the file itself is read only after the log has
    // been stopped.
    const QString log = TYDOLogger::Instance()->FileName();
    {
        TYDO_DF_ExecuteCommandSet set;
        AddInsert(set, QStringLiteral("QUARVO_T_SET"), 1, 12001);
        Db->YDO_ExecuteCommandSet(set);
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SET")), QStringLiteral("12001"));
    // The last row lies in the short last chunk, so it is the one that would be missing if a
    // remainder were not sent.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAME FROM QUARVO_T_SET WHERE ID = 12001")),
              QStringLiteral("row 12001"));

    // The second command fails in the database: the first one's rows go too.
    {
        TYDO_DF_ExecuteCommandSet set;
        // These ten rows are valid and run before the failing command, so the count of 0 below can
        // only come from a rollback.
        AddInsert(set, QStringLiteral("QUARVO_T_SET"), 20001, 20010);
        set.AddCommand(QStringLiteral("INSERT INTO QUARVO_T_NO_SUCH_TABLE (ID) VALUES (1)"));
        EXPECT_THROW(Db->YDO_ExecuteCommandSet(set), EYdoDatabaseError);
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SET WHERE ID > 20000")),
              QStringLiteral("0"));
    EXPECT_EQ(Db->TransactionDepth(), 0);
    // Stopped here so that the sets run further down do not enter the counts that follow.
    StopSQLLog(QString());

    const QString text = ReadRowsLog(log);
    const QString mine = QLatin1Char('[') + Db->YDODatabaseName() + QStringLiteral("] EXECCMDSET:");
    // One entry for the command of the first set and two for the commands of the second, the
    // failed one included. The name in brackets keeps entries of other processes in a shared file
    // out of the count.
    EXPECT_EQ(text.count(mine), 3) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12001 rows"))) << text.left(2000).toStdString();
    // Three chunks for 12001 rows hold for a chunk size from 4001 to 6000. With 6001 there would
    // be two chunks, with 4000 there would be four, so a changed chunk size can need a new number
    // here.
    EXPECT_TRUE(text.contains(QStringLiteral("chunks = '3'"))) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(mine + QStringLiteral(" FAILED")));

    // Raised before anything runs: a ":Pn" without column (7), the second
    // connection kind (10).
    {
        // The first command is valid by itself, and the second has ":P3" but no columns at all. If
        // the check came only when the second command's turn arrived, row 30001 could already be
        // in the table; the count after this block excludes that.
        TYDO_DF_ExecuteCommandSet set;
        AddInsert(set, QStringLiteral("QUARVO_T_SET"), 30001, 30001);
        set.AddCommand(QStringLiteral("UPDATE QUARVO_T_SET SET NAME = :P3"));
        try {
            Db->YDO_ExecuteCommandSet(set);
            ADD_FAILURE() << "a placeholder without column must raise";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_PlaceholderWithoutColumn);
        }
        // This object is created but never opened, so the refusal must come before a connection is
        // needed.
        auto ado = TYDODatabase::Create(ADO_DataBase, QStringLiteral("Ado"));
        try {
            ado->YDO_ExecuteCommandSet(set);
            ADD_FAILURE() << "the second connection kind must raise";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_CommandSetNotFireDAC);
            EXPECT_TRUE(e.Message().contains(QStringLiteral("IYDO10")));
        }
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SET WHERE ID > 30000")),
              QStringLiteral("0"));

    // Inside an open unit of work the set is part of it: the unit's rollback
    // takes it back; ConstParams and a command without rows run once.
    {
        // Work is never committed, so leaving the block rolls it back.
        TYDOUnitOfWork work(*Db);
        TYDO_DF_ExecuteCommandSet set;
        AddInsert(set, QStringLiteral("QUARVO_T_SET"), 40001, 40002);
        // Adds the delete to the set without running it. It therefore runs after the insert, with
        // :LAST bound as a constant of the command instead of from a record.
        Db->DeleteTableData4ECS(QStringLiteral("QUARVO_T_SET"), QStringLiteral("ID <= :LAST"), set,
                                {{QStringLiteral("LAST"), 12000}});
        Db->YDO_ExecuteCommandSet(set);
        // 12001 rows and the two new ones make 12003; the delete takes IDs 1 to 12000. Left are
        // 12001, 40001 and 40002.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SET")), QStringLiteral("3"));
        // The set has closed only what it opened itself; the depth of 1 is the unit of work around
        // it.
        EXPECT_EQ(Db->TransactionDepth(), 1);
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SET")), QStringLiteral("12001"));
}

// A set that is part of the open unit takes no savepoint: after a failure
// its rows and those of the sets before it go with the unit's rollback;
// without a unit it is all or nothing on its own.
TEST_F(DatabaseSystemsRows, ASetThatIsPartOfTheUnitTakesNoSavepointAndGoesWithIt)
{
    Create(QStringLiteral("QUARVO_T_PARTSET"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 40)});
    // Tells YDO_ExecuteCommandSet to rely on the caller's open unit. The third set below uses the
    // same mode with no unit open, where the set still has to undo itself.
    const auto part = TYDOBASDatabase::TCommandSetUnit::PartOfUnit;
    StopSQLLog();
    StartSQLLog();
    const QString log = TYDOLogger::Instance()->FileName();
    {
        TYDOUnitOfWork work(*Db);
        TYDO_DF_ExecuteCommandSet first;
        AddInsert(first, QStringLiteral("QUARVO_T_PARTSET"), 1, 3);
        Db->YDO_ExecuteCommandSet(first, part);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_PARTSET")), QStringLiteral("3"));
        EXPECT_EQ(Db->TransactionDepth(), 1);
        TYDO_DF_ExecuteCommandSet failing;
        // Rows 4 and 5 are inserted before the missing table raises. Without a savepoint nothing
        // takes back just these two, so after such a failure the owner has to give up the whole
        // unit.
        AddInsert(failing, QStringLiteral("QUARVO_T_PARTSET"), 4, 5);
        failing.AddCommand(QStringLiteral("INSERT INTO QUARVO_T_NO_SUCH_TABLE (ID) VALUES (1)"));
        EXPECT_THROW(Db->YDO_ExecuteCommandSet(failing, part), EYdoDatabaseError);
        EXPECT_EQ(Db->TransactionDepth(), 1) << "the unit stays open for its owner";
    }
    EXPECT_EQ(Db->TransactionDepth(), 0);
    // Work went out of scope without a Commit. That removes rows 1 to 3 of the successful set
    // together with whatever the failing one wrote.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_PARTSET")), QStringLiteral("0"));
    {
        TYDO_DF_ExecuteCommandSet alone;
        AddInsert(alone, QStringLiteral("QUARVO_T_PARTSET"), 6, 7);
        alone.AddCommand(QStringLiteral("INSERT INTO QUARVO_T_NO_SUCH_TABLE (ID) VALUES (1)"));
        EXPECT_THROW(Db->YDO_ExecuteCommandSet(alone, part), EYdoDatabaseError);
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_PARTSET")), QStringLiteral("0"));
    EXPECT_EQ(Db->TransactionDepth(), 0);
    StopSQLLog(QString());
    const QString text = ReadRowsLog(log);
    const QString mine = QLatin1Char('[') + Db->YDODatabaseName() + QStringLiteral("] ");
    EXPECT_EQ(text.count(mine + QStringLiteral("SAVEPOINT")), 0) << text.left(2000).toStdString();
    // One command in the first set and two in each of the others make five entries. The count also
    // proves that the log was really read; an empty text would have passed the savepoint check
    // above on its own.
    EXPECT_EQ(text.count(mine + QStringLiteral("EXECCMDSET:")), 5) << text.left(2000).toStdString();
}

// Rows given whole follow the command's records, in order and across the
// chunks: an empty text is NULL as a missing entry is.
TEST_F(DatabaseSystemsRows, WholeTextRowsFollowTheRecordsOfTheirCommand)
{
    Create(QStringLiteral("QUARVO_T_TEXTROWS"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 40),
            QStringLiteral("NUM ") + RowsType(RowsColumn::Double)});
    TYDO_DF_ExecuteCommandSet set;
    // The columns of TabDef serve both kinds of row: a record sets its values by column index with
    // a type, and a text row holds one string per column at the same index.
    TYDO_DF_ExecuteCommand* cmd = set.AddCommand(
        QStringLiteral("INSERT INTO QUARVO_T_TEXTROWS (ID, NAME, NUM) VALUES (:P0, :P1, :P2)"));
    cmd->TabDef.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("ID"), quarft_Int, 10, 0, 0, 0));
    cmd->TabDef.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("NAME"), quarft_Text, 40, 0, 0, 1));
    cmd->TabDef.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("NUM"), quarft_Double, 20, 4, 0, 2));
    // NUM stays unset in both records, which adds two to the count of NULL numbers at the end.
    for (int id = 1; id <= 2; ++id) {
        TYDO_DF_DataRecord* r = cmd->AppendRecord();
        r->SetIntValue(0, id);
        r->SetStringValue(1, QStringLiteral("record %1").arg(id));
    }
    // Odd IDs have a name, IDs not divisible by 3 a number.
    const int last = 6002;
    for (int id = 3; id <= last; ++id) {
        // The row is filled completely before the next one is appended, and the pointer is not
        // used after that. Entries that are not assigned stay empty and reach the database as
        // NULL.
        QString* row = cmd->AppendTextRow();
        row[0] = QString::number(id);
        if (id % 2 == 1) row[1] = QStringLiteral("text %1").arg(id);
        if (id % 3 != 0) row[2] = QString::number(id) + QStringLiteral(".25");
    }
    // RowCount counts records and text rows together, here 2 + 6000.
    ASSERT_EQ(cmd->RowCount(), last);
    Db->YDO_ExecuteCommandSet(set);

    auto back = MakeTable({{"ID", "N", 10, 0}, {"NAME", "C", 40, 0}, {"NUM", "N", 20, 4}});
    ASSERT_EQ(Db->ReadTableContent(QStringLiteral("SELECT ID, NAME, NUM FROM QUARVO_T_TEXTROWS ORDER BY ID"),
                                   *back, 0),
              last);
    // IDs 1 and 2 are the records, 3 and 4 the first text rows, and the high IDs lie far enough
    // back to cross a chunk border. 5001 is odd and divisible by 3, so it has a name and no
    // number; 5003 has both; 6002 is even and not divisible by 3, so it has only the number.
    const struct {
        int ID;
        QString Name, Number;
    } rows[] = {
        {1, QStringLiteral("record 1"), QString()},
        {2, QStringLiteral("record 2"), QString()},
        {3, QStringLiteral("text 3"), QString()},
        {4, QString(), QStringLiteral("4.25")},
        {5000, QString(), QStringLiteral("5000.25")},
        {5001, QStringLiteral("text 5001"), QString()},
        {5003, QStringLiteral("text 5003"), QStringLiteral("5003.25")},
        {last, QString(), QStringLiteral("6002.25")},
    };
    for (const auto& r : rows) {
        // The IDs run from 1 without a gap and the read is ordered by them, so ID n is record n -
        // 1.
        const TYClass_Record* record = back->GetRecord(r.ID - 1);
        EXPECT_EQ(record->GetValue(0), QString::number(r.ID));
        EXPECT_EQ(record->GetValue(1), r.Name) << "ID " << r.ID;
        EXPECT_EQ(record->GetValue(2), r.Number) << "ID " << r.ID;
    }
    // The even IDs from 4 to 6002 have no name: (6002 - 2) / 2 = 3000. ID 2 is even too, but it is
    // a record and has one. IS NULL would not count a name stored as an empty string.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_TEXTROWS WHERE NAME IS NULL")),
              QString::number((last - 2) / 2));
    // The two records and the multiples of 3 up to 6002, which makes 2 + 2000 = 2002.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_TEXTROWS WHERE NUM IS NULL")),
              QString::number(2 + last / 3));
}

// ---- Free IDs -------------------------------------------------------------------------

TEST_F(DatabaseSystemsRows, FreeIDsAreMaxPlusOneAndTwoWritersGetDifferentOnes)
{
    Create(QStringLiteral("QUARVO_T_IDS"), {QStringLiteral("PRJ_ID ") + RowsType(RowsColumn::Text, 6),
                                            QStringLiteral("LOCID INTEGER NOT NULL"),
                                            QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 40)});
    // The index is what turns two writers choosing the same ID into an error for one of them.
    // Without it both inserts would succeed with equal IDs.
    Db->ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX QUARVO_T_IDS_U ON QUARVO_T_IDS (LOCID)"));
    // An empty table has no maximum, and the first ID is then 1.
    EXPECT_EQ(Db->GetFreeID(QStringLiteral("QUARVO_T_IDS"), QStringLiteral("LOCID")), 1);
    for (const auto& [prj, id] : {std::pair{"AAAAAA", 1}, {"AAAAAA", 2}, {"AAAAAA", 4}, {"BBBBBB", 7}})
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_IDS (PRJ_ID, LOCID) VALUES (:P, :L)"),
                       {{QStringLiteral("P"), QString::fromUtf8(prj)}, {QStringLiteral("L"), id}});
    // The highest ID is 7, so the next is 8. The gaps at 3, 5 and 6 are not filled.
    EXPECT_EQ(Db->GetFreeID(QStringLiteral("QUARVO_T_IDS"), QStringLiteral("LOCID")), 8);
    // A taken key fails with a code the retry knows on this system.
    try {
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_IDS (PRJ_ID, LOCID) VALUES ('AAAAAA', 4)"));
        ADD_FAILURE() << "the unique index must refuse a second 4";
    } catch (const EYdoDatabaseError& e) {
        // Each system reports a taken key with codes of its own. If the code raised here were
        // missing from the dialect's list, a conflict between two writers would not be recognised
        // as one.
        EXPECT_TRUE(Db->Dialect().InsertConflictCodes().contains(e.NativeCode().trimmed()))
            << e.NativeCode().toStdString();
    }
    QVariantMap params;
    const QString condition = Db->SQL_GetProjectIDCondition(QStringLiteral("AAAAAA"), params);
    // The condition limits the maximum to one project: AAAAAA has 1, 2 and 4, so 5 follows,
    // although the table as a whole already goes up to 7. The values for the condition come back
    // in params and have to be passed on with it.
    EXPECT_EQ(Db->GetFreeID(QStringLiteral("QUARVO_T_IDS"), QStringLiteral("LOCID"), condition, params), 5);
    // No row belongs to CCCCCC, so the condition leaves nothing and the answer is 1, as for an
    // empty table. This call passes no parameters, because this form of the condition stands by
    // itself.
    EXPECT_EQ(Db->GetFreeID(QStringLiteral("QUARVO_T_IDS"), QStringLiteral("LOCID"),
                            Db->SQL_GetProjectIDCondition(QStringLiteral("CCCCCC"))),
              1);

    // Two connections, each in its own thread, insert at the same time.
    constexpr int PerWriter = 10;
    // Each thread writes only the element with its own index, and the test reads both arrays after
    // the threads have ended. That is why no lock is needed.
    QList<qint32> ids[2];
    QString failures[2];
    std::unique_ptr<QThread> writers[2];
    for (int w = 0; w < 2; ++w)
        writers[w].reset(QThread::create([&, w] {
            // An exception that left a thread's function would end the whole process. The message
            // is kept instead and checked in the main thread.
            try {
                auto db = Open(QStringLiteral("Writer%1").arg(w));
                for (int i = 0; i < PerWriter; ++i)
                    ids[w] << db->InsertWithFreeID(
                        QStringLiteral("QUARVO_T_IDS"), QStringLiteral("LOCID"),
                        QStringLiteral("INSERT INTO QUARVO_T_IDS (PRJ_ID, LOCID, NAME) VALUES ('CCCCCC', "
                                       ":LOCID, :NAME)"),
                        {{QStringLiteral("NAME"), QStringLiteral("writer %1").arg(w)}});
            } catch (const EQuarvoError& e) {
                failures[w] = e.Message();
            } catch (const EPlatformError& e) {
                failures[w] = e.Message();
            }
        }));
    // Both threads are made before either starts, so that their inserts overlap as much as
    // possible.
    for (auto& t : writers)
        t->start();
    // The threads use local variables of this test by reference, so it must not go on to read or
    // leave them before both are done.
    for (auto& t : writers)
        t->wait();
    EXPECT_EQ(failures[0], QString());
    EXPECT_EQ(failures[1], QString());
    QSet<qint32> all;
    for (const auto& list : ids)
        for (qint32 id : list)
            all.insert(id);
    // An ID given out twice would be stored only once in the set and bring the size below 20.
    EXPECT_EQ(all.size(), 2 * PerWriter);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_IDS WHERE PRJ_ID = 'CCCCCC'")),
              QString::number(2 * PerWriter));
}

// Inside an open unit the free-ID read may see the unit's snapshot
// (MariaDB's repeatable read, Firebird's concurrency) without the rows
// another writer committed since: each retry goes past the keys tried, so
// eight keys taken meanwhile still leave the insert a free one, and the
// outer commit keeps it.
TEST_F(DatabaseSystemsRows, FreeIDRetryInsideAnOpenUnitGoesPastTheKeysOthersTook)
{
    if (RowsSystemIs("sqlite") || RowsSystemIs("odbc")) GTEST_SKIP() << "one writer at a time";
    const QString table = QStringLiteral("QUARVO_T_IDUNIT");
    Create(table, {QStringLiteral("LOCID INTEGER NOT NULL"),
                   QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 10)});
    Db->ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX QUARVO_T_IDUNIT_U ON QUARVO_T_IDUNIT (LOCID)"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_IDUNIT (LOCID, NAME) VALUES (1, 'first')"));
    auto other = Open(QStringLiteral("Other"));

    TYDOUnitOfWork unit(*Db);
    // The unit's first read: where reads see a snapshot, it begins here.
    ASSERT_EQ(Scalar(QStringLiteral("SELECT MAX(LOCID) FROM QUARVO_T_IDUNIT")), QStringLiteral("1"));
    // With no unit open on the second connection, each insert is committed on its own. The keys 2
    // to 9 are therefore taken, while a snapshot begun above still shows 1 as the highest.
    for (int id = 2; id <= 9; ++id)
        other->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_IDUNIT (LOCID, NAME) VALUES (:I, 'other')"),
                          {{QStringLiteral("I"), id}});
    // Where the snapshot holds, the first try is 2, which is taken, and the retries have to climb
    // past 9. Where reads see committed rows, the maximum is already 9 and 10 fits at once.
    const qint32 id = Db->InsertWithFreeID(
        table, QStringLiteral("LOCID"),
        QStringLiteral("INSERT INTO QUARVO_T_IDUNIT (LOCID, NAME) VALUES (:LOCID, 'mine')"), {});
    // Not an exact 10, because a retry may step further than by one.
    EXPECT_GE(id, 10);
    EXPECT_EQ(Db->TransactionDepth(), 1);
    unit.Commit();
    // The first row, the eight of the other connection and the one inserted here. The failed tries
    // have left nothing behind.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_IDUNIT")), QStringLiteral("10"));
    // Asked through the other connection, which sees the row only if the commit really reached the
    // database.
    EXPECT_EQ(other->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT NAME FROM QUARVO_T_IDUNIT WHERE LOCID = ") +
                                           QString::number(id)),
              QStringLiteral("mine"));
}

// ---- Reads into tables ----------------------------------------------------------------

TEST_F(DatabaseSystemsRows, ReadsGiveStructureDatesAndBoundRows)
{
    Create(QStringLiteral("QUARVO_T_READ"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 40),
            QStringLiteral("TAKEN ") + RowsType(RowsColumn::Text, 20),
            QStringLiteral("DEPTH ") + RowsType(RowsColumn::Double)});
    // The depths are 1.25, 2.5 and 3.75. TAKEN holds dates as text, with a typed NULL for ID 2, so
    // the date detection below also meets a missing value.
    for (int id = 1; id <= 3; ++id)
        Db->ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_T_READ (ID, NAME, TAKEN, DEPTH) VALUES (:I, :N, :T, :D)"),
            {{QStringLiteral("I"), id},
             {QStringLiteral("N"), QStringLiteral("Name %1").arg(id)},
             {QStringLiteral("T"), id == 2 ? QVariant(QMetaType::fromType<QString>())
                                           : QVariant(QStringLiteral("0%1.01.2024").arg(id))},
             {QStringLiteral("D"), id * 1.25}});

    // The structure only: the fields (upper case on every system), no rows.
    auto probe = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_EQ(Db->ReadTableContent(QStringLiteral("SELECT * FROM QUARVO_T_READ WHERE 1=2"), *probe,
                                   ReadTableContentOption(rtcoo_ExpandStructure) |
                                       ReadTableContentOption(rtcoo_GetStructureOnly)),
              0);
    EXPECT_EQ(probe->GetRecordCount(), 0);
    // Asserted, not just expected, because the loop below reads four fields by index.
    ASSERT_EQ(probe->FieldDefs()->Count(), 4);
    const char* names[] = {"ID", "NAME", "TAKEN", "DEPTH"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(probe->FieldDefs()->Field(i)->Field_Name(), QString::fromUtf8(names[i]));

    // A text column of dates becomes a date field when asked to.
    auto detected = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASSERT_EQ(Db->ReadUnstructuredTableData(QStringLiteral("SELECT ID, TAKEN FROM QUARVO_T_READ ORDER BY ID"),
                                            *detected, ReadTableContentOption(rtcoo_DetectDateTimeFields)),
              3);
    // The two filled values are dates, and the NULL between them does not prevent the detection;
    // it is read as an empty cell.
    EXPECT_EQ(detected->FieldDefs()->Field(1)->FieldTypeType(), quarft_Date);
    EXPECT_EQ(detected->GetRecord(0)->GetValue(1), QStringLiteral("01.01.2024"));
    EXPECT_EQ(detected->GetRecord(1)->GetValue(1), QString());
    auto plain = TY_Quarvo::CreateRoot<TYClass_Table>();
    Db->ReadUnstructuredTableData(QStringLiteral("SELECT TAKEN FROM QUARVO_T_READ"), *plain, 0);
    EXPECT_EQ(plain->FieldDefs()->Field(0)->FieldTypeType(), quarft_Text);

    // Columns go to fields by name in any order; a field the result lacks
    // stays empty, a column the table lacks is left out.
    auto mine = MakeTable({{"DEPTH", "N", 20, 4}, {"EXTRA", "C", 10, 0}, {"ID", "N", 10, 0}});
    // The descending order puts ID 3 into record 0, with a depth of 3 * 1.25 = 3.75. The last
    // argument names the column whose value becomes the RecordID of each record.
    ASSERT_EQ(Db->ReadTableContentRecID(
                  QStringLiteral("SELECT ID, NAME, DEPTH FROM QUARVO_T_READ ORDER BY ID DESC"), *mine,
                  ReadTableContentOption(rtcoo_AllowAlternateOrder), QStringLiteral("ID")),
              3);
    // Still three fields: NAME was not added, and EXTRA remains although the result has no such
    // column.
    EXPECT_EQ(mine->FieldDefs()->Count(), 3);
    EXPECT_EQ(mine->GetRecord(0)->GetValue(0), QStringLiteral("3.75"));
    EXPECT_EQ(mine->GetRecord(0)->GetValue(2), QStringLiteral("3"));
    EXPECT_EQ(mine->GetRecord(0)->RecordID, 3);
    EXPECT_EQ(mine->GetRecord(2)->RecordID, 1);

    // The parameter form binds ":P1" from field 1 of the first row.
    auto keyed = MakeTable({{"NAME", "C", 40, 0}, {"ID", "N", 10, 0}});
    AddRow(*keyed, {QString(), QStringLiteral("2")});
    // The value 2 is taken from the row before the result replaces it. IDs 2 and 3 match, and
    // afterwards record 0 is the row read for ID 2, no longer the one that carried the parameter.
    ASSERT_EQ(
        Db->ReadTableContent(QStringLiteral("SELECT NAME, ID FROM QUARVO_T_READ WHERE ID >= :P1 ORDER BY ID"),
                             *keyed, 0, 1),
        2);
    EXPECT_EQ(keyed->GetRecord(0)->GetValue(0), QStringLiteral("Name 2"));

    // A select the database refuses raises before the table changes.
    EXPECT_THROW(Db->ReadTableContent(QStringLiteral("SELECT NOPE FROM QUARVO_T_READ"), *keyed, 0),
                 EYdoDatabaseError);
    EXPECT_EQ(keyed->GetRecordCount(), 2);

    // The table forms, the values of a column and the counts.
    auto simple = TY_Quarvo::CreateRoot<TYClass_Table>();
    // ID < 3 leaves two rows, and the descending order puts ID 2 first.
    ASSERT_EQ(Db->ReadUnstructuredTableData(QStringLiteral("QUARVO_T_READ"), QStringLiteral("ID, NAME"), 0,
                                            *simple, false, QStringLiteral("ID DESC"),
                                            QStringLiteral("ID < :MAX"), {{QStringLiteral("MAX"), 3}}),
              2);
    EXPECT_EQ(simple->GetRecord(0)->GetValue(1), QStringLiteral("Name 2"));
    QStringList values;
    Db->ReadFieldValues(QStringLiteral("SELECT NAME FROM QUARVO_T_READ WHERE ID > :MIN ORDER BY ID"),
                        {{QStringLiteral("MIN"), 1}}, values);
    EXPECT_EQ(values, (QStringList{QStringLiteral("Name 2"), QStringLiteral("Name 3")}));
    // Repeats the name of ID 1, so that the next read meets a value twice.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_READ (ID, NAME) VALUES (4, 'Name 1')"));
    // IDs 1, 2 and 4 match, with the names "Name 1", "Name 2" and "Name 1". This form gives each
    // value once and in order. It also replaces the list from the call before.
    Db->ReadFieldValues(QStringLiteral("QUARVO_T_READ"), QStringLiteral("NAME"), values,
                        QStringLiteral("ID <> :NOT"), {{QStringLiteral("NOT"), 3}});
    EXPECT_EQ(values, (QStringList{QStringLiteral("Name 1"), QStringLiteral("Name 2")}));
    Db->ReadFieldValues(QStringLiteral("SELECT ID FROM QUARVO_T_READ ORDER BY ID"), values);
    EXPECT_EQ(values.size(), 4);

    Create(QStringLiteral("QUARVO_T_COUNTED"),
           {QStringLiteral("ID INTEGER"), QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 10)});
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_COUNTED (ID, NAME) VALUES (1, 'a')"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_COUNTED (ID) VALUES (2)"));
    // The table is named without its "QUARVO_" prefix. The count is that of the filled values of
    // the column: two rows exist, but only one has a NAME.
    EXPECT_EQ(Db->GetRecordCountPrefix(QStringLiteral("T_COUNTED"), QStringLiteral("NAME"), QString()), 1);
    EXPECT_EQ(Db->GetRecordCountPrefix(QStringLiteral("T_COUNTED"), QStringLiteral("ID"),
                                       QStringLiteral("ID > :I"), {{QStringLiteral("I"), 1}}),
              1);

    // A set of reads fills each table.
    auto first = TY_Quarvo::CreateRoot<TYClass_Table>();
    auto second = TY_Quarvo::CreateRoot<TYClass_Table>();
    const TReadTableContentOptions expand = ReadTableContentOption(rtcoo_ExpandStructure);
    // The result is the sum over the reads, 1 + 2. The set gets plain pointers, so both tables
    // have to outlive the call; they stay owned by this test.
    EXPECT_EQ(Db->YDO_ReadCommandSet(
                  {{QStringLiteral("SELECT ID FROM QUARVO_T_READ WHERE ID = :I"),
                    {{QStringLiteral("I"), 1}},
                    first.get(),
                    expand},
                   {QStringLiteral("SELECT ID FROM QUARVO_T_COUNTED"), {}, second.get(), expand}}),
              3);
    EXPECT_EQ(first->GetRecordCount(), 1);
    EXPECT_EQ(second->GetRecordCount(), 2);
}

// The row texts of a select are those a read into a table gives its cells,
// for every kind of column, NULL and a column the result lacks; a row
// handler that reads the same statement again (kept prepared after its
// first use) gets its own rows and leaves the outer read whole, where the
// system runs two statements at once.
TEST_F(DatabaseSystemsRows, RowTextsAreTheTableCellsAndANestedReadOfTheSameTextKeepsBoth)
{
    Create(QStringLiteral("QUARVO_T_TEXTS"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("SMALL ") + RowsType(RowsColumn::SmallInt),
            QStringLiteral("DEPTH ") + RowsType(RowsColumn::Double),
            QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 40),
            QStringLiteral("TAKEN ") + RowsType(RowsColumn::Date),
            QStringLiteral("STAMP ") + RowsType(RowsColumn::Stamp)});
    // The depths 1.35, 2.6 and 3.85 have no exact binary form, so the two ways of reading agree
    // only if they format a double alike. ID 2 has no SMALL and ID 3 no NAME.
    for (int id = 1; id <= 3; ++id)
        Db->ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_T_TEXTS (ID, SMALL, DEPTH, NAME, TAKEN, STAMP) "
                           "VALUES (:I, :S, :D, :N, :T, :M)"),
            {{QStringLiteral("I"), id},
             {QStringLiteral("S"), id == 2 ? QVariant(QMetaType::fromType<int>()) : QVariant(id * 7)},
             {QStringLiteral("D"), id * 1.25 + 0.1},
             {QStringLiteral("N"), id == 3 ? QVariant(QMetaType::fromType<QString>())
                                           : QVariant(QStringLiteral("Müller %1").arg(id))},
             {QStringLiteral("T"), QDate(2024, 1, id)},
             {QStringLiteral("M"), QDateTime(QDate(2024, 2, id), QTime(10, 30, id))}});
    const QString sql = QStringLiteral("SELECT * FROM QUARVO_T_TEXTS WHERE ID >= :FROM ORDER BY ID");
    const QVariantMap from{{QStringLiteral("FROM"), 1}};
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASSERT_EQ(Db->ReadTableContent(sql, from, *table, ReadTableContentOption(rtcoo_ExpandStructure)), 3);
    // The columns stand in the order of SELECT *, so one index serves both the row texts and the
    // table. The lower case "id" has to be found as well, and "NOPE" is the one the result lacks.
    const QStringList columns = {QStringLiteral("id"),   QStringLiteral("SMALL"), QStringLiteral("DEPTH"),
                                 QStringLiteral("NAME"), QStringLiteral("TAKEN"), QStringLiteral("STAMP"),
                                 QStringLiteral("NOPE")};
    QList<bool> present;
    QList<QStringList> rows;
    // Twice: the second read runs the statement kept by the first.
    for (int pass = 0; pass < 2; ++pass) {
        rows.clear();
        EXPECT_EQ(Db->ReadRowTexts(sql, from, columns, present,
                                   [&](const QStringList& Texts) { rows.append(Texts); }),
                  3);
        // One flag for each column asked for, in the same order, so a caller can tell a missing
        // column from one that is NULL. Both give an empty text.
        EXPECT_EQ(present, (QList<bool>{true, true, true, true, true, true, false}));
        ASSERT_EQ(rows.size(), 3);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 6; ++c)
                EXPECT_EQ(rows[r][c], table->GetRecordFieldData(r, c)) << "row " << r << " column " << c;
            EXPECT_EQ(rows[r][6], QString());
        }
    }
    EXPECT_EQ(rows[1][1], QString());
    EXPECT_EQ(rows[0][3], QStringLiteral("Müller 1"));

    // Qt's PostgreSQL driver reads a forward-only result row by row from the
    // connection, so no other statement runs there while one reads.
    if (RowsSystemIs("postgresql")) return;
    QStringList outer, inner;
    Db->ReadRowTexts(sql, from, {QStringLiteral("ID")}, present, [&](const QStringList& Texts) {
        outer << Texts[0];
        QList<bool> innerPresent;
        // The inner read has a list of flags of its own, as the outer read is still using present.
        // Starting at the outer row's ID, it gives 1, 2, 3, then 2, 3, then 3, which are the six
        // values expected below.
        Db->ReadRowTexts(sql, {{QStringLiteral("FROM"), Texts[0].toInt()}}, {QStringLiteral("ID")},
                         innerPresent, [&](const QStringList& InnerTexts) { inner << InnerTexts[0]; });
    });
    EXPECT_EQ(outer, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(inner, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3")}));
}

// A read kept prepared on SQLite (with its typed columns) after another
// connection added a column: SQLite prepares it anew, and the read gives the
// new column with its values in place.
TEST_F(DatabaseSystemsRows, AKeptReadFollowsAColumnAnotherConnectionAdded)
{
    if (!RowsSystemIs("sqlite")) GTEST_SKIP() << "SQLite's own statements";
    Create(QStringLiteral("QUARVO_T_GROWN"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 20)});
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_GROWN (ID, NAME) VALUES (1, 'first')"));
    const QString sql = QStringLiteral("SELECT * FROM QUARVO_T_GROWN WHERE ID >= :FROM");
    const QVariantMap from{{QStringLiteral("FROM"), 1}};
    // The first pass prepares the statement and the second runs the kept one, so the change below
    // meets a statement that has been used with two columns.
    for (int pass = 0; pass < 2; ++pass) {
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        ASSERT_EQ(Db->ReadTableContent(sql, from, *table, ReadTableContentOption(rtcoo_ExpandStructure)), 1);
        EXPECT_EQ(table->FieldDefs()->Count(), 2);
    }
    {
        // The second connection lives only in this block and is closed before the table is read
        // again.
        std::unique_ptr<TYDOBASDatabase> other =
            Open(QStringLiteral("RowsOther%1").arg(QCoreApplication::applicationPid()));
        other->ExecuteSQL(QStringLiteral("ALTER TABLE QUARVO_T_GROWN ADD COLUMN DEPTH DOUBLE PRECISION"));
        other->ExecuteSQL(QStringLiteral("UPDATE QUARVO_T_GROWN SET DEPTH = 2.5"));
    }
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The text and the options are the same as before the change, so this is the read that would
    // give two columns if the kept description were used unchanged.
    ASSERT_EQ(Db->ReadTableContent(sql, from, *table, ReadTableContentOption(rtcoo_ExpandStructure)), 1);
    ASSERT_EQ(table->FieldDefs()->Count(), 3);
    EXPECT_EQ(table->FieldDefs()->Field(2)->Field_Name(), QStringLiteral("DEPTH"));
    EXPECT_EQ(table->GetRecordFieldData(0, 1), QStringLiteral("first"));
    EXPECT_EQ(table->GetRecordFieldData(0, 2), QStringLiteral("2.5"));
    QList<bool> present;
    QStringList depths;
    Db->ReadRowTexts(sql, from, {QStringLiteral("DEPTH")}, present,
                     [&](const QStringList& Texts) { depths << Texts[0]; });
    EXPECT_EQ(depths, QStringList{QStringLiteral("2.5")});
}

// Two tables that both have NAME: the k-th column of a name in the select
// list fills the k-th field of that name, a new one with the expansion; a
// table with one such field keeps the first column's value.
TEST_F(DatabaseSystemsRows, ColumnsOfOneNameFromTwoTablesKeepTheirOwnValues)
{
    Create(QStringLiteral("QUARVO_T_WELL"),
           {QStringLiteral("ID INTEGER"), QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 20)});
    Create(QStringLiteral("QUARVO_T_SITE"),
           {QStringLiteral("ID INTEGER"), QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 20)});
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_WELL (ID, NAME) VALUES (1, 'well')"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SITE (ID, NAME) VALUES (1, 'site')"));
    // Both NAME columns come without an alias, so the result has the same name twice. Only their
    // order tells them apart.
    const QString sql = QStringLiteral(
        "SELECT W.NAME, S.NAME, W.ID FROM QUARVO_T_WELL W JOIN QUARVO_T_SITE S ON S.ID = W.ID");

    auto expanded = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASSERT_EQ(Db->ReadUnstructuredTableData(sql, *expanded, 0), 1);
    ASSERT_EQ(expanded->FieldDefs()->Count(), 3);
    EXPECT_EQ(expanded->FieldDefs()->Field(1)->Field_Name(), QStringLiteral("NAME"));
    EXPECT_EQ(expanded->GetRecord(0)->GetValue(0), QStringLiteral("well"));
    EXPECT_EQ(expanded->GetRecord(0)->GetValue(1), QStringLiteral("site"));
    EXPECT_EQ(expanded->GetRecord(0)->GetValue(2), QStringLiteral("1"));

    // The initializer lists do not own their elements; those arrays live as long as the cases
    // array below. Go through the cases by reference, as a copied list must not outlive them.
    struct TCase {
        const char* Name;
        std::initializer_list<RowsField> Fields;
        std::initializer_list<const char*> Values;
    };
    const TCase cases[] = {
        {"two fields of the name",
         {{"ID", "N", 10, 0}, {"NAME", "C", 20, 0}, {"NAME", "C", 20, 0}},
         {"1", "well", "site"}},
        {"one field of the name", {{"NAME", "C", 20, 0}, {"ID", "N", 10, 0}}, {"well", "1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto mine = MakeTable(c.Fields);
        // The columns are matched by name. With two NAME fields the first takes "well" and the
        // second "site"; with one field "well" stays and "site" is left out instead of overwriting
        // it.
        ASSERT_EQ(Db->ReadTableContent(sql, *mine, ReadTableContentOption(rtcoo_AllowAlternateOrder)), 1);
        ASSERT_EQ(mine->FieldDefs()->Count(), int(c.Fields.size()));
        int i = 0;
        for (const char* value : c.Values)
            EXPECT_EQ(mine->GetRecord(0)->GetValue(i++), QString::fromUtf8(value)) << i;
    }
}

// ---- Record commands and deletes --------------------------------------------------------

// Characters outside ASCII reach the server alike in a statement's text
// and bound: a literal condition finds the row its bound form finds (ODBC
// passes both through the driver manager's conversion).
TEST_F(DatabaseSystemsRows, ALiteralConditionFindsWhatItsBoundFormFinds)
{
    Create(QStringLiteral("QUARVO_T_TEXTS"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("TXT ") + RowsType(RowsColumn::Text, 40)});
    // U+00B4, U+2019 and U+FF07 look like an apostrophe, and a character conversion may turn them
    // into a real one, which would end the literal. U+1F600 is two units in a QString and four
    // bytes in UTF-8. The last text has "--" inside the quotes, where it must not start a comment.
    const QString texts[] = {QStringLiteral("Müller"),
                             QStringLiteral("\u00B4"),
                             QStringLiteral("\u2019"),
                             QStringLiteral("\uFF07"),
                             QStringLiteral("\U0001F600"),
                             QStringLiteral("O'Brien \u00E9\u00DF"),
                             QStringLiteral("It's \U0001F600 -- ok")};
    int id = 0;
    for (const QString& text : texts)
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_TEXTS (ID, TXT) VALUES (:I, :T)"),
                       {{QStringLiteral("I"), ++id}, {QStringLiteral("T"), text}});
    // Counts through the texts again in the same order, so id is the key each text was stored
    // under.
    id = 0;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        ++id;
        QString literal;
        // The literal comes with its quotes, as it is put straight behind the "=" in the selects
        // below.
        Db->YDO_FormatSQLParameter(text, quarft_Text, literal);
        EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT ID FROM QUARVO_T_TEXTS WHERE TXT = :T"),
                                            {{QStringLiteral("T"), text}}),
                  QString::number(id));
        EXPECT_EQ(
            Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT ID FROM QUARVO_T_TEXTS WHERE TXT = ") + literal),
            QString::number(id))
            << literal.toStdString();
        // The scalar above returns a single value and would not show a second match. The count
        // does, for example if two of the apostrophe-like characters had been stored as the same
        // one.
        EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(
                      QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_TEXTS WHERE TXT = ") + literal),
                  QStringLiteral("1"));
        EXPECT_EQ(
            Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT TXT FROM QUARVO_T_TEXTS WHERE ID = %1").arg(id)),
            text);
        // The same literal in user SQL of a read-only unit.
        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        ASSERT_EQ(Db->YDO_ReadOnlyTableContent(QStringLiteral("SELECT ID FROM QUARVO_T_TEXTS WHERE TXT = ") +
                                                   literal,
                                               {}, *rows, ReadTableContentOption(rtcoo_ExpandStructure)),
                  1);
        EXPECT_EQ(rows->GetRecord(0)->GetValue(0), QString::number(id));
    }
}

TEST_F(DatabaseSystemsRows, RecordCommandsInsertUpdateAndDeleteOneRowByKey)
{
    Create(QStringLiteral("QUARVO_T_REC"), {QStringLiteral("RECID INTEGER NOT NULL"),
                                            QStringLiteral("NAME ") + RowsType(RowsColumn::Text, 40),
                                            QStringLiteral("DEPTH ") + RowsType(RowsColumn::Double)});
    auto table = MakeTable({{"RECID", "N", 10, 0}, {"NAME", "C", 40, 0}, {"DEPTH", "N", 20, 4}});
    TYClass_Record* one =
        AddRow(*table, {QStringLiteral("1"), QStringLiteral("first"), QStringLiteral("1.5")});
    TYClass_Record* two =
        AddRow(*table, {QStringLiteral("2"), QStringLiteral("second"), QStringLiteral("2.5")});
    const TYClass_FieldDefs& fields = *table->FieldDefs();
    const QString t = QStringLiteral("QUARVO_T_REC");
    // "RECID" names the key field; its value is taken from the record. The insert ignores rows
    // already in the table, so each call adds exactly the record given.
    Db->IDCMD_RecordActionExecute(tecmd_insert, *one, fields, QStringLiteral("RECID"), t);
    Db->IDCMD_RecordActionExecute(tecmd_insert, *two, fields, QStringLiteral("RECID"), t);
    one->SetValue(1, QStringLiteral("changed"));
    // An empty value is written as NULL, which the count of rows without a DEPTH shows.
    one->SetValue(2, QString());
    Db->IDCMD_RecordActionExecute(tecmd_update, *one, fields, QStringLiteral("RECID"), t);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAME FROM QUARVO_T_REC WHERE RECID = 1")),
              QStringLiteral("changed"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_REC WHERE DEPTH IS NULL")),
              QStringLiteral("1"));
    // Row 2 is untouched, so the update was limited to the key of its record.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAME FROM QUARVO_T_REC WHERE RECID = 2")),
              QStringLiteral("second"));
    Db->IDCMD_RecordActionExecute(tecmd_delete, *two, fields, QStringLiteral("RECID"), t);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_REC")), QStringLiteral("1"));
    // A key field that the table does not have raises. Without a key there would be no condition
    // to keep the update to one row.
    EXPECT_THROW(Db->IDCMD_RecordActionExecute(tecmd_update, *one, fields, QStringLiteral("NO_KEY"), t),
                 EYdoInternalError);

    // ID 2 is already gone. Deleting nothing is not an error and leaves the other row in place.
    Db->DeleteTableData(t, QStringLiteral("RECID = :ID"), {{QStringLiteral("ID"), 2}});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_REC")), QStringLiteral("1"));
    Db->DeleteTableData(t, QStringLiteral("RECID = :ID"), {{QStringLiteral("ID"), 1}});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_REC")), QStringLiteral("0"));
    // The deletes went to the database only, so the in-memory table still has both records and
    // writes them again. The call without a condition then has two rows to remove.
    Db->InsertTableData(t, *table);
    Db->DeleteTableData(t);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_REC")), QStringLiteral("0"));
}

TEST_F(DatabaseSystemsRows, SplitUpdateOfManyColumnsWritesEveryColumn)
{
    constexpr int Columns = 130;
    QStringList definitions{QStringLiteral("RECID INTEGER NOT NULL")};
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
    for (int i = 1; i <= Columns; ++i) {
        definitions << QStringLiteral("F%1 INTEGER").arg(i);
        table->FieldDefs()->AddField(QStringLiteral("F%1").arg(i), QStringLiteral("N"), 10, 0);
    }
    Create(QStringLiteral("QUARVO_T_WIDE"), definitions);
    TYClass_Record* row = table->AppendRecord();
    row->SetValue(0, QStringLiteral("7"));
    // Only RECID is set, so F1 to F130 start as NULL and a column the update skips would stay that
    // way.
    Db->IDCMD_RecordActionExecute(tecmd_insert, *row, *table->FieldDefs(), QStringLiteral("RECID"),
                                  QStringLiteral("QUARVO_T_WIDE"));
    for (int i = 1; i <= Columns; ++i)
        row->SetValue(i, QString::number(i * 3));
    // The last argument asks for the split form. It turns the 130 columns into two statements
    // here.
    const QStringList statements = Db->IDCMD_RecordActionSQL(
        tecmd_update, *table->FieldDefs(), QStringLiteral("RECID"), QStringLiteral("QUARVO_T_WIDE"), true);
    ASSERT_EQ(statements.size(), 2);
    // Each part needs the key condition of its own; a part without it would write its columns in
    // all the rows. In both, the key is ":P0".
    for (const QString& s : statements)
        EXPECT_TRUE(s.endsWith(QStringLiteral(" WHERE RECID = :P0")));
    Db->IDCMD_RecordActionExecute(tecmd_update, *row, *table->FieldDefs(), QStringLiteral("RECID"),
                                  QStringLiteral("QUARVO_T_WIDE"), true);
    // Takes the first and the last column and two neighbours from the middle, 332 * 3 = 996. A
    // single NULL among them makes the whole sum NULL, so one column left out is enough to fail.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT F1 + F100 + F101 + F130 FROM QUARVO_T_WIDE WHERE RECID = 7")),
              QString::number((1 + 100 + 101 + 130) * 3));
}

// ---- Blobs ------------------------------------------------------------------------------

TEST_F(DatabaseSystemsRows, BlobOfAMissingRowRaises14)
{
    Create(QStringLiteral("QUARVO_T_BLOB"),
           {QStringLiteral("ID INTEGER NOT NULL"), QStringLiteral("DATA ") + RowsType(RowsColumn::Blob)});
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_BLOB (ID) VALUES (1)"));
    // The length is given because the data begins with a zero byte; taken as a C string it would
    // be empty.
    const TQuarvoStream bytes(QByteArray("\x00\x01\xFF", 3));
    try {
        Db->YDO_PutBlobData(QStringLiteral("QUARVO_T_BLOB"), QStringLiteral("DATA"),
                            QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), 2}}, bytes);
        FAIL() << "no row, no blob";
    } catch (const EYdoInternalError& e) {
        // An update that matches no row is not an error to a database, so this code has to come
        // from the layer itself.
        EXPECT_EQ(e.Code(), YDO_IE_BlobRowMissing);
    }
    // The same bytes twice: an unchanged row is still a row.
    for (int i = 0; i < 2; ++i)
        Db->YDO_PutBlobData(QStringLiteral("QUARVO_T_BLOB"), QStringLiteral("DATA"), QStringLiteral("ID = 1"),
                            bytes);
    TQuarvoStream read;
    Db->YDO_GetBlobData(QStringLiteral("SELECT DATA FROM QUARVO_T_BLOB"), read);
    EXPECT_TRUE(read.Bytes() == bytes.Bytes());
    // Reading is more lenient than writing: a missing row gives an empty stream and no error. The
    // three bytes from the read before must be gone.
    Db->YDO_GetBlobData(QStringLiteral("SELECT DATA FROM QUARVO_T_BLOB WHERE ID = 2"), read);
    EXPECT_EQ(read.Size(), 0);
}

}  // namespace
