/*
 * Fills small panels of quick settings from a bound property object and writes each edit back into
 * it. SetupEdits leads to FillEdits, which reads the object into the controls; a handler later
 * stores the control's value and calls PropertyChange with a code for what has to be redone.
 * FInSetup keeps values set by the program from being stored and posted as if a user had typed
 * them. Some frames cast the object to its own class, others reach it through property numbers,
 * and the simplest are built from tables of spin bindings. Dialogs are held as replaceable
 * functions.
 */
#include "ui/graphics/frames/FRM_QVCSettings.h"

#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_DLG_Range.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

// One entry for each frame class implemented here except TYFRM_QVC_SpinFrame, which needs a
// binding table to be constructed and serves as a base.
QUARVO_FRAME_IMPL(TYFRM_QVC_AxisParamBase)
QUARVO_FRAME_IMPL(TYFRM_QVC_AxisRangeBase)
QUARVO_FRAME_IMPL(TYFRM_QVC_AxisScale)
QUARVO_FRAME_IMPL(TYFRM_QVC_TimeLineStartRelative)
QUARVO_FRAME_IMPL(TYFRM_QVC_TimeLineAxisRange)
QUARVO_FRAME_IMPL(TYFRM_QVC_MFrameStartElevation)
QUARVO_FRAME_IMPL(TYFRM_QVC_SiteplanScale)
QUARVO_FRAME_IMPL(TYFRM_QVC_ScaleParamsHorScale)
QUARVO_FRAME_IMPL(TYFRM_QVC_ScaleParamsVerScale)
QUARVO_FRAME_IMPL(TYFRM_QVC_PrintPageStartNumber)
QUARVO_FRAME_IMPL(TYFRM_QVC_TimeLineTimeAxisScale)
QUARVO_FRAME_IMPL(TYFRM_QVC_MapRotation)
QUARVO_FRAME_IMPL(TYFRM_QVC_Coordinates)

namespace {

// A static inside the function exists from the first call on, so the dialog can be set even while
// other globals are still being initialised. It is empty until then.
TEditTimeAxisDate& TimeAxisDateDialog()
{
    static TEditTimeAxisDate dialog;
    return dialog;
}

// Gives the bound object as the class a frame expects. A null result means there is nothing to
// edit, and the callers test for it before reading or writing.
template <class T>
T* QsBound(TY_Quarvo* Object)
{
    return QuarvoCast<T>(Object);
}

}  // namespace

// Replaces the dialog for all time axis range frames; an empty function takes it away. Frames
// already built keep the enabled state their date fields got on construction.
void SetEditTimeAxisDate(TEditTimeAxisDate Dialog)
{
    TimeAxisDateDialog() = std::move(Dialog);
}

const TEditTimeAxisDate& EditTimeAxisDate()
{
    return TimeAxisDateDialog();
}

// Item 3 is months and shares the default, so an index outside the list, such as -1 for no
// selection, also gives months.
quint8 QVCTimeRangeOfItem(int Item)
{
    switch (Item) {
    case 0: return tiaxrt_minutes;
    case 1: return tiaxrt_hours;
    case 2: return tiaxrt_days;
    case 4: return tiaxrt_years;
    default: return tiaxrt_months;
    }
}

// Uses the stored value itself as the item index, so the tiaxrt constants have to run from minutes
// to years in the order of the box. A value outside them shows the months item.
int QVCItemOfTimeRange(int TimeRange)
{
    return TimeRange >= tiaxrt_minutes && TimeRange <= tiaxrt_years ? TimeRange : int(tiaxrt_months);
}

// The field cannot be typed into. Its owner, passed as Filter, watches for focus and double-click
// and opens a dialog instead.
QLineEdit* QVCDateField(QWidget* Parent, const char* Name, const QRect& Rect, QObject* Filter)
{
    QLineEdit* edit = GrfLineEdit(Parent, Name, Rect);
    edit->setReadOnly(true);
    edit->installEventFilter(Filter);
    return edit;
}

// The order of these five texts is tied to QVCTimeRangeOfItem and QVCItemOfTimeRange; moving one
// here means changing both. Clearing first lets the box be filled again without doubling its
// items.
void FillQVCTimeRangeItems(TQuarvoComboBox* Box)
{
    Box->clear();
    Box->addItems({GetResString(3401), QStringLiteral("Hours"), QStringLiteral("Days"), GetResString(3391),
                   QStringLiteral("Years")});
}

// ---- Axis parameter and axis range ----------------------------------------------------------------

