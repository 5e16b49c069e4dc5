// A scanned core picture cut into a page image: BM_FillImage runs FillImage
// of the document column for one page; _Bare copies the same source
// rectangle out of the picture (QImage::copy), converts it to the page's
// format and draws it into the same target rectangle (QPainter::drawImage),
// both rectangles worked out before timing. Arg 100: a 100 m page at
// 1,000 px/m from one picture 2,000 px wide and 100,000 rows (8-bit grey,
// so that the picture stays at 200 MB), the page cut down by a pixel cap of
// 20,000,000; Arg 10: a 10 m page from a colour picture of 2,000 x 10,000
// (RGB32, under the cap, page 2000 x 10000). Both forms are run once before
// timing and must give identical pages. Items are page pixels.
//
// BM_ImagePagesScaled builds one page image from 20 JPEG files of
// 3,000 x 10,000 px, one metre each over 0 to 20 m, under the pixel cap of
// 20,000,000 (page 548 x 36,515): each file is decoded at the size of its
// band (the reader scales while decoding) and painted in. _Bare decodes
// every file at full size, scales it to its band (QImage::scaled, smooth)
// and paints it into the same bands, worked out before timing. The two
// pages are compared once before timing. Items are decoded files.
#include "core/TY_ClassIDTable.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/logs/TADCSortedPictureLog.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr qint64 kBenchPixelCap = 20000000;

// A picture held decoded: cut at full size, as the bare form does.
class TBenchPicture : public TADCEncodedPicture {
public:
    TBenchPicture(double Top, double Bottom, QImage Image) : FImage(std::move(Image))
    {
        Info.DepthTop = Top;
        Info.DepthBottom = Bottom;
        SetPictureImage(FImage);
    }
    const QImage& Picture() const { return FImage; }

private:
    QImage FImage;
};

// Every row and column distinguishable: a grey ramp of row and column, or
// a colour of both.
QImage Scan(int Width, int Height, QImage::Format Format)
{
    QImage image(Width, Height, Format);
    for (int y = 0; y < Height; ++y) {
        uchar* line = image.scanLine(y);
        if (Format == QImage::Format_Grayscale8) {
            for (int x = 0; x < Width; ++x)
                line[x] = uchar((x * 7 + y * 13) & 0xFF);
        } else {
            auto* px = reinterpret_cast<QRgb*>(line);
            for (int x = 0; x < Width; ++x)
                px[x] = qRgb(x & 0xFF, y & 0xFF, (x + y) & 0xFF);
        }
    }
    return image;
}

struct TPageFixture {
    explicit TPageFixture(int Metres)
    {
        static const bool registered = [] {
            AddQuarvoFoundationClassRegistration();
            RegisterQuarvoCoreClasses();
            return true;
        }();
        (void)registered;
        Params = TY_Quarvo::CreateRoot<TYClass_LogBoreholeDocuments>();
        const bool big = Metres >= 100;
        Picture = std::make_unique<TBenchPicture>(
            0, Metres, Scan(2000, Metres * 1000, big ? QImage::Format_Grayscale8 : QImage::Format_RGB32));
        List.Add(Picture.get());
        List.PreparePageImage(Page, *Params, 0, Metres, kBenchPixelCap);
        double begin = 0;
        if (List.FindPicture(begin, Metres) != Picture.get()) std::abort();
        End = Metres;
        // The rectangles FillImage works out, for the bare form.
        const TADCPicLogInfo& info = Picture->Info;
        const double c = PicturePixelHeight(*Picture) / (info.DepthBottom - info.DepthTop);
        const int top = int(std::nearbyint(info.PixTop + (info.OverFrom - info.DepthTop) * c));
        const int bottom = int(std::nearbyint(top + (info.OverTo - info.OverFrom) * c));
        qint32 left = 0, right = 0;
        Params->GetLeftRight(*Picture, Picture->Picture().width(), left, right);
        Source = QRect(left, top, right - left, bottom - top);
        Params->FitVertical(*Picture, Page.height(), 0, End, Target);
        Params->FitHorizontal(Page.width(), Source.width(), double(Source.height()) / Source.width(), Target);
    }
    void Fill() { Params->FillImage(*Picture, Page, 0, End); }
    void FillBare()
    {
        const QImage cut = Picture->Picture().copy(Source).convertToFormat(Page.format());
        QPainter painter(&Page);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(Target, cut);
    }

    QuarvoPtr<TYClass_LogBoreholeDocuments> Params;
    std::unique_ptr<TBenchPicture> Picture;
    TADCSortedPictureLog List;
    QImage Page;
    double End = 0;
    QRect Source, Target;
};

TPageFixture& Fixture(int Metres)
{
    static std::map<int, std::unique_ptr<TPageFixture>> made;
    std::unique_ptr<TPageFixture>& f = made[Metres];
    if (!f) {
        f = std::make_unique<TPageFixture>(Metres);
        // Identical filled rows and columns before any timing.
        f->Page.fill(Qt::white);
        f->Fill();
        const QImage filled = f->Page.copy();
        f->Page.fill(Qt::white);
        f->FillBare();
        if (filled != f->Page || f->Target.isEmpty()) {
            std::fprintf(stderr, "the two forms give different pages (%d m)\n", Metres);
            std::abort();
        }
    }
    return *f;
}

