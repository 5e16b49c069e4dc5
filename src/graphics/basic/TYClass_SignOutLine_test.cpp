#include "graphics/basic/TYClass_SignOutLine.h"

#include "graphics/basic/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_Line.h"

#include <gtest/gtest.h>

namespace {

TEST(SignOutLine, SolidSingleColourMakesFillAndOutlineOneColour)
{
    auto style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    ASSERT_NE(style->GetSign(), nullptr);
    ASSERT_NE(style->GetOutLine(), nullptr);
    EXPECT_EQ(style->GetSign()->SortID, 1);
    EXPECT_EQ(style->GetOutLine()->SortID, 2);
    style->GetSign()->Colors()->SetBackColor(WinRGB(1, 2, 3));
    style->GetSign()->SignDefs()->SetSignType(FTYL_Vector);
    style->SetSolidSingleColor(WinRGB(255, 0, 0));
    const TYClass_GraphicSign* sign = style->GetSign();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTYL_Brush);
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Index(), 1);
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Intensity(), 1);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    EXPECT_EQ(sign->Colors()->BackColor(), kWinWhite);
    EXPECT_EQ(sign->Colors()->SignColor(), WinRGB(255, 0, 0));
    EXPECT_EQ(style->GetOutLine()->Color(), WinRGB(255, 0, 0));

    style->PrepareSymbolSignOutLine();
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Index(), 1);
    EXPECT_TRUE(sign->Colors()->Transparent());
}

}  // namespace
