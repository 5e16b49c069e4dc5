// libFuzzer target of the portal's request texts (`make fuzz`): the input is
// read as a request, as the test for the selected object, and copied into
// other portal data twice. Nothing may fail: a request is never refused, an
// odd text gives empty or neutral values; the copies must append the object
// IDs and keep the password.
#include "graphics/document/TYO_PortalData.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString request = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TYO_PortalData source;
    source.InitFromRequestString(request);
    for (const auto& query : source.PortalQueries)
        if (!query) __builtin_trap();
    TYO_PortalData selected;
    const bool isSelected = selected.ObjectIsSelectedYOMObject(request);
    if (isSelected !=
        (!source.ObjectIDs.isEmpty() &&
         source.ObjectIDs.first().compare(QLatin1String("SelectedYOMObject"), Qt::CaseInsensitive) == 0))
        __builtin_trap();
    TYO_PortalData target;
    target.AssignPortalData(source);
    target.AssignPortalData(source);
    if (target.ObjectIDs.size() != 2 * source.ObjectIDs.size()) __builtin_trap();
    if (target.PortalQueries.size() != source.PortalQueries.size()) __builtin_trap();
    if (target.Password() != source.Password()) __builtin_trap();
    return 0;
}
