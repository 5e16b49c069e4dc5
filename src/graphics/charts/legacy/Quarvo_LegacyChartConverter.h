// The business charts of older graphic documents (core/legacy/CTO_Charts.h)
// as the chart definitions of today: an old chart element becomes a chart
// element drawing a time line.
#pragma once

#include <QtGlobal>

struct TYLPG_GRFChartParam;
class TCTO_YDChartBrush;
class TCTO_YDChartFont;
class TCTO_YDChartPen;
class TCTO_YDSeriesPointer;
class TYClass_DataSeqSymbol;
class TYClass_Font;
class TYClass_Line;
class TYClass_SignOutLine;
class TYClass_YDChartParams;

// Target becomes a time-line chart. An old time line gives its series (the
// values, sums and means over other series, the maximum, mean and minimum
// lines), its time axis and value axes and the template's fonts; any other
// old chart, or none, an empty time line.
void ConvertLegacyChart(const TYLPG_GRFChartParam& Legacy, TYClass_YDChartParams& Target);

// The record conversions of the old chart parts.
// The pen style is the platform's ordinal (solid, dash, dot, dash-dot,
// dash-dot-dot, clear, inside frame); the line is no extended pen.
void ConvertLegacyChartPen(const TCTO_YDChartPen& Legacy, TYClass_Line& Target);
// The 96-dpi height as points, the angle in degrees as tenths.
void ConvertLegacyChartFont(const TCTO_YDChartFont& Legacy, qint32 Angle, TYClass_Font& Target);
// The brush style as the brush sign, the colour as its background.
void ConvertLegacyChartBrush(const TCTO_YDChartBrush& Legacy, TYClass_SignOutLine& Target);
// The pointer's style as the symbol, the brush sign 1 in the brush colour,
// the pen as outline and four times the sizes.
void ConvertLegacyChartPointer(const TCTO_YDSeriesPointer& Legacy, TYClass_DataSeqSymbol& Target);

// Registers the conversion of old chart elements with the legacy graphic
// converter, for the life of the program.
void RegisterLegacyChartConverter();
