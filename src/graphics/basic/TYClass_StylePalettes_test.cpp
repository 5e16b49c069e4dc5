/*
 * Checks the built-in line types and area styles entry by entry, the brushes made from them with
 * their effect on a device's colours, and the refill after a language change. Each test starts
 * with freshly created palettes from the fixture and reaches them through the global getters. The
 * expected tables repeat the stored order in full, so a moved, added or changed entry fails here
 * before it can alter what saved indexes mean.
 */
#include "graphics/basic/TYClass_StylePalettes.h"

#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TYClass_ColorPalette.h"

#include <gtest/gtest.h>

namespace {

class StylePalettes : public ::testing::Test {
protected:
    // Texts is a member, so it is constructed before this body runs and destroyed after the
    // destructor's body. The resource table therefore exists whenever the palettes are filled or
    // freed.
    StylePalettes() { CreateGraphicPalettes(); }
    ~StylePalettes() override { FreeGraphicPalettes(); }
    TestResourceTable Texts;
};

TEST_F(StylePalettes, TheBuiltInLineTypesInTheirStoredOrder)
{
    const TYClass_PenStylePalette* pens = QuarvoPenStylePalette();
    ASSERT_NE(pens, nullptr);
    // The position in this list is the palette index under test.
    const struct {
        const char* name;
        quint32 style;
        std::vector<std::pair<quint32, quint32>> dashes;
    } expected[] = {
        {"None", PS_NULL, {}},
        {"Continuous", PS_SOLID, {}},
        {"Dashed line", PS_DASH, {{600, 200}}},
        {"Dotted line", PS_DOT, {{100, 100}}},
        {"Dash-dot", PS_DASHDOT, {{300, 200}, {100, 200}}},
        {"Dash-dot-dot", PS_DASHDOTDOT, {{300, 100}, {100, 100}, {100, 100}}},
    };
    // Stops the test on a wrong count, since the loop below runs to the palette's count and would
    // otherwise read past the expected list.
    ASSERT_EQ(pens->Count(), int(std::size(expected)));
    for (int i = 0; i < pens->Count(); ++i) {
        const TYClass_NamedPenStyle* entry = pens->EntryAt(i);
        EXPECT_EQ(entry->EntryName(), QLatin1String(expected[i].name));
        EXPECT_EQ(entry->WinPenStyle(), expected[i].style) << i;
        // Comparing whole vectors covers the number of dash pairs, their order and both lengths at
        // once.
        std::vector<std::pair<quint32, quint32>> dashes;
        for (int k = 0; k < entry->UserPenStyleItems()->Count(); ++k)
            dashes.emplace_back(entry->UserPenStyleItems()->ItemAt(k)->DashLen(),
                                entry->UserPenStyleItems()->ItemAt(k)->SpaceLen());
        EXPECT_EQ(dashes, expected[i].dashes) << i;
    }
    // The odd spelling shows that case does not matter, while the full name has to match:
    // "Dash-dot-dot" at index 5 is not taken.
    EXPECT_EQ(pens->GetPenStyleIndexByName(QStringLiteral("dash-DOT")), 4);
    EXPECT_EQ(pens->GetPenStyleIndexByName(QStringLiteral("Wavy")), -1);
    EXPECT_EQ(pens->GetPenStyleName(1), QStringLiteral("Continuous"));
    // Six entries end at index 5, so 6 is the first index without a name.
    EXPECT_EQ(pens->GetPenStyleName(6), QString());
    // An unnamed line type shows as "Line type" and is stored as "untitled".
    auto entry = TY_Quarvo::CreateRoot<TYClass_NamedPenStyle>();
    EXPECT_EQ(entry->GetUserClassName(), QStringLiteral("Line type"));
    entry->SetUserClassName(QString());
    EXPECT_EQ(entry->EntryName(), QStringLiteral("untitled"));
    TCollectionOptions options;
    // Asks the palette itself for its options, which covers the settings shared by both palettes.
    QuarvoPenStylePalette()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MinItemCount, 1);
    EXPECT_EQ(options.HintRes, 3256);
}

