// The picture holders' hot paths, each against a bare reference built
// outside the timed part:
//   BM_PictureDraw: a 12-megapixel JPEG picture (decoded once) drawn 100
//     times into an A4 page at 300 dpi through the device context, against
//     QPainter::drawImage of the same QImage into the same rectangle;
//   BM_VignettePrepare, BM_ShadowPrepare: the effects of a 4000 x 3000
//     picture, against a bare per-pixel loop computing the same alpha (the
//     vignette's formula; the shadow's ten passes of the same kernel);
//   BM_MetafilePlay: an enhanced metafile of N records (rectangles in two
//     brushes, their selections) played into an image, against QPainter
//     drawing the same rectangles.
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TQuarvoPainterDC.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

const QSize kA4At300(2480, 3508);
const QRect kPictureRect(200, 200, 2080, 1560);

QImage TestPicture(int W, int H)
{
    QImage image(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < W; ++x)
            line[x] = qRgb(x * 255 / W, y * 255 / H, (x ^ y) & 255);
    }
    return image;
}

const TSJPGImage& JpegHolder()
{
    // Built on the first call and then reused, so both picture benchmarks take their pixels from
    // the same JPEG, and the encoding and loading stay outside their timed loops.
    static const TSJPGImage holder = [] {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        TestPicture(4000, 3000).save(&buffer, "JPEG", 90);
        TSJPGImage h;
        h.LoadFromBytes(jpeg, yifmt_jpg);
        return h;
    }();
    return holder;
}

void BM_PictureDraw(benchmark::State& State)
{
    const TSJPGImage& holder = JpegHolder();
    // QRect::right() and bottom() name the last pixel inside, 2279 and 1759 here; adding 1 gives
    // the edges 2280 and 1760, so the box keeps its 2080 x 1560 size.
    const TIntRect dest{kPictureRect.left(), kPictureRect.top(), kPictureRect.right() + 1,
                        kPictureRect.bottom() + 1};
    for (auto _ : State) {
        // The page is created inside the timed loop, as in the bare version, so both sides pay for
        // it once per iteration.
        TQuarvoImageDC dc(kA4At300, 300);
        for (int i = 0; i < State.range(0); ++i)
            holder.DrawWithEffects(dc, false, dest);
        benchmark::DoNotOptimize(dc.Finish().constBits());
    }
}

