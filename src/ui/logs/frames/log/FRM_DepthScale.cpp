/*
 * Builds the three property frames of a depth scale and carries values both ways between their
 * widgets and the bound model object. FillEdits copies the object into the widgets. In the other
 * direction a click or an edit runs a handler that stores the value and then posts a change code
 * through PropertyChange. The handlers do nothing while FInSetup is set or no object is bound,
 * which keeps programmatic filling from writing back. The axis frame adds a modal range dialog,
 * with FAsking guarding against a second one, and the other two frames pass a part of their object
 * on to an embedded sub frame.
 */
#include "ui/logs/frames/log/FRM_DepthScale.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_DepthScaleAxis)
QUARVO_FRAME_IMPL(TYFRM_DepthScaleGraphic)
QUARVO_FRAME_IMPL(TYFRM_DepthScaleText)

namespace {

constexpr int kScaleFrameWidth = 340;

// Makes one strip of the axis frame, as wide as the frame and owned by Parent. The strips are
// placed by fixed numbers: 0 to 132, 134 to 158, 158 to 242 and 244 to 340. Changing one height
// means moving the strips below it, and hiding a strip leaves its space empty.
TQuarvoPanel* SubPanel(QWidget* Parent, const char* Name, int Top, int Height)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QLatin1String(Name));
    p->setGeometry(0, Top, kScaleFrameWidth, Height);
    return p;
}

// The pictures beside the draw types: a plain axis with ticks, or the
// alternating blocks.
QPixmap DrawTypePicture(bool Rectangles)
{
    QPixmap picture(28, 40);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(Qt::black);
    if (Rectangles) {
        // The blocks start at 2, 11, 20 and 29 and end at 38, with even ones black. Each is as
        // high as the offset to the next, so neighbours share an edge.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i % 2 ? Qt::white : Qt::black);
            p.drawRect(10, 2 + i * 9, 6, 9);
        }
    } else {
        p.drawLine(14, 2, 14, 38);
        // The ticks fall on 2, 11, 20, 29 and 38, the same heights as the block edges of the other
        // picture.
        for (int y = 2; y <= 38; y += 9)
            p.drawLine(14, y, 22, y);
    }
    return picture;
}

QLabel* Picture(QWidget* Parent, const char* Name, int Left, int Top, bool Rectangles)
{
    auto* l = new QLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(Left, Top, 28, 40);
    l->setPixmap(DrawTypePicture(Rectangles));
    return l;
}

}  // namespace

// ---- Axis -------------------------------------------------------------------------------------------------

TDepthScaleAxisEnabling DepthScaleAxisEnabling(const TYClass_DepthScaleAxis& Axis)
{
    // Reads the axis alone and no widget, so a handler has to store its new value before it asks
    // for the result. For an absolute axis with user range, section heights and main count all on,
    // only Section and Count come out true.
    TDepthScaleAxisEnabling e;
    // Section heights supply the range themselves, so while they are on the user range can be
    // neither switched nor edited.
    e.UserRange = !Axis.CrossSectionHeight();
    e.Range = e.UserRange && Axis.UserRange();
    e.Section = Axis.Direction() == dsc_absolute;
    e.Main = !Axis.UseAnzahlHaupt();
    e.Count = Axis.UseAnzahlHaupt();
    // This looks at the stored user range and not at e.Range, so the start option stays disabled
    // even when section heights have locked the range edits.
    e.Start0 = !Axis.UserRange();
    return e;
}

