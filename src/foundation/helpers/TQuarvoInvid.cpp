/*
 * Turns a 16-character text into its project, location, type and number, and joins such parts into
 * a text again. A strict reading goes through TryParse, which Parse wraps to turn a refusal into
 * an EConvertError. The static functions whose names end in Of cut the same positions from a text
 * of any length and build no value object. Both routes share the position constants below, and
 * numbers become text through InvidPadded. Values are not changed in place: WithLocation and
 * WithNumber return new ones.
 */
#include "foundation/helpers/TQuarvoInvid.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <algorithm>
#include <charconv>

namespace {

// Positions count from 0, and each start is the previous start plus its length: 6, 6 + 4 = 10, 10
// + 3 = 13, and 13 + 3 = 16, which is Length. A change to one must be carried through to the rest.
constexpr qsizetype kInvidProjectLength = 6;
constexpr qsizetype kInvidLocationStart = 6;
constexpr qsizetype kInvidLocationLength = 4;
constexpr qsizetype kInvidTypeStart = 10;
constexpr qsizetype kInvidTypeLength = 3;
constexpr qsizetype kInvidNumberStart = 13;
constexpr qsizetype kInvidNumberLength = 3;

bool InvidDigitsOnly(QStringView AText)
{
    // An empty part is no number, so a cut beyond the end of a short text is refused here.
    if (AText.isEmpty()) return false;
    for (QChar c : AText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// A decimal with an optional sign, as the older programs read a location ID.
bool InvidSignedDecimal(QStringView AText, qint32& AValue)
{
    // The sign is taken off for the digit check only; toInt below reads the whole text, so "+042"
    // gives 42 and "-042" gives -42. A sign alone leaves no digits and fails.
    const QStringView digits =
        !AText.isEmpty() && (AText.front() == QLatin1Char('+') || AText.front() == QLatin1Char('-'))
            ? AText.mid(1)
            : AText;
    if (!InvidDigitsOnly(digits)) return false;
    bool ok = false;
    const qint32 value = AText.toInt(&ok);
    // Written on success only, so the caller's preset value survives a failure.
    if (ok) AValue = value;
    return ok;
}

QString InvidPadded(qint32 AValue, int AWidth)
{
    // The loop below would put the padding before the minus, "00-5" for -5 at width 4; arg puts it
    // after the sign, "-005".
    if (AValue < 0) return QStringLiteral("%1").arg(AValue, AWidth, 10, QLatin1Char('0'));
    // Written directly: every result row of an object query makes its key
    // here, and the formatting of arg costs more than the rest of the key.
    char digits[12];
    // Cannot run out of room: the largest value, 2147483647, has ten digits. No terminator is
    // written, so the length comes from the returned pointer.
    const int n = int(std::to_chars(digits, digits + sizeof digits, AValue).ptr - digits);
    // Filled with zeros, then overwritten from the right: 42 at width 4 has n = 2 and becomes
    // "0042". 10000 has n = 5 and keeps all its digits.
    QString text(std::max(n, AWidth), QLatin1Char('0'));
    QChar* out = text.data() + (text.size() - n);
    for (int i = 0; i < n; ++i)
        out[i] = QLatin1Char(digits[i]);
    return text;
}

}  // namespace

TQuarvoInvid::TQuarvoInvid(const QString& AProjectID, qint32 ALocationID, const QString& AInvType,
                           qint32 ANumber)
    : FProjectID(AProjectID), FLocationID(ALocationID), FInvType(AInvType), FNumber(ANumber)
{
}

bool TQuarvoInvid::TryParse(const QString& AText, TQuarvoInvid& AResult)
{
    if (AText.size() != Length) return false;
    const QStringView text(AText);
    const QStringView location = text.mid(kInvidLocationStart, kInvidLocationLength);
    const QStringView number = text.mid(kInvidNumberStart, kInvidNumberLength);
    if (!InvidDigitsOnly(location) || !InvidDigitsOnly(number)) return false;
    AResult = TQuarvoInvid(AText.left(kInvidProjectLength), location.toInt(),
                           AText.mid(kInvidTypeStart, kInvidTypeLength), number.toInt());
    return true;
}

TQuarvoInvid TQuarvoInvid::Parse(const QString& AText)
{
    TQuarvoInvid result;
    if (TryParse(AText, result)) return result;
    if (AText.size() != Length) throw EConvertError(QStringLiteral("'%1' is not a valid INVID").arg(AText));
    const QString location = AText.mid(kInvidLocationStart, kInvidLocationLength);
    // The length is right here, so a location of plain digits means that the number was refused.
    // If both are bad, the location is reported.
    const QString part = InvidDigitsOnly(location) ? NumberTextOf(AText) : location;
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part));
}

QString TQuarvoInvid::Text() const
{
    return FProjectID + LocationText(FLocationID) + FInvType + NumberText(FNumber);
}

