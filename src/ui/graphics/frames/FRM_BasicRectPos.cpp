/*
 * Shows and edits where a graphic element lies: its corner or centre coordinates, axis lengths,
 * fixing, anchors and alignment origin. SetPropertyClassObject binds the element and FillEdits
 * copies its state into the controls; from then on the handlers write user input to the element,
 * most of them reporting it through PropertyChange. Handlers return while FInSetup is set, so
 * filling the controls doesn't write back. Positions are whole hundredths in the element and are
 * divided by 100 for display; their edits are read-only, and focus entering one opens a dialog
 * through eventFilter.
 */
#include "ui/graphics/frames/FRM_BasicRectPos.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"
#include "ui/graphics/frames/FRM_DLG_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_BasicRectPos)

qint32 GrfTypedPageValue(double Shown)
{
    // Rounded, not cut: 0.29 * 100 is slightly below 29 in floating point and would be cut to 28.
    // An exact half goes to the even number in the default rounding mode, so 0.125 gives 12.
    return qint32(std::nearbyint(Shown * 100.0));
}

QString GrfLabelColon(const QString& Text)
{
    // A text that already ends in a colon is left alone, so none gets two.
    return Text.endsWith(QLatin1Char(':')) ? Text : Text + QLatin1Char(':');
}

TGrfPositionLabels GrfPositionLabels(int Kind)
{
    // The texts of kind 0 are set first; each case replaces just what differs, and an unknown kind
    // keeps them all.
    TGrfPositionLabels l;
    l.X1 = GrfLabelColon(QStringLiteral("X - ") + GetResString(1017));
    l.Y1 = GrfLabelColon(QStringLiteral("Y - ") + GetResString(1020));
    l.X2 = GrfLabelColon(GetResString(1050));
    l.Y2 = GrfLabelColon(GetResString(1051));
    switch (Kind) {
    case 1:
        l.X1 = QStringLiteral("X1:");
        l.Y1 = QStringLiteral("Y1:");
        l.X2 = QStringLiteral("X2:");
        l.Y2 = QStringLiteral("Y2:");
        break;
    case 2:
        l.X1 = GetResString(3127) + QStringLiteral("  X / Y:");
        // The X1 text names both coordinates, so the Y1 label would repeat it; the Y1 edit itself
        // stays.
        l.ShowY1 = false;
        break;
    case 3:
    case 4:
        l.X1 = GrfLabelColon(QStringLiteral("X - ") + GetResString(1018));
        l.Y1 = GrfLabelColon(QStringLiteral("Y - ") + GetResString(1018));
        // Kind 4 is kind 3 with a single size, so the second size disappears.
        if (Kind == 4) {
            l.X2 = GrfLabelColon(GetResString(1246));
            l.ShowY2 = false;
        }
        break;
    default: break;
    }
    return l;
}

int GrfPositionLabelKind(const TYClass_GraphicElementar* Element)
{
    if (QuarvoCast<TYClass_DrawLine>(Element)) return 1;
    if (QuarvoCast<TYClass_DrawText>(Element)) return 2;
    // Asked before the ellipse, so an element that casts to both gets kind 4 and its single size.
    if (QuarvoCast<TYClass_DrawCircle>(Element)) return 4;
    if (QuarvoCast<TYClass_DrawEllipse>(Element) || QuarvoCast<TYClass_DrawSymbol>(Element)) return 3;
    return 0;
}

namespace {

// The parts of an origin: horizontal 0 left, 1 centre, 2 right; vertical
// 0 top, 1 middle, 2 bottom; -1 missing.
int HorizontalPart(quint8 Origin)
{
    // Origins 0 to 8 are a 3 by 3 grid counted row by row, so the horizontal part is the remainder
    // by 3: 5 is right, in the middle row. 11, 9 and 12 are left, centre and right without a
    // vertical part.
    switch (Origin) {
    case 0:
    case 3:
    case 6:
    case 11: return 0;
    case 1:
    case 4:
    case 7:
    case 9: return 1;
    case 2:
    case 5:
    case 8:
    case 12: return 2;
    default: return -1;
    }
}

int VerticalPart(quint8 Origin)
{
    // The row of the same grid, Origin / 3: 5 is middle. 13, 10 and 14 are top, middle and bottom
    // without a horizontal part.
    switch (Origin) {
    case 0:
    case 1:
    case 2:
    case 13: return 0;
    case 3:
    case 4:
    case 5:
    case 10: return 1;
    case 6:
    case 7:
    case 8:
    case 14: return 2;
    default: return -1;
    }
}

}  // namespace

