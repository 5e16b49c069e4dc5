/*
 * Builds four editor pages for a data-sequence diagram and keeps them in step with the objects
 * they are bound to. FillEdits copies the object's values into the controls; a user action then
 * runs a handler that writes the value back and reports it through PropertyChange, with a change
 * code that depends on the setting. Handlers leave at once while FInSetup is set or when the typed
 * accessor gives null, so sample values are filled in under InSetupGuard. Enabling, on the pages
 * that have it, reads the controls and not the object, so it must run after they have been filled
 * or clicked.
 */
#include "ui/logs/frames/datasequence/FRM_DataSeqLayout.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/datasequence/DataSeqFrameRules.h"
#include "ui/logs/frames/datasequence/DataSeqFrameSupport.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>

QUARVO_FRAME_IMPL(TYFRM_DataSeqDrawSeries)
QUARVO_FRAME_IMPL(TYFRM_DataSeqSeriesExtOptions)
QUARVO_FRAME_IMPL(TYFRM_DataSeqGrid)
QUARVO_FRAME_IMPL(TYFRM_DataSeqCaption)

// ---- Series arrangement -------------------------------------------------------------------------------

TYFRM_DataSeqDrawSeries::TYFRM_DataSeqDrawSeries(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 300);
    LBDType = GrfLabel(panel, "LBDType", 8, 8, 300, GetResStringColon(6434));
    RBSingle = GrfRadio(panel, "RBSingle", 8, 26, 300, GetResString(3180));
    RBStapel = GrfRadio(panel, "RBStapel", 8, 50, 150, GetResString(3181));
    CBStapel100 = GrfCheck(panel, "CBStapel100", 170, 50, 160, GetResString(3182));
    LBArange = GrfLabel(panel, "LBArange", 8, 82, 300, GetResStringColon(3183));
    RBOverlap = GrfRadio(panel, "RBOverlap", 8, 100, 300, GetResString(3176));
    CBParameterAxisEachSerie = GrfCheck(panel, "CBParameterAxisEachSerie", 26, 124, 300, GetResString(4663));
    RBArange = GrfRadio(panel, "RBArange", 8, 148, 300, GetResString(3177));
    LBHor = GrfLabel(panel, "LBHor", 8, 180, 300, GetResStringColon(3205));
    CBDrawEmptySeries = GrfCheck(panel, "CBDrawEmptySeries", 8, 198, 300, GetResString(3184));
    CBUserWide = GrfCheck(panel, "CBUserWide", 8, 224, 200, GetResStringColon(3204));
    // The spin takes whole millimetres from 1 to 200. EDUserChange passes the same limits when it
    // stores the value, so both places must change together.
    EDUserWide = GrfSpin(panel, "EDUserWide", 220, 222, 60, 0, 1, 200, 1);
    GrfLabel(panel, "LBUserWideUnit", 284, 224, 30, QStringLiteral("mm"));
    CBUserDistance = GrfCheck(panel, "CBUserDistance", 8, 250, 200, GetResStringColon(3206));
    // The spacing may go below zero, down to -20 mm, while the width starts at 1 mm.
    EDUserDistance = GrfSpin(panel, "EDUserDistance", 220, 248, 60, 0, -20, 200, 1);
    GrfLabel(panel, "LBUserDistanceUnit", 284, 250, 30, QStringLiteral("mm"));
    // The two pairs are groups of their own.
    auto* stapel = new QButtonGroup(this);
    // Qt makes radio buttons with the same parent exclude each other, so without these groups a
    // click on RBArange would also clear RBStapel.
    stapel->addButton(RBSingle);
    stapel->addButton(RBStapel);
    auto* order = new QButtonGroup(this);
    order->addButton(RBOverlap);
    order->addButton(RBArange);
    // Qt emits clicked for a user's click but not for setChecked, so FillEdits can set boxes and
    // radio buttons without running these handlers.
    for (TQuarvoRadioButton* b : {RBSingle, RBStapel})
        connect(b, &QRadioButton::clicked, this, [this] { RBStapelClick(); });
    for (TQuarvoRadioButton* b : {RBOverlap, RBArange})
        connect(b, &QRadioButton::clicked, this, [this] { RBArangeClick(); });
    connect(CBStapel100, &QCheckBox::clicked, this, [this] { CBStapel100Click(); });
    connect(CBParameterAxisEachSerie, &QCheckBox::clicked, this, [this] { CBParameterAxisEachSerieClick(); });
    connect(CBDrawEmptySeries, &QCheckBox::clicked, this, [this] { CBDrawEmptySeriesClick(); });
    for (TQuarvoCheckBox* b : {CBUserWide, CBUserDistance})
        connect(b, &QCheckBox::clicked, this, [this, b] { CBUserClick(b); });
    // The edited spin is captured by value, so one handler can serve both and still tell them
    // apart.
    for (TQuarvoSpinEdit* e : {EDUserWide, EDUserDistance})
        GrfOnSpinEdited(e, this, [this, e] { EDUserChange(e); });
}

