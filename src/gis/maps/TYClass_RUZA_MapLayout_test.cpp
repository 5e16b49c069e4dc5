// The map layout on a graphic page: the extent rules and the display extent
// of the map information, the user centre that follows its host, the scale
// bar's rounding and elements, the north arrow's rotation point, the legend's
// pictures and elements, the mini layouts' overlay objects and the overlay
// manager's stored objects, over a variable picture of a recording graphic.
#include "gis/maps/TYClass_RUZA_MapLayout.h"

#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/database/TYClass_Database.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TQuarvoRUZAMapInfo.h"
#include "gis/maps/TYClass_RUZA_MapLegend.h"
#include "gis/maps/TYClass_RUZA_MapScaleBar.h"
#include "gis/maps/TYClass_RUZA_MiniLayout.h"
#include "gis/maps/TYClass_RUZA_OverlayManager.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"

#include <QBuffer>
#include <QLocale>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// A graphic that records what the layout's parts add.
struct TAdded {
    // One of "rect", "line", "text" or "image", the keys that Of() selects by.
    QString Kind;
    qint32 X = 0, Y = 0, W = 0, H = 0;
    // The text that was added; for an image, the width in pixels of the decoded picture, written
    // as a number.
    QString Text;
    // Set for rectangles whose style has a sign. The default 0 is also black, so a black Fill
    // alone does not prove that a style was passed.
    TWinColor Fill = 0;
};
// Overrides the calls through which the scale bar, the legend and the overlay manager put elements
// on the page, and logs their arguments in page units in the order of the calls. Rectangles and
// clipped texts also create a real element through the base class; lines, plain texts and images
// return null, so a caller tested here has to cope with that.
class TYTestLayout_Graphic : public TYTest_Graphic {
    QUARVO_CLASS(TYTestLayout_Graphic, TYTest_Graphic)
public:
    // A null List means the graphic's own element list, which is what the tests pass.
    TYClass_GraphicElementar* OBJECTS_AddRectangle(TY_Quarvo* List, qint32 X, qint32 Y, qint32 W, qint32 H,
                                                   quint8 Layer, const TYClass_SignOutLine* Style) override
    {
        TYClass_GraphicElementar* e =
            TYTest_Graphic::OBJECTS_AddRectangle(List ? List : Elements(), X, Y, W, H, Layer, Style);
        TAdded a{QStringLiteral("rect"), X, Y, W, H};
        if (Style && Style->GetSign()) a.Fill = Style->GetSign()->Colors()->SignColor();
        Added.push_back(a);
        return e;
    }
    TYClass_GraphicElementar* OBJECTS_AddLine(TY_Quarvo*, qint32 X, qint32 Y, qint32 W, qint32 H, quint8,
                                              const TYClass_Line*) override
    {
        Added.push_back({QStringLiteral("line"), X, Y, W, H});
        return nullptr;
    }
    TYClass_GraphicElementar* OBJECTS_AddText(TY_Quarvo*, qint32 X, qint32 Y, quint8, const QString& Text,
                                              quint16, const TYClass_Font*, TQuarvoDC&) override
    {
        Added.push_back({QStringLiteral("text"), X, Y, 0, 0, Text});
        return nullptr;
    }
    TYClass_GraphicElementar* OBJECTS_AddTextClipped(TY_Quarvo* List, quint8 Layer, const QString& Text,
                                                     const TYClass_Font*, qint32 X, qint32 Y,
                                                     qint32 W) override
    {
        // A text 40 units high, as a measured one.
        TYClass_GraphicElementar* e =
            TYTest_Graphic::OBJECTS_AddRectangle(List ? List : Elements(), X, Y, W, 40, Layer, nullptr);
        Added.push_back({QStringLiteral("text"), X, Y, W, 40, Text});
        return e;
    }
    TYClass_GraphicElementar* OBJECTS_AddImage(TY_Quarvo*, quint8, qint32 X, qint32 Y, qint32 W, qint32 H,
                                               const QByteArray& Bytes) override
    {
        // Decoding the bytes shows that a readable picture arrived: if they cannot be read the
        // image stays null and the recorded width is "0". W and H are the size on the page and
        // independent of the pixels.
        QImage image;
        image.loadFromData(Bytes);
        Added.push_back({QStringLiteral("image"), X, Y, W, H, QString::number(image.width())});
        return nullptr;
    }
    std::vector<TAdded> Added;
    // Returns copies in the order of the calls, so a test can rely on index 0 being the first
    // element of that kind.
    std::vector<TAdded> Of(const QString& Kind) const
    {
        std::vector<TAdded> result;
        for (const TAdded& a : Added)
            if (a.Kind == Kind) result.push_back(a);
        return result;
    }
};
QUARVO_CLASS_IMPL(TYTestLayout_Graphic)

// A map document of the archive whose map information the maps make.
class TLayoutMapDocument : public IADCGraphicDocumentItem {
public:
    QString ADC_TYPE() const override { return QStringLiteral("YGM"); }
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return 0; }
    qint32 ADC_ID() const override { return 17; }
    bool IsRUZAMap() const override { return true; }
    TADC_RUZAMapInfo* RUZAMapInfo() const override { return Info.get(); }
    // Creates the information through the maps' factory function and replaces an earlier one. The
    // member has the base type, so MapLayout::Info() casts it down to reach the map-specific
    // functions.
    void RUZA_CreateMapInfo(IQuarvoRUZAMapLayout* Layout) override { Info = MakeRUZAMapInfo(Layout); }
    std::unique_ptr<TADC_RUZAMapInfo> Info;
};

