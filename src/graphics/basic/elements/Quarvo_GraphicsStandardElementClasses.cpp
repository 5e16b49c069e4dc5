#include "graphics/basic/elements/Quarvo_GraphicsStandardElementClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/basic/elements/Quarvo_StandardElements.h"
#include "graphics/basic/elements/TYClass_DrawRectangle.h"

void RegisterQuarvoGraphicsStandardElementClasses()
{
    EnsureQuarvoTableClass<TYClass_DrawRectangle>();
    EnsureQuarvoTableClass<TYClass_GraphicElementAttributes>();
}

void AddQuarvoGraphicsStandardElementClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsStandardElementClasses);
}
