// libFuzzer target of "LTPDEF.SYS" (`make fuzz`): the definitions file is
// read at every start-up and can come from another installation. Arbitrary
// bytes go through the definitions' load; every failure must be an error of
// ours and leave the definitions empty. Definitions that loaded must write
// and load again to the same bytes (an older file loads converted, and is
// written in the current form).
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzClassStreamRoundTrip<TYClass_ObjectTypeDefinitions>(
        data, size, [](TYClass_ObjectTypeDefinitions& defs) {
            const auto* types = defs.ObjectTypes();
            const auto* structures = defs.CoreStructures();
            return (!types || types->Count() == 0) && (!structures || structures->Count() == 0);
        });
}
