#include "foundation/download/Quarvo_ZipUtils.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zip.h>

namespace {

constexpr quint32 kProgressCaption = 5468;  // "Packing files..."
constexpr int kShortNameLength = 40;

// Owns an open archive; one that was not closed is discarded unwritten.
class ZipArchive {
public:
    explicit ZipArchive(zip_t* archive = nullptr) : FArchive(archive) {}
    ~ZipArchive()
    {
        if (FArchive) zip_discard(FArchive);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    zip_t* Get() const { return FArchive; }
    // zip_close frees the archive only when it succeeds.
    bool Close()
    {
        if (zip_close(FArchive) != 0) return false;
        FArchive = nullptr;
        return true;
    }
    void Discard()
    {
        if (FArchive) zip_discard(FArchive);
        FArchive = nullptr;
    }

private:
    zip_t* FArchive;
};

QString ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ZipErrorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// Message 2916 with the detail (an entry name or the reader's error) as the
// earlier line, as every layer that passes an error on adds its line after.
[[noreturn]] void RaiseArchive(const QString& detail)
{
    EQuarvoError e = EQuarvoError::CreateRes(2916);
    if (!detail.isEmpty()) {
        const QString text = e.Message();
        e.SetErrors({detail, text});
        e.SetMessage(text + QStringLiteral("\r\n") + detail + QStringLiteral("\r\n"));
    }
    throw e;
}

// A refused archive is not a damaged one: message 41520 says why it was
// refused, and the detail (the entry name) stays the first line for the
// callers that name the entry.
[[noreturn]] void RaiseRefused(const QString& detail, const QString& reason)
{
    EQuarvoError e = EQuarvoError::CreateResFmt(41520, {reason});
    const QString text = e.Message();
    e.SetErrors({detail, text});
    throw e;
}

QString ThroughLinkReason(const QString& entryName)
{
    return QStringLiteral("the entry %1 would pass through a link or a file in the folder it is unpacked to")
        .arg(entryName);
}

[[noreturn]] void RaiseNotWritten(const QString& detail, const QString& fileName)
{
    ReRaiseQuarvoErrorRes(std::make_exception_ptr(EPlatformError(detail)), 2, 1709, {fileName});
}

quint8 ActionOptions(quint8 options)
{
    quint8 result = 0;
    if (options & zipopt_AllowCancel) result |= ydaOpt_AllowCancel;
    if (options & zipopt_ShowAtOnce) result |= ydaOpt_ForceShow;
    return result;
}

bool CancelRequested(quint8 options)
{
    return (options & zipopt_AllowCancel) && QuarvoActionCancelled();
}

// An entry name as a path below the target folder: "/" and "\" both
// separate, "." and empty parts are dropped. Empty (refused) when the name is
// absolute, names a drive or climbs out with "..".
QString SafeEntryPath(const QString& entryName, bool& refused)
{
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
QString StoredEntryName(const QString& path)
{
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter()) name.remove(0, 2);
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name;
}

void SetModificationTime(const QString& fileName, time_t mtime)
{
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = mtime;
    times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, QFile::encodeName(fileName).constData(), times, 0);
}

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// ---- Limits -------------------------------------------------------------------------------------

std::optional<TQuarvoUnzipLimits>& LimitsOverride()
{
    static std::optional<TQuarvoUnzipLimits> limits;
    return limits;
}

// Counts the bytes an archive unpacks to, against the most it may give: the
// total limit, and the ratio limit times the archive's own size (never less
// than a small allowance, so that a tiny archive of a very regular text is
// not refused).
class UnpackBudget {
public:
    UnpackBudget(qint64 archiveBytes, const TQuarvoUnzipLimits& limits)
    {
        const qint64 total = std::max<qint64>(limits.MaxSizeMB, 1) * kMB;
        const qint64 ratio = std::max<qint64>(limits.MaxRatio, 1);
        const qint64 byRatio =
            archiveBytes > std::numeric_limits<qint64>::max() / ratio ? total : archiveBytes * ratio;
        FAllowed = std::min(total, std::max(byRatio, kRatioAllowance));
    }
    qint64 Allowed() const { return FAllowed; }
    // Raises 2916 with the entry name once the bytes would pass the limit.
    void Take(zip_uint64_t bytes, const QString& entryName)
    {
        if (bytes > zip_uint64_t(FAllowed - FUsed)) Refuse(entryName);
        FUsed += qint64(bytes);
    }
    [[noreturn]] void Refuse(const QString& entryName) const
    {
        RaiseArchive(QStringLiteral("%1: the archive unpacks to more than %2 bytes, more than it may "
                                    "(settings UnzipMaxSizeMB and UnzipMaxRatio)")
                         .arg(entryName)
                         .arg(FAllowed));
    }

private:
    static constexpr qint64 kMB = 1024 * 1024;
    static constexpr qint64 kRatioAllowance = kMB;
    qint64 FAllowed = 0;
    qint64 FUsed = 0;
};

// Reads an entry block by block into Sink, counting every block against the
// budget before it is handed on.
template <class TSink>
void ReadEntry(zip_t* archive, zip_uint64_t index, const QString& entryName, UnpackBudget& budget,
               TSink&& sink)
{
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) RaiseArchive(entryName + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(archive)));
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    try {
        for (;;) {
            const zip_int64_t n = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
            if (n < 0)
                RaiseArchive(entryName + QStringLiteral(": ") + QString::fromUtf8(zip_file_strerror(entry)));
            if (n == 0) break;
            budget.Take(zip_uint64_t(n), entryName);
            sink(buffer.constData(), n);
        }
    } catch (...) {
        zip_fclose(entry);
        throw;
    }
    zip_fclose(entry);
}

