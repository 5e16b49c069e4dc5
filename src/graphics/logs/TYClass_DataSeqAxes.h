// The axes of a data-sequence diagram as stored: tick lines, the two axis
// lines of a side, the value axis with its scale and labels, and the depth
// axis with its step and labels. The depth scale uses the same tick lines.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <vector>

class TYClass_Font;
class TYClass_Line;
class TYClass_ValueAxisParams;

// TickAnchor: where the tick sits against its line.
inline constexpr quint8 kTickAnchorTop = 6;
inline constexpr quint8 kTickAnchorCentre = 4;
inline constexpr quint8 kTickAnchorBottom = 8;

#define TYClass_TickLine_ITEMS(X)                                                                            \
    X(CHILD, 1, TYClass_Line, Line, "Line")                                                                  \
    X(VALUE, 2, TY_PropertyByte, Byte, TickLength, SetTickLength, "TickLength")                              \
    X(VALUE, 3, TY_PropertyByte, Boolean, AutoLength, SetAutoLength, "AutoLength")                           \
    X(VALUE, 4, TY_PropertyByte, Byte, TickAnchor, SetTickAnchor, "TickAnchor")

class TYClass_TickLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TickLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TickLine)
public:
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    // "Tag line" (1467); in a depth scale's graphic settings "Main help
    // tags" (3056) for ident 4, else "Minor help tags" (3057).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 87; }
    quint16 GetClassChangeMsg() const override { return 202; }

    // Switching AutoLength on in the editor takes the run-time length.
    void SwitchAutoLength(bool On);
    // Run-time: the length the owner computes for automatic ticks.
    qint32 DefaultLength = 10;
};

#define TYClass_Axis_ITEMS(X)                                                                                \
    X(CHILD, 1, TYClass_Line, AxisLine, "AxisLine")                                                          \
    X(CHILD, 2, TYClass_TickLine, MainTick, "MainTick")                                                      \
    X(CHILD, 3, TYClass_TickLine, HelpTick, "HelpTick")

class TYClass_Axis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Axis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Axis)
public:
    void InitProperties() override;
    // "Axis" (3058); under a value axis "Top axis"/"Bottom axis", under a
    // depth axis "Left axis"/"Right axis", by the side (ident 1 or 2).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 87; }
    quint16 GetClassChangeMsg() const override { return 202; }
    qint32 GetHelpClassID(int ReferenzType) const override;
};

#define TYClass_AxisGraphic_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_Axis, 1, TopLeft, "TopLeft")                                                      \
    X(CHILD_AT, 2, TYClass_Axis, 2, BottomRight, "BottomRight")

class TYClass_AxisGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_AxisGraphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_AxisGraphic)
public:
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 202; }
    // Both ticks of BottomRight get length 0 (a new axis of a diagram).
    void ClearBottomRightTicks();
    // The run-time lengths every axis of a diagram starts with: 10 for the
    // main tick of TopLeft, 0 for the others.
    void SetDefaultTickLengths();
};

#define TYClass_ValueAxisText_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawText, SetDrawText, "DrawText")                                 \
    X(VALUE, 2, TY_PropertyByte, Byte, AnzKomma, SetAnzKomma, "AnzKomma")                                    \
    X(CHILD, 3, TYClass_Font, Schriftart, "Schriftart")                                                      \
    X(VALUE, 4, TY_PropertyByte, Boolean, CutDec, SetCutDec, "CutDec")                                       \
    X(VALUE, 5, TY_PropertyByte, Boolean, UseExponent, SetUseExponent, "UseExponent")

class TYClass_ValueAxisText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ValueAxisText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ValueAxisText)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1118, 21, 202)
    QUARVO_LOG_PARAM_HELP(1385)
    // Whether every series gets a value axis of its own; false outside a
    // diagram.
    bool SeparateAxisOnSeries() const;
};

#define TYClass_ValueAxis_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseMasterSkala, SetUseMasterSkala, "UseMasterSkala")               \
    X(CHILD, 2, TYClass_ValueAxisParams, Skala, "Skala")                                                     \
    X(CHILD, 3, TYClass_ValueAxisText, Beschriftung, "Beschriftung")                                         \
    X(CHILD, 4, TYClass_AxisGraphic, Darstellung, "Darstellung")                                             \
    X(VALUE, 5, TY_PropertyByte, Boolean, AllowQuickConfig, SetAllowQuickConfig, "AllowQuickConfig")

