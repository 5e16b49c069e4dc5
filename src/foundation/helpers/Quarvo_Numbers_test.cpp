/*
 * Pins the texts and values that the number helpers give for reading, comparing, rounding and
 * writing. Most cases are table rows of a label, a lambda and the expected text, which
 * RunUnderBothLocales takes, so results of different types are first turned into text. Rounding is
 * also checked directly on doubles, against a table and against a formula over many values. The
 * last test makes lines from a seeded random sequence and compares them with a stored golden file,
 * so its draws must keep their order.
 */
#include "core/testsupport/GoldenText.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Puts all five results of ParseFloatRange into one text. The mark after each number tells whether
// that bound was given: "true 5+ 0-" is a readable range from 5 with no upper bound, and the minus
// there is no sign.
QString Range(const QString& text)
{
    // The start values are ones that no row expects, so an output left unwritten shows up. The row
    // for "-x" expects zeros and two minus marks, which means that a refused text must set the
    // outputs too.
    double from = -1, to = -1;
    bool toGiven = true, fromGiven = true;
    const bool ok = ParseFloatRange(text, from, to, toGiven, fromGiven);
    return B(ok) + QLatin1Char(' ') + N(from) + (fromGiven ? "+" : "-") + QLatin1Char(' ') + N(to) +
           (toGiven ? "+" : "-");
}

// Gives the number or the message of the error as text, so that reading and raising fit the same
// table. Only EConvertError is turned into text; any other exception leaves the lambda.
QString Strict(const QString& text)
{
    try {
        return N(StrToFloatStrict(text));
    } catch (const EConvertError& e) {
        return e.Message();
    }
}

}  // namespace

TEST(NumberHelpers, EdgeCasesUnderTwoLocales)
{
    // In "1,234.5" the comma counts as a decimal point, which makes two points and no number. Two
    // empty texts differ between the comparisons: SameFloatText needs readable numbers and says
    // false, SameFloatTextStrict says true. RemoveTrailingDecimalZeros leaves "1.2.0" alone, since
    // a text with two points is no decimal number.
    RunUnderBothLocales({
        {"StrToFloatPoint comma", [] { return N(StrToFloatPoint(u" 3,5 ")); }, "3.5"},
        {"StrToFloatPoint empty", [] { return N(StrToFloatPoint(u"")); }, "nan"},
        {"StrToFloatPoint x", [] { return N(StrToFloatPoint(u"x")); }, "nan"},
        {"StrToFloatPoint thousands", [] { return N(StrToFloatPoint(u"1,234.5")); }, "nan"},
        {"StrToIntZero trailing blank", [] { return QString::number(StrToIntZero("12 ")); }, "0"},
        {"StrToIntZero hex", [] { return QString::number(StrToIntZero("$1F")); }, "31"},
        {"SameFloatText comma", [] { return B(SameFloatText("0.1", "0,1")); }, "true"},
        {"SameFloatText unreadable", [] { return B(SameFloatText("x", "5")); }, "false"},
        {"SameFloatText empty", [] { return B(SameFloatText("", "")); }, "false"},
        {"SameFloatTextStrict empty", [] { return B(SameFloatTextStrict("", "")); }, "true"},
        {"SameFloatTextStrict comma", [] { return B(SameFloatTextStrict("3,5", "3.5")); }, "false"},
        {"IsMissingValueCode", [] { return B(IsMissingValueCode("-99.0")); }, "true"},
        {"IsMissingValueCode empty", [] { return B(IsMissingValueCode("")); }, "false"},
        {"FloatToStrGeneralPoint 1E-7", [] { return FloatToStrGeneralPoint(1e-7); }, "0.0000001"},
        {"FloatToStrGeneralPoint third", [] { return FloatToStrGeneralPoint(1.0 / 3.0); }, "0.333333333333"},
        // The stored double is 2.67499999999999982...; rounded to 15 digits it
        // is 2.675, which rounds half away from zero to 2.68.
        {"FloatToStrFixedPoint 2.675", [] { return FloatToStrFixedPoint(2, 2.675); }, "2.68"},
        {"FloatToStrFixedPoint -0.4", [] { return FloatToStrFixedPoint(0, -0.4); }, "-0"},
        {"ParseFloatRange open end", [] { return Range("5-"); }, "true 5+ 0-"},
        {"ParseFloatRange bad", [] { return Range("-x"); }, "false 0- 0-"},
        {"ParseFloatRange both", [] { return Range("2,5-7"); }, "true 2.5+ 7+"},
        {"RoundToSignificant 1.24", [] { return N(RoundToSignificant(1, 1.24)); }, "1.2"},
        {"RoundToSignificant 1.25", [] { return N(RoundToSignificant(1, 1.25)); }, "1.3"},
        {"RoundToSignificant 1.241", [] { return N(RoundToSignificant(1, 1.241)); }, "1.3"},
        {"RemoveTrailingDecimalZeros two points", [] { return RemoveTrailingDecimalZeros("1.2.0", ' '); },
         "1.2.0"},
    });
}