TYClass_DataSeqDrawSeries* TYFRM_DataSeqDrawSeries::DrawSeries() const
{
    return QuarvoCast<TYClass_DataSeqDrawSeries>(GetPropertyClassObject());
}

// Steps from the bound collection to the options it holds. The result is null when DrawSeries() is
// null, and the callers test for that before they touch anything.
TYClass_DataSeqSeriesOptions* TYFRM_DataSeqDrawSeries::Options() const
{
    TYClass_DataSeqDrawSeries* d = DrawSeries();
    return d ? d->SeriesOptions() : nullptr;
}

void TYFRM_DataSeqDrawSeries::FillEdits()
{
    TYClass_DataSeqSeriesOptions* o = Options();
    if (!o) return;
    (o->DrawStapel() ? RBStapel : RBSingle)->setChecked(true);
    CBStapel100->setChecked(o->Stapel100());
    (o->ArangeHorizontal() ? RBArange : RBOverlap)->setChecked(true);
    CBParameterAxisEachSerie->setChecked(o->ParameterAxisEachSerie());
    CBDrawEmptySeries->setChecked(o->DrawEmptySeries());
    // The box stands for a user value while the object stores the automatic flag, hence the
    // negation: AutoHorizontalWide true leaves CBUserWide unticked. CBUserClick negates again on
    // the way back.
    CBUserWide->setChecked(!o->AutoHorizontalWide());
    // Stored sizes pass through DataSeqTenthsShownWhole for display and through
    // DataSeqTenthsStored when they are saved, so the two conversions have to stay a matching
    // pair.
    EDUserWide->SetValue(DataSeqTenthsShownWhole(o->UserHorizontalWide()));
    CBUserDistance->setChecked(!o->AutoHorizontalDistance());
    EDUserDistance->SetValue(DataSeqTenthsShownWhole(o->UserHorizontalDistance()));
    Enabling();
}

// Width, spacing and empty series can be set only for series placed side by side, the axis per
// series only for overlapping ones. With RBArange and CBUserWide checked and CBUserDistance not,
// EDUserWide is open, CBUserDistance can be ticked and EDUserDistance stays grey.
void TYFRM_DataSeqDrawSeries::Enabling()
{
    CBStapel100->setEnabled(RBStapel->isChecked());
    const bool arange = RBArange->isChecked();
    CBParameterAxisEachSerie->setEnabled(RBOverlap->isChecked());
    CBDrawEmptySeries->setEnabled(arange);
    CBUserWide->setEnabled(arange);
    EDUserWide->setEnabled(arange && CBUserWide->isChecked());
    CBUserDistance->setEnabled(arange);
    EDUserDistance->setEnabled(arange && CBUserDistance->isChecked());
}

void TYFRM_DataSeqDrawSeries::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // These are sample values for display and need no bound object. The guard keeps the spin
    // changes from being stored in an object that happens to be bound.
    InSetupGuard([&] {
        RBSingle->setChecked(true);
        CBStapel100->setEnabled(false);
        RBOverlap->setChecked(true);
        CBDrawEmptySeries->setChecked(true);
        EDUserWide->SetValue(40);
        EDUserDistance->SetValue(40);
        for (QWidget* w :
             std::initializer_list<QWidget*>{CBUserWide, EDUserWide, CBUserDistance, EDUserDistance})
            w->setEnabled(false);
    });
}

// Serves both radio buttons of the pair. Reading RBStapel alone is enough, because the group has
// already cleared it when RBSingle was clicked.
void TYFRM_DataSeqDrawSeries::RBStapelClick()
{
    TYClass_DataSeqSeriesOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetDrawStapel(RBStapel->isChecked());
    // CBStapel100 opens or closes with the choice; its stored value is left alone, so it is still
    // there when stacking is chosen again.
    Enabling();
    PropertyChange(GrfChange::RecalculatePictures);
}

