// The SQL statement of one single query: the join forms, user SQL and user
// templates, in their bound form; and the hint of a single query.
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYQ_BoundWhere.h"
#include "model/queries/object/TYQ_UserSQL.h"

namespace {

// A null database gives null definitions, and the callers are written for that: the INVID test
// then accepts the registers alone, and BuildFromClause falls back on its own naming rule.
TYClass_ObjectTypeDefinitions* YQSQLDefinitions(TYClass_Database* Database)
{
    return Database ? ObjectTypeDefinitionsOf(*Database) : nullptr;
}

// Compares without regard to case. GetHint uses the same test to decide whether a table's fields
// come from the system structures or from the object type definitions.
bool YQIsRegisterTable(const QString& Name)
{
    return Name.compare(QLatin1String("LOCREG"), Qt::CaseInsensitive) == 0 ||
           Name.compare(QLatin1String("FILREG"), Qt::CaseInsensitive) == 0 ||
           Name.compare(QLatin1String("PRBREG"), Qt::CaseInsensitive) == 0;
}

// A table whose rows carry an INVID: the registers, or a core table of
// kind 6, 8 or 9 of the object types.
bool YQCarriesINVID(const TYClass_ObjectTypeDefinitions* Defs, const QString& Name)
{
    // The registers are answered before the definitions are looked at, so they are recognised even
    // without a database.
    if (YQIsRegisterTable(Name)) return true;
    if (!Defs) return false;
    const TYClass_TableStructure* s = Defs->FindDefinitionsCoreStructure(Name);
    if (!s || !s->Description()) return false;
    const int kind = s->Description()->Tab_Type();
    return kind == 6 || kind == 8 || kind == 9;
}

// Drops empty items before joining, so that an empty visual leaves no dangling comma: "A", "" and
// "B" give "A, B".
QString YQJoinItems(const QStringList& Items)
{
    QStringList kept;
    for (const QString& i : Items)
        if (!i.isEmpty()) kept.append(i);
    return kept.join(QStringLiteral(", "));
}

// Gives an empty name when there is no database or it has no link; the text is then handed to
// AddDBOwnerNames with that empty owner.
QString YQOwner(TYClass_Database* Database)
{
    return Database && Database->YDODatabase() ? Database->YDODatabase()->GetDBOwner() : QString();
}

}  // namespace

// Chooses the tables of a join form and their order. The order matters: BuildSelectList reads the
// key columns from the first entry, so a change here also changes which table supplies PRJ_ID,
// LOCID or INVID.
QStringList TYClass_YQQueryHelper::GetQueryTables(TYClass_Database* Database,
                                                  const TYClass_YQSingleQuery& Query,
                                                  TYQ_QueryResultType ResultType)
{
    const QStringList all = Query.Tables()->TableNames();
    QStringList list;
    // A user join may offer far more tables than it uses. Those that no condition, visual, order
    // or result field mentions are left out, since a table in the FROM list without a condition
    // would multiply the rows.
    if (Query.QueryType() == yqsqt_UserJoin) {
        for (const QString& t : all)
            if (Query.Where()->HasTable(t) || Query.Visuals()->HasTable(t) || Query.Orders()->HasTable(t) ||
                Query.ResultFields()->HasTable(t))
                list.append(t);
        // With nothing mentioned yet, the first table stays, so that the statement still has a
        // FROM entry and key columns.
        if (list.isEmpty() && !all.isEmpty()) list.append(all.first());
    } else {
        list = all;
        // The entry is removed by position, which relies on LOCREG standing first. For LOCREG, A,
        // B with no condition or visual on LOCREG the result is A, B, and A then supplies PRJ_ID
        // and LOCID.
        if (ResultType == yqqrt_loc && list.size() > 1 &&
            !(Query.Where()->HasTable(QStringLiteral("LOCREG")) ||
              Query.Visuals()->HasTable(QStringLiteral("LOCREG"))))
            list.removeFirst();
    }
    // Measurement results are keyed by INVID, so the first table that carries one is swapped to
    // the front: X, FILREG, Y becomes FILREG, X, Y. If none does, or the list is empty, error 2414
    // is thrown before the swap could use an invalid index.
    if (ResultType == yqqrt_mes) {
        const TYClass_ObjectTypeDefinitions* defs = YQSQLDefinitions(Database);
        qsizetype at = -1;
        for (qsizetype i = 0; i < list.size() && at < 0; ++i)
            if (YQCarriesINVID(defs, list[i])) at = i;
        if (at < 0) throw EQuarvoError::CreateRes(2414);
        list.swapItemsAt(0, at);
    }
    return list;
}

