// The window's quick view: the mode and its status bar, switching by key and
// command, the tree's selection of a folder (thumbnails, loaders) and of a
// layout (the page), the object manager's selection, the change codes and
// the commands on the current layout.
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "graphics/quickview/TYClass_FavouredLayouts.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/graphics/GraphicEditorQuickViewFixture_test.h"
#include "ui/graphics/GrfDialogs.h"
#include "ui/graphics/TGRF_PropertyPanel.h"
#include "ui/graphics/TQV_ThumbView.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/main/TYOM_Elementar.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace GraphicEditorTest;

namespace {

// An object of a folder whose name cannot be had: its cell's drawing fails.
class TYTestQV_FaultyItem : public TY_Quarvo {
    QUARVO_CLASS(TYTestQV_FaultyItem, TY_Quarvo)
public:
    // The text in the exception is never compared by a test. What matters is that the error is
    // raised while a cell of the thumbnail view is being drawn.
    QString GetUserClassName() const override { throw EQuarvoError::CreateStr(QStringLiteral("no name")); }
};
QUARVO_CLASS_IMPL(TYTestQV_FaultyItem)

// A node of the object manager that favours layouts.
class TYTestQV_FavouringNode : public TYOMSY_Folder {
    QUARVO_CLASS(TYTestQV_FavouringNode, TYOMSY_Folder)
public:
    // Hands out a plain pointer; the node keeps ownership, so the list lives no longer than the
    // node.
    TY_Quarvo* GetFavouredLayouts() override { return Favoured.get(); }
    // Created together with the node, so the list exists, though empty, before an entry is added
    // to it.
    QuarvoPtr<TYClass_FavouredLayouts> Favoured = TY_Quarvo::CreateRoot<TYClass_FavouredLayouts>();
};
QUARVO_CLASS_IMPL(TYTestQV_FavouringNode)

class QuickView : public QuickViewWindowFixture {
protected:
    bool InQuickView() const { return Window->QuickView_Visible(); }
    // isHidden() looks at the bar's own state. isVisible() would also be false for a shown bar
    // whose parent is hidden, and the two modes hide and show whole panels.
    bool StatusBarShown() const { return !Window->MethodStatusBar()->isHidden(); }
    int VisibleToolBars() const
    {
        int n = 0;
        // Direct children only: tool bars nested deeper in the host's panels are not counted, so
        // the tests can compare with a fixed number. As with the status bar, isHidden() keeps the
        // count independent of whether the parents are visible.
        for (QToolBar* bar : Window->ToolHost()->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
            n += bar->isHidden() ? 0 : 1;
        return n;
    }
    QuickView()
    {
        // The test framework builds a new fixture for each test, so both registrations run once
        // per test, with the same class numbers each time. The two numbers must differ from each
        // other and from those of the other registered classes.
        RegisterQuarvoClass<TYTestQV_FaultyItem>(60331);
        RegisterQuarvoClass<TYTestQV_FavouringNode>(60332);
    }
    // Selects the first layout of the LAYOUTS folder; the page's layout.
    TYClass_QVLayout* ShowFirstLayout()
    {
        QList<TYClass_QVLayout*> layouts;
        LayoutsRoot()->CollectLayouts(layouts);
        // Returns null for an empty folder. Otherwise the result comes from the window and not
        // from the collected list, so a selection that never reached the window also shows up as a
        // null or different layout. Callers assert the result before they use it.
        if (layouts.isEmpty()) return nullptr;
        SelectInTree(layouts.first());
        return Window->CurrentQVLayout();
    }
    bool PanelShown() const { return !Window->PropertyPanel().PNProperties()->isHidden(); }
    TYGPaintForm* Surface() const { return Window->ActiveSurface(); }
    static QByteArray FileHash(const QString& File)
    {
        // Compares files by content, not by time stamp, so a save that writes identical bytes
        // counts as no change. A file that cannot be opened gives an empty array, which no SHA-1
        // digest of 20 bytes can equal.
        QFile f(File);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
};

// ---- Mode -----------------------------------------------------------------------------------------

TEST_F(QuickView, TheWindowStartsInItWithTheStatusBarOffAndEachSwitchTogglesTheMode)
{
    OpenWindow();
    ASSERT_TRUE(InQuickView());
    EXPECT_EQ(Window->ViewMode(), TGrfViewMode::Quick);
    EXPECT_FALSE(StatusBarShown());
    EXPECT_EQ(VisibleToolBars(), 0);
    EXPECT_FALSE(Window->QVToolPanel()->isHidden());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Window->GraphicFrameHandler()->PropertyObject(), Tree());

    // F10, the overview button and "Edit other graphics" each switch.
    const std::function<void()> switches[] = {
        [this] { EXPECT_TRUE(Window->KeyDown(Qt::Key_F10, Qt::NoModifier)); },
        [this] { Window->ExecuteToolButtonClick(236); },
        [this] { Window->ExecuteToolButtonClick(916); },
    };
    // The expected mode is tracked here instead of being read back from the window. Three
    // switches, used twice each, make six toggles: false, true, false, true, false, true. Each
    // switch is therefore tested in both directions and hands the quick view on to the next one.
    bool quick = true;
    for (const auto& doSwitch : switches) {
        for (int twice = 0; twice < 2; ++twice) {
            doSwitch();
            Deliver();
            quick = !quick;
            // Ends the test at the first toggle that fails, because from then on the tracked mode
            // would be the reverse of the real one and the remaining checks would say nothing.
            ASSERT_EQ(InQuickView(), quick);
            // The status bar follows the mode, also under a hidden parent.
            EXPECT_EQ(StatusBarShown(), !quick);
            EXPECT_EQ(VisibleToolBars(), quick ? 0 : 6);
            EXPECT_EQ(Window->QVToolPanel()->isHidden(), !quick);
            // Compares two truth values: the panel shows the tree exactly when the quick view is
            // on. In the detail view it may hold whatever object that view chooses.
            EXPECT_EQ(Window->GraphicFrameHandler()->PropertyObject() == Tree(), quick);
        }
    }
}

TEST_F(QuickView, AWindowStartedForAFileOrTheDetailViewStaysInTheDetailView)
{
    OpenWindow(false);
    EXPECT_FALSE(InQuickView());
    EXPECT_TRUE(StatusBarShown());
    CloseWindow();

    // The second window is built step by step instead of by OpenWindow(), because the start file
    // has to be set between Initialize() and InitAfterShow(). Set after InitAfterShow(), it would
    // come too late to decide the mode the window starts in.
    const QString file = WriteGraphic(QStringLiteral("plan.YGF"));
    Window = std::make_unique<QuickViewTestWindow>();
    Window->Initialize();
    Window->SetLoadOnStartFile(file);
    Window->show();
    Window->InitAfterShow();
    Deliver();
    EXPECT_FALSE(InQuickView());
    EXPECT_TRUE(Surface()->GetGraphicFullFileName().endsWith(QStringLiteral("plan.YGF")));
}

TEST_F(QuickView, CancellingAModifiedPagesCloseQueryKeepsTheDetailViewAndThePage)
{
    OpenWindow(false);
    AddRectangle(*Surface()->YGraphic(), {100, 100, 400, 400}, std::nullopt);
    // Marks the document as modified by hand, so that leaving the detail view has something to ask
    // about. The recorded dialog then answers with cancel, and QuickView_On() has to give up
    // before it touches the page: one question, the old mode, and the rectangle still there.
    Surface()->YGraphic()->IsBadGraph = true;
    RecordingDialogs dialogs;
    dialogs.Answer = mrCancel;
    Window->QuickView_On();
    EXPECT_FALSE(InQuickView());
    EXPECT_TRUE(StatusBarShown());
    EXPECT_EQ(dialogs.Shown.size(), 1);
    EXPECT_EQ(Surface()->YGraphic()->GraphicObjects()->Count(), 1);
}

TEST_F(QuickView, TheQuickViewsCompactTreeIsNotStoredAsTheUsersChoice)
{
    const QString key = QStringLiteral("ChildWindows\\GRFMAIN\\");
    // The stored value is the reverse of the tree's state: CompactPropertyView false means
    // AutoExpand() true. The quick view shows the tree compact whatever is stored, so after
    // closing in that mode the stored false must still be there.
    RegWriteBool(key, QStringLiteral("Graphic"), QStringLiteral("CompactPropertyView"), false);
    OpenWindow();
    EXPECT_FALSE(Window->GraphicFrameHandler()->AutoExpand());
    CloseWindow();
    // The default passed to RegReadBool() is the opposite of the expected value, here and in the
    // last check. A value that was not stored at all would therefore not pass for the right one.
    EXPECT_FALSE(RegReadBool(key, QStringLiteral("Graphic"), QStringLiteral("CompactPropertyView"), true));
    OpenWindow();
    Window->QuickView_Off(false);
    EXPECT_TRUE(Window->GraphicFrameHandler()->AutoExpand()) << "the detail view expands as stored";
    // The detail view's choice is kept when the quick view comes on.
    Window->GraphicFrameHandler()->SetAutoExpand(false);
    // The window is closed in the quick view, yet the value stored must be the one chosen in the
    // detail view just before. The choice has to be remembered when the mode changes, not read
    // from the tree at closing time.
    Window->QuickView_On();
    CloseWindow();
    EXPECT_TRUE(RegReadBool(key, QStringLiteral("Graphic"), QStringLiteral("CompactPropertyView"), false));
}

TEST_F(QuickView, LeavingFullScreenForTheDetailViewShowsThePanelAgain)
{
    OpenWindow();
    // Command 914 and the panel are opposites: the action is checked while the panel is hidden.
    // Both are checked after each step, since Props_SwitchVisible() and F10 change the panel
    // without going through this command and must still keep the action's check mark in step.
    Window->ExecuteToolButtonClick(914);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Window->CommandAction(914)->isChecked());
    // F11 is the same switch here.
    Window->Props_SwitchVisible();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Window->CommandAction(914)->isChecked());
    Window->Props_SwitchVisible();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Window->CommandAction(914)->isChecked());
    // The quick view is left while the panel is hidden. Without a reset on leaving, the detail
    // view would open with no property panel and a check mark on a command of the other mode.
    EXPECT_TRUE(Window->KeyDown(Qt::Key_F10, Qt::NoModifier));
    Deliver();
    EXPECT_FALSE(InQuickView());
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Window->CommandAction(914)->isChecked());
}

