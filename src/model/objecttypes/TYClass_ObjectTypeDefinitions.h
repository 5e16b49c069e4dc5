// The data model of the program and of every database: the object types and
// the core table structures they are made of. The program's own definitions
// come from "LTPDEF.SYS"; databases, objects and caches hold copies.
#pragma once

#include "core/TY_ObjectStream.h"
#include "foundation/units/TYClass_UnitSystem.h"

#include <functional>

class TYClass_DataSequenceTypesHolder;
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
