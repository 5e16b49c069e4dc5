// The domain object: one location (borehole, well, measuring point,
// sounding) of one object type in memory with all of its data tables.
// Loading and saving, graphics, editors, exports and conversions all work on
// one instance. Its operations come in families named by prefix:
//   TY_QuarvoObject.cpp             the object, its definitions, RUNTIME_, the stream
//   TY_QuarvoObject_Tables.cpp      TABLES_ (creating, finding and naming tables)
//   TY_QuarvoObject_Copy.cpp        TABLES_Assign..., TABLES_ReplaceCodes
//   TY_QuarvoObject_Categories.cpp  CATTABS_, TTABS_ (category tables and versions)
//   TY_QuarvoObject_GeneralData.cpp GENDATA_
//   TY_QuarvoObject_Invid.cpp       INVID_, TRC_, the two INVID operations of TABLES_
//
// Definitions: the object either owns a copy of its object-type definitions
// (child 2) or, once an objects cache shares them, refers to them by the key
// in Params (property 5) and finds them through the nearest owner that
// implements IQuarvoObjectTypeDefinitionsCache, on every call: a kept
// pointer would outlive the cache that frees them.
#pragma once

#include "core/TQuarvoParentWay.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDefs.h"  // display texts: TLTO_BuildFieldListOptions
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/table/IQuarvoObject.h"
#include "model/dictionaries/grounddescriptions/IUGLObjectHost.h"
#include "model/objects/IQuarvoObjectTypeDefinitionsCache.h"
#include "model/objects/TObjectTypeGWaterCalculations.h"  // display texts
#include "model/objects/TQuarvoObjectLayerQueryInfo.h"    // display texts

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <functional>
#include <memory>

class TSVO_LOCOBJ;
class TSVO_SEPFltr;
class TSVO_SEPFltrs;
class TYClass_DataSeqImportFilter;
class TYClass_Database;
class TYClass_DataSequenceTypesHolder;
class TYClass_FieldDef;
class TYClass_IDList;
class TYClass_ObjectType;
class TYClass_ObjectTypeDefinitions;
class TYClass_QuarvoObject;
class TYClass_QuarvoObjectParams;
class TYClass_Record;
class TYClass_Table;
class TYClass_Tables;
class TYClass_TableStructure;
class TObjectTypeDataStructures;
// display texts
class TLTO_CalculatedLocTypeVars;
class TQuarvoTranslateCOREProducer;
class TSVO_GWaterPics;
class TSVO_LayerPics;
class TSVO_LayerTexts;
class TYClass_QuarvoTree;
class TYClass_QuarvoTreeNode;
class QPainter;
class QRect;
struct TConsistencyRef;

// ---- Categories of numbered groups of records ---------------------------------------------

enum TCategorieTableType : quint8 {
    CatT_Piezometer = 0,
    CatT_DataSequence = 1,
    CatT_LayerDescription = 2,
    CatT_Pumpingtest = 3,
    CatT_SaveWellDesign = 4,
};
inline constexpr int kCategorieTableTypeCount = 5;

// One constant row per category: the master (register) table with one record
// per group and the detail table holding the records of all groups.
struct TCategorieTableDef {
    int MasterTableType;
    const char* MasterTableIDField;
    int DetailTableType;  // -1: none
    const char* DetailTableIDField;
    const char* DetailTablePrefix;
    quint16 ConfirmDeleteText;
    quint16 ConfirmDeleteTitle;
};
const TCategorieTableDef& CategorieTableDef(TCategorieTableType ACategory);

// The list kinds of data sequences.
enum TSVO_SndListType : quint8 { sndlt_all = 0, sndlt_pcpt = 1, sndlt_dp = 2, sndlt_gds = 3 };

enum TObjectLinkType : quint8 { ltNotLinked = 0, ltLocLinked = 1, ltFilLinked = 2, ltPrbLinked = 3 };

// A set of table types 0..255.
using TLTO_TabSet = std::bitset<256>;

// The message of the layer-description parser while layers are validated.
using TQuarvoMessageEvent = std::function<void(TYClass_QuarvoObject*, const QString&)>;

// ---- Enumerable views of the tables --------------------------------------------------------

// Steps through a table collection (possibly absent) in order: MoveNext,
// then Current; usable in a range-for as well.
class TObjectTablesEnumerator {
public:
    explicit TObjectTablesEnumerator(const TYClass_Tables* ATables) : FTables(ATables) {}
    bool MoveNext();
    TYClass_Table* Current() const;
    TYClass_Table* GetCurrent() const { return Current(); }

private:
    const TYClass_Tables* FTables;
    int FIndex = -1;
};
using TObjectDataTablesEnumerator = TObjectTablesEnumerator;
using TObjectDetailTablesEnumerator = TObjectTablesEnumerator;

class TObjectTablesRange {
public:
    struct Sentinel {};
    class Iterator {
    public:
        explicit Iterator(TObjectTablesEnumerator E) : FEnumerator(E) { FAtEnd = !FEnumerator.MoveNext(); }
        TYClass_Table* operator*() const { return FEnumerator.Current(); }
        Iterator& operator++()
        {
            FAtEnd = !FEnumerator.MoveNext();
            return *this;
        }
        bool operator!=(Sentinel) const { return !FAtEnd; }

    private:
        TObjectTablesEnumerator FEnumerator;
        bool FAtEnd = true;
    };
};

// The object's data tables in order.
class TObjectDataTables {
public:
    explicit TObjectDataTables(const TYClass_QuarvoObject* AObject) : FObject(AObject) {}
    TObjectDataTablesEnumerator GetEnumerator() const;
    TObjectTablesRange::Iterator begin() const { return TObjectTablesRange::Iterator(GetEnumerator()); }
    TObjectTablesRange::Sentinel end() const { return {}; }

private:
    const TYClass_QuarvoObject* FObject;
};

// The temporary tables of one category, empty while its set does not exist.
class TObjectDetailTables {
public:
    explicit TObjectDetailTables(const TYClass_QuarvoObject* AObject) : FObject(AObject) {}
    TCategorieTableType Category = CatT_LayerDescription;
    TObjectDetailTablesEnumerator GetEnumerator() const;
    TObjectTablesRange::Iterator begin() const { return TObjectTablesRange::Iterator(GetEnumerator()); }
    TObjectTablesRange::Sentinel end() const { return {}; }

private:
    const TYClass_QuarvoObject* FObject;
};

// The SEP filters the writer uses (not owned): the start-up installs the set
// it loaded from "IMEXFLTR.SYS"; null for none.
void SetQuarvoSEPFilters(const TSVO_SEPFltrs* AFilters);
const TSVO_SEPFltrs* QuarvoSEPFilters();

// ---- The object ------------------------------------------------------------------------------

// Params: the identity (child 1).
// OwnDefinitions: the object's own copy of the object-type definitions
//   (child 2); absent once the object uses shared definitions.
// DataTables: one table per table structure in use (child 3).
#define TYClass_QuarvoObject_ITEMS(X)                                                                        \
    X(CHILD, 1, TYClass_QuarvoObjectParams, Params, "Params")                                                \
    X(CHILD_NEW_OR_STORED, 2, TYClass_ObjectTypeDefinitions, OwnDefinitions, "QuarvoObjectDefinitions")      \
    X(CHILD, 3, TYClass_Tables, DataTables, "DataTables")

