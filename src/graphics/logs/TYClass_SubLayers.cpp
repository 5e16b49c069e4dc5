/*
 * Gives the sub-layer settings objects their starting values and answers, for the style held in
 * ConfigType, what a log column reads about areas and symbols. An object-type code becomes a
 * ConfigType through kTypeCodes; ConfigType then picks a row of kStyleRows, and the row names the
 * child object to read. The readers fetch items by ident, which works because the area classes
 * share one item layout and the symbol classes another. Where a style has no such object, the
 * readers answer false, 0 or null. TreeChildren has its own switch over ConfigType, so a new style
 * needs a case there as well as its table entries.
 */
#include "graphics/logs/TYClass_SubLayers.h"

#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/logs/TYClass_Log.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <iterator>

// Each class declared with QUARVO_CLASS and QUARVO_ITEMS in the header has its matching pair here;
// a new class needs both lines.
QUARVO_CLASS_IMPL(TYClass_SubLayersVEKTLayers)
QUARVO_ITEMS_IMPL(TYClass_SubLayersVEKTLayers)
QUARVO_CLASS_IMPL(TYClass_SubLayersY1Layers)
QUARVO_ITEMS_IMPL(TYClass_SubLayersY1Layers)
QUARVO_CLASS_IMPL(TYClass_SubLayersY3Layers)
QUARVO_ITEMS_IMPL(TYClass_SubLayersY3Layers)
QUARVO_CLASS_IMPL(TYClass_SubLayersR1Layers)
QUARVO_ITEMS_IMPL(TYClass_SubLayersR1Layers)
QUARVO_CLASS_IMPL(TYClass_SubLayersZ1Layers)
QUARVO_ITEMS_IMPL(TYClass_SubLayersZ1Layers)
QUARVO_CLASS_IMPL(TYClass_SubLayersVEKTSymbols)
QUARVO_ITEMS_IMPL(TYClass_SubLayersVEKTSymbols)
QUARVO_CLASS_IMPL(TYClass_SubLayersZ1Symbols)
QUARVO_ITEMS_IMPL(TYClass_SubLayersZ1Symbols)
QUARVO_CLASS_IMPL(TYClass_SubLayersKORUNEParams)
QUARVO_ITEMS_IMPL(TYClass_SubLayersKORUNEParams)
QUARVO_CLASS_IMPL(TYClass_SubLayersKORUNELines)
QUARVO_ITEMS_IMPL(TYClass_SubLayersKORUNELines)
QUARVO_CLASS_IMPL(TYClass_SubLayersKORUNE)
QUARVO_ITEMS_IMPL(TYClass_SubLayersKORUNE)
QUARVO_CLASS_IMPL(TYClass_SubLayersY1InterbeddingParams)
QUARVO_ITEMS_IMPL(TYClass_SubLayersY1InterbeddingParams)
QUARVO_CLASS_IMPL(TYClass_SubLayersY1InterbeddingLines)
QUARVO_ITEMS_IMPL(TYClass_SubLayersY1InterbeddingLines)
QUARVO_CLASS_IMPL(TYClass_SubLayersY1Interbedding)
QUARVO_ITEMS_IMPL(TYClass_SubLayersY1Interbedding)
QUARVO_CLASS_IMPL(TYClass_SubLayersVEKT)
QUARVO_ITEMS_IMPL(TYClass_SubLayersVEKT)
QUARVO_CLASS_IMPL(TYClass_SubLayersY1)
QUARVO_ITEMS_IMPL(TYClass_SubLayersY1)
QUARVO_CLASS_IMPL(TYClass_SubLayersY3)
QUARVO_ITEMS_IMPL(TYClass_SubLayersY3)
QUARVO_CLASS_IMPL(TYClass_SubLayersR1)
QUARVO_ITEMS_IMPL(TYClass_SubLayersR1)
QUARVO_CLASS_IMPL(TYClass_SubLayersZ1)
QUARVO_ITEMS_IMPL(TYClass_SubLayersZ1)
QUARVO_CLASS_IMPL(TYClass_SubLayers)
QUARVO_ITEMS_IMPL(TYClass_SubLayers)

