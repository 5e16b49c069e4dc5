// The system-wide grain-size catalogue: sieve sets, Koehn sieve sets,
// hydrometers, dispersing agents, soil classification rules, curve-area sets
// and sets of default hydrometer reading times, loaded once from
// "GrainConf.yxc" in the CONFIG folder. Analyses copy what they choose, so a
// later change of the catalogue changes no stored analysis.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"

class TYClass_Record;

#define TYClass_GrainConfFilter_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyByte, Byte, FilterNumber, SetFilterNumber, "FilterNumber")                        \
    X(VALUE, 2, TY_PropertyReal, Real, FilterDiameter, SetFilterDiameter, "FilterDiameter")

class TYClass_GrainConfFilter : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfFilter, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfFilter)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    TY_Variant GetSortValue() const override;
};

#define TYClass_GrainConfFilters_ITEMS(X) X(COLLECTION, TYClass_GrainConfFilter, "Filters")

class TYClass_GrainConfFilters : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfFilters, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfFilters)
public:
    void InitProperties() override;
    // An empty list gets one sieve.
    void AfterCreateOrLoad() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_GrainConfFilter* FilterAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfFilter>(Index);
    }
    TYClass_GrainConfFilter* AddFilter(double ADiameter);
    // In stored order, every sieve whose diameter equals that of the last
    // kept one is removed (the first is compared with -1).
    void RemoveDuplicates();
};

#define TYClass_GrainConfFilterSet_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, FilterSetName, SetFilterSetName, "FilterSetName")                 \
    X(CHILD, 2, TYClass_GrainConfFilters, Filters, "Filters")

class TYClass_GrainConfFilterSet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfFilterSet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfFilterSet)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    // A name is required (1643).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_GrainConfFilterSets_ITEMS(X) X(COLLECTION, TYClass_GrainConfFilterSet, "FilterSets")

class TYClass_GrainConfFilterSets : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfFilterSets, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfFilterSets)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // "Sieving sets", or "Koehn sieve sets" as the configuration's KoehnSets.
    QString GetUserClassName() const override;
    TYClass_GrainConfFilterSet* SetAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfFilterSet>(Index);
    }
};

#define TYClass_GrainConfAreometer_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyReal, Real, HeightScale, SetHeightScale, "HeightScale")                           \
    X(VALUE, 2, TY_PropertyReal, Real, Volume, SetVolume, "Volume")                                          \
    X(VALUE, 3, TY_PropertyReal, Real, CrossSectionSurface, SetCrossSectionSurface, "CrossSectionSurface")   \
    X(VALUE, 4, TY_PropertyReal, Real, HeightBody, SetHeightBody, "HeightBody")                              \
    X(VALUE, 5, TY_PropertyReal, Real, MenKorr, SetMenKorr, "MenKorr")                                       \
    X(VALUE, 6, TY_PropertyReal, Real, AreoKorr, SetAreoKorr, "AreoKorr")                                    \
    X(VALUE, 7, TY_PropertyReal, Real, FullKorr, SetFullKorr, "FullKorr")                                    \
    X(VALUE, 8, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 9, TY_PropertyReal, Real, Scale, SetScale, "Scale")                                             \
    X(VALUE, 10, TY_PropertyReal, Real, Height1, SetHeight1, "Height1")                                      \
    X(VALUE, 11, TY_PropertyReal, Real, Height2, SetHeight2, "Height2")                                      \
    X(VALUE, 12, TY_PropertyReal, Real, Height3, SetHeight3, "Height3")                                      \
    X(VALUE, 13, TY_PropertyReal, Real, Height4, SetHeight4, "Height4")                                      \
    X(VALUE, 14, TY_PropertyReal, Real, Height5, SetHeight5, "Height5")                                      \
    X(VALUE, 15, TY_PropertyReal, Real, Height6, SetHeight6, "Height6")                                      \
    X(VALUE, 16, TY_PropertyReal, Real, Height7, SetHeight7, "Height7")                                      \
    X(VALUE, 17, TY_PropertyReal, Real, Height8, SetHeight8, "Height8")

// A hydrometer: scale length, bulb volume and height (cm, cm3), the cross-
// section of the cylinder (cm2), the reading corrections and the scale range
// Height1 to Height8 (densities or reading units).
class TYClass_GrainConfAreometer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfAreometer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfAreometer)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    // Only inside the configuration: the dimensions (5791), a name (1643)
    // and a range (5692).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_GrainConfAreometers_ITEMS(X) X(COLLECTION, TYClass_GrainConfAreometer, "Areometers")

class TYClass_GrainConfAreometers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfAreometers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfAreometers)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_GrainConfAreometer* AreometerAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfAreometer>(Index);
    }
};

