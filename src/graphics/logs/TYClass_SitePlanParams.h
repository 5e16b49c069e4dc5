// The stored settings of a site plan's map frame (borders, coordinate grid
// and grid labels) and of the symbol a site-plan scene draws at an object
// (kind, colour, size and pen, each fixed or read from the object's data).
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"
#include "graphics/logs/Quarvo_LogParams.h"

class TYClass_Font;
class TYClass_Line;

// The class ID of a map layout: inside one the frame has its own help topic
// and frame.
inline constexpr quint16 kMapLayoutClassID = 884;

// The frame of a map frame inside a map layout (with its offsets).
class TYFrame_SitePlanFrameOffset : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_SitePlanFrameOffset, TY_Quarvo)
};

// The help topic of a frame part: 10565 inside a map layout, else 7460.
qint32 SitePlanFrameHelpTopic(const TY_Quarvo& Part);

#define QUARVO_SITEPLAN_FRAME_HELP()                                                                         \
    qint32 GetHelpClassID(int ReferenzType) const override                                                   \
    {                                                                                                        \
        Q_UNUSED(ReferenzType);                                                                              \
        return SitePlanFrameHelpTopic(*this);                                                                \
    }

#define TYClass_SitePlanBorders_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawLeftBorder, SetDrawLeftBorder, "DrawLeftBorder")               \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawRightBorder, SetDrawRightBorder, "DrawRightBorder")            \
    X(VALUE, 3, TY_PropertyByte, Boolean, DrawTopBorder, SetDrawTopBorder, "DrawTopBorder")                  \
    X(VALUE, 4, TY_PropertyByte, Boolean, DrawBottomBorder, SetDrawBottomBorder, "DrawBottomBorder")         \
    X(CHILD, 5, TYClass_Line, BorderLine, "BorderLine")

class TYClass_SitePlanBorders : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanBorders, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanBorders)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1030, 15, 203)
    QUARVO_SITEPLAN_FRAME_HELP()
};

#define TYClass_SitePlanGrid_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawHorizontalGrid, SetDrawHorizontalGrid, "DrawHorizontalGrid")   \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawVerticalGrid, SetDrawVerticalGrid, "DrawVerticalGrid")         \
    X(VALUE, 3, TY_PropertyReal, Real, GridStep, SetGridStep, "GridStep")                                    \
    X(CHILD, 4, TYClass_Line, GridLine, "GridLine")                                                          \
    X(VALUE, 5, TY_PropertyByte, Boolean, UseStepCount, SetUseStepCount, "UseStepCount")                     \
    X(VALUE, 6, TY_PropertyInt16, Int16, StepCount, SetStepCount, "StepCount")

class TYClass_SitePlanGrid : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanGrid, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanGrid)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1479, 10, 203)
    QUARVO_SITEPLAN_FRAME_HELP()
};

