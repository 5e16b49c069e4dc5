// The coordinate systems of the program on PROJ: systems by EPSG code with
// their validity extent, the conversion of a point between two systems and
// the unit symbol of a system. Axes are always easting (X), northing (Y), or
// longitude, latitude, whatever order the system's definition gives them.
// PROJ's database is the one installed beside the library; the network is
// never used, so that a conversion gives the same result offline and never
// waits for a download. The GIS-file and map-sheet operations belong to the
// maps subsystem and are not offered here.
#pragma once

#include "model/objects/IQuarvoEditCoordinateServices.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

class TQuarvoProjCoordinateServices : public IQuarvoEditCoordinateServices {
public:
    TQuarvoProjCoordinateServices();
    ~TQuarvoProjCoordinateServices() override;
    TQuarvoProjCoordinateServices(const TQuarvoProjCoordinateServices&) = delete;
    TQuarvoProjCoordinateServices& operator=(const TQuarvoProjCoordinateServices&) = delete;

    bool FindCoordSystemByEPSG(int AEPSG, TQuarvoCoordSystemExtent& AExtent) const override;
    // Raises 20970 for a code PROJ does not know, 20971 for a point that
    // is not a number or cannot be converted; the pair is then unchanged.
    void ConvertCoordinate2D(int AFromEPSG, int AToEPSG, double& AX, double& AY) const override;
    QString GetEPSGUnitSymbol(int AEPSG) const override;
    // PROJ's name of the system ("DHDN / 3-degree Gauss-Kruger zone 3").
    QString GetCoordSystemName(int AEPSG) const override;
    // The EPSG systems of PROJ's database that are not deprecated; read
    // once.
    QList<TQuarvoCoordSystemEntry> GetCoordSystemCatalogue() const override;
    // The definition's EPSG identifier, else PROJ's identification of it
    // when it is sure of one system (ESRI files carry no identifier).
    int IdentifyCoordSystemWKT(const QString& AWKT, QString& AName) const override;
    // The maps subsystem's: raise the unregistered-service error.
    QString GetFieldValueFromGISFile(const QString& AFileName, const QString& AFieldName, double AX,
                                     double AY, int AEPSG) const override;
    QString GetTK25Sheet(double AX, double AY, int AEPSG) const override;

    // How many transformations are kept (one per pair of codes asked for,
    // also for a pair that has none).
    int CachedTransformationCount() const;

private:
    struct TProj;
    // PROJ's objects belong to one context, which must not be used by two
    // threads at once: every call holds the lock.
    mutable std::mutex FLock;
    std::unique_ptr<TProj> FProj;
    mutable QList<TQuarvoCoordSystemEntry> FCatalogue;
};

// Installs the program's coordinate services for the object editors, the
// cross sections and the site plans; every call installs the same ones.
void InstallQuarvoCoordinateServices();
