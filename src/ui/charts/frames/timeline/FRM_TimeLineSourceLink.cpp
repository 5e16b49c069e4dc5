/*
 * Edits one source link of a time line: its source series, time shift, time slots and curve
 * fitting. Most controls are driven by the kLink table, which the base class uses to fill them and
 * to write changes back with their code. The source list stands outside the table, filled in
 * FillEdits and stored by SourceChange. Layout then fits the frame to the state of the link, after
 * filling and after a change to the fitting fields, so it needs the bound values in place before
 * it runs.
 */
#include "ui/charts/frames/timeline/FRM_TimeLineSourceLink.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_TimeLineSourceLink)

namespace {

// Posted for changes that alter the computed result; the table rows and SourceChange share it.
constexpr quint16 kLinkRecalc = GrfChange::RecalculatePictures;

// Each item carries its value; a stored value no item carries shows none.
constexpr TChartListItem kUnits[] = {{3401, tiaxrt_minutes},
                                     {3389, tiaxrt_hours},
                                     {3390, tiaxrt_days},
                                     {3391, tiaxrt_months},
                                     {3392, tiaxrt_years}};
// Unlike the unit lists, which all use kUnits, this table serves one list only.
constexpr TChartListItem kDirections[] = {{10089, tisldir_both}, {10090, tisldir_backward}};
// The order is that of the list, and SetHelpCtrlClassMode relies on the linear fit being first.
constexpr TChartListItem kFits[] = {{1221, cft_LinearFit},
                                    {8547, cft_ParabolFit},
                                    {8548, cft_PolyFit},
                                    {8549, cft_HyperbolFit},
                                    {1282, cft_LogFit}};

// The source list has a handler of its own (the name, the conditional code).
// The fitting buttons post no code of their own: a change only marks.
constexpr TGrfBinding kLink[] = {
    {"TimeShiftValue", 2, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, kLinkRecalc},
    {"CBDropDownList_TimeRange", 3, TGrfBindKind::ValueList, tiaxrt_days, TGrfBindTrim::None, kLinkRecalc},
    {"CBDropDownList_Fitting", 4, TGrfBindKind::ValueList, cft_LinearFit, TGrfBindTrim::None, kLinkRecalc},
    {"RB_AutoFit", 5, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, 0},
    {"RB_UserFit", 5, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, 0},
    {"PolynomGrad", 6, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, kLinkRecalc},
    {"MaxPolynomGrad", 7, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, kLinkRecalc},
    {"TimeSlotValue", 8, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, kLinkRecalc},
    {"CBDropDownList_TimeSlotRange", 9, TGrfBindKind::ValueList, tiaxrt_days, TGrfBindTrim::None,
     kLinkRecalc},
    {"CBDropDownList_TimeSlotDirection", 10, TGrfBindKind::ValueList, tisldir_both, TGrfBindTrim::None,
     kLinkRecalc},
    {"TimeSlotExtendedValue", 11, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, kLinkRecalc},
    {"CBDropDownList_TimeSlotExtendedRange", 12, TGrfBindKind::ValueList, tiaxrt_days, TGrfBindTrim::None,
     kLinkRecalc},
    {"Edit_MultiLinRegrCoeff", 14, TGrfBindKind::RealSpin, 0, TGrfBindTrim::None, kLinkRecalc},
};

// Name must be spelled as in the control's kLink row, because the table refers to controls by this
// text.
QComboBox* NewChartLinkList(QWidget* Parent, const char* Name, const QRect& Rect,
                            std::span<const TChartListItem> Items)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setGeometry(Rect);
    FillChartValueList(box, Items);
    return box;
}

// The strips span the full 300 units of the frame's width from the left edge; only top and height
// differ.
TQuarvoPanel* LinkSubPanel(QWidget* Parent, const char* Name, int Top, int Height)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QString::fromLatin1(Name));
    p->setGeometry(0, Top, 300, Height);
    return p;
}

}  // namespace

std::span<const TGrfBinding> ChartTimeLineSourceLinkBindings()
{
    return kLink;
}

// With one link a new series name leaves the result as it is; from two links on it calls for a
// recalculation. A link whose parent is not a link collection counts as not recomputing.
bool SourceLinkNameRecomputes(const TY_Quarvo& Link)
{
    auto* links = QuarvoCast<TYClass_TimeLineSourceLinks>(Link.ParentQuarvo);
    return links && links->Count() > 1;
}

