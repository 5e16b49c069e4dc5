/*
 * Fills property frames from a cross section, its object list, its line and its parameters, and
 * writes edits straight back into them. FillEdits copies data into the controls; a handler goes
 * the other way, storing the value first and then calling PropertyChange with a code, so the new
 * data is in place when the code goes out. The handlers that touch data return early while
 * FInSetup is set or the property object is missing, which keeps values set by code from being
 * stored as if typed. The two gateway frames edit nothing and post one message on a click.
 */
#include "ui/logs/frames/section/FRM_Section.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_ElementarBasic.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/section/SectionFrameParts.h"
#include "ui/logs/tools/section/Dlg_CrossSection_ObjectLinkType.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>

// The four classes that declare QUARVO_FRAME in the header each have their QUARVO_FRAME_IMPL line
// here; a new frame needs both.
QUARVO_FRAME_IMPL(TYFRM_Section)
QUARVO_FRAME_IMPL(TYFRM_SectionObjects)
QUARVO_FRAME_IMPL(TYFRM_SectionPoints)
QUARVO_FRAME_IMPL(TYFRM_SectionParams)

bool SectionFinishDialog(QObject*, TYClass_Section&, bool MayChoose, bool& LinkToObjects)
{
    // The owner and the section are ignored. The arguments change places on the way: LinkToObjects
    // goes first and is passed by reference, so the dialog can write the choice back to the
    // caller, and the result is returned unchanged.
    return ShowObjectLinkTypeDialog(LinkToObjects, MayChoose);
}

namespace {

using namespace SectionFrameParts;

QString GatewayCaption(quint32 Part)
{
    // Joins a shared lead text with a colon, one space and the name of the part, so both gateway
    // buttons read alike and differ in the part alone.
    return GetResStringColon(2382) + QLatin1Char(' ') + GetResString(Part);
}

}  // namespace

// ---- The section ----------------------------------------------------------------------------------

TYFRM_Section::TYFRM_Section(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 420);
    LB1 = StepLabel(panel, "P1", 4, QStringLiteral("1)"), 1321);
    LB2 = StepLabel(panel, "P2", 40, QStringLiteral("2)"), 4292);
    LB3 = StepLabel(panel, "P3", 76, QStringLiteral("3)"), 4293);
    LB4 = StepLabel(panel, "P4", 112, QStringLiteral("4)"), 1334);
    BTS = Button(panel, "BTS", QRect(8, 152, 100, 24), GetResString(4299));
    BTO = Button(panel, "BTO", QRect(116, 152, 100, 24), GetResString(2253));
    BTA = Button(panel, "BTA", QRect(8, 182, 208, 24), GetResString(4301));
    BTR = Button(panel, "BTR", QRect(8, 212, 208, 24), GetResString(4615));
    CBKPage = GrfCheck(panel, "CBKPage", 8, 244, 300, GetResString(1368));
    GrfLabel(panel, "LBName", 8, 272, 300, GetResStringColon(2051));
    EDName = GrfLineEdit(panel, "EDName", QRect(8, 290, 324, 22));
    // The static_cast relies on TYFRM_ZReihenfolge::QFrameClass being the class asked for; change
    // the two together. The sub-frame is made before the visibility buttons because their position
    // depends on where it ends.
    ZOrder = static_cast<TYFRM_ZReihenfolge*>(CreatePropertySubFrame(
        TYFRM_ZReihenfolge::QFrameClass, panel, this, QStringLiteral("SubFrameZOrder"), 0, 320));
    // Everything below the order sub-frame hangs on its real height. If it ends at 400, the
    // buttons sit at 405 to 429 and the panel and frame become 435 high, so the 420 given above is
    // a starting size only.
    const int visTop = ZOrder->BottomEnd() + 5;
    BTVis = Button(panel, "BTVis", QRect(8, visTop, 100, 24), GetResString(5938));
    BTUnVis = Button(panel, "BTUnVis", QRect(116, visTop, 100, 24), GetResString(4629));
    panel->resize(kFrameWidth, visTop + 30);
    resize(kFrameWidth, visTop + 30);

    // QLineEdit::textChanged also fires on setText, so this handler depends on the FInSetup test.
    // The clicked signals below fire on user action and not on setChecked.
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    connect(BTS, &QPushButton::clicked, this, [this] { BTSClick(); });
    connect(BTO, &QPushButton::clicked, this, [this] { BTOClick(); });
    connect(BTA, &QPushButton::clicked, this, [this] { BTAClick(); });
    connect(BTR, &QPushButton::clicked, this, [this] { BTRClick(); });
    connect(BTVis, &QPushButton::clicked, this, [this] { BTVisClick(true); });
    connect(BTUnVis, &QPushButton::clicked, this, [this] { BTVisClick(false); });
    connect(CBKPage, &QCheckBox::clicked, this, [this] { CBKPageClick(); });
}

