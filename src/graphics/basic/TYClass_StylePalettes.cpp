/*
 * Keeps one process-wide palette of line types and one of area styles, both filled from constant
 * tables, and makes brushes from the area styles. Initializing a palette creates it if needed,
 * empties it and adds the table rows in order, with names looked up from resources at that moment.
 * CreateStyleBrush finds an entry by index, turns it into a plain, hatched or patterned brush and
 * changes the device's colours. The colours it hands back must go to ReleaseStyleBrush once
 * drawing is done.
 */
#include "graphics/basic/TYClass_StylePalettes.h"

#include "core/TY_Resources.h"
#include "graphics/basic/TQuarvoDC.h"

QUARVO_CLASS_IMPL(TYClass_UserPenStyleItem)
QUARVO_ITEMS_IMPL(TYClass_UserPenStyleItem)
QUARVO_CLASS_IMPL(TYClass_UserPenStyleItems)
QUARVO_ITEMS_IMPL(TYClass_UserPenStyleItems)
QUARVO_CLASS_IMPL(TYClass_NamedPenStyle)
QUARVO_ITEMS_IMPL(TYClass_NamedPenStyle)
QUARVO_CLASS_IMPL(TYClass_PenStylePalette)
QUARVO_ITEMS_IMPL(TYClass_PenStylePalette)
QUARVO_CLASS_IMPL(TYClass_NamedBrushStyle)
QUARVO_ITEMS_IMPL(TYClass_NamedBrushStyle)
QUARVO_CLASS_IMPL(TYClass_BrushStylePalette)
QUARVO_ITEMS_IMPL(TYClass_BrushStylePalette)