void BM_FillImage(benchmark::State& State)
{
    TPageFixture& f = Fixture(int(State.range(0)));
    for (auto _ : State) {
        f.Fill();
        benchmark::DoNotOptimize(f.Page.constBits());
    }
    State.SetItemsProcessed(State.iterations() * qint64(f.Page.width()) * f.Page.height());
    State.counters["page_w"] = f.Page.width();
    State.counters["page_h"] = f.Page.height();
}

void BM_FillImage_Bare(benchmark::State& State)
{
    TPageFixture& f = Fixture(int(State.range(0)));
    for (auto _ : State) {
        f.FillBare();
        benchmark::DoNotOptimize(f.Page.constBits());
    }
    State.SetItemsProcessed(State.iterations() * qint64(f.Page.width()) * f.Page.height());
}

// ---- Pages from encoded files ------------------------------------------------------------------

constexpr int kFiles = 20;

class TFilePicture : public TADCEncodedPicture {
public:
    TFilePicture(double Top, double Bottom, const QByteArray& File)
    {
        Info.DepthTop = Top;
        Info.DepthBottom = Bottom;
        SetPictureData(File);
    }
};

struct TFilesFixture {
    TFilesFixture()
    {
        Params = TY_Quarvo::CreateRoot<TYClass_LogBoreholeDocuments>();
        QBuffer buffer(&File);
        buffer.open(QIODevice::WriteOnly);
        // Smooth ramps over the whole picture, so that both scalings agree.
        QImage picture(3000, 10000, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto* px = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                px[x] = qRgb(x * 255 / 2999, y * 255 / 9999, 128);
        }
        picture.save(&buffer, "JPG", 90);
        for (int i = 0; i < kFiles; ++i) {
            Pictures.push_back(std::make_unique<TFilePicture>(i, i + 1, File));
            List.Add(Pictures.back().get());
        }
        // The bands FillImage works out, for the bare form.
        QImage page;
        List.PreparePageImage(page, *Params, 0, kFiles, kBenchPixelCap);
        PageSize = page.size();
        for (int i = 0; i < kFiles; ++i) {
            TADCPicLogInfo& info = Pictures[size_t(i)]->Info;
            info.OverFrom = info.DepthTop;
            info.OverTo = info.DepthBottom;
            QRect target;
            Params->FitVertical(*Pictures[size_t(i)], PageSize.height(), 0, kFiles, target);
            Params->FitHorizontal(PageSize.width(), 3000, 10000.0 / 3000, target);
            Targets.push_back(target);
        }
    }
    QImage Page()
    {
        QImage page;
        List.PreparePageImage(page, *Params, 0, kFiles, kBenchPixelCap);
        double from = 0;
        while (IADCPictureDocument* picture = List.FindPicture(from, kFiles)) {
            Params->FillImage(*picture, page, 0, kFiles);
            if (!(from < kFiles)) break;
        }
        return page;
    }
    QImage PageBare()
    {
        QImage page(PageSize, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (const QRect& target : Targets) {
            QBuffer buffer(&File);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            const QImage full = reader.read();
            painter.drawImage(target,
                              full.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        return page;
    }

    QByteArray File;
    QuarvoPtr<TYClass_LogBoreholeDocuments> Params;
    std::vector<std::unique_ptr<TFilePicture>> Pictures;
    TADCSortedPictureLog List;
    QSize PageSize;
    std::vector<QRect> Targets;
};

int MaxDifference(const QImage& A, const QImage& B)
{
    if (A.size() != B.size()) return 256;
    int worst = 0;
    for (int y = 0; y < A.height(); y += 7)
        for (int x = 0; x < A.width(); x += 7) {
            const QRgb a = A.pixel(x, y), b = B.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

TFilesFixture& Files()
{
    static std::unique_ptr<TFilesFixture> f;
    if (!f) {
        Fixture(10);  // the class registration
        f = std::make_unique<TFilesFixture>();
        const QImage scaled = f->Page(), bare = f->PageBare();
        // The two scalings differ in rounding only.
        if (scaled.size() != bare.size() || scaled.isNull() || MaxDifference(scaled, bare) > 8) {
            std::fprintf(stderr, "the two forms give different pages (%d)\n", MaxDifference(scaled, bare));
            std::abort();
        }
        std::fprintf(stderr, "page %d x %d, largest channel difference %d\n", scaled.width(), scaled.height(),
                     MaxDifference(scaled, bare));
    }
    return *f;
}

void BM_ImagePagesScaled(benchmark::State& State)
{
    TFilesFixture& f = Files();
    for (auto _ : State) {
        QImage page = f.Page();
        benchmark::DoNotOptimize(page.constBits());
    }
    State.SetItemsProcessed(State.iterations() * kFiles);
}

void BM_ImagePagesScaled_Bare(benchmark::State& State)
{
    TFilesFixture& f = Files();
    for (auto _ : State) {
        QImage page = f.PageBare();
        benchmark::DoNotOptimize(page.constBits());
    }
    State.SetItemsProcessed(State.iterations() * kFiles);
}

}  // namespace

BENCHMARK(BM_ImagePagesScaled)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImagePagesScaled_Bare)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FillImage)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillImage_Bare)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond);
