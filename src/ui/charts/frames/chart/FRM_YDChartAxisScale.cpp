/*
 * Shows and edits the scale of a value axis in two property frames: one for the interval, its
 * divisions and decimals, the other for limits that an automatic interval takes from the data.
 * FillEdits copies the property object into the controls, and a user's change then runs a handler
 * that stores the value, updates dependent controls where needed and reports through
 * PropertyChange how much must be recalculated. The handlers return early while FInSetup is set or
 * no fitting object is attached. In the first frame the plain controls go through a binding table
 * instead. Interval and macro fields are read-only: gaining the focus opens a dialog, and its
 * result is written back only when it is accepted.
 */
#include "ui/charts/frames/chart/FRM_YDChartAxisScale.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_DLG_Range.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <utility>

QUARVO_FRAME_IMPL(TYFRM_YDChartAxisScale)
QUARVO_FRAME_IMPL(TYFRM_ExtValueAxisRange)

namespace {

using K = TGrfBindKind;
using T = TGrfBindTrim;

// Each name repeats the one its control gets in the constructor, so keep the two spelled alike.
// Properties 1, 3, 7 and 9 (step, interval type, logarithmic scale, kind of division) are absent
// because handlers below store them. The last column sets the cost of a change: help ticks only
// redraw, decimals recalculate, and rounding or the number of divisions recalculates the pictures.
constexpr TGrfBinding kAxisScale[] = {
    {"CBRound", 12, K::Boolean, 0, T::None, GrfChange::RecalculatePictures},
    {"EDMinPercent", 13, K::ByteSpin, 0, T::None, GrfChange::RecalculatePictures},
    {"EdAnzahlMain", 10, K::ByteSpin, 0, T::None, GrfChange::RecalculatePictures},
    {"EdHelp", 2, K::ByteSpin, 0, T::None, GrfChange::Redraw},
    {"CBSpiegel", 8, K::Boolean, 0, T::None, GrfChange::RecalculatePictures},
    {"EdKomma", 11, K::ByteSpin, 0, T::None, GrfChange::Recalculate},
    {"CBCutDec", 14, K::Boolean, 0, T::None, GrfChange::Recalculate},
    {"CBUseTh", 17, K::Boolean, 0, T::None, GrfChange::Recalculate},
};

QString NumberText(double Value)
{
    // Twelve significant digits hide binary rounding, so 0.1 + 0.2 shows as 0.3. The text can
    // therefore be slightly less exact than the stored number.
    return QString::number(Value, 'g', 12);
}

double NumberOf(const QLineEdit* Edit)
{
    bool ok = false;
    const double v = Edit->text().trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QLineEdit* IntervalField(QWidget* Parent, const char* Name, const QRect& Rect, QObject* Filter)
{
    QLineEdit* e = GrfLineEdit(Parent, Name, Rect);
    // Only the range dialog changes the interval.
    e->setReadOnly(true);
    // A read-only field still takes the focus, and that FocusIn event is what the filter turns
    // into a dialog.
    e->installEventFilter(Filter);
    return e;
}

}  // namespace

std::span<const TGrfBinding> ChartAxisScaleBindings()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kAxisScale;
}

void ChartAxisStepLimits(bool LogScale, bool UserRange, double From, double To, double& Min, double& Max)
{
    // The logarithmic case ignores the interval altogether, so From and To may hold anything here.
    if (LogScale) {
        Min = 1;
        Max = 100;
        return;
    }
    Max = 1000000;
    Min = kChartMinimumStep;
    if (UserRange) {
        // For 0 to 500 the smallest step is 5, which allows at most 100 main divisions. A reversed
        // interval gives a negative hundredth and leaves the minimum at kChartMinimumStep. The
        // difference of two huge finite numbers can overflow to infinity, hence the test.
        const double hundredth = (To - From) / 100;
        if (std::isfinite(hundredth)) Min = std::max(Min, hundredth);
    }
    // Keeps Min from passing Max: an interval of 0 to 1e9 asks for a step of 1e7, which is cut to
    // 1,000,000, leaving that as the one permitted step.
    Min = std::min(Min, Max);
}

