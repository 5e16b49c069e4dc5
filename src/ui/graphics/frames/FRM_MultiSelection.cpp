/*
 * Builds the frames that edit several selected elements or a group, and turns clicks in them into
 * change codes. A frame is bound through SetPropertyClassObject and filled by FillEdits; frames
 * with sub-frames pass both calls on to them. The operation rows come from one constant table,
 * from which each subclass picks by index; a click on a row only posts its code, while the anchor
 * frame writes to the selection itself before it posts. The frames that need the selection look it
 * up from the bound object at each use and do nothing, or show disabled rows, when there is none.
 */
#include "ui/graphics/frames/FRM_MultiSelection.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/TYClass_MultiSelectedObjects.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_ElementarBasic.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Layers.h"

#include <QButtonGroup>

namespace MultiSelectionFrames {

constexpr int kWidth = 340;
constexpr int kRowHeight = 40;

// The operation rows of the table: button name, glyph, caption label and
// caption, code.
struct TRowDef {
    const char* Button;
    int Glyph;
    const char* Label;
    quint32 Caption;
    quint16 Code;
};
// The position in this table identifies a row: the constructors pass it, Row() searches for it,
// and GrfMultiSelectionRows fills its states in the same order. An entry inserted in the middle
// would shift all of these. The codes do not follow the position: row 2 posts 264 but row 4 posts
// 262.
constexpr TRowDef kRows[5] = {
    {"BTGroup", 12, "LB1", 1529, 260},  {"BTDGroup", 13, "LB2", 1530, 261},
    {"BTSperre", 14, "LB3", 1531, 264}, {"BTEntSperre", 15, "LB4", 1532, 265},
    {"BTJoin", 16, "LB5", 1574, 262},
};

// Replaces each "%d" in the resource text, so a text "%d groups" with Count 3 becomes "3 groups".
// A text without the placeholder comes back unchanged.
QString Counted(quint32 Format, qint32 Count)
{
    return GetResString(Format).replace(QLatin1String("%d"), QString::number(Count));
}

}  // namespace MultiSelectionFrames

// Each query reports its count through c, which is set back to 0 first so that a count from the
// row before cannot leak into the next text. The answer must be stored before the description is
// chosen, since c only has its value after the call.
std::vector<TGrfGroupRowState> GrfMultiSelectionRows(const TYClass_MultiSelectedObjects& Selection)
{
    using MultiSelectionFrames::Counted;
    std::vector<TGrfGroupRowState> rows(5);
    qint32 c = 0;
    rows[0].Possible = Selection.CanCreateGroup(c);
    rows[0].Description = rows[0].Possible ? Counted(3121, c) : GetResString(3119);
    c = 0;
    rows[1].Possible = Selection.CanDestroyGroup(c);
    // Here the count matters on refusal too: if ungrouping is not possible but c is above 0, text
    // 3120 is shown, and with c at 0 it is text 3123.
    rows[1].Description = rows[1].Possible ? Counted(3122, c) : GetResString(c > 0 ? 3120 : 3123);
    c = 0;
    rows[2].Possible = Selection.CanDisableGrpElements(c);
    rows[2].Description = rows[2].Possible ? Counted(3121, c) : GetResString(3124);
    c = 0;
    rows[3].Possible = Selection.CanEnableGrpElements(c);
    rows[3].Description = rows[3].Possible ? Counted(3122, c) : GetResString(3123);
    c = 0;
    rows[4].Possible = Selection.CanJoinGroups(c);
    rows[4].Description = rows[4].Possible ? Counted(3122, c) : GetResString(3125);
    return rows;
}

// ---- The multi-selection ---------------------------------------------------------------------

QUARVO_FRAME_IMPL(TYFRM_MultiSelection)

