// What a map needs of the document archive to show archived documents as
// layers: a document's item by its ID and its data as a local file. The
// archive (or a test) hands its implementation to the map; the map gives
// each session one temporary folder for the files it writes.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TY_Quarvo.h"

#include <QString>

#include <optional>

struct TMapDocumentInfo {
    qint32 ADC_ID = 0;
    QString ADC_NAME;
    // The document type, such as "SHP" or "YGF".
    QString ADC_TYPE;
    // The document's date (the archive's date-time number): its stored
    // date, else its linked file's.
    double Date = 0;
    // The display text the archive keeps for the document in maps.
    QString GISDisplayOptions;
};

class IMapDocumentSource {
public:
    virtual ~IMapDocumentSource() = default;
    // The document of the ID; none when the archive has no such document.
    virtual std::optional<TMapDocumentInfo> ReadDocumentItem(qint32 ADC_ID) = 0;
    // A local file of the document: its stored data written into a new file
    // below Folder, or its linked file or address as it stands. Raises
    // EQuarvoError when the data cannot be given.
    virtual QString PrepareLocalFile(const TMapDocumentInfo& Document, const QString& Folder) = 0;
    // The archived graphic document read and prepared without its first
    // calculation (its cross sections as stored). Raises EQuarvoError when
    // it cannot be prepared; an archive without graphics has none.
    virtual QuarvoPtr<TY_Quarvo> PrepareGraphic(const TMapDocumentInfo& Document)
    {
        throw EQuarvoError::CreateResFmt(1686, {Document.ADC_NAME});
    }
};
