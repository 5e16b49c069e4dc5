/*
 * Property frames for editing chart parameters: formula, title, axis drawing, categories,
 * histogram intervals and box-plot whiskers. A frame resolves the edited object in FPropQuarvo to
 * its parameter, options or axis object, and FillEdits copies the stored values into the controls.
 * Control signals run the other way: a handler checks FInSetup, compares or clamps the input,
 * writes it to the object and usually reports a GrfChange code through PropertyChange. FInSetup is
 * what separates loading from editing, so programmatic changes to the controls belong inside a
 * setup pass or InSetupGuard. Dialogs for macros and numbers are held in replaceable function
 * members, with FInDialog blocking a second one.
 */
#include "ui/charts/frames/chart/FRM_YDChartParameter.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_FRAME_IMPL(TYfrm_ChartParameterOptions_Boxplot)
QUARVO_FRAME_IMPL(TYFRM_YDChartParameter)
QUARVO_FRAME_IMPL(TYFRM_YDXYChartXAxisParameter)
QUARVO_FRAME_IMPL(TYFRM_YDStiffChartXAxisParameter)
QUARVO_FRAME_IMPL(TYfrm_XAxisHistogram)
QUARVO_FRAME_IMPL(TYfrm_YAxisHistogram)
QUARVO_FRAME_IMPL(TYfrm_XAxisBoxplot)
QUARVO_FRAME_IMPL(TYfrm_YAxisBoxplot)

namespace {

// Only the right end is trimmed, so leading blanks in a label or formula survive.
QString RightTrimmed(const QString& Text)
{
    return GrfBindTrimmed(Text, TGrfBindTrim::Right);
}

// A whole number as typed; false for anything else (a lone "-" while typing).
bool TypedWhole(const QString& Text, qint64& Value)
{
    bool ok = false;
    Value = Text.trimmed().toLongLong(&ok);
    return ok;
}

// The program's macro editor for formulas, centred on the frame.
TGrfEditMacro ParameterFormulaEditorAt(std::function<QPoint()> Center)
{
    return [Center](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString&, QString& Macro) {
        return EditMacroTextDlg(Obj, PropID, Caption, tedmt_formel, Macro, Center());
    };
}

// Rect is relative to Parent. Controls placed on such a panel move and hide with it, which the
// layout code uses to close the gap of a hidden row.
TQuarvoPanel* ParameterPanel(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QLatin1String(Name));
    p->setGeometry(Rect);
    return p;
}

}  // namespace

// Lets a frame be opened on the parameter itself or on an object that owns one. The owners are
// tried first and the direct cast comes last, so an object of another class ends as null. Callers
// must expect null.
TYClass_YDChartParameter* ChartParameterOf(TY_Quarvo* Edited)
{
    if (!Edited) return nullptr;
    if (auto* axis = QuarvoCast<TYClass_YDChartAxis>(Edited)) return axis->GetChartParameter();
    if (auto* circle = QuarvoCast<TYClass_YDChartAxisCircle>(Edited)) return circle->ChartParameter();
    if (auto* histogram = QuarvoCast<TYClass_YDChartHistogram>(Edited))
        return histogram->GetYDChartParameter();
    if (auto* box = QuarvoCast<TYClass_YDChartBoxplot>(Edited)) {
        // A box plot holds a list of parameters; the frames edit its first entry, index 0. Without
        // a list there is no parameter.
        TYClass_YDChartParameters* list = box->GetYDChartParameters();
        return list ? list->CollectionItemClass<TYClass_YDChartParameter>(0) : nullptr;
    }
    return QuarvoCast<TYClass_YDChartParameter>(Edited);
}

// Counterpart of ChartParameterOf for the four histogram and box-plot axis objects. These do not
// hold the parameter themselves: the path goes from the axis object to its YDChartAxis and from
// there to the parameter, and a missing link on the way gives null.
TYClass_YDChartParameter* AxisChartParameterOf(TY_Quarvo* AxisObject)
{
    if (!AxisObject) return nullptr;
    TYClass_YDChartAxis* axis = nullptr;
    if (auto* x = QuarvoCast<TYClass_XAxisHistogram>(AxisObject))
        axis = x->YDChartAxis();
    else if (auto* y = QuarvoCast<TYClass_YAxisHistogram>(AxisObject))
        axis = y->YDChartAxis();
    else if (auto* bx = QuarvoCast<TYClass_XAxisBoxplot>(AxisObject))
        axis = bx->YDChartAxis();
    else if (auto* by = QuarvoCast<TYClass_YAxisBoxplot>(AxisObject))
        axis = by->YDChartAxis();
    return axis ? axis->GetChartParameter() : nullptr;
}

// Limits the width to 0 to 100 while it is still 64 bits wide, so the narrowing cast cannot
// overflow: 250 becomes 100, -5 becomes 0 and 40 stays 40.
qint32 ChartWhiskerWidth(qint64 Typed)
{
    return qint32(std::clamp<qint64>(Typed, 0, 100));
}