class MapLayout : public ::testing::Test {
protected:
    // Classes are registered before the first CreateRoot. The element gets its place, its picture
    // source and its document before PreparePictureElement runs, since that call is the last
    // chance in the setup for the document to receive its map information.
    MapLayout()
    {
        RegisterMapClasses();
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTestLayout_Graphic>(60290);
        Graphic = TY_Quarvo::CreateRoot<TYTestLayout_Graphic>();
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Frame = Graphic->AddElement<TYTest_Frame>();
        Frame->Database = Database.get();
        Element = Frame->AddChild<TYClass_DrawVarPicture>();
        // The host rectangle of the tests: 1000 x 500 units at (100, 200), so it reaches to (1100,
        // 700). The expected page positions further down are counted from this corner.
        Element->Basic()->SetXPos(100);
        Element->Basic()->SetYPos(200);
        Element->Basic()->SetXWide(1000);
        Element->Basic()->SetYWide(500);
        Element->SetExtention();
        Element->Picture()->PictureDataSource()->SetVarPictureSource(gvps_adc);
        Element->Picture()->PictureDataSource()->SetPictureType(gpt_adc);
        auto document = std::make_unique<TLayoutMapDocument>();
        // The plain pointer is taken before the ownership moves into the element's list;
        // afterwards the unique_ptr is empty.
        Document = document.get();
        Element->GraphicADCs().ADCList.push_back(std::move(document));
        Element->PreparePictureElement();
    }
    TYClass_RUZA_MapLayout* Layout() const
    {
        return QuarvoCast<TYClass_RUZA_MapLayout>(Element->GetRUZAMapLayout());
    }
    // Null when the document has no information yet or one of another class, which the first test
    // checks for.
    TQuarvoRUZAMapInfo* Info() const { return dynamic_cast<TQuarvoRUZAMapInfo*>(Document->Info.get()); }

    // Declared ahead of the objects, so the registry exists before the constructor body registers
    // classes and is destroyed after the graphic and the database are released.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYTestLayout_Graphic> Graphic;
    QuarvoPtr<TYClass_Database> Database;
    TYTest_Frame* Frame = nullptr;
    TYClass_DrawVarPicture* Element = nullptr;
    TLayoutMapDocument* Document = nullptr;
};

// ---- Layout and extent -------------------------------------------------------------------------------

TEST_F(MapLayout, TheElementHoldsTheLayoutWithItsPartsAndTheMapsInformation)
{
    TYClass_RUZA_MapLayout* layout = Layout();
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(Info(), nullptr) << "the maps' information class serves the document";
    // The cast turns the layout into its interface part, whose address may differ from the
    // object's; the map information holds that interface pointer.
    EXPECT_EQ(Info()->RUZA_MapLayout(), static_cast<IQuarvoRUZAMapLayout*>(layout));
    EXPECT_EQ(Element->RUZA_GetMapInfo(), Info());
    TYClass_RUZA_MapLayoutExtent* extent = layout->Extent();
    EXPECT_TRUE(extent->RoundMapLimits());
    EXPECT_DOUBLE_EQ(extent->RoundStep(), 1000);
    EXPECT_EQ(extent->XCoordMacro(), QStringLiteral("$XCOORD$"));
    EXPECT_EQ(extent->EPSGMacro(), QStringLiteral("$EPSG@C$"));
    EXPECT_NE(layout->Frames(), nullptr);
    EXPECT_NE(layout->MapRuntimeInformation(), nullptr);
    // The interface reads the parts' stored values.
    layout->ScaleBar()->SetDrawScaleBar(true);
    layout->ScaleBar()->SetX1(-30);
    layout->Legend()->SetYOffset(77);
    layout->NorthArrow()->SetDrawNorthArrow(true);
    const IQuarvoRUZAMapLayout& i = *layout;
    EXPECT_TRUE(i.SCALEBAR_DrawScaleBar());
    EXPECT_EQ(i.SCALEBAR_X1(), -30);
    // A value not set above, like the legend's -500 and 490 below, so these lines pin the defaults
    // of a new layout.
    EXPECT_EQ(i.SCALEBAR_WidthPercent(), 20);
    EXPECT_FALSE(i.LEGEND_DrawLegend());
    EXPECT_EQ(i.LEGEND_X1(), -500);
    EXPECT_EQ(i.LEGEND_Y1(), 77);
    EXPECT_EQ(i.LEGEND_XWide(), 490);
    EXPECT_TRUE(i.NORTHARROW_DrawNorthArrow());
    EXPECT_EQ(i.MapLayout_OverlayManager(), layout->OverlayManager());

    // Stored with the element and read back through the class IDs.
    extent->SetUserExtent({1, 2, 3, 4});
    layout->NorthArrow()->SetAngle(30);
    TQuarvoStream stream;
    Element->SaveQuarvoClassToStream(stream);
    QuarvoPtr<TYClass_DrawVarPicture> loaded = TY_Quarvo::CreateRoot<TYClass_DrawVarPicture>();
    // Saving leaves the stream at its end; the reading has to start from the beginning.
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    auto* read = QuarvoCast<TYClass_RUZA_MapLayout>(loaded->GetRUZAMapLayout());
    ASSERT_NE(read, nullptr);
    EXPECT_DOUBLE_EQ(read->Extent()->UserExtent().YMax, 4);
    EXPECT_EQ(read->NorthArrow()->Angle(), 30);
    // The flag tells a manager read from a stream from a newly created one, so the original
    // layout's must still be false after it was saved.
    EXPECT_TRUE(read->OverlayManager()->WasLoaded());
    EXPECT_FALSE(layout->OverlayManager()->WasLoaded());
}

