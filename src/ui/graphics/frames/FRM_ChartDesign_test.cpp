// The chart design frames over stand-ins of a chart's user text, user
// symbol and text label option, inside a chart with linear axes (x 10 to
// 110, y -5 to 15) that does or does not allow absolute designs.
#include "ui/graphics/frames/FRM_ChartDesign.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/document/elements/IQuarvoChartDesign.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QLineEdit>

using namespace GraphicEditorTest;

// The idents are what ties this class to the frame, which reads 1 to 4, 6 and 7 by number. A
// different number here would make the frame edit another property.
#define TYTestFrm_DesignUserText_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyReal, Real, RXPos, SetRXPos, "RXPos")                                             \
    X(VALUE, 3, TY_PropertyReal, Real, RYPos, SetRYPos, "RYPos")                                             \
    X(VALUE, 4, TY_PropertyString, String, Text, SetText, "Text")                                            \
    X(CHILD, 5, TYClass_Font, Font, "Font")                                                                  \
    X(VALUE, 6, TY_PropertyByte, Boolean, AbsoluteCoords, SetAbsoluteCoords, "AbsoluteCoords")               \
    X(VALUE, 7, TY_PropertyByte, Boolean, ClipText, SetClipText, "ClipText")
// Ident 6 is left out. The absolute flag is 7 and clipping 8, one higher than in the text, so the
// symbol test also shows that the frame hands its own idents to the base class.
#define TYTestFrm_DesignUserSymbol_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyReal, Real, RXPos, SetRXPos, "RXPos")                                             \
    X(VALUE, 3, TY_PropertyReal, Real, RYPos, SetRYPos, "RYPos")                                             \
    X(VALUE, 4, TY_PropertyReal, Real, RXWide, SetRXWide, "RXWide")                                          \
    X(VALUE, 5, TY_PropertyReal, Real, RYWide, SetRYWide, "RYWide")                                          \
    X(VALUE, 7, TY_PropertyByte, Boolean, AbsoluteCoords, SetAbsoluteCoords, "AbsoluteCoords")               \
    X(VALUE, 8, TY_PropertyByte, Boolean, ClipSymbol, SetClipSymbol, "ClipSymbol")
// The frame reads DoDraw by ident 1 but finds the font by its class, so only the first number
// matters to it.
#define TYTestFrm_DesignTextOption_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyByte, Boolean, DoDraw, SetDoDraw, "DoDraw")                                       \
    X(CHILD, 2, TYClass_Font, Font, "Font")
// Text and symbol are children of the chart, which lets the search through the parents find it.
#define TYTestFrm_DesignChart_ITEMS(X)                                                                       \
    X(CHILD, 1, TYTestFrm_DesignUserText, UserText, "UserText")                                              \
    X(CHILD, 2, TYTestFrm_DesignUserSymbol, UserSymbol, "UserSymbol")

// Defines and implements one property class. Further arguments become additional base classes, and
// __VA_OPT__ writes the comma before them only if there are some. The base class's InitProperties
// runs before the items of the class are set up. The last part of the body comes from a macro
// named after the class, so that macro must exist for every class, even if it is empty.
#define CHART_TEST_CLASS(Name, ...)                                                                          \
    class Name : public TY_Quarvo __VA_OPT__(, ) __VA_ARGS__ {                                               \
        QUARVO_CLASS(Name, TY_Quarvo)                                                                        \
        QUARVO_ITEMS(Name)                                                                                   \
        void InitProperties() override                                                                       \
        {                                                                                                    \
            inherited::InitProperties();                                                                     \
            InitItems(QItems);                                                                               \
        }                                                                                                    \
        CHART_TEST_CLASS_BODY_##Name                                                                         \
    };                                                                                                       \
    QUARVO_CLASS_IMPL(Name)                                                                                  \
    QUARVO_ITEMS_IMPL(Name)

