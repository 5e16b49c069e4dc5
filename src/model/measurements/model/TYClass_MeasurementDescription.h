// The measurement data model: the investigation types and the root data
// types with their trees. One system description is loaded from
// "INVDEF.SYS" at start-up; every opened database holds one of its own.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Resources.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"

#include <QPair>
#include <functional>

class TYClass_CompList;
class TYClass_CompListGroup;
class TYClass_MesProgram;
class TYClass_QuarvoTreeNode;
class TYClass_DictionaryRegistration;
class TYClass_DictionaryRegistrationItem;
class TYClass_MeasurementDataTypeDiffs;
class TYClass_MESEditInvTypes;
class TIVO_INV;
class TYClass_MeasurementInvType;
class TYClass_MeasurementInvTypes;
class TYClass_ObjectTypeDefinitions;
class TYClass_QuarvoTree;
class TYClass_StringList;
class TYClass_UserRights;

inline constexpr const char* kMeasurementDescriptionFileName = "INVDEF.SYS";
inline constexpr const char* kMeasurementOptionsFileName = "DTOPTION.YDO";
inline const QString kGrainSizeDataType = QStringLiteral("G78");
inline const QString kSampleImportDataType = QStringLiteral("$SI");

using TOnDTImportMessage = std::function<bool(TYClass_MeasurementDataType* ADataType)>;

#define TYClass_MeasurementDescription_ITEMS(X)                                                              \
    X(CHILD, 1, TYClass_MeasurementInvTypes, InvTypes, "InvTypes")                                           \
    X(CHILD, 2, TYClass_MeasurementDataTypes, DataTypes, "DataTypes")

// One entry of a programme selector: the fixed entries carry their number
// (1 all parameters, 2 used parameters, 3 laboratory contract) and no
// programme, a programme entry the programme and 0.
struct TMesProgramSelectorItem {
    QString Text;
    qint32 Number = 0;
    TYClass_MesProgram* Program = nullptr;
};
// Options of GUI_BuildDataTypesList, as bits.
enum TDataTypeListOption : quint32 { datatlopt_ComplexDataTypes = 1, datatlopt_AddImage = 2 };

