/*
 * Translates between a database's measurement system tables and the tree of data types, parameter
 * groups and measuring-point types in memory. Reading collects the rows of six tables and builds
 * the tree from them in a fixed order: data types, groups, parameters, relations, then
 * measuring-point types. Writing works the other way: it adds the inserts or deletes of one data
 * type to a command set that the caller runs, and touches no row itself. Both directions share the
 * parameter key, a descriptor followed by five digits, and the column mapping of SYS_MESSTRS, so a
 * change to either has to be made on both sides.
 */
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"

#include <QHash>
#include <algorithm>
#include <map>

using QuarvoDBObjectTypes::AddSystemInsert;
using QuarvoDBObjectTypes::CheckDescriptor;
using QuarvoDBObjectTypes::ReadSystemRows;

namespace QuarvoDBMeasurements {

namespace {

// Trimmed because the text is compared with descriptors and used as a lookup key, where trailing
// blanks would make equal names differ.
QString RowText(const TYDO_DF_DataRecord& Row, int Column)
{
    return Row.GetStringValue(Column).trimmed();
}

QuarvoPtr<TYClass_FieldDefs> TableFields(const TYClass_MeasurementDataType& DataType, TDataTypeTableType Type)
{
    QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    DataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(Type, fields.get());
    return fields;
}

// The sub data types of a relation row's parent: a data type, or a group.
struct TRelationNode {
    // A stored node has exactly one of the two set. A lookup of an unknown ID gives a node with
    // both null, which the reader takes as "no such parent".
    TYClass_MeasurementDataType* DataType = nullptr;
    TYClass_MeasurementDataTypeGroup* Group = nullptr;
};

// The laboratory columns of a SYS_MESSTRS row (row columns 13 to 17), by
// the names a database's table carries them under.
const QStringList& MesStrsLabColumnNames()
{
    // The order is fixed: the name at index k belongs to row column msc_LabFirst + k.
    static const QStringList names{QStringLiteral("FIELD_DTL"), QStringLiteral("FIELD_MET"),
                                   QStringLiteral("FIELD_LAB"), QStringLiteral("FIELD_COM"),
                                   QStringLiteral("FIELD_PRP")};
    return names;
}

}  // namespace

// Works out which columns an insert into this database's table can fill. Fields and RowColumns run
// in parallel: the field at index i takes its value from row column RowColumns[i]. The built-in
// columns map to themselves and the laboratory columns follow as far as the table has them.
TMesStrsColumns MesStrsColumns(TYClass_Database& Database)
{
    TMesStrsColumns result;
    result.Fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    QuarvoPtr<TYClass_TableStructure> structure = Database.DatabaseSystemStructure(QStringLiteral("MESSTRS"));
    if (!structure)
        throw EQuarvoError::CreateResFmt(1919, {QStringLiteral("MESSTRS"), QStringLiteral("MESSTRS")});
    const TYClass_FieldDefs* builtIn = structure->FieldDefs();
    for (int i = 0; i < builtIn->Count(); ++i) {
        result.Fields->AddClassCopyToCollection(builtIn->Field(i));
        result.RowColumns.append(i);
    }
    TYDOBASDatabase& link = *Database.YDODatabase();
    const QString table = Database.SQL_GetTableName(QStringLiteral("MESSTRS"));
    // A table that is not there yet is described by the built-in columns alone.
    if (!link.TableInDBExists(table)) return result;
    QuarvoPtr<TYClass_TableStructure> present = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    link.CreateTabStructureFromTable(table, present.get());
    const QStringList& lab = MesStrsLabColumnNames();
    for (int k = 0; k < lab.size(); ++k) {
        // A missing column leaves no gap in Fields, but the row column keeps its own number: a
        // table with only FIELD_LAB (k = 2) gets one extra field that points to row column 15.
        if (!present->FieldDefs()->HasField(lab[k])) continue;
        result.Fields->AddTextFieldDef(lab[k], 254);
        result.RowColumns.append(int(msc_LabFirst) + k);
    }
    return result;
}

void FillMesStrsRow(const TMesStrsColumns& Columns, const TYClass_FieldDef& Field,
                    const QString& DataTypeDesc, TYDO_DF_DataRecord& Row)
{
    // The field writes its full row into a temporary record first; only the columns that the table
    // has are then moved together. Position i in the result is parameter :P<i> of the insert.
    QuarvoPtr<TYDO_DF_DataRecord> full = TYDO_DF_DataRecord::Create(0);
    Field.GetDFRecord(DataTypeDesc, *full);
    // A row used before would otherwise keep values beyond the columns set here.
    Row.ColEntries.clear();
    for (int i = 0; i < Columns.RowColumns.size(); ++i)
        Row.SetStringValue(i, full->GetStringValue(Columns.RowColumns[i]));
}

QuarvoPtr<TYClass_FieldDefs> Tab02Fields(const TYClass_MeasurementDataType& DataType)
{
    QuarvoPtr<TYClass_FieldDefs> fields = TableFields(DataType, dttt_val);
    // The value is the sample row's column of TAB01.
    const int value = fields->FindFieldIndex(QStringLiteral("MESVALUE"));
    // The index is negative when the field is not there; the list then stays as it is.
    if (value >= 0) fields->AtFree(value);
    return fields;
}

// The value tables of a data type with their columns: two for an SDM type, samples and their
// further data, and otherwise three, one each for numbers, texts and dates.
std::vector<TDataTypeTable> DataTypeTables(const TYClass_MeasurementDataType& DataType)
{
    std::vector<TDataTypeTable> tables;
    if (DataType.Option_SDM()) {
        tables.push_back({DataType.INFO_TableTab01(), TableFields(DataType, dttt_tab01)});
        tables.push_back({DataType.INFO_TableTab02(), Tab02Fields(DataType)});
    } else {
        tables.push_back({DataType.INFO_TableTabVal(), TableFields(DataType, dttt_val)});
        tables.push_back({DataType.INFO_TableTabTxt(), TableFields(DataType, dttt_txt)});
        tables.push_back({DataType.INFO_TableTabDat(), TableFields(DataType, dttt_dat)});
    }
    return tables;
}

QString ValueTableName(TYClass_Database& Database, const QString& Name)
{
    // The name is checked before it becomes part of a table name, since it is joined in as plain
    // text.
    CheckDescriptor(Name, QStringLiteral("DATTYPES"));
    return Database.YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + Name);
}

