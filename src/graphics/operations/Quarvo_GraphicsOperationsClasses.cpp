#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/TYClass_Graphic.h"

void RegisterQuarvoGraphicsOperationsClasses()
{
    TYClass_Graphic::SetLayoutSnippetsService(
        {[](TYClass_Graphic& Graphic) { Graphic.LAYOUTSNIPPETS_InsertLayouts(); }, &RemoveLayoutSnippet});
    InstallSectionsService();
}

void AddQuarvoGraphicsOperationsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsOperationsClasses);
}
