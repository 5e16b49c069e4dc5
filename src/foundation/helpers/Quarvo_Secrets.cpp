#include "foundation/helpers/Quarvo_Secrets.h"

#include "core/EQuarvoError.h"
#include "foundation/config/TQuarvoSettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1StringView kProtectedPrefix("QPv1:");

void EnsureSodium()
{
    static const int ready = sodium_init();
    if (ready < 0)
        throw EQuarvoError::CreateStr(QStringLiteral("The cryptography library could not be started."));
}

// Wipes a byte array that held a key or a plain secret.
void Wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty()) sodium_memzero(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

class SecretKey {
public:
    SecretKey() { sodium_memzero(FBytes, sizeof(FBytes)); }
    ~SecretKey() { sodium_memzero(FBytes, sizeof(FBytes)); }
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;
    unsigned char* Data() { return FBytes; }

private:
    unsigned char FBytes[crypto_secretbox_KEYBYTES];
};

enum class KeyState { Loaded, Missing, Unsafe };

// Reads the key without following a link, and only from a regular file of
// this user that nobody else can read.
KeyState ReadKeyFile(const QByteArray& name, SecretKey& key)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? KeyState::Missing : KeyState::Unsafe;
    struct stat st {};
    KeyState state = KeyState::Unsafe;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0 &&
        st.st_size == qint64(crypto_secretbox_KEYBYTES)) {
        size_t done = 0;
        while (done < crypto_secretbox_KEYBYTES) {
            const ssize_t n = ::read(fd, key.Data() + done, crypto_secretbox_KEYBYTES - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        if (done == crypto_secretbox_KEYBYTES) state = KeyState::Loaded;
    }
    ::close(fd);
    return state;
}

bool WriteAll(int fd, const unsigned char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return ::fsync(fd) == 0;
}

// Makes the key file at once or not at all: the key is written to a private
// temporary file that is then linked to its name, which fails when another
// process was first, whose key is then used.
bool CreateKeyFile(const QByteArray& name)
{
    const QString folder = QFileInfo(QFile::decodeName(name)).path();
    const QByteArray folderName = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).path());
    if (::mkdir(folderName.constData(), 0700) != 0 && errno != EEXIST) return false;

    QByteArray tmpl = folderName + "/.secret.key.XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    SecretKey key;
    randombytes_buf(key.Data(), crypto_secretbox_KEYBYTES);
    const bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, key.Data(), crypto_secretbox_KEYBYTES);
    ::close(fd);
    const bool linked = written && (::link(tmpl.constData(), name.constData()) == 0 || errno == EEXIST);
    ::unlink(tmpl.constData());
    return linked;
}

[[noreturn]] void RaiseUnsafeKeyFile(const QString& name)
{
    throw EQuarvoError::CreateStr(
        QStringLiteral(
            "The key file %1 of the protected settings cannot be used: it must be a file of %2 bytes "
            "that belongs to the user and that only its owner can read.")
            .arg(name)
            .arg(crypto_secretbox_KEYBYTES));
}

bool IsSecretParameter(QString name)
{
    name = QUrl::fromPercentEncoding(name.toUtf8()).toLower();
    name.remove(QLatin1Char('-'));
    name.remove(QLatin1Char('_'));
    static const char* const endings[] = {"key", "pass",   "password",   "passwd",
                                          "pwd", "secret", "token",      "signature",
                                          "sig", "auth",   "credential", "credentials"};
    for (const char* e : endings)
        if (name.endsWith(QLatin1StringView(e))) return true;
    return false;
}

}  // namespace

// ---- One-way verifiers -----------------------------------------------------

