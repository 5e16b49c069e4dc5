// The editor of one input value, driven through its named controls: the
// variation menu and what it allows, the box of the analysis name following
// the variation, the rounded number list, a unit switch that keeps the
// numbers, refused text in a number, the profile grid following the depth,
// and the parameter-group grid's rows and steps.
#include "geotech/frames/FRM_InputPropertyValue.h"

#include "geotech/frames/GeotechFramesTestSupport.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

namespace {

using namespace GeotechFramesTest;

// The tests share one path: Numeric adds properties to Config, SetOf builds the values that refer
// to them, and Bind puts a frame on one value. The order matters, because SetOf looks the
// properties up in Config by GUID. The frame works on a value inside the set, so each test
// declares the set before the frame and the frame is destroyed first.
class ValueFrameTest : public TGeotechFramesFixture {
protected:
    // A numeric property with Decimals that allows the listed variations.
    TYClass_InputProperty* Numeric(const char* Macro, int Decimals,
                                   std::initializer_list<TInputPropertyVariationType> Allowed)
    {
        TYClass_InputProperty* p = Config->InputProperties()->AddProperty();
        p->SetMacroName(QString::fromUtf8(Macro));
        p->SetDescription(QString::fromUtf8(Macro));
        p->SetPropertyType(iptp_numeric);
        TYClass_InputPropertyNumeric* n = p->NumericDefinitions();
        n->SetDecimals(quint8(Decimals));
        n->SetMinValue(-1000);
        n->SetMaxValue(1000);
        // Every permission is cleared before the listed ones are set, so a test does not depend on
        // the defaults of a new numeric definition.
        n->SetAllowInputTypeConstant(false);
        n->SetAllowInputTypeList(false);
        n->SetAllowInputTypeIncrement(false);
        n->SetAllowInputTypeStatistic(false);
        n->SetAllowInputTypeNoValue(false);
        n->SetAllowInputTypeAuto(false);
        // Only constant, list and increment are translated here. Another variation type in Allowed
        // would pass without effect, and the property would simply not allow it.
        for (TInputPropertyVariationType t : Allowed) {
            if (t == ipnt_constant) n->SetAllowInputTypeConstant(true);
            if (t == ipnt_list) n->SetAllowInputTypeList(true);
            if (t == ipnt_increment) n->SetAllowInputTypeIncrement(true);
        }
        return p;
    }
    QuarvoPtr<TYClass_InputPropertiesValues> SetOf(std::initializer_list<TYClass_InputProperty*> Properties)
    {
        // The references are needed only while the set is prepared. They carry just the GUIDs, so
        // the set holds the given properties and nothing else from Config.
        auto refs = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
        for (const TYClass_InputProperty* p : Properties)
            refs->AddRef()->SetGUID(p->PropertyGUID());
        auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
        set->PrepareFromConfig(Config->InputProperties(), refs.get(), {}, QString());
        return set;
    }
    std::unique_ptr<TYFRM_InputPropertyValue> Bind(TYClass_InputPropertyValue* Value)
    {
        // The value goes in before SetupEdits, since the edits are filled from it. Host stands as
        // the parent handler, which lets a test read the posted codes afterwards. The frame is
        // never shown, so tests ask isHidden and not isVisible, which would be false for every
        // child.
        auto frame = std::make_unique<TYFRM_InputPropertyValue>();
        frame->SetPropertyClassObject(Value, &Host);
        frame->SetupEdits();
        frame->HorAlignInputPropertyValue(120);
        frame->SetFrameEditMode(true);
        return frame;
    }
    template <class W>
    static W* Child(const QWidget& Frame, const char* Name)
    {
        // Both the object name and the class must match. A base class will do, which is why panels
        // can be fetched as plain QWidget.
        W* w = Frame.findChild<W*>(QString::fromLatin1(Name));
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }
    static void Trigger(const QWidget& Frame, const char* Item)
    {
        // The action is found by object name and triggered without opening the menu. Whether it is
        // visible plays no part, so a test can also choose a variation that the definition does
        // not offer.
        auto* menu = Child<QMenu>(Frame, "PopupVariation");
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(Item)) a->trigger();
    }
};

