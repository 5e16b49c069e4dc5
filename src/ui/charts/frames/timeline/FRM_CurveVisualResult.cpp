/*
 * Builds four property frames for the results of timeline charts: a result curve, a result text, a
 * value event and the field action of such an event. Each frame loads its controls from
 * FPropQuarvo and writes edits straight back to it, then passes a change code to PropertyChange.
 * The first three leave simple controls to a binding table and connect handlers only where a list
 * or number needs more care; the field action frame connects all its controls by hand. FInSetup
 * separates loading from editing: the handlers that could be set off by filling a control return
 * while it is set.
 */
#include "ui/charts/frames/timeline/FRM_CurveVisualResult.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>

QUARVO_FRAME_IMPL(TYFRM_CurveVisualResult)
QUARVO_FRAME_IMPL(TYFRM_RegressionTextResult)
QUARVO_FRAME_IMPL(TYFRM_RegressionMesValueEvent)
QUARVO_FRAME_IMPL(TYFRM_EventFieldAction)

namespace {

// The text result only needs a redraw when it is edited. Changes to a curve's type, level, band or
// visibility carry kResultRecalc instead.
constexpr quint16 kResultRedraw = GrfChange::Redraw;
constexpr quint16 kResultRecalc = GrfChange::RecalculatePictures;
// The image of an invalid entry.
constexpr int kInvalidImage = 420;

// The type list and the level edits have handlers of their own.
constexpr TGrfBinding kCurve[] = {
    {"CB_ShowCurve", 1, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kResultRecalc},
    {"CB_ShowSymbol", 2, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kResultRecalc},
    {"CB_ShowInLegend", 5, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, GrfChange::Recalculate},
    {"RB_LowBand", 7, TGrfBindKind::RadioValue, tlt_LowBand, TGrfBindTrim::None, kResultRecalc},
    {"RB_HighBand", 7, TGrfBindKind::RadioValue, tlt_HighBand, TGrfBindTrim::None, kResultRecalc},
    {"RB_BothBand", 7, TGrfBindKind::RadioValue, tlt_BothBand, TGrfBindTrim::None, kResultRecalc},
    {"Edit_DisplayName", 8, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, GrfChange::Recalculate},
};

// AfterBindingChange tests these Ident numbers, so a renumbered row needs the same change there.
// Here only Ident 1, the type, has a follow-up; position and clipping need none.
constexpr TGrfBinding kText[] = {
    {"CB_TextTypes", 1, TGrfBindKind::ValueList, rrtt_RegressionFormula, TGrfBindTrim::None, kResultRedraw},
    {"REX", 2, TGrfBindKind::RealSpin, 0, TGrfBindTrim::None, kResultRedraw},
    {"REY", 3, TGrfBindKind::RealSpin, 0, TGrfBindTrim::None, kResultRedraw},
    {"CBClip", 4, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kResultRedraw},
};

// An event does not change the drawing: a change only marks the document.
constexpr TGrfBinding kEvent[] = {
    {"RB_Exceed", 1, TGrfBindKind::RadioValue, mvet_OnExceed, TGrfBindTrim::None, 0},
    {"RB_Below", 1, TGrfBindKind::RadioValue, mvet_OnBelow, TGrfBindTrim::None, 0},
    {"RB_BelowOrExceed", 1, TGrfBindKind::RadioValue, mvet_OnExceedOrBelow, TGrfBindTrim::None, 0},
    {"RB_InRange", 1, TGrfBindKind::RadioValue, mvet_OnGoodValue, TGrfBindTrim::None, 0},
};

// The table is indexed by the mode's numeric value, so its order must follow the enumerators. Mode
// 3 gives 4954, while 4 or more gives 0 instead of reading past the end.
quint32 ModeResID(quint8 Mode)
{
    static constexpr quint32 ids[] = {10074, 10075, 10076, 4954};
    return Mode < std::size(ids) ? ids[Mode] : 0;
}

// Indexed by the type's numeric value, with 15 entries: 14 gives 10165 and 15 gives 0. Entry 11 is
// also 0. Entries 2 and 10 share 8545, so a caption alone does not identify a type; the list keeps
// the type as item data for that reason.
quint32 TextTypeResID(quint8 Type)
{
    static constexpr quint32 ids[] = {8572, 8573, 8545, 8578, 3382,  8536,  10015, 6948,
                                      8543, 1230, 8545, 0,    10077, 10081, 10165};
    return Type < std::size(ids) ? ids[Type] : 0;
}

}  // namespace

