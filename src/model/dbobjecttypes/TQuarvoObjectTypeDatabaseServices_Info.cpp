// Questions over the tables of a database's object types.
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <vector>

using namespace QuarvoDBObjectTypes;

namespace {

// ReadObjectGuids writes this column name out in its SQL text, so the two have to change together.
const QString kQuarvoGuidField = QStringLiteral("QUARVOGUID");
// The object type of the EN ISO 2018 standard whose well registry
// GetENISO0002FilData lists, and the table type of well filters.
const QString kENISO2018ObjectType = QStringLiteral("ENISO002");
constexpr int kFilterTableType = 8;

// The main general-data table (table type 1) of each of the database's
// object types that has the field QUARVOGUID, by structure descriptor.
QStringList HeadTablesWithGuid(TYClass_Database& Database)
{
    QStringList names;
    const TYClass_ObjectTypeDefinitions& definitions = DatabaseDefinitions(Database);
    std::vector<TYClass_ObjectType*> types;
    definitions.GetObjectTypes(types);
    for (const TYClass_ObjectType* type : types) {
        const TYClass_TableStructure* head =
            definitions.FindObjectTypeCoreStructure(type->Descriptor(), 1, true);
        // A type for which the first lookup finds nothing is still represented by whatever the
        // plain lookup for table type 1 returns. Only when both give null is the type passed over,
        // which is why the null test below stands before the field test.
        if (!head) head = definitions.FindObjectTypeCoreStructure(type->Descriptor(), 1);
        if (!head || !head->FieldDefs()->HasField(kQuarvoGuidField)) continue;
        const QString desc = head->StructureDescriptor();
        // The callers build table names from these descriptors and put them into SQL text. A bad
        // descriptor raises 1919 here and so ends the whole call; it is not skipped like a type
        // without the field.
        CheckDescriptor(desc, type->Descriptor());
        // Object types can share a structure. Without this test, which ignores case, the same
        // table would be read once per type, and OBJECT_GetHeadTabGUIDs would list its GUIDs
        // repeatedly.
        if (!names.contains(desc, Qt::CaseInsensitive)) names.append(desc);
    }
    return names;
}

// The rows of a table, all or those of a project, with the columns read.
QuarvoPtr<TYClass_Table> ReadRows(TYClass_Database& Database, const QString& Table, const QString& ProjectID)
{
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    QVariantMap params;
    // An empty project ID leaves both the condition and its parameters empty, so the rows of all
    // projects are read.
    const QString condition = ProjectID.isEmpty()
                                  ? QString()
                                  : Database.YDODatabase()->SQL_GetProjectIDCondition(ProjectID, params);
    Database.YDODatabase()->ReadUnstructuredTableData(Table, QStringLiteral("*"), 0, *rows, false, QString(),
                                                      condition, params);
    return rows;
}

// The GUIDs of a main table with the objects' names from the location
// register (the table holds no name of its own), of one project or all.
QuarvoPtr<TYClass_Table> ReadObjectGuids(TYClass_Database& Database, const QString& StructureDesc,
                                         const QString& ProjectID)
{
    const QString table = ObjectTableName(Database, QStringLiteral("LOC_"), StructureDesc);
    const QString reg = Database.SQL_GetTableName(QStringLiteral("LOCREG"));
    // The left join keeps objects that have no entry in the register; they come with a null
    // LONGNAME, where an inner join would drop their GUIDs from the comparison. Both PRJ_ID and
    // LOCID must match, otherwise an object could take the name of one with the same number in
    // another project.
    QString sql =
        QStringLiteral("SELECT t.QUARVOGUID, r.LONGNAME FROM %1 t LEFT JOIN %2 r ON r.PRJ_ID = t.PRJ_ID "
                       "AND r.LOCID = t.LOCID")
            .arg(table, reg);
    QVariantMap params;
    if (!ProjectID.isEmpty()) {
        // The filter is on the main table's PRJ_ID. On the register's column it would remove the
        // rows without a register entry again.
        sql += QStringLiteral(" WHERE t.PRJ_ID = :PRJ_ID");
        params.insert(QStringLiteral("PRJ_ID"), ProjectID);
    }
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    Database.YDODatabase()->ReadTableContent(sql, params, *rows,
                                             ReadTableContentOption(rtcoo_ExpandStructure));
    return rows;
}

}  // namespace

