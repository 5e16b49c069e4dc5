// The table structures of the query helper: which structure stands behind a
// table name of a query, and the completion of the fields of a result table.
#include "model/queries/object/TYClass_YQQueryHelper.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/QuarvoSystemStructure.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYQ_UserSQL.h"

// Finds the field structure behind a table name used in a query and uses it to describe result
// fields, fill field trees and run statements. FindTableStructure is the centre: the field
// lookups, the completion of result tables and the tree building go through it. Structures built
// or read here are owned by the cache FStructures, which GetUserSQLStructure also fills, keyed by
// statement text. Pointers handed out from it stay valid until ClearExternalTableStrucs. Column
// probes use a condition that is never true and run through ReadStatement, which needs a
// connection object.
QUARVO_CLASS_IMPL(TYClass_QueryParameterInfo)
QUARVO_ITEMS_IMPL(TYClass_QueryParameterInfo)
QUARVO_CLASS_IMPL(TYClass_QueryParameterInfos)
QUARVO_ITEMS_IMPL(TYClass_QueryParameterInfos)
QUARVO_CLASS_IMPL(TYClass_YQQueryHelper)

void TYClass_QueryParameterInfo::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QueryParameterInfos::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The base fills the options first, so the values set here win over its defaults. New infos are
// then made as TYClass_QueryParameterInfo, and the collection may be empty.
void TYClass_QueryParameterInfos::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_QueryParameterInfo::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

TYClass_QueryParameterInfo* TYClass_QueryParameterInfos::AddInfo()
{
    return static_cast<TYClass_QueryParameterInfo*>(AddClassToCollection(TYClass_QueryParameterInfo::QClass));
}

TYClass_YQQuery* YQ_OwnerQuery(const TY_Quarvo& SingleQuery)
{
    return static_cast<TYClass_YQQuery*>(SingleQuery.GetParentClass(TYClass_YQQuery::QClass));
}

namespace {

// Null without a database, so users of the result test it before asking for a table.
TYClass_ObjectTypeDefinitions* YQHelperDefinitions(TYClass_Database* Database)
{
    return Database ? ObjectTypeDefinitionsOf(*Database) : nullptr;
}

// Unlike the object type definitions this has a fallback: without a database, or when the database
// has no description of its own, the system description answers.
TYClass_MeasurementDescription* YQHelperMeasurements(TYClass_Database* Database)
{
    if (Database)
        if (auto* d = MeasurementDescriptionOf(*Database)) return d;
    return QuarvoMeasurementDescription();
}

const TYClass_TableStructure* YQSystemStructure(const QString& Descriptor)
{
    return QuarvoSystemStructure(Descriptor);
}

// The structure of a table descriptor of the program: the object type's
// tables, the definitions' data and core structures, the system tables.
const TYClass_TableStructure* YQProgramStructure(const TYClass_ObjectTypeDefinitions* Defs,
                                                 const QString& Name)
{
    // The order decides when a name is known in several places: the definitions answer before the
    // system tables. Without definitions only the system tables are searched.
    if (Defs) {
        TYClass_TableStructure* s = nullptr;
        if (Defs->FindQuarvoLOCTab(Name, s) && s) return s;
        if (Defs->FindQuarvoYLQTab(Name, s) && s) return s;
        if ((s = Defs->FindDefinitionsDataStructure(Name))) return s;
        if ((s = Defs->FindDefinitionsCoreStructure(Name))) return s;
    }
    return YQSystemStructure(Name);
}

// Gives the caller a separate root object that it owns. Structures of the program are shared, so
// whoever wants to add fields or convert units does it on such a copy.
QuarvoPtr<TYClass_TableStructure> YQCopyStructure(const TYClass_TableStructure& Source)
{
    auto copy = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    copy->AssignClass(&Source);
    return copy;
}

// Splits a numbered column name: "DEPTH_12" gives the stem "DEPTH". Refused are "DEPTH" (no
// underscore), "_12" (nothing before it), "DEPTH_" (nothing after it) and "DEPTH_1A" (not only
// digits); Stem is then left untouched.
bool YQEndsWithIntegerSuffix(const QString& Name, QString& Stem)
{
    const qsizetype us = Name.lastIndexOf(QLatin1Char('_'));
    if (us <= 0 || us == Name.size() - 1) return false;
    for (qsizetype i = us + 1; i < Name.size(); ++i)
        if (!Name[i].isDigit()) return false;
    Stem = Name.left(us);
    return true;
}

}  // namespace

