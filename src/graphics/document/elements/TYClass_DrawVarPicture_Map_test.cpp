// The variable picture's map side over a small map layout of the test's own,
// registered under the map subsystem's class ID 884, and a map document
// whose map information the test sets: the layout made only once its class
// is registered, the features drawn over a drawn map (frames, north arrow,
// scale bar, legend, overlays), the link map of the map's features, the
// user centre from the object's data, refreshing and scaling the map, the
// quick view's map rotation, and the editor's lists and pan.
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"
#include "graphics/document/element/Quarvo_EditorPanning.h"
#include "graphics/document/element/TADC_RUZAMapInfo.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cmath>

namespace {

// ---- The test's map layout and its parts --------------------------------------------------------------

#define TYTestMap_Extent_ITEMS(X)                                                                            \
    X(VALUE, 9, TY_PropertyByte, Boolean, UseUserCenter, SetUseUserCenter, "UseUserCenter")                  \
    X(VALUE, 14, TY_PropertyString, String, XCoordMacro, SetXCoordMacro, "XCoordMacro")                      \
    X(VALUE, 15, TY_PropertyString, String, YCoordMacro, SetYCoordMacro, "YCoordMacro")                      \
    X(VALUE, 16, TY_PropertyString, String, EPSGMacro, SetEPSGMacro, "EPSGMacro")

// The extent: it records what its host asks of its user centre.
class TYTestMap_Extent : public TY_Quarvo, public IQuarvoRUZAMapLayoutExtent {
    QUARVO_CLASS(TYTestMap_Extent, TY_Quarvo)
    QUARVO_ITEMS(TYTestMap_Extent)
public:
    // The base sets up its own properties first, then the item table of this class is installed.
    // The other classes here that have an item table follow the same order.
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    void SetCenterX(double Value) override { CenterX = Value; }
    void SetCenterY(double Value) override { CenterY = Value; }
    void AdjustUserCenter(const TGisExtent& Extent) override { AdjustedTo.push_back(Extent); }
    void AdjustUserCenter() override { ++AdjustedToDisplay; }
    // NAN marks a centre that was never set. No comparison with a number can match it, so a test
    // asks std::isnan to prove that nothing was written.
    double CenterX = NAN, CenterY = NAN;
    // Filled by the overload that takes an extent, which refreshing the map reaches with the print
    // extent of the map information. The overload without arguments is counted apart, so a test
    // can tell which of the two the element chose.
    std::vector<TGisExtent> AdjustedTo;
    int AdjustedToDisplay = 0;
};

// X1 and Y1 are offsets from the element's top left corner, not page positions: with the element
// at (100, 100), an arrow at (10, 20) is asked for at (110, 120).
#define TYTestMap_NorthArrow_ITEMS(X)                                                                        \
    X(VALUE, 2, TY_PropertyInt16, Int16, X1, SetX1, "X1")                                                    \
    X(VALUE, 3, TY_PropertyInt16, Int16, Y1, SetY1, "Y1")                                                    \
    X(VALUE, 4, TY_PropertyInt16, Int16, Width, SetWidth, "Width")                                           \
    X(VALUE, 5, TY_PropertyInt16, Int16, Height, SetHeight, "Height")                                        \
    X(VALUE, 6, TY_PropertyInt16, Int16, Angle, SetAngle, "Angle")

// This part records nothing itself. What the element makes of these values is seen in the symbol
// calls of TYTestMap_Graphic.
class TYTestMap_NorthArrow : public TY_Quarvo {
    QUARVO_CLASS(TYTestMap_NorthArrow, TY_Quarvo)
    QUARVO_ITEMS(TYTestMap_NorthArrow)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};

// The frames, the scale bar, the legend and the overlays record their calls.
struct TFrameCall {
    // The arguments of one frame call, copied by value, so a test can compare them after the
    // drawing is over.
    quint8 Layer;
    TIntRect MapRect;
    double MapScale;
    TGisExtent Extent;
};
// Also the base of TYTestMap_SitePlanFrame. The frames collection is declared over this type, so
// it takes plain frames and site plan frames alike.
class TYTestMap_Frame : public TY_Quarvo, public IQuarvoMapLayoutFrame {
    QUARVO_CLASS(TYTestMap_Frame, TY_Quarvo)
public:
    void MAPFRAME_GetElementList(TY_Quarvo*, quint8 Layer, const TIntRect& MapRect, double MapScale,
                                 const TGisExtent& Extent) override
    {
        Calls.push_back({Layer, MapRect, MapScale, Extent});
    }
    std::vector<TFrameCall> Calls;
};

// A map frame of the site plans as the element makes one: grid (child 2)
// and grid texts (child 3) with the switches it turns off.
#define TYTestMap_Grid_ITEMS(X)                                                                              \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawHorizontalGrid, SetDrawHorizontalGrid, "DrawHorizontalGrid")   \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawVerticalGrid, SetDrawVerticalGrid, "DrawVerticalGrid")
class TYTestMap_Grid : public TY_Quarvo {
    QUARVO_CLASS(TYTestMap_Grid, TY_Quarvo)
    QUARVO_ITEMS(TYTestMap_Grid)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
        // Both grids start switched on. A frame that reports them off afterwards was therefore
        // changed by the element and does not merely show a default.
        SetDrawHorizontalGrid(true);
        SetDrawVerticalGrid(true);
    }
};
#define TYTestMap_GridText_ITEMS(X)                                                                          \
    X(VALUE, 7, TY_PropertyByte, Boolean, TopGridText, SetTopGridText, "TopGridText")                        \
    X(VALUE, 9, TY_PropertyByte, Boolean, BottomGridText, SetBottomGridText, "BottomGridText")               \
    X(VALUE, 11, TY_PropertyByte, Boolean, LeftGridText, SetLeftGridText, "LeftGridText")                    \
    X(VALUE, 13, TY_PropertyByte, Boolean, RightGridText, SetRightGridText, "RightGridText")
class TYTestMap_GridText : public TY_Quarvo {
    QUARVO_CLASS(TYTestMap_GridText, TY_Quarvo)
    QUARVO_ITEMS(TYTestMap_GridText)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
        // The four texts start switched on for the same reason as the grids: finding them off
        // proves that the element turned them off.
        SetTopGridText(true);
        SetBottomGridText(true);
        SetLeftGridText(true);
        SetRightGridText(true);
    }
};
#define TYTestMap_SitePlanFrame_ITEMS(X)                                                                     \
    X(CHILD, 2, TYTestMap_Grid, Grid, "Grid")                                                                \
    X(CHILD, 3, TYTestMap_GridText, GridText, "GridText")
