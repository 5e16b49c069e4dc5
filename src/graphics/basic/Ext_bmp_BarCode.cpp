// Bar codes: libzint computes the symbol, and its vector form (rectangles
// and texts) is drawn by the device context, so that a PDF or SVG gets
// vector bars and a printer its own resolution.
#include "graphics/basic/Ext_bmp.h"

#include "core/TY_Resources.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"

#include <QFont>

#include <cmath>
#include <memory>

#include <zint.h>

namespace {

// One row for each symbology: the two texts handed out by the name functions and the libzint code
// that `Compute` encodes with.
struct TSymbologyRow {
    const char* Name;
    const char* DisplayName;
    int Zint;
};
// Indexed by the value of `TBarCodeSymbology`, so the rows must stay in the order of that enum.
// EAN-13 and EAN-8 share one libzint code; only `CheckDigitsAndLength` keeps them apart.
constexpr std::array<TSymbologyRow, kBarCodeSymbologyCount> kSymbologies{{
    {"CodeEAN13", "EAN-13", BARCODE_EANX},
    {"CodeEAN8", "EAN-8", BARCODE_EANX},
    {"CodeUPCA", "UPC-A", BARCODE_UPCA},
    {"CodeUPCE", "UPC-E", BARCODE_UPCE},
    {"Code128", "Code 128", BARCODE_CODE128},
    {"CodeITFType", "ITF-Code", BARCODE_ITF14},
    {"CodeInterleaved2Of5", "Interleaved 2 of 5", BARCODE_C25INTER},
    {"Code39", "Code 39", BARCODE_CODE39},
    {"Code39Extended", "Code 39 Extended", BARCODE_EXCODE39},
    // zint's Code 93 encodes full ASCII: the extended form is the same symbol.
    {"Code93", "Code 93", BARCODE_CODE93},
    {"Code93Extended", "Code 93 Extended", BARCODE_CODE93},
    {"CodeMSI", "MSI", BARCODE_MSI_PLESSEY},
    {"Code11", "Code 11", BARCODE_CODE11},
    {"CodeQRCode", "QR-Code", BARCODE_QRCODE},
}};

// A value past the table takes the first row (EAN-13) instead of reading outside the array.
const TSymbologyRow& RowOf(TBarCodeSymbology S)
{
    return S < kSymbologies.size() ? kSymbologies[S] : kSymbologies[0];
}

// libzint allocates the symbol together with its vector, so it has to go back through
// `ZBarcode_Delete`; held this way, every early return of `Compute` frees it.
struct TZintDeleter {
    void operator()(zint_symbol* S) const { ZBarcode_Delete(S); }
};

// The texts' angle on the device (tenths of a degree, counter-clockwise).
qint32 EscapementOf(TcxRotationAngle R)
{
    switch (R) {
    // A quarter turn clockwise is 270 degrees counter-clockwise, hence 2700 here and 900 for the
    // other direction.
    case raPlus90: return 2700;
    case raMinus90: return 900;
    case ra180: return 1800;
    default: return 0;
    }
}

// zint's answer as the result code: bad characters 1, a bad length or check
// digit 2, anything else that stops it 1.
TBarCodeResult ResultOfZint(int Error)
{
    // Codes below `ZINT_ERROR` are success or mere warnings, with a usable symbol.
    if (Error < ZINT_ERROR) return bcr_Ok;
    if (Error == ZINT_ERROR_TOO_LONG || Error == ZINT_ERROR_INVALID_CHECK) return bcr_InvalidFormat;
    return bcr_InvalidText;
}

// The lengths the EAN and UPC symbologies take (with or without the check
// digit), so that an EAN-13 text of eight digits is not silently an EAN-8.
TBarCodeResult CheckDigitsAndLength(const QString& Text, TBarCodeSymbology S)
{
    // True for an empty text as well; the length test after it then answers `bcr_InvalidFormat`.
    auto digits = [&] {
        for (QChar c : Text)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        return true;
    };
    const qsizetype n = Text.size();
    switch (S) {
    case CodeEAN13:
        if (!digits()) return bcr_InvalidText;
        return n == 12 || n == 13 ? bcr_Ok : bcr_InvalidFormat;
    case CodeEAN8:
        if (!digits()) return bcr_InvalidText;
        return n == 7 || n == 8 ? bcr_Ok : bcr_InvalidFormat;
    default: return bcr_Ok;
    }
}

// Maps the unturned coordinates in which the symbol is laid out to the device: first the turn
// within the rectangle's size, then the shift to its top left corner. Bars and texts both pass
// through `Device`, so they stay together under every rotation.
class TBarCodePainter {
public:
    TBarCodePainter(TQuarvoDC& DC, const TIntRect& Rect, TcxRotationAngle Rotation)
        : FDC(DC), FRect(Rect), FW(Rect.Right - Rect.Left), FH(Rect.Bottom - Rect.Top), FRotation(Rotation)
    {
    }
    QPointF Device(QPointF Local) const
    {
        return BarCodeTurn(Local, FW, FH, FRotation) + QPointF(FRect.Left, FRect.Top);
    }
    void Box(double X0, double Y0, double X1, double Y1, const TQuarvoBrush& Brush)
    {
        // A turn can exchange the corners, so they are sorted again. In a 100 x 40 rectangle with
        // `raPlus90`, (0, 0) becomes (70, -30) and (10, 20) becomes (50, -20): the left corner is
        // now the right one. Edges are rounded, not widths, so that bars with a common edge meet.
        const QPointF a = Device(QPointF(X0, Y0)), b = Device(QPointF(X1, Y1));
        const TIntRect r{int(std::lround(std::min(a.x(), b.x()))), int(std::lround(std::min(a.y(), b.y()))),
                         int(std::lround(std::max(a.x(), b.x()))), int(std::lround(std::max(a.y(), b.y())))};
        FDC.FillRect(r, Brush);
    }
    void Text(QPointF Local, const QString& Text, quint32 Align)
    {
        QFont font(QStringLiteral("Tahoma"));
        // 8 points in device pixels, at least one: at 96 dpi 8 x 96 / 72 = 10.67, so 11.
        font.setPixelSize(std::max(1, int(std::lround(8.0 * FDC.DpiY() / 72))));
        FDC.SelectFont(font, EscapementOf(FRotation));
        FDC.SetTextAlign(Align);
        const QPointF d = Device(Local);
        FDC.TextOut(int(std::lround(d.x())), int(std::lround(d.y())), Text);
    }
    int Width() const { return FW; }
    int Height() const { return FH; }

private:
    TQuarvoDC& FDC;
    TIntRect FRect;
    int FW, FH;
    TcxRotationAngle FRotation;
};

// Encodes the text, scales libzint's vector into `Area` and draws it through `Painter`. Every test
// that returns an error comes before the first drawing call, so the caller can put the result's
// text in a place still free of bars.
TBarCodeResult Compute(TBarCodePainter& Painter, const TIntRect& Area, const QString& Text,
                       TBarCodeSymbology S, bool ShowText, TWinColor ModuleColor, TQuarvoDC& DC)
{
    const TBarCodeResult digits = CheckDigitsAndLength(Text, S);
    if (digits != bcr_Ok) return digits;
    std::unique_ptr<zint_symbol, TZintDeleter> symbol(ZBarcode_Create());
    if (!symbol) return bcr_InvalidText;
    symbol->symbology = RowOf(S).Zint;
    symbol->show_hrt = ShowText ? 1 : 0;
    // Must match the UTF-8 bytes passed to the encoder below.
    symbol->input_mode = UNICODE_MODE;
    const QByteArray utf8 = Text.toUtf8();
    const int error = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                                      int(utf8.size()));
    const TBarCodeResult result = ResultOfZint(error);
    if (result != bcr_Ok) return result;
    // Asked for without rotation (0), since `TBarCodePainter` does the turning.
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector) return bcr_InvalidText;
    // Belongs to `symbol`, which therefore has to live until the last bar and text are drawn.
    const zint_vector& v = *symbol->vector;
    if (v.width <= 0 || v.height <= 0) return bcr_InvalidText;
    const double areaW = Area.Right - Area.Left, areaH = Area.Bottom - Area.Top;
    double sx = areaW / v.width, sy = areaH / v.height;
    double ox = Area.Left, oy = Area.Top;
    // A matrix code keeps its squares; a linear one fills the area.
    if (S == CodeQRCode) {
        // The smaller scale serves both directions and the rest is split evenly: a 50 x 50 symbol
        // in a 300 x 200 area gets min(6, 4) = 4, is 200 wide and starts 50 from the left.
        sx = sy = std::min(sx, sy);
        ox += (areaW - v.width * sx) / 2;
        oy += (areaH - v.height * sy) / 2;
    }
    double narrowest = v.width;
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
        narrowest = std::min<double>(narrowest, r->width);
    // Tested in the unturned layout, where widths run across the bars. With a narrowest rectangle
    // of 2 units in a symbol 226 wide, 100 pixels give 2 x 100 / 226 = 0.88, which is too narrow.
    if (narrowest * sx < 1) return bcr_TooNarrow;
    // Without a pen the bars get no outline that would widen them; the previous pen is selected
    // again at the end.
    const TQuarvoPen pen = DC.SelectPen(TQuarvoPen::Null());
    const TQuarvoBrush bars = TQuarvoBrush::Solid(ModuleColor);
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next) {
        if (r->colour == 8) continue;  // white (the background)
        Painter.Box(ox + r->x * sx, oy + r->y * sy, ox + (r->x + r->width) * sx, oy + (r->y + r->height) * sy,
                    bars);
    }
    if (ShowText) {
        const int mode = DC.SetBkMode(TRANSPARENT);
        const TWinColor colour = DC.SetTextColor(ModuleColor);
        for (const zint_vector_string* s = v.strings; s; s = s->next) {
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
            // libzint's `halign` is 1 for left, 2 for right and 0 for centred, and its `y` is the
            // baseline of the text.
            const quint32 align = (s->halign == 1   ? TA_LEFT
                                   : s->halign == 2 ? TA_RIGHT
                                                    : TA_CENTER) |
                                  TA_BASELINE;
            Painter.Text(QPointF(ox + s->x * sx, oy + s->y * sy), text, align);
        }
        DC.SetTextColor(colour);
        DC.SetBkMode(mode);
    }
    DC.SelectPen(pen);
    return bcr_Ok;
}

}  // namespace

