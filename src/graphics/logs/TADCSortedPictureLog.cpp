/*
 * Sorts borehole pictures by depth, finds those that overlap a page's depth range, and paints the
 * matching cut-outs and a header strip into page images. The widest picture on the page decides
 * the size and format of the page image. GetFirstPicture and FindPicture write the overlap into
 * the picture's own TADCPicLogInfo, and FillImage and AddHeader read it from there, so a picture
 * must be found for a page before it is drawn on it. Encoded pictures are decoded on demand, at a
 * reduced size where the target is smaller than the cut-out.
 */
#include "graphics/logs/TADCSortedPictureLog.h"

#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"

#include <QBuffer>
#include <QImageReader>

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Halves to the even neighbour.
qint32 RoundEven(double Value)
{
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5
    // gives 2 and 3.5 gives 4.
    return qint32(std::nearbyint(Value));
}

// -1, 0, 1 with the tolerant comparison.
int CompareDepth(double A, double B)
{
    // Equality is tested first, so two depths that differ only by rounding noise count as the same
    // and the next sort key decides.
    if (PictureDepthsEqual(A, B)) return 0;
    return A < B ? -1 : 1;
}

// True for a picture that has no usable scale of pixel rows per depth: equal depths would divide
// by zero, and a PixTop at or below the last row leaves nothing to show.
bool Degenerate(IADCPictureDocument& Picture)
{
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    return PictureDepthsEqual(info.DepthTop, info.DepthBottom) ||
           info.PixTop >= Picture.PictureSize().height() || PicturePixelHeight(Picture) < 1;
}

// The page takes over the widest picture's format, but other pictures are painted on it too.
// One-bit, palette and grey formats could not hold their colours, and QPainter does not paint on
// indexed images, so these become RGB32.
QImage::Format PageFormat(QImage::Format PictureFormat)
{
    switch (PictureFormat) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8: return QImage::Format_RGB32;
    default: return PictureFormat;
    }
}

// Whether a turn by Degrees changes the picture (the turning routine's range).
bool Turns(qint32 Degrees)
{
    return Degrees != 0 && Degrees > -360 && Degrees < 360;
}

// Whether the turn exchanges width and height exactly.
bool QuarterTurn(qint32 Degrees)
{
    return Degrees % 180 != 0 && Degrees % 90 == 0;
}

// The size of the upright box around the turned picture, widened to whole pixels. 400 x 300 turned
// by 90 degrees gives 300 x 400; turned by 45 degrees it spans -212.1 to 282.8 across and 0 to
// 495.0 down, which gives 496 x 495.
QSize TurnedSize(const QSize& Size, qint32 Degrees)
{
    if (!Turns(Degrees) || Size.isEmpty()) return Size;
    return QTransform().rotate(Degrees).mapRect(QRectF(QPointF(0, 0), QSizeF(Size))).toAlignedRect().size();
}

// The cut-out Cut (in the pixels of the picture's full size) decoded no
// larger than a target of Need pixels requires: at full size when the
// target is as large or larger (the painter enlarges it as before) or the
// picture is held decoded, else from the picture decoded at the target's
// scale.
QImage PictureCut(IADCPictureDocument& Picture, const QRect& Cut, const QSize& Need)
{
    const QSize full = Picture.PictureSize();
    if (full.isEmpty() || Cut.isEmpty() || Need.isEmpty()) return {};
    // Each axis has its own reduction, capped at 1. For a picture of 4000 x 3000, a cut of 2000 x
    // 1000 and a target of 500 x 500, fx is 0.25 and fy 0.5, so the picture is decoded at 1000 x
    // 1500 and the scaled cut is 500 x 500.
    const double fx = std::min(1.0, double(Need.width()) / Cut.width());
    const double fy = std::min(1.0, double(Need.height()) / Cut.height());
    if ((fx >= 1 && fy >= 1) || Picture.PictureDecoded()) return Picture.PictureAtSize(full).copy(Cut);
    const QSize size(std::max(1, qRound(full.width() * fx)), std::max(1, qRound(full.height() * fy)));
    const QImage picture = Picture.PictureAtSize(size);
    if (picture.isNull()) return {};
    // The scale is taken from the picture actually delivered, since rounding or the decoder can
    // make it differ from fx and fy.
    const double sx = double(picture.width()) / full.width();
    const double sy = double(picture.height()) / full.height();
    // Rounded edges, inside the picture: a row beyond it would be copied
    // as black.
    const int left = qRound(Cut.x() * sx), right = qRound((Cut.x() + Cut.width()) * sx);
    const int top = qRound(Cut.y() * sy), bottom = qRound((Cut.y() + Cut.height()) * sy);
    // A thin cut keeps at least one row and column. If its edge rounds to just beyond the picture,
    // the intersection is empty and a null image is returned.
    const QRect scaled =
        QRect(left, top, std::max(1, right - left), std::max(1, bottom - top)).intersected(picture.rect());
    if (scaled.isEmpty()) return {};
    return picture.copy(scaled);
}