// The fixture leaves this class unregistered. One test registers it under 308 half way through, to
// show the element's behaviour before and after.
class TYTestMap_SitePlanFrame : public TYTestMap_Frame {
    QUARVO_CLASS(TYTestMap_SitePlanFrame, TYTestMap_Frame)
    QUARVO_ITEMS(TYTestMap_SitePlanFrame)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};

#define TYTestMap_Frames_ITEMS(X) X(COLLECTION, TYTestMap_Frame, "")
class TYTestMap_Frames : public TY_Quarvo {
    QUARVO_CLASS(TYTestMap_Frames, TY_Quarvo)
    QUARVO_ITEMS(TYTestMap_Frames)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};

class TYTestMap_ScaleBar : public TY_Quarvo, public IQuarvoRUZAMapScaleBar {
    QUARVO_CLASS(TYTestMap_ScaleBar, TY_Quarvo)
public:
    void GetElementList(TY_Quarvo*, quint8 Layer, qint32 MapUnits, qint32 ScaleBarWidth,
                        qint32 MapLayoutWidth, double ExtentWidth) override
    {
        // The five numbers go into one string in argument order, so a single comparison covers the
        // values and their order. Layer 3, units 9001, a bar of 400, a map of 200 and an extent of
        // 2000 give "3 9001 400 200 2000".
        Calls.push_back(QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(Layer)
                            .arg(MapUnits)
                            .arg(ScaleBarWidth)
                            .arg(MapLayoutWidth)
                            .arg(ExtentWidth));
    }
    QStringList Calls;
};

class TYTestMap_Legend : public TY_Quarvo, public IQuarvoRUZAMapLegend {
    QUARVO_CLASS(TYTestMap_Legend, TY_Quarvo)
public:
    // One entry per call, so the size of the list is also the number of times the legend was asked
    // for. The panning test uses an empty list as its sign that no features were drawn.
    void GetElementList(TY_Quarvo*, quint8 Layer) override { Layers.push_back(Layer); }
    std::vector<quint8> Layers;
};

class TYTestMap_Overlays : public TY_Quarvo, public IQuarvoRUZAOverlayManager {
    QUARVO_CLASS(TYTestMap_Overlays, TY_Quarvo)
public:
    // Required by the interface; the tests here do not look at deletions.
    void PictureElementDeleted(TYClass_GraphicElementar*) override {}
    void HandleOverlays(TY_Quarvo* ParentGraphic, const TIntRect& ElementRect, const TYL_DrawOptions&,
                        const TWO_System&, TY_Quarvo*, TQuarvoDC&) override
    {
        // Graphics and Rects grow together, so the same index in both belongs to the same call.
        Graphics.push_back(ParentGraphic);
        Rects.push_back(ElementRect);
    }
    std::vector<TY_Quarvo*> Graphics;
    std::vector<TIntRect> Rects;
};

// The child numbers are part of the layout's structure and leave out 5. The names in the third
// column become the accessors, such as Extent() and Frames(), that the interface methods below
// hand out.
#define TYTestVP_MapLayout_ITEMS(X)                                                                          \
    X(CHILD, 1, TYTestMap_Extent, Extent, "Extent")                                                          \
    X(CHILD, 2, TYTestMap_Frames, Frames, "Frames")                                                          \
    X(CHILD, 3, TYTestMap_Legend, Legend, "Legend")                                                          \
    X(CHILD, 4, TYTestMap_ScaleBar, ScaleBar, "ScaleBar")                                                    \
    X(CHILD, 6, TYTestMap_NorthArrow, NorthArrow, "NorthArrow")                                              \
    X(CHILD, 7, TYTestMap_Overlays, OverlayManager, "OverlayManager")

class TYTestVP_MapLayout : public TY_Quarvo, public IQuarvoRUZAMapLayout {
    QUARVO_CLASS(TYTestVP_MapLayout, TY_Quarvo)
    QUARVO_ITEMS(TYTestVP_MapLayout)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    // The layout always agrees to the scale bar, the north arrow and the legend. Whether they
    // appear is steered in the tests by the flags of TestMapInfo, so a feature that stays away was
    // held back by the map information.
    bool SCALEBAR_DrawScaleBar() const override { return true; }
    bool NORTHARROW_DrawNorthArrow() const override { return true; }
    qint16 SCALEBAR_X1() const override { return 0; }
    qint16 SCALEBAR_Y1() const override { return 0; }
    qint16 SCALEBAR_WidthPercent() const override { return 25; }
    bool LEGEND_DrawLegend() const override { return true; }
    qint16 LEGEND_X1() const override { return 0; }
    qint16 LEGEND_Y1() const override { return 0; }
    qint16 LEGEND_XWide() const override { return 0; }
    bool EXTENT_UseUserExtent() const override { return false; }
    // The one switch of the layout that is not constant. It reads the extent child, so
    // SetUseUserCenter(true) in a test takes effect at once for callers that go through the
    // interface.
    bool EXTENT_UseUserCenter() const override { return Extent()->UseUserCenter(); }
    TGisExtent EXTENT_UserExtent() const override { return {}; }
    TGisExtent EXTENT_UserCenterExtent() const override { return {}; }
    bool EXTENT_RoundMapLimits() const override { return false; }
    double EXTENT_RoundStep() const override { return 0; }
    // The getters from here on hand out the layout's own parts and no copies. Tests depend on
    // this: they compare pointers, and they read the calls recorded in the very objects the
    // element used.
    TY_Quarvo* MapLayout_Extent() const override { return Extent(); }
    TMapRuntimeInformation* MapLayout_RuntimeInformation() const override { return &Runtime; }
    TY_Quarvo* MapLayout_SitePlanFrames() const override { return Frames(); }
    TY_Quarvo* MapLayout_NorthArrow() const override { return NorthArrow(); }
    TY_Quarvo* MapLayout_ScaleBar() const override { return ScaleBar(); }
    TY_Quarvo* MapLayout_Legend() const override { return Legend(); }
    TY_Quarvo* MapLayout_OverlayManager() const override { return OverlayManager(); }
    // Mutable because the const getter MapLayout_RuntimeInformation returns a pointer through
    // which the caller may change it. The tests also put their map links here.
    mutable TMapRuntimeInformation Runtime;
};

// The map object of a map document (under 684): it records the items it
// was prepared for.
class TYTestMap_Map : public TY_Quarvo, public IQuarvoRUZADocumentMap {
    QUARVO_CLASS(TYTestMap_Map, TY_Quarvo)
public:
    void PrepareForDocumentItem(IADCGraphicDocumentItem& Item) override
    {
        // Thrown before the item is noted, so a failed preparation leaves PreparedFor unchanged.
        if (Fails) throw EQuarvoError::CreateStr(QStringLiteral("the map cannot be prepared"));
        PreparedFor.push_back(&Item);
    }
    // Plain pointers for comparison; the items belong to the element's document list.
    std::vector<IADCGraphicDocumentItem*> PreparedFor;
    bool Fails = false;
};

