// The number and time texts of the grain-size analysis. Laboratory sheets
// and the standards round ties away from zero on the decimal digits; printf
// rounds the binary value (0.125 with two decimals gives "0.12"), so every
// grain text goes through GrainFormatFloat and never through printf.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// The patterns the grain texts use: "0.000E-00" (three decimals, an exponent
// of at least two digits, a sign only when negative: "4.640E-04", "1.250E03"),
// "0.0000", "0.00" (fixed decimals) and "0.##" (up to two decimals, no
// trailing zeros). The decimal separator is always ".". Another pattern
// gives the general form. NaN and infinities give an empty text.
QString GrainFormatFloat(const QString& APattern, double AValue);
// The shortest general form of the program ("general" numbers of the report
// macros), "." as separator.
QString GrainFormatGeneral(double AValue);

// A date-time cut to its whole minute. The value is first rounded to whole
// milliseconds and then truncated in integers: truncating value × 1440 in
// floating point loses a minute for many exact-minute times.
double GrainTruncateToMinute(double ADateTime);
// The program clock's now (QuarvoNow) as a date-time value.
double GrainNow();
// ADateTime with the seconds (and milliseconds) set to 0.
double GrainNowWithoutSeconds();

// A text whose macros "$name$" are replaced one after the other, ignoring
// case. The names between "$" characters are collected once, so a macro the
// text does not hold costs no search and its value is never made; a value
// that brings a "$" of its own is searched again, as a replacement of the
// whole text would find what it brought.
class TGrainMacroText {
public:
    explicit TGrainMacroText(QString AText);
    void Replace(QLatin1String AMacro, const std::function<QString()>& AValue);
    void Replace(QLatin1String AMacro, const QString& AValue);
    const QString& Text() const { return FText; }
    bool HasMacros() const { return !FNames.empty(); }

private:
    void Scan();
    bool Holds(QLatin1String AMacro) const;
    QString FText;
    std::vector<QStringView> FNames;  // into FText, made again after each replacement
};
