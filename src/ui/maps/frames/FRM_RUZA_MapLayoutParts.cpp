/*
 * Builds the property frames for the parts of a map layout: legend with its headlines and entries,
 * scale bar, north arrow, link layer and overlays. The constructors lay out the controls and
 * connect them, FillEdits loads the object into them, and a change by the user goes straight back
 * to the object and is then reported with PropertyChange. Filling raises the same signals as
 * typing, so the value handlers return at once during set-up. Lengths are held in tenths of a
 * millimetre and shown in millimetres. Line and font belong to sub-frames, which get their own
 * objects. The overlay frame holds no values, just buttons that start work on its object.
 */
#include "ui/maps/frames/FRM_RUZA_MapLayoutParts.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_MapLayout.h"
#include "gis/maps/TYClass_RUZA_MapLegend.h"
#include "gis/maps/TYClass_RUZA_MapScaleBar.h"
#include "gis/maps/TYClass_RUZA_OverlayManager.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/maps/frames/MapFrameSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>
#include <limits>

QUARVO_FRAME_IMPL(TYFRM_RUZA_MapLegend)
QUARVO_FRAME_IMPL(TYFRM_RUZA_MapLegend_LayerOptions)
QUARVO_FRAME_IMPL(TYFRM_RUZA_MapLegend_ItemOptions)
QUARVO_FRAME_IMPL(TYFRM_RUZA_MapScaleBar)
QUARVO_FRAME_IMPL(TYFRM_RUZA_MapNorthArrow)
QUARVO_FRAME_IMPL(TYFRM_RUZA_MapObjectLink)
QUARVO_FRAME_IMPL(TYFRM_RUZA_OverlayManager)

namespace {

// The lengths are stored in 16 bits: wider limits than the store takes would
// wrap a typed value into its opposite.
constexpr int kLayoutMinTenths = std::numeric_limits<qint16>::min();
// The range is -32768 to 32767 tenths, shown as -3276.8 to 3276.7 mm. One tenth more, 32768, would
// be stored as -32768.
constexpr int kLayoutMaxTenths = std::numeric_limits<qint16>::max();

// Writes the shown millimetres of Edit through Store as tenths, on every
// change outside set-up, then reports Code.
void LayoutPartOnMillimetres(TY3PropertyFrame* Frame, QDoubleSpinBox* Edit, std::function<bool(qint16)> Store,
                             quint16 Code)
{
    // Frame is the context of the connection, so the connection ends with the frame and the lambda
    // cannot run on a deleted one. Store is captured by value, because the caller's function
    // object is gone once its constructor returns.
    QObject::connect(Edit, &QDoubleSpinBox::valueChanged, Frame, [Frame, Store, Code](double Value) {
        if (Frame->InSetup()) return;
        // Limit first, then narrow. 4000 mm are 40000 tenths and become 32767 here; narrowing
        // without the limit would turn them into -25536. This holds even if an edit is given wider
        // limits than the store.
        const int tenths = std::clamp(MapFrameMillimetresToTenths(Value), kLayoutMinTenths, kLayoutMaxTenths);
        // Store answers false when there is no object to write to, and then nothing is reported.
        if (Store(qint16(tenths))) Frame->PropertyChange(Code);
    });
}

void LayoutPartShow(QDoubleSpinBox* Edit, int Tenths)
{
    // setValue sends valueChanged when the number differs, so call this in set-up mode, as
    // FillEdits does. Otherwise the handler connected above would write the value back and report
    // a change nobody made.
    Edit->setValue(MapFrameTenthsToMillimetres(Tenths));
}

// A caption label with the sub-frame 4 pixels below it.
TY3PropertyFrame* LayoutPartSubFrame(TY3PropertyFrame* Frame, TMapFrameRows& Rows, const char* LabelName,
                                     quint32 Text, const TQuarvoFrameClass& Class, const char* Name,
                                     TQuarvoLabel** LabelOut)
{
    *LabelOut = Rows.Label(LabelName, Text);  // the row ends 4 pixels below the label
    TY3PropertyFrame* sub = TY3PropertyFrame::CreatePropertySubFrame(Class, Rows.Panel(), Frame,
                                                                     QLatin1String(Name), 8, Rows.Y());
    // The height is known only after the sub-frame has been created. Moving the row position past
    // it lets the next caption start 6 pixels below instead of on top of it.
    Rows.Skip(sub->height() + 6);
    return sub;
}

}  // namespace

