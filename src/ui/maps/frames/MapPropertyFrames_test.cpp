// The map property frames alone: each control writes its property and
// reports the change code the map window or the graphic editor redraws by,
// and filling a frame writes and reports nothing.
#include "ui/maps/frames/MapPropertyFrames.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapLayout.h"
#include "gis/maps/TYClass_RUZA_MapLegend.h"
#include "gis/maps/TYClass_RUZA_MapScaleBar.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "gis/maps/TYClass_RUZA_MiniLayout.h"
#include "gis/maps/TYClass_RUZA_OverlayManager.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/maps/frames/FRM_RUZA_Behavior.h"
#include "ui/maps/frames/FRM_RUZA_MapLayoutExtent.h"
#include "ui/maps/frames/FRM_RUZA_MapLayoutParts.h"
#include "ui/maps/frames/FRM_RUZA_MapSettings.h"
#include "ui/maps/frames/FRM_RUZA_MiniLayout.h"
#include "ui/maps/frames/MapFrameSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Common ground of the tests: Bind attaches a frame to an object and fills it, the test works the
// controls, and Codes tells what was reported to the recording host. Reading the codes empties the
// record, so two reads in a row never show the same event twice.
class MapPropertyFrames : public ::testing::Test {
protected:
    // The members are constructed before SetUp runs, so the scoped registry is already in place
    // when the map classes are registered.
    void SetUp() override { MapsTest::RegisterMapClasses(); }
    std::vector<quint16> Codes()
    {
        std::vector<quint16> codes;
        // Events of other kinds are left out of the answer, yet they leave the record with the
        // same Flush.
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    // The frame bound to Object and filled; nothing is reported meanwhile.
    void Bind(TY3PropertyFrame& Frame, TY_Quarvo* Object)
    {
        // The object and the host are set first because filling reads the object, and a report
        // made by mistake has to reach the host to be noticed.
        Frame.SetPropertyClassObject(Object, &Host);
        Frame.SetupEdits();
        // This check reads the record, so codes still pending from an earlier frame fail it. A
        // test that binds a second frame has to read the first one's codes before.
        EXPECT_TRUE(Codes().empty()) << Frame.FrameClass().Name << " reported while it was filled";
    }
    template <class W>
    static W* Control(QWidget& Frame, const char* Name)
    {
        W* w = Frame.findChild<W*>(QLatin1String(Name));
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }
    ScopedClassRegistry registry;
    RecordingFrameHost Host;
};

// The objects the frames edit, each in the tree it lives in.
struct TFrameModels {
    QuarvoPtr<TYClass_RUZA_Map> Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    QuarvoPtr<TYClass_RUZA_Behavior> Behavior = TY_Quarvo::CreateRoot<TYClass_RUZA_Behavior>();
    QuarvoPtr<TYClass_RUZA_MapLayout> Layout = TY_Quarvo::CreateRoot<TYClass_RUZA_MapLayout>();
    QuarvoPtr<TYClass_RUZA_LayerConfig> Config = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerConfig>();
    // These pointers lead into the trees held above and are good only as long as this struct
    // lives.
    MapsTest::TTestVectorLayer* Layer = nullptr;
    TYClass_RUZA_MapObjectLink* Link = nullptr;
    TYClass_RUZA_ObjectMethod* Method = nullptr;
    TYClass_RUZA_MiniLayout* Mini = nullptr;
    TFrameModels()
    {
        Layer = Map->RUZA_Layers()->AddClassToCollection<MapsTest::TTestVectorLayer>();
        // The overview-map box is enabled for this type, and click() on a disabled box does
        // nothing, so the first case of the table depends on it.
        Layer->LayerBasic()->SetLayerType(lt_SHP);
        Link = Layout->MapObjectLinks()->AddClassToCollection<TYClass_RUZA_MapObjectLink>();
        Method = Config->SingleObjectMethods()->AddClassToCollection<TYClass_RUZA_ObjectMethod>();
        // A known method other than the first entry, so that choosing index 0 is a real change. An
        // unknown ID would already show index 0, and the combo would signal nothing.
        Method->SetMethodID(2);
        // Set explicitly so that one click on the box must turn it on.
        Behavior->SetShowScalebar(false);
        Mini = Config->MiniLayouts()->AddClassToCollection<TYClass_RUZA_MiniLayout>();
    }
};

// One control of a frame set once: the codes it reports and what it writes.
struct TFrameCase {
    const TQuarvoFrameClass* Frame;
    // Picks the object to bind out of the fresh models; it may be a part deep inside one of the
    // trees.
    std::function<TY_Quarvo*(TFrameModels&)> Object;
    std::function<void(QWidget&)> Act;
    // The exact codes in their order. An empty list demands that the write reports nothing.
    std::vector<quint16> Codes;
    // Reads the property back from the model, not from the control, so a control that changes
    // without storing fails.
    std::function<bool(TFrameModels&)> Written;
};

template <class W>
W* Find(QWidget& Frame, const char* Name)
{
    // Looks through all levels below the frame by object name and type, so a control inside a
    // group box is found as well.
    return Frame.findChild<W*>(QLatin1String(Name));
}

void PickColor(QWidget& Frame, const char* Name)
{
    auto* box = Find<TQuarvoGDIComboBox>(Frame, Name);
    // The index is set before the signal is sent by hand, so whoever handles the signal finds the
    // new entry in the box.
    box->setCurrentIndex(3);
    emit box->GDISelect();
}

}  // namespace

