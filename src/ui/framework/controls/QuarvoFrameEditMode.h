// What a property frame asks of the compound controls it holds (the record
// grid, the tree list) when it switches its edit mode or drops a pending
// edit. The frames find it by dynamic_cast while they walk their children, so
// the frames need not link the grid.
#pragma once

class IQuarvoFrameEditMode {
public:
    virtual ~IQuarvoFrameEditMode() = default;
    virtual void SetFrameEditMode(bool EditMode) = 0;
    // Cancels the edit in progress; controls without one ignore it.
    virtual void CancelFrameEditMode() {}
};
