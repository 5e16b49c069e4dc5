/*
 * Gives the containers around single queries and table relations their item setup, collection
 * options, lookups and bulk operations. The bulk methods loop over the collection and leave the
 * work to each single query or its Where() part. GetFrameQueryDataSources and
 * FindByGraphicDataSourceName are two halves of one text format: the first writes a query's name
 * into a display text, the second reads it back, so both must agree on the "-> " marker and the
 * closing bracket. The list and tree views pass over queries that belong to an embedded layout.
 */
#include "model/queries/object/TYClass_YQQueries.h"

#include "core/TY_Resources.h"
#include "model/queries/object/TYClass_YQQuery.h"

QUARVO_CLASS_IMPL(TYClass_YQSingleQueries)
QUARVO_ITEMS_IMPL(TYClass_YQSingleQueries)
QUARVO_CLASS_IMPL(TYClass_YQFrameQueries)
QUARVO_ITEMS_IMPL(TYClass_YQFrameQueries)
QUARVO_CLASS_IMPL(TYClass_YQQueries)
QUARVO_ITEMS_IMPL(TYClass_YQQueries)
QUARVO_CLASS_IMPL(TYClass_TableRelation)
QUARVO_ITEMS_IMPL(TYClass_TableRelation)
QUARVO_CLASS_IMPL(TYClass_TableRelations)
QUARVO_ITEMS_IMPL(TYClass_TableRelations)

// ---- Single queries ----------------------------------------------------------------------------

void TYClass_YQSingleQueries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQSingleQueries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The options set here come after the inherited call so that they override whatever it filled
    // in.
    CollectionOptions.CollectionClass = &TYClass_YQSingleQuery::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = 305;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.OrderImportant = false;
}

QString TYClass_YQSingleQueries::GetUserClassName() const
{
    const TYClass_YQQuery* query = nullptr;
    // Climbs from the direct parent and stops at the nearest TYClass_YQQuery. The list may sit
    // several levels below the query, so looking at ParentQuarvo alone would not do. If no such
    // ancestor exists, query stays null and the first text is used.
    for (TY_Quarvo* p = ParentQuarvo; p && !query; p = p->ParentQuarvo)
        query = QuarvoCast<TYClass_YQQuery>(p);
    if (!query || query->QueryType() == yqyqt_SysExecute) return GetResString(2398);
    return GetResString(3489);
}

bool TYClass_YQSingleQueries::HasParams() const
{
    // Stops at the first query whose Where() has parameters; an empty collection gives false.
    for (int i = 0; i < Count(); ++i)
        if (QueryAt(i)->Where()->HasParams()) return true;
    return false;
}

void TYClass_YQSingleQueries::ClearLoadedResults()
{
    for (int i = 0; i < Count(); ++i)
        QueryAt(i)->ClearLoadedResults();
}

void TYClass_YQSingleQueries::ClearParams()
{
    for (int i = 0; i < Count(); ++i)
        QueryAt(i)->Where()->ClearParams();
}

TYClass_YQSingleQuery* TYClass_YQSingleQueries::FindQuery(const QString& Name) const
{
    // Names are not checked for uniqueness here: if two differ only in case, the one with the
    // lower index wins.
    for (int i = 0; i < Count(); ++i)
        if (QueryAt(i)->QueryName().compare(Name, Qt::CaseInsensitive) == 0) return QueryAt(i);
    return nullptr;
}

void TYClass_YQSingleQueries::RemoveEmbeddedLayoutQueries(qint32 Layer)
{
    int i = 0;
    // The index advances only when an item is kept, because removal moves the next item into the
    // freed slot. With layers 2, 2, 5 and Layer 2, two items go at index 0, then the third is kept
    // there and the loop ends.
    while (i < Count()) {
        if (QueryAt(i)->EmbeddedLayoutLayer == Layer)
            AtFree(i);
        else
            ++i;
    }
}

void TYClass_YQSingleQueries::ListViewUI_AddClasses(TY_Quarvo* ListViewClasses)
{
    if (!ListViewClasses) return;
    for (int i = 0; i < Count(); ++i)
        if (!QueryAt(i)->IsInEmbeddedLayout()) ListViewClasses->AddToCollector(QueryAt(i));
}

void TYClass_YQSingleQueries::GetFrameQueryDataSources(QList<TYQFrameDataSource>& List) const
{
    // Entries are appended, so whatever the caller already has in List stays in front. Each entry
    // carries a plain pointer to the query in this collection and must not be used after that
    // query is freed.
    for (int i = 0; i < Count(); ++i)
        List.append(
            {GetResString(5883) + QStringLiteral(" [-> ") + QueryAt(i)->QueryName() + QLatin1Char(']'), 90,
             QueryAt(i)});
}

TYClass_YQSingleQuery* TYClass_YQSingleQueries::FindByGraphicDataSourceName(const QString& Name) const
{
    // The first marker in the text counts. In "Frame [-> Wells]" it is found at 7, the text from
    // 10 on is "Wells]", and dropping the bracket leaves "Wells" for FindQuery.
    const qsizetype at = Name.indexOf(QLatin1StringView("-> "));
    if (at < 0) return nullptr;
    QString wanted = Name.mid(at + 3);
    // The text of a data-source entry closes with "]".
    if (wanted.endsWith(QLatin1Char(']'))) wanted.chop(1);
    return FindQuery(wanted);
}

// ---- Frame queries -----------------------------------------------------------------------------

void TYClass_YQFrameQueries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQFrameQueries::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(7830);
}

QString TYClass_YQFrameQueries::GetUserClassName() const
{
    return GetResString(2991);
}

void TYClass_YQFrameQueries::TreeViewUI_CreateChildNodes()
{
    TYClass_YQSingleQueries* list = Queries();
    // Uses the same embedded-layout test as ListViewUI_AddClasses, so that tree and list show the
    // same queries.
    for (int i = 0; i < list->Count(); ++i)
        if (!list->QueryAt(i)->IsInEmbeddedLayout()) TreeViewUI_AddChildClass(list->QueryAt(i));
}

// ---- Query definitions -------------------------------------------------------------------------

void TYClass_YQQueries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Table relations ---------------------------------------------------------------------------

void TYClass_TableRelation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TableRelations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TableRelations::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // Prefix_LOC is a plain member outside the item list, so it has to be carried over by hand; a
    // source of another class leaves it unchanged.
    if (const auto* s = QuarvoCast<TYClass_TableRelations>(Source)) Prefix_LOC = s->Prefix_LOC;
}

void TYClass_TableRelations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_TableRelation::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

TYClass_TableRelation* TYClass_TableRelations::GetRelation_LOCREG() const
{
    // The comparison is case-sensitive, unlike the query name lookup above, so the prefix must
    // match the stored table name exactly.
    const QString name = Prefix_LOC + QStringLiteral("LOCREG");
    for (int i = 0; i < Count(); ++i)
        if (RelationAt(i)->TableName() == name) return RelationAt(i);
    return nullptr;
}
