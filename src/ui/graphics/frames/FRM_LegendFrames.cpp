/*
 * Edits four kinds of legend settings: the spacing, alignment and source of a legend, the shape of
 * its items, its text macro, and a value range with its sign. Each frame is bound to an object
 * first and then filled from it; user input goes through a handler into the object, followed by a
 * change code or a refresh of the name. FInSetup is the shared guard that keeps filling from being
 * taken for input. Source chooser and macro editor are held as replaceable functions.
 */
#include "ui/graphics/frames/FRM_LegendFrames.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_DLG_GraphicObjectLink.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_SimpleSign.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_LegendOptions)
QUARVO_FRAME_IMPL(TYFRM_LegendItemStructure)
QUARVO_FRAME_IMPL(TYFRM_LegendMacro)
QUARVO_FRAME_IMPL(TYFRM_RangeLegendItem)

const std::vector<quint16>& GrfLegendSourceElementTypes()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<quint16> types{14, 28, 35, 43, 45, 48, 52};
    return types;
}

namespace {

// A length edit of tenths of a millimetre shown in millimetres, 1 decimal.
TQuarvoSpinEdit* LegendMmEdit(QWidget* Parent, const char* Name, int Left, int Top, double Min, double Max)
{
    // Min and Max are millimetres, while the objects store tenths: a limit of 500 here stands for
    // a stored 5000. The conversion is left to the filling and change methods.
    return GrfSpin(Parent, Name, Left, Top, 90, 1, Min, Max, 1);
}

QString LegendColon(quint32 ResID)
{
    return GrfLabelColon(GetResString(ResID));
}

}  // namespace

// ---- Legend options --------------------------------------------------------------------------------

TYFRM_LegendOptions::TYFRM_LegendOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 380);
    GBSize = GrfGroup(panel, "GBSize", 4, 0, 332, 70, GetResString(3865));
    LBWideX = GrfLabel(GBSize, "LBWideX", 8, 20, 150, LegendColon(1015));
    EDWideX = LegendMmEdit(GBSize, "EDWideX", 8, 38, 0, 500);
    GrfLabel(GBSize, "LBmmX", 102, 42, 30, QStringLiteral("mm"));
    LBWideY = GrfLabel(GBSize, "LBWideY", 168, 20, 150, LegendColon(1016));
    EDWideY = LegendMmEdit(GBSize, "EDWideY", 168, 38, 0, 500);
    GrfLabel(GBSize, "LBmmY", 262, 42, 30, QStringLiteral("mm"));

    GBAlign = GrfGroup(panel, "GBAlign", 4, 74, 332, 48, GetResString(1168));
    RB1 = GrfRadio(GBAlign, "RB1", 8, 20, 100, GetResString(1017));
    RB2 = GrfRadio(GBAlign, "RB2", 116, 20, 100, GetResString(1018));
    RB3 = GrfRadio(GBAlign, "RB3", 224, 20, 100, GetResString(1019));

    GBBorder = GrfGroup(panel, "GBBorder", 4, 126, 332, 70, GetResString(3883));
    LB_RandX = GrfLabel(GBBorder, "LB_RandX", 8, 20, 150, LegendColon(1015));
    EDRandX = LegendMmEdit(GBBorder, "EDRandX", 8, 38, 0, 500);
    GrfLabel(GBBorder, "LBmmRX", 102, 42, 30, QStringLiteral("mm"));
    LB_RandY = GrfLabel(GBBorder, "LB_RandY", 168, 20, 150, LegendColon(1016));
    EDRandY = LegendMmEdit(GBBorder, "EDRandY", 168, 38, 0, 500);
    GrfLabel(GBBorder, "LBmmRY", 262, 42, 30, QStringLiteral("mm"));

    GBWidth = GrfGroup(panel, "GBWidth", 4, 200, 332, 74, GetResString(1050));
    CBFixedWidth = GrfCheck(GBWidth, "CBFixedWidth", 8, 20, 316, GetResString(2739));
    LBWidth = GrfLabel(GBWidth, "LBWidth", 8, 46, 60, LegendColon(1050));
    EDFWidth = LegendMmEdit(GBWidth, "EDFWidth", 70, 42, 10, 5000);
    GrfLabel(GBWidth, "LBmmW", 164, 46, 30, QStringLiteral("mm"));

    // Label and source edit sit on a panel of their own, so that both can be hidden with one call.
    PNLink = new TQuarvoPanel(panel);
    PNLink->setObjectName(QStringLiteral("PNLink"));
    PNLink->setGeometry(0, 278, 340, 64);
    LB1 = GrfLabel(PNLink, "LB1", 8, 2, 324, LegendColon(3863));
    LB1->setWordWrap(true);
    LB1->setGeometry(8, 2, 324, 30);
    EDLinkTo = GrfButtonEdit(PNLink, "EDLinkTo", 8, 34, 324);
    // Never typed into: the chooser sets the name.
    EDLinkTo->setReadOnly(true);
    // Lets a double click on the read-only edit open the chooser, just as its button does.
    EDLinkTo->installEventFilter(this);
    connect(EDLinkTo, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDLinkToButtonClick(); });

    BtBreakOff = new TQuarvoButton(panel);
    BtBreakOff->setObjectName(QStringLiteral("BtBreakOff"));
    BtBreakOff->setGeometry(8, 346, 200, 26);
    BtBreakOff->setText(GetResString(2693));
    connect(BtBreakOff, &QPushButton::clicked, this, [this] { BtBreakOffClick(); });

    // One handler serves all five edits. Each lambda holds its own copy of the pointer, because
    // the loop variable is gone when the signal comes.
    for (TQuarvoSpinEdit* e : {EDWideX, EDWideY, EDRandX, EDRandY, EDFWidth})
        GrfOnSpinChange(e, this, [this, e] { EDLengthChange(e); });
    // clicked is emitted for the user's action but not by setChecked(), so filling the frame does
    // not run this handler.
    for (TQuarvoRadioButton* r : {RB1, RB2, RB3})
        connect(r, &QRadioButton::clicked, this, [this] { RBAlignClick(); });
    connect(CBFixedWidth, &QCheckBox::clicked, this, [this] { CBFixedWidthClick(); });

    // FElement and the position on screen are read when the chooser is called, not here, where no
    // object is bound yet. A caller may put another function in its place.
    ChooseSource = [this](QString& Name, const QString& Hint, const std::vector<quint16>& Types) {
        return ShowGraphicObjectLinkDialog(this, Name, Hint, Types, width() - 20,
                                           EDLinkTo->mapToGlobal(QPoint(0, 0)), FElement);
    };
}

