/*
 * Gives a graphic element its default position values and moves or stretches it when its owner's
 * size changes. Anchors holds one bit per side and decides whether an axis moves or grows;
 * CoordinateOrigin decides, for an axis that moves, how much of the difference it takes. The
 * origin tests sort one byte into a horizontal and a vertical group, on which both the removal of
 * an axis and the repositioning rest. Changes of the selection flag feed a process-wide counter.
 */
#include "graphics/basic/TYClass_GraphicBasic.h"

#include "core/TY_Resources.h"
#include "graphics/basic/IQuarvoPositionFrameOwner.h"
#include "graphics/basic/TYL_DrawOptions.h"

QUARVO_CLASS_IMPL(TYFrame_BasicRectPos)
QUARVO_CLASS_IMPL(TYClass_GraphicBasic)
QUARVO_ITEMS_IMPL(TYClass_GraphicBasic)

namespace {

// The Anchors value of each anchor type, in the type's order.
constexpr quint8 kAnchorsOfType[] = {3, 11, 9, 7, 15, 13, 6, 14, 12};

}  // namespace

// The numbers given to Created are the item numbers of the list in the header, such as 4 for Style
// and 18 for Anchors. Renumbering an item there means changing it here too, or a default lands on
// the wrong condition.
void TYClass_GraphicBasic::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetIdent(YLOT_GraphicBasic);
    if (created.Created(4)) SetStyle(31);
    if (created.Created(9)) SetMinXWide(-1);
    if (created.Created(10)) SetMinYWide(-1);
    if (created.Created(18)) SetAnchors(3);
    // Made, loaded or reloaded: its flag was never set through SetSelected.
    SelectedChanged();
}

// Counts after the inherited copy, even if the flag ends up unchanged.
void TYClass_GraphicBasic::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    SelectedChanged();
}

// Setting the value already held leaves the count alone. The flag is stored before the count
// rises.
void TYClass_GraphicBasic::SetSelected(bool Value)
{
    if (Selected() == Value) return;
    SetSelectedUncounted(Value);
    SelectedChanged();
}

QString TYClass_GraphicBasic::GetUserClassName() const
{
    return GetResString(1256);
}

qint32 TYClass_GraphicBasic::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 8971;
}

void TYClass_GraphicBasic::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                            TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

// A missing parent makes the cast yield null, so such an element takes the plain frame as well.
const TY_ClassInfo& TYClass_GraphicBasic::GetFrameClass(TY_Quarvo* ReferenzType)
{
    Q_UNUSED(ReferenzType);
    if (const auto* owner = dynamic_cast<const IQuarvoPositionFrameOwner*>(ParentQuarvo))
        return owner->GetPositionFrameClass();
    return TYFrame_BasicRectPos::QClass;
}

// Right and Bottom carry the width and height here: {100, 200, 50, 30} ends at 150, 230.
void TYClass_GraphicBasic::SetElementRectangle(const TIntRect& R)
{
    SetXPos(R.Left);
    SetYPos(R.Top);
    SetXWide(R.Right);
    SetYWide(R.Bottom);
}

// Touches one side and keeps the others: setting bit 2 on 3 gives 7, clearing bit 3 of 12 gives 4.
void TYClass_GraphicBasic::SetAnchorBit(int Bit, bool Value)
{
    const quint8 mask = quint8(1u << Bit);
    SetAnchors(Value ? quint8(Anchors() | mask) : quint8(Anchors() & ~mask));
}

TGraphicAnchorType TYClass_GraphicBasic::AnchorType() const
{
    for (int i = 0; i < int(std::size(kAnchorsOfType)); ++i)
        if (kAnchorsOfType[i] == Anchors()) return TGraphicAnchorType(i);
    return at_LeftTop;
}

// The range is checked before the table is indexed, so a type of 20 stores 3.
void TYClass_GraphicBasic::SetAnchorType(TGraphicAnchorType Value)
{
    SetAnchors(quint8(Value) < std::size(kAnchorsOfType) ? kAnchorsOfType[Value] : 3);
}

