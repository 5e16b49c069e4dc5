#include "foundation/download/Quarvo_ZipUtils.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

namespace {

constexpr quint32 kProgressCaption = 5468; // "Packing files..."
constexpr int kShortNameLength = 40;

// Owns an open archive; one that was not closed is discarded unwritten.
class ZipArchive {
public:
    explicit ZipArchive(zip_t* archive = nullptr) : FArchive(archive) {}
    ~ZipArchive() {
        if (FArchive) zip_discard(FArchive);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    zip_t* Get() const { return FArchive; }
    // zip_close frees the archive only when it succeeds.
    bool Close() {
        if (zip_close(FArchive) != 0) return false;
        FArchive = nullptr;
        return true;
    }
    void Discard() {
        if (FArchive) zip_discard(FArchive);
        FArchive = nullptr;
    }

private:
    zip_t* FArchive;
};

QString ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ZipErrorText(zip_error_t* error) {
    return QString::fromUtf8(zip_error_strerror(error));
}

// Message 2916 with the detail (an entry name or the reader's error) as the
// earlier line, as every layer that passes an error on adds its line after.
[[noreturn]] void RaiseArchive(const QString& detail) {
    EQuarvoError e = EQuarvoError::CreateRes(2916);
    if (!detail.isEmpty()) {
        const QString text = e.Message();
        e.SetErrors({detail, text});
        e.SetMessage(text + QStringLiteral("\r\n") + detail + QStringLiteral("\r\n"));
    }
    throw e;
}

[[noreturn]] void RaiseNotWritten(const QString& detail, const QString& fileName) {
    ReRaiseQuarvoErrorRes(std::make_exception_ptr(EPlatformError(detail)), 2, 1709, {fileName});
}

quint8 ActionOptions(quint8 options) {
    quint8 result = 0;
    if (options & zipopt_AllowCancel) result |= ydaOpt_AllowCancel;
    if (options & zipopt_ShowAtOnce) result |= ydaOpt_ForceShow;
    return result;
}

bool CancelRequested(quint8 options) {
    return (options & zipopt_AllowCancel) && QuarvoActionCancelled();
}

// An entry name as a path below the target folder: "/" and "\" both
// separate, "." and empty parts are dropped. Empty (refused) when the name is
// absolute, names a drive or climbs out with "..".
QString SafeEntryPath(const QString& entryName, bool& refused) {
    refused = false;
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name.at(1) == QLatin1Char(':'))) {
        refused = true;
        return QString();
    }
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            refused = true;
            return QString();
        }
        parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

// The stored name of a file to pack: "/" as separator, never absolute.
QString StoredEntryName(const QString& path) {
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter()) name.remove(0, 2);
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name;
}

void SetModificationTime(const QString& fileName, time_t mtime) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = mtime;
    times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, QFile::encodeName(fileName).constData(), times, 0);
}

void ExtractEntry(zip_t* archive, zip_uint64_t index, const QString& entryName, const QString& fileName) {
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) RaiseArchive(entryName + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(archive)));
    QFile out(fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        zip_fclose(entry);
        RaiseNotWritten(out.errorString(), fileName);
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t n = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            const QString error = QString::fromUtf8(zip_file_strerror(entry));
            zip_fclose(entry);
            RaiseArchive(entryName + QStringLiteral(": ") + error);
        }
        if (n == 0) break;
        if (out.write(buffer.constData(), n) != n) {
            zip_fclose(entry);
            RaiseNotWritten(out.errorString(), fileName);
        }
    }
    zip_fclose(entry);
    out.close();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME))
        SetModificationTime(fileName, st.mtime);
}