// Gives the origin after an alignment button is pressed: the new part in the button's direction,
// joined with the part Origin already has in the other. With origin 11 (left alone), pressing top
// gives 0, the top left corner; with anchors 7 it gives 13, top alone. Part indexes the tables
// unchecked and must be 0 to 2.
quint8 GrfAlignOrigin(bool Vertical, int Part, quint8 Origin, quint8 Anchors)
{
    if (Vertical) {
        // The corner by the horizontal part; alone without one, or when
        // the element is anchored left and right.
        static const quint8 combined[3][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}};
        static const quint8 alone[3] = {13, 10, 14};
        const int other = HorizontalPart(Origin);
        // Anchor bits: 1 left, 2 top, 4 right, 8 bottom.
        const bool across = (Anchors & 1) && (Anchors & 4);
        return other < 0 || across ? alone[Part] : combined[Part][other];
    }
    // The grid of the vertical case transposed, since Part is now the column: right (2) with a
    // middle origin (1) gives 5.
    static const quint8 combined[3][3] = {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}};
    static const quint8 alone[3] = {11, 9, 12};
    const int other = VerticalPart(Origin);
    // The same rule turned round: anchored at top and bottom, the vertical part is dropped.
    const bool across = (Anchors & 2) && (Anchors & 8);
    return other < 0 || across ? alone[Part] : combined[Part][other];
}

quint8 GrfReleaseAlignOrigin(bool Vertical, quint8 Origin)
{
    // A vertical button keeps the horizontal part, and the other way round.
    static const quint8 horizontalAlone[3] = {11, 9, 12};
    static const quint8 verticalAlone[3] = {13, 10, 14};
    // Reads the part of the other direction, the one that is to stay. Releasing a vertical button
    // on origin 5 (middle right) leaves 12, right alone; on 13 (top alone) nothing is left and the
    // origin becomes kOriginNone.
    const int part = Vertical ? HorizontalPart(Origin) : VerticalPart(Origin);
    if (part < 0) return kOriginNone;
    return Vertical ? horizontalAlone[part] : verticalAlone[part];
}

// ---- The frame -------------------------------------------------------------------------------------

namespace {

constexpr int kFrameWidth = 340;
// The heights of the four stacked panels, 368 together; RemovePNAxis takes the 50 of the axis
// panel away again.
constexpr int kPosHeight = 96;
constexpr int kAxisHeight = 50;
constexpr int kFixHeight = 72;
constexpr int kAnchorsHeight = 150;
// The glyphs of the anchor buttons (in the order of the anchor types) and
// of the alignment buttons (top, middle, bottom, left, centre, right).
constexpr int kAnchorGlyph = 230;
constexpr int kAlignGlyph = 239;

TQuarvoNumericEdit* MakePositionEdit(QWidget* Parent, const char* Name, int Left, int Top)
{
    auto* e = new TQuarvoNumericEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, 150, 22);
    e->DefineFloatInput(2, true, false, false);
    // Values come from the position dialog or the element, never from typing.
    e->setReadOnly(true);
    return e;
}

TQuarvoSpinEdit* MakeAxisEdit(QWidget* Parent, const char* Name, int Left, int Top)
{
    return GrfSpin(Parent, Name, Left, Top, 150, 2, 0.5, 100000, 1.0);
}

