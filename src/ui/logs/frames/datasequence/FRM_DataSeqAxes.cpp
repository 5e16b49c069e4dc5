/*
 * Edits the axes of a data-sequence diagram: depth scale, axis lines and ticks, labels, the choice
 * between a master scale and separate ones, and the value scale with its range. In each frame
 * FillEdits copies the bound object into the controls, and handlers write one setting back and
 * report it through PropertyChange with a code for what the diagram has to do. Handlers return
 * early while FInSetup is set or no matching object is bound, so filling the controls does not
 * write to the object. Frames with nested frames pass them the object's parts in
 * SetPropertyClassObject, before FillEdits fills them.
 */
#include "ui/logs/frames/datasequence/FRM_DataSeqAxes.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_TickLine.h"
#include "ui/logs/frames/datasequence/DataSeqFrameSupport.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_DepthAxisParams)
QUARVO_FRAME_IMPL(TYFRM_Axis)
QUARVO_FRAME_IMPL(TYFRM_DepthAxisText)
QUARVO_FRAME_IMPL(TYFRM_ValueAxis)
QUARVO_FRAME_IMPL(TYFRM_ValueAxisText)
QUARVO_FRAME_IMPL(TYFRM_ValueAxisParams)
QUARVO_FRAME_IMPL(TYFRM_ValueAxisRange)
QUARVO_FRAME_IMPL(TYFRM_DataSeqValueAxisEachSerie)

// ---- Depth axis scale ---------------------------------------------------------------------------------

TYFRM_DepthAxisParams::TYFRM_DepthAxisParams(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The limits given to the spin edits below come back as clamps in the change handlers; a new
    // limit has to be set in both places.
    TQuarvoPanel* panel = DataSeqPanel(this, 116);
    RBMain = GrfRadio(panel, "RBMain", 8, 8, 200, GetResStringColon(1220));
    REEdit = GrfSpin(panel, "REEdit", 210, 6, 90, 2, 0, 10000, 1);
    GrfLabel(panel, "LBUnit", 306, 8, 30, QStringLiteral("m"));
    LBOder = GrfLabel(panel, "LBOder", 26, 34, 100, GetResString(3190));
    RBAnzahl = GrfRadio(panel, "RBAnzahl", 8, 56, 200, GetResStringColon(3191));
    EdAnzahl = GrfSpin(panel, "EdAnzahl", 210, 54, 60, 0, 2, 50, 1);
    LBHelp = GrfLabel(panel, "LBHelp", 8, 88, 150, GetResString(1227));
    EdHelp = GrfSpin(panel, "EdHelp", 210, 86, 60, 0, 0, 50, 1);
    // clicked comes from the user and not from setChecked, so FillEdits can choose a button
    // without running RBClick.
    for (TQuarvoRadioButton* b : {RBMain, RBAnzahl})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
    GrfOnSpinEdited(REEdit, this, [this] { REEditChange(); });
    GrfOnSpinEdited(EdAnzahl, this, [this] { EdAnzahlChange(); });
    GrfOnSpinEdited(EdHelp, this, [this] { EdHelpChange(); });
}

TYClass_DepthAxisParams* TYFRM_DepthAxisParams::Params() const
{
    return QuarvoCast<TYClass_DepthAxisParams>(GetPropertyClassObject());
}

void TYFRM_DepthAxisParams::FillEdits()
{
    // With an object of another class the cast gives null, and the controls keep what they showed.
    TYClass_DepthAxisParams* p = Params();
    if (!p) return;
    (p->UseAnzahlHaupt() ? RBAnzahl : RBMain)->setChecked(true);
    REEdit->SetValue(p->Step());
    EdAnzahl->SetValue(p->AnzahlHaupt());
    EdHelp->SetValue(p->AnzahlTeil());
    Enabling();
}

void TYFRM_DepthAxisParams::Enabling()
{
    REEdit->setEnabled(RBMain->isChecked());
    EdAnzahl->setEnabled(RBAnzahl->isChecked());
}

void TYFRM_DepthAxisParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Example values for a frame shown without an object. The guard keeps the spin edits' change
    // handlers from treating them as input.
    InSetupGuard([&] {
        RBMain->setChecked(true);
        REEdit->SetValue(10);
        EdAnzahl->SetValue(5);
        Enabling();
    });
}

