// The frames the document operations start from.
#pragma once

#include "graphics/document/frames/TYClass_ObjectFrames.h"

// The first top-level single-object frame of the element list, or null.
inline TYClass_SObjectFrame* FirstSingleFrame(const TY_Quarvo& List)
{
    for (int i = 0; i < List.Count(); ++i)
        if (auto* frame = dynamic_cast<TYClass_SObjectFrame*>(List.At(i))) return frame;
    return nullptr;
}
