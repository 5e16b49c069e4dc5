/*
 * Each drawing primitive ends up as one record appended to FRecords: the Do... methods flatten
 * their coordinates into a list of integers, and Add stores it with a copy of the current drawing
 * state. Handlers that need more than that fill in the record through the reference Add returns.
 * Text measuring runs apart from the log, on a 1 x 1 image that only supplies the resolution.
 * Lines turns the records into text in drawing order.
 */
#include "graphics/basic/TQuarvoRecordingDC.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QTextDocument>

#include <cmath>

// Pen, brush, colours, modes and Rop stay out of the text, so two drawings that differ only in
// these give equal lines; compare the records themselves for them. An empty text adds no quotes:
// "TextOut(5,7)".
QString TQuarvoDCRecord::ToString() const
{
    QStringList values;
    for (qint32 v : Values)
        values << QString::number(v);
    QString s = Operation + QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')');
    if (!Text.isEmpty()) s += QStringLiteral(" \"%1\"").arg(Text);
    return s;
}

TQuarvoRecordingDC::TQuarvoRecordingDC(TYL_DestType DestType, int Dpi, bool Raster, QSize Size)
    : TQuarvoDC(DestType, Dpi, Dpi, Size), FRaster(Raster),
      FReference(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    // QImage keeps its resolution in whole dots per metre: 96 dpi gives 96 / 0.0254 = 3779.5,
    // rounded to 3780.
    const int dpm = int(std::lround(DpiX() / 0.0254));
    FReference.setDotsPerMeterX(dpm);
    FReference.setDotsPerMeterY(dpm);
}

TQuarvoRecordingDC::~TQuarvoRecordingDC() = default;

const QFontMetricsF& TQuarvoRecordingDC::Metrics() const
{
    // Made on first use and kept until StateChanged drops it on a font change, so the reference
    // must not be held across one.
    if (!FMetrics) FMetrics.emplace(FState.Font, &FReference);
    return *FMetrics;
}

QSize TQuarvoRecordingDC::TextExtent(const QString& Text) const
{
    const QFontMetricsF& fm = Metrics();
    // Rounded up after adding, where TextMetrics rounds each part to nearest: ascent 10.4 and
    // descent 2.4 give a height of 13 here but 12 there.
    return QSize(int(std::ceil(TextAdvance(Text))), int(std::ceil(fm.ascent() + fm.descent())));
}

double TQuarvoRecordingDC::TextAdvance(const QString& Text) const
{
    return FAdvances.Get(FState.Font, Text, [&] { return Metrics().horizontalAdvance(Text); });
}

TQuarvoTextMetrics TQuarvoRecordingDC::TextMetrics() const
{
    const QFontMetricsF& fm = Metrics();
    TQuarvoTextMetrics m;
    m.Ascent = int(std::lround(fm.ascent()));
    m.Descent = int(std::lround(fm.descent()));
    m.Height = m.Ascent + m.Descent;
    m.ExternalLeading = int(std::lround(fm.leading()));
    return m;
}

QStringList TQuarvoRecordingDC::Lines() const
{
    QStringList lines;
    for (const TQuarvoDCRecord& r : FRecords)
        lines << r.ToString();
    return lines;
}

// The reference points into FRecords and holds only until the next Add, which may move the
// vector's storage.
TQuarvoDCRecord& TQuarvoRecordingDC::Add(const QString& Operation, std::vector<qint32> Values)
{
    TQuarvoDCRecord r;
    r.Operation = Operation;
    r.Values = std::move(Values);
    r.Pen = FState.Pen;
    r.Brush = FState.Brush;
    r.TextColor = FState.TextColor;
    r.BkColor = FState.BkColor;
    r.BkMode = FState.BkMode;
    r.ROP2 = FState.ROP2;
    FRecords.push_back(std::move(r));
    return FRecords.back();
}

void TQuarvoRecordingDC::DoLine(QPoint From, QPoint To)
{
    Add(QStringLiteral("LineTo"), {From.x(), From.y(), To.x(), To.y()});
}