#define CHART_TEST_CLASS_BODY_TYTestFrm_DesignUserText
#define CHART_TEST_CLASS_BODY_TYTestFrm_DesignUserSymbol
// The two answers are plain fields, so a test can choose the font parts before it binds the frame.
#define CHART_TEST_CLASS_BODY_TYTestFrm_DesignTextOption                                                     \
public:                                                                                                      \
    bool ShowVertAlignFrame() const override                                                                 \
    {                                                                                                        \
        return Vert;                                                                                         \
    }                                                                                                        \
    bool ShowHorAlignOpaqueFrame() const override                                                            \
    {                                                                                                        \
        return HorOpaque;                                                                                    \
    }                                                                                                        \
    bool Vert = false;                                                                                       \
    bool HorOpaque = false;
// Each axis has its own offset and scale, so a mix-up of the axes would show: 0.5 gives 60 on x
// but 5 on y. The Norm functions are the exact inverses, for example (60 - 10) / 100 = 0.5. The
// frames under test do not call ChartType or the two functions for point lists, so a constant and
// empty bodies are enough.
#define CHART_TEST_CLASS_BODY_TYTestFrm_DesignChart                                                          \
public:                                                                                                      \
    int ChartType() const override                                                                           \
    {                                                                                                        \
        return 1;                                                                                            \
    }                                                                                                        \
    bool AllowAbsoluteDesigns() const override                                                               \
    {                                                                                                        \
        return Allow;                                                                                        \
    }                                                                                                        \
    double GetDesignPolyPointX(double F) const override                                                      \
    {                                                                                                        \
        return 10 + 100 * F;                                                                                 \
    }                                                                                                        \
    double GetDesignPolyPointY(double F) const override                                                      \
    {                                                                                                        \
        return -5 + 20 * F;                                                                                  \
    }                                                                                                        \
    double GetDesignPolyPointNormX(double V) const override                                                  \
    {                                                                                                        \
        return (V - 10) / 100;                                                                               \
    }                                                                                                        \
    double GetDesignPolyPointNormY(double V) const override                                                  \
    {                                                                                                        \
        return (V + 5) / 20;                                                                                 \
    }                                                                                                        \
    void NormierePolyPoints(TYClass_PolyPoints&) const override {}                                           \
    void ReNormierePolyPoints(TYClass_PolyPoints&) const override {}                                         \
    bool Allow = true;

// The chart comes last because its item list names the text and symbol classes as children.
CHART_TEST_CLASS(TYTestFrm_DesignUserText)
CHART_TEST_CLASS(TYTestFrm_DesignUserSymbol)
CHART_TEST_CLASS(TYTestFrm_DesignTextOption, public IQuarvoTextDrawOption)
CHART_TEST_CLASS(TYTestFrm_DesignChart, public IQuarvoChartDesign)