// No other control depends on this box, so Enabling is not needed here.
void TYFRM_DataSeqDrawSeries::CBStapel100Click()
{
    TYClass_DataSeqSeriesOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetStapel100(CBStapel100->isChecked());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqDrawSeries::RBArangeClick()
{
    TYClass_DataSeqSeriesOptions* o = Options();
    if (FInSetup || !o) return;
    // The new order must be stored before the nodes are refreshed below, since they are built from
    // the object and would otherwise follow the old order.
    o->SetArangeHorizontal(RBArange->isChecked());
    Enabling();
    // The value-axis frame of each series follows the order: their nodes
    // are made again, and the diagram's axis shows its scale or not.
    if (TYClass_DataSeq* diagram = DataSeqOf(*o)) {
        diagram->ParameterAchse()->TreeViewUI_RefreshChildNodes(false);
        diagram->DrawSeries()->Series()->TreeViewUI_RefreshChildNodes(true);
    }
    // The change is reported even when no diagram was found above the options; only the tree
    // refresh is skipped then.
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DataSeqDrawSeries::CBParameterAxisEachSerieClick()
{
    TYClass_DataSeqSeriesOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetParameterAxisEachSerie(CBParameterAxisEachSerie->isChecked());
    if (TYClass_DataSeq* diagram = DataSeqOf(*o)) {
        // An axis for each series rules out the master scale on the shared axis, so that flag is
        // cleared. Unticking the box does not set it again.
        if (o->ParameterAxisEachSerie()) diagram->ParameterAchse()->SetUseMasterSkala(false);
        diagram->ParameterAchse()->TreeViewUI_RefreshChildNodes(false);
    }
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DataSeqDrawSeries::CBDrawEmptySeriesClick()
{
    TYClass_DataSeqSeriesOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetDrawEmptySeries(CBDrawEmptySeries->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

// Ticking CBUserWide stores AutoHorizontalWide as false, and Enabling then opens EDUserWide.
// Unticking it stores true and closes the spin, which goes on showing the last width.
void TYFRM_DataSeqDrawSeries::CBUserClick(TQuarvoCheckBox* Box)
{
    TYClass_DataSeqSeriesOptions* o = Options();
    if (FInSetup || !o) return;
    // The stored width or spacing stays while the automatic one is used.
    if (Box == CBUserWide)
        o->SetAutoHorizontalWide(!Box->isChecked());
    else
        o->SetAutoHorizontalDistance(!Box->isChecked());
    Enabling();
    PropertyChange(GrfChange::Recalculate);
}

// A spin other than EDUserWide is taken as the spacing, so a further spin wired to this handler
// would need a branch of its own.
void TYFRM_DataSeqDrawSeries::EDUserChange(TQuarvoSpinEdit* Edit)
{
    TYClass_DataSeqSeriesOptions* o = Options();
    if (FInSetup || !o) return;
    if (Edit == EDUserWide)
        o->SetUserHorizontalWide(DataSeqTenthsStored(Edit->Value(), 1, 200));
    else
        o->SetUserHorizontalDistance(DataSeqTenthsStored(Edit->Value(), -20, 200));
    PropertyChange(GrfChange::Recalculate);
}

// ---- Extended series options --------------------------------------------------------------------------

TYFRM_DataSeqSeriesExtOptions::TYFRM_DataSeqSeriesExtOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 160);
    LB1 = GrfLabel(panel, "LB1", 8, 8, 300, GetResStringColon(3100));
    // The box is created without text. The separate label beside it carries the caption and is
    // given the box it belongs to.
    CBCutCurve = GrfCheck(panel, "CBCutCurve", 8, 30, 20, QString());
    LBCutCurve = DataSeqToggleLabel(panel, "LBCutCurve", CBCutCurve, 28, 28, GetResString(3232));
    LBCutBy = GrfLabel(panel, "LBCutBy", 26, 64, 170, GetResStringColon(3233));
    EDDistance = GrfSpin(panel, "EDDistance", 200, 62, 80, 2, 0.1, 10000, 1);
    // The distance cannot be typed here. Entering the field opens a dialog instead, and
    // EDDistanceEnter stores the result.
    EDDistance->setReadOnly(true);
    GrfLabel(panel, "LBDistanceUnit", 284, 64, 30, QStringLiteral("m"));
    LB2 = GrfLabel(panel, "LB2", 8, 96, 300, GetResStringColon(1817));
    CBOriDrawOrder = GrfCheck(panel, "CBOriDrawOrder", 8, 118, 20, QString());
    LBOriDrawOrder = DataSeqToggleLabel(panel, "LBOriDrawOrder", CBOriDrawOrder, 28, 116, GetResString(5856));
    connect(CBCutCurve, &QCheckBox::clicked, this, [this] { CBCutCurveClick(); });
    new TDataSeqOnEnter(EDDistance, this, [this] { EDDistanceEnter(); });
    connect(CBOriDrawOrder, &QCheckBox::clicked, this, [this] { CBOriDrawOrderClick(); });
    // The dialog is kept as a callable member placed at LBCutBy, so EDDistanceEnter does not
    // depend on a particular dialog.
    AskDistance = DataSeqDistanceDialogAt(LBCutBy);
}

TYClass_DataSeqSeriesExtOptions* TYFRM_DataSeqSeriesExtOptions::Ext() const
{
    return QuarvoCast<TYClass_DataSeqSeriesExtOptions>(GetPropertyClassObject());
}

void TYFRM_DataSeqSeriesExtOptions::FillEdits()
{
    TYClass_DataSeqSeriesExtOptions* e = Ext();
    if (!e) return;
    CBCutCurve->setChecked(e->CutCurve());
    EDDistance->SetValue(e->CutCurveDistance());
    CBOriDrawOrder->setChecked(e->OriginalDrawOrder());
    Enabling();
}

// Only the distance depends on the break being switched on; the drawing order can be chosen at any
// time.
void TYFRM_DataSeqSeriesExtOptions::Enabling()
{
    LBCutBy->setEnabled(CBCutCurve->isChecked());
    EDDistance->setEnabled(CBCutCurve->isChecked());
}

void TYFRM_DataSeqSeriesExtOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBCutCurve->setChecked(true);
        EDDistance->SetValue(1);
        // Enabling reads the box ticked just above, so the sample shows the distance as available.
        // Called before setChecked, it would use the old state.
        Enabling();
    });
}

