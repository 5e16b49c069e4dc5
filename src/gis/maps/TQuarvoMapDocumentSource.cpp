/*
 * Turns archived documents into what a map needs: a short description, a path to open or a loaded
 * graphic. Each public method reads the document again by its ID through Item, so none depends on
 * an earlier call. Linked documents lead to their file; the data of stored ones are fetched from
 * the database just when their content is needed. A missing document is an empty result in
 * ReadDocumentItem and error 2132 in the other two.
 */
#include "gis/maps/TQuarvoMapDocumentSource.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/database/TYClass_Database.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "graphics/document/TYClass_Graphic.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QuarvoPtr<TYClass_DocumentItem> TQuarvoMapDocumentSource::Item(qint32 ADC_ID)
{
    QuarvoPtr<TY_Quarvo> item(FDatabase.DOCUMENTS_ReadDocumentItem(ADC_ID));
    auto* document = QuarvoCast<TYClass_DocumentItem>(item.get());
    if (!document) return nullptr;
    // Ownership passes on after the cast has succeeded; an object of another class is still freed
    // by item.
    item.release();
    return QuarvoPtr<TYClass_DocumentItem>(document);
}

std::optional<TMapDocumentInfo> TQuarvoMapDocumentSource::ReadDocumentItem(qint32 ADC_ID)
{
    QuarvoPtr<TYClass_DocumentItem> item = Item(ADC_ID);
    if (!item) return std::nullopt;
    TMapDocumentInfo info;
    info.ADC_ID = item->ADC_ID();
    info.ADC_NAME = item->ADC_NAME();
    info.ADC_TYPE = item->ADC_TYPE();
    // A document without a link passes an empty name, so no file is named for its date.
    const QString real =
        item->IsLinkToFile() ? FDatabase.DOCUMENTS_GetDocumentFileName(item->GetStoredFileName()) : QString();
    info.Date = item->GetLastDate(real);
    return info;
}

QString TQuarvoMapDocumentSource::PrepareLocalFile(const TMapDocumentInfo& Document, const QString& Folder)
{
    QuarvoPtr<TYClass_DocumentItem> item = Item(Document.ADC_ID);
    if (!item) throw EQuarvoError::CreateResFmt(2132, {Document.ADC_ID});
    // A URL is handed back unchanged, and Folder stays untouched.
    if (item->IsURL()) return item->GetStoredFileName();
    if (item->IsLinkToFile()) return FDatabase.DOCUMENTS_GetDocumentFileName(item->GetStoredFileName());
    FDatabase.DOCUMENTS_ReadDocumentData(item.get(), true);
    // The name holds only the ID and the type's letters: nothing of the
    // stored name reaches the path.
    QString type = item->ADC_TYPE();
    // A type "P/D.F" of document 12 becomes "12.pdf": separators and dots are dropped.
    type.removeIf([](QChar C) { return !C.isLetterOrNumber(); });
    const QString file = QDir(Folder).filePath(QString::number(item->ADC_ID()) + u'.' + type.toLower());
    QSaveFile out(file);
    const TQuarvoStream* data = item->ADC_DATA();
    // QSaveFile replaces an existing file at commit, so a failed write leaves the former one in
    // place. A document without data gives an empty file.
    if (!out.open(QIODevice::WriteOnly) || (data && out.write(data->Bytes()) != data->Bytes().size()) ||
        !out.commit())
        throw EQuarvoError::CreateResFmt(1709, {file});
    return file;
}

QuarvoPtr<TY_Quarvo> TQuarvoMapDocumentSource::PrepareGraphic(const TMapDocumentInfo& Document)
{
    QuarvoPtr<TYClass_Graphic> graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    QuarvoPtr<TYClass_DocumentItem> item = Item(Document.ADC_ID);
    if (!item) throw EQuarvoError::CreateResFmt(2132, {Document.ADC_ID});
    if (item->IsLinkToFile()) {
        graphic->LoadFromFileExt(FDatabase.DOCUMENTS_GetDocumentFileName(item->GetStoredFileName()));
    } else {
        FDatabase.DOCUMENTS_ReadDocumentData(item.get(), true);
        TQuarvoStream data(item->ADC_DATA() ? item->ADC_DATA()->Bytes() : QByteArray());
        graphic->LoadQuarvoClassFromStream(data);
    }
    return QuarvoPtr<TY_Quarvo>(graphic.release());
}
