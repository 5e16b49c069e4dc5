/*
 * Builds the property frames through which a user sets how a data sequence is drawn: draw type,
 * curve, value table, single values, symbol size, peak values and link. A frame keeps no copy of
 * the values it edits; it casts GetPropertyClassObject() anew, and FillEdits() carries the
 * object's state into the controls. In the other direction a handler writes one control back to
 * the object and then calls PropertyChange() with a code for what has to be renewed. Handlers
 * return at once while FInSetup is set or no matching object is there, so values set under
 * InSetupGuard() do not come back as edits.
 */
#include "ui/logs/frames/datasequence/FRM_DataSeqDisplay.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/graphics/frames/FRM_DLG_GraphicObjectLink.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/logs/frames/datasequence/DataSeqFrameRules.h"
#include "ui/logs/frames/datasequence/DataSeqFrameSupport.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

QUARVO_FRAME_IMPL(TYFRM_DataSeqGraphic)
QUARVO_FRAME_IMPL(TYFRM_DataSeqCurve)
QUARVO_FRAME_IMPL(TYFRM_DataSeqTable)
QUARVO_FRAME_IMPL(TYFRM_DataSeqSingleValues)
QUARVO_FRAME_IMPL(TYFRM_DataSeqSymbol)
QUARVO_FRAME_IMPL(TYFRM_DataSeqPeakValues)
QUARVO_FRAME_IMPL(TYFRM_DataSeqLink)

namespace {

// Adds the colon itself, so the resource text behind ID must not already end in one.
QString DisplayColon(quint32 ID)
{
    return GetResString(ID) + QLatin1Char(':');
}

}  // namespace

// The real-number dialog of the break distances, at the label's corner.
TDataSeqAskDistance DataSeqDistanceDialogAt(QWidget* Label)
{
    // The label is captured as a pointer and its screen position is read when the dialog opens, so
    // the dialog follows a window that has moved since. The label must therefore outlive the
    // returned callable. Metres is a reference: it brings in the starting value and carries the
    // entered one back.
    return [Label](const QString& Caption, double& Metres) {
        return InputRealDlg(Metres, Caption, QStringLiteral("[m] :"), 0.1, 10000, 2, 1,
                            Label->mapToGlobal(QPoint(0, 0)));
    };
}

// ---- Draw type ----------------------------------------------------------------------------------------

TYFRM_DataSeqGraphic::TYFRM_DataSeqGraphic(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 132);
    // The order of names and captions is a contract with TDataSeqDrawType: RBClick() casts the
    // button's index straight to that type. A new entry has to take the same position in both
    // arrays and in the enumeration, and the fixed count of 5 appears in the loops as well.
    static const char* const names[5] = {"RBKurve", "RBBalken", "RBTabelle", "RBSymbole", "RBCurveSymbols"};
    const QString captions[5] = {GetResString(1289), GetResString(1290), GetResString(1173),
                                 GetResString(2557),
                                 GetResString(1289) + QStringLiteral("+") + GetResString(2557)};
    for (int i = 0; i < 5; ++i) {
        // Rows are 24 apart, starting at 8, so the fifth button (i = 4) lies at 8 + 24 * 4 = 104.
        Buttons[i] = GrfRadio(panel, names[i], 8, 8 + 24 * i, 300, captions[i]);
        // Qt emits clicked for user action but not for setChecked(), so filling the frame does not
        // run RBClick().
        connect(Buttons[i], &QRadioButton::clicked, this, [this] { RBClick(); });
    }
}

TYClass_DataSeqGraphic* TYFRM_DataSeqGraphic::Graphic() const
{
    // Callers have to test the result for null before using it, as FillEdits() and RBClick() do.
    return QuarvoCast<TYClass_DataSeqGraphic>(GetPropertyClassObject());
}

void TYFRM_DataSeqGraphic::FillEdits()
{
    // The helper turns the stored draw type into a button index that is used on Buttons without a
    // further check, so it has to stay within 0 to 4.
    if (TYClass_DataSeqGraphic* g = Graphic())
        Buttons[DataSeqDrawTypeButton(quint8(g->DrawType()))]->setChecked(true);
}

void TYFRM_DataSeqGraphic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Help mode shows a sample state and touches no object; the guard keeps the handlers from
    // treating it as input.
    InSetupGuard([&] { Buttons[0]->setChecked(true); });
}