QString SidesHint(std::initializer_list<quint32> Sides)
{
    QStringList parts;
    for (quint32 id : Sides)
        parts << GetResString(id);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

TYFRM_BasicRectPos::TYFRM_BasicRectPos(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel =
        CreateFramePanel(this, kFrameWidth, kPosHeight + kAxisHeight + kFixHeight + kAnchorsHeight);
    // The panels lie directly below one another, each Top being the sum of the heights above.
    // RemovePNAxis relies on this when it moves the lower two up.
    auto subPanel = [panel](const char* Name, int Top, int Height) {
        auto* p = new TQuarvoPanel(panel);
        p->setObjectName(QLatin1String(Name));
        p->setGeometry(0, Top, kFrameWidth, Height);
        return p;
    };
    PNPos = subPanel("PNPos", 0, kPosHeight);
    PNAxis = subPanel("PNAxis", kPosHeight, kAxisHeight);
    PNFix = subPanel("PNFix", kPosHeight + kAxisHeight, kFixHeight);
    PNAnchors = subPanel("PNAnchors", kPosHeight + kAxisHeight + kFixHeight, kAnchorsHeight);

    LBX1 = GrfLabel(PNPos, "LBX1", 8, 4, 320, QString());
    REX1 = MakePositionEdit(PNPos, "REX1", 8, 22);
    LBY1 = GrfLabel(PNPos, "LBY1", 176, 4, 150, QString());
    REY1 = MakePositionEdit(PNPos, "REY1", 176, 22);
    LBX2 = GrfLabel(PNPos, "LBX2", 8, 50, 150, QString());
    REX2 = MakePositionEdit(PNPos, "REX2", 8, 68);
    LBY2 = GrfLabel(PNPos, "LBY2", 176, 50, 150, QString());
    REY2 = MakePositionEdit(PNPos, "REY2", 176, 68);
    // The labels were made without text; kind 0 serves until an element is filled in.
    ApplyLabels(GrfPositionLabels(0));

    LBXAxis = GrfLabel(PNAxis, "LBXAxis", 8, 4, 160,
                       GrfLabelColon(GetResString(1363) + QLatin1Char(' ') + GetResString(1279)));
    REXAxis = MakeAxisEdit(PNAxis, "REXAxis", 8, 22);
    LBYAxis = GrfLabel(PNAxis, "LBYAxis", 176, 4, 160,
                       GrfLabelColon(GetResString(1363) + QLatin1Char(' ') + GetResString(1275)));
    REYAxis = MakeAxisEdit(PNAxis, "REYAxis", 176, 22);

    GBFix = new TQuarvoGroupBox(PNFix);
    GBFix->setObjectName(QStringLiteral("GBFix"));
    GBFix->setGeometry(4, 0, kFrameWidth - 8, kFixHeight - 4);
    GBFix->setTitle(GetResString(3636));
    auto radio = [this](const char* Name, int Left, int Top, quint32 Text) {
        TQuarvoRadioButton* r = GrfRadio(GBFix, Name, Left, Top, 160, GetResString(Text));
        // A change toggles two buttons, the one released and the one pressed; reacting to the
        // pressed one alone runs RBFixChange once. The signal also comes from setChecked in code,
        // which is why RBFixChange has to look at FInSetup.
        connect(r, &QRadioButton::toggled, this, [this](bool Checked) {
            if (Checked) RBFixChange();
        });
        return r;
    };
    RBNo = radio("RBNo", 8, 20, 3635);
    RBAll = radio("RBAll", 168, 20, 3634);
    RBVert = radio("RBVert", 8, 42, 3632);
    RBHorz = radio("RBHorz", 168, 42, 3633);

    GBAnchors = new TQuarvoGroupBox(PNAnchors);
    GBAnchors->setObjectName(QStringLiteral("GBAnchors"));
    GBAnchors->setGeometry(4, 0, kFrameWidth - 8, kAnchorsHeight - 4);
    lbl_Anchor = GrfLabel(GBAnchors, "lbl_Anchor", 8, 16, 90, GrfLabelColon(GetResString(8678)));
    // The index is the anchor type. Names, sides, glyphs, and the anchor values in FillEdits must
    // all keep this same order, column by column: 5 is the middle column, bottom row, at 34, 88.
    static const char* const anchorNames[9] = {"SB_LeftTop",  "SB_Left",   "SB_LeftBottom",
                                               "SB_Top",      "SB_Center", "SB_Bottom",
                                               "SB_RightTop", "SB_Right",  "SB_RightBottom"};
    static const std::initializer_list<quint32> anchorSides[9] = {
        {1017, 1020},       {1017, 1020, 1021},       {1017, 1021},
        {1017, 1020, 1019}, {1017, 1020, 1019, 1021}, {1017, 1019, 1021},
        {1020, 1019},       {1020, 1019, 1021},       {1019, 1021}};
    FAnchorGroup = new QButtonGroup(this);
    for (int i = 0; i < 9; ++i) {
        auto* b = new TQuarvoSpeedButton(GBAnchors);
        b->setObjectName(QLatin1String(anchorNames[i]));
        // Three columns (left, middle, right) of three rows (top, middle, bottom).
        b->QuarvoSetup(8 + (i / 3) * 26, 36 + (i % 3) * 26, nullptr, kAnchorGlyph + i, 0, i, 0);
        b->setCheckable(true);
        b->setToolTip(SidesHint(anchorSides[i]));
        FAnchorGroup->addButton(b, i);
        SB_Anchor[i] = b;
        // Connected to clicked, which setChecked does not raise, so FillEdits can press a button
        // without changing the element.
        connect(b, &QToolButton::clicked, this, [this, i] { AnchorClick(TGraphicAnchorType(i)); });
    }

    lbl_AlignVer = GrfLabel(GBAnchors, "lbl_AlignVer", 110, 16, 210, GrfLabelColon(GetResString(5377)));
    lbl_AlignHor = GrfLabel(GBAnchors, "lbl_AlignHor", 110, 66, 210, GrfLabelColon(GetResString(5483)));
    auto align = [this](const char* Name, int Left, int Top, int Glyph, quint32 Hint, QButtonGroup* Group) {
        auto* b = GrfSpeedButton(GBAnchors, Name, Left, Top, Glyph, Hint, nullptr);
        b->setCheckable(true);
        Group->addButton(b);
        // The filter sees the mouse press before the button does and so learns whether it was
        // already down; once clicked arrives, the button is checked either way.
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, b] { AlignClick(b); });
        return b;
    };
    FVerticalGroup = new QButtonGroup(this);
    FHorizontalGroup = new QButtonGroup(this);
    btn_AlignTop = align("btn_AlignTop", 110, 34, kAlignGlyph, 1020, FVerticalGroup);
    btn_AlignCenterVertical =
        align("btn_AlignCenterVertical", 136, 34, kAlignGlyph + 1, 1018, FVerticalGroup);
    btn_AlignBottom = align("btn_AlignBottom", 162, 34, kAlignGlyph + 2, 1021, FVerticalGroup);
    btn_AlignLeft = align("btn_AlignLeft", 110, 84, kAlignGlyph + 3, 1017, FHorizontalGroup);
    btn_AlignCenterHorizontal =
        align("btn_AlignCenterHorizontal", 136, 84, kAlignGlyph + 4, 1018, FHorizontalGroup);
    btn_AlignRight = align("btn_AlignRight", 162, 84, kAlignGlyph + 5, 1019, FHorizontalGroup);
    // One hidden button per group: pressing it releases the visible ones.
    btn_VerticalDummy = align("btn_VerticalDummy", 188, 34, kAlignGlyph, 0, FVerticalGroup);
    btn_HorizontalDummy = align("btn_HorizontalDummy", 188, 84, kAlignGlyph, 0, FHorizontalGroup);
    btn_VerticalDummy->hide();
    btn_HorizontalDummy->hide();

    cbx_dynamic = new TQuarvoCheckBox(GBAnchors);
    cbx_dynamic->setObjectName(QStringLiteral("cbx_dynamic"));
    cbx_dynamic->setGeometry(8, 118, 300, 20);
    cbx_dynamic->setText(GetResString(8693));
    connect(cbx_dynamic, &QCheckBox::clicked, this, [this] { cbx_dynamicClick(); });

    // The position edits are never typed into: entering one opens the dialog.
    for (QWidget* w :
         {static_cast<QWidget*>(REX1), static_cast<QWidget*>(REY1), static_cast<QWidget*>(REX2),
          static_cast<QWidget*>(REY2), static_cast<QWidget*>(REXAxis), static_cast<QWidget*>(REYAxis)})
        w->installEventFilter(this);
    // Typed axis lengths are taken over through this signal; the dialog opened on entering calls
    // the same handler.
    connect(REXAxis, &TQuarvoSpinEdit::ScaleValueChanged, this, [this] { REAxisChange(); });
    connect(REYAxis, &TQuarvoSpinEdit::ScaleValueChanged, this, [this] { REAxisChange(); });
}