// ---- Box-plot options -----------------------------------------------------------------------------

TYfrm_ChartParameterOptions_Boxplot::TYfrm_ChartParameterOptions_Boxplot(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 30);
    lbl_Label = GrfLabel(panel, "lbl_Label", {8, 7, 200, 16}, GetResString(10479));
    tbx_WhiskerWidth = GrfLineEdit(panel, "tbx_WhiskerWidth", {210, 4, 56, 22});
    lbl_Percent = GrfLabel(panel, "lbl_Percent", {270, 7, 20, 16}, QStringLiteral("%"));
    // textChanged also fires when the program sets the text; WhiskerWidthChange tells the two
    // apart by FInSetup.
    connect(tbx_WhiskerWidth, &QLineEdit::textChanged, this, [this] { WhiskerWidthChange(); });
    // The stored value replaces what was typed beyond the limits.
    connect(tbx_WhiskerWidth, &QLineEdit::editingFinished, this, [this] {
        // While typing, 250 stays visible although 100 is already stored; leaving the field or
        // pressing Return then shows 100. An emptied field gets the last stored width back in the
        // same way. The guard keeps this correction from being handled as new input.
        if (auto* o = QuarvoCast<TYClass_ChartParameterOptions_Boxplot>(FPropQuarvo))
            InSetupGuard([&] { tbx_WhiskerWidth->setText(QString::number(o->WhiskerWidth())); });
    });
}

void TYfrm_ChartParameterOptions_Boxplot::FillEdits()
{
    auto* o = QuarvoCast<TYClass_ChartParameterOptions_Boxplot>(FPropQuarvo);
    if (!o) return;
    tbx_WhiskerWidth->setText(QString::number(o->WhiskerWidth()));
}

// Runs on each text change, so half-typed input such as an empty field or a lone "-" must leave
// the stored width alone; TypedWhole filters it out.
void TYfrm_ChartParameterOptions_Boxplot::WhiskerWidthChange()
{
    auto* o = QuarvoCast<TYClass_ChartParameterOptions_Boxplot>(FPropQuarvo);
    qint64 typed = 0;
    if (FInSetup || !o || !TypedWhole(tbx_WhiskerWidth->text(), typed)) return;
    const qint32 width = ChartWhiskerWidth(typed);
    // The comparison uses the clamped value: going on from 100 to 1000 still means 100, so nothing
    // is stored or redrawn.
    if (width == o->WhiskerWidth()) return;
    o->SetWhiskerWidth(width);
    PropertyChange(GrfChange::Redraw);
}

// ---- Shared parameter controls --------------------------------------------------------------------

TYFRM_ChartParameterBase::TYFRM_ChartParameterBase(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    EditMacro = ParameterFormulaEditorAt([this] { return GetCenterPos(); });
}

// Fills the top 120 pixels of the panel: hint and formula down to 64, the name row from 64 to 92,
// the drawing row from 92 to 120. Derived frames place their own panels from y = 120, so a change
// in height here has to be carried over to them.
void TYFRM_ChartParameterBase::BuildParameterControls(QWidget* Panel)
{
    LBHint = GrfLabel(Panel, "LBHint", {8, 4, 284, 32}, GetResString(3366));
    LBHint->setWordWrap(true);
    Lab_Formula = GrfLabel(Panel, "Lab_Formula", {8, 42, 80, 16}, GetResStringColon(3050));
    Edt_Formula = GrfButtonEdit(Panel, "Edt_Formula", 90, 39, 202);
    // The formula is changed through the macro editor alone, which is why no text handler is
    // connected for this field, unlike the name below.
    Edt_Formula->setReadOnly(true);
    pan_ShowName = ParameterPanel(Panel, "pan_ShowName", {0, 64, 300, 28});
    Lab_ShowName = GrfLabel(pan_ShowName, "Lab_ShowName", {8, 6, 80, 16}, GetResStringColon(6380));
    Edt_ShowName = GrfLineEdit(pan_ShowName, "Edt_ShowName", {90, 3, 202, 22});
    PNDraw = ParameterPanel(Panel, "PNDraw", {0, 92, 300, 28});
    LBDraw = GrfLabel(PNDraw, "LBDraw", {8, 6, 80, 16}, GetResStringColon(1179));
    CBLB = GrfCheck(PNDraw, "CBLB", 90, 4, 90, GetResString(1017));
    CBRT = GrfCheck(PNDraw, "CBRT", 190, 4, 90, GetResString(1019));
    ChartDialogEdit(Edt_Formula, [this] { FormulaClick(); });
    connect(Edt_ShowName, &QLineEdit::textChanged, this, [this] { ShowNameChange(); });
    connect(CBLB, &QAbstractButton::toggled, this, [this] { DrawClick(true); });
    connect(CBRT, &QAbstractButton::toggled, this, [this] { DrawClick(false); });
}

TYClass_YDChartParameter* TYFRM_ChartParameterBase::Parameter() const
{
    return ChartParameterOf(FPropQuarvo);
}

