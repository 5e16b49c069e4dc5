// The start-up of the geotechnical frames: their registration for the
// classes they edit, and the dialogs the model and the object tree reach
// through their hooks.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

std::span<const TQuarvoFrameClass* const> GeotechFrameClasses();
// Adds the frames to the program's registry.
void registerGeotechFrames();
// Installs the result selection dialog into the model and the template
// dialog into the user-interface handler, the deletion of a generator's
// results with it and the reader of the objects an execution's graphics show.
void registerGeotechServices();
