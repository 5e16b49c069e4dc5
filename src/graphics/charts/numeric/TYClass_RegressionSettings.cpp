/*
 * Gives the settings of the regression tests their defaults and moves the excluded time slots
 * between their stored items and a table for editing. The table is filled from the slots after
 * creation or loading, edited on its own, and written back only when SaveSettings calls
 * TableToClass. Until then the slots keep their former times.
 */
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/charts/numeric/TRegression.h"

QUARVO_CLASS_IMPL(TYClass_RegressionTTestSettings)
QUARVO_ITEMS_IMPL(TYClass_RegressionTTestSettings)
QUARVO_CLASS_IMPL(TYClass_RegressionChiTestSettings)
QUARVO_ITEMS_IMPL(TYClass_RegressionChiTestSettings)
QUARVO_CLASS_IMPL(TYClass_RegressionFTestSettings)
QUARVO_ITEMS_IMPL(TYClass_RegressionFTestSettings)
QUARVO_CLASS_IMPL(TYClass_Regression_ExcludeTimeSlot)
QUARVO_ITEMS_IMPL(TYClass_Regression_ExcludeTimeSlot)
QUARVO_CLASS_IMPL(TYClass_Regression_ExcludeTimeSlots)
QUARVO_ITEMS_IMPL(TYClass_Regression_ExcludeTimeSlots)
QUARVO_CLASS_IMPL(TYClass_Regression_ExcludeSettings)
QUARVO_ITEMS_IMPL(TYClass_Regression_ExcludeSettings)

void TYClass_RegressionTTestSettings::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults go only to items that InitItems reports as created, so a value that already exists
    // is kept.
    if (created.Created(1)) SetSignifikanz(0.05);
    if (created.Created(2)) SetCuttingType(Calc_TwoSided);
}

QString TYClass_RegressionTTestSettings::GetUserClassName() const
{
    return GetResString(1545);
}

double TYClass_RegressionTTestSettings::CriticalT(const TRegression_ResidualStats& AStats) const
{
    // Every value other than Calc_OneSided is treated as two-sided.
    return CuttingType() == Calc_OneSided ? AStats.CalcCriticalTOneSided(Signifikanz())
                                          : AStats.CalcCriticalTTwoSided(Signifikanz());
}

void TYClass_RegressionChiTestSettings::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetBinCount(5);
}

QString TYClass_RegressionChiTestSettings::GetUserClassName() const
{
    return GetResString(1545);
}

void TYClass_RegressionFTestSettings::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetProbability(0.95);
}

QString TYClass_RegressionFTestSettings::GetUserClassName() const
{
    return GetResString(1545);
}

void TYClass_Regression_ExcludeTimeSlot::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Regression_ExcludeTimeSlot::GetUserClassName() const
{
    return DateTimeToOrderedStr(StartDateTime()) + QStringLiteral(" - ") +
           DateTimeToOrderedStr(EndDateTime());
}

void TYClass_Regression_ExcludeTimeSlots::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Regression_ExcludeTimeSlots::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // A second call must not rebuild the table, because that would throw away edits not yet
    // written back.
    if (FTimeSlotTable) return;
    FTimeSlotTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Column 0 is the start and column 1 the end. TableToClass reads them by the same positions.
    FTimeSlotTable->FieldDefs()->AddTimeStampFieldDef(GetResString(1149));
    FTimeSlotTable->FieldDefs()->AddTimeStampFieldDef(GetResString(1150));
    for (int i = 0; i < Count(); ++i) {
        const TYClass_Regression_ExcludeTimeSlot* slot = SlotAt(i);
        // Items that are not time slots get no record, so record numbers can differ from item
        // numbers.
        if (!slot) continue;
        TYClass_Record* r = FTimeSlotTable->AppendRecord();
        r->SetValueTimeStamp(0, slot->StartDateTime());
        r->SetValueTimeStamp(1, slot->EndDateTime());
    }
}

void TYClass_Regression_ExcludeTimeSlots::DoneRuntime()
{
    // Edits not written back are lost here. With the pointer empty, a later AfterCreateOrLoad
    // builds the table again from the slots.
    FTimeSlotTable.reset();
    inherited::DoneRuntime();
}

void TYClass_Regression_ExcludeTimeSlots::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = 203;
}

void TYClass_Regression_ExcludeTimeSlots::TableToClass()
{
    // Must come before Clear(): without a table there is nothing to rebuild from, and all slots
    // would be lost.
    if (!FTimeSlotTable) return;
    Clear();
    for (int i = 0; i < FTimeSlotTable->GetRecordCount(); ++i) {
        const TYClass_Record* r = FTimeSlotTable->GetRecord(i);
        double from = r->GetValueTimeStamp(0);
        double to = r->GetValueTimeStamp(1);
        // A record from 45010 to 45000 becomes a slot from 45000 to 45010. Only the local values
        // are swapped; the table keeps what was entered.
        if (to < from) std::swap(from, to);
        // A slot without duration is not stored, but its record stays in the table until the table
        // is built anew.
        if (from == to) continue;
        auto* slot = AddClassToCollection<TYClass_Regression_ExcludeTimeSlot>();
        slot->SetStartDateTime(from);
        slot->SetEndDateTime(to);
    }
}

void TYClass_Regression_ExcludeSettings::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Regression_ExcludeSettings::GetUserClassName() const
{
    return GetResString(10155);
}

void TYClass_Regression_ExcludeSettings::SaveSettings()
{
    GetRegression_ExcludeTimeSlots()->TableToClass();
}
