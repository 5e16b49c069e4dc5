// The object data access: loading a location from its database into an
// empty TYClass_QuarvoObject (OBJECT_LoadData), the data-sequence values on
// demand, the refresh of the general data and the lock marks of measuring
// points that hold data. One service object per operation, or one kept
// beside an editor with its objects cache (InitQuarvoObjectsCache).
#pragma once

#include <functional>

#include "core/TY_Quarvo.h"
#include "data/database/TObjectLOCRegistry.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "model/objects/IQuarvoObjectTypeDefinitionsCache.h"

#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include <QHash>
#include <QSet>
#include <vector>

class TYClass_Database;
class TYClass_ObjectTypeDefinitionsCache;
class TYClass_TableStructure;
class TYClass_Table;
class TYClass_Record;
class TYClass_ProjectParams;

enum TObjectTypeRegisterOption : quint8 {
    otrop_MustExist = 0,
    otrop_WithoutLoadingDictionaries = 1,
    otrop_LoadTabsDictionaries = 2,
};
enum TPJO_LockInvMode : quint8 { lim_OnLoad = 0, lim_OnRuntime = 1 };
// Saving (TY_DBData_Object_Save.cpp): the options of OBJECT_SaveData, a set
// with bit i for the option of ordinal i.
// Copying (TY_DBData_Object_Copy.cpp): the options of OBJECT_Add, a set
// with bit i for the option of ordinal i.
enum TAddObjectOption : quint8 {
    ObjectOption_RemoveLink = 0,
    ObjectOption_UseObjectID = 1,
    DocumentOption_HandleDocuments = 2,
    DocumentOption_Synchronize = 3,
    DocumentOption_Update = 4,
    DocumentOption_AddNew = 5,
    MeasurementOption_HandleMeasurements = 6,
    MeasurementOption_AddMissingDataTypes = 7,
    MeasurementOption_AddMissingMesParameters = 8,
    MeasurementOption_SkipEmptyDataTypes = 9,
};
constexpr quint32 AddObjectOption(TAddObjectOption AOption)
{
    return quint32(1) << AOption;
}
enum TMesPointNameListType : quint8 { mponlt_dictionary = 0, mponlt_simple = 1 };
// Deleting (TY_DBData_Object_Create.cpp).
enum TPJ_DeleteObjectOption : quint8 { doopt_CheckRemoveObjectFromGroups = 0, doopt_WithoutMeasurements = 1 };
constexpr quint32 DeleteObjectOption(TPJ_DeleteObjectOption AOption)
{
    return quint32(1) << AOption;
}
enum TPJO_SaveLOCOption : quint8 { slo_CalcUpdateFlags = 0, slo_History = 1, slo_ExtractDSBlobs = 2 };
using TPJO_SaveLOCOptions = quint32;
constexpr TPJO_SaveLOCOptions SaveLOCOption(TPJO_SaveLOCOption AOption)
{
    return TPJO_SaveLOCOptions(1) << AOption;
}

