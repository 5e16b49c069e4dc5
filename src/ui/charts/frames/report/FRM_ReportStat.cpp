/*
 * Edits the statistics settings of a report: periods and merging, the source of the parameters, a
 * parameter's detection-limit factor, the display of missing values, and the annual statistics
 * with their layout. Simple settings run through binding tables, while values that need a dialog,
 * a lookup or a rule across several controls have handlers here. A constructor builds the controls
 * and then connects them, FillEdits loads them from the attached object, and a user's change is
 * stored and posted. Code that sets controls itself does so under InSetupGuard, and the handlers
 * return while FInSetup is set, so filling a frame is not taken for an edit.
 */
#include "ui/charts/frames/report/FRM_ReportStat.h"

#include "core/TY_PropertyImages.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "ui/charts/frames/timeline/FRM_DLG_DateRange.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_ReportStat)
QUARVO_FRAME_IMPL(TYFRM_ReportStatLocData)
QUARVO_FRAME_IMPL(TYFRM_ReportStatParam)
QUARVO_FRAME_IMPL(TYFRM_ReportStatBlankDataOption)
QUARVO_FRAME_IMPL(TYFRM_ReportYearStat)
QUARVO_FRAME_IMPL(TYFRM_ReportYearStatConfig)

namespace {

// The bindings and the handlers of these frames all post this one code, so an edit has the same
// effect on the report whichever way it was made.
constexpr quint16 kStatRecalc = GrfChange::RecalculatePictures;

// Rows with the same number form one choice: checking RB3 stores repStat_annually in property 2,
// checking RB2 stores repStat_monthly there. The names equal the object names given in the
// constructor. AfterBindingChange tests for the numbers 4 and 5, so renumbering those rows means
// changing it too.
constexpr TGrfBinding kStat[] = {
    {"RB1", 2, TGrfBindKind::RadioValue, repStat_none, TGrfBindTrim::None, kStatRecalc},
    {"RB2", 2, TGrfBindKind::RadioValue, repStat_monthly, TGrfBindTrim::None, kStatRecalc},
    {"RB3", 2, TGrfBindKind::RadioValue, repStat_annually, TGrfBindTrim::None, kStatRecalc},
    {"rbt_MonthYear", 2, TGrfBindKind::RadioValue, repStat_MonthYear, TGrfBindTrim::None, kStatRecalc},
    {"RB4", 4, TGrfBindKind::RadioValue, repStat_NoMerge, TGrfBindTrim::None, kStatRecalc},
    {"RB5", 4, TGrfBindKind::RadioValue, repStat_MergeINVsOfLocation, TGrfBindTrim::None, kStatRecalc},
    {"CB1", 1, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kStatRecalc},
    {"RB6", 5, TGrfBindKind::RadioValue, pms_Manuell, TGrfBindTrim::None, kStatRecalc},
    {"RB7_Auto", 5, TGrfBindKind::RadioValue, pms_Auto, TGrfBindTrim::None, kStatRecalc},
};

constexpr TGrfBinding kStatLocData[] = {
    {"CB1", 1, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kStatRecalc},
};

constexpr TGrfBinding kStatParam[] = {
    {"Check_UseDetectionLimitFactor", 2, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kStatRecalc},
    {"Edit_DetectionLimitFactor", 3, TGrfBindKind::RealSpin, 0, TGrfBindTrim::None, kStatRecalc},
};

// Covers property 2 only. Property 1, behind CB1, is left out because what the box shows also
// depends on the report's period and data source; IntervalRule and IntervalClick handle it.
constexpr TGrfBinding kStatBlank[] = {
    {"RB1", 2, TGrfBindKind::RadioValue, repStat_ShowZero, TGrfBindTrim::None, kStatRecalc},
    {"RB2", 2, TGrfBindKind::RadioValue, repStat_ShowEmpty, TGrfBindTrim::None, kStatRecalc},
    {"RB3", 2, TGrfBindKind::RadioValue, repStat_DontShow, TGrfBindTrim::None, kStatRecalc},
};

// The formula and the two range dates are missing here because they are set through dialogs.
// Property 5, the start month, is read again by Enable to decide whether the caption choice
// applies.
constexpr TGrfBinding kYearStat[] = {
    {"RBRangeAuto", 2, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, kStatRecalc},
    {"RBRangeUser", 2, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, kStatRecalc},
    {"EDStart", 5, TGrfBindKind::ByteSpin, 0, TGrfBindTrim::None, kStatRecalc},
    {"RBStartMonth", 7, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, kStatRecalc},
    {"RBStartJan", 7, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, kStatRecalc},
};

// One meaning of the arrangement: true stands for the maximum first, in
// set-up, change and the report alike; clicking the checked button changes
// nothing. The captions are written once the user is done with them.
constexpr TGrfBinding kYearStatConfig[] = {
    {"EDDecimals", 2, TGrfBindKind::ByteSpin, 0, TGrfBindTrim::None, kStatRecalc},
    {"EDMinCaption", 3, TGrfBindKind::CommitText, 0, TGrfBindTrim::Right, kStatRecalc},
    {"EDMaxCaption", 4, TGrfBindKind::CommitText, 0, TGrfBindTrim::Right, kStatRecalc},
    {"RBMinMax", 8, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, kStatRecalc},
    {"RBMaxMin", 8, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, kStatRecalc},
    {"EDH1", 5, TGrfBindKind::CommitText, 0, TGrfBindTrim::Right, kStatRecalc},
    {"EDH2", 6, TGrfBindKind::CommitText, 0, TGrfBindTrim::Right, kStatRecalc},
    {"EDBasicWide", 7, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, kStatRecalc},
};

// Looks upward from the object for a graphic element and asks that one. With no such element
// above, the answer is false, which keeps the multi-object option disabled.
bool StatInMFrame(const TY_Quarvo* Object)
{
    const auto* element = GrfAbove<TYClass_GraphicElementar>(Object);
    return element && element->INFO_IsPartOfMFrame();
}

// Makes the small picture label beside the data type. It starts out empty; the table-entry helpers
// receive it together with the edit field.
QLabel* StatLegend(QWidget* Parent, int Left, int Top)
{
    auto* l = new QLabel(Parent);
    l->setObjectName(QStringLiteral("Leg1"));
    l->setGeometry(Left, Top, 16, 16);
    return l;
}

}  // namespace

