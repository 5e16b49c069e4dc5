// What an opened database offers on behalf of the subsystems built on top of
// the database layer: object types, dictionaries, objects, queries,
// measurements, the document archive and the configuration editors. Each
// subsystem implements one service interface and registers it at start-up.
//
// Each interface is declared as a list of its operations, one line each:
//   X(Result, Name, (parameters), (arguments))
// in two parts: QUARVO_*_DATABASE_MEMBERS, the operations with typed
// arguments (and the document archive's, which has no library of its own
// yet), which TYClass_Database keeps as members of their own names
// (forwarding to the registered service and, while none is registered,
// raising internal error 11 naming the operation), and
// QUARVO_*_TYPED_OPERATIONS, the operations on the subsystem's own objects,
// which travel untyped here and are reached only through the typed
// functions of the owning library (the same error 11 there). QUARVO_*_SEAMS
// joins both: from it come the interface's pure virtuals (with the database
// as the first parameter), the services' overrides and the test fakes
// (DatabaseServiceFakes.h).
//
// The objects a subsystem keeps per database (object-type definitions, the
// measurement description, query pools, the object registry) are made by the
// subsystem's factory and owned by the database, which frees them with
// itself.
//
// Steps of an opening that only add to it (the object-type version check,
// the data-sequence check) are skipped while their service is not
// registered.
#pragma once

#include "core/TY_Object.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class TY_Quarvo;
class TYClass_CopyGUIDsDiffs;
class TYClass_Database;
class TYClass_DatabaseProject;
class TYClass_VirtualProjectManagement;
class TYClass_VirtualProjectSetting;

#define QUARVO_SEAM_WITH_DATABASE(...) (TYClass_Database & Database __VA_OPT__(, ) __VA_ARGS__)
#define QUARVO_SEAM_VIRTUAL(Result, Name, Params, Args)                                                      \
    virtual Result Name QUARVO_SEAM_WITH_DATABASE Params = 0;
#define QUARVO_SEAM_MEMBER(Result, Name, Params, Args) Result Name Params;

// ---- Object types (subsystem 5) ---------------------------------------------------------
//
// STRUCTURE_DoUpdate runs the ALTER TABLE commands before it begins the data
// transaction, never inside it: MySQL/MariaDB and Oracle commit DDL
// implicitly, so a rollback could not undo them. It reports 10431 ("All
// changes have been undone") or success only once the outcome of both the
// DDL and the transaction is known.
#define QUARVO_OBJECTTYPE_SEAMS(X) QUARVO_OBJECTTYPE_TYPED_OPERATIONS(X) QUARVO_OBJECTTYPE_DATABASE_MEMBERS(X)
#define QUARVO_OBJECTTYPE_TYPED_OPERATIONS(X)                                                                \
    X(void, OBJECT_PrepareLinkedObjectTypes,                                                                 \
      (const QString& ObjectTypeDesc, TY_Quarvo* SourceDefinitions, quint32 Options,                         \
       quint32 RestrictionOptions, qint32 Mode, const QString& Text),                                        \
      (ObjectTypeDesc, SourceDefinitions, Options, RestrictionOptions, Mode, Text))
#define QUARVO_OBJECTTYPE_DATABASE_MEMBERS(X)                                                                \
    X(void, OBJECTTYPE_CheckObjectTypeLOCTables, (const QString& ObjectTypeDesc), (ObjectTypeDesc))          \
    X(void, OBJECTTYPE_CheckObjectTypeADCTables, (const QString& ObjectTypeDesc), (ObjectTypeDesc))          \
    X(void, OBJECTTYPE_Register, (const QString& ObjectTypeDesc), (ObjectTypeDesc))                          \
    X(void, STRUCTURE_DoUpdate, (const QString& ObjectTypeDesc), (ObjectTypeDesc))                           \
    X(qint64, STRUCTURE_CheckEffort, (const QString& ObjectTypeDesc, bool WithFormulas, quint32& Actions),   \
      (ObjectTypeDesc, WithFormulas, Actions))                                                               \
    X(bool, INFO_LocationHasDataByTabTypes,                                                                  \
      (const QString& ProjectID, const QString& ObjectTypeDesc, quint32 TabTypes, qint32 LocationID),        \
      (ProjectID, ObjectTypeDesc, TabTypes, LocationID))                                                     \
    X(void, OBJECT_GetHeadTabGUIDs, (QStringList & List), (List))                                            \
    X(bool, OBJECT_QuarvoGUIDSOK,                                                                            \
      (TYClass_Database & Source, TYClass_CopyGUIDsDiffs * Conflicts, const QString& ProjectID),             \
      (Source, Conflicts, ProjectID))                                                                        \
    X(void, GetENISO0002FilData, (QStringList & List), (List))

