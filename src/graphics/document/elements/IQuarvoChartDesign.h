// What the frames of a chart's designs (user texts, user symbols, user
// polylines) need of the chart element above them: whether designs may be
// placed in axis values, and the conversions between fractions of the
// diagram area and axis values. The chart element implements it; until
// the charts exist, tests give a chart with linear axes.
#pragma once

class TYClass_PolyPoints;

class IQuarvoChartDesign {
public:
    virtual ~IQuarvoChartDesign() = default;
    // The chart type's number as the chart stores it.
    virtual int ChartType() const = 0;
    virtual bool AllowAbsoluteDesigns() const = 0;
    // A fraction of the diagram area (0 left or bottom, 1 right or top) as
    // an axis value.
    virtual double GetDesignPolyPointX(double Fraction) const = 0;
    virtual double GetDesignPolyPointY(double Fraction) const = 0;
    // An axis value as a fraction of the diagram area.
    virtual double GetDesignPolyPointNormX(double Value) const = 0;
    virtual double GetDesignPolyPointNormY(double Value) const = 0;
    // Every point from axis values to fractions, and back.
    virtual void NormierePolyPoints(TYClass_PolyPoints& Points) const = 0;
    virtual void ReNormierePolyPoints(TYClass_PolyPoints& Points) const = 0;
};

// What the text label frame needs of a chart's text label option: which
// font parts apply to the chart's first text option.
class IQuarvoTextDrawOption {
public:
    virtual ~IQuarvoTextDrawOption() = default;
    // The first text option of an XY, time-line, grain-size or Schoeller chart.
    virtual bool ShowVertAlignFrame() const = 0;
    // The first text option of a circle chart.
    virtual bool ShowHorAlignOpaqueFrame() const = 0;
};
