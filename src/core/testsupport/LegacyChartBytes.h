// Fixtures of the old business charts ("Quarvo30-Chart", a time line also
// "Quarvo30-Z-Layout"), written from their stored layouts: every pen, brush,
// font, title, pointer, wall, gradient and legend an object with its stream
// ID; the series list a plain collection.
#pragma once

#include "core/testsupport/LegacyBytes.h"

#include <vector>

// Defaults describe a visible black pen of width 1. Braced values follow the declaration order:
// colour, style, width, visible.
struct TLegacyChartPenBytes {
    quint32 Color = 0;
    quint8 Style = 0;
    qint16 Width = 1;
    quint8 Visible = 1;
};

struct TLegacyChartFontBytes {
    QByteArray Name = "Arial";
    qint16 Height = -11;
    quint32 Color = 0;
    quint8 Bold = 0;
    quint8 Italic = 0;
    quint8 Underline = 0;
    quint8 StrikeOut = 0;
};

struct TLegacyChartAxisBytes {
    quint8 Visible = 1;
    QByteArray Caption;
    QByteArray DateTimeFormat;
    double Minimum = 0;
    double Maximum = 0;
    quint8 Logarithmic = 0;
    qint16 LabelsAngle = 0;
    TLegacyChartFontBytes LabelsFont;
    TLegacyChartFontBytes TitleFont;
};

// One struct serves the five kinds; Series writes the common fields for each of them, while pen,
// brush and pointer values reach the stream only for kinds that store them.
struct TLegacyChartSeriesBytes {
    // 3550 base, 3551 point, 3552 line, 3553 bar, 3554 area.
    quint16 Kind = 3552;
    // Stored in a four-byte field, so "G01" is followed by one zero byte and longer text would be
    // cut.
    QByteArray DataType = "G01";
    QByteArray Field = "WST";
    QByteArray Name;
    qint16 IdIndex = 0;
    qint16 Aggregation = 0;
    qint16 Typ = 0;
    double Faktor = 1;
    double UnderLimit = 0;
    quint8 ShowInLegend = 1;
    qint16 VertAxis = 0;
    quint8 Invert = 0;
    // Keep this to 16 bytes at most: the stored length byte counts the whole text, but the field
    // after it is cut to 16.
    QByteArray InvId;
    TLegacyChartPenBytes Pen;  // line, bar or area pen
    quint32 BrushColor = 0;    // bar or area brush, pointer brush
    quint8 BrushStyle = 0;
    quint8 PointerStyle = 0;
    quint8 PointerVisible = 1;
    qint16 PointerHorizSize = 3;
    qint16 PointerVertSize = 3;
};

struct TLegacyChartBytes {
    quint8 BrushStyle = 0;
    TLegacyChartAxisBytes BottomAxis;
    TLegacyChartAxisBytes LeftAxis;
    TLegacyChartAxisBytes RightAxis;
    std::vector<TLegacyChartSeriesBytes> Series;
    // A time line (3556) with its dates as stored; else a plain chart (3555).
    bool TimeLine = true;
    // The three date fields are written only when TimeLine is set.
    double FirstDate = 0;
    double LastDate = 0;
    quint8 DateAutomatic = 0;
};

