/*
 * Builds the property frames of a laboratory report, of its lines and of what a line can hold: a
 * parameter, a measuring programme or a variable text. The report and line frames leave most
 * controls to binding tables, while the parameter and programme frames connect handlers of their
 * own. A handler returns during set-up or when there is no object to edit; otherwise the value is
 * stored first, names in the tree are refreshed where they are affected, and PropertyChange comes
 * last. The pickers and the measurement description are held as replaceable functions and are
 * called only when needed.
 */
#include "ui/charts/frames/report/FRM_ReportLabor.h"

#include "core/TY_PropertyImages.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportLabor.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_ReportLabor)
QUARVO_FRAME_IMPL(TYFRM_ReportLaborLine)
QUARVO_FRAME_IMPL(TYFRM_ReportLaborLineParam)
QUARVO_FRAME_IMPL(TYFRM_ReportLaborLineMesProg)
QUARVO_FRAME_IMPL(TYFRM_VarTextMacro)

namespace {

constexpr quint16 kLaborRecalc = GrfChange::RecalculatePictures;

constexpr TGrfBinding kLabor[] = {
    {"CBMulti", 2, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kLaborRecalc},
    {"EDCount", 3, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, kLaborRecalc},
};

// A stored kind no button stands for shows the page break.
constexpr TGrfBinding kLaborLine[] = {
    {"RBMesParam", 2, TGrfBindKind::RadioValue, rplb_MesParam, TGrfBindTrim::None, kLaborRecalc},
    {"RBText", 2, TGrfBindKind::RadioValue, rplb_Text, TGrfBindTrim::None, kLaborRecalc},
    {"RBNewPage", 2, TGrfBindKind::RadioValue, rplb_NewPage, TGrfBindTrim::None, kLaborRecalc},
    {"RBMesProg", 2, TGrfBindKind::RadioValue, rplb_MesProg, TGrfBindTrim::None, kLaborRecalc},
    {"RBDynCaptions", 2, TGrfBindKind::RadioValue, rplb_DynamicCaptions, TGrfBindTrim::None, kLaborRecalc},
    {"CBEmptyHeaders", 6, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kLaborRecalc},
    {"CBRDyn", 8, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kLaborRecalc},
};

}  // namespace

// Gives access to the table from outside this file; the array has static storage, so the span
// never dangles.
std::span<const TGrfBinding> ReportLaborLineBindings()
{
    return kLaborLine;
}

// ---- Laboratory report ----------------------------------------------------------------------------

TYFRM_ReportLabor::TYFRM_ReportLabor(QWidget* Parent) : TYFRM_GrfBoundFrame(kLabor, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 80);
    GB1 = GrfGroup(panel, "GB1", 8, 4, 284, 72, QString());
    CBMulti = GrfCheck(GB1, "CBMulti", 8, 14, 268, GetResString(4068));
    LBCount = GrfLabel(GB1, "LBCount", {8, 43, 180, 16}, GetResStringColon(4069));
    EDCount = GrfSpin(GB1, "EDCount", {190, 40, 86, 22}, 0, 1, 1000, 1);
    // Needs the controls above, since the binding table refers to them by name.
    ConnectBindings();
}

void TYFRM_ReportLabor::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // 1 is also the lower limit of the box, so the sample value is shown unchanged.
    InSetupGuard([&] { EDCount->SetValue(1); });
}

// ---- Laboratory line ------------------------------------------------------------------------------

