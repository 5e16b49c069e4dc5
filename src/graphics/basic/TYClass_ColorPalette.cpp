/*
 * Manages lists of named colours, computes gradients, and holds two globals: the standard palette
 * and the installed colour dialog. A palette is given a placeholder entry whenever creation,
 * loading or a gradient would leave it empty. AddGradientColors samples GradientColor, which picks
 * the two neighbouring colours and leaves the mixing to BlendColor. The standard palette exists
 * from InitializeColorPalette until FreeColorPalette, and ExecuteColorDialog needs a runner set
 * beforehand through SetQuarvoColorDialog.
 */
#include "graphics/basic/TYClass_ColorPalette.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_NamedColor)
QUARVO_ITEMS_IMPL(TYClass_NamedColor)
QUARVO_CLASS_IMPL(TYClass_ColorPalette)
QUARVO_ITEMS_IMPL(TYClass_ColorPalette)

namespace {

// Owns the standard palette; QuarvoColorPalette hands out a plain pointer that must not be used
// after FreeColorPalette.
QuarvoPtr<TYClass_ColorPalette> GColorPalette;
TQuarvoColorDialogRunner GColorDialog;

// The class ID of the coloured segment definitions, whose palettes need two entries.
constexpr quint16 kColoredSegmentDefID = 1022;

// Name is the ID of a text resource. The text itself is fetched when the palette is filled, so a
// change of language shows after the next InitializeColorPalette.
struct TStandardColor {
    quint16 Name;
    TWinColor Color;
};
// The order here is the index in the standard palette: black is 0 and 255,0,0 is 9. No colour
// occurs twice, so a search by colour finds exactly one entry.
const TStandardColor kStandardColors[] = {
    {4246, WinRGB(0, 0, 0)},       {4247, WinRGB(128, 0, 0)},     {4248, WinRGB(0, 128, 0)},
    {4249, WinRGB(128, 128, 0)},   {4250, WinRGB(0, 0, 128)},     {4251, WinRGB(128, 0, 128)},
    {4252, WinRGB(0, 128, 128)},   {4253, WinRGB(128, 128, 128)}, {4254, WinRGB(192, 192, 192)},
    {4255, WinRGB(255, 0, 0)},     {4256, WinRGB(0, 255, 0)},     {4257, WinRGB(255, 255, 0)},
    {4258, WinRGB(0, 0, 255)},     {4259, WinRGB(255, 0, 255)},   {4260, WinRGB(0, 255, 255)},
    {4261, WinRGB(255, 255, 255)},
};

int BlendChannel(int A, int B, double T)
{
    // The difference is signed, so falling channels work too. From 0 to 255 at 0.5 gives 127.5 and
    // rounds to 128, while 0 to 1 at 0.5 gives 0. T is not limited here; values from 0 to 1 keep
    // the result between A and B.
    return int(std::nearbyint(A + (B - A) * T));
}

}  // namespace

// ---- Named colour ----------------------------------------------------------------------------

void TYClass_NamedColor::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_NamedColor::GetUserClassName() const
{
    // The substitute is for display alone: EntryName stays empty, and GetColorName still returns
    // it empty.
    return GetTextOrResource(EntryName(), 1031);
}

void TYClass_NamedColor::SetUserClassName(const QString& AName)
{
    SetEntryName(AName.isEmpty() ? GetResString(1042) : AName);
}

qint32 TYClass_NamedColor::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 3231;
}

// ---- Palette ---------------------------------------------------------------------------------

void TYClass_ColorPalette::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ColorPalette::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The placeholder is added before the sort IDs are assigned, so that it receives one as well.
    if (Count() == 0) AddColor(GetResString(1042), 0);
    SetSortIDsByOrder();
}

QString TYClass_ColorPalette::GetUserClassName() const
{
    return GetResString(1233);
}

void TYClass_ColorPalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_NamedColor::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
    // The minimum depends on the parent; a palette without one, such as the global palette, needs
    // a single entry.
    CollectionOptions.MinItemCount = ParentQuarvo && ParentQuarvo->IsClassType(kColoredSegmentDefID) ? 2 : 1;
}

TYClass_NamedColor* TYClass_ColorPalette::AddColor(const QString& AName, TWinColor AColor)
{
    auto* entry = AddClassToCollection<TYClass_NamedColor>();
    entry->SetEntryName(AName);
    entry->SetColor(AColor);
    return entry;
}

TWinColor TYClass_ColorPalette::GetColor(int Index) const
{
    const TYClass_NamedColor* entry = EntryAt(Index);
    // Black is also 0, so the result alone does not tell a missing entry from a black one.
    return entry ? entry->Color() : 0;
}