class TYClass_QuarvoObject : public TY_Quarvo,
                             public IQuarvoObject,
                             public IQuarvoStream,
                             public IUGLObjectHost {
    QUARVO_CLASS(TYClass_QuarvoObject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoObject)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // "Quarvo20-LOCOBJ" 1.1 under the older format's root ID 2000.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Version Hi 0 is the older tree (it carries the same identifier), read
    // under the stream's old string setting and converted; Hi 1 loads as
    // every object does, then the definitions check their structures. A
    // failure raises (1631 for a damaged stream, 1627 for a newer one, 3208
    // for a class not registered) and leaves the object empty.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Tab_Language of the general-data structure; 0 without one.
    qint32 GetLanguageID() const override;
    void TreeViewUI_CreateChildNodes() override;

    // ---- Creation kinds (each a run-time object: the parent is only recorded) ----
    static QuarvoPtr<TYClass_QuarvoObject> Database_Create(TYClass_Database* AParentDatabase);
    static QuarvoPtr<TYClass_QuarvoObject> Graphic_Create(TY_Quarvo* AParentGraphic);
    // An object of the pseudo type "%SYSLTPG" that carries the system
    // variables of translations: project "030164", object 9999.
    static QuarvoPtr<TYClass_QuarvoObject> TranslateSysVars_Create();
    static QuarvoPtr<TYClass_QuarvoObject> Empty_Create();

    // ---- Run-time state (never stored) ----
    struct TRuntime {
        QString YOMClassName;
        QString CreateDate;
        qint32 LocRegOptions = 0;
        TLTO_TabSet LoadedTableTypes;
        QString LoadSingleTableDescriptor;
        qint32 LoadSingleTableRecordID = 0;
        bool AnyDataChangeDetected = false;
        bool DataSeqDataLoaded = false;
        bool LocRegUpdate = false;
        // The register row's change counter and GUID as the object was
        // loaded or last saved: -1 for an empty counter (or none: the
        // register had no such column yet, or the object was not loaded), an
        // empty GUID for none; whether the register had both columns. A save
        // goes on only while the row still holds both
        // (TY_DBData_Object_Save.cpp).
        qint32 ChangeCount = -1;
        QString RegisterGUID;
        bool RegisterStampColumns = false;
        bool LastLayerDepthChecked = false;
        TQuarvoMessageEvent OnParserMessage;
        QString REM_LoadTK25, REM_LoadARFACHExt, REM_LoadARNUM;
        double REM_CurrentXCoord = 0, REM_CurrentYCoord = 0, REM_CurrentZCoordB = 0;
        bool REM_MELTO_CalcGemError = false;
    } Runtime;

    // Where the search for the definitions cache starts; null: the object
    // itself. Not owned; freeing it leaves the object without a holder.
    TY_Quarvo* ObjectTypeDefinitionsCacheHolder() const;
    void SetObjectTypeDefinitionsCacheHolder(TY_Quarvo* AHolder);
    TObjectDataTables& ObjectDataTables() const { return *FObjectDataTables; }
    TObjectDetailTables& ObjectDetailTables() const { return *FObjectDetailTables; }
    // The design-profile editing table ("$DPSTRUC"), owned; null until the
    // object is prepared. Made at its first use after that: most objects
    // (a drawing's, an overview's) never edit a design profile.
    TYClass_Table* EditDesignProfileTable() const;
    // The temporary table set of a category; null until it is built.
    TYClass_Tables* CategorieTables(TCategorieTableType ACategory) const
    {
        return FCategorieTables[ACategory].get();
    }

    // ---- Derived properties ----
    // The definitions in effect: the own ones, else those of the cache key;
    // raises an internal error when neither is there.
    TYClass_ObjectTypeDefinitions* QuarvoObjectDefinitions() const;
    // The first object type of the definitions; null when there is none.
    TYClass_ObjectType* ObjectType() const;
    QString ObjectDescriptor() const;
    QString ObjectTypeNameUILocalized() const;
    QString ObjectTypeNameIPLocalized() const;
    qint32 ObjectID() const;
    QString ProjectID() const;
    bool ObjectReadOnly() const { return (Runtime.LocRegOptions & 1) != 0; }
    bool IsSEP3() const;
    TObjectLinkType ObjectLinkType() const;
    TObjectTypeDataStructures ObjectTypeCoreStructures(int ATableType = -1) const;
    TObjectTypeDataStructures ObjectTypeDataStructures(int ATableType = -1) const;

    // Frees the own definitions (shared mode).
    void ClearObjectTypeDefinitionsInstance();
    // Moves the object to shared definitions: the own ones go into the
    // nearest cache above AHolder (or the object), property 5 gets the key,
    // the own copy is freed and the tables refer to their structures by
    // descriptor. Raises an internal error when no owner offers a cache.
    void ShareObjectTypeDefinitions(TY_Quarvo* AHolder);
    // Tables whose structure the shared definitions hold keep only its
    // descriptor; every other table keeps (or gets) none shared.
    void CacheDataTableStructures();

    // ---- IQuarvoObject ----
    // Only in shared mode with a reachable cache: TABLES_FindDataStructure.
    TYClass_TableStructure* FindStructure(const QString& Descriptor) const override;
    // Raises an internal error for arguments of other classes than record,
    // table and ID list (the list may be null).
    void GENDATA_UpdateRecordFromGrid(TY_Quarvo* ARecord, TY_Quarvo* ATable, TY_Quarvo* AFieldList) override;

    // ---- IUGLObjectHost ----
    QList<TUGLSampleRecord> PrepareSampleINVIDs(const QStringList& Kinds) override;
    const TYClass_FieldDef* FindDefinitionsCoreField(const QString& TableDescriptor,
                                                     const QString& FieldName) const override;
    void MarkTableUpdated(const QString& TableDescriptor) override;

    // ---- RUNTIME_ ----
    // ATempTablesAfterRead: the caller makes the temporary table sets once
    // it has read the tables (RUNTIME_PrepareTempTables), as a load does, so
    // that they are not made here first for empty tables.
    void RUNTIME_InitialisationLoadFromProject(const QString& AProjectID, qint32 AObjectID,
                                               qint32 ARegisterOptions, const QString& ACreateDate,
                                               const QString& AObjectTypeDesc,
                                               const TYClass_ObjectTypeDefinitions& ASource,
                                               bool ATempTablesAfterRead = false);
    // As RUNTIME_InitialisationLoadFromProject, with the definitions of the
    // cache key that AHolder (or an owner above it) keeps instead of a copy
    // of its own; raises an internal error when they are not there.
    void RUNTIME_InitialisationLoadFromProjectShared(const QString& AProjectID, qint32 AObjectID,
                                                     qint32 ARegisterOptions, const QString& ACreateDate,
                                                     TY_Quarvo* AHolder, const QString& AKey,
                                                     bool ATempTablesAfterRead = false);
    void RUNTIME_InitialisationNewInProject(const QString& AProjectID, qint32 AObjectID,
                                            const QString& AObjectTypeDesc,
                                            const TYClass_ObjectTypeDefinitions& ASource);
    void RUNTIME_Initialisation(const QString& AProjectID, qint32 AObjectID, const QString& AObjectTypeDesc,
                                const TYClass_ObjectTypeDefinitions& ASource);
    // Project "030164", object 9999: an object that stands for no stored location.
    void RUNTIME_Initialisation(const TYClass_ObjectTypeDefinitions& ASource, const QString& AObjectTypeDesc);
    void RUNTIME_Prepare();
    void RUNTIME_PrepareTempTables();
    // While one lives, the structure of a table type is searched in the
    // definitions once and then remembered: a load asks for the same few
    // types dozens of times. The definitions must not change while it lives;
    // the steps that change them drop what was remembered.
    class TStructureSearchScope {
    public:
        explicit TStructureSearchScope(const TYClass_QuarvoObject& AObject);
        ~TStructureSearchScope();
        TStructureSearchScope(const TStructureSearchScope&) = delete;
        TStructureSearchScope& operator=(const TStructureSearchScope&) = delete;

    private:
        const TYClass_QuarvoObject& FObject;
    };
    void RUNTIME_PrepareEditDesignProfileTable();
    void RUNTIME_PrepareClassObjects(bool ACopy);
    void RUNTIME_SpecialInitsAfterLoad();
    bool RUNTIME_CanDeleteFromDatabase() const;
    // Adds a structure to the object's own type for a graphic; null when the
    // definitions refuse it.
    TYClass_TableStructure*
    OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(const QString& ATableDesc, const QString& ADisplayName,
                                                    quint32 AOptions, quint16 ALanguage, quint16 ATableType);

    // ---- Shared operations ----
    TYClass_Database* GetParentDatabase() const;
    bool HasParentDatabase() const { return GetParentDatabase() != nullptr; }
    // The object owner of the parent database's connection, else the login
    // name in upper case; empty without a parent database.
    QString GetObjectOwner() const;

    // ==== TABLES_ (TY_QuarvoObject_Tables.cpp) ====
    TYClass_TableStructure* TABLES_FindDataStructure(const QString& ADescriptor) const;
    TYClass_TableStructure* TABLES_FindDataStructure(int ATableType, bool AIgnoreInvisible = false) const;
    QString TABLES_FindDataStructureDesc(int ATableType, bool AIgnoreInvisible = false) const;
    bool TABLES_HasDataStructure(int ATableType, bool AIgnoreInvisible = false) const;
    bool TABLES_HasDataStructure(const QString& ADescriptor) const;
    quint16 TABLES_FindDataStructureType(const QString& ADescriptor) const;
    TYClass_TableStructure* TABLES_FindGenDataStructure() const;
    bool TABLES_HasStructuresWithTableClassData() const;
    bool TABLES_TableIsClassData(const QString& ADescriptor) const;
    QString TABLES_GetFieldDictDesc(const QString& ADescriptor, int AFieldIndex) const;
    // Table type 1: the fields of all general-data structures; 8 and 9 the
    // fields of that structure from AStartField on with the long name of its
    // first primary sign field; other types nothing.
    void TABLES_GetINVTabFieldNames(int ATableType, QStringList& AList, QString& APrimarySignName,
                                    int AStartField) const;

    TYClass_Table* TABLES_CreateObjectTable(const TYClass_TableStructure& AStructure);
    TYClass_Table* TABLES_CreateObjectTable(const QString& ADescriptor);
    QuarvoPtr<TYClass_Table> TABLES_CreateEmptyObjectTable(const QString& ADescriptor);
    TYClass_Table* TABLES_TableNeeded(const QString& ADescriptor);
    TYClass_Table* TABLES_TableNeeded(int ATableType);
    void TABLES_CreateSpezialTables(int ATableType);
    void TABLES_DeleteSpezialTabs(int ATableType);
    void TABLES_DeleteTable(const QString& ADescriptor);
    void TABLES_RemoveEmptyTables();
    void TABLES_ClearData();
    void TABLES_CreateDummyRecordWithData();

    TYClass_Table* TABLES_FindTable(const QString& ADescriptor) const;
    TYClass_Table* TABLES_FindTableByType(int ATableType) const;
    TYClass_Table* TABLES_FindWellTableByType(int ATableType) const;
    QString TABLES_GetDataTableDescriptorFromDisplayDataSource(const QString& ADataSource) const;
    // The holder of the layer data of a data source: a plain table, a
    // ground description's borehole; null otherwise.
    TY_Quarvo* TABLES_FindLayerDataClass(const QString& ADataSource) const;
    TY_Quarvo* TABLES_FindTableClassData(const QString& ADescriptor, quint16 AClassID) const;
    TY_Quarvo* TABLES_FindTableClassData(quint16 AClassID, QString& ADescriptor) const;
    TY_Quarvo* TABLES_FindTableClassData(quint16 AClassID) const;
    TY_Quarvo* TABLES_FindTableClassData(int ATableType, quint16 AClassID, QString& AStructureDesc) const;
    TY_Quarvo* TABLES_FindTableClassData(int ATableType, quint16 AClassID) const;

    int TABLES_GetRecordCount(const QString& ADescriptor) const;
    int TABLES_GetRecordCountByDescriptor(const QString& ADescriptor) const
    {
        return TABLES_GetRecordCount(ADescriptor);
    }
    bool TABLES_HasDataInSepzTable(int ATableType) const;
    int TABLES_GetTypeDependedRecordCount(const QString& ADescriptor, qint32 ALayerID) const;
    TYClass_Record* TABLES_GetRecord(const QString& ADescriptor, int AIndex, qint32 ALayerID) const;
    void TABLES_DeleteLastEmptyRecord(const QString& ADescriptor, qint32 ALayerID);
    bool TABLES_RecordWasInserted(const QString& ADescriptor, int ARecordIndex) const;
    double TABLES_GetMaxTableDepth(const TYClass_Table* ATable) const;
    double TABLES_GetMaxTableDepth(const QString& ADescriptor) const;
    double TABLES_GetMaxTableDepth(int ATableType) const;

    QString TABLES_GetLongTabNameIPLocalized(const QString& ADescriptor) const;
    // The visible tables of the object type of those table types as pick-list
    // lines: image index, tab, the user-interface name, " [descriptor]".
    void TABLES_AddTableNamesImages(QStringList& AList, const TLTO_TabSet& ATableTypes) const;
    void TABLES_GetDisplayName(const TYClass_Table* ATable, bool AProvideFirstDescription,
                               QString& ADisplayName, QString& ADataSource) const;
    // (caption, image index) of every table whose class object has an edit preview.
    void TABLES_AddQuarvoDrawClasses(QList<QPair<QString, qint32>>& AList) const;
    bool TABLES_DrawQuarvoClass(const QString& ADataSource, QPainter& APainter, const QRect& ARect) const;
    void TABLES_SetGridFldIndexes(const TYClass_TableStructure& AStructure, QList<int>& AIndexes) const;
    void TABLES_SetGridFldIndexes(const QString& ADescriptor, QList<int>& AIndexes) const;

    void TABLES_ResetUpdateFlags();
    void TABLES_SetAllUpdStatus();
    void TABLES_CheckSetLocRegUpdate(const QString& AFieldName);
    bool TABLES_CalculateUpdated();
    void TABLES_BeforeDuplicateObject();
    void TABLES_RecodeInputCodes();
    // The table part of a field macro: separator (CR LF by default), record
    // number (-2 none, -3 all records), the table's descriptor; the structure.
    TYClass_TableStructure* TABLES_FindMacroTable(const QString& AMacro, const QString& APredefinedINVID,
                                                  QString& ASeparator, int& ARecordNumber,
                                                  QString& ATableDescriptor) const;
    // Whether the object keeps well versions (the object type has version tables).
    bool WELL_HasVersions() const;

    // ==== WELL_ well versions and well data (TY_QuarvoObject_Wells.cpp) ====
    QString WELL_GetStmTabDesc() const;
    QString WELL_GetFILTabDesc() const;
    QString WELL_FindWellDesignTableDesc() const;
    bool WELL_HasDesignTables(bool AIgnoreInvisible) const;
    bool WELL_HasData(bool& ALocked) const;
    bool WELL_FindFilterByInvID(const QString& AInvID, TYClass_Record*& ARecord,
                                TYClass_TableStructure*& AStructure) const;
    // One line per title record: INTVNAME " [" INTV "]".
    void WELL_AddVersionNames(QStringList& AList) const;
    // The version of the name; the first one for an empty or unknown name; -1 without titles.
    qint32 WELL_GetVersionByName(const QString& AName) const;
    // The version (INTV) of the title record at that position; -1 for none.
    qint32 WELL_GetVersionByRecordCnt(int APosition) const;
    QString WELL_GetVersionNameByDesc(const QString& AName) const;
    // The version into the working tables (their loaded IDs are the copies').
    void WELL_LoadVersion(qint32 AVersion);
    // The edited working table back into the version's rows of its version table.
    void WELL_UpdateDataFromVersion(qint32 AVersion, int AWorkingType);
    // Pipes with a measuring-point code carry an INVID and a filter record
    // with their depth range; other pipes none. True when filters changed.
    bool WELL_CheckINVIDs(const QString& APipesDescriptor, const QString& AProjectID);
    bool WELL_CheckFilters(const TYClass_QuarvoObject& AImportObject);
    // The new version (largest + 1) with the rows of the old one; -1 without it.
    qint32 WELL_CopyVersion(qint32 AVersion);
    // The version before the deleted one; 0 (nothing deleted) for the first
    // or an unknown one; -1 without a title table.
    qint32 WELL_DeleteVersion(qint32 AVersion);
    // A copy without INTV for the filter register; the caller owns it.
    QuarvoPtr<TYClass_Table> WELL_CreateFILREGTable(const TYClass_Table& AVersionFilters) const;
    bool WELL_CanAssignData(const QString& ASourceObjectType) const;
    void WELL_AssignData(const TYClass_QuarvoObject& ASource);
    void WELL_LoadVersionTable(int AVersionType, int AWorkingType, qint32 AVersion);

    // ==== Copies between objects (TY_QuarvoObject_Copy.cpp) ====
    void TABLES_AssignGENDATA(const TYClass_QuarvoObject& ASource);
    void TABLES_AssignDataByFieldName(const TYClass_QuarvoObject& ASource, const QString& ASourceDescriptor,
                                      const QStringList* AChangeList, const QString& ADestinationDescriptor);
    // Class tables that cannot be made here are skipped (and listed in
    // ASkipped when given); the rest is copied.
    void TABLES_AssignClassData(const TYClass_QuarvoObject& ASource, QStringList* ASkipped = nullptr);
    void TABLES_AssignMapObjectType(TYClass_QuarvoObject& ASource, bool AClearSourceData);
    bool TABLES_ReplaceCodes(const TYClass_TableStructure& AStructure, int AFieldIndex, QString& ANewContent,
                             const QString& AReplacement, const QString& ASearch,
                             const QString& AOldContent) const;

    // ==== CATTABS_ and TTABS_ (TY_QuarvoObject_Categories.cpp) ====
    TObjectDetailTables& CATTABS_CategorieTables(TCategorieTableType ACategory);
    // The run of digits from character 5 on; -1 when there is none.
    static qint32 CATTABS_GetTableVersion(const QString& ADescriptor);
    static QString CATTABS_GetTableDescriptor(TCategorieTableType ACategory, qint32 ANumber);
    QString CATTABS_GetMasterTableDescriptor(TCategorieTableType ACategory) const;
    TYClass_Table* CATTABS_FindMasterTable(TCategorieTableType ACategory) const;
    TYClass_Table* CATTABS_MasterTableNeeded(TCategorieTableType ACategory);
    TYClass_Record* CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategory, qint32 AVersion,
                                                     int& AIndex) const;
    TYClass_Record* CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategory, qint32 AVersion) const;
    qint32 CATTABS_GetNewVersionNumber(TCategorieTableType ACategory);
    QString CATTABS_GetNewVersionDescriptor(TCategorieTableType ACategory);
    qint32 CATTABS_GetFirstVersion(TCategorieTableType ACategory) const;
    TYClass_Table* CATTABS_VersionNeeded(TCategorieTableType ACategory, qint32 AVersion, int& AIndex);
    qint32 CATTABS_DeleteVersion(TCategorieTableType ACategory, qint32 AVersion);
    bool CATTABS_DetailTabEmpty(int AMasterTableType, const TYClass_Record* AMasterRecord) const;
    static bool CATTABS_GetCategorieTableType(int AMasterTableType, TCategorieTableType& ACategory);
    bool CATTABS_GetCategorieTableType(const QString& AMasterTableDesc, TCategorieTableType& ACategory) const;
    TYClass_Table* CATTABS_GetDetailTabByRegisterRecord(int AMasterTableType,
                                                        const TYClass_Record* AMasterRecord) const;
    TYClass_Table* CATTABS_CheckPrepareDetailTable(TCategorieTableType ACategory, qint32 AVersion);
    void TTABS_CreateTempTableSet(TCategorieTableType ACategory);
    void TTABS_RemoveTempTables(TCategorieTableType ACategory);
    TYClass_Table* TTABS_TempTablesAt(TCategorieTableType ACategory, int AIndex) const;
    TYClass_Table* TTABS_FindTempTable(TCategorieTableType ACategory, qint32 AVersion) const;
    TYClass_Table* TTABS_FindTempTable(TCategorieTableType ACategory, const QString& ADescriptor) const;
    TYClass_Table* TTABS_AddTempTable(TCategorieTableType ACategory, qint32 AVersion,
                                      const QString& ADisplayName);
    // Removes the table from the set without freeing it; the caller owns it.
    QuarvoPtr<TYClass_Table> TTABS_DeleteTempTableReference(TCategorieTableType ACategory,
                                                            TYClass_Table* ATable);
    void TTABS_UpdateSummaryTable(TCategorieTableType ACategory);
    bool TTABS_HasLayerTab(QString& ADescriptor) const;

    // ==== GENDATA_ (TY_QuarvoObject_GeneralData.cpp) ====
    TYClass_Record* GENDATA_FindRecord(const QString& ADescriptor, TYClass_Table** ATable = nullptr);
    QString GENDATA_GetFieldContent(const QString& AFieldName);
    qint32 GENDATA_GetFieldContentInteger(const QString& AFieldName);
    double GENDATA_GetFieldContentReal(const QString& AFieldName);
    double GENDATA_GetFieldContentDateTime(const QString& AFieldName);
    bool GENDATA_HasFieldContent(const QString& AFieldName, const QString& AContent);
    bool GENDATA_HasSameFieldContent(const QString& AFieldName, const QString& AContent);
    TYClass_FieldDef* GENDATA_FindField(const QString& AFieldName,
                                        TYClass_TableStructure** AStructure = nullptr) const;
    bool GENDATA_HasField(const QString& AFieldName) const
    {
        return GENDATA_FindField(AFieldName) != nullptr;
    }
    QString GENDATA_GetLongName();
    QString GENDATA_GetShortName();
    double GENDATA_GetX();
    double GENDATA_GetY();
    double GENDATA_GetElevation();
    double GENDATA_GetEndDepth();
    qint32 GENDATA_GetEPSG();
    bool GENDATA_HasCoordinates();
    qint32 GENDATA_GetSitePlanSymbol(const QString& AFieldName, QString& AText, qint32& ADrawOrder);
    void GENDATA_SetFieldContent(const QString& AFieldName, const QString& ANewContent, bool AOnlyUpdated,
                                 bool AOverride);
    void GENDATA_SetFieldContentInteger(const QString& AFieldName, qint32 AValue, bool AOverride);
    void GENDATA_SetFieldContentReal(const QString& AFieldName, bool AOverride, double AValue);
    void GENDATA_SetLongName(const QString& AText);
    bool GENDATA_BuildTableStructure(TYClass_TableStructure& AStructure) const;
    void GENDATA_BuildRecord(const TYClass_Table& ATable, TYClass_Record& ARecord);
    void GENDATA_UpdateRecord(const TYClass_Table& ATable, const TYClass_Record& ARecord, bool AOverride);
    void GENDATA_UpdateRecord(const TYClass_Record& ARecord, const TYClass_Table& ATable,
                              const TYClass_IDList* AFieldList);
    void GENDATA_UpdateRecord(const TYClass_Table& ATable, const TYClass_IDList* AFieldList);
    bool GENDATA_WasChanged() const;
    void GENDATA_SetDefaults(const TYClass_ObjectTypeDefinitions& ASource);
    bool GENDATA_IsQuarvoClass(QString* ADescriptor = nullptr) const;
    TYClass_Table* GENDATA_GetQuarvoClassTable() const;
    void GENDATA_SetQuarvoClassTableUpdated();
    bool GENDATA_ObjectReadOnly() const;
    bool GENDATA_ReadOnly() const;
    bool GENDATA_MainTableAllowInsertRecord() const;
    bool GENDATA_HasUnvisibleTable() const;
    static qint32 GENDATA_CHECK_GETTK25PRJID(const QString& AProjectID);
    bool GENDATA_CHECK_TK25PRJID(const QString& AProjectID);
    bool GENDATA_CHECK_VEKTARNUM(const QString& ARegisterTableName, bool AExcludeOwnObject);

    // ==== INVID_ and TRC_ (TY_QuarvoObject_Invid.cpp) ====
    QString INVID_GetLocationInvType() const;
    QString INVID_GetTableInvType(int ATableType) const;
    QString INVID_GetLocationINVID() const;
    QString TABLES_GetNewInvID(const TYClass_Table& ATable, int AInvIDFieldIndex) const;
    QString TABLES_GetNewInvID(const TYClass_Table& ATable) const;
    bool TABLES_GetInvIdByRecId(int ATableType, qint32 ARecordID, QString& AInvID) const;
    QString INVID_GetINVIDByDataSourcePosition(int ADataSourceType, int APosition) const;
    QString INVID_GetLongName(const QString& AInvID);
    QString INVID_GetLongNameByDataSourcePosition(int ADataSourceType, int APosition);
    void INVID_GetInvIDList(int AWhat, QStringList& AList);
    // The lines with their records as objects (the location: null).
    struct TInvIDEntry {
        QString INVID;
        TYClass_Record* Record = nullptr;
    };
    void INVID_PrepareINVIDs(int ATableType, const QString& AFrameINVID, QList<TInvIDEntry>& AList,
                             const QString& ASelection, bool AExclude, const QString& AKinds,
                             const QString& AKindsField);
    void INVID_PrepareINVIDs(int ATableType, QList<TInvIDEntry>& AList);
    // The change operations refuse (EQuarvoError 1608 ... see source) a
    // project ID that is not six characters long or an object ID outside
    // 0..9999, before anything changes.
    void INVID_ChangeTableINVID(int ATableType, const QString& ANewProjectID, qint32 ANewObjectID,
                                const QString& ANewInvType);
    void INVID_ChangeASBINVID(const QString& ANewProjectID, qint32 ANewObjectID);
    void INVID_ChangePRBINVID(const QString& ANewProjectID, qint32 ANewObjectID);
    void INVID_ChangeINVID(const QString& ANewProjectID, qint32 ANewObjectID);
    static void INVID_ChangeObject(const QString& AInvID, const QString& ANewProjectID, QString& AResult,
                                   qint32 ANewObjectID);
    void INVID_ChangeObject(const QString& AInvID, QString& AResult) const;
    static void INVID_ListChangeObject(QStringList& AList, const QString& ANewProjectID, qint32 ANewObjectID);
    void INVID_ChangeLinks(const QString& ANewProjectID, qint32 ANewObjectID);
    qint32 TRC_GetDrvNumb(const QString& ADescriptor) const;
    qint32 TRC_GetASBDrvNumb() const;
    quint8 TRC_GetPRBDrvNumb() const;

    // ==== DATASEQ_ (TY_QuarvoObject_DataSequences.cpp) ====
    // Names are compared ignoring the case of a-z unless said otherwise.
    bool DATASEQ_IsRegistered(const QString& AName, QString* ADescriptor = nullptr) const;
    bool DATASEQ_Register(const QString& ADescriptor, const QString& AName);
    void DATASEQ_SetPardescTypeGUID(const QString& AFullName, const TYClass_TableStructure& AStructure,
                                    TYClass_Record& ARecord) const;
    bool DATASEQ_CheckRegister(const QString& ADescriptor, const QString& AName);
    QString DATASEQ_GetFirstName() const;
    QString DATASEQ_GetTypeGUIDByDesc(const QString& ADescriptor) const;
    // By the simple name, compared exactly.
    QString DATASEQ_GetTypeGUID(const QString& ASimpleName) const;
    static QString DATASEQ_MakeSimpleSNDNAME(const QString& AName);
    TYClass_Record* DATASEQ_ReturnSndRegRecord(const QString& ADescriptor) const;
    qint32 DATASEQ_GetStrucSNDNAMELength() const;
    QString DATASEQ_GetNamesDictionary() const;
    QString DATASEQ_FindDataSequenceTypeDisplayName(TSVO_SndListType AKind, const QString& AName) const;
    bool DATASEQ_HasDataSequenceType(TSVO_SndListType AKind, const QString& AName) const;
    TYClass_Table* DATASEQ_FindTableByName(const QString& AName) const;
    TYClass_Table* DATASEQ_GetTable(const QString& ADescriptor) const;
    TYClass_Table* DATASEQ_GetTable(qint32 AID) const;
    // "SOND" and one above the highest SNDID of the register.
    QString DATASEQ_GetNewDescriptor();
    TYClass_Table* DATASEQ_CreateDataTable(const QString& ADescriptor, const QString& AName);
    // Raises 2081 for a registered name; nothing is registered then.
    TYClass_Table* DATASEQ_CreateNew(const QString& AName);
    TYClass_Table* DATASEQ_TableNeeded(const QString& AName);
    static TYClass_Record* DATASEQ_GetRecordByLG(const TYClass_Table& AValues, double ADepth);
    void DATASEQ_RenameSndTable(const QString& ADescriptor, const QString& ANewName);
    void DATASEQ_DeleteSndTable(const QString& ADescriptor);
    void DATASEQ_DeleteEmptySndTables();
    void DATASEQ_RemoveAll();
    void DATASEQ_UnloadData();
    bool DATASEQ_HasBlobs() const;
    // One line per value with a depth: DEPTH, TAB, SNDVALUE, CR LF.
    static QString DATASEQ_CreateSndBlobString(const TYClass_Table& AValues);
    // The same in the ANSI code page setting, as the blob stores it.
    static QByteArray DATASEQ_CreateSndBlobBytes(const TYClass_Table& AValues);
    QString DATASEQ_GetUniplotParamDescription(const QString& ADescriptor) const;
    QString DATASEQ_GetUniplotParamDescriptionHeader(const QString& ADescriptor) const;
    QString DATASEQ_GetUniplotParamDescriptionStatusLine(const QString& ADescriptor) const;
    void DATASEQ_SetUniplotParamDescription(const QString& ADescriptor, const QString& AText);
    void DATASEQ_AddNames(QStringList& AList, bool ATabSeparator, TSVO_SndListType AKind, bool AReduceNames,
                          bool ANamesOnly) const;
    void DATASEQ_AddTableNamesLV(QStringList& AList) const;
    QuarvoPtr<TYClass_Table> DATASEQ_CreateSummaryTable(const QStringList& ANames,
                                                        const QString& AUnitSystem) const;
    QuarvoPtr<TYClass_Table> DATASEQ_CreateSummaryTable(bool AWithData, const QString& AUnitSystem) const;
    void DATASEQ_FillSummaryTable(const QStringList& ANames, TYClass_Table& ASummary) const;
    // Values merged into the column by depth (numbers within the tolerance);
    // a value without a row of its depth appends one.
    static void DATASEQ_AddSNDToSummaryTable(const TYClass_Table& AValues, TYClass_Table& ASummary,
                                             int AColumn);

    // ==== SEP text (TY_QuarvoObject_SEP.cpp) ====
    // Appends the SEP lines of the object with the filter of its type from
    // the installed set (QuarvoSEPFilters): 0 written, 1 no general-data
    // structure, 2 no filter, 3 header written but no SEP layer structure,
    // 4 stopped before layer line number 1000 (the number has three digits).
    // What was appended stays with 3 and 4.
    quint8 EXPORT_WriteSEPToStrings(QStringList& ALines);
    // Reads the lines of one location into this empty object: 0 read, 1 no
    // general-data structure, 2 the text ends inside the header (the fields
    // read stay), 3 no SEP layer table (or no version title table).
    quint8 IMPORT_ReadSEP1(const QStringList& ALines, const TSVO_SEPFltr& AFilter);
    // Moves the codes of the fields after the depth-to field of a SEP
    // layer record to their fields by code group.
    void IMPORT_RecodeSEPRecord(TYClass_Record& ARecord, const TYClass_TableStructure& AStructure) const;

    // ==== Imports of data sequences (TY_QuarvoObject_DataSeqImport.cpp, _Fluorescence.cpp) ====
    // "ROSTSOND" (ignoring case) reads a fluorescence sounding, any other
    // filter a text file of columns.
    void DATASEQ_Import(TYClass_DataSeqImportFilter& AFilter);
    // The three files of a fluorescence sounding (".PST", ".AVD", ".FVD")
    // into seven sequences; every error names the file being read (1629).
    void DATASEQ_ImportROST(TYClass_DataSeqImportFilter& AFilter);
    // Columns, CSV or a parameter-described file; every error ends with 2082.
    void DATASEQ_ImportASCII(TYClass_DataSeqImportFilter& AFilter);
    // Every series gets its value table by the import mode (5601 with
    // idsqm_ErrorWhenExisting when names are registered).
    void DATASEQ_PrepareImport(TYClass_DataSeqImportFilter& AFilter);
    // Whether the sequence "340 nm" of a fluorescence sounding exists.
    bool DATASEQ_CanChangeRostBasis() const;
    // A second pair of waveform sequences for another base line.
    void DATASEQ_ChangeRostBasis(double ANewBaseLine);
    // The list separator of the sequences' CSV files: ";" when the program's
    // decimal separator is ",", else ",".
    static QChar DATASEQ_CsvListSeparator();
    // The lines of an import file (a byte-order mark, else the ANSI code
    // page); with a CSV separator through the tables' delimited-text reader.
    static QStringList DATASEQ_ReadImportLines(const QString& AFileName, QChar ACsvSeparator);

    // ==== Object services (TY_QuarvoObject_Services.cpp) ====
    // The dynamic measurement data of the class-data table of type 37, or null.
    class TYClass_DynamicMeasurementData* DYNMESDATA_Data() const;
    // ">DYM:" + descriptor; the descriptor alone finds nothing.
    TYClass_Table* DYNMESDATA_FindTable(const QString& ADescriptor) const;
    // "71", TAB, the display name, " [>DYM:" + descriptor + "]" per table.
    void DYNMESDATA_AddTableNames(QStringList& AList) const;
    // One of the four geotechnical result types with the general-data OBJECTOPT 2.
    bool MORVEL_IsResultObject();
    // Every data table's values into the unit system (a ground description
    // converts its boreholes); an empty unit system changes nothing.
    void UNITSYSTEM_ConvertValues(const QString& AUnitSystem);
    // The type's structures, then the tables' own, prepared for drawing.
    void UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem);
    // The field of the object's register row read from the database; empty
    // (and no query) without a connection or for a field the register's
    // structure does not hold. Both IDs are bound.
    QString LOCREG_GetFieldContent(const QString& AFieldName) const;

    // The table structure's or its registered read-only option, else the
    // register record's read-only condition.
    bool DATASEQ_IsReadOnly(const QString& ADescriptor) const;
    // The record's read-only state, calculated once from the pt_RecordReadOnly
    // rules of its structure in the object's own definitions.
    TRecordReadOnlyType RECORD_CalculateReadOnlyCondition(TYClass_Record& ARecord) const;

    // ==== Layers (TY_QuarvoObject_Layers*.cpp): layer tables, sign parts, texts, full text, versions,
    // samples, formulas ====
    // -- Layer tables and depths (TY_QuarvoObject_Layers.cpp) --
    QString LAYERS_FindTableDesc(const QString& APreviousTable) const;
    QString LAYERS_GetDINFormDesc() const;
    bool LAYERS_IsDINFormularTabDesc(const QString& ADesc) const;
    QString LAYERS_GetSEPTabDesc() const;
    QString LAYERS_AutoFindTable() const;
    void LAYERS_AddTableNames(QStringList& AList, bool AAddUGLDescriptionTypes) const;
    void LAYERS_AddTableNamesLV(QStringList& AList, bool AAddUGLDescriptionTypes) const;
    void HNM_AddTableNames(QStringList& AList) const;
    void HNM_AddTableNamesLV(QStringList& AList) const;
    void LAYERS_GetLayerBegEnd(const QString& ATableDescriptor, const TYClass_Record* ALayerRecord,
                               double& ADepthFrom, double& ADepthTo) const;
    QString LAYERS_GetMainFromTo(const TYClass_Table* ATable, qint32 AActLayerId, const QString& AExtFld,
                                 double& ADepthFrom, double& ADepthTo) const;
    QString LAYERS_GetMainFromTo(const QString& ATableDesc, qint32 AActLayerId, const QString& AExtFld,
                                 double& ADepthFrom, double& ADepthTo) const;
    // top <= depth < bottom, compared tolerantly, so a boundary gives the
    // deeper layer; depth 0 also matches a layer from 0 to 0.
    TYClass_Record* LAYERS_GetRecordByDepth(const QString& ATabDesc, double ADepth) const;
    // Appends borrowed records; returns the list's count.
    int LAYERS_GetLayerRecordPointers(const QString& ATabDesc, bool AWithSubs,
                                      QList<TYClass_Record*>& AResultRecords) const;
    static int LAYERS_GetLayerComponents(const TYClass_Table& ALayerTab, int ALayerIDFld, qint32 ALayerID,
                                         int ALayerCntFld, QList<TYClass_Record*>& AComps);
    bool LAYERS_GetSubMinMax(const QString& ATabDesc, qint32 AActLayerId, double& AMinDepth,
                             double& AMaxDepth) const;
    bool LAYERS_CheckLastDepth(const QString& ATabDesc);
    bool LAYERS_RecordNeeded(const QString& ATabDesc, int ARecordIndex, qint32 ALayerID, bool ADoInsert,
                             bool AUseDefs);
    void LAYERS_DeleteRecord(const QString& ATabDesc, int ARecordIndex, qint32 ALayerID);
    TYClass_TableStructure* LAYERS_IsDepthSelector(const class IQuarvoLayerSelector& ASelector,
                                                   QString& AUsedTable) const;
    bool LAYERS_HasDepthSelection(const class IQuarvoLayerPreSelection* APreSelection) const;
    bool LAYERS_CheckDepthSelection(const class IQuarvoLayerPreSelection* APreSelection,
                                    double ABottomDepth) const;

    // -- Sign parts and layer texts (TY_QuarvoObject_LayerSigns.cpp) --
    void LAYERS_CalulateRecordSignParts(const TYClass_Record& ALayerRecord,
                                        const TYClass_TableStructure& AStructure, quint16 ATrcDrv,
                                        quint16 ATextTRC, int AWhatSignUse, class TWBO_GAnteile& AGAnteile,
                                        std::array<TConsistencyRef, 2>& AKonsistenz) const;
    void LAYERS_CalulateFieldSignParts(const TYClass_Record& ALayerRecord,
                                       const TYClass_TableStructure& AStructure, int AFieldNr,
                                       class TWBO_GAnteile& AGAnteile,
                                       std::array<TConsistencyRef, 2>& AKonsistenz,
                                       const QString& ADictionaryDesc, quint16 AnLangDrv,
                                       quint16 ATextTRC) const;
    QString LAYERS_GetSignLevelFieldNames(const QString& ATabDesc, int AWhatSignUse) const;
    QString LAYERS_CalculateRecordNormText(const TYClass_Record& ALayerRecord,
                                           const TYClass_TableStructure& AStructure,
                                           quint16 ATranslateLanguage, int AWhatSignUse,
                                           bool AMainComponentsOnly, bool ALongText) const;
    QString LAYERS_CalculateRecordSpecialText(const TYClass_Record& ALayerRecord,
                                              const TYClass_TableStructure& AStructure, quint16 ATrcDrv,
                                              quint32 ASonderCode, TWB_WhatText AWhatText) const;
    QString LAYERS_CalcFELTTextDS(const TYClass_Record& ALayerRecord, const QString& ATabDesc, int AWhat,
                                  quint16 ATrcDrv) const;
    QString LAYERS_GetDefaultMacro(const QString& ATableDesc, const QString& ADataSourceDesc,
                                   quint16 ATranslateLanguage, TWB_WhatText AWhatText) const;
    // The field's unit symbol in the unit system; "~US" its short name, "~UL"
    // its long name in the language.
    QString TRANSLATE_GetFieldUnitText(const TYClass_TableStructure& AStructure,
                                       const TYClass_Record* ARecord, const TYClass_FieldDef& AFieldDef,
                                       quint16 ATranslateLanguage, const QString& AUnitSystem,
                                       const QString& ASuffix) const;

    // -- Full text (TY_QuarvoObject_LayerFullText.cpp) --
    // Each line's record is in ARecords at the same index (borrowed).
    void LAYERS_CreateFullText(const QString& ATabDesc, QStringList& ATheText,
                               QList<TYClass_Record*>& ARecords, int AMaxFields, bool AForSEPExport,
                               QChar ADecSep, bool& AHasComponents, TYClass_TableStructure* AMainTabDef,
                               TYClass_TableStructure* ASubTabDef) const;
    void LAYERS_CreateFullTextEditor(const QString& ATabDesc, QStringList& ATheText,
                                     QList<TYClass_Record*>& ARecords, QChar ADecSep, bool& AHasComponents,
                                     TYClass_TableStructure* AMainTabDef,
                                     TYClass_TableStructure* ASubTabDef) const;
    void LAYERS_CreateFullTextSEPExport(const QString& ATabDesc, QStringList& ATheText,
                                        QList<TYClass_Record*>& ARecords) const;
    void LAYERS_UpdateFullText(const QString& ATabDesc, const QStringList& ATheText);
    // ATextRecords: the records the lines were written from (may be
    // shorter); AMemoRecords receives the written record of each line.
    void LAYERS_UpdateFullTextComponents(const QString& ATabDesc, const TYClass_TableStructure& AMainTabDef,
                                         const TYClass_TableStructure& ASubTabDef,
                                         const QStringList& ATheText,
                                         const QList<TYClass_Record*>& ATextRecords,
                                         QList<TYClass_Record*>* AMemoRecords);
    quint8 LAYERS_CanUseFullEditor(const QString& ATabDesc) const;

    // -- Versions, previews, samples, links, replacing (TY_QuarvoObject_LayerVersions.cpp) --
    enum TAssignLayerVersionResult : quint8 {
        SourceNotFound = 0,
        DestinationReplace = 1,
        DestinationAdd = 2
    };
    QString LAYERS_GetSVDescByVersionName(const QString& ASVVersionName) const;
    QString LAYERS_GetVersionNameBySVDesc(const QString& ADescriptor) const;
    int LAYERS_GetSVVersionCount() const;
    bool LAYERS_SEP3SchichtVersionIsERST(qint32 AVersion) const;
    bool LAYERS_TableHasIntKlassen(qint32 AnSvzID) const;
    void LAYERS_SetIntGruppe(qint32 AnSvzID, const QString& AnIntGrp);
    qint32 LAYERS_CopyVersion(qint32 AActVersion, int& AVersionRecordIndex);
    TYClass_Record* LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc,
                                                        QString& ALayerVersionDesc) const;
    TYClass_Record* LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc) const;
    QString LAYERS_AddSourceVersion(const TYClass_QuarvoObject& ASourceQuarvoObject,
                                    const QString& AVersionDesc);
    TAssignLayerVersionResult LAYERS_KEBZ_AssignVersion(const TYClass_QuarvoObject& ASourceQuarvoObject,
                                                        const QString& AVersionCode, bool ACopyLayers);
    void LAYERS_RemoveVersions(const QStringList& ARemoveLayerVersions);
    QString LAYERS_GetBestMOSN2() const;
    void LAYERS_UGL_GetMinMaxDepth(double& ATop, double& ABottom) const;
    // AGroundUnitField: "$TABLE.FIELD$", the table holding a ground description.
    void LAYERS_AddGroundUnitData(TYClass_Table& ADataTable, TYClass_Table& ADepthTable,
                                  const QString& AGroundUnitField) const;
    // AUGL_Layers: the layers of the source's ground description when the
    // table holds one (borrowed; may be null otherwise).
    void LAYERS_LayerPreview_Change(const TYClass_QuarvoObject& ASourceObject,
                                    const QString& ADataTableDescriptor, const QString& ADrawTableDescriptor,
                                    const class TYClass_UGL_Layers* AUGL_Layers, int ARecordIndex,
                                    double ALayerHeight);
    void SVQ_GroundDescriptionPrepareTable(const QString& ADataSource, TYClass_Table& ALayerTable) const;
    // The caller owns the table; null when nothing is selected.
    QuarvoPtr<TYClass_Table> SAMPLES_CreateSampleList(double AVon, double ABis,
                                                      const QString& ASampleTypes) const;
    QuarvoPtr<TYClass_Table> SAMPLES_CreateSampleList(const QString& ADesc, int ARecordIndex,
                                                      qint32 ALayerID) const;
    bool SAMPLES_FindSampleByInvID(const QString& ASearchInvID, TYClass_Record*& AnPRBDS,
                                   TYClass_TableStructure*& ASampleTabDef) const;
    QString SAMPLES_CreateDefaultTranslation() const;
    bool SAMPLES_GetSampleCondition(const QString& AINVID, TYClass_Record*& ASampleRecord, int& ASMPCONDField,
                                    qint32& ASMPCONDValue) const;
    void TABLES_InsertLink(int ALnkType, const QString& AInv, const QString& AInvT);
    int TABLES_SearchAndReplace(const QString& ATab, const QString& AFieldName, const QString& AToSearch,
                                const QString& AToReplace, bool& AWasReadOnly, bool AWithWildCard);

    // -- Record formulas and layer depth checks (TY_QuarvoObject_Formulas.cpp) --
    void TABLES_CalculateRecordFormulas(TYClass_Table& ATable, TYClass_Record* ARecord,
                                        TFormulaCalculationOptions AOptions,
                                        TYClass_IDList* ACalculatedFields, int AFieldIndex = -1);
    void TABLES_CalculateObjectFormulas(TFormulaCalculationOptions AOptions);
    void TABLES_CalculateHardCodedRecordFormulas(TYClass_Table& ATable, TYClass_Record& ARecord,
                                                 TFormulaCalculationOptions AOptions,
                                                 TYClass_IDList* ACalculatedFields);
    // Fills only the valid info; never raises.
    void Edit_ValidateLayerDepths(const TYClass_TableStructure& AStructure, const TYClass_Record& ARecord,
                                  TTY_ValidInfo& AValidInfo, const TYClass_IDList& AChangedFields) const;
    // General-data tables and their first records made, the object formulas
    // for a created object, then the class objects told.
    void RUNTIME_PrepareAfterCreate();
    // ---- Display texts: macro translation, groundwater pictures, checks after saving,
    // ---- the layer syntax check and parameter trees (TY_QuarvoObject_Translate.cpp,
    // ---- _GWater.cpp, _Checks.cpp, _LayerSyntax.cpp, _Parameters.cpp) ----
    struct TTranslateRun;
    struct TTranslateMacro;
    // Language 0: the object's own. No bad macro raises: an unresolved one
    // stays (goes with to_IgnoreUnknownFields), "%CALC" without "]" becomes
    // "%CERR". A null record translates against the general data.
    QString TRANSLATE_RecordData(const QString& AMacro, qint32 ALanguage, TSVO_TransOpts AOptions,
                                 const QString& AINVID, const TLTO_CalculatedLocTypeVars* AVars,
                                 const TYClass_TableStructure* AStructure, const TYClass_Record* ARecord,
                                 const QString& AUnitSystem);
    QString TRANSLATE_RecordData(const QString& AMacro, qint32 ALanguage, TSVO_TransOpts AOptions,
                                 const TLTO_CalculatedLocTypeVars* AVars,
                                 const TYClass_TableStructure* AStructure, const TYClass_Record* ARecord,
                                 const QString& AUnitSystem);
    QString TRANSLATE_RecordData(const QString& AMacro, qint32 ALanguage, TSVO_TransOpts AOptions,
                                 const TYClass_TableStructure* AStructure, const TYClass_Record* ARecord,
                                 const QString& AUnitSystem);
    QString TRANSLATE_GeneralData(const QString& AMacro, qint32 ALanguage, TSVO_TransOpts AOptions,
                                  const QString& AINVID, const TLTO_CalculatedLocTypeVars* AVars,
                                  const QString& AUnitSystem);
    QString TRANSLATE_GeneralData(const QString& AMacro, qint32 ALanguage, TSVO_TransOpts AOptions,
                                  const TLTO_CalculatedLocTypeVars* AVars, const QString& AUnitSystem);
    QString TRANSLATE_GeneralData(const QString& AMacro, qint32 ALanguage, TSVO_TransOpts AOptions,
                                  const QString& AINVID, const QString& AUnitSystem);
    QString TRANSLATE_GeneralData(const QString& AMacro, qint32 ALanguage, TSVO_TransOpts AOptions,
                                  const QString& AUnitSystem);
    // The generated description into the field (layer ID -1: a main layer); the record becomes "update".
    void TRANSLATE_GenerateDescription(const TYClass_TableStructure& AStructure, TYClass_Record& ARecord,
                                       int ADescriptionField, qint32 ALayerID);
    // The tags "MesUnit" and "ParamExt" of the translation page producer.
    QString TRANSLATE_OnMacroText(const TQuarvoTranslateCOREProducer& AProducer, const QString& ATag,
                                  const QList<QPair<QString, QString>>& AParams) const;
    void TRANSLATE_BuildParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* ANode,
                                   const QString& ATableDesc, bool AWithVariables);
    // IUGLObjectHost: TRANSLATE_RecordData.
    QString TranslateRecordData(const QString& Macro, const TYClass_Record& Record,
                                const TYClass_TableStructure& Structure, qint32 Language,
                                const QString& UnitSystem) override;

    // Groundwater pictures of a data source (a general-data field in "$",
    // else a table); true when the list holds pictures, except where a
    // calculation answers for itself. The draw type is the configured
    // calculation's, else 0.
    bool GWATER_CalculatePictures(const QString& ADataSource, TSVO_GWaterPics& APictures, int& ADrawType);
    // The same; the groundwater notes of the kinds in ARemoveKinds that
    // stand in coded layer descriptions are taken out of those texts.
    bool GWATER_CalculatePictures(const QString& ADataSource, TSVO_GWaterPics& APictures,
                                  const QList<quint8>& ARemoveKinds, int& ADrawType);
    // The shallowest picture of type 1, else of type 4; false (depth 0) when none.
    bool GWATER_GetHighestValue(const QString& AGWTableDesc, double& ADepth);
    void GWATER_AddTableNames(QStringList& AList) const;
    // The row of the object type in the built-in table, -1 when none.
    int GWATER_FindAutoCalculation() const;

    // The post-save checks of customer data models: at most one warning
    // (caption 1635); true when one was shown. False without a database.
    bool RUNTIME_SpecialWarningAfterEditAfterSave();
    bool RUNTIME_LocEditMELTO() const;
    bool RUNTIME_LocEditMELTO_SEP3() const;
    // The macro over the general data with the variables 11 (today, a day
    // serial) and 12 (now, a fraction of a day).
    void RUNTIME_CalcSimpleMacros(const QString& AMacro, QString& AResult);

    // The index of the last record with an error, -1 when none; without a
    // log the check ends at the first error. Each log line holds nine TAB
    // columns; a layer-query syntax message goes into the log as it is.
    int LAYERS_CheckSyntax(const TYClass_Table& ALayerTable, QStringList* AErrorLog);
    TQuarvoObjectLayerQueryInfo SVQ_GetLayerQueryInfo(const QString& ALayerTableDesc);
    // One text per layer picture; true when the list holds a text afterwards.
    bool SVQ_CalcGLQTexte(const QString& ATXFormel, const TSVO_LayerPics* ALayerPics,
                          TSVO_LayerTexts& AResTxte);

    // Parameter trees of diagrams (items with the image 110) and a data
    // sequence computed from a formula such as "$Ratio[,3]$ = $>DS:F$ / $>DS:C$".
    void DATASEQ_BuildParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                 const QString& AUnitSystem, TLTO_BuildFieldListOptions AOptions) const;
    // The investigation type of the sample table; empty without one.
    QString DATASEQ_BuildSampleParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent) const;
    // The dynamic measurement data: a node per table (only the one of
    // ATableDesc when that is not empty) with its fields (numeric ones only
    // with lbtvo_NumberFieldsOnly), named as an XY formula names them
    // (">DYM:TABLE.FIELD") with lbtvo_DynForXY; nothing without such data.
    void DYNMESDATA_BuildParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                    TLTO_BuildFieldListOptions AOptions, const QString& ATableDesc) const;
    void DATASEQ_BuildLayerParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent) const;
    void TABLES_AddFieldNames(const QString& ATableDesc, TYClass_QuarvoTree* ATree, const QString& APrefix,
                              TLTO_BuildFieldListOptions AOptions, TYClass_QuarvoTreeNode* AParent) const;
    void TABLES_AddFieldNames(int ATableType, TYClass_QuarvoTree* ATree, const QString& APrefix,
                              TLTO_BuildFieldListOptions AOptions, TYClass_QuarvoTreeNode* AParent) const;
    // A row whose calculation fails keeps an empty value; a formula without
    // "=", without a target or without an expression changes nothing.
    void DATASEQ_CalculateFormula(const QString& AFormula);

    // ---- Design profiles and the editing form of sequences (TY_QuarvoObject_DesignProfiles.cpp) ----
    // The three sequences "_DPBE:", "_DPLE:" and "_DPHE:" + name side by side
    // in the design-profile table (made when missing), sorted by depth.
    void DATASEQ_PrepareDesignProfileTable(const QString& AProfileName);
    // AKind 0 empty, 1 the layer boundaries, 2 the boundaries with steps of
    // 0.001 on either side (depths written with 3 decimals).
    void DATASEQ_CreateDesignProfile(const QString& AProfileName, int AKind);
    void DATASEQ_DeleteDesignProfile(const QString& AProfileName);
    void DATASEQ_RenameDesignProfile(const QString& ANewName);
    // The value fields (from index 4 on) become text fields with the units
    // of the type's value field, so that the editor shows values as stored.
    // Then, for a sequence with a type GUID, DATASEQ_PrepareUnitSystemStructure.
    void DATASEQ_PrepareEditStructure(TYClass_Table& AValues, const QString& ADescriptor) const;
    // The depth field takes the units of the type-11 structure's depth; with
    // a system value field of the type, the value fields become doubles in
    // that field's units. Only on a table's own structure.
    void DATASEQ_PrepareUnitSystemStructure(TYClass_Table& AValues, const QString& ATypeGUID) const;
    // The field definition of the type's system value field; null without one.
    TYClass_FieldDef* DATASEQ_FindSystemValueFieldDef(const QString& ATypeGUID) const;
    // The unit symbol in the unit system of that field for the sequence of
    // the descriptor; empty without type GUID or system value field.
    QString DATASEQ_GetSystemValueFieldUnit(const QString& ADescriptor, const QString& AUnitSystem) const;

    // ---- FELT layers (TY_QuarvoEditObject_Validation.cpp) ----
    // All false first; W / K: HBS1 has code type 1 / 2 in its dictionary,
    // ABF: ABFOLGE filled, RegStrat: REG filled.
    void LAYERS_GetFELTSchichtInfo(const TYClass_Record* ARecord, const TYClass_TableStructure* AStructure,
                                   bool& AIsFELTW, bool& AIsFELTK, bool& AIsFELTABF,
                                   bool& AHasRegStrat) const;
    // "S" TAB, then for the first two parts of the "-" list part "," q TAB
    // (q "1" with the general-data QUALITAET 2, else "0"). With a dictionary
    // and two parts, AAlterOK is false when the first part's tree node comes
    // before the second's (the tree runs from young to old); a part that is
    // not in the tree leaves it true.
    QString LAYERS_GetFELTRegStratClassData(const QString& AChronoStrat,
                                            const class TYClass_Dictionary* AChronoDic, int& ACodeCount,
                                            bool& AAlterOK);

