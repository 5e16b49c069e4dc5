/*
 * Holds one query with its tables, conditions, sort orders and result fields, and builds the
 * pieces of SQL it runs with. Names of tables and fields go into the SQL as text and are checked
 * first in the methods that build conditions, while values are added to a TYQ_SQLFragment apart
 * from the text. YQ_AddDBOwnerNames then puts the database owner before table names in a finished
 * text without touching literals or comments. The results found for a frame's object are kept by
 * object type and ID, and are handed out as copies that the caller may filter and interpret.
 */
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TY_PropertyImages.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYQ_BoundWhere.h"
#include "model/queries/object/TYQ_UserSQL.h"

#include <QSet>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_YQTable)
QUARVO_ITEMS_IMPL(TYClass_YQTable)
QUARVO_CLASS_IMPL(TYClass_YQTables)
QUARVO_ITEMS_IMPL(TYClass_YQTables)
QUARVO_CLASS_IMPL(TYClass_YQSingleQuery)
QUARVO_CLASS_IMPL(TYFrame_YQSingleQueryGraphicFrame)
QUARVO_ITEMS_IMPL(TYClass_YQSingleQuery)

namespace {

// Class number of the parent list in which query names have to differ. Under another parent the
// name checks below do nothing.
constexpr quint16 YQSingleQueriesClassID = 414;
constexpr quint16 YQPublicationSQLExecuteClassID = 1193;

// Tells what belongs to a word when table names are searched in SQL. The dot is left out on
// purpose of the scan: "T1.DEPTH" is read as two words, so "T1" can be matched on its own.
bool YQIsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('%');
}

}  // namespace

// ---- Tables ------------------------------------------------------------------------------------

void TYClass_YQTable::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YQTable::GetUserClassName() const
{
    return TableName().isEmpty() ? GetResString(3469) : TableName();
}

qint32 TYClass_YQTable::GetImageIndex() const
{
    return PR_Report;
}

// The same table class is used under different parents, so the help topic depends on where the
// table sits.
qint32 TYClass_YQTable::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return HasAsParent(YQPublicationSQLExecuteClassID) ? 10614 : 6894;
}

void TYClass_YQTables::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(6894);
}

void TYClass_YQTables::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The base call comes first, so that the settings below have the last word over whatever it
    // fills in.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_YQTable::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = 306;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.OrderImportant = false;
}

QString TYClass_YQTables::GetUserClassName() const
{
    return GetResString(1137);
}

qint32 TYClass_YQTables::GetImageIndex() const
{
    return PR_Databases;
}

// Appends to what AList already holds, so names from several table lists can be gathered;
// TableNames gives a list of its own.
void TYClass_YQTables::GetTableNames(QStringList& AList) const
{
    for (int i = 0; i < Count(); ++i)
        AList.append(TableAt(i)->TableName());
}

QStringList TYClass_YQTables::TableNames() const
{
    QStringList names;
    GetTableNames(names);
    return names;
}

// Adds the table even if the name is already in the list. A caller that wants each table once asks
// HasTable first.
TYClass_YQTable* TYClass_YQTables::AddTable(const QString& TableName)
{
    TYClass_YQTable* t = AddClassToCollection<TYClass_YQTable>();
    t->SetTableName(TableName);
    return t;
}

void TYClass_YQTables::AddTables(const QStringList& List)
{
    for (const QString& name : List)
        AddTable(name);
}

// Tables "A" and "B" give "A.*,B.*", and no tables give an empty text. The names become part of
// the SQL as they stand, so each is checked before it is used.
QString TYClass_YQTables::TablesSelectAll() const
{
    QStringList items;
    for (int i = 0; i < Count(); ++i) {
        const QString name = TableAt(i)->TableName();
        YQ_CheckTableName(name);
        items.append(name + QStringLiteral(".*"));
    }
    return items.join(QLatin1Char(','));
}

