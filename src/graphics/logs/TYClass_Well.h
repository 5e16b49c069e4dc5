// The stored settings of a well-construction column: the horizontal scale
// of the well with its width arithmetic, the well version drawn, the
// graphic switches and lines, the texts of the five well tables and the
// nine piezometers.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/logs/Quarvo_LogParams.h"

// The item lists name these classes as children; the source file includes their full headers.
class TYClass_Font;
class TYClass_Line;

// Kept as a byte by the item TextType, so a changed number would give stored settings another
// meaning.
enum TWellTextMacroType : quint8 { wtmt_default = 0, wtmt_user = 1 };
// Kept as a byte by the item DepthAlign; the numbers are part of the stored data.
enum TDepthAlign : quint8 { da_Automatic = 0, da_Top = 1, da_Center = 2, da_Bottom = 3 };

// The drawn width of a well: the constant width when asked for; 10 for a
// scale below 1; else the largest diameter widened by the borehole percent
// and divided by Scale / 10, rounded with halves to the even neighbour.
qint32 WellWidth(quint16 Scale, qint16 BoreHolePercent, double LargestDiameter, bool UseConstantWide,
                 quint16 ConstantWide);

// A VALUE row gives ident, property class, value type, getter, setter and name. InitProperties
// sets defaults by ident, so a renumbered row would get the default of another item.
// BoreHolePercent is signed and may narrow the well as well as widen it.
#define TYClass_WellHorScale_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyWord16, Word16, Scale, SetScale, "Scale")                                         \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseConstantWide, SetUseConstantWide, "UseConstantWide")            \
    X(VALUE, 3, TY_PropertyWord16, Word16, ConstantWide, SetConstantWide, "ConstantWide")                    \
    X(VALUE, 4, TY_PropertyInt16, Int16, BoreHolePercent, SetBoreHolePercent, "BoreHolePercent")             \
    X(VALUE, 5, TY_PropertyInt16, Int16, LastGraphicWidth, SetLastGraphicWidth, "LastGraphicWidth")          \
    X(VALUE, 6, TY_PropertyByte, Boolean, UseCenterAxis, SetUseCenterAxis, "UseCenterAxis")

// Holds the current width settings beside a remembered copy of them. The order of use matters:
// change the settings, ask ParamsChanged and CalculatePreviousWidth, and only then call
// SaveParams, because it overwrites the old side. Right after SaveParams both widths are equal for
// the same diameter.
class TYClass_WellHorScale : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WellHorScale, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WellHorScale)
    void InitProperties() override;
    // Takes the remembered values along when the source is of this class, so that the copy
    // compares against the same old settings; for another class only the inherited part runs.
    void AssignRuntime(const TY_Quarvo* Source) override;
    QUARVO_LOG_PARAM_META(3239, 80, 212)
    QUARVO_LOG_PARAM_HELP(1335)

    // BoreHolePercent / 100 + 1.
    double GetBlFactor() const;
    // Scale / 10 as a length in "mm", in the unit UnitSymbol (converted by
    // the unit catalogue; unchanged for "mm" or when it cannot convert).
    double GetOutHorScaleUCS(const QString& UnitSymbol) const;
    // Remembers Scale, UseConstantWide, ConstantWide and BoreHolePercent.
    void SaveParams();
    // One of the four differs from the remembered values.
    bool ParamsChanged() const;
    // Diameter 200 with percent 25 and Scale 20 gives 200 * 1.25 / 2 = 125.
    qint32 CalculateCurrentWidth(double LargestDiameter) const;
    // If Scale then goes from 20 to 10 without a SaveParams, this still gives 125 for diameter 200
    // while the current width is 250.
    qint32 CalculatePreviousWidth(double LargestDiameter) const;

    // The remembered values (not stored).
    quint16 OldScale = 0;
    // While true, OldScale and OldBoreHolePercent have no effect on the previous width.
    bool OldUseConstantWide = false;
    // Used for the previous width only with OldUseConstantWide, but compared by ParamsChanged in
    // either case.
    quint16 OldConstantWide = 0;
    // Signed like its item: a remembered -50 halves the diameter before scaling.
    qint16 OldBoreHolePercent = 0;
};