private:
    bool GWATER_CalculateKind(TGWaterCalculation AKind, const QString& ATable, TSVO_GWaterPics& APictures);
    bool GWATER_KindGWType(const TYClass_Table& ATable, TSVO_GWaterPics& APictures) const;
    bool GWATER_KindDrillingDays(const TYClass_Table& ATable, TSVO_GWaterPics& APictures) const;
    bool GWATER_KindGW(const TYClass_Table& ATable, TSVO_GWaterPics& APictures) const;
    bool GWATER_KindOENORM(const TYClass_Table& ATable, TSVO_GWaterPics& APictures) const;
    void GWATER_ReadCodedLevels(TSVO_GWaterPics& APictures) const;
    void GWATER_ReadAquiferTable(TSVO_GWaterPics& APictures) const;
    void GWATER_CalculateLayerCodes(const QString& ATable, TSVO_GWaterPics& APictures,
                                    const QList<quint8>& ARemoveKinds);
    static bool TRANSLATE_Option(const TTranslateRun& ARun, TSVO_TransOpt AOption);
    QString TRANSLATE_Text(TTranslateRun& ARun, const QString& AText);
    QString TRANSLATE_RTFText(TTranslateRun& ARun, const QString& ARTF);
    QString TRANSLATE_Finish(const TTranslateRun& ARun, const QString& AText) const;
    bool TRANSLATE_ResolveMacro(TTranslateRun& ARun, const TTranslateMacro& AMacro, QString& AValue);
    bool TRANSLATE_ResolveFieldMacro(TTranslateRun& ARun, const TTranslateMacro& AMacro, QString& AValue);
    static bool TRANSLATE_Unresolved(const TTranslateRun& ARun);
    static bool TRANSLATE_ConditionHolds(const QString& ACondition, const TYClass_Record& ARecord,
                                         const TYClass_TableStructure& AStructure);
    QString TRANSLATE_CalcVariable(const TTranslateRun& ARun, int AID, const QString& AParam);
    // A "%" variable: the object's own definitions first, then the program's.
    bool TRANSLATE_FindVariable(const QString& AName, qint32& AKind, QString& AValue);
    // The field type of what one macro names: the field of its table (the
    // given structure, a named table, else the general data), a calculated
    // variable the translation formats as a number is quarft_Double,
    // everything else quarft_Text.
    TQuarvoFieldType TRANSLATE_MacroFieldType(const QString& AMacro,
                                              const TYClass_TableStructure* AStructure);
    QString TRANSLATE_FieldValue(const TTranslateRun& ARun, const TTranslateMacro& AMacro,
                                 const TYClass_TableStructure& AStructure, const TYClass_FieldDef& AField,
                                 int AFieldIndex, const TYClass_Record* ARecord);
    QString TRANSLATE_ProducerContent(const TTranslateRun& ARun, const TYClass_TableStructure* AStructure,
                                      const QString& AFieldName, const QString& AText);

