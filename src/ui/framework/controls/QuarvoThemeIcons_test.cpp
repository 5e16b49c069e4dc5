#include "ui/framework/controls/QuarvoThemeIcons.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QImage PictureOf(const QIcon& Icon, int Size)
{
    return Icon.pixmap(QSize(Size, Size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Every line of the table is read, names each index once and is an icon of
// the installed theme; the neutral icon is one too.
TEST(ThemeIcons, EveryEntryResolvesInTheInstalledTheme)
{
    SetQuarvoIconTheme();
    EXPECT_EQ(QIcon::themeName(), QString::fromLatin1(QuarvoIconThemeName));
    EXPECT_EQ(QuarvoThemeIconTableErrors(), 0);
    const QList<TQuarvoThemeIconEntry>& entries = QuarvoThemeIconEntries();
    ASSERT_GT(entries.size(), 200);
    EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(QuarvoNeutralIconName)));
    QSet<QPair<int, int>> seen;
    for (const TQuarvoThemeIconEntry& e : entries) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(int(e.Space)).arg(e.Index).arg(e.Name).toStdString());
        EXPECT_TRUE(QIcon::hasThemeIcon(e.Name));
        EXPECT_FALSE(e.Meaning.isEmpty());
        EXPECT_FALSE(seen.contains({int(e.Space), e.Index}));
        seen.insert({int(e.Space), e.Index});
        EXPECT_EQ(QuarvoThemeIconName(e.Space, e.Index), e.Name);
    }
    // The three lists the tree, the method list and the buttons draw from.
    for (TQuarvoIconSpace space : {qis_Methods, qis_Nodes, qis_Glyphs}) {
        bool any = false;
        for (const TQuarvoThemeIconEntry& e : entries)
            any = any || e.Space == space;
        EXPECT_TRUE(any) << int(space);
    }
}

// An index with a line draws its theme icon; one without draws the neutral
// icon, is recorded as a miss, and never a numbered picture: two unknown
// indexes look the same.
TEST(ThemeIcons, UnknownIndexesShowTheNeutralIconAndAreRecorded)
{
    SetQuarvoIconTheme();
    ClearQuarvoThemeIconMisses();
    const QImage neutral = PictureOf(QuarvoThemeIcon(QString()), 48);
    ASSERT_FALSE(neutral.isNull());
    const QImage known = PictureOf(QuarvoIndexIcon(qis_Methods, 25), 48);
    EXPECT_NE(known, neutral);
    EXPECT_TRUE(QuarvoThemeIconMisses().isEmpty());
    const QImage unknownA = PictureOf(QuarvoIndexIcon(qis_Methods, 7777), 48);
    const QImage unknownB = PictureOf(QuarvoIndexIcon(qis_Methods, 7778), 48);
    EXPECT_EQ(unknownA, neutral);
    EXPECT_EQ(unknownB, neutral);
    EXPECT_EQ(QuarvoThemeIconMisses(), (QSet<QPair<int, int>>{{qis_Methods, 7777}, {qis_Methods, 7778}}));
    // An unknown name falls back to the neutral icon as well.
    EXPECT_EQ(PictureOf(QuarvoThemeIcon(QStringLiteral("no-such-icon-anywhere")), 48), neutral);
    ClearQuarvoThemeIconMisses();
    EXPECT_TRUE(QuarvoThemeIconMisses().isEmpty());
}

// A list without strips draws the theme icons at its own size: a glyph pair
// is the normal picture beside the disabled one.
TEST(ThemeIcons, ListsDrawTheirIndexesAtTheirSize)
{
    if (!GlobalImageListsCreated()) CreateGlobalImageLists();
    const QImage method = QuarvoImages(qil_Methods).Pixmap(25).toImage();
    EXPECT_EQ(method.size(), QSize(48, 48));
    EXPECT_EQ(method.convertToFormat(QImage::Format_ARGB32), PictureOf(QuarvoIndexIcon(qis_Methods, 25), 48));
    EXPECT_EQ(QuarvoImages(qil_Properties).Pixmap(146).size(), QSize(16, 16));
    const QImage pair = QuarvoImages(qil_GlyphPairs).Pixmap(20).toImage();
    ASSERT_EQ(pair.size(), QSize(36, 18));
    EXPECT_NE(pair.copy(0, 0, 18, 18), pair.copy(18, 0, 18, 18));
    EXPECT_EQ(QuarvoImages(qil_Toolbar).Pixmap(20).toImage().convertToFormat(QImage::Format_ARGB32),
              pair.copy(0, 0, 18, 18).convertToFormat(QImage::Format_ARGB32));
    // Different meanings, different pictures.
    EXPECT_NE(QuarvoImages(qil_Properties).Pixmap(146).toImage(),
              QuarvoImages(qil_Properties).Pixmap(99).toImage());
}

// A theme icon is drawn at every size asked for, fills it (no margin of a
// smaller picture scaled up), is the same picture when asked again, and its
// disabled form is another picture of the same size.
TEST(ThemeIcons, ThemeIconsDrawEverySizeAndTheirDisabledForm)
{
    const QIcon icon = QuarvoThemeIcon(QStringLiteral("document-open"));
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 18, 24, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(icon.actualSize(QSize(size, size)), QSize(size, size));
        const QImage normal = PictureOf(icon, size);
        ASSERT_EQ(normal.size(), QSize(size, size));
        EXPECT_EQ(PictureOf(icon, size), normal);
        const QImage disabled = icon.pixmap(QSize(size, size), 1.0, QIcon::Disabled)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(disabled.size(), normal.size());
        EXPECT_NE(disabled, normal);
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(normal.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(opaque, size * size / 10);
    }
}

}  // namespace
