// A layout-list page over a real database on every database system (SQLite
// in the plain run, each server in the server suites): a layout whose
// single-object frame holds a layer log of the object frames' fixture. A
// location bound to the page's first frame, directly or as the window's
// node, shows its layers (a graphic's frame keeps its own data); unbinding,
// and the object leaving the window's node, give the no-data frame again.
// The document stays as saved throughout. The window's screenshots (only
// under Xvfb, where QUARVO_SCREENSHOTS names the folder) show a graphic tab
// and the layout-list tab with a location of five layers.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/GrfDialogs.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_Pages.h"
#include "ui/graphics/TQV_ThumbView.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/TYL_GraphicPaintBox.h"
#include "ui/main/TYOMDB_Object.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace LayoutListSystems {

// Checks pages by their pixels: documents are built in code, saved to a temporary folder, opened
// on a surface or in the editor window, and bound to nodes that carry a project and location ids.
// Shown then grabs the surface and turns chosen page heights into a string of shades, which is
// compared with the layers written to the database. GraphicEditorSystemsBase holds the shared
// set-up, and two fixtures run it on the system under test or on a new SQLite file. Nodes hold
// plain pointers to the project, and windows are given plain pointers to nodes, so the order in
// which these are released matters throughout.
const QColor kGrey(128, 128, 128), kOrange(255, 160, 0);

// The log's rectangle on the page: 100 page units per metre below its top.
constexpr TIntRect kLog{400, 300, 1000, 1400};

// B1's layers end at 1.5 and 4 m, B2's at 2 m and B4's at 0.8, 1.6, 2.5,
// 3.1 and 4.4 m: their middles on the page, and 1000 below them all.
const std::initializer_list<qint32> kB1Samples{375, 575, 1000};
const std::initializer_list<qint32> kB2Samples{400, 550};
// The third layer runs from 1.6 to 2.5 m, so its middle is 2.05 m and its sample 300 + 205 = 505.
// The last sample, 1000, is 7 m down, below the deepest layer at 4.4 m.
const std::initializer_list<qint32> kB4Samples{340, 420, 505, 580, 675, 1000};

// G for grey, O for orange, - for anything else.
char Shade(QRgb Pixel)
{
    // A tolerance of 30 per channel allows for small differences in drawing. The two colours
    // cannot be confused: grey accepts red from 98 to 158, orange from 225 up.
    auto near = [Pixel](QColor C) {
        return std::abs(qRed(Pixel) - C.red()) <= 30 && std::abs(qGreen(Pixel) - C.green()) <= 30 &&
               std::abs(qBlue(Pixel) - C.blue()) <= 30;
    };
    return near(kGrey) ? 'G' : near(kOrange) ? 'O' : '-';
}

// A location node of the object manager with its project, outside a tree.
class TYTest_LocationNode : public TYOMDB_Object {
    QUARVO_CLASS(TYTest_LocationNode, TYOMDB_Object)
public:
    // The project is borrowed, not owned, and is null until a test sets it; it has to outlive the
    // node.
    TYClass_ProjectParams* GetProjectParams() const override { return Project; }
    TYClass_ProjectParams* Project = nullptr;
};

// An object manager's query node: its result holds the locations in the
// query's order.
class TYTest_QueryResultNode : public TYTest_LocationNode {
    // Inherits the project pointer and adds the ids. They are kept as a plain list because their
    // order is what the query test checks.
    QUARVO_CLASS(TYTest_QueryResultNode, TYTest_LocationNode)
public:
    QList<qint32> Locations;
    // A result of another class, or a node without a project, gives false before anything is
    // changed. Otherwise the old content goes unless Append is set, and the locations are added in
    // list order.
    bool YOMDATA_AddObjectsToQueryResult(TY_Quarvo& Result, bool Append) override
    {
        auto* result = dynamic_cast<TYClass_YQResult*>(&Result);
        if (!result || !Project) return false;
        if (!Append) result->Clear();
        // The caption is made from the id, so location 7 is added as "L7".
        for (qint32 id : Locations)
            result->Objects()->AddLocationObject(Project->PrjID(), id, QStringLiteral("L%1").arg(id));
        // Looked up first so that appending to a result that already has this project does not
        // enter it twice.
        if (!result->Projects()->FindProjectParams(Project->PrjID()))
            result->Projects()->AddProjectParams(*Project);
        // An empty list gives false, but by then the result has been cleared (without Append) and
        // the project entered.
        return !Locations.isEmpty();
    }
};

