#include "foundation/helpers/Quarvo_IOUtils.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QChar kDelim = QLatin1Char('/');

bool IsDelim(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

QString WithTrailingDelim(const QString& path)
{
    if (path.isEmpty() || IsDelim(path.back())) return path;
    return path + kDelim;
}

QString WithoutTrailingDelim(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && IsDelim(p.back()))
        p.chop(1);
    return p;
}

qsizetype LastDelim(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsDelim(path.at(i))) return i;
    return -1;
}

// Folder part with its trailing delimiter ("" when there is none).
QString FolderPart(const QString& path)
{
    return path.left(LastDelim(path) + 1);
}

QString NamePart(const QString& path)
{
    return path.mid(LastDelim(path) + 1);
}

// Index of the extension's point in the name part, -1 when there is none.
qsizetype ExtPoint(const QString& path)
{
    const qsizetype nameStart = LastDelim(path) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= nameStart ? dot : -1;
}

// Absolute on this system, or a drive name of a system that writes them.
bool IsAbsoluteName(const QString& path)
{
    if (path.startsWith(kDelim) || path.startsWith(QLatin1Char('\\'))) return true;
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}

QString ToSlashes(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), kDelim);
    return p;
}

// File times: local date-time to days since 30.12.1899 and back, with the
// time of day as the magnitude of the fraction.
double LocalDateTimeToSerial(const QDateTime& dt)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

