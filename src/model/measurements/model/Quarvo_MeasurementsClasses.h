// The persistent classes of the measurement data model bound to their IDs of
// the class ID table.
#pragma once

// Registers every persistent class of the measurement data model under its
// table ID; a class already registered is left as it is.
void RegisterQuarvoMeasurementsModelClasses();
// Part of it: the classes of the measurement system files (import filters,
// the value-extension catalogue) and of the editor's options and records.
void RegisterQuarvoMeasurementsSystemFileClasses();
// Adds RegisterQuarvoMeasurementsModelClasses to the core group (once).
void AddQuarvoMeasurementsModelClassRegistration();
