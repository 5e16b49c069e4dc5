// The ungenerate import against a bare reading of the same text: N
// polylines of 100 vertices each (1,000 polylines, 100,000 vertices, and
// 250 polylines for linearity) read by LoadUngenerateLines into standard
// polylines, against a loop that reads the same lines from the same
// buffer, splits them and converts the numbers. Pairs BM_Ungenerate /
// BM_Ungenerate_Bare with the same arguments; the text is built outside the
// timed part, the element list is emptied inside it.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "gis/TYClass_WorldPoints3D.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/Quarvo_UngenerateImport.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QBuffer>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kVertices = 100;

QByteArray UngenerateText(int Polylines)
{
    QByteArray text;
    text.reserve(qsizetype(Polylines) * kVertices * 28);
    for (int p = 1; p <= Polylines; ++p) {
        text += QByteArray::number(p) + "\r\n";
        for (int v = 0; v < kVertices; ++v)
            text += QByteArray::number(3512345.5 + p + v * 0.25, 'f', 5) + ' ' +
                    QByteArray::number(5601234.125 + v, 'f', 5) + "\r\n";
        text += "END\r\n";
    }
    text += "END\r\n";
    return text;
}

void BM_Ungenerate(benchmark::State& State)
{
    const QByteArray text = UngenerateText(int(State.range(0)));
    auto list = TY_Quarvo::CreateRoot<TYClass_GraphicObjects>();
    qint64 points = 0;
    for (auto _ : State) {
        list->FreeAll();
        QBuffer in;
        in.setData(text);
        in.open(QIODevice::ReadOnly);
        TYLU_UngResult result;
        LoadUngenerateLines(in, *list, 1, nullptr, result);
        points += result.PntC;
    }
    benchmark::DoNotOptimize(points);
    State.SetItemsProcessed(State.iterations() * State.range(0) * kVertices);
}

void BM_Ungenerate_Bare(benchmark::State& State)
{
    const QByteArray text = UngenerateText(int(State.range(0)));
    double sum = 0;
    for (auto _ : State) {
        QBuffer in;
        in.setData(text);
        in.open(QIODevice::ReadOnly);
        while (!in.atEnd()) {
            QString line = QString::fromLatin1(in.readLine()).trimmed();
            line.replace(u',', u' ');
            for (const QString& field : line.split(u' ', Qt::SkipEmptyParts)) {
                bool ok = false;
                const double v = field.toDouble(&ok);
                if (ok) sum += v;
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    State.SetItemsProcessed(State.iterations() * State.range(0) * kVertices);
}

}  // namespace

BENCHMARK(BM_Ungenerate)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ungenerate_Bare)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    CompleteQuarvoClassRegistration();
    return RunQuarvoBenchmarks(argc, argv);
}
