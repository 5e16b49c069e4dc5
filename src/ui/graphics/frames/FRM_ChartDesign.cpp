/*
 * Lets the user edit a chart's own texts and symbols, and the switch and font of its text labels,
 * by reading and writing numbered properties of the bound object. Binding an object also looks up
 * the chart above it, which later decides whether absolute coordinates are offered and converts
 * positions. Filling copies the properties into the controls. A change runs the other way: the
 * handler stores the value, then posts a change code. The edit handlers return at once while
 * FInSetup is set or no object is bound, so values shown by the code are not taken for input.
 */
#include "ui/graphics/frames/FRM_ChartDesign.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/elements/IQuarvoChartDesign.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_SimpleText.h"

#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_UserText)
QUARVO_FRAME_IMPL(TYFRM_UserSymbol)
QUARVO_FRAME_IMPL(TYFRM_TextDrawOption)

namespace {

// Controls that span the panel keep a margin inside this width: a check box starts at 8 and is 340
// - 16 = 324 wide, which leaves 8 on the right.
constexpr int kDesignFrameWidth = 340;
// The idents both designs share.
constexpr quint8 kDesignName = 1;
// The position idents are the same for texts and symbols, but the idents after them are not: 7 is
// the clipping of a text and the absolute flag of a symbol. That is why the base class takes those
// two through its constructor.
constexpr quint8 kDesignX = 2;
constexpr quint8 kDesignY = 3;

// Without limits: the frames set the limits and steps they need.
TQuarvoSpinEdit* DesignSpin(QWidget* Parent, const char* Name, int Left, int Top, int Decimals)
{
    return GrfSpin(Parent, Name, Left, Top, 120, Decimals, 0, 0, 1);
}

TQuarvoCheckBox* DesignCheck(QWidget* Parent, const char* Name, int Top, const QString& Text)
{
    return GrfCheck(Parent, Name, 8, Top, kDesignFrameWidth - 16, Text);
}

// Drops blanks at the end only; leading and inner ones stay. The empty test has to come first,
// because back() may not be called on an empty string, and a text of blanks alone ends up empty.
QString RightTrimmed(QString Text)
{
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    return Text;
}

}  // namespace

// The search starts at the parent, so Object itself is never the result, and the nearest chart
// wins if several enclose it. The interface is not part of TY_Quarvo, hence the dynamic_cast at
// each level.
IQuarvoChartDesign* GrfParentChart(TY_Quarvo* Object)
{
    for (TY_Quarvo* o = Object ? Object->ParentQuarvo : nullptr; o; o = o->ParentQuarvo)
        if (auto* chart = dynamic_cast<IQuarvoChartDesign*>(o)) return chart;
    return nullptr;
}

// The mark may stand anywhere in the name: "series %leg:2" counts, "LEG 1" does not.
bool GrfIsLegendName(const QString& Name)
{
    return Name.toUpper().contains(QLatin1String("%LEG:"));
}

double GrfDesignPositionStep(bool Absolute)
{
    return Absolute ? 1.0 : 0.01;
}

// ---- Position, coordinates and clipping ------------------------------------------------------------

TYFRM_ChartDesignBase::TYFRM_ChartDesignBase(QWidget* Parent, int Height, quint8 AbsIdent, quint8 ClipIdent,
                                             const QString& ClipText)
    : TY3PropertyFrame(Parent), FAbsIdent(AbsIdent), FClipIdent(ClipIdent)
{
    // Height also places the two check boxes, 48 and 24 above the lower edge. With the text
    // frame's 236 they land at 188 and 212, just below its memo, which ends at 180.
    TQuarvoPanel* panel = CreateFramePanel(this, kDesignFrameWidth, Height);
    LBName = GrfLabel(panel, "LBName", 8, 8, 60, GrfLabelColon(GetResString(2051)));
    // Not connected here: each derived frame connects the name field to its own handler, since a
    // text must also update its memo.
    EDName = GrfLineEdit(panel, "EDName", QRect(72, 4, 260, 22));
    LBX1 = GrfLabel(panel, "LBX1", 8, 36, 20, QStringLiteral("X:"));
    REX = DesignSpin(panel, "REX", 30, 32, 4);
    LBY1 = GrfLabel(panel, "LBY1", 170, 36, 20, QStringLiteral("Y:"));
    REY = DesignSpin(panel, "REY", 192, 32, 4);
    CBAbs = DesignCheck(panel, "CBAbs", Height - 48, GetResString(4640));
    CBClip = DesignCheck(panel, "CBClip", Height - 24, ClipText);
    GrfOnSpinChange(REX, this, [this] { REXChange(); });
    GrfOnSpinChange(REY, this, [this] { REYChange(); });
    // clicked, unlike toggled, is not emitted by setChecked. Filling the boxes therefore cannot
    // start a conversion of the position.
    connect(CBAbs, &QCheckBox::clicked, this, [this] { CBAbsClick(); });
    connect(CBClip, &QCheckBox::clicked, this, [this] { CBClipClick(); });
}

