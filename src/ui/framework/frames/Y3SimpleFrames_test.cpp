#include "core/testsupport/CoreTestSupport.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/QuarvoValueListEditor.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

class NamedCollectionFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameTestClasses();
        TestCollection() = TestCollectionConfig();
        TestCollection().Options.CollectionClass = &TYTestFrame_Item::QClass;
        Root = TY_Quarvo::CreateRoot(TYTestFrame_Root::QClass);
        Root->SetUserClassName(QStringLiteral("Group"));
        auto* items = static_cast<TYTestFrame_Root*>(Root.get())->Collection();
        items->AddClassToCollection<TYTestFrame_Item>()->SetUserClassName(QStringLiteral("A"));
    }
    void TearDown() override { TestCollection() = TestCollectionConfig(); }
    ScopedClassRegistry Registry;
    QuarvoPtr<TY_Quarvo> Root;
    RecordingFrameHost Host;
};

TEST_F(NamedCollectionFrameTest, EditsTheNameAndListsTheItems)
{
    TYFRM_NamedCollection frame;
    frame.SetPropertyClassObject(Root.get(), &Host);
    frame.SetupEdits();
    auto* edit = frame.findChild<QLineEdit*>(QStringLiteral("EDName"));
    EXPECT_EQ(edit->text(), QStringLiteral("Group"));
    EXPECT_FALSE(frame.findChild<QWidget*>(QStringLiteral("pan_Top"))->isHidden());
    TYFRM_Collection* list = frame.CollectionFrame();
    EXPECT_EQ(list->objectName(), QStringLiteral("CollectionFrame"));
    EXPECT_EQ(list->SeriesView()->topLevelItemCount(), 1);
    EXPECT_EQ(list->GetPropertyClassObject(), Root->NamedCollectionItems());
    EXPECT_EQ(list->FrameHost(), &Host);
    edit->setText(QStringLiteral("Group 2 "));
    EXPECT_EQ(Root->GetUserClassName(), QStringLiteral("Group 2"));
    std::vector<RecordedFrameEvent> events = Host.Target.Flush();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Code, 208);
}

TEST_F(NamedCollectionFrameTest, HidesTheNameWhenTheCollectionAsks)
{
    TestCollection().Options.CollectionFrameOption = tcfb_HideNameInput;
    TYFRM_NamedCollection frame;
    frame.SetPropertyClassObject(Root.get(), &Host);
    frame.SetupEdits();
    EXPECT_TRUE(frame.findChild<QWidget*>(QStringLiteral("pan_Top"))->isHidden());
    EXPECT_EQ(frame.CollectionFrame()->SeriesView()->topLevelItemCount(), 1);
}

TEST(ValueListEditor, RowButtonsReportTheirOwnRowAlsoWhenScrolled)
{
    TQuarvoValueListEditor editor;
    editor.resize(300, 120);
    editor.SetShowButtons(true);
    EXPECT_EQ(editor.RowButton(1), nullptr) << "an empty grid gets no buttons";
    for (int i = 1; i <= 12; ++i)
        editor.AddRow(QStringLiteral("K%1").arg(i), QStringLiteral("V%1").arg(i));
    editor.SetShowButtons(true);
    editor.show();
    int reported = 0;
    editor.OnEditorButtonClick = [&](TQuarvoValueListEditor* E, int Row) {
        EXPECT_EQ(E, &editor);
        reported = Row;
    };
    editor.verticalScrollBar()->setValue(3);
    const int firstVisible = editor.rowAt(0);
    ASSERT_EQ(firstVisible, 3);
    QToolButton* button = editor.RowButton(firstVisible + 1);
    ASSERT_NE(button, nullptr);
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(reported, 4);
    editor.SetShowButtons(false);
    EXPECT_EQ(editor.RowButton(4), nullptr);
}

TEST(ValueListEditor, DeleteEmptiesOnlyTheValue)
{
    TQuarvoValueListEditor editor;
    editor.AddRow(QStringLiteral("K1"), QStringLiteral("V1"));
    editor.AddRow(QStringLiteral("K2"), QStringLiteral("V2"));
    editor.setCurrentCell(1, TQuarvoValueListEditor::colKey);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&editor, &del);
    EXPECT_EQ(editor.Key(2), QStringLiteral("K2"));
    EXPECT_TRUE(editor.Value(2).isEmpty());
    EXPECT_EQ(editor.Value(1), QStringLiteral("V1"));
    editor.SetShowDeleteImages(true);
    ASSERT_NE(editor.RowDeleteMark(1), nullptr);
    editor.RowDeleteMark(1)->click();
    EXPECT_TRUE(editor.Value(1).isEmpty());
    EXPECT_EQ(editor.Key(1), QStringLiteral("K1"));
}

}  // namespace
