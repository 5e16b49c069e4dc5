// One measurement data type: descriptor, display names, option bits,
// parameters in groups, rules, programmes, comparison lists, short cut,
// editor load options and sub data types (data type groups). Its field
// scheme, tables and joins are in TYClass_MeasurementDataType_Fields.cpp,
// its parameter operations in TYClass_MeasurementDataType_Params.cpp.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"
#include "data/tables/structures/IQuarvoMeasurementDataType.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <memory>
#include <vector>

class IQuarvoRecord;
class TYClass_CalcFormulas;
class TYClass_MeasurementDataTypeDiffs;
class TYClass_CodeScanConfig;
class TYClass_CompListGroups;
class TYClass_CompList;
class TYClass_MesProgram;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_LocalizeStrings;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDataTypeGroup;
class TYClass_MeasurementDataTypeGroups;
class TYClass_MeasurementDataTypeLoadOptions;
class TYClass_MeasurementDataTypes;
class TYClass_MeasurementDescription;
class TYClass_MeasurementParameterGroup;
class TYClass_MeasurementParameterGroups;
class TYClass_MesPrograms;
class TYClass_Plausibilities;
class TYClass_QuarvoTree;
class TYClass_QuarvoTreeNode;
class TYClass_ShortCut;
class TYClass_TableStructure;
class TYDO_DF_ExecuteCommand;
// The options of field lists and parameter trees (data/tables/TYClass_FieldDefs.h).
using TLTO_BuildFieldListOptions = quint64;

enum TMESDescriptionType : quint8 { mesdest_NotDefined, mesdest_System, mesdest_Database };
enum TMESDataModelConversion : quint8 { mdmc_toLDM = 0, mdmc_toSDM = 1 };

// The bits of Options. Bits 1, 3, 7 and 21 to 31 have no meaning and are kept.
enum TMeasurementDataTypeOptionBit : quint8 {
    mdtob_ListCompare = 0,
    mdtob_LDM = 2,
    mdtob_ShowIonBalance = 4,
    mdtob_WithoutDateTime = 5,
    mdtob_WithoutName = 6,
    mdtob_Hidden = 8,
    mdtob_ReadOnly = 9,
    mdtob_WithoutTime = 10,
    mdtob_ExtendedParameters = 11,
    mdtob_System = 12,
    mdtob_QuarvoClass = 13,
    mdtob_LabCondition = 14,
    mdtob_DescribeStateOrDefaults = 15,
    mdtob_QualityCheck = 16,
    mdtob_QuarvoGUID = 17,
    mdtob_UseTimpStamp = 18,
    mdtob_RecordChangeProtocol = 19,
    mdtob_AutoCreate = 20,
};

// The field indexes of a measurement record; parameters follow from 8.
enum TMeasurementRecordField : int {
    mrf_INVID = 0,
    mrf_INVTYPE = 1,
    mrf_SMPID = 2,
    mrf_SMPNAME = 3,
    mrf_SMPDATE = 4,
    mrf_SMPTIME = 5,
    mrf_PARSMPID = 6,
    mrf_QUARVOGUID = 7,
};
inline constexpr int MESPARAM_DATATYPE_ParameterStart = 8;

enum TDataTypeFieldListType : quint8 {
    dtfltp_CompleteTable = 0,
    dtfltp_DatabaseTable = 1,
    dtfltp_UserParameters = 2,
    dtfltp_ParametersOnly = 3,
};
enum TDataTypeTableType : quint8 { dttt_tab01 = 0, dttt_val = 1, dttt_txt = 2, dttt_dat = 3 };

// The join state of one data type (run time, owned by the data type).
class TComplexDataTypeJoin {
public:
    TComplexDataTypeJoin();
    ~TComplexDataTypeJoin();
    bool Selected = false;
    bool HasSelectedSubs = false;
    // The joined field list of a root data type.
    TYClass_TableStructure* ComplexStructure() const { return FComplexStructure.get(); }
    qint32 DataTypeStart = -1;
    qint32 DataTypeEnd = -1;
    qint32 DataTypeSMPID = -1;
    qint32 DataTypeParentSMPID = -1;

private:
    QuarvoPtr<TYClass_TableStructure> FComplexStructure;
};

