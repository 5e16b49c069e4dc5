// The font frames over fonts of small owners and a recording frame host:
// which frame a font's owner chooses, what each edit stores and which code
// it posts, and the preview.
#include "ui/graphics/frames/FRM_Font.h"

#include "core/TY_ClassIDTable.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"
#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include <QLineEdit>

using namespace GraphicEditorTest;

// Owners of a font, registered in the tests under the class ID of the
// owner kind each stands for.
#define FONT_OWNER_KIND(Name)                                                                                \
    class Name : public TY_Quarvo {                                                                          \
        QUARVO_CLASS(Name, TY_Quarvo)                                                                        \
        QUARVO_ITEMS(Name)                                                                                   \
        void InitProperties() override                                                                       \
        {                                                                                                    \
            inherited::InitProperties();                                                                     \
            InitItems(QItems);                                                                               \
        }                                                                                                    \
    };                                                                                                       \
    QUARVO_CLASS_IMPL(Name)                                                                                  \
    QUARVO_ITEMS_IMPL(Name)
// Each list gives its owner one child, the font, under number 1. That number has to match the
// GetChild(1) call in the frame choice test.
#define TYTestFrm_ChartPointLabel_ITEMS(X) X(CHILD, 1, TYClass_Font, Font, "Font")
#define TYTestFrm_TimeAxisText_ITEMS(X) X(CHILD, 1, TYClass_Font, Font, "Font")
#define TYTestFrm_ReportCellDesign_ITEMS(X) X(CHILD, 1, TYClass_Font, Font, "Font")
#define TYTestFrm_ReportHeader_ITEMS(X) X(CHILD, 1, TYClass_Font, Font, "Font")
FONT_OWNER_KIND(TYTestFrm_ChartPointLabel)
FONT_OWNER_KIND(TYTestFrm_TimeAxisText)
FONT_OWNER_KIND(TYTestFrm_ReportCellDesign)
FONT_OWNER_KIND(TYTestFrm_ReportHeader)

namespace {

// Gives each test its own font. The expectations below count on Codes() handing over only the
// codes posted since the previous call, so each check covers just the edits directly before it.
class FontFrames : public GrfFramesTest::FrameHostFixture {
protected:
    FontFrames()
    {
        Font = TY_Quarvo::CreateRoot<TYClass_Font>();
        Font->SetFontName(QStringLiteral("DejaVu Sans"));
    }