TYFRM_DepthScaleAxis::TYFRM_DepthScaleAxis(QWidget* Parent)
    : TY3PropertyFrame(Parent), AskRange(&ShowMeterRangeDialog)
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kScaleFrameWidth, 340);
    resize(kScaleFrameWidth, 340);
    // Radio buttons exclude each other within one parent. The directions sit in PNBezug and the
    // division modes in PNStep, which keeps them two independent groups; on a common panel,
    // choosing a division would clear the direction.
    PNBezug = SubPanel(panel, "PNBezug", 0, 132);
    LBBezug = GrfLabel(PNBezug, "LBBezug", 8, 6, 300, GetResStringColon(1215));
    RB1 = GrfRadio(PNBezug, "RB1", 16, 24, 300, GetResString(1216));
    RB2 = GrfRadio(PNBezug, "RB2", 16, 44, 300, GetResString(1217));
    RB3 = GrfRadio(PNBezug, "RB3", 16, 64, 300, GetResString(2519));
    CBAngle = GrfCheck(PNBezug, "CBAngle", 8, 88, 320, GetResString(5819));
    CBStart0 = GrfCheck(PNBezug, "CBStart0", 8, 108, 320, GetResString(1023));
    PNSection = SubPanel(panel, "PNSection", 134, 24);
    CBSection = GrfCheck(PNSection, "CBSection", 8, 2, 320, GetResString(4308));
    PNRange = SubPanel(panel, "PNRange", 158, 84);
    CBUserRange = GrfCheck(PNRange, "CBUserRange", 8, 4, 320, GetResString(1219));
    LBVon = GrfLabel(PNRange, "LBVon", 24, 30, 50, GetResStringColon(1149));
    REVon = GrfSpin(PNRange, "REVon", QRect(76, 28, 90, 22), 3, -10000, 100000, 1);
    lbl_Unit1 = GrfLabel(PNRange, "lbl_Unit1", 170, 30, 30, QString());
    LBBis = GrfLabel(PNRange, "LBBis", 24, 56, 50, GetResStringColon(1150));
    REBis = GrfSpin(PNRange, "REBis", QRect(76, 54, 90, 22), 3, -10000, 100000, 1);
    lbl_Unit2 = GrfLabel(PNRange, "lbl_Unit2", 170, 56, 30, QString());
    // Typed only in the range dialog, which opens when they are entered.
    for (TQuarvoSpinEdit* e : {REVon, REBis}) {
        e->setReadOnly(true);
        e->installEventFilter(this);
        // The focus can go to the line edit inside the spin edit, so it is watched as well.
        // eventFilter recognises it by its parent.
        if (QLineEdit* line = e->findChild<QLineEdit*>()) line->installEventFilter(this);
    }
    PNStep = SubPanel(panel, "PNStep", 244, 96);
    lbl_DepthScaleUnit = GrfLabel(PNStep, "lbl_DepthScaleUnit", 8, 4, 120, GetResString(8369));
    ddl_DepthScaleUnit = new TQuarvoCBDropDownList(PNStep);
    ddl_DepthScaleUnit->setObjectName(QStringLiteral("ddl_DepthScaleUnit"));
    ddl_DepthScaleUnit->setGeometry(130, 2, 80, 22);
    // The order of the entries is the order of TScaleUnit, because the list index is cast to and
    // from that enum. Inserting or sorting entries would store wrong units.
    ddl_DepthScaleUnit->addItems(
        {QStringLiteral("cm"), QStringLiteral("m"), QStringLiteral("in"), QStringLiteral("ft")});
    RBMain = GrfRadio(PNStep, "RBMain", 8, 30, 130, GetResStringColon(1220));
    EdMain = GrfSpin(PNStep, "EdMain", QRect(140, 28, 70, 22), 3, 0.001, 10000, 1, 5);
    lbl_Unit3 = GrfLabel(PNStep, "lbl_Unit3", 214, 30, 30, QString());
    LBOder = GrfLabel(PNStep, "LBOder", 250, 30, 40, GetResString(3190));
    RBAnzahl = GrfRadio(PNStep, "RBAnzahl", 8, 52, 200, GetResStringColon(3191));
    EdAnzahlMain = GrfSpin(PNStep, "EdAnzahlMain", QRect(210, 50, 50, 22), 0, 2, 50, 1);
    LBHelp = GrfLabel(PNStep, "LBHelp", 8, 74, 130, GetResString(1227));
    EdHelp = GrfSpin(PNStep, "EdHelp", QRect(140, 72, 50, 22), 0, 0, 100, 1);

    // The clicked signal comes from the user and not from setChecked, so filling the frame does
    // not run these handlers. The same holds for the check boxes below and for activated on the
    // unit list.
    for (TQuarvoRadioButton* b : {RB1, RB2, RB3})
        connect(b, &QRadioButton::clicked, this, [this] { RBDirectionClick(); });
    for (TQuarvoRadioButton* b : {RBMain, RBAnzahl})
        connect(b, &QRadioButton::clicked, this, [this] { RBDivisionClick(); });
    connect(CBAngle, &QCheckBox::clicked, this, [this] { CBAngleClick(); });
    connect(CBStart0, &QCheckBox::clicked, this, [this] { CBStart0Click(); });
    connect(CBSection, &QCheckBox::clicked, this, [this] { CBSectionClick(); });
    connect(CBUserRange, &QCheckBox::clicked, this, [this] { CBUserRangeClick(); });
    connect(ddl_DepthScaleUnit, &QComboBox::activated, this, [this] { UnitChange(); });
    GrfOnSpinEdited(EdMain, this, [this] { EdMainChange(); });
    GrfOnSpinEdited(EdAnzahlMain, this, [this] { EdAnzahlMainChange(); });
    GrfOnSpinEdited(EdHelp, this, [this] { EdHelpChange(); });
}

