// The row operations' texts and transfer records without a server, and what
// only SQLite can show (a text kept in a numeric column).
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TableDumpTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include "data/database/DatabaseTestSupport.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Google Test builds a new fixture for each test, so each one works on its own temporary directory
// and an empty SQLite file, and tables can't leak from one test into the next.
class DatabaseRows : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the table classes are registered, and only then is the
        // database created and opened.
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        Db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("RowTexts"));
        Db->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") +
                                   Dir.filePath(QStringLiteral("t.db")),
                               QString(), false);
    }

    // Members are destroyed in reverse order, so Db lets go of its file before Dir removes the
    // directory. Swapping the two would delete under an open connection.
    QTemporaryDir Dir;
    std::unique_ptr<TYDOBASDatabase> Db;
};

TEST_F(DatabaseRows, TransferRecordsKeepThePointFormsAndTheRowOrder)
{
    QuarvoPtr<TYDO_DF_DataRecord> r = TYDO_DF_DataRecord::Create(3);
    double date = 0, time = 0;
    // ASSERT rather than EXPECT, because the encoded date and time feed the calls below and a
    // failure would make their results meaningless.
    ASSERT_TRUE(TryEncodeDate(2024, 1, 5, date));
    ASSERT_TRUE(TryEncodeTime(13, 45, 7, 123, time));
    r->SetIntValue(0, -2147483648LL);
    // 4294967296 is 2^32, one past the unsigned 32-bit range. If the value were cut to 32 bits on
    // the way, the text would be "0".
    r->SetIntValue(1, 4294967296LL);
    r->SetDateValue(2, date);
    r->SetTimeStamp(3, ComposeDateTime(date, time));
    // Zero stands for an empty date: the setter leaves no entry for column 4 instead of storing a
    // text, which the ColEntries check below confirms.
    r->SetDateValue(4, 0);
    EXPECT_EQ(r->GetStringValue(0), QStringLiteral("-2147483648"));
    EXPECT_EQ(r->GetStringValue(1), QStringLiteral("4294967296"));
    EXPECT_EQ(r->GetStringValue(2), QStringLiteral("05.01.2024"));
    // Milliseconds follow a colon, not a point, in this transfer form.
    EXPECT_EQ(r->GetStringValue(3), QStringLiteral("05.01.2024 13:45:07:123"));
    EXPECT_FALSE(r->ColEntries.contains(4));

    // The (text, table definition, rows) form copies the columns and takes
    // the rows over in their order.
    TYDO_DF_TabDef def;
    def.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("ID"), quarft_Int, 10, 1, 0, 0));
    TYDO_DF_DataRecords rows;
    for (int i = 0; i < 5; ++i)
        rows.Insert(TYDO_DF_DataRecord::Create(i));
    QuarvoPtr<TYDO_DF_ExecuteCommand> cmd =
        TYDO_DF_ExecuteCommand::Create(QStringLiteral("DELETE"), def, rows);
    // The rows were moved, not copied: the caller's list is empty afterwards, and the command
    // holds all five.
    EXPECT_EQ(rows.Count(), 0);
    ASSERT_EQ(cmd->DataRecords.Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cmd->DataRecords.At(i)->RecID, i);
    ASSERT_EQ(cmd->TabDef.Count(), 1);
    // Compares addresses: the command has its own field entry, so def keeps its one. The next
    // check shows that the option, 1, came along in the copy.
    EXPECT_NE(cmd->TabDef.At(0), def.At(0));
    EXPECT_EQ(cmd->TabDef.At(0)->FldOpt, 1u);
    // A record appended later joins the ones taken over, as the sixth, and does not replace them.
    EXPECT_EQ(cmd->AppendRecord(9)->RecID, 9);
    EXPECT_EQ(cmd->DataRecords.Count(), 6);
}

