// The persistent classes of the domain objects bound to their IDs of the
// class ID table. The start-up adds the routine to the core group of the
// class registration (AddQuarvoObjectsClassRegistration).
#pragma once

// Registers the object (569), its parameters (347), the inventory ID (849),
// the dynamic measurement data (897), the loaded object (1002), their list
// (1003), the objects cache (1450) and the object details (876); a class already registered is left as
// it is.
void RegisterQuarvoObjectsClasses();
// Adds RegisterQuarvoObjectsClasses to the core group (once).
void AddQuarvoObjectsClassRegistration();
// Adds the objects' registration with that of everything an object is made
// of (value lists, foundation, tables, object types, dictionaries, database)
// for a program that starts without the application's start-up: tests,
// benchmarks and fuzz targets, which then call RegisterQuarvoCoreClasses.
void AddQuarvoObjectsClassRegistrationWithTheirBase();

// Display texts: installs the objects' translation of macro texts for the
// formulas that provide text (RegisterQuarvoObjectsClasses calls it).
void InstallQuarvoObjectMacroTranslation();
