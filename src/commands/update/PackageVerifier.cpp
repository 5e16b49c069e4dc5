/*
 * Fetches a package and its signature into memory, verifies one against the other with libsodium
 * and unpacks the package only on a Valid result. FetchAndUnpack runs the sequence: Check reports
 * its finding as a TPackageCheck, and RaiseFor turns a failed one into an exception, which is what
 * ends the call before the unzip.
 */
#include "commands/update/PackageVerifier.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"

#include <sodium.h>

TPackageCheck PackageVerifier::Check(const QByteArray& APackage, const QByteArray& ASignatureText) const
{
    const QByteArray key = FConfig.PublisherKey();
    // The length is tested first because libsodium reads a fixed 32 bytes through the key pointer.
    // sodium_init returns 1 when the library is already initialised, so repeated calls are fine
    // and only a negative value is a failure.
    if (key.size() != crypto_sign_PUBLICKEYBYTES || sodium_init() < 0) return TPackageCheck::NoKey;
    const auto decoded =
        QByteArray::fromBase64Encoding(ASignatureText.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    // Text that decodes cleanly can still have the wrong length, and the verification below reads
    // exactly 64 bytes.
    if (!decoded || decoded.decoded.size() != crypto_sign_BYTES) return TPackageCheck::MissingSignature;
    const int rc = crypto_sign_verify_detached(
        reinterpret_cast<const unsigned char*>(decoded.decoded.constData()),
        reinterpret_cast<const unsigned char*>(APackage.constData()), quint64(APackage.size()),
        reinterpret_cast<const unsigned char*>(key.constData()));
    return rc == 0 ? TPackageCheck::Valid : TPackageCheck::Mismatch;
}

void PackageVerifier::RaiseFor(TPackageCheck ACheck, const QString& AName)
{
    switch (ACheck) {
    case TPackageCheck::Valid: return;
    case TPackageCheck::NoKey: throw EQuarvoError::CreateRes(41003);
    case TPackageCheck::MissingSignature: throw EQuarvoError::CreateResFmt(41001, {AName});
    case TPackageCheck::Mismatch: throw EQuarvoError::CreateResFmt(41002, {AName});
    }
}

void PackageVerifier::FetchAndUnpack(TQuarvoHTTPHelper& AHTTP, const QString& AName,
                                     const QString& AFolder) const
{
    const QString url = FConfig.ObjectTypeFolder() + AName;
    TQuarvoStream package;
    AHTTP.SetSameOriginRedirects(true);
    if (!AHTTP.Get(url, &package)) throw EQuarvoError::CreateRes(5661);
    TQuarvoStream signature;
    // A missing signature is a failed check, not a failed transfer.
    const bool hasSignature = AHTTP.Get(url + QStringLiteral(".sig"), &signature);
    const TPackageCheck check = Check(package.Bytes(), hasSignature ? signature.Bytes() : QByteArray());
    RaiseFor(check, AName);
    UnzipStreamToFolder(package, AFolder, 0);
}
