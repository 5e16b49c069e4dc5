/*
 * Edits the parameters of single-value charts: formulas, names, angles, coloured segments and the
 * value legend. Plain properties run through binding tables, which tie a control's name to a
 * property number and a change code; the base frame fills and stores them, and AfterBindingChange
 * adds the tree updates. Formulas and division counts have their own handlers, which store the
 * value first and then post the change. Values set by code go through InSetupGuard, and those
 * handlers return while FInSetup is set, so filling a frame is not taken for an edit. FInDialog
 * keeps a second dialog from opening over the first.
 */
#include "ui/charts/frames/chart/FRM_SingleChartParam.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_SingleChartParam)
QUARVO_FRAME_IMPL(TYFRM_AngleParam)
QUARVO_FRAME_IMPL(TYfrm_DataSeqAngleParam)
QUARVO_FRAME_IMPL(TYFRM_ValueParam)
QUARVO_FRAME_IMPL(TYFRM_ColoredSegmentDef)
QUARVO_FRAME_IMPL(TYFRM_Chart_ValueLegend)

namespace {

using K = TGrfBindKind;
using T = TGrfBindTrim;

// Each row gives the control's object name, the property number, how the value is edited, the
// value a radio button stands for, the trimming and the change to post. The names must match those
// given to the controls in the constructor, so renaming a control means changing its row as well.
// The formula has no row because FormulaClick stores it.
constexpr TGrfBinding kSingleChartParam[] = {
    {"Edt_ShowName", 2, K::Text, 0, T::None, GrfChange::Recalculate},
    {"cbx_ShowValue", 4, K::Boolean, 0, T::None, GrfChange::RedrawAll},
    {"cbx_ShowPercentValue", 6, K::Boolean, 0, T::None, GrfChange::Recalculate},
    {"txt_LegendValueDigit", 5, K::ByteSpin, 0, T::None, GrfChange::RecalculatePictures},
};
// Two rows share property 5: each radio button stands for one value of the same property, so the
// pair edits a single rotation direction.
constexpr TGrfBinding kAngleParam[] = {
    {"Edt_ShowName", 2, K::Text, 0, T::None, GrfChange::Recalculate},
    {"ED_ZeroPos", 4, K::IntSpin, 0, T::None, GrfChange::RecalculatePictures},
    {"RB_Positiv", 5, K::RadioValue, rot_positiv, T::None, GrfChange::RecalculatePictures},
    {"RB_Negativ", 5, K::RadioValue, rot_negativ, T::None, GrfChange::RecalculatePictures},
};
// Works on the same class as the table above, but property 2, the title, is shown here as the
// parameter in tbx_Param and not as a display name.
constexpr TGrfBinding kDataSeqAngleParam[] = {
    {"tbx_Param", 2, K::Text, 0, T::None, GrfChange::Recalculate},
    {"ED_ZeroPos", 4, K::IntSpin, 0, T::None, GrfChange::RecalculatePictures},
    {"RB_Positiv", 5, K::RadioValue, rot_positiv, T::None, GrfChange::RecalculatePictures},
    {"RB_Negativ", 5, K::RadioValue, rot_negativ, T::None, GrfChange::RecalculatePictures},
};
constexpr TGrfBinding kValueParam[] = {
    {"Edt_ShowName", 2, K::Text, 0, T::None, GrfChange::Recalculate},
};
// The two alignment buttons stand for the stored values 0 and 2; no row covers 1. The table is
// also handed out by ChartValueLegendBindings, so a change here reaches its callers too.
constexpr TGrfBinding kValueLegend[] = {
    {"CBDrawLegend", 1, K::Boolean, 0, T::None, GrfChange::Redraw},
    {"ED_X", 2, K::TenthsSpin, 0, T::None, GrfChange::Redraw},
    {"ED_Y", 3, K::TenthsSpin, 0, T::None, GrfChange::Redraw},
    {"ED_Width", 4, K::TenthsSpin, 0, T::None, GrfChange::Redraw},
    {"ED_Height", 5, K::TenthsSpin, 0, T::None, GrfChange::Redraw},
    {"ED_Decimals", 6, K::ByteSpin, 0, T::None, GrfChange::Redraw},
    {"RBtn_Left", 7, K::RadioValue, 0, T::None, GrfChange::Redraw},
    {"RBtn_Right", 7, K::RadioValue, 2, T::None, GrfChange::Redraw},
};

// The stored lengths are 16-bit tenths of a millimetre: the edits offer no
// more, so that nothing typed wraps.
constexpr double kTenthsMin = -3276.8;
// In tenths the two limits are -32768 and 32767, the full signed 16-bit range; 3276.8 would be
// 32768, one too many.
constexpr double kTenthsMax = 3276.7;
// The main divisions of an angle are one byte.
constexpr int kAngleDivisionsMax = 255;

// Center is called when the editor opens, not when the frame is built, so the dialog appears over
// the frame's place at that moment. The unnamed string argument is ignored.
TGrfEditMacro SingleFormulaEditorAt(std::function<QPoint()> Center)
{
    return [Center](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString&, QString& Macro) {
        return EditMacroTextDlg(Obj, PropID, Caption, tedmt_formel, Macro, Center());
    };
}

QString FormulaCaption(const TY_Quarvo& Obj)
{
    return GetResStringColon(3050) + QLatin1Char(' ') + Obj.GetUserClassName();
}

TQuarvoPanel* SinglePanel(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QLatin1String(Name));
    p->setGeometry(Rect);
    return p;
}

}  // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it
// and own nothing.
std::span<const TGrfBinding> ChartValueLegendBindings()
{
    return kValueLegend;
}

