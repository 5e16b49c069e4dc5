// The start-up of the measurement definition frames: their list handed to
// the frame registry.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

// The frames this library registers (the display-unit sub-frame is not
// among them: the field frames make it themselves).
std::span<const TQuarvoFrameClass* const> MeasurementDefFrameClasses();
// Also installs the data-model question and the data-sequence report as
// the user interface handler's dialogs.
void RegisterQuarvoMeasurementDefFrames();