// ---- Legend -------------------------------------------------------------------------------------

TYFRM_RUZA_MapLegend::TYFRM_RUZA_MapLegend(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 130);
    TMapFrameRows rows(panel, 400, 200);
    CBDrawLegend = rows.Check("CBDrawLegend", 1179);
    // The offsets may lie anywhere around the map (the store's limits).
    const int min = kLayoutMinTenths, max = kLayoutMaxTenths;
    EDX = rows.Millimetres("EDX", MapFrameCaptionMM(2471) + QStringLiteral(" X"), min, max);
    EDY = rows.Millimetres("EDY", QStringLiteral("Y"), min, max);
    // A width cannot be negative, so its lower limit is 0, unlike that of the offsets. The limits
    // are given in tenths, like the stored values.
    EDXWide = rows.Millimetres("EDXWide", MapFrameCaption(1050), 0, max);
    // toggled is also sent when the program calls setChecked, not just on a click, hence the test
    // for set-up. Without it, opening the frame would count as an edit.
    connect(CBDrawLegend, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Legend()) return;
        Legend()->SetDrawLegend(On);
        PropertyChange(201);
    });
    // The comma expression calls the setter and then yields true, whatever the setter returns.
    // With no legend the && stops before the setter and yields false, so the helper reports
    // nothing. The frames below use the same pattern.
    LayoutPartOnMillimetres(
        this, EDX, [this](qint16 V) { return Legend() && (Legend()->SetXOffset(V), true); }, 201);
    LayoutPartOnMillimetres(
        this, EDY, [this](qint16 V) { return Legend() && (Legend()->SetYOffset(V), true); }, 201);
    LayoutPartOnMillimetres(
        this, EDXWide, [this](qint16 V) { return Legend() && (Legend()->SetXWide(V), true); }, 201);
}

TYClass_RUZA_MapLegend* TYFRM_RUZA_MapLegend::Legend() const
{
    // Looked up on each call and not kept, so the handlers connected in the constructor work on
    // the object set last. Callers have to test the result for null.
    return QuarvoCast<TYClass_RUZA_MapLegend>(FPropQuarvo);
}

void TYFRM_RUZA_MapLegend::FillEdits()
{
    const TYClass_RUZA_MapLegend* legend = Legend();
    // Without a legend the controls keep what they showed before.
    if (!legend) return;
    CBDrawLegend->setChecked(legend->DrawLegend());
    LayoutPartShow(EDX, legend->XOffset());
    LayoutPartShow(EDY, legend->YOffset());
    LayoutPartShow(EDXWide, legend->XWide());
}

void TYFRM_RUZA_MapLegend::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard marks the sample values as set-up, so they are shown but neither stored nor
    // reported. setValue takes millimetres: -50 corresponds to -500 tenths in the store.
    InSetupGuard([this] {
        CBDrawLegend->setChecked(true);
        EDX->setValue(-50);
        EDY->setValue(0);
        EDXWide->setValue(50);
    });
}

// ---- Legend headlines ---------------------------------------------------------------------------

