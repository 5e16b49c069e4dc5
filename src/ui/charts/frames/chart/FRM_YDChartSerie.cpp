/*
 * Builds the property frames for a chart series, its point labels, its line connection, the
 * formulas of an XY series and the measurement frequency. Four of them are driven by a binding
 * table that ties a control's name to a property number, a kind of value and the change code;
 * their constructors create the controls first and then call ConnectBindings. AfterBindingChange
 * adds what a table can't express, such as enabling dependent controls. Fields that need a dialog
 * or a key lookup are written by hand. The dialogs sit in replaceable function members, which are
 * checked before each call.
 */
#include "ui/charts/frames/chart/FRM_YDChartSerie.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_YDChartSerie)
QUARVO_FRAME_IMPL(TYFRM_YDChartPointLabel)
QUARVO_FRAME_IMPL(TYFRM_YDChartLineConnection)
QUARVO_FRAME_IMPL(TYFRM_YDChartXYSeriesParameters)
QUARVO_FRAME_IMPL(TYFRM_YDMesFrequency)

namespace {

using K = TGrfBindKind;
using T = TGrfBindTrim;

// A row gives the control's object name, the property number, the kind of value, the value of a
// radio button, the trimming and the change to post. The names must match those given in the
// constructors.
constexpr TGrfBinding kChartSerie[] = {
    {"EDName", 1, K::Text, 0, T::Right, GrfChange::Recalculate},
    {"CBLegend", 9, K::Boolean, 0, T::None, GrfChange::RecalculatePictures},
};
constexpr TGrfBinding kChartPointLabel[] = {
    {"CBDrawLabel", 1, K::Boolean, 0, T::None, GrfChange::Redraw},
    {"TextMemo", 2, K::CrMemo, 0, T::None, GrfChange::RecalculatePictures},
};
constexpr TGrfBinding kChartLineConnection[] = {
    {"CBDrawConnection", 1, K::Boolean, 0, T::None, GrfChange::Redraw},
    {"CB_Legend", 6, K::Boolean, 0, T::None, GrfChange::RecalculatePictures},
};
// Two rows share a property number where a pair of radio buttons sets one property: ">" stands for
// 0 and ">=" for 1 in property 2, "<" for 0 and "<=" for 1 in property 5.
constexpr TGrfBinding kMesFrequency[] = {
    {"CBCheckFre", 1, K::Boolean, 0, T::None, GrfChange::RecalculatePictures},
    {"RBStartG", 2, K::RadioValue, 0, T::None, GrfChange::RecalculatePictures},
    {"RBStartE", 2, K::RadioValue, 1, T::None, GrfChange::RecalculatePictures},
    {"EDStartValue", 3, K::IntSpin, 0, T::None, GrfChange::RecalculatePictures},
    {"DRStartType", 4, K::TimeUnit, 0, T::None, GrfChange::RecalculatePictures},
    {"RBStopL", 5, K::RadioValue, 0, T::None, GrfChange::RecalculatePictures},
    {"RBStopE", 5, K::RadioValue, 1, T::None, GrfChange::RecalculatePictures},
    {"EDStopValue", 6, K::IntSpin, 0, T::None, GrfChange::RecalculatePictures},
    {"DRStopType", 7, K::TimeUnit, 0, T::None, GrfChange::RecalculatePictures},
};

// Makes the formula editor for a frame. Center is copied into the result and called each time the
// dialog opens, so the position is worked out then and not when the frame is built.
TGrfEditMacro SerieFormulaEditorAt(std::function<QPoint()> Center)
{
    return [Center](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString&, QString& Macro) {
        return EditMacroTextDlg(Obj, PropID, Caption, tedmt_formel, Macro, Center());
    };
}

}  // namespace

std::span<const TGrfBinding> ChartLineConnectionBindings()
{
    // The span points to a constant array with static storage, so callers may keep it.
    return kChartLineConnection;
}

std::span<const TGrfBinding> ChartMesFrequencyBindings()
{
    return kMesFrequency;
}

// ---- Series ---------------------------------------------------------------------------------------

TYFRM_YDChartSerie::TYFRM_YDChartSerie(QWidget* Parent) : TYFRM_GrfBoundFrame(kChartSerie, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 56);
    LBName = GrfLabel(panel, "LBName", {8, 7, 100, 16}, GetResStringColon(7761));
    EDName = GrfLineEdit(panel, "EDName", {110, 4, 182, 22});
    CBLegend = GrfCheck(panel, "CBLegend", 8, 32, 284, GetResString(1811));
    // Comes after the controls, because the table refers to them by name.
    ConnectBindings();
}

void TYFRM_YDChartSerie::AfterBindingChange(const TGrfBinding& Binding)
{
    // Property 1 is the name, which is part of how the object is shown; the legend switch,
    // property 9, needs no refresh.
    if (Binding.Ident == 1) RefreshClassName();
}

// ---- Point labels ---------------------------------------------------------------------------------

