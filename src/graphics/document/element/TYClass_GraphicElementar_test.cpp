// The element base: identity and extent, the style bits, the neutral
// answers without owners, the answers through a graphic, a group and an
// object frame, and elements loaded with values out of range.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "data/database/TYClass_Database.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "model/queries/object/TYClass_YQFrameQuery.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Members are constructed before the constructor body runs, so Registry and Texts already exist
// when the classes are registered.
class GraphicElementClasses : public ::testing::Test {
protected:
    GraphicElementClasses()
    {
        // The Add calls run first for the libraries this test links against;
        // RegisterQuarvoCoreClasses and RegisterQuarvoClasses follow once they are all added.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

// The base constructor runs first, so the test classes are registered after the program's own.
// Tests that need TYTest_RectElement, TYTest_Frame or TYTest_Graphic use this fixture.
class GraphicElementar : public GraphicElementClasses {
protected:
    GraphicElementar() { RegisterGraphicElementTestClasses(); }
};

// Uses the base fixture, so the checks run without the test classes that GraphicElementar
// registers.
TEST_F(GraphicElementClasses, IsBoundToItsTableIDAndItsItemsComeBackWhole)
{
    // The table ID must lead to this class. Streams and the class table rely on the pairing, so a
    // changed number has to be noticed here.
    ExpectClassBindings({{110, &TYClass_GraphicElementar::QClass}});
    EXPECT_EQ(QuarvoItemListDisagreements(), QStringList());
    // The classes of the libraries below are checked by their own tests.
    EXPECT_EQ(QuarvoRoundTripFailures().filter(QStringLiteral("TYClass_GraphicElementar")), QStringList());
}

// Runtime.ExtR is derived from the stored position and size, so it must be right on both paths:
// after an explicit AfterCreateOrLoad and after loading from a stream.
TEST_F(GraphicElementar, ExtentFollowsThePositionAfterCreateAndAfterAStreamRoundTrip)
{
    auto element = TY_Quarvo::CreateRoot<TYTest_RectElement>();
    // The rectangle handed to Basic holds x, y, width and height, not four edges: {100, 200, 50,
    // 30} gives the extent 100 + 50 = 150 and 200 + 30 = 230.
    element->Basic()->SetElementRectangle({100, 200, 50, 30});
    element->AfterCreateOrLoad();
    EXPECT_EQ(element->Runtime.ExtR, (TIntRect{100, 200, 150, 230}));
    EXPECT_EQ(element->Runtime.ScreenRefreshRectangle, element->Runtime.ExtR);

    TQuarvoStream s;
    element->SaveQuarvoClassToStream(s);
    auto loaded = TY_Quarvo::CreateRoot<TYTest_RectElement>();
    // Saving leaves the position behind the written data, so the stream is rewound before the same
    // bytes are read.
    s.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(s);
    // Only the load runs here, with no separate AfterCreateOrLoad: loading has to rebuild the
    // extent by itself.
    EXPECT_EQ(loaded->Runtime.ExtR, (TIntRect{100, 200, 150, 230}));
    // A loaded element starts as not calculated, even though its extent is already known.
    EXPECT_FALSE(loaded->Runtime.CalcOK);
    EXPECT_EQ(loaded->Runtime.FSelectionColor, WinRGB(192, 192, 192));

    // SetElementPosition takes a normal rectangle.
    element->SetElementPosition(TIntRect{10, 20, 110, 70});
    // The edges {10, 20, 110, 70} are stored as a size, 110 - 10 = 100 and 70 - 20 = 50, while the
    // extent keeps the edges.
    EXPECT_EQ(element->Basic()->ElementRectangle(), (TIntRect{10, 20, 100, 50}));
    EXPECT_EQ(element->Runtime.ExtR, (TIntRect{10, 20, 110, 70}));
}

// The horizontal pair of bits is 0x0A and the vertical pair 0x14. Fixing a direction clears its
// pair and freeing it sets the pair, without touching the other low bits.
TEST_F(GraphicElementar, StyleBitsTable)
{
    struct Case {
        const char* Name;
        quint16 Before;
        // Takes the element by its base class, so each row exercises the methods of
        // TYClass_GraphicElementar.
        std::function<void(TYClass_GraphicElementar&)> Change;
        quint16 After;
    };
    // Traced: 0x1E without 0x0A leaves 0x14, and 0x1E without 0x14 leaves 0x0A; 0x01 with 0x14
    // added gives 0x15. SetBasicProperties adds 0x20 to 0x1F, giving 0x3F. AddStyle keeps the high
    // byte (0x0100 becomes 0x0140), whereas RemoveStyle drops it.
    const Case cases[] = {
        {"fixed horizontally removes move and scale", 0x1E, [](auto& e) { e.SetFixedHorizontal(true); },
         0x14},
        {"free horizontally adds them", 0x00, [](auto& e) { e.SetFixedHorizontal(false); }, 0x0A},
        {"fixed vertically", 0x1E, [](auto& e) { e.SetFixedVertical(true); }, 0x0A},
        {"free vertically", 0x01, [](auto& e) { e.SetFixedVertical(false); }, 0x15},
        {"RemoveStyle clears the high byte too", 0x0120, [](auto& e) { e.RemoveStyle(0x20); }, 0x0000},
        {"AddStyle", 0x0100, [](auto& e) { e.AddStyle(0x40); }, 0x0140},
        {"placed by the program: fixed", 0x1F, [](auto& e) { e.SetBasicProperties(1, 2, 3, 4, 5); }, 0x3F},
    };
    for (const Case& c : cases) {
        // A new element for each row keeps the bits of one case out of the next.
        auto element = TY_Quarvo::CreateRoot<TYTest_RectElement>();
        element->Basic()->SetStyle(c.Before);
        c.Change(*element);
        EXPECT_EQ(element->Basic()->Style(), c.After) << c.Name;
    }
    auto element = TY_Quarvo::CreateRoot<TYTest_RectElement>();
    element->Basic()->SetStyle(0x1E);
    // The style is now 0x14: the horizontal pair is gone and the vertical pair remains, so only
    // the horizontal question answers yes.
    element->SetFixedHorizontal(true);
    EXPECT_TRUE(element->GetFixedHorizontal());
    EXPECT_FALSE(element->GetFixedVertical());
    // Replaces the whole style with 0x60, so no move or scale bit is left from the step before.
    element->Basic()->SetStyle(0x20 | 0x40);
    EXPECT_TRUE(element->IsFixed());
    EXPECT_FALSE(element->CanSelect());
}

// An element can be asked before it is placed in a graphic or frame, so each query must cope with
// a missing owner and give a usable default.
TEST_F(GraphicElementar, OutsideAnyOwnerEveryAnswerIsNeutral)
{
    auto element = TY_Quarvo::CreateRoot<TYTest_RectElement>();
    element->SetElementPosition(0, 0, 100, 100);
    // The page falls back to 2100 by 2970 and to page 1 of 1, so callers that divide by the page
    // size or count pages get no zero.
    EXPECT_EQ(element->GetGraphPageFX(), 2100);
    EXPECT_EQ(element->GetGraphPageFY(), 2970);
    EXPECT_EQ(element->GetGraphActPage(), 1);
    EXPECT_EQ(element->GetGraphMaxPage(), 1);
    EXPECT_EQ(element->GetGraphLayerNumber(QStringLiteral("Layer")), -1);
    EXPECT_FALSE(element->ElementInVisibleLayer());
    EXPECT_FALSE(element->ElementInSectionObjectLayer());
    EXPECT_FALSE(element->ElementInSitePlanLayer());
    EXPECT_FALSE(element->ElementInEmbeddedLayoutLayer());
    EXPECT_FALSE(element->ElementInPlainLayer());
    EXPECT_FALSE(element->ElementInWorkLayer());
    EXPECT_FALSE(element->ElementLayerOnOutput(YLDT_Printer));
    EXPECT_FALSE(element->PortalEnabled());
    EXPECT_FALSE(element->IsSelected());
    EXPECT_EQ(element->GetDATA_ObjectCount(), 0);
    EXPECT_EQ(element->GetDATA_Database(), nullptr);
    EXPECT_EQ(element->DATA_GetFirstObjectIdent(), QString());
    // The outputs start with other values, so the checks prove that the call overwrites them
    // instead of leaving them alone.
    quint8 kind = 9;
    QString mesPoint = QStringLiteral("x"), object = QStringLiteral("y");
    element->DATA_GetFrameObjectInfo(0, kind, mesPoint, object);
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(mesPoint.isEmpty() && object.isEmpty());
    EXPECT_EQ(element->INFO_UnitSystem(), QString());
    EXPECT_EQ(element->CALC_GetPageCount(), 1);
    EXPECT_FALSE(element->EDIT_Explose(10));
    TIntRect group;
    EXPECT_FALSE(element->GroupINFO_ExtRectangle(group));
    TPageInformation info;
    EXPECT_FALSE(element->PORTAL_GetGraphicPageInfo(info));
    // A non-null value that is never dereferenced: it shows that the failing call resets the
    // pointer to null.
    IQuarvoGraphic* graphic = reinterpret_cast<IQuarvoGraphic*>(1);
    EXPECT_FALSE(element->GetGraphicInterface(graphic));
    EXPECT_EQ(graphic, nullptr);
    // With no graphic to resolve it, the selector text comes back unchanged.
    EXPECT_EQ(element->QView_ParseQVSelectors(QStringLiteral("a %SEL"), false), QStringLiteral("a %SEL"));
    EXPECT_EQ(element->Link_GetLinkTo(), nullptr);

    // The old solution and text must be cleared, otherwise a reused record would show the advice
    // of an earlier problem beside the new number.
    TYL_ProblemInfo problem;
    problem.TheLoesung = 5;
    problem.TheProblemStr = QStringLiteral("old");
    element->HandleProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1180);
    EXPECT_EQ(problem.TheLoesung, 0);
    EXPECT_TRUE(problem.TheProblemStr.isEmpty());

    // Nothing is drawn or hit without a graphic that shows the layer.
    TQuarvoImageDC dc(QSize(100, 100), 96);
    const TWO_System world = TWO_System::CreatePage(100, 100);
    TYL_DrawOptions options;
    EXPECT_FALSE(element->CheckDraw(&dc, nullptr, world, options));
    // The two point tests differ: IsSelectableOnPoint also needs a graphic that shows the layer,
    // while CheckSelectableOnPoint accepts (50, 50) because it lies inside the 100 by 100 extent.
    EXPECT_FALSE(element->IsSelectableOnPoint({50, 50}, 0));
    EXPECT_TRUE(element->CheckSelectableOnPoint({50, 50}, 0));
    // Moves without a graphic page leave the world values at 0.
    element->MoveBy(10, 10);
    EXPECT_EQ(element->Basic()->XPos(), 10);
    EXPECT_EQ(element->Basic()->RXPos(), 0);
}

// The element sits in a frame and the frame in a graphic, so page, layer and file answers come
// from the graphic and data answers from the frame.
TEST_F(GraphicElementar, AnswersThroughTheGraphicGroupAndFrame)
{
    auto graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
    // Width and height are the reverse of the defaults 2100 and 2970, so an answer that falls back
    // to the defaults would fail below.
    graphic->GraphicPage()->PageParams()->SetPageSizeX(2970);
    graphic->GraphicPage()->PageParams()->SetPageSizeY(2100);
    graphic->GraphicPage()->PageInformation.CurrentPage = 3;
    graphic->GraphicPage()->PageInformation.PageCount = 4;
    graphic->LayerNames.insert(2, QStringLiteral("Frames"));
    graphic->SitePlanLayers.set(7);
    graphic->FileName = QStringLiteral("/data/layouts/Log.YLO");
    auto* frame = graphic->AddElement<TYTest_Frame>();
    frame->SetElementPosition(100, 100, 1000, 1000);
    frame->ObjectIDs = {QStringLiteral("B1"), QStringLiteral("B2")};
    frame->ProjectID = QStringLiteral("PRJ001");
    // Added to the frame, not to the graphic: this is what lets the data questions below reach the
    // frame's objects and project.
    auto* element = frame->AddChild<TYTest_RectElement>();
    element->SetElementPosition(200, 200, 50, 50);
    element->Basic()->SetLayer(2);

    EXPECT_EQ(element->GetGraphPageFX(), 2970);
    EXPECT_EQ(element->GetGraphPageFY(), 2100);
    EXPECT_EQ(element->GetGraphActPage(), 3);
    EXPECT_EQ(element->GetGraphMaxPage(), 4);
    // The layer is stored as "Frames" and asked for as "frames", so the lookup ignores case.
    EXPECT_EQ(element->GetGraphLayerNumber(QStringLiteral("frames")), 2);
    EXPECT_EQ(element->GetGraphSourceFolder(), QStringLiteral("/data/layouts"));
    qint32 layer = -1;
    QString layerName;
    element->GetLayerName(layer, layerName);
    EXPECT_EQ(layer, 2);
    EXPECT_EQ(layerName, QStringLiteral("Frames"));
    EXPECT_TRUE(element->ElementInPlainLayer());
    // Layer 7 was marked as a site plan layer above. The kind follows the element's current layer
    // number, so the plain answer turns to false at once.
    element->Basic()->SetLayer(7);
    EXPECT_TRUE(element->ElementInSitePlanLayer());
    EXPECT_FALSE(element->ElementInPlainLayer());

    EXPECT_EQ(element->GetDATA_ObjectCount(), 2);
    EXPECT_EQ(element->GetDATA_ProjectID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(element->DATA_GetFirstObjectIdent(), QStringLiteral("B1"));
    EXPECT_EQ(element->DATA_GetMesPointINVID(1), QStringLiteral("MP1"));
    QStringList sources;
    element->DATA_AddQueryDataSources(sources);
    EXPECT_EQ(sources, QStringList{QStringLiteral("->UTQREP")});
    TIntRect rect;
    ASSERT_TRUE(element->GroupINFO_ExtRectangle(rect));
    // The group rectangle is that of the frame, as edges: 100 + 1000 = 1100. The element's own 50
    // by 50 area plays no part.
    EXPECT_EQ(rect, (TIntRect{100, 100, 1100, 1100}));

    // A frame query without database gives nothing.
    EXPECT_EQ(element->DATA_GetFrameQuery(), nullptr);

    // The lines of the program's error, else the message, go to the
    // graphic's exception stack.
    element->INFO_AddGraphicException(
        EQuarvoError::CreateList({QStringLiteral("one"), QStringLiteral("two")}));
    // An exception without a list of lines adds its message as one entry, after the two lines of
    // the error before it.
    element->INFO_AddGraphicException(EPlatformError(QStringLiteral("plain")));
    EXPECT_EQ(graphic->Exceptions,
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("plain")}));

