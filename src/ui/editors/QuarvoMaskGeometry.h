// Where the mask editor puts the controls of a mask item, as pure functions
// of the item's rectangle (in mask units), the line height and the two scale
// factors, so that the layout is checked without widgets, and the font the
// masks were designed for.
//
// The numbers follow the stored masks exactly: the line height is the em
// height of the font in pixels + 2 (not the font's line spacing, which
// differs from font to font); every scaled number is rounded half to even;
// "div" truncates towards zero. No rectangle depends on the font actually
// installed, so a mask looks the same with any substitute.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

// The factors and the line height one editor lays out with.
struct TMaskGeometry {
    // The mask is shown enlarged (mask scale factor 1.25).
    bool Scaled = false;
    // Logical pixels per inch of the screen / 96.
    double ScreenScale = 1.0;
    // LH: the em height of the mask font in pixels + 2.
    int LineHeight = 13;
};

// round(PointSize * LogicalDpiY / 72) + 2, rounded half to even.
int MaskLineHeight(int PointSize, double LogicalDpiY);
// The primary screen's logical pixels per inch (vertical); 96 without a screen.
double MaskLogicalDpiY();
// The geometry of a mask font size on this screen.
TMaskGeometry MaskGeometry(bool Scaled, int PointSize);

// A rectangle in mask units converted as the item positions convert theirs:
// times the mask scale factor when scaled, then times the screen scale when
// that is not 1, each number rounded half to even.
QRect MaskScaledRect(const TMaskGeometry& Geometry, int Left, int Top, int Width, int Height);
QRect MaskScaledRect(const TMaskGeometry& Geometry, const QRect& ItemRect);

// A label on its item's rectangle: a variable text fills it (inset 2 left, 3
// top, 3 narrower); a fixed text is one line high (two when it holds a
// line break "\"), centred vertically. Scaled labels then move up by 2 and
// grow by 4.
QRect MaskLabelRect(const TMaskGeometry& Geometry, const QRect& ItemRect, bool IsVarText, bool TwoLines);
// A radio item: one line high, centred vertically, inset 2 left, 3 narrower.
QRect MaskRadioRect(const TMaskGeometry& Geometry, const QRect& ItemRect);
// A push button: the item's width, one line + 6 high, one pixel above the
// vertical centre.
QRect MaskButtonRect(const TMaskGeometry& Geometry, const QRect& ItemRect);
// The raised frame that stands for an edit item whose field the table lacks.
QRect MaskMissingFieldRect(const TMaskGeometry& Geometry, const QRect& ItemRect);

// The editor's size: the mask's display size (its height + 1) times the
// screen scale, rounded; 506 by 282 without a mask.
QSize MaskContentSize(bool HasMask, int DisplayWidth, int DisplayHeight, double ScreenScale);
// Where the editor sits in its host: centred horizontally and 20 pixels
// below the top when the host is larger, else at the edge.
QPoint MaskEditorPosition(const QSize& Content, const QSize& Host);

// "Tahoma", the font the masks were designed for, in the point size;
// registered once from the font files where they are installed
// (fonts-wine), so that labels made for its narrow letters are not clipped.
QFont MaskFont(int PointSize);
// Registers the font files once; false when none was found.
bool RegisterMaskFonts();
