// The path helpers of the settings store, the ini files and the
// configuration: stored settings name files the Windows way, and the file
// helpers of the foundation work on local names only.
#pragma once

#include <QString>

namespace ConfigLocal {

// Stored paths use "\" as separator; on this platform a stored path becomes
// a local one by turning every "\" into "/" and runs of separators into one.
QString LocalPathFromStored(const QString& Path);
QString IncludeTrailingSeparator(const QString& Folder);
QString ExcludeTrailingSeparator(const QString& Folder);
// Stored names come from a file system that ignores case ("CONFIG\",
// "QUARVO.INI"); a local path whose entries exist in another case is answered
// in the case found on disk, the missing rest as given.
QString ResolvePathCase(const QString& LocalPath);

// What tells that a file was replaced or changed since it was read: writers
// replace the file by a new one, so device, inode, size and modification time
// change together.
struct TFileStamp {
    bool Exists = false;
    quint64 Device = 0, Inode = 0;
    qint64 Size = 0, ModifiedNs = 0;
    bool operator==(const TFileStamp&) const = default;
};
TFileStamp ReadFileStamp(const QString& FileName);

}  // namespace ConfigLocal