TYClass_DepthScaleAxis* TYFRM_DepthScaleAxis::Axis() const
{
    // The result is null when no axis is bound, and the methods using it then leave the frame as
    // it is.
    return QuarvoCast<TYClass_DepthScaleAxis>(GetPropertyClassObject());
}

void TYFRM_DepthScaleAxis::FillEdits()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (!a) return;
    (a->Direction() == dsc_down ? RB1 : a->Direction() == dsc_up ? RB2 : RB3)->setChecked(true);
    CBAngle->setChecked(a->UseObjectAngle());
    CBStart0->setChecked(a->StartByNull());
    // The section switch is offered only when the axis lies beneath a section scene; elsewhere
    // there are no elevations to take.
    PNSection->setVisible(GrfAbove<TYClass_SectionScene>(a) != nullptr);
    CBSection->setChecked(a->CrossSectionHeight());
    CBUserRange->setChecked(a->UserRange());
    REVon->SetValue(a->RangeFrom());
    REBis->SetValue(a->RangeTo());
    (a->UseAnzahlHaupt() ? RBAnzahl : RBMain)->setChecked(true);
    EdMain->SetValue(a->Step());
    EdAnzahlMain->SetValue(a->AnzahlHaupt());
    EdHelp->SetValue(a->AnzahlTeil());
    const int unit = int(a->ScaleAxisUnit());
    // A unit past the end of the list selects nothing instead of a wrong entry. With four entries,
    // 4 gives index -1, which UnitChange ignores.
    ddl_DepthScaleUnit->setCurrentIndex(unit < ddl_DepthScaleUnit->count() ? unit : -1);
    // The labels copy the text of the current list entry, so the index has to be set first. With
    // nothing selected they become empty.
    RefreshUnitLabels();
    // This comes last because it may tick CBAngle again over the value filled in above.
    Enabling();
}

void TYFRM_DepthScaleAxis::RefreshUnitLabels()
{
    const QString unit = ddl_DepthScaleUnit->currentText();
    for (QLabel* l : {lbl_Unit1, lbl_Unit2, lbl_Unit3})
        l->setText(unit);
}

