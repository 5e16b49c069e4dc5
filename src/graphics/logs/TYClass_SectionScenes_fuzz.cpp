// libFuzzer target of the scenario file reader (".YSZ", ".YPZ"): the input
// is loaded as a section's and as a site plan's scene set. Every failure must be the program's error and
// leave the set as it was; the thread's string setting must come back; a
// set that loads must save again, load from its own bytes with as many
// scenes, and save the same bytes once more.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <cstddef>
#include <cstdint>

namespace {

void RegisterSceneFuzzClasses()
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
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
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

// One set of class T: a failure leaves it as it was, a load saves and loads
// again to the same bytes.
template <class T>
void LoadAsSceneSet(const QByteArray& Input)
{
    auto scenes = TY_Quarvo::CreateRoot<T>();
    scenes->CheckDefaultScenes();
    const QByteArray before = Saved(*scenes);
    TQuarvoStream stream(Input);
    bool ok = false;
    try {
        scenes->LoadQuarvoClassFromStream(stream);
        ok = true;
    } catch (const EQuarvoError&) {
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    if (!ok) {
        if (Saved(*scenes) != before) __builtin_trap();
        return;
    }
    const QByteArray first = Saved(*scenes);
    auto copy = TY_Quarvo::CreateRoot<T>();
    TQuarvoStream again(first);
    try {
        copy->LoadQuarvoClassFromStream(again);
    } catch (const EQuarvoError&) {
        // What this program wrote it must read.
        __builtin_trap();
    }
    if (copy->Scenes().size() != scenes->Scenes().size()) __builtin_trap();
    if (Saved(*copy) != first) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterSceneFuzzClasses();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    LoadAsSceneSet<TYClass_SectionScenes>(input);
    LoadAsSceneSet<TYClass_SitePlanScenes>(input);
    return 0;
}
