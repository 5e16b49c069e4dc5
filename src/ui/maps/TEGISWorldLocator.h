// The world locator: a small overview map of the continents on which the
// host's current map extent stands as a box with a cross-hair through its
// centre, the world shown zoomed 2 about that centre. A request made before
// the previous one was painted is ignored, so that a host that locates on
// every extent change does not pile up redraws.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <memory>

class TGisMapView;
class TGisVectorLayer;

class TEGISWorldLocator : public QWidget {
    Q_OBJECT
public:
    // The resource of the continents: a zip archive whose first entry is a
    // GeoJSON file in EPSG 4326.
    static inline const QString ContinentResource = QStringLiteral(":/quarvo/maps/ContinentGeometrie.zip");
    static constexpr int LocatorEPSG = 4326;
    static constexpr double LocatedZoom = 2.0;

    explicit TEGISWorldLocator(QWidget* Owner = nullptr);
    ~TEGISWorldLocator() override;

    // The mini map in EPSG 4326 with the continents (half transparent) and
    // the layer of the box and the cross-hair; once.
    void Prepare();
    // Shows where the extent lies: AEPSGCode is its system, 0 for the
    // locator's own. Nothing while the previous request waits for its paint.
    void LocateExtent(const QRectF& AExtent, int AEPSGCode);

    TGisMapView* MiniMap() const { return FMiniMap; }
    TGisVectorLayer* WorldLayer() const { return FWorldLayer.get(); }
    TGisVectorLayer* PaintLayer() const { return FPaintLayer.get(); }
    qint64 ExtentShape() const { return FExtentShp; }
    qint64 Line1() const { return FLine1; }
    qint64 Line2() const { return FLine2; }
    bool NeedUpdate() const { return FNeedUpdate; }
    QPointF CenterPoint() const { return FCenterPoint; }

private:
    void MiniMapPainted();

    TGisMapView* FMiniMap = nullptr;
    qint64 FExtentShp = 0;
    qint64 FLine1 = 0;
    qint64 FLine2 = 0;
    std::unique_ptr<TGisVectorLayer> FWorldLayer;
    std::unique_ptr<TGisVectorLayer> FPaintLayer;
    bool FNeedUpdate = false;
    QPointF FCenterPoint;
};
