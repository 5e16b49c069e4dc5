// One stored object query: the definition of a search for locations or
// measuring points in one database together with its last result, and its
// stored form "Quarvo30-LOCMESQUERY" (older versions read and converted).
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "model/queries/object/IQuarvoFavouredQueryLayouts.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <functional>

class TSVO_SEPFltrs;
class TYClass_MeasurementDescription;
class TYQ_ObjQuery;
class TIVO_DatSelection;

// Value order is stored.
enum TYQ_QueryType : quint8 {
    yqyqt_AllObjects = 0,
    yqyqt_LocTypes = 1,
    yqyqt_User = 2,
    yqyqt_InvTypes = 3,
    yqyqt_UserSys = 4,
    yqyqt_ExtObj = 5,
    yqyqt_SysExecute = 6,
    yqyqt_SysTemplate = 7,
    yqyqt_VirtualProjekt = 8,
    yqyqt_AllObjectsReplace = 9,
};

// An SQL query computes its result, which is not stored; an object group
// stores its members and never runs.
enum TYQ_QueryExecuteType : quint8 { yqqet_sqlselect = 0, yqqet_group = 1 };

enum TYQ_ParamsSourceOption : quint8 {
    tsqps_DefaultValue = 0,
    tsqps_LastValue = 1,
    tsqps_DisableDialog = 2,
};
using TYQ_ParamsSourceOptions = quint32;

inline constexpr const char* YQQueryStreamID = "Quarvo30-LOCMESQUERY";
// The children whose classes come with later libraries (the favoured layouts,
// the map-layer configuration): kept as stored until they are registered.
inline constexpr quint16 YQFavouredQueryLayoutsClassID = 632;
inline constexpr quint16 YQRUZALayerConfigClassID = 770;

// What the conversion of old measurement selections asks of the measurement
// model; a selector whose data type is not known gets no condition.
class IYQLegacySelectionFields {
public:
    virtual ~IYQLegacySelectionFields() = default;
    virtual bool DataTypeExists(const QString& DataTypeDesc) const = 0;
    // The type letter ("C" text, "D" date, others numeric) of a parameter of
    // the data type, else of a field of the system structure "DATTABS";
    // empty when neither has the field.
    virtual QString FieldType(const QString& DataTypeDesc, const QString& FieldName) const = 0;
};
// The installed one; without one, the system measurement description
// (QuarvoMeasurementDescription) and the system structure "DATTABS".
void SetYQLegacySelectionFields(IYQLegacySelectionFields* Fields);
IYQLegacySelectionFields* YQLegacySelectionFields();

// An old measurement selection as a pre-selection: its name, and in place of
// the pre-selection's selectors each of its selectors with a filter (for all
// data types only the first one, with no description), their conditions
// made through the installed selection fields. Old queries and the data
// sequences of old documents convert their selections with it.
void ConvertLegacyPreSelection(const TIVO_DatSelection& Legacy, TYClass_PreSelection& Target);

// The answers of a measurement description (null: the system one at each call).
class TYQMeasurementSelectionFields final : public IYQLegacySelectionFields {
public:
    explicit TYQMeasurementSelectionFields(const TYClass_MeasurementDescription* Description = nullptr)
        : FDescription(Description)
    {
    }
    bool DataTypeExists(const QString& DataTypeDesc) const override;
    QString FieldType(const QString& DataTypeDesc, const QString& FieldName) const override;

private:
    const TYClass_MeasurementDescription* Description() const;
    const TYClass_MeasurementDescription* FDescription;
};

