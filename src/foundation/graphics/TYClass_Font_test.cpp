/*
 * Exercises the stored font without any drawing: its defaults, a save and load round trip, and the
 * helpers that derive alignment, style, direction and a Qt font from the stored values. Each test
 * builds its own root font, so no values pass from one test to the next. Within a test the steps
 * do build on each other, and several expectations rest on values set further up in the same body.
 * The cases run without a GUI application, which the character set check at the end relies on.
 */
#include "foundation/graphics/TYClass_Font.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest makes a new fixture for each test. The registry member therefore exists before SetUp
// registers the classes into it, and no test sees another's registrations.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

TEST_F(FontTest, NewFontHasTheStoredDefaults)
{
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    EXPECT_EQ(font->FontName(), "Arial");
    EXPECT_EQ(font->FontSize(), 8);
    EXPECT_FALSE(font->FontBold());
    EXPECT_FALSE(font->FontItalic());
    EXPECT_FALSE(font->FontUnderline());
    EXPECT_FALSE(font->FontStrikeOut());
    EXPECT_EQ(font->FontColor(), 0u);
    EXPECT_EQ(font->FontAngle(), 0);
    EXPECT_EQ(font->TextAlign(), 0);
    EXPECT_TRUE(font->Transparent());
    EXPECT_EQ(font->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(font->FontCharSet(), 1);
    // A root font has no owner, so the plain caption is expected here, not one of those that
    // depend on the parent.
    EXPECT_EQ(font->GetUserClassName(), "Font");
}

TEST_F(FontTest, StoredValuesWinOverTheDefaults)
{
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontName(QStringLiteral("Tahoma"));
    // Size 0, Transparent false and background 0 differ from the defaults 8, true and white. A
    // load that put defaults over stored zeros would fail here.
    font->SetFontSize(0);
    font->SetTransparent(false);
    font->SetBackColor(0);
    font->SetFontColor(0x0000FF);
    font->SetFontCharSet(204);
    TQuarvoStream s;
    font->SaveQuarvoClassToStream(s);
    // Writing has moved the stream position, so it goes back to the start before the second font
    // reads.
    s.SetPosition(0);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_Font>();
    loaded->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(loaded->FontName(), "Tahoma");
    EXPECT_EQ(loaded->FontSize(), 0);
    EXPECT_FALSE(loaded->Transparent());
    EXPECT_EQ(loaded->BackColor(), 0u);
    EXPECT_EQ(loaded->FontColor(), 0x0000FFu);
    EXPECT_EQ(loaded->FontCharSet(), 204);
}

TEST_F(FontTest, AlignmentTestsReadTheFlags)
{
    struct Case {
        quint16 align;
        bool left, right, center, bottom;
        int dxf;
    };
    // The horizontal part is the value masked with 6, the bottom flag is bit 8. Thus 14 gives 14 &
    // 6 = 6, centred, and 14 & 8 = 8, bottom, so DXF point 2 + 6 = 8.
    const Case cases[] = {
        {0, true, false, false, false, 1},  {2, false, true, false, false, 3},
        {6, false, false, true, false, 2},  {8, true, false, false, true, 7},
        {10, false, true, false, true, 9},  {14, false, false, true, true, 8},
        {24, true, false, false, true, 7},   // baseline holds the bottom bit
        {4, false, false, false, false, 1},  // bit 2 alone is no alignment of its own
    };
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        font->SetTextAlign(c.align);
        EXPECT_EQ(font->TextAlignLeft(), c.left);
        EXPECT_EQ(font->TextAlignRight(), c.right);
        EXPECT_EQ(font->TextAlignCenter(), c.center);
        EXPECT_EQ(font->TextAlignBottom(), c.bottom);
        EXPECT_EQ(font->TextAlignTop(), !c.bottom);
        EXPECT_EQ(font->DXFAttachmentpoint(), c.dxf);
    }
}

