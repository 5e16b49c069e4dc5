// Number texts: reading them leniently or strictly, writing them in the point
// form ("." decimals, for storage, SQL and files) or in the locale form of the
// format settings (for display), comparing them with the tolerance of the
// records, the missing-value codes and rounding to decimal digits.
//
// Every text is checked against its grammar before it is converted, and the
// conversions never touch the C library locale:
// - integer text: optional leading blanks, an optional sign, then decimal
//   digits or hexadecimal digits after "$" or "0x" (a trailing blank makes
//   it invalid);
// - decimal number text: after trimming, an optional sign, digits with at most
//   one "." and an optional exponent ("E" or "e", optional sign, digits);
//   "inf", "nan", hexadecimal floats and thousands separators are no numbers.
#pragma once

#include "foundation/helpers/Quarvo_FormatSettings.h"

#include "core/EQuarvoError.h"

#include <QString>
#include <QStringView>
#include <bit>
#include <cstdint>
#include <optional>

// The invalid value: no number and no date. It is the quiet NaN with exactly
// these bits (the stored files hold it so); test for it with std::isnan.
inline constexpr double InvalidValue = std::bit_cast<double>(std::uint64_t(0xFFF8000000000000ull));

// The tolerance of number texts and records: a and b are equal when
// |a - b| <= max(min(|a|, |b|) * 1e-12, 1e-12). NaN equals nothing.
inline constexpr double NumberTolerance = 1e-12;
bool SameFloatValue(double A, double B);

