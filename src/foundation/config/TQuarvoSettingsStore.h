// The per-user settings store that stands in for the user's branch of the
// Windows registry: a tree of keys, each holding named, typed values and
// further keys. Key and value names compare without regard to case and keep
// the case they were first written in; keys exist on their own, also without
// values; values keep the order in which they were first written.
//
// The tree lives in one file below the user's configuration folder. Every
// access reads the file again when another process has replaced it since
// (the running instance and a second instance exchange values through it),
// and every change rewrites it atomically under an inter-process lock, so a
// crash or a concurrent writer never leaves a half-written file.
//
// A damaged file (a value out of range or in no known form, bytes after the
// end, a file that is no JSON) gives every value that can still be read and
// stays as it is until the next write; that write keeps every value read and
// a copy of the damaged file beside it, each copy under its own name
// ("settings.json.damaged-<UTC time>[-n]"), the latest KeptDamagedCopies of
// them. A file of a newer format version is read as far as this program
// knows it and never written: writes raise EQuarvoError 1627.
#pragma once

#include "foundation/config/ConfigLocal.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class TSettingsValueKind : quint8 {
    Text,     // a string value
    Integer,  // a 32-bit number value
    Binary,   // a binary value
};

struct TSettingsValue {
    QString Name;
    TSettingsValueKind Kind = TSettingsValueKind::Text;
    QString Text;
    qint32 Integer = 0;
    QByteArray Binary;

    static TSettingsValue MakeText(const QString& Name, const QString& Text);
    static TSettingsValue MakeInteger(const QString& Name, qint32 Value);
    static TSettingsValue MakeBinary(const QString& Name, const QByteArray& Bytes);
};

// One key of the tree. Its values and sub-keys keep their order; names are
// found through a hash of their case-folded form once a key holds more than
// a few, so that a key with a hundred thousand values or sub-keys loads and
// answers in time linear in their number.
class TSettingsKey {
public:
    // Set before the key joins its parent, and not changed after.
    QString Name;

    const std::vector<TSettingsValue>& Values() const { return FValues; }
    const std::vector<std::unique_ptr<TSettingsKey>>& Keys() const { return FKeys; }

    TSettingsKey* FindKey(QStringView AName) const;
    // The sub-key of that name, created when missing.
    TSettingsKey& ForceKey(const QString& AName);
    // Appends the key unless one of its name exists (then false, and the
    // key is freed).
    bool AddKey(std::unique_ptr<TSettingsKey> AKey);
    bool RemoveKey(QStringView AName);
    const TSettingsValue* FindValue(QStringView AName) const;
    // Replaces the value of the same name in its place (keeping the stored
    // spelling of the name) or appends it.
    void SetValue(const TSettingsValue& Value);
    // Appends the value unless one of its name exists (then false).
    bool AddValue(TSettingsValue Value);
    bool RemoveValue(QStringView AName);
    // Removes every value and sub-key.
    void Clear();

private:
    // The position of each name (case-folded) in the vectors; empty while
    // a key holds no more than kScanLimit of them, which are searched.
    static constexpr size_t kScanLimit = 8;
    std::vector<TSettingsValue> FValues;
    std::vector<std::unique_ptr<TSettingsKey>> FKeys;
    QHash<QString, size_t> FValueAt;
    QHash<QString, size_t> FKeyAt;
    void IndexValues();
    void IndexKeys();
};

// The clock that names the copies of damaged files (tests install their
// own; an empty function restores the system clock, in UTC).
void SetSettingsStoreClock(std::function<QDateTime()> Clock);

class TQuarvoSettingsStore {
public:
    // How many copies of damaged files are kept, the latest ones.
    static constexpr size_t KeptDamagedCopies = 5;

    // The store kept in the folder AFolder (the file "settings.json" in it).
    explicit TQuarvoSettingsStore(const QString& AFolder);
    ~TQuarvoSettingsStore();
    TQuarvoSettingsStore(const TQuarvoSettingsStore&) = delete;
    TQuarvoSettingsStore& operator=(const TQuarvoSettingsStore&) = delete;

    // The program's folder below the user's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config) + "/quarvo".
    static QString DefaultFolder();

    QString Folder() const { return FFolder; }
    QString FileName() const { return FFileName; }

    // A key path names keys separated by "\" from the top of the store (what
    // HKEY_CURRENT_USER is on Windows); empty names are skipped, so
    // "A\" + "\B" is "A\B".
    static QStringList SplitKeyPath(const QString& KeyPath);

    bool KeyExists(const QString& KeyPath) const;
    std::optional<TSettingsValue> ReadValue(const QString& KeyPath, const QString& Name) const;
    // The values of the key in their order; empty for a missing key.
    std::vector<TSettingsValue> ReadValues(const QString& KeyPath) const;
    QStringList ReadValueNames(const QString& KeyPath) const;
    QStringList ReadSubKeyNames(const QString& KeyPath) const;

    // Creates the key (and those above it) when missing and sets the value.
    void WriteValue(const QString& KeyPath, const TSettingsValue& Value);
    // Deletes the key with its values and all keys below it.
    void DeleteKey(const QString& KeyPath);
    // One change of the tree as a whole: reads the latest file under the lock,
    // applies Change to the top key and writes the file. Raises EQuarvoError
    // 1709 with the file name when the file cannot be written; the file then
    // stays as it was.
    void Update(const std::function<void(TSettingsKey& Top)>& Change);

    static TSettingsKey* FindPath(const TSettingsKey& Top, const QStringList& Names);
    static TSettingsKey& ForcePath(TSettingsKey& Top, const QStringList& Names);

private:
    // Brings the cached tree up to the file; the caller holds FMutex.
    void Refresh() const;
    void LoadFile() const;
    void SaveFile();
    template <class R>
    R Inspect(const std::function<R(const TSettingsKey& Top)>& Read) const;

    QString FFolder;
    QString FFileName;
    mutable QMutex FMutex;
    mutable std::unique_ptr<TSettingsKey> FTop;
    mutable ConfigLocal::TFileStamp FStamp;
    mutable bool FLoaded = false;
    // Copies the damaged file under a name of its own and removes the
    // oldest copies beyond KeptDamagedCopies; the caller holds the lock.
    void KeepDamagedCopy() const;

    // Part of the file could not be read: reads see what could, and the
    // first write keeps a copy of the old file beside the new one.
    mutable bool FDamaged = false;
    // The file is of a newer format version: read only.
    mutable bool FNewerFormat = false;
};
