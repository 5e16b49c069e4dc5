// The text files of the conversion lists (";" code lists, "§" phrase
// lists): read in the encoding a byte-order mark names, else as UTF-8 when
// the bytes are valid UTF-8, else as Windows-1252 (the lists of existing
// installations are 8-bit); written as UTF-8 with a byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of the bytes, split at CR LF, LF or CR; a final line break adds
// no empty line.
QStringList DecodeConversionTextList(const QByteArray& Bytes);
QByteArray EncodeConversionTextList(const QStringList& Lines);
// The file's lines; a file that cannot be read raises 1044 with its name.
QStringList ReadConversionTextList(const QString& FileName);
// Writes the lines (CR LF after each) through a temporary file renamed over
// the old one; raises 1709 when the file cannot be written.
void WriteConversionTextList(const QString& FileName, const QStringList& Lines);
