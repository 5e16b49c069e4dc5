// The sedimentation (hydrometer) analysis of the fine fraction after DIN
// 18123: per reading the equivalent grain diameter after Stokes, the passing
// of the sedimentation sample and, in a combined analysis, the passing of
// the whole sample that joins the sieve curve.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

#include <QStringList>

#include <vector>

class TYClass_GrainMain;
class TYClass_GrainConfAreometer;
class TYClass_GrainConfDispersion;
class TYClass_Record;

#define TYClass_GrainAreometer_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyReal, Real, R, SetR, "R")                                                         \
    X(VALUE, 2, TY_PropertyReal, Real, Diameter, SetDiameter, "Diameter")                                    \
    X(VALUE, 3, TY_PropertyDateTime, TDateTime, Time, SetTime, "Time")                                       \
    X(VALUE, 4, TY_PropertyReal, Real, T, SetT, "T")                                                         \
    X(VALUE, 5, TY_PropertyReal, Real, PassPercent, SetPassPercent, "PassPercent")                           \
    X(VALUE, 6, TY_PropertyDateTime, TDateTime, TimeD, SetTimeD, "TimeD")                                    \
    X(VALUE, 7, TY_PropertyReal, Real, PassPercentAll, SetPassPercentAll, "PassPercentAll")                  \
    X(VALUE, 8, TY_PropertyReal, Real, SingleRemainderPercent, SetSingleRemainderPercent,                    \
      "SingleRemainderPercent")

// One reading: R in reading units ((density - 1) x 1000), its clock time,
// the elapsed time in days and the suspension temperature.
class TYClass_GrainAreometer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainAreometer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainAreometer)
public:
    void InitProperties() override;
    // FRho from R.
    void AfterCreateOrLoad() override;
    // The suspension density (R + 1000) / 1000 to three decimals (run time).
    double FRho = 1;
    void UpdateRho();
    // The elapsed time in seconds.
    double Seconds() const { return TimeD() * 86400; }
};

#define TYClass_GrainAreometers_ITEMS(X) X(COLLECTION, TYClass_GrainAreometer, "Areometers")

class TYClass_GrainAreometers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainAreometers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainAreometers)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_GrainAreometer* ReadingAt(int Index) const
    {
        return CollectionItemClass<TYClass_GrainAreometer>(Index);
    }
    TYClass_GrainAreometer* AddReading(double ASeconds, double AR, double AT);
    // Removes every reading whose Time is 0.
    void RemoveNullAremoeters();
};

#define TYClass_GrainAreometerSet_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, AreometerName, SetAreometerName, "AreometerName")                 \
    X(VALUE, 2, TY_PropertyTime, TTime, TimeStart, SetTimeStart, "TimeStart")                                \
    X(CHILD, 3, TYClass_GrainAreometers, Areometers, "Areometers")

class TYClass_GrainAreometerSet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainAreometerSet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainAreometerSet)
public:
    void InitProperties() override;
};

#define TYClass_GrainAlluviumConf_ITEMS(X)                                                                   \
    X(CHILD, 1, TYClass_GrainConfAreometer, GrainConfAreometer, "GrainConfAreometer")                        \
    X(CHILD, 2, TYClass_GrainConfDispersion, GrainConfDispersion, "GrainConfDispersion")

// The analysis's copies of the chosen hydrometer and dispersing agent.
class TYClass_GrainAlluviumConf : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainAlluviumConf, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainAlluviumConf)
public:
    void InitProperties() override;
};

// How the dry mass of the sedimentation sample was determined (editor).
enum TMass : quint8 { dry = 0, wet = 1, drywet = 2, single = 3 };

#define TYClass_GrainAlluviumAnalysis_ITEMS(X)                                                               \
    X(CHILD, 1, TYClass_GrainAreometerSet, AreometerSet, "AreometerSet")                                     \
    X(CHILD, 2, TYClass_GrainAlluviumConf, AlluviumConf, "AlluviumConf")                                     \
    X(ENUM, 3, TY_PropertyByte, TMass, MassType, SetMassType, "MassType")                                    \
    X(VALUE, 4, TY_PropertyByte, Byte, SingleProbe, SetSingleProbe, "SingleProbe")                           \
    X(VALUE, 5, TY_PropertyReal, Real, WetMassCompl1, SetWetMassCompl1, "WetMassCompl1")                     \
    X(VALUE, 6, TY_PropertyReal, Real, Flask1, SetFlask1, "Flask1")                                          \
    X(VALUE, 7, TY_PropertyReal, Real, DryMass1, SetDryMass1, "DryMass1")                                    \
    X(VALUE, 8, TY_PropertyReal, Real, WetMass1, SetWetMass1, "WetMass1")                                    \
    X(VALUE, 9, TY_PropertyReal, Real, Water1, SetWater1, "Water1")                                          \
    X(VALUE, 10, TY_PropertyReal, Real, DryMassCompl2, SetDryMassCompl2, "DryMassCompl2")                    \
    X(VALUE, 11, TY_PropertyReal, Real, Flask2, SetFlask2, "Flask2")                                         \
    X(VALUE, 12, TY_PropertyReal, Real, WetMassCompl3, SetWetMassCompl3, "WetMassCompl3")                    \
    X(VALUE, 13, TY_PropertyReal, Real, Flask3, SetFlask3, "Flask3")                                         \
    X(VALUE, 14, TY_PropertyReal, Real, Mu, SetMu, "Mu")                                                     \
    X(VALUE, 15, TY_PropertyReal, Real, Md, SetMd, "Md")                                                     \
    X(VALUE, 16, TY_PropertyReal, Real, GrainDensity, SetGrainDensity, "GrainDensity")                       \
    X(VALUE, 17, TY_PropertyDateTime, TDateTime, StartTime, SetStartTime, "StartTime")                       \
    X(VALUE, 18, TY_PropertyReal, Real, Cm, SetCm, "Cm")                                                     \
    X(VALUE, 19, TY_PropertyByte, Boolean, EqualDin, SetEqualDin, "EqualDin")