// Paints the segments as equal vertical bars, left to right. Def is not const because its gradient
// is recalculated on the way, so calling this also refreshes the colours held by the definition.
// No segments gives a plain white picture.
QImage ChartSegmentPreview(TYClass_ColoredSegmentDef& Def, QSize Size)
{
    // At least one pixel each way: an empty size would give a null image, on which QPainter cannot
    // paint.
    QImage image(Size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int count = Def.SegmentCount();
    // Must come before the division by count below.
    if (count <= 0) return image;
    // The palette is read only after this call, so the bars match the current segment count and
    // source colours.
    Def.CalculateGradient();
    const TYClass_ColorPalette* colours = Def.GradienColors();
    // Whole pixels per bar: 200 pixels and 8 segments give 25 each. With 7 segments 28.57 rounds
    // to 29, and the last bar, from 174 to 203, is cut off at the image's edge.
    const int width = int(std::lround(double(image.width()) / count));
    QPainter painter(&image);
    for (int i = 0; i < count; ++i)
        painter.fillRect(QRect(i * width, 0, width, image.height()),
                         WinColorToQColor(colours ? colours->GetColor(i) : 0));
    return image;
}

// ---- Single-chart parameter -----------------------------------------------------------------------

TYFRM_SingleChartParam::TYFRM_SingleChartParam(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kSingleChartParam, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 180);
    LBHint = GrfLabel(panel, "LBHint", {8, 4, 284, 32}, GetResString(3366));
    LBHint->setWordWrap(true);
    Lab_Formula = GrfLabel(panel, "Lab_Formula", {8, 45, 80, 16}, GetResStringColon(3050));
    Edt_Formula = GrfButtonEdit(panel, "Edt_Formula", 90, 42, 202);
    // Typing is blocked, so a new formula gets in only through the editor opened by FormulaClick.
    Edt_Formula->setReadOnly(true);
    grp_Legend = GrfGroup(panel, "grp_Legend", 4, 70, 292, 106, GetResString(1335));
    Lab_ShowName = GrfLabel(grp_Legend, "Lab_ShowName", {8, 23, 90, 16}, GetResStringColon(3597));
    Edt_ShowName = GrfLineEdit(grp_Legend, "Edt_ShowName", {100, 20, 184, 22});
    cbx_ShowValue = GrfCheck(grp_Legend, "cbx_ShowValue", 8, 46, 140, GetResString(10443));
    cbx_ShowPercentValue = GrfCheck(grp_Legend, "cbx_ShowPercentValue", 150, 46, 140, GetResString(10444));
    lbl_LegendValueDigits =
        GrfLabel(grp_Legend, "lbl_LegendValueDigits", {8, 77, 90, 16}, GetResStringColon(8310));
    txt_LegendValueDigit = GrfSpin(grp_Legend, "txt_LegendValueDigit", {100, 74, 60, 22}, 0, 0, 255, 1, 3);
    // Comes after the controls are created, because the table refers to them by name.
    ConnectBindings();
    ChartDialogEdit(Edt_Formula, [this] { FormulaClick(); });
    EditMacro = SingleFormulaEditorAt([this] { return GetCenterPos(); });
}