// The span points into a constant table with static lifetime, so a caller may keep it. Several
// rows can share one Ident: the three band radios all write Ident 7 and differ only in the value
// they stand for.
std::span<const TGrfBinding> ChartCurveVisualResultBindings()
{
    return kCurve;
}
std::span<const TGrfBinding> ChartRegressionTextResultBindings()
{
    return kText;
}
std::span<const TGrfBinding> ChartRegressionMesValueEventBindings()
{
    return kEvent;
}

// The generator is looked for first, so an object that has both a generator and a regression above
// it counts as belonging to the generator.
TResultPlace ResultPlaceOf(const TY_Quarvo* Object)
{
    if (GrfAbove<TYClass_YDTimeLineGenerator>(Object)) return TResultPlace::Generator;
    if (GrfAbove<TYClass_YDTimeLineRegression>(Object)) return TResultPlace::Regression;
    return TResultPlace::Elsewhere;
}

// Decides which types the list offers and in which order. A generator leaves one entry, so there
// is nothing to switch to; a place that is neither gets the regression's list without
// clm_ConfidenceDovelkamera.
QList<quint8> CurveResultModes(TResultPlace Place)
{
    switch (Place) {
    case TResultPlace::Regression: return {clm_ConfidenceDovelkamera, clm_ConfidenceBand, clm_PredictionBand};
    case TResultPlace::Generator: return {clm_ToleranceBand};
    case TResultPlace::Elsewhere: break;
    }
    return {clm_ConfidenceBand, clm_PredictionBand};
}

// Only a regression gets the ten statistical types. A generator is treated like any other place
// here and gets the four fit types.
QList<quint8> RegressionTextTypes(TResultPlace Place)
{
    if (Place == TResultPlace::Regression)
        return {rrtt_RegressionFormula, rrtt_RSquare,   rrtt_FValue,    rrtt_AdjRSquare, rrtt_PValue,
                rrtt_ChiSquare,         rrtt_CriticalT, rrtt_CriticalF, rrtt_TValues,    rrtt_ValStatistics};
    return {rrtt_FitFormula, rrtt_FitCorrCoeff, rrtt_FitQuality, rrtt_FitFValue};
}

// ---- Result curve ---------------------------------------------------------------------------------

TYFRM_CurveVisualResult::TYFRM_CurveVisualResult(QWidget* Parent) : TYFRM_GrfBoundFrame(kCurve, Parent)
{
    // The names given to the controls have to match the strings in kCurve, because the table
    // refers to its controls by name. The controls are created before ConnectBindings for the same
    // reason.
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 200);
    LB_DisplayName = GrfLabel(panel, "LB_DisplayName", {8, 7, 90, 16}, GetResStringColon(2051));
    Edit_DisplayName = GrfLineEdit(panel, "Edit_DisplayName", {100, 4, 192, 22});
    LB_ResultType = GrfLabel(panel, "LB_ResultType", {8, 35, 90, 16}, GetResStringColon(1071));
    Cbx_ResultType = NewChartList(panel, "Cbx_ResultType", {100, 32, 192, 22});
    LB_AdditionalParam = GrfLabel(panel, "LB_AdditionalParam", {8, 63, 90, 16}, GetResStringColon(8579));
    Spin_Confidence = GrfSpin(panel, "Spin_Confidence", {100, 60, 80, 22}, 3, 0.05, 0.995, 0.05);
    // Takes the same rectangle as Spin_Confidence. FillEdits shows one of the two, depending on
    // the place of the result.
    Spin_Tolerance = GrfSpin(panel, "Spin_Tolerance", {100, 60, 80, 22}, 3, 0, 0, 0.05);
    RB_HighBand = GrfRadio(panel, "RB_HighBand", 8, 88, 94, GetResString(8562));
    RB_LowBand = GrfRadio(panel, "RB_LowBand", 104, 88, 94, GetResString(8561));
    RB_BothBand = GrfRadio(panel, "RB_BothBand", 200, 88, 92, GetResString(8580));
    CB_ShowCurve = GrfCheck(panel, "CB_ShowCurve", 8, 114, 284, GetResString(8565));
    CB_ShowSymbol = GrfCheck(panel, "CB_ShowSymbol", 8, 136, 284, GetResString(3199));
    CB_ShowInLegend = GrfCheck(panel, "CB_ShowInLegend", 8, 158, 284, GetResString(1811));
    ConnectBindings();
    connect(Cbx_ResultType, &QComboBox::currentIndexChanged, this, [this] { TypeChange(); });
    // Both edits write the same LevelValue, so they share one handler, which is told which of them
    // has changed.
    for (TQuarvoSpinEdit* spin : {Spin_Confidence, Spin_Tolerance})
        GrfOnSpinChange(spin, this, [this, spin] { LevelChange(spin); });
}