// ---- Folders and thumbnails -----------------------------------------------------------------------

TEST_F(QuickView, AFolderShowsTheLoadingPictureUntilItsLoaderReportsAndPaintingStartsNoLoader)
{
    WriteLayouts(12);
    OpenWindow();
    TYClass_QVLayoutFolder* folder = LayoutsRoot();
    ASSERT_NE(folder, nullptr);
    SelectInTree(folder);
    TQV_ThumbView* view = Window->QVThumbView();
    ASSERT_EQ(view->QVObject(), folder);
    ASSERT_EQ(view->Count(), 12);
    EXPECT_FALSE(Window->QVThumbPanel()->isHidden());
    EXPECT_TRUE(Window->PageCt()->isHidden());
    EXPECT_TRUE(Window->QVGrfTools()->isHidden());
    EXPECT_EQ(Window->QVToolsLabel()->text(), GetResString(3610));
    EXPECT_FALSE(Window->QVToolsLabel()->font().bold());
    ASSERT_TRUE(view->UseThreads);

    // Painting every cell: each shows the loading picture and only queues
    // its request; no loader runs before the event loop turns.
    const int before = QVLoaderCount;
    QImage canvas(view->ThumbSize(), view->ThumbSize(), QImage::Format_ARGB32_Premultiplied);
    // Builds the expected bitmap independently of the view: transparent, with the 32-pixel picture
    // in its middle. For a bitmap of 240 pixels the picture starts at (240 - 32) / 2 = 104 in both
    // directions.
    const QImage loading = [&] {
        QImage bitmap(view->BitmapSize(), view->BitmapSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Without this fill the area around the picture would
        // be random and the comparison with the cell's bitmap would fail by chance.
        bitmap.fill(Qt::transparent);
        QPainter p(&bitmap);
        p.drawImage(QPoint((view->BitmapSize() - 32) / 2, (view->BitmapSize() - 32) / 2),
                    QVImageListPicture(1));
        return bitmap;
    }();
    for (int row = 0; row < 12; ++row) {
        QPainter p(&canvas);
        view->DrawItem(p, QRect(0, 0, view->ThumbSize(), view->ThumbSize()), row, false);
        EXPECT_EQ(view->ItemBitmap(row), loading) << row;
    }
    // Each cell has been asked for twice by now, by DrawItem() and by ItemBitmap(), yet twelve
    // requests wait and not twenty-four. A repeated request for the same cell must not be queued
    // again.
    EXPECT_EQ(view->PendingLoaderRequests(), 12);
    EXPECT_EQ(QVLoaderCount, before);

    QList<TYClass_QVLayout*> layouts;
    folder->CollectLayouts(layouts);
    ASSERT_EQ(layouts.size(), 12);
    // The cells are asked for again in every round, as repainting would do, until the layouts
    // report that they are calculated. Waiting for the flags instead of for a fixed time keeps the
    // test independent of how fast the loaders are.
    ASSERT_TRUE(ServeUntil([&] {
        for (int row = 0; row < 12; ++row)
            view->ItemBitmap(row);  // a cell painted again asks again
        return std::all_of(layouts.begin(), layouts.end(),
                           [](TYClass_QVLayout* l) { return l->GGraphicCalculated; });
    }));
    for (int row = 0; row < 12; ++row) {
        const QImage bitmap = view->ItemBitmap(row);
        EXPECT_NE(bitmap, loading) << row;
        // The thumbnail's blue rectangle lies in the picture's area.
        int coloured = 0;
        // Samples every second pixel in both directions and leaves out the lowest 40 rows. Blue
        // above 150 with red below 200 excludes white, whose red is 255, and transparent black,
        // whose blue is 0. For a bitmap of 240 pixels that is 100 rows of 120 samples, of which
        // more than 50 must match.
        for (int y = 0; y < bitmap.height() - 40; y += 2)
            for (int x = 0; x < bitmap.width(); x += 2)
                coloured += QColor(bitmap.pixel(x, y)).blue() > 150 && QColor(bitmap.pixel(x, y)).red() < 200;
        EXPECT_GT(coloured, 50) << row;
    }
}

TEST_F(QuickView, AFolderRefreshedWhileItsCellsAreShownEmptiesTheListFirst)
{
    WriteLayouts(2);
    OpenWindow();
    TYClass_QVLayoutFolder* folder = LayoutsRoot();
    ASSERT_NE(folder, nullptr);
    // The tree's root chosen lists its folders; its settings refresh one.
    SelectInTree(Tree());
    TQV_ThumbView* view = Window->QVThumbView();
    ASSERT_EQ(view->QVObject(), Tree());
    ASSERT_GT(view->Count(), 0);
    // The tree's nodes go before the refresh, because they refer to the folders that the refresh
    // replaces. They are built again afterwards by TreeViewUI_RefreshChildNodes().
    Tree()->TreeViewUI_DeleteChildNodes();
    // The name is copied while the folder still exists. The refresh frees it, so the folder
    // pointer must not be used after that call; the rest of the test asks LayoutsRoot() for the
    // new object.
    const QString source = folder->SourceName;
    Tree()->RefreshRunTimeFolder(qvlft_folder, source);
    EXPECT_EQ(view->Count(), 0) << "no cell keeps a freed folder";
    Tree()->TreeViewUI_RefreshChildNodes(false);
    SelectInTree(LayoutsRoot());
    EXPECT_EQ(view->QVObject(), LayoutsRoot());
    EXPECT_EQ(view->Count(), 2);
}

TEST_F(QuickView, CellsOf255PixelsGiveThreeColumnsIn800PixelsAndAreArrangedRowByRow)
{
    struct Case {
        int Width, ScrollBar, Thumb, Columns;
    };
    // The expected counts are whole cells in the width without the scroll bar, but at least one.
    // 782 - 17 = 765 is exactly 3 * 255 and gives three; 781 leaves 764, one pixel short, and
    // gives two; 200 leaves 183, less than one cell, and still gives one.
    const Case cases[] = {
        {800, 17, 255, 3}, {782, 17, 255, 3}, {781, 17, 255, 2},
        {200, 17, 255, 1}, {800, 17, 240, 3}, {1040, 17, 255, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TQV_ThumbView::ColumnsFor(c.Width, c.ScrollBar, c.Thumb), c.Columns)
            << c.Width << " " << c.Thumb;

    WriteLayouts(5);
    OpenWindow();
    SelectInTree(LayoutsRoot());
    TQV_ThumbView* view = Window->QVThumbView();
    ASSERT_EQ(view->ThumbSize(), 255);
    EXPECT_EQ(view->ImageListSize(), QSize(239, 234));
    // The size is set before the items are arranged, because the number of columns follows from
    // the view's width.
    view->resize(800, 600);
    ASSERT_EQ(view->ColumnCount(), 3);
    view->ArangeItems();
    // Cell i belongs at column i % 3 and row i / 3, in steps of 255 pixels. Item 4, for example,
    // is at column 1 and row 1, so at (255, 255).
    const QPoint expected[] = {{0, 0}, {255, 0}, {510, 0}, {0, 255}, {255, 255}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view->visualRect(view->model()->index(i, 0)).topLeft(), expected[i]) << i;
}

TEST_F(QuickView, ThumbnailCellsAreFramedFilledAndALayoutWithoutThumbnailShowsARedCross)
{
    // Drawn offscreen, probed at the frame, the fill and the cross: a cell
    // of 255 at (0, 0); the frame at inset 3, the fill from inset 5, the
    // content from inset 7.
    WriteLayouts(1);
    OpenWindow();
    SelectInTree(LayoutsRoot());
    TQV_ThumbView* view = Window->QVThumbView();
    ASSERT_EQ(view->Count(), 1);
    auto* layout = QuarvoCast<TYClass_QVLayout>(view->ObjectAt(0));
    ASSERT_NE(layout, nullptr);
    view->UseThreads = false;
    struct Case {
        bool Focused;
        QColor Fill;
    };
    for (const Case c : {Case{false, QColor(206, 239, 255)}, Case{true, QColor(99, 155, 206)}}) {
        QImage cell(255, 255, QImage::Format_RGB32);
        // A white background makes untouched pixels recognisable: the probes outside the frame and
        // in the gap inside its left line expect exactly this colour.
        cell.fill(Qt::white);
        QPainter p(&cell);
        view->DrawItem(p, QRect(0, 0, 255, 255), 0, c.Focused);
        p.end();
        EXPECT_EQ(QColor(cell.pixel(3, 100)), QColor(Qt::black));
        EXPECT_EQ(QColor(cell.pixel(100, 3)), QColor(Qt::black));
        EXPECT_EQ(QColor(cell.pixel(251, 100)), QColor(Qt::black));
        // The two sides are not symmetrical. Pixel 4, just inside the left line at 3, keeps the
        // background, while pixel 250, just inside the right line at 251, is black as well. A
        // change to the frame's pen or rectangle shows up here first.
        EXPECT_EQ(QColor(cell.pixel(4, 100)), QColor(Qt::white));
        EXPECT_EQ(QColor(cell.pixel(250, 100)), QColor(Qt::black));
        EXPECT_EQ(QColor(cell.pixel(5, 100)), c.Fill) << c.Focused;
        EXPECT_EQ(QColor(cell.pixel(1, 100)), QColor(Qt::white));
    }
    // A layout file that cannot be read has no thumbnail: the red cross
    // from corner to corner on the cell's square.
    QFile broken(QDir(LayoutsFolder()).filePath(QStringLiteral("L00.YLO")));
    // The layout written earlier is L01, so this file joins it as a second one and the folder
    // holds a readable and an unreadable layout. The rows are then searched by file name, so the
    // test does not depend on their order.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a layout");
    broken.close();
    CloseWindow();
    // The layout objects of the first window are released here, after that window has closed. The
    // earlier view and layout pointers are not valid beyond this point; the view is fetched again
    // from the new window.
    FreeGlobalQVLayouts();
    OpenWindow();
    SelectInTree(LayoutsRoot());
    view = Window->QVThumbView();
    TYClass_QVLayout* bad = nullptr;
    int badRow = -1;
    for (int row = 0; row < view->Count(); ++row)
        if (auto* l = QuarvoCast<TYClass_QVLayout>(view->ObjectAt(row));
            l && l->FileName.endsWith(QStringLiteral("L00.YLO"))) {
            bad = l;
            badRow = row;
        }
    ASSERT_NE(bad, nullptr);
    // GGraphicCalculated means that the attempt is over, not that it succeeded. For the broken
    // file it becomes true while Graphic() stays null, so code that waits for the flag must still
    // check the document.
    ASSERT_TRUE(ServeUntil([&] {
        view->ItemBitmap(badRow);
        return bad->GGraphicCalculated;
    }));
    ASSERT_EQ(bad->Graphic(), nullptr);
    const QImage bitmap = view->ItemBitmap(badRow);
    ASSERT_EQ(bitmap.size(), QSize(240, 240));
    // The probes lie on the two diagonals of the 240-pixel square. (238, 1) and (1, 238) have the
    // sum 239, while (60, 180) has 240 and so lies one pixel beside them: the stroke must be wider
    // than one pixel. The limits on red, green and alpha leave room for smoothed edges. (120, 20)
    // is far from both lines and must stay transparent.
    for (const QPoint at :
         {QPoint(1, 1), QPoint(120, 120), QPoint(238, 1), QPoint(1, 238), QPoint(60, 180)}) {
        const QColor c = bitmap.pixelColor(at);
        EXPECT_TRUE(c.red() > 200 && c.green() < 60 && c.alpha() > 200) << at.x() << "," << at.y();
    }
    EXPECT_EQ(bitmap.pixelColor(120, 20).alpha(), 0);

    // Chosen in the tree, it shows no page and says why.
    ASSERT_FALSE(bad->LoadException.isEmpty());
    SelectInTree(bad);
    EXPECT_EQ(Window->CurrentQVLayout(), bad);
    EXPECT_TRUE(Window->PageCt()->isHidden());
    EXPECT_TRUE(Window->QVGrfTools()->isHidden());
    EXPECT_FALSE(Window->QVToolsLabel()->isHidden());
    EXPECT_EQ(Window->QVToolsLabel()->text(), bad->LoadException);
    Window->ExecuteToolButtonClick(918);  // nothing to calculate, nothing fails
    Window->ExecuteToolButtonClick(911);
    EXPECT_TRUE(InQuickView()) << "no document to edit";
}

TEST_F(QuickView, ACellWhoseDrawingFailsShowsTheErrorCellAndNothingLeavesThePainting)
{
    WriteLayouts(1);
    OpenWindow();
    TYClass_QVLayoutFolder* folder = LayoutsRoot();
    folder->FolderObjects()->AddClassToCollection<TYTestQV_FaultyItem>();
    SelectInTree(Tree());
    SelectInTree(folder);
    TQV_ThumbView* view = Window->QVThumbView();
    ASSERT_EQ(view->Count(), 2);
    // The place of the added object in the list is not assumed: if cell 0 is not the faulty item,
    // it must be cell 1, since there are exactly two.
    const int row = QuarvoCast<TYTestQV_FaultyItem>(view->ObjectAt(0)) ? 0 : 1;
    QImage cell(255, 255, QImage::Format_RGB32);
    // The cell starts black, so a white content area can only come from the error drawing and not
    // from the background.
    cell.fill(Qt::black);
    QPainter p(&cell);
    EXPECT_NO_THROW(view->DrawItem(p, QRect(0, 0, 255, 255), row, false));
    p.end();
    // The content area is white with the red error text; the frame stays.
    EXPECT_EQ(QColor(cell.pixel(3, 100)), QColor(Qt::black));
    EXPECT_EQ(QColor(cell.pixel(10, 10)), QColor(Qt::white));
    int red = 0;
    // Covers the content area, inset 7 on each side: 255 - 7 = 248 is the first pixel no longer
    // included. The text is searched for by colour, because its exact shape depends on the font.
    for (int y = 7; y < 248; ++y)
        for (int x = 7; x < 248; ++x)
            red += QColor(cell.pixel(x, y)).red() > 150 && QColor(cell.pixel(x, y)).green() < 100;
    EXPECT_GT(red, 20);
    // Painted by the list itself, too.
    view->resize(600, 400);
    // Grabbing makes the widget run its own paint event. Qt does not support exceptions that leave
    // an event handler, so the error has to be caught inside the drawing of the cell and must not
    // reach the list.
    EXPECT_NO_THROW(view->grab());
}

// The panel's header names what the panel shows: in the quick view the tree
// of the available layouts, or of the favoured ones of the object manager's
// node; in the detail view the object's properties.
TEST_F(QuickView, ThePanelsHeaderNamesTheTreeOrTheObjectPropertiesOfEachMode)
{
    WriteLayouts(1);
    OpenWindow();
    QuarvoPtr<TYTestQV_FavouringNode> favouring = TY_Quarvo::CreateRoot<TYTestQV_FavouringNode>();
    auto* entry = favouring->Favoured->AddClassToCollection<TYClass_FavouredLayout>();
    entry->SetFavLayoutFile(QDir(LayoutsFolder()).filePath(QStringLiteral("L01.YLO")));
    QuarvoPtr<TYOMSY_Folder> plain = TY_Quarvo::CreateRoot<TYOMSY_Folder>();
    // The two calls belong together and in this order: the first gives the window the node, the
    // second makes it show the node's data and so lets the tree react to it.
    const auto showNode = [this](TYOM_Elementar* Node) {
        Window->SetYOMClass(Node);
        Window->ShowNodeData();
    };
    const QString available = GetResString(3511) + QStringLiteral(":");
    const QString favoured = GetResString(1058) + QStringLiteral(":");
    const QString properties = GetResString(1098);
    struct Case {
        const char* Step;
        std::function<void()> Do;
        bool Quick;
        QString Header;
    };
    // The cases are steps of one sequence, each starting in the state the previous one left. The
    // fourth relies on the favouring node still being selected behind the detail view, and the
    // last on the plain one, so they cannot be reordered or run alone.
    const Case cases[] = {
        {"started in the quick view", [] {}, true, available},
        {"a node that favours layouts", [&] { showNode(favouring.get()); }, true, favoured},
        {"the detail view", [this] { Window->ExecuteToolButtonClick(236); }, false, properties},
        {"the quick view again, the node still selected", [this] { Window->ExecuteToolButtonClick(236); },
         true, favoured},
        {"a node that favours none", [&] { showNode(plain.get()); }, true, available},
        {"the detail view again", [this] { Window->ExecuteToolButtonClick(236); }, false, properties},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Step);
        c.Do();
        Deliver();
        ASSERT_EQ(InQuickView(), c.Quick);
        // The tree keeps its mode behind the detail view.
        if (c.Quick) EXPECT_EQ(Tree()->ShowFavouredLayouts, c.Header == favoured);
        EXPECT_EQ(Window->PropertyPanel().HeaderLabel()->text(), c.Header);
    }
    // The nodes are owned by this test and the window holds just a pointer. It is cleared before
    // the local nodes are destroyed, since the window belongs to the fixture and lives longer.
    Window->SetYOMClass(nullptr);
}

TEST_F(QuickView, TheCaptionNamesTheFolderChosenInTheTreeElseTheDocumentsDescription)
{
    WriteLayouts(1);
    OpenWindow();
    QList<TYClass_QVLayout*> layouts;
    LayoutsRoot()->CollectLayouts(layouts);
    ASSERT_EQ(layouts.size(), 1);
    // The caption line as the window extends it: the name, then the file.
    const auto line = [this](const QString& Name) {
        // Two spaces, the name, four spaces, then the file in parentheses. For the name L01 and
        // the file x.YGF that is "  L01    (x.YGF)". Without a file the parentheses vanish but the
        // spaces before them stay; without a name the four spaces vanish too.
        const QString file = Surface()->GetGraphicFullFileName();
        const QString framed = file.isEmpty() ? QString() : QStringLiteral("(") + file + QStringLiteral(")");
        return Name.isEmpty() ? QStringLiteral("  ") + framed
                              : QStringLiteral("  ") + Name + QStringLiteral("    ") + framed;
    };
    const QString folderName = QDir(LayoutsFolder()).dirName();
    struct Case {
        const char* Step;
        std::function<void()> Do;
        QString Name;
    };
    const Case cases[] = {
        {"a folder", [this] { SelectInTree(LayoutsRoot()); }, folderName},
        {"a layout", [&] { SelectInTree(layouts[0]); }, QStringLiteral("L01")},
        {"the folder again", [this] { SelectInTree(LayoutsRoot()); }, folderName},
        // The detail view shows the page's document whatever the tree holds.
        {"the detail view", [this] { Window->ExecuteToolButtonClick(236); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Step);
        c.Do();
        Deliver();
        // A null name, used for the detail view alone, means that the document's description is
        // expected. It is read after the step has run, because the step may change the document on
        // the surface.
        const QString name = c.Name.isNull() ? Surface()->GetGraphicDescription() : c.Name;
        EXPECT_EQ(Window->CaptionPanel()->text(), line(name));
    }
    EXPECT_FALSE(Window->CaptionPanel()->text().contains(folderName));
}

TEST_F(QuickView, AnEmptyFolderWhereOnlyFavouredLayoutsAreAllowedSaysSoInBold)
{
    OpenWindow();
    TYClass_QVLayoutFolder* folder = LayoutsRoot();
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->ObjectCount(), 0);
    for (const bool only : {false, true}) {
        Tree()->OnlyFavouredLayoutsAllowed = only;
        // The tree's root is selected first so that choosing the folder is a change of selection
        // in the second round as well. The label gets its text and font when the folder is shown,
        // not when the flag is set.
        SelectInTree(Tree());
        SelectInTree(folder);
        EXPECT_EQ(Window->QVToolsLabel()->text(), GetResString(only ? 2249 : 3610)) << only;
        EXPECT_EQ(Window->QVToolsLabel()->font().bold(), only);
    }
    Tree()->OnlyFavouredLayoutsAllowed = false;
}

TEST_F(QuickView, ChangeCodesAssignFromTheirStartIndexAndCode285ForgetsTheLayout)
{
    WriteLayouts(1);
    OpenWindow();
    TYClass_QVLayout* layout = ShowFirstLayout();
    ASSERT_NE(layout, nullptr);
    TGRF_Page* page = Window->GetActGRFPage();
    // The configuration keeps the start index of the last assignment.
    struct Case {
        int Code;
        qint32 StartBefore;
        qint32 Assigned;
    };
    // Code 281 assigns from the layout's own start index, so 5 stays 5 and 3 stays 3, while code
    // 280 goes back to 0. The last case also shows that the 0 left by code 280 does not stick once
    // a new index is set.
    for (const Case c : {Case{281, 5, 5}, Case{280, 5, 0}, Case{281, 3, 3}}) {
        layout->ObjectStartIndex = c.StartBefore;
        // -1 is not among the expected values, so a code that assigned nothing cannot pass by
        // leaving an old index behind.
        Tree()->Config()->LastObjectStartIndex = -1;
        Window->QuickView_HandlePropChange(page, c.Code);
        EXPECT_EQ(Tree()->Config()->LastObjectStartIndex, c.Assigned) << c.Code;
        EXPECT_EQ(layout->ObjectStartIndex, c.Assigned) << c.Code;
    }
    // Calculate (918, F5): from the first object, marked as done by hand.
    layout->ObjectStartIndex = 4;
    layout->ManualDataCalculated = false;
    EXPECT_TRUE(Window->KeyDown(Qt::Key_F5, Qt::NoModifier));
    EXPECT_EQ(layout->ObjectStartIndex, 0);
    EXPECT_TRUE(layout->ManualDataCalculated);
    // Printing needs objects.
    Window->SetControlStatus();
    EXPECT_FALSE(Window->CommandAction(915)->isEnabled());
    EXPECT_TRUE(Window->CommandAction(918)->isEnabled());
    // The quick view does no editing: Ctrl+N opens no page.
    EXPECT_FALSE(Window->KeyDown(Qt::Key_N, Qt::ControlModifier));
    EXPECT_EQ(Window->GRFPages().Count(), 1);

    Window->QuickView_HandlePropChange(page, 285);
    EXPECT_EQ(Window->CurrentQVLayout(), nullptr);
    // The layout outlives being forgotten by the page: the tree still owns it and its document, so
    // both can be used here, while the surface already shows a different document.
    EXPECT_NE(Surface()->YGraphic(), layout->Graphic());
    EXPECT_FALSE(Window->PropConnectionStopped);
}

// The surface keeps the links followed; the window shows the history while
// a layout is shown, its buttons by the neighbouring jumps with their hints,
// and a new object selection or code 285 forgets it.
TEST_F(QuickView, TheLinkJumpHistoryShowsItsNeighboursAndIsForgotten)
{
    WriteLayouts(1);
    OpenWindow();
    ASSERT_NE(ShowFirstLayout(), nullptr);
    TGRF_Page* page = Window->GetActGRFPage();
    Window->SetControlStatus();
    EXPECT_TRUE(Window->HistoryPanel()->isHidden()) << "no jump yet";
    // Adding A and then B leaves the position on B, index 1. The neighbour before it is A, which
    // gives the hint of the back button, and there is none after it, so the forward button is
    // disabled.
    for (const char* hint : {"Report A", "Report B"}) {
        TYO_LinkJumpItem jump;
        jump.Hint = QString::fromLatin1(hint);
        Surface()->LinkJumpHistory.AddJump(jump);
    }
    Window->SetControlStatus();
    ASSERT_FALSE(Window->HistoryPanel()->isHidden());
    EXPECT_TRUE(Window->BTHisPrev()->isEnabled());
    EXPECT_EQ(Window->BTHisPrev()->toolTip(), QStringLiteral("Report A"));
    EXPECT_FALSE(Window->BTHisNext()->isEnabled());
    // Moves from B, index 1, to A, index 0, and the two buttons swap roles. SetControlStatus() has
    // to follow each change of the history, because the panel and its buttons are brought up to
    // date there.
    Surface()->LinkJumpHistory.GoPrev();
    Window->SetControlStatus();
    EXPECT_FALSE(Window->BTHisPrev()->isEnabled());
    EXPECT_TRUE(Window->BTHisNext()->isEnabled());
    EXPECT_EQ(Window->BTHisNext()->toolTip(), QStringLiteral("Report B"));
    Window->BTHisNext()->click();
    EXPECT_EQ(Surface()->LinkJumpHistory.ActJump(), 0) << "a click does nothing";

    Window->QuickView_HandleGOMChange(page, nullptr, true, false);
    EXPECT_EQ(Surface()->LinkJumpHistory.Count(), 0);
    Window->SetControlStatus();
    EXPECT_TRUE(Window->HistoryPanel()->isHidden());
    // An entry without a hint is enough here. The history was emptied by the object selection and
    // needs one jump again, otherwise the check on code 285 would pass without code 285 doing
    // anything.
    TYO_LinkJumpItem again;
    Surface()->LinkJumpHistory.AddJump(again);
    Window->QuickView_HandlePropChange(page, 285);
    EXPECT_EQ(Surface()->LinkJumpHistory.Count(), 0);
}

TEST_F(QuickView, ALayoutThatDoesNotCalculateAtOnceShowsTheHintUntilF5)
{
    WriteLayouts(1);
    OpenWindow();
    // Set on the folder before the layout is selected, because selecting a layout that calculates
    // at once would leave no hint to look at. The layout takes the setting from its folder, which
    // the assertion below confirms.
    LayoutsRoot()->SetImmediateCalculate(false);
    TYClass_QVLayout* layout = ShowFirstLayout();
    ASSERT_NE(layout, nullptr);
    ASSERT_FALSE(layout->ImmediateCalculate());
    EXPECT_TRUE(Surface()->DrawCalculationHint);
    // Counts the pixels of the hint's blue in the top 30 rows of the surface. grab() paints the
    // viewport anew, so each call sees the current state. The limit on red keeps white paper out,
    // and the count of 0 after F5 shows that the page itself draws nothing of that colour there.
    auto hintPixels = [this] {
        const QImage shot = Surface()->viewport()->grab().toImage();
        int n = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                n += c.blue() > 120 && c.red() < 100 && c.green() < 140;
            }
        return n;
    };
    EXPECT_GT(hintPixels(), 20);
    EXPECT_TRUE(Window->KeyDown(Qt::Key_F5, Qt::NoModifier));
    EXPECT_FALSE(Surface()->DrawCalculationHint);
    EXPECT_EQ(hintPixels(), 0);
}

