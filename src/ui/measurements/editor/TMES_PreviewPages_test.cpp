// The analysis pages under the editor's grid: the stored page by its name,
// the comparison-list selector, and a limit-value list on Demo 1's
// groundwater levels listing and highlighting the levels above its limit.
#include "ui/measurements/editor/TMES_PreviewPages.h"

#include "data/tables/structures/TYClass_Plausibilities.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSplitter>

using namespace MesEditorTest;

namespace {

// Checks the two text helpers without an editor: page names to page numbers and back, and the
// split of a "Group: List" text into its two parts.
TEST(MesPreviewPageNames, NamesPickPagesAndTheListTextSplitsAtTheFirstColon)
{
    // The mixed case shows that a name is matched whatever its case. "PieChart" and the empty name
    // stand for names that pick no page of their own and land on the column chart.
    const std::pair<const char*, TMesPreviewPage> names[] = {
        {"ColumnChart", mpp_ColumnChart},       {"rowchart", mpp_RowChart},
        {"Plausibilities", mpp_Plausibilities}, {"FORMULAS", mpp_Formulas},
        {"ListCompare", mpp_ListCompare},       {"IonBalance", mpp_IonBalance},
        {"PieChart", mpp_ColumnChart},          {"", mpp_ColumnChart},
    };
    for (const auto& [name, page] : names) {
        EXPECT_EQ(MesPreviewPageOfName(QString::fromLatin1(name)), page) << name;
        // The way back starts from the page, not from the given name, so "rowchart" only has to
        // return to mpp_RowChart. The empty name is left out because its page was covered with
        // "PieChart".
        if (*name) EXPECT_EQ(MesPreviewPageOfName(MesPreviewPageName(page)), page);
    }
    QString group, list;
    // Only the first colon separates, so the second one stays inside the list name. The blanks
    // around both parts are cut off.
    EXPECT_TRUE(MesSplitCompListText(QStringLiteral(" Limits : Alert: high "), group, list));
    EXPECT_EQ(group, QStringLiteral("Limits"));
    EXPECT_EQ(list, QStringLiteral("Alert: high"));
    // Both strings still hold the parts of the call before, so finding them empty proves that a
    // failed split clears its outputs.
    EXPECT_FALSE(MesSplitCompListText(QStringLiteral("Limits Alert"), group, list));
    EXPECT_TRUE(group.isEmpty() && list.isEmpty());
}

class MesPreviewPagesEditor : public MesEditorFixture {
protected:
    // A group "Limits" with the list "Alert": levels above 50.5 m.
    static void AddAlertList(TYClass_MeasurementDataType& System)
    {
        // The objects nest as group, list and field, and each collection creates and hands back
        // its own member. Both tests that use this call it before Open.
        auto* group = System.CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
        group->SetGroupName(QStringLiteral("Limits"));
        auto* list = group->CompLists()->AddClassToCollection<TYClass_CompList>();
        list->SetListName(QStringLiteral("Alert"));
        auto* field = list->CompListFields()->AddClassToCollection<TYClass_CompListField>();
        field->SetFieldName(QStringLiteral("WLEVEL"));
        field->SetValue(50.5);
        field->SetFieldUnitSymbol(QStringLiteral("m"));
    }
    // Reads the colour that is really painted in a cell, so that the test covers the drawing and
    // not just the calculation behind it. Fixed columns are drawn by a view of their own, so the
    // view has to be picked by column first.
    static QColor Background(TMES_Editor& E, int Row, const char* Field)
    {
        TQuarvoCxTableView* v = E.EditGrid()->QuarvoRootLevelView();
        const int column = Column(v, Field);
        QTableView* table = v->IsFixedColumn(column) ? v->FixedView() : v->TableView();
        const QModelIndex index = table->model()->index(Row, column);
        // The grab below holds only what the viewport shows, so a row further down must be
        // scrolled in before its rectangle is taken.
        table->scrollTo(index);
        const QRect cell = table->visualRect(index);
        // Two pixels inside the corner is past the cell's border but still in its background.
        return table->viewport()->grab().toImage().pixelColor(cell.left() + 2, cell.top() + 2);
    }
};

}  // namespace