// The base fills the bound controls; the formula and the label that depends on the chart type are
// added here. With no matching object the formula and label stay as they were.
void TYFRM_SingleChartParam::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* p = QuarvoCast<TYClass_SingleChartParam>(FPropQuarvo);
    if (!p) return;
    Edt_Formula->setText(p->Formula());
    // Anywhere below a Stiff chart the name field gets another caption. It is set in both cases,
    // since the frame may show a Stiff parameter first and another one next.
    const bool stiff = p->HasAsParent(TYClass_YDChartStiff::QClass);
    Lab_ShowName->setText(stiff ? GetResStringColon(1118) : GetResStringColon(3597));
}

// Runs the editor on a copy of the formula, so cancelling leaves the model untouched. On OK the
// text is shown, stored and then announced in that order, so whoever reacts to the change already
// reads the new formula. The focus returns to the tree either way.
void TYFRM_SingleChartParam::FormulaClick()
{
    auto* p = QuarvoCast<TYClass_SingleChartParam>(FPropQuarvo);
    if (FInSetup || !p || !EditMacro || FInDialog) return;
    QString formula = p->Formula();
    // Set for as long as the editor runs, so another click that arrives meanwhile returns at the
    // check above.
    FInDialog = true;
    const bool ok = EditMacro(p, 1, FormulaCaption(*p), QString(), formula);
    FInDialog = false;
    // A cancelled dialog changed nothing, so it posts nothing.
    if (ok) {
        // FInDialog is already cleared here, so the guard is what makes FormulaClick return if
        // setting the text should call it.
        InSetupGuard([&] { Edt_Formula->setText(formula); });
        p->SetFormula(formula);
        PropertyChange(GrfChange::RecalculatePictures);
        RefreshClassName();
        PropertyChange(GrfChange::Recalculate);
    }
    SetFocusToTreeView();
}

void TYFRM_SingleChartParam::AfterBindingChange(const TGrfBinding& Binding)
{
    // Only property 2, the name, shows in the tree; the value switches and the digits need no new
    // captions.
    if (Binding.Ident != 2) return;
    RefreshClassName();
    // A Stiff row's list is named after its parameters.
    if (auto* list = GrfAbove<TYClass_ChartParamsList>(FPropQuarvo)) list->TreeViewUI_RefreshNodeName();
}

void TYFRM_SingleChartParam::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample texts go in under the guard, so they are displayed without being written to a
    // parameter.
    InSetupGuard([&] {
        Edt_Formula->setText(QStringLiteral("$WAS:NO3$"));
        Edt_ShowName->setText(QStringLiteral("Nitrat"));
    });
}

// ---- Angle parameters -----------------------------------------------------------------------------

TYFRM_AngleParamBase::TYFRM_AngleParamBase(std::span<const TGrfBinding> Bindings, QWidget* Parent)
    : TYFRM_GrfBoundFrame(Bindings, Parent)
{
}