// The keys of a set of objects in batches of one size (the last filled up
// with its own last key), so that every batch's statement has one text.
TEST_F(DatabaseRows, ObjectIDBatchesShareOneSizeAndText)
{
    // The cases lie around the batch limit of 250. A single batch is as long as the list and gets
    // no filling, so 3 keys give size 3. With 251 keys there are two batches of 250, the second
    // holding one new key and 249 repeats; 600 keys give three, the last with 100 keys and 150
    // repeats.
    const struct {
        int Count, Batches, Size;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {3, 1, 3}, {250, 1, 250}, {251, 2, 250}, {600, 3, 250}};
    for (const auto& c : cases) {
        QList<qint32> ids;
        // Keys are ten times their position, so an index returned in place of a key would show.
        for (int i = 1; i <= c.Count; ++i)
            ids.append(i * 10);
        const std::vector<QList<qint32>> batches = Db->SQL_ObjectIDBatches(ids);
        // Stops the test on a wrong count. For the empty list this also ensures that joined stays
        // empty, so the filling loop below never calls back() on an empty list.
        ASSERT_EQ(int(batches.size()), c.Batches) << c.Count;
        QList<qint32> joined;
        for (const QList<qint32>& b : batches) {
            EXPECT_EQ(b.size(), c.Size) << c.Count;
            joined += b;
        }
        // Every key once in its order, then the last key repeated.
        EXPECT_EQ(joined.mid(0, c.Count), ids) << c.Count;
        // For 251 keys this covers positions 251 to 499, which must all be 2510. Repeating a key
        // inside an IN list doesn't change which rows match.
        for (int i = c.Count; i < joined.size(); ++i)
            EXPECT_EQ(joined[i], ids.back()) << c.Count;
    }
    QVariantMap params;
    // Each key gets its own numbered parameter, and the quote in AB'12 goes into the map as it is,
    // since a bound value needs no escaping.
    EXPECT_EQ(Db->SQL_GetObjectIDsCondition(QStringLiteral("AB'12"), {5, 7}, params),
              QStringLiteral("(PRJ_ID = :PRJ_ID) AND (LOCID IN (:LOCID0, :LOCID1))"));
    // Comparing the whole map also catches parameters that the condition doesn't use.
    EXPECT_EQ(params, QVariantMap({{QStringLiteral("PRJ_ID"), QStringLiteral("AB'12")},
                                   {QStringLiteral("LOCID0"), 5},
                                   {QStringLiteral("LOCID1"), 7}}));
}

