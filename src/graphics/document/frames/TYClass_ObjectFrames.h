// The object frames: groups whose children draw the data of database
// objects. A single-object frame shows one location or measuring point
// (carried inside the document, linked by project and object ID, or bound
// to a whole project or database); a multi-object frame holds the objects
// of a query result and loads each one when a child first asks for it. The
// children never connect to a database: they ask the frame through
// IQuarvoObjectFrame. A frame inside a layout is bound at run time only and
// never stores its binding.
#pragma once

#include "data/database/IQuarvoYOMDataNode.h"
#include "data/database/TYClass_ProjectParams.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <set>
#include <utility>

class TYClass_Database;

// ---- Shared parts ---------------------------------------------------------------------------------

// The options of DATA_ConnectDataClass, bit n for option n.
enum TClassConnectOption : quint8 { frclco_AppendData = 0, frclco_KeepFrameQueryParams = 1 };
constexpr quint32 ClassConnectOption(TClassConnectOption o)
{
    return quint32(1) << o;
}

// Which whole-data bindings a frame accepts from the object manager.
#define TYClass_ObjectFrameLinkOptions_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyByte, Boolean, LinkDatabase, SetLinkDatabase, "LinkDatabase")                     \
    X(VALUE, 2, TY_PropertyByte, Boolean, LinkProject, SetLinkProject, "LinkProject")

class TYClass_ObjectFrameLinkOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectFrameLinkOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectFrameLinkOptions)
    void InitProperties() override;
    // "Link options" (8877).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 112; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void AllowAllLinkTypes();
};

// The open database of that name among the known databases, else null
// (opens nothing).
TYClass_Database* FindOpenFrameDatabase(const QString& DatabaseName);
// The database of that name made open (asked for when it is missing, on the
// interface thread only); raises when it cannot be opened. Changed tells
// whether another name was chosen.
TYClass_Database* FrameDatabaseNeeded(QString& DatabaseName, bool& Changed);

// ---- Single-object frame --------------------------------------------------------------------------

// TYL_SFrameConType (the drawing options' header): YLSCon_Empty,
// YLSCon_Data (embedded in BorholeData), YLSCon_Link (LocationID of the
// project), YLSCon_Project, YLSCon_Database.

#define TYClass_SObjectFrameParams_ITEMS(X)                                                                  \
    X(ENUM, 1, TY_PropertyByte, TYL_SFrameConType, ConnectionType, SetConnectionType, "ConnectionType")      \
    X(CHILD, 2, TYClass_ProjectParams, ProjectParams, "ProjectParams")                                       \
    X(VALUE, 3, TY_PropertyInt16, Int16, LocationID, SetLocationID, "LocationID")                            \
    X(VALUE, 4, TY_PropertyString, String, INVID, SetINVID, "INVID")                                         \
    X(CHILD, 5, TYClass_ScaleParams, ScaleParams, "ScaleParams")                                             \
    X(CHILD_AT, 6, TYClass_ObjectFrameLinkOptions, 1, ObjectFrameLinkOptions, "ObjectFrameLinkOptions")

class TYClass_SObjectFrameParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SObjectFrameParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SObjectFrameParams)
    void InitProperties() override;
    // "Data source" (3141).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 25; }
};

#define TYClass_SObjectFrameProperties_ITEMS(X)                                                              \
    X(CHILD_AT, 1, TYClass_SObjectFrameParams, 1, SObjectFrameParams, "SObjectFrameParams")                  \
    X(STREAM, 2, TY_PropertyStream, BorholeData, SetBorholeData, "BorholeData")                              \
    X(CHILD_AT, 3, TYClass_YQFrameQueries, 2, FrameQueries, "FrameQueries")

class TYClass_SObjectFrameProperties : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SObjectFrameProperties, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SObjectFrameProperties)
    void InitProperties() override;
    // "Properties" (2494).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    // The connection type kept over a store.
    TYL_SFrameConType SavedConnectionType = YLSCon_Empty;
};

#define TYClass_SObjectFrame_ITEMS(X)                                                                        \
    X(CHILD_AT, 3, TYClass_SObjectFrameProperties, 2, FrameProperties, "FrameProperties")

class TYClass_SObjectFrame : public TYClass_GraphicGroup, public IQuarvoObjectFrame {
    QUARVO_CLASS(TYClass_SObjectFrame, TYClass_GraphicGroup)
    QUARVO_ITEMS(TYClass_SObjectFrame)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The frame's type, and the embedded object of BorholeData; a broken
    // stream leaves the frame without object.
    void AfterCreateOrLoad() override;
    // Inside a layout, and for embedded data without object, the frame
    // stores YLSCon_Empty; only embedded data with an object is written into
    // BorholeData. The connection type is back after the store.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    // The element name, else "Object frame" (1032).
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    TY_Quarvo* TreeViewUI_DefaultClass() override { return FrameParams(); }
    qint32 GetIconImageIndex() const override;
    // The object frame's position frame (TYFrame_ComplexGroupPos): without
    // ungrouping, which would part the children from the frame's data.
    const TY_ClassInfo& GetPositionFrameClass() const override { return TYFrame_ComplexGroupPos::QClass; }