QDateTime SerialToLocalDateTime(double serial)
{
    const double whole = std::trunc(serial);
    const double frac = std::fabs(serial - whole);
    qint64 ms = qint64(std::llround(frac * 86400000.0));
    qint64 days = qint64(whole);
    if (ms >= 86400000) {
        ms -= 86400000;
        days += serial >= 0 ? 1 : -1;
    }
    return QDateTime(QDate(1899, 12, 30).addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// File age in milliseconds since the epoch; false when it cannot be read.
bool FileAgeMs(const QString& fileName, qint64& ms)
{
    const QFileInfo info(fileName);
    if (!info.exists()) return false;
    const QDateTime t = info.lastModified();
    if (!t.isValid()) return false;
    ms = t.toMSecsSinceEpoch();
    return true;
}

bool IsRegularFile(const QString& fileName)
{
    struct stat st {};
    return ::stat(QFile::encodeName(fileName).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whether an existing file lacks its owner's write mark (the read-only
// attribute of other systems). Mode bits, not access(), so that the answer
// does not depend on who runs the program.
bool IsMarkedReadOnly(const QString& fileName)
{
    struct stat st {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0) return false;
    return (st.st_mode & S_IWUSR) == 0;
}

void ClearReadOnlyMark(const QString& fileName)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(fileName);
    if (::stat(name.constData(), &st) == 0 && (st.st_mode & S_IWUSR) == 0)
        ::chmod(name.constData(), (st.st_mode & 07777) | S_IWUSR);
}

[[noreturn]] void RaiseWithLine(const QString& platformMessage, quint16 resID, const QString& arg)
{
    ReRaiseQuarvoErrorRes(std::make_exception_ptr(EPlatformError(platformMessage)), 2, resID, {arg});
}

// A stored wildcard mask as a regular expression on one file name.
QRegularExpression MaskToRegex(const QString& mask)
{
    if (mask == QLatin1String("*.*")) return QRegularExpression(QStringLiteral("^.*$"));
    QString re = QStringLiteral("^");
    for (QChar c : mask) {
        if (c == QLatin1Char('*'))
            re += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            re += QLatin1Char('.');
        else
            re += QRegularExpression::escape(QString(c));
    }
    re += QLatin1Char('$');
    return QRegularExpression(re, QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::DotMatchesEverythingOption);
}

QStringList SplitTrimmed(const QString& text)
{
    QStringList result;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QString t = part.trimmed();
        if (!t.isEmpty()) result.append(t);
    }
    return result;
}

void CollectFiles(const QString& dirWithDelim, const QRegularExpression& mask, bool recursive,
                  QStringList& out)
{
    const QDir dir(dirWithDelim);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (mask.match(name).hasMatch()) out.append(dirWithDelim + name);
    if (!recursive) return;
    for (const QString& sub :
         dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort))
        CollectFiles(dirWithDelim + sub + kDelim, mask, recursive, out);
}

bool CaseInsensitiveLess(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

struct TempFileRegistry {
    QMutex lock;
    QStringList files;

    void DeleteAll()
    {
        QMutexLocker guard(&lock);
        for (const QString& f : std::as_const(files))
            ::unlink(QFile::encodeName(f).constData());
        files.clear();
    }
    // The list is processed when the program ends, also when shutdown never
    // reached DoneTempFileList.
    ~TempFileRegistry() { DeleteAll(); }
};

TempFileRegistry& TempFiles()
{
    static TempFileRegistry registry;
    return registry;
}

}  // namespace

// ---- Folders and file lists ----------------------------------------------

bool FolderExists(const QString& Path)
{
    if (Path.isEmpty()) return false;
    return QFileInfo(Path).isDir();
}

void ForceFileDirectory(const QString& FileName)
{
    const QString folder = WithoutTrailingDelim(FolderPart(FileName));
    if (folder.isEmpty() || FolderExists(folder)) return;
    if (!QDir().mkpath(folder) || !FolderExists(folder)) throw EQuarvoError::CreateResFmt(2759, {FileName});
}

bool DeleteDirectoryTree(const QString& Path)
{
    if (Path.isEmpty()) return false;
    QDir dir(Path);
    if (!dir.exists()) return true;
    return dir.removeRecursively();
}

void GetFileList(const QString& Folders, const QString& Masks, QStringList& List, bool Recursive)
{
    if (Folders.isEmpty()) return;
    List.clear();
    QList<QRegularExpression> masks;
    for (const QString& m : SplitTrimmed(Masks))
        masks.append(MaskToRegex(m));
    QStringList found;
    for (const QString& folder : SplitTrimmed(Folders)) {
        if (!FolderExists(folder)) continue;
        const QString dir = WithTrailingDelim(folder);
        for (const QRegularExpression& mask : std::as_const(masks))
            CollectFiles(dir, mask, Recursive, found);
    }
    // Two names that differ only in case are two files here, so only exact
    // duplicates (a file matched by two masks) are dropped.
    std::sort(found.begin(), found.end(), CaseInsensitiveLess);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    List.append(found);
}

void GetSubDirectories(const QString& Folder, QStringList& List, bool Recursive, bool IncludeHidden)
{
    if (!FolderExists(Folder)) return;
    const QString base = WithTrailingDelim(Folder);
    QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    if (IncludeHidden) filters |= QDir::Hidden;
    QStringList subs = QDir(base).entryList(filters, QDir::NoSort);
    std::sort(subs.begin(), subs.end(), CaseInsensitiveLess);
    for (const QString& sub : std::as_const(subs)) {
        List.append(base + sub);
        if (Recursive) GetSubDirectories(base + sub, List, Recursive, IncludeHidden);
    }
}

QString CombineFolder(const QString& Folder, const QString& SubFolder)
{
    return WithTrailingDelim(WithTrailingDelim(Folder) + SubFolder);
}

QString GetTempFolder()
{
    const QString base = WithoutTrailingDelim(QDir::tempPath());
    const QString own = base + QStringLiteral("/quarvo-") + QString::number(::geteuid());
    const QByteArray path = QFile::encodeName(own);
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) {
        struct stat st {};
        // Another user could have made the folder, or a link in its place,
        // before we did: use it only when it is a real folder of ours.
        if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()) {
            if ((st.st_mode & 077) != 0) ::chmod(path.constData(), 0700);
            return own + kDelim;
        }
    }
    // A fresh private folder for this run when the usual one is taken.
    static QMutex lock;
    static QString fallback;
    QMutexLocker guard(&lock);
    if (fallback.isEmpty() || !fallback.startsWith(own + QLatin1Char('-')) || !FolderExists(fallback)) {
        QByteArray tmpl = path + "-XXXXXX";
        if (::mkdtemp(tmpl.data())) fallback = QFile::decodeName(tmpl) + kDelim;
    }
    return fallback.isEmpty() ? base + kDelim : fallback;
}

