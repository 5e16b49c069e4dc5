// The text frames with formatted text over the text of a text element, a
// variable text and a report column's stand-in, a recording frame host and
// recording dialogs: the switch between simple and formatted text with its
// confirmation, word wrap with the element's scaling, the variable text's
// options and the report column's code.
#include "ui/graphics/frames/FRM_RTFText.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/basic/IQuarvoReportTextParams.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/richtext/FRM_BasicRTF.h"
#include "ui/framework/richtext/Quarvo_RichEditRTF.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace GraphicEditorTest;

// A report column as the text frames see it: text parameters of its own.
#define TYTestFrm_ReportColumn_ITEMS(X) X(CHILD, 1, TYClass_TextParams, Params, "Params")
class TYTestFrm_ReportColumn : public TY_Quarvo, public IQuarvoReportTextParams {
    // Binds the class to its base for the framework; the inherited:: call in InitProperties relies
    // on the alias this line sets up.
    QUARVO_CLASS(TYTestFrm_ReportColumn, TY_Quarvo)
    QUARVO_ITEMS(TYTestFrm_ReportColumn)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    // The frame follows this interface to the column's own parameters, so a frame bound to the
    // column ends up holding Params() and not the column itself.
    TYClass_TextParams* ReportTextParams() override { return Params(); }
};
QUARVO_CLASS_IMPL(TYTestFrm_ReportColumn)
QUARVO_ITEMS_IMPL(TYTestFrm_ReportColumn)

// A site plan's stand-in (registered under the site plan's class ID when
// the site plans are not there) with a variable text's parameters.
#define TYTestFrm_SitePlan_ITEMS(X) X(CHILD, 1, TYClass_TextParams, Params, "Params")
class TYTestFrm_SitePlan : public TY_Quarvo {
    QUARVO_CLASS(TYTestFrm_SitePlan, TY_Quarvo)
    QUARVO_ITEMS(TYTestFrm_SitePlan)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestFrm_SitePlan)
QUARVO_ITEMS_IMPL(TYTestFrm_SitePlan)

namespace {

// Each test gets a fresh fixture, so changes to the text, the codes and the dialog answers do not
// carry over from one test to the next.
class RTFTextFrames : public GrfFramesTest::FrameHostFixture {
protected:
    RTFTextFrames()
    {
        // The class is registered before a test creates a column through CreateRoot.
        RegisterQuarvoClass<TYTestFrm_ReportColumn>(60331);
        Doc = NewDocument();
        AddText(*Doc, QStringLiteral("Line one\rLine two"), 200, 300);
        // A borrowed pointer into the document's collection; it stays valid only as long as Doc
        // holds the element.
        Text = QuarvoCast<TYClass_DrawText>(Doc->GraphicObjects()->ElementAt(0));
    }
    TYClass_TextParams* Params() const { return Text->TextO()->TextParams(); }

    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_DrawText* Text = nullptr;
    RecordingDialogs Dialogs;
};

TEST_F(RTFTextFrames, FormattedTextTurnsWordWrapOnAndOnlyAConfirmedSwitchBackLosesIt)
{
    // Word wrap and horizontal scaling both start switched off, so that finding them on after the
    // click proves that the switch set them.
    Params()->SetWordBreak(false);
    Text->RemoveStyle(TYClass_GraphicElementar::kStyleCanScaleH);
    auto frame = BindQuiet<TYFRM_RTFSimpleText>(Params());
    ASSERT_NE(frame->findChild<TYFRM_BasicRTF*>(QStringLiteral("SubFrameRTF")), nullptr);
    EXPECT_TRUE(frame->RBSimple->isChecked());
    // The stored text separates lines with a bare carriage return while the memo shows line feeds,
    // so the frame converts in both directions.
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"Line one\nLine two");
    EXPECT_TRUE(frame->PNRTF->isHidden());
    EXPECT_FALSE(frame->PNWordBreak->isHidden());

