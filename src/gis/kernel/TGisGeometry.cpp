/*
 * Wraps a GEOS geometry as a value with an EPSG code and moves it between text, bytes, OGR and
 * GEOS. The readers parse with OGR and end in FromOGR, which turns the result into a GEOS handle;
 * the writers go the other way and start from ToOGR. Measures, predicates and overlays work on the
 * handle directly, in the calling thread's context, and the overlays wrap their results in
 * Derived. A null handle is a legal state, answered without a call to GEOS. The readers collect
 * OGR's messages in a TGisErrorScope, while GEOS's own land in the thread's LastError.
 */
#include "gis/kernel/TGisGeometry.h"

#include "core/TY_Resources.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisKernel.h"

#include <ogr_geometry.h>

#include <cstdarg>
#include <cstdio>

namespace {

// The handlers receive this object's address as their user data, so it must stay where it is for
// as long as the context lives; the thread_local in GeosThread() sees to that.
struct TGeosThread {
    GEOSContextHandle_t Context = nullptr;
    QString LastError;
    TGeosThread()
    {
        Context = GEOS_init_r();
        GEOSContext_setErrorMessageHandler_r(Context, &TGeosThread::OnError, this);
        GEOSContext_setNoticeMessageHandler_r(Context, &TGeosThread::OnNotice, this);
    }
    ~TGeosThread() { GEOS_finish_r(Context); }
    static void OnError(const char* Message, void* UserData)
    {
        // A later success does not clear the text, so it means something only right after a call
        // that failed.
        static_cast<TGeosThread*>(UserData)->LastError = QString::fromUtf8(Message ? Message : "");
    }
    static void OnNotice(const char*, void*) {}
};

TGeosThread& GeosThread()
{
    static thread_local TGeosThread thread;
    return thread;
}

QString ReaderError(const TGisErrorScope& Scope, const QString& Fallback)
{
    // Warnings count here too, since Texts() returns messages of each class. The fallback is used
    // only when OGR reported nothing at all.
    const QStringList texts = Scope.Texts();
    return texts.isEmpty() ? Fallback : texts.join(QLatin1Char('\n'));
}

// The part of a text that readers see: at most this many characters in an
// error message.
QString Shown(const QString& Text)
{
    // A text of 80 characters stays whole; one of 81 is cut to 80 and gets three dots, 83 in all.
    return Text.size() > 80 ? Text.left(80) + QStringLiteral("...") : Text;
}

}  // namespace

GEOSContextHandle_t GisGeosContext()
{
    return GeosThread().Context;
}

QString GisGeosLastError()
{
    return GeosThread().LastError;
}

void TGisGeosDeleter::operator()(GEOSGeometry* Geometry) const
{
    // The context is that of the thread that destroys the geometry, not of the one that made it,
    // which is what lets a geometry change threads.
    if (Geometry) GEOSGeom_destroy_r(GisGeosContext(), Geometry);
}

TGisGeometry::TGisGeometry(TGisGeosPtr Geometry, int SRID) : FGeometry(std::move(Geometry)), FSRID(SRID) {}

TGisGeometry::TGisGeometry(const TGisGeometry& Other) : FSRID(Other.FSRID)
{
    // A deep copy: the two objects share no GEOS memory. A null source gives a null copy that
    // still carries the SRID.
    if (Other.FGeometry) FGeometry.reset(GEOSGeom_clone_r(GisGeosContext(), Other.FGeometry.get()));
}

TGisGeometry& TGisGeometry::operator=(const TGisGeometry& Other)
{
    if (this != &Other) {
        // The clone is made first and then moved in, so the old handle is released only by the
        // move assignment.
        TGisGeometry copy(Other);
        *this = std::move(copy);
    }
    return *this;
}

std::optional<TGisGeometry> TGisGeometry::FromOGR(const OGRGeometry& Geometry, int SRID, QString* AError)
{
    // Opened before the export, so that OGR's reason for refusing is at hand for ReaderError. When
    // OGR is silent, the last GEOS error of this thread stands in.
    TGisErrorScope scope;
    GEOSGeometry* converted = Geometry.exportToGEOS(GisGeosContext());
    if (!converted) {
        if (AError) *AError = ReaderError(scope, GisGeosLastError());
        return std::nullopt;
    }
    // From here on the returned object owns the handle; the OGR geometry stays with the caller.
    return TGisGeometry(TGisGeosPtr(converted), SRID);
}