// F5 shows and hides the analysis pages, F4 the value extensions, as their
// boxes do; with Ctrl or Alt the keys do nothing.
TEST_F(MesPreviewPagesEditor, FunctionKeysToggleTheAnalysisPagesAndTheExtensions)
{
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_EQ(Rows(*e), 24);
    // The keys go to the table inside the grid, not to the check boxes, because they have to work
    // while the user is in the data.
    QWidget* grid = e->EditGrid()->QuarvoRootLevelView()->TableView();
    TMES_EditorPage* page = e->ActivePage();
    // The box must start unchecked, otherwise the first F5 would hide the pages and each check
    // below would be reversed.
    ASSERT_FALSE(page->ShowGraphics->isChecked());
    QTest::keyClick(grid, Qt::Key_F5);
    Turn();
    EXPECT_TRUE(page->ShowGraphics->isChecked());
    EXPECT_TRUE(e->PreviewPages()->isVisibleTo(e));
    // The box is checked at this point, so a Ctrl+F5 that toggled by mistake would uncheck it and
    // be noticed.
    QTest::keyClick(grid, Qt::Key_F5, Qt::ControlModifier);
    Turn();
    EXPECT_TRUE(page->ShowGraphics->isChecked());
    QTest::keyClick(grid, Qt::Key_F5);
    Turn();
    EXPECT_FALSE(page->ShowGraphics->isChecked());
    EXPECT_FALSE(e->PreviewPages()->isVisibleTo(e));

    // The start state of this box is read rather than assumed. The checks below compare with it,
    // so they hold for either start.
    const bool extensions = page->ShowExtParams->isChecked();
    QTest::keyClick(grid, Qt::Key_F4);
    Turn();
    EXPECT_NE(page->ShowExtParams->isChecked(), extensions);
    EXPECT_EQ(page->ExtMesValPanel->isVisibleTo(e), !extensions);
    // After one plain F4 the box differs from its start state, and it must still differ after
    // Alt+F4. A second toggle would bring it back to the start.
    QTest::keyClick(grid, Qt::Key_F4, Qt::AltModifier);
    Turn();
    EXPECT_NE(page->ShowExtParams->isChecked(), extensions);
}

// Follows one limit list through the page: the selector offers it, choosing it marks cells in the
// grid, focusing a marked record lists the field, and unchecking the box removes the marks.
TEST_F(MesPreviewPagesEditor, AListComparisonListsAndHighlightsTheLevelsAboveItsLimit)
{
    TYClass_MeasurementDataType* system =
        QuarvoMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QuarvoDemoWaterLevelType);
    ASSERT_NE(system, nullptr);
    AddAlertList(*system);
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_EQ(Rows(*e), 24);
    TMES_PreviewPages* pages = e->PreviewPages();
    QTest::mouseClick(e->ActivePage()->ShowGraphics, Qt::LeftButton);
    ASSERT_TRUE(pages->isVisibleTo(e));
    EXPECT_EQ(pages->currentIndex(), mpp_ColumnChart);
    pages->setCurrentIndex(mpp_ListCompare);
    ASSERT_EQ(pages->CBCompLists->count(), 1);
    // The entry is the group name, a colon, a blank and the list name, the form that
    // MesSplitCompListText takes apart again.
    EXPECT_EQ(pages->CBCompLists->itemText(0), QStringLiteral("Limits: Alert"));

    // Checked but no list chosen: nothing is highlighted.
    QTest::mouseClick(pages->CompListGrid, Qt::LeftButton);
    EXPECT_FALSE(pages->HighlightsGrid());
    // Setting the index in code does not emit activated, which QComboBox keeps for a choice made
    // by the user. The test emits it by hand to run the same path as a click.
    pages->CBCompLists->setCurrentIndex(0);
    emit pages->CBCompLists->activated(0);
    Turn();
    ASSERT_NE(pages->CompList, nullptr);
    ASSERT_TRUE(pages->HighlightsGrid());

    TQuarvoCxTableView* view = e->EditGrid()->QuarvoRootLevelView();
    const int level = view->QuarvoTable()->FindFieldIndex(QStringLiteral("WLEVEL"));
    const QColor marked(255, 199, 206);
    int above = 0;
    for (int r = 0; r < Rows(*e); ++r) {
        const double value = view->RecordOfViewRow(r)->GetValue(level).toDouble();
        SCOPED_TRACE(value);
        if (value > 50.5) ++above;
        // Comparing two truth values checks both directions at once: a level above the limit must
        // be marked, and a level of 50.5 or less must not be.
        EXPECT_EQ(Background(*e, r, "WLEVEL") == marked, value > 50.5);
        // REMARK is not a field of the list, so the mark has to stay on the single cell and not
        // spread over the row.
        EXPECT_NE(Background(*e, r, "REMARK"), marked);
    }
    // Without rows on both sides of the limit the loop above could pass while marking everything
    // or nothing.
    ASSERT_GT(above, 0);
    ASSERT_LT(above, 24);
    // Worked out once per record, not per painted cell.
    EXPECT_LE(pages->MarkCalculations(), Rows(*e));

    // The focused record's row on the page.
    int first = -1;
    // The loop ends as soon as first is set. The check that above is greater than 0 guarantees a
    // hit, so first is no longer -1 when it is used.
    for (int r = 0; r < Rows(*e) && first < 0; ++r)
        if (view->RecordOfViewRow(r)->GetValue(level).toDouble() > 50.5) first = r;
    view->TableView()->setCurrentIndex(view->TableView()->model()->index(first, Column(view, "WLEVEL")));
    Turn();
    ASSERT_EQ(pages->CompTreeList->topLevelItemCount(), 1);
    EXPECT_TRUE(pages->CompTreeList->topLevelItem(0)->text(0).contains(QStringLiteral("WLEVEL")));
    // The entry carries the field's index in the table as user data, so it can be tied to its
    // column without reading the text.
    EXPECT_EQ(pages->CompTreeList->topLevelItem(0)->data(0, Qt::UserRole).toInt(), level);

    // Unchecked: the marks go.
    QTest::mouseClick(pages->CompListGrid, Qt::LeftButton);
    for (int r = 0; r < Rows(*e); ++r)
        EXPECT_NE(Background(*e, r, "WLEVEL"), marked);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

