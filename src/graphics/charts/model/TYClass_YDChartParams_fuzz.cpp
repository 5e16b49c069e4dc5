// libFuzzer target of the chart parameters a graphic file carries: the
// input is loaded as an object stream and as class XML into chart
// parameters (their load steps fix the grain axes, keep children of classes
// to come, give rows their parameters). Every failure must be the
// program's error; chart parameters that load must save, load from their
// own bytes, and save the same bytes again; the chart type read is always
// one of the types.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <cstddef>
#include <cstdint>

namespace {

void RegisterChartFuzzClasses()
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoChartsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        CompleteQuarvoClassRegistration();
        return true;
    }();
    (void)registered;
}

QByteArray Saved(TY_Quarvo& Object)
{
    TQuarvoStream stream;
    Object.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

// Chart parameters that loaded: a type of the enumeration, and their own
// bytes load back to the same bytes.
void CheckLoaded(TYClass_YDChartParams& Params)
{
    if (Params.ChartType() > kLastChartType) __builtin_trap();
    if (Params.YDChart()->RoseChart()) __builtin_trap();
    const QByteArray first = Saved(Params);
    auto copy = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    TQuarvoStream again(first);
    try {
        copy->LoadQuarvoClassFromStream(again);
    } catch (const EPlatformError&) {
        // What this program wrote it must read.
        __builtin_trap();
    }
    if (Saved(*copy) != first) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterChartFuzzClasses();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
        TQuarvoStream stream(input);
        bool ok = false;
        try {
            params->LoadQuarvoClassFromStream(stream);
            ok = true;
        } catch (const EPlatformError&) {
        }
        if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
        if (ok) CheckLoaded(*params);
    }
    {
        auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
        bool ok = false;
        try {
            params->LoadFromClassXMLVariant(input);
            ok = true;
        } catch (const EPlatformError&) {
        }
        if (ok) CheckLoaded(*params);
    }
    return 0;
}