void TYFRM_DataSeqGraphic::RBClick()
{
    TYClass_DataSeqGraphic* g = Graphic();
    if (FInSetup || !g) return;
    // Stores the index of the checked button: with Buttons[2] checked, TDataSeqDrawType(2) is set.
    // This has to come before the tree refresh below, which lists children according to the new
    // type.
    for (int i = 0; i < 5; ++i)
        if (Buttons[i]->isChecked()) g->SetDrawType(TDataSeqDrawType(i));
    // Curves, tables and symbols show other children (and frames).
    g->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Curve --------------------------------------------------------------------------------------------

TYFRM_DataSeqCurve::TYFRM_DataSeqCurve(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 262);
    CBCloseToAxis = GrfCheck(panel, "CBCloseToAxis", 8, 8, 300, GetResString(1294));
    // The box has no caption of its own; its text stands in LBCutCurve beside it, which is why
    // Enabling() switches the two together.
    CBCutCurve = GrfCheck(panel, "CBCutCurve", 8, 36, 20, QString());
    LBCutCurve = DataSeqToggleLabel(panel, "LBCutCurve", CBCutCurve, 28, 34, GetResString(3232));
    LBCutBy = GrfLabel(panel, "LBCutBy", 26, 70, 170, GetResStringColon(3233));
    EDDistance = GrfSpin(panel, "EDDistance", 200, 68, 80, 2, 0.1, 10000, 1);
    // The field only displays the distance. A new one is entered in the dialog that
    // EDDistanceEnter() opens when the field is entered.
    EDDistance->setReadOnly(true);
    GrfLabel(panel, "LBDistanceUnit", 284, 70, 30, QStringLiteral("m"));
    CBUseLegend = GrfCheck(panel, "CBUseLegend", 8, 100, 300, GetResString(3618));
    RBChartLegend = GrfRadio(panel, "RBChartLegend", 26, 124, 300, GetResStringColon(3461));
    EDLinkTo = GrfButtonEdit(panel, "EDLinkTo", 44, 146, 280);
    LBSerie = GrfLabel(panel, "LBSerie", 44, 174, 200, GetResStringColon(3454));
    EDSerie = GrfSpin(panel, "EDSerie", 250, 172, 60, 0, 0, 999, 1);
    RBSeriesLegend = GrfRadio(panel, "RBSeriesLegend", 26, 200, 300, GetResStringColon(3619));
    EDParam = GrfButtonEdit(panel, "EDParam", 44, 224, 280);
    for (QLineEdit* e : {static_cast<QLineEdit*>(EDLinkTo), static_cast<QLineEdit*>(EDParam)})
        e->setReadOnly(true);

    connect(CBCloseToAxis, &QCheckBox::clicked, this, [this] { CBCloseToAxisClick(); });
    connect(CBCutCurve, &QCheckBox::clicked, this, [this] { CBCutCurveClick(); });
    new TDataSeqOnEnter(EDDistance, this, [this] { EDDistanceEnter(); });
    connect(CBUseLegend, &QCheckBox::clicked, this, [this] { CBUseLegendClick(); });
    for (TQuarvoRadioButton* b : {RBChartLegend, RBSeriesLegend})
        connect(b, &QRadioButton::clicked, this, [this] { RBLegendClick(); });
    // One helper object serves two ways in: entering the field, and the click on its button, which
    // is connected to Run. Both lead to the same handler, so the dialog logic exists once.
    auto* linkEnter = new TDataSeqOnEnter(EDLinkTo, this, [this] { EDLinkToEnter(); });
    connect(EDLinkTo, &TQuarvoButtonEdit::ButtonClick, linkEnter, &TDataSeqOnEnter::Run);
    GrfOnSpinEdited(EDSerie, this, [this] { EDSerieChange(); });
    auto* paramEnter = new TDataSeqOnEnter(EDParam, this, [this] { EDParamEnter(); });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, paramEnter, &TDataSeqOnEnter::Run);

    // The three dialogs are held as callables, and the handlers test them before the call; an
    // empty one simply means that nothing is changed. Each returns whether the input was accepted
    // and passes the new value back through its reference parameter.
    AskDistance = DataSeqDistanceDialogAt(LBCutBy);
    // FElement and the frame's width are read when the dialog opens, not here, so the dialog works
    // with the element found by the latest SetPropertyClassObject().
    ChooseLink = [this](QString& Name, const QString& Hint, const std::vector<quint16>& Types) {
        return ShowGraphicObjectLinkDialog(this, Name, Hint, Types, width() - 20,
                                           EDLinkTo->mapToGlobal(QPoint(0, 0)), FElement);
    };
    EditMacroField = [this](const QString& Caption, QString& Value) {
        return EditMacroFieldDlg(GetPropertyClassObject(), 5, Caption, Value, GetCenterPos());
    };
}

TYClass_DataSeqCurve* TYFRM_DataSeqCurve::Curve() const
{
    return QuarvoCast<TYClass_DataSeqCurve>(GetPropertyClassObject());
}

void TYFRM_DataSeqCurve::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base call comes first because Curve() below reads the object through
    // GetPropertyClassObject().
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FElement = GrfAbove<TYClass_GraphicElementar>(AProperty);
    // A cut set for the whole draw series overrules the curve's own. Its state and distance are
    // copied into FAllCut and FAllCutDistance here; without an enclosing draw series they become
    // false and 0, and the curve's own values apply.
    const TYClass_DataSeqDrawSeries* all = Curve() ? GrfAbove<TYClass_DataSeqDrawSeries>(Curve()) : nullptr;
    FAllCut = all && all->SeriesExtOptions()->CutCurve();
    FAllCutDistance = all ? all->SeriesExtOptions()->CutCurveDistance() : 0;
}