// The ID is filled up to five digits: W01 and 7 give "W0100007". SplitParameterKey cuts off
// exactly five characters, so the two only fit together for IDs up to 99999.
QString ParameterKey(const TYClass_MeasurementDataType& DataType, quint32 ParamID)
{
    return DataType.Descriptor() + QStringLiteral("%1").arg(ParamID, 5, 10, QLatin1Char('0'));
}

// Undoes ParameterKey: "W0100007" gives "W01" and 7. A key that does not end in an ID comes back
// whole with ID 0, so a plain "W01" is its own descriptor.
QString SplitParameterKey(const QString& Key, quint32& ParamID)
{
    ParamID = 0;
    // Five characters or fewer cannot hold a descriptor as well as an ID.
    if (Key.size() <= 5) return Key;
    bool ok = false;
    const quint32 id = Key.right(5).toUInt(&ok);
    // The check of the first character is needed because toUInt also accepts a sign: "W01+0007"
    // would otherwise pass as ID 7.
    if (!ok || !Key.right(5).front().isDigit()) return Key;
    ParamID = id;
    return Key.left(Key.size() - 5);
}

// Reads every key of the table and picks the data type's own by splitting them. The result holds
// the keys as they were read, without trimming, so that a delete can compare them with the stored
// text.
QStringList StoredParameterKeys(TYClass_Database& Database, const QString& Descriptor)
{
    QStringList keys, result;
    Database.YDODatabase()->ReadFieldValues(Database.SQL_GetTableName(QStringLiteral("MESSTRS")),
                                            QStringLiteral("TAB_DESC"), keys, QString());
    for (const QString& key : keys) {
        quint32 id = 0;
        if (SplitParameterKey(key.trimmed(), id) == Descriptor) result.append(key);
    }
    return result;
}

// For callers that cannot work without the measurement description: a database that has none
// raises an error here instead of giving them a null pointer.
TYClass_MeasurementDescription& DatabaseDescription(TYClass_Database& Database)
{
    auto* description = MeasurementDescriptionOf(Database);
    if (!description)
        throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("CreateMeasurementDescription"));
    return *description;
}