TEST_F(ValueFrameTest, TheVariationButtonOffersOnlyWhatTheDefinitionAllows)
{
    TYClass_InputProperty* fixed = Numeric("FIX", 2, {ipnt_constant});
    TYClass_InputProperty* open = Numeric("FREE", 2, {ipnt_constant, ipnt_list, ipnt_increment});
    auto set = SetOf({fixed, open});
    auto only = Bind(set->GetPropertyValueByGUID(fixed->PropertyGUID()));
    // With a single allowed variation there is nothing to choose, so the button is disabled.
    EXPECT_FALSE(Child<QToolButton>(*only, "btn_Variation")->isEnabled());
    auto many = Bind(set->GetPropertyValueByGUID(open->PropertyGUID()));
    EXPECT_TRUE(Child<QToolButton>(*many, "btn_Variation")->isEnabled());
    // The names are gathered in menu order, so the comparison below checks the order of the items
    // as well as their visibility.
    QStringList visible;
    for (QAction* a : Child<QMenu>(*many, "PopupVariation")->actions())
        if (a->isVisible()) visible << a->objectName();
    EXPECT_EQ(visible, QStringList({"PU_Value", "PU_List", "PU_Increment"}));
    EXPECT_EQ(Child<QToolButton>(*many, "btn_Variation")->text(), QStringLiteral("Constant"));
}

// Walks one value through constant, list, constant and list again. The box and the stored flag are
// compared after the changes, because the frame has to keep both in step.
TEST_F(ValueFrameTest, ValuesTickTheAnalysisNameAndConstantUnticksIt)
{
    TYClass_InputProperty* p = Numeric("PHI", 2, {ipnt_constant, ipnt_list, ipnt_increment});
    auto set = SetOf({p});
    TYClass_InputPropertyValue* v = set->ValueAt(0);
    auto frame = Bind(v);
    auto* gid = Child<QCheckBox>(*frame, "CBGID");
    EXPECT_FALSE(v->UseInAnalysisName());
    Trigger(*frame, "PU_List");
    EXPECT_EQ(v->VariationType(), ipnt_list);
    EXPECT_TRUE(v->UseInAnalysisName());
    EXPECT_TRUE(gid->isChecked());
    EXPECT_FALSE(Child<QWidget>(*frame, "PNIPVEditNumericList")->isHidden());
    EXPECT_EQ(Child<QToolButton>(*frame, "btn_Variation")->text(), QStringLiteral("Values"));
    // "3,4" with two decimals is stored rounded and shown so once the focus leaves.
    auto* list = Child<QLineEdit>(*frame, "IPVInputNumericList");
    // QLineEdit raises textEdited only for typing, not for setText, so the signal is sent by hand
    // to reach the frame's handler.
    list->setText(QStringLiteral("3,4"));
    emit list->textEdited(list->text());
    // The comma separates two numbers here and is no decimal mark: "3,4" becomes 3 and 4, each
    // written with two decimals.
    EXPECT_EQ(v->InputValueList(), QStringLiteral("3.00,4.00"));
    emit list->editingFinished();
    EXPECT_EQ(list->text(), QStringLiteral("3.00,4.00"));
    // The code must have been posted at least once. An exact count would tie the test to how many
    // steps notify the host.
    EXPECT_GE(Host.Posted().count(296), 1);
    // Back to a constant: the number of the spin edit, and the box unticked.
    Trigger(*frame, "PU_Value");
    EXPECT_EQ(v->VariationType(), ipnt_constant);
    EXPECT_FALSE(v->UseInAnalysisName());
    EXPECT_FALSE(gid->isChecked());
    // A property that does not count its variations keeps the box as it was.
    v->PropertyDefinitions()->NumericDefinitions()->SetDoNotCountVariations(true);
    // The box was unticked by the step back to a constant. The same change to a list that ticked
    // it before must now leave it alone, so the flag on the definition is the only difference.
    Trigger(*frame, "PU_List");
    EXPECT_FALSE(v->UseInAnalysisName());
}

// Text that is no number must not reach the value, and the frame must report itself invalid until
// a number is typed. The value goes from 12.5 through the refused "abc" to 7.5.
TEST_F(ValueFrameTest, TextInANumberIsRefusedAndTheStoredValueStays)
{
    TYClass_InputProperty* p = Numeric("C", 1, {ipnt_constant});
    auto set = SetOf({p});
    TYClass_InputPropertyValue* v = set->ValueAt(0);
    // The number is set before the frame is bound, so 12.5 is what the refused input has to leave
    // in place.
    v->SetRealValue(12.5);
    auto frame = Bind(v);
    auto* spin = Child<TQuarvoSpinEdit>(*frame, "IPVInputNumericValue");
    EXPECT_FALSE(Child<QWidget>(*frame, "PNIPVNumericValue")->isHidden());
    Type(spin, QStringLiteral("abc"));
    frame->IPVInputNumericValueChange();
    EXPECT_DOUBLE_EQ(v->RealValue(), 12.5);
    EXPECT_FALSE(frame->FrameIsValid(false));
    Type(spin, QStringLiteral("7.5"));
    frame->IPVInputNumericValueChange();
    EXPECT_DOUBLE_EQ(v->RealValue(), 7.5);
    // The refusal does not stick: one good number makes the same frame valid again.
    EXPECT_TRUE(frame->FrameIsValid(false));
}

