// The frames of the input definitions: masks and their items, the mask
// registration and assignment, plausibility rules and field dependencies.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

std::span<const TQuarvoFrameClass* const> InputDefinitionFrameClasses();
