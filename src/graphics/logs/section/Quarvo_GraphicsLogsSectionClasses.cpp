/*
 * Registers the classes of the cross-section graphics, from the section with its objects, points
 * and layers to the 3D world objects and two drawing elements. The first routine does the
 * registering; the second only hands its address to the class registration under the group
 * qcg_Classes. The element tests skip that step and call the first one directly.
 */
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/logs/section/TYClass_DrawSectionHorScale.h"
#include "graphics/logs/section/TYClass_DrawSectionObjectInfo.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionLayerInfos.h"
#include "graphics/logs/section/TYClass_World3DObjects.h"

void RegisterQuarvoGraphicsLogsSectionClasses()
{
    EnsureQuarvoTableClass<TYClass_Section>();
    EnsureQuarvoTableClass<TYClass_Sections>();
    EnsureQuarvoTableClass<TYClass_SectionObjects>();
    EnsureQuarvoTableClass<TYClass_SectionObject>();
    EnsureQuarvoTableClass<TYClass_SectionObjectScenePositions>();
    EnsureQuarvoTableClass<TYClass_SectionObjectScenePosition>();
    EnsureQuarvoTableClass<TYClass_SectionParams>();
    EnsureQuarvoTableClass<TYClass_SectionElevationOptions>();
    EnsureQuarvoTableClass<TYClass_SectionPoints>();
    EnsureQuarvoTableClass<TYClass_SectionPoint>();
    EnsureQuarvoTableClass<TYClass_SectionLayerInfos>();
    EnsureQuarvoTableClass<TYClass_SectionLayerInfo>();
    EnsureQuarvoTableClass<TYClass_World3DObjects>();
    EnsureQuarvoTableClass<TYClass_World3DObject>();
    // RegisterQuarvoSectionElementClasses registers these two as well. Either routine may run
    // first, since a class already registered is left as it is.
    EnsureQuarvoTableClass<TYClass_DrawSectionObjectInfo>();
    EnsureQuarvoTableClass<TYClass_DrawSectionHorScale>();
}

void AddQuarvoGraphicsLogsSectionClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsLogsSectionClasses);
}
