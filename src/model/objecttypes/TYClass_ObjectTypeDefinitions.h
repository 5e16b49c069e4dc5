// The data model of the program and of every database: the object types and
// the core table structures they are made of. The program's own definitions
// come from "LTPDEF.SYS"; databases, objects and caches hold copies.
#pragma once

#include "core/TY_ObjectStream.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/units/TYClass_UnitSystem.h"

#include <QSet>

#include <functional>
#include <vector>

class IQuarvoDictionary;
class TYClass_CalcFormulas;
class TYClass_CodeScanConfig;
class TYClass_DataSequenceTypesHolder;
class TYClass_FieldDef;
class TYClass_FieldDependencyDefs;
class TYClass_Plausibilities;
class TYClass_ObjectTypeVar;
class TYClass_ObjectTypeVars;
class TYClass_QuarvoTree;
class TYClass_QuarvoTreeNode;
class TYClass_TreeNodeDatas;
class TObjectTypeEntries;
struct TGroundDescriptionSelection;
class IQuarvoObjectTypeDictionaryFiles;
class TYE_CustomListViewHandler;
class TYClass_InputMaskRegistration;
class TYClass_ObjectType;
class TYClass_ObjectTypes;
class TYClass_ObjectTypeVersionOptionSets;
class TYClass_TableStructure;
class TYClass_TableStructures;
enum class TActionType : quint8;

// ObjectTypes: The object types.
// CoreStructures: The table structures the object types name in their CoreTableNames.
#define TYClass_ObjectTypeDefinitions_ITEMS(X)                                                               \
    X(CHILD, 1, TYClass_ObjectTypes, ObjectTypes, "TYClass_ObjectTypes")                                     \
    X(CHILD, 2, TYClass_TableStructures, CoreStructures, "CoreStructures")

// The options of a list of table names (AddTableNames); never stored. Each
// line is "display name [descriptor]", the name in the data-input language
// unless lbtlo_LocalizeUIName asks for the user-interface language; with
// lbtlo_AddImageIndex the structure's image index and a tab come first.
enum TLTO_BuildTableListOption : quint8 {
    lbtlo_CalculatedOnly = 0,
    lbtlo_AddUGLDescriptionTypes = 1,
    lbtlo_ExcludeUnvisible = 2,
    lbtlo_AddImageIndex = 3,
    lbtlo_LocalizeUIName = 4,
};
using TLTO_BuildTableListOptions = quint32;
constexpr TLTO_BuildTableListOptions BuildTableListOption(TLTO_BuildTableListOption o)
{
    return TLTO_BuildTableListOptions(1) << o;
}

// The file of the program's own definitions.
inline constexpr const char* kObjectTypeDefinitionsFileName = "LTPDEF.SYS";

// A snapshot of structures (not owned) to step through: MoveNext, then
// GetCurrent (or Current); range-for works as well. Valid while the
// definitions keep their structures.
class TQuarvoStructureSequence {
public:
    TQuarvoStructureSequence() = default;
    explicit TQuarvoStructureSequence(std::vector<TYClass_TableStructure*> Items) : FItems(std::move(Items))
    {
    }
    bool MoveNext() { return ++FIndex < int(FItems.size()); }
    TYClass_TableStructure* GetCurrent() const
    {
        return FIndex >= 0 && FIndex < int(FItems.size()) ? FItems[size_t(FIndex)] : nullptr;
    }
    TYClass_TableStructure* Current() const { return GetCurrent(); }
    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    const std::vector<TYClass_TableStructure*>& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<TYClass_TableStructure*> FItems;
    int FIndex = -1;
};

// The structures of one object type, and all of the definitions.
class TObjectTypeDataStructures : public TQuarvoStructureSequence {
    using TQuarvoStructureSequence::TQuarvoStructureSequence;
};
class TDefinitionsDataStructures : public TQuarvoStructureSequence {
    using TQuarvoStructureSequence::TQuarvoStructureSequence;
};

class TYClass_ObjectTypeDefinitions;

// A field renamed for the guard's lifetime: the old name comes back when it
// ends, on every path (a conversion that copies by field name and raises
// must not leave the definitions changed). Nothing when the rename failed.
class TQuarvoFieldRenameScope {
public:
    TQuarvoFieldRenameScope(TYClass_ObjectTypeDefinitions& Definitions, const QString& AStructureDesc,
                            const QString& AOldName, const QString& ANewName);
    ~TQuarvoFieldRenameScope();
    TQuarvoFieldRenameScope(const TQuarvoFieldRenameScope&) = delete;
    TQuarvoFieldRenameScope& operator=(const TQuarvoFieldRenameScope&) = delete;
    bool Renamed() const { return FRenamed; }

private:
    TYClass_ObjectTypeDefinitions& FDefinitions;
    QString FStructureDesc, FOldName, FNewName;
    bool FRenamed = false;
};

// The pages of the object data editor.
enum TObjectEditorType : quint8 {
    NoEditor = 0,
    GenDataGrid_Editor = 1,
    GenData_Editor = 2,
    Layer_Editor = 3,
    Sample_Editor = 4,
    Well_Editor = 5,
    DataSeq_Editor = 6,
    Pumpingtest_Editor = 7,
    One2N_Editor = 8,
    ObjectLink_Editor = 9,
    DynMesData_Editor = 10,
    GWSingle_Editor = 11,
};

