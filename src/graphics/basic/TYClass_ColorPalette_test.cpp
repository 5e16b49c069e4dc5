/*
 * Checks the colour palette, the gradient functions and the colour dialog hook through their
 * public calls. Palettes are filled by gradient, by single colours or from a stream, then read
 * back by index, name and colour. The standard palette, the installed dialog and the editor
 * options outlive a single test, so the fixture puts them back when each test ends. Failing calls
 * are compared by their exact error text, together with the state they must leave untouched.
 */
#include "graphics/basic/TYClass_ColorPalette.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"

#include <gtest/gtest.h>

namespace {

class ColorPalettes : public ::testing::Test {
protected:
    ColorPalettes()
    {
        AddQuarvoGraphicsBasicClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // This body runs before Registry and Texts are destroyed, so the palette is freed while both
    // still exist. A dialog left installed would make the HasQuarvoColorDialog check of a later
    // test fail.
    ~ColorPalettes() override
    {
        FreeColorPalette();
        SetQuarvoColorDialog(nullptr);
        GraphicEditorOptions() = TGraphicEditorOptions();
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

// Gives the text of the exception thrown by Call, or an empty string when nothing is thrown. A
// comparison with an expected message therefore also fails when the call succeeds. Exceptions not
// derived from std::exception pass through.
QString ErrorOf(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

TEST_F(ColorPalettes, GradientsStepThroughTheColoursAndNameEntriesByTheirValue)
{
    auto palette = TY_Quarvo::CreateRoot<TYClass_ColorPalette>();
    palette->AddGradientColors({kWinBlack, kWinWhite}, 4);
    // Four and not five: the "untitled" entry of a new palette is replaced. The steps are i/4, so
    // the end colour white is not reached and the last entry stays at 0xBFBFBF.
    ASSERT_EQ(palette->Count(), 4);
    // t 0, 0.25, 0.5, 0.75: 63.75 rounds to 64, 127.5 to 128, 191.25 to 191.
    const struct {
        TWinColor color;
        const char* name;
    } expected[] = {
        {0x000000, "0x000000h"}, {0x404040, "0x404040h"}, {0x808080, "0x808080h"}, {0xBFBFBF, "0xBFBFBFh"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(palette->GetColor(i), expected[i].color) << i;
        EXPECT_EQ(palette->GetColorName(i), QLatin1String(expected[i].name)) << i;
    }
    // The name holds the stored value's digits, blue first.
    palette->AddGradientColors({WinRGB(0x10, 0x20, 0x30), WinRGB(0x10, 0x20, 0x30)}, 1);
    // Entry 0 was black after the first gradient, so this also shows that a second gradient
    // replaces the entries and does not append to them.
    EXPECT_EQ(palette->GetColorName(0), QStringLiteral("0x302010h"));
    // Three colours: x 0.5 is exactly the middle one; the ends stay.
    const std::vector<TWinColor> three{WinRGB(255, 0, 0), WinRGB(0, 128, 0), WinRGB(0, 0, 255)};
    EXPECT_EQ(GradientColor(three, 0.5), WinRGB(0, 128, 0));
    // Three colours make two segments, so x 0.25 lies halfway through the first: red falls from
    // 255 to 127.5, green rises from 0 to 64.
    EXPECT_EQ(GradientColor(three, 0.25), WinRGB(128, 64, 0));  // 127.5 and 64
    EXPECT_EQ(GradientColor(three, -1), WinRGB(255, 0, 0));
    EXPECT_EQ(GradientColor(three, 1), WinRGB(0, 0, 255));
    // Just below the end the position is 1.999998 segments. Blue comes to about 254.9995 and green
    // to about 0.0003, which round to the pure end colour.
    EXPECT_EQ(GradientColor(three, 0.999999), WinRGB(0, 0, 255));
    EXPECT_EQ(BlendColor(WinRGB(0, 0, 0), WinRGB(255, 255, 255), 0.5), WinRGB(128, 128, 128));
}

TEST_F(ColorPalettes, AGradientOfFewerThanTwoColoursFailsAndKeepsThePalette)
{
    auto palette = TY_Quarvo::CreateRoot<TYClass_ColorPalette>();
    palette->AddColor(QStringLiteral("Red"), WinRGB(255, 0, 0));
    // The count is read after Red was added, so before - 1 is the index of Red in the checks
    // below.
    const int before = palette->Count();
    for (const std::vector<TWinColor>& colors :
         {std::vector<TWinColor>{}, std::vector<TWinColor>{kWinWhite}}) {
        // The colour count has to be checked before the old entries are dropped, otherwise the
        // next two expectations would fail.
        EXPECT_EQ(ErrorOf([&] { palette->AddGradientColors(colors, 3); }),
                  QStringLiteral("internal Error: 5253/310510"));
        EXPECT_EQ(palette->Count(), before);
        EXPECT_EQ(palette->GetColor(before - 1), WinRGB(255, 0, 0));
        EXPECT_EQ(ErrorOf([&] { GradientColor(colors, 0.5); }),
                  QStringLiteral("internal Error: 5253/310510"));
    }
}

TEST_F(ColorPalettes, LookupsAndTheAtLeastOneEntryRule)
{
    InitializeColorPalette();
    const TYClass_ColorPalette* standard = QuarvoColorPalette();
    ASSERT_EQ(standard->Count(), 16);
    const TWinColor colours[] = {
        WinRGB(0, 0, 0),       WinRGB(128, 0, 0),   WinRGB(0, 128, 0),   WinRGB(128, 128, 0),
        WinRGB(0, 0, 128),     WinRGB(128, 0, 128), WinRGB(0, 128, 128), WinRGB(128, 128, 128),
        WinRGB(192, 192, 192), WinRGB(255, 0, 0),   WinRGB(0, 255, 0),   WinRGB(255, 255, 0),
        WinRGB(0, 0, 255),     WinRGB(255, 0, 255), WinRGB(0, 255, 255), WinRGB(255, 255, 255)};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(standard->GetColor(i), colours[i]) << i;
    EXPECT_EQ(standard->GetColorName(8), QStringLiteral("Silver"));
    // An index past the end reads as 0 and an empty name, without an error. The colour alone
    // cannot tell this from the real black at index 0.
    EXPECT_EQ(standard->GetColor(99), 0u);
    EXPECT_EQ(standard->GetColorName(99), QString());
    // The name is found regardless of upper and lower case; 13 is the place of WinRGB(255, 0, 255)
    // in the table above.
    EXPECT_EQ(standard->GetColorIndexByName(QStringLiteral("fUCHSIA")), 13);
    EXPECT_EQ(standard->GetColorIndexByName(QStringLiteral("Mauve")), -1);
    EXPECT_EQ(standard->GetColorIndexByColor(WinRGB(0, 0, 255)), 12);
    EXPECT_EQ(standard->GetColorIndexByColor(WinRGB(1, 2, 3)), -1);
    EXPECT_EQ(standard->GetUserClassName(), QStringLiteral("Colors"));

    // A new palette, and one loaded without entries, hold "untitled" in black.
    auto palette = TY_Quarvo::CreateRoot<TYClass_ColorPalette>();
    ASSERT_EQ(palette->Count(), 1);
    EXPECT_EQ(palette->GetColorName(0), QStringLiteral("untitled"));
    // Empties the palette so that the stream carries no entry. Otherwise the saved "untitled"
    // would come back and the rule for an empty load would go untested.
    palette->FreeAll();
    TQuarvoStream stream;
    palette->SaveQuarvoClassToStream(stream);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_ColorPalette>();
    // This entry must be gone after loading: the stream replaces the content and does not add to
    // it.
    loaded->AddColor(QStringLiteral("extra"), 5);
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->GetColorName(0), QStringLiteral("untitled"));
    EXPECT_EQ(loaded->GetColor(0), 0u);
    EXPECT_EQ(loaded->EntryAt(0)->SortID, 1);

    auto named = TY_Quarvo::CreateRoot<TYClass_NamedColor>();
    EXPECT_EQ(named->GetUserClassName(), QStringLiteral("Color"));
    named->SetUserClassName(QString());
    EXPECT_EQ(named->EntryName(), QStringLiteral("untitled"));
}

TEST_F(ColorPalettes, TheColourDialogKeepsTheCustomColoursOnlyWhenConfirmed)
{
    // A recognisable value in slot 3 shows both that the dialog receives the stored colours and
    // whether they are written back.
    GraphicEditorOptions().CustomColors[3] = WinRGB(1, 2, 3);
    TWinColor color = WinRGB(9, 9, 9);
    // Without a dialog nothing happens.
    EXPECT_FALSE(HasQuarvoColorDialog());
    EXPECT_FALSE(ExecuteColorDialog(nullptr, color));
    EXPECT_EQ(color, WinRGB(9, 9, 9));
    // Cancelled: whatever the dialog did to its copies is dropped.
    std::array<TWinColor, 16> shown{};
    TWinColor preselected = 0;
    // Captures preselected and shown by reference, so it may be called only while this test body
    // runs. The second dialog, which captures nothing, replaces it before the end.
    SetQuarvoColorDialog([&](QWidget*, TWinColor& c, std::array<TWinColor, 16>& custom) {
        preselected = c;
        shown = custom;
        c = WinRGB(255, 0, 0);
        custom[3] = WinRGB(7, 7, 7);
        return false;
    });
    EXPECT_FALSE(ExecuteColorDialog(nullptr, color));
    EXPECT_EQ(preselected, WinRGB(9, 9, 9));
    EXPECT_EQ(shown[3], WinRGB(1, 2, 3));
    EXPECT_EQ(color, WinRGB(9, 9, 9));
    EXPECT_EQ(GraphicEditorOptions().CustomColors[3], WinRGB(1, 2, 3));
    // Confirmed: the colour and the custom colours are taken.
    SetQuarvoColorDialog([](QWidget*, TWinColor& c, std::array<TWinColor, 16>& custom) {
        c = WinRGB(255, 0, 0);
        custom[3] = WinRGB(7, 7, 7);
        return true;
    });
    EXPECT_TRUE(ExecuteColorDialog(nullptr, color));
    EXPECT_EQ(color, WinRGB(255, 0, 0));
    EXPECT_EQ(GraphicEditorOptions().CustomColors[3], WinRGB(7, 7, 7));
}

}  // namespace