// Puts the key columns first and the visuals after them, so readers of the result can rely on the
// leading positions. For locations these are PRJ_ID and LOCID, or LOCID alone when Project is set;
// for measurements it is INVID.
QString TYClass_YQQueryHelper::BuildSelectList(TYClass_Database* Database, const TYClass_YQSingleQuery& Query,
                                               bool Project, TYQ_QueryResultType ResultType,
                                               QStringList* Items, TYQ_QueryBuildSQLOptions)
{
    const QStringList tables = GetQueryTables(Database, Query, ResultType);
    QStringList list;
    if (!tables.isEmpty()) {
        const QString& t0 = tables.first();
        // The name is written into the statement as text and cannot be bound as a value, hence the
        // check before its first use.
        YQ_CheckTableName(t0);
        if (ResultType == yqqrt_mes) {
            list.append(t0 + QStringLiteral(".INVID"));
        } else {
            if (!Project) list.append(t0 + QStringLiteral(".PRJ_ID"));
            list.append(t0 + QStringLiteral(".LOCID"));
        }
    }
    QStringList visuals;
    Query.GetVisualSelectList(visuals);
    // Empty visuals skip the name check because YQJoinItems leaves them out of the text anyway.
    for (const QString& v : visuals)
        if (!v.isEmpty()) YQ_CheckFieldName(v);
    list += visuals;
    if (Items) *Items = list;
    return YQJoinItems(list);
}

// Writes each table as its physical name followed by its descriptor as alias, which is what lets
// the other clauses say LOCREG.LONGNAME. Without a link, LOCREG becomes "QUARVO_LOC_LOCREG
// LOCREG". The entries are separated by commas, so the conditions that tie them together have to
// arrive through the WHERE clause.
QString TYClass_YQQueryHelper::BuildFromClause(TYClass_Database* Database, const QStringList& Tables)
{
    const TYClass_ObjectTypeDefinitions* defs = YQSQLDefinitions(Database);
    TYDOBASDatabase* link = Database ? Database->YDODatabase() : nullptr;
    QStringList entries;
    for (const QString& t : Tables) {
        YQ_CheckTableName(t);
        QString pool, table;
        if (defs) {
            defs->GetPoolAndTabVar(t, pool, table);
        } else {
            // The rule of the definitions without them: the layer-query
            // tables in their pool, every other table a location table.
            static const QHash<QString, QString> ylq = {
                {QStringLiteral("YLQEXEC"), QStringLiteral("EXECUTE")},
                {QStringLiteral("YLQDESC"), QStringLiteral("RESDESC")},
                {QStringLiteral("YLQLAYER"), QStringLiteral("LAYER")}};
            // The lookup uses upper case, but an unknown name keeps its own spelling. YLQLAYER in
            // any case gives pool YLQ_ and table LAYER, hence QUARVO_YLQ_LAYER when there is no
            // link.
            const QString upper = t.toUpper();
            pool = ylq.contains(upper) ? QStringLiteral("YLQ_") : QStringLiteral("LOC_");
            table = ylq.value(upper, t);
        }
        // A link decides the schema prefix itself; the fixed QUARVO_ prefix serves when there is
        // none.
        const QString physical =
            link ? link->YDO_GetSchemaPrefixTabName(pool + table) : QStringLiteral("QUARVO_") + pool + table;
        entries.append(physical + QLatin1Char(' ') + t);
    }
    return entries.join(QStringLiteral(", "));
}

