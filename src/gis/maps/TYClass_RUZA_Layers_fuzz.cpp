// A stored map's layer list comes from files and databases of others: any
// bytes read (or are refused), build without a map, and are written again
// without a crash.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)registered;
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)));
    auto layers = TY_Quarvo::CreateRoot<TYClass_RUZA_Layers>();
    try {
        layers->LoadQuarvoClassFromStream(stream);
    } catch (const std::exception&) {
        return 0;
    }
    for (int i = 0; i < layers->Count(); ++i) {
        TYClass_RUZA_LayerElementar* layer = layers->LayerOrPlaceholder(i);
        // A document layer reads files and asks web servers: its stored
        // form is read and written, never built here.
        if (!layer || QuarvoCast<TYClass_RUZA_LayerADC>(layer)) continue;
        layer->BuildLayer(UseCompleteLoading);
        // Without a map no layer kind has content: each one fails.
        if (!layer->HasLoadErrors()) __builtin_trap();
        if (auto* vector = QuarvoCast<TYClass_RUZA_LayerElementarVector>(layer))
            vector->StyleLayerConfigString();
    }
    TQuarvoStream out;
    layers->SaveQuarvoClassToStream(out);
    return 0;
}