void TYFRM_DepthAxisParams::RBClick()
{
    TYClass_DepthAxisParams* p = Params();
    if (FInSetup || !p) return;
    // Both buttons lead here. Reading RBAnzahl alone is enough because one of the two is checked,
    // whichever was clicked.
    p->SetUseAnzahlHaupt(RBAnzahl->isChecked());
    Enabling();
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DepthAxisParams::REEditChange()
{
    TYClass_DepthAxisParams* p = Params();
    if (FInSetup || !p) return;
    p->SetStep(std::clamp(REEdit->Value(), 0.0, 10000.0));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DepthAxisParams::EdAnzahlChange()
{
    TYClass_DepthAxisParams* p = Params();
    if (FInSetup || !p) return;
    // Clamped before the cast to quint8: 300 becomes 50, where a bare cast would wrap it to 44.
    p->SetAnzahlHaupt(quint8(std::clamp<qint64>(EdAnzahl->IntValue(), 2, 50)));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DepthAxisParams::EdHelpChange()
{
    TYClass_DepthAxisParams* p = Params();
    if (FInSetup || !p) return;
    // Unlike the main count, which starts at 2, 0 is allowed here and stands for no subdivision
    // count at all.
    p->SetAnzahlTeil(quint8(std::clamp<qint64>(EdHelp->IntValue(), 0, 50)));
    PropertyChange(GrfChange::Redraw);
}

// ---- Axis side ----------------------------------------------------------------------------------------

TYFRM_Axis::TYFRM_Axis(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // 300 is a provisional height; Stack sets the real one as soon as the three nested frames
    // exist.
    FPanel = DataSeqPanel(this, 300);
    LBAxis = GrfLabel(FPanel, "LBAxis", 8, 8, 300, GetResStringColon(3058));
    SubFrameAxis = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, FPanel, this, QStringLiteral("SubFrameAxis"), 0, 26));
    FBevel1 = DataSeqBevel(FPanel, 0);
    LBMain = GrfLabel(FPanel, "LBMain", 8, 0, 300, GetResStringColon(3056));
    SubFrameMain = static_cast<TYFRM_BasicTickLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicTickLineHorz::QFrameClass, FPanel, this, QStringLiteral("SubFrameMain"), 0, 0));
    FBevel2 = DataSeqBevel(FPanel, 0);
    LBHelp = GrfLabel(FPanel, "LBHelp", 8, 0, 300, GetResStringColon(3057));
    SubFrameHelp = static_cast<TYFRM_BasicTickLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicTickLineHorz::QFrameClass, FPanel, this, QStringLiteral("SubFrameHelp"), 0, 0));
    Stack();
}

TYClass_Axis* TYFRM_Axis::Axis() const
{
    return QuarvoCast<TYClass_Axis>(GetPropertyClassObject());
}

void TYFRM_Axis::Stack()
{
    // Each label 12 pixels under the bevel that closes the part above it.
    int y = SubFrameAxis->BottomEnd() + 4;
    FBevel1->move(4, y);
    LBMain->move(8, y + 12);
    SubFrameMain->move(0, y + 30);
    y = SubFrameMain->BottomEnd() + 4;
    FBevel2->move(4, y);
    LBHelp->move(8, y + 12);
    SubFrameHelp->move(0, y + 30);
    DataSeqFitHeight(this, FPanel, SubFrameHelp->BottomEnd() + 4);
}

void TYFRM_Axis::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_Axis* a = Axis();
    // An object that is no axis sends null to the nested frames, so they don't go on editing the
    // parts of the axis bound before.
    SubFrameAxis->SetPropertyClassObject(a ? a->AxisLine() : nullptr, AParentFrameHandler);
    SubFrameMain->SetPropertyClassObject(a ? a->MainTick() : nullptr, AParentFrameHandler);
    SubFrameHelp->SetPropertyClassObject(a ? a->HelpTick() : nullptr, AParentFrameHandler);
    // Stacked again, since a nested frame may have another height once it has its new object.
    Stack();
}

void TYFRM_Axis::FillEdits()
{
    if (!Axis()) return;
    // The frame has no edits of its own; filling it means having each nested frame fill itself
    // from the part it was given.
    SubFrameAxis->SetupEdits();
    SubFrameMain->SetupEdits();
    SubFrameHelp->SetupEdits();
}

void TYFRM_Axis::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameAxis->SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameMain->SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameHelp->SetHelpCtrlClassMode(HelpCtrlClassMode);
}

// ---- Depth axis labels --------------------------------------------------------------------------------

TYFRM_DepthAxisText::TYFRM_DepthAxisText(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 140);
    CBDrawText = GrfCheck(panel, "CBDrawText", 8, 8, 300, GetResString(1276));
    CBAbsTiefe = GrfCheck(panel, "CBAbsTiefe", 26, 32, 280, GetResString(1131));
    CBAngle = GrfCheck(panel, "CBAngle", 26, 56, 280, GetResString(5819));
    LBKomma = GrfLabel(panel, "LBKomma", 8, 86, 150, GetResStringColon(1226));
    EdKomma = GrfSpin(panel, "EdKomma", 170, 84, 60, 0, 0, 5, 1);
    LBFont = GrfLabel(panel, "LBFont", 8, 116, 150, GetResStringColon(1022));
    SubFrameFont = static_cast<TYFRM_FontBasic*>(CreatePropertySubFrame(
        TYFRM_FontBasic::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 134));
    // The 140 passed above is replaced here, once the font frame exists and its bottom end is
    // known.
    DataSeqFitHeight(this, panel, SubFrameFont->BottomEnd() + 4);
    connect(CBDrawText, &QCheckBox::clicked, this, [this] { CBDrawTextClick(); });
    connect(CBAbsTiefe, &QCheckBox::clicked, this, [this] { CBAbsTiefeClick(); });
    connect(CBAngle, &QCheckBox::clicked, this, [this] { CBAngleClick(); });
    GrfOnSpinEdited(EdKomma, this, [this] { EdKommaChange(); });
}

