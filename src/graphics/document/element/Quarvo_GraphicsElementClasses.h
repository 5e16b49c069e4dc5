// The persistent classes of the element base bound to their IDs of the
// class ID table. The start-up adds the routine to the graphics group of
// the class registration (AddQuarvoGraphicsElementClassRegistration).
#pragma once

void RegisterQuarvoGraphicsElementClasses();
// Adds RegisterQuarvoGraphicsElementClasses to the graphics group (once).
void AddQuarvoGraphicsElementClassRegistration();
