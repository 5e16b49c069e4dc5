// The persistent classes of the log draw elements bound to their IDs of
// the class ID table. The start-up adds the routine to the graphics group
// of the class registration (AddQuarvoGraphicsLogsElementsClassRegistration);
// the graphic document then makes the elements by their class IDs.
#pragma once

// Registers every persistent class of the library under its table ID; a
// class already registered is left as it is.
void RegisterQuarvoGraphicsLogsElementsClasses();
// Adds RegisterQuarvoGraphicsLogsElementsClasses to the graphics group (once).
void AddQuarvoGraphicsLogsElementsClassRegistration();
