// The measurement data types of a database on SQLite: adding, reading back,
// extending, reducing and deleting data types, their tables and records.
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/tables/TYClass_TableDescription.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <gtest/gtest.h>

namespace {

using MeasurementsDatabaseTesting::AddDataType;
using MeasurementsDatabaseTesting::AddGroup;
using MeasurementsDatabaseTesting::MeasurementsDatabaseTest;
using MeasurementsDatabaseTesting::OptionBit;

// Looks in the message first and then in the collected error lines, since the text sought may
// stand in either. A part of a line is enough.
bool HasLine(const EQuarvoError& E, const QString& Text)
{
    if (E.Message().contains(Text)) return true;
    for (const QString& line : E.Errors())
        if (line.contains(Text)) return true;
    return false;
}

// Replaces each %s in the text with the same argument, so it suits resource texts with a single
// value.
QString Formatted(quint16 ID, const QString& Arg)
{
    return GetResString(ID).replace(QStringLiteral("%s"), Arg);
}

// The model-change question of a test: its answer, and what it was asked.
struct TAskModelChange {
    // The callback captures this, so the object has to stay in place while it is registered. The
    // answer is captured by value and is the same for each question.
    explicit TAskModelChange(bool Answer)
    {
        QuarvoUIBridge().UIOnAskDatatypeModelChange = [this, Answer](qint32 Action, TY_Quarvo* DataType) {
            Actions.append(Action);
            Asked.append(dynamic_cast<TYClass_MeasurementDataType*>(DataType)->Descriptor());
            return Answer;
        };
    }
    // Without this reset the bridge would keep a callback into a destroyed object. An empty
    // callback also means that nobody is asked.
    ~TAskModelChange() { QuarvoUIBridge().UIOnAskDatatypeModelChange = nullptr; }
    // Both lists grow by one entry per question, so comparing them with a one-element list also
    // proves that the question came exactly once.
    QList<qint32> Actions;
    QStringList Asked;
};

// Follows one sample-table type through the whole round trip: the description after adding is
// copied, then compared with what opening the database reads and with what an explicit reload
// reads.
TEST_F(MeasurementsDatabaseTest, AnAddedDataTypeHasItsTablesAndRowsAndReadsBackTheSame)
{
    ASSERT_TRUE(Add("W01"));
    EXPECT_TRUE(Exists(QStringLiteral("MES_W01TAB01")));
    EXPECT_TRUE(Exists(QStringLiteral("MES_W01TAB02")));
    // W01 keeps its values in the sample table, so no value table of the list model may appear.
    EXPECT_FALSE(Exists(QStringLiteral("MES_W01VAL01")));
    // One row for the data type, two for its parameter groups, three for its parameters, and one
    // in each of the two investigation type tables.
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("STFGRP")), 2);
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 3);
    EXPECT_EQ(SystemRows(QStringLiteral("INVTYPES")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("INVTABS")), 1);
    // The sample table: the six record fields, then the parameters.
    auto tab01 = Columns(QStringLiteral("MES_W01TAB01"));
    // Six record fields plus PH, COND and NOTE make nine, so the first parameter stands at index
    // 6.
    ASSERT_EQ(tab01->FieldDefs()->Count(), 9);
    EXPECT_EQ(tab01->FieldDefs()->GetFieldName(2), QStringLiteral("SMPID"));
    EXPECT_EQ(tab01->FieldDefs()->GetFieldName(6), QStringLiteral("PH"));

    TYClass_MeasurementDataType* added = DatabaseType("W01");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->DescriptionType(), mesdest_Database);
    // Fresh parameter IDs from 50001 on.
    EXPECT_EQ(added->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->Param_ID(), 50001u);
    // An independent copy is needed because the pointer added belongs to the database that Reopen
    // closes; it must not be used after that.
    QuarvoPtr<TY_Quarvo> before = added->CreateRootClassCopy();

    Reopen();
    // The opened database's description reads the tables, and so does a reload.
    ASSERT_NE(DatabaseType("W01"), nullptr);
    EXPECT_TRUE(DatabaseType("W01")->Compare_ClassIdenticalWith(before.get()));
    db->MEASUREMENTS_LoadSystemData();
    // Looked up again after the reload, so that the comparison works on the entry the load
    // produced and not on an earlier pointer.
    TYClass_MeasurementDataType* read = DatabaseType("W01");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->DescriptionType(), mesdest_Database);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(before.get()));
    EXPECT_TRUE(Description().InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("W01")));
    EXPECT_TRUE(db->MEASUREMENTS_DataTypeExist(QStringLiteral("W01")));
    // The program's definitions know L01, but it was not added here: what counts is the database's
    // own rows.
    EXPECT_FALSE(db->MEASUREMENTS_DataTypeExist(QStringLiteral("L01")));
    // The check raises when a table deviates, so reaching the next line with the flag set means
    // the tables match the description read back.
    MEASUREMENTS_CheckDataTypeStructures(*db, read);
    EXPECT_TRUE(read->StructuresChecked);
}

// Covers the three value tables of a list-model type and the two methods that describe their
// columns, first with complete tables and then with a column taken away.
TEST_F(MeasurementsDatabaseTest, ListModelTablesCarryTheColumnsOfTheirOptions)
{
    ASSERT_TRUE(Add("L01"));
    EXPECT_FALSE(Exists(QStringLiteral("MES_L01TAB01")));
    // 11 + 12 extended + 7 laboratory + 4 quality; the text table takes the
    // laboratory and quality columns too, the date table never.
    EXPECT_EQ(Columns(QStringLiteral("MES_L01VAL01"))->FieldDefs()->Count(), 34);
    EXPECT_EQ(Columns(QStringLiteral("MES_L01TXT01"))->FieldDefs()->Count(), 5 + 7 + 4);
    EXPECT_EQ(Columns(QStringLiteral("MES_L01DAT01"))->FieldDefs()->Count(), 5);

    QStringList columns;
    QList<qint32> positions;
    // The value column comes fourth in the list but has position 4 in the table, because another
    // column lies between it and PARAM_DESC. Code that took the list index for the table index
    // would hit the wrong column.
    MEASUREMENTS_CMD_LDMMapping(*db, DatabaseType("L01"), dttt_val, columns, positions);
    ASSERT_GE(columns.size(), 5);
    EXPECT_EQ(columns.mid(0, 4), (QStringList{QStringLiteral("INVID"), QStringLiteral("SMPID"),
                                              QStringLiteral("PARAM_DESC"), QStringLiteral("MESVALUE")}));
    EXPECT_EQ(positions.mid(0, 4), (QList<qint32>{0, 1, 2, 4}));
    // The same number as the table's columns: the four leading names are not repeated when the
    // rest is appended.
    EXPECT_EQ(columns.size(), 34);

    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // Field type D leads to the date table, whose five columns carry none of the optional ones.
    MEASUREMENTS_GetExtMesValStructure(*db, DatabaseType("L01"), QStringLiteral("D"), structure.get());
    EXPECT_EQ(structure->FieldDefs()->Count(), 5);
    // An older value table without the quality columns: only its columns count.
    Link().ExecuteSQL(
        QStringLiteral("ALTER TABLE %1 DROP COLUMN QUALI_USER").arg(Table(QStringLiteral("MES_L01VAL01"))));
    // The same structure object is filled a second time, now for the number table: 34 expected
    // fields less the dropped QUALI_USER.
    MEASUREMENTS_GetExtMesValStructure(*db, DatabaseType("L01"), QStringLiteral("N"), structure.get());
    EXPECT_EQ(structure->FieldDefs()->Count(), 33);
    EXPECT_FALSE(structure->FieldDefs()->HasField(QStringLiteral("QUALI_USER")));
}