class TYClass_GrainAlluviumAnalysis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainAlluviumAnalysis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainAlluviumAnalysis)
public:
    // No clipboard format: nothing is copied or pasted.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override
    {
        Q_UNUSED(ClipboardClass);
        ClipboardInfo = TTY_ClipboardInfo();
    }
    void InitProperties() override;
    // An empty reading series is filled from the configuration's default
    // reading times (one empty reading without them); a hydrometer without
    // a range gets 0.995 to 1.03.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 7773;
    }
    // Accepts for sievings, empty analyses and Koehn analyses; otherwise the
    // dispersing agent (5465), the hydrometer (5366), the grain density
    // (5333), the dry mass (5430), increasing times (5331) and falling
    // readings (5332) are checked in this order.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    TYClass_GrainAreometers* Readings() const { return AreometerSet()->Areometers(); }
    int ReadingCount() const { return Readings()->Count(); }
    TYClass_GrainAreometer* ReadingAt(int Index) const { return Readings()->ReadingAt(Index); }
    TYClass_GrainConfAreometer* Areometer() const;
    TYClass_GrainConfDispersion* Dispersion() const;
    TYClass_GrainMain* OwnerMain() const;
    bool IsCombined() const;
    bool IsReadyForCalculation() const;

    // The temperature correction 0.00528 T^2 - 0.03133 T - 1.48845, rounded
    // to two decimals with ties away from zero.
    static double Ct(double AT);
    // 100 / Mu x (reading + correction); 0 when Mu is 0.
    double CalcSquare(double AReading, double ACorrection) const;
    // The immersion depth in cm of a corrected reading; NaN (with a note)
    // when the hydrometer's cross-section is 0 or the depth is negative.
    // May reset the hydrometer copy's range (Height1/Height8) from the old
    // 0/8 form to 0.995/1.03; raises 5692 for an empty or reversed range.
    double ImmersionDepth(double ACorrectedReading);
    // The Stokes diameter of a reading in mm (DIN 18123 form); 0 when a
    // formula fails, the density difference is not positive, the depth is 0
    // or not computable, or the time is not positive. May reset the
    // hydrometer copy's range like ImmersionDepth.
    double CalcDiameter(const TYClass_GrainAreometer& AReading);
    // Viscosity (Pa s) and density (g/cm3) of the dispersing agent at AT;
    // false when a formula does not evaluate.
    bool DispersionValues(double AT, double& AEta, double& ARhoW) const;

    // Recomputes every reading into a copy of the series and takes it over
    // only when the whole run succeeded: 5692 leaves the readings as they
    // were. Readings with a time, reading or temperature of 0 or less keep
    // their values.
    void ReCalc();
    // Time = TimeD + StartTime for every reading.
    void ReCalcTime();
    // The editing grid's row of a reading: 0 Time, 1 the whole seconds since
    // StartTime (text), 2 FRho, 3 R, 4 R + FullKorr, 5 Diameter, 6 T, 7 Ct(T),
    // 8 R + FullKorr + Ct(T), 9 PassPercent, 10 PassPercentAll.
    void CollectionItemToRecord(const TYClass_GrainAreometer& AReading, TYClass_Record& ARecord) const;
    // Clamps the reading to the hydrometer's range (and may reset the range
    // copy from 0/8); true when it was inside.
    bool CheckinputAreometerReading(TYClass_GrainAreometer& AReading);

    // The notes of the last ReCalc (a reading that gave no diameter or
    // passing for a reason other than its own input).
    QStringList Problems;

private:
    void ResetOldRange();
    // The dispersing agent's values per temperature during one ReCalc.
    struct TFormulaValues {
        double T, Eta, RhoW;
        bool Valid;
    };
    mutable std::vector<TFormulaValues> FFormulaCache;
    bool FUseFormulaCache = false;
};
