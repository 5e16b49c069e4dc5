#include "core/Quarvo_FileReading.h"

#include "core/EQuarvoError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<qint64> GFileReadLimit{QuarvoDefaultFileReadLimit};

[[noreturn]] void RaiseFileError(const QString& FileName, const QString& Reason)
{
    throw EQuarvoError::CreateStr(QStringLiteral("%1: %2").arg(FileName, Reason), EC_IOError);
}

}  // namespace

qint64 QuarvoFileReadLimit()
{
    return GFileReadLimit.load(std::memory_order_relaxed);
}

void SetQuarvoFileReadLimit(qint64 Bytes)
{
    GFileReadLimit.store(std::max<qint64>(Bytes, 1), std::memory_order_relaxed);
}

QByteArray QuarvoReadRegularFile(const QString& FileName)
{
    if (FileName.isEmpty() || !QFileInfo::exists(FileName))
        throw EQuarvoError::CreateResFmt(3692, {FileName});
    if (FileName.startsWith(QLatin1Char(':'))) {
        // A resource of the program (":/..."): bytes built into it, no file
        // of the system, read through Qt's resource system.
        if (QFileInfo(FileName).size() > QuarvoFileReadLimit())
            RaiseFileError(FileName, QStringLiteral("larger than %1 bytes").arg(QuarvoFileReadLimit()));
        QFile resource(FileName);
        if (!resource.open(QIODevice::ReadOnly)) RaiseFileError(FileName, resource.errorString());
        return resource.readAll();
    }
    // Opened without waiting (a FIFO's open would wait for a writer for good)
    // and checked on the open descriptor, so that the name cannot be turned
    // into something else between the check and the read.
    const QByteArray native = QFile::encodeName(FileName);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) RaiseFileError(FileName, QString::fromLocal8Bit(strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        RaiseFileError(FileName, QStringLiteral("not a regular file"));
    }
    const qint64 limit = QuarvoFileReadLimit();
    if (st.st_size > limit) {
        ::close(fd);
        RaiseFileError(FileName, QStringLiteral("larger than %1 bytes").arg(limit));
    }
    // A regular file does not block; the descriptor goes back to blocking
    // reads so that QFile reads it as any file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        RaiseFileError(FileName, file.errorString());
    }
    // The file may have grown since it was measured: one byte more is read,
    // so that a file grown past the limit is told.
    QByteArray bytes = file.read(qint64(st.st_size) + 1);
    if (file.error() != QFileDevice::NoError) RaiseFileError(FileName, file.errorString());
    if (bytes.size() > limit) RaiseFileError(FileName, QStringLiteral("larger than %1 bytes").arg(limit));
    return bytes;
}
