#include "ui/framework/controls/TQuarvoListView.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

namespace {

class TYListTest_Item : public TY_Quarvo {
    QUARVO_CLASS(TYListTest_Item, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        LoadClassCollection(TYListTest_Item::QClass);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
};
QUARVO_CLASS_IMPL(TYListTest_Item)

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterQuarvoClass<TYListTest_Item>(303); }
    void Fill(std::initializer_list<const char*> Captions)
    {
        for (const char* c : Captions)
            view.AddSimpleItem(QString::fromUtf8(c));
    }
    void SelectRows(std::initializer_list<int> Rows)
    {
        view.clearSelection();
        for (int r : Rows)
            view.Item(r)->setSelected(true);
    }
    QStringList Captions() const
    {
        QStringList c;
        for (int i = 0; i < view.Count(); ++i)
            c << view.Item(i)->text(0);
        return c;
    }
    ScopedClassRegistry registry;
    TQuarvoListView view;
};

TEST_F(ListViewTest, MovedItemsAreTheSelectionUnlessTheDestinationIsSelected)
{
    Fill({"a", "b", "c", "d", "e"});
    TYE_ComCtrlListViewHandler& h = *view.ListViewHandler();
    EXPECT_EQ(h.GetItemsCount(), 5);
    SelectRows({1, 3});
    QList<int> moved;
    EXPECT_FALSE(h.GetMovedItems(3, moved)) << "the destination is one of the moved items";
    moved.clear();
    EXPECT_TRUE(h.GetMovedItems(2, moved));
    EXPECT_EQ(moved, (QList<int>{1, 3}));
    moved.clear();
    view.clearSelection();
    EXPECT_FALSE(h.GetMovedItems(2, moved)) << "nothing selected";
    h.SelectMovedItems(2, {1, 3});
    EXPECT_EQ(view.GetFirstSelectedIndex(), 2);
    EXPECT_EQ(view.GetLastSelectedIndex(), 3);
}

TEST_F(ListViewTest, DescriptorLines)
{
    TQuarvoTextList lines{{QStringLiteral("Depth   [DEPTH]"), nullptr},
                          {QStringLiteral("Grain size [mm]   [GRAIN]"), nullptr},
                          {QStringLiteral("No code"), nullptr}};
    view.AddDescItems(lines);
    ASSERT_EQ(view.Count(), 3);
    EXPECT_EQ(view.Item(0)->text(0), QStringLiteral("Depth"));
    EXPECT_EQ(view.Item(0)->text(1), QStringLiteral("DEPTH"));
    EXPECT_EQ(view.Item(1)->text(0), QStringLiteral("Grain size [mm]"));
    EXPECT_EQ(view.Item(1)->text(1), QStringLiteral("GRAIN"));
    EXPECT_EQ(view.Item(2)->text(0), QStringLiteral("No code"));
    EXPECT_EQ(view.Item(2)->text(1), QString());
    EXPECT_TRUE(view.updatesEnabled()) << "the update bracket was closed";
    EXPECT_EQ(view.FindItemByDesc(QStringLiteral("GRAIN")), view.Item(1));
    EXPECT_EQ(view.GetItemDescByCaption(QStringLiteral("depth"), true), QStringLiteral("DEPTH"));
    view.TrySelectItemByDesc(QStringLiteral("NONE"));
    EXPECT_EQ(view.SelectedDesc(), QStringLiteral("DEPTH")) << "an unknown code selects the first item";
    view.TrySelectItemByDesc(QStringLiteral("GRAIN"));
    EXPECT_EQ(view.SelectedName(), QStringLiteral("Grain size [mm]"));
}