class TYClass_DBData_Object : public TY_Quarvo,
                              public IQuarvoObjectTypeDefinitionsCache,
                              public IQuarvoObjectLoader {
    QUARVO_CLASS(TYClass_DBData_Object, TY_Quarvo)
    void InitRuntime() override;
    void DoneRuntime() override;

    // The objects cache and the definitions cache, as run-time children;
    // only editors and comparisons keep them.
    void InitQuarvoObjectsCache();
    TYClass_QuarvoObjectsCache* ObjectsCache() const { return FObjectsCache.get(); }

    // ---- IQuarvoObjectTypeDefinitionsCache ----
    void ObjectTypeDefinitionsCache_Clear() override;
    QString ObjectTypeDefinitionsCache_Add(const TYClass_ObjectTypeDefinitions& ADefinitions,
                                           TObjectTypeDefinitionsCacheOptions AOptions) override;
    TYClass_ObjectTypeDefinitions* ObjectTypeDefinitionsCache_Find(const QString& AKey) const override;
    // New whenever the cache is cleared or made again.
    quint64 ObjectTypeDefinitionsCache_Stamp() const override { return FDefinitionsStamp; }

    // ---- IQuarvoObjectLoader ----
    void LoadQuarvoObject(TYClass_QuarvoObject& AObject, TYClass_Database* ADatabase,
                          const QString& AProjectID, quint32 AObjectID, const TLTO_TabSet& ALoadSet,
                          const TLTO_TabSet& ASkipSet, TObjectLoadOptions AOptions,
                          const QString& AUnitSystem) override;

    // Fills the empty object from the database: an empty load set reads
    // every table type, the skip set leaves types out (type 10 in both
    // sets is read). Any failure raises EQuarvoError with the line 2014
    // added; the object is then partly filled and the caller frees it.
    void OBJECT_LoadData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                         const QString& AProjectID, qint32 AObjectID, const TLTO_TabSet& ALoadTabs,
                         const TLTO_TabSet& ASkipTabs, TObjectLoadOptions AOptions,
                         const QString& AUnitSystem);
    // One object of OBJECT_LoadDataSet: the empty object and its keys.
    struct TObjectLoadRequest {
        TYClass_QuarvoObject* Object = nullptr;
        QString ProjectID;
        qint32 ObjectID = 0;
    };
    // Fills each empty object as OBJECT_LoadData does without a unit
    // system, with the same result, but reads the register rows of the
    // objects not registered yet and the rows of the tables the objects
    // share a structure of (the objects of one shared copy of a type's
    // definitions, oblopt_ShareObjectTypeDefinitions) with one statement a
    // batch of objects (TYDOBASDatabase::SQL_ObjectIDBatches). An object
    // with class data or sequence values to read, a single record to load
    // or asked for twice has its tables read alone. Any failure raises as
    // OBJECT_LoadData; every object is then partly filled.
    void OBJECT_LoadDataSet(TYClass_Database& ADatabase, const std::vector<TObjectLoadRequest>& ARequests,
                            const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                            TObjectLoadOptions AOptions);
    // What the load does first for the object's type (its rows and tables
    // in the database, its dictionaries as the options ask); a load with
    // oblopt_ObjectTypePrepared leaves it to the caller.
    void OBJECT_PrepareLoadObjectType(TYClass_Database& ADatabase, const QString& AObjectType,
                                      const QString& AProjectID, TObjectLoadOptions AOptions);
    void OBJECT_LoadData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                         const QString& AProjectID, qint32 AObjectID, const TLTO_TabSet& ALoadTabs,
                         const TLTO_TabSet& ASkipTabs);
    void OBJECT_LoadData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                         const QString& AProjectID, qint32 AObjectID);
    // The data-sequence values when they were left out; nothing when loaded.
    void OBJECT_CheckLoadDataSeqData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject);
    void OBJECT_RefreshGeneralDataFromDatabase(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject);
    void OBJECT_MarkLockedINV(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                              TPJO_LockInvMode AMode);

    // ---- Object-type defaults: an object of the type with ID 9999 in the
    // "DEF_" tables of its general data, per project (per user in a
    // database with unique location IDs). ----
    // Loads them into an empty object; whether rows were found (any failure: false).
    bool LOCDEF_LoadDefaults(TYClass_Database& ADatabase, const QString& AProjectID,
                             const QString& AObjectDescriptor, TYClass_QuarvoObject& AObject);
    // The object's general-data values from field 2 on become the default
    // values of the database's definitions.
    void LOCDEF_SetDefaults(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject);
    // Makes the type's defaults current for the project, once per project.
    void LOCDEF_GetDefaults(TYClass_Database& ADatabase, const QString& AObjectDescriptor,
                            const QString& AProjectID);
    void LOCDEF_NeedDefaults(TYClass_Database& ADatabase, const QString& AObjectDescriptor,
                             const QString& AProjectID);

    // The table reader over the pool ("LOC_" or "DEF_"); whether any table had rows.
    bool ReadObjectTables(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject, const QString& APool,
                          const TLTO_TabSet& ASkipTabs, const TLTO_TabSet& ALoadTabs);

    // ---- Saving (TY_DBData_Object_Save.cpp) ----
    // Writes the changed tables, the register rows, history, data-sequence
    // and class-data blobs in one unit of work: a failure leaves the
    // database as it was, raises EQuarvoError with the line 2017 and keeps
    // the database's LastSaveObjectFailed set. A read-only object or
    // project raises 2624 before anything is written.
    void OBJECT_SaveData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                         TPJO_SaveLOCOptions AOptions);
    // The same, with a check that runs first inside the unit of work (before
    // anything is written): an exception it raises rolls the unit back.
    void OBJECT_SaveData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                         TPJO_SaveLOCOptions AOptions, const std::function<void()>& AInUnitCheck);
    // The object's row of the location register (tecmd_insert or
    // tecmd_update, keyed by INVID); a failure raises 10132 with the table.
    void OBJECT_LOCREGCmd(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                          TYDO_ExecuteCommandType AAction);
    // One record of one object table at once; nothing for a table saved by
    // replacement or a table the object type does not define.
    void OBJECT_RecordAction(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                             TYClass_Table& ATable, TYClass_Record& ARecord, TYDO_ExecuteCommandType AAction,
                             const QString& APool);
    // The table writer over the pool ("LOC_" or "DEF_"): the changed tables
    // of the core structures whose type is in the filter (all for an empty
    // one). Runs inside the caller's unit of work; whether class data of
    // class 1270 was written (the caller then records the version).
    bool WriteObjectTables(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject, const QString& APool,
                           TPJO_SaveLOCOptions AOptions, const TLTO_TabSet& ATypeFilter);
    // The writes of a save inside the caller's unit (the register row when
    // marked, then the tables), and what follows its commit.
    bool SaveObjectInUnit(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                          TPJO_SaveLOCOptions AOptions);
    void AfterObjectSaved(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                          bool AGroundDescriptionWritten);

    // ---- Creating and deleting (TY_DBData_Object_Create.cpp) ----
    // A new object of the type in the project, its register row and, with
    // ADoInitialInsert, its tables, in one unit of work; returns its ID. An
    // empty project ID draws a unique location ID (project and object).
    // Raises EQuarvoError with 2013 added (2011 for a project closed to new
    // objects, 2012 when the project holds 9998 objects).
    qint32 OBJECT_New(TYClass_Database& ADatabase, const QString& AObjectTypeDesc, QString& AProjectID,
                      bool AWithLink, const QString& AInv, const QString& AInvT, bool ADoInitialInsert);
    qint32 OBJECT_New(TYClass_Database& ADatabase, const QString& AObjectTypeDesc, QString& AProjectID);
    qint32 OBJECT_NewToProject(TYClass_Database& ADatabase, const QString& AObjectTypeDesc,
                               const QString& AProjectID);
    // Every row of the object, its measurements (not with
    // doopt_WithoutMeasurements) and documents, in one unit of work. A
    // write-protected object or project raises 2618; any failure 2029 and
    // leaves the object whole.
    void OBJECT_Delete(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID,
                       quint32 AOptions);
    // Many objects of one project in one unit of work, set-based: the
    // register rows of the chosen objects read in batches, then per batch
    // one DELETE per table over the batch's IDs (ABatchSize IDs, 0: 500,
    // below the list limit of every supported system), with one
    // progress window whose cancel is asked once per batch. Objects that
    // are write-protected or read-only, or whose type keeps its records,
    // are kept; an ID without a register row has nothing left and counts
    // as deleted. All or nothing: a failure raises 2029 and a cancel
    // returns Cancelled with nothing deleted, both leaving every object
    // whole. A project closed to deletions raises 2618.
    struct TDeleteObjectsResult {
        QList<qint32> Deleted;
        QList<qint32> Kept;
        bool Cancelled = false;
    };
    TDeleteObjectsResult OBJECT_DeleteObjects(TYClass_Database& ADatabase, const QString& AProjectID,
                                              const QList<qint32>& AObjectIDs, quint32 AOptions,
                                              int ABatchSize = 0);
    // The project's register entry and every row of it, in one unit of
    // work; a failure raises 2032 and leaves the project whole.
    void PROJECT_Delete(TYClass_Database& ADatabase, const TYClass_ProjectParams& AProjectParams);

    // The register row's key inside the open unit of work: the project's
    // next free LOCID (2012 beyond 9998), or with an empty project a unique
    // location ID, which sets AProjectID. The row is written with AStamp, a
    // new one (TYClass_Database::OBJECT_NewLOCStamp, before the unit: it
    // may add the register's columns).
    static qint32 OBJECT_InsertRegisterKey(TYClass_Database& ADatabase, QString& AProjectID,
                                           const QString& AObjectType, const TObjectLOCStamp& AStamp);
    // The object's stamp is the new row's.
    static void SetObjectStamp(TYClass_QuarvoObject& AObject, const TObjectLOCStamp& AStamp);
    // The columns (",CHGCOUNT,QUARVOGUID") and values of a new register
    // row's insert for the parts the stamp has.
    static void AddStampToInsert(const TObjectLOCStamp& AStamp, QString& AColumns, QString& AValues,
                                 QVariantMap& AParams);

    // ---- Copying (TY_DBData_Object_Copy.cpp) ----
    // The object under a new key in the destination (an empty project: a
    // unique location ID; an object ID below 1: the next free one), saved
    // with history in one unit of work; returns its ID. A failure leaves
    // nothing of it and raises with the line 2035 (the long name).
    qint32 OBJECT_InsertCopy(TYClass_Database& ADestination, TYClass_QuarvoObject& AObject,
                             TFormulaCalculationOptions AFormulaOptions, quint32 AAddOptions,
                             qint32 AObjectID, const QString& AProjectID);
    // The copy, then (with a source and no cancel) its measurements. The
    // copy's ID goes to ACopyID as soon as it is registered, so that a
    // caller whose measurement copy failed knows the copy stands. With
    // AInCallersUnit the caller holds a unit of work around the call (the
    // copy's own unit becomes a savepoint) and the cancel flag is not asked:
    // the caller decides between objects, so no object is left half copied.
    qint32 OBJECT_Add(TYClass_Database* ASource, TYClass_Database& ADestination,
                      TYClass_QuarvoObject& AObject, const QString& ADestinationProjectID, quint32 AOptions,
                      TFormulaCalculationOptions AFormulaOptions, const QStringList& ASourceObjectTypes,
                      qint32* ACopyID = nullptr, bool AInCallersUnit = false);
    // Every location of the project but geotechnical results, each with
    // its measurements in one unit of work on the destination, without the
    // layer versions named; false after a cancel. ACopied counts the
    // locations stored so far. A failure of the k-th location raises with
    // the lines 2035 (its position and name) and 1441 (the count stored of
    // the listed); the locations before it stay whole, nothing of it stays.
    bool PROJECT_CopyObjects(TYClass_Database& ASource, TYClass_Database& ADestination,
                             const QString& ASourceProjectID, const QString& ADestinationProjectID,
                             quint32 AOptions, const QStringList& ARemoveLayerVersions = {},
                             int* ACopied = nullptr);
    // PROJECT_CopyObjects, then the defaults and the project's queries;
    // ACopied as there.
    void PROJECT_Copy(TYClass_Database& ASource, TYClass_Database& ADestination,
                      const QString& ASourceProjectID, const QString& ADestinationProjectID,
                      const QStringList& AObjectTypes, const QStringList& ARemoveLayerVersions,
                      quint32 AOptions, int* ACopied = nullptr);
    void PROJECT_CopyToSendData(TYClass_Database& ASource, TYClass_Database& ADestination,
                                const TYClass_ProjectParams& ASourceProject, quint32 AOptions);

    // ---- Defaults, batch updates and reads (TY_DBData_Object_Defaults.cpp) ----
    // The key of the stored defaults: the project, or in a database with
    // unique location IDs the user ("000000" without a name).
    static QString LOCDEF_DefaultsKey(TYClass_Database& ADatabase, const QString& AProjectID);
    // Takes the object's general data as the type's defaults; with
    // AWithStore they are stored too.
    void LOCDEF_SetDefaults(TYClass_Database& ADatabase, const QString& AProjectID,
                            TYClass_QuarvoObject& AObject, bool AWithStore);
    // The object's general data as the stored defaults (object 9999 of the
    // defaults key), replacing the stored ones in one unit of work.
    void LOCDEF_StoreDefaults(TYClass_Database& ADatabase, const QString& AProjectID,
                              TYClass_QuarvoObject& AObject);
    // The types whose defaults are another type's last values; false for
    // any other type (nothing done).
    bool LOCDEF_TakeDefaultsFromOtherType(TYClass_Database& ADatabase, const QString& AObjectDescriptor,
                                          const QString& AProjectID);
    // The first defaults of a project from its parameters; failures are ignored.
    void LOCDEF_PrepareFirstY1BORLOGDefaults(TYClass_Database& ADatabase,
                                             const TYClass_ProjectParams& AProjectParams);
    void LOCDEF_PrepareFirstZIRVDefaults(TYClass_Database& ADatabase,
                                         const TYClass_ProjectParams& AProjectParams,
                                         const QString& AObjectDescriptor);
    // Each type's defaults until a cancel; a type that fails is skipped.
    void LOCDEF_CopyDefaults(TYClass_Database& ASource, TYClass_Database& ADestination,
                             const QString& ASourceProjectID, const QString& ADestinationProjectID,
                             const QStringList& AObjectTypes);
    // Lines "FIELD=value" set with override; a line without "=" empties the
    // field it names. Saved with history.
    void OBJECT_ReplaceObjectGeneralData(TYClass_Database& ADatabase, const QString& AProjectID,
                                         qint32 AObjectID, const QStringList& AReplaces);
    void OBJECT_ReplaceZARVIEGeneralData(TYClass_Database& ADatabase,
                                         const TYClass_ProjectParams& AProjectParams);
    // The object's formulas recalculated and saved with history under the
    // processing token; the formulas' service must be installed.
    void OBJECT_CalculateFormulas(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID);
    // The ground descriptions of the layer table's class object generated
    // and saved under the processing token; false (nothing saved) without one.
    bool OBJECT_CalculateDadoRivu(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID,
                                  bool AOverwriteUser);
    void OBJECT_ConvertSndToBlob(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID);
    QString OBJECT_GetGUID(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID);
    // With AObjectID -1 the project's distinct layer groups, loading no object.
    // The names of the location (1), its filters (2) or samples (3; with a
    // sample type number only the samples of that kind).
    void OBJECT_ReadMesPointNames(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID,
                                  int AInvTypeRegType, qint32 ASampleTypeNumber, QStringList& AINVIDs,
                                  QStringList& AINVIDNames, TMesPointNameListType AListType);
    // Geotechnical result objects of the type (loaded objects, or copies of
    // their class objects); every value bound.
    void MORVEL_ReadObjects(TYClass_Database& ADatabase, const QString& AProjectID,
                            const QString& ADescriptor, std::vector<QuarvoPtr<TY_Quarvo>>& AObjects,
                            qint32 AMorvelObjectOpt, const QString& AObjectGUID, bool AQuarvoObjectsInResult);
    bool MORVEL_HasResultObject(TYClass_Database& ADatabase, const QString& AResultGUID);
    QString OBJECT_ReadSEP3LayerVersions(TYClass_Database& ADatabase, const QString& AProjectID,
                                         qint32 AObjectID, QStringList& AVersionList,
                                         const QString& AIdentFieldName);