// Has to run with FInSetup set: the first addItem on an empty combo box selects that entry and
// emits currentIndexChanged, which TypeChange would otherwise store as the user's choice.
void TYFRM_CurveVisualResult::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* result = QuarvoCast<TYClass_CurveVisualResult>(FPropQuarvo);
    if (!result) return;
    const TResultPlace place = ResultPlaceOf(result);
    Cbx_ResultType->clear();
    for (quint8 mode : CurveResultModes(place))
        Cbx_ResultType->addItem(GetResString(ModeResID(mode)), mode);
    // If the stored mode is not offered at this place, findData returns -1 and the list shows no
    // selection. The stored mode itself stays as it is.
    Cbx_ResultType->setCurrentIndex(Cbx_ResultType->findData(int(result->CalculationMode())));
    const bool generator = place == TResultPlace::Generator;
    Spin_Tolerance->setVisible(generator);
    Spin_Confidence->setVisible(!generator);
    LB_AdditionalParam->setText(GetResStringColon(generator ? 4955 : 8579));
    (generator ? Spin_Tolerance : Spin_Confidence)->SetValue(result->LevelValue());
}

// The tree shows the display name (Ident 8), so the node is renamed at once. The three check boxes
// refresh the child nodes, while the band radios (Ident 7) leave the tree alone.
void TYFRM_CurveVisualResult::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident == 8)
        FPropQuarvo->TreeViewUI_RefreshNodeName();
    else if (Binding.Ident == 1 || Binding.Ident == 2 || Binding.Ident == 5)
        FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
}

// Finds the mode by comparing the shown text with the caption of each mode in numeric order, so
// the first mode with that caption wins. Captions must therefore differ between modes, even when
// ignoring case. With no match nothing is stored.
void TYFRM_CurveVisualResult::TypeChange()
{
    auto* result = QuarvoCast<TYClass_CurveVisualResult>(FPropQuarvo);
    if (FInSetup || !result) return;
    const QString chosen = Cbx_ResultType->currentText();
    for (quint8 mode = clm_ConfidenceDovelkamera; mode <= clm_ToleranceBand; ++mode)
        if (chosen.compare(GetResString(ModeResID(mode)), Qt::CaseInsensitive) == 0) {
            // The stored type chosen again changes nothing.
            if (mode == result->CalculationMode()) return;
            result->SetCalculationMode(TCalculationMode(mode));
            PropertyChange(kResultRecalc);
            return;
        }
}

void TYFRM_CurveVisualResult::LevelChange(TQuarvoSpinEdit* Spin)
{
    auto* result = QuarvoCast<TYClass_CurveVisualResult>(FPropQuarvo);
    // The visibility test keeps the hidden edit from overwriting the level that it shares with the
    // visible one.
    if (FInSetup || !result || !Spin->isVisible()) return;
    // A level of 0 is no level: it is ignored (before the limits would
    // turn it into the smallest level).
    if (Spin->Value() == 0) return;
    const double level = Spin->CheckedValue();
    // An unusable number is dropped, and a level equal to the stored one ends here, so that it
    // causes no recalculation.
    if (!std::isfinite(level) || level == result->LevelValue()) return;
    result->SetLevelValue(level);
    PropertyChange(kResultRecalc);
}

