// The object data access: loading a location from its database into an
// empty TYClass_QuarvoObject (OBJECT_LoadData), the data-sequence values on
// demand, the refresh of the general data and the lock marks of measuring
// points that hold data. One service object per operation, or one kept
// beside an editor with its objects cache (InitQuarvoObjectsCache).
#pragma once

#include "core/TY_Quarvo.h"
#include "model/objects/IQuarvoObjectTypeDefinitionsCache.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

class TYClass_Database;
class TYClass_ObjectTypeDefinitionsCache;
class TYClass_TableStructure;

enum TObjectTypeRegisterOption : quint8 {
    otrop_MustExist = 0,
    otrop_WithoutLoadingDictionaries = 1,
    otrop_LoadTabsDictionaries = 2,
};
enum TPJO_LockInvMode : quint8 { lim_OnLoad = 0, lim_OnRuntime = 1 };

class TYClass_DBData_Object : public TY_Quarvo, public IQuarvoObjectTypeDefinitionsCache, public IQuarvoObjectLoader {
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

    // ---- IQuarvoObjectLoader ----
    void LoadQuarvoObject(TYClass_QuarvoObject& AObject, TYClass_Database* ADatabase, const QString& AProjectID,
                          quint32 AObjectID, const TLTO_TabSet& ALoadSet, const TLTO_TabSet& ASkipSet,
                          TObjectLoadOptions AOptions, const QString& AUnitSystem) override;

    // Fills the empty object from the database: an empty load set reads
    // every table type, the skip set leaves types out (type 10 in both
    // sets is read). Any failure raises EQuarvoError with the line 2014
    // added; the object is then partly filled and the caller frees it.
    void OBJECT_LoadData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject, const QString& AProjectID,
                         qint32 AObjectID, const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                         TObjectLoadOptions AOptions, const QString& AUnitSystem);
    void OBJECT_LoadData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject, const QString& AProjectID,
                         qint32 AObjectID, const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs);
    void OBJECT_LoadData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject, const QString& AProjectID,
                         qint32 AObjectID);
    // The data-sequence values when they were left out; nothing when loaded.
    void OBJECT_CheckLoadDataSeqData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject);
    void OBJECT_RefreshGeneralDataFromDatabase(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject);
    void OBJECT_MarkLockedINV(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject, TPJO_LockInvMode AMode);

    // ---- Object-type defaults: an object of the type with ID 9999 in the
    // "DEF_" tables of its general data, per project (per user in a
    // database with unique location IDs). ----
    // Loads them into an empty object; whether rows were found (any failure: false).
    bool LOCDEF_LoadDefaults(TYClass_Database& ADatabase, const QString& AProjectID, const QString& AObjectDescriptor,
                             TYClass_QuarvoObject& AObject);
    // The object's general-data values from field 2 on become the default
    // values of the database's definitions.
    void LOCDEF_SetDefaults(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject);
    // Makes the type's defaults current for the project, once per project.
    void LOCDEF_GetDefaults(TYClass_Database& ADatabase, const QString& AObjectDescriptor, const QString& AProjectID);
    void LOCDEF_NeedDefaults(TYClass_Database& ADatabase, const QString& AObjectDescriptor, const QString& AProjectID);

    // The table reader over the pool ("LOC_" or "DEF_"); whether any table had rows.
    bool ReadObjectTables(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject, const QString& APool,
                          const TLTO_TabSet& ASkipTabs, const TLTO_TabSet& ALoadTabs);

private:
    bool ReadStructureRows(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                           const TYClass_TableStructure& AStructure, const QString& APool, const QString& ACondition,
                           const QVariantMap& AParams);
    void ReadClassData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                       const TYClass_TableStructure& AStructure, const QString& APool, const QString& ACondition,
                       const QVariantMap& AParams);
    void ReadDataSequenceBlobs(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject);

    QuarvoPtr<TYClass_QuarvoObjectsCache> FObjectsCache;
    QuarvoPtr<TYClass_ObjectTypeDefinitionsCache> FDefinitionsCache;
};