// A quick-view map rotation under its class ID 1368: the angle (ident 1).
#define TYTestMap_Rotation_ITEMS(X) X(VALUE, 1, TY_PropertyWord16, Word16, Angle, SetAngle, "Angle")
// The angle here is an unsigned Word16, while the north arrow keeps an Int16. The quick view
// carries the value between the two in both directions.
class TYTestMap_Rotation : public TY_Quarvo {
    QUARVO_CLASS(TYTestMap_Rotation, TY_Quarvo)
    QUARVO_ITEMS(TYTestMap_Rotation)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};

// A map object link of the layout's portal functions: the layer data it tests.
class TYTestMap_ObjectLink : public TY_Quarvo, public IQuarvoRUZAMapObjectLink {
    QUARVO_CLASS(TYTestMap_ObjectLink, TY_Quarvo)
public:
    const TYClass_TableStructure* SourceLayerTabStruct() const override { return Layer.get(); }
    // The link owns the layer structure, and the getter lends it out.
    QuarvoPtr<TYClass_TableStructure> Layer;
};

// Classes with an item table need both macros. Those without one (the frame, scale bar, legend,
// overlays, map and object link) have just the class macro.
QUARVO_CLASS_IMPL(TYTestMap_Extent)
QUARVO_ITEMS_IMPL(TYTestMap_Extent)
QUARVO_CLASS_IMPL(TYTestMap_NorthArrow)
QUARVO_ITEMS_IMPL(TYTestMap_NorthArrow)
QUARVO_CLASS_IMPL(TYTestMap_Frame)
QUARVO_CLASS_IMPL(TYTestMap_Grid)
QUARVO_ITEMS_IMPL(TYTestMap_Grid)
QUARVO_CLASS_IMPL(TYTestMap_GridText)
QUARVO_ITEMS_IMPL(TYTestMap_GridText)
QUARVO_CLASS_IMPL(TYTestMap_SitePlanFrame)
QUARVO_ITEMS_IMPL(TYTestMap_SitePlanFrame)
QUARVO_CLASS_IMPL(TYTestMap_Frames)
QUARVO_ITEMS_IMPL(TYTestMap_Frames)
QUARVO_CLASS_IMPL(TYTestMap_ScaleBar)
QUARVO_CLASS_IMPL(TYTestMap_Legend)
QUARVO_CLASS_IMPL(TYTestMap_Overlays)
QUARVO_CLASS_IMPL(TYTestVP_MapLayout)
QUARVO_ITEMS_IMPL(TYTestVP_MapLayout)
QUARVO_CLASS_IMPL(TYTestMap_Map)
QUARVO_CLASS_IMPL(TYTestMap_Rotation)
QUARVO_ITEMS_IMPL(TYTestMap_Rotation)
QUARVO_CLASS_IMPL(TYTestMap_ObjectLink)

// ---- The map document ----------------------------------------------------------------------------------

class TestMapInfo : public TADC_RUZAMapInfo {
public:
    TGisExtent DisplayExtent() const override { return Display; }
    double MapScale() const override { return Scale; }
    // Keeps the rectangle exactly as it came in, so MapLayoutRect shows a test which rectangle the
    // element passed. MapLayoutRect itself is inherited.
    void RecalcMapLayoutRect(const TIntRect& ElementRect) override { MapLayoutRect = ElementRect; }
    // A map 2000 map units wide: at 1:s it takes 2000 * 10000 / s page units.
    QSize CalculateScaleSize(double NewScale) const override
    {
        // Width and height keep the ratio 2:1. At a scale of 5000 this gives 20000000 / 5000 =
        // 4000 by 10000000 / 5000 = 2000, the size the scaling test expects of the element.
        return {int(std::lround(20000000 / NewScale)), int(std::lround(10000000 / NewScale))};
    }
    bool GetDrawNorthArrow() const override { return NorthArrow; }
    bool GetDrawScalebar() const override { return ScaleBar; }
    qint32 GetScalebarWidth() const override { return 400; }
    bool GetDrawLegend() const override { return Legend; }
    qint32 GetLegendXPos() const override { return LegendX; }
    qint32 GetLegendYPos() const override { return LegendY; }
    qint32 GetLegendXWide() const override { return LegendWide; }
    qint32 GetPRINT_MapUnits() const override { return 9001; }
    // The system that the user centre must end up in. Coordinates given under this number need no
    // conversion, those under another number do.
    qint32 GetPRINT_MapEPSG() const override { return 25832; }

    // The limits are X 1000 to 3000 and Y 2000 to 3000, thus 2000 by 1000 map units. That has the
    // same 2:1 shape as the 200 by 100 element, so ten map units are one page unit in both
    // directions.
    TGisExtent Display{1000, 2000, 3000, 3000};
    double Scale = 10000;
    bool NorthArrow = true, ScaleBar = true, Legend = true;
    // Page positions, not offsets into the element: x 150 and y 120 lie inside the element's area
    // of 100 to 300 by 100 to 200.
    qint32 LegendX = 150, LegendY = 120, LegendWide = 100;
};

// A map of the archive (ID 4711) that draws a green rectangle for the map.
class TestMapDocument : public IADCGraphicDocumentItem {
public:
    QString ADC_TYPE() const override { return QStringLiteral("RUZA"); }
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return 0; }
    qint32 ADC_ID() const override { return 4711; }
    QString ADC_NAME() const override { return QStringLiteral("Site map"); }
    // The result alone tells the element whether the map was drawn; nothing is painted on the
    // device. With Draws off, the north arrow must not follow.
    bool StrBlt(TQuarvoDC&, const TIntRect&, bool) override { return Draws; }
    // Gives null while the image is empty, so a document has no icon until a test sets one.
    const QImage* ADCIcon() const override { return Icon.isNull() ? nullptr : &Icon; }
    bool IsRUZAMap() const override { return true; }
    TADC_RUZAMapInfo* RUZAMapInfo() const override { return Info.get(); }
    void RUZA_CreateMapInfo(IQuarvoRUZAMapLayout* Layout) override
    {
        ForLayout = Layout;
        // Made once and then kept. Flags and positions that a test has changed thus survive a
        // further preparation of the same document, while ForLayout follows the latest call.
        if (!Info) Info = std::make_unique<TestMapInfo>();
    }
    void UnPrepareData() override
    {
        // Counted so that a test can also prove the opposite, namely that a refused refresh left
        // the item alone.
        ++Unprepared;
        // A borrowed map is merely forgotten, as it belongs to the caller. An owned one is
        // destroyed with the reset in the next step.
        Borrowed = nullptr;
        Owned.reset();
    }
    // Storing in one slot does not empty the other. UnPrepareData clears both, so finding Borrowed
    // null and Owned set shows that the earlier map was let go first.
    void BorrowPreparedObject(TY_Quarvo* Object) override { Borrowed = Object; }
    void TakePreparedObject(QuarvoPtr<TY_Quarvo> Object) override { Owned = std::move(Object); }

    std::unique_ptr<TestMapInfo> Info;
    IQuarvoRUZAMapLayout* ForLayout = nullptr;
    TY_Quarvo* Borrowed = nullptr;
    QuarvoPtr<TY_Quarvo> Owned;
    int Unprepared = 0;
    bool Draws = true;
    QImage Icon;
};

