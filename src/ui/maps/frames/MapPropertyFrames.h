// The map property frames for the frame registry: the frames of a map's,
// a layer's, the user's behaviour and a map layout's settings.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>
#include <span>

std::span<const TQuarvoFrameClass* const> MapPropertyFrameClasses();
// Adds them to the registry's lists and installs the coordinate-system
// dialog of their EPSG buttons (the start-up calls it once).
void RegisterQuarvoMapPropertyFrames(std::function<bool(int& Code)> EPSGDialog);