// Null when no object of this class is bound; each method using it checks for that before touching
// the object.
TYClass_LegendOptions* TYFRM_LegendOptions::Options() const
{
    return QuarvoCast<TYClass_LegendOptions>(FPropQuarvo);
}

void TYFRM_LegendOptions::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The element above the options is what the source chooser works from. Without one,
    // EDLinkToButtonClick returns at once.
    FElement = GrfAbove<TYClass_GraphicElementar>(AProperty);
    // A legend of a cross-section scene is calculated from its scene.
    PNLink->setVisible(!GrfAbove<TYClass_SectionScene>(AProperty));
}

// Align 0 checks RB1 and 2 checks RB3; any other value falls to RB2, so one button is always
// checked. RBAlignClick uses the same codes in the other direction.
void TYFRM_LegendOptions::FillEdits()
{
    TYClass_LegendOptions* o = Options();
    if (!o) return;
    EDLinkTo->setText(o->DisplaySourceElementName());
    // From tenths to millimetres: a stored 25 is shown as 2.5. Dividing by 10.0 and not by 10
    // keeps the decimal.
    EDWideX->SetValue(o->ElementSpaceX() / 10.0);
    EDWideY->SetValue(o->ElementSpaceY() / 10.0);
    EDRandX->SetValue(o->BorderSpaceX() / 10.0);
    EDRandY->SetValue(o->BorderSpaceY() / 10.0);
    (o->Align() == 0 ? RB1 : o->Align() == 2 ? RB3 : RB2)->setChecked(true);
    CBFixedWidth->setChecked(o->UseFixedWidth());
    EDFWidth->SetValue(o->FixedWidth() / 10.0);
}