// Adds the query's own conditions to the ones already collected. A negative RunBranch means the
// whole WHERE; otherwise the single branch with that index is used, so one query can be run branch
// by branch.
TYQ_SQLFragment TYClass_YQQueryHelper::AppendOwnWhere(const TYClass_YQSingleQuery& Query,
                                                      const TYQ_SQLFragment& Exist,
                                                      TYQ_QueryBuildSQLOptions Options) const
{
    if (RunBranch < 0) return Query.AppendWhere(Exist, Options);
    const TYQ_SQLFragment own = YQ_GetBoundBranchClausel(*Query.Where(), RunBranch, Options);
    // Either side may be empty, and AND is written between two non-empty parts only. No brackets
    // are added here, so both fragments must already be fit to stand as operands of AND.
    if (own.IsEmpty()) return Exist;
    if (Exist.IsEmpty()) return own;
    TYQ_SQLFragment s = Exist;
    s += QStringLiteral(" AND ");
    s += own;
    return s;
}

// Fills the three macros from one object ID: the whole ID, its project part and its location
// number. Macro names match in any case.
QString TYClass_YQQueryHelper::ReplaceObjectIDMacros(const QString& Text, const QString& ObjectID)
{
    static const QString inv = QStringLiteral("$INVID$"), prj = QStringLiteral("$PRJID$"),
                         loc = QStringLiteral("$LOCID$");
    // Text without a macro returns before the ID is looked at, so such a statement does not depend
    // on the ID being well formed.
    if (!Text.contains(inv, Qt::CaseInsensitive) && !Text.contains(prj, Qt::CaseInsensitive) &&
        !Text.contains(loc, Qt::CaseInsensitive))
        return Text;
    // The ID goes into SQL text: only the characters of an object ID.
    if (!ObjectID.isEmpty()) YQ_CheckObjectID(ObjectID);
    qint32 number = 0;
    const bool ok = TQuarvoInvid::TryLocationIDOf(ObjectID, number);
    QString s = Text;
    s.replace(inv, ObjectID, Qt::CaseInsensitive);
    s.replace(prj, TQuarvoInvid::ProjectOf(ObjectID), Qt::CaseInsensitive);
    // An ID without a usable location number gives 0, which keeps the SQL complete: "LOCID =
    // $LOCID$" turns into "LOCID = 0" and not into a comparison with nothing after it.
    s.replace(loc, ok && number >= 0 ? QString::number(number) : QStringLiteral("0"), Qt::CaseInsensitive);
    return s;
}

