// The compare views over a small comparison tree built by hand: the display
// filters, the tool states, the actions the tools and drops set, and the
// record view's tools and label.
#include "ui/comparison/Quarvo_CompareViews.h"

#include "ui/comparison/Quarvo_CompareViewImages.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "model/comparison/Quarvo_ComparisonClasses.h"
#include "model/comparison/TY_QuarvoCompareObject.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"

#include <QHeaderView>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fixture's Node compares the result by address, so both have to speak of the same model
// object.
TY_Quarvo* ItemObject(const QTreeWidgetItem* Item)
{
    return TQuarvoClassCompareView::NodeObject(Item);
}

// Keeps one comparison tree per test. Only the root exists after construction; Pair and the
// element pointers stay null until BuildPair has run, so a test that uses Element, Actions or one
// of those pointers must call it first.
class CompareViews : public ::testing::Test {
protected:
    // The classes are registered before CreateRoot makes an object of one of them. GoogleTest
    // builds a new fixture for each test, so this runs once per test and no states or actions
    // carry over.
    CompareViews()
    {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoComparisonClasses();
        Objects = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareObjects>();
    }
    // Adds an element below Parent, or at the top level of Pair when Parent is null, so Pair must
    // already be set. Type decides the C++ class as well as the stored element type: only a
    // CmpEl_Record becomes a TYClass_QuarvoCompareElementRecord, and the record view tests rely on
    // that for their casts.
    TYClass_QuarvoCompareElement* Element(TYClass_QuarvoCompareElement* Parent, const char* Name,
                                          TCompareElementType Type, TClassCompareState D,
                                          TClassCompareState S)
    {
        TYClass_QuarvoCompareElement* e = nullptr;
        if (Type == CmpEl_DataTable || Type == CmpEl_LayerVersion)
            e = Parent ? Parent->AddChild<TYClass_QuarvoCompareElementTable>()
                       : Pair->AddElement<TYClass_QuarvoCompareElementTable>();
        else if (Type == CmpEl_Record)
            e = Parent ? Parent->AddChild<TYClass_QuarvoCompareElementRecord>()
                       : Pair->AddElement<TYClass_QuarvoCompareElementRecord>();
        else
            e = Parent ? Parent->AddChild<TYClass_QuarvoCompareElement>()
                       : Pair->AddElement<TYClass_QuarvoCompareElement>();
        e->SetElementName(QString::fromLatin1(Name));
        e->SetElementType(Type);
        // The destination's state comes first, then the source's. A record found only in the
        // source is therefore ccmpst_MissingClass, ccmpst_NewClass.
        e->SetCompareStates(D, S);
        return e;
    }
    // B1 with two layer groups: "Equal" whose one table is the same, and
    // "Layers" with a changed, a source-only and a destination-only record.
    void BuildPair()
    {
        // Has to come first, because the groups below are added with a null parent and go straight
        // into Pair.
        Pair = Objects->AddClassToCollection<TYClass_QuarvoCompareObject>();
        Pair->SetDestObjectName(QStringLiteral("B1"));
        Pair->SetSourceObjectName(QStringLiteral("B1"));
        // The order of the two groups matters: the display test reaches this one as
        // Pair->Element(0) and "Layers" as Pair->Element(1).
        auto* equal = Element(nullptr, "Equal", CmpEl_LayerDataGroup, ccmpst_SameClass, ccmpst_SameClass);
        Element(equal, "Same table", CmpEl_DataTable, ccmpst_SameClass, ccmpst_SameClass);
        auto* group = Element(nullptr, "Layers", CmpEl_LayerDataGroup, ccmpst_SameClassChildsDifferent,
                              ccmpst_SameClassChildsDifferent);
        Table = Element(group, "Layer table", CmpEl_DataTable, ccmpst_SameClassChildsDifferent,
                        ccmpst_SameClassChildsDifferent);
        Changed = Element(Table, "2.50", CmpEl_Record, ccmpst_SameClassPropsDifferent,
                          ccmpst_SameClassPropsDifferent);
        // One-sided records carry mirrored states: "4.00" is missing in the destination and new in
        // the source, "6.00" the other way round. The tools are expected to tell adding from
        // deleting by this.
        SourceOnly = Element(Table, "4.00", CmpEl_Record, ccmpst_MissingClass, ccmpst_NewClass);
        DestOnly = Element(Table, "6.00", CmpEl_Record, ccmpst_NewClass, ccmpst_MissingClass);
        Same = Element(Table, "1.00", CmpEl_Record, ccmpst_SameClass, ccmpst_SameClass);
    }
    // Walks the whole tree, hidden items included, because the iterator has no filter flag; a node
    // hidden by the display filter is still found. Returns null when the object has no node. The
    // callers dereference the result at once, so the object must be part of the connected tree.
    QTreeWidgetItem* Node(TQuarvoClassCompareView& View, const TY_Quarvo* Object)
    {
        for (QTreeWidgetItemIterator it(View.TreeList()); *it; ++it)
            if (ItemObject(*it) == Object) return *it;
        return nullptr;
    }
    // Replaces the selection instead of adding to it, so each step starts from a known state. The
    // parameter hides the fixture's member of the same name; inside this method Objects is the
    // list to select.
    void SelectOnly(TQuarvoClassCompareView& View, std::initializer_list<const TY_Quarvo*> Objects)
    {
        View.TreeList()->clearSelection();
        for (const TY_Quarvo* o : Objects)
            Node(View, o)->setSelected(true);
    }
    // The order is fixed: changed, source-only, destination-only, equal. The expected lists in the
    // tests are written in the same order.
    QList<TCompareElementAction> Actions() const
    {
        return {Changed->ElementAction(), SourceOnly->ElementAction(), DestOnly->ElementAction(),
                Same->ElementAction()};
    }