class TYClass_ValueAxis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ValueAxis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ValueAxis)
public:
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QUARVO_LOG_PARAM_META(3063, 6, 213)
    QUARVO_LOG_PARAM_HELP(1381)
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_DepthAxisParams_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyReal, Real, Step, SetStep, "Step")                                                \
    X(VALUE, 2, TY_PropertyByte, Byte, AnzahlTeil, SetAnzahlTeil, "AnzahlTeil")                              \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseAnzahlHaupt, SetUseAnzahlHaupt, "UseAnzahlHaupt")               \
    X(VALUE, 4, TY_PropertyByte, Byte, AnzahlHaupt, SetAnzahlHaupt, "AnzahlHaupt")

// One main tick of a depth axis on a page: its index, its label value and
// its y from the diagram top; only ticks Inside the diagram are drawn, the
// others carry the minor ticks that reach into it.
struct TDepthAxisTick {
    qint32 Index = 0;
    double Value = 0;
    qint32 Y = 0;
    bool Inside = false;
    bool operator==(const TDepthAxisTick&) const = default;
};

class TYClass_DepthAxisParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DepthAxisParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DepthAxisParams)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1281, 52, 202)
    QUARVO_LOG_PARAM_HELP(1400)

    // The main step for a page whose depth span (metres times the angle
    // factor) is Span: Step, or with UseAnzahlHaupt the rounded step that
    // divides the span into AnzahlHaupt steps, with its Decimals (-1 for the
    // stored Step). A step of 0 or less draws nothing.
    double CalcMainStep(double Span, int& Decimals) const;
    // The tick indexes of a page: two beyond each end, so that the minor
    // ticks of the steps cut by the page edges are drawn too.
    static void CalcTickIndexRange(qint32& First, qint32& Last, double PageBegin, double PageEnd,
                                   double Factor, double Step);
    // The main ticks of a page from PageBegin to PageEnd (depths; the page's
    // elevation offset already taken off) on a diagram Height world units
    // high, OutScale depth units per world unit, Factor the angle factor (0
    // or less counts as 1). With AbsTiefe the labels count down from
    // RefElevation truncated to a multiple of the step, each at the depth
    // where RefElevation minus the depth equals the label. Empty for a step
    // of 0, or for more ticks than any page shows.
    std::vector<TDepthAxisTick> CalcMainTicks(double PageBegin, double PageEnd, double Factor,
                                              double OutScale, qint32 Height, bool AbsTiefe,
                                              double RefElevation) const;
};

#define TYClass_DepthAxisText_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawText, SetDrawText, "DrawText")                                 \
    X(VALUE, 2, TY_PropertyByte, Boolean, AbsTiefe, SetAbsTiefe, "AbsTiefe")                                 \
    X(VALUE, 3, TY_PropertyByte, Byte, AnzKomma, SetAnzKomma, "AnzKomma")                                    \
    X(CHILD, 4, TYClass_Font, Schriftart, "Schriftart")                                                      \
    X(VALUE, 5, TY_PropertyByte, Boolean, UseObjectAngle, SetUseObjectAngle, "UseObjectAngle")

class TYClass_DepthAxisText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DepthAxisText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DepthAxisText)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1118, 21, 202)
    QUARVO_LOG_PARAM_HELP(1402)
    // A copied font may be pasted ("Font"): it replaces Schriftart and
    // loses its simple parameters.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
};

#define TYClass_DepthAxis_ITEMS(X)                                                                           \
    X(CHILD, 1, TYClass_DepthAxisParams, Skala, "Skala")                                                     \
    X(CHILD, 2, TYClass_DepthAxisText, Beschriftung, "Beschriftung")                                         \
    X(CHILD, 3, TYClass_AxisGraphic, Darstellung, "Darstellung")

class TYClass_DepthAxis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DepthAxis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DepthAxis)
public:
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    QUARVO_LOG_PARAM_META(3043, 7, 202)
    QUARVO_LOG_PARAM_HELP(1398)
    QUARVO_LOG_TREE_RULE()
};

// Shared by the classes that accept a pasted font: the clipboard offers
// the font as "Font" (1022); pasting it replaces Font, with the simple
// parameters reset when ResetSimple is set. Any other object is assigned
// to Target as a whole. False when the paste was not a font paste.
void OfferFontPaste(TY_Quarvo& Target, const TY_ClassInfo* ClipboardClass,
                    TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo);
bool PasteFont(TYClass_Font* Font, TY_Quarvo* ClipClass, TY_Quarvo::TClipInsertOption InsertOption,
               bool ResetSimple);
