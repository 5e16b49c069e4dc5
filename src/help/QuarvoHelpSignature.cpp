/*
 * Checks a detached signature over a file in two steps and splits the signed comment into fields.
 * The file's hash is verified first, then a second signature that binds the comment to the first
 * one. The comment text is handed out only after both pass, so Parse, which verifies nothing
 * itself, belongs after a Valid result.
 */
#include "help/QuarvoHelpSignature.h"

#include <QList>
#include <QStringList>

#include <sodium.h>

namespace {

bool SodiumReady()
{
    // sodium_init returns 1 when the library is already initialised, so only a negative result
    // counts as failure. The static keeps the first outcome for the whole run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Any character outside the alphabet gives an empty array, which the callers' size checks then
// reject.
QByteArray FromBase64Strict(const QByteArray& Text)
{
    const auto r = QByteArray::fromBase64Encoding(Text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return r ? *r : QByteArray();
}

}  // namespace

std::optional<TQuarvoSigningKey> TQuarvoSigningKey::FromBase64(const QString& Line)
{
    const QByteArray raw = FromBase64Strict(Line.toLatin1());
    // 2 + 8 + 32 = 42 bytes: the tag, the key ID and the key.
    if (raw.size() != 42 || !raw.startsWith("Ed")) return std::nullopt;
    return TQuarvoSigningKey{raw.mid(2, 8), raw.mid(10, 32)};
}

TQuarvoSignatureCheck CheckQuarvoSignature(const QByteArray& File, const QByteArray& Signature,
                                           const TQuarvoSigningKey& Key, QString& TrustedComment)
{
    // Cleared first so that no failing return leaves an earlier comment behind.
    TrustedComment.clear();
    if (!SodiumReady() || Key.KeyID.size() != 8 || Key.PublicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return TQuarvoSignatureCheck::Malformed;
    if (Signature.size() > 4096) return TQuarvoSignatureCheck::Malformed;
    QList<QByteArray> lines = Signature.split('\n');
    // The comment's bytes are signed, so a "\r" left from a CRLF ending would make the second
    // verification fail.
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    static const QByteArray untrusted = "untrusted comment: ";
    static const QByteArray trusted = "trusted comment: ";
    if (lines.size() < 4 || !lines[0].startsWith(untrusted) || !lines[2].startsWith(trusted))
        return TQuarvoSignatureCheck::Malformed;
    const QByteArray sig = FromBase64Strict(lines[1]);
    const QByteArray comment = lines[2].mid(trusted.size());
    const QByteArray global = FromBase64Strict(lines[3]);
    if (sig.size() != 2 + 8 + crypto_sign_BYTES || !sig.startsWith("ED") ||
        global.size() != crypto_sign_BYTES)
        return TQuarvoSignatureCheck::Malformed;
    if (sig.mid(2, 8) != Key.KeyID) return TQuarvoSignatureCheck::OtherKey;
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(File.constData()),
                       quint64(File.size()), nullptr, 0);
    const auto* pk = reinterpret_cast<const unsigned char*>(Key.PublicKey.constData());
    // The signature proper starts at byte 10, after the tag and the key ID.
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(sig.constData() + 10), hash,
                                    sizeof hash, pk) != 0)
        return TQuarvoSignatureCheck::FileMismatch;
    const QByteArray signedPart = sig.mid(10) + comment;
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global.constData()),
                                    reinterpret_cast<const unsigned char*>(signedPart.constData()),
                                    quint64(signedPart.size()), pk) != 0)
        return TQuarvoSignatureCheck::CommentAltered;
    TrustedComment = QString::fromUtf8(comment);
    return TQuarvoSignatureCheck::Valid;
}

TQuarvoHelpPackageComment TQuarvoHelpPackageComment::Parse(const QString& TrustedComment)
{
    TQuarvoHelpPackageComment c;
    for (const QString& part : TrustedComment.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        // Skips words without "=" and those with an empty key, such as "=x".
        if (eq <= 0) continue;
        const QString key = part.left(eq);
        const QString value = part.mid(eq + 1);
        if (key == QLatin1String("package"))
            c.Package = value;
        else if (key == QLatin1String("lang"))
            c.Language = value;
        else if (key == QLatin1String("format"))
            c.Format = value.toInt();
        else if (key == QLatin1String("seq")) {
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            // A repeated key overwrites the earlier one: "seq=7 seq=x" ends as -1.
            c.Sequence = ok && n >= 0 ? n : -1;
        }
    }
    return c;
}
