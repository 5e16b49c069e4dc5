// What the editing operations share inside the library.
#pragma once

#include "graphics/document/TYClass_GraphicGroup.h"

namespace QuarvoEditing {

// Groups and both frame kinds are (or derive from) the group class.
inline constexpr quint16 kGroupClassID = 117;

inline TYClass_GraphicGroup* AsGroup(TYClass_GraphicElementar* Element)
{
    return Element && Element->IsClassType(kGroupClassID) ? static_cast<TYClass_GraphicGroup*>(Element)
                                                          : nullptr;
}

}  // namespace QuarvoEditing