void TYFRM_DepthScaleAxis::Enabling()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (!a) return;
    // The states come from the stored axis, not from the boxes on screen, so callers write the
    // axis first.
    const TDepthScaleAxisEnabling e = DepthScaleAxisEnabling(*a);
    CBUserRange->setEnabled(e.UserRange);
    REVon->setEnabled(e.Range);
    REBis->setEnabled(e.Range);
    CBSection->setEnabled(e.Section);
    EdMain->setEnabled(e.Main);
    EdAnzahlMain->setEnabled(e.Count);
    CBStart0->setEnabled(e.Start0);
    // Drawn with the object's inclination, the scale follows it anyway.
    const auto* element = GrfAbove<TYClass_GraphicElementar>(a);
    if (element && element->UseAngleInGraphic()) {
        // Only the display is forced here. The axis keeps its own UseObjectAngle, and setChecked
        // does not raise clicked.
        CBAngle->setChecked(true);
        CBAngle->setEnabled(false);
    } else {
        CBAngle->setEnabled(true);
    }
}

void TYFRM_DepthScaleAxis::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample values are shown without any bound object, and the guard keeps the handlers from
    // taking them for user input.
    InSetupGuard([&] {
        RB1->setChecked(true);
        RBMain->setChecked(true);
        REVon->SetValue(0);
        REBis->SetValue(0);
        REVon->setEnabled(false);
        REBis->setEnabled(false);
        EdMain->SetValue(1);
        EdHelp->SetValue(1);
        EdAnzahlMain->setEnabled(false);
    });
}

void TYFRM_DepthScaleAxis::RBDirectionClick()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (FInSetup || !a) return;
    // RB3 is the remaining case, so the absolute direction needs no test of its own.
    a->SetDirection(RB1->isChecked() ? dsc_down : RB2->isChecked() ? dsc_up : dsc_absolute);
    // A range typed for one direction runs the wrong way for another.
    InSetupGuard([&] {
        // The axis is cleared before Enabling runs, since Enabling reads these two switches. The
        // from and to values themselves are not touched here.
        a->SetUserRange(false);
        a->SetCrossSectionHeight(false);
        CBUserRange->setChecked(false);
        CBSection->setChecked(false);
        Enabling();
    });
    // One change covers the direction and both dropped switches.
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthScaleAxis::CBAngleClick()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (FInSetup || !a) return;
    a->SetUseObjectAngle(CBAngle->isChecked());
    Enabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthScaleAxis::CBStart0Click()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (FInSetup || !a) return;
    a->SetStartByNull(CBStart0->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthScaleAxis::CBSectionClick()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (FInSetup || !a) return;
    a->SetCrossSectionHeight(CBSection->isChecked());
    if (a->CrossSectionHeight())
        if (const TYClass_Section* section = GrfAbove<TYClass_Section>(a)) {
            // The maximum goes first because an absolute scale runs from the higher elevation to
            // the lower one. With 104.5 and 91.25 the axis ends up with that range and its user
            // range on, so the widgets have to be filled again. Without a section above, only the
            // switch is stored.
            a->CheckCrossSectionHeight(section->MaxElevation, section->MinElevation);
            SetupEdits();
        }
    Enabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthScaleAxis::CBUserRangeClick()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (FInSetup || !a) return;
    // The switch is stored before the dialog opens because RunRangeDialog passes it on, so the
    // dialog starts with the user range on.
    a->SetUserRange(CBUserRange->isChecked());
    if (a->UserRange()) {
        // The box has just been ticked, so a cancel must take the tick back. RunRangeDialog also
        // updates the enabling and posts the change itself, hence the return.
        RunRangeDialog(0, true);
        return;
    }
    Enabling();
    PropertyChange(GrfChange::Recalculate);
}

