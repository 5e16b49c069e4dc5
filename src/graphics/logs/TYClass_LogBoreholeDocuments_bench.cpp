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
#include "core/TY_ClassIDTable.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/logs/TADCSortedPictureLog.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr qint64 kBenchPixelCap = 20000000;

class TBenchPicture : public IADCPictureDocument {
public:
    TBenchPicture(double Top, double Bottom, QImage Image) : FImage(std::move(Image))
    {
        Info.DepthTop = Top;
        Info.DepthBottom = Bottom;
    }
    TADCPicLogInfo& PicLogInfo() override { return Info; }
    const QImage& Picture() const override { return FImage; }
    TADCPicLogInfo Info;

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

}  // namespace

BENCHMARK(BM_FillImage)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillImage_Bare)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond);
