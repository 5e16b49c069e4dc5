// The object-group import: the rows of an external list matched against the
// objects of a database by linked columns; the objects found fill the result
// of an object group. Stored as "QUARVO-IMPORTOBJECTGROUPCFG".
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QList>
#include <QString>
#include <QStringList>

class TYClass_Database;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_Table;
class TYClass_TableStructure;
class TYClass_YQQuery;

#define TYClass_ImportObjectGroupDataSource_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyString, String, TableName, SetTableName, "TableName")                             \
    X(VALUE, 2, TY_PropertyByte, Boolean, FirstLineHeader, SetFirstLineHeader, "FirstLineHeader")            \
    X(VALUE, 3, TY_PropertyString, String, DateFormat, SetDateFormat, "DateFormat")

class TYClass_ImportObjectGroupDataSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ImportObjectGroupDataSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ImportObjectGroupDataSource)
    void InitProperties() override;
};

#define TYClass_ImportObjectGroupObjectLink_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyString, String, TableDesc, SetTableDesc, "TableDesc")                             \
    X(CHILD, 2, TYClass_Table, LinkItems, "LinkItems")

// Rows: 0 the table field's long name, 1 the table field, 2 the source column.
// TableDesc: "LOCREG" for the location register, else an object type whose
// table "LOC_" + descriptor holds the fields.
class TYClass_ImportObjectGroupObjectLink : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ImportObjectGroupObjectLink, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ImportObjectGroupObjectLink)
    void InitProperties() override;
    // The rows take the built-in structure "GROUPIMPORTOBJECTLINK" after
    // every creation and load.
    void AfterCreateOrLoad() override;

    int LinkCount() const;
    QString LinkValue(int ARow, int AColumn) const;
    // The structure's fields but RECID, LOCTYPE, PHYSFILE, OPT_PARAM,
    // LOCKINFO and EPSG; null clears them.
    void SetupTableFields(const TYClass_TableStructure* AStructure);
    void AddLink(const TYClass_FieldDef* AField, const QString& ASourceColumn);
    void AddLink(const QString& AName, const QString& ASourceColumn);
    // Ignoring case.
    bool HasParameter(const QString& ATableField) const;
    bool HasParameterDataSource(const QString& ASource) const;
    QString GetTableFieldName(const QString& ASource) const;
    QString GetDataSourceFieldName(const QString& ATableField) const;
    // The table field is one of TableFields, the source column one of
    // DataSourceItems.
    bool IsValidLink(int ARow) const;
    bool DeleteInvalid();
    // Each table field not yet linked takes the first free source column
    // equal (ignoring case) to its name or long name.
    bool AutoLink();

    // The source column names.
    QStringList DataSourceItems;
    // The fields of the object table (owned).
    TYClass_FieldDefs* TableFields() const;

private:
    mutable QuarvoPtr<TYClass_FieldDefs> FTableFields;
};

#define TYClass_ImportObjectGroupOptions_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyByte, Boolean, MatchCaseSensitive, SetMatchCaseSensitive, "MatchCaseSensitive")

class TYClass_ImportObjectGroupOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ImportObjectGroupOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ImportObjectGroupOptions)
    void InitProperties() override;
};

#define TYClass_ImportObjectGroup_ITEMS(X)                                                                   \
    X(CHILD, 1, TYClass_ImportObjectGroupDataSource, DataSource, "DataSource")                               \
    X(CHILD, 2, TYClass_ImportObjectGroupObjectLink, ObjectLink, "ObjectLink")                               \
    X(CHILD, 3, TYClass_ImportObjectGroupOptions, Options, "Options")

// The preview's state field: 1 one object found for the row, 2 several, 3 none.
inline constexpr const char* kImportObjectGroupStateField = "IMPOBJECTGROUPSTATE";

struct TImportObjectGroupFilter {
    const char* FieldName;
    qint32 Code;
    quint16 LongText;
};
inline constexpr TImportObjectGroupFilter ImportObjectGroupFilters[] = {
    {"", 0, 5195},
    {kImportObjectGroupStateField, 1, 4488},
    {kImportObjectGroupStateField, 2, 4499},
    {kImportObjectGroupStateField, 3, 4503},
};

// One linked pair of the matching: the source table's column, the
// candidate table's column and the candidate field's type.
struct TImportObjectGroupKeyField {
    int SourceColumn = -1;
    int CandidateColumn = -1;
    TQuarvoFieldType Type = quarft_Text;
};
// The key a value is matched by: numbers of a numeric field in one form
// ("7", "7.0" and "7,0" alike; a text that is no number stays text), texts
// with a-z as capitals unless case counts, everything else trimmed.
QString ImportObjectGroupMatchKey(const QString& AValue, TQuarvoFieldType AType, bool ACaseSensitive);
// Per source row the candidate rows whose keys equal its keys on every
// field, in candidate order: one hash index of the candidates, one look-up
// per row.
QList<QList<int>> MatchImportObjectGroupRows(const TYClass_Table& ACandidates, const TYClass_Table& ASource,
                                             const QList<TImportObjectGroupKeyField>& AFields,
                                             bool ACaseSensitive);

class TYClass_ImportObjectGroup : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_ImportObjectGroup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ImportObjectGroup)
    void InitProperties() override;
    // "QUARVO-IMPORTOBJECTGROUPCFG" 1.1.0.0, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;

    // The preview: the objects of the database (of the project when one is
    // given) matched with each source row by the valid links. Nothing is
    // read when the link table is neither "LOCREG" nor an object type of
    // the database: every row is then not found.
    void BuildImportData(TYClass_Database* ADatabase, const TYClass_Table* ASourceTable,
                         const QString& AProjectID);
    // Adds the objects found to the result group and writes the protocol:
    // the source rows counted by their state, and the objects added apart.
    void ExecuteImportData(const QString& AImportFileName, TYClass_YQQuery& AResultGroup);

    // Run-time, never stored.
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_Table> ImportData;
    QStringList ImportProtocol;
    int StateFieldIndex = -1;
    bool ObjectsFounded = false;
    int DatabaseFieldCount = 0;
    // Per preview record the source row it came from.
    QList<int> SourceRows;
};