// Tries the program's own tables first and reads the database only as a last step. The result
// belongs to the cache or to the program's descriptions, never to the caller; null means the table
// is not known.
const TYClass_TableStructure*
TYClass_YQQueryHelper::FindTableStructure(TYClass_Database* Database, const QString& TableName,
                                          TYQ_DetectTableStructureOptions Options, QString* DisplayName,
                                          QString* DataTypeDesc)
{
    // Cleared before the first return, so a failed search cannot leave names of an earlier call
    // behind.
    if (DisplayName) DisplayName->clear();
    if (DataTypeDesc) DataTypeDesc->clear();
    if (!Database) return nullptr;
    // The trimmed upper-case name, with its owner if one is given, is also the cache key.
    // Spellings that differ only in case share one entry, while the same table under two owners
    // gets two.
    const QString name = TableName.trimmed().toUpper();
    if (name.isEmpty()) return nullptr;
    const TYClass_ObjectTypeDefinitions* defs = YQHelperDefinitions(Database);
    // Common exit for a hit: fills the display name from the structure's description, or with the
    // table name when there is no description, and passes a null structure through.
    auto found = [&](const TYClass_TableStructure* s) -> const TYClass_TableStructure* {
        if (s && DisplayName && DisplayName->isEmpty())
            *DisplayName = s->Description() ? s->Description()->DisplayNameCLDefault() : name;
        return s;
    };
    // Without long names the whole name is taken as a descriptor such as "MESREG". With long names
    // it must carry the program's prefix and a pool. A name that matches in neither way goes on to
    // the steps at the end.
    if (!(Options & DetectTableStructureOption(dtsopt_LongTableNames))) {
        if (const TYClass_TableStructure* s = YQProgramStructure(defs, name)) return found(s);
    } else {
        static const QString prefix = QStringLiteral("QUARVO");
        // The owner of a schema-qualified name does not decide.
        const QString bare = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
        if (bare.startsWith(prefix)) {
            // "DBO.QUARVO_MES_XYZTAB01" has the bare form "QUARVO_MES_XYZTAB01"; after the six
            // letters of the prefix come the pool "_MES_" (five characters) and the rest
            // "XYZTAB01".
            const QString pool = bare.mid(prefix.size(), 5);
            const QString rest = bare.mid(prefix.size() + 5);
            TYClass_TableStructure* s = nullptr;
            if (pool == QLatin1String("_LOC_") && defs && defs->FindQuarvoLOCTab(rest, s) && s)
                return found(s);
            // Second chance for this pool: the rest may also name a data, core or system
            // structure. Without definitions this is the only lookup for the pool, and it reaches
            // the system tables alone.
            if (pool == QLatin1String("_LOC_"))
                if (const TYClass_TableStructure* p = YQProgramStructure(defs, rest)) return found(p);
            if (pool == QLatin1String("_HIS_") && defs && defs->FindQuarvoHISTab(rest, s) && s)
                return found(s);
            if (pool == QLatin1String("_YLQ_") && defs && defs->FindQuarvoYLQTab(rest, s) && s)
                return found(s);
            if (pool == QLatin1String("_ADC_") && defs && defs->FindQuarvoADCTab(rest, s) && s)
                return found(s);
            if (pool == QLatin1String("_MES_")) {
                if (rest == QLatin1String("MESREG")) {
                    auto it = FStructures.find(name);
                    if (it == FStructures.end()) {
                        // If the system does not know MESREG the search ends here with null; the
                        // table is not read from the database instead.
                        const TYClass_TableStructure* reg = YQSystemStructure(QStringLiteral("MESREG"));
                        if (!reg) return nullptr;
                        // The fields of MESREGEXT are appended to a copy, since the system
                        // structure is shared and must keep its own field list. Without MESREGEXT
                        // the copy holds the plain MESREG fields.
                        auto copy = YQCopyStructure(*reg);
                        if (const TYClass_TableStructure* ext =
                                YQSystemStructure(QStringLiteral("MESREGEXT")))
                            for (int i = 0; i < ext->FieldDefs()->Count(); ++i)
                                copy->FieldDefs()->AddClassCopyToCollection(ext->FieldDefs()->Field(i));
                        it = FStructures.emplace(name, std::move(copy)).first;
                    }
                    return found(it->second.get());
                }
                const TYClass_MeasurementDescription* md = YQHelperMeasurements(Database);
                // A measurement table has exactly eight characters after the pool: three for the
                // data type and five for the kind, so "XYZTAB01" is data type "XYZ" and kind
                // "TAB01". Any other length skips the type lookup.
                const TYClass_MeasurementDataType* type =
                    (md && rest.size() == 8) ? md->DATATYPE_COMPLEX_FindDataType(rest.left(3)) : nullptr;
                if (type) {
                    const QString kind = rest.mid(3);
                    if (kind == QLatin1String("TAB01")) {
                        auto it = FStructures.find(name);
                        if (it == FStructures.end()) {
                            // The fields of this kind depend on the data type, so the structure is
                            // put together from the type's definition and kept in the cache,
                            // without reading the table itself.
                            auto s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
                            s->Description()->SetTab_Desc(rest);
                            s->Description()->SetDisplayNameCLDefault(name);
                            type->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_tab01, s->FieldDefs());
                            it = FStructures.emplace(name, std::move(s)).first;
                            FDataTypes.insert(name, rest.left(3));
                        }
                        // Set for the TAB01 kind alone. Callers take an empty data type as "not a
                        // measurement data table", which decides prefixes, filters and the sign
                        // rule of the fields.
                        if (DataTypeDesc) *DataTypeDesc = rest.left(3);
                        // The shown name comes from the data type, not from the cached structure,
                        // whose description carries the full table name.
                        if (DisplayName) *DisplayName = type->DisplayNameCLDefault();
                        return it->second.get();
                    }
                    // These three kinds have the same columns for every data type, so one system
                    // structure serves them all and nothing is cached. An unknown kind leaves the
                    // pointer null and the search goes on.
                    const char* system = kind == QLatin1String("VAL01")   ? "LDMVAL"
                                         : kind == QLatin1String("TXT01") ? "LDMTXT"
                                         : kind == QLatin1String("DAT01") ? "LDMDAT"
                                                                          : nullptr;
                    if (system)
                        if (const TYClass_TableStructure* p = YQSystemStructure(QLatin1String(system)))
                            return found(p);
                }
            }
            if (pool == QLatin1String("_SYS_")) {
                auto it = FStructures.find(name);
                // The database hands over a new structure, so it is put in the cache to keep it
                // alive after the return. A null answer is not stored, and the next call asks
                // again.
                if (it == FStructures.end())
                    if (QuarvoPtr<TYClass_TableStructure> own = Database->DatabaseSystemStructure(rest))
                        it = FStructures.emplace(name, std::move(own)).first;
                if (it != FStructures.end()) return found(it->second.get());
            }
        }
    }
    // With this option an unknown name ends here, before the connection is touched.
    if (Options & DetectTableStructureOption(dtsopt_DetectQuarvoTablesOnly)) return nullptr;
    // A table outside the program's schema: read once.
    auto it = FStructures.find(name);
    if (it == FStructures.end()) {
        TYDOBASDatabase* link = Database->YDODatabase();
        if (!link || !link->FIsOpen()) return nullptr;
        auto s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        // The name must pass the check before it reaches the database. An error from the check or
        // from the read counts as "table not known"; nothing is cached then, so a later call tries
        // again.
        try {
            YQ_CheckTableName(name);
            TYDO_TabStructureOptions o = 0;
            if (Options & DetectTableStructureOption(dtsopt_DetectExternalTimeStampFields))
                o |= TabStructureOption(ctsopt_DetectTimeStamps);
            link->CreateTabStructureFromTable(TableName.trimmed(), s.get(), o);
        } catch (const EQuarvoError&) {
            return nullptr;
        }
        // A read that yields no fields is treated like a missing table and is not cached either.
        if (s->FieldDefs()->Count() == 0) return nullptr;
        s->Description()->SetDisplayNameCLDefault(name);
        it = FStructures.emplace(name, std::move(s)).first;
    }
    if (DisplayName) *DisplayName = name;
    return it->second.get();
}

