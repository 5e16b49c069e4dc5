// Registering object types in a database (their rows in the system tables
// of the data model) and checking or creating their tables.
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

using namespace QuarvoDBObjectTypes;

namespace {

const TYClass_ObjectType& RequireObjectType(const TYClass_ObjectTypeDefinitions* Definitions,
                                            const QString& Descriptor)
{
    CheckDescriptor(Descriptor, QStringLiteral("LOCTYPES"));
    const TYClass_ObjectType* type = Definitions ? Definitions->FindObjectType(Descriptor) : nullptr;
    if (!type) throw EQuarvoError::CreateResFmt(1919, {Descriptor, QStringLiteral("LOCTYPES")});
    return *type;
}

// The rows the database lacks for the type: its row in the object-type
// list, its core table names, and the table-type and field rows of each
// core structure that the database does not know yet. One command set: all
// rows or none.
void RegisterObjectType(TYClass_Database& Database, const TYClass_ObjectTypeDefinitions& Source,
                        const QString& Descriptor)
{
    const TYClass_ObjectType& type = RequireObjectType(&Source, Descriptor);
    // Every name is checked before the first statement is built.
    const TYClass_StringList* names = type.CoreTableNames();
    for (int i = 0; i < names->Count(); ++i)
        CheckDescriptor(names->GetString(i).trimmed(), type.Descriptor());
    const TObjectTypeDataStructures structures = Source.ObjectTypeCoreStructures(Descriptor);
    for (const TYClass_TableStructure* structure : structures) {
        CheckDescriptor(structure->StructureDescriptor(), type.Descriptor());
        const TYClass_FieldDefs* fields = structure->FieldDefs();
        for (int i = 0; i < fields->Count(); ++i)
            if (!TYClass_FieldDef::IsValidDatabaseFieldName(fields->GetFieldName(i)))
                throw EQuarvoError::CreateResFmt(1919,
                                                 {structure->StructureDescriptor(), fields->GetFieldName(i)});
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> present = ReadDatabaseDefinitions(Database);
    const TYClass_ObjectType* known = present->FindObjectType(Descriptor);
    TYDO_DF_ExecuteCommandSet set;
    if (!known)
        FillObjectTypeRow(type, *AddSystemInsert(Database, QStringLiteral("LOCTYPES"), set)->AppendRecord());
    TYDO_DF_ExecuteCommand* tables = AddSystemInsert(Database, QStringLiteral("LOCTABS"), set);
    for (int i = 0; i < names->Count(); ++i) {
        const QString name = names->GetString(i).trimmed();
        if (known && known->CoreTableNames()->HasString(name, true)) continue;
        TYDO_DF_DataRecord* row = tables->AppendRecord();
        row->SetStringValue(0, type.Descriptor());
        row->SetStringValue(1, name);
    }
    TYDO_DF_ExecuteCommand* tableTypes = AddSystemInsert(Database, QStringLiteral("LOCTABTY"), set);
    TYDO_DF_ExecuteCommand* fieldRows = AddSystemInsert(Database, QStringLiteral("LOCSTRS"), set);
    for (const TYClass_TableStructure* structure : structures) {
        if (present->HasDefinitionsCoreStructure(structure->StructureDescriptor())) continue;
        FillTableTypeRow(*structure, *tableTypes->AppendRecord());
        const TYClass_FieldDefs* fields = structure->FieldDefs();
        for (int i = 0; i < fields->Count(); ++i)
            fields->Field(i)->GetDFRecordLocStrs(structure->StructureDescriptor(),
                                                 *fieldRows->AppendRecord());
    }
    // A command without rows would run once with empty values.
    for (int i = set.Count() - 1; i >= 0; --i)
        if (set.At(i)->DataRecords.Count() == 0) set.AtFree(i);
    if (set.Count() == 0) return;
    Database.YDODatabase()->YDO_ExecuteCommandSet(set);
    RefreshDatabaseDefinitions(Database);
}

// The tables of the type's structures of the pools asked for, as one DDL
// unit; a table that exists gets its missing columns.
void CheckObjectTables(TYClass_Database& Database, const QString& Descriptor, bool Documents)
{
    CheckDescriptor(Descriptor, QStringLiteral("LOCTYPES"));
    // Inside a data transaction no DDL may run, not even a check that finds
    // the tables complete: a run over many objects in one unit (the data
    // conversions of a structure update) checks its types' tables before it
    // begins, and each load and save inside it leaves them alone.
    if (Database.YDODatabase() && Database.YDODatabase()->TransactionDepth() > 0) return;
    // The database's own definitions decide the tables; a type the database
    // does not know yet has those of the program.
    const TYClass_ObjectTypeDefinitions* definitions = &DatabaseDefinitions(Database);
    if (!definitions->HasObjectType(Descriptor))
        definitions = TQuarvoObjectTypeDatabaseServices::SystemDefinitions();
    RequireObjectType(definitions, Descriptor);
    TYDO_DDLCommandSet commands;
    std::vector<QuarvoPtr<TYClass_FieldDefs>> keep;
    for (const TYClass_TableStructure* structure : definitions->ObjectTypeCoreStructures(Descriptor)) {
        const bool document = structure->Description()->Tab_Type() == DocumentDescriptionTableType;
        if (document != Documents) continue;
        for (TObjectTable& table : ObjectTables(*structure)) {
            TYDO_DDLCommand* command = commands.Add(
                tddl_CheckOrCreate, ObjectTableName(Database, table.Pool, structure->StructureDescriptor()),
                DDLCommandOption(ctopt_RaiseException));
            table.Fields->AssignToDFTabDef(command->TabDef);
            command->FieldDefs = table.Fields.get();
            command->IndexDefs = table.Indexes;
            keep.push_back(std::move(table.Fields));
        }
    }
    if (commands.Count() > 0) Database.YDODatabase()->YDO_DDLCommandSet(commands);
}

}  // namespace

void TQuarvoObjectTypeDatabaseServices::OBJECTTYPE_Register(TYClass_Database& Database,
                                                            const QString& ObjectTypeDesc)
{
    const TYClass_ObjectTypeDefinitions* system = SystemDefinitions();
    RequireObjectType(system, ObjectTypeDesc);
    RegisterObjectType(Database, *system, ObjectTypeDesc);
}

void TQuarvoObjectTypeDatabaseServices::OBJECTTYPE_CheckObjectTypeLOCTables(TYClass_Database& Database,
                                                                            const QString& ObjectTypeDesc)
{
    CheckObjectTables(Database, ObjectTypeDesc, false);
}

void TQuarvoObjectTypeDatabaseServices::OBJECTTYPE_CheckObjectTypeADCTables(TYClass_Database& Database,
                                                                            const QString& ObjectTypeDesc)
{
    CheckObjectTables(Database, ObjectTypeDesc, true);
}

namespace {
// The option bit of the callers (the objects' access: the register option of
// ordinal 1) by which a caller that needs no dictionaries skips loading them.
constexpr quint32 WithoutLoadingDictionariesBit = 1u << 1;
}  // namespace

void TQuarvoObjectTypeDatabaseServices::OBJECT_PrepareLinkedObjectTypes(
    TYClass_Database& Database, const QString& ObjectTypeDesc, TY_Quarvo* SourceDefinitions, quint32 Options,
    quint32 RestrictionOptions, qint32 Mode, const QString& Text)
{
    Q_UNUSED(RestrictionOptions);
    Q_UNUSED(Mode);
    Q_UNUSED(Text);
    const TYClass_ObjectTypeDefinitions* source =
        SourceDefinitions ? dynamic_cast<const TYClass_ObjectTypeDefinitions*>(SourceDefinitions)
                          : SystemDefinitions();
    const TYClass_ObjectType& type = RequireObjectType(source, ObjectTypeDesc);
    // The type first, then each linked type once (a link back is no second visit).
    QStringList order{type.Descriptor()};
    const TYClass_StringList* linked = type.LinkedObjectTypes();
    for (int i = 0; linked && i < linked->Count(); ++i) {
        const QString desc = linked->GetString(i).trimmed();
        if (desc.isEmpty() || order.contains(desc, Qt::CaseInsensitive)) continue;
        RequireObjectType(source, desc);
        order.append(desc);
    }
    for (const QString& desc : order) {
        RegisterObjectType(Database, *source, desc);
        CheckObjectTables(Database, desc, false);
        CheckObjectTables(Database, desc, true);
        if (Options != 0 && (Options & WithoutLoadingDictionariesBit) == 0 &&
            QuarvoDatabaseServices<IQuarvoDictionaryServices>())
            Database.DICTIONARY_LoadObjectTypeDictionaries(desc, Options);
    }
}
