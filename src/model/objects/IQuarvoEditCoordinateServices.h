// What the object editor and the cross sections ask of the maps subsystem:
// coordinate systems by EPSG code with their validity extent, the conversion
// of a point between two systems, the unit symbol of a system, the attribute
// of a GIS file at a point and the TK25 map sheet of a point. The program
// installs its implementation at start-up (src/gis, on PROJ); without one,
// every rule that needs it fails with the internal error of unregistered
// services (the editor reports it as the calculation message).
#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The validity extent of a coordinate system, in its own axes.
struct TQuarvoCoordSystemExtent {
    double MinX = 0;
    double MaxX = 0;
    double MinY = 0;
    double MaxY = 0;
};

// A system of the catalogue the user chooses from.
enum class TQuarvoCoordSystemKind { Geographic, Projected, Other };
struct TQuarvoCoordSystemEntry {
    int EPSG = 0;
    QString Name;
    TQuarvoCoordSystemKind Kind = TQuarvoCoordSystemKind::Other;
};

class IQuarvoEditCoordinateServices {
public:
    virtual ~IQuarvoEditCoordinateServices() = default;
    // False when the code names no coordinate system known here.
    virtual bool FindCoordSystemByEPSG(int AEPSG, TQuarvoCoordSystemExtent& AExtent) const = 0;
    // The point converted in place; raises when it cannot be converted.
    virtual void ConvertCoordinate2D(int AFromEPSG, int AToEPSG, double& AX, double& AY) const = 0;
    // The symbol of the linear unit of a projected system ("m" for 25832)
    // or of the angular unit of a geographic one; empty for any other code.
    virtual QString GetEPSGUnitSymbol(int AEPSG) const = 0;
    // The attribute field's value of the feature at the point in the file;
    // empty when no feature holds the point. Raises when the file cannot be read.
    virtual QString GetFieldValueFromGISFile(const QString& AFileName, const QString& AFieldName, double AX,
                                             double AY, int AEPSG) const = 0;
    // The TK25 sheet number of the point; empty when none.
    virtual QString GetTK25Sheet(double AX, double AY, int AEPSG) const = 0;

    // The friendly name of the code's coordinate system; empty for a code
    // not known here. Services without names of their own answer empty.
    virtual QString GetCoordSystemName(int AEPSG) const
    {
        (void)AEPSG;
        return QString();
    }
    // The catalogue the user chooses a system from: every code known here
    // with its friendly name and kind, in ascending code order.
    virtual QList<TQuarvoCoordSystemEntry> GetCoordSystemCatalogue() const { return {}; }
    // The EPSG code of the system a WKT definition (a "*.PRJ" file) stands
    // for, with the definition's own name in AName; 0 when it cannot be read
    // or names no system known here.
    virtual int IdentifyCoordSystemWKT(const QString& AWKT, QString& AName) const
    {
        (void)AWKT;
        AName.clear();
        return 0;
    }
};

// Installs the services (non-owning; null uninstalls).
void SetQuarvoEditCoordinateServices(const IQuarvoEditCoordinateServices* AServices);
const IQuarvoEditCoordinateServices* QuarvoEditCoordinateServices();
// The installed services; raises the unregistered-service error naming them.
const IQuarvoEditCoordinateServices& RequiredQuarvoEditCoordinateServices();