// Checks both directions of the stored settings: values written before Open select page and list,
// and later choices are written back under the same data type.
TEST_F(MesPreviewPagesEditor, AStoredPageAndListComeBackAndAListTextWithoutColonShowsNothing)
{
    TYClass_MeasurementDataType* system =
        QuarvoMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QuarvoDemoWaterLevelType);
    AddAlertList(*system);
    // Written before Open because the editor has to find the values there. The lower case name
    // must still lead to the list page.
    RegWriteString(QStringLiteral("ChildWindows\\MesEdit"), QuarvoDemoWaterLevelType,
                   QStringLiteral("GraphicPage"), QStringLiteral("listcompare"));
    RegWriteString(QStringLiteral("ChildWindows\\MesEdit"), QuarvoDemoWaterLevelType,
                   QStringLiteral("CompareList"), QStringLiteral("Limits: Alert"));
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    TMES_PreviewPages* pages = e->PreviewPages();
    QTest::mouseClick(e->ActivePage()->ShowGraphics, Qt::LeftButton);
    EXPECT_EQ(pages->currentIndex(), mpp_ListCompare);
    EXPECT_EQ(pages->CBCompLists->currentText(), QStringLiteral("Limits: Alert"));
    // No activated signal was sent here, so the stored text alone must have been resolved to the
    // list object.
    EXPECT_NE(pages->CompList, nullptr);

    // The selector does not offer such a text by itself, so it is added as the last entry and then
    // chosen like any other.
    pages->CBCompLists->addItem(QStringLiteral("Limits Alert"));
    pages->CBCompLists->setCurrentIndex(pages->CBCompLists->count() - 1);
    emit pages->CBCompLists->activated(pages->CBCompLists->currentIndex());
    Turn();
    EXPECT_EQ(pages->CompListGroup, nullptr);
    EXPECT_EQ(pages->CompList, nullptr);
    EXPECT_EQ(pages->CompTreeList->topLevelItemCount(), 0);
    // The text is stored even though it leads to no list: the choice is kept as it was made.
    EXPECT_EQ(RegReadString(QStringLiteral("ChildWindows\\MesEdit"), QuarvoDemoWaterLevelType,
                            QStringLiteral("CompareList"), QString()),
              QStringLiteral("Limits Alert"));

    // The page changed by the user is stored by its name.
    pages->setCurrentIndex(mpp_IonBalance);
    EXPECT_EQ(RegReadString(QStringLiteral("ChildWindows\\MesEdit"), QuarvoDemoWaterLevelType,
                            QStringLiteral("GraphicPage"), QString()),
              QStringLiteral("IonBalance"));
    // Hidden again: the pages are cleared.
    QTest::mouseClick(e->ActivePage()->ShowGraphics, Qt::LeftButton);
    EXPECT_FALSE(pages->isVisibleTo(e));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

