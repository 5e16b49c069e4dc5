/*
 * Edits a list comparison: the data type, group and list to compare with, the source of the
 * parameters, and how results are displayed. In TYFRM_ListComparison the choices depend on one
 * another in that order, so a change of data type or group refills or clears what lies below it.
 * Handlers write to the bound object and then report through PropertyChange; they return early
 * while FInSetup is set, and code that changes controls from within a handler runs under
 * InSetupGuard. The two parameter frames share one binding table, and the manual one adds a
 * parameter with a status text.
 */
#include "ui/charts/frames/report/FRM_ListComparison.h"

#include "core/TY_PropertyImages.h"
#include "core/TY_QuarvoDialogs.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/TYClass_ListComparison.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_ListComparison)
QUARVO_FRAME_IMPL(TYFRM_ListComparisonAutoParams)
QUARVO_FRAME_IMPL(TYFRM_ListComparisonParam)

namespace {

// The one change code for bound controls and handwritten handlers alike, since each of these
// settings affects the calculated picture.
constexpr quint16 kListCmpRecalc = GrfChange::RecalculatePictures;

// Each row ties a control, by the object name it gets in the constructor, to a property number.
// RB1 and RB2 share property 3, RB3 and RB4 property 4; the value in the fourth column is what the
// checked button stands for. Renaming a control or renumbering a property means changing its row
// too.
constexpr TGrfBinding kListCmpParams[] = {
    {"SpinSens", 2, TGrfBindKind::ByteSpin, 0, TGrfBindTrim::None, kListCmpRecalc},
    {"RB1", 3, TGrfBindKind::RadioValue, lcmpExceeding_only, TGrfBindTrim::None, kListCmpRecalc},
    {"RB2", 3, TGrfBindKind::RadioValue, lcmpAll, TGrfBindTrim::None, kListCmpRecalc},
    {"RB3", 4, TGrfBindKind::RadioValue, lcmpDisplayNILParam, TGrfBindTrim::None, kListCmpRecalc},
    {"RB4", 4, TGrfBindKind::RadioValue, lcmpNoDisplayNILParam, TGrfBindTrim::None, kListCmpRecalc},
};

// A missing description and an empty data type both give null, so callers need a single test
// before they use the type.
const TYClass_MeasurementDataType* ListCmpDataType(const TYClass_MeasurementDescription* Description,
                                                   const QString& DataType)
{
    return Description && !DataType.isEmpty() ? Description->DATATYPE_COMPLEX_FindDataType(DataType)
                                              : nullptr;
}

QComboBox* ListCmpEditableList(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setGeometry(Rect);
    box->setEditable(true);
    // Free names are allowed, but without this setting Enter would add the typed text to the
    // items, which are meant to show only what the description offers.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

}  // namespace

std::span<const TGrfBinding> ListComparisonAutoParamsBindings()
{
    return kListCmpParams;
}
std::span<const TGrfBinding> ListComparisonParamBindings()
{
    return kListCmpParams;
}

TYClass_CompListGroups* GetCompareLists(const TYClass_MeasurementDataType& DataType)
{
    return DataType.CompareLists();
}

// Each level may be absent: no description, no such data type, no groups or a null group simply
// contributes no names. Property 1 supplies the name of a group.
QStringList ListComparisonGroupNames(const TYClass_MeasurementDescription* Description,
                                     const QString& DataType)
{
    QStringList names;
    if (const TYClass_MeasurementDataType* type = ListCmpDataType(Description, DataType))
        if (const TYClass_CompListGroups* groups = GetCompareLists(*type))
            for (int i = 0; i < groups->Count(); ++i)
                if (const TYClass_CompListGroup* g = groups->Group(i)) names << g->GetPVString(1);
    return names;
}

QStringList ListComparisonListNames(const TYClass_MeasurementDescription* Description,
                                    const QString& DataType, const QString& Group)
{
    if (!Description || DataType.isEmpty()) return {};
    const TYClass_CompListGroup* group = Description->COMPLIST_FindGroup(DataType, Group);
    return group ? group->COMPLIST_GetListNames() : QStringList();
}

// ---- List comparison ------------------------------------------------------------------------------

TYFRM_ListComparison::TYFRM_ListComparison(QWidget* Parent)
    : TY3PropertyFrame(Parent), Description([] { return QuarvoMeasurementDescription(); }),
      AllParamsPlaceHolder(QLatin1Char('<') + GetResString(6367) + QLatin1Char('>'))
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 230);
    LB1 = GrfLabel(panel, "LB1", {8, 4, 284, 16}, GetResStringColon(6420));
    Leg1 = new QLabel(panel);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 25, 16, 16);
    EDTable = GrfButtonEdit(panel, "EDTable", 28, 22, 264);
    LB2 = GrfLabel(panel, "LB2", {8, 50, 284, 16}, GetResStringColon(6955));
    CBx_GroupList = ListCmpEditableList(panel, "CBx_GroupList", {8, 68, 284, 22});
    LB3 = GrfLabel(panel, "LB3", {8, 96, 284, 16}, GetResStringColon(6954));
    CBx_List = ListCmpEditableList(panel, "CBx_List", {8, 114, 284, 22});
    RB_Auto = GrfRadio(panel, "RB_Auto", 8, 144, 180, GetResStringColon(3857));
    RB_Manuell = GrfRadio(panel, "RB_Manuell", 190, 144, 102, GetResString(7497));
    LB4 = GrfLabel(panel, "LB4", {26, 170, 266, 16}, GetResStringColon(3700));
    Cbx_Messprogramm = NewChartList(panel, "Cbx_Messprogramm", {26, 188, 266, 22});
    connect(EDTable, &QLineEdit::editingFinished, this, [this] { TableCommit(); });
    connect(EDTable, &TQuarvoButtonEdit::ButtonClick, this, [this] { TableButtonClick(); });
    // A pick from the list arrives through activated, typed text through editingFinished, and one
    // choice may raise both. GroupCommit compares with the stored group, so the second call does
    // nothing; the list box below works the same way.
    connect(CBx_GroupList, &QComboBox::activated, this, [this] { GroupCommit(); });
    connect(CBx_GroupList->lineEdit(), &QLineEdit::editingFinished, this, [this] { GroupCommit(); });
    connect(CBx_List, &QComboBox::activated, this, [this] { ListCommit(); });
    connect(CBx_List->lineEdit(), &QLineEdit::editingFinished, this, [this] { ListCommit(); });
    for (TQuarvoRadioButton* b : {RB_Auto, RB_Manuell})
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            // One click toggles both buttons of the pair. Acting only on the one switched on runs
            // SourceClick once per change.
            if (On) SourceClick();
        });
    connect(Cbx_Messprogramm, &QComboBox::currentIndexChanged, this, [this] { ProgrammeChange(); });
    // Takes the address of FPropQuarvo, not its value, because no object is bound yet while the
    // constructor runs.
    ChooseDataType = GrfTableChooserAt(&FPropQuarvo, 1, PR_TreeLine, GetResStringColon(2380),
                                       GetResString(3141), [this] { return GetCenterPos(); });
}