// The chart is looked up anew for each bound object. The pointer becomes null for a null object or
// one outside a chart, and the code that uses it checks for that.
void TYFRM_ChartDesignBase::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentChart = GrfParentChart(AProperty);
}

void TYFRM_ChartDesignBase::SetSteps()
{
    // Follows the stored flag, not the check box, so a new flag must be stored before this is
    // called. With no object the step is that of fractions, 0.01.
    const double step = GrfDesignPositionStep(FPropQuarvo && FPropQuarvo->GetPVBoolean(FAbsIdent));
    REX->SetIncrement(step);
    REY->SetIncrement(step);
}

// Needs a bound object; both FillEdits overrides return before this call when there is none.
void TYFRM_ChartDesignBase::FillPosition()
{
    REX->SetValue(FPropQuarvo->GetPVReal(kDesignX));
    REY->SetValue(FPropQuarvo->GetPVReal(kDesignY));
    // Without a chart, or with one that refuses absolute designs, the box is disabled and shown
    // unchecked even if the stored flag is true. The flag itself is left as it is.
    const bool allowed = ParentChart && ParentChart->AllowAbsoluteDesigns();
    CBAbs->setEnabled(allowed);
    CBAbs->setChecked(allowed && FPropQuarvo->GetPVBoolean(FAbsIdent));
    CBClip->setChecked(FPropQuarvo->GetPVBoolean(FClipIdent));
    SetSteps();
}

void TYFRM_ChartDesignBase::REXChange()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVReal(kDesignX, REX->Value());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_ChartDesignBase::REYChange()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVReal(kDesignY, REY->Value());
    PropertyChange(GrfChange::Redraw);
}

// Keeps the object in the same place while its numbers change unit. On an x axis from 10 to 110,
// switching on turns 0.5 into 60, and switching off turns 60 back into 0.5. Without a chart only
// the flag and the step change.
void TYFRM_ChartDesignBase::CBAbsClick()
{
    if (FInSetup || !FPropQuarvo) return;
    const bool absolute = CBAbs->isChecked();
    FPropQuarvo->SetPVBoolean(FAbsIdent, absolute);
    if (ParentChart) {
        const double x = FPropQuarvo->GetPVReal(kDesignX);
        const double y = FPropQuarvo->GetPVReal(kDesignY);
        FPropQuarvo->SetPVReal(kDesignX, absolute ? ParentChart->GetDesignPolyPointX(x)
                                                  : ParentChart->GetDesignPolyPointNormX(x));
        FPropQuarvo->SetPVReal(kDesignY, absolute ? ParentChart->GetDesignPolyPointY(y)
                                                  : ParentChart->GetDesignPolyPointNormY(y));
        // The new numbers are shown under the guard. Otherwise REXChange and REYChange would take
        // them for input, write them back and post further redraws.
        InSetupGuard([this] {
            REX->SetValue(FPropQuarvo->GetPVReal(kDesignX));
            REY->SetValue(FPropQuarvo->GetPVReal(kDesignY));
        });
    }
    // Comes after the flag was stored, which it reads: 1 after switching on, 0.01 after switching
    // off.
    SetSteps();
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_ChartDesignBase::CBClipClick()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVBoolean(FClipIdent, CBClip->isChecked());
    PropertyChange(GrfChange::Redraw);
}

// ---- User text -------------------------------------------------------------------------------------

namespace {
constexpr quint8 kUserTextText = 4;
}  // namespace

TYFRM_UserText::TYFRM_UserText(QWidget* Parent)
    : TYFRM_ChartDesignBase(Parent, 236, 6, 7, QStringLiteral("Remove text outside the chart area"))
{
    LBText = GrfLabel(FindFramePanel(), "LBText", 8, 62, 200, GrfLabelColon(GetResString(1118)));
    TextMemo = new TQuarvoMemo(FindFramePanel());
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 80, kDesignFrameWidth - 16, 100);
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] { TextMemoChange(); });
}

// Judges by the text in the name field, so that field must be filled first.
void TYFRM_UserText::SetMemoStatus()
{
    // A legend entry's name draws the legend's text: no text of its own.
    TextMemo->setEnabled(!GrfIsLegendName(EDName->text()));
}

