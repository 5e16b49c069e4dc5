/*
 * Runs the grid's stored views against a settings store in a temporary folder and checks what is
 * written, what is read back and what is turned down. The fixture supplies a small table, and a
 * grid opened over it under a three-part name writes its layout on ReleaseViews and picks it up
 * again in InitializeViewSettings. Tests that need a second session close the first grid and open
 * another under the same name, so the layout travels through the stored bytes. Dialog tests preset
 * the answer in FDialogs and then read the messages recorded there.
 */
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_RegistryValues.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/QuarvoRegistryValues.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxViewSettings.h"

#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace GridTest;

namespace {

const QString ViewKey = QStringLiteral("ChildWindows\\LOCEDIT");
// The three parts between the bars are the registry key, the section and the value name. Stored()
// reads with the same three by default, so the two have to change together.
const QString ViewsName = QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings|GRIDTAB");

// Fixture with a fresh settings store and table for each test. The record order b, a, c is
// unsorted on purpose, so a sort that was applied shows in the first row.
class StoredViews : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        RegisterQuarvoGridClasses();
        InstallQuarvoRegistryValues();
        // The table and grids come after the registry values and the store, because a grid reads
        // and writes its views through both.
        FStore = std::make_unique<ConfigTest::ScopedSettingsStore>(FDir.path());
        // Field positions matter to the tests: NAME is 0, INVID is 1 and VALUE is 2, and they are
        // addressed by these numbers further down.
        FTable = MakeTable({{"NAME", "C", 10, 0}, {"INVID", "C", 10, 0}, {"VALUE", "N", 8, 2}});
        for (const char* name : {"b", "a", "c"})
            AddRow(*FTable, {name, "P1", "1"});
    }
    void TearDown() override
    {
        FTable.reset();
        FStore.reset();
        // Takes back what SetUp installed, so that no later test sees registry values whose store
        // has gone.
        SetQuarvoRegistryValues(nullptr);
    }
    // A grid over the table whose views live in AName.
    std::unique_ptr<TQuarvoCxGrid> Open(const QString& AName = ViewsName, TYClass_Table* ATable = nullptr)
    {
        auto grid = std::make_unique<TQuarvoCxGrid>();
        // The name is set before Initialize, so the view already knows its place in the store when
        // it is bound to the table.
        grid->QuarvoRootLevelView()->SetViewSettingsName(AName);
        grid->QuarvoRootLevelView()->Initialize(ATable ? ATable : FTable.get(), true);
        return grid;
    }
    // Returns the raw bytes of one stored value. Tests take an empty array to mean that nothing
    // was written.
    QByteArray Stored(const QString& AKey = ViewKey, const QString& AIdent = QStringLiteral("GRIDTAB")) const
    {
        return QuarvoRegReadBinary(AKey, QStringLiteral("ViewSettings"), AIdent);
    }

    // Declared ahead of FStore and therefore destroyed after it: the folder has to outlive the
    // store that works in it.
    QTemporaryDir FDir;
    std::unique_ptr<ConfigTest::ScopedSettingsStore> FStore;
    QuarvoPtr<TYClass_Table> FTable;
};

TEST_F(StoredViews, TheClassesAreBoundToTheirTableIDs)
{
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
    auto userView = TY_Quarvo::CreateRoot<TYClass_QuarvoCxUserView>();
    TYClass_QuarvoCxView* view = userView->ViewNeeded(QStringLiteral("Mine"));
    // View names are matched without regard to case, so the second call must return the same
    // object and not add another.
    EXPECT_EQ(userView->ViewNeeded(QStringLiteral("MINE")), view);
    EXPECT_EQ(userView->DefaultViewNeeded()->GUIViewName(), QStringLiteral("<User defined view>"));
    EXPECT_TRUE(view->FieldUnitsInHeader());
    EXPECT_EQ(view->HeaderUnitsMenuCaption(), QStringLiteral("Without measurement units"));
    EXPECT_EQ(view->HeaderNamesMenuCaption(), QStringLiteral("Short field name"));
    // Columns stay sorted by their index.
    view->Columns()->AddColumn(QStringLiteral("B"), 2);
    view->Columns()->AddColumn(QStringLiteral("A"), 0);
    view->Columns()->AddColumn(QStringLiteral("C"), 1);
    // Added as B=2, A=0, C=1, the columns must come out as A, C, B, which puts B in the last place
    // although it was added first.
    EXPECT_EQ(view->Columns()->Column(0)->FieldName(), QStringLiteral("A"));
    EXPECT_EQ(view->Columns()->Column(2)->FieldName(), QStringLiteral("B"));
    EXPECT_EQ(view->Columns()->Column(0)->Width(), -1);
}

