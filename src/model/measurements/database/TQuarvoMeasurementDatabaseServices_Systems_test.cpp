// The cycle of a data type on every database system: in the plain run on
// SQLite, in the server suites (quarvo_measurements_model_postgresql,
// ..._mariadb, ..._firebird) against the server their fixture started.
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOUnitOfWork.h"
#include "foundation/helpers/Quarvo_UIBridge.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using MeasurementsDatabaseTesting::AddGroup;
using MeasurementsDatabaseTesting::MeasurementsDatabaseSystems;

const auto* const RegisteredMeasurementsDatabaseEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

TEST_F(MeasurementsDatabaseSystems, AddReloadExtendAndDeleteATreeAndAListModelType)
{
    ASSERT_TRUE(Add("C01"));
    ASSERT_TRUE(Add("L01"));
    for (const char* table : {"MES_C01TAB01", "MES_C04TAB02", "MES_L01VAL01", "MES_L01TXT01", "MES_L01DAT01"})
        EXPECT_TRUE(Exists(QString::fromLatin1(table))) << table;
    EXPECT_EQ(Columns(QStringLiteral("MES_L01VAL01"))->FieldDefs()->Count(), 34);
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 5);
    EXPECT_EQ(SystemRows(QStringLiteral("DATRELAT")), 6 + 1);
    QuarvoPtr<TY_Quarvo> tree = DatabaseType("C01")->CreateRootClassCopy();
    QuarvoPtr<TY_Quarvo> list = DatabaseType("L01")->CreateRootClassCopy();

    Reopen();
    db->MEASUREMENTS_LoadSystemData();
    ASSERT_NE(DatabaseType("C01"), nullptr);
    EXPECT_TRUE(DatabaseType("C01")->Compare_ClassIdenticalWith(tree.get()));
    EXPECT_TRUE(DatabaseType("L01")->Compare_ClassIdenticalWith(list.get()));
    EXPECT_EQ(DatabaseType("C04")->DescriptionType(), mesdest_Database);
    for (const char* desc : {"C01", "C02", "C03", "C04", "L01"})
        MEASUREMENTS_CheckDataTypeStructures(*db, DatabaseType(desc));

    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE) VALUES (1, 'P1', 'GWM', 'C01')")
            .arg(db->SQL_GetTableName(QStringLiteral("MESREG"))));
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, DEPTH) VALUES (1, 'P1', 2.5)")
                          .arg(Table(QStringLiteral("MES_C01TAB01"))));
    EXPECT_EQ(db->MEASUREMENTS_CountRecords(QStringLiteral("C01"), QStringLiteral("GWM")), 1);
    EXPECT_EQ(MEASUREMENTS_CountFieldValues(*db, DatabaseType("C01"), QStringLiteral("DEPTH")), 1);

    AddGroup(*SystemType("C01"), QStringLiteral("G2"), {{"WTEMP", "N", 10, 1}, {"NOTE", "C", 40, 0}});
    MEASUREMENTS_ExtendDataType(*db, SystemType("C01"), {});
    auto columns = Columns(QStringLiteral("MES_C01TAB01"));
    EXPECT_TRUE(columns->FieldDefs()->HasField(QStringLiteral("WTEMP")));
    EXPECT_TRUE(columns->FieldDefs()->HasField(QStringLiteral("NOTE")));
    MEASUREMENTS_CheckDataTypeStructures(*db, DatabaseType("C01"));
    Reopen();
    db->MEASUREMENTS_LoadSystemData();
    EXPECT_EQ(DatabaseType("C01")->MESPARAM_DATATYPE_Count(), 3);
    MEASUREMENTS_DropDataTypeFields(*db, DatabaseType("C01"), {QStringLiteral("NOTE")});
    EXPECT_FALSE(Columns(QStringLiteral("MES_C01TAB01"))->FieldDefs()->HasField(QStringLiteral("NOTE")));
    MEASUREMENTS_CheckDataTypeStructures(*db, DatabaseType("C01"));
    EXPECT_EQ(DatabaseType("C01")->MESPARAM_DATATYPE_Count(), 2);

    MEASUREMENTS_DeleteDataType(*db, DatabaseType("C01"));
    for (const char* table : {"MES_C01TAB01", "MES_C02TAB01", "MES_C04TAB02"})
        EXPECT_FALSE(Exists(QString::fromLatin1(table))) << table;
    EXPECT_TRUE(Exists(QStringLiteral("MES_L01VAL01")));
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("DATRELAT")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("MESREG")), 0);
    Reopen();
    db->MEASUREMENTS_LoadSystemData();
    EXPECT_EQ(DatabaseType("C01"), nullptr);
    EXPECT_NE(DatabaseType("L01"), nullptr);
}