void ExtractEntry(zip_t* archive, zip_uint64_t index, const QString& entryName, const QString& fileName,
                  UnpackBudget& budget)
{
    QFile out(fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) RaiseNotWritten(out.errorString(), fileName);
    ReadEntry(archive, index, entryName, budget, [&](const char* data, qint64 n) {
        if (out.write(data, n) != n) RaiseNotWritten(out.errorString(), fileName);
    });
    if (!out.flush()) RaiseNotWritten(out.errorString(), fileName);
    out.close();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME))
        SetModificationTime(fileName, st.mtime);
}

// ---- Moving into place ----------------------------------------------------------------------------

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : FFd(fd) {}
    ~FileDescriptor()
    {
        if (FFd >= 0) ::close(FFd);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : FFd(std::exchange(other.FFd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            if (FFd >= 0) ::close(FFd);
            FFd = std::exchange(other.FFd, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

// Whether a path below the target meets a symbolic link or a file where a
// folder must be: such a name is refused before anything is unpacked. The
// move into place checks again, opening each folder without following links.
bool PassesThroughLink(const QString& target, const QStringList& folders)
{
    QString path = target;
    for (const QString& part : folders) {
        path += QLatin1Char('/') + part;
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;  // the rest is new
        if (!S_ISDIR(st.st_mode)) return true;
    }
    return false;
}

// Puts the staged files into the target, so that either all of them are in
// place or, after a failure, the target holds what it held before: every
// folder below the target is opened without following a link (created when
// missing), a file that is replaced is kept aside first, and a failure undoes
// every step taken, last first.
class PlacementJournal {
public:
    PlacementJournal(const QString& target, const QString& asideFolder)
        : FTargetName(target), FTarget(Open(AT_FDCWD, target, false)),
          FAside(Open(AT_FDCWD, asideFolder, false))
    {
        if (FTarget.Get() < 0) RaiseNotWritten(ErrnoText(errno), target);
        if (FAside.Get() < 0) RaiseNotWritten(ErrnoText(errno), asideFolder);
    }
    ~PlacementJournal()
    {
        if (!FDone) Undo();
    }
    PlacementJournal(const PlacementJournal&) = delete;
    PlacementJournal& operator=(const PlacementJournal&) = delete;

    // The folder below the target, made when missing. Refuses (2916 with the
    // entry name) a path that meets a link or a file.
    int Folder(const QStringList& parts, const QString& entryName)
    {
        int fd = FTarget.Get();
        QString path;
        for (const QString& part : parts) {
            path += (path.isEmpty() ? QString() : QStringLiteral("/")) + part;
            if (const auto it = FFolders.find(path); it != FFolders.end()) {
                fd = it->second.Get();
                continue;
            }
            const QByteArray name = QFile::encodeName(part);
            FileDescriptor sub(Open(fd, part, true));
            if (sub.Get() < 0 && errno == ENOENT) {
                if (::mkdirat(fd, name.constData(), 0777) == 0)
                    FSteps.push_back({Step::MadeFolder, fd, name, {}});
                else if (errno != EEXIST)
                    RaiseNotWritten(ErrnoText(errno), FTargetName + QLatin1Char('/') + path);
                sub = FileDescriptor(Open(fd, part, true));
            }
            if (sub.Get() < 0) {
                if (errno == ELOOP || errno == ENOTDIR) RaiseRefused(entryName, ThroughLinkReason(entryName));
                RaiseNotWritten(ErrnoText(errno), FTargetName + QLatin1Char('/') + path);
            }
            fd = sub.Get();
            FFolders.emplace(path, std::move(sub));
        }
        return fd;
    }

    // Moves the staged file to the name in the folder; a file of that name
    // is kept aside, so that it can be put back.
    void Place(const QString& staged, int folder, const QString& fileName, const QString& shownName)
    {
        const QByteArray name = QFile::encodeName(fileName);
        struct stat st {};
        QByteArray aside;
        if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(st.st_mode)) RaiseNotWritten(ErrnoText(EISDIR), shownName);
            aside = QByteArray::number(++FAsideCount);
            // A second name keeps the old file in place until the new one
            // replaces it in one step; where the file system has no second
            // names, the old file is moved aside instead.
            if (::linkat(folder, name.constData(), FAside.Get(), aside.constData(), 0) == 0) {
                FSteps.push_back({Step::KeptAside, folder, name, aside});
            } else {
                if (::renameat(folder, name.constData(), FAside.Get(), aside.constData()) != 0)
                    RaiseNotWritten(ErrnoText(errno), shownName);
                FSteps.push_back({Step::MovedAside, folder, name, aside});
            }
        }
        if (::renameat(AT_FDCWD, QFile::encodeName(staged).constData(), folder, name.constData()) != 0)
            RaiseNotWritten(ErrnoText(errno), shownName);
        FSteps.push_back({Step::Placed, folder, name, aside});
    }

    void Commit() { FDone = true; }

private:
    struct Step {
        enum Kind { MadeFolder, KeptAside, MovedAside, Placed } kind;
        int folder;
        QByteArray name, aside;
    };

    static int Open(int at, const QString& name, bool noFollow)
    {
        return ::openat(at, QFile::encodeName(name).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
    }

    void Undo()
    {
        for (auto it = FSteps.rbegin(); it != FSteps.rend(); ++it) {
            const char* name = it->name.constData();
            switch (it->kind) {
            case Step::Placed:
                // An earlier file comes back in one step; a new one goes.
                if (it->aside.isEmpty()) ::unlinkat(it->folder, name, 0);
                break;
            case Step::KeptAside:
            case Step::MovedAside: ::renameat(FAside.Get(), it->aside.constData(), it->folder, name); break;
            case Step::MadeFolder: ::unlinkat(it->folder, name, AT_REMOVEDIR); break;
            }
        }
    }

    QString FTargetName;
    FileDescriptor FTarget;
    FileDescriptor FAside;
    std::map<QString, FileDescriptor> FFolders;
    std::vector<Step> FSteps;
    int FAsideCount = 0;
    bool FDone = false;
};

// The staging folder goes beside the target, so that nothing of a failed
// unpack ever shows in it; inside the target only when the folder beside it
// lies on another file system (a target that is a mount point) or cannot
// take it, since moving into place must be a rename.
QString StagingTemplate(const QString& target)
{
    const QFileInfo info(target);
    const QString beside =
        info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".qvr-unzip-XXXXXX");
    const QString inside = target + QStringLiteral("/.qvr-unzip-XXXXXX");
    struct stat parentStat {
    }, targetStat{};
    if (info.fileName().isEmpty() || ::stat(QFile::encodeName(info.path()).constData(), &parentStat) != 0 ||
        ::stat(QFile::encodeName(target).constData(), &targetStat) != 0 ||
        parentStat.st_dev != targetStat.st_dev ||
        ::access(QFile::encodeName(info.path()).constData(), W_OK | X_OK) != 0)
        return inside;
    return beside;
}

constexpr zip_int64_t kMaxEntries = 100000;

bool UnzipArchive(zip_t* archive, qint64 archiveBytes, const QString& folder, quint8 options)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // More entries than any program data holds is a crafted archive.
    if (count > kMaxEntries)
        RaiseRefused(QStringLiteral("%1 entries").arg(count),
                     QStringLiteral("it holds %1 entries, more than %2").arg(count).arg(kMaxEntries));
    struct Entry {
        zip_uint64_t index;
        QString name, path;
        bool folder;
    };
    QList<Entry> entries;
    UnpackBudget budget(archiveBytes, QuarvoUnzipLimits());
    zip_uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw) RaiseArchive(QString::fromUtf8(zip_strerror(archive)));
        const QString name = QString::fromUtf8(raw);
        bool refused = false;
        QString path = SafeEntryPath(name, refused);
        if (refused)
            RaiseRefused(name,
                         QStringLiteral("the entry %1 would be written outside the folder it is unpacked to")
                             .arg(name));
        // A symbolic link stored as an entry is refused, never unpacked as a
        // file holding its target.
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK)
            RaiseRefused(name, QStringLiteral("the entry %1 is a symbolic link").arg(name));
        const bool isFolder = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
        if (path.isEmpty()) continue;
        if (options & zipopt_NoSubFolders) {
            if (isFolder) continue;
            path = LastPathPart(path);
        }
        // The sizes the archive states are refused at once when they are too
        // large; what the entries really unpack to is counted while writing.
        zip_stat_t st;
        zip_stat_init(&st);
        if (!isFolder && zip_stat_index(archive, zip_uint64_t(i), 0, &st) == 0 &&
            (st.valid & ZIP_STAT_SIZE)) {
            declared += std::min<zip_uint64_t>(st.size, zip_uint64_t(budget.Allowed()) + 1);
            if (declared > zip_uint64_t(budget.Allowed())) budget.Refuse(name);
        }
        entries.append({zip_uint64_t(i), name, path, isFolder});
    }

    TQuarvoActionScope progress(options & zipopt_ShowProgress, kProgressCaption, int(count) + 1,
                                ActionOptions(options));
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    for (const Entry& e : std::as_const(entries)) {
        QStringList parts = e.path.split(QLatin1Char('/'));
        if (!e.folder) parts.removeLast();
        if (PassesThroughLink(target, parts)) RaiseRefused(e.name, ThroughLinkReason(e.name));
    }
    const bool createdTarget = !FolderExists(target);
    ForceFileDirectory(target + QLatin1Char('/'));
    // Every entry is unpacked into a private folder beside the target first
    // (on the same file system, so that moving into place is a rename), and
    // nothing reaches the target before every entry is whole. The folder and
    // all in it are removed on every exit path.
    QTemporaryDir staging(StagingTemplate(target));
    if (!staging.isValid()) {
        if (createdTarget) QDir().rmdir(target);
        RaiseNotWritten(staging.errorString(), target);
    }
    const QString unpacked = staging.path() + QStringLiteral("/new");
    const QString aside = staging.path() + QStringLiteral("/old");
    auto removeCreatedTarget = [&] {
        staging.remove();
        if (createdTarget) QDir().rmdir(target);
    };
    QStringList files;
    QSet<QString> seen;
    try {
        if (!QDir().mkpath(unpacked) || !QDir().mkpath(aside)) RaiseNotWritten(ErrnoText(errno), target);
        for (const Entry& e : std::as_const(entries)) {
            if (options & zipopt_ShowProgress) QuarvoActionTxtInc(ShortenPath(e.name, kShortNameLength));
            if (CancelRequested(options)) {
                removeCreatedTarget();
                return false;
            }
            const QString staged = unpacked + QLatin1Char('/') + e.path;
            if (e.folder) {
                if (!QDir().mkpath(staged))
                    RaiseNotWritten(ErrnoText(errno), target + QLatin1Char('/') + e.path);
                continue;
            }
            ForceFileDirectory(staged);
            ExtractEntry(archive, e.index, e.name, staged, budget);
            if (!seen.contains(e.path)) {
                seen.insert(e.path);
                files.append(e.path);
            }
        }

        PlacementJournal journal(target, aside);
        for (const Entry& e : std::as_const(entries))
            if (e.folder) journal.Folder(e.path.split(QLatin1Char('/')), e.name);
        for (const QString& path : std::as_const(files)) {
            QStringList parts = path.split(QLatin1Char('/'));
            const QString fileName = parts.takeLast();
            const int dir = journal.Folder(parts, path);
            journal.Place(unpacked + QLatin1Char('/') + path, dir, fileName,
                          target + QLatin1Char('/') + path);
        }
        journal.Commit();
    } catch (...) {
        removeCreatedTarget();
        throw;
    }
    return true;
}