void ChartLogInterval(double& From, double& To)
{
    // "To" has to be put right first, because the new "from" is computed from it. With 0 to 500,
    // log10 is about 2.7, its floor 2, less one is 1, so "from" becomes 10. The negated
    // comparisons also catch NaN, which a plain "<= 0" would let through.
    if (!(To > 0)) To = 1;
    if (!(From > 0)) From = std::pow(10.0, std::floor(std::log10(To)) - 1);
}

TYFRM_YDChartAxisScale::TYFRM_YDChartAxisScale(QWidget* Parent) : TYFRM_GrfBoundFrame(kAxisScale, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 296);
    PNRange = new TQuarvoPanel(panel);
    PNRange->setObjectName(QStringLiteral("PNRange"));
    PNRange->setGeometry(0, 0, 300, 128);
    LBRange = GrfLabel(PNRange, "LBRange", {8, 4, 284, 16}, GetResStringColon(1148));
    RBAuto = GrfRadio(PNRange, "RBAuto", 8, 22, 120, GetResString(1139));
    CBRound = GrfCheck(PNRange, "CBRound", 26, 44, 90, GetResString(5933));
    LMin = GrfLabel(PNRange, "LMin", {120, 47, 40, 16}, GetResStringColon(5934));
    EDMinPercent = GrfSpin(PNRange, "EDMinPercent", {162, 44, 50, 22}, 0, 0, 20, 1, 2);
    LBP = GrfLabel(PNRange, "LBP", {216, 47, 20, 16}, QStringLiteral("%"));
    RBUser = GrfRadio(PNRange, "RBUser", 8, 70, 200, GetResString(1280));
    LBv = GrfLabel(PNRange, "LBv", {26, 99, 40, 16}, GetResStringColon(1149));
    REUserXV = IntervalField(PNRange, "REUserXV", {68, 96, 90, 22}, this);
    LBb = GrfLabel(PNRange, "LBb", {164, 99, 30, 16}, GetResStringColon(1150));
    REUserXB = IntervalField(PNRange, "REUserXB", {196, 96, 96, 22}, this);

    RBMain = GrfRadio(panel, "RBMain", 8, 134, 150, GetResStringColon(1220));
    REEdit = GrfSpin(panel, "REEdit", {162, 132, 90, 22}, 4, kChartMinimumStep, 1000000, 1, 0);
    LBOder = GrfLabel(panel, "LBOder", {26, 158, 60, 16}, GetResString(3190));
    RBAnzahl = GrfRadio(panel, "RBAnzahl", 8, 176, 200, GetResStringColon(3191));
    EdAnzahlMain = GrfSpin(panel, "EdAnzahlMain", {210, 174, 50, 22}, 0, 1, 50, 1, 2);
    LBHelp = GrfLabel(panel, "LBHelp", {8, 205, 150, 16}, GetResString(1227));
    EdHelp = GrfSpin(panel, "EdHelp", {210, 202, 50, 22}, 0, 0, 50, 1, 2);
    CBLog = GrfCheck(panel, "CBLog", 8, 228, 140, GetResString(1282));
    CBSpiegel = GrfCheck(panel, "CBSpiegel", 150, 228, 142, GetResString(1305));
    LBKomma = GrfLabel(panel, "LBKomma", {8, 255, 150, 16}, GetResStringColon(1226));
    EdKomma = GrfSpin(panel, "EdKomma", {210, 252, 50, 22}, 0, 0, 5, 1, 1);
    CBCutDec = GrfCheck(panel, "CBCutDec", 8, 276, 140, GetResString(1193));
    CBUseTh = GrfCheck(panel, "CBUseTh", 150, 276, 142, GetResString(3037));
    // Comes after the last control named in kAxisScale has been created; add new bound controls
    // above this line.
    ConnectBindings();

    // Radio buttons of one parent exclude those of its child panels too:
    // each pair is a group of its own.
    for (auto pair : {std::pair{RBAuto, RBUser}, std::pair{RBMain, RBAnzahl}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }
    // Switching a pair emits toggled twice, once for the button going off and once for the one
    // going on. Acting only on the latter stores and recalculates once per choice.
    for (TQuarvoRadioButton* b : {RBAuto, RBUser})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) RangeTypeClick();
        });
    for (TQuarvoRadioButton* b : {RBMain, RBAnzahl})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) DivisionClick();
        });
    connect(CBLog, &QAbstractButton::toggled, this, [this] { CBLogClick(); });
    GrfOnSpinChange(REEdit, this, [this] { StepChange(); });
    EditRange = [](double& From, double& To, bool FocusTo, QPoint At) {
        return EditRangeDlg(From, To, FocusTo, At);
    };
}

