/*
 * Reads and writes whole files as bytes, and reports a failed open, write or commit as an
 * EQuarvoError that names the file.
 */
#include "core/TY_TextFormFiles.h"

#include "core/EQuarvoError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray ReadTextFormFile(const QString& FileName)
{
    // A directory fails this test too, so it is also reported with 3692.
    if (!QFileInfo(FileName).isFile()) throw EQuarvoError::CreateResFmt(3692, {FileName});
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1632, EC_IOError, {FileName});
    return file.readAll();
}

void WriteTextFormFile(const QString& FileName, const QByteArray& Bytes)
{
    QSaveFile file(FileName);
    // The order matters: commit replaces the target only after the full length was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, EC_IOError, {FileName});
}