// A planted row with RELATIONID 40 forces the new tree to start at 41 instead of 1, which shows
// that the IDs continue from the highest one in the table.
TEST_F(MeasurementsDatabaseTest, ATreeGetsItsRelationRowsFromTheNextFreeID)
{
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (RELATIONID, PARENTID, SORTID, RELAT_TYP, RELAT_NAME, DAT_TYPE) "
                       "VALUES (40, 0, 1, 1, 'OLD', 'OLD')")
            .arg(db->SQL_GetTableName(QStringLiteral("DATRELAT"))));
    ASSERT_TRUE(Add("C01"));
    // The sub data types need the register's extension, which a new
    // database has already.
    EXPECT_FALSE(MEASUREMENTS_DataBaseNeedMESREGExtension(*db, DatabaseType("C01")));
    // The rows of the whole tree, groups included, carry the root's descriptor in DAT_TYPE, so one
    // condition fetches them all. Ordering by RELATIONID makes the comparison by row index
    // possible.
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    Link().ReadUnstructuredTableData(
        db->SQL_GetTableName(QStringLiteral("DATRELAT")),
        QStringLiteral("RELATIONID, PARENTID, SORTID, RELAT_TYP, RELAT_NAME, DAT_TYPE"), 0, *rows, false,
        QStringLiteral("RELATIONID"), QStringLiteral("DAT_TYPE = 'C01'"));
    // Root, its group, C02, C02's group, C04, C03.
    const QList<QStringList> expected{{"41", "0", "1", "1", "C01"},  {"42", "41", "1", "2", "Parts"},
                                      {"43", "42", "1", "3", "C02"}, {"44", "43", "1", "2", "Deep"},
                                      {"45", "44", "1", "3", "C04"}, {"46", "42", "2", "3", "C03"}};
    // IDs are given depth first: C04 below C02 gets 45 before C03 gets 46. C03 has PARENTID 42 and
    // SORTID 2 because it is the second data type of that group. The assertion stops here on a
    // wrong count, as the loop indexes both lists.
    ASSERT_EQ(rows->RecordCount(), expected.size());
    for (int r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(r);
        // The sixth column is already fixed by the condition, so five are compared. Values are
        // trimmed because a column may come back padded.
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(rows->GetRecordFieldData(r, c).trimmed(), expected[r][c]);
    }
    // Sub data types have sample tables of their own, not just the root.
    for (const char* desc : {"C01", "C02", "C03", "C04"})
        EXPECT_TRUE(Exists(QStringLiteral("MES_") + QString::fromLatin1(desc) + QStringLiteral("TAB01")))
            << desc;

    // The copy is taken before reopening, and the planted relation row goes as well, since no data
    // type belongs to it and only the tree is to be read back.
    QuarvoPtr<TY_Quarvo> before = DatabaseType("C01")->CreateRootClassCopy();
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE DAT_TYPE = 'OLD'")
                          .arg(db->SQL_GetTableName(QStringLiteral("DATRELAT"))));
    Reopen();
    db->MEASUREMENTS_LoadSystemData();
    ASSERT_NE(Description().DATATYPE_ROOT_FindDataType(QStringLiteral("C01")), nullptr);
    // C04 is deliberately not found among the roots. The lookup through the tree does find it, and
    // its root is C01, so the nesting survived the reload.
    EXPECT_EQ(Description().DATATYPE_ROOT_FindDataType(QStringLiteral("C04")), nullptr);
    EXPECT_EQ(DatabaseType("C04")->INFO_GetRootDataType()->Descriptor(), QStringLiteral("C01"));
    EXPECT_TRUE(DatabaseType("C01")->Compare_ClassIdenticalWith(before.get()));
}

// Runs the same oversized type through three answers to the model question: refused, accepted, and
// no question set at all.
TEST_F(MeasurementsDatabaseTest, ASampleTableTooWideForTheDatabaseAsksForTheListModel)
{
    // SQLite holds at most 2000 columns; this connection's limit is lowered
    // to 200 (the engine refuses the table as it would a 2001st column), so
    // the type needs a tenth of the parameters.
    ASSERT_TRUE(DatabaseTest::LowerSQLiteColumnLimit(Link().QtConnectionName(), 200));
    // One more than the lowered limit, so the parameters alone are too many, even before the
    // record fields are counted.
    const int columns = 201;
    // The type goes into the program's definitions only; the database learns of it through Add.
    TYClass_MeasurementDataType* wide = AddDataType(*system->DataTypes(), QStringLiteral("X01"));
    TYClass_MeasurementParameterGroup* group = AddGroup(*wide, QStringLiteral("G1"), {});
    for (int i = 0; i < columns; ++i)
        group->ParamDefs()->AddField(QStringLiteral("P%1").arg(i), QStringLiteral("N"), 10, 2,
                                     QStringLiteral("P"));
    // The fields were put straight into the group's list, so the data type has to be told before
    // it is used.
    wide->MESPARAM_Changed();
    {
        // Lives in a block of its own so that its callback is removed before the next question
        // object registers another.
        TAskModelChange no(false);
        EXPECT_FALSE(Add("X01", adto_AllowModelChange));
        EXPECT_EQ(no.Actions, QList<qint32>{7982});
        EXPECT_EQ(no.Asked, QStringList{QStringLiteral("X01")});
        EXPECT_EQ(DatabaseType("X01"), nullptr);
        // Refusing must leave no half-added type: no description entry, no link to the
        // investigation type, no table and no row.
        EXPECT_FALSE(
            Description().InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("X01")));
        // TAB02 is in the list because it is narrow enough to be created by itself; it must not
        // outlive the failure of TAB01.
        for (const char* table : {"MES_X01TAB01", "MES_X01TAB02", "MES_X01VAL01"})
            EXPECT_FALSE(Exists(QString::fromLatin1(table))) << table;
        EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 0);
    }
    {
        TAskModelChange yes(true);
        EXPECT_TRUE(Add("X01", adto_AllowModelChange));
        ASSERT_NE(DatabaseType("X01"), nullptr);
        // The change is made to the database's copy alone. The program's definition keeps its
        // sample-table model, so adding it to another database starts from there again.
        EXPECT_TRUE(DatabaseType("X01")->Option_LDM());
        EXPECT_FALSE(SystemType("X01")->Option_LDM());
        EXPECT_TRUE(Exists(QStringLiteral("MES_X01VAL01")));
        EXPECT_FALSE(Exists(QStringLiteral("MES_X01TAB01")));
        // In the list model a parameter is a row rather than a column, so all 201 fit despite the
        // limit of 200.
        EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), columns);
    }
    // Without a question to ask, the model changes by itself; deleting by
    // the program's data type takes the database's entry too.
    MEASUREMENTS_DeleteDataType(*db, SystemType("X01"));
    EXPECT_EQ(DatabaseType("X01"), nullptr);
    EXPECT_FALSE(Exists(QStringLiteral("MES_X01VAL01")));
    // Both question objects are destroyed by now, so the bridge holds no callback when the type is
    // added again.
    EXPECT_TRUE(Add("X01", adto_AllowModelChange));
    EXPECT_TRUE(DatabaseType("X01")->Option_LDM());
}