bool TYFRM_DepthScaleAxis::eventFilter(QObject* Watched, QEvent* Event)
{
    // The dialog waits for the focus event to end: a modal window opened
    // inside it would take the focus while the edit still receives it.
    if (Event->type() == QEvent::FocusIn && !FInSetup && !FAsking) {
        // The watched object is either the spin edit or the line edit inside it, so the parent is
        // compared too.
        const bool from = Watched == REVon || Watched->parent() == REVon;
        const bool to = Watched == REBis || Watched->parent() == REBis;
        // The timer belongs to this frame and dies with it. The flags may change before it fires,
        // and a focus event for both the edit and its line could queue two calls, so
        // RunRangeDialog tests them again.
        if (from || to) QTimer::singleShot(0, this, [this, to] { RunRangeDialog(to ? 1 : 0, false); });
    }
    // The event is passed on in every case; the filter only observes it.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_DepthScaleAxis::RunRangeDialog(quint8 DefField, bool ClearOnCancel)
{
    TYClass_DepthScaleAxis* a = Axis();
    // An empty AskRange is allowed and means that no dialog is shown.
    if (FInSetup || FAsking || !a || !AskRange) return;
    FAsking = true;
    // The dialog works on this copy, so a cancel leaves the axis as it was.
    TMeterRange range{a->RangeFrom(), a->RangeTo(), a->UserRange()};
    // The dialog is placed five pixels below the check box, in screen coordinates.
    const QPoint at = CBUserRange->mapToGlobal(QPoint(0, CBUserRange->height() + 5));
    const bool ok = AskRange(a->Direction(), range, at, DefField);
    bool changed = false;
    InSetupGuard([&] {
        if (ok) {
            a->SetRangeFrom(range.Von);
            a->SetRangeTo(range.Bis);
            // The dialog can be confirmed with the user range switched off. An answer of 7, 1 and
            // false stores both values and still turns the range off.
            a->SetUserRange(range.UserRange);
            REVon->SetValue(range.Von);
            REBis->SetValue(range.Bis);
            CBUserRange->setChecked(range.UserRange);
            changed = true;
        } else if (ClearOnCancel) {
            // This undoes the tick set by CBUserRangeClick. The axis is then back where it
            // started, so no change is posted. A cancel after entering an edit skips this branch
            // and keeps the range.
            a->SetUserRange(false);
            CBUserRange->setChecked(false);
        }
        CBStart0->setChecked(a->StartByNull());
        Enabling();
    });
    if (changed) PropertyChange(GrfChange::Recalculate);
    // The focus is moved away from the range edits, so that entering one again raises a new focus
    // event and asks again.
    SetFocusToTreeView();
    // The focus coming back to the edit may be queued behind this call.
    QTimer::singleShot(0, this, [this] { FAsking = false; });
}

void TYFRM_DepthScaleAxis::RBDivisionClick()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (FInSetup || !a) return;
    a->SetUseAnzahlHaupt(RBAnzahl->isChecked());
    Enabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthScaleAxis::EdMainChange()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (FInSetup || !a) return;
    // The limits repeat those of the spin edit, so the stored step stays above zero whatever the
    // edit returns.
    a->SetStep(std::clamp(EdMain->CheckedValue(), 0.001, 10000.0));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthScaleAxis::EdAnzahlMainChange()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (FInSetup || !a) return;
    // Clamping comes before the cast, as a larger number would wrap in eight bits. Typing 80
    // stores 50.
    a->SetAnzahlHaupt(quint8(LogRoundHalfEven(std::clamp(EdAnzahlMain->CheckedValue(), 2.0, 50.0))));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthScaleAxis::EdHelpChange()
{
    TYClass_DepthScaleAxis* a = Axis();
    if (FInSetup || !a) return;
    a->SetAnzahlTeil(quint8(LogRoundHalfEven(std::clamp(EdHelp->CheckedValue(), 0.0, 100.0))));
    // A redraw is enough here, while the main step and the main count ask for a recalculation.
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DepthScaleAxis::UnitChange()
{
    TYClass_DepthScaleAxis* a = Axis();
    // An index of -1 means no unit is selected, and casting it would store an invalid unit.
    if (FInSetup || !a || ddl_DepthScaleUnit->currentIndex() < 0) return;
    a->SetScaleAxisUnit(TScaleUnit(ddl_DepthScaleUnit->currentIndex()));
    // The labels follow the list at once. The handler itself converts neither the range nor the
    // step to the new unit.
    RefreshUnitLabels();
    PropertyChange(GrfChange::Scale);
}

// ---- Graphic ----------------------------------------------------------------------------------------------

TYFRM_DepthScaleGraphic::TYFRM_DepthScaleGraphic(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kScaleFrameWidth, 200);
    LBAxis = GrfLabel(panel, "LBAxis", 8, 6, 300, GetResString(1229) + QLatin1Char(':'));
    // The cast relies on QFrameClass creating exactly this frame type, so the two must be changed
    // together.
    AxisFrame = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameAxis"), 0, 24));
    // Everything below is placed from the real bottom of the sub frame, so a taller line frame
    // pushes the draw types down.
    const int top = AxisFrame->BottomEnd() + 8;
    // The caption stays empty because the picture to the right stands in for it.
    RBSimple = GrfRadio(panel, "RBSimple", 8, top + 12, 20, QString());
    ImSimple = Picture(panel, "ImSimple", 30, top, false);
    RBRectangle = GrfRadio(panel, "RBRectangle", 80, top + 12, 20, QString());
    ImRectangle = Picture(panel, "ImRectangle", 102, top, true);
    LBL = GrfLabel(panel, "LBL", 150, top + 14, 60, GetResString(1050) + QLatin1Char(':'));
    EDRectWidth = GrfSpin(panel, "EDRectWidth", QRect(212, top + 12, 50, 22), 0, 0, 5, 1);
    GrfLabel(panel, "LBmm", 266, top + 14, 30, QStringLiteral("mm"));
    // The final height replaces the provisional 200: 40 for the pictures plus a margin of 8.
    panel->resize(kScaleFrameWidth, top + 48);
    resize(kScaleFrameWidth, top + 48);
    for (TQuarvoRadioButton* b : {RBSimple, RBRectangle})
        connect(b, &QRadioButton::clicked, this, [this] { RBDrawTypeClick(); });
    GrfOnSpinEdited(EDRectWidth, this, [this] { EDRectWidthChange(); });
}

TYClass_DepthScaleGraphic* TYFRM_DepthScaleGraphic::Graphic() const
{
    return QuarvoCast<TYClass_DepthScaleGraphic>(GetPropertyClassObject());
}

void TYFRM_DepthScaleGraphic::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class goes first because Graphic reads the object it stores.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_DepthScaleGraphic* g = Graphic();
    // The sub frame is handed null along with this frame, so it does not go on editing the line of
    // an earlier object.
    AxisFrame->SetPropertyClassObject(g ? g->AxisLine() : nullptr, AParentFrameHandler);
}

