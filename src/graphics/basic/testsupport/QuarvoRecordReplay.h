// The bare reference of the drawing benchmarks: the primitives a recording
// device kept, replayed into an image with a plain QPainter loop. The pens
// are the painter device's own conversion, the brushes solid in the same
// colours and the texts in the fonts and at the angles they were drawn in,
// so that what lies between a benchmark and its bare pair is the program's
// own work, not the painting.
#pragma once

#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include <vector>

// The image filled white, then the records drawn into it.
inline void ReplayQuarvoDCRecords(QImage& Image, const std::vector<TQuarvoDCRecord>& Records)
{
    auto colour = [](TWinColor C) { return QColor(WinRed(C), WinGreen(C), WinBlue(C)); };
    Image.fill(Qt::white);
    QPainter painter(&Image);
    for (const TQuarvoDCRecord& r : Records) {
        const std::vector<qint32>& v = r.Values;
        painter.setPen(TQuarvoPainterDC::QtPenOf(r.Pen));
        if (r.Operation == QLatin1String("LineTo") && v.size() >= 4) {
            painter.drawLine(v[0], v[1], v[2], v[3]);
        } else if ((r.Operation == QLatin1String("Rectangle") || r.Operation == QLatin1String("FillRect")) &&
                   v.size() >= 4) {
            painter.setBrush(colour(r.Brush.Color));
            painter.drawRect(QRect(QPoint(v[0], v[1]), QPoint(v[2] - 1, v[3] - 1)));
        } else if ((r.Operation == QLatin1String("Polyline") || r.Operation == QLatin1String("Polygon")) &&
                   v.size() >= 4) {
            QPolygon polygon;
            for (size_t i = 0; i + 1 < v.size(); i += 2)
                polygon << QPoint(v[i], v[i + 1]);
            if (r.Operation == QLatin1String("Polygon"))
                painter.drawPolygon(polygon);
            else
                painter.drawPolyline(polygon);
        } else if (r.Operation == QLatin1String("Ellipse") && v.size() >= 4) {
            painter.drawEllipse(QRect(QPoint(v[0], v[1]), QPoint(v[2] - 1, v[3] - 1)));
        } else if (r.Operation == QLatin1String("TextOut") && v.size() >= 2) {
            if (painter.font() != r.Font) painter.setFont(r.Font);
            if (r.FontEscapement != 0) {
                painter.save();
                painter.translate(v[0], v[1]);
                painter.rotate(-r.FontEscapement / 10.0);
                painter.drawText(0, 0, r.Text);
                painter.restore();
            } else {
                painter.drawText(v[0], v[1], r.Text);
            }
        }
    }
    painter.end();
}
