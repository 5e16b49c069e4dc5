// The process-wide objects of the object types: the program's object-type
// definitions (from SYSLIB + "LTPDEF.SYS") and the structure definition.
// Each is created, freed and asked for as the configuration is; the
// start-up records the free routines and the shut-down runs them.
#pragma once

#include <QString>

class TYClass_ObjectTypeDefinitions;
class TYClass_StructureDefinition;

// Empty definitions as the global ones (an older set is freed first), also
// installed as the object types' holder of the unit-system settings.
TYClass_ObjectTypeDefinitions* CreateQuarvoObjectTypeDefinitions();
// The global definitions (made when there are none) loaded from
// ASyslibFolder + "LTPDEF.SYS" with the header check and the four checks
// after it. Errors pass to the caller; the definitions are empty then.
TYClass_ObjectTypeDefinitions* LoadQuarvoObjectTypeDefinitions(const QString& ASyslibFolder);
// Frees them and removes them as the unit-system holder; nothing when there are none.
void FreeQuarvoObjectTypeDefinitions();
TYClass_ObjectTypeDefinitions* QuarvoObjectTypeDefinitions();

// The empty root the start-up makes.
TYClass_StructureDefinition* CreateQuarvoStructureDefinition();
void FreeQuarvoStructureDefinition();
TYClass_StructureDefinition* QuarvoStructureDefinition();