    // click() runs the same path as the user's click, radio state and clicked signal included;
    // setChecked alone would not emit clicked.
    frame->RBRTF->click();
    EXPECT_TRUE(Params()->AsRTF());
    EXPECT_TRUE(Params()->WordBreak());
    EXPECT_TRUE(frame->CBWordBreak->isChecked());
    EXPECT_TRUE(Text->CanScaleH()) << "style bit 8 of the element";
    EXPECT_TRUE(Params()->Text().startsWith(QStringLiteral("{\\rtf"))) << Params()->Text().toStdString();
    EXPECT_EQ(frame->RTFFrame->RichEdit()->toPlainText(), u"Line one\nLine two");
    EXPECT_FALSE(frame->PNRTF->isHidden());
    EXPECT_TRUE(frame->PNSimple->isHidden());
    // Word wrap is on for formatted text but can no longer be chosen, so its panel goes away
    // together with the simple text.
    EXPECT_TRUE(frame->PNWordBreak->isHidden());
    // Codes() hands out the codes posted so far and empties the record. This call therefore also
    // clears it for the check after the declined switch.
    EXPECT_EQ(Codes().back(), 202);
    // The frame class the font offers depends on the text's mode: with formatted text it is the
    // options frame for rich text.
    EXPECT_EQ(&Text->TextO()->Font()->GetFrameClass(nullptr), &TYFrame_FontRTFOptions::QClass);

    // Declined: the formatted text stays, nothing posted.
    const QString rtf = Params()->Text();
    // The answer has to be set before the click, because the question is asked and answered inside
    // it.
    Dialogs.Answer = mrNo;
    frame->RBSimple->click();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(
        Dialogs.Shown[0].startsWith(QStringLiteral("Confirmation|3|All text formatting will be lost!")))
        << Dialogs.Shown[0].toStdString();
    EXPECT_EQ(Dialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
    EXPECT_EQ(Dialogs.LastDefaultPos, 2) << "No is the default";
    // The click itself moves the mark to RBSimple, so after a No the frame has to put it back on
    // RBRTF.
    EXPECT_TRUE(frame->RBRTF->isChecked());
    EXPECT_TRUE(Params()->AsRTF());
    EXPECT_EQ(Params()->Text(), rtf);
    EXPECT_EQ(Codes(), std::vector<quint16>{});

    // Confirmed: the plain text with bare carriage returns, the memo and
    // the word wrap panel 2 pixels below it.
    frame->RTFFrame->RichEdit()->setPlainText(QStringLiteral("Line one\nLine two\n\n"));
    // Drops the codes of the edit above, so that the last check counts those of the switch alone.
    Codes();
    Dialogs.Answer = mrYes;
    frame->RBSimple->click();
    EXPECT_FALSE(Params()->AsRTF());
    EXPECT_EQ(Params()->Text(), u"Line one\rLine two");
    EXPECT_FALSE(frame->PNSimple->isHidden());
    EXPECT_EQ(frame->PNWordBreak->y(), frame->PNSimple->y() + frame->PNSimple->height() + 2);
    // The frame ends 2 pixels below its last visible panel, the same gap that separates the
    // panels.
    EXPECT_EQ(frame->FindFramePanel()->height(), frame->PNQV->y() + frame->PNQV->height() + 2);
    // The switch changes the mode and the text but must report them as one change.
    EXPECT_EQ(Codes(), std::vector<quint16>{202});
}

TEST_F(RTFTextFrames, TheVariableTextsOptionsAndAReportColumnsCode)
{
    auto* var = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawVarText>();
    TYClass_TextParams* params = var->TextO()->TextParams();
    // CBUseBS shows the opposite of this property: false here means a ticked box, and the click
    // further down unticks it and sets the property to true.
    params->SetIgnoreDBBackSlash(false);
    // Translation 0 is what the first entry of the list stands for, hence the index 0 expected
    // below.
    params->SetTranslation(0);
    auto frame = BindQuiet<TYFRM_RTFVarTextMacro>(params);
    EXPECT_EQ(frame->PropsMessageValue, 202);
    EXPECT_TRUE(frame->CBUseBS->isChecked());
    EXPECT_FALSE(frame->PNWordBreak->isHidden());
    EXPECT_TRUE(frame->CBWordBreak->isEnabled()) << "not in a site plan";
    ASSERT_GT(frame->CBL_TRC->count(), 1);
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0) << "the automatic entry";
    EXPECT_GT(frame->PNWordBreak->y(), frame->PNOptions->y()) << "the options come first";