// The heights add up: panel_Top takes 0 to 30 and Panel_Main the 300 below it, which gives the 330
// of the frame panel. Layout works from these sizes when it shrinks the frame, so a change to one
// of them has to be carried through to the others.
TYFRM_TimeLineSourceLink::TYFRM_TimeLineSourceLink(QWidget* Parent) : TYFRM_GrfBoundFrame(kLink, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 330);
    panel_Top = LinkSubPanel(panel, "panel_Top", 0, 30);
    LBSourceSerie = GrfLabel(panel_Top, "LBSourceSerie", {8, 7, 80, 16}, GetResStringColon(1746));
    CBDropDownList_SourceSerie = new QComboBox(panel_Top);
    CBDropDownList_SourceSerie->setObjectName(QStringLiteral("CBDropDownList_SourceSerie"));
    CBDropDownList_SourceSerie->setGeometry(90, 4, 202, 22);
    Panel_Main = LinkSubPanel(panel, "Panel_Main", 30, 300);
    LBTimeRange = GrfLabel(Panel_Main, "LBTimeRange", {8, 4, 284, 16}, GetResStringColon(8541));
    TimeShiftValue = GrfSpin(Panel_Main, "TimeShiftValue", 8, 22, 80, 0, 0, 0, 1);
    CBDropDownList_TimeRange =
        NewChartLinkList(Panel_Main, "CBDropDownList_TimeRange", {94, 22, 120, 22}, kUnits);
    LBTimeSlot = GrfLabel(Panel_Main, "LBTimeSlot", {8, 48, 284, 16}, GetResStringColon(10088));
    TimeSlotValue = GrfSpin(Panel_Main, "TimeSlotValue", 8, 66, 80, 0, 0, 0, 1);
    CBDropDownList_TimeSlotRange =
        NewChartLinkList(Panel_Main, "CBDropDownList_TimeSlotRange", {94, 66, 120, 22}, kUnits);
    CBDropDownList_TimeSlotDirection =
        NewChartLinkList(Panel_Main, "CBDropDownList_TimeSlotDirection", {8, 92, 206, 22}, kDirections);
    LBTimeSlotExtended =
        GrfLabel(Panel_Main, "LBTimeSlotExtended", {8, 118, 284, 16}, GetResStringColon(10163));
    TimeSlotExtendedValue = GrfSpin(Panel_Main, "TimeSlotExtendedValue", 8, 136, 80, 0, 0, 0, 1);
    CBDropDownList_TimeSlotExtendedRange =
        NewChartLinkList(Panel_Main, "CBDropDownList_TimeSlotExtendedRange", {94, 136, 120, 22}, kUnits);
    LB_Coefficient = GrfLabel(Panel_Main, "LB_Coefficient", {8, 165, 100, 16}, GetResStringColon(10159));
    Edit_MultiLinRegrCoeff = GrfSpin(Panel_Main, "Edit_MultiLinRegrCoeff", 110, 162, 182, 20, 0, 0, 1);
    Edit_MultiLinRegrCoeff->SetEditGeneral(true);
    // The fitting group sits in a panel of its own inside Panel_Main, so hiding Panel_Main hides
    // it as well.
    Panel_Fitting = LinkSubPanel(Panel_Main, "Panel_Fitting", 190, 110);
    Group_Fitting = GrfGroup(Panel_Fitting, "Group_Fitting", 8, 0, 284, 106, GetResStringColon(8546));
    RB_AutoFit = GrfRadio(Group_Fitting, "RB_AutoFit", 8, 18, 120, GetResString(1038));
    RB_UserFit = GrfRadio(Group_Fitting, "RB_UserFit", 140, 18, 136, GetResString(4721));
    CBDropDownList_Fitting =
        NewChartLinkList(Group_Fitting, "CBDropDownList_Fitting", {8, 40, 268, 22}, kFits);
    LB_Polynomgrad = GrfLabel(Group_Fitting, "LB_Polynomgrad", {8, 69, 190, 16}, GetResStringColon(8550));
    PolynomGrad = GrfSpin(Group_Fitting, "PolynomGrad", 200, 66, 50, 0, 3, 5, 1);
    LB_MaxPolynomGrad =
        GrfLabel(Group_Fitting, "LB_MaxPolynomGrad", {8, 87, 190, 16}, GetResStringColon(8551));
    MaxPolynomGrad = GrfSpin(Group_Fitting, "MaxPolynomGrad", 200, 84, 50, 0, 3, 5, 1);
    Group_Fitting->resize(284, 112);
    // This comes after the last control is created, since the rows of kLink name controls from all
    // the panels.
    ConnectBindings();
    // The source list has no row in kLink, so its signal is connected by hand.
    connect(CBDropDownList_SourceSerie, &QComboBox::currentIndexChanged, this, [this] { SourceChange(); });
}

