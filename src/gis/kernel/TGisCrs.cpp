/*
 * Turns EPSG codes into OGR spatial references and coordinate transformations, kept per thread,
 * and adds the systems defined by projection files. A lookup compares the thread's generation with
 * the registry's, then tries the thread's cache, then PROJ, and last the WKT text read from the
 * files. The scanned file list, the folder and the generation are shared between threads under
 * FLock, while OGR objects stay in thread-local storage and need no lock. Changing the folder or
 * clearing the registry raises the generation, and each thread drops its old objects at its next
 * lookup.
 */
#include "gis/kernel/TGisCrs.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "gis/kernel/TGisKernel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ogr_srs_api.h>

#include <utility>

namespace {

// What one thread keeps: its systems by code and its transformations by
// pair, made from the registry's state of one generation.
struct TThreadCache {
    quint64 Generation = 0;
    std::map<int, TGisSrs> Systems;
    // The code each system of the map was made for (a system read from a
    // projection file need not carry it).
    std::map<const OGRSpatialReference*, int> Codes;
    // A failed attempt is kept too: Transformation is then null and Error holds the text that
    // later calls return.
    struct TPair {
        std::unique_ptr<OGRCoordinateTransformation> Transformation;
        QString Error;
    };
    std::map<std::pair<int, int>, TPair> Transformations;
    // Codes is keyed by bare pointers to objects that Systems keeps alive, so the two must be
    // emptied together. Otherwise a new system at a reused address could be given an old code.
    void Clear()
    {
        Transformations.clear();
        Codes.clear();
        Systems.clear();
    }
};

TThreadCache& ThreadCache()
{
    static thread_local TThreadCache cache;
    return cache;
}

TGisSrs Traditional(std::unique_ptr<OGRSpatialReference> Srs)
{
    // Without this, a definition such as 4326 would take latitude first and swap x and y in every
    // transformation.
    Srs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    // OGR references are counted, so the shared pointer gives its reference back with Release
    // instead of deleting the object.
    return TGisSrs(Srs.release(), [](OGRSpatialReference* S) { S->Release(); });
}

QString UnknownCodeText(int Code, int OgrError)
{
    QString text = GetResStringFmt(20970, {QString::number(Code)});
    if (OgrError != OGRERR_NONE) text += QStringLiteral(" (PROJ: %1)").arg(OgrError);
    return text;
}

}  // namespace

TGisCrsRegistry& TGisCrsRegistry::Instance()
{
    static TGisCrsRegistry registry;
    return registry;
}

void TGisCrsRegistry::SetConfigFolder(const QString& Folder)
{
    const std::lock_guard<std::mutex> lock(FLock);
    // Marks even an empty folder as chosen, so that ScanOnce then reads nothing instead of falling
    // back to the configuration's folder.
    FFolderSet = true;
    FFolder = Folder;
    FScanned = false;
    FUserSystems.clear();
    FProtocol.clear();
    // Other threads' caches cannot be reached from here; the raised number makes each of them
    // clear its own in ByEPSG.
    ++FGeneration;
}

void TGisCrsRegistry::Clear()
{
    const std::lock_guard<std::mutex> lock(FLock);
    FScanned = false;
    FUserSystems.clear();
    FProtocol.clear();
    ++FGeneration;
}

// Pointers got from Transformation on this thread are invalid afterwards, while a TGisSrs still
// held by a caller lives on.
void TGisCrsRegistry::ReleaseThreadCache()
{
    ThreadCache().Clear();
}