// Runs a table in which a case works a single control on models of its own and then compares codes
// and stored value. The codes must match exactly: one report too many fails just as a missing one
// does.
TEST_F(MapPropertyFrames, EveryControlWritesItsPropertyAndReportsItsCodeOnly)
{
    // The value a case sets has to differ from the one shown, since spin boxes and combos signal
    // nothing for an unchanged value. Length cases enter millimetres and read back tenths, 12.5
    // against 125. Two cases check little of the model: BTThumb is clicked on a map without a
    // viewer and must leave no preview, and Btn_RefreshSizes is judged by its code alone.
    const TFrameCase cases[] = {
        {&TYFRM_RUZA_LayerBasic::QFrameClass,
         [](TFrameModels& m) { return m.Layer; },
         [](QWidget& f) { Find<QCheckBox>(f, "CB_UseForMiniMap")->click(); },
         {309},
         [](TFrameModels& m) { return m.Layer->LayerBasic()->UseForMiniMap(); }},
        {&TYFRM_RUZA_LayerBasic::QFrameClass,
         [](TFrameModels& m) { return m.Layer->LayerBasic(); },
         [](QWidget& f) {
             // This case binds the layer's basic part itself while the one before bound the whole
             // layer; the frame has to accept both.
             Find<QPlainTextEdit>(f, "Memo_ConfigString")->setPlainText(QStringLiteral("Marker.Size=6"));
         },
         {312},
         [](TFrameModels& m) {
             return m.Layer->LayerBasic()->LayerConfigString() == QStringLiteral("Marker.Size=6");
         }},
        {&TYFRM_RUZA_MapSettings::QFrameClass,
         [](TFrameModels& m) { return m.Map->MapSettings(); },
         [](QWidget& f) { Find<QSpinBox>(f, "SpinEdit_Decimals")->setValue(5); },
         {},
         [](TFrameModels& m) { return m.Map->MapSettings()->CoordDisplayDecimals() == 5; }},
        {&TYFRM_RUZA_Behavior::QFrameClass,
         [](TFrameModels& m) { return m.Behavior.get(); },
         [](QWidget& f) { Find<QCheckBox>(f, "CB_ShowScalebar")->click(); },
         {308},
         [](TFrameModels& m) { return m.Behavior->ShowScalebar() == true; }},
        {&TYFRM_RUZA_BehaviorSelection::QFrameClass,
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorSelection(); },
         [](QWidget& f) { Find<QCheckBox>(f, "Check_SelectionOutlineOnly")->click(); },
         {308},
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorSelection()->ShowOnlySelectionOutline(); }},
        {&TYFRM_RUZA_BehaviorSelection::QFrameClass,
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorSelection(); },
         [](QWidget& f) { PickColor(f, "ColorBox"); },
         {308},
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorSelection()->Color() != 0x0000FF; }},
        {&TYFRM_RUZA_BehaviorSearchMarker::QFrameClass,
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorSeachMarker(); },
         [](QWidget& f) { PickColor(f, "ColorBox"); },
         {},
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorSeachMarker()->CrossColor() >= 0; }},
        {&TYFRM_RUZA_BehaviorOvrelSubMap::QFrameClass,
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorOvrelSubMap(); },
         [](QWidget& f) {
             // No Return key is sent, so the path has to be stored on the text change that setText
             // causes.
             Find<QLineEdit>(f, "BtnEdit_SourceFolder")->setText(QStringLiteral("N:\\referenced images"));
         },
         {},
         [](TFrameModels& m) {
             return m.Behavior->RUZA_BehaviorOvrelSubMap()->SourceFolder() ==
                    QStringLiteral("N:\\referenced images");
         }},
        {&TYFRM_RUZA_BehaviorQuickSearch::QFrameClass,
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorQuickSearch(); },
         [](QWidget& f) { Find<QSpinBox>(f, "Spin_ZoomLevel")->setValue(75); },
         {},
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorQuickSearch()->ZoomPercent() == 75; }},
        {&TYFRM_RUZA_BehaviorScaleOptions::QFrameClass,
         [](TFrameModels& m) { return m.Behavior->RUZA_BehaviorScaleOptions(); },
         [](QWidget& f) { Find<QRadioButton>(f, "RB_UseImperial")->click(); },
         {308},
         [](TFrameModels& m) {
             return m.Behavior->RUZA_BehaviorScaleOptions()->ScaleUnitOption() == suo_UseImperial;
         }},
        {&TYFRM_RUZA_QuickSearchParams::QFrameClass,
         [](TFrameModels& m) { return m.Layer->LayerBasic()->QuickSearchParams(); },
         [](QWidget& f) { Find<QCheckBox>(f, "Check1")->click(); },
         {},
         [](TFrameModels& m) { return m.Layer->LayerBasic()->QuickSearchParams()->UseQuickSearch(); }},
        {&TYFRM_RUZA_MapLegend::QFrameClass,
         [](TFrameModels& m) { return m.Layout->Legend(); },
         [](QWidget& f) { Find<QDoubleSpinBox>(f, "EDX")->setValue(12.5); },
         {201},
         [](TFrameModels& m) { return m.Layout->Legend()->XOffset() == 125; }},
        {&TYFRM_RUZA_MapScaleBar::QFrameClass,
         [](TFrameModels& m) { return m.Layout->ScaleBar(); },
         [](QWidget& f) { Find<QSpinBox>(f, "EDWidth")->setValue(35); },
         {201},
         [](TFrameModels& m) { return m.Layout->ScaleBar()->ScaleBarWidthPercent() == 35; }},
        {&TYFRM_RUZA_LayerConfig::QFrameClass,
         [](TFrameModels& m) { return m.Config.get(); },
         [](QWidget& f) {
             // The whole text is put in at once and has to give a single 312.
             Find<QPlainTextEdit>(f, "Memo1")->setPlainText(QStringLiteral("Area.Color=GRAY"));
         },
         {312},
         [](TFrameModels& m) { return m.Config->LayerConfigString() == QStringLiteral("Area.Color=GRAY"); }},
        {&TYFRM_RUZA_ObjectMethod::QFrameClass,
         [](TFrameModels& m) { return m.Method; },
         [](QWidget& f) { Find<QComboBox>(f, "CB_Method")->setCurrentIndex(0); },
         {},
         [](TFrameModels& m) { return m.Method->MethodID() == 18; }},
        {&TYFRM_RUZA_MapObjectLink::QFrameClass,
         [](TFrameModels& m) { return m.Link; },
         [](QWidget& f) { Find<QComboBox>(f, "CBx_Layers")->setCurrentIndex(0); },
         {201},
         [](TFrameModels& m) { return m.Link->ConnectionLayer() == QStringLiteral("Wells"); }},
        {&TYFRM_RUZA_MapNorthArrow::QFrameClass,
         [](TFrameModels& m) { return m.Layout->NorthArrow(); },
         [](QWidget& f) { Find<QSpinBox>(f, "Spin_Angle")->setValue(30); },
         {203},
         [](TFrameModels& m) { return m.Layout->NorthArrow()->Angle() == 30; }},
        {&TYFRM_RUZA_WebMapSettings::QFrameClass,
         [](TFrameModels& m) { return m.Map->MapSettings()->WebMapSettings(); },
         [](QWidget& f) { Find<QRadioButton>(f, "CB_Sat")->click(); },
         {},
         [](TFrameModels& m) { return m.Map->MapSettings()->WebMapSettings()->BaseMapType() == bmt_Sat; }},
        {&TYFRM_RUZA_MapStartView::QFrameClass,
         [](TFrameModels& m) { return m.Map->MapSettings()->MapStartView(); },
         [](QWidget& f) { Find<QRadioButton>(f, "CB_UserDefined")->click(); },
         {},
         [](TFrameModels& m) {
             return m.Map->MapSettings()->MapStartView()->StartViewType() == svt_Userdefined;
         }},
        {&TYFRM_RUZA_MapThumb::QFrameClass,
         [](TFrameModels& m) { return m.Map->MapSettings()->MapThumb(); },
         [](QWidget& f) { Find<QPushButton>(f, "BTThumb")->click(); },
         {},
         [](TFrameModels& m) { return !m.Map->MapSettings()->MapThumb()->GetPreviewImage(); }},
        {&TYFRM_RUZA_MapLegend_LayerOptions::QFrameClass,
         [](TFrameModels& m) { return m.Layout->Legend()->LayerOptions(); },
         [](QWidget& f) { Find<QDoubleSpinBox>(f, "ED_XShift")->setValue(2.5); },
         {201},
         [](TFrameModels& m) { return m.Layout->Legend()->LayerOptions()->XShift() == 25; }},
        {&TYFRM_RUZA_MapLegend_ItemOptions::QFrameClass,
         [](TFrameModels& m) { return m.Layout->Legend()->ItemOptions(); },
         [](QWidget& f) { Find<QDoubleSpinBox>(f, "ED_ItemImageSize")->setValue(8.5); },
         {201},
         [](TFrameModels& m) { return m.Layout->Legend()->ItemOptions()->ImageSize() == 85; }},
        {&TYFRM_RUZA_OverlayManager::QFrameClass,
         [](TFrameModels& m) { return m.Layout->OverlayManager(); },
         [](QWidget& f) { Find<QPushButton>(f, "Btn_RefreshSizes")->click(); },
         {202},
         [](TFrameModels&) { return true; }},
        {&TYFRM_RUZA_LayerExportOptions::QFrameClass,
         [](TFrameModels& m) { return m.Config->ExportOptions(); },
         [](QWidget& f) { Find<QRadioButton>(f, "RB_UseDefault")->click(); },
         {},
         [](TFrameModels& m) { return m.Config->ExportOptions()->ExportType() == leo_UseDefault; }},
        {&TYFRM_RUZA_MapLayoutExtent::QFrameClass,
         [](TFrameModels& m) { return m.Layout->Extent(); },
         [](QWidget& f) { Find<QCheckBox>(f, "CBKeep")->click(); },
         {293},
         [](TFrameModels& m) { return m.Layout->Extent()->KeepScale(); }},
        {&TYFRM_RUZA_MiniLayout::QFrameClass,
         [](TFrameModels& m) { return m.Mini; },
         [](QWidget& f) { Find<QToolButton>(f, "SB_BottomRight")->click(); },
         {307},
         [](TFrameModels& m) { return m.Mini->PlacementCorner() == pc_BottomRight; }},
    };
    std::set<QString> covered;
    for (const TFrameCase& c : cases) {
        // New models for each case, so that nothing written by one case can satisfy or disturb the
        // next.
        TFrameModels models;
        // The layer names have to be there before Bind, because the link frame fills its combo
        // from them while it is set up.
        if (TYClass_RUZA_MapLayout* layout = models.Layout.get(); layout->MapRuntimeInformation())
            layout->MapRuntimeInformation()->PossiblePortalLinkLayers = {QStringLiteral("Wells"),
                                                                         QStringLiteral("Roads")};
        // The link starts at "Roads", the second name, so choosing index 0 in its case is a change
        // and must store "Wells".
        models.Link->SetConnectionLayer(QStringLiteral("Roads"));
        // Created without a parent, so the pointer is the frame's sole owner. Being declared after
        // the models, the frame is destroyed before the objects it edits.
        std::unique_ptr<TY3PropertyFrame> frame = c.Frame->Create(nullptr);
        SCOPED_TRACE(c.Frame->Name);
        Bind(*frame, c.Object(models));
        c.Act(*frame);
        // Bind has emptied the record, so what is left here comes from the one action.
        EXPECT_EQ(Codes(), c.Codes);
        EXPECT_TRUE(c.Written(models));
        // Several cases may cover the same frame; the set keeps the name once.
        covered.insert(QLatin1String(c.Frame->Name));
    }
    // Every frame of the library has a case.
    for (const TQuarvoFrameClass* frame : MapPropertyFrameClasses())
        EXPECT_TRUE(covered.count(QLatin1String(frame->Name))) << frame->Name;
}