TYClass_GraphicBasic* TYFRM_BasicRectPos::Basic() const
{
    return FElementar ? FElementar->GetBasic() : nullptr;
}

void TYFRM_BasicRectPos::ApplyLabels(const TGrfPositionLabels& Labels)
{
    LBX1->setText(Labels.X1);
    LBY1->setText(Labels.Y1);
    LBX2->setText(Labels.X2);
    LBY2->setText(Labels.Y2);
    LBY1->setVisible(Labels.ShowY1);
    LBY2->setVisible(Labels.ShowY2);
    // The second size disappears with its label, while REY1 stays visible even when LBY1 is
    // hidden.
    REY2->setVisible(Labels.ShowY2);
}

void TYFRM_BasicRectPos::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FElementar = GrfAbove<TYClass_GraphicElementar>(AProperty);
    // Without an element, or with one whose axes are fixed in length, the axis panel would have
    // nothing to edit.
    if (!FElementar || !FElementar->POSITION_CanChangeAxisLength()) RemovePNAxis();
}

void TYFRM_BasicRectPos::RemovePNAxis()
{
    // Both the binding and the help mode call this; a second run would move the lower panels up by
    // another 50. The removal is final for this frame.
    if (FAxisRemoved) return;
    FAxisRemoved = true;
    const int h = PNAxis->height();
    PNAxis->hide();
    PNFix->move(PNFix->x(), PNFix->y() - h);
    PNAnchors->move(PNAnchors->x(), PNAnchors->y() - h);
    TQuarvoPanel* panel = FindFramePanel();
    panel->resize(panel->width(), panel->height() - h);
    resize(width(), panel->height());
}

