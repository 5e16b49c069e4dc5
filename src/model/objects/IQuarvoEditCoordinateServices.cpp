/*
 * Keeps one process-wide pointer to the coordinate services: the setter replaces it, the plain
 * getter returns it even when null, and the required getter gives a reference or raises an
 * internal error.
 */
#include "model/objects/IQuarvoEditCoordinateServices.h"

#include "data/database/EYdoErrors.h"

namespace {

const IQuarvoEditCoordinateServices* GEditCoordinateServices = nullptr;

}  // namespace

void SetQuarvoEditCoordinateServices(const IQuarvoEditCoordinateServices* AServices)
{
    GEditCoordinateServices = AServices;
}

const IQuarvoEditCoordinateServices* QuarvoEditCoordinateServices()
{
    return GEditCoordinateServices;
}

const IQuarvoEditCoordinateServices& RequiredQuarvoEditCoordinateServices()
{
    if (!GEditCoordinateServices)
        throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("IQuarvoEditCoordinateServices"));
    return *GEditCoordinateServices;
}
