/*
 * Runs a single query for the object shown in a graphic frame, keeps the result with the query,
 * and applies portal requests to frame queries. A request comes as "Name=Value" lines; these are
 * checked first, then turned into tables, conditions, fields and parameters of the query. Reading
 * later builds a statement from that state, or runs the user's own SQL, and then adapts the table:
 * hidden projects, register names, data sequences and unwanted fields. The Portal members of the
 * query carry the data between both halves, so parameters must be set before a result is asked
 * for, and setting them discards loaded results.
 */
#include "model/queries/object/TYClass_YQFrameQuery.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQQueryTemplates.h"
#include "model/queries/object/TYQ_UserSQL.h"

#include <QHash>
#include <QRegularExpression>

QUARVO_CLASS_IMPL(TYClass_YQFrameQuery)

namespace {

// ---- Names ------------------------------------------------------------------------------------

QString YQFrmPrefixed(TYClass_Database& Database, const QString& Table)
{
    // Without a DOBAS database the fixed prefix applies, so LOC_LOCREG becomes QUARVO_LOC_LOCREG.
    // Names built here are later compared with the table names in queries and results, so all of
    // them have to come through this one function.
    return Database.YDODatabase() ? Database.YDODatabase()->YDO_GetPrefixTabName(Table)
                                  : QStringLiteral("QUARVO_") + Table;
}

QString YQFrmOwner(TYClass_Database& Database)
{
    return Database.YDODatabase() ? Database.YDODatabase()->GetDBOwner() : QString();
}

const TYClass_ObjectTypeDefinitions* YQFrmDefinitions(TYClass_Database& Database)
{
    return ObjectTypeDefinitionsOf(Database);
}

// The prefixed table of the object type of that kind; empty when it has none.
QString YQFrmObjectTypeTable(TYClass_Database& Database, const QString& ObjectType, int Kind,
                             QString* Descriptor = nullptr)
{
    // Missing definitions, an empty object type, an unknown kind and an empty descriptor all end
    // in an empty name, which callers test for. Descriptor is written only on success; otherwise
    // the caller's string keeps its old content.
    const TYClass_ObjectTypeDefinitions* defs = YQFrmDefinitions(Database);
    QString desc;
    if (!defs || ObjectType.isEmpty() || !defs->FindObjectTypeDataStructureDesc(ObjectType, Kind, desc) ||
        desc.isEmpty())
        return {};
    if (Descriptor) *Descriptor = desc;
    return YQFrmPrefixed(Database, QStringLiteral("LOC_") + desc);
}

// The register the portal asks for with kinds 8, 9 and 10.
QString YQFrmRegisterTable(TYClass_Database& Database, int Kind)
{
    switch (Kind) {
    case 8: return YQFrmPrefixed(Database, QStringLiteral("LOC_FILREG"));
    case 9: return YQFrmPrefixed(Database, QStringLiteral("LOC_PRBREG"));
    case 10: return YQFrmPrefixed(Database, QStringLiteral("LOC_SNDREG"));
    default: return {};
    }
}

QStringList YQFrmRegisterFields(int Kind)
{
    // Every kind except 10 gets the INVID list, even one that has no register. The caller must
    // therefore make sure the kind is 8, 9 or 10 before it asks.
    if (Kind == 10) return {QStringLiteral("SNDID"), QStringLiteral("SNDNAME")};
    return {QStringLiteral("INVID"), QStringLiteral("INVZBEG"), QStringLiteral("INVZEND"),
            QStringLiteral("INVNAME")};
}

void YQFrmAddOnce(QStringList& List, const QString& Name)
{
    // The first spelling and position win: adding "t.invid" after "T.INVID" changes nothing.
    if (!List.contains(Name, Qt::CaseInsensitive)) List.append(Name);
}

int YQFrmFieldIndex(const TYClass_Table& Table, const QString& Name)
{
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        if (fields->Field(i)->Field_Name().compare(Name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// ---- Portal requests --------------------------------------------------------------------------

// The value of the first line of that name (ignoring case); Found tells a
// missing line from an empty value.
QString YQFrmLineValue(const QStringList& Lines, const QString& Name, bool* Found = nullptr)
{
    if (Found) *Found = false;
    for (const QString& line : Lines) {
        // Only the first "=" separates, so a value may contain further ones: "Param1=a=b" gives
        // "a=b". Lines without "=" are skipped, and spaces around name and value are dropped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed().compare(Name, Qt::CaseInsensitive) != 0) continue;
        if (Found) *Found = true;
        return line.mid(eq + 1).trimmed();
    }
    return {};
}

bool YQFrmReadInteger(const QString& Text, qint32& Value)
{
    // At most nine digits are accepted, so the largest value is 999999999 and toInt cannot
    // overflow 32 bits. Ten digits are refused even with leading zeros. Value is left alone on
    // failure, and callers rely on this to keep their starting value.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!integer.match(Text).hasMatch()) return false;
    Value = Text.toInt();
    return true;
}

[[noreturn]] void YQFrmRefuse(const QString& Name, const QString& Value)
{
    EQuarvoError e = EQuarvoError::CreateRes(6927);
    e.AddError(Name + QLatin1Char('=') + Value);
    throw e;
}

// What a checked request asks for.
struct TYQFrmRequest {
    // Points into the caller's query collection and owns nothing. The collection must not lose
    // queries between the check and the moment the request is applied.
    TYClass_YQSingleQuery* Query = nullptr;
    QStringList Lines;
    QString ObjectType;
    // Stays empty unless the request is for measurement data; SetFrameQueriesParams tells the two
    // kinds of request apart by this.
    QString DataTypeTable;  // the measurement table of BuildMesdataQuery, prefixed
    bool DataTypeUsesTimeStamp = false;
    qint32 ObjectQueryType = 1;
    qint32 SoundingID = 1;
};

// Everything a request brings that enters a statement is checked here, before anything changes.
TYQFrmRequest YQFrmCheckRequest(TYClass_Database& Database, TYClass_YQSingleQuery& Query,
                                const QStringList& Lines)
{
    TYQFrmRequest r;
    r.Query = &Query;
    r.Lines = Lines;
    // BuildObjectQuery takes precedence over BuildMesdataQuery when both are present. With
    // neither, the request is still valid: it leaves tables and conditions as they are and brings
    // only fields and parameters.
    r.ObjectType = YQFrmLineValue(Lines, QStringLiteral("BuildObjectQuery"));
    if (r.ObjectType.isEmpty()) {
        const QString dataType = YQFrmLineValue(Lines, QStringLiteral("BuildMesdataQuery"));
        if (dataType.isEmpty()) return r;
        // The value must be exactly three letters or digits before it is looked up at all. A
        // malformed code, an unknown one and a missing measurement description all leave type null
        // and are refused in the same way.
        static const QRegularExpression descriptor(QStringLiteral("^[A-Za-z0-9]{3}$"));
        const auto* description = MeasurementDescriptionOf(Database);
        const TYClass_MeasurementDataType* type = description && descriptor.match(dataType).hasMatch()
                                                      ? description->DATATYPE_COMPLEX_FindDataType(dataType)
                                                      : nullptr;
        if (!type) YQFrmRefuse(QStringLiteral("BuildMesdataQuery"), dataType);
        const QString ext = YQFrmLineValue(Lines, QStringLiteral("QueryExt"));
        // The extension becomes part of a table name, and a name cannot be passed as a bound
        // value, so its characters are limited here. An empty extension is allowed and selects the
        // data type's standard table.
        static const QRegularExpression extension(QStringLiteral("^[A-Za-z0-9_]{1,30}$"));
        if (!ext.isEmpty() && !extension.match(ext).hasMatch()) YQFrmRefuse(QStringLiteral("QueryExt"), ext);
        r.DataTypeTable = YQFrmPrefixed(Database, QStringLiteral("MES_") + type->INFO_TableTab01() + ext);
        // Another table of the data type must exist.
        if (!ext.isEmpty() &&
            !(Database.YDODatabase() && Database.YDODatabase()->TableInDBExists(r.DataTypeTable)))
            YQFrmRefuse(QStringLiteral("QueryExt"), ext);
        r.DataTypeUsesTimeStamp = type->INFO_UseTimeStamp();
        return r;
    }
    const TYClass_ObjectTypeDefinitions* defs = YQFrmDefinitions(Database);
    if (!defs || !defs->FindObjectType(r.ObjectType)) {
        EQuarvoError e = EQuarvoError::CreateResFmt(1612, {r.ObjectType});
        throw e;
    }
    bool found = false;
    const QString kind = YQFrmLineValue(Lines, QStringLiteral("ObjectQueryType"), &found);
    // A missing line keeps the default of 1, while a line that is present but empty or not a
    // number is refused. "ObjectQueryType=" is therefore an error, and leaving the line out is
    // not. SNDID below follows the same rule.
    if (found && !YQFrmReadInteger(kind, r.ObjectQueryType))
        YQFrmRefuse(QStringLiteral("ObjectQueryType"), kind);
    const QString sounding = YQFrmLineValue(Lines, QStringLiteral("SNDID"), &found);
    if (found && !YQFrmReadInteger(sounding, r.SoundingID)) YQFrmRefuse(QStringLiteral("SNDID"), sounding);
    return r;
}

void YQFrmSetUpMeasurementQuery(const TYQFrmRequest& R)
{
    TYClass_YQSingleQuery& q = *R.Query;
    const QString& t = R.DataTypeTable;
    // Tables, conditions and orders are emptied before they are filled, so that a second request
    // replaces the first instead of adding to it.
    q.Tables()->FreeAll();
    q.Tables()->AddTable(t);
    q.TemplateDef()->TemplateJoin()->SetFrom(t);
    q.Where()->FreeAll();
    TYClass_YQOr* branch = q.Where()->AddOr();
    // Portal parameters are matched to conditions by position, so the sequence counts: Param1 is
    // the INVID, Param2 the earliest date and Param3 the latest. A condition inserted in between
    // would shift the ones after it.
    branch->AddAnd(t + QStringLiteral(".INVID"), QStringLiteral("=:?"), true);
    branch->AddAnd(t + QStringLiteral(".SMPDATE"), QStringLiteral(">=:?"), false);
    branch->AddAnd(t + QStringLiteral(".SMPDATE"), QStringLiteral("<=:?"), false);
    q.Orders()->FreeAll();
    q.Orders()->AddOrder(t + QStringLiteral(".SMPDATE"));
    // Data types without a time stamp are also sorted by SMPTIME, as a second key, because the
    // date alone would leave the records of one day in no fixed order.
    if (!R.DataTypeUsesTimeStamp) q.Orders()->AddOrder(t + QStringLiteral(".SMPTIME"));
}

void YQFrmSetUpObjectQuery(TYClass_Database& Database, const TYQFrmRequest& R)
{
    TYClass_YQSingleQuery& q = *R.Query;
    // Set before the template is looked up, so the kind is kept even when no template is found.
    // The steps that follow the reading depend on it.
    q.PortalObjectQueryType = R.ObjectQueryType;
    // The templates are prepared in a temporary query and tree, so the user's query receives only
    // the parts copied below. Both must live until the copying is done, because t points into
    // scratch.
    auto scratch = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TYClass_YQQueryHelper::PrepareTemplates(Database, *scratch, *tree, 0);
    const QString tabDesc = YQFrmLineValue(R.Lines, QStringLiteral("TAB_DESC"));
    // A data sequence, kind 11, is reached through its sounding, so it uses the template of kind
    // 10 and ignores TAB_DESC.
    const TYClass_YQSingleQuery* t =
        R.ObjectQueryType == 11
            ? scratch->FindObjectDataQueryTemplate(R.ObjectType, QString(), 10)
            : scratch->FindObjectDataQueryTemplate(R.ObjectType, tabDesc, R.ObjectQueryType);
    // Without a template the tables, the join and the conditions of the query stay as they were.
    if (!t) return;
    q.Tables()->AssignClass(t->Tables());
    q.TemplateDef()->AssignClass(t->TemplateDef());
    q.Where()->FreeAll();
    TYClass_YQOr* branch = q.Where()->AddOr();
    const QString locreg = YQFrmPrefixed(Database, QStringLiteral("LOC_LOCREG"));
    // PRJ_ID comes first and INVID second, so the portal sends them as Param1 and Param2.
    branch->AddAnd(locreg + QStringLiteral(".PRJ_ID"), QStringLiteral("=:?"), false);
    branch->AddAnd(locreg + QStringLiteral(".INVID"), QStringLiteral("=:?"), false);
    if (R.ObjectQueryType == 11) {
        const QString sounding = YQFrmObjectTypeTable(Database, R.ObjectType, 10);
        // The ID was read as an integer: its decimal text is all the condition gets.
        branch->AddAnd(sounding.isEmpty() ? QStringLiteral("SNDID") : sounding + QStringLiteral(".SNDID"),
                       QStringLiteral("=") + QString::number(R.SoundingID), true);
    }
}

// ---- The result -------------------------------------------------------------------------------

void YQFrmCopyField(TYClass_Table& Table, int From, const QString& NewName)
{
    // The copy is appended, so the indexes of existing fields stay valid and the new field is the
    // last one. Empty values are not written to it.
    TYClass_FieldDef* copy = Table.FieldDefs()->AddClassCopyToCollection(Table.FieldDefs()->Field(From));
    copy->SetField_Name(NewName);
    const int to = Table.FieldDefs()->Count() - 1;
    for (int r = 0; r < Table.RecordCount(); ++r) {
        TYClass_Record* record = Table.GetRecord(r);
        const QString value = record->GetValue(From);
        if (!value.isEmpty()) record->SetValue(to, value);
    }
}

// Records of hidden projects go; ProjectField or INVIDField (the first six
// characters) names the project. Without either: all go when DropAllWithout.
void YQFrmDropHiddenProjects(const TYClass_UserRights& Rights, TYClass_Table& Table, int ProjectField,
                             int INVIDField, bool DropAllWithout)
{
    if (ProjectField < 0 && INVIDField < 0) {
        if (DropAllWithout) Table.ClearRecords();
        return;
    }
    // Goes from the last record to the first, because deleting a record moves those behind it, and
    // a forward loop would skip the one that takes its place.
    for (int r = Table.RecordCount() - 1; r >= 0; --r) {
        const TYClass_Record* record = Table.GetRecord(r);
        const QString project = ProjectField >= 0 ? record->GetValue(ProjectField).trimmed()
                                                  : TQuarvoInvid::ProjectOf(record->GetValue(INVIDField));
        if (Rights.IsHiddenProject(project)) Table.DeleteRecord(r);
    }
}

// A user-SQL column: the name itself or its part after the last ":".
int YQFrmColumn(const TYClass_Table& Table, const QString& Name)
{
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i) {
        const QString n = fields->Field(i)->Field_Name();
        // When there is no ":", lastIndexOf gives -1 and mid starts at 0, so the whole name is
        // compared. "PRJ_ID" and "T:PRJ_ID" both match PRJ_ID, and the first matching column wins.
        if (n.mid(n.lastIndexOf(QLatin1Char(':')) + 1).compare(Name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

}  // namespace

// ---- CurrentFrameResultNeeded -----------------------------------------------------------------

TLoadedSingleQueryResult* TYClass_YQFrameQuery::CurrentFrameResultNeeded(
    TYClass_Database& Database, TYClass_YQSingleQuery& Query, quint8 FrameObjectType,
    const QString& FrameObjectID, const QStringList* FieldList, bool Distinct, const QString& UnitSystem,
    TConvertValuesOptions ConvertOptions)
{
    const bool userSQL = Query.QueryType() == yqsqt_UserSQL;
    if (!userSQL && Query.QueryType() != yqsqt_UserTemplate) return nullptr;
    if (Query.PortalRequestRefused) return nullptr;
    // The restrictions are checked before the loaded results are searched, so a result already in
    // memory is not handed to a user who may not run the query. A query without an owner query
    // skips the check.
    if (const TYClass_YQQuery* owner = YQ_OwnerQuery(Query); owner && !owner->CheckUserRestrictions())
        return nullptr;
    // Results are found by object type and object ID only. Field list, DISTINCT and unit system
    // are not part of the key, so a caller that changes one of these for the same object must
    // clear the loaded results first.
    if (TLoadedSingleQueryResult* cached = Query.LoadedResults.FindResult(FrameObjectType, FrameObjectID))
        return cached;

    const QStringList tables = Query.Tables()->TableNames();
    const TYQ_DetectTableStructureOptions structureOptions = Query.DetectTableStructureOptions();
    const int portalKind = Query.PortalObjectQueryType;

    // The fields asked for and the fields kept.
    QStringList fields, kept;
    // The fields come from the first source that has any: the portal, then the result fields of
    // the query, then the caller's list. If all are empty, every field of the query's tables is
    // read.
    if (!Query.PortalFieldList.isEmpty()) {
        const QString registerTable = YQFrmRegisterTable(Database, portalKind);
        const QString ownTable = YQFrmObjectTypeTable(Database, Query.PortalObjectType, portalKind);
        for (const QString& raw : Query.PortalFieldList) {
            const QString name = raw.trimmed();
            if (name.isEmpty()) continue;
            const qsizetype dot = name.indexOf(QLatin1Char('.'));
            if (dot > 0) {
                kept.append(name);
                const QString table = name.left(dot);
                // The register is not read itself; its fields are taken from the table of the
                // object type. For kind 8, a request for the INVNAME of LOC_FILREG selects INVNAME
                // of that table, while kept remembers the register name. The value is copied back
                // under that name after reading.
                if (!registerTable.isEmpty() && !ownTable.isEmpty() &&
                    table.compare(registerTable, Qt::CaseInsensitive) == 0)
                    YQFrmAddOnce(fields, ownTable + name.mid(dot));
                else
                    YQFrmAddOnce(fields, name);
                continue;
            }
            QString table, dataType;
            // A name without a table is searched for in the tables of the query, and one that is
            // not found is left out without an error.
            if (!FindFieldInQueryTables(&Database, name, tables, structureOptions, &table, &dataType))
                continue;
            const QString selected = table + QLatin1Char('.') + name;
            YQFrmAddOnce(fields, selected);
            // kept is compared with the field names of the result, so a field of a measurement
            // table is remembered under its data type instead of its table name.
            kept.append(dataType.isEmpty() ? selected : dataType + QLatin1Char('.') + name);
        }
    } else if (Query.ResultFields()->Count() == 0) {
        if (FieldList) fields = *FieldList;
    } else {
        Query.ResultFields()->AddToSelectList(fields);
    }

    // The select list and ORDER BY of a template.
    QStringList items, selectedNames;
    QString orderBy;
    if (!userSQL && !fields.isEmpty()) {
        // The sort fields join the select list, because the ORDER BY text is later limited to
        // selected names, and many databases demand that a DISTINCT statement sorts only by
        // selected columns. fields is a copy, so the caller's list does not grow.
        Query.Orders()->AddToSelectList(false, fields);
        for (const QString& entry : fields) {
            try {
                const qsizetype dot = entry.indexOf(QLatin1Char('.'));
                if (dot <= 0) continue;
                QString table = entry.left(dot);
                const QString field = entry.mid(dot + 1);
                // A table part of three characters is taken as a data type and replaced by the
                // full name of the matching measurement table. If the query has none, the short
                // name stays and the next test normally drops the entry.
                if (table.size() == 3) {
                    const QString full = Query.Tables()->GetFullMESTableName(QStringLiteral("QUARVO"), table);
                    if (!full.isEmpty()) table = full;
                }
                if (!Query.Tables()->HasTable(table)) continue;
                const TYClass_TableStructure* s = FindTableStructure(&Database, table, structureOptions);
                if (!s) continue;
                // The field name comes from the table structure and not from the request, so the
                // statement uses the defined spelling. The check may throw; the catch below then
                // abandons this entry, but items added before stay.
                auto add = [&](const QString& Name) {
                    const QString item = table + QLatin1Char('.') + Name;
                    YQ_CheckFieldName(item);
                    items.append(item);
                    selectedNames.append(item);
                };
                if (field == QLatin1String("*")) {
                    for (int i = 0; i < s->FieldDefs()->Count(); ++i)
                        add(s->FieldDefs()->Field(i)->Field_Name());
                } else if (const TYClass_FieldDef* f = s->FieldDefs()->FindFieldDef(field)) {
                    add(f->Field_Name());
                }
            } catch (const EQuarvoError&) {
                // One entry that cannot be used does not stop the others.
            }
        }
        // Fields were asked for but none is usable. One field of the first table is selected, so
        // that the query does not fall back to reading every column.
        if (items.isEmpty()) {
            const TYClass_TableStructure* first =
                tables.isEmpty() ? nullptr : FindTableStructure(&Database, tables.first(), structureOptions);
            if (first && first->FieldDefs()->Count() > 0)
                items.append(tables.first() + QLatin1Char('.') + first->FieldDefs()->Field(0)->Field_Name());
        } else {
            orderBy = Query.Orders()->GetOrderBy(false, selectedNames);
            const QString visuals = Query.Visuals()->GetOrderBy(selectedNames);
            if (!visuals.isEmpty())
                orderBy += (orderBy.isEmpty() ? QString() : QStringLiteral(", ")) + visuals;
        }
    }
    // Must be taken here: further down items is also filled with all fields when nothing was asked
    // for, and could then no longer tell the two cases apart. DISTINCT and the choice of ORDER BY
    // depend on it.
    const bool explicitSelect = !items.isEmpty();

    // The result is owned here until the very end. If any step throws, it is discarded, and no
    // half-filled table is found by the next call.
    QuarvoPtr<TLoadedSingleQueryResult> result(new TLoadedSingleQueryResult);
    result->ResultObjectType = FrameObjectType;
    result->ResultINVID = FrameObjectID;
    TYClass_Table& table = *result->ResultTable;
    ApplyStoredParamValues(&Database, Query, ParamsSourceOption(tsqps_DefaultValue));
    Query.Where()->CheckFinalConditions();

    const QString owner = YQFrmOwner(Database);
    // Owner names are added before the object ID is put in, so an ID that happens to contain a
    // table name is not changed by it.
    auto finish = [&](TYQ_SQLFragment& Sql) {
        Sql.MapText([&](const QString& Text) {
            return ReplaceObjectIDMacros(Query.Tables()->AddDBOwnerNames(owner, Text), FrameObjectID);
        });
    };

    if (userSQL) {
        QString sql = YQ_CheckSingleStatement(Query.CheckAlternateSQL());
        sql = ReplaceObjectIDMacros(sql, FrameObjectID);
        TYQ_SQLFragment statement = Query.PortalQueryParams.isEmpty()
                                        ? TYQ_SQLFragment(sql)
                                        : AssignUserSQLQueryParams(&Database, Query.PortalQueryParams, sql);
        statement.MapText([&](const QString& Text) { return Query.Tables()->AddDBOwnerNames(owner, Text); });
        // The columns of a user's statement are unknown until it has run, so the table takes its
        // structure from the result.
        TReadTableContentOptions options = ReadTableContentOption(rtcoo_ExpandStructure);
        if (Query.DetectDateTimeFields()) options |= ReadTableContentOption(rtcoo_DetectDateTimeFields);
        const TYQ_Statement s = MakeStatement(&Database, statement);
        // Stored before reading, so that the text is still available when the statement fails.
        Query.LastExecuteSQL = s.Display;
        ReadStatement(&Database, s, table, options);
        table.FieldDefs()->RenameDotFieldNames();
    } else {
        // The columns carry positional names, so that equal field names of
        // two tables stay apart; the fields take their own names after reading.
        if (!explicitSelect) {
            for (const QString& t : tables) {
                const TYClass_TableStructure* s = FindTableStructure(&Database, t, structureOptions);
                // A single table without a known structure empties the whole list, since a partial
                // one would silently lose that table's columns. The statement then uses
                // TablesSelectAll and has no positional names.
                if (!s) {
                    items.clear();
                    break;
                }
                for (int i = 0; i < s->FieldDefs()->Count(); ++i)
                    items.append(t + QLatin1Char('.') + s->FieldDefs()->Field(i)->Field_Name());
            }
        }
        QString select;
        if (items.isEmpty()) {
            select = Query.Tables()->TablesSelectAll();
        } else {
            QStringList aliased;
            // Numbering starts at 1: the items A.INVID and B.INVID become "A.INVID AS YQF1,B.INVID
            // AS YQF2".
            for (int i = 0; i < items.size(); ++i)
                aliased.append(items[i] + QStringLiteral(" AS YQF") + QString::number(i + 1));
            select = (explicitSelect && Distinct ? QStringLiteral("DISTINCT ") : QString()) +
                     aliased.join(QLatin1Char(','));
        }
        const QString selectFrom = QStringLiteral("SELECT ") + select + QStringLiteral(" FROM ") +
                                   Query.TemplateDef()->TemplateJoin()->From();
        // The probe is a separate copy without conditions, used only to set up the result fields.
        // The real statement starts again from selectFrom and is finished once, after WHERE and
        // ORDER BY are in place.
        TYQ_SQLFragment probe(selectFrom);
        finish(probe);
        ReadResultStructure(&Database, Query, QStringLiteral(":"), items.join(QLatin1Char(',')),
                            yqcrs_RenameFields | yqcrs_CopyParameterViews, table, probe.Display());

        TYQ_SQLFragment sql(selectFrom);
        TYQ_SQLFragment condition =
            Query.GetUserTemplateObjIDWhere(Query.ParentNodeType, Query.ParentTemplateObjID, false);
        TYQ_SQLFragment frame;
        const TYClass_YQTemplateDestFields* dest = Query.TemplateDef()->TemplateDestFields();
        if (!FrameObjectID.isEmpty()) {
            // The field name is checked because it enters the statement as text; the value is
            // added through AppendValue and not pasted into the text.
            auto term = [&](const QString& Field, const QVariant& Value) {
                YQ_CheckFieldName(Field);
                TYQ_SQLFragment f(QLatin1Char('(') + Field + QStringLiteral(" = "));
                f.AppendValue(Value);
                f += QStringLiteral(")");
                return f;
            };
            if (FrameObjectType == yqfot_Location && !dest->DestPRJIDField().isEmpty() &&
                !dest->DestLOCIDField().isEmpty()) {
                // A location is matched by project and location number, so an ID without readable
                // location digits raises an error instead of reading without this condition.
                qint32 location = 0;
                if (!TQuarvoInvid::TryLocationDigitsOf(FrameObjectID, location))
                    throw EQuarvoError::CreateResFmt(5931, {FrameObjectID});
                frame = term(dest->DestPRJIDField(), TQuarvoInvid::ProjectOf(FrameObjectID));
                frame += QStringLiteral(" AND ");
                frame += term(dest->DestLOCIDField(), qlonglong(location));
            } else if (!dest->DestINVIDField().isEmpty()) {
                frame = term(dest->DestINVIDField(), FrameObjectID);
            }
        }
        if (!frame.IsEmpty()) {
            if (!condition.IsEmpty()) condition += QStringLiteral(" AND ");
            condition += frame;
        }
        condition = Query.AppendWhere(condition, QueryBuildSQLOption(qbusqlo_Execute));
        if (!condition.IsEmpty()) {
            sql += QStringLiteral(" WHERE ");
            sql += condition;
        }
        // With an explicit select list only selected fields may sort; otherwise the complete sort
        // order of the query applies.
        const QString order = explicitSelect ? orderBy : Query.GetVisualAndOrderOrderBy(false);
        if (!order.isEmpty()) sql += QStringLiteral(" ") + QStringLiteral(" ORDER BY ") + order;
        finish(sql);
        const TYQ_Statement s = MakeStatement(&Database, sql);
        Query.LastExecuteSQL = s.Display;
        if (items.isEmpty()) {
            ReadStatement(&Database, s, table, ReadTableContentOption(rtcoo_ExpandStructure));
        } else {
            // The fields already have their proper names from the structure step. They are renamed
            // to YQF1, YQF2 and so on to match the aliases while reading, then get their names
            // back by position. This needs the fields in the same order as items.
            TYClass_FieldDefs* defs = table.FieldDefs();
            QStringList names;
            for (int i = 0; i < defs->Count(); ++i) {
                names.append(defs->Field(i)->Field_Name());
                defs->Field(i)->SetField_Name(QStringLiteral("YQF") + QString::number(i + 1));
            }
            ReadStatement(&Database, s, table, 0);
            for (int i = 0; i < defs->Count() && i < names.size(); ++i)
                defs->Field(i)->SetField_Name(names[i]);
        }
        // Only template results are converted; values from a user's SQL stay as read. It runs
        // before register fields are copied, so the copies hold converted values as well.
        if (!UnitSystem.isEmpty()) table.UNITSYSTEM_ConvertValues(UnitSystem, ConvertOptions);
    }

    // Records of projects the user may not see.
    if (const TYClass_UserRights* rights = Database.UserRights();
        rights && !rights->HiddenProjects().isEmpty()) {
        // This has to run before unwanted fields are removed at the end, because the project or
        // INVID column may be one of them.
        if (userSQL) {
            YQFrmDropHiddenProjects(*rights, table, YQFrmColumn(table, QStringLiteral("PRJ_ID")),
                                    YQFrmColumn(table, QStringLiteral("INVID")), true);
        } else {
            const TYClass_YQTemplateDestFields* dest = Query.TemplateDef()->TemplateDestFields();
            // Turns a template name such as QUARVO_LOC_LOCREG.PRJ_ID into the result name
            // QUARVO_LOC_LOCREG:PRJ_ID. replace works in place, hence the copy. An empty name
            // gives -1, which stands for no column.
            auto column = [&](const QString& Field) {
                return Field.isEmpty() ? -1
                                       : YQFrmFieldIndex(table, QString(Field).replace(QLatin1Char('.'),
                                                                                       QLatin1Char(':')));
            };
            const int project = column(dest->DestPRJIDField());
            YQFrmDropHiddenProjects(*rights, table, project,
                                    project >= 0 ? -1 : column(dest->DestINVIDField()), false);
        }
    }

    // Register fields asked for under the register stay available under its name.
    if (portalKind == 8 || portalKind == 9 || portalKind == 10) {
        const QString registerTable = YQFrmRegisterTable(Database, portalKind);
        const QString ownTable = YQFrmObjectTypeTable(Database, Query.PortalObjectType, portalKind);
        if (!ownTable.isEmpty()) {
            for (const QString& f : YQFrmRegisterFields(portalKind)) {
                // With a field list only the register fields asked for are copied; without one,
                // all that the own table has. For kind 10 a field already present under the
                // register name is not added twice.
                if (!kept.isEmpty() &&
                    !kept.contains(registerTable + QLatin1Char('.') + f, Qt::CaseInsensitive))
                    continue;
                const int from = YQFrmFieldIndex(table, ownTable + QLatin1Char(':') + f);
                const QString name = registerTable + QLatin1Char(':') + f;
                if (from < 0 || (portalKind == 10 && YQFrmFieldIndex(table, name) >= 0)) continue;
                YQFrmCopyField(table, from, name);
            }
        }
    }

    // A data sequence: the values of the sounding of the first record.
    if (portalKind == 11 && table.RecordCount() > 0) {
        const QString locreg = YQFrmPrefixed(Database, QStringLiteral("LOC_LOCREG"));
        QString soundingDesc;
        const QString soundingTable =
            YQFrmObjectTypeTable(Database, Query.PortalObjectType, 10, &soundingDesc);
        const int prj = YQFrmFieldIndex(table, locreg + QStringLiteral(":PRJ_ID"));
        const int loc = YQFrmFieldIndex(table, locreg + QStringLiteral(":LOCID"));
        int snd =
            soundingTable.isEmpty() ? -1 : YQFrmFieldIndex(table, soundingTable + QStringLiteral(":SNDID"));
        // The sounding number can also come back under its bare name, when the object type has no
        // sounding table to qualify it. If any of the three columns is missing, the table stays as
        // it was read.
        if (snd < 0) snd = YQFrmFieldIndex(table, QStringLiteral("SNDID"));
        if (prj >= 0 && loc >= 0 && snd >= 0) {
            const TYClass_Record* first = table.GetRecord(0);
            // Both numbers start at 0, and a value that is not an integer leaves them so.
            qint32 locID = 0, sndID = 0;
            YQFrmReadInteger(first->GetValue(loc).trimmed(), locID);
            YQFrmReadInteger(first->GetValue(snd).trimmed(), sndID);
            QString blob;
            // The values must be read before the records are cleared, because first points to a
            // record of the same table.
            Database.OBJECT_ReadDataSequenceBlob(first->GetValue(prj).trimmed(), locID, blob, soundingDesc,
                                                 sndID);
            table.ClearRecords();
            const TYClass_ObjectTypeDefinitions* defs = YQFrmDefinitions(Database);
            if (const TYClass_TableStructure* values =
                    defs ? defs->FindObjectTypeDataStructure(Query.PortalObjectType, 11, -1, false) : nullptr)
                table.FieldDefs()->AssignClass(values->FieldDefs());
            // The structure is exchanged before the values are added, so they land in the fields
            // of kind 11. The first two fields can only be removed after that, since the call
            // fills the table by the full structure.
            table.AddDataSequenceBlobString(sndID, blob);
            TQuarvoIntegerCollection firstTwo;
            firstTwo.Add(0);
            firstTwo.Add(1);
            table.RemoveFields(firstTwo);
        }
    }

    if (!kept.isEmpty()) {
        // The indexes are collected first and removed in one call; removing inside the loop would
        // shift the fields not yet looked at. Without portal fields kept is empty and every field
        // stays.
        TQuarvoIntegerCollection unwanted;
        for (int i = 0; i < table.FieldDefs()->Count(); ++i) {
            const QString name = QString(table.FieldDefs()->Field(i)->Field_Name())
                                     .replace(QLatin1Char(':'), QLatin1Char('.'));
            if (!kept.contains(name, Qt::CaseInsensitive)) unwanted.Add(i);
        }
        if (unwanted.Count() > 0) table.RemoveFields(unwanted);
    }
    // Ownership passes to the loaded results of the query. The caller must not delete the returned
    // pointer or use it after those results are cleared.
    return Query.LoadedResults.Add(std::move(result));
}

// ---- SetFrameQueriesParams --------------------------------------------------------------------

void TYClass_YQFrameQuery::SetFrameQueriesParams(TYClass_Database& Database,
                                                 TYClass_YQFrameQueries& FrameQueries,
                                                 const TYQ_PortalQueries* PortalQueries)
{
    SetFrameQueriesParams(Database, *FrameQueries.Queries(), PortalQueries);
}

void TYClass_YQFrameQuery::SetFrameQueriesParams(TYClass_Database& Database, TYClass_YQSingleQueries& Queries,
                                                 const TYQ_PortalQueries* PortalQueries)
{
    TYClass_YQSingleQueries* queries = &Queries;
    if (PortalQueries) {
        // All requests are checked before the first one is applied, so a refusal here leaves the
        // tables, conditions and parameters of every query unchanged. Requests for unknown query
        // names are ignored.
        QList<TYQFrmRequest> requests;
        for (const TYQ_PortalQuery& p : *PortalQueries) {
            TYClass_YQSingleQuery* q = queries->FindQuery(p.QueryName);
            if (!q) continue;
            try {
                requests.append(YQFrmCheckRequest(Database, *q, p.Lines));
            } catch (const EQuarvoError&) {
                // The flag makes CurrentFrameResultNeeded return null for this query until a later
                // request is accepted. Without it the query would run with its former parameters
                // and show data that was not asked for.
                q->PortalRequestRefused = true;
                q->ClearLoadedResults();
                throw;
            }
        }
        for (const TYQFrmRequest& r : requests) {
            TYClass_YQSingleQuery& q = *r.Query;
            q.PortalRequestRefused = false;
            // -1 matches none of the special kinds, so the effects of an earlier object request
            // end here unless YQFrmSetUpObjectQuery sets a new kind.
            q.PortalObjectQueryType = -1;
            q.PortalObjectType = r.ObjectType;
            if (!r.DataTypeTable.isEmpty())
                YQFrmSetUpMeasurementQuery(r);
            else if (!r.ObjectType.isEmpty())
                YQFrmSetUpObjectQuery(Database, r);

            q.PortalFieldList.clear();
            for (const QString& line : r.Lines) {
                const qsizetype eq = line.indexOf(QLatin1Char('='));
                // Any name that starts with "Fld" counts, and the fields keep the order of their
                // lines; a number in the name is not evaluated.
                if (eq > 0 && line.left(eq).trimmed().startsWith(QLatin1String("Fld"), Qt::CaseInsensitive)) {
                    const QString value = line.mid(eq + 1).trimmed();
                    if (!value.isEmpty()) q.PortalFieldList.append(value);
                }
            }

            q.Where()->ClearParams();
            int n = 0;
            for (int o = 0; o < q.Where()->Count(); ++o) {
                const TYClass_YQAnds* ands = q.Where()->OrAt(o)->Ands();
                for (int a = 0; a < ands->Count(); ++a) {
                    TYClass_YQAnd* and_ = ands->AndAt(a);
                    // Starts again from the stored condition, so that no value of an earlier
                    // request remains in it.
                    and_->FinalCondition = and_->Condition();
                    if (!and_->IsParam()) continue;
                    const QString value =
                        YQFrmLineValue(r.Lines, QStringLiteral("Param") + QString::number(++n));
                    if (value.isEmpty()) continue;
                    QString sqlForm, displayForm;
                    if (Database.YDODatabase()) {
                        try {
                            Database.YDODatabase()->YDO_FormatPortalParameter(
                                value, GetParamFieldType(&Database, q, and_->FieldName()), sqlForm,
                                displayForm);
                        } catch (...) {
                            // A number or date that is none: the query reads nothing.
                            q.PortalRequestRefused = true;
                            q.ClearLoadedResults();
                            throw;
                        }
                    } else {
                        // Without a database there is no formatting by field type, and the value
                        // becomes a default literal.
                        sqlForm = TYQ_SQLFragment::DefaultLiteral(value);
                        displayForm = value;
                    }
                    // The display form is kept for showing, while only the SQL form goes into the
                    // condition.
                    and_->RuntimeParam = displayForm;
                    and_->SetFinalConditionParam(sqlForm);
                }
            }
            if (q.QueryType() == yqsqt_UserSQL && !r.Lines.isEmpty()) q.PortalQueryParams = r.Lines;
            // New parameters give new results.
            q.ClearLoadedResults();
        }
    }
    // Runs for every query, including those without a request and when there are no portal queries
    // at all.
    for (int i = 0; i < queries->Count(); ++i)
        ApplyStoredParamValues(&Database, *queries->QueryAt(i), ParamsSourceOption(tsqps_DefaultValue));
}