// The row "blanks and forms" joins two results: -.5E+1 is -5 and "5." is 5, hence "-55".
// Hexadecimal is refused for floats but read for integers, after "$" or "0x", and $FFFFFFFF fills
// all 32 bits and so comes out as -1. HexOrDecStrToInt takes upper-case digits only: "1f" gives
// 16, which is 1 x 16 with nothing added for the f.
TEST(NumberHelpers, GrammarBeforeConversion)
{
    // The readers check the grammar themselves: from_chars and strtod would
    // take "inf", "nan" or a hexadecimal float, and an integer text never
    // ends in a blank.
    RunUnderBothLocales({
        {"inf", [] { return B(IsFloatText(u"inf")); }, "false"},
        {"nan", [] { return B(IsFloatText(u"nan")); }, "false"},
        {"hex float", [] { return B(IsFloatText(u"0x1p3")); }, "false"},
        {"exponent without digits", [] { return B(IsFloatText(u"1e")); }, "false"},
        {"two points", [] { return B(IsFloatText(u"1.2.3")); }, "false"},
        {"two signs", [] { return B(IsFloatText(u"+-1")); }, "false"},
        {"overflow", [] { return B(IsFloatText(u"1e400")); }, "false"},
        {"other digits", [] { return B(IsFloatText(QStringLiteral("\u0661"))); }, "false"},
        {"blanks and forms", [] { return N(StrToFloatPoint(u"\t-.5E+1 ")) + N(StrToFloatPoint(u"5.")); },
         "-55"},
        {"integer leading blanks", [] { return QString::number(StrToIntZero("  -42")); }, "-42"},
        {"integer two signs", [] { return B(IsIntText("+-5")); }, "false"},
        {"integer 0x", [] { return QString::number(StrToIntZero("0x1f")); }, "31"},
        {"integer hex wraps", [] { return QString::number(StrToIntZero("$FFFFFFFF")); }, "-1"},
        {"integer overflow", [] { return B(IsIntText("2147483648")); }, "false"},
        {"integer point", [] { return B(IsIntText("1.0")); }, "false"},
        // The plain decimal texts are read directly: the same values and refusals.
        {"integer plain edges",
         [] {
             // The first two are the ends of the 32-bit range. The magnitude 2147483648 does not
             // fit a positive qint32, so a reader that gathers digits first and negates afterwards
             // needs a wider type. An integer has no negative zero, so "-0" gives 0.
             return QStringList{QString::number(StrToIntZero("2147483647")),
                                QString::number(StrToIntZero("-2147483648")),
                                QString::number(StrToIntZero("-0")), QString::number(StrToIntZero("007")),
                                QString::number(StrToIntZero("+12"))}
                 .join(QLatin1Char(' '));
         },
         "2147483647 -2147483648 0 7 12"},
        {"integer plain refusals",
         [] {
             // The first text is one below the smallest 32-bit value. The third is the only one
             // accepted: leading zeros make it long but its value is 12, so length alone must not
             // refuse a text. The last one ends in an Arabic-Indic digit two, a digit in Unicode
             // but not in this grammar.
             return QStringList{B(IsIntText("-2147483649")),
                                B(IsIntText("999999999999999999")),
                                B(IsIntText("0000000000000000000012")),
                                B(IsIntText("-")),
                                B(IsIntText("")),
                                B(IsIntText("--5")),
                                B(IsIntText("12a")),
                                B(IsIntText("1 2")),
                                B(IsIntText(QStringLiteral("1\u0662")))}
                 .join(QLatin1Char(' '));
         },
         "false false true false false false false false false"},
        {"HexOrDecStrToInt", [] { return QString::number(HexOrDecStrToInt("$FF00")); }, "65280"},
        {"HexOrDecStrToInt upper only", [] { return QString::number(HexOrDecStrToInt("1f")); }, "16"},
        {"strict comma", [] { return Strict("3,5"); }, "'3,5' is not a valid floating point value"},
        {"strict empty", [] { return Strict(""); }, "'' is not a valid floating point value"},
        {"strict", [] { return Strict(" 1.5E3 "); }, "1500"},
        {"IsLocaleFloatText comma", [] { return B(IsLocaleFloatText(u"3,5", GermanSettings())); }, "true"},
        {"IsLocaleFloatText point", [] { return B(IsLocaleFloatText(u"3.5", GermanSettings())); }, "false"},
        {"IsLocaleFloatText thousands", [] { return B(IsLocaleFloatText(u"1.234,5", GermanSettings())); },
         "false"},
    });
    // Unreadable texts give exactly the stored invalid value.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(StrToFloatPoint(u"x")), 0xFFF8000000000000ull);
    // The bits are compared because a NaN is unequal even to itself. This line shows why the
    // constant cannot be replaced by quiet_NaN(): that one has other bits, though both are NaN.
    EXPECT_NE(std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()), 0xFFF8000000000000ull);
}