TEST_F(DatabaseRows, SelectTextsAndConditions)
{
    QString sql, paramSQL;
    // The field list comes in without a space after the comma and goes out with one, so the names
    // are taken apart and joined again rather than pasted in.
    Db->YDO_CreateSimpleSelect(QStringLiteral("QUARVO_LOCREG"), true, sql, paramSQL,
                               QStringLiteral("LOCID DESC"), QStringLiteral("LOCID > 3"),
                               QStringLiteral("LOCID,NAME"));
    EXPECT_EQ(sql, QStringLiteral(
                       "SELECT DISTINCT LOCID, NAME FROM QUARVO_LOCREG WHERE LOCID > 3 ORDER BY LOCID DESC"));
    // Without parameters there is nothing to replace, so both texts are the same.
    EXPECT_EQ(paramSQL, sql);

    QVariantMap params;
    const QString condition = Db->SQL_GetObjectIDCondition(QStringLiteral("AB'12"), 17, params);
    EXPECT_EQ(condition, QStringLiteral("(PRJ_ID = :PRJ_ID) AND (LOCID = :LOCID)"));
    // One call gives two forms of the select: paramSQL keeps the parameter names for binding,
    // while sql has the values written in, with the quote doubled to 'AB''12'. An empty field list
    // becomes *, and an empty order adds no ORDER BY.
    Db->YDO_CreateSimpleSelect(QStringLiteral("S.QUARVO_LOCREG"), false, sql, paramSQL, QString(), condition,
                               params, QString());
    EXPECT_EQ(paramSQL,
              QStringLiteral("SELECT * FROM S.QUARVO_LOCREG WHERE (PRJ_ID = :PRJ_ID) AND (LOCID = :LOCID)"));
    EXPECT_EQ(sql,
              QStringLiteral("SELECT * FROM S.QUARVO_LOCREG WHERE (PRJ_ID = 'AB''12') AND (LOCID = 17)"));
    // The overload without a parameter map writes the values straight into the condition, again
    // with the quote doubled.
    EXPECT_EQ(Db->SQL_GetObjectIDCondition(QStringLiteral("AB'12"), 17),
              QStringLiteral("(PRJ_ID = 'AB''12') AND (LOCID = 17)"));
    EXPECT_EQ(Db->YDO_GenSelFrom(QStringLiteral("A, B")), QStringLiteral("SELECT A, B FROM "));

    // Names go into the text, so anything but a plain name raises 16.
    const struct {
        const char* Table;
        const char* Fields;
        const char* Order;
    } refused[] = {
        {"T; DROP TABLE X", "*", ""},
        {"T", "A, B FROM X --", ""},
        {"T", "*", "A; DELETE"},
        {"A.B.C", "*", ""},
    };
    for (const auto& r : refused) {
        try {
            Db->YDO_CreateSimpleSelect(QString::fromUtf8(r.Table), false, sql, paramSQL,
                                       QString::fromUtf8(r.Order), QString(), QString::fromUtf8(r.Fields));
            // Reached only when the call did not throw; without it an accepted name would pass the
            // test unnoticed.
            ADD_FAILURE() << r.Table << " / " << r.Fields << " / " << r.Order;
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_InvalidIdentifier);
        }
    }
    // The field name given to GetFreeID ends up in a statement as well, so it goes through the
    // same kind of check.
    EXPECT_THROW(Db->GetFreeID(QStringLiteral("T"), QStringLiteral("ID) FROM X --")), EYdoInternalError);
}

TEST_F(DatabaseRows, RecordCommandTextsAreBound)
{
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
    fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 4);
    // Parameter numbers follow the field's position, not its place in the text: the update uses
    // :P1 and :P2 first and :P0 last. One record with values by column index therefore fits all
    // three statements, and the delete just uses :P0.
    const struct {
        TYDO_ExecuteCommandType Action;
        const char* SQL;
    } cases[] = {
        {tecmd_insert, "INSERT INTO QUARVO_T (RECID, NAME, DEPTH) VALUES (:P0, :P1, :P2)"},
        {tecmd_update, "UPDATE QUARVO_T SET NAME = :P1, DEPTH = :P2 WHERE RECID = :P0"},
        {tecmd_delete, "DELETE FROM QUARVO_T WHERE RECID = :P0"},
    };
    // The key is passed as "recid" but the field is RECID: it is matched without regard to case,
    // and the text takes the field's spelling. The result must be a list of exactly one statement.
    for (const auto& c : cases)
        EXPECT_EQ(
            Db->IDCMD_RecordActionSQL(c.Action, *fields, QStringLiteral("recid"), QStringLiteral("QUARVO_T")),
            QStringList{QString::fromUtf8(c.SQL)});
}