// A graphic that records the north arrows it is asked for.
struct TSymbolCall {
    qint32 X, Y, W, H;
    quint8 Layer;
    quint16 Index, Angle;
};
class TYTestMap_Graphic : public TYTest_Graphic {
    QUARVO_CLASS(TYTestMap_Graphic, TYTest_Graphic)
public:
    TYClass_GraphicElementar* OBJECTS_AddSymbol(TY_Quarvo*, qint32 X, qint32 Y, qint32 W, qint32 H,
                                                quint8 Layer, const TYClass_GraphicSymbol* Symbol) override
    {
        // The values are read out of the symbol during the call and the pointer is not kept, so
        // the record stays usable whatever becomes of the symbol.
        Symbols.push_back(
            {X, Y, W, H, Layer, Symbol->SymbolDefs()->Index(), Symbol->SymbolDefs()->SymbolAngle()});
        // No element is made, so the caller gets null for the symbol it asked for.
        return nullptr;
    }
    std::vector<TSymbolCall> Symbols;
};
QUARVO_CLASS_IMPL(TYTestMap_Graphic)

// Coordinates of one system shifted by 1,000,000 in another.
class ShiftingCoordinates : public IQuarvoEditCoordinateServices {
public:
    // Accepts any system number and leaves the extent as it was, so a lookup never stands in the
    // way of a conversion.
    bool FindCoordSystemByEPSG(int, TQuarvoCoordSystemExtent&) const override { return true; }
    void ConvertCoordinate2D(int AFrom, int ATo, double& AX, double& AY) const override
    {
        // Noted as "from>to", which lets a test check the direction as well as the fact of a
        // conversion.
        Conversions << QStringLiteral("%1>%2").arg(AFrom).arg(ATo);
        AX += 1000000;
        AY += 1000000;
    }
    QString GetEPSGUnitSymbol(int) const override { return QString(); }
    QString GetFieldValueFromGISFile(const QString&, const QString&, double, double, int) const override
    {
        return QString();
    }
    QString GetTK25Sheet(double, double, int) const override { return QString(); }
    // Mutable because the interface declares the conversion const, yet the call has to be noted.
    mutable QStringList Conversions;
};

// The variable picture in a frame of the test graphic, 200 x 100 at
// (100, 100) on layer 3, showing the map document of its first page.
class DrawVarPictureMap : public StandardElementClasses {
protected:
    DrawVarPictureMap()
    {
        // The classes are registered before any object is made. The element gets its map layout
        // through the class registry, so TYTestVP_MapLayout must be known under its class ID by
        // the time the element is added below.
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTestMap_Extent>(60230);
        RegisterQuarvoClass<TYTestMap_NorthArrow>(60231);
        RegisterQuarvoClass<TYTestMap_Frame>(60232);
        RegisterQuarvoClass<TYTestMap_Frames>(60233);
        RegisterQuarvoClass<TYTestMap_ScaleBar>(60234);
        RegisterQuarvoClass<TYTestMap_Legend>(60235);
        RegisterQuarvoClass<TYTestMap_Overlays>(60236);
        RegisterQuarvoClass<TYTestMap_Graphic>(60237);
        RegisterQuarvoClass<TYTestMap_ObjectLink>(60238);
        RegisterQuarvoClass<TYTestMap_Grid>(60239);
        RegisterQuarvoClass<TYTestMap_GridText>(60240);
        RegisterQuarvoClass<TYTestVP_MapLayout>(TYClass_DrawVarPicture::kMapLayoutClassID);
        Graphic = TY_Quarvo::CreateRoot<TYTestMap_Graphic>();
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Frame = Graphic->AddElement<TYTest_Frame>();
        // The frame gets a plain pointer; the fixture keeps the database in its own member.
        Frame->Database = Database.get();
        Element = Frame->AddChild<TYClass_DrawVarPicture>();
        Element->Basic()->SetXPos(100);
        Element->Basic()->SetYPos(100);
        Element->Basic()->SetXWide(200);
        Element->Basic()->SetYWide(100);
        Element->Basic()->SetLayer(3);
        Element->SetExtention();
        // Source and type both name the archive, so the element takes its picture from the
        // document list filled below. One test changes the source to a file to see the archive's
        // offer disappear.
        Element->Picture()->PictureDataSource()->SetVarPictureSource(gvps_adc);
        Element->Picture()->PictureDataSource()->SetPictureType(gpt_adc);
        auto document = std::make_unique<TestMapDocument>();
        // Taken before the move, since the unique pointer is null afterwards. From then on the
        // element's list owns the document. A test that clears the list must not use Document or
        // Info() again.
        Document = document.get();
        Element->GraphicADCs().ADCList.push_back(std::move(document));
        // Has to come after the document is in the list: this preparation leads to
        // RUZA_CreateMapInfo, and without it Info() would have nothing to refer to.
        Element->PreparePictureElement();
    }
    // The panning state is global to the program. Resetting it here keeps a test that ended early
    // from leaving it active for the next one.
    ~DrawVarPictureMap() override { EditorPanning() = TEditorPanning(); }
    TYTestVP_MapLayout& Layout() const
    {
        // Dereferenced without a check, so it needs the layout class registered before the element
        // was made, as the constructor does.
        return *QuarvoCast<TYTestVP_MapLayout>(Element->GetRUZAMapLayout());
    }
    TestMapInfo& Info() const { return *Document->Info; }
    static TWO_System PageWorld() { return TWO_System::CreatePage(2100, 2970); }
    // Draws into a throwaway image with no parent class. Tests judge the calls recorded by the
    // layout's parts and the graphic, not the pixels.
    void Draw(TYL_DrawOptions Options = TYL_DrawOptions())
    {
        TQuarvoImageDC dc(QSize(400, 300), 96);
        Element->DrawToDevice(&dc, nullptr, PageWorld(), Options);
    }

