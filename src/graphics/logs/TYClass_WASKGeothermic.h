// The settings of a geothermal portal layout: the search point, the
// location table searched around it and its condition, the search
// distances, the depth intervals, the legends and the optional map data
// (geological positions, elevation model). The layout keeps them as its
// extra parameters; InitParameters reads them from there.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"

#include <QStringList>

#define TYClass_WASKGeothermic_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, SearchTable, SetSearchTable, "SearchTable")                       \
    X(VALUE, 2, TY_PropertyString, String, SearchXField, SetSearchXField, "SearchXField")                    \
    X(VALUE, 3, TY_PropertyString, String, SearchYField, SetSearchYField, "SearchYField")                    \
    X(VALUE, 4, TY_PropertyReal, Real, SearchX, SetSearchX, "SearchX")                                       \
    X(VALUE, 5, TY_PropertyReal, Real, SearchY, SetSearchY, "SearchY")                                       \
    X(VALUE, 6, TY_PropertyString, String, SearchCondition, SetSearchCondition, "SearchCondition")           \
    X(CHILD, 7, TYClass_IDList, CalculationDistances, "CalculationDistances")                                \
    X(VALUE, 8, TY_PropertyString, String, DepthIntervals, SetDepthIntervals, "DepthIntervals")              \
    X(VALUE, 9, TY_PropertyString, String, LegendFile, SetLegendFile, "LegendFile")                          \
    X(VALUE, 10, TY_PropertyInt32, Int32, WLFLegendID, SetWLFLegendID, "WLFLegendID")                        \
    X(VALUE, 11, TY_PropertyInt32, Int32, DISLegendID, SetDISLegendID, "DISLegendID")                        \
    X(VALUE, 12, TY_PropertyByte, Boolean, CreateSitePlan, SetCreateSitePlan, "CreateSitePlan")              \
    X(VALUE, 13, TY_PropertyString, String, GeolPosShape, SetGeolPosShape, "GeolPosShape")                   \
    X(VALUE, 14, TY_PropertyString, String, GeolPosField, SetGeolPosField, "GeolPosField")                   \
    X(VALUE, 15, TY_PropertyString, String, DGMFile, SetDGMFile, "DGMFile")                                  \
    X(VALUE, 16, TY_PropertyInt32, Int32, SourceEPSG, SetSourceEPSG, "SourceEPSG")                           \
    X(VALUE, 17, TY_PropertyInt32, Int32, DestEPSG, SetDestEPSG, "DestEPSG")                                 \
    X(VALUE, 18, TY_PropertyString, String, ObjectTypeDescriptor, SetObjectTypeDescriptor,                   \
      "ObjectTypeDescriptor")                                                                                \
    X(VALUE, 19, TY_PropertyString, String, DepthField, SetDepthField, "DepthField")

class TYClass_WASKGeothermic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WASKGeothermic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WASKGeothermic)
    void InitProperties() override;

    // Fills the object from the layout's extra parameters (lines
    // "name=value"). A missing name sets an empty text; numbers that are no
    // numbers keep what the object held. With both EPSG codes given the
    // search point is converted from the first system to the second
    // through the installed coordinate services (without them the
    // unregistered-service error); the codes themselves are not kept. The
    // distances are kept ascending, the single distance 2000 when none is
    // given.
    void InitParameters(const TYClass_StringList& Parameters);
    // The largest search distance; 0 without any.
    qint32 MaxDistance() const;
    // The class of a distance: the position (from 1) of the first search
    // distance not smaller than it; 0 when every one is smaller.
    int DistanceClass(double Distance) const;
};

// A file a layout names for the calculation, after the root macro, made
// absolute against the first folder and canonical; empty unless it exists
// inside one of the folders. Virtual file system names ("/vsi...") and
// URLs are refused.
QString GeothermicDataFile(const QString& AName, const QStringList& AFolders);
// The same inside the program data folder and the configured system
// layout folders.
QString GeothermicDataFile(const QString& AName);