    // Root of the tree the raw pointers below point into. The views are locals of the test bodies,
    // so they are destroyed before this root.
    QuarvoPtr<TYClass_QuarvoCompareObjects> Objects;
    TYClass_QuarvoCompareObject* Pair = nullptr;
    TYClass_QuarvoCompareElement* Table = nullptr;
    TYClass_QuarvoCompareElement* Changed = nullptr;
    TYClass_QuarvoCompareElement* SourceOnly = nullptr;
    TYClass_QuarvoCompareElement* DestOnly = nullptr;
    TYClass_QuarvoCompareElement* Same = nullptr;
};

}  // namespace

// Needs no fixture: the style functions take just a state, without a view or a tree.
TEST(CompareViewStyles, EachStateHasItsColourFontAndImage)
{
    struct Case {
        TClassCompareState State;
        QRgb Colour;
        bool Bold, Italic;
        qint32 Image;
    };
    const Case cases[] = {
        {ccmpst_Unknown, 0x000000, false, false, -1},
        {ccmpst_SameClass, 0x008000, false, false, PR_Equal},
        {ccmpst_SameClassChildsDifferent, 0xFF0000, false, false, PR_NotEqualRed},
        {ccmpst_SameClassPropsDifferent, 0xFF0000, true, false, PR_NotEqualRed},
        {ccmpst_NewClass, 0x000080, true, false, PR_Close},
        {ccmpst_NewChildClass, 0x5151FF, false, false, PR_RectangleBlue},
        {ccmpst_MissingClass, 0xC0C0C0, true, true, PR_PlusBlue},
        {ccmpst_MissingChildClass, 0xC0C0C0, false, true, PR_RectangleBlue},
        {ccmpst_DifferentItemsOrder, 0xFF0000, false, false, PR_CompareDiffOrder},
    };
    for (const Case& c : cases) {
        const TCompareStateStyle s = CompareStateStyle(c.State);
        // rgb() carries the alpha in its top byte, so an opaque green comes back as 0xFF008000;
        // the mask cuts that to 0x008000 for the comparison with the table.
        EXPECT_EQ(s.Color.rgb() & 0xFFFFFF, c.Colour) << int(c.State);
        EXPECT_EQ(s.Bold, c.Bold) << int(c.State);
        EXPECT_EQ(s.Italic, c.Italic) << int(c.State);
        EXPECT_EQ(s.Image, c.Image) << int(c.State);
    }
    // The record view colours only five states; the others stay black.
    EXPECT_EQ(CompareRecordValueStyle(ccmpst_SameClassChildsDifferent).Color, QColor(Qt::black));
    EXPECT_EQ(CompareRecordValueStyle(ccmpst_MissingClass).Color, QColor(0xC0, 0xC0, 0xC0));
}

