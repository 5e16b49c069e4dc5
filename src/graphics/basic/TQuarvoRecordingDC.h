// A device context that draws nothing and logs every primitive with its
// device coordinates and the state it was drawn with: the tests of the
// drawing code compare these logs, which are exact and independent of fonts
// and paint engines.
#pragma once

#include "graphics/basic/TQuarvoDC.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <optional>
#include <vector>

struct TQuarvoDCRecord {
    // "LineTo" (from and to), "Polyline", "Polygon", "PolyPolygon" (the
    // point count of each figure, then the points), "Rectangle", "Ellipse",
    // "RoundRect", "Arc", "Chord", "Pie", "SetPixel", "FillRect", "TextOut",
    // "StretchBlt" (the box and the image's width and height).
    QString Operation;
    std::vector<qint32> Values;
    QString Text;  // TextOut's text
    // TextOut's font and its escapement (tenths of a degree), as selected:
    // a replay draws the text in the size the device drew it.
    QFont Font;
    qint32 FontEscapement = 0;
    TQuarvoPen Pen;
    TQuarvoBrush Brush;  // FillRect: the brush it was given
    TWinColor TextColor = kWinBlack;
    TWinColor BkColor = kWinWhite;
    int BkMode = OPAQUE;
    int ROP2 = R2_COPYPEN;
    quint32 Rop = 0;  // StretchBlt's raster operation; SetPixel's colour

    // "Rectangle(10,10,21,16)", with the text in quotes after the values.
    QString ToString() const;
};

class TQuarvoRecordingDC : public TQuarvoDC {
public:
    explicit TQuarvoRecordingDC(TYL_DestType DestType = YLDT_Screen, int Dpi = kQuarvoScreenDpi,
                                bool Raster = true, QSize Size = QSize(2100, 2970));
    ~TQuarvoRecordingDC() override;

    bool IsRaster() const override { return FRaster; }
    // Measured on a reference image of the context's resolution.
    QSize TextExtent(const QString& Text) const override;
    TQuarvoTextMetrics TextMetrics() const override;
    double TextAdvance(const QString& Text) const override;

    const std::vector<TQuarvoDCRecord>& Records() const { return FRecords; }
    QStringList Lines() const;
    void Clear() { FRecords.clear(); }

protected:
    void DoLine(QPoint From, QPoint To) override;
    void DoPolyline(const QPolygon& Points) override;
    void DoPolyPolygon(const std::vector<QPolygon>& Polygons) override;
    void DoFigure(TQuarvoFigure Figure, const TIntRect& Box, QPoint Extra1, QPoint Extra2) override;
    void DoSetPixel(QPoint Point, TWinColor Color) override;
    void DoFillRect(const TIntRect& Rect, const TQuarvoBrush& Brush) override;
    void DoTextOut(QPoint Point, const QString& Text) override;
    void DoStretchBlt(const TIntRect& Dest, const QImage& Image, quint32 Rop) override;
    void DoDrawTextDocument(const QTextDocument& Document, QPoint Origin, double ScaleX, double ScaleY,
                            const QRectF& Clip, bool Transparent) override;

    void StateChanged(quint16 What) override
    {
        if (What & dcc_Font) {
            FMetrics.reset();
            FAdvances.FontChanged();
        }
    }

private:
    const QFontMetricsF& Metrics() const;
    TQuarvoDCRecord& Add(const QString& Operation, std::vector<qint32> Values);

    bool FRaster;
    QImage FReference;
    mutable std::optional<QFontMetricsF> FMetrics;
    mutable TQuarvoAdvanceMemo FAdvances;
    std::vector<TQuarvoDCRecord> FRecords;
};
