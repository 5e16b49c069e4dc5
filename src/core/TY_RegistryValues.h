// How the core reaches the per-user registry values: a small interface that
// the foundation implements on its registry helpers and installs at start-up
// (the core cannot call the foundation, which is built after it).
//
// Every value lies under the program's registry key, a key path below it, a
// section and, for single values, an ident (the value's name), exactly as the
// registry helpers name them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class IQuarvoRegistryValues {
public:
    virtual ~IQuarvoRegistryValues() = default;

    // The text value; nullopt when the value is missing (an empty text is a
    // value).
    virtual std::optional<QString> ReadString(const QString& KeyPath, const QString& Section,
                                              const QString& Ident) const = 0;
    virtual void WriteString(const QString& KeyPath, const QString& Section, const QString& Ident,
                             const QString& Value) = 0;
    // The bytes of a binary value; empty when it is missing.
    virtual QByteArray ReadBinary(const QString& KeyPath, const QString& Section,
                                  const QString& Ident) const = 0;
    virtual void WriteBinary(const QString& KeyPath, const QString& Section, const QString& Ident,
                             const QByteArray& Bytes) = 0;
    // Erases the section, then writes line i as the text value Prefix + i
    // (decimal, from 0), as one change.
    virtual void WriteStringList(const QString& KeyPath, const QString& Section, const QString& Prefix,
                                 const QStringList& List) = 0;
    // Deletes the section with all its values.
    virtual void EraseSection(const QString& KeyPath, const QString& Section) = 0;
};

// Installs the registry (non-owning; null uninstalls). Without one every
// value reads as missing and every write raises EPlatformError: a setting
// that is written must never be lost silently.
void SetQuarvoRegistryValues(IQuarvoRegistryValues* Registry);
IQuarvoRegistryValues* QuarvoRegistryValues();

// The reads and writes of the core, through the installed registry.
std::optional<QString> QuarvoRegReadString(const QString& KeyPath, const QString& Section,
                                           const QString& Ident);
void QuarvoRegWriteString(const QString& KeyPath, const QString& Section, const QString& Ident,
                          const QString& Value);
QByteArray QuarvoRegReadBinary(const QString& KeyPath, const QString& Section, const QString& Ident);
void QuarvoRegWriteBinary(const QString& KeyPath, const QString& Section, const QString& Ident,
                          const QByteArray& Bytes);
// The values Prefix0, Prefix1, ... in order, up to the first missing one. A
// list is as long as it was written: there is no maximum count, and an empty
// text is an entry.
QStringList QuarvoRegReadStringList(const QString& KeyPath, const QString& Section, const QString& Prefix);
void QuarvoRegWriteStringList(const QString& KeyPath, const QString& Section, const QString& Prefix,
                              const QStringList& List);
void QuarvoRegEraseSection(const QString& KeyPath, const QString& Section);