TEST(NumberHelpers, ToleranceAndOperators)
{
    // Near zero the limit is absolute: 1e-12 passes and 2e-12 does not. At 1e6 it grows with the
    // value, so a gap of 1e-7 passes and 1e-5 does not. The operators use the same tolerance: 1
    // and 1.0000000000001 differ by 1e-13 and count as equal, so ">=" holds and ">" does not. An
    // operator outside the known set gives false even for equal numbers, and so does an unreadable
    // operand.
    RunUnderBothLocales({
        {"1e-12 absolute", [] { return B(SameFloatValue(0, 1e-12)) + B(SameFloatValue(0, 2e-12)); },
         "truefalse"},
        {"1e-12 relative",
         [] { return B(SameFloatValue(1e6, 1e6 + 1e-7)) + B(SameFloatValue(1e6, 1e6 + 1e-5)); }, "truefalse"},
        {">=", [] { return B(CompareNumbersByOperator("1", "1.0000000000001", ">=")); }, "true"},
        {">", [] { return B(CompareNumbersByOperator("1", "1.0000000000001", ">")); }, "false"},
        {"<>", [] { return B(CompareNumbersByOperator("2", "1", "<>")); }, "true"},
        {"= comma", [] { return B(CompareNumbersByOperator("0,5", "0.5", "=")); }, "true"},
        {"unknown operator", [] { return B(CompareNumbersByOperator("1", "1", "==")); }, "false"},
        {"unreadable", [] { return B(CompareNumbersByOperator("", "1", "<")); }, "false"},
    });
}