bool TYClass_YQTables::HasTable(const QString& TableName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TableAt(i)->TableName().compare(TableName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Finds the table that holds the measurements of a type. With prefix "P1" and type "BH_",
// "P1_MES_BH_TAB01" leaves "BH_TAB01" after the common part: the first three characters are the
// type, the next five the kind. The prefix is compared with case, type and kind without. The first
// match in list order is returned, and an empty text if there is none.
QString TYClass_YQTables::GetFullMESTableName(const QString& ATableSetPrefix, const QString& AInvType) const
{
    const QString prefix = ATableSetPrefix + QStringLiteral("_MES_");
    static const QStringList kinds = {QStringLiteral("TAB01"), QStringLiteral("VAL01"),
                                      QStringLiteral("TXT01"), QStringLiteral("DAT01")};
    for (int i = 0; i < Count(); ++i) {
        const QString name = TableAt(i)->TableName();
        if (!name.startsWith(prefix)) continue;
        const QString r = name.mid(prefix.size());
        if (kinds.contains(r.mid(3, 5), Qt::CaseInsensitive) &&
            r.left(3).compare(AInvType, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

QString TYClass_YQTables::AddDBOwnerNames(const QString& DBOwner, const QString& Text) const
{
    return YQ_AddDBOwnerNames(TableNames(), DBOwner, Text);
}

// Scans the text once from left to right and copies it, putting DBOwner before each whole word
// that is a table name. With owner "dbo." and table "T1", "SELECT T1.A, 'T1'" becomes "SELECT
// dbo.T1.A, 'T1'". DBOwner is set before the name as it is, so it has to bring its own dot.
QString YQ_AddDBOwnerNames(const QStringList& TableNames, const QString& DBOwner, const QString& Text)
{
    if (DBOwner.isEmpty()) return Text;
    QStringList names;
    // The matching below ignores case, so names that differ only in case would be tried twice for
    // nothing.
    for (const QString& n : TableNames)
        if (!n.isEmpty() && !names.contains(n, Qt::CaseInsensitive)) names.append(n);
    // Longest first, so that a name that begins another is tried after it.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString out;
    out.reserve(Text.size() + 32);
    const qsizetype n = Text.size();
    qsizetype i = 0;
    // Every branch moves i on by at least one character, which is what ends the loop. A new branch
    // has to keep to this.
    while (i < n) {
        const QChar c = Text[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A literal or a quoted name: copied as it stands, doubled quotes included.
            qsizetype j = i + 1;
            // A quote that is not closed takes the rest of the text with it, and nothing after it
            // gets an owner.
            while (j < n) {
                if (Text[j] == c) {
                    if (j + 1 < n && Text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            out += Text.mid(i, j - i);
            i = j;
            continue;
        }
        // A line comment is copied up to its line break; the break itself is left for the next
        // pass. Without a break the comment runs to the end of the text.
        if (c == QLatin1Char('-') && i + 1 < n && Text[i + 1] == QLatin1Char('-')) {
            qsizetype j = Text.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n;
            out += Text.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && Text[i + 1] == QLatin1Char('*')) {
            qsizetype j = Text.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += Text.mid(i, j - i);
            i = j;
            continue;
        }
        if (YQIsNameChar(c)) {
            // A word after a dot is a column or a table that already has its owner. "dbo.T1"
            // therefore stays as it is and does not get a second owner.
            const bool afterDot = i > 0 && Text[i - 1] == QLatin1Char('.');
            if (!afterDot) {
                bool replaced = false;
                for (const QString& name : names) {
                    const qsizetype end = i + name.size();
                    if (end > n ||
                        QStringView(Text).mid(i, name.size()).compare(name, Qt::CaseInsensitive) != 0)
                        continue;
                    // The name has to end where the word ends: "T1" must not match the start of
                    // "T10", but does match in "T1.A", as the dot is no name character.
                    if (end < n && YQIsNameChar(Text[end])) continue;
                    // The name is written as the table list spells it, so "t1" in the text comes
                    // out as "T1" behind the owner.
                    out += DBOwner + name;
                    i = end;
                    replaced = true;
                    break;
                }
                if (replaced) continue;
            }
            // The whole word is skipped at once. Going on by single characters would find "T1"
            // inside "XT1".
            qsizetype j = i;
            while (j < n && YQIsNameChar(Text[j]))
                ++j;
            out += Text.mid(i, j - i);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// ---- Frame-result cache ------------------------------------------------------------------------

TLoadedSingleQueryResult::TLoadedSingleQueryResult() : ResultTable(TY_Quarvo::CreateRoot<TYClass_Table>()) {}

TLoadedSingleQueryResult::~TLoadedSingleQueryResult() = default;

// Does not look for an entry with the same key. FindResult answers with the first one, so a caller
// that replaces a result has to remove the old entry before. The list takes the item over, and the
// returned pointer is only good while the item stays in it.
TLoadedSingleQueryResult* TLoadedSingleQueryResults::AddResult(quint8 ObjectType, const QString& ObjectID)
{
    QuarvoPtr<TLoadedSingleQueryResult> item(new TLoadedSingleQueryResult);
    item->ResultObjectType = ObjectType;
    item->ResultINVID = ObjectID;
    return Add(std::move(item));
}

// Type and ID both have to match, the ID with case. Null means that nothing was loaded for this
// object.
TLoadedSingleQueryResult* TLoadedSingleQueryResults::FindResult(quint8 ObjectType,
                                                                const QString& ObjectID) const
{
    for (int i = 0; i < Count(); ++i) {
        TLoadedSingleQueryResult* r = At(i);
        if (r->ResultObjectType == ObjectType && r->ResultINVID == ObjectID) return r;
    }
    return nullptr;
}

void TLoadedSingleQueryResults::ClearEmptyINVIDResults()
{
    // Goes backwards because AtFree moves the later items down by one; going forwards would skip
    // the item after each freed one.
    for (int i = Count() - 1; i >= 0; --i)
        if (At(i)->ResultINVID.isEmpty()) AtFree(i);
}

// ---- Single query ------------------------------------------------------------------------------

void TYClass_YQSingleQuery::InitProperties()
{
    inherited::InitProperties();
    // Defaults are set only for items that InitItems reports as newly created, so values that are
    // already there are not overwritten.
    const auto created = InitItems(QItems);
    if (created.Created(1)) SetQueryName(GetResString(1955));
    if (created.Created(2)) SetQueryType(yqsqt_UserTemplate);
}

void TYClass_YQSingleQuery::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(6975);
    TemplateDef()->SetHelpClassID(6898);
    TemplateDef()->TemplateJoin()->SetHelpClassID(6976);
    TemplateDef()->TemplateDestFields()->SetHelpClassID(6977);
    TemplateDef()->TemplateWhereFields()->SetHelpClassID(6978);
    Where()->SetHelpClassID(6920);
    Visuals()->SetHelpClassID(6934);
    Orders()->SetHelpClassID(6951);
    ResultFields()->SetHelpClassID(6958);
}

// Carries over the state that a copy needs while running. The results in LoadedResults are not
// taken along here, and a source of another class leaves these fields as they are.
void TYClass_YQSingleQuery::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_YQSingleQuery>(Source)) {
        ParentTemplateObjID = s->ParentTemplateObjID;
        ParentNodeType = s->ParentNodeType;
        RecCnt = s->RecCnt;
    }
}

QString TYClass_YQSingleQuery::GetUserClassName() const
{
    return QueryName().isEmpty() ? GetResString(3467) : QueryName();
}

qint32 TYClass_YQSingleQuery::GetImageIndex() const
{
    return PR_Query;
}

bool TYClass_YQSingleQuery::CollectionCompareItemID(QString& ID)
{
    ID = QueryName();
    return true;
}

// Runs once the query has its parent. Only the list with the class number above is asked to keep
// names unique; elsewhere equal names are allowed.
void TYClass_YQSingleQuery::AfterAddCollectionItem()
{
    if (ParentQuarvo && ParentQuarvo->IsClassType(YQSingleQueriesClassID))
        ParentQuarvo->NeedUniqueCollectionItemNames();
}

const TY_ClassInfo& TYClass_YQSingleQuery::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (HasAsParent(TYClass_YQFrameQueries::QClass)) return TYFrame_YQSingleQueryGraphicFrame::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

// Renames this query if another one in the list has its name, ignoring case. If "Soil" is taken it
// becomes "Soil (1)", and if that is taken too, "Soil (2)". The number is added to the full
// present name, so a taken "Soil (1)" turns into "Soil (1) (1)".
void TYClass_YQSingleQuery::CheckUniqueNames()
{
    TY_Quarvo* list = ParentQuarvo;
    if (!list || !list->IsClassType(YQSingleQueriesClassID)) return;
    QSet<QString> taken;
    // The query itself is left out; otherwise its own name would count as taken and it would be
    // renamed on every call.
    for (int i = 0; i < list->Count(); ++i)
        if (auto* other = dynamic_cast<TYClass_YQSingleQuery*>(list->AtQuarvo(i)); other && other != this)
            taken.insert(other->QueryName().toCaseFolded());
    const QString name = QueryName();
    if (!taken.contains(name.toCaseFolded())) return;
    // There are only finitely many taken names, so a free number is found at the latest one step
    // after their count.
    for (int n = 1;; ++n) {
        const QString candidate = name + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
        if (!taken.contains(candidate.toCaseFolded())) {
            SetQueryName(candidate);
            return;
        }
    }
}

// Shows only the parts that matter for the kind of query. SQL written by the user brings its own
// conditions and orders, so those nodes are left out for it, and while a method is being built the
// tables and the template definition are not offered either.
void TYClass_YQSingleQuery::TreeViewUI_CreateChildNodes()
{
    const bool userSQL = QueryType() == yqsqt_UserSQL;
    if (YOMBuildMethod) {
        if (!userSQL) TreeViewUI_AddChildClass(Where());
        TreeViewUI_AddChildClass(Visuals());
        if (!userSQL) {
            TreeViewUI_AddChildClass(Orders());
            TreeViewUI_AddChildClass(ResultFields());
        }
        return;
    }
    TreeViewUI_AddChildClass(Tables());
    if (userSQL) {
        TreeViewUI_AddChildClass(UserSQL());
        return;
    }
    TreeViewUI_AddChildClass(TemplateDef());
    TreeViewUI_AddChildClass(Where());
    // A query that belongs to a frame gets no node for its visuals.
    if (!YQ_IsInFrameQueries(*this)) TreeViewUI_AddChildClass(Visuals());
    TreeViewUI_AddChildClass(Orders());
    TreeViewUI_AddChildClass(ResultFields());
}

// The option names are bit positions, not masks, so each has to be shifted before it is added to
// the set.
TYQ_DetectTableStructureOptions TYClass_YQSingleQuery::DetectTableStructureOptions() const
{
    TYQ_DetectTableStructureOptions o = 0;
    if (QueryType() == yqsqt_UserSQL || QueryType() == yqsqt_UserTemplate) o |= 1u << dtsopt_LongTableNames;
    if (DetectDateTimeFields()) o |= 1u << dtsopt_DetectExternalTimeStampFields;
    return o;
}

// Limits every table to one project and ties the tables together by location. For tables A and B
// it gives "(A.PRJ_ID = value) AND (B.PRJ_ID = value) AND (A.LOCID = B.LOCID)", with the project
// ID added as a value each time. A single table gets only its project term, and an empty list
// gives an empty fragment.
TYQ_SQLFragment TYClass_YQSingleQuery::GetProjectJoinedWhere(const QString& ProjectID,
                                                             const QStringList& TabList) const
{
    YQ_CheckProjectID(ProjectID);
    TYQ_SQLFragment a;
    for (int i = 0; i < TabList.size(); ++i) {
        YQ_CheckTableName(TabList[i]);
        if (i > 0) a += QStringLiteral(" AND ");
        a += QLatin1Char('(') + TabList[i] + QStringLiteral(".PRJ_ID = ");
        a.AppendValue(ProjectID);
        a += QStringLiteral(")");
    }
    QStringList b;
    // Each further table is joined to the first, not to the one before it, so three tables need
    // two terms.
    for (int i = 1; i < TabList.size(); ++i)
        b.append(QLatin1Char('(') + TabList[0] + QStringLiteral(".LOCID = ") + TabList[i] +
                 QStringLiteral(".LOCID)"));
    if (!b.isEmpty()) {
        if (!a.IsEmpty()) a += QStringLiteral(" AND ");
        a += b.join(QStringLiteral(" AND "));
    }
    return a;
}

// Ties the tables together across all projects. Location numbers repeat from project to project,
// so PRJ_ID has to be compared along with LOCID; GetProjectJoinedWhere can do without that because
// it fixes the project. Fewer than two tables need no join and give an empty text.
QString TYClass_YQSingleQuery::GetDatabaseJoinedWhere(const QStringList& TabList) const
{
    if (TabList.size() < 2) return {};
    for (const QString& t : TabList)
        YQ_CheckTableName(t);
    QStringList pairs;
    const QString& t0 = TabList[0];
    for (int i = 1; i < TabList.size(); ++i)
        pairs.append(QLatin1Char('(') + t0 + QStringLiteral(".PRJ_ID = ") + TabList[i] +
                     QStringLiteral(".PRJ_ID) AND (") + t0 + QStringLiteral(".LOCID = ") + TabList[i] +
                     QStringLiteral(".LOCID)"));
    return pairs.join(QStringLiteral(" AND "));
}

// Joins the query's own conditions to those passed in, and sets the "AND" only if both sides have
// something, so no text starts or ends with it. ExistWhere gets no brackets here: a caller whose
// condition has an OR at the top level has to bracket it.
TYQ_SQLFragment TYClass_YQSingleQuery::AppendWhere(const TYQ_SQLFragment& ExistWhere,
                                                   TYQ_QueryBuildSQLOptions Options) const
{
    const TYQ_SQLFragment own = YQ_GetBoundWhereClausel(*Where(), Options);
    if (own.IsEmpty()) return ExistWhere;
    if (ExistWhere.IsEmpty()) return own;
    TYQ_SQLFragment s = ExistWhere;
    s += QStringLiteral(" AND ");
    s += own;
    return s;
}

// The query's orders come first and the visuals sort within them. The overload with a field list
// puts the visuals first, so the two are not interchangeable.
QString TYClass_YQSingleQuery::GetVisualAndOrderOrderBy(bool ForYOM) const
{
    QString s = Orders()->GetOrderBy(ForYOM);
    const QString visuals = Visuals()->GetOrderBy();
    if (!visuals.isEmpty()) s += (s.isEmpty() ? QString() : QStringLiteral(", ")) + visuals;
    return s;
}

QString TYClass_YQSingleQuery::GetVisualAndOrderOrderBy(bool ForYOM, const QStringList& AFieldList) const
{
    QString s = Visuals()->GetOrderBy(AFieldList);
    const QString orders = Orders()->GetOrderBy(ForYOM, AFieldList);
    if (!orders.isEmpty()) s += (s.isEmpty() ? QString() : QStringLiteral(", ")) + orders;
    return s;
}

// Without any order of its own the query is sorted by a key of the first table: INVID for
// measuring points, LOCID for everything else. The text starts with a blank so that it can be put
// straight behind a statement.
QString TYClass_YQSingleQuery::GetOrderBy(TYQ_QueryResultType ResultType, const QStringList& TabList) const
{
    QString list = GetVisualAndOrderOrderBy(true);
    if (list.isEmpty() && !TabList.isEmpty())
        list = TabList[0] + (ResultType == yqqrt_mes ? QStringLiteral(".INVID") : QStringLiteral(".LOCID"));
    return QStringLiteral(" ORDER BY ") + list;
}

// Builds the condition that ties a template to the object it is opened on. A project node needs
// the project term, a location both project and number, since the number alone repeats between
// projects, and a measuring point just its full ident. For a location node on "P000010007BH_001"
// the values are "P00001" and 7. Other node types give an empty fragment. As a preview it shows
// placeholders and does not read ATemplateObjID.
TYQ_SQLFragment TYClass_YQSingleQuery::GetUserTemplateObjIDWhere(TYQ_QueryParentNodeType NodeType,
                                                                 const QString& ATemplateObjID,
                                                                 bool AsPreview) const
{
    const TYClass_YQTemplateWhereFields* w = TemplateDef()->TemplateWhereFields();
    auto projectTerm = [&] {
        YQ_CheckFieldName(w->WherePRJIDField());
        TYQ_SQLFragment s(QLatin1Char('(') + w->WherePRJIDField() + QStringLiteral(" = "));
        if (AsPreview) {
            // The placeholder stands in quotes here because the project ID is text; $LOCID below
            // has none because it is a number.
            s += QStringLiteral("'$PRJID'");
        } else {
            const QString prj = TQuarvoInvid::ProjectOf(ATemplateObjID);
            YQ_CheckProjectID(prj);
            s.AppendValue(prj);
        }
        s += QStringLiteral(")");
        return s;
    };
    auto locationTerm = [&] {
        YQ_CheckFieldName(w->WhereLOCIDField());
        TYQ_SQLFragment s(QLatin1Char('(') + w->WhereLOCIDField() + QStringLiteral(" = "));
        if (AsPreview) {
            s += QStringLiteral("$LOCID");
        } else {
            // The number is read from the digits in the ident and compared as a number, so "0007"
            // becomes 7. An ident without readable digits raises 5931 instead of yielding a
            // condition on location 0.
            qint32 location = 0;
            if (!TQuarvoInvid::TryLocationDigitsOf(ATemplateObjID, location))
                throw EQuarvoError::CreateResFmt(5931, {ATemplateObjID});
            s.AppendValue(qlonglong(location));
        }
        s += QStringLiteral(")");
        return s;
    };
    switch (NodeType) {
    case yqqn_Project:
    case yqqn_ProjectQueries: return projectTerm();
    case yqqn_Location: {
        TYQ_SQLFragment s = projectTerm();
        s += QStringLiteral(" AND ");
        s += locationTerm();
        return s;
    }
    case yqqn_Mespoint: {
        YQ_CheckFieldName(w->WhereINVIDField());
        TYQ_SQLFragment s(QLatin1Char('(') + w->WhereINVIDField() + QStringLiteral(" = "));
        if (AsPreview) {
            s += QStringLiteral("'$INVID'");
        } else {
            YQ_CheckObjectID(ATemplateObjID);
            s.AppendValue(ATemplateObjID);
        }
        s += QStringLiteral(")");
        return s;
    }
    default: return {};
    }
}

void TYClass_YQSingleQuery::GetVisualSelectList(QStringList& List) const
{
    Visuals()->AddToSelectList(List);
    if (Where()->UseExtendedSyntax()) Where()->AddToSelectList(List);
}

// Adds four entries of the form "SELECT=...", FROM, WHERE and ORDER BY, in this order and even if
// their text is empty. For queries other than user templates neither Items nor BoundWhere is
// touched.
void TYClass_YQSingleQuery::GetTemplateSQLParams(const QString& DBOwner, QStringList& Items,
                                                 TYQ_SQLFragment* BoundWhere)
{
    if (QueryType() != yqsqt_UserTemplate) return;
    // The conditions are checked before anything is added, so a failure here leaves Items as the
    // caller passed them.
    Where()->CheckFinalConditions();
    const QStringList tables = Tables()->TableNames();
    const TYQ_SQLFragment where = AppendWhere(TYQ_SQLFragment(), QueryBuildSQLOption(qbusqlo_Execute));
    if (BoundWhere) {
        *BoundWhere = TYQ_SQLFragment();
        // Only the text around the values carries table names.
        BoundWhere->Append(where);
    }
    Items.append(QStringLiteral("SELECT=") +
                 YQ_AddDBOwnerNames(tables, DBOwner, Tables()->TablesSelectAll()));
    Items.append(QStringLiteral("FROM=") +
                 YQ_AddDBOwnerNames(tables, DBOwner, TemplateDef()->TemplateJoin()->From()));
    Items.append(QStringLiteral("WHERE=") + YQ_AddDBOwnerNames(tables, DBOwner, where.Display()));
    Items.append(QStringLiteral("ORDER BY=") +
                 YQ_AddDBOwnerNames(tables, DBOwner, GetVisualAndOrderOrderBy(false)));
}

// Returns the user's SQL if it begins with one of the three words, in any case. The text is not
// trimmed, so a leading blank or comment is refused as well. A refused text is logged before the
// error is raised, as the error itself does not carry it.
QString TYClass_YQSingleQuery::CheckAlternateSQL() const
{
    const QString sql = UserSQL()->SQL();
    for (QLatin1StringView word :
         {QLatin1StringView("SELECT"), QLatin1StringView("EXEC"), QLatin1StringView("TRANSFORM")})
        if (sql.startsWith(word, Qt::CaseInsensitive)) return sql;
    YQ_LogRefusedUserSQL(sql, QStringLiteral("no SELECT, EXEC or TRANSFORM"));
    throw EQuarvoError::CreateRes(2566);
}

void TYClass_YQSingleQuery::ChangeQueryPrjID(const QString& OldPrjID, const QString& NewPrjID)
{
    if (OldPrjID == NewPrjID || UserSQL()->SQL().isEmpty()) return;
    QString sql = UserSQL()->SQL();
    // The quotes are part of what is searched, so only a literal that is exactly the project ID
    // changes: 'P00001' is replaced, while 'P000010007BH_001' stays.
    sql.replace(QLatin1Char('\'') + OldPrjID + QLatin1Char('\''),
                QLatin1Char('\'') + NewPrjID + QLatin1Char('\''), Qt::CaseSensitive);
    UserSQL()->SetSQL(sql);
}

// Tells whether a field entry is an expression with a bracket, and takes the field out of it. With
// table "T1", "MAX(T1.DEPTH)" gives true and "T1.DEPTH"; plain "T1.DEPTH" gives false and comes
// back unchanged. An expression that names none of the tables still gives true, with AField
// holding all of it. If several tables occur, the first in the table list counts, not the first in
// the text.
bool TYClass_YQSingleQuery::CheckFieldFunction(const QString& ATabFieldName, QString& AField) const
{
    AField = ATabFieldName;
    if (!ATabFieldName.contains(QLatin1Char('('))) return false;
    // The position found in this copy is used on the original text below, so the change to upper
    // case must not alter the length.
    const QString upper = AsciiUpper(ATabFieldName);
    const TYClass_YQTables* tables = Tables();
    for (int i = 0; i < tables->Count(); ++i) {
        const QString name = AsciiUpper(tables->TableAt(i)->TableName());
        if (name.isEmpty()) continue;
        const qsizetype at = upper.indexOf(name);
        if (at < 0) continue;
        qsizetype end = at;
        // The dot is accepted here, so the scan runs on from the table name through the field and
        // stops at a bracket, comma or blank.
        while (end < ATabFieldName.size()) {
            const char16_t c = ATabFieldName[end].unicode();
            if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'.' ||
                  (c >= u'0' && c <= u'9')))
                break;
            ++end;
        }
        AField = ATabFieldName.mid(at, end - at);
        return true;
    }
    return true;
}

// Overwrites the chosen set of fields with the usual columns of one table. Any value other than
// templateFields_Where fills the destination fields, where INVID serves both as the ident and as
// the OID.
void TYClass_YQSingleQuery::SetDefaultTemplateFieldsToTable(const QString& ATableName,
                                                            TYQ_TemplateFields WhatFields)
{
    const QString t = ATableName + QLatin1Char('.');
    if (WhatFields == templateFields_Where) {
        TYClass_YQTemplateWhereFields* w = TemplateDef()->TemplateWhereFields();
        w->SetWherePRJIDField(t + QStringLiteral("PRJ_ID"));
        w->SetWhereLOCIDField(t + QStringLiteral("LOCID"));
        w->SetWhereINVIDField(t + QStringLiteral("INVID"));
    } else {
        TYClass_YQTemplateDestFields* d = TemplateDef()->TemplateDestFields();
        d->SetDestPRJIDField(t + QStringLiteral("PRJ_ID"));
        d->SetDestLOCIDField(t + QStringLiteral("LOCID"));
        d->SetDestINVIDField(t + QStringLiteral("INVID"));
        d->SetDestXCOORDField(t + QStringLiteral("XCOORD"));
        d->SetDestYCOORDField(t + QStringLiteral("YCOORD"));
        d->SetDestOIDField(t + QStringLiteral("INVID"));
        d->SetDestEPSGField(t + QStringLiteral("EPSG"));
    }
}

// Sets up a query on the location table of a table set: prefix "P1" gives "P1_LOC_LOCREG", sorted
// and shown by LONGNAME. Table, visual and result field are added to what is there, so it is meant
// for a new query; a second call would add them again.
void TYClass_YQSingleQuery::InitLocRegQuery(const QString& ATableSetPrefix)
{
    const QString table = ATableSetPrefix + QStringLiteral("_LOC_") + QStringLiteral("LOCREG");
    SetQueryType(yqsqt_UserTemplate);
    Tables()->AddTable(table);
    Visuals()->AddVisual(table + QStringLiteral(".LONGNAME"), {}, yqvs_AscSort);
    ResultFields()->AddResultField(table + QStringLiteral(".LONGNAME"));
    TemplateDef()->TemplateJoin()->SetFrom(table);
    SetDefaultTemplateFieldsToTable(table, templateFields_Where);
    SetDefaultTemplateFieldsToTable(table, templateFields_Dest);
}

// Serves a frame from the results loaded earlier and runs no query itself. ResultTable is emptied
// before the lookup, so an object without a loaded result gives an empty table and not the
// previous object's data. The order then matters: fields, records, date and time, the selections,
// and last the interpretation, which thus works on what the selections have left.
void TYClass_YQSingleQuery::GetActFrameResult(quint8 ActFrameObjectType, const QString& ActFrameObjectID,
                                              const TYClass_PreSelection* PreSelection,
                                              const QString& TableSelectionString,
                                              TSVO_InterpretationTypes Options,
                                              TYClass_Table& ResultTable) const
{
    ResultTable.ClearRecords();
    ResultTable.FieldDefs()->FreeAll();
    const TLoadedSingleQueryResult* cached = LoadedResults.FindResult(ActFrameObjectType, ActFrameObjectID);
    if (!cached) return;
    const TYClass_FieldDefs* defs = cached->ResultTable->FieldDefs();
    // The definitions are copied because ResultTable frees its own on the next call; sharing them
    // would take them away from the stored result.
    for (int i = 0; i < defs->Count(); ++i)
        ResultTable.FieldDefs()->Insert(defs->At<TY_Quarvo>(i)->CreateCopy());
    for (int i = 0; i < cached->ResultTable->RecordCount(); ++i)
        ResultTable.AddRecord(cached->ResultTable->GetRecord(i));
    if (Options & InterpretationOption(tsvo_BuildSMPDATTIM)) ResultTable.BuildSMPDATTIM();
    // The preselection is optional and null means none. Its selectors are applied one after the
    // other, before the frame's own selection text.
    if (PreSelection) {
        const TYClass_Selectors* selectors = PreSelection->Selectors();
        for (int i = 0; i < selectors->Count(); ++i)
            ResultTable.TryMakeSelection(selectors->SelectorAt(i)->Expression(), QLatin1Char('%'),
                                         QLatin1Char('_'));
    }
    ResultTable.TryMakeSelection(TableSelectionString, QLatin1Char('%'), QLatin1Char('_'));
    if (Options & InterpretationOption(tsvo_DoInterpret)) ResultTable.MakeInterpretation(Options);
}

// Adds only the field definitions, no records, and does not clear ResultTable first, so the fields
// of several queries can be gathered in one table. Without a loaded result the table stays as it
// is.
void TYClass_YQSingleQuery::AddActResultStructure(quint8 ActFrameObjectType, const QString& ActFrameObjectID,
                                                  TYClass_Table& ResultTable) const
{
    const TLoadedSingleQueryResult* cached = LoadedResults.FindResult(ActFrameObjectType, ActFrameObjectID);
    if (!cached) return;
    const TYClass_FieldDefs* defs = cached->ResultTable->FieldDefs();
    for (int i = 0; i < defs->Count(); ++i)
        ResultTable.FieldDefs()->Insert(defs->At<TY_Quarvo>(i)->CreateCopy());
}