std::optional<TGisGeometry> TGisGeometry::FromWKT(const QString& Text, QString* AError)
{
    QString wkt = Text.trimmed();
    int srid = 0;
    if (wkt.startsWith(QLatin1String("SRID="), Qt::CaseInsensitive)) {
        const qsizetype semicolon = wkt.indexOf(QLatin1Char(';'));
        bool ok = false;
        // In "SRID=25832;POINT(1 2)" the semicolon is at index 10, so the five characters from
        // index 5 are the code. With no semicolon (-1) or no code before it (5), toInt is not
        // reached, ok stays false and the text is refused.
        srid = semicolon > 5 ? wkt.mid(5, semicolon - 5).trimmed().toInt(&ok) : 0;
        if (!ok || srid < 0) {
            if (AError) *AError = GetResStringFmt(20990, {Shown(Text)});
            return std::nullopt;
        }
        // OGR is given only the part after the semicolon; the prefix has been dealt with here.
        wkt = wkt.mid(semicolon + 1).trimmed();
    }
    TGisErrorScope scope;
    const QByteArray utf8 = wkt.toUtf8();
    const char* cursor = utf8.constData();
    OGRGeometry* read = nullptr;
    const OGRErr error = OGRGeometryFactory::createFromWkt(&cursor, nullptr, &read);
    // Owned before the error is looked at, so each way out of the function frees whatever OGR
    // returned.
    std::unique_ptr<OGRGeometry> owned(read);
    // Text after the geometry is no part of it.
    while (cursor && *cursor && (*cursor == ' ' || *cursor == '\t' || *cursor == '\r' || *cursor == '\n'))
        ++cursor;
    // createFromWkt moves the cursor past what it has read. For "POINT (1 2) and more" it
    // succeeds, but the cursor ends at "and more" once the blanks are skipped, and the text is
    // refused.
    if (error != OGRERR_NONE || !owned || (cursor && *cursor)) {
        if (AError) *AError = GetResStringFmt(20990, {Shown(Text)});
        return std::nullopt;
    }
    return FromOGR(*owned, srid, AError);
}

std::optional<TGisGeometry> TGisGeometry::FromWKB(const QByteArray& Bytes, QString* AError)
{
    TGisErrorScope scope;
    OGRGeometry* read = nullptr;
    // The size bounds the reader, so that bytes cut short end in an error instead of a read past
    // the end.
    const OGRErr error = OGRGeometryFactory::createFromWkb(Bytes.constData(), nullptr, &read, Bytes.size());
    std::unique_ptr<OGRGeometry> owned(read);
    if (error != OGRERR_NONE || !owned) {
        if (AError) *AError = GetResStringFmt(20990, {QStringLiteral("WKB")});
        return std::nullopt;
    }
    // The code is 0 whatever the bytes hold; a caller who knows the system sets it with SetSRID.
    return FromOGR(*owned, 0, AError);
}

std::optional<TGisGeometry> TGisGeometry::FromGeoJSON(const QString& Text, QString* AError)
{
    TGisErrorScope scope;
    const QByteArray utf8 = Text.toUtf8();
    std::unique_ptr<OGRGeometry> owned(
        OGRGeometryFactory::createFromGeoJson(utf8.constData(), int(utf8.size())));
    // OGR may hand back a geometry and still have reported a failure, so both are checked. A
    // warning alone does not refuse the text.
    if (!owned || scope.HasFailure()) {
        if (AError) *AError = GetResStringFmt(20990, {Shown(Text)});
        return std::nullopt;
    }
    return FromOGR(*owned, 0, AError);
}

TGisGeometry TGisGeometry::Point(double X, double Y, int SRID)
{
    return TGisGeometry(TGisGeosPtr(GEOSGeom_createPointFromXY_r(GisGeosContext(), X, Y)), SRID);
}

