// The legend frames over a legend element of a small document: what they
// show, what a change writes (tenths of a millimetre, alignment places,
// translation numbers) and which code it posts; the break-up question; the
// source chooser's element kinds; a legend of a cross-section scene.
#include "ui/graphics/frames/FRM_LegendFrames.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_SimpleSign.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QTest>

using namespace GrfFramesTest;

namespace {

// Puts one legend element into the fixture's document and reaches its options and item structure
// through GraphicLegend(), so the frame and the assertions work on the same objects. Codes() hands
// over the change codes posted so far and starts a new list, so each check sees just what was
// posted since the last call.
class LegendFrames : public FramesFixture {
protected:
    LegendFrames() : Legend(AddElement<TYClass_DrawGraphicLegend>()) {}
    TYClass_LegendOptions* Options() const { return Legend->GraphicLegend()->LegendOptions(); }
    TYClass_LegendItemStructure* Structure() const { return Legend->GraphicLegend()->LegendItemStructure(); }
    TYClass_DrawGraphicLegend* Legend;
};

TEST(LegendFrameRules, QueryNamesAreTheFirstBalancedBracketText)
{
    // The brackets are matched by depth: in "desc [Q[1]]" the first closing bracket ends the inner
    // pair, so the name is "Q[1]". A closing bracket before any opening one is passed over, and an
    // opening one that is never closed gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"desc [Q1]", "Q1"},
        {"desc [Q[1]]", "Q[1]"},
        {"[A] x [B]", "A"},
        {"no brackets", ""},
        {"", ""},
        {"open [Q1", ""},
        {"x ] [Y]", "Y"},
        {"[]", ""},
        {"Query (a) [Q 2] ", "Q 2"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(GrfBracketName(QString::fromUtf8(text)), QString::fromUtf8(name)) << text;
    // The id must fit a quint16. 70000 gives 0 and not 4464, the value it would wrap to; negative
    // numbers and text give 0 too.
    const std::pair<const char*, quint16> ids[] = {
        {"Interface [12]", 12}, {"[abc]", 0}, {"none", 0}, {"[70000]", 0}, {"[-3]", 0}, {"A [7] [9]", 7},
    };
    for (const auto& [text, id] : ids)
        EXPECT_EQ(GrfBracketClassID(QString::fromUtf8(text)), id) << text;
    EXPECT_EQ(GrfValueLabel(QStringLiteral("Transparency"), 128), QStringLiteral("Transparency (128):"));
}

TEST_F(LegendFrames, OptionsShowMillimetresAndStoreTenths)
{
    // The options hold tenths of a millimetre and the edits show millimetres, so 75 must appear as
    // 7.5 and 1234 as 123.4. Alignment 2 is the third radio button, as the places count from 0.
    Options()->SetElementSpaceX(75);
    Options()->SetBorderSpaceY(25);
    Options()->SetAlign(2);
    Options()->SetFixedWidth(1234);
    auto f = Bind<TYFRM_LegendOptions>(Options());
    EXPECT_DOUBLE_EQ(f->EDWideX->Value(), 7.5);
    EXPECT_DOUBLE_EQ(f->EDRandY->Value(), 2.5);
    EXPECT_DOUBLE_EQ(f->EDFWidth->Value(), 123.4);
    EXPECT_TRUE(f->RB3->isChecked());
    EXPECT_TRUE(Codes().empty()) << "filling posts nothing";

    Type(f->EDWideX, QStringLiteral("5.0"));
    EXPECT_EQ(Options()->ElementSpaceX(), 50);
    // 0.25 mm lies exactly between 2 and 3 tenths. The even neighbour 2 is expected, where
    // rounding halves up would store 3.
    Type(f->EDRandX, QStringLiteral("0.25"));
    EXPECT_EQ(Options()->BorderSpaceX(), 2) << "2.5 tenths round half to even";
    // The limit applies before the conversion: 900 becomes 500 mm, which is stored as 5000 tenths.
    // The fixed width below is raised in the same way, from 1 to 10 mm, stored as 100.
    Type(f->EDWideY, QStringLiteral("900"));
    EXPECT_EQ(Options()->ElementSpaceY(), 5000) << "clamped to the edit's 500 mm";
    Type(f->EDFWidth, QStringLiteral("1"));
    EXPECT_EQ(Options()->FixedWidth(), 100) << "the width edit starts at 10 mm";
    // Drops the codes posted by the typed values, so that the list compared below holds the three
    // clicks alone.
    Codes();

    f->RB1->click();
    EXPECT_EQ(Options()->Align(), 0);
    f->RB2->click();
    EXPECT_EQ(Options()->Align(), 1);
    f->CBFixedWidth->click();
    EXPECT_TRUE(Options()->UseFixedWidth());
    // One code for each click: a radio button that loses its check because another one is clicked
    // must not post a second one.
    EXPECT_EQ(Codes(), (CodeList{202, 202, 202}));
}

TEST_F(LegendFrames, TheSourceChooserOffersTheLegendSourceKindsAndStoresTheDisplayName)
{
    Options()->SetSourceElementName(QStringLiteral("Log 1"));
    auto f = Bind<TYFRM_LegendOptions>(Options());
    EXPECT_EQ(f->EDLinkTo->text(), QStringLiteral("Log 1"));
    EXPECT_TRUE(f->PNLink->isVisibleTo(f.get()));
    std::vector<quint16> offered;
    QString hint;
    QString answer = QStringLiteral("Object frame");
    bool ok = false;
    // Stands in for the chooser dialog. It overwrites Name even when it returns false, so the
    // cancelled run proves that the frame goes by the result and not by a changed name.
    f->ChooseSource = [&](QString& Name, const QString& Hint, const std::vector<quint16>& Types) {
        EXPECT_EQ(Name, QStringLiteral("Log 1"));
        offered = Types;
        hint = Hint;
        Name = answer;
        return ok;
    };
    f->EDLinkTo->Button()->click();
    // The vectors are compared element by element, so the order of the kinds counts as well as
    // their presence.
    EXPECT_EQ(offered, (std::vector<quint16>{14, 28, 35, 43, 45, 48, 52}));
    EXPECT_EQ(hint, QStringLiteral("Graphic element:"));
    EXPECT_EQ(Options()->SourceElementName(), QStringLiteral("Log 1")) << "cancelled: unchanged";
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Host.Calls.count(QStringLiteral("focus")), 1) << "the focus goes to the tree in every case";

    ok = true;
    f->EDLinkTo->Button()->click();
    // The options end up with kObjectFrameLegend while the edit shows the text the chooser
    // answered, so the stored name and the shown name are checked separately.
    EXPECT_EQ(Options()->SourceElementName(), kObjectFrameLegend) << "the display name is stored";
    EXPECT_EQ(f->EDLinkTo->text(), QStringLiteral("Object frame"));
    EXPECT_EQ(Codes(), CodeList{202});
}

TEST_F(LegendFrames, BreakingUpAsksAndPostsOnlyOnYes)
{
    auto f = Bind<TYFRM_LegendOptions>(Options());
    // The answer has to be set before the click, because the question is asked and answered within
    // the click handler.
    Dialogs.Answer = mrNo;
    f->BtBreakOff->click();
    // An ASSERT, because the lines below index the first recorded dialog. Its record starts with
    // the title, then a bar, then the text.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].startsWith(QStringLiteral("Break up legend|")));
    EXPECT_TRUE(Dialogs.Shown[0].endsWith(QStringLiteral("\n\nDo you want to proceed?")))
        << Dialogs.Shown[0].toStdString();
    EXPECT_EQ(Dialogs.LastDefaultPos, 2) << "No is the default";
    EXPECT_TRUE(Codes().empty());
    Dialogs.Answer = mrYes;
    f->BtBreakOff->click();
    // The click answered with Yes posts exactly one code, and the one answered with No has left
    // nothing in the list.
    EXPECT_EQ(Codes(), CodeList{266});
}

TEST_F(LegendFrames, ALegendOfACrossSectionSceneHasNoSourceField)
{
    // The scene collection is the root that holds the scene and its legend, which are used through
    // plain pointers below. The frame is declared later and is therefore destroyed first, while
    // the legend it is bound to still exists.
    QuarvoPtr<TYClass_SectionScenes> scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    TYClass_SectionScene* scene =
        scenes->AddScene(QStringLiteral("Legend"), YLOT_DrawGraphicLegend, ssot_user);
    ASSERT_NE(scene, nullptr);
    auto* legend = QuarvoCast<TYClass_GraphicLegend>(scene->SceneObject());
    ASSERT_NE(legend, nullptr) << "the scene holds a legend";
    auto f = Bind<TYFRM_LegendOptions>(legend->LegendOptions());
    // isVisibleTo tells whether the panel would be visible if the frame were shown, so the test
    // needs no shown window. isVisible would be false here in either case.
    EXPECT_FALSE(f->PNLink->isVisibleTo(f.get()));
}

TEST_F(LegendFrames, ItemStructureLabelsCheckTheirButtonAndStoreThePlace)
{
    // The test covers all four places: 0 is left, 1 right, 2 top and 3 bottom, each checked
    // against its button or label.
    Structure()->SetTextAlign(3);
    Structure()->SetSymbolWidth(120);
    auto f = Bind<TYFRM_LegendItemStructure>(Structure());
    EXPECT_TRUE(f->RB_Bottom->isChecked());
    EXPECT_DOUBLE_EQ(f->EDWideX->Value(), 12.0);
    // The labels are clicked with mouse events sent to the widgets, so the frame is shown first.
    f->show();
    QTest::mouseClick(f->LB_Top, Qt::LeftButton);
    EXPECT_TRUE(f->RB_Top->isChecked());
    EXPECT_EQ(Structure()->TextAlign(), 2);
    QTest::mouseClick(f->LB_Left, Qt::LeftButton);
    EXPECT_EQ(Structure()->TextAlign(), 0);
    f->RB_Right->click();
    EXPECT_EQ(Structure()->TextAlign(), 1);
    Type(f->EDWideY, QStringLiteral("7.5"));
    EXPECT_EQ(Structure()->SymbolHeight(), 75);
    // Three alignment changes and one size change give four codes. A click on a label also checks
    // its radio button, yet must post once and not once for each of the two.
    EXPECT_EQ(Codes(), (CodeList{202, 202, 202, 202}));
}

TEST_F(LegendFrames, TheMacroComesFromTheEditorAndTheStandardByItsNumber)
{
    QuarvoPtr<TYClass_LegendMacros> macros = TY_Quarvo::CreateRoot<TYClass_LegendMacros>();
    auto* m = macros->AddClassToCollection<TYClass_LegendMacro>();
    m->SetMacro(QStringLiteral("$A$"));
    auto f = Bind<TYFRM_LegendMacro>(m);
    EXPECT_EQ(f->EDLegend->text(), QStringLiteral("$A$"));
    // An ASSERT, because entry 1 is read and selected further down; entry 0 is the automatic one,
    // so at least one real standard has to follow it.
    ASSERT_GT(f->CBL_TRC->count(), 1);
    EXPECT_EQ(f->CBL_TRC->itemText(0), QStringLiteral("(Automatic)"));
    EXPECT_EQ(f->CBL_TRC->currentIndex(), 0) << "translation 0 is automatic";

    QString caption;
    bool ok = false;
    // Like a dialog that was edited and then cancelled, this changes Macro whatever it returns.
    // The first click must therefore leave "$A$" in place.
    f->EditMacro = [&](TY_Quarvo*, quint8 PropID, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(PropID, 1);
        caption = Caption;
        Macro = QStringLiteral("$B$");
        return ok;
    };
    f->EDLegend->Button()->click();
    EXPECT_EQ(caption, QStringLiteral("Legend label"));
    EXPECT_EQ(m->Macro(), QStringLiteral("$A$")) << "cancelled: unchanged";
    ok = true;
    f->EDLegend->Button()->click();
    EXPECT_EQ(m->Macro(), QStringLiteral("$B$"));
    EXPECT_EQ(f->EDLegend->text(), QStringLiteral("$B$"));

    const QString second = f->CBL_TRC->itemText(1);
    // The number is read from the brackets in the entry's own text, so the test holds whichever
    // standard comes second in the list.
    const qint32 number = ExtractEnclosedInt(second, QLatin1Char('['), QLatin1Char(']'));
    f->CBL_TRC->setCurrentIndex(1);
    EXPECT_EQ(m->Translation(), number);
    // The confirmed macro and the new standard post one code each, and the cancelled edit posted
    // none.
    EXPECT_EQ(Codes(), (CodeList{203, 203}));

    // A second frame on the same macro has nothing but the stored number to go by, which proves
    // that filling finds the entry from it.
    auto again = Bind<TYFRM_LegendMacro>(m);
    EXPECT_EQ(again->CBL_TRC->currentText(), second) << "the stored number selects its entry";
}

TEST_F(LegendFrames, ARangeOpenOnBothSidesDisablesBothValues)
{
    QuarvoPtr<TYClass_RangeLegendItem> item = TY_Quarvo::CreateRoot<TYClass_RangeLegendItem>();
    // The lower bound starts closed, so its value edit must be enabled at first and the later
    // disabling is a real change.
    item->SetMinState(trltc_notEqual);
    item->SetMinValue(10);
    auto f = Bind<TYFRM_RangeLegendItem>(item.get());
    EXPECT_TRUE(f->RBMinNe->isChecked());
    EXPECT_TRUE(f->EDMinValue->isEnabled());
    EXPECT_DOUBLE_EQ(f->EDMinValue->Value(), 10.0);

    f->RBMinNo->click();
    f->RBMaxNo->click();
    EXPECT_EQ(item->MinState(), trltc_no);
    EXPECT_EQ(item->MaxState(), trltc_no);
    EXPECT_FALSE(f->EDMinValue->isEnabled());
    EXPECT_FALSE(f->EDMaxValue->isEnabled());
    // Closing one side again must enable that side's value edit, after which a typed value reaches
    // the item.
    f->RBMaxE->click();
    EXPECT_EQ(item->MaxState(), trltc_Equal);
    EXPECT_TRUE(f->EDMaxValue->isEnabled());
    Type(f->EDMaxValue, QStringLiteral("42.5"));
    EXPECT_DOUBLE_EQ(item->MaxValue(), 42.5);
    EXPECT_TRUE(Codes().empty()) << "a range posts no change code";
}

TEST_F(LegendFrames, ARangesFillSignIsEditedInTheSignFrameBelowItsBounds)
{
    QuarvoPtr<TYClass_RangeLegendItem> item = TY_Quarvo::CreateRoot<TYClass_RangeLegendItem>();
    // The colours are set before binding, so the first fill has to carry them down into the sign
    // frame.
    TYClass_SignColors* colors = item->Sign()->Colors();
    colors->SetUserDefined(true);
    colors->SetBackColor(0x123456);
    auto f = Bind<TYFRM_RangeLegendItem>(item.get());
    auto* sign = f->findChild<TYFRM_SimpleVectorSign*>(QStringLiteral("SubFrameSign"));
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign, f->SignFrame);
    EXPECT_EQ(sign->GetPropertyClassObject(), item->Sign()) << "bound to the range's own sign";
    // The sign frame's place is worked out from the lower bounds panel, 2 pixels below its bottom
    // edge, so the check still holds if that panel moves or grows.
    EXPECT_EQ(sign->y(), f->PNMax->y() + f->PNMax->height() + 2);
    EXPECT_EQ(f->FindFramePanel()->height(), sign->BottomEnd()) << "the panel holds the whole sign frame";
    EXPECT_GE(f->height(), sign->BottomEnd());
    EXPECT_TRUE(sign->RBUser->isChecked()) << "the sign frame fills with the range";
    EXPECT_EQ(sign->BackColBox->GDIColor(), 0x123456u);

    // Setting the colour from code posts nothing by itself, so the handler is called directly. The
    // two codes expected below come from this call and from the click on RBDefault.
    sign->SignColBox->SetGDIColor(0x00A000);
    sign->SignColBoxChange();
    EXPECT_EQ(colors->SignColor(), 0x00A000u);
    sign->RBDefault->click();
    EXPECT_FALSE(colors->UserDefined());
    EXPECT_EQ(Codes(), (CodeList{201, 201})) << "the sign's changes redraw, unlike the bounds";

    // Filling the range again shows the stored sign.
    colors->SetUserDefined(true);
    // The flag was changed in the model after RBDefault was clicked, so the frame is out of date
    // until SetupEdits reads it again. The call goes to the range frame and has to reach the sign
    // frame inside it.
    f->SetupEdits();
    EXPECT_TRUE(sign->RBUser->isChecked());
    EXPECT_TRUE(sign->SignColBox->isEnabled());
    EXPECT_TRUE(Codes().empty()) << "filling posts nothing";
}
}  // namespace