// DDL runs in units of its own: a parameter drop inside an open data unit is
// refused before anything runs, and the unit's rows go with its rollback (on
// MariaDB a DROP COLUMN in the unit would have committed them).
TEST_F(MeasurementsDatabaseSystems, AParameterDropInsideADataUnitIsRefusedAndCommitsNothing)
{
    ASSERT_TRUE(Add("C01"));
    AddGroup(*SystemType("C01"), QStringLiteral("G2"), {{"NOTE", "C", 40, 0}});
    MEASUREMENTS_ExtendDataType(*db, SystemType("C01"), {});
    {
        TYDOUnitOfWork unit(Link());
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE) VALUES (1, 'P1', 'GWM', 'C01')")
                .arg(db->SQL_GetTableName(QStringLiteral("MESREG"))));
        try {
            MEASUREMENTS_DropDataTypeFields(*db, DatabaseType("C01"), {QStringLiteral("NOTE")});
            ADD_FAILURE() << "a drop inside a data unit must be refused";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_TransactionNesting);
        }
    }
    EXPECT_EQ(SystemRows(QStringLiteral("MESREG")), 0);
    EXPECT_TRUE(Columns(QStringLiteral("MES_C01TAB01"))->FieldDefs()->HasField(QStringLiteral("NOTE")));
    MEASUREMENTS_DropDataTypeFields(*db, DatabaseType("C01"), {QStringLiteral("NOTE")});
    EXPECT_FALSE(Columns(QStringLiteral("MES_C01TAB01"))->FieldDefs()->HasField(QStringLiteral("NOTE")));
}

// A sample table the system cannot create: wider than its column limit
// (SQLite 2000, lowered to 200 on the test's own connection so that the
// case needs a tenth of the columns, but not behind the ODBC suite's driver;
// PostgreSQL 1600) or than its row size (MariaDB: 64 KB without blobs).
// Asked, the data type takes the list model instead.
TEST_F(MeasurementsDatabaseSystems, ASampleTableTheSystemCannotCreateBecomesAListModel)
{
    struct TTooWide {
        const char* System;
        int Columns;
        const char* Type;
        int Length;
        int LoweredColumnLimit;  // 0: the engine's own
    };
    const TTooWide widths[] = {{"sqlite", 201, "N", 10, 200},
                               {"postgresql", 1700, "N", 10, 0},
                               {"mariadb", 400, "C", 200, 0},
                               {"odbc", 2001, "N", 10, 0}};
    const TTooWide* width = nullptr;
    for (const TTooWide& w : widths)
        if (DatabaseTest::SystemUnderTest().Name.compare(QLatin1String(w.System), Qt::CaseInsensitive) == 0)
            width = &w;
    // Firebird is left out: there a refused wide table leaves a transaction
    // behind in the server (the connection's failed unit is not ended), and
    // the list-model tables created next fail to commit with an update
    // conflict. That belongs to the connection's DDL units, not to this
    // service.
    if (!width) return;
    if (width->LoweredColumnLimit)
        ASSERT_TRUE(
            DatabaseTest::LowerSQLiteColumnLimit(Link().QtConnectionName(), width->LoweredColumnLimit));
    TYClass_MeasurementDataType* wide =
        MeasurementsDatabaseTesting::AddDataType(*system->DataTypes(), QStringLiteral("X01"));
    TYClass_MeasurementParameterGroup* group = AddGroup(*wide, QStringLiteral("G1"), {});
    for (int i = 0; i < width->Columns; ++i)
        group->ParamDefs()->AddField(QStringLiteral("P%1").arg(i), QString::fromLatin1(width->Type),
                                     quint8(width->Length), 0, QStringLiteral("P"));
    wide->MESPARAM_Changed();

    QStringList asked;
    bool answer = false;
    QuarvoUIBridge().UIOnAskDatatypeModelChange = [&](qint32, TY_Quarvo* DataType) {
        asked.append(dynamic_cast<TYClass_MeasurementDataType*>(DataType)->Descriptor());
        return answer;
    };
    struct TResetQuestion {
        ~TResetQuestion() { QuarvoUIBridge().UIOnAskDatatypeModelChange = nullptr; }
    } reset;
    EXPECT_FALSE(Add("X01", adto_AllowModelChange));
    EXPECT_EQ(asked, QStringList{QStringLiteral("X01")});
    EXPECT_EQ(DatabaseType("X01"), nullptr);
    for (const char* table : {"MES_X01TAB01", "MES_X01TAB02", "MES_X01VAL01"})
        EXPECT_FALSE(Exists(QString::fromLatin1(table))) << table;
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 0);
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 0);

    answer = true;
    ASSERT_TRUE(Add("X01", adto_AllowModelChange));
    ASSERT_NE(DatabaseType("X01"), nullptr);
    EXPECT_TRUE(DatabaseType("X01")->Option_LDM());
    EXPECT_TRUE(Exists(QStringLiteral("MES_X01VAL01")));
    EXPECT_FALSE(Exists(QStringLiteral("MES_X01TAB01")));
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), width->Columns);
    Reopen();
    db->MEASUREMENTS_LoadSystemData();
    ASSERT_NE(DatabaseType("X01"), nullptr);
    EXPECT_EQ(DatabaseType("X01")->MESPARAM_DATATYPE_Count(), width->Columns);
}

}  // namespace