// Idents 7 to 14 came later than 1 to 6: an older file gets them from its
// stored values of 1, 2, 5 and 6 (top and bottom from the vertical flags,
// left and right from the horizontal ones). Only 3, 4 and 7 to 14 are read
// when the frame is built.
#define TYClass_SitePlanGridText_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawHorizontalGridText_Deprecated,                                 \
      SetDrawHorizontalGridText_Deprecated, "DrawHorizontalGridText_Deprecated")                             \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawVerticalGridText_Deprecated,                                   \
      SetDrawVerticalGridText_Deprecated, "DrawVerticalGridText_Deprecated")                                 \
    X(VALUE, 3, TY_PropertyByte, Byte, TextDecimals, SetTextDecimals, "TextDecimals")                        \
    X(CHILD, 4, TYClass_Font, Font, "Font")                                                                  \
    X(VALUE, 5, TY_PropertyByte, Boolean, RotateHorizontalGridText_Deprecated,                               \
      SetRotateHorizontalGridText_Deprecated, "RotateHorizontalGridText_Deprecated")                         \
    X(VALUE, 6, TY_PropertyByte, Boolean, RotateVerticalGridText_Deprecated,                                 \
      SetRotateVerticalGridText_Deprecated, "RotateVerticalGridText_Deprecated")                             \
    X(VALUE, 7, TY_PropertyByte, Boolean, TopGridText, SetTopGridText, "TopGridText")                        \
    X(VALUE, 8, TY_PropertyByte, Boolean, TopGridTextRotate, SetTopGridTextRotate, "TopGridTextRotate")      \
    X(VALUE, 9, TY_PropertyByte, Boolean, BottomGridText, SetBottomGridText, "BottomGridText")               \
    X(VALUE, 10, TY_PropertyByte, Boolean, BottomGridTextRotate, SetBottomGridTextRotate,                    \
      "BottomGridTextRotate")                                                                                \
    X(VALUE, 11, TY_PropertyByte, Boolean, LeftGridText, SetLeftGridText, "LeftGridText")                    \
    X(VALUE, 12, TY_PropertyByte, Boolean, LeftGridTextRotate, SetLeftGridTextRotate, "LeftGridTextRotate")  \
    X(VALUE, 13, TY_PropertyByte, Boolean, RightGridText, SetRightGridText, "RightGridText")                 \
    X(VALUE, 14, TY_PropertyByte, Boolean, RightGridTextRotate, SetRightGridTextRotate, "RightGridTextRotate")

class TYClass_SitePlanGridText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanGridText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanGridText)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1118, 21, 203)
    QUARVO_SITEPLAN_FRAME_HELP()
};

#define TYClass_SitePlanFrame_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_SitePlanBorders, 1, Borders, "Borders")                                           \
    X(CHILD_AT, 2, TYClass_SitePlanGrid, 2, Grid, "Grid")                                                    \
    X(CHILD_AT, 3, TYClass_SitePlanGridText, 3, GridText, "GridText")                                        \
    X(VALUE, 4, TY_PropertyInt16, Int16, OffsetX, SetOffsetX, "OffsetX")                                     \
    X(VALUE, 5, TY_PropertyInt16, Int16, OffsetY, SetOffsetY, "OffsetY")

// Where the frame goes: the offsets of its border from the map and the
// map's place on the page (page units), and the map's coordinates.
struct TSitePlanFrameGeometry {
    qint32 OffsetX = 0, OffsetY = 0;
    qint32 MapX = 0, MapY = 0, MapWidth = 0, MapHeight = 0;
    // The labels of the northings count down from the maximum.
    bool SouthernHemisphere = false;
    double CoordinateFactor = 1;
    double MapScale = 0;
    double MinEasting = 0, MaxEasting = 0, MinNorthing = 0, MaxNorthing = 0;
};

// Also a frame of a map layout, drawn over the map of a variable picture.
class TYClass_SitePlanFrame : public TY_Quarvo, public IQuarvoMapLayoutFrame {
    QUARVO_CLASS(TYClass_SitePlanFrame, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanFrame)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1476, 94, 203)
    QUARVO_SITEPLAN_FRAME_HELP()
    // Inside a map layout the frame-offset frame; elsewhere the default.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // The grid step in coordinate units: GridStep, or with UseStepCount the
    // smaller of the two extents over StepCount (each rounded, halves to
    // even); 0 for a StepCount of 0 or less.
    double EffectiveGridStep(const TSitePlanFrameGeometry& Geometry) const;
    // Adds the borders, the grid lines and the labels with their ticks to
    // ElementList on Layer through the owning document's IQuarvoGraphic.
    // Nothing for a map scale of 0 or without such an owner; a direction of
    // 500 steps or more gets no lines and no labels. The label's angle is
    // written into the grid-text font before each label, as the elements
    // copy it.
    void GetElementList(TY_Quarvo* ElementList, quint8 Layer, const TSitePlanFrameGeometry& Geometry);
    // Over a map layout's map: the frame's own offsets, the map's place and
    // scale and its extent (northern hemisphere, coordinates as they are).
    void MAPFRAME_GetElementList(TY_Quarvo* ElementList, quint8 Layer, const TIntRect& MapRect,
                                 double MapScale, const TGisExtent& Extent) override;
};

