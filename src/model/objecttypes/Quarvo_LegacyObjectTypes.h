// The object-type definitions of older files: the old "LTPDEF.SYS", the
// type definition carried by old location files and the attribute
// definition of old graphics all hold a TLTO_LTP tree, converted here into
// the current classes by the parallel of the two layouts.
#pragma once

#include "core/TY_Quarvo.h"

class TSObject;
class TLTO_LTP;
class TYClass_ObjectTypeDefinitions;

// Appends the types and table structures of ASource to ADestination.
void ConvertLegacyObjectTypeDefinitions(const TLTO_LTP& ASource, TYClass_ObjectTypeDefinitions& ADestination);
// New definitions from a legacy root; null when it is no TLTO_LTP (or none).
QuarvoPtr<TYClass_ObjectTypeDefinitions> ConvertLegacyObjectTypeDefinitions(const TSObject* ARoot);
