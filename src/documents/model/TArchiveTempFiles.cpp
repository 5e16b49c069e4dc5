/*
 * Writes archive documents as temporary files for other programs and takes edited copies back.
 * Each session has its own folder with a lock file, which marks it as live, and a manifest, which
 * lists its files. Write adds an entry holding the size and hash of the original bytes; Changed
 * and TakeBack compare the file with them. CleanUp, also run by the destructor, deletes what is
 * not needed and keeps unsaved edits. A later start finds such folders through AbandonedSessions
 * and deletes them through RemoveSession.
 */
#include "documents/model/TArchiveTempFiles.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sodium.h>
#include <unistd.h>

namespace {

// Ties the three users together: the constructor names folders with it, and AbandonedSessions and
// RemoveSession accept no others. After a change, folders left under the old prefix are no longer
// found.
const QString kPrefix = QStringLiteral("quarvo-archive-");
const QString kLockName = QStringLiteral("session.lock");
const QString kManifestName = QStringLiteral("manifest.json");
// Counted without the extension: with a dot and a type of 8 characters a name reaches 109, before
// FreeFileName adds a number.
constexpr int kMaxNameLength = 100;

// Only the bare file name is written; FromJson joins it to the folder in which the manifest was
// found. MTime is not carried over.
QJsonObject ToJson(const TArchiveTempEntry& E)
{
    return QJsonObject{
        {QStringLiteral("id"), E.ADC_ID},
        {QStringLiteral("database"), E.DatabaseName},
        {QStringLiteral("purpose"),
         E.Purpose == TArchiveTempPurpose::Edit ? QStringLiteral("edit") : QStringLiteral("view")},
        {QStringLiteral("file"), QFileInfo(E.FileName).fileName()},
        {QStringLiteral("size"), QString::number(E.Size)},
        {QStringLiteral("hash"), QString::fromLatin1(E.Hash.toHex())},
        {QStringLiteral("pending"), E.Pending},
    };
}

// An entry of a manifest; its file only inside the folder (a name with a
// path part is none).
bool FromJson(const QJsonObject& O, const QString& Folder, TArchiveTempEntry& E)
{
    // The manifest comes from disk, so its names are checked: "../x" contains a slash and is
    // refused, and so nothing outside the folder becomes an edit copy.
    const QString file = O.value(QStringLiteral("file")).toString();
    if (file.isEmpty() || file.contains(QLatin1Char('/')) || file == QLatin1String("..") ||
        file == QLatin1String("."))
        return false;
    E.ADC_ID = O.value(QStringLiteral("id")).toInt();
    E.DatabaseName = O.value(QStringLiteral("database")).toString();
    // Any word other than "edit" reads as View, which AbandonedSessions leaves out.
    E.Purpose = O.value(QStringLiteral("purpose")).toString() == QLatin1String("edit")
                    ? TArchiveTempPurpose::Edit
                    : TArchiveTempPurpose::View;
    E.FileName = QDir(Folder).filePath(file);
    E.Size = O.value(QStringLiteral("size")).toString().toLongLong();
    E.Hash = QByteArray::fromHex(O.value(QStringLiteral("hash")).toString().toLatin1());
    E.Pending = O.value(QStringLiteral("pending")).toBool();
    return true;
}

bool SodiumReady()
{
    // sodium_init gives 0 at first success, 1 when already initialised and -1 on failure, hence
    // the test for >= 0. The static keeps the answer for later calls.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

TArchiveTempFiles& QuarvoArchiveTempFiles()
{
    // Made at the first call and destroyed at normal program exit, when the destructor cleans up.
    static TArchiveTempFiles session;
    return session;
}

TArchiveTempFiles::TArchiveTempFiles(const QString& Root)
{
    const QString root = Root.isEmpty() ? DefaultRoot() : Root;
    QDir().mkpath(root);
    // A name nobody could have taken before: a known name in a shared
    // folder could be made by another user first.
    FDir = std::make_unique<QTemporaryDir>(QDir(root).filePath(kPrefix + QStringLiteral("XXXXXX")));
    // FLock stays null here, so IsValid is false and Write throws.
    if (!FDir->isValid()) return;
    QFile::setPermissions(FDir->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    FLock = std::make_unique<QLockFile>(QDir(FDir->path()).filePath(kLockName));
    FLock->setStaleLockTime(0);
    // Without the lock another start could take this folder for an abandoned one, so the session
    // counts as invalid.
    if (!FLock->tryLock(0)) FLock.reset();
    SaveManifest();
}

TArchiveTempFiles::~TArchiveTempFiles()
{
    // Pending edits, and edit copies changed but not taken back, are never
    // deleted unasked: the folder stays for the next start's recovery.
    const bool keep = FDir && FDir->isValid() && !CleanUp().isEmpty();
    // Released only after CleanUp, so that no other start treats the folder as abandoned while
    // files are still being sorted out.
    if (FLock) FLock->unlock();
    // The folder itself goes when FDir is destroyed, after this body; with auto-remove off it
    // stays, together with the manifest.
    if (FDir) FDir->setAutoRemove(!keep);
}

bool TArchiveTempFiles::IsValid() const
{
    return FDir && FDir->isValid() && FLock;
}

QString TArchiveTempFiles::Folder() const
{
    return FDir && FDir->isValid() ? FDir->path() : QString();
}

QString TArchiveTempFiles::DefaultRoot()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : runtime;
}

QString TArchiveTempFiles::SafeFileName(const QString& Name, const QString& Type, const QString& Suffix)
{
    // The suffix is joined before the cut to kMaxNameLength, so a very long name can lose it.
    QString name = MakeValidFileName(Name + Suffix);
    // Format characters are invisible, and some, such as U+202E, reverse the display order, so
    // that a name could seem to have another ending.
    for (QChar& c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Format)
            c = QLatin1Char('_');
    // Trimmed before the test for "-", since a space in front would hide it: " --help" becomes
    // "--help" and then "_-help".
    name = name.trimmed();
    // A leading "-" would read as an option to the program it goes to.
    while (name.startsWith(QLatin1Char('-')))
        name[0] = QLatin1Char('_');
    // The empty case is tested after all the steps that can shorten the name.
    name = name.left(kMaxNameLength);
    if (name.isEmpty()) name = QStringLiteral("document");
    QString type;
    // Dots, slashes and spaces drop out of the type: ".PDF" gives "pdf". If nothing remains, the
    // name gets no extension.
    for (QChar c : Type)
        if (c.unicode() < 128 && c.isLetterOrNumber()) type += c.toLower();
    type = type.left(8);
    return type.isEmpty() ? name : name + QLatin1Char('.') + type;
}

QString TArchiveTempFiles::FreeFileName(const QString& Folder, const QString& Name,
                                        const QStringList& Reserved)
{
    const QDir dir(Folder);
    const QFileInfo info(Name);
    const QString ext = info.suffix();
    QString candidate = Name;
    // Numbers start at 2 and go before the last extension: "plan.pdf" becomes "plan (2).pdf",
    // "a.tar.gz" becomes "a.tar (2).gz". The name is free only at this moment; Write opens it with
    // NewOnly, which fails if the file has appeared since.
    for (int n = 2; QFileInfo::exists(dir.filePath(candidate)) || Reserved.contains(candidate); ++n)
        candidate = info.completeBaseName() + QStringLiteral(" (%1)").arg(n) +
                    (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
    return dir.filePath(candidate);
}

QString TArchiveTempFiles::Write(qint32 ADC_ID, const QString& DatabaseName, const QString& Name,
                                 const QString& Type, const QByteArray& Data, TArchiveTempPurpose Purpose,
                                 const QString& Suffix)
{
    if (!IsValid()) throw EQuarvoError::CreateResFmt(1709, {Folder().isEmpty() ? DefaultRoot() : Folder()});
    // Only view copies are replaced. A second edit copy of the same document gets its own file and
    // entry, so an edit in progress is not overwritten.
    if (Purpose == TArchiveTempPurpose::View) {
        // Shown again: the earlier read-only copy makes way.
        for (qsizetype i = 0; i < FEntries.size(); ++i) {
            const TArchiveTempEntry& e = FEntries[i];
            if (e.Purpose != TArchiveTempPurpose::View || e.ADC_ID != ADC_ID ||
                e.DatabaseName != DatabaseName)
                continue;
            QFile::setPermissions(e.FileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // Removed before FreeFileName is asked, so the new copy can have the same name again.
            QFile::remove(e.FileName);
            FEntries.removeAt(i);
            // One match is all there can be, since each Write of a view copy removes the one
            // before; stopping also avoids going on with shifted indexes.
            break;
        }
    }
    // A document could be called like one of the session's own files: "session" of type "lock"
    // becomes "session (2).lock".
    const QString file = FreeFileName(Folder(), SafeFileName(Name, Type, Suffix), {kLockName, kManifestName});
    {
        // 0600 before the first byte; never an exec bit.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw EQuarvoError::CreateStr(out.errorString() + QStringLiteral(": ") + file);
        // A short write, on a full disk for instance, leaves no truncated copy behind. The error
        // text is read first because close() can reset it.
        if (out.write(Data) != Data.size() || !out.flush()) {
            const QString error = out.errorString();
            out.close();
            QFile::remove(file);
            throw EQuarvoError::CreateStr(error + QStringLiteral(": ") + file);
        }
    }
    // Set after writing, so that a viewer program does not save into a copy that is never taken
    // back.
    if (Purpose == TArchiveTempPurpose::View) QFile::setPermissions(file, QFileDevice::ReadOwner);
    TArchiveTempEntry entry;
    entry.ADC_ID = ADC_ID;
    entry.DatabaseName = DatabaseName;
    entry.Purpose = Purpose;
    entry.FileName = file;
    entry.Size = Data.size();
    // Taken from the original bytes, not from the file, as the reference for later comparisons.
    entry.Hash = Hash(Data);
    entry.MTime = QFileInfo(file).lastModified();
    FEntries.append(entry);
    SaveManifest();
    return file;
}

// The name must be spelled as Write returned it. The pointer leads into FEntries and holds only
// until entries are added or removed.
const TArchiveTempEntry* TArchiveTempFiles::Entry(const QString& FileName) const
{
    for (const TArchiveTempEntry& e : FEntries)
        if (e.FileName == FileName) return &e;
    return nullptr;
}

TArchiveTempEntry* TArchiveTempFiles::FindEntry(const QString& FileName)
{
    for (TArchiveTempEntry& e : FEntries)
        if (e.FileName == FileName) return &e;
    return nullptr;
}

bool TArchiveTempFiles::Changed(const QString& FileName) const
{
    const TArchiveTempEntry* entry = Entry(FileName);
    if (!entry) return false;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A different size settles it without reading the file; the hash is needed only for equal
    // sizes.
    if (file.size() != entry->Size) return true;
    return Hash(file.readAll()) != entry->Hash;
}

// Hands a changed edit copy to Store and deletes the file only once Store has returned. True means
// that new bytes were stored; an unchanged copy is removed too, but gives false. Store must not
// add or remove entries, since the entry is still used when it throws.
bool TArchiveTempFiles::TakeBack(const QString& FileName,
                                 const std::function<void(const QByteArray& Data)>& Store)
{
    TArchiveTempEntry* entry = FindEntry(FileName);
    if (!entry || entry->Purpose != TArchiveTempPurpose::Edit) return false;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    file.close();
    const bool changed = data.size() != entry->Size || Hash(data) != entry->Hash;
    if (changed) {
        try {
            Store(data);
        } catch (...) {
            // The file stays and the mark makes CleanUp keep it; saving at once lets the mark
            // survive a crash. The caller still gets the exception.
            entry->Pending = true;
            SaveManifest();
            throw;
        }
    }
    QFile::remove(FileName);
    FEntries.removeIf([&](const TArchiveTempEntry& e) { return e.FileName == FileName; });
    SaveManifest();
    return changed;
}

void TArchiveTempFiles::Discard(const QString& FileName)
{
    // Only files this session has written can be deleted this way. Unlike CleanUp, it drops
    // pending and changed edits as well.
    if (!FindEntry(FileName)) return;
    QFile::remove(FileName);
    FEntries.removeIf([&](const TArchiveTempEntry& e) { return e.FileName == FileName; });
    SaveManifest();
}

void TArchiveTempFiles::KeepPending(const QString& FileName)
{
    if (TArchiveTempEntry* entry = FindEntry(FileName)) {
        entry->Pending = true;
        SaveManifest();
    }
}

// Lists marked entries only; a copy that was changed but never marked appears after CleanUp has
// marked it.
QList<TArchiveTempEntry> TArchiveTempFiles::PendingEdits() const
{
    QList<TArchiveTempEntry> pending;
    for (const TArchiveTempEntry& e : FEntries)
        if (e.Pending) pending.append(e);
    return pending;
}

QStringList TArchiveTempFiles::CleanUp()
{
    QStringList kept;
    QList<TArchiveTempEntry> remaining;
    for (TArchiveTempEntry& e : FEntries) {
        // A pending edit is kept without comparing its contents, an unmarked one only if the file
        // differs from what was written. View copies always go.
        const bool keep = e.Purpose == TArchiveTempPurpose::Edit && (e.Pending || Changed(e.FileName));
        if (keep) {
            // Marked before the entry is copied to remaining, so that the manifest saved below
            // carries the mark.
            e.Pending = true;
            kept << e.FileName;
            remaining.append(e);
        } else {
            QFile::setPermissions(e.FileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile::remove(e.FileName);
        }
    }
    FEntries = remaining;
    SaveManifest();
    return kept;
}

QByteArray TArchiveTempFiles::Hash(const QByteArray& Data)
{
    if (!SodiumReady()) throw EQuarvoError::CreateStr(QStringLiteral("libsodium could not be initialised"));
    // 32 bytes by default, thus 64 hex digits in the manifest. No key is used, so equal bytes give
    // equal hashes in every session.
    QByteArray hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), size_t(hash.size()),
                       reinterpret_cast<const unsigned char*>(Data.constData()), size_t(Data.size()), nullptr,
                       0);
    return hash;
}

// Called after each change to FEntries, so that the file matches the list if the program ends
// abruptly. Failing to write raises nothing.
void TArchiveTempFiles::SaveManifest() const
{
    if (!FDir || !FDir->isValid()) return;
    QJsonArray entries;
    for (const TArchiveTempEntry& e : FEntries)
        entries.append(ToJson(e));
    // QSaveFile puts the new content in place only at commit, so a crash halfway leaves the
    // previous manifest whole.
    QSaveFile file(QDir(FDir->path()).filePath(kManifestName));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("files"), entries}}).toJson(QJsonDocument::Compact));
    file.commit();
}

