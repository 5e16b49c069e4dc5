// The registry helpers as the core's registry: the adapter through which
// the core's registry and clipboard forms and its string lists reach the
// per-user settings (below the configurable root, as every helper).
#pragma once

#include "core/TY_RegistryValues.h"

class TQuarvoRegistryValues : public IQuarvoRegistryValues {
public:
    std::optional<QString> ReadString(const QString& KeyPath, const QString& Section,
                                      const QString& Ident) const override;
    void WriteString(const QString& KeyPath, const QString& Section, const QString& Ident,
                     const QString& Value) override;
    QByteArray ReadBinary(const QString& KeyPath, const QString& Section,
                          const QString& Ident) const override;
    void WriteBinary(const QString& KeyPath, const QString& Section, const QString& Ident,
                     const QByteArray& Bytes) override;
    void WriteStringList(const QString& KeyPath, const QString& Section, const QString& Prefix,
                         const QStringList& List) override;
    void EraseSection(const QString& KeyPath, const QString& Section) override;
};

// Installs the one adapter as the core's registry. The configuration does
// it when it is created (CreateQuarvoConfig), at the start of the program;
// it stays installed until the program ends.
void InstallQuarvoRegistryValues();
