// The cycle of a data type on every database system: in the plain run on
// SQLite, in the server suites (quarvo_measurements_model_postgresql,
// ..._mariadb, ..._firebird) against the server their fixture started.
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"

#include "core/EQuarvoError.h"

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
        db->MEASUREMENTS_CheckDataTypeStructures(DatabaseType(desc));

    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE) VALUES (1, 'P1', 'GWM', 'C01')")
            .arg(db->SQL_GetTableName(QStringLiteral("MESREG"))));
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, DEPTH) VALUES (1, 'P1', 2.5)")
                          .arg(Table(QStringLiteral("MES_C01TAB01"))));
    EXPECT_EQ(db->MEASUREMENTS_CountRecords(QStringLiteral("C01"), QStringLiteral("GWM")), 1);
    EXPECT_EQ(db->MEASUREMENTS_CountFieldValues(DatabaseType("C01"), QStringLiteral("DEPTH")), 1);

    AddGroup(*SystemType("C01"), QStringLiteral("G2"), {{"WTEMP", "N", 10, 1}, {"NOTE", "C", 40, 0}});
    db->MEASUREMENTS_ExtendDataType(SystemType("C01"), {});
    auto columns = Columns(QStringLiteral("MES_C01TAB01"));
    EXPECT_TRUE(columns->FieldDefs()->HasField(QStringLiteral("WTEMP")));
    EXPECT_TRUE(columns->FieldDefs()->HasField(QStringLiteral("NOTE")));
    db->MEASUREMENTS_CheckDataTypeStructures(DatabaseType("C01"));
    Reopen();
    db->MEASUREMENTS_LoadSystemData();
    EXPECT_EQ(DatabaseType("C01")->MESPARAM_DATATYPE_Count(), 3);
    db->MEASUREMENTS_DropDataTypeFields(DatabaseType("C01"), {QStringLiteral("NOTE")});
    EXPECT_FALSE(Columns(QStringLiteral("MES_C01TAB01"))->FieldDefs()->HasField(QStringLiteral("NOTE")));
    db->MEASUREMENTS_CheckDataTypeStructures(DatabaseType("C01"));
    EXPECT_EQ(DatabaseType("C01")->MESPARAM_DATATYPE_Count(), 2);

    db->MEASUREMENTS_DeleteDataType(DatabaseType("C01"));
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

}  // namespace
