// The INVIDs of a database that have details (measurement data or
// documents), by project and object, so that the object manager marks its
// nodes without a query per node.
#pragma once

#include "core/TY_Quarvo.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

struct TObjectDetailsObject {
    qint32 ObjectID = 0;
    // The location's own INVID (ending in "000") is registered.
    bool IsObject = false;
    // Characters 11 to 16 of the registered INVIDs.
    QSet<QString> MesPoints;
};

struct TObjectDetailsProject {
    QString ProjectID;
    QHash<qint32, TObjectDetailsObject> Objects;
};

class TYClass_ObjectDetails : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectDetails, TY_Quarvo)
    void InitRuntime() override;
    void DoneRuntime() override;

    bool Initialized() const { return FInitialized; }
    // Nothing registered, not initialized.
    void Clear()
    {
        FSearcher.clear();
        FInitialized = false;
    }
    // An INVID that is not 16 characters long is ignored.
    void AddINVID(const QString& AINVID);
    void Initialize(const QStringList& AINVIDs);
    void CheckAddINVID(const QString& AINVID);
    void DeleteProject(const QString& AProjectID) { FSearcher.remove(AProjectID); }
    void DeleteObject(const QString& AProjectID, qint32 AObjectID);
    void DeleteINVID(const QString& AINVID);
    bool HasINVID(const QString& AINVID) const;
    bool HasObject(const QString& AProjectID, qint32 AObjectID) const;
    bool HasObjectINVID(const QString& AProjectID, qint32 AObjectID) const;
    // The object's entry, null when it has none (for tests and the tree).
    const TObjectDetailsObject* FindObject(const QString& AProjectID, qint32 AObjectID) const;

private:
    bool FInitialized = false;
    QHash<QString, TObjectDetailsProject> FSearcher;
};