void TYFRM_DepthScaleGraphic::FillEdits()
{
    // Any draw type other than simple ticks the rectangle button.
    TYClass_DepthScaleGraphic* g = Graphic();
    if (!g) return;
    (g->DrawType() != dsdt_simple ? RBRectangle : RBSimple)->setChecked(true);
    // The width is stored in tenths of a millimetre and shown in millimetres, so 30 appears as 3.
    EDRectWidth->SetValue(g->RectangleWidth() / 10.0);
    AxisFrame->SetupEdits();
}

void TYFRM_DepthScaleGraphic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { RBSimple->setChecked(true); });
}

void TYFRM_DepthScaleGraphic::RBDrawTypeClick()
{
    TYClass_DepthScaleGraphic* g = Graphic();
    if (FInSetup || !g) return;
    g->SetDrawType(RBSimple->isChecked() ? dsdt_simple : dsdt_rectangles);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DepthScaleGraphic::EDRectWidthChange()
{
    TYClass_DepthScaleGraphic* g = Graphic();
    if (FInSetup || !g) return;
    // The value is limited in millimetres and then turned into tenths: typing 9 gives 5 and stores
    // 50, which fits eight bits.
    g->SetRectangleWidth(quint8(LogRoundHalfEven(std::clamp(EDRectWidth->CheckedValue(), 0.0, 5.0) * 10)));
    PropertyChange(GrfChange::Recalculate);
}

// ---- Text -------------------------------------------------------------------------------------------------

TYFRM_DepthScaleText::TYFRM_DepthScaleText(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kScaleFrameWidth, 200);
    RBRight = GrfRadio(panel, "RBRight", 8, 6, 150, GetResString(1224));
    RBLeft = GrfRadio(panel, "RBLeft", 170, 6, 150, GetResString(1225));
    LBKomma = GrfLabel(panel, "LBKomma", 8, 34, 150, GetResStringColon(1226));
    EdKomma = GrfSpin(panel, "EdKomma", QRect(160, 32, 50, 22), 0, 0, 5, 1, 1);
    CBStartValue = GrfCheck(panel, "CBStartValue", 8, 60, 320, GetResString(3465));
    LBFont = GrfLabel(panel, "LBFont", 8, 86, 300, GetResStringColon(1022));
    FontFrame = static_cast<TYFRM_FontBasic*>(CreatePropertySubFrame(
        TYFRM_FontBasic::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 104));
    // The panel grows when the font frame reaches past the standard width, and its height ends
    // with that frame.
    panel->resize(std::max(kScaleFrameWidth, FontFrame->x() + FontFrame->width()), FontFrame->BottomEnd());
    resize(panel->size());
    for (TQuarvoRadioButton* b : {RBRight, RBLeft})
        connect(b, &QRadioButton::clicked, this, [this] { RBOrientationClick(); });
    connect(CBStartValue, &QCheckBox::clicked, this, [this] { CBStartValueClick(); });
    GrfOnSpinEdited(EdKomma, this, [this] { EdKommaChange(); });
}

