// The frames of a graphic's optional features over a small document and a
// recording frame host: every row of their binding tables read and written
// both ways, the snippet layer mirrored to its drawing layer, the snippet
// switch hidden for layout lists, the free parameters and the read-only
// hint chosen for a write-protected layout.
#include "ui/graphics/frames/FRM_GraphicConfig.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Property.h"
#include "core/TY_ValueLists.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/TYClass_Layers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"

#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"
#include "ui/graphics/frames/Quarvo_GraphicFrames.h"
#include <cmath>

#include <QCheckBox>
#include <QLineEdit>

using namespace GraphicEditorTest;

namespace {

// A report header as the report elements hold it: three switches by ident.
class TYTestRH_Header : public TY_Quarvo {
    // The switches are reached by ident alone, so plain byte properties read and written as
    // Booleans are enough to take the place of a real header class.
    QUARVO_CLASS(TYTestRH_Header, TY_Quarvo)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        for (quint8 ident : {1, 2, 6})
            InitProperty<TY_PropertyByte>(ident);
    }
};
QUARVO_CLASS_IMPL(TYTestRH_Header)

class GraphicConfigFrameTest : public GrfFramesTest::FrameHostFixture {
protected:
    // The fixture is constructed anew for each test, so no test sees the options, snippets or
    // layers another one left in its document.
    GraphicConfigFrameTest() { Doc = NewDocument(); }

