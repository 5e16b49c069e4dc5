// The formula frame: the detection-limit rule through its radio buttons,
// the field choices (an invalid destination, "<all parameters>"), the text
// exchange and its macro option, the target data types, and the read-only
// frame with inert "..." buttons outside system-edit mode.
#include "ui/measurementdefs/FRM_CalcFormula.h"

#include "core/TY_QuarvoCompare.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"
#include "ui/measurementdefs/SatelliteTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace MeasurementDefsTest;
using namespace SatelliteTest;

// Fixture for the tests below: it puts one formula named "Sum" into the collection of the data
// type DT and gives two of DT's fields different units. Each test changes the formula first and
// then binds a frame to it, so the frame is filled from the state under test.
class FormulaFrameTest : public TMeasurementDefsFixture {
protected:
    FormulaFrameTest()
    {
        // The formula is made inside DT's collection and so has a data type above it. The
        // stand-alone formulas that two tests create with CreateRoot have none.
        Formula = DT->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        Formula->SetName(QStringLiteral("Sum"));
        // The two units differ, so a unit label shows which field it was filled from: "mg/l" for
        // NO3, "-" for PH.
        DT->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NO3"))->SetField_Unit(QStringLiteral("mg/l"));
        DT->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Unit(QStringLiteral("-"));
    }
    // Points into DT's collection; the fixture does not release it.
    TYClass_CalcFormula* Formula = nullptr;
};

// Walks through the four radio buttons and checks after each click the stored rule, the state of
// the value box, and that neither the active flag nor the stored limit value is touched.
TEST_F(FormulaFrameTest, DetectionLimitRadioButtonsSetTheirBitAndTheValueBox)
{
    // Both are set before binding as witnesses: the limit value must outlast the rules that
    // disable its box, and Active must outlast each change of the rule.
    Formula->SetDetectionLimitValue(QStringLiteral("0.5"));
    Formula->SetActive(true);
    auto frame = Bind<TYFRM_CalcFormula>(Formula);
    auto* value = Child<QLineEdit>(*frame, "EDDTLValue");
    EXPECT_TRUE(Child<QRadioButton>(*frame, "rbt_max")->isChecked()) << "no bit: the maximum";
    struct Row {
        const char* Button;
        TCalcFormulaDTL Rule;
        bool ValueEnabled;
    } rows[] = {{"rbt_zero", cfdtl_Zero, false},
                {"rbt_value", cfdtl_Value, true},
                {"rbt_min", cfdtl_Minimum, false},
                {"rbt_max", cfdtl_Maximum, false}};
    // The maximum is checked at the start and comes last in the table, so each click goes to a
    // button that is not yet checked.
    for (const Row& r : rows) {
        Child<QRadioButton>(*frame, r.Button)->click();
        EXPECT_EQ(Formula->DTLType(), r.Rule) << r.Button;
        EXPECT_EQ(value->isEnabled(), r.ValueEnabled) << r.Button;
        EXPECT_TRUE(Formula->Active()) << "the other bits stay";
        EXPECT_EQ(Formula->DetectionLimitValue(), QStringLiteral("0.5")) << "kept while disabled";
        // Read back, the same button shows.
        frame->SetupEdits();
        EXPECT_TRUE(Child<QRadioButton>(*frame, r.Button)->isChecked()) << r.Button;
    }
    // The loop ends on rbt_max, which disables the value box, so the value rule is chosen again
    // before text is entered. The blanks around the number are not stored: "  0.25 " becomes
    // "0.25".
    Child<QRadioButton>(*frame, "rbt_value")->click();
    value->setText(QStringLiteral("  0.25 "));
    EXPECT_EQ(Formula->DetectionLimitValue(), QStringLiteral("0.25"));
}