TYFRM_MultiSelection::TYFRM_MultiSelection(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The height of 60 is provisional. The parts are stacked by the bottom edge of the one before,
    // and panel and frame take their final height from the last sub-frame.
    TQuarvoPanel* panel = CreateFramePanel(this, MultiSelectionFrames::kWidth, 60);
    OtherLayerFrame = static_cast<TYFRM_OtherLayer*>(CreatePropertySubFrame(
        TYFRM_OtherLayer::QFrameClass, panel, this, QStringLiteral("SubFrameLayer"), 0, 0));
    BV1 = new TQuarvoBevel(panel);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->setGeometry(4, OtherLayerFrame->BottomEnd(), MultiSelectionFrames::kWidth - 8, 2);
    ZReiheFrame = CreatePropertySubFrame(TYFRM_ZReihenfolge::QFrameClass, panel, this,
                                         QStringLiteral("SubFrameZReihe"), 0, BV1->y() + BV1->height() + 2);
    panel->resize(panel->width(), ZReiheFrame->BottomEnd());
    resize(width(), panel->height());
}

// Both sub-frames get the same object as this frame. They hold their own binding, so without these
// calls they would go on working with the object bound before.
void TYFRM_MultiSelection::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    OtherLayerFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    ZReiheFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_MultiSelection::FillEdits()
{
    OtherLayerFrame->SetupEdits();
    ZReiheFrame->SetupEdits();
}

// ---- Operation rows --------------------------------------------------------------------------

TYFRM_GrfGroupRows::TYFRM_GrfGroupRows(QWidget* Parent, const std::vector<int>& Rows, bool WithDescriptions)
    : TY3PropertyFrame(Parent), FTableIndexes(Rows)
{
    using namespace MultiSelectionFrames;
    // Five rows with descriptions give a panel of 5 * 40 + 4 = 204 pixels, three rows without them
    // 3 * 28 + 4 = 88. The extra 4 is the top margin at which the first row starts.
    const int rowHeight = WithDescriptions ? kRowHeight : 28;
    TQuarvoPanel* panel = CreateFramePanel(this, kWidth, int(Rows.size()) * rowHeight + 4);
    int top = 4;
    for (const int index : Rows) {
        // The index is not checked, so callers must pass 0 to 4.
        const TRowDef& def = kRows[index];
        TRow row;
        // The click handler captures this copy by value, because it runs long after the loop
        // variables are gone.
        const quint16 code = def.Code;
        row.Button =
            GrfSpeedButton(panel, def.Button, 8, top, def.Glyph, 0, [this, code] { PropertyChange(code); });
        row.Caption = new TQuarvoLabel(panel);
        row.Caption->setObjectName(QLatin1String(def.Label));
        row.Caption->setGeometry(40, top + 2, kWidth - 48, 16);
        row.Caption->setText(GetResString(def.Caption));
        if (WithDescriptions) {
            row.Description = new TQuarvoLabel(panel);
            // The name follows the table index, not the place in the frame: index 2 is "LBD3" even
            // where it is the first row shown.
            row.Description->setObjectName(QStringLiteral("LBD") + QString::number(index + 1));
            row.Description->setGeometry(40, top + 18, kWidth - 48, 16);
        }
        FRows.push_back(row);
        top += rowHeight;
    }
}

// FRows and FTableIndexes run in parallel, so the place of the index found is the place of the
// row. With the indexes {2, 3}, Row(3) gives the second entry and Row(0) gives null. The pointer
// refers into FRows, which is filled only in the constructor.
const TYFRM_GrfGroupRows::TRow* TYFRM_GrfGroupRows::Row(int TableIndex) const
{
    for (size_t i = 0; i < FTableIndexes.size(); ++i)
        if (FTableIndexes[i] == TableIndex) return &FRows[i];
    return nullptr;
}

// Shows the whole table in table order and with descriptions. FillEdits depends on both: it uses
// the place of a row as the index of its state, and it writes to Description without a null test.
QUARVO_FRAME_IMPL(TYFRM_MultiSelectionGroup)