// Expects FInSetup to be set by the caller. The check boxes have no comparison with the stored
// value in their handler, so without the flag, merely loading a parameter would write it back and
// request a recalculation.
void TYFRM_ChartParameterBase::FillEdits()
{
    TYClass_YDChartParameter* p = Parameter();
    if (!p) return;
    Edt_Formula->setText(p->Formula());
    Edt_ShowName->setText(p->GetTitle());
    CBLB->setChecked(p->DrawLeftBottom());
    CBRT->setChecked(p->DrawRightTop());
    PNDraw->setVisible(p->HasAxisDrawOption());
    // The same two flags mean different sides depending on the axis direction, so the captions are
    // chosen anew for each parameter instead of being fixed at construction.
    const bool x = p->IsXAxis();
    CBLB->setText(GetResString(x ? 1021 : 1017));
    CBRT->setText(GetResString(x ? 1020 : 1019));
}

// Common path for the formula, category label and distance dialogs. Text carries the current macro
// in and the edited one out; the caller may use it only when the result is true. False means
// cancelled or not opened at all, because of setup, a missing parameter, no editor, or a dialog
// that is already open.
bool TYFRM_ChartParameterBase::EditParameterMacro(quint8 Ident, const QString& Caption, QString& Text)
{
    TYClass_YDChartParameter* p = Parameter();
    if (FInSetup || !p || !EditMacro || FInDialog) return false;
    // The editor can let further events through while it is open, and a second click would
    // otherwise start another dialog on the same parameter.
    FInDialog = true;
    const bool ok = EditMacro(p, Ident, Caption, QString(), Text);
    FInDialog = false;
    // Focus goes to the tree after OK and after cancel alike, so it does not stay in the edit that
    // opened the dialog.
    SetFocusToTreeView();
    return ok;
}

void TYFRM_ChartParameterBase::FormulaClick()
{
    TYClass_YDChartParameter* p = Parameter();
    if (!p) return;
    QString formula = p->Formula();
    if (!EditParameterMacro(1, GetResString(3050) + QStringLiteral(": ") + p->GetUserClassName(), formula))
        return;
    // The field is updated under the guard because this handler stores the formula and posts the
    // change itself.
    InSetupGuard([&] { Edt_Formula->setText(formula); });
    p->SetFormula(formula);
    PropertyChange(GrfChange::RecalculatePictures);
}

// Runs for each typed character. The title is stored first, as the tree node and the class name
// shown in the frame are refreshed afterwards and should pick up the new text; the recalculation
// is requested last.
void TYFRM_ChartParameterBase::ShowNameChange()
{
    TYClass_YDChartParameter* p = Parameter();
    if (FInSetup || !p || p->GetTitle() == Edt_ShowName->text()) return;
    p->SetTitle(Edt_ShowName->text());
    p->TreeViewUI_RefreshNodeName();
    RefreshClassName();
    PropertyChange(GrfChange::Recalculate);
}

// LeftBottom tells which box was toggled, and only that flag is written; the other one keeps its
// stored value.
void TYFRM_ChartParameterBase::DrawClick(bool LeftBottom)
{
    TYClass_YDChartParameter* p = Parameter();
    if (FInSetup || !p) return;
    if (LeftBottom)
        p->SetDrawLeftBottom(CBLB->isChecked());
    else
        p->SetDrawRightTop(CBRT->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_ChartParameterBase::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The help view shows sample texts in place of real data. Without the guard, ShowNameChange
    // would write the sample title into the edited parameter.
    InSetupGuard([&] {
        Edt_Formula->setText(QStringLiteral("$WAS:NO3$"));
        Edt_ShowName->setText(QStringLiteral("Nitrat"));
    });
}

// ---- Chart parameter ------------------------------------------------------------------------------

TYFRM_YDChartParameter::TYFRM_YDChartParameter(QWidget* Parent) : TYFRM_ChartParameterBase(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 156);
    BuildParameterControls(panel);
    // Starts hidden; SetPropertyClassObject shows it when the parameter belongs to a box plot.
    pan_BoxplotOptions = ParameterPanel(panel, "pan_BoxplotOptions", {0, 120, 300, 36});
    pan_BoxplotOptions->hide();
    BoxplotoptionsFrame = new TYfrm_ChartParameterOptions_Boxplot(pan_BoxplotOptions);
    BoxplotoptionsFrame->setObjectName(QStringLiteral("BoxplotoptionsFrame"));
    BoxplotoptionsFrame->setGeometry(0, 0, 300, 36);
}