// Goes through the type's core structures and stops at the first table holding a record of the
// object. False also covers the cases where no structure has a requested table type or none of the
// tables exists.
bool TQuarvoObjectTypeDatabaseServices::INFO_LocationHasDataByTabTypes(TYClass_Database& Database,
                                                                       const QString& ProjectID,
                                                                       const QString& ObjectTypeDesc,
                                                                       quint32 TabTypes, qint32 LocationID)
{
    const TYClass_ObjectTypeDefinitions& definitions = DatabaseDefinitions(Database);
    TYDOBASDatabase& link = *Database.YDODatabase();
    for (const TYClass_TableStructure* structure : definitions.ObjectTypeCoreStructures(ObjectTypeDesc)) {
        // The table type is a bit position in TabTypes: 258 (2 + 256) asks for types 1 and 8. The
        // range test has to come before the shift, because shifting a 32-bit value by 32 or more,
        // as for document descriptions (33), is undefined.
        const int tableType = structure->Description()->Tab_Type();
        // The set holds table types 0 to 31; larger ones are never asked for.
        if (tableType > 31 || (TabTypes & (1u << tableType)) == 0) continue;
        const QString table =
            ObjectTableName(Database, QStringLiteral("LOC_"), structure->StructureDescriptor());
        // A structure can be defined while its table does not exist; it then counts as having no
        // data.
        if (!link.TableInDBExists(table)) continue;
        QVariantMap params;
        const QString condition = link.SQL_GetObjectIDCondition(ProjectID, LocationID, params);
        // The count is given pool and descriptor only, while the existence test above takes the
        // full physical name from ObjectTableName.
        if (link.GetRecordCountPrefix(QStringLiteral("LOC_") + structure->StructureDescriptor(),
                                      QStringLiteral("LOCID"), condition, params) > 0)
            return true;
    }
    return false;
}

// Appends to the list without clearing it, over all projects and without removing duplicates.
void TQuarvoObjectTypeDatabaseServices::OBJECT_GetHeadTabGUIDs(TYClass_Database& Database, QStringList& List)
{
    TYDOBASDatabase& link = *Database.YDODatabase();
    for (const QString& desc : HeadTablesWithGuid(Database)) {
        const QString table = ObjectTableName(Database, QStringLiteral("LOC_"), desc);
        if (!link.TableInDBExists(table)) continue;
        QStringList values;
        link.ReadFieldValues(QStringLiteral("SELECT ") + kQuarvoGuidField + QStringLiteral(" FROM ") + table,
                             {}, values);
        for (const QString& value : values)
            if (!value.isEmpty()) List.append(value);
    }
}

// Compares the project tables first, then each main table that exists in both databases. Conflicts
// is handed to every comparison, so it can gather the findings of all of them.
bool TQuarvoObjectTypeDatabaseServices::OBJECT_QuarvoGUIDSOK(TYClass_Database& Database,
                                                             TYClass_Database& Source,
                                                             TYClass_CopyGUIDsDiffs* Conflicts,
                                                             const QString& ProjectID)
{
    bool ok = true;
    const QString projects = Database.SQL_GetTableName(QStringLiteral("PRJMGR"));
    const QString sourceProjects = Source.SQL_GetTableName(QStringLiteral("PRJMGR"));
    if (Database.YDODatabase()->TableInDBExists(projects) &&
        Source.YDODatabase()->TableInDBExists(sourceProjects)) {
        // This database's projects are read in full, the source's only for the given project, so a
        // source project is compared with every project here.
        QuarvoPtr<TYClass_Table> mine = ReadRows(Database, projects, QString());
        QuarvoPtr<TYClass_Table> theirs = ReadRows(Source, sourceProjects, ProjectID);
        // The project tables are read with all their columns, so whether they have the GUID column
        // is known only after reading.
        if (mine->FindFieldIndex(kQuarvoGuidField) >= 0 && theirs->FindFieldIndex(kQuarvoGuidField) >= 0)
            ok = mine->QuarvoGUIDSOK(theirs.get(), Conflicts) && ok;
    }
    // The list comes from this database's definitions; a structure that only the source defines is
    // not compared.
    for (const QString& desc : HeadTablesWithGuid(Database)) {
        const QString table = ObjectTableName(Database, QStringLiteral("LOC_"), desc);
        const QString sourceTable = ObjectTableName(Source, QStringLiteral("LOC_"), desc);
        if (!Database.YDODatabase()->TableInDBExists(table) ||
            !Source.YDODatabase()->TableInDBExists(sourceTable))
            continue;
        QuarvoPtr<TYClass_Table> mine = ReadObjectGuids(Database, desc, ProjectID);
        QuarvoPtr<TYClass_Table> theirs = ReadObjectGuids(Source, desc, ProjectID);
        // The comparison stands left of && so that it runs even when ok is already false. The
        // other way round, the first conflict would keep later tables from being compared and
        // reported.
        ok = mine->QuarvoGUIDSOK(theirs.get(), Conflicts) && ok;
    }
    return ok;
}

// Appends the INVID values of all projects, duplicates included, and leaves the list as it was
// when the structure, its field or its table is missing.
void TQuarvoObjectTypeDatabaseServices::GetENISO0002FilData(TYClass_Database& Database, QStringList& List)
{
    const TYClass_ObjectTypeDefinitions& definitions = DatabaseDefinitions(Database);
    const TYClass_TableStructure* filters =
        definitions.FindObjectTypeCoreStructure(kENISO2018ObjectType, kFilterTableType);
    if (!filters || !filters->FieldDefs()->HasField(QStringLiteral("INVID"))) return;
    const QString table = ObjectTableName(Database, QStringLiteral("LOC_"), filters->StructureDescriptor());
    TYDOBASDatabase& link = *Database.YDODatabase();
    if (!link.TableInDBExists(table)) return;
    QStringList values;
    link.ReadFieldValues(table, QStringLiteral("INVID"), values, QString());
    for (const QString& value : values)
        if (!value.isEmpty()) List.append(value);
}