TYFRM_ListComparison::~TYFRM_ListComparison()
{
    PartChartFrameEdits(this);
}

// The frame can be bound to a whole comparison or directly to its base. Both lead to the same
// settings here; another class, or nothing bound, gives null, which the handlers test for.
TYClass_ListComparisonBase* TYFRM_ListComparison::Base() const
{
    if (auto* comparison = QuarvoCast<TYClass_ListComparison>(FPropQuarvo)) return comparison->Base();
    return QuarvoCast<TYClass_ListComparisonBase>(FPropQuarvo);
}

void TYFRM_ListComparison::FillEdits()
{
    TYClass_ListComparisonBase* base = Base();
    if (!base) return;
    SetupTableListEntry(base->DataType(), PR_TreeLine, EDTable, Leg1, 1, TSelectTableOptions());
    // Without an entry of the table list the edit shows the stored key.
    if (EDTable->text().isEmpty() && !base->DataType().isEmpty())
        EDTable->setText(QStringLiteral("[%1]").arg(base->DataType()));
    FillGroups();
    FillLists();
    // Set after the lists are filled, because adding items to an empty combo box selects the first
    // one. As edit text, a stored name that is missing from the list still shows.
    CBx_GroupList->setEditText(base->ListGroup());
    CBx_List->setEditText(base->Listname());
    if (base->ParameterSourceType() == pms_Manuell)
        RB_Manuell->setChecked(true);
    else
        RB_Auto->setChecked(true);
    // Comes after the radio buttons, whose state decides whether the programme list is enabled and
    // filled.
    FillProgrammes();
}

