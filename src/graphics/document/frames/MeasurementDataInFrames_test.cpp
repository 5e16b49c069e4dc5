// The measurement data the elements of an object frame load through the
// frame's measurement-data list, on a database with the measurement data
// type "L01" (NO3, REMARK, SEEN) beside the fixture's locations: SQLite in
// the plain run, each server in its suite.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <gtest/gtest.h>

namespace {

// Adds measurement data to the frames fixture. Installation and set-up build on the FramesBase
// step and therefore call it first, while removal undoes the measurement part before the base's.
class MeasurementFramesBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoMeasurementsModelClasses();
        FramesBase::RegisterClasses();
    }
    void InstallService() override
    {
        FramesBase::InstallService();
        System = MeasurementsDatabaseTesting::MakeSystemDescription();
        // A plain pointer is passed, so System must stay alive until RemoveService sets it back to
        // null.
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(System.get());
        RegisterQuarvoMeasurementDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoMeasurementDatabaseServices();
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(nullptr);
        FramesBase::RemoveService();
    }
    void SetUp() override
    {
        FramesBase::SetUp();
        // Database is used and not db, because FramesBase::SetUp has released db into the
        // program's database list by now. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(MEASUREMENTS_ROOT_AddDataType(
            *Database, System->DATATYPE_COMPLEX_FindDataType(QStringLiteral("L01")), 0, {},
            {QStringLiteral("GWM")}));
        Writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    }
    void DropTables() override
    {
        FramesBase::DropTables();
        // The names are put together from type and suffix, as in MES_L01TAB01, before Table
        // completes them; tables that do not exist are skipped.
        for (const char* suffix : {"TAB01", "TAB02", "VAL01", "TXT01", "DAT01"}) {
            const QString name = Table(QStringLiteral("MES_L01") + QString::fromLatin1(suffix));
            if (Link().TableInDBExists(name)) Link().DropTableInDB(name);
        }
    }
    TYClass_MeasurementDataType& L01() const
    {
        // The found type is dereferenced, so this may be called only once SetUp has added L01 to
        // the database.
        return *MeasurementDescriptionOf(*Database)->DATATYPE_COMPLEX_FindDataType(QStringLiteral("L01"));
    }
    // Writes one sample straight to the database, past the frame. The date is fixed, so two calls
    // for the same ID differ in their NO3 value only.
    void Sample(const QString& AInvid, const char* ANO3)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        L01().FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(table->FieldDefs(), dtfltp_CompleteTable);
        TYClass_Record* record = table->AppendRecord();
        record->SetValue(mrf_INVID, AInvid);
        record->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
        record->SetValue(mrf_SMPDATE, QStringLiteral("01.03.2025"));
        // NO3 belongs to the data type, so its column is looked up by name, while the mrf_
        // constants name their columns directly.
        record->SetValue(L01().FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("NO3")),
                         QString::fromLatin1(ANO3));
        Writer->MesRecordAction(*Database, L01(), *record, tecmd_insert, 0);
    }
    // -1 means that the ID has no entry or that L01 was not loaded for it; 0 means that it was
    // loaded and has no rows.
    static int Records(const TYClass_MesdataInvidList& AList, const QString& AInvid)
    {
        const TYClass_DBData_Measurements* entry = AList.GetInvidMesdataData(AInvid);
        const TYClass_DBData_DataType* loaded =
            entry ? entry->DBData_DataTypes()->FindLoadedMesdataDataType(QStringLiteral("L01")) : nullptr;
        return loaded ? loaded->LoadedDataTypeTable()->GetRecordCount() : -1;
    }

    QuarvoPtr<TYClass_MeasurementDescription> System;
    QuarvoPtr<TYClass_DBData_Measurements> Writer;
};
class FrameSystemsMeasurementData : public DatabaseTest::OnSystemUnderTest<MeasurementFramesBase> {};

// The element stands directly in the graphic, so there is no frame to supply a list or a
// description.
TEST_F(FrameSystemsMeasurementData, OutsideAFrameTheMeasurementOperationsAnswerNeutrally)
{
    auto* element = Graphic->AddElement<TYTest_RectElement>();
    EXPECT_EQ(element->DATA_GetMesdataInvidList(), nullptr);
    EXPECT_EQ(element->DATA_GetMeasurementDescription(), nullptr);
    element->DATA_LoadMessData(QStringLiteral("ABC1230001"), {QStringLiteral("L01")});
    // The old entry shows that the names are emptied and not just left as they were; the inventory
    // IDs are checked the same way below.
    QStringList names{QStringLiteral("old")};
    element->GetMesProgramFieldNames(QStringLiteral("L01"), QString(), false, names);
    EXPECT_TRUE(names.isEmpty());
    names = {QStringLiteral("old")};
    element->DATA_GetINVIDList(0, 1, names);
    EXPECT_TRUE(names.isEmpty());
    // A parameter that cannot be resolved comes back in square brackets, an empty one stays empty.
    EXPECT_EQ(element->GetMesParamUIName(QStringLiteral("L01:NO3")), QStringLiteral("[L01:NO3]"));
    EXPECT_EQ(element->GetMesParamUIName(QString()), QString());
}

