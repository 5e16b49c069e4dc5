// The frames of what hangs on a data type (formulas, comparison lists,
// programmes, the catalogue, data-sequence types, import options,
// investigation types, load options, the code scanner): the list the
// library's registration hands to the registry besides its own.
#pragma once

#include <span>

struct TQuarvoFrameClass;

std::span<const TQuarvoFrameClass* const> MeasurementSatelliteFrameClasses();
