// The picture effects of the raster holder. Every effect image is kept
// premultiplied (Qt's ARGB32_Premultiplied), so that drawing it is one blend.
#include "graphics/basic/Ext_bmp.h"

#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <QColor>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

std::atomic<qint64> GEffectPixelCap{TSJPGImage::kDefaultEffectPixelCap};

// The picture the effects are made from: the picture itself up to the cap,
// else reduced to it with its proportions.
QImage EffectSource(const QImage& Image)
{
    const qint64 pixels = qint64(Image.width()) * Image.height();
    const qint64 cap = TSJPGImage::EffectPixelCap();
    if (pixels <= cap) return Image;
    const double f = std::sqrt(double(cap) / double(pixels));
    const int w = std::max(1, int(Image.width() * f));
    const int h = std::max(1, int(Image.height() * f));
    return Image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// i x j div 255 for every pair: the premultiplying table.
const std::array<std::array<quint8, 256>, 256>& PremultiplyTable()
{
    static const auto table = [] {
        std::array<std::array<quint8, 256>, 256> t{};
        for (int i = 0; i < 256; ++i)
            for (int j = 0; j < 256; ++j)
                t[i][j] = quint8(i * j / 255);
        return t;
    }();
    return table;
}

// The colour bytes of a non-premultiplied ARGB32 image times its alpha; a
// key colour first gets alpha 0. The result is ARGB32_Premultiplied.
QImage Premultiplied(QImage Image, bool KeyWhite)
{
    Image = Image.convertToFormat(QImage::Format_ARGB32);
    const auto& t = PremultiplyTable();
    for (int y = 0; y < Image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(Image.scanLine(y));
        for (int x = 0; x < Image.width(); ++x) {
            QRgb p = line[x];
            if (KeyWhite && (p & 0xFFFFFF) == 0xFFFFFF) p &= 0xFFFFFF;
            const int a = qAlpha(p);
            line[x] = (quint32(a) << 24) | (quint32(t[qRed(p)][a]) << 16) | (quint32(t[qGreen(p)][a]) << 8) |
                      t[qBlue(p)][a];
        }
    }
    Image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return Image;
}

// The wait cursor while an effect is made; only on the user-interface
// thread (a page drawn elsewhere, for a portal, leaves the cursor alone).
class TBusy {
public:
    TBusy()
        : FOn(QCoreApplication::instance() &&
              QThread::currentThread() == QCoreApplication::instance()->thread())
    {
        if (FOn) BeginWaitCursor();
    }
    ~TBusy()
    {
        if (FOn) EndWaitCursor();
    }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

private:
    bool FOn;
};

int RoundHalfAway(qint64 Numerator, qint64 Denominator)
{
    return int((2 * Numerator + Denominator) / (2 * Denominator));
}

}  // namespace

void TSJPGImage::GaussianBlurPass(QImage& Grey)
{
    if (Grey.format() != QImage::Format_Grayscale8) Grey = Grey.convertToFormat(QImage::Format_Grayscale8);
    const int w = Grey.width(), h = Grey.height();
    if (w == 0 || h == 0) return;
    const qsizetype stride = Grey.bytesPerLine();
    quint8* bits = Grey.bits();
    std::vector<quint8> tmp(size_t(w) * size_t(h));
    // Across: the edge pixels repeated.
    for (int y = 0; y < h; ++y) {
        const quint8* in = bits + y * stride;
        quint8* out = tmp.data() + size_t(y) * w;
        auto at = [&](int x) { return int(in[std::clamp(x, 0, w - 1)]); };
        for (int x = 0; x < std::min(2, w); ++x)
            out[x] = quint8((at(x - 2) + 4 * at(x - 1) + 6 * at(x) + 4 * at(x + 1) + at(x + 2) + 8) / 16);
        for (int x = 2; x < w - 2; ++x)
            out[x] = quint8((in[x - 2] + 4 * in[x - 1] + 6 * in[x] + 4 * in[x + 1] + in[x + 2] + 8) / 16);
        for (int x = std::max(2, w - 2); x < w; ++x)
            out[x] = quint8((at(x - 2) + 4 * at(x - 1) + 6 * at(x) + 4 * at(x + 1) + at(x + 2) + 8) / 16);
    }
    // Down, a row at a time.
    for (int y = 0; y < h; ++y) {
        const quint8* r[5];
        for (int k = 0; k < 5; ++k)
            r[k] = tmp.data() + size_t(std::clamp(y + k - 2, 0, h - 1)) * w;
        quint8* out = bits + y * stride;
        for (int x = 0; x < w; ++x)
            out[x] = quint8((r[0][x] + 4 * r[1][x] + 6 * r[2][x] + 4 * r[3][x] + r[4][x] + 8) / 16);
    }
}