// Adapts the frame to the kind of parameter. The base call has to come first, because Parameter()
// reads FPropQuarvo, which still refers to the previous object until then.
void TYFRM_YDChartParameter::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_ChartParameterBase::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_YDChartParameter* p = Parameter();
    // Null is passed on too, so that the nested frame does not keep the options of a parameter
    // shown earlier.
    BoxplotoptionsFrame->SetPropertyClassObject(p ? p->GetChartParameterOptions_Boxplot() : nullptr,
                                                AParentFrameHandler);
    const bool noName = p && (p->IsCircle() || p->IsHistogram());
    const bool box = p && p->IsBoxplot();
    // The panels below move up by the height of a hidden one.
    pan_ShowName->setVisible(!noName);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: the name row at 64 with
    // height 28 ends at 91, so the next panel starts at 92. With the name row hidden, the drawing
    // row takes its place at 64.
    const int drawTop = noName ? pan_ShowName->y() : pan_ShowName->geometry().bottom() + 1;
    PNDraw->move(0, drawTop);
    // For a box plot the options take the position of the drawing row, which FillEdits hides.
    // Otherwise they are placed below it, but stay invisible.
    pan_BoxplotOptions->move(0, box ? drawTop : PNDraw->geometry().bottom() + 1);
    pan_BoxplotOptions->setVisible(box);
}

// The base version sets the visibility of PNDraw from HasAxisDrawOption, so hiding it for a box
// plot must follow that call or it could reappear on top of the options. The nested frame is
// loaded from here as well.
void TYFRM_YDChartParameter::FillEdits()
{
    TYFRM_ChartParameterBase::FillEdits();
    TYClass_YDChartParameter* p = Parameter();
    if (!p) return;
    if (p->IsBoxplot()) {
        PNDraw->hide();
        BoxplotoptionsFrame->SetupEdits();
    }
}

// ---- XY chart X axis ------------------------------------------------------------------------------

TYFRM_YDXYChartXAxisParameter::TYFRM_YDXYChartXAxisParameter(QWidget* Parent)
    : TYFRM_ChartParameterBase(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 250);
    BuildParameterControls(panel);
    PNKat = ParameterPanel(panel, "PNKat", {0, 120, 300, 130});
    CBKat = GrfCheck(PNKat, "CBKat", 8, 4, 284, GetResString(4665));
    LBKatLabel = GrfLabel(PNKat, "LBKatLabel", {26, 28, 266, 16}, GetResStringColon(4666));
    EDKatLabel = GrfButtonEdit(PNKat, "EDKatLabel", 26, 46, 266);
    LBDistance = GrfLabel(PNKat, "LBDistance", {26, 72, 266, 16}, GetResStringColon(4667));
    EDDistance = GrfButtonEdit(PNKat, "EDDistance", 26, 90, 266);
    LBAngle = GrfLabel(PNKat, "LBAngle", {26, 112, 60, 16}, GetResStringColon(1202));
    EdAngle = GrfSpin(PNKat, "EdAngle", {90, 108, 60, 22}, 0, 0, 359, 5, 3);
    PNKat->setFixedHeight(134);
    connect(CBKat, &QAbstractButton::toggled, this, [this] { KatClick(); });
    ChartDialogEdit(EDKatLabel, [this] { KatLabelClick(); });
    ChartDialogEdit(EDDistance, [this] { DistanceClick(); });
    // Typed text and text from the macro dialog both arrive here, making this the one place that
    // stores the label. Trailing blanks are dropped before comparing, so adding a space after
    // "abc" neither stores nor recalculates anything.
    connect(EDKatLabel, &QLineEdit::textChanged, this, [this] {
        TYClass_YDChartParameter* p = Parameter();
        const QString text = RightTrimmed(EDKatLabel->text());
        if (FInSetup || !p || p->CategoriesLabel() == text) return;
        p->SetCategoriesLabel(text);
        PropertyChange(GrfChange::RecalculatePictures);
    });
    // Same route for the distance formula: typing and dialog share this handler, and blanks at the
    // right end do not count as a change.
    connect(EDDistance, &QLineEdit::textChanged, this, [this] {
        TYClass_YDChartParameter* p = Parameter();
        const QString text = RightTrimmed(EDDistance->text());
        if (FInSetup || !p || p->DistanceFormula() == text) return;
        p->SetDistanceFormula(text);
        PropertyChange(GrfChange::RecalculatePictures);
    });
    GrfOnSpinChange(EdAngle, this, [this] { AngleChange(); });
}

void TYFRM_YDXYChartXAxisParameter::FillEdits()
{
    TYFRM_ChartParameterBase::FillEdits();
    TYClass_YDChartParameter* p = Parameter();
    if (!p) return;
    CBKat->setChecked(p->RecordsBuildXCategories());
    EDKatLabel->setText(p->CategoriesLabel());
    EDDistance->setText(p->DistanceFormula());
    // The angle is stored in tenths of the unit shown, so a stored 450 appears as 45. AngleChange
    // converts back with the same factor 10; the two must stay in step.
    EdAngle->SetValue(GrfBindScaledShown(p->FontAngle(), 10, 0));
    // Needed although CBKat was just set: KatClick returns early during setup and therefore does
    // not reach its own Enable call.
    Enable();
}

