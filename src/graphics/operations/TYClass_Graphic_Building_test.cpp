// Graphics built in code: the print frame of an automation caller and the
// one-map layout, on the standard elements.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/EXT_INIT.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

namespace {

// ---- A map layout of the test's own, under the map library's class IDs --------------------------------

class TYBuildMap_Frame : public TY_Quarvo {
    // It has no properties of its own; the test only needs a class it can recognise when the
    // picture adds a map frame.
    QUARVO_CLASS(TYBuildMap_Frame, TY_Quarvo)
};

#define TYBuildMap_Frames_ITEMS(X) X(COLLECTION, TYBuildMap_Frame, "")
class TYBuildMap_Frames : public TY_Quarvo {
    QUARVO_CLASS(TYBuildMap_Frames, TY_Quarvo)
    QUARVO_ITEMS(TYBuildMap_Frames)
public:
    void InitProperties() override
    {
        // The base class sets up its properties first, then the items listed in the macro are
        // added.
        inherited::InitProperties();
        InitItems(QItems);
    }
};

// The numbers are the contract with the code under test: RUZA_PrepareFormatLayout writes the
// orientation through property number 9, not through SetLandscape, so Landscape has to keep that
// number.
#define TYBuildMap_Layout_ITEMS(X)                                                                           \
    X(CHILD, 2, TYBuildMap_Frames, Frames, "Frames")                                                         \
    X(VALUE, 9, TY_PropertyByte, Boolean, Landscape, SetLandscape, "Landscape")
// A minimal map layout: the drawing and extent queries answer false, zero, empty or null, and only
// the frame collection and the runtime information are real objects.
class TYBuildMap_Layout : public TY_Quarvo, public IQuarvoRUZAMapLayout {
    QUARVO_CLASS(TYBuildMap_Layout, TY_Quarvo)
    QUARVO_ITEMS(TYBuildMap_Layout)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    bool SCALEBAR_DrawScaleBar() const override { return false; }
    bool NORTHARROW_DrawNorthArrow() const override { return false; }
    qint16 SCALEBAR_X1() const override { return 0; }
    qint16 SCALEBAR_Y1() const override { return 0; }
    qint16 SCALEBAR_WidthPercent() const override { return 0; }
    bool LEGEND_DrawLegend() const override { return false; }
    qint16 LEGEND_X1() const override { return 0; }
    qint16 LEGEND_Y1() const override { return 0; }
    qint16 LEGEND_XWide() const override { return 0; }
    bool EXTENT_UseUserExtent() const override { return false; }
    bool EXTENT_UseUserCenter() const override { return false; }
    TGisExtent EXTENT_UserExtent() const override { return {}; }
    TGisExtent EXTENT_UserCenterExtent() const override { return {}; }
    bool EXTENT_RoundMapLimits() const override { return false; }
    double EXTENT_RoundStep() const override { return 0; }
    TY_Quarvo* MapLayout_Extent() const override { return nullptr; }
    // The interface asks for a changeable pointer from a const method, which is why Runtime is
    // mutable.
    TMapRuntimeInformation* MapLayout_RuntimeInformation() const override { return &Runtime; }
    // Gives the picture access to the collection whose single entry TheMapLayoutGetsItsOneMapFrame
    // counts.
    TY_Quarvo* MapLayout_SitePlanFrames() const override { return Frames(); }
    TY_Quarvo* MapLayout_NorthArrow() const override { return nullptr; }
    TY_Quarvo* MapLayout_ScaleBar() const override { return nullptr; }
    TY_Quarvo* MapLayout_Legend() const override { return nullptr; }
    TY_Quarvo* MapLayout_OverlayManager() const override { return nullptr; }
    mutable TMapRuntimeInformation Runtime;
};

QUARVO_CLASS_IMPL(TYBuildMap_Frame)
QUARVO_CLASS_IMPL(TYBuildMap_Frames)
QUARVO_ITEMS_IMPL(TYBuildMap_Frames)
QUARVO_CLASS_IMPL(TYBuildMap_Layout)
QUARVO_ITEMS_IMPL(TYBuildMap_Layout)

class Building : public ::testing::Test {
protected:
    // The section classes are chosen by a constructor argument because the document is created
    // right here: a virtual hook called from this constructor would not reach the derived fixture.
    // All registrations come before CreateRoot, so the new document can already use the classes.
    explicit Building(bool WithSection = false)
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        RegisterQuarvoCoreClasses();
        if (WithSection) AddSectionTestClassRegistrations();
        RegisterQuarvoClasses();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    }
    static std::unique_ptr<TExtMemIniFile> Ini(const QString& Text)
    {
        // The tests dereference the returned pointer within the call. The temporary lives until
        // the end of that full expression, long enough for a callee that takes the file by
        // reference.
        auto ini = std::make_unique<TExtMemIniFile>();
        ini->SetStringsFromString(Text);
        return ini;
    }
    // The four numbers are left, top, width and height, not right and bottom; the expected values
    // in the tests follow the same order.
    static std::vector<qint32> RectOf(const TYClass_GraphicElementar& E)
    {
        const TYClass_GraphicBasic* b = E.GetBasic();
        return {b->XPos(), b->YPos(), b->XWide(), b->YWide()};
    }
    // Declared before Doc, so the document is destroyed while the class registry and the texts
    // still exist.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_Graphic> Doc;
};