TYFRM_ReportLaborLine::TYFRM_ReportLaborLine(QWidget* Parent) : TYFRM_GrfBoundFrame(kLaborLine, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 240);
    LBName = GrfLabel(panel, "LBName", {8, 4, 284, 16}, GetResStringColon(2051));
    EDName = GrfLineEdit(panel, "EDName", {8, 22, 284, 22});
    GBType = GrfGroup(panel, "GBType", 8, 50, 284, 130, GetResString(3682));
    RBMesParam = GrfRadio(GBType, "RBMesParam", 8, 20, 268, GetResString(3683));
    RBText = GrfRadio(GBType, "RBText", 8, 42, 268, GetResString(1008));
    RBNewPage = GrfRadio(GBType, "RBNewPage", 8, 64, 268, GetResString(3685));
    RBMesProg = GrfRadio(GBType, "RBMesProg", 8, 86, 268, GetResString(3331));
    RBDynCaptions = GrfRadio(GBType, "RBDynCaptions", 8, 108, 268, GetResString(4067));
    // The box is only 20 wide and has no text; LBRH beside it carries the caption and is tied to
    // it below.
    CBEmptyHeaders = GrfCheck(panel, "CBEmptyHeaders", 8, 186, 20, QString());
    LBRH = GrfLabel(panel, "LBRH", {30, 188, 262, 16}, GetResString(3347));
    ChartLabelTogglesButton(LBRH, CBEmptyHeaders);
    CBRDyn = GrfCheck(panel, "CBRDyn", 8, 212, 284, GetResString(3592));
    ConnectBindings();
    // EDName is not in kLaborLine: its text is trimmed and renames the tree node, so it has a
    // handler of its own.
    connect(EDName, &QLineEdit::textChanged, this, [this] { NameChange(); });
}

void TYFRM_ReportLaborLine::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* line = QuarvoCast<TYClass_ReportLaborLine>(FPropQuarvo);
    if (!line) return;
    EDName->setText(line->LineName());
    // Has to stand between the base fill, which sets the buttons from the stored kind, and Enable,
    // which reads them. A kind without a button thus also gets the enabling of a page break.
    ChartCheckWhenNone({RBMesParam, RBText, RBMesProg, RBDynCaptions}, RBNewPage);
    Enable();
}

void TYFRM_ReportLaborLine::Enable()
{
    // Text and page break enable CBEmptyHeaders only, dynamic captions enable CBRDyn as well, and
    // a parameter or programme disables both. The state is read from the buttons, so they must be
    // up to date before the call.
    const bool headers = RBText->isChecked() || RBNewPage->isChecked() || RBDynCaptions->isChecked();
    CBEmptyHeaders->setEnabled(headers);
    LBRH->setEnabled(headers);
    CBRDyn->setEnabled(RBDynCaptions->isChecked());
}

void TYFRM_ReportLaborLine::AfterBindingChange(const TGrfBinding& Binding)
{
    // The five radio buttons share property 2. The check boxes, 6 and 8, change neither the kind
    // of the line nor its children, so they need no tree refresh.
    if (Binding.Ident != 2) return;
    RefreshClassName();
    // Each kind shows its own child: the parameter, text, programme or captions.
    FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    Enable();
}

void TYFRM_ReportLaborLine::NameChange()
{
    auto* line = QuarvoCast<TYClass_ReportLaborLine>(FPropQuarvo);
    if (FInSetup || !line) return;
    QString name = EDName->text();
    // Only the stored name loses its trailing blanks; the field keeps them, so that a second word
    // can be typed. After "Zinc" the input "Zinc " is trimmed to the same name and the comparison
    // below ends the call without a write. A name of blanks alone becomes empty.
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    if (name == line->LineName()) return;
    line->SetLineName(name);
    RefreshClassName();
    // A new name is reported as Modified, not with the recalculation code the bindings use.
    PropertyChange(GrfChange::Modified);
}

void TYFRM_ReportLaborLine::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { RBMesParam->setChecked(true); });
}

// ---- Line parameter -------------------------------------------------------------------------------