// Whether a PNG's chunks fit the bytes there are (up to its pixel data
// with HeaderOnly: all a header read takes). The PNG reader allocates a
// chunk's declared length before it reads the chunk: a damaged or hostile
// picture claiming 2 GB in a text chunk would have it allocate that much.
// A stream that is no PNG is left to its reader.
bool PngChunksFit(const QByteArray& Data, bool HeaderOnly)
{
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (Data.size() < 8 || !Data.startsWith(QByteArray::fromRawData(kSignature, 8))) return true;
    qsizetype at = 8;
    while (at + 8 <= Data.size()) {
        const auto* p = reinterpret_cast<const uchar*>(Data.constData() + at);
        // A PNG stores the length with its highest byte first, whatever the byte order of the
        // machine.
        const quint32 length =
            (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
        // Length, type, data and checksum.
        if (HeaderOnly && std::memcmp(p + 4, "IDAT", 4) == 0) return true;
        // Calculated in 64 bits, because a length near 4 GB plus 12 would wrap in 32. With 100
        // bytes left, a chunk of 88 data bytes just fits and one of 89 is refused.
        if (qint64(length) + 12 > qint64(Data.size() - at)) return false;
        if (std::memcmp(p + 4, "IEND", 4) == 0) return true;
        at += qsizetype(length) + 12;
    }
    // Reached without an IEND chunk: data that ends exactly at a chunk border passes, while a
    // remainder of 1 to 7 bytes does not.
    return at == Data.size();
}

}  // namespace

// ---- Encoded pictures ---------------------------------------------------------------------------

void TADCEncodedPicture::SetPictureData(const QByteArray& Bytes)
{
    // Either the bytes or the decoded image is held, and each setter clears the other. Both reset
    // FHeaderRead, without which the size and format of the previous picture would still be
    // reported.
    FData = Bytes;
    FImage = QImage();
    FHeaderRead = false;
}

void TADCEncodedPicture::SetPictureImage(const QImage& Image)
{
    FData.clear();
    FImage = Image;
    FHeaderRead = false;
}

void TADCEncodedPicture::ReadHeader() const
{
    if (FHeaderRead) return;
    // Set before the attempt, so an unreadable header is tried once; the size then stays empty
    // until a setter supplies another picture.
    FHeaderRead = true;
    FRawSize = QSize();
    FRawFormat = QImage::Format_Invalid;
    if (!FImage.isNull()) {
        FRawSize = FImage.size();
        FRawFormat = FImage.format();
        return;
    }
    // Only the chunks before the pixel data are checked here. A PNG cut off within its pixels can
    // therefore still report a size, while Decode checks all chunks and returns a null image.
    if (FData.isEmpty() || !PngChunksFit(FData, true)) return;
    QBuffer buffer;
    buffer.setData(FData);
    if (!buffer.open(QIODevice::ReadOnly)) return;
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return;
    FRawSize = size;
    FRawFormat = reader.imageFormat();
}

QSize TADCEncodedPicture::PictureSize() const
{
    ReadHeader();
    return TurnedSize(FRawSize, FAngle);
}

QImage::Format TADCEncodedPicture::PictureFormat() const
{
    ReadHeader();
    if (!Turns(FAngle) || FRawFormat == QImage::Format_Invalid) return FRawFormat;
    return FRawFormat == QImage::Format_Grayscale8 ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
}

