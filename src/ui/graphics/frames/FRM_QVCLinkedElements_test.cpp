// The linked-element quick settings over two offered elements ("Text 1"
// and "Text 2", or data sequences) handed in by a stand-in for the
// graphic's lookup: which element a missing name links to, how texts with
// CR line breaks are shown and stored, RTF texts, and the range dialog;
// then the range over a document's own data-sequence columns.
#include "ui/graphics/frames/FRM_QVCLinkedElements.h"

#include "graphics/document/TYClass_Layers.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace GraphicEditorTest;

namespace {

// Registers the quick-view classes before a test body creates a setting, and builds frames whose
// lookup offers bare names without elements behind them.
class QVCLinkedElementsTest : public GrfFramesTest::FrameHostFixture {
protected:
    QVCLinkedElementsTest()
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
    }
    // The lookup is replaced before the object is bound, so neither the binding nor SetupEdits can
    // run the frame's own lookup. Object stays with the caller and has to outlive the frame.
    template <class F>
    std::unique_ptr<F> Frame(TY_Quarvo* Object, const QStringList& Offered)
    {
        auto frame = std::make_unique<F>();
        // Offered is captured by value because the frame keeps this function after Frame() has
        // returned and the caller's temporary list is gone.
        frame->CollectReferences = [Offered](TY_Quarvo&, TYClass_QVC_ElementReferences& References) {
            for (const QString& name : Offered)
                References.AddReference(name, nullptr, nullptr);
        };
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
};

// "Gone" is not offered, so the frame falls back to the first offered name and writes it into the
// setting while it is being set up.
TEST_F(QVCLinkedElementsTest, AMissingTextElementLinksToTheFirstOffered)
{
    QuarvoPtr<TYClass_QVC_TextSelElement> text = TY_Quarvo::CreateRoot<TYClass_QVC_TextSelElement>();
    text->SetElementName(QStringLiteral("Gone"));
    auto frame = Frame<TYFRM_QVC_TextSelElement>(text.get(), {"Text 1", "Text 2"});
    EXPECT_EQ(frame->CBLink->currentText(), QStringLiteral("Text 1"));
    EXPECT_EQ(text->ElementName(), QStringLiteral("Text 1"));
    EXPECT_EQ(text->QVC_ElementReference()->ReferenceName(), QStringLiteral("Text 1"));
    EXPECT_TRUE(frame->METext->isEnabled());

    // Nothing offered: no link, nothing to edit.
    auto none = Frame<TYFRM_QVC_TextSelElement>(text.get(), {});
    // The setting still names "Text 1" from the first frame, but with an empty offer that name
    // matches no item.
    EXPECT_EQ(none->CBLink->currentIndex(), -1);
    EXPECT_FALSE(none->METext->isEnabled());
    // Relinking during setup is not a user's change, so neither frame has posted a code.
    EXPECT_TRUE(Codes().empty());
}

// One stored CR becomes one block boundary in the editor: the text below gives the blocks
// "Borehole" and "B 12".
TEST_F(QVCLinkedElementsTest, PlainTextShowsCrBreaksAsLinesAndStoresThemWithCr)
{
    QuarvoPtr<TYClass_QVC_TextSelElement> text = TY_Quarvo::CreateRoot<TYClass_QVC_TextSelElement>();
    text->SetElementName(QStringLiteral("Text 2"));
    text->SetText(QStringLiteral("Borehole\rB 12"));
    auto frame = Frame<TYFRM_QVC_TextSelElement>(text.get(), {"Text 1", "Text 2"});
    EXPECT_EQ(frame->CBLink->currentText(), QStringLiteral("Text 2"));
    EXPECT_FALSE(frame->METext->isHidden());
    EXPECT_TRUE(frame->cxRichEdit->isHidden());
    EXPECT_EQ(frame->METext->document()->blockCount(), 2);
    EXPECT_EQ(frame->METext->document()->findBlockByNumber(1).text(), QStringLiteral("B 12"));

    // Typed line feeds are stored as CR, and the last line break with its two blanks is cut off,
    // so three typed lines become two stored ones.
    frame->METext->setPlainText(QStringLiteral("Well\nW 3\n  "));
    EXPECT_EQ(text->Text(), QStringLiteral("Well\rW 3"));
    // Looking at the last code alone keeps the test independent of how many change signals one
    // setPlainText sends.
    EXPECT_EQ(Codes().back(), 202);
}

TEST_F(QVCLinkedElementsTest, AnRtfTextShowsOnlyTheRichTextEditor)
{
    QuarvoPtr<TYClass_QVC_TextSelElement> text = TY_Quarvo::CreateRoot<TYClass_QVC_TextSelElement>();
    // Flag and content agree here: the setting is marked as RTF and its text is an RTF document.
    text->SetAsRTF(true);
    text->SetText(QStringLiteral("{\\rtf1\\ansi Bold\\par}"));
    auto frame = Frame<TYFRM_QVC_TextSelElement>(text.get(), {"Text 1"});
    EXPECT_TRUE(frame->METext->isHidden());
    EXPECT_FALSE(frame->cxRichEdit->isHidden());
    EXPECT_TRUE(frame->cxRichEdit->toPlainText().contains(QStringLiteral("Bold")));
    // Plain text put into the rich text editor is still stored as an RTF document, so the checks
    // look for the RTF opening and for the new word inside it.
    frame->cxRichEdit->setPlainText(QStringLiteral("Other"));
    EXPECT_TRUE(text->Text().startsWith(QStringLiteral("{\\rtf")));
    EXPECT_TRUE(text->Text().contains(QStringLiteral("Other")));
}

TEST_F(QVCLinkedElementsTest, DataSequenceRangeGoesThroughTheRangeDialog)
{
    QuarvoPtr<TYClass_QVC_DataSeqRangeSelElement> range =
        TY_Quarvo::CreateRoot<TYClass_QVC_DataSeqRangeSelElement>();
    // A name no longer offered leaves the link empty and the range disabled.
    range->SetElementName(QStringLiteral("Gone"));
    auto unlinked = Frame<TYFRM_QVC_DataSeqRangeSelElement>(range.get(), {"Data sequence 1"});
    EXPECT_EQ(unlinked->CBLink->currentIndex(), -1);
    EXPECT_FALSE(unlinked->SEFrom->isEnabled());
    // Unlike the text element, the range does not fall back to the first offered name; the stored
    // one is kept.
    EXPECT_EQ(range->ElementName(), QStringLiteral("Gone"));

    range->SetElementName(QStringLiteral("Data sequence 1"));
    auto frame = Frame<TYFRM_QVC_DataSeqRangeSelElement>(range.get(), {"Data sequence 1"});
    EXPECT_TRUE(frame->SEFrom->isEnabled());
    // Nothing has set the end of the range yet, so 100 is what the new setting starts with.
    EXPECT_EQ(frame->SETo->Value(), 100);
    bool focusTo = false;
    // Replaces the modal dialog. From and To carry the new range out by reference, and the result
    // says whether it is accepted.
    frame->EditRange = [&focusTo](double& From, double& To, bool FocusTo, QPoint) {
        focusTo = FocusTo;
        From = 5;
        To = 30;
        return true;
    };
    frame->RangeEnter(true);
    EXPECT_TRUE(focusTo);
    // Both ends are stored, although the dialog was entered for the end field.
    EXPECT_EQ(range->UserFrom(), 5);
    EXPECT_EQ(range->UserTo(), 30);
    EXPECT_EQ(frame->SETo->Value(), 30);
    // Cancelled, the range stays and 213 still follows.
    frame->EditRange = [](double&, double&, bool, QPoint) { return false; };
    frame->RangeEnter(false);
    EXPECT_EQ(range->UserTo(), 30);
    // One code comes from each of the two RangeEnter calls and none from building the two frames.
    EXPECT_EQ(Codes(), (std::vector<quint16>{213, 213}));
}

}  // namespace