// Puts sample values in the controls instead of those of a result. The guard keeps these
// assignments from being handled as edits. The 95 in the name and the confidence of 0.95 belong
// together.
void TYFRM_CurveVisualResult::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        Edit_DisplayName->setText(GetResString(8579) + QStringLiteral(" 95"));
        Spin_Confidence->SetValue(0.95);
        RB_BothBand->setChecked(true);
        CB_ShowCurve->setChecked(true);
        CB_ShowInLegend->setChecked(true);
    });
}

// ---- Result text ----------------------------------------------------------------------------------

TYFRM_RegressionTextResult::TYFRM_RegressionTextResult(QWidget* Parent) : TYFRM_GrfBoundFrame(kText, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 110);
    LBX1 = GrfLabel(panel, "LBX1", {8, 7, 20, 16}, QStringLiteral("X:"));
    REX = GrfSpin(panel, "REX", {30, 4, 90, 22}, 4, 0, 0, 0.01);
    LBY1 = GrfLabel(panel, "LBY1", {140, 7, 20, 16}, QStringLiteral("Y:"));
    REY = GrfSpin(panel, "REY", {162, 4, 90, 22}, 4, 0, 0, 0.01);
    CBClip = GrfCheck(panel, "CBClip", 8, 32, 284, GetResString(4642));
    LB_TextType = GrfLabel(panel, "LB_TextType", {8, 58, 284, 16}, GetResStringColon(3722));
    CB_TextTypes = NewChartList(panel, "CB_TextTypes", {8, 76, 284, 22});
    // This frame connects no handlers of its own. The type list, too, is stored through its row in
    // kText, so all four controls must exist by now.
    ConnectBindings();
}

// The types on offer depend on where the object sits, so the list is rebuilt for each object that
// is set. Clearing and filling move the current index, and the guard keeps that from being stored
// as a new type. Each entry carries its type as item data.
void TYFRM_RegressionTextResult::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    InSetupGuard([&] {
        CB_TextTypes->clear();
        for (quint8 type : RegressionTextTypes(ResultPlaceOf(AProperty)))
            CB_TextTypes->addItem(GetResString(TextTypeResID(type)), type);
    });
}

// The node's name follows the type, so it is refreshed for Ident 1 only; moving or clipping the
// text changes nothing in the tree.
void TYFRM_RegressionTextResult::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident != 1) return;
    FPropQuarvo->TreeViewUI_RefreshNodeName();
    // The test settings below follow the type.
    FPropQuarvo->TreeViewUI_RefreshChildNodes(false);
}

void TYFRM_RegressionTextResult::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        REX->SetValue(0.5);
        REY->SetValue(1.1);
        // One sample entry is enough here. It uses the caption that TextTypeResID gives for type
        // 0.
        CB_TextTypes->clear();
        CB_TextTypes->addItem(GetResString(8572));
        CB_TextTypes->setCurrentIndex(0);
    });
}

// ---- Value event ----------------------------------------------------------------------------------

TYFRM_RegressionMesValueEvent::TYFRM_RegressionMesValueEvent(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kEvent, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 150);
    LB_DestDatatype = GrfLabel(panel, "LB_DestDatatype", {8, 4, 284, 16}, GetResStringColon(6420));
    DropDown_Datatypes = NewChartList(panel, "DropDown_Datatypes", {8, 22, 284, 22});
    LB_TriggerAt = GrfLabel(panel, "LB_TriggerAt", {8, 50, 284, 16}, GetResStringColon(8586));
    RB_Exceed = GrfRadio(panel, "RB_Exceed", 8, 68, 284, GetResString(8587));
    RB_Below = GrfRadio(panel, "RB_Below", 8, 88, 284, GetResString(8588));
    RB_BelowOrExceed = GrfRadio(panel, "RB_BelowOrExceed", 8, 108, 284, GetResString(8589));
    RB_InRange = GrfRadio(panel, "RB_InRange", 8, 128, 284, GetResString(8598));
    ConnectBindings();
    connect(DropDown_Datatypes, &QComboBox::currentIndexChanged, this, [this] { DataTypeChange(); });
    // DataTypes and AskDropActions are replaceable functions, so the source of the types and the
    // question can be exchanged without touching the handlers. An empty DataTypes leaves the list
    // without entries.
    DataTypes = [](const TY_Quarvo& Event, TEventDataTypes& List) {
        if (auto* e = QuarvoCast<TYClass_RegressionMesValueEvent>(const_cast<TY_Quarvo*>(&Event)))
            e->GetPossibleDataTypes(List);
    };
    AskDropActions = [] {
        // Only Yes counts as consent; any other way of closing the question keeps the actions.
        return AskMessageDlgRes(10195, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                                mtConfirmation) == mrYes;
    };
}