// An archive without entries: only its end record.
const QByteArray kEmptyArchive = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

zip_t* OpenBuffer(const QByteArray& data, zip_error_t* error)
{
    zip_source_t* source = zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, error);
    if (!source) return nullptr;
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, error);
    if (!archive) zip_source_free(source);
    return archive;
}

// The archive in the bytes; raises the archive error when they are none. The
// bytes must outlive the archive.
zip_t* OpenBufferOrRaise(const QByteArray& data)
{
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

}  // namespace

TQuarvoUnzipLimits QuarvoUnzipLimits()
{
    if (LimitsOverride()) return *LimitsOverride();
    TQuarvoUnzipLimits limits;
    if (const TYClass_QuarvoConfig* config = QuarvoConfig()) {
        limits.MaxSizeMB = config->ConfigSystem()->UnzipMaxSizeMB();
        limits.MaxRatio = config->ConfigSystem()->UnzipMaxRatio();
    }
    return limits;
}

void SetQuarvoUnzipLimits(std::optional<TQuarvoUnzipLimits> Limits)
{
    LimitsOverride() = Limits;
}

void UnzipStreamInPlace(TQuarvoStream& Stream)
{
    UnzipStreamInPlace(Stream, QuarvoUnzipLimits());
}

void UnzipStreamInPlace(TQuarvoStream& Stream, const TQuarvoUnzipLimits& Limits)
{
    const QByteArray data = Stream.Bytes();
    ZipArchive archive(OpenBufferOrRaise(data));
    if (zip_get_num_entries(archive.Get(), 0) <= 0) RaiseArchive(QString());
    const char* raw = zip_get_name(archive.Get(), 0, ZIP_FL_ENC_GUESS);
    const QString name = raw ? QString::fromUtf8(raw) : QString();
    UnpackBudget budget(data.size(), Limits);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive.Get(), 0, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        st.size > zip_uint64_t(budget.Allowed()))
        budget.Refuse(name);
    QByteArray content;
    ReadEntry(archive.Get(), 0, name, budget, [&](const char* bytes, qint64 n) { content.append(bytes, n); });
    Stream.SetBytes(content);
}