namespace {

// Both pointers are null until the matching Initialize function runs and again after the matching
// Free function, so users of the getters have to allow for null.
QuarvoPtr<TYClass_PenStylePalette> GPenStylePalette;
QuarvoPtr<TYClass_BrushStylePalette> GBrushStylePalette;

// The built-in line types: name resource, pen style, dash and gap pairs.
struct TBuiltInPenStyle {
    // A resource number instead of a text, so that each refill picks up the names of the language
    // then in use.
    quint16 Name;
    quint32 WinStyle;
    // How many rows of Dashes are in use, at most three; the remaining rows are zero and are not
    // turned into items.
    int DashCount;
    quint32 Dashes[3][2];
};
// The row number becomes the palette index, so PS_DASHDOT is entry 4. Inserting or moving a row
// would change the meaning of stored indexes.
const TBuiltInPenStyle kBuiltInPenStyles[] = {
    {4262, PS_NULL, 0, {}},
    {4263, PS_SOLID, 0, {}},
    {4264, PS_DASH, 1, {{600, 200}}},
    {4265, PS_DOT, 1, {{100, 100}}},
    {4266, PS_DASHDOT, 2, {{300, 200}, {100, 200}}},
    {4267, PS_DASHDOTDOT, 3, {{300, 100}, {100, 100}, {100, 100}}},
};

// The built-in area styles: name resource, brush style, hatch, pattern.
struct TBuiltInBrushStyle {
    quint16 Name;
    quint32 WinStyle;
    quint32 Hatch;
    // When not empty, this has to match a name in kPatternResources, otherwise the style is drawn
    // hollow.
    const char* Pattern;
};
// The row number is the palette index here too: 0 is hollow, 1 solid, 2 to 7 hatched and 8 to 19
// patterned. CreateStyleBrush tests for 0 and 1 by number, so these two rows must stay in front.
const TBuiltInBrushStyle kBuiltInBrushStyles[] = {
    {4268, BS_HOLLOW, 0, ""},
    {4269, BS_SOLID, 0, ""},
    {4270, BS_HATCHED, HS_BDIAGONAL, ""},
    {4271, BS_HATCHED, HS_CROSS, ""},
    {4272, BS_HATCHED, HS_DIAGCROSS, ""},
    {4273, BS_HATCHED, HS_FDIAGONAL, ""},
    {4274, BS_HATCHED, HS_HORIZONTAL, ""},
    {4275, BS_HATCHED, HS_VERTICAL, ""},
    {4276, BS_PATTERN, 0, "Left2"},
    {4277, BS_PATTERN, 0, "Right2"},
    {4278, BS_PATTERN, 0, "Down2"},
    {4279, BS_PATTERN, 0, "Up2"},
    {4280, BS_PATTERN, 0, "Dot1"},
    {4281, BS_PATTERN, 0, "Dot2"},
    {4282, BS_PATTERN, 0, "Dot3"},
    {4283, BS_PATTERN, 0, "Dot4"},
    {4284, BS_PATTERN, 0, "Dot5"},
    {4285, BS_PATTERN, 0, "Dot6"},
    {4286, BS_PATTERN, 0, "Block"},
    {4287, BS_PATTERN, 0, "Wand"},
};

// The 8 x 8 patterns, rows from top to bottom: "#" a set pixel (the sign
// colour), "." a background pixel.
struct TPatternResource {
    const char* Name;
    // Each row needs eight characters, because the conversion reads all eight without looking for
    // the end of the string.
    const char* Rows[8];
};
const TPatternResource kPatternResources[] = {
    {"Left2",
     {"#...#...", ".#...#..", "..#...#.", "...#...#", "#...#...", ".#...#..", "..#...#.", "...#...#"}},
    {"Right2",
     {"...#...#", "..#...#.", ".#...#..", "#...#...", "...#...#", "..#...#.", ".#...#..", "#...#..."}},
    {"Down2",
     {".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#.."}},
    {"Up2", {"........", "########", "........", "........", "........", "########", "........", "........"}},
    {"Dot1",
     {"........", "........", "........", "...#....", "........", "........", "........", "........"}},
    {"Dot2",
     {"........", ".#......", "........", "........", "........", ".....#..", "........", "........"}},
    {"Dot3",
     {"#...#...", "........", "........", "........", "..#...#.", "........", "........", "........"}},
    {"Dot4",
     {"#...#...", "........", "..#...#.", "........", "#...#...", "........", "..#...#.", "........"}},
    {"Dot5",
     {"#.#.#.#.", "........", "#.#.#.#.", "........", "#.#.#.#.", "........", "#.#.#.#.", "........"}},
    {"Dot6",
     {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"}},
    {"Block",
     {"####....", "####....", "....####", "....####", "####....", "####....", "....####", "....####"}},
    {"Wand",
     {"########", ".##.....", ".##.....", ".##.....", "########", ".....##.", ".....##.", ".....##."}},
};

void FillPaletteCollectionInfo(TCollectionOptions& Options, const TY_ClassInfo& ItemClass)
{
    Options.CollectionClass = &ItemClass;
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.HintRes = 3256;
    // The palettes ask for at least one entry, whereas the dash list of a line type may be empty.
    Options.MinItemCount = 1;
}

}  // namespace

bool PatternResourceRows(const QString& AName, std::array<quint8, 8>& Rows)
{
    // The rows as bits, read once from the table (every style brush asks).
    static const auto bits = [] {
        std::array<std::array<quint8, 8>, std::size(kPatternResources)> table{};
        // Character x sets bit 7 - x, so the leftmost pixel lands in the highest bit: "#...#..."
        // sets 0x80 and 0x08, which gives 0x88. The table starts zeroed, so "." needs no action.
        for (size_t i = 0; i < std::size(kPatternResources); ++i)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if (kPatternResources[i].Rows[y][x] == '#') table[i][size_t(y)] |= quint8(0x80 >> x);
        return table;
    }();
    // The index found here also selects the row in bits, as both tables share one order. Rows is
    // written only on a match and keeps the caller's values when the result is false.
    for (size_t i = 0; i < std::size(kPatternResources); ++i)
        if (AName.compare(QLatin1String(kPatternResources[i].Name), Qt::CaseInsensitive) == 0) {
            Rows = bits[i];
            return true;
        }
    return false;
}

// ---- Pen styles ------------------------------------------------------------------------------

void TYClass_UserPenStyleItem::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserPenStyleItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserPenStyleItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The inherited settings come first so that the assignments below have the last word.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_UserPenStyleItem::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    // Zero is allowed because a line type such as the PS_SOLID one has no dash pairs at all.
    CollectionOptions.MinItemCount = 0;
}

TYClass_UserPenStyleItem* TYClass_UserPenStyleItems::AddItem(quint32 DashLen, quint32 SpaceLen)
{
    auto* item = AddClassToCollection<TYClass_UserPenStyleItem>();
    item->SetDashLen(DashLen);
    item->SetSpaceLen(SpaceLen);
    return item;
}

void TYClass_NamedPenStyle::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_NamedPenStyle::GetUserClassName() const
{
    return GetTextOrResource(EntryName(), 1025);
}

void TYClass_NamedPenStyle::SetUserClassName(const QString& AName)
{
    SetEntryName(AName.isEmpty() ? GetResString(1042) : AName);
}

void TYClass_PenStylePalette::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PenStylePalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillPaletteCollectionInfo(CollectionOptions, TYClass_NamedPenStyle::QClass);
}

