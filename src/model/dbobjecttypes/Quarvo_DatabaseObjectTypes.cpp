#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include <QHash>

namespace QuarvoDBObjectTypes {

namespace {

// Column positions of the data model's system tables, as their built-in
// structures order them (LOCTYPES with its extension GEN_VERS).
enum TLocTypesColumn { ltc_Desc = 0, ltc_Name = 1, ltc_Opt = 2, ltc_Vers = 3 };
enum TLocTabsColumn { lsc_TypeDesc = 0, lsc_TabDesc = 1 };
enum TLocTabTyColumn { lyc_Desc = 0, lyc_Name = 1, lyc_Type = 2, lyc_Opt = 3, lyc_Trc = 4, lyc_Inv = 5 };

QString Trimmed(const TYDO_DF_DataRecord& Row, int Column)
{
    return Row.GetStringValue(Column).trimmed();
}

}  // namespace

bool IsValidDescriptor(const QString& Descriptor)
{
    return !Descriptor.isEmpty() && !Descriptor.contains(QLatin1Char('.')) &&
           TYClass_TableStructure::IsValidCommandTableName(Descriptor);
}

void CheckDescriptor(const QString& Descriptor, const QString& Context)
{
    if (!IsValidDescriptor(Descriptor)) throw EQuarvoError::CreateResFmt(1919, {Descriptor, Context});
}

void ReadSystemRows(TYClass_Database& Database, const QString& Descriptor, TYDO_DF_DataRecords& Rows,
                    const QString& Condition, const QVariantMap& Params)
{
    QuarvoPtr<TYClass_TableStructure> structure = Database.DatabaseSystemStructure(Descriptor);
    if (!structure) throw EQuarvoError::CreateResFmt(1919, {Descriptor, Descriptor});
    // Every column the table has, read straight into the rows: an older
    // database lacks the extension columns, which then stay empty.
    const TYClass_FieldDefs* fields = structure->FieldDefs();
    QStringList columns;
    for (int i = 0; i < fields->Count(); ++i)
        columns.append(fields->GetFieldName(i));
    TYDOBASDatabase& link = *Database.YDODatabase();
    QString sql, paramSQL;
    link.YDO_CreateSimpleSelect(Database.SQL_GetTableName(Descriptor), false, sql, paramSQL, QString(),
                                Condition, QStringLiteral("*"));
    QList<bool> present;
    int r = 0;
    link.ReadRowTexts(paramSQL, Params, columns, present, [&](const QStringList& Texts) {
        TYDO_DF_DataRecord* row = Rows.Insert(TYDO_DF_DataRecord::Create(r++));
        // Columns come in rising order into a new row: each entry goes at
        // the end, without a search; an empty text has no entry.
        for (int i = 0; i < Texts.size(); ++i)
            if (present[i] && !Texts[i].isEmpty())
                row->ColEntries.insert(row->ColEntries.cend(), i, Texts[i]);
    });
}

QuarvoPtr<TYClass_ObjectTypeDefinitions> ReadDatabaseDefinitions(TYClass_Database& Database)
{
    // The field rows are kept whole until the structures they belong to are
    // made. Making each field as its row came was measured slower, not
    // faster: the statement's short-lived texts, freed between the fields,
    // left the heap in pieces that every later allocation had to search.
    TYDO_DF_DataRecords types, tables, tableTypes, fieldRows;
    // An empty database (a new one on a server, before its first project
    // makes the system tables) has no object types yet.
    if (Database.INFO_IsEmptyDatabase())
        return BuildDatabaseDefinitions(types, tables, tableTypes, fieldRows);
    ReadSystemRows(Database, QStringLiteral("LOCTYPES"), types);
    ReadSystemRows(Database, QStringLiteral("LOCTABS"), tables);
    ReadSystemRows(Database, QStringLiteral("LOCTABTY"), tableTypes);
    ReadSystemRows(Database, QStringLiteral("LOCSTRS"), fieldRows);
    QuarvoPtr<TYClass_ObjectTypeDefinitions> definitions =
        BuildDatabaseDefinitions(types, tables, tableTypes, fieldRows);
    PrepareClassTableFieldDefs(*definitions);
    return definitions;
}

void PrepareClassTableFieldDefs(TYClass_ObjectTypeDefinitions& Definitions)
{
    TYClass_TableStructures* structures = Definitions.CoreStructures();
    for (int i = 0; structures && i < structures->Count(); ++i) {
        TYClass_TableStructure* structure = structures->Structure(i);
        if (!structure || !structure->Description()->IsClassData()) continue;
        std::vector<TObjectTable> tables = ObjectTables(*structure);
        // Without the class-data fields the table cannot hold the blob: the
        // save then refuses instead of writing nothing.
        const bool complete = !tables.empty() && tables.front().Fields->Count() > 4 &&
                              tables.front().Fields->FindFieldIndex(QStringLiteral("YCLASSDATA")) >= 0;
        structure->SetClassTableFieldDefs(complete ? std::move(tables.front().Fields) : nullptr);
    }
}

QuarvoPtr<TYClass_ObjectTypeDefinitions> BuildDatabaseDefinitions(const TYDO_DF_DataRecords& types,
                                                                  const TYDO_DF_DataRecords& tables,
                                                                  const TYDO_DF_DataRecords& tableTypes,
                                                                  const TYDO_DF_DataRecords& fieldRows)
{
    QuarvoPtr<TYClass_ObjectTypeDefinitions> definitions =
        TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();

    // The same parallel as the older definitions' conversion: the list's
    // descriptor, name and options; the version as one entry of the history.
    QHash<QString, TYClass_ObjectType*> typeByDesc;
    for (const TYDO_DF_DataRecord* row : types) {
        const QString desc = Trimmed(*row, ltc_Desc);
        CheckDescriptor(desc, QStringLiteral("LOCTYPES"));
        if (typeByDesc.contains(desc.toUpper())) continue;
        auto* type = definitions->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(desc);
        const QString name = Trimmed(*row, ltc_Name);
        if (!name.isEmpty()) type->DisplayName_LocalizeStrings()->SetupNew(name);
        type->SetOptions(quint32(row->GetIntValue(ltc_Opt)));
        const QString version = Trimmed(*row, ltc_Vers);
        if (!version.isEmpty()) {
            auto* entry = type->ObjectTypeVersionOptionSets()
                              ->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
            entry->SetActionType(TActionType::at_None);
            entry->SetVersionStr(version);
        }
        typeByDesc.insert(desc.toUpper(), type);
    }
    for (const TYDO_DF_DataRecord* row : tables) {
        TYClass_ObjectType* type = typeByDesc.value(Trimmed(*row, lsc_TypeDesc).toUpper());
        const QString table = Trimmed(*row, lsc_TabDesc);
        if (!type || table.isEmpty()) continue;
        CheckDescriptor(table, QStringLiteral("LOCTABS"));
        // A table without its LOCTABTY row stays listed; the enumerators of
        // the definitions skip names without a structure.
        if (type->CoreTableNames()->IndexOfString(table, true) < 0) type->CoreTableNames()->AddString(table);
    }
    QHash<QString, TYClass_TableStructure*> structureByDesc;
    for (const TYDO_DF_DataRecord* row : tableTypes) {
        const QString desc = Trimmed(*row, lyc_Desc);
        CheckDescriptor(desc, QStringLiteral("LOCTABTY"));
        if (structureByDesc.contains(desc.toUpper())) continue;
        auto* structure = definitions->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        TYClass_TableDescription* d = structure->Description();
        d->SetPropertyValue(1, TY_Variant(desc));
        d->SetPropertyValue(2, TY_Variant(Trimmed(*row, lyc_Name)));
        d->SetPropertyValue(3, TY_Variant::Word32(quint32(row->GetIntValue(lyc_Opt))));
        d->SetPropertyValue(4, TY_Variant::Word16(quint16(row->GetIntValue(lyc_Type))));
        d->SetPropertyValue(5, TY_Variant::Word16(quint16(row->GetIntValue(lyc_Trc))));
        d->SetPropertyValue(6, TY_Variant(Trimmed(*row, lyc_Inv)));
        d->AfterCreateOrLoad();
        structureByDesc.insert(desc.toUpper(), structure);
    }
    for (const TYDO_DF_DataRecord* row : fieldRows) {
        TYClass_TableStructure* structure = structureByDesc.value(Trimmed(*row, 0).toUpper());
        if (!structure) continue;
        auto* field = structure->FieldDefs()->AddClassToCollection<TYClass_FieldDef>();
        field->SetFromDFRecordLocStrs(*row);
        if (!TYClass_FieldDef::IsValidDatabaseFieldName(field->Field_Name()))
            throw EQuarvoError::CreateResFmt(1919, {structure->StructureDescriptor(), field->Field_Name()});
    }
    return definitions;
}

TYClass_ObjectTypeDefinitions& DatabaseDefinitions(TYClass_Database& Database)
{
    auto* definitions = ObjectTypeDefinitionsOf(Database);
    if (!definitions)
        throw EQuarvoError::CreateResFmt(1919, {Database.DatabaseName(), QStringLiteral("LOCTYPES")});
    return *definitions;
}

void TakeProgramFormulas(TYClass_ObjectTypeDefinitions& Definitions,
                         const TYClass_ObjectTypeDefinitions* Program)
{
    if (!Program || Program == &Definitions) return;
    // The program's structures by descriptor, the first of a descriptor as
    // the search by descriptor finds it: hundreds of structures searched one
    // after the other for every structure of the database made a read
    // quadratic in the number of tables.
    QHash<QString, const TYClass_TableStructure*> programByDesc;
    const TYClass_TableStructures* program = Program->CoreStructures();
    for (int i = 0; i < program->Count(); ++i)
        if (const TYClass_TableStructure* s = program->Structure(i)) {
            const QString key = AsciiUpper(s->GetStructureDescriptor());
            if (!programByDesc.contains(key)) programByDesc.insert(key, s);
        }
    for (int i = 0; i < Definitions.CoreStructures()->Count(); ++i) {
        auto* structure = QuarvoCast<TYClass_TableStructure>(Definitions.CoreStructures()->AtQuarvo(i));
        const TYClass_TableStructure* own =
            structure ? programByDesc.value(AsciiUpper(structure->StructureDescriptor()), nullptr) : nullptr;
        if (own && own->GetCalcFormulas() && own->GetCalcFormulas()->Count() > 0)
            structure->GetCalcFormulas()->AssignClass(own->GetCalcFormulas());
        // The plausibility rules are the installation's as well: the
        // database's tables hold none.
        if (own && own->GetPlausibilities() && own->GetPlausibilities()->Count() > 0)
            structure->GetPlausibilities()->AssignClass(own->GetPlausibilities());
    }
}

void TakeProgramObjectTypeVars(TYClass_ObjectTypeDefinitions& Definitions,
                               const TYClass_ObjectTypeDefinitions* Program)
{
    if (!Program || Program == &Definitions) return;
    for (int i = 0; i < Definitions.ObjectTypes()->Count(); ++i) {
        TYClass_ObjectType* type = Definitions.ObjectTypes()->ObjectType(i);
        const TYClass_ObjectType* own = type ? Program->FindObjectType(type->Descriptor()) : nullptr;
        if (own) type->ObjectTypeVars()->AssignClass(own->ObjectTypeVars());
    }
}

void TakeProgramParts(TYClass_ObjectTypeDefinitions& Definitions,
                      const TYClass_ObjectTypeDefinitions* Program)
{
    TakeProgramFormulas(Definitions, Program);
    TakeProgramObjectTypeVars(Definitions, Program);
}

void RefreshDatabaseDefinitions(TYClass_Database& Database)
{
    QuarvoPtr<TYClass_ObjectTypeDefinitions> fresh = ReadDatabaseDefinitions(Database);
    TakeProgramParts(*fresh, TQuarvoObjectTypeDatabaseServices::SystemDefinitions());
    TYClass_ObjectTypeDefinitions& held = DatabaseDefinitions(Database);
    held.ClearDefinitions();
    held.AssignClass(fresh.get());
}

QString DatabaseObjectTypeVersion(const TYClass_ObjectType& Type)
{
    const TYClass_ObjectTypeVersionOptionSets* history = Type.ObjectTypeVersionOptionSets();
    for (int i = 0; history && i < history->Count(); ++i)
        if (const TYClass_ObjectTypeVersionOptionSet* entry = history->Entry(i))
            if (!entry->VersionStr().isEmpty()) return entry->VersionStr();
    return QString();
}

TYDO_DF_ExecuteCommand* AddSystemInsert(TYClass_Database& Database, const QString& Descriptor,
                                        TYDO_DF_ExecuteCommandSet& Set)
{
    QuarvoPtr<TYClass_TableStructure> structure = Database.DatabaseSystemStructure(Descriptor);
    if (!structure) throw EQuarvoError::CreateResFmt(1919, {Descriptor, Descriptor});
    const TYClass_FieldDefs* fields = structure->FieldDefs();
    QStringList columns, values;
    for (int i = 0; i < fields->Count(); ++i) {
        columns.append(fields->GetFieldName(i));
        values.append(QStringLiteral(":P") + QString::number(i));
    }
    TYDO_DF_ExecuteCommand* command =
        Set.AddCommand(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(Database.SQL_GetTableName(Descriptor), columns.join(QStringLiteral(", ")),
                                values.join(QStringLiteral(", "))));
    fields->AssignToDFTabDef(command->TabDef);
    return command;
}

void FillObjectTypeRow(const TYClass_ObjectType& Type, TYDO_DF_DataRecord& Row)
{
    Row.SetStringValue(ltc_Desc, Type.Descriptor());
    Row.SetStringValue(ltc_Name, Type.DisplayName_LocalizeStrings()->GetUIString().left(120));
    Row.SetIntValue(ltc_Opt, Type.Options());
    Row.SetStringValue(ltc_Vers, Type.VersionStr());
}

void FillTableTypeRow(const TYClass_TableStructure& Structure, TYDO_DF_DataRecord& Row)
{
    const TYClass_TableDescription* d = Structure.Description();
    Row.SetStringValue(lyc_Desc, d->Tab_Desc());
    Row.SetStringValue(lyc_Name, d->DisplayNameCLDefault().left(120));
    Row.SetIntValue(lyc_Type, d->Tab_Type());
    Row.SetIntValue(lyc_Opt, d->Tab_Opt());
    Row.SetIntValue(lyc_Trc, d->Tab_Language());
    Row.SetStringValue(lyc_Inv, d->Tab_InvestigationType());
}

QString ObjectTableName(TYClass_Database& Database, const QString& Pool, const QString& StructureDesc)
{
    CheckDescriptor(StructureDesc, Pool + StructureDesc);
    return Database.YDODatabase()->YDO_GetSchemaPrefixTabName(Pool + StructureDesc);
}

std::vector<TObjectTable> ObjectTables(const TYClass_TableStructure& Structure)
{
    std::vector<TObjectTable> tables;
    const TYClass_TableDescription* d = Structure.Description();
    const bool document = d->Tab_Type() == DocumentDescriptionTableType;
    // Object tables hold every project's rows: PRJ_ID comes first.
    QuarvoPtr<TYClass_FieldDefs> data = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    if (document) {
        // Documents are keyed by ADC_ID, which the built-in structure gives.
        if (const TYClass_SystemStructures* system = QuarvoSystemStructures())
            if (const TYClass_TableStructure* desc = system->GetSystemStructure(QStringLiteral("ADCDESC")))
                data->AppendFields(desc->FieldDefs(), AppendFieldsSkipExisting, QString());
        data->AppendFields(Structure.FieldDefs(), AppendFieldsSkipExisting, QString());
        tables.push_back({QStringLiteral("ADC_"), std::move(data), {}});
        return tables;
    }
    // A class-data table holds one row per object, its class ID and the
    // class object's blob: the built-in class-data fields lead, so that the
    // class ID is the fourth column, as the save writes it.
    if (d->IsClassData())
        if (const TYClass_SystemStructures* system = QuarvoSystemStructures())
            if (const TYClass_TableStructure* own = system->GetSystemStructure(QStringLiteral("QUARVOCL")))
                data->AppendFields(own->FieldDefs(), AppendFieldsSkipExisting, QString());
    data->AppendFields(Structure.FieldDefs(), AppendFieldsSkipExisting, QString());
    data->AddFieldPrjID();
    // Every project numbers its objects from 1: a key alone would let only
    // one project hold object 1.
    TYDO_DDLIndexDefs keys;
    for (int i = 0; i < data->Count(); ++i) {
        TYClass_FieldDef* f = data->Field(i);
        if (!f || !f->HasUniqueIndex() ||
            f->Field_Name().compare(QLatin1String("PRJ_ID"), Qt::CaseInsensitive) == 0)
            continue;
        f->SetField_Opt((f->Field_Opt() & ~FieldOptionBit(fob_HasUniqueIndex)) |
                        FieldOptionBit(fob_HasIndex));
        keys.append({QString(), {QStringLiteral("PRJ_ID"), f->Field_Name()}, true});
    }
    if (d->Tab_Type() == 1) {
        QuarvoPtr<TYClass_FieldDefs> defaults = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        defaults->AssignClass(data.get());
        tables.push_back({QStringLiteral("DEF_"), std::move(defaults), keys});
    }
    if (d->HasHistory()) {
        // The history: who changed a row when, then the row as it was;
        // a row appears there many times, so no unique index.
        QuarvoPtr<TYClass_FieldDefs> history = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        history->AddField(QStringLiteral("HISID"), QStringLiteral("N"), 10, 0, QStringLiteral("HISID"));
        history->AddField(QStringLiteral("HISDATE"), QStringLiteral("D"), 8, 0, QStringLiteral("HISDATE"));
        history->AddField(QStringLiteral("HISTIME"), QStringLiteral("C"), 5, 0, QStringLiteral("HISTIME"));
        history->AddField(QStringLiteral("DB_USER"), QStringLiteral("C"), 30, 0, QStringLiteral("DB_USER"));
        history->AppendFields(data.get(), AppendFieldsSkipExisting, QString());
        for (int i = 0; i < history->Count(); ++i)
            if (TYClass_FieldDef* f = history->Field(i))
                f->SetField_Opt(f->Field_Opt() & ~FieldOptionBit(fob_HasUniqueIndex));
        tables.push_back({QStringLiteral("HIS_"), std::move(history), {}});
    }
    tables.insert(tables.begin(), TObjectTable{QStringLiteral("LOC_"), std::move(data), keys});
    return tables;
}

}  // namespace QuarvoDBObjectTypes
