// The line frames and the palette entry frames over free objects and a
// recording frame host: what each edit stores, what is kept, which code it
// posts.
#include "ui/graphics/frames/FRM_Line.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_UserPalette.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QLineEdit>

using namespace GraphicEditorTest;

namespace {

// Adds nothing to the host fixture; it only gives the tests below a suite name of their own.
class LineFrames : public GrfFramesTest::FrameHostFixture {
protected:
};

// One line object goes from pixels to millimetres and back, with both stored widths checked along
// the way, so an edit that overwrote the width not in use would show.
TEST_F(LineFrames, BothWidthsAreKeptAndTheChoiceSaysWhichDraws)
{
    QuarvoPtr<TYClass_Line> line = TY_Quarvo::CreateRoot<TYClass_Line>();
    // With the extended pen off the pixel width draws. The stored 3 must appear as 4, since the
    // field shows the stored count plus 1, and the stored 35 hundredths as 0.35.
    line->SetExtendedPen(false);
    line->SetWidth(3);
    line->SetWidthHMM(35);
    auto frame = BindQuiet<TYFRM_BasicLineHorz>(line.get());
    EXPECT_TRUE(frame->RBPixel->isChecked());
    EXPECT_EQ(frame->EdWidthPixel->IntValue(), 4);
    EXPECT_DOUBLE_EQ(frame->EdWidthHMM->Value(), 0.35);
    EXPECT_TRUE(frame->EdWidthPixel->isEnabled());
    EXPECT_FALSE(frame->EdWidthHMM->isEnabled());

    // A pixel width of 1 is stored as 0.
    Type(frame->EdWidthPixel, QStringLiteral("1"));
    EXPECT_EQ(line->Width(), 0);
    // Millimetres: the pixel width stays, the other field is enabled.
    frame->RBMM->click();
    EXPECT_TRUE(line->ExtendedPen());
    EXPECT_EQ(line->Width(), 0);
    EXPECT_EQ(line->WidthHMM(), 35);
    EXPECT_TRUE(frame->EdWidthHMM->isEnabled());
    EXPECT_FALSE(frame->EdWidthPixel->isEnabled());
    Type(frame->EdWidthHMM, QStringLiteral("1.25"));
    EXPECT_EQ(line->WidthHMM(), 125);
    // Going back to pixels must find the 125 hundredths just typed and the 0 stored before the
    // switch.
    frame->RBPixel->click();
    EXPECT_FALSE(line->ExtendedPen());
    EXPECT_EQ(line->WidthHMM(), 125);
    EXPECT_EQ(line->Width(), 0);
    // Four edits, four codes: the pixel text, the click on RBMM, the millimetre text and the click
    // on RBPixel. Enabling or disabling a field must not post one of its own.
    EXPECT_EQ(Codes(), std::vector<quint16>(4, 201));

    // Values outside the range end at its limits: 0.005 gives 1 and 80 gives 5000. The 0.255 shows
    // that the result is rounded, as cutting off 25.5 would give 25.
    const std::pair<double, quint16> hmm[] = {{0.1, 10}, {0.005, 1}, {50, 5000}, {80, 5000}, {0.255, 26}};
    for (const auto& [mm, stored] : hmm)
        EXPECT_EQ(GrfLineWidthHMMStored(mm), stored) << mm;
    // 0 is treated as 1 pixel and stored as 0, 99 as 50 pixels and stored as 49. Without the lower
    // limit 0 would become -1, which the unsigned type cannot hold.
    const std::pair<double, quint8> pixels[] = {{1, 0}, {0, 0}, {2, 1}, {50, 49}, {99, 49}};
    for (const auto& [px, stored] : pixels)
        EXPECT_EQ(GrfLineWidthPixelStored(px), stored) << px;
}

TEST_F(LineFrames, StyleAndColourOfTheLine)
{
    QuarvoPtr<TYClass_Line> line = TY_Quarvo::CreateRoot<TYClass_Line>();
    line->SetStyle(2);
    auto frame = BindQuiet<TYFRM_BasicLineHorz>(line.get());
    EXPECT_EQ(frame->TypeBox->GDIIndex(), 2);
    frame->TypeBox->SetGDIIndex(3);
    // The signal is raised by hand in place of a user's pick. Setting the index must post nothing
    // by itself: two picks give exactly two codes below.
    emit frame->TypeBox->GDISelect();
    EXPECT_EQ(line->Style(), 3);
    frame->ColorBox->SetGDIIndex(2);
    emit frame->ColorBox->GDISelect();
    EXPECT_EQ(line->Color(), frame->ColorBox->GDIColor());
    // Reading the codes also empties the record, otherwise these two would still be there when the
    // next check expects none.
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201}));
    // Filling posts nothing.
    frame->SetupEdits();
    EXPECT_TRUE(Codes().empty());

    // The width part alone has neither box and edits the same widths.
    auto wide = BindQuiet<TYFRM_BasicLineWide>(line.get());
    EXPECT_EQ(wide->findChild<TQuarvoGDIComboBox*>(), nullptr);
    Type(wide->EdWidthHMM, QStringLiteral("0.5"));
    EXPECT_EQ(line->WidthHMM(), 50);
}