void TYFRM_DataSeqCurve::FillEdits()
{
    TYClass_DataSeqCurve* c = Curve();
    if (!c) return;
    CBCloseToAxis->setChecked(c->CloseToAxis());
    // Under a series-wide cut the box and the distance show the series' values, while those of the
    // curve stay stored and unseen. For example, with 5 m in the curve and 2 m in the series, the
    // field shows 2 while FAllCut is true and 5 otherwise.
    CBCutCurve->setChecked(FAllCut || c->CutCurve());
    EDDistance->SetValue(FAllCut ? FAllCutDistance : c->CutCurveDistance());
    const TYClass_DataSeqCurveLegend* l = c->CurveLegend();
    CBUseLegend->setChecked(l->UseLegend());
    (l->ColorLegendType() == tclt_serie ? RBSeriesLegend : RBChartLegend)->setChecked(true);
    EDLinkTo->setText(l->ChartName());
    EDSerie->SetValue(l->ChartSerie());
    EDParam->setText(l->DataSequenceParam());
    // Has to come last, since it works from the check states set above.
    Enabling();
}

// Derives what can be operated from the controls and FAllCut alone, not from the object, so it
// suits both FillEdits() and the click handlers. With the legend on and RBChartLegend checked, the
// chart link and series number are open and EDParam is closed; with the legend off, both groups
// and the two radio buttons are closed.
void TYFRM_DataSeqCurve::Enabling()
{
    CBCutCurve->setEnabled(!FAllCut);
    LBCutCurve->setEnabled(!FAllCut);
    const bool distance = !FAllCut && CBCutCurve->isChecked();
    LBCutBy->setEnabled(distance);
    EDDistance->setEnabled(distance);
    const bool legend = CBUseLegend->isChecked();
    RBChartLegend->setEnabled(legend);
    RBSeriesLegend->setEnabled(legend);
    const bool chart = legend && RBChartLegend->isChecked();
    EDLinkTo->setEnabled(chart);
    LBSerie->setEnabled(chart);
    EDSerie->setEnabled(chart);
    EDParam->setEnabled(legend && RBSeriesLegend->isChecked());
}

void TYFRM_DataSeqCurve::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBCloseToAxis->setChecked(true);
        CBCutCurve->setChecked(false);
        LBCutBy->setEnabled(false);
        EDDistance->setEnabled(false);
        // Mode 1 shows the frame with the legend part switched off and empty; other modes show it
        // with a sample chart name and series 1.
        const bool legend = HelpCtrlClassMode != 1;
        CBUseLegend->setChecked(legend);
        RBChartLegend->setChecked(true);
        EDLinkTo->setText(legend ? QStringLiteral("Cone Resistance") : QString());
        EDSerie->SetValue(legend ? 1 : 0);
        // EDParam stays disabled in either case because the sample has RBChartLegend checked, the
        // same result that Enabling() gives for that choice.
        for (QWidget* w : std::initializer_list<QWidget*>{CBUseLegend, RBChartLegend, RBSeriesLegend,
                                                          EDLinkTo, LBSerie, EDSerie, EDParam})
            w->setEnabled(legend && w != EDParam);
    });
}

