#include "graphics/logs/TADCSortedPictureLog.h"

#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Halves to the even neighbour.
qint32 RoundEven(double Value)
{
    return qint32(std::nearbyint(Value));
}

// -1, 0, 1 with the tolerant comparison.
int CompareDepth(double A, double B)
{
    if (PictureDepthsEqual(A, B)) return 0;
    return A < B ? -1 : 1;
}

bool Degenerate(IADCPictureDocument& Picture)
{
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    return PictureDepthsEqual(info.DepthTop, info.DepthBottom) ||
           info.PixTop >= Picture.PictureSize().height() || PicturePixelHeight(Picture) < 1;
}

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

}  // namespace

bool PictureDepthsEqual(double A, double B)
{
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(A), std::fabs(B)));
    return std::fabs(A - B) <= tolerance;
}

double PicturePixelHeight(IADCPictureDocument& Picture)
{
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    return info.PixBottom == 0 ? double(Picture.PictureSize().height() - info.PixTop)
                               : double(info.PixBottom - info.PixTop);
}

bool PictureOverlapsPage(TADCPicLogInfo& Info, double PageBegin, double PageEnd)
{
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
    const auto after = std::find_if(FItems.begin(), FItems.end(), [&](IADCPictureDocument* item) {
        const TADCPicLogInfo& other = item->PicLogInfo();
        const int top = CompareDepth(other.DepthTop, info.DepthTop);
        return top > 0 || (top == 0 && CompareDepth(other.DepthBottom, info.DepthBottom) > 0);
    });
    FItems.insert(after, Picture);
}

IADCPictureDocument* TADCSortedPictureLog::GetFirstPicture(double PageBegin, double PageEnd)
{
    if (!(PageEnd > PageBegin)) return nullptr;
    for (IADCPictureDocument* item : FItems)
        if (PictureOverlapsPage(item->PicLogInfo(), PageBegin, PageEnd)) return item;
    return nullptr;
}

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
    const double d = PicturePixelHeight(*widest) / (info.DepthBottom - info.DepthTop);
    const double h = std::nearbyint((PageEnd - PageBegin) * d);
    if (std::nearbyint((PageEnd - PageBegin) * d * w) <= double(PixelCap)) return QSize(qint32(w), qint32(h));
    // About the cap, with the proportion of h to the picture's full width.
    const double g = h / widest->PictureSize().width();
    const double height = std::nearbyint(std::sqrt(g * double(PixelCap)));
    return QSize(RoundEven(height / g), qint32(height));
}

void TADCSortedPictureLog::PreparePageImage(QImage& PageImage, const TYClass_LogBoreholeDocuments& Params,
                                            double PageBegin, double PageEnd, qint64 PixelCap)
{
    const QSize size = PageImageSize(Params, PageBegin, PageEnd, PixelCap);
    IADCPictureDocument* widest = GetMaxWidthImage(Params, PageBegin, PageEnd);
    if (size.isEmpty() || !widest) {
        PageImage = QImage();
        return;
    }
    PageImage = QImage(size, PageFormat(widest->Picture().format()));
    PageImage.fill(Qt::white);
}

// ---- The column's cutting -------------------------------------------------------------------

void TYClass_LogBoreholeDocuments::GetLeftRight(IADCPictureDocument& Picture, qint32 PictureWidth,
                                                qint32& Left, qint32& Right) const
{
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    // PixRight 0 reads as the full width; the record keeps its 0.
    const qint32 pixRight = info.PixRight == 0 ? PictureWidth : info.PixRight;
    if (info.PixLeft < PictureWidth && pixRight - info.PixLeft > 0) {
        Left = info.PixLeft;
        Right = pixRight;
    } else {
        Left = 0;
        Right = PictureWidth;
    }
    if (DisplayStatic() && Left + PosLeft() < Right - PosRight()) {
        Left += PosLeft();
        Right -= PosRight();
    }
}

void TYClass_LogBoreholeDocuments::FitVertical(IADCPictureDocument& Picture, qint32 PageHeight,
                                               double PageBegin, double PageEnd, QRect& Rect) const
{
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    const double k = PageHeight / (PageEnd - PageBegin);
    Rect.setTop(RoundEven((info.OverFrom - PageBegin) * k));
    // The bottom is exclusive here: the rows top to bottom - 1 are filled.
    Rect.setBottom(RoundEven((info.OverTo - PageBegin) * k) - 1);
}

