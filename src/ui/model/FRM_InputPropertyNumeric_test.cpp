// The numeric definition frame: units with and without a configuration, the
// decimals that reformat without rounding the stored numbers, the input
// variants and their default, the class check shown in the frame, the unit
// systems through the pick dialog, the per-unit-system variant, the
// enumeration's marks and the help picture.
#include "ui/model/FRM_InputPropertyNumeric.h"

#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/TYClass_FieldDef.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/QuarvoInputPropertyFrameHooks.h"
#include "ui/model/InputPropertyFramesTestSupport.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <QPushButton>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

using namespace InputPropertyTest;

// Supplies a configuration with its properties and a Host that records what the frame posts. Tests
// use Phi for a definition inside the configuration and CreateRoot for one outside it.
class NumericFrameTest : public TInputPropertyFixture {
protected:
    // The friction angle's main definition, in the configuration.
    TYClass_InputPropertyNumeric* Phi() const { return Property(MorvelDefault::Phi)->NumericDefinitions(); }
    // Binds and then fills, in that order, as the fill needs the definition and its configuration.
    // The caller owns the frame; the object stays with the test.
    std::unique_ptr<TYFRM_InputPropertyNumeric> Bind(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<TYFRM_InputPropertyNumeric>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
    // The text as displayed, which can differ from the stored number once decimals are cut.
    static QString Shown(TQuarvoSpinEdit* Edit) { return Edit->findChild<QLineEdit*>()->text(); }
    static QString CheckText(quint32 Res) { return GetResString(Res); }
};

TEST_F(NumericFrameTest, UnitsOfTheConfigurationOrAFreeUnit)
{
    TYClass_InputPropertyNumeric* n = Phi();
    const QString unitGUID = n->PropertyUnitGUID();
    ASSERT_FALSE(unitGUID.isEmpty());
    auto frame = Bind(n);
    ASSERT_EQ(frame->MorvelConfig(), Config.get());
    // isHidden is asked and not isVisible: the frame itself is never shown here, so isVisible
    // would be false for every widget, while isHidden tells what the frame hid on purpose.
    EXPECT_TRUE(frame->EDUnit->isHidden());
    EXPECT_FALSE(frame->CboUnitGUID->isHidden());
    EXPECT_FALSE(frame->EdUnitsSystems->isHidden());
    EXPECT_TRUE(frame->CboUnitGUID->itemText(0).isEmpty());
    const int units = Config->Morvel_UnitConfig()->MorvelUnits()->Count();
    // One entry for each unit plus the empty one at index 0.
    EXPECT_EQ(frame->CboUnitGUID->count(), units + 1);
    const auto* chosen =
        static_cast<const TYClass_Morvel_Unit*>(frame->CboUnitGUID->currentData().value<const void*>());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GUID(), unitGUID);

    // Another unit, then the empty entry, which clears the unit.
    const int other = frame->CboUnitGUID->currentIndex() == 1 ? 2 : 1;
    // Outside the fill a change of index reaches the handler just as a user's choice does, so the
    // new GUID is stored at once.
    frame->CboUnitGUID->setCurrentIndex(other);
    const auto* otherUnit =
        static_cast<const TYClass_Morvel_Unit*>(frame->CboUnitGUID->itemData(other).value<const void*>());
    EXPECT_EQ(n->PropertyUnitGUID(), otherUnit->GUID());
    // The property's field shows the new unit.
    EXPECT_EQ(Property(MorvelDefault::Phi)->FieldDef()->Field_Unit(), otherUnit->ShortName());
    frame->CboUnitGUID->setCurrentIndex(0);
    // The empty entry carries a null unit, which the handler stores as an empty GUID.
    EXPECT_TRUE(n->PropertyUnitGUID().isEmpty());

    // Outside a configuration the unit is free text, stored trimmed.
    QuarvoPtr<TYClass_InputPropertyNumeric> loose = TY_Quarvo::CreateRoot<TYClass_InputPropertyNumeric>();
    loose->SetPropertyUnit(QStringLiteral("kN"));
    auto free = Bind(loose.get());
    EXPECT_EQ(free->MorvelConfig(), nullptr);
    EXPECT_FALSE(free->EDUnit->isHidden());
    EXPECT_TRUE(free->CboUnitGUID->isHidden());
    EXPECT_TRUE(free->EdUnitsSystems->isHidden());
    EXPECT_EQ(free->EDUnit->text(), QStringLiteral("kN"));
    // The spaces around the text are dropped on storing: "  kPa " becomes "kPa".
    Type(free->EDUnit, QStringLiteral("  kPa "));
    EXPECT_EQ(loose->PropertyUnit(), QStringLiteral("kPa"));
    EXPECT_TRUE(Host.Posted().isEmpty()) << "the frame reports no change type";
}

