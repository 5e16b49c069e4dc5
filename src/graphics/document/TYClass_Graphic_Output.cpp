// The document's drawing passes: into a rectangle (any device context:
// the screen, an image, a PDF or SVG file), into bitmaps, and page by page
// onto a printer (any Qt printer: CUPS, a PDF file, a print preview).
#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/document/TYClass_Graphic.h"

#include <QPainter>
#include <QPicture>

#include <cmath>

namespace {

// Rounds and keeps the result in the range of qint32. NaN gives 0, being the only value unequal to
// itself. The clamp has to come before the cast, as converting a double out of range is undefined.
// In the usual rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
qint32 RoundInt(double Value)
{
    const double v = std::nearbyint(Value);
    if (!(v == v)) return 0;
    return qint32(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The 16 colours of a 4-bit bitmap (the classic palette).
QList<QRgb> SixteenColours()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

}  // namespace

// ---- Drawing into a rectangle -------------------------------------------------------------------

TIntRect TYClass_Graphic::GetFullPageRect() const
{
    return {0, 0, GetPageSizeX(), GetPageSizeY()};
}

// Maps the whole page onto DestRect; both rectangles are passed as left, bottom, right, top. Fit
// sets two arguments that belong together: with it the page is centred in DestRect, without it
// UnFit is passed. DrawQuarvoClass hands its KeepAspect on as Fit.
std::unique_ptr<TWO_System> TYClass_Graphic::InitStretchDraw(const TIntRect& DestRect, bool Fit) const
{
    return std::make_unique<TWO_System>(0, GetPageSizeY(), GetPageSizeX(), 0, DestRect.Left, DestRect.Bottom,
                                        DestRect.Right, DestRect.Top, Fit, Fit ? Center : UnFit);
}

void TYClass_Graphic::StretchDraw(TQuarvoDC* DrawDC, const TYL_DrawOptions& DrawOpt, const TIntRect& DestRect,
                                  bool Fit)
{
    TYL_DrawOptions options = DrawOpt;
    // Whatever clip rectangle the caller had set is replaced by the full page, in a copy, so the
    // caller's options stay unchanged.
    options.ClipRect = GetFullPageRect();
    const std::unique_ptr<TWO_System> world = InitStretchDraw(DestRect, Fit);
    GraphicObjects()->DrawAll(DrawDC, nullptr, options, *world);
}

void TYClass_Graphic::PrepareDrawQuarvoClass(const std::any& ExtendedPrepareOptions)
{
    // Options of any type suppress the calculation, so a caller that passes some has to have the
    // document calculated already.
    if (!ExtendedPrepareOptions.has_value()) CALC_Initialization();
}

bool TYClass_Graphic::DrawQuarvoClass(TQuarvoDC* DrawDC, qint32 PixelsPerInch,
                                      const TIntRect& DestinationRectangle, const TIntRect& ClipRectangle,
                                      const std::any& ExtendedDrawOptions)
{
    Q_UNUSED(PixelsPerInch);
    Q_UNUSED(ClipRectangle);
    // The pointer form of any_cast gives null for an empty value or another type and does not
    // throw. The caller then gets false and nothing has been drawn.
    const auto* options = std::any_cast<TYL_ExtendedDrawOptions>(&ExtendedDrawOptions);
    if (!options) return false;
    StretchDraw(DrawDC, options->DrawOptions, DestinationRectangle, options->KeepAspect);
    return true;
}

// Shows where a page fitted into the given rectangle comes to lie, by sending its corners (0, 0)
// and (page width, page height) through the same mapping that StretchDraw uses with Fit. Drawing
// and frame therefore agree.
TIntRect TYClass_Graphic::GetFittedGraphicRect(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom) const
{
    const std::unique_ptr<TWO_System> world = InitStretchDraw({Left, Top, Right, Bottom}, true);
    return {world->ConWX(0), world->ConWY(0), world->ConWX(GetPageSizeX()), world->ConWY(GetPageSizeY())};
}

std::unique_ptr<TWO_System> TYClass_Graphic::CreateVertMirrorOriginalWorld() const
{
    // Source and target are both the page's own rectangle, so the two have the same size.
    return InitStretchDraw(GetFullPageRect(), false);
}

// ---- Bitmaps ------------------------------------------------------------------------------------

qint32 TYClass_Graphic::GetMaxExtend() const
{
    return std::max(GetPageSizeX(), GetPageSizeY());
}

// Gives the longer page side MaxExtend pixels and the other its share. A page of 2100 x 2970 with
// MaxExtend 1000 has the scale 2.97, so W is 707 and H is 1000. Page units count as tenths of a
// millimetre: 2100 / 10000 is 0.21 m, and 707 / 0.21 gives a DPM of 3367. Sizes and MaxExtend are
// raised to at least 1 to avoid a division by zero. A very narrow page can still round to 0
// pixels, which CreateBitmap raises to 1.
void TYClass_Graphic::GetMaxExtendSize(qint32 MaxExtend, qint32& W, qint32& H, qint32& DPM) const
{
    const qint32 pageX = std::max(GetPageSizeX(), 1);
    const qint32 pageY = std::max(GetPageSizeY(), 1);
    const qint32 extend = std::max(MaxExtend, 1);
    const double scale = double(std::max(pageX, pageY)) / extend;
    W = std::min(RoundInt(pageX / scale), extend);
    H = std::min(RoundInt(pageY / scale), extend);
    DPM = RoundInt(W / (pageX / 10000.0));
}

std::unique_ptr<QImage> TYClass_Graphic::CreateBitmap(const TIntRect& VisRect, qint32 W, qint32 H,
                                                      int PixFormat, qint32 PageNumber, bool DrawNoData,
                                                      TYL_DestType Destination)
{
    const qint32 width = std::max(W, 1);
    const qint32 height = std::max(H, 1);
    // The elements are calculated and the page is chosen before the options and the drawing. The
    // active page is not set back here, so the call leaves its mark on the document.
    CalcAllDraw();
    SetActivePage(PageNumber);
    const TWO_System world(VisRect.Left, VisRect.Bottom, VisRect.Right, VisRect.Top, 0, height, width, 0,
                           true, Center);
    TYL_DrawOptions options;
    InitDrawOptions(ActLayer(), options);
    options.OutDest = Destination;
    options.NoDataScreen = DrawNoData;
    options.DrawGroup = false;
    options.ClipRect = VisRect;
    // Drawn once into a picture at the bitmap's size, then played onto it:
    // the elements see a vector device, as they do when printed.
    QPicture picture;
    {
        // The block ends the painter on the picture. A QPicture is complete only then, so it must
        // not be played before this point.
        TW2PixGuard keepW2Pix;
        QPainter painter(&picture);
        TQuarvoPainterDC dc(painter, Destination, false);
        GraphicObjects()->DrawAll(&dc, nullptr, options, world);
    }
    auto image = std::make_unique<QImage>(width, height, QImage::Format_ARGB32);
    image->fill(Qt::white);
    {
        // Ended by its block as well: the image is replaced by its converted form below, and a
        // painter must not be active on it then.
        QPainter painter(image.get());
        picture.play(&painter);
    }
    // PixFormat runs from few colours to many: 0 black and white, 1 sixteen colours, 2 a palette
    // of up to 256, 3 sixteen bits, 5 the ARGB image as drawn. Any other value, 4 among them,
    // gives 24 bits. Case 1 still takes one byte per pixel; only its colour table is limited to 16
    // entries. Threshold dithering picks the nearest colour, which keeps thin lines and texts free
    // of scattered dots.
    switch (PixFormat) {
    case 0:
        *image = image->convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither);
        break;
    case 1:
        *image = image->convertToFormat(QImage::Format_Indexed8, SixteenColours(),
                                        Qt::ThresholdDither | Qt::AvoidDither);
        break;
    case 2: *image = image->convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither); break;
    case 3: *image = image->convertToFormat(QImage::Format_RGB16); break;
    case 5: break;
    default: *image = image->convertToFormat(QImage::Format_RGB888); break;
    }
    // An image that could not be made (memory) is no picture.
    if (image->isNull()) throw std::bad_alloc();
    return image;
}