class TYClass_MeasurementDescription : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_MeasurementDescription, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementDescription)
    void InitProperties() override;
    // "Quarvo20-INVDEF" 2.2.3.3 under the old class ID 2104.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A current stream is read as it is; a stream whose first version byte
    // is 1 or lower is the older description, read with the one-byte
    // strings and converted. "G78" is added afterwards in both cases. A
    // failure leaves the description as it was.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TMESDescriptionType DescriptionType() const;
    TOnDTImportMessage OnDTImportMessage;
    double LastUserRulerMinDate = -1.0;
    double LastUserRulerMaxDate = -1.0;
    bool LastUserRulerMaxDateSet = false;
    void GUI_FullTimeRulerReset(TYClass_MeasurementDataType* ADataType);

    // ---- Lookups (descriptors case-sensitive) ----
    TYClass_MeasurementDataType* DATATYPE_ROOT_FindDataType(const QString& ADescriptor) const;
    TYClass_MeasurementDataType* DATATYPE_COMPLEX_FindDataType(const QString& ADescriptor) const;
    // Every data type of every tree, tree by tree, in the one walk order;
    // Fn may return false to stop.
    template <class F>
    bool ForEachDataType(F&& Fn) const;
    void DATATYPE_COMPLEX_GetList(QStringList& AList) const;
    void DATATYPE_COMPLEX_GetList(TYClass_MeasurementDataTypes* AList) const;
    bool DATATYPE_COMPLEX_HasActiveFormulas(const QString& ADescriptor) const;
    bool DATATYPE_COMPLEX_HasReadOnlyConditions(const QString& ADescriptor) const;
    bool DATATYPE_COMPLEX_HasValidationConditions(const QString& ADescriptor) const;
    QString COMPLEX_GetFieldProperty(const QString& ADataType, const QString& AFieldName,
                                     const QString& AProperty) const;
    TYClass_FieldDef* COMPLEX_FindGraphicParam(const QString& AGraphicParam) const;
    QString COMPLEX_GetUIGraphicParamName(const QString& AGraphicParam) const;
    bool DATATYPE_ROOT_WithoutRecordCount() const;
    bool DESCRIPTION_CheckDataTypeConditions(const TYClass_StringList* AConditions) const;
    // The field names of a programme of a data type; the list stays empty
    // when either is missing.
    void DATATYPE_COMPLEX_GetMesProgramFields(const QString& ADataType, const QString& AProgram,
                                              QStringList& AList) const;
    // Appends "<all parameters>" (1), "<used parameters>" (2), with
    // AWithLaboratory "<Laboratory contract>" (3), then the data type's
    // programmes when it exists.
    void DATATYPE_COMPLEX_GetMesPrograms(const QString& ADataType, bool AWithLaboratory,
                                         QList<TMesProgramSelectorItem>& AList) const;
    // A data-sequence parameter naming measurement data: "-}  ", "-;  " or
    // "-:  ", the data-type descriptor, then the field after ":" (name or
    // long name) or after "$" (name); the data type, with "descriptor:field"
    // in AField, or null.
    TYClass_MeasurementDataType* COMPLEX_HasSndMesParam(const QString& AName, QString& AField) const;
    // For a non-empty descriptor: the source's investigation type of it
    // (when the source has it) and each source root it allows that is not a
    // root here, appended as copies.
    void API_AddMeasurementDescription(const QString& AInvType,
                                       const TYClass_MeasurementDescription* ASource);
    // A comparison-list group, or a list of it, of a data type; null when
    // any of them is missing.
    TYClass_CompListGroup* COMPLIST_FindGroup(const QString& ADataType, const QString& AGroup) const;
    TYClass_CompList* COMPLIST_FindList(const QString& ADataType, const QString& AGroup,
                                        const QString& AList) const;
    qint32 DATATYPE_COMPLEX_Language(const QString& ADescriptor,
                                     const TYClass_ObjectTypeDefinitions* ADefs) const;
    // The resource language of that translation type; German when no
    // translation types are loaded.
    TResourceLanguage DATATYPE_COMPLEX_ResourceLanguage(const QString& ADescriptor,
                                                        const TYClass_ObjectTypeDefinitions* ADefs) const;
    // A data type: the translation ID of the first investigation type that
    // allows it; an investigation type: that of its first data type.
    qint32 GetChildClassLanguageID(const TY_Quarvo* AClass) const override;

    // ---- Files ----
    // AFolder ends with a path separator; AFileName empty: "INVDEF.SYS".
    void DESCRIPTION_LoadFromFolder(const QString& AFolder, const QString& AFileName = QString());
    // Without "G78", written atomically; "G78" is there again afterwards on
    // every path.
    void DESCRIPTION_SaveToFolder(const QString& AFolder);
    void DESCRIPTION_DeleteSystemDataTypes();
    void DESCRIPTION_AddSystemDataTypes();
    TYClass_MeasurementDataType* DATATYPE_AddEmptyDataTypeSampleImport(const QString& AInvType);
    // Deletes a data type of any tree and its descriptor from every
    // investigation type; false when there is none.
    bool DATATYPE_COMPLEX_DeleteDataType(const QString& ADescriptor);

    // ---- Copies between descriptions (TYClass_MeasurementDescription_Copies.cpp) ----
    // A copy of the source root data type (its tree along) appended to the
    // roots, or to ADestination: reduced to the selected fields (groups left
    // empty dropped), with parameter IDs anew after this description's
    // highest (50001 at least); the source's investigation types that allow
    // it are taken over. Returns the copy.
    TYClass_MeasurementDataType* DATATYPE_COMPLEX_AddDataType(const TYClass_MeasurementDescription* ASource,
                                                              const TYClass_MeasurementDataType* ADataType,
                                                              const QStringList& AFields);
    TYClass_MeasurementDataType* DATATYPE_COMPLEX_AddDataType(const TYClass_MeasurementDescription* ASource,
                                                              const TYClass_MeasurementDataType* ADataType,
                                                              const QStringList& AFields,
                                                              TYClass_MeasurementDataTypes* ADestination);
    // The source's parameters (the selected ones, else all) that the
    // destination lacks, each into the destination group of its Field_Grp
    // (a copy of the source's group without parameters when missing; skipped
    // when the source has none), its ID after this description's highest,
    // its counter after the group's highest; copies appended to AAdded.
    void DATATYPE_COMPLEX_ExtendDataType(const TYClass_MeasurementDataType* ASource,
                                         TYClass_MeasurementDataType* ADestination,
                                         const QStringList& AFields, TYClass_FieldDefs* AAdded);
    void DATATYPE_COMPLEX_UpdateInvTypes(const TYClass_MeasurementDescription* ASource,
                                         TYClass_MeasurementDataType* ARoot);
    // Every investigation type that lists the data type lists its tree too.
    void DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(TYClass_MeasurementDataType* ADataType);
    // A database's description refreshed from the system description (the
    // global one in the first form): names, option bits 0 and 4, the long
    // names and views of the parameters, the names of investigation types.
    void DESCRIPTION_AddSystemDataTypeParameters(const TYClass_ObjectTypeDefinitions* ADefs);
    void DESCRIPTION_AddSystemDataTypeParameters(const TYClass_ObjectTypeDefinitions* ADefs,
                                                 const TYClass_MeasurementDescription* ASystem);
    // Adds a copy of the source's root data type to this (the program's)
    // description and saves it to the system library folder (AFolder, ending
    // with a separator; empty: the configuration's). When the save fails the
    // copy goes again, the investigation types are as they were, and the
    // error is passed on.
    TYClass_MeasurementDataType*
    DATATYPE_COMPLEX_AddToSystemConfiguration(const TYClass_MeasurementDescription* ASource,
                                              const TYClass_MeasurementDataType* ADataType,
                                              const QString& AFolder = QString());
    // This (the program's) description updated from a newer definition:
    // raises 8773 / 8772 before any change when a data type is a root on one
    // side and a sub data type on the other; each source root updates the
    // root of its descriptor (unless AAsk and OnDTImportMessage refuses it)
    // or is added; the parameter views follow the source; the dictionaries
    // the description uses go into the destination registration, which is
    // saved in ADestFolder, and the files the formulas need are copied.
    // Folders end with a separator. A failure after the first change leaves
    // the description as it was before the call.
    void DESCRIPTION_SYSTEM_Update(const TYClass_MeasurementDescription* ASource,
                                   const TYClass_DictionaryRegistration* ASourceRegistration,
                                   TYClass_DictionaryRegistration* ADestRegistration,
                                   const QString& ASourceFolder, const QString& ADestFolder, bool AAsk);
    // A destination tree brought up to a source tree: the destination takes
    // the source's parameters it lacks; a source group of data types is
    // matched by GUID (copied whole when missing), its data types by
    // descriptor (updated the same way, copied when missing; a copy's
    // parameters get IDs after this description's highest); then the
    // investigation types of the destination's root follow the source.
    void DESCRIPTION_COMPLEX_UpdateDataType(const TYClass_MeasurementDescription* ASource,
                                            const TYClass_MeasurementDataType* ASourceDataType,
                                            TYClass_MeasurementDataType* ADestination);
    // Each own root takes the parameter views of the source's root of the
    // same descriptor.
    void DESCRIPTION_SYSTEM_UpdateParameterViews(const TYClass_MeasurementDescription* ASource);

    // The listed data types compared with the source's: first one record per
    // data type the source has and this description lacks, then each data
    // type's own records (TYClass_MeasurementDataType::CalculateDataTypeDiffs).
    void CalculateDataTypeDiffs(const TYClass_MeasurementDescription* ASource,
                                const QStringList& ADescriptors,
                                TYClass_MeasurementDataTypeDiffs* ADiffs) const;

    // Deletes root data types of this (the program's) description; with
    // AWithDictionaries the dictionaries they used that nothing needs any
    // more go as well (AFolder: the system library folder, ending with a
    // separator; empty: the configuration's).
    void DATATYPE_COMPLEX_DeleteDataTypes(const QStringList& ADescriptors, bool AWithDictionaries,
                                          const QString& AFolder = QString());
    // Of the listed dictionaries, each that no object type (null: the global
    // definitions) and no data type here needs leaves the registration (null:
    // the global one) and its file AFolder + descriptor + ".YSD" is deleted
    // (a failure to delete is ignored); a descriptor that is no plain file
    // name touches no file. Returns their number.
    int DICT_COMPLEX_RemoveUnusedDictionaries(const QString& AFolder, const QStringList& ADictionaries,
                                              TYClass_DictionaryRegistration* ARegistration = nullptr,
                                              const TYClass_ObjectTypeDefinitions* ADefs = nullptr);

    // ---- Dictionaries of the parameters (descriptors ignore case) ----
    // Each dictionary any parameter of any tree names, once, appended.
    void DICT_COMPLEX_GetList(QStringList& AList) const;
    bool DICT_COMPLEX_NeedDictionary(const QString& ADescriptor) const;
    // The root data types whose tree uses the dictionary: display name and
    // data type, appended.
    void DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString& ADescriptor,
                                                  QList<QPair<QString, TY_Quarvo*>>& AList) const;
    void DICT_ChangeDictionaryItemDescriptor(const QString& AOld, const QString& ANew);
    // Whether an object type (null definitions: the global ones) or, unless
    // excluded, a data type uses the item's dictionary; the second form is
    // the dictionary registration's question before it removes one.
    bool DICT_DictionaryUsed(const TYClass_DictionaryRegistrationItem* AItem, bool AWithoutDataTypes,
                             const TYClass_ObjectTypeDefinitions* ADefs = nullptr) const;
    bool GLOBAL_Event_DictionaryUsed(const TYClass_DictionaryRegistrationItem& AItem) const;
    // The object types' usage of the item's dictionary (null definitions:
    // the global ones), then, unless left out, one node per root data type
    // whose tree uses it, by display name (image 111, the descriptor).
    void DICT_DictionaryUsageTree(const TYClass_DictionaryRegistrationItem* AItem, TYClass_QuarvoTree& ATree,
                                  bool AWithoutDataTypes,
                                  const TYClass_ObjectTypeDefinitions* ADefs = nullptr) const;
    // The data types of dialogs: for each listed investigation type (an
    // empty entry: all of them) the data types it allows, found over every
    // tree with datatlopt_ComplexDataTypes, else among the roots; hidden and
    // built-in ones left out; each once, sorted, as "name  [descriptor]"
    // (after "111" and a tab with datatlopt_AddImage) with the data type.
    void GUI_BuildDataTypesList(const QStringList& AInvTypes, QList<QPair<QString, TY_Quarvo*>>& AList,
                                quint32 AOptions) const;
    void GUI_BuildDataTypesList(const QString& AInvType, QList<QPair<QString, TY_Quarvo*>>& AList,
                                quint32 AOptions) const;

    // The investigation type gets the data type and its tree, each that it
    // lacks; or loses them (the first match each, ignoring case).
    void DATATYPE_COMPLEX_AddInvType(TYClass_MeasurementDataType* ADataType,
                                     TYClass_MeasurementInvType* AInvType);
    void DATATYPE_COMPLEX_DeleteInvType(TYClass_MeasurementDataType* ADataType,
                                        TYClass_MeasurementInvType* AInvType);
    // The data types (root and sub) that the investigation types of the
    // object types allow here, each once; the root form only this
    // description's roots. Null definitions: the global ones.
    void DATATYPE_COMPLEX_ObjectTypesDataTypes(const TYClass_ObjectTypeDefinitions* ADefs,
                                               const QStringList& AObjectTypes, QStringList& AList) const;
    void DATATYPE_COMPLEX_ObjectTypesDataTypes(const TYClass_ObjectTypeDefinitions* ADefs,
                                               const QString& AObjectType, QStringList& AList) const;
    void DATATYPE_ROOT_ObjectTypesDataTypes(const TYClass_ObjectTypeDefinitions* ADefs,
                                            const QString& AObjectType, QStringList& AList) const;
    int DATATYPE_ROOT_ObjectTypesDataTypesCount(const TYClass_ObjectTypeDefinitions* ADefs,
                                                const QString& AObjectType) const;
    // Asked on a database's description: the system's root data types for
    // the object type that this description lacks and that are made with
    // every new object (Option_AutoCreate or a standard programme); the
    // system data types themselves. The count form answers their number.
    void DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(const QString& AObjectType,
                                                     QList<TYClass_MeasurementDataType*>& AList,
                                                     const TYClass_MeasurementDescription* ASystem,
                                                     const TYClass_ObjectTypeDefinitions* ADefs) const;
    int DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(const QString& AObjectType,
                                                         const TYClass_MeasurementDescription* ASystem,
                                                         const TYClass_ObjectTypeDefinitions* ADefs) const;
    // Whether some investigation type lists the data type (ignoring case).
    bool INVTYPES_HasDataType(const QString& ADataType) const;
    // The root data types the editor's investigation types allow, each once;
    // the data types one investigation type allows.
    void INVTYPES_AddPossibleDataTypes(const TYClass_MESEditInvTypes* AEditInvTypes,
                                       QStringList& AList) const;
    void INVTYPES_AddPossibleDataTypes(const QString& AInvType, QStringList& AList) const;
    // The descriptors of the data structures of the definitions (null: the
    // global ones) registered for the investigation type (exact comparison), each once.
    void INVTYPES_AddPossibleTables(const TYClass_ObjectTypeDefinitions* ADefs, const QString& AInvType,
                                    QStringList& AList) const;
    void INVTYPES_RemoveUselessDataTypes();
    // The data structure registered for AOld (global definitions) takes ANew.
    void INVTYPES_ChangesToTableStructures(const QString& AOld, const QString& ANew);
    // A descriptor rename of an investigation type, recorded while it is
    // edited and carried into the table structures only by the editor's OK
    // step: a cancelled edit leaves them alone, and a rename validated twice
    // or renamed on (A to B to C) is one rename (A to C); back to the old
    // name is none.
    void INVTYPES_RecordRename(const QString& AOld, const QString& ANew);
    const QList<QPair<QString, QString>>& INVTYPES_PendingRenames() const { return FPendingInvTypeRenames; }
    // Applies the recorded renames to the table structures once and forgets them.
    void INVTYPES_ApplyPendingRenames();
    // CALCFORMULAS_COMPLEX_GetListInstall of every root data type.
    void CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(QStringList& AList) const;
    // The investigation types (of three characters) of the definitions'
    // measuring-point tables that this description lacks: the registry type
    // as Options, the system description's names, else "????????".
    void INVTYPES_AddObjectsInvTypes(const TYClass_ObjectTypeDefinitions* ADefs,
                                     const TYClass_MeasurementDescription* ASystem);

    // ---- Parameter trees (TYClass_MeasurementDataType_Trees.cpp) ----
    // Per investigation type (all for an empty one, else the one named,
    // ignoring case) a node (display name, image 98, the descriptor, this
    // description as data) with its root data types by display name, each
    // with BuildParameters.
    void GUI_COMPLEX_BuildParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                     const QString& AInvType, const QString& APrefix,
                                     TLTO_BuildFieldListOptions AOptions) const;
    // The parameters a selector offers, with the record header fields: every
    // data type of the dialogs' list over all investigation types for an
    // empty selection object, else only the data type it names.
    void GUI_BuildSelectorParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                     const QString& ASelectionObject) const;
    // The parameters a formula of the data type may use: the root data
    // types allowed with it by its investigation types, by descriptor, with
    // "DESC:" prefixes; then the measuring-point tables of the object types
    // (null definitions: the global ones) that have those investigation
    // types, each once.
    void BuildFormulaParameters(const TYClass_MeasurementDataType* ADataType, TYClass_QuarvoTree* ATree,
                                TYClass_QuarvoTreeNode* AParent,
                                const TYClass_ObjectTypeDefinitions* ADefs = nullptr) const;
    // For a formula the tree of its data type's root, for a rule that of its
    // data type (BuildFormulaParameters); for a data type its own tree; for
    // the description (or none) every root's tree. False for anything else.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    // ---- Checks and repairs ----
    void DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() const;
    void DESCRIPTION_COMPLEX_ResetValueCount();
    void DESCRIPTION_ROOT_ResetRecordCount();
    void USERRIGHTS_SetDataTypeOptions(const TYClass_UserRights* ARights);
    quint32 COMPLEX_PARAMID_GetLast() const;
    void COMPLEX_PARAMID_RepairAll();
    void FIXInvalidFieldDefGroup();
    void DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem();
    // COMPLEX_DetectUnknownUnitSymbols of every root data type; their number.
    int DATATYPE_COMPLEX_DetectUnknownUnitSymbols(QStringList& AProtocol) const;

    // ---- Joins and SQL ----
    void COMPLEX_ResetSelection();
    void COMPLEX_SelectPaths(const QStringList& AList);
    void COMPLEX_GetSelected(QStringList& AList) const;
    void COMPLEX_CreateComplexList(QStringList& AList);
    void COMPLEX_PrepareJoin(const QStringList& ADatTypeList, QStringList& ARootDatTypeList);
    // Entries must read as 64-bit integers, else 7038.
    static void SQL_GetClauselSMPIDList(const QStringList& ASMPIDList, QString& AClause);
    static void SQL_GetClauselINVIDList(const QStringList& AINVIDList, QString& AClause);

    // The older description converted into this one (without the side
    // files); the string setting is the caller's.
    void ConvertLegacyDescription(const TIVO_INV& ALegacy);
    // "DTOPTION.YDO" of the folder, when it exists: the first option set's
    // formulas, rules and programmes appended to the root data types.
    void LoadLegacyOptionsFile(const QString& AFolder);
    // Whether the last load read the older form.
    bool LoadedLegacy() const { return FLoadedLegacy; }

private:
    void LoadCurrentOrLegacy(TQuarvoStream& S);
    bool FLoadedLegacy = false;
    QList<QPair<QString, QString>> FPendingInvTypeRenames;
};

template <class F>
bool TYClass_MeasurementDescription::ForEachDataType(F&& Fn) const
{
    const TYClass_MeasurementDataTypes* roots = DataTypes();
    for (int i = 0; i < roots->Count(); ++i)
        if (TYClass_MeasurementDataType* root = roots->DataType(i))
            if (!root->ForEachInTree(Fn)) return false;
    return true;
}

// The system description (null before CreateQuarvoMeasurementDescription).
TYClass_MeasurementDescription* QuarvoMeasurementDescription();
// Creates the system description, loads "INVDEF.SYS" of the folder and
// repairs it (field groups, parameter IDs, dynamic units); installs its data
// types as the unit-system settings holder. A failed load raises and leaves
// no system description.
TYClass_MeasurementDescription* CreateQuarvoMeasurementDescription(const QString& ASyslibFolder);
void FreeQuarvoMeasurementDescription();