TEST_F(DatabaseRows, TextInANumericSQLiteColumnReachesTheRecordAsText)
{
    Db->ExecuteSQL(
        QStringLiteral("CREATE TABLE QUARVO_T_LOOSE (ID INTEGER, DEPTH DOUBLE PRECISION, TAKEN DATE)"));
    // SQLite column types are only preferences: a text that can't be turned into a number is
    // stored as text, even in an INTEGER or DOUBLE PRECISION column.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_LOOSE VALUES ('abc', 'deep', 'soon')"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_LOOSE VALUES (2.0, 7, '2024-01-05')"));
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("ID"), QStringLiteral("N"), 10, 0);
    table->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 4);
    table->FieldDefs()->AddField(QStringLiteral("TAKEN"), QStringLiteral("D"), 0, 0);
    // SQLite sorts numbers before texts, so the row inserted second, with depth 7, comes back as
    // record 0, and 'deep' as record 1.
    ASSERT_EQ(Db->ReadTableContent(QStringLiteral("SELECT * FROM QUARVO_T_LOOSE ORDER BY DEPTH"), *table, 0),
              2);
    // The 2.0 was stored as an integer by the INTEGER column, and the 7 as a real by DEPTH. Both
    // must come out without a decimal part, even though DEPTH has four decimals.
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("2"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("7"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), QStringLiteral("05.01.2024"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("abc"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), QStringLiteral("deep"));
    // A text that is no date passes through a date field unchanged, while the ISO date of the
    // other row was turned into the point form.
    EXPECT_EQ(table->GetRecord(1)->GetValue(2), QStringLiteral("soon"));
}