// A null object and an object of another class fail the cast alike, so the returned reference is
// always a data type. Operation only goes into the error.
TYClass_MeasurementDataType& RequireDataType(TY_Quarvo* Object, const char* Operation)
{
    auto* dataType = dynamic_cast<TYClass_MeasurementDataType*>(Object);
    if (!dataType) throw EYdoInternalError(YDO_IE_UnknownStructure, QString::fromLatin1(Operation));
    return *dataType;
}

// ---- Reading ---------------------------------------------------------------------------------

void ReadMesStrsRows(TYClass_Database& Database, TYDO_DF_DataRecords& Rows)
{
    // The table is read with all its columns and mapped by name, so neither their order nor a
    // missing laboratory column shifts a value into the wrong row column.
    QuarvoPtr<TYClass_TableStructure> structure = Database.DatabaseSystemStructure(QStringLiteral("MESSTRS"));
    if (!structure)
        throw EQuarvoError::CreateResFmt(1919, {QStringLiteral("MESSTRS"), QStringLiteral("MESSTRS")});
    QStringList names;
    for (int i = 0; i < structure->FieldDefs()->Count(); ++i)
        names.append(structure->FieldDefs()->GetFieldName(i));
    // Row columns 13 to 17 follow the built-in ones; a table without them
    // (the built-in structure has none) reads them as empty.
    while (names.size() < int(msc_LabFirst))
        names.append(QString());
    // The padding above makes the first laboratory name land exactly at msc_LabFirst, which the
    // row column numbers rely on.
    names.append(MesStrsLabColumnNames());
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    Database.YDODatabase()->ReadUnstructuredTableData(Database.SQL_GetTableName(QStringLiteral("MESSTRS")),
                                                      QStringLiteral("*"), 0, *table, false, QString(),
                                                      QString());
    QList<int> sources;
    // -1 stands for a padding entry; a column that the table lacks must likewise give a negative
    // index to be skipped below.
    for (const QString& name : names)
        sources.append(name.isEmpty() ? -1 : table->FindFieldIndex(name));
    for (int r = 0; r < table->RecordCount(); ++r) {
        TYDO_DF_DataRecord* row = Rows.Insert(TYDO_DF_DataRecord::Create(r));
        // A skipped column stays unset in the row, and the ones after it keep their own numbers.
        for (int i = 0; i < sources.size(); ++i)
            if (sources[i] >= 0) row->SetStringValue(i, table->GetRecordFieldData(r, sources[i]));
    }
}

// All six tables are read before anything is built, so a failing read leaves no half-built tree.
// The row lists only have to live until the build returns, because the description takes its
// values from them.
QuarvoPtr<TYClass_MeasurementDescription> ReadDatabaseDescription(TYClass_Database& Database)
{
    TYDO_DF_DataRecords datTypes, groups, fields, relations, invTypes, invTabs;
    ReadSystemRows(Database, QStringLiteral("DATTYPES"), datTypes);
    ReadSystemRows(Database, QStringLiteral("STFGRP"), groups);
    ReadMesStrsRows(Database, fields);
    ReadSystemRows(Database, QStringLiteral("DATRELAT"), relations);
    ReadSystemRows(Database, QStringLiteral("INVTYPES"), invTypes);
    ReadSystemRows(Database, QStringLiteral("INVTABS"), invTabs);
    QuarvoPtr<TYClass_MeasurementDescription> description =
        TY_Quarvo::CreateRuntime<TYClass_MeasurementDescription>(&Database);
    BuildDatabaseDescription(*description, datTypes, groups, fields, relations, invTypes, invTabs);
    return description;
}