void TYFRM_DataSeqCurve::CBCloseToAxisClick()
{
    TYClass_DataSeqCurve* c = Curve();
    if (FInSetup || !c) return;
    c->SetCloseToAxis(CBCloseToAxis->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DataSeqCurve::CBCutCurveClick()
{
    TYClass_DataSeqCurve* c = Curve();
    // While the series-wide cut applies, the box shows a value that is not the curve's. Returning
    // here keeps it from being written over the curve's own setting.
    if (FInSetup || !c || FAllCut) return;
    c->SetCutCurve(CBCutCurve->isChecked());
    Enabling();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqCurve::EDDistanceEnter()
{
    TYClass_DataSeqCurve* c = Curve();
    if (FInSetup || !c || FAllCut) return;
    // The dialog works on a local copy, so cancelling leaves the stored distance as it was.
    double metres = c->CutCurveDistance();
    if (AskDistance && AskDistance(GetResString(3233) + QLatin1Char(':'), metres)) {
        c->SetCutCurveDistance(DataSeqBreakDistanceStored(metres));
        // The field is filled from the object, not from metres, because
        // DataSeqBreakDistanceStored() may have changed the entered value on its way in.
        InSetupGuard([&] { EDDistance->SetValue(c->CutCurveDistance()); });
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // Takes the focus off the field after cancelling too, since entering that field is what opens
    // the dialog.
    SetFocusToTreeView();
}

void TYFRM_DataSeqCurve::CBUseLegendClick()
{
    TYClass_DataSeqCurve* c = Curve();
    if (FInSetup || !c) return;
    c->CurveLegend()->SetUseLegend(CBUseLegend->isChecked());
    // The chart and series controls depend on this box, so they are switched at once, without
    // waiting for the next FillEdits().
    Enabling();
    c->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqCurve::RBLegendClick()
{
    TYClass_DataSeqCurve* c = Curve();
    if (FInSetup || !c) return;
    // Both radio buttons share this handler, and RBSeriesLegend alone decides: if it is not
    // checked, the chart legend is meant.
    c->CurveLegend()->SetColorLegendType(RBSeriesLegend->isChecked() ? tclt_serie : tclt_chart);
    Enabling();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqCurve::EDLinkToEnter()
{
    TYClass_DataSeqCurve* c = Curve();
    // Besides the curve, the link dialog needs the graphic element above it; without one there is
    // nothing to choose from, and the handler stops.
    if (FInSetup || !c || !FElement) return;
    QString name = c->CurveLegend()->ChartName();
    // The type list limits the dialog to objects of type kYLOT_DrawGDChart, the kind of object
    // ChartName() refers to.
    if (ChooseLink && ChooseLink(name, DisplayColon(1513), {kYLOT_DrawGDChart})) {
        c->CurveLegend()->SetChartName(name);
        InSetupGuard([&] { EDLinkTo->setText(name); });
        PropertyChange(GrfChange::RecalculatePictures);
    }
    SetFocusToTreeView();
}

void TYFRM_DataSeqCurve::EDSerieChange()
{
    TYClass_DataSeqCurve* c = Curve();
    if (FInSetup || !c) return;
    // The clamp has to come before the narrowing to quint16: a value of -1 would otherwise turn
    // into 65535, whereas here it becomes 0, and 1200 becomes 999.
    c->CurveLegend()->SetChartSerie(quint16(std::clamp<qint64>(EDSerie->IntValue(), 0, 999)));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqCurve::EDParamEnter()
{
    TYClass_DataSeqCurve* c = Curve();
    if (FInSetup || !c) return;
    QString value = c->CurveLegend()->DataSequenceParam();
    // The macro dialog edits the local value; only an accepted text reaches the legend and then
    // the field, which is filled under the guard.
    if (EditMacroField && EditMacroField(GetResString(3050), value)) {
        c->CurveLegend()->SetDataSequenceParam(value);
        InSetupGuard([&] { EDParam->setText(value); });
        PropertyChange(GrfChange::RecalculatePictures);
    }
}

// ---- Value table --------------------------------------------------------------------------------------

TYFRM_DataSeqTable::TYFRM_DataSeqTable(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 400);
    CBDrawValues = GrfCheck(panel, "CBDrawValues", 8, 8, 300, GetResString(1295));
    CBUseNullValues = GrfCheck(panel, "CBUseNullValues", 8, 32, 300, GetResString(1296));
    CBInterpretValues = GrfCheck(panel, "CBInterpretValues", 8, 56, 300, GetResString(1297));
    CBUseDecimals = GrfCheck(panel, "CBUseDecimals", 8, 82, 160, GetResStringColon(1226));
    EdKomma = GrfSpin(panel, "EdKomma", 170, 80, 60, 0, 0, 5, 1);
    RBTop = GrfRadio(panel, "RBTop", 8, 108, 100, GetResString(1020));
    RBCenter = GrfRadio(panel, "RBCenter", 112, 108, 100, GetResString(1018));
    RBBottom = GrfRadio(panel, "RBBottom", 216, 108, 100, GetResString(1021));
    LBFont = GrfLabel(panel, "LBFont", 8, 136, 150, GetResStringColon(1022));
    // The static_cast is unchecked, so the frame class passed to CreatePropertySubFrame() and the
    // type in the cast have to be changed together.
    SubFrameFont = static_cast<TYFRM_FontBasicOpaque*>(CreatePropertySubFrame(
        TYFRM_FontBasicOpaque::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 154));
    // The parts below are stacked from the actual end of the font frame, so the frames must be
    // created from top to bottom. If the font frame ended at 240, the bevel would lie at 244, the
    // label at 253 and the line frame at 271.
    const int bevel = SubFrameFont->BottomEnd() + 4;
    DataSeqBevel(panel, bevel);
    LBLine1 = GrfLabel(panel, "LBLine1", 8, bevel + 9, 300, GetResStringColon(3060));
    SubFrameLine = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameLine"), 0, bevel + 27));
    // The 400 given to DataSeqPanel() is provisional; the height needed is known only once the
    // last subframe has been placed.
    DataSeqFitHeight(this, panel, SubFrameLine->BottomEnd() + 4);
    for (TQuarvoCheckBox* b : {CBDrawValues, CBUseNullValues, CBInterpretValues, CBUseDecimals})
        connect(b, &QCheckBox::clicked, this, [this, b] { CheckClick(b); });
    GrfOnSpinEdited(EdKomma, this, [this] { EdKommaChange(); });
    for (TQuarvoRadioButton* b : {RBTop, RBCenter, RBBottom})
        connect(b, &QRadioButton::clicked, this, [this] { RBAlignClick(); });
}

TYClass_DataSeqTable* TYFRM_DataSeqTable::Table() const
{
    return QuarvoCast<TYClass_DataSeqTable>(GetPropertyClassObject());
}

void TYFRM_DataSeqTable::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_DataSeqTable* t = Table();
    // The subframes edit objects owned by the table's settings, not the table itself. Without a
    // table they are given null, so they do not go on pointing at the font and line of the one
    // shown before.
    SubFrameFont->SetPropertyClassObject(t ? t->Schriftart() : nullptr, AParentFrameHandler);
    SubFrameLine->SetPropertyClassObject(t ? t->Zwischenlinie() : nullptr, AParentFrameHandler);
}

void TYFRM_DataSeqTable::FillEdits()
{
    TYClass_DataSeqTable* t = Table();
    if (!t) return;
    CBDrawValues->setChecked(t->DrawValues());
    CBUseNullValues->setChecked(t->UseNullValues());
    CBInterpretValues->setChecked(t->InterpretValues());
    CBUseDecimals->setChecked(t->UseDecimals());
    EdKomma->SetValue(t->Decimals());
    EdKomma->setEnabled(t->UseDecimals());
    // The order top, center, bottom gives the indices 0, 1 and 2, the same numbers that
    // RBAlignClick() passes to DataSeqVerticalAlignStored().
    TQuarvoRadioButton* const align[3] = {RBTop, RBCenter, RBBottom};
    align[DataSeqVerticalAlignButton(t->VerticalTextAlign())]->setChecked(true);
    // The subframes have controls and objects of their own, which the assignments above do not
    // reach, so they are refilled explicitly.
    SubFrameFont->SetupEdits();
    SubFrameLine->SetupEdits();
}

void TYFRM_DataSeqTable::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameFont->SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameLine->SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBDrawValues->setChecked(true);
        RBCenter->setChecked(true);
    });
}

// Serves four check boxes and tells them apart by pointer. The final else stands for
// CBUseDecimals, so a further box connected to this handler needs its own branch, or it would
// change the decimals setting.
void TYFRM_DataSeqTable::CheckClick(TQuarvoCheckBox* Box)
{
    TYClass_DataSeqTable* t = Table();
    if (FInSetup || !t) return;
    const bool on = Box->isChecked();
    if (Box == CBDrawValues)
        t->SetDrawValues(on);
    else if (Box == CBUseNullValues)
        t->SetUseNullValues(on);
    else if (Box == CBInterpretValues)
        t->SetInterpretValues(on);
    else {
        t->SetUseDecimals(on);
        EdKomma->setEnabled(on);
    }
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DataSeqTable::EdKommaChange()
{
    TYClass_DataSeqTable* t = Table();
    if (FInSetup || !t) return;
    // The limit of 5 repeats the upper bound of the EdKomma spin field; the two have to be changed
    // together.
    t->SetDecimals(DataSeqDecimalsStored(EdKomma->Value(), 5));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DataSeqTable::RBAlignClick()
{
    TYClass_DataSeqTable* t = Table();
    if (FInSetup || !t) return;
    // Center is the fallback: it is stored when neither the top nor the bottom button is checked.
    t->SetVerticalTextAlign(DataSeqVerticalAlignStored(RBTop->isChecked()      ? 0
                                                       : RBBottom->isChecked() ? 2
                                                                               : 1));
    PropertyChange(GrfChange::Redraw);
}

// ---- Single values ------------------------------------------------------------------------------------

TYFRM_DataSeqSingleValues::TYFRM_DataSeqSingleValues(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 300);
    CBDrawValues = GrfCheck(panel, "CBDrawValues", 8, 8, 300, GetResString(1295));
    LBO = GrfLabel(panel, "LBO", 8, 36, 150, GetResStringColon(3364));
    GrfLabel(panel, "LBX", 160, 36, 20, QStringLiteral("X:"));
    // Offsets may be negative and have one decimal place. The object holds them as whole tenths,
    // so the range of -50 to 50 here corresponds to -500 to 500 there.
    EDX = GrfSpin(panel, "EDX", 180, 34, 60, 1, -50, 50, 0.5);
    GrfLabel(panel, "LBY", 248, 36, 20, QStringLiteral("Y:"));
    EDY = GrfSpin(panel, "EDY", 268, 34, 60, 1, -50, 50, 0.5);
    CBUseDecimals = GrfCheck(panel, "CBUseDecimals", 8, 64, 160, GetResStringColon(1226));
    EdKomma = GrfSpin(panel, "EdKomma", 170, 62, 60, 0, 0, 5, 1);
    LBOptM = GrfLabel(panel, "LBOptM", 8, 92, 300, GetResStringColon(4625));
    EDOptM = GrfButtonEdit(panel, "EDOptM", 8, 110, 320);
    EDOptM->setReadOnly(true);
    LBFont = GrfLabel(panel, "LBFont", 8, 140, 150, GetResStringColon(1022));
    SubFrameFont = static_cast<TYFRM_FontBasicOpaque*>(CreatePropertySubFrame(
        TYFRM_FontBasicOpaque::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 158));
    DataSeqFitHeight(this, panel, SubFrameFont->BottomEnd() + 4);
    for (TQuarvoCheckBox* b : {CBDrawValues, CBUseDecimals})
        connect(b, &QCheckBox::clicked, this, [this, b] { CheckClick(b); });
    for (TQuarvoSpinEdit* e : {EDX, EDY})
        GrfOnSpinEdited(e, this, [this, e] { OffsetChange(e); });
    GrfOnSpinEdited(EdKomma, this, [this] { EdKommaChange(); });
    auto* enter = new TDataSeqOnEnter(EDOptM, this, [this] { EDOptMEnter(); });
    connect(EDOptM, &TQuarvoButtonEdit::ButtonClick, enter, &TDataSeqOnEnter::Run);
    // The object is fetched when the dialog opens, so the editor gets the one shown at that
    // moment, not the one present at construction.
    EditMacro = [this](const QString& Caption, QString& Macro) {
        return EditMacroTextDlg(GetPropertyClassObject(), 11, Caption, tedmt_makro, Macro, GetCenterPos());
    };
}

// Works on the same class as the value table frame, with a different choice of its settings: text
// offsets and an optional macro instead of alignment and line.
TYClass_DataSeqTable* TYFRM_DataSeqSingleValues::Table() const
{
    return QuarvoCast<TYClass_DataSeqTable>(GetPropertyClassObject());
}

void TYFRM_DataSeqSingleValues::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_DataSeqTable* t = Table();
    SubFrameFont->SetPropertyClassObject(t ? t->Schriftart() : nullptr, AParentFrameHandler);
}

void TYFRM_DataSeqSingleValues::FillEdits()
{
    TYClass_DataSeqTable* t = Table();
    if (!t) return;
    CBDrawValues->setChecked(t->DrawValues());
    // Converts stored tenths for display: 25 becomes 2.5. The divisor has to be 10.0, because
    // dividing integers would drop the decimal place and show 2.
    EDX->SetValue(t->TextOffsetX() / 10.0);
    EDY->SetValue(t->TextOffsetY() / 10.0);
    CBUseDecimals->setChecked(t->UseDecimals());
    EdKomma->SetValue(t->Decimals());
    EdKomma->setEnabled(t->UseDecimals());
    EDOptM->setText(t->OptionalMacro());
    // Where the table does not allow the macro, its text is still shown but cannot be operated;
    // EDOptMEnter() tests the same condition again before opening the editor.
    const bool macro = t->OptionalMacroAllowed();
    LBOptM->setEnabled(macro);
    EDOptM->setEnabled(macro);
    SubFrameFont->SetupEdits();
}

void TYFRM_DataSeqSingleValues::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameFont->SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { CBDrawValues->setChecked(true); });
}