class IQuarvoObjectTypeServices {
public:
    virtual ~IQuarvoObjectTypeServices() = default;
    // The database's own object-type definitions.
    virtual QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database& Database) = 0;
    // The object-type updates of QuarvoOpenObjectTypeUpdate, for the opened
    // database: per object type that differs one update from the database's
    // version to the system's.
    virtual QuarvoPtr<TY_Quarvo> CreateObjectTypeUpdates(TYClass_Database& Database) = 0;
    // The version check of QuarvoOpen: evaluates the at_OnOpenDB entries,
    // raises (error class EC_DBObjectTypeVersion) when the database must not
    // open, and when its object types must be updated writes the database
    // name to "System\ObjectTypeUpdatesDB" and posts code 85 of the
    // registered message.
    virtual void CheckObjectTypeVersions(TYClass_Database& Database) = 0;
    // An object-type or data-type line of INFO_CheckConfigConditions (key,
    // value), e.g. "LOCTYPE" and "ENISOBOR".
    virtual bool CheckConfigCondition(const TYClass_Database& Database, const QString& Key,
                                      const QString& Value) = 0;
    QUARVO_OBJECTTYPE_SEAMS(QUARVO_SEAM_VIRTUAL)
};

// ---- Configuration editors (subsystem 29) ----------------------------------------------
#define QUARVO_CONFIGEDITOR_SEAMS(X) QUARVO_CONFIGEDITOR_DATABASE_MEMBERS(X)
#define QUARVO_CONFIGEDITOR_DATABASE_MEMBERS(X)                                                              \
    X(void, GenerateDefaultSettings, (TYClass_VirtualProjectManagement & Settings), (Settings))              \
    X(void, FillPossibleFieldNames, (const TYClass_VirtualProjectSetting& Setting, QStringList& List),       \
      (Setting, List))

class IQuarvoConfigEditorServices {
public:
    virtual ~IQuarvoConfigEditorServices() = default;
    QUARVO_CONFIGEDITOR_SEAMS(QUARVO_SEAM_VIRTUAL)
};

// ---- Dictionaries (subsystem 6) ---------------------------------------------------------
#define QUARVO_DICTIONARY_SEAMS(X) QUARVO_DICTIONARY_TYPED_OPERATIONS(X) QUARVO_DICTIONARY_DATABASE_MEMBERS(X)
#define QUARVO_DICTIONARY_TYPED_OPERATIONS(X)                                                                \
    X(TY_Quarvo*, DICTIONARY_LoadDictionary, (const QString& Descriptor, quint32 Options),                   \
      (Descriptor, Options))                                                                                 \
    X(TY_Quarvo*, DICTIONARY_CreateInMemDatabaseDictionary, (const QString& Descriptor), (Descriptor))
#define QUARVO_DICTIONARY_DATABASE_MEMBERS(X)                                                                \
    X(void, DICTIONARY_LoadDictionaries, (const QStringList& Descriptors, quint32 Options),                  \
      (Descriptors, Options))                                                                                \
    X(void, DICTIONARY_LoadObjectTypeDictionaries, (const QString& ObjectTypeDesc, quint32 Options),         \
      (ObjectTypeDesc, Options))                                                                             \
    X(void, DICTIONARY_LoadDataTypesDictionaries, (), ())                                                    \
    X(void, DICTIONARY_CheckLoadFDBBDictionaries, (), ())                                                    \
    X(void, DICTIONARY_CheckReLoadDBObjectTypeDictionaries, (), ())                                          \
    X(void, DICTIONARY_RefreshExternalDictionaries, (), ())

class IQuarvoDictionaryServices {
public:
    virtual ~IQuarvoDictionaryServices() = default;
    QUARVO_DICTIONARY_SEAMS(QUARVO_SEAM_VIRTUAL)
};

// ---- Objects (subsystem 7) ---------------------------------------------------------------
//
#define QUARVO_OBJECT_SEAMS(X) QUARVO_OBJECT_TYPED_OPERATIONS(X) QUARVO_OBJECT_DATABASE_MEMBERS(X)
#define QUARVO_OBJECT_TYPED_OPERATIONS(X)                                                                    \
    X(TY_Quarvo*, OBJECT_LOCRegistryItemNeeded, (const QString& ProjectID, qint32 LocationID),               \
      (ProjectID, LocationID))
