// The stored settings of a sample column: which samples of the object's
// sample table it shows (types, record selection, depth fields), whether
// as symbols or as a table, and the text per sample.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/logs/Quarvo_LogParams.h"

// Declared only, which is enough to name these classes as child types in the item lists below. A
// source file that calls members of such a child, for example of Schriftart or SymbolLine, has to
// include that class's own header.
class TYClass_Font;
class TYClass_Line;
class TYClass_LocalizeStrings;
class TYClass_TableSelection;

// TYClass_SampleDrawType holds this as its item 1 through a TY_PropertyByte, so the number is what
// gets stored. A new kind needs a new number; giving 0 or 1 another meaning would change how
// stored columns are shown.
enum TSampleDrawType : quint8 { dsmpdt_graphic = 0, dsmpdt_table = 1 };
// Held in a byte as item 9 of TYClass_SampleGraphic. The numbers do not follow the order from top
// to bottom (center is 0, top is 1), so they must not be sorted or compared as heights.
enum TSampleSymbolPosition : quint8 { dsmpsp_center = 0, dsmpsp_top = 1, dsmpsp_bottom = 2 };
// Held in a byte as item 1 of TYClass_SampleTextMacro, next to the TextMacro string of item 2. The
// choice and the string are separate items, so setting one does not by itself change the other.
enum TSampleTextMacroType : quint8 { dstmt_default = 0, dstmt_user = 1 };

// Probenarten: the sample types to show (or to leave out with
// ProbenartenExl), in the form of the object's sample list: the types
// separated by ",", each compared exactly with the value of ProbenartenField.
#define TYClass_SampleSourceOptions_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, Probenarten, SetProbenarten, "Probenarten")                       \
    X(VALUE, 2, TY_PropertyByte, Boolean, ProbenartenExl, SetProbenartenExl, "ProbenartenExl")               \
    X(VALUE, 3, TY_PropertyString, String, ProbenartenField, SetProbenartenField, "ProbenartenField")        \
    X(CHILD_AT, 4, TYClass_TableSelection, 1, Selection, "Selection")                                        \
    X(VALUE, 5, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")              \
    X(VALUE, 6, TY_PropertyString, String, SampleBeginField, SetSampleBeginField, "SampleBeginField")        \
    X(VALUE, 7, TY_PropertyString, String, SampleEndField, SetSampleEndField, "SampleEndField")

// With Probenarten "A,B" and ProbenartenExl off, samples of type A and B are shown and C is not;
// with ProbenartenExl on, only C of these three is shown. An empty list shows all three in both
// cases, so the exclusion flag has an effect only together with a list.
class TYClass_SampleSourceOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SampleSourceOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SampleSourceOptions)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3141, 25, 203)
    QUARVO_LOG_PARAM_HELP(1152)

    // The entries of Probenarten; none for an empty text.
    QStringList SampleTypes() const;
    // Whether a sample of that type is shown: every type without a list,
    // else as the list names it (or leaves it out with ProbenartenExl).
    bool ShowsSampleType(const QString& SampleType) const;
};

// The numbers 1 to 10 identify the values among the stored items, so a further setting takes the
// next free number and no existing one is moved. RectangleWidth and RectangleHeight are unsigned
// 16-bit words: they reach from 0 to 65535, and a negative size cannot be held (-1 would turn into
// 65535).
#define TYClass_SampleGraphic_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Byte, SampleTRC, SetSampleTRC, "SampleTRC")                                 \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawColors, SetDrawColors, "DrawColors")                           \
    X(VALUE, 3, TY_PropertyByte, Boolean, DrawTicks, SetDrawTicks, "DrawTicks")                              \
    X(VALUE, 4, TY_PropertyByte, Boolean, DrawIntervall, SetDrawIntervall, "DrawIntervall")                  \
    X(VALUE, 5, TY_PropertyWord16, Word16, RectangleWidth, SetRectangleWidth, "RectangleWidth")              \
    X(VALUE, 6, TY_PropertyWord16, Word16, RectangleHeight, SetRectangleHeight, "RectangleHeight")           \
    X(VALUE, 7, TY_PropertyByte, Boolean, UseIntervallHeight, SetUseIntervallHeight, "UseIntervallHeight")   \
    X(VALUE, 8, TY_PropertyString, String, SymbolField, SetSymbolField, "SymbolField")                       \
    X(ENUM, 9, TY_PropertyByte, TSampleSymbolPosition, SymbolPosition, SetSymbolPosition, "SymbolPosition")  \
    X(VALUE, 10, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")

class TYClass_SampleGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SampleGraphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SampleGraphic)
    void InitProperties() override;
};

// Three of the four children have the same class, TYClass_Line. They differ only by their ident
// (2, 3, 4) and the number behind the class (1, 2, 3), so both must stay with their line: swapping
// them would exchange the styles of SymbolLine, BottomTick and DepthTick.
#define TYClass_SampleGraphicOptions_ITEMS(X)                                                                \
    X(CHILD, 1, TYClass_SampleGraphic, SampleGraphic, "SampleGraphic")                                       \
    X(CHILD_AT, 2, TYClass_Line, 1, SymbolLine, "SymbolLine")                                                \
    X(CHILD_AT, 3, TYClass_Line, 2, BottomTick, "BottomTick")                                                \
    X(CHILD_AT, 4, TYClass_Line, 3, DepthTick, "DepthTick")

