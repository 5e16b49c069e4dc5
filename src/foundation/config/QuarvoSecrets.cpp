#include "foundation/config/QuarvoSecrets.h"

#include <atomic>

namespace {
std::atomic<const IQuarvoSecretProtection*> gProtection{nullptr};
}  // namespace

void SetQuarvoSecretProtection(const IQuarvoSecretProtection* Protection)
{
    gProtection.store(Protection);
}

const IQuarvoSecretProtection* QuarvoSecretProtection()
{
    return gProtection.load();
}
