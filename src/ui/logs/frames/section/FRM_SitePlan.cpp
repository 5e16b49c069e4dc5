/*
 * Implements the property frames through which a user edits a site plan: the plan itself, the way
 * to its objects, its parameters, its scenes and the options of its calculation. A constructor
 * builds the controls and connects them, FillEdits copies the bound object into them, and the
 * change handlers write back and report through PropertyChange. Those handlers return at once
 * while FInSetup is set, so that filling the controls is not taken for an edit. The frames keep no
 * pointer to the model; they look the object up at each use and do without it when there is none.
 */
#include "ui/logs/frames/section/FRM_SitePlan.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_ElementarBasic.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/section/SectionFrameParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_SitePlan)
QUARVO_FRAME_IMPL(TYFRM_SiteplanObjects)
QUARVO_FRAME_IMPL(TYFRM_SitePlanParams)
QUARVO_FRAME_IMPL(TYFRM_SiteplanScenes)
QUARVO_FRAME_IMPL(TYFRM_SiteplanScene)
QUARVO_FRAME_IMPL(TYFRM_SiteplanCalculationOptions)

using namespace SectionFrameParts;

// ---- The site plan ---------------------------------------------------------------------------------

TYFRM_SitePlan::TYFRM_SitePlan(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 400);
    P1 = StepLabel(panel, "P1", 4, QStringLiteral("1)"), 1439);
    P2 = StepLabel(panel, "P2", 40, QStringLiteral("2)"), 1449);
    P3 = StepLabel(panel, "P3", 76, QStringLiteral("3)"), 4419);
    P4 = StepLabel(panel, "P4", 112, QStringLiteral("4)"), 1453);
    BTS = Button(panel, "BTS", QRect(8, 152, 100, 24), GetResString(4299));
    BTA = Button(panel, "BTA", QRect(8, 182, 208, 24), GetResString(4489));
    CBKPage = GrfCheck(panel, "CBKPage", 8, 214, 300, GetResString(1368));
    CBUseInLayoutOverview = GrfCheck(panel, "CBUseInLayoutOverview", 8, 238, 300, GetResString(4709));
    GrfLabel(panel, "LBName", 8, 266, 300, GetResStringColon(2051));
    EDName = GrfLineEdit(panel, "EDName", QRect(8, 284, 324, 22));
    // The cast is unchecked. It holds because the frame is requested by the class name of the very
    // type it is cast to, so the two have to be changed together.
    ZOrder = static_cast<TYFRM_ZReihenfolge*>(CreatePropertySubFrame(
        TYFRM_ZReihenfolge::QFrameClass, panel, this, QStringLiteral("SubFrameZOrder"), 0, 314));
    // The height depends on the embedded frame, which is known only once it exists. The panel and
    // the frame itself need the same height.
    panel->resize(kFrameWidth, ZOrder->BottomEnd() + 6);
    resize(kFrameWidth, ZOrder->BottomEnd() + 6);

    // textChanged also fires when FillEdits sets the text, so EDNameChange depends on its FInSetup
    // check. The clicked signals below come from the user alone and not from setChecked.
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    connect(BTS, &QPushButton::clicked, this, [this] { BTSClick(); });
    connect(BTA, &QPushButton::clicked, this, [this] { BTAClick(); });
    connect(CBKPage, &QCheckBox::clicked, this, [this] { CBKPageClick(); });
    connect(CBUseInLayoutOverview, &QCheckBox::clicked, this, [this] { CBUseInLayoutOverviewClick(); });
}

TYClass_SitePlan* TYFRM_SitePlan::Plan() const
{
    return QuarvoCast<TYClass_SitePlan>(GetPropertyClassObject());
}

// The embedded frame for the order edits the same plan and has to be handed every new object as
// well; otherwise it would go on editing the previous one.
void TYFRM_SitePlan::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ZOrder->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_SitePlan::FillEdits()
{
    TYClass_SitePlan* p = Plan();
    if (!p) return;
    EDName->setText(p->SitePlanName());
    // The same button starts and stops the work, so its caption follows the state of the plan.
    // BTSClick runs the set-up again for this reason.
    BTS->setText(GetResString(p->WorkStarted ? 2730 : 4299));
    BTA->setEnabled(p->CanBreakoff());
    CBKPage->setChecked(p->SitePlanParams()->KonfigurePage());
    CBKPage->setEnabled(p->AllowPreparePage());
    CBUseInLayoutOverview->setChecked(p->UseInLayoutOverview());
    // The embedded frame fills its own controls, after this frame has filled the others.
    ZOrder->SetupEdits();
}