TEST_F(ListViewTest, IndexesOfSelectionAndDrop)
{
    Fill({"a", "b", "c", "d", "e"});
    view.resize(300, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto centre = [this](int Row) { return view.visualItemRect(view.Item(Row)).center(); };
    EXPECT_EQ(view.GetDragDropDestinationIndex(centre(4).x(), centre(4).y()), 5) << "behind the last item";
    EXPECT_EQ(view.GetDragDropDestinationIndex(centre(2).x(), centre(2).y()), 2);
    EXPECT_EQ(view.GetDragDropDestinationIndex(5, view.viewport()->height() - 2), -1);
    EXPECT_EQ(view.GetFirstSelectedIndex(), -1);
    EXPECT_EQ(view.GetItemsDownIndex(), -1);
    SelectRows({1, 2});
    EXPECT_EQ(view.GetFirstUnSelectedIndex(), 3);
    SelectRows({4});
    EXPECT_EQ(view.GetFirstUnSelectedIndex(), -1);
    view.UnSelectAll();
    EXPECT_EQ(view.GetFirstSelectedIndex(), -1);
    EXPECT_EQ(view.currentItem(), nullptr);
}

TEST_F(ListViewTest, CaptionsMatchIgnoringCaseInEveryAlphabet)
{
    Fill({"Straße", "ÄRGER", "Éclat", "Sand"});
    EXPECT_EQ(view.FindItemByCaption(QStringLiteral("ärger"), true), view.Item(1));
    EXPECT_EQ(view.FindItemByCaption(QStringLiteral("éCLAT"), true), view.Item(2));
    EXPECT_EQ(view.FindItemByCaption(QStringLiteral("ärger"), false), nullptr);
    EXPECT_EQ(view.FindItemByCaption(QStringLiteral("SAND"), true), view.Item(3));
}

TEST_F(ListViewTest, CheckBoxesAndSorting)
{
    Fill({"b", "a", "c"});
    EXPECT_EQ(view.CheckedCount(), 0) << "no check boxes";
    view.CheckAllItems(true);
    EXPECT_EQ(view.CheckedCount(), 0);
    view.SetCheckboxes(true);
    view.CheckAllItems(true);
    EXPECT_EQ(view.CheckedCount(), 3);
    view.Item(0)->setText(1, QStringLiteral("10"));
    view.Item(1)->setText(1, QStringLiteral("x"));
    view.Item(2)->setText(1, QStringLiteral("2"));
    view.ExecuteCompareID(1);
    EXPECT_EQ(Captions(), (QStringList{"a", "c", "b"})) << "by number; not a number counts as 0";
    view.ExecuteCompareID(0);
    EXPECT_EQ(Captions(), (QStringList{"a", "b", "c"}));
}

TEST_F(ListViewTest, DeletedItemsAreDetachedFromTheirObjectsFirst)
{
    auto folder = TY_Quarvo::CreateRoot<TYListTest_Item>();
    for (const char* name : {"one", "two", "three"})
        folder->AddClassToCollection(TYListTest_Item::QClass)->SetPVString(1, QString::fromLatin1(name));
    folder->ListViewUI_Build(view.ListViewHandler());
    ASSERT_EQ(view.Count(), 3);
    auto* one = folder->CollectionClassItemByStringValue(1, QStringLiteral("one"), stst_CaseSensitive);
    auto* two = folder->CollectionClassItemByStringValue(1, QStringLiteral("two"), stst_CaseSensitive);
    ASSERT_TRUE(one->ListViewUI_HasConnection());
    EXPECT_EQ(view.FindItemByData(two, true, true), two->ListViewUI_ListItem());
    EXPECT_EQ(view.SelectedObjectClass(TYListTest_Item::QClass), two);
    view.ListViewHandler()->DeleteItems({one->ListViewUI_ListItem()});
    EXPECT_FALSE(one->ListViewUI_HasConnection());
    EXPECT_TRUE(two->ListViewUI_HasConnection());
    EXPECT_EQ(view.Count(), 2);
    QList<TY_Object*> selected;
    view.ListViewHandler()->GetSelectedClasses(selected);
    EXPECT_EQ(selected, QList<TY_Object*>{two});
    view.ListViewHandler()->Clear();
    EXPECT_FALSE(two->ListViewUI_HasConnection());
}

}  // namespace