TYFRM_ReportLaborLineParam::TYFRM_ReportLaborLineParam(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 32);
    EDParam = GrfButtonEdit(panel, "EDParam", 8, 4, 284);
    // Reads FPropQuarvo when called, not when created, so it follows the frame to another object.
    // Key is both the preset and the result, and is used only if the call returns true.
    ChooseParameter = [this](QString& Key) {
        return EditMacroFieldDlg(FPropQuarvo, 1, GetResString(3050), Key, GetCenterPos());
    };
    connect(EDParam, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses the focus. Qt sets the modified
        // flag on user input and clears it in setText, so a field that was only filled and left
        // writes nothing.
        if (FInSetup || !FPropQuarvo || !EDParam->isModified()) return;
        // Cleared before storing, so that Return followed by leaving the field does not handle the
        // same text twice.
        EDParam->setModified(false);
        StoreParam(ChartTableListKey(EDParam->text()));
    });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        auto* param = QuarvoCast<TYClass_ReportLaborLineParam>(FPropQuarvo);
        if (FInSetup || !param) return;
        // Without a data source there is nothing to choose from (message 3729).
        if (auto* report = GrfAbove<TYClass_Report>(param); report && !report->HasSelectedDataSource())
            return;
        QString key = param->ParameterName();
        // A missing picker is treated like a cancelled one: nothing is stored.
        if (!ChooseParameter || !ChooseParameter(key)) return;
        StoreParam(ChartTableListKey(key));
        // Comes after StoreParam because the shown name is read back from the parameter, which
        // must already hold the new key.
        InSetupGuard([&] { EDParam->setText(param->GetUIMesParamName()); });
    });
}

TYFRM_ReportLaborLineParam::~TYFRM_ReportLaborLineParam()
{
    PartChartFrameEdits(this);
}

void TYFRM_ReportLaborLineParam::FillEdits()
{
    auto* param = QuarvoCast<TYClass_ReportLaborLineParam>(FPropQuarvo);
    if (!param) return;
    // An empty key gives an empty field, without asking the parameter for a display name.
    EDParam->setText(param->ParameterName().isEmpty() ? QString() : param->GetUIMesParamName());
}

void TYFRM_ReportLaborLineParam::StoreParam(const QString& Key)
{
    auto* param = QuarvoCast<TYClass_ReportLaborLineParam>(FPropQuarvo);
    // An unchanged key ends here, so confirming the same parameter again neither refreshes the
    // tree nor recomputes the report. The in-setup flag is left to the callers, which both check
    // it.
    if (!param || Key == param->ParameterName()) return;
    param->SetParameterName(Key);
    // The enclosing line is refreshed after the key is stored, so its node cannot pick up the old
    // one.
    if (auto* line = GrfAbove<TYClass_ReportLaborLine>(param)) line->TreeViewUI_RefreshNodeName();
    PropertyChange(kLaborRecalc);
}

void TYFRM_ReportLaborLineParam::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // setText leaves the modified flag clear, so leaving the field does not store this sample.
    InSetupGuard([&] { EDParam->setText(QStringLiteral("Arsen   [WAS:ARS]")); });
}

// ---- Line programme -------------------------------------------------------------------------------