void TYFRM_ListComparison::FillGroups()
{
    TYClass_ListComparisonBase* base = Base();
    CBx_GroupList->clear();
    if (base)
        CBx_GroupList->addItems(
            ListComparisonGroupNames(Description ? Description() : nullptr, base->DataType()));
}

// Reads the group from the bound object, not from the group box, so a new group has to be stored
// before this is called.
void TYFRM_ListComparison::FillLists()
{
    TYClass_ListComparisonBase* base = Base();
    CBx_List->clear();
    if (base)
        CBx_List->addItems(ListComparisonListNames(Description ? Description() : nullptr, base->DataType(),
                                                   base->ListGroup()));
}

void TYFRM_ListComparison::FillProgrammes()
{
    TYClass_ListComparisonBase* base = Base();
    const bool automatic = RB_Auto->isChecked();
    Cbx_Messprogramm->setEnabled(automatic);
    LB4->setEnabled(automatic);
    // With manual parameters the box is only disabled; its items stay until the next automatic
    // fill.
    if (!base || !automatic) return;
    const TYClass_MeasurementDataType* type =
        ListCmpDataType(Description ? Description() : nullptr, base->DataType());
    if (!type) return;
    // Filling moves the current index, and ProgrammeChange listens to that. Without the guard the
    // refill would write a programme the user never chose.
    InSetupGuard([&] {
        FillChartProgrammeList(Cbx_Messprogramm, type, AllParamsPlaceHolder, base->ParameterSource());
    });
}

void TYFRM_ListComparison::DataTypeChanged(const QString& DataType)
{
    TYClass_ListComparisonBase* base = Base();
    // Confirming the data type already stored must stop here, or it would wipe the chosen group
    // and list.
    if (!base || DataType == base->DataType()) return;
    // Another data type has other lists: the chosen group and list go.
    base->SetDataType(DataType);
    base->SetListGroup(QString());
    base->SetListname(QString());
    InSetupGuard([&] {
        FillGroups();
        CBx_GroupList->setEditText(QString());
        CBx_List->clear();
        CBx_List->setEditText(QString());
    });
    // Runs after SetDataType because the programmes offered are those of the new type.
    FillProgrammes();
    FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kListCmpRecalc);
}

void TYFRM_ListComparison::TableCommit()
{
    // editingFinished also comes when the field merely loses focus. Only typing sets the modified
    // flag, so a text put there by FillEdits is never parsed back into a key.
    if (FInSetup || !Base() || !EDTable->isModified()) return;
    EDTable->setModified(false);
    DataTypeChanged(ChartTableListKey(EDTable->text()));
}

void TYFRM_ListComparison::TableButtonClick()
{
    TYClass_ListComparisonBase* base = Base();
    if (FInSetup || !base || !ChooseDataType) return;
    QString descriptor = base->DataType();
    if (!ChooseDataType(descriptor)) return;
    // The edit gets the full descriptor, while the object below gets only the key taken from it.
    // DataTypeChanged still compares with the old type, as nothing has been stored yet.
    InSetupGuard([&] { SetTableListEntry(descriptor, EDTable, Leg1); });
    DataTypeChanged(ChartTableListKey(descriptor));
}

