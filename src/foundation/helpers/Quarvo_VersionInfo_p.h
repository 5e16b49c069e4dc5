// Internals of the machine identity, apart so that tests can feed them the
// text of the system files they read.
#pragma once

#include "foundation/helpers/Quarvo_VersionInfo.h"

#include <QByteArray>

struct TMountEntry {
    QString MountPoint;
    QString FsType;
    QString Source;  // "//server/share" for the file-sharing mounts
    // A file-sharing mount whose network form is known.
    bool IsNetworkShare() const;
};

// Every mount of a mount table in the form of /proc/self/mountinfo.
QList<TMountEntry> ParseMounts(const QByteArray& MountInfo);
// The disk shares of a file-sharing configuration in the form of smb.conf.
QList<TNetworkShareEntry> ParseSambaDiskShares(const QString& Config, const QString& ComputerName);
// ExpandToUNCPath over the given mounts and shares.
bool ExpandToUNCPathWith(QString& Path, const QList<TMountEntry>& Mounts,
                         const QList<TNetworkShareEntry>& Shares);
