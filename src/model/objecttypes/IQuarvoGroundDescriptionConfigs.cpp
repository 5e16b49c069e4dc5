/*
 * Keeps one process-wide pointer to the installed registry and fills that registry from the object
 * type definitions. The two-argument load looks the pointer up and does nothing when it is null.
 * Otherwise it hands the registry to the three-argument load, which can also be called directly
 * with a registry that was never installed.
 */
#include "model/objecttypes/IQuarvoGroundDescriptionConfigs.h"

#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {
IQuarvoGroundDescriptionConfigs* gGroundDescriptionConfigs = nullptr;
}

IQuarvoGroundDescriptionConfigs* QuarvoGroundDescriptionConfigs()
{
    return gGroundDescriptionConfigs;
}

void SetQuarvoGroundDescriptionConfigs(IQuarvoGroundDescriptionConfigs* Configs)
{
    // Only the pointer is replaced: the previous registry is neither cleared nor freed.
    gGroundDescriptionConfigs = Configs;
}

void GroundDescription_LoadConfigs(const TYClass_ObjectTypeDefinitions& Definitions, const QString& Folder)
{
    if (IQuarvoGroundDescriptionConfigs* configs = QuarvoGroundDescriptionConfigs())
        GroundDescription_LoadConfigs(Definitions, Folder, *configs);
}

void GroundDescription_LoadConfigs(const TYClass_ObjectTypeDefinitions& Definitions, const QString& Folder,
                                   IQuarvoGroundDescriptionConfigs& Configs)
{
    // Clearing comes first because CheckLoadUGL skips a loaded descriptor, so a configuration from
    // an earlier folder would otherwise stay.
    Configs.ClearConfigs();
    // Object types that share a layer table share its configuration: the
    // registry loads it once.
    for (const TYClass_TableStructure* s : Definitions.DefinitionsDataStructures())
        if (s && s->Description() && s->Description()->IsObjectGroundDescription())
            Configs.CheckLoadUGL(Folder, s->GetStructureDescriptor());
}
