// libFuzzer target of the layer-query files ".YLQ" and ".YLS" (`make fuzz`):
// they come from other users' search folders and from object-type packages,
// in the current stream, with 8-bit texts or in the old format. Arbitrary
// bytes go through the load of a query that holds one clause; every failure
// must be an error of ours, leave that query as it was and the string
// setting at 3. A query that loaded answers its look-ups and rules and
// writes and loads again to the same bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckLayerQuery(bool Ok)
{
    if (!Ok) std::abort();
}

QByteArray SavedLayerQuery(TYClass_SVQ_LayerQuery& Query)
{
    TQuarvoStream s;
    Query.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

void AskTheQuery(TYClass_SVQ_LayerQuery& Query)
{
    QStringList list;
    for (int kind = glqo_class; kind <= glqo_geothermic; ++kind)
        Query.GetOperations(TSVQ_Operation(kind), list, qlcb_all);
    TTY_ValidInfo info;
    (void)Query.CheckClassValid(info, true);
    TY_Quarvo* collections[] = {Query.Definitions()->Clausels(), Query.Definitions()->Layers(),
                                Query.Definitions()->Pakete(), Query.Definitions()->Folgen(),
                                Query.Execute()->Generalisations()};
    for (TY_Quarvo* c : collections)
        for (int i = 0; i < c->Count() && i < 32; ++i) {
            QString message;
            (void)c->CanDeleteCollectionItem(c->CollectionItemClass(i), message);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    query->MakeSingleClausel(QStringLiteral("BOHRUNG"), QStringLiteral("GEOSIGN"), QStringLiteral("PETRO"),
                             QStringLiteral("Sand"), QStringLiteral("mS"), 3, 0, 0xFFFFFF);
    const QByteArray before = SavedLayerQuery(*query);
    TQuarvoStream in(bytes);
    try {
        query->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        CheckLayerQuery(StreamStringEncoding() == sse_UTF16);
        CheckLayerQuery(SavedLayerQuery(*query) == before);
        return 0;
    }
    CheckLayerQuery(StreamStringEncoding() == sse_UTF16);
    AskTheQuery(*query);
    const QByteArray saved = SavedLayerQuery(*query);
    auto again = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    CheckLayerQuery(SavedLayerQuery(*again) == saved);
    return 0;
}