// Makes a late step of adding fail and checks that the earlier ones are undone, in the database as
// well as in the description.
TEST_F(MeasurementsDatabaseTest, AFailedSystemRowLeavesNoTableNoRowAndNamesTheDataType)
{
    // The third table of the rows is gone: its insert fails.
    ASSERT_EQ(Description().DataTypes()->Count(), 0);
    Link().DropTableInDB(db->SQL_GetTableName(QStringLiteral("MESSTRS")));
    try {
        Add("W01");
        // FAIL leaves the test by a return, not by an exception, so the handler below does not
        // catch it.
        FAIL() << "added";
    } catch (const EQuarvoError& e) {
        // The error has to name the data type, as the database's own message about a missing table
        // would not.
        EXPECT_TRUE(HasLine(e, Formatted(7350, QStringLiteral("W01")))) << e.Message().toStdString();
    }
    // The two sample tables and the rows written before the failing insert must all be gone, or a
    // later attempt would meet leftovers.
    EXPECT_FALSE(Exists(QStringLiteral("MES_W01TAB01")));
    EXPECT_FALSE(Exists(QStringLiteral("MES_W01TAB02")));
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 0);
    EXPECT_EQ(SystemRows(QStringLiteral("STFGRP")), 0);
    EXPECT_EQ(SystemRows(QStringLiteral("INVTABS")), 0);
    EXPECT_EQ(SystemRows(QStringLiteral("DATRELAT")), 0);
    // The description in memory must not promise a type the database does not hold.
    EXPECT_EQ(DatabaseType("W01"), nullptr);
    EXPECT_FALSE(Description().InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("W01")));
}

// An extension is all or nothing: one bad parameter takes the good one with it, and the same
// source then succeeds when only the good one is named.
TEST_F(MeasurementsDatabaseTest, AnExtensionAddsColumnsOrDropsThoseItAddedAndSaysWhy)
{
    ASSERT_TRUE(Add("W01"));
    TYClass_MeasurementDataType* source = SystemType("W01");
    // WTEMP is valid, while BAD has the unknown field type X and makes the extension fail.
    AddGroup(*source, QStringLiteral("G3"), {{"WTEMP", "N", 10, 1}, {"BAD", "X", 10, 0}});
    try {
        MEASUREMENTS_ExtendDataType(*db, source, {});
        FAIL() << "extended";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(HasLine(e, GetResString(5166)));
        EXPECT_TRUE(HasLine(e, GetResString(5167)));
        // Only the text before the first apostrophe is compared, because what follows it varies
        // with the inserted value.
        EXPECT_TRUE(HasLine(e, GetResString(5165).section(QLatin1Char('\''), 0, 0)));
    }
    // WTEMP was fine by itself, yet neither its column, its description entry nor its row may stay
    // behind.
    EXPECT_FALSE(Columns(QStringLiteral("MES_W01TAB01"))->FieldDefs()->HasField(QStringLiteral("WTEMP")));
    EXPECT_FALSE(DatabaseType("W01")->MESPARAM_DATTYPE_HasField(QStringLiteral("WTEMP")));
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 3);

    // Naming the parameter limits the extension to it; BAD is still in the source and is left
    // alone. Parameter rows go from 3 to 4 and group rows from 2 to 3.
    MEASUREMENTS_ExtendDataType(*db, source, {QStringLiteral("WTEMP")});
    EXPECT_TRUE(Columns(QStringLiteral("MES_W01TAB01"))->FieldDefs()->HasField(QStringLiteral("WTEMP")));
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 4);
    EXPECT_EQ(SystemRows(QStringLiteral("STFGRP")), 3);
    const TYClass_FieldDef* temp =
        DatabaseType("W01")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("WTEMP"));
    ASSERT_NE(temp, nullptr);
    // W01's three parameters take the IDs from 50001 on, so the fourth gets 50004. The failed
    // attempt has used up no number.
    EXPECT_EQ(temp->Param_ID(), 50004u);
    MEASUREMENTS_CheckDataTypeStructures(*db, DatabaseType("W01"));

    // Reducing again: the column and its rows go.
    MEASUREMENTS_DropDataTypeFields(*db, DatabaseType("W01"),
                                    {QStringLiteral("WTEMP"), QStringLiteral("NONE")});
    // NONE is no parameter of W01; it is passed over and does not stop the drop of WTEMP.
    EXPECT_FALSE(Columns(QStringLiteral("MES_W01TAB01"))->FieldDefs()->HasField(QStringLiteral("WTEMP")));
    EXPECT_FALSE(DatabaseType("W01")->MESPARAM_DATTYPE_HasField(QStringLiteral("WTEMP")));
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 3);
    Reopen();
    db->MEASUREMENTS_LoadSystemData();
    // Read from the tables once more, so the drop is shown to be stored and not just made in
    // memory.
    EXPECT_EQ(DatabaseType("W01")->MESPARAM_DATATYPE_Count(), 3);
}