TYFRM_MultiSelectionGroup::TYFRM_MultiSelectionGroup(QWidget* Parent)
    : TYFRM_GrfGroupRows(Parent, {0, 1, 2, 3, 4}, true)
{
}

TYClass_MultiSelectedObjects* TYFRM_MultiSelectionGroup::Selection() const
{
    return GrfAbove<TYClass_MultiSelectedObjects>(FPropQuarvo);
}

void TYFRM_MultiSelectionGroup::FillEdits()
{
    // Without a selection, five default states stand in, so the rows are disabled and their
    // descriptions emptied.
    TYClass_MultiSelectedObjects* selection = Selection();
    const std::vector<TGrfGroupRowState> states =
        selection ? GrfMultiSelectionRows(*selection) : std::vector<TGrfGroupRowState>(5);
    for (size_t i = 0; i < Rows().size(); ++i) {
        const TRow& row = Rows()[i];
        row.Button->setEnabled(states[i].Possible);
        row.Caption->setEnabled(states[i].Possible);
        row.Description->setEnabled(states[i].Possible);
        row.Description->setText(states[i].Description);
    }
}

// Offers ungroup, lock and unlock. FillEdits is not overridden here, so the buttons are not
// enabled or disabled by what the selection allows.
QUARVO_FRAME_IMPL(TYFRM_SimpleGroupOptions)

TYFRM_SimpleGroupOptions::TYFRM_SimpleGroupOptions(QWidget* Parent)
    : TYFRM_GrfGroupRows(Parent, {1, 2, 3}, false)
{
}

// Offers lock and unlock only; the ungroup row is left out.
QUARVO_FRAME_IMPL(TYFRM_ComplexGroupOptions)

TYFRM_ComplexGroupOptions::TYFRM_ComplexGroupOptions(QWidget* Parent)
    : TYFRM_GrfGroupRows(Parent, {2, 3}, false)
{
}

// ---- Anchors of a selection ------------------------------------------------------------------

QUARVO_FRAME_IMPL(TYFRM_MultiAnchorsGroup)

TYFRM_MultiAnchorsGroup::TYFRM_MultiAnchorsGroup(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    using namespace MultiSelectionFrames;
    TQuarvoPanel* panel = CreateFramePanel(this, kWidth, 150);
    GBAnchors = new TQuarvoGroupBox(panel);
    GBAnchors->setObjectName(QStringLiteral("GBAnchors"));
    GBAnchors->setGeometry(4, 0, kWidth - 8, 146);
    GBAnchors->setTitle(GetResString(8678));
    static const char* const names[9] = {"SB_LeftTop",  "SB_Left",   "SB_LeftBottom",
                                         "SB_Top",      "SB_Center", "SB_Bottom",
                                         "SB_RightTop", "SB_Right",  "SB_RightBottom"};
    // A button group is exclusive by default, so checking one anchor releases the one checked
    // before.
    FAnchorGroup = new QButtonGroup(this);
    for (int i = 0; i < 9; ++i) {
        auto* b = new TQuarvoSpeedButton(GBAnchors);
        b->setObjectName(QLatin1String(names[i]));
        // The grid and glyphs of the position frame's anchors.
        b->QuarvoSetup(8 + (i / 3) * 26, 24 + (i % 3) * 26, nullptr, 230 + i, 0, i, 0);
        b->setCheckable(true);
        FAnchorGroup->addButton(b, i);
        SB_Anchor[i] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { AnchorClick(TGraphicAnchorType(i)); });
    }
    cbx_dynamic = new TQuarvoCheckBox(GBAnchors);
    cbx_dynamic->setObjectName(QStringLiteral("cbx_dynamic"));
    cbx_dynamic->setGeometry(8, 110, 300, 20);
    cbx_dynamic->setText(GetResString(8693));
    connect(cbx_dynamic, &QCheckBox::clicked, this, [this] { cbx_dynamicClick(); });
}