    TYClass_SObjectFrameParams* FrameParams() const { return FrameProperties()->SObjectFrameParams(); }

    // Rewrites the binding for documents copied to another database or
    // project; a destination object ID above 9999 raises (an inventory ID
    // holds four digits of it).
    void ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& Info);
    // The elevation of the frame master's object and the master's begin on
    // the paper; false without object or master.
    bool DATA_GetElevationInfo(double& Elevation, qint32& PaperStartY) const override;
    // Linked to exactly that project and object.
    bool DATA_HasConnectedObject(const QString& ProjectID, qint32 ObjectID) const;
    // Binds the frame to an object the caller loaded (the frame keeps it).
    void DATA_ConnectDSCalcObject(const QString& DatabaseName, QuarvoPtr<TYClass_QuarvoObject> Object);
    // The same for an object its owner keeps (an editor's): the frame's
    // cache only refers to it.
    void DATA_ConnectDSCalcObject(const QString& DatabaseName, TYClass_QuarvoObject& Object);

    // ---- Data of the group
    TYClass_YQSingleQueries* DATA_FrameQueries() const override
    {
        return FrameProperties()->FrameQueries()->Queries();
    }
    TYClass_YQFrameQuery* DATA_QueryHelper() const override { return FQueryHelper.get(); }
    TYClass_ProjectParams* DATA_ProjectParams() const override { return FrameParams()->ProjectParams(); }
    bool GetDATA_DatabaseConnected() const override;
    void SetDATA_DatabaseConnected(bool Value) override;
    bool GetDATA_ProjectConnected() const override;
    void SetDATA_ProjectConnected(bool Value) override;
    bool DATA_AllowDatabaseConnection() const override;
    bool DATA_AllowProjectConnection() const override;
    // An object-manager node (database, project, object or measuring point)
    // or a query result (or one of its objects); false leaves the frame cleared.
    bool DATA_ConnectDataClass(TY_Quarvo* DataClass, TYClass_YQSingleQuery* SingleQuery,
                               quint32 Options) override;
    void DATA_Clear(bool ClearFrameQueryParams) override;
    void DATA_ConnectToDrawElements() override;
    void DATA_AllowAllLinkTypes() override { FrameParams()->ObjectFrameLinkOptions()->AllowAllLinkTypes(); }
    void DATA_ObjectsChanged() override;
    void DATA_Refresh(bool ClearFrameQueryParams) override;
    bool DATA_HasData() const override { return DATA_GetDatabase() != nullptr; }
    // Connects the object once per primary calculation, then calculates as a group.
    void CalcDraw(TQuarvoDC& CalcDC) override;
    TYClass_ScaleParams* INFO_GetScaleParams() const override { return FrameParams()->ScaleParams(); }
    void CheckLegendCalcDraw() override;
    bool HasLegendCalcDraw() const override { return true; }

    // ---- IQuarvoObjectFrame
    TYClass_Database* DATA_GetDatabase() const override;
    TYClass_YQFrameQuery* DATA_GetFrameQuery() const override { return FQueryHelper.get(); }
    QString DATA_GetProjectID() const override { return GetDATA_ProjectID(); }
    QString DATA_GetFirstObjectIdent() const override;
    void DATA_AddObjectIDs(QStringList& List) const override;
    QString DATA_GetSelectedObjectINVID() const override { return QString(); }
    qint32 DATA_GetObjectCount() const override;
    void DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                 QString& ObjectID) const override;
    QString DATA_GetObjectName(qint32 ObjectIndex) const override;
    QString DATA_GetMessPointNameHint(qint32 DataSourceType, qint32 ObjectIndex,
                                      qint32 MesPointIndex) const override;
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return GetDATA_FirstObject(); }
    TYClass_MesdataInvidList* DATA_GetMesdataInvidList() const override
    {
        return TYClass_GraphicGroup::DATA_GetMesdataInvidList();
    }
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override;
    TYClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) override
    {
        return TYClass_GraphicGroup::DATA_TryLoadLocation(PRJID, LOCID);
    }
    TYClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() const override
    {
        return TYClass_GraphicGroup::DATA_GetDBQuarvoObject();
    }
    void DATA_AddQueryDataSources(QStringList& List) const override
    {
        TYClass_GraphicGroup::DATA_AddQueryDataSources(List);
    }
    TYClass_YQSingleQuery* DATA_GetSourceQuery(const QString& SourceName) const override
    {
        return TYClass_GraphicGroup::DATA_GetSourceQuery(SourceName);
    }
    bool DATA_GetStartElevation(double& MaxElevation) const override;

