/*
 * Builds two property frames, one for a log's document column and one for its header strip, and
 * writes what the user edits straight into the bound object. FillEdits carries stored values to
 * the controls; the handlers carry them back, refresh dependent controls where needed and then
 * post a GrfChange code. A handler does nothing while FInSetup is set or when the bound object is
 * not of the expected class. Enabling is worked out from the object, so a setter has to run before
 * Enable. The cut is shown by a slider and an edit that follow each other, within a range taken
 * from MaxCutLeft.
 */
#include "ui/logs/frames/log/FRM_LogBoreholeDocuments.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/section/SectionFrameParts.h"

#include <QSlider>

#include <algorithm>
#include <limits>

QUARVO_FRAME_IMPL(TYFRM_LogBoreholeDocuments)
QUARVO_FRAME_IMPL(TYFRM_LogBoreholeDocumentsHeader)

namespace {

using SectionFrameParts::kFrameWidth;
// The largest qint32, 2147483647, is held exactly by a double, so this limit survives the
// conversion back in Pixels.
constexpr double kMaxPixels = std::numeric_limits<qint32>::max();

// Rounds before the cast, because the cast alone would drop the fraction and turn 12.7 into 12.
// Both frames use it for their pixel edits.
qint32 Pixels(const TQuarvoSpinEdit* Edit)
{
    return qint32(LogRoundHalfEven(Edit->CheckedValue()));
}

}  // namespace

// ---- The pictures ----------------------------------------------------------------------------------

