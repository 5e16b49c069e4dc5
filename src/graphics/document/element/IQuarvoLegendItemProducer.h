// Whatever produces legend items (every graphic element through its
// LEGEND_GetItems, cross sections and site plans themselves): a legend
// element finds its source's items through it.
#pragma once

class TYClass_LegendItems;

class IQuarvoLegendItemProducer {
public:
    static constexpr const char* IID = "3E9D0A57-B1C6-4F28-8D43-F6A20B7E9C35";
    virtual ~IQuarvoLegendItemProducer() = default;
    // The producer's legend items, or null.
    virtual TYClass_LegendItems* GetLegendItems() = 0;
};
