// What a time-line element tells the quick view's time-line wizard after it
// recalculated: the Y range and step its left axis now uses, so that the
// wizard can show them. The wizard comes after the graphics and is reached
// through this interface only.
#pragma once

class IQuarvoQVCYScaleRange {
public:
    virtual ~IQuarvoQVCYScaleRange() = default;
    virtual void SetRuntimeYScaleRange(double AVon, double ABis, double AStep) = 0;
};