// The program's data folder and configuration for the quick view's tree,
// freed with it.
struct TQuickViewProgram {
    // Members are destroyed after the destructor's body has run, so the folder still exists while
    // the configuration that points into it is being freed.
    QTemporaryDir Root;
    TQuickViewProgram()
    {
        // The folder is made before the configuration is created on the same root.
        QDir().mkpath(Root.filePath(QStringLiteral("LAYOUTS")));
        CreateQuarvoConfig(Root.path());
        // Whatever system lists and folders the new configuration starts with are dropped, so they
        // cannot add entries to those a test sets up itself.
        QuarvoConfig()->SystemLayoutLists.clear();
        QuarvoConfig()->SystemLayoutFolders.clear();
    }
    ~TQuickViewProgram()
    {
        // The tree goes first, while the configuration is still there.
        FreeGlobalQVLayouts();
        FreeQuarvoConfig();
    }
};

// Kept apart from the choice of database: the two fixtures below pass it to a template that
// settles which system it runs on.
class GraphicEditorSystemsBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoGraphicsStandardElementClassRegistration();
        FramesBase::RegisterClasses();
        RegisterQuarvoClass<TYTest_LocationNode>(60303);
        RegisterQuarvoClass<TYTest_QueryResultNode>(60304);
        // The quick view's tree, registered directly (as start-up routines
        // they would stay for the binary's other tests).
        RegisterQuarvoGraphicsQuickViewClasses();
    }
    // The base runs first because the project and the location ids used here are its members.
    void SetUp() override
    {
        FramesBase::SetUp();
        // A fatal failure in the base's SetUp returns from that function only. Without this check
        // the code below would go on and read IDs.at(0) from a list that may be empty.
        if (HasFatalFailure()) return;
        PictureTest::UseTestFonts();
        RefillGraphicPalettes();
        ListFile = WriteList();
        // The node is bound to the first location, the one the tests expect under the name B1.
        Node = TY_Quarvo::CreateRoot<TYTest_ObjectNode>();
        Node->Project = ProjectParams.get();
        Node->LocationID = IDs.at(0);
    }
    void TearDown() override
    {
        // Released before the base's TearDown because the node points at the base's project.
        // Events still posted are then delivered while the base's objects exist.
        Node.reset();
        QCoreApplication::sendPostedEvents();
        FramesBase::TearDown();
    }
    // An A4 document (a layout when AsLayout) with a single-object frame
    // around the layer log.
    static QuarvoPtr<TYClass_Graphic> FrameDocument(bool AsLayout)
    {
        QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->SetIsLayout(AsLayout);
        doc->SetDescription(QStringLiteral("Layers"));
        // 2100 by 2970 for an A4 sheet of 210 by 297 mm makes a page unit a tenth of a millimetre.
        doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
        doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
        auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        // Left, top, right, bottom. The frame leaves room on every side of kLog, which spans 400
        // to 1000 across and 300 to 1400 down.
        frame->SetElementPosition(TIntRect{200, 200, 1200, 1600});
        frame->GetBasic()->SetLayer(1);
        // The log goes into the frame's own group, not onto the page, so that it shows the object
        // bound to the frame.
        auto* log = frame->GroupObjects()->AddClassToCollection<TYTest_LayerBands>();
        log->SetElementPosition(kLog);
        log->GetBasic()->SetLayer(1);
        return doc;
    }
    // A layout list of that one layout.
    QString WriteList()
    {
        // The file lies in the fixture's temporary folder and goes with it. Tests get at the
        // layout through this file, so what they show has been saved and loaded once.
        QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        list->AddLayout(FrameDocument(true));
        const QString file = Files.filePath(QStringLiteral("layers.YLL"));
        list->SaveToFileExt(file);
        return file;
    }
    // What the surface shows: the shades down the log's middle at these
    // page heights, and whether the no-data frame's blue dashes run down
    // the log's left edge.
    struct TShown {
        // One letter per requested height, in the order the heights were given, so the string can
        // be compared at a glance.
        std::string Shades;
        bool NoDataFrame = false;
    };
    static TShown Shown(TYGPaintForm& Surface, std::initializer_list<qint32> PageYs)
    {
        // Changes that are still waiting as posted events have to arrive before the grab, or the
        // picture would show the earlier state.
        QCoreApplication::sendPostedEvents();
        const QImage image = Surface.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        TShown shown;
        // 700 is the middle of the log, halfway between 400 and 1000. The rectangle has no extent,
        // so its screen form is just the margin around the point and its centre is the point
        // itself.
        for (qint32 y : PageYs)
            shown.Shades += Shade(image.pixel(Surface.WorldRectToScreen(TIntRect{700, y, 700, y}).center()));
        // The surface's rectangle of an element includes a handle margin of 4.
        const QRect edge = Surface.WorldRectToScreen(kLog);
        // With the margin of 4, the log's left edge lies at about edge.left() + 4, so the three
        // columns cover it with a pixel to spare on either side. A dashed line has gaps, hence one
        // blue pixel anywhere is enough. Requiring red below 80 keeps out grey (128), orange (255)
        // and white paper.
        for (int y = edge.top() + 2; y < edge.bottom() - 2; ++y)
            for (int x = edge.left() + 3; x <= edge.left() + 5; ++x)
                shown.NoDataFrame =
                    shown.NoDataFrame || (qBlue(image.pixel(x, y)) > 100 && qRed(image.pixel(x, y)) < 80);
        return shown;
    }
    // A location of five layers (in the program's database).
    qint32 AddFiveLayerLocation()
    {
        // The fixture has to hold the database itself while the location is written; afterwards it
        // goes back into the program's list.
        TakeDatabaseBack();
        const qint32 id = NewLocation("B4", 100.0, {0.8, 1.6, 2.5, 3.1, 4.4});
        // Read before release(), which leaves db empty. The object itself lives on, owned by the
        // program's list, so the plain pointer stays usable as long as the list keeps it.
        Database = db.get();
        QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(db.release()));
        return id;
    }
    // The caller owns the node and must keep it for as long as a window has it as its node. The
    // tests do so by declaring it before the window, or by taking it out of the window again.
    QuarvoPtr<TYTest_LocationNode> LocationNode(qint32 ID)
    {
        QuarvoPtr<TYTest_LocationNode> node = TY_Quarvo::CreateRoot<TYTest_LocationNode>();
        node->Project = ProjectParams.get();
        node->PrivPRJID = kProject;
        node->PrivLOCID = ID;
        return node;
    }

    // Removed from disk together with the fixture, so the files written by one test are not seen
    // by the next.
    QTemporaryDir Files;
    QString ListFile;
    QuarvoPtr<TYTest_ObjectNode> Node;
};

