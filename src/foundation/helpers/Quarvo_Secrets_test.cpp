#include "foundation/helpers/Quarvo_Secrets.h"

#include "core/EQuarvoError.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/helpers/Quarvo_Scrambler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Points the user's configuration folder at a temporary one for each test.
class ProtectedSecrets : public ::testing::Test {
protected:
    QTemporaryDir config;
    QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    void SetUp() override { qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path())); }
    void TearDown() override
    {
        if (saved.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", saved);
    }
    static mode_t Mode(const QString& name)
    {
        struct stat st {};
        ::lstat(QFile::encodeName(name).constData(), &st);
        return st.st_mode & 0777;
    }
    // The protected text with one byte of its binary form changed.
    static QString Tampered(const QString& text, qsizetype index)
    {
        QByteArray box = QByteArray::fromBase64(text.mid(5).toLatin1());
        box[index] = char(box[index] ^ 0x01);
        return QStringLiteral("QPv1:") + QString::fromLatin1(box.toBase64());
    }
};

TEST_F(ProtectedSecrets, RoundTripUnderAPrivateKeyFile)
{
    EXPECT_EQ(SecretKeyFileName(), config.path() + QStringLiteral("/quarvo/secret.key"));
    EXPECT_EQ(QFileInfo(SecretKeyFileName()).path(), TQuarvoSettingsStore::DefaultFolder());
    EXPECT_FALSE(QFileInfo::exists(SecretKeyFileName()));
    const QString secret = QStringLiteral("Proxy-Pässwort: €%&\"'");
    const QString a = ProtectSecret(secret);
    const QString b = ProtectSecret(secret);
    EXPECT_TRUE(a.startsWith(QLatin1String("QPv1:")));
    EXPECT_FALSE(a.contains(QLatin1String("Proxy")));
    EXPECT_NE(a, b);  // a fresh nonce for every text
    EXPECT_EQ(UnprotectSecret(a), secret);
    EXPECT_EQ(UnprotectSecret(b), secret);

    EXPECT_EQ(QFileInfo(SecretKeyFileName()).size(), 32);
    EXPECT_EQ(Mode(SecretKeyFileName()), 0600u);
    EXPECT_EQ(Mode(config.path() + QStringLiteral("/quarvo")), 0700u);
    // No temporary key file is left beside it.
    EXPECT_EQ(QDir(config.path() + QStringLiteral("/quarvo")).entryList(QDir::Files | QDir::Hidden).size(),
              1);

    EXPECT_EQ(ProtectSecret(QString()), QString());
    EXPECT_EQ(UnprotectSecret(QString()), QString());
}

TEST_F(ProtectedSecrets, ChangedOrForeignTextsGiveAnEmptySecret)
{
    const QString text = ProtectSecret(QStringLiteral("geheim"));
    ASSERT_EQ(UnprotectSecret(text), QStringLiteral("geheim"));
    const qsizetype size = QByteArray::fromBase64(text.mid(5).toLatin1()).size();
    // Nonce, authenticator and cipher text: a change anywhere is caught.
    for (qsizetype i : {qsizetype(0), qsizetype(23), qsizetype(24), qsizetype(39), size - 1})
        EXPECT_EQ(UnprotectSecret(Tampered(text, i)), QString()) << i;
    EXPECT_EQ(UnprotectSecret(text.left(text.size() - 4)), QString());
    EXPECT_EQ(UnprotectSecret(QStringLiteral("QPv1:")), QString());
    EXPECT_EQ(UnprotectSecret(QStringLiteral("QPv1:!!not base64!!")), QString());
    EXPECT_EQ(UnprotectSecret(QStringLiteral("geheim")), QString());
    EXPECT_EQ(UnprotectSecret(ScrambleText(QStringLiteral("geheim"))), QString());

    // Another user's key (here: a new key) cannot read it.
    ASSERT_TRUE(QFile::remove(SecretKeyFileName()));
    EXPECT_EQ(UnprotectSecret(text), QString());
    EXPECT_FALSE(QFileInfo::exists(SecretKeyFileName()));  // reading never makes a key
    ProtectSecret(QStringLiteral("x"));
    EXPECT_EQ(UnprotectSecret(text), QString());
}