// Adds nothing but the section classes, with which the document's MasterCross is a section that
// can place points.
class BuildingWithSection : public Building {
protected:
    BuildingWithSection() : Building(true) {}
};

TEST_F(Building, ThePrintFrameSpansThePageAndASecondCallMovesIt)
{
    // Both sizes are read before the call and serve as the expected width and height, so the test
    // does not depend on the default page format.
    const qint32 w = Doc->GetPageSizeX(), h = Doc->GetPageSizeY();
    // The method name is in lower case on purpose. X1 and X2 are given too, but without a section
    // there is nothing to convert them to paper positions, so the frame still spans the page.
    TYClass_GraphicElementar* frame = GraphicOperations(*Doc).COM_OpenGraphicFile(
        *Ini(QStringLiteral("[Method]\r\nName=zoomcrosssection\r\nX1=3\r\nX2=9\r\n")));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ElementType(), YLOT_DrawRectangle);
    EXPECT_EQ(RectOf(*frame), (std::vector<qint32>{0, 0, w, h}));
    EXPECT_EQ(frame->ElementName(), QStringLiteral("system print frame"));
    // Bit 32 is the style that the code removes after adding the rectangle.
    EXPECT_FALSE(frame->GetBasic()->Style() & 32) << "the user may move it";
    EXPECT_EQ(frame->GetOutLine()->Color(), 255u);
    EXPECT_EQ(frame->GetOutLine()->WidthHMM(), 100);
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), frame);
    // The file has no Resolution key, so this is the default.
    EXPECT_EQ(Doc->PrintFrameResolution, 1000);
    // The frame must lie on the layer named after it, not on whichever layer was active before the
    // call.
    const qint32 layer = Doc->LAYER_GetNumber(QStringLiteral("system print frame"));
    EXPECT_GT(layer, 0);
    EXPECT_EQ(frame->ElementLayer(), layer);

    // Lines named for the top and the bottom bound the height.
    auto* topLine = Doc->OBJECTS_AddLine(nullptr, 0, 300, 100, 0, 1, nullptr);
    // The name must be the frame's name plus a blank and "Top", exactly, or the line is not found
    // and the top stays 0.
    topLine->GetBasic()->SetElementName(QStringLiteral("system print frame Top"));
    auto* bottomLine = Doc->OBJECTS_AddLine(nullptr, 0, 2500, 100, 0, 1, nullptr);
    bottomLine->GetBasic()->SetElementName(QStringLiteral("system print frame Bottom"));
    // Counted after the two lines were added, so an equal count after the second call proves that
    // the frame was reused and not added again.
    const int count = Doc->GraphicObjects()->Count();
    EXPECT_EQ(GraphicOperations(*Doc).COM_OpenGraphicFile(
                  *Ini(QStringLiteral("[Method]\nName=ZoomCrossSection\nResolution=300\n"))),
              frame);
    EXPECT_EQ(Doc->GraphicObjects()->Count(), count);
    // The top is the upper line at 300 and the height 2500 - 300 = 2200. The width is the page's
    // again, as this file names no points and there is no section.
    EXPECT_EQ(RectOf(*frame), (std::vector<qint32>{0, 300, w, 2200}));
    EXPECT_EQ(Doc->PrintFrameResolution, 300);
}