    // Selectors are resolved by the graphic.
    EXPECT_EQ(element->QView_ParseQVSelectors(QStringLiteral("a %SEL"), false), QStringLiteral("a value"));
    // The flag describes the latest parse: the text with %SEL sets it, and the plain text that
    // follows clears it again.
    EXPECT_TRUE(element->Runtime.HasSelectorContent);
    element->QView_ParseQVSelectors(QStringLiteral("plain"), false);
    EXPECT_FALSE(element->Runtime.HasSelectorContent);

    // The world values follow the page projection.
    auto* projection = graphic->GraphicPage()->ProjectionParams();
    // Different scales for x and y show that the axes are not mixed up: the size 50 by 50 becomes
    // 50 * 2 = 100 and 50 * 3 = 150.
    projection->SetScaleX(2.0);
    projection->SetScaleY(3.0);
    element->CalcWorldCoord();
    EXPECT_DOUBLE_EQ(element->Basic()->RXWide(), 100.0);
    EXPECT_DOUBLE_EQ(element->Basic()->RYWide(), 150.0);
    // The position is compared with the page's own conversion of the stored x of 200, so the check
    // also holds for a page whose origin is shifted.
    EXPECT_DOUBLE_EQ(element->Basic()->RXPos(), graphic->GraphicPage()->GetWX(200));

