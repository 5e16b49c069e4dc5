// The unit picker over a small catalogue and the method picker searched by DIN.
#include "ui/measurementdefs/DLG_SelectUnit.h"

#include "foundation/units/UnitsTestSupport.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace MeasurementDefsTest;

// Gives each test its own small catalogue with one group hidden. The dialogs receive it through
// Prepare, so the tests do not depend on the program's catalogue.
class SelectUnitTest : public TMeasurementDefsFixture {
protected:
    SelectUnitTest()
    {
        Catalogue = UnitsTest::SmallCatalogue();
        Catalogue->UnitGroups()->Group(2)->SetInvisible(true);  // "Time"
        Catalogue->BuildUnitDict();
    }
    // Finds the first item at any depth whose first column equals Text exactly, or null when there
    // is none.
    static QTreeWidgetItem* Find(QTreeWidget* Tree, const QString& Text)
    {
        const QList<QTreeWidgetItem*> found = Tree->findItems(Text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : found.first();
    }
    QuarvoPtr<TYClass_GUnitSystem> Catalogue;
};

// The order of the steps counts: accepting a group first shows an empty result, accepting foot
// then fills it, and the double clicks start with foot still selected. The dialog is shown for
// them because isVisible tells whether it closed.
TEST_F(SelectUnitTest, ListsVisibleGroupsAndReturnsTheChosenSymbol)
{
    TDlgSelectUnit dlg;
    dlg.Prepare(QString(), Catalogue.get());
    TQuarvoCxTreeList* tree = dlg.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);  // "Time" is invisible
    // Length comes first through the ascending sort by name that ends Prepare.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Length"));
    QTreeWidgetItem* foot = Find(tree, QStringLiteral("foot"));
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->text(1), QStringLiteral("ft"));
    // A group node closes without a unit.
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_TRUE(dlg.TryAccept());
    EXPECT_TRUE(dlg.Result().isEmpty());
    tree->setCurrentItem(foot);
    EXPECT_TRUE(dlg.TryAccept());
    EXPECT_EQ(dlg.Result(), QStringLiteral("ft"));
    // A double click on a group chooses nothing and keeps the dialog open.
    dlg.show();
    emit tree->itemDoubleClicked(tree->topLevelItem(1), 0);
    EXPECT_TRUE(dlg.isVisible());
    // The signal is emitted without moving the current item, which is no longer needed for the
    // choice: the handler must select the node itself, or the result would not change from "ft" to
    // "K".
    emit tree->itemDoubleClicked(Find(tree, QStringLiteral("kelvin")), 0);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result(), QStringLiteral("K"));
}

TEST_F(SelectUnitTest, OneGroupByNameAndSearch)
{
    TDlgSelectUnit dlg;
    // Asking by name lists the group although it is hidden; the second Prepare on the same dialog
    // must then replace this tree.
    dlg.Prepare(QStringLiteral("Time"), Catalogue.get());
    ASSERT_EQ(dlg.Tree()->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.Tree()->topLevelItem(0)->childCount(), 1);

    dlg.Prepare(QString(), Catalogue.get());
    // The blanks around the word must be trimmed before matching. Setting the text fires
    // textChanged, which runs Search just as typing does.
    dlg.findChild<QLineEdit*>(QStringLiteral("EDSearch"))->setText(QStringLiteral(" metre "));
    QTreeWidgetItem* length = dlg.Tree()->topLevelItem(0)->text(0) == QLatin1String("Length")
                                  ? dlg.Tree()->topLevelItem(0)
                                  : dlg.Tree()->topLevelItem(1);
    QStringList shown;
    for (int i = 0; i < length->childCount(); ++i)
        if (!length->child(i)->isHidden()) shown << length->child(i)->text(1);
    // The tree is ordered by name while symbols are compared, so sorting makes the expectation
    // independent of the row order.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"km", "m", "mm", "µm"}));
    EXPECT_TRUE(length->isExpanded());
}

// Selecting a unit must not be enough to set the result: foot is current, but Cancel goes to
// reject() without passing TryAccept.
TEST_F(SelectUnitTest, CancelReturnsNoUnit)
{
    TDlgSelectUnit dlg;
    dlg.Prepare(QString(), Catalogue.get());
    dlg.Tree()->setCurrentItem(Find(dlg.Tree(), QStringLiteral("foot")));
    dlg.show();
    dlg.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(dlg.Result().isEmpty());
}

// The first method has DIN only in its name and must drop out, while the lower-case "din 38404-5"
// must stay. Three rows become two, still in catalogue order because the list is not sorted.
TEST_F(SelectUnitTest, MethodSearchMatchesTheDINNotTheName)
{
    auto catalogue = TY_Quarvo::CreateRoot<TYClass_MesValueExtensions>();
    for (auto [name, din] : {std::pair{"Nitrate DIN photometry", "EN ISO 13395"},
                             {"Chloride", "DIN 38405-1"},
                             {"pH", "din 38404-5"}}) {
        auto* m = catalogue->Methods()->AddClassToCollection<TYClass_MesValueMethod>();
        m->SetName(QString::fromLatin1(name));
        m->SetDIN(QString::fromLatin1(din));
    }
    TDlgSelectMethod dlg;
    dlg.Prepare(QStringLiteral("Investigation methods"), catalogue.get());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Investigation methods"));
    EXPECT_EQ(dlg.List()->topLevelItemCount(), 3);
    dlg.findChild<QLineEdit*>(QStringLiteral("EDSearch"))->setText(QStringLiteral("DIN"));
    ASSERT_EQ(dlg.List()->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.List()->topLevelItem(0)->text(0), QStringLiteral("Chloride"));
    EXPECT_EQ(dlg.List()->topLevelItem(1)->text(0), QStringLiteral("pH"));
    // Without a selection nothing happens.
    EXPECT_FALSE(dlg.TryAccept());
    // setCurrentItem also selects the row, and TryAccept demands both.
    dlg.List()->setCurrentItem(dlg.List()->topLevelItem(1));
    ASSERT_TRUE(dlg.TryAccept());
    EXPECT_EQ(dlg.Result()->Name(), QStringLiteral("pH"));
}

}  // namespace