// Reacts to 0 and 9 with a full set-up and ignores other values.
void TYFRM_SitePlan::RefreshPropertyFrameData(int Param)
{
    if (Param == 0 || Param == 9) SetupEdits();
}

void TYFRM_SitePlan::EDNameChange()
{
    TYClass_SitePlan* p = Plan();
    if (FInSetup || !p) return;
    // Only blanks at the end are dropped, and the edit keeps its own text. Someone typing "Plan A"
    // can therefore enter the space before the next letter without losing it.
    p->SetSitePlanName(RightTrimmed(EDName->text()));
    // Has to follow the storing of the name, so that the layers are checked against the new one.
    p->CheckSitePlanLayers(nullptr);
    RefreshClassName();
    PropertyChange(GrfChange::Modified);
}

void TYFRM_SitePlan::BTSClick()
{
    TYClass_SitePlan* p = Plan();
    if (FInSetup || !p) return;
    // Switches the state over. WorkStarted is read only afterwards, where it tells which of the
    // two has just happened.
    p->SitePlanStartStop();
    SetupEdits();
    if (p->WorkStarted) {
        // Without objects the user needs the objects window first.
        if (p->SitePlanObjects()->Count() == 0) SelectTVNode(p->SitePlanObjects(), false);
        PropertyChange(GrfSitePlanChange::Construction);
    } else {
        PropertyChange(GrfSitePlanChange::Finished);
    }
}