private:
    // Links the frame to the object LocationID of the project (step 4 of a
    // connection); false when its database is not known.
    bool LinkObject(const TYClass_ProjectParams& Project, qint32 LocationID);
    // Loads the linked object into the cache; errors pass on.
    void LoadLinkedObject();
    bool InLayout() const;

    QuarvoPtr<TYClass_YQFrameQuery> FQueryHelper;
};

// ---- Multi-object frame ---------------------------------------------------------------------------

// TYL_MFrameConType (the drawing options' header): YLMCon_ResultObjects
// (the list in FrameElements), YLMCon_Project, YLMCon_Database.

#define TYClass_MObjectFrameParams_ITEMS(X)                                                                  \
    X(CHILD, 1, TYClass_YQResult, FrameElements, "FrameElements")                                            \
    X(ENUM, 2, TY_PropertyByte, TYL_MFrameConType, ConnectionType, SetConnectionType, "ConnectionType")      \
    X(CHILD, 3, TYClass_ProjectParams, ProjectParams, "ProjectParams")                                       \
    X(CHILD_AT, 4, TYClass_ObjectFrameLinkOptions, 1, ObjectFrameLinkOptions, "ObjectFrameLinkOptions")

class TYClass_MObjectFrameParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MObjectFrameParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MObjectFrameParams)
    void InitProperties() override;
    void InitRuntime() override { CurrentSelectedObjectINVID.clear(); }
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 25; }
    // The object the quick view selected (run time).
    QString CurrentSelectedObjectINVID;
};

#define TYClass_MObjectFrameElevation_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyByte, Boolean, AlignElevation, SetAlignElevation, "AlignElevation")               \
    X(VALUE, 2, TY_PropertyByte, Boolean, UserStartElevation, SetUserStartElevation, "UserStartElevation")   \
    X(VALUE, 3, TY_PropertyReal, Real, StartElevation, SetStartElevation, "StartElevation")

class TYClass_MObjectFrameElevation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MObjectFrameElevation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MObjectFrameElevation)
    void InitProperties() override;
    // "Align to elevation" (4241).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 199; }
    bool CanSetStartElevation() const { return AlignElevation() && UserStartElevation(); }
};

#define TYClass_MObjectFrameProperties_ITEMS(X)                                                              \
    X(CHILD_AT, 1, TYClass_MObjectFrameParams, 1, FrameParams, "FrameParams")                                \
    X(CHILD, 2, TYClass_ScaleParams, ScaleParams, "ScaleParams")                                             \
    X(CHILD_AT, 3, TYClass_YQFrameQueries, 2, FrameQueries, "FrameQueries")                                  \
    X(CHILD_AT, 4, TYClass_MObjectFrameElevation, 3, FrameElevation, "FrameElevation")

class TYClass_MObjectFrameProperties : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MObjectFrameProperties, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MObjectFrameProperties)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_MObjectFrame_ITEMS(X)                                                                        \
    X(CHILD_AT, 3, TYClass_MObjectFrameProperties, 2, FrameProperties, "FrameProperties")

class TYClass_MObjectFrame : public TYClass_GraphicGroup, public IQuarvoObjectFrame {
    QUARVO_CLASS(TYClass_MObjectFrame, TYClass_GraphicGroup)
    QUARVO_ITEMS(TYClass_MObjectFrame)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    // Inside a layout no objects are written; the frame keeps them.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    // The element name, else "Multi object frame" (2998).
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    TY_Quarvo* TreeViewUI_DefaultClass() override { return FrameParams(); }
    qint32 GetIconImageIndex() const override;
    // The object frame's position frame (TYFrame_ComplexGroupPos): without
    // ungrouping, which would part the children from the frame's data.
    const TY_ClassInfo& GetPositionFrameClass() const override { return TYFrame_ComplexGroupPos::QClass; }

    TYClass_MObjectFrameParams* FrameParams() const { return FrameProperties()->FrameParams(); }
    TYClass_YQResult* FrameElements() const { return FrameParams()->FrameElements(); }
    TYClass_MObjectFrameElevation* FrameElevation() const { return FrameProperties()->FrameElevation(); }

