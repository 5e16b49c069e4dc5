// What the editing operations share inside the library.
#pragma once

#include "graphics/document/TYClass_GraphicGroup.h"

#include <algorithm>

namespace QuarvoEditing {

// Groups and both frame kinds are (or derive from) the group class.
inline constexpr quint16 kGroupClassID = 117;

inline TYClass_GraphicGroup* AsGroup(TYClass_GraphicElementar* Element)
{
    return Element && Element->IsClassType(kGroupClassID) ? static_cast<TYClass_GraphicGroup*>(Element)
                                                          : nullptr;
}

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
