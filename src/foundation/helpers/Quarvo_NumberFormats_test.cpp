/*
 * Checks the parsing of specifications and the formatting by them with tables whose rows hold a
 * name, a lambda and the expected text, handed to RunUnderBothLocales. Parsed writes all results
 * of ParseNumberFormatSpec into one text, so that one row compares them together. Fmt takes the
 * whole path of specification, parsing and formatting through FormatNumberTextByFormat.
 */
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_NumberFormats.h"
#include "foundation/helpers/Quarvo_Numbers.h"

namespace {

QString Parsed(const QString& spec)
{
    // The start values show what the parser left alone: -1 stays when the specification has no
    // width.decimals, and a remaining "?" would mean that the separator was not cleared.
    int width = -1, decimals = -1;
    quint8 flags = 0, significant = 0;
    double factor = 1;
    QChar separator = QLatin1Char('?');
    ParseNumberFormatSpec(spec, width, decimals, flags, factor, separator, significant);
    return QStringLiteral("w%1 d%2 f%3 x%4 s%5 sig%6")
        .arg(width)
        .arg(decimals)
        .arg(flags)
        .arg(N(factor))
        .arg(separator.isNull() ? QStringLiteral("-") : QString(separator))
        .arg(significant);
}

// Uses freshly constructed settings unless a row passes its own, instead of the
// QuarvoFormatSettings() default of the tested functions. The rows without settings expect a
// point.
QString Fmt(const QString& text, const QString& spec, double offset = 0,
            const TQuarvoFormatSettings& s = TQuarvoFormatSettings())
{
    return FormatNumberTextByFormat(text, spec, offset, s);
}

}  // namespace

// Covers limit marks, separators and texts that are no numbers. The specification "2" has no
// point, so the two decimals in its rows come from the default of FormatNumberTextByFormat and not
// from the digit.
TEST(NumberFormats, EdgeCasesUnderTwoLocales)
{
    const TQuarvoFormatSettings de = GermanSettings();
    // "n.a." and "<x" fail the character test and come back unchanged, while "1.2.3" passes it and
    // fails only in the degree conversion, hence the error text. In the offset row 100 - 10 gives
    // 90, written with one decimal.
    RunUnderBothLocales({
        {"default decimals", [] { return Fmt("3.14159", "2"); }, "3.14"},
        {"default decimals locale", [=] { return Fmt("3.14159", "2", 0, de); }, "3,14"},
        {"below limit", [] { return Fmt("<0.5", "3.3"); }, "<0.500"},
        {"above limit plus", [] { return Fmt(">12", "1.1+"); }, "+>12.0"},
        {"cutdec", [] { return Fmt("1.2300", "cutdec"); }, "1.23"},
        {"cutdec whole", [] { return Fmt("5", "cutdec"); }, "5"},
        {"input decimals", [] { return Fmt("12.5", "d") + " " + Fmt("12.50", "d"); }, "12.5 12.50"},
        {"offset minus", [] { return Fmt("10", "1.1a", 100); }, "90.0"},
        {"positive", [] { return Fmt("-3", "0.0p"); }, "3"},
        {"own separator", [] { return Fmt("1234", "2DS,"); }, "1234,00"},
        {"own separator German", [=] { return Fmt("1234", "2DS,", 0, de); }, "1234,00"},
        {"own point on German", [=] { return Fmt("1234", "2DS.", 0, de); }, "1234.00"},
        {"exponent", [] { return Fmt("0.00012", "e"); }, "1.2E-4"},
        {"exponent locale", [=] { return Fmt("0.00012", "e", 0, de); }, "1,2E-4"},
        {"letters unchanged", [] { return Fmt("n.a.", "2.2"); }, "n.a."},
        {"unreadable unchanged", [] { return Fmt("<x", "2.2"); }, "<x"},
        {"unreadable degrees", [] { return Fmt("1.2.3", "0.1grd"); }, "GRD Convert Error"},
        {"degrees", [] { return Fmt("12.5", "0.1grd"); }, "12\u00b030'0.0\""},
        {"degrees locale", [=] { return Fmt("12.5", "0.1grd", 0, de); }, "12\u00b030'0,0\""},
    });
}