TYFRM_YDChartPointLabel::TYFRM_YDChartPointLabel(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kChartPointLabel, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 150);
    CBDrawLabel = GrfCheck(panel, "CBDrawLabel", 8, 4, 284, GetResString(1276));
    TextMemo = new TQuarvoMemo(panel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 28, 284, 86);
    BTCreate = new TQuarvoButton(panel);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setGeometry(8, 120, 120, 24);
    BTCreate->setText(GetResString(3138) + QStringLiteral("..."));
    ConnectBindings();
    connect(BTCreate, &QAbstractButton::clicked, this, [this] { CreateClick(); });
    EditMacro = SerieFormulaEditorAt([this] { return GetCenterPos(); });
}

// Offers the memo's present text to the macro editor as property 2, the same number the memo has
// in the binding table. On Cancel the memo stays untouched, so nothing is written.
void TYFRM_YDChartPointLabel::CreateClick()
{
    if (FInSetup || !FPropQuarvo || !EditMacro) return;
    QString text = TextMemo->toPlainText();
    // The memo's change writes the result and posts the code.
    if (EditMacro(FPropQuarvo, 2, GetResString(1941), QString(), text)) TextMemo->setPlainText(text);
}

// ---- Line connection ------------------------------------------------------------------------------

TYFRM_YDChartLineConnection::TYFRM_YDChartLineConnection(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kChartLineConnection, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 100);
    CBDrawConnection = GrfCheck(panel, "CBDrawConnection", 8, 4, 284, GetResString(1179));
    CB_Legend = GrfCheck(panel, "CB_Legend", 8, 28, 284, GetResString(1811));
    LBSortField = GrfLabel(panel, "LBSortField", {8, 54, 284, 16}, GetResStringColon(2042));
    EDSortField = GrfButtonEdit(panel, "EDSortField", 8, 72, 284);
    ConnectBindings();
    // The signal comes for typed text and for text set by the dialog alike, so both ways are
    // stored by SortFieldChange.
    connect(EDSortField, &QLineEdit::textChanged, this, [this] { SortFieldChange(); });
    connect(EDSortField, &TQuarvoButtonEdit::ButtonClick, this, [this] { SortFieldClick(); });
    EditParam = [this](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, QString& Value) {
        return EditMacroParamDlg(Obj, PropID, Caption, Value, GetCenterPos());
    };
}

// The sort field has no row in the binding table and is filled here, with its display name rather
// than the stored key.
void TYFRM_YDChartLineConnection::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* connection = QuarvoCast<TYClass_YDChartLineConnection>(FPropQuarvo);
    if (!connection) return;
    EDSortField->setText(connection->GetUISortFieldName());
    // Has to follow the base class's filling, since it reads the check box that was set there.
    Enable();
}

void TYFRM_YDChartLineConnection::Enable()
{
    // A legend entry can be chosen only while the connection is drawn. The box is just disabled
    // and keeps its check mark.
    CB_Legend->setEnabled(CBDrawConnection->isChecked());
}

void TYFRM_YDChartLineConnection::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident == 1) Enable();
}

void TYFRM_YDChartLineConnection::SortFieldChange()
{
    auto* connection = QuarvoCast<TYClass_YDChartLineConnection>(FPropQuarvo);
    if (FInSetup || !connection) return;
    // The key in brackets; a field typed without them is kept as typed.
    const QString field = ChartTableListKey(EDSortField->text());
    // The text can change while its key stays the same, for instance when only the part outside
    // the brackets is edited; then nothing is written or posted.
    if (field == connection->SortField()) return;
    connection->SetSortField(field);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDChartLineConnection::SortFieldClick()
{
    // The text now in the field, display name included, is what the dialog starts from.
    if (FInSetup || !FPropQuarvo || !EditParam) return;
    QString value = EDSortField->text();
    // The text change writes the chosen field and posts the code.
    if (EditParam(FPropQuarvo, 2, GetResString(3050), value)) EDSortField->setText(value);
}

// ---- XY series parameters -------------------------------------------------------------------------

TYFRM_YDChartXYSeriesParameters::TYFRM_YDChartXYSeriesParameters(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 100);
    LBFormulas = GrfLabel(panel, "LBFormulas", {8, 4, 284, 32}, GetResString(8874));
    LBFormulas->setWordWrap(true);
    LBX = GrfLabel(panel, "LBX", {8, 47, 60, 16}, GetResStringColon(1279));
    EDXAxis = GrfButtonEdit(panel, "EDXAxis", 70, 44, 222);
    LBY = GrfLabel(panel, "LBY", {8, 75, 60, 16}, GetResStringColon(1275));
    EDYAxis = GrfButtonEdit(panel, "EDYAxis", 70, 72, 222);
    // Formulas are entered only through the dialog. With typing blocked, the fields need no
    // handler that writes changed text.
    for (TQuarvoButtonEdit* e : {EDXAxis, EDYAxis})
        e->setReadOnly(true);
    ChartDialogEdit(EDXAxis, [this] { EditFormula(true); });
    ChartDialogEdit(EDYAxis, [this] { EditFormula(false); });
    EditMacro = SerieFormulaEditorAt([this] { return GetCenterPos(); });
}