TEST_F(StylePalettes, TheBuiltInAreaStylesInTheirStoredOrder)
{
    const TYClass_BrushStylePalette* brushes = QuarvoBrushStylePalette();
    ASSERT_NE(brushes, nullptr);
    const struct {
        const char* name;
        quint32 style, hatch;
        const char* pattern;
    } expected[] = {
        {"None", BS_HOLLOW, 0, ""},
        {"Full", BS_SOLID, 0, ""},
        {"Diagonal right 1", BS_HATCHED, HS_BDIAGONAL, ""},
        {"Grid", BS_HATCHED, HS_CROSS, ""},
        {"Diagonal grid", BS_HATCHED, HS_DIAGCROSS, ""},
        {"Diagonal left 1", BS_HATCHED, HS_FDIAGONAL, ""},
        {"Horizontal 1", BS_HATCHED, HS_HORIZONTAL, ""},
        {"Vertical 1", BS_HATCHED, HS_VERTICAL, ""},
        {"Diagonal left 2", BS_PATTERN, 0, "Left2"},
        {"Diagonal right 2", BS_PATTERN, 0, "Right2"},
        {"Vertical 2", BS_PATTERN, 0, "Down2"},
        {"Horizontal 2", BS_PATTERN, 0, "Up2"},
        {"Dot 1", BS_PATTERN, 0, "Dot1"},
        {"Dot 2", BS_PATTERN, 0, "Dot2"},
        {"Dot 3", BS_PATTERN, 0, "Dot3"},
        {"Dot 4", BS_PATTERN, 0, "Dot4"},
        {"Dot 5", BS_PATTERN, 0, "Dot5"},
        {"Dot 6", BS_PATTERN, 0, "Dot6"},
        {"Block", BS_PATTERN, 0, "Block"},
        {"Brick", BS_PATTERN, 0, "Wand"},
    };
    ASSERT_EQ(brushes->Count(), int(std::size(expected)));
    for (int i = 0; i < brushes->Count(); ++i) {
        const TYClass_NamedBrushStyle* entry = brushes->EntryAt(i);
        EXPECT_EQ(entry->EntryName(), QLatin1String(expected[i].name));
        EXPECT_EQ(entry->WinBrushStyle(), expected[i].style) << i;
        EXPECT_EQ(entry->WinBrushHatch(), expected[i].hatch) << i;
        EXPECT_EQ(entry->HatchResourceName(), QLatin1String(expected[i].pattern)) << i;
        std::array<quint8, 8> rows{};
        // Ties the two tables together: every BS_PATTERN entry must name a known pattern, and the
        // hollow, solid and hatched entries must not.
        EXPECT_EQ(PatternResourceRows(entry->HatchResourceName(), rows), expected[i].style == BS_PATTERN)
            << i;
    }
    // The last of the twenty entries, found with a lower-case first letter.
    EXPECT_EQ(brushes->GetBrushStyleIndexByName(QStringLiteral("brick")), 19);
    // Two of the patterns, row by row.
    std::array<quint8, 8> rows{};
    ASSERT_TRUE(PatternResourceRows(QStringLiteral("Left2"), rows));
    EXPECT_EQ(rows, (std::array<quint8, 8>{0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}));
    ASSERT_TRUE(PatternResourceRows(QStringLiteral("Wand"), rows));
    // The row ".##....." is binary 01100000, or 0x60, and ".....##." is 00000110, or 0x06; a
    // mirrored bit order would swap the two.
    EXPECT_EQ(rows, (std::array<quint8, 8>{0xFF, 0x60, 0x60, 0x60, 0xFF, 0x06, 0x06, 0x06}));
    ASSERT_TRUE(PatternResourceRows(QStringLiteral("Dot6"), rows));
    EXPECT_EQ(rows, (std::array<quint8, 8>{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}));
    // One character away from "Left2", so a partial match would show up here.
    EXPECT_FALSE(PatternResourceRows(QStringLiteral("Left3"), rows));
}

