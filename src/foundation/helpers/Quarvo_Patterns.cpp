#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/helpers/TQuarvoInvid.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <vector>

namespace {

// The digits of object IDs and version texts: a decimal integer with an
// optional sign, nothing else (no blanks, no hexadecimal).
bool TryDecimalToInt(QStringView text, int& value)
{
    if (text.isEmpty()) return false;
    qsizetype i = 0;
    if (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) i = 1;
    if (i == text.size()) return false;
    for (qsizetype j = i; j < text.size(); ++j)
        if (text.at(j) < QLatin1Char('0') || text.at(j) > QLatin1Char('9')) return false;
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// The matching rule of MatchesWildcardEx over suffixes of text and mask. The
// answer for a pair of suffixes never changes, so it is remembered: masks
// with many any-sequence characters would otherwise take exponential time.
class WildcardMatcher {
public:
    WildcardMatcher(const QString& text, const QString& mask, QChar anySeq, QChar anyChar)
        : FText(text), FMask(mask), FAnySeq(anySeq), FAnyChar(anyChar),
          FMemo(size_t((text.size() + 1) * (mask.size() + 1)), 0)
    {
    }

    bool Match(qsizetype t, qsizetype m)
    {
        qint8& memo = FMemo[size_t(t * (FMask.size() + 1) + m)];
        if (memo) return memo > 0;
        const bool result = Compute(t, m);
        memo = result ? 1 : -1;
        return result;
    }

private:
    bool Compute(qsizetype t, qsizetype m)
    {
        while (t < FText.size() && m < FMask.size()) {
            const QChar c = FMask.at(m);
            if (c == FAnyChar) {
                ++t;
                ++m;
            } else if (c == FAnySeq) {
                ++m;
                while (t < FText.size() && !Match(t, m))
                    ++t;
                if (t < FText.size()) return true;
            } else if (c == FText.at(t)) {
                ++t;
                ++m;
            } else {
                return false;
            }
        }
        if (t == FText.size() && m == FMask.size()) return true;
        return t == FText.size() && m == FMask.size() - 1 && FMask.at(m) == FAnySeq;
    }

    const QString& FText;
    const QString& FMask;
    QChar FAnySeq, FAnyChar;
    std::vector<qint8> FMemo;
};

QRegularExpression CompileRegex(const QString& pattern)
{
    return QRegularExpression(pattern);
}

const QString kBase35Digits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

bool IsPatternDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

char AsciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char(c - 32) : char(c);
}

}  // namespace

// ---- Patterns and similarity -----------------------------------------------

bool MatchesWildcard(const QString& Text, const QString& Mask, bool CaseSensitive)
{
    return MatchesWildcardEx(Text, Mask, QLatin1Char('*'), CaseSensitive, QLatin1Char('?'));
}

bool MatchesWildcardEx(const QString& Text, const QString& Mask, QChar AnySequence, bool CaseSensitive,
                       QChar AnyCharacter)
{
    const QString text = CaseSensitive ? Text : LocaleUpperCase(Text);
    const QString mask = CaseSensitive ? Mask : LocaleUpperCase(Mask);
    WildcardMatcher matcher(text, mask, AnySequence, AnyCharacter);
    return matcher.Match(0, 0);
}

bool MatchLikePatterns(const QString& Values, const QStringList& Patterns)
{
    for (const QString& part : Values.split(QLatin1Char(','))) {
        const QString value = part.trimmed();
        if (value.isEmpty()) continue;
        for (const QString& pattern : Patterns)
            if (MatchesWildcardEx(value, pattern, QLatin1Char('%'), true, QLatin1Char('_'))) return true;
    }
    return false;
}

QString RegExMatch(const QString& Text, const QString& RegEx)
{
    const QRegularExpression re = CompileRegex(RegEx);
    if (!re.isValid()) return QString();
    const QRegularExpressionMatch m = re.match(Text);
    return m.hasMatch() ? m.captured(0) : QString();
}

bool RegExMatches(const QString& Text, const QString& RegEx, QStringList& List, bool Clear)
{
    if (Clear) List.clear();
    const QRegularExpression re = CompileRegex(RegEx);
    if (!re.isValid()) return false;
    bool any = false;
    QRegularExpressionMatchIterator it = re.globalMatch(Text);
    while (it.hasNext()) {
        List.append(it.next().captured(0));
        any = true;
    }
    return any;
}

QString RegExMatchEndingAt(const QString& Text, const QString& RegEx, int Position)
{
    const QRegularExpression re = CompileRegex(RegEx);
    if (!re.isValid()) return QString();
    QRegularExpressionMatchIterator it = re.globalMatch(Text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(0) > 0 && m.capturedEnd(0) == Position) return m.captured(0);
    }
    return QString();
}

