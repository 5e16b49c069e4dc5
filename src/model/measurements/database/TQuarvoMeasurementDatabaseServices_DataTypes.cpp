// Adding, extending, reducing and deleting the data types of a database.
// The DDL of a change runs first, in units of its own; then the system rows
// in one unit of work. When the rows fail, the tables this call created are
// dropped again and the description is as it was.
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

using namespace QuarvoDBMeasurements;

namespace {

// The question asked when a sample table is too wide for the database.
constexpr qint32 kAskModelChange = 7982;

// Used for undoing. The try stands inside the loop, so a table that cannot be dropped does not
// keep the following ones from being tried.
void DropTables(TYDOBASDatabase& Link, const QStringList& Tables)
{
    for (const QString& table : Tables)
        try {
            // Callers list a table before its DDL runs, so a name may stand for a table that was
            // never made; such a name is passed over.
            if (Link.TableInDBExists(table)) Link.DropTableInDB(table);
        } catch (const EQuarvoError&) {
            // The cause is what the caller raises; a table left over is
            // found by the next check.
        }
}

// Takes the data type (a root) out of the description again, with its
// descriptors in the measuring-point types.
void RemoveFromDescription(TYClass_MeasurementDescription& Description, TYClass_MeasurementDataType* Root)
{
    // The descriptors are collected first, while the data type still exists. The measuring-point
    // types are cleaned next, and the data type itself goes last; callers must not use Root after
    // this.
    QStringList descriptors;
    Root->INFO_COMPLEX_GetDescriptors(descriptors, true);
    Description.InvTypes()->DataTypeDeleted(descriptors);
    Description.DataTypes()->FreeI(Root);
}

// The data type's measuring-point types: each from the database's
// description, else a copy of the system's, else a new one of that name.
void AssignInvTypes(TYClass_MeasurementDescription& Description, const TYClass_MeasurementDescription* System,
                    TYClass_MeasurementDataType& Root, const QStringList& InvTypes)
{
    QStringList descriptors;
    Root.INFO_COMPLEX_GetDescriptors(descriptors, true);
    for (const QString& name : InvTypes) {
        // The name is checked before the lookup, so no type with an unfit descriptor can be added
        // to the description.
        QuarvoDBObjectTypes::CheckDescriptor(name, QStringLiteral("INVTYPES"));
        TYClass_MeasurementInvType* type = Description.InvTypes()->FindInvType(name);
        if (!type) {
            const TYClass_MeasurementInvType* source =
                System ? System->InvTypes()->FindInvType(name) : nullptr;
            if (source) {
                type = Description.InvTypes()->AddClassCopyToCollection(source);
                // The system's type lists the program's data types, of which this database may
                // hold only some. The copy starts with an empty list and gets the descriptors of
                // the new tree below.
                type->DataTypes()->Clear();
            } else {
                type = Description.InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
                type->SetDescriptor(name);
            }
        }
        // Descriptors the type has already are not repeated. If it lists A and the tree consists
        // of A and B, just B is added.
        for (const QString& desc : descriptors)
            if (!type->HasDataType(desc)) type->DataTypes()->AddString(desc);
    }
}

void DropColumns(TYClass_Database& Database, const QString& Table, const QStringList& Columns)
{
    // Empty when the list model is in use or when the failure came before the first column was
    // added.
    if (Columns.isEmpty()) return;
    try {
        Database.YDODatabase()->AlterTableDropFields(Table, Columns);
    } catch (const EQuarvoError&) {
        // The failure raised is the extension's; the columns stay, and the
        // log tells why.
        QuarvoLogCaught(u"MEASUREMENTS_ExtendDataType: dropping the added columns");
    }
}

// Parameter names become column names: each must pass the database's rule
// (no reserved word) before any table is made.
void CheckParameterName(const QString& DataType, const TYClass_FieldDef& Field)
{
    if (!TYClass_FieldDef::IsValidDatabaseFieldName(Field.Field_Name()))
        throw EQuarvoError::CreateResFmt(1919, {Field.Field_Name(), DataType});
}

// Stops with an error at the first parameter whose name does not pass; the message names it and
// the data type.
void CheckParameterNames(const TYClass_MeasurementDataType& DataType)
{
    DataType.MeasurementParameterGroups()->ForEachParam(
        [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
            CheckParameterName(DataType.Descriptor(), f);
        });
}

// Cause is null when the database has no such data type, because then no earlier error exists to
// be taken up. Both forms get the same two additional lines.
EQuarvoError ExtensionError(const EQuarvoError* Cause, const QString& DataType, const QString& Database)
{
    EQuarvoError error = Cause ? EQuarvoError::CreateEResFmt(*Cause, 5165, {DataType, Database})
                               : EQuarvoError::CreateResFmt(5165, {DataType, Database});
    error.AddError(GetResString(5166));
    error.AddError(GetResString(5167));
    return error;
}

}  // namespace