namespace {

// The link's choice through the document itself: the data-sequence columns
// on visible layers that handle the range offer their references.
class QVCLinkedElementsDocumentTest : public GrfFramesTest::FramesFixture {
protected:
    QVCLinkedElementsDocumentTest()
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
    }
    // Builds a data sequence that the range setting can handle, with one series and a configurable
    // parameter axis. Tests switch off a single condition afterwards to see it left out.
    TYClass_DrawDataSequence* AddDataSequence(const char* Name, quint8 Layer)
    {
        auto* seq = AddElement<TYClass_DrawDataSequence>();
        seq->GetBasic()->SetLayer(Layer);
        seq->Basic()->SetElementName(QString::fromLatin1(Name));
        seq->Series()->AddClassToCollection<TYClass_DataSeqSerie>()->ParamDef()->SetParamName(
            QStringLiteral("CPT"));
        TYClass_ValueAxis* axis = seq->SOParams()->ParameterAchse();
        axis->SetUseMasterSkala(true);
        // The offer depends on this flag: the sequence "Closed" differs from "Cone" by having it
        // off.
        axis->SetAllowQuickConfig(true);
        return seq;
    }
};

// One of four elements is offered. "Closed" disallows quick configuration, "Hidden" lies on an
// invisible layer, and the text named "Cone" is no data sequence.
TEST_F(QVCLinkedElementsDocumentTest, TheRangeOffersTheDocumentsDataSequencesThatHandleIt)
{
    TYClass_DrawDataSequence* cone = AddDataSequence("Cone", 1);
    AddDataSequence("Closed", 1)->SOParams()->ParameterAchse()->SetAllowQuickConfig(false);
    TYClass_Layer* hidden = Doc->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("hidden"));
    hidden->SetVisible(false);
    // Rebuilds the visibility table after SetVisible, so that it agrees with the layer's flag
    // before the frame looks for elements.
    Doc->GraphicLayers()->Layers()->CreateVisTab();
    AddDataSequence("Hidden", quint8(hidden->Number()));
    AddText(*Doc, QStringLiteral("Cone"), 100, 100);

    // Created under the document and bound without replacing CollectReferences, so the offer comes
    // from the document itself.
    QuarvoPtr<TYClass_QVC_DataSeqRangeSelElement> range =
        TY_Quarvo::CreateRuntime<TYClass_QVC_DataSeqRangeSelElement>(Doc.get());
    auto frame = BindQuiet<TYFRM_QVC_DataSeqRangeSelElement>(range.get());
    ASSERT_EQ(frame->CBLink->count(), 1);
    EXPECT_EQ(frame->CBLink->itemText(0), cone->GetUserClassName());
    EXPECT_EQ(frame->CBLink->currentIndex(), -1) << "no element named yet";
    EXPECT_FALSE(frame->SEFrom->isEnabled());

    // Chosen, the setting names the element and holds it.
    frame->CBLink->setCurrentIndex(0);
    // Qt sends activated for a user's choice and not for setCurrentIndex, so the test emits it
    // itself.
    emit frame->CBLink->activated(0);
    EXPECT_EQ(range->ElementName(), cone->GetUserClassName());
    EXPECT_EQ(range->QVC_ElementReference()->FElementarReference, cone);
    EXPECT_TRUE(frame->SEFrom->isEnabled());
}

}  // namespace
