// The property frames of charts, time lines, reports and grain-size
// analyses, and their registration: the program's start-up hands them to the
// frame registry before it links the frames.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

// The frames of this library.
std::span<const TQuarvoFrameClass* const> ChartFrameClasses();
// Adds them to the frames the registry links (before RegisterPropertyFrames)
// and installs the time dialog as the graphic frames' date hook.
void RegisterQuarvoChartFrames();