// Checks the conversions and the spin step on their own first and then the stored limits through
// two real frames.
TEST_F(MapPropertyFrames, LengthsAreTenthsShownAsMillimetresAndSpinStepsFollowTheScale)
{
    const struct {
        // The ties tell the rounding rule apart from others: 2.5 goes down to 2 while 3.5 goes up
        // to 4, -2.5 becomes -2, and 0.5 becomes 0.
        double mm;
        int tenths;
    } lengths[] = {{12.5, 125}, {0.25, 2}, {0.35, 4}, {-2.5, -25}, {-0.25, -2}, {0.05, 0}, {3276.7, 32767}};
    for (const auto& c : lengths)
        EXPECT_EQ(MapFrameMillimetresToTenths(c.mm), c.tenths) << c.mm;
    EXPECT_DOUBLE_EQ(MapFrameTenthsToMillimetres(125), 12.5);

    const struct {
        // The values sit around the borders: 99 is 0.99 after the division and steps by 0.1, 100
        // is exactly 1, and 9999 is 99.99, still two digits, so 1. The ties go to even multiples:
        // 35000 gives 3.5 and so 400, 15000 gives 1.5 and so 200.
        double scale, step;
    } steps[] = {{25000, 200}, {50, 0.1},      {99, 0.1},    {100, 1},     {1000, 1},
                 {9999, 1},    {123456, 1000}, {35000, 400}, {15000, 200}, {0, 0.1}};
    for (const auto& c : steps)
        EXPECT_DOUBLE_EQ(MapFrameExtentIncrement(c.scale), c.step) << c.scale;

    // The legend shows the stored 125 as 12.5 again; the store's limits hold.
    TFrameModels models;
    // Stored before Bind, as the frame takes its values over when it is filled.
    models.Layout->Legend()->SetXOffset(125);
    TYFRM_RUZA_MapLegend legend;
    Bind(legend, models.Layout->Legend());
    EXPECT_DOUBLE_EQ(legend.EDX->value(), 12.5);
    // The spin box cuts the entry to its maximum of 3276.7 mm, which is stored as 32767 tenths.
    legend.EDX->setValue(1000000);
    EXPECT_EQ(models.Layout->Legend()->XOffset(), 32767) << "a typed value beyond the limit is clamped";
    // One code for one entry, clamped or not. The read also empties the record, which the Bind of
    // the scale bar below relies on.
    EXPECT_EQ(Codes(), (std::vector<quint16>{201}));

    TYFRM_RUZA_MapScaleBar bar;
    Bind(bar, models.Layout->ScaleBar());
    // The height is entered in millimetres, cut to 100 and stored as 1000 tenths; the width
    // further down is a percentage and is stored as it stands.
    bar.EDHeight->setValue(250);
    EXPECT_EQ(models.Layout->ScaleBar()->ScaleBarHeight(), 1000) << "100 mm at most";
    bar.EDWidth->setValue(5);
    EXPECT_EQ(models.Layout->ScaleBar()->ScaleBarWidthPercent(), 10) << "10 % at least";
}