TYClass_Section* TYFRM_Section::Section() const
{
    // Looked up anew on each call, so no pointer is kept that could outlast a change of the
    // property object. The callers test the result for null.
    return QuarvoCast<TYClass_Section>(GetPropertyClassObject());
}

void TYFRM_Section::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class takes the object first, then the order sub-frame gets the same section, not a
    // child of it. Without the second call the sub-frame would go on working with its previous
    // object.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ZOrder->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_Section::FillEdits()
{
    // Besides the values this sets what the user may do now: the start button changes its caption
    // with WorkStarted, breaking up needs CanBreakoff, and the order controls need SchnittBrgC
    // above zero. The sub-frame is filled last, through its own SetupEdits.
    TYClass_Section* s = Section();
    if (!s) return;
    EDName->setText(s->SectionName());
    BTS->setText(GetResString(s->WorkStarted ? 2730 : 4299));
    BTA->setEnabled(s->CanBreakoff());
    ZOrder->setEnabled(s->SectionObjects()->SchnittBrgC() > 0);
    CBKPage->setChecked(s->SectionParams()->KonfigurePage());
    CBKPage->setEnabled(s->AllowPreparePage());
    ZOrder->SetupEdits();
}

void TYFRM_Section::RefreshPropertyFrameData(int Param)
{
    // Both codes refill the whole frame here, unlike in TYFRM_SectionParams, where 8 renews the
    // size texts alone. Other codes are ignored.
    if (Param == 0 || Param == 8) SetupEdits();
}

void TYFRM_Section::EDNameChange()
{
    TYClass_Section* s = Section();
    if (FInSetup || !s) return;
    // Trailing spaces are cut from the stored name only, not from the edit. While the user types
    // "North 2", the step "North " stores "North" and the cursor is left alone. A text of nothing
    // but spaces stores an empty name.
    QString name = EDName->text();
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    s->SetSectionName(name);
    // Runs after SetSectionName, so the layer names are checked against the new name, and before
    // the frame's caption and the change code.
    s->CheckSectionLayerNames();
    RefreshClassName();
    PropertyChange(GrfChange::Modified);
}

void TYFRM_Section::BTSClick()
{
    TYClass_Section* s = Section();
    if (FInSetup || !s) return;
    // One button both starts and stops the work. Only stopping needs the finish dialog, which is
    // passed as a function together with this frame as its owner.
    if (s->WorkStarted)
        s->SectionStop(SectionFinishDialog, this);
    else
        s->SectionStart();
    SetupEdits();
    // WorkStarted is read again instead of being taken as reversed: the code sent follows the
    // state the call really left. If the work is still running after SectionStop, this goes the
    // Construction way.
    if (s->WorkStarted) {
        // The tool window the user needs next: the objects first, then the line.
        if (s->SectionObjects()->Count() == 0)
            SelectTVNode(s->SectionObjects(), false);
        else if (s->SectionPoints()->Count() == 0)
            SelectTVNode(s->SectionPoints(), false);
        // Sent for running work in any case, also when both the objects and the points already
        // exist and no node was selected.
        PropertyChange(GrfSectionChange::Construction);
    } else {
        PropertyChange(GrfSectionChange::Finished);
    }
}

void TYFRM_Section::BTOClick()
{
    TYClass_Section* s = Section();
    if (FInSetup || !s) return;
    // Neither refills the edits nor sends a change code itself; what happens is left to
    // FinishSection, which gets the same dialog function as SectionStop.
    s->FinishSection(true, SectionFinishDialog, this);
}

