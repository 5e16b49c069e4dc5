#include "foundation/config/ConfigLocal.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>

#include <sys/stat.h>

namespace ConfigLocal {

QString LocalPathFromStored(const QString& Path)
{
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

QString IncludeTrailingSeparator(const QString& Folder)
{
    if (Folder.isEmpty() || Folder.endsWith(QLatin1Char('/'))) return Folder;
    return Folder + QLatin1Char('/');
}

QString ExcludeTrailingSeparator(const QString& Folder)
{
    QString s = Folder;
    while (s.size() > 1 && s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

QString ResolvePathCase(const QString& LocalPath)
{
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

TFileStamp ReadFileStamp(const QString& FileName)
{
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

}  // namespace ConfigLocal
