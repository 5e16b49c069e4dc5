// The overview map of the section's tool windows: 1,000, 10,000 and 50,000
// named locations spread over the extent, drawn into a 780 x 520 image at
// zoom factor 1 (all of them in the box) and 8 (an eighth of each axis).
// BM_SectionMapPaint paints as the map box does (the section's frame and
// positions, the circles and the cached names); BM_SectionMapPaint_Bare is
// a bare QPainter loop drawing the same circles and cached static texts at
// positions computed once outside the timed part. Items are locations.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/basic/testsupport/QuarvoGraphicsBenchMain.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "ui/logs/tools/section/SectionToolSupport.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <benchmark/benchmark.h>

#include <random>

namespace {

const QSize kBox(780, 520);

QuarvoPtr<TYClass_Section> MakeSection(int Count)
{
    static const bool registered = [] {
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsSectionClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        return true;
    }();
    (void)registered;
    QuarvoPtr<TYClass_Section> s = TY_Quarvo::CreateRoot<TYClass_Section>();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(3500000, 3510000), y(5500000, 5506000);
    for (int i = 0; i < Count; ++i) {
        TYClass_SectionObject* o = s->SectionObjects()->AddObject();
        o->SetLocationID(qint16(i % 30000));
        o->SetLongName(QStringLiteral("B %1").arg(i));
        const double px = x(random), py = y(random);
        o->SetXCalcCoord(px);
        o->SetYCalcCoord(py);
    }
    s->CalcMap();
    return s;
}

void BM_SectionMapPaint(benchmark::State& State)
{
    QuarvoPtr<TYClass_Section> s = MakeSection(int(State.range(0)));
    s->MapScaleFactor = int(State.range(1));
    QImage image(kBox, QImage::Format_ARGB32_Premultiplied);
    TSectionMapNames names;
    for (auto _ : State) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        PaintSectionMap(*s, p, kBox, 20, 20, false, {}, names);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_SectionMapPaint_Bare(benchmark::State& State)
{
    QuarvoPtr<TYClass_Section> s = MakeSection(int(State.range(0)));
    s->MapScaleFactor = int(State.range(1));
    QImage image(kBox, QImage::Format_ARGB32_Premultiplied);
    // The same positions and texts, computed once.
    {
        QPainter p(&image);
        TSectionMapNames names;
        PaintSectionMap(*s, p, kBox, 20, 20, false, {}, names);
    }
    std::vector<std::pair<QPoint, QStaticText>> items;
    for (const TYClass_SectionObject* o : s->SectionObjects()->Objects()) {
        const QPoint at(20 + o->MapPapX, 20 + o->MapPapY);
        if (at.x() > 0 && at.x() < kBox.width() && at.y() > 0 && at.y() < kBox.height())
            items.emplace_back(at, QStaticText(o->LongName()));
    }
    for (auto _ : State) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setPen(Qt::black);
        for (const auto& [at, text] : items) {
            p.drawEllipse(QRect(at - QPoint(3, 3), at + QPoint(3, 3)));
            p.drawStaticText(at - QPoint(7, 16), text);
        }
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

BENCHMARK(BM_SectionMapPaint)->ArgsProduct({{1000, 10000, 50000}, {1, 8}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionMapPaint_Bare)
    ->ArgsProduct({{1000, 10000, 50000}, {1, 8}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunQuarvoGraphicsBenchmarks(argc, argv);
}
