/*
 * Builds the table of ACI entries and answers which ACI number suits a given colour.
 * InitializeACADColors creates the one table if needed, fills it by computing the scheme for 1 to
 * 255, and then lets the colour file change or extend it, in that order because filling empties
 * the table first. Lookups resolve the colour, try the cache, then the first nine entries, then
 * the whole table by distance. Code that adds entries or loads the file clears the cache, so that
 * no answer outlives the entries it came from.
 */
#include "graphics/basic/TYClass_ACADColors.h"

#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/basic/QuarvoGDI.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdlib>

QUARVO_CLASS_IMPL(TYClass_ACADColor)
QUARVO_ITEMS_IMPL(TYClass_ACADColor)
QUARVO_CLASS_IMPL(TYClass_ACADColors)
QUARVO_ITEMS_IMPL(TYClass_ACADColors)

namespace {

QuarvoPtr<TYClass_ACADColors> GACADColors;

struct TACIColor {
    quint8 Red, Green, Blue;
};

// The colour of an ACI number by the index scheme (1 to 255).
TACIColor SchemeColor(int Index)
{
    static const TACIColor fixed[9] = {{255, 0, 0},   {255, 255, 0},   {0, 255, 0},
                                       {0, 255, 255}, {0, 0, 255},     {255, 0, 255},
                                       {0, 0, 0},     {128, 128, 128}, {192, 192, 192}};
    if (Index >= 1 && Index <= 9) return fixed[Index - 1];
    if (Index >= 250) {
        static const quint8 greys[6] = {51, 91, 130, 173, 214, 255};
        const quint8 g = greys[Index - 250];
        return {g, g, g};
    }
    // 24 hues in steps of 15 degrees from red, ten shades each: the value
    // level by pairs, full saturation for even shades, half for odd ones.
    const int hue = (Index - 10) / 10;
    const int shade = (Index - 10) % 10;
    static const int levels[5] = {255, 204, 153, 127, 76};
    // Neighbouring shades share a level, so 57 (hue 4, shade 7) takes levels[3], 127. Its sector 1
    // and step 0 give quarters 4, 4, 0, and being odd it mixes up from b = 63, which makes 127,
    // 127, 63.
    const int v = levels[shade / 2];
    // The channel fractions of the hue in quarters: six sectors of four steps.
    const int sector = hue / 4;
    const int step = hue % 4;
    int q[3] = {0, 0, 0};  // red, green, blue in quarters
    switch (sector) {
    case 0: q[0] = 4, q[1] = step; break;
    case 1: q[0] = 4 - step, q[1] = 4; break;
    case 2: q[1] = 4, q[2] = step; break;
    case 3: q[1] = 4 - step, q[2] = 4; break;
    case 4: q[0] = step, q[2] = 4; break;
    default: q[0] = 4, q[2] = 4 - step; break;
    }
    quint8 c[3];
    const int b = v / 2;
    // The product comes before the division by 4, since q[i] / 4 alone would be 0 for one to three
    // quarters. Entry 20 has green 255 * 1 / 4 = 63, rounded down.
    for (int i = 0; i < 3; ++i)
        c[i] = quint8(shade % 2 == 0 ? v * q[i] / 4 : b + (v - b) * q[i] / 4);
    return {c[0], c[1], c[2]};
}

// A decimal integer 0 to 255 (blanks around it allowed), or -1.
int ColorFileNumber(const QString& Text)
{
    bool ok = false;
    const int v = Text.trimmed().toInt(&ok, 10);
    // ok has to be tested because toInt returns 0 on failure, which would turn an empty or
    // unreadable field into a valid 0.
    return ok && v >= 0 && v <= 255 ? v : -1;
}

}  // namespace

void TYClass_ACADColor::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ACADColors::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_ACADColor* TYClass_ACADColors::AddACADColor(qint32 ColorIndex, quint8 Red, quint8 Green, quint8 Blue)
{
    auto* c = AddClassToCollection<TYClass_ACADColor>();
    c->SetColorIndex(ColorIndex);
    c->SetRed(Red);
    c->SetGreen(Green);
    c->SetBlue(Blue);
    // The new entry may be nearer to a colour than the one its kept answer came from.
    FCache.clear();
    return c;
}

