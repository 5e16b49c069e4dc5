/*
 * Converts between typed or computed values and the integers and texts the frames work with. The
 * length and position functions share one path: refuse what is not finite, scale, clamp while
 * still in floating point, round through LogRoundHalfEven and only then narrow. The key, number
 * and paper functions stand alone and report failure by an empty text, an empty optional or a
 * resource message. Nothing here keeps state between calls.
 */
#include "ui/logs/frames/Quarvo_FrameBindings.h"

#include "core/TY_Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

qint64 LogRoundHalfEven(double Value)
{
    // Converting a NaN or an infinity to an integer is undefined in C++, so both leave here as 0.
    if (!std::isfinite(Value)) return 0;
    // Just below the largest qint64, about 9.22e18, so the cast at the end stays within its range.
    constexpr double kLimit = 9.0e18;
    // nearbyint follows the current floating-point rounding mode; halves go to the even neighbour
    // because that is the default mode.
    const double r = std::nearbyint(std::clamp(Value, -kLimit, kLimit));
    return qint64(r);
}

namespace {

// The largest tenths a signed 16-bit value holds.
constexpr double kMaxTenths16 = std::numeric_limits<qint16>::max();

// Lowest is in tenths, not millimetres. 5000 mm becomes 50000 tenths and is cut to 32767, but an
// infinite length gives 0 and not the limit.
qint16 Tenths16(double Millimetres, double Lowest)
{
    if (!std::isfinite(Millimetres)) return 0;
    const double tenths = std::clamp(Millimetres * 10.0, Lowest, kMaxTenths16);
    // Both limits are whole numbers, so rounding can't step over them; the integer clamp keeps the
    // narrowing within 16 bits by itself.
    return qint16(std::clamp<qint64>(LogRoundHalfEven(tenths), qint64(Lowest), qint64(kMaxTenths16)));
}

}  // namespace

// The range is symmetric: the lowest result is -32767, so -32768 is not produced.
qint16 LogTenthsMmStored16(double Millimetres)
{
    return Tenths16(Millimetres, -kMaxTenths16);
}

qint16 LogTenthsMmWidthStored16(double Millimetres)
{
    return Tenths16(Millimetres, 0.0);
}

qint32 LogHundredthsCmStored(double Centimetres)
{
    if (!std::isfinite(Centimetres)) return 0;
    constexpr double kMax = std::numeric_limits<qint32>::max();
    // 0.125 cm is 12.5 hundredths and gives 12. The inner clamp works on the double, before the
    // rounding; its lower end is one above the smallest qint32.
    return qint32(std::clamp<qint64>(LogRoundHalfEven(std::clamp(Centimetres * 100.0, -kMax, kMax)),
                                     std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// An empty result can also mean an empty key, as in "a []"; a caller can't tell this from a
// missing bracket.
QString LogBracketKey(const QString& Text)
{
    const qsizetype start = Text.indexOf(QLatin1Char('['));
    if (start < 0) return QString();
    int depth = 0;
    for (qsizetype i = start; i < Text.size(); ++i) {
        if (Text[i] == QLatin1Char('['))
            ++depth;
        else if (Text[i] == QLatin1Char(']') && --depth == 0)
            return Text.mid(start + 1, i - start - 1);
    }
    return QString();
}

// LogBracketKey reads the key back if Text has no "[" of its own and the brackets within Key are
// balanced.
QString LogBracketed(const QString& Text, const QString& Key)
{
    return Text + QStringLiteral(" [") + Key + QLatin1Char(']');
}

std::optional<double> LogParseStrictNumber(const QString& Text)
{
    // Trimmed first, so that the sign test at i == 0 below sees the first character that is not a
    // blank.
    const QString t = Text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    std::string s;
    s.reserve(size_t(t.size()));
    int separators = 0, digits = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // Compared with '0' to '9' because QChar::isDigit would also accept the digits of other
        // scripts, which the cast to char would spoil.
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            ++digits;
            s.push_back(char(c.unicode()));
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            // A single separator is the decimal one, so "1,000" reads as 1.
            if (++separators > 1) return std::nullopt;
            s.push_back('.');
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0) {
            // from_chars takes no "+".
            if (c == QLatin1Char('-')) s.push_back('-');
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    double value = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars ignores the locale, hence the comma turned into a point above. A number too large
    // for a double comes back as an error and is refused.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

struct TPaper {
    const char* Name;
    qint32 Width, Height;
};
// Sorted from small to large, as the search stops at the first fit, in tenths of a millimetre and
// upright. ">A0" must stay last: it is recognised by its index.
constexpr TPaper kPapers[] = {{"A5", 1480, 2100},     {"A4", 2100, 2970}, {"A3", 2970, 4200},
                              {"A2", 4200, 5940},     {"A1", 5940, 8410}, {"A0", 8410, 11890},
                              {">A0", 100000, 100000}};

// 2970 tenths of a millimetre divided by 100 are 29.7 cm.
QString Cm(qint32 Tenths, QChar DecimalPoint)
{
    QString text = QString::number(Tenths / 100.0, 'f', 1);
    text.replace(QLatin1Char('.'), DecimalPoint);
    return text;
}

}  // namespace

QString LogMinimumPaperText(qint32 Length, qint32 Height, QChar DecimalPoint)
{
    return LogMinimumPaperText(Length, Height, DecimalPoint, Length, Height);
}

QString LogMinimumPaperText(qint32 Length, qint32 Height, QChar DecimalPoint, qint32 ShownLength,
                            qint32 ShownHeight)
{
    int index = -1;
    bool landscape = false;
    // A length of 0 takes the smallest paper whatever the height.
    if (Length == 0) {
        index = 0;
    } else {
        // Each size portrait, then landscape, before the next: ">A0" always
        // fits portrait, so a pass of all portraits first never shows landscape.
        for (int i = 0; i < int(std::size(kPapers)) && index < 0; ++i) {
            if (Length < kPapers[i].Width && Height < kPapers[i].Height) {
                index = i;
            } else if (Length < kPapers[i].Height && Height < kPapers[i].Width) {
                index = i;
                landscape = true;
            }
        }
    }
    // Reached when a side is 100000 (10 m) or more, which even the last entry does not hold.
    if (index < 0) return GetResString(1371);
    const TPaper& p = kPapers[index];
    if (index == int(std::size(kPapers)) - 1)
        return QString::fromLatin1(p.Name) + QStringLiteral(" ( ") + Cm(ShownLength, DecimalPoint) +
               QStringLiteral(" x ") + Cm(ShownHeight, DecimalPoint) + QStringLiteral(" cm )");
    // Landscape swaps the sides, so an A4 reads 29.7 x 21.0.
    const qint32 first = landscape ? p.Height : p.Width;
    const qint32 second = landscape ? p.Width : p.Height;
    return QString::fromLatin1(p.Name) + QLatin1Char(' ') + GetResString(landscape ? 1373 : 1372) +
           QStringLiteral(" ( ") + Cm(first, DecimalPoint) + QStringLiteral(" x ") +
           Cm(second, DecimalPoint) + QStringLiteral(" cm )");
}