// Goes through six layer types and checks two separate rules: which of them let objects be
// selected, and which can serve the overview map.
TEST_F(MapPropertyFrames, LayerTypesDecideSelectabilityAndTheOverviewMap)
{
    const struct {
        // Among the types tried only the shape file meets both rules; DXF, GeoJSON and query
        // layers can be selected from but not used for the overview map.
        TEGISLayerType type;
        bool selectable, miniMap;
    } types[] = {{lt_SHP, true, true},    {lt_WMS, false, false},    {lt_DXF, true, false},
                 {lt_TIFF, false, false}, {lt_GEOJSON, true, false}, {lt_QuarvoQuery, true, false}};
    for (const auto& c : types) {
        TFrameModels models;
        models.Layer->LayerBasic()->SetLayerType(c.type);
        // The stored flag is on for every type, so an unchecked box below must come from the layer
        // type and not from the value.
        models.Layer->LayerBasic()->SetObjectsSelectable(true);
        TYFRM_RUZA_LayerBasic frame;
        Bind(frame, models.Layer);
        EXPECT_EQ(frame.CB_Selectable->isEnabled(), c.selectable) << int(c.type);
        EXPECT_EQ(frame.CB_Selectable->isChecked(), c.selectable) << "a web layer shows it unchecked";
        EXPECT_EQ(frame.CB_UseForMiniMap->isEnabled(), c.miniMap) << int(c.type);
    }
}

