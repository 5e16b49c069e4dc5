/*
 * Runs the loading of measurement records against a new SQLite database, from hand-written rows to
 * the finished table. The fixture adds the data types L01 and W01 and creates an empty target
 * object; a test then writes register rows with Register and values with Value or Row, calls Load,
 * and reads cells back as text through At. The rows must be written before Load, because Load is
 * what reads them. Register rows decide which records exist, value rows only what they hold. The
 * depth test also installs a loader that supplies sample tops from memory.
 */
#include "model/objects/TY_DBData_DataType.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <gtest/gtest.h>

namespace {

// "L01" (list model: NO3, REMARK, SEEN) and "W01" (sample table: PH, COND,
// NOTE) in a new SQLite database; rows are written by hand.
class LoadedDataTypeBase : public MeasurementsDatabaseTesting::MeasurementsDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        MeasurementsDatabaseTestBase::RegisterClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
    }
    // "X01": a depth computed from each sample's top and the offset OFFS.
    void InstallService() override
    {
        // The base call has to come first, because the lines below add to the data types and
        // investigation types of system.
        MeasurementsDatabaseTestBase::InstallService();
        TYClass_MeasurementDataType* x =
            MeasurementsDatabaseTesting::AddDataType(*system->DataTypes(), QStringLiteral("X01"));
        TYClass_MeasurementParameterGroup* group = MeasurementsDatabaseTesting::AddGroup(
            *x, QStringLiteral("G1"), {{"DEPTH", "N", 10, 2}, {"OFFS", "N", 10, 1}});
        // This flag is what makes DEPTH a computed column: it marks OFFS as the offset to be added
        // to the sample top. MESPARAM_Changed follows once the group and the flag are complete.
        group->ParamDefs()->FindFieldDef(QStringLiteral("OFFS"))->SetIsMesParamOffset(true);
        x->MESPARAM_Changed();
        x->SetGUID(QStringLiteral("{DT-X01}"));
        system->InvTypes()->FindInvType(QStringLiteral("GWM"))->DataTypes()->AddString(QStringLiteral("X01"));
    }
    // A failed ASSERT here also keeps the test body from running, so the tests can use loaded
    // without a null check.
    void SetUp() override
    {
        MeasurementsDatabaseTestBase::SetUp();
        ASSERT_TRUE(Add("L01"));
        ASSERT_TRUE(Add("W01"));
        loaded = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    }
    // Inserts one row with bound values. Each map key serves both as column name and as
    // placeholder, and both lists are filled in the same pass, so they stay aligned: PH and SMPID
    // give "(PH,SMPID) VALUES (:PH,:SMPID)". Values may therefore contain quotes, while table and
    // column names go into the statement text as they are.
    void Row(const QString& ATable, const QVariantMap& AValues)
    {
        QStringList names;
        QStringList params;
        for (auto it = AValues.begin(); it != AValues.end(); ++it) {
            names << it.key();
            params << QLatin1Char(':') + it.key();
        }
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(ATable, names.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
                          AValues);
    }
    // Writes the register row alone; a sample registered this way has no values until Value or Row
    // adds them. Tests that check or depend on a date other than 1 March 2025 pass their own.
    void Register(qint64 ASMPID, const char* AINVID, const char* ADataType,
                  const QDate& ADate = QDate(2025, 3, 1))
    {
        Row(db->SQL_GetTableName(QStringLiteral("MESREG")),
            {{QStringLiteral("SMPID"), ASMPID},
             {QStringLiteral("INVID"), QString::fromLatin1(AINVID)},
             {QStringLiteral("SMPDATE"), ADate},
             {QStringLiteral("DAT_TYPE"), QString::fromLatin1(ADataType)}});
    }
    // Gives the key under which the value table stores a parameter of L01, for the PARAM_DESC
    // column. The name must be a parameter of L01, since the lookup result is used unchecked.
    QString Key(const char* AParameter)
    {
        return DatabaseType("L01")
            ->MESPARAM_DATTYPE_FindFieldDef(QString::fromLatin1(AParameter))
            ->GetParamDesc(QStringLiteral("L01"));
    }
    // Adds one row per parameter value to the value table of L01. Without AChar the MESCHAR column
    // is left out of the insert instead of being written as an empty text.
    void Value(qint64 ASMPID, const char* AINVID, const QString& AKey, double AValue,
               const char* AChar = nullptr)
    {
        QVariantMap row{{QStringLiteral("SMPID"), ASMPID},
                        {QStringLiteral("INVID"), QString::fromLatin1(AINVID)},
                        {QStringLiteral("PARAM_DESC"), AKey},
                        {QStringLiteral("MESVALUE"), AValue}};
        if (AChar) row.insert(QStringLiteral("MESCHAR"), QString::fromLatin1(AChar));
        Row(Table(QStringLiteral("MES_L01VAL01")), row);
    }
    // Loads without unit system, selectors or range settings, so the IDs and options alone decide
    // the result. The data type must have been added to the database before.
    bool Load(const QStringList& AIDs, TMESLoadOptions AOptions = 0, const char* ADataType = "L01")
    {
        return loaded->LoadDataType(*db, *DatabaseType(ADataType), QString(), nullptr, nullptr, AOptions,
                                    AIDs);
    }
    int Field(const char* AName)
    {
        return loaded->LoadedDataTypeTable()->FindFieldIndex(QString::fromLatin1(AName));
    }
    // ARecord must be below the record count, which is why tests assert the count before reading
    // cells.
    QString At(int ARecord, const char* AField)
    {
        return loaded->LoadedDataTypeTable()->GetRecord(ARecord)->GetValue(Field(AField));
    }

    // One object serves all loads of a test; a further load replaces the records of the one
    // before.
    QuarvoPtr<TYClass_DBData_DataType> loaded;
};
class LoadedDataType : public DatabaseTest::OnNewSQLiteFile<LoadedDataTypeBase> {};