QString TYClass_ColorPalette::GetColorName(int Index) const
{
    const TYClass_NamedColor* entry = EntryAt(Index);
    return entry ? entry->EntryName() : QString();
}

int TYClass_ColorPalette::GetColorIndexByName(const QString& AName) const
{
    // The 1 is the item number of EntryName in TYClass_NamedColor_ITEMS and has to follow it if
    // that changes.
    return CollectionClassItemIndexByStringValue(1, AName, stst_IgnoreCase);
}

int TYClass_ColorPalette::GetColorIndexByColor(TWinColor AColor) const
{
    // Compares the stored values as they are. A system colour is not resolved first, so it does
    // not match an entry holding the equivalent RGB value.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_NamedColor* entry = EntryAt(i); entry && entry->Color() == AColor) return i;
    return -1;
}

void TYClass_ColorPalette::AddGradientColors(const std::vector<TWinColor>& Colors, int ACount)
{
    // The count is checked before the palette is emptied, so that a failed
    // call never leaves it without entries.
    if (Colors.size() < 2) throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 5253/310510"));
    FreeAll();
    // Samples at i / ACount, so the first entry is the first colour and the end colour itself is
    // not reached: black to white in four steps gives the grey levels 0, 64, 128 and 191. A count
    // of zero or less skips the loop and leaves the placeholder below.
    for (int i = 0; i < ACount; ++i) {
        // The division must be done in double, since as integers each i / ACount would be 0. Pure
        // red, WinRGB(255, 0, 0), is named "0x0000FFh".
        const TWinColor c = GradientColor(Colors, double(i) / ACount);
        // The digits of the stored value, blue first.
        AddColor(QStringLiteral("0x") +
                     QStringLiteral("%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper() +
                     QLatin1Char('h'),
                 c);
    }
    if (Count() == 0) AddColor(GetResString(1042), 0);
}

TWinColor GradientColor(const std::vector<TWinColor>& Colors, double X)
{
    if (Colors.size() < 2) throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 5253/310510"));
    // The number of segments between neighbouring colours, one less than the number of colours.
    const size_t n = Colors.size() - 1;
    if (X <= 0) return Colors.front();
    if (X >= 1) return Colors.back();
    // The limit n - 1 keeps k + 1 inside the vector even if X * n rounds up to n just below 1.
    // With three colours and X = 0.6, k is 1, the step is 0.5 and the blend factor is (0.6 - 0.5)
    // / 0.5 = 0.2.
    const size_t k = std::min(size_t(X * double(n)), n - 1);
    const double step = 1.0 / double(n);
    return BlendColor(Colors[k], Colors[k + 1], (X - step * double(k)) / step);
}

TWinColor BlendColor(TWinColor A, TWinColor B, double T)
{
    const TWinColor a = ResolveWinColor(A);
    const TWinColor b = ResolveWinColor(B);
    return WinRGB(BlendChannel(WinRed(a), WinRed(b), T), BlendChannel(WinGreen(a), WinGreen(b), T),
                  BlendChannel(WinBlue(a), WinBlue(b), T));
}

// ---- The global standard palette -------------------------------------------------------------

TYClass_ColorPalette* QuarvoColorPalette()
{
    return GColorPalette.get();
}

void InitializeColorPalette()
{
    // A new palette already holds its placeholder, and a second call finds the previous colours.
    // FreeAll removes either, so exactly sixteen entries remain. The palette object is reused, but
    // pointers to its old entries become invalid.
    if (!GColorPalette) GColorPalette = TY_Quarvo::CreateRoot<TYClass_ColorPalette>();
    GColorPalette->FreeAll();
    for (const TStandardColor& c : kStandardColors)
        GColorPalette->AddColor(GetResString(c.Name), c.Color);
}

void FreeColorPalette()
{
    GColorPalette.reset();
}

// ---- The colour dialog -----------------------------------------------------------------------

void SetQuarvoColorDialog(TQuarvoColorDialogRunner Runner)
{
    // Replaces the previous runner; an empty one makes HasQuarvoColorDialog false again.
    GColorDialog = std::move(Runner);
}

bool HasQuarvoColorDialog()
{
    return bool(GColorDialog);
}

bool ExecuteColorDialog(QWidget* Owner, TWinColor& Color)
{
    if (!GColorDialog) return false;
    // The runner works on copies, so whatever it wrote before a cancel is dropped. Color and the
    // options are assigned together, after it has returned true.
    TWinColor chosen = Color;
    std::array<TWinColor, 16> custom = GraphicEditorOptions().CustomColors;
    if (!GColorDialog(Owner, chosen, custom)) return false;
    Color = chosen;
    GraphicEditorOptions().CustomColors = custom;
    return true;
}