// In the list model a dropped parameter has no column to remove. Its values are rows, found by the
// key in PARAM_DESC, and rows with other keys have to stay.
TEST_F(MeasurementsDatabaseTest, ListModelValuesOfADroppedParameterGoByTheirBoundKey)
{
    ASSERT_TRUE(Add("L01"));
    TYClass_MeasurementDataType* dt = DatabaseType("L01");
    // The key is built from the data type's descriptor and the parameter, so it is fetched before
    // the drop removes the field definition.
    const QString no3 =
        dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NO3"))->GetParamDesc(QStringLiteral("L01"));
    const QString val = Table(QStringLiteral("MES_L01VAL01"));
    // Two records with values: one under NO3's key and one under a different key that shares the
    // prefix L01. Deleting by prefix would take both.
    for (const QString& key : {no3, QStringLiteral("L0150999")})
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (INVID, SMPID, PARAM_DESC, MESVALUE) VALUES ('P1', 1, :K, 2.5)")
                .arg(val),
            {{QStringLiteral("K"), key}});
    // A second NO3 row without a MESVALUE, to separate counting values from counting rows.
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (INVID, SMPID, PARAM_DESC) VALUES ('P1', 2, :K)").arg(val),
        {{QStringLiteral("K"), no3}});
    // Two rows carry NO3's key, but just one has a value, and a NULL is not counted.
    EXPECT_EQ(MEASUREMENTS_CountFieldValues(*db, dt, QStringLiteral("NO3")), 1);
    MEASUREMENTS_DropDataTypeFields(*db, dt, {QStringLiteral("NO3")});
    // Three rows less the two of NO3, the one without a value included, leave the row with the
    // other key.
    EXPECT_EQ(Count(val), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 2);
}

// A tree is deleted next to an unrelated type, and the row counts afterwards must be exactly those
// of the type that stays.
TEST_F(MeasurementsDatabaseTest, DeletingATreeRemovesItsTablesRowsAndRecordsOnly)
{
    ASSERT_TRUE(Add("W01"));
    ASSERT_TRUE(Add("C01"));
    const QString registry = db->SQL_GetTableName(QStringLiteral("MESREG"));
    // Gives the register one record for each of four descriptors. The number is the current count
    // plus one, so the records get 1 to 4. C04 stands for records of a sub data type.
    for (const char* dt : {"W01", "C01", "C04", "W'1"})
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (SMPID, INVID, DAT_TYPE) VALUES (:S, 'P10001GWM000', :D)")
                .arg(registry),
            {{QStringLiteral("S"), Count(registry) + 1}, {QStringLiteral("D"), QString::fromLatin1(dt)}});
    MEASUREMENTS_DeleteDataType(*db, DatabaseType("C01"));
    for (const char* table : {"MES_C01TAB01", "MES_C02TAB01", "MES_C03TAB02", "MES_C04TAB01"})
        EXPECT_FALSE(Exists(QString::fromLatin1(table))) << table;
    EXPECT_TRUE(Exists(QStringLiteral("MES_W01TAB01")));
    // Of the four records those of C01 and C04 go with the tree; W01 and W'1 remain.
    EXPECT_EQ(Count(registry), 2);
    // What is left in the system tables is W01's share: one type, two groups, three parameters,
    // one relation row.
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("STFGRP")), 2);
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 3);
    EXPECT_EQ(SystemRows(QStringLiteral("DATRELAT")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("INVTABS")), 1);
    EXPECT_EQ(DatabaseType("C02"), nullptr);
    // Sub data types are unlinked from the investigation type too, not just the root.
    EXPECT_FALSE(Description().InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("C02")));

    // A descriptor with an apostrophe is a value like any other: only its
    // own rows go.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('W''1', 'Q', 0)")
                          .arg(db->SQL_GetTableName(QStringLiteral("DATTYPES"))));
    // The entry is put into the description by hand to match the row inserted above; there are no
    // tables behind it.
    TYClass_MeasurementDataType* quoted = AddDataType(*Description().DataTypes(), QStringLiteral("W'1"));
    MEASUREMENTS_DeleteDataType(*db, quoted);
    // Two records less the one of W'1. The next line makes sure that the survivor is W01's.
    EXPECT_EQ(Count(registry), 1);
    EXPECT_EQ(Count(registry, QStringLiteral("DAT_TYPE = 'W01'")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 1);
    EXPECT_TRUE(db->MEASUREMENTS_DataTypeExist(QStringLiteral("W01")));
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 3);
}

