// A user's road through the measurement editor in the program's main window
// on the demo database: the tree opened down to Demo 1's measuring point,
// Enter opens the editor on the groundwater page, a typed level is stored,
// another is undone, a new record saved and three records deleted of which
// the approved one is kept. Under Xvfb (CTest quarvo_uimeasurements_
// screenshots) the main window with the editor in edit mode is left as
// <build>/screenshots/measurement-editor.png.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/measurements/editor/FRM_MesValueExtension.h"
#include "ui/measurements/editor/TQuarvoMesdataTimeLineRuler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeWidget>

using namespace MesEditorTest;

namespace {

class MeasurementScreenshots : public MesEditorScreenshotFixture {
protected:
    static QTreeWidgetItem* ItemOf(const TYOM_Elementar& Node)
    {
        return static_cast<QTreeWidgetItem*>(Node.TreeViewUI_TreeNode());
    }
    // The tree opened down to Demo 1's measuring point, Enter on it: the
    // editor the node's default method opens.
    TMES_Editor* OpenByEnter()
    {
        TYOMDB_MesPoint* point = MesPoint(QStringLiteral("Demo 1"));
        EXPECT_NE(point, nullptr);
        if (!point) return nullptr;
        TQuarvoTreeView* tree = OM->DB_TreeView;
        tree->setCurrentItem(ItemOf(*point));
        tree->scrollToItem(ItemOf(*point));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        Turn();
        auto* editor = dynamic_cast<TMES_Editor*>(Handler->Methods().FindMethodForm(CWT_MESEditor));
        EXPECT_NE(editor, nullptr) << "Enter opens the measuring point's default method";
        return editor;
    }
    static void ClickButton(TMES_Editor& E, qint32 Tag)
    {
        TQuarvoSpeedButton* button = E.Button(Tag);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << Tag;
        QTest::mouseClick(button, Qt::LeftButton);
        Turn();
    }
    static void Down(TMES_Editor& E)
    {
        QTest::keyClick(E.EditGrid()->QuarvoRootLevelView()->TableView(), Qt::Key_Down);
        Turn();
    }
};

}  // namespace