// The same value is seen under two numeric definitions with different units. The switch exchanges
// the unit and its settings, while 1, 4 and 1.5 stay as they are and are not converted.
TEST_F(ValueFrameTest, ASwitchOfTheUnitKeepsTheNumbers)
{
    TYClass_InputProperty* p = Numeric("L", 2, {ipnt_constant, ipnt_increment});
    const TYClass_Morvel_Units* units = Config->Morvel_UnitConfig()->MorvelUnits();
    // An assertion that ends the test, because the second unit is fetched by index below.
    ASSERT_GE(units->Count(), 2);
    p->NumericDefinitions()->SetPropertyUnitGUID(units->UnitAt(0)->GUID());
    // The second unit is a numeric definition of its own, with its own decimals, limits and
    // permissions. Nothing that Numeric set on the first one is relied on here.
    auto* alternative = p->NumericsDefinitions()->AddClassToCollection<TYClass_InputPropertyNumeric>();
    alternative->SetPropertyUnitGUID(units->UnitAt(1)->GUID());
    alternative->SetDecimals(3);
    alternative->SetMinValue(-1000);
    alternative->SetMaxValue(1000);
    alternative->SetAllowInputTypeConstant(true);
    alternative->SetAllowInputTypeIncrement(true);
    auto set = SetOf({p});
    TYClass_InputPropertyValue* v = set->ValueAt(0);
    v->SetVariationType(ipnt_increment);
    v->SetIncrementStart(1);
    v->SetIncrementEnd(4);
    v->SetIncrement(1.5);
    auto frame = Bind(v);
    auto* menu = Child<QMenu>(*frame, "PopupUnit");
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(1)->text(), units->UnitAt(1)->ShortName());
    menu->actions().at(1)->trigger();
    EXPECT_EQ(v->MorvelUnitGUID(), units->UnitAt(1)->GUID());
    EXPECT_DOUBLE_EQ(v->IncrementStart(), 1);
    EXPECT_DOUBLE_EQ(v->IncrementEnd(), 4);
    EXPECT_DOUBLE_EQ(v->Increment(), 1.5);
    EXPECT_EQ(Child<QToolButton>(*frame, "btn_Unit")->text(),
              QLatin1Char('[') + units->UnitAt(1)->ShortName() + QLatin1Char(']'));
    // Three decimals belong to the second definition and two to the first, so this shows that the
    // edits now take their settings from the chosen unit.
    EXPECT_EQ(Child<TQuarvoSpinEdit>(*frame, "IPVIncFrom")->FloatDecimals(), 3);
}

// Z edits a profile of E: each depth has one modulus. The frame is bound to the depth alone, yet
// it must change the variation and the list of the modulus too.
TEST_F(ValueFrameTest, TheProfileFollowsTheDepthsVariation)
{
    TYClass_InputProperty* e = Numeric("E", 1, {ipnt_constant, ipnt_list});
    TYClass_InputProperty* z = Numeric("Z", 2, {ipnt_constant, ipnt_list, ipnt_increment});
    z->NumericDefinitions()->SetEditProfile(true);
    z->NumericDefinitions()->SetProfileParam(e->PropertyGUID());
    auto set = SetOf({e, z});
    TYClass_InputPropertyValue* depth = set->GetPropertyValueByGUID(z->PropertyGUID());
    TYClass_InputPropertyValue* modulus = set->GetPropertyValueByGUID(e->PropertyGUID());
    // From 0 to 2 in steps of 1 gives the depths 0, 1 and 2, hence the three grid rows expected
    // below.
    depth->SetVariationType(ipnt_increment);
    depth->SetIncrementStart(0);
    depth->SetIncrementEnd(2);
    depth->SetIncrement(1);
    // The modulus starts as a constant, so the list found after Bind can only come from the frame.
    modulus->SetVariationType(ipnt_constant);
    auto frame = Bind(depth);
    auto* grid = Child<QTableWidget>(*frame, "ProfileGrid");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(modulus->VariationType(), ipnt_list);
    // One zero for each of the three depths fills the new list.
    EXPECT_EQ(modulus->InputValueList(), QStringLiteral("0,0,0"));
    // Row 1 is the second depth and column 1 the modulus. With one decimal 12.34 is stored as
    // 12.3, and the neighbouring zeros are not padded to "0.0".
    grid->item(1, 1)->setText(QStringLiteral("12.34"));
    EXPECT_EQ(modulus->InputValueList(), QStringLiteral("0,12.3,0"));
    // No value passes on to the profile, and the text editor stands empty and disabled.
    Trigger(*frame, "PU_NoValue");
    EXPECT_EQ(depth->VariationType(), ipnt_novalue);
    EXPECT_EQ(modulus->VariationType(), ipnt_novalue);
    EXPECT_FALSE(Child<QWidget>(*frame, "PNIPVEditText")->isHidden());
    EXPECT_FALSE(Child<QLineEdit>(*frame, "IPVInputEditText")->isEnabled());
}