TEST_F(MapLayout, TheDisplayExtentComesFromTheUserExtentTheUserCentreOrThePrintExtentRounded)
{
    TQuarvoRUZAMapInfo& info = *Info();
    TYClass_RUZA_MapLayoutExtent& extent = *Layout()->Extent();
    const struct {
        // Limits are rounded outwards to multiples of the step: 1234 goes down to 1000 and 5678 up
        // to 6000, while 6000 is a multiple already and stays. With the limits swapped, -1234 goes
        // down to -2000 and -1500 up to -1000, which puts them in order again.
        double min, max, step, roundedMin, roundedMax;
    } rounding[] = {
        {1234, 5678, 1000, 1000, 6000},     {1234, 6000, 1000, 1000, 6000},
        {1234, 6001, 1000, 1000, 7000},     {-1234, -1500, 1000, -2000, -1000},
        {-1234, 6000.5, 1000, -2000, 7000}, {8.512, 8.537, 0.01, 8.51, 8.54},
    };
    for (const auto& c : rounding) {
        SCOPED_TRACE(c.min);
        extent.SetRoundStep(c.step);
        info.PrintExtent = {c.min, c.min, c.max, c.max};
        const TGisExtent e = info.DisplayExtent();
        // A tolerance is needed because multiples of 0.01 have no exact binary value.
        EXPECT_NEAR(e.XMin, c.roundedMin, 1e-9);
        EXPECT_NEAR(e.XMax, c.roundedMax, 1e-9);
        EXPECT_LT(e.XMin, e.XMax) << "never inverted";
    }
    extent.SetRoundStep(1000);
    info.PrintExtent = {1234, 1234, 5678, 5678};
    extent.SetUseUserExtent(true);
    // Both user settings are switched on from here. An extent without width is passed over, so the
    // user centre gets its turn, and its halves come through unchanged although rounding is on
    // with a step of 1000.
    extent.SetUserExtent({2500, 2500, 2500, 4000});  // no width
    extent.SetUseUserCenter(true);
    extent.SetUserCenterExtent({1500.5, 1600.5, 2500.5, 2600.5});
    TGisExtent e = info.DisplayExtent();
    EXPECT_DOUBLE_EQ(e.XMin, 1500.5) << "the user centre, never rounded";
    extent.SetUserExtent({2500, 2500, 3500, 4000});
    e = info.DisplayExtent();
    // With a usable width the user extent wins over the user centre, which is still switched on.
    // It is rounded like the print extent: 2500 to 2000 and 3500 to 4000.
    EXPECT_DOUBLE_EQ(e.XMin, 2000);
    EXPECT_DOUBLE_EQ(e.XMax, 4000);
    extent.SetUseUserExtent(false);
    extent.SetUseUserCenter(false);
    e = info.DisplayExtent();
    // With both user settings off the print extent counts again, 5678 rounded up to 6000; without
    // rounding it comes back as 5678.
    EXPECT_DOUBLE_EQ(e.XMax, 6000);
    extent.SetRoundMapLimits(false);
    EXPECT_DOUBLE_EQ(info.DisplayExtent().XMax, 5678);
}

TEST_F(MapLayout, ANewExtentTakesTheStepOfItsMapsUnitsALoadedOneKeepsItsOwn)
{
    // The first map assigned replaces the default step of 1000 by 0.01, since a step of 1000 would
    // be useless in degrees.
    Info()->SetPrintMap(QStringLiteral("°"), 4326);
    EXPECT_DOUBLE_EQ(Layout()->Extent()->RoundStep(), 0.01);
    Layout()->Extent()->SetRoundStep(250);
    // The change to metres does not bring back 1000: after the first assignment the step belongs
    // to the user.
    Info()->SetPrintMap(QStringLiteral("m"), 25832);
    EXPECT_DOUBLE_EQ(Layout()->Extent()->RoundStep(), 250) << "taken once";
}

TEST_F(MapLayout, TheUserCentreFollowsTheScaleTheCentreAndTheHostsShape)
{
    TQuarvoRUZAMapInfo& info = *Info();
    TYClass_RUZA_MapLayoutExtent& extent = *Layout()->Extent();
    info.SetPrintMap(QStringLiteral("m"), 25832);
    extent.SetUseUserCenter(true);
    extent.SetUserCenterExtent({1000, 2000, 3000, 3000});
    // Gives the host its size of 1000 x 500 units, from which the scale and shape calculations
    // below take their paper size and their ratio of 2 to 1.
    info.RecalcMapLayoutRect({100, 200, 1100, 700});
    EXPECT_DOUBLE_EQ(extent.GetCenterX(), 2000);
    EXPECT_DOUBLE_EQ(extent.CenterY(), 2500);
    extent.SetCenterScale(0);
    EXPECT_DOUBLE_EQ(extent.UserCenterXMin(), 1000) << "a scale of 0 changes nothing";
    // 1000 page units are 0.1 m of paper: 200 m at 1:2000.
    extent.SetCenterScale(2000);
    // The centre (2000, 2500) stays and the size follows from the scale: 100 m to each side in x.
    // The height of 500 units is 0.05 m of paper, 100 m on the ground, so y runs from 2450 to
    // 2550.
    EXPECT_DOUBLE_EQ(extent.UserCenterXMin(), 1900);
    EXPECT_DOUBLE_EQ(extent.UserCenterXMax(), 2100);
    EXPECT_DOUBLE_EQ(extent.UserCenterYMin(), 2450);
    EXPECT_DOUBLE_EQ(extent.UserCenterYMax(), 2550);
    // Moving the centre keeps the size of 200 x 100 m: x becomes 5000 - 100 to 5000 + 100, and y
    // runs from -50 to 50.
    extent.SetCenterX(5000);
    extent.SetCenterY(0);
    EXPECT_DOUBLE_EQ(extent.UserCenterXMin(), 4900);
    EXPECT_DOUBLE_EQ(extent.UserCenterXMax(), 5100);
    EXPECT_DOUBLE_EQ(extent.UserCenterYMin(), -50);

    // The host is 1000 x 500: a square extent keeps its height, a flat one its width.
    const struct {
        // The extent is widened about its centre until it has the host's ratio, and it is not cut.
        // 100 x 100 becomes 200 wide, from -50 to 150; 1000 x 100 becomes 500 high, from -200 to
        // 300; 200 x 100 fits already.
        TGisExtent in, out;
    } shapes[] = {
        {{0, 0, 100, 100}, {-50, 0, 150, 100}},
        {{0, 0, 400, 100}, {0, -50, 400, 150}},
        {{0, 0, 200, 100}, {0, 0, 200, 100}},
        {{0, 0, 1000, 100}, {0, -200, 1000, 300}},
    };
    for (const auto& c : shapes) {
        extent.AdjustUserCenter(c.in);
        const TGisExtent e = extent.UserCenterExtent();
        EXPECT_DOUBLE_EQ(e.XMin, c.out.XMin);
        EXPECT_DOUBLE_EQ(e.YMin, c.out.YMin);
        EXPECT_DOUBLE_EQ(e.XMax, c.out.XMax);
        EXPECT_DOUBLE_EQ(e.YMax, c.out.YMax);
    }
    extent.AdjustUserCenter({5, 5, 5, 9});
    // The -200 is left from the last shape in the table, so the rejected extent must not have
    // touched it.
    EXPECT_DOUBLE_EQ(extent.UserCenterYMin(), -200) << "an extent without width changes nothing";

    info.SetPrintMap(QStringLiteral("°"), 4326);
    // The scale needs metres on the ground to compare with metres of paper. The exception has to
    // come before any change, which the next line checks with the same -200.
    EXPECT_THROW(extent.SetCenterScale(1000), EQuarvoError) << "degrees are no metres";
    EXPECT_DOUBLE_EQ(extent.UserCenterYMin(), -200);
}

