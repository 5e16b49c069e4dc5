/*
 * Builds a zip archive from byte arrays through libzip. Open must come first, then AddEntry for
 * each entry, then Close, which does the real writing; FArchive is non-null just between a
 * successful Open and Close.
 */
#include "model/xmlexport/TQuarvoXmlExportZip.h"

#include "core/EQuarvoError.h"

#include <QFile>

#include <zip.h>

TQuarvoXmlExportZip::~TQuarvoXmlExportZip()
{
    if (FArchive) zip_discard(FArchive);
}

void TQuarvoXmlExportZip::Open(const QString& AZipFileName)
{
    if (FArchive) zip_discard(FArchive);
    FArchive = nullptr;
    FFileName = AZipFileName;
    if (!FEntries.isValid()) throw EQuarvoError::CreateRes(5642);
    int error = 0;
    FArchive = zip_open(QFile::encodeName(AZipFileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!FArchive) throw EQuarvoError::CreateResFmt(1709, {AZipFileName});
}

void TQuarvoXmlExportZip::AddEntry(const QString& AEntryName, const QByteArray& ABytes)
{
    if (!FArchive) throw EQuarvoError::CreateResFmt(1709, {FFileName});
    // The counter is not reset by Open, so a part never overwrites one that a pending source still
    // has to read.
    const QString part = FEntries.filePath(QString::number(++FEntryCount));
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size() || !file.flush())
        throw EQuarvoError::CreateResFmt(1709, {part});
    file.close();
    zip_source_t* source = zip_source_file(FArchive, QFile::encodeName(part).constData(), 0, -1);
    if (!source) throw EQuarvoError::CreateResFmt(1709, {FFileName});
    const zip_int64_t index =
        zip_file_add(FArchive, AEntryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // Only a successful zip_file_add takes ownership of the source; after a failure it must be
    // freed here.
    if (index < 0) {
        zip_source_free(source);
        throw EQuarvoError::CreateResFmt(1709, {FFileName});
    }
    zip_set_file_compression(FArchive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
}

void TQuarvoXmlExportZip::Close()
{
    if (!FArchive) return;
    // The member is cleared before zip_close, so that the destructor cannot discard the same
    // handle again after a failure.
    zip* archive = FArchive;
    FArchive = nullptr;
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw EQuarvoError::CreateResFmt(1709, {FFileName});
    }
}