class GraphicEditorSystems : public DatabaseTest::OnSystemUnderTest<GraphicEditorSystemsBase> {};

TEST_F(GraphicEditorSystems, ALocationInTheFirstFrameShowsItsLayersAndUnbindingClearsThem)
{
    TYGPaintForm surface;
    surface.resize(700, 900);
    surface.show();
    surface.InitLayoutListPage(ListFile, nullptr, nullptr, 1);
    ASSERT_TRUE(surface.IsLayoutListPage());
    // The state before binding is checked first, so that the shades found later must come from the
    // bound location.
    TShown shown = Shown(surface, kB1Samples);
    EXPECT_EQ(shown.Shades, "---");
    EXPECT_TRUE(shown.NoDataFrame) << "no object: the no-data frame";

    surface.SetObjectToFirstFrame(Node.get());
    auto* frame = dynamic_cast<TYClass_SObjectFrame*>(surface.YGraphic()->GraphicObjects()->Items().at(0));
    // Fatal, because the next line calls through the pointer.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->DATA_GetObjectName(0), QStringLiteral("B1"));
    // The samples lie at 0.75, 2.75 and 7 m: inside the grey layer down to 1.5 m, inside the
    // orange one down to 4 m, and below both.
    shown = Shown(surface, kB1Samples);
    EXPECT_EQ(shown.Shades, "GO-") << "B1's two layers, nothing below 4 m";
    EXPECT_FALSE(shown.NoDataFrame);
    EXPECT_FALSE(surface.NeedsSave()) << "the data shown changed, not the layout";

    surface.SetObjectToFirstFrame(nullptr);
    shown = Shown(surface, kB1Samples);
    EXPECT_EQ(shown.Shades, "---");
    EXPECT_TRUE(shown.NoDataFrame);
    EXPECT_FALSE(surface.NeedsSave());
}