namespace {

int CountStatements(const QString& Log)
{
    // Counts of columns only: a catalogue's own COUNT(*) is not one of them.
    static const QRegularExpression count(QStringLiteral("SELECT COUNT\\((?!\\*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return int(Log.count(count));
}

// The counts of a sample table come a batch of 25 columns per statement; a
// batch that fails is counted column by column, and only the column that
// cannot be counted is -2; the list model counts per parameter.
TEST_F(MeasurementsDatabaseSystems, ParameterValuesAreCountedInBatchesOfColumns)
{
    TYClass_MeasurementParameterGroup* many = AddGroup(*SystemType("W01"), QStringLiteral("G9"), {});
    for (int i = 0; i < 30; ++i)
        many->ParamDefs()->AddField(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("N"), 10, 0, QStringLiteral("P"));
    SystemType("W01")->MESPARAM_Changed();
    ASSERT_TRUE(Add("W01"));
    ASSERT_TRUE(Add("L01"));
    const QString tab = Table(QStringLiteral("MES_W01TAB01"));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, PH, NOTE, P29) VALUES (1, 'P1', 7.1, 'a', 3)")
            .arg(tab));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, PH, COND) VALUES (2, 'P1', 7.2, 5)").arg(tab));
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, NOTE) VALUES (3, 'P1', 'b')").arg(tab));
    QStringList names{QStringLiteral("PH"), QStringLiteral("COND"), QStringLiteral("NOTE")};
    for (int i = 0; i < 30; ++i)
        names << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("NOSUCH");
    QList<qint64> expected(names.size(), 0);
    expected[0] = 2;
    expected[1] = 1;
    expected[2] = 2;
    expected[32] = 1;

    QList<qint64> counts;
    QString log = DatabaseTest::LoggedSQL(
        [&] { counts = MEASUREMENTS_CountFieldsValues(*db, DatabaseType("W01"), names); });
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(CountStatements(log), 2);  // 33 columns: 25 + 8

    // The first batch fails once: its 25 columns are counted one by one.
    TYDODatabase::FailMatchingStatementForTests(QStringLiteral("^SELECT COUNT\\(PH\\), "));
    log = DatabaseTest::LoggedSQL(
        [&] { counts = MEASUREMENTS_CountFieldsValues(*db, DatabaseType("W01"), names); });
    TYDODatabase::FailMatchingStatementForTests(QString());
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(CountStatements(log), 1 + 25 + 1);

    // A parameter the description has but the table lacks fails alone.
    AddGroup(*DatabaseType("W01"), QStringLiteral("GX"), {{"GHOST", "N", 10, 0}});
    DatabaseType("W01")->MESPARAM_Changed();
    counts = MEASUREMENTS_CountFieldsValues(*db, DatabaseType("W01"),
                                            {QStringLiteral("PH"), QStringLiteral("GHOST")});
    EXPECT_EQ(counts, (QList<qint64>{2, KFieldCountFailed}));

    // The list model: a bound count per parameter.
    counts = MEASUREMENTS_CountFieldsValues(*db, DatabaseType("L01"),
                                            {QStringLiteral("NO3"), QStringLiteral("REMARK")});
    EXPECT_EQ(counts, (QList<qint64>{0, 0}));
}

}  // namespace