// The actions of DoObjectTypeDictionary.
enum TObjectTypeDictionaryAction : quint8 { otd_Add, otd_Delete, otd_Find };

class TYClass_ObjectTypeDefinitions : public TY_Quarvo,
                                      public IQuarvoStream,
                                      public IQuarvoUnitSystemSettings {
    QUARVO_CLASS(TYClass_ObjectTypeDefinitions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeDefinitions)
    void InitProperties() override;
    // "Quarvo20-LTPDEF" 2.0 under the older format's root ID 2081.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Reads the version first: 2.0 is the current stream, up to 1.x the older
    // tree, read under the stream's old string setting and converted. A
    // failed load leaves no object type and no core structure behind.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // The same for a file that is missing or of another kind or version.
    void LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader) override;

    // The program's own definitions: the file with the header check, then
    // the four checks below in this order. Errors pass to the caller.
    void LoadSystemDefinitions(const QString& AFileName);
    // CorrectInvType of the main, well pipe and filter tables (with their
    // versions) and the sample table of every type.
    virtual void CheckObjectTypeStructures();
    // Each type's CurrentInputCategory from the ini section
    // "InputCategories" when it names one of the type's categories, else empty.
    virtual void InitalizeInputCategories();
    void InitalizeInputCategories(const std::function<QString(const QString&)>& ACategoryOfType);
    // Each type's data-sequence types from SYSLIB (a type without a file has none).
    virtual void LoadDataSequenceTypes();
    void LoadDataSequenceTypes(const QString& ASyslibFolder);
    // The core structures' dynamic units into the unit systems.
    virtual void ConvertDynamicUnitToUCSSystem();

    // A core structure being deleted: every type drops its descriptor and the
    // list frees it. An object type: freed here, and ItemRemoved is set.
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;

    // Frees every object type and core structure.
    void ClearDefinitions();

    // The type of that descriptor (ignoring case), optionally only one that
    // allows creating objects; null when none.
    TYClass_ObjectType* FindObjectType(const QString& ADescriptor, bool AOnlyCreatable = false) const;
    TYClass_TableStructure* FindDefinitionsCoreStructure(const QString& ADescriptor) const;
    // The data-sequence types of the type; null for an unknown type or one without.
    TYClass_DataSequenceTypesHolder* GetDataSequenceTypesHolder(const QString& AObjectTypeDesc) const;

    // The version entries a database at ADBVersion gets for the type, named
    // by the type's display name and carrying its version; nothing for an
    // unknown type.
    void GetObjectTypeValidVersionMessage(const QString& AObjectTypeDesc, const QString& ADBVersion,
                                          TYClass_ObjectTypeVersionOptionSets& ADestination,
                                          TActionType AAction) const;

    // Unit-system settings of the fields of the core structures.
    bool HasUnitSystem(const QString& AUnitSystem) const override;
    // The same for the core structures of the types named (by descriptor)
    // in the list, up to the first hit.
    bool HasUnitSystem(const QStringList& AObjectTypeList, const QString& AUnitSystem) const;
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) override;
    void RemoveUnitSystem(const QString& AUnitSystem) override;

    // The type's structures here equal those of the same type in AOther as
    // a database stores them (TYClass_ObjectTypeDefinitions_Compare.cpp):
    // the same core tables, each with the same table-type row and field
    // rows. False when either lacks the type.
    bool ObjectType_Identical(const QString& AObjectTypeDesc,
                              const TYClass_ObjectTypeDefinitions& AOther) const;

    // ---- Queries (TYClass_ObjectTypeDefinitions_Queries.cpp) ----
    // Descriptors of types, tables, fields and dictionaries are compared
    // with the letters a-z ignoring case (SameTextAscii), everywhere.
    bool HasObjectType(const QString& ADescriptor, bool AOnlyCreatable = false) const;
    bool HasObjectTypes() const;
    // Every type in definition order; the one of AFirstDescriptor first.
    void GetObjectTypes(std::vector<TYClass_ObjectType*>& AList, const QString& AFirstDescriptor = {}) const;
    // The list cleared, then "name [descriptor]" of every type, or of those
    // ARestriction names by descriptor (empty: all).
    void GetObjectTypeNames(QStringList& AList, const QStringList& ARestriction = {}) const;
    // The same for the types with a geometry table (table type 34).
    void GetObjectTypesWithGeometryTable(QStringList& AList) const;
    // The first type whose core tables name the table; empty when none.
    QString FindObjectTypeDescByTable(const QString& ATableDescriptor) const;
    // The types with option bit ABit set, or ASecondBit (-1: none).
    int CountObjectTypes(int ABit, int ASecondBit = -1) const;
    // Option bit 3 set and a core structure of a link kind (table types 12,
    // 13 and 14): that structure and its investigation type; else false,
    // ALink null and AInvType empty.
    bool ObjectTypeNeedLink(const QString& ADescriptor, TYClass_TableStructure*& ALink,
                            QString& AInvType) const;
    // A data structure of the type forbids deleting records.
    bool ObjectTypeHasNoDeleteRecordFlags(const QString& ADescriptor) const;

    bool HasDefinitionsCoreStructure(const QString& ADescriptor) const;
    // The type's core structures in CoreTableNames order (names without a
    // structure are skipped), only those of ATableType unless it is -1.
    TObjectTypeDataStructures ObjectTypeCoreStructures(const QString& AObjectTypeDesc,
                                                       int ATableType = -1) const;
    // The core structures followed by the type's SystemViewTableStructures.
    TObjectTypeDataStructures ObjectTypeDataStructures(const QString& AObjectTypeDesc,
                                                       int ATableType = -1) const;
    // Every core structure in list order, then every type's system-view structures.
    TDefinitionsDataStructures DefinitionsDataStructures() const;
    // The first core structure of the type of that table type; with
    // AMainTabOnly only one whose description has IsMainTab.
    TYClass_TableStructure* FindObjectTypeCoreStructure(const QString& AObjectTypeDesc, int ATableType,
                                                        bool AMainTabOnly = false) const;
    QString FindObjectTypeCoreStructureDescriptor(const QString& AObjectTypeDesc, int ATableType) const;
    // A data structure of the type by its descriptor.
    TYClass_TableStructure* FindObjectTypeDataStructure(const QString& AObjectTypeDesc,
                                                        const QString& AStructureDesc) const;
    // The first data structure of the type of that table type and, unless
    // ASubType is -1, of that investigation-type register kind
    // (GetInvTypeRegType); AIgnoreInvisible skips invisible ones, AMainTabOnly
    // takes only main tables.
    TYClass_TableStructure* FindObjectTypeDataStructure(const QString& AObjectTypeDesc, int ATableType,
                                                        int ASubType, bool AIgnoreInvisible,
                                                        bool AMainTabOnly = false) const;
    // Its descriptor; false and empty when there is none.
    bool FindObjectTypeDataStructureDesc(const QString& AObjectTypeDesc, int ATableType,
                                         QString& ADescriptor) const;
    // Every data structure of every type whose core tables hold AOld:
    // without AKeepOld the first entry becomes ANew, with it ANew is appended.
    void ObjectType_ChangeTableDescriptor(const QString& AOld, const QString& ANew, bool AKeepOld);

    // The first structure of DefinitionsDataStructures of that descriptor.
    TYClass_TableStructure* FindDefinitionsDataStructure(const QString& ADescriptor) const;
    // Renames a field of a structure of the definitions; false for an
    // unknown structure or field, or when the new name is taken already.
    // APreviousName gets the stored spelling of the old name.
    bool RenameField(const QString& AStructureDesc, const QString& AOldName, const QString& ANewName,
                     QString* APreviousName = nullptr);

    // ---- What a type offers (TYClass_ObjectTypeDefinitions_Lookups.cpp) ----
    // The type has a visible data structure the page shows: general data
    // (table type 1) for the overview and general-data pages, a layer table
    // (2 or 19), samples (9), a well table (3 to 8, 15), data sequences (11),
    // pumping tests (22), a 1:n table (16), an object link (12 or 14),
    // result tables (37), the single groundwater table. False for NoEditor
    // and an unknown type.
    bool ObjectType_AllowEditor(const QString& AObjectTypeDesc, TObjectEditorType AEditor) const;
    // The general-data table (the main table of type 1, else the first of
    // type 1) holds class data; ATableDesc gets its descriptor when given.
    bool ObjectType_GeneralDataQuarvoClass(const QString& AObjectTypeDesc,
                                           QString* ATableDesc = nullptr) const;
    // A layer table (2 or 19) with LayerHasComponents.
    bool ObjectType_HasLayerComponents(const QString& AObjectTypeDesc) const;
    // Title data (18) and layer data (19) of versioned layers, both.
    bool ObjectType_HasLayerVersions(const QString& AObjectTypeDesc) const;
    // A well version table (26 to 32).
    bool Well_HasVersions(const QString& AObjectTypeDesc) const;
    // The well tables (3 to 8, 15) followed by their versions (26 to 32) when
    // AWithVersions, in the type's order; with AWithVersions the working
    // structures are derived first (Well_DeriveWorkingStructures).
    TObjectTypeDataStructures Well_PrepareVersions(const QString& AObjectTypeDesc, bool AWithVersions);
    // A type that keeps its well in version tables is edited in working
    // tables of its own: each version structure (26 to 32) whose working
    // type (3 to 8, 15) has no structure gets one, a copy without INTV
    // derived under "$%ABST", "$%ABBL", "$%ABVF", "$%ABRT", "$%ABSE",
    // "$%ABFI" or "$%ABSP" among the type's SystemViewTableStructures: a data
    // structure, never a core one, so never read or written as a table of
    // the database. Once per type: a working structure present stays.
    void Well_DeriveWorkingStructures(const QString& AObjectTypeDesc);
    // The first 1:n data structure (16) whose descriptor begins with "GW";
    // empty when none.
    QString ObjectType_GetGWSingleTableDesc(const QString& AObjectTypeDesc) const;
    // A data structure of the type has a calculation formula.
    bool ObjectType_HasFormulas(const QString& AObjectTypeDesc) const;

    // ---- General data and the tables of a kind ----
    // The general data (type 1) may be edited in a grid: there is one, and
    // it holds no class data (those have an edit panel of their own).
    bool GeneralDataGridAllowed(const QString& AObjectTypeDesc) const;
    // AInto gets the fields of every general-data structure of the type
    // (the main table first), each field name once; false when it has none.
    bool GeneralDataBuildTableStructure(const QString& AObjectTypeDesc, TYClass_TableStructure& AInto) const;
    // The field of that name in the type's general-data structures; null when none.
    TYClass_FieldDef* FindGeneralDataField(const QString& AObjectTypeDesc, const QString& AFieldName) const;
    // Location: the main table of type 1 (else the first of type 1); history:
    // the first data structure with HasHistory; layer query: the first layer
    // table (2 or 19) without class data; document: type 33.
    bool FindQuarvoLOCTab(const QString& AObjectTypeDesc, TYClass_TableStructure*& AStructure) const;
    bool FindQuarvoHISTab(const QString& AObjectTypeDesc, TYClass_TableStructure*& AStructure) const;
    bool FindQuarvoYLQTab(const QString& AObjectTypeDesc, TYClass_TableStructure*& AStructure) const;
    bool FindQuarvoADCTab(const QString& AObjectTypeDesc, TYClass_TableStructure*& AStructure) const;
    TYClass_TableStructure* GetLayerQueryTableStructure(const QString& AObjectTypeDesc) const;
    QString GetLayerQueryTableDescriptor(const QString& AObjectTypeDesc) const;
    bool HasYLQTypes() const;
    bool HasLayerQueryObjectTypes() const { return HasYLQTypes(); }
    // The data structures of those table types of the type, or of every type
    // (each once) for an empty descriptor; with ACalculatedOnly only those
    // marked calculated. AddTableNames appends "display name [descriptor]" of
    // each, CountTables counts them.
    int CountTables(const QString& AObjectTypeDesc, const QList<int>& ATableTypes,
                    bool ACalculatedOnly) const;
    // With AAddGroundDescriptionTypes the description types of the
    // standardised ground description follow, "type [ground:type]" (the
    // ground-description structure of the type, or of the definitions for
    // an empty descriptor; none without the configurations' service).
    void AddTableNames(const QString& AObjectTypeDesc, QStringList& AList, bool ACalculatedOnly,
                       const QList<int>& ATableTypes, bool AAddGroundDescriptionTypes = false) const;
    void AddTableNames(const QString& AObjectTypeDesc, QStringList& AList,
                       TLTO_BuildTableListOptions AOptions, const QList<int>& ATableTypes) const;
    // The list cleared, then APrefix + display name of each data structure
    // of the type of those table types, the structure beside it (not owned).
    void AddQueryObjectTypeTables(const QString& AObjectTypeDesc,
                                  std::vector<std::pair<QString, TYClass_TableStructure*>>& AList,
                                  const QList<int>& ATableTypes, const QString& APrefix) const;
    // The display name of a data structure of the definitions, else of a
    // system table ("LOCREG", "YLQLAYER", ...); else the descriptor itself.
    QString GetTableDisplayName(const QString& ATableDescriptor) const;

    // ---- More look-ups ----
    // The types (in definition order) with a data structure named in
    // ATables; AText lists their descriptors separated by ",".
    void GetObjectTypesByTabList(const QStringList& ATables, std::vector<TYClass_ObjectType*>& AList,
                                 QString& AText) const;
    // The display name in the user-interface language, and in the input language.
    QString ObjectTypeDisplayNameUILocalized(const TYClass_ObjectType& AType) const;
    QString ObjectTypeDisplayNameIPLocalized(const TYClass_ObjectType& AType) const;
    bool ObjectTypeIsDocumentDescription(const TYClass_ObjectType& AType) const;
    bool ObjectTypeIsGraphicAttribute(const TYClass_ObjectType& AType) const;
    // A document-description type (option bit 7) is defined.
    bool HasADCTypes() const;
    // The hint of the 1:n page: the display names of the type's 1:n tables
    // (16 and 22), one per line.
    QString GetHExtHint(const QString& AObjectTypeDesc) const;
    // Copies of the type's core structures appended to AInto.
    void FindObjectTypeCoreStructures(const QString& AObjectTypeDesc, TYClass_TableStructures& AInto) const;
    bool HasCheckedHistoryTable(const QString& AObjectTypeDesc) const;
    // The type's CurrentInputCategory and that category's name; false when none.
    bool ObjectTypeInputCategoryInfo(const QString& AObjectTypeDesc, QString& ACategory,
                                     QString& AName) const;
    // No kind of user right concerns tables or structures (rights restrict
    // queries, groups and methods): these change nothing.
    void SetUserRightTableOptions(const QStringList& AUserRights, const QString& AParentName) const;
    void SetUserRightStructureOptions(const QStringList& AUserRights, const QString& AParentName,
                                      TYClass_TableStructure* AStructure) const;
    // The pool the physical table name is built from and the table part:
    // the layer-query tables "YLQEXEC", "YLQDESC" and "YLQLAYER" are "YLQ_"
    // with "EXECUTE", "RESDESC" and "LAYER"; every other table "LOC_" with
    // its descriptor. A field path "table.field" takes its table part.
    void GetPoolAndTabVar(const QString& ATableDescriptor, QString& APool, QString& ATable) const;
    void GetPoolAndTabVar(const QString& AFieldPath, QString& APool, QString& ATable, QString& AField) const;
    // The descriptor of the type last created by the user; run time only.
    QString LastCreatedObjectType;

    // ---- Units of a type ----
    // A core structure of the type whose table type can have units.
    bool CanHaveUnits(const QString& AObjectTypeDesc) const;
    // Those of them with a field that converts units (HasFieldUnitConvert),
    // in the type's order: what the measurement units command edits.
    TObjectTypeDataStructures AddTableStructuresForUnits(const QString& AObjectTypeDesc) const;
    bool ObjectTypeHasFieldsConvertUnits(const QString& AObjectTypeDesc) const;

    // ---- Variables by kind ----
    // The value of the type's first variable of that kind; empty when none.
    QString GetObjectTypeVarValueByType(const QString& AObjectTypeDesc, qint32 AVarType) const;
    // The first variable of that kind with that value (trimmed, ignoring
    // case): its name and display name.
    bool GetObjectTypeVarInfoByTypeAndValue(const QString& AObjectTypeDesc, qint32 AVarType, QString& AName,
                                            QString& ADescription, const QString& AValue) const;
    // The value of the kind-27 variable whose descriptor is the table; empty when none.
    QString GetObjectTypeVarsSQLOrder(const QString& AObjectTypeDesc, const QString& ATableDesc) const;
    // The status-line variable of the register kind (1 location: kind 19,
    // 2 filter: 20, 3 sample: 21): the first whose display name is "Default"
    // or whose descriptor is the type's; null when none.
    TYClass_ObjectTypeVar* FindMesEditObjectNameVar(const QString& AObjectTypeDesc, int ARegisterType) const;

    // ---- Rules of a structure ----
    // The plausibility rules of a structure of the definitions; false and
    // null when it has none.
    bool GetObjectPlausibilities(const QString& AStructureDesc, TYClass_Plausibilities*& AList) const;
    // The formula lists a calculation with those options runs for the
    // structure (its SelectFormulas); false when there are none.
    bool GetObjectFormulas(const TYClass_TableStructure* AStructure, quint32 AFormulaOptions,
                           std::vector<TYClass_CalcFormulas*>& ALists) const;
    bool GetObjectFieldDependencyDefs(const QString& AStructureDesc,
                                      TYClass_FieldDependencyDefs*& AList) const;
    // The structure's code-scan configuration when it is usable
    // (HasCodeScanSupport), else null.
    TYClass_CodeScanConfig* GetCodeScanSupport(const TYClass_TableStructure* AStructure) const;

    // ---- Investigation types: the Tab_InvestigationType of data structures ----
    // The first data structure (over the types in order) of that
    // investigation type; null for an empty or unknown one.
    TYClass_TableStructure* FindInvTypeStructure(const QString& AInvType) const;
    // The language of that structure; without one, the first translation
    // type of its object type; else 0.
    qint32 FindInvTypeTranslationID(const QString& AInvType) const;
    // The investigation types of the named types, each once, in order.
    void GetObjectInvTypes(const QStringList& AObjectTypes, QStringList& AList) const;
    void GetObjectTypeInvTypes(const QString& AObjectTypeDesc, QStringList& AList) const;
    void GetAllInvTypes(QStringList& AList) const;
    bool ObjectTypeHasInvType(const QString& AObjectTypeDesc, const QString& AInvType) const;

    // ---- Variables ----
    // Null for an unknown type.
    TYClass_ObjectTypeVars* FindObjectTypeVars(const QString& AObjectTypeDesc) const;
    // The first variable of that name; false, kind 0 and empty when none.
    bool FindObjectTypeVarDefs(const QString& AObjectTypeDesc, const QString& AName, qint32& AVarType,
                               QString& AValue) const;
    TYClass_ObjectTypeVar* FindObjectTypeVarByType(const QString& AObjectTypeDesc, qint32 AVarType) const;
    // Appends "%" + name of every variable of AVarType whose value as a number is AKind.
    void AddObjectTypeVarsToList(const QString& AObjectTypeDesc, qint32 AVarType, qint32 AKind,
                                 QStringList& AList) const;
    // The first translation type of the type; 0 when none.
    qint32 FindObjectTypeTranslationID(const QString& AObjectTypeDesc) const;

    // ---- Dictionaries of a type ----
    // otd_Add appends, otd_Delete removes every occurrence, otd_Find tells
    // whether it is there; false for an unknown type.
    bool DoObjectTypeDictionary(const QString& AObjectTypeDesc, const QString& ADictionary,
                                TObjectTypeDictionaryAction AAction);

    // ---- Field lists and parameter trees ----
    // The fields of the data structures whose table type is in ATableTypes,
    // of the type or, for an empty descriptor, of every type, from
    // AStartField on: sorted, each field name once (the first structure's
    // field), each entry carrying its field definition.
    void GetFieldNamesExt(const QString& AObjectTypeDesc, const QList<int>& ATableTypes, int AStartField,
                          TLTO_BuildFieldListOptions AOptions, TYClass_TreeNodeDatas* AList) const;
    // Under AParent (null: the top level) one node per data structure (or
    // only ATableDesc when given) "display name   [prefix + descriptor]"
    // with its fields as the structure's AddFieldDefsParams gives them;
    // then one node per variable of AVarType and AVarKind (as for
    // AddObjectTypeVarsToList, none for AVarType -1) "name   [%name]".
    // With lbtvo_locvars the location variables (types 3 and 26, with
    // lbtvo_glqlocvars also type 1), "name   [%name]" in list order, in
    // place of the tables (after the head tables with
    // lbtvo_addallheadtables). Nothing for an unknown type.
    void BuildObjectTypeParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                   const QString& AObjectTypeDesc, const QString& ATableDesc, qint32 AVarType,
                                   qint32 AVarKind, TLTO_BuildFieldListOptions AOptions,
                                   const QString& APrefix = {}) const;
    // The forms the text editors use: every table, no variables.
    void BuildObjectTypeParameters(TYClass_QuarvoTree* ATree, TLTO_BuildFieldListOptions AOptions,
                                   const QString& AObjectTypeDesc) const;

    // ---- List views and more parameter trees (TYClass_ObjectTypeDefinitions_Lists.cpp) ----
    // The types whose Options hold every bit of AOptionBits (0: any), only
    // those AOnlyTypes names (descriptors separated by commas; empty: all),
    // sorted by display name: the name as caption, the descriptor as the
    // second column and "Name [DESC]" as the detail text copied and exported.
    void ListViewUI_GetObjectTypeNames(TYE_CustomListViewHandler& AHandler, quint32 AOptionBits,
                                       const QString& AOnlyTypes = {}) const;
    // By list key: "$YLQTYPES" the types with a layer-query table; any other key none.
    void ListViewUI_GetObjectTypeNames(TYE_CustomListViewHandler& AHandler, const QString& AListKey) const;
    // The fields GetFieldNamesExt gives for the type's tables of ATableType
    // (only those AFields names unless empty): long name as caption, the
    // field name as second column, the field definition as the item's object.
    void ListViewUI_GetFieldNamesExt(TYE_CustomListViewHandler& AHandler, const QString& AObjectTypeDesc,
                                     int ATableType, TLTO_BuildFieldListOptions AOptions,
                                     const QStringList& AFields = {}) const;
    // The type's data structure of that investigation type as a parameter
    // node with its fields (BuildObjectTypeParameters); ADataType gets its
    // descriptor. With lbtvo_AddHeadTablesForPRBAndFil a sample or filter
    // structure (table type 9 or 8) is followed by the type's head tables.
    // False and nothing added when the type has none.
    bool BuildInvTypeParameters(TYClass_QuarvoTree* ATree, const QString& AObjectTypeDesc, QString& ADataType,
                                TLTO_BuildFieldListOptions AOptions, const QString& AInvType) const;
    // The type has data-sequence types.
    bool HasObjectTypeDataSequenceTypes(const QString& AObjectTypeDesc) const;
    // Under AParent one node per data-sequence type "name [GUID]" with one
    // node per sequence name "display name [prefix + sequence name]".
    void BuildDataSequenceParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                     const QString& AObjectTypeDesc, const QString& APrefix = {}) const;

    // ---- Installation and removal (TYClass_ObjectTypeDefinitions_Install.cpp) ----
    // A copy of the source's type with, when AWithStructures, copies of its
    // core structures (replacing those of the same descriptor here). A type
    // of that descriptor here is removed first, so a reinstall never
    // duplicates it. False when the source has no such type.
    bool AddObjectType(const TYClass_ObjectTypeDefinitions& ASource, const QString& ADescriptor,
                       bool AWithStructures = true);
    // Takes over the type itself (a new definition built by an editor).
    TYClass_ObjectType* AddObjectTypeDef(QuarvoPtr<TYClass_ObjectType> AType);
    // Removes and frees the type with the core structures no other type
    // names; false for an unknown type.
    bool RemoveObjectType(const QString& ADescriptor);
    // Frees what the configuration keeps for the type: its ground-description
    // configurations (DeleteUGL of each object ground description). Called
    // once per type, when it is deleted.
    void DeleteObjectTypeFromDefinitions(TYClass_ObjectType* AType);
    // Empty when the type may be removed; else the reason: the types that
    // link to it, as "name [descriptor]" separated by ", ".
    QString CanDeleteObjectType(const QString& ADescriptor) const;
    // Removes the type, its masks (those only its type and tables list) from
    // the registration and its dictionaries (those no other type uses) from
    // the dictionary registration; with ARemoveFiles also their files in
    // AFolder. A descriptor that is no plain file name raises 2819 before
    // anything changes.
    void DeleteObjectTypeFromConfiguration(const QString& ADescriptor, bool ARemoveFiles,
                                           const QString& AFolder, TYClass_InputMaskRegistration* AMasks,
                                           IQuarvoObjectTypeDictionaryFiles* ADictionaries = nullptr);
    // The dictionaries the type uses: its own list, then those of its fields,
    // each once, in that order.
    void BuildDictionaryList(const QString& AObjectTypeDesc, QStringList& AList) const;
    // The masks registered for the type and its core structures, each once.
    QStringList ObjectTypeMasks(const TYClass_InputMaskRegistration& AMasks,
                                const QString& AObjectTypeDesc) const;
    // Each copies the type's files from ASourceFolder to ADestFolder when
    // the source is newer (or the destination missing) and registers them.
    // A failed copy raises 1044 or 1709 with the file and keeps the earlier
    // file; descriptors that are no plain file names raise 2819 first.
    void CopyObjectTypeDictionaries(const QString& ASourceFolder, const QString& ADestFolder,
                                    const QString& AObjectTypeDesc,
                                    IQuarvoObjectTypeDictionaryFiles* ADestination) const;
    void CopyObjectTypeMasks(const TYClass_InputMaskRegistration& ASourceMasks, const QString& ASourceFolder,
                             const QString& ADestFolder, const QString& AObjectTypeDesc,
                             TYClass_InputMaskRegistration& ADestination) const;
    // Through the sign libraries' service; nothing without one.
    void CopyObjectTypeSign(const QString& ASourceFolder, const QString& ADestFolder,
                            const QString& AObjectTypeDesc) const;
    // The dictionary files the formulas of the type's structures name.
    void CopyObjectTypeFormulas(const QString& ASourceFolder, const QString& ADestFolder,
                                const QString& AObjectTypeDesc) const;
    // "LTPDEF.SYS" in the folder, replaced only by a complete file.
    void SaveUpdates(const QString& AFolder);
    // A package's type is offered (its CanInstall), and may be installed
    // over the one installed here (none, or an installed version lower).
    bool ObjectType_ShowInstall(const TYClass_ObjectType& ACandidate) const;
    bool ObjectType_CanInstall(const TYClass_ObjectType& ACandidate) const;
    // Scans AFolder for "LTPDEF.SYS" files: under the root node 1982, one
    // node per package folder (its path relative to AFolder) with one leaf
    // per type (its entry as data), and an entry per leaf. A package in
    // ASyslibFolder only with bt_ExportLTP, a path holding "DISCONTINUED"
    // only with bt_InstallFromWeb (which lists only offered types and
    // disables those that cannot be installed over these definitions);
    // bt_SelectLTP checks ADescriptor's entry, with bt_DisplayOnlySelected
    // it alone is listed. A damaged package file raises its lines.
    void BuildObjectTypesTV(const QString& AFolder, TYClass_QuarvoTree& ATree, TObjectTypeEntries& AEntries,
                            quint32 AOptions, const QString& ADescriptor = {},
                            const QString& ASyslibFolder = {}) const;

    // ---- Structures for editors, grids and graphics (TYClass_ObjectTypeDefinitions_Structures.cpp) ----
    // The table types of the type's data structures that hold a field the
    // variable's macro names ("$FIELD$", or "$TABLE.FIELD$" for one table):
    // what must be loaded besides the general data to evaluate it. Empty for
    // an unknown type or a variable without field macros.
    QSet<int> GetTabSetForObjectTypeVar(const QString& AObjectTypeDesc,
                                        const TYClass_ObjectTypeVar* AVar) const;
    // Installation step: each field of the type's data structures takes the
    // parameter views of the field of the same name in ASource's structure of
    // the same descriptor (AssignSystemParameterViews; units that cannot be
    // converted keep theirs). For structures kept from an earlier install.
    void UpdateParameterViews(const TYClass_ObjectTypeDefinitions& ASource, const QString& AObjectTypeDesc);
    // These definitions (a database's) hold the EN ISO 2018 standard type
    // "ENISO002" without a well table (3 to 8, 15) that AGlobal's type of
    // that descriptor has: the well-table update is still missing.
    bool NeedsENISO0002FILUpdate(const TYClass_ObjectTypeDefinitions& AGlobal) const;
    // The positions of the fields the record grid shows for the type's data
    // structure ATableDesc: every field but the record keys "PRJ_ID",
    // "LOCID" and "RECID". The list is cleared; false when the type has no
    // such structure.
    bool PrepareGridFldIndexes(const QString& AObjectTypeDesc, const QString& ATableDesc,
                               QList<int>& AIndexes) const;
    // The "INVZBEG" field of the type's first data structure of that table
    // type that has one (its display decimals format depths); null when none.
    TYClass_FieldDef* FindINVZInfoField(const QString& AObjectTypeDesc, int ATableType) const;
    // Adds a structure for a graphic to the type's system-view structures:
    // the integer fields "LOCID" and "RECID" and the description given.
    // Null (nothing added) for an unknown type, an empty descriptor or one
    // the type has already.
    TYClass_TableStructure* AddStructure_PrepareForGraphic(const QString& AObjectTypeDesc,
                                                           const QString& ADescriptor, const QString& AName,
                                                           quint32 ATabOpt, quint16 ALanguage,
                                                           quint16 ATableType);
    // The default values of every general-data structure (table type 1) of
    // these definitions are taken again from AGlobal's structure of the same
    // descriptor, field by field name; fields AGlobal lacks keep theirs.
    void ResetGeneralDataDefaults(const TYClass_ObjectTypeDefinitions& AGlobal);
    // The core structures' fields of the same name take the content of those
    // of ATableStructures' structures of the same descriptor; nothing is added.
    void InsertStructures(const TYClass_TableStructures* ATableStructures);
    // A register depth field ("ZCOORDB", "ZCOORDE", "INVZBEG", "INVZEND")
    // takes the unit, format and parameter views of the depth field of
    // these definitions: "ZCOORDB" of the first general-data structure with a
    // unit on it, else "INVZBEG" of the first layer table (2) with one.
    // False (the field unchanged) for another field or without a depth field.
    bool ApplyDepthRegisterFieldUnits(TYClass_FieldDef* AField) const;

    // ---- Ground descriptions and layer queries (TYClass_ObjectTypeDefinitions_Ground.cpp) ----
    // The table descriptor of a selection: its own when it names a data
    // structure here (stored spelling), the ground-description structure's
    // when it names none; empty for null or an unknown table.
    QString GroundDescription_GetSelection(const TGroundDescriptionSelection* ASelection) const;
    // The selection of that name from the configurations' service; null
    // without one or for an unknown name.
    const TGroundDescriptionSelection* GroundDescription_GetSelection(const QString& ASelectionName) const;
    // An object ground description is a data structure of table type 2
    // with IsClassData. Start-up step 5: the configurations are cleared and
    // CheckLoadUGL runs for each such structure; an error of one
    // configuration is skipped. Nothing without the configurations' service.
    void GroundDescription_LoadConfigs(const QString& AFolder) const;
    bool GroundDescription_Exists(const QString& AObjectTypeDesc) const;
    bool GroundDescription_HasObjectStructure() const;
    // The first such structure's descriptor; empty when none.
    QString GroundDescription_GetObjectStructureDescriptor() const;
    // The layer variables of the ground description ("name [name]") when
    // there is one, else the dictionary fields of the layer table
    // ("long name [field]").
    void SetupSVQClauselFieldNames(const QString& ALayerTableDesc, QStringList& AList) const;
    // Over the layer-query types: "long name [type.field]" of each dictionary
    // field of its layer table, then "name [name]" of each layer variable of
    // the ground description.
    void GetLayerQueryFields(QStringList& AList) const;
    // The dictionary of an entry's bracketed text of that list: "type.field"
    // names a field of the type's layer table, a text without "." a layer
    // variable of the ground description, whose type is the one whose tables
    // hold the description. False when it has no dictionary.
    bool GetLayerQueryFieldDictionary(const QString& AQueryField, QString& AObjectType, QString& AField,
                                      QString& ADictionary) const;
    // The same dictionary as registered; null without one.
    IQuarvoDictionary* FindLayerQueryFieldDictionary(const QString& AQueryField) const;

    // ---- Dictionaries of the types ----
    // A type's own list or one of its fields names the dictionary.
    bool DICT_IsObjectTypeDictionary(const QString& ADictionary) const;
    // Removes every dictionary some type needs; what is left no type uses.
    void RemoveNeededDictionariesFromList(QStringList& AList) const;
    // Replaces the dictionary descriptor in every field of every data
    // structure and in every type's own list.
    void ObjectType_ChangeDictionaryItemDescriptor(const QString& AOld, const QString& ANew);
    // The dictionaries of the type (BuildDictionaryList) not usable in the
    // installed dictionary registration; all of them without one. With
    // ACheckInstalled an unknown type raises "'type' is not installed." (4607).
    QStringList CheckObjectTypeDictionaries(const QString& AObjectTypeDesc, bool ACheckInstalled) const;

    // Makes the type's dictionaries usable in the installed registration:
    // its own list and, with dilopt_LoadTabsDictionaries, those of its
    // tables' fields (not of ASkipTables; only of ALoadTables unless empty);
    // then its signs and symbols unless dilopt_IgnoreSGNSYM. Each usable one
    // is appended to ADetected once. One that cannot be loaded raises 1745
    // unless dilopt_IgnoreException; with dilopt_CheckObjectTypeInstalled an
    // unknown type raises "'type' is not installed." (4607) first.
    void LoadObjectTypeDictionaries(const QString& AObjectTypeDesc, quint32 AOptions, QStringList* ADetected,
                                    const QStringList& ASkipTables = {},
                                    const QStringList& ALoadTables = {}) const;
    // Every type's dictionaries that the registration cannot use, as
    // "type: dictionary"; one of a field of a well version table (26 to 32),
    // which the well-version filter reads, is also told to
    // OnWellVersionFilterError as "type: table.field (dictionary)".
    QStringList CheckDictionaries() const;
    std::function<void(const QString&)> OnWellVersionFilterError;
    // Under one node "name [descriptor]" per type that uses the dictionary:
    // "[own list]" when its list names it, and one node per data structure
    // with one node per field that uses it.
    void DICT_DictionaryUsageTree(const QString& ADictionary, TYClass_QuarvoTree& ATree) const;
    // The nodes 1781 "Dictionaries", 1893 "Sign" and 2557 "Symbols" with
    // what the type depends on (signs and symbols through the libraries'
    // service); a node without entries is left out.
    void DisplayDependencies(const QString& AObjectTypeDesc, TYClass_QuarvoTree& ATree) const;

    // ---- Input masks (TYClass_ObjectTypeDefinitions_Masks.cpp) ----
    // The language of a mask: that of the first table structure among the
    // owners of its lists, else the first translation type of the first
    // object type among them, else 0.
    qint32 FindMaskTranslationID(const TYClass_InputMaskRegistration& Registration,
                                 const QString& AMaskDescriptor) const;
    // Loads the general-data masks assigned to the core structures of table
    // type 1 and to the object types.
    void PreLoadInputMasks(TYClass_InputMaskRegistration& Registration) const;
    // The validation kind of the structure's dictionary fields as their edit
    // items in the structure's masks choose it (a choice list or not), in
    // the fields' run-time validation options; the stored definitions stay.
    void PrepareMaskDictionaryDisplayType(TYClass_InputMaskRegistration& Registration,
                                          TYClass_TableStructure* AStructure) const;
    // The same with the global registration (nothing without one).
    void PreLoadInputMasks() const;
    void PrepareMaskDictionaryDisplayType(TYClass_TableStructure* AStructure) const;
};

// Start-up step 24: the registration asks these definitions for the
// language of its masks. Both must outlive the binding.
void BindInputMaskTranslation(TYClass_InputMaskRegistration& Registration,
                              const TYClass_ObjectTypeDefinitions& Definitions);