void ZipStreamInPlace(TQuarvoStream& Stream, const QString& EntryName)
{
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
    const QByteArray content = Stream.Bytes();  // must live until the archive is closed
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

bool UnzipFileToFolder(const QString& ZipFileName, const QString& Folder, quint8 Options)
{
    int code = 0;
    ZipArchive archive(zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_RDONLY, &code));
    if (!archive.Get()) RaiseArchive(ZipFileName + QStringLiteral(": ") + ZipErrorText(code));
    return UnzipArchive(archive.Get(), QFileInfo(ZipFileName).size(), Folder, Options);
}

bool UnzipStreamToFolder(const TQuarvoStream& ZipFileStream, const QString& Folder, quint8 Options)
{
    const QByteArray data = ZipFileStream.Bytes();
    ZipArchive archive(OpenBufferOrRaise(data));
    return UnzipArchive(archive.Get(), data.size(), Folder, Options);
}

bool ZipFileList(const QStringList& Files, const QString& BaseFolder, const QString& ZipFileName,
                 quint8 Options)
{
    QString base = BaseFolder;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\')))
        base += QLatin1Char('/');
    QList<TQuarvoZipEntry> entries;
    entries.reserve(Files.size());
    for (const QString& file : Files) {
        const QString relative =
            !base.isEmpty() && file.startsWith(base, Qt::CaseInsensitive) ? file.mid(base.size()) : file;
        entries.append({file, relative});
    }
    return ZipEntryList(entries, ZipFileName, Options);
}

