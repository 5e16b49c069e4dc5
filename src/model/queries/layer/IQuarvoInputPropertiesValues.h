// The current values of the input properties of the geotechnical analyses,
// as the geothermal formulas of a layer query name them. The analyses
// implement it; a run without values leaves such names in the formula, so
// that it does not calculate.
#pragma once

#include <QString>

class IQuarvoInputPropertiesValues {
public:
    virtual ~IQuarvoInputPropertiesValues() = default;
    // The formula with every parameter name the values know replaced by its
    // current value.
    virtual void ReplaceFormelParams(const QString& Formula, QString& Result) const = 0;
};
