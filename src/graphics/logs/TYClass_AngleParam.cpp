/*
 * Turns values into drawn angles and sets up the circle segments with their colours. The
 * InitProperties methods give defaults only to items just created, so values that already exist
 * are kept. The coloured segments hold stored source colours and a separate run-time palette,
 * which CalculateGradient fills on request. An angle depends on the direction and on whether the
 * parameter sits inside a circle chart.
 */
#include "graphics/logs/TYClass_AngleParam.h"

#include "graphics/basic/TYClass_ColorPalette.h"

QUARVO_CLASS_IMPL(TYClass_SimpleSegmentDef)
QUARVO_ITEMS_IMPL(TYClass_SimpleSegmentDef)
QUARVO_CLASS_IMPL(TYClass_ColoredSegmentDef)
QUARVO_ITEMS_IMPL(TYClass_ColoredSegmentDef)
QUARVO_CLASS_IMPL(TYClass_SegmentDef)
QUARVO_ITEMS_IMPL(TYClass_SegmentDef)
QUARVO_CLASS_IMPL(TYClass_AngleParam)
QUARVO_ITEMS_IMPL(TYClass_AngleParam)
QUARVO_CLASS_IMPL(TYFrame_DataSeqAngleParam)

void TYClass_SimpleSegmentDef::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetSegmentCount(8);
}

QString TYClass_SimpleSegmentDef::GetUserClassName() const
{
    return GetResString(8206);
}

void TYClass_ColoredSegmentDef::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetSegmentCount(15);
    if (created.Created(2)) {
        // Colour numbers are blue-green-red from the high to the low byte.
        TYClass_ColorPalette* colors = GetSourceColors();
        // The palette is emptied first so that it holds exactly these four colours, and the sort
        // IDs are set last because they follow the finished order.
        colors->FreeAll();
        colors->AddColor(QStringLiteral("0xFF0000"), 0xFF0000);
        colors->AddColor(QStringLiteral("0x008000"), 0x008000);
        colors->AddColor(QStringLiteral("0x00FFFF"), 0x00FFFF);
        colors->AddColor(QStringLiteral("0x0000FF"), 0x0000FF);
        colors->SetSortIDsByOrder();
    }
}

void TYClass_ColoredSegmentDef::InitRuntime()
{
    inherited::InitRuntime();
    // The gradient palette is a root of its own and not one of the declared items, which keeps it
    // out of the stored properties.
    FGradienColors = TY_Quarvo::CreateRoot(TYClass_ColorPalette::QClass);
}

void TYClass_ColoredSegmentDef::DoneRuntime()
{
    FGradienColors.reset();
    inherited::DoneRuntime();
}

TYClass_ColorPalette* TYClass_ColoredSegmentDef::GradienColors() const
{
    return QuarvoCast<TYClass_ColorPalette>(FGradienColors.get());
}

QString TYClass_ColoredSegmentDef::GetUserClassName() const
{
    return GetResString(8205);
}

void TYClass_ColoredSegmentDef::CalculateGradient()
{
    const TYClass_ColorPalette* source = GetSourceColors();
    TYClass_ColorPalette* target = GradienColors();
    // Before InitRuntime and after DoneRuntime there is no target palette, and the call then does
    // nothing.
    if (!source || !target) return;
    std::vector<TWinColor> colors;
    for (int i = 0; i < source->Count(); ++i)
        colors.push_back(source->GetColor(i));
    target->AddGradientColors(colors, SegmentCount());
}

void TYClass_SegmentDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_AngleParam::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(4)) SetZeroPosition(270);
    if (created.Created(5)) SetDirection(rot_negativ);
}

QString TYClass_AngleParam::GetUserClassName() const
{
    return GetResString(1202);
}

const TY_ClassInfo& TYClass_AngleParam::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (HasAsParent(131)) return TYFrame_DataSeqAngleParam::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

bool TYClass_AngleParam::IsCircleChart() const
{
    return HasAsParent(1152);
}

// The sign must agree with the one Angle gives the value. With the defaults, 270 and rot_negativ,
// the result is -270 outside a circle chart and 270 inside one.
qint32 TYClass_AngleParam::GetZeroAngle() const
{
    const qint32 zero = ZeroPosition();
    const bool positive = GetDirection() == rot_positiv;
    if (IsCircleChart()) return positive ? -zero : zero;
    return positive ? zero : -zero;
}

// Zero position and value carry the same sign, so the result is either zero + V or -(zero + V).
// With zero 270 and V 90 in negative direction that is 270 + 90 = 360 inside a circle chart and
// -270 - 90 = -360 elsewhere. Changing the sign rule here alone would turn values against their
// zero position.
double TYClass_AngleParam::Angle(double V) const
{
    const bool positive = GetDirection() == rot_positiv;
    const bool subtract = IsCircleChart() ? positive : !positive;
    return subtract ? GetZeroAngle() - V : GetZeroAngle() + V;
}