QString CreatePasswordVerifier(const QString& Password)
{
    EnsureSodium();
    QByteArray plain = Password.toUtf8();
    char out[crypto_pwhash_STRBYTES] = {};
    const int rc = crypto_pwhash_str(out, plain.constData(), quint64(plain.size()),
                                     crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    Wipe(plain);
    if (rc != 0)
        throw EQuarvoError::CreateStr(QStringLiteral("The password verifier could not be computed."));
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& Password, const QString& Verifier)
{
    if (!IsPasswordVerifier(Verifier)) return false;
    const QByteArray verifier = Verifier.toLatin1();
    if (verifier.size() >= qsizetype(crypto_pwhash_STRBYTES)) return false;
    EnsureSodium();
    char stored[crypto_pwhash_STRBYTES] = {};
    std::memcpy(stored, verifier.constData(), size_t(verifier.size()));
    QByteArray plain = Password.toUtf8();
    const bool ok = crypto_pwhash_str_verify(stored, plain.constData(), quint64(plain.size())) == 0;
    Wipe(plain);
    return ok;
}

bool IsPasswordVerifier(const QString& Text)
{
    return Text.startsWith(QLatin1String("$argon2id$")) || Text.startsWith(QLatin1String("$argon2i$"));
}

// ---- Protected secrets -----------------------------------------------------

QString SecretKeyFileName()
{
    // Beside the settings it protects values of.
    return TQuarvoSettingsStore::DefaultFolder() + QStringLiteral("/secret.key");
}

QString ProtectSecret(const QString& Secret)
{
    if (Secret.isEmpty()) return QString();
    EnsureSodium();
    const QString fileName = SecretKeyFileName();
    const QByteArray name = QFile::encodeName(fileName);
    SecretKey key;
    KeyState state = ReadKeyFile(name, key);
    if (state == KeyState::Missing) {
        if (!CreateKeyFile(name)) RaiseUnsafeKeyFile(fileName);
        state = ReadKeyFile(name, key);
    }
    if (state != KeyState::Loaded) RaiseUnsafeKeyFile(fileName);

    QByteArray plain = Secret.toUtf8();
    QByteArray box(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()), quint64(plain.size()),
                          nonce, key.Data());
    Wipe(plain);
    return QString(kProtectedPrefix) + QString::fromLatin1(box.toBase64());
}

QString CreateRandomKeyText(int Bytes)
{
    EnsureSodium();
    QByteArray key(qMax(Bytes, 1), Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    const QString text = QString::fromLatin1(key.toHex());
    sodium_memzero(key.data(), size_t(key.size()));
    return text;
}

QString UnprotectSecret(const QString& Protected)
{
    if (!Protected.startsWith(kProtectedPrefix)) return QString();
    const auto decoded = QByteArray::fromBase64Encoding(Protected.mid(kProtectedPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return QString();
    const QByteArray& box = *decoded;
    const qsizetype overhead = qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (box.size() < overhead) return QString();
    try {
        EnsureSodium();
    } catch (const EPlatformError&) {
        return QString();
    }
    SecretKey key;
    if (ReadKeyFile(QFile::encodeName(SecretKeyFileName()), key) != KeyState::Loaded) return QString();
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    QByteArray plain(box.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(box.size()) - crypto_secretbox_NONCEBYTES, nonce, key.Data()) != 0)
        return QString();
    const QString secret = QString::fromUtf8(plain);
    Wipe(plain);
    return secret;
}

// ---- Addresses in messages ---------------------------------------------------

QString RemoveURLSecrets(const QString& URL)
{
    static const QRegularExpression userInfo(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://[^/@?#:]*):[^/?#]*@"));
    static const QRegularExpression parameter(QStringLiteral("([?&;])([^=&;#]*)=([^&;#]*)"));
    QString result = URL;
    result.replace(userInfo, QStringLiteral("\\1:***@"));
    const qsizetype fragment = result.indexOf(QLatin1Char('#'));
    const QString tail = fragment >= 0 ? result.mid(fragment) : QString();
    QString head = fragment >= 0 ? result.left(fragment) : result;
    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = parameter.globalMatch(head);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!IsSecretParameter(m.captured(2)) || m.capturedLength(3) == 0) continue;
        out += head.mid(last, m.capturedStart(3) - last) + QStringLiteral("***");
        last = m.capturedEnd(3);
    }
    out += head.mid(last);
    return out + tail;
}
