// A layout-list page over a real database on every database system (SQLite
// in the plain run, each server in the server suites): a layout whose
// single-object frame holds a layer log of the object frames' fixture. A
// location bound to the page's first frame, directly or as the window's
// node, shows its layers (a graphic's frame keeps its own data); unbinding,
// and the object leaving the window's node, give the no-data frame again.
// The document stays as saved throughout.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_Pages.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/main/TYOMDB_Object.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTemporaryDir>

namespace LayoutListSystems {

const QColor kGrey(128, 128, 128), kOrange(255, 160, 0);

// The log's rectangle on the page; B1's layers 0-1.5 m and 1.5-4 m lie at
// 300-450 and 450-700 in it (100 page units per metre).
constexpr TIntRect kLog{400, 300, 1000, 1400};

bool IsShade(QRgb Pixel, QColor Colour, int Tolerance = 30)
{
    return std::abs(qRed(Pixel) - Colour.red()) <= Tolerance &&
           std::abs(qGreen(Pixel) - Colour.green()) <= Tolerance &&
           std::abs(qBlue(Pixel) - Colour.blue()) <= Tolerance;
}

// A location node of the object manager with its project, outside a tree.
class TYTest_LocationNode : public TYOMDB_Object {
    QUARVO_CLASS(TYTest_LocationNode, TYOMDB_Object)
public:
    TYClass_ProjectParams* GetProjectParams() const override { return Project; }
    TYClass_ProjectParams* Project = nullptr;
};

class GraphicEditorSystemsBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoGraphicsStandardElementClassRegistration();
        FramesBase::RegisterClasses();
        RegisterQuarvoClass<TYTest_LocationNode>(60303);
    }
    void SetUp() override
    {
        FramesBase::SetUp();
        if (HasFatalFailure()) return;
        PictureTest::UseTestFonts();
        RefillGraphicPalettes();
        ListFile = WriteList();
        Node = TY_Quarvo::CreateRoot<TYTest_ObjectNode>();
        Node->Project = ProjectParams.get();
        Node->LocationID = IDs.at(0);
    }
    void TearDown() override
    {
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
        doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
        doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
        auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        frame->SetElementPosition(TIntRect{200, 200, 1200, 1600});
        frame->GetBasic()->SetLayer(1);
        auto* log = frame->GroupObjects()->AddClassToCollection<TYTest_LayerBands>();
        log->SetElementPosition(kLog);
        log->GetBasic()->SetLayer(1);
        return doc;
    }
    // A layout list of that one layout.
    QString WriteList()
    {
        QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        list->AddLayout(FrameDocument(true));
        const QString file = Files.filePath(QStringLiteral("layers.YLL"));
        list->SaveToFileExt(file);
        return file;
    }
    // The colours in the middle of the first layer, of the second and below
    // both, and the no-data frame's blue dashes on the log's left edge, as
    // the surface shows them.
    struct TShown {
        bool FirstGrey, SecondOrange, BelowBands, NoDataFrame;
    };
    static TShown Shown(TYGPaintForm& Surface)
    {
        QCoreApplication::sendPostedEvents();
        const QImage image = Surface.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto at = [&](qint32 PageY) {
            const QRect r = Surface.WorldRectToScreen(TIntRect{700, PageY, 700, PageY});
            return image.pixel(r.center());
        };
        const QRgb below = at(1000);
        // The surface's rectangle of an element includes a handle margin of 4.
        const QRect edge = Surface.WorldRectToScreen(kLog);
        bool blue = false;
        for (int y = edge.top() + 2; y < edge.bottom() - 2; ++y)
            for (int x = edge.left() + 3; x <= edge.left() + 5; ++x)
                blue = blue || (qBlue(image.pixel(x, y)) > 100 && qRed(image.pixel(x, y)) < 80);
        return {IsShade(at(375), kGrey), IsShade(at(575), kOrange),
                IsShade(below, kGrey) || IsShade(below, kOrange), blue};
    }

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
    const TShown empty = Shown(surface);
    EXPECT_FALSE(empty.FirstGrey || empty.SecondOrange);
    EXPECT_TRUE(empty.NoDataFrame) << "no object: the no-data frame";

    surface.SetObjectToFirstFrame(Node.get());
    auto* frame = dynamic_cast<TYClass_SObjectFrame*>(surface.YGraphic()->GraphicObjects()->Items().at(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->DATA_GetObjectName(0), QStringLiteral("B1"));
    const TShown bound = Shown(surface);
    EXPECT_TRUE(bound.FirstGrey);
    EXPECT_TRUE(bound.SecondOrange);
    EXPECT_FALSE(bound.BelowBands) << "B1 ends at 4 m";
    EXPECT_FALSE(bound.NoDataFrame);
    EXPECT_FALSE(surface.NeedsSave()) << "the data shown changed, not the layout";

    surface.SetObjectToFirstFrame(nullptr);
    const TShown cleared = Shown(surface);
    EXPECT_FALSE(cleared.FirstGrey || cleared.SecondOrange);
    EXPECT_TRUE(cleared.NoDataFrame);
    EXPECT_FALSE(surface.NeedsSave());
}

TEST_F(GraphicEditorSystems, TheWindowsLocationNodeFillsItsListPagesOnlyAndLeavingClearsThem)
{
    const QString graphic = Files.filePath(QStringLiteral("layers.YGF"));
    FrameDocument(false)->SaveToFile(graphic);
    QuarvoPtr<TYTest_LocationNode> location = TY_Quarvo::CreateRoot<TYTest_LocationNode>();
    location->Project = ProjectParams.get();
    location->PrivPRJID = kProject;
    location->PrivLOCID = IDs.at(1);
    TGRF_MAIN window;
    window.Initialize();
    window.resize(1000, 900);
    window.show();
    window.InitAfterShow();
    window.LoadFile(graphic, false, true, false);
    TYGPaintForm* plain = window.ActiveSurface();
    window.LoadFile(ListFile, false, true, false);
    TYGPaintForm* list = window.ActiveSurface();
    ASSERT_TRUE(list && list->IsLayoutListPage());
    ASSERT_TRUE(plain && !plain->IsLayoutListPage());

    window.SetYOMClass(location.get());
    ASSERT_TRUE(window.PrepareNode());
    window.ShowNodeData();
    // B2: one layer of 2 m, grey from 300 to 500.
    const TShown filled = Shown(*list);
    EXPECT_TRUE(filled.FirstGrey);
    EXPECT_FALSE(filled.SecondOrange) << "B2 has one layer";
    EXPECT_FALSE(list->NeedsSave());
    window.PageCt()->setCurrentWidget(plain);
    const TShown graphicPage = Shown(*plain);
    EXPECT_FALSE(graphicPage.FirstGrey) << "a graphic keeps its own frames' data";
    EXPECT_TRUE(graphicPage.NoDataFrame);

    window.PageCt()->setCurrentWidget(list);
    window.YOMEvent_RemoveObject();
    EXPECT_EQ(window.YOMClass(), nullptr);
    const TShown after = Shown(*list);
    EXPECT_FALSE(after.FirstGrey || after.SecondOrange);
    EXPECT_TRUE(after.NoDataFrame);
    EXPECT_FALSE(list->NeedsSave());
    window.Finalize();
}

}  // namespace LayoutListSystems

QUARVO_CLASS_IMPL(LayoutListSystems::TYTest_LocationNode)