TYFRM_LogBoreholeDocuments::TYFRM_LogBoreholeDocuments(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetExecAsDialogMsg(GrfChange::Recalculate);
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 280);
    panel->setObjectName(QStringLiteral("PNProps"));
    cbx_MaxWidthScale = GrfCheck(panel, "cbx_MaxWidthScale", 8, 6, 324, GetResString(5334));
    cbx_AlignFull = GrfCheck(panel, "cbx_AlignFull", 8, 28, 324, GetResString(5669));
    auto* alignPanel = GrfGroup(panel, "pan_Align", 4, 52, kFrameWidth - 8, 48, GetResString(5483));
    rbt_AlignLeft = GrfRadio(alignPanel, "rbt_AlignLeft", 8, 20, 100, GetResString(1017));
    rbt_AlignCenter = GrfRadio(alignPanel, "rbt_AlignCenter", 112, 20, 100, GetResString(1018));
    rbt_AlignRight = GrfRadio(alignPanel, "rbt_AlignRight", 216, 20, 100, GetResString(1019));
    cbx_DisplayStatic = GrfCheck(panel, "cbx_DisplayStatic", 8, 106, 324, GetResString(5342));
    lbl_PosLeft = GrfLabel(panel, "lbl_PosLeft", 16, 134, 180, GetResString(5343));
    tbx_PosLeft = GrfSpin(panel, "tbx_PosLeft", QRect(200, 130, 90, 22), 0, 0, kMaxPixels, 10);
    lbl_PosRight = GrfLabel(panel, "lbl_PosRight", 16, 160, 180, GetResString(5344));
    tbx_PosRight = GrfSpin(panel, "tbx_PosRight", QRect(200, 156, 90, 22), 0, 0, kMaxPixels, 10);
    lbl_CutLeft = GrfLabel(panel, "lbl_CutLeft", 8, 188, 324, GetResStringColon(5370));
    TrackCutLeft = new QSlider(Qt::Horizontal, panel);
    TrackCutLeft->setObjectName(QStringLiteral("TrackCutLeft"));
    TrackCutLeft->setGeometry(8, 208, 324, 24);
    TrackCutLeft->setTickPosition(QSlider::TicksBelow);
    GrfLabel(panel, "lbl_CutLeft2", 16, 244, 180, GetResString(5486));
    // The maximum starts at 0; SetupCutRange sets the real one from the bound object.
    tbx_CutLeft = GrfSpin(panel, "tbx_CutLeft", QRect(200, 240, 90, 22), 0, 0, 0, 10);

    // Qt emits clicked for a user's click but not for setChecked, so filling the check boxes does
    // not come back through these handlers.
    connect(cbx_MaxWidthScale, &QCheckBox::clicked, this, [this] {
        TYClass_LogBoreholeDocuments* d = Documents();
        if (FInSetup || !d) return;
        d->SetMaxWidthScale(cbx_MaxWidthScale->isChecked());
        // The availability of cbx_AlignFull depends on the value just stored.
        Enable();
        PropertyChange(GrfChange::Recalculate);
    });
    connect(cbx_AlignFull, &QCheckBox::clicked, this, [this] {
        TYClass_LogBoreholeDocuments* d = Documents();
        if (FInSetup || !d) return;
        d->SetAlignFull(cbx_AlignFull->isChecked());
        // Scaled onto the frame means scaled to the widest picture too.
        if (d->AlignFull()) d->SetMaxWidthScale(true);
        // A full refill instead of Enable, because the object's MaxWidthScale may just have
        // changed and its check box has to show that. Switching AlignFull off again leaves
        // MaxWidthScale as it is.
        SetupEdits();
        PropertyChange(GrfChange::Recalculate);
    });
    connect(cbx_DisplayStatic, &QCheckBox::clicked, this, [this] {
        TYClass_LogBoreholeDocuments* d = Documents();
        if (FInSetup || !d) return;
        d->SetDisplayStatic(cbx_DisplayStatic->isChecked());
        Enable();
        PropertyChange(GrfChange::Recalculate);
    });
    // Shared end of the three alignment buttons. Their toggled signal also fires when FillEdits
    // checks a button, so the FInSetup test here is what keeps a refill from storing and posting.
    const auto align = [this](FitType Value) {
        TYClass_LogBoreholeDocuments* d = Documents();
        if (FInSetup || !d) return;
        d->SetAlign(Value);
        PropertyChange(GrfChange::Recalculate);
    };
    // Moving from left to right toggles two buttons, one off and one on. Reacting to the one
    // switched on gives a single store and a single post.
    connect(rbt_AlignLeft, &QRadioButton::toggled, this, [align](bool On) {
        if (On) align(LeftLower);
    });
    connect(rbt_AlignCenter, &QRadioButton::toggled, this, [align](bool On) {
        if (On) align(Center);
    });
    connect(rbt_AlignRight, &QRadioButton::toggled, this, [align](bool On) {
        if (On) align(RightUpper);
    });
    // Either edit stores both positions, so the one that was not touched is written back with the
    // value it shows.
    const auto positions = [this] {
        TYClass_LogBoreholeDocuments* d = Documents();
        if (FInSetup || !d) return;
        d->SetPosLeft(Pixels(tbx_PosLeft));
        d->SetPosRight(Pixels(tbx_PosRight));
        PropertyChange(GrfChange::Recalculate);
    };
    GrfOnSpinEdited(tbx_PosLeft, this, positions);
    GrfOnSpinEdited(tbx_PosRight, this, positions);
    GrfOnSpinEdited(tbx_CutLeft, this, [this] {
        TYClass_LogBoreholeDocuments* d = Documents();
        if (FInSetup || !d) return;
        d->SetCutLeft(Pixels(tbx_CutLeft));
        // Moving the slider emits valueChanged; the guard keeps that from posting a second Redraw
        // for the same edit.
        InSetupGuard([&] { TrackCutLeft->setValue(d->CutLeft()); });
        PropertyChange(GrfChange::Redraw);
    });
    // Fires for drags, keys and setValue alike. A position equal to the stored cut is dropped, so
    // with 100 stored, arriving at 100 posts nothing.
    connect(TrackCutLeft, &QSlider::valueChanged, this, [this](int Position) {
        TYClass_LogBoreholeDocuments* d = Documents();
        if (FInSetup || !d || Position == d->CutLeft()) return;
        d->SetCutLeft(Position);
        InSetupGuard([&] { tbx_CutLeft->SetValue(Position); });
        PropertyChange(GrfChange::Redraw);
    });
}

// The cast is repeated on each call, so no pointer is kept across a rebinding. Callers treat null
// as nothing to edit.
TYClass_LogBoreholeDocuments* TYFRM_LogBoreholeDocuments::Documents() const
{
    return QuarvoCast<TYClass_LogBoreholeDocuments>(GetPropertyClassObject());
}

