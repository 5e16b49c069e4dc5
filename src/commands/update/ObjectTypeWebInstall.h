// Installing named object types from the update server's catalogue: the
// routine behind the question for a missing object type. The catalogue
// "ObjectTypesAll.zip" and every package are verified (PackageVerifier)
// before they are unpacked, into a private QTemporaryDir that is gone when
// the routine ends.
#pragma once

#include <QString>
#include <QStringList>

class TQuarvoHTTPHelper;
class IUpdateServerConfig;
class ObjectTypeInstaller;

// The number of object types installed. Returns 0 after message 5450 when
// the catalogue lists no object type (AInformation gets it). A descriptor
// the catalogue does not hold raises 4610 with the descriptor and 2909;
// a package name that is no plain name of [A-Za-z0-9_.-] raises 2819. Types
// installed before an error stay installed.
int InstallObjectTypesFromWeb(const QStringList& ADescriptors, const IUpdateServerConfig& AConfig,
                              TQuarvoHTTPHelper& AHTTP, ObjectTypeInstaller& AInstaller,
                              const QString& ASyslibFolder, const QString& ALayoutFolder,
                              const QString& AQueryDefFolder, QString* AInformation = nullptr);
