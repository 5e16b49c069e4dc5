// The identity of a loaded object (a location): project ID, object ID, its
// own inventory ID, the unit kind of its object type and the key of shared
// object-type definitions.
#pragma once

#include "core/TY_Quarvo.h"

enum TQuarvoObjectTypeUnits : quint8 { tgotu_metric = 0, tgotu_imperial = 1 };

// ProjectID: PRJ_ID, six characters.
// LocationID: LOCID, the object ID within the project.
// INVID: the object's own inventory ID.
// ObjectTypeUnits: metric or imperial; a stream without it loads as metric.
// ObjectTypeDefinitionsCacheGUID: the key of shared definitions in the
//   definitions cache of an owner; empty while the object owns its own.
#define TYClass_QuarvoObjectParams_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, ProjectID, SetProjectID, "ProjectID")                             \
    X(VALUE, 2, TY_PropertyWord32, Word32, LocationID, SetLocationID, "LocationID")                          \
    X(VALUE, 3, TY_PropertyString, String, INVID, SetINVID, "INVID")                                         \
    X(ENUM, 4, TY_PropertyByte, TQuarvoObjectTypeUnits, ObjectTypeUnits, SetObjectTypeUnits,                 \
      "ObjectTypeUnits")                                                                                     \
    X(VALUE, 5, TY_PropertyString, String, ObjectTypeDefinitionsCacheGUID,                                   \
      SetObjectTypeDefinitionsCacheGUID, "ObjectTypeDefinitionsCacheGUID")

class TYClass_QuarvoObjectParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoObjectParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoObjectParams)
    void InitProperties() override;
};