TEST_F(ProtectedSecrets, AKeyFileOthersCanReadOrALinkIsRefused)
{
    const QString text = ProtectSecret(QStringLiteral("geheim"));
    const QByteArray key = QFile::encodeName(SecretKeyFileName());
    ASSERT_EQ(::chmod(key.constData(), 0644), 0);
    EXPECT_THROW(ProtectSecret(QStringLiteral("x")), EQuarvoError);
    EXPECT_EQ(UnprotectSecret(text), QString());
    ASSERT_EQ(::chmod(key.constData(), 0600), 0);
    EXPECT_EQ(UnprotectSecret(text), QStringLiteral("geheim"));

    const QString moved = config.path() + QStringLiteral("/elsewhere.key");
    ASSERT_TRUE(QFile::rename(SecretKeyFileName(), moved));
    ASSERT_TRUE(QFile::link(moved, SecretKeyFileName()));
    EXPECT_EQ(UnprotectSecret(text), QString());
    EXPECT_THROW(ProtectSecret(QStringLiteral("x")), EQuarvoError);

    QFile::remove(SecretKeyFileName());
    QFile truncated(SecretKeyFileName());
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    truncated.write("short");
    truncated.close();
    ::chmod(key.constData(), 0600);
    EXPECT_THROW(ProtectSecret(QStringLiteral("x")), EQuarvoError);
}

TEST(PasswordVerifiers, AcceptTheRightPasswordAndRejectEverythingElse)
{
    const QString verifier = CreatePasswordVerifier(QStringLiteral("Bohr-2023!"));
    EXPECT_TRUE(verifier.startsWith(QLatin1String("$argon2id$")));
    EXPECT_TRUE(IsPasswordVerifier(verifier));
    EXPECT_FALSE(verifier.contains(QLatin1String("Bohr")));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Bohr-2023!"), verifier));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("bohr-2023!"), verifier));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("Bohr-2023"), verifier));
    EXPECT_FALSE(VerifyPassword(QString(), verifier));
    // Salted: the same password never gives the same verifier.
    EXPECT_NE(CreatePasswordVerifier(QStringLiteral("Bohr-2023!")), verifier);

    QString changed = verifier;
    changed[changed.size() - 2] =
        changed.at(changed.size() - 2) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(VerifyPassword(QStringLiteral("Bohr-2023!"), changed));

    // A password stored in the clear by an older form is no verifier and
    // never matches itself.
    EXPECT_FALSE(IsPasswordVerifier(QStringLiteral("geheim")));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("geheim"), QStringLiteral("geheim")));
    EXPECT_FALSE(VerifyPassword(QString(), QString()));
    EXPECT_FALSE(
        VerifyPassword(QStringLiteral("x"), QStringLiteral("$argon2id$") + QString(200, QLatin1Char('a'))));

    const QString empty = CreatePasswordVerifier(QString());
    EXPECT_TRUE(VerifyPassword(QString(), empty));
    EXPECT_FALSE(VerifyPassword(QStringLiteral(" "), empty));
}

TEST(AddressesInMessages, PasswordsAndKeysAreRemoved)
{
    struct Case {
        const char* url;
        const char* shown;
    };
    const Case cases[] = {
        {"https://user:s3cr%40t@example.org/path?x=1", "https://user:***@example.org/path?x=1"},
        {"https://user@example.org/", "https://user@example.org/"},
        {"http://example.org:8080/a@b", "http://example.org:8080/a@b"},
        {"https://maps.example.org/api?key=ABC123&q=Hannover",
         "https://maps.example.org/api?key=***&q=Hannover"},
        {"https://x.org/?q=1&API_KEY=abc&access_token=t0k&Password=p&pwd=&sig=zz#key=frag",
         "https://x.org/?q=1&API_KEY=***&access_token=***&Password=***&pwd=&sig=***#key=frag"},
        {"https://x.org/?googleApiKey=a;x-api-key=b", "https://x.org/?googleApiKey=***;x-api-key=***"},
        {"https://x.org/?keyword=sand&monkey=1", "https://x.org/?keyword=sand&monkey=***"},
        {"https://update.example.org/units.zip", "https://update.example.org/units.zip"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoveURLSecrets(QString::fromUtf8(c.url)), QString::fromUtf8(c.shown)) << c.url;
}

}  // namespace
