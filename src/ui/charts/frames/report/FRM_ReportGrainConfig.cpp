/*
 * Builds and runs three property frames for grain-size report tables. The two row frames share a
 * base that creates the controls named in a binding table and then connects them, so edits reach
 * the document through the bound-frame base and come back in AfterBindingChange. The third frame
 * has no bindings: it holds memo edits behind a single-shot timer and writes them, like the width,
 * through its own handlers. Those handlers return during set-up, compare with the stored value and
 * only then write and report a recalculation.
 */
#include "ui/charts/frames/report/FRM_ReportGrainConfig.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_ReportGrainConfigF)
QUARVO_FRAME_IMPL(TYFRM_ReportGrainConfigA)
QUARVO_FRAME_IMPL(TYFRM_ReportGrainConfigMain)

namespace {

constexpr quint16 kGrainRecalc = GrfChange::RecalculatePictures;

// The row captions are written once the user is done with them: each
// write recomputes the report.
constexpr TGrfBinding kGrainConfigF[] = {
    {"cbx_DrawHeader", 3, TGrfBindKind::ByteCheck, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row1", 4, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row2", 5, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row3", 6, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row4", 7, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row5", 10, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"EDBasicWide", 2, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, kGrainRecalc},
};

// The property numbers are not those of the table above: the header switch is 4 here and 3 there,
// and the captions run from 5 to 12 without a gap, while tbx_Row5 above jumps to 10. The names are
// the object names the row constructor gives its controls.
constexpr TGrfBinding kGrainConfigA[] = {
    {"cbx_DrawHeader", 4, TGrfBindKind::ByteCheck, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row1", 5, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row2", 6, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row3", 7, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row4", 8, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row5", 9, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row6", 10, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row7", 11, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"tbx_Row8", 12, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kGrainRecalc},
    {"EDDecimals", 2, TGrfBindKind::ByteSpin, 0, TGrfBindTrim::None, kGrainRecalc},
    {"EDBasicWide", 3, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, kGrainRecalc},
};

// The leading blank lets the result be appended straight to a caption, as the fourth row of
// TYFRM_ReportGrainConfigA does.
QString GrainMm()
{
    return QLatin1Char(' ') + GetResString(5303);
}

}  // namespace

// The span points into an array of static storage, so it stays valid for the whole run.
std::span<const TGrfBinding> ReportGrainConfigFBindings()
{
    return kGrainConfigF;
}
std::span<const TGrfBinding> ReportGrainConfigABindings()
{
    return kGrainConfigA;
}

// ---- Header rows ----------------------------------------------------------------------------------

TYFRM_ReportGrainRows::TYFRM_ReportGrainRows(std::span<const TGrfBinding> Bindings,
                                             const QStringList& Captions, bool Decimals, QWidget* Parent)
    : TYFRM_GrfBoundFrame(Bindings, Parent)
{
    const int rows = int(Captions.size());
    // Five rows without decimals give a height of 48 + 130 + 64 = 242, eight rows with decimals 48
    // + 208 + 90 = 346. The row height of 26 also sets the size of pan_Header and the top of
    // pan_Wide, so a change has to be made in all of them.
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 48 + rows * 26 + (Decimals ? 90 : 64));
    pan_Header = new TQuarvoPanel(panel);
    pan_Header->setObjectName(QStringLiteral("pan_Header"));
    pan_Header->setGeometry(0, 0, 300, 30 + rows * 26);
    cbx_DrawHeader = GrfCheck(pan_Header, "cbx_DrawHeader", 8, 4, 284, GetResStringColon(5474));
    for (int i = 0; i < rows; ++i) {
        // Rows count from 0 here and from 1 in the names: five captions give tbx_Row1 to tbx_Row5,
        // the names used in the binding table.
        const QByteArray label = "lbl_Row" + QByteArray::number(i + 1);
        const QByteArray edit = "tbx_Row" + QByteArray::number(i + 1);
        RowLabels << GrfLabel(pan_Header, label.constData(), {8, 33 + i * 26, 130, 16}, Captions[i]);
        RowEdits << GrfLineEdit(pan_Header, edit.constData(), {140, 30 + i * 26, 152, 22});
    }
    pan_Wide = new TQuarvoPanel(panel);
    pan_Wide->setObjectName(QStringLiteral("pan_Wide"));
    pan_Wide->setGeometry(0, 34 + rows * 26, 300, Decimals ? 60 : 32);
    int top = 4;
    // The decimals row takes the first place and moves the width row from 4 down to 32. Without it
    // both decimals pointers stay null.
    if (Decimals) {
        LBDecimals = GrfLabel(pan_Wide, "LBDecimals", {8, top + 3, 180, 16}, GetResStringColon(1226));
        EDDecimals = GrfSpin(pan_Wide, "EDDecimals", {196, top, 96, 22}, 0, 0, 8, 1);
        top += 28;
    }
    LBBasicWide = GrfLabel(pan_Wide, "LBBasicWide", {8, top + 3, 180, 16}, GetResStringColon(3499));
    // Shown with one decimal and kept between 2 and 50; the TenthsSpin binding stores ten times
    // the value, so 12.5 becomes 125.
    EDBasicWide = GrfSpin(pan_Wide, "EDBasicWide", {196, top, 96, 22}, 1, 2, 50, 1);
    // Comes last, when the controls named in the binding table exist.
    ConnectBindings();
}

void TYFRM_ReportGrainRows::FillEdits()
{
    // The base fill has to come first: Enable reads the check box, and before the fill that still
    // shows the previous state.
    TYFRM_GrfBoundFrame::FillEdits();
    Enable();
}

// Runs after a change of whichever binding, not just the header switch; Enable merely rereads the
// check box, so the extra calls change nothing.
void TYFRM_ReportGrainRows::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    Enable();
}

