// A geometry of the GIS kernel: a value over a GEOS geometry (its reentrant
// C API, one context per thread), with its EPSG code as SRID.
//
// Text and binary forms come in and go out through OGR's readers and
// writers, which refuse input nested deeper than they allow, so that a
// hostile text cannot exhaust the stack: WKT (ISO, "LINESTRING (0 0,1 1)"),
// EWKT ("SRID=n;" and WKT), GeoJSON geometry objects and ISO WKB. Topology (union, intersection, difference,
// buffer with 30 segments a quadrant, convex hull) works on the GEOS handles; a geometry made on one thread
// may be handed to another, never used by two at once.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <geos_c.h>

#include <memory>
#include <optional>

class OGRGeometry;

// The calling thread's GEOS context (made on first use, freed when the
// thread ends) and the last error GEOS reported in it.
GEOSContextHandle_t GisGeosContext();
QString GisGeosLastError();

struct TGisGeosDeleter {
    void operator()(GEOSGeometry* Geometry) const;
};
using TGisGeosPtr = std::unique_ptr<GEOSGeometry, TGisGeosDeleter>;

enum class TGisGeometryKind : quint8 {
    None,
    Point,
    Line,
    Polygon,
    MultiPoint,
    MultiLine,
    MultiPolygon,
    Collection,
};

class TGisGeometry {
public:
    // The buffer's arcs: segments a quarter circle (the precision OGR uses).
    static constexpr int BufferQuadrantSegments = 30;

    TGisGeometry() = default;
    explicit TGisGeometry(TGisGeosPtr Geometry, int SRID = 0);
    TGisGeometry(const TGisGeometry& Other);
    TGisGeometry& operator=(const TGisGeometry& Other);
    TGisGeometry(TGisGeometry&&) noexcept = default;
    TGisGeometry& operator=(TGisGeometry&&) noexcept = default;

    // Readers: none with the reader's message in AError.
    // WKT, or EWKT: "SRID=" code ";" WKT.
    static std::optional<TGisGeometry> FromWKT(const QString& Text, QString* AError = nullptr);
    static std::optional<TGisGeometry> FromWKB(const QByteArray& Bytes, QString* AError = nullptr);
    // A GeoJSON geometry object ("type" and "coordinates" or "geometries").
    static std::optional<TGisGeometry> FromGeoJSON(const QString& Text, QString* AError = nullptr);
    static std::optional<TGisGeometry> FromOGR(const OGRGeometry& Geometry, int SRID = 0,
                                               QString* AError = nullptr);
    static TGisGeometry Point(double X, double Y, int SRID = 0);

    bool IsNull() const { return !FGeometry; }
    bool IsEmpty() const;
    bool IsValid(QString* AReason = nullptr) const;
    TGisGeometryKind Kind() const;
    int SRID() const { return FSRID; }
    void SetSRID(int Code) { FSRID = Code; }
    const GEOSGeometry* Handle() const { return FGeometry.get(); }

    // ISO WKT with at most the decimals given (-1: OGR's 15), trailing zeros
    // trimmed.
    QString ToWKT(int Decimals = -1) const;
    // "SRID=n;" and the WKT; the WKT alone for SRID 0.
    QString ToEWKT(int Decimals = -1) const;
    QString ToGeoJSON() const;
    // ISO WKB, little-endian.
    QByteArray ToWKB() const;
    std::unique_ptr<OGRGeometry> ToOGR() const;

    double Area() const;
    double Length() const;
    // None for a null or empty geometry.
    std::optional<QRectF> Envelope() const;
    std::optional<QPointF> Centroid() const;

    // The results are null when GEOS fails (GisGeosLastError tells why);
    // they keep this geometry's SRID.
    TGisGeometry Union(const TGisGeometry& Other) const;
    TGisGeometry Intersection(const TGisGeometry& Other) const;
    TGisGeometry Difference(const TGisGeometry& Other) const;
    TGisGeometry SymDifference(const TGisGeometry& Other) const;
    TGisGeometry Buffer(double Distance, int QuadrantSegments = BufferQuadrantSegments) const;
    TGisGeometry ConvexHull() const;
    // All geometries in one union (far faster than a pairwise union).
    static TGisGeometry UnaryUnion(const QList<TGisGeometry>& Geometries);

    bool Intersects(const TGisGeometry& Other) const;
    bool Contains(const TGisGeometry& Other) const;
    // Contains, the boundary included.
    bool Covers(const TGisGeometry& Other) const;
    bool Disjoint(const TGisGeometry& Other) const { return !Intersects(Other); }
    double Distance(const TGisGeometry& Other) const;

    // The geometry converted from one EPSG code to another (the registry's
    // transformation of this thread); none with the reason when a code is
    // unknown or a point cannot be converted. Equal codes (3785 and 3857
    // too) give a copy.
    std::optional<TGisGeometry> Transformed(int FromCode, int ToCode, QString* AError = nullptr) const;

private:
    TGisGeometry Derived(GEOSGeometry* Result) const;

    TGisGeosPtr FGeometry;
    int FSRID = 0;
};