TYFRM_ReportLaborLineMesProg::TYFRM_ReportLaborLineMesProg(QWidget* Parent)
    : TY3PropertyFrame(Parent), Description([] { return QuarvoMeasurementDescription(); }),
      AllParamsPlaceHolder(QLatin1Char('<') + GetResString(6367) + QLatin1Char('>'))
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 130);
    LB3 = GrfLabel(panel, "LB3", {8, 4, 284, 16}, GetResStringColon(6420));
    Leg1 = new QLabel(panel);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 25, 16, 16);
    Edit_DatType = GrfButtonEdit(panel, "Edit_DatType", 28, 22, 264);
    LB2 = GrfLabel(panel, "LB2", {8, 50, 284, 16}, GetResStringColon(6569));
    Cbx_Messprogramm = NewChartList(panel, "Cbx_Messprogramm", {8, 68, 284, 22});
    cbx_UseSignifikant = GrfCheck(panel, "cbx_UseSignifikant", 8, 100, 200, GetResString(5697));
    tbx_SignifikantAnzahl = GrfSpin(panel, "tbx_SignifikantAnzahl", {210, 98, 82, 22}, 0, 2, 100, 1);
    // Takes the address of FPropQuarvo, not its value, because no object is set yet while the
    // frame is being built and it can change later.
    ChooseDataType = GrfTableChooserAt(&FPropQuarvo, 1, PR_Report, GetResStringColon(2380),
                                       GetResString(3141), [this] { return GetCenterPos(); });
    connect(Edit_DatType, &QLineEdit::editingFinished, this, [this] {
        if (FInSetup || !FPropQuarvo || !Edit_DatType->isModified()) return;
        Edit_DatType->setModified(false);
        DataTypeChanged(ChartTableListKey(Edit_DatType->text()));
    });
    connect(Edit_DatType, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        auto* prog = QuarvoCast<TYClass_ReportLaborLineMesProg>(FPropQuarvo);
        if (FInSetup || !prog || !ChooseDataType) return;
        QString descriptor = prog->DatType();
        if (!ChooseDataType(descriptor)) return;
        // The descriptor is displayed as the picker returned it, while only the key taken from it
        // is stored and compared.
        InSetupGuard([&] { SetTableListEntry(descriptor, Edit_DatType, Leg1); });
        DataTypeChanged(ChartTableListKey(descriptor));
    });
    connect(Cbx_Messprogramm, &QComboBox::currentIndexChanged, this, [this] {
        auto* prog = QuarvoCast<TYClass_ReportLaborLineMesProg>(FPropQuarvo);
        // An emptied list has index -1, which is not a choice and must not overwrite the stored
        // programme.
        if (FInSetup || !prog || Cbx_Messprogramm->currentIndex() < 0) return;
        const QString text = Cbx_Messprogramm->currentText();
        // The entry in angle brackets stands for no particular programme and is stored as an empty
        // name, so the translated text never reaches the document.
        prog->SetMesProgName(text == AllParamsPlaceHolder ? QString() : text);
        Renamed();
        PropertyChange(kLaborRecalc);
    });
    connect(cbx_UseSignifikant, &QCheckBox::toggled, this, [this](bool On) {
        auto* prog = QuarvoCast<TYClass_ReportLaborLineMesProg>(FPropQuarvo);
        if (FInSetup || !prog) return;
        prog->SetUseSignifikant(On);
        // Fills the whole frame again, which enables or disables the figure count. FillEdits reads
        // the stored switch, so it has to be set before this.
        SetupEdits();
        PropertyChange(kLaborRecalc);
    });
    GrfOnSpinChange(tbx_SignifikantAnzahl, this, [this] {
        auto* prog = QuarvoCast<TYClass_ReportLaborLineMesProg>(FPropQuarvo);
        if (FInSetup || !prog) return;
        const double v = std::trunc(tbx_SignifikantAnzahl->CheckedValue());
        // The value is cut to a whole number and kept from 2 to 100, which fits a quint8: 3.7
        // gives 3, 1 gives 2, 250 gives 100. An infinite or NaN value gives 2.
        const auto figures = quint8(std::isfinite(v) ? std::clamp(v, 2.0, 100.0) : 2.0);
        if (figures == prog->SignifikantAnzahl()) return;
        prog->SetSignifikantAnzahl(figures);
        PropertyChange(kLaborRecalc);
    });
}

TYFRM_ReportLaborLineMesProg::~TYFRM_ReportLaborLineMesProg()
{
    PartChartFrameEdits(this);
}