void TYFRM_ReportGrainRows::Enable()
{
    const bool header = cbx_DrawHeader->isChecked();
    for (TQuarvoLabel* l : RowLabels)
        l->setEnabled(header);
    for (QLineEdit* e : RowEdits)
        e->setEnabled(header);
}

// The five captions match the five tbx_Row entries of kGrainConfigF. Passing false leaves
// EDDecimals null, so code for this frame must not use it.
TYFRM_ReportGrainConfigF::TYFRM_ReportGrainConfigF(QWidget* Parent)
    : TYFRM_ReportGrainRows(kGrainConfigF,
                            {GetResStringColon(5433) + QLatin1Char(' ') + GetResStringColon(5303),
                             GetResStringColon(4831), GetResStringColon(5311), GetResStringColon(5312),
                             GetResStringColon(4829)},
                            false, Parent)
{
}

void TYFRM_ReportGrainConfigF::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_ReportGrainRows::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample width goes in under the in-setup guard, so it counts as set-up and not as user
    // input.
    InSetupGuard([&] { EDBasicWide->SetValue(15); });
}

TYFRM_ReportGrainConfigA::TYFRM_ReportGrainConfigA(QWidget* Parent)
    : TYFRM_ReportGrainRows(kGrainConfigA,
                            {GetResStringColon(5475), QStringLiteral("R':"), QStringLiteral("R=R'+Cm:"),
                             GetResStringColon(4833) + GrainMm(), GetResStringColon(4825),
                             QStringLiteral("Ct:"), QStringLiteral("R+Ct:"), GetResStringColon(5312)},
                            true, Parent)
{
}

void TYFRM_ReportGrainConfigA::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_ReportGrainRows::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // EDDecimals exists here because the constructor passes true for the decimals.
    InSetupGuard([&] {
        EDBasicWide->SetValue(15);
        EDDecimals->SetValue(1);
    });
}

// ---- Particle-size parameters ---------------------------------------------------------------------