// Works on rows alone, without a database. Rows that repeat an earlier one or point to something
// that is not there are passed over, while bad descriptors and field names are refused. The
// description's old data types and measuring-point types are freed on the way, so pointers into
// them are no longer valid afterwards.
void BuildDatabaseDescription(TYClass_MeasurementDescription& Description,
                              const TYDO_DF_DataRecords& DatTypes, const TYDO_DF_DataRecords& Groups,
                              const TYDO_DF_DataRecords& Fields, const TYDO_DF_DataRecords& Relations,
                              const TYDO_DF_DataRecords& InvTypes, const TYDO_DF_DataRecords& InvTabs)
{
    // Every data type is made in a pool first; the relation rows then move
    // the sub data types into their groups, the rest become roots.
    QuarvoPtr<TYClass_MeasurementDataTypes> pool = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypes>();
    QHash<QString, TYClass_MeasurementDataType*> byDesc;
    for (const TYDO_DF_DataRecord* row : DatTypes) {
        const QString desc = RowText(*row, dtc_Type);
        CheckDescriptor(desc, QStringLiteral("DATTYPES"));
        // The first row of a descriptor wins; a second one would leave two data types competing
        // for the same groups and parameters.
        if (byDesc.contains(desc)) continue;
        auto* dt = pool->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(desc);
        const QString name = RowText(*row, dtc_Name);
        if (!name.isEmpty()) dt->DisplayName_LocalizeStrings()->SetupNew(name);
        dt->SetOptions(quint32(row->GetIntValue(dtc_Opt)));
        // Cleared so that only a relation row can supply a GUID; a data type without such a row
        // stays without one.
        dt->SetGUID(QString());
        byDesc.insert(desc, dt);
    }

    // Groups in their stored order.
    std::vector<const TYDO_DF_DataRecord*> groupRows(Groups.begin(), Groups.end());
    // A stable sort keeps groups with equal positions in the order they were read.
    std::stable_sort(groupRows.begin(), groupRows.end(), [](const auto* a, const auto* b) {
        return a->GetIntValue(sgc_Position) < b->GetIntValue(sgc_Position);
    });
    for (const TYDO_DF_DataRecord* row : groupRows) {
        TYClass_MeasurementDataType* dt = byDesc.value(RowText(*row, sgc_Type));
        // A group whose data type has no row of its own has nowhere to go.
        if (!dt) continue;
        const QString groupDesc = RowText(*row, sgc_Group);
        if (dt->MeasurementParameterGroups()->GROUPS_FindGroup(groupDesc)) continue;
        auto* group =
            dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(groupDesc);
        const QString name = RowText(*row, sgc_Name);
        if (!name.isEmpty()) group->DisplayName_LocalizeStrings()->SetupNew(name);
        group->SetMeasurementGroupOptions(quint32(row->GetIntValue(sgc_Opt)));
    }

    // Parameters: each row through the field definition's own reader, whose
    // errors name the table; a row of a data type or group that is not
    // there is an orphan of an older change and is left out.
    std::vector<std::pair<TYClass_MeasurementParameterGroup*, QuarvoPtr<TYClass_FieldDef>>> params;
    for (const TYDO_DF_DataRecord* row : Fields) {
        quint32 paramID = 0;
        // The key gives both the data type and the parameter ID; the call fills paramID, which is
        // used further down.
        TYClass_MeasurementDataType* dt = byDesc.value(SplitParameterKey(RowText(*row, msc_Type), paramID));
        if (!dt) continue;
        TYClass_MeasurementParameterGroup* group =
            dt->MeasurementParameterGroups()->GROUPS_FindGroup(RowText(*row, msc_Group));
        if (!group) continue;
        QuarvoPtr<TYClass_FieldDef> field = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        try {
            field->SetFromDFRecord(*row);
        } catch (const EQuarvoError& e) {
            // The field's own message, and where the row is.
            EQuarvoError error = EQuarvoError::CreateE(e);
            error.AddError(QStringLiteral("SYS_MESSTRS: %1").arg(dt->Descriptor()));
            throw error;
        }
        // The name becomes a column name in statements, so an invalid one stops the whole read
        // instead of being left out like an orphan.
        if (!TYClass_FieldDef::IsValidDatabaseFieldName(field->Field_Name()))
            throw EQuarvoError::CreateResFmt(1919, {field->Field_Name(), QStringLiteral("MESSTRS")});
        // Set after the row's own reader, so that the ID taken from the key is the one that
        // stands.
        field->SetParam_ID(paramID);
        params.emplace_back(group, std::move(field));
    }
    // One sort over the parameters of all groups is enough: each is added to its own group, and
    // within a group the order is that of Field_Cnt, with ties as they were read.
    std::stable_sort(params.begin(), params.end(), [](const auto& a, const auto& b) {
        return a.second->Field_Cnt() < b.second->Field_Cnt();
    });
    // The groups receive copies; the originals go with params at the end of the function.
    for (auto& [group, field] : params)
        group->ParamDefs()->AddClassCopyToCollection(field.get());

    // The trees: relation rows by ID, parents before children.
    std::vector<const TYDO_DF_DataRecord*> relationRows(Relations.begin(), Relations.end());
    // A parent must have a lower ID than its children. A child that comes first finds no node for
    // its parent and is left out here.
    std::stable_sort(relationRows.begin(), relationRows.end(), [](const auto* a, const auto* b) {
        return a->GetIntValue(drc_ID) < b->GetIntValue(drc_ID);
    });
    QHash<qint32, TRelationNode> nodes;
    QList<TYClass_MeasurementDataType*> roots;
    QHash<TYClass_MeasurementDataType*, TYClass_MeasurementDataTypeGroup*> placedIn;
    for (const TYDO_DF_DataRecord* row : relationRows) {
        const qint32 id = row->GetIntValue(drc_ID);
        // A relation ID names one node: a second row of the same ID would
        // hang a second group, or the same data type twice, into the tree.
        if (nodes.contains(id)) continue;
        const QString name = RowText(*row, drc_Name);
        switch (row->GetIntValue(drc_Kind)) {
        case drk_Root: {
            TYClass_MeasurementDataType* dt = byDesc.value(name);
            // A data type has one place in the tree: the first valid row decides, whether it makes
            // it a root or a member of a group.
            if (!dt || roots.contains(dt) || placedIn.contains(dt)) break;
            dt->SetGUID(RowText(*row, drc_GUID));
            roots.append(dt);
            nodes.insert(id, {dt, nullptr});
            break;
        }
        case drk_Group: {
            const TRelationNode parent = nodes.value(row->GetIntValue(drc_Parent));
            // A group hangs below a data type only. A parent that is unknown or is itself a group
            // gives no DataType, and the row is skipped.
            if (!parent.DataType) break;
            auto* group = parent.DataType->MeasurementDataTypeGroups()
                              ->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
            group->SetName(name);
            group->SetGUID(RowText(*row, drc_GUID));
            nodes.insert(id, {nullptr, group});
            break;
        }
        case drk_SubDataType: {
            const TRelationNode parent = nodes.value(row->GetIntValue(drc_Parent));
            TYClass_MeasurementDataType* dt = byDesc.value(name);
            // A sub data type needs a group as its parent. Only the place is noted here; moving it
            // now would copy it before its own groups are filled.
            if (!parent.Group || !dt || roots.contains(dt) || placedIn.contains(dt)) break;
            dt->SetGUID(RowText(*row, drc_GUID));
            placedIn.insert(dt, parent.Group);
            nodes.insert(id, {dt, nullptr});
            break;
        }
        default: break;
        }
    }
    // Roots in the order of their relation rows, then data types that have
    // none (written by an older version) in descriptor order.
    QStringList rest;
    // This also catches a sub data type whose parent was missing: it becomes a root instead of
    // being lost. The hash has no dependable order, so the names are sorted before use.
    for (auto it = byDesc.cbegin(); it != byDesc.cend(); ++it)
        if (!roots.contains(it.value()) && !placedIn.contains(it.value())) rest.append(it.key());
    rest.sort();
    for (const QString& desc : rest)
        roots.append(byDesc.value(desc));

    // Each data type is copied into its place: the deepest groups first, so
    // that a copy takes its own subtree along; a group keeps the order of
    // its relation rows.
    std::vector<TYClass_MeasurementDataTypeGroup*> groupOrder;
    QHash<TYClass_MeasurementDataTypeGroup*, QList<TYClass_MeasurementDataType*>> members;
    for (const TYDO_DF_DataRecord* row : relationRows) {
        // Goes by the node that the ID was given to. With a repeated ID the lookup returns the
        // first row's node, so the search in groupOrder keeps a group from being listed twice.
        const TRelationNode node = nodes.value(row->GetIntValue(drc_ID));
        if (node.Group && row->GetIntValue(drc_Kind) == drk_Group &&
            std::find(groupOrder.begin(), groupOrder.end(), node.Group) == groupOrder.end())
            groupOrder.push_back(node.Group);
        if (row->GetIntValue(drc_Kind) != drk_SubDataType) continue;
        TYClass_MeasurementDataType* dt = byDesc.value(RowText(*row, drc_Name));
        TYClass_MeasurementDataTypeGroup* group = placedIn.value(dt);
        // The node must really be this data type: a row that was passed over earlier, for its
        // repeated ID for example, must not add a member.
        if (dt && group && nodes.value(row->GetIntValue(drc_ID)).DataType == dt &&
            !members[group].contains(dt))
            members[group].append(dt);
    }
    // Say C01 holds Parts with C02, and C02 holds Deep with C04. The groups were noted as Parts,
    // Deep and are filled backwards: C04 is copied into Deep, then C02, which now contains Deep,
    // into Parts. The other way round, the copy of C02 in Parts would have an empty Deep.
    for (auto it = groupOrder.rbegin(); it != groupOrder.rend(); ++it)
        for (TYClass_MeasurementDataType* dt : members.value(*it))
            (*it)->MeasurementDataTypes()->AddClassCopyToCollection(dt);
    TYClass_MeasurementDataTypes* target = Description.DataTypes();
    // Emptied only now, after the checks that can raise an error on data types and parameters have
    // passed.
    target->FreeAll();
    // The roots are copied last, with their finished subtrees. The pool and the originals in it
    // are freed when the function ends, so nothing may keep a pointer from byDesc.
    for (TYClass_MeasurementDataType* dt : roots)
        target->AddClassCopyToCollection(dt);

    TYClass_MeasurementInvTypes* invTypes = Description.InvTypes();
    invTypes->FreeAll();
    for (const TYDO_DF_DataRecord* row : InvTypes) {
        const QString desc = RowText(*row, itc_Type);
        CheckDescriptor(desc, QStringLiteral("INVTYPES"));
        // The first row of a measuring-point type wins, as with the data types.
        if (invTypes->FindInvType(desc)) continue;
        auto* type = invTypes->AddClassToCollection<TYClass_MeasurementInvType>();
        type->SetDescriptor(desc);
        const QString name = RowText(*row, itc_Name);
        if (!name.isEmpty()) type->DisplayName_LocalizeStrings()->SetupNew(name);
        type->SetOptions(quint32(row->GetIntValue(itc_Opt)));
    }
    for (const TYDO_DF_DataRecord* row : InvTabs) {
        TYClass_MeasurementInvType* type = invTypes->FindInvType(RowText(*row, ibc_InvType));
        const QString dataType = RowText(*row, ibc_DataType);
        // The link is kept as a name and entered once, however often the row is repeated. A row
        // without a known measuring-point type or without a data type is skipped.
        if (type && !dataType.isEmpty() && !type->HasDataType(dataType))
            type->DataTypes()->AddString(dataType);
    }
}