// Finds the property by the edit that reported the change, so a new length edit needs a branch
// here as well as its place in the loop of the constructor.
void TYFRM_LegendOptions::EDLengthChange(TQuarvoSpinEdit* Edit)
{
    TYClass_LegendOptions* o = Options();
    // Values set while the frame is being filled are not input. Without this check they could be
    // written back and trigger a recalculation.
    if (FInSetup || !o) return;
    // Back to tenths: 12.5 mm becomes 125. The widest fixed width, 5000 mm, gives 50000 and still
    // fits the 16 bits it is cast to.
    const qint32 v = GrfTenths(Edit->CheckedValue());
    if (Edit == EDWideX)
        o->SetElementSpaceX(v);
    else if (Edit == EDWideY)
        o->SetElementSpaceY(v);
    else if (Edit == EDRandX)
        o->SetBorderSpaceX(v);
    else if (Edit == EDRandY)
        o->SetBorderSpaceY(v);
    else if (Edit == EDFWidth)
        o->SetFixedWidth(quint16(v));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_LegendOptions::RBAlignClick()
{
    TYClass_LegendOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetAlign(RB1->isChecked() ? 0 : RB3->isChecked() ? 2 : 1);
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_LegendOptions::CBFixedWidthClick()
{
    TYClass_LegendOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetUseFixedWidth(CBFixedWidth->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_LegendOptions::EDLinkToButtonClick()
{
    TYClass_LegendOptions* o = Options();
    if (FInSetup || !o || !FElement) return;
    // The chooser works on a copy, so a cancelled dialog leaves both the edit and the options
    // untouched.
    QString name = o->DisplaySourceElementName();
    if (ChooseSource && ChooseSource(name, LegendColon(3096), GrfLegendSourceElementTypes())) {
        EDLinkTo->setText(name);
        o->SetDisplaySourceElementName(name);
        PropertyChange(GrfChange::Recalculate);
    }
    // Runs after a cancelled choice too, so the focus leaves the edit in either case.
    SetFocusToTreeView();
}

// Nothing is changed in this frame itself; after a Yes it only posts the code, and the receiver
// carries out the break-off. No is the default button, so a hasty Return does nothing.
void TYFRM_LegendOptions::BtBreakOffClick()
{
    if (FInSetup || !Options()) return;
    const QString text = GetResString(2696) + QStringLiteral("\n\n") + GetResString(2700) +
                         QStringLiteral("\n\n") + GetResString(5839);
    if (AskMessageDlg(text, GetResString(2693), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) == mrYes)
        PropertyChange(GrfChange::LegendBreakOff);
}

bool TYFRM_LegendOptions::eventFilter(QObject* Watched, QEvent* Event)
{
    // The event is passed on to the base class as well, so the double click is not swallowed.
    if (Watched == EDLinkTo && Event->type() == QEvent::MouseButtonDblClick) EDLinkToButtonClick();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Shows sample values for the help in place of real ones.
void TYFRM_LegendOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard makes the change handlers return early; otherwise the samples would be stored in a
    // bound object.
    InSetupGuard([this] {
        EDLinkTo->setText(GetResString(1513) + QStringLiteral("1"));
        EDWideX->SetValue(5);
        EDWideY->SetValue(2);
        EDRandX->SetValue(3);
        EDRandY->SetValue(2);
        RB3->setChecked(true);
    });
}

// ---- Legend item structure -------------------------------------------------------------------------

TYFRM_LegendItemStructure::TYFRM_LegendItemStructure(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 150);
    GBAlign = GrfGroup(panel, "GBAlign", 4, 0, 332, 70, GetResString(1818));
    // Makes a radio button without text and a separate label beside it. The label is returned
    // through the reference because eventFilter later compares against these members to send a
    // click on the label to its button.
    auto place = [this](const char* RB, const char* LB, int Left, int Top, quint32 Text,
                        TQuarvoLabel*& Label) {
        TQuarvoRadioButton* r = GrfRadio(GBAlign, RB, Left, Top, 18, QString());
        Label = GrfLabel(GBAlign, LB, Left + 20, Top + 2, 120, GetResString(Text));
        Label->installEventFilter(this);
        connect(r, &QRadioButton::clicked, this, [this] { AlignClick(); });
        return r;
    };
    RB_Left = place("RB_Left", "LB_Left", 8, 20, 1017, LB_Left);
    RB_Right = place("RB_Right", "LB_Right", 168, 20, 1019, LB_Right);
    RB_Top = place("RB_Top", "LB_Top", 8, 44, 1020, LB_Top);
    RB_Bottom = place("RB_Bottom", "LB_Bottom", 168, 44, 1021, LB_Bottom);

    GBSize = GrfGroup(panel, "GBSize", 4, 74, 332, 70, GetResString(3864));
    LBWideX = GrfLabel(GBSize, "LBWideX", 8, 20, 150, LegendColon(1050));
    // At least 1 mm, so this edit cannot give a symbol a width of zero.
    EDWideX = LegendMmEdit(GBSize, "EDWideX", 8, 38, 1, 500);
    GrfLabel(GBSize, "LBmmX", 102, 42, 30, QStringLiteral("mm"));
    LBWideY = GrfLabel(GBSize, "LBWideY", 168, 20, 150, LegendColon(1051));
    EDWideY = LegendMmEdit(GBSize, "EDWideY", 168, 38, 1, 500);
    GrfLabel(GBSize, "LBmmY", 262, 42, 30, QStringLiteral("mm"));
    for (TQuarvoSpinEdit* e : {EDWideX, EDWideY})
        GrfOnSpinChange(e, this, [this, e] { EDSizeChange(e); });
}

TYClass_LegendItemStructure* TYFRM_LegendItemStructure::Structure() const
{
    return QuarvoCast<TYClass_LegendItemStructure>(FPropQuarvo);
}

void TYFRM_LegendItemStructure::FillEdits()
{
    TYClass_LegendItemStructure* s = Structure();
    if (!s) return;
    EDWideX->SetValue(s->SymbolWidth() / 10.0);
    EDWideY->SetValue(s->SymbolHeight() / 10.0);
    // The index is the stored code: 0 left, 1 right, 2 top, 3 bottom. Reordering the array would
    // show wrong alignments for existing objects.
    TQuarvoRadioButton* const byAlign[] = {RB_Left, RB_Right, RB_Top, RB_Bottom};
    // A code of 4 or more has no button; the check keeps the access inside the array and leaves
    // the buttons as they are.
    if (s->TextAlign() < 4) byAlign[s->TextAlign()]->setChecked(true);
}

void TYFRM_LegendItemStructure::EDSizeChange(TQuarvoSpinEdit* Edit)
{
    TYClass_LegendItemStructure* s = Structure();
    if (FInSetup || !s) return;
    // Tenths again: 5.0 mm is stored as 50.
    const qint32 v = GrfTenths(Edit->CheckedValue());
    if (Edit == EDWideX)
        s->SetSymbolWidth(v);
    else
        s->SetSymbolHeight(v);
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_LegendItemStructure::AlignClick()
{
    TYClass_LegendItemStructure* s = Structure();
    if (FInSetup || !s) return;
    // The same codes as in FillEdits. Bottom is what remains when none of the other three is
    // checked.
    s->SetTextAlign(RB_Left->isChecked() ? 0 : RB_Right->isChecked() ? 1 : RB_Top->isChecked() ? 2 : 3);
    PropertyChange(GrfChange::Recalculate);
}

// Makes the labels act as part of their radio buttons, since those have no text of their own to
// click on.
bool TYFRM_LegendItemStructure::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease) {
        TQuarvoRadioButton* r = Watched == LB_Left     ? RB_Left
                                : Watched == LB_Right  ? RB_Right
                                : Watched == LB_Top    ? RB_Top
                                : Watched == LB_Bottom ? RB_Bottom
                                                       : nullptr;
        // A label next to a disabled button does nothing, and its event takes the normal way to
        // the base class.
        if (r && r->isEnabled()) {
            // setChecked() does not emit clicked, so AlignClick has to be called to store the
            // choice. Returning true then ends the handling of this event.
            r->setChecked(true);
            AlignClick();
            return true;
        }
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_LegendItemStructure::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        EDWideX->SetValue(5);
        EDWideY->SetValue(5);
        RB_Right->setChecked(true);
    });
}

// ---- Legend macro ----------------------------------------------------------------------------------

TYFRM_LegendMacro::TYFRM_LegendMacro(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 100);
    LBLegend = GrfLabel(panel, "LBLegend", 8, 6, 320, LegendColon(3597));
    EDLegend = GrfButtonEdit(panel, "EDLegend", 8, 24, 324);
    // Needed to notice the focus entering the edit, which opens the macro editor without a click
    // on the button.
    EDLegend->installEventFilter(this);
    connect(EDLegend, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDLegendEnter(); });
    pan_TRC = new TQuarvoPanel(panel);
    pan_TRC->setObjectName(QStringLiteral("pan_TRC"));
    pan_TRC->setGeometry(0, 52, 340, 48);
    lbl_TRC = GrfLabel(pan_TRC, "lbl_TRC", 8, 2, 320, LegendColon(1128));
    CBL_TRC = new TQuarvoCBDropDown(pan_TRC);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 20, 324, 22);
    // Unlike clicked, this signal also comes when the program fills the box or selects an entry.
    // The handler therefore depends on FInSetup being set during such changes.
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this] { CBL_TRCChange(); });
    // The position is passed as a function, so it can be worked out when the editor opens; the
    // frame has no final place yet.
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
}