#define QUARVO_OBJECT_DATABASE_MEMBERS(X)                                                                    \
    X(void, OBJECT_RepairDataSequences, (), ())                                                              \
    X(void, INFO_PrepareObjectDetails, (), ())                                                               \
    X(void, INFO_RefreshObjectMeasurementDetails, (const QString& ProjectID, qint32 ObjectID),               \
      (ProjectID, ObjectID))                                                                                 \
    X(void, INFO_ObjectDetailsINVIDs, (const QString& ProjectID, qint32 ObjectID, QStringList& INVIDs),      \
      (ProjectID, ObjectID, INVIDs))                                                                         \
    X(void, INFO_ObjectDetailsADCIDs, (const QString& ProjectID, qint32 ObjectID, QList<qint32>& ADCIDs),    \
      (ProjectID, ObjectID, ADCIDs))                                                                         \
    X(bool, INFO_MesPointHasINV, (const QString& ObjectID), (ObjectID))

class IQuarvoObjectServices {
public:
    virtual ~IQuarvoObjectServices() = default;
    // The registry of the register items of the database's loaded objects.
    virtual QuarvoPtr<TY_Quarvo> CreateObjectRegistry(TYClass_Database& Database) = 0;
    // The data-sequence check of QuarvoOpen: false when duplicated data
    // sequences were found and shown (UIOnShowDBDataSequenceError); without
    // that callback it raises 10546 with 8645 (category
    // EC_DataStructureError). Either way the database closes again and the
    // opening fails.
    virtual bool CheckDataSequences(TYClass_Database& Database) = 0;
    // Registers the objects of a project the database opens in its object
    // registry (PROJECT_Open); an error leaves the project closed.
    virtual void RegisterProjectObjects(TYClass_Database& Database, TYClass_DatabaseProject& Project) = 0;
    QUARVO_OBJECT_SEAMS(QUARVO_SEAM_VIRTUAL)
};

// ---- Queries (subsystem 8) ---------------------------------------------------------------
#define QUARVO_QUERY_SEAMS(X) QUARVO_QUERY_TYPED_OPERATIONS(X) QUARVO_QUERY_DATABASE_MEMBERS(X)
#define QUARVO_QUERY_TYPED_OPERATIONS(X)                                                                     \
    X(void, QUERY_Execute,                                                                                   \
      (TY_Quarvo * Query, TY_Quarvo * ProjectParams, quint32 ParamSourceOptions, TY_Quarvo * UnitSystem,     \
       quint32 ValueConversionOptions),                                                                      \
      (Query, ProjectParams, ParamSourceOptions, UnitSystem, ValueConversionOptions))                        \
    X(bool, QUERY_CanAddQueryToYOM,                                                                          \
      (TY_Quarvo * Query, qint32 Place, const QString& Condition, quint32 ResultTypes),                      \
      (Query, Place, Condition, ResultTypes))                                                                \
    X(TY_Quarvo*, QUERY_FindReplaceDefaultQuery, (quint32 ResultTypes, const QString& Name),                 \
      (ResultTypes, Name))                                                                                   \
    X(TY_Quarvo*, QUERY_AddQuery, (TY_Quarvo * Query, const QString& Pool, TY_Quarvo* Destination),          \
      (Query, Pool, Destination))                                                                            \
    X(TY_Quarvo*, QUERY_AddQuery,                                                                            \
      (qint32 ExecuteType, qint32 ResultType, TY_Quarvo * Destination, const QString& Pool,                  \
       const QString& Name),                                                                                 \
      (ExecuteType, ResultType, Destination, Pool, Name))                                                    \
    X(TY_Quarvo*, QUERY_AddDatabaseQuery, (qint32 ExecuteType, qint32 ResultType, const QString& Name),      \
      (ExecuteType, ResultType, Name))                                                                       \
    X(void, QUERY_LoadInfo, (const QString& Pool, const QString& Condition, TY_Quarvo* Items),               \
      (Pool, Condition, Items))                                                                              \
    X(void, QUERY_LoadData, (const QString& Pool, TY_Quarvo* Item, const QString& StreamIdentifier),         \
      (Pool, Item, StreamIdentifier))                                                                        \
    X(void, QUERY_HandleData, (qint32 Command, const QString& Pool, TY_Quarvo* Items, TY_Quarvo* Item),      \
      (Command, Pool, Items, Item))                                                                          \
    X(QString, QUERY_GetYOMName, (TY_Quarvo * Item), (Item))                                                 \
    X(bool, QUERY_CheckAddGroupLocationObject,                                                               \
      (TY_Quarvo * GroupQuery, const QString& ProjectID, const QString& ClassName, qint32 ObjectID),         \
      (GroupQuery, ProjectID, ClassName, ObjectID))                                                          \
    X(void, UNIQUE_BuildQueriesForRegisteredMainTables, (const QString& ProjectName, TY_Quarvo* Queries),    \
      (ProjectName, Queries))