// Asks first and then only posts the code. The plan is not broken up here; that is left to the
// receiver of BreakOff.
void TYFRM_SitePlan::BTAClick()
{
    if (FInSetup || !Plan()) return;
    const QString text = GetResString(4569) + QStringLiteral("\n\n") + GetResString(4570) +
                         QStringLiteral("\n\n") + GetResString(5839);
    // No is the default, and any result other than Yes, such as closing the box, leaves everything
    // as it was.
    if (AskMessageDlg(text, GetResString(4489), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return;
    PropertyChange(GrfSitePlanChange::BreakOff);
    // Closed directly, without a set-up. The next FillEdits asks the plan again through
    // CanBreakoff.
    BTA->setEnabled(false);
}

void TYFRM_SitePlan::CBKPageClick()
{
    TYClass_SitePlan* p = Plan();
    if (FInSetup || !p) return;
    p->SitePlanParams()->SetKonfigurePage(CBKPage->isChecked());
    // The page has to be worked out anew only if the box was switched on and the plan has objects.
    // Switched on with 0 objects, or switched off, it merely marks the document as modified.
    PropertyChange(CBKPage->isChecked() && p->SitePlanObjects()->Count() > 0 ? GrfSitePlanChange::ScaleChanged
                                                                             : GrfChange::Modified);
}

void TYFRM_SitePlan::CBUseInLayoutOverviewClick()
{
    TYClass_SitePlan* p = Plan();
    if (FInSetup || !p) return;
    p->SetUseInLayoutOverview(CBUseInLayoutOverview->isChecked());
    PropertyChange(GrfChange::Modified);
}

// ---- The objects' gateway --------------------------------------------------------------------------

TYFRM_SiteplanObjects::TYFRM_SiteplanObjects(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 40);
    BTS = Button(panel, "BTS", QRect(8, 8, kFrameWidth - 16, 24),
                 GetResStringColon(2397) + QLatin1Char(' ') + GetResString(1408));
    // The gateway edits nothing; its button only sends the tree message.
    connect(BTS, &QPushButton::clicked, this, [this] { PostTVChangeMsg(); });
}

// ---- Parameters ------------------------------------------------------------------------------------

TYFRM_SitePlanParams::TYFRM_SitePlanParams(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 330);
    GBSize = GrfGroup(panel, "GBSize", 4, 4, kFrameWidth - 8, 48, GetResString(3045));
    RBSizeScale = GrfRadio(GBSize, "RBSizeScale", 8, 20, 150, GetResString(4702));
    RBSizePaper = GrfRadio(GBSize, "RBSizePaper", 160, 20, 170, GetResString(4703));
    GBS = GrfGroup(panel, "GBS", 4, 56, kFrameWidth - 8, 110, GetResString(4702));

    // This panel and PNSize lie on the same rectangle of the group. ShowSizeOption shows one and
    // hides the other, so their positions and sizes should stay equal.
    PNScale = new TQuarvoPanel(GBS);
    PNScale->setObjectName(QStringLiteral("PNScale"));
    PNScale->setGeometry(4, 18, kFrameWidth - 16, 88);
    GrfLabel(PNScale, "LB1", 8, 6, 16, QStringLiteral("1:"));
    // The range starts at 1, because a scale of 1:0 has no meaning.
    EdMapScale = GrfSpin(PNScale, "EdMapScale", QRect(26, 2, 100, 22), 0, 1, 100000000, 100, 9);
    GrfLabel(PNScale, "LBX", 8, 34, 60, GetResString(1050));
    ST4LBSLC = GrfLabel(PNScale, "ST4LBSLC", 70, 34, 150, QString());
    GrfLabel(PNScale, "LBY", 8, 56, 60, GetResString(1051));
    ST4LBSHC = GrfLabel(PNScale, "ST4LBSHC", 70, 56, 150, QString());

    PNSize = new TQuarvoPanel(GBS);
    PNSize->setObjectName(QStringLiteral("PNSize"));
    PNSize->setGeometry(4, 18, kFrameWidth - 16, 88);
    GrfLabel(PNSize, "LBB", 8, 6, 60, GetResStringColon(1050));
    // Shown in centimetres with two decimals, which matches the stored hundredths of a centimetre.
    EDWidth = GrfSpin(PNSize, "EDWidth", QRect(70, 2, 90, 22), 2, 1, 100000, 1, 8);
    GrfLabel(PNSize, "LBBcm", 164, 6, 24, QStringLiteral("cm"));
    GrfLabel(PNSize, "LBH", 8, 32, 60, GetResStringColon(1051));
    EDHeight = GrfSpin(PNSize, "EDHeight", QRect(70, 28, 90, 22), 2, 1, 100000, 1, 8);
    GrfLabel(PNSize, "LBHcm", 164, 32, 24, QStringLiteral("cm"));
    GrfLabel(PNSize, "LM", 196, 6, 50, GetResStringColon(1120));
    LBSizeScale = GrfLabel(PNSize, "LBSizeScale", 246, 6, 80, QString());
    GrfLabel(PNSize, "LBC", 8, 60, 110, GetResStringColon(4705));
    EDSConstrains = GrfLineEdit(PNSize, "EDSConstrains", QRect(120, 56, 120, 22));

    GrfGroup(panel, "GBPosScale", 4, 170, kFrameWidth - 8, 56, GetResString(1256));
    GrfLabel(panel, "LBPX", 12, 194, 16, QStringLiteral("X:"));
    ST4REPosX = GrfSpin(panel, "ST4REPosX", QRect(30, 190, 90, 22), 2, -1000000, 1000000, 1, 8);
    GrfLabel(panel, "LBXcm", 124, 194, 24, QStringLiteral("cm"));
    GrfLabel(panel, "LBPY", 160, 194, 16, QStringLiteral("Y:"));
    ST4REPosY = GrfSpin(panel, "ST4REPosY", QRect(178, 190, 90, 22), 2, -1000000, 1000000, 1, 8);
    GrfLabel(panel, "LBYcm", 272, 194, 24, QStringLiteral("cm"));
    GrfGroup(panel, "GBPage", 4, 230, kFrameWidth - 8, 72, GetResString(1047));
    CBKPage = GrfCheck(panel, "CBKPage", 12, 250, 300, GetResString(1368));
    ST4Min = GrfLabel(panel, "ST4Min", 12, 276, 40, GetResString(1364));
    ST4LBMinT = GrfLabel(panel, "ST4LBMinT", 56, 276, 270, QString());

    GrfOnSpinEdited(EdMapScale, this, [this] { EdMapScaleChange(); });
    // Each radio button passes its own fixed choice, so the handler need not ask which of the two
    // is checked.
    OnRadio(RBSizeScale, this, [this] { RBSizeClick(false); });
    OnRadio(RBSizePaper, this, [this] { RBSizeClick(true); });
    GrfOnSpinEdited(EDWidth, this, [this] { EDSizeChange(true); });
    GrfOnSpinEdited(EDHeight, this, [this] { EDSizeChange(false); });
    // textEdited fires only for the user's typing, not for the setText in FillEdits, unlike the
    // textChanged used for the names.
    connect(EDSConstrains, &QLineEdit::textEdited, this, [this] { EDSConstrainsChange(); });
    GrfOnSpinEdited(ST4REPosX, this, [this] { ST4REPosChange(true); });
    GrfOnSpinEdited(ST4REPosY, this, [this] { ST4REPosChange(false); });
    connect(CBKPage, &QCheckBox::clicked, this, [this] { CBKPageClick(); });
}