QString BarCodeSymbologyName(TBarCodeSymbology Symbology)
{
    return QString::fromLatin1(RowOf(Symbology).Name);
}

QString BarCodeSymbologyDisplayName(TBarCodeSymbology Symbology)
{
    return QString::fromLatin1(RowOf(Symbology).DisplayName);
}

QString BarCodeResultText(TBarCodeResult Result)
{
    switch (Result) {
    case bcr_InvalidText: return QStringLiteral("Invalid characters in the text");
    case bcr_InvalidFormat: return QStringLiteral("Invalid text format");
    case bcr_TooNarrow: return QStringLiteral("The control is too narrow to display a barcode");
    default: return {};
    }
}

TIntRect BarCodeSymbolRect(int Width, int Height, TcxRotationAngle RotationAngle)
{
    if (RotationAngle == raPlus90 || RotationAngle == raMinus90) {
        // Half the difference of the sides moves the exchanged rectangle onto the same centre. For
        // 200 x 80 with a quarter turn d = 60 and the result is (59, -61, 141, 141), 82 x 202;
        // `BarCodeTurn` brings it to (-1, -1, 201, 81) on the device.
        const int d = (Width - Height) / 2;
        return TIntRect{d - 1, -d - 1, Width - d + 1, Height + d + 1};
    }
    return TIntRect{0, 0, Width, Height};
}

