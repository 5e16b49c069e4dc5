/*
 * Keeps one process-wide pointer to the elevation model services: the setter replaces it, the
 * plain getter lets callers test for null, and the required getter raises an internal error
 * instead of returning nothing.
 */
#include "model/objects/IQuarvoElevationModelServices.h"

#include "data/database/EYdoErrors.h"

namespace {

const IQuarvoElevationModelServices* GElevationModelServices = nullptr;

}  // namespace

void SetQuarvoElevationModelServices(const IQuarvoElevationModelServices* AServices)
{
    GElevationModelServices = AServices;
}

const IQuarvoElevationModelServices* QuarvoElevationModelServices()
{
    return GElevationModelServices;
}

const IQuarvoElevationModelServices& RequiredQuarvoElevationModelServices()
{
    if (!GElevationModelServices)
        throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("IQuarvoElevationModelServices"));
    return *GElevationModelServices;
}
