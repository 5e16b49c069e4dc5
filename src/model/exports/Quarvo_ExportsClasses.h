// The classes of the export methods, registered with the class table.
#pragma once

void RegisterQuarvoExportsClasses();
// Adds RegisterQuarvoExportsClasses to the classes group (once).
void AddQuarvoExportsClassRegistration();