// The formula and the category fields exclude each other: when records build the categories the
// formula is locked, otherwise the label, distance and angle are. The state is taken from the
// check box, not from the parameter.
void TYFRM_YDXYChartXAxisParameter::Enable()
{
    const bool categories = CBKat->isChecked();
    Edt_Formula->setEnabled(!categories);
    for (QWidget* w : {static_cast<QWidget*>(EDKatLabel), static_cast<QWidget*>(EDDistance),
                       static_cast<QWidget*>(EdAngle)})
        w->setEnabled(categories);
}

// The flag is stored before the child nodes are rebuilt, since the nodes depend on it. A parameter
// without an axis above it just skips the tree refresh.
void TYFRM_YDXYChartXAxisParameter::KatClick()
{
    TYClass_YDChartParameter* p = Parameter();
    if (FInSetup || !p) return;
    p->SetRecordsBuildXCategories(CBKat->isChecked());
    Enable();
    // The scale node comes and goes with the categories.
    if (auto* axis = GrfAbove<TYClass_YDChartAxis>(p)) axis->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDXYChartXAxisParameter::KatLabelClick()
{
    TYClass_YDChartParameter* p = Parameter();
    if (!p) return;
    QString text = EDKatLabel->text();
    // The field's change writes the text and posts the code.
    if (EditParameterMacro(6, GetResString(1941), text)) EDKatLabel->setText(text);
}

// Like the category label: the accepted text is only put into the field, whose handler stores it.
// An unchanged text therefore causes no recalculation, unlike the main formula, which is stored
// after each accepted dialog.
void TYFRM_YDXYChartXAxisParameter::DistanceClick()
{
    TYClass_YDChartParameter* p = Parameter();
    if (!p) return;
    QString text = EDDistance->text();
    if (EditParameterMacro(7, GetResString(6948), text)) EDDistance->setText(text);
}

void TYFRM_YDXYChartXAxisParameter::AngleChange()
{
    TYClass_YDChartParameter* p = Parameter();
    // An emptied spin edit is a pause in typing, not an angle of 0, so the stored angle is kept.
    if (FInSetup || !p || EdAngle->IsEmpty()) return;
    // 45 is stored as 450. The upper limit 3590 matches the largest shown angle, 359, and keeps
    // the value well within quint16 for the cast below.
    const qint64 stored = std::clamp<qint64>(GrfBindScaledStored(EdAngle->CheckedValue(), 10), 0, 3590);
    if (stored == p->FontAngle()) return;
    p->SetFontAngle(quint16(stored));
    PropertyChange(GrfChange::Recalculate);
}

// ---- Stiff chart X axis ---------------------------------------------------------------------------

TYFRM_YDStiffChartXAxisParameter::TYFRM_YDStiffChartXAxisParameter(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 88);
    const QString labelling = GetResString(6380) + QLatin1Char(' ');
    lbl_Left =
        GrfLabel(panel, "lbl_Left", {8, 7, 120, 16}, labelling + GetResString(1017) + QLatin1Char(':'));
    tbx_Left = GrfLineEdit(panel, "tbx_Left", {130, 4, 162, 22});
    lbl_Right =
        GrfLabel(panel, "lbl_Right", {8, 33, 120, 16}, labelling + GetResString(1019) + QLatin1Char(':'));
    tbx_Right = GrfLineEdit(panel, "tbx_Right", {130, 30, 162, 22});
    PNDraw = ParameterPanel(panel, "PNDraw", {0, 56, 300, 28});
    LBDraw = GrfLabel(PNDraw, "LBDraw", {8, 6, 80, 16}, GetResStringColon(1179));
    CBLB = GrfCheck(PNDraw, "CBLB", 130, 4, 70, GetResString(1021));
    CBRT = GrfCheck(PNDraw, "CBRT", 210, 4, 70, GetResString(1020));
    connect(tbx_Left, &QLineEdit::textChanged, this, [this] {
        TYClass_YDChartParameter* p = Parameter();
        if (FInSetup || !p || p->GetTitleStiffLeft() == tbx_Left->text()) return;
        p->SetTitleStiffLeft(tbx_Left->text());
        PropertyChange(GrfChange::Recalculate);
    });
    connect(tbx_Right, &QLineEdit::textChanged, this, [this] {
        TYClass_YDChartParameter* p = Parameter();
        if (FInSetup || !p || p->GetTitle() == tbx_Right->text()) return;
        p->SetTitle(tbx_Right->text());
        PropertyChange(GrfChange::Recalculate);
    });
    // There is no comparison with the stored flag here, so FInSetup alone prevents loading the
    // frame from being reported as a change.
    connect(CBLB, &QAbstractButton::toggled, this, [this](bool On) {
        TYClass_YDChartParameter* p = Parameter();
        if (FInSetup || !p) return;
        p->SetDrawLeftBottom(On);
        PropertyChange(GrfChange::Recalculate);
    });
    connect(CBRT, &QAbstractButton::toggled, this, [this](bool On) {
        TYClass_YDChartParameter* p = Parameter();
        if (FInSetup || !p) return;
        p->SetDrawRightTop(On);
        PropertyChange(GrfChange::Recalculate);
    });
}

