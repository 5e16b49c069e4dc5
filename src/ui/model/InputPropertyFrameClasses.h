// The frames of the geotechnical input properties: the numeric, text and
// file-name definitions, the dependencies, the references and the set of
// values of an analysis.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

std::span<const TQuarvoFrameClass* const> InputPropertyFrameClasses();
