// The persistent classes of the charts bound to their IDs of the class ID
// table. The start-up adds the routine to the graphics group of the class
// registration (AddQuarvoChartsClassRegistration).
#pragma once

// Registers every persistent class of the library under its table ID, and
// its frame keys; a class already registered is left as it is.
void RegisterQuarvoChartsClasses();
// Adds RegisterQuarvoChartsClasses to the graphics group (once).
void AddQuarvoChartsClassRegistration();
// The same, with the registrations of every library a chart's stored classes
// are made of (value lists to the logs), for a program that starts without
// the application's start-up: tests, benchmarks and fuzz targets, which then
// call RegisterQuarvoCoreClasses and RegisterQuarvoClasses.
void AddQuarvoChartsClassRegistrationWithTheirBase();
