/*
 * Tests the unit dialog and the duplicate dialog without running them modally: each test prepares
 * a dialog, selects rows or sets values through its accessors and calls TryAccept directly. The
 * fixture supplies a unit catalogue and a one-field table in metres with a configured centimetre
 * view, so that a database unit, a configured unit and further units all occur. Results are read
 * back from the field or from a small fake of the comparison-list interface.
 */
#include "ui/framework/grid/Dlg_SelectUserEditUnit.h"

#include "data/tables/limits/IQuarvoCompLists.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace GridTest;

namespace {

// The field has the unit m, and its cm view has 1 decimal, a value the tests can tell from the
// field's own decimals. FField points into FTable and is valid only as long as the table lives.
class UnitDialog : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        FCatalogue = std::make_unique<TablesTest::ScopedUnitCatalogue>();
        FTable = MakeTable({{"DEPTH", "N", 10, 2}});
        FField = Field(*FTable, 0);
        FField->SetField_Unit(QStringLiteral("m"));
        auto* view = FField->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
        view->SetUnitSymbol(QStringLiteral("cm"));
        view->SetViewDecimals(1);
    }
    void TearDown() override
    {
        // The user's unit system is set through a global function, so it is emptied here to keep
        // one test's choice from reaching the next.
        SetCurrentUserUnitSystem(QString());
        FCatalogue.reset();
    }
    // Looks the symbol up in column 1, the column TryAccept reads. The result is null if the unit
    // is not listed, so a test has to be sure of the symbol before using the item.
    static QTreeWidgetItem* Node(TDlgSelectUserEditUnit& ADialog, const QString& ASymbol)
    {
        const auto found = ADialog.UnitsTree()->findItems(ASymbol, Qt::MatchExactly, 1);
        return found.isEmpty() ? nullptr : found.first();
    }
    std::unique_ptr<TablesTest::ScopedUnitCatalogue> FCatalogue;
    QuarvoPtr<TYClass_Table> FTable;
    TYClass_FieldDef* FField = nullptr;
};

TEST_F(UnitDialog, ListsTheConvertibleUnitsWithTheirMarksAndDecimals)
{
    TDlgSelectUserEditUnit dialog;
    dialog.Prepare(FField);
    EXPECT_EQ(dialog.UnitsTree()->topLevelItemCount(), 5);  // m, cm, mm, in, ft
    EXPECT_TRUE(dialog.LBHint()->text().startsWith(QLatin1String("Current unit: ")));
    EXPECT_TRUE(dialog.windowTitle().startsWith(QLatin1String("Measurement unit  -  Data field: ")));
    QTreeWidgetItem* m = Node(dialog, QStringLiteral("m"));
    QTreeWidgetItem* cm = Node(dialog, QStringLiteral("cm"));
    QTreeWidgetItem* mm = Node(dialog, QStringLiteral("mm"));
    ASSERT_TRUE(m && cm && mm);
    EXPECT_EQ(TDlgSelectUserEditUnit::UnitMark(m), QStringLiteral("1"));
    EXPECT_EQ(TDlgSelectUserEditUnit::UnitMark(cm), QStringLiteral("2"));
    EXPECT_EQ(TDlgSelectUserEditUnit::UnitMark(mm), QString());
    EXPECT_EQ(m->text(2).toInt(), FField->GetDatabaseUnitDisplayDecimals());
    EXPECT_EQ(cm->text(2), QStringLiteral("1"));
    EXPECT_EQ(m->background(0).color(), QColor(166, 194, 107));
    // The configured colour 0xBCE4D7 holds red in its lowest byte: D7 is 215, E4 is 228 and BC is
    // 188.
    EXPECT_EQ(cm->background(0).color(), QColor(215, 228, 188));
    EXPECT_FALSE(dialog.ButtonOK()->isEnabled());

    // Marked units keep their decimals; a further unit's can be changed.
    const struct {
        QTreeWidgetItem* Node;
        bool DecimalsEnabled;
    } cases[] = {{m, false}, {cm, false}, {mm, true}};
    // Selecting a row through the tree fires the selection signal, so this also checks that the
    // constructor connected it to SelectionChanged.
    for (const auto& c : cases) {
        dialog.UnitsTree()->setCurrentItem(c.Node);
        EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
        EXPECT_EQ(dialog.ED_Dec()->isEnabled(), c.DecimalsEnabled);
        EXPECT_EQ(dialog.LB_Dec()->isEnabled(), c.DecimalsEnabled);
        EXPECT_EQ(dialog.ED_Dec()->IntValue(), c.Node->text(2).toInt());
    }
    // The loop ended on mm, which is still selected, so the 4 replaces the decimals loaded for mm
    // and TryAccept stores both.
    dialog.ED_Dec()->SetValue(4);
    ASSERT_TRUE(dialog.TryAccept());
    EXPECT_EQ(FField->UserEditUnitSymbol(), QStringLiteral("mm"));
    EXPECT_EQ(FField->UserEditUnitDecimals(), 4);
}

