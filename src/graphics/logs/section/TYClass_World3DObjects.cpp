/*
 * Sets up the properties and clipboard answers of a section graphic's 3D objects and gives typed
 * access to their list. The collection names TYClass_World3DObject as its item class, and Objects
 * reads the items back as that type.
 */
#include "graphics/logs/section/TYClass_World3DObjects.h"

QUARVO_CLASS_IMPL(TYClass_World3DObject)
QUARVO_ITEMS_IMPL(TYClass_World3DObject)
QUARVO_CLASS_IMPL(TYClass_World3DObjects)
QUARVO_ITEMS_IMPL(TYClass_World3DObjects)

void TYClass_World3DObject::InitProperties()
{
    inherited::InitProperties();
    // Item 1 is ObjectType; the open line becomes its start value only when InitItems reports that
    // item as created.
    if (InitItems(QItems).Created(1)) SetObjectType(YLOT_DrawLine);
}

void TYClass_World3DObject::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                             TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_World3DObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_World3DObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_World3DObject::QClass;
}

void TYClass_World3DObjects::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                              TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

std::vector<TYClass_World3DObject*> TYClass_World3DObjects::Objects() const
{
    std::vector<TYClass_World3DObject*> items;
    // An item that is not of the object type is left out, so the result can be shorter than
    // Count(). The vector holds plain pointers and owns nothing.
    for (int i = 0; i < Count(); ++i)
        if (auto* o = CollectionItemClass<TYClass_World3DObject>(i)) items.push_back(o);
    return items;
}

void TYClass_World3DObjects::ResetCounters()
{
    PolyLineObjectCount = LineObjectCount = AttrPolyLineObjectCount = AttrLineObjectCount = 0;
}