// First counts records and values with a few NULLs and unknown names, then replaces the register
// by one without the extension, and last removes a sample table.
TEST_F(MeasurementsDatabaseTest, CountsExistenceAndTheRegisterExtension)
{
    ASSERT_TRUE(Add("W01"));
    const QString registry = db->SQL_GetTableName(QStringLiteral("MESREG"));
    const QString tab01 = Table(QStringLiteral("MES_W01TAB01"));
    // PH is kept as text so that a null pointer can stand for a missing value, which is bound as
    // NULL.
    struct TRow {
        int SMPID;
        const char* InvType;
        const char* DataType;
        const char* PH;
    };
    // Three records of W01, two of them of GWM, and one of L01 that must not be counted with them.
    for (const TRow& r : {TRow{1, "GWM", "W01", "7.1"}, TRow{2, "GWM", "W01", nullptr},
                          TRow{3, "SOI", "W01", "6.5"}, TRow{4, "GWM", "L01", nullptr}}) {
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE) VALUES (:S, 'P1', :I, :D)")
                .arg(registry),
            {{QStringLiteral("S"), r.SMPID},
             {QStringLiteral("I"), QString::fromLatin1(r.InvType)},
             {QStringLiteral("D"), QString::fromLatin1(r.DataType)}});
        // L01 was not added, so it has no table here; its record exists in the register alone.
        if (QLatin1String(r.DataType) == QLatin1String("W01"))
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (SMPID, INVID, PH) VALUES (:S, 'P1', :PH)").arg(tab01),
                {{QStringLiteral("S"), r.SMPID},
                 {QStringLiteral("PH"), r.PH ? QVariant(QString::fromLatin1(r.PH).toDouble()) : QVariant()}});
    }
    TYClass_MeasurementDataType* w01 = DatabaseType("W01");
    // Yes and no answers are stored as 1 and 0, so one table can hold counts and existence checks
    // alike.
    struct TCase {
        const char* What;
        qint64 Got;
        qint64 Expected;
    };
    // W01 has records 1 to 3, of which 1 and 2 are of GWM. PH counts 2 because record 2 has none.
    // A name that is no parameter, such as "SMPID; x", counts 0 and raises no error.
    for (const TCase& c :
         {TCase{"all W01", db->MEASUREMENTS_CountRecords(QStringLiteral("W01"), QString()), 3},
          TCase{"W01 of GWM", db->MEASUREMENTS_CountRecords(QStringLiteral("W01"), QStringLiteral("GWM")), 2},
          TCase{"by data type", MEASUREMENTS_CountRecords(*db, w01), 3},
          TCase{"unknown", db->MEASUREMENTS_CountRecords(QStringLiteral("Z99"), QString()), 0},
          TCase{"PH values", MEASUREMENTS_CountFieldValues(*db, w01, QStringLiteral("PH")), 2},
          TCase{"no parameter", MEASUREMENTS_CountFieldValues(*db, w01, QStringLiteral("SMPID; x")), 0},
          TCase{"exists", db->MEASUREMENTS_DataTypeExist(QStringLiteral("W01")), 1},
          TCase{"missing", db->MEASUREMENTS_DataTypeExist(QStringLiteral("W02")), 0}})
        EXPECT_EQ(c.Got, c.Expected) << c.What;

    // An older register without the extension: a sub data type needs it,
    // a plain one does not; adding the tree makes it.
    Link().DropTableInDB(registry);
    // The register's base structure does not contain the two extension columns, so a table made
    // from it looks like an older one.
    QuarvoPtr<TYClass_FieldDefs> plain = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    plain->AssignClass(QuarvoSystemStructures()->GetSystemStructure(QStringLiteral("MESREG"))->FieldDefs());
    // The table was just dropped, so check-or-create ends in creating it.
    Link().CheckTableInDB(registry, tddl_CheckOrCreate, plain.get());
    EXPECT_FALSE(MEASUREMENTS_DataBaseNeedMESREGExtension(*db, w01));
    EXPECT_TRUE(MEASUREMENTS_DataBaseNeedMESREGExtension(*db, SystemType("C02")));
    // C01 itself is a root; the answer comes from the walk through its tree, which reaches the sub
    // data types.
    EXPECT_TRUE(MEASUREMENTS_DataBaseNeedMESREGExtension(*db, SystemType("C01")));
    ASSERT_TRUE(Add("C01"));
    // Adding the tree extended the register, so the same question is now answered with no.
    EXPECT_FALSE(MEASUREMENTS_DataBaseNeedMESREGExtension(*db, SystemType("C02")));
    // The records went with the dropped register, so the count is 0 although W01 and its sample
    // table still exist.
    EXPECT_EQ(db->MEASUREMENTS_CountRecords(QStringLiteral("W01"), QString()), 0);

    // Missing tables count nothing and fail their check.
    Link().DropTableInDB(tab01);
    // The table was dropped past the data type, which may still remember a passed check. Without
    // this reset the check below could return at once and raise nothing.
    w01->StructuresChecked = false;
    EXPECT_EQ(MEASUREMENTS_CountFieldValues(*db, w01, QStringLiteral("PH")), 0);
    EXPECT_THROW(MEASUREMENTS_CheckDataTypeStructures(*db, w01), EQuarvoError);
    // The failed check must not be remembered, or the next one would be skipped.
    EXPECT_FALSE(w01->StructuresChecked);
}

// Two kinds of unreadable system rows are planted one after the other. Each time the load must
// raise and leave the description as it was.
TEST_F(MeasurementsDatabaseTest, ABadFieldRowRaisesNamingTheTableAndLeavesTheDescription)
{
    ASSERT_TRUE(Add("W01"));
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET FIELD_TYPE = 'X' WHERE FIELD_NAME = 'COND'")
                          .arg(db->SQL_GetTableName(QStringLiteral("MESSTRS"))));
    try {
        db->MEASUREMENTS_LoadSystemData();
        FAIL() << "loaded";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1897);
        // The table is named so that a user can find the bad row among the several tables a load
        // reads.
        EXPECT_TRUE(HasLine(e, QStringLiteral("SYS_MESSTRS")));
    }
    // The entry from before the failed load is still there with its three parameters, not a partly
    // read one.
    ASSERT_NE(DatabaseType("W01"), nullptr);
    EXPECT_EQ(DatabaseType("W01")->MESPARAM_DATATYPE_Count(), 3);
    // A descriptor that cannot name a table is refused before any SQL.
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET FIELD_TYPE = 'N'")
                          .arg(db->SQL_GetTableName(QStringLiteral("MESSTRS"))));
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('A;B', 'x', 0)")
                          .arg(db->SQL_GetTableName(QStringLiteral("DATTYPES"))));
    // The field types were made valid again above, so the refusal can only come from the
    // descriptor with the semicolon.
    EXPECT_THROW(db->MEASUREMENTS_LoadSystemData(), EQuarvoError);
    // W01 is still the only entry: the second failed load added nothing either.
    EXPECT_EQ(Description().DataTypes()->Count(), 1);
}

// Identifiers reach the database as bound values. A text that looks like SQL has to come out as a
// parameter, and deletion by project and object must hit exactly the records meant.
TEST_F(MeasurementsDatabaseTest, RegisterConditionsAndObjectDeletionBindTheirValues)
{
    QString condition;
    QVariantMap params;
    db->MEASUREMENTS_GetIDConditionMESREG({QStringLiteral("P1' OR '1'='1"), QStringLiteral("P2")},
                                          QStringLiteral("W01"), condition, params, 0);
    // The condition holds placeholders alone, numbered from REGID0 on, one per identifier. The
    // quotes of the first one appear unchanged in its bound value.
    EXPECT_EQ(condition, QStringLiteral("(DAT_TYPE = :REGDT) AND (INVID IN (:REGID0, :REGID1))"));
    EXPECT_EQ(params.value(QStringLiteral("REGID0")).toString(), QStringLiteral("P1' OR '1'='1"));
    params.clear();
    db->MEASUREMENTS_GetIDConditionMESREG({}, QStringLiteral("W01"), condition, params, 0);
    // An empty list must select nothing. An empty IN list is not standard SQL, and leaving the
    // part out would select all records of W01.
    EXPECT_EQ(condition, QStringLiteral("(DAT_TYPE = :REGDT) AND (1 = 0)"));

    ASSERT_TRUE(Add("W01"));
    ASSERT_TRUE(Add("L01"));
    const QString registry = db->SQL_GetTableName(QStringLiteral("MESREG"));
    struct TRecord {
        int SMPID;
        const char* INVID;
        const char* DataType;
    };
    // Records 1 and 3 belong to the same object 1 of project PRJ001 but to different data types;
    // record 2 belongs to object 2.
    for (const TRecord& r : {TRecord{1, "PRJ0010001GWM000", "W01"}, TRecord{2, "PRJ0010002GWM000", "W01"},
                             TRecord{3, "PRJ0010001GWM001", "L01"}}) {
        const QVariantMap values{{QStringLiteral("S"), r.SMPID},
                                 {QStringLiteral("I"), QString::fromLatin1(r.INVID)},
                                 {QStringLiteral("D"), QString::fromLatin1(r.DataType)}};
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (SMPID, INVID, DAT_TYPE) VALUES (:S, :I, :D)").arg(registry),
            values);
        // W01 keeps its records in the sample table and L01 in the value table, so the object's
        // data is spread over both models.
        const QString table =
            Table(QStringLiteral("MES_") + QString::fromLatin1(r.DataType) +
                  QString::fromLatin1(QLatin1String(r.DataType) == QLatin1String("W01") ? "TAB01" : "VAL01"));
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID) VALUES (:S, :I)").arg(table), values);
    }
    db->MEASUREMENTS_GetIDConditionMESREG({QStringLiteral("PRJ0010002GWM000")}, QStringLiteral("W01"),
                                          condition, params, 0);
    // Uses the generated condition in a real query: of the two W01 records just number 2 has this
    // identifier.
    EXPECT_EQ(Count(registry, condition, params), 1);

    // A project ID with a wildcard would reach other projects: refused.
    EXPECT_THROW(db->MEASUREMENTS_DeleteObject(QStringLiteral("PRJ00_"), 1), EQuarvoError);
    // The identifiers carry the object number in four digits, as in PRJ001 0001, so 10000 does not
    // fit and is refused.
    EXPECT_THROW(db->MEASUREMENTS_DeleteObject(QStringLiteral("PRJ001"), 10000), EQuarvoError);
    // Both refusals came before anything was deleted.
    EXPECT_EQ(Count(registry), 3);
    db->MEASUREMENTS_DeleteObject(QStringLiteral("PRJ001"), 1);
    // Records 1 and 3 are gone and record 2 stays.
    EXPECT_EQ(Count(registry), 1);
    // The data tables follow the register: W01 keeps object 2's row, and L01, which held object 1
    // alone, is empty.
    EXPECT_EQ(Count(Table(QStringLiteral("MES_W01TAB01"))), 1);
    EXPECT_EQ(Count(Table(QStringLiteral("MES_L01VAL01"))), 0);
}

