// Bringing the tables of an object type in a database to the program's
// definition, and the estimate of what that costs.
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"

#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODialect.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QSet>

#include <cmath>

using namespace QuarvoDBObjectTypes;

namespace {

// The estimate of STRUCTURE_CheckEffort. Per row of a table whose columns
// change: measured once by BM_StructureUpdateRebuild (SQLite, 20,000 rows
// whose number column becomes text, so the table is copied: 83 ms, Release,
// two cores of a shared machine), the dearest case of the systems. Per
// object whose formulas run again: the objects' calculation is not built
// yet, so this is an allowance, not a measurement.
constexpr double kUpdateSecondsPerChangedRow = 0.0000042;
constexpr double kUpdateSecondsPerObjectFormulas = 0.01;
// Bit 0 of the actions: the data-sequence register changes, so its records
// must be converted.
constexpr int kDataSequenceRegisterTableType = 10;

// What the update does to one table of a structure.
struct TTableUpdate {
    QString Name;
    bool Exists = false;
    QuarvoPtr<TYClass_FieldDefs> Fields;  // every column of the table
    QuarvoPtr<TYClass_FieldDefs> Modify;  // the columns changed in place
    TYDO_DDLIndexDefs Indexes;            // of a new table
    bool AddsColumns = false;
    bool Changes() const { return !Exists || AddsColumns || Modify->Count() > 0; }
};

struct TStructureUpdate {
    const TYClass_TableStructure* System = nullptr;
    const TYClass_TableStructure* Present = nullptr;  // null: new to the database
    std::vector<TTableUpdate> Tables;
    bool Changes() const
    {
        if (!Present) return true;
        for (const TTableUpdate& t : Tables)
            if (t.Changes()) return true;
        return false;
    }
};

// The plan of the update: per core structure of the program's type its
// tables, what is new and what changes. With CheckTables the catalogue says
// whether each table exists; without, an existing structure's tables count
// as existing.
std::vector<TStructureUpdate> PlanStructureUpdate(TYClass_Database& Database,
                                                  const TYClass_ObjectTypeDefinitions& System,
                                                  const TYClass_ObjectTypeDefinitions& Present,
                                                  const QString& Descriptor, bool CheckTables)
{
    std::vector<TStructureUpdate> plan;
    for (const TYClass_TableStructure* structure : System.ObjectTypeCoreStructures(Descriptor)) {
        CheckDescriptor(structure->StructureDescriptor(), Descriptor);
        TStructureUpdate update;
        update.System = structure;
        update.Present = Present.FindDefinitionsCoreStructure(structure->StructureDescriptor());
        for (TObjectTable& table : ObjectTables(*structure)) {
            TTableUpdate t;
            t.Name = ObjectTableName(Database, table.Pool, structure->StructureDescriptor());
            t.Exists =
                CheckTables ? Database.YDODatabase()->TableInDBExists(t.Name) : update.Present != nullptr;
            t.Modify = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            const TYClass_FieldDefs* fields = structure->FieldDefs();
            for (int i = 0; i < fields->Count(); ++i) {
                const TYClass_FieldDef* field = fields->Field(i);
                if (!TYClass_FieldDef::IsValidDatabaseFieldName(field->Field_Name()))
                    throw EQuarvoError::CreateResFmt(1919,
                                                     {structure->StructureDescriptor(), field->Field_Name()});
                const TYClass_FieldDef* present =
                    update.Present ? update.Present->FieldDefs()->FindFieldDef(field->Field_Name()) : nullptr;
                if (!present)
                    t.AddsColumns = true;
                else if (present->DB_FieldNeedsUpdate(field) && present->DB_CanUpdateField(field))
                    t.Modify->AddClassToCollection<TYClass_FieldDef>()->AssignClass(field);
            }
            t.Fields = std::move(table.Fields);
            t.Indexes = table.Indexes;
            update.Tables.push_back(std::move(t));
        }
        plan.push_back(std::move(update));
    }
    return plan;
}

void AddDelete(TYClass_Database& Database, const QString& Descriptor, const QString& Column,
               const QString& Value, TYDO_DF_ExecuteCommandSet& Set)
{
    Database.YDODatabase()->DeleteTableData4ECS(Database.SQL_GetTableName(Descriptor),
                                                Column + QStringLiteral(" = :KEYVALUE"), Set,
                                                {{QStringLiteral("KEYVALUE"), Value}});
}

// The investigation types of the type's measuring-point tables that the
// database's measurement description lacks, as the description itself adds
// them (names from the program's description); null without a measurement
// description or its system tables.
QuarvoPtr<TYClass_MeasurementInvTypes> NewInvestigationTypes(TYClass_Database& Database,
                                                             const TYClass_ObjectTypeDefinitions& System,
                                                             const QString& Descriptor)
{
    if (!Database.YDODatabase()->TableInDBExists(Database.SQL_GetTableName(QStringLiteral("INVTYPES"))))
        return nullptr;
    auto* present = dynamic_cast<TYClass_MeasurementDescription*>(Database.MeasurementDescription());
    if (!present) return nullptr;
    // Only the type's own tables: the other types of the program are not
    // the database's business.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> own = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    for (const TYClass_TableStructure* structure : System.ObjectTypeCoreStructures(Descriptor))
        own->CoreStructures()->AddClassCopyToCollection(structure);
    QuarvoPtr<TYClass_MeasurementDescription> scratch =
        TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    scratch->InvTypes()->AssignClass(present->InvTypes());
    const int known = scratch->InvTypes()->Count();
    scratch->INVTYPES_AddObjectsInvTypes(own.get(), QuarvoMeasurementDescription());
    QuarvoPtr<TYClass_MeasurementInvTypes> added = TY_Quarvo::CreateRoot<TYClass_MeasurementInvTypes>();
    for (int i = known; i < scratch->InvTypes()->Count(); ++i) {
        const TYClass_MeasurementInvType* type = scratch->InvTypes()->InvType(i);
        CheckDescriptor(type->Descriptor(), QStringLiteral("INVTYPES"));
        added->AddClassCopyToCollection(type);
    }
    return added;
}

}  // namespace

