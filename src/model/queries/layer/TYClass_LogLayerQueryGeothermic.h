// How a log shows a geothermic layer-query operation: per layer, per depth
// interval or as one log down to an end depth; with the run-time depth
// intervals (TGeothermicIntervall) the geothermal calculation fills.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Quarvo.h"

enum TLayerQueryGeothermicDisplay : quint8 { lqgtd_Layers = 0, lqgtd_Intervalls = 1, lqgtd_SingleLog = 2 };
enum TLayerQueryGeothermicText : quint8 { lqgtv_specific = 0, lqgtv_sum = 1 };

// One depth interval HG (top) .. LG (bottom) with what the boreholes gave
// it. MinDepth and MaxDepth bound the part covered so far; a new interval
// has MinDepth at its bottom and MaxDepth at its top, so nothing counts as
// covered.
class TGeothermicIntervall : public TObject {
public:
    static QuarvoPtr<TGeothermicIntervall> Create(double AHG, double ALG)
    {
        return QuarvoPtr<TGeothermicIntervall>(new TGeothermicIntervall(AHG, ALG));
    }
    double HG = 0;
    double LG = 0;
    double SummeEntzug = 0;
    double SummeMaecht = 0;
    bool HasErrors = false;
    double MinDepth = 0;
    double MaxDepth = 0;
    int ObjectCount = 0;
    int MaxDistance = 0;

    bool Complete() const { return MinDepth <= HG && MaxDepth >= LG; }

protected:
    TGeothermicIntervall(double AHG, double ALG) : HG(AHG), LG(ALG), MinDepth(ALG), MaxDepth(AHG) {}
};

// Intervalls: the interval bottoms, comma-separated.
#define TYClass_LogLayerQueryGeothermic_ITEMS(X)                                                             \
    X(ENUM, 1, TY_PropertyByte, TLayerQueryGeothermicDisplay, GeothermicDisplay, SetGeothermicDisplay,       \
      "GeothermicDisplay")                                                                                   \
    X(VALUE, 2, TY_PropertyString, String, Intervalls, SetIntervalls, "Intervalls")                          \
    X(VALUE, 3, TY_PropertyReal, Real, EndDepth, SetEndDepth, "EndDepth")                                    \
    X(ENUM, 4, TY_PropertyByte, TLayerQueryGeothermicText, GeothermicText, SetGeothermicText,                \
      "GeothermicText")                                                                                      \
    X(VALUE, 5, TY_PropertyByte, Boolean, IgnoreUnknownLayers, SetIgnoreUnknownLayers, "IgnoreUnknownLayers")

class TYClass_LogLayerQueryGeothermic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogLayerQueryGeothermic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogLayerQueryGeothermic)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 311; }
    qint32 GetHelpClassID(int ReferenzType) const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    // Builds CalcIntervalls anew; true when there is at least one interval.
    bool PrepareIntervalls();
    // Whether a borehole covering Top..Bottom can still add to an interval:
    // the range overlaps an uncovered part of one.
    bool IsHelpFullObject(double Top, double Bottom) const;

    // Run time, owned.
    TQuarvoObjectCollectionBase<TGeothermicIntervall> CalcIntervalls;
};
