/*
 * Answers version queries for the running executable from build constants, and turns local paths
 * into their "//server/share/..." form. TVerInfo fills its tables only when the file it is given
 * resolves to the same path as /proc/self/exe. For paths, the mount table and the Samba
 * configuration are parsed from text into plain lists, and ExpandToUNCPathWith tries the mounts
 * first and the shares second. IsMakerMachine builds on both the computer name and that expansion,
 * and compares them with names that SetMakerEnvironment must have stored before under a mutex.
 */
#include "foundation/helpers/Quarvo_VersionInfo.h"

#include "foundation/helpers/Quarvo_BuildInfo.h"
#include "foundation/helpers/Quarvo_VersionInfo_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// US English with the Western European code page: the translation the
// program's own descriptions are read in.
constexpr quint16 kLanguageUSEnglish = 0x0409;
constexpr quint16 kCodePageWestern = 0x04E4;

// The kernel keeps this link pointing at the executable, so the result depends neither on the
// working directory nor on argv[0]. It is empty when the link cannot be resolved.
QString RunningProgramFile()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// The folder itself counts as below. The added "/" keeps "/mnt/database" from matching
// "/mnt/data", and the root has its own case because "/" plus "/" would match no clean path. Both
// arguments must be clean, without a trailing slash.
bool IsBelow(const QString& path, const QString& folder)
{
    if (folder == QLatin1String("/")) return path.startsWith(QLatin1Char('/'));
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Valid only after IsBelow was true. For "/mnt/data/2023/x" below "/mnt/data" it skips 9 + 1
// characters and leaves "2023/x"; for the folder itself the start lies past the end and the rest
// is empty.
QString RestBelow(const QString& path, const QString& folder)
{
    return folder == QLatin1String("/") ? path.mid(1) : path.mid(folder.size() + 1);
}

QString JoinNetwork(const QString& network, const QString& rest)
{
    // Trailing slashes go first so that exactly one separates share and rest: "//srv/x/" and "a"
    // give "//srv/x/a".
    QString base = network;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return rest.isEmpty() ? base : base + QLatin1Char('/') + rest;
}

// "\040" and the other octal escapes of the mount table.
QString UnescapeMountField(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The bound asks for three characters after the backslash. A backslash without a valid
        // octal number behind it is copied as it stands.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = false;
            const int v = oct.toInt(&ok, 8);
            if (ok && oct.size() == 3) {
                out.append(char(v));
                // With the loop's own ++i this steps over all four characters: "\040" is octal 40,
                // so one byte of value 32, a blank, replaces it.
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    // Decoding waits until all bytes are collected, because one character of a name may be spread
    // over several escaped bytes.
    return QFile::decodeName(out);
}

// Relative paths start from the current directory. The cleaning works on the text alone, so the
// path need not exist and symbolic links are not followed: "/mnt/data/../other/./x" becomes
// "/mnt/other/x".
QString AbsoluteClean(const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

// The lock guards both lists; take it before reading or writing either.
struct MakerEnvironment {
    QMutex lock;
    QStringList shares;
    QStringList workstations;
};

MakerEnvironment& Maker()
{
    // Built on the first call, which C++ makes safe between threads, and shared by the whole
    // process.
    static MakerEnvironment m;
    return m;
}

}  // namespace

// ---- Version information ---------------------------------------------------

TVerInfo::TVerInfo(const QString& FileName)
{
    const QString file = QFileInfo(FileName).canonicalFilePath();
    // The test for an empty path must stay: if neither file could be resolved, two empty paths
    // would compare equal and a missing file would gain version information.
    if (file.isEmpty() || file != RunningProgramFile()) return;
    FHasVerInfo = true;
    // The fourth number is fixed at 0, so the FileVersion text built from these ends in ".0".
    const quint16 version[4] = {QUARVO_VERSION_MAJOR, QUARVO_VERSION_MINOR, QUARVO_VERSION_PATCH, 0};
    for (int i = 0; i < 4; ++i)
        FFixedFileInfo.FileVersion[i] = FFixedFileInfo.ProductVersion[i] = version[i];
    FTransTable.append({kLanguageUSEnglish, kCodePageWestern});
    const QString versionText =
        QStringLiteral("%1.%2.%3.%4").arg(version[0]).arg(version[1]).arg(version[2]).arg(version[3]);
    FVerInfo = {
        {QStringLiteral("FileDescription"), QStringLiteral(QUARVO_FILE_DESCRIPTION)},
        {QStringLiteral("FileVersion"), versionText},
        {QStringLiteral("ProductName"), QStringLiteral(QUARVO_PRODUCT_NAME)},
        {QStringLiteral("ProductVersion"), QStringLiteral(QUARVO_VERSION_TEXT)},
    };
}

QString TVerInfo::GetTranslation(int Index) const
{
    if (!FHasVerInfo || Index < 0 || Index >= FTransTable.size()) return QString();
    const Translation& t = FTransTable.at(Index);
    // Padding to four digits keeps the text at eight characters: 0x0409 and 0x04E4 give
    // "040904E4".
    return QStringLiteral("%1%2")
        .arg(t.Language, 4, 16, QLatin1Char('0'))
        .arg(t.CodePage, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString TVerInfo::GetString(const QString& Translation, const QString& Name) const
{
    if (!FHasVerInfo) return QString();
    // The translation only decides whether there is an answer. The values are stored once, not per
    // translation, so a further entry in FTransTable would return the same texts.
    bool known = false;
    for (int i = 0; i < FTransTable.size(); ++i)
        if (GetTranslation(i).compare(Translation, Qt::CaseInsensitive) == 0) known = true;
    if (!known) return QString();
    for (const auto& entry : FVerInfo)
        if (entry.first.compare(Name, Qt::CaseInsensitive) == 0) return entry.second;
    return QString();
}

QString GetProgramFileDescription()
{
    // The literal must equal what GetTranslation makes of the two constants at the top; if they
    // change without it, the description comes back empty.
    return TVerInfo(RunningProgramFile())
        .GetString(QStringLiteral("040904E4"), QStringLiteral("FileDescription"));
}

// ---- Machine identity --------------------------------------------------------

QString GetComputerNameStr(bool FullyQualified)
{
    // Zero-filled and passed with one byte less, so that a name that fills the buffer still ends
    // in NUL.
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof(buffer) - 1) != 0) return QString();
    const QString host = QString::fromLocal8Bit(buffer);
    if (!FullyQualified) return host.section(QLatin1Char('.'), 0, 0);
    if (host.contains(QLatin1Char('.'))) return host;
    // Reached only when the host name has no dot. A failed lookup is no error: the result then
    // stays the plain host name.
    struct addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_flags = AI_CANONNAME;
    struct addrinfo* info = nullptr;
    QString result = host;
    if (::getaddrinfo(buffer, nullptr, &hints, &info) == 0 && info) {
        // The canonical name stands in the first entry of the list and is copied before the list
        // is freed.
        if (info->ai_canonname && *info->ai_canonname) result = QString::fromLocal8Bit(info->ai_canonname);
        ::freeaddrinfo(info);
    }
    return result;
}

bool TMountEntry::IsNetworkShare() const
{
    // The size is tested before at(2), so a source as short as "//" does not reach the index.
    const bool sharing = FsType == QLatin1String("cifs") || FsType == QLatin1String("smb3") ||
                         FsType == QLatin1String("smbfs");
    // "//server/...": a source without the server's name ("//", "///x")
    // is no share; joined with a path it would lose its "//".
    return sharing && Source.size() > 2 && Source.startsWith(QLatin1String("//")) &&
           Source.at(2) != QLatin1Char('/');
}

QList<TMountEntry> ParseMounts(const QByteArray& MountInfo)
{
    QList<TMountEntry> mounts;
    for (const QByteArray& line : MountInfo.split('\n')) {
        // Splitting at blanks works because the table writes a blank inside a name as an escape;
        // the fields are therefore unescaped only after the split.
        const QList<QByteArray> fields = line.simplified().split(' ');
        const qsizetype dash = fields.indexOf("-");
        // Six fixed fields come first, then a varying number of optional ones, then "-". In "36 35
        // 0:40 / /mnt/data rw shared:1 - cifs //srv/x rw" the dash is at 7, the type at 8 and the
        // source at 9, while the mount point is at 4. Empty lines and lines without a dash (-1)
        // drop out here.
        if (dash < 6 || dash + 2 >= fields.size()) continue;
        QString source = UnescapeMountField(fields.at(dash + 2));
        const QString type = QString::fromLatin1(fields.at(dash + 1));
        // "\\srv\x" becomes "//srv/x". This has to follow the unescaping, which needs the
        // backslashes, and is limited to these types because elsewhere a backslash can be part of
        // a name.
        if (type == QLatin1String("cifs") || type == QLatin1String("smb3") || type == QLatin1String("smbfs"))
            source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        mounts.append({UnescapeMountField(fields.at(4)), type, source});
    }
    return mounts;
}

QList<TNetworkShareEntry> ParseSambaDiskShares(const QString& Config, const QString& ComputerName)
{
    struct Section {
        QString name, path;
        bool printer = false, unavailable = false;
    };
    // Sections are collected whole and filtered afterwards, since a setting that rules a share out
    // may come after its path. Within a section the last value of a key wins.
    QList<Section> sections;
    for (QString line : Config.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.append({line.mid(1, line.size() - 2).trimmed(), QString()});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Settings before the first section header belong to no share and are dropped.
        if (eq < 0 || sections.isEmpty()) continue;
        // Case and blanks in a key do not matter: "Print OK" is read as "printok".
        const QString key = line.left(eq).remove(QLatin1Char(' ')).toLower();
        QString value = line.mid(eq + 1).trimmed();
        // The length test keeps a single quotation mark from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        // Any other value counts as no, so an unrecognised value for "available" leaves the share
        // out.
        const bool yes = value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
                         value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                         value == QLatin1String("1");
        Section& s = sections.last();
        if (key == QLatin1String("path"))
            s.path = value;
        else if (key == QLatin1String("printable") || key == QLatin1String("printok"))
            s.printer = yes;
        else if (key == QLatin1String("available"))
            s.unavailable = !yes;
    }
    QList<TNetworkShareEntry> shares;
    for (const Section& s : std::as_const(sections)) {
        const QString lower = s.name.toLower();
        if (lower == QLatin1String("global") || lower == QLatin1String("homes") ||
            lower == QLatin1String("printers") || lower == QLatin1String("print$"))
            continue;
        // A path with substitutions (%U, %S ...) names no fixed folder.
        if (s.printer || s.unavailable || s.path.isEmpty() || s.path.contains(QLatin1Char('%'))) continue;
        // Cleaning removes a trailing slash, which IsBelow could not match.
        shares.append(
            {QDir::cleanPath(s.path), QStringLiteral("//") + ComputerName + QLatin1Char('/') + s.name});
    }
    return shares;
}

void EnumDiskShares(QList<TNetworkShareEntry>& List)
{
    // Cleared before the file is opened, so a missing configuration gives an empty list rather
    // than the caller's old entries.
    List.clear();
    QFile file(QStringLiteral("/etc/samba/smb.conf"));
    if (!file.open(QIODevice::ReadOnly)) return;
    List = ParseSambaDiskShares(QString::fromUtf8(file.readAll()), GetComputerNameStr(false));
}

bool ExpandToUNCPathWith(QString& Path, const QList<TMountEntry>& Mounts,
                         const QList<TNetworkShareEntry>& Shares)
{
    const QString path = AbsoluteClean(Path);
    // The innermost mount decides: a local mount inside a network mount is local.
    const TMountEntry* best = nullptr;
    // The longest mount point wins. For "/mnt/data/local/x.db" the candidates may be "/",
    // "/mnt/data" and "/mnt/data/local", and the last is taken; between equal lengths the first
    // stays.
    for (const TMountEntry& m : Mounts)
        if (IsBelow(path, m.MountPoint) && (!best || m.MountPoint.size() > best->MountPoint.size()))
            best = &m;
    if (best && best->IsNetworkShare()) {
        Path = JoinNetwork(best->Source, RestBelow(path, best->MountPoint));
        return true;
    }
    // Names on this system are case-sensitive, so the share's folder is
    // compared as it is and the path keeps its case.
    for (const TNetworkShareEntry& share : Shares) {
        const QString local = QDir::cleanPath(share.LocalPath);
        if (!share.NetworkPath.startsWith(QLatin1String("//")) || !IsBelow(path, local)) continue;
        // Only the parent folder has to exist, so a file yet to be created is still expanded. A
        // mounted share above is accepted without this look at the disk.
        if (!QFileInfo(QFileInfo(path).path()).isDir()) continue;
        Path = JoinNetwork(share.NetworkPath, RestBelow(path, local));
        return true;
    }
    // Path changes even when the answer is false: it is now absolute and clean.
    Path = path;
    return false;
}

bool ExpandToUNCPath(QString& Path)
{
    QFile mountInfo(QStringLiteral("/proc/self/mountinfo"));
    QList<TMountEntry> mounts;
    // If the table cannot be opened the list stays empty and only the machine's own shares can
    // match.
    if (mountInfo.open(QIODevice::ReadOnly)) mounts = ParseMounts(mountInfo.readAll());
    QList<TNetworkShareEntry> shares;
    EnumDiskShares(shares);
    return ExpandToUNCPathWith(Path, mounts, shares);
}

void SetMakerEnvironment(const QStringList& SupportShares, const QStringList& WorkstationNames)
{
    MakerEnvironment& m = Maker();
    // Both lists change under one lock, so a reader cannot see a new one beside an old one.
    QMutexLocker guard(&m.lock);
    m.shares = SupportShares;
    m.workstations = WorkstationNames;
}

bool IsMakerMachine()
{
    // Copied under the lock and compared after its release, so that reading the system files below
    // does not hold up SetMakerEnvironment.
    QStringList shares, workstations;
    {
        MakerEnvironment& m = Maker();
        QMutexLocker guard(&m.lock);
        shares = m.shares;
        workstations = m.workstations;
    }
    if (shares.isEmpty() && workstations.isEmpty()) return false;
    const QString computer = GetComputerNameStr(false);
    // An empty entry is skipped because it would equal the empty name returned when the host name
    // cannot be read.
    for (const QString& name : std::as_const(workstations))
        if (!name.isEmpty() && name.compare(computer, Qt::CaseInsensitive) == 0) return true;
    if (shares.isEmpty()) return false;
    QString program = RunningProgramFile();
    if (!ExpandToUNCPath(program)) return false;
    // An empty share is skipped because each path begins with an empty string.
    for (const QString& share : std::as_const(shares))
        if (!share.isEmpty() && program.startsWith(share, Qt::CaseInsensitive)) return true;
    return false;
}
