#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"

#include "core/TY_ClassIDTable.h"
#include "graphics/basic/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_RangeLegendItem.h"

void RegisterQuarvoGraphicsBasicClasses()
{
    EnsureQuarvoTableClass<TYClass_SingleSign>();
    EnsureQuarvoTableClass<TYClass_MergedSign>();
    EnsureQuarvoTableClass<TYClass_SignColors>();
    EnsureQuarvoTableClass<TYClass_GraphicSign>();
    EnsureQuarvoTableClass<TYClass_RangeLegendItem>();
    EnsureQuarvoTableClass<TYClass_RangeLegendItems>();
}

void AddQuarvoGraphicsBasicClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsBasicClasses);
}