void TYFRM_DataSeqSingleValues::CheckClick(TQuarvoCheckBox* Box)
{
    TYClass_DataSeqTable* t = Table();
    if (FInSetup || !t) return;
    if (Box == CBDrawValues) {
        t->SetDrawValues(Box->isChecked());
    } else {
        t->SetUseDecimals(Box->isChecked());
        EdKomma->setEnabled(Box->isChecked());
    }
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DataSeqSingleValues::OffsetChange(TQuarvoSpinEdit* Edit)
{
    TYClass_DataSeqTable* t = Table();
    if (FInSetup || !t) return;
    // Reverse of the division in FillEdits(), with the limits of the spin fields: 2.5 is stored as
    // 25. The largest magnitude, 500, fits easily into qint16.
    const qint16 tenths = DataSeqTenthsStored(Edit->Value(), -50, 50);
    // Only the axis that was edited is written; the other keeps its stored value.
    if (Edit == EDX)
        t->SetTextOffsetX(tenths);
    else
        t->SetTextOffsetY(tenths);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DataSeqSingleValues::EdKommaChange()
{
    TYClass_DataSeqTable* t = Table();
    if (FInSetup || !t) return;
    t->SetDecimals(DataSeqDecimalsStored(EdKomma->Value(), 5));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DataSeqSingleValues::EDOptMEnter()
{
    TYClass_DataSeqTable* t = Table();
    if (FInSetup || !t || !t->OptionalMacroAllowed()) return;
    QString macro = t->OptionalMacro();
    if (EditMacro && EditMacro(GetResString(1941), macro)) {
        t->SetOptionalMacro(macro);
        InSetupGuard([&] { EDOptM->setText(macro); });
        PropertyChange(GrfChange::RecalculatePictures);
    }
    SetFocusToTreeView();
}

// ---- Symbol size --------------------------------------------------------------------------------------

TYFRM_DataSeqSymbol::TYFRM_DataSeqSymbol(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 64);
    GrfLabel(panel, "LBS", 8, 8, 300, GetResString(2599) + QStringLiteral(" (mm):"));
    GrfLabel(panel, "LBX", 8, 34, 60, DisplayColon(1050));
    // Sizes start at 0, unlike the text offsets, as a symbol has no negative extent. The 0 and 50
    // appear again in SizeChange().
    EDX = GrfSpin(panel, "EDX", 70, 32, 60, 1, 0, 50, 0.5);
    GrfLabel(panel, "LBY", 150, 34, 60, DisplayColon(1051));
    EDY = GrfSpin(panel, "EDY", 212, 32, 60, 1, 0, 50, 0.5);
    for (TQuarvoSpinEdit* e : {EDX, EDY})
        GrfOnSpinEdited(e, this, [this, e] { SizeChange(e); });
}

TYClass_DataSeqSymbol* TYFRM_DataSeqSymbol::Symbol() const
{
    return QuarvoCast<TYClass_DataSeqSymbol>(GetPropertyClassObject());
}

void TYFRM_DataSeqSymbol::FillEdits()
{
    TYClass_DataSeqSymbol* s = Symbol();
    if (!s) return;
    // As with the offsets, the object counts in tenths, here of a millimetre: a stored 20 shows as
    // 2.0 mm.
    EDX->SetValue(s->XWide() / 10.0);
    EDY->SetValue(s->YWide() / 10.0);
}

void TYFRM_DataSeqSymbol::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        // The sample values are in display units, so they stand for 2 mm by 2 mm, not for tenths.
        EDX->SetValue(2);
        EDY->SetValue(2);
    });
}