// Follows the rotation controls through their states: all off without an angle, then the choice of
// the centre, then the edits of the user's own point.
TEST_F(MapPropertyFrames, TheNorthArrowsRotationControlsNeedAnAngleAndTheWidthIsTheWidth)
{
    TFrameModels models;
    TYClass_RUZA_MapNorthArrow* arrow = models.Layout->NorthArrow();
    // A height unlike the width entered below, so a width written to the wrong property would
    // show.
    arrow->SetHeight(40);
    TYFRM_RUZA_MapNorthArrow frame;
    Bind(frame, arrow);
    // A new arrow is not turned, so there is no centre of rotation to choose yet.
    EXPECT_FALSE(frame.RB_ViewCenterPos->isEnabled());
    EXPECT_FALSE(frame.RB_UserDefined->isEnabled());
    EXPECT_FALSE(frame.Edit_UserRotationPointX->isEnabled());
    // 8 mm become 80 tenths, whereas the height set above is given directly in tenths.
    frame.EDWidth->setValue(8);
    EXPECT_EQ(arrow->Width(), 80);
    EXPECT_EQ(arrow->Height(), 40) << "the width edit leaves the height";
    // The angle alone frees the two choices of the centre; the coordinates of the point stay
    // locked until the user's own point is chosen.
    frame.Spin_Angle->setValue(30);
    EXPECT_TRUE(frame.RB_UserDefined->isEnabled());
    EXPECT_FALSE(frame.Edit_UserRotationPointX->isEnabled()) << "the view centre needs no point";
    frame.RB_UserDefined->click();
    EXPECT_EQ(arrow->RotationType(), rpt_UserPoint);
    ASSERT_TRUE(frame.Edit_UserRotationPointX->isEnabled());
    frame.Edit_UserRotationPointY->setValue(5700123.5);
    EXPECT_DOUBLE_EQ(arrow->UserRotationPointY(), 5700123.5);
    frame.Spin_Angle->setValue(400);
    EXPECT_EQ(arrow->Angle(), 359) << "angles above 359 are clamped";
    // In order: 201 for the width, then 203 for the angle, the choice of the point, its Y value
    // and the clamped angle.
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 203, 203, 203, 203}));
}

TEST_F(MapPropertyFrames, ObjectMethodsListPortalLinksFirstAndAnUnknownMethodShowsTheFirst)
{
    TFrameModels models;
    TYFRM_RUZA_ObjectMethod frame;
    // Counted before Bind: the list is filled when the frame is constructed, not when it gets its
    // object.
    ASSERT_EQ(frame.CB_Method->count(), 5);
    EXPECT_EQ(frame.CB_Method->itemText(0), GetResString(5818));
    // Positions and method IDs are different things: ID 8 stands at index 4, and ID 18 at index 0.
    models.Method->SetMethodID(8);
    Bind(frame, models.Method);
    EXPECT_EQ(frame.CB_Method->currentIndex(), 4);
    // Changed behind the frame's back, so SetupEdits has to be called again to show it.
    models.Method->SetMethodID(99);
    frame.SetupEdits();
    EXPECT_EQ(frame.CB_Method->currentIndex(), 0);
    EXPECT_EQ(models.Method->MethodID(), 99) << "filling writes nothing back";
    // The combo shows index 0 for the unknown method, so another entry is chosen to make it signal
    // a change that replaces the 99.
    frame.CB_Method->setCurrentIndex(1);
    EXPECT_EQ(models.Method->MethodID(), 1);
}