TEST_F(StylePalettes, StyleBrushesSetTheDevicesColoursAndReleaseGivesThemBack)
{
    // All four colours differ, so a mix-up of background, text, full and sign colour cannot pass
    // unnoticed.
    const TWinColor x = WinRGB(10, 20, 30);
    const TWinColor text = WinRGB(1, 1, 1);
    const TWinColor full = WinRGB(255, 255, 0);
    const TWinColor sign = WinRGB(0, 0, 255);
    // The cases take one style from each branch: hollow, solid, hatched, patterned, and an index
    // off either end. Index 3 is the HS_CROSS entry and 8 the first pattern, "Left2".
    const struct {
        int style;
        TQuarvoBrush brush;
        // Stays x for styles 0 and 1 and becomes full for all others, even where no entry exists.
        TWinColor background;  // afterwards
    } cases[] = {
        // The entry's style in the sign colour (which a hollow brush never shows).
        {0,
         [&] {
             TQuarvoBrush b = TQuarvoBrush::Hollow();
             b.Color = sign;
             return b;
         }(),
         x},
        {1, TQuarvoBrush::Solid(sign), x},
        {3, TQuarvoBrush::Hatched(HS_CROSS, sign), full},
        {8, TQuarvoBrush::Patterned({0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}), full},
        // Beyond the palette: hollow, but the colours are set all the same.
        {25, TQuarvoBrush::Hollow(), full},
        {-1, TQuarvoBrush::Hollow(), full},
    };
    for (const auto& c : cases) {
        // A new device for each case keeps colours from one style out of the next.
        TQuarvoRecordingDC dc;
        dc.SetBkColor(x);
        dc.SetTextColor(text);
        // Zero equals neither x nor text, so the checks below fail if CreateStyleBrush leaves one
        // of these unset.
        TWinColor oldBk = 0, oldText = 0;
        const TQuarvoBrush brush = CreateStyleBrush(dc, c.style, full, sign, oldBk, oldText);
        EXPECT_EQ(brush, c.brush) << c.style;
        EXPECT_EQ(oldBk, x) << c.style;
        EXPECT_EQ(oldText, text) << c.style;
        EXPECT_EQ(dc.BkColor(), c.background) << c.style;
        EXPECT_EQ(dc.TextColor(), sign) << c.style;
        ReleaseStyleBrush(dc, oldBk, oldText);
        EXPECT_EQ(dc.BkColor(), x) << c.style;
        EXPECT_EQ(dc.TextColor(), text) << c.style;
    }
    EXPECT_TRUE(CreateColorBrush(kWinWhite, true).IsHollow());
    EXPECT_EQ(CreateColorBrush(kWinWhite, false), TQuarvoBrush::Solid(kWinWhite));
    EXPECT_EQ(CreateColorBrush(WinRGB(255, 0, 0), true), TQuarvoBrush::Solid(WinRGB(255, 0, 0)));
    // A plain hollow brush has colour 0, unlike the one for style 0 above, which carries the sign
    // colour.
    EXPECT_EQ(CreateHollowBrush().Color, 0u);
    // Without a palette every style is hollow.
    FreeBrushStylePalette();
    TQuarvoRecordingDC dc;
    TWinColor oldBk = 0, oldText = 0;
    // Style 1 would be solid if the palette were there, so the hollow result comes from its
    // absence.
    EXPECT_TRUE(CreateStyleBrush(dc, 1, full, sign, oldBk, oldText).IsHollow());
}

TEST_F(StylePalettes, ALanguageChangeRenamesTheEntriesAndKeepsTheirOrder)
{
    // Records what must not depend on the language: styles, dash counts, hatches, pattern names
    // and colour values. The display names are left out on purpose of the comparison below.
    auto snapshot = [] {
        QStringList s;
        for (int i = 0; i < QuarvoPenStylePalette()->Count(); ++i)
            s << QStringLiteral("%1/%2")
                     .arg(QuarvoPenStylePalette()->EntryAt(i)->WinPenStyle())
                     .arg(QuarvoPenStylePalette()->EntryAt(i)->UserPenStyleItems()->Count());
        for (int i = 0; i < QuarvoBrushStylePalette()->Count(); ++i) {
            const TYClass_NamedBrushStyle* e = QuarvoBrushStylePalette()->EntryAt(i);
            s << QStringLiteral("%1/%2/%3")
                     .arg(e->WinBrushStyle())
                     .arg(e->WinBrushHatch())
                     .arg(e->HatchResourceName());
        }
        for (int i = 0; i < QuarvoColorPalette()->Count(); ++i)
            s << QString::number(QuarvoColorPalette()->GetColor(i));
        return s;
    };
    const QStringList before = snapshot();
    // Kept to show that a refill reuses the same palette object instead of making a new one.
    const TYClass_PenStylePalette* pens = QuarvoPenStylePalette();
    {
        // One replaced text for each palette: the second line type, the last area style and colour
        // 9. The replacement lasts until the end of this block.
        TReplacedResources german({{4263, QStringLiteral("Durchgezogen")},
                                   {4287, QStringLiteral("Ziegel")},
                                   {4255, QStringLiteral("Rot")}});
        RefillGraphicPalettes();
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(QuarvoPenStylePalette(), pens);
        EXPECT_EQ(QuarvoPenStylePalette()->GetPenStyleName(1), QStringLiteral("Durchgezogen"));
        EXPECT_EQ(QuarvoBrushStylePalette()->GetBrushStyleName(19), QStringLiteral("Ziegel"));
        EXPECT_EQ(QuarvoColorPalette()->GetColorName(9), QStringLiteral("Rot"));
        // Still six and not twelve, so the refill emptied the palette before adding entries.
        EXPECT_EQ(QuarvoPenStylePalette()->Count(), 6);
    }
    // Entries hold the name they were given when filled, so the end of the replacement shows only
    // after another refill.
    RefillGraphicPalettes();
    EXPECT_EQ(QuarvoPenStylePalette()->GetPenStyleName(1), QStringLiteral("Continuous"));
    // The fixture's destructor calls this once more, so freeing has to accept palettes that are
    // already gone.
    FreeGraphicPalettes();
    EXPECT_EQ(QuarvoPenStylePalette(), nullptr);
    EXPECT_EQ(QuarvoBrushStylePalette(), nullptr);
    EXPECT_EQ(QuarvoColorPalette(), nullptr);
}

}  // namespace
