// How the configuration keeps secrets. A secret that must be sent later (the
// proxy and web-portal passwords) is kept in a reversible protected form; a
// secret that is only checked later (the system password) only as a salted
// one-way verifier. The clear text of either is never written to a file, a
// log or a message. The protection itself is installed at start-up by the
// secret-handling services; the configuration only calls this interface.
#pragma once

#include <QString>

class IQuarvoSecretProtection {
public:
    virtual ~IQuarvoSecretProtection() = default;
    // The protected form of a secret to send later; empty for an empty secret.
    virtual QString ProtectSecret(const QString& Clear) const = 0;
    // The clear secret of a protected form; empty when the text is no
    // protected form this protection can read (also when it was tampered with).
    virtual QString UnprotectSecret(const QString& Protected) const = 0;
    // A new salted one-way verifier of a secret to check later.
    virtual QString MakeSecretVerifier(const QString& Clear) const = 0;
    // Whether the stored text is a verifier of this protection's form.
    virtual bool IsSecretVerifier(const QString& Stored) const = 0;
    // Whether the clear secret matches the verifier, compared in constant
    // time; false for a text that is no verifier.
    virtual bool CheckSecretVerifier(const QString& Verifier, const QString& Clear) const = 0;
};

// Installs the protection (non-owning; null uninstalls). Without one, secrets
// cannot be protected and nothing that would need it is written.
void SetQuarvoSecretProtection(const IQuarvoSecretProtection* Protection);
const IQuarvoSecretProtection* QuarvoSecretProtection();