// StoredDisplayName: the display name of older files (ident 2).
// CanChangeSystemDTStored: the stored value behind CanChangeSystemDT.
#define TYClass_MeasurementDataType_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, StoredDisplayName, SetStoredDisplayName, "DisplayName")           \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(CHILD, 4, TYClass_MeasurementParameterGroups, MeasurementParameterGroups,                              \
      "MeasurementParameterGroups")                                                                          \
    X(CHILD, 5, TYClass_CalcFormulas, CalcFormulas, "CalcFormulas")                                          \
    X(CHILD, 6, TYClass_Plausibilities, Plausibilities, "Plausibilities")                                    \
    X(CHILD, 7, TYClass_MesPrograms, MesPrograms, "MesPrograms")                                             \
    X(CHILD, 8, TYClass_ShortCut, ShortCut, "ShortCut")                                                      \
    X(CHILD, 9, TYClass_CompListGroups, CompareLists, "CompareLists")                                        \
    X(VALUE, 10, TY_PropertyString, String, GUID, SetGUID, "GUID")                                           \
    X(CHILD, 13, TYClass_MeasurementDataTypeGroups, MeasurementDataTypeGroups, "MeasurementDataTypeGroups")  \
    X(VALUE, 14, TY_PropertyString, String, SortField, SetSortField, "SortField")                            \
    X(VALUE, 15, TY_PropertyByte, Boolean, SortFieldDown, SetSortFieldDown, "SortFieldDown")                 \
    X(VALUE, 16, TY_PropertyByte, Boolean, CanChangeSystemDTStored, SetCanChangeSystemDTStored,              \
      "CanChangeSystemDT")                                                                                   \
    X(CHILD, 17, TYClass_LocalizeStrings, DisplayName_LocalizeStrings, "DisplayName_LocalizeStrings")        \
    X(CHILD, 18, TYClass_MeasurementDataTypeLoadOptions, LoadOptions, "LoadOptions")                         \
    X(CHILD, 19, TYClass_CodeScanConfig, CodeScanConfig, "CodeScanConfig")