TYClass_SitePlanParams* TYFRM_SitePlanParams::Params() const
{
    return QuarvoCast<TYClass_SitePlanParams>(GetPropertyClassObject());
}

// Finds the plan through the parents of the parameters. It is null without parameters or when they
// belong to no plan, so the callers have to cope with parameters that stand alone.
TYClass_SitePlan* TYFRM_SitePlanParams::Plan() const
{
    TYClass_SitePlanParams* p = Params();
    return p ? QuarvoCast<TYClass_SitePlan>(p->GetParentClass(TYClass_SitePlan::QClass)) : nullptr;
}

// Brings the group title, the visible panel and the page controls into line with the stored
// choice. It reads the model and not the radio buttons, so the choice has to be stored before the
// call.
void TYFRM_SitePlanParams::ShowSizeOption()
{
    const TYClass_SitePlanParams* p = Params();
    const bool paper = p && p->DefineMapSize();
    GBS->setTitle(GetResString(paper ? 4703 : 4702));
    PNScale->setVisible(!paper);
    PNSize->setVisible(paper);
    const TYClass_SitePlan* plan = Plan();
    // Only a plan that refuses the page preparation closes these controls; without a plan they
    // stay open.
    const bool page = !plan || plan->AllowPreparePage();
    for (QWidget* w : std::initializer_list<QWidget*>{CBKPage, ST4Min, ST4LBMinT})
        w->setEnabled(page);
}

// Shows the scale that results from the paper size, as a whole number. Without parameters it reads
// "1: 0".
void TYFRM_SitePlanParams::ShowSizeScale()
{
    const TYClass_SitePlanParams* p = Params();
    LBSizeScale->setText(QStringLiteral("1: ") + QString::number(p ? LogRoundHalfEven(p->MapScale()) : 0));
}

void TYFRM_SitePlanParams::FillEdits()
{
    TYClass_SitePlanParams* p = Params();
    if (!p) return;
    (p->DefineMapSize() ? RBSizePaper : RBSizeScale)->setChecked(true);
    // Only the display is rounded. A calculated scale keeps its fraction in the parameters until
    // someone edits it here.
    EdMapScale->SetValue(double(LogRoundHalfEven(p->MapScale())));
    EDWidth->SetValue(LogHundredthsCmShown(p->MapSizeX()));
    EDHeight->SetValue(LogHundredthsCmShown(p->MapSizeY()));
    EDSConstrains->setText(p->MapScaleConstrains());
    ST4REPosX->SetValue(LogHundredthsCmShown(p->XPosition()));
    ST4REPosY->SetValue(LogHundredthsCmShown(p->YPosition()));
    CBKPage->setChecked(p->KonfigurePage());
    // The labels derived from parameters and plan come last; they read the model and not the edits
    // filled above.
    ShowSizeScale();
    ShowSizeOption();
    ShowSizes();
}

// Writes the plan's own size and the smallest paper for it. Without a plan both measures count as
// 0.
void TYFRM_SitePlanParams::ShowSizes()
{
    const TYClass_SitePlan* plan = Plan();
    const TYClass_SitePlanParams* p = Params();
    const qint32 length = plan ? plan->PlanLCMM : 0;
    const qint32 height = plan ? plan->PlanHCMM : 0;
    ST4LBSLC->setText(QStringLiteral(" = ") + CmText(length) + QStringLiteral(" cm"));
    ST4LBSHC->setText(QStringLiteral(" = ") + CmText(height) + QStringLiteral(" cm"));
    // The paper holds the plan at its position; beyond A0 the plan's own size is told.
    const qint32 x = p ? p->XPosition() : 0, y = p ? p->YPosition() : 0;
    // With a plan of 2500 by 1000 hundredths of a centimetre at position 250, 100, the paper has
    // to hold 2750 by 1100. A length of 0 is passed on as 0 whatever the X position, so that an
    // empty plan does not get a width from its offset alone.
    ST4LBMinT->setText(LogMinimumPaperText(length == 0 ? 0 : length + x, height + y,
                                           QLocale().decimalPoint().at(0), length, height));
}

