// Sets of element types (TYL_OType) and the fixed sets the editing code
// dispatches on. A type above 55 is never a member.
#pragma once

#include "graphics/basic/TYL_DrawOptions.h"

#include <initializer_list>

using TYL_OTypes = quint64;

constexpr TYL_OTypes OTypeSet(std::initializer_list<int> Types)
{
    TYL_OTypes set = 0;
    for (int t : Types)
        if (t >= 0 && t <= 55) set |= TYL_OTypes(1) << t;
    return set;
}

constexpr bool InOTypes(TYL_OTypes Set, int Type)
{
    return Type >= 0 && Type <= 55 && ((Set >> Type) & 1u);
}

// Single- and multi-object frames.
inline constexpr TYL_OTypes kYLOT_ObjectFrames = OTypeSet({YLOT_SObjectFrame, YLOT_MObjectFrame});
// The elements that can be the master of a frame (depth-scaled).
inline constexpr TYL_OTypes kYLOT_MasterCapable =
    OTypeSet({YLOT_DrawLog, YLOT_DrawWell, YLOT_DrawSamples, YLOT_DrawDataSequence});
// Stretched to the height of their group.
inline constexpr TYL_OTypes kYLOT_GroupHeight =
    OTypeSet({YLOT_DrawDepthScale, YLOT_DrawGWater, YLOT_DrawSymbolLog});
// The tools that create elements.
inline constexpr TYL_OTypes kYLOT_Insertable =
    OTypeSet({14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 35, 38, 39, 41, 43, 45, 48, 50});
// Groups and both frame kinds.
inline constexpr TYL_OTypes kYLOT_GroupsAndFrames =
    OTypeSet({YLOT_GraphicGroup, YLOT_SObjectFrame, YLOT_MObjectFrame});
