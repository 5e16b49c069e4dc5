/*
 * Answers questions about coordinate systems and converts points by calling PROJ through one
 * shared context. The queries that use PROJ take the lock, turn the EPSG code into a PROJ object
 * and copy out what they need before that object is released. Conversions and extents go through a
 * map of transformations that stores failures as well as successes, and the catalogue is a second
 * cache, filled on first use. The helpers in TProj take no lock themselves, so a query calling
 * them must already hold FLock.
 */
#include "gis/TQuarvoProjCoordinateServices.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"

#include <proj.h>

#include <algorithm>
#include <cmath>

namespace {

struct TPJDeleter {
    void operator()(PJ* P) const { proj_destroy(P); }
};
using TPJPtr = std::unique_ptr<PJ, TPJDeleter>;

struct TContextDeleter {
    void operator()(PJ_CONTEXT* C) const { proj_context_destroy(C); }
};

QString EPSGName(int AEPSG)
{
    // Gives the form PROJ looks up in its database: 25832 becomes "EPSG:25832".
    return QStringLiteral("EPSG:%1").arg(AEPSG);
}

// The symbols of the units EPSG codes name; any other unit is shown by the
// name PROJ gives it.
QString UnitSymbol(const char* AAuthority, const char* ACode, const char* AName)
{
    static const struct {
        const char* Code;
        const char* Symbol;
    } symbols[] = {
        {"9001", "m"},      {"9036", "km"},     {"9002", "ft"},  {"9003", "ftUS"},
        {"9102", "\u00B0"}, {"9122", "\u00B0"}, {"9105", "gon"}, {"9101", "rad"},
    };
    // The codes in the table have their meaning only under the EPSG authority; the same number
    // from another authority falls through to the unit's name.
    if (AAuthority && ACode && qstrcmp(AAuthority, "EPSG") == 0)
        for (const auto& s : symbols)
            if (qstrcmp(ACode, s.Code) == 0) return QString::fromUtf8(s.Symbol);
    return AName ? QString::fromUtf8(AName) : QString();
}

}  // namespace

struct TQuarvoProjCoordinateServices::TProj {
    std::unique_ptr<PJ_CONTEXT, TContextDeleter> Context;
    // A pair's transformation, or null with the code PROJ does not know
    // (none when both are known but nothing leads from one to the other),
    // found once, so that a list of points is not looked up point by point.
    struct TPair {
        // Stays null for a failed lookup; HasUnknownCode then tells an unknown system from two
        // known ones without a path between them.
        TPJPtr Transformation;
        bool HasUnknownCode = false;
        int UnknownCode = 0;
    };
    std::map<std::pair<int, int>, TPair> Transformations;

    PJ_CONTEXT* Ctx() const { return Context.get(); }

    // The system of the code, or null.
    TPJPtr CreateCRS(int AEPSG) const
    {
        // Zero and negative codes are refused here, so callers need no check of their own.
        if (AEPSG <= 0) return nullptr;
        TPJPtr crs(proj_create(Ctx(), EPSGName(AEPSG).toLatin1().constData()));
        // An authority code can also name something that is no coordinate system, such as a datum
        // or an operation; that counts as unknown too.
        if (crs && !proj_is_crs(crs.get())) crs.reset();
        return crs;
    }

    // The transformation of the pair with easting, northing axes.
    const TPair& Transformation(int AFrom, int ATo)
    {
        // The direction is part of the key: 25832 to 31467 and 31467 to 25832 are two entries.
        const auto key = std::make_pair(AFrom, ATo);
        auto found = Transformations.find(key);
        if (found != Transformations.end()) return found->second;
        TPair pair;
        // The source is tested first, so when both codes are unknown the error names the source.
        if (!CreateCRS(AFrom)) {
            pair.HasUnknownCode = true;
            pair.UnknownCode = AFrom;
        } else if (!CreateCRS(ATo)) {
            pair.HasUnknownCode = true;
            pair.UnknownCode = ATo;
        } else {
            TPJPtr raw(proj_create_crs_to_crs(Ctx(), EPSGName(AFrom).toLatin1().constData(),
                                              EPSGName(ATo).toLatin1().constData(), nullptr));
            // Normalizing returns a new object and leaves raw to be freed on its own. Without this
            // step a system defined as latitude, longitude would take and give its axes in that
            // order.
            if (raw) pair.Transformation.reset(proj_normalize_for_visualization(Ctx(), raw.get()));
        }
        // A failed pair is stored as well. The returned reference stays valid when later pairs are
        // added, because std::map does not move its elements.
        return Transformations.emplace(key, std::move(pair)).first->second;
    }