#define TYClass_YQQuery_ITEMS(X)                                                                             \
    X(VALUE, 1, TY_PropertyString, String, QueryName, SetQueryName, "QueryName")                             \
    X(ENUM, 2, TY_PropertyByte, TYQ_QueryType, QueryType, SetQueryType, "QueryType")                         \
    X(ENUM, 3, TY_PropertyByte, TYQ_QueryExecuteType, QueryExecuteType, SetQueryExecuteType,                 \
      "QueryExecuteType")                                                                                    \
    X(ENUM, 4, TY_PropertyByte, TYQ_QueryResultType, QueryResultType, SetQueryResultType, "QueryResultType") \
    X(CHILD_AT, 5, TYClass_YQConfig, 1, QueryConfig, "QueryConfig")                                          \
    X(CHILD, 6, TYClass_YQQueries, Queries, "Queries")                                                       \
    X(CHILD, 7, TYClass_YQResult, QueryResult, "QueryResult")                                                \
    X(CHILD, 8, TYClass_PreSelections, QuerySelections, "QuerySelections")                                   \
    X(VALUE, 10, TY_PropertyByte, Boolean, AllowForeignObjects, SetAllowForeignObjects,                      \
      "AllowForeignObjects")                                                                                 \
    X(VALUE, 13, TY_PropertyByte, Boolean, ReplaceDefaultQuarvoQuery, SetReplaceDefaultQuarvoQuery,          \
      "ReplaceDefaultQuarvoQuery")                                                                           \
    X(VALUE, 14, TY_PropertyString, String, DefaultQuarvoQueryName, SetDefaultQuarvoQueryName,               \
      "DefaultQuarvoQueryName")                                                                              \
    X(CHILD, 15, TYClass_UserRestrictions, UserRestrictions, "UserRestrictions")

