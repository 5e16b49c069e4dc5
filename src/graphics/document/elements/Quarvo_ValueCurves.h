// Curves of measured values inside a diagram rectangle, as data-sequence
// logs and charts draw them: a series filled towards the diagram's axis
// with its outline, coloured bands of value classes, and the band between
// two value curves. Each draws temporary polyline elements with their sign
// outline onto a device, or into the DXF export model when an export parent
// is given.
//
// The table's records hold their values by index as integers in page
// units: 0 the value a across the axis, 1 the position b along it, 2 the
// second value of a linked band, 4 the point code (1 or 2: a gap, the curve
// is interrupted there), 7 the colour of a value class. The rectangle's a
// range [Left, Right] clips; the axis lies at a = Left. Tables with fewer
// than two records draw nothing.
#pragma once

#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <QtGlobal>

class TQuarvoDC;
class TWO_System;
class TY_Quarvo;
class TYClass_SignOutLine;
class TYClass_Table;

// The option byte of DrawValueCurve.
enum TValueCurveOption : quint8 {
    vco_Mirror1 = 1,
    vco_Mirror2 = 2,
    // The outline also runs along the axis segments.
    vco_CloseToAxis = 4,
    // A chart: the result is turned (x and y switched) and the mirror flags
    // exchange their roles.
    vco_ChartOrientation = 8,
    // At a gap the fill closes at the gap record's own position.
    vco_GapClosing = 16,
    // No fill: the series shows colour bands or a linked band instead.
    vco_ColorBands = 32,
    vco_LinkedBand = 64,
    // The table's last record carries the scale value of a logarithmic axis.
    vco_Logarithmic = 128,
};

// Bits 0 to 6 from the flags in this order.
quint8 ValueCurveOptions(bool Mirror1, bool Mirror2, bool CloseToAxis, bool ChartOrientation, bool GapClosing,
                         bool ColorBands, bool LinkedBand);

// The fill towards the axis and the outline of one series. With
// vco_Logarithmic the last record's value 1 is read as the scale value and
// that record is removed from Table (its callers append it for the call);
// the outline is mapped logarithmically, the fill is not.
void DrawValueCurve(const TWO_System& World, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, quint8 Options,
                    const TYClass_SignOutLine& SignOutLine, TYClass_Table& Table, const TIntRect& Rect,
                    quint8 Layer, const TYL_DrawOptions& DrawOpt);

// Value-class bands, each in the solid colour of its record's value 7:
// quadrilaterals of record pairs with Bars, else one band per record from
// the middle towards its predecessor to the middle towards its successor.
void DrawColorLegendBands(const TWO_System& World, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                          const TYClass_Table& Table, const TIntRect& Rect, quint8 Layer, bool Bars,
                          bool Switch, bool Mirror, const TYL_DrawOptions& DrawOpt);

// The fill between the curves of value 0 and value 2; nothing with
// ColorBands or an empty sign.
void DrawLinkedBand(const TWO_System& World, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                    const TYClass_SignOutLine& SignOutLine, const TYClass_Table& Table, const TIntRect& Rect,
                    quint8 Layer, bool ColorBands, bool Switch, bool Mirror, const TYL_DrawOptions& DrawOpt);