// Cuts the name at its first dot: "LOCREG.PRJID" asks table LOCREG for field PRJID. A name without
// a dot, or with nothing before it, gives null.
const TYClass_FieldDef* TYClass_YQQueryHelper::FieldDefNeeded(TYClass_Database* Database,
                                                              const QString& TableField,
                                                              TYQ_DetectTableStructureOptions Options)
{
    const qsizetype dot = TableField.indexOf(QLatin1Char('.'));
    if (dot <= 0) return nullptr;
    const TYClass_TableStructure* s = FindTableStructure(Database, TableField.left(dot), Options);
    return s ? s->FieldDefs()->FindFieldDef(TableField.mid(dot + 1)) : nullptr;
}

// A field may be wrapped in a function; the query takes it apart first and the inner name is
// looked up. IsFieldFunction is set even when the field is then not found.
const TYClass_FieldDef* TYClass_YQQueryHelper::FieldDefNeeded(TYClass_Database* Database,
                                                              const TYClass_YQSingleQuery& Query,
                                                              const QString& FieldName, bool* IsFieldFunction)
{
    QString field;
    const bool function = Query.CheckFieldFunction(FieldName, field);
    if (IsFieldFunction) *IsFieldFunction = function;
    return FieldDefNeeded(Database, field, Query.DetectTableStructureOptions());
}

