// The fixed tables of the pattern fill engine: the positions inside a
// pattern cell (sign units from its top left corner), the rows that pick
// positions for the levels of a sign, and the layout codes that select
// rows, quarter positions and half-size tile offsets.
#pragma once

#include <QtGlobal>

#include <array>

struct TSignFillPos {
    qint16 X;
    qint16 Y;
    bool operator==(const TSignFillPos&) const = default;
};

// Main-component positions A by AddSignC (0 to 4), twelve points each.
inline constexpr TSignFillPos kSignFillPosA[5][12] = {
    {{15, 8},
     {75, 36},
     {22, 83},
     {45, 92},
     {22, 36},
     {50, 15},
     {15, 59},
     {85, 59},
     {48, 43},
     {85, 8},
     {60, 66},
     {80, 85}},
    {{15, 8},
     {76, 39},
     {18, 86},
     {45, 92},
     {18, 34},
     {40, 15},
     {11, 59},
     {85, 59},
     {48, 42},
     {68, 10},
     {65, 74},
     {88, 87}},
    {{15, 8},
     {75, 38},
     {18, 86},
     {45, 92},
     {14, 31},
     {57, 30},
     {11, 59},
     {90, 90},
     {37, 40},
     {68, 10},
     {60, 56},
     {65, 80}},
    {{15, 8},
     {73, 69},
     {14, 83},
     {37, 91},
     {11, 31},
     {59, 28},
     {26, 61},
     {89, 56},
     {32, 37},
     {69, 10},
     {54, 48},
     {64, 89}},
    {{15, 8},
     {70, 64},
     {11, 85},
     {40, 91},
     {11, 31},
     {90, 71},
     {33, 46},
     {89, 50},
     {31, 27},
     {69, 10},
     {59, 49},
     {63, 89}},
};
// Main-component positions B.
inline constexpr TSignFillPos kSignFillPosB[12] = {{15, 8},  {72, 37}, {13, 75}, {60, 66},
                                                   {19, 36}, {64, 15}, {38, 89}, {85, 59},
                                                   {40, 22}, {85, 8},  {35, 60}, {80, 85}};
// Secondary-component positions C (a fill shifts a copy of them for narrow columns).
inline constexpr TSignFillPos kSignFillPosC[6] = {{69, 15}, {85, 46}, {69, 92}, {84, 22}, {70, 52}, {85, 72}};
// Additional-component positions by AddSignC (row 0 unused), two per component.
inline constexpr TSignFillPos kSignFillAddPos[5][4][2] = {
    {},
    {{{90, 19}, {37, 66}}},
    {{{90, 19}, {37, 66}}, {{40, 15}, {85, 59}}},
    {{{90, 19}, {49, 70}}, {{41, 15}, {89, 89}}, {{10, 55}, {78, 39}}},
    {{{90, 19}, {49, 70}}, {{42, 11}, {89, 89}}, {{10, 55}, {77, 38}}, {{55, 28}, {27, 69}}},
};
// The quarter positions of Sgn4.
inline constexpr TSignFillPos kSignFillQuarters[4] = {{25, 20}, {25, 70}, {75, 40}, {75, 90}};

// One row: the point numbers (1-based, 0 none) of levels 1, 2 and 3.
struct TSignFillRow {
    quint8 Pos[3][3];
};
// Rows by table (A, B, C) and kind (Sgn12a, Sgn12b, Sgn12c); C has two rows.
inline constexpr TSignFillRow kSignFillRows[3][3][4] = {
    {
        {{{{1, 6, 11}}}, {{{3, 8, 9}}}, {{{2, 7, 12}}}, {{{4, 5, 10}}}},
        {{{{1, 6}, {11}}}, {{{8}, {3, 9}}}, {{{7}, {2, 12}}}, {{{5, 4}, {10}}}},
        {{{{1}, {11}, {6}}}, {{{8}, {3}, {9}}}, {{{7}, {2}, {12}}}, {{{10}, {5}, {4}}}},
    },
    {
        {{{{1, 5, 9}}}, {{{2, 6, 10}}}, {{{3, 7, 11}}}, {{{4, 8, 12}}}},
        {{{{1, 5}, {9}}}, {{{6}, {2, 10}}}, {{{7}, {3, 11}}}, {{{4, 8}, {12}}}},
        {{{{1}, {5}, {9}}}, {{{2}, {6}, {10}}}, {{{3}, {7}, {11}}}, {{{4}, {8}, {12}}}},
    },
    {
        {{{{1, 2, 3}}}, {{{5, 6, 4}}}, {}, {}},
        {{{{1, 3}, {2}}}, {{{5}, {4, 6}}}, {}, {}},
        {{{{1}, {2}, {3}}}, {{{5}, {6}, {4}}}, {}, {}},
    },
};

// A layout code: the table (0 A, 1 B, 2 C) and its rows (bit n = row n + 1)
// for the position signs, the centres of Sgn4 and the top left offsets of a
// half-size tile.
struct TSignFillLayout {
    quint8 Table;
    quint8 Rows;
    quint8 QuarterCount;
    TSignFillPos Quarters[4];
    quint8 HalfCount;
    TSignFillPos Halves[3];
};
inline constexpr TSignFillLayout kSignFillLayouts[18] = {
    /* 0 */ {0, 0b1111, 4, {{25, 20}, {25, 70}, {75, 40}, {75, 90}}, 0, {}},
    /* 1 */ {1, 0b0111, 3, {{25, 20}, {25, 70}, {75, 40}}, 3, {{0, 0}, {50, 0}, {0, 50}}},
    /* 2 */ {1, 0b1000, 1, {{75, 75}}, 1, {{50, 50}}},
    /* 3 */ {1, 0b1001, 2, {{25, 25}, {75, 75}}, 2, {{0, 0}, {50, 50}}},
    /* 4 */ {1, 0b0110, 2, {{75, 25}, {25, 75}}, 2, {{0, 50}, {50, 0}}},
    /* 5 */ {0, 0b0111, 0, {}, 0, {}},
    /* 6 */ {0, 0b1000, 0, {}, 0, {}},
    /* 7 */ {0, 0b0101, 0, {}, 0, {}},
    /* 8 */ {0, 0b1010, 0, {}, 0, {}},
    /* 9 */ {1, 0b0010, 1, {{75, 25}}, 1, {{50, 0}}},
    /* 10 */ {1, 0b0100, 1, {{25, 75}}, 1, {{0, 50}}},
    /* 11 */ {0, 0b0010, 0, {}, 0, {}},
    /* 12 */ {0, 0b1000, 0, {}, 0, {}},
    /* 13 */ {1, 0b0001, 1, {{25, 25}}, 1, {{0, 0}}},
    /* 14 */ {0, 0b0001, 0, {}, 0, {}},
    /* 15 */ {0, 0b0100, 0, {}, 0, {}},
    /* 16 */ {2, 0b0011, 0, {}, 0, {}},
    /* 17 */ {2, 0b0001, 0, {}, 0, {}},
};
