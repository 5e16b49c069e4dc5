// A geometry blob of the maps: a polygon or a line as a list of world
// points, which maps store as a stream of its own (identifier
// "Quarvo-QuarvoEmbeddedGISGeometry", version 2.0, no older stream class
// ID); cross sections and the geometry editor keep such blobs.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "gis/TYClass_WorldPoints3D.h"

class TQuarvoStream;

enum TGeometryBlobType : quint8 { gbt_polygon = 0, gbt_line = 1 };

#define TYClass_RUZA_Geometry_ITEMS(X)                                                                       \
    X(ENUM, 1, TY_PropertyByte, TGeometryBlobType, GeometryType, SetGeometryType, "GeometryType")            \
    X(CHILD, 2, TYClass_WorldPoints3D, WorldPoints3D, "WorldPoints3D")

class TYClass_RUZA_Geometry : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_RUZA_Geometry, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_Geometry)
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 150; }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Checks the header first: a stream of another kind raises 1633, one of
    // a newer version 1627 (nothing is loaded then).
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
};