TYClass_DepthAxisText* TYFRM_DepthAxisText::Text() const
{
    return QuarvoCast<TYClass_DepthAxisText>(GetPropertyClassObject());
}

bool TYFRM_DepthAxisText::AngleInGraphic() const
{
    // Looks upward from the labels for the graphic element that holds them; without one the answer
    // is false and the labels' own setting counts.
    const TYClass_GraphicElementar* element = GrfAbove<TYClass_GraphicElementar>(Text());
    return element && element->UseAngleInGraphic();
}

void TYFRM_DepthAxisText::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_DepthAxisText* t = Text();
    SubFrameFont->SetPropertyClassObject(t ? t->Schriftart() : nullptr, AParentFrameHandler);
}

void TYFRM_DepthAxisText::FillEdits()
{
    TYClass_DepthAxisText* t = Text();
    if (!t) return;
    CBDrawText->setChecked(t->DrawText());
    CBAbsTiefe->setChecked(t->AbsTiefe());
    // The tick shows the effect and not just the stored flag: it is set when either the labels or
    // the element ask for turning. With the element's flag on and the labels' flag off, the box is
    // ticked and disabled, and the stored flag stays off.
    CBAngle->setChecked(t->UseObjectAngle() || AngleInGraphic());
    EdKomma->SetValue(t->AnzKomma());
    SubFrameFont->SetupEdits();
    Enabling();
}

void TYFRM_DepthAxisText::Enabling()
{
    const bool text = CBDrawText->isChecked();
    CBAbsTiefe->setEnabled(text);
    // The element turning its labels itself leaves nothing to choose here.
    CBAngle->setEnabled(text && !AngleInGraphic());
}

void TYFRM_DepthAxisText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameFont->SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The nested font frame gets its own help mode above; the guard covers just this frame's
    // controls.
    InSetupGuard([&] {
        CBDrawText->setChecked(true);
        EdKomma->SetValue(1);
    });
}

