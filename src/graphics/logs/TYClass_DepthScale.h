// The stored settings of a depth scale: the axis range and step, the
// labels and the drawing of the axis and its ticks.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/logs/Quarvo_LogParams.h"

// Declares the settings objects of a depth scale as a small tree: a root with one child each for
// the axis, the labels and the drawing. Every class has an item list macro that names its
// properties and children, and QUARVO_ITEMS ties that list to the class. InitProperties in the
// source file refers to the entries by their ident, so the list and the defaults have to be
// changed together. The root adds shortcuts that reach through its children to the lines and the
// font.
class TYClass_Font;
class TYClass_Line;
class TYClass_TickLine;

// The three enums have quint8 as their base and are held in TY_PropertyByte items. Their numbers
// are what gets stored, so new values go at the end and existing ones keep their number.
enum TDepthScaleDirection : quint8 { dsc_down = 0, dsc_up = 1, dsc_absolute = 2 };
enum TDepthScaleDrawType : quint8 { dsdt_simple = 0, dsdt_rectangles = 1 };
enum TDepthScaleTickOrientation : quint8 { dsto_right = 0, dsto_left = 1 };

// Ident 7 is not declared.
#define TYClass_DepthScaleAxis_ITEMS(X)                                                                      \
    X(ENUM, 1, TY_PropertyByte, TDepthScaleDirection, Direction, SetDirection, "Direction")                  \
    X(VALUE, 2, TY_PropertyByte, Boolean, UserRange, SetUserRange, "UserRange")                              \
    X(VALUE, 3, TY_PropertyReal, Real, RangeFrom, SetRangeFrom, "RangeFrom")                                 \
    X(VALUE, 4, TY_PropertyReal, Real, RangeTo, SetRangeTo, "RangeTo")                                       \
    X(VALUE, 5, TY_PropertyReal, Real, Step, SetStep, "Step")                                                \
    X(VALUE, 6, TY_PropertyByte, Byte, AnzahlTeil, SetAnzahlTeil, "AnzahlTeil")                              \
    X(VALUE, 8, TY_PropertyByte, Boolean, UseAnzahlHaupt, SetUseAnzahlHaupt, "UseAnzahlHaupt")               \
    X(VALUE, 9, TY_PropertyByte, Byte, AnzahlHaupt, SetAnzahlHaupt, "AnzahlHaupt")                           \
    X(VALUE, 10, TY_PropertyByte, Boolean, UseObjectAngle, SetUseObjectAngle, "UseObjectAngle")              \
    X(VALUE, 11, TY_PropertyByte, Boolean, StartByNull, SetStartByNull, "StartByNull")                       \
    X(VALUE, 12, TY_PropertyByte, Boolean, CrossSectionHeight, SetCrossSectionHeight, "CrossSectionHeight")  \
    X(ENUM, 13, TY_PropertyByte, TScaleUnit, ScaleAxisUnit, SetScaleAxisUnit, "ScaleAxisUnit")

// Holds the range, the step and the counts of the axis. CheckCrossSectionHeight overwrites a range
// the user entered and also turns UserRange on. Drawing code should ask EffectiveStep instead of
// Step, because a stored step may be 0 or negative and a loop advancing by it would not end.
class TYClass_DepthScaleAxis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DepthScaleAxis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DepthScaleAxis)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1281, 52, 202)
    QUARVO_LOG_PARAM_HELP(1925)
    // The scale shows a section's height range: from the highest to the
    // lowest height.
    void CheckCrossSectionHeight(double HighestHeight, double LowestHeight);
    // The step the element draws with: a step that is not positive counts 1.
    double EffectiveStep() const;
};

// Each entry gives the kind, the ident, the type and the accessor names. A CHILD entry names no
// setter: the child object is changed in place, or filled with AssignClass.
#define TYClass_DepthScaleText_ITEMS(X)                                                                      \
    X(ENUM, 1, TY_PropertyByte, TDepthScaleTickOrientation, TickOrientation, SetTickOrientation,             \
      "TickOrientation")                                                                                     \
    X(VALUE, 2, TY_PropertyByte, Byte, AnzKomma, SetAnzKomma, "AnzKomma")                                    \
    X(CHILD, 3, TYClass_Font, Schriftart, "Schriftart")                                                      \
    X(VALUE, 4, TY_PropertyByte, Boolean, StartValueAtTop, SetStartValueAtTop, "StartValueAtTop")

// Besides its own class this object accepts a font from the clipboard. GetClipboardInfo makes the
// offer and ExecutePasteFromClipboard carries it out, so a change to what one accepts has to be
// matched in the other.
class TYClass_DepthScaleText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DepthScaleText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DepthScaleText)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1118, 21, 202)
    QUARVO_LOG_PARAM_HELP(1928)
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Tries the object as a font for Schriftart first and otherwise assigns it whole to these
    // settings; a null object changes nothing.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
};

// MainTick and HelpTick have the same class, so the additional number of CHILD_AT, 1 and 2 here,
// differs between them.
#define TYClass_DepthScaleGraphic_ITEMS(X)                                                                   \
    X(ENUM, 1, TY_PropertyByte, TDepthScaleDrawType, DrawType, SetDrawType, "DrawType")                      \
    X(VALUE, 2, TY_PropertyByte, Byte, RectangleWidth, SetRectangleWidth, "RectangleWidth")                  \
    X(CHILD, 3, TYClass_Line, AxisLine, "AxisLine")                                                          \
    X(CHILD_AT, 4, TYClass_TickLine, 1, MainTick, "MainTick")                                                \
    X(CHILD_AT, 5, TYClass_TickLine, 2, HelpTick, "HelpTick")

// Holds how the axis is drawn: the kind of drawing, the axis line and two tick lines. A newly made
// object gets a RectangleWidth of 10, whichever DrawType is set.
class TYClass_DepthScaleGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DepthScaleGraphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DepthScaleGraphic)
public:
    void InitProperties() override;
    // The two ticks share a class, so their help IDs are set here from the owner, one for each.
    void InitHelp() override;
    QUARVO_LOG_PARAM_META(1117, 27, 202)
    QUARVO_LOG_PARAM_HELP(1931)
};

#define TYClass_DepthScale_ITEMS(X)                                                                          \
    X(CHILD_AT, 1, TYClass_DepthScaleAxis, 1, Axis, "Axis")                                                  \
    X(CHILD_AT, 2, TYClass_DepthScaleText, 2, Text, "Text")                                                  \
    X(CHILD_AT, 3, TYClass_DepthScaleGraphic, 3, Graphic, "Graphic")

// The root keeps no plain values of its own, only the three children. The shortcuts return
// pointers to objects inside this tree; they stay part of it and the caller must not delete them.
class TYClass_DepthScale : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DepthScale, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DepthScale)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(2494, 33, 202)
    QUARVO_LOG_PARAM_HELP(2037)

    TYClass_Line* AxisLine() const;
    TYClass_TickLine* MainTick() const;
    TYClass_TickLine* HelpTick() const;
    TYClass_Font* Schriftart() const;
};