// SQLite's reads go past Qt's driver on the driver's own handle: they must
// give what the driver gives. The same statements read both ways (a date
// bound sends a read through the driver, a text the same read past it):
// columns of every declared type and of expressions, numbers, texts, bytes,
// NULLs and texts in numeric columns, into expanded, detected, typed and
// empty results; and a read failing in its third row raises the driver's
// error and leaves the table as it was.
TEST_F(DatabaseRows, ReadsPastTheDriverGiveWhatTheDriverGives)
{
    // The declared types cover the names that SQLite maps to its different affinities, and U has
    // none at all, so the reader can't rely on a declared type being there.
    Db->ExecuteSQL(QStringLiteral(
        "CREATE TABLE QUARVO_T_KINDS (ID INTEGER, I INT, B BIGINT, S SMALLINT, D DOUBLE PRECISION, D2 "
        "DOUBLE, "
        "F FLOAT, R REAL, N NUMERIC, N2 NUMERIC(10,2), C DECIMAL(8,3), BO BOOLEAN, BL BLOB, V VARCHAR(40), "
        "T TEXT, DA DATE, TS TIMESTAMP, M MEMO, U)"));
    // The values sit on edges. 9007199254740993 is 2^53 + 1, which a double can't hold, so a
    // detour through double would end in 992. Next to it stand the smallest 64-bit integer,
    // numbers close to where the notation switches to an exponent, empty texts and an empty blob
    // beside NULL, and '2024-13-45', which looks like a date but isn't one.
    const char* rows[] = {
        "(1, 7, 9007199254740993, -3, 0.1, 2.0, 1e20, -0.000012, 12, 3.25, 1.125, 1, X'00FF41', 'Sand, "
        "schluffig', 'Öhringen – \"Nord\" 😀', '2024-01-05', '2024-01-05 13:45:07.123', 'long text', 5)",
        "(2, NULL, -9223372036854775808, NULL, -2.5, NULL, 9.999999999999999e-6, 3, NULL, 'x', NULL, 0, "
        "NULL, '', "
        "'', '05.01.2024', '2024-01-05T00:00:00', NULL, 'u')",
        "(3, 'abc', 2.0, 4.5, 'deep', 7, 123456789012345678, NULL, 1.5, NULL, 2, NULL, 'text in a blob', "
        "NULL, NULL, 'soon', '2024-13-45', '', X'')",
    };
    for (const char* row : rows)
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_KINDS VALUES ") + QString::fromUtf8(row));
    // The added columns E1 to E5 are expressions, which have no declared type; Q is a plain column
    // under another name and keeps that of ID. The condition on :D is true for both bindings, so
    // the parameter picks the read path without changing the rows. The text ends in a space
    // because the callers append AND or ORDER BY.
    const QString select = QStringLiteral(
        "SELECT K.*, 1 + ID AS E1, 0.5 * ID AS E2, 'x' || ID AS E3, NULL AS E4, X'00' AS E5, ID AS \"Q\" "
        "FROM QUARVO_T_KINDS K WHERE (:D IS NOT NULL) ");
    // Runs one read and turns its whole outcome into lines: first the row count or the error's
    // text and code, then a dump of the table. Comparing two such lists therefore compares counts,
    // errors, fields and values at once, and after an error also what is left in the table.
    auto read = [&](bool ADriver, const QString& AWhere, TReadTableContentOptions AOptions,
                    QuarvoPtr<TYClass_Table> ATable, const QString& ARecID = QString()) {
        // The type of the bound value selects the path: a QDate for the driver, a text for the
        // read past it.
        const QVariantMap params{
            {QStringLiteral("D"), ADriver ? QVariant(QDate(2024, 1, 5)) : QVariant(QStringLiteral("x"))}};
        QStringList lines;
        try {
            const int n = ARecID.isEmpty()
                              ? Db->ReadTableContent(select + AWhere, params, *ATable, AOptions)
                              : Db->ReadTableContentRecID(select + AWhere, *ATable, AOptions, ARecID, params);
            lines << QStringLiteral("rows %1").arg(n);
        } catch (const EYdoDatabaseError& e) {
            lines << QStringLiteral("error ") + e.DriverText() + QLatin1Char(' ') + e.NativeCode();
        }
        return lines << TableDumpLines(*ATable);
    };
    // Makes a new table on each call, so the two reads of a case never share one. The fields are
    // only some of the selected columns, and a few don't suit their data on purpose: E2 has no
    // decimals, but 0.5 * ID gives 0.5 in the first row.
    auto typed = [] {
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        for (const auto& [name, type, length, decimals] : {std::tuple{"ID", "N", 10, 0},
                                                           {"I", "N", 10, 0},
                                                           {"B", "N", 20, 0},
                                                           {"D", "N", 20, 4},
                                                           {"D2", "N", 10, 0},
                                                           {"F", "N", 20, 4},
                                                           {"N2", "N", 10, 2},
                                                           {"BL", "B", 0, 0},
                                                           {"V", "C", 40, 0},
                                                           {"T", "M", 0, 0},
                                                           {"DA", "D", 0, 0},
                                                           {"TS", "S", 0, 0},
                                                           {"U", "C", 10, 0},
                                                           {"E2", "N", 10, 0}})
            t->FieldDefs()->AddField(QLatin1String(name), QLatin1String(type), quint8(length),
                                     quint8(decimals));
        return t;
    };
    const TReadTableContentOptions expand = ReadTableContentOption(rtcoo_ExpandStructure);
    // The record ID case uses column I, which holds 7, NULL and 'abc' in the three rows, so IDs
    // that are missing or not numeric are compared too. A null RecID selects the plain
    // ReadTableContent.
    const struct {
        const char* Name;
        const char* Where;
        TReadTableContentOptions Options;
        bool Typed;
        const char* RecID;
    } cases[] = {
        {"expanded", "ORDER BY ID", expand, false, nullptr},
        {"dates detected", "ORDER BY ID", expand | ReadTableContentOption(rtcoo_DetectDateTimeFields), false,
         nullptr},
        {"typed fields", "ORDER BY ID", 0, true, nullptr},
        {"typed and expanded with record IDs", "ORDER BY ID DESC", expand, true, "I"},
        {"empty result", "AND 1 = 2", expand, false, nullptr},
        {"structure only", "ORDER BY ID", expand | ReadTableContentOption(rtcoo_GetStructureOnly), false,
         nullptr},
        {"failing in the third row", "ORDER BY ID", expand, false, nullptr},
    };
    for (const auto& c : cases) {
        QString where = QString::fromLatin1(c.Where);
        QString sql = select;
        // The failing case is recognised by its name, here and again after the comparison. If the
        // name is changed in the table alone, the case turns into a repeat of "expanded" and still
        // passes.
        if (QLatin1String(c.Name) == QLatin1String("failing in the third row")) {
            // abs() of the smallest integer overflows: SQLite stops there.
            where =
                QStringLiteral("AND abs(CASE WHEN ID = 3 THEN -9223372036854775807 - 1 ELSE ID END) > 0 ") +
                where;
        }
        const QString recID = c.RecID ? QString::fromLatin1(c.RecID) : QString();
        // The driver's result is the reference. Both reads get the same text, options and kind of
        // table, and differ only in the first argument.
        const QStringList driver =
            read(true, where, c.Options, c.Typed ? typed() : TY_Quarvo::CreateRoot<TYClass_Table>(), recID);
        const QStringList past =
            read(false, where, c.Options, c.Typed ? typed() : TY_Quarvo::CreateRoot<TYClass_Table>(), recID);
        EXPECT_EQ(past, driver) << c.Name << "\n" << qPrintable(driver.join(QLatin1Char('\n')));
        // Equal results alone would also come from two reads that both succeed, so this makes sure
        // that the failing statement really failed.
        if (QLatin1String(c.Name) == QLatin1String("failing in the third row"))
            EXPECT_TRUE(driver.first().startsWith(QLatin1String("error"))) << qPrintable(driver.first());
    }
}

