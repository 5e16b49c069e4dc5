// The component frames: the switch and the standard (the standard marks
// the document changed), the merge limits in whole millimetres, and the area
// and symbol frames over every class of their layout (another class is
// neither read nor written).
#include "ui/logs/frames/log/FRM_LogSubLayers.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"

#include <QCheckBox>
#include <QComboBox>

using namespace LogFramesTest;

namespace {

using ComponentFrames = SectionFramesFixture;

TEST_F(ComponentFrames, TheSwitchAndTheStandardRedrawTheLogAndMarkTheDocument)
{
    // Declared before the frame, so it is destroyed after it and the frame's pointer stays valid
    // throughout.
    auto subLayers = TY_Quarvo::CreateRoot<TYClass_SubLayers>();
    // A real standard is stored first, so that choosing the empty entry later is a true change.
    subLayers->SetConfigType(slcft_korune);
    auto frame = Bind<TYFRM_LogSubLayers>(subLayers.get());
    EXPECT_EQ(Codes(), CodeList{});
    ASSERT_GE(frame->CBLocTypes->count(), 1);
    EXPECT_TRUE(frame->CBLocTypes->itemText(0).isEmpty());
    frame->CBDrawSubLayers->click();
    // Compared with the box itself, so the test holds whether a new object starts with the switch
    // on or off.
    EXPECT_EQ(subLayers->DrawSubLayers(), frame->CBDrawSubLayers->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // The empty entry: no standard, every standard's node hidden, and the
    // document knows it changed.
    frame->CBLocTypes->setCurrentIndex(0);
    // setCurrentIndex doesn't raise activated, so the signal is sent by hand to stand for the
    // user's choice.
    emit frame->CBLocTypes->activated(0);
    EXPECT_EQ(subLayers->ConfigType(), slcft_empty);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(ComponentFrames, MergeLimitsInWholeMillimetres)
{
    auto korune = TY_Quarvo::CreateRoot<TYClass_SubLayersKORUNEParams>();
    korune->SetMinBlockHeight(55);
    auto frame = Bind<TYFRM_LogSubLayersKORUNEParams>(korune.get());
    EXPECT_EQ(frame->EDHeight->Value(), 5) << "5.5 mm shows 5";
    // Typing the 5 already shown still counts as an edit: 5 mm is written as 50, and the stored
    // half millimetre goes.
    Type(frame->EDHeight, QStringLiteral("5"));
    EXPECT_EQ(korune->MinBlockHeight(), 50);
    Type(frame->EDMenge, QStringLiteral("30"));
    EXPECT_EQ(korune->MinProzent(), 30);
    // Two edits give two codes, one each, although each writes all three limits.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures, GrfChange::RecalculatePictures}));

    auto y1 = TY_Quarvo::CreateRoot<TYClass_SubLayersY1InterbeddingParams>();
    auto interbedding = Bind<TYFRM_SubLayersY1InterbeddingParams>(y1.get());
    EXPECT_EQ(interbedding->EDMenge, nullptr) << "no share for the interbedding";
    Type(interbedding->EDAnzahl, QStringLiteral("7"));
    EXPECT_EQ(y1->MaxAnzahl(), 7);

    // No object is bound here: the sample values must appear from the help mode alone.
    TYFRM_LogSubLayersKORUNEParams help;
    help.SetHelpCtrlClassMode(1);
    EXPECT_EQ(help.EDAnzahl->Value(), 3);
    EXPECT_EQ(help.EDMenge->Value(), 10);
    EXPECT_EQ(help.EDHeight->Value(), 20);
}

TEST_F(ComponentFrames, AreasAndSymbolsOverEachClassOfTheirLayout)
{
    const std::vector<QuarvoPtr<TY_Quarvo>> areas = [] {
        std::vector<QuarvoPtr<TY_Quarvo>> v;
        v.push_back(TY_Quarvo::CreateRoot<TYClass_SubLayersY1Layers>());
        v.push_back(TY_Quarvo::CreateRoot<TYClass_SubLayersY3Layers>());
        v.push_back(TY_Quarvo::CreateRoot<TYClass_SubLayersR1Layers>());
        v.push_back(TY_Quarvo::CreateRoot<TYClass_SubLayersVEKTLayers>());
        v.push_back(TY_Quarvo::CreateRoot<TYClass_SubLayersZ1Layers>());
        return v;
    }();
    for (const QuarvoPtr<TY_Quarvo>& area : areas) {
        // Names the class in a failure message, as the same checks run for all five.
        SCOPED_TRACE(area->GetUserClassName().toStdString());
        auto frame = Bind<TYFRM_LogSubLayersArea>(area.get());
        Type(frame->EDOffset, QStringLiteral("-100"));
        // Read by ident, because the loop knows the objects only by their base type. The lowest
        // offset, -100 mm, also shows that the sign survives the conversion to tenths.
        EXPECT_EQ(area->GetPVInt16(4), -1000);
        EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    }
    auto z1 = TY_Quarvo::CreateRoot<TYClass_SubLayersZ1Symbols>();
    auto symbols = Bind<TYFRM_LogSubLayersSymbol>(z1.get());
    Type(symbols->EDX, QStringLiteral("2"));
    // The named getter confirms that the ident the frame writes for the width is the one this
    // class uses: 2 mm gives 20.
    EXPECT_EQ(z1->XWide(), 20);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    // Another class of another layout is neither read nor written; the code
    // still goes.
    auto other = TY_Quarvo::CreateRoot<TYClass_SubLayersKORUNEParams>();
    // The start value is remembered rather than assumed, so the check does not depend on the
    // class's default.
    const quint8 before = other->MaxAnzahl();
    auto wrong = Bind<TYFRM_LogSubLayersSymbol>(other.get());
    // The edit reaches the handler, which finds no served class and skips the writing, but still
    // reports Redraw.
    Type(wrong->EDX, QStringLiteral("3"));
    EXPECT_EQ(other->MaxAnzahl(), before);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
}

}  // namespace