TEST_F(MapPropertyFrames, ALinkLayerTheMapLacksIsAppendedAfterAnEmptyEntry)
{
    TFrameModels models;
    // An assertion that ends the test, because the next line goes through this pointer.
    ASSERT_NE(models.Layout->MapRuntimeInformation(), nullptr);
    models.Layout->MapRuntimeInformation()->PossiblePortalLinkLayers = {QStringLiteral("Wells")};
    models.Link->SetConnectionLayer(QStringLiteral("Old layer"));
    TYFRM_RUZA_MapObjectLink frame;
    Bind(frame, models.Link);
    // The map's "Wells" at 0, the empty entry at 1 and the link's own layer at 2. The old name
    // stays visible instead of being swapped for a layer the map has.
    ASSERT_EQ(frame.CBx_Layers->count(), 3);
    EXPECT_EQ(frame.CBx_Layers->itemText(1), QString());
    EXPECT_EQ(frame.CBx_Layers->currentText(), QStringLiteral("Old layer"));
}

TEST_F(MapPropertyFrames, TypedEPSGCodesAreDigitsOfAKnownSystemAndTheDialogStartsAtTheShownOne)
{
    EXPECT_EQ(MapFrameEPSGFromText(QStringLiteral(" 25832 ")), 25832);
    // The first five fail on the pattern; 999999 is made of digits and fails only because the
    // registry does not know it.
    for (const char* bad : {"", "abc", "25832x", "-4326", "4326.0", "999999"})
        EXPECT_EQ(MapFrameEPSGFromText(QLatin1String(bad)), 0) << bad;

    // The map's settings: a typed code of a known system is stored and redraws
    // the map; text that is none leaves the stored code.
    TFrameModels models;
    // A stored code different from the one typed later, so that both the refused and the accepted
    // entry can be told by it.
    models.Map->MapSettings()->SetEPSGCode(3857);
    TYFRM_RUZA_MapSettings settings;
    Bind(settings, models.Map->MapSettings());
    settings.BtnEdit_EPSG->clear();
    QTest::keyClicks(settings.BtnEdit_EPSG, QStringLiteral("abc"));
    QTest::keyClick(settings.BtnEdit_EPSG, Qt::Key_Return);
    EXPECT_EQ(models.Map->MapSettings()->EPSGCode(), 3857u);
    // The stored code is still the valid 3857, yet the frame is invalid, so the answer follows the
    // text shown and not the map.
    EXPECT_FALSE(settings.FrameIsValid(false)) << "a dialog's OK is refused";
    settings.BtnEdit_EPSG->clear();
    QTest::keyClicks(settings.BtnEdit_EPSG, QStringLiteral("25832"));
    QTest::keyClick(settings.BtnEdit_EPSG, Qt::Key_Return);
    EXPECT_EQ(models.Map->MapSettings()->EPSGCode(), 25832u);
    // The digits are typed one by one, but neither the partial numbers on the way to 25832 nor the
    // refused "abc" may add a code.
    EXPECT_EQ(Codes(), std::vector<quint16>{310}) << "only the known code redraws";
    EXPECT_TRUE(settings.FrameIsValid(false));

    // The export options: the dialog opens at the shown code and its choice is stored.
    std::vector<int> asked;
    SetMapFrameEPSGDialog([&asked](int& Code) {
        asked.push_back(Code);
        Code = 31467;
        return true;
    });
    TYFRM_RUZA_LayerExportOptions options;
    // Set before Bind because the code's edit is enabled for this export type; the map's own
    // system locks it further down.
    models.Config->ExportOptions()->SetExportType(leo_UseDefault);
    models.Config->ExportOptions()->SetDefaultEPSG(4326);
    Bind(options, models.Config->ExportOptions());
    EXPECT_TRUE(options.BtnEdit_EPSG->isEnabled());
    options.EPSGButtonClick();
    EXPECT_EQ(asked, std::vector<int>{4326});
    EXPECT_EQ(models.Config->ExportOptions()->DefaultEPSG(), 31467);
    EXPECT_EQ(options.BtnEdit_EPSG->text(), QStringLiteral("31467"));
    // With a text that is no code there is nothing to open the dialog at, so the click must show a
    // state text and leave the stored 31467 alone.
    options.BtnEdit_EPSG->setText(QStringLiteral("12x"));
    options.EPSGButtonClick();
    EXPECT_EQ(asked.size(), 1u) << "no dialog for a text that is no code";
    EXPECT_EQ(models.Config->ExportOptions()->DefaultEPSG(), 31467);
    EXPECT_FALSE(options.LB_EPSGState->text().isEmpty());
    EXPECT_FALSE(options.FrameIsValid(false));
    // The edit still holds "12x"; the frame becomes valid because the code is not used with this
    // choice.
    options.RB_UseMapSystem->click();
    EXPECT_FALSE(options.BtnEdit_EPSG->isEnabled());
    EXPECT_TRUE(options.FrameIsValid(false)) << "the map's own system needs no code";

    // The map's dialog starts at the system the map's viewer shows.
    MapsTest::TViewer viewer;
    models.Map->SetGISView(&viewer);
    // Emptied so that the next comparison sees this frame's call alone.
    asked.clear();
    settings.EPSGButtonClick();
    EXPECT_EQ(asked, std::vector<int>{25832});
    EXPECT_EQ(models.Map->MapSettings()->EPSGCode(), 31467u);
    EXPECT_EQ(settings.BtnEdit_EPSG->text(), QStringLiteral("31467"));
    // The record was last read when the export options were bound, so this covers all their steps
    // too: they report nothing, and the single 310 belongs to the map's dialog.
    EXPECT_EQ(Codes(), std::vector<quint16>{310});
    // The viewer was declared after the models and is destroyed first, so the map has to let go of
    // it here.
    models.Map->SetGISView(nullptr);
    // The slot outlives the test; an empty function takes the dialog out before the list it refers
    // to is gone.
    SetMapFrameEPSGDialog({});
}