// Shared by both angle frames, which pass the panel and the height to start at. The controls take
// 94 pixels from Top: started at 30 they end at 124 in a panel 126 high. The object names are the
// ones that both angle tables refer to.
void TYFRM_AngleParamBase::BuildDirectionControls(QWidget* Panel, int Top)
{
    LB_DefineZero = GrfLabel(Panel, "LB_DefineZero", {8, Top + 3, 160, 16}, GetResString(4911));
    // 359 is the largest entry because 360 degrees would be the same direction as 0.
    ED_ZeroPos = GrfSpin(Panel, "ED_ZeroPos", {180, Top, 60, 22}, 0, 0, 359, 1, 3);
    Group_Direction = GrfGroup(Panel, "Group_Direction", 4, Top + 28, 292, 66, GetResString(5041));
    RB_Positiv = GrfRadio(Group_Direction, "RB_Positiv", 8, 20, 270, GetResString(8160));
    RB_Negativ = GrfRadio(Group_Direction, "RB_Negativ", 8, 42, 270, GetResString(8209));
}

TYFRM_AngleParam::TYFRM_AngleParam(QWidget* Parent) : TYFRM_AngleParamBase(kAngleParam, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 222);
    LBHint = GrfLabel(panel, "LBHint", {8, 4, 284, 32}, GetResString(8207));
    LBHint->setWordWrap(true);
    Lab_Formula = GrfLabel(panel, "Lab_Formula", {8, 45, 80, 16}, GetResStringColon(3050));
    Edt_Formula = GrfButtonEdit(panel, "Edt_Formula", 90, 42, 202);
    Edt_Formula->setReadOnly(true);
    pan_ShowName = SinglePanel(panel, "pan_ShowName", {0, 68, 300, 28});
    Lab_ShowName = GrfLabel(pan_ShowName, "Lab_ShowName", {8, 6, 80, 16}, GetResStringColon(6380));
    Edt_ShowName = GrfLineEdit(pan_ShowName, "Edt_ShowName", {90, 3, 202, 22});
    // Everything below the name sits on a panel of its own, so that it can move up as one when the
    // name is hidden.
    pan_Rest = SinglePanel(panel, "pan_Rest", {0, 96, 300, 126});
    LB_DividerCount = GrfLabel(pan_Rest, "LB_DividerCount", {8, 7, 160, 16}, GetResStringColon(3191));
    ED_DividerCount = GrfSpin(pan_Rest, "ED_DividerCount", {180, 4, 60, 22}, 0, 4, kAngleDivisionsMax, 1, 4);
    BuildDirectionControls(pan_Rest, 30);
    ConnectBindings();
    ChartDialogEdit(Edt_Formula, [this] { FormulaClick(); });
    GrfOnSpinChange(ED_DividerCount, this, [this] { DividerCountChange(); });
    EditMacro = SingleFormulaEditorAt([this] { return GetCenterPos(); });
}

// Circle charts have no use for the name row here, so it is hidden and the rest closes the gap.
// This is decided anew for each object, because the same frame may be given a circle chart's angle
// and then another.
void TYFRM_AngleParam::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_AngleParamBase::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* a = QuarvoCast<TYClass_AngleParam>(AProperty);
    const bool circle = a && a->IsCircleChart();
    pan_ShowName->setVisible(!circle);
    // QRect's bottom is the last row inside, hence the + 1: the name panel starts at 68 and is 28
    // high, so its bottom is 95 and the rest starts at 96. For a circle chart it starts at 68.
    pan_Rest->move(0, circle ? pan_ShowName->y() : pan_ShowName->geometry().bottom() + 1);
}

void TYFRM_AngleParam::FillEdits()
{
    TYFRM_AngleParamBase::FillEdits();
    auto* a = QuarvoCast<TYClass_AngleParam>(FPropQuarvo);
    if (!a) return;
    Edt_Formula->setText(a->Formula());
    // The division count belongs to the simple segment definition below the angle, not to the
    // angle itself, so no binding row can fill it and it is read here.
    ED_DividerCount->SetValue(a->GetSegmentDef()->SimpleSegmentDef()->SegmentCount());
}

void TYFRM_AngleParam::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident == 2) RefreshClassName();
}

