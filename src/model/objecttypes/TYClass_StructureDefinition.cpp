/*
 * Holds only the class macro's implementation part; no behaviour is added.
 */
#include "model/objecttypes/TYClass_StructureDefinition.h"

QUARVO_CLASS_IMPL(TYClass_StructureDefinition)
