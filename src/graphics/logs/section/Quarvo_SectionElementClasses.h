// The section-only elements bound to their IDs of the class ID table: the
// distance ruler (850) and the horizontal scale (1321). The start-up adds the
// routine to the class group of the class registration.
#pragma once

// Registers both elements; a class already registered is left as it is.
void RegisterQuarvoSectionElementClasses();
// Adds RegisterQuarvoSectionElementClasses to the class group (once).
void AddQuarvoSectionElementClassRegistration();
