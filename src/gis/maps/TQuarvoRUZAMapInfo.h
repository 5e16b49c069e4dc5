// The map information of a map document on a graphic page: what part of the
// map the layout's extent rules show, at which scale, where the map, the
// legend and the scale bar go on the page, and the rotation of the map. The
// document item that shows a map owns one (CreateRUZAMapInfo, which the
// maps install for the graphic side); the map fills in its print extent,
// units and system when it is prepared for the item.
#pragma once

#include "gis/maps/TYClass_RUZA_MapLegend.h"
#include "graphics/document/element/TADC_RUZAMapInfo.h"

#include <QPointF>

#include <memory>

class TGisLayerStack;
class TQuarvoRUZAOverlayHelper;
class TYClass_RUZA_Map;

class TQuarvoRUZAMapInfo : public TADC_RUZAMapInfo {
public:
    explicit TQuarvoRUZAMapInfo(IQuarvoRUZAMapLayout* Layout = nullptr);
    ~TQuarvoRUZAMapInfo() override;

    void ConnectLayout(IQuarvoRUZAMapLayout* Layout) { FLayout = Layout; }
    IQuarvoRUZAMapLayout* RUZA_MapLayout() const { return FLayout; }
    // The map tells its print extent, units and system.
    void ConnectMap(TYClass_RUZA_Map* Map);
    TYClass_RUZA_Map* Map() const { return FMap; }

    // 1. a proper user extent, rounded; 2. a proper user-centre extent as it
    // is; 3. the print extent, rounded.
    TGisExtent DisplayExtent() const override;
    // Ground metres per metre of paper over the layout rectangle (page units
    // of a tenth of a millimetre), the larger of the two axes since the map
    // is centred at its own aspect; degrees count as metres at the centre's
    // latitude. 0 for an empty rectangle or extent.
    double MapScale() const override;
    void RecalcMapLayoutRect(const TIntRect& ElementRect) override { MapLayoutRect = ElementRect; }
    // The display extent at 1:NewScale; the current size for a scale of 0.
    QSize CalculateScaleSize(double NewScale) const override;
    bool GetDrawNorthArrow() const override;
    bool GetDrawScalebar() const override;
    qint32 GetScalebarWidth() const override;
    bool GetDrawLegend() const override;
    qint32 GetLegendXPos() const override;
    qint32 GetLegendYPos() const override;
    qint32 GetLegendXWide() const override;
    qint32 GetPRINT_MapUnits() const override;
    qint32 GetPRINT_MapEPSG() const override { return FMapEPSG; }
    bool GetRoundMapLimits() const override;
    double GetRoundStep() const override;

    QString PrintMapUnits() const { return FMapUnits; }
    void SetPrintMap(const QString& Units, qint32 EPSG);
    // The map's rotation in the canvas viewport's sense (degrees; the map
    // turns as the north arrow does) and the point it turns about.
    double RotationAngle() const;
    QPointF RotationPoint() const;
    // The map was drawn: the legend, when the layout shows one, is rebuilt
    // from the drawn layers at the drawn scale and connected to the
    // layout's legend settings.
    // The overlays of the map's mini layouts go to the layout's overlay
    // manager: its objects (those it was stored with, else all in view) at
    // the drawn resolution (96 in a print preview).
    void MapDrawn(TGisLayerStack& Layers, double Scale, int PixelsPerInch);
    TQuarvoRUZALegend& Legend() { return FLegend; }
    // The map's overlay control while the map has one (owned).
    TQuarvoRUZAOverlayHelper* OverlayHelper() const { return FOverlayHelper.get(); }

private:
    IQuarvoRUZAMapLayout* FLayout = nullptr;
    TYClass_RUZA_Map* FMap = nullptr;
    QString FMapUnits;
    qint32 FMapEPSG = 0;
    TQuarvoRUZALegend FLegend;
    std::shared_ptr<TQuarvoRUZAOverlayHelper> FOverlayHelper;
};

// The map information for a map document shown by a layout's element (the
// archive's item owns it).
std::unique_ptr<TADC_RUZAMapInfo> CreateRUZAMapInfo(IQuarvoRUZAMapLayout* Layout);