namespace {

// Style bytes handed to TYClass_Line::SetStyle. They have to agree with the numbering TYClass_Line
// uses.
constexpr quint8 kNoLine = 0;
constexpr quint8 kSolid = 1;
constexpr quint8 kDotted = 3;

// A null line is passed over, so callers can hand in a child accessor's result unchecked.
void SetNewLineStyle(TYClass_Line* Line, quint8 Style)
{
    if (Line) Line->SetStyle(Style);
}

// The area layout; a new LayerBorders gets the style's two lines.
void InitAreaLayout(TY_Quarvo& Areas, const TQuarvoItemsCreated& Created, quint8 Boundaries, quint8 Sides)
{
    // Defaults go only to items reported as created; an item that was already there keeps its
    // value. XOffset, ident 4, gets no default here.
    if (Created.Created(1)) Areas.SetPVBoolean(1, true);
    if (Created.Created(3))
        if (auto* borders = QuarvoCast<TYClass_LayerBorders>(Areas.GetChild(3))) {
            // GetChild takes the ident, 3, and not the further number 2 that CHILD_AT carries in
            // the item list. The cast has to succeed before the two lines can be reached.
            SetNewLineStyle(borders->Boundaries(), Boundaries);
            SetNewLineStyle(borders->Sides(), Sides);
        }
}

// Works on the base type so that both symbol classes can share it. That relies on the idents of
// QUARVO_SUBLAYER_SYMBOL_ITEMS; renumbering an item there means changing the numbers here and in
// the readers below.
void InitSymbolLayout(TY_Quarvo& Symbols, const TQuarvoItemsCreated& Created, qint16 XOffset)
{
    if (Created.Created(1)) Symbols.SetPVBoolean(1, true);
    if (Created.Created(2))
        if (auto* outline = QuarvoCast<TYClass_SignOutLine>(Symbols.GetChild(2)))
            outline->PrepareSymbolSignOutLine();
    // Idents 3 and 4 are XWide and YWide, so a new symbol starts out 40 by 40.
    if (Created.Created(3)) Symbols.SetPVInt16(3, 40);
    if (Created.Created(4)) Symbols.SetPVInt16(4, 40);
    // The offset is the one default in which the two symbol classes differ.
    if (Created.Created(5)) Symbols.SetPVInt16(5, XOffset);
}

}  // namespace

// New borders get solid Boundaries and no Sides, the same pair as Z1.
void TYClass_SubLayersVEKTLayers::InitProperties()
{
    inherited::InitProperties();
    InitAreaLayout(*this, InitItems(QItems), kSolid, kNoLine);
}

// The reverse of VEKT: the Sides are solid and the Boundaries have no line.
void TYClass_SubLayersY1Layers::InitProperties()
{
    inherited::InitProperties();
    InitAreaLayout(*this, InitItems(QItems), kNoLine, kSolid);
}

// Neither line is set visible for new borders. The ME type reads this same object, so a change
// here alters both Y3 and ME.
void TYClass_SubLayersY3Layers::InitProperties()
{
    inherited::InitProperties();
    InitAreaLayout(*this, InitItems(QItems), kNoLine, kNoLine);
}

void TYClass_SubLayersR1Layers::InitProperties()
{
    inherited::InitProperties();
    InitAreaLayout(*this, InitItems(QItems), kNoLine, kNoLine);
}

// Six config types read this object (Z1, Yemen, EN ISO, SEP3, OENORM B 4400 and EN ISO 002), so
// these defaults hold for all six.
void TYClass_SubLayersZ1Layers::InitProperties()
{
    inherited::InitProperties();
    InitAreaLayout(*this, InitItems(QItems), kSolid, kNoLine);
}

// The offset of 80 is twice the default XWide of 40.
void TYClass_SubLayersVEKTSymbols::InitProperties()
{
    inherited::InitProperties();
    InitSymbolLayout(*this, InitItems(QItems), 80);
}

// The flag is true here, while the other TreeChildren methods in this file pass false.
TLogTreeChildren TYClass_SubLayersVEKTSymbols::TreeChildren() const
{
    return {{SymbolSignOutLine(), true}};
}

void TYClass_SubLayersZ1Symbols::InitProperties()
{
    inherited::InitProperties();
    InitSymbolLayout(*this, InitItems(QItems), 0);
}

TLogTreeChildren TYClass_SubLayersZ1Symbols::TreeChildren() const
{
    return {{SymbolSignOutLine(), true}};
}

