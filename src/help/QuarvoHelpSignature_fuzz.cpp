// libFuzzer target of what an update server sends beside a help package: the
// signature file (checked against a fixed key and a fixed package), its
// trusted comment, and an HTML page of a package read as the search reads
// it. The input is split at its first zero byte: signature, then page.
#include "help/QuarvoHelpSignature.h"
#include "help/QuarvoHelper.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype zero = input.indexOf('\0');
    const QByteArray signature = zero < 0 ? input : input.left(zero);
    const QByteArray page = zero < 0 ? QByteArray() : input.mid(zero + 1);
    static const auto key = TQuarvoSigningKey::FromBase64(
        QStringLiteral("RWQBAgMEBQYHCAABAgMEBQYHCAkKCwwNDg8QERITFBUWFxgZGhscHR4f"));
    if (!key) __builtin_trap();
    QString comment;
    const TQuarvoSignatureCheck check = CheckQuarvoSignature(QByteArray("package"), signature, *key, comment);
    // Nobody holds the secret of this key: no input may pass.
    if (check == TQuarvoSignatureCheck::Valid) __builtin_trap();
    if (!comment.isEmpty()) __builtin_trap();
    const TQuarvoHelpPackageComment parsed = TQuarvoHelpPackageComment::Parse(QString::fromUtf8(signature));
    if (parsed.Sequence < -1) __builtin_trap();
    const QString text = HelpPagePlainText(page);
    if (text.size() > page.size() + 1) __builtin_trap();
    return 0;
}
