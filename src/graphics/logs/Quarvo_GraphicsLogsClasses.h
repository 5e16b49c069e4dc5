// The persistent classes of the log-column settings bound to their IDs of
// the class ID table. The start-up adds the routine to the graphics group
// of the class registration (AddQuarvoGraphicsLogsClassRegistration).
#pragma once

// Registers every persistent class of the library under its table ID; a
// class already registered is left as it is.
void RegisterQuarvoGraphicsLogsClasses();
// Adds RegisterQuarvoGraphicsLogsClasses to the graphics group (once).
void AddQuarvoGraphicsLogsClassRegistration();