bool UnzipArchive(zip_t* archive, const QString& folder, quint8 options) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    struct Entry {
        zip_uint64_t index;
        QString name, path;
        bool folder;
    };
    QList<Entry> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw) RaiseArchive(QString::fromUtf8(zip_strerror(archive)));
        const QString name = QString::fromUtf8(raw);
        bool refused = false;
        QString path = SafeEntryPath(name, refused);
        if (refused) RaiseArchive(name);
        const bool isFolder = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
        if (path.isEmpty()) continue;
        if (options & zipopt_NoSubFolders) {
            if (isFolder) continue;
            path = LastPathPart(path);
        }
        entries.append({zip_uint64_t(i), name, path, isFolder});
    }

    TQuarvoActionScope progress(options & zipopt_ShowProgress, kProgressCaption, int(count) + 1,
                                ActionOptions(options));
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    const bool createdTarget = !FolderExists(target);
    ForceFileDirectory(target + QLatin1Char('/'));
    // Every entry goes to a private folder in the target first (the same file
    // system, so that moving into place is a rename); the folder and all in
    // it are removed on every exit path.
    QTemporaryDir staging(target + QStringLiteral("/.qvr-unzip-XXXXXX"));
    if (!staging.isValid()) RaiseNotWritten(staging.errorString(), target);
    auto removeCreatedTarget = [&] {
        staging.remove();
        if (createdTarget) QDir().rmdir(target);
    };
    QStringList files;
    QSet<QString> seen;
    try {
        for (const Entry& e : std::as_const(entries)) {
            if (options & zipopt_ShowProgress) QuarvoActionTxtInc(ShortenPath(e.name, kShortNameLength));
            if (CancelRequested(options)) {
                removeCreatedTarget();
                return false;
            }
            const QString staged = staging.path() + QLatin1Char('/') + e.path;
            if (e.folder) {
                if (!QDir().mkpath(staged))
                    RaiseNotWritten(QString::fromLocal8Bit(std::strerror(errno)),
                                    target + QLatin1Char('/') + e.path);
                continue;
            }
            ForceFileDirectory(staged);
            ExtractEntry(archive, e.index, e.name, staged);
            if (!seen.contains(e.path)) {
                seen.insert(e.path);
                files.append(e.path);
            }
        }
    } catch (...) {
        removeCreatedTarget();
        throw;
    }
    for (const Entry& e : std::as_const(entries))
        if (e.folder) ForceFileDirectory(target + QLatin1Char('/') + e.path + QLatin1Char('/'));
    for (const QString& path : std::as_const(files)) {
        const QString staged = staging.path() + QLatin1Char('/') + path;
        const QString final = target + QLatin1Char('/') + path;
        ForceFileDirectory(final);
        if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(final).constData()) != 0)
            RaiseNotWritten(QString::fromLocal8Bit(std::strerror(errno)), final);
    }
    return true;
}

// An archive without entries: only its end record.
const QByteArray kEmptyArchive = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

zip_t* OpenBuffer(const QByteArray& data, zip_error_t* error) {
    zip_source_t* source = zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, error);
    if (!source) return nullptr;
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, error);
    if (!archive) zip_source_free(source);
    return archive;
}

// The archive in the bytes; raises the archive error when they are none. The
// bytes must outlive the archive.
zip_t* OpenBufferOrRaise(const QByteArray& data) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = OpenBuffer(data, &error);
    if (!archive) {
        const QString text = ZipErrorText(&error);
        zip_error_fini(&error);
        RaiseArchive(text);
    }
    zip_error_fini(&error);
    return archive;
}

} // namespace

void UnzipStreamInPlace(TQuarvoStream& Stream) {
    const QByteArray data = Stream.Bytes();
    ZipArchive archive(OpenBufferOrRaise(data));
    if (zip_get_num_entries(archive.Get(), 0) <= 0) RaiseArchive(QString());
    zip_file_t* entry = zip_fopen_index(archive.Get(), 0, 0);
    if (!entry) RaiseArchive(QString::fromUtf8(zip_strerror(archive.Get())));
    QByteArray content;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t n = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            const QString text = QString::fromUtf8(zip_file_strerror(entry));
            zip_fclose(entry);
            RaiseArchive(text);
        }
        if (n == 0) break;
        content.append(buffer.constData(), n);
    }
    zip_fclose(entry);
    Stream.SetBytes(content);
}

void ZipStreamInPlace(TQuarvoStream& Stream, const QString& EntryName) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) RaiseNotWritten(ZipErrorText(&error), EntryName);
    zip_source_keep(target);
    ZipArchive archive(zip_open_from_source(target, ZIP_TRUNCATE, &error));
    if (!archive.Get()) {
        const QString text = ZipErrorText(&error);
        zip_source_free(target);
        zip_source_free(target);
        RaiseNotWritten(text, EntryName);
    }
    zip_error_fini(&error);
    const QByteArray content = Stream.Bytes(); // must live until the archive is closed
    auto fail = [&](const QString& text) {
        archive.Discard();
        zip_source_free(target);
        RaiseNotWritten(text, EntryName);
    };
    zip_source_t* source =
        zip_source_buffer(archive.Get(), content.constData(), zip_uint64_t(content.size()), 0);
    if (!source) fail(QString::fromUtf8(zip_strerror(archive.Get())));
    const zip_int64_t index = zip_file_add(archive.Get(), StoredEntryName(EntryName).toUtf8().constData(),
                                           source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        fail(QString::fromUtf8(zip_strerror(archive.Get())));
    }
    zip_set_file_compression(archive.Get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    zip_file_set_mtime(archive.Get(), zip_uint64_t(index), time_t(QDateTime::currentSecsSinceEpoch()), 0);
    if (!archive.Close()) fail(QString::fromUtf8(zip_strerror(archive.Get())));

    QByteArray packed;
    if (zip_source_open(target) == 0) {
        QByteArray buffer(1 << 16, Qt::Uninitialized);
        zip_int64_t n;
        while ((n = zip_source_read(target, buffer.data(), zip_uint64_t(buffer.size()))) > 0)
            packed.append(buffer.constData(), n);
        zip_source_close(target);
    }
    zip_source_free(target);
    Stream.SetBytes(packed);
}

