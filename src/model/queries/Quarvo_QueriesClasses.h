// The persistent classes of the object queries bound to their IDs of the
// class ID table. The start-up adds the routine to the core group of the
// class registration (AddQuarvoQueriesClassRegistration).
#pragma once

// Registers every persistent class of the queries under its table ID; a
// class already registered is left as it is.
void RegisterQuarvoQueriesClasses();
// Adds RegisterQuarvoQueriesClasses to the core group (once).
void AddQuarvoQueriesClassRegistration();