// ---- Interbedding ---------------------------------------------------------------------------------------

void TYClass_SubLayersKORUNEParams::InitProperties()
{
    inherited::InitProperties();
    // The result is kept in a variable because three separate tests read it after the one
    // InitItems call.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetMaxAnzahl(3);
    if (created.Created(2)) SetMinProzent(10);
    if (created.Created(3)) SetMinBlockHeight(200);
}

void TYClass_SubLayersKORUNELines::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetNewLineStyle(Wechselfolge(), kDotted);
    // Abfolge starts without a line, unlike its two dotted neighbours.
    if (created.Created(2)) SetNewLineStyle(Abfolge(), kNoLine);
    if (created.Created(3)) SetNewLineStyle(Mischgestein(), kDotted);
}

// This level has no values of its own to preset; the defaults are set in the InitProperties of the
// params and lines classes.
void TYClass_SubLayersKORUNE::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_SubLayersKORUNE::TreeChildren() const
{
    return {{SubLayersKORUNEParams(), false}, {SubLayersKORUNELines(), false}};
}

// There is no MinProzent in this variant, so MinBlockHeight is ident 2 here and ident 3 in the
// KORUNE params.
void TYClass_SubLayersY1InterbeddingParams::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetMaxAnzahl(3);
    if (created.Created(2)) SetMinBlockHeight(200);
}

void TYClass_SubLayersY1InterbeddingLines::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetNewLineStyle(Wechselfolge(), kDotted);
}

void TYClass_SubLayersY1Interbedding::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_SubLayersY1Interbedding::TreeChildren() const
{
    return {{SubLayersY1InterbeddingParams(), false}, {SubLayersY1InterbeddingLines(), false}};
}

// The style objects only hold children, so InitItems is enough and its result is not needed.
void TYClass_SubLayersVEKT::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SubLayersY1::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SubLayersY3::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SubLayersR1::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SubLayersZ1::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- The dispatcher ---------------------------------------------------------------------------------------

namespace {

// Which style object answers, by ConfigType.
enum TAreaSource : quint8 { as_None, as_VEKT, as_Y1, as_Y3, as_R1, as_Z1 };
// Kept apart from TAreaSource because a style can have areas without symbols: only VEKT and Z1
// supply a symbol object.
enum TSymbolSource : quint8 { ss_None, ss_VEKT, ss_Z1 };
struct TSubLayerStyleRow {
    TAreaSource Areas;
    TSymbolSource Symbols;
};
// Indexed directly by the ConfigType value, so the order of the rows must follow
// TSubLayerConfigType. Value 10 (ME), for instance, gives areas from Y3 and no symbols.
constexpr TSubLayerStyleRow kStyleRows[] = {
    {as_None, ss_None},  // 0 empty
    {as_VEKT, ss_VEKT},  // 1 VEKT
    {as_None, ss_None},  // 2 KORUNE: interbedding only
    {as_Y1, ss_None},    // 3 Y1
    {as_Y3, ss_None},    // 4 Y3
    {as_R1, ss_None},    // 5 R1
    {as_Z1, ss_Z1},      // 6 Z1
    {as_Z1, ss_Z1},      // 7 Yemen
    {as_Z1, ss_Z1},      // 8 EN ISO
    {as_Z1, ss_Z1},      // 9 SEP3
    {as_Y3, ss_None},    // 10 ME
    {as_Z1, ss_Z1},      // 11 OENORM B 4400
    {as_Z1, ss_Z1},      // 12 EN ISO 002
};

// Guards the index: there are 13 rows, so 12 is the last valid value and a stored 13 falls back to
// row 0, which has neither areas nor symbols. The reference stays valid because the table has
// static lifetime.
const TSubLayerStyleRow& StyleRowOf(quint8 ConfigType)
{
    return ConfigType < std::size(kStyleRows) ? kStyleRows[ConfigType] : kStyleRows[0];
}

// The object-type codes in the order of the style chooser; the last two
// map to a style but are not offered.
struct TSubLayerTypeCode {
    const char* Code;
    TSubLayerConfigType Style;
    bool Offered;
};
// Several codes may share a style, but each code stands here once, so a lookup has at most one
// hit.
constexpr TSubLayerTypeCode kTypeCodes[] = {
    {kSubLayersVEKTObjectType, slcft_vekt, true},
    {"OSKWERT", slcft_vekt, true},
    {"BOKORUNE", slcft_korune, true},
    {"Y1BORLOG", slcft_y1, true},
    {"Y3BORLOG", slcft_y3, true},
    {"MEBORLOG", slcft_me, true},
    {"R1BORLOG", slcft_r1, true},
    {"Z1BORLOG", slcft_z1, true},
    {"YEMENOBJ", slcft_jemen, true},
    {"ENISOBOR", slcft_ENISO, true},
    {"ENISO002", slcft_ENISO002, true},
    {"OENB4400", slcft_OENB4400, true},
    {"PORVIK", slcft_sep3, true},
    {kSubLayersSEP3ObjectType, slcft_sep3, true},
    {"YTBORLOG", slcft_y1, false},
    {"UGBORLOG", slcft_y1, false},
};

}  // namespace