TYClass_NamedPenStyle* TYClass_PenStylePalette::AddPenStyle(const QString& AName, quint32 AWinStyle)
{
    auto* entry = AddClassToCollection<TYClass_NamedPenStyle>();
    entry->SetEntryName(AName);
    entry->SetWinPenStyle(AWinStyle);
    return entry;
}

QString TYClass_PenStylePalette::GetPenStyleName(int Index) const
{
    const TYClass_NamedPenStyle* entry = EntryAt(Index);
    return entry ? entry->EntryName() : QString();
}

int TYClass_PenStylePalette::GetPenStyleIndexByName(const QString& AName) const
{
    // The 1 is the number of EntryName in the item list of TYClass_NamedPenStyle; renumbering that
    // list would make this search another property.
    return CollectionClassItemIndexByStringValue(1, AName, stst_IgnoreCase);
}

// ---- Brush styles ----------------------------------------------------------------------------

void TYClass_NamedBrushStyle::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_NamedBrushStyle::SetUserClassName(const QString& AName)
{
    SetEntryName(AName.isEmpty() ? GetResString(1042) : AName);
}

void TYClass_BrushStylePalette::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_BrushStylePalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillPaletteCollectionInfo(CollectionOptions, TYClass_NamedBrushStyle::QClass);
}

TYClass_NamedBrushStyle* TYClass_BrushStylePalette::AddBrushStyle(const QString& AName,
                                                                  quint32 AWinBrushStyle,
                                                                  quint32 AWinBrushHatch,
                                                                  const QString& AHatchResourceName)
{
    auto* entry = AddClassToCollection<TYClass_NamedBrushStyle>();
    entry->SetEntryName(AName);
    entry->SetWinBrushStyle(AWinBrushStyle);
    entry->SetWinBrushHatch(AWinBrushHatch);
    entry->SetHatchResourceName(AHatchResourceName);
    return entry;
}

// An index without an entry gives an empty string, as for line types.
QString TYClass_BrushStylePalette::GetBrushStyleName(int Index) const
{
    const TYClass_NamedBrushStyle* entry = EntryAt(Index);
    return entry ? entry->EntryName() : QString();
}

int TYClass_BrushStylePalette::GetBrushStyleIndexByName(const QString& AName) const
{
    // Property 1 is EntryName in TYClass_NamedBrushStyle as well, and case is ignored.
    return CollectionClassItemIndexByStringValue(1, AName, stst_IgnoreCase);
}

// ---- The global palettes ---------------------------------------------------------------------

TYClass_PenStylePalette* QuarvoPenStylePalette()
{
    return GPenStylePalette.get();
}

void InitializePenStylePalette()
{
    if (!GPenStylePalette) GPenStylePalette = TY_Quarvo::CreateRoot<TYClass_PenStylePalette>();
    // The palette object survives a refill, so pointers to it stay good, but pointers to its
    // entries must not be kept across this call. Without the emptying, a second call would append
    // six more line types behind the old ones with their old names.
    GPenStylePalette->FreeAll();
    for (const TBuiltInPenStyle& s : kBuiltInPenStyles) {
        TYClass_NamedPenStyle* entry = GPenStylePalette->AddPenStyle(GetResString(s.Name), s.WinStyle);
        // For PS_DASHDOT this adds two items, 300/200 and then 100/200; their order is the order
        // of the dashes along the line.
        for (int i = 0; i < s.DashCount; ++i)
            entry->UserPenStyleItems()->AddItem(s.Dashes[i][0], s.Dashes[i][1]);
    }
}