void TYFRM_RegressionMesValueEvent::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* event = QuarvoCast<TYClass_RegressionMesValueEvent>(FPropQuarvo);
    if (!event) return;
    TEventDataTypes types;
    if (DataTypes) DataTypes(*event, types);
    DropDown_Datatypes->clear();
    for (const auto& [name, type] : std::as_const(types))
        DropDown_Datatypes->addItem(name);
    SelectStored();
    // Below a checked fixed line only the exceed and below choices stay visible; the two that
    // combine or negate them are hidden.
    const bool limit = GrfAbove<TYClass_YDTimeLineCheckedFixedLine>(event) != nullptr;
    RB_BelowOrExceed->setVisible(!limit);
    RB_InRange->setVisible(!limit);
}

// Selects the first entry whose bracketed name equals the stored data type, ignoring case. Without
// an event or a match, found stays -1 and the selection is cleared, so a stored type missing from
// the list is not replaced by another one.
void TYFRM_RegressionMesValueEvent::SelectStored()
{
    auto* event = QuarvoCast<TYClass_RegressionMesValueEvent>(FPropQuarvo);
    int found = -1;
    for (int i = 0; event && i < DropDown_Datatypes->count() && found < 0; ++i)
        if (GrfBracketName(DropDown_Datatypes->itemText(i))
                .compare(event->EventDestDataType(), Qt::CaseInsensitive) == 0)
            found = i;
    DropDown_Datatypes->setCurrentIndex(found);
}

// Stores the bracketed name from the entry, not the whole text. Choosing the stored type again
// returns before the question, so the actions are not put at risk for nothing.
void TYFRM_RegressionMesValueEvent::DataTypeChange()
{
    auto* event = QuarvoCast<TYClass_RegressionMesValueEvent>(FPropQuarvo);
    if (FInSetup || !event || DropDown_Datatypes->currentIndex() < 0) return;
    const QString code = GrfBracketName(DropDown_Datatypes->currentText());
    if (code.compare(event->EventDestDataType(), Qt::CaseInsensitive) == 0) return;
    TYClass_EventFieldActions* actions = event->EventFieldActions();
    if (actions->Count() > 0) {
        // The field actions name fields of the old type: they go only after Yes.
        if (!AskDropActions || !AskDropActions()) {
            // The list already shows the new type when the question appears, so a refusal has to
            // move it back to the stored one. The guard keeps this step from starting the handler
            // again.
            InSetupGuard([&] { SelectStored(); });
            return;
        }
        // The actions are cleared before the type changes, so none of them is ever attached to a
        // type whose fields it does not name. The child nodes are then refreshed to match.
        actions->Clear();
        event->SetEventDestDataType(code);
        event->TreeViewUI_RefreshChildNodes(true);
    } else {
        event->SetEventDestDataType(code);
    }
    // The event changes no drawing, but the document has changed.
    PropertyChange(GrfChange::Modified);
}

// ---- Field action ---------------------------------------------------------------------------------