TEST_F(LoadedDataType, AnEmptyIDListReadsNothingAndCountsAsLoaded)
{
    // A sample is registered on purpose: zero records then shows that an empty list selects
    // nothing, not everything.
    Register(1, "ABC1230001GWM001", "L01");
    ASSERT_TRUE(Load({}));
    EXPECT_TRUE(loaded->StateLoaded);
    EXPECT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 0);
    // The parameter columns exist although there are no records, so callers can look up fields
    // after an empty load.
    EXPECT_GT(loaded->LoadedDataTypeTable()->FieldDefs()->Count(), MESPARAM_DATATYPE_ParameterStart);
}

TEST_F(LoadedDataType, ValueRowsFillTheirParameterOnceAndRegisterRowsKeepTheirRecords)
{
    Register(1, "ABC1230001GWM001", "L01");
    Register(2, "ABC1230001GWM001", "L01", QDate(2025, 3, 2));
    Register(3, "ABC1230001GWM002", "W01");  // another data type
    Value(1, "ABC1230001GWM001", Key("NO3"), 1.5, "<");
    // The first row of a parameter wins: NO3 stays 1.5 and 9.5 is dropped, without a second record
    // for the sample.
    Value(1, "ABC1230001GWM001", Key("NO3"), 9.5);                // a second row of the parameter
    Value(1, "ABC1230001GWM001", QStringLiteral("L0100000"), 7);  // no parameter ID
    ASSERT_TRUE(Load({QStringLiteral("ABC1230001GWM001")}, MESLoadOption(mlopt_LoadExtMesVal)));
    ASSERT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 2);
    EXPECT_EQ(At(0, "SMPID"), QStringLiteral("1"));
    EXPECT_EQ(At(0, "NO3").toDouble(), 1.5);
    EXPECT_EQ(At(0, "SMPDATE"), QStringLiteral("01.03.2025"));
    const TMEMClass_MesValueExtension* ext =
        loaded->LoadedDataTypeTable()->GetRecord(0)->GetValueExtRead(Field("NO3"));
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->MesChar(), QStringLiteral("<"));
    EXPECT_EQ(At(1, "SMPID"), QStringLiteral("2"));
    // Sample 2 has no value rows, yet its register row still yields a record, with NO3 empty.
    EXPECT_EQ(At(1, "NO3"), QString());
    QStringList invids;
    loaded->GetLoadedInvidList(invids);
    // Both records belong to the same INVID, which is listed once.
    EXPECT_EQ(invids, QStringList{QStringLiteral("ABC1230001GWM001")});
}

