// The line form of the AGS 4 transfer files: every value quoted (inner
// quotes doubled), "," between values, numbers with two decimals, dates
// "yyyy-mm-dd", lines ended by CR LF, and the file's bytes in Windows-1252
// (the receivers' usual code page) or, by setting, UTF-8.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

enum TQuarvoAgsEncoding : quint8 { agsenc_CodePage = 0, agsenc_UTF8 = 1 };

class TQuarvoAgsLineWriter {
public:
    explicit TQuarvoAgsLineWriter(TQuarvoAgsEncoding AEncoding = agsenc_CodePage) : FEncoding(AEncoding) {}

    // "a","b""c","" for a, b"c and an empty value.
    static QString Line(const QStringList& Values);
    // Fixed point, two decimals, "." and no thousands separators; halves go
    // to the even neighbour of the decimal value written (0.125 -> "0.12",
    // 0.135 -> "0.14"), as the receivers' checkers round.
    static QString Number(double Value);
    static QString Date(const QDate& Value) { return Value.toString(QStringLiteral("yyyy-MM-dd")); }

    TQuarvoAgsEncoding Encoding() const { return FEncoding; }
    // The lines as the file's bytes, each ended by CR LF. A character the
    // code page lacks is written "?" and reported: hasError() and the first
    // such character in ErrorText().
    QByteArray Encode(const QStringList& Lines);
    // Encode, written to the file (an existing one is replaced); raises when
    // the file cannot be written.
    void SaveToFile(const QStringList& Lines, const QString& FileName);

    bool hasError() const { return FHasError; }
    QString ErrorText() const { return FErrorText; }

private:
    TQuarvoAgsEncoding FEncoding;
    bool FHasError = false;
    QString FErrorText;
};

// Windows-1252: the byte of a character, or -1 when the code page has none.
int QuarvoWindows1252Byte(char32_t Character);
