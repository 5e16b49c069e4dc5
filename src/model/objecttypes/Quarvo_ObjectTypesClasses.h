// The persistent classes of the object types bound to their IDs of the class
// ID table. The start-up adds the routine to the core group of the class
// registration (AddQuarvoObjectTypesClassRegistration) before it runs
// RegisterQuarvoCoreClasses.
#pragma once

// Registers every persistent class of the object types under its table ID;
// a class already registered under that ID is left as it is, so the routine
// may run more than once.
void RegisterQuarvoObjectTypesClasses();
// Adds RegisterQuarvoObjectTypesClasses to the core group (once).
void AddQuarvoObjectTypesClassRegistration();