// The second argument picks the action, as the counts show: 0 inserts, 1 updates, 2 deletes, and 3
// is out of range. Each writer takes its values from the data type in memory.
TEST_F(MeasurementsDatabaseTest, TheFourRowWritersInsertUpdateAndDelete)
{
    ASSERT_TRUE(Add("W01"));
    TYClass_MeasurementDataType* dt = DatabaseType("W01");
    // The name is changed in memory first, because the update writes what the data type holds at
    // that moment.
    dt->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Renamed"));
    MEASUREMENTS_DATTYPES(*db, 1, dt);
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES"), QStringLiteral("DAT_NAME = 'Renamed'")), 1);
    MEASUREMENTS_STFGRP(*db, 2, dt);
    // Deleting and inserting again brings back both group rows, so the memory copy is enough to
    // rebuild them.
    EXPECT_EQ(SystemRows(QStringLiteral("STFGRP")), 0);
    MEASUREMENTS_STFGRP(*db, 0, dt);
    EXPECT_EQ(SystemRows(QStringLiteral("STFGRP")), 2);
    MEASUREMENTS_INVTYPESTABS(*db, 1, dt);
    // An update must not add rows: both tables still hold one.
    EXPECT_EQ(SystemRows(QStringLiteral("INVTABS")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("INVTYPES")), 1);
    EXPECT_THROW(MEASUREMENTS_MESSTRS(*db, 3, dt), EArgumentOutOfRange);

    // One parameter's row changes in place; a refusal says which.
    TYClass_FieldDef* ph = dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"));
    QuarvoPtr<TYClass_FieldDef> changed = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    // Starts as a full copy of the stored field so that only the unit and the dictionary differ
    // from it.
    changed->AssignClass(ph);
    changed->SetField_Unit(QStringLiteral("pH"));
    changed->SetField_Dic(QStringLiteral("PHDIC"));
    MEASUREMENTS_MESSTRS_FIELDUPDATE(*db, dt, ph, changed.get());
    // After a successful update the new values are taken over into the field in the description as
    // well.
    EXPECT_EQ(ph->Field_Unit(), QStringLiteral("pH"));
    // The dictionaries of the data types are what their parameters name.
    EXPECT_EQ(QuarvoDataTypesDictionaries(*db), QStringList{QStringLiteral("PHDIC")});
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS"), QStringLiteral("FIELD_UNIT = 'pH'")), 1);
    // Still three rows: the parameter was updated in place and not written as a fourth.
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 3);
    // With the table gone the next update has to fail, which shows what happens to the field in
    // memory.
    Link().DropTableInDB(db->SQL_GetTableName(QStringLiteral("MESSTRS")));
    changed->SetField_Unit(QStringLiteral("-"));
    try {
        MEASUREMENTS_MESSTRS_FIELDUPDATE(*db, dt, ph, changed.get());
        FAIL() << "updated";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(HasLine(e, QStringLiteral("PH")));
    }
    // The field keeps the earlier unit and not "-": the memory copy changes only once the row has
    // been written.
    EXPECT_EQ(ph->Field_Unit(), QStringLiteral("pH"));
}

