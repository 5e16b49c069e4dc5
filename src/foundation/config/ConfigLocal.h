// Small text, number, path and user helpers that the settings store, the ini
// files, the configuration and the command line need before the general
// helpers of the foundation are at hand. Each is marked with the general
// helper that replaces it; the rules are those of that helper.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ConfigLocal {

// Replace by StripQuotes of the text helpers: one leading and one trailing
// single quotation mark (each only where present), then the same for the
// double quotation mark.
QString StripQuotes(const QString& Text);

// Replace by the integer-text reader of the number helpers: optional leading
// blanks, an optional sign and decimal digits, or hexadecimal digits after "$"
// or "0x"; any other character, also a trailing blank, makes it invalid.
// Values outside 32 bits are invalid; eight hexadecimal digits wrap as the
// two's complement.
bool TryIntegerText(QStringView Text, qint32& Value);

// Replace by the case helpers: equality ignoring ASCII case (A-Z only).
bool AsciiEqualsIgnoreCase(QStringView A, QStringView B);

// Replace by the list helpers: the text before and after the first "=" of a
// name=value line (the whole line and an empty value when it has none).
QString NameOfLine(const QString& Line);
QString ValueOfLine(const QString& Line);

// Replace by the system helpers: the login name of the user running the
// program (from the password database, not from the environment), upper-cased.
QString CurrentUserNameUpper();

// Replace by the file helpers. Stored paths use "\" as separator; on this
// platform a stored path becomes a local one by turning every "\" into "/"
// and runs of separators into one.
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

} // namespace ConfigLocal
