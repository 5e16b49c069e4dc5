/*
 * Builds the property frames for ion assignments and for the Piper, Schoeller and Durov chart
 * settings. Each constructor creates the controls and connects their signals, FillEdits copies the
 * object in FPropQuarvo into them, and the handlers write user input back. A handler then calls
 * PropertyChange with a code that tells how much has to be computed or drawn again. Filling a
 * control fires the same signals as typing, so the handlers return while FInSetup is set, and also
 * when FPropQuarvo is not of their class.
 */
#include "ui/charts/frames/chart/FRM_DiagParam.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include <QLabel>
#include <QLineEdit>

// These frame classes also stand in the list that ChartFrameClasses returns, which is how they
// reach the registry. A new frame needs both entries.
QUARVO_FRAME_IMPL(TYFRM_DiagParam)
QUARVO_FRAME_IMPL(TYFRM_YDChartPiper)
QUARVO_FRAME_IMPL(TYFRM_YDChartSchoeller)
QUARVO_FRAME_IMPL(TYFRM_SchoellerChartParam)
QUARVO_FRAME_IMPL(TYfrm_YDChartTriangleDurov)
QUARVO_FRAME_IMPL(TYfrm_YDChartDurovExt)

namespace {

// Binds the macro type and a position function into an editor callback. Center is called when the
// dialog opens, not when the callback is made, so the dialog follows the frame's position at that
// moment. Macro goes in as the start text and comes back edited.
TGrfEditMacro DiagMacroEditorAt(TEditMacroType Type, std::function<QPoint()> Center)
{
    return [Type, Center](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString&,
                          QString& Macro) {
        return EditMacroTextDlg(Obj, PropID, Caption, Type, Macro, Center());
    };
}

}  // namespace

// ---- Ion assignment -------------------------------------------------------------------------------

TYFRM_DiagParam::TYFRM_DiagParam(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 52);
    LB1 = GrfLabel(panel, "LB1", {8, 4, 284, 16}, GetResStringColon(3735));
    EDParam = GrfButtonEdit(panel, "EDParam", 8, 24, 284);
    // textChanged fires for typing and for setText alike, so a name chosen in the dialog is stored
    // by the same handler as a typed one.
    connect(EDParam, &QLineEdit::textChanged, this, [this] { ParamChange(); });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, this, [this] { ParamButtonClick(); });
    EditMacro = DiagMacroEditorAt(tedmt_paramdesc, [this] { return GetCenterPos(); });
}

void TYFRM_DiagParam::FillEdits()
{
    auto* p = QuarvoCast<TYClass_DiagParam>(FPropQuarvo);
    if (!p) return;
    // The brackets exist only in the edit: a field name NO3 is shown as [NO3], and ParamChange
    // takes them off again.
    EDParam->setText(QLatin1Char('[') + p->FieldName() + QLatin1Char(']'));
}

void TYFRM_DiagParam::ParamChange()
{
    auto* p = QuarvoCast<TYClass_DiagParam>(FPropQuarvo);
    if (FInSetup || !p) return;
    // A name typed without brackets is kept, trimmed.
    const QString name = ChartTableListKey(EDParam->text());
    // Different texts can give the same name, such as "[NO3]" and "NO3". Nothing is then stored
    // and no recalculation starts.
    if (name == p->FieldName()) return;
    p->SetFieldName(name);
    // Comes after the setter, so that the refreshed name can reflect the new field.
    RefreshClassName();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DiagParam::ParamButtonClick()
{
    auto* p = QuarvoCast<TYClass_DiagParam>(FPropQuarvo);
    if (FInSetup || !p || !EditMacro) return;
    QString text = EDParam->text();
    // Nothing is written to the object here. An accepted text goes into the edit, whose
    // textChanged runs ParamChange; after a cancel the edit stays as it was.
    if (EditMacro(p, 2, GetResString(3050), QString(), text)) EDParam->setText(text);
}

// ---- Piper ----------------------------------------------------------------------------------------

TYFRM_YDChartPiper::TYFRM_YDChartPiper(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 30);
    cbx_UseIonBalance = GrfCheck(panel, "cbx_UseIonBalance", 8, 4, 284, GetResString(10524));
    connect(cbx_UseIonBalance, &QAbstractButton::toggled, this, [this](bool On) {
        auto* piper = QuarvoCast<TYClass_YDChartPiper>(FPropQuarvo);
        if (FInSetup || !piper) return;
        // No comparison with the old value is needed, because toggled fires only when the state
        // really changes.
        piper->SetUseIonBalance(On);
        PropertyChange(GrfChange::RecalculatePictures);
    });
}

void TYFRM_YDChartPiper::FillEdits()
{
    if (auto* piper = QuarvoCast<TYClass_YDChartPiper>(FPropQuarvo))
        cbx_UseIonBalance->setChecked(piper->UseIonBalance());
}

