#include "graphics/logs/TYClass_ValueAxisParams.h"

QUARVO_CLASS_IMPL(TYClass_ExtValueAxisRange)
QUARVO_ITEMS_IMPL(TYClass_ExtValueAxisRange)
QUARVO_CLASS_IMPL(TYClass_ValueAxisParams)
QUARVO_ITEMS_IMPL(TYClass_ValueAxisParams)

void TYClass_ExtValueAxisRange::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetMinRange(100);
    if (created.Created(4)) SetRangeDataSerie(1);
}

QString TYClass_ExtValueAxisRange::GetUserClassName() const
{
    return GetResString(1555);
}

void TYClass_ExtValueAxisRange::ResetRangeValues()
{
    UpperRange = 0;
    LowerRange = 0;
    UpperRangeOK = false;
    LowerRangeOK = false;
}

void TYClass_ValueAxisParams::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetStep(10);
    if (created.Created(2)) SetAnzahlTeil(1);
    if (created.Created(5)) SetUserBis(100);
    if (created.Created(10)) SetAnzahlHaupt(2);
    if (created.Created(11)) SetDecimals(2);
    if (created.Created(12)) SetRoundAuto(true);
    if (created.Created(13)) SetRoundPercent(5);
    if (created.Created(19)) SetDrawAxis(true);
}

void TYClass_ValueAxisParams::InitRuntime()
{
    inherited::InitRuntime();
    GesamtMin = 1.7e38;
    GesamtMax = -1.7e38;
    ActGraphicWide = -1;
    LogMulti = 1;
}