// ---- A layout on the page -------------------------------------------------------------------------

TEST_F(QuickView, ALayoutChosenInTheTreeIsShownOnThePageAsQuickLayout)
{
    WriteLayouts(2);
    OpenWindow();
    QList<TYClass_QVLayout*> layouts;
    LayoutsRoot()->CollectLayouts(layouts);
    ASSERT_EQ(layouts.size(), 2);
    // The second layout is chosen on purpose, so that the double click on the first thumbnail
    // later has to change the selection.
    SelectInTree(layouts[1]);
    ASSERT_EQ(Window->CurrentQVLayout(), layouts[1]);
    ASSERT_NE(layouts[1]->Graphic(), nullptr);
    EXPECT_EQ(Surface()->YGraphic(), layouts[1]->Graphic());
    EXPECT_TRUE(layouts[1]->Graphic()->IsQuickLayout());
    EXPECT_FALSE(Window->PageCt()->isHidden());
    EXPECT_FALSE(Window->QVGrfTools()->isHidden());
    EXPECT_TRUE(Window->QVThumbPanel()->isHidden());
    EXPECT_EQ(Tree()->Config()->LastLayoutObject, layouts[1]);

    // A folder again: the page forgets the layout, whose document stays the tree's.
    SelectInTree(LayoutsRoot());
    EXPECT_EQ(Window->CurrentQVLayout(), nullptr);
    EXPECT_NE(Surface()->YGraphic(), layouts[1]->Graphic());
    EXPECT_NE(layouts[1]->Graphic(), nullptr);
    // A double click on a thumbnail selects its layout.
    TQV_ThumbView* view = Window->QVThumbView();
    ASSERT_EQ(view->ObjectAt(0), layouts[0]);
    // The event goes to the viewport, not to the view, because visualRect() gives viewport
    // coordinates and Qt's item views receive their mouse events there.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       view->visualRect(view->model()->index(0, 0)).center());
    Deliver();
    EXPECT_EQ(Window->CurrentQVLayout(), layouts[0]);

    // To the detail view for editing: a copy of the surface's own.
    Window->ExecuteToolButtonClick(911);
    Deliver();
    EXPECT_FALSE(InQuickView());
    ASSERT_NE(Surface()->YGraphic(), nullptr);
    EXPECT_NE(Surface()->YGraphic(), layouts[0]->Graphic());
    EXPECT_FALSE(Surface()->YGraphic()->IsQuickLayout());
    // Different document objects with equally many graphic objects: the content was copied.
    // Changes made in the detail view therefore do not reach the document that the tree's layout
    // still holds.
    EXPECT_EQ(Surface()->YGraphic()->GraphicObjects()->Count(),
              layouts[0]->Graphic()->GraphicObjects()->Count());
}