// Narrower than ChartParameterOf: it accepts a chart axis or the parameter itself and gives null
// for the circle, histogram and box-plot objects.
TYClass_YDChartParameter* TYFRM_YDStiffChartXAxisParameter::Parameter() const
{
    if (auto* axis = QuarvoCast<TYClass_YDChartAxis>(FPropQuarvo)) return axis->GetChartParameter();
    return QuarvoCast<TYClass_YDChartParameter>(FPropQuarvo);
}

void TYFRM_YDStiffChartXAxisParameter::FillEdits()
{
    TYClass_YDChartParameter* p = Parameter();
    if (!p) return;
    tbx_Left->setText(p->GetTitleStiffLeft());
    tbx_Right->setText(p->GetTitle());
    CBLB->setChecked(p->DrawLeftBottom());
    CBRT->setChecked(p->DrawRightTop());
    PNDraw->setVisible(p->HasAxisDrawOption());
}

void TYFRM_YDStiffChartXAxisParameter::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample captions are set under the guard; otherwise the two text handlers would store
    // them as titles of the edited parameter.
    InSetupGuard([&] {
        tbx_Left->setText(QStringLiteral("Kationen"));
        tbx_Right->setText(QStringLiteral("Anionen"));
    });
}

// ---- Histogram X axis -----------------------------------------------------------------------------

TYfrm_XAxisHistogram::TYfrm_XAxisHistogram(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 246);
    grp_Intervall = GrfGroup(panel, "grp_Intervall", 4, 4, 292, 146, GetResString(10477));
    cbx_IntervalAuto = GrfCheck(grp_Intervall, "cbx_IntervalAuto", 8, 20, 270, GetResString(10475));
    grp_IntervalManual = GrfGroup(grp_Intervall, "grp_IntervalManual", 4, 42, 284, 72, QString());
    rbt_IntervalWidth =
        GrfRadio(grp_IntervalManual, "rbt_IntervalWidth", 8, 10, 150, GetResStringColon(10461));
    tbx_IntervalWidth = GrfLineEdit(grp_IntervalManual, "tbx_IntervalWidth", {170, 8, 100, 22});
    // Only the number dialog changes the width.
    tbx_IntervalWidth->setReadOnly(true);
    // The read-only field can still receive focus, and eventFilter uses that moment to open the
    // number dialog.
    tbx_IntervalWidth->installEventFilter(this);
    rbt_IntervalCount =
        GrfRadio(grp_IntervalManual, "rbt_IntervalCount", 8, 40, 150, GetResStringColon(4706));
    tbx_IntervalCount = GrfSpin(grp_IntervalManual, "tbx_IntervalCount", {170, 38, 100, 22}, 0, 1,
                                std::numeric_limits<qint32>::max(), 1);
    lbl_SigDecimals = GrfLabel(grp_Intervall, "lbl_SigDecimals", {8, 121, 160, 16}, GetResStringColon(10476));
    tbx_SigDecimals = GrfSpin(grp_Intervall, "tbx_SigDecimals", {174, 118, 60, 22}, 0, 0, 15, 1);
    grp_DisplaySettings = GrfGroup(panel, "grp_DisplaySettings", 4, 156, 292, 84, GetResString(2416));
    lbl_Label = GrfLabel(grp_DisplaySettings, "lbl_Label", {8, 23, 80, 16}, GetResStringColon(1118));
    tbx_Label = GrfLineEdit(grp_DisplaySettings, "tbx_Label", {90, 20, 190, 22});
    lbl_Decimals = GrfLabel(grp_DisplaySettings, "lbl_Decimals", {8, 53, 80, 16}, GetResStringColon(8310));
    tbx_Decimals = GrfSpin(grp_DisplaySettings, "tbx_Decimals", {90, 50, 60, 22}, 0, 0, 255, 1);
    auto* group = new QButtonGroup(this);
    group->addButton(rbt_IntervalWidth);
    group->addButton(rbt_IntervalCount);
    connect(cbx_IntervalAuto, &QAbstractButton::toggled, this, [this] { IntervalAutoClick(); });
    for (TQuarvoRadioButton* b : {rbt_IntervalWidth, rbt_IntervalCount})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            // A switch between the two buttons toggles both, one off and one on. Reacting only to
            // the one going on handles the switch once.
            if (On) IntervalTypeClick();
        });
    GrfOnSpinChange(tbx_IntervalCount, this, [this] { IntervalCountChange(); });
    GrfOnSpinChange(tbx_SigDecimals, this, [this] { SigDecimalsChange(); });
    GrfOnSpinChange(tbx_Decimals, this, [this] { DecimalsChange(); });
    connect(tbx_Label, &QLineEdit::textChanged, this, [this] { LabelChange(); });
    // Default number dialog, placed at the field. It can be replaced, and EditIntervalWidth does
    // nothing if the member is empty.
    InputNumber = [](double& Value, const QString& Caption, QWidget* At) {
        return InputNumberDlgAtControl(Value, Caption, At);
    };
}