public:
    // ---- end of the display texts ----

private:
    struct TDataSeqImportRun;
    void DATASEQ_ImportColumns(TYClass_DataSeqImportFilter& AFilter);
    void DATASEQ_ImportUniplot(TYClass_DataSeqImportFilter& ACaller);
    int DATASEQ_ImportDepthDecimals() const;
    // Empty sequences deleted (when asked), the values table rebuilt and the
    // formulas of the changed tables calculated.
    void DATASEQ_FinishImport(bool ADeleteEmpty);
    TYClass_Table* DATASEQ_RegisterTable() const;
    TYClass_DataSequenceTypesHolder* DATASEQ_TypesHolder() const;
    void InitRuntimeFields();
    void ConvertLegacyObject(const TSVO_LOCOBJ& ALegacy);
    void RUNTIME_InitialiseFrom(const QString& AProjectID, qint32 AObjectID, const QString& AObjectTypeDesc,
                                const TYClass_ObjectTypeDefinitions& ASource, bool ATempTables = true);
    IQuarvoObjectTypeDefinitionsCache* FindDefinitionsCache() const;
    TYClass_ObjectTypeDefinitions* FindSharedDefinitions() const;
    // RUNTIME_Prepare after the working structures of well versions; the
    // temporary table sets only with ATempTables.
    void RUNTIME_PrepareRest(bool ATempTables);
    void AssignTableClassObject(TYClass_Table& ATable, const TYClass_TableStructure& AStructure) const;
    TYClass_Tables* CategorieTablesNeeded(TCategorieTableType ACategory);
    static void CheckNewINVIDArguments(const QString& ANewProjectID, qint32 ANewObjectID);

    // Shared-mode tables ask for their structure on every access: the data
    // structures of the type by upper-case descriptor, for the definitions
    // and key they were built from.
    // The same for the object's own look-ups by descriptor (a-z as capitals,
    // SameTextAscii) and by table type, each list in the order of the type's
    // structures.
    // Objects of one shared copy use one index: built per object, it was an
    // eighth of loading a query's objects (SharedStructureIndexFor).
    struct TStructureIndex {
        const TYClass_ObjectTypeDefinitions* Definitions = nullptr;
        QString Key;
        // The owner's stamp and the object type a shared index was built
        // for; 0 for an index of this object alone.
        quint64 Stamp = 0;
        QString Descriptor;
        QHash<QString, TYClass_TableStructure*> Structures;
        QHash<QString, TYClass_TableStructure*> AsciiStructures;
        QHash<int, std::vector<TYClass_TableStructure*>> ByTableType;
    };
    mutable std::shared_ptr<const TStructureIndex> FStructureIndex;
    // The shared definitions last found, with the owner, its stamp and the
    // key they were found for (FindSharedDefinitions).
    struct TSharedDefinitions {
        const IQuarvoObjectTypeDefinitionsCache* Cache = nullptr;
        quint64 Stamp = 0;
        QString Key;
        TYClass_ObjectTypeDefinitions* Definitions = nullptr;
    };
    mutable TSharedDefinitions FSharedDefinitions;
    // The index of the shared definitions as they are now, or null when the
    // object keeps its own definitions (those may change under it) or
    // reaches no cache.
    const TStructureIndex* SharedStructureIndex() const;
    const TStructureIndex& StructureIndexFor(const TYClass_ObjectTypeDefinitions* ADefinitions,
                                             const QString& AKey) const;
    // The type's structures by table type inside a TStructureSearchScope, in
    // the order of the definitions they were taken from.
    struct TTypeStructureMemo {
        int Scopes = 0;
        const TYClass_ObjectTypeDefinitions* Definitions = nullptr;
        std::vector<TYClass_TableStructure*> All;
        QHash<int, std::vector<TYClass_TableStructure*>> ByType;
    };
    mutable TTypeStructureMemo FTypeStructures;
    void DropTypeStructureMemo() const;
    // The memo of the current definitions, made when missing; null outside a scope.
    const TTypeStructureMemo* TypeStructureMemo() const;
    std::unique_ptr<TObjectDataTables> FObjectDataTables;
    std::unique_ptr<TObjectDetailTables> FObjectDetailTables;
    // A borrowing list holding the holder while it lives: its owner's
    // freeing drops it from the list, so that no freed holder is searched.
    QuarvoPtr<TY_Quarvo> FHolderRef;
    // The way to the cache last found (the cross cast costs more than the
    // rest of every structure look-up together).
    TQuarvoParentWay<IQuarvoObjectTypeDefinitionsCache> FDefinitionsCacheWay;
    QuarvoPtr<TYClass_Table> FEditDesignProfileTable;
    // Prepared: the editing table is made at its first use.
    bool FEditDesignProfileTableDue = false;
    std::array<QuarvoPtr<TYClass_Tables>, kCategorieTableTypeCount> FCategorieTables;
};