std::optional<TGisUserCrs>
TGisCrsRegistry::ReadProjectionFile(const QString& FileName, const QByteArray& Content, QString& ASkipReason)
{
    ASkipReason.clear();
    const QString shown = QFileInfo(FileName).fileName();
    // The limit itself is allowed: 65536 bytes are parsed, 65537 are skipped.
    if (Content.size() > MaxProjectionFileSize) {
        ASkipReason = GetResStringFmt(21604, {shown});
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(Content).trimmed();
    QString error;
    // A zero character is refused here because FromWKT passes a C string, which would end at it
    // and hide the rest of the file.
    TGisSrs srs = text.isEmpty() || text.contains(QChar(0)) ? nullptr : FromWKT(text, &error);
    if (!srs) {
        ASkipReason = GetResStringFmt(21603, {shown});
        return std::nullopt;
    }
    const int code = IdentifyEPSG(*srs);
    if (code <= 0) {
        ASkipReason = GetResStringFmt(21605, {shown});
        return std::nullopt;
    }
    TGisUserCrs entry;
    entry.FileName = FileName;
    entry.EPSG = code;
    entry.Name = QString::fromUtf8(srs->GetName() ? srs->GetName() : "");
    // Only the last suffix is cut off: "site.v2.prj" becomes "site.v2".
    if (entry.Name.isEmpty()) entry.Name = QFileInfo(FileName).completeBaseName();
    // The text is kept, not the parsed object, so that each thread can build its own system from
    // it.
    entry.WKT = text;
    return entry;
}

void TGisCrsRegistry::ScanOnce()
{
    // Under FLock.
    if (FScanned) return;
    // Set before the folder is looked at, so a missing folder is not tried again until Clear or
    // SetConfigFolder.
    FScanned = true;
    QString folder = FFolder;
    if (!FFolderSet)
        if (const TYClass_QuarvoConfig* config = QuarvoConfig())
            if (const TYClass_QuarvoConfigSystem* system = config->ConfigSystem())
                folder = system->ConfigFolder();
    if (folder.isEmpty() || !QDir(folder).exists()) return;
    // The order matters beyond display: when two files give the same code, UserWKT returns the
    // first one.
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.prj")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        QString reason;
        QByteArray content;
        QFile file(info.filePath());
        if (info.size() > MaxProjectionFileSize) {
            // An oversized file is never read. A buffer one byte over the limit makes
            // ReadProjectionFile report the size as the reason; a file that cannot be opened stays
            // empty and is reported as having no WKT.
            content.resize(MaxProjectionFileSize + 1);
        } else if (file.open(QIODevice::ReadOnly)) {
            content = file.readAll();
        }
        if (auto entry = ReadProjectionFile(info.filePath(), content, reason))
            FUserSystems << *entry;
        else
            FProtocol << reason;
    }
}

QList<TGisUserCrs> TGisCrsRegistry::UserSystems()
{
    EnsureGisKernel();
    TGisErrorScope quiet;
    const std::lock_guard<std::mutex> lock(FLock);
    ScanOnce();
    return FUserSystems;
}

QStringList TGisCrsRegistry::Protocol()
{
    EnsureGisKernel();
    TGisErrorScope quiet;
    const std::lock_guard<std::mutex> lock(FLock);
    ScanOnce();
    return FProtocol;
}

// Takes FLock itself, and the mutex is not recursive, so callers must not hold it.
std::optional<QString> TGisCrsRegistry::UserWKT(int Code)
{
    const std::lock_guard<std::mutex> lock(FLock);
    ScanOnce();
    for (const TGisUserCrs& entry : FUserSystems)
        if (entry.EPSG == Code) return entry.WKT;
    return std::nullopt;
}

TGisSrs TGisCrsRegistry::ByEPSG(int Code, QString* AError)
{
    if (AError) AError->clear();
    // Such a code gives null with an empty error text and leaves the cache alone.
    if (Code <= 0) return nullptr;
    EnsureGisKernel();
    TThreadCache& cache = ThreadCache();
    quint64 generation;
    {
        const std::lock_guard<std::mutex> lock(FLock);
        generation = FGeneration;
    }
    // A new thread's cache starts at 0 and the registry at 1, so the first lookup always passes
    // through here.
    if (cache.Generation != generation) {
        cache.Clear();
        cache.Generation = generation;
    }
    if (auto found = cache.Systems.find(Code); found != cache.Systems.end()) {
        if (!found->second && AError) *AError = UnknownCodeText(Code, OGRERR_UNSUPPORTED_SRS);
        return found->second;
    }
    TGisErrorScope scope;
    auto srs = std::make_unique<OGRSpatialReference>();
    const OGRErr error = srs->importFromEPSG(Code);
    TGisSrs made;
    // PROJ's own definition wins; a projection file is used only for a code that PROJ cannot
    // import.
    if (error == OGRERR_NONE) {
        made = Traditional(std::move(srs));
    } else if (const std::optional<QString> wkt = UserWKT(Code)) {
        made = FromWKT(*wkt);
    }
    if (!made && AError) *AError = UnknownCodeText(Code, error);
    // Null is stored as well, so an unknown code is not searched again until the generation
    // changes or the cache is released.
    cache.Systems[Code] = made;
    if (made) cache.Codes[made.get()] = Code;
    return made;
}