    TPageInformation info;
    ASSERT_TRUE(element->PORTAL_GetGraphicPageInfo(info));
    EXPECT_EQ(info.CurrentPage, 3);
}

// GetProblemInfoFrameObjects chooses a problem and a solution number from the state of the frame
// and of the last calculation. The missing database is reported before any calculation error is
// looked at.
TEST_F(GraphicElementar, FrameElementsReportTheirDataProblems)
{
    auto graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
    auto* frame = graphic->AddElement<TYTest_Frame>();
    auto* element = frame->AddChild<TYTest_RectElement>();
    TYL_ProblemInfo info;
    element->GetProblemInfoFrameObjects(info);
    EXPECT_EQ(info.TheProblem, 1184) << "no database";
    EXPECT_EQ(info.TheLoesung, 3253);

    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    // From here on the missing database no longer hides the calculation errors.
    frame->Database = database.get();
    const struct {
        quint8 Error;
        bool CalcOK;
        quint16 Problem, Solution;
    } cases[] = {
        {0, true, 1180, 0},      {1, false, 1194, 1195}, {2, false, 1180, 0},    {3, false, 1189, 1190},
        {4, false, 1191, 1188},  {5, false, 1192, 1190}, {7, false, 1235, 1236}, {10, false, 1312, 1313},
        {11, false, 1588, 1589}, {9, false, 1180, 0},    {4, true, 1180, 0},
    };
    // The same info record is reused for each row, so a solution left from the row before would
    // show: error 2 must give 0 right after error 1 gave 1195. CalcOK outranks the code: error 4
    // gives 1191 when the calculation failed but 1180 when it succeeded. The unlisted code 9 also
    // ends at 1180.
    for (const auto& c : cases) {
        element->Runtime.CalcError = c.Error;
        element->Runtime.CalcOK = c.CalcOK;
        element->GetProblemInfoFrameObjects(info);
        EXPECT_EQ(info.TheProblem, c.Problem) << int(c.Error);
        EXPECT_EQ(info.TheLoesung, c.Solution) << int(c.Error);
    }

    // The frame query's result: nothing without a frame query; a failure of
    // the database goes to the graphic's exceptions and gives nothing.
    auto query = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    query->SetQueryType(yqsqt_UserSQL);
    // The frame has a database but no frame query yet, so the result is null.
    EXPECT_EQ(element->DATA_FrameQueryResultNeeded(*query, 0, QStringLiteral("B1"), nullptr, false), nullptr);
    auto frameQuery = TY_Quarvo::CreateRoot<TYClass_YQFrameQuery>();
    frame->FrameQuery = frameQuery.get();
    EXPECT_EQ(element->DATA_FrameQueryResultNeeded(*query, 0, QStringLiteral("B1"), nullptr, false), nullptr);
    EXPECT_FALSE(graphic->Exceptions.isEmpty()) << "the closed database's error";
}

