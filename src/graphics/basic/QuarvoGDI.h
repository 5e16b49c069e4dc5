// The vocabulary of the device contexts the drawing code was written for:
// Windows colour values, pen, brush and hatch styles, raster operations,
// text alignment and background modes with their stored numbers, and the
// pen and brush descriptions that a device context (TQuarvoDC) selects.
// Stored styles and colours keep these numbers, so they are data here, not
// Qt's enumerations; the device context alone turns them into Qt's.
#pragma once

#include <QColor>
#include <QtGlobal>

#include <array>
#include <vector>

// ---- Colours ---------------------------------------------------------------------------------

// A Windows colour value: red in the low byte, green in the middle byte, blue
// in the high byte. Values with the high byte 0xFF name a system colour (its
// index in the low byte) that takes the current colour of the desktop.
using TWinColor = quint32;

constexpr TWinColor WinRGB(int Red, int Green, int Blue)
{
    return TWinColor(Red & 0xFF) | (TWinColor(Green & 0xFF) << 8) | (TWinColor(Blue & 0xFF) << 16);
}
constexpr int WinRed(TWinColor Color)
{
    return int(Color & 0xFF);
}
constexpr int WinGreen(TWinColor Color)
{
    return int((Color >> 8) & 0xFF);
}
constexpr int WinBlue(TWinColor Color)
{
    return int((Color >> 16) & 0xFF);
}
inline constexpr TWinColor kWinBlack = 0x000000;
inline constexpr TWinColor kWinWhite = 0xFFFFFF;
inline constexpr TWinColor kWinSystemColorFlag = 0xFF000000;

constexpr bool IsWinSystemColor(TWinColor Color)
{
    return (Color & 0xFF000000) == kWinSystemColorFlag;
}
// A system colour as its current red-green-blue value (from the
// application's palette); any other value without its high byte.
TWinColor ResolveWinColor(TWinColor Color);
// The one conversion between the stored colours and Qt's.
QColor WinColorToQColor(TWinColor Color);
TWinColor QColorToWinColor(const QColor& Color);

// ---- Pen, brush and hatch styles -------------------------------------------------------------

inline constexpr quint32 PS_SOLID = 0;
inline constexpr quint32 PS_DASH = 1;
inline constexpr quint32 PS_DOT = 2;
inline constexpr quint32 PS_DASHDOT = 3;
inline constexpr quint32 PS_DASHDOTDOT = 4;
inline constexpr quint32 PS_NULL = 5;
inline constexpr quint32 PS_INSIDEFRAME = 6;
inline constexpr quint32 PS_USERSTYLE = 7;

inline constexpr quint32 BS_SOLID = 0;
inline constexpr quint32 BS_HOLLOW = 1;
inline constexpr quint32 BS_HATCHED = 2;
inline constexpr quint32 BS_PATTERN = 3;

inline constexpr quint32 HS_HORIZONTAL = 0;
inline constexpr quint32 HS_VERTICAL = 1;
inline constexpr quint32 HS_FDIAGONAL = 2;
inline constexpr quint32 HS_BDIAGONAL = 3;
inline constexpr quint32 HS_CROSS = 4;
inline constexpr quint32 HS_DIAGCROSS = 5;

// ---- Raster operations of pens and brushes (ROP2) and of images ------------------------------

inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOTMERGEPEN = 2;
inline constexpr int R2_MASKNOTPEN = 3;
inline constexpr int R2_NOTCOPYPEN = 4;
inline constexpr int R2_MASKPENNOT = 5;
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTMASKPEN = 8;
inline constexpr int R2_MASKPEN = 9;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_MERGENOTPEN = 12;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_MERGEPENNOT = 14;
inline constexpr int R2_MERGEPEN = 15;
inline constexpr int R2_WHITE = 16;

inline constexpr quint32 SRCCOPY = 0x00CC0020;
inline constexpr quint32 SRCPAINT = 0x00EE0086;
inline constexpr quint32 SRCAND = 0x008800C6;
inline constexpr quint32 SRCINVERT = 0x00660046;

// ---- Text alignment and background -----------------------------------------------------------

inline constexpr quint32 TA_LEFT = 0;
inline constexpr quint32 TA_RIGHT = 2;
inline constexpr quint32 TA_CENTER = 6;
inline constexpr quint32 TA_TOP = 0;
inline constexpr quint32 TA_BOTTOM = 8;
inline constexpr quint32 TA_BASELINE = 24;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// ---- Pen and brush descriptions --------------------------------------------------------------

// A pen as a device context selects it. A cosmetic pen is one device pixel
// wide whatever the device; its dash styles count in device pixels. A
// geometric pen is Width device pixels wide with round caps and joins;
// PS_USERSTYLE takes its dash and gap lengths (device pixels) from Dashes.
struct TQuarvoPen {
    quint32 Style = PS_SOLID;
    bool IsGeometric = false;
    qint32 Width = 1;
    TWinColor Color = kWinBlack;
    std::vector<qint32> Dashes;

    static TQuarvoPen Null();
    static TQuarvoPen Cosmetic(quint32 Style, TWinColor Color);
    static TQuarvoPen Geometric(quint32 Style, qint32 Width, TWinColor Color,
                                std::vector<qint32> Dashes = {});
    // As the platform's simple pen call: a width above 1 makes a geometric
    // pen, anything else a cosmetic one.
    static TQuarvoPen Create(quint32 Style, qint32 Width, TWinColor Color);
    bool IsNull() const { return Style == PS_NULL; }
    bool operator==(const TQuarvoPen&) const = default;
};

// A brush as a device context selects it. Hatch lines are drawn in Color,
// the gaps in the device's background colour when its background mode is
// OPAQUE. A pattern brush is an 8 x 8 monochrome pattern: the set pixels
// take the device's text colour and the others its background colour, both
// as they are when the brush is used (the row's bit 7 is its left pixel).
struct TQuarvoBrush {
    quint32 Style = BS_SOLID;
    TWinColor Color = kWinWhite;
    quint32 Hatch = 0;
    std::array<quint8, 8> Pattern{};

    static TQuarvoBrush Hollow();
    static TQuarvoBrush Solid(TWinColor Color);
    static TQuarvoBrush Hatched(quint32 Hatch, TWinColor Color);
    static TQuarvoBrush Patterned(const std::array<quint8, 8>& Rows);
    bool IsHollow() const { return Style == BS_HOLLOW; }
    bool operator==(const TQuarvoBrush&) const = default;
};