TEST_F(Building, AnotherMethodOrNoKeysDoNothing)
{
    // An empty file, another method, and the right method under the wrong section heading. In each
    // case the name read from [Method] does not match, so the call returns before it adds
    // anything.
    for (const char* text : {"", "[Method]\nName=Print\n", "[Other]\nName=ZoomCrossSection\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GraphicOperations(*Doc).COM_OpenGraphicFile(*Ini(QString::fromLatin1(text))), nullptr);
        EXPECT_EQ(Doc->GraphicObjects()->Count(), 0);
    }
}

TEST_F(BuildingWithSection, TheSectionPlacesTheFramesEdgesWhereItCan)
{
    auto* section = dynamic_cast<TYClass_Section*>(Doc->MasterCross());
    ASSERT_NE(section, nullptr);
    // A line 100 m along the X axis.
    section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 0);
    section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 100);
    bool ok = false;
    // The expected edges come from the section itself, so the test checks that the frame uses
    // these positions, not how the section calculates them.
    const qint32 left = section->CalculatePaperX(5, 1, ok);
    ASSERT_TRUE(ok);
    const qint32 right = section->CalculatePaperX(50, 0, ok);
    ASSERT_TRUE(ok);
    // The frame's width is right - left, so the expected rectangle makes sense only if the second
    // point lies to the right of the first.
    ASSERT_LT(left, right);
    // Y2 is left out and reads as 0, which matches the point (50, 0) used for the expected right
    // edge.
    TYClass_GraphicElementar* frame = GraphicOperations(*Doc).COM_OpenGraphicFile(
        *Ini(QStringLiteral("[Method]\nName=ZoomCrossSection\nX1=5\nY1=1\nX2=50\n")));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(RectOf(*frame), (std::vector<qint32>{left, 0, right - left, Doc->GetPageSizeY()}));
    // A point the section cannot place: that edge falls back to the page.
    section->CalculatePaperX(-500, 0, ok);
    // Makes sure that the section really refuses this point; otherwise the fallback below would
    // not be exercised.
    ASSERT_FALSE(ok);
    // This call moves the frame of the first one, so the old pointer can still be read.
    GraphicOperations(*Doc).COM_OpenGraphicFile(
        *Ini(QStringLiteral("[Method]\nName=ZoomCrossSection\nX1=-500\nX2=50\n")));
    // The left edge falls back to 0 while the right one is still placed by the section, so the
    // width equals right.
    EXPECT_EQ(RectOf(*frame), (std::vector<qint32>{0, 0, right, Doc->GetPageSizeY()}));
}

TEST_F(Building, TheMapLayoutHoldsOneMapPictureInAFrame)
{
    // No map layout class is registered in this test, so it covers the path where the picture has
    // no map layout to set up.
    GraphicOperations(*Doc).RUZA_PrepareFormatLayout(3000, 2000, true, QStringLiteral("Map sheet"), false);
    EXPECT_EQ(Doc->GetPageSizeX(), 3000);
    EXPECT_EQ(Doc->GetPageSizeY(), 2000);
    EXPECT_EQ(Doc->Description(), QStringLiteral("Map sheet"));
    ASSERT_EQ(Doc->GraphicObjects()->Count(), 1);
    auto* frame = dynamic_cast<TYClass_SObjectFrame*>(Doc->GraphicObjects()->At(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(RectOf(*frame), (std::vector<qint32>{0, 0, 3000, 2000}));
    ASSERT_EQ(frame->GroupObjects()->Count(), 1);
    auto* picture = dynamic_cast<TYClass_DrawVarPicture*>(frame->GroupObjects()->At(0));
    ASSERT_NE(picture, nullptr);
    // The page of 3000 by 2000 less 200 on every side: 3000 - 400 = 2600 and 2000 - 400 = 1600.
    EXPECT_EQ(RectOf(*picture), (std::vector<qint32>{200, 200, 2600, 1600}));
    // The picture takes a map document the map tools hand over.
    EXPECT_TRUE(picture->RUZA_AssignMap(42, AdcTet_Project));
}

// With the map library's classes the sheet's map layout takes the orientation
// and gets its one map frame.
TEST_F(Building, TheMapLayoutGetsItsOneMapFrame)
{
    // The three classes are registered before the layout is prepared, since the picture can create
    // a map layout only if a class is known under kMapLayoutClassID.
    RegisterQuarvoClass<TYBuildMap_Frames>(60250);
    RegisterQuarvoClass<TYBuildMap_Frame>(308);
    RegisterQuarvoClass<TYBuildMap_Layout>(TYClass_DrawVarPicture::kMapLayoutClassID);
    GraphicOperations(*Doc).RUZA_PrepareFormatLayout(3000, 2000, true, QStringLiteral("Map sheet"), false);
    ASSERT_EQ(Doc->GraphicObjects()->Count(), 1);
    auto* frame = dynamic_cast<TYClass_SObjectFrame*>(Doc->GraphicObjects()->At(0));
    ASSERT_NE(frame, nullptr);
    auto* picture = dynamic_cast<TYClass_DrawVarPicture*>(frame->GroupObjects()->At(0));
    ASSERT_NE(picture, nullptr);
    auto* layout = QuarvoCast<TYBuildMap_Layout>(picture->GetRUZAMapLayout());
    ASSERT_NE(layout, nullptr);
    // The value true passed for Landscape has arrived through the property number, which shows
    // that number 9 reaches this property.
    EXPECT_TRUE(layout->Landscape());
    // Preparing the layout adds exactly one map frame, and the next check confirms that it is of
    // the class registered here.
    ASSERT_EQ(layout->Frames()->Count(), 1);
    EXPECT_NE(QuarvoCast<TYBuildMap_Frame>(layout->Frames()->At(0)), nullptr);
}

}  // namespace
