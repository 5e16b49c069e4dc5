// Points with X, Y and Z world coordinates, and the ungenerate TIN text
// format they are read from and written to: one line per point with an
// identifier, X, Y and Z separated by blanks, "." as decimal separator and
// five decimals, and a last line "END". Cross sections write their section
// lines in it; the graphic import reads it.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>

// What reading a file found.
struct TYLU_UngResult {
    double MinX = 1e27;
    double MaxX = -1e27;
    double MinY = 1e27;
    double MaxY = -1e27;
    // More points than the limit were in the file.
    bool OverMaxPP = false;
    // Not set by the point reader (the line readers of other formats set them).
    bool HasCoordErr = false;
    bool HasSignDefs = false;
    qint32 PolyC = 0;
    // The points read.
    qint32 PntC = 0;
};

// The numeric fields of a line of an ungenerate file (lines and points): a
// field starts with "-", a digit or "."
// and runs over "-", "+", digits, "D", "E" (either case; "D" reads as "E")
// and "."; every other character separates. A line that begins with none
// of those starters, "+", ";", a blank or a tab has no fields.
// (In the header: the graphic documents use it without linking this library.)
inline QStringList UngenerateFields(const QString& Line)
{
    const auto starts = [](QChar C) {
        return C == QLatin1Char('-') || C == QLatin1Char('.') ||
               (C >= QLatin1Char('0') && C <= QLatin1Char('9'));
    };
    // Exponent letters count in either case ("1.5e3" is no pair 1.5, 3).
    const auto continues = [&starts](QChar C) {
        return starts(C) || C == QLatin1Char('+') || C == QLatin1Char('E') || C == QLatin1Char('e');
    };
    QStringList fields;
    if (Line.isEmpty()) return fields;
    const QChar first = Line.at(0);
    if (!starts(first) && first != QLatin1Char('+') && first != QLatin1Char(';') &&
        first != QLatin1Char(' ') && first != QLatin1Char('\t'))
        return fields;
    // Exponents may be written with D.
    const QString text =
        QString(Line).replace(QLatin1Char('D'), QLatin1Char('E')).replace(QLatin1Char('d'), QLatin1Char('e'));
    qsizetype i = 0;
    while (i < text.size()) {
        if (!starts(text.at(i))) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && continues(text.at(i)))
            ++i;
        fields << text.mid(start, i - start);
    }
    return fields;
}

#define TYClass_WorldPoint3D_ITEMS(ITEM)                                                                     \
    ITEM(VALUE, 1, TY_PropertyReal, Real, X, SetX, "X")                                                      \
    ITEM(VALUE, 2, TY_PropertyReal, Real, Y, SetY, "Y")                                                      \
    ITEM(VALUE, 3, TY_PropertyReal, Real, Z, SetZ, "Z")

class TYClass_WorldPoint3D : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WorldPoint3D, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WorldPoint3D)
    void InitProperties() override;
};

#define TYClass_WorldPoints3D_ITEMS(ITEM) ITEM(COLLECTION, TYClass_WorldPoint3D, "")

class TYClass_WorldPoints3D : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WorldPoints3D, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WorldPoints3D)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    // The most points a file gives; the rest of the file is only counted.
    static constexpr int MaxFilePoints = 8193;

    TYClass_WorldPoint3D* Point(int Index) const { return At<TYClass_WorldPoint3D>(Index); }
    // Appends a point.
    TYClass_WorldPoint3D* AddPoint(double X, double Y, double Z);
    // Empties the list and reads the file's points: a line is read when its
    // second to fourth blank-separated fields are numbers ("D" counts as
    // the exponent's "E"), others (such as "END") are skipped. Each line
    // advances the program's progress window; when the user cancels there,
    // reading stops and the list is emptied. Raises 1686 (file name) when
    // the file cannot be opened.
    void LoadFromUngenerateTin(const QString& FileName, TYLU_UngResult& Result);
    // Appends one line per point (with the 1-based number and a blank first
    // when WriteIDs), then "END".
    void SaveToUngenerateTin(QStringList& Lines, bool WriteIDs) const;
    // Appends a point for each line whose first three fields are numbers.
    void AddFromASCII(const QStringList& Lines);
};