QList<TArchiveTempFiles::TAbandonedSession> TArchiveTempFiles::AbandonedSessions(const QString& Root)
{
    QList<TAbandonedSession> sessions;
    const QDir root(Root.isEmpty() ? DefaultRoot() : Root);
    for (const QFileInfo& info : root.entryInfoList({kPrefix + QLatin1Char('*')},
                                                    QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        // Only folders of this user, not reached through a link.
        if (!info.isDir() || info.isSymLink() || info.ownerId() != uint(::getuid())) continue;
        const QString folder = info.absoluteFilePath();
        QLockFile lock(QDir(folder).filePath(kLockName));
        // Zero turns off expiry by age, so a session open for hours still counts as live. A lock
        // whose process has ended is still recognised as stale and taken over.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;  // a live session's
        // Held only for the test; RemoveSession takes the lock anew.
        lock.unlock();
        TAbandonedSession session;
        session.Folder = folder;
        QFile manifest(QDir(folder).filePath(kManifestName));
        // With a missing manifest, or one of 1048576 bytes or more, the session is still listed,
        // without edit copies, and its folder can still be removed.
        if (manifest.open(QIODevice::ReadOnly) && manifest.size() < (1 << 20)) {
            const QJsonArray files =
                QJsonDocument::fromJson(manifest.readAll()).object().value(QStringLiteral("files")).toArray();
            for (const QJsonValue& v : files) {
                TArchiveTempEntry e;
                // Changed or not, each edit copy still on disk is offered; view copies can be made
                // again from the archive.
                if (FromJson(v.toObject(), folder, e) && e.Purpose == TArchiveTempPurpose::Edit &&
                    QFileInfo::exists(e.FileName))
                    session.EditCopies.append(e);
            }
        }
        sessions.append(session);
    }
    return sessions;
}

bool TArchiveTempFiles::RemoveSession(const QString& Folder)
{
    // The folder comes from the caller and is deleted with all its contents, so the checks of
    // AbandonedSessions are repeated. A path ending in "/" has an empty fileName and is refused.
    const QFileInfo info(Folder);
    if (!info.fileName().startsWith(kPrefix) || !info.isDir() || info.isSymLink() ||
        info.ownerId() != uint(::getuid()))
        return false;
    QLockFile lock(QDir(Folder).filePath(kLockName));
    lock.setStaleLockTime(0);
    // A session still running, this program's own included, holds its lock and is left alone.
    if (!lock.tryLock(0)) return false;
    lock.unlock();
    return QDir(Folder).removeRecursively();
}