// The span refers to a constant array with static lifetime, so callers may keep it without copying
// the rows.
std::span<const TGrfBinding> ReportStatBindings()
{
    return kStat;
}
std::span<const TGrfBinding> ReportYearStatConfigBindings()
{
    return kYearStatConfig;
}

// ---- Statistics -----------------------------------------------------------------------------------

TYFRM_ReportStat::TYFRM_ReportStat(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kStat, Parent), Description([] { return QuarvoMeasurementDescription(); }),
      AllParamsPlaceHolder(QLatin1Char('<') + GetResString(6367) + QLatin1Char('>'))
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 380);
    Group1 = GrfGroup(panel, "Group1", 8, 4, 284, 110, GetResString(3720));
    RB1 = GrfRadio(Group1, "RB1", 8, 20, 268, GetResString(3721));
    RB2 = GrfRadio(Group1, "RB2", 8, 42, 268, GetResString(5966));
    RB3 = GrfRadio(Group1, "RB3", 8, 64, 268, GetResString(6330));
    rbt_MonthYear = GrfRadio(Group1, "rbt_MonthYear", 8, 86, 268, GetResString(8350));
    Group2 = GrfGroup(panel, "Group2", 8, 118, 284, 100, GetResString(3731));
    RB4 = GrfRadio(Group2, "RB4", 8, 20, 268, GetResString(3732));
    RB5 = GrfRadio(Group2, "RB5", 8, 42, 268, GetResString(3733));
    // The box has no caption of its own because a check box does not wrap its text. LB1 carries
    // the caption beside it, and MultiObjectRule enables or disables the two together.
    CB1 = GrfCheck(Group2, "CB1", 26, 64, 20, QString());
    LB1 = GrfLabel(Group2, "LB1", {48, 66, 228, 30}, GetResString(3734));
    LB1->setWordWrap(true);
    LB1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LB1->setToolTip(GetResString(3723));
    Group3 = GrfGroup(panel, "Group3", 8, 222, 284, 150, GetResString(3858));
    RB6 = GrfRadio(Group3, "RB6", 8, 20, 268, GetResString(7497));
    RB7_Auto = GrfRadio(Group3, "RB7_Auto", 8, 42, 268, GetResStringColon(3857));
    LB3 = GrfLabel(Group3, "LB3", {26, 66, 250, 16}, GetResStringColon(6420));
    Leg1 = StatLegend(Group3, 26, 87);
    Edit_DatType = GrfButtonEdit(Group3, "Edit_DatType", 46, 84, 230);
    LB2 = GrfLabel(Group3, "LB2", {26, 110, 250, 16}, GetResStringColon(6569));
    Cbx_Messprogramm = NewChartList(Group3, "Cbx_Messprogramm", {26, 126, 250, 22});
    // Has to follow the creation of the controls named in the table. The data type and programme
    // controls are not in the table and get their own connections below.
    ConnectBindings();
    // This signal also comes when the field merely loses focus, so DataTypeCommit checks for a
    // real modification first.
    connect(Edit_DatType, &QLineEdit::editingFinished, this, [this] { DataTypeCommit(); });
    connect(Edit_DatType, &TQuarvoButtonEdit::ButtonClick, this, [this] { DataTypeButtonClick(); });
    // Also fires when code fills or clears the list, which is why those places run under
    // InSetupGuard.
    connect(Cbx_Messprogramm, &QComboBox::currentIndexChanged, this, [this] { ProgrammeChange(); });
    // The chooser receives the address of the object pointer, not its present value, because no
    // object is attached yet while the frame is being constructed.
    ChooseDataType = GrfTableChooserAt(&FPropQuarvo, 7, PR_Report, GetResStringColon(2380),
                                       GetResString(3141), [this] { return GetCenterPos(); });
}