    frame->CBUseBS->click();
    EXPECT_TRUE(params->IgnoreDBBackSlash());
    // The labels toggle their boxes.
    QTest::mouseClick(frame->LBReplaceBS, Qt::LeftButton);
    EXPECT_TRUE(params->ReplaceDBBackSlash());
    QTest::mouseClick(frame->LBIgnoreUnkown, Qt::LeftButton);
    EXPECT_TRUE(params->IgnoreUnknownFields());
    const int item = frame->CBL_TRC->count() - 1;
    frame->CBL_TRC->setCurrentIndex(item);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // test emits it to reach the handler.
    emit frame->CBL_TRC->activated(item);
    EXPECT_EQ(params->Translation(), frame->CBL_TRC->itemData(item).toInt());
    EXPECT_NE(params->Translation(), 0);
    // One code for each of the four changes: the box, the two labels and the list. A label that
    // toggled its box without reporting would leave fewer.
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202, 202, 202}));

    // A report column: its own text parameters, 203, no word wrap.
    QuarvoPtr<TYTestFrm_ReportColumn> column = TY_Quarvo::CreateRoot<TYTestFrm_ReportColumn>();
    auto bound = BindQuiet<TYFRM_RTFVarTextMacro>(column.get());
    EXPECT_EQ(bound->GetPropertyClassObject(), column->Params());
    EXPECT_TRUE(bound->PNWordBreak->isHidden());
    // With the word wrap panel hidden, the quick setting moves up directly below the options,
    // again with a gap of 2 pixels.
    EXPECT_EQ(bound->PNQV->y(), bound->PNOptions->y() + bound->PNOptions->height() + 2);
    // The blank and the line feed at the end must not reach the column: "$LONGNAME$ \n" is stored
    // as "$LONGNAME$".
    bound->TextMemo->setPlainText(QStringLiteral("$LONGNAME$ \n"));
    EXPECT_EQ(column->Params()->Text(), u"$LONGNAME$");
    bound->CBAllowQV->click();
    // The text change is reported with the column's 203, while the quick setting has its own code
    // 293 even when bound to a column.
    EXPECT_EQ(Codes(), (std::vector<quint16>{203, 293}));
}

