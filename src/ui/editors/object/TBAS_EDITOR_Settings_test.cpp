// The registry values of the object data editor: their defaults, the
// replaced font names and sizes, and Booleans that read as their default
// unless they hold 0 or 1.
#include "ui/editors/object/TBAS_EDITOR_Settings.h"

#include "foundation/config/QuarvoRegistry.h"
#include "foundation/users/UsersTestSupport.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so Installation is constructed before the
// test body and destroyed after it.
class BasEditorSettings : public ::testing::Test {
protected:
    // Stores a raw integer without the Boolean writer's mapping to 0 and 1, which is how the tests
    // get values such as 2 or -1 into a switch.
    void Write(const char* Ident, qint32 Value)
    {
        RegWriteInteger(BasEditorRegistryKey, BasEditorRegistrySection, QString::fromLatin1(Ident), Value);
    }
    void WriteText(const char* Ident, const QString& Value)
    {
        RegWriteString(BasEditorRegistryKey, BasEditorRegistrySection, QString::fromLatin1(Ident), Value);
    }
    UsersTest::ScopedInstallation Installation;
};

TEST_F(BasEditorSettings, MissingValuesReadTheirDefaults)
{
    const TBasEditorSettings s = ReadBasEditorSettings();
    EXPECT_FALSE(s.FullTextEditor);
    EXPECT_EQ(s.FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(s.FontSize, 10);
    EXPECT_TRUE(s.FontBold);
    EXPECT_TRUE(s.GraphicPreview);
    EXPECT_FALSE(s.MapPreview);
    EXPECT_EQ(s.TextPreviewHeight, 300);
    EXPECT_EQ(s.MapPreviewHeight, 300);
    EXPECT_FALSE(BasEditorGridsEnlarged());
}

TEST_F(BasEditorSettings, FontNamesAndSizes)
{
    // "Arial" stands for any name outside the two known ones. The empty string shows that a value
    // which is present but blank is replaced as well.
    const struct {
        const char* Stored;
        const char* Read;
    } names[] = {{"Arial", "Courier New"},
                 {"FixedSys", "FixedSys"},
                 {"Courier New", "Courier New"},
                 {"", "Courier New"}};
    for (const auto& n : names) {
        WriteText("FontName", QString::fromLatin1(n.Stored));
        EXPECT_EQ(ReadBasEditorSettings().FontName, QString::fromLatin1(n.Read)) << n.Stored;
    }
    // Both edges of the replaced range are tried from each side: -13 and -9 read 10, while their
    // neighbours -14 and -8 come back unchanged.
    const struct {
        qint32 Stored, Read;
    } sizes[] = {{-11, 10}, {-13, 10}, {-9, 10}, {-14, -14}, {-8, -8}, {8, 8}, {12, 12}};
    for (const auto& s : sizes) {
        Write("FontSize", s.Stored);
        EXPECT_EQ(ReadBasEditorSettings().FontSize, s.Read) << s.Stored;
    }
}

TEST_F(BasEditorSettings, BooleansOtherThanZeroOrOneReadTheDefault)
{
    // The two switches have opposite defaults, true for the graphic and false for the map. A
    // stored 2 therefore has to read true for one and false for the other, which no fixed fallback
    // could give.
    const struct {
        qint32 Stored;
        bool Graphic, Map;
    } cases[] = {{0, false, false}, {1, true, true}, {2, true, false}, {-1, true, false}};
    for (const auto& c : cases) {
        Write("GraphicPreview", c.Stored);
        Write("MapPreview", c.Stored);
        const TBasEditorSettings s = ReadBasEditorSettings();
        EXPECT_EQ(s.GraphicPreview, c.Graphic) << c.Stored;
        EXPECT_EQ(s.MapPreview, c.Map) << c.Stored;
    }
    // A text stored where an integer is expected counts as damaged, so the default true is read.
    WriteText("FontBold", QStringLiteral("yes"));
    EXPECT_TRUE(ReadBasEditorSettings().FontBold);
}

TEST_F(BasEditorSettings, CleanUpWritesWhatSetUpReads)
{
    // Each value set here differs from its default, so one that was not written would show up as
    // its default after reading. "FixedSys" is used because it is the only other name that reading
    // lets through.
    TBasEditorSettings s;
    s.FullTextEditor = true;
    s.FontName = QStringLiteral("FixedSys");
    s.FontSize = 12;
    s.FontBold = false;
    s.Last1NTable = QStringLiteral("GWDEMO");
    s.TextPreviewHeight = 217;
    s.MapPreviewHeight = 180;
    WriteBasEditorSettings(s);
    const TBasEditorSettings r = ReadBasEditorSettings();
    EXPECT_TRUE(r.FullTextEditor);
    EXPECT_EQ(r.FontName, QStringLiteral("FixedSys"));
    EXPECT_EQ(r.FontSize, 12);
    EXPECT_FALSE(r.FontBold);
    EXPECT_EQ(r.Last1NTable, QStringLiteral("GWDEMO"));
    EXPECT_EQ(r.TextPreviewHeight, 217);
    EXPECT_EQ(r.MapPreviewHeight, 180);
    // This value is not part of the settings record, so it is stored directly; 1 is the smallest
    // number above the limit of 0.
    Write("EditDimension", 1);
    EXPECT_TRUE(BasEditorGridsEnlarged());
}

}  // namespace