TYFRM_QVC_AxisParamBase::TYFRM_QVC_AxisParamBase(bool WithFormula, QWidget* Parent)
    : TY3PropertyFrame(Parent), FWithFormula(WithFormula)
{
    // The formula row and the axis label row take 28 each, which makes the difference between the
    // heights 78 and 134.
    TQuarvoPanel* panel = CreateFramePanel(this, 260, WithFormula ? 134 : 78);
    LBCaption = GrfLabel(panel, "LBCaption", {8, 4, 244, 16}, QString());
    // Running top of the next row. Without the formula the decimals are at 22 and the range at 50;
    // with it they move to 50 and 78, and the axis label ends the panel at 104.
    int top = 22;
    if (WithFormula) {
        EDFormula = GrfLineEdit(panel, "EDFormula", QRect(8, top, 244, 22));
        // Read-only because the formula is changed through the macro dialog, which the event
        // filter opens.
        EDFormula->setReadOnly(true);
        EDFormula->installEventFilter(this);
        top += 28;
    }
    LBDecimals =
        GrfLabel(panel, "LBDecimals", {8, top + 3, 120, 16}, GrfLabelColon(QStringLiteral("Decimal points")));
    SEDecimals = GrfSpin(panel, "SEDecimals", {132, top, 50, 22}, 0, 0, 5, 1, 1);
    top += 28;
    CBUserRange =
        GrfCheck(panel, "CBUserRange", {8, top, 200, 20}, QStringLiteral("Define presentation area"));
    SBRange = GrfSpeedButton(panel, "SBRange", 228, top - 1, 0, 0, [this] { RangeClick(); });
    // The three dots of the other dialog buttons, not a glyph of the list.
    SBRange->setIcon(QIcon());
    SBRange->setText(QStringLiteral("..."));
    top += 26;
    if (WithFormula) {
        LBAxisLabel = GrfLabel(panel, "LBAxisLabel", {8, top + 3, 80, 16}, QStringLiteral("Axis labels"));
        EDAxisLabel = GrfLineEdit(panel, "EDAxisLabel", QRect(92, top, 160, 22));
        // The signal also comes when the program sets the text, so AxisLabelChange has to check
        // FInSetup.
        connect(EDAxisLabel, &QLineEdit::textChanged, this, [this] { AxisLabelChange(); });
    }
    // Held as a function so that a caller can put another range input in its place. RangeClick
    // does nothing when it is empty.
    EditRange = [](double& From, double& To, bool FocusTo, QPoint At) {
        return EditRangeDlg(From, To, FocusTo, At);
    };
    // Uses clicked and not toggled, so setting the check in FillEdits cannot open the range
    // dialog.
    connect(CBUserRange, &QCheckBox::clicked, this, [this] { UserRangeClick(); });
    GrfOnSpinChange(SEDecimals, this, [this] { DecimalsChange(); });
}

// Decimals and range are read through property numbers that a derived class sets, so one frame
// serves settings of different classes. Formula and axis label need the concrete class and are
// filled only if their fields were created.
void TYFRM_QVC_AxisParamBase::FillEdits()
{
    if (!FPropQuarvo) return;
    LBCaption->setText(FPropQuarvo->GetUserClassName());
    if (auto* c = QsBound<TYClass_QVC_AxisParamBase>(FPropQuarvo); c && FWithFormula) {
        EDFormula->setText(c->Formula());
        EDAxisLabel->setText(c->AxisLabel());
    }
    SEDecimals->SetValue(FPropQuarvo->GetPVByte(FDecimalsID));
    CBUserRange->setChecked(FPropQuarvo->GetPVBoolean(FUserRangeID));
    SBRange->setEnabled(CBUserRange->isChecked());
}

void TYFRM_QVC_AxisParamBase::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    switch (HelpCtrlClassMode) {
    case 1: LBCaption->setText(QStringLiteral("X-Axis parameter")); break;
    case 2: LBCaption->setText(QStringLiteral("Y-Axis parameter")); break;
    case 3: LBCaption->setText(QStringLiteral("Left axis")); break;
    case 4: LBCaption->setText(QStringLiteral("Right axis")); break;
    default: LBCaption->setText(QStringLiteral("X-axis")); break;
    }
    // The field exists only in the variant with a formula, hence the test for null.
    if (EDFormula) EDFormula->setText(QStringLiteral("$WST:WSTABS$"));
}

// The double-click reopens the dialog when the field already has the focus and no new FocusIn
// would come. The event is passed on afterwards, so the field still handles it as usual.
bool TYFRM_QVC_AxisParamBase::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == EDFormula &&
        (Event->type() == QEvent::FocusIn || Event->type() == QEvent::MouseButtonDblClick))
        FormulaEnter();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Edits a copy of the formula, so cancelling leaves the setting and the field as they were and