TYClass_DepthScaleText* TYFRM_DepthScaleText::Text() const
{
    return QuarvoCast<TYClass_DepthScaleText>(GetPropertyClassObject());
}

void TYFRM_DepthScaleText::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_DepthScaleText* t = Text();
    // The font frame follows the object bound to this frame, including null.
    FontFrame->SetPropertyClassObject(t ? t->Schriftart() : nullptr, AParentFrameHandler);
}

void TYFRM_DepthScaleText::FillEdits()
{
    // Any orientation other than right shows as left. The stored value stays as it is until the
    // user clicks a button.
    TYClass_DepthScaleText* t = Text();
    if (!t) return;
    (t->TickOrientation() != dsto_right ? RBLeft : RBRight)->setChecked(true);
    EdKomma->SetValue(t->AnzKomma());
    CBStartValue->setChecked(t->StartValueAtTop());
    FontFrame->SetupEdits();
}

void TYFRM_DepthScaleText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { RBRight->setChecked(true); });
}

void TYFRM_DepthScaleText::RBOrientationClick()
{
    TYClass_DepthScaleText* t = Text();
    if (FInSetup || !t) return;
    t->SetTickOrientation(RBRight->isChecked() ? dsto_right : dsto_left);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DepthScaleText::EdKommaChange()
{
    TYClass_DepthScaleText* t = Text();
    if (FInSetup || !t) return;
    // The number of decimals is held between 0 and 5 before it is narrowed to eight bits.
    t->SetAnzKomma(quint8(LogRoundHalfEven(std::clamp(EdKomma->CheckedValue(), 0.0, 5.0))));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthScaleText::CBStartValueClick()
{
    TYClass_DepthScaleText* t = Text();
    if (FInSetup || !t) return;
    t->SetStartValueAtTop(CBStartValue->isChecked());
    PropertyChange(GrfChange::Redraw);
}