// Goes through three filters on one connected view, so each step also proves that the filter
// before it is undone where it no longer applies.
TEST_F(CompareViews, AllDifferencesHidesTheEqualGroupAndKeepsTheDifferingOne)
{
    BuildPair();
    TQuarvoClassCompareView view;
    view.InitClassConnection(Objects.get());
    view.SetClassCompareDisplay(ccmpstd_AllDiffs);
    // The filter was set by code and not by a click, so this checks that the header's button
    // follows.
    EXPECT_TRUE(view.CompareHeader()->FDiffsButton->isChecked());
    EXPECT_TRUE(Node(view, Pair->Element(0))->isHidden()) << "the all-equal group";
    EXPECT_FALSE(Node(view, Pair->Element(1))->isHidden()) << "the group with a differing child";
    // isHidden gives the item's own flag and not that of its parents. The equal record is hidden
    // by itself here, below a table that stays shown.
    EXPECT_TRUE(Node(view, Same)->isHidden());
    EXPECT_FALSE(Node(view, Changed)->isHidden());
    EXPECT_FALSE(Node(view, Table)->isHidden());
    // Only new data: the changed record goes, the group stays for its new ones.
    view.SetClassCompareDisplay(ccmpstd_New);
    // The changed record exists on both sides and has no new state, while the source-only one is
    // ccmpst_NewClass on the source side.
    EXPECT_TRUE(Node(view, Changed)->isHidden());
    EXPECT_FALSE(Node(view, SourceOnly)->isHidden());
    view.SetClassCompareDisplay(ccmpstd_All);
    EXPECT_TRUE(view.CompareHeader()->FAllButton->isChecked());
    // The iterator visits hidden items too, so a node left over from one of the earlier filters
    // would fail here.
    for (QTreeWidgetItemIterator it(view.TreeList()); *it; ++it)
        EXPECT_FALSE((*it)->isHidden());
    // The model objects know whether they have a node in a view. The connection is ended while the
    // view still exists, so that the check after it sees the result of this call and not of the
    // view's destructor.
    view.ClearClassConnection();
    EXPECT_FALSE(Objects->TreeViewUI_HasConnection()) << "no object keeps a node of the view";
}