    // Outlives the frames, which are locals of the test bodies and so are destroyed before the
    // fixture's members.
    QuarvoPtr<TYClass_Font> Font;
};

TEST_F(FontFrames, TheOwnerChoosesTheFrame)
{
    struct Owner {
        const TY_ClassInfo* Class;
        const char* Kind;
    };
    const Owner owners[] = {{&TYTestFrm_ChartPointLabel::QClass, "TYClass_YDChartPointLabel"},
                            {&TYTestFrm_TimeAxisText::QClass, "TYClass_YDTimeAxisText"},
                            {&TYTestFrm_ReportCellDesign::QClass, "TYClass_YReportCellDesign"},
                            {&TYTestFrm_ReportHeader::QClass, "TYClass_YReportHeader"}};
    for (const Owner& o : owners) {
        const quint16 id = QuarvoTableClassID(QLatin1String(o.Kind));
        ASSERT_NE(id, 0) << o.Kind;
        // A class ID that already has a class keeps it, so running the test again in one process
        // does not register the ID twice.
        if (!QuarvoClassRegistry().GetQuarvoClass(id))
            RegisterQuarvoClass(const_cast<TY_ClassInfo&>(*o.Class), id);
    }
    RegisterQuarvoGraphicFrames();
    RegisterPropertyFrames();
    // The lookup is made afresh at each call, so the same font can get another frame once its
    // owner's state has changed.
    auto frameOf = [](TYClass_Font* F) { return QuarvoFrameClasses().FindClass(F, F); };

    const std::pair<const TY_ClassInfo*, const TQuarvoFrameClass*> cases[] = {
        {&TYTestFrm_ChartPointLabel::QClass, &TYFRM_FontBasicOpaque::QFrameClass},
        {&TYTestFrm_TimeAxisText::QClass, &TYFRM_FontBasicAngleHorAlign::QFrameClass},
        {&TYTestFrm_ReportCellDesign::QClass, &TYFRM_FontBasicSpecialAlign::QFrameClass},
        {&TYTestFrm_ReportHeader::QClass, &TYFRM_Font::QFrameClass},
    };
    for (const auto& [ownerClass, frame] : cases) {
        // The owner has to stay alive until the lookup is done: font is a plain pointer to its
        // child, and the choice of frame depends on that owner.
        QuarvoPtr<TY_Quarvo> owner = TY_Quarvo::CreateRoot(const_cast<TY_ClassInfo&>(*ownerClass));
        auto* font = QuarvoCast<TYClass_Font>(owner->GetChild(1));
        ASSERT_NE(font, nullptr);
        // Compares addresses of the frame class objects, so a frame class that merely shares the
        // base TYFRM_FontCombined does not pass.
        EXPECT_EQ(frameOf(font), frame) << ownerClass->ClassName().toStdString();
    }
    // A text output: formatted text has its options, plain text the whole font.
    QuarvoPtr<TYClass_TextOut> text = TY_Quarvo::CreateRoot<TYClass_TextOut>();
    EXPECT_EQ(frameOf(text->Font()), &TYFRM_Font::QFrameClass);
    // Only the text parameters change here. The font is the same object as in the line before, yet
    // it must now lead to the formatted-text options.
    text->TextParams()->SetAsRTF(true);
    EXPECT_EQ(frameOf(text->Font()), &TYFRM_FontRTFOptions::QFrameClass);
    // Elsewhere the basic part alone.
    EXPECT_EQ(frameOf(Font.get()), &TYFRM_FontBasic::QFrameClass);
}

TEST_F(FontFrames, TheCombinedFramesStackTheirPartsAndFillBoth)
{
    Font->SetFontSize(14);
    // Right is 2 and bottom is 8, so the stored word is 10, which the extended part has to show as
    // RB3 and RB5. Both values are set before binding because binding fills the edits.
    Font->SetTextAlign(kTextAlignRight | kTextAlignBottom);
    auto frame = BindQuiet<TYFRM_Font>(Font.get());
    TYFRM_FontBasic* basic = frame->findChild<TYFRM_FontBasic*>(QStringLiteral("SubFrameBasic"));
    auto* extended = frame->findChild<TYFRM_FontExtended*>(QStringLiteral("SubFrameExtended"));
    ASSERT_TRUE(basic && extended);
    EXPECT_EQ(basic->y(), 0);
    // The second part begins exactly where the basic part ends, and the panel ends with the second
    // part, so neither a gap nor a cut-off edge goes unnoticed.
    EXPECT_EQ(extended->y(), basic->BottomEnd());
    EXPECT_EQ(frame->FindFramePanel()->height(), extended->BottomEnd());
    EXPECT_EQ(basic->EdSize->IntValue(), 14);
    EXPECT_TRUE(extended->RB3->isChecked());
    EXPECT_TRUE(extended->RB5->isChecked());
    // Both parts write into the one font.
    extended->RB1->click();
    EXPECT_EQ(Font->TextAlign(), kTextAlignLeft | kTextAlignBottom);
    // The click checks RB1 and unchecks RB3, but this has to count as one edit with one code, not
    // one for each button that changed.
    EXPECT_EQ(Codes(), std::vector<quint16>{202});

    // The three frames are bound to the one font at the same time. The array owns them, and the
    // loop takes references because a unique_ptr cannot be copied.
    const std::pair<std::unique_ptr<TY3PropertyFrame>, const char*> others[] = {
        {BindQuiet<TYFRM_FontBasicOpaque>(Font.get()), "SubFrameOpaque"},
        {BindQuiet<TYFRM_FontBasicAngleHorAlign>(Font.get()), "SubFrameAngle"},
        {BindQuiet<TYFRM_FontBasicSpecialAlign>(Font.get()), "SubFrameAlign"}};
    for (const auto& [f, name] : others) {
        EXPECT_NE(f->findChild<TYFRM_FontBasic*>(QStringLiteral("SubFrameBasic")), nullptr) << name;
        // The second parts are of different types, so they are searched for by their common base
        // and told apart by object name alone.
        EXPECT_NE(f->findChild<TY3PropertyFrame*>(QLatin1String(name)), nullptr) << name;
    }
}

TEST_F(FontFrames, BasicPartStoresSizeStylesAndFace)
{
    auto frame = BindQuiet<TYFRM_FontBasic>(Font.get());
    // A cleared size is 8 points; a typed one is stored as typed.
    Type(frame->EdSize, QStringLiteral("12"));
    EXPECT_EQ(Font->FontSize(), 12);
    Type(frame->EdSize, QString());
    EXPECT_EQ(Font->FontSize(), 8);
    // One code for each Type call: entering the two digits of 12 posts a single code, and so does
    // clearing the field.
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202}));

    // Bold and italic change the size of the text (202), underline and
    // strike-out only its look (201).
    frame->BBold->click();
    frame->BItalic->click();
    frame->BUnderline->click();
    frame->BStrikeOut->click();
    EXPECT_TRUE(Font->FontBold() && Font->FontItalic() && Font->FontUnderline() && Font->FontStrikeOut());
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202, 201, 201}));

    // A face without the stored character set takes one it offers, shown too.
    Font->SetFontCharSet(77);
    // The character set was changed on the font directly, behind the frame's back, so the fields
    // must be filled again before the next edit.
    frame->SetupEdits();
    QString other;
    for (int i = 0; i < frame->CBFontName->count() && other.isEmpty(); ++i)
        if (frame->CBFontName->itemText(i) != Font->FontName()) other = frame->CBFontName->itemText(i);
    // The search takes the first listed face that differs from the current one, so the test needs
    // a second face in the box.
    ASSERT_FALSE(other.isEmpty());
    frame->CBFontName->SetGDIFontName(other);
    // The signal is emitted by hand to stand for the user's choice; the frame stores the face in
    // answer to it.
    emit frame->CBFontName->GDISelect();
    EXPECT_EQ(Font->FontName(), other);
    // Which character sets a face offers depends on the installed fonts, so only the replacement
    // of 77 is checked, not a particular new value.
    EXPECT_NE(Font->FontCharSet(), 77);
    EXPECT_EQ(frame->CBFontCharSet->CharSet(), Font->FontCharSet());
    // The face and the character set both change, but together they make one edit and post one
    // code.
    EXPECT_EQ(Codes(), std::vector<quint16>{202});

    // Filling posts nothing.
    frame->SetupEdits();
    EXPECT_TRUE(Codes().empty());
}

