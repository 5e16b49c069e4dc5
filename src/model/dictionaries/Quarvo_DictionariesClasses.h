// The persistent classes of the dictionaries bound to their IDs of the class
// ID table. The start-up adds the routine to the core group of the class
// registration (AddQuarvoDictionariesClassRegistration).
#pragma once

// Registers every persistent class of the dictionaries and translation
// types under its table ID; a class already registered is left as it is.
void RegisterQuarvoDictionariesClasses();
// Adds RegisterQuarvoDictionariesClasses to the core group (once).
void AddQuarvoDictionariesClassRegistration();
