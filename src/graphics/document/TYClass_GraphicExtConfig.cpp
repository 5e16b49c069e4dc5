/*
 * Sets up two configuration objects from their item tables and supplies what an editor shows for
 * them. The field tree for the overview condition is not stored: it is built on request from the
 * object type of the object loaded in the enclosing graphic, so it depends on the configuration
 * sitting inside a document. The element tree is likewise derived from the stored switches. The
 * portal child is reached by class ID and ident alone, so this code needs no C++ type for it.
 */
#include "graphics/document/TYClass_GraphicExtConfig.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

QUARVO_CLASS_IMPL(TYClass_GraphicLayoutOverviewConfig)
QUARVO_ITEMS_IMPL(TYClass_GraphicLayoutOverviewConfig)
QUARVO_CLASS_IMPL(TYClass_GraphicExtConfig)
QUARVO_ITEMS_IMPL(TYClass_GraphicExtConfig)

// ---- The layout overview's filter ----------------------------------------------------------------

void TYClass_GraphicLayoutOverviewConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GraphicLayoutOverviewConfig::GetUserClassName() const
{
    return GetResString(8876);
}

bool TYClass_GraphicLayoutOverviewConfig::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID,
                                                             QString& InfoHint, TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropQuarvo);
    Q_UNUSED(PropID);
    InfoHint.clear();
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    const TYClass_LoadedQuarvoObject* loaded = graphic ? graphic->GetFirstLoadedObject() : nullptr;
    const TYClass_ObjectTypeDefinitions* defs = loaded ? loaded->QuarvoObjectDefinitions() : nullptr;
    // A non-null defs implies a non-null loaded, so this one test also covers the use of loaded
    // below. The hint is already cleared when false is returned.
    if (!Tree || !defs) return false;
    const QString type = loaded->ObjectDescriptor();
    // The head tables hold the general data the condition is written over.
    const TLTO_BuildFieldListOptions single = BuildFieldListOption(lbtvo_addsingletable);
    for (TYClass_TableStructure* s : defs->ObjectTypeDataStructures(type, 1))
        defs->BuildObjectTypeParameters(Tree, nullptr, type, s->GetStructureDescriptor(), -1, 0, single);
    if (const TYClass_ObjectTypeVars* vars = defs->FindObjectTypeVars(type))
        for (int i = 0; i < vars->Count(); ++i)
            if (const TYClass_ObjectTypeVar* v = vars->Var(i))
                Tree->AddNameDescriptorNode(nullptr, v->Name(), QLatin1Char('%') + v->Name(), 274, nullptr);
    return true;
}

// ---- The extended configuration ------------------------------------------------------------------

void TYClass_GraphicExtConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // The portal configuration is a class of the standard elements, made
    // once they have registered it; without them a stored one stays whole,
    // in its stored place.
    if (TY_Quarvo* portal = InitKeptQuarvoClass(kPortalConfigClassID, 2)) {
        // InitItems has already made child 3, so a portal child created afterwards lies behind it.
        // Moving it to the index of child 3 restores the order 1, 2, 3; one that already lies in
        // front is left alone.
        const int before = IndexOf(GetObject(3));
        if (before >= 0 && IndexOf(portal) > before) MoveItem(IndexOf(portal), before);
    }
}

QString TYClass_GraphicExtConfig::GetUserClassName() const
{
    return GetResString(5912);
}

void TYClass_GraphicExtConfig::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_GraphicExtConfig::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    // A null test alone is not enough: a stored configuration whose class is not registered is
    // returned too, and the class test keeps it from getting a node.
    if (EnablePortalFunctions())
        if (TY_Quarvo* portal = GLGraphicPortalConfig(); portal && portal->IsClassType(kPortalConfigClassID))
            TreeViewUI_AddChildClass(portal);
    if (LayoutOverviewConfiguration()) TreeViewUI_AddChildClass(LayoutOverviewConfig());
    if (EnableEmbeddedLayouts()) TreeViewUI_AddChildClass(EmbeddedLayouts());
}
