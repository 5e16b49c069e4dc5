// The persistent classes of the tables library bound to their IDs of the
// class ID table. The start-up adds the routine to the core group of the
// class registration (AddQuarvoTablesClassRegistration) before it runs
// RegisterQuarvoCoreClasses.
#pragma once

// Registers every persistent class of the tables library under its table
// ID; a class already registered under that ID is left as it is, so the
// routine may run more than once.
void RegisterQuarvoTablesClasses();
// Adds RegisterQuarvoTablesClasses to the core group (once).
void AddQuarvoTablesClassRegistration();