void TSJPGImage::AverageFilter(QImage& Image, const TIntRect& Rect)
{
    const QRect r =
        QRect(QPoint(Rect.Left, Rect.Top), QPoint(Rect.Right - 1, Rect.Bottom - 1)).intersected(Image.rect());
    if (r.isEmpty()) return;
    if (Image.format() != QImage::Format_ARGB32) Image = Image.convertToFormat(QImage::Format_ARGB32);
    const int w = r.width(), h = r.height();
    // Separable: the sums of three across, then of three of those down,
    // each channel apart; the mean over the pixels of the strip only.
    std::vector<std::array<int, 4>> across(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(Image.constScanLine(r.top() + y)) + r.left();
        for (int x = 0; x < w; ++x) {
            std::array<int, 4> sum{};
            for (int dx = std::max(0, x - 1); dx <= std::min(w - 1, x + 1); ++dx) {
                const QRgb p = in[dx];
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
                sum[3] += qAlpha(p);
            }
            across[size_t(y) * w + x] = sum;
        }
    }
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(Image.scanLine(r.top() + y)) + r.left();
        const int y0 = std::max(0, y - 1), y1 = std::min(h - 1, y + 1);
        for (int x = 0; x < w; ++x) {
            const int n = (std::min(w - 1, x + 1) - std::max(0, x - 1) + 1) * (y1 - y0 + 1);
            std::array<int, 4> sum{};
            for (int yy = y0; yy <= y1; ++yy) {
                const std::array<int, 4>& a = across[size_t(yy) * w + x];
                for (int k = 0; k < 4; ++k)
                    sum[k] += a[k];
            }
            out[x] = qRgba(RoundHalfAway(sum[0], n), RoundHalfAway(sum[1], n), RoundHalfAway(sum[2], n),
                           RoundHalfAway(sum[3], n));
        }
    }
}

qint64 TSJPGImage::EffectPixelCap()
{
    return GEffectPixelCap.load(std::memory_order_relaxed);
}

void TSJPGImage::SetEffectPixelCap(qint64 Pixels)
{
    GEffectPixelCap.store(std::max<qint64>(Pixels, 1), std::memory_order_relaxed);
}

void TSJPGImage::PreparePictureEffects(const TPictureEffectData& PictureData, bool AUseEffects, bool Reset)
{
    if (Reset) FPNGAlphaChecked = false;
    if (FType != yifmt_png || PictureData.PictureData.isEmpty() || FPNGAlphaChecked) return;
    FPNGAlphaChecked = true;
    const TQuarvoImageFormat type = FType;
    Clear();
    try {
        LoadFromBytes(PictureData.PictureData, type);
        // With effects the alpha channel is kept as the blend's alpha.
        if (AUseEffects && FIntImage.hasAlphaChannel())
            FIntImage = FIntImage.convertToFormat(QImage::Format_ARGB32);
    } catch (const EQuarvoError&) {
        // A PNG that does not decode stays empty; its picture reports it.
        FType = type;
    }
}

void TSJPGImage::PrepareShadow(const TPictureEffectData& PictureData, bool DrawShadow, TWinColor Color)
{
    Q_UNUSED(PictureData);
    if (!DrawShadow || FIntImage.isNull()) {
        FShadow = QImage();
        return;
    }
    if (!FShadow.isNull()) return;
    const TBusy busy;
    const QImage base = EffectSource(FIntImage);
    const int w = base.width(), h = base.height();
    // 1. The mask: the inverted alpha of a picture with alpha, else 0 (all shadow).
    QImage mask(w, h, QImage::Format_Grayscale8);
    if (base.hasAlphaChannel()) {
        const QImage argb = base.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            quint8* out = mask.scanLine(y);
            for (int x = 0; x < w; ++x)
                out[x] = quint8(255 - qAlpha(in[x]));
        }
    } else {
        mask.fill(0);
    }
    // 2. Into the middle of a white grey image 30 pixels larger, blurred.
    QImage grey(w + 2 * kShadowMargin, h + 2 * kShadowMargin, QImage::Format_Grayscale8);
    grey.fill(255);
    for (int y = 0; y < h; ++y)
        std::memcpy(grey.scanLine(y + kShadowMargin) + kShadowMargin, mask.constScanLine(y), size_t(w));
    for (int pass = 0; pass < 10; ++pass)
        GaussianBlurPass(grey);
    // 3. Dark pixels take the colour, the others white; the inverted grey is
    //    the alpha; white keyed out.
    const QRgb shadow = WinColorToQColor(Color).rgb() & 0xFFFFFF;
    QImage result(grey.size(), QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        const quint8* in = grey.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < grey.width(); ++x)
            out[x] = (quint32(255 - in[x]) << 24) | (in[x] < 250 ? shadow : 0xFFFFFFu);
    }
    FShadow = Premultiplied(result, true);
}