// The significant-digit rounding, DecimalRound in every mode on halves
// (with the small allowance the callers pass) and on exact integers (with
// none), and the fixed and general forms.
TEST(NumberHelpers, RoundingTable)
{
    // Each expected value is a whole number that a double holds exactly, so the loop below can
    // compare with EXPECT_EQ and needs no tolerance.
    struct Row {
        int Mode;
        double Value, Allowance, Expected;
    };
    // Far wider than the error of a stored double, yet far smaller than the distance of the
    // table's other values from a half or a whole number, so it can tip only the near cases.
    const double r = 1e-9;
    // Rows with allowance 0 check that whole numbers stay put in the directed modes, where a stray
    // allowance could push them one further. In the hair's-breadth rows the gap is 1e-10 and the
    // allowance 1e-9: rounding down 2.9999999999 gives 3 instead of 2, and rounding up
    // 3.0000000001 gives 3 instead of 4.
    const Row rows[] = {
        // mode 1 half to even
        {1, 2.5, r, 2},
        {1, 3.5, r, 4},
        {1, -2.5, r, -2},
        {1, 3, 0, 3},
        {1, -3, 0, -3},
        // mode 2 half towards positive, 3 half towards negative
        {2, 2.5, r, 3},
        {2, -2.5, r, -2},
        {2, 3, 0, 3},
        {3, 2.5, r, 2},
        {3, -2.5, r, -3},
        {3, -3, 0, -3},
        // mode 4 half towards zero, 5 half away from zero
        {4, 3.5, r, 3},
        {4, -3.5, r, -3},
        {4, 3, 0, 3},
        {5, 2.5, r, 3},
        {5, -2.5, r, -3},
        {5, -3, 0, -3},
        // mode 6 towards negative, 7 towards positive: exact integers stay
        {6, 2.5, r, 2},
        {6, -2.5, r, -3},
        {6, 3, 0, 3},
        {6, -3, 0, -3},
        {6, 2.9, 0, 2},
        {7, 2.5, r, 3},
        {7, -2.5, r, -2},
        {7, 3, 0, 3},
        {7, -3, 0, -3},
        {7, 2.1, 0, 3},
        // mode 8 towards zero, 9 away from zero
        {8, 2.9, 0, 2},
        {8, -2.9, 0, -2},
        {8, 3, 0, 3},
        {8, -3, 0, -3},
        {9, 2.1, 0, 3},
        {9, -2.1, 0, -3},
        {9, 3, 0, 3},
        {9, -3, 0, -3},
        // the allowance lets a value a hair below whole count as whole
        {6, 2.9999999999, 1e-9, 3},
        {7, 3.0000000001, 1e-9, 3},
        // any other mode: nearest
        {0, 2.5, r, 2},
        {10, 2.6, 0, 3},
    };
    // The first argument, 0, asks for no decimals, so the values are rounded as they stand. EXPECT
    // goes on after a failure, and the streamed mode and value tell which row it was.
    for (const Row& row : rows)
        EXPECT_EQ(DecimalRound(0, row.Mode, row.Value, row.Allowance), row.Expected)
            << "mode " << row.Mode << " value " << row.Value;

    // A negative count of decimals rounds left of the point: with -2, 1250 is 12.5 hundreds, which
    // half to even makes 1200 and half away from zero makes -1300 of -1250. 1.005 is stored a
    // little below the half, and the allowance of 1e-9 lifts it to 1.01. In the fixed form, 1e15
    // has 16 digits before the point, more than the 15 kept, so the exponent form is written.
    // -0.001 keeps its sign as "-0.00", but a negative zero loses it.
    RunUnderBothLocales({
        {"DecimalRound decimals", [] { return N(DecimalRound(2, 2, 1.005, 1e-9)); }, "1.01"},
        {"DecimalRound hundreds even", [] { return N(DecimalRound(-2, 1, 1250, 0)); }, "1200"},
        {"DecimalRound hundreds away", [] { return N(DecimalRound(-2, 5, -1250, 1e-9)); }, "-1300"},
        {"RoundToSignificant 0.4 up", [] { return N(RoundToSignificant(0, 2.4)); }, "2"},
        {"RoundToSignificant 0.45", [] { return N(RoundToSignificant(0, 2.45)); }, "3"},
        {"RoundToSignificant zero", [] { return N(RoundToSignificant(2, 1e-13)); }, "1e-13"},
        {"RoundToSignificant NaN", [] { return N(RoundToSignificant(2, InvalidValue)); }, "nan"},
        {"FormatSignificantPoint", [] { return FormatSignificantPoint(1, 1.25); }, "1.3"},
        {"FormatSignificantTextPoint", [] { return FormatSignificantTextPoint("1,241", 2); }, "1.24"},
        {"RoundSignificantTextLocal", [] { return RoundSignificantTextLocal("1.25", 1, GermanSettings()); },
         "1,3"},
        {"FormatSignificantGeneralPoint", [] { return FormatSignificantGeneralPoint(2, 1.2); }, "1.2"},
        {"fixed half away", [] { return FloatToStrFixedPoint(0, 2.5) + " " + FloatToStrFixedPoint(0, -0.5); },
         "3 -1"},
        // 1.005 is stored as 1.00499999999999989...; the 15-digit step makes it 1.005.
        {"fixed 1.005", [] { return FloatToStrFixedPoint(2, 1.005); }, "1.01"},
        {"fixed carry", [] { return FloatToStrFixedPoint(0, 999.5); }, "1000"},
        {"fixed small", [] { return FloatToStrFixedPoint(1, 0.05) + " " + FloatToStrFixedPoint(0, 0.06); },
         "0.1 0"},
        {"fixed negative small", [] { return FloatToStrFixedPoint(2, -0.001); }, "-0.00"},
        {"fixed zero", [] { return FloatToStrFixedPoint(2, 0.0) + " " + FloatToStrFixedPoint(2, -0.0); },
         "0.00 0.00"},
        {"fixed 18", [] { return FloatToStrFixedPoint(18, 0.1); }, "0.100000000000000000"},
        {"fixed clamp",
         [] {
             // A negative count is taken as 0 decimals, so 1.5 gives 2. A count of 25 is cut to
             // 18: "1." and 18 zeros make the 20 characters.
             return FloatToStrFixedPoint(-3, 1.5) + " " +
                    QString::number(FloatToStrFixedPoint(25, 1.0).size());
         },
         "2 20"},
        {"fixed falls back",
         [] { return FloatToStrFixedPoint(3, 1e15) + " " + FloatToStrFixedPoint(2, -2.5e20); },
         "1E15 -2.5E20"},
        {"fixed 15 digits", [] { return FloatToStrFixedPoint(2, 999999999999999.0); }, "999999999999999.00"},
        {"fixed local", [] { return FloatToStrFixedLocal(2, 1234.5, GermanSettings()); }, "1234,50"},
    });
}