// Gives null when no object is attached or it is of another class; the callers test for that
// before they use it.
TYClass_ReportStat* TYFRM_ReportStat::Stat() const
{
    return QuarvoCast<TYClass_ReportStat>(FPropQuarvo);
}

void TYFRM_ReportStat::FillEdits()
{
    // The bound controls must be loaded first, since MultiObjectRule reads RB5 and FillProgrammes
    // reads RB7_Auto.
    TYFRM_GrfBoundFrame::FillEdits();
    TYClass_ReportStat* stat = Stat();
    if (!stat) return;
    SetupTableListEntry(stat->DatType(), PR_Report, Edit_DatType, Leg1, 7, TSelectTableOptions());
    // If the lookup leaves the field empty although a key is stored, the bare key is shown in
    // brackets, for example [WAS], so that the setting stays visible. Setting the text this way
    // does not mark the field as modified, so leaving it commits nothing.
    if (Edit_DatType->text().isEmpty() && !stat->DatType().isEmpty())
        Edit_DatType->setText(QStringLiteral("[%1]").arg(stat->DatType()));
    FillProgrammes();
    MultiObjectRule(false);
}

// Offers the merging of all objects only while merging by location is checked and the report lies
// in a multi-object frame. Otherwise the box is shown unchecked, and Clear decides whether the
// stored switch is reset as well: true after a user's change, false while loading.
void TYFRM_ReportStat::MultiObjectRule(bool Clear)
{
    TYClass_ReportStat* stat = Stat();
    const bool enabled = stat && RB5->isChecked() && StatInMFrame(stat);
    CB1->setEnabled(enabled);
    LB1->setEnabled(enabled);
    if (enabled) return;
    InSetupGuard([&] { CB1->setChecked(false); });
    // Only as part of the user's change: merely showing the frame leaves the
    // document as it was (the report ignores the switch outside a
    // multi-object frame).
    if (Clear && stat) stat->SetMergeAllMFrameObjects(false);
}

