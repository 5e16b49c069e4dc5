/*
 * Supplies the table classes of the basic drawing elements, with their text render options and
 * attributes, through one function that is passed on as a callback under the group qcg_Classes.
 */
#include "graphics/basic/elements/Quarvo_GraphicsStandardElementClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/basic/elements/Quarvo_StandardElements.h"
#include "graphics/basic/elements/TYClass_DrawCircle.h"
#include "graphics/basic/elements/TYClass_DrawLine.h"
#include "graphics/basic/elements/TYClass_DrawRectangle.h"
#include "graphics/basic/elements/TYClass_DrawSymbol.h"
#include "graphics/basic/elements/TYClass_DrawText.h"

void RegisterQuarvoGraphicsStandardElementClasses()
{
    EnsureQuarvoTableClass<TYClass_DrawRectangle>();
    EnsureQuarvoTableClass<TYClass_DrawText>();
    EnsureQuarvoTableClass<TYClass_DrawLine>();
    EnsureQuarvoTableClass<TYClass_DrawCircle>();
    EnsureQuarvoTableClass<TYClass_DrawEllipse>();
    EnsureQuarvoTableClass<TYClass_DrawSymbol>();
    EnsureQuarvoTableClass<TYClass_YLTextRenderOptions>();
    EnsureQuarvoTableClass<TYClass_GraphicElementAttributes>();
}

// Passes the function's address and does not call it here, so the classes are entered when the
// callback runs, not when this returns.
void AddQuarvoGraphicsStandardElementClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsStandardElementClasses);
}
