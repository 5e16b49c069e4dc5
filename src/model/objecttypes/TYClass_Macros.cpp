#include "model/objecttypes/TYClass_Macros.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Property.h"

QUARVO_CLASS_IMPL(TYClass_KeptItems)
QUARVO_CLASS_IMPL(TYClass_MacroParameter)
QUARVO_CLASS_IMPL(TYClass_MacroParameters)
QUARVO_CLASS_IMPL(TYClass_Macro)
QUARVO_CLASS_IMPL(TYClass_Macros)

void TYClass_KeptItems::InitProperties()
{
    inherited::InitProperties();
    const TY_QuarvoLoaded* loaded = LoadedQuarvo();
    if (!loaded) return;
    const TY_ClassRegistry& registry = QuarvoClassRegistry();
    for (const TY_Object* item : loaded->Items()) {
        if (item->IsProperty()) {
            Insert(static_cast<const TY_Property*>(item)->Clone());
            continue;
        }
        const auto* node = QuarvoCast<TY_QuarvoLoaded>(item);
        // A child of a class this program does not know cannot be written
        // back; it is dropped as every load drops it.
        TY_ClassInfo* cls = node ? registry.GetQuarvoClass(node->LoadedQuarvoClassID) : nullptr;
        if (!cls) continue;
        QuarvoPtr<TY_Quarvo> child = CreateLoaded(*cls, node, this);
        child->Ident = node->Ident;
        child->SortID = node->SortID;
        Insert(std::move(child));
    }
}
