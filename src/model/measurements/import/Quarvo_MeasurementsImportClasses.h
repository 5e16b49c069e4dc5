// The persistent classes of the measurement imports bound to their IDs of
// the class ID table.
#pragma once

// Registers every class of the imports under its table ID; a class already
// registered is left as it is.
void RegisterQuarvoMeasurementsImportClasses();
// Adds RegisterQuarvoMeasurementsImportClasses to the core group (once).
void AddQuarvoMeasurementsImportClassRegistration();