// Goes from the checks to the register table, then to the copy in the database's description, then
// to each member's tables and at last to the system rows. The copy stands in the description while
// the tables are made, which is why the handlers at the end have to take it out again. False is
// returned only when the user declines the model change.
bool TQuarvoMeasurementDatabaseServices::MEASUREMENTS_ROOT_AddDataType(TYClass_Database& Database,
                                                                       TY_Quarvo* RootDataType,
                                                                       quint32 Options,
                                                                       const QStringList& Fields,
                                                                       const QStringList& InvTypes)
{
    TYClass_MeasurementDataType& source = RequireDataType(RootDataType, "MEASUREMENTS_ROOT_AddDataType");
    // A child cannot be added by itself: the tree, its measuring-point types and its relations are
    // all built from the root.
    if (!source.INFO_IsRootDataType()) throw EYdoInternalError(YDO_IE_NotRootDataType, source.Descriptor());
    TYClass_MeasurementDescription& description = DatabaseDescription(Database);
    TYDOBASDatabase& link = *Database.YDODatabase();
    // Every descriptor becomes part of table names: all are checked first.
    for (TYClass_MeasurementDataType* dt : source.COMPLEX_GetPointer()) {
        QuarvoDBObjectTypes::CheckDescriptor(dt->Descriptor(), QStringLiteral("DATTYPES"));
        CheckParameterNames(*dt);
        // The description in memory and the database are both asked, and a hit in either one
        // refuses the whole tree. If the third of three members exists, nothing has been made for
        // the first two by then.
        if (description.DATATYPE_COMPLEX_FindDataType(dt->Descriptor()) ||
            MEASUREMENTS_DataTypeExist(Database, dt->Descriptor())) {
            EQuarvoError error = EQuarvoError::CreateResFmt(7350, {dt->Descriptor()});
            error.AddError(dt->DisplayNameUIWithDescriptor());
            throw error;
        }
    }
    // The total is the number of members plus one: a tree of three gives 4 steps, of which the
    // loop over the members uses three.
    const TQuarvoActionScope progress(true, 7066, source.INFO_COMPLEX_DataTypeCount() + 1, 0);
    // The register is shared by the data types, so it is prepared once for the tree, before the
    // description is changed. It is not entered in the list of created tables and so is not
    // dropped when a later step fails.
    if (MEASUREMENTS_DataBaseNeedMESREGExtension(Database, &source)) {
        QuarvoPtr<TYClass_TableStructure> registry =
            Database.DatabaseSystemStructure(QStringLiteral("MESREG"));
        link.CheckTableInDB(Database.SQL_GetTableName(QStringLiteral("MESREG")), tddl_CheckOrCreate,
                            registry->FieldDefs());
    }

    // The copy: the fields selected, fresh parameter IDs after the highest
    // of the description, the measuring-point types given.
    TYClass_MeasurementDataType* root = description.DATATYPE_COMPLEX_AddDataType(nullptr, &source, Fields);
    // These pointers lead to the copies in the database's description, not to the source. A model
    // change below therefore leaves the caller's data type as it was. They lose their objects once
    // RemoveFromDescription has run.
    const std::vector<TYClass_MeasurementDataType*> tree = root->COMPLEX_GetPointer();
    AssignInvTypes(description, SystemDescription(), *root, InvTypes);

    QStringList created;
    try {
        for (TYClass_MeasurementDataType* dt : tree) {
            QuarvoActionTxtInc(GetResString(7066) + QStringLiteral(": ") + dt->DisplayNameUIWithDescriptor());
            // Without the option, or for a data type that is not in the single-table model, no
            // trial takes place and the model stays.
            if (dt->Option_SDM() && (Options & adto_AllowModelChange)) {
                QuarvoPtr<TYClass_FieldDefs> sample = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
                dt->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_tab01, sample.get());
                // The database itself is asked, by means of a test table with the real columns,
                // instead of comparing their number with a fixed limit.
                if (!link.CreateTestTableInDB(sample.get())) {
                    const auto& ask = QuarvoUIBridge().UIOnAskDatatypeModelChange;
                    // The question is put only if a handler is installed. Without one the change
                    // of model goes ahead unasked, since the caller has allowed it in Options.
                    if (ask && !ask(kAskModelChange, dt)) {
                        // Earlier members of the tree may have their tables already. If the second
                        // of three is declined, the tables of the first are dropped here before
                        // the copy leaves the description.
                        DropTables(link, created);
                        RemoveFromDescription(description, root);
                        return false;
                    }
                    // Has to happen before the table names are collected below, because
                    // DataTypeTables goes by the model of the data type.
                    dt->TABLE_SetLDM();
                }
            }
            // Known before the DDL runs: where DDL commits by itself, the
            // tables made before a failing one are there and must go too.
            for (const TDataTypeTable& table : DataTypeTables(*dt))
                if (const QString name = ValueTableName(Database, table.Name); !link.TableInDBExists(name))
                    created.append(name);
            MEASUREMENTS_CreateDataTypeTables(Database, dt);
        }
        // The rows of all members and the relations go into a single set, so they are written
        // together or not at all.
        TYDO_DF_ExecuteCommandSet set;
        // The types that have a row already are read once, and the list is shared by the members
        // through its pointer. A measuring-point type that several members use is thus not meant
        // to get a second row.
        QStringList knownInvTypes = ReadInvTypeDescriptors(Database);
        for (TYClass_MeasurementDataType* dt : tree)
            AddSystemRowInserts(Database, *dt, sr_All, set, &knownInvTypes);
        const QString relations = Database.SQL_GetTableName(QStringLiteral("DATRELAT"));
        // The number is read from the table once and serves as the starting ID for the relations
        // of the whole tree.
        const qint32 startID = link.GetFreeID(relations, QStringLiteral("RELATIONID"));
        root->COMPLEX_BuildRelations(
            *QuarvoDBObjectTypes::AddSystemInsert(Database, QStringLiteral("DATRELAT"), set), startID);
        DropEmptyInserts(set);
        link.YDO_ExecuteCommandSet(set);
        // Done once the rows are in the database, so that the new data types get the program's
        // names, options and views like those loaded from the tables.
        description.DESCRIPTION_AddSystemDataTypeParameters(ObjectTypeDefinitionsOf(Database),
                                                            SystemDescription());
    } catch (const EQuarvoError& e) {
        // Copied before the undoing: RemoveFromDescription frees root, and the error below still
        // needs its descriptor.
        const QString desc = root->Descriptor();
        DropTables(link, created);
        RemoveFromDescription(description, root);
        throw EQuarvoError::CreateEResFmt(e, 7350, {desc});
    } catch (...) {
        // The same undoing for exceptions of other classes, which then go on unchanged and without
        // the message for the data type.
        DropTables(link, created);
        RemoveFromDescription(description, root);
        throw;
    }
    return true;
}

