/*
 * Gives the settings of a well column their starting values, names and help, and works out what
 * follows from them. Each InitProperties lets the inherited step run, has InitItems make the
 * declared items, and sets a default only for an ident reported as created. WellWidth is the one
 * width rule; the horizontal scale feeds it either its current values or the ones SaveParams
 * remembered, so a caller can compare both. Table texts and piezometers take their identity from
 * their own ident, so the numbers used here must agree with the item lists in the header.
 */
#include "graphics/logs/TYClass_Well.h"

#include "foundation/graphics/TYClass_Font.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_WellHorScale)
QUARVO_ITEMS_IMPL(TYClass_WellHorScale)
QUARVO_CLASS_IMPL(TYClass_WellSourceOptions)
QUARVO_ITEMS_IMPL(TYClass_WellSourceOptions)
QUARVO_CLASS_IMPL(TYClass_WellGraphicLines)
QUARVO_ITEMS_IMPL(TYClass_WellGraphicLines)
QUARVO_CLASS_IMPL(TYClass_WellGraphicOptions)
QUARVO_ITEMS_IMPL(TYClass_WellGraphicOptions)
QUARVO_CLASS_IMPL(TYClass_WellTextOptions)
QUARVO_ITEMS_IMPL(TYClass_WellTextOptions)
QUARVO_CLASS_IMPL(TYClass_WellTableText)
QUARVO_ITEMS_IMPL(TYClass_WellTableText)
QUARVO_CLASS_IMPL(TYClass_WellText)
QUARVO_ITEMS_IMPL(TYClass_WellText)
QUARVO_CLASS_IMPL(TYClass_Piezometer)
QUARVO_ITEMS_IMPL(TYClass_Piezometer)
QUARVO_CLASS_IMPL(TYClass_Piezometers)
QUARVO_ITEMS_IMPL(TYClass_Piezometers)
QUARVO_CLASS_IMPL(TYClass_Well)
QUARVO_ITEMS_IMPL(TYClass_Well)

qint32 WellWidth(quint16 Scale, qint16 BoreHolePercent, double LargestDiameter, bool UseConstantWide,
                 quint16 ConstantWide)
{
    // The constant width wins before Scale is looked at, so it holds even with a Scale of 0.
    if (UseConstantWide) return ConstantWide;
    // Scale is unsigned, so only 0 ends here; it would otherwise become the divisor below. Example
    // for the rule below: diameter 300, percent 20 and Scale 25 give 300 * 1.2 / 2.5 = 144.
    if (Scale < 1) return 10;
    // Halves go to the even neighbour, as every page value of the logs.
    return qint32(std::nearbyint(LargestDiameter * (BoreHolePercent / 100.0 + 1) / (Scale / 10.0)));
}

// ---- Horizontal scale -----------------------------------------------------------------------------

void TYClass_WellHorScale::InitProperties()
{
    inherited::InitProperties();
    // The numbers given to Created are the idents of the item list. Testing them keeps a default
    // from replacing the value of an item that already existed.
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Scale 10 makes the divisor Scale / 10 equal to 1, so a new column draws the widened diameter
    // unscaled.
    if (created.Created(1)) SetScale(10);
    if (created.Created(3)) SetConstantWide(100);
    if (created.Created(5)) SetLastGraphicWidth(-1);
}

void TYClass_WellHorScale::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_WellHorScale>(Source)) {
        // The remembered values are plain members outside the item list, so they are copied by
        // hand. A further one needs a line here, in SaveParams and in ParamsChanged.
        OldScale = s->OldScale;
        OldUseConstantWide = s->OldUseConstantWide;
        OldConstantWide = s->OldConstantWide;
        OldBoreHolePercent = s->OldBoreHolePercent;
    }
}

double TYClass_WellHorScale::GetBlFactor() const
{
    // Dividing by 100.0 keeps the fraction: 25 percent gives 1.25. A negative percent gives a
    // factor below 1.
    return BoreHolePercent() / 100.0 + 1;
}

double TYClass_WellHorScale::GetOutHorScaleUCS(const QString& UnitSymbol) const
{
    const double mm = Scale() / 10.0;
    // The match is exact, so "MM" takes the way through the unit system.
    if (UnitSymbol.compare(QLatin1String("mm"), Qt::CaseSensitive) == 0) return mm;
    // Starts as the mm value, which is what the caller gets when there is no unit system.
    double converted = mm;
    if (const TYClass_GUnitSystem* units = QuarvoGUnitSystem())
        units->Convert(QStringLiteral("mm"), UnitSymbol, converted, mm);
    return converted;
}

void TYClass_WellHorScale::SaveParams()
{
    OldScale = Scale();
    OldUseConstantWide = UseConstantWide();
    OldConstantWide = ConstantWide();
    OldBoreHolePercent = BoreHolePercent();
}

bool TYClass_WellHorScale::ParamsChanged() const
{
    // Compares the settings that enter WellWidth, not the width itself: a new ConstantWide counts
    // as a change even while UseConstantWide is off. Before the first SaveParams the old side is
    // all zero, so a new scale with its default of 10 reports a change.
    return OldScale != Scale() || OldUseConstantWide != UseConstantWide() ||
           OldConstantWide != ConstantWide() || OldBoreHolePercent != BoreHolePercent();
}

qint32 TYClass_WellHorScale::CalculateCurrentWidth(double LargestDiameter) const
{
    return WellWidth(Scale(), BoreHolePercent(), LargestDiameter, UseConstantWide(), ConstantWide());
}