// 0 fills the whole frame again. 9 renews only the labels for the sizes, so an edit the user is
// working in keeps its content.
void TYFRM_SitePlanParams::RefreshPropertyFrameData(int Param)
{
    if (Param == 0)
        SetupEdits();
    else if (Param == 9)
        ShowSizes();
}

void TYFRM_SitePlanParams::EdMapScaleChange()
{
    TYClass_SitePlanParams* p = Params();
    if (FInSetup || !p) return;
    // The scale is given here and not derived, so unlike the edits of the paper size this one does
    // not call CalculateAutoScale.
    p->SetMapScale(EdMapScale->CheckedValue());
    PropertyChange(GrfSitePlanChange::ScaleChanged);
}

// Changes between a given scale and a given paper size, and carries the present value over to the
// side that becomes active.
void TYFRM_SitePlanParams::RBSizeClick(bool Paper)
{
    TYClass_SitePlanParams* p = Params();
    if (FInSetup || !p) return;
    TYClass_SitePlan* plan = Plan();
    // Stored before anything else, since both the calculation and ShowSizeOption work from the
    // parameters.
    p->SetDefineMapSize(Paper);
    if (Paper) {
        // The plan's present paper size: the scale does not jump.
        if (plan) {
            p->SetMapSizeX(plan->PlanLCMM);
            p->SetMapSizeY(plan->PlanHCMM);
        }
        // Setting the edits must not count as typing. Under the guard EDSizeChange returns at
        // once, which avoids a second calculation and a second code. The values are read back from
        // the parameters, so the edits are also right when there is no plan.
        InSetupGuard([&] {
            EDWidth->SetValue(LogHundredthsCmShown(p->MapSizeX()));
            EDHeight->SetValue(LogHundredthsCmShown(p->MapSizeY()));
        });
        // Needs the new choice and both sizes in place. The label is renewed after it because it
        // shows the result.
        if (plan) plan->CalculateAutoScale();
        ShowSizeScale();
    } else {
        // On the way back the edit takes over the scale last in use, so the plan keeps its size
        // until the user types another one.
        InSetupGuard([&] { EdMapScale->SetValue(double(LogRoundHalfEven(p->MapScale()))); });
    }
    ShowSizes();
    PropertyChange(GrfSitePlanChange::ScaleChanged);
    ShowSizeOption();
}

// One handler for both edits; Width selects the edit that is read as well as the measure that is
// stored. The other measure stays as it is.
void TYFRM_SitePlanParams::EDSizeChange(bool Width)
{
    TYClass_SitePlanParams* p = Params();
    if (FInSetup || !p) return;
    // Centimetres become hundredths, so 12.34 is stored as 1234.
    const qint32 stored = LogHundredthsCmStored((Width ? EDWidth : EDHeight)->CheckedValue());
    if (Width)
        p->SetMapSizeX(stored);
    else
        p->SetMapSizeY(stored);
    // The scale follows from the paper size and has to be worked out after the new size is stored,
    // before the label shows it. The label for the minimum paper is not touched here; it follows
    // with refresh 9.
    if (TYClass_SitePlan* plan = Plan()) plan->CalculateAutoScale();
    ShowSizeScale();
    PropertyChange(GrfSitePlanChange::ScaleChanged);
}

void TYFRM_SitePlanParams::EDSConstrainsChange()
{
    TYClass_SitePlanParams* p = Params();
    if (FInSetup || !p) return;
    // Blanks at both ends are dropped before the text is stored, and only then is the scale
    // calculated under the new constraint.
    p->SetMapScaleConstrains(EDSConstrains->text().trimmed());
    if (TYClass_SitePlan* plan = Plan()) plan->CalculateAutoScale();
    ShowSizeScale();
    PropertyChange(GrfSitePlanChange::ScaleChanged);
}

