// The secret protection the configuration uses: the protected secrets and
// password verifiers of the secret helpers (libsodium) behind the
// configuration's interface. CreateQuarvoConfig installs it when no other
// protection is installed, so that a password typed into QUARVO.INI or given
// to WriteString is kept only as its verifier, and secrets to send later
// (proxy and web-portal passwords) only in their protected form.
#pragma once

#include "foundation/config/QuarvoSecrets.h"

class TQuarvoSecretProtection final : public IQuarvoSecretProtection {
public:
    // "QPv1:" forms under the user's key file; raises EQuarvoError when the key
    // file cannot be made or is not safe to use, so that nothing is stored in
    // the clear instead.
    QString ProtectSecret(const QString& Clear) const override;
    QString UnprotectSecret(const QString& Protected) const override;
    // Argon2id verifiers ("$argon2id$...").
    QString MakeSecretVerifier(const QString& Clear) const override;
    bool IsSecretVerifier(const QString& Stored) const override;
    bool CheckSecretVerifier(const QString& Verifier, const QString& Clear) const override;
};

// The program's one instance.
const TQuarvoSecretProtection& QuarvoDefaultSecretProtection();