TEST_F(StoredViews, ANameWithoutThreePartsNeitherReadsNorWrites)
{
    // In turn: no name at all, two parts, an empty middle part and an empty key. Each must switch
    // storage off without disturbing the grid.
    for (const QString& name :
         {QString(), QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings"),
          QStringLiteral("ChildWindows\\LOCEDIT||GRIDTAB"), QStringLiteral("|ViewSettings|GRIDTAB")}) {
        auto grid = Open(name);
        grid->QuarvoRootLevelView()->SetColumnVisible(QStringLiteral("NAME"), false);
        grid->ReleaseViews();
        EXPECT_TRUE(Stored().isEmpty()) << name.toStdString();
        // Looks at the root of the store as well, since a malformed name could have written under
        // some other key that Stored() does not read.
        EXPECT_TRUE(FStore->Store().ReadSubKeyNames(QString()).isEmpty()) << name.toStdString();
    }
}

TEST_F(StoredViews, ClosingSavesTheDefaultViewAndLeavesANamedOneAsStored)
{
    {
        // The inner scope destroys this grid before the next one opens, so the second session has
        // to rely on the store.
        auto grid = Open();
        TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
        view->SetColumnVisible(QStringLiteral("NAME"), false);
        view->SetColumnSorting(QStringLiteral("NAME"), Qt::DescendingOrder);
        grid->ReleaseViews();
    }
    ASSERT_FALSE(Stored().isEmpty());
    {
        auto grid = Open();
        grid->InitializeViewSettings();
        TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
        EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("NAME")));
        // Descending by NAME gives c, b, a, so row 0 is c. The value is read from the record by
        // field number, which works although the column is hidden.
        EXPECT_EQ(view->RecordOfViewRow(0)->GetValue(0), QStringLiteral("c"));
        // The layout becomes the named view "Mine", the current one.
        view->UserView()->SetLastView(QStringLiteral("Mine"));
        // Operation 0 saves the current layout under the name given to SetLastView, so the name
        // has to be set first.
        grid->ApplyViewOperation(0);
        // A change after that is not part of the named view.
        view->SetColumnVisible(QStringLiteral("NAME"), true);
        grid->ReleaseViews();
    }
    auto grid = Open();
    grid->InitializeViewSettings();
    TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
    EXPECT_EQ(grid->CurrentViewSettingsName(), QStringLiteral("Mine"));
    // Had closing written the named view, NAME would be visible here, as it was switched on just
    // before ReleaseViews.
    EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("NAME")));
    // The INVID column leads whatever was stored.
    EXPECT_EQ(view->TableView()->horizontalHeader()->visualIndex(view->ColumnOfField(1)), 0);
}

TEST_F(StoredViews, TheReservedNameIsRefusedAndAnExistingOneAsked)
{
    auto userView = TY_Quarvo::CreateRoot<TYClass_QuarvoCxUserView>();
    userView->ViewNeeded(QStringLiteral("Mine"));
    TDlg_Allg_CxUserViewSave dialog;
    dialog.Prepare(userView.get());
    EXPECT_EQ(dialog.DropD()->count(), 1);
    const auto attempt = [&](const QString& AName) {
        dialog.DropD()->setEditText(AName);
        return dialog.TryAccept();
    };
    // The different case is deliberate: the reserved name must be refused however it is typed.
    EXPECT_FALSE(attempt(QStringLiteral("<user defined VIEW>")));
    EXPECT_FALSE(attempt(QString()));
    // With No the dialog stays open and the existing view is kept. The same name is accepted below
    // once the answer is Yes.
    FDialogs.Answer = mrNo;
    EXPECT_FALSE(attempt(QStringLiteral("mine")));
    FDialogs.Answer = mrYes;
    EXPECT_TRUE(attempt(QStringLiteral("mine")));
    // Replacing hands back the existing view "Mine", not a second one spelled "mine".
    EXPECT_EQ(dialog.CXView(), userView->FindView(QStringLiteral("Mine")));
    EXPECT_TRUE(attempt(QStringLiteral("Other")));
    EXPECT_EQ(dialog.CXView()->ViewName(), QStringLiteral("Other"));
    // Four messages for five attempts: the reserved name, the empty name and the replace question
    // twice. The new name "Other" raises none.
    ASSERT_EQ(FDialogs.Shown.size(), 4);
    EXPECT_EQ(FDialogs.Shown[0],
              QStringLiteral("Save view as|%1|The name '<user defined VIEW>' is reserved and "
                             "can not be used.")
                  .arg(int(mtError)));
    EXPECT_EQ(FDialogs.Shown[1], QStringLiteral("Save view as|%1|A name must be entered.").arg(int(mtError)));
    EXPECT_TRUE(FDialogs.Shown[2].endsWith(
        QStringLiteral("The view 'mine' already exists. Would you like to replace this view?")));
}

