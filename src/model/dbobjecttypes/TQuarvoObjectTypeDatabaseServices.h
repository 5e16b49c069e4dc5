// The object types of an opened database: the service behind the
// database's object-type seam (IQuarvoDatabaseServices.h). Every database
// keeps its own copy of the data model in its system tables (SYS_LOCTYPES
// with the version column, SYS_LOCTABS, SYS_LOCTABTY and the field rows of
// SYS_LOCSTRS); this service reads that copy, checks it against the
// program's definitions when the database opens, registers object types,
// makes their tables and brings them to the program's definition.
#pragma once

#include "core/EQuarvoError.h"
#include "data/database/IQuarvoDatabaseServices.h"

#include <QString>
#include <QStringList>

class TYClass_ObjectTypeDefinitions;

// The code of the program's window message that asks the main window to
// start the object-type update of the database named in the settings value
// "System\ObjectTypeUpdatesDB" (fixed root); the name is the payload too.
inline constexpr int QuarvoCodeObjectTypeUpdatesDB = 85;

#define QUARVO_SEAM_VIRTUAL_OVERRIDE(Result, Name, Params, Args)                                             \
    Result Name QUARVO_SEAM_WITH_DATABASE Params override;

// A structure update (STRUCTURE_DoUpdate) that did not finish. Columns are
// added and widened in a DDL unit before any row changes, because MySQL,
// MariaDB and Oracle commit DDL by themselves. ChangesUndone: nothing of the
// update stays (message 10431 "All changes have been undone" holds); else
// added or wider columns stay, which a repeated update finds and skips.
class EStructureUpdateError : public EQuarvoError {
public:
    EStructureUpdateError(const EQuarvoError& Cause, bool Undone);
    bool ChangesUndone() const { return FChangesUndone; }

private:
    bool FChangesUndone;
};

class TQuarvoObjectTypeDatabaseServices final : public IQuarvoObjectTypeServices {
public:
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database& Database) override;
    QuarvoPtr<TY_Quarvo> CreateObjectTypeUpdates(TYClass_Database& Database) override;
    void CheckObjectTypeVersions(TYClass_Database& Database) override;
    bool CheckConfigCondition(const TYClass_Database& Database, const QString& Key,
                              const QString& Value) override;
    QUARVO_OBJECTTYPE_SEAMS(QUARVO_SEAM_VIRTUAL_OVERRIDE)

    // The definitions the service takes as the program's own; the global
    // definitions (QuarvoObjectTypeDefinitions) while none are set. Not owned.
    static void SetSystemDefinitions(TYClass_ObjectTypeDefinitions* Definitions);
    static TYClass_ObjectTypeDefinitions* SystemDefinitions();
};

// The database's own object-type definitions, made by this service on first
// use; null while the service is not registered.
TYClass_ObjectTypeDefinitions* ObjectTypeDefinitionsOf(TYClass_Database& Database);

// Typed access (the only way to it): the object type and the types it
// links made ready in the database (SourceDefinitions: where they come from
// when they are new here, null for the system's), carried out by the
// registered object-type service (internal error 11 while none is
// registered).
void OBJECT_PrepareLinkedObjectTypes(TYClass_Database& Database, const QString& ObjectTypeDesc,
                                     TYClass_ObjectTypeDefinitions* SourceDefinitions, quint32 Options,
                                     quint32 RestrictionOptions, qint32 Mode, const QString& Text);

// The structure updates of several object types (STRUCTURE_DoUpdate each)
// as one DDL unit followed by one data unit: where DDL is transactional a
// failure in any of them leaves none behind, and EStructureUpdateError says
// whether anything stayed.
void STRUCTURE_DoUpdates(TYClass_Database& Database, const QStringList& ObjectTypeDescs);

// Start-up: the one service instance registered with the database layer,
// and removed again at shut-down.
void RegisterQuarvoObjectTypeDatabaseServices();
void UnregisterQuarvoObjectTypeDatabaseServices();