void TYClass_SubLayers::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Joins two resource strings; 5866 is also the name of the Y1 interbedding params.
QString TYClass_SubLayers::GetUserClassName() const
{
    return GetResString(5866) + QStringLiteral(" / ") + GetResString(3150);
}

TSubLayerConfigType TYClass_SubLayers::ConfigTypeOfDesc(const QString& ObjectTypeDesc)
{
    // Offered is not looked at, so "ugborlog" still yields slcft_y1 although the chooser leaves
    // that code out.
    for (const TSubLayerTypeCode& c : kTypeCodes)
        if (ObjectTypeDesc.compare(QLatin1String(c.Code), Qt::CaseInsensitive) == 0) return c.Style;
    return slcft_empty;
}

void TYClass_SubLayers::SetConfigTypeByDesc(const QString& ObjectTypeDesc)
{
    SetConfigType(ConfigTypeOfDesc(ObjectTypeDesc));
}

TSubLayerConfigType TYClass_SubLayers::GetConfigTypeByDesc(const QString& ObjectTypeDesc)
{
    // Changes the object in spite of the Get in the name: an unknown code resets ConfigType to
    // slcft_empty.
    SetConfigTypeByDesc(ObjectTypeDesc);
    return ConfigType();
}

int TYClass_SubLayers::GetConfigTypeList(QStringList& List) const
{
    // The empty line stands for "no style". It is at index 0 only if the caller passes an empty
    // List, since lines are appended and not replaced.
    List.append(QString());
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    int selected = 0;
    for (const TSubLayerTypeCode& c : kTypeCodes) {
        // With no catalogue each entry is skipped, which leaves just the empty line and a result
        // of 0.
        if (!c.Offered || !definitions) continue;
        const TYClass_ObjectType* type = definitions->FindObjectType(QLatin1String(c.Code));
        if (!type) continue;
        List.append(type->DisplayNameCLDefault() + QStringLiteral(" [") + type->Descriptor() +
                    QLatin1Char(']'));
        // A later match overwrites an earlier one. With VEKT current and both its codes in the
        // catalogue, a fresh list has them at 1 and 2, and 2 is returned.
        if (c.Style == ConfigType()) selected = int(List.size()) - 1;
    }
    return selected;
}

TY_Quarvo* TYClass_SubLayers::CurrentAreas() const
{
    // Each case checks the style object before asking it for its areas, so a style child that is
    // absent gives null.
    switch (StyleRowOf(quint8(ConfigType())).Areas) {
    case as_VEKT: return SubLayersVEKT() ? SubLayersVEKT()->SubLayersVEKTLayers() : nullptr;
    case as_Y1: return SubLayersY1() ? SubLayersY1()->SubLayersY1Layers() : nullptr;
    case as_Y3: return SubLayersY3() ? SubLayersY3()->SubLayersY3Layers() : nullptr;
    case as_R1: return SubLayersR1() ? SubLayersR1()->SubLayersR1Layers() : nullptr;
    case as_Z1: return SubLayersZ1() ? SubLayersZ1()->SubLayersZ1Layers() : nullptr;
    case as_None: break;
    }
    // Reached for as_None, which covers the empty style, KORUNE and values beyond the table.
    return nullptr;
}