TEST_F(StoredViews, DeletingTheCurrentViewMakesTheLayoutTheDefaultView)
{
    auto grid = Open();
    TQuarvoCxViewSettingsController panel;
    panel.SetQuarvoCxGrid(grid.get());
    TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
    view->UserView()->SetLastView(QStringLiteral("Mine"));
    grid->ApplyViewOperation(0);
    grid->RefreshViewSettingsDropDown();
    EXPECT_EQ(panel.Views()->currentText(), QStringLiteral("Mine"));
    // Hidden after "Mine" was saved, so this change is in the grid's layout but not in the named
    // view. It serves to show below which of the two became the default view.
    view->SetColumnVisible(QStringLiteral("VALUE"), false);

    FDialogs.Answer = mrYes;
    panel.DeleteView();
    ASSERT_EQ(FDialogs.Shown.size(), 1);
    EXPECT_EQ(FDialogs.Shown[0],
              QStringLiteral("Confirmation|%1|Do you really want to delete the view 'Mine'?")
                  .arg(int(mtConfirmation)));
    // An empty name stands for the default view, both here and in FindView.
    EXPECT_EQ(grid->CurrentViewSettingsName(), QString());
    EXPECT_FALSE(view->UserView()->FindView(QStringLiteral("Mine")));
    EXPECT_EQ(panel.Views()->currentText(), QStringLiteral("<User defined view>"));
    TYClass_QuarvoCxColumn* stored =
        view->UserView()->FindView(QString())->Columns()->FindColumn(QStringLiteral("VALUE"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->Visible());
    // The default view itself cannot be deleted.
    panel.DeleteView();
    EXPECT_EQ(FDialogs.Shown.last(),
              QStringLiteral("Information|%1|This view can not be deleted.").arg(int(mtInformation)));
}

TEST_F(StoredViews, ADamagedFilterIsDroppedAndTheRestApplied)
{
    auto grid = Open();
    TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
    view->SetFilter(QStringLiteral("NAME"), {QStringLiteral("a")});
    ASSERT_EQ(view->Proxy()->rowCount(), 1);
    // Kept as a filter text the grid itself produced, to prove at the end that a sound one is
    // still applied.
    const QString ours = view->FilterHex();
    EXPECT_TRUE(ours.startsWith(QStringLiteral("Hex:")));
    view->ClearFilter();
    TYClass_QuarvoCxView* stored = view->UserView()->ViewNeeded(QStringLiteral("Mine"));
    view->SetColumnVisible(QStringLiteral("VALUE"), false);
    view->StoreUserView(stored);
    // The stored view hides VALUE while the grid shows it. If ApplyUserView then hides the column,
    // the rest of the view was applied despite the bad filter.
    view->SetColumnVisible(QStringLiteral("VALUE"), true);
    stored->SetFilterActive(true);
    // Among these are one with characters that are not hex digits and one without the "Hex:"
    // prefix. With the filter dropped, all three records must stay in the proxy.
    for (const QString& hex : {QStringLiteral("Hex:7B22"), QStringLiteral("Hex:ZZ"),
                               QStringLiteral("0A0B0C0D"), QStringLiteral("Hex:7B7D")}) {
        stored->Filter()->SetFilterHex(hex);
        view->ApplyUserView(stored);
        EXPECT_EQ(view->Proxy()->rowCount(), 3) << hex.toStdString();
        EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("VALUE"))) << hex.toStdString();
        // Shown again so that the next round cannot pass on the column state left by this one.
        view->SetColumnVisible(QStringLiteral("VALUE"), true);
    }
    stored->Filter()->SetFilterHex(ours);
    view->ApplyUserView(stored);
    EXPECT_EQ(view->Proxy()->rowCount(), 1);
}

