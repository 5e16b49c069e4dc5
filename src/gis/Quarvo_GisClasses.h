// The persistent classes of the maps library bound to their IDs of the class
// ID table. The start-up adds the routine to the core group of the class
// registration (AddQuarvoGisClassRegistration).
#pragma once

// Registers the world point (344), the world points (345) and the geometry
// blob (1011); a class already registered is left as it is.
void RegisterQuarvoGisClasses();
// Adds RegisterQuarvoGisClasses to the core group (once).
void AddQuarvoGisClassRegistration();
