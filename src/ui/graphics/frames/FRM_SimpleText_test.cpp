// The plain text frame over the text of a text element and a recording
// frame host: the line breaks and blanks as stored, word wrap with the
// element's scaling, the line length, the quick setting.
#include "ui/graphics/frames/FRM_SimpleText.h"

#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QLineEdit>

using namespace GraphicEditorTest;

namespace {

class SimpleTextFrame : public GrfFramesTest::FrameHostFixture {
protected:
    std::unique_ptr<TYFRM_SimpleText> Bind(TY_Quarvo* Object) { return BindQuiet<TYFRM_SimpleText>(Object); }
};

TEST_F(SimpleTextFrame, LineBreaksAndTrailingBlanksAsTheModelKeepsThem)
{
    // Each pair is the memo's text and the text expected in the model. In the second, "\r\n"
    // becomes one break, the tail of breaks and blanks goes, and the break left inside turns into
    // "\r". The last pair shows that an empty line between two others survives.
    const std::pair<const char*, const char*> stored[] = {{"one\ntwo", "one\rtwo"},
                                                          {"one\r\ntwo\n\n  \n", "one\rtwo"},
                                                          {"  lead \t ", "  lead"},
                                                          {"", ""},
                                                          {"\n\n", ""},
                                                          {"a\n\nb", "a\r\rb"}};
    for (const auto& [memo, text] : stored)
        EXPECT_EQ(GrfTextFromMemo(QString::fromLatin1(memo)), QString::fromLatin1(text)) << memo;
    // Both stored notations in one text: the bare return and the pair each give exactly one line
    // break.
    EXPECT_EQ(GrfTextForMemo(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));

    QuarvoPtr<TYClass_TextOut> out = TY_Quarvo::CreateRoot<TYClass_TextOut>();
    TYClass_TextParams* params = out->TextParams();
    params->SetText(QStringLiteral("first\rsecond"));
    auto frame = Bind(params);
    EXPECT_EQ(frame->TextMemo->toPlainText(), QStringLiteral("first\nsecond"));
    // setPlainText emits textChanged, so the handler runs through its connection as it would for
    // typing. The two breaks at the end must not reach the model.
    frame->TextMemo->setPlainText(QStringLiteral("first\nsecond\nthird\n\n"));
    EXPECT_EQ(params->Text(), QStringLiteral("first\rsecond\rthird"));
    // Setting the text once posts one code; binding the frame has added none.
    EXPECT_EQ(Codes(), std::vector<quint16>{202});
}

TEST_F(SimpleTextFrame, WordWrapMakesTheElementScalableAndEnablesTheLength)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    auto* text = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawText>();
    TYClass_TextParams* params = text->TextO()->TextParams();
    // Set before binding, so that the field has a stored length to show while word wrap is still
    // off.
    params->SetWordBreakBy(250);
    auto frame = Bind(params);
    EXPECT_DOUBLE_EQ(frame->EdBreakBy->Value(), 2.5);
    EXPECT_EQ(frame->EdBreakBy->text(), QStringLiteral("2.50"));
    EXPECT_FALSE(frame->EdBreakBy->isEnabled());

    // click() toggles the box and emits clicked; setChecked would change the box without running
    // the handler.
    frame->CBWordBreak->click();
    EXPECT_TRUE(params->WordBreak());
    EXPECT_TRUE(text->CanScaleH());
    EXPECT_TRUE(frame->EdBreakBy->isEnabled() && frame->LBBy->isEnabled() && frame->LBCm->isEnabled());
    // Goes through the inner line edit, since the frame listens to its textChanged. The model
    // holds whole hundredths, so 7.255 has to round up to 726.
    frame->EdBreakBy->findChild<QLineEdit*>()->setText(QStringLiteral("7.255"));
    EXPECT_EQ(params->WordBreakBy(), 726);
    frame->CBWordBreak->click();
    EXPECT_FALSE(params->WordBreak());
    EXPECT_FALSE(text->CanScaleH());
    EXPECT_FALSE(frame->EdBreakBy->isEnabled());
    frame->CBAllowQV->click();
    EXPECT_TRUE(params->AllowQuickConfig());
    // Wrap on, the length and wrap off post 202 each, in this order, and the quick setting posts
    // 293.
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202, 202, 293}));

    // 0.2 and 60 lie outside the limits and take the nearest one; the limits themselves and 2.5
    // are only scaled.
    const std::pair<double, qint32> lengths[] = {{1, 100}, {0.2, 100}, {50, 5000}, {60, 5000}, {2.5, 250}};
    for (const auto& [cm, hundredths] : lengths)
        EXPECT_EQ(GrfWordBreakByStored(cm), hundredths) << cm;
}

}  // namespace
