// The parameters of a cross section: the horizontal and vertical scales,
// the paper position of the section, the elevation cut and how the
// locations' coordinates are handled.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/logs/Quarvo_LogParams.h"

class TYClass_ProjectionParams;

enum TCoordinateHandlingMode : quint8 {
    chm_None = 0,
    chm_Meridian6 = 1,
    chm_Meridian9 = 2,
    chm_Meridian12 = 3,
    chm_Meridian15 = 4,
    chm_UseEPSG = 5,
};

// The central meridian of the Gauss-Krueger strip of a mode; 0 for
// chm_None and chm_UseEPSG.
double MeridianOfCoordinateHandlingMode(TCoordinateHandlingMode Mode);

// The elevation adjustment and inclination node of the parameters' tree;
// it stores nothing.
class TYClass_SectionElevationOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionElevationOptions, TY_Quarvo)
    void InitHelp() override { SetHelpClassID(7402); }
    // "Elevation adjustment" (4297) / "Inclination" (5821).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 5; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_SectionParams_ITEMS(X)                                                                       \
    X(CHILD, 1, TYClass_ScaleParams, ScaleParams, "ScaleParams")                                             \
    X(VALUE, 2, TY_PropertyReal, Real, HorizontalScale, SetHorizontalScale, "HorizontalScale")               \
    X(VALUE, 3, TY_PropertyReal, Real, Meridian, SetMeridian, "Meridian")                                    \
    X(VALUE, 4, TY_PropertyInt32, Int32, XPosition, SetXPosition, "XPosition")                               \
    X(VALUE, 5, TY_PropertyInt32, Int32, YPosition, SetYPosition, "YPosition")                               \
    X(VALUE, 6, TY_PropertyByte, Boolean, CutAbsolute, SetCutAbsolute, "CutAbsolute")                        \
    X(VALUE, 7, TY_PropertyReal, Real, CutAbsoluteValue, SetCutAbsoluteValue, "CutAbsoluteValue")            \
    X(VALUE, 8, TY_PropertyString, String, CalculateAbsoluteVar, SetCalculateAbsoluteVar,                    \
      "CalculateAbsoluteVar")                                                                                \
    X(VALUE, 9, TY_PropertyByte, Boolean, SouthernHemisphere, SetSouthernHemisphere, "SouthernHemisphere")   \
    X(VALUE, 10, TY_PropertyByte, Boolean, KonfigurePage, SetKonfigurePage, "KonfigurePage")                 \
    X(VALUE, 11, TY_PropertyByte, Boolean, KonfigureProjection, SetKonfigureProjection,                      \
      "KonfigureProjection")                                                                                 \
    X(VALUE, 12, TY_PropertyByte, Boolean, KonfigureLayers, SetKonfigureLayers, "KonfigureLayers")           \
    X(VALUE, 13, TY_PropertyReal, Real, CoordFactor, SetCoordFactor, "CoordFactor")                          \
    X(VALUE, 14, TY_PropertyByte, Boolean, LinkToObjects, SetLinkToObjects, "LinkToObjects")                 \
    X(VALUE, 15, TY_PropertyByte, Boolean, UseGroundLevelScale, SetUseGroundLevelScale,                      \
      "UseGroundLevelScale")                                                                                 \
    X(VALUE, 16, TY_PropertyWord32, Word32, GroundLevelScale, SetGroundLevelScale, "GroundLevelScale")       \
    X(VALUE, 17, TY_PropertyByte, Boolean, CutGOK, SetCutGOK, "CutGOK")                                      \
    X(VALUE, 18, TY_PropertyReal, Real, CutGOKValue, SetCutGOKValue, "CutGOKValue")                          \
    X(ENUM, 19, TY_PropertyByte, TCoordinateHandlingMode, CoordinateHandlingMode,                            \
      StoreCoordinateHandlingMode, "CoordinateHandlingMode")                                                 \
    X(VALUE, 20, TY_PropertyWord32, Word32, EPSG, SetEPSG, "EPSG")

class TYClass_SectionParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionParams)
    void InitProperties() override;
    void InitRuntime() override;
    // Streams written before the mode existed carry only the meridian: the
    // mode is taken from it.
    void AfterCreateOrLoad() override;
    void InitHelp() override { SetHelpClassID(7400); }
    // "Scales" (3862) / "Position" (1256).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 185; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The elevation options are the only child node.
    QUARVO_LOG_TREE_RULE()

    // Stores the mode and the meridian of its strip, so both always agree.
    void SetCoordinateHandlingMode(TCoordinateHandlingMode Mode);
    // The vertical scale 1:n in use.
    double VerticalScale() const;
    // Fills a page's projection from the section; MaxElevation in metres.
    void PrepareProjectionParams(TYClass_ProjectionParams& ProjectionParams, double MaxElevation) const;

    // Run time: the meridian came from the stream.
    bool FWasLoaded = false;
    // Made and freed with the parameters.
    TYClass_SectionElevationOptions* SectionElevationOptions() const
    {
        return FSectionElevationOptions.get();
    }

private:
    QuarvoPtr<TYClass_SectionElevationOptions> FSectionElevationOptions;
};