TEST_F(NumericFrameTest, AUnitTheConfigurationLacksShowsTheEmptyEntryAndIsCleared)
{
    TYClass_InputPropertyNumeric* n = Phi();
    // A GUID that no unit of the configuration has, so the search in the fill ends at the empty
    // entry.
    n->SetPropertyUnitGUID(QStringLiteral("{00000000-0000-0000-0000-0000000000FF}"));
    auto frame = Bind(n);
    EXPECT_EQ(frame->CboUnitGUID->currentIndex(), 0);
    // Binding alone has cleared the GUID; no widget was touched.
    EXPECT_TRUE(n->PropertyUnitGUID().isEmpty());
}

TEST_F(NumericFrameTest, DecimalsReformatTheValuesWithoutRoundingThem)
{
    QuarvoPtr<TYClass_InputPropertyNumeric> n = TY_Quarvo::CreateRoot<TYClass_InputPropertyNumeric>();
    // With 2 decimals 7.5 is shown as 7.50. After the change to 0 decimals 1.25 is shown as 1 and
    // 2.75 as 3, while the definition must still hold 1.25 and 2.75.
    n->SetDecimals(2);
    n->SetMinValue(1.25);
    n->SetMaxValue(7.5);
    n->SetDefaultValue(2.75);
    auto frame = Bind(n.get());
    EXPECT_EQ(Shown(frame->EDMin), QStringLiteral("1.25"));
    EXPECT_EQ(Shown(frame->EDMax), QStringLiteral("7.50"));
    Type(frame->EdDec, QStringLiteral("0"));
    EXPECT_EQ(n->Decimals(), 0);
    EXPECT_EQ(Shown(frame->EDMin), QStringLiteral("1"));
    EXPECT_EQ(Shown(frame->EdDef), QStringLiteral("3"));
    // Would read 1 if the reformatting ran through the store handlers.
    EXPECT_DOUBLE_EQ(n->MinValue(), 1.25);
    EXPECT_DOUBLE_EQ(n->MaxValue(), 7.5);
    EXPECT_DOUBLE_EQ(n->DefaultValue(), 2.75);
    // A typed number is stored as typed.
    Type(frame->EDSpin, QStringLiteral("0.5"));
    // The decimals are still 0 at this point. The handler stores the edit's value and does not
    // reformat it, so the half is kept.
    EXPECT_DOUBLE_EQ(n->SpinIncrement(), 0.5);
}

TEST_F(NumericFrameTest, DefaultVariantRadiosMapBothWays)
{
    QuarvoPtr<TYClass_InputPropertyNumeric> n = TY_Quarvo::CreateRoot<TYClass_InputPropertyNumeric>();
    // All variants are allowed first, because a disabled radio button ignores click() and the loop
    // below would change nothing.
    for (auto allow : {&TYClass_InputPropertyNumeric::SetAllowInputTypeConstant,
                       &TYClass_InputPropertyNumeric::SetAllowInputTypeList,
                       &TYClass_InputPropertyNumeric::SetAllowInputTypeIncrement,
                       &TYClass_InputPropertyNumeric::SetAllowInputTypeStatistic,
                       &TYClass_InputPropertyNumeric::SetAllowInputTypeNoValue,
                       &TYClass_InputPropertyNumeric::SetAllowInputTypeAuto})
        (n.get()->*allow)(true);
    auto frame = Bind(n.get());
    const std::pair<QRadioButton*, TInputPropertyVariationType> radios[] = {
        {frame->RBDNoValue, ipnt_novalue},     {frame->RBDAuto, ipnt_auto},
        {frame->RBDConstant, ipnt_constant},   {frame->RBDList, ipnt_list},
        {frame->RBDIncrement, ipnt_increment}, {frame->RBDStatistic, ipnt_statistic},
    };
    for (const auto& [radio, type] : radios) {
        // click() is needed and not setChecked, as the handler hangs on idClicked, which
        // programmatic checking does not emit.
        radio->click();
        EXPECT_EQ(n->DefaultInputType(), type) << radio->objectName().toStdString();
    }
    for (const auto& [radio, type] : radios) {
        n->SetDefaultInputType(type);
        // The other direction: the type is set on the object and the fill has to find the matching
        // button.
        frame->SetupEdits();
        EXPECT_TRUE(radio->isChecked()) << radio->objectName().toStdString();
    }
    // Any other stored value shows the statistic.
    n->SetDefaultInputType(ipnt_listAllButton);
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBDStatistic->isChecked());
}

