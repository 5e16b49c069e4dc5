// The fixed 16-bit class IDs of every persistent class of the system. The IDs
// are part of every stored file (the object stream writes one per object), so
// a class keeps its ID in every version, an ID is never given to a second
// class, and a new class takes an ID that no row has yet.
//
// The table is data; a class is bound to its ID when the library that defines
// it registers it (RegisterQuarvoTableClass), so no class exists only to fill
// a row.
#pragma once

#include "core/TY_ClassInfo.h"

#include <QStringList>
#include <QStringView>
#include <span>

struct TY_ClassIDRow {
    quint16 ID;
    const char* ClassName;  // exact spelling, as the class record names it
};

// TY_Quarvo (ID 1) and the persistent classes of all subsystems but the maps,
// sorted by ID.
std::span<const TY_ClassIDRow> QuarvoClassIDTable();
// The map classes (IDs 682 to 1684, between the IDs above), sorted by ID.
std::span<const TY_ClassIDRow> QuarvoMapClassIDTable();

// The ID that the tables give the exact class name, or 0.
quint16 QuarvoTableClassID(const QString& ClassName);
// The class name that the tables give the ID, or null.
const char* QuarvoTableClassName(quint16 ID);

// Registers the class under the ID that the tables give its name. A name
// without a row raises EPlatformError: a persistent class must have its ID
// before its first object is stored.
void RegisterQuarvoTableClass(TY_ClassInfo& Class);
template <class T>
void RegisterQuarvoTableClass()
{
    RegisterQuarvoTableClass(T::QClass);
}
// The same, leaving a class already bound to its ID as it is: for the
// routines that a library may run again over a registry that holds them.
void EnsureQuarvoTableClass(TY_ClassInfo& Class);
template <class T>
void EnsureQuarvoTableClass()
{
    EnsureQuarvoTableClass(T::QClass);
}

// The three registration routines of the start-up, run in this order when the
// main window is created. Each runs the routines that the libraries of its
// group have added (a library above the core cannot be called from here); a
// routine added twice runs once.
enum TQuarvoClassGroup : quint8 {
    qcg_Core,     // tables, records, object types, dictionaries, queries, configuration, users, tree nodes
    qcg_Classes,  // graphics, logs, charts, reports, layouts, exports and the remaining model classes
    qcg_Maps,     // the map classes
};
void AddQuarvoClassRegistration(TQuarvoClassGroup Group, void (*Routine)());
void RegisterQuarvoCoreClasses();
void RegisterQuarvoClasses();
void RegisterQuarvoMapClasses();

// The registered classes whose ID is not the one the tables give their name,
// one line each ("<name>: <registered ID>, table <ID or none>"); empty when
// every binding agrees. Tests of the libraries check their bindings with it.
QStringList QuarvoClassIDMismatches();