// The magnitude is rounded and the sign kept: a negative value rounds as its
// positive counterpart does, and positive values round as the rule
// nearest(s + 0.1) gives them.
TEST(NumberHelpers, RoundToSignificantKeepsTheSign)
{
    // Digits counts decimals, not significant digits: -1 rounds to tens, so -1233 gives -1230. By
    // the rule named above, 1.241 with one decimal is 12.41 + 0.1 = 12.51 and gives 1.3, while
    // 1.24 lands on 12.5 and goes to the even 12, so 1.2.
    const struct {
        int Digits;
        double Value;
        const char* Expected;
    } rows[] = {
        {1, -1.26, "-1.3"},   {1, -2.66, "-2.7"},   {1, -1.36, "-1.4"},   {1, -1.25, "-1.3"},
        {1, -1.24, "-1.2"},   {1, -1.241, "-1.3"},  {0, -2.4, "-2"},      {0, -2.45, "-3"},
        {2, -0.125, "-0.13"}, {-1, -1233, "-1230"}, {-1, -1236, "-1240"},
    };
    // Compared as text, so that the expected values can be written as plain decimals.
    for (const auto& row : rows)
        EXPECT_EQ(N(RoundToSignificant(row.Digits, row.Value)), QLatin1String(row.Expected))
            << row.Digits << " " << row.Value;

    for (int digits = -2; digits <= 4; ++digits)
        for (int k = 1; k <= 4000; ++k) {
            // Gives positive values from about 0.017 to 29.27. The second term changes with k % 7,
            // so the steps are uneven and the last digits vary. v is never zero, which the
            // division by v below relies on.
            const double v = k * 0.00731 + 0.01 * (k % 7);
            // The allowance is a share of the value that comes to 0.1 once scaled. For 1.241 and
            // one decimal it is 0.01 / 1.241 = 0.00806, and 0.00806 x 12.41 = 0.1.
            const double before =
                DecimalRound(digits, drHalfPos, v, std::fabs(std::pow(10.0, -digits - 1) / v));
            // Exact equality is meant: both sides must give the same double. ASSERT ends the test
            // at the first difference, where EXPECT could print thousands.
            ASSERT_EQ(RoundToSignificant(digits, v), before) << digits << " " << v;
            // Negating a double is exact, so the mirrored value needs no tolerance either.
            ASSERT_EQ(RoundToSignificant(digits, -v), -before) << digits << " " << -v;
        }
}