// A version of several is drawn by name when WellSource_UseForCOM, else by number.
#define TYClass_WellSourceOptions_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, WellSource_VersionName, SetWellSource_VersionName,                \
      "WellSource_VersionName")                                                                              \
    X(VALUE, 2, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")              \
    X(VALUE, 3, TY_PropertyInt32, Int32, WellSource_Intv, SetWellSource_Intv, "WellSource_Intv")             \
    X(VALUE, 4, TY_PropertyByte, Boolean, WellSource_UseForCOM, SetWellSource_UseForCOM,                     \
      "WellSource_UseForCOM")

// Only stores the choice of version. Name and number are independent items, and nothing in this
// class checks that they mean the same version or that it exists. A new node starts with
// MFrameObjIndex 1.
class TYClass_WellSourceOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WellSourceOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WellSourceOptions)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3141, 25, 203)
    QUARVO_LOG_PARAM_HELP(1337)
};

// A CHILD row names a class and has no setter: a line is changed through the child object it
// returns.
#define TYClass_WellGraphicLines_ITEMS(X)                                                                    \
    X(CHILD, 1, TYClass_Line, BoreholeLineOptions, "BoreholeLineOptions")                                    \
    X(CHILD, 2, TYClass_Line, CasingLineOptions, "CasingLineOptions")                                        \
    X(CHILD, 3, TYClass_Line, CenterLineOptions, "CenterLineOptions")                                        \
    X(VALUE, 4, TY_PropertyByte, Boolean, DrawCenterLine, SetDrawCenterLine, "DrawCenterLine")

// DrawCenterLine is the one switch kept here; the switches for borehole and casing are in
// TYClass_WellGraphicOptions, which owns this node as Lines.
class TYClass_WellGraphicLines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WellGraphicLines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WellGraphicLines)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1164, 31, 201)
    QUARVO_LOG_PARAM_HELP(1343)
};

// InitProperties turns on colors, backfill, special casing, casing and borehole. DrawWallThickness
// and UseBLCODE get no default there, so they keep what InitItems gives them.
#define TYClass_WellGraphicOptions_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyByte, Byte, WellTRC, SetWellTRC, "WellTRC")                                       \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawColors, SetDrawColors, "DrawColors")                           \
    X(VALUE, 3, TY_PropertyByte, Byte, SignPenWidth, SetSignPenWidth, "SignPenWidth")                        \
    X(VALUE, 4, TY_PropertyByte, Boolean, DrawWallThickness, SetDrawWallThickness, "DrawWallThickness")      \
    X(VALUE, 5, TY_PropertyByte, Boolean, DrawBackfill, SetDrawBackfill, "DrawBackfill")                     \
    X(VALUE, 6, TY_PropertyByte, Boolean, DrawSpecialCasing, SetDrawSpecialCasing, "DrawSpecialCasing")      \
    X(VALUE, 7, TY_PropertyInt32, Int32, WallColor, SetWallColor, "WallColor")                               \
    X(CHILD_AT, 8, TYClass_WellGraphicLines, 1, Lines, "Lines")                                              \
    X(VALUE, 9, TY_PropertyByte, Boolean, DrawCasing, SetDrawCasing, "DrawCasing")                           \
    X(VALUE, 10, TY_PropertyByte, Boolean, DrawBorehole, SetDrawBorehole, "DrawBorehole")                    \
    X(VALUE, 11, TY_PropertyByte, Boolean, UseBLCODE, SetUseBLCODE, "UseBLCODE")

// The column reads WellTRC from this node when it loads its sign and symbol tables; the other
// items are plain stored switches and values with no rule between them here.
class TYClass_WellGraphicOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WellGraphicOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WellGraphicOptions)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3240, 70, 203)
    QUARVO_LOG_PARAM_HELP(1338)
};

