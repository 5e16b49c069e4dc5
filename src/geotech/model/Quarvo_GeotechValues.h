// The number and GUID rules every geotechnical value follows: GUID texts
// compared as one, list texts cut into parts, ranges counted and stepped,
// and the variation counts multiplied without overflowing.
//
// Numbers are written with FloatToStrFixedPoint (foundation): rounded half
// away from zero to the decimals, "." as separator. Every stored number text
// of a value goes through it, so 2.675 at two decimals is "2.68" wherever it
// is written.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <limits>

// GUID texts are upper case in braces when the program makes them, but
// configurations and kernel files may hold them in any case: the whole texts
// compared ignoring case (hexadecimal digits cannot collide through case).
bool SameMorvelGUID(QStringView A, QStringView B);

// A list text cut at ",": every part trimmed, empty parts dropped ("1, ,2"
// has two parts).
QStringList MorvelListParts(const QString& List);
// The number of those parts, without making them.
int MorvelListPartCount(QStringView List);
// A list part, a value or a range bound read as a number: "," or "." as the
// decimal separator after trimming; not-a-number when empty or no number.
double MorvelNumber(QStringView Text);

// The variation counts are products of the counts of many values: they stay
// 64-bit and stop at the largest count instead of wrapping.
inline constexpr qint64 MorvelMaxVariationCount = std::numeric_limits<qint64>::max();
qint64 MorvelSaturatedProduct(qint64 A, qint64 B);
// Above this many analysis runs the execution asks before it starts them.
inline constexpr qint64 MorvelVariationWarningCount = 10000;
inline bool MorvelVariationCountNeedsConfirmation(qint64 Count)
{
    return Count > MorvelVariationWarningCount;
}

// The number of values of a range from Start to End by Step, Start included:
// floor((End - Start) / Step + 1e-9) + 1, so that a range whose last step
// lands on End by decimal arithmetic counts it whatever the binary rounding
// (0 to 1 by 0.01 counts 101), and any step takes the same time. A range
// that is none (Step not above 0, Start not below End, or a bound that is no
// number) counts 1; a count beyond 64 bits saturates.
qint64 MorvelRangeCount(double Start, double End, double Step);
// The I-th value of that range, Start + I * Step (never summed step by step).
inline double MorvelRangeValue(double Start, double Step, qint64 I)
{
    return Start + double(I) * Step;
}
// The profile of a range lists at most this many depths (the start and 51 more).
inline constexpr int MorvelMaxProfileDepths = 52;
