// Number format specifications of field definitions ("5.3cutdec", "0.1grd",
// "2DS,*1000", "sig3") and the formatting of number texts by them. A leading
// "<" or ">" (below or above a detection limit) survives formatting.
//
// The tokens are removed from the specification one kind at a time, ignoring
// case, in a fixed order: cutdec, grd, DS plus one character, a, p, +, d, e,
// sig with one or two digits; then "*factor" and "width.decimals". A
// specification therefore must not hold other text that contains them.
#pragma once

#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QString>
#include <QStringView>

// Flags of a specification.
enum TNumberFormatFlag : quint8 {
    nffPlusSign = 1,       // "+": a plus sign in front of values that are not negative
    nffOffsetMinus = 2,    // "a": offset - value
    nffCutDecimals = 4,    // "cutdec": general form without trailing zeros
    nffInputDecimals = 8,  // "d": as many decimals as the input text had
    nffPositive = 16,      // "p": the absolute value
    nffDegrees = 32,       // "grd": degrees, minutes and seconds
    nffExponent = 64,      // "e": exponent notation
    nffSignificant = 128,  // "sig" with digits: rounding to significant digits
};

// Flags are added to those passed in; the separator character is cleared
// (code 0) unless the specification names one.
void ParseNumberFormatSpec(const QString& NumberFormat, int& Width, int& Decimals, quint8& Flags,
                           double& Factor, QChar& DecimalSeparator, quint8& SignificantDigits);
void ParseNumberFormat(const QString& NumberFormat, int& Decimals, quint8& Flags, double& Factor,
                       QChar& DecimalSeparator, quint8& SignificantDigits);
// Width and decimals 0, factor 1 and no flags first.
void ParseNumberFormatDecimals(const QString& NumberFormat, int& Width, int& Decimals, double& Factor,
                               quint8& Flags);

// A text that holds any character other than 0-9 + - < > . , e E, or that is
// no number, comes back unchanged; a degree conversion that fails gives
// "GRD Convert Error".
QString FormatNumberTextEx(const QString& Text, int Decimals, quint8 Flags, quint8 SignificantDigits,
                           QChar DecimalSeparator, double Factor, double Offset,
                           const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// Two decimals unless the specification says otherwise.
QString FormatNumberTextByFormat(const QString& Text, const QString& NumberFormat, double Offset,
                                 const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// The text unchanged for an empty specification.
QString FormatNumberTextOpt(const QString& Text, const QString& NumberFormat, double Offset,
                            const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString FormatNumberTextFlags(const QString& Text, int Decimals, quint8 Flags,
                              const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString RoundNumberText(const QString& Text, int Decimals,
                        const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// False for an empty text.
bool ConsistsOfChars(const QString& Text, QStringView Chars);
