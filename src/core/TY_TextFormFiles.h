// Files of the text forms (class XML, class JSON): read whole, written
// through a temporary file that replaces the target only once complete, so a
// failed save never leaves a truncated file behind.
#pragma once

#include <QByteArray>
#include <QString>

// EQuarvoError 3692 when the file does not exist, 1632 when it cannot be read.
QByteArray ReadTextFormFile(const QString& FileName);
// EQuarvoError 1709 when the file cannot be created or written.
void WriteTextFormFile(const QString& FileName, const QByteArray& Bytes);