qint32 TYClass_WellHorScale::CalculatePreviousWidth(double LargestDiameter) const
{
    // Before the first SaveParams the remembered Scale is 0 and the constant width is off, so the
    // result is 10.
    return WellWidth(OldScale, OldBoreHolePercent, LargestDiameter, OldUseConstantWide, OldConstantWide);
}

// ---- Source and graphic ------------------------------------------------------------------------------

void TYClass_WellSourceOptions::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetMFrameObjIndex(1);
}

void TYClass_WellGraphicLines::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_WellGraphicOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetDrawColors(true);
    if (created.Created(5)) SetDrawBackfill(true);
    if (created.Created(6)) SetDrawSpecialCasing(true);
    // Light grey: red, green and blue 200.
    if (created.Created(7)) SetWallColor(0xC8C8C8);
    if (created.Created(9)) SetDrawCasing(true);
    if (created.Created(10)) SetDrawBorehole(true);
}

// ---- Texts
// -------------------------------------------------------------------------------------------------

void TYClass_WellTextOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetDrawDepth(true);
    if (created.Created(4)) SetDrawData(true);
}

namespace {

// The well tables by the ident of their text: name, table type, help topic.
struct TWellTableRow {
    quint8 Ident;
    quint32 Name;
    int TabType;
    qint32 Help;
};
// Idents 3 to 7 are those of the texts in TYClass_WellText_ITEMS; a text that moves there must
// move here too.
constexpr TWellTableRow kWellTables[] = {
    {3, 1132, 4, 1345}, {4, 1133, 5, 1351}, {5, 1134, 6, 1352}, {6, 1135, 7, 1353}, {7, 1136, 8, 1354},
};
// Shares name and help with the row of ident 7; only the table type 0 tells it apart.
constexpr TWellTableRow kOtherWellTable = {0, 1136, 0, 1354};

const TWellTableRow& WellTableRowOf(quint8 Ident)
{
    // Ident 5, for example, stops at the third row: name 1134, table type 6, help 1352.
    for (const TWellTableRow& row : kWellTables)
        if (row.Ident == Ident) return row;
    return kOtherWellTable;
}

}  // namespace

void TYClass_WellTableText::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetDrawText(true);
}

QString TYClass_WellTableText::GetUserClassName() const
{
    return GetResString(WellTableRowOf(Ident).Name);
}

qint32 TYClass_WellTableText::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return WellTableRowOf(Ident).Help;
}

int TYClass_WellTableText::TabType() const
{
    return WellTableRowOf(Ident).TabType;
}

void TYClass_WellText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

std::vector<TYClass_WellTableText*> TYClass_WellText::TableTexts() const
{
    // The pointers are borrowed from the children and may be null, so callers test each one.
    return {TextBorehole(), TextBackfill(), TextWellDesign(), TextSpecial(), TextFilter()};
}

void TYClass_WellText::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (!Schriftart()) return;
    // 3 is the ident of TextMacro in TYClass_WellTableText.
    for (TYClass_WellTableText* text : TableTexts())
        if (text) Schriftart()->CheckCyrillicProperty(text, 3);
}

bool TYClass_WellText::DataTextOn() const
{
    if (!WellTextOptions() || !WellTextOptions()->DrawData()) return false;
    // Only the switch is tested: a text that is on with an empty macro still counts.
    for (const TYClass_WellTableText* text : TableTexts())
        if (text && text->DrawText()) return true;
    return false;
}

// ---- Piezometers
// -------------------------------------------------------------------------------------------

void TYClass_Piezometer::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetDrawPiezometer(true);
}

QString TYClass_Piezometer::GetUserClassName() const
{
    return GetResString(3248) + QLatin1Char(' ') + QString::number(int(Ident) - 1);
}

void TYClass_Piezometers::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetAutoOffsets(true);
}

TYClass_Piezometer* TYClass_Piezometers::Piezometer(int Index) const
{
    // Piezometer n is ident n + 1.
    if (Index >= 1 && Index <= 8) return QuarvoCast<TYClass_Piezometer>(GetChild(quint8(Index + 1)));
    // Reached by index 9, and also by 0, negative numbers and 10 or more.
    return Piezometer9();
}

bool TYClass_Piezometers::HidePiezometer(int Index) const
{
    // Must come before the lookup, which would answer an index of 10 with Piezometer9 and so with
    // its switch.
    if (Index > 9) return false;
    const TYClass_Piezometer* p = Piezometer(Index);
    return p && !p->DrawPiezometer();
}

// ---- The column
// ----------------------------------------------------------------------------------------------

void TYClass_Well::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_Well::TreeChildren() const
{
    TLogTreeChildren shown;
    // The scale parameters, when the column has them, stand ahead of its own children, which
    // follow in ident order.
    if (TYClass_ScaleParams* scale = LogScaleParamsNode(*this)) shown.push_back({scale, false});
    for (TY_Quarvo* child : std::initializer_list<TY_Quarvo*>{
             WellHorScale(), WellSourceOptions(), WellGraphicOptions(), WellText(), Piezometers()})
        shown.push_back({child, false});
    return shown;
}

void TYClass_Well::LoadSgnSymTabs()
{
    TYClass_WellGraphicOptions* graphic = WellGraphicOptions();
    // Without graphic options the tables are loaded for 0 in place of WellTRC.
    LoadLogSgnSymTabs(*this, graphic ? graphic->WellTRC() : 0);
}
