// The output scale of depth-scaled elements (borehole logs, sections): the
// scale number with its paper and depth units, an extra factor, the depth
// range, the breaks and the inclination options. Scale parameters stored
// with an old unit factor are converted when they are created or loaded.
#pragma once

#include "core/TY_Quarvo.h"

enum TScaleUnitFactor : quint8 { scuf_cmcm = 0, scuf_cmft = 1, scuf_inft = 2, scuf_mft = 3, scuf_ignore = 4 };
enum TScaleUnit : quint8 { su_cm = 0, su_m = 1, su_in = 2, su_ft = 3 };

// "cm/cm", "cm/ft", "in/ft", "m/ft", empty.
QString ScaleUnitFactorName(TScaleUnitFactor Factor);
// "cm", "m", "in", "ft".
QString ScaleBaseFactorName(TScaleUnit Unit);
// 1, 100, 2.54, 30.48.
double ScaleUnitCentimetres(TScaleUnit Unit);

// The inclination options of the scale: run-time only, no stored members.
#define TYClass_ScaleParamsAngle_ITEMS(X)

class TYClass_ScaleParamsAngle : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ScaleParamsAngle, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ScaleParamsAngle)
    void InitProperties() override;
    // "Inclination".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 399; }
    quint16 GetClassChangeMsg() const override { return 207; }
    qint32 GetHelpClassID(int ReferenzType) const override;
    // Belongs to its scale: never copied on its own.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_ScaleParams_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyWord32, Word32, Scale, SetScale, "Scale")                                         \
    X(VALUE, 2, TY_PropertyByte, Boolean, AutoScale, SetAutoScale, "AutoScale")                              \
    X(VALUE, 3, TY_PropertyByte, Boolean, FitToPage, SetFitToPage, "FitToPage")                              \
    X(VALUE, 4, TY_PropertyString, String, ScaleField, SetScaleField, "ScaleField")                          \
    X(VALUE, 5, TY_PropertyReal, Real, RangeFrom, SetRangeFrom, "RangeFrom")                                 \
    X(VALUE, 6, TY_PropertyReal, Real, RangeTo, SetRangeTo, "RangeTo")                                       \
    X(VALUE, 7, TY_PropertyByte, Boolean, AutoRange, SetAutoRange, "AutoRange")                              \
    X(VALUE, 8, TY_PropertyByte, Boolean, UserBreak, SetUserBreak, "UserBreak")                              \
    X(VALUE, 9, TY_PropertyReal, Real, UserBreakBy, SetUserBreakBy, "UserBreakBy")                           \
    X(VALUE, 10, TY_PropertyByte, Boolean, AutoBreak, SetAutoBreak, "AutoBreak")                             \
    X(VALUE, 11, TY_PropertyString, String, AngleField, SetAngleField, "AngleField")                         \
    X(VALUE, 12, TY_PropertyByte, Boolean, UseAngleInGraphic, SetUseAngleInGraphic, "UseAngleInGraphic")     \
    X(VALUE, 13, TY_PropertyByte, Boolean, AngleNullHorizontal, SetAngleNullHorizontal,                      \
      "AngleNullHorizontal")                                                                                 \
    X(VALUE, 14, TY_PropertyByte, Boolean, StartOnDataSequence, SetStartOnDataSequence,                      \
      "StartOnDataSequence")                                                                                 \
    X(VALUE, 15, TY_PropertyByte, Boolean, MoveNullBase, SetMoveNullBase, "MoveNullBase")                    \
    X(VALUE, 16, TY_PropertyReal, Real, ScaleFactor, SetScaleFactor, "ScaleFactor")                          \
    X(ENUM, 17, TY_PropertyByte, TScaleUnitFactor, ScaleUnitFactor, SetScaleUnitFactor, "ScaleUnitFactor")   \
    X(ENUM, 18, TY_PropertyByte, TScaleUnit, ScaleBaseFactor, SetScaleBaseFactor, "ScaleBaseFactor")         \
    X(VALUE, 19, TY_PropertyString, String, ScalePaperUnitSymbol, SetScalePaperUnitSymbol,                   \
      "ScalePaperUnitSymbol")                                                                                \
    X(VALUE, 20, TY_PropertyString, String, ScaleUnitSymbol, SetScaleUnitSymbol, "ScaleUnitSymbol")

class TYClass_ScaleParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ScaleParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ScaleParams)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // An old unit factor becomes the factor and the paper unit.
    void AfterCreateOrLoad() override;
    // Copies AngleFactor.
    void AssignRuntime(const TY_Quarvo* Source) override;
    // "Scale".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 5; }
    quint16 GetClassChangeMsg() const override { return 206; }
    qint32 GetHelpClassID(int ReferenzType) const override;
    // The stored children, then the angle options (a run-time child) as
    // "Inclination"; a comparison shows only what is stored.
    void TreeViewUI_CreateChildNodes() override;

    TYClass_ScaleParamsAngle* AngleOptions() const { return FAngleOptions.get(); }
    double AngleFactor() const { return FAngleFactor; }
    void SetAngleFactor(double Value) { FAngleFactor = Value; }
    double MaxFrameDepth() const { return FMaxFrameDepth; }
    void SetMaxFrameDepth(double Value) { FMaxFrameDepth = Value; }

    // ScaleFactor is above 0 and not 1.
    bool UseFactor() const;
    // Scale (times the factor when used) / the centimetres of the paper unit / 10000.
    double GraphicOutScale() const;
    // Scale / the metres of one depth unit / 10000, times 0.393701 for a
    // paper unit "in". A depth unit the unit system cannot convert counts as
    // metres.
    double GetGraphicOutScaleUCS(const QString& ADepthUnitSymbol) const;
    // RangeFrom in metres (unchanged for "m" or a unit without conversion).
    double RangeFinalFrom() const;
    // RangeTo in metres, divided by the factor when used.
    double RangeFinalTo() const;
    // UserBreakBy in metres.
    double GetUCSUserBreakBy(const QString& ADepthUnitSymbol) const;

    // The legacy conversion of ScaleUnitFactor (done after every create and load).
    void ConvertLegacyScaleUnitFactor();

private:
    QuarvoPtr<TYClass_ScaleParamsAngle> FAngleOptions;
    double FAngleFactor = 0;
    double FMaxFrameDepth = 0;
};

// Metres in one Unit by the unit system; 1 for "m", an empty unit, no unit
// system or a unit it cannot convert.
double QuarvoMetresPerUnit(const QString& Unit);
