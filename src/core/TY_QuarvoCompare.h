// Compare information that the deep comparison attaches to an object while
// two trees are compared (owned by the object), and the roots of the two
// result trees.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"

class TY_QuarvoCompare {
public:
    // For a source object its partner on the other side; for a result node
    // the source object on the other side that it is compared with.
    TY_Quarvo* CompareClass = nullptr;
    // The partner's result node.
    TY_Quarvo* CompareResultClass = nullptr;
    // For a source object, its own result node.
    TY_Quarvo* MyCompareResultClass = nullptr;
    TClassCompareState CompareState = ccmpst_Unknown;

    void Assign(const TY_QuarvoCompare& Source)
    {
        CompareClass = Source.CompareClass;
        CompareResultClass = Source.CompareResultClass;
        MyCompareResultClass = Source.MyCompareResultClass;
        CompareState = Source.CompareState;
    }
};

// The root of a left or a right result tree; the caller makes two of them.
class TYClass_QuarvoCompareResult : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCompareResult, TY_Quarvo)
};