class TYClass_MeasurementDataType : public TY_Quarvo, public IQuarvoMeasurementDataType {
    QUARVO_CLASS(TYClass_MeasurementDataType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementDataType)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    // A new GUID text (a data type added to a list).
    void AssignNewGUID();
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 111; }
    TY_Variant GetSortValue() const override { return TY_Variant(DisplayNameCLDefault()); }
    bool CollectionCompareItemID(QString& ID) override
    {
        ID = Descriptor();
        return true;
    }
    void AfterAddCollectionItem() override { AssignNewGUID(); }

    // ---- Editor and tree presentation (TYClass_MeasurementClassInfo.cpp) ----
    // 8083; 8627 inside a database.
    qint32 GetHelpClassID(int ReferenzType) const override;
    // The database frame key inside a database, else the registered frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // The parameter groups; in a system description also the load options
    // (roots with a date only), programmes, comparison lists (with
    // Option_ListCompare), formulas, rules and the code-scan configuration;
    // the data type groups outside a database without comparison data, or
    // when there are groups.
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // No clipboard operations of its own.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // A data type pasted over this one replaces its whole content.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;

    // ---- Names ----
    QString DisplayNameCLDefault() const;
    QString DisplayNameIPLocalized() const;
    QString DisplayNameUIWithDescriptor() const;
    TMESDescriptionType DescriptionType() const;
    TYClass_MeasurementDescription* Description() const;
    // The resource language of the data type in its description (German
    // without one).
    TResourceLanguage INFO_Language() const;
    // The translation ID its description gives it (GetChildClassLanguageID); -1 without one.
    qint32 GetLanguageID() const override;
    // Whether the parameter tree shows CAS numbers: a parameter of the
    // program's data type of this descriptor has the property "CAS".
    bool ParameterTreeWithCAS() const override;
    // The source's localized display names, and for each own parameter group
    // those of the source's group of the same descriptor.
    void PrepareLocalizeStrings(const TYClass_MeasurementDataType* ASource);

    // ---- Option bits (one reader per bit) ----
    bool Option(TMeasurementDataTypeOptionBit Bit) const { return GetItemOption(QIdent::Options, Bit); }
    void SetOption(TMeasurementDataTypeOptionBit Bit, bool Value)
    {
        SetItemOption(QIdent::Options, Bit, Value);
    }
    bool Option_ListCompare() const { return Option(mdtob_ListCompare); }
    bool Option_LDM() const { return Option(mdtob_LDM); }
    bool Option_SDM() const { return !Option_LDM(); }
    bool Option_ShowIonBalance() const { return Option(mdtob_ShowIonBalance); }
    bool Option_WithoutDateTime() const { return Option(mdtob_WithoutDateTime); }
    bool Option_WithDateTime() const { return !Option_WithoutDateTime(); }
    bool Option_WithoutName() const { return Option(mdtob_WithoutName); }
    bool Option_WithName() const { return !Option_WithoutName(); }
    bool Option_Hidden() const { return Option(mdtob_Hidden); }
    bool Option_ReadOnly() const { return Option(mdtob_ReadOnly); }
    bool Option_WithoutTime() const { return Option(mdtob_WithoutTime); }
    bool Option_WithTime() const { return !Option_WithoutTime(); }
    bool Option_ExtendedParameters() const { return Option(mdtob_ExtendedParameters); }
    bool Option_System() const { return Option(mdtob_System); }
    bool Option_QuarvoClass() const { return Option(mdtob_QuarvoClass); }
    bool Option_LabCondition() const { return Option(mdtob_LabCondition); }
    bool Option_DescribeStateOrDefaults() const { return Option(mdtob_DescribeStateOrDefaults); }
    bool Option_QualityCheck() const { return Option(mdtob_QualityCheck); }
    bool Option_QuarvoGUID() const { return Option(mdtob_QuarvoGUID); }
    bool Option_UseTimpStamp() const { return Option(mdtob_UseTimpStamp); }
    bool Option_RecordChangeProtocol() const { return Option(mdtob_RecordChangeProtocol); }
    bool Option_AutoCreate() const { return Option(mdtob_AutoCreate); }
    void TABLE_SetLDM() { SetOption(mdtob_LDM, true); }
    void TABLE_SetSDM() { SetOption(mdtob_LDM, false); }
    void MODEL_COMPLEX_Set(TMESDataModelConversion AConversion);
    void OPTIONS_Update(const TYClass_MeasurementDataType* ASource, int ABit);
    void OPTIONS_AssignSystemOptionsToDatabase(const TYClass_MeasurementDataType* ASource);
    // Every data type of the source's tree updates the system properties
    // (views) of the parameters of the same name in each data type of this
    // tree with its descriptor.
    void SYSTEM_UpdateParameterViews(const TYClass_MeasurementDataType* ASource);
    // The differences of this data type against the source's: per source
    // parameter a missing one, a unit that does not convert from the
    // source's, a field type that cannot take the source's data, a long
    // name that differs; appended, then the list is sorted by parameter.
    void CalculateDataTypeDiffs(const TYClass_MeasurementDataType* ASource,
                                TYClass_MeasurementDataTypeDiffs* ADiffs) const;

    // ---- Tree ----
    TYClass_MeasurementDataType* INFO_GetParentDataType() const;
    bool INFO_HasParentDataType() const { return INFO_GetParentDataType() != nullptr; }
    bool INFO_IsSubDatType() const { return INFO_HasParentDataType(); }
    bool INFO_IsRootDataType() const { return !INFO_HasParentDataType(); }
    TYClass_MeasurementDataType* INFO_GetRootDataType();
    bool INFO_HasSubDataTypes() const;
    TYClass_MeasurementDataType* INFO_FindDirectChildDataType(const QString& ADescriptor) const;
    // The data type, then group by group each sub data type followed by its
    // own tree: the one walk of every "COMPLEX" operation. Fn may return
    // false to stop; the result tells whether the walk ran to the end.
    template <class F>
    bool ForEachInTree(F&& Fn);
    // The same walk as a list of non-owning pointers.
    std::vector<TYClass_MeasurementDataType*> COMPLEX_GetPointer();
    void INFO_COMPLEX_GetDescriptors(QStringList& AList, bool AIncludeRoot);
    int INFO_COMPLEX_DataTypeCount();
    bool INFO_HasParentDatabase() const;

    // ---- Questions ----
    bool INFO_UseTimeStamp() const;
    bool INFO_HasTimeStampParameter();
    bool INFO_NeedMESREGExtension() const;
    bool INFO_CanImportData() const;
    bool INFO_IsGeotechnical() const;
    bool INFO_IsGrainSize() const;
    QString INFO_GetModelName() const;
    int INFO_FieldCount() const;
    QString INFO_FindFirstInvTypeDescriptor() const;
    void INVTYPES_GetList(QStringList& AList) const;
    bool CanChangeSystemDT() const;
    bool INFO_CanChangeDataModell() const;
    bool INFO_CanAddParameters() const;
    bool INFO_FrameCanEdit() const override;
    int EDIT_GetFixedCol() const;
    // The list text file ("[COMPLIST]", group, name, Stand, Short, then
    // name=value[unit]); nothing for a list outside a group. Written as UTF-8
    // with a byte-order mark and CR LF.
    static void COMPLIST_ExportToFile(const QString& AFileName, const TYClass_CompList* AList);
    // Replaces the list's fields by those of the file that name a parameter
    // of this data type; a file without "[COMPLIST]" shows 7380 and leaves the
    // list as it was (false). An unopenable file raises 1044.
    bool COMPLIST_ImportFromFile(const QString& AFileName, TYClass_CompList* AList) const;
    // Programmes: by name, the first standard one, the names appended.
    TYClass_MesProgram* MESPROGRAM_Get(const QString& AName) const;
    TYClass_MesProgram* MESPROGRAM_GetStandard() const;
    void MESPROGRAMS_GetList(QStringList& AList) const;
    // Copies of the fields of the named programme that the data type has
    // (the record fields included), appended; nothing without the programme.
    void MESPROGRAMS_GetFieldDefs(const QString& AName, TYClass_FieldDefs* AFieldDefs) const;
    // "[FIELDLISTS]", then per programme "[name]" and its field names.
    void MESPROGRAMS_Export(const QString& AFileName) const;
    // Appends the programmes of the file (a name already begun by n
    // programmes gets " (n+1)"); another first line imports nothing; an
    // empty or unreadable file or a field line before any programme raises
    // with the added line 1044 and adds nothing.
    void MESPROGRAMS_Import(const QString& AFileName);
    bool INFO_SupportsTimeLineRuler() const;
    bool INFO_HasCodeScanSupport() const;
    // Puts the record fields the grid begins with in front of AGridIDs:
    // INVID (when shown), SMPNAME, SMPDATE, SMPTIME as the options allow.
    void EDIT_CheckAddIdentFields(QList<int>& AGridIDs, bool AShowINVID) const;
    // Appends the index of every field of a sub data type's list that its
    // grid shows (no key fields; name, date and time as the options allow).
    void EDIT_PrepareSubDataTypeFields(const TYClass_FieldDefs* AFields, QList<int>& AGridIDs) const;
    // The INVID field of the editor's structure: the measuring-point
    // dictionary, required, storing codes; a one-code field that recodes
    // default texts when the dictionary's norm codes are unique, else a
    // drop-down; with the dictionary loaded its name as the long name and
    // its longest text + 3 as the format. The last fixed column: INVID when
    // read-only, else the field at EDIT_GetFixedCol (INVID for -1).
    void EDIT_PrepareINVIDField(TYClass_TableStructure* AStructure, const QString& ADictionary,
                                bool AReadOnlyINVID) const;
    // The validity rules in order; the first message, empty when valid.
    // Rule 3 leaves the data type itself out by identity and writes nothing.
    QString ValidityMessage() const;

    // ---- Fields, tables, joins (TYClass_MeasurementDataType_Fields.cpp) ----
    int FIELDDEFS_DATTYPE_FindFieldIndex(const QString& AName) const;
    TYClass_FieldDef* FIELDDEFS_DATTYPE_FindFieldDef(const QString& AName, int& AIndex) const;
    TYClass_FieldDef* FIELDDEFS_DATTYPE_FindFieldDef(const QString& AName) const;
    TYClass_FieldDef* MESPARAM_DATTYPE_FindFieldDef(const QString& AName) const;
    bool MESPARAM_DATTYPE_HasField(const QString& AName) const
    {
        return MESPARAM_DATTYPE_FindFieldDef(AName);
    }
    TYClass_FieldDef* MESPARAM_DATTYPE_FindFieldDefByIndex(int AIndex) const;
    TYClass_FieldDef* MESPARAM_DATTYPE_FindFieldDefByParamID(quint32 AID) const;
    int MESPARAM_DATTYPE_FindDEPTHFieldIndex() const;
    // The offset field of the first parameter group that has one: its name
    // (empty without), scheme index (-1 without), field, and whether there is one.
    QString MESPARAM_DATTYPE_GetOffsetFieldName() const;
    int MESPARAM_DATTYPE_GetOffsetFieldIndex() const;
    TYClass_FieldDef* MESPARAM_DATTYPE_GetOffsetField() const;
    bool MESPARAM_DATTYPE_HasOffsetField() const { return !MESPARAM_DATTYPE_GetOffsetFieldName().isEmpty(); }
    // Copies of the listed parameters, in parameter order, appended; their number.
    int MESPARAM_DATATYPE_FieldDefsByFieldList(TYClass_FieldDefs* AFieldDefs,
                                               const QStringList& AFieldList) const;
    // Appends the scheme index of each named field there is; with a group
    // descriptor only parameters of that group (ignoring case).
    void MESPARAM_DATTYPE_BuildGridFields(const QStringList& AFieldNames, QList<int>& AGridFields,
                                          const QString& AGroup = QString()) const;
    QString MESPARAM_DATTYPE_GetFieldLongDisplay(const QString& AFieldName) const override;
    void FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TYClass_FieldDefs* AFieldDefs,
                                                TDataTypeFieldListType AType) const;
    void FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType AType,
                                                     TYClass_FieldDefs* AFieldDefs) const;
    void FIELDDEFS_GetParamIDMap(QHash<quint32, int>& AMap) const;
    QString INFO_TableTab01() const { return Descriptor() + QStringLiteral("TAB01"); }
    QString INFO_TableTab02() const { return Descriptor() + QStringLiteral("TAB02"); }
    QString INFO_TableTabVal() const { return Descriptor() + QStringLiteral("VAL01"); }
    QString INFO_TableTabTxt() const { return Descriptor() + QStringLiteral("TXT01"); }
    QString INFO_TableTabDat() const { return Descriptor() + QStringLiteral("DAT01"); }
    // Made on first use: copies and loaded objects get their own.
    TComplexDataTypeJoin& ComplexDataTypeJoin() const;
    // Appends the relation records of the tree (a root data type) to the
    // command's rows; returns the next free relation ID.
    qint32 COMPLEX_BuildRelations(TYDO_DF_ExecuteCommand& AExecuteCommand, qint32 AStartID);
    // With a time stamp the value goes to field 4 whole, else its date to
    // field 4 and its time to field 5.
    void EDIT_SetRecordTimeStamp(IQuarvoRecord& ARecord, double AValue) const;
    // The default-values text of a record: "[MESDEFAULTS]", the descriptor in
    // brackets, SMPNAME, SMPDATE, SMPTIME, then every parameter with a value
    // as "name=value", numeric ones with "=unit". Nothing without a record.
    void EDIT_GetDefaultRecordText(IQuarvoRecord* ARecord, QStringList& AList) const;
    // Takes such a text back; a numeric parameter's value ends at the last
    // "=", another's is the whole rest, so a text may hold "=".
    void EDIT_SetDefaultRecordText(IQuarvoRecord* ARecord, const QStringList& AList) const;
    // Each parameter that does not take the last value as its default gets
    // its default text, or is emptied when it has none.
    void EDIT_SetRecordDefaults(IQuarvoRecord* ARecord) const;
    // Parameters of the tree with reserved field names: caption 6291, the
    // list, 5223 and the question 5226; false then, true when there are none.
    bool CheckClassWarning(QString& ACaption, QString& AMessage) override;

    // ---- Parameter trees and name lists (TYClass_MeasurementDataType_Trees.cpp) ----
    // The list cleared; with lbtvo_AddMesswerteHeader SMPNAME, SMPDATE and
    // SMPTIME first (the name with lbtvo_FieldNames, the long name with
    // lbtvo_FieldLongOnly, else "long [name]"), then the fields of every
    // group as the field list gives them; each entry carries its field.
    void FIELDDEFS_GetFieldNames(TQuarvoTextList& AList, TLTO_BuildFieldListOptions AOptions) const;
    // A node for the data type under AParent (display name, image 111, the
    // descriptor, the data type as data); below it the groups by name (image
    // 71, the group's descriptor) with their fields sorted (image 110; with
    // lbtvo_AddMesswerteHeader SMPNAME, SMPDATE, SMPTIME as well), each
    // field's descriptor APrefix, then with lbtvo_AppendDatTypeDesc
    // "DESC:", then its name, and with lbtvo_AddCASNumber the CAS number of
    // the program's parameter of that name; then each sub data type's tree
    // below the data type's node. Returns the data type's node.
    TYClass_QuarvoTreeNode* BuildParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                            const QString& APrefix,
                                            TLTO_BuildFieldListOptions AOptions) const;
    // The data type's parameter tree, with CAS numbers when
    // ParameterTreeWithCAS; always true.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    // ---- Parameters (TYClass_MeasurementDataType_Params.cpp) ----
    // Every change of parameters made here calls this; other writers call it
    // themselves (a stale hit is caught by a name check anyway).
    void MESPARAM_Changed() const;
    int MESPARAM_DATATYPE_Count() const { return INFO_FieldCount(); }
    int MESPARAM_COMPLEX_Count();
    bool MESPARAM_DATATYPE_CheckParamIDs(quint32 ALastUsedParamID);
    quint32 MESPARAM_COMPLEX_PARAMID_GetHighest();
    void MESPARAM_COMPLEX_PARAMID_ClearAll();
    // Returns the counter after the tree.
    quint32 MESPARAM_COMPLEX_PARAMID_Actualize(quint32 AHighestParamID);
    void MESPARAM_COMPLEX_ResetValueCount();
    void MESPARAM_DATATYPE_DropFields(const TYClass_FieldDefs* AFieldDefs);
    void MESPARAM_DATTYPE_AddFieldDef(const TYClass_FieldDef* AFieldDef);
    void MESPARAM_DATTYPE_ClearAllParameters();
    void MESPROGRAMS_ClearEmptyPrograms();
    void FIXInvalidFieldDefGroup();
    void MESPARAM_COMPLEX_GetDataTypeFieldDefs(TYClass_FieldDefs* AFieldDefs);
    void MESPARAM_DATTYPE_ReduceOnFieldList(const QStringList& AFieldList);
    void MESPARAM_DATTYPE_ReduceOnFieldDefs(const TYClass_FieldDefs* AFieldDefs);
    void MESPARAM_DATTYPE_ReduceOnProperty(const QString& AProperty);
    // Clears the list first.
    void MESPARAM_DATTYPE_GetByProperty(const QString& AProperty, QStringList& AList) const;
    // Whether a parameter of the system description's data type of this
    // descriptor has the property; false without that data type.
    bool MESPARAM_DATTYPE_HasProperty(const QString& AProperty) const;
    // False when another parameter has AValue as its AProperty (true for an
    // empty value or field name); false when another parameter has the long
    // name, compared in upper case (true for an empty field name).
    bool MESPARAM_DATTYPE_PropertyIsUnique(const QString& AFieldName, const QString& AProperty,
                                           const QString& AValue) const;
    bool MESPARAM_DATTYPE_FieldLongIsUnique(const QString& AFieldName, const QString& AFieldLong) const;
    // Keeps in the list only the names of parameters assigned to the laboratory.
    void MESPARAM_DATATYPE_ReduceListByLabor(QStringList& AFieldNames, const QString& ALaboratory) const;
    // The display name of the first data type of the tree without parameters.
    QString MESPARAM_COMPLEX_WithoutParameters();
    // The parameters of the tree whose names are reserved words: copies, one
    // line each ("long name :   field name"), the message 5222 with them.
    void MESPARAM_COMPLEX_GetFieldsWithReservedName(TYClass_FieldDefs* AFieldDefs);
    void MESPARAM_COMPLEX_BuildFieldListWithReservedName(QStringList& AList);
    QString MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage();
    // The group of that descriptor (appended, named so, when missing), and
    // the parameter of that name from any group (appended to that group,
    // counting on, when missing).
    TYClass_FieldDef* ImportFromXLSGetFieldDefAndGroup(const QString& AGroup, const QString& AFieldName);
    bool DICT_Need(const QString& ADictionary) const;
    void MESPARAM_COMPLEX_SetStateIndexes(qint32 AValue);
    int MESPARAM_COMPLEX_CountStateIndexes(qint32 AValue);
    // Per data type of the tree with unknown unit symbols: an empty line, 80
    // "_", "Data type:" (6420) and the descriptor, then its lines; the number
    // of such parameters.
    int COMPLEX_DetectUnknownUnitSymbols(QStringList& AProtocol);
    void DICT_COMPLEX_GetList(QStringList& AList);
    void MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(const QString& AOld, const QString& ANew);
    bool COMPLEX_HasUnitSystem(const QString& AGUID);
    void COMPLEX_CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID);
    void COMPLEX_RemoveUnitSystem(const QString& AGUID);
    void COMPLEX_ConvertDynamicUnitToUCSSystem();

    // ---- Over the tree (TYClass_MeasurementDataType_Complex.cpp) ----
    // Copies of the data type and its tree in the walk order, appended.
    void COMPLEX_GetCopy(TYClass_MeasurementDataTypes* AList);
    // The checks of one tree: a descriptor twice (6819), a group descriptor
    // twice in a data type (6843), a field name twice in its complete list
    // (8331); raised with the added line 6834.
    void COMPLEX_CheckBasicDataTypeDefs();
    // The checks of 6843 and 8331 for this data type alone, raised as they are.
    void CheckOwnDefinitions() const;
    // The list cleared, then the group names with the groups.
    void PARAMS_GetNames(QList<QPair<QString, TY_Quarvo*>>& AList) const;
    // A copy of each field into the group its Field_Grp names (none without it).
    void MESPARAM_DATTYPE_AddFieldDefs(const TYClass_FieldDefs* AFieldDefs);
    // Frees the unselected measurement fields and the groups left empty: of
    // the data type, of the tree.
    void MESPARAM_RemoveUnselected();
    void MESPARAM_COMPLEX_RemoveUnselected();
    // For a unit system: every parameter prepares its unit and format for graphics.
    void MESPARAM_DATTYPE_PrepareGraphicStructure(const QString& AUnitSystem);
    // The files the calculation formulas of the tree need installed (the
    // dictionaries of the fields they name, "DESC.YSD"), appended once each.
    void CALCFORMULAS_COMPLEX_GetListInstall(QStringList& AList);

private:
    int FindParamPosition(const QString& AName) const;
    mutable std::unique_ptr<TComplexDataTypeJoin> FJoin;
    mutable QHash<QString, int> FParamIndex;
    mutable bool FParamIndexValid = false;

public:
    qint32 RecordCount = -1;
    bool DicsLoaded = false;
    // The tables of a database's data type passed their check (run time).
    bool StructuresChecked = false;
    double LastUserRulerMinDate = -1.0;
    double LastUserRulerMaxDate = -1.0;
    bool LastUserRulerMaxDateSet = false;
};

// The key the database's data-type frame is registered under; never made.
class TYFrame_MeasurementDataTypeDB : public TYClass_MeasurementDataType {
    QUARVO_CLASS(TYFrame_MeasurementDataTypeDB, TYClass_MeasurementDataType)
};