// Tools 4 and 6 work on the selection, 5, 7 and 8 on all nodes. Each sets the element actions,
// then raises OnExecuteUpdate and last OnToolClick, so a handler of the update can already read
// the actions.
TEST_F(CompareViews, ToolsFollowTheSelectionAndSetTheActionsBeforeTheUpdate)
{
    BuildPair();
    TQuarvoClassCompareView view;
    view.SetShowToolsPanel(true);
    view.InitClassConnection(Objects.get());
    QStringList events;
    view.OnExecuteUpdate = [&](QObject*, int Tag) {
        events << QStringLiteral("update %1").arg(Tag);
        // Checked inside the handler, since after the click nothing would show whether the action
        // was set before or after the event. The tag is tested because the same handler also runs
        // for the later tools, and tool 7 leaves this record without an action.
        if (Tag == 4) EXPECT_EQ(Changed->ElementAction(), CmpElAction_Source2Dest);
    };
    view.OnToolClick = [&](QObject*, int Tag) { events << QStringLiteral("click %1").arg(Tag); };

    SelectOnly(view, {Same});
    EXPECT_FALSE(view.ToolEnabled(4)) << "only an equal node selected";
    EXPECT_FALSE(view.ToolEnabled(6));
    EXPECT_TRUE(view.ToolEnabled(5) && view.ToolEnabled(7) && view.ToolEnabled(8)) << "on all nodes";
    // One differing node is enough to enable the tool; the equal one selected with it does not
    // block it.
    SelectOnly(view, {Changed, Same});
    // Stops the test here on failure, because a click on a disabled button does nothing and the
    // checks after it would only mislead.
    ASSERT_TRUE(view.ToolEnabled(4));
    view.show();
    // The one real mouse click covers the way from the button to the tool; the later steps call
    // ToolClick directly.
    QTest::mouseClick(view.CompareTools()->FUpdateSelectedButton, Qt::LeftButton);
    EXPECT_EQ(events, (QStringList{"update 4", "click 4"}));
    // The equal record was selected too but gets no action, and the source-only record, which was
    // not selected, is left alone.
    EXPECT_EQ(Actions(), (QList<TCompareElementAction>{CmpElAction_Source2Dest, CmpElAction_Nothing,
                                                       CmpElAction_Nothing, CmpElAction_Nothing}));

    struct Case {
        int Tag;
        QList<TCompareElementAction> Expected;
    };
    // The rows run one after another on the same tree, so they also prove that a tool resets what
    // the one before it set. After tool 5 the changed record holds Source2Dest, and tool 7 must
    // bring it back to Nothing. Tool 6 comes last and has to wipe all three actions of tool 8, as
    // the selection is still Changed and Same.
    const Case cases[] = {
        {5, {CmpElAction_Source2Dest, CmpElAction_Source2Dest, CmpElAction_Nothing, CmpElAction_Nothing}},
        {7, {CmpElAction_Nothing, CmpElAction_Nothing, CmpElAction_DeleteDest, CmpElAction_Nothing}},
        {8, {CmpElAction_Source2Dest, CmpElAction_Source2Dest, CmpElAction_DeleteDest, CmpElAction_Nothing}},
        // Selected only, and the selection holds no destination-only node.
        {6, {CmpElAction_Nothing, CmpElAction_Nothing, CmpElAction_Nothing, CmpElAction_Nothing}},
    };
    for (const Case& c : cases) {
        view.ToolClick(c.Tag);
        EXPECT_EQ(Actions(), c.Expected) << c.Tag;
    }
    // The header's tools only filter or go back: the actions stay.
    Changed->SetElementAction(CmpElAction_Assign);
    events.clear();
    for (int tag : {1, 2, 3})
        view.ToolClick(tag);
    // Tools 4 to 8 never set Assign in the steps above, so a reset or an overwrite by a header
    // tool would show here.
    EXPECT_EQ(Changed->ElementAction(), CmpElAction_Assign);
    // The exact list also proves that no update event was raised.
    EXPECT_EQ(events, (QStringList{"click 1", "click 2", "click 3"}));
}

