// The row operations' texts and transfer records without a server, and what
// only SQLite can show (a text kept in a numeric column).
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include "data/database/DatabaseTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DatabaseRows : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        Db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("RowTexts"));
        Db->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") +
                                   Dir.filePath(QStringLiteral("t.db")),
                               QString(), false);
    }

    QTemporaryDir Dir;
    std::unique_ptr<TYDOBASDatabase> Db;
};

TEST_F(DatabaseRows, TransferRecordsKeepThePointFormsAndTheRowOrder)
{
    QuarvoPtr<TYDO_DF_DataRecord> r = TYDO_DF_DataRecord::Create(3);
    double date = 0, time = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 1, 5, date));
    ASSERT_TRUE(TryEncodeTime(13, 45, 7, 123, time));
    r->SetIntValue(0, -2147483648LL);
    r->SetIntValue(1, 4294967296LL);
    r->SetDateValue(2, date);
    r->SetTimeStamp(3, ComposeDateTime(date, time));
    r->SetDateValue(4, 0);
    EXPECT_EQ(r->GetStringValue(0), QStringLiteral("-2147483648"));
    EXPECT_EQ(r->GetStringValue(1), QStringLiteral("4294967296"));
    EXPECT_EQ(r->GetStringValue(2), QStringLiteral("05.01.2024"));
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
    EXPECT_EQ(rows.Count(), 0);
    ASSERT_EQ(cmd->DataRecords.Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cmd->DataRecords.At(i)->RecID, i);
    ASSERT_EQ(cmd->TabDef.Count(), 1);
    EXPECT_NE(cmd->TabDef.At(0), def.At(0));
    EXPECT_EQ(cmd->TabDef.At(0)->FldOpt, 1u);
    EXPECT_EQ(cmd->AppendRecord(9)->RecID, 9);
    EXPECT_EQ(cmd->DataRecords.Count(), 6);
}

TEST_F(DatabaseRows, SelectTextsAndConditions)
{
    QString sql, paramSQL;
    Db->YDO_CreateSimpleSelect(QStringLiteral("QUARVO_LOCREG"), true, sql, paramSQL,
                               QStringLiteral("LOCID DESC"), QStringLiteral("LOCID > 3"),
                               QStringLiteral("LOCID,NAME"));
    EXPECT_EQ(sql, QStringLiteral(
                       "SELECT DISTINCT LOCID, NAME FROM QUARVO_LOCREG WHERE LOCID > 3 ORDER BY LOCID DESC"));
    EXPECT_EQ(paramSQL, sql);

    QVariantMap params;
    const QString condition = Db->SQL_GetObjectIDCondition(QStringLiteral("AB'12"), 17, params);
    EXPECT_EQ(condition, QStringLiteral("(PRJ_ID = :PRJ_ID) AND (LOCID = :LOCID)"));
    Db->YDO_CreateSimpleSelect(QStringLiteral("S.QUARVO_LOCREG"), false, sql, paramSQL, QString(), condition,
                               params, QString());
    EXPECT_EQ(paramSQL,
              QStringLiteral("SELECT * FROM S.QUARVO_LOCREG WHERE (PRJ_ID = :PRJ_ID) AND (LOCID = :LOCID)"));
    EXPECT_EQ(sql,
              QStringLiteral("SELECT * FROM S.QUARVO_LOCREG WHERE (PRJ_ID = 'AB''12') AND (LOCID = 17)"));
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
            ADD_FAILURE() << r.Table << " / " << r.Fields << " / " << r.Order;
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_InvalidIdentifier);
        }
    }
    EXPECT_THROW(Db->GetFreeID(QStringLiteral("T"), QStringLiteral("ID) FROM X --")), EYdoInternalError);
}

TEST_F(DatabaseRows, RecordCommandTextsAreBound)
{
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
    fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 4);
    const struct {
        TYDO_ExecuteCommandType Action;
        const char* SQL;
    } cases[] = {
        {tecmd_insert, "INSERT INTO QUARVO_T (RECID, NAME, DEPTH) VALUES (:P0, :P1, :P2)"},
        {tecmd_update, "UPDATE QUARVO_T SET NAME = :P1, DEPTH = :P2 WHERE RECID = :P0"},
        {tecmd_delete, "DELETE FROM QUARVO_T WHERE RECID = :P0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Db->IDCMD_RecordActionSQL(c.Action, *fields, QStringLiteral("recid"), QStringLiteral("QUARVO_T")),
            QStringList{QString::fromUtf8(c.SQL)});
}

TEST_F(DatabaseRows, TextInANumericSQLiteColumnReachesTheRecordAsText)
{
    Db->ExecuteSQL(
        QStringLiteral("CREATE TABLE QUARVO_T_LOOSE (ID INTEGER, DEPTH DOUBLE PRECISION, TAKEN DATE)"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_LOOSE VALUES ('abc', 'deep', 'soon')"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_LOOSE VALUES (2.0, 7, '2024-01-05')"));
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("ID"), QStringLiteral("N"), 10, 0);
    table->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 4);
    table->FieldDefs()->AddField(QStringLiteral("TAKEN"), QStringLiteral("D"), 0, 0);
    ASSERT_EQ(Db->ReadTableContent(QStringLiteral("SELECT * FROM QUARVO_T_LOOSE ORDER BY DEPTH"), *table, 0),
              2);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("2"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("7"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), QStringLiteral("05.01.2024"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("abc"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), QStringLiteral("deep"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(2), QStringLiteral("soon"));
}

}  // namespace
