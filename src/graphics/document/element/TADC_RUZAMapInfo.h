// The map information of a map document: made by the archive's document
// item for the map layout of the element that shows the map, filled by the
// map subsystem. The element asks it where the map goes on the page, what
// part of the map shows, at which scale, and what the layout draws around
// it (north arrow, scale bar, legend).
#pragma once

#include "foundation/helpers/Ext_math.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"

#include <QSize>

#include <cmath>
#include <memory>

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
    // The displayed extent is rounded to whole steps of the layout (on, 1000
    // without a layout).
    virtual bool GetRoundMapLimits() const { return true; }
    virtual double GetRoundStep() const { return 1000; }
    // The minimum rounded down and the maximum up, so that the rounded extent
    // holds the whole map also west of or below 0 (1234 to 5678 shows as
    // 1000 to 6000, -1234 as -2000).
    double CheckRoundExtentMin(double X) const
    {
        return RoundExtentMin(X, GetRoundMapLimits(), GetRoundStep());
    }
    double CheckRoundExtentMax(double X) const
    {
        return RoundExtentMax(X, GetRoundMapLimits(), GetRoundStep());
    }
    static double RoundExtentMin(double X, bool Round, double Step)
    {
        return Round && Step > 0 ? std::floor(X / Step) * Step : X;
    }
    static double RoundExtentMax(double X, bool Round, double Step)
    {
        return Round && Step > 0 ? std::ceil(X / Step) * Step : X;
    }

    // Where the map is drawn on the page (page units).
    TIntRect MapLayoutRect;
    // The whole map as the print would show it (map units).
    TGisExtent PrintExtent;
    // The map draws from its screen buffer (screen and HTML output only).
    bool UseScreenBuffer = false;
};

// The map information a map document's item makes for the layout of the
// element that shows it: the map subsystem installs its maker at its class
// registration; null until then.
using TRUZAMapInfoMaker = std::unique_ptr<TADC_RUZAMapInfo> (*)(IQuarvoRUZAMapLayout* Layout);
void SetRUZAMapInfoMaker(TRUZAMapInfoMaker Maker);
// Null while no maker is installed.
std::unique_ptr<TADC_RUZAMapInfo> MakeRUZAMapInfo(IQuarvoRUZAMapLayout* Layout);