// Covers the two field lists, which treat a value without a matching field differently: an unknown
// destination is reported as invalid, while an empty initiating parameter is a regular choice.
TEST_F(FormulaFrameTest, DestinationAndInitiatingParameterChoices)
{
    // Set before binding, as the frame has to meet the unknown name while it fills its list.
    Formula->SetDestination(QStringLiteral("XYZ"));
    auto frame = Bind<TYFRM_CalcFormula>(Formula);
    auto* dest = Child<QComboBox>(*frame, "CmB_Destination");
    auto* unit = Child<QLabel>(*frame, "lbl_Du");
    // A deleted destination: named under the list, nothing selected, the value kept.
    EXPECT_EQ(unit->text(), QStringLiteral("Invalid destination field: XYZ"));
    // Index -1 means no selection. Showing entry 0 instead would present a field that the formula
    // does not store.
    EXPECT_EQ(dest->currentIndex(), -1);
    EXPECT_EQ(Formula->Destination(), QStringLiteral("XYZ"));
    Choose(dest, IndexContaining(dest, QStringLiteral("[NO3]")));
    EXPECT_EQ(Formula->Destination(), QStringLiteral("NO3"));
    EXPECT_EQ(unit->text(), QStringLiteral("mg/l"));
    // The initiating parameter: "<all parameters>" first, storing empty.
    auto* event = Child<QComboBox>(*frame, "CB_EventField");
    EXPECT_EQ(event->itemText(0), QStringLiteral("<all parameters>"));
    // Both lists offer the same fields; the additional entry is the one for all parameters at
    // index 0.
    EXPECT_EQ(event->count(), dest->count() + 1);
    Choose(event, IndexContaining(event, QStringLiteral("[PH]")));
    EXPECT_EQ(Formula->EventField(), QStringLiteral("PH"));
    EXPECT_EQ(Child<QLabel>(*frame, "lbl_EvFu")->text(), QStringLiteral("-"));
    // Going back from PH to entry 0 must clear the stored name and keep entry 0 selected, not fall
    // to -1 as an unknown destination does.
    Choose(event, 0);
    EXPECT_EQ(Formula->EventField(), QString());
    EXPECT_EQ(event->currentIndex(), 0);
}

// The macro option depends on the text exchange: switching the exchange off has to clear the
// option in the formula as well as untick and disable its box.
TEST_F(FormulaFrameTest, TextExchangeOwnsTheMacroOption)
{
    // Both flags are on before binding, so the box starts enabled and ticked and the click below
    // switches the exchange off.
    Formula->SetProvideText(true);
    Formula->SetObjectTranslateMacro(true);
    auto frame = Bind<TYFRM_CalcFormula>(Formula);
    auto* macro = Child<QCheckBox>(*frame, "cbx_Macro");
    EXPECT_TRUE(macro->isEnabled());
    EXPECT_TRUE(macro->isChecked());
    Child<QCheckBox>(*frame, "CBx_ProvideText")->click();
    EXPECT_FALSE(Formula->ProvideText());
    EXPECT_FALSE(Formula->ObjectTranslateMacro()) << "bit 15 goes with the text exchange";
    EXPECT_FALSE(macro->isEnabled());
    EXPECT_FALSE(macro->isChecked());
}

// Checks which data types are offered as copy targets and that the target is dropped together with
// the copy action.
TEST_F(FormulaFrameTest, TargetDataTypesAndTheAction)
{
    // A second root data type is needed because the formula's own is left out of the list; without
    // it there would be no target to choose.
    auto* other = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    other->SetDescriptor(QStringLiteral("W02"));
    other->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Soil"));
    auto frame = Bind<TYFRM_CalcFormula>(Formula);
    auto* targets = Child<QComboBox>(*frame, "CmB_DestinationDataType");
    // The root data types without the formula's own.
    ASSERT_EQ(targets->count(), 1);
    EXPECT_EQ(targets->itemText(0), QStringLiteral("Soil [W02]"));
    Choose(Child<QComboBox>(*frame, "CmB_Action"), 1);
    Choose(targets, 0);
    EXPECT_EQ(Formula->Action(), cfa_CopyRecord);
    EXPECT_EQ(Formula->DestinationDataType(), QStringLiteral("W02"));
    // Entry 0 is the action that does nothing. Leaving the copy action must also empty the stored
    // target and deselect the list.
    Choose(Child<QComboBox>(*frame, "CmB_Action"), 0);
    EXPECT_EQ(Formula->Action(), cfa_Nothing);
    EXPECT_EQ(Formula->DestinationDataType(), QString());
    EXPECT_EQ(targets->currentIndex(), -1);
}