void TYFRM_BasicRectPos::ShowPosition()
{
    if (!FElementar) return;
    // Brings the page's ObjPosPoint up to date for this element; it must come before the point is
    // read below.
    FElementar->SetPosPoint(1, 0, 0, 0);
    FPrjSys = FElementar->GetGraphicPage();
    if (!FPrjSys) return;
    const TYL_ObjPKoord& p = FPrjSys->ObjPosPoint;
    // Stored hundredths to shown units: 1234 appears as 12.34.
    REX1->SetValue(p.ObjPointX1 / 100.0);
    REX2->SetValue(p.ObjPointX2 / 100.0);
    REY1->SetValue(p.ObjPointY1 / 100.0);
    REY2->SetValue(p.ObjPointY2 / 100.0);
    qint32 ax = 0, ay = 0;
    FElementar->POSITION_GetAxisLenghts(ax, ay);
    REXAxis->SetValue(ax / 100.0);
    REYAxis->SetValue(ay / 100.0);
}

void TYFRM_BasicRectPos::FillEdits()
{
    if (!FElementar) return;
    ShowPosition();
    if (!FPrjSys) return;
    // The complete fixing is asked first, because it outranks the two single directions. Checking
    // a button raises toggled, so this must run with FInSetup set, or RBFixChange would write to
    // the element.
    if (FElementar->IsFixed())
        RBAll->setChecked(true);
    else if (FElementar->GetFixedVertical())
        RBVert->setChecked(true);
    else if (FElementar->GetFixedHorizontal())
        RBHorz->setChecked(true);
    else
        RBNo->setChecked(true);
    // Reads the radio buttons, so it has to follow them.
    SetStatus();
    ApplyLabels(GrfPositionLabels(GrfPositionLabelKind(FElementar)));
    TYClass_GraphicBasic* b = Basic();
    cbx_dynamic->setChecked(b->AnchorDynamic());
    // An anchor value of no type presses no button.
    static const quint8 sides[9] = {3, 11, 9, 7, 15, 13, 6, 14, 12};
    // An exclusive group refuses to uncheck its pressed button, so the old one would stay down
    // when no type matches. The values are sums of the side bits: left and top is 3, all four
    // sides 15.
    FAnchorGroup->setExclusive(false);
    for (int i = 0; i < 9; ++i)
        SB_Anchor[i]->setChecked(b->Anchors() == sides[i]);
    FAnchorGroup->setExclusive(true);
    // Needs the dynamic box filled above, since that box decides whether the align buttons are
    // available.
    UpdateAlignButtons();
}

void TYFRM_BasicRectPos::RefreshPropertyFrameData(int Param)
{
    if (Param == 0 || Param == 1) SetupEdits();
}

void TYFRM_BasicRectPos::SetStatus()
{
    if (!FElementar) return;
    const bool all = RBAll->isChecked();
    const bool circle = QuarvoCast<TYClass_DrawCircle>(FElementar) != nullptr;
    REX1->setEnabled(!all && FElementar->CanMoveH());
    REY1->setEnabled(!all && FElementar->CanMoveV());
    // A circle shows one size for both directions, so it may be edited only if the element can
    // scale both ways.
    REX2->setEnabled(!all && FElementar->CanScaleH() && (!circle || FElementar->CanScaleV()));
    REY2->setEnabled(!all && FElementar->CanScaleV());
    // The axis lengths follow the size edits, circle rule included.
    REXAxis->setEnabled(REX2->isEnabled());
    REYAxis->setEnabled(REY2->isEnabled());
}

