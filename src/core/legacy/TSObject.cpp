/*
 * Builds objects from legacy streams: a 16-bit class ID is looked up in a registry, the class
 * makes a bare object, and the object's Load reads its fields and may call Get again for nested
 * objects. One context per outermost Get, reached through a thread-local pointer, carries the
 * nesting depth and the versions read by the root headers. Those versions go into the shared
 * identifier table, under a mutex, once the outermost Get succeeds. Classes have to be registered
 * before they can be read.
 */
#include "core/legacy/TSObject.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_Resources.h"

#include <algorithm>
#include <cstring>
#include <vector>

const TSClassInfo TSObject::SClass{
    "TSObject", nullptr, []() -> std::unique_ptr<TSObject> { return std::make_unique<TSObject>(); }};

// Classes are compared by the address of their info, not by name, so a class counts as inheriting
// from itself and must have exactly one info object.
bool TSClassInfo::InheritsFrom(const TSClassInfo& Other) const
{
    for (const TSClassInfo* c = this; c; c = c->Parent)
        if (c == &Other) return true;
    return false;
}

void TSObject::Load(TSReader&) {}

// ---- Registry -----------------------------------------------------------------------

namespace {

std::vector<TSStreamClassEntry>& LegacyRegistry()
{
    static std::vector<TSStreamClassEntry> entries;
    return entries;
}

}  // namespace

quint16 LegacyStreamIDOf(const char* ClassName)
{
    for (const TSStreamIDRow& row : LegacyStreamIDTable())
        if (std::strcmp(row.Name, ClassName) == 0) return row.ID;
    throw EPlatformError(
        QStringLiteral("The legacy class %1 has no stream ID").arg(QLatin1StringView(ClassName)));
}

void RegisterStreamClass(const TSClassInfo& Class, quint16 ID)
{
    CheckQuarvoClassRegistrationOpen(Class.Name);
    if (FindStreamClass(ID)) throw EQuarvoError::CreateResFmt(3209, {QString::fromLatin1(Class.Name)});
    // Kept in ID order: the families' IDs interleave in the table.
    std::vector<TSStreamClassEntry>& entries = LegacyRegistry();
    const auto at = std::lower_bound(entries.begin(), entries.end(), ID,
                                     [](const TSStreamClassEntry& e, quint16 id) { return e.ID < id; });
    entries.insert(at, {ID, &Class});
}

const TSClassInfo* FindStreamClass(quint16 ID)
{
    CheckQuarvoClassRegistryReader();
    // Every object of an old stream is looked up: the entries are in ID order.
    const std::vector<TSStreamClassEntry>& entries = LegacyRegistry();
    // lower_bound gives the first entry not below ID, which may be a different one: with 3 and 7
    // registered, asking for 5 lands on 7, and the comparison below turns that into null.
    const auto at = std::lower_bound(entries.begin(), entries.end(), ID,
                                     [](const TSStreamClassEntry& e, quint16 id) { return e.ID < id; });
    return at != entries.end() && at->ID == ID ? at->Class : nullptr;
}

const TSClassInfo& GetStreamClass(quint16 ID)
{
    if (const TSClassInfo* c = FindStreamClass(ID)) return *c;
    throw EQuarvoError::CreateResFmt(3208, {QString::number(ID)});
}

void ClearStreamClassRegistry()
{
    CheckQuarvoClassRegistrationOpen("The legacy stream classes cleared");
    LegacyRegistry().clear();
}

std::span<const TSStreamClassEntry> RegisteredStreamClasses()
{
    return LegacyRegistry();
}

// ---- The context of one load ------------------------------------------------------------

namespace {

// What one outermost Get and everything it reads share: the nesting depth and
// the version bytes read by the roots so far, published only when it succeeds.
struct TLegacyLoadContext {
    int Depth = 0;
    std::vector<std::pair<QString, TLegacyVersion>> Versions;

    TLegacyVersion* Find(QStringView id)
    {
        for (auto& [name, v] : Versions)
            if (name == id) return &v;
        return nullptr;
    }
};

// Null outside a load, which is how Get recognises the outermost call. Being per thread, it keeps
// simultaneous loads on different threads from sharing depth or versions.
thread_local TLegacyLoadContext* tLegacyLoad = nullptr;

TSTMIdf* FindStmIdfEntry(QStringView id)
{
    for (TSTMIdf& idf : QuarvoStreamIdentifiers())
        if (idf.STM_ID == id) return &idf;
    return nullptr;
}

void PublishLegacyVersions(const TLegacyLoadContext& ctx)
{
    std::lock_guard lock(QuarvoStmIdfMutex());
    for (const auto& [id, v] : ctx.Versions) {
        // An identifier without an entry in the table is skipped.
        if (TSTMIdf* idf = FindStmIdfEntry(id)) {
            idf->STM_LVHi = v.Hi;
            idf->STM_LVLo = v.Lo;
        }
    }
}

// A read past the end is the bad block itself; anything else gets the line.
[[noreturn]] void RaiseLegacyBadBlock(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const EReadError&) {
        throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    } catch (...) {
        ReRaiseQuarvoError(std::current_exception(), 1, GetResString(1631), {}, EC_DataStructureError);
    }
}

}  // namespace

