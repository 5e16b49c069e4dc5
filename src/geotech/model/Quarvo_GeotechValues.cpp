/*
 * Cuts list texts, compares GUID texts and counts range values, clamping counts at
 * MorvelMaxVariationCount instead of letting them overflow.
 */
#include "geotech/model/Quarvo_GeotechValues.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <cmath>

bool SameMorvelGUID(QStringView A, QStringView B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

QStringList MorvelListParts(const QString& List)
{
    QStringList parts;
    for (QStringView part : QStringView(List).split(QLatin1Char(','))) {
        part = part.trimmed();
        if (!part.isEmpty()) parts.append(part.toString());
    }
    return parts;
}

int MorvelListPartCount(QStringView List)
{
    int count = 0;
    bool inPart = false;
    for (QChar c : List) {
        if (c == QLatin1Char(',')) {
            // A part starts at its first non-space character, so "1, ,2" gives 2, matching the
            // trimming and dropping in MorvelListParts; change both together.
            inPart = false;
        } else if (!inPart && !c.isSpace()) {
            inPart = true;
            ++count;
        }
    }
    return count;
}

double MorvelNumber(QStringView Text)
{
    return StrToFloatPoint(Text);
}

qint64 MorvelSaturatedProduct(qint64 A, qint64 B)
{
    qint64 product = 0;
    // With negatives gone, an overflow can only be upward, which makes the largest count the right
    // clamp.
    if (A < 0 || B < 0) return 0;
    if (__builtin_mul_overflow(A, B, &product)) return MorvelMaxVariationCount;
    return product;
}

qint64 MorvelRangeCount(double Start, double End, double Step)
{
    // Written as negated comparisons because a comparison with not-a-number is false, so such
    // bounds also end here.
    if (!(Step > 0) || !(Start < End)) return 1;
    const double steps = std::floor((End - Start) / Step + 1e-9);
    // 2^63 itself is not a qint64; anything from there on (and an infinite
    // or not-a-number quotient of infinite bounds) is the largest count.
    if (!(steps < 9.2233720368547758e18)) return MorvelMaxVariationCount;
    const qint64 n = qint64(steps);
    return n == MorvelMaxVariationCount ? n : n + 1;
}