    void ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& Info);
    // Whether elevations are aligned, with the highest elevation of the
    // objects the children use (all when one uses number 0).
    bool CalculateFrameElevation(double& Elevation) const;
    // The computed start elevation and whether one was found.
    double MaxElevation() const { return FMaxElevation; }
    bool MaxElevationFound() const { return FMaxElevationFound; }

    // ---- Data of the group
    TYClass_YQSingleQueries* DATA_FrameQueries() const override
    {
        return FrameProperties()->FrameQueries()->Queries();
    }
    TYClass_YQFrameQuery* DATA_QueryHelper() const override { return FQueryHelper.get(); }
    TYClass_ProjectParams* DATA_ProjectParams() const override { return FrameParams()->ProjectParams(); }
    bool GetDATA_DatabaseConnected() const override;
    void SetDATA_DatabaseConnected(bool Value) override;
    bool GetDATA_ProjectConnected() const override;
    void SetDATA_ProjectConnected(bool Value) override;
    bool DATA_AllowDatabaseConnection() const override;
    bool DATA_AllowProjectConnection() const override;
    bool DATA_ConnectDataClass(TY_Quarvo* DataClass, TYClass_YQSingleQuery* SingleQuery,
                               quint32 Options) override;
    void DATA_Clear(bool ClearFrameQueryParams) override;
    void DATA_ConnectToDrawElements() override;
    void DATA_AllowAllLinkTypes() override { FrameParams()->ObjectFrameLinkOptions()->AllowAllLinkTypes(); }
    void DATA_ObjectsChanged() override;
    void DATA_Refresh(bool ClearFrameQueryParams) override;
    bool DATA_HasData() const override { return DATA_GetObjectCount() > 0; }
    bool CheckFrameElevationChange() override;
    void CalcDraw(TQuarvoDC& CalcDC) override;
    TYClass_ScaleParams* INFO_GetScaleParams() const override { return FrameProperties()->ScaleParams(); }
    void CheckLegendCalcDraw() override;
    bool HasLegendCalcDraw() const override { return true; }

    // ---- IQuarvoObjectFrame
    TYClass_Database* DATA_GetDatabase() const override;
    TYClass_YQFrameQuery* DATA_GetFrameQuery() const override { return FQueryHelper.get(); }
    QString DATA_GetProjectID() const override { return GetDATA_ProjectID(); }
    QString DATA_GetFirstObjectIdent() const override;
    void DATA_AddObjectIDs(QStringList& List) const override;
    QString DATA_GetSelectedObjectINVID() const override { return FrameParams()->CurrentSelectedObjectINVID; }
    qint32 DATA_GetObjectCount() const override;
    void DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                 QString& ObjectID) const override;
    // Number 0 is "All objects", then the objects from 1.
    QString DATA_GetObjectName(qint32 ObjectNumber) const override;
    QString DATA_GetMessPointNameHint(qint32 DataSourceType, qint32 ObjectNumber,
                                      qint32 MesPointIndex) const override;
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return DATA_GetObject(0); }
    TYClass_MesdataInvidList* DATA_GetMesdataInvidList() const override
    {
        return TYClass_GraphicGroup::DATA_GetMesdataInvidList();
    }
    // Loaded when first asked: found in the cache, else read from the
    // database of its project. During the primary calculation a failure is
    // recorded and gives null; at other times it passes to the caller.
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override;
    TYClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) override
    {
        return TYClass_GraphicGroup::DATA_TryLoadLocation(PRJID, LOCID);
    }
    TYClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() const override
    {
        return TYClass_GraphicGroup::DATA_GetDBQuarvoObject();
    }
    void DATA_AddQueryDataSources(QStringList& List) const override
    {
        TYClass_GraphicGroup::DATA_AddQueryDataSources(List);
    }
    TYClass_YQSingleQuery* DATA_GetSourceQuery(const QString& SourceName) const override
    {
        return TYClass_GraphicGroup::DATA_GetSourceQuery(SourceName);
    }
    bool DATA_GetStartElevation(double& MaxElevation) const override;

    // ---- Quick view: the group's own handling (the vertical scale) first;
    // then the start elevation (class 913, its ident 1 StartElevation)
    // while the frame aligns to an elevation the user gives.
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override;
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override;
    void QView_DoPropChange(TY_Quarvo* Config) override;

private:
    bool InLayout() const;

    QuarvoPtr<TYClass_YQFrameQuery> FQueryHelper;
    double FMaxElevation = 0;
    bool FMaxElevationFound = false;
    // The params kept over a store inside a layout.
    QuarvoPtr<TYClass_MObjectFrameParams> FStoredParams;
    // The objects (project ID, location) whose loading failed: recorded
    // once, not read again until the objects change or the next primary
    // calculation.
    mutable std::set<std::pair<QString, qint32>> FFailedObjects;
};
