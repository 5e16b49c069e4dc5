#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

void RegisterQuarvoGraphicsElementClasses()
{
    EnsureQuarvoTableClass<TYClass_GraphicElementar>();
}

void AddQuarvoGraphicsElementClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsElementClasses);
}