// Works like the single-chart handler: the editor gets a copy, and only OK stores it and posts the
// change. The tree caption is left alone, since here it follows the name through
// AfterBindingChange.
void TYFRM_AngleParam::FormulaClick()
{
    auto* a = QuarvoCast<TYClass_AngleParam>(FPropQuarvo);
    if (FInSetup || !a || !EditMacro || FInDialog) return;
    QString formula = a->Formula();
    FInDialog = true;
    const bool ok = EditMacro(a, 1, FormulaCaption(*a), QString(), formula);
    FInDialog = false;
    if (ok) {
        InSetupGuard([&] { Edt_Formula->setText(formula); });
        a->SetFormula(formula);
        PropertyChange(GrfChange::RecalculatePictures);
    }
    SetFocusToTreeView();
}

// An empty edit is skipped, so clearing the field to type a new number does not store a count in
// between.
void TYFRM_AngleParam::DividerCountChange()
{
    auto* a = QuarvoCast<TYClass_AngleParam>(FPropQuarvo);
    if (FInSetup || !a || ED_DividerCount->IsEmpty()) return;
    // The clamp must come before the cast to one byte: 300 becomes 255, where the cast alone would
    // give 44. A typed 2 becomes 4.
    const quint8 count =
        quint8(std::clamp<qint64>(std::llround(ED_DividerCount->CheckedValue()), 4, kAngleDivisionsMax));
    TYClass_SimpleSegmentDef* simple = a->GetSegmentDef()->SimpleSegmentDef();
    // Compared after clamping, so an entry that ends up at the stored count neither writes nor
    // triggers a recalculation.
    if (count == simple->SegmentCount()) return;
    simple->SetSegmentCount(count);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_AngleParam::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_AngleParamBase::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // ED_DividerCount and ED_ZeroPos are set under the guard too, so DividerCountChange returns
    // before it can store the sample 8.
    InSetupGuard([&] {
        Edt_Formula->setText(QStringLiteral("$WDS:WINDDIR$"));
        Edt_ShowName->setText(QStringLiteral("Wind direction"));
        ED_DividerCount->SetValue(8);
        ED_ZeroPos->SetValue(270);
    });
}

TYfrm_DataSeqAngleParam::TYfrm_DataSeqAngleParam(QWidget* Parent)
    : TYFRM_AngleParamBase(kDataSeqAngleParam, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 236);
    LBHint = GrfLabel(panel, "LBHint", {8, 4, 284, 32}, GetResString(8207));
    LBHint->setWordWrap(true);
    Lab_Formula = GrfLabel(panel, "Lab_Formula", {8, 45, 80, 16}, GetResStringColon(3050));
    // Unlike the formula edits of the other frames this one may be typed into; the table stores
    // typed text, while the button goes through ParamButtonClick.
    tbx_Param = GrfButtonEdit(panel, "tbx_Param", 90, 42, 202);
    lbl_Formula2 = GrfLabel(panel, "lbl_Formula2", {8, 72, 284, 16}, GetResStringColon(4616));
    lbl_Formula1 = GrfLabel(panel, "lbl_Formula1", {8, 90, 284, 16},
                            GetResStringColon(4223) + QStringLiteral(" $PARAM$ * 1.5"));
    tbx_Formula = GrfLineEdit(panel, "tbx_Formula", {8, 108, 284, 22});
    BuildDirectionControls(panel, 138);
    ConnectBindings();
    connect(tbx_Param, &TQuarvoButtonEdit::ButtonClick, this, [this] { ParamButtonClick(); });
    // textEdited fires for the user's typing only, not for setText, so filling the edit does not
    // open the input dialog.
    connect(tbx_Formula, &QLineEdit::textEdited, this, [this] { FormulaEdited(); });
    // This editor picks a field, not a whole formula, because the formula refers to the chosen
    // parameter as $PARAM$. Both this and InputString are replaceable functions, so the frame can
    // run without real dialogs.
    EditMacro = [this](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString&,
                       QString& Value) {
        return EditMacroFieldDlg(Obj, PropID, Caption, Value, GetCenterPos());
    };
    InputString = [](QString& Value, const QString& Label, QPoint At) {
        return InputStringDlg(Value, Label, false, -1, At);
    };
}