// Works on the unturned picture, and Size is meant in that orientation. FRawSize must already be
// filled, which PictureAtSize ensures by calling PictureSize first.
QImage TADCEncodedPicture::Decode(const QSize& Size)
{
    if (!FImage.isNull())
        return Size == FImage.size() ? FImage
                                     : FImage.scaled(Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!PngChunksFit(FData, false)) return {};
    QBuffer buffer;
    buffer.setData(FData);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    // Left out at full size. Otherwise the reader scales, which lets formats that support it
    // decode fewer pixels.
    if (Size != FRawSize) reader.setScaledSize(Size);
    return reader.read();
}

QImage TADCEncodedPicture::PictureAtSize(const QSize& Size)
{
    const QSize shown = PictureSize();
    if (shown.isEmpty()) return {};
    // An empty Size asks for the picture at its full turned size.
    const QSize wanted = Size.isEmpty() ? shown : Size;
    if (!Turns(FAngle)) return Decode(wanted);
    // The turn comes after decoding: the unturned picture at the scale the
    // turned one is wanted at.
    QSize raw;
    // A quarter turn swaps the sides, so a wanted 300 x 400 is decoded at 400 x 300.
    if (QuarterTurn(FAngle)) {
        raw = wanted.transposed();
    } else if (FAngle % 180 == 0) {
        raw = wanted;
    } else {
        // An oblique turn mixes both axes, so one scale serves both: the larger ratio, at most 1.
        // With 496 x 495 shown and 248 x 99 wanted the ratios are 0.5 and 0.2, and 0.5 is used;
        // the final scaling then fits the height.
        const double s = std::min(
            1.0, std::max(double(wanted.width()) / shown.width(), double(wanted.height()) / shown.height()));
        raw = QSize(std::max(1, qRound(FRawSize.width() * s)), std::max(1, qRound(FRawSize.height() * s)));
    }
    QImage image = Decode(raw);
    if (image.isNull()) return image;
    const bool grey = image.format() == QImage::Format_Grayscale8;
    // RotateImage is handed 8-bit grey, 24-bit or 32-bit pixels; anything else is converted to
    // RGB32 first.
    if (!grey && image.depth() != 24 && image.depth() != 32)
        image = image.convertToFormat(QImage::Format_RGB32);
    RotateImage(image, FAngle);
    if (image.size() != wanted) image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// ---- The depth-sorted list ----------------------------------------------------------------------

bool PictureDepthsEqual(double A, double B)
{
    // The tolerance follows the smaller magnitude but does not go below 1e-12, so values near zero
    // still compare. Around 100 it is 1e-10: 100 and 100.00000000005 are equal.
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(A), std::fabs(B)));
    return std::fabs(A - B) <= tolerance;
}

double PicturePixelHeight(IADCPictureDocument& Picture)
{
    // A PixBottom of 0 stands for the picture's last row: a height of 1000 with PixTop 100 gives
    // 900. The result can be zero or negative, so callers have to check it.
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    return info.PixBottom == 0 ? double(Picture.PictureSize().height() - info.PixTop)
                               : double(info.PixBottom - info.PixTop);
}

bool PictureOverlapsPage(TADCPicLogInfo& Info, double PageBegin, double PageEnd)
{
    // Touching a page's edge is no overlap. For the page 10 to 20, pictures at 5 to 10 and at 20
    // to 25 are refused, while one at 8 to 15 gets OverFrom 10 and OverTo 15. Info is written only
    // when the answer is true.
    if (PictureDepthsEqual(Info.DepthTop, Info.DepthBottom)) return false;
    const auto le = [](double A, double B) { return A < B || PictureDepthsEqual(A, B); };
    const auto lt = [](double A, double B) { return A < B && !PictureDepthsEqual(A, B); };
    const bool beginInside = le(Info.DepthTop, PageBegin) && lt(PageBegin, Info.DepthBottom);
    const bool endInside = lt(Info.DepthTop, PageEnd) && le(PageEnd, Info.DepthBottom);
    const bool contains = le(PageBegin, Info.DepthTop) && le(Info.DepthBottom, PageEnd);
    if (!(beginInside || endInside || contains)) return false;
    Info.OverFrom = std::max(PageBegin, Info.DepthTop);
    Info.OverTo = std::min(PageEnd, Info.DepthBottom);
    return true;
}

