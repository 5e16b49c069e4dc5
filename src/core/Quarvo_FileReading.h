#pragma once

// Reading a file in whole when its name comes from outside: from inside a
// document, a list or a setting another installation wrote. Such a name may
// point at anything: a device that never ends (/dev/zero), a FIFO whose open
// waits for a writer, a folder, a file of gigabytes. Only a regular file is
// read, never more than the limit, and nothing waits on a special file.

#include <QByteArray>
#include <QString>

// The largest file read this way, in bytes; the graphic editor's setting
// ("Graphic" / "NamedFileLimitMB") sets it, by default 256 MB, far above the
// largest real layout.
inline constexpr qint64 QuarvoDefaultFileReadLimit = 256LL * 1024 * 1024;
qint64 QuarvoFileReadLimit();
// Values below one byte are taken as one byte.
void SetQuarvoFileReadLimit(qint64 Bytes);

// The bytes of FileName. Raises EQuarvoError: 3692 when there is no such file,
// else an I/O error naming the file when it is no regular file, is larger
// than the limit or cannot be read.
QByteArray QuarvoReadRegularFile(const QString& FileName);
