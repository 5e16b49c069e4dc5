// libFuzzer target of stored object queries (`make fuzz`): the OBJ_DATA of
// SYS_PRJDEFS and the ".YSQ" system-query files, in the current stream, with
// 8-bit texts or in the old format. Arbitrary bytes go through the load of a
// query with one single query; every failure must be an error of ours and
// leave that query as it was and the string setting at 3. A query that
// loaded answers its derived values and writes and loads again to the same
// bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckObjectQuery(bool Ok)
{
    if (!Ok) std::abort();
}

QByteArray SavedObjectQuery(TYClass_YQQuery& Query)
{
    TQuarvoStream s;
    Query.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryName(QStringLiteral("Fuzz"));
    query->SingleQueries()->AddQuery()->Tables()->AddTable(QStringLiteral("LOCREG"));
    const QByteArray before = SavedObjectQuery(*query);
    TQuarvoStream in(bytes);
    try {
        query->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        CheckObjectQuery(StreamStringEncoding() == sse_UTF16);
        CheckObjectQuery(SavedObjectQuery(*query) == before);
        return 0;
    }
    CheckObjectQuery(StreamStringEncoding() == sse_UTF16);
    QStringList list;
    query->GetObjectList(yqqrt_loc, list);
    (void)query->GetQueryLabelMacro(false);
    (void)query->HasParams();
    (void)query->CanDuplicateLoc();
    const QByteArray saved = SavedObjectQuery(*query);
    auto again = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    CheckObjectQuery(SavedObjectQuery(*again) == saved);
    return 0;
}