// A file can hold any 32-bit values, so extents, drawing, hit tests and moves must cope with sums
// outside the range of qint32.
TEST_F(GraphicElementar, LoadedValuesOutOfRangeNeitherOverflowNorRaise)
{
    auto graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
    TQuarvoImageDC dc(QSize(200, 200), 96);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TYL_DrawOptions options;
    struct Case {
        const char* Name;
        qint32 X, Y, W, H;
    };
    // Only the last row leaves the range in x: 2147483647 + 2147483647 is clamped to 2147483647.
    // The huge size still fits, as 100 + 2147483000 = 2147483100, and the negative size gives a
    // right edge of 500 - 300 = 200, left of its left edge.
    const Case cases[] = {
        {"negative size", 500, 500, -300, -200},
        {"huge size", 100, 100, 2147483000, 2147483000},
        {"huge negative position", -2147483000, -2147483000, 2147483000, 100},
        {"both ends of the range", 2147483647, -2147483648, 2147483647, -2147483647},
    };
    for (const Case& c : cases) {
        // The element belongs to the graphic, because without one CheckDraw and
        // IsSelectableOnPoint would return early and the arithmetic would not be tried.
        auto* element = graphic->AddElement<TYTest_RectElement>();
        element->SetSolidFill(WinRGB(255, 0, 0), kWinBlack);
        element->Basic()->SetElementRectangle({c.X, c.Y, c.W, c.H});
        element->AfterCreateOrLoad();
        const TIntRect e = element->Runtime.ExtR;
        EXPECT_EQ(e.Left, c.X) << c.Name;
        // The expected edge is added in 64 bits and then clamped, so the check itself cannot
        // overflow.
        EXPECT_EQ(qint64(e.Right), std::clamp<qint64>(qint64(c.X) + c.W, INT32_MIN, INT32_MAX)) << c.Name;
        EXPECT_EQ(element->Basic()->XWide(), c.W) << c.Name << ": the stored values stay";
        EXPECT_NO_THROW(element->CheckDraw(&dc, nullptr, world, options)) << c.Name;
        EXPECT_NO_THROW(element->IsSelectableOnPoint({0, 0}, 0)) << c.Name;
        qint32 dx = 100, dy = 100;
        EXPECT_NO_THROW(element->CheckByXByY(4, false, true, 10, dx, dy)) << c.Name;
        // The calls from here on act on the same element one after another, so each later one
        // starts from values the earlier ones have already pushed towards the limits.
        EXPECT_NO_THROW(element->MoveBy(2147483647, -2147483647)) << c.Name;
        EXPECT_NO_THROW(element->PageSizeChanged(2100, 2970, 2970, 2100)) << c.Name;
        EXPECT_NO_THROW(element->SetPosPoint(2, 1, 2147483647, 2147483647)) << c.Name;
        QPoint snapped;
        EXPECT_NO_THROW(element->SnapPoint(nullptr, {0, 0}, snapped)) << c.Name;
    }
    // A negative size is drawn and hit over its normalised extent.
    auto* flipped = graphic->AddElement<TYTest_RectElement>();
    flipped->Basic()->SetElementRectangle({500, 500, -300, -200});
    flipped->AfterCreateOrLoad();
    EXPECT_TRUE(flipped->IsSelectableOnPoint({300, 400}, 0));
    // DrawExtR sorts the edges: 500 - 300 = 200 and 500 - 200 = 300 become left and top, and 500
    // becomes right and bottom. That is why the point (300, 400) counts as a hit.
    EXPECT_EQ(flipped->DrawExtR(), (TIntRect{200, 300, 500, 500}));

    // Without Basic every operation answers and does nothing.
    auto* bare = graphic->Elements()->AddClassToCollection<TYClass_GraphicElementar>();
    // Uses the base class itself, which has no Basic child, unlike the test element. Each method
    // must check for that before it reads the position or style.
    EXPECT_EQ(bare->GetBasic(), nullptr);
    EXPECT_NO_THROW({
        bare->AfterCreateOrLoad();
        bare->SetElementPosition(1, 2, 3, 4);
        bare->CheckDraw(&dc, nullptr, world, options);
        bare->MoveBy(1, 1);
        bare->SetSelection(&dc, &world, 0, true, true);
        bare->DrawSelection(&dc, &world, 0, true);
        bare->PageSizeChanged(2100, 2970, 2970, 2100);
        bare->AddStyle(0x20);
        bare->SetPosPoint(2, 1, 5, 5);
    });
    EXPECT_EQ(bare->ElementType(), 0);
    EXPECT_FALSE(bare->IsSelectableOnPoint({0, 0}, 0));

    // A type beyond the element kinds is kept and drawn as a rectangle.
    auto* unknown = graphic->AddElement<TYTest_RectElement>();
    // 200 is set directly as the stored type, as a file could hold it, and ElementType must return
    // it unchanged.
    unknown->Basic()->SetIdent(200);
    unknown->SetSolidFill(WinRGB(255, 0, 0), kWinBlack);
    unknown->SetElementPosition(0, 0, 1000, 1000);
    TQuarvoImageDC image(QSize(100, 141), 96);
    // The page of 2100 by 2970 units is mapped onto 100 by 141 pixels, so 1000 units cover about
    // 47 pixels. Pixel (20, 20) therefore lies well inside the red fill, away from the black
    // outline.
    const TWO_System page(0, 2970, 2100, 0, 0, 141, 100, 0, false, UnFit);
    EXPECT_TRUE(unknown->CheckDraw(&image, nullptr, page, options));
    EXPECT_EQ(image.Finish().pixelColor(20, 20), QColor(255, 0, 0));
    EXPECT_EQ(unknown->ElementType(), 200);
}