    QuarvoPtr<TYTestMap_Graphic> Graphic;
    QuarvoPtr<TYClass_Database> Database;
    // Plain pointers into the tree below Graphic and into the element's document list; the fixture
    // does not delete them.
    TYTest_Frame* Frame = nullptr;
    TYClass_DrawVarPicture* Element = nullptr;
    TestMapDocument* Document = nullptr;
};

TEST_F(DrawVarPictureMap, TheDocumentMakesItsMapInformationForTheElementsLayout)
{
    // The layout has two base classes, so its interface may sit at another address than the
    // object. The cast makes both sides the same pointer type before they are compared.
    EXPECT_EQ(Document->ForLayout, static_cast<IQuarvoRUZAMapLayout*>(&Layout()));
    ASSERT_EQ(Element->RUZA_GetMapInfo(), Document->Info.get());
    EXPECT_TRUE(Element->RUZA_ContainsMap(4711));
    EXPECT_FALSE(Element->RUZA_ContainsMap(4712));
    EXPECT_EQ(Element->RUZA_NorthArrow(), Layout().NorthArrow());
    EXPECT_EQ(Element->RUZA_MapLayoutRuntime(), &Layout().Runtime);
    // The map goes where the element is.
    Element->CalcDraw(*std::make_unique<TQuarvoRecordingDC>());
    // CalcDraw hands the element's drawing rectangle to the map information, which the test class
    // stores unchanged.
    EXPECT_EQ(Info().MapLayoutRect, Element->DrawExtR());
}

TEST_F(DrawVarPictureMap, TheMapLayoutComesWithItsRegisteredClassAndIsStoredWithTheElement)
{
    // A value that differs from an untouched arrow's, so reading 45 back shows that the layout's
    // children travelled through the stream and were not just made anew.
    Layout().NorthArrow()->SetAngle(45);
    TQuarvoStream stream;
    Element->SaveQuarvoClassToStream(stream);
    QuarvoPtr<TYClass_DrawVarPicture> loaded = TY_Quarvo::CreateRoot<TYClass_DrawVarPicture>();
    // Writing leaves the position at the end of the stream; loading must start at the beginning.
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    auto* read = QuarvoCast<TYTestVP_MapLayout>(loaded->GetRUZAMapLayout());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->NorthArrow()->Angle(), 45);
}

TEST_F(DrawVarPictureMap, TheNorthArrowTurnsAgainstItsAngle)
{
    TYTestMap_NorthArrow* arrow = Layout().NorthArrow();
    arrow->SetX1(10);
    arrow->SetY1(20);
    arrow->SetWidth(40);
    arrow->SetHeight(60);
    // The rotation is (360 - angle) * 10, in tenths of a degree. Thus 90 gives 2700 and 45 gives
    // 3150. The result is not reduced to one turn: 0 gives 3600 and not 0, while 360 gives 0.
    const struct {
        qint16 Angle;
        quint16 Rotation;
    } cases[] = {{90, 2700}, {0, 3600}, {360, 0}, {45, 3150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Angle);
        arrow->SetAngle(c.Angle);
        // Cleared for each case, so that the single symbol found below belongs to this angle.
        Graphic->Symbols.clear();
        Draw();
        ASSERT_EQ(Graphic->Symbols.size(), 1u);
        const TSymbolCall& symbol = Graphic->Symbols.front();
        EXPECT_EQ(symbol.Angle, c.Rotation);
        EXPECT_EQ(symbol.Index, 129);
        EXPECT_EQ(symbol.Layer, 3);
        EXPECT_EQ((QList<qint32>{symbol.X, symbol.Y, symbol.W, symbol.H}), (QList<qint32>{110, 120, 40, 60}));
    }
    // Only where the map information wants one, and only over a drawn map.
    Graphic->Symbols.clear();
    Info().NorthArrow = false;
    Draw();
    EXPECT_TRUE(Graphic->Symbols.empty());
    // Switched on again before the next step, so that the undrawn map is the sole reason left for
    // the arrow to stay away.
    Info().NorthArrow = true;
    Document->Draws = false;
    Draw();
    EXPECT_TRUE(Graphic->Symbols.empty());
}

TEST_F(DrawVarPictureMap, TheFeaturesOfADrawnMapReachTheLayoutsParts)
{
    Layout().Frames()->AddClassToCollection<TYTestMap_Frame>();
    // The checks look at the second of two frames. That it was called shows that the element goes
    // on past the first one in the collection.
    auto* second = Layout().Frames()->AddClassToCollection<TYTestMap_Frame>();
    Draw();
    const TIntRect rect = Element->DrawExtR();
    // One draw leads to one call per frame, not to one per feature or layer.
    ASSERT_EQ(second->Calls.size(), 1u);
    EXPECT_EQ(second->Calls[0].Layer, 3);
    EXPECT_EQ(second->Calls[0].MapRect, rect);
    EXPECT_EQ(second->Calls[0].MapScale, 10000);
    EXPECT_EQ(second->Calls[0].Extent.XMax, 3000);
    // The scale bar: layer, map units, bar width, map width, extent width.
    EXPECT_EQ(Layout().ScaleBar()->Calls, QStringList{QStringLiteral("3 9001 400 200 2000")});
    EXPECT_EQ(Layout().Legend()->Layers, std::vector<quint8>{3});
    ASSERT_EQ(Layout().OverlayManager()->Rects.size(), 1u);
    EXPECT_EQ(Layout().OverlayManager()->Rects[0], rect);
    EXPECT_EQ(Layout().OverlayManager()->Graphics[0], Graphic.get());

    // What the map information leaves out is not asked for.
    Info().ScaleBar = false;
    Info().Legend = false;
    Draw();
    // Still the one call from the first draw: with its flag off, the second draw passed the scale
    // bar by. The same holds for the legend.
    EXPECT_EQ(Layout().ScaleBar()->Calls.size(), 1);
    EXPECT_EQ(Layout().Legend()->Layers.size(), 1u);
    // The frames have no flag in the map information and are asked again on the second draw.
    EXPECT_EQ(second->Calls.size(), 2u);
    // The screen buffer serves the screen and HTML only.
    TYL_DrawOptions print;
    print.OutDest = YLDT_Printer;
    Draw(print);
    // The flag is set anew with every draw from the output destination. It is off for the printer
    // and comes on again for HTML with the same map information.
    EXPECT_FALSE(Info().UseScreenBuffer);
    print.OutDest = YLDT_HTML;
    Draw(print);
    EXPECT_TRUE(Info().UseScreenBuffer);
}