    // A compound system answers for its horizontal part, a bound one for
    // its source system.
    TPJPtr HorizontalCRS(TPJPtr ACRS) const
    {
        // Loops because the part taken out may itself be compound or bound. If PROJ returns no
        // part, the pointer becomes null, the loop ends and the caller sees an unknown system.
        while (ACRS) {
            const PJ_TYPE type = proj_get_type(ACRS.get());
            if (type == PJ_TYPE_COMPOUND_CRS)
                ACRS.reset(proj_crs_get_sub_crs(Ctx(), ACRS.get(), 0));
            else if (type == PJ_TYPE_BOUND_CRS)
                ACRS.reset(proj_get_source_crs(Ctx(), ACRS.get()));
            else
                break;
        }
        return ACRS;
    }
};

TQuarvoProjCoordinateServices::TQuarvoProjCoordinateServices() : FProj(std::make_unique<TProj>())
{
    FProj->Context.reset(proj_context_create());
    // Grids are read from the installed data only; PROJ_NETWORK in the
    // environment must not make a conversion fetch anything.
    proj_context_set_enable_network(FProj->Ctx(), 0);
    // Failures reach the caller as errors, not as lines on stderr.
    proj_log_level(FProj->Ctx(), PJ_LOG_NONE);
}

TQuarvoProjCoordinateServices::~TQuarvoProjCoordinateServices()
{
    // The transformations go before their context.
    FProj->Transformations.clear();
}

// True means that the system exists, not that AExtent was filled: without a stated area, or when
// the bounds cannot be computed, the caller's values remain.
bool TQuarvoProjCoordinateServices::FindCoordSystemByEPSG(int AEPSG, TQuarvoCoordSystemExtent& AExtent) const
{
    const std::lock_guard<std::mutex> lock(FLock);
    TPJPtr crs = FProj->HorizontalCRS(FProj->CreateCRS(AEPSG));
    if (!crs) return false;
    double west = 0, south = 0, east = 0, north = 0;
    if (!proj_get_area_of_use(FProj->Ctx(), crs.get(), &west, &south, &east, &north, nullptr) ||
        west == -1000)
        return true;  // a system without a stated area: the extent stays as given
    const PJ_TYPE type = proj_get_type(crs.get());
    if (type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS) {
        // PROJ delivers west, south, east, north, while the extent holds the X range and then the
        // Y range. For 4326 this gives -180, 180, -90, 90.
        AExtent = {west, east, south, north};
        return true;
    }
    // The area is given in degrees: its bounds in the system's own axes.
    PJ* toSystem = FProj->Transformation(4326, AEPSG).Transformation.get();
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The edges of the area become curves in a projected system, so their extremes may lie between
    // the corners. PROJ therefore also transforms 21 points along each edge.
    if (toSystem && proj_trans_bounds(FProj->Ctx(), toSystem, PJ_FWD, west, south, east, north, &minX, &minY,
                                      &maxX, &maxY, 21))
        AExtent = {minX, maxX, minY, maxY};
    return true;
}

