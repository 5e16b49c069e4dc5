/*
 * Prepares the depth intervals in which a log shows geothermal values, and tells whether a further
 * borehole can still add to them. PrepareIntervalls has to run first, since IsHelpFullObject looks
 * only at CalcIntervalls. Between the two, the covered range of each interval is widened from
 * outside through MinDepth and MaxDepth.
 */
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Numbers.h"

QUARVO_CLASS_IMPL(TYClass_LogLayerQueryGeothermic)
QUARVO_ITEMS_IMPL(TYClass_LogLayerQueryGeothermic)

void TYClass_LogLayerQueryGeothermic::InitProperties()
{
    inherited::InitProperties();
    // Defaults go only to items that InitItems reports as newly created.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetIntervalls(QStringLiteral("40,50,60,70,80,90,100,130"));
    if (created.Created(3)) SetEndDepth(130);
}

void TYClass_LogLayerQueryGeothermic::InitRuntime()
{
    inherited::InitRuntime();
    CalcIntervalls.FreeAll();
}

void TYClass_LogLayerQueryGeothermic::DoneRuntime()
{
    CalcIntervalls.FreeAll();
    inherited::DoneRuntime();
}

QString TYClass_LogLayerQueryGeothermic::GetUserClassName() const
{
    return GetResString(3167);
}

qint32 TYClass_LogLayerQueryGeothermic::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 6738;
}

bool TYClass_LogLayerQueryGeothermic::PrepareIntervalls()
{
    CalcIntervalls.FreeAll();
    switch (GeothermicDisplay()) {
    case lqgtd_Intervalls: {
        QStringList parts;
        SplitText(Intervalls(), QLatin1Char(','), parts, true, true);
        double top = 0;
        for (const QString& part : parts) {
            double bottom = 0;
            // Skips text that is no number and a bottom that is not below the last one kept.
            // "40,x,30,50" gives 0 to 40 and 40 to 50, so the intervals join without gaps.
            if (!TryStrToFloatPointOut(part, bottom) || !(bottom > top)) continue;
            CalcIntervalls.Add(TGeothermicIntervall::Create(top, bottom));
            top = bottom;
        }
        break;
    }
    case lqgtd_SingleLog:
        if (EndDepth() > 0) CalcIntervalls.Add(TGeothermicIntervall::Create(0, EndDepth()));
        break;
    // The display by layers needs no intervals, so the result is false there.
    default: break;
    }
    return CalcIntervalls.Count() > 0;
}

bool TYClass_LogLayerQueryGeothermic::IsHelpFullObject(double Top, double Bottom) const
{
    for (int i = 0; i < CalcIntervalls.Count(); ++i) {
        const TGeothermicIntervall* iv = CalcIntervalls.At(i);
        double a = 0, b = 0;
        // Tests the uncovered part above the covered range, then the one below it. With 0 to 30 of
        // 0 to 40 covered, only 30 to 40 is left: a borehole from 25 to 35 helps, one from 5 to 25
        // does not.
        if (iv->MinDepth > iv->HG && IntervalOverlap(a, b, iv->HG, iv->MinDepth, Top, Bottom)) return true;
        if (iv->MaxDepth < iv->LG && IntervalOverlap(a, b, iv->MaxDepth, iv->LG, Top, Bottom)) return true;
    }
    return false;
}
