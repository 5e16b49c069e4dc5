// A table structure describes one database table of the data model: its
// description, its field definitions and the rules attached to it
// (plausibility rules, calculation formulas, field dependencies, the
// code-scanner configuration). Object types hold their structures in a
// TYClass_TableStructures list; so do the built-in system structures and the
// database layer's catalogue of physical tables.
//
// Sources by topic: TYClass_TableStructure.cpp (children, run-time fields,
// views), TYClass_TableStructure_Fields.cpp (special fields, table tests, SEP
// rules, validation, units, trees), TYClass_TableStructure_Commands.cpp (field
// value formatting and the location commands), TYClass_TableStructures.cpp
// (the list).
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/IQuarvoTableStructure.h"
#include "data/tables/TYDO_DF_TabDef.h"
#include "data/tables/structures/TMesValueExtensionItems.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"

#include <QStringList>
#include <vector>

class IQuarvoDictionary;
class TTY_ValidInfo;
class TYClass_CalcFormulas;
class TYClass_CodeScanConfig;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_FieldDependencyDefs;
class TYClass_InputMasksRef;
class TYClass_Plausibilities;
class TYClass_QuarvoTree;
class TYClass_TableDescription;
class TYDO_DF_ExecuteCommand;

// The kinds of input masks; the highest bit (128) of a stored kind is a flag
// of its own and never part of the kind.
enum TQuarvoMaskType : quint8 {
    ymaskt_GeneralData = 0,
    ymaskt_GeneralDataWellDesign = 1,
    ymaskt_GeneralDataLayerData = 2,
    ymaskt_GeneralDataDataSequence = 3,
    ymaskt_GeneralDataPumpTest = 4,
    ymaskt_LayerData = 5,
    ymaskt_SubLayerData = 6,
    ymaskt_FilterData = 7,
    ymaskt_GridData = 8,
    ymaskt_GraphicAttributes = 9,
    ymaskt_Documents = 10,
    ymaskt_SearchAndReplace = 11,
};

// The frames chosen for a structure of a free-standing list (the unit
// settings) and for a list inside the data model.
class TYFrame_TableStructureUnits : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_TableStructureUnits, TY_Quarvo)
};
class TYFrame_TableStructuresCollection : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_TableStructuresCollection, TY_Quarvo)
};

#define TYClass_TableStructure_ITEMS(X)                                                                      \
    X(CHILD, 1, TYClass_TableDescription, GetDescription, "Description")                                     \
    X(CHILD, 2, TYClass_FieldDefs, GetFieldDefs, "FieldDefs")                                                \
    X(CHILD, 3, TYClass_Plausibilities, GetPlausibilities, "Plausibilities")                                 \
    X(CHILD, 4, TYClass_CalcFormulas, GetCalcFormulas, "CalcFormulas")                                       \
    X(CHILD, 5, TYClass_FieldDependencyDefs, GetFieldDependencyDefs, "FieldDependencyDefs")                  \
    X(CHILD, 6, TYClass_CodeScanConfig, GetCodeScanConfig, "CodeScanConfig")

class TYClass_TableStructure : public TY_Quarvo, public IQuarvoTableStructure {
    QUARVO_CLASS(TYClass_TableStructure, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableStructure)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The physical flag and the saved project-ID index are copied; the three
    // run-time field lists and the location-variable formulas follow the
    // source (copied, or freed where it has none); the input-mask node is not.
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The description's display name; under object-type definitions followed
    // directly by "[" descriptor "]".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    qint32 GetLanguageID() const override;
    QString Compare_GetDescriptor() const override { return GetStructureDescriptor(); }
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    TY_Variant GetSortValue() const override;
    bool CollectionCompareItemID(QString& ID) override;
    void TreeViewUI_CreateChildNodes() override;
    // A structure of a free-standing list (one whose list has no parent) is
    // edited in the unit frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // The hint emptied, the field list added to Tree; true.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    TYClass_TableDescription* Description() const;
    TYClass_FieldDefs* FieldDefs() const;
    // Tab_Desc of the description.
    QString GetStructureDescriptor() const;
    QString StructureDescriptor() const { return GetStructureDescriptor(); }

