/*
 * Lets the user edit an element's four position values in a small modal dialog while the page
 * shows a preview outline. ShowPositionDialog runs the sequence: Prepare fills and limits the
 * fields, the modal loop runs, and Result hands the values back after OK. Each readable edit goes
 * through REChange to ShowInGraphic, which writes the values into the page's ObjPosPoint record
 * and notifies the parent frame. ChangeStatus in that record carries the preview's state: 0 for
 * none yet, 1 for shown, 2 for to be removed. OK and Cancel both end the preview before the dialog
 * closes.
 */
#include "ui/graphics/frames/FRM_DLG_BasicRectPos.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>

TGRF_BasicRectPos::TGRF_BasicRectPos(QWidget* Parent) : TGrfKeyDlgForm(Parent)
{
    setObjectName(QStringLiteral("GRF_BasicRectPos"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(336, 132);
    auto* frame = new TQuarvoBevel(this);
    frame->setGeometry(0, 0, 336, 132);
    // The texts follow the element's kind.
    auto label = [this](const char* Name, int Left, int Top) {
        return GrfLabel(this, Name, Left, Top, 150, QString());
    };
    auto spin = [this](const char* Name, int Left, int Top) {
        // The range 0 to 0 is only a start value; Prepare sets the real limits from the page size.
        TQuarvoSpinEdit* e = GrfSpin(this, Name, QRect(Left, Top, 150, 22), 2, 0, 0, 0.1, 20);
        if (auto* line = e->findChild<QLineEdit*>())
            connect(line, &QLineEdit::textChanged, this, [this, e] { REChange(e); });
        connect(e, &TQuarvoSpinEdit::ScaleValueChanged, this, [this, e] { REChange(e); });
        // A Qt event filter sees only the events of the object it is installed on, so the inner
        // line edit needs its own besides the spin edit.
        e->installEventFilter(this);
        if (auto* line = e->findChild<QLineEdit*>()) line->installEventFilter(this);
        return e;
    };
    LBX1 = label("LBX1", 8, 6);
    REX1 = spin("REX1", 8, 24);
    LBY1 = label("LBY1", 176, 6);
    REY1 = spin("REY1", 176, 24);
    LBX2 = label("LBX2", 8, 52);
    REX2 = spin("REX2", 8, 70);
    LBY2 = label("LBY2", 176, 52);
    REY2 = spin("REY2", 176, 70);
    const TGrfPositionLabels labels = GrfPositionLabels(0);
    LBX1->setText(labels.X1);
    LBY1->setText(labels.Y1);
    LBX2->setText(labels.X2);
    LBY2->setText(labels.Y2);
    BtCancel = GrfSpeedButton(this, "BtCancel", 270, 100, 1, 0, [this] { Cancel(); });
    BtOK = GrfSpeedButton(this, "BtOK", 300, 100, 5, 0, [this] { TryAccept(); });
}

// Must run before the dialog is shown. FInSetup stays true until the last line, so that filling
// the fields does not count as typing and draw a preview.
void TGRF_BasicRectPos::Prepare(TY3PropertyFrame* AParentFrame, TYClass_Graphic* Graphic,
                                TYClass_GraphicElementar* Element, int ADefField, qint32 AX1, qint32 AY1,
                                qint32 AX2, qint32 AY2)
{
    FInSetup = true;
    ParentFrame = AParentFrame;
    TheGraphic = Graphic;
    Elementar = Element;
    DefField = ADefField;
    X1 = AX1;
    Y1 = AY1;
    X2 = AX2;
    Y2 = AY2;
    // Kept apart from X1 to Y2, which OK overwrites, so that Changed can compare against the
    // start.
    FOld[0] = AX1;
    FOld[1] = AY1;
    FOld[2] = AX2;
    FOld[3] = AY2;
    ThePrjSys = Graphic ? Graphic->GraphicPage() : nullptr;
    // Status 0 tells HoleWerte that there is no earlier outline to remember, and
    // ResetFaksInGraphic that there is nothing to remove.
    if (ThePrjSys) ThePrjSys->ObjPosPoint.ChangeStatus = 0;
    // Page values are hundredths of the unit shown: a page width of 2100 gives w = 21, and REX1
    // then ranges from -31.5 to 31.5.
    const double w = ThePrjSys ? ThePrjSys->PageParams()->PageSizeX() / 100.0 : 0;
    const double h = ThePrjSys ? ThePrjSys->PageParams()->PageSizeY() / 100.0 : 0;
    const int kind = GrfPositionLabelKind(Element);
    const TGrfPositionLabels labels = GrfPositionLabels(kind);
    LBX1->setText(labels.X1);
    LBY1->setText(labels.Y1);
    LBX2->setText(labels.X2);
    LBY2->setText(labels.Y2);
    LBY1->setVisible(labels.ShowY1);
    LBY2->setVisible(labels.ShowY2);
    REY2->setVisible(labels.ShowY2);
    auto range = [](TQuarvoSpinEdit* E, double Min, double Max) {
        E->SetMinValue(Min);
        E->SetMaxValue(Max);
    };
    range(REX1, -1.5 * w, 1.5 * w);
    range(REY1, -1.5 * h, 1.5 * h);
    // For kind 1 the second pair has the same signed range as the first; for other kinds it has to
    // be positive, from 0.01 up.
    if (kind == 1) {
        range(REX2, -1.5 * w, 1.5 * w);
        range(REY2, -1.5 * h, 1.5 * h);
    } else {
        range(REX2, 0.01, 1.5 * w);
        range(REY2, 0.01, 1.5 * h);
    }
    REX1->SetValue(X1 / 100.0);
    REX2->SetValue(X2 / 100.0);
    REY1->SetValue(Y1 / 100.0);
    REY2->SetValue(Y2 / 100.0);
    TQuarvoSpinEdit* const fields[4] = {REX1, REY1, REX2, REY2};
    // DefField counts from 1 in the order of the array; values outside are pulled in, so 0 focuses
    // REX1 and 7 focuses REY2.
    TQuarvoSpinEdit* focus = fields[std::clamp(DefField, 1, 4) - 1];
    focus->setFocus();
    if (DefField == 1) focus->selectAll();
    const bool circle = QuarvoCast<TYClass_DrawCircle>(Element) != nullptr;
    REX1->setEnabled(Element && Element->CanMoveH());
    REY1->setEnabled(Element && Element->CanMoveV());
    // A circle's REX2 is open only if the element can scale in both directions; other elements
    // need just the horizontal one.
    REX2->setEnabled(Element && Element->CanScaleH() && (!circle || Element->CanScaleV()));
    REY2->setEnabled(Element && Element->CanScaleV());
    FInSetup = false;
}

bool TGRF_BasicRectPos::Readable(const TQuarvoSpinEdit* Edit)
{
    double value = 0;
    return TryReadEditNumber(Edit->text(), value);
}

qint32 TGRF_BasicRectPos::Taken(TQuarvoSpinEdit* Edit) const
{
    // Clamped to the field's range, then as page units.
    return GrfTypedPageValue(Edit->CheckedValue());
}

// Once a preview exists, the last new point moves to the OldNew fields before it is overwritten,
// so the record holds both the previous and the current outline. On the first call the status is
// still 0 and only the new point is written.
void TGRF_BasicRectPos::HoleWerte()
{
    if (!ThePrjSys) return;
    TYL_ObjPKoord& p = ThePrjSys->ObjPosPoint;
    if (p.ChangeStatus != 0) {
        p.OldNewPointX1 = p.NewPointX1;
        p.OldNewPointY1 = p.NewPointY1;
        p.OldNewPointX2 = p.NewPointX2;
        p.OldNewPointY2 = p.NewPointY2;
    }
    p.NewPointX1 = Taken(REX1);
    p.NewPointY1 = Taken(REY1);
    p.NewPointX2 = Taken(REX2);
    p.NewPointY2 = Taken(REY2);
}

void TGRF_BasicRectPos::REChange(TQuarvoSpinEdit* Edit)
{
    // Nothing to show while the field is empty or not yet a number ("-").
    if (FInSetup || !Edit || Edit->IsEmpty() || !Readable(Edit)) return;
    ShowInGraphic();
}

void TGRF_BasicRectPos::ShowInGraphic()
{
    if (!ThePrjSys || !ParentFrame) return;
    // Must come before the status is set: HoleWerte reads the old status to decide whether there
    // is a previous outline to keep.
    HoleWerte();
    // The surface shows the outline at the new values (status 1).
    ThePrjSys->ObjPosPoint.ChangeStatus = 1;
    ParentFrame->PropertyChange(GrfChange::PositionFeedback);
}

// Does nothing if no preview was ever shown. Otherwise the last outline moves to the OldNew fields
// and status 2 goes out with the same change code as the preview.
void TGRF_BasicRectPos::ResetFaksInGraphic()
{
    if (!ThePrjSys || ThePrjSys->ObjPosPoint.ChangeStatus == 0) return;
    HoleWerte();
    ThePrjSys->ObjPosPoint.ChangeStatus = 2;
    if (ParentFrame) ParentFrame->PropertyChange(GrfChange::PositionFeedback);
}

bool TGRF_BasicRectPos::TryAccept()
{
    // All fields are checked for emptiness first, without a message. With "-" in REX1 and an empty
    // REY2 the dialog therefore stays open silently.
    for (TQuarvoSpinEdit* e : {REX1, REY1, REX2, REY2})
        if (e->IsEmpty()) return false;
    // A field the dialog cannot read: "Invalid Number!", the dialog stays.
    for (TQuarvoSpinEdit* e : {REX1, REY1, REX2, REY2})
        if (!Readable(e)) {
            ShowMessageDlg(GetResString(7038), GetResString(1635), mtError);
            e->setFocus();
            return false;
        }
    X1 = Taken(REX1);
    Y1 = Taken(REY1);
    X2 = Taken(REX2);
    Y2 = Taken(REY2);
    ResetFaksInGraphic();
    accept();
    return true;
}

// X1 to Y2 are left as Prepare set them, since only TryAccept writes them.
void TGRF_BasicRectPos::Cancel()
{
    ResetFaksInGraphic();
    reject();
}

void TGRF_BasicRectPos::Result(qint32& AX1, qint32& AY1, qint32& AX2, qint32& AY2) const
{
    AX1 = X1;
    AY1 = Y1;
    AX2 = X2;
    AY2 = Y2;
}

// Compares whole page units, not the typed text, so retyping the same number is no change, while a
// start value clamped on OK is one.
bool TGRF_BasicRectPos::Changed() const
{
    return X1 != FOld[0] || Y1 != FOld[1] || X2 != FOld[2] || Y2 != FOld[3];
}

bool ShowPositionDialog(TY3PropertyFrame* Frame, TYClass_Graphic* Graphic, TYClass_GraphicElementar* Element,
                        QPoint At, int Field, qint32& X1, qint32& Y1, qint32& X2, qint32& Y2)
{
    TGRF_BasicRectPos dlg(Frame ? Frame->window() : nullptr);
    dlg.move(At);
    dlg.Prepare(Frame, Graphic, Element, Field, X1, Y1, X2, Y2);
    // False means Cancel or an OK without a change; in both cases the caller's four values are
    // equal to those passed in.
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.Result(X1, Y1, X2, Y2);
    return dlg.Changed();
}