// Covers which frame class the element offers, and that a changed property recalculates the
// element and asks the graphic to redraw its area.
TEST_F(GraphicElementar, FrameClassAndPropertyChangesRefreshTheirArea)
{
    auto graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
    auto* element = graphic->AddElement<TYTest_RectElement>();
    element->SetElementPosition(10, 20, 30, 40);
    // The answer depends on the argument: the element's own class when asked about itself, and the
    // double-click hint when asked about the graphic.
    EXPECT_EQ(&element->GetFrameClass(element), &TYTest_RectElement::QClass);
    EXPECT_EQ(&element->GetFrameClass(graphic.get()), &TYHint_DblClickSelect::QClass);
    EXPECT_EQ(&element->GetPositionFrameClass(), &TYFrame_BasicRectPos::QClass);

    TQuarvoRecordingDC dc;
    // Drops updates recorded while the element was set up, so what follows comes from the property
    // change.
    graphic->NewUpdates.clear();
    element->PropertyChangeCalcDraw(dc, nullptr);
    EXPECT_EQ(element->CalcDraws, 1);
    EXPECT_EQ(element->LegendCalculations, 1);
    // Stops the test on an empty list, since back() may not be called on one.
    ASSERT_FALSE(graphic->NewUpdates.empty());
    // The refreshed area is given as edges: 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_EQ(graphic->NewUpdates.back(), (TIntRect{10, 20, 40, 60}));

    // The range change lets the group's master recalculate: here the element itself.
    graphic->NewUpdates.push_back({1, 1, 2, 2});
    // The rectangle put in just before acts as a marker: a final count of 1 shows that the list
    // was emptied before the new area was added.
    element->PropertyChangeRange(dc);
    EXPECT_EQ(element->CalcDraws, 2);
    ASSERT_EQ(graphic->NewUpdates.size(), 1u) << "cleared, then the element's area";
}

}  // namespace