// Does two things in turn: it enables the automatic-source controls according to RB7_Auto, then
// refills the programme list. The first part needs no attached object, so the help mode can use it
// too.
void TYFRM_ReportStat::FillProgrammes()
{
    TYClass_ReportStat* stat = Stat();
    const bool automatic = RB7_Auto->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Cbx_Messprogramm, Edit_DatType, LB2, LB3})
        w->setEnabled(automatic);
    if (!stat || !automatic) return;
    const TYClass_MeasurementDescription* description = Description ? Description() : nullptr;
    const TYClass_MeasurementDataType* type =
        description && !stat->DatType().isEmpty()
            ? description->DATATYPE_COMPLEX_FindDataType(stat->DatType())
            : nullptr;
    // Without a description, a stored data type or a match for it, the list is left as it is.
    // DataTypeChanged therefore empties the list before calling this method.
    if (!type) return;
    // Filling moves the current entry and would otherwise run ProgrammeChange, which would store a
    // choice the user never made.
    InSetupGuard([&] {
        FillChartProgrammeList(Cbx_Messprogramm, type, AllParamsPlaceHolder, stat->ParameterSource());
    });
}

void TYFRM_ReportStat::AfterBindingChange(const TGrfBinding& Binding)
{
    // Choosing RB4 or RB5 is a user's change, so a merge switch that no longer applies is cleared
    // in the document too.
    if (Binding.Ident == 4) MultiObjectRule(true);
    if (Binding.Ident == 5) {
        FillProgrammes();
        // The parameter list is shown below the node for manual parameters.
        FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    }
}

// Common end of typing and choosing a data type. An unchanged key returns at once, so nothing is
// posted. The new type is stored before FillProgrammes runs, because that method looks up the
// programmes by the stored type.
void TYFRM_ReportStat::DataTypeChanged(const QString& DataType)
{
    TYClass_ReportStat* stat = Stat();
    if (!stat || DataType == stat->DatType()) return;
    stat->SetDatType(DataType);
    InSetupGuard([&] { Cbx_Messprogramm->clear(); });
    FillProgrammes();
    stat->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kStatRecalc);
}

void TYFRM_ReportStat::DataTypeCommit()
{
    // Pressing Return and then leaving the field gives the signal twice. The modified flag is
    // cleared on the first pass, so the second one ends here.
    if (FInSetup || !Stat() || !Edit_DatType->isModified()) return;
    Edit_DatType->setModified(false);
    DataTypeChanged(ChartTableListKey(Edit_DatType->text()));
}

void TYFRM_ReportStat::DataTypeButtonClick()
{
    TYClass_ReportStat* stat = Stat();
    if (FInSetup || !stat || !ChooseDataType) return;
    // A copy of the stored key goes into the chooser and comes back as the selection. On cancel
    // the method returns before the field or the document is touched.
    QString descriptor = stat->DatType();
    if (!ChooseDataType(descriptor)) return;
    // The field shows the full entry while DataTypeChanged gets only its key. Under the guard the
    // new text is not taken for typing.
    InSetupGuard([&] { SetTableListEntry(descriptor, Edit_DatType, Leg1); });
    DataTypeChanged(ChartTableListKey(descriptor));
}

void TYFRM_ReportStat::ProgrammeChange()
{
    TYClass_ReportStat* stat = Stat();
    // The index is -1 while the list is empty or has no selection, and then there is no programme
    // to store.
    if (FInSetup || !stat || Cbx_Messprogramm->currentIndex() < 0) return;
    const QString text = Cbx_Messprogramm->currentText();
    // The placeholder is a translated caption and must not get into the document; an empty source
    // stands for it. A programme such as P1 is stored under its own name.
    stat->SetParameterSource(text == AllParamsPlaceHolder ? QString() : text);
    PropertyChange(kStatRecalc);
}

void TYFRM_ReportStat::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sets a sample state without storing it. RB6 is checked before FillProgrammes runs, so the
    // automatic-source controls appear disabled.
    InSetupGuard([&] {
        RB3->setChecked(true);
        RB4->setChecked(true);
        RB6->setChecked(true);
        FillProgrammes();
    });
}

// ---- Location option ------------------------------------------------------------------------------

