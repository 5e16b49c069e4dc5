// What the object operations hand to later subsystems: the measurement
// records copy an object's measurements and delete a project's (they install
// their service when they come up), and the object groups drop deleted
// objects from their result lists. Each is installed once, not owned, and
// null until then.
#pragma once

#include "data/tables/structures/TYClass_CalcFormulas.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class TYClass_Database;
class TYClass_QuarvoObject;

// The record formulas of an object; without it a copy is saved as it came.
class IQuarvoObjectFormulas {
public:
    virtual ~IQuarvoObjectFormulas() = default;
    virtual void CalculateObjectFormulas(TYClass_QuarvoObject& AObject,
                                         TFormulaCalculationOptions AOptions) = 0;
};

class IQuarvoObjectMeasurementRecords {
public:
    virtual ~IQuarvoObjectMeasurementRecords() = default;
    // The measurements of the source object go to the destination object;
    // AOptions are the add options of the copy (TAddObjectOption bits).
    virtual void CopyObjectMeasurements(TYClass_Database& ASource, TYClass_Database& ADestination,
                                        const QString& ASourceProjectID, qint32 ASourceObjectID,
                                        const QString& ADestinationProjectID, qint32 ADestinationObjectID,
                                        quint32 AOptions, const QStringList& ASourceObjectTypes) = 0;
    virtual void DeleteProjectMeasurements(TYClass_Database& ADatabase, const QString& AProjectID) = 0;
};

class IQuarvoObjectGroups {
public:
    virtual ~IQuarvoObjectGroups() = default;
    // Drops the object (project ID and object number; -1: every object of
    // the project) from the result lists of the object groups stored under
    // AKey (a project ID, or "DBDEF" for the database's own groups).
    virtual void DeleteResultObj(TYClass_Database& ADatabase, const QString& AKey, const QString& AProjectID,
                                 qint32 AObjectID) = 0;
    // The same for many objects of the project; a service that can should
    // read and write each group once.
    virtual void DeleteResultObjs(TYClass_Database& ADatabase, const QString& AKey, const QString& AProjectID,
                                  const QList<qint32>& AObjectIDs)
    {
        for (qint32 id : AObjectIDs)
            DeleteResultObj(ADatabase, AKey, AProjectID, id);
    }
};

void SetQuarvoObjectMeasurementRecords(IQuarvoObjectMeasurementRecords* AService);
IQuarvoObjectMeasurementRecords* QuarvoObjectMeasurementRecords();
void SetQuarvoObjectGroups(IQuarvoObjectGroups* AService);
IQuarvoObjectGroups* QuarvoObjectGroups();
void SetQuarvoObjectFormulas(IQuarvoObjectFormulas* AService);
IQuarvoObjectFormulas* QuarvoObjectFormulas();
