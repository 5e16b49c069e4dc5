// The map information of a map document: made by the archive's document
// item for the map layout of the element that shows the map, filled by the
// map subsystem. The element asks it where the map goes on the page, what
// part of the map shows, at which scale, and what the layout draws around
// it (north arrow, scale bar, legend).
#pragma once

#include "foundation/helpers/Ext_math.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"

#include <QSize>

class TADC_RUZAMapInfo {
public:
    virtual ~TADC_RUZAMapInfo() = default;
    // The part of the map shown (map units).
    virtual TGisExtent DisplayExtent() const = 0;
    // The scale denominator of the map as it is drawn.
    virtual double MapScale() const = 0;
    // MapLayoutRect from the host element's world rectangle (page units).
    virtual void RecalcMapLayoutRect(const TIntRect& ElementRect) = 0;
    // The element size (page units) that shows the map at NewScale.
    virtual QSize CalculateScaleSize(double NewScale) const = 0;
    virtual bool GetDrawNorthArrow() const = 0;
    virtual bool GetDrawScalebar() const = 0;
    virtual qint32 GetScalebarWidth() const = 0;
    virtual bool GetDrawLegend() const = 0;
    // The legend's place on the page (page units).
    virtual qint32 GetLegendXPos() const = 0;
    virtual qint32 GetLegendYPos() const = 0;
    virtual qint32 GetLegendXWide() const = 0;
    // The units of the printed map and its coordinate system.
    virtual qint32 GetPRINT_MapUnits() const = 0;
    virtual qint32 GetPRINT_MapEPSG() const = 0;

    // Where the map is drawn on the page (page units).
    TIntRect MapLayoutRect;
    // The whole map as the print would show it (map units).
    TGisExtent PrintExtent;
    // The map draws from its screen buffer (screen and HTML output only).
    bool UseScreenBuffer = false;
};