TEST_F(FontFrames, BoldChangesThePreview)
{
    auto frame = BindQuiet<TYFRM_FontBasic>(Font.get());
    frame->show();
    EXPECT_EQ(frame->PVPanel->Caption(), QStringLiteral("AaBbCc"));
    const QImage before = frame->PVPanel->grab().toImage();
    frame->BBold->click();
    const QImage after = frame->PVPanel->grab().toImage();
    // Images of different sizes also compare as unequal, so equal sizes are required first. The
    // difference found next then comes from what is drawn.
    EXPECT_EQ(before.size(), after.size());
    EXPECT_NE(before, after);
    EXPECT_TRUE(frame->PVPanel->CaptionLabel()->font().bold());
    // A face the box does not list is still the one previewed.
    Font->SetFontName(QStringLiteral("Not A Face Here"));
    frame->SetupEdits();
    // QFont::family() returns the family that was asked for, not the one Qt substitutes when
    // drawing, so the check holds although no such face is installed.
    EXPECT_EQ(frame->PVPanel->CaptionLabel()->font().family(), QStringLiteral("Not A Face Here"));
}

TEST_F(FontFrames, AngleShowsWholeDegreesAndStoresTenths)
{
    Font->SetFontAngle(455);
    auto extended = BindQuiet<TYFRM_FontExtended>(Font.get());
    EXPECT_EQ(extended->EdAngle->IntValue(), 45);
    // Calls the handler without typing anything. It stores what the field shows, 45 times 10, so
    // the 5 tenths of the original 455 are lost.
    extended->EdAngleChange();
    EXPECT_EQ(Font->FontAngle(), 450);
    // Beyond the field's range the degrees are clamped.
    Type(extended->EdAngle, QStringLiteral("400"));
    // 400 is clamped to 359 degrees and then multiplied by 10, giving 3590; it does not wrap round
    // to 40 degrees.
    EXPECT_EQ(Font->FontAngle(), 3590);
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202}));

    // 90.4 shows that a typed fraction survives as tenths (904), and -5 shows the lower clamp.
    const std::pair<double, quint16> stored[] = {{0, 0}, {45, 450}, {90.4, 904}, {359, 3590}, {-5, 0}};
    for (const auto& [degrees, tenths] : stored)
        EXPECT_EQ(GrfFontAngleStored(degrees), tenths) << degrees;
    // 3599 tenths are cut down to 359. Rounding would show 360, which is outside the field's
    // range.
    EXPECT_EQ(GrfFontAngleShown(3599), 359);
}