namespace LegacyChartBytesDetail {

// Writes 11 bytes: the two-byte ID, four of colour, a fixed zero, the style, two of width and the
// visible flag.
inline void Pen(TLegacyBytes& b, const TLegacyChartPenBytes& P)
{
    b.id(3501).u32(P.Color).u8(0).u8(P.Style).i16(P.Width).u8(P.Visible);
}

inline void Brush(TLegacyBytes& b, quint32 Color, quint8 Style)
{
    b.id(3500).u32(Color).u8(Style);
}

inline void Font(TLegacyBytes& b, const TLegacyChartFontBytes& F)
{
    b.id(3502)
        .text(F.Name)
        .i16(F.Height)
        .u32(F.Color)
        .u8(F.Bold)
        .u8(F.Italic)
        .u8(F.Underline)
        .u8(F.StrikeOut);
}

// Brush, font and pen are fixed here; only the text varies, stored as a string collection with a
// single entry.
inline void Title(TLegacyBytes& b, const QByteArray& Text)
{
    b.id(3506).u8(0).u8(0);
    Brush(b, 0xFFFFFF, 1);
    Font(b, {});
    Pen(b, {});
    b.usStrColl({Text}).u8(1);
}

inline void Wall(TLegacyBytes& b)
{
    b.id(3504);
    Brush(b, 0xFFFFFF, 0);
    b.u32(0xC0C0C0);
    Pen(b, {});
}

// The stored order differs from that of the struct: Maximum comes before Minimum, and Visible is
// the very last byte. Values without a field in TLegacyChartAxisBytes are constants, so a test
// cannot vary them.
inline void Axis(TLegacyBytes& b, const TLegacyChartAxisBytes& A)
{
    b.id(3509).u8(1).u8(1).u8(1);
    Pen(b, {});
    b.text("").text(A.DateTimeFormat).u8(0);
    Pen(b, {0x808080, 2, 1, 1});
    b.f64(0).u8(0).u8(1).i16(A.LabelsAngle);
    Font(b, A.LabelsFont);
    b.u8(1).i16(0).i16(0).u8(0).u8(A.Logarithmic).f64(A.Maximum).f64(A.Minimum).i16(0).i16(2);
    Pen(b, {});
    b.u8(0).i16(0).i16(4).u8(0);
    Pen(b, {});
    Pen(b, {});
    // The caption and its font belong to this nested object; the empty text written near the start
    // of the axis is a separate field.
    b.id(3507).i16(0).text(A.Caption);
    Font(b, A.TitleFont);
    b.i16(0).u8(A.Visible);
}

// Takes the pen of the series, so a line series stores the same pen twice, once for itself and
// once here. The brush gets the series colour but style 0, whatever BrushStyle says.
inline void Pointer(TLegacyBytes& b, const TLegacyChartSeriesBytes& S)
{
    b.id(3503);
    Pen(b, S.Pen);
    Brush(b, S.BrushColor, 0);
    b.u8(S.PointerStyle).i16(S.PointerHorizSize).i16(S.PointerVertSize).u8(S.PointerVisible).u8(0).u8(1);
}

inline void Series(TLegacyBytes& b, const TLegacyChartSeriesBytes& S)
{
    b.id(S.Kind).descr4(S.DataType).text(S.Field).text(S.Name).i16(0).i16(S.IdIndex).u8(0);
    // Both numbers are six-byte reals. A factor of 2.5 is 1.25 times 2 to the power 1, so the
    // exponent byte is 130 and the fraction a quarter of 2 to the power 39: bytes 82 00 00 00 00
    // 20 in hex.
    b.i16(S.Aggregation).i16(S.Typ).real48(S.Faktor).real48(S.UnderLimit);
    // "INDEX=3" takes 17 bytes here: the length 7, seven characters and nine zeros.
    b.u8(S.ShowInLegend).u8(1).u8(0).i16(0).i16(S.VertAxis).text("").u8(S.Invert).strN(16, S.InvId);
    // What follows the common part depends on the kind. Bar and area store the brush before the
    // pen, a line its pen before the pointer, and the base kind 3550 ends without a tail.
    switch (S.Kind) {
    case 3551: Pointer(b, S); break;
    case 3552:
        Pen(b, S.Pen);
        b.u8(0);
        Pointer(b, S);
        b.u8(0).u8(0);
        break;
    case 3553:
        Brush(b, S.BrushColor, S.BrushStyle);
        Pen(b, S.Pen);
        b.u8(0).u8(0);
        break;
    case 3554:
        Brush(b, S.BrushColor, S.BrushStyle);
        Pen(b, S.Pen);
        break;
    default: break;
    }
}

}  // namespace LegacyChartBytesDetail