// DropTool answers which tool a drop on a node and column would run, with 0 for none; DropOn
// carries it out. The tests ask DropTool for the choice and use DropOn only for the effect.
TEST_F(CompareViews, ADropActsAsATool)
{
    BuildPair();
    TQuarvoClassCompareView view;
    view.DrawSimpleRootNode = true;
    view.SetDragDropSupport(true);
    // The view is connected to the table itself, so the table is the root. Node(view, Table) needs
    // a node for it, hence DrawSimpleRootNode is set before the connection is made.
    view.InitClassConnection(Table);
    QList<int> updates;
    view.OnExecuteUpdate = [&](QObject*, int Tag) { updates << Tag; };
    // A drag starts only in column 2, the source side; the drop goes to column 0, the destination
    // side.
    EXPECT_TRUE(view.CanStartDrag(2));
    EXPECT_FALSE(view.CanStartDrag(0));
    EXPECT_FALSE(view.CanStartDrag(1));

    SelectOnly(view, {Table});
    EXPECT_EQ(view.DropTool(Node(view, Table), 0), 0) << "the root's state is 2: no drop";
    // Changes the model without rebuilding or refreshing the view, so the next answer must come
    // from the object's present state.
    Table->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    EXPECT_EQ(view.DropTool(Node(view, Table), 0), 8) << "the shown root takes the table over";
    EXPECT_EQ(view.DropTool(Node(view, Table), 2), 0) << "only onto the left column";
    struct Case {
        TYClass_QuarvoCompareElement* Target;
        int Tool;
    };
    // The tool follows from the target's states: differing or source-only nodes are copied with 4,
    // a destination-only node is deleted with 6, and an equal node takes no drop.
    for (const Case& c : {Case{Changed, 4}, Case{SourceOnly, 4}, Case{DestOnly, 6}, Case{Same, 0}}) {
        SelectOnly(view, {c.Target});
        EXPECT_EQ(view.DropTool(Node(view, c.Target), 0), c.Tool) << c.Target->ElementName().toStdString();
    }
    // Not the single selected node: the drop does nothing.
    SelectOnly(view, {Changed, SourceOnly});
    // Changed would give tool 4 if it were the only one selected; with two nodes selected the same
    // drop must raise no update.
    view.DropOn(Node(view, Changed), 0);
    EXPECT_TRUE(updates.isEmpty());
    SelectOnly(view, {DestOnly});
    view.DropOn(Node(view, DestOnly), 0);
    EXPECT_EQ(updates, QList<int>{6});
    EXPECT_EQ(DestOnly->ElementAction(), CmpElAction_DeleteDest);
}

// BuildPair is not called, so the root is connected without a single pair below it.
TEST_F(CompareViews, AnEmptyViewShowsNothingAndEnablesNoTool)
{
    TQuarvoClassCompareView view;
    view.InitClassConnection(Objects.get());
    view.Clear();
    view.SetToolStates();
    // Only tags 4 to 8 are really tested here: for 9 and 10 the second condition is false, so
    // those two pass whatever their state. The loop after the disconnect tests all seven.
    for (int tag = 4; tag <= 10; ++tag)
        EXPECT_FALSE(view.ToolEnabled(tag) && tag < 9) << tag;
    view.ClearClassConnection();
    for (int tag = 4; tag <= 10; ++tag)
        EXPECT_FALSE(view.ToolEnabled(tag)) << tag;
    EXPECT_EQ(view.TreeList()->topLevelItemCount(), 0);
    TQuarvoCompareRecordView record;
    // A null record is a valid call and leaves the record view without tools and without a
    // caption.
    record.InitClassConnection(nullptr);
    for (int tag = 4; tag <= 10; ++tag)
        EXPECT_FALSE(record.ToolEnabled(tag)) << tag;
    EXPECT_TRUE(record.CompareTools()->FToolsCaption->text().isEmpty());
}

// With a tree 598 wide and a caption 90 wide, the middle column gets 100, half is (598 - 100) / 2
// = 249, the left column gets 224 and the right one 249.
TEST_F(CompareViews, TheMiddleColumnFitsItsCaptionAndTheSidesShareTheRest)
{
    TQuarvoClassCompareView view;
    view.resize(600, 300);
    view.show();
    // The widths are read only after the window is exposed, when the tree has its laid-out size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Measured through the view itself, so the expected width holds for whatever font the test
    // machine uses.
    const int middle = view.TextWidth(GetResString(1201)) + 10;
    const int half = (view.TreeList()->width() - middle) / 2;
    EXPECT_EQ(view.TreeList()->columnWidth(1), middle);
    EXPECT_EQ(view.TreeList()->columnWidth(0), half - 25);
    EXPECT_EQ(view.TreeList()->columnWidth(2), half);
}