TYFRM_EventFieldAction::TYFRM_EventFieldAction(QWidget* Parent)
    : TY3PropertyFrame(Parent), FCodeTexts(new QStringListModel(this))
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 100);
    LB_DestField = GrfLabel(panel, "LB_DestField", {8, 4, 284, 16}, GetResStringColon(5050));
    CBX_DestFieldNames = NewChartList(panel, "CBX_DestFieldNames", {8, 22, 264, 22});
    CBX_DestFieldNames->setEditable(true);
    // Typed text must not become a list entry: FieldCommit takes a name found in the list as
    // known, so an inserted typing error would pass its own check.
    CBX_DestFieldNames->setInsertPolicy(QComboBox::NoInsert);
    IMInvalidField = GrfLabel(panel, "IMInvalidField", {276, 25, 16, 16}, QString());
    IMInvalidField->setVisible(false);
    LB_DestFieldValue = GrfLabel(panel, "LB_DestFieldValue", {8, 50, 284, 16}, GetResStringColon(8585));
    CBX_AlarmValues = NewChartList(panel, "CBX_AlarmValues", {8, 68, 284, 22});
    CBX_AlarmValues->setModel(FCodeTexts);
    // Shares its rectangle with CBX_AlarmValues. RefreshValue shows the list for a field with a
    // dictionary and this edit for any other.
    Edit_DestFieldValue = GrfLineEdit(panel, "Edit_DestFieldValue", {8, 68, 284, 22});
    connect(CBX_DestFieldNames, &QComboBox::activated, this, [this] { FieldCommit(); });
    // One choice can reach FieldCommit through both signals. The second call finds the field
    // already stored and returns.
    connect(CBX_DestFieldNames->lineEdit(), &QLineEdit::editingFinished, this, [this] { FieldCommit(); });
    connect(CBX_AlarmValues, &QComboBox::currentIndexChanged, this, [this] { CodeChange(); });
    connect(Edit_DestFieldValue, &QLineEdit::textChanged, this, [this] { ValueEdit(); });
    FieldNames = [](const TY_Quarvo& Action, QStringList& Fields) {
        if (auto* a = QuarvoCast<TYClass_EventFieldAction>(const_cast<TY_Quarvo*>(&Action)))
            a->GetPossibleDestFieldNames(Fields);
    };
    FieldCodes = [](const TY_Quarvo& Action, TEventCodes& Codes) {
        auto* a = QuarvoCast<TYClass_EventFieldAction>(const_cast<TY_Quarvo*>(&Action));
        TDictionaryLongItems items;
        int index = -1;
        // The index reported by the call is not used; RefreshValue finds the selection by
        // comparing codes. False means that the field has no dictionary and its value is typed
        // freely.
        if (!a || !a->GetPossibleEventCodes(items, index)) return false;
        for (const TDictionaryLongItem& item : std::as_const(items))
            Codes.append({item.Text, item.Code ? item.Code->Code() : QString()});
        return true;
    };
}

// The connections are cut here because the child widgets are freed later, by the base class
// destructor. By then this class's members are gone, and a late editingFinished would run
// FieldCommit on them. The search also reaches the line edit inside the combo box.
TYFRM_EventFieldAction::~TYFRM_EventFieldAction()
{
    // The field's edit ends its editing while it is freed.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        QObject::disconnect(edit, nullptr, this, nullptr);
}

// Filling the field list needs no guard: activated and editingFinished are emitted for user
// actions, not for the calls made here.
void TYFRM_EventFieldAction::FillEdits()
{
    auto* action = QuarvoCast<TYClass_EventFieldAction>(FPropQuarvo);
    if (!action) return;
    QStringList fields;
    if (FieldNames) FieldNames(*action, fields);
    CBX_DestFieldNames->clear();
    CBX_DestFieldNames->addItems(fields);
    const int found = CBX_DestFieldNames->findText(action->EventDestField(), Qt::MatchFixedString);
    CBX_DestFieldNames->setCurrentIndex(found);
    // Setting the index to -1 empties the edit, so the stored name is put back afterwards. A name
    // missing from the list thus stays readable instead of seeming to be blank.
    if (found < 0) CBX_DestFieldNames->setEditText(action->EventDestField());
    IMInvalidField->setVisible(false);
    RefreshValue();
}

