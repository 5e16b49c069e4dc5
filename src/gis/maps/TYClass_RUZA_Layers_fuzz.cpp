// A stored map's layer list comes from files and databases of others: any
// bytes read (or are refused), build without a map, and are written again
// without a crash.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_LayerCrossSection.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

// What the program registers for a map's stored parts: the web cache of the
// settings, the section lines of a cross-section layer, the query layer's
// object query with its tables, dictionaries and object types.
void RegisterMapPartClasses()
{
    EnsureQuarvoTableClass<TYClass_WebCacheConfig>();
    EnsureQuarvoTableClass<TYClass_SectionPoint>();
    EnsureQuarvoTableClass<TYClass_SectionPoints>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, &RegisterMapPartClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        // The map layouts' parts (fonts, lines, fills, the site plans' frames,
        // the portal's condition links), as the program registers them.
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsBasicClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsElementClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsStandardElementClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsLogsClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsLogsSitePlanClasses);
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
        // Without a map no layer kind has content: each one fails, but for a
        // cross-section layer without sections, which is empty and whole.
        bool empty = false;
        if (auto* section = QuarvoCast<TYClass_RUZA_LayerCrossSection>(layer)) {
            TYClass_CrossSectionRefs* refs = section->CrossSectionRefs();
            empty = true;
            for (int r = 0; r < refs->Count(); ++r)
                if (refs->Ref(r)) empty = false;
        }
        if (!layer->HasLoadErrors() && !empty) __builtin_trap();
        if (auto* vector = QuarvoCast<TYClass_RUZA_LayerElementarVector>(layer))
            vector->StyleLayerConfigString();
    }
    TQuarvoStream out;
    layers->SaveQuarvoClassToStream(out);
    return 0;
}
