// The drawing of the stored font (TYClass_Font, kept by the foundation):
// the font of a device scaled to the output, measuring texts in world
// units, the corners of rotated texts, the layout and output of multi-line
// texts with word wrap and separator lines, and texts added to the DXF
// export model instead of being drawn.
//
// Sizes are typographic points: a size s is the pixel height -(s * 96 / 72)
// at 96 pixels per inch; on a world system that height counts 2.7 world
// units (tenths of a millimetre) a pixel and is converted to the device;
// a height of magnitude below 2 becomes -2. Measuring "on the screen" is
// measuring on the fixed 96-dpi reference image, with the font's hinting
// off, so that lines break alike on screen and paper.
#pragma once

#include "foundation/helpers/Ext_math.h"

#include <QFont>
#include <QPoint>
#include <QString>

#include <array>

class TQuarvoDC;
class TWO_System;
class TY_Quarvo;
class TYClass_Font;
class TYClass_GrfExpElements;
class TYClass_GrfExpText;
class TYClass_Line;

// The corners of a rotated text rectangle: upper left, upper right, lower
// right, lower left of the unrotated text.
using TYLBT_TextPol = std::array<QPoint, 4>;

// The pixels per inch of a font size in points, whatever the device.
constexpr qint32 FontPixelsPerInch = 96;

// The logical height of the font for World (null: the 96-dpi pixels): the
// two roundings and the floor of -2.
qint32 FontLogicalHeight(const TYClass_Font& Font, const TWO_System* World);
// The Qt font SelectFont makes (face cut to 31 characters, pixel size,
// weight, styles, no hinting).
QFont FontForDevice(const TYClass_Font& Font, const TWO_System* World);

// Selects the font (escapement FontAngle when UseFontAngle), the text
// colour, the background (transparent when OpaqueRect, whose caller filled
// it, or when the font is transparent) and the text alignment TextAlign
// into DC, and keeps what it replaced in the font's DCSelection. Returns
// the device font.
QFont SelectFont(TYClass_Font& Font, const TWO_System* World, TQuarvoDC& DC, bool OpaqueRect,
                 bool UseFontAngle);
// Gives DC the font, text colour and background mode (and colour, when
// SelectFont set one) back.
void ReleaseFont(TYClass_Font& Font, TQuarvoDC& DC);

// The size of AText on DC with its selected font, in world units (rounded,
// each at least 1); an empty text gives 0 and 0.
void GetDCTextExtend(const TYClass_Font& Font, const TWO_System& World, TQuarvoDC& DC, const QString& AText,
                     qint32& XWide, qint32& YWide);
// The same on the screen's measuring context with the font selected.
void GetTextExtend(TYClass_Font& Font, const TWO_System& World, const QString& AText, qint32& XWide,
                   qint32& YWide);
// GetTextExtend; a rotated font gives the bounding box of its corners.
void GetTextExtendAngle(TYClass_Font& Font, const TWO_System& World, const QString& AText, qint32& XWide,
                        qint32& YWide);
// Raises XWide and YWide to the text's extent where that is larger.
void GetMaxTextExtend(TYClass_Font& Font, const TWO_System& World, const QString& AText, qint32& XWide,
                      qint32& YWide);
// Cell height plus external leading of the font for World, in device
// pixels, measured on the screen's context.
qint32 GetLineHighPixels(TYClass_Font& Font, const TWO_System* World);
qint32 GetLineHighWorld(TYClass_Font& Font, const TWO_System& World);

// The corners of the text CalcRWideX by CalcRWideY turned by FontAngle about
// (MidX, MidY), each product truncated, with 3 units of margin; NewExtR the
// smallest rectangle holding them (y downwards).
void CalcAnglePoly(const TYClass_Font& Font, qint32 CalcRWideX, qint32 CalcRWideY, qint32 MidX, qint32 MidY,
                   TYLBT_TextPol& AnglePoly, TIntRect& NewExtR);

// The text at the device point with the font DC has selected; nothing for
// an empty text.
void DrawText(const TYClass_Font& Font, TQuarvoDC& DC, qint32 X, qint32 Y, const QString& DText);
// With an export target ParentClass the text is added there; otherwise it
// is drawn at the world point with the font selected for it (its alignment,
// not its angle).
void DrawAlignedText(TYClass_Font& Font, TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ParentClass,
                     quint8 ALayer, double X, double Y, const QString& AText);

// Lays out DText in lines (its line breaks, then the word wrap at the width
// of ARect, in device pixels; ARect.Right 2147483647 is no limit) and
// outputs the lines from DiffToStart on (0: from the first), at most
// MaxLines of them (-1: all) unless CalcOnly, with the font DC has selected
// (an export target instead gets the lines as texts). DiffToStart becomes
// the index of the first line not output, or -1 when all are. ARect.Right
// and Bottom become the widest line and the bottom of the last; the result
// is the height of the lines. A rotated font turns each line about
// (DrehCX, DrehCY), the centre of the block of CXW by CYW. ZLine, when it
// draws, separates the lines across ExtRect (world units). A DiffToStart of
// -1 or an empty text gives 0.
qint32 DrawMultiLineText(TYClass_Font& Font, TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ParentClass,
                         quint8 ALayer, const QString& DText, const TIntRect& ExtRect, TIntRect& ARect,
                         bool CalcOnly, qint32 MaxLines, qint32 DrehCX, qint32 DrehCY, qint32 CXW, qint32 CYW,
                         const TYClass_Line* ZLine, qint32& DiffToStart);
// All lines from the first.
qint32 DrawMultiLineText(TYClass_Font& Font, TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ParentClass,
                         quint8 ALayer, const QString& DText, const TIntRect& ExtRect, TIntRect& ARect,
                         bool CalcOnly, qint32 DrehCX, qint32 DrehCY, qint32 CXW, qint32 CYW,
                         const TYClass_Line* ZLine);
// On the device, layer 1, no separator, unrotated.
qint32 DrawMultiLineText(TYClass_Font& Font, TQuarvoDC& DC, const TWO_System& World, const QString& DText,
                         TIntRect& ARect, bool CalcOnly, qint32 MaxLines, qint32& DiffToStart);
qint32 DrawMultiLineText(TYClass_Font& Font, TQuarvoDC& DC, const TWO_System& World, const QString& DText,
                         TIntRect& ARect, bool CalcOnly, qint32 MaxLines);

// The lines of DText as DrawMultiLineText lays them out for the width Limit
// (device pixels; 2147483647 none) with the font DC has selected.
QStringList WrapMultiLineText(TQuarvoDC& DC, const QString& DText, qint32 Limit);
// Text measurements of the layout so far (for the benchmark and the tests
// that watch its cost).
qint64 MultiLineTextMeasureCount();

// Appends a text of AText at (X1, Y1) with a copy of the font to the export
// list of AGRFIOClass (its first child of class ID 153); nothing without one.
TYClass_GrfExpText* GRFIO_AddText(const TYClass_Font& Font, TY_Quarvo* AGRFIOClass, quint8 Layer, double X1,
                                  double Y1, const QString& TheText);
TYClass_GrfExpText* AddExportText(const TYClass_Font& Font, TYClass_GrfExpElements* Elements, quint8 Layer,
                                  double X1, double Y1, const QString& TheText);