// ---- The object manager's selection ---------------------------------------------------------------

TEST_F(QuickView, MoreThanAHundredObjectsAskBeforeTheyAreLinkedAndCtrlIgnoresTheSelection)
{
    WriteLayouts(1);
    OpenWindow();
    QList<TYClass_QVLayout*> layouts;
    LayoutsRoot()->CollectLayouts(layouts);
    SelectInTree(layouts[0]);
    ASSERT_EQ(Window->CurrentQVLayout(), layouts[0]);
    QuarvoPtr<TYOMSY_Folder> node = TY_Quarvo::CreateRoot<TYOMSY_Folder>();

    struct Case {
        qint32 Objects;
        int Answer;
        bool Ctrl;
        bool Asks;
        bool Taken;
    };
    // The limit lies between 100 and 101. With 100 objects nothing is asked, so the prepared
    // answer "no" has no effect and the node is taken. With 101 the answer decides. With Ctrl held
    // the selection is ignored without a question, however few objects there are.
    const Case cases[] = {
        {100, mrNo, false, false, true},
        {101, mrNo, false, true, false},
        {101, mrYes, false, true, true},
        {5, mrYes, true, false, false},
    };
    for (const Case& c : cases) {
        // Each round starts from the same state. The remembered index 7 and the layout's 0 differ,
        // so the layout's index afterwards tells whether the assignment ran: 7 if the node was
        // taken, 0 if not.
        Tree()->YOMNode = nullptr;
        Tree()->Config()->LastObjectStartIndex = 7;
        layouts[0]->ObjectStartIndex = 0;
        Window->NodeObjects = c.Objects;
        Window->CtrlHeld = [&c] { return c.Ctrl; };
        RecordingDialogs dialogs;
        dialogs.Answer = c.Answer;
        Window->SetYOMClass(node.get());
        Window->ShowNodeData();
        Deliver();
        const QString question = GetResStringFmt(5816, {c.Objects});
        // A recorded dialog starts with its caption, so just the end is compared. The question
        // contains the number of objects, which also checks that the right count was passed on.
        const bool asked = dialogs.Shown.size() == 1 && dialogs.Shown.first().endsWith(question);
        EXPECT_EQ(asked, c.Asks) << c.Objects << " " << dialogs.Shown.join(QLatin1Char(';')).toStdString();
        EXPECT_EQ(Tree()->YOMNode == node.get(), c.Taken) << c.Objects << " ctrl " << c.Ctrl;
        // The layout calculates at once: assigned from the remembered start
        // exactly when taken.
        EXPECT_EQ(layouts[0]->ObjectStartIndex, c.Taken ? 7 : 0) << c.Objects << " ctrl " << c.Ctrl;
        Window->SetYOMClass(nullptr);
    }
    // The callback refers to a case that is local to this test, while the window belongs to the
    // fixture and outlives it. It has to be removed before the test returns.
    Window->CtrlHeld = nullptr;
}

