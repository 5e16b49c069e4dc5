// The columns of the picture tables the series builders fill and the chart
// element draws: one row per point (or per sample), reals written as text
// with 6 decimals. Builders and drawing read these names only, so that a
// column moves in one place.
#pragma once

namespace ChartColumn {

// Every point series: the point and its label.
inline constexpr int X = 0;
inline constexpr int Y = 1;
inline constexpr int Label = 2;
inline constexpr int Decimals = 6;

// XY series: the data-sequence depth and the point again (columns 3 to 5),
// the sort field's text and the category label.
inline constexpr int XYDepth = 3;
inline constexpr int XYDepthX = 4;
inline constexpr int XYDepthY = 5;
inline constexpr int XYSort = 6;
inline constexpr int XYCategory = 7;

// Circle series: the point again and the sort field's text.
inline constexpr int CircleX = 3;
inline constexpr int CircleY = 4;
inline constexpr int CircleSort = 5;

// Piper: the cation triangle in 0 and 1, the anion triangle, the diamond.
inline constexpr int PiperAnionX = 3;
inline constexpr int PiperAnionY = 4;
inline constexpr int PiperDiamondX = 5;
inline constexpr int PiperDiamondY = 6;

// Durov: the triangles as Piper's, the central square's point
// (x of the anions, y of the cations).
inline constexpr int DurovAnionX = 3;
inline constexpr int DurovAnionY = 4;
inline constexpr int DurovSquareX = 5;
inline constexpr int DurovSquareY = 6;

// DurovN: the top triangle writes 0, 3, 7 (position) and 4 (height), the
// left triangle 1, 6, 10 (position) and 5 (distance); the side plots'
// values.
inline constexpr int DurovNBottomValue = 8;
inline constexpr int DurovNRightValue = 9;
inline constexpr int DurovNColumnCount = 11;

// Schoeller: parameter i at columns 2i (its category) and 2i + 1 (its value).
inline constexpr int SchoellerCategory(int I)
{
    return 2 * I;
}
inline constexpr int SchoellerValue(int I)
{
    return 2 * I + 1;
}

// Stiff result tables: the value and the row's vertical position.
inline constexpr int StiffValue = 0;
inline constexpr int StiffPosition = 1;

// Histogram and box-plot collections: the value, 8 decimals.
inline constexpr int CollectedValue = 0;
inline constexpr int CollectedDecimals = 8;

// Time lines: time, value, label, the break mark and the sample ID.
inline constexpr int TimeLineTime = 0;
inline constexpr int TimeLineValue = 1;
inline constexpr int TimeLineLabel = 2;
inline constexpr int TimeLineBreakMark = 4;
inline constexpr int TimeLineSMPID = 5;

}  // namespace ChartColumn
