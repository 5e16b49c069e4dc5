// The sieve analysis of a grain-size analysis (also its pre-sieving) and the
// Koehn analysis: the masses retained on a set of sieves turned into
// cumulative and per-fraction percentages, the largest grain, the portion
// weight and the decisive grain size Dg. The sieves stand from the coarsest
// to the finest, the pan (diameter 0) last; every computation relies on it.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

#include <functional>

class TYClass_GrainMain;

#define TYClass_GrainFilter_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyReal, Real, Remainder, SetRemainder, "Remainder")                                 \
    X(VALUE, 2, TY_PropertyReal, Real, RemainderPercent, SetRemainderPercent, "RemainderPercent")            \
    X(VALUE, 3, TY_PropertyReal, Real, Pass, SetPass, "Pass")                                                \
    X(VALUE, 4, TY_PropertyReal, Real, PassPercent, SetPassPercent, "PassPercent")                           \
    X(VALUE, 5, TY_PropertyReal, Real, Diameter, SetDiameter, "Diameter")                                    \
    X(VALUE, 6, TY_PropertyReal, Real, RemainderSum, SetRemainderSum, "RemainderSum")                        \
    X(VALUE, 7, TY_PropertyReal, Real, SingleRemainderPercent, SetSingleRemainderPercent,                    \
      "SingleRemainderPercent")                                                                              \
    X(VALUE, 8, TY_PropertyReal, Real, PassPercentAll, SetPassPercentAll, "PassPercentAll")

// One sieve: its mesh size (0 for the pan), the mass it retained and what
// the analysis computed from it.
class TYClass_GrainFilter : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainFilter, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainFilter)
public:
    void InitProperties() override;
    TY_Variant GetSortValue() const override;
};

#define TYClass_GrainFilters_ITEMS(X) X(COLLECTION, TYClass_GrainFilter, "Filters")

class TYClass_GrainFilters : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainFilters, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainFilters)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_GrainFilter* FilterAt(int Index) const { return CollectionItemClass<TYClass_GrainFilter>(Index); }
    // Appends a sieve of the diameter with the retained mass.
    TYClass_GrainFilter* AddFilter(double ADiameter, double ARemainder = 0);
};

#define TYClass_GrainFilterSet_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, FilterSetName, SetFilterSetName, "FilterSetName")                 \
    X(CHILD, 2, TYClass_GrainFilters, Filters, "Filters")

class TYClass_GrainFilterSet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainFilterSet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainFilterSet)
public:
    void InitProperties() override;
    int FilterCount() const { return Filters()->Count(); }
    TYClass_GrainFilter* FilterAt(int Index) const { return Filters()->FilterAt(Index); }
};

// The question of CalcDg when the sieve set is no doubling series (message
// 5682): true to compute Dg all the same. The editor asks the user; without
// a policy the answer is No.
using TGrainDgQuestion = std::function<bool(const QString& ACaption, const QString& AMessage)>;

#define TYClass_GrainFilterAnalysis_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyReal, Real, NetWeight, SetNetWeight, "NetWeight")                                 \
    X(VALUE, 2, TY_PropertyReal, Real, PortionWeight, SetPortionWeight, "PortionWeight")                     \
    X(CHILD, 3, TYClass_GrainFilterSet, FilterSet, "FilterSet")                                              \
    X(VALUE, 4, TY_PropertyReal, Real, WetWeight, SetWetWeight, "WetWeight")                                 \
    X(VALUE, 5, TY_PropertyReal, Real, WetPercent, SetWetPercent, "WetPercent")                              \
    X(VALUE, 6, TY_PropertyReal, Real, ProbeWeight, SetProbeWeight, "ProbeWeight")                           \
    X(VALUE, 7, TY_PropertyReal, Real, Remainder, SetRemainder, "Remainder")                                 \
    X(VALUE, 8, TY_PropertyReal, Real, Loss, SetLoss, "Loss")                                                \
    X(VALUE, 9, TY_PropertyReal, Real, LargestGrain, SetLargestGrain, "LargestGrain")

class TYClass_GrainFilterAnalysis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainFilterAnalysis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainFilterAnalysis)
public:
    // No clipboard format: nothing is copied or pasted.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override
    {
        Q_UNUSED(ClipboardClass);
        ClipboardInfo = TTY_ClipboardInfo();
    }
    void InitProperties() override;
    // "Sieve analysis" as the main sieving of its analysis, else "Presieve".
    QString GetUserClassName() const override;
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 7771;
    }
    // Residues that are negative or no numbers (5354) and initial or dry
    // weights that are (5353) are refused in every analysis. Otherwise it
    // accepts unless its analysis is a sieving with pre-sieving; then the
    // set must hold sieves (5367), the cumulative residues must not fall
    // (5354) nor end above the initial weight (5353).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    TYClass_GrainFilters* Filters() const { return FilterSet()->Filters(); }
    int FilterCount() const { return FilterSet()->FilterCount(); }
    TYClass_GrainFilter* FilterAt(int Index) const { return FilterSet()->FilterAt(Index); }
    // The analysis this sieving belongs to, or null.
    TYClass_GrainMain* OwnerMain() const;
    // True when it is the pre-sieving of its analysis.
    bool IsPreSieveAnalysis() const;

    // Recomputes every sieve and the totals; the pre-sieving recomputes the
    // main sieving after it. The largest grain starts at 10000 mm on every
    // walk; a dry weight of 0 or less gives 0 percentages throughout.
    void RecalcFilterData();
    // The decisive grain size in mm: the middle of the sieve pair with the
    // largest fraction (the finer one of equal fractions); 0 when it cannot
    // be computed. A set that is no doubling series asks AQuestion (5682).
    double CalcDg(const TGrainDgQuestion& AQuestion = {});
    // Whether the pair (coarser a, finer b) belongs to a doubling series:
    // 1.9 <= a / b <= 2.1 (31.5/16 and 0.125/0.063 included).
    static bool IsSieveSeriesPair(double ACoarser, double AFiner);
};

#define TYClass_GrainKoehnAnalysis_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyReal, Real, NetWeight, SetNetWeight, "NetWeight")                                 \
    X(VALUE, 2, TY_PropertyReal, Real, DispWeight, SetDispWeight, "DispWeight")                              \
    X(CHILD, 3, TYClass_GrainFilterSet, FilterSet, "FilterSet")                                              \
    X(VALUE, 4, TY_PropertyReal, Real, KoehnPercent, SetKoehnPercent, "KoehnPercent")

// The Koehn analysis: the fine fraction sieved on its own Koehn sieve set;
// the percentages refer to its NetWeight.
class TYClass_GrainKoehnAnalysis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainKoehnAnalysis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainKoehnAnalysis)
public:
    // No clipboard format: nothing is copied or pasted.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override
    {
        Q_UNUSED(ClipboardClass);
        ClipboardInfo = TTY_ClipboardInfo();
    }
    void InitProperties() override;
    // A KoehnPercent of 0 becomes 1.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    TYClass_GrainFilters* Filters() const { return FilterSet()->Filters(); }
    int FilterCount() const { return FilterSet()->FilterCount(); }
    TYClass_GrainFilter* FilterAt(int Index) const { return FilterSet()->FilterAt(Index); }
    void Recalc();
};
