// The update server's side for the program update tests: a key pair made
// for the run, a build's list, package and manifest, each signed, and a
// loopback server that serves them.
#pragma once

#include "foundation/download/DownloadTestSupport.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/download/TYClass_Updates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

#include <functional>
#include <memory>
#include <utility>

namespace ProgramUpdateTest {

// The files a build delivers below the system library folder.
inline const QStringList kTargets{QStringLiteral("A.SYS"), QStringLiteral("B.SYS"), QStringLiteral("C.SYS"),
                                  QStringLiteral("D.SYS"), QStringLiteral("E.SYS")};

// Holds the update server's side in memory: Files maps a request path to its bytes, and Serve
// answers from that map. MakeBuild fills it in a fixed order, since each step reads the result of
// the one before: the list, the package, the manifest with the package's size and digest, then the
// signatures. A test spoils a case by changing Files afterwards; a signature goes stale with the
// bytes it covers until SignAll runs again. The server reads Files and Special through this object
// at each request, so later changes take effect and the object must outlive the server.
class TUpdateServerFiles {
public:
    TUpdateServerFiles()
    {
        // sodium_init returns 1 when the library is already initialised, so only a negative result
        // is a failure. ASSERT_ macros cannot be used in a constructor, hence ADD_FAILURE.
        if (sodium_init() < 0) ADD_FAILURE() << "libsodium";
        Key = NewKey();
    }
    using KeyPair = std::pair<QByteArray, QByteArray>;
    static KeyPair NewKey()
    {
        KeyPair key{QByteArray(crypto_sign_PUBLICKEYBYTES, '\0'),
                    QByteArray(crypto_sign_SECRETKEYBYTES, '\0')};
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(key.first.data()),
                            reinterpret_cast<unsigned char*>(key.second.data()));
        return key;
    }
    // The length pointer may be null because a detached signature has a fixed length: 64 bytes,
    // which become 88 base64 characters.
    static QByteArray Sign(const QByteArray& Bytes, const KeyPair& With)
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(Bytes.constData()), quint64(Bytes.size()),
                             reinterpret_cast<const unsigned char*>(With.second.constData()));
        return sig.toBase64();
    }
    // BLAKE2b without a key and with a 32-byte result, the form the manifest carries as 64 hex
    // digits.
    static QByteArray Digest(const QByteArray& Bytes)
    {
        QByteArray d(32, '\0');
        crypto_generichash(reinterpret_cast<unsigned char*>(d.data()), 32,
                           reinterpret_cast<const unsigned char*>(Bytes.constData()), quint64(Bytes.size()),
                           nullptr, 0);
        return d;
    }
    // The marker for a file that cannot be opened keeps a missing file apart from an empty one, so
    // a comparison with expected bytes fails visibly.
    static QByteArray Read(const QString& File)
    {
        QFile f(File);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The server's files for a build delivering the five files and the
    // program file: the list, the package and the manifest, each signed.
    void MakeBuild(const QString& BuildNr, double BuildTime, const QStringList& ExtraEntries = {})
    {
        auto list = TY_Quarvo::CreateRoot<TYClass_Updates>();
        auto* update = list->AddClassToCollection<TYClass_Update>();
        update->SetMajorVersion(9);
        auto* build = update->BuildUpdates()->AddClassToCollection<TYClass_BuildUpdate>();
        build->SetVersion(QStringLiteral("9.0.1"));
        build->SetBuildNr(BuildNr);
        build->SetBuildTime(BuildTime);
        QStringList actions;
        for (const QString& t : kTargets)
            actions << QStringLiteral("SYSLIB\\") + t;
        // Added after the five targets, so the program file is the sixth action, which the
        // installation test reads as Action(5).
        actions << QStringLiteral("BIN\\yshuttle.exe");
        build->UpdateActions()->FillUpdateActionsFiles(actions);
        const QString listFile = Work.filePath(QStringLiteral("list.yol"));
        list->SaveQuarvoClassToFile(listFile);
        Files["/onlineupdate/90/buildsshuttle.yol"] = Read(listFile);

        QTemporaryDir stage;
        QStringList entries;
        for (const QString& t : kTargets)
            entries << QStringLiteral("SYSLIB/") + t;
        // ExtraEntries go into the package but not into the actions above, which yields a package
        // holding an entry the build does not name.
        entries << QStringLiteral("BIN/yshuttle.exe") << ExtraEntries;
        for (const QString& e : entries) {
            QDir().mkpath(QFileInfo(stage.filePath(e)).absolutePath());
            // Closed at the end of each pass, so the bytes are on disk before the folder is
            // zipped.
            QFile f(stage.filePath(e));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("new " + e.toLatin1());
        }
        const QString zip = Work.filePath(QStringLiteral("yshuttle.zip"));
        ASSERT_TRUE(ZipSingleFileEx(stage.path(), stage.path(), zip, 0));
        Files["/onlineupdate/90/yshuttle.zip"] = Read(zip);
        // Six decimals: 46100.5 is written as "46100.500000".
        SetManifest("build " + BuildNr.toLatin1() + ' ' + QByteArray::number(BuildTime, 'f', 6) + '\n');
        SignAll(Key);
    }
    // Size and digest are taken from the package as it is now, so a later change to the package no
    // longer fits the manifest. The old signature stays in Files; a test that wants the new
    // manifest accepted as signed has to call SignAll.
    void SetManifest(const QByteArray& BuildLine)
    {
        const QByteArray package = Files["/onlineupdate/90/yshuttle.zip"];
        Files["/onlineupdate/90/manifest"] = BuildLine + "yshuttle.zip " +
                                             QByteArray::number(package.size()) + ' ' +
                                             Digest(package).toHex() + '\n';
    }
    // The package gets no signature of its own; the signed manifest covers it through size and
    // digest.
    void SignAll(const KeyPair& With)
    {
        for (const char* name : {"/onlineupdate/90/buildsshuttle.yol", "/onlineupdate/90/manifest"})
            Files[QString::fromLatin1(name) + QStringLiteral(".sig")] =
                Sign(Files[QString::fromLatin1(name)], With);
    }
    // A loopback server answering with Files (404 for anything else); an
    // answer of Special, when it gives one, goes first.
    std::unique_ptr<HTTPTest::LoopbackHTTPServer> Serve()
    {
        return std::make_unique<HTTPTest::LoopbackHTTPServer>(
            [this](const HTTPTest::Request& r, QTcpSocket& socket) {
                const QString target = QString::fromLatin1(r.Target);
                // Special returns true only when it has answered the socket itself; false lets the
                // request fall through to Files.
                if (Special && Special(r, socket)) return;
                if (Files.contains(target))
                    HTTPTest::Respond(socket, 200, "OK", Files[target]);
                else
                    HTTPTest::Respond(socket, 404, "Not Found", {});
            });
    }

    QTemporaryDir Work;
    KeyPair Key;
    QMap<QString, QByteArray> Files;
    std::function<bool(const HTTPTest::Request&, QTcpSocket&)> Special;
};

}  // namespace ProgramUpdateTest