QPointF BarCodeTurn(QPointF Point, int Width, int Height, TcxRotationAngle RotationAngle)
{
    // Integer halves, as in `BarCodeSymbolRect`. With y growing downwards, `raPlus90` in 200 x 80
    // takes the top centre (100, 0) to (140, 40), right of the centre; `raMinus90` takes it to
    // (60, 40).
    const double cx = Width / 2, cy = Height / 2;
    const double x = Point.x(), y = Point.y();
    switch (RotationAngle) {
    case raPlus90: return QPointF(cx + cy - y, x - cx + cy);
    case raMinus90: return QPointF(y + cx - cy, cx + cy - x);
    case ra180: return QPointF(2 * cx - x, 2 * cy - y);
    default: return Point;
    }
}

TBarCodeResult PaintBarCode(TQuarvoDC& DC, const TIntRect& Rect, const QString& Text,
                            TBarCodeSymbology Symbology, bool ShowText, TcxRotationAngle RotationAngle,
                            TWinColor ModuleColor)
{
    // An empty rectangle, like a text with nothing left after the filter below, draws nothing and
    // still answers `bcr_Ok`.
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return bcr_Ok;
    QString text;
    for (QChar c : Text)
        if (c.unicode() >= 32) text += c;
    if (text.isEmpty()) return bcr_Ok;
    TBarCodePainter painter(DC, Rect, RotationAngle);
    const TIntRect area = BarCodeSymbolRect(painter.Width(), painter.Height(), RotationAngle);
    TBarCodeResult result = bcr_InvalidText;
    try {
        result = Compute(painter, area, text, Symbology, ShowText, ModuleColor, DC);
    } catch (...) {
        // An exception while encoding or drawing does not reach the caller; it is reported like
        // invalid characters.
        result = bcr_InvalidText;
    }
    if (result == bcr_Ok) return result;
    // The reason in place of the bars, centred under the same turn.
    const int mode = DC.SetBkMode(TRANSPARENT);
    // The message is black whatever `ModuleColor` is; the previous colour and background mode are
    // put back afterwards.
    const TWinColor colour = DC.SetTextColor(kWinBlack);
    painter.Text(QPointF(painter.Width() / 2, painter.Height() / 2), BarCodeResultText(result),
                 TA_CENTER | TA_BASELINE);
    DC.SetTextColor(colour);
    DC.SetBkMode(mode);
    return result;
}