#define QUARVO_QUERY_DATABASE_MEMBERS(X)                                                                     \
    X(bool, QUERY_HasNodeQueries, (qint32 Place), (Place))                                                   \
    X(void, QUERY_CopyDEFs, (TYClass_Database & Source, const QString& SourcePool, const QString& Pool),     \
      (Source, SourcePool, Pool))                                                                            \
    X(void, QUERY_CopyDatabaseDEFs, (TYClass_Database & Source, TYClass_Database & Destination),             \
      (Source, Destination))                                                                                 \
    X(bool, QUERY_AddYOMDatabaseQueries, (), ())

class IQuarvoQueryServices {
public:
    virtual ~IQuarvoQueryServices() = default;
    // The database-wide query definitions (pool "DBDEF").
    virtual QuarvoPtr<TY_Quarvo> CreateQueryPool(TYClass_Database& Database) = 0;
    // An object query read from its stored object stream (OBJ_DATA of
    // SYS_PRJDEFS); raises when the stream holds no readable query.
    virtual QuarvoPtr<TY_Quarvo> LoadObjectQuery(TYClass_Database& Database, const QByteArray& Stream) = 0;
    // The query definitions of a project the database opens, loaded; the
    // project owns them (PROJECT_Open).
    virtual QuarvoPtr<TY_Quarvo> CreateProjectQueries(TYClass_Database& Database,
                                                      TYClass_DatabaseProject& Project) = 0;
    QUARVO_QUERY_SEAMS(QUARVO_SEAM_VIRTUAL)
};

// ---- Measurements (subsystem 9) ----------------------------------------------------------
#define QUARVO_MEASUREMENT_SEAMS(X)                                                                          \
    QUARVO_MEASUREMENT_TYPED_OPERATIONS(X) QUARVO_MEASUREMENT_DATABASE_MEMBERS(X)
#define QUARVO_MEASUREMENT_TYPED_OPERATIONS(X)                                                               \
    X(void, MEASUREMENTS_CheckDataTypeStructures, (TY_Quarvo * DataType), (DataType))                        \
    X(bool, MEASUREMENTS_ROOT_AddDataType,                                                                   \
      (TY_Quarvo * RootDataType, quint32 Options, const QStringList& Fields, const QStringList& InvTypes),   \
      (RootDataType, Options, Fields, InvTypes))                                                             \
    X(void, MEASUREMENTS_DeleteDataType, (TY_Quarvo * RootDataType), (RootDataType))                         \
    X(void, MEASUREMENTS_DropDataTypeFields, (TY_Quarvo * DataType, const QStringList& Fields),              \
      (DataType, Fields))                                                                                    \
    X(void, MEASUREMENTS_ExtendDataType, (TY_Quarvo * SystemDataType, const QStringList& Fields),            \
      (SystemDataType, Fields))                                                                              \
    X(void, MEASUREMENTS_MESSTRS_FIELDUPDATE,                                                                \
      (TY_Quarvo * DataType, TY_Quarvo * OldField, TY_Quarvo * NewField), (DataType, OldField, NewField))    \
    X(qint64, MEASUREMENTS_CountFieldValues, (TY_Quarvo * DataType, const QString& FieldName),               \
      (DataType, FieldName))                                                                                 \
    X(QList<qint64>, MEASUREMENTS_CountFieldsValues, (TY_Quarvo * DataType, const QStringList& FieldNames),  \
      (DataType, FieldNames))                                                                                \
    X(bool, MEASUREMENTS_DataBaseNeedMESREGExtension, (TY_Quarvo * DataType), (DataType))                    \
    X(qint64, MEASUREMENTS_CountRecords, (TY_Quarvo * DataType), (DataType))                                 \
    X(void, MEASUREMENTS_DATTYPES, (qint32 Command, TY_Quarvo * DataType), (Command, DataType))              \
    X(void, MEASUREMENTS_STFGRP, (qint32 Command, TY_Quarvo * DataType), (Command, DataType))                \
    X(void, MEASUREMENTS_MESSTRS, (qint32 Command, TY_Quarvo * DataType), (Command, DataType))               \
    X(void, MEASUREMENTS_INVTYPESTABS, (qint32 Command, TY_Quarvo * DataType), (Command, DataType))          \
    X(void, MEASUREMENTS_INVTYPES_RENAME, (TY_Quarvo * InvType), (InvType))                                  \
    X(QStringList, MEASUREMENTS_CreateDataTypeTables, (TY_Quarvo * DataType), (DataType))                    \
    X(void, MEASUREMENTS_DeleteDataTypeTables, (TY_Quarvo * DataType), (DataType))                           \
    X(void, MEASUREMENTS_GetExtMesValStructure,                                                              \
      (TY_Quarvo * DataType, const QString& FieldType, TY_Quarvo* Structure),                                \
      (DataType, FieldType, Structure))                                                                      \
    X(void, MEASUREMENTS_CMD_LDMMapping,                                                                     \
      (TY_Quarvo * DataType, qint32 TableType, QStringList & Columns, QList<qint32> & Positions),            \
      (DataType, TableType, Columns, Positions))                                                             \
    X(void, MEASUREMENTS_ROOT_DeleteData,                                                                    \
      (TY_Quarvo * RootDataType, const QString& Condition, const QVariantMap& Params),                       \
      (RootDataType, Condition, Params))