// A typed value calculates the record: the formula page lists the formula
// with its target, result and text.
TEST_F(MesPreviewPagesEditor, TheFormulaPageListsTheCalculationOfATypedValue)
{
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    e->EditorPages()->setCurrentIndex(e->PageOfDataType(QStringLiteral("TW1")));
    Turn();
    ASSERT_EQ(Rows(*e), 3);
    TMES_PreviewPages* pages = e->PreviewPages();
    QTest::mouseClick(e->ActivePage()->ShowGraphics, Qt::LeftButton);
    // The formula page is opened before the value is typed, so the calculation has to reach a page
    // that is already showing.
    pages->setCurrentIndex(mpp_Formulas);
    Click(*e, 102);
    QWidget* editor = Type(*e, 0, "PH", QStringLiteral("8"));
    ASSERT_NE(editor, nullptr);
    // Return ends the editing and commits the 8, and that commit is what starts the calculation.
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    ASSERT_EQ(pages->FormulaTreeList->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = pages->FormulaTreeList->topLevelItem(0);
    EXPECT_TRUE(row->text(0).endsWith(QStringLiteral("[COND]"))) << row->text(0).toStdString();
    EXPECT_EQ(row->text(2), QStringLiteral("PH*100"));
    // Column 1 holds the result, 8 * 100 = 800. It is compared as a number, so the way it is
    // formatted does not matter.
    EXPECT_EQ(row->text(1).toDouble(), 800.0) << row->text(1).toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

// The splitter dragged to 200 pixels: the next editor opens its analysis
// pages 200 pixels high.
TEST_F(MesPreviewPagesEditor, TheSplitterHeightComesBackInTheNextEditor)
{
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    QTest::mouseClick(e->ActivePage()->ShowGraphics, Qt::LeftButton);
    QSplitter* splitter = e->ActivePage()->GraphicSplitter;
    ASSERT_EQ(splitter->count(), 2);
    // The new sizes have to add up to the old total, or the splitter would spread the difference.
    // With a total of 600 they are 400 and 200.
    const int total = splitter->sizes().at(0) + splitter->sizes().at(1);
    splitter->setSizes({total - 200, 200});
    // setSizes does not emit splitterMoved, which stands for a handle moved by the user, so the
    // signal is sent by hand with the new position and handle 1.
    emit splitter->splitterMoved(total - 200, 1);
    // The first editor is closed before the next one opens, so the height can only come from what
    // was stored.
    Close(e);

    TMES_Editor* again = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_TRUE(again->ActivePage()->ShowGraphics->isChecked()) << "the box is kept too";
    ASSERT_TRUE(again->PreviewPages()->isVisibleTo(again));
    EXPECT_EQ(again->ActivePage()->GraphicSplitter->sizes().at(1), 200);
}

// A rule of the system's data type that a record breaks is listed for that
// record only, with its text and its expression as a user reads it.
TEST_F(MesPreviewPagesEditor, ThePlausibilityPageListsTheRulesTheFocusedRecordBreaks)
{
    TYClass_MeasurementDataType* system =
        QuarvoMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("TW1"));
    ASSERT_NE(system, nullptr);
    auto* rule = system->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
    rule->SetName(QStringLiteral("pH high"));
    // The rule names its field with the data type in front. The page has to show it in the short
    // form PH>7.3, which is checked in column 2 below.
    rule->SetFormula(QStringLiteral("$TW1:PH$>7.3"));
    rule->SetMessageMacro(QStringLiteral("The pH is high"));
    rule->SetPlausiType(pt_Error);
    // In this mode a formula that comes out true means the record breaks the rule, so a pH above
    // 7.3 is the one that gets listed.
    rule->SetPlausiMode(pm_UnPlausible);
    rule->SetPlausiEnabled(true);
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    e->EditorPages()->setCurrentIndex(e->PageOfDataType(QStringLiteral("TW1")));
    Turn();
    ASSERT_EQ(Rows(*e), 3);
    TMES_PreviewPages* pages = e->PreviewPages();
    QTest::mouseClick(e->ActivePage()->ShowGraphics, Qt::LeftButton);
    pages->setCurrentIndex(mpp_Plausibilities);
    TQuarvoCxTableView* view = e->EditGrid()->QuarvoRootLevelView();
    const int ph = view->QuarvoTable()->FindFieldIndex(QStringLiteral("PH"));
    for (int r = 0; r < Rows(*e); ++r) {
        const double value = view->RecordOfViewRow(r)->GetValue(ph).toDouble();
        SCOPED_TRACE(value);
        view->TableView()->setCurrentIndex(view->TableView()->model()->index(r, Column(view, "PH")));
        Turn();
        // Exactly 7.3 does not break the rule. A count of 0 after a row with an entry also shows
        // that the list is emptied when the focus moves on.
        ASSERT_EQ(pages->PlausiTreeList->topLevelItemCount(), value > 7.3 ? 1 : 0);
        if (value > 7.3) {
            const QTreeWidgetItem* row = pages->PlausiTreeList->topLevelItem(0);
            EXPECT_EQ(row->text(0), QStringLiteral("Error"));
            EXPECT_EQ(row->text(1), QStringLiteral("The pH is high"));
            EXPECT_EQ(row->text(2), QStringLiteral("PH>7.3"));
        }
    }
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}