namespace {

// 10431 first, the cause in the lines after it.
EQuarvoError UndoneError(const EQuarvoError& Cause)
{
    EQuarvoError undone = EQuarvoError::CreateRes(10431);
    undone.AddError(Cause.Message());
    for (const QString& line : Cause.Errors())
        undone.AddError(line);
    return undone;
}

}  // namespace

EStructureUpdateError::EStructureUpdateError(const EQuarvoError& Cause, bool Undone)
    : EQuarvoError(Undone ? UndoneError(Cause) : Cause), FChangesUndone(Undone)
{
}

namespace {

// The structure updates of several types as one DDL unit and one data unit:
// where DDL is transactional a failure in any type leaves none of them
// behind (a unit per type would keep the earlier types' committed changes).
// A table two types share is changed once.
void RunStructureUpdates(TYClass_Database& Database, const QStringList& ObjectTypeDescs)
{
    const TYClass_ObjectTypeDefinitions* system = TQuarvoObjectTypeDatabaseServices::SystemDefinitions();
    for (const QString& desc : ObjectTypeDescs) {
        CheckDescriptor(desc, QStringLiteral("LOCTYPES"));
        if (!system || !system->FindObjectType(desc))
            throw EQuarvoError::CreateResFmt(1919, {desc, QStringLiteral("LOCTYPES")});
    }
    TYDOBASDatabase& link = *Database.YDODatabase();
    QuarvoPtr<TYClass_ObjectTypeDefinitions> present = ReadDatabaseDefinitions(Database);
    std::vector<std::vector<TStructureUpdate>> plans;
    for (const QString& desc : ObjectTypeDescs)
        plans.push_back(PlanStructureUpdate(Database, *system, *present, desc, true));

    // The DDL unit: columns changed in place first, then whatever is
    // missing (tables, columns) added.
    TYDO_DDLCommandSet ddl;
    QSet<QString> modified, added;
    for (std::vector<TStructureUpdate>& plan : plans)
        for (TStructureUpdate& structure : plan)
            for (TTableUpdate& table : structure.Tables) {
                const QString key = table.Name.toUpper();
                if (table.Exists && table.Modify->Count() > 0 && !modified.contains(key)) {
                    modified.insert(key);
                    TYDO_DDLCommand* modify =
                        ddl.Add(tddl_ModifyFields, table.Name, DDLCommandOption(ctopt_RaiseException));
                    table.Modify->AssignToDFTabDef(modify->TabDef);
                    modify->FieldDefs = table.Modify.get();
                }
                if ((!table.Exists || table.AddsColumns) && !added.contains(key)) {
                    added.insert(key);
                    TYDO_DDLCommand* add =
                        ddl.Add(tddl_CheckOrCreate, table.Name, DDLCommandOption(ctopt_RaiseException));
                    table.Fields->AssignToDFTabDef(add->TabDef);
                    add->FieldDefs = table.Fields.get();
                    add->IndexDefs = table.Indexes;
                }
            }
    const auto anyChanged = [&] {
        for (const TYDO_DDLCommand* command : ddl)
            if (command->Changed) return true;
        return false;
    };
    if (ddl.Count() > 0) {
        try {
            link.YDO_DDLCommandSet(ddl);
        } catch (const EQuarvoError& e) {
            throw EStructureUpdateError(e, link.Dialect().TransactionalDDL() || !anyChanged());
        }
    }

    // The data unit, per type in the order of the rows' dependence: the
    // core tables the database lacks, per structure its table-type row and
    // its field rows, last the type's own row.
    TYDO_DF_ExecuteCommandSet set;
    QuarvoPtr<TYClass_MeasurementInvTypes> invTypes = TY_Quarvo::CreateRoot<TYClass_MeasurementInvTypes>();
    QSet<QString> invTypeDescs;
    for (size_t p = 0; p < plans.size(); ++p) {
        const QString& desc = ObjectTypeDescs[qsizetype(p)];
        const TYClass_ObjectType* type = system->FindObjectType(desc);
        const TYClass_ObjectType* known = present->FindObjectType(desc);
        TYDO_DF_ExecuteCommand* tables = AddSystemInsert(Database, QStringLiteral("LOCTABS"), set);
        const TYClass_StringList* names = type->CoreTableNames();
        for (int i = 0; i < names->Count(); ++i) {
            const QString name = names->GetString(i).trimmed();
            CheckDescriptor(name, desc);
            if (known && known->CoreTableNames()->HasString(name, true)) continue;
            TYDO_DF_DataRecord* row = tables->AppendRecord();
            row->SetStringValue(0, type->Descriptor());
            row->SetStringValue(1, name);
        }
        if (tables->DataRecords.Count() == 0) set.AtFree(set.IndexOf(tables));
        for (const TStructureUpdate& structure : plans[p]) {
            const QString structureDesc = structure.System->StructureDescriptor();
            if (structure.Present) {
                AddDelete(Database, QStringLiteral("LOCTABTY"), QStringLiteral("TAB_DESC"),
                          structure.Present->StructureDescriptor(), set);
                AddDelete(Database, QStringLiteral("LOCSTRS"), QStringLiteral("TAB_DESC"),
                          structure.Present->StructureDescriptor(), set);
            }
            FillTableTypeRow(*structure.System,
                             *AddSystemInsert(Database, QStringLiteral("LOCTABTY"), set)->AppendRecord());
            TYDO_DF_ExecuteCommand* fields = AddSystemInsert(Database, QStringLiteral("LOCSTRS"), set);
            const TYClass_FieldDefs* defs = structure.System->FieldDefs();
            for (int i = 0; i < defs->Count(); ++i)
                defs->Field(i)->GetDFRecordLocStrs(structureDesc, *fields->AppendRecord());
            if (fields->DataRecords.Count() == 0) set.AtFree(set.IndexOf(fields));
        }
        if (known)
            AddDelete(Database, QStringLiteral("LOCTYPES"), QStringLiteral("GEN_DESC"), known->Descriptor(),
                      set);
        FillObjectTypeRow(*type, *AddSystemInsert(Database, QStringLiteral("LOCTYPES"), set)->AppendRecord());
        // The measurement side: investigation types of new measuring-point
        // tables get their rows in the same unit, once however many types
        // bring them.
        if (QuarvoPtr<TYClass_MeasurementInvTypes> own = NewInvestigationTypes(Database, *system, desc))
            for (int i = 0; i < own->Count(); ++i) {
                const TYClass_MeasurementInvType* invType = own->InvType(i);
                if (invTypeDescs.contains(invType->Descriptor().toUpper())) continue;
                invTypeDescs.insert(invType->Descriptor().toUpper());
                invTypes->AddClassCopyToCollection(invType);
            }
    }
    if (invTypes->Count() > 0) {
        TYDO_DF_ExecuteCommand* rows = AddSystemInsert(Database, QStringLiteral("INVTYPES"), set);
        for (int i = 0; i < invTypes->Count(); ++i) {
            const TYClass_MeasurementInvType* invType = invTypes->InvType(i);
            TYDO_DF_DataRecord* row = rows->AppendRecord();
            row->SetStringValue(0, invType->Descriptor());
            row->SetStringValue(1, invType->DisplayNameCLDefault().left(120));
            row->SetIntValue(2, qint32(invType->Options()));
        }
    }
    try {
        TYDOUnitOfWork work(link);
        if (Database.SYSINFO_ReadDBVersion() < QuarvoDatabaseVersion)
            Database.SYSINFO_WriteDBVersion(QuarvoDatabaseVersion);
        link.YDO_ExecuteCommandSet(set);
        work.Commit();
    } catch (const EQuarvoError& e) {
        throw EStructureUpdateError(e, !anyChanged());
    }
    RefreshDatabaseDefinitions(Database);
    if (invTypes->Count() > 0)
        if (auto* description =
                dynamic_cast<TYClass_MeasurementDescription*>(Database.MeasurementDescription()))
            for (int i = 0; i < invTypes->Count(); ++i)
                description->InvTypes()->AddClassCopyToCollection(invTypes->InvType(i));
    // Names and the options the program decides follow its data types.
    if (IQuarvoMeasurementServices* measurements = QuarvoDatabaseServices<IQuarvoMeasurementServices>())
        measurements->MEASUREMENTS_SystemMeasurementDescriptionChanged(Database);
}

}  // namespace

