// A set of grain curve areas: the envelope of permitted grain-size curves
// as points (a grain diameter with the lower and the upper passing
// percentage) and the poly curve through them. The grain chart and its
// series store one; the grain-size analysis hands its chosen set to the
// chart.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

class TYClass_PolyCurve;

#define TYClass_GrainConfArea_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyReal, Real, Diameter, SetDiameter, "Diameter")                                    \
    X(VALUE, 2, TY_PropertyReal, Real, FromA, SetFromA, "FromA")                                             \
    X(VALUE, 3, TY_PropertyReal, Real, ToA, SetToA, "ToA")

// One point of the envelope: at a diameter (mm) the band from FromA to ToA (%).
class TYClass_GrainConfArea : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfArea, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfArea)
public:
    void InitProperties() override;
    // Sorted by the diameter.
    TY_Variant GetSortValue() const override;
};

#define TYClass_GrainConfAreas_ITEMS(X) X(COLLECTION, TYClass_GrainConfArea, "Areas")

class TYClass_GrainConfAreas : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfAreas, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfAreas)
public:
    void InitProperties() override;
    // An empty list gets one point: 63 mm from 0 to 100 %.
    void AfterCreateOrLoad() override;
    // At least one point.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_GrainConfArea* AreaAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfArea>(Index);
    }
};

#define TYClass_GrainConfCurveAreas_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD, 2, TYClass_GrainConfAreas, GrainConfAreas, "GrainConfAreas")                                    \
    X(CHILD, 3, TYClass_PolyCurve, PolyCurve, "PolyCurve")

class TYClass_GrainConfCurveAreas : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfCurveAreas, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfCurveAreas)
public:
    void InitProperties() override;
    // The name, else "Area curves".
    QString GetUserClassName() const override;
    // One point is valid as it is; more are sorted by diameter first (a
    // change the check makes) and need a name (1643).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};
