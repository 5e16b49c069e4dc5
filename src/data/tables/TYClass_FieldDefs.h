// The ordered list of the field definitions of one table: the columns of a
// table structure, of an in-memory table, of a measurement data type or of a
// built-in system structure. Its order is the column order; field names are
// not forced to be unique, and every lookup walks the list from the front
// and takes the first match (names compared ignoring the case of a-z unless
// said otherwise).
//
// Sources: TYClass_FieldDefs.cpp (lookups, counters, bulk changes, the
// comparison), TYClass_FieldDefs_Build.cpp (adding, removing and the lists of
// field names).
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/IQuarvoFieldDefs.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYDO_DF_TabDef.h"

#include <QList>
#include <QStringList>

class TYClass_QuarvoTree;
class TYClass_QuarvoTreeNode;
class TYClass_TreeNodeDatas;

// Options of the lists of field names: bit i for the option of ordinal i. The
// members not named here (tables, head tables, location variables,
// measurement values ...) are interpreted by the lists of the table
// structures and object types; these lists ignore them.
enum TLTO_BuildFieldListOption : quint8 {
    lbtvo_addsingletable = 0,
    // The parameter trees of object types: only the head tables (table type
    // 1), and the summary head table, one node with the fields of all head
    // tables together (each name once), as general-data macros name them.
    lbtvo_addallheadtables = 1,
    lbtvo_addsummaryheadtable = 2,
    // The location variables of the object type (calculated system
    // parameters, variable types 3 and 26) in place of its tables; with
    // lbtvo_glqlocvars also the layer parameters (type 1) that the text of
    // a layer-query layer gets, which has no layer record of its own.
    lbtvo_locvars = 3,
    lbtvo_glqlocvars = 4,
    // The parameter trees of data sequences.
    lbtvo_SndForXY = 12,
    // The parameter trees of measurement data types: field descriptors
    // prefixed with the data type's descriptor and ":", the record header
    // fields SMPNAME, SMPDATE, SMPTIME first, and CAS numbers on the nodes.
    lbtvo_AppendDatTypeDesc = 13,
    lbtvo_AddMesswerteHeader = 14,
    lbtvo_AddCASNumber = 15,
    // The inventory-type parameters of an object with its data type's
    // measurement parameters.
    lbtvo_AddMesswerte = 16,
    lbtvo_AddKein = 17,
    lbtvo_AddAuto = 18,
    lbtvo_SndAddDepth = 19,
    lbtvo_NumberFieldsOnly = 20,
    lbtvo_TextFieldsOnly = 21,
    lbtvo_DictionaryFieldsOnly = 22,
    lbtvo_PrefixDelCharDD = 23,
    lbtvo_PrefixDelCharNone = 24,
    lbtvo_RemoveUGLStyleSheetFields = 25,
    lbtvo_FieldNames = 26,
    lbtvo_FieldNamesDollar = 27,
    lbtvo_FieldLongOnly = 28,
    lbtvo_WithoutReadOnlyField = 30,
    // The table trees of queries: only the tables of a measurement data
    // type, or all but those; the table name as prefix of its fields.
    lbtvo_DatTypeTabsOnly = 31,
    lbtvo_DatTypeTabsExcluse = 32,
    lbtvo_AppendTabDesc = 33,
    // The charts' parameter trees: an object's inventory-type tables, with
    // the head tables of samples and filters; the dynamic measurement data
    // with the descriptors an XY formula names (">DYM:TABLE.FIELD").
    lbtvo_AddInvTables = 34,
    lbtvo_AddHeadTablesForPRBAndFil = 35,
    lbtvo_DynForXY = 36,
};
// Never stored: the width follows the ordinals.
using TLTO_BuildFieldListOptions = quint64;
constexpr TLTO_BuildFieldListOptions BuildFieldListOption(TLTO_BuildFieldListOption o)
{
    return TLTO_BuildFieldListOptions(1) << o;
}
constexpr TLTO_BuildFieldListOptions operator|(TLTO_BuildFieldListOption a, TLTO_BuildFieldListOption b)
{
    return BuildFieldListOption(a) | BuildFieldListOption(b);
}

// Option bit 0 of AppendFields: a source field whose name this list has is skipped.
inline constexpr quint32 AppendFieldsSkipExisting = 1;

#define TYClass_FieldDefs_ITEMS(X) X(COLLECTION, TYClass_FieldDef, "")