void TYfrm_DataSeqAngleParam::FillEdits()
{
    TYFRM_AngleParamBase::FillEdits();
    auto* a = QuarvoCast<TYClass_AngleParam>(FPropQuarvo);
    if (!a) return;
    tbx_Formula->setText(a->Formula());
}

// The chosen parameter is stored as the angle's title; the formula that uses it stays as it is.
// Cancelling keeps the old title, and the focus goes back to the tree in both cases.
void TYfrm_DataSeqAngleParam::ParamButtonClick()
{
    auto* a = QuarvoCast<TYClass_AngleParam>(FPropQuarvo);
    if (FInSetup || !a || !EditMacro || FInDialog) return;
    QString param = a->Title();
    FInDialog = true;
    const bool ok = EditMacro(a, 1, FormulaCaption(*a), QString(), param);
    FInDialog = false;
    if (ok) {
        InSetupGuard([&] { tbx_Param->setText(param); });
        a->SetTitle(param);
        PropertyChange(GrfChange::RecalculatePictures);
    }
    SetFocusToTreeView();
}

// Typing in the formula line opens an input dialog, and the formula is changed there. The dialog
// starts from the stored formula, not from the text just typed.
void TYfrm_DataSeqAngleParam::FormulaEdited()
{
    auto* a = QuarvoCast<TYClass_AngleParam>(FPropQuarvo);
    if (FInSetup || !a || !InputString || FInDialog) return;
    QString formula = a->Formula();
    const QString label = GetResString(4616) + QStringLiteral("; ") + GetResStringColon(4223) +
                          QStringLiteral(" $PARAM$ * 1.5");
    FInDialog = true;
    // The dialog is placed at the edit's top left corner, converted to screen coordinates.
    const bool ok = InputString(formula, label, tbx_Formula->mapToGlobal(QPoint(0, 0)));
    FInDialog = false;
    // Only an accepted text is stored, without blanks at its ends. The edit is refilled from the
    // model afterwards, so it shows the trimmed form, or the old formula after a cancel.
    if (ok) a->SetFormula(formula.trimmed());
    // The edit shows what is stored, typed or not.
    InSetupGuard([&] { tbx_Formula->setText(a->Formula()); });
    // Posted last, when model and edit already agree.
    if (ok) PropertyChange(GrfChange::RecalculatePictures);
}

void TYfrm_DataSeqAngleParam::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_AngleParamBase::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        tbx_Param->setText(QStringLiteral("$WDS:WINDDIR$"));
        ED_ZeroPos->SetValue(270);
    });
}

// ---- Value parameter ------------------------------------------------------------------------------

TYFRM_ValueParam::TYFRM_ValueParam(QWidget* Parent) : TYFRM_GrfBoundFrame(kValueParam, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 96);
    LBHint = GrfLabel(panel, "LBHint", {8, 4, 284, 32}, GetResString(8207));
    LBHint->setWordWrap(true);
    Lab_ShowName = GrfLabel(panel, "Lab_ShowName", {8, 45, 80, 16}, GetResStringColon(6380));
    Edt_ShowName = GrfLineEdit(panel, "Edt_ShowName", {90, 42, 202, 22});
    Lab_Formula = GrfLabel(panel, "Lab_Formula", {8, 73, 80, 16}, GetResStringColon(3050));
    Edt_Formula = GrfButtonEdit(panel, "Edt_Formula", 90, 70, 202);
    // As the edit is read-only and not in the table, FormulaClick is the only place in this frame
    // that stores a formula.
    Edt_Formula->setReadOnly(true);
    ConnectBindings();
    ChartDialogEdit(Edt_Formula, [this] { FormulaClick(); });
    EditMacro = SingleFormulaEditorAt([this] { return GetCenterPos(); });
}

void TYFRM_ValueParam::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    // The base has already filled the name; an object of another class leaves the formula edit
    // unchanged.
    if (auto* v = QuarvoCast<TYClass_ValueParam>(FPropQuarvo)) Edt_Formula->setText(v->Formula());
}

void TYFRM_ValueParam::AfterBindingChange(const TGrfBinding& Binding)
{
    // The tree caption depends on the name, so it is refreshed as soon as that property is stored.
    if (Binding.Ident == 2) RefreshClassName();
}

