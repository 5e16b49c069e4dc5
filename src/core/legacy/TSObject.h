// The legacy stream objects of older program versions: the base class every
// legacy class derives from, the registry that maps a 16-bit stream ID to a
// class, the typed read of one object and the loaded-version bytes of a load.
//
// Legacy trees are read only. A class is made bare (zero, empty and none) by
// its class record and fills itself in Load; defaults that older layouts lack
// come from named factories of the class, never from a constructor.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"

#include <QString>
#include <memory>
#include <mutex>
#include <span>

class TSObject;

// The class record of a legacy stream class.
struct TSClassInfo {
    const char* Name;
    const TSClassInfo* Parent;  // none for TSObject
    std::unique_ptr<TSObject> (*CreateBare)();

    bool InheritsFrom(const TSClassInfo& Other) const;
};

// In the body of every legacy class, and TS_CLASS_IMPL beside it in its source.
#define TS_CLASS(Name, Parent)                                                                               \
public:                                                                                                      \
    using inherited = Parent;                                                                                \
    static const TSClassInfo SClass;                                                                         \
    const TSClassInfo& StreamClass() const override                                                          \
    {                                                                                                        \
        return SClass;                                                                                       \
    }                                                                                                        \
                                                                                                             \
private:

#define TS_CLASS_IMPL(Name)                                                                                  \
    const TSClassInfo Name::SClass{#Name, &Name::inherited::SClass,                                          \
                                   []() -> std::unique_ptr<TSObject> { return std::make_unique<Name>(); }};

class TSObject {
public:
    static const TSClassInfo SClass;

    TSObject() = default;
    TSObject(const TSObject&) = delete;
    TSObject& operator=(const TSObject&) = delete;
    virtual ~TSObject() = default;

    virtual const TSClassInfo& StreamClass() const { return SClass; }
    // Reads the object's own fields (its ancestors' first); nothing in the base.
    virtual void Load(TSReader& R);

    const char* ClassName() const { return StreamClass().Name; }
    bool InheritsFrom(const TSClassInfo& Class) const { return StreamClass().InheritsFrom(Class); }
};

// ---- Registry ---------------------------------------------------------------------

// One row of the table of all legacy stream IDs: the ID, the class bound to it
// and that class's base.
struct TSStreamIDRow {
    quint16 ID;
    const char* Name;
    const char* Base;
};
std::span<const TSStreamIDRow> LegacyStreamIDTable();
// The table's ID of a class name; a name that is not in the table raises
// EPlatformError (a class bound to no row is a fault of the program).
quint16 LegacyStreamIDOf(const char* ClassName);

struct TSStreamClassEntry {
    quint16 ID;
    const TSClassInfo* Class;
};
// Adds an entry; an ID already registered raises 3209 with the class name.
void RegisterStreamClass(const TSClassInfo& Class, quint16 ID);
// The class of the first entry with the ID, or none.
const TSClassInfo* FindStreamClass(quint16 ID);
// As FindStreamClass; raises 3208 with the ID as decimal text when there is none.
const TSClassInfo& GetStreamClass(quint16 ID);
void ClearStreamClassRegistry();
// In ID order.
std::span<const TSStreamClassEntry> RegisteredStreamClasses();

// Binds a class to the table row of its name.
template <class T>
void RegisterLegacyTableClass()
{
    RegisterStreamClass(T::SClass, LegacyStreamIDOf(T::SClass.Name));
}

// ---- Reading ----------------------------------------------------------------------

// Nesting of legacy objects deeper than this is a bad block (1631).
inline constexpr int LegacyStreamMaxDepth = 512;

enum class TSNeed : quint8 { Optional, Required };

// The typed form of TSReader::Get: another class raises 1631, and so does none
// where an object is required; the object read is freed before the error leaves.
template <class T>
std::unique_ptr<T> GetTyped(TSReader& R, TSNeed Need = TSNeed::Optional)
{
    std::unique_ptr<TSObject> obj = R.Get();
    if (!obj) {
        if (Need == TSNeed::Required) throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
        return nullptr;
    }
    if (!obj->InheritsFrom(T::SClass)) throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    return std::unique_ptr<T>(static_cast<T*>(obj.release()));
}

// ---- Loaded-version bytes -----------------------------------------------------------

struct TLegacyVersion {
    quint8 Hi = 0;
    quint8 Lo = 0;
    bool operator==(const TLegacyVersion&) const = default;
};

// The loaded version of an identifier as the classes below a root see it: the
// bytes the current load has read for it, else those of the identifier table.
TLegacyVersion LegacyLoadedVersion(QStringView STM_ID);

// The lock under which the loaded-version bytes of the identifier table are
// read and written (quick views load in threads).
std::mutex& QuarvoStmIdfMutex();

// Sets the loaded versions of the graphic identifiers back to the written ones
// ("Quarvo20-CADGRF" and "Quarvo20-CADSHB" each from its own entry; the
// layout list and scene lists from "Quarvo20-CADSHB").
void ResetGraphicStreamVersions();

// The first reads of a root's Load: its identifier (by ReadString where the
// class says so, else by ReadAnsiString) and the two version bytes, kept for
// the identifier in the current load. Lives as long as the root's Load: a
// nested root of the same identifier gives the outer root its bytes back when
// it ends. The bytes reach the identifier table only when the outermost Get
// succeeds.
class TLegacyRootHeader {
public:
    enum TIdentifierForm : quint8 { AnsiString, String };
    TLegacyRootHeader(TSReader& R, QStringView STM_ID, TIdentifierForm Form = AnsiString);
    ~TLegacyRootHeader();
    TLegacyRootHeader(const TLegacyRootHeader&) = delete;
    TLegacyRootHeader& operator=(const TLegacyRootHeader&) = delete;

    TLegacyVersion Version() const { return FVersion; }

private:
    QString FID;
    TLegacyVersion FVersion;
    bool FHadOuter = false;
    TLegacyVersion FOuter;
};
