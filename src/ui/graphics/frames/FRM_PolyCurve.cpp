/*
 * Edits the joining of a polyline's points and the position of a single point, each in its own
 * property frame. In both, FillEdits copies the object's values into the controls, and a handler
 * writes one changed value back and then posts a change code. Handlers return while FInSetup is
 * set, so writing to a control during setup is not taken for a user's edit. The object is fetched
 * and cast again on each call, and when the cast gives null nothing is read or written.
 */
#include "ui/graphics/frames/FRM_PolyCurve.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_PolyCurve)
QUARVO_FRAME_IMPL(TYFRM_PolyPointAbs)

namespace {

constexpr int kPolyFrameWidth = 336;

}  // namespace

// ---- TYFRM_PolyCurve ----------------------------------------------------------------------------

TYFRM_PolyCurve::TYFRM_PolyCurve(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kPolyFrameWidth, 64);
    ddl_CurveType = new QComboBox(panel);
    ddl_CurveType->setObjectName(QStringLiteral("ddl_CurveType"));
    ddl_CurveType->addItems({GetResString(1221), GetResString(1228), GetResString(5375)});
    ddl_CurveType->setGeometry(8, 8, 180, 22);
    LBQ = GrfLabel(panel, "LBQ", 8, 38, 120, GrfLabelColon(GetResString(1230)));
    EDQ = GrfSpin(panel, "EDQ", 130, 36, 120, 0, 1, 50, 1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so code that
    // sets the index has to call ddl_CurveTypeChange itself.
    connect(ddl_CurveType, &QComboBox::activated, this, [this] { ddl_CurveTypeChange(); });
    GrfOnSpinEdited(EDQ, this, [this] { EDQChange(); });
}

TYClass_PolyCurve* TYFRM_PolyCurve::Curve() const
{
    return QuarvoCast<TYClass_PolyCurve>(GetPropertyClassObject());
}

void TYFRM_PolyCurve::FillEdits()
{
    const TYClass_PolyCurve* c = Curve();
    if (!c) return;
    // The stored type is used as the list index, so it must stay within the three items: a stored
    // 7 would select index 2, and the object keeps its 7 until the user picks an entry.
    ddl_CurveType->setCurrentIndex(std::clamp(int(c->PolyCurveType()), 0, 2));
    EDQ->SetValue(c->SplineQuality());
    EDQ->setEnabled(c->PolyCurveType() != typdt_linear);
}

void TYFRM_PolyCurve::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { ddl_CurveType->setCurrentIndex(0); });
}

void TYFRM_PolyCurve::ddl_CurveTypeChange()
{
    TYClass_PolyCurve* c = Curve();
    if (FInSetup || !c) return;
    const int index = ddl_CurveType->currentIndex();
    c->SetPolyCurveType(index == 1 ? typdt_spline : index == 2 ? typdt_bezier : typdt_linear);
    EDQ->setEnabled(c->PolyCurveType() != typdt_linear);
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_PolyCurve::EDQChange()
{
    TYClass_PolyCurve* c = Curve();
    if (FInSetup || !c) return;
    double value = 0;
    if (!TryReadEditNumber(EDQ->text(), value)) return;
    // Rounding comes before clamping, so typed text ends up as a whole number from 1 to 50: 0.4
    // rounds to 0 and is stored as 1, 50.6 rounds to 51 and is stored as 50.
    c->SetSplineQuality(qint32(std::clamp(std::nearbyint(value), 1.0, 50.0)));
    PropertyChange(GrfChange::Recalculate);
}

// ---- TYFRM_PolyPointAbs -------------------------------------------------------------------------

TYFRM_PolyPointAbs::TYFRM_PolyPointAbs(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kPolyFrameWidth, 60);
    LBAxis = GrfLabel(panel, "LBAxis", 8, 6, 320, GrfLabelColon(GetResString(3521)));
    LBX2 = GrfLabel(panel, "LBX2", 8, 30, 20, QStringLiteral("X:"));
    REXR = GrfSpin(panel, "REXR", 30, 28, 120, 4, -1e12, 1e12, 1);
    LBY2 = GrfLabel(panel, "LBY2", 164, 30, 20, QStringLiteral("Y:"));
    REYR = GrfSpin(panel, "REYR", 186, 28, 120, 4, -1e12, 1e12, 1);
    GrfOnSpinEdited(REXR, this, [this] { REXRChange(); });
    GrfOnSpinEdited(REYR, this, [this] { REYRChange(); });
}

TYClass_PolyPoint* TYFRM_PolyPointAbs::Point() const
{
    return QuarvoCast<TYClass_PolyPoint>(GetPropertyClassObject());
}

void TYFRM_PolyPointAbs::FillEdits()
{
    const TYClass_PolyPoint* p = Point();
    if (!p) return;
    REXR->SetValue(p->RX());
    REYR->SetValue(p->RY());
}

void TYFRM_PolyPointAbs::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display go to the controls alone, with the guard keeping
    // REXRChange and REYRChange from storing them in a point.
    InSetupGuard([&] {
        REXR->SetValue(2.5);
        REYR->SetValue(19.5);
    });
}

void TYFRM_PolyPointAbs::REXRChange()
{
    TYClass_PolyPoint* p = Point();
    double value = 0;
    // Text that cannot be read as a number leaves the stored coordinate as it was and posts
    // nothing.
    if (FInSetup || !p || !TryReadEditNumber(REXR->text(), value)) return;
    // Axis values are taken as typed (no clamping).
    p->SetRX(value);
    RefreshClassName();
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PolyPointAbs::REYRChange()
{
    TYClass_PolyPoint* p = Point();
    double value = 0;
    if (FInSetup || !p || !TryReadEditNumber(REYR->text(), value)) return;
    p->SetRY(value);
    RefreshClassName();
    PropertyChange(GrfChange::Redraw);
}
