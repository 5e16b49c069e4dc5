/*
 * Holds two property frames, one for a user polyline and one for a single point of it. Both look
 * up the parent chart when bound and must cope with there being none. The point frame shows one
 * position twice, as fractions and as axis values; only the fractions are stored, and the chart
 * converts between the two. An edit on one side is stored first and then shown on the other under
 * InSetupGuard, so that the handlers there do not answer it.
 */
#include "ui/graphics/frames/FRM_UserPolyline.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/elements/IQuarvoChartDesign.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_ChartDesign.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_UserPolyline)
QUARVO_FRAME_IMPL(TYFRM_PolyPointR01)

namespace {

constexpr int kPolylineFrameWidth = 336;
// Limit for both the spin edits and the clamps in the handlers. The handlers need their own clamp
// because they read the typed text, not the value of the edit.
constexpr double kMaxFraction = 2;

QLineEdit* PolylineEdit(QWidget* Parent, const char* Name, int Top)
{
    // The width ends the edit 8 short of the panel's right edge: 110 + 218 = 328 of 336.
    return GrfLineEdit(Parent, Name, QRect(110, Top, kPolylineFrameWidth - 118, 22));
}

// The number typed in the edit, when it reads as one.
bool TypedValue(const TQuarvoSpinEdit* Edit, double& Value)
{
    // Reads the text itself, so the handlers can tell an entry that is no number from a real 0.
    // They then keep the stored value, and a half-typed entry does no harm to it.
    return TryReadEditNumber(Edit->text(), Value);
}

}  // namespace

// ---- TYFRM_UserPolyline ---------------------------------------------------------------------------

TYFRM_UserPolyline::TYFRM_UserPolyline(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kPolylineFrameWidth, 136);
    LBName = GrfLabel(panel, "LBName", 8, 10, 100, GrfLabelColon(GetResString(2051)));
    EDName = PolylineEdit(panel, "EDName", 6);
    LBFormula = GrfLabel(panel, "LBFormula", 8, 36, 100, GrfLabelColon(GetResString(6476)));
    EDFormula = PolylineEdit(panel, "EDFormula", 32);
    LBKomma = GrfLabel(panel, "LBKomma", 8, 62, 100, GrfLabelColon(GetResString(1226)));
    EdKomma = GrfSpin(panel, "EdKomma", 110, 58, 40, 0, 0, 5, 1);
    // The range 0 to 5 needs a single digit, so no second one can be typed.
    if (auto* digits = EdKomma->findChild<QLineEdit*>()) digits->setMaxLength(1);
    Bevel = new TQuarvoBevel(panel);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setGeometry(4, 86, kPolylineFrameWidth - 8, 2);
    CBAbs = GrfCheck(panel, "CBAbs", 8, 92, kPolylineFrameWidth - 16, GetResString(4640));
    CBClip = GrfCheck(panel, "CBClip", 8, 114, kPolylineFrameWidth - 16, GetResString(4641));
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    connect(EDFormula, &QLineEdit::textChanged, this, [this] { EDFormulaChange(); });
    GrfOnSpinEdited(EdKomma, this, [this] { EdKommaChange(); });
    // clicked comes from the user only, not from setChecked. Filling the box therefore cannot
    // start the conversion of the points in CBAbsClick.
    connect(CBAbs, &QCheckBox::clicked, this, [this] { CBAbsClick(); });
    connect(CBClip, &QCheckBox::clicked, this, [this] { CBClipClick(); });
}

void TYFRM_UserPolyline::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up at each binding, so that a frame bound to another object does not go on using the
    // former chart.
    ParentChart = GrfParentChart(AProperty);
}

TYClass_UserPolyLine* TYFRM_UserPolyline::Line() const
{
    return QuarvoCast<TYClass_UserPolyLine>(GetPropertyClassObject());
}

void TYFRM_UserPolyline::FillEdits()
{
    const TYClass_UserPolyLine* line = Line();
    if (!line) return;
    EDName->setText(line->Name());
    // Where the chart does not allow absolute designs, or there is no chart, the box is locked and
    // shown unchecked, even if the line's own flag is set. The flag itself is not changed.
    const bool allowed = ParentChart && ParentChart->AllowAbsoluteDesigns();
    CBAbs->setEnabled(allowed);
    CBAbs->setChecked(allowed && line->AbsoluteCoords());
    CBClip->setChecked(line->ClipPoly());
    EDFormula->setText(line->Formula());
    EdKomma->SetValue(line->Decimals());
}

