// The persistent classes of the geotechnical input properties, their values
// and the geotechnical unit systems, bound to their IDs of the class ID
// table. The start-up adds the routine to the classes group of the class
// registration (AddQuarvoGeotechClassRegistration).
#pragma once

// Registers every persistent class of the library under its table ID; a
// class already registered is left as it is.
void RegisterQuarvoGeotechClasses();
// Adds RegisterQuarvoGeotechClasses to the classes group (once).
void AddQuarvoGeotechClassRegistration();