// Searches the tables in list order and the first hit wins. With a table part, "B.X" over the
// tables A and B skips A and asks B only. The output names are written on a hit alone, so a caller
// may retry with the same variables.
const TYClass_FieldDef* TYClass_YQQueryHelper::FindFieldInQueryTables(
    TYClass_Database* Database, const QString& FieldName, const QStringList& Tables,
    TYQ_DetectTableStructureOptions Options, QString* TableName, QString* DataTypeDesc)
{
    const qsizetype dot = FieldName.indexOf(QLatin1Char('.'));
    const QString tablePart = dot >= 0 ? FieldName.left(dot) : QString();
    const QString field = dot >= 0 ? FieldName.mid(dot + 1) : FieldName;
    for (const QString& t : Tables) {
        if (!tablePart.isEmpty() && tablePart.compare(t, Qt::CaseInsensitive) != 0) continue;
        QString dataType;
        const TYClass_TableStructure* s = FindTableStructure(Database, t, Options, nullptr, &dataType);
        if (!s) continue;
        if (const TYClass_FieldDef* f = s->FieldDefs()->FindFieldDef(field)) {
            if (TableName) *TableName = t;
            if (DataTypeDesc) *DataTypeDesc = dataType;
            return f;
        }
    }
    return nullptr;
}