// The laboratory properties of a parameter live in columns that only some
// databases' SYS_MESSTRS carry: kept where the table has them, no error where not.
TEST_F(MeasurementsDatabaseTest, LaboratoryPropertiesOfParametersStayWhereTheTableHasTheirColumns)
{
    // The columns to add to the parameter table, and for each property whether it is then expected
    // to come back.
    struct TCase {
        QStringList Columns;
        bool Detection, Method, Laboratory, Comment, Extra;
    };
    const TCase cases[] = {
        {{}, false, false, false, false, false},
        {{QStringLiteral("FIELD_COM")}, false, false, false, true, false},
        {{QStringLiteral("FIELD_DTL"), QStringLiteral("FIELD_MET"), QStringLiteral("FIELD_LAB"),
          QStringLiteral("FIELD_COM"), QStringLiteral("FIELD_PRP")},
         true,
         true,
         true,
         true,
         true},
    };
    // Set once on the program's definition and used by all cases; what differs between them is the
    // table alone.
    TYClass_FieldDef* note = SystemType("W01")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"));
    note->SetField_Dtl(QStringLiteral("0.5"));
    note->SetField_Met(QStringLiteral("3"));
    note->SetField_Lab(QStringLiteral("LAB1"));
    note->SetField_Com(QStringLiteral("checked"));
    note->SetField_Prp(QStringLiteral("X=1"));
    // Each case adds its columns before the data type and takes both away at the end, so the next
    // one starts from the plain table.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Columns.join(QLatin1Char(',')).toStdString());
        for (const QString& column : c.Columns)
            Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD %2 VARCHAR(254)")
                                  .arg(db->SQL_GetTableName(QStringLiteral("MESSTRS")), column));
        ASSERT_TRUE(Add("W01"));
        // Reopening makes the values come from the database and not from the description that Add
        // left in memory.
        Reopen();
        const TYClass_FieldDef* read =
            DatabaseType("W01")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"));
        ASSERT_NE(read, nullptr);
        // Without its column a property reads back empty, and the add before raised no error.
        EXPECT_EQ(read->Field_Dtl(), c.Detection ? QStringLiteral("0.5") : QString());
        EXPECT_EQ(read->Field_Met(), c.Method ? QStringLiteral("3") : QString());
        EXPECT_EQ(read->Field_Lab(), c.Laboratory ? QStringLiteral("LAB1") : QString());
        EXPECT_EQ(read->Field_Com(), c.Comment ? QStringLiteral("checked") : QString());
        EXPECT_EQ(read->Field_Prp(), c.Extra ? QStringLiteral("X=1") : QString());

        // A changed row keeps them as well.
        TYClass_MeasurementDataType* dt = DatabaseType("W01");
        TYClass_FieldDef* stored = dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"));
        QuarvoPtr<TYClass_FieldDef> changed = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        // Copied from the program's field, which holds all five properties, so the update is
        // offered values for columns that may not exist.
        changed->AssignClass(note);
        changed->SetField_Com(QStringLiteral("revised"));
        MEASUREMENTS_MESSTRS_FIELDUPDATE(*db, dt, stored, changed.get());
        // Loads from the tables again, since the field in memory could hold the new comment even
        // if the row did not.
        db->MEASUREMENTS_LoadSystemData();
        EXPECT_EQ(DatabaseType("W01")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"))->Field_Com(),
                  c.Comment ? QStringLiteral("revised") : QString());
        // Was not changed by the update and must survive it: writing the row may not blank the
        // other properties.
        EXPECT_EQ(DatabaseType("W01")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"))->Field_Prp(),
                  c.Extra ? QStringLiteral("X=1") : QString());
        // The type has to go before the next round, because adding a data type that is already
        // there is refused.
        MEASUREMENTS_DeleteDataType(*db, DatabaseType("W01"));
        // FIELD_COM occurs in two cases, and adding a column that exists would fail.
        for (const QString& column : c.Columns)
            Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                                  .arg(db->SQL_GetTableName(QStringLiteral("MESSTRS")), column));
    }
}

// Joins two clean-up and transfer tasks: copying the data types into a second database, and
// removing rows that no longer have a description or tables.
TEST_F(MeasurementsDatabaseTest, DataTypesOfAnotherDatabaseAndUnusedRows)
{
    ASSERT_TRUE(Add("W01"));
    ASSERT_TRUE(Add("L01"));
    // A second database takes the first's data types it lacks.
    QTemporaryDir other;
    auto target = TY_Quarvo::CreateRoot<TYClass_Database>();
    target->SetDatabaseName(QStringLiteral("Other"));
    target->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Other"));
    target->Settings()->SetConnectionString(
        CreateEmptyQuarvoDatabase(other.filePath(QStringLiteral("o.db"))));
    ASSERT_TRUE(target->QuarvoOpen());
    // The first database is the source here, and the call runs on the target.
    target->MEASUREMENTS_AddDataTypes(*db, QString());
    auto* copied = dynamic_cast<TYClass_MeasurementDescription*>(target->MeasurementDescription());
    // Checks both sides of the copy: the target's description in memory, and its rows through the
    // existence query.
    ASSERT_NE(copied->DATATYPE_ROOT_FindDataType(QStringLiteral("L01")), nullptr);
    EXPECT_TRUE(target->MEASUREMENTS_DataTypeExist(QStringLiteral("W01")));
    EXPECT_EQ(QuarvoDataTypesDictionaries(*target), QStringList());

    // Rows of a data type the description no longer holds go once its
    // tables are gone: while they are there, another client may use them.
    Description().DataTypes()->FreeI(DatabaseType("L01"));
    db->MEASUREMENTS_RemoveUselessStructures();
    EXPECT_TRUE(db->MEASUREMENTS_DataTypeExist(QStringLiteral("L01")));
    // The description has no L01 any more, so the program's definition is used; it leads to the
    // same table names.
    MEASUREMENTS_DeleteDataTypeTables(*db, SystemType("L01"));
    db->MEASUREMENTS_RemoveUselessStructures();
    EXPECT_FALSE(db->MEASUREMENTS_DataTypeExist(QStringLiteral("L01")));
    EXPECT_TRUE(db->MEASUREMENTS_DataTypeExist(QStringLiteral("W01")));
    // W01 is untouched by both runs: its three parameters and its one relation row are still
    // there.
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 3);
    EXPECT_EQ(SystemRows(QStringLiteral("DATRELAT")), 1);
}

// Collects what adding refuses: a sub data type, a type already present, an object that is no data
// type, and a parameter the database could not name.
TEST_F(MeasurementsDatabaseTest, RootOnlyAndKnownOnce)
{
    // C02 belongs to the tree of C01 and can only come in with its root.
    EXPECT_THROW(MEASUREMENTS_ROOT_AddDataType(*db, SystemType("C02"), 0, {}, {}), EYdoInternalError);
    ASSERT_TRUE(Add("W01"));
    EXPECT_THROW(Add("W01"), EQuarvoError);
    // The refused second add has not written another row.
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 1);
    // Goes through the service interface to pass a parameter group collection, which the method
    // must reject by its class instead of treating it as a data type.
    EXPECT_THROW(RequireQuarvoDatabaseServices<IQuarvoMeasurementServices>("MEASUREMENTS_DeleteDataType")
                     .MEASUREMENTS_DeleteDataType(*db, DatabaseType("W01")->MeasurementParameterGroups()),
                 EYdoInternalError);
    // A parameter name that is a reserved word is refused before any table.
    AddGroup(*AddDataType(*system->DataTypes(), QStringLiteral("X01")), QStringLiteral("G1"),
             {{"SELECT", "N", 10, 2}});
    EXPECT_THROW(Add("X01"), EQuarvoError);
    EXPECT_FALSE(Exists(QStringLiteral("MES_X01TAB01")));
    // Checked next to the table: a refused type may not stay in the description either.
    EXPECT_EQ(DatabaseType("X01"), nullptr);
}