void TQuarvoProjCoordinateServices::ConvertCoordinate2D(int AFromEPSG, int AToEPSG, double& AX,
                                                        double& AY) const
{
    // Captures the coordinates by reference, so the message shows the values as the caller passed
    // them: each throw happens before AX and AY are written.
    const auto unconvertible = [&] {
        return EQuarvoError::CreateResFmt(20971, {QString::number(AX, 'g', 15), QString::number(AY, 'g', 15),
                                                  QString::number(AFromEPSG), QString::number(AToEPSG)});
    };
    // An undefined coordinate would come back as some other undefined one
    // or, worse, as a number.
    if (!std::isfinite(AX) || !std::isfinite(AY)) throw unconvertible();
    const std::lock_guard<std::mutex> lock(FLock);
    const TProj::TPair& pair = FProj->Transformation(AFromEPSG, AToEPSG);
    if (pair.HasUnknownCode) throw EQuarvoError::CreateResFmt(20970, {QString::number(pair.UnknownCode)});
    PJ* transformation = pair.Transformation.get();
    if (!transformation) throw unconvertible();
    // The transformation object is reused from the cache and keeps its error state; an earlier
    // failing point would otherwise make this one look failed.
    proj_errno_reset(transformation);
    const PJ_COORD result = proj_trans(transformation, PJ_FWD, proj_coord(AX, AY, 0, 0));
    // PROJ can signal failure through the error number or through an infinite result, so both are
    // tested.
    if (proj_errno(transformation) != 0 || !std::isfinite(result.xy.x) || !std::isfinite(result.xy.y))
        throw unconvertible();
    // Both results have passed the checks by now, so the caller never sees one converted
    // coordinate beside an unconverted one.
    AX = result.xy.x;
    AY = result.xy.y;
}

QString TQuarvoProjCoordinateServices::GetEPSGUnitSymbol(int AEPSG) const
{
    const std::lock_guard<std::mutex> lock(FLock);
    TPJPtr crs = FProj->HorizontalCRS(FProj->CreateCRS(AEPSG));
    if (!crs) return QString();
    const PJ_TYPE type = proj_get_type(crs.get());
    // Other kinds, such as height systems and geocentric ones, get no symbol, the same answer as
    // for an unknown code.
    if (type != PJ_TYPE_PROJECTED_CRS && type != PJ_TYPE_GEOGRAPHIC_2D_CRS &&
        type != PJ_TYPE_GEOGRAPHIC_3D_CRS)
        return QString();
    TPJPtr cs(proj_crs_get_coordinate_system(FProj->Ctx(), crs.get()));
    const char* unitName = nullptr;
    const char* unitAuthority = nullptr;
    const char* unitCode = nullptr;
    // The unit of the first axis stands for the whole system. The returned strings belong to PROJ,
    // so cs has to live until UnitSymbol has copied them.
    if (!cs || !proj_cs_get_axis_info(FProj->Ctx(), cs.get(), 0, nullptr, nullptr, nullptr, nullptr,
                                      &unitName, &unitAuthority, &unitCode))
        return QString();
    return UnitSymbol(unitAuthority, unitCode, unitName);
}

QString TQuarvoProjCoordinateServices::GetCoordSystemName(int AEPSG) const
{
    const std::lock_guard<std::mutex> lock(FLock);
    // The system is not reduced to its horizontal part here, so a compound system answers with its
    // full name.
    TPJPtr crs = FProj->CreateCRS(AEPSG);
    if (!crs) return QString();
    const char* name = proj_get_name(crs.get());
    return name ? QString::fromUtf8(name) : QString();
}

QList<TQuarvoCoordSystemEntry> TQuarvoProjCoordinateServices::GetCoordSystemCatalogue() const
{
    const std::lock_guard<std::mutex> lock(FLock);
    // An empty list means "not read yet", so a read that yielded nothing is tried again at the
    // next call.
    if (!FCatalogue.isEmpty()) return FCatalogue;
    int count = 0;
    PROJ_CRS_INFO** list = proj_get_crs_info_list_from_database(FProj->Ctx(), "EPSG", nullptr, &count);
    if (!list) return FCatalogue;
    for (int i = 0; i < count; ++i) {
        const PROJ_CRS_INFO* info = list[i];
        if (!info || info->deprecated || !info->code) continue;
        bool ok = false;
        const int code = QString::fromLatin1(info->code).toInt(&ok);
        // Entries are addressed by a positive integer code elsewhere in this class; one whose code
        // is not such a number could not be looked up again.
        if (!ok || code <= 0) continue;
        TQuarvoCoordSystemEntry entry;
        entry.EPSG = code;
        entry.Name = QString::fromUtf8(info->name ? info->name : "");
        switch (info->type) {
        case PJ_TYPE_GEOGRAPHIC_2D_CRS:
        case PJ_TYPE_GEOGRAPHIC_3D_CRS:
        case PJ_TYPE_GEOGRAPHIC_CRS: entry.Kind = TQuarvoCoordSystemKind::Geographic; break;
        case PJ_TYPE_PROJECTED_CRS: entry.Kind = TQuarvoCoordSystemKind::Projected; break;
        default: entry.Kind = TQuarvoCoordSystemKind::Other; break;
        }
        FCatalogue.append(entry);
    }
    // The entries hold their own copies of code and name, so PROJ's list can go before sorting.
    proj_crs_info_list_destroy(list);
    // A code may stand for a system and for its bound or 3D twin: the
    // first of each code stays.
    std::stable_sort(FCatalogue.begin(), FCatalogue.end(),
                     [](const auto& A, const auto& B) { return A.EPSG < B.EPSG; });
    // std::unique drops only neighbouring duplicates and so depends on the sort before it. Codes
    // 4326, 25832, 4326 sort to 4326, 4326, 25832 and leave 4326, 25832.
    FCatalogue.erase(std::unique(FCatalogue.begin(), FCatalogue.end(),
                                 [](const auto& A, const auto& B) { return A.EPSG == B.EPSG; }),
                     FCatalogue.end());
    return FCatalogue;
}

