// Compare information that the deep comparison attaches to an object while
// two trees are compared; owned by the object.
#pragma once

class TY_QuarvoCompare {
public:
    virtual ~TY_QuarvoCompare() = default;
};