TEST_F(MapLayout, TheScaleAndTheElementSizeForAScaleAgree)
{
    TQuarvoRUZAMapInfo& info = *Info();
    info.SetPrintMap(QStringLiteral("m"), 25832);
    Layout()->Extent()->SetRoundMapLimits(false);
    info.PrintExtent = {500000, 5700000, 502000, 5701000};  // 2000 x 1000 m
    info.RecalcMapLayoutRect({0, 0, 20000, 10000});         // 2 m x 1 m of paper
    // 2000 m on the ground over 2 m of paper gives 1000.
    EXPECT_DOUBLE_EQ(info.MapScale(), 1000);
    // At 1:1000 a page unit (0.1 mm) is 0.1 m on the ground.
    EXPECT_EQ(info.CalculateScaleSize(1000), QSize(20000, 10000));
    // Doubling the scale number halves the paper: 2000 m at 1:2000 take 1 m, that is 10000 units.
    EXPECT_EQ(info.CalculateScaleSize(2000), QSize(10000, 5000));
    EXPECT_EQ(info.CalculateScaleSize(0), QSize(20000, 10000)) << "no division by zero";
    // A host without size has no scale, and MapScale answers 0 instead of dividing by the width.
    info.RecalcMapLayoutRect({0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(info.MapScale(), 0);
    // Through the element: it takes the size of the scale.
    Element->RUZA_ScaleMap(1000);
    // The element started at 1000 x 500; its new size comes from the 2000 x 1000 m of the extent
    // at 1:1000.
    EXPECT_EQ(Element->Basic()->XWide(), 20000);
    EXPECT_EQ(Element->Basic()->YWide(), 10000);
}

TEST_F(MapLayout, PortalLinksAndTheObjectLinkNodeNeedAPortalHost)
{
    TYClass_RUZA_MapLayout* layout = Layout();
    // The answer takes two conditions: there must be at least one link, and the host, if there is
    // one, must produce portal output. The steps below add the link first and the portal host
    // second, so each condition is seen failing once.
    EXPECT_FALSE(layout->NeedBuildPortalInformation()) << "no links";
    auto* link = layout->MapObjectLinks()->AddClassToCollection<TYClass_RUZA_MapObjectLink>();
    EXPECT_FALSE(layout->NeedBuildPortalInformation()) << "a host without portal output";
    Graphic->Portal = true;
    EXPECT_TRUE(layout->NeedBuildPortalInformation());
    QuarvoPtr<TYClass_RUZA_MapLayout> alone = TY_Quarvo::CreateRoot<TYClass_RUZA_MapLayout>();
    alone->MapObjectLinks()->AddClassToCollection<TYClass_RUZA_MapObjectLink>();
    EXPECT_TRUE(alone->NeedBuildPortalInformation()) << "no host at all";

    layout->MapRuntimeInformation()->PossiblePortalLinkLayers = {QStringLiteral("Wells"),
                                                                 QStringLiteral("Pits")};
    // The old entry shows that GetMapLayerNames replaces the list and does not append to it.
    QStringList names{QStringLiteral("old")};
    link->GetMapLayerNames(names);
    EXPECT_EQ(names, QStringList({QStringLiteral("Wells"), QStringLiteral("Pits")}));
    QuarvoPtr<TYClass_RUZA_MapObjectLink> loose = TY_Quarvo::CreateRoot<TYClass_RUZA_MapObjectLink>();
    // A link outside a layout has no layer names to offer and still clears the list, so no names
    // of another link remain in it.
    loose->GetMapLayerNames(names);
    EXPECT_TRUE(names.isEmpty());
}

// ---- Scale bar and north arrow -------------------------------------------------------------------------

TEST(MapScaleBarRounding, TheFirstDigitStaysByThePowerOfTen)
{
    const struct {
        // The value is cut down to its first digit, not rounded to the nearest: 1987 lies between
        // 1000 and 2000 and becomes 1000, and 9.99 becomes 9. Zero and negative values give 0,
        // which avoids taking a logarithm or power of them.
        double v, rounded;
    } cases[] = {{1987, 1000}, {0.0347, 0.03}, {1.8e-5, 1e-5}, {400, 400},
                 {1000, 1000}, {9.99, 9},      {0, 0},         {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        // The tolerance grows with the expected value, so tiny cases such as 1e-5 are checked as
        // strictly as large ones. For an expected 0 it is 0, and the result must match exactly.
        EXPECT_NEAR(TYClass_RUZA_MapScaleBar::RoundToFirstDigit(c.v), c.rounded, c.rounded * 1e-12);
    }
}

TEST_F(MapLayout, TheScaleBarHasAlternatingSegmentsAndItsLengthBelow)
{
    TYClass_RUZA_MapScaleBar& bar = *Layout()->ScaleBar();
    // A bar 200 units wide on a picture of 1000 units showing 10000 m stands for 2000 m. Its first
    // digit leaves it at 2000, so the bar keeps its 200 units, split into five segments of 40.
    const TScaleBarLayout b = bar.CalculateBar(200, 1000, 10000);
    EXPECT_DOUBLE_EQ(b.BarLength, 2000);
    EXPECT_EQ(b.SegmentWidth, 40);
    EXPECT_EQ(b.Segments, 5);
    bar.ScaleBarParams()->ScaleBar()->SetDividers(0);
    // 1234 m are cut to 1000 m, and no dividers must not lead to a division by zero.
    EXPECT_DOUBLE_EQ(bar.CalculateBar(1234, 1000, 1000).BarLength, 1000);
    bar.ScaleBarParams()->ScaleBar()->SetDividers(4);
    EXPECT_FALSE(bar.CalculateBar(200, 0, 1000).Drawn()) << "a picture without width";
    EXPECT_FALSE(bar.CalculateBar(0, 1000, 1000).Drawn());
    // One unit shared by five segments leaves 0.2 units for each, which is less than can be drawn.
    EXPECT_FALSE(bar.CalculateBar(1, 1000, 1e9).Drawn()) << "a segment narrower than a unit";

    bar.SetX1(10);
    bar.SetY1(20);
    // The null list sends the elements to the graphic itself. The code 9001 is the one that yields
    // the symbol m in the label.
    bar.GetElementList(nullptr, 3, 9001, 200, 1000, 10000);
    const std::vector<TAdded> rects = Graphic->Of(QStringLiteral("rect"));
    ASSERT_EQ(rects.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Relative to the host's rectangle at (100, 200).
        EXPECT_EQ(rects[size_t(i)].X, 110 + 40 * i);
        // The host's top 200 plus the bar's Y1 of 20.
        EXPECT_EQ(rects[size_t(i)].Y, 220);
        EXPECT_EQ(rects[size_t(i)].W, 40);
        EXPECT_EQ(rects[size_t(i)].H, 20);
        // The segments alternate, beginning with black at the left end.
        EXPECT_EQ(rects[size_t(i)].Fill, i % 2 == 0 ? 0x000000u : 0xFFFFFFu);
    }
    const std::vector<TAdded> texts = Graphic->Of(QStringLiteral("text"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, TYClass_RUZA_MapScaleBar::LabelText(2000, QStringLiteral("m")));
    EXPECT_TRUE(texts[0].Text.endsWith(QStringLiteral(" m")));
    // The label is placed at the middle of the bar, half of 200 units from its start, and 5 units
    // below its lower edge.
    EXPECT_EQ(texts[0].X, 110 + 100);
    EXPECT_EQ(texts[0].Y, 220 + 20 + 5);

    // Without this Of() would return the first bar's five rectangles ahead of the new ones.
    Graphic->Added.clear();
    bar.ScaleBarParams()->ScaleBar()->SetAlignment(TYClass_ScaleBar::taRightJustify);
    bar.ScaleBarParams()->ScaleBar()->SetMapUnits(QStringLiteral("yd"));
    bar.GetElementList(nullptr, 3, 0, 200, 1000, 10000);
    const std::vector<TAdded> right = Graphic->Of(QStringLiteral("rect"));
    ASSERT_EQ(right.size(), 5u);
    // Right-aligned segments are added from right to left: the first ends at 110, the last begins
    // at 110 - 200 = -90. With the code 0 there is no symbol to use, so the map units set on the
    // bar complete the label.
    EXPECT_EQ(right[0].X + right[0].W, 110) << "a right-aligned bar ends at X1";
    EXPECT_EQ(right[4].X, 110 - 200);
    EXPECT_TRUE(Graphic->Of(QStringLiteral("text"))[0].Text.endsWith(QStringLiteral(" yd")))
        << "the view's units for a code without a symbol";

    Graphic->Added.clear();
    bar.GetElementList(nullptr, 3, 9001, 200, 0, 10000);
    EXPECT_TRUE(Graphic->Added.empty()) << "no bar over a picture without width";
}

TEST_F(MapLayout, TheNorthArrowTurnsTheMapAboutTheViewCentreOrTheUsersPoint)
{
    TYClass_RUZA_MapNorthArrow& arrow = *Layout()->NorthArrow();
    EXPECT_EQ(arrow.X1(), 50);
    EXPECT_EQ(arrow.Width(), 70);
    // The middle of the extent: half of 100 and half of 50.
    EXPECT_EQ(arrow.GetRotationPoint({0, 0, 100, 50}), QPointF(50, 25));
    arrow.SetRotationType(rpt_UserPoint);
    arrow.SetUserRotationPointX(500000);
    arrow.SetUserRotationPointY(5600000);
    // The user's point is returned as it is, whatever extent is passed in.
    EXPECT_EQ(arrow.GetRotationPoint({0, 0, 100, 50}), QPointF(500000, 5600000));
    arrow.SetAngle(30);
    // The map information reads the angle and the point from the layout's arrow, so a change there
    // takes effect without a further call.
    EXPECT_DOUBLE_EQ(Info()->RotationAngle(), 30);
    EXPECT_EQ(Info()->RotationPoint(), QPointF(500000, 5600000));
}

// ---- Legend ------------------------------------------------------------------------------------------

TEST(MapLegendPictures, SamplesZonesAndScalesMakeTheLegend)
{
    TGisLayerStack stack;
    auto points = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
    points->AddPoint(1, 1);
    auto lines = std::make_unique<TGisVectorLayer>(QStringLiteral("far"));
    lines->AddPoint(1, 1);
    stack.Add(points.get(), TGisLayerStyle::Parse(QStringLiteral("Legend=Well\nMarker.Color=RED\n")),
              QStringLiteral("Wells"));
    // The map is drawn at a scale of 1000, far below this layer's minimum of 100000, so its item
    // is left out. The option to ignore layers without items then drops the headline too.
    stack.Add(lines.get(), TGisLayerStyle::Parse(QStringLiteral("MinScale=100000\nLegend=Far\n")),
              QStringLiteral("Far away"));
    TQuarvoRUZALegend legend;
    legend.Options = LegendOption(lo_VectorLayers) | LegendOption(lo_IgnoreLayerWithoutItems);
    legend.RebuildFromLayers(stack, 1000);
    ASSERT_EQ(legend.Layers.size(), 1u) << "a layer out of its scale range has no headline";
    EXPECT_EQ(legend.Layers[0]->DisplayName, QStringLiteral("Wells"));
    ASSERT_EQ(legend.Layers[0]->LegendItems.size(), 1u);
    EXPECT_EQ(legend.Layers[0]->LegendItems[0]->DisplayName, QStringLiteral("Well"));
    const QByteArray png = legend.GetLegendPicture(0, 0);
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(png));
    // 28 x 15 pixels is the picture size as long as SetImageSize has not been called, and (14, 7)
    // below is its middle, where the marker sits.
    EXPECT_EQ(picture.size(), QSize(28, 15));
    EXPECT_GT(qRed(picture.pixel(14, 7)), 200) << "the marker in its colour";
    // The layer has one item, so index 1 is out of range and throws. That differs from an existing
    // item without a picture, which gives empty bytes further down.
    EXPECT_THROW(legend.GetLegendPicture(0, 1), EQuarvoError);

    QColor color;
    QString text;
    // A zone line has exactly four fields: the two limits, the colour and the text. Three or five
    // fields are refused, so a text cannot contain a comma.
    EXPECT_TRUE(TQuarvoRUZALegend::ReadZoneLine(QStringLiteral("0,100,RED,Low"), color, text));
    EXPECT_EQ(color, QColor(Qt::red));
    EXPECT_EQ(text, QStringLiteral("Low"));
    EXPECT_FALSE(TQuarvoRUZALegend::ReadZoneLine(QStringLiteral("0,100,RED"), color, text));
    EXPECT_FALSE(TQuarvoRUZALegend::ReadZoneLine(QStringLiteral("0,100,RED,Low,er"), color, text));

    legend.SetImageSize(0, 15);
    // The new picture size takes effect when the legend is rebuilt. The item itself is kept, with
    // -1 in place of a picture index.
    legend.RebuildFromLayers(stack, 1000);
    EXPECT_EQ(legend.Layers[0]->LegendItems[0]->ImageIndex, -1) << "no picture of no width";
    EXPECT_TRUE(legend.GetLegendPicture(0, 0).isEmpty());
}

TEST_F(MapLayout, TheLegendsElementsRunFromTheTopLayerDown)
{
    TGisLayerStack stack;
    auto a = std::make_unique<TGisVectorLayer>(QStringLiteral("a"));
    a->AddPoint(0, 0);
    auto b = std::make_unique<TGisVectorLayer>(QStringLiteral("b"));
    b->AddPoint(0, 0);
    // The layer added first is drawn at the bottom. The legend goes through the stack from its
    // end, so "Top", added second, is listed first.
    stack.Add(a.get(), TGisLayerStyle::Parse(QStringLiteral("Legend=Bottom item\n")),
              QStringLiteral("Bottom"));
    stack.Add(b.get(), TGisLayerStyle::Parse(QStringLiteral("Legend=Top item\n")), QStringLiteral("Top"));
    TYClass_RUZA_MapLegend& settings = *Layout()->Legend();
    settings.SetDrawLegend(true);
    // The offsets are set to 0 so that the legend starts at the host's corner (100, 200) and the
    // expected positions can be counted from there.
    settings.SetXOffset(0);
    settings.SetYOffset(0);
    TQuarvoRUZAMapInfo& info = *Info();
    info.RecalcMapLayoutRect({100, 200, 1100, 700});
    // Rebuilds the legend from the drawn layers at a scale of 1000 and fixes its picture size for
    // 300 dpi. It has to come before GetElementList, which lists what this legend contains.
    info.MapDrawn(stack, 1000, 300);
    EXPECT_EQ(settings.CurrentLegend(), &info.Legend());
    // 70 / 254 * 300 is 82.68, rounded to 83.
    EXPECT_EQ(info.Legend().ImageWidth(), 83) << "70 tenths of a millimetre at 300 dpi";

    settings.GetElementList(nullptr, 1);
    std::vector<TAdded> texts = Graphic->Of(QStringLiteral("text"));
    // Two layers with a headline and one item each. The separator lines checked below also come to
    // two.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].Text, QStringLiteral("Top"));
    EXPECT_EQ(texts[1].Text, QStringLiteral("Top item"));
    EXPECT_EQ(texts[2].Text, QStringLiteral("Bottom"));
    EXPECT_EQ(texts[0].Y, 200 + 10 + 20);
    EXPECT_EQ(Graphic->Of(QStringLiteral("line")).size(), 2u);
    const std::vector<TAdded> images = Graphic->Of(QStringLiteral("image"));
    ASSERT_EQ(images.size(), 2u);
    // On the page the picture keeps its 70 units; the 83 in Text is the pixel width of the same
    // picture.
    EXPECT_EQ(images[0].W, 70);
    EXPECT_EQ(images[0].Text, QStringLiteral("83"));
    EXPECT_EQ(images[0].X, 100 + 30);

    Graphic->Added.clear();
    settings.LayerOptions()->SetShowLayerNames(false);
    settings.LayerOptions()->SetDrawSeparatorLine(false);
    settings.GetElementList(nullptr, 1);
    const std::vector<TAdded> plain = Graphic->Of(QStringLiteral("image"));
    ASSERT_EQ(plain.size(), 2u);
    // Without headlines the first entry moves up to the legend's margin of 10 below the host's
    // top. The second follows at 290.
    EXPECT_EQ(plain[0].Y, 210);
    EXPECT_EQ(plain[1].Y, 210 + 70 + 10) << "entries follow one another, 10 units apart";
    // The background is the rectangle logged first. The texts do not show up among the rectangles
    // because their elements bypass the log.
    const TAdded background = Graphic->Of(QStringLiteral("rect"))[0];
    EXPECT_EQ(background.X, 100);
    EXPECT_EQ(background.W, 490);
}

// ---- Mini layouts and overlays ------------------------------------------------------------------------

class MiniLayouts : public MapLayout {
protected:
    // Runs after the MapLayout constructor has registered the classes, which CreateRoot depends
    // on.
    void SetUp() override
    {
        Points = HundredPoints();
        Mini = TY_Quarvo::CreateRoot<TYClass_RUZA_MiniLayout>();
        // Logs each object it is asked about before deciding, so Offered shows which ones the mini
        // layout wanted a picture for. The answer false declines the object; true comes with a red
        // PNG of 10 x 6 pixels written into the object.
        Mini->CreateOverlayImage = [this](TEGISOverlayObject& Object) {
            Offered << Object.ID;
            if (Object.ID == QStringLiteral("declined")) return false;
            QImage image(10, 6, QImage::Format_ARGB32);
            image.fill(Qt::red);
            QBuffer buffer(&Object.PNG);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return true;
        };
    }
    // Numbers the objects by their position from 1, so the same ID can carry another UID in the
    // next request, and a different ID the same one. The tests thereby show that objects are
    // matched by ID.
    std::vector<TOverlayRequest> Requests(const QStringList& IDs) const
    {
        std::vector<TOverlayRequest> result;
        qint64 uid = 1;
        for (const QString& id : IDs)
            result.push_back({id, Points.get(), uid++});
        return result;
    }
    std::unique_ptr<TGisVectorLayer> Points;
    QuarvoPtr<TYClass_RUZA_MiniLayout> Mini;
    QStringList Offered, Events;
};

TEST_F(MiniLayouts, OverlayObjectsFollowTheRequestedObjects)
{
    EXPECT_EQ(Mini->GetUserClassName(), QStringLiteral("untitled"));
    Mini->SetFileName(QStringLiteral("/layouts/Well.A.ylo"));
    // The class name is the file name without its folder, up to the first dot.
    EXPECT_EQ(Mini->GetUserClassName(), QStringLiteral("Well"));
    const TOnOverlayImageEvent remove = [this](const QString& Name, TEGISOverlayObject& O) {
        Events << QStringLiteral("remove %1 %2").arg(Name, O.ID);
    };
    const TOnOverlayImageEvent create = [this](const QString& Name, TEGISOverlayObject& O) {
        Events << QStringLiteral("create %1 %2").arg(Name, O.ID);
    };
    // The first request fills the layout with A and C. The logs are cleared after it, so that the
    // checks see the changes made by the second request alone.
    Mini->ProcessOverlays(QString(), Requests({QStringLiteral("A"), QStringLiteral("C")}), remove, create);
    Offered.clear();
    Events.clear();
    Mini->ProcessOverlays(QString(), Requests({QStringLiteral("a"), QStringLiteral("B")}), remove, create);
    EXPECT_EQ(Offered, QStringList{QStringLiteral("B")}) << "A stays (letter case ignored)";
    // Guards the access to the first and last event below.
    ASSERT_GE(Events.size(), 1);
    EXPECT_EQ(Events[0], QStringLiteral("remove Well C")) << "C goes first";
    EXPECT_EQ(Events.last(), QStringLiteral("create Well B"));
    EXPECT_NE(Mini->GetOverlayObjectByID(QStringLiteral("b")), nullptr);
    EXPECT_EQ(Mini->GetOverlayObjectByID(QStringLiteral("C")), nullptr);
    EXPECT_FALSE(Mini->GetOverlayObjectByID(QStringLiteral("A"))->AlphaImage.isNull());

    // A print preview removes nothing and never doubles an object.
    Mini->SetInPrintPreview(true);
    Offered.clear();
    Mini->ProcessOverlays(QString(), Requests({QStringLiteral("A"), QStringLiteral("D")}), remove, create);
    EXPECT_EQ(Offered, QStringList{QStringLiteral("D")});
    // A and B were held and D is new. B was not requested and would have been removed outside a
    // print preview.
    EXPECT_EQ(Mini->OverlayObjects().size(), 3u);
    Mini->SetInPrintPreview(false);

    // With the preview off the removal works again: A, B and D are no longer requested and go, and
    // the declined object does not take their place.
    Mini->ProcessOverlays(QString(), Requests({QStringLiteral("declined")}), remove, create);
    EXPECT_EQ(Mini->OverlayObjects().size(), 0u) << "a declined object is not kept";
    Mini->SetActive(false);
    Mini->ProcessOverlays(QString(), Requests({QStringLiteral("A")}), remove, create);
    EXPECT_TRUE(Mini->OverlayObjects().empty());
}

TEST(MiniLayoutPlacement, TheCornerSitsOnTheObject)
{
    const QSize size(11, 7);
    EXPECT_EQ(TYClass_RUZA_MiniLayout::PlacementShift(pc_TopLeft, size), QPoint(0, 0));
    // Half of 11 x 7 is 5.5 x 3.5, which rounds to 6 and 4. The shift is negative because the
    // picture moves left and up from its object.
    EXPECT_EQ(TYClass_RUZA_MiniLayout::PlacementShift(pc_CenterCenter, size), QPoint(-6, -4))
        << "halves to even";
    EXPECT_EQ(TYClass_RUZA_MiniLayout::PlacementShift(pc_BottomRight, size), QPoint(-11, -7));
    EXPECT_EQ(TYClass_RUZA_MiniLayout::PlacementShift(pc_TopRight, size), QPoint(-11, 0));
    EXPECT_EQ(TYClass_RUZA_MiniLayout::PlacementShift(pc_BottomCenter, size), QPoint(-6, -7));
}

TEST_F(MiniLayouts, TheManagerKeepsTheShownObjectsByNameAndID)
{
    TYClass_RUZA_OverlayManager& manager = *Layout()->OverlayManager();
    TEGISOverlayObject object;
    object.ID = QStringLiteral("B-1");
    object.Layer = Points.get();
    object.UID = 1;
    manager.OverlayImageCreated(QStringLiteral("Well"), object);
    // The same name and ID a second time must not add another entry, as the count of 2 further
    // down shows.
    manager.OverlayImageCreated(QStringLiteral("Well"), object);
    object.ID = QStringLiteral("B-2");
    manager.OverlayImageCreated(QStringLiteral("Well"), object);
    // The same object under another name starts a second overlay, so B-2 now exists twice: once
    // for Well and once for Pit.
    manager.OverlayImageCreated(QStringLiteral("Pit"), object);
    TYClass_RUZA_Overlays& overlays = *manager.RUZA_Overlays();
    ASSERT_EQ(overlays.Count(), 2);
    TYClass_RUZA_OverlayObjects& objects =
        *overlays.FindByName(QStringLiteral("Well"))->RUZA_OverlayObjects();
    ASSERT_EQ(objects.Count(), 2) << "one object per ID";
    EXPECT_EQ(objects.Object(0)->NameID(), QStringLiteral("Well: B-1"));
    // The coordinate is looked up in the layer through the object's UID; it is the x of the first
    // point.
    EXPECT_DOUBLE_EQ(objects.Object(0)->MapX, 500000);
    QStringList ids;
    manager.GetRequestedINVIDs(ids);
    EXPECT_EQ(ids, QStringList({QStringLiteral("B-1"), QStringLiteral("B-2")})) << "B-2 of two overlays once";
    // The object still carries the ID B-2, so Well loses that entry and keeps B-1.
    manager.OverlayImageRemoved(QStringLiteral("Well"), object);
    EXPECT_EQ(objects.Count(), 1);
    QuarvoPtr<TYClass_RUZA_OverlayObject> stored = TY_Quarvo::CreateRoot<TYClass_RUZA_OverlayObject>();
    EXPECT_TRUE(std::isnan(stored->MapX)) << "unknown until its object is found again";
}

// A map whose query layer shows the mini layout "Well" 40 x 20 units big at
// corner 4: the manager places its objects' pictures through the map onto
// the host, drops an object no longer shown and lists each ID once.
TEST_F(MiniLayouts, TheManagerPlacesThePicturesAndDropsObjectsNoLongerShown)
{
    QuarvoPtr<TYClass_RUZA_Map> map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    // The manager reaches the mini layout through the map: the query layer's query holds the layer
    // configuration, and that holds the mini layouts.
    auto* query = map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerQuery>();
    query->LayerBasic()->SetActive(true);
    auto* config = QuarvoCast<TYClass_RUZA_LayerConfig>(query->GetYQQuery()->RUZA_LayerConfig());
    ASSERT_NE(config, nullptr);
    auto* well = config->MiniLayouts()->AddClassToCollection<TYClass_RUZA_MiniLayout>();
    well->SetFileName(QStringLiteral("Well.ylo"));
    well->SetPlacementCorner(pc_CenterCenter);
    // The copied callback refers to this fixture, so objects created for the map's mini layout are
    // logged in Offered too.
    well->CreateOverlayImage = Mini->CreateOverlayImage;
    // The layout file's page: 40 x 20 units.
    struct TPageSize : IMiniLayoutRenderer {
        bool LayoutPageSize(const QString&, QSize& Size) override
        {
            Size = QSize(40, 20);
            return true;
        }
        QByteArray RenderObjectLayout(const QString&, const QString&, const QString&, qint32) override
        {
            return QByteArray();
        }
    } pageSize;
    SetMiniLayoutRenderer(&pageSize);
    // Setting the resolution is the moment at which the page size is asked for, so the renderer
    // has to be installed just before. It is taken out again at once, because it is a local object
    // and the setting is global.
    well->SetDPI(150);
    SetMiniLayoutRenderer(nullptr);
    // 40 / 254 * 150 is 23.6 and 20 / 254 * 150 is 11.8, rounded to 24 and 12.
    EXPECT_EQ(well->PictureSize(), QSize(24, 12)) << "40 / 100 cm at 150 dpi";
    TQuarvoRUZAOverlayHelper helper(map.get());
    EXPECT_TRUE(helper.HasOverlays());
    EXPECT_EQ(helper.OverlayPlacementByName(QStringLiteral("Well")), pc_CenterCenter);
    // An unknown name gets the top left corner, which means no shift.
    EXPECT_EQ(helper.OverlayPlacementByName(QStringLiteral("Pit")), pc_TopLeft);
    // Starting from -1 makes it visible whether the call wrote anything.
    qint32 w = -1, h = -1;
    helper.OverlayDimensionByName(QStringLiteral("Pit"), w, h);
    EXPECT_EQ(w, -1) << "untouched for an unknown mini layout";

    TYClass_RUZA_OverlayManager& manager = *Layout()->OverlayManager();
    // The connection must exist before ProcessOverlays runs: the helper's two handlers passed
    // there are what carries the created objects to the manager.
    manager.ConnectCurrentOverlayManager(&helper);
    well->ProcessOverlays(QString(), Requests({QStringLiteral("A"), QStringLiteral("B")}),
                          helper.OnOverlayImageRemove, helper.OnOverlayImageCreate);
    ASSERT_EQ(manager.RUZA_Overlays()->Count(), 1);
    EXPECT_EQ(manager.RUZA_Overlays()->Overlay(0)->PlacementCorner(), pc_CenterCenter);
    ASSERT_EQ(manager.RUZA_Overlays()->Overlay(0)->RUZA_OverlayObjects()->Count(), 2);

    // The points' extent onto a host 1000 x 500 at (100, 200), centred.
    helper.DisplayExtent = {500000, 5700000, 500090, 5700090};
    TQuarvoImageDC dc(QSize(10, 10), 96);
    manager.HandleOverlays(Graphic.get(), {100, 200, 1100, 700}, TYL_DrawOptions(),
                           TWO_System::CreatePage(2100, 2970), nullptr, dc);
    const std::vector<TAdded> images = Graphic->Of(QStringLiteral("image"));
    // The 90 x 90 m extent is limited by the host's height of 500 units. It becomes 500 wide as
    // well and is centred in the 1000, so its left edge lies at 100 + (1000 - 500) / 2 = 350.
    ASSERT_EQ(images.size(), 2u);
    // Point 1 (500000, 5700000) is the extent's lower-left corner: a square
    // extent 500 high on the host, so page (350, 700); centred on it.
    const TYClass_RUZA_OverlayObject* a =
        manager.RUZA_Overlays()->Overlay(0)->RUZA_OverlayObjects()->Object(0);
    EXPECT_DOUBLE_EQ(a->MapX, 500000);
    EXPECT_EQ(images[0].W, 40);
    EXPECT_EQ(images[0].H, 20);
    // The centre corner moves the picture by half its 40 x 20 units: 350 - 20 = 330 and 700 - 10 =
    // 690.
    EXPECT_EQ(a->LayoutX(), 350 - 20);
    EXPECT_EQ(a->LayoutY(), 700 - 10);
    EXPECT_EQ(images[0].X, a->LayoutX());

    // B is no longer shown: its object goes, A stays.
    well->ProcessOverlays(QString(), Requests({QStringLiteral("A")}), nullptr, nullptr);
    // The request above passed no handlers, so the manager was not told that B went. It finds out
    // here by comparing its stored objects with those the mini layout still shows.
    manager.DoProcessOverlays(false, false);
    ASSERT_EQ(manager.RUZA_Overlays()->Overlay(0)->RUZA_OverlayObjects()->Count(), 1);
    EXPECT_EQ(manager.RUZA_Overlays()->Overlay(0)->RUZA_OverlayObjects()->Object(0)->ObjectID(),
              QStringLiteral("A"));
    // The helper is local to this test while the manager lives on in the fixture, so the
    // connection is cut before the helper is destroyed.
    manager.ConnectCurrentOverlayManager(nullptr);
}

}  // namespace
