// The two link tables of an import job: which source value stands for which
// measuring point (INVID), and which source column fills which target field,
// with a factor or a unit conversion.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"

#include <memory>

#include <QString>
#include <QStringList>

class TAffineConstant;
class TYClass_Dictionary;
class TYClass_MeasurementDataType;
class TYClass_ObjectTypeDefinitions;
class TYClass_TableStructure;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_Table;

// The first row whose column holds the value, ignoring case; -1 for none.
int YMesImportFindLinkRow(const TYClass_Table& ARows, int AColumn, const QString& AValue);
// The other column of that row: what a link maps the value to; empty for none.
QString YMesImportLinkedValue(const TYClass_Table& ARows, int AColumn, const QString& AValue,
                              int AOtherColumn);

#define TYClass_YMesImportMesPointLink_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyString, String, LinkField, SetLinkField, "LinkField")                             \
    X(CHILD, 2, TYClass_Table, LinkItems, "LinkItems")                                                       \
    X(VALUE, 3, TY_PropertyString, String, GenDataField, SetGenDataField, "GenDataField")

// Rows: 0 the INVID, 1 the source name (2 at run time: the INVID's object
// type, cached by the import).
//
// The measuring points that may be linked are an in-memory dictionary of the
// global registration under a descriptor of this object's own ("%IMDIMD"
// and a number), which the INVID column names: two jobs open at once keep
// their own points. It is unloaded when the object is freed. Stored files
// name "%IMDIMD", as they always did.
class TYClass_YMesImportMesPointLink : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YMesImportMesPointLink, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportMesPointLink)
    void InitProperties() override;
    // The structure of the rows is rebuilt after every creation and load.
    void AfterCreateOrLoad() override;
    void BeforeTGStore() override;
    void AfterTGStore() override;
    void DoneRuntime() override;

    QString DictionaryDescriptor() const;
    // The dictionary of the points, or null.
    TYClass_Dictionary* MesPointDictionary() const;
    // Lines "INVID", tab, name: INVIDs, the dictionary and the column widths;
    // nothing for an empty list.
    void SetupMesPoints(const QStringList& ALines);
    // With w the longest name of the points: w and 75 - w when 75 - w is
    // above 36, else 37 and 37.
    void SetupColumnWidths();
    // The trimmed, non-empty values of the LinkField column (none without it).
    void SetupDataSourceItems(const TYClass_Table* ASourceTable);
    // The rows' INVIDs become the points (their own names), their source
    // names the source items.
    void PrepareAddedLinks(const QString& ALinkField);
    // The INVID of the first row of that source name (trimmed, ignoring
    // case) when it is one of the points; else empty.
    QString GetINVID(const QString& ASourceName) const;
    // The row's INVID is a point and its source name a source item.
    bool IsValidLink(int ARow) const;
    bool DeleteInvalid();
    // Each point not yet linked takes the first free source item equal to
    // its code or name (ignoring case); whether a link was added.
    bool AutoLink();
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 250; }

    int LinkCount() const;
    QString LinkINVID(int ARow) const;
    QString LinkSource(int ARow) const;
    void AddLink(const QString& AINVID, const QString& ASourceName);
    // The rows become the lines "<left>=<right>", split at the first "=";
    // with AINVIDLeft the INVID is on the left. The name loses one leading
    // and one trailing "'"; a line with an empty side adds nothing. The text
    // before "=" of the first line (empty without lines).
    QString ImportLinks(const QStringList& ALines, bool AINVIDLeft);
    // Exact.
    bool HasMesPointQuarvo(const QString& AINVID) const;
    // Ignoring case.
    bool HasMesPointDataSource(const QString& ASourceName) const;

    // The source names found in the source (sorted, each once ignoring case).
    QStringList DataSourceItems;
    // The INVIDs offered for linking.
    QStringList INVIDs;

private:
    void AddDataSourceItem(const QString& AName);
    void SetLinkDictionary(const QString& ADescriptor);
    mutable QString FDictionaryDescriptor;
};