void TYFRM_DataSeqSymbol::SizeChange(TQuarvoSpinEdit* Edit)
{
    TYClass_DataSeqSymbol* s = Symbol();
    if (FInSetup || !s) return;
    const qint16 tenths = DataSeqTenthsStored(Edit->Value(), 0, 50);
    if (Edit == EDX)
        s->SetXWide(tenths);
    else
        s->SetYWide(tenths);
    PropertyChange(GrfChange::Redraw);
}

// ---- Peak values --------------------------------------------------------------------------------------

TYFRM_DataSeqPeakValues::TYFRM_DataSeqPeakValues(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 300);
    CBDrawValues = GrfCheck(panel, "CBDrawValues", 8, 8, 300, GetResString(1298));
    LBFont = GrfLabel(panel, "LBFont", 8, 36, 150, DisplayColon(1022));
    // This frame uses TYFRM_FontBasic, not the opaque variant of the table frames, and the class
    // argument and the cast both have to say so.
    SubFrameFont = static_cast<TYFRM_FontBasic*>(CreatePropertySubFrame(
        TYFRM_FontBasic::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 54));
    const int bevel = SubFrameFont->BottomEnd() + 4;
    DataSeqBevel(panel, bevel);
    LBLine = GrfLabel(panel, "LBLine", 8, bevel + 12, 300, DisplayColon(1167));
    SubFrameLine = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameLine"), 0, bevel + 30));
    // Needs the end of the line frame, which in turn was placed from the end of the font frame, so
    // it can only follow both.
    DataSeqFitHeight(this, panel, SubFrameLine->BottomEnd() + 4);
    connect(CBDrawValues, &QCheckBox::clicked, this, [this] { CBDrawValuesClick(); });
}