    // ---- Run-time fields ----
    bool StructurePhysicalChecked() const { return FStructurePhysicalChecked; }
    void SetStructurePhysicalChecked(bool Value) { FStructurePhysicalChecked = Value; }
    qint32 PhysicalIndexFieldPRJ_ID() const { return FPhysicalIndexFieldPRJ_ID; }
    // The field lists of the structure's default-value, history and
    // class-data tables, which the database layer fills; null until set.
    // Setting takes ownership (null frees the list held).
    TYClass_FieldDefs* DefaultTableFieldDefs() const;
    void SetDefaultTableFieldDefs(QuarvoPtr<TYClass_FieldDefs> Value);
    TYClass_FieldDefs* HistoryTableFieldDefs() const;
    void SetHistoryTableFieldDefs(QuarvoPtr<TYClass_FieldDefs> Value);
    TYClass_FieldDefs* ClassTableFieldDefs() const;
    void SetClassTableFieldDefs(QuarvoPtr<TYClass_FieldDefs> Value);
    // The formulas of location variables; null until LocVarFormulasNeeded.
    TYClass_CalcFormulas* LocVarFormulas() const;
    TYClass_CalcFormulas* LocVarFormulasNeeded();
    TYClass_InputMasksRef* InputMasksRef() const;
    // The formula lists a calculation with these options runs, in this order:
    // with trecfcopt_ObjectCodeScanRecord the code-scanner configuration's,
    // else the structure's own and its location-variable formulas. Lists
    // without a formula are left out.
    void SelectFormulas(TFormulaCalculationOptions Options, std::vector<TYClass_CalcFormulas*>& Lists) const;

    // ---- Special fields (index -1, or null, when missing) ----
    int GetDepthFromFldNr() const;
    int GetDepthToFldNr() const;
    int GetWidthFld() const;
    // The order in which the database layer reads the rows; empty for none.
    QString GetDatabaseReadSortFieldName() const;
    TYClass_FieldDef* GetDepthToFld() const;
    int GetDepthLayerIDFld() const;
    int GetDepthLayerCntFld() const;
    int GetPlotLayerFld() const;
    int GenerateDescriptionGetInfo(QString& GDescName) const;
    int ShouldCreateINVID() const;
    void SaveFieldPrjIDIndex();
    void RestoreFieldPrjIDIndex();
    qint32 FieldRECIDPhysicalIndex() const;

    // ---- Table tests ----
    bool HasTableOption(int Flag) const;
    bool IsMainGeneralDataTable() const;
    bool HasDEFTable() const;
    bool CanUseMask(quint8 AMaskType) const;
    // Another structure of the parent list has exactly this descriptor.
    bool DescriptorDuplicate() const override;
    bool HasCodeScanSupport() const;
    bool FieldDef_HasFormula(const QString& AField_Name) const;

    // ---- SEP 1 layer-description rules ----
    // The SEP dictionary part (1 to 9) of a field; 2 outside the layer runs.
    qint32 GetSEPDefWB(int FieldIndex) const;
    bool IsSEPCompatible(int FieldIndex) const;
    bool IsSEPDIN4022Report() const;
    void SetSEPDIN4022Report();
    bool HasDictionarySEP3() const;

    // ---- Validation ----
    void PrepareValidationInfo(int FieldIndex, TTY_ValidInfo& ValidInfo) const;
    void PrepareFieldValidationOptions(TYClass_FieldDef* AFieldDef);
    void PrepareValidationOptions();
    void PrepareMesValueExtensionItems(TMesValueExtensionItems& Items) const;