TEST_F(GraphicEditorSystems, TheWindowsLocationNodeFillsItsListPagesOnlyAndLeavingClearsThem)
{
    const QString graphic = Files.filePath(QStringLiteral("layers.YGF"));
    FrameDocument(false)->SaveToFile(graphic);
    const QString second = Files.filePath(QStringLiteral("second.YLL"));
    // A copy under another name gives the window two separate list pages, which shows that the
    // node reaches more than the current one.
    ASSERT_TRUE(QFile::copy(ListFile, second));
    // Declared before the window and so destroyed after it; the window never holds a node that is
    // gone.
    QuarvoPtr<TYTest_LocationNode> location = LocationNode(AddFiveLayerLocation());
    TGRF_MAIN window;
    GraphicEditorTest::OpenEditorWindow(window, QSize(1000, 900));
    QList<TYGPaintForm*> lists;
    for (const QString& file : {ListFile, graphic, second}) {
        window.LoadFile(file, false, true, false);
        // Taken right after each load, when the page just loaded is the active one. The order is
        // list, graphic, second list.
        lists << window.ActiveSurface();
    }
    // Takes the graphic out of the middle, which leaves just the two layout-list pages in the
    // list.
    TYGPaintForm* plain = lists.takeAt(1);
    ASSERT_FALSE(plain->IsLayoutListPage());
    window.SetYOMClass(location.get());
    ASSERT_TRUE(window.PrepareNode());
    window.ShowNodeData();
    for (TYGPaintForm* list : lists) {
        ASSERT_TRUE(list->IsLayoutListPage());
        // Each page is brought to the front before it is grabbed.
        window.PageCt()->setCurrentWidget(list);
        const TShown shown = Shown(*list, kB4Samples);
        EXPECT_EQ(shown.Shades, "GOGOG-") << "B4's five layers";
        EXPECT_FALSE(list->NeedsSave());
    }
    window.PageCt()->setCurrentWidget(plain);
    // The same heights as on the list pages, so six dashes mean that none of the five layers was
    // drawn here.
    TShown shown = Shown(*plain, kB4Samples);
    EXPECT_EQ(shown.Shades, "------") << "a graphic keeps its own frames' data";
    EXPECT_TRUE(shown.NoDataFrame);

    window.PageCt()->setCurrentWidget(lists.first());
    // The window lets go of the node, but the node itself still belongs to location.
    window.YOMEvent_RemoveObject();
    EXPECT_EQ(window.YOMClass(), nullptr);
    shown = Shown(*lists.first(), kB4Samples);
    EXPECT_EQ(shown.Shades, "------");
    EXPECT_TRUE(shown.NoDataFrame);
    EXPECT_FALSE(lists.first()->NeedsSave());
    window.Finalize();
}