void TYFRM_DepthAxisText::CBDrawTextClick()
{
    TYClass_DepthAxisText* t = Text();
    if (FInSetup || !t) return;
    t->SetDrawText(CBDrawText->isChecked());
    // Enabling reads the check box, so the two dependent boxes follow the click at once, without
    // another FillEdits.
    Enabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthAxisText::CBAbsTiefeClick()
{
    TYClass_DepthAxisText* t = Text();
    if (FInSetup || !t) return;
    t->SetAbsTiefe(CBAbsTiefe->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_DepthAxisText::CBAngleClick()
{
    TYClass_DepthAxisText* t = Text();
    // While the element decides, the tick is not the labels' own choice and must not be written
    // into their flag.
    if (FInSetup || !t || AngleInGraphic()) return;
    t->SetUseObjectAngle(CBAngle->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_DepthAxisText::EdKommaChange()
{
    TYClass_DepthAxisText* t = Text();
    if (FInSetup || !t) return;
    // The second argument, 5, matches the upper limit of EdKomma in the constructor.
    t->SetAnzKomma(DataSeqDecimalsStored(EdKomma->Value(), 5));
    PropertyChange(GrfChange::Recalculate);
}

// ---- Parameter axis -----------------------------------------------------------------------------------

TYFRM_ValueAxis::TYFRM_ValueAxis(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 196);
    RB1 = GrfRadio(panel, "RB1", 8, 8, 320, GetResString(3173));
    RB2 = GrfRadio(panel, "RB2", 8, 32, 320, GetResString(3174));
    // The hint belongs to RB2: it is enabled while that button is chosen and greyed with RB1.
    LBHint = GrfLabel(panel, "LBHint", QRect(26, 56, kDataSeqFrameWidth - 34, 104),
                      GetResString(3189) + QStringLiteral(":\n") + GetResString(3187) + QLatin1Char(' ') +
                          GetResString(3188));
    LBHint->setWordWrap(true);
    LBHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CBAllowQV = GrfCheck(panel, "CBAllowQV", 8, 168, 320, GetResString(3623));
    for (TQuarvoRadioButton* b : {RB1, RB2})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(CBAllowQV, &QCheckBox::clicked, this, [this] { CBAllowQVClick(); });
}

TYClass_ValueAxis* TYFRM_ValueAxis::Axis() const
{
    return QuarvoCast<TYClass_ValueAxis>(GetPropertyClassObject());
}

void TYFRM_ValueAxis::FillEdits()
{
    TYClass_ValueAxis* a = Axis();
    if (!a) return;
    (a->UseMasterSkala() ? RB1 : RB2)->setChecked(true);
    LBHint->setEnabled(RB2->isChecked());
    CBAllowQV->setChecked(a->AllowQuickConfig());
}

void TYFRM_ValueAxis::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        RB1->setChecked(true);
        LBHint->setEnabled(false);
        CBAllowQV->setChecked(true);
    });
}

void TYFRM_ValueAxis::RBClick()
{
    TYClass_ValueAxis* a = Axis();
    if (FInSetup || !a) return;
    // RB1 stands for the master scale. Choosing RB2 therefore stores false, and the tree nodes
    // below have to follow this new value, so it is set before they are refreshed.
    a->SetUseMasterSkala(RB1->isChecked());
    LBHint->setEnabled(RB2->isChecked());
    // The axis shows its scale only as the master, and each series its own
    // scale only without one.
    a->TreeViewUI_RefreshChildNodes(false);
    // An axis that is in no diagram has no series to refresh; its own child nodes have been dealt
    // with by then.
    if (TYClass_DataSeq* diagram = DataSeqOf(*a))
        diagram->DrawSeries()->Series()->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxis::CBAllowQVClick()
{
    TYClass_ValueAxis* a = Axis();
    if (FInSetup || !a) return;
    a->SetAllowQuickConfig(CBAllowQV->isChecked());
    PropertyChange(GrfChange::Modified);
}

// ---- Parameter axis labels ----------------------------------------------------------------------------

TYFRM_ValueAxisText::TYFRM_ValueAxisText(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 140);
    CBDrawText = GrfCheck(panel, "CBDrawText", 8, 8, 300, GetResString(1276));
    LBKomma = GrfLabel(panel, "LBKomma", 8, 36, 150, GetResStringColon(1226));
    EdKomma = GrfSpin(panel, "EdKomma", 170, 34, 60, 0, 0, 10, 1);
    CBCutDec = GrfCheck(panel, "CBCutDec", 8, 62, 300, GetResString(1193));
    CBExp = GrfCheck(panel, "CBExp", 8, 86, 300, GetResString(1790));
    LBFont = GrfLabel(panel, "LBFont", 8, 114, 150, GetResStringColon(1022));
    SubFrameFont = static_cast<TYFRM_FontBasic*>(CreatePropertySubFrame(
        TYFRM_FontBasic::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 132));
    DataSeqFitHeight(this, panel, SubFrameFont->BottomEnd() + 4);
    // b is captured by value, so each connection keeps its own box, and CheckClick can tell from
    // the pointer which setting to write.
    for (TQuarvoCheckBox* b : {CBDrawText, CBCutDec, CBExp})
        connect(b, &QCheckBox::clicked, this, [this, b] { CheckClick(b); });
    GrfOnSpinEdited(EdKomma, this, [this] { EdKommaChange(); });
}

TYClass_ValueAxisText* TYFRM_ValueAxisText::Text() const
{
    return QuarvoCast<TYClass_ValueAxisText>(GetPropertyClassObject());
}

void TYFRM_ValueAxisText::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_ValueAxisText* t = Text();
    SubFrameFont->SetPropertyClassObject(t ? t->Schriftart() : nullptr, AParentFrameHandler);
}

void TYFRM_ValueAxisText::FillEdits()
{
    TYClass_ValueAxisText* t = Text();
    if (!t) return;
    CBDrawText->setChecked(t->DrawText());
    EdKomma->SetValue(t->AnzKomma());
    CBCutDec->setChecked(t->CutDec());
    CBExp->setChecked(t->UseExponent());
    // The series' own axes carry these settings then.
    const bool own = !t->SeparateAxisOnSeries();
    // The draw switch and the font stay enabled, as they still apply to this axis when the series
    // have axes of their own.
    for (QWidget* w : std::initializer_list<QWidget*>{LBKomma, EdKomma, CBCutDec, CBExp})
        w->setEnabled(own);
    SubFrameFont->SetupEdits();
}

void TYFRM_ValueAxisText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    SubFrameFont->SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Two decimals as an example, set under the guard so that EdKommaChange writes nothing.
    InSetupGuard([&] {
        CBDrawText->setChecked(true);
        EdKomma->SetValue(2);
    });
}