// The same frame serves axes under different owners, so the states are set in both directions at
// each call and nothing lingers from the previous object. A circle hides the mirror option; box
// plots and histograms keep it visible but disabled, together with the logarithmic scale. With a
// null property all of these are shown and enabled. Enable leaves both boxes alone, so it cannot
// undo this.
void TYFRM_YDChartAxisScale::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const bool circle = AProperty && AProperty->HasAsParent(TYClass_YDChartCircle::QClass);
    const bool summary = AProperty && (AProperty->HasAsParent(TYClass_YDChartBoxplot::QClass) ||
                                       AProperty->HasAsParent(TYClass_YDChartHistogram::QClass));
    CBSpiegel->setVisible(!circle);
    CBSpiegel->setEnabled(!summary);
    CBLog->setEnabled(!summary);
}

void TYFRM_YDChartAxisScale::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* p = QuarvoCast<TYClass_ValueAxisParams>(FPropQuarvo);
    if (!p) return;
    (p->UserRange() ? RBUser : RBAuto)->setChecked(true);
    (p->UseAnzahlHaupt() ? RBAnzahl : RBMain)->setChecked(true);
    REUserXV->setText(NumberText(p->UserVon()));
    REUserXB->setText(NumberText(p->UserBis()));
    CBLog->setChecked(p->LogScale());
    // SetStepLimits reads the interval texts, RBUser and CBLog, so it must follow the lines that
    // fill them. The step comes after it, to meet this axis's limits and not those of the axis
    // shown before.
    SetStepLimits();
    REEdit->SetValue(p->Step());
    Enable();
}

// Works from what the controls show, not from the property object. Call it again after any change
// to the interval, its type or the logarithmic scale.
void TYFRM_YDChartAxisScale::SetStepLimits()
{
    double min = 0, max = 0;
    ChartAxisStepLimits(CBLog->isChecked(), RBUser->isChecked(), NumberOf(REUserXV), NumberOf(REUserXB), min,
                        max);
    REEdit->SetMinValue(min);
    REEdit->SetMaxValue(max);
}

// Derives each state from the buttons alone, so it can be called at any time and as often as
// needed. The margin depends on two choices: it is open only for an automatic interval that is
// also rounded.
void TYFRM_YDChartAxisScale::Enable()
{
    const bool user = RBUser->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(LBv), static_cast<QWidget*>(REUserXV),
                       static_cast<QWidget*>(LBb), static_cast<QWidget*>(REUserXB)})
        w->setEnabled(user);
    CBRound->setEnabled(!user);
    const bool margin = !user && CBRound->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(LMin), static_cast<QWidget*>(EDMinPercent), static_cast<QWidget*>(LBP)})
        w->setEnabled(margin);
    REEdit->setEnabled(RBMain->isChecked());
    EdAnzahlMain->setEnabled(RBAnzahl->isChecked());
}

void TYFRM_YDChartAxisScale::AfterBindingChange(const TGrfBinding& Binding)
{
    // Ident 12 is CBRound, the one bound control on which the state of others (the margin fields)
    // depends.
    if (Binding.Ident == 12) Enable();
}

void TYFRM_YDChartAxisScale::RangeTypeClick()
{
    if (FInSetup || !FPropQuarvo) return;
    // Stored before the tree is refreshed below, as the child nodes depend on this value.
    FPropQuarvo->SetPropertyValue(3, RBUser->isChecked());
    SetStepLimits();
    Enable();
    // The range options' node comes and goes with the automatic interval.
    FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDChartAxisScale::DivisionClick()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPropertyValue(9, RBAnzahl->isChecked());
    Enable();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDChartAxisScale::CBLogClick()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPropertyValue(7, CBLog->isChecked());
    Enable();
    // Ticking the box swaps the step's range for 1 to 100; clearing it brings back the range
    // derived from the interval.
    SetStepLimits();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDChartAxisScale::StepChange()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPropertyValue(1, REEdit->CheckedValue());
    PropertyChange(GrfChange::RecalculatePictures);
}

