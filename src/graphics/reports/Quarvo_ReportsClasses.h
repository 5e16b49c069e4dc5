// The persistent classes of the reports bound to their IDs of the class ID
// table. The start-up adds the routine to the graphics group of the class
// registration (AddQuarvoReportsClassRegistration).
#pragma once

// Registers every persistent class of the library under its table ID; a
// class already registered is left as it is.
void RegisterQuarvoReportsClasses();
// Adds RegisterQuarvoReportsClasses to the graphics group (once).
void AddQuarvoReportsClassRegistration();
// The same, with the registrations of every library a report definition is
// made of, all in the core group, for a program that starts without the
// application's start-up: tests, benchmarks and fuzz targets, which then
// call RegisterQuarvoCoreClasses.
void AddQuarvoReportsClassRegistrationWithTheirBase();