TEST_F(MeasurementScreenshots, ATypedLevelIsStoredAndAnotherUndone)
{
    TMES_Editor* e = OpenByEnter();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->MethodVisible());
    EXPECT_EQ(e->EditorPages()->tabText(e->EditorPages()->currentIndex()), QStringLiteral("Groundwater"));
    EXPECT_EQ(Rows(*e), 24);
    ClickButton(*e, 102);
    ASSERT_TRUE(e->IsInEditMode());
    TYClass_Record* record = View(*e)->RecordOfViewRow(1);
    const qint64 smpid = record->GetValue(mrf_SMPID).toLongLong();
    QWidget* editor = Type(*e, 1, "WLEVEL", QStringLiteral("12,5"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    Down(*e);
    EXPECT_DOUBLE_EQ(Stored().at(smpid).Level.toDouble(), 12.5) << "a second connection reads it";
    editor = Type(*e, 1, "WLEVEL", QStringLiteral("33"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    Dialogs.Answers = {mrYes};
    ClickButton(*e, 104);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("All changes in the current data record will be lost!")), 1);
    EXPECT_DOUBLE_EQ(Stored().at(smpid).Level.toDouble(), 12.5);
    EXPECT_EQ(Cell(*e, 1, "WLEVEL"), QStringLiteral("12,50"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

TEST_F(MeasurementScreenshots, ARecordIsAddedAndTheApprovedOneOutlivesTheDelete)
{
    TMES_Editor* e = OpenByEnter();
    ASSERT_NE(e, nullptr);
    ClickButton(*e, 102);
    ClickButton(*e, 122);
    TQuarvoCxTableView* view = View(*e);
    const int row = view->ViewRowOf(view->FocusedQuarvoRecord());
    ASSERT_GE(row, 0);
    for (const auto& [field, text] : {std::pair{"SMPDATE", "15.01.2026"}, std::pair{"WLEVEL", "50,21"},
                                      std::pair{"REMARK", "new logger"}}) {
        QWidget* editor = Type(*e, row, field, QString::fromLatin1(text));
        ASSERT_NE(editor, nullptr) << field;
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
    }
    ClickButton(*e, 103);
    EXPECT_EQ(Stored().size(), 25u);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    // Every caption fits its column, the level's long one too.
    for (const char* field : {"SMPDATE", "WLEVEL", "REMARK"}) {
        const int c = Column(view, field);
        QTableView* table = view->IsFixedColumn(c) ? view->FixedView() : view->TableView();
        const QString caption = table->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(table->columnWidth(c), table->fontMetrics().horizontalAdvance(caption))
            << caption.toStdString();
    }

    if (!WidgetTest::ScreenshotFolder().isEmpty()) {
        view->SetFocusedQuarvoRecordIndex(3);
        // The grid as it opened, not scrolled to the remark typed last.
        view->TableView()->horizontalScrollBar()->setValue(0);
        WidgetTest::SaveScreenshot(OM.get(), QStringLiteral("measurement-editor"));
    }

    // Three records with the approved one: two go, one message tells of it.
    QItemSelectionModel* selection = view->TableView()->selectionModel();
    QAbstractItemModel* model = view->TableView()->model();
    int approved = -1;
    for (int r = 0; r < model->rowCount() && approved < 0; ++r)
        if (Cell(*e, r, "REMARK") == QLatin1String("approved")) approved = r;
    ASSERT_GE(approved, 0);
    selection->clearSelection();
    for (int r : {approved, approved + 1, approved + 2})
        selection->select(model->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Dialogs.Answers = {mrYes};
    ClickButton(*e, 124);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("1 data records are write protected and were not deleted.")), 1);
    EXPECT_EQ(Stored().size(), 23u);
    EXPECT_EQ(Rows(*e), 23);
}

// The time ruler over the 24 monthly levels: the left handle dragged by the
// mouse to July 2025 leaves the last six months in the grid. The window as
// screenshots/measurement-editor-ruler.png.
TEST_F(MeasurementScreenshots, TheRulersLeftHandleDraggedToJulyShowsTheLastSixMonths)
{
    TMES_Editor* e = OpenByEnter();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Rows(*e), 24);
    TQuarvoMesdataTimeLineRuler* ruler = e->ActivePage()->TimeLineRuler;
    ASSERT_TRUE(ruler->isVisible());
    double july = 0;
    ASSERT_TRUE(TryEncodeDate(2025, 7, 1, july));
    const int target = ruler->Math().StartPosOf(RulerMinutesOfDate(july));
    QWidget* handle = ruler->FRulerLeft;
    const QPoint grip(5, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    // Three moves of the real mouse, each in the handle's place of the moment.
    for (int step : {target / 3, target / 3, target - 2 * (target / 3)}) {
        const QPointF local(grip.x() + step, grip.y());
        QMouseEvent move(QEvent::MouseMove, local, handle->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        EXPECT_EQ(Rows(*e), 24) << "no reload during the drag";
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip);
    Turn();
    EXPECT_EQ(ruler->RulerStart(), target);
    EXPECT_EQ(Rows(*e), 6);
    EXPECT_EQ(ruler->LoadedRecordCount(), 6);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(OM.get(), QStringLiteral("measurement-editor-ruler"));
}

// The value extensions of a level: the box under the grid shows the frame,
// a character and a remark are chosen in edit mode. The window as
// screenshots/measurement-value-extension.png.
TEST_F(MeasurementScreenshots, TheValueExtensionFrameOfALevel)
{
    TMES_Editor* e = OpenByEnter();
    ASSERT_NE(e, nullptr);
    QCheckBox* box = e->ActivePage()->ShowExtParams;
    ASSERT_TRUE(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    Turn();
    TYFRM_MesValueExtension* frame = e->ActivePage()->ExtMesValFrame;
    ASSERT_TRUE(frame->isVisible());
    ClickButton(*e, 102);
    TQuarvoCxTableView* view = View(*e);
    QTableView* table = view->TableView();
    const int level = Column(view, "WLEVEL");
    table->setCurrentIndex(table->model()->index(2, level));
    Turn();
    ASSERT_EQ(frame->FieldIndex(), view->QuarvoTable()->FindFieldIndex(QStringLiteral("WLEVEL")));
    ASSERT_TRUE(frame->EMesChar->isEnabled());
    frame->EMesChar->setCurrentIndex(1);
    emit frame->EMesChar->activated(1);
    frame->EMesComment->setFocus();
    QTest::keyClicks(frame->EMesComment, QStringLiteral("below the logger's range"));
    Turn();
    const TMEMClass_MesValueExtension* ext = view->RecordOfViewRow(2)->GetValueExtRead(frame->FieldIndex());
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->MesChar(), QStringLiteral("<"));
    EXPECT_EQ(ext->MesComment(), QStringLiteral("below the logger's range"));
    EXPECT_TRUE(view->EditRecordModified());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(OM.get(), QStringLiteral("measurement-value-extension"));
}
