/*
 * Checks the regression settings objects from three sides: the defaults of fresh settings and the
 * critical t they yield, the trip of exclude time slots through their editing table, and a
 * write-back with no table present. The objects are filled through setters, passed through Bytes
 * and Loaded where storage matters, and read again. The slot test follows one path: collection,
 * stored bytes, loaded copy, table records, and back to the collection on SaveSettings.
 */
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/numeric/RegressionTestData_test.h"
#include "graphics/charts/numeric/TRegression.h"

namespace {

class RegressionSettings : public ChartsTest {};

TEST_F(RegressionSettings, TheTestSettingsDefaultsAndTheCriticalTTheyChoose)
{
    auto t = TY_Quarvo::CreateRoot<TYClass_RegressionTTestSettings>();
    auto chi = TY_Quarvo::CreateRoot<TYClass_RegressionChiTestSettings>();
    auto f = TY_Quarvo::CreateRoot<TYClass_RegressionFTestSettings>();
    EXPECT_EQ(t->Signifikanz(), 0.05);
    EXPECT_EQ(t->CuttingType(), Calc_TwoSided);
    EXPECT_EQ(chi->BinCount(), 5);
    EXPECT_EQ(f->Probability(), 0.95);
    // The casts give the braces one common pointer type, since three different pointer types could
    // not form a single list.
    for (TY_Quarvo* s : {static_cast<TY_Quarvo*>(t.get()), static_cast<TY_Quarvo*>(chi.get()),
                         static_cast<TY_Quarvo*>(f.get())}) {
        EXPECT_EQ(s->GetUserClassName(), QStringLiteral("Preferences"));
        EXPECT_EQ(s->GetImageIndex(), 33);
    }

    Eigen::MatrixXd x;
    Eigen::VectorXd y;
    regression_testdata::StackLoss(x, y);
    auto reg = TRegression::CreateCustomRegression(x, y, true);
    const TRegression_ResidualStats* res = reg->GetResidualStatistic();
    ASSERT_NE(res, nullptr);
    // Stack loss has 21 observations, three inputs and a constant, which leaves 21 - 4 = 17
    // degrees of freedom; the two-sided 5 % point of t is then about 2.110.
    EXPECT_NEAR(t->CriticalT(*res), 2.10981557783, 5e-12);
    t->SetCuttingType(Calc_OneSided);
    // With the whole 5 % in one tail the threshold drops to about 1.740.
    EXPECT_NEAR(t->CriticalT(*res), 1.739607, 5e-7);

    // Stored and loaded with their values.
    t->SetSignifikanz(0.01);
    chi->SetBinCount(7);
    EXPECT_EQ(Loaded<TYClass_RegressionTTestSettings>(Bytes(*t))->Signifikanz(), 0.01);
    EXPECT_EQ(Loaded<TYClass_RegressionTTestSettings>(Bytes(*t))->CuttingType(), Calc_OneSided);
    EXPECT_EQ(Loaded<TYClass_RegressionChiTestSettings>(Bytes(*chi))->BinCount(), 7);
}

TEST_F(RegressionSettings, TheEditingTableWritesSortedSlotsBackAndDropsEmptyOnes)
{
    auto settings = TY_Quarvo::CreateRoot<TYClass_Regression_ExcludeSettings>();
    EXPECT_EQ(settings->GetUserClassName(), QStringLiteral("Exclude values"));
    TYClass_Regression_ExcludeTimeSlots* timeSlots = settings->GetRegression_ExcludeTimeSlots();
    auto* first = timeSlots->AddClassToCollection<TYClass_Regression_ExcludeTimeSlot>();
    first->SetStartDateTime(45000.25);
    first->SetEndDateTime(45001.5);
    EXPECT_EQ(first->GetUserClassName(),
              DateTimeToOrderedStr(45000.25) + QStringLiteral(" - ") + DateTimeToOrderedStr(45001.5));

    // A loaded collection offers its timeSlots for editing.
    auto loaded = Loaded<TYClass_Regression_ExcludeSettings>(Bytes(*settings));
    TYClass_Table* table = loaded->GetRegression_ExcludeTimeSlots()->TimeSlotTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(table->FieldDefs()->Count(), 2);
    EXPECT_DOUBLE_EQ(table->GetRecord(0)->GetValueTimeStamp(0), 45000.25);
    EXPECT_DOUBLE_EQ(table->GetRecord(0)->GetValueTimeStamp(1), 45001.5);

    // A reversed record is turned round, an empty one dropped.
    TYClass_Record* reversed = table->AppendRecord();
    reversed->SetValueTimeStamp(0, 45010.75);
    reversed->SetValueTimeStamp(1, 45009);
    TYClass_Record* empty = table->AppendRecord();
    empty->SetValueTimeStamp(0, 45020);
    empty->SetValueTimeStamp(1, 45020);
    loaded->SaveSettings();
    TYClass_Regression_ExcludeTimeSlots* written = loaded->GetRegression_ExcludeTimeSlots();
    // Three records go in and two slots come out: the loaded slot and the one from 45009 to
    // 45010.75. The record whose start and end are both 45020 has no length.
    ASSERT_EQ(written->Count(), 2);
    EXPECT_DOUBLE_EQ(written->SlotAt(1)->StartDateTime(), 45009);
    EXPECT_DOUBLE_EQ(written->SlotAt(1)->EndDateTime(), 45010.75);
    EXPECT_DOUBLE_EQ(written->SlotAt(0)->StartDateTime(), 45000.25);
}

TEST_F(RegressionSettings, WritingBackWithoutAnEditingTableChangesNothing)
{
    QuarvoPtr<TY_Quarvo> bare = TY_Quarvo::CreateBare(TYClass_Regression_ExcludeTimeSlots::QClass, nullptr);
    auto* timeSlots = static_cast<TYClass_Regression_ExcludeTimeSlots*>(bare.get());
    timeSlots->InitProperties();
    auto* slot = timeSlots->AddClassToCollection<TYClass_Regression_ExcludeTimeSlot>();
    slot->SetStartDateTime(1);
    slot->SetEndDateTime(2);
    // The bare object has no table; this assertion makes sure the next call really takes the path
    // without one.
    ASSERT_EQ(timeSlots->TimeSlotTable(), nullptr);
    timeSlots->TableToClass();
    // A write-back that cleared the slots first and then found no table would leave 0 here.
    EXPECT_EQ(timeSlots->Count(), 1);
}

}  // namespace