TYClass_MultiSelectedObjects* TYFRM_MultiAnchorsGroup::Selection() const
{
    return GrfAbove<TYClass_MultiSelectedObjects>(FPropQuarvo);
}

// Only the first element is shown, even if the others have different anchors. With an empty
// selection the controls keep their state, and a type outside 0 to 8 checks no button.
void TYFRM_MultiAnchorsGroup::FillEdits()
{
    TYClass_MultiSelectedObjects* selection = Selection();
    if (!selection || selection->SelectedCount() == 0) return;
    const TYClass_GraphicBasic* first = selection->SelectedAt(0)->GetBasic();
    cbx_dynamic->setChecked(first->AnchorDynamic());
    const int type = first->AnchorType();
    if (type >= 0 && type < 9) SB_Anchor[type]->setChecked(true);
}

// Writes the type together with the current state of the check box, then posts the change, so that
// receivers find the new anchors already set.
void TYFRM_MultiAnchorsGroup::AnchorClick(TGraphicAnchorType Type)
{
    TYClass_MultiSelectedObjects* selection = Selection();
    if (FInSetup || !selection) return;
    selection->SetAnchorType(Type, cbx_dynamic->isChecked());
    PropertyChange(GrfChange::AnchorPoints);
}

// The clicked signal arrives after the box has switched, so AnchorClick reads the new state from
// it. The test for an empty selection guards the access to element 0.
void TYFRM_MultiAnchorsGroup::cbx_dynamicClick()
{
    TYClass_MultiSelectedObjects* selection = Selection();
    if (FInSetup || !selection || selection->SelectedCount() == 0) return;
    // All take the first element's type with the new state.
    AnchorClick(selection->SelectedAt(0)->GetBasic()->AnchorType());
}

// ---- Position frames of groups ---------------------------------------------------------------

TYFRM_GrfGroupPos::TYFRM_GrfGroupPos(QWidget* Parent, const TQuarvoFrameClass& Options)
    : TY3PropertyFrame(Parent)
{
    using namespace MultiSelectionFrames;
    TQuarvoPanel* panel = CreateFramePanel(this, kWidth, 60);
    PosFrame = static_cast<TYFRM_BasicRectPos*>(CreatePropertySubFrame(
        TYFRM_BasicRectPos::QFrameClass, panel, this, QStringLiteral("SubFramePos"), 0, 0));
    // The axis panel is taken out before BottomEnd is read, so the line and the options below are
    // placed by the frame as it is without it.
    PosFrame->RemovePNAxis();
    BV1 = new TQuarvoBevel(panel);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->setGeometry(4, PosFrame->BottomEnd(), kWidth - 8, 2);
    GrpFrame = CreatePropertySubFrame(Options, panel, this, QStringLiteral("SubFrameGrp"), 0,
                                      BV1->y() + BV1->height() + 10);
    panel->resize(panel->width(), GrpFrame->BottomEnd());
    resize(width(), panel->height());
}

// The position frame is bound before its axis panel is removed again; the other way round, the
// binding could bring the panel back.
void TYFRM_GrfGroupPos::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    PosFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Binding may not put the axis panel back: a group has none.
    PosFrame->RemovePNAxis();
    GrpFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_GrfGroupPos::FillEdits()
{
    PosFrame->SetupEdits();
    GrpFrame->SetupEdits();
}

QUARVO_FRAME_IMPL(TYFRM_SimpleGroupPos)

TYFRM_SimpleGroupPos::TYFRM_SimpleGroupPos(QWidget* Parent)
    : TYFRM_GrfGroupPos(Parent, TYFRM_SimpleGroupOptions::QFrameClass)
{
}

QUARVO_FRAME_IMPL(TYFRM_ComplexGroupPos)

TYFRM_ComplexGroupPos::TYFRM_ComplexGroupPos(QWidget* Parent)
    : TYFRM_GrfGroupPos(Parent, TYFRM_ComplexGroupOptions::QFrameClass)
{
}
