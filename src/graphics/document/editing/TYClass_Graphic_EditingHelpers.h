// What the editing operations share inside the library.
#pragma once

#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"

#include <algorithm>
#include <cmath>

namespace QuarvoEditing {

// Groups and both frame kinds are (or derive from) the group class.
inline constexpr quint16 kGroupClassID = 117;

inline TYClass_GraphicGroup* AsGroup(TYClass_GraphicElementar* Element)
{
    return Element && Element->IsClassType(kGroupClassID) ? static_cast<TYClass_GraphicGroup*>(Element)
                                                          : nullptr;
}

// How deep an element lies below a document's element list: 0 for the
// list's own items (also those it borrows for another owner), 1 for a
// child of a group among them, and so on; -1 outside the list.
inline int DepthBelow(const TY_Quarvo& ElementList, const TY_Quarvo& Element)
{
    if (Element.ParentQuarvo != &ElementList && ElementList.Borrows(&Element)) return 0;
    int depth = 0;
    for (const TY_Quarvo* item = &Element; item; ++depth) {
        const TY_Quarvo* owner = item->ParentQuarvo;
        if (!owner) return -1;
        if (owner == &ElementList) return depth;
        // The child list's owner: the group that holds it.
        item = owner->ParentQuarvo;
    }
    return -1;
}

// A group above the element (up to the element list) is selected: the
// walks that count the selection take the group instead.
inline bool InsideSelectedGroup(const TY_Quarvo& ElementList, const TYClass_GraphicElementar& Element,
                                quint8 Layer, bool AllLayers)
{
    // An item the list borrows is one of its own top-level items.
    if (Element.ParentQuarvo != &ElementList && ElementList.Borrows(&Element)) return false;
    for (const TY_Quarvo* owner = Element.ParentQuarvo; owner && owner != &ElementList;) {
        const TY_Quarvo* holder = owner->ParentQuarvo;
        if (const auto* g = QuarvoCast<TYClass_GraphicElementar>(holder);
            g && g->IsSelected(Layer, AllLayers))
            return true;
        owner = holder ? holder->ParentQuarvo : nullptr;
    }
    return false;
}

// What the move walks take of a selected element: a top-level item
// itself, a child of a top-level group only while its group is not selected
// (else the group moves it), nothing deeper.
inline bool MovedWithSelection(const TY_Quarvo& ElementList, TYClass_GraphicElementar& Element, quint8 Layer,
                               bool AllLayers)
{
    if (!Element.IsSelected(Layer, AllLayers)) return false;
    if (Element.ParentQuarvo == &ElementList || ElementList.Borrows(&Element)) return true;
    const TY_Quarvo* children = Element.ParentQuarvo;
    TYClass_GraphicGroup* g =
        children ? AsGroup(QuarvoCast<TYClass_GraphicElementar>(children->ParentQuarvo)) : nullptr;
    return g && g->GroupObjects() == children &&
           (g->ParentQuarvo == &ElementList || ElementList.Borrows(g)) && !g->IsSelected(Layer, AllLayers);
}

inline TYClass_DrawPolyLine* AsPolyLine(TYClass_GraphicElementar* Element)
{
    return Element && Element->ElementType() == YLOT_DrawPolyLine
               ? dynamic_cast<TYClass_DrawPolyLine*>(Element)
               : nullptr;
}

// A device point of the view in world units, rounded (unchanged without a view).
inline QPoint ToWorld(const TWO_System* World, QPoint Device)
{
    if (!World) return Device;
    return {qint32(std::lround(World->ConXW(Device.x()))), qint32(std::lround(World->ConYW(Device.y())))};
}

// The world length of a number of pixels of the view.
inline qint32 WorldLength(const TWO_System* World, qint32 Pixels)
{
    if (!World) return Pixels;
    return qint32(std::lround(std::abs(World->ConToW(Pixels))));
}

// The world length of two pixels of the view (2 without a view), at least 1.
inline qint32 TwoPixelWorld(const TWO_System* World)
{
    return World ? std::max<qint32>(1, WorldLength(World, 2)) : 2;
}

// The dotted black pen in the inverting mode, so that a figure drawn twice
// is gone; the previous state comes back on every path.
class TFeedbackPen {
public:
    explicit TFeedbackPen(TQuarvoDC& DC) : FDC(DC), FSaved(DC.SaveDC())
    {
        DC.SetROP2(R2_NOTXORPEN);
        DC.SelectPen(TQuarvoPen::Cosmetic(PS_DOT, kWinBlack));
        DC.SelectBrush(TQuarvoBrush::Hollow());
    }
    ~TFeedbackPen() { FDC.RestoreDC(FSaved); }
    TFeedbackPen(const TFeedbackPen&) = delete;
    TFeedbackPen& operator=(const TFeedbackPen&) = delete;

private:
    TQuarvoDC& FDC;
    int FSaved;
};

// Rect united with R; an empty Rect (all zero) takes R.
inline void UniteInto(TIntRect& Rect, const TIntRect& R)
{
    if (Rect == TIntRect()) {
        Rect = R;
        return;
    }
    Rect.Left = std::min(Rect.Left, R.Left);
    Rect.Top = std::min(Rect.Top, R.Top);
    Rect.Right = std::max(Rect.Right, R.Right);
    Rect.Bottom = std::max(Rect.Bottom, R.Bottom);
}

}  // namespace QuarvoEditing