TEST(NumberHelpers, GeneralAndExponentForms)
{
    // The point form keeps 15 digits, so 0.1 + 0.2, stored as 0.30000000000000004, is written 0.3.
    // It is fixed from 1E-5 up to below 1E15 and uses the exponent outside that range. The
    // smallest denormal is written with 15 digits of its exact value, although the shortest text
    // that reads back is 5e-324. A byte size changes its unit only above 1024, so 1024 stays in
    // Bytes and 1048576 gives 1024 KB. Zero padding goes in front of the sign: -5 in four places
    // is 00-5.
    RunUnderBothLocales({
        {"point 0.1", [] { return FloatToStrPoint(0.1); }, "0.1"},
        {"point sum", [] { return FloatToStrPoint(0.1 + 0.2); }, "0.3"},
        {"point third", [] { return FloatToStrPoint(1.0 / 3.0); }, "0.333333333333333"},
        {"point 15 digits", [] { return FloatToStrPoint(123456789012345.0); }, "123456789012345"},
        {"point 16 digits", [] { return FloatToStrPoint(1234567890123456.0); }, "1.23456789012346E15"},
        {"point 1e-5 fixed", [] { return FloatToStrPoint(0.00001) + " " + FloatToStrPoint(-0.000012); },
         "0.00001 -0.000012"},
        {"point 1e-6 scientific", [] { return FloatToStrPoint(0.000001); }, "1E-6"},
        {"point rounds up to 1e-5", [] { return FloatToStrPoint(9.999999999999999e-6); }, "0.00001"},
        {"point big", [] { return FloatToStrPoint(1.5e20) + " " + FloatToStrPoint(-2.0); }, "1.5E20 -2"},
        // Whole numbers whose shortest text is the fixed form with more
        // digits than are kept, shortest texts in the exponent form that
        // are written fixed, and shortest digits that end in the half of
        // the last kept one: exact whole numbers round away from zero, the
        // nearest double of 0.1234567890123455 lies below the half.
        {"point whole 2^60", [] { return FloatToStrPoint(1152921504606846976.0); }, "1.15292150460685E18"},
        {"point whole 18 digits", [] { return FloatToStrPoint(-123456789012345678.0); },
         "-1.23456789012346E17"},
        {"point 1e5 fixed", [] { return FloatToStrPoint(100000.0) + " " + FloatToStrPoint(1e14); },
         "100000 100000000000000"},
        {"point 1e15", [] { return FloatToStrPoint(1e15) + " " + FloatToStrPoint(999999999999999.0); },
         "1E15 999999999999999"},
        // Whole numbers are written as digits only while they fit the precision.
        {"general whole numbers and precision",
         [] {
             // A whole number is written out while its digits fit the precision: 999 fits three,
             // 1000 does not. -12345 at four digits drops an exact half and moves away from zero
             // to -1.235E4. -70 at one digit has exponent 1, which is not below the precision,
             // hence -7E1.
             return FloatToGeneralPointText(999, 3) + " " + FloatToGeneralPointText(1000, 3) + " " +
                    FloatToGeneralPointText(-12345, 4) + " " + FloatToGeneralPointText(-70, 1);
         },
         "999 1E3 -1.235E4 -7E1"},
        {"point halves",
         [] {
             // The first two values have 16 digits and drop an exact 5, so both move away from
             // zero: ...3455 ends in 346 and ...3445 in 345. In 1000000000000000.5 the first
             // dropped digit is 0, so nothing is added and the trailing zeros go.
             return FloatToStrPoint(1234567890123455.0) + " " + FloatToStrPoint(-1234567890123445.0) + " " +
                    FloatToStrPoint(1000000000000000.5) + " " + FloatToStrPoint(0.1234567890123455);
         },
         "1.23456789012346E15 -1.23456789012345E15 1E15 0.123456789012345"},
        {"point not finite",
         [] {
             // The three texts are joined without blanks: NAN, INF and -INF. NaN is written
             // without a sign.
             return FloatToStrPoint(InvalidValue) + FloatToStrPoint(std::numeric_limits<double>::infinity()) +
                    FloatToStrPoint(-std::numeric_limits<double>::infinity());
         },
         "NANINF-INF"},
        {"point max", [] { return FloatToStrPoint(std::numeric_limits<double>::max()); },
         "1.79769313486232E308"},
        {"point denormal", [] { return FloatToStrPoint(5e-324); }, "4.94065645841247E-324"},
        {"local", [] { return FloatToStrLocal(-3.5, GermanSettings()); }, "-3,5"},
        {"general 12 digits", [] { return FloatToStrGeneralPoint(2.0 / 3.0); }, "0.666666666667"},
        // The expansion keeps an exponent that the fixed form cannot hold
        // (stripping "zeros" from 1.5E20 would make 1.5E2).
        {"general big", [] { return FloatToStrGeneralPoint(1.5e20); }, "1.5E20"},
        {"general tiny", [] { return FloatToStrGeneralPoint(1e-20); }, "0"},
        {"general local", [] { return FloatToStrGeneralLocal(1.5e-3, GermanSettings()); }, "0,0015"},
        {"exponent", [] { return FloatToStrExponentPoint(1234.5) + " " + FloatToStrExponentPoint(1000); },
         "1.2345E+3 1.0E+3"},
        {"exponent small",
         [] { return FloatToStrExponentPoint(-0.00012) + " " + FloatToStrExponentPoint(0); },
         "-1.2E-4 0.0E+0"},
        {"exponent local", [] { return FloatToStrExponentLocal(0.5, GermanSettings()); }, "5,0E-1"},
        {"expand", [] { return ExpandExponentNotation("1.5E-3") + " " + ExpandExponentNotation("2E3"); },
         "0.0015 2000"},
        {"expand unchanged",
         [] { return ExpandExponentNotation("abc") + " " + ExpandExponentNotation("1.5x"); }, "abc 1.5x"},
        {"expand bad exponent", [] { return ExpandExponentNotation("1E"); }, "1E"},
        {"expand local", [] { return ExpandExponentNotationLocal("1,5E-3", GermanSettings()); }, "0,0015"},
        {"currency", [] { return FloatToCurrencyStr(2, -1234567.891, GermanSettings()); }, "-1.234.567,89"},
        {"currency small", [] { return FloatToCurrencyStr(0, 999.5); }, "1,000"},
        {"byte size",
         [] { return FormatByteSize(1024) + "|" + FormatByteSize(1536) + "|" + FormatByteSize(0); },
         "1024 Bytes|1.5 KB|0 Bytes"},
        {"byte size large", [] { return FormatByteSize(1048576) + "|" + FormatByteSize(3LL << 40); },
         "1024 KB|3 TB"},
        {"byte size local", [] { return FormatByteSize(1536, GermanSettings()); }, "1,5 KB"},
        {"zero pad", [] { return IntToStrZeroPad(-5, 4) + " " + IntToStrZeroPad(42, 1); }, "00-5 42"},
        {"CountDecimals",
         [] { return QString::number(CountDecimals("1.500")) + QString::number(CountDecimals("7")); }, "10"},
        {"CountNumberDigits",
         [] {
             // The expected "3300" is four counts in a row. For "-12.345" the minus counts with
             // the digits before the point, so both counts are 3. The empty text must set them to
             // 0: after the first call they hold 3, and a call that wrote nothing would show 3
             // again.
             quint8 b = 9, a = 9;
             CountNumberDigits("-12.345", b, a);
             QString s = QString::number(b) + QString::number(a);
             CountNumberDigits("", b, a);
             return s + QString::number(b) + QString::number(a);
         },
         "3300"},
        {"RemoveTrailingDecimalZeros",
         [] {
             // With a blank as separator both point and comma are taken, and "12,000" loses the
             // comma along with its zeros. With '.' given, the comma is no decimal separator and
             // "1,50" stays as it is. Zeros before an exponent go, while the exponent itself
             // stays: 1.50E3 gives 1.5E3.
             return RemoveTrailingDecimalZeros("12.500", ' ') + " " +
                    RemoveTrailingDecimalZeros("12,000", ' ') + " " +
                    RemoveTrailingDecimalZeros("1.50E3", ' ') + " " + RemoveTrailingDecimalZeros("1,50", '.');
         },
         "12.5 12 1.5E3 1,50"},
        {"separators",
         [] {
             // The expected "1,52.5" is "1,5" followed directly by "2.5".
             return PointToDecimalSeparator("1.5", GermanSettings()) +
                    DecimalSeparatorToPoint("2,5", GermanSettings());
         },
         "1,52.5"},
        {"IsNanOrInfinite", [] { return B(IsNanOrInfinite(InvalidValue)) + B(IsNanOrInfinite(1e308)); },
         "truefalse"},
    });
}