bool ZipEntryList(const QList<TQuarvoZipEntry>& Entries, const QString& ZipFileName, quint8 Options,
                  const QString& Password)
{
    TQuarvoActionScope progress(Options & zipopt_ShowProgress, kProgressCaption, int(Entries.size()) + 1,
                                ActionOptions(Options));
    int code = 0;
    ZipArchive archive(
        zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive.Get()) RaiseNotWritten(ZipErrorText(code), ZipFileName);
    const QByteArray password = Password.toUtf8();

    for (const TQuarvoZipEntry& entry : Entries) {
        const QString& file = entry.FileName;
        const QString entryName = StoredEntryName(entry.EntryName);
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
        if (!password.isEmpty() && zip_file_set_encryption(archive.Get(), zip_uint64_t(index), ZIP_EM_AES_256,
                                                           password.constData()) < 0)
            RaiseNotWritten(QString::fromUtf8(zip_strerror(archive.Get())), ZipFileName);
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
                   quint8 Options)
{
    return ZipFileList(QStringList{FileName}, BaseFolder, ZipFileName, Options);
}

bool ZipFileListEx(const QStringList& Folders, const QStringList& MoreFiles, const QString& BaseFolder,
                   quint8 Options, const QString& ZipFileName)
{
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
                     quint8 Options)
{
    return ZipFileListEx(QStringList{Folder}, QStringList(), BaseFolder, Options, ZipFileName);
}
