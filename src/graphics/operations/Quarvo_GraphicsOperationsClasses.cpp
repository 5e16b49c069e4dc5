/*
 * Installs the layout snippet and section services into the graphic document class, directly or
 * through a registration under qcg_Classes.
 */
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"

void RegisterQuarvoGraphicsOperationsClasses()
{
    // The operations object is made for each call, which works because it keeps no state.
    TYClass_Graphic::SetLayoutSnippetsService(
        {[](TYClass_Graphic& Graphic) { GraphicOperations(Graphic).LAYOUTSNIPPETS_InsertLayouts(); },
         &RemoveLayoutSnippet});
    InstallSectionsService();
}

void AddQuarvoGraphicsOperationsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsOperationsClasses);
}