void TYFRM_ValueAxisText::CheckClick(TQuarvoCheckBox* Box)
{
    TYClass_ValueAxisText* t = Text();
    if (FInSetup || !t) return;
    // The last branch takes CBExp by elimination. A fourth box added to the constructor's loop
    // needs its own branch, or it would switch the exponent.
    if (Box == CBDrawText)
        t->SetDrawText(Box->isChecked());
    else if (Box == CBCutDec)
        t->SetCutDec(Box->isChecked());
    else
        t->SetUseExponent(Box->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_ValueAxisText::EdKommaChange()
{
    TYClass_ValueAxisText* t = Text();
    if (FInSetup || !t) return;
    // 10 is this frame's limit for decimals and equals that of its EdKomma; the depth labels stop
    // at 5 and the scale frame at 8.
    t->SetAnzKomma(DataSeqDecimalsStored(EdKomma->Value(), 10));
    PropertyChange(GrfChange::Recalculate);
}

// ---- Value axis scale ---------------------------------------------------------------------------------

TYFRM_ValueAxisScale::TYFRM_ValueAxisScale(QWidget* Parent, TKind Kind)
    : TY3PropertyFrame(Parent), FKind(Kind)
{
    // The full set of controls is created for each FKind, and Layout hides what a kind doesn't
    // use. The other methods can therefore fill and read them without asking for the kind.
    FPanel = DataSeqPanel(this, 300);
    RBMain = GrfRadio(FPanel, "RBMain", 8, 8, 200, GetResStringColon(1220));
    REEdit = GrfSpin(FPanel, "REEdit", 210, 6, 100, 4, 0, 1000000, 1);
    LBOder = GrfLabel(FPanel, "LBOder", 26, 32, 100, GetResString(3190));
    RBAnzahl = GrfRadio(FPanel, "RBAnzahl", 8, 52, 200, GetResStringColon(3191));
    EdAnzahlMain = GrfSpin(FPanel, "EdAnzahlMain", 210, 50, 60, 0, 1, 50, 1);
    LBHelp = GrfLabel(FPanel, "LBHelp", 8, 82, 150, GetResString(1227));
    EdHelp = GrfSpin(FPanel, "EdHelp", 210, 80, 60, 0, 0, 50, 1);

    // The range controls are children of a block with coordinates of its own, so Layout can shift
    // them together by moving one widget.
    FRangeBlock = new QWidget(FPanel);
    FRangeBlock->setObjectName(QStringLiteral("PNRange"));
    FRangeBlock->setGeometry(0, 110, kDataSeqFrameWidth, 176);
    LBRange = GrfLabel(FRangeBlock, "LBRange", 8, 4, 120, GetResStringColon(1148));
    CBUserRange = GrfCheck(FRangeBlock, "CBUserRange", 130, 2, 200, GetResString(1280));
    LBv = GrfLabel(FRangeBlock, "LBv", 26, 30, 40, GetResStringColon(1149));
    REUserXV = GrfLineEdit(FRangeBlock, "REUserXV", QRect(70, 28, 90, 22));
    LBb = GrfLabel(FRangeBlock, "LBb", 176, 30, 30, GetResStringColon(1150));
    REUserXB = GrfLineEdit(FRangeBlock, "REUserXB", QRect(210, 28, 90, 22));
    // The bounds are typed in the dialog, never here; the edits just show them and open the dialog
    // when they gain the focus.
    for (QLineEdit* e : {REUserXV, REUserXB})
        e->setReadOnly(true);
    CBAbstand = GrfCheck(FRangeBlock, "CBAbstand", 8, 58, 240, GetResString(1284));
    REAbstand = GrfSpin(FRangeBlock, "REAbstand", 250, 56, 50, 0, 0, 100, 1);
    GrfLabel(FRangeBlock, "LBAbstandUnit", 304, 58, 30, QStringLiteral("mm"));
    CBLog = GrfCheck(FRangeBlock, "CBLog", 8, 86, 150, GetResString(1282));
    CBSpiegel = GrfCheck(FRangeBlock, "CBSpiegel", 170, 86, 160, GetResString(1305));
    CBDraw = GrfCheck(FRangeBlock, "CBDraw", 8, 112, 300, GetResString(4664));
    LBYOff = GrfLabel(FRangeBlock, "LBYOff", 8, 140, 160, GetResString(2471) + QStringLiteral(" Y:"));
    EDOffY = GrfSpin(FRangeBlock, "EDOffY", 170, 138, 60, 0, -500, 500, 1);
    GrfLabel(FRangeBlock, "LBYOffUnit", 234, 140, 30, QStringLiteral("mm"));

    // The position is provisional. Layout puts this panel under the range block, and
    // SetPropertyClassObject decides whether it is shown.
    PNKomma = new TQuarvoPanel(FPanel);
    PNKomma->setObjectName(QStringLiteral("PNKomma"));
    PNKomma->setGeometry(0, 0, kDataSeqFrameWidth, 80);
    LBKomma = GrfLabel(PNKomma, "LBKomma", 8, 6, 150, GetResStringColon(1226));
    EdKomma = GrfSpin(PNKomma, "EdKomma", 170, 4, 60, 0, 0, 8, 1);
    CBCutDec = GrfCheck(PNKomma, "CBCutDec", 8, 32, 300, GetResString(1193));
    CBExp = GrfCheck(PNKomma, "CBExp", 8, 56, 300, GetResString(1790));

    for (TQuarvoRadioButton* b : {RBMain, RBAnzahl})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
    GrfOnSpinEdited(REEdit, this, [this] { REEditChange(); });
    GrfOnSpinEdited(EdAnzahlMain, this, [this] { EdAnzahlMainChange(); });
    GrfOnSpinEdited(EdHelp, this, [this] { EdHelpChange(); });
    connect(CBUserRange, &QCheckBox::clicked, this, [this] { CBUserRangeClick(); });
    // The flag tells the dialog which bound to focus: false for the edit of the lower one, true
    // for the upper. Both helpers are children of the frame and go with it.
    FEnterVon = new TDataSeqOnEnter(REUserXV, this, [this] { UserRangeEnter(false); });
    FEnterBis = new TDataSeqOnEnter(REUserXB, this, [this] { UserRangeEnter(true); });
    connect(CBAbstand, &QCheckBox::clicked, this, [this] { CBAbstandClick(); });
    GrfOnSpinEdited(REAbstand, this, [this] { REAbstandChange(); });
    connect(CBLog, &QCheckBox::clicked, this, [this] { CBLogClick(); });
    connect(CBSpiegel, &QCheckBox::clicked, this, [this] { CBSpiegelClick(); });
    GrfOnSpinEdited(EdKomma, this, [this] { EdKommaChange(); });
    for (TQuarvoCheckBox* b : {CBCutDec, CBExp})
        connect(b, &QCheckBox::clicked, this, [this, b] { FormatClick(b); });
    connect(CBDraw, &QCheckBox::clicked, this, [this] { CBDrawClick(); });
    GrfOnSpinEdited(EDOffY, this, [this] { EDOffYChange(); });

    // AskRange and AutoRange are replaceable functions, and either may be empty: their callers
    // test them first. Without AskRange no dialog opens, and without AutoRange the automatic range
    // is 0 to 0.
    AskRange = [](TSondUserRange& Range, double AutoVon, double AutoBis, bool FocusBis, QPoint At,
                  bool LogScale) {
        return ShowSondUserRangeDialog(Range, AutoVon, AutoBis, FocusBis, At, LogScale);
    };
    // The object is looked up at the time of the call, so the function still fits after the frame
    // is bound to another axis.
    AutoRange = [this](double& Von, double& Bis) { DataSeqAutoRange(GetPropertyClassObject(), Von, Bis); };
    Layout();
}

TYClass_ValueAxisParams* TYFRM_ValueAxisScale::Params() const
{
    return QuarvoCast<TYClass_ValueAxisParams>(GetPropertyClassObject());
}

void TYFRM_ValueAxisScale::Layout()
{
    // Three variants come from two flags: vak_Params shows helper ticks and spacing, vak_EachSerie
    // drops these and adds the draw switch and Y offset, and vak_Range keeps neither the step
    // controls nor those extras.
    const bool full = FKind == vak_Params;
    const bool steps = FKind != vak_Range;
    for (QWidget* w :
         std::initializer_list<QWidget*>{RBMain, REEdit, LBOder, RBAnzahl, EdAnzahlMain, LBRange})
        w->setVisible(steps);
    // The unit labels have no member and are found by object name, which has to agree with the
    // name given in the constructor.
    for (QWidget* w :
         std::initializer_list<QWidget*>{LBHelp, EdHelp, CBAbstand, REAbstand,
                                         FRangeBlock->findChild<QWidget*>(QStringLiteral("LBAbstandUnit"))})
        w->setVisible(full);
    const bool each = FKind == vak_EachSerie;
    for (QWidget* w : std::initializer_list<QWidget*>{
             CBDraw, LBYOff, EDOffY, FRangeBlock->findChild<QWidget*>(QStringLiteral("LBYOffUnit"))})
        w->setVisible(each);
    // The range frame starts with the user range; its switch takes the
    // label's place.
    CBUserRange->move(steps ? 130 : 8, 2);
    // The block starts below the last step row in use: at 110 under the helper ticks, at 80 where
    // these are hidden, and at 4 when no step rows exist.
    int top = full ? 110 : steps ? 80 : 4;
    FRangeBlock->move(0, top);
    // The rows below the spacing move up where it is missing.
    const int shift = full ? 0 : 28;
    // The shift of 28 is the distance from the spacing row at 58 to the next row at 86, so CBLog
    // lands exactly where CBAbstand would be.
    CBLog->move(8, 86 - shift);
    CBSpiegel->move(170, 86 - shift);
    CBDraw->move(8, 112 - shift);
    LBYOff->move(8, 140 - shift);
    EDOffY->move(170, 138 - shift);
    FRangeBlock->findChild<QWidget*>(QStringLiteral("LBYOffUnit"))->move(234, 140 - shift);
    // 166 leaves room for the draw and Y offset rows, 112 ends above them. With vak_EachSerie this
    // gives 80 + 166 - 28 = 218; the decimals panel adds 80 and the margin 4, so the frame is 302
    // high. With vak_Range it gives 4 + 112 - 28 = 88, and a height of 92.
    int bottom = top + (each ? 166 : 112) - shift;
    PNKomma->move(0, bottom);
    // isHidden reads the panel's own state. isVisible would also be false as long as the frame
    // isn't on screen, and the height would come out too small.
    if (!PNKomma->isHidden() && steps) bottom += PNKomma->height();
    DataSeqFitHeight(this, FPanel, bottom + 4);
}

QPoint TYFRM_ValueAxisScale::RangeDialogPoint() const
{
    // LBRange is hidden in this kind, so the dialog opens on the switch that has taken its place;
    // otherwise it opens 5 pixels under the label.
    if (FKind == vak_Range) return CBUserRange->mapToGlobal(QPoint(0, 0));
    return LBRange->mapToGlobal(QPoint(0, LBRange->height() + 5));
}

void TYFRM_ValueAxisScale::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_ValueAxisParams* p = Params();
    // Decimals belong to the axis of a series; elsewhere the frame ends above them.
    PNKomma->setHidden(FKind == vak_Range || !p || !p->IsOnDataSequenceSerie());
    Layout();
}

void TYFRM_ValueAxisScale::ShowRange()
{
    TYClass_ValueAxisParams* p = Params();
    if (!p) return;
    REUserXV->setText(TFRMDLG_SondUserRange::NumberText(p->UserVon()));
    REUserXB->setText(TFRMDLG_SondUserRange::NumberText(p->UserBis()));
}

void TYFRM_ValueAxisScale::ApplyStepLimits()
{
    TYClass_ValueAxisParams* p = Params();
    if (!p) return;
    // The limits depend on the log scale, the user-range flag and both bounds, so this has to run
    // again after a change to one of them. If they came out as 2 to 50 with a stored step of 100,
    // the edit would show 50 while the object keeps 100 until the user edits the step.
    const TDataSeqStepLimits limits =
        DataSeqStepLimits(p->LogScale(), p->UserRange(), p->UserVon(), p->UserBis());
    // Inside the guard: a narrowed edit showing a clamped value writes nothing.
    InSetupGuard([&] {
        REEdit->SetMinValue(limits.Min);
        REEdit->SetMaxValue(limits.Max);
        REEdit->SetValue(std::clamp(p->Step(), limits.Min, limits.Max));
    });
}

void TYFRM_ValueAxisScale::Enabling()
{
    // The step and the count exclude each other, and the spacing can be edited only while its
    // switch is on.
    REEdit->setEnabled(RBMain->isChecked());
    EdAnzahlMain->setEnabled(RBAnzahl->isChecked());
    REAbstand->setEnabled(CBAbstand->isChecked());
}

void TYFRM_ValueAxisScale::FillEdits()
{
    TYClass_ValueAxisParams* p = Params();
    if (!p) return;
    // Filling writes to the object here: without a user range its bounds are replaced by the
    // automatic ones, with no PropertyChange. This has to come before ShowRange and
    // ApplyStepLimits, which both read the bounds from the object.
    if (!p->UserRange()) {
        // The object always holds the range last drawn.
        double von = 0, bis = 0;
        if (AutoRange) AutoRange(von, bis);
        p->SetUserVon(von);
        p->SetUserBis(bis);
    }
    (p->UseAnzahlHaupt() ? RBAnzahl : RBMain)->setChecked(true);
    EdAnzahlMain->SetValue(p->AnzahlHaupt());
    EdHelp->SetValue(p->AnzahlTeil());
    CBUserRange->setChecked(p->UserRange());
    ShowRange();
    CBAbstand->setChecked(p->UserAbstCMM() > 0);
    // A stored spacing of 0 means off. The minimum of 1 while it is on keeps the edit from
    // reaching 0, and it is set before the value so that the value meets the right limit.
    REAbstand->SetMinValue(p->UserAbstCMM() > 0 ? 1 : 0);
    // The object holds tenths of the millimetres shown: 100 appears as 10.
    REAbstand->SetValue(DataSeqTenthsShownWhole(p->UserAbstCMM()));
    CBLog->setChecked(p->LogScale());
    CBSpiegel->setChecked(p->Spiegel());
    EdKomma->SetValue(p->Decimals());
    CBCutDec->setChecked(p->CutDec());
    CBExp->setChecked(p->UseExponent());
    CBDraw->setChecked(p->DrawAxis());
    EDOffY->SetValue(DataSeqTenthsShownWhole(p->YDrawOffset()));
    Enabling();
    // REEdit gets its value in this call, after its limits, and not among the lines above.
    ApplyStepLimits();
}

void TYFRM_ValueAxisScale::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Example values without an object: a user range from 0 to 100 divided by count. Enabling runs
    // last because it reads the buttons and the spacing switch set before it.
    InSetupGuard([&] {
        REEdit->SetValue(10);
        RBAnzahl->setChecked(true);
        EdAnzahlMain->SetValue(5);
        CBUserRange->setChecked(true);
        REUserXV->setText(QStringLiteral("0"));
        REUserXB->setText(QStringLiteral("100"));
        CBAbstand->setChecked(false);
        EdKomma->SetValue(2);
        Enabling();
    });
}