void TYFRM_Section::BTAClick()
{
    TYClass_Section* s = Section();
    if (FInSetup || !s) return;
    const QString text = GetResString(4302) + QStringLiteral("\n\n") + GetResString(4303) +
                         QStringLiteral("\n\n") + GetResString(5839);
    // "No" is the default button, and any answer other than mrYes returns with nothing changed.
    if (AskMessageDlg(text, GetResString(4301), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return;
    // The section is not broken up here; that is left to whoever handles BreakOff. The button is
    // disabled before the code goes out, so it can't be clicked again meanwhile, and the next
    // FillEdits sets it from CanBreakoff.
    BTA->setEnabled(false);
    PropertyChange(GrfSectionChange::BreakOff);
}

void TYFRM_Section::BTRClick()
{
    if (FInSetup || !Section()) return;
    PropertyChange(GrfSectionChange::RefreshObjects);
}

void TYFRM_Section::BTVisClick(bool Visible)
{
    TYClass_Section* s = Section();
    if (FInSetup || !s) return;
    // The visibility is changed through the operations of the graphic that holds the section.
    // Without such a parent the click does nothing, and no change code is sent from here.
    if (auto* graphic = QuarvoCast<TYClass_Graphic>(s->GetParentClass(TYClass_Graphic::QClass)))
        GraphicOperations(*graphic).SECTION_SetVisibility(s, Visible);
}

void TYFRM_Section::CBKPageClick()
{
    TYClass_Section* s = Section();
    if (FInSetup || !s) return;
    s->SectionParams()->SetKonfigurePage(CBKPage->isChecked());
    // The dimensions matter only when the automatic page is switched on and the line has at least
    // two points. Checked with 2 points sends DimensionChanged; checked with 1 point, or
    // unchecked, sends Modified.
    PropertyChange(CBKPage->isChecked() && s->SectionPoints()->Count() > 1
                       ? GrfSectionChange::DimensionChanged
                       : GrfChange::Modified);
}

// ---- Gateways -------------------------------------------------------------------------------------

TYFRM_SectionObjects::TYFRM_SectionObjects(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // There is no FillEdits for this frame: the caption is fixed at creation and the click only
    // posts the message. The width less 16 leaves a margin of 8 on both sides.
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 40);
    BTS = Button(panel, "BTS", QRect(8, 8, kFrameWidth - 16, 24), GatewayCaption(1408));
    connect(BTS, &QPushButton::clicked, this, [this] { PostTVChangeMsg(); });
}

TYFRM_SectionPoints::TYFRM_SectionPoints(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 40);
    BTS = Button(panel, "BTS", QRect(8, 8, kFrameWidth - 16, 24), GatewayCaption(2776));
    connect(BTS, &QPushButton::clicked, this, [this] { PostTVChangeMsg(); });
}

// ---- Parameters -----------------------------------------------------------------------------------