// ---- The symbol of a site-plan scene ---------------------------------------------------------

#define TYClass_SitePlanSymbolType_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, SymbTab, SetSymbTab, "SymbTab")                                   \
    X(VALUE, 2, TY_PropertyWord16, Word16, Index, SetIndex, "Index")                                         \
    X(VALUE, 3, TY_PropertyByte, Boolean, ReadFromData, SetReadFromData, "ReadFromData")                     \
    X(VALUE, 4, TY_PropertyString, String, DataSource, SetDataSource, "DataSource")                          \
    X(VALUE, 5, TY_PropertyWord16, Word16, SymbolAngle, SetSymbolAngle, "SymbolAngle")

class TYClass_SitePlanSymbolType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanSymbolType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanSymbolType)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1375, 32, 203)
    QUARVO_LOG_PARAM_HELP(7456)
    // The scene reads the symbol from the object's data.
    bool MustReadFromData() const { return ReadFromData() && !DataSource().isEmpty(); }
};

#define TYClass_SitePlanColorType_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyInt32, Int32, Color, SetColor, "Color")                                           \
    X(VALUE, 2, TY_PropertyByte, Boolean, ReadFromData, SetReadFromData, "ReadFromData")                     \
    X(VALUE, 3, TY_PropertyString, String, DataSource, SetDataSource, "DataSource")                          \
    X(VALUE, 4, TY_PropertyByte, Boolean, Transparent, SetTransparent, "Transparent")

class TYClass_SitePlanColorType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanColorType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanColorType)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1460, 68, 203)
    QUARVO_LOG_PARAM_HELP(7456)
    bool MustReadFromData() const { return ReadFromData() && !DataSource().isEmpty(); }
};

#define TYClass_SitePlanSizeType_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyWord16, Word16, SizeX, SetSizeX, "SizeX")                                         \
    X(VALUE, 2, TY_PropertyWord16, Word16, SizeY, SetSizeY, "SizeY")                                         \
    X(VALUE, 3, TY_PropertyByte, Boolean, ReadFromData, SetReadFromData, "ReadFromData")                     \
    X(VALUE, 4, TY_PropertyString, String, DataSource, SetDataSource, "DataSource")

class TYClass_SitePlanSizeType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanSizeType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanSizeType)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1461, 24, 203)
    QUARVO_LOG_PARAM_HELP(7456)
    bool MustReadFromData() const { return ReadFromData() && !DataSource().isEmpty(); }
};

#define TYClass_SitePlanSymbolParams_ITEMS(X)                                                                \
    X(CHILD, 1, TYClass_Line, Line, "Line")                                                                  \
    X(VALUE, 2, TY_PropertyByte, Boolean, LineColorFromSymbol, SetLineColorFromSymbol, "LineColorFromSymbol")

class TYClass_SitePlanSymbolParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanSymbolParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanSymbolParams)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1462, 31, 203)
    QUARVO_LOG_PARAM_HELP(7456)
};

#define TYClass_SitePlanSymbol_ITEMS(X)                                                                      \
    X(CHILD_AT, 1, TYClass_SitePlanSymbolType, 1, SymbolType, "SymbolType")                                  \
    X(CHILD_AT, 2, TYClass_SitePlanColorType, 2, ColorType, "ColorType")                                     \
    X(CHILD_AT, 3, TYClass_SitePlanSizeType, 3, SizeType, "SizeType")                                        \
    X(CHILD_AT, 4, TYClass_SitePlanSymbolParams, 4, SymbolParams, "SymbolParams")

class TYClass_SitePlanSymbol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanSymbol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanSymbol)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1061, 19, 203)
    QUARVO_LOG_PARAM_HELP(7456)
};