private:
    // The structures a load reads rows of, and whether class data and the
    // sequences' values are to be read after them; marks the table types
    // the object loads.
    struct TTablesToRead {
        std::vector<const TYClass_TableStructure*> Rows;
        bool DeferredValues = false;
        bool ClassData = false;
    };
    TTablesToRead TablesToRead(TYClass_QuarvoObject& AObject, const TLTO_TabSet& ASkipTabs,
                               const TLTO_TabSet& ALoadTabs);
    // The object's empty table of the structure, made anew, and the order
    // its rows are read in; null for a defaults table the database lacks.
    TYClass_Table* NewStructureTable(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                     const TYClass_TableStructure& AStructure, const QString& APool,
                                     QString& AOrder);
    static void CheckLoadProcedure(TYClass_Database& ADatabase);
    // A load up to its tables: the register item, the type's preparation,
    // the definitions and the register row's stamp. ACountsRead holds the
    // stamps a set load has just read, by project and object ID.
    void BeginObjectLoad(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                         const QString& AProjectID, qint32 AObjectID, TObjectLoadOptions AOptions,
                         const QString& AUnitSystem,
                         const QHash<std::pair<QString, qint32>, TObjectLOCStamp>* ACountsRead);
    // A load after its tables.
    void FinishObjectLoad(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                          const TLTO_TabSet& ASkipTabs, TObjectLoadOptions AOptions,
                          const QString& AUnitSystem);
    bool ReadStructureRows(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                           const TYClass_TableStructure& AStructure, const QString& APool,
                           const QString& ACondition, const QVariantMap& AParams);
    void ReadClassData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                       const TYClass_TableStructure& AStructure, const QString& APool,
                       const QString& ACondition, const QVariantMap& AParams);
    void ReadDataSequenceBlobs(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject);
    void PrepareFirstObjectDefaults(TYClass_Database& ADatabase, const QString& AObjectTypeDesc,
                                    const QString& AProjectID);
    void LOCDEF_PrepareFirstDefaults(TYClass_Database& ADatabase, const TYClass_ProjectParams& AProjectParams,
                                     const QString& AObjectDescriptor, bool AY1BORLOG);

    QuarvoPtr<TYClass_QuarvoObjectsCache> FObjectsCache;
    QuarvoPtr<TYClass_ObjectTypeDefinitionsCache> FDefinitionsCache;
    // The key of the shared copy of a type's definitions
    // (oblopt_ShareObjectTypeDefinitions), by the type's descriptor in upper
    // case, with the definitions and the type it was copied from: a type the
    // database's definitions hold anew is copied anew.
    struct TSharedTypeKey {
        const TYClass_ObjectTypeDefinitions* Source = nullptr;
        const TY_Quarvo* SourceType = nullptr;
        QString Key;
    };
    QHash<QString, TSharedTypeKey> FSharedTypeKeys;
    quint64 FDefinitionsStamp = NewObjectTypeDefinitionsCacheStamp();
    // The types prepared once (oblopt_PrepareObjectTypeOnce), by descriptor
    // in upper case and the options that change a preparation.
    QSet<QString> FPreparedTypes;
    QString SharedObjectTypeKey(const TYClass_ObjectTypeDefinitions& ASource, const QString& AObjectType);
};
