/*
 * Turns values into quoted text lines and lines into the bytes of a transfer file. Callers build
 * the text with the static functions and pass the finished lines to SaveToFile, which gets its
 * bytes from Encode. Encode also sets the error state, which lasts until its next call.
 */
#include "model/exports/TQuarvoAgsWriter.h"

#include "core/EQuarvoError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringView>
#include <cmath>
#include <cstdio>
#include <cstdlib>

QString TQuarvoAgsLineWriter::Line(const QStringList& Values)
{
    QString out;
    for (qsizetype i = 0; i < Values.size(); ++i) {
        if (i) out += QLatin1Char(',');
        QString v = Values.at(i);
        // Inner quotes are doubled before the outer ones are added; the other way round, the outer
        // ones would be doubled too.
        v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        out += QLatin1Char('"') + v + QLatin1Char('"');
    }
    return out;
}

QString TQuarvoAgsLineWriter::Number(double Value)
{
    if (!std::isfinite(Value)) return QString();
    // The shortest decimal form of the value decides the half, so 0.125
    // and 2.675 (a double a little below it) both count as halves.
    char buf[64];
    // Fifteen digits drop the binary noise of the product: 1.005 * 100 lies a hair below 100.5 but
    // reads back as exactly 100.5, a half, and goes to the even 100, so "1.00".
    std::snprintf(buf, sizeof buf, "%.15g", Value * 100.0);
    const double scaled = std::strtod(buf, nullptr);
    const double floorPart = std::floor(scaled);
    double rounded = 0;
    // The floor also serves negative halves: -125.5 has the floor -126, which is even and stays,
    // giving "-1.26".
    if (scaled - floorPart == 0.5)
        rounded = std::fmod(floorPart, 2.0) == 0.0 ? floorPart : floorPart + 1.0;
    else
        rounded = std::round(scaled);
    if (rounded == 0.0) rounded = 0.0;  // no "-0.00"
    std::snprintf(buf, sizeof buf, "%.2f", rounded / 100.0);
    return QString::fromLatin1(buf);
}

int QuarvoWindows1252Byte(char32_t C)
{
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF)) return int(C);
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // Index i stands for byte 0x80 + i, and 0 marks a byte without a character. U+20AC at index 0
    // gives 0x80.
    for (int i = 0; i < 32; ++i)
        if (high[i] && char32_t(high[i]) == C) return 0x80 + i;
    return -1;
}

QByteArray TQuarvoAgsLineWriter::Encode(const QStringList& Lines)
{
    FHasError = false;
    FErrorText.clear();
    QByteArray out;
    for (const QString& line : Lines) {
        if (FEncoding == agsenc_UTF8) {
            out += line.toUtf8();
        } else {
            out.reserve(out.size() + line.size() + 2);
            // Going by code points makes a surrogate pair one "?" instead of two.
            for (char32_t c : QStringView(line).toUcs4()) {
                const int b = QuarvoWindows1252Byte(c);
                if (b < 0) {
                    if (!FHasError) FErrorText = QString::fromUcs4(&c, 1);
                    FHasError = true;
                    out += '?';
                } else {
                    out += char(b);
                }
            }
        }
        out += "\r\n";
    }
    return out;
}

void TQuarvoAgsLineWriter::SaveToFile(const QStringList& Lines, const QString& FileName)
{
    const QByteArray bytes = Encode(Lines);
    QSaveFile f(FileName);
    // QSaveFile puts the new content in place only on commit, so a failure before that leaves an
    // existing file as it was. Replaced characters do not raise here; the caller has to ask
    // hasError().
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EQuarvoError::CreateStr(QStringLiteral("The file %1 cannot be written.").arg(FileName));
}