void TYClass_YQQueryHelper::MakeGoodTableStructureSQL(TYClass_Database* Database, const QStringList& Tables,
                                                      TYClass_Table& Table, TYQ_DetectTableStructureOptions)
{
    TYClass_FieldDefs* fields = Table.FieldDefs();
    // The options of the caller are not used. This fixed set accepts long names of program tables
    // only, so completing a table here never reaches the read of an outside table.
    const TYQ_DetectTableStructureOptions own = DetectTableStructureOption(dtsopt_LongTableNames) |
                                                DetectTableStructureOption(dtsopt_DetectQuarvoTablesOnly);
    for (int i = 0; i < fields->Count(); ++i) {
        TYClass_FieldDef* f = fields->Field(i);
        const QString name = f->Field_Name();
        const TYClass_FieldDef* good = nullptr;
        if (name.contains(QLatin1Char('.'))) {
            good = FieldDefNeeded(Database, name, own);
        } else {
            for (const QString& t : Tables)
                if ((good = FieldDefNeeded(Database, t + QLatin1Char('.') + name, own))) break;
        }
        // Replaces the whole definition, not just some attributes. A field that no table knows
        // keeps the definition it came with.
        if (good) f->AssignClass(good);
    }
}

void TYClass_YQQueryHelper::CompleteResultStructure(TYClass_Database* Database, TYClass_Table& Table,
                                                    const QStringList& Tables,
                                                    TYQ_DetectTableStructureOptions Options, int Modes,
                                                    const QString& SelectList, const QString& Separator)
{
    // These names are matched to the result fields by position: the first name belongs to the
    // first column, and so on.
    QStringList names;
    if (!SelectList.trimmed().isEmpty()) {
        // Each comma ends an entry, so the list must consist of plain column names. A comma inside
        // an entry would shift all names after it.
        for (const QString& n : SelectList.split(QLatin1Char(',')))
            names.append(n.trimmed());
    } else {
        // Without a select list the columns are expected as SELECT * delivers them: table after
        // table, each with its fields in order. One unknown table makes every later position
        // uncertain, so the list is dropped and the fields keep the names they were read with.
        for (const QString& t : Tables) {
            const TYClass_TableStructure* s = FindTableStructure(Database, t, Options);
            if (!s) {
                names.clear();
                break;
            }
            for (int i = 0; i < s->FieldDefs()->Count(); ++i)
                names.append(t + QLatin1Char('.') + s->FieldDefs()->Field(i)->Field_Name());
        }
    }
    TYClass_FieldDefs* fields = Table.FieldDefs();
    // Collected over all fields: one data type that uses time stamps is enough to set it.
    bool timeStampMeasurement = false;
    for (int i = 0; i < fields->Count(); ++i) {
        TYClass_FieldDef* f = fields->Field(i);
        if (i < names.size()) f->SetField_Name(names[i]);
        QString name = f->Field_Name();
        QString table, dataType;
        const TYClass_FieldDef* def =
            FindFieldInQueryTables(Database, name, Tables, Options, &table, &dataType);
        if (!def && !name.contains(QLatin1Char('.')) && i < names.size()) {
            const QString t = names[i].left(names[i].indexOf(QLatin1Char('.')));
            if (!t.isEmpty())
                def = FindFieldInQueryTables(Database, t + QLatin1Char('.') + name, Tables, Options, &table,
                                             &dataType);
        }
        QString stem;
        // A column that occurs twice can come back with a number, so "DEPTH_2" is tried again as
        // "DEPTH". This comes after the exact search, so a real field whose name ends in a number
        // is found as itself.
        if (!def && YQEndsWithIntegerSuffix(name, stem))
            def = FindFieldInQueryTables(Database, stem, Tables, Options, &table, &dataType);
        if (!def) continue;
        // The data type takes the place of the table name when there is one: with the separator
        // ":" a field VALUE of data type XYZ becomes "XYZ:VALUE", while a field of another table
        // gets that table's name in front.
        if (Modes & yqcrs_RenameFields)
            f->SetField_Name((dataType.isEmpty() ? table : dataType) + Separator + def->Field_Name());
        const bool wasDate = f->Field_Type() == QLatin1String("D");
        f->SetField_Type(wasDate && def->Field_Type() == QLatin1String("S") ? QStringLiteral("S")
                                                                            : def->Field_Type());
        f->SetField_Opt(def->Field_Opt());
        f->SetStoredLongName(def->StoredLongName());
        if (def->Field_LongLocalizeStrings() && f->Field_LongLocalizeStrings())
            f->Field_LongLocalizeStrings()->AssignClass(def->Field_LongLocalizeStrings());
        f->SetField_Dic(def->Field_Dic());
        if (!def->Field_Dic().isEmpty() && Database) {
            // Loading the dictionary is optional here. If it fails, the field keeps its dictionary
            // name and the remaining attributes are still filled.
            try {
                DICTIONARY_LoadDictionary(*Database, def->Field_Dic(), 0);
            } catch (const EQuarvoError&) {
            }
        }
        f->SetField_Grp(def->Field_Grp());
        f->SetField_Unit(def->Field_Unit());
        f->SetField_Fmt(def->Field_Fmt());
        f->SetField_Def(def->Field_Def());
        if ((Modes & yqcrs_CopyParameterViews) && def->Field_ParameterViews() && f->Field_ParameterViews())
            f->Field_ParameterViews()->AssignClass(def->Field_ParameterViews());
        // Fields outside the measurement data tables may always be negative. For fields of a data
        // type this flag is left alone, and the type is asked about time stamps instead.
        if (dataType.isEmpty()) {
            f->SetMesParamNegativeAllowed(true);
        } else if (const TYClass_MeasurementDescription* md = YQHelperMeasurements(Database)) {
            if (const TYClass_MeasurementDataType* type = md->DATATYPE_COMPLEX_FindDataType(dataType))
                timeStampMeasurement = timeStampMeasurement || type->INFO_UseTimeStamp();
        }
    }
    // Done after the loop because the sample date may stand before the first field of a data type
    // with time stamps; inside the loop the answer would not be known yet.
    if (timeStampMeasurement && Database && Database->YDODatabase()) {
        // The field is looked up by its renamed form: the schema-prefixed table name, a colon and
        // SMPDATE. It is found only if the fields carry names of that form, as renaming with ":"
        // makes them; otherwise nothing is converted.
        const QString smp =
            Database->YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("MES_MESREG")) +
            QStringLiteral(":SMPDATE");
        if (TYClass_FieldDef* f = fields->FindFieldDef(smp)) f->MES_SMPDateToTimeStamp();
    }
}