// The plan takes both coordinates in one call, so the handler has to supply the one that was not
// edited too.
void TYFRM_SitePlanParams::ST4REPosChange(bool X)
{
    TYClass_SitePlanParams* p = Params();
    if (FInSetup || !p) return;
    const qint32 stored = LogHundredthsCmStored((X ? ST4REPosX : ST4REPosY)->CheckedValue());
    // The other coordinate comes from the parameters, not from its edit, so text still being typed
    // there has no effect. With 2.5 entered for X and a stored Y of 100, the plan is moved to 250,
    // 100.
    const qint32 x = X ? stored : p->XPosition();
    const qint32 y = X ? p->YPosition() : stored;
    if (TYClass_SitePlan* plan = Plan()) {
        plan->SetSitePlanPosition(x, y);
    } else {
        // Parameters without a plan have no elements to move, so storing the position is enough.
        p->SetXPosition(x);
        p->SetYPosition(y);
    }
    PropertyChange(GrfChange::Modified);
    // The plan moved its elements: the page shows them at their new place.
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SitePlanParams::CBKPageClick()
{
    TYClass_SitePlanParams* p = Params();
    if (FInSetup || !p) return;
    p->SetKonfigurePage(CBKPage->isChecked());
    // Switching on asks for a new layout whether or not the plan has objects, while the box for
    // the same setting in the plan's frame looks at their number first.
    PropertyChange(CBKPage->isChecked() ? GrfSitePlanChange::ScaleChanged : GrfChange::Modified);
}

void TYFRM_SitePlanParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // An object may be bound in help mode. The guard keeps the handlers from writing the
    // demonstration values into it.
    InSetupGuard([&] {
        RBSizeScale->setChecked(true);
        EdMapScale->SetValue(25000);
        ST4REPosX->SetValue(5);
        ST4REPosY->SetValue(10);
        CBKPage->setChecked(true);
        GBS->setTitle(GetResString(4702));
        // The panels are set directly, because ShowSizeOption would follow the bound parameters
        // instead of the demonstration.
        PNScale->setVisible(true);
        PNSize->setVisible(false);
    });
}

// ---- The scene list --------------------------------------------------------------------------------

TYFRM_SiteplanScenes::TYFRM_SiteplanScenes(QWidget* Parent)
    : TYFRM_SceneSetFrame(kSitePlanScenarioFilterRes, "SiteplanScenes", Parent)
{
}

TYClass_SitePlanScenes* TYFRM_SiteplanScenes::Scenes() const
{
    return QuarvoCast<TYClass_SitePlanScenes>(GetPropertyClassObject());
}

