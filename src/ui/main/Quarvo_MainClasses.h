// The persistent classes of the object-manager trees bound to their IDs of
// the class ID table; the start-up adds the routine to the core group of the
// class registration (AddQuarvoMainClassRegistration).
#pragma once

// Registers the node classes under their table IDs; a class already
// registered is left as it is.
void RegisterQuarvoMainClasses();
// Adds RegisterQuarvoMainClasses to the core group (once).
void AddQuarvoMainClassRegistration();