void TYFRM_ListComparison::GroupCommit()
{
    TYClass_ListComparisonBase* base = Base();
    if (FInSetup || !base) return;
    const QString group = CBx_GroupList->currentText();
    if (group == base->ListGroup()) return;
    // Stored before FillLists, which looks up the lists by the stored group. For a group with the
    // lists "A" and "B" the box is refilled and "A" becomes the list name.
    base->SetListGroup(group);
    InSetupGuard([&] {
        FillLists();
        // A group without lists leaves no list; else its first one is taken.
        if (CBx_List->count() == 0)
            CBx_List->setEditText(QString());
        else
            CBx_List->setCurrentIndex(0);
    });
    // Written explicitly, because setting an index in code does not emit activated and ListCommit
    // would not run. One PropertyChange then covers both the group and the list.
    base->SetListname(CBx_List->currentText());
    PropertyChange(kListCmpRecalc);
}

void TYFRM_ListComparison::ListCommit()
{
    TYClass_ListComparisonBase* base = Base();
    if (FInSetup || !base) return;
    const QString list = CBx_List->currentText();
    if (list == base->Listname()) return;
    base->SetListname(list);
    PropertyChange(kListCmpRecalc);
}

void TYFRM_ListComparison::SourceClick()
{
    TYClass_ListComparisonBase* base = Base();
    if (FInSetup || !base) return;
    // Asks RB_Auto for the state whichever button sent the signal, so both connections can share
    // this handler.
    base->SetParameterSourceType(RB_Auto->isChecked() ? pms_Auto : pms_Manuell);
    FillProgrammes();
    // The tree shows the automatic settings or the manual parameter list.
    FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kListCmpRecalc);
}

void TYFRM_ListComparison::ProgrammeChange()
{
    TYClass_ListComparisonBase* base = Base();
    // Clearing the box reports index -1, which is no choice and must not overwrite the stored
    // programme.
    if (FInSetup || !base || Cbx_Messprogramm->currentIndex() < 0) return;
    const QString text = Cbx_Messprogramm->currentText();
    // The placeholder for all parameters is stored as an empty string, so the displayed resource
    // text never ends up in the settings.
    base->SetParameterSource(text == AllParamsPlaceHolder ? QString() : text);
    PropertyChange(kListCmpRecalc);
}

void TYFRM_ListComparison::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display. The guard keeps the toggled signal of RB_Auto from
    // writing them to a bound object.
    InSetupGuard([&] {
        EDTable->setText(GetResString(3551) + QStringLiteral(" [WAS]"));
        RB_Auto->setChecked(true);
    });
}

// ---- Automatic parameters -------------------------------------------------------------------------

TYFRM_ListComparisonAutoParams::TYFRM_ListComparisonAutoParams(QWidget* Parent)
    : TYFRM_ListComparisonAutoParams(kListCmpParams, 4, Parent)
{
}

// Top is the height at which the shared controls begin: 4 in the automatic frame, 86 in the manual
// one, which puts its own controls above. The panel grows with it, to 154 and 236. All positions
// below must stay relative to Top.
TYFRM_ListComparisonAutoParams::TYFRM_ListComparisonAutoParams(std::span<const TGrfBinding> Bindings, int Top,
                                                               QWidget* Parent)
    : TYFRM_GrfBoundFrame(Bindings, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, Top + 150);
    LB2 = GrfLabel(panel, "LB2", {8, Top + 3, 170, 16}, GetResString(3710) + QLatin1Char(':'));
    SpinSens = GrfSpin(panel, "SpinSens", {180, Top, 80, 22}, 0, 1, 100, 1);
    LBProz = GrfLabel(panel, "LBProz", {264, Top + 3, 28, 16}, QStringLiteral("%"));
    LB3 = GrfLabel(panel, "LB3", {8, Top + 30, 284, 16}, GetResString(3704) + QLatin1Char(':'));
    LB4 = GrfLabel(panel, "LB4", {8, Top + 50, 284, 16}, GetResString(3714) + QLatin1Char(':'));
    // Each pair excludes only its own partner.
    auto* pair1 = new QWidget(panel);
    // Radio buttons exclude one another among the children of one parent. Directly in the panel,
    // all four would form one group and checking RB3 would uncheck RB1.
    pair1->setGeometry(0, Top + 68, 300, 24);
    RB1 = GrfRadio(pair1, "RB1", 26, 2, 130, GetResString(3705));
    RB2 = GrfRadio(pair1, "RB2", 160, 2, 132, GetResString(3706));
    LB5 = GrfLabel(panel, "LB5", {8, Top + 98, 284, 16}, GetResString(3715) + QLatin1Char(':'));
    auto* pair2 = new QWidget(panel);
    pair2->setGeometry(0, Top + 116, 300, 24);
    RB3 = GrfRadio(pair2, "RB3", 26, 2, 130, GetResString(3716));
    RB4 = GrfRadio(pair2, "RB4", 160, 2, 132, GetResString(3717));
    // Last, because the bindings refer to controls that have to exist by then.
    ConnectBindings();
}

