/*
 * Implements checked access, searches and simple statistics over plain vectors, and a pair of
 * hashes kept as mirror images. Indexed calls test their range first and throw before the vector
 * is touched. The statistics and free-number searches sort the stored list itself, so positions
 * obtained earlier may no longer hold.
 */
#include "core/Quarvo_Collections.h"

#include <cmath>
#include <limits>

// With a 53-bit mantissa 10 x 0.3 would round to exactly 3, and Percentile would average two
// values instead.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Percentile forms its product with a 64-bit mantissa (x86-64 long double)");

namespace {
[[noreturn]] void RaiseIndex(int index, int count)
{
    throw EArgumentOutOfRange::Index(index, count);
}
}  // namespace

// ---- TQuarvoIntegerCollection ----

bool TQuarvoIntegerCollection::Add(qint32 AValue)
{
    if (!Duplicates && Contains(AValue)) return false;
    FItems.push_back(AValue);
    return true;
}

qint32 TQuarvoIntegerCollection::At(int Index) const
{
    if (Index < 0 || Index >= Count()) RaiseIndex(Index, Count());
    return FItems[size_t(Index)];
}

void TQuarvoIntegerCollection::Insert(int Index, qint32 AValue)
{
    // An Index equal to Count() is allowed and appends.
    if (Index < 0 || Index > Count()) RaiseIndex(Index, Count());
    FItems.insert(FItems.begin() + Index, AValue);
}

void TQuarvoIntegerCollection::Delete(int Index)
{
    if (Index < 0 || Index >= Count()) RaiseIndex(Index, Count());
    FItems.erase(FItems.begin() + Index);
}

int TQuarvoIntegerCollection::IndexOf(qint32 AValue) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), AValue);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

qint32 TQuarvoIntegerCollection::GetFirstFreeValue()
{
    Sort();
    qint64 previous = 0;
    for (qint32 value : FItems) {
        // Sorted order lets one pass find the gap: in {1, 2, 4}, 2 + 1 < 4 returns 3. A repeated
        // value opens no gap.
        if (previous + 1 < value) return qint32(previous + 1);
        previous = value;
    }
    return qint32(previous + 1);
}

qint32 TQuarvoIntegerCollection::GetNextFreeValue()
{
    Sort();
    return FItems.empty() ? 1 : FItems.back() + 1;
}

QString TQuarvoIntegerCollection::GetAsString(QChar Delimiter) const
{
    QString text;
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (i > 0) text += Delimiter;
        text += QString::number(FItems[i]);
    }
    return text;
}

// ---- TQuarvoRealCollection ----

bool TQuarvoRealCollection::Add(double AValue)
{
    // NaN has no place in an ordering, and std::sort needs a consistent one.
    if (std::isnan(AValue)) return false;
    if (!Duplicates && std::find(FItems.begin(), FItems.end(), AValue) != FItems.end()) return false;
    FItems.push_back(AValue);
    return true;
}

double TQuarvoRealCollection::At(int Index) const
{
    if (Index < 0 || Index >= Count()) RaiseIndex(Index, Count());
    return FItems[size_t(Index)];
}

double TQuarvoRealCollection::Median()
{
    const size_t n = FItems.size();
    if (n == 0) return 0;
    if (n == 1) return FItems[0];
    Sort();
    if (n % 2 == 1) return FItems[n / 2];
    return (FItems[n / 2 - 1] + FItems[n / 2]) / 2;
}

double TQuarvoRealCollection::Percentile(double Percent)
{
    // NaN fails both comparisons, so the negated test catches it; testing for < 0 or > 100 would
    // let it through.
    if (!(Percent >= 0 && Percent <= 100)) return 0;
    const qint64 n = qint64(FItems.size());
    if (n == 0) return 0;
    Sort();
    // Percent / 100 is rounded to double; the product is formed with a 64-bit
    // mantissa, so 10 x 0.3 is not whole and gives the third value.
    const double fraction = Percent / 100.0;
    const long double x = static_cast<long double>(n) * static_cast<long double>(fraction);
    if (x == std::floor(x)) {
        const qint64 k = qint64(x);
        // Four values at 50 percent give x = 2, so the second and third are averaged.
        if (k >= 1 && k <= n - 1) return (FItems[size_t(k - 1)] + FItems[size_t(k)]) / 2;
        return 0;
    }
    // Nearest, an exact half to the even neighbour.
    const qint64 k = qint64(std::nearbyint(x));
    // Five values at 50 percent give x = 2.5, hence k = 2 and the second value.
    if (k >= 1 && k <= n) return FItems[size_t(k - 1)];
    return 0;
}

// ---- TQuarvoID1VsID2 ----

void TQuarvoID1VsID2::Insert(qint32 ID1, qint32 ID2)
{
    // Both keys are tested before either insert, because QHash::insert replaces an existing value;
    // a refused pair leaves both maps unchanged. After (1, 10), the pair (2, 10) is refused.
    if (FID1ToID2.contains(ID1) || FID2ToID1.contains(ID2))
        throw EDuplicateKey(QStringLiteral("Duplicates not allowed: %1, %2").arg(ID1).arg(ID2));
    FID1ToID2.insert(ID1, ID2);
    FID2ToID1.insert(ID2, ID1);
}