#define TYClass_YMesImportParameterLink_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyString, String, DataObjectTypeDesc, SetDataObjectTypeDesc, "DataObjectTypeDesc")  \
    X(CHILD, 2, TYClass_Table, LinkItems, "LinkItems")

// Rows: 0 the target's long name, 1 its field name, 2 the source column,
// 3 the target unit, 4 the factor, 5 the source unit.
class TYClass_YMesImportParameterLink : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YMesImportParameterLink, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportParameterLink)
    void InitProperties() override;
    // The rows take the built-in structure "MESIMPORTPARAMETERLINK" after
    // every creation and load.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    int LinkCount() const;
    QString LinkValue(int ARow, int AColumn) const;
    // A row for a target field: its long name, name and unit; a numeric
    // field's factor "1" when none is given.
    void AddLink(const TYClass_FieldDef* AField, const QString& ASourceColumn, const QString& AFactor);
    // A row for a target name (long and short name), the factor as given.
    void AddLink(const QString& AName, const QString& ASourceColumn, const QString& AFactor);
    // The rows become the lines "<target>=<source>" or
    // "<target>=<factor>*<source>" (a factor that is no number is dropped);
    // a known target field takes the field form of AddLink.
    void ImportLinks(const QStringList& ALines);
    // Ignoring case.
    bool HasDatabaseParameter(const QString& ATarget) const;
    bool HasParameterDataSource(const QString& ASource) const;
    QString GetDatabaseFieldName(const QString& ASource) const;
    QString GetDataSourceFieldName(const QString& ATarget) const;

    // The target fields (owned).
    TYClass_FieldDefs* DataObjectTypeFields() const;
    // The source columns, each with its field definition (not owned): its
    // unit is the source unit.
    TQuarvoTextList DataSourceItems;

    // The user parameters of the data type (SMPNAME, SMPDATE, SMPTIME as it
    // has them, then the parameters); with AExtensionFields also the value
    // extension fields of its value table. Null clears them.
    void SetupDataTypeFields(const TYClass_MeasurementDataType* ADataType, bool AExtensionFields);
    // The general-data fields of the object type (of all its general-data
    // tables, each name once) except QUARVOGUID; then CheckLinks.
    void SetupObjectTypeFields(const TYClass_ObjectTypeDefinitions* ADefinitions,
                               const QString& AObjectTypeDesc);
    // Copies of the sample table's fields whose name with "#" in front is
    // supported, named so (not INVID, PRJ_ID, LOCID, RECID).
    void AddSampleTableFields(const TYClass_TableStructure* ASampleStructure,
                              const QStringList& ASupportedFields);
    // The target of each row that is a known field gets its long name and
    // unit anew; every row its unit check.
    void CheckLinks();
    void CheckDataSourceUnits();
    // The row's source and target units are set and the unit catalogue
    // converts the first into the second (AConversion: how).
    bool ParameterUCSConvertable(int ARow) const;
    bool ParameterUCSConvertable(int ARow, std::unique_ptr<TAffineConstant>& AConversion) const;
    // The target of the first row of the source column (ignoring case) and
    // how values convert: by the unit catalogue when the units convert
    // (none when it changes nothing), else by a numeric factor other than 1.
    void GetDatabaseFieldInfo(const QString& ASource, std::unique_ptr<TAffineConstant>& AConverter,
                              QString& ATarget) const;
    // The target is a target field and the source a source column.
    bool IsValidLink(int ARow) const;
    bool DeleteInvalid();
    // Each target field not yet linked takes the first free source column
    // equal (ignoring case) to its name, "#" and the column, or its long
    // name, with factor "1"; whether a link was added.
    bool AutoLink();
    // The data type's fields, each linked to the source column of its name.
    void PrepareDataTypeLinks(const TYClass_MeasurementDataType* ADataType);

private:
    // The source unit from the column, then the conversion shown as factor.
    void CheckUnit(int ARow);
    const TYClass_FieldDef* SourceField(const QString& ASource) const;
    mutable QuarvoPtr<TYClass_FieldDefs> FDataObjectTypeFields;
};