// A cancelled editor changes and posts nothing. On OK the formula is stored before the change is
// posted, because the recalculation needs the new one.
void TYFRM_ValueParam::FormulaClick()
{
    auto* v = QuarvoCast<TYClass_ValueParam>(FPropQuarvo);
    if (FInSetup || !v || !EditMacro || FInDialog) return;
    QString formula = v->Formula();
    FInDialog = true;
    const bool ok = EditMacro(v, 1, FormulaCaption(*v), QString(), formula);
    FInDialog = false;
    if (ok) {
        InSetupGuard([&] { Edt_Formula->setText(formula); });
        v->SetFormula(formula);
        PropertyChange(GrfChange::RecalculatePictures);
    }
    SetFocusToTreeView();
}

// ---- Coloured segments ----------------------------------------------------------------------------

TYFRM_ColoredSegmentDef::TYFRM_ColoredSegmentDef(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 300);
    Panel_Top = SinglePanel(panel, "Panel_Top", {0, 0, 300, 64});
    Image_Preview = new QLabel(Panel_Top);
    Image_Preview->setObjectName(QStringLiteral("Image_Preview"));
    Image_Preview->setGeometry(8, 4, 200, 24);
    LB_DividerCount = GrfLabel(Panel_Top, "LB_DividerCount", {8, 39, 160, 16}, GetResStringColon(3191));
    // The limits 4 and 1000 are repeated in DividerCountChange and have to be changed together.
    ED_DividerCount = GrfSpin(Panel_Top, "ED_DividerCount", {180, 36, 60, 22}, 0, 4, 1000, 1, 4);
    Panel_Collection = SinglePanel(panel, "Panel_Collection", {0, 64, 300, 236});
    CollectionFrame = new TYFRM_Collection(Panel_Collection);
    CollectionFrame->setObjectName(QStringLiteral("CollectionFrame"));
    CollectionFrame->setGeometry(0, 0, 300, 236);
    GrfOnSpinChange(ED_DividerCount, this, [this] { DividerCountChange(); });
}

// The nested collection frame edits the source colours of the same definition, so it must be
// switched along with this frame. An object of another class passes null on, so the list does not
// keep the colours of the previous definition.
void TYFRM_ColoredSegmentDef::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* d = QuarvoCast<TYClass_ColoredSegmentDef>(AProperty);
    CollectionFrame->SetPropertyClassObject(d ? d->GetSourceColors() : nullptr, AParentFrameHandler);
}

void TYFRM_ColoredSegmentDef::FillEdits()
{
    auto* d = QuarvoCast<TYClass_ColoredSegmentDef>(FPropQuarvo);
    if (!d) return;
    ED_DividerCount->SetValue(d->SegmentCount());
    // The nested frame has edits of its own, which are refreshed here together with the count and
    // the preview.
    CollectionFrame->SetupEdits();
    DrawPreview();
}

// Also recalculates the definition's gradient, through ChartSegmentPreview. The picture is made at
// the label's current size, so it must be drawn again whenever the count or the width changes.
void TYFRM_ColoredSegmentDef::DrawPreview()
{
    auto* d = QuarvoCast<TYClass_ColoredSegmentDef>(FPropQuarvo);
    if (!d) return;
    // Drawn at the label's own size: a stretched picture would blur the edges.
    Image_Preview->setScaledContents(false);
    Image_Preview->setPixmap(QPixmap::fromImage(ChartSegmentPreview(*d, Image_Preview->size())));
    Image_Preview->setScaledContents(true);
}

