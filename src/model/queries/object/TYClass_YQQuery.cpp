/*
 * Implements the object query: its item layout, its loading and storing, and the result that a run
 * or a list of object IDs leaves in it. Result methods work on QueryResult(), whose object list
 * and project list belong together, since objects refer to projects by project ID. What many of
 * them may do depends on QueryExecuteType() and QueryType(), and for object type queries on
 * ObjectDescriptor as well. Several derived values are read from the first single query alone.
 * BeforeTGStore and AfterTGStore must be called as a pair, because the first can take the result
 * out of the item list and the second puts it back.
 */
#include "model/queries/object/TYClass_YQQuery.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/legacy/SV_ImExFilters.h"
#include "core/legacy/YQ_ObjQueries.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_YQQuery)
QUARVO_ITEMS_IMPL(TYClass_YQQuery)
QUARVO_CLASS_IMPL(TYFrame_QuerySimple)

namespace {

// Item ident under which BeforeTGStore finds the child that it takes out for a store.
constexpr quint8 YQQueryResultIdent = 7;

}  // namespace

// ---- Layout ------------------------------------------------------------------------------------

void TYClass_YQQuery::InitProperties()
{
    inherited::InitProperties();
    const auto created = InitItems(QItems);
    // Defaults are set only for items that InitItems has just created, so values already present
    // are not overwritten.
    if (created.Created(1)) SetQueryName(GetResString(1955));
    if (created.Created(2)) SetQueryType(yqyqt_User);
    // The favoured layouts and the map-layer configuration come with later
    // libraries; a stored one stays whole, in its stored place, until then.
    PlaceKeptChild(InitKeptQuarvoClass(YQFavouredQueryLayoutsClassID, 9), 10);
    // Each kept child is moved in front of the item named by the second argument of
    // PlaceKeptChild, here 13, because a newly added child may otherwise end up behind it.
    PlaceKeptChild(InitKeptQuarvoClass(YQRUZALayerConfigClassID, 11), 13);
}

// Gives null in three cases: no layouts object, no set of the wanted kind, or a set without
// entries. A caller that gets a pointer can rely on at least one entry.
TY_Quarvo* TYClass_YQQuery::FavouredLayoutsWithEntries(bool ForResults) const
{
    const IQuarvoFavouredQueryLayouts* layouts = GetFavouredQueryLayouts();
    if (!layouts) return nullptr;
    TY_Quarvo* set = ForResults ? layouts->GetResultLayouts() : layouts->GetQueryLayouts();
    return set && set->Count() > 0 ? set : nullptr;
}

void TYClass_YQQuery::PlaceKeptChild(TY_Quarvo* Child, quint8 BeforeIdent)
{
    if (!Child) return;
    const int before = IndexOf(GetObject(BeforeIdent));
    // Moves the child only if it stands behind the item it should precede. With the child at 11
    // and that item at 9, it goes to 9 and the item slides to 10. A child already in front, or a
    // missing item, changes nothing, so repeated calls do no harm.
    if (before >= 0 && IndexOf(Child) > before) MoveItem(IndexOf(Child), before);
}

void TYClass_YQQuery::InitRuntime()
{
    inherited::InitRuntime();
    // This list is held by the member and is not one of the items set up in InitProperties.
    // FindObjectDataQueryTemplate searches it.
    AllTemplates = CreateRoot<TYClass_YQSingleQueries>();
}

void TYClass_YQQuery::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // Only these two runtime members are taken over here; AllTemplates is left as it is in the
    // target.
    if (const auto* s = QuarvoCast<TYClass_YQQuery>(Source)) {
        TemplateObjID = s->TemplateObjID;
        ObjectDescriptor = s->ObjectDescriptor;
    }
}

void TYClass_YQQuery::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(7798);
    QueryConfig()->SetHelpClassID(7802);
    QueryConfig()->ConfigSysExecute()->SetHelpClassID(7806);
    QueryConfig()->ConfigYOM()->SetHelpClassID(7808);
    SingleQueries()->SetHelpClassID(7810);
    // The help of the layer configuration's method list (7826) comes with its class.
    if (TY_Quarvo* layer = RUZA_LayerConfig()) layer->SetHelpClassID(7820);
}