// Reacts to focus gained by mouse or keyboard alike. The event is still passed on to the base
// class, so the field handles its focus as usual.
bool TYFRM_YDChartAxisScale::eventFilter(QObject* Watched, QEvent* Event)
{
    if ((Watched == REUserXV || Watched == REUserXB) && Event->type() == QEvent::FocusIn)
        EditInterval(Watched == REUserXB);
    return TYFRM_GrfBoundFrame::eventFilter(Watched, Event);
}

void TYFRM_YDChartAxisScale::EditInterval(bool FocusTo)
{
    auto* p = QuarvoCast<TYClass_ValueAxisParams>(FPropQuarvo);
    if (FInSetup || !p || !EditRange || FInRangeDialog) return;
    // Starts from the stored numbers, not the shortened texts, and hands the dialog local copies,
    // so a cancelled dialog leaves the axis as it was.
    double from = p->UserVon(), to = p->UserBis();
    // The field can gain the focus again while the dialog is up; the flag stops that from opening
    // a second one.
    FInRangeDialog = true;
    const bool ok = EditRange(from, to, FocusTo, RBUser->mapToGlobal(QPoint(0, RBUser->height())));
    FInRangeDialog = false;
    if (ok) {
        // The correction comes before storing and showing, so property and fields agree: an
        // entered 0 to 500 is kept and shown as 10 to 500 on a logarithmic axis.
        if (p->LogScale()) ChartLogInterval(from, to);
        p->SetUserVon(from);
        p->SetUserBis(to);
        InSetupGuard([&] {
            REUserXV->setText(NumberText(from));
            REUserXB->setText(NumberText(to));
        });
        SetStepLimits();
    }
    // Takes the focus off the field, so that entering it again raises a new FocusIn and reopens
    // the dialog.
    SetFocusToTreeView();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDChartAxisScale::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Fills in sample values without a property object having to supply them. As the automatic
    // interval is chosen, Enable greys 0 to 100 and the step of 10, while the 5 percent margin
    // stays active.
    InSetupGuard([&] {
        RBAuto->setChecked(true);
        CBRound->setChecked(true);
        EDMinPercent->SetValue(5);
        REUserXV->setText(NumberText(0));
        REUserXB->setText(NumberText(100));
        RBAnzahl->setChecked(true);
        REEdit->SetValue(10);
        EdHelp->SetValue(4);
        EdKomma->SetValue(2);
        Enable();
    });
}

// ---- Extended range -------------------------------------------------------------------------------

namespace {

// Shows the limit type; a difference checks neither button (auto-exclusive
// buttons uncheck only with the exclusion off).
void ShowLimitType(TQuarvoRadioButton* Abs, TQuarvoRadioButton* Max, int Type)
{
    for (TQuarvoRadioButton* b : {Abs, Max})
        b->setAutoExclusive(false);
    Abs->setChecked(Type == trdt_MacroAbsolut);
    Max->setChecked(Type == trdt_MacroMax);
    // Exclusion has to be back on before the user clicks, or both buttons of a pair could be
    // checked together.
    for (TQuarvoRadioButton* b : {Abs, Max})
        b->setAutoExclusive(true);
}

}  // namespace