void TYClass_YQQueryHelper::ReadResultStructure(TYClass_Database* Database,
                                                const TYClass_YQSingleQuery& Query, const QString& Separator,
                                                const QString& SelectList, int Modes, TYClass_Table& Table,
                                                const QString& SelectFrom)
{
    TYQ_Statement probe;
    // The condition is never true, so the database reports the columns and no rows. It is appended
    // as it stands, so SelectFrom must end before any WHERE of its own and, as no values are
    // bound, contain no parameters.
    probe.SQL = SelectFrom + QStringLiteral(" WHERE 1=2");
    probe.Display = probe.SQL;
    // The read creates the fields and the completion then walks over them, so this order is fixed.
    // Errors of the read go to the caller.
    ReadStatement(Database, probe, Table,
                  ReadTableContentOption(rtcoo_ExpandStructure) |
                      ReadTableContentOption(rtcoo_GetStructureOnly));
    CompleteResultStructure(Database, Table, Query.Tables()->TableNames(),
                            Query.DetectTableStructureOptions(), Modes, SelectList, Separator);
}

// Learns the columns of a free SQL statement and caches them. Null means that it is refused, is
// not a SELECT, cannot be read or has no connection.
const TYClass_TableStructure* TYClass_YQQueryHelper::GetUserSQLStructure(TYClass_Database* Database,
                                                                         const TYClass_YQSingleQuery& Query)
{
    QString sql;
    try {
        sql = YQ_CheckSingleStatement(Query.CheckAlternateSQL()).trimmed();
    } catch (const EQuarvoError&) {
        return nullptr;
    }
    // A procedure or a crosstab is never run just to learn its columns.
    if (!sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) return nullptr;
    auto replace = [&](const char* Macro, const QString& By) {
        sql.replace(QLatin1String(Macro), By, Qt::CaseInsensitive);
    };
    replace("$INVID$", QString());
    replace("$PRJID$", QString());
    replace("$LOCID$", QStringLiteral("0"));
    const TYQ_SQLFragment filled = FillSampleParams(Database, sql);
    const QString owner =
        Database && Database->YDODatabase() ? Database->YDODatabase()->GetDBOwner() : QString();
    // The key is the readable statement with sample values and owner names filled in. A changed
    // statement therefore gets a new entry, while the old one stays until the cache is cleared.
    const QString key = Query.Tables()->AddDBOwnerNames(owner, filled.Display());
    auto it = FStructures.find(key);
    if (it != FStructures.end()) return it->second.get();
    if (!Database || !Database->YDODatabase()) return nullptr;
    // The statement may have its own WHERE, so the false condition cannot simply be appended. It
    // is wrapped as a derived table instead, and the alias gives that table a name.
    TYQ_SQLFragment probe(QStringLiteral("SELECT * FROM ("));
    probe += filled;
    probe += QStringLiteral(") YQ_PROBE WHERE 1=2");
    TYQ_Statement statement = MakeStatement(Database, probe);
    statement.SQL = Query.Tables()->AddDBOwnerNames(owner, statement.SQL);
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    try {
        ReadStatement(Database, statement, *table,
                      ReadTableContentOption(rtcoo_ExpandStructure) |
                          ReadTableContentOption(rtcoo_GetStructureOnly));
    } catch (const EQuarvoError&) {
        return nullptr;
    }
    // The table lives only until this method returns, so its structure is copied before it goes
    // into the cache.
    auto s = YQCopyStructure(*table->GetTableStructure());
    s->FieldDefs()->RenameDotFieldNames();
    s->Description()->SetDisplayNameCLDefault(key);
    return FStructures.emplace(key, std::move(s)).first->second.get();
}