// Reads the file into a separate set and touches the plan only when that has succeeded and brought
// at least one scene. Each return of false therefore leaves the present scenes as they were.
bool TYFRM_SiteplanScenes::LoadScenesFromFile(const QString& FileName)
{
    TYClass_SitePlanScenes* scenes = Scenes();
    if (FInSetup || !scenes) return false;
    // The plan owns the layers that have to be renewed together with the scenes, so a set without
    // a plan is not loaded.
    auto* plan = QuarvoCast<TYClass_SitePlan>(scenes->GetParentClass(TYClass_SitePlan::QClass));
    if (!plan) return false;
    // Both are declared outside the inner block because they are needed after its guard object has
    // gone: the set for the replacing, the exception for the message.
    QuarvoPtr<TYClass_SitePlanScenes> loaded;
    std::exception_ptr failure;
    {
        // Read as stored; the message of a refused file comes after, so that
        // nothing its event loop makes meanwhile is read without its defaults.
        const TSitePlanScenesAsStored asStored;
        // Created inside the guarded block, so the new set itself and not just its reading falls
        // under the setting.
        loaded = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
        try {
            loaded->LoadQuarvoClassFromFile(FileName, true);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        ShowErrorMessage(failure);
        return false;
    }
    // A readable file without scenes is turned away without a message; the caller learns of it
    // only from the result.
    if (loaded->Count() == 0) return false;
    // The elements and layers of the scenes that go leave the page first.
    plan->BeforeDelete();
    ReplaceScenes(*scenes, *loaded);
    // Has to follow the replacing: the layer IDs still belong to the scenes that went. They are
    // reset first, and then the check provides layers for the new scenes.
    plan->ResetLayerIDs();
    plan->CheckSitePlanLayers(nullptr);
    // One code for the whole exchange, posted when scenes and layers fit together again.
    PropertyChange(GrfSitePlanChange::ScenesAddedOrDeleted);
    return true;
}

// ---- One scene -------------------------------------------------------------------------------------

TYFRM_SiteplanScene::TYFRM_SiteplanScene(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 120);
    GrfGroup(panel, "GBName", 4, 4, kFrameWidth - 8, 50, GetResString(2051));
    EDName = GrfLineEdit(panel, "EDName", QRect(12, 24, 220, 22));
    CBVisible = GrfCheck(panel, "CBVisible", 240, 25, 90, GetResString(5938));
    GBOffset = GrfGroup(panel, "GBOffset", 4, 58, kFrameWidth - 8, 56, GetResString(1358));
    GrfLabel(GBOffset, "LBOX", 8, 26, 16, QStringLiteral("X:"));
    // The offsets are 16-bit tenths: the edits end where they still hold.
    EdOX = GrfSpin(GBOffset, "EdOX", QRect(26, 22, 90, 22), 1, -3276.8, 3276.7, 1);
    GrfLabel(GBOffset, "LBOXmm", 120, 26, 30, QStringLiteral("mm"));
    GrfLabel(GBOffset, "LBOY", 160, 26, 16, QStringLiteral("Y:"));
    EdOY = GrfSpin(GBOffset, "EdOY", QRect(178, 22, 90, 22), 1, -3276.8, 3276.7, 1);
    GrfLabel(GBOffset, "LBOYmm", 272, 26, 30, QStringLiteral("mm"));

    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    connect(CBVisible, &QCheckBox::clicked, this, [this] { CBVisibleClick(); });
    GrfOnSpinEdited(EdOX, this, [this] { EdOffsetChange(true); });
    GrfOnSpinEdited(EdOY, this, [this] { EdOffsetChange(false); });
}

TYClass_SitePlanScene* TYFRM_SiteplanScene::Scene() const
{
    return QuarvoCast<TYClass_SitePlanScene>(GetPropertyClassObject());
}

void TYFRM_SiteplanScene::FillEdits()
{
    TYClass_SitePlanScene* s = Scene();
    if (!s) return;
    EDName->setText(s->SceneName());
    CBVisible->setChecked(s->Visible());
    EdOX->SetValue(LogTenthsMmShown(s->OffsetX()));
    EdOY->SetValue(LogTenthsMmShown(s->OffsetY()));
    // A line scene takes no offset here. The controls are set in both directions, because the same
    // frame may be filled again for a scene of another type.
    const bool line = s->SceneType() == YLOT_DrawLine;
    GBOffset->setEnabled(!line);
    EdOX->setEnabled(!line);
    EdOY->setEnabled(!line);
}

void TYFRM_SiteplanScene::EDNameChange()
{
    TYClass_SitePlanScene* s = Scene();
    if (FInSetup || !s) return;
    s->SetSceneName(RightTrimmed(EDName->text()));
    RefreshClassName();
    // Only the layer of this scene is checked, after its new name is stored. A scene that belongs
    // to no plan skips the step.
    if (auto* plan = QuarvoCast<TYClass_SitePlan>(s->GetParentClass(TYClass_SitePlan::QClass)))
        plan->CheckSceneLayer(*s);
    PropertyChange(GrfChange::Modified);
}

void TYFRM_SiteplanScene::CBVisibleClick()
{
    TYClass_SitePlanScene* s = Scene();
    if (FInSetup || !s) return;
    s->SetVisible(CBVisible->isChecked());
    PropertyChange(GrfSitePlanChange::SceneVisibility);
}

// One handler for both offsets; X selects the edit and the setter.
void TYFRM_SiteplanScene::EdOffsetChange(bool X)
{
    TYClass_SitePlanScene* s = Scene();
    if (FInSetup || !s) return;
    // Millimetres become tenths, so 2.5 is stored as 25. The range of the edits, -3276.8 to
    // 3276.7, corresponds to -32768 to 32767, exactly what 16 bits hold.
    const qint16 stored = LogTenthsMmStored16((X ? EdOX : EdOY)->CheckedValue());
    if (X)
        s->SetOffsetX(stored);
    else
        s->SetOffsetY(stored);
    // The code depends on what moves: a scene with a frame reports the frame's offset, one without
    // reports that of its objects.
    PropertyChange(s->Frame() ? GrfSitePlanChange::FrameOffset : GrfSitePlanChange::ObjectsOffset);
}

