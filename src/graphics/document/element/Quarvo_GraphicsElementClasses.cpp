/*
 * Binds the two graphic element classes to the class table in one routine, and hands that
 * routine's address to the qcg_Classes group instead of calling it here.
 */
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/element/TYClass_GraphicObjectLink.h"

void RegisterQuarvoGraphicsElementClasses()
{
    EnsureQuarvoTableClass<TYClass_GraphicElementar>();
    EnsureQuarvoTableClass<TYClass_GraphicObjectLink>();
}

void AddQuarvoGraphicsElementClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsElementClasses);
}