TEST_F(NumericFrameTest, TurningOffTheDefaultVariantDisablesItsRadioAndFailsTheCheck)
{
    TYClass_InputPropertyNumeric* n = Phi();
    // Starts from a valid state in which the constant is both allowed and the default, so the next
    // click breaks exactly this pairing.
    n->SetDefaultInputType(ipnt_constant);
    n->SetAllowInputTypeConstant(true);
    auto frame = Bind(n);
    ASSERT_TRUE(frame->FrameIsValid(false));
    EXPECT_TRUE(frame->LBCheck->text().isEmpty());
    frame->CBConstant->click();
    EXPECT_FALSE(n->AllowInputTypeConstant());
    // Turning the variant off does not move the default elsewhere. The button stays checked but
    // disabled, and the check reports the contradiction.
    EXPECT_TRUE(frame->RBDConstant->isChecked());
    EXPECT_FALSE(frame->RBDConstant->isEnabled());
    EXPECT_FALSE(frame->FrameIsValid(false));
    EXPECT_TRUE(frame->LBCheck->text().contains(CheckText(4219)));

    // The statistic enables its types; allowed without types it fails 4220.
    frame->CBConstant->click();
    // The second click on the constant has allowed it again, so the check is back to passing
    // before the statistic is tried.
    EXPECT_FALSE(frame->EDStats->isEnabled());
    frame->CBStatistic->click();
    EXPECT_TRUE(frame->EDStats->isEnabled());
    EXPECT_TRUE(frame->LBCheck->text().contains(CheckText(4220)));
    Type(frame->EDStats, QStringLiteral(" mean "));
    EXPECT_EQ(n->StatisticTypes(), QStringLiteral("mean"));
    // The message goes away as soon as the types are typed, since the check runs after each stored
    // change.
    EXPECT_TRUE(frame->LBCheck->text().isEmpty());

    // Without a default there is no number to enter, so its edit is disabled.
    frame->CBWithoutDefault->click();
    EXPECT_TRUE(n->WithoutDefaultValue());
    EXPECT_FALSE(frame->EdDef->isEnabled());
    EXPECT_TRUE(Host.Posted().isEmpty());
}

TEST_F(NumericFrameTest, RangeCheckInTheFrame)
{
    TYClass_InputPropertyNumeric* n = Phi();
    // 0 and 0 counts as no range and passes. Then 5 to 5 fails as empty, 8 to 5 fails as reversed,
    // and 8 to 9 passes.
    n->SetMinValue(0);
    n->SetMaxValue(0);
    auto frame = Bind(n);
    EXPECT_TRUE(frame->FrameIsValid(false)) << "0 and 0: no range";
    Type(frame->EDMin, QStringLiteral("5"));
    Type(frame->EDMax, QStringLiteral("5"));
    EXPECT_FALSE(frame->FrameIsValid(false));
    EXPECT_TRUE(frame->LBCheck->text().contains(CheckText(7326)));
    // The maximum is still 5, so the minimum now lies above it.
    Type(frame->EDMin, QStringLiteral("8"));
    EXPECT_FALSE(frame->FrameIsValid(false));
    Type(frame->EDMax, QStringLiteral("9"));
    EXPECT_TRUE(frame->FrameIsValid(false));
    EXPECT_TRUE(frame->LBCheck->text().isEmpty());
}

