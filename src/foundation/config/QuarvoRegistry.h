// The registry helpers: every per-user setting of the program is read and
// written through these functions, which add the root of the program's
// settings to the key path. The key opened is
//   root + key path + "\" + section
// in the settings store (empty names are skipped, so a key path may end with
// "\" or not), and the ident is the value name in it.
//
// The root starts as the fixed root "SOFTWARE\Quarvo-System\". When the
// solution design names a solution, the main window moves it at start-up to
// QuarvoSolutionRegistryRoot(name); the ...FixedRoot functions and
// GetActiveDSUserName keep the fixed root, because the running instance and a
// second instance exchange those values whatever solution either runs.
//
// Missing keys and values give the defaults. Write errors raise EQuarvoError
// 1709 with the name of the store's file.
#pragma once

#include <QString>
#include <QStringList>

class TQuarvoSettingsStore;
class TQuarvoStream;

inline const QString QuarvoRegistryFixedRoot = QStringLiteral("SOFTWARE\\Quarvo-System\\");

// The configurable root; written once at start-up before any user of it runs.
QString QuarvoRegistryRoot();
void SetQuarvoRegistryRoot(const QString& Root);
// The fixed root + "Solutions\" + name + "\"; the fixed root for an empty name.
QString QuarvoSolutionRegistryRoot(const QString& SolutionName);

// The store the functions below use: the installed one, else the user's
// store in TQuarvoSettingsStore::DefaultFolder(), made at first use.
TQuarvoSettingsStore& QuarvoSettingsStore();
// Installs a store (non-owning; null goes back to the user's store).
void SetQuarvoSettingsStore(TQuarvoSettingsStore* Store);

// An integer value reads as its decimal text, a binary value as the default.
QString RegReadString(const QString& KeyPath, const QString& Section, const QString& Ident,
                      const QString& Default);
void RegWriteString(const QString& KeyPath, const QString& Section, const QString& Ident,
                    const QString& Value);
QString RegReadStringFixedRoot(const QString& KeyPath, const QString& Section, const QString& Ident,
                               const QString& Default);
void RegWriteStringFixedRoot(const QString& KeyPath, const QString& Section, const QString& Ident,
                             const QString& Value);

// A value stored as text is read as an integer text; the default when it is
// missing or no integer.
qint32 RegReadInteger(const QString& KeyPath, const QString& Section, const QString& Ident, qint32 Default);
void RegWriteInteger(const QString& KeyPath, const QString& Section, const QString& Ident, qint32 Value);
qint32 RegReadIntegerFixedRoot(const QString& KeyPath, const QString& Section, const QString& Ident,
                               qint32 Default);
void RegWriteIntegerFixedRoot(const QString& KeyPath, const QString& Section, const QString& Ident,
                              qint32 Value);

// The integer 0 gives false, 1 true, anything else (also a missing value) the default.
bool RegReadBool(const QString& KeyPath, const QString& Section, const QString& Ident, bool Default);
void RegWriteBool(const QString& KeyPath, const QString& Section, const QString& Ident, bool Value);

// Writes the stream's bytes from its position to its end as a binary value.
void RegWriteBinaryStream(const QString& KeyPath, const QString& Section, const QString& Ident,
                          TQuarvoStream& Stream);
// Writes the binary value into the stream at its position; the number of
// bytes (0 when the value is missing or not binary).
qint64 RegReadBinaryStream(const QString& KeyPath, const QString& Section, const QString& Ident,
                           TQuarvoStream& Stream);

// One name=value line per value of the section, in the values' order
// (integers as decimal text, binary values with an empty text).
void RegReadSectionValues(const QString& KeyPath, const QString& Section, QStringList& List);
// Erases the section, then writes each line: the text before the first "=" as
// value name and the text after it as value; a line without "=" as a value
// name with an empty value ("=x" writes the key's unnamed value).
void RegWriteSectionValues(const QString& KeyPath, const QString& Section, const QStringList& List);
// The names of the sub-keys of the key path.
void RegReadSections(const QString& KeyPath, QStringList& List);
// The value names of the section.
void RegReadSection(const QString& KeyPath, const QString& Section, QStringList& List);
// Prefix0, Prefix1, ... up to MaxCount - 1; the first empty or missing value ends it.
void RegReadStringList(const QString& KeyPath, const QString& Section, const QString& Prefix, quint8 MaxCount,
                       QStringList& List);
// Erases the section, then writes line i as the value Prefix + i; the section
// exists afterwards, also for an empty list.
void RegWriteStringList(const QString& KeyPath, const QString& Section, const QString& Prefix,
                        const QStringList& List);
// Deletes the section's key with its values and the keys below it.
void RegEraseSection(const QString& KeyPath, const QString& Section);
// Erases the section, then writes the value "Empty" with an empty text, so
// that the section exists but is marked empty.
void RegEraseSectionMarkEmpty(const QString& KeyPath, const QString& Section);
bool RegSectionExists(const QString& KeyPath, const QString& Section);

// "System\" "ActiveDSUserName" below the fixed root; "ActiveDS not available"
// when missing.
QString GetActiveDSUserName();