void TYFRM_DataSeqSeriesExtOptions::CBCutCurveClick()
{
    TYClass_DataSeqSeriesExtOptions* e = Ext();
    if (FInSetup || !e) return;
    e->SetCutCurve(CBCutCurve->isChecked());
    Enabling();
    PropertyChange(GrfChange::RecalculatePictures);
}

// Lets the user change the break distance in a dialog. A cancelled dialog leaves both the object
// and the field as they were and reports no change.
void TYFRM_DataSeqSeriesExtOptions::EDDistanceEnter()
{
    TYClass_DataSeqSeriesExtOptions* e = Ext();
    if (FInSetup || !e) return;
    // The variable goes in as the value to start from and comes back as the one entered, so it is
    // loaded from the object and not from the rounded field.
    double metres = e->CutCurveDistance();
    if (AskDistance && AskDistance(GetResString(3233) + QLatin1Char(':'), metres)) {
        e->SetCutCurveDistance(DataSeqBreakDistanceStored(metres));
        // The field is filled from the object again and not from metres, so it shows the distance
        // as DataSeqBreakDistanceStored left it.
        InSetupGuard([&] { EDDistance->SetValue(e->CutCurveDistance()); });
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // The focus leaves the field after a cancel as well. If it stayed, there would be no new entry
    // into the field to open the dialog next time.
    SetFocusToTreeView();
}

void TYFRM_DataSeqSeriesExtOptions::CBOriDrawOrderClick()
{
    TYClass_DataSeqSeriesExtOptions* e = Ext();
    if (FInSetup || !e) return;
    e->SetOriginalDrawOrder(CBOriDrawOrder->isChecked());
    // The drawing order is reported as a redraw only, while the break of curves above asks for the
    // pictures to be recalculated.
    PropertyChange(GrfChange::Redraw);
}

// ---- Grid ---------------------------------------------------------------------------------------------

TYFRM_DataSeqGrid::TYFRM_DataSeqGrid(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 84);
    CBEndtiefe = GrfCheck(panel, "CBEndtiefe", 8, 8, 300, GetResString(1585));
    CBVordergrund = GrfCheck(panel, "CBVordergrund", 8, 32, 300, GetResString(1285));
    CBDrawWithOutData = GrfCheck(panel, "CBDrawWithOutData", 8, 56, 300, GetResString(3365));
    // The three boxes share one handler, and the captured pointer tells it which one was clicked.
    for (TQuarvoCheckBox* b : {CBEndtiefe, CBVordergrund, CBDrawWithOutData})
        connect(b, &QCheckBox::clicked, this, [this, b] { CheckClick(b); });
}

TYClass_DataSeqGrid* TYFRM_DataSeqGrid::Grid() const
{
    return QuarvoCast<TYClass_DataSeqGrid>(GetPropertyClassObject());
}

void TYFRM_DataSeqGrid::FillEdits()
{
    TYClass_DataSeqGrid* g = Grid();
    if (!g) return;
    CBEndtiefe->setChecked(g->BisEndtiefe());
    CBVordergrund->setChecked(g->Vordergrund());
    CBDrawWithOutData->setChecked(g->DrawWithOutData());
}

