/*
 * Maps library names to file paths and a folder's files back to names, and holds the one change
 * counter that shelves of every library type share, which a static inside the shelf template would
 * split per type.
 */
#include "graphics/basic/QuarvoLibraryShelf.h"

#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<quint64> GShelfChanges{0};

}  // namespace

quint64 QuarvoLibraryShelfChanges()
{
    return GShelfChanges.load(std::memory_order_acquire);
}

void NoteQuarvoLibraryShelfChange()
{
    GShelfChanges.fetch_add(1, std::memory_order_acq_rel);
}

QString QuarvoLibraryFileName(const QString& Folder, const QString& Name, const QString& Extension)
{
    // Wildcards are refused along with separators because the name becomes a filter for entryList
    // below, where "A*" would match other libraries.
    static const QRegularExpression notPlain(QStringLiteral("[/\\\\*?\\[\\]:]"));
    const QString file = Name + Extension;
    if (Name.contains(notPlain) || Name == QLatin1String(".") || Name == QLatin1String(".."))
        throw EQuarvoError::CreateResFmt(3692, EC_IOError, {file});
    // The filter ignores case, so "abc" also finds "ABC"; where both exist, the exact spelling
    // wins over the first listed.
    const QStringList found = QDir(Folder).entryList({file}, QDir::Files);
    for (const QString& f : found)
        if (f == file) return QDir(Folder).filePath(f);
    return QDir(Folder).filePath(found.isEmpty() ? file : found.first());
}

QStringList ReadQuarvoLibraryNames(const QString& Folder, const QString& Extension)
{
    QStringList names;
    QStringList files;
    GetFileList(Folder, QStringLiteral("*") + Extension, files, false);
    for (const QString& f : files) {
        const QString name = QFileInfo(f).completeBaseName();
        if (name.isEmpty() || name.size() >= 9) continue;
        // Names differing only in case count once, keeping the spelling listed first.
        if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}