TEST_F(FontTest, SpecialAlignmentsAndStyleKeepTheOtherParts)
{
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    // Both bytes start filled, so a setter that touched the other one would show: 0x0306 becomes
    // 0x0302 with low byte 2, then 0x0102 with high byte 1.
    font->SetTextAlign(0x0306);
    font->SetSpecialHorAlign(2);
    EXPECT_EQ(font->TextAlign(), 0x0302);
    font->SetSpecialVerAlign(1);
    EXPECT_EQ(font->TextAlign(), 0x0102);
    EXPECT_EQ(font->SpecialHorAlign(), 2);
    EXPECT_EQ(font->SpecialVerAlign(), 1);

    font->SetFontStyle((1 << fsb_Bold) | (1 << fsb_StrikeOut));
    EXPECT_TRUE(font->FontBold());
    EXPECT_FALSE(font->FontItalic());
    EXPECT_FALSE(font->FontUnderline());
    EXPECT_TRUE(font->FontStrikeOut());
    EXPECT_EQ(font->FontStyle(), (1 << fsb_Bold) | (1 << fsb_StrikeOut));

    // TextAlign still holds 0x0102 from above, so all four values that the reset covers are away
    // from their defaults.
    font->SetFontAngle(900);
    font->SetTransparent(false);
    font->SetBackColor(0);
    font->ResetSimpleFontParams();
    EXPECT_EQ(font->FontAngle(), 0);
    EXPECT_EQ(font->TextAlign(), 0);
    EXPECT_TRUE(font->Transparent());
    EXPECT_EQ(font->BackColor(), 0xFFFFFFu);
}

TEST_F(FontTest, HTMLTagsNestAndTheDirectionTests)
{
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    QString start, end;
    font->GetHTMLFontStyle(start, end);
    EXPECT_EQ(start, QString());
    EXPECT_EQ(end, QString());
    font->SetFontBold(true);
    font->SetFontItalic(true);
    font->SetFontStrikeOut(true);
    font->GetHTMLFontStyle(start, end);
    EXPECT_EQ(start, QStringLiteral("<b><i><s>"));
    EXPECT_EQ(end, QStringLiteral("</s></i></b>"));
    font->SetFontUnderline(true);
    // The strings still hold the tags of the previous call, so this also shows that the method
    // replaces their content and does not append to it.
    font->GetHTMLFontStyle(start, end);
    EXPECT_EQ(start, QStringLiteral("<b><i><u><s>"));
    EXPECT_EQ(end, QStringLiteral("</s></u></i></b>"));
    // Angles are tenths of a degree: 450 is 45 degrees and oblique, 1 is a tenth of a degree and
    // already oblique. A full turn of 3600 counts as horizontal, like 0.
    const struct {
        quint16 angle;
        bool schraeg, senkrecht;
    } angles[] = {{0, false, false},    {900, false, true}, {1800, false, false}, {2700, false, true},
                  {3600, false, false}, {450, true, false}, {1, true, false}};
    for (const auto& a : angles) {
        font->SetFontAngle(a.angle);
        EXPECT_EQ(font->IstSchraeg(), a.schraeg) << a.angle;
        EXPECT_EQ(font->IstSenkrecht(), a.senkrecht) << a.angle;
    }
    QFont qt;
    font->SetFontName(QStringLiteral("Tahoma"));
    font->SetFontSize(11);
    font->GetFontParams(qt);
    EXPECT_EQ(qt.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(qt.pointSize(), 11);
    // All four styles are still set from the HTML part of this test.
    EXPECT_TRUE(qt.bold() && qt.italic() && qt.underline() && qt.strikeOut());
    // Without a GUI application there is no font database: the stored set stays.
    font->SetFontCharSet(77);
    // Set 77 is never among the sets derived from writing systems, so a check that did run against
    // a font database would have replaced it.
    font->CheckFontCharSet();
    EXPECT_EQ(font->FontCharSet(), 77);
}

}  // namespace