TEST_F(StoredViews, AStoredColumnOfAGoneFieldAndAUnitThatNoLongerConvertsAreDropped)
{
    // Declared before the grid so that the unit catalogue is still there while the grid is being
    // destroyed.
    TablesTest::ScopedUnitCatalogue catalogue;
    Field(*FTable, 2)->SetField_Unit(QStringLiteral("m"));
    auto grid = Open();
    TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
    TYClass_QuarvoCxView* stored = view->UserView()->ViewNeeded(QStringLiteral("Mine"));
    view->StoreUserView(stored);
    stored->Columns()->AddColumn(QStringLiteral("GONE"), 0)->SetVisible(false);
    TYClass_QuarvoCxColumn* value = stored->Columns()->FindColumn(QStringLiteral("VALUE"));
    value->SetUserEditUnitSymbol(QStringLiteral("cm"));
    value->SetUserEditUnitDecimals(1);
    view->ApplyUserView(stored);
    // Metres convert to centimetres, so the stored unit reaches the field.
    EXPECT_EQ(Field(*FTable, 2)->UserEditUnitSymbol(), QStringLiteral("cm"));
    value->SetUserEditUnitSymbol(QStringLiteral("kg"));
    view->ApplyUserView(stored);
    EXPECT_EQ(Field(*FTable, 2)->UserEditUnitSymbol(), QString());
    // A length has no conversion to kilograms. The unit is cleared in the stored column as well as
    // on the field, so it is not carried into the next save.
    EXPECT_EQ(value->UserEditUnitSymbol(), QString());
}

TEST_F(StoredViews, HeaderUnitsReachTheDefaultViewOfEveryStoredViewOfTheDataType)
{
    auto table = MakeTable({{"INVID", "C", 10, 0}, {"PH", "N", 8, 2}}, 17);
    const QString key = QStringLiteral("ChildWindows\\MesEdit\\GRIDTAB");
    // Two other editors of the data type stored their views before; a damaged value stays as it was.
    for (const QString& ident : {QStringLiteral("Other1"), QStringLiteral("Other2")}) {
        auto other = Open(key + QStringLiteral("|ViewSettings|") + ident, table.get());
        other->QuarvoRootLevelView()->SetHeaderUnits(true);
        other->ReleaseViews();
    }
    // Lies beside the two good values under the same key, so the pass over the stored views comes
    // across it and must leave its bytes alone.
    QuarvoRegWriteBinary(key, QStringLiteral("ViewSettings"), QStringLiteral("Broken"), QByteArray("xyz"));
    auto grid = Open(key + QStringLiteral("|ViewSettings|Mine"), table.get());
    // There is no ReleaseViews after this: the change has to be in the store already when the loop
    // below reads it.
    grid->QuarvoRootLevelView()->SetHeaderUnits(false);
    for (const QString& ident : {QStringLiteral("Other1"), QStringLiteral("Other2")}) {
        // Loads into a new object, so the check sees the stored bytes and not a view that a grid
        // holds in memory.
        auto stored = TY_Quarvo::CreateRoot<TYClass_QuarvoCxUserView>();
        ASSERT_TRUE(stored->LoadQuarvoClassFromStreamRegistry(key, QStringLiteral("ViewSettings"), ident));
        ASSERT_TRUE(stored->FindView(QString()));
        EXPECT_FALSE(stored->FindView(QString())->FieldUnitsInHeader()) << ident.toStdString();
    }
    EXPECT_EQ(Stored(key, QStringLiteral("Broken")), QByteArray("xyz"));
    // Another table type shares nothing.
    auto plain = Open(QStringLiteral("ChildWindows\\X|ViewSettings|Y"));
    plain->QuarvoRootLevelView()->SetHeaderUnits(true);
    auto stored = TY_Quarvo::CreateRoot<TYClass_QuarvoCxUserView>();
    ASSERT_TRUE(stored->LoadQuarvoClassFromStreamRegistry(key, QStringLiteral("ViewSettings"),
                                                          QStringLiteral("Other1")));
    // Still false although the other grid just switched its header units on: FTable was made
    // without the type number given to the table above.
    EXPECT_FALSE(stored->FindView(QString())->FieldUnitsInHeader());
}

}  // namespace