TBarCodeResult RenderBarCode(const QString& Text, TBarCodeSymbology Symbology, bool ShowText,
                             TcxRotationAngle RotationAngle, TWinColor ModuleColor, QImage& Bitmap, int Width,
                             int Height)
{
    // At least 1 x 1, so that the image can be created and painted on. `PaintBarCode` still gets
    // the sizes as passed, so a zero width leaves a white pixel and `bcr_Ok`.
    Bitmap = QImage(std::max(1, Width), std::max(1, Height), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before anything is drawn. On an error the
    // bitmap holds the message on white.
    Bitmap.fill(Qt::white);
    // 3780 dots per metre are 96 dpi (3780 x 0.0254 = 96.01).
    Bitmap.setDotsPerMeterX(3780);
    Bitmap.setDotsPerMeterY(3780);
    TQuarvoImageDC dc(Bitmap);
    return PaintBarCode(dc, TIntRect{0, 0, Width, Height}, Text, Symbology, ShowText, RotationAngle,
                        ModuleColor);
}

TBarCodeResult DrawBarCode(TQuarvoDC& DC, const TIntRect& Rect, const QString& Text,
                           TBarCodeSymbology Symbology, bool ShowText, TcxRotationAngle RotationAngle,
                           TWinColor ModuleColor)
{
    return PaintBarCode(DC, Rect, Text, Symbology, ShowText, RotationAngle, ModuleColor);
}
