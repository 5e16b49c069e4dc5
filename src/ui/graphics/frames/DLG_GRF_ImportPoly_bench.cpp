// The polyline import dialog against the graphic's reader alone, in a pair
// BM_<Work> / BM_<Work>_Bare with the same argument, on the same file of N
// polylines of 100 points (written once, outside the timed part):
// - BM_ImportPolyDialog: one iteration loads the file in the dialog (the
//   reader, the placement of every point on the A4 page, the labels) and
//   draws its page preview once into a 452 x 424 picture.
// - BM_ImportPolyDialog_Bare: one iteration reads the same file with the
//   graphic's reader into a new element list, nothing else.
// The difference is the dialog's own share; both should grow linearly in
// the points.
// Argument: N, the polylines of the file.
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "ui/graphics/frames/DLG_GRF_ImportPoly.h"
#include "ui/graphics/frames/GraphicFramesBenchSupport.h"
#include "ui/graphics/frames/GrfPagePreview.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// N polylines of 100 points inside an A4 page, in centimetres.
QString WriteLines(const QTemporaryDir& Folder, int N)
{
    const QString name = Folder.filePath(QStringLiteral("lines-%1.lin").arg(N));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return {};
    QByteArray text;
    for (int p = 0; p < N; ++p) {
        text += QByteArray::number(p + 1) + '\n';
        for (int i = 0; i < 100; ++i)
            text += QByteArray::number(1 + (p % 19) + i * 0.01, 'f', 3) + ' ' +
                    QByteArray::number(1 + (p % 28) + (i % 7) * 0.05, 'f', 3) + '\n';
        text += "END\n";
    }
    text += "END\n";
    file.write(text);
    return name;
}

QuarvoPtr<TYClass_Graphic> A4Graphic()
{
    QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
    doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
    return doc;
}

void BM_ImportPolyDialog(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString file = WriteLines(folder, int(State.range(0)));
    QuarvoPtr<TYClass_Graphic> doc = A4Graphic();
    TDLG_GRF_ImportPoly dialog;
    dialog.Prepare(doc.get());
    QImage picture(452, 424, QImage::Format_RGB32);
    for (auto _ : State) {
        dialog.LoadFile(file);
        QPainter painter(&picture);
        DrawImportPreview(painter, picture.size(), *doc, dialog.PendingLines());
    }
    if (!dialog.HasPendingLines() || dialog.UngResult.PolyC != State.range(0))
        State.SkipWithError("the polylines were not loaded");
    State.SetItemsProcessed(State.iterations() * State.range(0) * 100);
}

void BM_ImportPolyDialog_Bare(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString file = WriteLines(folder, int(State.range(0)));
    QuarvoPtr<TYClass_Graphic> doc = A4Graphic();
    TYLU_UngResult result;
    for (auto _ : State) {
        QuarvoPtr<TYClass_GraphicObjects> list = TY_Quarvo::CreateRuntime<TYClass_GraphicObjects>(doc.get());
        doc->OBJECTS_LoadUngenerateLin(list.get(), file, doc->ActLayer(), result);
        benchmark::DoNotOptimize(list->Count());
    }
    if (result.PolyC != State.range(0)) State.SkipWithError("the polylines were not read");
    State.SetItemsProcessed(State.iterations() * State.range(0) * 100);
}

}  // namespace

BENCHMARK(BM_ImportPolyDialog)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPolyDialog_Bare)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return GraphicFramesBench::RunBenchmarks(argc, argv);
}