#define QUARVO_MEASUREMENT_DATABASE_MEMBERS(X)                                                               \
    X(void, MEASUREMENTS_LoadSystemData, (), ())                                                             \
    X(void, MEASUREMENTS_SystemMeasurementDescriptionChanged, (), ())                                        \
    X(void, MEASUREMENTS_GetInvTypes, (const QString& ObjectTypeDesc, QStringList& InvTypes),                \
      (ObjectTypeDesc, InvTypes))                                                                            \
    X(void, MEASUREMENTS_AddDataTypes, (TYClass_Database & Source, const QString& ProjectID),                \
      (Source, ProjectID))                                                                                   \
    X(void, MEASUREMENTS_ExtendObjectsDataTypes,                                                             \
      (const QStringList& ObjectTypes, TYClass_Database& Source, quint32 TransferOptions),                   \
      (ObjectTypes, Source, TransferOptions))                                                                \
    X(void, MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes, (const QString& ObjectTypeDesc),              \
      (ObjectTypeDesc))                                                                                      \
    X(qint64, MEASUREMENTS_CountRecords, (const QString& DataTypeDesc, const QString& InvTypeDesc),          \
      (DataTypeDesc, InvTypeDesc))                                                                           \
    X(bool, MEASUREMENTS_DataTypeExist, (const QString& DataTypeDesc), (DataTypeDesc))                       \
    X(void, MEASUREMENTS_DeleteObject, (const QString& ProjectID, qint32 ObjectID), (ProjectID, ObjectID))   \
    X(void, MEASUREMENTS_GetIDConditionMESREG,                                                               \
      (const QStringList& IDs, const QString& DataTypeDesc, QString& Condition, QVariantMap& Params,         \
       quint32 LoadOptions),                                                                                 \
      (IDs, DataTypeDesc, Condition, Params, LoadOptions))                                                   \
    X(void, MEASUREMENTS_RemoveUselessStructures, (), ())                                                    \
    X(void, MEASUREMENTS_DeleteMESREGData,                                                                   \
      (const QString& DataTypeDesc, const QString& Condition, const QVariantMap& Params),                    \
      (DataTypeDesc, Condition, Params))

class IQuarvoMeasurementServices {
public:
    virtual ~IQuarvoMeasurementServices() = default;
    // The database's measurement description.
    virtual QuarvoPtr<TY_Quarvo> CreateMeasurementDescription(TYClass_Database& Database) = 0;
    QUARVO_MEASUREMENT_SEAMS(QUARVO_SEAM_VIRTUAL)
};