namespace {

// Googletest builds this fixture anew for each test, so a changed position or a cleared Allow does
// not reach the next one.
class ChartDesignFrames : public GrfFramesTest::FrameHostFixture {
protected:
    ChartDesignFrames()
    {
        // Each class gets a number of its own, and all four are registered before the chart and
        // its children are created.
        RegisterQuarvoClass<TYTestFrm_DesignUserText>(60341);
        RegisterQuarvoClass<TYTestFrm_DesignUserSymbol>(60342);
        RegisterQuarvoClass<TYTestFrm_DesignTextOption>(60343);
        RegisterQuarvoClass<TYTestFrm_DesignChart>(60344);
        Chart = TY_Quarvo::CreateRoot<TYTestFrm_DesignChart>();
    }
    // Owns the text and the symbol as well. The tests hold plain pointers to them, which stay
    // valid because the fixture outlives the frames in the test body.
    QuarvoPtr<TYTestFrm_DesignChart> Chart;
};

// Follows one text through switching on and off, then checks the symbol, and last the two
// situations in which absolute coordinates are not offered.
TEST_F(ChartDesignFrames, AbsoluteCoordinatesConvertThroughTheChartAndBack)
{
    TYTestFrm_DesignUserText* text = Chart->UserText();
    // 0.5 and 0.25 are exact in binary, so the converted values can be compared without a wider
    // tolerance.
    text->SetRXPos(0.5);
    text->SetRYPos(0.25);
    auto frame = BindQuiet<TYFRM_UserText>(text);
    EXPECT_TRUE(frame->CBAbs->isEnabled());
    EXPECT_FALSE(frame->CBAbs->isChecked());
    EXPECT_DOUBLE_EQ(frame->REX->Increment(), 0.01);

    // click() emits clicked as a user's click does, so the whole handler runs: flag, conversion,
    // fields and steps.
    frame->CBAbs->click();
    EXPECT_TRUE(text->AbsoluteCoords());
    // 10 + 100 * 0.5 = 60 and -5 + 20 * 0.25 = 0. Stored value and field are checked separately,
    // since the handler sets them in separate steps.
    EXPECT_DOUBLE_EQ(text->RXPos(), 60);
    EXPECT_DOUBLE_EQ(text->RYPos(), 0);
    EXPECT_DOUBLE_EQ(frame->REX->Value(), 60);
    EXPECT_DOUBLE_EQ(frame->REX->Increment(), 1.0);
    frame->CBAbs->click();
    // The way back divides, so a small rounding error is allowed.
    EXPECT_NEAR(text->RXPos(), 0.5, 1e-12);
    EXPECT_NEAR(text->RYPos(), 0.25, 1e-12);
    // One code for each of the two clicks. If the fields were set without the setup guard, their
    // change handlers would add codes of their own.
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201})) << "the fields shown anew post nothing";

    // The same for the symbol; its sizes stay within -2 to 2.
    TYTestFrm_DesignUserSymbol* symbol = Chart->UserSymbol();
    // 1 is the right edge of the area, which is the axis value 10 + 100 * 1 = 110.
    symbol->SetRXPos(1);
    auto sym = BindQuiet<TYFRM_UserSymbol>(symbol);
    sym->CBAbs->click();
    EXPECT_DOUBLE_EQ(symbol->RXPos(), 110);
    // Types into the line edit inside the spin field, as a user would. The 3 is above the upper
    // limit, so 2 is stored.
    sym->REXWide->findChild<QLineEdit*>()->setText(QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(symbol->RXWide(), 2);
    // The two blanks at the end are missing from the stored name.
    sym->EDName->setText(QStringLiteral("Well  "));
    EXPECT_EQ(symbol->Name(), u"Well");
    // One code each for the click, the size and the name; the codes checked earlier are no longer
    // in the list.
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201, 201}));

    // Without absolute designs, or outside a chart: disabled and unchecked.
    Chart->Allow = false;
    // Sets the flag on the object itself, so that an unchecked box can only come from the chart's
    // refusal and not from a false flag.
    text->SetAbsoluteCoords(true);
    // Fills the frame again without binding it anew: the chart pointer stays, and the chart is
    // asked again whether it allows absolute designs.
    frame->SetupEdits();
    EXPECT_FALSE(frame->CBAbs->isEnabled());
    EXPECT_FALSE(frame->CBAbs->isChecked());
    // A root has no parent, so the search for a chart ends at once with null. The symbol is
    // declared before its frame and therefore destroyed after it.
    QuarvoPtr<TYTestFrm_DesignUserSymbol> alone = TY_Quarvo::CreateRoot<TYTestFrm_DesignUserSymbol>();
    alone->SetAbsoluteCoords(true);
    auto outside = BindQuiet<TYFRM_UserSymbol>(alone.get());
    EXPECT_EQ(outside->ParentChart, nullptr);
    EXPECT_FALSE(outside->CBAbs->isEnabled());
    EXPECT_FALSE(outside->CBAbs->isChecked());
}