void TYFRM_ValueAxisScale::RBClick()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // The step and the count both stay stored; the flag just selects which of them is used, so
    // switching back finds the old value again.
    p->SetUseAnzahlHaupt(RBAnzahl->isChecked());
    Enabling();
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxisScale::REEditChange()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // Computed afresh from the object instead of trusting the limits last given to the edit.
    const TDataSeqStepLimits limits =
        DataSeqStepLimits(p->LogScale(), p->UserRange(), p->UserVon(), p->UserBis());
    const double step = REEdit->Value();
    // NaN needs its own case: its comparisons are false, so std::clamp would pass it through into
    // the object.
    p->SetStep(std::isnan(step) ? limits.Min : std::clamp(step, limits.Min, limits.Max));
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxisScale::EdAnzahlMainChange()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // A single main division is allowed here, while the depth axis needs at least 2.
    p->SetAnzahlHaupt(quint8(std::clamp<qint64>(EdAnzahlMain->IntValue(), 1, 50)));
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxisScale::EdHelpChange()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    p->SetAnzahlTeil(quint8(std::clamp<qint64>(EdHelp->IntValue(), 0, 50)));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_ValueAxisScale::CBUserRangeClick()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // Stored before the dialog opens, because UserRangeEnter takes the dialog's switch from the
    // object. Cancelling leaves the flag on, with the bounds the object already held.
    p->SetUserRange(CBUserRange->isChecked());
    if (p->UserRange()) {
        UserRangeEnter(false);
        return;
    }
    double von = 0, bis = 0;
    if (AutoRange) AutoRange(von, bis);
    // Switched off, the object returns to the automatic bounds. They are written first, as the
    // display and the step limits are then derived from them.
    p->SetUserVon(von);
    p->SetUserBis(bis);
    InSetupGuard([&] { ShowRange(); });
    ApplyStepLimits();
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxisScale::UserRangeEnter(bool FocusBis)
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // The dialog works on this copy, so the object keeps its bounds and flag unless AskRange
    // returns true.
    TSondUserRange range{p->UserRange(), p->UserVon(), p->UserBis()};
    double autoVon = 0, autoBis = 0;
    if (AutoRange) AutoRange(autoVon, autoBis);
    if (AskRange && AskRange(range, autoVon, autoBis, FocusBis, RangeDialogPoint(), p->LogScale())) {
        p->SetUserVon(range.Von);
        p->SetUserBis(range.Bis);
        p->SetUserRange(range.UserRange);
        InSetupGuard([&] {
            ShowRange();
            // The user may have changed the switch inside the dialog, so the frame's box is
            // brought into line with the confirmed flag.
            CBUserRange->setChecked(range.UserRange);
        });
        ApplyStepLimits();
    }
    // Moves the focus off the read-only edit; entering that edit again is then a new focus event
    // and can open the dialog once more.
    SetFocusToTreeView();
    // Confirmed or not, the diagram takes the axis over again.
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxisScale::CBAbstandClick()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    const bool on = CBAbstand->isChecked();
    // Switching on starts at 100 tenths, the 10 mm shown below; 0 switches the spacing off.
    p->SetUserAbstCMM(on ? 100 : 0);
    InSetupGuard([&] {
        // The minimum comes first: when switching off, the value 0 would lie below the old minimum
        // of 1. The guard keeps REAbstandChange from storing the shown value a second time.
        REAbstand->SetMinValue(on ? 1 : 0);
        REAbstand->SetValue(on ? 10 : 0);
    });
    Enabling();
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxisScale::REAbstandChange()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // Converts back from the millimetres shown to the stored tenths.
    p->SetUserAbstCMM(DataSeqSpacingStored(REAbstand->Value()));
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxisScale::CBLogClick()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // Written as a negation, so a lower bound that is NaN is refused as well. Without a user range
    // nothing is checked here, and switching the log scale off always passes.
    if (CBLog->isChecked() && p->UserRange() && !(p->UserVon() > 0)) {
        // A user range from 0 or below has no logarithm: the axis stays linear.
        ShowMessageDlg(GetResString(1222), GetResString(1635), mtWarning);
        // The click has already ticked the box. It is unticked again, and the object, not yet
        // touched, still agrees with it.
        InSetupGuard([&] { CBLog->setChecked(false); });
        return;
    }
    p->SetLogScale(CBLog->isChecked());
    // The allowed steps differ between linear and logarithmic axes, so the edit's limits follow
    // the new setting.
    ApplyStepLimits();
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxisScale::CBSpiegelClick()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    p->SetSpiegel(CBSpiegel->isChecked());
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_ValueAxisScale::EdKommaChange()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // 8 equals the upper limit of this frame's EdKomma.
    p->SetDecimals(DataSeqDecimalsStored(EdKomma->Value(), 8));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_ValueAxisScale::FormatClick(TQuarvoCheckBox* Box)
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // Just CBCutDec and CBExp are connected to this handler, so the other branch means CBExp.
    if (Box == CBCutDec)
        p->SetCutDec(Box->isChecked());
    else
        p->SetUseExponent(Box->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_ValueAxisScale::CBDrawClick()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // The box is shown for vak_EachSerie alone, although FillEdits sets it for the other kinds
    // too.
    p->SetDrawAxis(CBDraw->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_ValueAxisScale::EDOffYChange()
{
    TYClass_ValueAxisParams* p = Params();
    if (FInSetup || !p) return;
    // Stored in tenths like the spacing, but negative offsets are allowed; -500 and 500 repeat the
    // limits of EDOffY.
    p->SetYDrawOffset(DataSeqTenthsStored(EDOffY->Value(), -500, 500));
    PropertyChange(GrfChange::Recalculate);
}