TYClass_LegendMacro* TYFRM_LegendMacro::Macro() const
{
    return QuarvoCast<TYClass_LegendMacro>(FPropQuarvo);
}

void TYFRM_LegendMacro::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The box needs its entries before FillEdits can select one. Adding the first entry changes
    // the current index, and without the guard that would overwrite the translation of the object
    // just bound.
    InSetupGuard([this] { GrfFillTranslationTypes(CBL_TRC); });
}

void TYFRM_LegendMacro::FillEdits()
{
    TYClass_LegendMacro* m = Macro();
    if (!m) return;
    EDLegend->setText(m->Macro());
    GrfSelectTranslationType(CBL_TRC, m->Translation());
}

// Reached from the button and from the focus entering the edit. The editor gets a copy of the
// macro, and only a confirmed result goes into the edit and the object.
void TYFRM_LegendMacro::EDLegendEnter()
{
    TYClass_LegendMacro* m = Macro();
    if (FInSetup || !m) return;
    QString macro = m->Macro();
    if (EditMacro && EditMacro(m, 1, GetResString(3597), QString(), macro)) {
        EDLegend->setText(macro);
        m->SetMacro(macro);
        RefreshClassName();
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // Also after a cancel. If the focus stayed in the edit, clicking it again would bring no new
    // focus event and the editor would not open.
    SetFocusToTreeView();
}

void TYFRM_LegendMacro::CBL_TRCChange()
{
    TYClass_LegendMacro* m = Macro();
    if (FInSetup || !m) return;
    m->SetTranslation(GrfChosenTranslationType(CBL_TRC));
    PropertyChange(GrfChange::RecalculatePictures);
}

bool TYFRM_LegendMacro::eventFilter(QObject* Watched, QEvent* Event)
{
    // Entering the edit opens the editor; the edit is never typed into.
    if (Watched == EDLegend && Event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(Event)->reason();
        // When the editor or a popup closes, the edit can get the focus back with one of these two
        // reasons. Reacting to them would open the editor again right away.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) EDLegendEnter();
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_LegendMacro::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { EDLegend->setText(QStringLiteral("$LOCREGHD.LONGNAME$")); });
}

// ---- Range legend item -----------------------------------------------------------------------------

TYFRM_RangeLegendItem::TYFRM_RangeLegendItem(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 104);
    LB1 = GrfLabel(panel, "LB1", 8, 4, 320, LegendColon(2266));
    // Each bound gets its own panel because radio buttons with the same parent exclude each other.
    // On a shared panel, choosing a lower condition would clear the upper one.
    auto bound = [panel](const char* Name, int Top) {
        auto* p = new TQuarvoPanel(panel);
        p->setObjectName(QLatin1String(Name));
        p->setGeometry(0, Top, 340, 28);
        return p;
    };
    PNMin = bound("PNMin", 22);
    RBMinNo = GrfRadio(PNMin, "RBMinNo", 8, 4, 40, QStringLiteral("|"));
    RBMinNe = GrfRadio(PNMin, "RBMinNe", 50, 4, 40, QStringLiteral(">"));
    RBMinE = GrfRadio(PNMin, "RBMinE", 92, 4, 50, QStringLiteral(">="));
    EDMinValue = GrfSpin(PNMin, "EDMinValue", 150, 2, 120, 2, 0, 0, 1);
    LBAnd = GrfLabel(panel, "LBAnd", 8, 52, 100, GetResString(2402));
    PNMax = bound("PNMax", 70);
    RBMaxNo = GrfRadio(PNMax, "RBMaxNo", 8, 4, 40, QStringLiteral("|"));
    RBMaxNe = GrfRadio(PNMax, "RBMaxNe", 50, 4, 40, QStringLiteral("<"));
    RBMaxE = GrfRadio(PNMax, "RBMaxE", 92, 4, 50, QStringLiteral("<="));
    EDMaxValue = GrfSpin(PNMax, "EDMaxValue", 150, 2, 120, 2, 0, 0, 1);
    for (TQuarvoRadioButton* r : {RBMinNo, RBMinNe, RBMinE})
        connect(r, &QRadioButton::clicked, this, [this] { StartCondClick(); });
    for (TQuarvoRadioButton* r : {RBMaxNo, RBMaxNe, RBMaxE})
        connect(r, &QRadioButton::clicked, this, [this] { StopCondClick(); });
    GrfOnSpinChange(EDMinValue, this, [this] { EDMinValueChange(); });
    GrfOnSpinChange(EDMaxValue, this, [this] { EDMaxValueChange(); });
    // The cast fits because the class passed in the next line is that of TYFRM_SimpleVectorSign.
    // The sign frame starts 2 pixels below PNMax, at 70 + 28 + 2 = 100.
    SignFrame = static_cast<TYFRM_SimpleVectorSign*>(
        CreatePropertySubFrame(TYFRM_SimpleVectorSign::QFrameClass, panel, this,
                               QStringLiteral("SubFrameSign"), 0, PNMax->y() + PNMax->height() + 2));
    // The height of the sign frame is known only now. The panel grows to its end first, and the
    // frame then takes over the panel's height.
    panel->resize(panel->width(), SignFrame->BottomEnd());
    resize(width(), panel->height());
}