bool MatchesFilterText(const QString& Filter, const QString& Text1, const QString& Text2)
{
    const QString filter = LocaleUpperCase(Filter.trimmed());
    if (filter.isEmpty()) return true;
    return LocaleUpperCase(Text1).contains(filter) || LocaleUpperCase(Text2).contains(filter);
}

int CompareTextPrefix(const QString& Text1, const QString& Text2, int Count)
{
    for (qsizetype i = 0; i < Count; ++i) {
        const bool end1 = i >= Text1.size();
        const bool end2 = i >= Text2.size();
        if (end1 || end2) return end1 == end2 ? 0 : (end1 ? -1 : 1);
        char16_t a = Text1.at(i).unicode();
        char16_t b = Text2.at(i).unicode();
        if (a < 128) a = char16_t(AsciiUpper(a));
        if (b < 128) b = char16_t(AsciiUpper(b));
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

int LevenshteinDistance(const QString& Text1, const QString& Text2)
{
    const qsizetype n = Text1.size();
    const qsizetype m = Text2.size();
    std::vector<int> prev(size_t(m + 1)), cur(size_t(m + 1));
    for (qsizetype j = 0; j <= m; ++j)
        prev[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        cur[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = Text1.at(i - 1) == Text2.at(j - 1) ? 0 : 1;
            cur[size_t(j)] =
                std::min({prev[size_t(j)] + 1, cur[size_t(j - 1)] + 1, prev[size_t(j - 1)] + cost});
        }
        std::swap(prev, cur);
    }
    return prev[size_t(m)];
}

quint32 TextHash(const QString& Text)
{
    quint32 h = 0;
    for (QChar c : Text)
        h = ((h << 5) | (h >> 27)) ^ quint32(c.unicode());
    return h;
}

// ---- Identifiers and codes -------------------------------------------------

QString CreateGUIDString()
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull()) throw EQuarvoError::CreateStr(QStringLiteral("Error creating GUID"));
    return id.toString(QUuid::WithBraces).toUpper();
}

bool IsGUIDText(const QString& Text)
{
    static const QRegularExpression re(QStringLiteral(
        "^(\\{)?(?(1)[0-9a-fA-F]{8}\\-[0-9a-fA-F]{4}\\-[0-9a-fA-F]{4}\\-[0-9a-fA-F]{4}\\-[0-9a-fA-F]{12}(\\})"
        "$|"
        "[0-9a-fA-F]{8}\\-[0-9a-fA-F]{4}\\-[0-9a-fA-F]{4}\\-[0-9a-fA-F]{4}\\-[0-9a-fA-F]{12}$)"));
    return re.match(Text).hasMatch();
}

QString BuildInvID(const QString& ProjectPrefix, int LocationNumber, const QString& ObjectTypeCode,
                   int SequenceNumber)
{
    return TQuarvoInvid(ProjectPrefix, LocationNumber, ObjectTypeCode.left(3), SequenceNumber).Text();
}

bool SplitInvIDPrefix(const QString& ObjectID, QString& Prefix, int& Number)
{
    Prefix = TQuarvoInvid::ProjectOf(ObjectID);
    Number = -1;
    if (Prefix.size() != 6) return false;
    return TQuarvoInvid::TryLocationIDOf(ObjectID, Number);
}

int GetInvIDNumber(const QString& ObjectID)
{
    return TQuarvoInvid::LocationIDOf(ObjectID);
}

QString GetInvTypeOfID(const QString& ObjectID)
{
    return TQuarvoInvid::InvTypeOf(ObjectID);
}

bool IsValidEightCharCode(const QString& Text)
{
    if (Text.size() != 8) return false;
    for (QChar c : Text)
        if (!IsPatternDigit(c) && (c < QLatin1Char('A') || c > QLatin1Char('Z'))) return false;
    return true;
}

bool SplitTrailingLevelDigit(const QString& Code, int LowestDigit, int HighestDigit, QString& Rest,
                             int& Digit)
{
    Rest = Code;
    Digit = 0;
    if (Code.size() < 2) return false;
    const QChar last = Code.back();
    const QChar before = Code.at(Code.size() - 2);
    if (!IsPatternDigit(last)) return false;
    const int d = last.unicode() - '0';
    if (d < LowestDigit || d > HighestDigit) return false;
    if (before == QLatin1Char('.') || before == QLatin1Char(':') || IsPatternDigit(before)) return false;
    Digit = d;
    Rest = Code.left(Code.size() - 1);
    return true;
}