void TYFRM_ListComparisonAutoParams::FillEdits()
{
    // The bindings fill the controls first, then the radio buttons are settled by hand. Property 3
    // checks RB2 for lcmpAll and RB1 for anything else; property 4 checks RB3 for
    // lcmpDisplayNILParam and RB4 for anything else. Under the guard this changes only the
    // display, and the stored byte stays as it is.
    TYFRM_GrfBoundFrame::FillEdits();
    if (!FPropQuarvo) return;
    // A stored value no button stands for shows the first of each pair.
    InSetupGuard([&] {
        (FPropQuarvo->GetPVByte(3) != lcmpAll ? RB1 : RB2)->setChecked(true);
        (FPropQuarvo->GetPVByte(4) != lcmpDisplayNILParam ? RB4 : RB3)->setChecked(true);
    });
}

// Kept apart from SetHelpCtrlClassMode so that the manual frame, which calls the bound frame's
// version directly, can reuse these sample values.
void TYFRM_ListComparisonAutoParams::HelpValues()
{
    InSetupGuard([&] {
        SpinSens->SetValue(100);
        RB1->setChecked(true);
        RB4->setChecked(true);
    });
}

void TYFRM_ListComparisonAutoParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    HelpValues();
}

// ---- Manual parameter -----------------------------------------------------------------------------

TYFRM_ListComparisonParam::TYFRM_ListComparisonParam(QWidget* Parent)
    : TYFRM_ListComparisonAutoParams(kListCmpParams, 86, Parent), Description([] { return nullptr; })
{
    // The base constructor keeps no pointer to its panel, so it is reached through a label inside
    // it. The edit at 4 and the status label from 30 to 80 fit into the 86 units left free above
    // the shared controls.
    QWidget* panel = LB2->parentWidget();
    EDParam = GrfButtonEdit(panel, "EDParam", 8, 4, 284);
    LB6 = GrfLabel(panel, "LB6", {8, 30, 284, 50}, QString());
    LB6->setWordWrap(true);
    LB6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(EDParam, &QLineEdit::editingFinished, this, [this] { ParamCommit(); });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, this, [this] { ParamButtonClick(); });
    // Both dialogs are held as callable members, so they can be replaced; ParamButtonClick checks
    // that they are set before calling them. The chooser changes Key in place and returns false
    // when nothing was chosen.
    ChooseParameter = [this](QString& Key) {
        return EditMacroFieldDlg(FPropQuarvo, 1, GetResString(3050), Key, GetCenterPos());
    };
    ShowMessage = [this](const QString& Text, const QString& Caption) {
        const QPoint c = GetCenterPos();
        ShowMessageDlgPos(Text, Caption, mtInformation, MsgDlgButton(mbOK), 1, 0, c.x(), c.y(), ewpt_Center);
    };
}

void TYFRM_ListComparisonParam::FillEdits()
{
    TYFRM_ListComparisonAutoParams::FillEdits();
    auto* param = QuarvoCast<TYClass_ListComparisonParam>(FPropQuarvo);
    if (!param) return;
    // Shows the readable name instead of the bare key; an unset parameter leaves the edit empty
    // without asking for a name.
    EDParam->setText(param->ParameterName().isEmpty() ? QString() : param->GetUIMesParamName());
    RefreshStatus();
}