// posts nothing.
void TYFRM_QVC_AxisParamBase::FormulaEnter()
{
    auto* c = QsBound<TYClass_QVC_AxisParamBase>(FPropQuarvo);
    if (FInSetup || !c) return;
    QString macro = c->Formula();
    if (EditMacroTextDlg(c, 1, c->GetUserClassName(), TEditMacroType(0), macro, GetCenterPos())) {
        // Guarded so that showing the accepted text is not taken for a user's edit.
        InSetupGuard([&] { EDFormula->setText(macro); });
        c->SetFormula(EDFormula->text());
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // Done after cancelling too: a field that kept the focus would get FocusIn again when its
    // window is activated, and the dialog would come back.
    SetFocusToTreeView();
}

void TYFRM_QVC_AxisParamBase::DecimalsChange()
{
    if (FInSetup || !FPropQuarvo) return;
    // Rounded and limited before the cast to a byte, which would otherwise wrap: 300 becomes 255
    // and not 44.
    FPropQuarvo->SetPVByte(FDecimalsID, quint8(std::clamp<long>(std::lround(SEDecimals->Value()), 0, 255)));
    PropertyChange(GrfChange::Recalculate);
}

// Runs for each change of the text, so the label is stored and the graphic recalculated while the
// user types.
void TYFRM_QVC_AxisParamBase::AxisLabelChange()
{
    auto* c = QsBound<TYClass_QVC_AxisParamBase>(FPropQuarvo);
    if (FInSetup || !c) return;
    c->SetAxisLabel(EDAxisLabel->text());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_QVC_AxisParamBase::UserRangeClick()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVBoolean(FUserRangeID, CBUserRange->isChecked());
    // Enabled before RangeClick below, which places the dialog by this button.
    SBRange->setEnabled(CBUserRange->isChecked());
    // Switched on, the range is asked for at once; its end posts the code.
    if (CBUserRange->isChecked())
        RangeClick();
    else
        PropertyChange(GrfChange::RecalculatePictures);
}

// Also called by UserRangeClick right after the range is switched on.
void TYFRM_QVC_AxisParamBase::RangeClick()
{
    if (FInSetup || !FPropQuarvo || !EditRange) return;
    double from = FPropQuarvo->GetPVReal(FVonID);
    double to = FPropQuarvo->GetPVReal(FBisID);
    // The dialog opens two pixels below the button's lower left corner.
    const QPoint at = SBRange->mapToGlobal(QPoint(0, SBRange->height() + 2));
    if (EditRange(from, to, false, at)) {
        FPropQuarvo->SetPVReal(FVonID, from);
        FPropQuarvo->SetPVReal(FBisID, to);
    }
    // Posted after cancelling as well, because the click that led here may have just switched the
    // user range on, and that change still has to be drawn.
    PropertyChange(GrfChange::RecalculatePictures);
}

// The plain variant without formula and axis label. It tells the base which properties to use.
TYFRM_QVC_AxisRangeBase::TYFRM_QVC_AxisRangeBase(QWidget* Parent) : TYFRM_QVC_AxisParamBase(false, Parent)
{
    // The numbers of the range setting's properties as GetPV and SetPV take them. They have to be
    // set before FillEdits first runs.
    FUserRangeID = 1;
    FVonID = 2;
    FBisID = 3;
    FDecimalsID = 4;
}

void TYFRM_QVC_AxisRangeBase::FillEdits()
{
    TYFRM_QVC_AxisParamBase::FillEdits();
    // Replaces the caption the base has just set by the same name with a colon.
    if (FPropQuarvo) LBCaption->setText(GrfLabelColon(FPropQuarvo->GetUserClassName()));
}

void TYFRM_QVC_AxisRangeBase::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // Calls the frame class above the direct base, since that base would put its own captions in
    // place of these.
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    switch (HelpCtrlClassMode) {
    case 1: LBCaption->setText(QStringLiteral("X-Axis range:")); break;
    case 2: LBCaption->setText(QStringLiteral("Y-Axis range:")); break;
    default: LBCaption->setText(QStringLiteral("X-axis:")); break;
    }
}

// ---- Axis divisions -------------------------------------------------------------------------------

TYFRM_QVC_AxisScale::TYFRM_QVC_AxisScale(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // Two ways to divide the axis exclude each other: a step width or a number of main divisions.
    // The help ticks apply to both.
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 90);
    RBStep = GrfRadio(panel, "RBStep", 8, 6, 150, GrfLabelColon(QStringLiteral("Main divisions")));
    SEStep = GrfSpin(panel, "SEStep", {162, 4, 90, 22}, 6, 0, 1000000, 1, 0);
    LBOr = GrfLabel(panel, "LBOr", {26, 28, 40, 14}, QStringLiteral("or"));
    RBMainTick =
        GrfRadio(panel, "RBMainTick", 8, 42, 150, GrfLabelColon(QStringLiteral("Number of main divisions")));
    SEMainTick = GrfSpin(panel, "SEMainTick", {162, 40, 50, 22}, 0, 1, 50, 1, 2);
    LBHelpTick = GrfLabel(panel, "LBHelpTick", {8, 69, 150, 16}, QStringLiteral("Help ticks:"));
    SEHelpTick = GrfSpin(panel, "SEHelpTick", {162, 66, 50, 22}, 0, 0, 50, 1, 2);
    // Both buttons lead to the same handler, which reads the resulting state and need not know
    // which was clicked.
    connect(RBStep, &QRadioButton::clicked, this, [this] { RadioClick(); });
    connect(RBMainTick, &QRadioButton::clicked, this, [this] { RadioClick(); });
    GrfOnSpinChange(SEStep, this, [this] {
        if (auto* c = QsBound<TYClass_QVC_AxisScale>(FPropQuarvo); c && !FInSetup) {
            c->SetStep(SEStep->Value());
            PropertyChange(GrfChange::RecalculatePictures);
        }
    });
    GrfOnSpinChange(SEMainTick, this, [this] {
        if (auto* c = QsBound<TYClass_QVC_AxisScale>(FPropQuarvo); c && !FInSetup) {
            // CheckedValue keeps to the spin's limits of 1 to 50, so the cast to a byte loses
            // nothing.
            c->SetMainTick(quint8(std::lround(SEMainTick->CheckedValue())));
            PropertyChange(GrfChange::RecalculatePictures);
        }
    });
    GrfOnSpinChange(SEHelpTick, this, [this] {
        if (auto* c = QsBound<TYClass_QVC_AxisScale>(FPropQuarvo); c && !FInSetup) {
            c->SetHelpTick(quint8(std::lround(SEHelpTick->CheckedValue())));
            PropertyChange(GrfChange::RecalculatePictures);
        }
    });
}