void TYFRM_UserText::FillEdits()
{
    if (!FPropQuarvo) return;
    EDName->setText(FPropQuarvo->GetPVString(kDesignName));
    // The stored text separates lines with a carriage return, the memo with a line feed: "a\rb" is
    // shown as "a\nb".
    TextMemo->setPlainText(GrfTextForMemo(FPropQuarvo->GetPVString(kUserTextText)));
    FillPosition();
    // Has to be called here as well, because EDNameChange returns during setup before it reaches
    // its own call.
    SetMemoStatus();
}

void TYFRM_UserText::EDNameChange()
{
    if (FInSetup || !FPropQuarvo) return;
    // Only the stored name is trimmed; the field keeps what was typed. Someone typing "Well 2"
    // passes through "Well " and does not lose the blank.
    FPropQuarvo->SetPVString(kDesignName, RightTrimmed(EDName->text()));
    SetMemoStatus();
    RefreshClassName();
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_UserText::TextMemoChange()
{
    if (FInSetup || !FPropQuarvo) return;
    // The way back also drops blanks and empty lines at the end: "x\ny \n\n" is stored as "x\ry".
    FPropQuarvo->SetPVString(kUserTextText, GrfTextFromMemo(TextMemo->toPlainText()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_UserText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display. The guard keeps the change handlers from storing them.
    InSetupGuard([this] {
        EDName->setText(GetResString(1118));
        REX->SetValue(0.5);
        REY->SetValue(1.1);
        TextMemo->setPlainText(QStringLiteral("Ca"));
    });
}

// ---- User symbol -----------------------------------------------------------------------------------

namespace {
constexpr quint8 kUserSymbolXWide = 4;
constexpr quint8 kUserSymbolYWide = 5;
}  // namespace

// The base class places the check boxes for a height of 140, at 92 and 116, where the first would
// cover the height field at 86. They are moved further down below.
TYFRM_UserSymbol::TYFRM_UserSymbol(QWidget* Parent)
    : TYFRM_ChartDesignBase(Parent, 140, 7, 8, QStringLiteral("Remove symbol outside the chart area"))
{
    LBXWide = GrfLabel(FindFramePanel(), "LBXWide", 8, 64, 60, GrfLabelColon(GetResString(1050)));
    REXWide = DesignSpin(FindFramePanel(), "REXWide", 72, 60, 3);
    LBYWide = GrfLabel(FindFramePanel(), "LBYWide", 8, 90, 60, GrfLabelColon(GetResString(1051)));
    REYWide = DesignSpin(FindFramePanel(), "REYWide", 72, 86, 3);
    for (TQuarvoSpinEdit* e : {REXWide, REYWide}) {
        // The limits hold for the sizes only; the position fields have none, as axis values can be
        // of any magnitude.
        e->SetMinValue(-2);
        e->SetMaxValue(2);
        e->SetIncrement(0.01);
    }
    // The two boxes below the sizes.
    CBAbs->move(CBAbs->x(), 112);
    CBClip->move(CBClip->x(), 134);
    // The lower box starts at 134 and gets 24, so panel and frame both have to grow from 140 to
    // 158.
    FindFramePanel()->resize(FindFramePanel()->width(), 158);
    resize(width(), 158);
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    GrfOnSpinChange(REXWide, this, [this] { REXWideChange(); });
    GrfOnSpinChange(REYWide, this, [this] { REYWideChange(); });
}

void TYFRM_UserSymbol::FillEdits()
{
    if (!FPropQuarvo) return;
    EDName->setText(FPropQuarvo->GetPVString(kDesignName));
    REXWide->SetValue(FPropQuarvo->GetPVReal(kUserSymbolXWide));
    REYWide->SetValue(FPropQuarvo->GetPVReal(kUserSymbolYWide));
    FillPosition();
}

void TYFRM_UserSymbol::EDNameChange()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVString(kDesignName, RightTrimmed(EDName->text()));
    RefreshClassName();
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_UserSymbol::REXWideChange()
{
    if (FInSetup || !FPropQuarvo) return;
    // CheckedValue keeps to the limits set in the constructor: typing 3 stores 2.
    FPropQuarvo->SetPVReal(kUserSymbolXWide, REXWide->CheckedValue());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_UserSymbol::REYWideChange()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVReal(kUserSymbolYWide, REYWide->CheckedValue());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_UserSymbol::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        EDName->setText(GetResString(1061));
        REX->SetValue(0.2);
        REY->SetValue(0.3);
        REXWide->SetValue(0.5);
        REYWide->SetValue(0.5);
    });
}

// ---- Text labels -----------------------------------------------------------------------------------

TYFRM_TextDrawOption::TYFRM_TextDrawOption(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // 400 is only a provisional height; EndAt cuts panel and frame to the last part shown.
    TQuarvoPanel* panel = CreateFramePanel(this, kDesignFrameWidth, 400);
    CBDoDraw = DesignCheck(panel, "CBDoDraw", 4, GetResString(1276));
    connect(CBDoDraw, &QCheckBox::clicked, this, [this] { CBDoDrawClick(); });
    Bevel = new TQuarvoBevel(panel);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setGeometry(4, 28, kDesignFrameWidth - 8, 2);
    LBFont = GrfLabel(panel, "LBFont", 8, 34, 200, GrfLabelColon(GetResString(1022)));
    FontFrame = static_cast<TYFRM_FontBasic*>(CreatePropertySubFrame(
        TYFRM_FontBasic::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 52));
    // AlignFrame and AngleFrame start at the same height, directly under the font. The layout
    // relies on an option asking for at most one of them.
    AlignFrame = static_cast<TYFRM_FontVertAlign*>(
        CreatePropertySubFrame(TYFRM_FontVertAlign::QFrameClass, panel, this, QStringLiteral("SubFrameAlign"),
                               0, FontFrame->BottomEnd()));
    AngleFrame = static_cast<TYFRM_FontAngleHorAlign*>(
        CreatePropertySubFrame(TYFRM_FontAngleHorAlign::QFrameClass, panel, this,
                               QStringLiteral("SubFrameAngle"), 0, FontFrame->BottomEnd()));
    // Placed under AngleFrame, with which it is shown and hidden.
    OpaqueFrame = static_cast<TYFRM_FontOpaque*>(
        CreatePropertySubFrame(TYFRM_FontOpaque::QFrameClass, panel, this, QStringLiteral("SubFrameOpaque"),
                               0, AngleFrame->BottomEnd()));
    AlignFrame->hide();
    AngleFrame->hide();
    OpaqueFrame->hide();
    EndAt(FontFrame);
}

// Panel and frame are sized together, so neither keeps room for hidden parts below Last.
void TYFRM_TextDrawOption::EndAt(const TY3PropertyFrame* Last)
{
    TQuarvoPanel* panel = FindFramePanel();
    panel->resize(panel->width(), Last->BottomEnd());
    resize(width(), Last->BottomEnd());
}

void TYFRM_TextDrawOption::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The font is found by its class, so its ident does not matter here. The sub-frames edit this
    // child, not the option itself.
    TY_Quarvo* font = AProperty ? AProperty->FindChildClass(TYClass_Font::QClass) : nullptr;
    FontFrame->SetPropertyClassObject(font, AParentFrameHandler);
    // Null for an object without this interface, in which case the optional parts stay hidden.
    const auto* option = dynamic_cast<const IQuarvoTextDrawOption*>(AProperty);
    AlignFrame->setVisible(option && option->ShowVertAlignFrame());
    AngleFrame->setVisible(option && option->ShowHorAlignOpaqueFrame());
    // isVisibleTo asks whether the part would show together with this frame. isVisible would be
    // false for as long as the frame itself is not on screen.
    OpaqueFrame->setVisible(AngleFrame->isVisibleTo(this));
    // Moves down to the lowest part shown, where the frame is then cut off. Parts that stay hidden
    // are not given the font, and FillEdits skips them too.
    const TY3PropertyFrame* last = FontFrame;
    if (AlignFrame->isVisibleTo(this)) {
        AlignFrame->SetPropertyClassObject(font, AParentFrameHandler);
        last = AlignFrame;
    }
    if (AngleFrame->isVisibleTo(this)) {
        AngleFrame->SetPropertyClassObject(font, AParentFrameHandler);
        OpaqueFrame->SetPropertyClassObject(font, AParentFrameHandler);
        last = OpaqueFrame;
    }
    EndAt(last);
}

void TYFRM_TextDrawOption::FillEdits()
{
    if (!FPropQuarvo) return;
    CBDoDraw->setChecked(FPropQuarvo->GetPVBoolean(1));
    FontFrame->SetupEdits();
    // The casts give the list one element type; three different pointer types would not compile
    // here.
    for (TY3PropertyFrame* f :
         {static_cast<TY3PropertyFrame*>(AlignFrame), static_cast<TY3PropertyFrame*>(AngleFrame),
          static_cast<TY3PropertyFrame*>(OpaqueFrame)})
        if (f->isVisibleTo(this)) f->SetupEdits();
}

void TYFRM_TextDrawOption::CBDoDrawClick()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVBoolean(1, CBDoDraw->isChecked());
    // Posts Recalculate, where the text and symbol frames post Redraw.
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_TextDrawOption::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FontFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { CBDoDraw->setChecked(true); });
}
