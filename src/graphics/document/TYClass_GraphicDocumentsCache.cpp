/*
 * Holds one entry per owner in FOwners, found by a linear search on the exact PRJID and INVID
 * pair. Reading creates the entry if needed and has the database fill it in place. Prepared data
 * then moves by document ID, across the owners, from an element's item into the cached one or
 * back. FOwners holds the entries, so pointers from the finders must not be kept across ClearCache
 * or DoneRuntime.
 */
#include "graphics/document/TYClass_GraphicDocumentsCache.h"

#include "data/database/TYClass_Database.h"

QUARVO_CLASS_IMPL(TYClass_GraphicDocumentsCache)

void TYClass_GraphicDocumentsCache::DoneRuntime()
{
    FOwners.clear();
    inherited::DoneRuntime();
}

TADCGraphicDocumentsOfObject* TYClass_GraphicDocumentsCache::FindADCObjects(const QString& PRJID,
                                                                            const QString& INVID) const
{
    for (const auto& owner : FOwners)
        if (owner->PRJID == PRJID && owner->INVID == INVID) return owner.get();
    return nullptr;
}

IADCGraphicDocumentsOfOwner* TYClass_GraphicDocumentsCache::FindOwner(const QString& PRJID,
                                                                      const QString& INVID) const
{
    return FindADCObjects(PRJID, INVID);
}

bool TYClass_GraphicDocumentsCache::AddDistinctADCObjects(const QString& PRJID, const QString& INVID)
{
    // A known pair keeps its entry and documents; true means a new entry, still unread, was added.
    if (FindADCObjects(PRJID, INVID)) return false;
    QuarvoPtr<TADCGraphicDocumentsOfObject> owner =
        TY_Quarvo::CreateRuntime<TADCGraphicDocumentsOfObject>(this);
    owner->PRJID = PRJID;
    owner->INVID = INVID;
    FOwners.push_back(std::move(owner));
    return true;
}

void TYClass_GraphicDocumentsCache::ReadADCObjects(TYClass_Database& Database, const QString& PRJID,
                                                   const QString& INVID)
{
    TADCGraphicDocumentsOfObject* owner = FindADCObjects(PRJID, INVID);
    if (!owner) {
        AddDistinctADCObjects(PRJID, INVID);
        // AddDistinctADCObjects returns only a bool, so the new entry is looked up again.
        owner = FindADCObjects(PRJID, INVID);
    }
    // Emptied first, so that a repeated reading replaces the documents instead of adding to them.
    owner->ClearDocuments();
    try {
        Database.DOCUMENTS_ReadDocumentsOfObject(owner);
    } catch (...) {
        // Half a reading would show some documents and hide others.
        owner->ClearDocuments();
        throw;
    }
}

IADCGraphicDocumentItem* TYClass_GraphicDocumentsCache::FindADCObject(qint32 ID) const
{
    for (const auto& owner : FOwners)
        if (IADCGraphicDocumentItem* item = owner->FindADCObjectByID(ID)) return item;
    return nullptr;
}

void TYClass_GraphicDocumentsCache::CacheADCData(IADCGraphicDocumentItem* ADCObject)
{
    // Entries without an ID name files, not archive documents.
    if (!ADCObject || ADCObject->ADC_ID() == 0 || !ADCObject->HasPreparedData()) return;
    IADCGraphicDocumentItem* cached = FindADCObject(ADCObject->ADC_ID());
    // The item passed in may be the cached one itself, and data already cached is not replaced.
    if (cached && cached != ADCObject && !cached->HasPreparedData()) cached->TakePreparedDataFrom(*ADCObject);
}

void TYClass_GraphicDocumentsCache::FindCachedADCDATA(IADCGraphicDocumentItem* ADCObject)
{
    if (!ADCObject || ADCObject->ADC_ID() == 0 || ADCObject->HasPreparedData()) return;
    IADCGraphicDocumentItem* cached = FindADCObject(ADCObject->ADC_ID());
    // The opposite direction to CacheADCData: an unprepared item takes what the cached one has.
    if (cached && cached != ADCObject && cached->HasPreparedData()) ADCObject->TakePreparedDataFrom(*cached);
}

void TYClass_GraphicDocumentsCache::ClearCache()
{
    FOwners.clear();
}
