/*
 * Lists the frame class descriptors of the input properties for callers that handle them as a
 * group.
 */
#include "ui/model/InputPropertyFrameClasses.h"

#include "ui/model/FRM_InputPropertiesValues.h"
#include "ui/model/FRM_InputPropertyDefs.h"
#include "ui/model/FRM_InputPropertyNumeric.h"

std::span<const TQuarvoFrameClass* const> InputPropertyFrameClasses()
{
    // Static, since the span returned below refers to this array and must stay valid after the
    // call.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_InputPropertiesValues::QFrameClass, &TYFRM_InputPropertyDependence::QFrameClass,
        &TYFRM_InputPropertyFileName::QFrameClass, &TYFRM_InputPropertyNumeric::QFrameClass,
        &TYFRM_InputPropertyRef::QFrameClass,      &TYFRM_InputPropertyString::QFrameClass,
    };
    return frames;
}