void TYFRM_RangeLegendItem::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_RangeLegendItem* i = Item();
    // The sign frame follows each change of object. It gets null when there is no range item, so
    // it does not stay on the sign of the previous one.
    SignFrame->SetPropertyClassObject(i ? i->Sign() : nullptr, AParentFrameHandler);
}

TYClass_RangeLegendItem* TYFRM_RangeLegendItem::Item() const
{
    return QuarvoCast<TYClass_RangeLegendItem>(FPropQuarvo);
}

// Any state other than trltc_no and trltc_notEqual is shown as the inclusive bound, for the lower
// and the upper end alike.
void TYFRM_RangeLegendItem::FillEdits()
{
    TYClass_RangeLegendItem* i = Item();
    if (!i) return;
    (i->MinState() == trltc_no         ? RBMinNo
     : i->MinState() == trltc_notEqual ? RBMinNe
                                       : RBMinE)
        ->setChecked(true);
    (i->MaxState() == trltc_no         ? RBMaxNo
     : i->MaxState() == trltc_notEqual ? RBMaxNe
                                       : RBMaxE)
        ->setChecked(true);
    EDMinValue->SetValue(i->MinValue());
    EDMaxValue->SetValue(i->MaxValue());
    // Must follow the radio buttons, whose state it reads. Checking them by program emits no
    // clicked, so the click handlers would not do this.
    SetEnabling();
    SignFrame->SetupEdits();
}