TEST_F(DrawVarPictureMap, WhileTheEditorPansTheMapIsOnlyRemembered)
{
    EditorPanning().Active = true;
    EditorPanning().Rect = {0, 0, 50, 50};
    Draw();
    EXPECT_TRUE(Layout().Legend()->Layers.empty()) << "nothing drawn";
    // The remembered area grows to hold both rectangles. The starting one gives left and top 0,
    // and the element, from (100, 100) to (300, 200), gives right 300 and bottom 200.
    EXPECT_EQ(EditorPanning().Rect, (TIntRect{0, 0, 300, 200}));
    EditorPanning().Active = false;
    // With panning over, the same draw reaches the legend once, so the earlier silence came from
    // the panning state and nothing else.
    Draw();
    EXPECT_EQ(Layout().Legend()->Layers.size(), 1u);
}

TEST_F(DrawVarPictureMap, AFeatureOnTheExtentsBorderIsLinkedOneOutsideIsNot)
{
    // The link map is made only with the portal functions on. The end of the test turns them off
    // and expects an empty list from the same links.
    Graphic->Portal = true;
    // The display extent 2000 x 1000 fills the 200 x 100 element exactly.
    Layout().Runtime.SimpleLinks = {
        {3000, 2500, QStringLiteral("GetPortalPage"), QStringLiteral("&LOCID=1"), QStringLiteral("#a")},
        {3000.5, 2500, QStringLiteral("GetPortalPage"), QStringLiteral("&LOCID=2"), QString()},
        {1500, 2000, QStringLiteral("GetPortalData"), QStringLiteral("&LOCID=3"), QString()},
        {1500, 1999, QStringLiteral("GetPortalData"), QStringLiteral("&LOCID=4"), QString()},
    };
    auto items = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();
    Element->PORTAL_GetLinkMap(PageWorld(), items.get());
    // Two of the four points remain. X 3000.5 lies past the right limit of 3000 and Y 1999 below
    // the lower limit of 2000, while points exactly on a limit count as inside.
    ASSERT_EQ(items->Count(), 2);
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(items->Item(0)->GetRectangle(left, top, right, bottom));
    // (3000, 2500): the element's right edge, half way down.
    EXPECT_EQ((QList<qint32>{left, top, right, bottom}), (QList<qint32>{290, 140, 310, 160}));
    // The area reaches 10 page units to each side of the point. X is 100 + (3000 - 1000) / 10 =
    // 300 and Y, which runs downwards on the page, is 100 + (3000 - 2500) / 10 = 150, hence 290 to
    // 310 by 140 to 160.
    EXPECT_EQ(items->Item(0)->URLParams(), QStringLiteral("&LOCID=1"));
    EXPECT_EQ(items->Item(0)->HREFMacro(), QStringLiteral("#a"));
    // The third link comes second in the list: one outside is skipped without leaving a gap, and
    // the order is kept.
    EXPECT_EQ(items->Item(1)->QuarvoServiceAction(), QStringLiteral("GetPortalData"));
    ASSERT_TRUE(items->Item(1)->GetRectangle(left, top, right, bottom));
    // Y 2000 is the lower limit, so the point lies at 100 + (3000 - 2000) / 10 = 200, and the area
    // ends 10 below that.
    EXPECT_EQ(bottom - 10, 200) << "the extent's bottom edge is the element's";

    // Without the portal functions no link map.
    Graphic->Portal = false;
    auto none = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();
    Element->PORTAL_GetLinkMap(PageWorld(), none.get());
    EXPECT_EQ(none->Count(), 0);
}

TEST_F(DrawVarPictureMap, TheUserCentreFollowsTheObjectsCoordinates)
{
    TYTestMap_Extent* extent = Layout().Extent();
    extent->SetXCoordMacro(QStringLiteral("$XCOORD$"));
    extent->SetYCoordMacro(QStringLiteral("$YCOORD$"));
    extent->SetEPSGMacro(QStringLiteral("$EPSG$"));
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
    s->GetDescription()->SetTab_Type(1);
    s->GetDescription()->SetIsMainTab(true);
    // All fields are text of 20 characters. The coordinates therefore arrive as strings, and the
    // element has to read the numbers itself, including those it cannot read.
    for (const char* f : {"PRJ_ID", "LOCID", "XCOORD", "YCOORD", "EPSG"})
        s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 20, 0);
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOH"));
    type->CoreTableNames()->AddString(QStringLiteral("LOC"));
    auto object = TYClass_QuarvoObject::Empty_Create();
    // The object is initialised from the definitions, so the table, its fields and the object type
    // must be complete before this call.
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"), *defs);
    // Kept before ownership moves to the loaded object, because the test goes on changing the
    // field contents through it.
    TYClass_QuarvoObject* location = object.get();
    auto loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    loaded->SetLoadedObject(std::move(object));
    Frame->Object = loaded.get();
    // Replaces all three values together, so no case inherits a coordinate or a system from the
    // one before.
    const auto set = [&](const char* X, const char* Y, const char* EPSG) {
        location->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QString::fromLatin1(X), false, true);
        location->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QString::fromLatin1(Y), false, true);
        location->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QString::fromLatin1(EPSG), false, true);
    };
    set("1500,5", "2500.25", "25832");
    // Without a user centre nothing moves.
    Element->RUZA_CheckUserCenterCoordinates();
    // The macros and the object's data are already in place, so the switch alone decides that the
    // centre stays untouched.
    EXPECT_TRUE(std::isnan(extent->CenterX));
    extent->SetUseUserCenter(true);
    Element->RUZA_CheckUserCenterCoordinates();
    // The text "1500,5" has a decimal comma and "2500.25" a decimal point; both are read. The
    // system equals the map's, so the numbers arrive unconverted.
    EXPECT_EQ(extent->CenterX, 1500.5);
    EXPECT_EQ(extent->CenterY, 2500.25);

    // A point of another system is converted into the map's.
    ShiftingCoordinates coordinates;
    // This service is global and refers to a local object. It is taken back right after the call,
    // so that nothing can reach the object once the test has ended.
    SetQuarvoEditCoordinateServices(&coordinates);
    set("10", "20", "4326");
    Element->RUZA_CheckUserCenterCoordinates();
    SetQuarvoEditCoordinateServices(nullptr);
    EXPECT_EQ(coordinates.Conversions, QStringList{QStringLiteral("4326>25832")});
    // 10 from the object plus the shift of 1000000 made by the conversion.
    EXPECT_EQ(extent->CenterX, 1000010);
    // An unreadable value leaves the centre where it is.
    for (const auto& bad :
         {std::array<const char*, 3>{"x", "20", "25832"}, {"10", "", "25832"}, {"10", "20", "EPSG"}}) {
        set(bad[0], bad[1], bad[2]);
        Element->RUZA_CheckUserCenterCoordinates();
        // In the second and third case the X value 10 is readable by itself, yet the centre keeps
        // 1000010. All three values have to be usable before the centre is changed, so it is not
        // half updated.
        EXPECT_EQ(extent->CenterX, 1000010) << bad[0] << bad[1] << bad[2];
    }
    // The loaded object is local and is destroyed when the test returns, while the frame lives on
    // in the fixture. The pointer has to be cleared first.
    Frame->Object = nullptr;
}