// DrawData and DrawDepth are separate: DataTextOn of TYClass_WellText asks for DrawData and takes
// no notice of DrawDepth.
#define TYClass_WellTextOptions_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyByte, Byte, TextTRC, SetTextTRC, "TextTRC")                                       \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawDepth, SetDrawDepth, "DrawDepth")                              \
    X(VALUE, 3, TY_PropertyByte, Boolean, AbsoluteDepth, SetAbsoluteDepth, "AbsoluteDepth")                  \
    X(VALUE, 4, TY_PropertyByte, Boolean, DrawData, SetDrawData, "DrawData")                                 \
    X(VALUE, 5, TY_PropertyByte, Boolean, UseObjectAngle, SetUseObjectAngle, "UseObjectAngle")               \
    X(ENUM, 6, TY_PropertyByte, TDepthAlign, DepthAlign, SetDepthAlign, "DepthAlign")

// DrawDepth and DrawData start on. With DrawData off, the texts of the well tables count as off
// whatever their own switches say.
class TYClass_WellTextOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WellTextOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WellTextOptions)
    void InitProperties() override;
};

// TextMacro has to keep ident 3, since TYClass_WellText passes that number to the font when it
// checks the macros after loading.
#define TYClass_WellTableText_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawText, SetDrawText, "DrawText")                                 \
    X(ENUM, 2, TY_PropertyByte, TWellTextMacroType, TextType, SetTextType, "TextType")                       \
    X(VALUE, 3, TY_PropertyString, String, TextMacro, SetTextMacro, "TextMacro")                             \
    X(VALUE, 4, TY_PropertyByte, Byte, TickAlign, SetTickAlign, "TickAlign")

// The table a text stands for follows from its ident in TYClass_WellText.
class TYClass_WellTableText : public TY_Quarvo {
    // One class serves five tables and stores nothing that names its table. Under an ident outside
    // 3 to 7 it takes the fallback row, with table type 0.
    QUARVO_CLASS(TYClass_WellTableText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WellTableText)
    void InitProperties() override;
    // Name and help are looked up by ident, so they are overridden as functions where other nodes
    // give fixed numbers to a macro.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 34; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // ReferenzType has no influence; the ident alone decides.
    qint32 GetHelpClassID(int ReferenzType) const override;
    TY_Quarvo* GetFrameInfoHandler() override { return LogFrameInfoHandler(*this); }

    // 4 borehole, 5 backfill, 6 well design, 7 special features, 8 filter; 0 otherwise.
    int TabType() const;
    // Stricter than the test in DataTextOn: with DrawText on and an empty macro, DataTextOn can be
    // true while this is false. TextType is not consulted.
    bool UseText() const { return DrawText() && !TextMacro().isEmpty(); }
};

// Idents 3 to 7 are the keys of the well table rows in the source file. TextTicks at 8 is a line,
// not a table text, and so is left out of TableTexts.
#define TYClass_WellText_ITEMS(X)                                                                            \
    X(CHILD, 1, TYClass_WellTextOptions, WellTextOptions, "WellTextOptions")                                 \
    X(CHILD, 2, TYClass_Font, Schriftart, "Schriftart")                                                      \
    X(CHILD_AT, 3, TYClass_WellTableText, 1, TextBorehole, "TextBorehole")                                   \
    X(CHILD_AT, 4, TYClass_WellTableText, 2, TextBackfill, "TextBackfill")                                   \
    X(CHILD_AT, 5, TYClass_WellTableText, 3, TextWellDesign, "TextWellDesign")                               \
    X(CHILD_AT, 6, TYClass_WellTableText, 4, TextSpecial, "TextSpecial")                                     \
    X(CHILD_AT, 7, TYClass_WellTableText, 5, TextFilter, "TextFilter")                                       \
    X(CHILD_AT, 8, TYClass_Line, 6, TextTicks, "TextTicks")

// Groups the general text switches, one font shared by the table texts, the five texts and their
// tick line. A sixth table text needs an item, a row in the well tables and an entry in
// TableTexts; without the last, DataTextOn and the font check would pass it over.
class TYClass_WellText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WellText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WellText)
    void InitProperties() override;
    // The five macros follow a Cyrillic font of an older stream.
    void AfterCreateOrLoad() override;
    QUARVO_LOG_PARAM_META(1118, 21, 203)
    QUARVO_LOG_PARAM_HELP(1341)

    // DrawData and at least one table text on.
    bool DataTextOn() const;
    // The five table texts in ident order.
    std::vector<TYClass_WellTableText*> TableTexts() const;
};