// Brings both cut controls to the object's current range and value. It has to run with FInSetup
// set, since the slider signals changes made here too. A stored cut above the range is not written
// back: the slider shows its maximum while the object keeps its value.
void TYFRM_LogBoreholeDocuments::SetupCutRange()
{
    const TYClass_LogBoreholeDocuments* d = Documents();
    if (!d) return;
    // A negative MaxCutLeft counts as 0, which leaves a range with one position.
    const int maxCut = std::max(0, d->MaxCutLeft);
    tbx_CutLeft->SetMinValue(0);
    tbx_CutLeft->SetMaxValue(maxCut);
    tbx_CutLeft->SetValue(d->CutLeft());
    // The range comes before the value, because a slider clamps to its present range: 240 set
    // while the maximum is still 0 would end up as 0.
    TrackCutLeft->setRange(0, maxCut);
    TrackCutLeft->setValue(d->CutLeft());
    // A tenth of the range, but at least 1: a maximum of 500 gives 50, while 5 / 10 is 0 in whole
    // numbers and becomes 1.
    TrackCutLeft->setTickInterval(std::max(1, maxCut / 10));
    TrackCutLeft->setPageStep(std::max(1, maxCut / 10));
}

// Reads the object and not the controls, so a handler must store its value before calling this.
void TYFRM_LogBoreholeDocuments::Enable()
{
    const TYClass_LogBoreholeDocuments* d = Documents();
    if (!d) return;
    for (QWidget* w : std::initializer_list<QWidget*>{tbx_PosLeft, tbx_PosRight, lbl_PosLeft, lbl_PosRight})
        w->setEnabled(d->DisplayStatic());
    // With a maximum of 0 there is nothing to move, which is the state until pictures wider than
    // the column have been drawn.
    for (QWidget* w : std::initializer_list<QWidget*>{TrackCutLeft, tbx_CutLeft, lbl_CutLeft})
        w->setEnabled(d->MaxCutLeft > 0);
    // Ticking AlignFull also sets MaxWidthScale, so this box stays enabled and is the way back,
    // while the controls below are greyed out.
    cbx_AlignFull->setEnabled(d->MaxWidthScale());
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbx_MaxWidthScale, rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight})
        w->setEnabled(!d->AlignFull());
}

void TYFRM_LogBoreholeDocuments::FillEdits()
{
    const TYClass_LogBoreholeDocuments* d = Documents();
    if (!d) return;
    cbx_MaxWidthScale->setChecked(d->MaxWidthScale());
    cbx_AlignFull->setChecked(d->AlignFull());
    cbx_DisplayStatic->setChecked(d->DisplayStatic());
    tbx_PosLeft->SetValue(d->PosLeft());
    tbx_PosRight->SetValue(d->PosRight());
    SetupCutRange();
    // UnFit checks no alignment.
    for (TQuarvoRadioButton* b : {rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight}) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // for the moment. Otherwise the previous object's alignment would stay checked when the
        // new one has UnFit.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    if (d->Align() == LeftLower) rbt_AlignLeft->setChecked(true);
    if (d->Align() == Center) rbt_AlignCenter->setChecked(true);
    if (d->Align() == RightUpper) rbt_AlignRight->setChecked(true);
    Enable();
}

// 0 refills the whole frame, while 7 touches the cut controls alone and leaves the other edits as
// they are. Other values are ignored.
void TYFRM_LogBoreholeDocuments::RefreshPropertyFrameData(int Param)
{
    if (Param == 0)
        SetupEdits();
    else if (Param == 7)
        InSetupGuard([&] {
            // Narrowing the range can move the slider: at 240, a new maximum of 100 makes it
            // signal 100. Without the guard that would be stored as a new cut and posted as a
            // Redraw.
            SetupCutRange();
            // The new maximum may have crossed 0 in either direction, which switches the cut
            // controls on or off.
            Enable();
        });
}

void TYFRM_LogBoreholeDocuments::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Checking the button fires toggled, and the guard keeps this display state out of a bound
    // object.
    InSetupGuard([&] { rbt_AlignLeft->setChecked(true); });
}

// ---- The header strip ------------------------------------------------------------------------------

