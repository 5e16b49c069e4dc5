// The stored settings of a groundwater column: the groundwater table, the
// texts of the levels and how their symbols and ticks are drawn.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/logs/Quarvo_LogParams.h"

// Declares the settings objects of a groundwater column: a root with one child for the data
// source, one for the texts and one for the symbols and ticks. The item list macros define the
// properties and children, and the InitProperties methods set defaults by the idents given there.
// Apart from the font paste and the DrawAText test in the text options, the classes only hold
// values for other code to read.
class TYClass_Font;
class TYClass_Line;

// The number after the kind is the ident that Created is asked about, so MFrameObjIndex is 2 both
// here and in InitProperties.
#define TYClass_GWaterSource_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, DataSource, SetDataSource, "DataSource")                          \
    X(VALUE, 2, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")

// Names where the groundwater data come from: a source string and an index. A new object starts
// with index 1, not 0, while DataSource gets no default of its own.
class TYClass_GWaterSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GWaterSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GWaterSource)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3141, 25, 203)
    QUARVO_LOG_PARAM_HELP(34)
};

// The idents are not tied to the order of use: 1, 3 and 4 have defaults in InitProperties and the
// others have none. An added item needs an ident that is still free, since reusing one would mix
// up stored values.
#define TYClass_GWaterTextOptions_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawDepth, SetDrawDepth, "DrawDepth")                              \
    X(VALUE, 2, TY_PropertyByte, Boolean, AbsoluteDepth, SetAbsoluteDepth, "AbsoluteDepth")                  \
    X(VALUE, 3, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(VALUE, 4, TY_PropertyByte, Boolean, DrawData, SetDrawData, "DrawData")                                 \
    X(VALUE, 5, TY_PropertyByte, Boolean, DrawDataExt, SetDrawDataExt, "DrawDataExt")                        \
    X(CHILD, 6, TYClass_Font, Schriftart, "Schriftart")                                                      \
    X(VALUE, 7, TY_PropertyByte, Boolean, UseObjectAngle, SetUseObjectAngle, "UseObjectAngle")

// DrawAText is the common test for whether there is anything to write. It is true as soon as one
// of DrawDepth, DrawData and DrawDataExt is set, so a new object answers true, and with only
// AbsoluteDepth set it answers false. A further kind of text has to be added to that test, or it
// would not count when it is the only one switched on.
class TYClass_GWaterTextOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GWaterTextOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GWaterTextOptions)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1118, 21, 202)
    QUARVO_LOG_PARAM_HELP(35)
    // A font may be pasted ("Font"); it replaces Schriftart.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // A pasted font replaces Schriftart and loses its simple parameters
    // (angle, alignment, background); any other object is assigned whole.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;

    // The element writes texts only then.
    bool DrawAText() const { return DrawDepth() || DrawData() || DrawDataExt(); }
};

// Idents 7 to 10 have no default of their own.
#define TYClass_GWaterGraphicOptions_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawTicks, SetDrawTicks, "DrawTicks")                              \
    X(VALUE, 2, TY_PropertyByte, Boolean, AutoXWide, SetAutoXWide, "AutoXWide")                              \
    X(CHILD_AT, 3, TYClass_Line, 1, Symbols, "Symbols")                                                      \
    X(CHILD_AT, 4, TYClass_Line, 2, Ticks, "Ticks")                                                          \
    X(VALUE, 5, TY_PropertyByte, Boolean, DrawSymbol, SetDrawSymbol, "DrawSymbol")                           \
    X(VALUE, 6, TY_PropertyByte, Boolean, DrawToLeft, SetDrawToLeft, "DrawToLeft")                           \
    X(VALUE, 7, TY_PropertyByte, Boolean, SymbolColorFromDictionary, SetSymbolColorFromDictionary,           \
      "SymbolColorFromDictionary")                                                                           \
    X(VALUE, 8, TY_PropertyByte, Boolean, TickColorFromDictionary, SetTickColorFromDictionary,               \
      "TickColorFromDictionary")                                                                             \
    X(VALUE, 9, TY_PropertyByte, Boolean, TextColorFromDictionary, SetTextColorFromDictionary,               \
      "TextColorFromDictionary")                                                                             \
    X(VALUE, 10, TY_PropertyByte, Byte, Language, SetLanguage, "Language")                                   \
    X(VALUE, 11, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")

// Five switches are turned on for a new object: DrawTicks, AutoXWide, DrawSymbol, DrawToLeft and
// ShowInLegend. Symbols and Ticks are separate line objects of the same class, told apart by the
// numbers 1 and 2 in their CHILD_AT entries.
class TYClass_GWaterGraphicOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GWaterGraphicOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GWaterGraphicOptions)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3240, 79, 203)
    QUARVO_LOG_PARAM_HELP(36)
};

// All entries are children, so InitProperties of the root only calls InitItems and each child sets
// its own defaults.
#define TYClass_GWater_ITEMS(X)                                                                              \
    X(CHILD_AT, 1, TYClass_GWaterSource, 1, GWaterDataSource, "GWaterDataSource")                            \
    X(CHILD_AT, 2, TYClass_GWaterTextOptions, 2, TextOptions, "TextOptions")                                 \
    X(CHILD_AT, 3, TYClass_GWaterGraphicOptions, 3, GraphicOptions, "GraphicOptions")

// Joins the three parts into one object. It has no values of its own, so a new setting belongs in
// the part it concerns.
class TYClass_GWater : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GWater, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GWater)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(2494, 33, 203)
    QUARVO_LOG_PARAM_HELP(62)
};