QString TYClass_YQQuery::GetUserClassName() const
{
    return GetResString(2384);
}

void TYClass_YQQuery::TreeViewUI_CreateChildNodes()
{
    // While the wizard is active, the configuration and the single queries get no nodes, and only
    // the nodes after this block appear.
    if (!QueryWizzardActive) {
        // With SortID 0 the first single query stands directly under this node, without the
        // configuration and list levels in between; an empty list then adds nothing.
        if (QueryConfig()->SortID == 0) {
            if (TYClass_YQSingleQuery* first = FirstSingleQuery()) TreeViewUI_AddChildClass(first);
        } else {
            TreeViewUI_AddChildClass(QueryConfig());
            TreeViewUI_AddChildClass(SingleQueries());
            // A comparison shows what decides the result, not its companions.
            if (Compare_HasCompareInfo()) return;
        }
    }
    if (TY_Quarvo* layouts = FavouredQueryLayouts()) TreeViewUI_AddChildClass(layouts);
    if (TY_Quarvo* layer = RUZA_LayerConfig()) TreeViewUI_AddChildClass(layer);
    TreeViewUI_AddChildClass(UserRestrictions());
}

const TY_ClassInfo& TYClass_YQQuery::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // The wizard replaces the frame whatever ReferenzType is; otherwise the inherited choice
    // applies.
    if (QueryWizzardActive) return TYFrame_QuerySimple::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

// Null for an empty list, so every caller has to test the pointer. The methods below that describe
// "the" single query all go through here.
TYClass_YQSingleQuery* TYClass_YQQuery::FirstSingleQuery() const
{
    const TYClass_YQSingleQueries* list = SingleQueries();
    return list->Count() > 0 ? list->QueryAt(0) : nullptr;
}

// ---- Stored form -------------------------------------------------------------------------------

void TYClass_YQQuery::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 3606;
    Idf = QuarvoStmIdf(QString::fromLatin1(YQQueryStreamID));
}

void TYClass_YQQuery::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    // GetStmIdf fills both values, but only idf is needed for loading.
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // Up to 2.x an old query object follows the header; 3.x is the current
    // form with 8-bit texts.
    LoadQuarvoStoredVersions(
        S, idf,
        {{.UpToHi = 2, .Read = qsr_OlderTreeAfterHeader, .OlderClass = &TYQ_ObjQuery::SClass},
         {.UpToHi = 3, .Read = qsr_OwnItems}},
        {.LoadOwnItems = [&] { inherited::LoadQuarvoClassFromStream(S); },
         .ConvertOlder =
             [this](const TSObject& Legacy) {
                 // Converted into a new query first, so that a failure leaves this one whole.
                 QuarvoPtr<TYClass_YQQuery> converted = CreateRoot<TYClass_YQQuery>();
                 // The cast relies on the table above: the entry for older versions names
                 // TYQ_ObjQuery as its class, so the object handed in is of that type.
                 converted->AssignFromLegacyQuery(static_cast<const TYQ_ObjQuery&>(Legacy));
                 // Reached only once the conversion has succeeded; the temporary query is released
                 // when the lambda ends.
                 AssignClass(converted.get());
                 // A query taken over from the old form counts as not yet run, whatever its flag
                 // was before.
                 Executed = false;
             }});
}

void TYClass_YQQuery::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // Only an SQL select query has its result taken out; for other execute types it stays among
    // the items and is stored with them. The second test keeps a repeated call from overwriting
    // the result already held and its remembered position.
    if (QueryExecuteType() != yqqet_sqlselect || FDetachedResult) return;
    const int at = IndexOf(GetObject(YQQueryResultIdent));
    if (at < 0) return;
    // The position is noted before removal, because the result can no longer be looked up by ident
    // while it is detached. FDetachedResult owns it until AfterTGStore.
    FDetachedAt = at;
    FDetachedResult = AtDelete(at);
}