TEST_F(GraphicEditorSystems, AQueryNodeSelectedInTheQuickViewFillsTheSingleFramesInQueryOrder)
{
    // Declared first so that it is destroyed last: the window is gone before the quick view's tree
    // and the configuration are freed.
    TQuickViewProgram program;
    // A layout list of one layout with three single-object frames.
    QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    QuarvoPtr<TYClass_Graphic> layout = GraphicEditorTest::GraphicEditorFixture::NewDocument(true);
    layout->SetDescription(QStringLiteral("Three"));
    for (int i = 0; i < 3; ++i) {
        auto* frame = layout->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        // Three frames side by side, each 600 wide with 50 between them: 100 to 700, 750 to 1350
        // and 1400 to 2000.
        frame->SetElementPosition(TIntRect{100 + 650 * i, 200, 700 + 650 * i, 900});
        frame->GetBasic()->SetLayer(1);
    }
    // The list takes the layout over, so layout must not be used after this line.
    list->AddLayout(std::move(layout));
    const QString listFile = Files.filePath(QStringLiteral("three.YLL"));
    list->SaveToFileExt(listFile);

    TGRF_MAIN window;
    window.Initialize();
    window.resize(1000, 800);
    window.show();
    window.InitAfterShow();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(window.QuickView_Visible());
    // The request names the layout by its description, "Three" as set above, followed by a bar and
    // the path of the list file.
    window.QuickView_COMLayoutNeeded(QStringLiteral("LAYOUT:Three|") + listFile);
    QCoreApplication::sendPostedEvents();
    TYClass_QVLayout* current = window.CurrentQVLayout();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current->Graphic(), nullptr);

    // The query's order is not the locations' order.
    ASSERT_GE(IDs.size(), 3);
    QuarvoPtr<TYTest_QueryResultNode> node = TY_Quarvo::CreateRoot<TYTest_QueryResultNode>();
    node->Project = ProjectParams.get();
    node->PrivPRJID = kProject;
    // Third, first, second: frames filled in the order of the locations would read B1, B2, B3 and
    // fail the comparison below.
    node->Locations = {IDs.at(2), IDs.at(0), IDs.at(1)};
    window.SetYOMClass(node.get());
    window.ShowNodeData();
    QCoreApplication::sendPostedEvents();
    QStringList names;
    // Goes through the page in its stored order, which is the order the frames were added in;
    // elements of other classes are passed over.
    for (TY_Object* item : current->Graphic()->GraphicObjects()->Items())
        if (auto* frame = dynamic_cast<TYClass_SObjectFrame*>(item)) names << frame->DATA_GetObjectName(0);
    EXPECT_EQ(names, (QStringList{QStringLiteral("B3"), QStringLiteral("B1"), QStringLiteral("B2")}));
    // The node was declared after the window and is therefore destroyed before it, so the window
    // has to drop its pointer here.
    window.SetYOMClass(nullptr);
    window.Finalize();
}

// The screenshots on a new SQLite file.
class GraphicEditorScreenshots : public DatabaseTest::OnNewSQLiteFile<GraphicEditorSystemsBase> {
protected:
    void SetUp() override
    {
        // Skipping before the base's SetUp avoids preparing a database for nothing. The test body
        // is then left out, but TearDown still runs, with Node empty.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
        OnNewSQLiteFile::SetUp();
    }
    QString WritePlan()
    {
        QuarvoPtr<TYClass_Graphic> doc = GraphicEditorTest::GraphicEditorFixture::NewDocument();
        doc->SetDescription(QStringLiteral("Site plan"));
        using Fixture = GraphicEditorTest::GraphicEditorFixture;
        Fixture::AddRectangle(*doc, {200, 250, 1900, 1500}, WinRGB(230, 235, 210));
        Fixture::AddRectangle(*doc, {400, 500, 1000, 1100}, WinRGB(200, 40, 40));
        Fixture::AddRectangle(*doc, {1200, 700, 1700, 1300}, WinRGB(40, 90, 200));
        // Given no colour; it encloses the caption, whose position 250, 2650 lies between 200 and
        // 1900 across and 2500 and 2800 down.
        Fixture::AddRectangle(*doc, {200, 2500, 1900, 2800}, std::nullopt);
        Fixture::AddText(*doc, QStringLiteral("Harbour, site plan"), 250, 2650);
        const QString file = Files.filePath(QStringLiteral("plan.YGF"));
        doc->SaveToFile(file);
        return file;
    }
};