TYFRM_SectionParams::TYFRM_SectionParams(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 274);
    GrfGroup(panel, "GBS", 4, 4, kFrameWidth - 8, 128, GetResString(3862));
    GrfLabel(panel, "ST4LBHorscale", 12, 26, 80, GetResString(1122));
    GrfLabel(panel, "LB1H", 96, 26, 16, QStringLiteral("1:"));
    ST4REHorScale = GrfSpin(panel, "ST4REHorScale", QRect(112, 22, 90, 22), 0, 1, 100000000, 100, 9);
    ST4LBSLC = GrfLabel(panel, "ST4LBSLC", 208, 26, 120, QString());
    GrfLabel(panel, "ST4LBVerScale", 12, 52, 80, GetResString(1121));
    GrfLabel(panel, "LB1V", 96, 52, 16, QStringLiteral("1:"));
    ST4REVerScale = GrfSpin(panel, "ST4REVerScale", QRect(112, 48, 90, 22), 0, 1, 100000000, 10, 9);
    ST4LBSHC = GrfLabel(panel, "ST4LBSHC", 208, 52, 120, QString());
    CBAltS = GrfCheck(panel, "CBAltS", 12, 78, kFrameWidth - 24, GetResStringColon(2196));
    GrfLabel(panel, "LB1A", 96, 104, 16, QStringLiteral("1:"));
    REScaleAlt = GrfSpin(panel, "REScaleAlt", QRect(112, 100, 90, 22), 0, 1, 100000000, 10, 7);
    GrfGroup(panel, "GBP", 4, 136, kFrameWidth - 8, 56, GetResString(1256));
    GrfLabel(panel, "LBX", 12, 160, 16, QStringLiteral("X:"));
    ST4REPosX = GrfSpin(panel, "ST4REPosX", QRect(30, 156, 90, 22), 2, 0, 0, 1, 8);
    GrfLabel(panel, "LBXcm", 124, 160, 24, QStringLiteral("cm"));
    GrfLabel(panel, "LBY", 160, 160, 16, QStringLiteral("Y:"));
    ST4REPosY = GrfSpin(panel, "ST4REPosY", QRect(178, 156, 90, 22), 2, 0, 0, 1, 8);
    GrfLabel(panel, "LBYcm", 272, 160, 24, QStringLiteral("cm"));
    GrfGroup(panel, "GBPage", 4, 196, kFrameWidth - 8, 72, GetResString(1047));
    CBKPage = GrfCheck(panel, "CBKPage", 12, 216, 300, GetResString(1368));
    ST4Min = GrfLabel(panel, "ST4Min", 12, 242, 40, GetResString(1364));
    ST4LBMinT = GrfLabel(panel, "ST4LBMinT", 56, 242, 270, QString());

    // The spin edits report through GrfOnSpinEdited, the check boxes through clicked. The two
    // position edits share one handler, told apart by the flag: true for X, false for Y.
    GrfOnSpinEdited(ST4REHorScale, this, [this] { ST4REHorScaleChange(); });
    GrfOnSpinEdited(ST4REVerScale, this, [this] { ST4REVerScaleChange(); });
    GrfOnSpinEdited(REScaleAlt, this, [this] { REScaleAltChange(); });
    GrfOnSpinEdited(ST4REPosX, this, [this] { ST4REPosChange(true); });
    GrfOnSpinEdited(ST4REPosY, this, [this] { ST4REPosChange(false); });
    connect(CBAltS, &QCheckBox::clicked, this, [this] { CBAltSClick(); });
    connect(CBKPage, &QCheckBox::clicked, this, [this] { CBKPageClick(); });
}

TYClass_SectionParams* TYFRM_SectionParams::Params() const
{
    return QuarvoCast<TYClass_SectionParams>(GetPropertyClassObject());
}

TYClass_Section* TYFRM_SectionParams::Section() const
{
    TYClass_SectionParams* p = Params();
    // The parameters reach their section through the parent chain. The result may be null even
    // with parameters present, and FillEdits and ShowSizes allow for that.
    return p ? QuarvoCast<TYClass_Section>(p->GetParentClass(TYClass_Section::QClass)) : nullptr;
}

void TYFRM_SectionParams::FillEdits()
{
    TYClass_SectionParams* p = Params();
    if (!p) return;
    // The horizontal scale is rounded for display only, as its edit takes whole numbers: 2500.4
    // shows as 2500 and the stored value is not touched.
    ST4REHorScale->SetValue(double(LogRoundHalfEven(p->HorizontalScale())));
    ST4REVerScale->SetValue(p->ScaleParams()->Scale());
    CBAltS->setChecked(p->UseGroundLevelScale());
    // While the ground level has no scale of its own, the disabled edit shows the vertical scale
    // instead of the stored one.
    REScaleAlt->SetValue(p->UseGroundLevelScale() ? double(p->GroundLevelScale())
                                                  : double(p->ScaleParams()->Scale()));
    REScaleAlt->setEnabled(p->UseGroundLevelScale());
    ST4REPosX->SetValue(LogHundredthsCmShown(p->XPosition()));
    ST4REPosY->SetValue(LogHundredthsCmShown(p->YPosition()));
    CBKPage->setChecked(p->KonfigurePage());
    const TYClass_Section* s = Section();
    // Without a section the page controls stay enabled; with one, AllowPreparePage decides for the
    // box and both labels.
    const bool page = !s || s->AllowPreparePage();
    for (QWidget* w : std::initializer_list<QWidget*>{CBKPage, ST4Min, ST4LBMinT})
        w->setEnabled(page);
    ShowSizes();
}