void TYClass_YQQuery::AfterTGStore()
{
    // Back in its place on every path, also after a failed store.
    if (FDetachedResult) {
        // The position is limited to the current count in case the list has become shorter
        // meanwhile: a result taken from 6 goes to the end if only 5 items remain. Without the
        // limit the insert would lie past the end.
        AtInsert(std::min(FDetachedAt, Count()), std::move(FDetachedResult));
        FDetachedAt = -1;
    }
    inherited::AfterTGStore();
}

// ---- Result access -----------------------------------------------------------------------------

void TYClass_YQQuery::ClearResult()
{
    // Empties the result and its record count together; Executed is not touched.
    QueryResult()->Clear();
    RecCnt = 0;
}

void TYClass_YQQuery::GetObjectList(TYQ_QueryResultType ResultType, QStringList& List) const
{
    // Entries are appended to List without clearing it. For locations an entry joins project and
    // location number, so project "ABCD" with location 12 gives "ABCD,12"; any other result type
    // gives the object's full ident.
    const TYClass_YQResultObjects* objects = QueryResult()->Objects();
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        if (ResultType == yqqrt_loc)
            List.append(objects->PRJIDAt(i) + QLatin1Char(',') + QString::number(objects->LocationIDAt(i)));
        else
            List.append(objects->ObjectIdentAt(i));
    }
}

bool TYClass_YQQuery::DeleteResultObj(const QString& ProjectID, qint32 LocID)
{
    TYClass_YQResultObjects* objects = QueryResult()->Objects();
    // Matches are collected first and removed in one call, since removing inside the loop would
    // shift the indexes still to be visited.
    QList<int> gone;
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        if (objects->PRJIDAt(i) != ProjectID) continue;
        // A LocID of -1 stands for every location of the project.
        if (LocID != -1 && objects->LocationIDAt(i) != LocID) continue;
        gone.append(i);
    }
    const bool removed = !gone.isEmpty();
    objects->RemoveAt(gone);
    // Projects are tidied only after the objects are gone, as a project may have lost its last
    // object just now.
    if (removed) QueryResult()->DeleteUnUsedProjects();
    return removed;
}

void TYClass_YQQuery::MakeResultFromObjectID(const QString& DatabaseName, const QString& ObjectID, bool Clear)
{
    if (Clear) ClearResult();
    // The one check of an ID that enters here: 16 characters of the ID
    // alphabet (no "$", no quote, no blank).
    YQ_CheckObjectID(ObjectID);
    TYClass_YQResult* result = QueryResult();
    // The ID text itself decides between location and measuring point, and the result type is set
    // to match the kind of object added.
    if (TQuarvoInvid::IsLocationText(ObjectID)) {
        result->Objects()->AddLocationObject(ObjectID, ObjectID);
        SetQueryResultType(yqqrt_loc);
    } else {
        result->Objects()->AddMesPointObject(ObjectID, ObjectID);
        SetQueryResultType(yqqrt_mes);
    }
    const QString prjID = TQuarvoInvid::ProjectOf(ObjectID);
    // The project entry is made only if the result has none with this ID, so several objects of
    // one project share one entry. An existing entry keeps its database name, even if DatabaseName
    // differs.
    if (!result->Projects()->FindProjectParams(prjID)) {
        QuarvoPtr<TYClass_ProjectParams> params = CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(prjID);
        params->SetPrjDatabaseName(DatabaseName);
        result->Projects()->AddProjectParams(*params);
    }
    Executed = true;
}

void TYClass_YQQuery::MakeResultFromObjectIDs(const QString& DatabaseName, const QStringList& ObjectIDs)
{
    // Clears once and then passes false for each ID; with true, each call would discard the
    // objects added before it. An empty list just leaves an empty result.
    ClearResult();
    for (const QString& id : ObjectIDs)
        MakeResultFromObjectID(DatabaseName, id, false);
}