TEST_F(GraphicEditorScreenshots, GraphicAndLayoutListTabs)
{
    QuarvoPtr<TYTest_LocationNode> location = LocationNode(AddFiveLayerLocation());
    TGRF_MAIN window;
    GraphicEditorTest::OpenEditorWindow(window, QSize(1100, 760));
    window.LoadFile(WritePlan(), false, true, false);
    // Remembered now, because loading the list next brings another tab to the front.
    const int plan = window.PageCt()->currentIndex();
    window.LoadFile(ListFile, false, true, false);
    window.SetYOMClass(location.get());
    window.ShowNodeData();
    window.PageCt()->setCurrentIndex(plan);
    QCoreApplication::sendPostedEvents();
    WidgetTest::SaveScreenshot(&window, QStringLiteral("graphic-editor"));
    // The list was loaded last, so its tab is the last one.
    window.PageCt()->setCurrentIndex(window.PageCt()->count() - 1);
    QCoreApplication::sendPostedEvents();
    WidgetTest::SaveScreenshot(&window, QStringLiteral("graphic-editor-layout-list"));
    window.YOMEvent_RemoveObject();
    window.Finalize();
}

TEST_F(GraphicEditorScreenshots, TheLayoutSelectionWithThePagePreview)
{
    TGRF_MAIN window;
    GraphicEditorTest::OpenEditorWindow(window, QSize(1100, 760));
    window.LoadFile(ListFile, false, true, false);
    QCoreApplication::sendPostedEvents();
    bool shown = false;
    // Has to be arranged before the click below, which does not return while the dialog is open.
    // The ASSERT inside leaves only this function; shown then stays false and the check after the
    // click fails as well.
    WidgetTest::WhenModal([&shown](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(Modal);
        ASSERT_NE(dialog, nullptr);
        QTreeWidgetItem* root = dialog->LLTV()->topLevelItem(0);
        // Tries the entries under the root one by one until the OK button is enabled, that is,
        // until a layout is selected that can be accepted. With no root the loop does not run.
        for (int i = 0; root && i < root->childCount() && !dialog->OKButton()->isEnabled(); ++i)
            dialog->LLTV()->setCurrentItem(root->child(i));
        QCoreApplication::processEvents();
        // Recorded while the dialog exists; it is read after the dialog has closed.
        shown = !dialog->Preview()->isHidden();
        WidgetTest::SaveScreenshot(dialog, QStringLiteral("graphic-editor-layout-selection"));
        // Ends the dialog, without which the click that opened it would never return.
        dialog->reject();
    });
    window.ExecuteToolButtonClick(220);
    EXPECT_TRUE(shown) << "a layout of the list shows its page";
    window.Finalize();
}

