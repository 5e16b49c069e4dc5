// The elements of a section graphic in world coordinates: each line or
// polyline of the section page becomes a 3D line or polygon with its
// attributes, for the map subsystem's 3D export.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/records/TY_Record.h"
#include "gis/TYClass_WorldPoints3D.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <vector>

class TYClass_GraphicElementar;

#define TYClass_World3DObject_ITEMS(X)                                                                       \
    X(ENUM, 1, TY_PropertyByte, TYL_OType, ObjectType, SetObjectType, "ObjectType")                          \
    X(CHILD, 2, TYClass_WorldPoints3D, WorldPoints3D, "WorldPoints3D")                                       \
    X(CHILD, 3, TYClass_Record, AttributeRecord, "AttributeRecord")

// YLOT_DrawLine for an open line, YLOT_DrawPolyLine for a closed polygon.
class TYClass_World3DObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_World3DObject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_World3DObject)
    void InitProperties() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // Run time: the section graphic's element it was made from; not owned.
    TYClass_GraphicElementar* GraphicDrawElement = nullptr;
};

#define TYClass_World3DObjects_ITEMS(X) X(COLLECTION, TYClass_World3DObject, "Objects")

class TYClass_World3DObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_World3DObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_World3DObjects)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    std::vector<TYClass_World3DObject*> Objects() const;
    TYClass_World3DObject* AddObject() { return AddClassToCollection<TYClass_World3DObject>(); }
    void ResetCounters();

    // Run time: polygons and lines made, and of them those whose
    // attributes are not empty.
    qint32 PolyLineObjectCount = 0;
    qint32 LineObjectCount = 0;
    qint32 AttrPolyLineObjectCount = 0;
    qint32 AttrLineObjectCount = 0;
};