TEST_F(FrameSystemsMeasurementData, AChildLoadsTheDataOfItsFrameObjectUntilTheFrameIsCleared)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto* child = frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    // Number 2 is location B2, as Result counts from 1.
    auto result = Result({2}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    frame->DATA_ConnectAndCalcDrawElements();
    TYClass_MesdataInvidList* list = child->DATA_GetMesdataInvidList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, frame->DATA_GetMesdataInvidList());

    // The connection prepared the frame's copy of the database's description.
    const TYClass_MeasurementDescription* description = child->DATA_GetMeasurementDescription();
    ASSERT_NE(description, nullptr);
    EXPECT_NE(description, MeasurementDescriptionOf(*Database));
    EXPECT_NE(description->DATATYPE_COMPLEX_FindDataType(QStringLiteral("L01")), nullptr);
    QStringList names;
    child->GetMesProgramFieldNames(QStringLiteral("L01"), QString(), false, names);
    EXPECT_TRUE(names.contains(QStringLiteral("NO3")) && names.contains(QStringLiteral("REMARK")))
        << names.join(QLatin1Char(',')).toStdString();
    // With true, only NO3 is left of the type's NO3, REMARK and SEEN.
    child->GetMesProgramFieldNames(QStringLiteral("L01"), QString(), true, names);
    EXPECT_EQ(names, QStringList{QStringLiteral("NO3")});
    child->GetMesProgramFieldNames(QString(), QString(), false, names);
    EXPECT_TRUE(names.isEmpty());

    // The location's inventory ID, loaded with its samples.
    QStringList invids;
    child->DATA_GetINVIDList(0, 1, invids);
    ASSERT_EQ(invids.size(), 1);
    EXPECT_EQ(invids.at(0), frame->DATA_GetFirstObject()->ObjectINVID());
    // The samples are written after the frame was connected, so it takes the load below to bring
    // them into the list.
    Sample(invids.at(0), "1.5");
    Sample(invids.at(0), "3");
    child->DATA_LoadMessData(invids, {QStringLiteral("L01")});
    EXPECT_EQ(Records(*list, invids.at(0)), 2);
    const TYClass_Table& table = *list->GetInvidMesdataData(invids.at(0))
                                      ->DBData_DataTypes()
                                      ->FindMesdataDataType(QStringLiteral("L01"))
                                      ->LoadedDataTypeTable();
    // Records count from 0, so record 1 is the second one, expected to hold the 3 written last.
    EXPECT_EQ(table.GetRecord(1)->GetValue(table.FindFieldIndex(QStringLiteral("NO3"))).toDouble(), 3.0);

    // A refresh empties the list, and so does a cleared frame.
    frame->DATA_Refresh(false);
    // The list is emptied and not replaced: the pointer fetched before the refresh is still used
    // here and after DATA_Clear.
    EXPECT_EQ(list->Count(), 0);
    child->DATA_LoadMessData(invids.at(0), {QStringLiteral("L01")});
    // Still 2, because the refresh dropped the loaded data and not the rows in the database.
    EXPECT_EQ(Records(*list, invids.at(0)), 2);
    frame->DATA_Clear(false);
    EXPECT_EQ(list->GetInvidMesdataData(invids.at(0)), nullptr);
}

TEST_F(FrameSystemsMeasurementData, AMultiObjectFrameHoldsOneListForAllItsChildren)
{
    auto* frame = Graphic->AddElement<TYClass_MObjectFrame>();
    auto* first = frame->GroupObjects()->AddClassToCollection<TYTest_UsingElement>();
    auto* second = frame->GroupObjects()->AddClassToCollection<TYTest_UsingElement>();
    // These object numbers count from 1, with 0 for all, unlike the indices passed to
    // DATA_GetINVIDList below.
    first->Used = {1};
    second->Used = {3};
    auto result = Result({1, 2, 3}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    ASSERT_NE(frame->DATA_GetMesdataInvidList(), nullptr);
    EXPECT_EQ(first->DATA_GetMesdataInvidList(), second->DATA_GetMesdataInvidList());
    QStringList one, three;
    first->DATA_GetINVIDList(0, 1, one);
    // Index 2 is the third object of the result, B3.
    second->DATA_GetINVIDList(2, 1, three);
    ASSERT_EQ(one.size(), 1);
    ASSERT_EQ(three.size(), 1);
    Sample(three.at(0), "4");
    // The first child loads both IDs although it names object 1 only; the result lands in the list
    // it shares with the second child.
    first->DATA_LoadMessData(one + three, {QStringLiteral("L01")});
    TYClass_MesdataInvidList& list = *frame->DATA_GetMesdataInvidList();
    // B1 was given no sample, yet it counts 0 and not -1, because its data was loaded and found
    // empty.
    EXPECT_EQ(Records(list, one.at(0)), 0);
    EXPECT_EQ(Records(list, three.at(0)), 1);
    frame->DATA_Clear(false);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