bool TYClass_GraphicBasic::OriginIsLeft() const
{
    const quint8 o = CoordinateOrigin();
    return o == pc_TopLeft || o == pc_CenterLeft || o == pc_BottomLeft || o == kOriginLeftOnly;
}

bool TYClass_GraphicBasic::OriginIsRight() const
{
    const quint8 o = CoordinateOrigin();
    return o == pc_TopRight || o == pc_CenterRight || o == pc_BottomRight || o == kOriginRightOnly;
}

bool TYClass_GraphicBasic::OriginIsCenterX() const
{
    const quint8 o = CoordinateOrigin();
    return o == pc_TopCenter || o == pc_CenterCenter || o == pc_BottomCenter || o == kOriginCenterXOnly;
}

bool TYClass_GraphicBasic::OriginIsTop() const
{
    const quint8 o = CoordinateOrigin();
    return o == pc_TopLeft || o == pc_TopCenter || o == pc_TopRight || o == kOriginTopOnly;
}

bool TYClass_GraphicBasic::OriginIsBottom() const
{
    const quint8 o = CoordinateOrigin();
    return o == pc_BottomLeft || o == pc_BottomCenter || o == pc_BottomRight || o == kOriginBottomOnly;
}

bool TYClass_GraphicBasic::OriginIsCenterY() const
{
    const quint8 o = CoordinateOrigin();
    return o == pc_CenterLeft || o == pc_CenterCenter || o == pc_CenterRight || o == kOriginCenterYOnly;
}

// The horizontal groups share no value, so the order of the tests does not matter. Bottom right
// (8) becomes right only (12); top only (13) has no horizontal part and becomes 255.
void TYClass_GraphicBasic::RemoveOriginY()
{
    SetCoordinateOrigin(OriginIsLeft()      ? kOriginLeftOnly
                        : OriginIsRight()   ? kOriginRightOnly
                        : OriginIsCenterX() ? kOriginCenterXOnly
                                            : kOriginNone);
}

void TYClass_GraphicBasic::RemoveOriginX()
{
    SetCoordinateOrigin(OriginIsTop()       ? kOriginTopOnly
                        : OriginIsBottom()  ? kOriginBottomOnly
                        : OriginIsCenterY() ? kOriginCenterYOnly
                                            : kOriginNone);
}

void TYClass_GraphicBasic::CalculatePositionWithOrigin(qint32 XDiff, qint32 YDiff)
{
    // The axes are handled independently. Halves are cut towards zero, so 11 moves a centred
    // element by 5 and -7 by -3; a difference of 1 does not move it at all.
    switch (Anchors()) {
    case 6:
    case 12:
    case 14:
        // Anchored right without left.
        SetXPos(XPos() + (OriginIsCenterX() ? XDiff / 2 : XDiff));
        break;
    // Held on the left and the right, the element keeps XPos and takes the whole difference as
    // width, whatever the origin.
    case 7:
    case 13:
    case 15: SetXWide(XWide() + XDiff); break;
    default:
        // Anchored left without right (3, 9, 11 and every value not above).
        if (OriginIsCenterX())
            SetXPos(XPos() + XDiff / 2);
        else if (OriginIsRight())
            SetXPos(XPos() + XDiff);
        break;
    }
    switch (Anchors()) {
    case 9:
    case 12:
    case 13:
        // Anchored bottom without top.
        SetYPos(YPos() + (OriginIsCenterY() ? YDiff / 2 : YDiff));
        break;
    // Held at the top and the bottom: the height takes the difference and YPos stays.
    case 11:
    case 14:
    case 15: SetYWide(YWide() + YDiff); break;
    default:
        if (OriginIsCenterY())
            SetYPos(YPos() + YDiff / 2);
        else if (OriginIsBottom())
            SetYPos(YPos() + YDiff);
        break;
    }
}
