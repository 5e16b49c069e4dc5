// The persistent classes of the object data access bound to their IDs of
// the class ID table (the core group of the start-up).
#pragma once

// Registers the object data access (1340), the measurement-data list (1104)
// and the database object (1068).
void RegisterQuarvoObjectsAccessClasses();
void AddQuarvoObjectsAccessClassRegistration();