// Has no plain values of its own: the flags and sizes sit one level deeper in the SampleGraphic
// child, and the lines are children beside it.
class TYClass_SampleGraphicOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SampleGraphicOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SampleGraphicOptions)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3128, 76, 203)
    QUARVO_LOG_PARAM_HELP(1174)
};

#define TYClass_SampleTable_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_Line, 1, Boundaries, "Boundaries")                                                \
    X(CHILD_AT, 2, TYClass_Line, 2, Sides, "Sides")                                                          \
    X(CHILD_AT, 3, TYClass_Line, 3, Ticks, "Ticks")

// Holds nothing but its three lines. Which samples appear is set in TYClass_SampleSourceOptions,
// whatever the draw type.
class TYClass_SampleTable : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SampleTable, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SampleTable)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3129, 71, 201)
    QUARVO_LOG_PARAM_HELP(1175)
};

#define TYClass_SampleDrawType_ITEMS(X)                                                                      \
    X(ENUM, 1, TY_PropertyByte, TSampleDrawType, DrawType, SetDrawType, "DrawType")                          \
    X(VALUE, 2, TY_PropertyByte, Boolean, AutoXWide, SetAutoXWide, "AutoXWide")                              \
    X(CHILD, 3, TYClass_SampleGraphicOptions, SampleGraphicOptions, "SampleGraphicOptions")                  \
    X(CHILD, 4, TYClass_SampleTable, SampleTable, "SampleTable")

// Both SampleGraphicOptions and SampleTable are declared as children whatever DrawType says.
// Switching from symbols to table and back is therefore a change of one byte, and the settings of
// the form not in use stay in place.
class TYClass_SampleDrawType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SampleDrawType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SampleDrawType)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1152, 27, 202)
    QUARVO_LOG_PARAM_HELP(1162)
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_SampleTextOptions_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Byte, TextTRC, SetTextTRC, "TextTRC")                                       \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawData, SetDrawData, "DrawData")                                 \
    X(VALUE, 3, TY_PropertyByte, Byte, TextAlignTRC, SetTextAlignTRC, "TextAlignTRC")                        \
    X(VALUE, 4, TY_PropertyByte, Boolean, AllowOverlapping, SetAllowOverlapping, "AllowOverlapping")

class TYClass_SampleTextOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SampleTextOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SampleTextOptions)
    void InitProperties() override;
};

// Unlike the CHILD entries, TextMacro_LocalizeStrings is bound to being stored, so a macro can be
// without it. Code that uses the localized strings has to test the pointer first and fall back to
// TextMacro.
#define TYClass_SampleTextMacro_ITEMS(X)                                                                     \
    X(ENUM, 1, TY_PropertyByte, TSampleTextMacroType, TextType, SetTextType, "TextType")                     \
    X(VALUE, 2, TY_PropertyString, String, TextMacro, SetTextMacro, "TextMacro")                             \
    X(CHILD_IF_STORED, 3, TYClass_LocalizeStrings, TextMacro_LocalizeStrings, "TextMacro_LocalizeStrings")

class TYClass_SampleTextMacro : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SampleTextMacro, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SampleTextMacro)
    void InitProperties() override;
    // Passes the request on to LogFrameInfoHandler with itself as the starting object; the other
    // parameter classes of the column do not override this here.
    QUARVO_LOG_PARAM_META(1142, 50, 203)
    TY_Quarvo* GetFrameInfoHandler() override { return LogFrameInfoHandler(*this); }
};

#define TYClass_SampleText_ITEMS(X)                                                                          \
    X(CHILD, 1, TYClass_SampleTextOptions, SampleTextOptions, "SampleTextOptions")                           \
    X(CHILD_AT, 2, TYClass_SampleTextMacro, 1, SampleTextMacro, "SampleTextMacro")                           \
    X(CHILD_AT, 3, TYClass_Font, 2, Schriftart, "Schriftart")

// The adjustment of the macro to the font involves two children, SampleTextMacro and Schriftart.
// It belongs in AfterCreateOrLoad because both must be in place with their stored values by then.
class TYClass_SampleText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SampleText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SampleText)
    void InitProperties() override;
    // The macro follows a Cyrillic font of an older stream.
    void AfterCreateOrLoad() override;
    QUARVO_LOG_PARAM_META(1118, 21, 203)
    QUARVO_LOG_PARAM_HELP(1163)
};

// Ident 1 is not declared: no stream of the column holds it.
#define TYClass_Samples_ITEMS(X)                                                                             \
    X(CHILD, 2, TYClass_SampleSourceOptions, SampleSourceOptions, "SampleSourceOptions")                     \
    X(CHILD, 3, TYClass_SampleDrawType, SampleDrawType, "SampleDrawType")                                    \
    X(CHILD, 4, TYClass_SampleText, SampleText, "SampleText")

// Root of the column's settings, split into source, drawing and text. SampleGraphic() is a
// shortcut over three levels (SampleDrawType, SampleGraphicOptions, SampleGraphic), so a change to
// that nesting has to be followed there. A section scene that holds this class as its element
// calls LoadSgnSymTabs on the user interface thread and shows the three children in its tree.
class TYClass_Samples : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Samples, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Samples)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(2494, 33, 203)
    QUARVO_LOG_PARAM_HELP(1158)
    QUARVO_LOG_TREE_RULE()

    // The sample graphic below SampleDrawType and SampleGraphicOptions.
    TYClass_SampleGraphic* SampleGraphic() const;
    // The sign and symbol libraries of SampleTRC.
    void LoadSgnSymTabs();
};