TYFRM_ReportGrainConfigMain::TYFRM_ReportGrainConfigMain(QWidget* Parent)
    : TY3PropertyFrame(Parent), EditMacro(GrfMacroEditorAt([this] { return GetCenterPos(); }))
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 236);
    mem_Params = new TQuarvoMemo(panel);
    mem_Params->setObjectName(QStringLiteral("mem_Params"));
    mem_Params->setGeometry(8, 4, 284, 160);
    // Lets eventFilter see the memo lose the focus.
    mem_Params->installEventFilter(this);
    btn_Create = new TQuarvoButton(panel);
    btn_Create->setObjectName(QStringLiteral("btn_Create"));
    btn_Create->setGeometry(8, 170, 120, 24);
    btn_Create->setText(GetResString(3138) + QStringLiteral("..."));
    lbl_Wide = GrfLabel(panel, "lbl_Wide", {8, 205, 180, 16}, GetResString(3499));
    // The equal bounds 0 and 0 do not hold the input at 0: a typed 420 is accepted, and WideChange
    // does its own clamping.
    tbx_Wide = GrfSpin(panel, "tbx_Wide", {196, 202, 96, 22}, 0, 0, 0, 1);
    FParamsTimer = new QTimer(this);
    FParamsTimer->setSingleShot(true);
    FParamsTimer->setInterval(kParamsDelayMs);
    connect(FParamsTimer, &QTimer::timeout, this, [this] { CommitParams(); });
    // The set-up fills the memo under the in-setup flag like every frame:
    // selecting the node writes and posts nothing.
    connect(mem_Params, &QPlainTextEdit::textChanged, this, [this] {
        // Starting a running timer begins the pause anew: keystrokes at 0, 100 and 200 ms lead to
        // one write at about 450 ms.
        if (!FInSetup) FParamsTimer->start();
    });
    GrfOnSpinChange(tbx_Wide, this, [this] { WideChange(); });
    connect(btn_Create, &QPushButton::clicked, this, [this] { CreateClick(); });
}

TYFRM_ReportGrainConfigMain::~TYFRM_ReportGrainConfigMain()
{
    FParamsTimer->stop();
    // Qt deletes the child widgets after this body, in the base destructor. With the filter gone,
    // a late focus loss of the memo no longer ends in CommitParams.
    mem_Params->removeEventFilter(this);
    PartChartFrameEdits(this);
}

void TYFRM_ReportGrainConfigMain::FillEdits()
{
    auto* config = QuarvoCast<TYClass_ReportGrainConfigMain>(FPropQuarvo);
    // Cancels a running pause before the type check, so it ends even when the cast gives null and
    // nothing is filled.
    FParamsTimer->stop();
    if (!config) return;
    mem_Params->setPlainText(config->Params());
    tbx_Wide->SetValue(double(config->Wide()));
}

bool TYFRM_ReportGrainConfigMain::eventFilter(QObject* Watched, QEvent* Event)
{
    // Leaving the memo writes what is pending at once.
    if (Watched == mem_Params && Event->type() == QEvent::FocusOut && FParamsTimer->isActive())
        CommitParams();
    // The event is passed on in either case, so the memo still handles its own focus loss.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_ReportGrainConfigMain::CommitParams()
{
    // A write caused by focus loss or the macro editor must not be followed by a second one from
    // the timer.
    FParamsTimer->stop();
    auto* config = QuarvoCast<TYClass_ReportGrainConfigMain>(FPropQuarvo);
    if (FInSetup || !config) return;
    QString text = mem_Params->toPlainText();
    // The memo returns line feeds, the document holds carriage returns. Converting before the
    // comparison matters: otherwise an untouched text of two lines would count as changed and
    // recompute the report.
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (text == config->Params()) return;
    config->SetParams(text);
    PropertyChange(kGrainRecalc);
}

void TYFRM_ReportGrainConfigMain::WideChange()
{
    auto* config = QuarvoCast<TYClass_ReportGrainConfigMain>(FPropQuarvo);
    if (FInSetup || !config) return;
    const double v = std::trunc(tbx_Wide->Value());
    // Clamping comes before the cast because converting a double outside the range of quint32 is
    // undefined. 420.9 is stored as 420, -3 as 0, and an infinite or NaN value as 0.
    const auto wide = quint32(std::isfinite(v) ? std::clamp(v, 0.0, 4294967295.0) : 0.0);
    if (wide == config->Wide()) return;
    config->SetWide(wide);
    PropertyChange(kGrainRecalc);
}

void TYFRM_ReportGrainConfigMain::CreateClick()
{
    auto* config = QuarvoCast<TYClass_ReportGrainConfigMain>(FPropQuarvo);
    if (FInSetup || !config || !EditMacro) return;
    // The editor starts from the memo's text, so typing that is still waiting for the timer is
    // included. If it returns false, memo and document stay as they are.
    QString macro = mem_Params->toPlainText();
    if (!EditMacro(config, 2, GetResString(1941), QString(), macro)) return;
    mem_Params->setPlainText(macro);
    // Setting the memo text has just started the timer; committing now stops it, so the result is
    // written once and without the pause.
    CommitParams();
}