TYFRM_ReportStatLocData::TYFRM_ReportStatLocData(QWidget* Parent) : TYFRM_GrfBoundFrame(kStatLocData, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 60);
    GR1 = GrfGroup(panel, "GR1", 8, 4, 284, 48, GetResString(3731));
    CB1 = GrfCheck(GR1, "CB1", 8, 20, 20, QString());
    LB1 = GrfLabel(GR1, "LB1", {30, 22, 246, 16}, GetResString(3734));
    ConnectBindings();
}

void TYFRM_ReportStatLocData::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    // The same condition as in the statistics frame, but without the tie to merging by location,
    // which has no control here.
    const bool enabled = FPropQuarvo && StatInMFrame(FPropQuarvo);
    CB1->setEnabled(enabled);
    LB1->setEnabled(enabled);
    // Shown unchecked outside a multi-object frame; the stored switch is
    // left alone (selecting the node changes nothing).
    if (!enabled) CB1->setChecked(false);
}

// ---- Statistics parameter -------------------------------------------------------------------------

TYFRM_ReportStatParam::TYFRM_ReportStatParam(QWidget* Parent) : TYFRM_GrfBoundFrame(kStatParam, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 90);
    EDParam = GrfButtonEdit(panel, "EDParam", 8, 4, 284);
    Check_UseDetectionLimitFactor =
        GrfCheck(panel, "Check_UseDetectionLimitFactor", 8, 32, 284, GetResString(3948));
    LB_Factor = GrfLabel(panel, "LB_Factor", {26, 61, 120, 16}, GetResStringColon(3702));
    Edit_DetectionLimitFactor = GrfSpin(panel, "Edit_DetectionLimitFactor", {150, 58, 100, 22}, 2, 0, 0, 0.5);
    ConnectBindings();
    connect(EDParam, &QLineEdit::editingFinished, this, [this] { ParamCommit(); });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, this, [this] { ParamButtonClick(); });
    // Reads the attached object when it is called, so it works on the parameter shown at that
    // moment. Key holds the current name on entry and the chosen one after OK.
    ChooseParameter = [this](QString& Key) {
        return EditMacroFieldDlg(FPropQuarvo, 1, GetResString(3050), Key, GetCenterPos());
    };
}

void TYFRM_ReportStatParam::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* param = QuarvoCast<TYClass_ReportStatParam>(FPropQuarvo);
    if (!param) return;
    // An unset parameter leaves the field blank; the display name is asked for only when a name is
    // stored.
    EDParam->setText(param->ParameterName().isEmpty() ? QString() : param->GetUIMesParamName());
    // A detection limit only matters for values that cannot be negative.
    const bool limit = !param->FFldAllowNegative;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Check_UseDetectionLimitFactor, LB_Factor, Edit_DetectionLimitFactor})
        w->setEnabled(limit);
}

// Both typing and choosing end here. Storing the name comes before RefreshClassName, so the
// refresh already sees the new parameter, and an unchanged key posts nothing.
void TYFRM_ReportStatParam::StoreParam(const QString& Key)
{
    auto* param = QuarvoCast<TYClass_ReportStatParam>(FPropQuarvo);
    if (!param || Key == param->ParameterName()) return;
    param->SetParameterName(Key);
    RefreshClassName();
    PropertyChange(kStatRecalc);
}

void TYFRM_ReportStatParam::ParamCommit()
{
    if (FInSetup || !FPropQuarvo || !EDParam->isModified()) return;
    EDParam->setModified(false);
    // The field holds a display text such as "Arsen   [WAS:ARS]", so it is reduced to its key
    // before it is compared and stored.
    StoreParam(ChartTableListKey(EDParam->text()));
}

void TYFRM_ReportStatParam::ParamButtonClick()
{
    auto* param = QuarvoCast<TYClass_ReportStatParam>(FPropQuarvo);
    if (FInSetup || !param) return;
    // Without a data source there is nothing to choose from (message 3729).
    if (auto* report = GrfAbove<TYClass_Report>(param); report && !report->HasSelectedDataSource()) return;
    QString key = param->ParameterName();
    if (!ChooseParameter || !ChooseParameter(key)) return;
    const QString name = ChartTableListKey(key);
    StoreParam(name);
    // The text is fetched again from the parameter, so the field shows the model's display name
    // and not the raw answer of the chooser. This also happens when the same key was chosen and
    // StoreParam had nothing to do.
    InSetupGuard([&] { EDParam->setText(param->GetUIMesParamName()); });
}