TYFRM_YDChartXYSeriesParameters::~TYFRM_YDChartXYSeriesParameters()
{
    PartChartFrameEdits(this);
}

void TYFRM_YDChartXYSeriesParameters::FillEdits()
{
    auto* p = QuarvoCast<TYClass_YDChartXYSeriesParameters>(FPropQuarvo);
    if (!p) return;
    EDXAxis->setText(p->XFormula());
    EDYAxis->setText(p->YFormula());
}

// Edits one of the two formulas: X as property 1, Y as property 2. The dialog starts from the
// stored formula, not from the field's text, and the result is shown, stored and posted in that
// order.
void TYFRM_YDChartXYSeriesParameters::EditFormula(bool X)
{
    auto* p = QuarvoCast<TYClass_YDChartXYSeriesParameters>(FPropQuarvo);
    // FInDialog stops a second dialog from opening if the field is activated again while the first
    // one is still running.
    if (FInSetup || !p || !EditMacro || FInDialog) return;
    QString formula = X ? p->XFormula() : p->YFormula();
    const QString caption = GetResStringColon(3050) + QLatin1Char(' ') + GetResString(X ? 1279 : 1275);
    FInDialog = true;
    const bool ok = EditMacro(p, X ? 1 : 2, caption, QString(), formula);
    FInDialog = false;
    if (ok) {
        // The guard marks the text change as set-up, so it isn't taken for an edit by the user;
        // the model is written directly below.
        InSetupGuard([&] { (X ? EDXAxis : EDYAxis)->setText(formula); });
        if (X)
            p->SetXFormula(formula);
        else
            p->SetYFormula(formula);
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // Reached after OK and after Cancel, so the focus returns to the tree in both cases.
    SetFocusToTreeView();
}

// ---- Measurement frequency ------------------------------------------------------------------------

TYFRM_YDMesFrequency::TYFRM_YDMesFrequency(QWidget* Parent) : TYFRM_GrfBoundFrame(kMesFrequency, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 134);
    CBCheckFre = GrfCheck(panel, "CBCheckFre", 8, 4, 284, GetResString(1419));
    LBHint = GrfLabel(panel, "LBHint", {8, 26, 284, 32}, GetResString(1421));
    LBHint->setWordWrap(true);
    // Each bound has a panel of its own, because radio buttons with the same parent exclude one
    // another. On a single panel, choosing "<=" would clear ">=".
    auto* start = new TQuarvoPanel(panel);
    start->setGeometry(0, 60, 300, 26);
    RBStartG = GrfRadio(start, "RBStartG", 8, 3, 40, QStringLiteral(">"));
    RBStartE = GrfRadio(start, "RBStartE", 50, 3, 44, QStringLiteral(">="));
    EDStartValue = GrfSpin(start, "EDStartValue", {100, 2, 70, 22}, 0, 0, 65000, 1, 5);
    DRStartType = NewChartTimeUnitList(start, "DRStartType", {176, 2, 116, 22});
    LBAnd = GrfLabel(panel, "LBAnd", {8, 88, 60, 16}, GetResString(2402));
    auto* stop = new TQuarvoPanel(panel);
    stop->setGeometry(0, 106, 300, 26);
    RBStopL = GrfRadio(stop, "RBStopL", 8, 3, 40, QStringLiteral("<"));
    RBStopE = GrfRadio(stop, "RBStopE", 50, 3, 44, QStringLiteral("<="));
    EDStopValue = GrfSpin(stop, "EDStopValue", {100, 2, 70, 22}, 0, 1, 65000, 1, 5);
    DRStopType = NewChartTimeUnitList(stop, "DRStopType", {176, 2, 116, 22});
    ConnectBindings();
}

void TYFRM_YDMesFrequency::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    // Needs the check box already filled by the base class, as the state of the bounds is taken
    // from it.
    Enable();
}

void TYFRM_YDMesFrequency::Enable()
{
    // Switched off, the bounds keep their values and only show disabled.
    const bool on = CBCheckFre->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{RBStartG, RBStartE, EDStartValue, DRStartType, LBAnd,
                                                      RBStopL, RBStopE, EDStopValue, DRStopType})
        w->setEnabled(on);
}

// Property 1 is the main switch; the other rows of the table don't affect which controls are
// enabled.
void TYFRM_YDMesFrequency::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident == 1) Enable();
}

// Puts the frame into a fixed example state for the help: switched on, ">=" for the start and "<="
// for the stop.
void TYFRM_YDMesFrequency::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Under the guard the changes count as set-up and not as input. Enable is therefore called by
    // hand at the end, once the switch is on, so that the bounds show enabled.
    InSetupGuard([&] {
        CBCheckFre->setChecked(true);
        RBStartG->setChecked(true);
        RBStopE->setChecked(true);
        DRStartType->setCurrentIndex(2);
        DRStopType->setCurrentIndex(3);
        Enable();
    });
}
