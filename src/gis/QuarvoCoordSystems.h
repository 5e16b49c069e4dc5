// Coordinate systems by EPSG code and geometries converted between two of
// them, over the installed coordinate services: what the map preview, the
// coordinate dialogs and the calculator of the object editor ask for.
#pragma once

#include "model/objects/IQuarvoEditCoordinateServices.h"

#include <QString>

#include <optional>

struct TQuarvoCoordSystem {
    int EPSG = 0;
    QString Name;  // the friendly name; for an unknown code the unknown system's
    bool Unknown = false;
    bool HasExtent = false;  // the validity extent below is given
    TQuarvoCoordSystemExtent Extent;
};

// None for 0 (or a negative code); the unknown system for a code the
// services do not know. Raises the unregistered-service error without
// installed services.
std::optional<TQuarvoCoordSystem> FindCoordSystemByEPSG(int AEPSG);

// The WKT of a point, line or polygon (also their multi forms, with Z or M
// kept) with every X, Y pair converted; the text comes back unchanged when
// either code is 0 or both are equal. A text that is not such a geometry
// raises 20990; a code PROJ does not know raises 20970, a point it cannot
// convert 20971 (naming both codes).
QString CoordConvertGeometry(const QString& AWKT, int AFromEPSG, int AToEPSG);

// "POINT(X Y)" with up to 12 significant digits, "." and never an exponent;
// empty when X or Y is 0 or no number (an empty field reads as NaN).
QString QuarvoPointWKT(double AX, double AY);
// The X and Y of a "POINT(X Y)" text; false (the pair unchanged) for any
// other text.
bool WKTPointToPointF(const QString& AWKT, double& AX, double& AY);