void TYFRM_UserPolyline::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample texts go in under the guard, so a bound polyline keeps its name, formula and
    // decimals.
    InSetupGuard([&] {
        EDName->setText(QStringLiteral("rf 0,5 : Alpha = 6"));
        EDFormula->setText(QStringLiteral("$YVALUE$ * 6"));
        EdKomma->SetValue(0);
    });
}

void TYFRM_UserPolyline::EDNameChange()
{
    TYClass_UserPolyLine* line = Line();
    if (FInSetup || !line) return;
    // Only the stored name loses its trailing blanks; the field is not rewritten. Typing "Alpha "
    // stores "Alpha", and the blank is still there when the next word follows.
    line->SetName(TrimRight(EDName->text()));
    RefreshClassName();
    PropertyChange(GrfChange::Name);
}

void TYFRM_UserPolyline::EDFormulaChange()
{
    TYClass_UserPolyLine* line = Line();
    if (FInSetup || !line) return;
    line->SetFormula(TrimRight(EDFormula->text()));
}

void TYFRM_UserPolyline::EdKommaChange()
{
    TYClass_UserPolyLine* line = Line();
    double value = 0;
    if (FInSetup || !line || !TypedValue(EdKomma, value)) return;
    // Limits the number before the cast to quint8: a typed 9 is stored as 5.
    line->SetDecimals(quint8(std::clamp(std::nearbyint(value), 0.0, 5.0)));
}

// Changes the flag and then converts the points to match it: ReNormierePolyPoints when switched
// on, NormierePolyPoints when switched off. The flag and the points must change together, or the
// old numbers would be read in the wrong coordinates. The child nodes are rebuilt last, when both
// are settled.
void TYFRM_UserPolyline::CBAbsClick()
{
    TYClass_UserPolyLine* line = Line();
    if (FInSetup || !line) return;
    const bool absolute = CBAbs->isChecked();
    line->SetAbsoluteCoords(absolute);
    if (ParentChart) {
        if (absolute)
            ParentChart->ReNormierePolyPoints(*line->PolyPoints());
        else
            ParentChart->NormierePolyPoints(*line->PolyPoints());
        // The points' nodes anew: a point asks for its frame by the
        // polyline's coordinates.
        line->TreeViewUI_RefreshChildNodes(true);
    }
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_UserPolyline::CBClipClick()
{
    TYClass_UserPolyLine* line = Line();
    if (FInSetup || !line) return;
    line->SetClipPoly(CBClip->isChecked());
    PropertyChange(GrfChange::Redraw);
}

// ---- TYFRM_PolyPointR01 ---------------------------------------------------------------------------

TYFRM_PolyPointR01::TYFRM_PolyPointR01(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kPolylineFrameWidth, 116);
    LBNorm = GrfLabel(panel, "LBNorm", 8, 6, 320, GrfLabelColon(GetResString(3520)));
    LBX1 = GrfLabel(panel, "LBX1", 8, 30, 20, QStringLiteral("X:"));
    // The fractions have 6 decimals and a step of 0.01. The axis fields below have 4 decimals and
    // a very wide range, as their values depend on the chart.
    REX = GrfSpin(panel, "REX", 30, 26, 120, 6, -kMaxFraction, kMaxFraction, 0.01);
    LBY1 = GrfLabel(panel, "LBY1", 164, 30, 20, QStringLiteral("Y:"));
    REY = GrfSpin(panel, "REY", 186, 26, 120, 6, -kMaxFraction, kMaxFraction, 0.01);
    LBAxis = GrfLabel(panel, "LBAxis", 8, 60, 320, GrfLabelColon(GetResString(3521)));
    LBX2 = GrfLabel(panel, "LBX2", 8, 84, 20, QStringLiteral("X:"));
    REXR = GrfSpin(panel, "REXR", 30, 80, 120, 4, -1e12, 1e12, 1);
    LBY2 = GrfLabel(panel, "LBY2", 164, 84, 20, QStringLiteral("Y:"));
    REYR = GrfSpin(panel, "REYR", 186, 80, 120, 4, -1e12, 1e12, 1);
    GrfOnSpinEdited(REX, this, [this] { REXChange(); });
    GrfOnSpinEdited(REY, this, [this] { REYChange(); });
    GrfOnSpinEdited(REXR, this, [this] { REXRChange(); });
    GrfOnSpinEdited(REYR, this, [this] { REYRChange(); });
}

