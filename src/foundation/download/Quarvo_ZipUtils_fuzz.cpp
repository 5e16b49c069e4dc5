// libFuzzer target of zip archives unpacked into a folder (`make fuzz`): an
// archive comes from a download or from another installation. The input is
// unpacked from memory and from a file, with and without its sub-folders,
// into a folder that holds a file already. Unpacking is all or nothing: a
// refused archive (an EPlatformError) leaves the folder as it was, nothing
// is ever written outside it, and an archive that unpacked gives files that
// a second unpacking of the same archive replaces with the same bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "foundation/download/Quarvo_ZipUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Every file below the folder with its bytes.
QMap<QString, QByteArray> Contents(const QString& Folder)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(Folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        QFile f(name);
        result.insert(name.mid(Folder.size()), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Small limits, so that no unit unpacks for long.
    static const bool limited = [] {
        SetQuarvoUnzipLimits(TQuarvoUnzipLimits{4, 100});
        return true;
    }();
    (void)limited;
    QTemporaryDir dir;
    if (!dir.isValid()) return 0;
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QDir().mkpath(target);
    QDir().mkpath(outside);
    {
        QFile kept(target + QStringLiteral("/kept.txt"));
        if (!kept.open(QIODevice::WriteOnly)) return 0;
        kept.write("kept");
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString archive = dir.filePath(QStringLiteral("archive.zip"));
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(bytes);
    }

    for (const quint8 options : {quint8(0), quint8(zipopt_NoSubFolders)}) {
        for (const bool fromFile : {false, true}) {
            const QMap<QString, QByteArray> before = Contents(target);
            bool done = false;
            try {
                TQuarvoStream stream(bytes);
                done = fromFile ? UnzipFileToFolder(archive, target, options)
                                : UnzipStreamToFolder(stream, target, options);
            } catch (const EPlatformError&) {
                if (Contents(target) != before) __builtin_trap();
            }
            if (!Contents(outside).isEmpty()) __builtin_trap();
            // Nothing is left beside the target either.
            if (QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size() !=
                3)
                __builtin_trap();
            if (done) {
                // The same archive again gives the same files.
                const QMap<QString, QByteArray> unpacked = Contents(target);
                TQuarvoStream again(bytes);
                if (!UnzipStreamToFolder(again, target, options) || Contents(target) != unpacked)
                    __builtin_trap();
            }
        }
    }
    return 0;
}