// Takes over one object of this query's result into Destination and returns the new object. Null
// means nothing was added: an argument is missing, the object's project is unknown here, the
// object is already there, its type is neither location nor measuring point, or the project could
// not be added.
TYClass_YQResultObject* TYClass_YQQuery::AddResultObject(const TYClass_YQResultObject* Object,
                                                         TYClass_YQResult* Destination) const
{
    if (!Object || !Destination) return nullptr;
    const TYClass_ProjectParams* project = QueryResult()->Projects()->FindProjectParams(Object->PRJID());
    if (!project) return nullptr;
    TYClass_YQResultObjects* target = Destination->Objects();
    if (Object->ObjectType() == tmofot_location) {
        // Duplicates are recognised by project and location number for locations, but by INVID for
        // measuring points. Both tests run before the project is added, so a duplicate leaves no
        // trace in Destination.
        if (target->FindLocationObject(Object->PRJID(), Object->LocationID())) return nullptr;
    } else if (Object->ObjectType() == tmofot_mespoint) {
        if (target->FindMesPointObject(Object->INVID())) return nullptr;
    } else {
        return nullptr;
    }
    // The project must be in the destination before the object that refers to it; a negative
    // return ends the transfer with no object added.
    if (Destination->CheckAddProject(*project) < 0) return nullptr;
    TYClass_YQResultObject* copy = Object->ObjectType() == tmofot_location
                                       ? target->AddLocationObject(Object->ObjectIdent(), Object->VisName())
                                       : target->AddMesPointObject(Object->ObjectIdent(), Object->VisName());
    // The new object starts with ident and name only; these two calls bring over the remaining
    // stored and runtime values.
    copy->AssignClass(Object);
    copy->AssignRuntime(Object);
    return copy;
}

void TYClass_YQQuery::ReSortResultObjects()
{
    const TYQ_SingleQueriesSort sort = Queries()->SortType();
    TYClass_YQResultObjects* objects = QueryResult()->Objects();
    // NoSort keeps the order the run delivered. Because it is ruled out here, the argument passed
    // below is true for descending order only.
    if (sort == yqsqs_NoSort || objects->ObjectCount() == 0) return;
    // The collections' own stable sort by the sort value (the display name).
    objects->SortByName(sort != yqsqs_AscSort);
}

void TYClass_YQQuery::RemoveObjectsFromHiddenProjects(const QStringList& HiddenProjects)
{
    // Does nothing unless the query is a group query.
    if (QueryExecuteType() != yqqet_group) return;
    TYClass_YQResultObjects* objects = QueryResult()->Objects();
    // HiddenProjects must be sorted ascending by QString's own case-sensitive order, because
    // binary_search halves the range. In an unsorted list, hidden projects could be missed without
    // notice.
    QList<int> hidden;
    for (int i = 0; i < objects->ObjectCount(); ++i)
        if (std::binary_search(HiddenProjects.begin(), HiddenProjects.end(), objects->PRJIDAt(i)))
            hidden.append(i);
    objects->RemoveAt(hidden);
}

void TYClass_YQQuery::HandleGroupDBName(const QString& Name)
{
    // For a group query, every project in the result gets the same database name; other queries
    // keep theirs.
    if (QueryExecuteType() != yqqet_group) return;
    TYClass_ProjectList* projects = QueryResult()->Projects();
    for (int i = 0; i < projects->Count(); ++i)
        projects->ProjectParams(i)->SetPrjDatabaseName(Name);
}

void TYClass_YQQuery::ChangeGroupProjectParams(const QString& NewDatabaseName, const QString& NewProjectID)
{
    TYClass_ProjectList* projects = QueryResult()->Projects();
    if (projects->Count() == 0) return;
    // The check stands before the first write, so that the result is not yet changed when the new
    // ID is examined.
    YQ_CheckProjectID(NewProjectID);
    // Only the first project entry is rewritten, while the loop below moves every object, so the
    // method fits a result whose objects all belong to one project.
    TYClass_ProjectParams* first = projects->ProjectParams(0);
    first->SetPrjDatabaseName(NewDatabaseName);
    first->SetPrjID(NewProjectID);
    TYClass_YQResultObjects* objects = QueryResult()->Objects();
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        TYClass_YQResultObject* o = objects->ObjectAt(i);
        // The project is part of each object's ident, so the idents have to follow the new ID;
        // otherwise they would no longer lead to the renamed project entry.
        o->SetObjectIdent(TQuarvoInvid::MovedToProject(o->ObjectIdent(), NewProjectID));
    }
}