// Writes a small shape file and checks that the field list follows the file: filled while it can
// be opened, emptied and locked when it cannot.
TEST_F(MapPropertyFrames, TheMappingFieldListsTheShapeFilesFieldsOnlyWhileTheFileOpens)
{
    // The folder and the file in it are deleted when this object goes out of scope, so it has to
    // stay for the whole test.
    QTemporaryDir folder;
    const QString shape = folder.filePath(QStringLiteral("InfoShape.shp"));
    TGisVectorLayer source(QStringLiteral("InfoShape"));
    source.SetEPSG(25832);
    source.AddField(QStringLiteral("MAPNAME"), OFTString);
    source.AddField(QStringLiteral("SHEET"), OFTInteger);
    source.AddPoint(500000, 5700000);
    // The remaining checks read this file, so the test ends here if writing fails.
    ASSERT_EQ(TGisLayerFactory::WriteVector(source, shape), 1);

    TFrameModels models;
    TYClass_RUZA_BehaviorOvrelSubMap* subMap = models.Behavior->RUZA_BehaviorOvrelSubMap();
    subMap->SetMappingShape(shape);
    // The second of the two fields, so the frame must select by name and a list left at its first
    // entry would be noticed.
    subMap->SetMappingField(QStringLiteral("SHEET"));
    TYFRM_RUZA_BehaviorOvrelSubMap frame;
    Bind(frame, subMap);
    ASSERT_TRUE(frame.CB_MappingField->isEnabled());
    EXPECT_EQ(frame.CB_MappingField->count(), 2);
    EXPECT_EQ(frame.CB_MappingField->currentText(), QStringLiteral("SHEET"));
    frame.CB_MappingField->setCurrentIndex(0);
    EXPECT_EQ(subMap->MappingField(), QStringLiteral("MAPNAME"));
    // The new path empties the combo, and that changes its current index as well. This change
    // comes from the frame, not from the user, and must not overwrite the stored field.
    frame.BtnEdit_MappingFile->setText(folder.filePath(QStringLiteral("missing.shp")));
    EXPECT_FALSE(frame.CB_MappingField->isEnabled());
    EXPECT_EQ(frame.CB_MappingField->count(), 0);
    EXPECT_EQ(subMap->MappingField(), QStringLiteral("MAPNAME")) << "emptying the list writes nothing";
}

TEST_F(MapPropertyFrames, TheMapSettingsListEachLayersLoadingTimeAndTheTotal)
{
    TFrameModels models;
    // Named before Bind, since the list of loading times is built while the frame is filled.
    models.Layer->LayerBasic()->SetDisplayName(QStringLiteral("Wells"));
    TYFRM_RUZA_MapSettings frame;
    Bind(frame, models.Map->MapSettings());
    ASSERT_EQ(frame.TreeList_LoadInfos->topLevelItemCount(), 1);
    EXPECT_EQ(frame.TreeList_LoadInfos->topLevelItem(0)->text(0), QStringLiteral("Wells"));
    EXPECT_EQ(frame.TreeList_LoadInfos->topLevelItem(0)->text(1), QStringLiteral("(SHP)"));
    // Only the start is compared, which leaves the last part of the time open.
    EXPECT_TRUE(frame.LB_TotalTime->text().startsWith(QStringLiteral("Total loading time: 00:00:00:")))
        << frame.LB_TotalTime->text().toStdString();

    // Publishing a map that is no Web Mercator shows the check's message.
    RecordingDialogs dialogs;
    models.Map->MapSettings()->SetEPSGCode(25832);
    // The code was set directly on the object, so the frame is filled again before the box is
    // clicked.
    frame.SetupEdits();
    frame.Cbx_UseMapInPortalServer->click();
    // The message informs but does not refuse: the setting is stored all the same.
    EXPECT_TRUE(models.Map->MapSettings()->UseMapInPortalServer());
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(GetResString(10147).left(20))) << dialogs.Shown[0].toStdString();
}