void TADCSortedPictureLog::Add(IADCPictureDocument* Picture)
{
    if (!Picture) return;
    const TADCPicLogInfo& info = Picture->PicLogInfo();
    // Finds the first item that sorts after the new one, by top depth and then by bottom depth.
    // Pictures with equal depths therefore stay in the order they were added.
    const auto after = std::find_if(FItems.begin(), FItems.end(), [&](IADCPictureDocument* item) {
        const TADCPicLogInfo& other = item->PicLogInfo();
        const int top = CompareDepth(other.DepthTop, info.DepthTop);
        return top > 0 || (top == 0 && CompareDepth(other.DepthBottom, info.DepthBottom) > 0);
    });
    FItems.insert(after, Picture);
}

IADCPictureDocument* TADCSortedPictureLog::GetFirstPicture(double PageBegin, double PageEnd)
{
    // Written as a negation so that a NaN limit also ends here, as an empty or reversed range
    // does.
    if (!(PageEnd > PageBegin)) return nullptr;
    for (IADCPictureDocument* item : FItems)
        if (PictureOverlapsPage(item->PicLogInfo(), PageBegin, PageEnd)) return item;
    return nullptr;
}

// Moves PageBegin to the end of the overlap, so repeated calls walk down the page. With pictures
// at 8 to 15 and 15 to 30 on the page 10 to 20, the calls leave 15, then 20, and the third returns
// null. FillImage scales by the page's real start, so a caller must keep that value separately.
IADCPictureDocument* TADCSortedPictureLog::FindPicture(double& PageBegin, double PageEnd)
{
    IADCPictureDocument* found = GetFirstPicture(PageBegin, PageEnd);
    if (found) PageBegin = found->PicLogInfo().OverTo;
    return found;
}

IADCPictureDocument* TADCSortedPictureLog::GetMaxWidthImage(const TYClass_LogBoreholeDocuments& Params,
                                                            double PageBegin, double PageEnd)
{
    IADCPictureDocument* widest = nullptr;
    qint32 widestWidth = 0;
    for (IADCPictureDocument* item : FItems) {
        if (Degenerate(*item)) continue;
        TADCPicLogInfo& info = item->PicLogInfo();
        // The overlap of the page being built is the item's own: keep it.
        const double overFrom = info.OverFrom, overTo = info.OverTo;
        const bool overlaps = PictureOverlapsPage(info, PageBegin, PageEnd);
        info.OverFrom = overFrom;
        info.OverTo = overTo;
        if (!overlaps) continue;
        qint32 left = 0, right = 0;
        Params.GetLeftRight(*item, item->PictureSize().width(), left, right);
        // Only a greater width replaces the current choice, so among equal widths the first in
        // depth order wins.
        if (!widest || right - left > widestWidth) {
            widest = item;
            widestWidth = right - left;
        }
    }
    return widest;
}

QSize TADCSortedPictureLog::PageImageSize(const TYClass_LogBoreholeDocuments& Params, double PageBegin,
                                          double PageEnd, qint64 PixelCap)
{
    IADCPictureDocument* widest = GetMaxWidthImage(Params, PageBegin, PageEnd);
    if (!widest) return {};
    const TADCPicLogInfo& info = widest->PicLogInfo();
    qint32 left = 0, right = 0;
    Params.GetLeftRight(*widest, widest->PictureSize().width(), left, right);
    const double w = right - left;
    // Pixel rows per unit of depth. A picture 1000 wide with 2000 rows for the depths 10 to 20
    // gives 200, so a page from 10 to 15 becomes 1000 x 1000.
    const double d = PicturePixelHeight(*widest) / (info.DepthBottom - info.DepthTop);
    const double h = std::nearbyint((PageEnd - PageBegin) * d);
    // A page on which the picture is less than half a pixel high has no
    // image (the reduction below would divide 0 by 0).
    if (!(h >= 1) || !(w >= 1)) return {};
    if (std::nearbyint((PageEnd - PageBegin) * d * w) <= double(PixelCap)) return QSize(qint32(w), qint32(h));
    // About the cap, with the proportion of h to the picture's full width.
    const double g = h / widest->PictureSize().width();
    // Solves height * (height / g) = PixelCap for the height. In the example above g is 1, so a
    // cap of 250000 gives 500 x 500.
    const double height = std::nearbyint(std::sqrt(g * double(PixelCap)));
    return QSize(RoundEven(height / g), qint32(height));
}

