// Stored macro definitions and their parameters (class IDs 1095 to 1098).
// Files of other installations hold them, but their content is known to no
// one here: each keeps every stored value and child exactly as read and
// writes it back unchanged, so that a file passes through untouched.
#pragma once

#include "core/TY_Quarvo.h"

// The common ground: a load takes over every stored item in its order.
class TYClass_KeptItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_KeptItems, TY_Quarvo)
    void InitProperties() override;
};

class TYClass_MacroParameter : public TYClass_KeptItems {
    QUARVO_CLASS(TYClass_MacroParameter, TYClass_KeptItems)
};

class TYClass_MacroParameters : public TYClass_KeptItems {
    QUARVO_CLASS(TYClass_MacroParameters, TYClass_KeptItems)
};

class TYClass_Macro : public TYClass_KeptItems {
    QUARVO_CLASS(TYClass_Macro, TYClass_KeptItems)
};

class TYClass_Macros : public TYClass_KeptItems {
    QUARVO_CLASS(TYClass_Macros, TYClass_KeptItems)
};