// The base class goes first, because Layout at the end reads the radio buttons it has set.
void TYFRM_TimeLineSourceLink::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* link = QuarvoCast<TYClass_TimeLineSourceLink>(FPropQuarvo);
    if (!link) return;
    QStringList names;
    link->GetAllPossibleSourceSeriesNames(names);
    // Clearing and refilling move the current index and so call SourceChange, which ignores the
    // calls while FInSetup is set.
    CBDropDownList_SourceSerie->clear();
    CBDropDownList_SourceSerie->addItems(names);
    // findText gives -1 for a stored name that is not among the possible series. The list then
    // shows no choice, and the stored name stays because SourceChange returns on a negative index.
    CBDropDownList_SourceSerie->setCurrentIndex(
        CBDropDownList_SourceSerie->findText(link->SourceSeriesName(), Qt::MatchExactly));
    // An unset coefficient shows an empty field, not 0.
    if (!std::isfinite(link->MultiLineRegrCoeff())) Edit_MultiLinRegrCoeff->clear();
    Layout();
}

void TYFRM_TimeLineSourceLink::Layout()
{
    auto* link = QuarvoCast<TYClass_TimeLineSourceLink>(FPropQuarvo);
    if (!link) return;
    // A master source has only its series to choose, so everything below the top strip is hidden.
    const bool master = link->IsMasterSource();
    Panel_Main->setVisible(!master);
    // The frame ends below the last visible part: at 30 for a master source, otherwise at 30 + 300
    // = 330. The inner panel and the frame itself both get this height.
    const int bottom = master ? panel_Top->height() : Panel_Main->y() + Panel_Main->height();
    if (TQuarvoPanel* panel = FindFramePanel()) panel->resize(panel->width(), bottom);
    resize(width(), bottom);
    // The two fitting modes exclude each other. With the user fit the type list is enabled, and
    // the degree only if the type is the polynomial; with the automatic fit only the maximum
    // degree can be edited.
    const bool user = RB_UserFit->isChecked();
    CBDropDownList_Fitting->setEnabled(user);
    // The type is read from the link, not from the list, so a new choice must be stored before
    // Layout is called.
    LB_Polynomgrad->setEnabled(user && link->CurveFitType() == cft_PolyFit);
    PolynomGrad->setEnabled(user && link->CurveFitType() == cft_PolyFit);
    LB_MaxPolynomGrad->setEnabled(RB_AutoFit->isChecked());
    MaxPolynomGrad->setEnabled(RB_AutoFit->isChecked());
    // The coefficient is offered only where a generator lies above the link.
    const bool generator = GrfAbove<TYClass_YDTimeLineGenerator>(link) != nullptr;
    LB_Coefficient->setVisible(generator);
    Edit_MultiLinRegrCoeff->setVisible(generator);
}

void TYFRM_TimeLineSourceLink::AfterBindingChange(const TGrfBinding& Binding)
{
    // Ident 4 is the fit type and 5 the choice between automatic and user fit, shared by two radio
    // rows. They are the only bound values that decide what Layout enables.
    if (Binding.Ident == 4 || Binding.Ident == 5) Layout();
}

void TYFRM_TimeLineSourceLink::SourceChange()
{
    auto* link = QuarvoCast<TYClass_TimeLineSourceLink>(FPropQuarvo);
    // A filling in progress, a missing link or an empty choice must not overwrite the stored name.
    if (FInSetup || !link || CBDropDownList_SourceSerie->currentIndex() < 0) return;
    const QString name = CBDropDownList_SourceSerie->currentText();
    // Choosing the stored series again neither refreshes the tree nor marks the document.
    if (name == link->SourceSeriesName()) return;
    link->SetSourceSeriesName(name);
    // The node is refreshed after the name is set, so that the tree picks up the new one.
    link->TreeViewUI_RefreshNodeName();
    // Naming the series of the only link does not change the result until
    // the calculation runs; the document is still marked, so the name is saved.
    PropertyChange(SourceLinkNameRecomputes(*link) ? kLinkRecalc : quint16(GrfChange::Modified));
}

// Shows sample values without storing them in a link, which is why they are set inside the setup
// guard. The indexes are positions in the tables: 2 is days in kUnits and 0 the linear fit in
// kFits. An item inserted before them would shift the choice shown here.
void TYFRM_TimeLineSourceLink::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        TimeShiftValue->SetValue(0);
        CBDropDownList_TimeRange->setCurrentIndex(2);
        RB_UserFit->setChecked(true);
        CBDropDownList_Fitting->setCurrentIndex(0);
    });
}