TYFRM_LogBoreholeDocumentsHeader::TYFRM_LogBoreholeDocumentsHeader(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetExecAsDialogMsg(GrfChange::Redraw);
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 150);
    panel->setObjectName(QStringLiteral("PNProps"));
    cbx_DrawHeader = GrfCheck(panel, "cbx_DrawHeader", 8, 6, 324, GetResString(5352));
    cbx_RepeatHeader = GrfCheck(panel, "cbx_RepeatHeader", 16, 28, 316, GetResString(5452));
    cbx_UserSelection = GrfCheck(panel, "cbx_UserSelection", 16, 50, 316, GetResString(5448));
    lbl_PosTop = GrfLabel(panel, "lbl_PosTop", 24, 78, 170, GetResString(5362));
    tbx_PosTop = GrfSpin(panel, "tbx_PosTop", QRect(200, 74, 90, 22), 0, 0, 999999, 10);
    lbl_PosBottom = GrfLabel(panel, "lbl_PosBottom", 24, 104, 170, GetResString(5401));
    tbx_PosBottom = GrfSpin(panel, "tbx_PosBottom", QRect(200, 100, 90, 22), 0, 0, 999999, 10);
    // Stays empty until FillEdits has an object to read the pixel count from.
    lbl_Pixel = GrfLabel(panel, "lbl_Pixel", 8, 128, 324, QString());
    lbl_Pixel->setWordWrap(true);

    // One handler for the three check boxes: it stores all of them and differs just in the code
    // posted. Drawing and repeating ask for a Redraw, the user's own selection for a Recalculate,
    // the same code the position edits post.
    const auto check = [this](quint16 Code) {
        TYClass_LogBoreholeDocumentsHeader* h = Header();
        if (FInSetup || !h) return;
        h->SetDrawHeader(cbx_DrawHeader->isChecked());
        h->SetRepeatHeader(cbx_RepeatHeader->isChecked());
        h->SetUserSelection(cbx_UserSelection->isChecked());
        Enable();
        PropertyChange(Code);
    };
    connect(cbx_DrawHeader, &QCheckBox::clicked, this, [check] { check(GrfChange::Redraw); });
    connect(cbx_RepeatHeader, &QCheckBox::clicked, this, [check] { check(GrfChange::Redraw); });
    connect(cbx_UserSelection, &QCheckBox::clicked, this, [check] { check(GrfChange::Recalculate); });
    const auto positions = [this] {
        TYClass_LogBoreholeDocumentsHeader* h = Header();
        if (FInSetup || !h) return;
        h->SetPosTop(Pixels(tbx_PosTop));
        h->SetPosBottom(Pixels(tbx_PosBottom));
        PropertyChange(GrfChange::Recalculate);
    };
    GrfOnSpinEdited(tbx_PosTop, this, positions);
    GrfOnSpinEdited(tbx_PosBottom, this, positions);
}

TYClass_LogBoreholeDocumentsHeader* TYFRM_LogBoreholeDocumentsHeader::Header() const
{
    return QuarvoCast<TYClass_LogBoreholeDocumentsHeader>(GetPropertyClassObject());
}

// Greying out a box does not clear it, so a ticked RepeatHeader is still ticked after DrawHeader
// has been switched off and on again.
void TYFRM_LogBoreholeDocumentsHeader::Enable()
{
    const TYClass_LogBoreholeDocumentsHeader* h = Header();
    if (!h) return;
    cbx_RepeatHeader->setEnabled(h->DrawHeader());
    cbx_UserSelection->setEnabled(h->DrawHeader());
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_PosTop, tbx_PosTop, lbl_PosBottom, tbx_PosBottom})
        w->setEnabled(h->UserSelection());
}

void TYFRM_LogBoreholeDocumentsHeader::FillEdits()
{
    const TYClass_LogBoreholeDocumentsHeader* h = Header();
    if (!h) return;
    cbx_DrawHeader->setChecked(h->DrawHeader());
    cbx_RepeatHeader->setChecked(h->RepeatHeader());
    cbx_UserSelection->setChecked(h->UserSelection());
    tbx_PosTop->SetValue(h->PosTop());
    tbx_PosBottom->SetValue(h->PosBottom());
    // Pixel is shown but not edited here; the text is as recent as the last fill.
    lbl_Pixel->setText(GetResStringFmt(5431, {QString::number(h->Pixel)}));
    Enable();
}