// Reads from three places: the interval settings come from the histogram axis, the label from its
// chart parameter and the decimals from the value-axis parameters.
void TYfrm_XAxisHistogram::FillEdits()
{
    auto* x = QuarvoCast<TYClass_XAxisHistogram>(FPropQuarvo);
    if (!x) return;
    const YDHis_IntervalType type = x->GetIntervalType();
    cbx_IntervalAuto->setChecked(type == YDHis_Auto);
    // A stored type no button stands for checks neither.
    for (TQuarvoRadioButton* b : {rbt_IntervalWidth, rbt_IntervalCount})
        b->setAutoExclusive(false);
    rbt_IntervalWidth->setChecked(type == YDHis_Width);
    rbt_IntervalCount->setChecked(type == YDHis_Count);
    for (TQuarvoRadioButton* b : {rbt_IntervalWidth, rbt_IntervalCount})
        b->setAutoExclusive(true);
    tbx_IntervalWidth->setText(QString::number(x->IntervalWidth(), 'f', x->SigDecimals()));
    tbx_IntervalCount->SetValue(x->IntervalCount());
    tbx_SigDecimals->SetValue(x->SigDecimals());
    TYClass_YDChartParameter* p = AxisChartParameterOf(x);
    tbx_Label->setText(p ? p->GetTitle() : QString());
    TYClass_YDChartAxis* axis = x->YDChartAxis();
    // The axis or its parameters may be absent; 0 is then shown, and DecimalsChange stores nothing
    // in that case.
    tbx_Decimals->SetValue(axis && axis->GetAxisParams() ? axis->GetAxisParams()->Decimals() : 0);
    Enable();
}

// Works from the stored interval type rather than the buttons, so the type must be set before
// calling it. With YDHis_Count, for example, the digits, both buttons and the count are enabled
// while the width field is locked. A missing object counts as automatic, which locks them all.
void TYfrm_XAxisHistogram::Enable()
{
    auto* x = QuarvoCast<TYClass_XAxisHistogram>(FPropQuarvo);
    const int type = x ? int(x->GetIntervalType()) : int(YDHis_Auto);
    const bool manual = type == YDHis_Width || type == YDHis_Count;
    for (QWidget* w : {static_cast<QWidget*>(tbx_SigDecimals), static_cast<QWidget*>(rbt_IntervalWidth),
                       static_cast<QWidget*>(rbt_IntervalCount)})
        w->setEnabled(manual);
    tbx_IntervalWidth->setEnabled(type == YDHis_Width);
    tbx_IntervalCount->setEnabled(type == YDHis_Count);
}

void TYfrm_XAxisHistogram::IntervalAutoClick()
{
    auto* x = QuarvoCast<TYClass_XAxisHistogram>(FPropQuarvo);
    if (FInSetup || !x) return;
    if (cbx_IntervalAuto->isChecked()) {
        x->SetIntervalType(YDHis_Auto);
        Enable();
        PropertyChange(GrfChange::PicturesAndTreeNode);
        return;
    }
    // Leaving automatic mode selects the width type. The controls are then reloaded, so that the
    // matching button and the enabled fields follow the new type.
    x->SetIntervalType(YDHis_Width);
    SetupEdits();
}

void TYfrm_XAxisHistogram::IntervalTypeClick()
{
    auto* x = QuarvoCast<TYClass_XAxisHistogram>(FPropQuarvo);
    if (FInSetup || !x) return;
    // Stored before Enable, which reads the type back from the object to decide between the width
    // and the count field.
    x->SetIntervalType(rbt_IntervalWidth->isChecked() ? YDHis_Width : YDHis_Count);
    Enable();
}

// The event is passed on to the base class after the dialog has closed, so the field still gets
// its normal focus handling.
bool TYfrm_XAxisHistogram::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == tbx_IntervalWidth && Event->type() == QEvent::FocusIn) EditIntervalWidth();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYfrm_XAxisHistogram::EditIntervalWidth()
{
    auto* x = QuarvoCast<TYClass_XAxisHistogram>(FPropQuarvo);
    // FInDialog matters especially here: focus can return to the field as the dialog closes, and
    // that FocusIn would open it again.
    if (FInSetup || !x || !InputNumber || FInDialog) return;
    double width = x->IntervalWidth();
    FInDialog = true;
    const bool ok = InputNumber(width, GetResString(6969), tbx_IntervalWidth);
    FInDialog = false;
    // Infinity and NaN are rejected even if confirmed; the stored width then stays as it was.
    if (ok && std::isfinite(width)) {
        x->SetIntervalWidth(width);
        PropertyChange(GrfChange::RecalculatePictures);
        SetupEdits();
    }
    // Moving the focus away, also after cancel, means that the next click on the field produces a
    // new FocusIn and opens the dialog again.
    SetFocusToTreeView();
}