bool TGisGeometry::IsEmpty() const
{
    // GEOS predicates return 0, 1 or, on an exception, 2. Comparing with 1 keeps a failure from
    // reading as true, here and in the predicates below.
    return !FGeometry || GEOSisEmpty_r(GisGeosContext(), FGeometry.get()) == 1;
}

bool TGisGeometry::IsValid(QString* AReason) const
{
    // A null geometry counts as invalid, and AReason is then left as it was.
    if (!FGeometry) return false;
    GEOSContextHandle_t ctx = GisGeosContext();
    const bool valid = GEOSisValid_r(ctx, FGeometry.get()) == 1;
    if (!valid && AReason) {
        char* reason = GEOSisValidReason_r(ctx, FGeometry.get());
        *AReason = QString::fromUtf8(reason ? reason : "");
        // The reason was allocated by GEOS and must go back through its own free.
        GEOSFree_r(ctx, reason);
    }
    return valid;
}

TGisGeometryKind TGisGeometry::Kind() const
{
    if (!FGeometry) return TGisGeometryKind::None;
    // The type does not depend on the dimension: POINT Z is a Point as well. A ring counts as a
    // Line, and whatever has no case of its own ends up as Collection.
    switch (GEOSGeomTypeId_r(GisGeosContext(), FGeometry.get())) {
    case GEOS_POINT: return TGisGeometryKind::Point;
    case GEOS_LINESTRING:
    case GEOS_LINEARRING: return TGisGeometryKind::Line;
    case GEOS_POLYGON: return TGisGeometryKind::Polygon;
    case GEOS_MULTIPOINT: return TGisGeometryKind::MultiPoint;
    case GEOS_MULTILINESTRING: return TGisGeometryKind::MultiLine;
    case GEOS_MULTIPOLYGON: return TGisGeometryKind::MultiPolygon;
    default: return TGisGeometryKind::Collection;
    }
}

QString TGisGeometry::ToWKT(int Decimals) const
{
    // OGR's writer, not GEOS's: GEOS 3.11 writes a number with many digits
    // before the point past the end of a small buffer.
    std::unique_ptr<OGRGeometry> ogr = ToOGR();
    if (!ogr) return QString();
    TGisErrorScope scope;
    OGRWktOptions options;
    options.variant = wkbVariantIso;
    // A negative value leaves OGR's default precision in place.
    if (Decimals >= 0) options.precision = Decimals;
    OGRErr error = OGRERR_NONE;
    const std::string text = ogr->exportToWkt(options, &error);
    return error == OGRERR_NONE ? QString::fromStdString(text) : QString();
}

QString TGisGeometry::ToEWKT(int Decimals) const
{
    const QString wkt = ToWKT(Decimals);
    // An empty text is returned without the prefix, so that a null geometry does not become a bare
    // "SRID=25832;".
    if (FSRID == 0 || wkt.isEmpty()) return wkt;
    return QStringLiteral("SRID=%1;").arg(FSRID) + wkt;
}

// The result is a separate geometry owned by the caller, so changing it leaves this one alone.
// FSRID is not passed on; ToEWKT and Transformed put a code back themselves.
std::unique_ptr<OGRGeometry> TGisGeometry::ToOGR() const
{
    if (!FGeometry) return nullptr;
    TGisErrorScope scope;
    return std::unique_ptr<OGRGeometry>(
        OGRGeometryFactory::createFromGEOS(GisGeosContext(), const_cast<GEOSGeometry*>(FGeometry.get())));
}

QString TGisGeometry::ToGeoJSON() const
{
    std::unique_ptr<OGRGeometry> ogr = ToOGR();
    if (!ogr) return QString();
    TGisErrorScope scope;
    char* json = ogr->exportToJson();
    const QString result = QString::fromUtf8(json ? json : "");
    // exportToJson allocates with CPL's allocator, so the string is freed with CPLFree once it has
    // been copied.
    CPLFree(json);
    return result;
}