// Drops the tables of the whole tree first, then removes the register's entries and the system
// rows in one set, and takes the data type out of the description at the end. If the set fails,
// the description still has the data type although its tables are gone.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_DeleteDataType(TYClass_Database& Database,
                                                                     TY_Quarvo* RootDataType)
{
    TYClass_MeasurementDataType& root = RequireDataType(RootDataType, "MEASUREMENTS_DeleteDataType");
    if (!root.INFO_IsRootDataType()) throw EYdoInternalError(YDO_IE_NotRootDataType, root.Descriptor());
    TYDOBASDatabase& link = *Database.YDODatabase();
    try {
        const std::vector<TYClass_MeasurementDataType*> tree = root.COMPLEX_GetPointer();
        const TQuarvoActionScope progress(true, 5178, int(tree.size()) + 1, 0);
        for (TYClass_MeasurementDataType* dt : tree) {
            QuarvoActionTxtInc(GetResString(5178) + QStringLiteral(": ") + dt->DisplayNameUIWithDescriptor());
            MEASUREMENTS_DeleteDataTypeTables(Database, dt);
        }
        TYDO_DF_ExecuteCommandSet set;
        const QString registry = Database.SQL_GetTableName(QStringLiteral("MESREG"));
        // Asked once for the whole tree; without a register the deletes from it are left out and
        // the system rows are still removed.
        const bool hasRegistry = link.TableInDBExists(registry);
        for (TYClass_MeasurementDataType* dt : tree) {
            if (hasRegistry)
                link.DeleteTableData4ECS(registry, QStringLiteral("DAT_TYPE = :DT"), set,
                                         {{QStringLiteral("DT"), dt->Descriptor()}});
            AddSystemRowDeletes(Database, dt->Descriptor(), sr_All, set);
        }
        // The relations are deleted by the descriptor of the root, so one statement after the loop
        // covers the tree.
        link.DeleteTableData4ECS(Database.SQL_GetTableName(QStringLiteral("DATRELAT")),
                                 QStringLiteral("DAT_TYPE = :DT"), set,
                                 {{QStringLiteral("DT"), root.Descriptor()}});
        link.YDO_ExecuteCommandSet(set);
        // The database's own entry of that descriptor, also when the caller
        // named the program's data type.
        TYClass_MeasurementDescription& description = DatabaseDescription(Database);
        // The entry found may be the very object the caller passed in. After its removal neither
        // root nor the pointers in tree may be used.
        if (TYClass_MeasurementDataType* own = description.DATATYPE_ROOT_FindDataType(root.Descriptor()))
            RemoveFromDescription(description, own);
        // Comes last, when neither the system rows nor the description mention the data type any
        // more and what remains can be judged without it.
        MEASUREMENTS_RemoveUselessStructures(Database);
    } catch (const EQuarvoError& e) {
        // Failures from dropping the tables to the final tidying are reported under one message,
        // with the cause taken up in it.
        throw EQuarvoError::CreateERes(e, 5177);
    }
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_DropDataTypeFields(TYClass_Database& Database,
                                                                         TY_Quarvo* DataType,
                                                                         const QStringList& Fields)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_DropDataTypeFields");
    TYDOBASDatabase& link = *Database.YDODatabase();
    QList<const TYClass_FieldDef*> dropped;
    // Names the data type does not have are ignored. If none is left, the method returns without
    // touching the database.
    for (const QString& name : Fields)
        if (const TYClass_FieldDef* f = dt.MESPARAM_DATTYPE_FindFieldDef(name)) dropped.append(f);
    if (dropped.isEmpty()) return;
    TYDO_DF_ExecuteCommandSet set;
    // In the single-table model a parameter is a column of the sample table, with further values
    // in the extension table by key. In the list model it exists only as rows under its
    // PARAM_DESC, so no DDL is needed there.
    if (dt.Option_SDM()) {
        const QString table = ValueTableName(Database, dt.INFO_TableTab01());
        QStringList columns;
        // A name that breaks the rule for column names cannot be a column of the table, so it is
        // kept out of the DDL. Its rows in the extension table are still deleted below.
        for (const TYClass_FieldDef* f : dropped)
            if (TYClass_FieldDef::IsValidDatabaseFieldName(f->Field_Name())) columns.append(f->Field_Name());
        // The columns are dropped at once, whereas the deletes below are only queued and run later
        // together with the system rows.
        if (!columns.isEmpty() && link.TableInDBExists(table)) link.AlterTableDropFields(table, columns);
        // The table has just changed, so an earlier check no longer counts. The flag is reset here
        // and not at the end, so it also holds when writing the rows fails.
        dt.StructuresChecked = false;
        const QString extensions = ValueTableName(Database, dt.INFO_TableTab02());
        if (link.TableInDBExists(extensions))
            for (const TYClass_FieldDef* f : dropped)
                link.DeleteTableData4ECS(extensions, QStringLiteral("PARAM_DESC = :PKEY"), set,
                                         {{QStringLiteral("PKEY"), f->GetParamDesc(dt.Descriptor())}});
    } else {
        // All three value tables are searched by the parameter's key, whatever its type, as far as
        // they exist.
        for (const QString& name : {dt.INFO_TableTabVal(), dt.INFO_TableTabTxt(), dt.INFO_TableTabDat()}) {
            const QString table = ValueTableName(Database, name);
            if (!link.TableInDBExists(table)) continue;
            for (const TYClass_FieldDef* f : dropped)
                link.DeleteTableData4ECS(table, QStringLiteral("PARAM_DESC = :PKEY"), set,
                                         {{QStringLiteral("PKEY"), f->GetParamDesc(dt.Descriptor())}});
        }
    }
    // The rows of the reduced data type, on a copy: the data type changes
    // only when they are written.
    QuarvoPtr<TYClass_MeasurementDataType> reduced = QuarvoPtr<TYClass_MeasurementDataType>(
        static_cast<TYClass_MeasurementDataType*>(dt.CreateRootClassCopy().release()));
    for (const QString& name : Fields)
        reduced->MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(name);
    // The old rows of groups and parameters are deleted and those of the reduced copy inserted in
    // the same set that removes the values, so system rows and values change together.
    AddSystemRowDeletes(Database, dt.Descriptor(), sr_StfGrp | sr_MesStrs, set);
    AddSystemRowInserts(Database, *reduced, sr_StfGrp | sr_MesStrs, set);
    DropEmptyInserts(set);
    link.YDO_ExecuteCommandSet(set);
    // Now the data type itself follows. The pointers in dropped lead into it and must not be used
    // from here on.
    for (const QString& name : Fields)
        dt.MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(name);
    dt.MESPARAM_Changed();
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_ExtendDataType(TYClass_Database& Database,
                                                                     TY_Quarvo* SystemDataType,
                                                                     const QStringList& Fields)
{
    TYClass_MeasurementDataType& system = RequireDataType(SystemDataType, "MEASUREMENTS_ExtendDataType");
    TYClass_MeasurementDescription& description = DatabaseDescription(Database);
    // From here on the database's own data type is the one that changes; the one passed in serves
    // as the pattern. Without an entry of that descriptor there is no earlier error to report,
    // hence the null cause.
    TYClass_MeasurementDataType* dt = description.DATATYPE_COMPLEX_FindDataType(system.Descriptor());
    if (!dt) throw ExtensionError(nullptr, system.Descriptor(), Database.DatabaseName());
    TYDOBASDatabase& link = *Database.YDODatabase();

    // The new parameters with their groups, in the system's order.
    QuarvoPtr<TYClass_MeasurementDataType> extended = QuarvoPtr<TYClass_MeasurementDataType>(
        static_cast<TYClass_MeasurementDataType*>(dt->CreateRootClassCopy().release()));
    QuarvoPtr<TYClass_FieldDefs> addedCopies = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // The extension is tried on a copy, so the database's data type stays as it is until columns
    // and rows are written. addedCopies tells which parameters are really new.
    description.DATATYPE_COMPLEX_ExtendDataType(&system, extended.get(), Fields, addedCopies.get());
    QList<const TYClass_FieldDef*> added;
    // The parameters are looked up again in the extended copy, so columns and system rows are made
    // from the same definitions.
    for (int i = 0; i < addedCopies->Count(); ++i)
        if (const TYClass_FieldDef* f = extended->MESPARAM_DATTYPE_FindFieldDef(addedCopies->GetFieldName(i)))
            added.append(f);
    // If the data type has all the requested parameters already, neither DDL nor row changes are
    // made.
    if (added.isEmpty()) return;

    // This list and the table name are declared outside the try because the handler needs them to
    // take the columns back.
    QStringList columns;
    const QString table = ValueTableName(Database, dt->INFO_TableTab01());
    try {
        // All names are tested in a loop of their own before the first column is made. If the
        // third of three names is a reserved word, the table has not been altered yet.
        for (const TYClass_FieldDef* f : added)
            CheckParameterName(dt->Descriptor(), *f);
        if (dt->Option_SDM())
            for (const TYClass_FieldDef* f : added) {
                // One column at a time: on systems whose DDL commits by
                // itself the columns added so far are known and dropped.
                QuarvoPtr<TYClass_FieldDefs> one = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
                one->AddClassCopyToCollection(f);
                // A column is noted only when the call reports that it changed the table. One that
                // was there before is not in the list, so the undoing cannot drop it together with
                // its values.
                if (link.CheckTableInDB(table, tddl_CheckOrCreate, one.get()))
                    columns.append(f->Field_Name());
            }
        TYDO_DF_ExecuteCommandSet set;
        AddSystemRowDeletes(Database, dt->Descriptor(), sr_StfGrp | sr_MesStrs, set);
        AddSystemRowInserts(Database, *extended, sr_StfGrp | sr_MesStrs, set);
        DropEmptyInserts(set);
        link.YDO_ExecuteCommandSet(set);
    } catch (const EQuarvoError& e) {
        // The columns go first, and a failure there is only logged, so the error raised below is
        // the one that stopped the extension. The reset flag has the table examined again,
        // whatever state it was left in.
        DropColumns(Database, table, columns);
        dt->StructuresChecked = false;
        throw ExtensionError(&e, system.Descriptor(), Database.DatabaseName());
    }
    // The groups are assigned into the existing data type instead of exchanging the object, so
    // pointers to the data type stay valid.
    dt->MeasurementParameterGroups()->AssignClass(extended->MeasurementParameterGroups());
    dt->MESPARAM_Changed();
    dt->StructuresChecked = false;
    // The new parameters came into the description by assignment, so the program's part is applied
    // once more.
    description.DESCRIPTION_AddSystemDataTypeParameters(ObjectTypeDefinitionsOf(Database),
                                                        SystemDescription());
}

// Copies the data types of Source that this database lacks, one root at a time. Each is an
// addition of its own: when one fails, those added before it remain.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_AddDataTypes(TYClass_Database& Database,
                                                                   TYClass_Database& Source,
                                                                   const QString& ProjectID)
{
    TYClass_MeasurementDescription& from = DatabaseDescription(Source);
    TYClass_MeasurementDescription& to = DatabaseDescription(Database);
    TYClass_MeasurementDataTypes* roots = from.DataTypes();
    for (int i = 0; i < roots->Count(); ++i) {
        TYClass_MeasurementDataType* root = roots->DataType(i);
        // The whole trees of the target are searched, so a root that is present there as a child
        // counts as present too.
        if (!root || to.DATATYPE_COMPLEX_FindDataType(root->Descriptor())) continue;
        // With a project, only the data types that hold records of it (the
        // ID is part of a LIKE pattern: a valid one only).
        if (!ProjectID.isEmpty()) {
            if (!IsValidQuarvoProjectID(ProjectID)) throw EQuarvoError::CreateRes(2005);
            bool used = false;
            for (TYClass_MeasurementDataType* dt : root->COMPLEX_GetPointer()) {
                // The pattern is the project ID followed by the source database's wildcard for any
                // number of characters, so it matches the INVIDs that begin with that ID.
                QVariantMap params{
                    {QStringLiteral("PRJPREFIX"), ProjectID + Source.YDODatabase()->GetMultiJoker()}};
                const QString registry = Source.SQL_GetTableName(QStringLiteral("MESREG"));
                // Without a register nothing shows that records of the project exist. The flag
                // stays false and the data type is left out.
                if (!Source.YDODatabase()->TableInDBExists(registry)) break;
                params.insert(QStringLiteral("DT"), dt->Descriptor());
                used = Source.YDODatabase()
                           ->YDO_FDC_ExecuteScalar(
                               QStringLiteral(
                                   "SELECT COUNT(*) FROM %1 WHERE DAT_TYPE = :DT AND INVID LIKE :PRJPREFIX")
                                   .arg(registry),
                               params)
                           .toLongLong() > 0;
                // One member with records is enough to take over the whole tree, even if the root
                // has none itself.
                if (used) break;
            }
            if (!used) continue;
        }
        QStringList invTypes;
        // Collects the source's measuring-point types that list the root. AssignInvTypes later
        // gives them the descriptors of the whole tree; a type known neither to the target nor to
        // the program is made there with just its name.
        for (int t = 0; t < from.InvTypes()->Count(); ++t)
            if (const TYClass_MeasurementInvType* type = from.InvTypes()->InvType(t);
                type && type->HasDataType(root->Descriptor()))
                invTypes.append(type->Descriptor());
        // With no options set, no change of model is offered, so the call either adds the data
        // type or raises, and its result need not be looked at.
        MEASUREMENTS_ROOT_AddDataType(Database, root, 0, QStringList(), invTypes);
    }
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_ExtendObjectsDataTypes(TYClass_Database& Database,
                                                                             const QStringList& ObjectTypes,
                                                                             TYClass_Database& Source,
                                                                             quint32 TransferOptions)
{
    Q_UNUSED(TransferOptions);
    TYClass_MeasurementDescription& from = DatabaseDescription(Source);
    TYClass_MeasurementDescription& to = DatabaseDescription(Database);
    QStringList invTypes;
    // The measuring-point types of all the object types given are gathered in one list, which the
    // loop below works through.
    for (const QString& type : ObjectTypes)
        MEASUREMENTS_GetInvTypes(Source, type, invTypes);
    for (const QString& invType : invTypes) {
        const TYClass_MeasurementInvType* type = from.InvTypes()->FindInvType(invType);
        if (!type) continue;
        const TYClass_StringList* list = type->DataTypes();
        for (int i = 0; i < list->Count(); ++i) {
            TYClass_MeasurementDataType* root = from.DATATYPE_ROOT_FindDataType(list->GetString(i));
            // The target is asked afresh each time, because additions made in this loop change it.
            // A data type listed by two measuring-point types is thus added once. A descriptor
            // that is no root in the source gives null and is passed over.
            if (!root || to.DATATYPE_COMPLEX_FindDataType(root->Descriptor())) continue;
            MEASUREMENTS_ROOT_AddDataType(Database, root, 0, QStringList(), {invType});
        }
    }
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes(
    TYClass_Database& Database, const QString& ObjectTypeDesc)
{
    // The linked object types' data types that every new object gets (made
    // automatically or with a standard programme), from the program's
    // description, each with the measuring-point types that allow it there.
    // The database's rows keep no links between object types: they are the
    // program's definitions'.
    const TYClass_ObjectTypeDefinitions* definitions = TQuarvoObjectTypeDatabaseServices::SystemDefinitions();
    const TYClass_MeasurementDescription* system = SystemDescription();
    // Without the program's definitions or description there is nothing to derive the links from,
    // and the method ends without an error; the same holds for an unknown object type.
    if (!definitions || !system) return;
    const TYClass_ObjectType* type = definitions->FindObjectType(ObjectTypeDesc);
    if (!type) return;
    TYClass_MeasurementDescription& to = DatabaseDescription(Database);
    const TYClass_StringList* linked = type->LinkedObjectTypes();
    for (int l = 0; l < linked->Count(); ++l) {
        QList<TYClass_MeasurementDataType*> roots;
        to.DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(linked->GetString(l), roots, system, definitions);
        for (TYClass_MeasurementDataType* root : roots) {
            // Two linked object types can ask for the same data type. After the first has brought
            // it in, it is found here and skipped.
            if (to.DATATYPE_COMPLEX_FindDataType(root->Descriptor())) continue;
            QStringList invTypes;
            // The types are taken from the program's description, since the database may not have
            // them yet. AssignInvTypes looks in that same description, so a type missing from the
            // database is copied from there and not made from its bare name.
            for (int t = 0; t < system->InvTypes()->Count(); ++t)
                if (const TYClass_MeasurementInvType* it = system->InvTypes()->InvType(t);
                    it && it->HasDataType(root->Descriptor()))
                    invTypes.append(it->Descriptor());
            MEASUREMENTS_ROOT_AddDataType(Database, root, 0, QStringList(), invTypes);
        }
    }
}
