// The frames of the standardised ground descriptions and their
// configurations, for the frame registry.
#pragma once

#include "ui/framework/frames/QuarvoFrameClasses.h"

#include <span>

std::span<const TQuarvoFrameClass* const> GroundDescriptionFrameClasses();