TEST_F(NumericFrameTest, PerUnitSystemDefinitionHidesVariantsAndProfile)
{
    // AddNumeric puts the new definition into the per-unit-system list, which the frame recognises
    // by a parent of that class. Phi's main definition has no such parent and serves as the
    // counterpart.
    TYClass_InputPropertyNumeric* alternative =
        Property(MorvelDefault::Phi)->NumericsDefinitions()->AddNumeric();
    auto frame = Bind(alternative);
    EXPECT_TRUE(frame->VariantPanel->isHidden());
    EXPECT_TRUE(frame->ProfilePanel->isHidden());
    EXPECT_TRUE(frame->CBWithoutDefault->isHidden());
    auto main = Bind(Phi());
    EXPECT_FALSE(main->VariantPanel->isHidden());
    EXPECT_FALSE(main->ProfilePanel->isHidden());
}

TEST_F(NumericFrameTest, ProfileParameterFromTheConfigurationOrNone)
{
    TYClass_InputPropertyNumeric* n = Phi();
    const TYClass_InputProperty* depth = Property(MorvelDefault::Depth);
    n->SetProfileParam(depth->PropertyGUID());
    auto frame = Bind(n);
    // All properties of the configuration, plus the empty entry at the end.
    EXPECT_EQ(frame->CbxProfileParam->count(), Config->InputProperties()->Count() + 1);
    EXPECT_TRUE(frame->CbxProfileParam->itemText(frame->CbxProfileParam->count() - 1).isEmpty());
    EXPECT_EQ(frame->CbxProfileParam->currentText(), depth->GetUserClassName());
    // Choosing the last entry, which carries a null property, clears the stored GUID.
    frame->CbxProfileParam->setCurrentIndex(frame->CbxProfileParam->count() - 1);
    EXPECT_TRUE(n->ProfileParam().isEmpty());
    // Index 0 is a real property here, in the configuration's own order, as the empty entry is not
    // in front.
    frame->CbxProfileParam->setCurrentIndex(0);
    EXPECT_EQ(n->ProfileParam(), Config->InputProperties()->PropertyAt(0)->PropertyGUID());
}

TEST_F(NumericFrameTest, EnumerationLinesThatAreNoNumberAreMarked)
{
    TYClass_InputPropertyNumeric* n = Phi();
    n->SetEnumeration(QStringLiteral("1800\nabc\n\n2100x\n2400.5"));
    auto frame = Bind(n);
    EXPECT_EQ(frame->BadEnumerationLines(), QList<int>({2, 4}));
    EXPECT_EQ(frame->MeEnum->extraSelections().size(), 2);
    // Replacing the text goes through the handler, so it is stored and the old marks are removed
    // in one go.
    frame->MeEnum->setPlainText(QStringLiteral("1\n2"));
    EXPECT_EQ(n->Enumeration(), QStringLiteral("1\n2"));
    EXPECT_TRUE(frame->BadEnumerationLines().isEmpty());
    EXPECT_TRUE(frame->MeEnum->extraSelections().isEmpty());
}

TEST_F(NumericFrameTest, UnitSystemsThroughThePickDialog)
{
    TYClass_InputPropertyNumeric* n = Phi();
    n->SetPropertyUnitSystemGUIDs(QString());
    auto frame = Bind(n);
    EXPECT_TRUE(frame->EdUnitsSystems->text().isEmpty());

    // The installed dialog gets the systems of the definition and all of
    // the configuration's, without a value.
    QStringList offered;
    // Starts as true so that the false expected below also proves that the installed dialog was
    // called.
    bool withValue = true;
    // The installed dialog is global state and the lambda refers to this test's locals, so the
    // former one is kept and put back before they go out of scope.
    const TQuarvoPropertyValueEnumerationDlg saved = QuarvoPropertyValueEnumerationDlg();
    SetQuarvoPropertyValueEnumerationDlg(
        [&](TYClass_InputPropertyValue* Value, TY_Quarvo* Selected, const TY_Quarvo* Possible, int, QPoint) {
            withValue = Value != nullptr;
            offered = ItemNames(*Possible);
            EXPECT_EQ(Selected->Count(), 0);
            // False stands for Cancel, after which the definition must be unchanged.
            return false;
        });
    frame->ChooseUnitSystems();
    EXPECT_FALSE(withValue);
    EXPECT_EQ(offered, QStringList({"SI", "Imperial"}));
    EXPECT_TRUE(n->PropertyUnitSystemGUIDs().isEmpty()) << "Cancel stores nothing";
    SetQuarvoPropertyValueEnumerationDlg(saved);

    // The program's dialog: the copies it hands over keep their GUIDs.
    SetQuarvoPropertyValueEnumerationDlg(ShowPropertyValueEnumerationDlg);
    // Arranged before the button is clicked, because the dialog is answered while that click is
    // still being handled.
    AnswerPickDialog([](TFRM_Dlg_PropertyValueEnumeration* Dialog) {
        EXPECT_TRUE(Dialog->SB_AddAll->isHidden());
        // Item 1 is the second system offered, Imperial, in the order seen above.
        Dialog->LVPossible->Item(1)->setSelected(true);
        Dialog->SB_Add->click();
        Dialog->BtOK->click();
    });
    frame->EdUnitsSystems->Button()->click();
    SetQuarvoPropertyValueEnumerationDlg(saved);
    EXPECT_EQ(n->PropertyUnitSystemGUIDs(), SystemImperial);
    EXPECT_EQ(frame->EdUnitsSystems->text(), QStringLiteral("Imperial"));
    EXPECT_TRUE(Host.Posted().isEmpty());
}

