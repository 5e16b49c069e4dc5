#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_Macros.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "model/objecttypes/TYClass_StructureDefinition.h"

void RegisterQuarvoObjectTypesClasses()
{
    EnsureQuarvoTableClass<TYClass_ObjectTypeVar>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeVars>();
    EnsureQuarvoTableClass<TYClass_ObjectType>();
    EnsureQuarvoTableClass<TYClass_ObjectTypes>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeDefinitions>();
    EnsureQuarvoTableClass<TYClass_StructureDefinition>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeDefinitionsCache>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeDefinitionsHolder>();
    EnsureQuarvoTableClass<TYClass_DataSequenceNameObj>();
    EnsureQuarvoTableClass<TYClass_DataSequenceNameObjs>();
    EnsureQuarvoTableClass<TYClass_DataSequenceType>();
    EnsureQuarvoTableClass<TYClass_DataSequenceTypes>();
    EnsureQuarvoTableClass<TYClass_DataSequenceTypesHolder>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeInputCategory>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeInputCategories>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeVersionOptionSet>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeVersionOptionSets>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeDefinitionsCacheItem>();
    EnsureQuarvoTableClass<TYClass_MacroParameter>();
    EnsureQuarvoTableClass<TYClass_MacroParameters>();
    EnsureQuarvoTableClass<TYClass_Macro>();
    EnsureQuarvoTableClass<TYClass_Macros>();
    EnsureQuarvoTableClass<TYClass_MacroParser>();
}

void AddQuarvoObjectTypesClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoObjectTypesClasses);
}