TYFRM_RUZA_MapLegend_LayerOptions::TYFRM_RUZA_MapLegend_LayerOptions(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 100);
    TMapFrameRows rows(panel, 420, 160);
    CBShowLayerNames = rows.Check("CBShowLayerNames", 10188);
    CBDrawSeperator = rows.Check("CBDrawSeperator", 10184);
    ED_XShift = rows.Millimetres("ED_XShift", MapFrameCaption(10187), 0, kLayoutMaxTenths);
    // The order of these calls is the order on the panel, since each one continues at the row
    // position the one before it left. The caption comes back through the last argument.
    SubFrameLine = LayoutPartSubFrame(this, rows, "LB_Line", 1025, TYFRM_BasicLineHorz::QFrameClass,
                                      "SubFrameLine", &LB_Line);
    SubFrameFont = LayoutPartSubFrame(this, rows, "LB_Font", 1022, TYFRM_FontBasic::QFrameClass,
                                      "SubFrameFont", &LB_Font);
    // The frame ends at the font frame's bottom.
    panel->resize(std::max(420, SubFrameFont->x() + SubFrameFont->width()), SubFrameFont->BottomEnd());
    // The height of 100 given to the panel at the start was provisional. The final one depends on
    // both sub-frames, so the frame is fitted after they exist and the panel has been resized.
    FitToFramePanel();

    connect(CBShowLayerNames, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Options()) return;
        Options()->SetShowLayerNames(On);
        PropertyChange(201);
    });
    connect(CBDrawSeperator, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Options()) return;
        Options()->SetDrawSeparatorLine(On);
        PropertyChange(201);
    });
    LayoutPartOnMillimetres(
        this, ED_XShift, [this](qint16 V) { return Options() && (Options()->SetXShift(V), true); }, 201);
}

TYClass_RUZA_MapLegend_LayerOptions* TYFRM_RUZA_MapLegend_LayerOptions::Options() const
{
    return QuarvoCast<TYClass_RUZA_MapLegend_LayerOptions>(FPropQuarvo);
}

void TYFRM_RUZA_MapLegend_LayerOptions::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                               QObject* AParentFrameHandler)
{
    // The base class has to run first, because Options() reads the property it sets. Called
    // earlier, it would still return the former object, and the sub-frames would edit the wrong
    // line and font.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_RUZA_MapLegend_LayerOptions* options = Options();
    // Without options the sub-frames get null, so they do not hold on to the line and font of the
    // object shown before. They receive the same handler as this frame.
    SubFrameLine->SetPropertyClassObject(options ? options->Line() : nullptr, AParentFrameHandler);
    SubFrameFont->SetPropertyClassObject(options ? options->Font() : nullptr, AParentFrameHandler);
}

void TYFRM_RUZA_MapLegend_LayerOptions::FillEdits()
{
    const TYClass_RUZA_MapLegend_LayerOptions* options = Options();
    if (!options) return;
    CBShowLayerNames->setChecked(options->ShowLayerNames());
    CBDrawSeperator->setChecked(options->DrawSeparatorLine());
    LayoutPartShow(ED_XShift, options->XShift());
    // The sub-frames are filled along with this frame, after SetPropertyClassObject has given them
    // their objects. With no options the method has already returned and they are left as they
    // are.
    SubFrameLine->SetupEdits();
    SubFrameFont->SetupEdits();
}

void TYFRM_RUZA_MapLegend_LayerOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sub-frames switch to help mode themselves and bring their own samples; here just the
    // separator is ticked, so that it can be seen.
    SubFrameLine->SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameFont->SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { CBDrawSeperator->setChecked(true); });
}

// ---- Legend entries -----------------------------------------------------------------------------

TYFRM_RUZA_MapLegend_ItemOptions::TYFRM_RUZA_MapLegend_ItemOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 100);
    TMapFrameRows rows(panel, 420, 160);
    ED_XShift = rows.Millimetres("ED_XShift", MapFrameCaption(10187), 0, kLayoutMaxTenths);
    // The limits are tenths, so an entry's image may be 5 to 100 mm in size. A smaller or larger
    // stored value is shown at the nearest limit.
    ED_ItemImageSize = rows.Millimetres("ED_ItemImageSize", MapFrameCaption(1461), 50, 1000);
    SubFrameFont = LayoutPartSubFrame(this, rows, "LB_Font", 1022, TYFRM_FontBasic::QFrameClass,
                                      "SubFrameFont", &LB_Font);
    // At least 420 pixels wide, more if the font frame needs it: at x = 8 and a width of 430 the
    // panel becomes 438 wide.
    panel->resize(std::max(420, SubFrameFont->x() + SubFrameFont->width()), SubFrameFont->BottomEnd());
    FitToFramePanel();
    LayoutPartOnMillimetres(
        this, ED_XShift, [this](qint16 V) { return Options() && (Options()->SetXShift(V), true); }, 201);
    LayoutPartOnMillimetres(
        this, ED_ItemImageSize, [this](qint16 V) { return Options() && (Options()->SetImageSize(V), true); },
        201);
}

