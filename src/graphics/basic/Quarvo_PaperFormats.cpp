/*
 * Holds the format table and searches it in two ways. GetPaperFormatIndex, which
 * GetPaperFormatCode builds on, looks for the size itself in whole millimetres, while
 * GetFittingPaperFormat looks for the first row larger than the page. Both walk the table by
 * position, so the order of the rows decides the answers.
 */
#include "graphics/basic/Quarvo_PaperFormats.h"

#include <cmath>

const std::array<TPaperFormat, 13> PaperFormats = {{
    {"A5", 1480, 2100, 11},
    {"A4", 2100, 2970, 9},
    {"A3", 2970, 4200, 8},
    {"A2", 4200, 5940, 66},
    {"A1", 5940, 8410, -11},
    {"A0", 8410, 11890, -12},
    {"USER", 100000, 100000, -1},
    {"TABLOID", 2794, 4318, 3},
    {"LETTER", 2159, 2794, 1},
    {"MONARCH", 984, 1905, 37},
    {"STATEMENT", 1397, 2159, 6},
    {"LEGAL", 2159, 3556, 5},
    {"EXECUTIVE", 1841, 2667, 7},
}};

namespace {

// Tenths of a millimetre in whole millimetres, halves to the even one.
qint64 WholeMillimetres(qint32 Value)
{
    // In the default rounding mode 2105 is 210.5 and gives 210, while 2115 is 211.5 and gives 212.
    return qint64(std::nearbyint(Value / 10.0));
}

// The rows the format code search walks: A5 to LEGAL.
constexpr int kLastCodeRow = 11;
// The rows a page is fitted into: A5 to USER.
constexpr int kLastFittingRow = 6;

}  // namespace

bool SameFormatSize(qint32 Width, qint32 Height, qint32 FormatWidth, qint32 FormatHeight)
{
    return WholeMillimetres(Width) == WholeMillimetres(FormatWidth) &&
           WholeMillimetres(Height) == WholeMillimetres(FormatHeight);
}

qint32 GetPaperFormatIndex(qint32 Width, qint32 Height, qint32& Orientation)
{
    const bool landscape = Height < Width;
    Orientation = landscape ? 2 : 1;
    for (int i = 0; i <= kLastCodeRow; ++i) {
        const TPaperFormat& row = PaperFormats[size_t(i)];
        const bool same = landscape ? SameFormatSize(Width, Height, row.Height, row.Width)
                                    : SameFormatSize(Width, Height, row.Width, row.Height);
        if (same) return i;
    }
    return -1;
}

void GetPaperFormatCode(qint32 Width, qint32 Height, qint32& Code, qint32& Orientation)
{
    const qint32 index = GetPaperFormatIndex(Width, Height, Orientation);
    // USER carries code -1 itself, so here its size looks like no match; the index tells them
    // apart.
    Code = index >= 0 ? PaperFormats[size_t(index)].Code : -1;
}

void GetFittingPaperFormat(qint32 Width, qint32 Height, qint32& Index, bool& Landscape)
{
    Landscape = false;
    if (Width == 0) {
        Index = 0;
        return;
    }
    for (int i = 0; i <= kLastFittingRow; ++i) {
        const TPaperFormat& row = PaperFormats[size_t(i)];
        // Both sides must be strictly smaller: 2100 by 2970 fails in A4 both ways and gets A3,
        // index 2.
        if (Width < row.Width && Height < row.Height) {
            Index = i;
            return;
        }
        if (Width < row.Height && Height < row.Width) {
            Index = i;
            Landscape = true;
            return;
        }
    }
    // 7 lies past the rows walked, so it cannot mean a fit.
    Index = 7;
}
