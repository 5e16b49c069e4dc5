// The element that owns a position and names the frame its position is
// edited in: the plain position frame for an element, a group's own
// position frame (with the group's operations) for a group. The position
// asks its owner through it, as it lies below the elements.
#pragma once

#include "core/TY_ClassInfo.h"

class IQuarvoPositionFrameOwner {
public:
    static constexpr const char* IID = "5B0E7C21-9A4D-4F63-8E1B-2D7C6A93F041";
    virtual ~IQuarvoPositionFrameOwner() = default;
    virtual const TY_ClassInfo& GetPositionFrameClass() const = 0;
};