// Opens the position dialog with the cursor's field, 1 to 4 for X1, Y1, X2, Y2, and takes the
// result over. The element's point is renewed before and after the dialog, because the page holds
// it and the dialog can overwrite it.
void TYFRM_BasicRectPos::REEnter(int Field)
{
    TYClass_Graphic* graphic =
        FElementar ? static_cast<TYClass_Graphic*>(FElementar->GetParentClass(TYClass_Graphic::QClass))
                   : nullptr;
    // Hands the focus to the tree on every way out, so the edit doesn't keep it and can be entered
    // again to reopen the dialog.
    struct TToTree {
        TYFRM_BasicRectPos* F;
        ~TToTree() { F->SetFocusToTreeView(); }
    } toTree{this};
    if (!graphic || !FElementar) return;
    const QPoint at = LBX1->mapToGlobal(QPoint(0, 0));
    FElementar->SetPosPoint(1, 0, 0, 0);
    FPrjSys = FElementar->GetGraphicPage();
    if (!FPrjSys) return;
    TYL_ObjPKoord& p = FPrjSys->ObjPosPoint;
    // Copies, not references into the point: the dialog edits these, and they outlast whatever its
    // preview does to the page.
    qint32 x1 = p.ObjPointX1, y1 = p.ObjPointY1, x2 = p.ObjPointX2, y2 = p.ObjPointY2;
    if (!ShowPositionDialog(this, graphic, FElementar, at, Field, x1, y1, x2, y2)) return;
    // Under the setup flag, so that filling the edits sets off no handler.
    InSetupGuard([&] {
        // The dialog's preview may have moved the record: the values again.
        FElementar->SetPosPoint(1, 0, 0, 0);
        p.ObjPointX1 = x1;
        p.ObjPointY1 = y1;
        p.ObjPointX2 = x2;
        p.ObjPointY2 = y2;
        REX1->SetValue(x1 / 100.0);
        REY1->SetValue(y1 / 100.0);
        REX2->SetValue(x2 / 100.0);
        REY2->SetValue(y2 / 100.0);
    });
    // Sent after the new corners are in the page's point, and not on Cancel, which has returned
    // above.
    PropertyChange(GrfChange::Coordinates);
}

void TYFRM_BasicRectPos::REXAxisEnter()
{
    double v = REXAxis->Value();
    if (InputNumberDlgAtControl(v, LBXAxis->text(), REXAxis)) REXAxis->SetValue(v);
    // Also called when SetValue has already signalled the change, or after Cancel: once the
    // element has the shown lengths, the call finds no difference and returns.
    REAxisChange();
}

void TYFRM_BasicRectPos::REYAxisEnter()
{
    double v = REYAxis->Value();
    if (InputNumberDlgAtControl(v, LBYAxis->text(), REYAxis)) REYAxis->SetValue(v);
    REAxisChange();
}

void TYFRM_BasicRectPos::REAxisChange()
{
    if (FInSetup || !FElementar) return;
    qint32 ax = 0, ay = 0;
    FElementar->POSITION_GetAxisLenghts(ax, ay);
    const qint32 nx = GrfTypedPageValue(REXAxis->CheckedValue());
    const qint32 ny = GrfTypedPageValue(REYAxis->CheckedValue());
    // Compared in whole hundredths, so that formatting or rounding in the edit is not reported as
    // a change: with 10.50 shown and 1050 stored, nothing happens.
    if (nx == ax && ny == ay) return;
    FElementar->POSITION_SetAxisLenghts(nx, ny);
    PropertyChange(GrfChange::Coordinates);
}