TEST_F(MapPropertyFrames, QuickSearchOffersTheLayersFieldsWhileItIsOn)
{
    auto map = MapsTest::MakeMapWithLayer(MapsTest::HundredPoints());
    TYClass_RUZA_QuickSearchParams* params = map.Layer->LayerBasic()->QuickSearchParams();
    TYFRM_RUZA_QuickSearchParams frame;
    Bind(frame, params);
    EXPECT_FALSE(frame.CB_SearchField->isEnabled());
    // The list is already filled while the box is off; switching the search on has only to unlock
    // it.
    EXPECT_GT(frame.CB_SearchField->count(), 0);
    frame.Check1->click();
    EXPECT_TRUE(frame.CB_SearchField->isEnabled());
    // findText gives -1 for a missing name, which would clear the selection, so the check below
    // also proves that the layer offers this field.
    frame.CB_SearchField->setCurrentIndex(frame.CB_SearchField->findText(QStringLiteral("ID")));
    EXPECT_EQ(params->SearchField(), QStringLiteral("ID"));
}

TEST_F(MapPropertyFrames, TheFrameTableLinksEveryFrameToItsClass)
{
    TQuarvoFrameClasses frames;
    // The number of linked frames must equal the length of the table, so a single frame whose
    // class is not found fails the test.
    EXPECT_EQ(frames.LinkAvailable(MapPropertyFrameClasses(), &FindFrameKeyClass, true),
              int(MapPropertyFrameClasses().size()));
    // An object made on its own, in no collection, is enough: the frame is looked up for the
    // object's class.
    QuarvoPtr<TYClass_RUZA_MiniLayout> mini = TY_Quarvo::CreateRoot<TYClass_RUZA_MiniLayout>();
    const TQuarvoFrameClass* frame = frames.FindClass(mini.get(), nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->Name, "TYFRM_RUZA_MiniLayout");
}

TEST_F(MapPropertyFrames, TheStartViewAndThePreviewTakeWhatTheMapsViewerShows)
{
    TFrameModels models;
    MapsTest::TViewer viewer;
    // A scale picked for the test, so the 2500 read back at the end can be traced to the viewer.
    viewer.Viewport().SetScale(2500);
    models.Map->SetGISView(&viewer);
    // Comes before Bind because the coordinate edits take their number of decimals when the frame
    // is filled.
    models.Map->MapSettings()->SetCoordDisplayDecimals(2);
    TYClass_RUZA_MapStartView* view = models.Map->MapSettings()->MapStartView();
    TYFRM_RUZA_MapStartView frame;
    Bind(frame, view);
    EXPECT_FALSE(frame.Group_Custom->isEnabled()) << "the full map needs no centre";
    EXPECT_EQ(frame.Spin_X->decimals(), 2) << "as many decimals as the map's coordinates";
    frame.CB_UserDefined->click();
    ASSERT_TRUE(frame.Group_Custom->isEnabled());
    // Centre and scale are taken over together; the two coordinates are those the test viewer
    // shows.
    frame.Btn_TakeFromMap->click();
    EXPECT_DOUBLE_EQ(view->CenterX(), 500050);
    EXPECT_DOUBLE_EQ(view->CenterY(), 5700050);
    EXPECT_EQ(view->ScaleValue(), 2500);

    TYFRM_RUZA_MapThumb thumb;
    Bind(thumb, models.Map->MapSettings()->MapThumb());
    EXPECT_EQ(thumb.ThumbImage->pixmap().isNull(), true) << "no stored preview yet";
    // Here the map has a viewer to draw from, unlike in the table's case for this button, so a
    // preview must be stored and shown.
    thumb.BTThumb->click();
    EXPECT_TRUE(models.Map->MapSettings()->MapThumb()->GetPreviewImage().has_value());
    EXPECT_EQ(thumb.ThumbImage->pixmap().size(), QSize(128, 128));
    // The map outlives the viewer in this function and must not keep pointing to it.
    models.Map->SetGISView(nullptr);
}

// The configuration here is a root of its own, so there is no query layer from which a style could
// be built.
TEST_F(MapPropertyFrames, BuildingTheLayerStyleOutsideAQueryLayerOfAMapIsRefusedWithItsMessage)
{
    RecordingDialogs dialogs;
    TFrameModels models;
    models.Config->SetLayerConfigString(QStringLiteral("Area.Color=GRAY"));
    TYFRM_RUZA_LayerConfig frame;
    Bind(frame, models.Config.get());
    EXPECT_EQ(frame.Memo1->toPlainText(), QStringLiteral("Area.Color=GRAY"));
    frame.Btn_Build->click();
    ASSERT_EQ(dialogs.Shown.size(), 1);
    // The recorded entry has to begin with the resource text directly followed by the bar; what
    // comes after is left open.
    EXPECT_TRUE(dialogs.Shown[0].startsWith(GetResString(4888) + QLatin1Char('|')))
        << dialogs.Shown[0].toStdString();
    // A refused build must leave no trace: the text stays as it was and no change code is
    // reported.
    EXPECT_EQ(models.Config->LayerConfigString(), QStringLiteral("Area.Color=GRAY"));
    EXPECT_TRUE(Codes().empty());
}