void TYFRM_ReportLaborLineMesProg::FillEdits()
{
    auto* prog = QuarvoCast<TYClass_ReportLaborLineMesProg>(FPropQuarvo);
    if (!prog) return;
    SetupTableListEntry(prog->DatType(), PR_Report, Edit_DatType, Leg1, 1, TSelectTableOptions());
    // If the table entry yields no text, the stored key is shown in brackets: a key ABC appears as
    // [ABC]. The field is then empty only when no data type is stored.
    if (Edit_DatType->text().isEmpty() && !prog->DatType().isEmpty())
        Edit_DatType->setText(QStringLiteral("[%1]").arg(prog->DatType()));
    FillProgrammes();
    cbx_UseSignifikant->setChecked(prog->UseSignifikant());
    tbx_SignifikantAnzahl->SetValue(prog->SignifikantAnzahl());
    tbx_SignifikantAnzahl->setEnabled(prog->UseSignifikant());
}

void TYFRM_ReportLaborLineMesProg::FillProgrammes()
{
    auto* prog = QuarvoCast<TYClass_ReportLaborLineMesProg>(FPropQuarvo);
    // The function may be unset or return null. Either case, like an empty data type, leaves type
    // null, and the list is not touched.
    const TYClass_MeasurementDescription* description = Description ? Description() : nullptr;
    const TYClass_MeasurementDataType* type =
        prog && description && !prog->DatType().isEmpty()
            ? description->DATATYPE_COMPLEX_FindDataType(prog->DatType())
            : nullptr;
    // A data type that cannot be found leaves the list as it is.
    if (!type) return;
    // Filling moves the current index, and the handler on it would store whatever entry became
    // current. The guard is needed here because DataTypeChanged calls this outside the set-up.
    InSetupGuard(
        [&] { FillChartProgrammeList(Cbx_Messprogramm, type, AllParamsPlaceHolder, prog->MesProgName()); });
}

// Two names are refreshed, that of the programme itself and that of the line holding it, if there
// is one.
void TYFRM_ReportLaborLineMesProg::Renamed()
{
    RefreshClassName();
    if (auto* line = GrfAbove<TYClass_ReportLaborLine>(FPropQuarvo)) line->TreeViewUI_RefreshNodeName();
}

void TYFRM_ReportLaborLineMesProg::DataTypeChanged(const QString& DataType)
{
    auto* prog = QuarvoCast<TYClass_ReportLaborLineMesProg>(FPropQuarvo);
    // Picking or typing the same type again must stop here, or the list would be rebuilt and the
    // report recomputed for nothing.
    if (!prog || DataType == prog->DatType()) return;
    prog->SetDatType(DataType);
    // FillProgrammes keeps the old entries when the new type cannot be found, so without this the
    // programmes of the previous type would stay on offer. The guard keeps the index change from
    // being stored.
    InSetupGuard([&] { Cbx_Messprogramm->clear(); });
    FillProgrammes();
    // Follows the write, so that the refreshed names are built from the new data type.
    Renamed();
    PropertyChange(kLaborRecalc);
}

void TYFRM_ReportLaborLineMesProg::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Uses the caption of LB3 as the sample; as it is set by setText, it does not count as user
    // input.
    InSetupGuard([&] { Edit_DatType->setText(GetResString(6420)); });
}

// ---- Variable text --------------------------------------------------------------------------------

TYFRM_VarTextMacro::TYFRM_VarTextMacro(QWidget* Parent) : TYFRM_RTFVarTextMacro(Parent)
{
    // A macro text only: no choice of formatted text.
    PNChoice->hide();
    // Puts the panels into the plain state from the start, before an object is assigned.
    ShowPanels(false);
}

void TYFRM_VarTextMacro::FillEdits()
{
    TYFRM_RTFVarTextMacro::FillEdits();
    const TYClass_TextParams* params = Params();
    // Repeated after the base fill, so that the panels end up in the plain state whatever that
    // call does to them.
    PNChoice->hide();
    ShowPanels(false);
    // A text marked as RTF is put into the memo exactly as stored, so its markup appears as
    // ordinary characters and is not interpreted. Other texts keep what the base fill has shown.
    if (params && params->AsRTF()) TextMemo->setPlainText(params->Text());
}