TEST_F(LoadedDataType, SampleTableRowsAndSeveralIDsInTheirOrder)
{
    Register(1, "ABC1230001GWM001", "W01");
    Register(2, "ABC1230001GWM002", "W01");
    Row(Table(QStringLiteral("MES_W01TAB01")), {{QStringLiteral("SMPID"), 1},
                                                {QStringLiteral("INVID"), QStringLiteral("ABC1230001GWM001")},
                                                {QStringLiteral("PH"), 7.25}});
    Row(Table(QStringLiteral("MES_W01TAB01")), {{QStringLiteral("SMPID"), 2},
                                                {QStringLiteral("INVID"), QStringLiteral("ABC1230001GWM002")},
                                                {QStringLiteral("NOTE"), QStringLiteral("clear")}});
    // The IDs are passed in the reverse of the registration order, so record 0 being sample 2
    // shows that the result follows the list.
    ASSERT_TRUE(Load({QStringLiteral("ABC1230001GWM002"), QStringLiteral("ABC1230001GWM001")}, 0, "W01"));
    ASSERT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 2);
    EXPECT_EQ(At(0, "NOTE"), QStringLiteral("clear"));
    EXPECT_EQ(At(1, "PH").toDouble(), 7.25);
    // By SMPID, and a wildcard pattern alone.
    ASSERT_TRUE(Load({QStringLiteral("2")}, MESLoadOption(mlopt_LoadSMPIds), "W01"));
    ASSERT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 1);
    EXPECT_EQ(At(0, "NOTE"), QStringLiteral("clear"));
    ASSERT_TRUE(Load({QStringLiteral("ABC1230001%")}, 0, "W01"));
    EXPECT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 2);
}

TEST_F(LoadedDataType, AWildcardAmongSeveralIDsIsRefused)
{
    // The error is caught by hand because its text is checked too. FAIL leaves the test function
    // if Load returns normally, so the check on StateLoaded is reached only after the exception.
    try {
        Load({QStringLiteral("ABC123%"), QStringLiteral("ABC1230001GWM001")});
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().join(QLatin1Char('\n')).contains(QLatin1String(kMesLoadWildcardError)));
    }
    EXPECT_FALSE(loaded->StateLoaded);
}

TEST_F(LoadedDataType, ACancelClearsTheTableAndReportsFailure)
{
    QStringList ids;
    for (int i = 0; i < 150; ++i) {
        // Pads the number to three digits: i = 7 gives "ABC1230001GWM007" with SMPID 8, so all 150
        // IDs are distinct.
        const QString invid = QStringLiteral("ABC1230001GWM%1").arg(i, 3, 10, QLatin1Char('0'));
        Register(i + 1, invid.toLatin1().constData(), "L01");
        ids << invid;
    }
    RecordingActionWindow window;
    // The window must exist before Load starts and stay in scope while it runs, as it is what
    // delivers the cancel.
    window.CancelAfter = 1;
    EXPECT_FALSE(Load(ids));
    EXPECT_FALSE(loaded->StateLoaded);
    EXPECT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 0);
}

TEST_F(LoadedDataType, ChildSamplesAreFoundByBoundValues)
{
    auto columns = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    Link().CreateTabStructureFromTable(db->SQL_GetTableName(QStringLiteral("MESREG")), columns.get());
    // The column is added only when the register lacks it, since adding an existing column would
    // be an error.
    if (!columns->FieldDefs()->HasField(QStringLiteral("PARSMPID")))
        Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD PARSMPID INTEGER")
                              .arg(db->SQL_GetTableName(QStringLiteral("MESREG"))));
    Row(db->SQL_GetTableName(QStringLiteral("MESREG")),
        {{QStringLiteral("SMPID"), 5},
         {QStringLiteral("INVID"), QStringLiteral("P")},
         {QStringLiteral("PARSMPID"), 1},
         {QStringLiteral("DAT_TYPE"), QStringLiteral("C'2")}});
    QStringList children;
    // The quote in the descriptor would end a text literal if it were pasted into the statement;
    // finding sample 5 shows that it is bound. The parent, 1, needs no register row of its own.
    TYClass_DBData_DataType::GetChildSMPIDs(*db, QStringLiteral("C'2"), 1, children);
    EXPECT_EQ(children, QStringList{QStringLiteral("5")});
}