TYClass_DataSeqPeakValues* TYFRM_DataSeqPeakValues::Peaks() const
{
    return QuarvoCast<TYClass_DataSeqPeakValues>(GetPropertyClassObject());
}

void TYFRM_DataSeqPeakValues::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_DataSeqPeakValues* p = Peaks();
    // Font and line follow the peak values object: a change of object reaches both subframes here,
    // and null clears them when there is none.
    SubFrameFont->SetPropertyClassObject(p ? p->Schriftart() : nullptr, AParentFrameHandler);
    SubFrameLine->SetPropertyClassObject(p ? p->Anstrich() : nullptr, AParentFrameHandler);
}

void TYFRM_DataSeqPeakValues::FillEdits()
{
    TYClass_DataSeqPeakValues* p = Peaks();
    if (!p) return;
    CBDrawValues->setChecked(p->DrawValues());
    SubFrameFont->SetupEdits();
    SubFrameLine->SetupEdits();
}

void TYFRM_DataSeqPeakValues::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Passed on by hand so that font and line show the same help mode as the frame around them.
    SubFrameFont->SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameLine->SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { CBDrawValues->setChecked(true); });
}

void TYFRM_DataSeqPeakValues::CBDrawValuesClick()
{
    TYClass_DataSeqPeakValues* p = Peaks();
    if (FInSetup || !p) return;
    p->SetDrawValues(CBDrawValues->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

// ---- Link ---------------------------------------------------------------------------------------------

TYFRM_DataSeqLink::TYFRM_DataSeqLink(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 90);
    CBLink = GrfCheck(panel, "CBLink", 8, 8, 300, GetResString(2357));
    CBValues = GrfCheck(panel, "CBValues", 26, 32, 300, GetResString(3172));
    LBKomma = GrfLabel(panel, "LBKomma", 26, 60, 150, GetResStringColon(1226));
    EdKomma = GrfSpin(panel, "EdKomma", 180, 58, 60, 0, 0, 5, 1);
    connect(CBLink, &QCheckBox::clicked, this, [this] { CBLinkClick(); });
    connect(CBValues, &QCheckBox::clicked, this, [this] { CBValuesClick(); });
    GrfOnSpinEdited(EdKomma, this, [this] { EdKommaChange(); });
}

TYClass_DataSeqLink* TYFRM_DataSeqLink::Link() const
{
    return QuarvoCast<TYClass_DataSeqLink>(GetPropertyClassObject());
}

// Whether the link is drawn as a band is a property of the graphic above it, not of the link.
// Without such a graphic the answer is false and the ordinary layout applies.
bool TYFRM_DataSeqLink::AsBand() const
{
    const TYClass_DataSeqGraphic* g = GrfAbove<TYClass_DataSeqGraphic>(Link());
    return g && g->LinkAsBand();
}

void TYFRM_DataSeqLink::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Follows the base call because AsBand() starts from the object that has just been set.
    Arrange();
}