void TSJPGImage::PrepareColoring(const TPictureEffectData& PictureData, bool Coloring, quint8 Hue,
                                 quint8 Saturation, qint32 Brightness)
{
    Q_UNUSED(PictureData);
    if (!Coloring || FIntImage.isNull()) {
        FColoring = QImage();
        return;
    }
    if (!FColoring.isNull()) return;
    const TBusy busy;
    // Hue and saturation are constant planes: the colour of a pixel depends
    // on its intensity (the HSV value) alone, one table of 256 colours.
    const int hue = std::clamp(int(Hue), 0, 239) * 360 / 240;
    const int sat = std::clamp(int(Saturation), 0, 239) * 255 / 239;
    std::array<QRgb, 256> colours{};
    for (int v = 0; v < 256; ++v)
        colours[v] = QColor::fromHsv(hue, sat, v).rgb() & 0xFFFFFF;
    const QImage source = EffectSource(FIntImage).convertToFormat(QImage::Format_ARGB32);
    const bool alpha = FIntImage.hasAlphaChannel();
    QImage result(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = in[x];
            const int v = std::clamp(std::max({qRed(p), qGreen(p), qBlue(p)}) + Brightness, 0, 255);
            out[x] = colours[v] | (alpha ? (p & 0xFF000000u) : 0xFF000000u);
        }
    }
    FColoring = alpha ? Premultiplied(result, false) : result.convertToFormat(QImage::Format_RGB32);
}

void TSJPGImage::PrepareVignette(const TPictureEffectData& PictureData, bool Vignette, qint32 Dimension)
{
    Q_UNUSED(PictureData);
    if (!Vignette || Dimension < 1 || FIntImage.isNull()) {
        FVignette = QImage();
        return;
    }
    if (!FVignette.isNull()) return;
    const TBusy busy;
    const QImage source = FColoring.isNull() ? EffectSource(FIntImage) : FColoring;
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // The border's width is the picture's pixels: on a reduced picture, as
    // many reduced pixels as it covers.
    const int W = image.width(), H = image.height();
    const int D = W == FIntImage.width()
                      ? Dimension
                      : std::max(1, int(std::lround(double(Dimension) * W / FIntImage.width())));
    // The four border strips smoothed once (the left one a column short, as
    // the stored pictures were made).
    AverageFilter(image, TIntRect{0, 0, W, D});
    AverageFilter(image, TIntRect{0, H - D, W, H});
    AverageFilter(image, TIntRect{0, 0, D - 1, H});
    AverageFilter(image, TIntRect{W - D, 0, W, H});
    const auto& t = PremultiplyTable();
    // Inside the borders a pixel keeps its colour with alpha 255; a picture
    // without alpha has it already, so only the borders are visited.
    const bool sourceAlpha = source.hasAlphaChannel();
    for (int r = 0; r < H; ++r) {
        const int dr = r < D ? r : r >= H - D ? H - 1 - r : -1;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
        auto pixel = [&](int c) {
            const int dc = c < D ? c : c >= W - D ? W - 1 - c : -1;
            if (dr < 0 && dc < 0) {
                line[c] |= 0xFF000000u;
                return;
            }
            int alpha;
            if (dr < 0)
                alpha = RoundHalfAway(qint64(dc) * 255, D);
            else if (dc < 0)
                alpha = RoundHalfAway(qint64(dr) * 255, D);
            else {
                const double e =
                    std::nearbyint(std::sqrt(double(D - dr) * (D - dr) + double(D - dc) * (D - dc)));
                alpha = 255 - RoundHalfAway(qint64(e) * 255, D);
            }
            alpha = std::clamp(alpha, 0, 255);
            const QRgb p = line[c];
            line[c] = (quint32(alpha) << 24) | (quint32(t[qRed(p)][alpha]) << 16) |
                      (quint32(t[qGreen(p)][alpha]) << 8) | t[qBlue(p)][alpha];
        };
        if (dr >= 0 || sourceAlpha || 2 * D >= W) {
            for (int c = 0; c < W; ++c)
                pixel(c);
        } else {
            for (int c = 0; c < D; ++c)
                pixel(c);
            for (int c = W - D; c < W; ++c)
                pixel(c);
        }
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    FVignette = image;
}

void TSJPGImage::PrepareTransparency(const TPictureEffectData& PictureData, bool UseTransparency,
                                     quint8 Transparency)
{
    Q_UNUSED(PictureData);
    if (!UseTransparency || FIntImage.isNull()) {
        UnPrepareTransparency();
        return;
    }
    if (FTransparency.isNull()) {
        const QImage source = !FVignette.isNull()   ? FVignette
                              : !FColoring.isNull() ? FColoring
                                                    : EffectSource(FIntImage);
        FTransparency = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    Alpha = Transparency;
}
