/*
 * Sets up a keyboard shortcut and a group of load options from their item tables, and decides when
 * a shortcut is complete and when two are equal.
 */
#include "model/measurements/model/TYClass_ShortCut.h"

#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_ShortCut)
QUARVO_ITEMS_IMPL(TYClass_ShortCut)
QUARVO_CLASS_IMPL(TYClass_MeasurementDataTypeLoadOptions)
QUARVO_ITEMS_IMPL(TYClass_MeasurementDataTypeLoadOptions)

void TYClass_ShortCut::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_ShortCut::IsValidCombination() const
{
    const bool modifier = Shift() || Ctrl() || Alt();
    // Letter and modifier need each other: Ctrl alone or "A" alone is invalid, while neither is
    // valid.
    return Letter().isEmpty() ? !modifier : modifier;
}

bool TYClass_ShortCut::IsSameShortCut(const TYClass_ShortCut* Other) const
{
    // The comparison only reads both objects.
    return Other && const_cast<TYClass_ShortCut*>(this)->Compare_ClassIdenticalWith(
                        const_cast<TYClass_ShortCut*>(Other));
}

void TYClass_MeasurementDataTypeLoadOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults go only to items reported as created by this call.
    if (created.Created(1)) SetUseTimeLineRuler(true);
    if (created.Created(2)) SetInitiallyRecordCount(5000);
    if (created.Created(3)) SetBuildMesFrequency(true);
}

QString TYClass_MeasurementDataTypeLoadOptions::GetUserClassName() const
{
    return GetResString(3452);
}
