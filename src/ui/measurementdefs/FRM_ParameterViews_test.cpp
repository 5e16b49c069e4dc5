// The display units: adding from the convertible units and the 8657 refusal,
// the unit systems moved between views and back to the database unit, the
// default value read by one rule, each frame's own choice lists, and the
// unit frame of fields outside the measurement description.
#include "ui/measurementdefs/FRM_ParameterViews.h"

#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/units/UnitsTestSupport.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using namespace MeasurementDefsTest;

// Gives each test the field DEPTH, a number of length 20 with 2 decimals in the database unit m,
// together with the predefined unit systems. Both are set up afresh for each test, so a test can
// change views and unit systems freely.
class ParameterViewsTest : public TMeasurementDefsFixture {
protected:
    ParameterViewsTest()
    {
        // The catalogue file has to be in the test directory before the next line creates the
        // program's catalogue from that directory.
        UnitsTest::SmallCatalogue()->SaveQuarvoClassToFile(Dir.filePath(UnitCatalogueFileName));
        CreateQuarvoGUnitSystem(Dir.path() + QLatin1Char('/'));
        Systems = TY_Quarvo::CreateRoot<TYClass_UnitSystems>();
        Systems->AddPredefinedUnitSystems();
        Field = AddParam(*DT, "G01", "DEPTH", "N", 20, 2, "Depth", 130);
        Field->SetField_Unit(QStringLiteral("m"));
    }
    // Releases the program-wide catalogue, so that the next test creates it from its own
    // directory.
    ~ParameterViewsTest() override { FreeQuarvoGUnitSystem(); }
    std::unique_ptr<TYFRM_ParameterViews> Bind(TYClass_FieldDef* F)
    {
        auto frame = std::make_unique<TYFRM_ParameterViews>();
        // Null selects the program's catalogue, the one the constructor created; the unit systems
        // are the fixture's own list. Sources come first, then the field's views, and only then
        // are the edits filled from both.
        frame->SetSources(nullptr, Systems.get());
        frame->SetPropertyClassObject(F->Field_ParameterViews(), nullptr);
        frame->SetupEdits();
        return frame;
    }
    TYClass_ParameterViews* Views() const { return Field->Field_ParameterViews(); }
    // The first unit system has no row in the grid, so grid row 0 stands for System(1).
    QString Guid(int Row) const { return Systems->System(Row + 1)->GUID(); }
    // Lists the units in collection order, so an index here is also the row that UnitChoices and
    // the views grid use.
    QStringList Symbols() const
    {
        QStringList s;
        for (int i = 0; i < Views()->Count(); ++i)
            s << Views()->View(i)->UnitSymbol();
        return s;
    }
    QuarvoPtr<TYClass_UnitSystems> Systems;
    TYClass_FieldDef* Field = nullptr;
};

TEST_F(ParameterViewsTest, AddTakesTheFreeConvertibleUnitsThenRefuses)
{
    auto frame = Bind(Field);
    EXPECT_FALSE(frame->ViewsGrid()->isColumnHidden(2));  // a measurement parameter has the default value
    // Five units of the small catalogue convert from m besides m itself, and each click takes one
    // of them. The sixth click below finds none left.
    for (int i = 0; i < 5; ++i)
        frame->AddClick();
    EXPECT_EQ(Symbols().size(), 5);
    EXPECT_FALSE(Symbols().contains(QStringLiteral("m")));
    EXPECT_TRUE(Messages.Shown.isEmpty());
    frame->AddClick();
    EXPECT_EQ(Symbols().size(), 5);
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_EQ(Messages.Shown[0],
              QStringLiteral("Error|1|All convertible units have already been defined.  If you "
                             "need further units from the Length group, please contact "
                             "Quarvo-Support."));
    // A unit without convertible units names its group at once.
    TYClass_FieldDef* time = AddParam(*DT, "G01", "DUR", "N", 20, 2, "Duration", 131);
    // No other unit of the small catalogue converts from s, so the very first click is refused and
    // no view is added.
    time->SetField_Unit(QStringLiteral("s"));
    auto other = Bind(time);
    // Dropping the earlier refusal lets the count below speak for this click alone.
    Messages.Shown.clear();
    other->AddClick();
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].contains(QStringLiteral("from the Time group")));
    EXPECT_EQ(time->Field_ParameterViews()->Count(), 0);
}

