#include "core/TY_RegistryValues.h"

#include "core/EQuarvoError.h"

#include <atomic>

namespace {

std::atomic<IQuarvoRegistryValues*> gRegistry{nullptr};

IQuarvoRegistryValues& WritableRegistry()
{
    IQuarvoRegistryValues* registry = gRegistry.load();
    if (!registry)
        throw EPlatformError(QStringLiteral("No registry is installed: the value cannot be written"));
    return *registry;
}

}  // namespace

void SetQuarvoRegistryValues(IQuarvoRegistryValues* Registry)
{
    gRegistry.store(Registry);
}

IQuarvoRegistryValues* QuarvoRegistryValues()
{
    return gRegistry.load();
}

std::optional<QString> QuarvoRegReadString(const QString& KeyPath, const QString& Section,
                                           const QString& Ident)
{
    const IQuarvoRegistryValues* registry = gRegistry.load();
    return registry ? registry->ReadString(KeyPath, Section, Ident) : std::nullopt;
}

void QuarvoRegWriteString(const QString& KeyPath, const QString& Section, const QString& Ident,
                          const QString& Value)
{
    WritableRegistry().WriteString(KeyPath, Section, Ident, Value);
}

QByteArray QuarvoRegReadBinary(const QString& KeyPath, const QString& Section, const QString& Ident)
{
    const IQuarvoRegistryValues* registry = gRegistry.load();
    return registry ? registry->ReadBinary(KeyPath, Section, Ident) : QByteArray();
}

void QuarvoRegWriteBinary(const QString& KeyPath, const QString& Section, const QString& Ident,
                          const QByteArray& Bytes)
{
    WritableRegistry().WriteBinary(KeyPath, Section, Ident, Bytes);
}

QStringList QuarvoRegReadStringList(const QString& KeyPath, const QString& Section, const QString& Prefix)
{
    QStringList list;
    const IQuarvoRegistryValues* registry = gRegistry.load();
    if (!registry) return list;
    // Up to the first missing value only: a writer erases the section first,
    // so a gap is the end of the list, while an empty text is one of its
    // lines and a fixed maximum would cut longer lists short.
    for (qsizetype i = 0;; ++i) {
        std::optional<QString> value = registry->ReadString(KeyPath, Section, Prefix + QString::number(i));
        if (!value) break;
        list.append(*value);
    }
    return list;
}

void QuarvoRegWriteStringList(const QString& KeyPath, const QString& Section, const QString& Prefix,
                              const QStringList& List)
{
    WritableRegistry().WriteStringList(KeyPath, Section, Prefix, List);
}

void QuarvoRegEraseSection(const QString& KeyPath, const QString& Section)
{
    WritableRegistry().EraseSection(KeyPath, Section);
}
