// The map subsystem's class registration: its persistent classes under
// their fixed class IDs (the map group of the start-up's registrations),
// without which no stored map, layer or map configuration of a query can be
// read back.
#pragma once

// Registers the map classes this program has (each under the ID the class
// table gives it; a class already bound to its ID stays as it is).
void RegisterQuarvoRUZAClasses();
// Adds RegisterQuarvoRUZAClasses to the start-up's map group.
void AddQuarvoRUZAClassRegistration();