// Checking a radio button in code sends no clicked, so RadioClick does not run and SetStatus has
// to be called here.
void TYFRM_QVC_AxisScale::FillEdits()
{
    auto* c = QsBound<TYClass_QVC_AxisScale>(FPropQuarvo);
    if (!c) return;
    SEStep->SetValue(c->Step());
    SEMainTick->SetValue(c->MainTick());
    SEHelpTick->SetValue(c->HelpTick());
    (c->UseMainTick() ? RBMainTick : RBStep)->setChecked(true);
    SetStatus();
}

// Leaves just the value field of the chosen way open; the other keeps its number but cannot be
// changed.
void TYFRM_QVC_AxisScale::SetStatus()
{
    SEStep->setEnabled(RBStep->isChecked());
    SEMainTick->setEnabled(RBMainTick->isChecked());
}

// Stores the choice before posting, so the recalculation already finds it. Both numbers stay in
// the setting, and switching back brings the earlier one into use again.
void TYFRM_QVC_AxisScale::RadioClick()
{
    auto* c = QsBound<TYClass_QVC_AxisScale>(FPropQuarvo);
    if (FInSetup || !c) return;
    c->SetUseMainTick(RBMainTick->isChecked());
    SetStatus();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_QVC_AxisScale::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard keeps the sample values out of a bound setting.
    InSetupGuard([&] {
        SEStep->SetValue(10);
        SEMainTick->SetValue(5);
        RBMainTick->setChecked(true);
        SetStatus();
    });
}

// ---- Time line ------------------------------------------------------------------------------------

TYFRM_QVC_TimeLineStartRelative::TYFRM_QVC_TimeLineStartRelative(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 50);
    LBCaption = GrfLabel(panel, "LBCaption", {8, 4, 244, 16}, GetResStringColon(3572));
    // The count is held in a byte: the spin offers what it can hold.
    SEStartRelative = GrfSpin(panel, "SEStartRelative", {8, 22, 60, 22}, 0, 1, 255, 1, 2);
    CBType = new TQuarvoComboBox(panel);
    CBType->setObjectName(QStringLiteral("CBType"));
    CBType->setGeometry(74, 22, 120, 22);
    FillQVCTimeRangeItems(CBType);
    GrfOnSpinChange(SEStartRelative, this, [this] {
        if (auto* c = QsBound<TYClass_QVC_TimeLineStartRelative>(FPropQuarvo); c && !FInSetup) {
            c->SetStartRelative(quint8(std::lround(SEStartRelative->CheckedValue())));
            PropertyChange(GrfChange::RecalculatePictures);
        }
    });
    // Sent for a user's choice alone, so setCurrentIndex in FillEdits and in the help view does
    // not come back here.
    connect(CBType, &QComboBox::activated, this, [this](int Item) {
        if (auto* c = QsBound<TYClass_QVC_TimeLineStartRelative>(FPropQuarvo); c && !FInSetup) {
            c->SetStartRelativeType(TTimeRange(QVCTimeRangeOfItem(Item)));
            PropertyChange(GrfChange::RecalculatePictures);
        }
    });
}

void TYFRM_QVC_TimeLineStartRelative::FillEdits()
{
    auto* c = QsBound<TYClass_QVC_TimeLineStartRelative>(FPropQuarvo);
    if (!c) return;
    SEStartRelative->SetValue(c->StartRelative());
    // Read as a bare byte through its property number, so a value outside the known ranges reaches
    // the conversion and shows as months.
    CBType->setCurrentIndex(QVCItemOfTimeRange(c->GetPVByte(1)));
}

void TYFRM_QVC_TimeLineStartRelative::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        SEStartRelative->SetValue(5);
        // Item 3 is months, so the help view reads "5 months".
        CBType->setCurrentIndex(3);
    });
}

TYFRM_QVC_TimeLineAxisRange::TYFRM_QVC_TimeLineAxisRange(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 60);
    LBStart = GrfLabel(panel, "LBStart", {8, 7, 80, 16}, GrfLabelColon(QStringLiteral("Start time")));
    LBEnd = GrfLabel(panel, "LBEnd", {8, 35, 80, 16}, GrfLabelColon(QStringLiteral("End time")));
    EDStart = QVCDateField(panel, "EDStart", {92, 4, 160, 22}, this);
    EDEnd = QVCDateField(panel, "EDEnd", {92, 32, 160, 22}, this);
    // Without the chart frames' dialog nothing can change the dates.
    for (QLineEdit* e : {EDStart, EDEnd})
        e->setEnabled(bool(EditTimeAxisDate()));
}