// The error of the strict readers and of the date readers that raise.
class EConvertError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// ---- Reading number texts ------------------------------------------------------
// Integer texts (32-bit; hexadecimal texts of up to 8 digits wrap as the
// stored colour values do).
bool TryIntText(QStringView Text, qint32& Value);
// The stored form of an integer, a '-' or none and 1 to MaxDigits (at most
// 18) decimal digits with nothing around them, read in one loop; nullopt
// for any other text, which the caller's general reading decides. Records
// and field rows hold their integers in this form, and parsing them was
// most of reading long series and definitions.
inline std::optional<qint64> PlainIntegerText(QStringView Text, int MaxDigits = 18)
{
    const qsizetype n = Text.size();
    qsizetype k = n > 0 && Text[0] == QLatin1Char('-') ? 1 : 0;
    const bool negative = k == 1;
    if (n - k < 1 || n - k > MaxDigits) return std::nullopt;
    qint64 v = 0;
    for (; k < n; ++k) {
        const char16_t c = Text[k].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return negative ? -v : v;
}
qint32 StrToIntZero(const QString& Text);
bool IsIntText(const QString& Text);
// Upper-case hexadecimal digits after an optional "$" (colour values of the
// sign-library text files); other characters count 0.
qint32 HexOrDecStrToInt(const QString& Text);

// Lenient: every "," read as ".", trimmed; the invalid value when unreadable.
double StrToFloatPoint(QStringView Text);
double TryStrToFloatPoint(QStringView Text, bool& Success);
bool TryStrToFloatPointOut(QStringView Text, double& Value);
bool IsFloatText(QStringView Text);
bool IsLocaleFloatText(QStringView Text, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// Strict: "." only; raises EConvertError "'%s' is not a valid floating point
// value" for an empty or unreadable text.
double StrToFloatStrict(const QString& Text);
// "from-to" with either side missing; a negative bound cannot be written.
bool ParseFloatRange(const QString& Text, double& From, double& To, bool& ToGiven, bool& FromGiven);

// ---- Comparing -----------------------------------------------------------------
bool SameFloatText(const QString& A, const QString& B);
bool SameFloatTextValue(const QString& Text, double Value);
bool SameFloatTextStrict(const QString& A, const QString& B);
// Operators ">=", "<=", "<>", ">", "<", "=" (exactly these texts).
bool CompareNumbersByOperator(const QString& A, const QString& B, const QString& Operator);
// -66, -77, -88 and -99 stand for "no value" in measurement data.
bool IsMissingValueCode(const QString& Text);

// ---- Writing numbers -----------------------------------------------------------
// General form with p significant digits: the shortest text of the value
// rounded (half away from zero) to p digits, fixed notation from 0.00001 up to
// p digits before the point, else 1.5E20 or 1E-6. NaN and infinities are
// written "NAN", "INF" and "-INF".
QString FloatToStrPoint(double Value);  // 15 digits
// The text of FloatToStrPoint written into the caller's buffer of at least
// PointCharsCapacity characters (Latin-1, no terminating zero); returns
// the number of characters.
constexpr int PointCharsCapacity = 32;
int FloatToPointChars(double Value, char* Out);
QString FloatToStrLocal(double Value, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// Fixed form with 0 to 18 decimals: rounded to 15 significant digits, then
// half away from zero to the decimals; "-" stays on a value that rounds to 0
// (-0.4 gives "-0"); more than 15 digits before the point fall back to the
// general form.
QString FloatToStrFixedPoint(int Decimals, double Value);
QString FloatToStrFixedLocal(int Decimals, double Value,
                             const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString FloatToStrGeneralPoint(double Value);  // 12 digits, exponent expanded
QString FloatToStrGeneralLocal(double Value, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// 15 significant digits, trailing zeros stripped: 1.2345E+3, 1.0E+3.
QString FloatToStrExponentPoint(double Value);
QString FloatToStrExponentLocal(double Value, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// A text with an exponent rewritten with 18 fixed decimals without trailing
// zeros (1.5E-3 gives 0.0015); other texts unchanged.
QString ExpandExponentNotation(const QString& Text);
QString ExpandExponentNotationLocal(const QString& Text,
                                    const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// Thousands and decimal separators of the settings, exactly Decimals decimals,
// 20 significant digits, no currency symbol.
QString FloatToCurrencyStr(int Decimals, double Value,
                           const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString PointToDecimalSeparator(const QString& Text,
                                const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString DecimalSeparatorToPoint(const QString& Text,
                                const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// Zeros in front up to Width characters; they stand before a minus sign.
QString IntToStrZeroPad(qint64 Value, int Width);
QString BoolTo01(bool Flag);
// 1024 gives "1024 Bytes", 1536 "1.5 KB" (up to two decimals).
QString FormatByteSize(qint64 Bytes, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());

// ---- Number text details and rounding ------------------------------------------
int CountDecimals(const QString& Text);
void CountNumberDigits(const QString& Text, quint8& DigitsBefore, quint8& DigitsAfter);
// Separator " " detects "." or "," (each only when it occurs exactly once).
QString RemoveTrailingDecimalZeros(const QString& Text, QChar Separator);

// Rounding modes of DecimalRound.
enum TDecimalRoundMode : int {
    drHalfEven = 1,
    drHalfPos = 2,
    drHalfNeg = 3,
    drHalfDown = 4,  // half towards zero
    drHalfUp = 5,    // half away from zero
    drRndNeg = 6,    // towards negative
    drRndPos = 7,    // towards positive
    drRndDown = 8,   // towards zero
    drRndUp = 9,     // away from zero
};
// Value rounded to Digits decimal digits (negative: tens, hundreds ...); the
// relative allowance widens what counts as a half (or as whole).
double DecimalRound(int Digits, int Mode, double Value, double RelativeAllowance);
// Rounding for display: a last-digit fraction of the magnitude from 0.4 up
// rounds away from zero, and the sign is kept (-1.26 gives -1.3 with one
// digit). The digits count decimal places.
double RoundToSignificant(int Digits, double Value);
QString FormatSignificantPoint(int Digits, double Value);
QString FormatSignificantTextPoint(const QString& Text, int Digits);
QString RoundSignificantTextLocal(const QString& Text, int Digits,
                                  const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString FormatSignificantGeneralPoint(int Digits, double Value);
bool IsNanOrInfinite(long double Value);

// Building blocks of the forms above, for the other number writers.
// The general form with Precision (1 to 20) significant digits.
QString FloatToGeneralPointText(double Value, int Precision);
// The fixed form with Precision significant digits before the decimals.
QString FloatToFixedPointText(double Value, int Decimals, int Precision);
