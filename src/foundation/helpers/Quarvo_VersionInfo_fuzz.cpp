// libFuzzer target of the system files the machine identity reads and of the
// command line (`make fuzz`): the mount table, the file-sharing
// configuration and the program's arguments are written by others. The
// input's parts, separated by NUL bytes, are a mount table, a file-sharing
// configuration, paths to expand and the arguments (one a line). A network
// path that results begins with "//"; a start folder and a file named by the
// arguments exist.
#include "foundation/config/QuarvoCommandLine.h"
#include "foundation/helpers/Quarvo_VersionInfo_p.h"

#include <QFileInfo>
#include <QList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    const auto part = [&](int Index) { return Index < parts.size() ? parts[Index] : QByteArray(); };

    const QList<TMountEntry> mounts = ParseMounts(part(0));
    for (const TMountEntry& m : mounts)
        if (m.IsNetworkShare() && !m.Source.startsWith(QStringLiteral("//"))) __builtin_trap();
    const QList<TNetworkShareEntry> shares =
        ParseSambaDiskShares(QString::fromUtf8(part(1)), QStringLiteral("host"));
    for (const QByteArray& line : part(2).split('\n')) {
        QString path = QString::fromUtf8(line);
        if (ExpandToUNCPathWith(path, mounts, shares) && !path.startsWith(QStringLiteral("//")))
            __builtin_trap();
    }

    QStringList arguments{QStringLiteral("/opt/quarvo/quarvo")};
    for (const QByteArray& line : part(3).split('\n'))
        arguments << QString::fromUtf8(line);
    SetQuarvoCommandLineArguments(arguments);
    QUARVO_StartInfo info;
    ParseCommandLine(info);
    if (info.ApplicationEXE != arguments.first()) __builtin_trap();
    if (!info.AF_Folder.isEmpty() && !QFileInfo(info.AF_Folder).isDir()) __builtin_trap();
    if (!info.LoadGraphicFile.isEmpty() && !QFileInfo(info.LoadGraphicFile).isFile()) __builtin_trap();
    if (info.StartAsService) __builtin_trap();  // no maker-machine check is installed
    return 0;
}