TEST_F(LoadedDataType, TheCollectionKeepsOneLoadedTypePerDescriptor)
{
    QuarvoPtr<TYClass_DBData_DataTypes> types = TY_Quarvo::CreateRoot<TYClass_DBData_DataTypes>();
    TYClass_DBData_DataType* l01 = types->NeedMesdataDataType(*DatabaseType("L01"), true);
    EXPECT_EQ(types->NeedMesdataDataType(*DatabaseType("L01"), true), l01);
    EXPECT_EQ(types->FindMesdataDataType(QStringLiteral("l01")), l01);
    // Being in the collection is not the same as being loaded: the entry exists here, but
    // StateLoaded is still false.
    EXPECT_FALSE(types->HasLoadedMesdataDataType(QStringLiteral("L01")));
    // The explicit QStringList picks the list overload; bare braces would also fit the one taking
    // a QString. An empty list is enough to set StateLoaded.
    ASSERT_TRUE(l01->LoadDataType(*db, *DatabaseType("L01"), QString(), nullptr, nullptr, 0, QStringList{}));
    EXPECT_EQ(types->FindLoadedMesdataDataType(QStringLiteral("L01")), l01);
    types->UnloadMesdataDataTypes();
    EXPECT_EQ(types->FindLoadedMesdataDataType(QStringLiteral("L01")), nullptr);
}

// The samples of object 1 of ABC123: "GWM001" from 2 m, "GWM002" from 4 m.
class SampleTopsLoader : public IQuarvoObjectLoader {
public:
    // Stands in for the real object loader and counts its calls. It expects a request for table
    // type 9 alone and answers with a table of INVIDs and their tops.
    void LoadQuarvoObject(TYClass_QuarvoObject& AObject, TYClass_Database*, const QString&, quint32 AObjectID,
                          const TLTO_TabSet& ALoadSet, const TLTO_TabSet&, TObjectLoadOptions,
                          const QString&) override
    {
        ++Loads;
        EXPECT_TRUE(ALoadSet.test(9));
        EXPECT_EQ(ALoadSet.count(), 1u);
        auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        structure->GetDescription()->SetTab_Desc(QStringLiteral("SMP"));
        structure->GetDescription()->SetTab_Type(9);
        structure->GetFieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0);
        structure->GetFieldDefs()->AddField(QStringLiteral("INVZBEG"), QStringLiteral("N"), 10, 2);
        TYClass_Table* samples = AObject.TABLES_CreateObjectTable(*structure);
        // The table is created before this return, so another object gets an empty sample table
        // rather than none.
        if (AObjectID != 1) return;
        for (const auto& [invid, top] :
             {std::pair{"ABC1230001GWM001", "2"}, std::pair{"ABC1230001GWM002", "4"}}) {
            TYClass_Record* r = samples->AppendRecord();
            // The indexes 0 and 1 follow the order of the AddField calls above; reordering those
            // fields would swap INVID and top.
            r->SetValue(0, QString::fromLatin1(invid));
            r->SetValue(1, QString::fromLatin1(top));
        }
    }
    int Loads = 0;
};

TEST_F(LoadedDataType, WithAnOffsetTheDepthIsTheSampleTopPlusTheOffsetInCentimetres)
{
    ASSERT_TRUE(Add("X01"));
    SampleTopsLoader samples;
    SetQuarvoObjectLoader(&samples);
    // Resets the global loader even when an ASSERT leaves the test early. It is declared after
    // samples and so destroyed before it, which keeps the global pointer from outliving the
    // loader.
    struct TRestore {
        ~TRestore() { SetQuarvoObjectLoader(nullptr); }
    } restore;
    Register(1, "ABC1230001GWM002", "X01");
    Register(2, "ABC1230001GWM001", "X01");
    Register(3, "ABC1230001GWM003", "X01");  // no such sample: the depth stays empty
    for (const auto& [id, invid] : {std::pair{1, "ABC1230001GWM002"}, std::pair{2, "ABC1230001GWM001"},
                                    std::pair{3, "ABC1230001GWM003"}})
        Row(Table(QStringLiteral("MES_X01TAB01")), {{QStringLiteral("SMPID"), id},
                                                    {QStringLiteral("INVID"), QString::fromLatin1(invid)},
                                                    {QStringLiteral("OFFS"), 50}});
    ASSERT_TRUE(Load({QStringLiteral("ABC1230001%")}, MESLoadOption(mlopt_SortByDepth), "X01"));
    ASSERT_EQ(loaded->LoadedDataTypeTable()->GetRecordCount(), 3);
    QStringList depths;
    for (int i = 0; i < 3; ++i)
        depths << At(i, "SMPID") + QLatin1Char('=') + At(i, "DEPTH");
    // Sorted by depth; a record without one first.
    EXPECT_EQ(depths, (QStringList{QStringLiteral("3="), QStringLiteral("2=2.5"), QStringLiteral("1=4.5")}));
    // All three samples belong to object 1, so its tops are fetched once and not per record.
    EXPECT_EQ(samples.Loads, 1);
}

}  // namespace
