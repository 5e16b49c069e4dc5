// The files the archive hands to other programs. Every file lies in one
// private folder of the session (mode 0700, under $XDG_RUNTIME_DIR, else the
// temporary location, with a lock held while the session lives), is created
// 0600 before a byte is written and never gets an exec bit; a view copy is
// made read-only (0400) so that an application warns instead of losing an
// edit when the copy goes. Names come from the database (untrusted): the
// document's name made a valid file name and its type reduced to eight
// ASCII letters and digits, in lower case.
//
// An edit copy is taken back by its content: it changed when its size or
// its BLAKE2b-256 hash differs from what was handed over (the mtime is only
// a hint; two writes within one tick keep it, an application can restore
// it). It is deleted only after the store committed the new data; after a
// failure, or while the user lets the application run on, it stays in the
// pending edits, which are never deleted unasked. A manifest in the folder
// records every file, so that a session that ended without clean-up can be
// offered for recovery at the next start.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;
class QTemporaryDir;

enum class TArchiveTempPurpose : quint8 { View = 0, Edit = 1 };

struct TArchiveTempEntry {
    qint32 ADC_ID = 0;
    QString DatabaseName;
    TArchiveTempPurpose Purpose = TArchiveTempPurpose::View;
    QString FileName;
    qint64 Size = 0;
    QByteArray Hash;  // BLAKE2b-256 of the content handed over
    QDateTime MTime;
    bool Pending = false;
};

class TArchiveTempFiles;
// The program's session (made at its first use, cleaned up at exit).
TArchiveTempFiles& QuarvoArchiveTempFiles();

class TArchiveTempFiles {
public:
    // The session folder below Root (empty: $XDG_RUNTIME_DIR, else the
    // temporary location). IsValid false when it could not be made.
    explicit TArchiveTempFiles(const QString& Root = QString());
    ~TArchiveTempFiles();
    TArchiveTempFiles(const TArchiveTempFiles&) = delete;
    TArchiveTempFiles& operator=(const TArchiveTempFiles&) = delete;

    bool IsValid() const;
    QString Folder() const;
    // The folder new sessions are made in (and abandoned ones looked for).
    static QString DefaultRoot();

    // The file name a document gets: valid name, Suffix, "." and the
    // reduced type (none when nothing is left of it).
    static QString SafeFileName(const QString& Name, const QString& Type, const QString& Suffix = QString());
    // Name in Folder, or "Name (2).ext", "(3)" ... when a file of the name
    // is there or the name is one of Reserved (file names in Folder).
    static QString FreeFileName(const QString& Folder, const QString& Name,
                                const QStringList& Reserved = QStringList());
    // Writes Data for the document and records it. A view copy of a
    // document shown before replaces that copy in place; any other file of
    // a name taken goes beside it (" (2)" ...). Raises
    // 1709 with the folder when the session has none, the system's error
    // when the file cannot be written.
    QString Write(qint32 ADC_ID, const QString& DatabaseName, const QString& Name, const QString& Type,
                  const QByteArray& Data, TArchiveTempPurpose Purpose, const QString& Suffix = QString());
    const TArchiveTempEntry* Entry(const QString& FileName) const;
    const QList<TArchiveTempEntry>& Entries() const { return FEntries; }

    // An edit copy whose size or hash is no longer what was handed over (a
    // missing file has not changed: there is nothing to take back).
    bool Changed(const QString& FileName) const;
    // Takes an edit copy back: unchanged, it is removed; changed, Store
    // gets its bytes and the file is removed only when Store returns
    // without raising. A failing Store keeps the file pending and passes
    // its error on. False when nothing was stored.
    bool TakeBack(const QString& FileName, const std::function<void(const QByteArray& Data)>& Store);
    // The user declined the changes: the edit copy goes unstored.
    void Discard(const QString& FileName);
    // The user lets the application run on: the file stays, pending.
    void KeepPending(const QString& FileName);
    QList<TArchiveTempEntry> PendingEdits() const;

    // View copies go; edit copies with changes not taken back are kept and
    // answered (their entries pending), unchanged ones go.
    QStringList CleanUp();

    // The BLAKE2b-256 hash of the bytes.
    static QByteArray Hash(const QByteArray& Data);

    // Session folders below Root whose lock no live session holds, with the
    // edit copies their manifests name that still exist.
    struct TAbandonedSession {
        QString Folder;
        QList<TArchiveTempEntry> EditCopies;
    };
    static QList<TAbandonedSession> AbandonedSessions(const QString& Root = QString());
    // Removes an abandoned session's folder (not a live one's: false).
    static bool RemoveSession(const QString& Folder);

private:
    void SaveManifest() const;
    TArchiveTempEntry* FindEntry(const QString& FileName);
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<QLockFile> FLock;
    QList<TArchiveTempEntry> FEntries;
};