TYClass_RUZA_MapLegend_ItemOptions* TYFRM_RUZA_MapLegend_ItemOptions::Options() const
{
    return QuarvoCast<TYClass_RUZA_MapLegend_ItemOptions>(FPropQuarvo);
}

void TYFRM_RUZA_MapLegend_ItemOptions::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                              QObject* AParentFrameHandler)
{
    // As in the headlines' frame, the base call comes first so that Options() already returns the
    // new object when its font is handed on.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_RUZA_MapLegend_ItemOptions* options = Options();
    SubFrameFont->SetPropertyClassObject(options ? options->Font() : nullptr, AParentFrameHandler);
}

void TYFRM_RUZA_MapLegend_ItemOptions::FillEdits()
{
    const TYClass_RUZA_MapLegend_ItemOptions* options = Options();
    if (!options) return;
    LayoutPartShow(ED_XShift, options->XShift());
    LayoutPartShow(ED_ItemImageSize, options->ImageSize());
    SubFrameFont->SetupEdits();
}

void TYFRM_RUZA_MapLegend_ItemOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameFont->SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Both samples are millimetres, and the 7 lies within the image size limits of 5 to 100 mm. A
    // sample outside the limits would be shown as the limit.
    InSetupGuard([this] {
        ED_XShift->setValue(5);
        ED_ItemImageSize->setValue(7);
    });
}

// ---- Scale bar ----------------------------------------------------------------------------------

TYFRM_RUZA_MapScaleBar::TYFRM_RUZA_MapScaleBar(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 160);
    TMapFrameRows rows(panel, 420, 230);
    CBDrawScaleBar = rows.Check("CBDrawScaleBar", 8145);
    EDX = rows.Millimetres("EDX", MapFrameCaptionMM(2471) + QStringLiteral(" X"), kLayoutMinTenths,
                           kLayoutMaxTenths);
    EDY = rows.Millimetres("EDY", QStringLiteral("Y"), kLayoutMinTenths, kLayoutMaxTenths);
    // At most 1000 tenths, so the bar can be up to 100 mm high.
    EDHeight = rows.Millimetres("EDHeight", MapFrameCaptionMM(1243), 0, 1000);
    // The width is a percentage in whole numbers and not a length, so it has a plain spin box and
    // its own handler without the conversion to tenths.
    EDWidth = rows.Spin("EDWidth", GetResString(8188), 10, 100);
    connect(CBDrawScaleBar, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !ScaleBar()) return;
        ScaleBar()->SetDrawScaleBar(On);
        PropertyChange(201);
    });
    LayoutPartOnMillimetres(
        this, EDX, [this](qint16 V) { return ScaleBar() && (ScaleBar()->SetX1(V), true); }, 201);
    LayoutPartOnMillimetres(
        this, EDY, [this](qint16 V) { return ScaleBar() && (ScaleBar()->SetY1(V), true); }, 201);
    LayoutPartOnMillimetres(
        this, EDHeight, [this](qint16 V) { return ScaleBar() && (ScaleBar()->SetScaleBarHeight(V), true); },
        201);
    connect(EDWidth, &QSpinBox::valueChanged, this, [this](int Value) {
        if (FInSetup || !ScaleBar()) return;
        // The limits of the spin box, 10 to 100, fit into 16 bits, so the narrowing loses nothing.
        // Wider limits above would need a look at this cast.
        ScaleBar()->SetScaleBarWidthPercent(qint16(Value));
        PropertyChange(201);
    });
}