void TYFRM_PolyPointR01::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentChart = GrfParentChart(AProperty);
}

TYClass_PolyPoint* TYFRM_PolyPointR01::Point() const
{
    return QuarvoCast<TYClass_PolyPoint>(GetPropertyClassObject());
}

// Derives the axis values from the stored fractions. A locked field is skipped, as the chart type
// has no such value to edit there. Without the guard REXRChange would turn the displayed value,
// rounded to 4 decimals, back into a fraction and shift the point slightly.
void TYFRM_PolyPointR01::ShowAxisValues()
{
    const TYClass_PolyPoint* p = Point();
    if (!p || !ParentChart) return;
    InSetupGuard([&] {
        if (REXR->isEnabled()) REXR->SetValue(ParentChart->GetDesignPolyPointX(p->RX()));
        if (REYR->isEnabled()) REYR->SetValue(ParentChart->GetDesignPolyPointY(p->RY()));
    });
}

void TYFRM_PolyPointR01::FillEdits()
{
    const TYClass_PolyPoint* p = Point();
    if (!p) return;
    REX->SetValue(p->RX());
    REY->SetValue(p->RY());
    // Both axis fields are open for XY and grain size charts, and only Y for a time line. With no
    // chart the type is -1 and both stay locked.
    const int type = ParentChart ? ParentChart->ChartType() : -1;
    REXR->setEnabled(type == kGrfChartTypeXY || type == kGrfChartTypeGrainSize);
    REYR->setEnabled(REXR->isEnabled() || type == kGrfChartTypeTimeLine);
    // Comes after the fields are enabled or locked, because ShowAxisValues goes by isEnabled().
    ShowAxisValues();
}

void TYFRM_PolyPointR01::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample numbers for the help display, kept from a bound point by the guard.
    InSetupGuard([&] {
        REX->SetValue(0.068);
        REY->SetValue(0.764);
        REXR->SetValue(0.68);
        REYR->SetValue(19.5884);
    });
}

void TYFRM_PolyPointR01::REXChange()
{
    TYClass_PolyPoint* p = Point();
    double value = 0;
    if (FInSetup || !p || !TypedValue(REX, value)) return;
    // A typed 3 is stored as 2. The axis values are refreshed afterwards from the stored fraction,
    // not from the typed one.
    p->SetRX(std::clamp(value, -kMaxFraction, kMaxFraction));
    RefreshClassName();
    ShowAxisValues();
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PolyPointR01::REYChange()
{
    TYClass_PolyPoint* p = Point();
    double value = 0;
    if (FInSetup || !p || !TypedValue(REY, value)) return;
    p->SetRY(std::clamp(value, -kMaxFraction, kMaxFraction));
    RefreshClassName();
    ShowAxisValues();
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PolyPointR01::REXRChange()
{
    TYClass_PolyPoint* p = Point();
    double value = 0;
    if (FInSetup || !p || !ParentChart || !TypedValue(REXR, value)) return;
    p->SetRX(ParentChart->GetDesignPolyPointNormX(value));
    // Shows the fraction the point now holds. Unguarded, REXChange would answer by storing the
    // value rounded to 6 decimals, and its ShowAxisValues would overwrite the axis field while the
    // user is typing in it.
    InSetupGuard([&] { REX->SetValue(p->RX()); });
    RefreshClassName();
    PropertyChange(GrfChange::Redraw);
}

// The counterpart for Y, and the only axis entry open in a time line. Without a chart there is
// nothing to convert with, so the entry is ignored.
void TYFRM_PolyPointR01::REYRChange()
{
    TYClass_PolyPoint* p = Point();
    double value = 0;
    if (FInSetup || !p || !ParentChart || !TypedValue(REYR, value)) return;
    p->SetRY(ParentChart->GetDesignPolyPointNormY(value));
    InSetupGuard([&] { REY->SetValue(p->RY()); });
    RefreshClassName();
    PropertyChange(GrfChange::Redraw);
}
