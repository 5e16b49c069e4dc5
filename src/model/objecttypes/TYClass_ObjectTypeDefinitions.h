// The data model of the program and of every database: the object types and
// the core table structures they are made of. The program's own definitions
// come from "LTPDEF.SYS"; databases, objects and caches hold copies.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_ObjectTypes;
class TYClass_TableStructures;

// ObjectTypes: The object types.
// CoreStructures: The table structures the object types name in their CoreTableNames.
#define TYClass_ObjectTypeDefinitions_ITEMS(X)                                                               \
    X(CHILD, 1, TYClass_ObjectTypes, ObjectTypes, "TYClass_ObjectTypes")                                     \
    X(CHILD, 2, TYClass_TableStructures, CoreStructures, "CoreStructures")

class TYClass_ObjectTypeDefinitions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeDefinitions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeDefinitions)
    void InitProperties() override;
};
