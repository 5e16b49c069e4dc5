// The scales that the page variables of a layout show: the main cross
// section offers its horizontal and vertical scale, the main site plan its
// map scale (both classes come with the section and site-plan libraries).
#pragma once

#include <QtGlobal>

class IQuarvoSectionScales {
public:
    virtual ~IQuarvoSectionScales() = default;
    virtual double HorizontalScale() const = 0;
    // The scale denominator of the section's scale parameters.
    virtual quint32 VerticalScale() const = 0;
};

class IQuarvoSitePlanScale {
public:
    virtual ~IQuarvoSitePlanScale() = default;
    virtual double MapScale() const = 0;
};