void TYfrm_XAxisHistogram::IntervalCountChange()
{
    auto* x = QuarvoCast<TYClass_XAxisHistogram>(FPropQuarvo);
    if (FInSetup || !x || tbx_IntervalCount->IsEmpty()) return;
    // Rounded and limited to 1 to 2147483647 in 64 bits before narrowing, so an interval count of
    // 0 cannot be stored.
    const qint32 count = qint32(std::clamp<qint64>(std::llround(tbx_IntervalCount->CheckedValue()), 1,
                                                   std::numeric_limits<qint32>::max()));
    if (count == x->IntervalCount()) return;
    x->SetIntervalCount(count);
    PropertyChange(GrfChange::RecalculatePictures);
    SetupEdits();
}

void TYfrm_XAxisHistogram::SigDecimalsChange()
{
    auto* x = QuarvoCast<TYClass_XAxisHistogram>(FPropQuarvo);
    if (FInSetup || !x || tbx_SigDecimals->IsEmpty()) return;
    const quint8 digits = quint8(std::clamp<qint64>(std::llround(tbx_SigDecimals->CheckedValue()), 0, 15));
    if (digits == x->SigDecimals()) return;
    x->SetSigDecimals(digits);
    // The stored width itself is rounded to the new digits, not merely displayed differently, so
    // raising the digits later does not restore what was cut off. The reload afterwards shows the
    // adjusted width.
    x->SetIntervalWidth(RoundToSignificant(digits, x->IntervalWidth()));
    SetupEdits();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYfrm_XAxisHistogram::LabelChange()
{
    // FPropQuarvo is the histogram axis object here, so the title is reached through
    // AxisChartParameterOf; ChartParameterOf does not know that class.
    TYClass_YDChartParameter* p = AxisChartParameterOf(FPropQuarvo);
    if (FInSetup || !p || p->GetTitle() == tbx_Label->text()) return;
    p->SetTitle(tbx_Label->text());
    PropertyChange(GrfChange::Redraw);
}

void TYfrm_XAxisHistogram::DecimalsChange()
{
    auto* x = QuarvoCast<TYClass_XAxisHistogram>(FPropQuarvo);
    TYClass_YDChartAxis* axis = x ? x->YDChartAxis() : nullptr;
    TYClass_ValueAxisParams* params = axis ? axis->GetAxisParams() : nullptr;
    // Null params covers a missing object, a missing axis and missing axis parameters, so this one
    // test is enough before Decimals() is read.
    if (FInSetup || !params || tbx_Decimals->IsEmpty()) return;
    // The limits 0 to 255 are the full range of quint8, so the cast cannot wrap a larger number
    // around to a small one.
    const quint8 decimals = quint8(std::clamp<qint64>(std::llround(tbx_Decimals->CheckedValue()), 0, 255));
    if (decimals == params->Decimals()) return;
    params->SetDecimals(decimals);
    PropertyChange(GrfChange::Redraw);
}

// ---- Axis labels ----------------------------------------------------------------------------------

TYFRM_ChartAxisLabelBase::TYFRM_ChartAxisLabelBase(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 30);
    lbl_Label = GrfLabel(panel, "lbl_Label", {8, 7, 80, 16}, GetResString(1118));
    tbx_Label = GrfLineEdit(panel, "tbx_Label", {90, 4, 202, 22});
    connect(tbx_Label, &QLineEdit::textChanged, this, [this] {
        TYClass_YDChartParameter* p = AxisChartParameterOf(FPropQuarvo);
        if (FInSetup || !p || p->GetTitle() == tbx_Label->text()) return;
        p->SetTitle(tbx_Label->text());
        PropertyChange(GrfChange::Redraw);
    });
}

// Without a parameter the field keeps its previous text, whereas the histogram X axis frame
// empties its label.
void TYFRM_ChartAxisLabelBase::FillEdits()
{
    TYClass_YDChartParameter* p = AxisChartParameterOf(FPropQuarvo);
    if (p) tbx_Label->setText(p->GetTitle());
}

TYfrm_ChartParameterOptions_Boxplot::~TYfrm_ChartParameterOptions_Boxplot()
{
    PartChartFrameEdits(this);
}

// Also covers the frames derived from this base. The call sits in the destructor body because the
// child edits still exist there; QWidget deletes them only later, in its own destructor.
TYFRM_ChartParameterBase::~TYFRM_ChartParameterBase()
{
    PartChartFrameEdits(this);
}

TYFRM_YDStiffChartXAxisParameter::~TYFRM_YDStiffChartXAxisParameter()
{
    PartChartFrameEdits(this);
}

TYfrm_XAxisHistogram::~TYfrm_XAxisHistogram()
{
    PartChartFrameEdits(this);
}

TYFRM_ChartAxisLabelBase::~TYFRM_ChartAxisLabelBase()
{
    PartChartFrameEdits(this);
}
