// The property frames of the graphic elements and their registration: the
// program adds them to the frame registry before it links the frames.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

// The frames of this library.
std::span<const TQuarvoFrameClass* const> GraphicFrameClasses();
// Adds them to the frames the registry links (before RegisterPropertyFrames).
void RegisterQuarvoGraphicFrames();
