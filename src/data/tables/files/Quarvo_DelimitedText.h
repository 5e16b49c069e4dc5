// Lines of delimited text as the tables read and write them.
//
// Values are separated by one delimiter character and trimmed of blanks (and
// other characters up to U+0020) at both ends; an empty value after a final
// delimiter counts. With a blank as delimiter every pair of adjacent blanks
// is first one blank (a single left-to-right pass, so longer runs still give
// empty values).
//
// Quoting: the writer puts a value that holds the delimiter, a quote or a
// line break, or begins or ends with a blank (or another character up to
// U+0020), in quotes with each quote doubled, and with a blank as delimiter
// also an empty value, so that the file reads back as written (also by
// common CSV readers). The reader takes a value as quoted
// only when its first character (after blanks) is a quote and a closing quote
// follows that only blanks separate from the next delimiter or the line end;
// such a value keeps its blanks, delimiters and line breaks. Any other quote
// is an ordinary character, as in the files of instruments and older versions.
#pragma once

#include <QString>
#include <QStringList>

// The values of one line.
QStringList SplitDelimitedLine(QStringView Line, QChar Delimiter);
// The lines of a text: CR LF, LF or CR end a line, except inside a quoted
// value; a break at the end of the text gives no further line.
QStringList SplitDelimitedText(QStringView Text, QChar Delimiter);
// The value as written between delimiters.
QString QuoteDelimitedValue(const QString& Value, QChar Delimiter);

// The lines of a text file (a byte-order mark selects UTF-8 or UTF-16, else
// the ANSI code page setting); EQuarvoError 1044 when it cannot be opened.
QStringList LoadDelimitedTextFile(const QString& FileName, QChar Delimiter);
// The text in the ANSI code page setting, replacing the file only once it is
// complete; EQuarvoError 1709 when it cannot be written.
void SaveAnsiTextFile(const QString& FileName, const QString& Text);
// Each line followed by CR LF.
void SaveAnsiLinesFile(const QString& FileName, const QStringList& Lines);
