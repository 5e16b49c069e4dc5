#include "graphics/basic/QuarvoGDI.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The system colour indexes of the desktop (0 to 30) and the palette role
// that stands for each on this platform.
struct TSystemColorRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};
constexpr TSystemColorRole kSystemColorRoles[] = {
    {QPalette::Active, QPalette::Mid},              // 0 scroll bar
    {QPalette::Active, QPalette::Dark},             // 1 desktop background
    {QPalette::Active, QPalette::Highlight},        // 2 active caption
    {QPalette::Inactive, QPalette::Mid},            // 3 inactive caption
    {QPalette::Active, QPalette::Window},           // 4 menu
    {QPalette::Active, QPalette::Base},             // 5 window
    {QPalette::Active, QPalette::Shadow},           // 6 window frame
    {QPalette::Active, QPalette::WindowText},       // 7 menu text
    {QPalette::Active, QPalette::Text},             // 8 window text
    {QPalette::Active, QPalette::HighlightedText},  // 9 caption text
    {QPalette::Active, QPalette::Window},           // 10 active border
    {QPalette::Inactive, QPalette::Window},         // 11 inactive border
    {QPalette::Active, QPalette::Dark},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},        // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},  // 14 highlighted text
    {QPalette::Active, QPalette::Button},           // 15 button face
    {QPalette::Active, QPalette::Dark},             // 16 button shadow
    {QPalette::Disabled, QPalette::Text},           // 17 grey text
    {QPalette::Active, QPalette::ButtonText},       // 18 button text
    {QPalette::Inactive, QPalette::WindowText},     // 19 inactive caption text
    {QPalette::Active, QPalette::Light},            // 20 button highlight
    {QPalette::Active, QPalette::Shadow},           // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},      // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},      // 24 info background
    {QPalette::Active, QPalette::Window},           // 25 (not used)
    {QPalette::Active, QPalette::Link},             // 26 hot light
    {QPalette::Active, QPalette::Highlight},        // 27 active caption gradient
    {QPalette::Inactive, QPalette::Mid},            // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},        // 29 menu highlight
    {QPalette::Active, QPalette::Window},           // 30 menu bar
};

}  // namespace

TWinColor ResolveWinColor(TWinColor Color)
{
    if (!IsWinSystemColor(Color)) return Color & 0x00FFFFFF;
    const quint32 index = Color & 0xFF;
    if (index >= std::size(kSystemColorRoles)) return kWinBlack;
    const TSystemColorRole& r = kSystemColorRoles[index];
    const QColor c = QGuiApplication::palette().color(r.Group, r.Role);
    return WinRGB(c.red(), c.green(), c.blue());
}

QColor WinColorToQColor(TWinColor Color)
{
    const TWinColor c = ResolveWinColor(Color);
    return QColor(WinRed(c), WinGreen(c), WinBlue(c));
}

TWinColor QColorToWinColor(const QColor& Color)
{
    const QColor rgb = Color.toRgb();
    return WinRGB(rgb.red(), rgb.green(), rgb.blue());
}

TQuarvoPen TQuarvoPen::Null()
{
    TQuarvoPen pen;
    pen.Style = PS_NULL;
    return pen;
}

TQuarvoPen TQuarvoPen::Cosmetic(quint32 Style, TWinColor Color)
{
    TQuarvoPen pen;
    pen.Style = Style;
    pen.Color = Color;
    return pen;
}

TQuarvoPen TQuarvoPen::Geometric(quint32 Style, qint32 Width, TWinColor Color, std::vector<qint32> Dashes)
{
    TQuarvoPen pen;
    pen.Style = Style;
    pen.IsGeometric = true;
    pen.Width = Width < 1 ? 1 : Width;
    pen.Color = Color;
    pen.Dashes = std::move(Dashes);
    return pen;
}

TQuarvoPen TQuarvoPen::Create(quint32 Style, qint32 Width, TWinColor Color)
{
    return Width > 1 ? Geometric(Style, Width, Color) : Cosmetic(Style, Color);
}

TQuarvoBrush TQuarvoBrush::Hollow()
{
    TQuarvoBrush brush;
    brush.Style = BS_HOLLOW;
    brush.Color = kWinBlack;
    return brush;
}

TQuarvoBrush TQuarvoBrush::Solid(TWinColor Color)
{
    TQuarvoBrush brush;
    brush.Color = Color;
    return brush;
}

TQuarvoBrush TQuarvoBrush::Hatched(quint32 Hatch, TWinColor Color)
{
    TQuarvoBrush brush;
    brush.Style = BS_HATCHED;
    brush.Hatch = Hatch;
    brush.Color = Color;
    return brush;
}

TQuarvoBrush TQuarvoBrush::Patterned(const std::array<quint8, 8>& Rows)
{
    TQuarvoBrush brush;
    brush.Style = BS_PATTERN;
    brush.Color = kWinBlack;
    brush.Pattern = Rows;
    return brush;
}
