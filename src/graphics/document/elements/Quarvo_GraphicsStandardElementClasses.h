// The persistent classes of the standard elements bound to their IDs of
// the class ID table. The start-up adds the routine to the graphics group
// of the class registration (AddQuarvoGraphicsStandardElementClassRegistration);
// the graphic document then makes these elements by their class IDs.
#pragma once

void RegisterQuarvoGraphicsStandardElementClasses();
// Adds RegisterQuarvoGraphicsStandardElementClasses to the graphics group (once).
void AddQuarvoGraphicsStandardElementClassRegistration();
