// libFuzzer target of what the update server sends beside an object-type
// package: the signature text, checked against a fixed key over a fixed
// package. Nobody holds the secret of the key, so no input may pass.
#include "commands/update/PackageVerifier.h"

#include <cstddef>
#include <cstdint>

namespace {

class FixedConfig : public IUpdateServerConfig {
public:
    QString BaseAddress() const override { return QStringLiteral("http://127.0.0.1/"); }
    QByteArray PublisherKey() const override { return QByteArray(32, '\x11'); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FixedConfig config;
    const PackageVerifier verifier(config);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (verifier.Check(QByteArray("package"), input) == TPackageCheck::Valid) __builtin_trap();
    return 0;
}
