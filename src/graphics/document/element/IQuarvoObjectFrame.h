// The owner interface of a single- or multi-object frame: the database
// and the objects whose data the elements inside it draw. An element asks
// the nearest owner that offers it (TY_Quarvo::ParentSupports) and never
// connects to a database itself; outside a frame it answers neutrally.
// Object indexes count from 0 (a single-object frame has object 0 only).
#pragma once

#include <QString>
#include <QStringList>

class TYClass_Database;
class TYClass_LoadedQuarvoObject;
class TYClass_MesdataInvidList;
class TYClass_YQFrameQuery;
class TYClass_YQSingleQuery;

class IQuarvoObjectFrame {
public:
    static constexpr const char* IID = "A41E6C2B-7F08-4D95-B3C6-8E2F1D7A5B24";
    virtual ~IQuarvoObjectFrame() = default;
    virtual TYClass_Database* DATA_GetDatabase() const = 0;
    virtual TYClass_YQFrameQuery* DATA_GetFrameQuery() const = 0;
    virtual QString DATA_GetProjectID() const = 0;
    virtual QString DATA_GetFirstObjectIdent() const = 0;
    virtual void DATA_AddObjectIDs(QStringList& List) const = 0;
    // The inventory ID of the object selected in the quick view, or empty.
    virtual QString DATA_GetSelectedObjectINVID() const = 0;
    virtual qint32 DATA_GetObjectCount() const = 0;
    // Kind: 0 a location, 1 a measuring point (TYQ_FrameObjectType).
    virtual void DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                         QString& ObjectID) const = 0;
    virtual QString DATA_GetObjectName(qint32 ObjectIndex) const = 0;
    virtual QString DATA_GetMessPointNameHint(qint32 DataSourceType, qint32 ObjectIndex,
                                              qint32 MesPointIndex) const = 0;
    virtual TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const = 0;
    virtual TYClass_MesdataInvidList* DATA_GetMesdataInvidList() const = 0;
    virtual TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const = 0;
    virtual TYClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) = 0;
    // The object that stands for the frame's database or project, or null.
    virtual TYClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() const = 0;
    virtual void DATA_AddQueryDataSources(QStringList& List) const = 0;
    virtual TYClass_YQSingleQuery* DATA_GetSourceQuery(const QString& SourceName) const = 0;
    // Whether the frame aligns its objects by elevation, and the start elevation.
    virtual bool DATA_GetStartElevation(double& MaxElevation) const = 0;
};