void TYClass_YQQueryHelper::ClearExternalTableStrucs()
{
    // Ends the life of every structure kept here. Field definitions and tree nodes that point to
    // them must no longer be used afterwards; structures owned by the program's descriptions are
    // not affected.
    FStructures.clear();
    FDataTypes.clear();
    FUnitStructures.clear();
}

void TYClass_YQQueryHelper::BuildTableParameters(TYClass_Database* Database,
                                                 const TYClass_YQSingleQuery& Query, TYClass_QuarvoTree& Tree,
                                                 TLTO_BuildFieldListOptions Options,
                                                 const QString& UnitSystem)
{
    const TLTO_BuildFieldListOptions options = Options;
    auto has = [options](TLTO_BuildFieldListOption o) { return (options & BuildFieldListOption(o)) != 0; };
    auto addTable = [&](const TYClass_TableStructure* S, const QString& Shown, qint32 Image,
                        const QString& TableName, const QString& DataTypeDesc) {
        // A table without a data type is left out when only data type tables are wanted, and one
        // with a data type when these are excluded. With both options set nothing is added.
        if (DataTypeDesc.isEmpty() ? has(lbtvo_DatTypeTabsOnly) : has(lbtvo_DatTypeTabsExcluse)) return;
        const TYClass_FieldDefs* fields = S->FieldDefs();
        // The node refers to the shared structure itself, not to a copy, so a change made through
        // the node would reach the other users of that structure.
        TYClass_QuarvoTreeNode* node = Tree.AddNameDescriptorNode(nullptr, Shown, TableName, Image,
                                                                  const_cast<TYClass_TableStructure*>(S));
        if (!fields) return;
        QString prefix;
        // With both options a table QUARVO_MES_XYZTAB01 gets the prefix "XYZ", and a table without
        // a data type falls back to its table name. The delimiter option is added only when there
        // is a prefix.
        if (has(lbtvo_AppendDatTypeDesc) && !DataTypeDesc.isEmpty())
            prefix = DataTypeDesc;
        else if (has(lbtvo_AppendTabDesc))
            prefix = TableName;
        TLTO_BuildFieldListOptions fieldOptions = options;
        if (!prefix.isEmpty()) fieldOptions |= BuildFieldListOption(lbtvo_PrefixDelCharDD);
        fields->AddFieldNamesToTree(&Tree, node, prefix, fieldOptions);
    };

    // The statement has no data type, so it is skipped when only data type tables are wanted, and
    // its empty table name gives no prefix.
    if (Query.QueryType() == yqsqt_UserSQL) {
        // The result of a free statement has no table of its own.
        if (const TYClass_TableStructure* s = GetUserSQLStructure(Database, Query))
            addTable(s, Query.QueryName(), 163, QString(), QString());
        return;
    }
    const TYQ_DetectTableStructureOptions detect = Query.DetectTableStructureOptions();
    for (const QString& name : Query.Tables()->TableNames()) {
        QString shown, dataType;
        const TYClass_TableStructure* s = FindTableStructure(Database, name, detect, &shown, &dataType);
        if (!s) continue;
        if (Query.QueryType() == yqsqt_UserTemplate) {
            if (!UnitSystem.isEmpty()) {
                // The conversion changes the structure, so it works on a copy. FUnitStructures
                // keeps that copy alive for the tree node; every call adds further copies until
                // the caches are cleared.
                auto prepared = YQCopyStructure(*s);
                prepared->UNITSYSTEM_PrepareGraphicStructure(UnitSystem);
                s = prepared.get();
                FUnitStructures.push_back(std::move(prepared));
            }
        } else {
            // Other query types show the name from the structure's own description. For a TAB01
            // table that is the full table name, not the name of the data type that the lookup
            // returned.
            shown = s->Description() ? s->Description()->DisplayNameCLDefault() : QString();
        }
        if (shown.isEmpty()) shown = name;
        addTable(s, shown, s->GetImageIndex(), name, dataType);
    }
}

