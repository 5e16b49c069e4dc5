// The program's structure definition: a root object the start-up creates
// empty and the shut-down frees; nothing else is kept in it yet.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_StructureDefinition : public TY_Quarvo {
    QUARVO_CLASS(TYClass_StructureDefinition, TY_Quarvo)
};