// Turns the chosen radio button into the element's fixing. The two single directions are set here
// directly; fixing or releasing the element completely is left to the change code sent at the end,
// 251 for all and 252 for none.
void TYFRM_BasicRectPos::RBFixChange()
{
    if (FInSetup || !FElementar) return;
    // Read before anything changes, since the branches depend on the state the element had.
    const bool fixed = FElementar->IsFixed();
    // The fixed style bit of the element and of every element in it.
    auto unfixTree = [](TYClass_GraphicElementar* Element) {
        Element->RemoveStyleIncludeChilds(TYClass_GraphicElementar::kStyleFixed);
    };
    quint16 code = 253;
    if (RBNo->isChecked()) {
        // Only the complete fixing is lifted in this case; the single directions are cleared when
        // there was none.
        if (fixed) {
            code = 252;
        } else {
            FElementar->SetFixedVertical(false);
            FElementar->SetFixedHorizontal(false);
        }
    } else if (RBAll->isChecked()) {
        FElementar->SetFixedVertical(false);
        FElementar->SetFixedHorizontal(false);
        code = 251;
    } else if (RBVert->isChecked()) {
        // The complete fixing has to go first, or FillEdits would find it again and show RBAll
        // instead of the chosen direction.
        if (fixed) unfixTree(FElementar);
        FElementar->SetFixedVertical(true);
        FElementar->SetFixedHorizontal(false);
    } else if (RBHorz->isChecked()) {
        if (fixed) unfixTree(FElementar);
        FElementar->SetFixedHorizontal(true);
        FElementar->SetFixedVertical(false);
    }
    PropertyChange(code);
    // Last, because what can be moved or scaled may have changed with the fixing.
    SetStatus();
}

void TYFRM_BasicRectPos::AnchorClick(TGraphicAnchorType Type)
{
    if (FInSetup || !Basic()) return;
    Basic()->SetAnchorType(Type);
    PropertyChange(GrfChange::AnchorPoints);
    // An origin chosen for the old anchors may not fit the new ones, which also decide the align
    // buttons on offer, so it starts again from none.
    Basic()->SetCoordinateOrigin(kOriginNone);
    UpdateAlignButtons();
}

void TYFRM_BasicRectPos::UpdateAlignButtons()
{
    TQuarvoSpeedButton* const vertical[3] = {btn_AlignTop, btn_AlignCenterVertical, btn_AlignBottom};
    TQuarvoSpeedButton* const horizontal[3] = {btn_AlignLeft, btn_AlignCenterHorizontal, btn_AlignRight};
    // All six are switched off first; the cases below only switch on.
    for (TQuarvoSpeedButton* b : vertical)
        b->setEnabled(false);
    for (TQuarvoSpeedButton* b : horizontal)
        b->setEnabled(false);
    TYClass_GraphicBasic* basic = Basic();
    // With dynamic anchors no alignment can be chosen, and the origin is not shown again either.
    if (!basic || cbx_dynamic->isChecked()) return;
    switch (basic->Anchors()) {
    // Held on both left and right, the element leaves only the vertical alignment open; the next
    // pair is the same turned round.
    case 7:   // left, top, right
    case 13:  // left, right, bottom
        for (TQuarvoSpeedButton* b : vertical)
            b->setEnabled(true);
        break;
    case 11:  // left, top, bottom
    case 14:  // top, right, bottom
        for (TQuarvoSpeedButton* b : horizontal)
            b->setEnabled(true);
        break;
    // Held on all four sides, nothing is left to align.
    case 15: break;
    // Corners, single sides and other values offer just the two centre buttons.
    default:
        btn_AlignCenterVertical->setEnabled(true);
        btn_AlignCenterHorizontal->setEnabled(true);
        break;
    }
    ShowOrigin();
}

void TYFRM_BasicRectPos::ShowOrigin()
{
    TYClass_GraphicBasic* basic = Basic();
    if (!basic) return;
    // In an exclusive group a button is released only by pressing another, so the hidden ones go
    // down first. A direction in which the origin has no part then stays on its hidden button,
    // with no visible one pressed.
    btn_VerticalDummy->setChecked(true);
    btn_HorizontalDummy->setChecked(true);
    const quint8 o = basic->CoordinateOrigin();
    if (basic->OriginIsLeft()) btn_AlignLeft->setChecked(true);
    if (basic->OriginIsRight()) btn_AlignRight->setChecked(true);
    if (basic->OriginIsCenterX()) btn_AlignCenterHorizontal->setChecked(true);
    if (basic->OriginIsTop()) btn_AlignTop->setChecked(true);
    if (basic->OriginIsBottom()) btn_AlignBottom->setChecked(true);
    if (basic->OriginIsCenterY()) btn_AlignCenterVertical->setChecked(true);
    Q_UNUSED(o);
}

