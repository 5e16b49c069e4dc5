// The persistent classes of the graphic basics bound to their IDs of the
// class ID table. The start-up adds the routine to the core group of the
// class registration (AddQuarvoGraphicsBasicClassRegistration).
#pragma once

// Registers every persistent class of the graphic basics under its table
// ID; a class already registered is left as it is.
void RegisterQuarvoGraphicsBasicClasses();
// Adds RegisterQuarvoGraphicsBasicClasses to the core group (once).
void AddQuarvoGraphicsBasicClassRegistration();