// Builds the statement from the template's stored join text and destination fields instead of the
// table list. It also writes Query.ParentNodeType, which is why Query is not const. The returned
// statement has no owner names yet; GetExecuteSQL adds them, whereas the Gis parts receive them
// here.
TYQ_SQLFragment TYClass_YQQueryHelper::GetUserTemplateSQL(TYClass_Database* Database,
                                                          TYClass_YQSingleQuery& Query, bool Project,
                                                          TYQ_QueryBuildSQLOptions Options,
                                                          TSQLGisParams* Gis, QStringList* SelectItems,
                                                          const QString& ProjectID)
{
    const TYClass_YQTemplateDef* td = Query.TemplateDef();
    const TYClass_YQTemplateDestFields* dest = td->TemplateDestFields();
    const bool noDistinct = (Options & QueryBuildSQLOption(qbusqlo_NoDistinct)) != 0;
    const bool distinct = td->YOMDistinct() && !noDistinct;
    TYClass_YQQuery* owner = YQ_OwnerQuery(Query);
    const TYQ_QueryResultType resultType = owner ? owner->QueryResultType() : yqqrt_loc;

    QStringList items;
    // The GIS form replaces the key columns and visuals by object ID, coordinates and EPSG. WKT is
    // added if the template names such a field, and INVID if it differs from the object ID, so
    // that the same column is not selected twice.
    if (Options & QueryBuildSQLOption(qbusqlo_GIS)) {
        items << dest->DestOIDField() << dest->DestXCOORDField() << dest->DestYCOORDField()
              << dest->DestEPSGField();
        if (!dest->DestWKTField().isEmpty()) items << dest->DestWKTField();
        if (dest->DestINVIDField() != dest->DestOIDField()) items << dest->DestINVIDField();
        Query.ResultFields()->AddToSelectList(items);
    } else {
        if (resultType == yqqrt_mes) {
            items << dest->DestINVIDField();
        } else {
            if (!Project) items << dest->DestPRJIDField();
            items << dest->DestLOCIDField();
        }
        Query.GetVisualSelectList(items);
        // SQL databases commonly demand that the ORDER BY fields of a SELECT DISTINCT are also
        // selected, so the order fields join the list. The test ignores the NoDistinct option,
        // which keeps the columns the same with and without it.
        if (td->YOMDistinct()) Query.Orders()->AddToSelectList(true, items);
    }
    QStringList kept;
    // SelectItems receives the filtered list, so its entries match the columns of the statement
    // position by position.
    for (const QString& i : items)
        if (!i.isEmpty()) kept.append(i);
    if (SelectItems) *SelectItems = kept;
    const QString select = kept.join(QStringLiteral(", "));
    const QString from = td->TemplateJoin()->From();

    TYQ_SQLFragment sql(QStringLiteral("SELECT "));
    if (distinct) sql += QStringLiteral("DISTINCT ");
    sql += select + QStringLiteral(" FROM ") + from;

    // The node type tells GetUserTemplateObjIDWhere what kind of object the ID stands for. A
    // system execute query takes it from its own configuration, which overrides the choice made
    // from Project.
    TYQ_QueryParentNodeType node = Project ? yqqn_ProjectQueries : yqqn_DatabaseQueries;
    if (owner && owner->QueryType() == yqyqt_SysExecute)
        node = owner->QueryConfig()->ConfigSysExecute()->ParentNodeType();
    Query.ParentNodeType = node;
    const bool preview = (Options & QueryBuildSQLOption(qbusqlo_Preview)) != 0;
    QString objectID = owner ? owner->TemplateObjID : QString();
    // The owner's TemplateObjID has priority; the project ID steps in when it is empty.
    if (objectID.isEmpty() && !ProjectID.isEmpty()) objectID = ProjectID;
    // The restriction to the object comes first and the query's own conditions are then joined to
    // it with AND.
    TYQ_SQLFragment where = Query.GetUserTemplateObjIDWhere(node, objectID, preview);
    where = AppendOwnWhere(Query, where, Options);
    if (!where.IsEmpty()) {
        sql += QStringLiteral(" WHERE ");
        sql += where;
    }
    // Hands out the clauses one by one for callers that assemble their own statement. The WHERE
    // goes through MakeStatement and is taken in its display form, because this member takes text
    // and not a bound fragment.
    if (Gis) {
        const QString owner = YQOwner(Database);
        auto owned = [&](const QString& Text) { return Query.Tables()->AddDBOwnerNames(owner, Text); };
        Gis->Select = owned((noDistinct ? QString() : QStringLiteral("DISTINCT ")) + select);
        Gis->From = owned(from);
        Gis->Where = owned(MakeStatement(Database, where).Display);
        Gis->XField = owned(dest->DestXCOORDField());
        Gis->YField = owned(dest->DestYCOORDField());
        Gis->INVIDField = owned(dest->DestINVIDField());
    }
    const QString order = Query.GetVisualAndOrderOrderBy(true);
    if (!order.isEmpty()) sql += QStringLiteral(" ") + QStringLiteral(" ORDER BY ") + order;
    return sql;
}