TEST_F(FontFrames, AlignmentWordsOfThePartFrames)
{
    // The extended part writes the whole word from its five buttons.
    Font->SetTextAlign(kTextAlignCenter);
    auto extended = BindQuiet<TYFRM_FontExtended>(Font.get());
    EXPECT_TRUE(extended->RB2->isChecked() && extended->RB4->isChecked());
    extended->RB5->click();
    // Centre is 1 and bottom adds 8, so the word goes from 1 to 9. The next click on RB3 makes it
    // 10.
    EXPECT_EQ(Font->TextAlign(), kTextAlignCenter | kTextAlignBottom);
    extended->RB3->click();
    EXPECT_EQ(Font->TextAlign(), kTextAlignRight | kTextAlignBottom);
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202}));

    // The angle part keeps the bottom flag it does not show.
    Font->SetTextAlign(kTextAlignBottom);
    auto angle = BindQuiet<TYFRM_FontAngleHorAlign>(Font.get());
    // The bottom flag alone leaves the horizontal part at 0, which is left, so RB1 is checked.
    EXPECT_TRUE(angle->RB1->isChecked());
    angle->RB2->click();
    EXPECT_EQ(Font->TextAlign(), kTextAlignCenter | kTextAlignBottom);
    EXPECT_EQ(Codes(), std::vector<quint16>{202});

    // The formatted-text options write 0 or 8 as the whole word.
    Font->SetTextAlign(kTextAlignRight);
    auto rtf = BindQuiet<TYFRM_FontRTFOptions>(Font.get());
    EXPECT_TRUE(rtf->RB4->isChecked());
    rtf->RB5->click();
    // The word was 2 for right. A result of 8 and not 10 shows that the horizontal part is
    // dropped, unlike in the angle part above.
    EXPECT_EQ(Font->TextAlign(), 8);
    rtf->RB4->click();
    EXPECT_EQ(Font->TextAlign(), 0);
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202}));
}

TEST_F(FontFrames, SpecialAlignmentKeepsTheOtherByte)
{
    Font->SetSpecialHorAlign(2);
    Font->SetSpecialVerAlign(1);
    auto frame = BindQuiet<TYFRM_FontSpecialAlign>(Font.get());
    // The word is now 0x0102: low byte 2 checks RB3, high byte 1 checks RB5.
    EXPECT_TRUE(frame->RB3->isChecked() && frame->RB5->isChecked());
    frame->RB1->click();
    EXPECT_EQ(Font->SpecialHorAlign(), 0);
    EXPECT_EQ(Font->SpecialVerAlign(), 1);
    frame->RB6->click();
    // RB1 has cleared the low byte, leaving 0x0100, and RB6 then sets the high byte to 2 without
    // touching the low one.
    EXPECT_EQ(Font->TextAlign(), 0x0200);
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201}));

    // A stored value the buttons cannot show checks none of its group.
    Font->SetSpecialHorAlign(7);
    frame->SetupEdits();
    EXPECT_FALSE(frame->RB1->isChecked() || frame->RB2->isChecked() || frame->RB3->isChecked());
    EXPECT_TRUE(frame->RB6->isChecked());

    auto vertical = BindQuiet<TYFRM_FontVertAlign>(Font.get());
    EXPECT_EQ(vertical->RB1, nullptr);
    vertical->RB4->click();
    // The low byte still holds the 7 set above. RB4 clears the high byte only, so 0x0207 becomes
    // 0x0007.
    EXPECT_EQ(Font->TextAlign(), 0x0007);
}

TEST_F(FontFrames, OpaqueIsTheInverseOfTransparent)
{
    auto opaque = BindQuiet<TYFRM_FontOpaque>(Font.get());
    auto extended = BindQuiet<TYFRM_FontExtended>(Font.get());
    auto rtf = BindQuiet<TYFRM_FontRTFOptions>(Font.get());
    EXPECT_TRUE(Font->Transparent());
    for (TQuarvoCheckBox* box : {opaque->CBOpaque, extended->CBOpaque, rtf->CBOpaque}) {
        EXPECT_FALSE(box->isChecked());
        box->click();
        EXPECT_FALSE(Font->Transparent());
        // The second click makes the font transparent again, which is the state the next frame's
        // box starts from.
        box->click();
        EXPECT_TRUE(Font->Transparent());
    }
    // Three boxes with two clicks each make six codes. The round brackets matter: braces would
    // build a vector of the two values 6 and 201.
    EXPECT_EQ(Codes(), std::vector<quint16>(6, 201));
    Font->SetTransparent(false);
    // Checks the other direction, from font to box, after a change that did not come through the
    // frame.
    opaque->SetupEdits();
    EXPECT_TRUE(opaque->CBOpaque->isChecked());
}

}  // namespace
