// The conversions between what a log, section or site-plan frame shows and
// what its model stores, shared by every frame of this library: lengths on
// the drawing in tenths of a millimetre, positions in hundredths of a
// centimetre, halves rounded to the even neighbour, keys in square brackets,
// and the strict number reading of typed grid cells and limits.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Halves to the even neighbour (2.5 gives 2, 3.5 gives 4); not-a-number
// and infinities give 0.
qint64 LogRoundHalfEven(double Value);

// A length on the drawing in millimetres as stored tenths, held by 16 bits:
// clamped to -3276.7 .. 3276.7 mm first, so a long length never wraps round.
qint16 LogTenthsMmStored16(double Millimetres);
// The same for widths and sizes, which are never negative.
qint16 LogTenthsMmWidthStored16(double Millimetres);
// A stored length shown in millimetres.
inline double LogTenthsMmShown(qint32 Tenths)
{
    return Tenths / 10.0;
}

// A position on the page in centimetres as stored hundredths (32 bits).
qint32 LogHundredthsCmStored(double Centimetres);
inline double LogHundredthsCmShown(qint32 Hundredths)
{
    return Hundredths / 100.0;
}

// The text between the first "[" and its matching "]", nesting counted;
// empty when there is none.
QString LogBracketKey(const QString& Text);
// "text [key]".
QString LogBracketed(const QString& Text, const QString& Key);

// A plain decimal number typed by a user: optional sign, digits, one
// decimal separator ("." or ","), nothing else besides blanks around it.
// Exponents, "nan", "inf", thousands separators and empty texts are refused.
std::optional<double> LogParseStrictNumber(const QString& Text);

// The smallest paper that holds a section of Length x Height tenths of a
// millimetre: "A4 Landscape ( 29.7 x 21.0 cm )" and the like, with the
// decimal separator of DecimalPoint.
QString LogMinimumPaperText(qint32 Length, qint32 Height, QChar DecimalPoint);
// The same, with the sizes shown for ">A0" given apart (a site plan shows
// its own size there, not the size with its position).
QString LogMinimumPaperText(qint32 Length, qint32 Height, QChar DecimalPoint, qint32 ShownLength,
                            qint32 ShownHeight);
