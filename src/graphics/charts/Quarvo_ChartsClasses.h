// The persistent classes of the charts bound to their IDs of the class ID
// table. The start-up adds the routine to the graphics group of the class
// registration (AddQuarvoChartsClassRegistration).
#pragma once

// Registers every persistent class of the library under its table ID, and
// its frame keys; a class already registered is left as it is.
void RegisterQuarvoChartsClasses();
// Adds RegisterQuarvoChartsClasses to the graphics group (once).
void AddQuarvoChartsClassRegistration();