// Switches the frame between two layouts and can be called repeatedly. LBKomma has two roles:
// caption of the decimals field for an ordinary link, hint text for a band. Each branch therefore
// sets both its text and its geometry, so nothing remains from the other layout.
void TYFRM_DataSeqLink::Arrange()
{
    const bool band = AsBand();
    // A band has no differences to label: the hint takes their place.
    CBValues->setVisible(!band);
    EdKomma->setVisible(!band);
    CBLink->setText(GetResString(band ? 4576 : 2357));
    if (band) {
        LBKomma->setText(QStringLiteral("(") + GetResString(4577) + QStringLiteral(")"));
        // The hint moves into the row of the hidden CBValues and starts at the left edge of
        // CBLink, with more width for its longer text.
        LBKomma->setGeometry(CBLink->x(), CBValues->y(), 320, 20);
    } else {
        LBKomma->setText(GetResStringColon(1226));
        // Has to match the position given to LBKomma in the constructor.
        LBKomma->setGeometry(26, 60, 150, 20);
    }
}

// The dependent controls follow CBLink alone; the decimals stay open even when CBValues is off. In
// the band layout this greys the hint as well.
void TYFRM_DataSeqLink::Enabling()
{
    const bool on = CBLink->isChecked();
    CBValues->setEnabled(on);
    LBKomma->setEnabled(on);
    EdKomma->setEnabled(on);
}

void TYFRM_DataSeqLink::FillEdits()
{
    TYClass_DataSeqLink* l = Link();
    if (!l) return;
    CBLink->setChecked(l->UseLink());
    CBValues->setChecked(l->DrawValues());
    EdKomma->SetValue(l->AnzahlKomma());
    // Arranged again on each fill, so that a band setting changed while the same link is shown
    // takes effect.
    Arrange();
    Enabling();
}

void TYFRM_DataSeqLink::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBLink->setChecked(true);
        CBValues->setChecked(true);
        // Called directly because setChecked() does not emit clicked, and CBLinkClick() would stop
        // at the guard anyway.
        Enabling();
    });
}

void TYFRM_DataSeqLink::CBLinkClick()
{
    TYClass_DataSeqLink* l = Link();
    if (FInSetup || !l) return;
    // The new state is stored before the tree is refreshed, so that the child nodes are rebuilt
    // from it.
    l->SetUseLink(CBLink->isChecked());
    Enabling();
    l->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqLink::CBValuesClick()
{
    TYClass_DataSeqLink* l = Link();
    if (FInSetup || !l) return;
    l->SetDrawValues(CBValues->isChecked());
    l->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DataSeqLink::EdKommaChange()
{
    TYClass_DataSeqLink* l = Link();
    if (FInSetup || !l) return;
    // Limits the decimals to the same 5 as the spin field; CBValues does not have to be checked
    // for the number to be stored.
    l->SetAnzahlKomma(DataSeqDecimalsStored(EdKomma->Value(), 5));
    PropertyChange(GrfChange::Redraw);
}