TY_Quarvo* TYClass_SubLayers::CurrentSymbols() const
{
    switch (StyleRowOf(quint8(ConfigType())).Symbols) {
    case ss_VEKT: return SubLayersVEKT() ? SubLayersVEKT()->SubLayersVEKTSymbols() : nullptr;
    case ss_Z1: return SubLayersZ1() ? SubLayersZ1()->SubLayersZ1Symbols() : nullptr;
    case ss_None: break;
    }
    return nullptr;
}

// The area and symbol layouts are read by ident: one rule for every style.
bool TYClass_SubLayers::DrawAreaComponents() const
{
    const TY_Quarvo* areas = CurrentAreas();
    // DrawSubLayers is not consulted; this reports only the style's own DrawLayers switch.
    return areas && areas->GetPVBoolean(1);
}

qint32 TYClass_SubLayers::AreaXOffset() const
{
    const TY_Quarvo* areas = CurrentAreas();
    // Ident 4 is XOffset in the area layout but YWide in the symbol layout, so the numbers cannot
    // be swapped between the two.
    return areas ? areas->GetPVInt16(4) : 0;
}

TYClass_LayerBorders* TYClass_SubLayers::AreaLayerBorders() const
{
    const TY_Quarvo* areas = CurrentAreas();
    return areas ? QuarvoCast<TYClass_LayerBorders>(areas->GetChild(3)) : nullptr;
}

bool TYClass_SubLayers::DrawSymbolComponents() const
{
    const TY_Quarvo* symbols = CurrentSymbols();
    return symbols && symbols->GetPVBoolean(1);
}

TYClass_SignOutLine* TYClass_SubLayers::SymbolSignOutLine() const
{
    const TY_Quarvo* symbols = CurrentSymbols();
    // Null if the style has no symbols, or if child 2 does not cast to a TYClass_SignOutLine.
    return symbols ? QuarvoCast<TYClass_SignOutLine>(symbols->GetChild(2)) : nullptr;
}

qint32 TYClass_SubLayers::SymbolXOffset() const
{
    const TY_Quarvo* symbols = CurrentSymbols();
    return symbols ? symbols->GetPVInt16(5) : 0;
}

qint32 TYClass_SubLayers::SymbolXWide() const
{
    const TY_Quarvo* symbols = CurrentSymbols();
    return symbols ? symbols->GetPVInt16(3) : 0;
}

qint32 TYClass_SubLayers::SymbolYWide() const
{
    const TY_Quarvo* symbols = CurrentSymbols();
    return symbols ? symbols->GetPVInt16(4) : 0;
}

TLogTreeChildren TYClass_SubLayers::TreeChildren() const
{
    const bool draw = DrawSubLayers();
    // Switching on the raw byte lets stored values without an enumerator reach the default branch
    // and give an empty list.
    switch (quint8(ConfigType())) {
    case slcft_vekt:
        if (draw && SubLayersVEKT())
            return {{SubLayersVEKT()->SubLayersVEKTSymbols(), false},
                    {SubLayersVEKT()->SubLayersVEKTLayers(), false}};
        break;
    case slcft_korune:
        if (draw) return {{SubLayersKORUNE(), false}};
        break;
    case slcft_y1: {
        // The interbedding of the version-1 type is shown whatever DrawSubLayers says.
        if (!SubLayersY1()) break;
        // Interbedding comes first, and the areas are added behind it only when drawing is on.
        TLogTreeChildren shown{{SubLayersY1()->SubLayersY1Interbedding(), false}};
        if (draw) shown.push_back({SubLayersY1()->SubLayersY1Layers(), false});
        return shown;
    }
    case slcft_y3:
    case slcft_me:
        if (draw && SubLayersY3()) return {{SubLayersY3()->SubLayersY3Layers(), false}};
        break;
    case slcft_r1:
        if (draw && SubLayersR1()) return {{SubLayersR1()->SubLayersR1Layers(), false}};
        break;
    case slcft_z1:
    case slcft_jemen:
    case slcft_ENISO:
    case slcft_sep3:
    case slcft_OENB4400:
    case slcft_ENISO002:
        // One object serves all six types, so its symbols and areas are offered whichever of them
        // is set.
        if (draw && SubLayersZ1())
            return {{SubLayersZ1()->SubLayersZ1Symbols(), false},
                    {SubLayersZ1()->SubLayersZ1Layers(), false}};
        break;
    default: break;
    }
    return {};
}
