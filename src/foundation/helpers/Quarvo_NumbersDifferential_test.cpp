// The point-form readers and writers against the previous conversions
// (Quarvo_NumbersReference_test.cpp), on a seeded mix of values and texts
// with the edges that decide a rounding or the grammar: subnormal and
// extreme values, the 1e15 and 1e-5 boundaries of the general form, halves
// at every rounding position and their neighbours, negative zero, texts with
// exponents, signs, blanks, commas and stray characters. The number of
// values can be raised with QUARVO_NUMBERS_DIFFERENTIAL (the full run).
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_NumbersReference_test.h"

#include "core/TY_Variant.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

namespace Ref = NumbersReference;

// Comparing bit patterns keeps 0.0 and -0.0 apart and lets a NaN match a NaN of the same bits,
// neither of which == on doubles does.
std::uint64_t Bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

long CaseCount(long byDefault)
{
    const char* env = std::getenv("QUARVO_NUMBERS_DIFFERENTIAL");
    // An unset, unreadable, zero or negative setting falls back to the default, because atol gives
    // 0 for a text without leading digits.
    return env && std::atol(env) > 0 ? std::atol(env) : byDefault;
}

// Without a precision, to_chars gives the fewest digits that read back to the same double,
// independent of the locale.
std::string Shortest(double v, std::chars_format f = std::chars_format::general)
{
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, f).ptr);
}