TEST_F(QuickView, ACallersLayoutIsSelectedByNameAndAMissingOneIsReported)
{
    const QString list =
        WriteLayoutList(QStringLiteral("Site.YLL"), {QStringLiteral("Profile"), QStringLiteral("Plan")});
    OpenWindow();
    // The text is the word "layout", a colon, the layout's name, a bar and the list's file. The
    // word is accepted in small letters here and in capitals elsewhere in these tests.
    Window->QuickView_COMLayoutNeeded(QStringLiteral("layout:Plan|") + list);
    Deliver();
    ASSERT_NE(Window->CurrentQVLayout(), nullptr);
    EXPECT_EQ(Window->CurrentQVLayout()->GetUserClassName(), QStringLiteral("Plan"));
    EXPECT_FALSE(Window->PageCt()->isHidden());
    try {
        Window->QuickView_COMLayoutNeeded(QStringLiteral("LAYOUT:Missing|") + list);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().contains(GetResStringFmt(3304, {QStringLiteral("LAYOUT:Missing")})))
            << e.Errors().join(QLatin1Char('\n')).toStdString();
    }
    // The failed request must leave the page as it was: the layout found by the first call is
    // still the current one.
    EXPECT_EQ(Window->CurrentQVLayout()->GetUserClassName(), QStringLiteral("Plan"));
}

