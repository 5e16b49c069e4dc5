// The structures of the system's own tables (document storage, well
// construction, data types, dictionaries, layer queries, grain-size analysis,
// registrations, field definitions, projects, soundings ...), built from two
// constant tables without reading any definition file. The database layer asks
// for them by descriptor when it creates, checks or reads such a table.
#pragma once

#include "core/TY_Quarvo.h"

#include <array>

class TYClass_TableStructure;
class TYClass_TableStructures;

// One system table: its descriptor, its display name and the string resource
// of the display name (0: the name is the only text).
struct TSysTableDef {
    const char16_t* TAB_DESC;
    const char16_t* TAB_NAME;
    quint32 RESID;
};

// One field of a system table; FIELD_CNT is the field's counter, FIELD_ResID
// the string resource of its long names.
struct TSysFldDef {
    const char16_t* TAB_DESC;
    const char16_t* FIELD_NAME;
    char FIELD_TYPE;
    quint8 FIELD_LEN;
    quint8 FIELD_DEC;
    quint16 FIELD_CNT;
    quint32 FIELD_OPT;
    quint32 FIELD_ResID;
    const char16_t* FIELD_DIC;
    const char16_t* FIELD_GRP;
    const char16_t* FIELD_UNIT;
    const char16_t* FIELD_FMT;
    const char16_t* FIELD_DEF;
};

extern const std::array<TSysTableDef, 81> SysTableDefs;
extern const std::array<TSysFldDef, 425> SysFldDefs;

#define TYClass_SystemStructures_ITEMS(X) X(CHILD, 1, TYClass_TableStructures, GetTableStructures, "")

class TYClass_SystemStructures : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SystemStructures, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SystemStructures)
    void InitProperties() override;
    // The structures are built anew from the tables; whatever a stream
    // brought is dropped, so they never appear twice.
    void AfterCreateOrLoad() override;

    // The first structure whose descriptor equals the given one ignoring the
    // case of a-z; null for none.
    TYClass_TableStructure* GetSystemStructure(const QString& Descriptor) const;

private:
    void BuildStructures();
};