// Adds a parameter group of two properties to the fixture, with B as its head and L as its member.
// Frames are bound to the head, and the tests read both values.
class ParameterGroupFrameTest : public ValueFrameTest {
protected:
    // Both properties must exist before the group can name L by GUID, and the group must be
    // complete before SetOf builds the values from the configuration. Config has to be ready once
    // the base fixture is constructed.
    ParameterGroupFrameTest()
    {
        B = Numeric("B", 1, {ipnt_constant, ipnt_list, ipnt_increment});
        L = Numeric("L", 1, {ipnt_constant, ipnt_list, ipnt_increment});
        B->SetEditParameterGroup(true);
        B->SetParameterGroupName(QStringLiteral("Size"));
        B->SetParameterGroupParams(L->PropertyGUID());
        Set = SetOf({B, L});
        Head = Set->GetPropertyValueByGUID(B->PropertyGUID());
        Member = Set->GetPropertyValueByGUID(L->PropertyGUID());
    }
    TYClass_InputProperty *B = nullptr, *L = nullptr;
    // Head and Member point to values found in this set, so it has to live as long as they are
    // used.
    QuarvoPtr<TYClass_InputPropertiesValues> Set;
    TYClass_InputPropertyValue *Head = nullptr, *Member = nullptr;
};

// In a range the number of rows is fixed and the other numbers follow. A new maximum gives a new
// step, (20 - 0) / (5 - 1) = 5, while a new step gives a new end, 1 + 4 * 2 = 9.
TEST_F(ParameterGroupFrameTest, ARangeOfFiveRowsRecomputesItsStepFromMinAndMax)
{
    Head->SetVariationType(ipnt_increment);
    // 0, 2.5, 5, 7.5 and 10 are five values, and the member's 1 to 5 are five as well, so the two
    // agree on the row count.
    Head->SetIncrementStart(0), Head->SetIncrementEnd(10), Head->SetIncrement(2.5);
    Member->SetIncrementStart(1), Member->SetIncrementEnd(5), Member->SetIncrement(1);
    auto frame = Bind(Head);
    EXPECT_EQ(Child<QLabel>(*frame, "IPVLabel")->text(), QStringLiteral("Size:"));
    EXPECT_EQ(Child<TQuarvoSpinEdit>(*frame, "ParamGroupValues")->IntValue(), 5);
    auto* grid = Child<QTableWidget>(*frame, "ParamGroupGrid");
    // A range shows its minimum, maximum and step as rows, not its five values. The columns are
    // the row names, the head and the member.
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("Inc"));
    grid->item(1, 1)->setText(QStringLiteral("20"));  // Max of the head
    EXPECT_DOUBLE_EQ(Head->IncrementEnd(), 20);
    EXPECT_DOUBLE_EQ(Head->Increment(), 5);
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("5"));
    // A new step moves the end instead.
    grid->item(2, 2)->setText(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(Member->IncrementEnd(), 9);
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral("9"));
}

TEST_F(ParameterGroupFrameTest, TheRowCountCutsAndFillsEveryGroupValue)
{
    struct Case {
        int Rows;
        const char* Head;
        const char* Member;
    };
    // Four rows cut to two keep the first two numbers. Four rows raised to six keep all four and
    // gain two zeros, in the head and in the member alike.
    for (const Case& c : {Case{2, "1,2", "5,6"}, Case{6, "1,2,3,4,0,0", "5,6,7,8,0,0"}}) {
        // The lists are set again in each pass, because the pass before has changed them.
        Head->SetVariationType(ipnt_list);
        Head->SetInputValueList(QStringLiteral("1,2,3,4"));
        Member->SetInputValueList(QStringLiteral("5,6,7,8"));
        auto frame = Bind(Head);
        auto* rows = Child<TQuarvoSpinEdit>(*frame, "ParamGroupValues");
        // The count comes from the length of the stored list.
        EXPECT_EQ(rows->IntValue(), 4);
        EXPECT_TRUE(rows->isEnabled());
        rows->SetValue(c.Rows);
        frame->ParamGroupValuesChange();
        EXPECT_EQ(Head->InputValueList(), QString::fromLatin1(c.Head)) << c.Rows;
        EXPECT_EQ(Member->InputValueList(), QString::fromLatin1(c.Member)) << c.Rows;
        // Unlike a range, a list has one grid row for each value.
        EXPECT_EQ(Child<QTableWidget>(*frame, "ParamGroupGrid")->rowCount(), c.Rows);
        EXPECT_EQ(rows->IntValue(), c.Rows);
    }
}

}  // namespace
