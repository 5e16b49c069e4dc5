#include "ui/charts/frames/chart/FRM_YDChartAxisScale.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/framework/controls/Quarvo_Controls.h"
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

namespace {

using K = TGrfBindKind;
using T = TGrfBindTrim;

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
    e->installEventFilter(Filter);
    return e;
}

}  // namespace

std::span<const TGrfBinding> ChartAxisScaleBindings()
{
    return kAxisScale;
}

void ChartAxisStepLimits(bool LogScale, bool UserRange, double From, double To, double& Min, double& Max)
{
    if (LogScale) {
        Min = 1;
        Max = 100;
        return;
    }
    Max = 1000000;
    Min = kChartMinimumStep;
    if (UserRange) {
        const double hundredth = (To - From) / 100;
        if (std::isfinite(hundredth)) Min = std::max(Min, hundredth);
    }
    Min = std::min(Min, Max);
}

void ChartLogInterval(double& From, double& To)
{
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
    ConnectBindings();

    // Radio buttons of one parent exclude those of its child panels too:
    // each pair is a group of its own.
    for (auto pair : {std::pair{RBAuto, RBUser}, std::pair{RBMain, RBAnzahl}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }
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
    SetStepLimits();
    REEdit->SetValue(p->Step());
    Enable();
}

void TYFRM_YDChartAxisScale::SetStepLimits()
{
    double min = 0, max = 0;
    ChartAxisStepLimits(CBLog->isChecked(), RBUser->isChecked(), NumberOf(REUserXV), NumberOf(REUserXB), min,
                        max);
    REEdit->SetMinValue(min);
    REEdit->SetMaxValue(max);
}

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
    if (Binding.Ident == 12) Enable();
}

void TYFRM_YDChartAxisScale::RangeTypeClick()
{
    if (FInSetup || !FPropQuarvo) return;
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
    SetStepLimits();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDChartAxisScale::StepChange()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPropertyValue(1, REEdit->CheckedValue());
    PropertyChange(GrfChange::RecalculatePictures);
}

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
    double from = p->UserVon(), to = p->UserBis();
    FInRangeDialog = true;
    const bool ok = EditRange(from, to, FocusTo, RBUser->mapToGlobal(QPoint(0, RBUser->height())));
    FInRangeDialog = false;
    if (ok) {
        if (p->LogScale()) ChartLogInterval(from, to);
        p->SetUserVon(from);
        p->SetUserBis(to);
        InSetupGuard([&] {
            REUserXV->setText(NumberText(from));
            REUserXB->setText(NumberText(to));
        });
        SetStepLimits();
    }
    SetFocusToTreeView();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDChartAxisScale::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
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