class TYClass_YQQuery : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_YQQuery, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQQuery)
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 90; }
    quint16 GetClassChangeMsg() const override { return 305; }
    void TreeViewUI_CreateChildNodes() override;
    // While the query wizard edits it, the key of the simple query frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // The children of later libraries, null while their class is not
    // registered and nothing was stored.
    TY_Quarvo* FavouredQueryLayouts() const { return GetChild(9); }
    // The favoured layouts as their class (the quick view's
    // TYClass_FavouredQueryLayouts); null while it is not registered.
    IQuarvoFavouredQueryLayouts* GetFavouredQueryLayouts() const
    {
        return dynamic_cast<IQuarvoFavouredQueryLayouts*>(FavouredQueryLayouts());
    }
    // The favoured layouts of the query node (ForResults false) or of its
    // result objects, when that set holds an entry; else null.
    TY_Quarvo* FavouredLayoutsWithEntries(bool ForResults) const;
    TY_Quarvo* RUZA_LayerConfig() const { return GetChild(11); }
    TYClass_YQSingleQueries* SingleQueries() const { return Queries()->SingleQueries(); }
    TYClass_YQSingleQuery* FirstSingleQuery() const;

    // ---- Stored form ----
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Version 2 and lower: the old query, converted; 3: 8-bit texts; 4 and
    // higher: the current form. Another identifier or a newer version is
    // refused before anything changes.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // An SQL query is stored without its result.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    // Fills this (new) query from an old one. Object IDs of a group and
    // project IDs must pass the ID rules (5931).
    void AssignFromLegacyQuery(const TYQ_ObjQuery& Legacy);

    // ---- Result access ----
    int ObjectCount() const { return QueryResult()->Objects()->ObjectCount(); }
    TYClass_YQResultObject* ObjectAt(int Index) const { return QueryResult()->Objects()->ObjectAt(Index); }
    void ClearResult();
    // Locations as "project ID,number" (no leading zeros), measuring points
    // as their INVID.
    void GetObjectList(TYQ_QueryResultType ResultType, QStringList& List) const;
    // LocID -1: every object of the project; the project ID compares
    // exactly. Projects no object uses are dropped.
    bool DeleteResultObj(const QString& ProjectID, qint32 LocID);
    // The ID must pass the object-ID rule (5931); "000" at 14-16 is a
    // location, anything else a measuring point.
    void MakeResultFromObjectID(const QString& DatabaseName, const QString& ObjectID, bool Clear);
    void MakeResultFromObjectIDs(const QString& DatabaseName, const QStringList& ObjectIDs);
    TYClass_YQResultObject* AddResultObject(const TYClass_YQResultObject* Object,
                                            TYClass_YQResult* Destination) const;
    void ReSortResultObjects();
    // Object groups only; HiddenProjects is sorted.
    void RemoveObjectsFromHiddenProjects(const QStringList& HiddenProjects);
    void HandleGroupDBName(const QString& Name);
    void ChangeGroupProjectParams(const QString& NewDatabaseName, const QString& NewProjectID);
    void ChangeQueryPrjID(const QString& OldProjectID, const QString& NewProjectID);
    // Whether the INV type of some result object has the filter or sample
    // registry in the description.
    bool ObjectsHasFILPRBRegType(const TYClass_MeasurementDescription* Description) const;

    // ---- Tests and derived values ----
    bool IsExecuted() const { return QueryExecuteType() == yqqet_group || Executed; }
    bool HasParams() const;
    bool CanCreateLoc() const;
    bool CanDuplicateLoc() const;
    bool CanSEPExport(const TSVO_SEPFltrs* SEPFilters) const;
    bool HasGroundDescription() const;
    bool CanLocTypeExport(const QString& ObjectTypeDesc) const;
    bool HasEPSGField() const;
    bool LastSQuerySysTemplate() const;
    QString LastSQueryExecuteSQL() const;
    QString LastSQueryPluginParams(const QString& DBUserName) const;
    QString GetQueryLabelMacro(bool WithTableNames) const;
    bool CheckUserRestrictions() const;
    // The display name of a result object after the object it stands for
    // was edited, by the single query whose run found it (false, Name
    // empty, when that single query is no longer one of this query's).
    bool GetChangedObjectName(const TYClass_YQResultObject& Object, class IYQChangedObject& Changed,
                              QString& Name) const;
    TYClass_YQSingleQuery* FindObjectDataQueryTemplate(const QString& ObjectTypeDesc,
                                                       const QString& TableDesc, qint32 TableType) const;

    // ---- Queries the system builds ----
    // The query of one node of the object manager: its single queries
    // replaced by one user template over Table; with a condition field one
    // required condition (the condition text as a comparison, its values
    // bound when the query runs).
    void InitSimpleLocQuery(const QString& Table, const QString& ConditionField, const QString& Condition,
                            bool WithLongName);
    // One more required condition in the first branch of the first single
    // query; nothing without a single query.
    void AddCondition(const QString& FieldName, const QString& Condition);
    // Adds the location query over Prefix_LOC_LOCREG, of one object type
    // when a descriptor is given.
    void InitLocTypeQuery(const QString& ObjectTypeDesc, const QString& TableSetPrefix);
    // Adds the measuring-point query of registry type 1 (location register),
    // 2 (filter register) or 3 (sample register), of one INV type when given.
    void InitInvTypeQuery(const QString& InvType, qint32 RegistryType, const QString& TableSetPrefix);
    // Adds the query of the locations created today (QuarvoToday).
    void InitCreateLocNowQuery(const QString& LocRegTable);
    // Adds the query of the locations of an executed layer query.
    void InitYLQQuery(qint32 LayerQueryID, bool WithResultID);
    // The virtual project of one customer schema (NameField begins with ".").
    void InitDIRWProjectQuery(qint32 ProjectNumber, const QString& TableSetPrefix, const QString& NameField);

    // ---- Run-time fields ----
    bool Executed = false;
    qint32 RecCnt = 0;
    bool GetNewParams = false;
    QString TemplateObjID;
    QString ObjectDescriptor;
    QuarvoPtr<TYClass_YQSingleQueries> AllTemplates;
    bool QueryWizzardActive = false;

private:
    void PlaceKeptChild(TY_Quarvo* Child, quint8 BeforeIdent);
    QuarvoPtr<TY_Object> FDetachedResult;
    int FDetachedAt = -1;
    int FStoreDepth = 0;
};

// The key the query wizard's simple query frame is registered under; never made.
class TYFrame_QuerySimple : public TYClass_YQQuery {
    QUARVO_CLASS(TYFrame_QuerySimple, TYClass_YQQuery)
};