void TYFRM_QVC_TimeLineAxisRange::FillEdits()
{
    auto* c = QsBound<TYClass_QVC_TimeLineAxisRange>(FPropQuarvo);
    if (!c) return;
    EDStart->setText(DateTimeToOrderedStr(c->StartAbsolute()));
    EDEnd->setText(DateTimeToOrderedStr(c->EndAbsolute()));
}

// Both fields share this filter, and the watched object tells which date is meant.
bool TYFRM_QVC_TimeLineAxisRange::eventFilter(QObject* Watched, QEvent* Event)
{
    if ((Watched == EDStart || Watched == EDEnd) &&
        (Event->type() == QEvent::FocusIn || Event->type() == QEvent::MouseButtonDblClick))
        EditDate(Watched == EDEnd);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_QVC_TimeLineAxisRange::EditDate(bool End)
{
    auto* c = QsBound<TYClass_QVC_TimeLineAxisRange>(FPropQuarvo);
    // Fetched at each call, so the dialog set last is the one that opens.
    const TEditTimeAxisDate& dialog = EditTimeAxisDate();
    if (FInSetup || !c || !dialog) return;
    QLineEdit* field = End ? EDEnd : EDStart;
    // A copy goes to the dialog. If it is cancelled, the function returns before anything is
    // stored, shown or posted.
    double value = End ? c->EndAbsolute() : c->StartAbsolute();
    if (!dialog(value, field->mapToGlobal(QPoint(0, 0)))) return;
    if (End)
        c->SetEndAbsolute(value);
    else
        c->SetStartAbsolute(value);
    InSetupGuard([&] { field->setText(DateTimeToOrderedStr(value)); });
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_QVC_TimeLineAxisRange::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Monday of the second week of February last year; 1 January this year.
    const QDate today = QuarvoToday();
    // Going back from 8 February to the Monday of its week ends between 2 and 8 February. In 2024
    // the 8th is a Thursday, day 4, so 1 - 4 = -3 days lead to Monday the 5th.
    QDate start(today.year() - 1, 2, 8);
    start = start.addDays(1 - start.dayOfWeek());
    // Both start at 0, so a failed conversion still leaves a defined value to show.
    double startValue = 0, endValue = 0;
    TryEncodeDate(start.year(), start.month(), start.day(), startValue);
    TryEncodeDate(today.year(), 1, 1, endValue);
    EDStart->setText(DateTimeToOrderedStr(startValue));
    EDEnd->setText(DateTimeToOrderedStr(endValue));
}

// ---- Start elevation ------------------------------------------------------------------------------

TYFRM_QVC_MFrameStartElevation::TYFRM_QVC_MFrameStartElevation(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 32);
    LBCaption =
        GrfLabel(panel, "LBCaption", {8, 7, 110, 16}, GrfLabelColon(QStringLiteral("Start elevation")));
    SEElevation = GrfSpin(panel, "SEElevation", {122, 4, 100, 22}, 2, 0, 0, 10, 0);
    // Nothing can be typed into the spin; focusing it opens the input dialog, which takes values
    // from -100000 to 100000 with two decimals.
    SEElevation->SetEditorEnabled(false);
    SEElevation->installEventFilter(this);
    LBUnit = GrfLabel(panel, "LBUnit", {228, 7, 24, 16}, QStringLiteral("m"));
    // Replaceable like the range input above. The value goes in and out by reference, and false
    // means cancelled.
    InputElevation = [](double& Value, QPoint At) {
        return InputRealDlg(Value, GrfLabelColon(QStringLiteral("Start elevation")), QStringLiteral("[m] :"),
                            -100000, 100000, 2, 10, At);
    };
}

void TYFRM_QVC_MFrameStartElevation::FillEdits()
{
    if (auto* c = QsBound<TYClass_QVC_MFrameStartElevation>(FPropQuarvo))
        SEElevation->SetValue(c->StartElevation());
}

// Focus is the one event that opens this dialog; there is no double-click as in the read-only text
// fields.
bool TYFRM_QVC_MFrameStartElevation::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == SEElevation && Event->type() == QEvent::FocusIn) ElevationEnter();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_QVC_MFrameStartElevation::ElevationEnter()
{
    auto* c = QsBound<TYClass_QVC_MFrameStartElevation>(FPropQuarvo);
    if (FInSetup || !c || !InputElevation) return;
    double value = c->StartElevation();
    if (InputElevation(value, SEElevation->mapToGlobal(QPoint(0, 0)))) {
        c->SetStartElevation(value);
        // The new value is already stored, so the guard merely stops the spin from reporting it a
        // second time.
        InSetupGuard([&] { SEElevation->SetValue(value); });
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // Taking the focus away, after cancelling too, is also what makes the next click on the spin
    // send the FocusIn that opens the dialog.
    SetFocusToTreeView();
}

void TYFRM_QVC_MFrameStartElevation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { SEElevation->SetValue(0); });
}

