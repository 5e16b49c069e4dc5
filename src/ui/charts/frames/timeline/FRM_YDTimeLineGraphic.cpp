/*
 * Builds and runs three property frames that set how a time-line series is drawn: its curve, bars
 * and symbols, its stacking, and a fixed line. Each constructor creates the controls and then
 * connects them through a binding table that pairs a control name with a property number, a value
 * kind and a change code. FillEdits loads the controls from the object and then sets which of them
 * are enabled, and AfterBindingChange adjusts them after a user's change. The stack type stays
 * outside the tables, because switching to or from a percent type must also switch the chart's
 * axes. That path runs from a radio button through TypeClick to SwitchTimeLineStackType and back
 * into SetupEdits.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeLineGraphic.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"

#include <QComboBox>

QUARVO_FRAME_IMPL(TYFRM_YDTimeLineGraphic)
QUARVO_FRAME_IMPL(TYFRM_YDTimeLineStackGraphic)
QUARVO_FRAME_IMPL(TYFRM_YDTimeLineFixedLine)

namespace {

constexpr quint16 kGraphicRedraw = GrfChange::Redraw;
// Carried by the curve's break settings, the legend boxes and the fixed line's axis and value. The
// other rows ask only for a redraw. TypeClick reports the same code for a new stack type.
constexpr quint16 kGraphicRecalc = GrfChange::RecalculatePictures;

// The first column repeats the object name the constructor gives the control, so the two must be
// renamed together. The second is the property number, which AfterBindingChange also tests as a
// plain 1, 6 and 10, so renumbering has to reach that method too.
constexpr TGrfBinding kGraphic[] = {
    {"CBDrawCurve", 1, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CBBreakC", 3, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRecalc},
    {"EDBreakValue", 4, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, kGraphicRecalc},
    {"DRBreakTime", 5, TGrfBindKind::TimeUnit, 0, TGrfBindTrim::None, kGraphicRecalc},
    {"CBDrawBar", 6, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"EDBarWide", 8, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CBBarBreak", 9, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CBDrawSymbols", 10, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CBSymbolsBreak", 12, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CBBarComplete", 14, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CBLegend", 16, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRecalc},
    {"CBDrawStair", 17, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CBDrawToEndOfChart", 18, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CBBreakNull", 19, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRecalc},
    {"tbx_BarXOffset", 20, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, kGraphicRedraw},
};

// The type radio buttons have a handler of their own (the axes first).
constexpr TGrfBinding kStack[] = {
    {"CBDrawStack", 1, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"EDStackWide", 2, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CBStackComplete", 4, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"EDBarSpacing", 5, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"EDBarWidth", 6, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, kGraphicRedraw},
};

// The two axis buttons share property 1, and the fourth column holds the value each of them stands
// for.
constexpr TGrfBinding kFixedLine[] = {
    {"RBLeft", 1, TGrfBindKind::RadioValue, tlca_aLeft, TGrfBindTrim::None, kGraphicRecalc},
    {"RBRight", 1, TGrfBindKind::RadioValue, tlca_aRight, TGrfBindTrim::None, kGraphicRecalc},
    {"VEdit", 2, TGrfBindKind::RealSpin, 0, TGrfBindTrim::None, kGraphicRecalc},
    {"CB_Show", 4, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRedraw},
    {"CB_Legend", 5, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kGraphicRecalc},
};

// Joins a caption and the shared text 5303 with a blank. A caller that wants a colon after it adds
// its own.
QString GraphicMm(quint32 Id)
{
    return GetResString(Id) + QLatin1Char(' ') + GetResString(5303);
}

// Both percent types count as one group here, whether drawn as a trend or not, because the axis
// scale depends only on percent or not percent.
bool IsPercentStack(quint8 Type)
{
    return Type == ydtsPercent || Type == ydtsPercentTrend;
}

void GraphicEnable(std::initializer_list<QWidget*> Widgets, bool On)
{
    for (QWidget* w : Widgets)
        w->setEnabled(On);
}

}  // namespace

// This and the two functions below return views of constant tables with static lifetime, so a
// caller may keep the span without copying it.
std::span<const TGrfBinding> ChartTimeLineGraphicBindings()
{
    return kGraphic;
}
std::span<const TGrfBinding> ChartTimeLineStackGraphicBindings()
{
    return kStack;
}
std::span<const TGrfBinding> ChartTimeLineFixedLineBindings()
{
    return kFixedLine;
}

// Only crossing the border between percent and other types needs an axis change. From ydtsStack to
// ydtsPercent gives ToPercent, from ydtsPercentTrend to ydtsBar gives Restore, and from
// ydtsPercent to ydtsPercentTrend gives None.
TStackAxisAction TimeLineStackAxisAction(quint8 OldType, quint8 NewType)
{
    if (!IsPercentStack(OldType) && IsPercentStack(NewType)) return TStackAxisAction::ToPercent;
    if (IsPercentStack(OldType) && !IsPercentStack(NewType)) return TStackAxisAction::Restore;
    return TStackAxisAction::None;
}

// Stores a new stack type in property 3 and switches the chart's axis scale if needed. Returns
// false, with nothing touched, when the type is already the stored one, so the caller can skip its
// refresh and change report.
bool SwitchTimeLineStackType(TY_Quarvo& StackGraphic, quint8 NewType)
{
    const quint8 old = StackGraphic.GetPVByte(3);
    if (old == NewType) return false;
    const TStackAxisAction action = TimeLineStackAxisAction(old, NewType);
    // When no chart parameters are found for the object, the axis step is left out but the type is
    // still stored. The flag passed is true for Restore and false for ToPercent.
    if (action != TStackAxisAction::None)
        if (TYClass_YDChartParams* params = ChartParamsOf(StackGraphic))
            params->SetTimeLineYAxisScaleForStackPercent(action == TStackAxisAction::Restore);
    StackGraphic.SetPVByte(3, NewType);
    return true;
}

// ---- Graphic --------------------------------------------------------------------------------------

TYFRM_YDTimeLineGraphic::TYFRM_YDTimeLineGraphic(QWidget* Parent) : TYFRM_GrfBoundFrame(kGraphic, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 420);
    GBCurve = GrfGroup(panel, "GBCurve", 8, 4, 304, 168, GetResString(1289));
    CBDrawCurve = GrfCheck(GBCurve, "CBDrawCurve", 8, 18, 288, GetResString(1179));
    CBDrawStair = GrfCheck(GBCurve, "CBDrawStair", 8, 40, 288, GetResString(8983));
    CBBreakNull = GrfCheck(GBCurve, "CBBreakNull", 8, 62, 288, GetResString(1998));
    // The box has no caption of its own. Its text sits in LBBreak beside it, which can wrap over
    // two lines, and Enable switches box and label together.
    CBBreakC = GrfCheck(GBCurve, "CBBreakC", 8, 86, 20, QString());
    LBBreak = GrfLabel(GBCurve, "LBBreak", {30, 84, 266, 32}, GetResString(3435));
    LBBreak->setWordWrap(true);
    EDBreakValue = GrfSpin(GBCurve, "EDBreakValue", {30, 118, 70, 22}, 0, 1, 65000, 1, 5);
    DRBreakTime = NewChartTimeUnitList(GBCurve, "DRBreakTime", {106, 118, 120, 22});
    CBDrawToEndOfChart = GrfCheck(GBCurve, "CBDrawToEndOfChart", 8, 144, 288, GetResString(8990));
    GBBar = GrfGroup(panel, "GBBar", 8, 176, 304, 126, GetResString(1290));
    CBDrawBar = GrfCheck(GBBar, "CBDrawBar", 8, 18, 288, GetResString(1179));
    LBBarWide = GrfLabel(GBBar, "LBBarWide", {8, 43, 180, 16}, GraphicMm(3431));
    EDBarWide = GrfSpin(GBBar, "EDBarWide", {190, 40, 70, 22}, 1, 0, 100, 0.5);
    CBBarBreak = GrfCheck(GBBar, "CBBarBreak", 8, 66, 20, QString());
    LBBarBreak = GrfLabel(GBBar, "LBBarBreak", {30, 68, 266, 16}, GetResString(3436));
    CBBarComplete = GrfCheck(GBBar, "CBBarComplete", 8, 86, 288, GetResString(5751));
    lbl_BarXOffset = GrfLabel(GBBar, "lbl_BarXOffset", {8, 107, 180, 16}, GraphicMm(10517));
    tbx_BarXOffset = GrfSpin(GBBar, "tbx_BarXOffset", {190, 104, 70, 22}, 1, 0, 0, 0.5);
    // The offset field ends at 104 + 22 = 126, the very height the group was created with, so the
    // group is made 132 high to leave room below it. It then ends at 176 + 132 = 308, just above
    // GBSymbols at 312. A further row here means moving the groups below.
    GBBar->resize(304, 132);
    GBSymbols = GrfGroup(panel, "GBSymbols", 8, 312, 304, 50, GetResString(2557));
    CBDrawSymbols = GrfCheck(GBSymbols, "CBDrawSymbols", 8, 18, 100, GetResString(1179));
    CBSymbolsBreak = GrfCheck(GBSymbols, "CBSymbolsBreak", 110, 18, 20, QString());
    LBSymbolsBreak = GrfLabel(GBSymbols, "LBSymbolsBreak", {132, 20, 164, 16}, GetResString(3436));
    GBLegend = GrfGroup(panel, "GBLegend", 8, 366, 304, 46, GetResString(1335));
    CBLegend = GrfCheck(GBLegend, "CBLegend", 8, 18, 288, GetResString(1811));
    // Comes last, when every control named in the table exists.
    ConnectBindings();
}

// The base class fills the controls first, because Enable reads the check boxes and would
// otherwise work from the state of the previous object.
void TYFRM_YDTimeLineGraphic::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    Enable();
}

// Derives the enabled states from the check boxes. The break value and its unit need both the
// curve and its break switched on: with CBDrawCurve checked and CBBreakC not, CBBreakC stays
// usable while EDBreakValue and DRBreakTime are disabled. The symbol break likewise needs both the
// symbols and CBBreakC.
void TYFRM_YDTimeLineGraphic::Enable()
{
    const bool curve = CBDrawCurve->isChecked();
    const bool brk = CBBreakC->isChecked();
    GraphicEnable({CBDrawStair, CBBreakC, LBBreak}, curve);
    GraphicEnable({EDBreakValue, DRBreakTime}, curve && brk);
    GraphicEnable(
        {LBBarWide, EDBarWide, CBBarComplete, CBBarBreak, LBBarBreak, lbl_BarXOffset, tbx_BarXOffset},
        CBDrawBar->isChecked());
    GraphicEnable({CBSymbolsBreak, LBSymbolsBreak}, CBDrawSymbols->isChecked() && brk);
    // The legend box asks the object, not the check boxes, whether anything is visible, so Enable
    // has to run after a change has been stored. Without an object of this class the box is
    // disabled.
    auto* graphic = QuarvoCast<TYClass_YDTimeLineGraphic>(FPropQuarvo);
    CBLegend->setEnabled(graphic && graphic->IsVisible());
}

// Any of the bound switches may affect other controls, so the enabled states are worked out again
// after each change.
void TYFRM_YDTimeLineGraphic::AfterBindingChange(const TGrfBinding& Binding)
{
    Enable();
    // The curve, bar and symbol switches decide which outlines the tree shows.
    if (Binding.Ident == 1 || Binding.Ident == 6 || Binding.Ident == 10)
        FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
}

void TYFRM_YDTimeLineGraphic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values go straight into the controls. The guard marks this as set-up, so the signals
    // they send are not handled as a user's edits.
    InSetupGuard([&] {
        CBDrawCurve->setChecked(true);
        EDBreakValue->SetValue(2);
        // Uses the enum value as the row number, which holds only while the unit list keeps days
        // at that position.
        DRBreakTime->setCurrentIndex(int(tiaxrt_days));
        EDBarWide->SetValue(5);
        CBLegend->setChecked(true);
        GraphicEnable({EDBreakValue, DRBreakTime, EDBarWide, LBBarWide, CBBarBreak, LBBarBreak,
                       CBSymbolsBreak, LBSymbolsBreak},
                      false);
    });
}

// ---- Stack graphic --------------------------------------------------------------------------------

TYFRM_YDTimeLineStackGraphic::TYFRM_YDTimeLineStackGraphic(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kStack, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 330);
    QString draw = GetResString(1179);
    // The check keeps an empty resource text from being indexed at position 0, which an empty
    // QString does not allow.
    if (!draw.isEmpty()) draw[0] = draw[0].toUpper();
    GBStack = GrfGroup(panel, "GBStack", 8, 4, 304, 190, draw);
    CBDrawStack = GrfCheck(GBStack, "CBDrawStack", 8, 18, 288, draw);
    CBStackComplete = GrfCheck(GBStack, "CBStackComplete", 8, 40, 288, GetResString(5751));
    GBStackTypes = GrfGroup(GBStack, "GBStackTypes", 8, 62, 288, 96, GetResString(5746));
    lbl_Stack = GrfLabel(GBStackTypes, "lbl_Stack", {8, 18, 130, 16}, GetResString(5749));
    lbl_StackTrend = GrfLabel(GBStackTypes, "lbl_StackTrend", {148, 18, 130, 16}, GetResString(3457));
    ImagePercent = GrfLabel(GBStackTypes, "ImagePercent", {8, 40, 16, 16}, QString());
    RdB_Percent = GrfRadio(GBStackTypes, "RdB_Percent", 28, 38, 110, GetResString(5747));
    ImageStack = GrfLabel(GBStackTypes, "ImageStack", {8, 66, 16, 16}, QString());
    RdB_Stack = GrfRadio(GBStackTypes, "RdB_Stack", 28, 64, 110, GetResString(5750));
    ImagePercentTrend = GrfLabel(GBStackTypes, "ImagePercentTrend", {148, 40, 16, 16}, QString());
    RdB_PercentTrend = GrfRadio(GBStackTypes, "RdB_PercentTrend", 168, 38, 110, GetResString(5747));
    ImageStackTrend = GrfLabel(GBStackTypes, "ImageStackTrend", {148, 66, 16, 16}, QString());
    RdB_StackTrend = GrfRadio(GBStackTypes, "RdB_StackTrend", 168, 64, 110, GetResString(5750));
    LBStackWide = GrfLabel(GBStack, "LBStackWide", {8, 165, 190, 16}, GraphicMm(3431) + QLatin1Char(':'));
    EDStackWide = GrfSpin(GBStack, "EDStackWide", {200, 162, 70, 22}, 1, 0, 100, 0.5);
    // The bar button sits in a box of its own but belongs to the same
    // choice: its handler unchecks the others through the set-up.
    GBBar = GrfGroup(panel, "GBBar", 8, 198, 304, 126, GetResString(8721));
    lbl_Bar = GrfLabel(GBBar, "lbl_Bar", {8, 18, 130, 16}, GetResString(8721));
    ImageBar = GrfLabel(GBBar, "ImageBar", {8, 40, 16, 16}, QString());
    rdb_Bar = GrfRadio(GBBar, "rdb_Bar", 28, 38, 110, GetResString(8721));
    lbl_BarWidth = GrfLabel(GBBar, "lbl_BarWidth", {8, 69, 190, 16}, GraphicMm(8722) + QLatin1Char(':'));
    EDBarWidth = GrfSpin(GBBar, "EDBarWidth", {200, 66, 70, 22}, 1, 0, 100, 0.5);
    lbl_BarSpacing = GrfLabel(GBBar, "lbl_BarSpacing", {8, 97, 190, 16}, GraphicMm(8723) + QLatin1Char(':'));
    EDBarSpacing = GrfSpin(GBBar, "EDBarSpacing", {200, 94, 70, 22}, 1, 0, 100, 0.5);
    ConnectBindings();
    // These buttons are not in kStack, so ConnectBindings does not cover them. FillEdits repeats
    // the same pairs, and a new type has to be added in both places.
    const std::pair<TQuarvoRadioButton*, quint8> types[] = {{RdB_Percent, ydtsPercent},
                                                            {RdB_PercentTrend, ydtsPercentTrend},
                                                            {RdB_Stack, ydtsStack},
                                                            {RdB_StackTrend, ydtsStackTrend},
                                                            {rdb_Bar, ydtsBar}};
    // Switching from one button to another toggles both, and only the one that goes on may act, so
    // one choice leads to one TypeClick. The lambda copies the value into t because the array is
    // gone once the constructor ends.
    for (const auto& [button, value] : types)
        connect(button, &QAbstractButton::toggled, this, [this, t = value](bool On) {
            if (On) TypeClick(t);
        });
}

void TYFRM_YDTimeLineStackGraphic::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    if (!FPropQuarvo) return;
    // Property 3 has no binding, so the base class does not fill the type buttons and it is done
    // here.
    const quint8 type = FPropQuarvo->GetPVByte(3);
    const std::pair<TQuarvoRadioButton*, quint8> types[] = {{RdB_Percent, ydtsPercent},
                                                            {RdB_PercentTrend, ydtsPercentTrend},
                                                            {RdB_Stack, ydtsStack},
                                                            {RdB_StackTrend, ydtsStackTrend},
                                                            {rdb_Bar, ydtsBar}};
    for (const auto& [button, value] : types) {
        // Qt does not let the checked button of an auto-exclusive group be unchecked by code. If
        // RdB_Stack was on and the stored type is now ydtsBar, RdB_Stack would stay on beside
        // rdb_Bar, so exclusiveness is lifted for the assignment and then put back. The button
        // that goes on can only be the one for the stored type, for which SwitchTimeLineStackType
        // returns false, so filling never changes the type.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(value == type);
        button->setAutoExclusive(exclusive);
    }
    Enable();
}

// Each width field is usable only for the types that it belongs to. With RdB_Stack on, only
// EDStackWide is enabled; with rdb_Bar on, only the bar width and spacing; with a trend type on,
// none of the three. Switching off CBDrawStack disables both boxes and all three fields.
void TYFRM_YDTimeLineStackGraphic::Enable()
{
    const bool draw = CBDrawStack->isChecked();
    GBStackTypes->setEnabled(draw);
    GBBar->setEnabled(draw);
    EDStackWide->setEnabled(draw && (RdB_Percent->isChecked() || RdB_Stack->isChecked()));
    EDBarWidth->setEnabled(draw && rdb_Bar->isChecked());
    EDBarSpacing->setEnabled(draw && rdb_Bar->isChecked());
}

void TYFRM_YDTimeLineStackGraphic::AfterBindingChange(const TGrfBinding& Binding)
{
    // Only the draw switch affects other controls and the tree. The widths and the complete box
    // need nothing beyond what their binding does.
    if (Binding.Ident != 1) return;
    SetupEdits();
    FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
}

void TYFRM_YDTimeLineStackGraphic::TypeClick(quint8 NewType)
{
    // Filling the frame toggles the buttons too, and those signals must not count as a choice.
    if (FInSetup || !FPropQuarvo) return;
    // The axes are switched from the old type, so the type is written after.
    if (!SwitchTimeLineStackType(*FPropQuarvo, NewType)) return;
    // Qt keeps the buttons of the two boxes apart, so after a click on rdb_Bar the old button in
    // GBStackTypes is still on. Filling the frame again from the stored type clears it and updates
    // the enabled fields before the change is reported.
    SetupEdits();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDTimeLineStackGraphic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Checking RdB_Percent fires its toggled handler, and the guard makes TypeClick ignore it, so
    // showing the sample state cannot switch a type or the axes.
    InSetupGuard([&] {
        CBDrawStack->setChecked(true);
        EDStackWide->SetValue(5);
        RdB_Percent->setChecked(true);
        RdB_Percent->setEnabled(true);
    });
}

// ---- Fixed line -----------------------------------------------------------------------------------

TYFRM_YDTimeLineFixedLine::TYFRM_YDTimeLineFixedLine(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kFixedLine, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 150);
    LBValue = GrfLabel(panel, "LBValue", {8, 7, 150, 16}, GetResString(3426) + QLatin1Char(':'));
    VEdit = GrfSpin(panel, "VEdit", {160, 4, 100, 22}, 4, 0, 0, 10);
    VEdit->SetEditGeneral(true);
    LBAxis = GrfLabel(panel, "LBAxis", {8, 32, 284, 16}, GetResString(3405));
    RBLeft = GrfRadio(panel, "RBLeft", 8, 50, 130, GetResString(3406));
    RBRight = GrfRadio(panel, "RBRight", 150, 50, 130, GetResString(3407));
    CB_Show = GrfCheck(panel, "CB_Show", 8, 74, 284, GetResString(5752));
    CB_Legend = GrfCheck(panel, "CB_Legend", 8, 96, 284, GetResString(1811));
    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(8, 120, 284, 2);
    // The line's own settings come from an embedded frame placed just below the bevel. The cast
    // relies on the class passed here being the one that is created.
    SubFrameLine = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameLine"), 0, 124));
    // The 150 given to the panel above is only a first height. The final one follows the lower end
    // of the embedded frame, so a taller line frame needs no change here.
    panel->resize(300, SubFrameLine->BottomEnd());
    resize(300, SubFrameLine->BottomEnd());
    ConnectBindings();
}

// The embedded frame edits the line object inside the fixed line, not the fixed line itself, and
// gets the same handler. If the object is missing or of another class it gets null, so it does not
// keep the line of an earlier object.
void TYFRM_YDTimeLineFixedLine::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* line = QuarvoCast<TYClass_YDTimeLineFixedLine>(AProperty);
    SubFrameLine->SetPropertyClassObject(line ? line->Line() : nullptr, AParentFrameHandler);
}

void TYFRM_YDTimeLineFixedLine::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    if (!FPropQuarvo) return;
    // The axis choice must not appear empty: a stored value that did not check the left button is
    // shown as right.
    if (!RBLeft->isChecked()) RBRight->setChecked(true);
    // A legend entry makes sense only for a line that is shown, so the box follows the stored
    // property 4.
    CB_Legend->setEnabled(FPropQuarvo->GetPVBoolean(4));
    // The embedded frame has its own controls, which the binding table does not reach, so it has
    // to be filled separately.
    SubFrameLine->SetupEdits();
}

// Only the show switch affects another control. The value is read back from the object, which by
// now holds the new state.
void TYFRM_YDTimeLineFixedLine::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident == 4) CB_Legend->setEnabled(FPropQuarvo->GetPVBoolean(4));
}

void TYFRM_YDTimeLineFixedLine::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard keeps these sample values from being taken for edits, as in the other two frames.
    InSetupGuard([&] {
        VEdit->SetValue(32.1);
        RBLeft->setChecked(true);
        CB_Show->setChecked(true);
        CB_Legend->setChecked(true);
    });
}