TEST_F(DrawVarPictureMap, RefreshingTheMapPreparesItsOwnCopyOrTheGivenMap)
{
    TYTestMap_Extent* extent = Layout().Extent();
    extent->SetUseUserCenter(true);
    // Its width of 4000 differs from the display extent's, so the check further down shows which
    // of the two extents the user centre is fitted to.
    Info().PrintExtent = {0, 0, 4000, 2000};
    QuarvoPtr<TYTestMap_Map> map = TY_Quarvo::CreateRoot<TYTestMap_Map>();
    EXPECT_FALSE(Element->RUZA_RefreshMap(map.get(), 4712, true)) << "another map";
    // An ID that is not the shown map's ends the call before the item is touched: it is not even
    // released.
    EXPECT_EQ(Document->Unprepared, 0);

    // The given map itself, borrowed.
    EXPECT_TRUE(Element->RUZA_RefreshMap(map.get(), 4711, true));
    EXPECT_EQ(Document->Borrowed, map.get());
    // The map is told which document item it serves, and this happens once per refresh.
    EXPECT_EQ(map->PreparedFor, std::vector<IADCGraphicDocumentItem*>{Document});
    ASSERT_EQ(extent->AdjustedTo.size(), 1u);
    EXPECT_EQ(extent->AdjustedTo[0].XMax, 4000);

    // A copy needs the map subsystem's class: without it the item is
    // released and the error passes up.
    EXPECT_THROW(Element->RUZA_RefreshMap(map.get(), 4711, false), EQuarvoError);
    EXPECT_EQ(Document->Borrowed, nullptr);
    // The failed attempt leaves neither the map borrowed before nor a partly made copy in the
    // item.
    EXPECT_EQ(Document->Owned, nullptr);
    // Registered at this point on purpose: the same call as before now succeeds, so the class was
    // what the copy depended on.
    RegisterQuarvoClass<TYTestMap_Map>(684);
    EXPECT_TRUE(Element->RUZA_RefreshMap(map.get(), 4711, false));
    ASSERT_NE(Document->Owned, nullptr);
    // A separate object, so the item's copy does not depend on how long the caller keeps its own
    // map.
    EXPECT_NE(Document->Owned.get(), map.get());
    EXPECT_EQ(Document->Borrowed, nullptr);
    // A map that cannot prepare itself is released as well.
    map->Fails = true;
    EXPECT_THROW(Element->RUZA_RefreshMap(map.get(), 4711, true), EQuarvoError);
    // The error comes out of the map's own preparation this time, after the class registry has
    // done its part, and the item still lets the map go.
    EXPECT_EQ(Document->Borrowed, nullptr);
}

TEST_F(DrawVarPictureMap, ScalingTheMapSizesTheElement)
{
    // The map information reports this fixed scale whatever the size, so it is set to the scale
    // that is asked for below.
    Info().Scale = 5000;
    EXPECT_EQ(Element->RUZA_ScaleMap(5000), 5000);
    // The size comes from CalculateScaleSize: 4000 by 2000 at 5000, in place of the 200 by 100 the
    // fixture gave the element.
    EXPECT_EQ(Element->Basic()->XWide(), 4000);
    EXPECT_EQ(Element->Basic()->YWide(), 2000);
    // The new size also reaches the map information, so the map's place follows the element
    // without a separate call.
    EXPECT_EQ(Info().MapLayoutRect.Right - Info().MapLayoutRect.Left, 4000);
    // Without a map nothing changes and the scale is 1.
    Element->GraphicADCs().ADCList.clear();
    // Emptying the list is not enough; the element has to be prepared again to notice that it has
    // no map.
    Element->PreparePictureElement();
    EXPECT_EQ(Element->RUZA_ScaleMap(1000), 1);
    // The width from the earlier scaling remains, so the call without a map returned before any
    // sizing.
    EXPECT_EQ(Element->Basic()->XWide(), 4000);
}

TEST_F(DrawVarPictureMap, AMovedCornerFitsTheUserCentreToTheElement)
{
    TQuarvoRecordingDC dc;
    Element->CornerMove(dc, 2, false, 20, 0, 1);
    // The corner did move, but the centre is left alone while the user centre is switched off.
    EXPECT_EQ(Layout().Extent()->AdjustedToDisplay, 0) << "without a user centre";
    Layout().Extent()->SetUseUserCenter(true);
    Element->CornerMove(dc, 2, false, 20, 0, 1);
    EXPECT_EQ(Layout().Extent()->AdjustedToDisplay, 1);
}

TEST_F(DrawVarPictureMap, TheQuickViewTurnsTheNorthArrow)
{
    RegisterQuarvoClass<TYTestMap_Rotation>(1368);
    QuarvoPtr<TYTestMap_Rotation> rotation = TY_Quarvo::CreateRoot<TYTestMap_Rotation>();
    // An object of a class the element does not handle in the quick view, used to check the
    // refusals.
    QuarvoPtr<TYTestMap_Extent> other = TY_Quarvo::CreateRoot<TYTestMap_Extent>();
    // The element names itself as the handler. For a class it does not know it returns null.
    EXPECT_EQ(Element->QView_IAmQVClassHandler(rotation.get()), Element);
    EXPECT_EQ(Element->QView_IAmQVClassHandler(other.get()), nullptr);
    Layout().NorthArrow()->SetAngle(30);
    ASSERT_TRUE(Element->QView_PrepareConfigClass(rotation.get()));
    // Preparing copies the arrow's angle into the configuration object, so the quick view starts
    // from the current state.
    EXPECT_EQ(rotation->Angle(), 30);
    rotation->SetAngle(90);
    Element->QView_DoPropChange(rotation.get());
    // The change is written back in whole degrees, as the arrow stores it. Turning it into a
    // symbol rotation happens at drawing time.
    EXPECT_EQ(Layout().NorthArrow()->Angle(), 90);
    EXPECT_FALSE(Element->QView_PrepareConfigClass(other.get()));
}