// ---- Writing ---------------------------------------------------------------------------------

QStringList ReadInvTypeDescriptors(TYClass_Database& Database)
{
    TYDO_DF_DataRecords present;
    ReadSystemRows(Database, QStringLiteral("INVTYPES"), present);
    QStringList known;
    for (const TYDO_DF_DataRecord* row : present)
        known.append(RowText(*row, itc_Type).toUpper());
    return known;
}

// Adds the inserts for the row kinds chosen by the bits in Rows; nothing is run here.
// KnownInvTypes lets several calls share one list of measuring-point types: when six data types
// all name GWM, the first call writes its row and the others find it in the list. Without the
// list, each call reads the table itself.
void AddSystemRowInserts(TYClass_Database& Database, TYClass_MeasurementDataType& DataType, quint32 Rows,
                         TYDO_DF_ExecuteCommandSet& Set, QStringList* KnownInvTypes)
{
    const QString desc = DataType.Descriptor();
    CheckDescriptor(desc, QStringLiteral("DATTYPES"));
    if (Rows & sr_DatTypes) {
        TYDO_DF_DataRecord* row = AddSystemInsert(Database, QStringLiteral("DATTYPES"), Set)->AppendRecord();
        row->SetStringValue(dtc_Type, desc);
        // Names are cut to 120 characters before they are stored; the same holds for groups and
        // measuring-point types below.
        row->SetStringValue(dtc_Name, DataType.DisplayNameCLDefault().left(120));
        row->SetIntValue(dtc_Opt, DataType.Options());
    }
    TYClass_MeasurementParameterGroups* groups = DataType.MeasurementParameterGroups();
    // The group rows name the data type's first value table: TAB01 for an SDM type, the table of
    // numbers otherwise.
    const QString valueTable =
        DataType.Option_SDM() ? DataType.INFO_TableTab01() : DataType.INFO_TableTabVal();
    if (Rows & sr_StfGrp) {
        TYDO_DF_ExecuteCommand* command = AddSystemInsert(Database, QStringLiteral("STFGRP"), Set);
        for (int g = 0; g < groups->Count(); ++g) {
            const TYClass_MeasurementParameterGroup* group = groups->Group(g);
            if (!group) continue;
            TYDO_DF_DataRecord* row = command->AppendRecord();
            row->SetStringValue(sgc_Type, desc);
            row->SetStringValue(sgc_Group, group->Descriptor());
            row->SetStringValue(sgc_Name, group->DisplayNameCLDefault().left(120));
            // Stored from 1 in the order of the list; reading sorts by this number to restore it.
            row->SetIntValue(sgc_Position, g + 1);
            row->SetIntValue(sgc_Opt, group->MeasurementGroupOptions());
            row->SetStringValue(sgc_Table, valueTable);
        }
    }
    if (Rows & sr_MesStrs) {
        // This insert is put together by hand because its columns depend on the table in this
        // database, which may or may not have the laboratory columns.
        const TMesStrsColumns columns = MesStrsColumns(Database);
        QStringList names, values;
        for (int i = 0; i < columns.Fields->Count(); ++i) {
            names.append(columns.Fields->GetFieldName(i));
            // The parameters are numbered like the fields: with three columns the statement ends
            // in VALUES (:P0, :P1, :P2), and FillMesStrsRow fills the same positions.
            values.append(QStringLiteral(":P") + QString::number(i));
        }
        TYDO_DF_ExecuteCommand* command =
            Set.AddCommand(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(Database.SQL_GetTableName(QStringLiteral("MESSTRS")),
                                    names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
        columns.Fields->AssignToDFTabDef(command->TabDef);
        for (int g = 0; g < groups->Count(); ++g) {
            TYClass_MeasurementParameterGroup* group = groups->Group(g);
            if (!group) continue;
            for (int i = 0; i < group->ParamCount(); ++i) {
                TYClass_FieldDef* field = group->Param(i);
                if (!field) continue;
                // The row says where the parameter is: its group and place.
                field->SetField_Grp(group->Descriptor());
                // Counted from 1, and reading sorts by it. These setters change the caller's own
                // field definitions, which is why the data type is not passed as const.
                field->SetField_Cnt(quint16(i + 1));
                // The display format reading gives a number without one.
                field->SetField_Fmt();
                FillMesStrsRow(columns, *field, desc, *command->AppendRecord());
            }
        }
    }
    if (Rows & sr_InvTypesTabs) {
        TYClass_MeasurementDescription* description = DataType.Description();
        // A data type outside a description has no measuring-point types to write. Leaving the
        // function is fine only because this is the last block; one added after it would be
        // skipped too.
        if (!description) return;
        // The measuring-point types the table has; the others are written.
        QStringList read;
        // The table shows only rows that are already stored, not inserts still waiting in Set. A
        // caller that collects several data types in one set therefore has to pass its own list.
        if (!KnownInvTypes) read = ReadInvTypeDescriptors(Database);
        QStringList& known = KnownInvTypes ? *KnownInvTypes : read;
        // Both commands are made before it is known whether a row will follow, so either can end
        // up empty; DropEmptyInserts takes such commands out.
        TYDO_DF_ExecuteCommand* types = AddSystemInsert(Database, QStringLiteral("INVTYPES"), Set);
        TYDO_DF_ExecuteCommand* tabs = AddSystemInsert(Database, QStringLiteral("INVTABS"), Set);
        const TYClass_MeasurementInvTypes* invTypes = description->InvTypes();
        for (int i = 0; i < invTypes->Count(); ++i) {
            const TYClass_MeasurementInvType* type = invTypes->InvType(i);
            if (!type || !type->HasDataType(desc)) continue;
            CheckDescriptor(type->Descriptor(), QStringLiteral("INVTYPES"));
            if (!known.contains(type->Descriptor().toUpper())) {
                TYDO_DF_DataRecord* row = types->AppendRecord();
                row->SetStringValue(itc_Type, type->Descriptor());
                row->SetStringValue(itc_Name, type->DisplayNameCLDefault().left(120));
                row->SetIntValue(itc_Opt, type->Options());
                // Noted at once, so that a later call with the same list does not insert the type
                // a second time.
                known.append(type->Descriptor().toUpper());
            }
            // The link is written even when the measuring-point type is already known: it belongs
            // to this data type and not to the type's own row.
            TYDO_DF_DataRecord* row = tabs->AppendRecord();
            row->SetStringValue(ibc_InvType, type->Descriptor());
            row->SetStringValue(ibc_DataType, desc);
        }
    }
}

// The counterpart of AddSystemRowInserts with the same bits, again only adding to Set. For
// sr_InvTypesTabs it removes the links in INVTABS and leaves the measuring-point types themselves,
// which other data types may still use.
void AddSystemRowDeletes(TYClass_Database& Database, const QString& Descriptor, quint32 Rows,
                         TYDO_DF_ExecuteCommandSet& Set)
{
    TYDOBASDatabase& link = *Database.YDODatabase();
    const QVariantMap byType{{QStringLiteral("DT"), Descriptor}};
    if (Rows & sr_MesStrs) {
        // A row's key is the descriptor followed by the parameter ID: the
        // data type's keys are picked here, so that no pattern of the
        // descriptor can reach another data type's rows.
        const QStringList keys = StoredParameterKeys(Database, Descriptor);
        // The keys are read when the command is made, not when it runs: parameters that an earlier
        // command in the same set inserts are not covered. Without keys no delete is added.
        if (!keys.isEmpty()) {
            TYDO_DF_ExecuteCommand* command =
                Set.AddCommand(QStringLiteral("DELETE FROM %1 WHERE TAB_DESC = :P0")
                                   .arg(Database.SQL_GetTableName(QStringLiteral("MESSTRS"))));
            QuarvoPtr<TYClass_FieldDefs> key = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            // Eight characters hold a descriptor of three and the five digits of the ID.
            key->AddTextFieldDef(QStringLiteral("TAB_DESC"), 8);
            key->AssignToDFTabDef(command->TabDef);
            // One statement with a record for each key, so the delete names its rows exactly.
            for (const QString& k : keys)
                command->AppendRecord()->SetStringValue(0, k);
        }
    }
    if (Rows & sr_StfGrp)
        link.DeleteTableData4ECS(Database.SQL_GetTableName(QStringLiteral("STFGRP")),
                                 QStringLiteral("DAT_TYPE = :DT"), Set, byType);
    if (Rows & sr_DatTypes)
        link.DeleteTableData4ECS(Database.SQL_GetTableName(QStringLiteral("DATTYPES")),
                                 QStringLiteral("DAT_TYPE = :DT"), Set, byType);
    if (Rows & sr_InvTypesTabs)
        link.DeleteTableData4ECS(Database.SQL_GetTableName(QStringLiteral("INVTABS")),
                                 QStringLiteral("DAT_TYPE = :DT"), Set, byType);
}

void DropEmptyInserts(TYDO_DF_ExecuteCommandSet& Set)
{
    // Runs from the end to the front, since removing a command moves the later ones down and a
    // forward loop would pass over the next.
    for (int i = Set.Count() - 1; i >= 0; --i) {
        const TYDO_DF_ExecuteCommand* command = Set.At(i);
        // Only an insert with neither records nor constant parameters is removed. A delete may
        // carry its values in ConstParams or need none, so it stays even without records.
        if (command->DataRecords.Count() == 0 && command->ConstParams.isEmpty() &&
            command->SQLCmd.startsWith(QLatin1String("INSERT")))
            Set.AtFree(i);
    }
}

}  // namespace QuarvoDBMeasurements
