// Signatures of downloaded help packages in the minisign format: Ed25519 over
// the BLAKE2b-512 hash of the file ("ED"), with a trusted comment signed
// together with the signature. Only the prehashed form is accepted.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A public key: the 8-byte key ID and the 32-byte Ed25519 key.
struct TQuarvoSigningKey {
    QByteArray KeyID;
    QByteArray PublicKey;
    // From the base64 line of a minisign public key ("Ed" + ID + key);
    // nullopt for anything else.
    static std::optional<TQuarvoSigningKey> FromBase64(const QString& Line);
};

enum class TQuarvoSignatureCheck {
    Valid,
    Malformed,       // not a signature in the format, or not the prehashed form
    OtherKey,        // signed by a key whose ID is not the key's
    FileMismatch,    // the signature does not fit the file
    CommentAltered,  // the trusted comment is not the one signed
};

// Checks the signature file's text against the file; TrustedComment gets the
// signed comment of a valid signature.
TQuarvoSignatureCheck CheckQuarvoSignature(const QByteArray& File, const QByteArray& Signature,
                                           const TQuarvoSigningKey& Key, QString& TrustedComment);

// The trusted comment of a help package: "package=help lang=<lang> format=1 seq=<n>".
struct TQuarvoHelpPackageComment {
    QString Package;
    QString Language;
    int Format = 0;
    qint64 Sequence = -1;
    static TQuarvoHelpPackageComment Parse(const QString& TrustedComment);
};