// ---- Running ----------------------------------------------------------------------------------

TYQ_Statement TYClass_YQQueryHelper::MakeStatement(TYClass_Database* Database, const TYQ_SQLFragment& SQL)
{
    TYQ_Statement s;
    s.SQL = SQL.SQL();
    // The parameter keys are the names of the fragment without their first character.
    for (const auto& [name, value] : SQL.Values())
        s.Params.insert(name.mid(1), value);
    TYDOBASDatabase* link = Database ? Database->YDODatabase() : nullptr;
    // Builds the text for display, with the values written as literals. What runs is the SQL text
    // with the bound values, so the format chosen here does not change the result.
    s.Display = SQL.Display([link](const QVariant& Value) {
        if (!link) return TYQ_SQLFragment::DefaultLiteral(Value);
        QString literal;
        try {
            switch (Value.typeId()) {
            case QMetaType::QDate:
                // The connection turns the date into its own literal; 5 March 2024 is handed over
                // as "05.03.2024". Date-times go the same way down to the second, and other types
                // take the default literal.
                link->YDO_FormatSQLParameter(Value.toDate().toString(QStringLiteral("dd.MM.yyyy")),
                                             quarft_Date, literal);
                return literal;
            case QMetaType::QDateTime:
                link->YDO_FormatSQLParameter(
                    Value.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), quarft_TimeStamp,
                    literal);
                return literal;
            default: return TYQ_SQLFragment::DefaultLiteral(Value);
            }
        } catch (const EQuarvoError&) {
            // A value the connection cannot format gets the default literal, so an error in the
            // display text does not stop the statement from being built.
            return TYQ_SQLFragment::DefaultLiteral(Value);
        }
    });
    return s;
}

int TYClass_YQQueryHelper::ReadStatement(TYClass_Database* Database, const TYQ_Statement& Statement,
                                         TYClass_Table& Table, TReadTableContentOptions Options)
{
    TYDOBASDatabase* link = Database ? Database->YDODatabase() : nullptr;
    // Running needs a connection object, and its absence is an error, not an empty result. Callers
    // that prefer a null result test the connection beforehand, as GetUserSQLStructure does.
    if (!link) throw EYdoInternalError(YDO_IE_NoConnectionObject);
    return link->YDO_ReadOnlyTableContent(Statement.SQL, Statement.Params, Table, Options);
}