// ---- Document archive (subsystem 18) -----------------------------------------------------
// DOCUMENTS_LoadBoreholeImageDescriptions and DOCUMENTS_PrepareDocumentItemsData
// work on a TADCGraphicDocumentItems of a graphic: the depth intervals of the
// borehole images in the unit system, and the data prepared for display.
// DOCUMENTS_CopyDataBaseADCs copies the database's own documents (owner
// "DATABASE"); DOCUMENTS_CopyADCs the documents of one location and its
// measuring points (object IDs of 1 and above) or of a project's own owner
// (both object IDs -1) to another owner, in the same or another database,
// with the add-object options' document bits (8 match by folder, name and
// type; 16 replace a matched older document; 32 add the unmatched ones;
// without 8 every document is added).
#define QUARVO_DOCUMENT_SEAMS(X) QUARVO_DOCUMENT_DATABASE_MEMBERS(X)
#define QUARVO_DOCUMENT_DATABASE_MEMBERS(X)                                                                  \
    X(bool, DOCUMENTS_CanUse, (), ())                                                                        \
    X(bool, DOCUMENTS_AllowOnNode, (qint32 OwnerKind), (OwnerKind))                                          \
    X(bool, DOCUMENTS_ShowDocumentsOnNode, (qint32 OwnerKind), (OwnerKind))                                  \
    X(void, DOCUMENTS_CheckDocumentRefresh, (), ())                                                          \
    X(void, DOCUMENTS_CheckOrCreateDatabaseTables, (qint32 Action), (Action))                                \
    X(void, DOCUMENTS_GetAliasNames, (), ())                                                                 \
    X(QString, DOCUMENTS_GetDocumentFileName, (const QString& StoredName), (StoredName))                     \
    X(QString, DOCUMENTS_GetAliasFileName, (const QString& PhysicalName), (PhysicalName))                    \
    X(void, DOCUMENTS_ReadDocumentsOfObject, (TY_Quarvo * Documents), (Documents))                           \
    X(void, DOCUMENTS_HandleStructure, (qint32 Command, TY_Quarvo * Documents), (Command, Documents))        \
    X(TY_Quarvo*, DOCUMENTS_ReadDocumentItem, (qint32 DocumentID), (DocumentID))                             \
    X(void, DOCUMENTS_ReadDocumentItems, (const QList<qint32>& DocumentIDs, TY_Quarvo* Documents),           \
      (DocumentIDs, Documents))                                                                              \
    X(void, DOCUMENTS_AddDocument, (TY_Quarvo * Item, bool WithData), (Item, WithData))                      \
    X(void, DOCUMENTS_DeleteDocument, (TY_Quarvo * Item), (Item))                                            \
    X(void, DOCUMENTS_DeleteDocumentsOfObject, (const QString& ProjectID, qint32 ObjectID),                  \
      (ProjectID, ObjectID))                                                                                 \
    X(void, DOCUMENTS_ReadDocumentData, (TY_Quarvo * Item, bool UnZip), (Item, UnZip))                       \
    X(bool, DOCUMENTS_UpdateDocumentData, (TY_Quarvo * Item, const QByteArray& Data, double NewDate),        \
      (Item, Data, NewDate))                                                                                 \
    X(void, DOCUMENTS_ADCPrepare, (TY_Quarvo * Item, quint32 Options), (Item, Options))                      \
    X(void, DOCUMENTS_LoadBoreholeImageDescriptions, (TY_Quarvo * Documents, const QString& UnitSystem),     \
      (Documents, UnitSystem))                                                                               \
    X(void, DOCUMENTS_PrepareDocumentItemsData, (TY_Quarvo * Documents, quint32 Options),                    \
      (Documents, Options))                                                                                  \
    X(void, DOCUMENTS_DisplayDocument, (TY_Quarvo * Item), (Item))                                           \
    X(void, DOCUMENTS_SaveAs, (TY_Quarvo * Item, const QString& FileName), (Item, FileName))                 \
    X(void, DOCUMENTS_CopyDataBaseADCs, (TYClass_Database & Source, TYClass_Database & Destination),         \
      (Source, Destination))                                                                                 \
    X(void, DOCUMENTS_CopyADCs,                                                                              \
      (TYClass_Database & Source, TYClass_Database & Destination, const QString& SourceProjectID,            \
       quint32 Options, qint32 DestinationObjectID, qint32 SourceObjectID,                                   \
       const QString& DestinationProjectID),                                                                 \
      (Source, Destination, SourceProjectID, Options, DestinationObjectID, SourceObjectID,                   \
       DestinationProjectID))

class IQuarvoDocumentServices {
public:
    virtual ~IQuarvoDocumentServices() = default;
    QUARVO_DOCUMENT_SEAMS(QUARVO_SEAM_VIRTUAL)
};

// The services registered by their subsystems (non-owning; null removes).
// Each is installed once at start-up, on the user-interface thread.
template <class I>
I* QuarvoDatabaseServices();
template <class I>
void RegisterQuarvoDatabaseServices(I* Services);

// The registered service, or internal error 11 naming the operation.
template <class I>
I& RequireQuarvoDatabaseServices(const char* Operation);