// The point form of 4,000 values as the writer of the day they were pinned
// gave it: shortest round-trip texts, 15 significant digits, the fixed and
// the exponent form, for random bit patterns of every exponent, decimals
// of measurement tables, whole numbers and their negatives. A faster
// writer must give every text unchanged.
TEST(NumberHelpers, PointFormsAreAsBefore)
{
    // The standard fixes the sequence of this engine for a given seed, but not what its
    // distributions make of it; hence the plain remainders below. Another seed, an added draw or a
    // different order of cases changes the lines and no longer fits the golden file.
    std::mt19937_64 random(20260101);
    QStringList lines;
    for (int i = 0; i < 4000; ++i) {
        double v = 0;
        switch (i % 4) {
        case 0: {
            const quint64 bits = random();
            v = std::bit_cast<double>(bits);
            // Patterns with all exponent bits set, about one in 2048, are infinities or NaN. Those
            // are replaced by a whole number from their upper 52 bits, which a double holds
            // exactly, so each line has a finite value.
            if (!std::isfinite(v)) v = double(bits >> 12);
            break;
        }
        // Values with two decimals, from -10000.00 to 9999.99.
        case 1: v = double(qint64(random() % 2000000) - 1000000) / 100.0; break;
        // Whole numbers from -10^10 to 10^10. With at most 11 digits they fit the 15 kept and are
        // written out in full.
        case 2: v = double(qint64(random() % 20000000001) - 10000000000); break;
        // Powers of ten from -30 to 29 times a number of sevenths. Sevenths mostly do not end as
        // decimals, so these values have more digits than are kept and make the writer round, in
        // the fixed and in the exponent form.
        default: v = std::pow(10.0, double(random() % 60) - 30.0) * double(random() % 1000 + 1) / 7.0; break;
        }
        // Filled anew for each value. FloatToPointChars returns the number of characters written,
        // and fromLatin1 takes that length, so no closing zero is needed.
        char chars[PointCharsCapacity];
        const QString text = FloatToStrPoint(v);
        // Both writers must agree before the text becomes a line, so the golden file covers the
        // two of them. A difference ends the test here, before the file is compared, and
        // lines.size() names the index of the value.
        ASSERT_EQ(QString::fromLatin1(chars, FloatToPointChars(v, chars)), text) << lines.size();
        // The bits come first, as 16 hex digits padded with zeros, because the 15-digit text does
        // not always lead back to the same double. With the bits, a differing line can be
        // reproduced exactly.
        lines << QStringLiteral("%1 %2").arg(std::bit_cast<quint64>(v), 16, 16, QLatin1Char('0')).arg(text);
    }
    ExpectSameAsGolden(
        QStringLiteral(QUARVO_TESTDATA "/point-numbers.txt"),
        QStringLiteral("made by NumberHelpers.PointFormsAreAsBefore with QUARVO_WRITE_GOLDEN=1: "
                       "bits of the value in hex, its point form"),
        lines);
}