QString CreateTempFileName()
{
    QTemporaryFile file(GetTempFolder() + QStringLiteral("QVRXXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open()) throw EQuarvoError::CreateRes(5642);
    return file.fileName();
}

void InitTempFileList()
{
    TempFileRegistry& r = TempFiles();
    QMutexLocker guard(&r.lock);
    r.files.clear();
}

void AddToTempFileList(const QString& FileName)
{
    if (FileName.isEmpty()) return;
    TempFileRegistry& r = TempFiles();
    QMutexLocker guard(&r.lock);
    r.files.append(FileName);
}

QStringList TempFileList()
{
    TempFileRegistry& r = TempFiles();
    QMutexLocker guard(&r.lock);
    return r.files;
}

void DoneTempFileList()
{
    TempFiles().DeleteAll();
}

// ---- Single files ----------------------------------------------------------

qint64 GetFileSize64(const QString& FileName)
{
    const QFileInfo info(FileName);
    return info.exists() && info.isFile() ? info.size() : -1;
}

double GetFileDateTime(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists()) return 0;
    const QDateTime t = info.lastModified();
    return t.isValid() ? LocalDateTimeToSerial(t) : 0;
}

bool SetFileDateTime(const QString& FileName, double DateTime)
{
    const QDateTime t = SerialToLocalDateTime(DateTime);
    if (!t.isValid()) return false;
    const qint64 ms = t.toMSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    times[1].tv_nsec = long((ms - qint64(times[1].tv_sec) * 1000) * 1000000);
    return ::utimensat(AT_FDCWD, QFile::encodeName(FileName).constData(), times, 0) == 0;
}

void CopyFileOverwrite(const QString& Source, const QString& Target)
{
    struct stat st {};
    const QByteArray source = QFile::encodeName(Source);
    if (::stat(source.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        throw EQuarvoError::CreateResFmt(1044, {Source});
    if (IsMarkedReadOnly(Target)) RaiseWithLine(QString::fromLocal8Bit(std::strerror(EACCES)), 1709, Target);

    QFile in(Source);
    if (!in.open(QIODevice::ReadOnly)) RaiseWithLine(in.errorString(), 1709, Target);
    // The target is replaced only by a complete copy: a failure midway leaves
    // the former target as it was.
    QSaveFile out(Target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) RaiseWithLine(out.errorString(), 1709, Target);
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(1 << 20);
        if (buffer.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            RaiseWithLine(in.errorString(), 1709, Target);
        }
        if (out.write(buffer) != buffer.size()) {
            out.cancelWriting();
            RaiseWithLine(out.errorString(), 1709, Target);
        }
    }
    if (!out.commit()) RaiseWithLine(out.errorString(), 1709, Target);

    const QByteArray target = QFile::encodeName(Target);
    // A copy keeps the source's age (so that the age rules of CopyFileIfNewer
    // see the pair as equal) and is always writable by its owner.
    ::chmod(target.constData(), (st.st_mode & 0777) | S_IWUSR);
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, target.constData(), times, 0);
}

void MoveFileChecked(const QString& Source, const QString& Target)
{
    if (!QFileInfo::exists(Source)) throw EQuarvoError::CreateResFmt(1044, {Source});
    QFile file(Source);
    if (!file.rename(Target)) RaiseWithLine(file.errorString(), 1709, Target);
}

bool CopyFileIfNewer(const QString& Source, const QString& Target, int Mode)
{
    if (!IsRegularFile(Source)) return false;
    bool copy = false;
    if (!QFileInfo::exists(Target)) {
        copy = true;
    } else {
        qint64 sourceAge = 0;
        qint64 targetAge = 0;
        const bool ages = FileAgeMs(Source, sourceAge) && FileAgeMs(Target, targetAge);
        switch (Mode) {
        case 0: copy = ages && targetAge <= sourceAge; break;
        case 1: copy = ages && sourceAge > targetAge; break;
        case 2: copy = true; break;
        default: copy = false;
        }
    }
    if (!copy) return false;
    ForceFileDirectory(Target);
    CopyFileOverwrite(Source, Target);
    return true;
}

void CopyFolder(const QString& SourceFolder, const QString& TargetFolder, const QString& Masks,
                bool Recursive, int Mode, bool ClearReadOnly, bool DeleteSource)
{
    if (SourceFolder.isEmpty() || TargetFolder.isEmpty()) return;
    const QString source = WithTrailingDelim(SourceFolder);
    const QString target = WithTrailingDelim(TargetFolder);
    ForceFileDirectory(target);
    if (Recursive) {
        QStringList subs;
        GetSubDirectories(source, subs, true, true);
        for (const QString& sub : std::as_const(subs))
            ForceFileDirectory(target + sub.mid(source.size()) + kDelim);
    }
    QStringList files;
    GetFileList(source, Masks, files, Recursive);
    for (const QString& file : std::as_const(files)) {
        const QString targetFile = target + file.mid(source.size());
        // The read-only mark is cleared on the file that is about to be
        // replaced, which for a file of a sub-folder lies in that sub-folder.
        if (ClearReadOnly) ClearReadOnlyMark(targetFile);
        if (Mode == 2)
            CopyFileOverwrite(file, targetFile);
        else
            CopyFileIfNewer(file, targetFile, Mode);
        if (DeleteSource) TryDeleteFile(file);
    }
}

void AppendLineToFile(const QString& FileName, const QString& Line)
{
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        RaiseWithLine(file.errorString(), 1709, FileName);
    const QByteArray bytes = Line.toUtf8() + "\r\n";
    if (file.write(bytes) != bytes.size()) RaiseWithLine(file.errorString(), 1709, FileName);
}

void CreateEmptyFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        RaiseWithLine(file.errorString(), 1709, FileName);
}