std::unique_ptr<QImage> TYClass_Graphic::CreateBitmap(qint32 MaxResolution)
{
    qint32 w = 0, h = 0, dpm = 0;
    GetMaxExtendSize(MaxResolution, w, h, dpm);
    // The first page in full, in format 4, which the switch above turns into 24 bits. The
    // resolution is set afterwards, so programs that read it show the image at the page's real
    // size.
    std::unique_ptr<QImage> image = CreateBitmap(GetFullPageRect(), w, h, 4, 1, false, YLDT_Printer);
    image->setDotsPerMeterX(dpm);
    image->setDotsPerMeterY(dpm);
    return image;
}

// ---- Printing -----------------------------------------------------------------------------------

void TYClass_Graphic::PrintGraph(TQuarvoPrinter& AQuarvoPrinter)
{
    TYL_DrawOptions options;
    InitDrawOptions(ActLayer(), options);
    options.OutDest = YLDT_Printer;
    options.DrawGroup = false;
    options.DrawEmptyFrames = !IsQuickLayout();
    // Has to come before the two page numbers are read, since it checks them against the number of
    // pages. A range that is empty afterwards prints nothing and does not begin a job.
    AQuarvoPrinter.CheckFromToPageNumbers(PageCount());
    const qint32 from = AQuarvoPrinter.FromPage;
    const qint32 to = AQuarvoPrinter.ToPage;
    if (to < from) return;
    // A job that is already running is continued, so several documents can go into one. The job is
    // not ended here; that is left to the caller.
    if (!AQuarvoPrinter.Printing()) AQuarvoPrinter.BeginDoc();
    const TPrinterParams params = AQuarvoPrinter.PrinterParams();
    const QPoint paper = params.PaperSize;
    const QPoint printable = params.PrintableSize;
    const QPoint resolution = params.Resolution;
    // Half the unprintable margin in device pixels: the paper's origin lies
    // that far outside the printable area.
    auto offset = [](qint32 Paper, qint32 Printable, qint32 Resolution) {
        // Example: paper 2100, printable 2000, resolution 4000 pixels. One unit is 2 pixels, the
        // margin of 100 units is 200, and half of it, 100 pixels, is the offset. A printable size
        // of 0, or one not smaller than the paper, gives no offset and no division by zero.
        return Printable > 0 && Printable < Paper
                   ? RoundInt(double(Paper - Printable) * (double(Resolution) / Printable) / 2)
                   : 0;
    };
    const qint32 offsetX = offset(paper.x(), printable.x(), resolution.x());
    const qint32 offsetY = offset(paper.y(), printable.y(), resolution.y());
    IQuarvoActionWindow* progress = QuarvoActionWindow();
    for (qint32 page = from; page <= to; ++page) {
        SetActivePage(page);
        // The full paper is mapped onto the printable pixels enlarged by the offset on each side.
        // With the numbers above, 0 to 2100 goes to -100 to 4100, which is again 2 pixels per
        // unit, so the drawing keeps its scale and is not squeezed into the printable area.
        const TWO_System world(0, paper.y(), paper.x(), 0, -offsetX, resolution.y() + offsetY,
                               resolution.x() + offsetX, -offsetY, false, UnFit);
        options.ClipRect = {0, 0, paper.x(), paper.y()};
        try {
            GraphicObjects()->DrawAll(AQuarvoPrinter.Handle(), nullptr, options, world);
        } catch (...) {
            // The window is stopped on this way out too, before the error is passed on, or it
            // would stay open after a failed page.
            if (progress) progress->Stop();
            throw;
        }
        // A new printer page only between printed pages: the last one
        // leaves no blank page behind.
        if (page < to) AQuarvoPrinter.NewPage();
        // Counted up after the drawing, so while a page is drawn the counter holds that page's own
        // printed number.
        ++PrintPageCounter;
        if (progress) progress->Stop();
    }
}

// Prints with page numbers that start at APrintPageNumber and returns the number for the next
// page, so a caller can number several layouts in one run. Starting at 5 with three pages printed
// gives 8; with nothing printed the start number comes back.
qint32 TYClass_Graphic::PrintLayoutPrintPageNumber(TQuarvoPrinter& QuarvoPrinter, qint32 APrintPageNumber)
{
    PrintPageCounter = APrintPageNumber;
    struct TReset {
        qint32& Counter;
        // Sets the counter back to 1 on every way out, also when PrintGraph throws. The return
        // value is taken before this destructor runs, so the caller still gets the counted number
        // and not 1.
        ~TReset() { Counter = 1; }
    } reset{PrintPageCounter};
    PrintGraph(QuarvoPrinter);
    return PrintPageCounter;
}