// ---- Site plan ------------------------------------------------------------------------------------

TYFRM_QVC_SiteplanScale::TYFRM_QVC_SiteplanScale(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 88);
    LBScale = GrfLabel(panel, "LBScale", {8, 7, 60, 16}, QStringLiteral("Scale"));
    LBScale1 = GrfLabel(panel, "LBScale1", {70, 7, 20, 16}, QStringLiteral("1:"));
    SEScale = GrfSpin(panel, "SEScale", {92, 4, 110, 22}, 0, 1, 100000000, 100, 9);
    LBMinX = GrfLabel(panel, "LBMinX", {8, 35, 60, 16}, QStringLiteral("Min") + QStringLiteral(" X:"));
    SEMinX = GrfSpin(panel, "SEMinX", {92, 32, 160, 22}, 3, 0, 0, 100, 20);
    LBMinY = GrfLabel(panel, "LBMinY", {8, 63, 60, 16}, QStringLiteral("Min") + QStringLiteral(" Y:"));
    SEMinY = GrfSpin(panel, "SEMinY", {92, 60, 160, 22}, 3, 0, 0, 100, 20);
    BTReset = new TQuarvoButton(panel);
    BTReset->setObjectName(QStringLiteral("BTReset"));
    BTReset->setGeometry(206, 4, 46, 22);
    BTReset->setText(QStringLiteral("Reset"));
    GrfOnSpinChange(SEScale, this, [this] {
        if (auto* c = QsBound<TYClass_QVC_SiteplanScale>(FPropQuarvo); c && !FInSetup) {
            // The scale is kept as a double but always holds a whole number: 2500.4 is stored as
            // 2500.
            c->SetMapScale(double(std::lround(SEScale->CheckedValue())));
            PropertyChange(GrfQuickViewChange::SitePlanScale);
        }
    });
    GrfOnSpinChange(SEMinX, this, [this] {
        if (auto* c = QsBound<TYClass_QVC_SiteplanScale>(FPropQuarvo); c && !FInSetup) {
            c->SetMinX(SEMinX->Value());
            // Both start coordinates post the same code, while the scale has its own, so the
            // receiver can tell a shifted plan from a rescaled one.
            PropertyChange(GrfQuickViewChange::SitePlanStart);
        }
    });
    GrfOnSpinChange(SEMinY, this, [this] {
        if (auto* c = QsBound<TYClass_QVC_SiteplanScale>(FPropQuarvo); c && !FInSetup) {
            c->SetMinY(SEMinY->Value());
            PropertyChange(GrfQuickViewChange::SitePlanStart);
        }
    });
    // Changes neither the setting nor the spins and just posts the request. New values show up
    // here when the frame is filled again.
    connect(BTReset, &QPushButton::clicked, this, [this] {
        if (!FInSetup) PropertyChange(GrfQuickViewChange::SitePlanScaleReset);
    });
}

void TYFRM_QVC_SiteplanScale::FillEdits()
{
    auto* c = QsBound<TYClass_QVC_SiteplanScale>(FPropQuarvo);
    if (!c) return;
    SEScale->SetValue(c->MapScale());
    SEMinX->SetValue(c->MinX());
    SEMinY->SetValue(c->MinY());
    // A setting without a positive StartStep gets steps of 100, as a step of zero would leave the
    // spin buttons without effect.
    const double step = c->StartStep > 0 ? c->StartStep : 100;
    SEMinX->SetIncrement(step);
    SEMinY->SetIncrement(step);
}

// The value 10 asks this frame to read its setting again. It goes through SetupEdits and not
// straight to FillEdits, so the refill counts as setup.
void TYFRM_QVC_SiteplanScale::RefreshPropertyFrameData(int Param)
{
    TY3PropertyFrame::RefreshPropertyFrameData(Param);
    if (Param == 10) SetupEdits();
}

void TYFRM_QVC_SiteplanScale::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        SEScale->SetValue(2000);
        SEMinX->SetValue(100);
        SEMinY->SetValue(200);
    });
}

// ---- The simple quick-setting frames ---------------------------------------------------------------