void TYFRM_SiteplanScene::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // setText raises textChanged, so without the guard the demonstration name would be stored as
    // the name of a bound scene.
    InSetupGuard([&] {
        EDName->setText(GetResString(1360));
        CBVisible->setChecked(true);
    });
}

// ---- Calculation options ---------------------------------------------------------------------------

TYFRM_SiteplanCalculationOptions::TYFRM_SiteplanCalculationOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 150);
    CBIgnoreLimits = GrfCheck(panel, "CBIgnoreLimits", 8, 6, 320, GetResString(1470));
    CBIgnoreOverlapping = GrfCheck(panel, "CBIgnoreOverlapping", 8, 30, 320, GetResString(1471));
    GrfLabel(panel, "LBA", 8, 58, 320, GetResStringColon(1472));
    CBTickToSymbolCenter = GrfCheck(panel, "CBTickToSymbolCenter", 16, 78, 310, GetResString(1474));
    CBTextAlignToTick = GrfCheck(panel, "CBTextAlignToTick", 16, 100, 310, GetResString(3290));
    GrfLabel(panel, "LBML", 16, 126, 90, GetResStringColon(1473));
    EDML = GrfSpin(panel, "EDML", QRect(110, 122, 60, 22), 0, 1, 50, 1);
    GrfLabel(panel, "LBMLmm", 174, 126, 30, QStringLiteral("mm"));

    // The four boxes and the spin edit share one handler, which does not need to know which of
    // them was changed.
    for (TQuarvoCheckBox* box :
         {CBIgnoreLimits, CBIgnoreOverlapping, CBTickToSymbolCenter, CBTextAlignToTick})
        connect(box, &QCheckBox::clicked, this, [this] { Changed(); });
    GrfOnSpinEdited(EDML, this, [this] { Changed(); });
}

// The bound object is not the parameters themselves, so they are looked up through its parents.
// Both FillEdits and Changed go through here and therefore work on the same object.
TYClass_SitePlanParams* TYFRM_SiteplanCalculationOptions::Params() const
{
    TY_Quarvo* o = GetPropertyClassObject();
    return o ? QuarvoCast<TYClass_SitePlanParams>(o->GetParentClass(TYClass_SitePlanParams::QClass))
             : nullptr;
}

void TYFRM_SiteplanCalculationOptions::FillEdits()
{
    const TYClass_SitePlanParams* p = Params();
    if (!p) return;
    CBIgnoreLimits->setChecked(p->CTPIgnoreLimits());
    CBIgnoreOverlapping->setChecked(p->CTPIgnoreOverlapping());
    CBTickToSymbolCenter->setChecked(p->CTPTickToSymbolCenter());
    CBTextAlignToTick->setChecked(p->CTPTextAlignToTick());
    EDML->SetValue(p->CTPMaxTickLen());
}

// Writes all five options whichever control was used. This relies on FillEdits having filled every
// control beforehand; a control left unfilled would overwrite its stored value with the next click
// on another one.
void TYFRM_SiteplanCalculationOptions::Changed()
{
    if (FInSetup) return;
    if (TYClass_SitePlanParams* p = Params()) {
        p->SetCTPIgnoreLimits(CBIgnoreLimits->isChecked());
        p->SetCTPIgnoreOverlapping(CBIgnoreOverlapping->isChecked());
        p->SetCTPTickToSymbolCenter(CBTickToSymbolCenter->isChecked());
        p->SetCTPTextAlignToTick(CBTextAlignToTick->isChecked());
        // The edit's range of 1 to 50 fits the 16 bits of the stored value, so the cast loses
        // nothing.
        p->SetCTPMaxTickLen(quint16(EDML->CheckedIntValue()));
    }
    PropertyChange(GrfSitePlanChange::CalculationOptions);
}

void TYFRM_SiteplanCalculationOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Only these three controls get demonstration values; the boxes for limits and overlapping
    // keep their state. The guard stops Changed from storing any of it.
    InSetupGuard([&] {
        EDML->SetValue(15);
        CBTickToSymbolCenter->setChecked(true);
        CBTextAlignToTick->setChecked(true);
    });
}