namespace {

// Adds field values to the records of the same tree. TEST_F takes the suite's name from the
// fixture class, so the record view's tests form a suite of their own.
class CompareRecordView : public CompareViews {
protected:
    // Adds one field to Record. The caller gives only the destination's state D; the source's
    // state is derived from it.
    TYClass_QuarvoCompareElementRecordValue* Value(TYClass_QuarvoCompareElement& Record, const char* Field,
                                                   const char* Dest, const char* Source, TClassCompareState D)
    {
        auto* v = Record.AddChild<TYClass_QuarvoCompareElementRecordValue>();
        v->SetFieldLong(QString::fromLatin1(Field));
        v->SetDestValue(QString::fromLatin1(Dest));
        v->SetSourceValue(QString::fromLatin1(Source));
        // New and missing swap sides, every other state is the same on both. A value with the
        // destination "" and the source "dry" is passed as ccmpst_MissingClass and gets
        // ccmpst_NewClass for the source.
        const TClassCompareState s = D == ccmpst_NewClass       ? ccmpst_MissingClass
                                     : D == ccmpst_MissingClass ? ccmpst_NewClass
                                                                : D;
        v->SetCompareStates(D, s);
        return v;
    }
};

}  // namespace

TEST_F(CompareRecordView, ADestinationOnlyRecordOffersOnlyItsDeletion)
{
    BuildPair();
    Value(*DestOnly, "Depth to", "6.00", "", ccmpst_NewClass);
    TQuarvoCompareRecordView view;
    // The cast holds because Element creates this class for each CmpEl_Record; the fixture only
    // keeps base pointers.
    view.InitClassConnection(static_cast<TYClass_QuarvoCompareElementRecord*>(DestOnly));
    // No filter was set here: the record view starts with the differences.
    EXPECT_TRUE(view.CompareHeader()->FDiffsButton->isChecked());
    EXPECT_TRUE(view.ToolEnabled(9));
    EXPECT_FALSE(view.ToolEnabled(10));
    // The view is never shown in this test, so isVisible would be false for every button.
    // isVisibleTo asks whether the button would appear once the view does.
    EXPECT_TRUE(view.CompareTools()->Button(9)->isVisibleTo(&view));
    EXPECT_FALSE(view.CompareTools()->Button(4)->isVisibleTo(&view));
    EXPECT_EQ(view.CompareTools()->FToolsCaption->text(), GetResString(6184));
    EXPECT_EQ(view.CompareTools()->FToolsCaption->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_EQ(view.DropTool(view.TreeList()->topLevelItem(0), 1), 0) << "no drop on a one-sided record";
    QList<int> updates;
    view.OnExecuteUpdate = [&](QObject*, int Tag) { updates << Tag; };
    // The whole record is deleted, so the action is expected on the record and not on its values.
    view.ToolClick(9);
    EXPECT_EQ(DestOnly->ElementAction(), CmpElAction_DeleteDest);
    EXPECT_EQ(updates, QList<int>{9});

    // The source-only record: only its adding, and it reads as new.
    Value(*SourceOnly, "Depth to", "", "4.00", ccmpst_MissingClass);
    // Connects the same view to another record without clearing it first; tools and caption must
    // switch over completely.
    view.InitClassConnection(static_cast<TYClass_QuarvoCompareElementRecord*>(SourceOnly));
    EXPECT_TRUE(view.ToolEnabled(10));
    EXPECT_FALSE(view.ToolEnabled(9));
    EXPECT_EQ(view.CompareTools()->FToolsCaption->text(), GetResString(6183));
}

TEST_F(CompareRecordView, ValuesAreTakenOverOneByOne)
{
    BuildPair();
    // The order of these four calls gives the row numbers used below: depth 0, soil 1, note 2,
    // colour 3.
    auto* depth = Value(*Changed, "Depth to", "2.50", "2.50", ccmpst_SameClass);
    auto* soil = Value(*Changed, "Soil", "S", "G", ccmpst_SameClassPropsDifferent);
    auto* note = Value(*Changed, "Note", "", "dry", ccmpst_MissingClass);
    auto* colour = Value(*Changed, "Colour", "brown", "", ccmpst_NewClass);
    TQuarvoCompareRecordView view;
    auto* record = static_cast<TYClass_QuarvoCompareElementRecord*>(Changed);
    view.InitClassConnection(record);
    EXPECT_TRUE(view.TreeList()->topLevelItem(0)->isHidden()) << "All differences hides the equal value";
    EXPECT_EQ(view.CompareTools()->FToolsCaption->text(), GetResString(6180));
    // Tools 9 and 10 act on a whole one-sided record, and this one exists on both sides.
    EXPECT_FALSE(view.ToolEnabled(9) || view.ToolEnabled(10));
    EXPECT_FALSE(view.ToolEnabled(4)) << "nothing selected";
    EXPECT_TRUE(view.ToolEnabled(5) && view.ToolEnabled(7) && view.ToolEnabled(8));

    view.TreeList()->topLevelItem(1)->setSelected(true);
    ASSERT_TRUE(view.ToolEnabled(4));
    view.ToolClick(4);
    // The record only says that its details change; which fields are taken over is held by the
    // actions of the single values.
    EXPECT_EQ(record->ElementAction(), CmpElAction_UpdateDetails);
    EXPECT_EQ(soil->ElementAction(), CmpElAction_Source2Dest);
    EXPECT_EQ(note->ElementAction(), CmpElAction_Nothing) << "not selected";
    view.ToolClick(7);
    EXPECT_EQ(soil->ElementAction(), CmpElAction_Nothing) << "every value reset first";
    // Soil differs on both sides, so tool 7 has nothing to delete there and the action left by
    // tool 4 must be gone.
    EXPECT_EQ(colour->ElementAction(), CmpElAction_DeleteDest);
    EXPECT_EQ(depth->ElementAction(), CmpElAction_Nothing);
    view.ToolClick(8);
    // Taking over everything is expressed by one action on the record, in contrast to the
    // UpdateDetails of tool 4.
    EXPECT_EQ(record->ElementAction(), CmpElAction_Assign);

    // A drop from the source column onto the same selected value's target cell.
    EXPECT_TRUE(view.CanStartDrag(2));
    EXPECT_FALSE(view.CanStartDrag(1));
    view.TreeList()->clearSelection();
    // Moves the selection from soil to note, which is missing in the destination and can therefore
    // be copied there.
    view.TreeList()->topLevelItem(2)->setSelected(true);
    EXPECT_EQ(view.DropTool(view.TreeList()->topLevelItem(2), 1), 4);
    // In this view column 0 is no drop target; the destination's values stand in column 1.
    EXPECT_EQ(view.DropTool(view.TreeList()->topLevelItem(2), 0), 0);
    EXPECT_EQ(view.DropTool(view.TreeList()->topLevelItem(3), 1), 0) << "not the selected one";

    // All elements shows the equal value again; the refreshed texts show.
    view.ToolClick(2);
    // setChecked does not emit clicked, so the tool has to be run by hand afterwards to apply the
    // filter.
    view.CompareHeader()->FAllButton->setChecked(true);
    view.ToolClick(2);
    EXPECT_FALSE(view.TreeList()->topLevelItem(0)->isHidden());
    soil->SetDestValue(QStringLiteral("G"));
    soil->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
    // The texts are compared after an explicit refresh, with the connection and the row order
    // unchanged, so soil is still row 1.
    view.RefreshView();
    EXPECT_EQ(view.TreeList()->topLevelItem(1)->text(1), QStringLiteral("G"));
}