void TADCSortedPictureLog::PreparePageImage(QImage& PageImage, const TYClass_LogBoreholeDocuments& Params,
                                            double PageBegin, double PageEnd, qint64 PixelCap)
{
    const QSize size = PageImageSize(Params, PageBegin, PageEnd, PixelCap);
    IADCPictureDocument* widest = GetMaxWidthImage(Params, PageBegin, PageEnd);
    // Without a usable picture the page image is made null, which FillImage takes as a sign to
    // paint nothing.
    if (size.isEmpty() || !widest) {
        PageImage = QImage();
        return;
    }
    PageImage = QImage(size, PageFormat(widest->PictureFormat()));
    PageImage.fill(Qt::white);
}

// ---- The column's cutting -------------------------------------------------------------------

void TYClass_LogBoreholeDocuments::GetLeftRight(IADCPictureDocument& Picture, qint32 PictureWidth,
                                                qint32& Left, qint32& Right) const
{
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    // PixRight 0 reads as the full width; the record keeps its 0.
    const qint32 pixRight = info.PixRight == 0 ? PictureWidth : info.PixRight;
    // The recorded edges count only if they leave a positive width that starts inside the picture;
    // otherwise the whole width is used.
    if (info.PixLeft < PictureWidth && pixRight - info.PixLeft > 0) {
        Left = info.PixLeft;
        Right = pixRight;
    } else {
        Left = 0;
        Right = PictureWidth;
    }
    // The column's own margins narrow the cut further, but only if something remains. Edges 100
    // and 900 with margins 50 on the left and 30 on the right give 150 to 870.
    if (DisplayStatic() && Left + PosLeft() < Right - PosRight()) {
        Left += PosLeft();
        Right -= PosRight();
    }
}

void TYClass_LogBoreholeDocuments::FitVertical(IADCPictureDocument& Picture, qint32 PageHeight,
                                               double PageBegin, double PageEnd, QRect& Rect) const
{
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    // Pixel rows per unit of depth on the page; callers must rule out an empty page range first.
    // For the page 10 to 20 at 1000 rows, an overlap from 12 to 15 fills rows 200 to 499. A
    // picture that starts at 15 begins at row 500, so the two neither leave a gap nor overlap.
    const double k = PageHeight / (PageEnd - PageBegin);
    Rect.setTop(RoundEven((info.OverFrom - PageBegin) * k));
    // The bottom is exclusive here: the rows top to bottom - 1 are filled.
    Rect.setBottom(RoundEven((info.OverTo - PageBegin) * k) - 1);
}

void TYClass_LogBoreholeDocuments::FitHorizontal(qint32 PageWidth, qint32 CutWidth, double Ratio,
                                                 QRect& Rect) const
{
    // Rect must already have its rows from FitVertical, because the width is derived from its
    // height.
    const double height = Rect.height();
    qint32 left = 0, right = PageWidth;
    // The full page width is used on request or when the page is narrower than the cut. Otherwise
    // the width is height / Ratio: 300 rows at a ratio of 0.75 give 400 pixels, which on a page of
    // 800 means 200 to 600 centred, 400 to 800 for RightUpper and 0 to 400 by default. The limits
    // keep the result on the page.
    if (!(MaxWidthScale() || PageWidth < CutWidth)) {
        switch (Align()) {
        case Center: {
            const qint32 m = RoundEven(PageWidth / 2.0);
            const qint32 b = std::min(RoundEven(height / Ratio / 2), m);
            left = m - b;
            right = m + b;
            break;
        }
        case RightUpper: left = std::max(0, PageWidth - RoundEven(height / Ratio)); break;
        default: right = std::min(PageWidth, RoundEven(height / Ratio)); break;
        }
    }
    Rect.setLeft(left);
    // QRect counts its right edge as part of the rectangle, hence the minus 1.
    Rect.setRight(right - 1);
}