TEST_F(ParameterViewsTest, UnitSystemsMoveBetweenViewsAndBack)
{
    auto frame = Bind(Field);
    frame->AddClick();
    frame->AddClick();
    // One row fewer than there are unit systems, which is the offset that Guid adds back.
    ASSERT_EQ(frame->UnitSystemsGrid()->rowCount(), Systems->Count() - 1);
    const QString first = Symbols()[0], second = Symbols()[1];
    // Looks the combo up again on every call instead of keeping a pointer, because the grid's cell
    // widgets may be replaced after a change. A symbol that is not offered gives -1; choice 0 is
    // the database unit.
    auto choiceOf = [&](int Row, const QString& Symbol) {
        auto* combo = qobject_cast<QComboBox*>(frame->UnitSystemsGrid()->cellWidget(Row, 1));
        return combo ? combo->findData(Symbol) : -1;
    };
    frame->ChooseUnitSystemUnit(0, choiceOf(0, first));
    EXPECT_TRUE(Views()->View(0)->UnitSystems()->HasString(Guid(0), false));
    // A second view takes it from the first.
    frame->ChooseUnitSystemUnit(0, choiceOf(0, second));
    EXPECT_FALSE(Views()->View(0)->UnitSystems()->HasString(Guid(0), false));
    EXPECT_TRUE(Views()->View(1)->UnitSystems()->HasString(Guid(0), false));
    // The database unit removes it from every view.
    frame->ChooseUnitSystemUnit(0, 0);
    EXPECT_EQ(Views()->GetByUnitSystemGUID(Guid(0)), nullptr);
    // Deleting the view a system used leaves the system on the database unit.
    frame->ChooseUnitSystemUnit(1, choiceOf(1, first));
    // DeleteClick works on the current row, so row 0, the view that unit system 1 has just been
    // given, must be selected first.
    frame->ViewsGrid()->setCurrentCell(0, 2);
    frame->DeleteClick();
    EXPECT_EQ(Symbols(), QStringList{second});
    EXPECT_EQ(Views()->GetByUnitSystemGUID(Guid(1)), nullptr);
    // Fetched after the deletion, so this is the combo the grid shows now and not an earlier one.
    auto* combo = qobject_cast<QComboBox*>(frame->UnitSystemsGrid()->cellWidget(1, 1));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Database unit"));
}

TEST_F(ParameterViewsTest, DefaultValueReadByOneRuleAndOwnChoices)
{
    auto frame = Bind(Field);
    frame->AddClick();
    frame->AddClick();
    QTableWidgetItem* cell = frame->ViewsGrid()->item(0, 2);
    // The cases run in order on one cell, and unreadable input keeps the stored value. "1.234,5"
    // therefore expects the 1.5 left by "1.500", and "abc" expects the empty value left by the
    // case before it. Reordering the rows changes what they must expect.
    struct Case {
        const char* Typed;
        const char* Stored;
    } cases[] = {{"1,5", "1.5"}, {"1.500", "1.5"}, {"1.234,5", "1.5"}, {"", ""}, {"abc", ""}};
    for (const Case& c : cases) {
        cell->setText(QString::fromLatin1(c.Typed));
        EXPECT_EQ(Views()->View(0)->DefaultValue(), QString::fromLatin1(c.Stored)) << c.Typed;
    }
    // Still set from "abc", the last case: the refused text is reported on the cell, not in a
    // message box.
    EXPECT_EQ(cell->toolTip(), QStringLiteral("This is not a valid real numberl!"));
    // Each view's unit list: the free convertible units and its own, never the other view's.
    const QStringList choices = frame->UnitChoices(0);
    EXPECT_TRUE(choices.contains(Symbols()[0]));
    EXPECT_FALSE(choices.contains(Symbols()[1]));
    // A second frame on another field keeps lists of its own.
    TYClass_FieldDef* other = AddParam(*DT, "G01", "TEMP", "N", 20, 2, "Temperature", 132);
    other->SetField_Unit(QStringLiteral("K"));
    auto second = Bind(other);
    second->AddClick();
    // K converts to one other unit in this catalogue. The view already uses it, so the list holds
    // just the view's own unit.
    EXPECT_EQ(second->UnitChoices(0), QStringList{QStringLiteral("°C")});
    EXPECT_TRUE(frame->UnitChoices(0).contains(Symbols()[0]));
    // Decimals go to the view's format.
    qobject_cast<QSpinBox*>(frame->ViewsGrid()->cellWidget(1, 1))->setValue(3);
    EXPECT_EQ(Views()->View(1)->Format(), QStringLiteral("20.3"));
}