// Covers both ways the memo's state is set, by typing a name and by filling the frame, and the
// conversion of line ends in both directions.
TEST_F(ChartDesignFrames, ALegendNameHasNoTextOfItsOwnAndTheTextIsStoredWithCarriageReturns)
{
    TYTestFrm_DesignUserText* text = Chart->UserText();
    text->SetText(QStringLiteral("a\rb"));
    auto frame = BindQuiet<TYFRM_UserText>(text);
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"a\nb");
    EXPECT_TRUE(frame->TextMemo->isEnabled());
    // The line feed between x and y becomes a carriage return, while the blank and the two line
    // feeds at the end are dropped.
    frame->TextMemo->setPlainText(QStringLiteral("x\ny \n\n"));
    EXPECT_EQ(text->Text(), u"x\ry");
    // The mark is found at the start and in the middle, in upper, lower and mixed case.
    for (const char* name : {"%LEG:1", "series %leg:2", "%Leg:"}) {
        frame->EDName->setText(QString::fromLatin1(name));
        EXPECT_FALSE(frame->TextMemo->isEnabled()) << name;
    }
    // Without the percent sign and the colon this is an ordinary name, so the memo must be enabled
    // again. The blank at the end is not stored.
    frame->EDName->setText(QStringLiteral("LEG 1 "));
    EXPECT_TRUE(frame->TextMemo->isEnabled());
    EXPECT_EQ(text->Name(), u"LEG 1");
    // The name is changed on the object, past the name field. Only filling the frame can disable
    // the memo here, which checks the call at the end of FillEdits.
    text->SetName(QStringLiteral("%lEg:3"));
    frame->SetupEdits();
    EXPECT_FALSE(frame->TextMemo->isEnabled());
}

// Runs the same checks for each combination of font parts: which ones are shown, which object they
// edit and where the frame ends.
TEST_F(ChartDesignFrames, TheTextLabelOptionShowsTheFontPartsOfTheChartsKind)
{
    // Last is the object name of the lowest part expected to be shown, as given when the
    // sub-frames are created.
    struct Case {
        bool Vert, HorOpaque;
        const char* Last;
    };
    // Both flags together are not tried: the two parts they show start at the same height.
    const Case cases[] = {
        {false, false, "SubFrameFont"}, {true, false, "SubFrameAlign"}, {false, true, "SubFrameOpaque"}};
    for (const Case& c : cases) {
        // Created as a root, without a chart: this frame needs only the option and its font.
        QuarvoPtr<TYTestFrm_DesignTextOption> option = TY_Quarvo::CreateRoot<TYTestFrm_DesignTextOption>();
        option->Vert = c.Vert;
        option->HorOpaque = c.HorOpaque;
        // Starts switched off, so that the click below has to turn it on.
        option->SetDoDraw(false);
        auto frame = BindQuiet<TYFRM_TextDrawOption>(option.get());
        // The font part must be bound to the font child, not to the option.
        EXPECT_EQ(frame->FontFrame->GetPropertyClassObject(), option->Font());
        // Asks relative to the frame, so the answer does not depend on the frame being on screen.
        EXPECT_EQ(frame->AlignFrame->isVisibleTo(frame.get()), c.Vert);
        EXPECT_EQ(frame->AngleFrame->isVisibleTo(frame.get()), c.HorOpaque);
        EXPECT_EQ(frame->OpaqueFrame->isVisibleTo(frame.get()), c.HorOpaque);
        auto* last = frame->findChild<TY3PropertyFrame*>(QLatin1String(c.Last));
        // Stops the test if the name is not found, before the pointer is used in the next check.
        ASSERT_NE(last, nullptr) << c.Last;
        // The panel ends exactly at the last part shown, with no room left for the hidden ones.
        EXPECT_EQ(frame->FindFramePanel()->height(), last->BottomEnd()) << c.Last;
        if (c.HorOpaque) EXPECT_EQ(frame->OpaqueFrame->GetPropertyClassObject(), option->Font());
        EXPECT_FALSE(frame->CBDoDraw->isChecked());
        frame->CBDoDraw->click();
        EXPECT_TRUE(option->DoDraw());
        // The switch posts a single 202, not the 201 of the text and symbol frames. Each pass must
        // see only its own code.
        EXPECT_EQ(Codes(), std::vector<quint16>{202});
    }
}

}  // namespace
