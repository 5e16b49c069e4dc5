// The start-up of the measurement definition frames: their list handed to
// the frame registry.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

// The frames this library registers (the display-unit sub-frame is not
// among them: the field frames make it themselves).
std::span<const TQuarvoFrameClass* const> MeasurementDefFrameClasses();
void RegisterQuarvoMeasurementDefFrames();