// The value nearest to the decimal digits d x 10^e.
double Decimal(std::uint64_t d, int e)
{
    // Going through a text rounds once: 2675 and -3 become "2675e-3", read as the double nearest
    // to 2.675. Multiplying by a power of ten could round twice. When the number is out of range,
    // from_chars leaves v alone and the result is 0.
    const std::string t = std::to_string(d) + "e" + std::to_string(e);
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// Draws all its randomness from one generator, so a seed repeats the same cases in one build. An
// added, removed or moved draw changes the cases that follow it.
class TCases {
public:
    explicit TCases(std::uint64_t seed) : FRng(seed) {}

    // A value of one of the kinds that decide a rounding.
    double Value()
    {
        switch (Pick(9)) {
        case 0: return std::bit_cast<double>(FRng());  // any double: NaN, INF, subnormal
        case 1: {                                      // a few decimals, as measured
            return Decimal(FRng() % 100000000, -int(Pick(9)));
        }
        case 2: {  // up to 17 digits over the whole range
            // The modulus 10^digits caps the length, and the exponent runs from -340 to 299.
            // Combinations beyond the range of a double come back from Decimal as 0.
            const int digits = 1 + int(Pick(17));
            return Decimal(FRng() % Pow10(digits), int(Pick(640)) - 340);
        }
        case 3: {  // a half at rounding position p, and its neighbours
            // Appending a 5 to the kept digits builds the half: 267 becomes 2675, and with
            // exponent -3 the value 2.675. Kept stays below 10^18 even for p of 19 and 20, so that
            // kept * 10 + 5 still fits in 64 bits.
            const int p = 1 + int(Pick(20));
            const std::uint64_t kept = p >= 19 ? FRng() % Pow10(18) : FRng() % Pow10(p);
            const double v = Decimal(kept * 10 + 5, int(Pick(60)) - 35);
            return Neighbour(v);
        }
        case 4: {  // around the 1e15 and 1e16 boundaries of 15 and 16 digits
            // Just below 1e15 doubles are 0.125 apart, so 999999999999999.5 is held exactly, and
            // rounding it to 15 digits carries into a sixteenth. Just below 1e16 they are 2 apart,
            // so the subtraction itself rounds to an even whole number.
            const double base = Pick(2) ? 1e15 : 1e16;
            const double v = Pick(2) ? base - double(Pick(3)) - 0.5 : base;
            return Neighbour(Pick(2) ? -v : v);
        }
        case 5: {  // around the 1e-5 boundary of the fixed notation and the powers of ten
            // The long constant is 50 short of a power of ten, so the added 0 to 99 runs from just
            // below that power to just above it, where rounding may carry through all the nines.
            const double v = Decimal(Pick(2) ? 1 : 99999999999999950ull + Pick(100), int(Pick(50)) - 25);
            return Neighbour(v);
        }
        case 6: {  // subnormal and the smallest normal numbers
            // Bit patterns below 2^52 are zero and the subnormals; those from 2^52 up to 2^53 are
            // the normal numbers with the smallest exponent.
            const double v = std::bit_cast<double>(FRng() % (std::uint64_t(1) << 53));
            return Pick(2) ? -v : v;
        }
        case 7: {
            static const double special[] = {0.0,
                                             -0.0,
                                             std::numeric_limits<double>::min(),
                                             std::numeric_limits<double>::denorm_min(),
                                             std::numeric_limits<double>::max(),
                                             std::numeric_limits<double>::infinity(),
                                             -std::numeric_limits<double>::infinity(),
                                             std::bit_cast<double>(std::uint64_t(0xFFF8000000000000ull)),
                                             2.675,
                                             0.5,
                                             9.5,
                                             0.05,
                                             999999999999999.5,
                                             99999.5,
                                             1e-5,
                                             9.99999999999995e-6,
                                             1.0 / 3.0};
            // The step to a neighbour also crosses the limits: the largest double can become
            // infinity, infinity the largest double, and either zero the smallest subnormal of
            // either sign. NaN stays NaN.
            return Neighbour(special[Pick(std::size(special))]);
        }
        default: {  // whole numbers, as counted
            // Above 2^53 the conversion rounds to the nearest double. A drawn 0 may be negated,
            // which gives -0.0.
            const double v = double(FRng() % Pow10(1 + int(Pick(18))));
            return Pick(4) == 0 ? -v : v;
        }
        }
    }

    // A text of one of the kinds the readers meet.
    QString Text()
    {
        std::string t;
        switch (Pick(8)) {
        // The text comes from the reference writer, so a change in the writer under test cannot
        // alter what the readers are fed.
        case 0: t = Ref::FloatToGeneralPointText(Value(), 15).toStdString(); break;
        case 1: t = Shortest(Value()); break;
        case 2: t = Shortest(Value(), std::chars_format::scientific); break;
        case 3: t = Shortest(Value(), std::chars_format::fixed); break;
        // Each part may be empty, so this also yields "", ".", "e" and "5e+". Exponents of up to
        // five digits go far beyond the range of a double.
        case 4: {  // digits, point and exponent of any length
            const char* parts = "0123456789";
            for (std::uint64_t n = Pick(30); n > 0; --n)
                t += parts[Pick(10)];
            if (Pick(2)) t.insert(Pick(t.size() + 1), 1, '.');
            if (Pick(2)) {
                t += Pick(2) ? 'e' : 'E';
                if (Pick(2)) t += Pick(2) ? '+' : '-';
                for (std::uint64_t n = Pick(6); n > 0; --n)
                    t += parts[Pick(10)];
            }
            break;
        }
        case 5: {  // stray characters of the number alphabet
            const char* alphabet = "0123456789+-.,eE \t";
            // The 18 is the number of characters in the alphabet and has to change with it.
            for (std::uint64_t n = Pick(14); n > 0; --n)
                t += alphabet[Pick(18)];
            break;
        }
        case 6: {
            static const char* const special[] = {"",
                                                  " ",
                                                  "inf",
                                                  "nan",
                                                  "-inf",
                                                  "0x1p3",
                                                  "1e400",
                                                  "-1e400",
                                                  "1e-400",
                                                  "-1e-400",
                                                  "1e-320",
                                                  "-0",
                                                  "-0.0e-999",
                                                  "+0",
                                                  "+-1",
                                                  "1,234.5",
                                                  "1.2.3",
                                                  "5.",
                                                  ".5",
                                                  "-.5E+1",
                                                  "1e",
                                                  "e5",
                                                  "1e+",
                                                  "4.9406564584124654e-324",
                                                  "2.2250738585072011e-308",
                                                  "1.7976931348623157e308",
                                                  "1.7976931348623159e308",
                                                  "9007199254740993",
                                                  "9007199254740992.5",
                                                  "123456789012345678901",
                                                  "0.000000000000000000000000000001",
                                                  "1e22",
                                                  "1e23",
                                                  "1e-22",
                                                  "1e-23",
                                                  "3,5",
                                                  " 3,5 ",
                                                  ",5"};
            // Among these, 9007199254740993 is 2^53 + 1, exactly halfway between two doubles;
            // 1.7976931348623159e308 lies just beyond the largest double; 1e22 is the last power
            // of ten that a double holds exactly, and 1e23 is not.
            t = special[Pick(std::size(special))];
            break;
        }
        default: {  // long texts around the limit of the readers
            // Without a point the value is 1 despite the length. The point lands before the final
            // 1 at the latest, so it makes a fraction: in front of 400 zeros it gives 1e-401,
            // which is below the smallest subnormal.
            t = std::string(390 + Pick(20), '0');
            t += '1';
            if (Pick(2)) t.insert(Pick(t.size()), 1, '.');
            break;
        }
        }
        QString text = QString::fromStdString(t);
        // Decorations: signs, commas, blanks and control characters at the ends.
        if (Pick(6) == 0) text.prepend(Pick(2) ? QLatin1Char('-') : QLatin1Char('+'));
        // This changes every point, so 1.2.3 becomes 1,2,3. A single comma separates the lenient
        // reader, which takes it as a point, from the strict one.
        if (Pick(6) == 0) text.replace(QLatin1Char('.'), QLatin1Char(','));
        if (Pick(5) == 0) text.prepend(QString(int(Pick(3)) + 1, Pick(2) ? QChar(u' ') : QChar(u'\t')));
        if (Pick(5) == 0) text.append(QString(int(Pick(3)) + 1, Pick(2) ? QChar(u' ') : QChar(u'\n')));
        // U+0661 is the Arabic-Indic digit one. QChar::isDigit accepts it, but the grammar of the
        // number texts does not.
        if (Pick(40) == 0) text.insert(int(Pick(std::uint64_t(text.size()) + 1)), QChar(u'\u0661'));
        // A QString can hold a zero character inside, whereas code that treats the text as a C
        // string would stop there. The + 1 allows the end position and keeps Pick from getting 0
        // for an empty text.
        if (Pick(40) == 0) text.insert(int(Pick(std::uint64_t(text.size()) + 1)), QChar(u'\0'));
        return text;
    }

    // Gives 0 to n - 1; n must not be 0, since the remainder would be undefined.
    std::uint64_t Pick(std::uint64_t n) { return FRng() % n; }

private:
    // Exact up to n = 19, as 10^20 no longer fits in 64 bits.
    static std::uint64_t Pow10(int n)
    {
        std::uint64_t p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    }
    double Neighbour(double v)
    {
        switch (Pick(3)) {
        case 0: return std::nextafter(v, std::numeric_limits<double>::infinity());
        case 1: return std::nextafter(v, -std::numeric_limits<double>::infinity());
        default: return v;
        }
    }

    std::mt19937_64 FRng;
};

// Turns the exception into a flag, so the verdict can be compared with the bool of the reference.
// The returned 0 has no meaning when ok is false.
double NewStrict(const QString& text, bool& ok)
{
    try {
        ok = true;
        return StrToFloatStrict(text);
    } catch (const EConvertError&) {
        ok = false;
        return 0;
    }
}

}  // namespace

