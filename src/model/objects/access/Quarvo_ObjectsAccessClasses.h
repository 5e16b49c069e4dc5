// The persistent classes of the object data access bound to their IDs of
// the class ID table (the core group of the start-up).
#pragma once

// Registers the object data access (1340).
void RegisterQuarvoObjectsAccessClasses();
void AddQuarvoObjectsAccessClassRegistration();