    // The object is set before SetupEdits, because set-up is the step that reads the properties
    // into the controls. Host receives the codes the frame posts. The caller owns the frame but
    // not the object, which has to outlive it.
    template <class F>
    std::unique_ptr<F> FrameFor(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
    // The snippet belongs to the collection in Doc; the pointer is only borrowed and must not be
    // freed by a test.
    TYClass_EmbeddedLayout* AddSnippet()
    {
        return Doc->GraphicExtConfig()->EmbeddedLayouts()->AddClassToCollection<TYClass_EmbeddedLayout>();
    }
    // The model's value of a check-box row.
    static bool ModelValue(const TY_Quarvo& Object, const TGrfBinding& B)
    {
        // The cast to unsigned comes before the shift, so a set sign bit is not dragged along.
        // With the value 0b1000, Bit 3 gives true and Bit 0 gives false.
        if (B.Kind == TGrfBindKind::OptionBit) return (quint32(Object.GetPVInt32(B.Ident)) >> B.Bit) & 1u;
        return Object.GetPVBoolean(B.Ident);
    }
    // Writes past the frame, straight into the object, so no change code arises from preparing a
    // case.
    static void SetModelValue(TY_Quarvo& Object, const TGrfBinding& B, bool Value)
    {
        if (B.Kind == TGrfBindKind::OptionBit) {
            const quint32 mask = 1u << B.Bit;
            const quint32 v = quint32(Object.GetPVInt32(B.Ident));
            // Only the row's own bit changes, as the other rows may live in the same integer:
            // clearing Bit 1 in 0b0111 leaves 0b0101.
            Object.SetPVInt32(B.Ident, qint32(Value ? (v | mask) : (v & ~mask)));
        } else {
            Object.SetPropertyValue(B.Ident, Value);
        }
    }
    // Every row: the model set one way shows in its control and set-up
    // posts nothing; a click writes only its own property and posts its code.
    template <class F>
    void WalkCheckBoxBindings(TY_Quarvo& Object)
    {
        // The temporary frame is destroyed at the end of this line. The span is used long after
        // it, so a frame's binding table has to outlive the frame itself.
        const std::span<const TGrfBinding> bindings = F().Bindings();
        // An empty table would let both loops run zero times and the test pass without checking a
        // thing.
        ASSERT_FALSE(bindings.empty());
        // Both values are needed: a check box that is never filled is unchecked and would pass the
        // false case by itself.
        for (bool value : {true, false}) {
            for (const TGrfBinding& b : bindings) {
                SCOPED_TRACE(std::string(b.Control) + (value ? " on" : " off"));
                // The value has to be in place before the frame is built, since the control takes
                // it over during set-up.
                SetModelValue(Object, b, value);
                auto frame = FrameFor<F>(&Object);
                auto* box = qobject_cast<QCheckBox*>(frame->BoundControl(b));
                ASSERT_TRUE(box);
                EXPECT_EQ(box->isChecked(), value);
                EXPECT_TRUE(Codes().empty()) << "set-up posts nothing";

                // Taken before the click. Rows of kind OptionBit can share one integer, and a
                // write that replaced the whole number instead of one bit would show up as a
                // change in these neighbours.
                std::vector<bool> others;
                for (const TGrfBinding& o : bindings)
                    others.push_back(ModelValue(Object, o));
                // A click toggles the box and emits clicked as a user's would; setChecked would
                // emit no clicked signal.
                box->click();
                EXPECT_EQ(ModelValue(Object, b), !value);
                // Codes() has to yield just what was posted since its last call, or the check
                // after the next set-up would find this code again. The row's Code is compared as
                // it stands, so a row with Code 0, for which 293 is posted, would not match here.
                EXPECT_EQ(Codes(), std::vector<quint16>{b.Code});
                size_t i = 0;
                for (const TGrfBinding& o : bindings) {
                    // Rows are told apart by their address in the table, which works because both
                    // loops walk the same span. The index i runs along with the table, in the
                    // order in which others was filled.
                    if (&o != &b) EXPECT_EQ(ModelValue(Object, o), others[i]) << o.Control;
                    ++i;
                }
            }
        }
    }

    QuarvoPtr<TYClass_Graphic> Doc;
};

TEST(GraphicConfigBindings, TrimRules)
{
    struct Case {
        TGrfBindTrim Trim;
        const char* In;
        const char* Out;
    } cases[] = {
        {TGrfBindTrim::None, "  a b  ", "  a b  "},
        {TGrfBindTrim::Both, "  a b  ", "a b"},
        {TGrfBindTrim::Right, "  a b  ", "  a b"},
        {TGrfBindTrim::Right, "", ""},
    };
    // The blank between a and b survives in each mode; only the ends differ. The empty text must
    // come back empty.
    for (const Case& c : cases)
        EXPECT_EQ(GrfBindTrimmed(QString::fromLatin1(c.In), c.Trim), QString::fromLatin1(c.Out)) << c.In;
}

// Tenths and hundredths: stored halves go to the even neighbour, shown
// values are cut to the spin's decimals; a memo's lines are stored with
// single carriage returns.
TEST(GraphicConfigBindings, ScaledValuesAndMemoLines)
{
    struct Stored {
        double Shown;
        int Scale;
        qint64 Value;
    };
    // 0.25 gives 2.5 tenths and goes to 2, 0.35 gives 3.5 and goes to 4, so neither cutting nor
    // rounding halves up would satisfy both. The negative case mirrors the first: -2.5 goes to -2.
    for (const Stored& s : {Stored{0.25, 10, 2}, Stored{0.35, 10, 4}, Stored{-0.25, 10, -2},
                            Stored{1.005, 100, 100}, Stored{12.5, 100, 1250}})
        EXPECT_EQ(GrfBindScaledStored(s.Shown, s.Scale), s.Value) << s.Shown;
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the
    // conversion and stored as 0.
    EXPECT_EQ(GrfBindScaledStored(std::nan(""), 10), 0);
    struct Shown {
        qint64 Stored;
        int Scale, Decimals;
        double Value;
    };
    // 455 tenths are 45.5, shown as 45 without decimals and in full with one. The negative value
    // is cut towards zero, to -45, where rounding down would give -46. 1234 hundredths are 12.34
    // and lose the last digit.
    for (const Shown& s :
         {Shown{455, 10, 0, 45}, Shown{455, 10, 1, 45.5}, Shown{-455, 10, 0, -45}, Shown{1234, 100, 1, 12.3}})
        EXPECT_DOUBLE_EQ(GrfBindScaledShown(s.Stored, s.Scale, s.Decimals), s.Value) << s.Stored;
    // The blank after b stays, since only the end of the whole text is trimmed; both kinds of line
    // break become one carriage return.
    EXPECT_EQ(GrfBindCrText(QStringLiteral("a\nb \r\nc  \n\n")), QStringLiteral("a\rb \rc"));
}

TEST_F(GraphicConfigFrameTest, ExtConfigSwitchesWalkTheirBindings)
{
    WalkCheckBoxBindings<TYFRM_GraphicExtConfig>(*Doc->GraphicExtConfig());
}

TEST_F(GraphicConfigFrameTest, SnippetLayerOptionsWalkTheirBindings)
{
    TYClass_EmbeddedLayout* snippet = AddSnippet();
    // The frame edits the snippet's LayoutLayer object, not the snippet. No drawing layer has been
    // added for it here, so the walk covers the options alone.
    WalkCheckBoxBindings<TYFRM_EmbeddedLayoutLayer>(*snippet->LayoutLayer());
}

TEST_F(GraphicConfigFrameTest, ReportHeaderSwitchesWalkTheirBindings)
{
    // The static local runs the registration once per process, even if the test is repeated; the
    // comma expression merely gives it a value to initialise.
    static const bool registered = (RegisterQuarvoClass<TYTestRH_Header>(60341), true);
    Q_UNUSED(registered);
    auto header = TY_Quarvo::CreateRoot<TYTestRH_Header>();
    WalkCheckBoxBindings<TYFRM_YReportHeader>(*header);
}

TEST_F(GraphicConfigFrameTest, SnippetSwitchHiddenOnlyInALayoutList)
{
    auto frame = FrameFor<TYFRM_GraphicExtConfig>(Doc->GraphicExtConfig());
    // isVisible is true only when the widget and its parents are shown. Without this call the
    // check for a hidden switch further down would hold for no reason.
    frame->show();
    EXPECT_TRUE(frame->cbx_Snippets->isVisible());

    QuarvoPtr<TYClass_Graphic> list = NewDocument();  // stands in for the list that holds it
    Doc->SetLayoutListReference(list.get());
    // A second frame is set up after the reference is in place; the first one was filled before
    // it.
    auto inList = FrameFor<TYFRM_GraphicExtConfig>(Doc->GraphicExtConfig());
    inList->show();
    EXPECT_FALSE(inList->cbx_Snippets->isVisible());
    EXPECT_TRUE(inList->cbx_Portal->isVisible());
    // The list is a local and is freed when the test ends, while Doc lives on in the fixture, so
    // the raw reference is taken back first.
    Doc->SetLayoutListReference(nullptr);
}

TEST_F(GraphicConfigFrameTest, AdditionalPropertiesAreTheTrimmedLinesOfTheMemo)
{
    TYClass_GraphicExtConfig* config = Doc->GraphicExtConfig();
    // The text is given without a final break, but the parameters return one after each line, as
    // the last expectation of this test shows. The memo must not turn that break into an empty
    // line.
    config->GraphicExtParameters()->SetText(QStringLiteral("A=1\nB=2"));
    auto frame = FrameFor<TYFRM_GraphicExtConfig>(config);
    EXPECT_EQ(frame->MemoParams->toPlainText(), QStringLiteral("A=1\nB=2")) << "no empty last line";
    EXPECT_TRUE(Codes().empty());

    // Trimming applies to the text as a whole: the empty first line, the blanks before X, the
    // blank after 2 and the empty last lines go, while the blank before Y, inside the text, stays.
    frame->MemoParams->setPlainText(QStringLiteral("\n  X=1\n Y = 2 \n\n"));
    EXPECT_EQ(config->GraphicExtParameters()->Text(), QStringLiteral("X=1\r\n Y = 2\r\n"));
    EXPECT_EQ(Codes(), std::vector<quint16>{293});
}

TEST_F(GraphicConfigFrameTest, SnippetLayerOptionsMirrorToTheDrawingLayer)
{
    TYClass_EmbeddedLayout* snippet = AddSnippet();
    TYClass_EmbeddedLayoutLayer* options = snippet->LayoutLayer();
    TYClass_Layers* layers = Doc->GraphicLayers()->Layers();
    TYClass_Layer* layer = layers->AddNewLayer(QStringLiteral("Snippet"));
    // The number is the only link between snippet and drawing layer; the frame finds the layer
    // through it.
    snippet->CurrentLayerNumber = layer->Number();
    // Three bits start on and the fourth off. One click on each of the four boxes flips every bit,
    // which makes 0b0111 into 0b1000.
    options->SetOptions(0b0111);
    // Starts visible, so that the later check for false proves a write and not a default.
    layer->SetVisible(true);

    auto frame = FrameFor<TYFRM_EmbeddedLayoutLayer>(options);
    ASSERT_EQ(frame->SnippetLayer(), layer);
    frame->cbx_Visible->click();
    frame->cbx_Screen->click();
    frame->cbx_Printer->click();
    frame->cbx_QuickSetting->click();
    EXPECT_FALSE(layer->Visible());
    // The layer keeps these two flags in the negative: switching Screen or Printer off in the
    // options sets NoScreen or NoPrinter.
    EXPECT_TRUE(layer->NoScreen());
    EXPECT_TRUE(layer->NoPrinter());
    EXPECT_TRUE(layer->QuickSetting());
    EXPECT_EQ(options->Options(), 0b1000);
    EXPECT_EQ(Codes(), (std::vector<quint16>{271, 271, 271, 271}));

    // Switching one option back on must not bring the layer back into view, as Visible is still
    // off in the options.
    frame->cbx_Screen->click();
    EXPECT_FALSE(layer->NoScreen());
    EXPECT_FALSE(layer->Visible()) << "the other flags stay as the options hold them";
}

TEST_F(GraphicConfigFrameTest, SnippetLayerWithoutDrawingLayerStillPostsItsCode)
{
    TYClass_EmbeddedLayout* snippet = AddSnippet();
    TYClass_Layers* layers = Doc->GraphicLayers()->Layers();
    TYClass_Layer* other = layers->AddNewLayer(QStringLiteral("Other"));
    other->SetVisible(true);
    // No layer has either number, so the lookup must end in null and not fall back to a neighbour.
    // The option flips in both passes, so one of them switches it off whatever its first value,
    // and in that pass a wrongly chosen layer would lose its visibility.
    for (qint32 number : {qint32(-1), qint32(200)}) {
        snippet->CurrentLayerNumber = number;
        auto frame = FrameFor<TYFRM_EmbeddedLayoutLayer>(snippet->LayoutLayer());
        EXPECT_EQ(frame->SnippetLayer(), nullptr);
        const bool before = snippet->LayoutLayer()->LayerVisible();
        frame->cbx_Visible->click();
        EXPECT_NE(snippet->LayoutLayer()->LayerVisible(), before);
        EXPECT_EQ(Codes(), std::vector<quint16>{271});
        EXPECT_TRUE(other->Visible()) << "no other layer takes the options";
    }
}

TEST_F(GraphicConfigFrameTest, WriteProtectedLayoutChoosesTheReadOnlyHint)
{
    RegisterQuarvoGraphicFrames();
    RegisterPropertyFrames();
    Doc->SetIsLayout(true);
    Doc->SetIsQuickLayout(true);
    // The two flags together have to make the document uneditable; otherwise the lookup below
    // would be tested under the wrong condition.
    ASSERT_FALSE(Doc->CanEdit());
    const TQuarvoFrameClass* chosen = QuarvoFrameClasses().FindClass(Doc.get(), nullptr);
    // Frame classes are compared by address. The check is an ASSERT because the static_cast below
    // relies on the created frame being of this class.
    ASSERT_EQ(chosen, &TYFRM_HintGraphicReadOnly::QFrameClass);
    std::unique_ptr<TY3PropertyFrame> frame = chosen->Create(nullptr);
    auto* hint = static_cast<TYFRM_HintGraphicReadOnly*>(frame.get());
    EXPECT_EQ(hint->LBHint->text(),
              QStringLiteral("This layout is write protected. Editting is not possible."));
    EXPECT_TRUE(frame->findChildren<QCheckBox*>().isEmpty());
    EXPECT_TRUE(frame->findChildren<QLineEdit*>().isEmpty());

    // The protection decides the frame of the graphic itself; its extended configuration still
    // gets its own frame.
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Doc->GraphicExtConfig(), nullptr),
              &TYFRM_GraphicExtConfig::QFrameClass);
}

}  // namespace
