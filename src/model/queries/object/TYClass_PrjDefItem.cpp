/*
 * Keeps one stored query definition with its kind, its flags and an owned query object, and the
 * list such definitions live in. The kind is not stored as an enum: the Is... methods compare the
 * Obj_Desc text on each call, so changing that property changes their answers at once. The query
 * reaches an item by copy through InitializeQuery, which AssignRuntime also uses, or from a stream
 * through LoadQueryStream.
 */
#include "model/queries/object/TYClass_PrjDefItem.h"

#include "core/TQuarvoStream.h"

QUARVO_CLASS_IMPL(TYClass_PrjDefItem)
QUARVO_ITEMS_IMPL(TYClass_PrjDefItem)
QUARVO_CLASS_IMPL(TYClass_PrjDefItems)
QUARVO_ITEMS_IMPL(TYClass_PrjDefItems)

namespace {

// Compares the whole text, ignoring case but not blanks: "locgroup" is a LOCGROUP, "LOCGROUP "
// with a trailing blank is not.
bool YQKindIs(const TYClass_PrjDefItem& Item, QLatin1StringView Kind)
{
    return Item.Obj_Desc().compare(Kind, Qt::CaseInsensitive) == 0;
}

}  // namespace

void TYClass_PrjDefItem::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PrjDefItem::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // A source of another class has none of these fields, so only the inherited part is taken
    // over.
    if (const auto* s = QuarvoCast<TYClass_PrjDefItem>(Source)) {
        Obj_EnhDesc = s->Obj_EnhDesc;
        Obj_Modifyed = s->Obj_Modifyed;
        Obj_System = s->Obj_System;
        Obj_Config = s->Obj_Config;
        // The copy holds the source's query, or none as the source.
        if (s->Obj_Data())
            InitializeQuery(s->Obj_Data());
        else
            FData.reset();
    }
}

bool TYClass_PrjDefItem::IsLocQuery() const
{
    return YQKindIs(*this, QLatin1StringView("LOCQUERY"));
}

bool TYClass_PrjDefItem::IsLocGroup() const
{
    return YQKindIs(*this, QLatin1StringView("LOCGROUP")) || YQKindIs(*this, QLatin1StringView("LOCEXGRP"));
}

bool TYClass_PrjDefItem::IsMesQuery() const
{
    return YQKindIs(*this, QLatin1StringView("MESQUERY"));
}

bool TYClass_PrjDefItem::IsMesGroup() const
{
    return YQKindIs(*this, QLatin1StringView("MESGROUP")) || YQKindIs(*this, QLatin1StringView("MESEXGRP"));
}

bool TYClass_PrjDefItem::IsDBLocQueryOrGroup() const
{
    return IsLocQuery() || IsDBLocGroup();
}

// Narrower than IsLocGroup: LOCEXGRP is a group there but not here, and so not in
// IsDBLocQueryOrGroup either. The MES kinds are split the same way.
bool TYClass_PrjDefItem::IsDBLocGroup() const
{
    return YQKindIs(*this, QLatin1StringView("LOCGROUP"));
}

bool TYClass_PrjDefItem::IsDBMesQueryOrGroup() const
{
    return IsMesQuery() || IsDBMesGroup();
}

bool TYClass_PrjDefItem::IsDBMesGroup() const
{
    return YQKindIs(*this, QLatin1StringView("MESGROUP"));
}

bool TYClass_PrjDefItem::IsLayerQueryExecution() const
{
    return YQKindIs(*this, QLatin1StringView(YQLayerQueryExecutionKind));
}

// Reads Obj_EnhDesc, not Obj_Desc, so it can hold together with one of the kinds above.
bool TYClass_PrjDefItem::IsDIRWProjektQuery() const
{
    return Obj_EnhDesc.compare(QLatin1StringView("$DIRWPRJQUERY"), Qt::CaseInsensitive) == 0;
}

// Null changes nothing and does not clear the query. A query already held is overwritten in place,
// so pointers from Obj_Data() stay valid.
void TYClass_PrjDefItem::InitializeQuery(const TYClass_YQQuery* AQuery)
{
    if (!AQuery) return;
    if (!FData) FData = CreateRoot<TYClass_YQQuery>();
    FData->AssignClass(AQuery);
    FData->AssignRuntime(AQuery);
}

void TYClass_PrjDefItem::LoadQueryStream(TQuarvoStream& AObjStream)
{
    if (!FData) FData = CreateRoot<TYClass_YQQuery>();
    try {
        FData->LoadQuarvoClassFromStream(AObjStream);
    } catch (...) {
        // Also drops a query held before the call, because the load writes into that same object
        // and may have half overwritten it.
        FData.reset();
        throw;
    }
}

void TYClass_PrjDefItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PrjDefItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_PrjDefItem::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_onlymovedeletebuttons;
    CollectionOptions.MinItemCount = 0;
}

// Linear search; with duplicate idents the first in list order wins, and null means not found.
TYClass_PrjDefItem* TYClass_PrjDefItems::FindItem(qint32 ObjIdent) const
{
    for (int i = 0; i < Count(); ++i)
        if (ItemAt(i)->Obj_Ident() == ObjIdent) return ItemAt(i);
    return nullptr;
}