// Entry point for the runnable statement, with three routes: user SQL is taken as written and
// completed, a template goes through GetUserTemplateSQL, and the join forms are assembled below
// the switch.
TYQ_SQLFragment TYClass_YQQueryHelper::GetExecuteSQL(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                                                     const QString& ProjectID, TYQ_QueryResultType ResultType,
                                                     TYQ_QueryBuildSQLOptions Options)
{
    const QString owner = YQOwner(Database);
    switch (Query.QueryType()) {
    case yqsqt_UserSQL: {
        // The single-statement check sees the text as the user wrote it, before macros and owner
        // names change it.
        QString sql = YQ_CheckSingleStatement(Query.CheckAlternateSQL());
        const TYClass_YQQuery* query = YQ_OwnerQuery(Query);
        sql = ReplaceObjectIDMacros(sql, query ? query->TemplateObjID : QString());
        sql = Query.Tables()->AddDBOwnerNames(owner, sql);
        // Parameters are assigned last, on the text in its final wording, so nothing rewrites it
        // after values have been attached.
        return AssignUserSQLQueryParams(Database, Query.PortalQueryParams, sql);
    }
    case yqsqt_UserTemplate: {
        TYQ_SQLFragment sql =
            GetUserTemplateSQL(Database, Query, !ProjectID.isEmpty(), Options, nullptr, nullptr, ProjectID);
        sql.MapText([&](const QString& Text) { return Query.Tables()->AddDBOwnerNames(owner, Text); });
        return sql;
    }
    default: break;
    }
    // This one list feeds the FROM clause, the join conditions and the ORDER BY. BuildSelectList
    // derives the same list from the same arguments, and the aliases agree only as long as that
    // holds.
    const QStringList tables = GetQueryTables(Database, Query, ResultType);
    const QString select =
        BuildSelectList(Database, Query, !ProjectID.isEmpty(), ResultType, nullptr, Options);
    const QString from = BuildFromClause(Database, tables);
    // An empty project ID means a query over the whole database; the select list then includes
    // PRJ_ID for location results, since rows may come from several projects.
    TYQ_SQLFragment condition = ProjectID.isEmpty() ? TYQ_SQLFragment(Query.GetDatabaseJoinedWhere(tables))
                                                    : Query.GetProjectJoinedWhere(ProjectID, tables);
    condition = AppendOwnWhere(Query, condition, Options);
    TYQ_SQLFragment sql(QStringLiteral("SELECT ") + select + QStringLiteral(" FROM ") + from +
                        QStringLiteral(" "));
    if (!condition.IsEmpty()) {
        sql += QStringLiteral(" WHERE ");
        sql += condition;
    }
    sql += QStringLiteral(" ") + Query.GetOrderBy(ResultType, tables);
    return sql;
}

// ---- Hint -------------------------------------------------------------------------------------