void BM_PictureDraw_Bare(benchmark::State& State)
{
    const QImage image = JpegHolder().IntImage();
    for (auto _ : State) {
        QImage page(kA4At300, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < State.range(0); ++i)
            painter.drawImage(QRectF(kPictureRect), image, QRectF(image.rect()));
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
}

// Not const, because preparing an effect changes the holder. The vignette and shadow benchmarks
// share this one instance, while their bare versions read only its image or its size.
TSJPGImage& EffectHolder()
{
    static TSJPGImage holder = [] {
        TSJPGImage h;
        h.BitmapToImage(TestPicture(4000, 3000));
        return h;
    }();
    return holder;
}

void BM_VignettePrepare(benchmark::State& State)
{
    TSJPGImage& holder = EffectHolder();
    for (auto _ : State) {
        // Undoing comes before preparing so that each iteration starts from the same state; its
        // cost is part of the measured time.
        holder.UnPrepareVignette();
        holder.PrepareVignette({}, true, int(State.range(0)));
        benchmark::DoNotOptimize(holder.VignetteImage().constBits());
    }
}

// Integer division rounded to nearest, halves upwards: 12750 / 100 gives (25500 + 100) / 200 =
// 128. N must not be negative, as truncation would then round the wrong way, and D must be
// positive.
int HalfAway(qint64 N, qint64 D)
{
    return int((2 * N + D) / (2 * D));
}

void BM_VignettePrepare_Bare(benchmark::State& State)
{
    const QImage source = EffectHolder().IntImage();
    const int D = int(State.range(0));
    for (auto _ : State) {
        QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int W = image.width(), H = image.height();
        for (int r = 0; r < H; ++r) {
            // Distance to the nearer horizontal edge inside the band of D rows, or -1 outside it.
            // With H = 3000 and D = 100, row 2990 gives 9 and row 1500 gives -1.
            const int dr = r < D ? r : r >= H - D ? H - 1 - r : -1;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
            for (int c = 0; c < W; ++c) {
                const int dc = c < D ? c : c >= W - D ? W - 1 - c : -1;
                if (dr < 0 && dc < 0) continue;
                // Along a side the alpha rises linearly from 0 at the edge to 252 at distance 99
                // for D = 100. In a corner it falls with the whole-pixel distance from the inner
                // rectangle's corner: dr = dc = 50 gives hypot 70.7, rounded to 71, so 255 - 181 =
                // 74.
                int a;
                if (dr < 0)
                    a = HalfAway(qint64(dc) * 255, D);
                else if (dc < 0)
                    a = HalfAway(qint64(dr) * 255, D);
                else
                    a = 255 - HalfAway(qint64(std::nearbyint(std::hypot(D - dr, D - dc))) * 255, D);
                // The outermost corner pixel comes out at 255 - 360 = -105. qRgba keeps only the
                // low eight bits, so without the clamp it would get alpha 151 instead of 0.
                a = std::clamp(a, 0, 255);
                const QRgb p = line[c];
                line[c] = qRgba(qRed(p) * a / 255, qGreen(p) * a / 255, qBlue(p) * a / 255, a);
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ShadowPrepare(benchmark::State& State)
{
    TSJPGImage& holder = EffectHolder();
    for (auto _ : State) {
        holder.UnPrepareShadow();
        holder.PrepareShadow({}, true, 0x404040);
        benchmark::DoNotOptimize(holder.Shadow().constBits());
    }
}

void BM_ShadowPrepare_Bare(benchmark::State& State)
{
    // The blur gets a border of 15 pixels on each side, so a 4000 x 3000 picture needs 4030 x 3030
    // cells.
    const int w = EffectHolder().Width() + 30, h = EffectHolder().Height() + 30;
    for (auto _ : State) {
        // Here 255 means no shadow and 0 full shadow; the last loop inverts this into alpha.
        std::vector<quint8> grey(size_t(w) * h, 255), tmp(grey.size());
        for (int y = 15; y < h - 15; ++y)
            std::memset(&grey[size_t(y) * w + 15], 0, size_t(w - 30));
        // Each pass blurs rows from grey into tmp, then columns back into grey. The second buffer
        // is needed because blurring in place would read neighbours already changed.
        for (int pass = 0; pass < 10; ++pass) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Clamping repeats the border pixel beyond the edge. The weights add up to 16
                    // and the 8 rounds: in the first pass, the picture's first column, away from
                    // the corners, becomes (255 + 4 * 255 + 8) / 16 = 80.
                    auto at = [&](int dx) { return grey[size_t(y) * w + std::clamp(x + dx, 0, w - 1)]; };
                    tmp[size_t(y) * w + x] =
                        quint8((at(-2) + 4 * at(-1) + 6 * at(0) + 4 * at(1) + at(2) + 8) / 16);
                }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    auto at = [&](int dy) { return tmp[size_t(std::clamp(y + dy, 0, h - 1)) * w + x]; };
                    grey[size_t(y) * w + x] =
                        quint8((at(-2) + 4 * at(-1) + 6 * at(0) + 4 * at(1) + at(2) + 8) / 16);
                }
        }
        std::vector<quint32> alpha(grey.size());
        for (size_t i = 0; i < grey.size(); ++i)
            alpha[i] = quint32(255 - grey[i]) << 24;
        benchmark::DoNotOptimize(alpha.data());
    }
}

// An enhanced metafile of about N records: a rectangle after every
// selection of one of two brushes.
QByteArray ManyRecords(int N, std::vector<QRect>& Rects)
{
    QByteArray body;
    // A record is its type, its size in bytes and its values. The size counts the 8 leading bytes
    // too, so one value gives 12 and four give 24.
    auto add = [&](quint32 Type, std::initializer_list<qint32> Values) {
        const quint32 size = 8 + 4 * quint32(Values.size());
        body.append(reinterpret_cast<const char*>(&Type), 4);
        body.append(reinterpret_cast<const char*>(&size), 4);
        for (qint32 v : Values)
            body.append(reinterpret_cast<const char*>(&v), 4);
    };
    // The colour has red in its lowest byte, so 0x0000FF is red and 0x00FF00 green, matching the
    // brushes of the bare version.
    add(39, {1, 0, 0x0000FF, 0});  // CREATEBRUSHINDIRECT
    add(39, {2, 0, 0x00FF00, 0});
    Rects.clear();
    for (int i = 0; i < N / 2; ++i) {
        add(37, {1 + i % 2});  // SELECTOBJECT
        // The remainders keep every rectangle inside the 2048 x 1500 image: x + 40 is at most 2039
        // and y + 30 at most 1429.
        const int x = (i * 37) % 2000, y = (i * 53) % 1400;
        add(43, {x, y, x + 40, y + 30});  // RECTANGLE
        // QRect takes inclusive corners, while the record's right and bottom edges are exclusive,
        // hence 39 and 29 for a 40 x 30 rectangle.
        Rects.emplace_back(QPoint(x, y), QPoint(x + 39, y + 29));
    }
    // The last value repeats the size of this record, 8 + 3 * 4 = 20.
    add(14, {0, 16, 20});  // EOF
    QByteArray header(108, '\0');
    const qint32 words[] = {
        1, 108, 0, 0, 2047, 1499, 0,  0, 2047 * 2540 / 96, 1499 * 2540 / 96, 0x464D4520, 0x10000, 0, 0,
        3, 0,   0, 0, 96,   96,   25, 25};
    std::memcpy(header.data(), words, sizeof words);
    const quint32 total = quint32(108 + body.size());
    // The total file size can be filled in only once the body is complete; it replaces the zero at
    // byte 48, the thirteenth word.
    std::memcpy(header.data() + 48, &total, 4);
    return header + body;
}

void BM_MetafilePlay(benchmark::State& State)
{
    std::vector<QRect> rects;
    TSMetafile metafile;
    metafile.LoadFromBytes(ManyRecords(int(State.range(0)), rects));
    for (auto _ : State) {
        TQuarvoImageDC dc(QSize(2048, 1500), 96);
        // After SkipWithError the rest of this pass still runs; the loop then ends and the
        // benchmark is reported as failed.
        if (!metafile.StrBlt(dc, TIntRect{0, 0, 2048, 1500}, false)) State.SkipWithError("not played");
        benchmark::DoNotOptimize(dc.Finish().constBits());
    }
    State.SetComplexityN(State.range(0));
}

void BM_MetafilePlay_Bare(benchmark::State& State)
{
    std::vector<QRect> rects;
    // Called only for the rectangles; the returned bytes are dropped.
    ManyRecords(int(State.range(0)), rects);
    for (auto _ : State) {
        QImage page(QSize(2048, 1500), QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setPen(Qt::black);
        for (size_t i = 0; i < rects.size(); ++i) {
            painter.setBrush(i % 2 ? QColor(0, 255, 0) : QColor(255, 0, 0));
            // A one-pixel outline covers one pixel more than the rectangle's size each way, so the
            // size is cut to 39 x 29 to paint 40 x 30 pixels.
            painter.drawRect(rects[i].adjusted(0, 0, -1, -1));
        }
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
    State.SetComplexityN(State.range(0));
}

}  // namespace

// The argument is the number of draws per iteration; three fixed iterations therefore make 300
// draws.
BENCHMARK(BM_PictureDraw)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PictureDraw_Bare)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VignettePrepare)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VignettePrepare_Bare)->Arg(100)->Unit(benchmark::kMillisecond);
// Neither shadow function reads the argument.
BENCHMARK(BM_ShadowPrepare)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadowPrepare_Bare)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetafilePlay)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_MetafilePlay_Bare)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The painter and the image plugins want the GUI application.
int main(int argc, char** argv)
{
    // Must precede the QGuiApplication, which picks its platform when constructed. A value already
    // set in the environment wins; an empty one counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rc = RunQuarvoBenchmarks(argc, argv);
    return rc;
}
