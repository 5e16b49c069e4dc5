/*
 * Lays a text out in the screen context and turns its pixel height back into world units. The
 * cache stands in front of such a measurer and asks it only for a new key, or for each text while
 * switched off.
 */
#include "graphics/reports/TQuarvoReportTextMeasurer.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"

#include <algorithm>

namespace {
constexpr qint32 kNoWidthLimit = 2147483647;
}

TQuarvoReportTextMeasurer::TQuarvoReportTextMeasurer()
    : FDC(CreateScreenInfoDC()), FWorld(std::make_unique<TWO_System>(TWO_System::CreatePage(21000, 29700)))
{
}

TQuarvoReportTextMeasurer::~TQuarvoReportTextMeasurer() = default;

qint32 TQuarvoReportTextMeasurer::TextHeight(TYClass_Font& Font, const QString& AText, qint32 AWidth,
                                             bool AWordBreak)
{
    if (AText.isEmpty()) return 0;
    ++FMeasureCount;
    SelectFont(Font, FWorld.get(), *FDC, false, false);
    // Released also when the layout throws: one font is selected into one
    // context at a time.
    struct TRelease {
        TYClass_Font& Font;
        TQuarvoDC& DC;
        ~TRelease() { ReleaseFont(Font, DC); }
    } release{Font, *FDC};
    // An AWidth of zero or less, as in a column narrower than its margins, still leaves one pixel
    // to wrap at.
    TIntRect area{0, 0, AWordBreak ? std::max(1, FWorld->ConWS(AWidth)) : kNoWidthLimit, 0};
    const qint32 pixels = DrawMultiLineText(Font, *FDC, *FWorld, AText, area, true, -1);
    return qint32(FWorld->ConToW(pixels));
}

qint32 TQuarvoReportTextMeasureCache::TextHeight(TYClass_Font& Font, const QString& AText, qint32 AWidth,
                                                 bool AWordBreak)
{
    if (!FEnabled) {
        ++FMisses;
        return FSource->TextHeight(Font, AText, AWidth, AWordBreak);
    }
    if (AText.isEmpty()) return 0;
    // The key holds the device font's description, not the font's address, so equal fonts of
    // different cells share one entry.
    TKey key{FontForDevice(Font, nullptr).key(), AWidth, AWordBreak, AText};
    if (const auto it = FHeights.constFind(key); it != FHeights.cend()) return *it;
    ++FMisses;
    const qint32 height = FSource->TextHeight(Font, AText, AWidth, AWordBreak);
    // A full cache is emptied as a whole before the new height goes in.
    if (FHeights.size() >= kMaxEntries) FHeights.clear();
    FHeights.insert(std::move(key), height);
    return height;
}