TEST_F(DrawVarPictureMap, TheRefreshRectangleReachesTheLegend)
{
    Element->CalcDraw(*std::make_unique<TQuarvoRecordingDC>());
    // The element (100, 100)-(300, 200), 100 more on every side; a legend
    // 100 wide at x 150 lies inside the map, at y 60 above it.
    Info().LegendY = 60;
    // The base rectangle is (0, 0) to (400, 300). The legend's top at 60, less the margin of 100,
    // gives -40. Its X range of 150 to 250 lies within the element and widens nothing.
    EXPECT_EQ(Element->CalculateScreenRefreshRectangle(), (TIntRect{0, -40, 400, 300}));
    // Left of the map it widens the left edge; beyond its right edge the right.
    Info().LegendX = 50;
    Info().LegendY = 150;
    // Now X 50 less 100 gives a left edge of -50, while Y 150 is inside the element and the top
    // returns to 0.
    EXPECT_EQ(Element->CalculateScreenRefreshRectangle(), (TIntRect{-50, 0, 400, 300}));
    Info().LegendX = 250;
    // The legend ends at 250 + 100 = 350, past the element's edge at 300, so the right edge
    // becomes 350 + 100 = 450.
    EXPECT_EQ(Element->CalculateScreenRefreshRectangle(), (TIntRect{0, 0, 450, 300}));
    Info().Legend = false;
    // With the legend off its position no longer counts, although X 250 is still set: the element
    // and its margin remain.
    EXPECT_EQ(Element->CalculateScreenRefreshRectangle(), (TIntRect{0, 0, 400, 300}));
}

TEST_F(DrawVarPictureMap, AnAddedFrameHasNoGridAndNoGridTexts)
{
    EXPECT_EQ(Element->RUZA_AddSingleFrame(), nullptr) << "without the site plans' frame class";
    RegisterQuarvoClass<TYTestMap_SitePlanFrame>(308);
    auto* frame = QuarvoCast<TYTestMap_SitePlanFrame>(Element->RUZA_AddSingleFrame());
    ASSERT_NE(frame, nullptr);
    // One frame after two calls: the attempt without the registered class added nothing to the
    // collection.
    EXPECT_EQ(Layout().Frames()->Count(), 1);
    EXPECT_FALSE(frame->Grid()->DrawHorizontalGrid() || frame->Grid()->DrawVerticalGrid());
    const TYTestMap_GridText& texts = *frame->GridText();
    EXPECT_FALSE(texts.TopGridText() || texts.BottomGridText() || texts.LeftGridText() ||
                 texts.RightGridText());
}

TEST_F(DrawVarPictureMap, TheEditorsNodesHintsAndChoicesShowTheMap)
{
    Document->Icon = QImage(8, 8, QImage::Format_RGB32);
    TYL_RightInfo right;
    Element->GetRightInfo(nullptr, QPoint(), right);
    EXPECT_EQ(right.RightIParam, 1) << "the document's own display is offered";
    Element->Picture()->PictureDataSource()->SetVarPictureSource(gvps_file);
    // A fresh record, so that the 1 set by the first call cannot be mistaken for the answer to the
    // second.
    TYL_RightInfo file;
    Element->GetRightInfo(nullptr, QPoint(), file);
    EXPECT_NE(file.RightIParam, 1);

    // A document type the preview cannot show points to that display.
    TYL_ProblemInfo info;
    Element->GraphicADCs().ActProblem = QStringLiteral("The document type 'PDF' cannot be shown.");
    // The message number decides which advice is given. With 2861 it points to the document's own
    // display; with 0 and the same problem text the general advice about the data source appears.
    Element->GraphicADCs().ActProblemMsgID = 2861;
    Element->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1);
    EXPECT_EQ(info.TheLoesungStr,
              QStringLiteral("Right-click the object and choosethe display function from the pop-up menu"));
    Element->GraphicADCs().ActProblemMsgID = 0;
    Element->GetProblemInfo(info);
    EXPECT_EQ(info.TheLoesungStr, QStringLiteral("Check the selection in the property data source"));

    // The data source's choices: automatic, the object manager's query,
    // the frame's query sources.
    EXPECT_EQ(Element->TabList_GetInfoHint(1), GetResString(2715));
    QStringList list;
    Element->TabList_AddListItems(Element->Picture()->PictureDataSource(), 10, list);
    // An entry is a number, a tab and then the text. The texts are taken from the resources, so
    // the check holds in whichever language these are loaded.
    EXPECT_EQ(list,
              (QStringList{QStringLiteral("34\t(") + GetResString(1038) + QLatin1Char(')'),
                           QStringLiteral("90\t") + GetResString(5884) + QStringLiteral(" [->UTQREP]")}));
}

TEST_F(DrawVarPictureMap, AMapObjectLinksFieldsAreOfferedForItsObjectIDsAndConditions)
{
    QuarvoPtr<TYTestMap_ObjectLink> link = TY_Quarvo::CreateRoot<TYTestMap_ObjectLink>();
    link->Layer = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    link->Layer->GetFieldDefs()->AddField(QStringLiteral("WELLNO"), QStringLiteral("C"), 10, 0);
    // The object ID is made with the link as its owner. That is how the element can get from the
    // property it is handed to the link and the fields of its layer.
    QuarvoPtr<TYClass_YLObjectID> owned = TY_Quarvo::CreateRuntime<TYClass_YLObjectID>(link.get());
    // Builds a new tree for the given property and joins the texts of the nodes one level below
    // the top, so a test can search for a field name in one string.
    auto fields = [&](TY_Quarvo* Prop) {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        QString hint;
        Element->BuildParameterTree(Prop, 1, hint, tree.get());
        QStringList texts;
        for (int i = 0; i < tree->GetItems()->Count(); ++i)
            for (TYClass_QuarvoTreeNode* f = tree->GetItems()->Node(i)->GetFirstChild(); f;
                 f = f->GetNextSibling())
                texts << f->Text();
        return texts.join(QLatin1Char('|'));
    };
    EXPECT_TRUE(fields(owned.get()).contains(QStringLiteral("[$WELLNO$]")))
        << fields(owned.get()).toStdString();
    // Without a map the object ID gets the portal-link parameters instead.
    Element->GraphicADCs().ADCList.clear();
    // The object ID and its link stay the same and just the map is taken away, so the different
    // parameters below are due to that alone.
    Element->PreparePictureElement();
    EXPECT_FALSE(fields(owned.get()).contains(QStringLiteral("WELLNO")));
}

}  // namespace