TEST_F(ParameterViewsTest, UnitFrameOfObjectTypeFields)
{
    // A field of no data-sequence type and no object-type definitions stays read-only.
    QuarvoPtr<TYClass_FieldDef> field = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    field->SetField_Name(QStringLiteral("DEPTH"));
    field->SetField_Type(QStringLiteral("N"));
    field->SetField_Len(20);
    field->SetField_Dec(2);
    field->SetField_Unit(QStringLiteral("m"));
    field->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>()->SetUnitSymbol(
        QStringLiteral("ft"));
    // Declared after the field, so the frame is destroyed first and never outlives the object it
    // shows.
    TYFRM_FieldDef_FieldUnit frame;
    frame.ViewsFrame()->SetSources(nullptr, Systems.get());
    frame.SetPropertyClassObject(field.get(), nullptr);
    // Taken after binding and before the edits are filled, so the comparison proves that merely
    // showing the field writes nothing into it.
    const QByteArray before = QuarvoStreamBytes(*field);
    frame.SetupEdits();
    EXPECT_EQ(QuarvoStreamBytes(*field), before);
    auto* unit = frame.findChild<QLineEdit*>(QStringLiteral("tbx_Unit"));
    EXPECT_FALSE(unit->isEnabled());
    EXPECT_TRUE(frame.ViewsFrame()->ViewsGrid()->isColumnHidden(2));  // no default value outside data types
    // The unit check: unknown, not convertible to the views, valid.
    struct Case {
        const char* Unit;
        int Image;
        const char* Message;
    } cases[] = {{"m", 364, ""},
                 {"xyz", 420, "Cannot convert the measurement unit automatically."},
                 {"K", 420,
                  "The base unit cannot be converted to the display unit (Database unit, ft). Hence all "
                  "display units will be deleted."}};
    for (const Case& c : cases) {
        const TUnitBoxCheck check = CheckFieldUnit(*field, QString::fromUtf8(c.Unit), QuarvoGUnitSystem());
        EXPECT_EQ(check.Image, c.Image) << c.Unit;
        EXPECT_EQ(check.Message, QString::fromUtf8(c.Message)) << c.Unit;
    }
    // With length 10 and no decimals the field no longer counts as a Double. The same xyz that
    // gave 420 above now gives no state.
    field->SetField_Dec(0);
    field->SetField_Len(10);
    EXPECT_EQ(CheckFieldUnit(*field, QStringLiteral("xyz"), QuarvoGUnitSystem()).Image, -1);
}

TEST_F(ParameterViewsTest, UnitNotConvertibleRemovesEveryView)
{
    auto frame = std::make_unique<TYFRM_FieldDef_FieldUnit>();
    frame->ViewsFrame()->SetSources(nullptr, Systems.get());
    frame->SetPropertyClassObject(Field, nullptr);
    frame->SetupEdits();
    frame->ViewsFrame()->AddClick();
    ASSERT_EQ(Views()->Count(), 1);
    auto* unit = frame->findChild<QLineEdit*>(QStringLiteral("tbx_Unit"));
    // Setting the text runs the same change handling as typing, so the views are checked against
    // each new unit at once.
    unit->setText(QStringLiteral("km"));  // still converts: kept
    EXPECT_EQ(Views()->Count(), 1);
    // K is a known unit and is stored, but the length view cannot be converted from it, so the
    // view goes.
    unit->setText(QStringLiteral("K"));
    EXPECT_EQ(Field->Field_Unit(), QStringLiteral("K"));
    EXPECT_EQ(Views()->Count(), 0);
}

}  // namespace