void FreePenStylePalette()
{
    GPenStylePalette.reset();
}

TYClass_BrushStylePalette* QuarvoBrushStylePalette()
{
    return GBrushStylePalette.get();
}

void InitializeBrushStylePalette()
{
    if (!GBrushStylePalette) GBrushStylePalette = TY_Quarvo::CreateRoot<TYClass_BrushStylePalette>();
    // As for line types, the object is kept and only its entries are replaced, which keeps the
    // indexes at 0 to 19 after a language change.
    GBrushStylePalette->FreeAll();
    for (const TBuiltInBrushStyle& s : kBuiltInBrushStyles)
        GBrushStylePalette->AddBrushStyle(GetResString(s.Name), s.WinStyle, s.Hatch,
                                          QLatin1String(s.Pattern));
}

void FreeBrushStylePalette()
{
    GBrushStylePalette.reset();
}

// ---- Brushes ---------------------------------------------------------------------------------

TQuarvoBrush CreateStyleBrush(TQuarvoDC& DC, int BrushStyle, TWinColor FullColor, TWinColor SignColor,
                              TWinColor& OldBKC, TWinColor& OldTextC)
{
    // The hollow brush is the fallback for a missing palette, an index without an entry and an
    // unknown pattern name; none of these reports an error.
    TQuarvoBrush brush = CreateHollowBrush();
    const TYClass_BrushStylePalette* palette = QuarvoBrushStylePalette();
    if (const TYClass_NamedBrushStyle* entry = palette ? palette->EntryAt(BrushStyle) : nullptr) {
        const QString resource = entry->HatchResourceName();
        // Without a pattern name the entry's own style and hatch are used. Style 0 takes this path
        // too, so its hollow brush carries SignColor and does not compare equal to a bare
        // CreateHollowBrush().
        if (resource.isEmpty()) {
            brush.Style = entry->WinBrushStyle();
            brush.Color = SignColor;
            brush.Hatch = entry->WinBrushHatch();
        } else {
            // A pattern the program does not know stays hollow, as a brush
            // without its bitmap cannot be made.
            std::array<quint8, 8> rows{};
            if (PatternResourceRows(resource, rows)) brush = TQuarvoBrush::Patterned(rows);
        }
    }
    // The choice depends on the index, not on the brush that was made, so index 25 yields a hollow
    // brush and still sets the background to FullColor. For 0 and 1 the colour is only read, which
    // lets ReleaseStyleBrush restore it in the same way for every style.
    if (BrushStyle == 0 || BrushStyle == 1)
        OldBKC = DC.BkColor();
    else
        OldBKC = DC.SetBkColor(FullColor);
    // This runs on every path, so each call needs its ReleaseStyleBrush even when the brush came
    // out hollow.
    OldTextC = DC.SetTextColor(SignColor);
    return brush;
}

// Expects the two colours from the matching CreateStyleBrush call. If calls are nested on one
// device, release them in reverse order, or an inner call's colours remain set.
void ReleaseStyleBrush(TQuarvoDC& DC, TWinColor OldBKC, TWinColor OldTextC)
{
    DC.SetBkColor(OldBKC);
    DC.SetTextColor(OldTextC);
}

TQuarvoBrush CreateHollowBrush()
{
    return TQuarvoBrush::Hollow();
}

TQuarvoBrush CreateSolidBrush(TWinColor Color)
{
    return TQuarvoBrush::Solid(Color);
}

TQuarvoBrush CreateColorBrush(TWinColor Color, bool WhiteToHollow)
{
    // Only the exact value kWinWhite becomes hollow; a nearly white colour still gives a solid
    // brush.
    if (WhiteToHollow && Color == kWinWhite) return CreateHollowBrush();
    return CreateSolidBrush(Color);
}