void TYFRM_ReportStatParam::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { EDParam->setText(QStringLiteral("Arsen   [WAS:ARS]")); });
}

// ---- Missing values -------------------------------------------------------------------------------

TYFRM_ReportStatBlankDataOption::TYFRM_ReportStatBlankDataOption(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kStatBlank, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 124);
    Group1 = GrfGroup(panel, "Group1", 8, 4, 284, 88, GetResString(3967));
    RB1 = GrfRadio(Group1, "RB1", 8, 20, 268, GetResString(3968));
    RB2 = GrfRadio(Group1, "RB2", 8, 42, 268, GetResString(3969));
    RB3 = GrfRadio(Group1, "RB3", 8, 64, 268, GetResString(3971));
    CB1 = GrfCheck(panel, "CB1", 8, 98, 284, GetResString(3972));
    ConnectBindings();
    // Connected by hand because CB1 has no row in the binding table.
    connect(CB1, &QCheckBox::toggled, this, [this] { IntervalClick(); });
}

void TYFRM_ReportStatBlankDataOption::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    IntervalRule();
}

void TYFRM_ReportStatBlankDataOption::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    // Each of the three choices can turn the interval option on or off, so the rule runs after all
    // of them.
    IntervalRule();
}

// The interval box is usable if the statistics have a time period, the source holds measurement
// data and RB3 is not checked. With monthly statistics on such a source, RB2 enables it; RB3
// disables it and shows it unchecked.
void TYFRM_ReportStatBlankDataOption::IntervalRule()
{
    auto* report = FPropQuarvo ? GrfAbove<TYClass_Report>(FPropQuarvo) : nullptr;
    if (!report) return;
    // Missing intervals exist only over time periods of measurement data.
    const bool condition =
        report->ReportStat()->TimePeriod() != repStat_none && report->ReportDataSource()->HasMessReportDesc();
    const bool enabled = condition && !RB3->isChecked();
    InSetupGuard([&] {
        CB1->setEnabled(enabled);
        // Only the display changes here. The stored value stays in property 1, so going from RB3
        // back to RB2 brings an earlier tick back.
        CB1->setChecked(enabled && FPropQuarvo->GetPVByte(1) == repStat_InsertBlankData);
    });
}

void TYFRM_ReportStatBlankDataOption::IntervalClick()
{
    // IntervalRule sets the box under the guard, so only a click by the user gets past this test
    // and is written.
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVByte(1, CB1->isChecked() ? repStat_InsertBlankData : repStat_NoBlankData);
    PropertyChange(kStatRecalc);
}

void TYFRM_ReportStatBlankDataOption::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { RB2->setChecked(true); });
}

// ---- Annual statistics ----------------------------------------------------------------------------