bool TryDeleteFile(const QString& FileName)
{
    if (FileName.isEmpty()) return false;
    return QFile::remove(FileName);
}

QString MoveFileToExt(const QString& FileName, const QString& Extension)
{
    const QString target = ChangeFileExtension(FileName, Extension);
    QFile::rename(FileName, target);
    return target;
}

bool HasSiblingFilesWithSameName(const QString& FileName)
{
    const QString folder = FolderPart(FileName);
    const QString base = ExtractFileNameNoExt(FileName);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    int count = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (ExtractFileNameNoExt(name).compare(base, Qt::CaseInsensitive) == 0 && ++count > 1) return true;
    return false;
}

// ---- File names ------------------------------------------------------------

QString ExtractFileNameNoExt(const QString& Path)
{
    const QString name = NamePart(Path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.left(dot) : name;
}

QString RemoveFileExt(const QString& Path)
{
    const qsizetype dot = ExtPoint(Path);
    return dot >= 0 ? Path.left(dot) : Path;
}

QString ExtractFileExtNoDot(const QString& FileName)
{
    const qsizetype dot = ExtPoint(FileName);
    if (dot < 0) return QString();
    QString ext = FileName.mid(dot);
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return ext;
}

QString ChangeFileExtension(const QString& FileName, const QString& Extension)
{
    return RemoveFileExt(FileName) + Extension;
}

QString LastPathPart(const QString& Path)
{
    QString p = Path;
    while (!p.isEmpty() && IsDelim(p.back()))
        p.chop(1);
    const qsizetype i = LastDelim(p);
    return i >= 0 ? p.mid(i + 1) : Path;
}

QString ShortenPath(const QString& FileName, int MaxLength)
{
    if (FileName.size() < MaxLength) return FileName;
    const QString name = NamePart(FileName);
    const QString folder = WithoutTrailingDelim(FolderPart(FileName));
    QStringList parts;
    QString part;
    for (QChar c : folder) {
        if (IsDelim(c)) {
            if (!part.isEmpty()) parts.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.isEmpty()) parts.append(part);
    if (parts.size() <= 2) return FileName;
    // The delimiter the name is written with, and the root it starts from,
    // stay as they were.
    const QChar delim =
        FileName.contains(QLatin1Char('\\')) && !FileName.contains(kDelim) ? QLatin1Char('\\') : kDelim;
    QString root;
    for (QChar c : folder) {
        if (!IsDelim(c)) break;
        root += c;
    }
    QString result = root + parts.first() + delim + QStringLiteral("...") + delim + parts.last() + delim;
    if (!name.isEmpty()) result += name;
    return result;
}

QString MakeValidFileName(const QString& Text)
{
    static const QString forbidden = QStringLiteral("?<>|\"'*.,/\\:;");
    QString result = Text;
    for (QChar& c : result)
        if (forbidden.contains(c)) c = QLatin1Char('_');
    return result;
}

QString MakeRelativeFileName(const QString& BaseFileName, const QString& FileName)
{
    const QString baseFolder = FolderPart(ToSlashes(BaseFileName));
    const QString file = ToSlashes(FileName);
    const QString folder = FolderPart(file);
    if (baseFolder.isEmpty() || folder.isEmpty() || !IsAbsoluteName(folder)) return file;
    QString relative = QDir(baseFolder).relativeFilePath(folder);
    if (relative == QLatin1String(".")) relative.clear();
    return WithTrailingDelim(relative) + NamePart(file);
}

QString MakeAbsoluteFileName(const QString& BaseFileName, const QString& FileName)
{
    const QString file = ToSlashes(FileName);
    QString folder = FolderPart(file);
    const QString name = NamePart(file);
    if (!IsAbsoluteName(folder)) folder = FolderPart(ToSlashes(BaseFileName)) + folder;
    if (folder.isEmpty()) return name;
    return WithTrailingDelim(QDir::cleanPath(folder)) + name;
}

QString GetFileTypeName(const QString& Extension)
{
    QString ext = Extension;
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (ext.isEmpty()) return QString();
    static const QMimeDatabase db;
    const QList<QMimeType> types = db.mimeTypesForFileName(QStringLiteral("x.") + ext);
    if (!types.isEmpty() && !types.first().isDefault() && !types.first().comment().isEmpty())
        return types.first().comment();
    return ext + QStringLiteral(" - ") + GetResString(2523);
}
