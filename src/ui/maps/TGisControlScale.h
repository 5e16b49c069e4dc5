// The scale control: a bar of a round length in the view's units over the
// map, bound to a map view, redrawn when its extent changes; and the routine
// that places it at the lower right of the map window and of the geometry
// editor.
#pragma once

#include "gis/maps/TYClass_RUZA_Behavior.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class TGisMapView;

// The stored values of the geometry editor's scale units (its
// GeoScaleUnitMetric and GeoScaleUnitUSCustomary) and the units they mean.
inline constexpr int ScaleUnitStoredMetric = 904201;
inline constexpr int ScaleUnitStoredUSCustomary = 904202;
// Metric for 904201, imperial for 904202, the map's own units for any
// other value.
TScaleUnitOptionEnum ScaleUnitsOfStoredValue(int Value);
// 904201 for metric, 904202 for imperial, 0 for the map's own units.
int StoredValueOfScaleUnits(TScaleUnitOptionEnum Units);

class TGisControlScale : public QWidget {
    Q_OBJECT
public:
    explicit TGisControlScale(QWidget* Parent = nullptr);

    void SetMapView(TGisMapView* View);
    TGisMapView* MapView() const { return FView; }
    TScaleUnitOptionEnum Units() const { return FUnits; }
    void SetUnits(TScaleUnitOptionEnum Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value);
    // Keeps its distances to the owner's right and bottom edges when the
    // owner is resized (the anchors right and bottom).
    void AnchorRightBottom();

    // The bar's length in the view's map units and its caption ("200 m",
    // "5 km", "1 mi") for the current extent; 0 and empty for a view
    // without an extent.
    double BarMapUnits() const;
    QString BarText() const;
    // The bar's width in pixels for BarMapUnits.
    int BarPixels() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The bar in metres (or feet, or map units) and the unit's text.
    void Compute(double& Length, double& MapUnits, QString& Text) const;

    QPointer<TGisMapView> FView;
    TScaleUnitOptionEnum FUnits = suo_UseMetric;
    QColor FColor = Qt::white;
    bool FAnchored = false;
    int FRightGap = 0;
    int FBottomGap = 0;
};

class TCreateControlScale {
public:
    // The control "GIS_ControlScale1" in the owner: 300 x 20 pixels, 30
    // pixels from the right (left = width - 330) and its top 50 above the
    // bottom edge, anchored there,
    // metric, white, transparent, bound to the view and visible.
    static TGisControlScale* PrepareControlScale(QWidget* AOwner, TGisMapView* AViewer);
};
