// The classes of the object comparison, bound to their IDs of the class ID
// table. A comparison is never stored: the registration lets its elements
// be made by class and shown like any other object tree.
#pragma once

// Registers every class of the library under its table ID; a class already
// registered is left as it is.
void RegisterQuarvoComparisonClasses();
// Adds RegisterQuarvoComparisonClasses to the core group (once).
void AddQuarvoComparisonClassRegistration();
