/*
 * Keeps one registered service pointer per interface type; registering, looking up and requiring a
 * service all go through the same slot, and requiring one throws while the slot is null.
 */
#include "data/database/IQuarvoDatabaseServices.h"

#include "data/database/EYdoErrors.h"

namespace {

template <class I>
I*& ServiceSlot()
{
    // Each interface type gets its own static, which starts as null; registering again replaces
    // the pointer without deleting the old service.
    static I* services = nullptr;
    return services;
}

}  // namespace

template <class I>
I* QuarvoDatabaseServices()
{
    return ServiceSlot<I>();
}

template <class I>
void RegisterQuarvoDatabaseServices(I* Services)
{
    ServiceSlot<I>() = Services;
}

template <class I>
I& RequireQuarvoDatabaseServices(const char* Operation)
{
    I* services = ServiceSlot<I>();
    if (!services) throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QString::fromLatin1(Operation));
    return *services;
}

// The template bodies are visible only in this source file, so an interface without a line below
// fails to link elsewhere.
#define QUARVO_SEAM_INSTANTIATE(I)                                                                           \
    template I* QuarvoDatabaseServices<I>();                                                                 \
    template void RegisterQuarvoDatabaseServices<I>(I*);                                                     \
    template I& RequireQuarvoDatabaseServices<I>(const char*);

QUARVO_SEAM_INSTANTIATE(IQuarvoObjectTypeServices)
QUARVO_SEAM_INSTANTIATE(IQuarvoConfigEditorServices)
QUARVO_SEAM_INSTANTIATE(IQuarvoDictionaryServices)
QUARVO_SEAM_INSTANTIATE(IQuarvoObjectServices)
QUARVO_SEAM_INSTANTIATE(IQuarvoQueryServices)
QUARVO_SEAM_INSTANTIATE(IQuarvoMeasurementServices)
QUARVO_SEAM_INSTANTIATE(IQuarvoDocumentServices)