TEST_F(QuickView, TheTreeLetsGoOfTheNodeAtADatabaseCloseARemovalAndTheWindowsEndAndASectionTakesTheDetailView)
{
    OpenWindow();
    QuarvoPtr<TYOMSY_Folder> node = TY_Quarvo::CreateRoot<TYOMSY_Folder>();
    Window->SetYOMClass(node.get());
    Window->ShowNodeData();
    ASSERT_EQ(Tree()->YOMNode, node.get());
    // The window agrees to the closing and lets the tree drop the node at the same time. It must
    // not keep a reference, since the node's objects may go with the database.
    EXPECT_TRUE(Window->ADCCanDatabaseClose(QStringLiteral("Site")));
    EXPECT_EQ(Tree()->YOMNode, nullptr);
    EXPECT_TRUE(InQuickView());
    Window->SetYOMClass(nullptr);

    // A node the object manager removes: the tree lets go of it; so does a
    // window that closes in the quick view.
    Window->SetYOMClass(node.get());
    Window->ShowNodeData();
    ASSERT_EQ(Tree()->YOMNode, node.get());
    Window->YOMEvent_RemoveObject();
    EXPECT_EQ(Tree()->YOMNode, nullptr);
    EXPECT_EQ(Window->YOMClass(), nullptr);
    Window->SetYOMClass(node.get());
    Window->ShowNodeData();
    ASSERT_EQ(Tree()->YOMNode, node.get());
    CloseWindow();
    // The tree outlives the window and can still be asked here. That is why a closing window has
    // to detach the node: the next window would otherwise find a pointer to a node that may no
    // longer exist.
    EXPECT_EQ(Tree()->YOMNode, nullptr);
    OpenWindow();
    ASSERT_TRUE(InQuickView());

    Window->DoGeoProfil();
    Deliver();
    EXPECT_FALSE(InQuickView());
    EXPECT_TRUE(StatusBarShown());
}