TQuarvoInvid TQuarvoInvid::WithLocation(const QString& AProjectID, qint32 ALocationID) const
{
    return TQuarvoInvid(AProjectID, ALocationID, FInvType, FNumber);
}

TQuarvoInvid TQuarvoInvid::WithNumber(qint32 ANumber) const
{
    return TQuarvoInvid(FProjectID, FLocationID, FInvType, ANumber);
}

bool operator<(const TQuarvoInvid& A, const TQuarvoInvid& B)
{
    // Compares the same four fields as operator==, so two values of which neither is less are
    // equal. Location IDs compare as numbers, which for 0 to 9999 matches the order of their
    // padded texts.
    if (const int c = A.FProjectID.compare(B.FProjectID)) return c < 0;
    if (A.FLocationID != B.FLocationID) return A.FLocationID < B.FLocationID;
    if (const int c = A.FInvType.compare(B.FInvType)) return c < 0;
    return A.FNumber < B.FNumber;
}

size_t qHash(const TQuarvoInvid& AInvid, size_t ASeed) noexcept
{
    // Must use no field that operator== ignores, or equal values could hash differently.
    return qHashMulti(ASeed, AInvid.ProjectID(), AInvid.LocationID(), AInvid.InvType(), AInvid.Number());
}

QString TQuarvoInvid::ProjectOf(const QString& AText)
{
    return AText.left(kInvidProjectLength);
}

bool TQuarvoInvid::TryLocationIDOf(const QString& AText, qint32& AValue)
{
    if (AText.size() <= kInvidLocationStart) return false;
    return InvidSignedDecimal(QStringView(AText).mid(kInvidLocationStart, kInvidLocationLength), AValue);
}

bool TQuarvoInvid::TryLocationDigitsOf(const QString& AText, qint32& AValue)
{
    const QStringView digits = QStringView(AText).mid(kInvidLocationStart, kInvidLocationLength);
    // The length check refuses a cut-off "004", which TryLocationIDOf reads as 4.
    if (digits.size() != kInvidLocationLength || !InvidDigitsOnly(digits)) return false;
    AValue = digits.toInt();
    return true;
}

QString TQuarvoInvid::LocationTextOf(const QString& AText)
{
    return AText.mid(kInvidLocationStart, kInvidLocationLength);
}

qint32 TQuarvoInvid::LocationIDOf(const QString& AText)
{
    qint32 value = -1;
    return TryLocationIDOf(AText, value) ? value : -1;
}

QString TQuarvoInvid::LocationKeyOf(const QString& AText)
{
    return AText.left(kInvidTypeStart);
}

QString TQuarvoInvid::InvTypeOf(const QString& AText)
{
    return AText.mid(kInvidTypeStart, kInvidTypeLength);
}

QString TQuarvoInvid::PointOf(const QString& AText)
{
    return AText.mid(kInvidTypeStart, kInvidTypeLength + kInvidNumberLength);
}

QString TQuarvoInvid::NumberTextOf(const QString& AText)
{
    return AText.mid(kInvidNumberStart, kInvidNumberLength);
}

bool TQuarvoInvid::TryNumberOf(const QString& AText, qint32& AValue)
{
    const QStringView number = QStringView(AText).mid(kInvidNumberStart, kInvidNumberLength);
    // Shorter numbers pass: a text ending in "01" after the type gives 1.
    if (!InvidDigitsOnly(number)) return false;
    AValue = number.toInt();
    return true;
}

QString TQuarvoInvid::LocationText(qint32 ALocationID)
{
    return InvidPadded(ALocationID, int(kInvidLocationLength));
}

QString TQuarvoInvid::NumberText(qint32 ANumber)
{
    return InvidPadded(ANumber, int(kInvidNumberLength));
}

QString TQuarvoInvid::LocationKey(const QString& AProjectID, qint32 ALocationID)
{
    return AProjectID + LocationText(ALocationID);
}

QString TQuarvoInvid::MovedToLocation(const QString& AText, const QString& AProjectID, qint32 ALocationID)
{
    return LocationKey(AProjectID, ALocationID) + PointOf(AText);
}

QString TQuarvoInvid::MovedToLocation(const QString& AText, const QString& AProjectID, qint32 ALocationID,
                                      const QString& AInvType)
{
    return LocationKey(AProjectID, ALocationID) + AInvType + NumberTextOf(AText);
}

QString TQuarvoInvid::MovedToProject(const QString& AText, const QString& AProjectID)
{
    // The location characters are copied without being read, so a malformed location survives the
    // move.
    return AProjectID +
           AText.mid(kInvidLocationStart, kInvidLocationLength + kInvidTypeLength + kInvidNumberLength);
}

QString TQuarvoInvid::WithNumber(const QString& AText, qint32 ANumber)
{
    return AText.left(kInvidNumberStart) + NumberText(ANumber);
}