// Builds the upper and lower halves with one local function that differs only in names, captions
// and position. Each half is 76 high, so the upper one at 80 ends at 156, just above the lower one
// at 158.
TYFRM_ExtValueAxisRange::TYFRM_ExtValueAxisRange(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 236);
    CBUseMinRange = GrfCheck(panel, "CBUseMinRange", 8, 4, 170, GetResStringColon(1434));
    REMinRange = GrfSpin(panel, "REMinRange", {180, 3, 112, 22}, 4, 1e-7, 10000000, 1, 0);
    CBRangeData = GrfCheck(panel, "CBRangeData", 8, 30, 284, GetResString(1458));
    LBSerie = GrfLabel(panel, "LBSerie", {26, 57, 120, 16}, GetResStringColon(1500));
    EDSerie = GrfSpin(panel, "EDSerie", {150, 54, 60, 22}, 0, 1, 100, 1, 3);
    auto limit = [&](const char* Panel, const char* Label, const char* Abs, const char* Max, const char* Edit,
                     int Top, quint32 Caption, quint32 MaxCaption, TQuarvoPanel*& P, TQuarvoLabel*& L,
                     TQuarvoRadioButton*& A, TQuarvoRadioButton*& M, TQuarvoButtonEdit*& E) {
        // The panel is more than layout: auto-exclusive buttons exclude each other within one
        // parent, so a panel per limit keeps the upper and lower choices independent.
        P = new TQuarvoPanel(panel);
        P->setObjectName(QString::fromLatin1(Panel));
        P->setGeometry(0, Top, 300, 76);
        L = GrfLabel(P, Label, {8, 2, 284, 16}, GetResStringColon(Caption));
        A = GrfRadio(P, Abs, 26, 20, 266, GetResString(1510));
        M = GrfRadio(P, Max, 26, 42, 140, GetResString(MaxCaption));
        E = GrfButtonEdit(P, Edit, 170, 42, 122);
        E->setReadOnly(true);
        E->installEventFilter(this);
    };
    limit("PNUpper", "LBUpper", "RBUpperAbs", "RBUpperMax", "EDUpperMacro", 80, 1464, 1514, PNUpper, LBUpper,
          RBUpperAbs, RBUpperMax, EDUpperMacro);
    limit("PNLower", "LBLower", "RBLowerAbs", "RBLowerMax", "EDLowerMacro", 158, 1465, 1553, PNLower, LBLower,
          RBLowerAbs, RBLowerMax, EDLowerMacro);

    connect(CBUseMinRange, &QAbstractButton::toggled, this, [this] { UseMinRangeClick(); });
    connect(CBRangeData, &QAbstractButton::toggled, this, [this] { RangeDataClick(); });
    GrfOnSpinChange(REMinRange, this, [this] { MinRangeChange(); });
    GrfOnSpinChange(EDSerie, this, [this] { SerieChange(); });
    for (TQuarvoRadioButton* b : {RBUpperAbs, RBUpperMax})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) LimitTypeClick(true);
        });
    for (TQuarvoRadioButton* b : {RBLowerAbs, RBLowerMax})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) LimitTypeClick(false);
        });
    connect(EDUpperMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] { EditLimitMacro(true); });
    connect(EDLowerMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] { EditLimitMacro(false); });
    // The centre is passed as a function, so it can be worked out when the editor opens and not
    // now, while the frame is still being built.
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
}

void TYFRM_ExtValueAxisRange::FillEdits()
{
    auto* r = QuarvoCast<TYClass_ExtValueAxisRange>(FPropQuarvo);
    if (!r) return;
    CBUseMinRange->setChecked(r->UseMinRange());
    REMinRange->SetValue(r->MinRange());
    CBRangeData->setChecked(r->RangeData());
    EDSerie->SetValue(r->RangeDataSerie());
    ShowLimitType(RBUpperAbs, RBUpperMax, r->GetUpperRangeDataType());
    ShowLimitType(RBLowerAbs, RBLowerMax, r->GetLowerRangeDataType());
    EDUpperMacro->setText(r->UpperRangeMacro());
    EDLowerMacro->setText(r->LowerRangeMacro());
    // Runs last because it reads the check boxes and limit buttons set above.
    Enable();
}

void TYFRM_ExtValueAxisRange::Enable()
{
    REMinRange->setEnabled(CBUseMinRange->isChecked());
    const bool data = CBRangeData->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(EDSerie), static_cast<QWidget*>(RBUpperAbs),
                       static_cast<QWidget*>(RBUpperMax), static_cast<QWidget*>(RBLowerAbs),
                       static_cast<QWidget*>(RBLowerMax)})
        w->setEnabled(data);
    // A macro field needs the data option and a checked limit type. For a difference neither
    // button is checked, so the field stays disabled even with the data option on.
    EDUpperMacro->setEnabled(data && (RBUpperAbs->isChecked() || RBUpperMax->isChecked()));
    EDLowerMacro->setEnabled(data && (RBLowerAbs->isChecked() || RBLowerMax->isChecked()));
}