// Stores the clicked box in its grid property. The first two end in the redraw at the bottom; the
// last one reports a recalculation and returns early, so that only one change goes out per click.
void TYFRM_DataSeqGrid::CheckClick(TQuarvoCheckBox* Box)
{
    TYClass_DataSeqGrid* g = Grid();
    if (FInSetup || !g) return;
    const bool on = Box->isChecked();
    if (Box == CBEndtiefe) {
        g->SetBisEndtiefe(on);
    } else if (Box == CBVordergrund) {
        g->SetVordergrund(on);
    } else {
        g->SetDrawWithOutData(on);
        PropertyChange(GrfChange::Recalculate);
        return;
    }
    PropertyChange(GrfChange::Redraw);
}

// ---- Diagram title ------------------------------------------------------------------------------------

TYFRM_DataSeqCaption::TYFRM_DataSeqCaption(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 300);
    CBDrawCaption = GrfCheck(panel, "CBDrawCaption", 8, 8, 300, GetResString(1304));
    LBS = GrfLabel(panel, "LBS", 8, 36, 130, GetResStringColon(2471));
    GrfLabel(panel, "LBX", 140, 36, 20, QStringLiteral("X:"));
    EDX = GrfSpin(panel, "EDX", 160, 34, 60, 0, -500, 500, 1);
    GrfLabel(panel, "LBY", 228, 36, 20, QStringLiteral("Y:"));
    EDY = GrfSpin(panel, "EDY", 248, 34, 60, 0, -500, 500, 1);
    GrfLabel(panel, "LBUnit", 312, 36, 26, QStringLiteral("mm"));
    LBFont = GrfLabel(panel, "LBFont", 8, 66, 150, GetResStringColon(1022));
    // The cast relies on TYFRM_Font::QFrameClass being the class asked for, so the two names must
    // be changed together.
    SubFrameFont = static_cast<TYFRM_Font*>(
        CreatePropertySubFrame(TYFRM_Font::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 84));
    // The height of the font frame is known only once it exists, so the panel's provisional height
    // of 300 is corrected here, with 4 pixels left below the font frame.
    DataSeqFitHeight(this, panel, SubFrameFont->BottomEnd() + 4);
    connect(CBDrawCaption, &QCheckBox::clicked, this, [this] { CBDrawCaptionClick(); });
    for (TQuarvoSpinEdit* e : {EDX, EDY})
        GrfOnSpinEdited(e, this, [this, e] { OffsetChange(e); });
}

TYClass_DataSeqCaption* TYFRM_DataSeqCaption::Caption() const
{
    return QuarvoCast<TYClass_DataSeqCaption>(GetPropertyClassObject());
}

// Binds the title to this frame and the title's font to the embedded one. The base call comes
// first because Caption() reads the object it sets; without a title the font frame is bound to
// null and lets go of the former font.
void TYFRM_DataSeqCaption::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_DataSeqCaption* c = Caption();
    SubFrameFont->SetPropertyClassObject(c ? c->Schriftart() : nullptr, AParentFrameHandler);
}

void TYFRM_DataSeqCaption::FillEdits()
{
    TYClass_DataSeqCaption* c = Caption();
    if (!c) return;
    CBDrawCaption->setChecked(c->DrawCaption());
    EDX->SetValue(DataSeqTenthsShownWhole(c->XOffset()));
    EDY->SetValue(DataSeqTenthsShownWhole(c->YOffset()));
    // The embedded frame fills its own controls from the font it was given in
    // SetPropertyClassObject, so that binding has to come first.
    SubFrameFont->SetupEdits();
}

void TYFRM_DataSeqCaption::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The embedded frame must be told as well, since it sets up its own controls for this mode.
    SubFrameFont->SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { CBDrawCaption->setChecked(true); });
}

void TYFRM_DataSeqCaption::CBDrawCaptionClick()
{
    TYClass_DataSeqCaption* c = Caption();
    if (FInSetup || !c) return;
    c->SetDrawCaption(CBDrawCaption->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DataSeqCaption::OffsetChange(TQuarvoSpinEdit* Edit)
{
    TYClass_DataSeqCaption* c = Caption();
    if (FInSetup || !c) return;
    // The limits are those of the two spins. They also keep the result within a qint16: 500 mm in
    // tenths is 5000.
    const qint16 tenths = DataSeqTenthsStored(Edit->Value(), -500, 500);
    if (Edit == EDX)
        c->SetXOffset(tenths);
    else
        c->SetYOffset(tenths);
    // Moving the title is reported as a redraw, while showing or hiding it asks for a
    // recalculation.
    PropertyChange(GrfChange::Redraw);
}