TYClass_RUZA_MapScaleBar* TYFRM_RUZA_MapScaleBar::ScaleBar() const
{
    return QuarvoCast<TYClass_RUZA_MapScaleBar>(FPropQuarvo);
}

void TYFRM_RUZA_MapScaleBar::FillEdits()
{
    const TYClass_RUZA_MapScaleBar* bar = ScaleBar();
    if (!bar) return;
    CBDrawScaleBar->setChecked(bar->DrawScaleBar());
    LayoutPartShow(EDX, bar->X1());
    LayoutPartShow(EDY, bar->Y1());
    LayoutPartShow(EDHeight, bar->ScaleBarHeight());
    // A spin box moves a value outside its range to the nearest limit: a stored 5 would appear as
    // 10. As this happens in set-up, the stored 5 stays until the user changes the number.
    EDWidth->setValue(bar->ScaleBarWidthPercent());
}

void TYFRM_RUZA_MapScaleBar::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        CBDrawScaleBar->setChecked(true);
        EDX->setValue(0);
        EDY->setValue(0);
        EDHeight->setValue(5);
        EDWidth->setValue(20);
    });
}

// ---- North arrow --------------------------------------------------------------------------------

TYFRM_RUZA_MapNorthArrow::TYFRM_RUZA_MapNorthArrow(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 300);
    TMapFrameRows rows(panel, 420, 200);
    CBDrawNorthArrow = rows.Check("CBDrawNorthArrow", 1179);
    EDX = rows.Millimetres("EDX", MapFrameCaptionMM(1256) + QStringLiteral(" X"), kLayoutMinTenths,
                           kLayoutMaxTenths);
    EDY = rows.Millimetres("EDY", QStringLiteral("Y"), kLayoutMinTenths, kLayoutMaxTenths);
    EDWidth = rows.Millimetres("EDWidth", MapFrameCaptionMM(1242), 0, kLayoutMaxTenths);
    EDHeight = rows.Millimetres("EDHeight", MapFrameCaptionMM(1051), 0, kLayoutMaxTenths);
    // The angle stops at 359, as 360 would be the same direction as 0. At 0 the choice of a
    // rotation point is switched off, see States().
    Spin_Angle = rows.Spin("Spin_Angle", MapFrameCaption(10215), 0, 359);
    Group1 = new TQuarvoGroupBox(panel);
    Group1->setObjectName(QStringLiteral("Group1"));
    Group1->setTitle(GetResString(10091));
    // The height of 120 is provisional, just like the panel's 300. Both are set again once the
    // rows inside the group are known.
    Group1->setGeometry(8, rows.Y(), 404, 120);
    TMapFrameRows group(Group1, 404, 150);
    // Leaves room for the title of the group box, which is drawn inside its own area.
    group.Skip(12);
    RB_ViewCenterPos = group.Radio("RB_ViewCenterPos", 10096);
    RB_UserDefined = group.Radio("RB_UserDefined", 4721);
    // The rotation point is a pair of map coordinates, stored as real numbers with no conversion
    // to tenths. The wide limits leave room for metres as well as degrees.
    Edit_UserRotationPointX = group.Real("Edit_UserRotationPointX", QStringLiteral("X:"), -1e12, 1e12, 3);
    Edit_UserRotationPointY = group.Real("Edit_UserRotationPointY", QStringLiteral("Y:"), -1e12, 1e12, 3);
    // Sized from the inside out: the group by its last row, then the panel by the group, then the
    // frame by the panel. With the group at y = 200 and 110 high, the panel becomes 318 high.
    Group1->resize(404, group.Y() + 4);
    panel->resize(420, Group1->y() + Group1->height() + 8);
    FitToFramePanel();

    connect(CBDrawNorthArrow, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Arrow()) return;
        Arrow()->SetDrawNorthArrow(On);
        PropertyChange(201);
    });
    LayoutPartOnMillimetres(
        this, EDX, [this](qint16 V) { return Arrow() && (Arrow()->SetX1(V), true); }, 201);
    LayoutPartOnMillimetres(
        this, EDY, [this](qint16 V) { return Arrow() && (Arrow()->SetY1(V), true); }, 201);
    LayoutPartOnMillimetres(
        this, EDWidth, [this](qint16 V) { return Arrow() && (Arrow()->SetWidth(V), true); }, 201);
    LayoutPartOnMillimetres(
        this, EDHeight, [this](qint16 V) { return Arrow() && (Arrow()->SetHeight(V), true); }, 201);
    connect(Spin_Angle, &QSpinBox::valueChanged, this, [this](int Value) {
        if (FInSetup || !Arrow()) return;
        Arrow()->SetAngle(Value);
        // Going from 0 to another angle or back changes which controls can be used, so they are
        // updated with each new angle.
        States();
        PropertyChange(203);
    });
    for (QRadioButton* button : {RB_ViewCenterPos, RB_UserDefined})
        connect(button, &QRadioButton::toggled, this, [this](bool On) {
            // Choosing one button switches the other off, and both send toggled. Skipping the
            // signal for "off" leaves one write and one report for each choice.
            if (!On || FInSetup || !Arrow()) return;
            // Both buttons share this handler, so On alone does not tell which one was chosen; the
            // state of RB_UserDefined does.
            Arrow()->SetRotationType(RB_UserDefined->isChecked() ? rpt_UserPoint : rpt_CurrentViewCenter);
            States();
            PropertyChange(203);
        });
    connect(Edit_UserRotationPointX, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (FInSetup || !Arrow()) return;
        Arrow()->SetUserRotationPointX(Value);
        PropertyChange(203);
    });
    connect(Edit_UserRotationPointY, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (FInSetup || !Arrow()) return;
        Arrow()->SetUserRotationPointY(Value);
        PropertyChange(203);
    });
}

