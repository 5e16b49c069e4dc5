#include "foundation/helpers/Quarvo_Patterns.h"

#include "core/testsupport/CoreTestSupport.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(Patterns, Wildcards)
{
    struct Case {
        const char* text;
        const char* mask;
        bool caseSensitive;
        bool matches;
    };
    const Case cases[] = {
        {"abc", "a*c", true, true},
        {"abc", "*b*", true, true},
        {"abc", "a**", true, true},
        {"a", "a**", true, false},
        {"a", "a*", true, true},
        {"abc", "", true, false},
        {"", "", true, true},
        {"", "*", true, true},
        {"", "**", true, false},
        {"ABC", "a?c", false, true},
        {"ABC", "a?c", true, false},
        {"abc", "??", true, false},
        {"abc", "???", true, true},
        {"abc", "*c", true, true},
        {"abc", "*d", true, false},
        {"a.b.c", "*.*.*", true, true},
        {"bohrung", "BOHR*", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesWildcard(S(c.text), S(c.mask), c.caseSensitive), c.matches)
            << c.text << " / " << c.mask;

    EXPECT_TRUE(MatchesWildcardEx(QStringLiteral("Sandstein"), QStringLiteral("%st_in"), QLatin1Char('%'),
                                  true, QLatin1Char('_')));
    EXPECT_FALSE(MatchesWildcardEx(QStringLiteral("Sandstein"), QStringLiteral("*stein"), QLatin1Char('%'),
                                   true, QLatin1Char('_')));
}

TEST(Patterns, WildcardsWithManyAnySequencesStayFast)
{
    const QString text = QString(60, QLatin1Char('a')) + QLatin1Char('b');
    const QString mask = QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*c");
    EXPECT_FALSE(MatchesWildcard(text, mask, true));
    EXPECT_TRUE(MatchesWildcard(text, QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*b"), true));
}

TEST(Patterns, LikePatternsOfTheSelectionLanguage)
{
    const QStringList patterns{QStringLiteral("K%"), QStringLiteral("_and")};
    EXPECT_TRUE(MatchLikePatterns(QStringLiteral("Ton, Kies"), patterns));
    EXPECT_TRUE(MatchLikePatterns(QStringLiteral("Sand"), patterns));
    EXPECT_FALSE(MatchLikePatterns(QStringLiteral("kies, Schluff"), patterns));
    EXPECT_FALSE(MatchLikePatterns(QStringLiteral(" , "), QStringList{QStringLiteral("%")}));
    EXPECT_FALSE(MatchLikePatterns(QStringLiteral("Sand"), QStringList()));
}

TEST(Patterns, RegularExpressions)
{
    EXPECT_EQ(RegExMatch(QStringLiteral("xy12zz34"), QStringLiteral("\\d+")), QStringLiteral("12"));
    EXPECT_EQ(RegExMatch(QStringLiteral("xyz"), QStringLiteral("\\d+")), QString());
    EXPECT_EQ(RegExMatch(QStringLiteral("xyz"), QStringLiteral("(")), QString());
    EXPECT_EQ(RegExMatch(QStringLiteral("ABC"), QStringLiteral("b")), QString());

    QStringList list{QStringLiteral("old")};
    EXPECT_TRUE(RegExMatches(QStringLiteral("xy12zz34"), QStringLiteral("\\d+"), list, false));
    EXPECT_EQ(list, (QStringList{QStringLiteral("old"), QStringLiteral("12"), QStringLiteral("34")}));
    EXPECT_FALSE(RegExMatches(QStringLiteral("xyz"), QStringLiteral("\\d+"), list, true));
    EXPECT_TRUE(list.isEmpty());

    struct Case {
        int position;
        const char* match;
    };
    for (const Case c : {Case{4, "12"}, Case{5, ""}, Case{3, ""}, Case{8, "34"}, Case{0, ""}, Case{99, ""}})
        EXPECT_EQ(RegExMatchEndingAt(QStringLiteral("xy12zz34"), QStringLiteral("\\d+"), c.position),
                  S(c.match))
            << c.position;
}

TEST(Patterns, FiltersPrefixesDistancesAndHashes)
{
    EXPECT_TRUE(MatchesFilterText(QStringLiteral("  "), QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_TRUE(MatchesFilterText(QStringLiteral(" und "), QStringLiteral("Sand UND Kies"), QString()));
    EXPECT_TRUE(MatchesFilterText(QStringLiteral("KIES"), QStringLiteral("sand"), QStringLiteral("kies")));
    EXPECT_TRUE(MatchesFilterText(QStringLiteral("grün"), QStringLiteral("GRÜN"), QString()));
    EXPECT_FALSE(MatchesFilterText(QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b")));

    EXPECT_EQ(CompareTextPrefix(QStringLiteral("ABCdef"), QStringLiteral("abcXYZ"), 3), 0);
    EXPECT_GT(CompareTextPrefix(QStringLiteral("abd"), QStringLiteral("ABC"), 3), 0);
    EXPECT_LT(CompareTextPrefix(QStringLiteral("ab"), QStringLiteral("abc"), 3), 0);
    EXPECT_EQ(CompareTextPrefix(QStringLiteral("ab"), QStringLiteral("AB"), 5), 0);
    EXPECT_NE(CompareTextPrefix(QStringLiteral("Ä"), QStringLiteral("ä"), 1), 0);  // ASCII case only

    struct Distance {
        const char* a;
        const char* b;
        int d;
    };
    for (const Distance c : {Distance{"flaw", "lawn", 2}, Distance{"Abc", "abc", 1}, Distance{"", "abc", 3},
                             Distance{"kitten", "sitting", 3}, Distance{"same", "same", 0}})
        EXPECT_EQ(LevenshteinDistance(S(c.a), S(c.b)), c.d) << c.a << " / " << c.b;

    // Values computed independently of this code.
    EXPECT_EQ(TextHash(QString()), 0u);
    EXPECT_EQ(TextHash(QStringLiteral("AB")), 2146u);
    EXPECT_EQ(TextHash(QStringLiteral("Quarvo Bohrprofil")), 810322355u);
    EXPECT_EQ(TextHash(QStringLiteral("ä€")), 15404u);
}

TEST(Identifiers, GUIDs)
{
    const QString a = CreateGUIDString();
    const QString b = CreateGUIDString();
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 38);
    EXPECT_EQ(a, a.toUpper());
    EXPECT_TRUE(IsGUIDText(a));

    struct Case {
        const char* text;
        bool guid;
    };
    const Case cases[] = {
        {"{0F8FAD5B-D9CB-469F-A165-70867728950E}", true},  {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"{0F8FAD5B-D9CB-469F-A165-70867728950E", false},  {"0F8FAD5B-D9CB-469F-A165-70867728950E}", false},
        {"0F8FAD5B-D9CB-469F-A165-70867728950", false},    {"0F8FAD5BD9CB469FA16570867728950E", false},
        {"{0F8FAD5B-D9CB-469F-A165-70867728950G}", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGUIDText(S(c.text)), c.guid) << c.text;
}

TEST(Identifiers, ObjectIDsAndDictionaryCodes)
{
    const QString id = BuildInvID(QStringLiteral("PRJ001"), 12, QStringLiteral("BOHRUNG"), 3);
    EXPECT_EQ(id, QStringLiteral("PRJ0010012BOH003"));
    QString prefix;
    int number = 0;
    EXPECT_TRUE(SplitInvIDPrefix(id, prefix, number));
    EXPECT_EQ(prefix, QStringLiteral("PRJ001"));
    EXPECT_EQ(number, 12);
    EXPECT_EQ(GetInvIDNumber(id), 12);
    EXPECT_EQ(GetInvTypeOfID(id), QStringLiteral("BOH"));

    EXPECT_FALSE(SplitInvIDPrefix(QStringLiteral("PRJ00"), prefix, number));
    EXPECT_FALSE(SplitInvIDPrefix(QStringLiteral("PRJ001AB12BOH003"), prefix, number));
    EXPECT_EQ(GetInvIDNumber(QStringLiteral("PRJ001AB12BOH003")), -1);
    EXPECT_EQ(GetInvIDNumber(QString()), -1);
    EXPECT_EQ(GetInvTypeOfID(QStringLiteral("PRJ0010012")), QString());

    for (const char* ok : {"ABCD1234", "00000000", "ZZZZZZZZ"})
        EXPECT_TRUE(IsValidEightCharCode(S(ok))) << ok;
    for (const char* bad : {"abcd1234", "ABC123", "ABCD-123", "ABCD12345", "ABCDÄ123"})
        EXPECT_FALSE(IsValidEightCharCode(S(bad))) << bad;

    struct Level {
        const char* code;
        bool split;
        const char* rest;
        int digit;
    };
    const Level levels[] = {
        {"G2", true, "G", 2},     {"Gs3", true, "Gs", 3},   {"G5", false, "G5", 0},   {"2", false, "2", 0},
        {"G.2", false, "G.2", 0}, {"G:2", false, "G:2", 0}, {"G12", false, "G12", 0}, {"Gx", false, "Gx", 0},
    };
    for (const Level& c : levels) {
        QString rest;
        int digit = -1;
        EXPECT_EQ(SplitTrailingLevelDigit(S(c.code), 1, 3, rest, digit), c.split) << c.code;
        EXPECT_EQ(rest, S(c.rest)) << c.code;
        EXPECT_EQ(digit, c.digit) << c.code;
    }
}

TEST(Identifiers, MunsellColourCodes)
{
    struct Case {
        const char* code;
        bool munsell;
        bool complete;
    };
    const Case cases[] = {
        {"N", false, false},        {"N5", true, true},        {"N2.5", true, true},
        {"N5.3", true, false},      {"NX", false, false},      {"10YR5.4", true, true},
        {"2.5Y6.3", true, true},    {"10YR2.5.1", true, true}, {"10YR5", true, false},
        {"7.5YR", false, false},    {"5GY6.2", true, true},    {"5PB4.5.2", true, true},
        {"5R4.6.5", true, true},    {"5R4.6.7", true, false},  {"12", false, false},
        {"10YR5.4x1", true, false}, {"10YR5.45", true, false}, {"ab", false, false},
    };
    for (const Case& c : cases) {
        bool complete = !c.complete;
        EXPECT_EQ(IsMunsellColorCode(S(c.code), complete), c.munsell) << c.code;
        EXPECT_EQ(complete, c.complete) << c.code;
    }
}

quint64 DecodeBase35(const QString& code)
{
    const QString digits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXY");
    quint64 value = 0;
    for (qsizetype i = code.size() - 1; i >= 0; --i)
        value = value * 35 + quint64(digits.indexOf(code.at(i)));
    return value;
}

TEST(Identifiers, Base35CodesAndTimeStamps)
{
    EXPECT_EQ(IntToBase36(0), QString());
    EXPECT_EQ(IntToBase36(1), QStringLiteral("1"));
    EXPECT_EQ(IntToBase36(34), QStringLiteral("Y"));
    EXPECT_EQ(IntToBase36(35), QStringLiteral("01"));
    EXPECT_EQ(IntToBase36(36), QStringLiteral("11"));
    EXPECT_EQ(IntToBase36(35 * 35), QStringLiteral("001"));
    const quint64 big = 0xFFFFFFFFFFFFFFFFull;
    EXPECT_FALSE(IntToBase36(big).contains(QLatin1Char('Z')));
    EXPECT_EQ(DecodeBase35(IntToBase36(big)), big);

    const QDateTime start(QDate(2000, 1, 1), QTime(0, 0));
    const qint64 before = start.msecsTo(QDateTime::currentDateTime());
    const QString code = NewTimeStampCode();
    const qint64 after = start.msecsTo(QDateTime::currentDateTime());
    ASSERT_EQ(code.size(), 10);
    const qint64 decoded = qint64(DecodeBase35(code));
    EXPECT_GE(decoded, before);
    EXPECT_LE(decoded, after);

    QString last = code;
    QString next;
    NextUniqueStamp(last, next);
    EXPECT_NE(next, code);
    EXPECT_EQ(last, next);

    EXPECT_EQ(ColorToHTML(0x00332211), QStringLiteral("#112233"));
    EXPECT_EQ(ColorToHTML(0x000000FF), QStringLiteral("#FF0000"));
    EXPECT_EQ(ColorToHTML(0x00ABCDEF), QStringLiteral("#EFCDAB"));
}

TEST(VersionTexts, ParseAndCompare)
{
    struct Parse {
        const char* text;
        bool valid;
        int major, minor, build;
    };
    const Parse parses[] = {
        {"9", true, 9, 0, 0},        {"9.1", true, 9, 1, 0}, {"9.1.260", true, 9, 1, 260},
        {"9.1.2.3", false, 0, 0, 0}, {"", false, 0, 0, 0},   {"9.x", false, 0, 0, 0},
        {"9.", false, 0, 0, 0},      {".1", false, 0, 0, 0}, {"v9", false, 0, 0, 0},
    };
    for (const Parse& p : parses) {
        int a = -1, b = -1, c = -1;
        EXPECT_EQ(ParseVersionText(S(p.text), a, b, c), p.valid) << p.text;
        EXPECT_EQ(IsValidVersionText(S(p.text)), p.valid) << p.text;
        if (p.valid) {
            EXPECT_EQ(a, p.major) << p.text;
            EXPECT_EQ(b, p.minor) << p.text;
            EXPECT_EQ(c, p.build) << p.text;
        }
    }

    struct ObjectType {
        const char* v1;
        const char* v2;
        bool full;
        int result;
    };
    const ObjectType types[] = {
        {"9.1", "9.2", false, 1},  {"9.1", "9.2", true, 0}, {"9.x", "9", false, 3},
        {"9", "9.x", true, 3},     {"10", "9.5", false, 2}, {"9.2.1", "9.2", true, 2},
        {"9.2.0", "9.2", true, 1}, {"8.9", "9.0", true, 0},
    };
    for (const ObjectType& t : types)
        EXPECT_EQ(CompareObjectTypeVersions(S(t.v1), S(t.v2), t.full), t.result) << t.v1 << " / " << t.v2;

    struct Strings {
        const char* v1;
        const char* v2;
        int result;
    };
    const Strings strings[] = {
        {"1.2", "1.2.1", 0},   {"1.2.1", "1.2", 1}, {"1.10", "1.9", 1}, {"1.a", "1.0", 0},
        {" 1 . 3 ", "1.2", 1}, {"1.2", "1.3", -1},  {"1..2", "1.2", 0}, {"", "5", 0},
    };
    for (const Strings& s : strings)
        EXPECT_EQ(CompareVersionStrings(S(s.v1), S(s.v2)), s.result) << s.v1 << " / " << s.v2;
}

}  // namespace