// ---- Schoeller ------------------------------------------------------------------------------------

TYFRM_YDChartSchoeller::TYFRM_YDChartSchoeller(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 108);
    cbx_StartOnAxis = GrfCheck(panel, "cbx_StartOnAxis", 8, 4, 284, GetResString(5611));
    cbx_EndOnAxis = GrfCheck(panel, "cbx_EndOnAxis", 8, 26, 284, GetResString(5612));
    const QString text = GetResString(1118) + QLatin1Char(' ');
    lbl_XAchse =
        GrfLabel(panel, "lbl_XAchse", {8, 55, 110, 16}, text + GetResString(1279) + QLatin1Char(':'));
    tbx_XAchse = GrfLineEdit(panel, "tbx_XAchse", {120, 52, 172, 22});
    lbl_YAchse =
        GrfLabel(panel, "lbl_YAchse", {8, 83, 110, 16}, text + GetResString(1275) + QLatin1Char(':'));
    tbx_YAchse = GrfLineEdit(panel, "tbx_YAchse", {120, 80, 172, 22});
    // Both boxes share one handler, and the argument tells it which flag to store.
    connect(cbx_StartOnAxis, &QAbstractButton::toggled, this, [this] { OnAxisClick(true); });
    connect(cbx_EndOnAxis, &QAbstractButton::toggled, this, [this] { OnAxisClick(false); });
    connect(tbx_XAchse, &QLineEdit::textChanged, this, [this](const QString& Text) {
        auto* s = QuarvoCast<TYClass_YDChartSchoeller>(FPropQuarvo);
        if (FInSetup || !s || s->GetXAxisLabel() == Text) return;
        s->SetXAxisLabel(Text);
        // An axis label only needs a redraw, while the two axis flags recalculate the pictures.
        PropertyChange(GrfChange::Redraw);
    });
    connect(tbx_YAchse, &QLineEdit::textChanged, this, [this](const QString& Text) {
        auto* s = QuarvoCast<TYClass_YDChartSchoeller>(FPropQuarvo);
        if (FInSetup || !s || s->GetYAxisLabel() == Text) return;
        s->SetYAxisLabel(Text);
        PropertyChange(GrfChange::Redraw);
    });
}

void TYFRM_YDChartSchoeller::FillEdits()
{
    auto* s = QuarvoCast<TYClass_YDChartSchoeller>(FPropQuarvo);
    if (!s) return;
    cbx_StartOnAxis->setChecked(s->StartOnAxis());
    cbx_EndOnAxis->setChecked(s->EndOnAxis());
    tbx_XAchse->setText(s->GetXAxisLabel());
    tbx_YAchse->setText(s->GetYAxisLabel());
}

void TYFRM_YDChartSchoeller::OnAxisClick(bool Start)
{
    auto* s = QuarvoCast<TYClass_YDChartSchoeller>(FPropQuarvo);
    if (FInSetup || !s) return;
    if (Start)
        s->SetStartOnAxis(cbx_StartOnAxis->isChecked());
    else
        s->SetEndOnAxis(cbx_EndOnAxis->isChecked());
    // The categories follow the flags before the chart is drawn again.
    s->SetXAxis();
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Schoeller parameter --------------------------------------------------------------------------

TYFRM_SchoellerChartParam::TYFRM_SchoellerChartParam(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 96);
    LBHint = GrfLabel(panel, "LBHint", {8, 4, 284, 32}, GetResString(3366));
    LBHint->setWordWrap(true);
    Lab_Formula = GrfLabel(panel, "Lab_Formula", {8, 45, 80, 16}, GetResStringColon(3050));
    Edt_Formula = GrfButtonEdit(panel, "Edt_Formula", 90, 42, 202);
    // The formula cannot be typed here; it changes through the dialog that FormulaClick opens.
    Edt_Formula->setReadOnly(true);
    Lab_ShowName = GrfLabel(panel, "Lab_ShowName", {8, 73, 80, 16}, GetResStringColon(1118));
    Edt_ShowName = GrfLineEdit(panel, "Edt_ShowName", {90, 70, 202, 22});
    ChartDialogEdit(Edt_Formula, [this] { FormulaClick(); });
    connect(Edt_ShowName, &QLineEdit::textChanged, this, [this] { ShowNameChange(); });
    EditMacro = DiagMacroEditorAt(tedmt_formel, [this] { return GetCenterPos(); });
}

void TYFRM_SchoellerChartParam::FillEdits()
{
    auto* p = QuarvoCast<TYClass_SchoellerChartParam>(FPropQuarvo);
    if (!p) return;
    Edt_Formula->setText(p->Formula());
    Edt_ShowName->setText(p->Title());
}