// Covers the parsed fields one by one, then rounding, signs and the carry in degrees. An expected
// f value is the sum of the flags: "1.2+apde" sets 1, 2, 16, 8 and 64, which makes 91.
TEST(NumberFormats, SpecificationsAndFormatting)
{
    // Rounding to significant digits does not change the decimals, so 1234.567 with sig3 becomes
    // 1230 and is written as "1230.00". In the FormatNumberTextFlags row the absolute value is
    // taken before the sign is tested, so -2.5 gets a plus. In "<2,5" the comma is read as a point
    // and the half goes up to 3.
    RunUnderBothLocales({
        {"parse 5.3cutdec", [] { return Parsed("5.3cutdec"); }, "w5 d3 f4 x1 s- sig0"},
        {"parse 0.1grd", [] { return Parsed("0.1grd"); }, "w0 d1 f32 x1 s- sig0"},
        {"parse DS and factor", [] { return Parsed("2DS,*1000"); }, "w-1 d-1 f0 x1000 s, sig0"},
        {"parse factor comma", [] { return Parsed("1.2*0,5"); }, "w1 d2 f0 x0.5 s- sig0"},
        {"parse sig3", [] { return Parsed("sig3"); }, "w-1 d-1 f128 x1 s- sig3"},
        {"parse sig limits", [] { return Parsed("SIG1") + " " + Parsed("sig20"); },
         "w-1 d-1 f128 x1 s- sig2 w-1 d-1 f128 x1 s- sig15"},
        {"parse letters", [] { return Parsed("1.2+apde"); }, "w1 d2 f91 x1 s- sig0"},
        {"parse empty", [] { return Parsed(""); }, "w-1 d-1 f0 x1 s- sig0"},
        {"parse bad factor", [] { return Parsed("*x"); }, "w-1 d-1 f0 xnan s- sig0"},
        {"significant", [] { return Fmt("1234.567", "sig3"); }, "1230.00"},
        {"factor", [] { return Fmt("1.5", "1.1*1000"); }, "1500.0"},
        {"exponent in input", [] { return Fmt("1.5E3", "2"); }, "1.5E+3"},
        {"plus on zero", [] { return Fmt("0", "0.0+"); }, "+0"},
        {"no plus on negative", [] { return Fmt("-1", "0.0+"); }, "-1"},
        {"empty text", [] { return Fmt("", "2"); }, ""},
        {"Opt empty spec", [] { return FormatNumberTextOpt("1.23456", "", 0); }, "1.23456"},
        {"RoundNumberText", [] { return RoundNumberText("2.675", 2) + " " + RoundNumberText("<2,5", 0); },
         "2.68 <3"},
        {"FormatNumberTextFlags", [] { return FormatNumberTextFlags("-2.5", 1, nffPositive | nffPlusSign); },
         "+2.5"},
        {"ConsistsOfChars", [] { return B(ConsistsOfChars("", u"a")) + B(ConsistsOfChars("aba", u"ab")); },
         "falsetrue"},
        // Rounded as a whole: 12.1 degrees are 12°6', not 12°5'60".
        {"degrees carry", [] { return Fmt("12.1", "0.1grd"); }, "12\u00b06'0.0\""},
        // The sign stays when the whole degrees are 0.
        {"degrees small negative", [] { return Fmt("-0.5", "0.0grd"); }, "-0\u00b030'0\""},
        {"degrees negative", [] { return Fmt("-12.5125", "0.2grd"); }, "-12\u00b030'45.00\""},
        {"degrees positive flag", [] { return Fmt("-12.5", "0.0grdp"); }, "12\u00b030'0\""},
    });
}
