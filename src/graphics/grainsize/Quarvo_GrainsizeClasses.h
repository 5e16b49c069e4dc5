// The persistent classes of the grain-size analysis and its configuration
// bound to their IDs of the class ID table.
#pragma once

// Registers every persistent class of the library under its table ID; a
// class already registered is left as it is.
void RegisterQuarvoGrainsizeClasses();