void TYFRM_BasicRectPos::AlignMouseDown(TQuarvoSpeedButton* Button)
{
    FAlignButtonIsDown = Button->isChecked();
}

// Sets the origin by the button clicked, or takes that direction back when the button was already
// down: with origin 4, clicking the vertical centre again leaves 9, the horizontal centre alone.
void TYFRM_BasicRectPos::AlignClick(TQuarvoSpeedButton* Button)
{
    TYClass_GraphicBasic* basic = Basic();
    if (FInSetup || !basic) return;
    const bool vertical =
        Button == btn_AlignTop || Button == btn_AlignCenterVertical || Button == btn_AlignBottom;
    // The index the tables in GrfAlignOrigin expect: 0 top or left, 1 centre, 2 bottom or right.
    const int part = Button == btn_AlignTop || Button == btn_AlignLeft                          ? 0
                     : Button == btn_AlignCenterVertical || Button == btn_AlignCenterHorizontal ? 1
                                                                                                : 2;
    const bool wasDown = FAlignButtonIsDown;
    // Cleared for the next click, so that one made by keyboard, without a mouse press, counts as
    // pressing and not as releasing.
    FAlignButtonIsDown = false;
    if (wasDown)
        basic->SetCoordinateOrigin(GrfReleaseAlignOrigin(vertical, basic->CoordinateOrigin()));
    else
        basic->SetCoordinateOrigin(
            GrfAlignOrigin(vertical, part, basic->CoordinateOrigin(), basic->Anchors()));
    // Clicking a pressed button leaves it down in its group, so the buttons have to be set again
    // from the new origin.
    InSetupGuard([this] { ShowOrigin(); });
}

void TYFRM_BasicRectPos::cbx_dynamicClick()
{
    if (FInSetup || !Basic()) return;
    Basic()->SetAnchorDynamic(cbx_dynamic->isChecked());
    // Dynamic on disables all align buttons; off brings back those the anchors allow.
    UpdateAlignButtons();
}

bool TYFRM_BasicRectPos::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonPress) {
        if (auto* b = qobject_cast<TQuarvoSpeedButton*>(Watched)) AlignMouseDown(b);
    } else if (Event->type() == QEvent::FocusIn && !FInSetup &&
               static_cast<QFocusEvent*>(Event)->reason() != Qt::ActiveWindowFocusReason &&
               static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason) {
        // Not when the focus only comes back with the window (after the
        // dialog itself closed).
        // After the focus event: the dialog is modal.
        QPointer<TYFRM_BasicRectPos> self(this);
        // Stays empty for every other watched object, and then no dialog is started. The numbers
        // given to REEnter name the field the dialog begins with.
        std::function<void()> enter;
        if (Watched == REX1)
            enter = [self] {
                if (self) self->REEnter(1);
            };
        if (Watched == REY1)
            enter = [self] {
                if (self) self->REEnter(2);
            };
        if (Watched == REX2)
            enter = [self] {
                if (self) self->REEnter(3);
            };
        if (Watched == REY2)
            enter = [self] {
                if (self) self->REEnter(4);
            };
        if (Watched == REXAxis)
            enter = [self] {
                if (self) self->REXAxisEnter();
            };
        if (Watched == REYAxis)
            enter = [self] {
                if (self) self->REYAxisEnter();
            };
        // Runs once the event loop is reached again, so the focus change is finished before a
        // modal dialog takes over. With this frame as context the call is dropped if the frame is
        // destroyed first.
        if (enter) QTimer::singleShot(0, this, enter);
    }
    // The event is only observed, never consumed, so focus and clicks keep their normal effect.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_BasicRectPos::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for a frame shown without an element; the flag keeps the handlers from
    // treating them as input.
    InSetupGuard([&] {
        REX1->SetValue(10.1);
        REX2->SetValue(15.2);
        REY1->SetValue(8.34);
        REY2->SetValue(16.44);
        RemovePNAxis();
        REXAxis->SetValue(10);
        REYAxis->SetValue(10);
        // Modes 0 to 4 are taken as label kinds, anything above falls back to 0.
        ApplyLabels(GrfPositionLabels(HelpCtrlClassMode <= 4 ? HelpCtrlClassMode : 0));
        if (HelpCtrlClassMode == 2) {
            REX2->setEnabled(false);
            REY2->setEnabled(false);
        }
        RBNo->setChecked(true);
    });
}