// ---- Change codes and commands --------------------------------------------------------------------

TEST_F(QuickView, SavingTheQuickWorkOfALayoutOfTheSystemLayoutListShowsReadOnlyAndSavesNothing)
{
    const QString list = WriteLayoutList(QStringLiteral("System.YLL"), {QStringLiteral("Profile")});
    ConfigureList(list);
    // The program's configuration names it its system layout list.
    QFile ini(Root.filePath(QStringLiteral("QUARVO.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The file has to be complete and closed before CreateQuarvoConfig() is called with its
    // folder. The path is written with native separators.
    ini.write("[System]\r\nSysGLL=" + QDir::toNativeSeparators(list).toUtf8() + "\r\n");
    ini.close();
    CreateQuarvoConfig(Root.path());
    QuarvoConfig()->SystemLayoutLists.clear();
    QuarvoConfig()->SystemLayoutFolders.clear();
    // Makes sure the list really counts as the system's. If it did not, the refusals below would
    // be tested on an ordinary list.
    ASSERT_TRUE(QuarvoConfig()->ConfigSystem()->FileIsSystemLayoutList(list));
    const QByteArray before = FileHash(list);
    OpenWindow();
    TYClass_QVLayout* layout = nullptr;
    // Stops at the first layout found and passes over layout lists that are empty.
    for (int i = 0; i < Tree()->LayoutFolders()->Count() && !layout; ++i)
        if (Tree()->LayoutFolders()->FolderAt(i)->LayoutFolderType == qvlft_LayoutList) {
            QList<TYClass_QVLayout*> all;
            Tree()->LayoutFolders()->FolderAt(i)->CollectLayouts(all);
            if (!all.isEmpty()) layout = all.first();
        }
    ASSERT_NE(layout, nullptr);
    SelectInTree(layout);
    ASSERT_EQ(Window->CurrentQVLayout(), layout);
    ASSERT_NE(layout->Graphic(), nullptr);

    RecordingDialogs dialogs;
    Window->QuickView_HandlePropChange(Window->GetActGRFPage(), 284);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown.first().startsWith(GetResString(3605) + QLatin1Char('|')));
    EXPECT_TRUE(dialogs.Shown.first().endsWith(GetResString(3571)));
    EXPECT_EQ(FileHash(list), before);
    // The same refusal for editing, previews and quick settings.
    for (const auto& [tag, caption] : {std::pair{911, 3562}, std::pair{912, 3581}, std::pair{913, 3605}}) {
        // Emptied before each command, so that one entry means one dialog for this command and not
        // a leftover of the previous one.
        dialogs.Shown.clear();
        Window->ExecuteToolButtonClick(tag);
        ASSERT_EQ(dialogs.Shown.size(), 1) << tag;
        EXPECT_TRUE(dialogs.Shown.first().startsWith(GetResString(caption) + QLatin1Char('|'))) << tag;
        EXPECT_TRUE(InQuickView());
    }
    EXPECT_EQ(FileHash(list), before);
}

TEST_F(QuickView, PrintingALayoutOfAMultiObjectFrameWritesItsPageAndTheLayoutStaysShown)
{
    // A list layout with one multi-object frame prints one page.
    QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    QuarvoPtr<TYClass_Graphic> doc = NewDocument(true);
    doc->SetDescription(QStringLiteral("Chart"));
    auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    frame->SetElementPosition(TIntRect{200, 200, 1800, 1600});
    frame->GetBasic()->SetLayer(1);
    // Ownership of the document passes to the list here; doc is empty afterwards and must not be
    // used again.
    list->AddLayout(std::move(doc));
    const QString listFile = Dir.filePath(QStringLiteral("Charts.YLL"));
    list->SaveToFileExt(listFile);
    OpenWindow();
    Window->QuickView_COMLayoutNeeded(QStringLiteral("LAYOUT:Chart|") + listFile);
    Deliver();
    TYClass_QVLayout* layout = Window->CurrentQVLayout();
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->HasMFrame());

    const QString pdf = Dir.filePath(QStringLiteral("chart.pdf"));
    int dialogs = 0;
    // Takes the place of the printer dialog: it sends the output to a PDF file and returns true,
    // as if the user had confirmed. The counter shows that the user would be asked once.
    TQuarvoPrinter::SetPrinterDialogCallback([&](QPrinter& Printer, TPrinterDialogRequest&) {
        ++dialogs;
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(pdf);
        return true;
    });
    // The callback is static and refers to local variables, so it must not survive this test. A
    // failed ASSERT returns from the function at once; the destructor clears the callback on that
    // path as well, and before the variables declared above it are gone.
    struct TReset {
        ~TReset() { TQuarvoPrinter::SetPrinterDialogCallback(nullptr); }
    } reset;
    Window->QuickView_HandlePropChange(Window->GetActGRFPage(), 283);
    EXPECT_EQ(dialogs, 1);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Needs the program pdfinfo on the search path. waitForFinished() returns false if it could
    // not be started or took longer than four seconds, and the test then fails here instead of on
    // an empty output.
    ASSERT_TRUE(info.waitForFinished(4000));
    // The line break after the 1 belongs to the pattern: without it, a count of 10 or 12 pages
    // would match as well.
    EXPECT_TRUE(QString::fromLatin1(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_EQ(Window->CurrentQVLayout(), layout);
    EXPECT_EQ(Surface()->YGraphic(), layout->Graphic());
}

TEST_F(QuickView, AWriteProtectedLayoutRefusesAndAnOpenOneSavesItsQuickWork)
{
    WriteLayouts(1);
    OpenWindow();
    QList<TYClass_QVLayout*> layouts;
    LayoutsRoot()->CollectLayouts(layouts);
    SelectInTree(layouts[0]);
    TYClass_QVLayout* layout = Window->CurrentQVLayout();
    ASSERT_NE(layout, nullptr);
    const QString file = layout->FileName;
    TYClass_GraphicQVConfig* qv = QViewConfig(*layout->Graphic());
    ASSERT_NE(qv, nullptr);

    RecordingDialogs dialogs;
    // The same code 284 is sent with the protection on and then off. Both times one message
    // appears, so the messages alone would not prove much; the file's hash shows whether something
    // was written.
    qv->SetSaveQVWriteProtect(true);
    const QByteArray before = FileHash(file);
    Window->QuickView_HandlePropChange(Window->GetActGRFPage(), 284);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown.first().endsWith(GetResString(3250)));
    EXPECT_EQ(FileHash(file), before);

    qv->SetSaveQVWriteProtect(false);
    dialogs.Shown.clear();
    Window->QuickView_HandlePropChange(Window->GetActGRFPage(), 284);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown.first().endsWith(GetResString(3661)));
    EXPECT_NE(FileHash(file), before);

    // Quick settings: the dialog on the layout's quick-view classes; OK saves.
    TY_Quarvo* edited = nullptr;
    bool answer = false;
    Window->QuickSettingsDialog = [&](TY_Quarvo& Classes) {
        edited = &Classes;
        return answer;
    };
    // Taken anew, because the save before has changed the file. The first run of the dialog
    // returns false and must leave this hash as it is.
    QByteArray kept = FileHash(file);
    Window->ExecuteToolButtonClick(913);
    EXPECT_EQ(edited, qv->GraphicQVClasses());
    EXPECT_EQ(FileHash(file), kept);
    // The hook holds the variable by reference, so setting it here makes the same dialog confirm
    // the second time. The description is changed as well, so that the saved file is certain to
    // differ from the previous one.
    answer = true;
    layout->Graphic()->SetDescription(QStringLiteral("Renamed"));
    Window->ExecuteToolButtonClick(913);
    EXPECT_NE(FileHash(file), kept);

    // A refused preview dialog changes nothing.
    int asked = 0;
    Window->MakeThumbDialog = [&asked](TYClass_Graphic&, QPoint) {
        ++asked;
        return false;
    };
    const QByteArray saved = FileHash(file);
    Window->ExecuteToolButtonClick(912);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FileHash(file), saved);
}