TGisSrs TGisCrsRegistry::FromWKT(const QString& WKT, QString* AError)
{
    EnsureGisKernel();
    TGisErrorScope scope;
    auto srs = std::make_unique<OGRSpatialReference>();
    const QByteArray utf8 = WKT.trimmed().toUtf8();
    if (srs->importFromWkt(utf8.constData()) != OGRERR_NONE) {
        if (AError) *AError = scope.Texts().join(QLatin1Char('\n'));
        return nullptr;
    }
    return Traditional(std::move(srs));
}

int TGisCrsRegistry::IdentifyEPSG(const OGRSpatialReference& Srs)
{
    TGisErrorScope scope;
    const char* authority = Srs.GetAuthorityName(nullptr);
    const char* code = Srs.GetAuthorityCode(nullptr);
    if (authority && code && EQUAL(authority, "EPSG")) {
        bool ok = false;
        const int value = QString::fromLatin1(code).toInt(&ok);
        if (ok && value > 0) return value;
    }
    int count = 0;
    int* confidence = nullptr;
    OGRSpatialReferenceH* matches = Srs.FindMatches(nullptr, &count, &confidence);
    int found = 0;
    // FindMatches lists the best match first, so only entry 0 is checked; a match below 90 or of
    // another authority gives 0.
    if (matches && count > 0 && confidence && confidence[0] >= 90) {
        const auto* match = OGRSpatialReference::FromHandle(matches[0]);
        const char* matchAuthority = match->GetAuthorityName(nullptr);
        const char* matchCode = match->GetAuthorityCode(nullptr);
        if (matchAuthority && matchCode && EQUAL(matchAuthority, "EPSG"))
            found = QString::fromLatin1(matchCode).toInt();
    }
    // Releases the matched systems too, so the code has to be read from the match before this.
    OSRFreeSRSArray(matches);
    CPLFree(confidence);
    return found > 0 ? found : 0;
}

int TGisCrsRegistry::EPSGOf(const OGRSpatialReference* Srs)
{
    if (!Srs) return 0;
    const TThreadCache& cache = ThreadCache();
    // Finds only systems made on the calling thread; one from FromWKT or another thread is
    // identified from its definition.
    if (auto found = cache.Codes.find(Srs); found != cache.Codes.end()) return found->second;
    return IdentifyEPSG(*Srs);
}

bool TGisCrsRegistry::SameSystem(int Code1, int Code2)
{
    const auto normal = [](int C) { return C == 3785 ? 3857 : C; };
    return normal(Code1) == normal(Code2);
}

OGRCoordinateTransformation* TGisCrsRegistry::Transformation(int FromCode, int ToCode, QString* AError)
{
    if (AError) AError->clear();
    // PROJ's 3785 stands on a sphere of its own: its conversions into other
    // datums are ballpark ones, 140 m off in Germany. Maps that store 3785
    // mean Web Mercator, so it is converted as 3857.
    const auto webMercator = [](int C) { return C == 3785 ? 3857 : C; };
    FromCode = webMercator(FromCode);
    ToCode = webMercator(ToCode);
    QString error;
    TGisSrs from = ByEPSG(FromCode, &error);
    // The second lookup is skipped when the first fails, so the error names the first unknown
    // code.
    TGisSrs to = from ? ByEPSG(ToCode, &error) : nullptr;
    if (!from || !to) {
        if (AError) *AError = error;
        return nullptr;
    }
    // Looked up only after both ByEPSG calls, since these may clear the cache.
    TThreadCache& cache = ThreadCache();
    const auto key = std::make_pair(FromCode, ToCode);
    auto found = cache.Transformations.find(key);
    if (found == cache.Transformations.end()) {
        TGisErrorScope scope;
        TThreadCache::TPair pair;
        pair.Transformation.reset(OGRCreateCoordinateTransformation(from.get(), to.get()));
        if (!pair.Transformation) {
            QStringList lines{GetResStringFmt(21606, {QString::number(FromCode), QString::number(ToCode)})};
            lines << scope.Texts();
            pair.Error = lines.join(QLatin1Char('\n'));
        }
        found = cache.Transformations.emplace(key, std::move(pair)).first;
    }
    if (!found->second.Transformation && AError) *AError = found->second.Error;
    // The cache keeps ownership: callers must not delete the pointer or pass it to another thread.
    return found->second.Transformation.get();
}
