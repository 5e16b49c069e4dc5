// The check of object-type packages downloaded from the update server: each
// package "<name>.zip" comes with "<name>.zip.sig", the base64 text of an
// Ed25519 detached signature (libsodium) over the zip's bytes made with the
// publisher's key. The bytes are checked in memory before anything is
// unpacked, so a package that fails never reaches a folder.
#pragma once

#include <QByteArray>
#include <QString>

class TQuarvoHTTPHelper;

// Where the update server is and whose signature it trusts; the program's
// values are settings of the online update.
class IUpdateServerConfig {
public:
    virtual ~IUpdateServerConfig() = default;
    // The server's base address, ending with "/".
    virtual QString BaseAddress() const = 0;
    // The publisher's 32-byte Ed25519 public key; empty when none is set.
    virtual QByteArray PublisherKey() const = 0;
    // The folder of the object-type packages.
    QString ObjectTypeFolder() const { return BaseAddress() + QStringLiteral("objecttypes/9/"); }
};

enum class TPackageCheck {
    Valid,
    NoKey,             // no usable publisher key is set
    MissingSignature,  // no signature, or not one in the format
    Mismatch,          // the signature does not fit the bytes under the key
};

class PackageVerifier {
public:
    explicit PackageVerifier(const IUpdateServerConfig& AConfig) : FConfig(AConfig) {}

    TPackageCheck Check(const QByteArray& APackage, const QByteArray& ASignatureText) const;

    // Downloads "<ObjectTypeFolder><AName>" and its ".sig", checks them and
    // only then unpacks the package into AFolder (all or nothing). Raises
    // 41001-41003 for a package that fails the check, 5661 for a transfer
    // that failed; nothing is written then.
    void FetchAndUnpack(TQuarvoHTTPHelper& AHTTP, const QString& AName, const QString& AFolder) const;

    // Raises the message of a failed check with the package's name.
    static void RaiseFor(TPackageCheck ACheck, const QString& AName);

private:
    const IUpdateServerConfig& FConfig;
};
