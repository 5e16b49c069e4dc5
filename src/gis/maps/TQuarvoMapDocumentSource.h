// The document archive of a database as the maps see it: a document's
// name, type and date, a local file of it (its linked file, or its stored
// data written into the map's document folder) and an archived graphic
// read as stored, for the cross-section layers.
#pragma once

#include "gis/maps/IMapDocumentSource.h"

class TYClass_Database;
class TYClass_DocumentItem;

class TQuarvoMapDocumentSource : public IMapDocumentSource {
public:
    explicit TQuarvoMapDocumentSource(TYClass_Database& Database) : FDatabase(Database) {}

    // The date is the stored one, else the linked file's.
    std::optional<TMapDocumentInfo> ReadDocumentItem(qint32 ADC_ID) override;
    // A linked file as its real name; a stored document written below
    // Folder as "<ID>.<type>" (replaced when it is there). 2132 for a
    // document that is gone.
    QString PrepareLocalFile(const TMapDocumentInfo& Document, const QString& Folder) override;
    // The graphic of a stored or linked "YGF" document read by the
    // document's own loader, without its first calculation.
    QuarvoPtr<TY_Quarvo> PrepareGraphic(const TMapDocumentInfo& Document) override;

private:
    QuarvoPtr<TYClass_DocumentItem> Item(qint32 ADC_ID);

    TYClass_Database& FDatabase;
};