#define TYClass_GrainConfDispersion_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, Toughness, SetToughness, "Toughness")                             \
    X(VALUE, 3, TY_PropertyString, String, Density, SetDensity, "Density")

// A dispersing agent: formulas of the temperature "$T$" (degrees C) for the
// viscosity in Pa s and the density in g/cm3.
class TYClass_GrainConfDispersion : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfDispersion, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfDispersion)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    // Only inside the configuration: a name (1643), formulas that evaluate
    // at 20 degrees C (5466, 5467). A viscosity at 20 degrees C outside
    // 0.5 to 2 mPa s (a formula in mPa s gives diameters 31.6 times too
    // large) is answered as valid with the warning in ErrorExtInfo.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // A formula with every "$T$" (any case) replaced by AT (12 significant
    // digits, "."), evaluated; false when it does not evaluate.
    static bool EvaluateAt(const QString& AFormula, double AT, double& AValue);
    // The viscosity warning of ClassIsValid, empty when there is none.
    QString ViscosityWarning() const;
};

#define TYClass_GrainConfDispersions_ITEMS(X) X(COLLECTION, TYClass_GrainConfDispersion, "Dispersions")

class TYClass_GrainConfDispersions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfDispersions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfDispersions)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_GrainConfDispersion* DispersionAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfDispersion>(Index);
    }
};

#define TYClass_GrainConfIdentRange_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyReal, Real, FromV, SetFromV, "FromV")                                             \
    X(VALUE, 2, TY_PropertyReal, Real, ToV, SetToV, "ToV")                                                   \
    X(VALUE, 3, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 4, TY_PropertyString, String, NameShort, SetNameShort, "NameShort")

class TYClass_GrainConfIdentRange : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfIdentRange, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfIdentRange)
public:
    void InitProperties() override;
};

#define TYClass_GrainConfIdentRanges_ITEMS(X) X(COLLECTION, TYClass_GrainConfIdentRange, "Ranges")

class TYClass_GrainConfIdentRanges : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfIdentRanges, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfIdentRanges)
public:
    void InitProperties() override;
    // An empty list gets one range: "T" up to 0.002 mm.
    void AfterCreateOrLoad() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_GrainConfIdentRange* RangeAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfIdentRange>(Index);
    }
    TYClass_GrainConfIdentRange* AddRange(double AFrom, double ATo, const QString& AShort,
                                          const QString& AName = QString());
};

#define TYClass_GrainConfIdent_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD, 2, TYClass_GrainConfIdentRanges, GrainConfIdentRanges, "GrainConfIdentRanges")                  \
    X(VALUE, 3, TY_PropertyInt32, Int32, UpperValue, SetUpperValue, "UpperValue")                            \
    X(VALUE, 4, TY_PropertyString, String, UpperSign, SetUpperSign, "UpperSign")                             \
    X(VALUE, 5, TY_PropertyInt32, Int32, LowerValue, SetLowerValue, "LowerValue")                            \
    X(VALUE, 6, TY_PropertyString, String, LowerSign, SetLowerSign, "LowerSign")

// A soil classification rule: fraction ranges (mm) with their short names,
// and the signs written for shares below or above the two limits.
class TYClass_GrainConfIdent : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfIdent, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfIdent)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    // Only below a grain configuration: a name (1643), then every range in
    // order (the last failure's message stays): 5339, 5341, 5340.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_GrainConfIdents_ITEMS(X) X(COLLECTION, TYClass_GrainConfIdent, "Idents")

class TYClass_GrainConfIdents : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfIdents, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfIdents)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_GrainConfIdent* IdentAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfIdent>(Index);
    }
};

#define TYClass_GrainConfCurvesAreas_ITEMS(X) X(COLLECTION, TYClass_GrainConfCurveAreas, "CurvesAreas")

class TYClass_GrainConfCurvesAreas : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfCurvesAreas, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfCurvesAreas)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_GrainConfCurveAreas* CurveAreasAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfCurveAreas>(Index);
    }
};

#define TYClass_GrainConfAreometerDefaultTime_ITEMS(X)                                                       \
    X(VALUE, 1, TY_PropertyInt32, Int32, Days, SetDays, "Days")                                              \
    X(VALUE, 2, TY_PropertyInt32, Int32, Hours, SetHours, "Hours")                                           \
    X(VALUE, 3, TY_PropertyInt32, Int32, Minutes, SetMinutes, "Minutes")                                     \
    X(VALUE, 4, TY_PropertyInt32, Int32, Seconds, SetSeconds, "Seconds")

