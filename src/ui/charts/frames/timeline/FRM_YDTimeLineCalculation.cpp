/*
 * Builds the property frames for a time line's calculation, aggregation, special lines and
 * generator, and writes their edits to the edited object. Each constructor creates the controls,
 * then ConnectBindings ties those named in the frame's binding table to property numbers; controls
 * that need parsing, a dialog or a lookup get handlers of their own. FillEdits goes the other way,
 * from object to controls. Handlers return while FInSetup is set, so code that changes controls
 * itself runs in InSetupGuard. After a write, AfterBindingChange or the handler updates dependent
 * controls and tree nodes, and the handlers post the change code through PropertyChange.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeLineCalculation.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"
#include "ui/graphics/frames/FRM_Line.h"

#include <QComboBox>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_YDTimeLineCalculation)
QUARVO_FRAME_IMPL(TYFRM_YDTimeLineAggregation)
QUARVO_FRAME_IMPL(TYFRM_YDTimeLineSpecial)
QUARVO_FRAME_IMPL(TYFRM_YDTimeLineGenerator)

namespace {

// The one change code used here, by the binding rows as well as by the handlers.
constexpr quint16 kCalcRecalc = GrfChange::RecalculatePictures;

// Differences and the stack have no item: such a statistic shows no
// selection and stays stored.
constexpr TChartListItem kCalcStatistics[] = {
    {3411, tsm_Mean}, {3412, tsm_Sum}, {3501, tsm_Min}, {3502, tsm_Max}, {10007, tsm_Median}};
// Weeks (ordinal 9) stand between days and months.
constexpr TChartListItem kCalcIntervals[] = {{3401, tiaxrt_minutes}, {3389, tiaxrt_hours},
                                             {3390, tiaxrt_days},    {4142, tiaxrt_weeks},
                                             {3391, tiaxrt_months},  {3392, tiaxrt_years}};
// Unlike the calculation list, this one offers differences and the stack but no median.
constexpr TChartListItem kAggStatistics[] = {{3411, tsm_Mean}, {3412, tsm_Sum}, {3432, tsm_Diff},
                                             {3501, tsm_Min},  {3502, tsm_Max}, {5746, tsm_Stack}};

// Rows sharing a number are the choices of one property: RBLeft and RBRight both write property 1,
// each with its own value. The names must match the object names given in the constructor.
// AfterBindingChange relies on number 2 being the choice between RBMes and RBStat.
constexpr TGrfBinding kCalculation[] = {
    {"RBLeft", 1, TGrfBindKind::RadioValue, tlca_aLeft, TGrfBindTrim::None, kCalcRecalc},
    {"RBRight", 1, TGrfBindKind::RadioValue, tlca_aRight, TGrfBindTrim::None, kCalcRecalc},
    {"RBMes", 2, TGrfBindKind::RadioValue, tlca_cData, TGrfBindTrim::None, kCalcRecalc},
    {"RBStat", 2, TGrfBindKind::RadioValue, tlca_CStatistic, TGrfBindTrim::None, kCalcRecalc},
    {"DRStat", 3, TGrfBindKind::ValueList, tsm_Mean, TGrfBindTrim::None, kCalcRecalc},
    {"DRRel", 4, TGrfBindKind::ValueList, tiaxrt_months, TGrfBindTrim::None, kCalcRecalc},
    {"RBModeStart", 5, TGrfBindKind::RadioValue, tiaxp_begin, TGrfBindTrim::None, kCalcRecalc},
    {"RBModeMiddle", 5, TGrfBindKind::RadioValue, tiaxp_middle, TGrfBindTrim::None, kCalcRecalc},
};

// The list of series has a handler of its own (the dialog, the parsing).
constexpr TGrfBinding kAggregation[] = {
    {"DRStat", 2, TGrfBindKind::ValueList, tsm_Stack, TGrfBindTrim::None, kCalcRecalc},
    {"RBModeDate", 3, TGrfBindKind::RadioValue, tlago_EqualTimeStamp, TGrfBindTrim::None, kCalcRecalc},
    {"RBModeAll", 3, TGrfBindKind::RadioValue, tlago_AllValues, TGrfBindTrim::None, kCalcRecalc},
};

// The type list has a handler of its own (matched by text).
constexpr TGrfBinding kSpecial[] = {
    {"RBShow", 2, TGrfBindKind::RadioValue, tlslo_show, TGrfBindTrim::None, kCalcRecalc},
    {"RBFull", 2, TGrfBindKind::RadioValue, tlslo_full, TGrfBindTrim::None, kCalcRecalc},
    {"EDLT", 5, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kCalcRecalc},
    {"CB_Show", 6, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kCalcRecalc},
    {"CB_Legend", 7, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kCalcRecalc},
};

// Just the coefficient is a plain property; the two series lists and the button have handlers in
// the frame.
constexpr TGrfBinding kGenerator[] = {
    {"SpinEdit_X0Coefficient", 3, TGrfBindKind::RealSpin, 0, TGrfBindTrim::None, kCalcRecalc},
};

// The position in the table is the type's ordinal, so a new type needs its text at the matching
// place. The table has 11 entries: type 10 gets the last one, type 11 gets 0, which
// TimeLineSpecialTypeText turns into an empty string.
quint32 SpecialTypeResID(quint8 Type)
{
    static constexpr quint32 ids[] = {6152, 6149, 6148, 3437, 6150, 1425, 1428, 1430, 1431, 1432, 4849};
    return Type < std::size(ids) ? ids[Type] : 0;
}

}  // namespace

// The span views a table with static storage, so callers may keep it for the whole run.
std::span<const TGrfBinding> ChartTimeLineCalculationBindings()
{
    return kCalculation;
}
std::span<const TGrfBinding> ChartTimeLineAggregationBindings()
{
    return kAggregation;
}
std::span<const TGrfBinding> ChartTimeLineSpecialBindings()
{
    return kSpecial;
}
std::span<const TGrfBinding> ChartTimeLineGeneratorBindings()
{
    return kGenerator;
}

// Gives the types in display order, which is not the order of their ordinals. The mean stands at
// index 1 with and without a series, and the special line frame relies on that for its fallback
// and its help view. Weighted mean and macro are offered only below a series, so later indices
// shift between the two lists.
QList<quint8> TimeLineSpecialTypes(bool BelowSerie)
{
    QList<quint8> types{tlsl_min, tlsl_mean};
    if (BelowSerie) types << tlsl_weightedAvarage;
    types << tlsl_max << tlsl_median;
    if (BelowSerie) types << tlsl_macro;
    types << tlsl_TrendLinear << tlsl_TrendExponentiell << tlsl_TrendLogarithmisch << tlsl_TrendPolynomisch2
          << tlsl_TrendPolynomisch3;
    return types;
}

QString TimeLineSpecialTypeText(quint8 Type)
{
    const quint32 id = SpecialTypeResID(Type);
    return id ? GetResString(id) : QString();
}

// Reverses TimeLineSpecialTypeText by trying the ordinals in turn, so it depends on the texts
// being distinct: of two equal ones the lower ordinal wins. Empty or unknown text gives the mean.
quint8 TimeLineSpecialTypeOfText(const QString& Text)
{
    for (quint8 t = 0; t <= tlsl_weightedAvarage; ++t)
        if (!Text.isEmpty() && TimeLineSpecialTypeText(t) == Text) return t;
    return tlsl_mean;
}

// ---- Calculation ----------------------------------------------------------------------------------

TYFRM_YDTimeLineCalculation::TYFRM_YDTimeLineCalculation(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kCalculation, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 210);
    LBAxis = GrfLabel(panel, "LBAxis", {8, 4, 284, 16}, GetResString(3405));
    // Qt makes radio buttons exclusive among siblings. The three pairs of this frame therefore
    // each sit in a parent widget of their own; directly on the panel, choosing an axis would
    // uncheck the kind and the time mode.
    auto* axis = new QWidget(panel);
    axis->setGeometry(0, 22, 300, 22);
    RBLeft = GrfRadio(axis, "RBLeft", 8, 0, 130, GetResString(3406));
    RBRight = GrfRadio(axis, "RBRight", 150, 0, 130, GetResString(3407));
    auto* kind = new QWidget(panel);
    kind->setGeometry(0, 48, 300, 44);
    RBMes = GrfRadio(kind, "RBMes", 8, 0, 284, GetResString(3408));
    RBStat = GrfRadio(kind, "RBStat", 8, 22, 284, GetResString(3409));
    LBStatType = GrfLabel(panel, "LBStatType", {26, 99, 120, 16}, GetResStringColon(3410));
    DRStat = NewChartList(panel, "DRStat", {150, 96, 142, 22});
    FillChartValueList(DRStat, kCalcStatistics);
    LBTime = GrfLabel(panel, "LBTime", {26, 127, 120, 16}, GetResStringColon(3397));
    DRRel = NewChartList(panel, "DRRel", {150, 124, 142, 22});
    FillChartValueList(DRRel, kCalcIntervals);
    LBTimeMode = GrfLabel(panel, "LBTimeMode", {26, 152, 266, 16}, GetResStringColon(3413));
    auto* mode = new QWidget(panel);
    mode->setGeometry(0, 170, 300, 40);
    RBModeStart = GrfRadio(mode, "RBModeStart", 26, 0, 266, GetResString(3414));
    RBModeMiddle = GrfRadio(mode, "RBModeMiddle", 26, 20, 266, GetResString(3415));
    // Comes last: the controls named in the table must exist, and the lists are filled before
    // anything listens to them.
    ConnectBindings();
}

// Enable has to follow the pair checks, because it reads RBStat and they may still change which
// button is checked. Without a property only the base part runs.
void TYFRM_YDTimeLineCalculation::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    if (!FPropQuarvo) return;
    ChartCheckWhenNone({RBLeft}, RBRight);
    ChartCheckWhenNone({RBMes}, RBStat);
    ChartCheckWhenNone({RBModeStart}, RBModeMiddle);
    Enable();
}

// Statistic, interval and time mode matter only while RBStat is checked. The axis choice stays
// enabled for both kinds.
void TYFRM_YDTimeLineCalculation::Enable()
{
    const bool stat = RBStat->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LBTimeMode, LBStatType, DRStat, LBTime, DRRel,
                                                      RBModeStart, RBModeMiddle})
        w->setEnabled(stat);
}

void TYFRM_YDTimeLineCalculation::AfterBindingChange(const TGrfBinding& Binding)
{
    // Both kind buttons carry number 2; the other properties neither enable controls nor change
    // the tree.
    if (Binding.Ident != 2) return;
    Enable();
    // A statistic draws points where the values drew a curve: the graphic's
    // children follow.
    if (auto* serie = GrfAbove<TYClass_YDTimeLineSerie>(FPropQuarvo))
        serie->Graphic()->TreeViewUI_RefreshChildNodes(true);
}

// Shows a sample state for the help without writing it to an object. RBMes is checked before
// Enable runs, so the statistic controls appear disabled.
void TYFRM_YDTimeLineCalculation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        RBMes->setChecked(true);
        RBLeft->setChecked(true);
        DRStat->setCurrentIndex(0);
        DRRel->setCurrentIndex(3);
        Enable();
    });
}

// ---- Aggregation ----------------------------------------------------------------------------------

TYFRM_YDTimeLineAggregation::TYFRM_YDTimeLineAggregation(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kAggregation, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 170);
    LBList = GrfLabel(panel, "LBList", {8, 4, 284, 32}, GetResString(3428));
    LBList->setWordWrap(true);
    EDList = GrfButtonEdit(panel, "EDList", 8, 40, 284);
    // Typing into the field is blocked so that a changed list has to pass through EditList, which
    // parses it first.
    EDList->setReadOnly(true);
    LBStatType = GrfLabel(panel, "LBStatType", {8, 71, 120, 16}, GetResStringColon(3410));
    DRStat = NewChartList(panel, "DRStat", {130, 68, 162, 22});
    FillChartValueList(DRStat, kAggStatistics);
    LBTimeMode = GrfLabel(panel, "LBTimeMode", {8, 96, 284, 16}, GetResStringColon(3417));
    RBModeDate = GrfRadio(panel, "RBModeDate", 8, 114, 284, GetResString(3429));
    RBModeAll = GrfRadio(panel, "RBModeAll", 8, 136, 284, GetResString(3430));
    ConnectBindings();
    ChartDialogEdit(EDList, [this] {
        EditList();
        SetFocusToTreeView();
    });
    // InputList and ShowError can be replaced, for example to answer without a window. InputList
    // receives the current text, changes it in place and returns false when the input is
    // cancelled; EditList does nothing if it is empty.
    InputList = [this](QString& Text) {
        return InputStringDlg(Text, GetResString(3051), false, 0, EDList->mapToGlobal(QPoint(0, 0)));
    };
    ShowError = [](const QString& Message) { ShowMessageDlg(Message, QString(), mtError); };
}

void TYFRM_YDTimeLineAggregation::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* agg = QuarvoCast<TYClass_YDTimeLineAggregation>(FPropQuarvo);
    if (!agg) return;
    EDList->setText(agg->SourceSeries()->GetSeparatedIDs(QLatin1Char(',')));
    ChartCheckWhenNone({RBModeDate}, RBModeAll);
}

// Asks for the series numbers and replaces the stored list. Entering 1,3 over a stored 1,2 clears
// the list, adds 1 and 3, refreshes the field and posts one change code. A cancelled or unchanged
// input posts nothing, and a list that fails to parse reports the offending part and stops before
// Clear.
void TYFRM_YDTimeLineAggregation::EditList()
{
    auto* agg = QuarvoCast<TYClass_YDTimeLineAggregation>(FPropQuarvo);
    if (FInSetup || !agg || !InputList) return;
    const QString before = agg->SourceSeries()->GetSeparatedIDs(QLatin1Char(','));
    QString text = before;
    if (!InputList(text) || text == before) return;
    // The whole list is checked before anything is written: a list that
    // does not parse leaves the stored one as it was.
    QList<qint32> numbers;
    QString bad;
    if (!ParseChartNumberList(text, numbers, &bad)) {
        if (ShowError) ShowError(QStringLiteral("'%1' is not a valid integer value").arg(bad));
        return;
    }
    TYClass_IDList* list = agg->SourceSeries();
    list->Clear();
    list->AddIDs(numbers);
    // The text is read back from the list and not taken from the input, so the field shows what
    // was stored, in the list's own notation.
    InSetupGuard([&] { EDList->setText(list->GetSeparatedIDs(QLatin1Char(','))); });
    PropertyChange(kCalcRecalc);
    // For a stack the tree nodes depend on the source series too, so they are rebuilt after the
    // change is posted. Other statistics need no rebuild here.
    if (agg->StatisticType() == tsm_Stack) RebuildSerie();
}

// Rebuilds from the enclosing series and asks the host to select the edited object again. A frame
// without a host skips it.
void TYFRM_YDTimeLineAggregation::RebuildSerie()
{
    if (IQuarvoFrameHost* host = FrameHost())
        host->RebuildParentNodesAndReselect(FPropQuarvo, TYClass_YDTimeLineSerie::QClass.RegisteredID);
}

void TYFRM_YDTimeLineAggregation::AfterBindingChange(const TGrfBinding& Binding)
{
    // A stack shows the stack graphic below the series.
    if (Binding.Ident == 2) RebuildSerie();
}

void TYFRM_YDTimeLineAggregation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        EDList->setText(QStringLiteral("1,2"));
        DRStat->setCurrentIndex(0);
        RBModeDate->setChecked(true);
    });
}

// ---- Special line ---------------------------------------------------------------------------------

TYFRM_YDTimeLineSpecial::TYFRM_YDTimeLineSpecial(QWidget* Parent) : TYFRM_GrfBoundFrame(kSpecial, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 200);
    LBType = GrfLabel(panel, "LBType", {8, 7, 120, 16}, GetResStringColon(3410));
    DRType = NewChartList(panel, "DRType", {130, 4, 162, 22});
    LBCalc = GrfLabel(panel, "LBCalc", {8, 32, 284, 16}, GetResStringColon(3417));
    RBShow = GrfRadio(panel, "RBShow", 8, 50, 284, GetResString(3419));
    RBFull = GrfRadio(panel, "RBFull", 8, 72, 284, GetResString(3418));
    EDMacro = GrfButtonEdit(panel, "EDMacro", 8, 96, 284);
    EDMacro->setReadOnly(true);
    LBL = GrfLabel(panel, "LBL", {8, 125, 100, 16}, GetResStringColon(3597));
    EDLT = GrfLineEdit(panel, "EDLT", {110, 122, 182, 22});
    CB_Show = GrfCheck(panel, "CB_Show", 8, 148, 140, GetResString(5752));
    CB_Legend = GrfCheck(panel, "CB_Legend", 150, 148, 142, GetResString(1811));
    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(8, 174, 284, 2);
    // The cast holds only as long as the class passed to the factory is the one cast to.
    SubFrameLine = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameLine"), 0, 178));
    // The height follows the embedded line frame, so both are resized after it has been created.
    panel->resize(300, SubFrameLine->BottomEnd());
    resize(300, SubFrameLine->BottomEnd());
    ConnectBindings();
    // Connected before FillTypes fills the list below. The index change this causes is harmless,
    // since no line is set yet and TypeChange returns.
    connect(DRType, &QComboBox::currentIndexChanged, this, [this] { TypeChange(); });
    ChartDialogEdit(EDMacro, [this] { MacroClick(); });
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
    FillTypes();
}

// The choice of types depends on where the line hangs, so the list is rebuilt for each new object.
// FillTypes leaves the first entry current; FillEdits has to run afterwards to select the stored
// type. An object that is not a special line gives the line frame a null property.
void TYFRM_YDTimeLineSpecial::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* line = QuarvoCast<TYClass_YDTimeLineSpecial>(AProperty);
    SubFrameLine->SetPropertyClassObject(line ? line->Line() : nullptr, AParentFrameHandler);
    FBelowSerie = GrfAbove<TYClass_YDTimeLineSerie>(AProperty) != nullptr;
    InSetupGuard([&] { FillTypes(); });
}

// Must run in InSetupGuard once a line is set. Otherwise clearing a filled list would make
// TypeChange store the mean for the empty text, and adding the first entry would store the
// minimum.
void TYFRM_YDTimeLineSpecial::FillTypes()
{
    DRType->clear();
    for (quint8 t : TimeLineSpecialTypes(FBelowSerie))
        DRType->addItem(TimeLineSpecialTypeText(t));
}

void TYFRM_YDTimeLineSpecial::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* line = QuarvoCast<TYClass_YDTimeLineSpecial>(FPropQuarvo);
    if (!line) return;
    const int found = DRType->findText(TimeLineSpecialTypeText(line->SLineType()), Qt::MatchExactly);
    // A stored type missing from the list, such as a macro outside a series, is shown as index 1,
    // the mean. This needs FInSetup set by the caller, or TypeChange would write the shown type
    // back.
    DRType->setCurrentIndex(found >= 0 ? found : 1);
    ChartCheckWhenNone({RBShow}, RBFull);
    EDMacro->setText(line->Macro());
    CB_Legend->setEnabled(line->ShowLine());
    // The caption differs because the same choice is worded differently below a series and outside
    // one.
    RBShow->setText(GetResString(FBelowSerie ? 3419 : 4673));
    Enable();
    SubFrameLine->SetupEdits();
}

// Reads the type from the line and not from the list, so a new type must be stored before this is
// called. The macro field and the calculation choice exclude each other: one is enabled exactly
// when the other is not.
void TYFRM_YDTimeLineSpecial::Enable()
{
    auto* line = QuarvoCast<TYClass_YDTimeLineSpecial>(FPropQuarvo);
    if (!line) return;
    auto* serie = GrfAbove<TYClass_YDTimeLineSerie>(line);
    // Outside a series there is no object-data line, so no macro to edit.
    const bool macro = serie && line->SLineType() == tlsl_macro && serie->SerieType() == gdtlsData;
    EDMacro->setEnabled(macro);
    for (QWidget* w : std::initializer_list<QWidget*>{LBCalc, RBShow, RBFull})
        w->setEnabled(!macro);
}

void TYFRM_YDTimeLineSpecial::TypeChange()
{
    auto* line = QuarvoCast<TYClass_YDTimeLineSpecial>(FPropQuarvo);
    if (FInSetup || !line) return;
    // The type is looked up by text because an index means different types: index 2 is the
    // weighted mean below a series, but the maximum outside one.
    line->SetSLineType(TtlsLine(TimeLineSpecialTypeOfText(DRType->currentText())));
    Enable();
    line->TreeViewUI_RefreshNodeName();
    line->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kCalcRecalc);
}

// The node name is refreshed when the calculation choice changes. A hidden line leaves the legend
// box disabled but keeps its check mark.
void TYFRM_YDTimeLineSpecial::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident == 2) FPropQuarvo->TreeViewUI_RefreshNodeName();
    if (Binding.Ident == 6) CB_Legend->setEnabled(FPropQuarvo->GetPVBoolean(6));
}

// The macro is stored and the change posted only if the editor returns true. The focus goes back
// to the tree in either case, except when the guard at the top returns early.
void TYFRM_YDTimeLineSpecial::MacroClick()
{
    auto* line = QuarvoCast<TYClass_YDTimeLineSpecial>(FPropQuarvo);
    if (FInSetup || !line || !EditMacro) return;
    QString macro = line->Macro();
    const QString caption = GetResString(3165) + QStringLiteral(": ") + line->GetUserClassName();
    if (EditMacro(line, 4, caption, QString(), macro)) {
        InSetupGuard([&] { EDMacro->setText(macro); });
        line->SetMacro(macro);
        PropertyChange(kCalcRecalc);
    }
    SetFocusToTreeView();
}

void TYFRM_YDTimeLineSpecial::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        // Index 1 is the mean, in a list the constructor has already filled.
        DRType->setCurrentIndex(1);
        RBShow->setChecked(true);
        CB_Show->setChecked(true);
        CB_Legend->setChecked(true);
    });
}

// ---- Generator ------------------------------------------------------------------------------------

TYFRM_YDTimeLineGenerator::TYFRM_YDTimeLineGenerator(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kGenerator, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 220);
    LB_HelpText = GrfLabel(panel, "LB_HelpText", {8, 4, 284, 44}, GetResString(10158));
    LB_HelpText->setWordWrap(true);
    LBSourceSerie = GrfLabel(panel, "LBSourceSerie", {8, 55, 80, 16}, GetResStringColon(1746));
    CBDropDownList_SourceSerie = NewChartList(panel, "CBDropDownList_SourceSerie", {90, 52, 202, 22});
    Btn_AssignFromRegression = new TQuarvoButton(panel);
    Btn_AssignFromRegression->setObjectName(QStringLiteral("Btn_AssignFromRegression"));
    Btn_AssignFromRegression->setGeometry(8, 80, 284, 24);
    Btn_AssignFromRegression->setText(GetResString(10160));
    LB_GeneratorFormula = GrfLabel(panel, "LB_GeneratorFormula", {8, 110, 284, 32}, QString());
    LB_GeneratorFormula->setWordWrap(true);
    LB_MasterSource = GrfLabel(panel, "LB_MasterSource", {8, 151, 110, 16}, GetResStringColon(8575));
    CBDropDownList_MasterDataSourceSerie =
        NewChartList(panel, "CBDropDownList_MasterDataSourceSerie", {120, 148, 172, 22});
    LB_x0Coefficient = GrfLabel(panel, "LB_x0Coefficient", {8, 179, 110, 16}, GetResStringColon(10162));
    SpinEdit_X0Coefficient = GrfSpin(panel, "SpinEdit_X0Coefficient", {120, 176, 120, 22}, 6, 0, 0, 1);
    SpinEdit_X0Coefficient->SetEditGeneral(true);
    ConnectBindings();
    // Choosing a source series stores nothing; it only enables the button, and AssignClick does
    // the transfer. The master list below writes at once.
    connect(CBDropDownList_SourceSerie, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) Refresh();
    });
    connect(Btn_AssignFromRegression, &QPushButton::clicked, this, [this] { AssignClick(); });
    connect(CBDropDownList_MasterDataSourceSerie, &QComboBox::currentIndexChanged, this,
            [this] { MasterChange(); });
}

void TYFRM_YDTimeLineGenerator::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* generator = QuarvoCast<TYClass_YDTimeLineGenerator>(FPropQuarvo);
    if (!generator) return;
    QStringList names;
    generator->GetAllRegressionSeriesNames(names);
    CBDropDownList_SourceSerie->clear();
    CBDropDownList_SourceSerie->addItems(names);
    // The source choice is not read from the object, so it starts empty and Refresh disables the
    // button until a series is picked.
    CBDropDownList_SourceSerie->setCurrentIndex(-1);
    generator->GetAllDataSeriesNames(names);
    CBDropDownList_MasterDataSourceSerie->clear();
    CBDropDownList_MasterDataSourceSerie->addItems(names);
    // The stored master is found by its displayed name; if no entry matches, findText gives -1 and
    // the list shows no selection.
    CBDropDownList_MasterDataSourceSerie->setCurrentIndex(CBDropDownList_MasterDataSourceSerie->findText(
        generator->GeneratorMasterSource()->GetUserClassName(), Qt::MatchExactly));
    Refresh();
}

// Brings the button and the formula text in line with the current choice and the generator.
// Without a generator the formula is empty.
void TYFRM_YDTimeLineGenerator::Refresh()
{
    Btn_AssignFromRegression->setEnabled(CBDropDownList_SourceSerie->currentIndex() >= 0);
    auto* generator = QuarvoCast<TYClass_YDTimeLineGenerator>(FPropQuarvo);
    LB_GeneratorFormula->setText(generator ? generator->GeneratorFormula() : QString());
}

void TYFRM_YDTimeLineGenerator::AssignClick()
{
    auto* generator = QuarvoCast<TYClass_YDTimeLineGenerator>(FPropQuarvo);
    if (FInSetup || !generator || CBDropDownList_SourceSerie->currentIndex() < 0) return;
    // Copied before SetupEdits, which refills the list and drops the selection.
    const QString name = CBDropDownList_SourceSerie->currentText();
    generator->AssignFromRegression(name);
    generator->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kCalcRecalc);
    SetupEdits();
    // The set-up empties the choice; the series just taken over stays shown.
    InSetupGuard([&] {
        CBDropDownList_SourceSerie->setCurrentIndex(
            CBDropDownList_SourceSerie->findText(name, Qt::MatchExactly));
    });
    // Needed because the guard above keeps the list's own handler from refreshing, and the button
    // would stay disabled with a series selected.
    Refresh();
}

// Stores the chosen series by name. The FInSetup check matters because refilling the list in
// FillEdits also changes its index, which would overwrite the stored master.
void TYFRM_YDTimeLineGenerator::MasterChange()
{
    auto* generator = QuarvoCast<TYClass_YDTimeLineGenerator>(FPropQuarvo);
    if (FInSetup || !generator) return;
    generator->GeneratorMasterSource()->SetSourceSeriesName(
        CBDropDownList_MasterDataSourceSerie->currentText());
    Refresh();
    PropertyChange(kCalcRecalc);
}

// The list is cleared first so that repeated calls do not pile up sample entries. The first entry
// added to an empty combo box becomes current by itself, so no index is set.
void TYFRM_YDTimeLineGenerator::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBDropDownList_SourceSerie->clear();
        CBDropDownList_SourceSerie->addItem(QStringLiteral("Generator"));
    });
}