void TYFRM_ColoredSegmentDef::DividerCountChange()
{
    auto* d = QuarvoCast<TYClass_ColoredSegmentDef>(FPropQuarvo);
    if (FInSetup || !d || ED_DividerCount->IsEmpty()) return;
    // Unlike the angle's count this one is kept in 32 bits, so up to 1000 segments fit; 2 is
    // raised to 4 and 5000 cut to 1000.
    const qint32 count = qint32(std::clamp<qint64>(std::llround(ED_DividerCount->CheckedValue()), 4, 1000));
    if (count == d->SegmentCount()) return;
    d->SetSegmentCount(count);
    // The count is stored first, because the preview reads it from the definition and not from the
    // edit.
    DrawPreview();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_ColoredSegmentDef::resizeEvent(QResizeEvent* Event)
{
    TY3PropertyFrame::resizeEvent(Event);
    // The preview spans the top panel.
    const int width = std::max(40, Panel_Top->width() - 16);
    // The panel's width less 8 pixels on either side, so 300 gives 284, and never under 40. The
    // gradient and picture are made again only if the width really changed; a change in height
    // alone costs nothing.
    if (Image_Preview->width() != width) {
        Image_Preview->resize(width, Image_Preview->height());
        DrawPreview();
    }
}

void TYFRM_ColoredSegmentDef::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard makes DividerCountChange return early, so the sample count is not stored in a
    // definition.
    InSetupGuard([&] { ED_DividerCount->SetValue(4); });
}

// ---- Value legend ---------------------------------------------------------------------------------

TYFRM_Chart_ValueLegend::TYFRM_Chart_ValueLegend(QWidget* Parent) : TYFRM_GrfBoundFrame(kValueLegend, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 186);
    j = SinglePanel(panel, "j", {0, 0, 300, 186});
    CBDrawLegend = GrfCheck(j, "CBDrawLegend", 8, 4, 200, GetResString(1179));
    LBS = GrfLabel(j, "LBS", {8, 30, 284, 16}, GetResString(2471) + QStringLiteral(" (mm):"));
    LBX = GrfLabel(j, "LBX", {8, 53, 20, 16}, QStringLiteral("X:"));
    ED_X = GrfSpin(j, "ED_X", {30, 50, 100, 22}, 1, kTenthsMin, kTenthsMax, 1);
    LBY = GrfLabel(j, "LBY", {150, 53, 20, 16}, QStringLiteral("Y:"));
    ED_Y = GrfSpin(j, "ED_Y", {172, 50, 100, 22}, 1, kTenthsMin, kTenthsMax, 1);
    LB_Width = GrfLabel(j, "LB_Width", {8, 81, 90, 16}, GetResStringColon(1050));
    ED_Width = GrfSpin(j, "ED_Width", {100, 78, 100, 22}, 1, 1, 1000, 1);
    LB_Height = GrfLabel(j, "LB_Height", {8, 81, 90, 16}, QString());
    // The height controls lie exactly over the width controls and are hidden below, so only the
    // width shows. The table still has a row for ED_Height, so the control exists although it is
    // not displayed.
    ED_Height = GrfSpin(j, "ED_Height", {100, 78, 100, 22}, 1, kTenthsMin, kTenthsMax, 1);
    LB_Height->hide();
    ED_Height->hide();
    LB_Decimals = GrfLabel(j, "LB_Decimals", {8, 109, 90, 16}, GetResStringColon(7086));
    ED_Decimals = GrfSpin(j, "ED_Decimals", {100, 106, 60, 22}, 0, 0, 255, 1, 3);
    LB_Align = GrfLabel(j, "LB_Align", {8, 137, 90, 16}, GetResStringColon(1168));
    RBtn_Left = GrfRadio(j, "RBtn_Left", 100, 135, 90, GetResString(1017));
    RBtn_Right = GrfRadio(j, "RBtn_Right", 190, 135, 90, GetResString(1019));
    // By now all eight controls named in kValueLegend exist, the hidden height included.
    ConnectBindings();
}

void TYFRM_Chart_ValueLegend::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Under the guard the sample state appears in the frame without being stored or posted as an
    // edit.
    InSetupGuard([&] {
        CBDrawLegend->setChecked(true);
        ED_X->SetValue(0);
        ED_Y->SetValue(0);
    });
}

TYFRM_ColoredSegmentDef::~TYFRM_ColoredSegmentDef()
{
    // Runs while the child controls still exist: Qt deletes them only later, in the base class
    // destructors.
    PartChartFrameEdits(this);
}