TYFRM_ReportYearStat::TYFRM_ReportYearStat(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kYearStat, Parent), EditMacro(GrfMacroEditorAt([this] { return GetCenterPos(); })),
      EditRange([](double& From, double& To, int DefaultField, QPoint At) {
          return ShowDateRangeDialog(From, To, DefaultField, At);
      })
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 250);
    LBFormula = GrfLabel(panel, "LBFormula", {8, 4, 284, 16}, GetResStringColon(3050));
    EDFormula = GrfButtonEdit(panel, "EDFormula", 8, 22, 284);
    // Read-only because a formula is entered through the macro editor, which FormulaClick opens;
    // the date fields below work the same way with the range dialog.
    EDFormula->setReadOnly(true);
    GBRange = GrfGroup(panel, "GBRange", 8, 50, 284, 100, GetResString(3420));
    RBRangeAuto = GrfRadio(GBRange, "RBRangeAuto", 8, 20, 268, GetResString(1954));
    RBRangeUser = GrfRadio(GBRange, "RBRangeUser", 8, 42, 268, GetResString(1280));
    LBVon = GrfLabel(GBRange, "LBVon", {26, 69, 30, 16}, GetResStringColon(1149));
    EDVon = GrfButtonEdit(GBRange, "EDVon", 56, 66, 90);
    LBBis = GrfLabel(GBRange, "LBBis", {152, 69, 30, 16}, GetResStringColon(1150));
    EDBis = GrfButtonEdit(GBRange, "EDBis", 182, 66, 94);
    for (TQuarvoButtonEdit* e : {EDVon, EDBis})
        e->setReadOnly(true);
    LBStart = GrfLabel(panel, "LBStart", {8, 161, 180, 16}, GetResStringColon(3497));
    // Whole months from 1 to 12.
    EDStart = GrfSpin(panel, "EDStart", {196, 158, 96, 22}, 0, 1, 12, 1);
    LBYearCapt = GrfLabel(panel, "LBYearCapt", {8, 188, 284, 16}, GetResStringColon(3508));
    RBStartMonth = GrfRadio(panel, "RBStartMonth", 26, 206, 266, GetResString(3509));
    RBStartJan = GrfRadio(panel, "RBStartJan", 26, 228, 266, GetResString(3510));
    ConnectBindings();
    ChartDialogEdit(EDFormula, [this] { FormulaClick(); });
    // The number tells the range dialog which of the two dates was clicked: 0 for the start, 1 for
    // the end.
    ChartDialogEdit(EDVon, [this] { RangeClick(0); });
    ChartDialogEdit(EDBis, [this] { RangeClick(1); });
}

void TYFRM_ReportYearStat::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* year = QuarvoCast<TYClass_ReportYearStat>(FPropQuarvo);
    if (!year) return;
    EDFormula->setText(year->StoredFormula());
    EDVon->setText(DateToOrderedStr(year->UserRangeStart()));
    EDBis->setText(DateToOrderedStr(year->UserRangeEnd()));
    Enable();
}

// Keeps two groups in step with the settings: the date fields follow the user-defined range, the
// caption choice follows the start month. It runs after loading and after each bound change.
void TYFRM_ReportYearStat::Enable()
{
    const bool user = RBRangeUser->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LBVon, LBBis, EDVon, EDBis})
        w->setEnabled(user);
    // A year that starts in month 1 lies within one calendar year and needs no choice of caption.
    // One starting in month 11 runs into the next, so the choice is offered. The stored value is
    // read, not the spin box.
    const bool years = FPropQuarvo && FPropQuarvo->GetPVByte(5) > 1;
    for (QWidget* w : std::initializer_list<QWidget*>{LBYearCapt, RBStartMonth, RBStartJan})
        w->setEnabled(years);
}

void TYFRM_ReportYearStat::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    Enable();
}

void TYFRM_ReportYearStat::FormulaClick()
{
    auto* year = QuarvoCast<TYClass_ReportYearStat>(FPropQuarvo);
    if (FInSetup || !year || !EditMacro) return;
    // The editor works on a copy, so cancelling leaves the stored formula alone. Confirming the
    // same text refreshes the field but posts no change.
    QString formula = year->StoredFormula();
    const QString caption = GetResString(3050) + QStringLiteral(": ") + year->GetUserClassName();
    if (EditMacro(year, 1, caption, QString(), formula)) {
        InSetupGuard([&] { EDFormula->setText(formula); });
        if (formula != year->StoredFormula()) {
            year->SetFormula(formula);
            PropertyChange(kStatRecalc);
        }
    }
    // Reached after OK and after cancel alike, so the focus goes back to the tree in both cases.
    SetFocusToTreeView();
}

// Serves both date fields. The dialog always edits the pair, so both ends are stored together and
// a single change is posted for them.
void TYFRM_ReportYearStat::RangeClick(int DefaultField)
{
    auto* year = QuarvoCast<TYClass_ReportYearStat>(FPropQuarvo);
    if (FInSetup || !year || !EditRange) return;
    double from = year->UserRangeStart();
    double to = year->UserRangeEnd();
    // Places the dialog 15 pixels right of and 5 below the lower left corner of RBRangeUser. That
    // button's geometry is relative to GBRange, so GBRange has to do the mapping to screen
    // coordinates.
    const QPoint at = GBRange->mapToGlobal(RBRangeUser->geometry().bottomLeft() + QPoint(15, 5));
    if (EditRange(from, to, DefaultField, at)) {
        year->SetUserRangeStart(from);
        year->SetUserRangeEnd(to);
        InSetupGuard([&] {
            EDVon->setText(DateToOrderedStr(from));
            EDBis->setText(DateToOrderedStr(to));
        });
        PropertyChange(kStatRecalc);
    }
    SetFocusToTreeView();
}