// A value can be edited only where its bound is in use. Disabling leaves the number in the edit,
// so it is there again when the bound is switched back on.
void TYFRM_RangeLegendItem::SetEnabling()
{
    EDMinValue->setEnabled(!RBMinNo->isChecked());
    EDMaxValue->setEnabled(!RBMaxNo->isChecked());
}

void TYFRM_RangeLegendItem::StartCondClick()
{
    TYClass_RangeLegendItem* i = Item();
    if (FInSetup || !i) return;
    // Reads the buttons in the same order as FillEdits: none, exclusive, inclusive. With a value
    // of 10 these mean no lower limit, > 10 and >= 10.
    i->SetMinState(RBMinNo->isChecked() ? trltc_no : RBMinNe->isChecked() ? trltc_notEqual : trltc_Equal);
    SetEnabling();
    // The range handlers refresh the name of the item and do not call PropertyChange.
    RefreshClassName();
}

void TYFRM_RangeLegendItem::StopCondClick()
{
    TYClass_RangeLegendItem* i = Item();
    if (FInSetup || !i) return;
    i->SetMaxState(RBMaxNo->isChecked() ? trltc_no : RBMaxNe->isChecked() ? trltc_notEqual : trltc_Equal);
    SetEnabling();
    RefreshClassName();
}

void TYFRM_RangeLegendItem::EDMinValueChange()
{
    TYClass_RangeLegendItem* i = Item();
    if (FInSetup || !i) return;
    // Only the number is stored; whether it counts, and whether it is itself inside the range, is
    // decided by MinState.
    i->SetMinValue(EDMinValue->Value());
    RefreshClassName();
}

void TYFRM_RangeLegendItem::EDMaxValueChange()
{
    TYClass_RangeLegendItem* i = Item();
    if (FInSetup || !i) return;
    i->SetMaxValue(EDMaxValue->Value());
    RefreshClassName();
}

// The sample is the range > 10 and <= 50, so 10 itself lies outside and 50 inside.
void TYFRM_RangeLegendItem::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        RBMinNe->setChecked(true);
        EDMinValue->SetValue(10);
        RBMaxE->setChecked(true);
        EDMaxValue->SetValue(50);
    });
    // The guard above covers only this frame; the sign frame sets its own samples through its own
    // call.
    SignFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
}
