// libFuzzer target of the published object-type versions (`make fuzz`): the
// list comes from the update server, outside this installation. Arbitrary
// bytes go through the holder's load; a failure must be an error of ours and
// leave no version behind, and a list that loaded must write and load again
// to the same bytes.
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzClassStreamRoundTrip<TYClass_OnlineObjectTypeVersionsHolder>(
        data, size, [](TYClass_OnlineObjectTypeVersionsHolder& holder) {
            const auto* versions = holder.GetOnlineObjectTypeVersions();
            return !versions || versions->Count() == 0;
        });
}
