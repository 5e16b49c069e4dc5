// The persistent classes of the geotechnical input properties, their values
// and the geotechnical unit systems, bound to their IDs of the class ID
// table. The start-up adds the routine to the core group of the class
// registration (AddQuarvoGeotechClassRegistration).
#pragma once

// Registers every persistent class of the library under its table ID; a
// class already registered is left as it is.
void RegisterQuarvoGeotechClasses();
// Adds RegisterQuarvoGeotechClasses to the core group (once): the
// geotechnical configuration is loaded with the system objects at start-up.
void AddQuarvoGeotechClassRegistration();