QByteArray TGisGeometry::ToWKB() const
{
    std::unique_ptr<OGRGeometry> ogr = ToOGR();
    if (!ogr) return QByteArray();
    // Left uninitialized because exportToWkb fills the buffer; on an error the buffer is dropped
    // and an empty array returned.
    QByteArray bytes(int(ogr->WkbSize()), Qt::Uninitialized);
    if (ogr->exportToWkb(wkbNDR, reinterpret_cast<unsigned char*>(bytes.data()), wkbVariantIso) !=
        OGRERR_NONE)
        return QByteArray();
    return bytes;
}

double TGisGeometry::Area() const
{
    double area = 0;
    if (FGeometry) GEOSArea_r(GisGeosContext(), FGeometry.get(), &area);
    return area;
}

double TGisGeometry::Length() const
{
    // For polygons this is the perimeter, holes included.
    double length = 0;
    if (FGeometry) GEOSLength_r(GisGeosContext(), FGeometry.get(), &length);
    return length;
}

std::optional<QRectF> TGisGeometry::Envelope() const
{
    // An empty geometry has no extent, so it is sorted out before GEOS is asked for one.
    if (IsEmpty()) return std::nullopt;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GEOSContextHandle_t ctx = GisGeosContext();
    if (!GEOSGeom_getXMin_r(ctx, FGeometry.get(), &minX) ||
        !GEOSGeom_getYMin_r(ctx, FGeometry.get(), &minY) ||
        !GEOSGeom_getXMax_r(ctx, FGeometry.get(), &maxX) || !GEOSGeom_getYMax_r(ctx, FGeometry.get(), &maxY))
        return std::nullopt;
    // Y is not flipped: top() is the smallest Y and bottom() the largest. A point gives a
    // rectangle of no width or height, for which QRectF::isEmpty() is true, so test the optional
    // rather than the rectangle.
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

std::optional<QPointF> TGisGeometry::Centroid() const
{
    if (IsEmpty()) return std::nullopt;
    GEOSContextHandle_t ctx = GisGeosContext();
    TGisGeosPtr centroid(GEOSGetCentroid_r(ctx, FGeometry.get()));
    double x = 0, y = 0;
    if (!centroid || GEOSisEmpty_r(ctx, centroid.get()) || !GEOSGeomGetX_r(ctx, centroid.get(), &x) ||
        !GEOSGeomGetY_r(ctx, centroid.get(), &y))
        return std::nullopt;
    return QPointF(x, y);
}

// Takes ownership of Result. A null one, from a failed GEOS call, becomes a null geometry.
TGisGeometry TGisGeometry::Derived(GEOSGeometry* Result) const
{
    return TGisGeometry(TGisGeosPtr(Result), FSRID);
}

TGisGeometry TGisGeometry::Union(const TGisGeometry& Other) const
{
    // A null operand gives a null result with SRID 0, not the other operand; the other overlays do
    // the same. The SRIDs are not compared, so both geometries must already be in one system.
    if (!FGeometry || !Other.FGeometry) return {};
    return Derived(GEOSUnion_r(GisGeosContext(), FGeometry.get(), Other.FGeometry.get()));
}

TGisGeometry TGisGeometry::Intersection(const TGisGeometry& Other) const
{
    if (!FGeometry || !Other.FGeometry) return {};
    return Derived(GEOSIntersection_r(GisGeosContext(), FGeometry.get(), Other.FGeometry.get()));
}

TGisGeometry TGisGeometry::Difference(const TGisGeometry& Other) const
{
    if (!FGeometry || !Other.FGeometry) return {};
    return Derived(GEOSDifference_r(GisGeosContext(), FGeometry.get(), Other.FGeometry.get()));
}

TGisGeometry TGisGeometry::SymDifference(const TGisGeometry& Other) const
{
    if (!FGeometry || !Other.FGeometry) return {};
    return Derived(GEOSSymDifference_r(GisGeosContext(), FGeometry.get(), Other.FGeometry.get()));
}

TGisGeometry TGisGeometry::Buffer(double Distance, int QuadrantSegments) const
{
    if (!FGeometry) return {};
    // Distance is in the units of the coordinates: metres in a metric projection, degrees in a
    // geographic system. With 30 segments a quadrant, a full circle has 120.
    return Derived(GEOSBuffer_r(GisGeosContext(), FGeometry.get(), Distance, QuadrantSegments));
}

TGisGeometry TGisGeometry::ConvexHull() const
{
    if (!FGeometry) return {};
    return Derived(GEOSConvexHull_r(GisGeosContext(), FGeometry.get()));
}

TGisGeometry TGisGeometry::UnaryUnion(const QList<TGisGeometry>& Geometries)
{
    GEOSContextHandle_t ctx = GisGeosContext();
    std::vector<GEOSGeometry*> parts;
    int srid = 0;
    for (const TGisGeometry& g : Geometries) {
        if (!g.FGeometry) continue;
        parts.push_back(GEOSGeom_clone_r(ctx, g.FGeometry.get()));
        // The first SRID that is not 0 wins: inputs with 0, 25832 and 31467 give 25832. Null
        // geometries are skipped before this, and nothing is converted.
        if (srid == 0) srid = g.FSRID;
    }
    if (parts.empty()) return {};
    // The collection takes the clones over.
    TGisGeosPtr collection(
        GEOSGeom_createCollection_r(ctx, GEOS_GEOMETRYCOLLECTION, parts.data(), unsigned(parts.size())));
    if (!collection) {
        for (GEOSGeometry* p : parts)
            GEOSGeom_destroy_r(ctx, p);
        return {};
    }
    return TGisGeometry(TGisGeosPtr(GEOSUnaryUnion_r(ctx, collection.get())), srid);
}

bool TGisGeometry::Intersects(const TGisGeometry& Other) const
{
    // Disjoint() is the negation of this, so a null operand counts as disjoint.
    return FGeometry && Other.FGeometry &&
           GEOSIntersects_r(GisGeosContext(), FGeometry.get(), Other.FGeometry.get()) == 1;
}

bool TGisGeometry::Contains(const TGisGeometry& Other) const
{
    return FGeometry && Other.FGeometry &&
           GEOSContains_r(GisGeosContext(), FGeometry.get(), Other.FGeometry.get()) == 1;
}

bool TGisGeometry::Covers(const TGisGeometry& Other) const
{
    return FGeometry && Other.FGeometry &&
           GEOSCovers_r(GisGeosContext(), FGeometry.get(), Other.FGeometry.get()) == 1;
}

double TGisGeometry::Distance(const TGisGeometry& Other) const
{
    // -1 stands for "not measured", as when an operand is null; 0 is a real distance, that of
    // geometries that touch.
    double distance = -1;
    if (FGeometry && Other.FGeometry)
        GEOSDistance_r(GisGeosContext(), FGeometry.get(), Other.FGeometry.get(), &distance);
    return distance;
}

std::optional<TGisGeometry> TGisGeometry::Transformed(int FromCode, int ToCode, QString* AError) const
{
    if (!FGeometry) return std::nullopt;
    // The system to convert from is FromCode; the object's own FSRID is not consulted. When both
    // codes mean one system the coordinates stay bit for bit and only the code changes.
    if (TGisCrsRegistry::SameSystem(FromCode, ToCode)) {
        TGisGeometry copy(*this);
        copy.FSRID = ToCode;
        return copy;
    }
    // The registry keeps the transformation, so it is not deleted here.
    OGRCoordinateTransformation* transformation =
        TGisCrsRegistry::Instance().Transformation(FromCode, ToCode, AError);
    if (!transformation) return std::nullopt;
    std::unique_ptr<OGRGeometry> ogr = ToOGR();
    TGisErrorScope scope;
    // transform() changes the coordinates in place, which is why it works on the copy made by
    // ToOGR.
    if (!ogr || ogr->transform(transformation) != OGRERR_NONE) {
        if (AError)
            *AError =
                QStringList{GetResStringFmt(21606, {QString::number(FromCode), QString::number(ToCode)}),
                            scope.Texts().join(QLatin1Char('\n'))}
                    .join(QLatin1Char('\n'))
                    .trimmed();
        return std::nullopt;
    }
    return FromOGR(*ogr, ToCode, AError);
}