TEST_F(QuickView, ThePreviewDialogStoresTheNewPictureOnApplyAndRestoresTheOldOneOtherwise)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument(true);
    AddRectangle(*doc, {200, 200, 1800, 2600}, WinRGB(200, 40, 40));
    // The starting state: no stored preview. The three dialogs below build on one another: the
    // first is cancelled, the second stores a picture, and the third finds that picture as the old
    // one.
    ASSERT_FALSE(GraphicQuickView(*doc).QView_HasStoredThumbNeeded());
    {
        TDlg_GRF_MakeThumb dialog;
        dialog.Prepare(*doc);
        EXPECT_TRUE(dialog.OldImage()->isHidden());
        EXPECT_FALSE(dialog.NoPreviewHint()->isHidden());
        EXPECT_EQ(dialog.NoPreviewHint()->text(), GetResString(3578));
        EXPECT_FALSE(dialog.NewImage()->pixmap().isNull());
        EXPECT_FALSE(dialog.Finish(false));
        EXPECT_FALSE(GraphicQuickView(*doc).QView_HasStoredThumbNeeded());
        // Prepare() has already made and shown a new picture by then. Cancelling must not leave it
        // in the document, or a later save could carry a preview that nobody accepted.
        EXPECT_TRUE(doc->ThumbBitmap.isNull());
    }
    {
        TDlg_GRF_MakeThumb dialog;
        dialog.Prepare(*doc);
        EXPECT_TRUE(dialog.Finish(true));
        EXPECT_TRUE(GraphicQuickView(*doc).QView_HasStoredThumbNeeded());
    }
    TDlg_GRF_MakeThumb dialog;
    dialog.Prepare(*doc);
    EXPECT_FALSE(dialog.OldImage()->isHidden());
    EXPECT_TRUE(dialog.NoPreviewHint()->isHidden());
    // Cancelled this time with an old picture present: the preview stored by the second dialog has
    // to be kept, neither cleared nor lost in the making of the new one.
    dialog.Finish(false);
    EXPECT_TRUE(GraphicQuickView(*doc).QView_HasStoredThumbNeeded());
}

}  // namespace