TEST_F(LineFrames, PaletteEntriesStoreTheirNameWithoutTrailingBlanks)
{
    QuarvoPtr<TYClass_NamedLine> namedLine = TY_Quarvo::CreateRoot<TYClass_NamedLine>();
    namedLine->SetEntryName(QStringLiteral("Border"));
    auto lineFrame = BindQuiet<TYFRM_NamedLine>(namedLine.get());
    EXPECT_EQ(lineFrame->EDName->text(), QStringLiteral("Border"));
    // The whole text is set in one step, so one code is expected and not one for each character.
    lineFrame->EDName->setText(QStringLiteral("Thick border  "));
    EXPECT_EQ(namedLine->EntryName(), QStringLiteral("Thick border"));
    EXPECT_EQ(Codes(), std::vector<quint16>{208});
    // The line part sits 8 pixels below the name and edits the entry's line.
    EXPECT_EQ(lineFrame->LineFrame->objectName(), QStringLiteral("SubFrameLine"));
    // QRect::bottom() is the last pixel row inside the rectangle, so 1 is added to reach the first
    // row below the edit before the gap of 8.
    EXPECT_EQ(lineFrame->LineFrame->y(), lineFrame->EDName->geometry().bottom() + 1 + 8);
    EXPECT_EQ(lineFrame->FindFramePanel()->height(), lineFrame->LineFrame->BottomEnd());
    lineFrame->LineFrame->RBPixel->click();
    EXPECT_FALSE(namedLine->Line()->ExtendedPen());

    QuarvoPtr<TYClass_NamedFont> namedFont = TY_Quarvo::CreateRoot<TYClass_NamedFont>();
    namedFont->Font()->SetFontSize(11);
    auto fontFrame = BindQuiet<TYFRM_NamedFont>(namedFont.get());
    EXPECT_EQ(fontFrame->FontFrame->objectName(), QStringLiteral("SubFrameFont"));
    EXPECT_EQ(fontFrame->FontFrame->EdSize->IntValue(), 11);
    fontFrame->FontFrame->BBold->click();
    EXPECT_TRUE(namedFont->Font()->FontBold());

    // A colour's name goes through its user class name: empty is "untitled".
    QuarvoPtr<TYClass_NamedColor> color = TY_Quarvo::CreateRoot<TYClass_NamedColor>();
    color->SetColor(WinRGB(10, 20, 30));
    auto colorFrame = BindQuiet<TYFRM_NamedColor>(color.get());
    EXPECT_EQ(colorFrame->EDName->text(), color->GetUserClassName());
    EXPECT_EQ(colorFrame->ColorBox->GDIColor(), WinRGB(10, 20, 30));
    colorFrame->EDName->setText(QStringLiteral("Sand "));
    EXPECT_EQ(color->EntryName(), QStringLiteral("Sand"));
    colorFrame->EDName->setText(QString());
    EXPECT_EQ(color->EntryName(), GetResString(1042));
    colorFrame->ColorBox->SetGDIIndex(1);
    emit colorFrame->ColorBox->GDISelect();
    EXPECT_EQ(color->Color(), colorFrame->ColorBox->GDIColor());
    // Two names and one colour, in the order they were made.
    EXPECT_EQ(Codes(), (std::vector<quint16>{208, 208, 201}));
}

}  // namespace