void TYClass_LogBoreholeDocuments::FillImage(IADCPictureDocument& Picture, QImage& PageImage,
                                             double PageBegin, double PageEnd) const
{
    if (PageEnd - PageBegin == 0 || PageImage.isNull()) return;
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    if (PictureDepthsEqual(info.DepthTop, info.DepthBottom)) return;
    const QSize full = Picture.PictureSize();
    const double c = PicturePixelHeight(Picture) / (info.DepthBottom - info.DepthTop);
    // Turns the overlap's depths into picture rows. With PixTop 50, DepthTop 10 and 200 rows per
    // unit, an overlap from 12 to 15 covers rows 450 to 1050.
    const qint32 top = RoundEven(info.PixTop + (info.OverFrom - info.DepthTop) * c);
    const qint32 bottom = RoundEven(top + (info.OverTo - info.OverFrom) * c);
    qint32 left = 0, right = 0;
    GetLeftRight(Picture, full.width(), left, right);
    if (right - left < 1 || bottom - top < 1) return;
    const QRect cutRect(left, top, right - left, bottom - top);
    const double ratio = double(cutRect.height()) / cutRect.width();
    QRect target;
    FitVertical(Picture, PageImage.height(), PageBegin, PageEnd, target);
    FitHorizontal(PageImage.width(), cutRect.width(), ratio, target);
    if (target.width() < 1 || target.height() < 1) return;
    // A picture that cannot be decoded leaves its band white.
    const QImage cut = PictureCut(Picture, cutRect, target.size());
    if (cut.isNull()) return;
    QPainter painter(&PageImage);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The cut is brought to the page's format first, and drawImage then stretches it to the target
    // rectangle.
    painter.drawImage(target, cut.convertToFormat(PageImage.format()));
}

void TYClass_LogBoreholeDocuments::AddHeader(IADCPictureDocument* FirstPicture, TADCPictureLogPages& Pages,
                                             double PageBegin, double PageEnd, qint32 PageHeight,
                                             qint32 PageWidth)
{
    if (!FirstPicture || PageWidth == 0 || PageEnd - PageBegin == 0) return;
    const QSize full = FirstPicture->PictureSize();
    if (full.width() == 0) return;
    TYClass_LogBoreholeDocumentsHeader* header = LogBoreholeDocumentsHeader();
    const TADCPicLogInfo& info = FirstPicture->PicLogInfo();
    qint32 top = info.PixHeaderTop, bottom = info.PixHeaderBottom;
    if (bottom - top <= 0 || PictureDepthsEqual(info.DepthTop, info.DepthBottom)) return;
    // Records the full header height, before the user's margins are taken off; it stays set even
    // if a later check ends the method.
    if (header) header->Pixel = bottom - top;
    if (header && header->UserSelection()) {
        // Margins that would use up the whole header end the method, and no header image is set.
        if (bottom - header->PosBottom() - header->PosTop() - top < 1) return;
        top += header->PosTop();
        bottom -= header->PosBottom();
    }
    qint32 left = 0, right = 0;
    GetLeftRight(*FirstPicture, full.width(), left, right);
    if (right - left < 1) return;
    const QRect cutRect(left, top, right - left, bottom - top);
    const double ratio = double(cutRect.height()) / cutRect.width();
    // A PixBottom below 1 counts as the picture's last row.
    const double c =
        (info.PixBottom < 1 ? double(full.height() - info.PixTop) : double(info.PixBottom - info.PixTop)) /
        (info.DepthBottom - info.DepthTop);
    QRect rows;
    FitVertical(*FirstPicture, PageHeight, PageBegin, PageEnd, rows);
    const double shown = (info.OverTo - info.OverFrom) * c;
    if (!(shown > 0)) return;
    // The header keeps the scale the picture has on the page.
    const qint32 height = RoundEven(cutRect.height() / shown * rows.height());
    if (height < 1) return;
    QImage image(PageWidth, height, PageFormat(FirstPicture->PictureFormat()));
    image.fill(Qt::white);
    QRect target(0, 0, PageWidth, height);
    // The ratio comes from the cut, but the full picture width is passed as the limit below which
    // the header fills the page width.
    FitHorizontal(PageWidth, full.width(), ratio, target);
    if (target.width() >= 1) {
        const QImage cut = PictureCut(*FirstPicture, cutRect, target.size());
        if (!cut.isNull()) {
            QPainter painter(&image);
            painter.drawImage(target, cut.convertToFormat(image.format()));
        }
    }
    // The header object is created once and its image replaced on later calls. A header strip that
    // cannot be decoded still gives a white image of the right height.
    if (!Pages.Header) Pages.Header = std::make_unique<TADCPictureLogHeader>();
    Pages.Header->HeaderImage = image;
}