std::mutex& QuarvoStmIdfMutex()
{
    static std::mutex m;
    return m;
}

TLegacyVersion LegacyLoadedVersion(QStringView STM_ID)
{
    // During a load the version read by the root in progress wins, because the table doesn't have
    // it until the load has succeeded.
    if (tLegacyLoad)
        if (const TLegacyVersion* v = tLegacyLoad->Find(STM_ID)) return *v;
    std::lock_guard lock(QuarvoStmIdfMutex());
    const TSTMIdf& idf = QuarvoStmIdf(STM_ID);
    return {idf.STM_LVHi, idf.STM_LVLo};
}

void ResetGraphicStreamVersions()
{
    std::lock_guard lock(QuarvoStmIdfMutex());
    TSTMIdf& cadgrf = QuarvoStmIdf(u"Quarvo20-CADGRF");
    cadgrf.STM_LVHi = cadgrf.STM_SVHi;
    cadgrf.STM_LVLo = cadgrf.STM_SVLo;
    TSTMIdf& cadshb = QuarvoStmIdf(u"Quarvo20-CADSHB");
    cadshb.STM_LVHi = cadshb.STM_SVHi;
    cadshb.STM_LVLo = cadshb.STM_SVLo;
    for (QStringView id : {u"Quarvo20-LAYLST", u"Quarvo20-SSCENE", u"Quarvo20-PSCENE"}) {
        TSTMIdf& idf = QuarvoStmIdf(id);
        idf.STM_LVHi = cadshb.STM_SVHi;
        idf.STM_LVLo = cadshb.STM_SVLo;
    }
}

TLegacyRootHeader::TLegacyRootHeader(TSReader& R, QStringView STM_ID, TIdentifierForm Form)
    : FID(STM_ID.toString())
{
    // The identifier is read only to move the stream on to the two version bytes; its text is
    // dropped and FID comes from the caller.
    if (Form == String)
        R.ReadString();
    else
        R.ReadAnsiString();
    FVersion.Hi = R.ReadByte();
    FVersion.Lo = R.ReadByte();
    if (!tLegacyLoad) {
        // A root loaded without Get has no load to keep its bytes for.
        TLegacyLoadContext ctx;
        ctx.Versions.emplace_back(FID, FVersion);
        PublishLegacyVersions(ctx);
        return;
    }
    // A root nested in another with the same identifier replaces its version for a while: with 1.3
    // outside and 1.1 inside, Find gives 1.1 until this header is destroyed, and then 1.3 again. A
    // new identifier has nothing to restore and stays listed for publishing.
    if (TLegacyVersion* v = tLegacyLoad->Find(FID)) {
        FHadOuter = true;
        FOuter = *v;
        *v = FVersion;
    } else {
        tLegacyLoad->Versions.emplace_back(FID, FVersion);
    }
}

TLegacyRootHeader::~TLegacyRootHeader()
{
    if (FHadOuter && tLegacyLoad)
        if (TLegacyVersion* v = tLegacyLoad->Find(FID)) *v = FOuter;
}

// ---- Get ------------------------------------------------------------------------------

std::unique_ptr<TSObject> TSReader::Get()
{
    TLegacyLoadContext own;
    TLegacyLoadContext* const outer = tLegacyLoad;
    const bool outermost = outer == nullptr;
    if (outermost) tLegacyLoad = &own;
    // Puts the outer pointer back on every way out, so that after an exception tLegacyLoad doesn't
    // point at a dead local context.
    struct Restore {
        TLegacyLoadContext* Outer;
        ~Restore() { tLegacyLoad = Outer; }
    } restore{outer};
    TLegacyLoadContext& ctx = *tLegacyLoad;

    quint16 id = 0;
    try {
        id = ReadWord16();
    } catch (const EReadError&) {
        throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    }
    if (id == 0) return nullptr;
    // Checked before the object is made, so a stream nested too deeply ends in an error instead of
    // using up the stack.
    if (ctx.Depth >= LegacyStreamMaxDepth) throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    std::unique_ptr<TSObject> obj = GetStreamClass(id).CreateBare();
    ++ctx.Depth;
    struct Leave {
        int& Depth;
        ~Leave() { --Depth; }
    } leave{ctx.Depth};
    try {
        obj->Load(*this);
    } catch (...) {
        obj.reset();
        RaiseLegacyBadBlock(std::current_exception());
    }
    // Inner calls leave this to the outermost one, so a failure further on publishes nothing from
    // the parts already read.
    if (outermost) PublishLegacyVersions(ctx);
    return obj;
}

std::unique_ptr<TSObject> TQuarvoStream::Get()
{
    TSReader R(*this);
    return R.Get();
}
