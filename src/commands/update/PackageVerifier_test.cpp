/*
 * Tests the verifier with freshly generated key pairs and a real zip built in a temporary folder.
 * SetUp packs one small file, reads the zip into package and puts the publisher's public key into
 * config. The tests then sign that package or a changed copy, and either compare what Check
 * returns or serve the bytes from a loopback server and look at what reached the target folder.
 */
#include "commands/update/PackageVerifier.h"
#include "commands/update/UpdateTestSupport_test.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

#include <memory>

namespace {

using HTTPTest::LoopbackHTTPServer;

// The buffers get their full size before the constructor body runs, since libsodium writes
// straight into them. Sign returns base64 text because that is the form Check decodes.
struct KeyPair {
    QByteArray Public = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray Secret = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    KeyPair()
    {
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(Public.data()),
                            reinterpret_cast<unsigned char*>(Secret.data()));
    }
    QByteArray Sign(const QByteArray& bytes) const
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        // The null argument stands where the signature's length could be returned; a detached
        // signature has the fixed size crypto_sign_BYTES, so it is not needed.
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.constData()), quint64(bytes.size()),
                             reinterpret_cast<const unsigned char*>(Secret.constData()));
        return sig.toBase64();
    }
};

class PackageVerifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GE(sodium_init(), 0);
        if (!QCoreApplication::instance()) {
            // QCoreApplication keeps referring to argc and argv for its whole life, so they are
            // static rather than locals of SetUp.
            static int argc = 1;
            static char name[] = "quarvo_commands_update_test";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        // The package: one file in a folder, as the catalogue holds them.
        QDir().mkpath(Path("src/PKG"));
        QFile f(Path("src/PKG/LTPDEF.SYS"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("definitions");
        // Closing flushes the buffered text to disk before the zip function reads the file by its
        // path.
        f.close();
        ASSERT_TRUE(ZipSingleFileEx(Path("src/PKG"), Path("src"), Path("PKG.zip"), 0));
        QFile zip(Path("PKG.zip"));
        ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
        package = zip.readAll();
        config.Key = publisher.Public;
    }
    QString Path(const QString& rel) const { return work.path() + QLatin1Char('/') + rel; }

    std::unique_ptr<QCoreApplication> app;
    TestResourceTable texts;
    // Members are constructed in this order and destroyed in reverse: home must exist before
    // configHome takes its path, and configHome before store asks for the default folder.
    QTemporaryDir home;
    ConfigTest::ScopedConfigHome configHome{home.path()};
    ConfigTest::ScopedSettingsStore store{TQuarvoSettingsStore::DefaultFolder()};
    QTemporaryDir work;
    QByteArray package;
    KeyPair publisher;
    TUpdateTestServerConfig config;
};

TEST_F(PackageVerifierTest, ChecksTheBytesUnderThePublisherKey)
{
    const PackageVerifier verifier(config);
    const KeyPair other;
    QByteArray changed = package;
    // Flipping the lowest bit always changes the byte, 0x40 to 0x41 for example, while the package
    // keeps its length.
    changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 1);
    struct Case {
        const char* name;
        QByteArray bytes, signature;
        TPackageCheck expected;
    };
    // The "short" text is good base64 for 10 bytes, so it passes decoding and fails on length,
    // while "not base64" already fails in decoding. Both end as MissingSignature.
    const Case cases[] = {
        {"valid", package, publisher.Sign(package), TPackageCheck::Valid},
        {"changed byte", changed, publisher.Sign(package), TPackageCheck::Mismatch},
        {"other key", package, other.Sign(package), TPackageCheck::Mismatch},
        {"missing", package, {}, TPackageCheck::MissingSignature},
        {"not base64", package, "!!not a signature!!", TPackageCheck::MissingSignature},
        {"short", package, QByteArray(10, 'a').toBase64(), TPackageCheck::MissingSignature},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verifier.Check(c.bytes, c.signature), c.expected) << c.name;

    // The signature is genuine here, so the result depends on the key alone.
    TUpdateTestServerConfig noKey;
    EXPECT_EQ(PackageVerifier(noKey).Check(package, publisher.Sign(package)), TPackageCheck::NoKey);
}

// The catalogue on a loopback server: only a package whose signature fits
// its bytes is unpacked; any other leaves the folder untouched.
TEST_F(PackageVerifierTest, OnlyAVerifiedDownloadIsUnpacked)
{
    const KeyPair other;
    QByteArray changed = package;
    // The original zip stays intact at the front; the signature must fail because it covers all
    // bytes, including the added four.
    changed.append("tail");
    struct Case {
        const char* name;
        QByteArray served, signature;  // empty signature: 404
        bool installs;
    };
    const Case cases[] = {
        {"valid", package, publisher.Sign(package), true},
        {"wrong signature", package, other.Sign(package), false},
        {"missing signature", package, {}, false},
        {"changed file", changed, publisher.Sign(package), false},
    };
    for (const Case& c : cases) {
        LoopbackHTTPServer server([&](const HTTPTest::Request& r, QTcpSocket& socket) {
            if (r.Target == "/objecttypes/9/PKG.zip")
                HTTPTest::Respond(socket, 200, "OK", c.served);
            else if (r.Target == "/objecttypes/9/PKG.zip.sig" && !c.signature.isEmpty())
                HTTPTest::Respond(socket, 200, "OK", c.signature);
            else
                HTTPTest::Respond(socket, 404, "Not Found", {});
        });
        // The address is known only once the server of this case exists, so the base is set anew
        // in each round.
        config.Base = server.URL(QStringLiteral("/"));
        // A target of its own for each case keeps the files of the valid one from being seen by
        // the later checks.
        const QString target = Path(QStringLiteral("out-") + QString::fromLatin1(c.name));
        TQuarvoHTTPHelper http;
        if (c.installs) {
            PackageVerifier(config).FetchAndUnpack(http, QStringLiteral("PKG.zip"), target);
            EXPECT_TRUE(QFile::exists(target + "/PKG/LTPDEF.SYS")) << c.name;
        } else {
            EXPECT_THROW(PackageVerifier(config).FetchAndUnpack(http, QStringLiteral("PKG.zip"), target),
                         EQuarvoError)
                << c.name;
            // Even the empty folder must not exist, which shows that the check failed before
            // unpacking began.
            EXPECT_FALSE(QFileInfo::exists(target)) << c.name;
        }
    }
}

}  // namespace