void TYFRM_SectionParams::ShowSizes()
{
    const TYClass_Section* s = Section();
    // Without a section both sizes count as 0, so the texts are still written and no old values
    // stay on screen. The smallest paper is worked out from the same two numbers.
    const qint32 length = s ? s->SchnittLCMM : 0;
    const qint32 height = s ? s->SchnittHCMM : 0;
    ST4LBSLC->setText(QStringLiteral(" = ") + CmText(length) + QStringLiteral(" cm"));
    ST4LBSHC->setText(QStringLiteral(" = ") + CmText(height) + QStringLiteral(" cm"));
    ST4LBMinT->setText(LogMinimumPaperText(length, height, QLocale().decimalPoint().at(0)));
}

void TYFRM_SectionParams::RefreshPropertyFrameData(int Param)
{
    if (Param == 0)
        SetupEdits();
    else if (Param == 8)
        ShowSizes();
}

void TYFRM_SectionParams::ST4REHorScaleChange()
{
    TYClass_SectionParams* p = Params();
    if (FInSetup || !p) return;
    // The value is passed on as typed, with no rounding here, in contrast to the vertical scale
    // below.
    p->SetHorizontalScale(ST4REHorScale->CheckedValue());
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionParams::ST4REVerScaleChange()
{
    TYClass_SectionParams* p = Params();
    if (FInSetup || !p) return;
    // Rounded first, then limited to 1 to 100000000, so a scale of 0 can't arise and the cast to
    // quint32 always fits. An entry of 0.3 rounds to 0 and is stored as 1.
    const qint64 scale = std::clamp<qint64>(LogRoundHalfEven(ST4REVerScale->CheckedValue()), 1, 100000000);
    p->ScaleParams()->SetScale(quint32(scale));
    // The ground level's own scale shows the vertical one while it is off;
    // its stored value stays.
    if (!p->UseGroundLevelScale()) InSetupGuard([&] { REScaleAlt->SetValue(double(scale)); });
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionParams::CBAltSClick()
{
    TYClass_SectionParams* p = Params();
    if (FInSetup || !p) return;
    p->SetUseGroundLevelScale(CBAltS->isChecked());
    REScaleAlt->setEnabled(CBAltS->isChecked());
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionParams::REScaleAltChange()
{
    TYClass_SectionParams* p = Params();
    if (FInSetup || !p) return;
    p->SetGroundLevelScale(
        quint32(std::clamp<qint64>(LogRoundHalfEven(REScaleAlt->CheckedValue()), 1, 100000000)));
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionParams::ST4REPosChange(bool X)
{
    TYClass_SectionParams* p = Params();
    if (FInSetup || !p) return;
    // The flag picks the edit to read and, below, the setter to call, so the other coordinate
    // keeps its stored value. LogHundredthsCmStored is the counterpart of LogHundredthsCmShown in
    // FillEdits; change them as a pair.
    const qint32 stored = LogHundredthsCmStored((X ? ST4REPosX : ST4REPosY)->Value());
    if (X)
        p->SetXPosition(stored);
    else
        p->SetYPosition(stored);
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionParams::CBKPageClick()
{
    TYClass_SectionParams* p = Params();
    if (FInSetup || !p) return;
    p->SetKonfigurePage(CBKPage->isChecked());
    // Sends DimensionChanged on checking without looking at the number of points, which the same
    // box on the section's own frame does.
    PropertyChange(CBKPage->isChecked() ? GrfSectionChange::DimensionChanged : GrfChange::Modified);
}

void TYFRM_SectionParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display. The guard keeps the spin handlers from writing them into
    // a section that may be attached.
    InSetupGuard([&] {
        ST4REHorScale->SetValue(25000);
        ST4REVerScale->SetValue(100);
        REScaleAlt->SetValue(100);
        REScaleAlt->setEnabled(false);
        ST4REPosX->SetValue(4);
        ST4REPosY->SetValue(5);
        CBKPage->setChecked(true);
        ST4LBMinT->setText(QStringLiteral("A3"));
    });
}