void TYClass_LogBoreholeDocuments::FitHorizontal(qint32 PageWidth, qint32 CutWidth, double Ratio,
                                                 QRect& Rect) const
{
    const double height = Rect.height();
    qint32 left = 0, right = PageWidth;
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
    Rect.setRight(right - 1);
}

void TYClass_LogBoreholeDocuments::FillImage(IADCPictureDocument& Picture, QImage& PageImage,
                                             double PageBegin, double PageEnd) const
{
    if (PageEnd - PageBegin == 0 || PageImage.isNull()) return;
    const TADCPicLogInfo& info = Picture.PicLogInfo();
    if (PictureDepthsEqual(info.DepthTop, info.DepthBottom)) return;
    const QImage& picture = Picture.Picture();
    const double c = PicturePixelHeight(Picture) / (info.DepthBottom - info.DepthTop);
    const qint32 top = RoundEven(info.PixTop + (info.OverFrom - info.DepthTop) * c);
    const qint32 bottom = RoundEven(top + (info.OverTo - info.OverFrom) * c);
    qint32 left = 0, right = 0;
    GetLeftRight(Picture, picture.width(), left, right);
    if (right - left < 1 || bottom - top < 1) return;
    const QImage cut =
        picture.copy(left, top, right - left, bottom - top).convertToFormat(PageImage.format());
    const double ratio = double(cut.height()) / cut.width();
    QRect target;
    FitVertical(Picture, PageImage.height(), PageBegin, PageEnd, target);
    FitHorizontal(PageImage.width(), cut.width(), ratio, target);
    if (target.width() < 1 || target.height() < 1) return;
    QPainter painter(&PageImage);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, cut);
}

void TYClass_LogBoreholeDocuments::AddHeader(IADCPictureDocument* FirstPicture, TADCPictureLogPages& Pages,
                                             double PageBegin, double PageEnd, qint32 PageHeight,
                                             qint32 PageWidth)
{
    if (!FirstPicture || PageWidth == 0 || PageEnd - PageBegin == 0) return;
    const QImage& picture = FirstPicture->Picture();
    if (picture.width() == 0) return;
    TYClass_LogBoreholeDocumentsHeader* header = LogBoreholeDocumentsHeader();
    const TADCPicLogInfo& info = FirstPicture->PicLogInfo();
    qint32 top = info.PixHeaderTop, bottom = info.PixHeaderBottom;
    if (bottom - top <= 0 || PictureDepthsEqual(info.DepthTop, info.DepthBottom)) return;
    if (header) header->Pixel = bottom - top;
    if (header && header->UserSelection()) {
        if (bottom - header->PosBottom() - header->PosTop() - top < 1) return;
        top += header->PosTop();
        bottom -= header->PosBottom();
    }
    qint32 left = 0, right = 0;
    GetLeftRight(*FirstPicture, picture.width(), left, right);
    if (right - left < 1) return;
    const QImage cut = picture.copy(left, top, right - left, bottom - top);
    const double ratio = double(cut.height()) / cut.width();
    const double c =
        (info.PixBottom < 1 ? double(picture.height() - info.PixTop) : double(info.PixBottom - info.PixTop)) /
        (info.DepthBottom - info.DepthTop);
    QRect rows;
    FitVertical(*FirstPicture, PageHeight, PageBegin, PageEnd, rows);
    const double shown = (info.OverTo - info.OverFrom) * c;
    if (!(shown > 0)) return;
    // The header keeps the scale the picture has on the page.
    const qint32 height = RoundEven(cut.height() / shown * rows.height());
    if (height < 1) return;
    QImage image(PageWidth, height, PageFormat(picture.format()));
    image.fill(Qt::white);
    QRect target(0, 0, PageWidth, height);
    FitHorizontal(PageWidth, picture.width(), ratio, target);
    if (target.width() >= 1) {
        QPainter painter(&image);
        painter.drawImage(target, cut.convertToFormat(image.format()));
    }
    if (!Pages.Header) Pages.Header = std::make_unique<TADCPictureLogHeader>();
    Pages.Header->HeaderImage = image;
}