namespace {

// Marks a binding without a sample value for the help view. NaN equals nothing, not even itself,
// so it has to be tested with isnan.
constexpr double kNoSample = std::numeric_limits<double>::quiet_NaN();

// The values of a row are control name, property number, stored type, minimum, maximum, step,
// decimals, text length, Unclamped, change code, help sample and rectangle.
const TQVCSpinBinding kHorScaleRows[] = {
    {"SEScale", 1, TQVCSpinType::Word32, 1, 1000000, 1, 0, 7, false, 206, 20, {30, 22, 90, 22}},
};
// Differs from the horizontal scale in its step of 10 and its sample of 100; limits and code are
// the same.
const TQVCSpinBinding kVerScaleRows[] = {
    {"SEScale", 1, TQVCSpinType::Word32, 1, 1000000, 10, 0, 7, false, 206, 100, {30, 22, 90, 22}},
};
// StartNumber is 16 bits wide: the spin offers what it can hold.
const TQVCSpinBinding kPrintPageRows[] = {
    {"SEStartNumber", 1, TQVCSpinType::Word16, 1, 65535, 1, 0, 7, false, 202, kNoSample, {8, 22, 90, 22}},
};
// Each row posts its own code, 202 for the main ticks and 201 for the help ticks, so the two edits
// can be handled differently.
const TQVCSpinBinding kTimeAxisScaleRows[] = {
    {"SEMainTick", 1, TQVCSpinType::Byte, 2, 50, 1, 0, 2, false, 202, 10, {200, 4, 52, 22}},
    {"SEHelpTick", 2, TQVCSpinType::Byte, 0, 50, 1, 0, 2, false, 201, 4, {200, 32, 52, 22}},
};
// Unclamped makes SpinChanged read the plain Value(), so 0 to 359 is not applied again there; what
// is stored is rounded and kept within 16 bits.
const TQVCSpinBinding kMapRotationRows[] = {
    {"SEAngle", 1, TQVCSpinType::Word16, 0, 359, 1, 0, 0, true, 203, kNoSample, {8, 22, 70, 22}},
};
// Code 0 means that nothing is posted: the coordinates are stored silently. As reals they are
// neither rounded nor limited.
const TQVCSpinBinding kCoordinatesRows[] = {
    {"SEX", 1, TQVCSpinType::Real, 0, 0, 100, 3, 20, true, 0, 1000, {30, 4, 160, 22}},
    {"SEY", 2, TQVCSpinType::Real, 0, 0, 100, 3, 20, true, 0, 2000, {30, 32, 160, 22}},
};

// Largest number each stored type can hold. Real has no such limit here and gives infinity.
double TypeMax(TQVCSpinType Type)
{
    switch (Type) {
    case TQVCSpinType::Byte: return 255;
    case TQVCSpinType::Word16: return 65535;
    case TQVCSpinType::Word32: return 4294967295.0;
    case TQVCSpinType::Real: break;
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace

// Brings a spin value into the range of its stored type, so the cast that follows cannot overflow.
// For 16 bits 12.5 becomes 13, -3 becomes 0 and 70000 becomes 65535; a real passes unchanged.
double QVCSpinStoredValue(const TQVCSpinBinding& Binding, double Value)
{
    if (Binding.Type == TQVCSpinType::Real) return Value;
    return std::clamp(std::round(Value), 0.0, TypeMax(Binding.Type));
}

// The span refers to the caller's table without copying it, so the table has to outlive the frame.
// The constant tables above do.
TYFRM_QVC_SpinFrame::TYFRM_QVC_SpinFrame(std::span<const TQVCSpinBinding> Bindings, int Width, int Height,
                                         QWidget* Parent)
    : TY3PropertyFrame(Parent), FBindings(Bindings)
{
    FPanel = CreateFramePanel(this, Width, Height);
    for (std::size_t row = 0; row < FBindings.size(); ++row) {
        const TQVCSpinBinding& b = FBindings[row];
        TQuarvoSpinEdit* spin =
            GrfSpin(FPanel, b.Control, b.Rect, b.Decimals, b.Min, b.Max, b.Step, b.MaxLength);
        spin->setProperty("quarvoIdent", b.Ident);
        // Spins are kept in table order, so one row number finds both the binding and its control.
        FSpins.push_back(spin);
        // The row is captured by value, giving each spin the number it had in this pass of the
        // loop.
        GrfOnSpinChange(spin, this, [this, row] { SpinChanged(row); });
    }
}

// Reads each property with the getter of its declared type, so the type in the table has to match
// that of the property.
void TYFRM_QVC_SpinFrame::FillEdits()
{
    if (!FPropQuarvo) return;
    for (std::size_t row = 0; row < FBindings.size(); ++row) {
        const TQVCSpinBinding& b = FBindings[row];
        double value = 0;
        switch (b.Type) {
        case TQVCSpinType::Byte: value = FPropQuarvo->GetPVByte(b.Ident); break;
        case TQVCSpinType::Word16: value = FPropQuarvo->GetPVWord16(b.Ident); break;
        case TQVCSpinType::Word32: value = FPropQuarvo->GetPVWord32(b.Ident); break;
        case TQVCSpinType::Real: value = FPropQuarvo->GetPVReal(b.Ident); break;
        }
        FSpins[row]->SetValue(value);
    }
}

// Serves all spins of all table frames: the row gives the property to write, the type that selects
// the setter and the code to post.
void TYFRM_QVC_SpinFrame::SpinChanged(std::size_t Row)
{
    if (FInSetup || !FPropQuarvo) return;
    const TQVCSpinBinding& b = FBindings[Row];
    TQuarvoSpinEdit* spin = FSpins[Row];
    // Rounded and limited for the type here, so the casts below just change the type and not the
    // number.
    const double value = QVCSpinStoredValue(b, b.Unclamped ? spin->Value() : spin->CheckedValue());
    switch (b.Type) {
    case TQVCSpinType::Byte: FPropQuarvo->SetPVByte(b.Ident, quint8(value)); break;
    case TQVCSpinType::Word16: FPropQuarvo->SetPVWord16(b.Ident, quint16(value)); break;
    case TQVCSpinType::Word32: FPropQuarvo->SetPVWord32(b.Ident, quint32(value)); break;
    case TQVCSpinType::Real: FPropQuarvo->SetPVReal(b.Ident, value); break;
    }
    if (b.Code != 0) PropertyChange(b.Code);
}

void TYFRM_QVC_SpinFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        // Rows without a sample are left as they are. The guard keeps the sample values from going
        // through SpinChanged into a bound setting.
        for (std::size_t row = 0; row < FBindings.size(); ++row)
            if (!std::isnan(FBindings[row].HelpSample)) FSpins[row]->SetValue(FBindings[row].HelpSample);
    });
}

