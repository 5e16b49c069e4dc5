// The persistent classes of the foundation bound to their IDs of the class
// ID table. The start-up adds the routine to the core group of the class
// registration (AddQuarvoFoundationClassRegistration) before it runs
// RegisterQuarvoCoreClasses.
#pragma once

// Registers every persistent class of the foundation under its table ID; a
// class already registered under that ID is left as it is, so the routine
// may run more than once.
void RegisterQuarvoFoundationClasses();
// Adds RegisterQuarvoFoundationClasses to the core group (once).
void AddQuarvoFoundationClassRegistration();