TEST_F(UnitDialog, TheDatabaseUnitClearsTheUserUnitOnlyWithoutAUnitSystem)
{
    // The same choice of m is made twice. TryAccept only asks whether the unit system is empty, so
    // any non-empty identifier serves for the second pass.
    for (bool withSystem : {false, true}) {
        SCOPED_TRACE(withSystem);
        SetCurrentUserUnitSystem(withSystem ? QStringLiteral("{00000000-0000-0000-0000-000000000001}")
                                            : QString());
        // A user unit is set beforehand, so that clearing it to an empty symbol and 0 decimals
        // shows as a change.
        FField->SetUserEditUnitSymbol(QStringLiteral("mm"));
        FField->SetUserEditUnitDecimals(3);
        TDlgSelectUserEditUnit dialog;
        dialog.Prepare(FField);
        dialog.UnitsTree()->setCurrentItem(Node(dialog, QStringLiteral("m")));
        ASSERT_TRUE(dialog.TryAccept());
        EXPECT_EQ(FField->UserEditUnitSymbol(), withSystem ? QStringLiteral("m") : QString());
        EXPECT_EQ(FField->UserEditUnitDecimals(), withSystem ? FField->GetDatabaseUnitDisplayDecimals() : 0);
    }
}

// A unit the catalogue cannot find leaves the dialog open to view but without rows, so OK stays
// disabled and TryAccept refuses.
TEST_F(UnitDialog, AUnitMissingFromTheCatalogue)
{
    FField->SetField_Unit(QStringLiteral("furlong"));
    TDlgSelectUserEditUnit dialog;
    dialog.Prepare(FField);
    EXPECT_EQ(dialog.LBHint()->text(), QStringLiteral("The following units are available:"));
    EXPECT_EQ(dialog.UnitsTree()->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
    EXPECT_FALSE(dialog.TryAccept());

    // The grid's column command tells so and opens no dialog.
    TQuarvoCxGrid grid;
    grid.QuarvoRootLevelView()->Initialize(FTable.get(), true);
    EXPECT_FALSE(grid.QuarvoRootLevelView()->SelectUserEditUnit(0));
    // The size is asserted before the first entry is read, since a missing message would make the
    // index invalid.
    ASSERT_EQ(FDialogs.Shown.size(), 1);
    EXPECT_EQ(
        FDialogs.Shown[0],
        QStringLiteral("Measurement unit|%1|For the column 'Long DEPTH' with the unit 'furlong', no further "
                       "units are available\n\nThe unit 'furlong' is not defined in the unit system.")
            .arg(int(mtInformation)));
}

// Setters write straight to public members, so a test can read what the dialog stored without
// going through the interface.
class FakeCompListField : public IQuarvoCompListField {
public:
    double Limit() const override { return 1; }
    QString Unit() const override { return FUnit; }
    QString FieldLong() const override { return QStringLiteral("Arsenic"); }
    void SetUnit(const QString& AUnit) override { FUnit = AUnit; }
    qint32 Decimals() const override { return FDecimals; }
    void SetDecimals(qint32 ADecimals) override { FDecimals = ADecimals; }
    QString FUnit = QStringLiteral("m");
    qint32 FDecimals = 2;
};

TEST_F(UnitDialog, AComparisonListFieldTakesUnitAndDecimals)
{
    FakeCompListField field;
    TDlgSelectUserEditUnit dialog;
    dialog.Prepare(&field);
    EXPECT_TRUE(dialog.windowTitle().endsWith(QLatin1String("Arsenic")));
    // The list field's own unit takes its 2 decimals unchanged, as the database unit of a table
    // field does.
    EXPECT_EQ(Node(dialog, QStringLiteral("m"))->text(2), QStringLiteral("2"));
    // No unit of a list field is configured.
    EXPECT_EQ(TDlgSelectUserEditUnit::UnitMark(Node(dialog, QStringLiteral("cm"))), QString());
    dialog.UnitsTree()->setCurrentItem(Node(dialog, QStringLiteral("cm")));
    dialog.ED_Dec()->SetValue(5);
    ASSERT_TRUE(dialog.TryAccept());
    EXPECT_EQ(field.FUnit, QStringLiteral("cm"));
    EXPECT_EQ(field.FDecimals, 5);
}

// The two dialogs are compared with each other rather than with fixed heights, because the check
// box's size hint depends on style and font.
TEST_F(UnitDialog, WithoutDetailsTheDuplicateDialogIsShorterByTheCheckBoxAndFive)
{
    TDlg_Edit_DuplicateRecord master, plain;
    master.Prepare(true);
    plain.Prepare(false);
    const int shrink = plain.CBDetails()->sizeHint().height() + 5;
    EXPECT_EQ(master.height() - plain.height(), shrink);
    EXPECT_EQ(master.GB()->height() - plain.GB()->height(), shrink);
    EXPECT_TRUE(plain.CBDetails()->isHidden());
    EXPECT_TRUE(master.AtEnd());
    EXPECT_TRUE(master.WithDetails());
    // The check box in the plain dialog is still checked from construction; WithDetails is false
    // only because it is hidden.
    EXPECT_FALSE(plain.WithDetails());
}

}  // namespace
