// The cost of writing DXF entities: N closed four-point LWPOLYLINE and N
// MTEXT entities of an export list written to a file through the entity
// writers (numbers by std::to_chars, texts in code page 1252, buffered),
// against fwrite of a buffer of the same bytes formatted beforehand, in the
// same run: the file system's floor. The lists and the buffer are built
// outside the timed part. Pairs BM_<Work> / BM_<Work>_Bare with the same
// arguments.
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDXFWriter.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

struct TEntitiesFixture {
    QuarvoPtr<TY_Quarvo> Export = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    TYClass_GrfExpElements* List = Export->Insert(TY_Quarvo::Create<TYClass_GrfExpElements>());
    TWO_System World = TWO_System::CreatePage(2100, 2970);
};

// N polylines and N texts of a site plan (coordinates of nine digits).
TEntitiesFixture& Entities(int N)
{
    static std::map<int, std::unique_ptr<TEntitiesFixture>> made;
    std::unique_ptr<TEntitiesFixture>& f = made[N];
    if (f) return *f;
    f = std::make_unique<TEntitiesFixture>();
    auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    for (int i = 0; i < N; ++i) {
        const qint32 x = 351234567 + i * 37, y = 5801234 + (i % 1000) * 53;
        TYClass_GrfExpOutLine* e =
            line->GRFIO_AddRectangle(f->Export.get(), quint8(1 + i % 5), x, y, x + 250, y + 125);
        e->Closed = true;
        GRFIO_AddText(*font, f->Export.get(), quint8(1 + i % 5), x, y,
                      QStringLiteral("B %1 Schluff, tonig").arg(i));
    }
    return *f;
}

void WriteEntities(TEntitiesFixture& F, QIODevice& Out)
{
    TQuarvoDXFWriter w(Out, QStringLiteral("bench.dxf"), {10, false});
    quint32 handle = 100;
    static const QString layers[] = {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
                                     QStringLiteral("L4"), QStringLiteral("L5")};
    for (int i = 0; i < F.List->Count(); ++i) {
        auto* e = static_cast<TYClass_GrfExpElement*>(F.List->CollectionItemClass(i));
        e->DXF_Write(layers[e->GrfExpBaseInfo()->Layer() - 1], F.World, w, handle);
    }
    w.Flush();
}

void BM_DXFWrite(benchmark::State& State)
{
    TEntitiesFixture& f = Entities(int(State.range(0)));
    QTemporaryDir dir;
    qint64 bytes = 0;
    for (auto _ : State) {
        QFile file(dir.filePath(QStringLiteral("entities.dxf")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        WriteEntities(f, file);
        bytes = file.size();
        file.close();
    }
    State.SetBytesProcessed(State.iterations() * bytes);
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
    State.SetComplexityN(State.range(0));
}

void BM_DXFWrite_Bare(benchmark::State& State)
{
    TEntitiesFixture& f = Entities(int(State.range(0)));
    QBuffer formatted;
    formatted.open(QIODevice::WriteOnly);
    WriteEntities(f, formatted);
    const QByteArray buffer = formatted.data();
    QTemporaryDir dir;
    const QByteArray name = dir.filePath(QStringLiteral("entities.dxf")).toLocal8Bit();
    for (auto _ : State) {
        std::FILE* file = std::fopen(name.constData(), "wb");
        std::fwrite(buffer.constData(), 1, size_t(buffer.size()), file);
        std::fclose(file);
    }
    State.SetBytesProcessed(State.iterations() * buffer.size());
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
    State.SetComplexityN(State.range(0));
}

}  // namespace

BENCHMARK(BM_DXFWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DXFWrite_Bare)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The texts measure their line height in a font: the GUI application.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    InitializeACADColors(QString());
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeACADColors();
    return rc;
}