void TYFRM_SchoellerChartParam::FormulaClick()
{
    auto* p = QuarvoCast<TYClass_SchoellerChartParam>(FPropQuarvo);
    // FInDialog blocks a second call while the dialog is open, since a modal dialog runs its own
    // event loop and further clicks could arrive.
    if (FInSetup || !p || !EditMacro || FInDialog) return;
    // Works on a copy of the stored formula, so a cancelled dialog leaves the object untouched.
    QString formula = p->Formula();
    FInDialog = true;
    const bool ok = EditMacro(p, 1, GetResStringColon(3050) + QLatin1Char(' ') + p->GetUserClassName(),
                              QString(), formula);
    FInDialog = false;
    if (ok) {
        // The guard marks this as filling, so handlers that test FInSetup ignore it. The object
        // gets the formula from the next line.
        InSetupGuard([&] { Edt_Formula->setText(formula); });
        p->SetFormula(formula);
        RefreshClassName();
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // Runs after OK and after cancel, so the keyboard focus returns to the tree either way.
    SetFocusToTreeView();
}

void TYFRM_SchoellerChartParam::ShowNameChange()
{
    auto* p = QuarvoCast<TYClass_SchoellerChartParam>(FPropQuarvo);
    // An unchanged title ends here, which spares a recalculation when the text is merely set
    // again.
    if (FInSetup || !p || p->Title() == Edt_ShowName->text()) return;
    p->SetTitle(Edt_ShowName->text());
    RefreshClassName();
    PropertyChange(GrfChange::Recalculate);
}

// Fills the edits with sample values for the help mode. Without the guard, ShowNameChange would
// write "Nitrat" into the current object as its title.
void TYFRM_SchoellerChartParam::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        Edt_Formula->setText(QStringLiteral("$WAS:NO3$"));
        Edt_ShowName->setText(QStringLiteral("Nitrat"));
    });
}

// ---- Durov 2020 -----------------------------------------------------------------------------------

TYfrm_YDChartTriangleDurov::TYfrm_YDChartTriangleDurov(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 30);
    img_RevertAxis = new QLabel(panel);
    img_RevertAxis->setObjectName(QStringLiteral("img_RevertAxis"));
    img_RevertAxis->setGeometry(8, 6, 16, 16);
    // The icon needs the global image lists. Without them the label stays empty and the check box
    // works all the same.
    if (GlobalImageListsCreated()) img_RevertAxis->setPixmap(QuarvoImages(qil_PropertiesMasked).Pixmap(191));
    cbx_RevertAxis = GrfCheck(panel, "cbx_RevertAxis", 30, 4, 262, GetResString(10492));
    connect(cbx_RevertAxis, &QAbstractButton::toggled, this, [this](bool On) {
        auto* t = QuarvoCast<TYClass_YDChartTriangleDurov>(FPropQuarvo);
        if (FInSetup || !t) return;
        t->SetRevertAxis(On);
        PropertyChange(GrfChange::RecalculatePictures);
    });
}

void TYfrm_YDChartTriangleDurov::FillEdits()
{
    if (auto* t = QuarvoCast<TYClass_YDChartTriangleDurov>(FPropQuarvo))
        cbx_RevertAxis->setChecked(t->RevertAxis());
}

TYfrm_YDChartDurovExt::TYfrm_YDChartDurovExt(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 30);
    cbx_UseExt = GrfCheck(panel, "cbx_UseExt", 8, 4, 284, GetResString(10481));
    connect(cbx_UseExt, &QAbstractButton::toggled, this, [this](bool On) {
        auto* e = QuarvoCast<TYClass_YDChartDurovExt>(FPropQuarvo);
        if (FInSetup || !e) return;
        // Stored first, so that the recalculation and the node refresh below meet the new value.
        e->SetUseExt(On);
        PropertyChange(GrfChange::RecalculatePictures);
        // The side plots' nodes show only while the extension is used.
        e->TreeViewUI_RefreshChildNodes(true);
    });
}

void TYfrm_YDChartDurovExt::FillEdits()
{
    if (auto* e = QuarvoCast<TYClass_YDChartDurovExt>(FPropQuarvo)) cbx_UseExt->setChecked(e->UseExt());
}

TYFRM_DiagParam::~TYFRM_DiagParam()
{
    // Has to be called in the destructor body, where the child edits still exist; Qt deletes child
    // widgets only later, in the base class destructors.
    PartChartFrameEdits(this);
}

TYFRM_YDChartSchoeller::~TYFRM_YDChartSchoeller()
{
    // The frames with line edits make this call, while those with only check boxes define no
    // destructor here. A frame that gains its first edit needs one as well.
    PartChartFrameEdits(this);
}

TYFRM_SchoellerChartParam::~TYFRM_SchoellerChartParam()
{
    PartChartFrameEdits(this);
}
