// The in-memory index of the location-register rows already read from one
// database, by project ID (compared exactly) and object ID. The database
// owns it, fills it as rows are read and asks it first.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/TObjectLOCRegistry.h"
#include "model/objects/TY_ObjectDetails.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class TYClass_Database;

// One registered object; a run-time object, so that the object service's
// interface below the objects can hand it out untyped.
class TObjectLOCRegistryItem : public TY_Quarvo {
    QUARVO_CLASS(TObjectLOCRegistryItem, TY_Quarvo)
    qint32 ObjectID = 0;
    QString INVID;
    QString ObjectType;
    // "YYYYMMDD", empty when the register has no date.
    QString CreaDate;
    qint32 ObjectOpt = 0;
    // The register row's stamp (change counter and GUID) when this item was
    // read; empty for an item not read from the register. Only a load that
    // read the item itself may take it for the object's: a stamp read
    // earlier may be older than the tables.
    std::optional<TObjectLOCStamp> StampAsRead;
    bool ObjectReadOnly() const { return (ObjectOpt & 1) != 0; }
    bool ObjectNoDelete() const { return (ObjectOpt & 2) != 0; }
    bool CanDeleteObject() const { return (ObjectOpt & 3) == 0; }
};

struct TObjectLOCRegistryProject {
    QString ProjectID;
    QHash<qint32, std::shared_ptr<TObjectLOCRegistryItem>> Objects;  // freed with QuarvoDeleter
};

class TYClass_ObjectRegistry : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectRegistry, TY_Quarvo)
    void InitRuntime() override;
    void DoneRuntime() override;

    TObjectLOCRegistryItem* FindObjectLOCRegistryItem(const QString& AProjectID, qint32 AObjectID) const;
    // Characters 1 to 6 the project, 7 to 10 the object ID; null when those
    // are no integer.
    TObjectLOCRegistryItem* FindObjectLOCRegistryItem(const QString& AINVID) const;
    // Raises EDuplicateKey for an object ID the project holds already.
    TObjectLOCRegistryItem* AddObjectLOCRegistryItem(const TObjectLOCRegistry& ARecord);
    // Removes the item; a project left without objects goes too.
    void DeleteLOCRegistryItem(const QString& AProjectID, qint32 AObjectID);
    bool HasProject(const QString& AProjectID) const { return FSearcher.contains(AProjectID); }
    void DeleteProject(const QString& AProjectID) { FSearcher.remove(AProjectID); }

    // The INVIDs of the database that hold measurement data, by project and
    // object; kept beside the register items, freed with them.
    TYClass_ObjectDetails* MeasurementDetails() const { return FMeasurementDetails.get(); }
    // Per object-type descriptor (as written) the project whose defaults
    // were made current last.
    QHash<QString, QString> LastLoadedDefaultsIDs;

private:
    QuarvoPtr<TYClass_ObjectDetails> FMeasurementDetails;
    QHash<QString, std::shared_ptr<TObjectLOCRegistryProject>> FSearcher;
};

// The registry of the database's loaded objects, made by the object service
// on first use; null while that service is not registered.
TYClass_ObjectRegistry* ObjectRegistryOf(TYClass_Database& Database);

// Typed access (the only way to it): the registry item of the object
// (ProjectID, LocationID), read when it is not there, by the registered
// object service (internal error 11 while none is registered).
TObjectLOCRegistryItem* OBJECT_LOCRegistryItemNeeded(TYClass_Database& Database, const QString& ProjectID,
                                                     qint32 LocationID);

// Clearing empties the texts and sets the numbers to 0.
void ClearObjectLOCRegistry(TObjectLOCRegistry& ARecord);
// XCOORD or YCOORD is not 0 (a value that is no number counts as not 0).
bool ObjectLOCRegistryHasCoordinates(const TObjectLOCRegistry& ARecord);