TEST_F(GraphicEditorScreenshots, DragOverTheCachedPage)
{
    // The drawing tools on their bars and a rectangle dragged: its dotted
    // outline at the moved place over the page as it was.
    TGRF_MAIN window;
    GraphicEditorTest::OpenEditorWindow(window, QSize(1100, 760));
    window.LoadFile(WritePlan(), false, true, false);
    QCoreApplication::sendPostedEvents();
    TYGPaintForm* surface = window.ActiveSurface();
    QWidget* view = surface->viewport();
    const TWO_System world = surface->CreateScreenWorld();
    // Page point 700, 800 is the middle of the plan's red rectangle, 400 to 1000 across and 500 to
    // 1100 down, converted to screen pixels.
    const QPoint red(world.ConWX(700), world.ConWY(800));
    // A full click comes first to select the rectangle; the press after it begins the drag.
    QTest::mouseClick(view, Qt::LeftButton, {}, red);
    QTest::mousePress(view, Qt::LeftButton, {}, red);
    // Called directly, so the test does not have to wait for a timer.
    surface->MouseTimerHit();
    for (int step = 1; step <= 4; ++step) {
        // A move is caused by no button, hence NoButton, but LeftButton has to be given as held
        // down for the move to count as a drag. Four steps of 15, 10 end at 60, 40, where the
        // button is released below.
        QMouseEvent move(QEvent::MouseMove, QPointF(red + QPoint(15, 10) * step),
                         QPointF(view->mapToGlobal(red + QPoint(15, 10) * step)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }
    // Checked, and the picture taken, before the release ends the drag.
    ASSERT_TRUE(surface->DragImageActive());
    QCoreApplication::sendPostedEvents();
    WidgetTest::SaveScreenshot(&window, QStringLiteral("graphic-editor-drag"));
    QTest::mouseRelease(view, Qt::LeftButton, {}, red + QPoint(60, 40));
    window.Finalize();
}

// These complete the QUARVO_CLASS lines in the two node classes; a node class added to this file
// needs a line here too.
QUARVO_CLASS_IMPL(LayoutListSystems::TYTest_LocationNode)
QUARVO_CLASS_IMPL(LayoutListSystems::TYTest_QueryResultNode)

TEST_F(GraphicEditorScreenshots, QuickViewFolderOfThumbnails)
{
    // The program's data folder: its quick-view tree offers a layout list
    // of six layouts beside the (empty) LAYOUTS folder.
    TQuickViewProgram program;
    QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    const QStringList names{QStringLiteral("Borehole log"), QStringLiteral("Layer profile"),
                            QStringLiteral("Site plan"),    QStringLiteral("Groundwater"),
                            QStringLiteral("Samples"),      QStringLiteral("Cross section")};
    using Fixture = GraphicEditorTest::GraphicEditorFixture;
    for (int i = 0; i < names.size(); ++i) {
        QuarvoPtr<TYClass_Graphic> layout = Fixture::NewDocument(true);
        layout->SetDescription(names[i]);
        Fixture::AddRectangle(*layout, {200, 200, 1900, 2770}, std::nullopt);
        // The shapes and colours change with i so that the thumbnails can be told apart. At i = 5
        // this one spans 600 to 1500 in colour 190, 120, 95, and the lower one ends at 2100, still
        // below its top at 1700; the colour values stay within 0 to 255.
        Fixture::AddRectangle(*layout, {300 + 60 * i, 400, 1200 + 60 * i, 1400},
                              WinRGB(40 + 30 * i, 120, 220 - 25 * i));
        Fixture::AddRectangle(*layout, {400, 1700, 1700, 2500 - 80 * i}, WinRGB(230, 160 - 15 * i, 60));
        Fixture::AddText(*layout, names[i], 300, 2650);
        list->AddLayout(std::move(layout));
    }
    const QString listFile = Files.filePath(QStringLiteral("Overview.YLL"));
    list->SaveToFileExt(listFile);
    // Entered before the window is set up, so that the list is already known when the quick view's
    // tree is searched below.
    RegWriteStringList(QVRegistryPath, QStringLiteral("QVLayoutLists"), QStringLiteral("E"), {listFile});

    TGRF_MAIN window;
    window.Initialize();
    window.resize(1200, 760);
    window.show();
    window.InitAfterShow();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(window.QuickView_Visible());
    TYClass_QVLayouts* tree = GlobalQVLayouts();
    ASSERT_NE(tree, nullptr);
    TYClass_QVLayoutFolder* folder = nullptr;
    // Picks out the folder that stands for a layout list; folders of other types, such as the one
    // for LAYOUTS, do not match.
    for (int i = 0; i < tree->LayoutFolders()->Count(); ++i)
        if (tree->LayoutFolders()->FolderAt(i)->LayoutFolderType == qvlft_LayoutList)
            folder = tree->LayoutFolders()->FolderAt(i);
    ASSERT_NE(folder, nullptr);
    // The list's folder of all its layouts.
    for (int i = 0; i < folder->ObjectCount(); ++i)
        if (auto* sub = QuarvoCast<TYClass_QVLayoutFolder>(folder->ObjectAt(i));
            sub && sub->LayoutFolderType == qvlft_allLayouts)
            folder = sub;
    // If the folder cannot be selected through the frame handler, it is set as the tree's selected
    // node and the change is reported by hand, so the thumbnails follow either way.
    if (!window.GraphicFrameHandler()->SelectObjectNode(folder)) {
        tree->SelectedNode = folder;
        window.QuickView_HandleTVChange(window.GetActGRFPage());
    }
    QCoreApplication::sendPostedEvents();
    // Fatal, since the count and the picture mean nothing if another folder is shown.
    ASSERT_EQ(window.QVThumbView()->QVObject(), folder);
    // One thumbnail for each of the six names.
    EXPECT_EQ(window.QVThumbView()->Count(), 6);
    WidgetTest::SaveScreenshot(&window, QStringLiteral("graphic-editor-quickview"));
    window.Finalize();
}

}  // namespace LayoutListSystems
