// The persistent classes of the database library bound to their IDs of the
// class ID table. The start-up adds the routine to the core group of the
// class registration (AddQuarvoDatabaseClassRegistration) before it runs
// RegisterQuarvoCoreClasses.
#pragma once

// Registers every persistent class of the database library under its table
// ID; a class already registered under that ID is left as it is.
void RegisterQuarvoDatabaseClasses();
// Adds RegisterQuarvoDatabaseClasses to the core group (once).
void AddQuarvoDatabaseClassRegistration();