class TYClass_GrainConfAreometerDefaultTime : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfAreometerDefaultTime, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfAreometerDefaultTime)
public:
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    TY_Variant GetSortValue() const override;
    qint64 MakeSeconds() const;
    double ToDateTime() const { return double(MakeSeconds()) / 86400.0; }
    // The editing grid's row: columns 0-3 days, hours, minutes, seconds;
    // column 4 the date-time value.
    void CollectionItemToRecord(TYClass_Record& ARecord) const;
    // Hours above 23 become 23, minutes and seconds above 59 become 59, and
    // the row gets the values back with the new date-time value.
    void UpdateFromRecord(TYClass_Record& ARecord);
    // Run time: set at creation and by UpdateFromRecord.
    double DateTimeValue = 0;
};

#define TYClass_GrainConfAreometerDefaultTimes_ITEMS(X)                                                      \
    X(COLLECTION, TYClass_GrainConfAreometerDefaultTime, "Times")

class TYClass_GrainConfAreometerDefaultTimes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfAreometerDefaultTimes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfAreometerDefaultTimes)
public:
    void InitProperties() override;
    // An empty list gets one time.
    void AfterCreateOrLoad() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_GrainConfAreometerDefaultTime* TimeAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfAreometerDefaultTime>(Index);
    }
    TYClass_GrainConfAreometerDefaultTime* AddTime(int ADays, int AHours, int AMinutes, int ASeconds);
};

#define TYClass_GrainConfAreometerDefaultTimesSet_ITEMS(X)                                                   \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyByte, Byte, IsDefault, SetIsDefault, "IsDefault")                                 \
    X(CHILD, 3, TYClass_GrainConfAreometerDefaultTimes, GrainConfAreometerDefaultTimes,                      \
      "GrainConfAreometerDefaultTimes")

class TYClass_GrainConfAreometerDefaultTimesSet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfAreometerDefaultTimesSet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfAreometerDefaultTimesSet)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    // The times must not go back (5446).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_GrainConfAreometerDefaultTimesSets_ITEMS(X)                                                  \
    X(COLLECTION, TYClass_GrainConfAreometerDefaultTimesSet, "Sets")

class TYClass_GrainConfAreometerDefaultTimesSets : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainConfAreometerDefaultTimesSets, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfAreometerDefaultTimesSets)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    // Sets without a default get the first as default; always valid.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    TYClass_GrainConfAreometerDefaultTimesSet* SetAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainConfAreometerDefaultTimesSet>(Index);
    }
    // The first set with IsDefault 1, or null.
    TYClass_GrainConfAreometerDefaultTimesSet* GetDefaultSet() const;
    // IsDefault 1 for the set at AIndex, 0 for all others.
    void SetDefaultSet(int AIndex);
};

#define TYClass_GrainConfiguration_ITEMS(X)                                                                  \
    X(CHILD_AT, 1, TYClass_GrainConfFilterSets, 4, FilterSets, "FilterSets")                                 \
    X(CHILD_AT, 2, TYClass_GrainConfAreometers, 1, Areometers, "Areometers")                                 \
    X(CHILD_AT, 3, TYClass_GrainConfDispersions, 3, Dispersions, "Dispersions")                              \
    X(CHILD_AT, 4, TYClass_GrainConfIdents, 6, Idents, "Idents")                                             \
    X(CHILD_AT, 5, TYClass_GrainConfCurvesAreas, 7, CurvesAreas, "CurvesAreas")                              \
    X(CHILD_AT, 6, TYClass_GrainConfFilterSets, 5, KoehnSets, "KoehnSets")                                   \
    X(CHILD_AT, 7, TYClass_GrainConfAreometerDefaultTimesSets, 2, AreometerDefaultTimesSets,                 \
      "AreometerDefaultTimesSets")

class TYClass_GrainConfiguration : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_GrainConfiguration, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainConfiguration)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    // The grain configuration identifier "QUARVO-GRAINCONFIG" 1.0, or none
    // (a header-less file) for the first save after a legacy load; the
    // call resets that state.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A stream with the header is checked (another identifier or a newer
    // version raises, nothing changed); one without is a legacy stream with
    // 8-bit strings in the system code page. A failing load changes nothing.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Once: loads the configured file when it exists; a missing file leaves
    // the catalogue empty and is no error. AFileName empty: the system
    // configuration's grain configuration file.
    void LoadConfigFile(const QString& AFileName = QString());

    // Run time.
    bool LoadedFromFile = false;
    mutable bool WithOutStreamVersion = false;
    // The soil-group boundaries the analyses use by default: false follows
    // the DIN 18196 table, true the older boundaries (F < 5 coarse, gravel
    // from 40 % above 2 mm, wL 35 medium, "OU"/"OT" below the A-line).
    bool DIN18196OldBoundaries = false;
};

// The global catalogue, created on first use and freed at shutdown.
TYClass_GrainConfiguration* QuarvoGrainConfiguration();
void FreeQuarvoGrainConfiguration();
