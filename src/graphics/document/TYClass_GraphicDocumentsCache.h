// The archive documents a graphic shows, kept per owner for the whole
// document: every element that shows documents of one owner (a database,
// project, location or measuring point) finds them read once, and a
// document prepared for one element lends its prepared data to the copies
// of the others. The database's document services do the reading; the
// cache itself never touches the archive's tables.
#pragma once

#include "graphics/document/element/TADCGraphicADCs.h"

#include <vector>

class TYClass_GraphicDocumentsCache : public TY_Quarvo, public IQuarvoGraphicDocumentsCache {
    QUARVO_CLASS(TYClass_GraphicDocumentsCache, TY_Quarvo)
public:
    void DoneRuntime() override;

    // Owners are compared exactly, as the archive stores them.
    IADCGraphicDocumentsOfOwner* FindOwner(const QString& PRJID, const QString& INVID) const override;
    TADCGraphicDocumentsOfObject* FindADCObjects(const QString& PRJID, const QString& INVID) const;
    bool AddDistinctADCObjects(const QString& PRJID, const QString& INVID) override;
    // The owner's documents read anew; after a failure it stays cached
    // without documents and the error is raised.
    void ReadADCObjects(TYClass_Database& Database, const QString& PRJID, const QString& INVID) override;
    void CacheADCData(IADCGraphicDocumentItem* ADCObject) override;
    void FindCachedADCDATA(IADCGraphicDocumentItem* ADCObject) override;
    void ClearCache() override;
    int OwnerCount() const { return int(FOwners.size()); }

private:
    // The first cached document of that ID (any owner), or null.
    IADCGraphicDocumentItem* FindADCObject(qint32 ID) const;

    std::vector<QuarvoPtr<TADCGraphicDocumentsOfObject>> FOwners;
};
