// The import role of a graphic document: ungenerate line files read into
// polyline elements. Callers find it through the owner chain
// (TY_Quarvo::ParentSupports); a document without the role imports nothing.
#pragma once

#include <QString>
#include <QtGlobal>

class TY_Quarvo;
// What the import read (the extent of the vertices, the number of polylines
// and points, whether a polyline had more than 8192 vertices, whether a sign
// table styled them): the world points' result record
// (gis/TYClass_WorldPoints3D.h).
struct TYLU_UngResult;

class IQuarvoGraphicImports {
public:
    static constexpr const char* IID = "8C4A2E6F-71B3-4D95-A0E8-3F5C9B1D7A24";
    virtual ~IQuarvoGraphicImports() = default;
    // Appends the file's polylines to ElementList (empty when called) on
    // layer PolyLayer, their points in world coordinates. Raises 1686 with
    // the file name when the file cannot be opened.
    virtual void OBJECTS_LoadUngenerateLin(TY_Quarvo* ElementList, const QString& FName, quint8 PolyLayer,
                                           TYLU_UngResult& UngResult) = 0;
};