int TQuarvoProjCoordinateServices::IdentifyCoordSystemWKT(const QString& AWKT, QString& AName) const
{
    // Cleared before anything can fail, so a result of 0 always comes with an empty name.
    AName.clear();
    const std::lock_guard<std::mutex> lock(FLock);
    PROJ_STRING_LIST warnings = nullptr;
    PROJ_STRING_LIST errors = nullptr;
    // Passing the two lists makes PROJ hand over its messages in them. They are not used, but the
    // caller has to free them, also when parsing failed.
    TPJPtr crs(
        proj_create_from_wkt(FProj->Ctx(), AWKT.trimmed().toUtf8().constData(), nullptr, &warnings, &errors));
    proj_string_list_destroy(warnings);
    proj_string_list_destroy(errors);
    if (!crs || !proj_is_crs(crs.get())) return 0;
    int code = 0;
    const char* authority = proj_get_id_auth_name(crs.get(), 0);
    const char* id = proj_get_id_code(crs.get(), 0);
    // An identifier of another authority leaves the code at 0 and so leads to the identification
    // below.
    if (authority && id && qstrcmp(authority, "EPSG") == 0) code = QString::fromLatin1(id).toInt();
    if (code <= 0) {
        int* confidence = nullptr;
        PJ_OBJ_LIST* matches = proj_identify(FProj->Ctx(), crs.get(), "EPSG", nullptr, &confidence);
        // Only a match PROJ is sure of: a near one would convert wrongly.
        if (matches && proj_list_get_count(matches) > 0 && confidence && confidence[0] >= 90) {
            // PROJ orders the matches by falling confidence, so the first is the best and
            // confidence[0] belongs to it.
            TPJPtr match(proj_list_get(FProj->Ctx(), matches, 0));
            const char* matchID = match ? proj_get_id_code(match.get(), 0) : nullptr;
            if (matchID) code = QString::fromLatin1(matchID).toInt();
        }
        proj_int_list_destroy(confidence);
        proj_list_destroy(matches);
    }
    // A code written in the definition need not exist in PROJ's database; one that cannot be
    // created there is reported as no system.
    if (code <= 0 || !FProj->CreateCRS(code)) return 0;
    // The name comes from the given definition, not from the database entry of the code, so the
    // two may differ.
    const char* name = proj_get_name(crs.get());
    AName = QString::fromUtf8(name ? name : "");
    return code;
}

QString TQuarvoProjCoordinateServices::GetFieldValueFromGISFile(const QString&, const QString&, double,
                                                                double, int) const
{
    throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("GetFieldValueFromGISFile"));
}

QString TQuarvoProjCoordinateServices::GetTK25Sheet(double, double, int) const
{
    throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("GetTK25Sheet"));
}

int TQuarvoProjCoordinateServices::CachedTransformationCount() const
{
    const std::lock_guard<std::mutex> lock(FLock);
    // Counts failed pairs and the pairs made by extent lookups too.
    return int(FProj->Transformations.size());
}

void InstallQuarvoCoordinateServices()
{
    // Created at the first call and kept until the program ends, so the installed pointer stays
    // valid after this function returns.
    static TQuarvoProjCoordinateServices services;
    SetQuarvoEditCoordinateServices(&services);
}