void TYFRM_ExtValueAxisRange::UseMinRangeClick()
{
    auto* r = QuarvoCast<TYClass_ExtValueAxisRange>(FPropQuarvo);
    if (FInSetup || !r) return;
    r->SetUseMinRange(CBUseMinRange->isChecked());
    Enable();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_ExtValueAxisRange::MinRangeChange()
{
    auto* r = QuarvoCast<TYClass_ExtValueAxisRange>(FPropQuarvo);
    if (FInSetup || !r) return;
    r->SetMinRange(REMinRange->CheckedValue());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_ExtValueAxisRange::RangeDataClick()
{
    auto* r = QuarvoCast<TYClass_ExtValueAxisRange>(FPropQuarvo);
    if (FInSetup || !r) return;
    // Switching the option off disables the series and limit controls but leaves their stored
    // values, which return when it is switched on again.
    r->SetRangeData(CBRangeData->isChecked());
    Enable();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_ExtValueAxisRange::SerieChange()
{
    auto* r = QuarvoCast<TYClass_ExtValueAxisRange>(FPropQuarvo);
    if (FInSetup || !r) return;
    // Rounds to a whole series number, so 2.6 becomes 3, and clamps to the spin field's own range
    // of 1 to 100. The clamp must come before the narrowing to qint16, where a number such as
    // 70000 would wrap to 4464.
    r->SetRangeDataSerie(qint16(std::clamp<qint64>(std::llround(EDSerie->CheckedValue()), 1, 100)));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_ExtValueAxisRange::LimitTypeClick(bool Upper)
{
    auto* r = QuarvoCast<TYClass_ExtValueAxisRange>(FPropQuarvo);
    if (FInSetup || !r) return;
    TQuarvoRadioButton* abs = Upper ? RBUpperAbs : RBLowerAbs;
    TQuarvoRadioButton* max = Upper ? RBUpperMax : RBLowerMax;
    // The last case applies when neither button is checked, which matches how ShowLimitType
    // displays a difference.
    const TRangeDataType type = abs->isChecked()   ? trdt_MacroAbsolut
                                : max->isChecked() ? trdt_MacroMax
                                                   : trdt_Difference;
    if (Upper)
        r->SetUpperRangeDataType(type);
    else
        r->SetLowerRangeDataType(type);
    // Choosing a type after a difference has to open the macro field, which was disabled until
    // now.
    Enable();
    PropertyChange(GrfChange::RecalculatePictures);
}

bool TYFRM_ExtValueAxisRange::eventFilter(QObject* Watched, QEvent* Event)
{
    if ((Watched == EDUpperMacro || Watched == EDLowerMacro) && Event->type() == QEvent::FocusIn)
        EditLimitMacro(Watched == EDUpperMacro);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Both the focus and the field's button lead here. FInMacroDialog drops a call that arrives while
// the editor is already open.
void TYFRM_ExtValueAxisRange::EditLimitMacro(bool Upper)
{
    auto* r = QuarvoCast<TYClass_ExtValueAxisRange>(FPropQuarvo);
    if (FInSetup || !r || !EditMacro || FInMacroDialog) return;
    // The ident names the property the macro belongs to, 7 for the upper and 8 for the lower
    // limit; the captions 1464 and 1465 are those of the two panels. Keep all of these paired when
    // changing one.
    const quint8 ident = Upper ? 7 : 8;
    QString macro = Upper ? r->UpperRangeMacro() : r->LowerRangeMacro();
    FInMacroDialog = true;
    const bool ok = EditMacro(r, ident, GetResString(Upper ? 1464 : 1465), QString(), macro);
    FInMacroDialog = false;
    if (ok) {
        TQuarvoButtonEdit* field = Upper ? EDUpperMacro : EDLowerMacro;
        // Changes only the display; the property gets the macro from the setter below.
        InSetupGuard([&] { field->setText(macro); });
        if (Upper)
            r->SetUpperRangeMacro(macro);
        else
            r->SetLowerRangeMacro(macro);
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // Done after a cancel too, since a field that kept the focus would raise no FocusIn on the
    // next click.
    SetFocusToTreeView();
}