QString TYClass_YQQueryHelper::GetHint(const TYClass_YQSingleQuery& Query,
                                       const TYClass_ObjectTypeDefinitions* Definitions,
                                       TYQ_QueryResultType ResultType)
{
    // User SQL has a fixed text and a template brings its own description; the rest of the method
    // composes a hint for the join forms.
    if (Query.QueryType() == yqsqt_UserSQL) return GetResString(3490);
    if (Query.QueryType() == yqsqt_UserTemplate) return Query.QueryDescription();
    const QStringList tables = Query.Tables()->TableNames();
    // value(0) yields an empty string for a query without tables, where an index access would be
    // invalid.
    const QString t0 = tables.value(0);
    QStringList lines;
    auto blank = [&] { lines.append(QString()); };
    auto item = [&](const QString& Name) { lines.append(QStringLiteral(" - ") + Name); };
    auto tableName = [&](const QString& T) { return Definitions ? Definitions->GetTableDisplayName(T) : T; };
    // Data structures are searched before core structures. If no structure is found, the loop
    // condition fails at once and the table adds no lines.
    auto fieldsOf = [&](const QString& T) {
        const TYClass_TableStructure* s = nullptr;
        if (YQIsRegisterTable(T)) {
            if (const TYClass_SystemStructures* sys = QuarvoSystemStructures())
                s = sys->GetSystemStructure(T);
        } else if (Definitions) {
            s = Definitions->FindDefinitionsDataStructure(T);
            if (!s) s = Definitions->FindDefinitionsCoreStructure(T);
        }
        for (int i = 0; s && i < s->FieldDefs()->Count(); ++i)
            lines.append(s->FieldDefs()->Field(i)->Field_Name());
    };
    auto allTypes = [&] {
        if (!Definitions || !Definitions->ObjectTypes()) return;
        const TYClass_ObjectTypes* types = Definitions->ObjectTypes();
        for (int i = 0; i < types->Count(); ++i)
            if (const auto* t = dynamic_cast<const TYClass_ObjectType*>(types->At(i)))
                item(Definitions->ObjectTypeDisplayNameUILocalized(*t));
    };
    auto coveringTypes = [&] {
        if (!Definitions) return;
        std::vector<TYClass_ObjectType*> types;
        QString text;
        Definitions->GetObjectTypesByTabList(tables, types, text);
        for (const TYClass_ObjectType* t : types)
            item(Definitions->ObjectTypeDisplayNameUILocalized(*t));
    };
    if (ResultType == yqqrt_loc) {
        if (tables.size() <= 1) {
            lines << GetResString(1961) << GetResString(1962);
            blank();
            allTypes();
            blank();
            lines << GetResString(1967);
            blank();
            lines << QStringLiteral("LOCREG");
            blank();
            lines << GetResString(1968);
            blank();
            fieldsOf(QStringLiteral("LOCREG"));
        } else if (Query.QueryType() == yqsqt_UserJoin) {
            lines << GetResString(2413);
            blank();
            for (const QString& t : tables)
                item(tableName(t));
        } else {
            // The first table is the location register and is not listed, so two tables mean one
            // item and take text 1963, while LOCREG, A, B gives two items and takes text 1965.
            lines << GetResString(tables.size() < 3 ? 1963 : 1965);
            blank();
            for (int i = 1; i < tables.size(); ++i)
                item(tableName(tables[i]));
            blank();
            lines << GetResString(1964) << GetResString(1966);
            blank();
            coveringTypes();
            blank();
            lines << GetResString(1969);
            blank();
            lines += tables;
            blank();
            lines << GetResString(1968);
            blank();
            fieldsOf(QStringLiteral("LOCREG"));
            for (int i = 1; i < tables.size(); ++i)
                fieldsOf(tables[i]);
        }
    } else {
        // For a single table there is a text for the three registers only. Another table, or none
        // at all, gives an empty hint.
        if (tables.size() <= 1) {
            const QString t = t0.toUpper();
            const int res = t == QLatin1String("FILREG")   ? 1971
                            : t == QLatin1String("PRBREG") ? 1972
                            : t == QLatin1String("LOCREG") ? 1973
                                                           : 0;
            if (res == 0) return {};
            lines << GetResString(res) << GetResString(1967) << t0 << GetResString(1968);
            fieldsOf(t0);
        } else if (Query.QueryType() == yqsqt_UserJoin) {
            lines << GetResString(2413);
            blank();
            for (int i = 1; i < tables.size(); ++i)
                item(tableName(tables[i]));
        } else {
            lines << GetResString(1965);
            blank();
            for (const QString& t : tables)
                item(tableName(t));
            blank();
            lines << GetResString(1974) << GetResString(1975);
            blank();
            coveringTypes();
            blank();
            lines << GetResString(1967);
            blank();
            lines += tables;
            blank();
            lines << GetResString(1968);
            blank();
            for (const QString& t : tables)
                fieldsOf(t);
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}