bool IsMunsellColorCode(const QString& Code, bool& Complete)
{
    Complete = false;
    if (Code.size() < 2) return false;
    auto at = [&Code](qsizetype i) { return i < Code.size() ? Code.at(i) : QChar(); };
    auto follows = [&Code](qsizetype i, QLatin1StringView s) {
        return QStringView(Code).mid(i).startsWith(s);
    };

    if (Code.at(0) == QLatin1Char('N')) {
        if (!IsPatternDigit(Code.at(1))) return false;
        Complete = Code.size() == 2 || QStringView(Code).mid(2) == QLatin1String(".5");
        return true;
    }

    if (!IsPatternDigit(Code.front()) || !IsPatternDigit(Code.back())) return false;
    static const char* const hues[] = {"YR", "GY", "BG", "PB", "RP", "Y", "G", "B", "P", "R"};
    QLatin1StringView hue;
    for (const char* h : hues)
        if (Code.contains(QLatin1StringView(h))) {
            hue = QLatin1StringView(h);
            break;
        }
    if (hue.isEmpty()) return false;

    qsizetype i = 1;  // one digit read
    if (at(i) == QLatin1Char('0')) ++i;
    if (follows(i, QLatin1StringView(".5"))) i += 2;
    if (!follows(i, hue)) return true;
    i += hue.size();
    if (!IsPatternDigit(at(i))) return true;
    ++i;
    if (at(i) != QLatin1Char('.')) return true;
    ++i;
    if (!IsPatternDigit(at(i))) return true;
    const bool five = at(i) == QLatin1Char('5');
    ++i;
    if (five && at(i) == QLatin1Char('.') && IsPatternDigit(at(i + 1))) i += 2;
    if (follows(i, QLatin1StringView(".5"))) i += 2;
    Complete = i == Code.size();
    return true;
}

QString IntToBase36(quint64 Value)
{
    QString result;
    while (Value > 0) {
        result += kBase35Digits.at(qsizetype(Value % 35));
        Value /= 35;
    }
    return result;
}

QString NewTimeStampCode()
{
    static const QDateTime start(QDate(2000, 1, 1), QTime(0, 0));
    const qint64 ms = start.msecsTo(QDateTime::currentDateTime());
    QString code = IntToBase36(quint64(ms > 0 ? ms : 0));
    if (code.size() > 10)
        code.truncate(10);
    else
        code = code.leftJustified(10, QLatin1Char('0'));
    return code;
}

void NextUniqueStamp(QString& LastStamp, QString& NewStamp)
{
    QString code;
    do {
        ProcessAppMessages();
        code = NewTimeStampCode();
    } while (code == LastStamp);
    LastStamp = code;
    NewStamp = code;
}

QString ColorToHTML(quint32 Color)
{
    return QStringLiteral("#%1%2%3")
        .arg(Color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((Color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((Color >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// ---- Version texts ---------------------------------------------------------

bool ParseVersionText(const QString& Text, int& Major, int& Minor, int& Build)
{
    Major = Minor = Build = 0;
    if (Text.isEmpty()) return false;
    const qsizetype dot = Text.indexOf(QLatin1Char('.'));
    if (dot < 0) return TryDecimalToInt(Text, Major);
    if (!TryDecimalToInt(QStringView(Text).left(dot), Major)) return false;
    const QStringView rest = QStringView(Text).mid(dot + 1);
    const qsizetype dot2 = rest.indexOf(QLatin1Char('.'));
    if (dot2 < 0) return TryDecimalToInt(rest, Minor);
    return TryDecimalToInt(rest.left(dot2), Minor) && TryDecimalToInt(rest.mid(dot2 + 1), Build);
}

bool IsValidVersionText(const QString& Text)
{
    int a, b, c;
    return ParseVersionText(Text, a, b, c);
}

int CompareObjectTypeVersions(const QString& Version1, const QString& Version2, bool Full)
{
    int v1[3], v2[3];
    if (!ParseVersionText(Version1, v1[0], v1[1], v1[2]) || !ParseVersionText(Version2, v2[0], v2[1], v2[2]))
        return 3;
    const int parts = Full ? 3 : 1;
    for (int i = 0; i < parts; ++i) {
        if (v1[i] < v2[i]) return 0;
        if (v1[i] > v2[i]) return 2;
    }
    return 1;
}

int CompareVersionStrings(const QString& Version1, const QString& Version2)
{
    auto split = [](const QString& v) {
        QStringList parts;
        for (const QString& p : v.split(QLatin1Char('.'))) {
            const QString t = p.trimmed();
            if (!t.isEmpty()) parts.append(t);
        }
        return parts;
    };
    auto number = [](const QStringList& parts, qsizetype i) {
        int n = 0;
        if (i >= parts.size() || !TryDecimalToInt(parts.at(i), n)) return 0;
        return n;
    };
    const QStringList p1 = split(Version1);
    const QStringList p2 = split(Version2);
    for (qsizetype i = 0; i < p1.size(); ++i) {
        const int a = number(p1, i);
        const int b = number(p2, i);
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}
