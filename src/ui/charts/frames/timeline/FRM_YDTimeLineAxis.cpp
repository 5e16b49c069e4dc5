/*
 * Provides the property frames for the parts of a time line's axes: the time axis, the value axis,
 * the time scale and the time labels. Each frame hands a static binding table to
 * TYFRM_GrfBoundFrame, creates the controls named in it and then calls ConnectBindings, so most
 * edits need no code here. The logarithmic box and the label mode have handlers of their own
 * because they depend on each other: a logarithmic scale goes with relative labels. The scale and
 * label frames therefore reach each other's object through the time axis above them, found by
 * AxisAbove.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeLineAxis.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_YDTimeLineAxis)
QUARVO_FRAME_IMPL(TYFRM_YDTimeLineYAxis)
QUARVO_FRAME_IMPL(TYFRM_YDTimeAxisScale)
QUARVO_FRAME_IMPL(TYFRM_YDTimeAxisText)

namespace {

using K = TGrfBindKind;
using T = TGrfBindTrim;

// A row names a control, the number of the property it edits, how its value is read and the change
// code to post. The names are the object names given in the constructor, so a renamed control has
// to be renamed here as well.
constexpr TGrfBinding kTimeLineAxis[] = {
    {"EdTitle", 1, K::Text, 0, T::None, GrfChange::Recalculate},
    {"CBDrawUpperAxis", 5, K::Boolean, 0, T::None, GrfChange::Redraw},
};
constexpr TGrfBinding kTimeLineYAxis[] = {
    {"CBDrawAxis", 1, K::Boolean, 0, T::None, GrfChange::Redraw},
    {"CBDrawTicks", 2, K::Boolean, 0, T::None, GrfChange::Recalculate},
    {"EdTitle", 3, K::Text, 0, T::None, GrfChange::Recalculate},
};
// CBLog has a handler of its own (the question before it writes).
constexpr TGrfBinding kTimeAxisScale[] = {
    {"EdMain", 1, K::ByteSpin, 0, T::None, GrfChange::Recalculate},
    {"EdHelp", 2, K::ByteSpin, 0, T::None, GrfChange::Redraw},
    {"CBSpiegel", 4, K::Boolean, 0, T::None, GrfChange::Redraw},
};
// The mode radio buttons have a handler of their own (the enabling).
constexpr TGrfBinding kTimeAxisText[] = {
    {"CBDoDraw", 1, K::Boolean, 0, T::None, GrfChange::Recalculate},
    {"EDFormat", 3, K::Text, 0, T::Right, GrfChange::Recalculate},
    {"CBDoDrawStartEnd", 4, K::Boolean, 0, T::None, GrfChange::Recalculate},
    {"DRRel", 5, K::TimeUnit, 0, T::None, GrfChange::Recalculate},
    {"EdKomma", 6, K::ByteSpin, 0, T::None, GrfChange::Recalculate},
};

QString Colon(quint32 Id)
{
    return GetResStringColon(Id);
}

// The time axis above an axis part; null outside a time line.
TYClass_YDTimeLineAxis* AxisAbove(TY_Quarvo* Object)
{
    return Object ? QuarvoCast<TYClass_YDTimeLineAxis>(Object->GetParentClass(TYClass_YDTimeLineAxis::QClass))
                  : nullptr;
}

}  // namespace

// This and the three getters below return views of the same constant tables that the frames use.
// The tables exist for the whole run of the program, so a caller may keep the span.
std::span<const TGrfBinding> ChartTimeLineAxisBindings()
{
    return kTimeLineAxis;
}
std::span<const TGrfBinding> ChartTimeLineYAxisBindings()
{
    return kTimeLineYAxis;
}
std::span<const TGrfBinding> ChartTimeAxisScaleBindings()
{
    return kTimeAxisScale;
}
std::span<const TGrfBinding> ChartTimeAxisTextBindings()
{
    return kTimeAxisText;
}

// ---- Time axis ------------------------------------------------------------------------------------

TYFRM_YDTimeLineAxis::TYFRM_YDTimeLineAxis(QWidget* Parent) : TYFRM_GrfBoundFrame(kTimeLineAxis, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 78);
    LBTitle = GrfLabel(panel, "LBTitle", {8, 4, 284, 16}, Colon(6380));
    EdTitle = GrfLineEdit(panel, "EdTitle", {8, 22, 284, 22});
    CBDrawUpperAxis = GrfCheck(panel, "CBDrawUpperAxis", 8, 52, 284, GetResString(3466));
    // Comes after the controls have been created, as the table refers to them by name. The other
    // constructors keep the same order.
    ConnectBindings();
}

void TYFRM_YDTimeLineAxis::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample text for the help picture, set under the setup guard so that it is not taken for a
    // user's input.
    InSetupGuard([&] { EdTitle->setText(GetResString(1944)); });
}

// ---- Value axis -----------------------------------------------------------------------------------

TYFRM_YDTimeLineYAxis::TYFRM_YDTimeLineYAxis(QWidget* Parent) : TYFRM_GrfBoundFrame(kTimeLineYAxis, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 100);
    CBDrawAxis = GrfCheck(panel, "CBDrawAxis", 8, 4, 284, GetResString(3399));
    CBDrawTicks = GrfCheck(panel, "CBDrawTicks", 8, 28, 284, GetResString(3400));
    LBTitle = GrfLabel(panel, "LBTitle", {8, 54, 284, 16}, Colon(6380));
    EdTitle = GrfLineEdit(panel, "EdTitle", {8, 72, 284, 22});
    ConnectBindings();
}

void TYFRM_YDTimeLineYAxis::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBDrawAxis->setChecked(true);
        CBDrawTicks->setChecked(true);
    });
}

// ---- Time scale -----------------------------------------------------------------------------------

TYFRM_YDTimeAxisScale::TYFRM_YDTimeAxisScale(QWidget* Parent) : TYFRM_GrfBoundFrame(kTimeAxisScale, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 110);
    LBMain = GrfLabel(panel, "LBMain", {8, 7, 200, 16}, GetResString(3191) + QStringLiteral(" (~):"));
    EdMain = GrfSpin(panel, "EdMain", {210, 4, 60, 22}, 0, 2, 50, 1, 2);
    LBHelp = GrfLabel(panel, "LBHelp", {8, 35, 200, 16}, GetResString(1227));
    EdHelp = GrfSpin(panel, "EdHelp", {210, 32, 60, 22}, 0, 0, 50, 1, 2);
    CBLog = GrfCheck(panel, "CBLog", 8, 60, 284, GetResString(1282));
    CBSpiegel = GrfCheck(panel, "CBSpiegel", 8, 84, 284, GetResString(1305));
    ConnectBindings();
    // CBLog has no row in the table, so ConnectBindings leaves it alone and it is connected here.
    connect(CBLog, &QAbstractButton::toggled, this, [this] { CBLogClick(); });
    // The question is a replaceable function, so it can be answered without a dialog on the
    // screen. By default it is a Yes/No message, and whatever is not Yes counts as No.
    AskRelativeLabels = [] {
        return AskMessageDlgRes(5509, 3876, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtInformation) ==
               mrYes;
    };
}

// The base fills the controls listed in the table; the logarithmic box is missing there and has to
// be set separately.
void TYFRM_YDTimeAxisScale::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    if (auto* scale = QuarvoCast<TYClass_YDTimeAxisScale>(FPropQuarvo)) CBLog->setChecked(scale->LogScale());
}

// Writes the logarithmic setting, but only once the labels are relative. With absolute labels it
// asks first, and Yes switches them over. Unticking the box later does not bring absolute labels
// back.
void TYFRM_YDTimeAxisScale::CBLogClick()
{
    if (FInSetup || !FPropQuarvo) return;
    TYClass_YDTimeLineAxis* axis = AxisAbove(FPropQuarvo);
    if (!axis) return;
    TYClass_YDTimeAxisText* labels = axis->AxisText();
    if (labels && labels->TextMode() != tatm_relative) {
        // An empty function counts as a refusal, just like the answer No, and neither the labels
        // nor the scale are changed.
        if (!AskRelativeLabels || !AskRelativeLabels()) {
            // The box shows the stored value again.
            SetupEdits();
            return;
        }
        // The labels change before the scale does, so a logarithmic scale is never stored while
        // the labels are still absolute.
        labels->SetTextMode(tatm_relative);
    }
    // Number 3 is the one left out of kTimeAxisScale, whose rows use 1, 2 and 4.
    FPropQuarvo->SetPropertyValue(3, CBLog->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_YDTimeAxisScale::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample numbers only fill the help picture; the guard keeps them from being handled as
    // edits.
    InSetupGuard([&] {
        EdMain->SetValue(10);
        EdHelp->SetValue(4);
    });
}

// ---- Time labels ----------------------------------------------------------------------------------

TYFRM_YDTimeAxisText::TYFRM_YDTimeAxisText(QWidget* Parent) : TYFRM_GrfBoundFrame(kTimeAxisText, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 180);
    CBDoDraw = GrfCheck(panel, "CBDoDraw", 8, 4, 284, GetResString(1276));
    RBModeAbs = GrfRadio(panel, "RBModeAbs", 8, 28, 284, GetResString(3402));
    LBFormat = GrfLabel(panel, "LBFormat", {26, 55, 80, 16}, GetResString(3376) + QLatin1Char(':'));
    EDFormat = GrfLineEdit(panel, "EDFormat", {110, 52, 182, 22});
    CBDoDrawStartEnd = GrfCheck(panel, "CBDoDrawStartEnd", 26, 78, 266, GetResString(3377));
    RBModeRel = GrfRadio(panel, "RBModeRel", 8, 102, 284, GetResString(3403));
    LBC = GrfLabel(panel, "LBC", {26, 129, 80, 16}, GetResString(3404) + QLatin1Char(':'));
    DRRel = NewChartTimeUnitList(panel, "DRRel", {110, 126, 120, 22});
    LBKomma = GrfLabel(panel, "LBKomma", {26, 157, 120, 16}, GetResString(1226) + QLatin1Char(':'));
    EdKomma = GrfSpin(panel, "EdKomma", {150, 154, 50, 22}, 0, 0, 5, 1, 1);
    ConnectBindings();
    // Choosing one mode switches the other button off, and both signal it. Only the button going
    // on is handled, so a change of mode posts one code.
    for (TQuarvoRadioButton* b : {RBModeAbs, RBModeRel})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) ModeClick();
        });
}

// The order matters: Enable reads the mode from RBModeAbs, so the stored mode has to be shown
// before it runs.
void TYFRM_YDTimeAxisText::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* labels = QuarvoCast<TYClass_YDTimeAxisText>(FPropQuarvo);
    if (!labels) return;
    (labels->TextMode() == tatm_absolute ? RBModeAbs : RBModeRel)->setChecked(true);
    Enable();
}

// Sets which controls fit the current mode. Absolute labels use the format and the start and end
// option, relative ones the time unit. Both FillEdits and ModeClick call it, so the state is the
// same after loading and after a click.
void TYFRM_YDTimeAxisText::Enable()
{
    TYClass_YDTimeLineAxis* axis = AxisAbove(FPropQuarvo);
    // A logarithmic scale rules out absolute labels, so that choice and its start and end option
    // are locked before the mode is looked at. Each step of the chain is tested, since an object
    // outside a time line has no axis above it.
    if (axis && axis->AxisScale() && axis->AxisScale()->LogScale()) {
        RBModeAbs->setEnabled(false);
        CBDoDrawStartEnd->setEnabled(false);
        return;
    }
    const bool absolute = RBModeAbs->isChecked();
    // Needed because an earlier call may have locked the button while the scale was logarithmic.
    RBModeAbs->setEnabled(true);
    EDFormat->setEnabled(absolute);
    CBDoDrawStartEnd->setEnabled(absolute);
    DRRel->setEnabled(!absolute);
}

// Stores the mode before updating the controls and posting the code. While FillEdits or the help
// picture sets the buttons under the setup guard, it returns without writing.
void TYFRM_YDTimeAxisText::ModeClick()
{
    auto* labels = QuarvoCast<TYClass_YDTimeAxisText>(FPropQuarvo);
    if (FInSetup || !labels) return;
    labels->SetTextMode(RBModeAbs->isChecked() ? tatm_absolute : tatm_relative);
    Enable();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_YDTimeAxisText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Shows the absolute mode with a sample date format. The guard keeps ModeClick from storing
    // the mode when RBModeAbs is checked here.
    InSetupGuard([&] {
        CBDoDraw->setChecked(true);
        RBModeAbs->setChecked(true);
        EDFormat->setText(QStringLiteral("DD.MM.YYYY"));
        DRRel->setCurrentIndex(int(tiaxrt_days));
    });
}