    // ---- Units and dictionaries ----
    void UnitSystemChanged();
    void UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem);
    void SNDDATA_SetUnit(const QString& AUnitSymbol);
    IQuarvoDictionary* GetFieldDictionary(int FldIndex) const;
    IQuarvoDictionary* GetFieldDictionary(const QString& FldName) const;
    // The break percentage of the signs of this table: 60, raised by the
    // dictionaries of the sign fields after the depth-to field.
    qint32 CalcBreakProz(int WhatSignUse) const;

    // ---- Trees ----
    void AddFieldDefsParams(TYClass_QuarvoTree* ATree, bool AMacroInDollar) const;
    // The field names carry ATablePrefix (with the delimiter the options
    // give) when it is not empty.
    void AddFieldDefsParams(TYClass_QuarvoTree* ATree, quint32 ABuildFieldListOptions,
                            const QString& ATablePrefix = QString()) const;

    // ---- Field value formatting and location commands ----
    // The stored text of a field value as a field macro shows it.
    QString FormatFieldData(const QString& AFieldName, const QString& AFieldData,
                            const QString& AFormatString, quint8 ATRCDrv, double AAbsDatum,
                            TSVO_TransOpts ATransOpts) const;
    // Commands that write one row of a location table: the values of the
    // fields bound as :P1 ... from the rows' columns, nothing run here. The
    // table and field names must be plain identifiers (else EQuarvoError 1919,
    // or 1896 with 1919 for a field), and the list must have fields to write
    // (1919). The caller owns the command.
    QuarvoPtr<TYDO_DF_ExecuteCommand>
    LOCATION_CreateUpdateCmd(const QString& FinalTableName, const QString& WHEREClausel, int MaxField) const;
    // The project ID, with OneTableSet, is the parameter :PRJ_ID (one value
    // for every row), never a literal of the command text.
    QuarvoPtr<TYDO_DF_ExecuteCommand> LOCATION_CreateInsertCmd(const QString& FinalTableName,
                                                               const QString& PRJID, bool OneTableSet,
                                                               qint32 LOCID, int MaxField) const;
    // A table name the location commands accept: identifiers of letters,
    // digits and "_" (not beginning with a digit), joined by single "." for
    // an owner or schema prefix.
    static bool IsValidCommandTableName(const QString& Name);

private:
    // The fields 0 to M (M from CheckMaxField) checked for the command text.
    int CheckCommandFields(const QString& FinalTableName, int MaxField, int MinLast) const;
    int FieldIndexByTypeName(const char* Name) const;

    bool FStructurePhysicalChecked = false;
    qint32 FPhysicalIndexFieldPRJ_ID = -1;
    QuarvoPtr<TY_Quarvo> FDefaultTableFieldDefs;
    QuarvoPtr<TY_Quarvo> FHistoryTableFieldDefs;
    QuarvoPtr<TY_Quarvo> FClassTableFieldDefs;
    QuarvoPtr<TY_Quarvo> FLocVarFormulas;
    QuarvoPtr<TY_Quarvo> FInputMasksRef;
};

#define TYClass_TableStructures_ITEMS(X) X(COLLECTION, TYClass_TableStructure, "")

class TYClass_TableStructures : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TableStructures, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableStructures)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 461; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // No clipboard operation.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Asks the nearest object-type definitions above the list; nothing without them.
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;
    void TreeViewUI_CreateChildNodes() override;
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    TYClass_TableStructure* Structure(int Index) const;
    // Display names and descriptors compared ignoring the case of a-z; the first match.
    TYClass_TableStructure* TableStructureByName(const QString& AName) const;
    TYClass_TableStructure* TableStructureByDescriptor(const QString& ADescriptor) const;
    bool HasTable(const QString& ATableDescriptor) const
    {
        return TableStructureByDescriptor(ATableDescriptor);
    }
    // Only for a descriptor the list does not hold: a copy of Structure with
    // the physical data types and extra columns of PhysTabDef.
    void AddDatabaseStructure(const TYClass_TableStructure* Structure, const TYDO_DF_TabDef& PhysTabDef,
                              bool RemovePrjIDField);
    bool StructureChecked(const QString& StructureName) const;
    bool SetStructureFlag(const QString& StructureName);
    // Frees every structure of that descriptor, duplicates too.
    void DeleteTableStructure(const QString& StructureName);
    // The fields of the structures of ATableStructures replace the fields of
    // the same name in this list's structures of the same descriptor; nothing
    // is added.
    void InsertStructures(const TYClass_TableStructures* ATableStructures);
    void ConvertDynamicUnitToUCSSystem();
    void Internal_AddDisplayUnitsToMeter();
    void DetectUnknownUnitSymbols(QStringList& AProtokoll) const;
    void PrepareForDBCompare();
};