// Switched to formatted text, the text keeps the element's look: face,
// size, styles, colour, background and alignment of its font, in the
// editor and in the stored rich text.
TEST_F(RTFTextFrames, FormattedTextTakesTheElementsFont)
{
    // Where no fonts are installed the list is empty; a fixed name is used then, and the family
    // check at the end of the loop is left out.
    const QStringList families = QFontDatabase::families();
    const QString family = families.isEmpty() ? QStringLiteral("Arial") : families.first();
    struct Case {
        quint16 Align;
        bool Transparent;
        Qt::Alignment Expected;
    };
    // The last case adds a vertical flag to the horizontal one; only the horizontal part may show
    // up as paragraph alignment.
    const Case cases[] = {{kTextAlignLeft, true, Qt::AlignLeft},
                          {kTextAlignCenter, false, Qt::AlignHCenter},
                          {kTextAlignRight | kTextAlignBottom, false, Qt::AlignRight}};
    for (const Case& c : cases) {
        // All cases share one text element, and the previous case left it formatted. Without this
        // reset the click on RBRTF would not be a switch.
        Params()->SetAsRTF(false);
        Params()->SetText(QStringLiteral("Line one\rLine two"));
        TYClass_Font* font = Text->TextO()->Font();
        font->SetFontName(family);
        font->SetFontSize(17);
        font->SetFontBold(true);
        font->SetFontItalic(true);
        // Underline stays off while bold and italic are on, so a conversion that simply set every
        // style would fail.
        font->SetFontUnderline(false);
        font->SetFontColor(WinRGB(200, 0, 0));
        font->SetBackColor(WinRGB(255, 255, 0));
        font->SetTransparent(c.Transparent);
        font->SetTextAlign(c.Align);
        auto frame = BindQuiet<TYFRM_RTFSimpleText>(Params());
        frame->RBRTF->click();
        ASSERT_TRUE(Params()->AsRTF()) << c.Align;

        // The editor and the stored text read alike.
        QTextEdit stored;
        // Reading the stored string back into a second editor shows that the look was saved and is
        // not just a property of the visible editor.
        SetCxRichEditRTFString(Params()->Text(), stored);
        for (QTextEdit* edit : {frame->RTFFrame->RichEdit(), &stored}) {
            const bool isStored = edit == &stored;
            EXPECT_EQ(edit->toPlainText(), u"Line one\nLine two") << isStored;
            // Goes through every paragraph, since a format applied only to the first line would
            // otherwise go unnoticed.
            for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
                EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.Expected)
                    << c.Align << " stored " << isStored;
                QTextCursor at(b);
                // charFormat describes the character before the cursor, so the cursor steps over
                // the first letter of the paragraph to read that letter's format.
                at.movePosition(QTextCursor::Right);
                const QTextCharFormat f = at.charFormat();
                EXPECT_EQ(f.fontPointSize(), 17) << isStored;
                EXPECT_EQ(f.fontWeight(), QFont::Bold) << isStored;
                EXPECT_TRUE(f.fontItalic()) << isStored;
                EXPECT_FALSE(f.fontUnderline()) << isStored;
                EXPECT_EQ(f.foreground().color(), QColor(200, 0, 0)) << isStored;
                // A transparent background means no brush at all; a white one would pass for it on
                // screen but cover what lies behind the text.
                if (c.Transparent)
                    EXPECT_FALSE(f.hasProperty(QTextFormat::BackgroundBrush)) << isStored;
                else
                    EXPECT_EQ(f.background().color(), QColor(255, 255, 0)) << isStored;
                if (!families.isEmpty())
                    EXPECT_EQ(f.fontFamilies().toStringList().value(0), family) << isStored;
            }
        }
    }
}

TEST_F(RTFTextFrames, AVariableTextInASitePlanCannotChangeWordWrap)
{
    const quint16 id = QuarvoTableClassID(QStringLiteral("TYClass_SitePlan"));
    ASSERT_NE(id, 0);
    // Registers the test class only if the ID is still free, so a site plan class that is already
    // registered is the one tested.
    if (!QuarvoClassRegistry().GetQuarvoClass(id)) RegisterQuarvoClass(TYTestFrm_SitePlan::QClass, id);
    QuarvoPtr<TY_Quarvo> plan = TY_Quarvo::CreateRoot(*QuarvoClassRegistry().GetQuarvoClass(id));
    auto* params = QuarvoCast<TYClass_TextParams>(plan->FindChildClass(TYClass_TextParams::QClass));
    if (!params) GTEST_SKIP() << "the site plan holds no text parameters of its own here";
    auto frame = BindQuiet<TYFRM_RTFVarTextMacro>(params);
    EXPECT_FALSE(frame->CBWordBreak->isEnabled());
    EXPECT_FALSE(frame->LBWordBreak->isEnabled());
    const bool before = params->WordBreak();
    // The label normally toggles its box; here the click must neither change the property nor post
    // a code.
    QTest::mouseClick(frame->LBWordBreak, Qt::LeftButton);
    EXPECT_EQ(params->WordBreak(), before);
    EXPECT_EQ(Codes(), std::vector<quint16>{});
}

}  // namespace
