// The characteristic values of a grading curve: d10 to d90 read off the
// curve scaled to integers, U and C, kf after Hazen, Beyer (two forms),
// Seelheim and USBR with their ranges of validity, the grain index, the
// soil name of a classification rule and the DIN 18196 soil group; the
// chart setup the computations read and the add-on results of an analysis.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/grainsize/TYClass_GrainFilterAnalysis.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class TYClass_GrainConfIdent;
class TYClass_GrainConfCurveAreas;
class TYClass_GrainMain;
class TYClass_PolyCurve;

// One point of a curve scaled to integers: x = trunc(d x s), y = trunc(p x s).
struct TGrainScaledPoint {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};

#define TYClass_GrainChartSetup_ITEMS(X)                                                                     \
    X(CHILD, 1, TYClass_GrainConfIdent, Ident, "Ident")                                                      \
    X(VALUE, 2, TY_PropertyByte, Byte, ShowCurveAreas, SetShowCurveAreas, "ShowCurveAreas")                  \
    X(CHILD, 3, TYClass_GrainConfCurveAreas, CurveAreas, "CurveAreas")                                       \
    X(VALUE, 5, TY_PropertyByte, Byte, Quality, SetQuality, "Quality")                                       \
    X(CHILD, 6, TYClass_PolyCurve, PolyCurve, "PolyCurve")                                                   \
    X(VALUE, 7, TY_PropertyByte, Byte, StorageTypeBeyer, SetStorageTypeBeyer, "StorageTypeBeyer")

class TYClass_GrainChartSetup : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainChartSetup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainChartSetup)
public:
    // No clipboard format: nothing is copied or pasted.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override
    {
        Q_UNUSED(ClipboardClass);
        ClipboardInfo = TTY_ClipboardInfo();
    }
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 7777;
    }
    // The interpolation type (0 linear, 1 spline, 2 Bezier) and its quality.
    qint32 InterpolType() const;
    qint32 SplineQuality() const;
};

// Which soil-group boundaries CalcDIN18196 applies.
enum class TGrainDINBoundaries : quint8 {
    Standard,   // the table of DIN 18196: F <= 5 coarse, gravel above 40 % > 2 mm, wL <= 35 low
    Old,        // the older rule: F < 5 coarse, gravel from 40 %, wL < 35 low, "OU"/"OT" below the A-line
    Configured  // the grain configuration's choice (Standard unless it asks for Old)
};

class TYClass_GrainCalcs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainCalcs, TY_Quarvo)
public:
    // The collected curve (diameter mm, passing %), in the order added.
    struct TValue {
        double Diameter = 0;
        double Passing = 0;
    };
    void AddValue(double ADiameter, double APassing)
    {
        FValues.push_back({ADiameter, APassing});
        FScaledValid = false;
    }
    void ClearValues()
    {
        FValues.clear();
        FScaledValid = false;
    }
    const std::vector<TValue>& Values() const { return FValues; }
    int ValueCount() const { return int(FValues.size()); }

    // The settings the computations read; without a chart setup: q = 6,
    // linear, Beyer compactness type 1.
    void UseSetup(const TYClass_GrainChartSetup* ASetup);

    // Every collected value scaled with s = trunc(10^q); empty for q > 6
    // (the integers would not hold 100 % and the diameters).
    static std::vector<TGrainScaledPoint> BuildScaledCurve(const std::vector<TValue>& AValues, int AQuality);
    // The diameter at the passing AY (GetValueX) and the passing at the
    // diameter AX (GetValueY) of the scaled curve: 0 outside the curve.
    double GetValueX(double AY) const;
    double GetValueY(double AX) const;
    double D(double APercent) const { return GetValueX(APercent); }

    double CalcU() const;
    double CalcC();
    QString CalcKfHazen() const;
    QString CalcKfBeyer() const;
    QString CalcKfBeyerLagerung() const;
    double CalcKfSeelheim() const;
    double CalcKfUSBR() const;
    double CalcFg() const;
    QString CalcKeyNumber() const;
    QString CalcKeyName(const TYClass_GrainConfIdent& ARule) const;
    // The soil group from the curve and wP, wL (%). An empty curve, a fine
    // soil without wL or wP, and a curve that starts above 0.063 mm with an
    // upper bound of the fines of 5 % or more give an empty group.
    QString CalcDIN18196(double AWP, double AWL,
                         TGrainDINBoundaries ABoundaries = TGrainDINBoundaries::Configured) const;
    // All result texts.
    void CalculateGrainParams();
    // The grading-curve macros ("$%GRAIN_U$" ...) of the text replaced.
    QString GetReportparams(const QString& AText);
    // The same for a list of legend texts.
    void CalculateLegendMacros(QStringList& ALegendTexts);
    // The replacement of the computed texts (CalculateGrainParams first).
    QString ReplaceMacros(const QString& AText) const;

    // Result texts.
    QString m_KeyNumber, m_U, m_C, m_Hazen, m_Seelheim, m_Beyer, m_BeyerLagerung, m_USBR;
    QString m_d10, m_d30, m_d50, m_d60, m_d90;

private:
    std::vector<TValue> FValues;
    int FQuality = 6;
    int FInterpolType = 0;
    int FSplineQuality = 10;
    int FStorageTypeBeyer = 1;
    double ReadCurve(double ATarget, bool AFindX) const;
    // The scaled curve of the collected values and the quality it was made
    // with, kept until the values or the quality change; every reading works
    // on a copy of it, so each reads exactly the curve it would build.
    mutable std::vector<TGrainScaledPoint> FScaled;
    mutable std::vector<TGrainScaledPoint> FScratch;
    mutable bool FScaledValid = false;
    mutable int FScaledQuality = -1;
};

#define TYClass_GrainAddon_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Bohrverfahren, SetBohrverfahren, "Bohrverfahren")                 \
    X(VALUE, 2, TY_PropertyString, String, Entnahmewerkzeug, SetEntnahmewerkzeug, "Entnahmewerkzeug")        \
    X(VALUE, 3, TY_PropertyReal, Real, Dg, SetDg, "Dg")                                                      \
    X(VALUE, 4, TY_PropertyReal, Real, Fg, SetFg, "Fg")                                                      \
    X(VALUE, 5, TY_PropertyReal, Real, Ds, SetDs, "Ds")                                                      \
    X(VALUE, 6, TY_PropertyString, String, Korngrp, SetKorngrp, "Korngrp")                                   \
    X(VALUE, 7, TY_PropertyReal, Real, Flow, SetFlow, "Flow")                                                \
    X(VALUE, 8, TY_PropertyReal, Real, Roll, SetRoll, "Roll")                                                \
    X(VALUE, 9, TY_PropertyString, String, DIN18196, SetDIN18196, "DIN18196")

class TYClass_GrainAddon : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainAddon, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainAddon)
public:
    // No clipboard format: nothing is copied or pasted.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override
    {
        Q_UNUSED(ClipboardClass);
        ClipboardInfo = TTY_ClipboardInfo();
    }
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 7782;
    }
    TYClass_GrainMain* OwnerMain() const;
    // Dg of the sieve analysis (AQuestion answers 5682), written only when
    // greater than 0.
    void CalcDg(const TGrainDgQuestion& AQuestion = {});
    void CalcFg();
    void CalcDIN18196();
};

#define TYClass_GrainCalculation_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyInt32, Int32, Code, SetCode, "Code")                                              \
    X(VALUE, 2, TY_PropertyReal, Real, U, SetU, "U")

// Registered for stored data; nothing computes with it.
class TYClass_GrainCalculation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GrainCalculation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GrainCalculation)
public:
    void InitProperties() override;
};
