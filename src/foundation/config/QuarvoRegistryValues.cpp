/*
 * Implements the core's registry interface by passing each call on to the registry helpers. The
 * adapter keeps no data, so the root and the store that apply are those in force at the time of
 * the call. Binary values pass through a temporary stream, because that is what the helpers
 * accept.
 */
#include "foundation/config/QuarvoRegistryValues.h"

#include "core/TQuarvoStream.h"
#include "foundation/config/QuarvoRegistry.h"

std::optional<QString> TQuarvoRegistryValues::ReadString(const QString& KeyPath, const QString& Section,
                                                         const QString& Ident) const
{
    // The helpers give a default for a missing value; the names of the
    // section tell it apart from an empty text.
    QStringList names;
    RegReadSection(KeyPath, Section, names);
    // Ignores case, so that "text" finds a value stored as "Text". A binary value passes this test
    // and then reads as an empty text, the default given below.
    if (!names.contains(Ident, Qt::CaseInsensitive)) return std::nullopt;
    return RegReadString(KeyPath, Section, Ident, QString());
}

void TQuarvoRegistryValues::WriteString(const QString& KeyPath, const QString& Section, const QString& Ident,
                                        const QString& Value)
{
    RegWriteString(KeyPath, Section, Ident, Value);
}

QByteArray TQuarvoRegistryValues::ReadBinary(const QString& KeyPath, const QString& Section,
                                             const QString& Ident) const
{
    TQuarvoStream S;
    // The returned count is not needed: the stream stays empty for a missing value, which thus
    // looks like an empty one.
    RegReadBinaryStream(KeyPath, Section, Ident, S);
    return S.Bytes();
}

void TQuarvoRegistryValues::WriteBinary(const QString& KeyPath, const QString& Section, const QString& Ident,
                                        const QByteArray& Bytes)
{
    // The helper stores from the stream's position onward, so nothing may be read from the stream
    // before the call.
    TQuarvoStream S(Bytes);
    RegWriteBinaryStream(KeyPath, Section, Ident, S);
}

void TQuarvoRegistryValues::WriteStringList(const QString& KeyPath, const QString& Section,
                                            const QString& Prefix, const QStringList& List)
{
    RegWriteStringList(KeyPath, Section, Prefix, List);
}

void TQuarvoRegistryValues::EraseSection(const QString& KeyPath, const QString& Section)
{
    RegEraseSection(KeyPath, Section);
}

void InstallQuarvoRegistryValues()
{
    // The core is given a bare pointer, so the adapter must not go away; a local static is made at
    // the first call and serves again at later ones.
    static TQuarvoRegistryValues adapter;
    SetQuarvoRegistryValues(&adapter);
}