TYClass_RUZA_MapNorthArrow* TYFRM_RUZA_MapNorthArrow::Arrow() const
{
    return QuarvoCast<TYClass_RUZA_MapNorthArrow>(FPropQuarvo);
}

void TYFRM_RUZA_MapNorthArrow::States()
{
    // An unturned arrow needs no rotation point, so at angle 0 the buttons and both coordinates
    // are disabled. At 15 the buttons are enabled, and the coordinates as well if the user-defined
    // point is chosen. Nothing is cleared: going back to 0 and then to 15 brings the former choice
    // back.
    const bool turned = Spin_Angle->value() > 0;
    RB_ViewCenterPos->setEnabled(turned);
    RB_UserDefined->setEnabled(turned);
    const bool user = turned && RB_UserDefined->isChecked();
    Edit_UserRotationPointX->setEnabled(user);
    Edit_UserRotationPointY->setEnabled(user);
}

void TYFRM_RUZA_MapNorthArrow::FillEdits()
{
    const TYClass_RUZA_MapNorthArrow* arrow = Arrow();
    if (!arrow) return;
    CBDrawNorthArrow->setChecked(arrow->DrawNorthArrow());
    LayoutPartShow(EDX, arrow->X1());
    LayoutPartShow(EDY, arrow->Y1());
    LayoutPartShow(EDWidth, arrow->Width());
    LayoutPartShow(EDHeight, arrow->Height());
    // A stored angle outside the range is shown at the nearest limit, 360 as 359 and -10 as 0,
    // without changing the object. The explicit int gives the three arguments one common type.
    Spin_Angle->setValue(std::clamp<int>(arrow->Angle(), 0, 359));
    // A kind of rotation other than rpt_UserPoint is shown as the view centre. A checked radio
    // button of an exclusive pair ignores setChecked(false), so the call that passes true makes
    // the switch.
    RB_ViewCenterPos->setChecked(arrow->RotationType() != rpt_UserPoint);
    RB_UserDefined->setChecked(arrow->RotationType() == rpt_UserPoint);
    Edit_UserRotationPointX->setValue(arrow->UserRotationPointX());
    Edit_UserRotationPointY->setValue(arrow->UserRotationPointY());
    // Comes last because it reads the angle and the buttons just filled in. Their handlers return
    // early during set-up and so do not do this themselves.
    States();
}

