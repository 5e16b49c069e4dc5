// What the objects ask of the maps subsystem about an elevation model: the
// value of the model's raster at a point. The maps subsystem installs its
// implementation at start-up; without one, a setting that names an
// elevation model fails with the internal error of unregistered services
// rather than being left out.
#pragma once

#include <QString>

class IQuarvoElevationModelServices {
public:
    virtual ~IQuarvoElevationModelServices() = default;
    // The whole-number value of the model at the point (in the model's own
    // coordinate system); 0 outside the model or where it holds no value.
    // Raises when the file cannot be read.
    virtual qint32 GetElevationModelValue(const QString& AFileName, double AX, double AY) const = 0;
};

// Installs the services (non-owning; null uninstalls).
void SetQuarvoElevationModelServices(const IQuarvoElevationModelServices* AServices);
const IQuarvoElevationModelServices* QuarvoElevationModelServices();
// The installed services; raises the unregistered-service error naming them.
const IQuarvoElevationModelServices& RequiredQuarvoElevationModelServices();