void TYClass_YQQuery::ChangeQueryPrjID(const QString& OldProjectID, const QString& NewProjectID)
{
    // Changes the single queries only, not the objects or projects of an existing result. Equal
    // IDs need no pass over the list.
    if (OldProjectID == NewProjectID) return;
    TYClass_YQSingleQueries* list = SingleQueries();
    for (int i = 0; i < list->Count(); ++i)
        list->QueryAt(i)->ChangeQueryPrjID(OldProjectID, NewProjectID);
}

bool TYClass_YQQuery::ObjectsHasFILPRBRegType(const TYClass_MeasurementDescription* Description) const
{
    if (!Description) return false;
    const TYClass_YQResultObjects* objects = QueryResult()->Objects();
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        // The object's INVTYPE is turned into a registration type through the given description,
        // so the same result can answer differently with another description. The first filter or
        // probe type found ends the search.
        const TMesPointRegType type = Description->InvTypes()->GetRegType(objects->INVTYPEAt(i));
        if (type == mprt_FilReg || type == mprt_PrbReg) return true;
    }
    return false;
}

// ---- Tests and derived values ------------------------------------------------------------------

bool TYClass_YQQuery::HasParams() const
{
    // A group query answers false without looking at its single queries, even if those have
    // parameters.
    return QueryExecuteType() != yqqet_group && SingleQueries()->HasParams();
}

bool TYClass_YQQuery::CanCreateLoc() const
{
    switch (QueryType()) {
    case yqyqt_AllObjects:
    case yqyqt_AllObjectsReplace: return true;
    case yqyqt_LocTypes: {
        // An object type query depends on the definitions being available and knowing
        // ObjectDescriptor; without them the answer is false.
        const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
        return defs && defs->HasObjectType(ObjectDescriptor, true);
    }
    default: return false;
    }
}

bool TYClass_YQQuery::CanDuplicateLoc() const
{
    // The execute type is tested first, so even a listed query type is refused when the query is
    // not an SQL select. A query type added later is refused until it is listed below.
    if (QueryExecuteType() != yqqet_sqlselect) return false;
    switch (QueryType()) {
    case yqyqt_AllObjects:
    case yqyqt_LocTypes:
    case yqyqt_User:
    case yqyqt_UserSys:
    case yqyqt_SysExecute:
    case yqyqt_AllObjectsReplace: return true;
    default: return false;
    }
}

bool TYClass_YQQuery::CanSEPExport(const TSVO_SEPFltrs* SEPFilters) const
{
    // Queries of other types pass without a look at SEPFilters, so a null pointer matters only for
    // object type queries, where it means no.
    if (QueryType() != yqyqt_LocTypes) return true;
    // The built-in object type of the SEP3 layer descriptions is the
    // catalogue the export writes, never a source of it.
    if (ObjectDescriptor.compare(QLatin1String("KELDSEP3"), Qt::CaseInsensitive) == 0) return false;
    return SEPFilters && SEPFilters->GetFltr(ObjectDescriptor) != nullptr;
}

bool TYClass_YQQuery::HasGroundDescription() const
{
    // ObjectDescriptor counts only for object type queries, so the definitions are not asked for
    // any other type.
    if (QueryType() != yqyqt_LocTypes) return false;
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    return defs && defs->GroundDescription_Exists(ObjectDescriptor);
}

bool TYClass_YQQuery::CanLocTypeExport(const QString& ObjectTypeDesc) const
{
    // Ignores case, so "abc" and "ABC" name the same object type.
    return QueryType() == yqyqt_LocTypes &&
           ObjectDescriptor.compare(ObjectTypeDesc, Qt::CaseInsensitive) == 0;
}