// Runs the formula's "..." button with system edit off and on, then checks a formula without a
// data type above it.
TEST_F(FormulaFrameTest, MacroButtonsOnlyInSystemEditMode)
{
    for (bool systemEdit : {false, true}) {
        // The mode is switched before the frame is bound, and the text is set again, so each pass
        // starts from "NO3*2" with a frame filled in the mode under test.
        SetSystemEdit(systemEdit);
        Formula->SetFormula(QStringLiteral("NO3*2"));
        auto frame = Bind<TYFRM_CalcFormula>(Formula);
        EXPECT_EQ(frame->Panel()->isEnabled(), systemEdit);
        int calls = 0;
        // Stands in for the macro editor: it checks what the frame passes in, returns the new text
        // through Macro and reports acceptance with true. The formula is property 2 and its name
        // serves as the caption.
        frame->EditMacro = [&](TY_Quarvo* Object, quint8 PropID, const QString& Caption, QString& Macro,
                               QPoint) {
            ++calls;
            EXPECT_EQ(Object, Formula);
            EXPECT_EQ(PropID, 2);
            EXPECT_EQ(Caption, QStringLiteral("Sum"));
            EXPECT_EQ(Macro, QStringLiteral("NO3*2"));
            Macro = QStringLiteral("NO3*3");
            return true;
        };
        // Triggers the action directly. A disabled panel does not disable an action by itself, so
        // the count of 0 shows that the button is inert too.
        frame->findChild<QAction*>(QStringLiteral("tbx_FormelButton"))->trigger();
        EXPECT_EQ(calls, systemEdit ? 1 : 0);
        EXPECT_EQ(Formula->Formula(), systemEdit ? QStringLiteral("NO3*3") : QStringLiteral("NO3*2"));
        EXPECT_EQ(Child<QLineEdit>(*frame, "tbx_Formel")->text(), Formula->Formula());
    }
    // Formulas of a table structure are shown read-only: no data type grants editing.
    auto structureFormula = TY_Quarvo::CreateRoot<TYClass_CalcFormula>();
    auto frame = Bind<TYFRM_CalcFormula>(structureFormula.get());
    // System edit is still on from the loop's second pass, so the disabled panel here comes from
    // the missing data type and not from the mode.
    EXPECT_FALSE(frame->Panel()->isEnabled());
}

}  // namespace

namespace {

// Compares the formula with a copy that differs in two properties and checks that just the
// matching controls turn red, then that the colour goes once the values agree.
TEST_F(FormulaFrameTest, ComparedFormulaShowsItsDifferencesInRed)
{
    auto other = TY_Quarvo::CreateRoot<TYClass_CalcFormula>();
    // Copying everything first makes the two values set next the only differences.
    other->AssignClass(Formula);
    other->SetActive(!Formula->Active());
    other->SetDTLType(cfdtl_Zero);
    Formula->Compare_QuarvoCompareNeeded()->CompareClass = other.get();
    auto frame = Bind<TYFRM_CalcFormula>(Formula);
    EXPECT_TRUE(SatelliteFrames::IsCompareRed(Child<QWidget>(*frame, "CBx_Active")));
    EXPECT_FALSE(SatelliteFrames::IsCompareRed(Child<QWidget>(*frame, "CBx_Overwrite")));
    // The rule is one property spread over four buttons, so a difference marks all four, not just
    // the checked one.
    for (const char* name : {"rbt_max", "rbt_min", "rbt_zero", "rbt_value"})
        EXPECT_TRUE(SatelliteFrames::IsCompareRed(Child<QWidget>(*frame, name))) << name;
    other->SetActive(Formula->Active());
    other->SetDTLType(Formula->DTLType());
    // The colours are worked out again when the edits are set up, so the frame is refreshed after
    // the other formula was changed.
    frame->SetupEdits();
    EXPECT_FALSE(SatelliteFrames::IsCompareRed(Child<QWidget>(*frame, "CBx_Active")));
    EXPECT_FALSE(SatelliteFrames::IsCompareRed(Child<QWidget>(*frame, "rbt_max")));
    // Ends the comparison while the other formula still exists, as CompareClass was given its bare
    // pointer.
    Formula->Compare_QuarvoCompareClear();
}

}  // namespace