// Fills both value controls from the action and shows the one that suits its field. FCodes and the
// list texts are built in step, so a list index is also the index of its code. With the codes O
// and C and a stored value of c, the second entry is selected, index 1; a value that is no code
// gives -1.
void TYFRM_EventFieldAction::RefreshValue()
{
    auto* action = QuarvoCast<TYClass_EventFieldAction>(FPropQuarvo);
    if (!action) return;
    TEventCodes codes;
    const bool dictionary = FieldCodes && FieldCodes(*action, codes);
    QStringList texts;
    FCodes.clear();
    int selected = -1;
    for (const auto& [text, code] : std::as_const(codes)) {
        if (selected < 0 && code.compare(action->EventValue(), Qt::CaseInsensitive) == 0)
            selected = int(FCodes.size());
        texts << text;
        FCodes << code;
    }
    // Replacing the texts moves the current index, and setText emits textChanged. Without the
    // guard CodeChange and ValueEdit would write to the action while it is only being displayed.
    InSetupGuard([&] {
        FCodeTexts->setStringList(texts);
        CBX_AlarmValues->setCurrentIndex(selected);
        Edit_DestFieldValue->setText(action->EventValue());
    });
    CBX_AlarmValues->setVisible(dictionary);
    Edit_DestFieldValue->setVisible(!dictionary);
}

// Before holds the field and the value as they were before the setter ran, joined by a line feed.
// The separator keeps pairs apart that would otherwise join to the same text: AB with C and A with
// BC. Callers must have checked that FPropQuarvo is an action, as it is used here without a test.
void TYFRM_EventFieldAction::Changed(const QString& Before)
{
    auto* action = QuarvoCast<TYClass_EventFieldAction>(FPropQuarvo);
    action->TreeViewUI_RefreshNodeName();
    // No drawing changes, but the document does: without a code the change
    // would be lost on closing.
    if (Before != action->EventDestField() + QLatin1Char('\n') + action->EventValue())
        PropertyChange(GrfChange::Modified);
}

// Checks a chosen or typed field name against the list and stores it only if it is found there. An
// unknown name stays in the edit with the mark beside it, while the action keeps its old field.
void TYFRM_EventFieldAction::FieldCommit()
{
    auto* action = QuarvoCast<TYClass_EventFieldAction>(FPropQuarvo);
    if (FInSetup || !action) return;
    const QString field = CBX_DestFieldNames->currentText().trimmed();
    // A name that differs only in case goes on: typing name for a stored NAME finds the list entry
    // and stores the list's spelling.
    if (field.compare(action->EventDestField(), Qt::CaseInsensitive) == 0 &&
        field == action->EventDestField())
        return;
    // The event writes into this field without a user at hand: a name the
    // data type lacks is refused here, not found out then.
    const bool known = CBX_DestFieldNames->findText(field, Qt::MatchFixedString) >= 0;
    IMInvalidField->setVisible(!known);
    if (!known) {
        // Without the image lists the label is still made visible, but gets no picture.
        if (GlobalImageListsCreated())
            IMInvalidField->setPixmap(QuarvoImages(qil_Properties).Pixmap(kInvalidImage));
        return;
    }
    const QString before = action->EventDestField() + QLatin1Char('\n') + action->EventValue();
    action->SetEventDestField(
        CBX_DestFieldNames->itemText(CBX_DestFieldNames->findText(field, Qt::MatchFixedString)));
    // The codes on offer depend on the field, so the value controls are rebuilt once the new field
    // is stored.
    RefreshValue();
    Changed(before);
}

void TYFRM_EventFieldAction::CodeChange()
{
    auto* action = QuarvoCast<TYClass_EventFieldAction>(FPropQuarvo);
    const int i = CBX_AlarmValues->currentIndex();
    // The index is checked against FCodes as well as for -1, since the list can signal a change
    // without a usable entry. An empty code stores nothing, so the previous value remains.
    if (FInSetup || !action || i < 0 || i >= FCodes.size() || FCodes[i].isEmpty()) return;
    const QString before = action->EventDestField() + QLatin1Char('\n') + action->EventValue();
    action->SetEventValue(FCodes[i]);
    Changed(before);
}

// Runs on each change of the text, not at the end of editing, so the action holds every
// intermediate value. Clearing the edit stores an empty value. The old state has to be read before
// the setter, or Changed would find no difference.
void TYFRM_EventFieldAction::ValueEdit()
{
    auto* action = QuarvoCast<TYClass_EventFieldAction>(FPropQuarvo);
    if (FInSetup || !action) return;
    const QString before = action->EventDestField() + QLatin1Char('\n') + action->EventValue();
    action->SetEventValue(Edit_DestFieldValue->text());
    Changed(before);
}