bool TYClass_YQQuery::HasEPSGField() const
{
    // An empty query list and an empty field name both give false.
    const TYClass_YQSingleQuery* first = FirstSingleQuery();
    return first && !first->TemplateDef()->TemplateDestFields()->DestEPSGField().isEmpty();
}

bool TYClass_YQQuery::LastSQuerySysTemplate() const
{
    const TYClass_YQSingleQuery* first = FirstSingleQuery();
    return first && first->QueryType() == yqsqt_UserTemplate;
}

QString TYClass_YQQuery::LastSQueryExecuteSQL() const
{
    // Returns the SQL text kept by the first single query, wherever other queries stand in the
    // list; an empty string when there is none.
    const TYClass_YQSingleQuery* first = FirstSingleQuery();
    return first ? first->LastExecuteSQL : QString();
}

QString TYClass_YQQuery::LastSQueryPluginParams(const QString& DBUserName) const
{
    TYClass_YQSingleQuery* first = FirstSingleQuery();
    if (!first) return QString();
    QStringList items;
    first->GetTemplateSQLParams(DBUserName, items);
    const QString crlf = QStringLiteral("\r\n");
    // Builds a section in the manner of an INI file, each line closed by CR LF. Items "a" and "b"
    // give "[Query]", "a" and "b" on three lines. Without items the header still appears, whereas
    // a missing single query gives an empty text.
    QString text = QStringLiteral("[Query]") + crlf;
    for (const QString& line : items)
        text += line + crlf;
    return text;
}

QString TYClass_YQQuery::GetQueryLabelMacro(bool WithTableNames) const
{
    // Group queries have a fixed label and need no visuals.
    if (QueryExecuteType() == yqqet_group) return QStringLiteral("{SHORTNAME}");
    const TYClass_YQSingleQuery* first = FirstSingleQuery();
    if (!first) return QString();
    QString macro;
    const TYClass_YQVisuals* visuals = first->Visuals();
    for (int i = 0; i < visuals->Count(); ++i) {
        const TYClass_YQVisual* v = visuals->VisualAt(i);
        QString field = v->FieldName();
        // Cuts up to and including the first dot, so "TAB.NAME" becomes "NAME". Without a dot
        // indexOf gives -1, the cut starts at 0 and the field stays whole. The field is then set
        // in braces and followed by its own extend text, for example "{NAME}" and a separator.
        if (!WithTableNames) field = field.mid(field.indexOf(QLatin1Char('.')) + 1);
        macro += QLatin1Char('{') + field + QLatin1Char('}') + v->ExtendText();
    }
    return macro;
}

bool TYClass_YQQuery::CheckUserRestrictions() const
{
    const TYClass_UserRestrictions* r = UserRestrictions();
    // Restrictions that are switched off let everyone through; the current user is looked up only
    // when they are enabled.
    return !r->RestrictionsEnabled() || r->GetCurrentUserAllowed();
}

TYClass_YQSingleQuery* TYClass_YQQuery::FindObjectDataQueryTemplate(const QString& ObjectTypeDesc,
                                                                    const QString& TableDesc,
                                                                    qint32 TableType) const
{
    if (!AllTemplates) return nullptr;
    // Returns the first template that passes all tests, so list order decides between several
    // matches. The template stays in AllTemplates, and the pointer is good only as long as it
    // does.
    for (int i = 0; i < AllTemplates->Count(); ++i) {
        TYClass_YQSingleQuery* t = AllTemplates->QueryAt(i);
        if (t->TempTemplateLocType.compare(ObjectTypeDesc, Qt::CaseInsensitive) != 0) continue;
        if (t->TempTemplateTabType != TableType) continue;
        // An empty TableDesc accepts any table description, but object type and table type must
        // still match.
        if (!TableDesc.isEmpty() && t->TempTemplateTabDesc.compare(TableDesc, Qt::CaseInsensitive) != 0)
            continue;
        return t;
    }
    return nullptr;
}
