// Server files and server lists come from others (a colleague's ".srv", the
// update server's "wms.lst"): any bytes are read or refused, and what was
// read is written again, without a crash.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_RUZA_WebServerConfig.h"

#include <QString>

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
    const QByteArray bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    auto settings = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerSettings>();
    try {
        settings->LoadServerList(bytes);
    } catch (const std::exception&) {
        // Refused: the list stays empty.
        if (settings->RUZA_WebServerConfigs()->Count() != 0) __builtin_trap();
    }
    TQuarvoStream out;
    settings->SaveQuarvoClassToStream(out);
    auto entry = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerConfig>();
    entry->AssignFromKeyValueList(QString::fromUtf8(bytes).split(QLatin1Char('\n')));
    const TEGISLayerType type = entry->ServerType();
    if (type != lt_WMS && type != lt_TMS && type != lt_WMTS) __builtin_trap();
    entry->ToKeyValueList();
    return 0;
}
