// A geometry editor for the map preview's tests: it records what the panel
// asks (each Setup with its WKT, the modes, the zoom, the cleared layers,
// the display settings) and draws the point of its WKT as a cross on a
// plain grid, so that a screenshot shows where the point lies.
#pragma once

#include "gis/QuarvoCoordSystems.h"
#include "ui/editors/object/IQuarvoGeometryEditor.h"

#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace GeometryEditorTest {

// Paints the grid, the cross and both texts from its two strings alone. Writing WKT or Label does
// not repaint by itself; update() has to follow, as in Setup below.
class FakeMap : public QWidget {
public:
    QString WKT;
    QString Label;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(236, 242, 230));
        p.setPen(QColor(200, 210, 196));
        for (int x = 0; x < width(); x += 40)
            p.drawLine(x, 0, x, height());
        for (int y = 0; y < height(); y += 40)
            p.drawLine(0, y, width(), y);
        double x = 0, y = 0;
        // The parsed x and y are not used for placing: the cross goes to the middle of the widget
        // whatever they are, and the position is read from the WKT text beside it. When the parse
        // fails, only the grid and the label are drawn.
        if (WKTPointToPointF(WKT, x, y)) {
            const QPoint c = rect().center();
            p.setPen(QPen(QColor(160, 0, 0), 3));
            p.drawLine(c - QPoint(10, 10), c + QPoint(10, 10));
            // The other diagonal: c - (-10, 10) lies 10 right and 10 up, c + (-10, 10) lies 10
            // left and 10 down.
            p.drawLine(c - QPoint(-10, 10), c + QPoint(-10, 10));
            p.setPen(Qt::black);
            p.drawText(c + QPoint(14, -6), WKT);
        }
        p.setPen(Qt::darkGray);
        p.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignRight | Qt::AlignBottom, Label);
    }
};

// Keeps its state in public fields, so that a test can preset what the getters answer and read
// what the setters received. The setters raise no callback; only Draw, Zoomed and a full Setup do.
// The map is held by value, so the pointer from Widget() is good only while this object lives.
class FakeGeometryEditor : public IQuarvoGeometryEditor {
public:
    explicit FakeGeometryEditor(int AEPSG = 25832) : EPSG(AEPSG) {}

    int EPSG;
    QStringList Setups;  // "<wkt>|update" or "<wkt>|full"
    QString WKT;
    bool IsModified = false;
    double Zoom = 1;
    TGeoEditMode Edit = emEmpty;
    TGeoViewerMode Viewer = gvmSelect;
    TGeometryMode Geometry = gmPoint;
    TSupportedGeometries Supported = 0;
    int ScaleUnit = 0;
    // A count, since the interface offers a toggle without a state: an odd number means the scale
    // bar is switched from where it began.
    int ScaleToggles = 0;
    int Cleared = 0;
    int FullExtents = 0;
    QStringList Settings;  // "load <key> <value>", "save ...", "apply", "edit"
    FakeMap Map;

    // The user drew or moved the point.
    void Draw(const QString& AWKT)
    {
        WKT = AWKT;
        Map.WKT = AWKT;
        // Set before the callback, so that a listener asking Modified() from inside it already
        // gets true.
        IsModified = true;
        if (OnGeometryChanged) OnGeometryChanged();
    }
    // Plays a zoom made in the map itself: unlike SetZoom it notifies, once the new value is
    // stored.
    void Zoomed(double AZoom)
    {
        Zoom = AZoom;
        if (OnZoomChanged) OnZoomChanged();
    }

    QWidget* Widget() override { return &Map; }
    void Setup(const QString& AWKT, bool AUpdateOnly) override
    {
        Setups << AWKT + (AUpdateOnly ? QStringLiteral("|update") : QStringLiteral("|full"));
        WKT = AWKT;
        Map.WKT = AWKT;
        Map.update();
        IsModified = false;
        if (!AUpdateOnly) {
            // The prefixes are compared case-sensitively, and whatever matches none, an empty text
            // included, counts as a point. "LINESTRING(0 0,1 1)" with AUpdateOnly false is logged
            // with "|full" and gives gmLine; with true the former mode stays and no callback
            // comes.
            if (AWKT.startsWith(QLatin1String("LINESTRING")))
                Geometry = gmLine;
            else if (AWKT.startsWith(QLatin1String("POLYGON")))
                Geometry = gmPolygon;
            else if (AWKT.startsWith(QLatin1String("MULTIPOINT")))
                Geometry = gmMultipoint;
            else
                Geometry = gmPoint;
            if (OnGeometryModeChanged) OnGeometryModeChanged();
        }
    }
    QString GetWKTString() const override { return WKT; }
    void ClearLayer() override
    {
        // Drops the geometry as well, but leaves IsModified as it was.
        ++Cleared;
        WKT.clear();
        Map.WKT.clear();
    }
    void FullExtent() override { ++FullExtents; }
    double GetZoom() const override { return Zoom; }
    void SetZoom(double AZoom) override { Zoom = AZoom; }
    int GetEPSG() const override { return EPSG; }
    TGeoEditMode EditMode() const override { return Edit; }
    void SetEditMode(TGeoEditMode AMode) override { Edit = AMode; }
    TGeoViewerMode ViewerMode() const override { return Viewer; }
    void SetViewerMode(TGeoViewerMode AMode) override { Viewer = AMode; }
    TGeometryMode GeometryMode() const override { return Geometry; }
    void SetGeometryMode(TGeometryMode AMode) override { Geometry = AMode; }
    void SetSupportedGeometries(TSupportedGeometries AGeometries) override { Supported = AGeometries; }
    void SetScaleUnit(int AUnit) override { ScaleUnit = AUnit; }
    void SetControlScaleVisible() override { ++ScaleToggles; }
    bool Modified() const override { return IsModified; }
    void LoadDisplaySettings(const QString& AKey, const QString& AValue) override
    {
        Settings << QStringLiteral("load %1 %2").arg(AKey, AValue);
    }
    void SaveDisplaySettings(const QString& AKey, const QString& AValue) override
    {
        Settings << QStringLiteral("save %1 %2").arg(AKey, AValue);
    }
    void ApplyDisplaySettings() override { Settings << QStringLiteral("apply"); }
    void EditDisplaySettings(QPoint, QObject*) override { Settings << QStringLiteral("edit"); }
};

}  // namespace GeometryEditorTest