void TQuarvoObjectTypeDatabaseServices::STRUCTURE_DoUpdate(TYClass_Database& Database,
                                                           const QString& ObjectTypeDesc)
{
    RunStructureUpdates(Database, {ObjectTypeDesc});
}

void STRUCTURE_DoUpdates(TYClass_Database& Database, const QStringList& ObjectTypeDescs)
{
    if (!ObjectTypeDescs.isEmpty()) RunStructureUpdates(Database, ObjectTypeDescs);
}

qint64 TQuarvoObjectTypeDatabaseServices::STRUCTURE_CheckEffort(TYClass_Database& Database,
                                                                const QString& ObjectTypeDesc,
                                                                bool WithFormulas, quint32& Actions)
{
    Actions = 0;
    CheckDescriptor(ObjectTypeDesc, QStringLiteral("LOCTYPES"));
    const TYClass_ObjectTypeDefinitions* system = SystemDefinitions();
    if (!system || !system->HasObjectType(ObjectTypeDesc)) return 0;
    TYDOBASDatabase& link = *Database.YDODatabase();
    QuarvoPtr<TYClass_ObjectTypeDefinitions> present = ReadDatabaseDefinitions(Database);
    const std::vector<TStructureUpdate> plan =
        PlanStructureUpdate(Database, *system, *present, ObjectTypeDesc, true);
    double seconds = 0;
    for (const TStructureUpdate& structure : plan) {
        if (!structure.Changes()) continue;
        if (structure.System->Description()->Tab_Type() == kDataSequenceRegisterTableType) Actions |= 1u;
        for (const TTableUpdate& table : structure.Tables)
            if (table.Exists && table.Changes())
                seconds += double(StrToIntZero(link.YDO_FDC_ExecuteScalar(
                               QStringLiteral("SELECT COUNT(*) FROM ") + table.Name))) *
                           kUpdateSecondsPerChangedRow;
    }
    if (WithFormulas) {
        const QString objects =
            link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LOCTYPE = :LOCTYPE")
                                           .arg(Database.SQL_GetTableName(QStringLiteral("LOCREG"))),
                                       {{QStringLiteral("LOCTYPE"), ObjectTypeDesc}});
        seconds += double(StrToIntZero(objects)) * kUpdateSecondsPerObjectFormulas;
    }
    return qint64(std::ceil(seconds));
}