bool UnzipFileToFolder(const QString& ZipFileName, const QString& Folder, quint8 Options) {
    int code = 0;
    ZipArchive archive(zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_RDONLY, &code));
    if (!archive.Get()) RaiseArchive(ZipFileName + QStringLiteral(": ") + ZipErrorText(code));
    return UnzipArchive(archive.Get(), Folder, Options);
}

bool UnzipStreamToFolder(const TQuarvoStream& ZipFileStream, const QString& Folder, quint8 Options) {
    const QByteArray data = ZipFileStream.Bytes();
    ZipArchive archive(OpenBufferOrRaise(data));
    return UnzipArchive(archive.Get(), Folder, Options);
}

bool ZipFileList(const QStringList& Files, const QString& BaseFolder, const QString& ZipFileName,
                 quint8 Options) {
    QString base = BaseFolder;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\')))
        base += QLatin1Char('/');
    TQuarvoActionScope progress(Options & zipopt_ShowProgress, kProgressCaption, int(Files.size()) + 1,
                                ActionOptions(Options));
    int code = 0;
    ZipArchive archive(
        zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive.Get()) RaiseNotWritten(ZipErrorText(code), ZipFileName);

    for (const QString& file : Files) {
        const QString relative =
            !base.isEmpty() && file.startsWith(base, Qt::CaseInsensitive) ? file.mid(base.size()) : file;
        const QString entryName = StoredEntryName(relative);
        if (Options & zipopt_ShowProgress) QuarvoActionTxtInc(ShortenPath(entryName, kShortNameLength));
        if (CancelRequested(Options)) return false;
        QFile probe(file);
        if (!QFileInfo(file).isFile() || !probe.open(QIODevice::ReadOnly))
            throw EQuarvoError::CreateResFmt(1044, {file});
        probe.close();
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_file_create(QFile::encodeName(file).constData(), 0, 0, &error);
        if (!source) {
            const QString text = ZipErrorText(&error);
            zip_error_fini(&error);
            RaiseNotWritten(text, ZipFileName);
        }
        zip_error_fini(&error);
        const zip_int64_t index = zip_file_add(archive.Get(), entryName.toUtf8().constData(), source,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            RaiseNotWritten(QString::fromUtf8(zip_strerror(archive.Get())), ZipFileName);
        }
        zip_set_file_compression(archive.Get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(archive.Get(), zip_uint64_t(index),
                           time_t(QFileInfo(file).lastModified().toSecsSinceEpoch()), 0);
    }

    if (zip_get_num_entries(archive.Get(), 0) == 0) {
        // The archive library writes no file for an archive without entries.
        archive.Discard();
        QSaveFile empty(ZipFileName);
        if (!empty.open(QIODevice::WriteOnly) || empty.write(kEmptyArchive) != kEmptyArchive.size() ||
            !empty.commit())
            RaiseNotWritten(empty.errorString(), ZipFileName);
        return true;
    }
    if (Options & zipopt_AllowCancel)
        zip_register_cancel_callback_with_state(
            archive.Get(), [](zip_t*, void*) { return QuarvoActionCancelled() ? 1 : 0; }, nullptr, nullptr);
    if (!archive.Close()) {
        const int error = zip_error_code_zip(zip_get_error(archive.Get()));
        const QString text = QString::fromUtf8(zip_strerror(archive.Get()));
        if (error == ZIP_ER_CANCELLED) return false;
        RaiseNotWritten(text, ZipFileName);
    }
    return true;
}

bool ZipSingleFile(const QString& FileName, const QString& BaseFolder, const QString& ZipFileName,
                   quint8 Options) {
    return ZipFileList(QStringList{FileName}, BaseFolder, ZipFileName, Options);
}

bool ZipFileListEx(const QStringList& Folders, const QStringList& MoreFiles, const QString& BaseFolder,
                   quint8 Options, const QString& ZipFileName) {
    QStringList files;
    for (const QString& folder : Folders) {
        QStringList found;
        GetFileList(folder, QStringLiteral("*"), found, true);
        files.append(found);
    }
    files.append(MoreFiles);
    return ZipFileList(files, BaseFolder, ZipFileName, Options);
}

bool ZipSingleFileEx(const QString& Folder, const QString& BaseFolder, const QString& ZipFileName,
                     quint8 Options) {
    return ZipFileListEx(QStringList{Folder}, QStringList(), BaseFolder, Options, ZipFileName);
}