// Feeds hand-made rows to BuildDatabaseDescription without a database, since properly written
// tables would not hold a cycle, an orphan or a doubled ID.
TEST_F(MeasurementsDatabaseTest, RelationRowsThatContradictEachOtherBuildEveryDataTypeOnce)
{
    // Turns lists of strings into a record set; the position of a string is its column index.
    const auto rows = [](std::initializer_list<QStringList> Values) {
        auto records = std::make_unique<TYDO_DF_DataRecords>();
        for (const QStringList& v : Values) {
            TYDO_DF_DataRecord* r = records->Insert(TYDO_DF_DataRecord::Create(records->Count()));
            for (int c = 0; c < v.size(); ++c)
                r->SetStringValue(c, v[c]);
        }
        return records;
    };
    // A01 comes twice, so the type rows contradict each other as well as the relations.
    auto types = rows({{"A01", "a", "0"}, {"B01", "b", "0"}, {"C01", "c", "0"}, {"A01", "again", "0"}});
    // B01 under A01, A01 under B01's group, C01 under a group that is not
    // there, and A01 once more as a root.
    auto relations = rows({{"1", "0", "1", "1", "A01"},
                           {"2", "1", "1", "2", "Subs"},
                           {"3", "2", "1", "3", "B01"},
                           {"4", "3", "1", "2", "Back"},
                           {"5", "4", "1", "3", "A01"},
                           {"6", "99", "1", "3", "C01"},
                           {"7", "0", "1", "1", "A01"}});
    auto none = rows({});
    auto description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    QuarvoDBMeasurements::BuildDatabaseDescription(*description, *types, *none, *none, *relations, *none,
                                                   *none);
    // Sorted because only membership matters. A data type built twice would appear twice and make
    // the list longer than three.
    QStringList all;
    description->DATATYPE_COMPLEX_GetList(all);
    all.sort();
    EXPECT_EQ(all, (QStringList{QStringLiteral("A01"), QStringLiteral("B01"), QStringLiteral("C01")}));
    ASSERT_NE(description->DATATYPE_ROOT_FindDataType(QStringLiteral("A01")), nullptr);
    // The rows form a circle from A01 over B01 back to A01. The first relation of A01 counts, so
    // it stays the root and B01 stands below it.
    EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType(QStringLiteral("B01"))
                  ->INFO_GetRootDataType()
                  ->Descriptor(),
              QStringLiteral("A01"));
    // Its parent 99 does not exist; C01 becomes a root and is not lost.
    EXPECT_NE(description->DATATYPE_ROOT_FindDataType(QStringLiteral("C01")), nullptr);

    // A relation ID written twice names one node: the first row counts, so
    // the group is made once and B01 stands in it once.
    auto doubled = rows({{"1", "0", "1", "1", "A01"},
                         {"2", "1", "1", "2", "Subs"},
                         {"2", "1", "1", "2", "Subs"},
                         {"3", "2", "1", "3", "B01"},
                         {"3", "2", "1", "3", "B01"}});
    auto again = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    QuarvoDBMeasurements::BuildDatabaseDescription(*again, *types, *none, *none, *doubled, *none, *none);
    QStringList each;
    again->DATATYPE_COMPLEX_GetList(each);
    each.sort();
    // C01 has no relation row at all in this set and still appears, because its type row is
    // enough.
    EXPECT_EQ(each, (QStringList{QStringLiteral("A01"), QStringLiteral("B01"), QStringLiteral("C01")}));
    TYClass_MeasurementDataType* a = again->DATATYPE_ROOT_FindDataType(QStringLiteral("A01"));
    ASSERT_NE(a, nullptr);
    // The group row with ID 2 was there twice and has made one group.
    ASSERT_EQ(a->MeasurementDataTypeGroups()->Count(), 1);
}

// Object types are set up in memory, one is registered in the database, and the measurement
// service has to follow the link from it to the other.
TEST_F(MeasurementsDatabaseTest, ObjectTypesBringTheirMeasuringPointTypesAndLinkedDataTypes)
{
    // "T1" links to "T2"; both have a table of measuring points of "GWM".
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // Both types are built alike, each with its own table of measuring points named after it, T1MP
    // and T2MP.
    for (const char* desc : {"T1", "T2"}) {
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QString::fromLatin1(desc));
        type->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(desc));
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QString::fromLatin1(desc) + QStringLiteral("MP"));
        s->Description()->SetTab_Type(9);
        s->Description()->SetTab_InvestigationType(QStringLiteral("GWM"));
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0,
                                 QStringLiteral("Point"));
        type->CoreTableNames()->AddString(QString::fromLatin1(desc) + QStringLiteral("MP"));
    }
    // The link runs from T1 to T2 only; nothing leads back.
    defs->FindObjectType(QStringLiteral("T1"))->LinkedObjectTypes()->AddString(QStringLiteral("T2"));
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(defs.get());
    RegisterQuarvoObjectTypeDatabaseServices();
    // T2 stays unregistered, which the first query below relies on.
    db->OBJECTTYPE_Register(QStringLiteral("T1"));

    // The list is filled beforehand to show that the call adds to it and does not clear it.
    QStringList invTypes{QStringLiteral("gwm"), QStringLiteral("SOI")};
    db->MEASUREMENTS_GetInvTypes(QStringLiteral("T2"), invTypes);
    // Only the registered type counts; the list keeps what it holds.
    EXPECT_EQ(invTypes.size(), 2);
    invTypes.clear();
    db->MEASUREMENTS_GetInvTypes(QStringLiteral("T1"), invTypes);
    // Starting from an empty list, the registered type brings its investigation type exactly once.
    EXPECT_EQ(invTypes, QStringList{QStringLiteral("GWM")});
    ASSERT_TRUE(Add("W01"));

    // The linked type's data types made with every new object come along.
    SystemType("L01")->SetOption(mdtob_AutoCreate, true);
    db->MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes(QStringLiteral("T1"));
    // L01 has the option that lets it come along; C01 lacks it and must not be added.
    EXPECT_NE(DatabaseType("L01"), nullptr);
    EXPECT_EQ(DatabaseType("C01"), nullptr);
    EXPECT_TRUE(Exists(QStringLiteral("MES_L01VAL01")));
    UnregisterQuarvoObjectTypeDatabaseServices();
    // The definitions are a local object, so the service has to give up its pointer before the
    // test ends.
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(nullptr);
}

// The two services meet only through the registry: the dictionary service finds the measurement
// service there at the time of the call.
TEST_F(MeasurementsDatabaseTest, TheDictionaryServiceAsksTheDataTypesThroughTheMeasurementService)
{
    TDatabaseDictionaryServices dictionaries;
    RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>(&dictionaries);
    ASSERT_TRUE(Add("W01"));
    // No parameter names a dictionary: nothing to load, and no error.
    EXPECT_NO_THROW(db->DICTIONARY_LoadDataTypesDictionaries());
    UnregisterQuarvoMeasurementDatabaseServices();
    // With the measurement service taken out, the call has to raise; returning quietly would look
    // like a database without dictionaries.
    EXPECT_THROW(db->DICTIONARY_LoadDataTypesDictionaries(), EYdoInternalError);
    // The registered service is a local object, and the registry must not point to it once the
    // test is over.
    RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>(nullptr);
}

}  // namespace