void TYFRM_ReportYearStat::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        EDFormula->setText(QStringLiteral("$WAS:WASNN$"));
        RBRangeAuto->setChecked(true);
        // The date fields are disabled directly to match the automatic range just checked, without
        // asking an attached object.
        for (QWidget* w : std::initializer_list<QWidget*>{LBVon, LBBis, EDVon, EDBis})
            w->setEnabled(false);
        EDStart->SetValue(11);
        RBStartMonth->setChecked(true);
    });
}

// ---- Annual statistics layout ---------------------------------------------------------------------

TYFRM_ReportYearStatConfig::TYFRM_ReportYearStatConfig(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kYearStatConfig, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 232);
    const QString text = GetResString(1118);
    LBDecimals = GrfLabel(panel, "LBDecimals", {8, 7, 180, 16}, GetResString(1226) + QLatin1Char(':'));
    // Between 0 and 8 decimals, in whole steps.
    EDDecimals = GrfSpin(panel, "EDDecimals", {196, 4, 96, 22}, 0, 0, 8, 1);
    LBMin = GrfLabel(panel, "LBMin", {8, 35, 130, 16},
                     text + QLatin1Char(' ') + GetResString(3501) + QLatin1Char(':'));
    EDMinCaption = GrfLineEdit(panel, "EDMinCaption", {140, 32, 152, 22});
    LBMax = GrfLabel(panel, "LBMax", {8, 61, 130, 16},
                     text + QLatin1Char(' ') + GetResString(3502) + QLatin1Char(':'));
    EDMaxCaption = GrfLineEdit(panel, "EDMaxCaption", {140, 58, 152, 22});
    LBA = GrfLabel(panel, "LBA", {8, 86, 284, 16}, GetResString(3507) + QLatin1Char(':'));
    const QString dashes = QStringLiteral(" ----- ");
    // Both captions are put together from the same two words in opposite order, so each button
    // shows the arrangement it stands for.
    RBMinMax = GrfRadio(panel, "RBMinMax", 26, 104, 266, GetResString(3501) + dashes + GetResString(3502));
    RBMaxMin = GrfRadio(panel, "RBMaxMin", 26, 126, 266, GetResString(3502) + dashes + GetResString(3501));
    const QString half = GetResString(3498) + QLatin1Char(':');
    LBH1 = GrfLabel(panel, "LBH1", {8, 153, 130, 16}, text + QStringLiteral(" 1. ") + half);
    EDH1 = GrfLineEdit(panel, "EDH1", {140, 150, 152, 22});
    LBH2 = GrfLabel(panel, "LBH2", {8, 179, 130, 16}, text + QStringLiteral(" 2. ") + half);
    EDH2 = GrfLineEdit(panel, "EDH2", {140, 176, 152, 22});
    LBBasicWide = GrfLabel(panel, "LBBasicWide", {8, 207, 180, 16}, GetResString(3499) + QLatin1Char(':'));
    EDBasicWide = GrfSpin(panel, "EDBasicWide", {196, 204, 96, 22}, 1, 2, 50, 1);
    // Each input of this frame has a row in kYearStatConfig, so it needs no click handlers or
    // enabling rules of its own.
    ConnectBindings();
}

void TYFRM_ReportYearStatConfig::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display only; the guard keeps them from being treated as edits of
    // the attached object.
    InSetupGuard([&] {
        EDDecimals->SetValue(1);
        EDMinCaption->setText(QStringLiteral("Min"));
        EDMaxCaption->setText(QStringLiteral("Max"));
        RBMinMax->setChecked(true);
        EDH1->setText(QStringLiteral("1. ") + GetResString(3498));
        EDH2->setText(QStringLiteral("2. ") + GetResString(3498));
        EDBasicWide->SetValue(15);
    });
}