TEST_F(NumericFrameTest, HelpPictureShowsTheSampleAndStoresNothing)
{
    QuarvoPtr<TYClass_InputPropertyNumeric> n = TY_Quarvo::CreateRoot<TYClass_InputPropertyNumeric>();
    // The stream bytes are taken before binding, so the comparison at the end covers the binding,
    // the fill and the help mode together.
    const QByteArray before = QuarvoStreamBytes(*n);
    auto frame = Bind(n.get());
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDUnit->text(), QStringLiteral("h"));
    EXPECT_EQ(Shown(frame->EDMin), QStringLiteral("1800"));
    EXPECT_EQ(Shown(frame->EDMax), QStringLiteral("2400"));
    EXPECT_EQ(Shown(frame->EDSpin), QStringLiteral("100"));
    EXPECT_EQ(frame->MeEnum->toPlainText(), QStringLiteral("1800\n2100\n2400"));
    EXPECT_EQ(QuarvoStreamBytes(*n), before);
}

// The configuration's property dialog shows the definition in this frame,
// and its OK is refused while the definition fails its check.
TEST_F(NumericFrameTest, ThePropertiesDialogOfTheConfigurationRefusesOkWhileTheCheckFails)
{
    registerModelEditorFrames();
    RegisterPropertyFrames();
    ModelEditorsTest::TRecordingDialogs boxes;
    TYClass_InputPropertyNumeric* n = Phi();
    // 0 and 0 means no range, so the definition is valid until the dialog's callback types 5 and
    // 5.
    n->SetMinValue(0);
    n->SetMaxValue(0);
    bool shown = false;
    bool refused = false;
    // Set up before ShowPropertiesDlg, which returns once the dialog is closed. The callback
    // therefore has to close it on each path it handles, with Cancel if the frame is absent.
    WidgetTest::WhenModal([&](QWidget* W) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(W);
        ASSERT_NE(dialog, nullptr);
        auto* frame = dialog->findChild<TYFRM_InputPropertyNumeric*>();
        shown = frame != nullptr;
        if (!frame) {
            dialog->ButtonCancel()->click();
            return;
        }
        Type(frame->EDMin, QStringLiteral("5"));
        Type(frame->EDMax, QStringLiteral("5"));
        dialog->ButtonOK()->click();
        // Still being visible after OK is the sign of the refusal. With 6 as the maximum the range
        // 5 to 6 is valid, and the second OK closes the dialog.
        refused = dialog->isVisible();
        Type(frame->EDMax, QStringLiteral("6"));
        dialog->ButtonOK()->click();
    });
    EXPECT_TRUE(ShowPropertiesDlg(Config.get(), QStringLiteral("Config"), n, QPoint(-1, -1), ewpt_Center, {},
                                  -1, -1, -1, nullptr));
    // The frames registered at the start are shared state and are removed again, so they do not
    // carry over into other tests.
    QuarvoFrameClasses().Clear();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(refused);
    // Exactly one message: the first OK raised it and the second passed without any.
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_TRUE(boxes.Texts.at(0).contains(CheckText(7326)));
    EXPECT_DOUBLE_EQ(Phi()->MaxValue(), 6);
}

}  // namespace