TEST(NumberDifferential, WritersGiveThePreviousTexts)
{
    // The fixed seed makes a failure repeatable, and a higher case count extends the same sequence
    // instead of replacing it.
    TCases cases(20261216);
    // Six writers per value: 60,000 values took several seconds under the
    // sanitizers.
    const long n = CaseCount(20000);
    long compared = 0;
    for (long i = 0; i < n; ++i) {
        const double v = cases.Value();
        // The ranges 1 to 20 and 0 to 18 are those the header allows for precision and decimals.
        const int p = 1 + int(cases.Pick(20));
        const int decimals = int(cases.Pick(19));
        ASSERT_EQ(FloatToStrPoint(v), Ref::FloatToGeneralPointText(v, 15)) << Bits(v);
        ASSERT_EQ(FloatToGeneralPointText(v, 12), Ref::FloatToGeneralPointText(v, 12)) << Bits(v);
        ASSERT_EQ(FloatToGeneralPointText(v, p), Ref::FloatToGeneralPointText(v, p)) << Bits(v) << " " << p;
        ASSERT_EQ(FloatToStrFixedPoint(decimals, v), Ref::FloatToFixedPointText(v, decimals, 15))
            << Bits(v) << " " << decimals;
        // Precision 20 shows what 15 digits hide: the double just below 0.5 rounds to 0.5 at 15
        // digits and then to 1 without decimals, but at 20 digits it stays below the half and
        // gives 0.
        ASSERT_EQ(FloatToFixedPointText(v, decimals, 20), Ref::FloatToFixedPointText(v, decimals, 20))
            << Bits(v) << " " << decimals;
        ASSERT_EQ(FloatToStrExponentPoint(v), Ref::FloatToStrExponentPoint(v)) << Bits(v);
        compared += 6;
    }
    // Reached only when no assertion failed, as ASSERT_EQ leaves the test at once; the default run
    // records 120000.
    RecordProperty("compared", int(compared));
}

TEST(NumberDifferential, ReadersGiveThePreviousValuesAndVerdicts)
{
    TCases cases(20261217);
    // Seven readers per text: 60,000 texts took 10 to 15 s under the
    // sanitizers (QUARVO_NUMBERS_DIFFERENTIAL runs more).
    const long n = CaseCount(15000);
    for (long i = 0; i < n; ++i) {
        const QString t = cases.Text();
        const std::string shown = t.toStdString();
        // Unreadable texts give NaN, which only the comparison by bits can find equal.
        ASSERT_EQ(Bits(StrToFloatPoint(t)), Bits(Ref::StrToFloatPoint(t))) << shown;
        ASSERT_EQ(IsFloatText(t), Ref::IsFloatText(t)) << shown;
        double a = 1, b = 1;
        const bool okA = TryPointTextToDouble(t, a), okB = Ref::TryPointTextToDouble(t, b);
        ASSERT_EQ(okA, okB) << shown;
        // The values count only for an accepted text; for a refused one the verdict alone is
        // compared.
        if (okA) {
            ASSERT_EQ(Bits(a), Bits(b)) << shown;
        }
        bool strictOk = false;
        a = NewStrict(t, strictOk);
        b = 0;
        ASSERT_EQ(strictOk, Ref::StrToFloatStrict(t, b)) << shown;
        if (strictOk) {
            ASSERT_EQ(Bits(a), Bits(b)) << shown;
        }
        ASSERT_EQ(IsLocaleFloatText(t, GermanSettings()), Ref::IsLocaleFloatText(t, QLatin1Char(',')))
            << shown;
        // Sets the separator explicitly, so this second pass does not depend on the default
        // settings and matches the point passed to the reference.
        TQuarvoFormatSettings point;
        point.DecimalSeparator = QLatin1Char('.');
        ASSERT_EQ(IsLocaleFloatText(t, point), Ref::IsLocaleFloatText(t, QLatin1Char('.'))) << shown;
    }
}