TYClass_ACADColor* TYClass_ACADColors::FindACADColor(quint8 Red, quint8 Green, quint8 Blue) const
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_ACADColor* c = ColorAt(i);
        // Colours can occur twice: 1 and 10 are both 255, 0, 0. The first one wins, so a file line
        // for that colour renumbers entry 1 and leaves 10 alone.
        if (c && c->Red() == Red && c->Green() == Green && c->Blue() == Blue) return c;
    }
    return nullptr;
}

void TYClass_ACADColors::FillBuiltInColors()
{
    FreeAll();
    // Ascending order puts ACI i at position i - 1, and GetDXFColor relies on the nine fixed
    // colours being at positions 0 to 8.
    for (int i = 1; i <= 255; ++i) {
        const TACIColor c = SchemeColor(i);
        AddACADColor(i, c.Red, c.Green, c.Blue);
    }
}

void TYClass_ACADColors::LoadACADColorsFile(const QString& Folder)
{
    QFile file(QDir(Folder).filePath(QString::fromLatin1(kACADColorsFileName)));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromLatin1(file.readAll());
    // Needed here as well as in AddACADColor, because a line that only renumbers an existing entry
    // never gets there.
    FCache.clear();
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QString l = line.toString().remove(QLatin1Char('\r'));
        if (l.startsWith(QLatin1Char(';'))) continue;
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QStringList rgb = l.left(eq).split(QLatin1Char(','));
        if (rgb.size() != 3) continue;
        const int r = ColorFileNumber(rgb[0]);
        const int g = ColorFileNumber(rgb[1]);
        const int b = ColorFileNumber(rgb[2]);
        // Everything after the first "=" must be one number, so a second "=" or a trailing remark
        // makes the line unreadable.
        const int aci = ColorFileNumber(l.mid(eq + 1));
        if (r < 0 || g < 0 || b < 0 || aci < 0) continue;
        // "0,0,0=250" renumbers the black entry in place and the count stays the same. When a
        // colour is repeated in the file, the later line finds the entry of the earlier one and
        // overrides it.
        if (TYClass_ACADColor* c = FindACADColor(quint8(r), quint8(g), quint8(b)))
            c->SetColorIndex(aci);
        else
            AddACADColor(aci, quint8(r), quint8(g), quint8(b));
    }
}

quint8 TYClass_ACADColors::GetDXFColor(quint32 SearchColor) const
{
    // Resolved before the cache is asked, so that the key is the actual colour and a changed
    // system colour does not meet an old answer.
    const TWinColor color = ResolveWinColor(SearchColor);
    if (const auto it = FCache.constFind(color); it != FCache.cend()) return *it;
    const int r = WinRed(color), g = WinGreen(color), b = WinBlue(color);
    quint8 result = 0;
    bool found = false;
    // The fixed colours by their red, green and blue: their numbers are not
    // colour values (comparing them with one made RGB(1, 0, 0) red).
    for (int i = 0; i < qMin(9, Count()) && !found; ++i) {
        const TYClass_ACADColor* c = ColorAt(i);
        if (c->Red() == r && c->Green() == g && c->Blue() == b) {
            result = quint8(c->ColorIndex());
            found = true;
        }
    }
    if (!found) {
        int best = -1;
        for (int i = 0; i < Count(); ++i) {
            const TYClass_ACADColor* c = ColorAt(i);
            const int d = std::abs(c->Red() - r) + std::abs(c->Green() - g) + std::abs(c->Blue() - b);
            // The strict comparison keeps the earlier of two equally near entries: 254, 1, 1 is at
            // distance 3 from both 1 and 10 and gets 1.
            if (best < 0 || d < best) {
                best = d;
                result = quint8(c->ColorIndex());
            }
        }
    }
    FCache.insert(color, result);
    return result;
}

TYClass_ACADColors* QuarvoACADColors()
{
    return GACADColors.get();
}

void InitializeACADColors(const QString& Folder)
{
    // An existing table object is kept and refilled, but its entries are replaced, so entry
    // pointers must not be held across this call.
    if (!GACADColors) GACADColors = TY_Quarvo::CreateRoot<TYClass_ACADColors>();
    GACADColors->FillBuiltInColors();
    if (!Folder.isEmpty()) GACADColors->LoadACADColorsFile(Folder);
}

void InitializeACADColors()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // An empty folder name makes the other overload stop after the scheme.
    InitializeACADColors(config ? config->ConfigSystem()->SyslibFolder() : QString());
}

void FreeACADColors()
{
    GACADColors.reset();
}

quint8 GetDXFColor(quint32 SearchColor)
{
    return GACADColors ? GACADColors->GetDXFColor(SearchColor) : 0;
}