class TYClass_FieldDefs : public TY_Quarvo, public IQuarvoFieldDefs {
    QUARVO_CLASS(TYClass_FieldDefs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FieldDefs)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }
    // The fields are child nodes only under a table structure of the comparison.
    bool GetTreeViewUI_NodeHasChildren() const override;
    void TreeViewUI_CreateChildNodes() override;

    // The field at the index; null outside the list or for an item of another class.
    TYClass_FieldDef* Field(int Index) const;

    // ---- Lookups ----
    int FindFieldIndex(const QString& Name) const;
    bool FindFieldIndex(const QString& Name, int& Index) const;
    TYClass_FieldDef* FindFieldDef(const QString& Name) const;
    TYClass_FieldDef* FindFieldDef(const QString& Name, int& Index) const;
    // By the name part after the first ":".
    int FindTableFieldIndex(const QString& Name) const;
    // FindFieldIndex, else by the name part after the first ".".
    int FindAnyFieldIndex(const QString& Name) const;
    TYClass_FieldDef* FindFieldDefByParamId(quint32 ID) const;
    // By the stored long name (ident 7).
    TYClass_FieldDef* FindFieldDefLong(const QString& Text) const;
    // By Field_Long, also when the two differ only in the unit in brackets.
    TYClass_FieldDef* FindFieldLongDynUnits(const QString& Text) const;
    int Count() const override { return TY_Quarvo::Count(); }
    bool HasField(const QString& Name) const override { return FindFieldIndex(Name) >= 0; }
    bool HasField(const QStringList& Names) const;
    bool HasField(TQuarvoFieldType FieldType) const;
    QString GetFieldName(int Index) const;
    QString GetFieldLongName(int Index) const;
    QString GetFieldDictionaryDesc(const QString& Name) const;
    QString GetFieldDictionaryDesc(int Index) const;
    bool HasDictionaryDesc(const QString& Desc) const;
    int GetFirstPrimarySignField() const;
    int GetLastFixedCol() const;
    void RemoveFixedColFlags();
    QString GetOffsetFieldName() const;
    TYClass_FieldDef* FindDepthField() const;
    int FindDepthFieldIndex() const;
    int SAMPLES_GetBestZEndField(bool HasOffsets) const;
    bool HasSameFields(const TYClass_FieldDefs* Other) const;
    // 2 for an index outside the list.
    qint32 GetNumericDisplayDecimals(int Index, TFieldUnitType UnitType, const QString& UnitSystem) const;
    qint32 GetDatabaseUnitDisplayDecimals(int Index) const;
    qint32 GetLayoutUnitSystemDisplayDecimals(int Index) const;
    int CheckMaxField(int MaxField) const;
    // For a name ending in "1" the lengths of stem1 .. stem9 that exist.
    qint32 JoinedMemoLength(const QString& Name) const;
    int GetDictionaryList(QStringList* List) const;
    void GetTableNames(QStringList& List) const;
    void GetFieldNamesByProperty(QStringList& List, const QString& Property) const;
    // Appends a copy of each field whose name is a reserved word.
    void GetFieldsWithReservedName(TYClass_FieldDefs* Destination) const;
    void GetDescriptorList(QStringList& List) const;
    void GetNameDescriptorList(QStringList& List) const;
    QString GetSQLFieldList(const QString& TableName) const;
    bool HasRecodeDictionaries() const;
    bool HasUnitSystem(const QString& Guid) const;
    bool HasFieldUnitConvert() const;

    // ---- Lists of field names ----
    // From StartField to EndField (-1: the whole list); each entry carries its field.
    void GetFieldNamesExt(TQuarvoTextList& List, TLTO_BuildFieldListOptions Options, int StartField,
                          int EndField, const QString& TablePrefix) const;
    void GetFieldNamesExt(TQuarvoTextList& List, TLTO_BuildFieldListOptions Options) const;
    void GetFieldNamesExt(TQuarvoTextList& List, TLTO_BuildFieldListOptions Options, int StartField) const;
    void GetFieldNamesExt(TYClass_TreeNodeDatas* List, TLTO_BuildFieldListOptions Options, qint32 ImageIndex,
                          int EndField, int StartField, const QString& TablePrefix) const;
    void AddFieldNamesToTree(TYClass_QuarvoTree* Tree, TYClass_QuarvoTreeNode* ParentNode,
                             const QString& Prefix, TLTO_BuildFieldListOptions Options) const;

    // ---- Adding fields ----
    TYClass_FieldDef* AddField(const QString& Name, const QString& Type, quint8 Length, quint8 Decimals,
                               quint16 Counter, quint32 Options, const QString& Long,
                               const QString& Dictionary, const QString& Group, const QString& Unit,
                               const QString& Format, const QString& Default,
                               TQuarvoPhysicalDataType PhysicalDataType);
    TYClass_FieldDef* AddField(const QString& Name, const QString& Type, quint8 Length, quint8 Decimals,
                               quint16 Counter, quint32 Options, const QString& Long);
    TYClass_FieldDef* AddField(const QString& Name, const QString& Type, quint8 Length, quint8 Decimals,
                               quint16 Counter, quint32 Options, quint32 LongResID);
    TYClass_FieldDef* AddField(const QString& Name, const QString& Type, quint8 Length, quint8 Decimals);
    TYClass_FieldDef* AddField(const QString& Name, const QString& Type, quint8 Length, quint8 Decimals,
                               const QString& Long);
    TYClass_FieldDef* AddTextFieldDef(const QString& Name, quint8 Length, const QString& Long = QString());
    TYClass_FieldDef* AddMemoFieldDef(const QString& Name, const QString& Long = QString());
    TYClass_FieldDef* AddIntFieldDef(const QString& Name, const QString& Long = QString());
    TYClass_FieldDef* AddDoubleFieldDef(const QString& Name, const QString& Long = QString());
    TYClass_FieldDef* AddDateFieldDef(const QString& Name, const QString& Long = QString());
    TYClass_FieldDef* AddTimeStampFieldDef(const QString& Name, const QString& Long = QString());
    void AppendFields(const TYClass_FieldDefs* Source, quint32 Options, const QString& Prefix);
    void AppendFields(const TYClass_FieldDefs* Source, int From, const QString& Prefix, quint32 Options,
                      int To);
    void AppendFieldsFromDFTabDef(const TYDO_DF_TabDef& TableDef);
    void GetPhysDataTypesFromDFTabDef(const TYDO_DF_TabDef& TableDef);
    void AssignToDFTabDef(TYDO_DF_TabDef& TableDef) const;
    void AddStringFields();
    void AddFieldPrjID();
    void RemoveFieldPrjID();
    void ExtendPrMgr_ZarviE();
    bool HasExtendPrMgr_ZarviE() const { return HasField(QStringLiteral("PRJ_GEOPOS")); }
    void PrepareForHistory(const TYClass_FieldDefs* Source);
    IQuarvoFieldDef* AddField_Intf(const QString& Name, TQuarvoFieldType FieldType, qint32 PhysicalIndex,
                                   TQuarvoPhysicalDataType PhysicalDataType, quint8 Length) override;
    bool GetFieldDef_Intf(int Index, IQuarvoFieldDef*& Field) const override;

    // ---- Removing fields ----
    void RemoveField(const QString& Name);
    void DeleteByMissingProperty(const QString& Property);
    void DeleteByNotInFieldDefs(const TYClass_FieldDefs* Other);
    void DeleteByNotInFieldList(const QStringList& List);
    // Keeps only the fields at the 0-based positions of the list.
    void DeleteByNotInIDList(const QList<qint32>& IDList);
    void MES_RemoveUnselected();
    void Split(const QStringList& Selected, TYClass_FieldDefs* NotSelected) const;

    // ---- Counters ----
    void RenumberFieldCnt();
    void SetFieldCnt() { RenumberFieldCnt(); }
    bool FldCntOK() const;
    qint32 GetHighestFieldCnt() const;
    void RenumberFldCntStructureGroups();

    // ---- Bulk changes ----
    void RenameDotFieldNames();
    void AddFieldNamePrefix(const QString& Prefix);
    void RenameField(const QString& Name, const QString& NewName);
    void SetFldLongFromFldName();
    void SetIsNegativeAllowedFlag(bool Value);
    void RemoveUniqueIndexes();
    void AssignDefaultValues(const TYClass_FieldDefs* Source);
    void SetDisplayLen(const QString& Name, qint32 Length);
    void SetDateFieldDefToString();
    void PrepareMELTOValidateImmediateChange();
    void ChangeDictionaryItemDescriptor(const QString& Old, const QString& New);
    void MES_ResetValueCount();
    bool MES_WithoutValueCount(const TYClass_FieldDefs* Optional) const;
    int MES_ParamCount() const { return Count(); }
    void MES_ChangeSMPDateField(bool ToTimeStamp);
    void PARAMID_ClearAll();
    quint32 PARAMID_GetHighest() const;
    void PARAMID_Actualize(quint32& Counter);
    void CopyUnitSystem(const QString& SourceGuid, const QString& DestGuid);
    void RemoveUnitSystem(const QString& Guid);
    void DetectImportUnits();
    void ConvertDynamicUnitToUCSSystem();
    void Internal_AddDisplayUnitsToMeter();
    void SYSTEM_Update(const TYClass_FieldDefs* Source);
    int DetectUnknownUnitSymbols(QStringList& Protocol) const;
    void PrepareForDBCompare();

    // Raises EQuarvoError 1887, 1888, 1916 or 1917 at the first mismatch
    // with the expected fields 1 to UpTo (below 1: all of them).
    void CompareFieldDefs(const TYClass_FieldDefs* Expected, int UpTo) const;

private:
    template <class Pred>
    void FreeWhere(Pred P);
    bool PassesFilters(const TYClass_FieldDef* Field, TLTO_BuildFieldListOptions Options) const;
};