// Works out afresh whether the chosen list has an entry for the parameter. The order of the tests
// matters: an undefined base is reported even when no parameter is set, and the lookup runs only
// with a defined base and a name. A parameter with no comparison above it has no status.
void TYFRM_ListComparisonParam::RefreshStatus()
{
    auto* param = QuarvoCast<TYClass_ListComparisonParam>(FPropQuarvo);
    auto* comparison = param ? GrfAbove<TYClass_ListComparison>(param) : nullptr;
    const TYClass_ListComparisonBase* base = comparison ? comparison->Base() : nullptr;
    if (!base)
        FStatus = TListComparisonStatus::None;
    else if (!base->BaseDefined())
        FStatus = TListComparisonStatus::BaseUndefined;
    else if (param->ParameterName().isEmpty())
        FStatus = TListComparisonStatus::None;
    else
        FStatus = TYClass_ListComparisonParam::GetCompListEntry(base->DataType(), base->ListGroup(),
                                                                base->Listname(), param->ParameterName(),
                                                                Description ? Description() : nullptr)
                      ? TListComparisonStatus::Available
                      : TListComparisonStatus::NotAvailable;
    // None only empties the text, so the colour left from an earlier status has nothing to show
    // on.
    switch (FStatus) {
    case TListComparisonStatus::None: LB6->setText(QString()); break;
    case TListComparisonStatus::BaseUndefined:
        LB6->setText(GetResString(3368));
        SetChartValidColour(LB6, false);
        break;
    case TListComparisonStatus::Available:
        LB6->setText(GetResString(3718));
        SetChartValidColour(LB6, true);
        break;
    case TListComparisonStatus::NotAvailable:
        LB6->setText(GetResString(3719));
        SetChartValidColour(LB6, false);
        break;
    }
}

void TYFRM_ListComparisonParam::ParamCommit()
{
    auto* param = QuarvoCast<TYClass_ListComparisonParam>(FPropQuarvo);
    // The edit shows a readable name, not the key, so text the user did not type must not be taken
    // as input when the field loses focus.
    if (FInSetup || !param || !EDParam->isModified()) return;
    EDParam->setModified(false);
    // The typed text is reduced to its key before comparing, so that another spelling of the same
    // parameter counts as no change.
    const QString key = ChartTableListKey(EDParam->text());
    if (key == param->ParameterName()) return;
    param->SetParameterName(key);
    RefreshClassName();
    // Needs the new name in place, since the status is looked up with the stored parameter and not
    // with the text of the edit.
    RefreshStatus();
    PropertyChange(kListCmpRecalc);
}

void TYFRM_ListComparisonParam::ParamButtonClick()
{
    auto* param = QuarvoCast<TYClass_ListComparisonParam>(FPropQuarvo);
    if (FInSetup || !param) return;
    auto* comparison = GrfAbove<TYClass_ListComparison>(param);
    // A parameter is chosen from the comparison base's data type and list.
    if (comparison && !comparison->Base()->BaseDefined()) {
        // Without a defined base there is no data type or list to choose from, so the user gets
        // the message instead of the dialog. A parameter with no comparison above it skips this
        // test.
        if (ShowMessage) ShowMessage(GetResString(3368), GetResString(6186));
        return;
    }
    // A copy goes to the chooser, so a cancelled dialog leaves the stored parameter untouched.
    QString key = param->ParameterName();
    if (!ChooseParameter || !ChooseParameter(key)) return;
    key = ChartTableListKey(key);
    if (key == param->ParameterName()) return;
    param->SetParameterName(key);
    // Setting the text from code also clears the modified flag, so leaving the field later does
    // not commit it a second time.
    InSetupGuard([&] { EDParam->setText(param->GetUIMesParamName()); });
    RefreshClassName();
    RefreshStatus();
    PropertyChange(kListCmpRecalc);
}

void TYFRM_ListComparisonParam::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // Skips the version of the automatic frame and calls HelpValues itself, then adds a sample
    // parameter with the status text and colour of an available entry.
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    HelpValues();
    InSetupGuard([&] {
        EDParam->setText(QStringLiteral("Arsen   [WAS:ARS]"));
        LB6->setText(GetResString(3718));
        SetChartValidColour(LB6, true);
    });
}