// PiezometerOffset is a signed 16-bit value, so it can point to either side of zero.
#define TYClass_Piezometer_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawPiezometer, SetDrawPiezometer, "DrawPiezometer")               \
    X(VALUE, 2, TY_PropertyInt16, Int16, PiezometerOffset, SetPiezometerOffset, "PiezometerOffset")

// Stores no number of its own. The number shown comes from the place in TYClass_Piezometers: ident
// 2 is number 1 and ident 10 is number 9.
class TYClass_Piezometer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Piezometer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Piezometer)
    void InitProperties() override;
    // "Piezometer number" and its ident minus 1.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 81; }
    quint16 GetClassChangeMsg() const override { return 203; }
    QUARVO_LOG_PARAM_HELP(1359)
};

// AutoOffsets takes ident 1, which shifts the piezometers by one. Idents 2 to 10 must stay without
// gaps and in order, because Piezometer computes them: index 3 asks for ident 4, which is
// Piezometer3.
#define TYClass_Piezometers_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyByte, Boolean, AutoOffsets, SetAutoOffsets, "AutoOffsets")                        \
    X(CHILD_AT, 2, TYClass_Piezometer, 1, Piezometer1, "Piezometer1")                                        \
    X(CHILD_AT, 3, TYClass_Piezometer, 2, Piezometer2, "Piezometer2")                                        \
    X(CHILD_AT, 4, TYClass_Piezometer, 3, Piezometer3, "Piezometer3")                                        \
    X(CHILD_AT, 5, TYClass_Piezometer, 4, Piezometer4, "Piezometer4")                                        \
    X(CHILD_AT, 6, TYClass_Piezometer, 5, Piezometer5, "Piezometer5")                                        \
    X(CHILD_AT, 7, TYClass_Piezometer, 6, Piezometer6, "Piezometer6")                                        \
    X(CHILD_AT, 8, TYClass_Piezometer, 7, Piezometer7, "Piezometer7")                                        \
    X(CHILD_AT, 9, TYClass_Piezometer, 8, Piezometer8, "Piezometer8")                                        \
    X(CHILD_AT, 10, TYClass_Piezometer, 9, Piezometer9, "Piezometer9")

// The nine piezometers are fixed children, not a growing list. A tenth would need a new item, a
// wider index range in Piezometer, whose fallback is the ninth, and a higher limit in
// HidePiezometer.
class TYClass_Piezometers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Piezometers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Piezometers)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1569, 82, 203)
    QUARVO_LOG_PARAM_HELP(1357)

    // Index 1 to 8 that piezometer, any other index Piezometer9.
    TYClass_Piezometer* Piezometer(int Index) const;
    // False above 9; else not DrawPiezometer of Piezometer(Index).
    bool HidePiezometer(int Index) const;
};

// Ident 1 is not declared: no stream of the column holds it.
#define TYClass_Well_ITEMS(X)                                                                                \
    X(CHILD, 2, TYClass_WellHorScale, WellHorScale, "WellHorScale")                                          \
    X(CHILD, 3, TYClass_WellSourceOptions, WellSourceOptions, "WellSourceOptions")                           \
    X(CHILD, 4, TYClass_WellGraphicOptions, WellGraphicOptions, "WellGraphicOptions")                        \
    X(CHILD, 5, TYClass_WellText, WellText, "WellText")                                                      \
    X(CHILD, 6, TYClass_Piezometers, Piezometers, "Piezometers")

// The column has no values of its own, only five child nodes. TreeChildren puts the scale
// parameters in front of them, and a child added to the item list shows in the tree only when it
// is also named there.
class TYClass_Well : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Well, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Well)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(2494, 33, 203)
    QUARVO_LOG_PARAM_HELP(1330)
    QUARVO_LOG_TREE_RULE()

    // The sign and symbol libraries of WellTRC.
    void LoadSgnSymTabs();
};
