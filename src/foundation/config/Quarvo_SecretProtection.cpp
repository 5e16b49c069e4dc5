#include "foundation/config/Quarvo_SecretProtection.h"

#include "foundation/helpers/Quarvo_Secrets.h"

QString TQuarvoSecretProtection::ProtectSecret(const QString& Clear) const
{
    return ::ProtectSecret(Clear);
}

QString TQuarvoSecretProtection::UnprotectSecret(const QString& Protected) const
{
    return ::UnprotectSecret(Protected);
}

QString TQuarvoSecretProtection::MakeSecretVerifier(const QString& Clear) const
{
    return CreatePasswordVerifier(Clear);
}

bool TQuarvoSecretProtection::IsSecretVerifier(const QString& Stored) const
{
    return IsPasswordVerifier(Stored);
}

bool TQuarvoSecretProtection::CheckSecretVerifier(const QString& Verifier, const QString& Clear) const
{
    return VerifyPassword(Clear, Verifier);
}

const TQuarvoSecretProtection& QuarvoDefaultSecretProtection()
{
    static const TQuarvoSecretProtection protection;
    return protection;
}