// The chart's bytes, from its stream ID on.
inline void AppendLegacyChartBytes(TLegacyBytes& b, const TLegacyChartBytes& C)
{
    using namespace LegacyChartBytesDetail;
    // A time line differs at this point only in its stream ID; identifier and version are the
    // same, and its own part comes after the common chart data.
    b.root(C.TimeLine ? 3556 : 3555, "Quarvo30-Chart", 1, 0).u32(0xFFFFFF);
    Brush(b, 0xFFFFFF, C.BrushStyle);
    b.u8(0).u8(1).i16(1).i16(0).u8(0).u8(1).u32(0xFFFFFF);
    Axis(b, C.BottomAxis);
    Wall(b);
    b.i16(15).u8(1);
    Title(b, "Foot");
    Pen(b, {});
    b.id(3505).u8(0).u32(0).u32(0xFFFFFF).u8(0);
    Axis(b, C.LeftAxis);
    Wall(b);
    b.id(3508).u8(1).u32(0xFFFFFF).i16(12);
    Pen(b, {});
    Font(b, {});
    Pen(b, {});
    b.u8(0).u8(0).u32(0).i16(3).u8(0).u8(1).u8(1).i16(0).i16(0).i16(10).i32(0);
    b.i16(4).i16(3).i16(3).i16(4);
    Axis(b, C.RightAxis);
    Title(b, "Title");
    // A fourth axis is stored after the title, with default values that TLegacyChartBytes cannot
    // change.
    Axis(b, {});
    b.u8(0).u8(0);
    // The count and the loop use the same vector, so the number announced matches the items that
    // follow.
    b.coll(qint32(C.Series.size()));
    for (const TLegacyChartSeriesBytes& s : C.Series)
        Series(b, s);
    b.text("Comment").i16(96).i16(96);
    // A plain chart ends before this block; a time line adds its own identifier, three flag bytes,
    // the two dates as doubles and the automatic flag.
    if (C.TimeLine)
        b.text("Quarvo30-Z-Layout").u8(1).u8(0).u8(0).f64(C.FirstDate).f64(C.LastDate).u8(C.DateAutomatic);
}

inline QByteArray LegacyChartBytes(const TLegacyChartBytes& C)
{
    TLegacyBytes b;
    AppendLegacyChartBytes(b, C);
    return b.bytes();
}

// The old time line of the reader's and the conversion's tests: a line series (circle pointer,
// factor 2.5, inverted) of G01, a bar series of N01 on the right axis
// summed per month, a mean over the first (Typ 2), a mean line (Typ 4) of
// IdIndex 1, a labelled left axis from -2 to 10, a logarithmic right axis.
inline TLegacyChartBytes LegacyChartFixture()
{
    TLegacyChartBytes c;
    c.BottomAxis.Caption = "Date";
    c.BottomAxis.DateTimeFormat = "dd.mm.yyyy";
    c.BottomAxis.LabelsAngle = 90;
    c.LeftAxis.Caption = "Level";
    c.LeftAxis.Minimum = -2;
    c.LeftAxis.Maximum = 10;
    // The values are name, height, colour, bold, italic, underline and strikeout, so this font is
    // bold, italic and struck out but not underlined.
    c.LeftAxis.LabelsFont = {"Courier", -16, 0x0000FF, 1, 2, 0, 1};
    c.LeftAxis.TitleFont = {"Times", -24, 0x00FF00, 0, 1, 0, 0};
    c.RightAxis.Visible = 0;
    c.RightAxis.Logarithmic = 1;
    c.RightAxis.Caption = "Rain";
    // Kind and DataType keep their defaults, which make this a line series of G01.
    TLegacyChartSeriesBytes line;
    line.Name = "Water level";
    line.Field = "WST|x";
    line.IdIndex = 1;
    line.Faktor = 2.5;
    line.Invert = 1;
    line.InvId = "INDEX=3";
    line.Pen = {0x00FF00, 2, 3, 1};
    line.PointerStyle = 1;
    line.PointerHorizSize = 4;
    line.PointerVertSize = 5;
    line.BrushColor = 0x123456;
    TLegacyChartSeriesBytes bar;
    bar.Kind = 3553;
    bar.Name = "Rain";
    bar.DataType = "N01";
    bar.Field = "NIED";
    bar.IdIndex = 2;
    bar.VertAxis = 1;
    bar.Aggregation = 2;
    bar.InvId = "INDEX=0";
    bar.BrushColor = 0xFF0000;
    bar.BrushStyle = 6;
    // A copy of the line: kind, field, pen, pointer and brush colour carry over, while factor and
    // inversion go back to 1 and 0.
    TLegacyChartSeriesBytes mean = line;
    mean.Name = "Mean";
    mean.Typ = 2;
    mean.IdIndex = 3;
    mean.Faktor = 1;
    mean.Invert = 0;
    mean.InvId = "INDEX=x";
    // Copied from the line and not from the mean, so it keeps the name "Water level", the factor
    // 2.5, the inversion and IdIndex 1.
    TLegacyChartSeriesBytes meanLine = line;
    meanLine.Typ = 4;
    meanLine.Pen = {0x0000FF, 1, 2, 1};
    c.Series = {line, bar, mean, meanLine};
    // The sums are stored as they stand, 738594 and 738994, which are 400 apart; DateAutomatic
    // keeps its default of 0.
    c.FirstDate = 693594 + 45000;
    c.LastDate = 693594 + 45400;
    return c;
}