TYFRM_QVC_ScaleParamsHorScale::TYFRM_QVC_ScaleParamsHorScale(QWidget* Parent)
    : TYFRM_QVC_SpinFrame(kHorScaleRows, 260, 50, Parent)
{
    GrfLabel(Panel(), "LBCaption", {8, 4, 244, 16}, GetResString(3239));
    // Stands left of the spin, which starts at 30 in the table, so the two read as "1: 100".
    GrfLabel(Panel(), "LBScale1", {8, 25, 20, 16}, QStringLiteral("1:"));
}

TYFRM_QVC_ScaleParamsVerScale::TYFRM_QVC_ScaleParamsVerScale(QWidget* Parent)
    : TYFRM_QVC_SpinFrame(kVerScaleRows, 260, 50, Parent)
{
    GrfLabel(Panel(), "LBCaption", {8, 4, 244, 16}, GetResString(3573));
    GrfLabel(Panel(), "LBScale1", {8, 25, 20, 16}, QStringLiteral("1:"));
}

TYFRM_QVC_PrintPageStartNumber::TYFRM_QVC_PrintPageStartNumber(QWidget* Parent)
    : TYFRM_QVC_SpinFrame(kPrintPageRows, 260, 50, Parent)
{
    GrfLabel(Panel(), "LBCaption", {8, 4, 244, 16},
             GrfLabelColon(QStringLiteral("Start with page print number")));
}

TYFRM_QVC_TimeLineTimeAxisScale::TYFRM_QVC_TimeLineTimeAxisScale(QWidget* Parent)
    : TYFRM_QVC_SpinFrame(kTimeAxisScaleRows, 260, 60, Parent)
{
    // Has a caption of its own as a window title, because its two labels name the rows and not the
    // whole frame.
    setWindowTitle(QStringLiteral("Axis scale time axis"));
    GrfLabel(Panel(), "LBMainTick", {8, 7, 188, 16},
             GrfLabelColon(GetResString(3191) + QStringLiteral(" (~)")));
    GrfLabel(Panel(), "LBHelpTick", {8, 35, 188, 16}, GetResString(1227));
}

TYFRM_QVC_MapRotation::TYFRM_QVC_MapRotation(QWidget* Parent)
    : TYFRM_QVC_SpinFrame(kMapRotationRows, 260, 50, Parent)
{
    GrfLabel(Panel(), "LBCaption", {8, 4, 244, 16}, GrfLabelColon(GetResString(10215)));
}

// The two coordinates can be edited in place or, when a field of the embedded frame gets the
// focus, in a dialog showing this frame again.
TYFRM_QVC_Coordinates::TYFRM_QVC_Coordinates(QWidget* Parent)
    : TYFRM_QVC_SpinFrame(kCoordinatesRows, 260, 60, Parent)
{
    GrfLabel(Panel(), "LBX", {8, 7, 20, 16}, QStringLiteral("X:"));
    GrfLabel(Panel(), "LBY", {8, 35, 20, 16}, QStringLiteral("Y:"));
    // Held as a function so that the dialog can be replaced or, when empty, left out.
    ShowAsDialog = [this] { return ExecuteAsDialog(321); };
    for (std::size_t row = 0; row < Bindings().size(); ++row) {
        // The typing field takes the focus (the spin itself when it has none).
        QLineEdit* line = BoundSpin(row)->findChild<QLineEdit*>();
        line ? line->installEventFilter(this) : BoundSpin(row)->installEventFilter(this);
    }
}

// FocusIn arrives at the typing field inside the spin, so the row is found by ancestry as well as
// by the spin itself.
bool TYFRM_QVC_Coordinates::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (Event->type() == QEvent::FocusIn && widget)
        for (std::size_t row = 0; row < Bindings().size(); ++row)
            if (widget == BoundSpin(row) || BoundSpin(row)->isAncestorOf(widget)) {
                SpinEnter();
                // A widget belongs to one spin at most, and stopping here keeps one focus event
                // from opening the dialog twice.
                break;
            }
    return TYFRM_QVC_SpinFrame::eventFilter(Watched, Event);
}

void TYFRM_QVC_Coordinates::SpinEnter()
{
    // The dialog shows a copy of this frame: that one edits in place.
    if (FInSetup || InDialog() || !FPropQuarvo || !ShowAsDialog) return;
    // Reached from the embedded frame alone. Without the InDialog test the copy's first focused
    // field would open a further dialog, and so on.
    ShowAsDialog();
}
