// libFuzzer target of "MSKREG.SYS" (`make fuzz`): the mask registration is
// read at every start-up and can come from another installation, in the
// current format or the older one. Arbitrary bytes go through the
// registration's load; every failure must be an error of ours and leave the
// registration empty. One that loaded must write and load again to the same
// bytes.
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzClassStreamRoundTrip<TYClass_InputMaskRegistration>(
        data, size, [](TYClass_InputMaskRegistration& registration) {
            return registration.RegistrationItems()->Count() == 0 && registration.MaskLists()->Count() == 0;
        });
}