void TQuarvoRecordingDC::DoPolyline(const QPolygon& Points)
{
    std::vector<qint32> v;
    for (const QPoint& p : Points)
        v.insert(v.end(), {p.x(), p.y()});
    Add(QStringLiteral("Polyline"), std::move(v));
}

void TQuarvoRecordingDC::DoPolyPolygon(const std::vector<QPolygon>& Polygons)
{
    std::vector<qint32> v;
    // Two triangles give 3,3 and then twelve coordinates; a single polygon gives its coordinates
    // alone.
    if (Polygons.size() > 1)
        for (const QPolygon& p : Polygons)
            v.push_back(qint32(p.size()));
    for (const QPolygon& p : Polygons)
        for (const QPoint& q : p)
            v.insert(v.end(), {q.x(), q.y()});
    Add(Polygons.size() > 1 ? QStringLiteral("PolyPolygon") : QStringLiteral("Polygon"), std::move(v));
}

void TQuarvoRecordingDC::DoFigure(TQuarvoFigure Figure, const TIntRect& Box, QPoint Extra1, QPoint Extra2)
{
    std::vector<qint32> v{Box.Left, Box.Top, Box.Right, Box.Bottom};
    switch (Figure) {
    case qf_Rectangle: Add(QStringLiteral("Rectangle"), std::move(v)); return;
    case qf_Ellipse: Add(QStringLiteral("Ellipse"), std::move(v)); return;
    case qf_RoundRect:
        v.insert(v.end(), {Extra1.x(), Extra1.y()});
        Add(QStringLiteral("RoundRect"), std::move(v));
        return;
    default: break;
    }
    // Only arc, chord and pie get here, with eight values: the box, then both extra points.
    v.insert(v.end(), {Extra1.x(), Extra1.y(), Extra2.x(), Extra2.y()});
    Add(Figure == qf_Arc     ? QStringLiteral("Arc")
        : Figure == qf_Chord ? QStringLiteral("Chord")
                             : QStringLiteral("Pie"),
        std::move(v));
}

void TQuarvoRecordingDC::DoSetPixel(QPoint Point, TWinColor Color)
{
    Add(QStringLiteral("SetPixel"), {Point.x(), Point.y()}).Rop = Color;
}

void TQuarvoRecordingDC::DoFillRect(const TIntRect& Rect, const TQuarvoBrush& Brush)
{
    // Replaces the selected brush that Add has just stored.
    Add(QStringLiteral("FillRect"), {Rect.Left, Rect.Top, Rect.Right, Rect.Bottom}).Brush = Brush;
}

void TQuarvoRecordingDC::DoTextOut(QPoint Point, const QString& Text)
{
    TQuarvoDCRecord& r = Add(QStringLiteral("TextOut"), {Point.x(), Point.y()});
    r.Text = Text;
    r.Font = FState.Font;
    r.FontEscapement = FState.FontEscapement;
}

void TQuarvoRecordingDC::DoStretchBlt(const TIntRect& Dest, const QImage& Image, quint32 Rop)
{
    Add(QStringLiteral("StretchBlt"),
        {Dest.Left, Dest.Top, Dest.Right, Dest.Bottom, Image.width(), Image.height()})
        .Rop = Rop;
}

void TQuarvoRecordingDC::DoDrawTextDocument(const QTextDocument& Document, QPoint Origin, double ScaleX,
                                            double ScaleY, const QRectF& Clip, bool Transparent)
{
    // Clip's size is scaled to device pixels (a width of 100 at ScaleX 2.5 is logged as 250); its
    // position is not logged.
    TQuarvoDCRecord& r = Add(QStringLiteral("TextDocument"),
                             {Origin.x(), Origin.y(), qint32(std::lround(Clip.width() * ScaleX)),
                              qint32(std::lround(Clip.height() * ScaleY)), Transparent ? 1 : 0});
    r.Text = Document.toPlainText();
}
