// What the comparison's processing files share: the nearest object of a
// class above an item, and the class of an object's ground description.
#pragma once

#include "core/TY_Quarvo.h"

// The class ID of an object's ground description (its class data).
inline constexpr quint16 kCompareGroundDescriptionClassID = 1270;

// The nearest object of class T above Item (not Item itself), or null.
template <class T>
T* CompareAbove(const TY_Quarvo& Item)
{
    for (TY_Quarvo* p = Item.ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* found = QuarvoCast<T>(p)) return found;
    return nullptr;
}
