// Coordinate systems by EPSG code for the GIS kernel, over OGR's spatial
// references (PROJ's database), and the user's own systems: the "*.PRJ"
// files (WKT, OGC or ESRI) of the configuration folder, read once per
// program run.
//
// Every system the registry hands out has the traditional GIS axis order
// (easting or longitude first), whatever its definition says: points in
// and out of the kernel are always (x, y) = (easting, northing).
//
// A system and a transformation are used by one thread at a time: each
// thread gets its own objects (shared within the thread), made on first
// use; transformations are kept per pair of codes and thread and never
// fetch grids over the network. 3785 (the deprecated Web Mercator code that
// maps store) and 3857 are one system here.
#pragma once

#include <QString>
#include <QStringList>

#include <ogr_spatialref.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

using TGisSrs = std::shared_ptr<OGRSpatialReference>;

// A user's system read from a projection file.
struct TGisUserCrs {
    QString FileName;
    // The definition's own name ("ETRS89_UTM_zone_32N").
    QString Name;
    // The definition's EPSG code, or the code PROJ identifies it as.
    int EPSG = 0;
    QString WKT;
};

class TGisCrsRegistry {
public:
    static TGisCrsRegistry& Instance();

    // The folder of the projection files; without one set, the program's
    // configuration folder. Setting it (also to the same folder) reads the
    // files anew at the next need.
    void SetConfigFolder(const QString& Folder);

    // The system of the code on this thread, null for a code of 0 or below
    // and for a code neither PROJ nor a projection file knows (AError then
    // holds 20970 with PROJ's error number).
    TGisSrs ByEPSG(int Code, QString* AError = nullptr);
    bool IsKnown(int Code) { return ByEPSG(Code) != nullptr; }
    // A system from WKT text (OGC or ESRI), or null with GDAL's message.
    static TGisSrs FromWKT(const QString& WKT, QString* AError = nullptr);
    // The definition's own EPSG code, else the first code PROJ matches it
    // with a confidence of at least 90 %; 0 when neither.
    static int IdentifyEPSG(const OGRSpatialReference& Srs);
    // The code of a system the registry made, or IdentifyEPSG.
    static int EPSGOf(const OGRSpatialReference* Srs);
    // Equal codes, or 3785 and 3857.
    static bool SameSystem(int Code1, int Code2);

    // The user's systems of the projection files, in file-name order.
    QList<TGisUserCrs> UserSystems();
    // One line per projection file that was skipped, and why.
    QStringList Protocol();
    // One projection file: the system it names, or none with the reason in
    // ASkipReason (no WKT, larger than 64 KB, no known system).
    static std::optional<TGisUserCrs> ReadProjectionFile(const QString& FileName, const QByteArray& Content,
                                                         QString& ASkipReason);
    static constexpr qint64 MaxProjectionFileSize = 64 * 1024;

    // The transformation between the two codes on this thread, or null
    // with the reason (a code unknown, no operation between the systems).
    OGRCoordinateTransformation* Transformation(int FromCode, int ToCode, QString* AError = nullptr);

    // Frees the calling thread's systems and transformations.
    static void ReleaseThreadCache();
    // Forgets the projection files (the next need reads them again).
    void Clear();

private:
    TGisCrsRegistry() = default;
    void ScanOnce();
    std::optional<QString> UserWKT(int Code);

    std::mutex FLock;
    bool FFolderSet = false;
    QString FFolder;
    bool FScanned = false;
    QList<TGisUserCrs> FUserSystems;
    QStringList FProtocol;
    // Raised when the projection files change, so that the threads' systems
    // made from the former files are made again.
    quint64 FGeneration = 1;
};
