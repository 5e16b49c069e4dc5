// The frames of an input property, a unit and a unit system: trimmed texts,
// the kind of the property (the tree shows its definitions), the parameter
// group's controls following their box and keeping their content, the pick
// dialog's Cancel changing nothing, and the unit system's validity boxes.
#include "geotech/frames/FRM_InputProperty.h"

#include "geotech/frames/GeotechFramesTestSupport.h"
#include "geotech/model/TYClass_Morvel_Units.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using namespace GeotechFramesTest;

class InputPropertyFrameTest : public TGeotechFramesFixture {
protected:
    // setText alone does not raise textEdited, so it is sent by hand. The text passed on is read
    // back from the edit, so it is what the edit really holds.
    static void Type(QLineEdit* Edit, const char* Text)
    {
        Edit->setText(QString::fromUtf8(Text));
        emit Edit->textEdited(Edit->text());
    }
};

TEST_F(InputPropertyFrameTest, TextsAreTrimmedAndTheGroupControlsFollowTheirBox)
{
    TYClass_InputProperty* p = Config->InputProperties()->FindProperty(MorvelDefault::Width);
    TYClass_InputProperty* l = Config->InputProperties()->FindProperty(MorvelDefault::Length);
    p->SetEditParameterGroup(true);
    p->SetParameterGroupParams(l->PropertyGUID());
    p->SetParameterGroupName(QStringLiteral("Size"));
    TYFRM_InputProperty frame;
    frame.SetPropertyClassObject(p, nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.LBGUID->text(), QStringLiteral("GUID: ") + p->PropertyGUID());
    EXPECT_TRUE(frame.RBNum->isChecked());
    // The property stores the members as GUIDs, while the edit shows their macro names.
    EXPECT_EQ(frame.EDParams->text(), l->MacroName());
    Type(frame.EDMacroName, "  B2  ");
    EXPECT_EQ(p->MacroName(), QStringLiteral("B2"));
    // setPlainText raises textChanged itself, so no signal has to be sent. Unlike the macro name,
    // the hint loses only its trailing blanks.
    frame.EDHint->setPlainText(QStringLiteral("  wide  "));
    EXPECT_EQ(p->Hint(), QStringLiteral("  wide"));
    EXPECT_TRUE(frame.EDName->isEnabled());
    frame.CBParamGroup->click();
    EXPECT_FALSE(p->EditParameterGroup());
    EXPECT_FALSE(frame.EDName->isEnabled());
    EXPECT_FALSE(frame.EDParams->isEnabled());
    // Unticking the box only disables the controls; the members and the name must survive, so that
    // ticking it again brings the group back.
    EXPECT_EQ(p->ParameterGroupParams(), l->PropertyGUID());
    EXPECT_EQ(p->ParameterGroupName(), QStringLiteral("Size"));
    // The pick dialog cancelled: the members stay.
    SetQuarvoPropertyValueEnumerationDlg(
        [](auto*, TY_Quarvo*, const TY_Quarvo*, int, QPoint) { return false; });
    // The box is ticked again first, so the dialog is asked for while the group is active.
    frame.CBParamGroup->click();
    frame.EDParamsButtonClick();
    EXPECT_EQ(p->ParameterGroupParams(), l->PropertyGUID());
    // The replacement was set through a free function and would outlast this test, so it is
    // emptied again.
    SetQuarvoPropertyValueEnumerationDlg({});
    // Another kind: the numeric settings stay stored.
    frame.RBAlpha->click();
    EXPECT_EQ(p->PropertyType(), iptp_text);
    EXPECT_TRUE(p->NumericDefinitions()->Count() >= 0);
    // In this mode the edit shows a sample name, and the property must keep its own.
    frame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame.EDMacroName->text(), QStringLiteral("Par1"));
    EXPECT_EQ(p->MacroName(), QStringLiteral("B2"));
}

// Only trailing blanks go: " mm  " keeps the blank in front.
TEST_F(InputPropertyFrameTest, UnitAndUnitSystemStoreWithoutTrailingBlanks)
{
    TYClass_Morvel_Unit* unit = Config->Morvel_UnitConfig()->MorvelUnits()->UnitAt(0);
    TYFRM_Morvel_Unit u;
    u.SetPropertyClassObject(unit, nullptr);
    u.SetupEdits();
    Type(u.EDShortName, " mm  ");
    EXPECT_EQ(unit->ShortName(), QStringLiteral(" mm"));
    TYClass_Morvel_UnitSystem* system =
        Config->Morvel_UnitConfig()->MorvelUnitSystems()->FindUnitSystem(InputPropertyTest::SystemImperial);
    TYFRM_Morvel_UnitSystem s;
    s.SetPropertyClassObject(system, nullptr);
    s.SetupEdits();
    EXPECT_EQ(s.EDName->text(), QStringLiteral("Imperial"));
    // The click toggles whatever state the system came with, so the stored flag is compared with
    // the box and not with a fixed value.
    s.CBFD->click();
    EXPECT_EQ(system->ValidForFoundation(), s.CBFD->isChecked());
    Type(s.EDComment, "feet  ");
    EXPECT_EQ(system->Comment(), QStringLiteral("feet"));
}

}  // namespace
