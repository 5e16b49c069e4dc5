#include "foundation/config/ConfigLocal.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ConfigLocal {

namespace {
QString StripChar(const QString& Text, QChar C) {
    QString s = Text;
    if (s.startsWith(C)) s.remove(0, 1);
    if (s.endsWith(C)) s.chop(1);
    return s;
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}
} // namespace

QString StripQuotes(const QString& Text) {
    return StripChar(StripChar(Text, QLatin1Char('\'')), QLatin1Char('"'));
}

bool TryIntegerText(QStringView Text, qint32& Value) {
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n && Text[i] == QLatin1Char(' '))
        ++i;
    if (i == n) return false;
    bool negative = false;
    if (Text[i] == QLatin1Char('+') || Text[i] == QLatin1Char('-')) {
        negative = Text[i] == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && Text[i] == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && Text[i] == QLatin1Char('0') &&
               (Text[i + 1] == QLatin1Char('x') || Text[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    if (i == n) return false;
    quint64 acc = 0;
    for (; i < n; ++i) {
        const int d = HexDigit(Text[i]);
        if (d < 0 || (!hex && d > 9)) return false;
        acc = acc * (hex ? 16 : 10) + quint64(d);
        if (acc > 0xFFFFFFFFull) return false;
    }
    if (hex) {
        const qint32 v = qint32(quint32(acc));
        Value = negative ? qint32(0u - quint32(v)) : v;
        return true;
    }
    if (negative) {
        if (acc > 0x80000000ull) return false;
        Value = qint32(-qint64(acc));
    } else {
        if (acc > 0x7FFFFFFFull) return false;
        Value = qint32(acc);
    }
    return true;
}

bool AsciiEqualsIgnoreCase(QStringView A, QStringView B) {
    if (A.size() != B.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        char16_t a = A[i].unicode();
        char16_t b = B[i].unicode();
        if (a >= 'a' && a <= 'z') a = char16_t(a - 32);
        if (b >= 'a' && b <= 'z') b = char16_t(b - 32);
        if (a != b) return false;
    }
    return true;
}

QString NameOfLine(const QString& Line) {
    const qsizetype p = Line.indexOf(QLatin1Char('='));
    return p < 0 ? Line : Line.left(p);
}

QString ValueOfLine(const QString& Line) {
    const qsizetype p = Line.indexOf(QLatin1Char('='));
    return p < 0 ? QString() : Line.mid(p + 1);
}

QString CurrentUserNameUpper() {
    const struct passwd* pw = getpwuid(geteuid());
    if (!pw || !pw->pw_name) return QString();
    return QString::fromLocal8Bit(pw->pw_name).toUpper();
}

QString LocalPathFromStored(const QString& Path) {
    QString s = Path;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == QLatin1Char('/') && out.endsWith(QLatin1Char('/'))) continue;
        out.append(c);
    }
    return out;
}

QString IncludeTrailingSeparator(const QString& Folder) {
    if (Folder.isEmpty() || Folder.endsWith(QLatin1Char('/'))) return Folder;
    return Folder + QLatin1Char('/');
}

QString ExcludeTrailingSeparator(const QString& Folder) {
    QString s = Folder;
    while (s.size() > 1 && s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

QString ResolvePathCase(const QString& LocalPath) {
    if (LocalPath.isEmpty() || QFileInfo::exists(LocalPath)) return LocalPath;
    const bool trailing = LocalPath.endsWith(QLatin1Char('/'));
    const bool absolute = LocalPath.startsWith(QLatin1Char('/'));
    const QStringList parts = LocalPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString done = absolute ? QStringLiteral("/") : QString();
    qsizetype i = 0;
    // Walk down while the entries exist, in whatever case the disk has them.
    for (; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString exact = done + part;
        if (QFileInfo::exists(exact)) {
            done = exact + QLatin1Char('/');
            continue;
        }
        if (part == QLatin1String(".") || part == QLatin1String("..")) break;
        const QDir dir(done.isEmpty() ? QStringLiteral(".") : done);
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QString found;
        for (const QString& e : entries)
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        if (found.isEmpty()) break;
        done += found + QLatin1Char('/');
    }
    for (; i < parts.size(); ++i)
        done += parts[i] + QLatin1Char('/');
    if (!trailing && done.size() > 1) done.chop(1);
    return done;
}

TFileStamp ReadFileStamp(const QString& FileName) {
    TFileStamp s;
    struct stat st;
    const QByteArray name = QFile::encodeName(FileName);
    if (::stat(name.constData(), &st) != 0) return s;
    s.Exists = true;
    s.Device = quint64(st.st_dev);
    s.Inode = quint64(st.st_ino);
    s.Size = qint64(st.st_size);
    s.ModifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    return s;
}

} // namespace ConfigLocal
