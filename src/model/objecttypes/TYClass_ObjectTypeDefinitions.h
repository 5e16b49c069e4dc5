// The data model of the program and of every database: the object types and
// the core table structures they are made of. The program's own definitions
// come from "LTPDEF.SYS"; databases, objects and caches hold copies.
#pragma once

#include "core/TY_ObjectStream.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/units/TYClass_UnitSystem.h"

#include <functional>
#include <vector>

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
    bool ObjectType_Identical(const QString& AObjectTypeDesc, const TYClass_ObjectTypeDefinitions& AOther) const;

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
    // Nothing for an unknown type.
    void BuildObjectTypeParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                   const QString& AObjectTypeDesc, const QString& ATableDesc, qint32 AVarType,
                                   qint32 AVarKind, TLTO_BuildFieldListOptions AOptions,
                                   const QString& APrefix = {}) const;
    // The forms the text editors use: every table, no variables.
    void BuildObjectTypeParameters(TYClass_QuarvoTree* ATree, TLTO_BuildFieldListOptions AOptions,
                                   const QString& AObjectTypeDesc) const;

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

private:
    void LoadLegacyDefinitions(TQuarvoStream& S);
};

// Start-up step 24: the registration asks these definitions for the
// language of its masks. Both must outlive the binding.
void BindInputMaskTranslation(TYClass_InputMaskRegistration& Registration,
                              const TYClass_ObjectTypeDefinitions& Definitions);
