/*
 * Lets a user edit the start and end of a time range and shows the span that results from them.
 * FillEdits loads the stored range into the controls; the handlers for type, count, unit and
 * rounding each write one value back and call Changed, which refreshes labels and enabling and
 * then posts a recalculation. Refresh gets the data's first and last time from the virtual
 * DataSpan, and the range that DataSpan names computes the effective span. The two derived frames
 * replace DataSpan, and the Stiff frame adds a choice of record. FInSetup marks changes made by
 * the program: while it is set, the handlers return without writing.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeAxisRange.h"

#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_YDTimeAxisRange)
QUARVO_FRAME_IMPL(TYFRM_YDStiffTimeRange)
QUARVO_FRAME_IMPL(TYFRM_YDTimeRangeAxisSum)

namespace {

// The start panel covers 0 to 150 and the end panel 150 to 326, so anything a derived frame adds
// begins at 326. A control added to either panel has to raise that panel's height here, and the
// parts below move along.
constexpr int kPanelWidth = 300;
constexpr int kStartHeight = 150;
constexpr int kEndHeight = 176;

TQuarvoPanel* SubPanel(QWidget* Parent, const char* Name, int Top, int Height)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QString::fromLatin1(Name));
    p->setGeometry(0, Top, kPanelWidth, Height);
    return p;
}

// Headings and effective dates both begin in the valid colour. Refresh recolours only LBStartDate
// and LBEndDate, so the headings keep theirs.
TQuarvoLabel* BoldNavy(QWidget* Parent, const char* Name, const QRect& Rect, const QString& Text)
{
    TQuarvoLabel* l = GrfLabel(Parent, Name, Rect, Text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    SetChartValidColour(l, true);
    return l;
}

// 1 January of the year, or the Monday of the year's second week of Month.
double DemoDate(int Year, int Month, bool SecondMonday)
{
    QDate d(Year, Month, 1);
    if (SecondMonday) {
        d = QDate(Year, Month, 8);
        // Qt counts Monday as day 1, so this steps back to the Monday of the week that holds the
        // 8th, which falls on the 2nd to the 8th. For February 2024 the 8th is a Thursday (day 4),
        // and 1 - 4 = -3 days gives Monday the 5th.
        d = d.addDays(1 - d.dayOfWeek());
    }
    double value = 0;
    TryEncodeDate(d.year(), d.month(), d.day(), value);
    return value;
}

QString InParentheses(const QString& Text)
{
    return QLatin1Char('(') + Text + QLatin1Char(')');
}

}  // namespace

TYFRM_YDTimeAxisRange::TYFRM_YDTimeAxisRange(QWidget* Parent) : TYFRM_YDTimeAxisRange(Parent, 0) {}

// Builds all controls and connects them last, so filling the unit lists or setting spin limits
// during construction runs no handler. ExtraHeight only lengthens the outer panel, leaving free
// room below the end panel for a derived frame. Nothing here calls Refresh, which matters because
// a derived DataSpan is not yet reachable from a base constructor.
TYFRM_YDTimeAxisRange::TYFRM_YDTimeAxisRange(QWidget* Parent, int ExtraHeight)
    : TY3PropertyFrame(Parent), EditTime(DefaultChartTimeDialog())
{
    TQuarvoPanel* panel = CreateFramePanel(this, kPanelWidth, kStartHeight + kEndHeight + ExtraHeight);
    FFramePanel = panel;

    // Start and end radio buttons sit in separate panels because Qt makes radio buttons exclusive
    // among those with the same parent. In one common panel, choosing an end type would uncheck
    // the start type.
    PNStart = SubPanel(panel, "PNStart", 0, kStartHeight);
    LBStart = BoldNavy(PNStart, "LBStart", {8, 4, 90, 16}, GetResStringColon(3393));
    LBStartDate = BoldNavy(PNStart, "LBStartDate", {100, 4, 192, 16}, QString());
    RBStartAuto = GrfRadio(PNStart, "RBStartAuto", 8, 24, 120, GetResString(1038));
    LBStartAuto = GrfLabel(PNStart, "LBStartAuto", {130, 26, 162, 16}, QString());
    RBStartAbs = GrfRadio(PNStart, "RBStartAbs", 8, 48, 120, GetResString(3387));
    EdVon = GrfButtonEdit(PNStart, "EdVon", 130, 46, 162);
    RBStartRel = GrfRadio(PNStart, "RBStartRel", 8, 74, 284, GetResString(3388));
    EDStartRel = GrfSpin(PNStart, "EDStartRel", {26, 96, 60, 22}, 0, 1, 255, 1, 3);
    DRStartRel = NewChartTimeUnitList(PNStart, "DRStartRel", {92, 96, 120, 22});
    CBStartR = GrfCheck(PNStart, "CBStartR", 26, 124, 266, GetResString(3394));

    PNEnd = SubPanel(panel, "PNEnd", kStartHeight, kEndHeight);
    LBEnd = BoldNavy(PNEnd, "LBEnd", {8, 4, 90, 16}, GetResStringColon(3396));
    LBEndDate = BoldNavy(PNEnd, "LBEndDate", {100, 4, 192, 16}, QString());
    RBEndAuto = GrfRadio(PNEnd, "RBEndAuto", 8, 24, 120, GetResString(1038));
    LBEndAuto = GrfLabel(PNEnd, "LBEndAuto", {130, 26, 162, 16}, QString());
    RBEndNow = GrfRadio(PNEnd, "RBEndNow", 8, 48, 120, GetResString(3433));
    LBEndNow = GrfLabel(PNEnd, "LBEndNow", {130, 50, 162, 16}, QString());
    RBEndAbs = GrfRadio(PNEnd, "RBEndAbs", 8, 74, 120, GetResString(3387));
    EdBis = GrfButtonEdit(PNEnd, "EdBis", 130, 72, 162);
    RBEndRel = GrfRadio(PNEnd, "RBEndRel", 8, 100, 284, GetResString(3398));
    EDEndRel = GrfSpin(PNEnd, "EDEndRel", {26, 122, 60, 22}, 0, 1, 255, 1, 3);
    DREndRel = NewChartTimeUnitList(PNEnd, "DREndRel", {92, 122, 120, 22});
    CBEndR = GrfCheck(PNEnd, "CBEndR", 26, 150, 266, GetResString(3394));

    // Disabled until the stored types enable them; read-only, since only the
    // dialog changes them.
    for (TQuarvoButtonEdit* e : {EdVon, EdBis}) {
        e->setEnabled(false);
        e->setReadOnly(true);
        e->installEventFilter(this);
    }
    // The button and the focus event caught by eventFilter both lead to EditDate, which is why
    // EditDate itself has to guard against being entered twice.
    connect(EdVon, &TQuarvoButtonEdit::ButtonClick, this, [this] { EditDate(false); });
    connect(EdBis, &TQuarvoButtonEdit::ButtonClick, this, [this] { EditDate(true); });

    // Changing the choice toggles two buttons, one off and one on. Only the one going on calls the
    // handler, so each choice writes and posts once.
    for (TQuarvoRadioButton* b : {RBStartAuto, RBStartAbs, RBStartRel})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) StartTypeClick();
        });
    for (TQuarvoRadioButton* b : {RBEndAuto, RBEndNow, RBEndAbs, RBEndRel})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) EndTypeClick();
        });
    GrfOnSpinChange(EDStartRel, this, [this] { StartRelChange(); });
    GrfOnSpinChange(EDEndRel, this, [this] { EndRelChange(); });
    connect(DRStartRel, &QComboBox::currentIndexChanged, this, [this] { StartUnitChange(); });
    connect(DREndRel, &QComboBox::currentIndexChanged, this, [this] { EndUnitChange(); });
    connect(CBStartR, &QAbstractButton::toggled, this, [this] { StartRoundClick(); });
    connect(CBEndR, &QAbstractButton::toggled, this, [this] { EndRoundClick(); });
}

// Callers check the result for null before using it. The DataSpan versions do not, and rely on
// Refresh having done so.
TYClass_YDTimeAxisRange* TYFRM_YDTimeAxisRange::Range() const
{
    return QuarvoCast<TYClass_YDTimeAxisRange>(FPropQuarvo);
}

// Shows the stored range without writing to it. Refresh comes last and works from the stored
// types, so it also sets the enabling that belongs to the buttons just checked.
void TYFRM_YDTimeAxisRange::FillEdits()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (!r) return;
    switch (r->StartType()) {
    case tiaxt_auto: RBStartAuto->setChecked(true); break;
    case tiaxt_absolut: RBStartAbs->setChecked(true); break;
    // Every type other than automatic and absolute counts as relative here, and Refresh uses the
    // same rule for the enabling. A new type would need its own case in both places.
    default: RBStartRel->setChecked(true); break;
    }
    switch (r->EndType()) {
    case tiaxt_auto: RBEndAuto->setChecked(true); break;
    case tiaxt_now: RBEndNow->setChecked(true); break;
    case tiaxt_absolut: RBEndAbs->setChecked(true); break;
    default: RBEndRel->setChecked(true); break;
    }
    EdVon->setText(ChartDateTimeText(r->StartAbsolute()));
    EdBis->setText(ChartDateTimeText(r->EndAbsolute()));
    EDStartRel->SetValue(r->StartRelative());
    EDEndRel->SetValue(r->EndRelative());
    CBStartR->setChecked(r->StartRelativeRound());
    CBEndR->setChecked(r->EndRelativeRound());
    // The list does not hold every unit that can be stored, so the unit is selected through this
    // helper and not by using the stored value as an index.
    SelectChartTimeUnit(DRStartRel, int(r->StartRelativeType()));
    SelectChartTimeUnit(DREndRel, int(r->EndRelativeType()));
    Refresh();
}

// Climbs from the range to the chart parameters that contain it, then takes the data's span from
// the series and the computing range from the time line's axis. A missing link on the way gives
// false, and the output times are then left untouched.
bool TYFRM_YDTimeAxisRange::DataSpan(double& Earliest, double& Latest,
                                     TYClass_YDTimeAxisRange*& Computing) const
{
    auto* params = QuarvoCast<TYClass_YDChartParams>(Range()->GetParentClass(TYClass_YDChartParams::QClass));
    if (!params) return false;
    auto* drawSeries = params->TimeLineDrawSeries();
    auto* series = drawSeries ? QuarvoCast<TYClass_YDTimeLineSeries>(drawSeries->GetSeries()) : nullptr;
    TYClass_YDChart* chart = params->YDChart();
    TYClass_YDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    TYClass_YDTimeLineAxis* axis = timeLine ? timeLine->TimeAxis() : nullptr;
    // The effective span comes from the axis's own range, reached through the chart, while the
    // enabling in Refresh follows the range that the frame edits.
    Computing = axis ? axis->AxisRange() : nullptr;
    if (!series || !Computing) return false;
    Earliest = series->MinTimeStamp;
    Latest = series->MaxTimeStamp;
    return true;
}

// Recomputes everything that depends on the stored values and the data: the labels in parentheses,
// the effective dates with their colour, and which controls are enabled. It writes nothing to the
// types, dates, counts or units, so it can run after each change.
void TYFRM_YDTimeAxisRange::Refresh()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (!r) return;
    InSetupGuard([&] {
        LBEndNow->setText(InParentheses(ChartDateTimeText(ChartTimeNow())));
        double earliest = 0, latest = 0;
        TYClass_YDTimeAxisRange* computing = nullptr;
        if (DataSpan(earliest, latest, computing) && computing) {
            LBStartAuto->setText(InParentheses(ChartDateTimeText(earliest)));
            LBEndAuto->setText(InParentheses(ChartDateTimeText(latest)));
            double start = 0, end = 0;
            // The latest time is passed before the earliest, the reverse of DataSpan's order;
            // swapping them would compile unnoticed. A computed span whose start equals its end
            // also counts as invalid, since the comparison is strict. The dates are shown in
            // either case and only the colour tells them apart.
            bool valid = computing->FinalStartEnd(start, end, latest, earliest) && start < end;
            LBStartDate->setText(ChartDateTimeText(start));
            LBEndDate->setText(ChartDateTimeText(end));
            SetChartValidColour(LBStartDate, valid);
            SetChartValidColour(LBEndDate, valid);
        } else {
            for (TQuarvoLabel* l : {LBStartAuto, LBEndAuto, LBStartDate, LBEndDate})
                l->clear();
        }
        const TTisType startType = r->StartType();
        const TTisType endType = r->EndType();
        // The enabling follows the stored types and not the radio buttons, so it is right even
        // when no data span could be found above.
        EdVon->setEnabled(startType == tiaxt_absolut);
        const bool startRel = startType != tiaxt_auto && startType != tiaxt_absolut;
        for (QWidget* w : {static_cast<QWidget*>(EDStartRel), static_cast<QWidget*>(DRStartRel),
                           static_cast<QWidget*>(CBStartR)})
            w->setEnabled(startRel);
        EdBis->setEnabled(endType == tiaxt_absolut);
        const bool endRel = endType != tiaxt_auto && endType != tiaxt_now && endType != tiaxt_absolut;
        for (QWidget* w : {static_cast<QWidget*>(EDEndRel), static_cast<QWidget*>(DREndRel),
                           static_cast<QWidget*>(CBEndR)})
            w->setEnabled(endRel);
        // A start relative to the end and an end relative to the start
        // never stand together.
        RBEndRel->setEnabled(!startRel);
        RBStartRel->setEnabled(!endRel);
    });
}

void TYFRM_YDTimeAxisRange::RefreshPropertyFrameData(int Param)
{
    TY3PropertyFrame::RefreshPropertyFrameData(Param);
    // With a Param of 0 the labels stay as they are; any other value computes them again from the
    // current data.
    if (Param != 0) Refresh();
}

// To be called after the value is stored, because Refresh reads the range again. The labels
// therefore show the new span before the change code goes out.
void TYFRM_YDTimeAxisRange::Changed()
{
    Refresh();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDTimeAxisRange::StartTypeClick()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (FInSetup || !r) return;
    // The relative type is what remains when neither of the other two buttons is checked, so a
    // further button would need its own test here.
    r->SetStartType(RBStartAuto->isChecked()  ? tiaxt_auto
                    : RBStartAbs->isChecked() ? tiaxt_absolut
                                              : tiaxt_relativ);
    Changed();
}

void TYFRM_YDTimeAxisRange::EndTypeClick()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (FInSetup || !r) return;
    r->SetEndType(RBEndAuto->isChecked()  ? tiaxt_auto
                  : RBEndNow->isChecked() ? tiaxt_now
                  : RBEndAbs->isChecked() ? tiaxt_absolut
                                          : tiaxt_relativ);
    Changed();
}

void TYFRM_YDTimeAxisRange::StartRelChange()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (FInSetup || !r) return;
    // The clamp works on the 64-bit value before the narrowing to quint8. Without it a typed 256
    // would wrap to 0; with it 256 is stored as 255 and 0 as 1.
    r->SetStartRelative(quint8(std::clamp<qint64>(ChartRoundHalfEven(EDStartRel->CheckedValue()), 1, 255)));
    Changed();
}

void TYFRM_YDTimeAxisRange::EndRelChange()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (FInSetup || !r) return;
    r->SetEndRelative(quint8(std::clamp<qint64>(ChartRoundHalfEven(EDEndRel->CheckedValue()), 1, 255)));
    Changed();
}

void TYFRM_YDTimeAxisRange::StartUnitChange()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (FInSetup || !r) return;
    // The list position is translated back into a unit, the counterpart of SelectChartTimeUnit in
    // FillEdits.
    r->SetStartRelativeType(TTimeRange(ChartTimeUnitOfList(DRStartRel)));
    Changed();
}

void TYFRM_YDTimeAxisRange::EndUnitChange()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (FInSetup || !r) return;
    r->SetEndRelativeType(TTimeRange(ChartTimeUnitOfList(DREndRel)));
    Changed();
}

void TYFRM_YDTimeAxisRange::StartRoundClick()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (FInSetup || !r) return;
    r->SetStartRelativeRound(CBStartR->isChecked());
    Changed();
}

void TYFRM_YDTimeAxisRange::EndRoundClick()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (FInSetup || !r) return;
    r->SetEndRelativeRound(CBEndR->isChecked());
    Changed();
}

bool TYFRM_YDTimeAxisRange::eventFilter(QObject* Watched, QEvent* Event)
{
    // Gaining the focus opens the dialog at once, as the fields are read-only. The event is still
    // passed on afterwards, so the field handles its focus as usual.
    if ((Watched == EdVon || Watched == EdBis) && Event->type() == QEvent::FocusIn)
        EditDate(Watched == EdBis);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Edits one absolute date in the dialog, preset with the stored value and placed at the field's
// top left corner in screen coordinates. An empty EditTime disables this altogether. The focus
// goes to the tree after OK and after Cancel alike.
void TYFRM_YDTimeAxisRange::EditDate(bool End)
{
    TYClass_YDTimeAxisRange* r = Range();
    // The dialog's own focus changes must not open it a second time.
    if (FInSetup || !r || !EditTime || FInDateDialog) return;
    TQuarvoButtonEdit* field = End ? EdBis : EdVon;
    double value = End ? r->EndAbsolute() : r->StartAbsolute();
    FInDateDialog = true;
    const bool ok = EditTime(value, field->mapToGlobal(QPoint(0, 0)));
    FInDateDialog = false;
    // Cancel changes nothing, so it posts nothing: a code would mark an
    // unchanged document and rebuild the chart.
    if (ok) {
        if (End)
            r->SetEndAbsolute(value);
        else
            r->SetStartAbsolute(value);
        // The text is set here because Refresh, which Changed calls next, updates the labels but
        // not the two date fields.
        InSetupGuard([&] { field->setText(ChartDateTimeText(value)); });
        Changed();
    }
    // Entering the field again opens the dialog again.
    SetFocusToTreeView();
}

void TYFRM_YDTimeAxisRange::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Fills the help picture with sample values based on the current year, under the setup guard
    // so that no handler writes them to a range. In 2024 the span would read 1 January 2024 to 1
    // January 2025, with 5 February and 5 August in the date fields.
    const int year = QuarvoToday().year();
    const QString thisYear = ChartDateTimeText(DemoDate(year, 1, false));
    const QString nextYear = ChartDateTimeText(DemoDate(year + 1, 1, false));
    InSetupGuard([&] {
        LBStartDate->setText(thisYear);
        LBStartAuto->setText(InParentheses(thisYear));
        RBStartAuto->setChecked(true);
        EdVon->setText(ChartDateTimeText(DemoDate(year, 2, true)));
        EDStartRel->SetValue(3);
        DRStartRel->setCurrentIndex(int(tiaxrt_months));
        LBEndDate->setText(nextYear);
        LBEndAuto->setText(InParentheses(nextYear));
        RBEndAuto->setChecked(true);
        EdBis->setText(ChartDateTimeText(DemoDate(year, 8, true)));
        LBEndNow->setText(InParentheses(ChartDateTimeText(ChartTimeNow())));
        EDEndRel->SetValue(3);
        DREndRel->setCurrentIndex(int(tiaxrt_months));
    });
}

// ---- Stiff chart ----------------------------------------------------------------------------------

TYFRM_YDStiffTimeRange::TYFRM_YDStiffTimeRange(QWidget* Parent) : TYFRM_YDTimeAxisRange(Parent, 74)
{
    // The 74 passed to the base constructor is this panel's height. It starts at 150 + 176 = 326
    // and ends at 400, the bottom of the lengthened frame. Being a panel of its own, it also keeps
    // the record buttons apart from the start and end types.
    pan_RecordType = SubPanel(FFramePanel, "pan_RecordType", kStartHeight + kEndHeight, 74);
    lbl_RecordType = GrfLabel(pan_RecordType, "lbl_RecordType", {8, 4, 284, 16}, GetResStringColon(8745));
    rbt_First = GrfRadio(pan_RecordType, "rbt_First", 8, 24, 200, GetResString(5155));
    rbt_Last = GrfRadio(pan_RecordType, "rbt_Last", 8, 48, 200, GetResString(5156));
    for (TQuarvoRadioButton* b : {rbt_First, rbt_Last})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) RecordTypeClick();
        });
}

void TYFRM_YDStiffTimeRange::FillEdits()
{
    TYFRM_YDTimeAxisRange::FillEdits();
    if (TYClass_YDTimeAxisRange* r = Range()) {
        // Two separate tests rather than an either-or: a stored value that is neither first nor
        // last checks no button.
        if (r->StiffRecordType() == srt_First) rbt_First->setChecked(true);
        if (r->StiffRecordType() == srt_Last) rbt_Last->setChecked(true);
    }
}

void TYFRM_YDStiffTimeRange::RecordTypeClick()
{
    TYClass_YDTimeAxisRange* r = Range();
    if (FInSetup || !r) return;
    r->SetStiffRecordType(rbt_First->isChecked() ? srt_First : srt_Last);
    // The record does not change the span: no refresh.
    PropertyChange(GrfChange::RecalculatePictures);
}

// Takes the times from the Stiff chart above the range and lets the edited range compute its own
// span. Outside a Stiff chart it returns false and Refresh empties the labels.
bool TYFRM_YDStiffTimeRange::DataSpan(double& Earliest, double& Latest,
                                      TYClass_YDTimeAxisRange*& Computing) const
{
    auto* stiff = QuarvoCast<TYClass_YDChartStiff>(Range()->GetParentClass(TYClass_YDChartStiff::QClass));
    if (!stiff) return false;
    Earliest = stiff->TimeRangeStart();
    Latest = stiff->TimeRangeEnd();
    Computing = Range();
    return true;
}

// ---- Box plot and histogram -----------------------------------------------------------------------

TYFRM_YDTimeRangeAxisSum::TYFRM_YDTimeRangeAxisSum(QWidget* Parent) : TYFRM_YDTimeAxisRange(Parent, 0) {}

bool TYFRM_YDTimeRangeAxisSum::DataSpan(double& Earliest, double& Latest,
                                        TYClass_YDTimeAxisRange*& Computing) const
{
    // The chart's last computation left the data span in the range itself.
    Earliest = Range()->MinRange;
    Latest = Range()->MaxRange;
    // The edited range is also the computing one, so unlike the time line's version this needs no
    // chart above it and always succeeds.
    Computing = Range();
    return true;
}