void TYFRM_RUZA_MapNorthArrow::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        CBDrawNorthArrow->setChecked(true);
        EDX->setValue(0);
        EDY->setValue(0);
        // The angle is not given a sample value, so the rotation controls follow whatever angle
        // the box shows.
        States();
    });
}

// ---- Portal link layer --------------------------------------------------------------------------

TYFRM_RUZA_MapObjectLink::TYFRM_RUZA_MapObjectLink(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 40);
    TMapFrameRows rows(panel, 400, 100);
    CBx_Layers = rows.Combo("CBx_Layers", MapFrameCaption(3834));
    // This signal is also sent when the list is emptied or refilled. Without the test for set-up,
    // the clear() in FillEdits would store an empty layer name and lose the link.
    connect(CBx_Layers, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (FInSetup || !Link()) return;
        Link()->SetConnectionLayer(Text);
        PropertyChange(201);
    });
}

TYClass_RUZA_MapObjectLink* TYFRM_RUZA_MapObjectLink::Link() const
{
    return QuarvoCast<TYClass_RUZA_MapObjectLink>(FPropQuarvo);
}

void TYFRM_RUZA_MapObjectLink::FillEdits()
{
    const TYClass_RUZA_MapObjectLink* link = Link();
    if (!link) return;
    QStringList names;
    link->GetMapLayerNames(names);
    CBx_Layers->clear();
    CBx_Layers->addItems(names);
    // A stored layer that the map does not offer is added to the list, so that opening the frame
    // does not drop the link. With A and B in the map and C stored, the list reads A, B, an empty
    // entry, C, and C is selected. The empty entry lets the user remove the link.
    const QString stored = link->ConnectionLayer();
    if (!stored.isEmpty() && !names.contains(stored)) {
        CBx_Layers->addItem(QString());
        CBx_Layers->addItem(stored);
    }
    // An empty stored name with no empty entry in the list gives index -1, which leaves the box
    // without a selection.
    CBx_Layers->setCurrentIndex(CBx_Layers->findText(stored));
}

// ---- Overlay manager ----------------------------------------------------------------------------

TYFRM_RUZA_OverlayManager::TYFRM_RUZA_OverlayManager(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 110);
    // Each button is 28 pixels high and starts 34 below the one before: 8, 42 and 76. The last
    // ends at 104 within the panel's 110, so a further button needs a higher panel.
    auto button = [panel](const char* Name, int Y, quint32 Text) {
        auto* b = new TQuarvoButton(panel);
        b->setObjectName(QLatin1String(Name));
        b->setText(GetResString(Text));
        b->setGeometry(8, Y, 384, 28);
        return b;
    };
    Btn_ReconnectAll = button("Btn_ReconnectAll", 8, 10217);
    Btn_RefreshPositions = button("Btn_RefreshPositions", 42, 10216);
    Btn_RefreshSizes = button("Btn_RefreshSizes", 76, 10218);
    // clicked is not sent by filling a frame, so these handlers need no test for set-up. They do
    // need the one for a missing manager.
    connect(Btn_ReconnectAll, &QPushButton::clicked, this, [this] {
        if (!Manager()) return;
        Manager()->SyncToCurrentView();
        PropertyChange(203);
    });
    connect(Btn_RefreshPositions, &QPushButton::clicked, this, [this] {
        if (!Manager()) return;
        // The first flag stands for the positions and the second for the sizes. This button passes
        // the first alone and the next one the second alone, so neither touches what the other is
        // for. The change is reported after the work, when the overlays are already processed.
        Manager()->DoProcessOverlays(true, false);
        PropertyChange(202);
    });
    connect(Btn_RefreshSizes, &QPushButton::clicked, this, [this] {
        if (!Manager()) return;
        Manager()->DoProcessOverlays(false, true);
        PropertyChange(202);
    });
}

TYClass_RUZA_OverlayManager* TYFRM_RUZA_OverlayManager::Manager() const
{
    return QuarvoCast<TYClass_RUZA_OverlayManager>(FPropQuarvo);
}
