// The cost of a graphic's DXF file: N line export elements of a site plan
// (coordinates of nine digits) in the root group of the export object,
// written by ExportToDXF (tables, blocks, entities and objects in memory,
// then the header and the body through QSaveFile), against writing the same
// group codes and values of the N lines with std::to_chars into one buffer
// and that buffer to a file, in the same run. The model and the bare loop's
// coordinates are built outside the timed part. Pairs BM_<Work> /
// BM_<Work>_Bare with the same arguments.
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/TYClass_GraphicIO.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct TLine {
    qint32 X1, Y1, X2, Y2;
};

std::vector<TLine> Lines(int N)
{
    std::vector<TLine> lines;
    lines.reserve(size_t(N));
    for (int i = 0; i < N; ++i) {
        const qint32 x = 351234567 + i * 37, y = 5801234 + (i % 1000) * 53;
        lines.push_back({x, y, x + 250, y + 125});
    }
    return lines;
}

TYClass_GraphicIO& ExportObject(int N)
{
    static std::map<int, QuarvoPtr<TYClass_GraphicIO>> made;
    QuarvoPtr<TYClass_GraphicIO>& io = made[N];
    if (io) return *io;
    io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    io->Options = {1, false};
    auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
    line->SetExtendedPen(false);
    for (const TLine& l : Lines(N))
        line->GRFIO_AddLine(io->GrfExpGroup(), 1, l.X1, l.Y1, l.X2, l.Y2);
    return *io;
}

void BM_DXFExport(benchmark::State& State)
{
    TYClass_GraphicIO& io = ExportObject(int(State.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.dxf"));
    for (auto _ : State)
        io.ExportToDXF(file);
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetComplexityN(State.range(0));
}

void Pair(std::string& B, int Code, std::string_view Value)
{
    char code[16];
    const auto end = std::to_chars(code, code + sizeof code, Code).ptr;
    B.append(code, end);
    B.append("\r\n");
    B.append(Value);
    B.append("\r\n");
}

void RealPair(std::string& B, int Code, double Value)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, Value, std::chars_format::fixed, 3).ptr;
    Pair(B, Code, std::string_view(text, size_t(end - text)));
}

void HexPair(std::string& B, int Code, quint32 Value)
{
    char text[16];
    char* end = std::to_chars(text, text + sizeof text, Value, 16).ptr;
    for (char* c = text; c != end; ++c)
        if (*c >= 'a') *c = char(*c - 'a' + 'A');
    Pair(B, Code, std::string_view(text, size_t(end - text)));
}

void BM_DXFExport_Bare(benchmark::State& State)
{
    const std::vector<TLine> lines = Lines(int(State.range(0)));
    QTemporaryDir dir;
    const QByteArray name = dir.filePath(QStringLiteral("plan.dxf")).toLocal8Bit();
    for (auto _ : State) {
        std::string b;
        quint32 handle = 100;
        for (const TLine& l : lines) {
            Pair(b, 0, "LINE");
            HexPair(b, 5, handle++);
            Pair(b, 330, "1F");
            Pair(b, 100, "AcDbEntity");
            Pair(b, 8, "Layer_1");
            Pair(b, 62, "7");
            Pair(b, 100, "AcDbLine");
            Pair(b, 6, "CONTINUOUS");
            RealPair(b, 10, l.X1);
            RealPair(b, 20, -double(l.Y1));
            RealPair(b, 11, l.X2);
            RealPair(b, 21, -double(l.Y2));
        }
        std::FILE* file = std::fopen(name.constData(), "wb");
        std::fwrite(b.data(), 1, b.size(), file);
        std::fclose(file);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetComplexityN(State.range(0));
}

}  // namespace

BENCHMARK(BM_DXFExport)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DXFExport_Bare)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The editor options and colours of the export need the GUI application.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InitializeACADColors(QString());
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeACADColors();
    return rc;
}