// The reads of one text are prepared once per connection and kept: each
// read binds its own values, the kept statement holds no lock on its table
// (the table can be dropped and made anew with other columns right after,
// and a changed table's columns are read), and the database closes and
// opens again with statements kept.
TEST_F(DatabaseRows, KeptReadsBindTheirOwnValuesAndFollowTheTable)
{
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_KEPT (ID INTEGER, NAME VARCHAR(20))"));
    // arg() replaces both places of %1, so the second row is (2, 'row 2').
    for (int i = 1; i <= 3; ++i)
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_KEPT VALUES (%1, 'row %1')").arg(i));
    // The test keeps this text unchanged throughout, since a kept statement is found again only
    // under the same text.
    const QString sql = QStringLiteral("SELECT * FROM QUARVO_T_KEPT WHERE ID >= :ID ORDER BY ID");
    auto names = [&](int AFrom) {
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        Db->ReadTableContent(sql, {{QStringLiteral("ID"), AFrom}}, *t,
                             ReadTableContentOption(rtcoo_ExpandStructure));
        QStringList out;
        // Takes the last field, not NAME by its position. Once the table has been made anew the
        // last column is NOTE, so the result shows whether the new columns were read.
        for (int r = 0; r < t->GetRecordCount(); ++r)
            out << t->GetRecord(r)->GetValue(t->FieldDefs()->Count() - 1);
        return out;
    };
    // The start value goes 2, 3, 1, so a value left over from the read before would give a wrong
    // list each time.
    EXPECT_EQ(names(2), (QStringList{"row 2", "row 3"}));
    EXPECT_EQ(names(3), QStringList{"row 3"});
    EXPECT_EQ(names(1), (QStringList{"row 1", "row 2", "row 3"}));
    Db->ExecuteSQL(QStringLiteral("DROP TABLE QUARVO_T_KEPT"));
    Db->ExecuteSQL(
        QStringLiteral("CREATE TABLE QUARVO_T_KEPT (ID INTEGER, NAME VARCHAR(20), NOTE VARCHAR(20))"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_KEPT VALUES (5, 'new', 'noted')"));
    // The new table's only row has ID 5, which is >= 1. Columns remembered from the old table
    // would end at NAME and give "new" instead of "noted".
    EXPECT_EQ(names(1), QStringList{"noted"});
    // Closes while the read's statement is still kept. An unfinished statement would keep SQLite
    // from closing the handle, so it has to be released on the way.
    Db->YDO_CloseDataBase();
    Db->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + Dir.filePath(QStringLiteral("t.db")),
                           QString(), false);
    // The same file was opened again, so the row is still there, and the text must work on the new
    // connection.
    EXPECT_EQ(names(5), QStringList{"noted"});
    Db->ExecuteSQL(QStringLiteral("DROP TABLE QUARVO_T_KEPT"));
    auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
    // That the text was prepared before must not hide the missing table: the read has to raise the
    // error. The table object is made outside the macro so that only the read can throw.
    EXPECT_THROW(Db->ReadTableContent(sql, {{QStringLiteral("ID"), 1}}, *t, 0), EYdoDatabaseError);
}

// The rows of command sets go through statements kept on the handle: each
// command binds only its own rows, a refused row leaves the next command of
// the same text working, and DDL or a new connection prepares them anew.
TEST_F(DatabaseRows, KeptWritesBindTheirOwnRowsAndFollowTheTable)
{
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_KEPTW (ID INTEGER PRIMARY KEY, NAME VARCHAR(20))"));
    // Executes a command set with one row. The SQL text is the same in each call, so later calls
    // meet the kept statement, and an empty name leaves column 1 without an entry.
    auto insert = [&](int AID, const QString& AName) {
        TYDO_DF_ExecuteCommandSet set;
        TYDO_DF_ExecuteCommand* cmd =
            set.AddCommand(QStringLiteral("INSERT INTO QUARVO_T_KEPTW (ID, NAME) VALUES (:P0, :P1)"));
        cmd->TabDef.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("ID"), quarft_Int, 10, 0, 0, 0));
        cmd->TabDef.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("NAME"), quarft_Text, 20, 0, 0, 1));
        TYDO_DF_DataRecord* r = cmd->AppendRecord();
        r->SetIntValue(0, AID);
        if (!AName.isEmpty()) r->SetStringValue(1, AName);
        Db->YDO_ExecuteCommandSet(set);
    };
    auto scalar = [&](const QString& ASQL) { return Db->YDO_FDC_ExecuteScalar(ASQL); };
    insert(1, QStringLiteral("first"));
    // The row without a name comes right after 'first' on purpose. SQLite keeps bindings over a
    // reset, so a column without an entry must be cleared or it would take the name of the row
    // before; the counts below would then be 0 and 2 instead of 1 and 1.
    insert(2, QString());
    // COALESCE lets the check accept either NULL or an empty text as the missing name.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_KEPTW WHERE COALESCE(NAME, '') = ''")),
              "1");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_KEPTW WHERE NAME = 'first'")), "1");
    // ID 1 is already taken, so the primary key refuses the row. The next insert uses the same
    // text and fails if the statement was not reset after the error.
    EXPECT_THROW(insert(1, QStringLiteral("again")), EYdoDatabaseError);
    insert(3, QStringLiteral("third"));
    // Rows 1, 2 and 3: the refused row left nothing behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_KEPTW")), "3");
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAME FROM QUARVO_T_KEPTW WHERE ID = 3")), "third");
    Db->ExecuteSQL(QStringLiteral("DROP TABLE QUARVO_T_KEPTW"));
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_KEPTW (ID INTEGER PRIMARY KEY, OTHER VARCHAR(20))"));
    // The new table has no NAME column, so the insert must fail as if it had never been prepared.
    EXPECT_THROW(insert(4, QStringLiteral("gone")), EYdoDatabaseError);
    Db->ExecuteSQL(QStringLiteral("DROP TABLE QUARVO_T_KEPTW"));
    // NAME now comes before ID. The insert names its columns, so the values must still land in the
    // right ones, and the same text must work again after its failure on the table before.
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_KEPTW (NAME VARCHAR(20), ID INTEGER PRIMARY KEY)"));
    insert(5, QStringLiteral("fifth"));
    Db->YDO_CloseDataBase();
    Db->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + Dir.filePath(QStringLiteral("t.db")),
                           QString(), false);
    // The first write on the new connection: a statement kept from the closed one would belong to
    // a dead handle, so the text has to be prepared again. Row 5 from before the closing must
    // still be there beside it.
    insert(6, QStringLiteral("sixth"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAME FROM QUARVO_T_KEPTW WHERE ID = 5")), "fifth");
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAME FROM QUARVO_T_KEPTW WHERE ID = 6")), "sixth");
}

}  // namespace
