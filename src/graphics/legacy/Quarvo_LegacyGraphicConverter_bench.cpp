// An old graphic document of N elements (a third groups, each holding a text
// and a polyline of eight points), in the same run:
// - BM_ConvertLegacyDocument/N: the document's load from its bytes, which
//   reads the old tree and converts it into a current document, against
// - BM_ConvertLegacyDocument_Bare/N: the old tree read alone
//   (`TQuarvoStream::Get`) from the same bytes;
// - BM_LoadConvertedDocument/N: the converted document saved in the current
//   form and loaded from those bytes, which builds the same elements, against
// - BM_LoadConvertedDocument_Bare/N: the object records of those bytes read
//   alone (`ReadQuarvoObjectRecord`), without making the document;
// - BM_MakeCurrentElements/N: the same elements made in a new document with
//   their defaults (groups, each with a text and a polyline of eight points),
//   without reading or setting anything else: what any way of getting this
//   document costs at least, against
// - BM_MakeCurrentElements_Bare/N: the old tree read alone, as the
//   conversion's reference.
// The bytes are written outside every timed part, from the stored layout;
// both forms are checked once before timing, and what an iteration made is
// freed outside the timed part. The allocator is set up as the program sets
// it up. Items are elements.
#include "core/QuarvoMemory.h"
#include "core/TY_ObjectStream.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/legacy/Quarvo_LegacyConversionFuzz.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtEndian>

#include <cstdlib>
#include <map>

namespace {

const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// The little-endian pieces of the stored layout (version 0.15: 4-byte
// coordinates).
class TBytes {
public:
    TBytes& u8(quint8 V)
    {
        B.append(char(V));
        return *this;
    }
    TBytes& u16(quint16 V) { return le(V); }
    TBytes& i16(qint16 V) { return le(V); }
    TBytes& u32(quint32 V) { return le(V); }
    TBytes& i32(qint32 V) { return le(V); }
    TBytes& zeros(int N)
    {
        B.append(QByteArray(N, '\0'));
        return *this;
    }
    TBytes& text(const QByteArray& T)
    {
        u16(quint16(T.size()));
        B.append(T);
        return *this;
    }
    // A 6-byte real of 0.
    TBytes& real0() { return zeros(6); }
    TBytes& line(quint32 Color, qint16 Width) { return i16(0).u32(Color).i16(Width).u32(0); }
    TBytes& basis(quint8 Ident, qint32 X, qint32 Y)
    {
        u8(Ident).i32(X).i32(Y).real0().real0().i16(0).zeros(16);
        return u8(0).u16(0).u8(1).u32(0);
    }
    TBytes& baseRect(quint8 Ident, qint32 X, qint32 Y, qint32 W, qint32 H)
    {
        basis(Ident, X, Y).i32(W).i32(H);
        return real0().real0().i16(0).i16(0);
    }
    // A brush fill with its outline.
    TBytes& fill(quint32 Back)
    {
        zeros(9).u8(0).u8(1).i16(1).u8(1);
        for (int i = 0; i < 4; ++i)
            i16(0).u8(0);
        u32(Back).u32(Back).u8(0);
        return i16(0).i16(0).u32(0).i16(1).u32(0);
    }
    TBytes& textParam(const QByteArray& T)
    {
        text(T).i32(-16).zeros(12).i32(400).zeros(6).u8(2).u8(2).text("Arial");
        return u32(0).i16(0).u8(0).u32(0xFFFFFF).u8(0).line(0, 0).zeros(4);
    }

    QByteArray B;

private:
    template <class T>
    TBytes& le(T V)
    {
        char c[sizeof(T)];
        qToLittleEndian(V, c);
        B.append(c, qsizetype(sizeof(T)));
        return *this;
    }
};

QByteArray LegacyDocument(int Elements)
{
    const int groups = Elements / 3;
    TBytes b;
    b.u16(3000).text("Quarvo20-CADGRF").u8(0).u8(15);
    b.u8(0).i16(0).u8(0).zeros(17).i32(groups);
    for (int g = 0; g < groups; ++g) {
        const qint32 x = (g % 100) * 200, y = (g / 100) * 120;
        b.u16(3031).baseRect(20, x, y, 180, 100).u8(0).i32(x).i32(y);
        b.u16(3030).i32(2);
        b.u16(3018).baseRect(9, x, y, 180, 30).textParam("Layer " + QByteArray::number(g));
        b.u16(3017).baseRect(11, x, y + 40, 180, 60).fill(0x00FF00);
        b.u16(50).i32(8);
        for (int p = 0; p < 8; ++p)
            b.u16(3016).i32(x + p * 20).i32(y + 40 + (p % 2) * 60).real0().real0();
        b.u16(0);  // no attributes
    }
    b.text("Bench").u8(1);
    // No layers, projection, section, site plan or attributes.
    return b.zeros(10).B;
}

const QByteArray& Document(int Elements)
{
    static std::map<int, QByteArray> documents;
    QByteArray& d = documents[Elements];
    if (d.isEmpty()) d = LegacyDocument(Elements);
    return d;
}

void Check(bool Ok, const char* What)
{
    if (!Ok) {
        std::fprintf(stderr, "legacy conversion benchmark: %s\n", What);
        std::abort();
    }
}

void BM_ConvertLegacyDocument(benchmark::State& State)
{
    RegisterLegacyConversionFuzzClasses();
    const int elements = int(State.range(0));
    const QByteArray& bytes = Document(elements);
    {
        auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        TQuarvoStream s(bytes);
        g->LoadQuarvoClassFromStream(s);
        Check(g->GraphicObjects()->Count() == elements / 3, "groups converted");
    }
    for (auto _ : State) {
        auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        TQuarvoStream s(bytes);
        g->LoadQuarvoClassFromStream(s);
        benchmark::DoNotOptimize(g.get());
        State.PauseTiming();
        g.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * elements);
}

void BM_ConvertLegacyDocument_Bare(benchmark::State& State)
{
    RegisterLegacyConversionFuzzClasses();
    const int elements = int(State.range(0));
    const QByteArray& bytes = Document(elements);
    const TStreamStringEncodingGuard ansi(sse_SystemAnsi);
    {
        TQuarvoStream s(bytes);
        Check(s.Get() != nullptr && s.Position() == s.Size(), "tree read");
    }
    for (auto _ : State) {
        TQuarvoStream s(bytes);
        std::unique_ptr<TSObject> tree = s.Get();
        benchmark::DoNotOptimize(tree.get());
        State.PauseTiming();
        tree.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * elements);
}

// The converted document of N elements in the current form.
const QByteArray& CurrentDocument(int Elements)
{
    static std::map<int, QByteArray> documents;
    QByteArray& d = documents[Elements];
    if (d.isEmpty()) {
        auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        TQuarvoStream old(Document(Elements));
        g->LoadQuarvoClassFromStream(old);
        TQuarvoStream s;
        g->SaveQuarvoClassToStream(s);
        d = s.Bytes();
    }
    return d;
}

void BM_LoadConvertedDocument(benchmark::State& State)
{
    RegisterLegacyConversionFuzzClasses();
    const int elements = int(State.range(0));
    const QByteArray& bytes = CurrentDocument(elements);
    {
        auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        TQuarvoStream s(bytes);
        g->LoadQuarvoClassFromStream(s);
        Check(g->GraphicObjects()->Count() == elements / 3, "groups loaded");
    }
    for (auto _ : State) {
        auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        TQuarvoStream s(bytes);
        g->LoadQuarvoClassFromStream(s);
        benchmark::DoNotOptimize(g.get());
        State.PauseTiming();
        g.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * elements);
}

void BM_LoadConvertedDocument_Bare(benchmark::State& State)
{
    RegisterLegacyConversionFuzzClasses();
    const int elements = int(State.range(0));
    const QByteArray& bytes = CurrentDocument(elements);
    auto read = [&] {
        TQuarvoStream s(bytes);
        TSReader r(s);
        r.ReadWord16();  // the header: old class ID, identifier, version
        r.ReadAnsiString();
        r.ReadByte();
        r.ReadByte();
        QuarvoPtr<TY_QuarvoLoaded> tree = ReadQuarvoObjectRecord(r);
        Check(s.Position() == s.Size(), "records read");
        return tree;
    };
    read();
    for (auto _ : State) {
        QuarvoPtr<TY_QuarvoLoaded> tree = read();
        benchmark::DoNotOptimize(tree.get());
        State.PauseTiming();
        tree.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * elements);
}

// The document's elements with their defaults; only the points are set (a
// polyline's points are children of their own).
QuarvoPtr<TYClass_Graphic> MakeCurrentElements(int Elements)
{
    auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYClass_GraphicObjects& objects = *g->GraphicObjects();
    for (int i = 0; i < Elements / 3; ++i) {
        auto* group = objects.AddClassToCollection<TYClass_GraphicGroup>();
        TY_Quarvo& children = *group->GroupObjects();
        children.AddClassToCollection<TYClass_DrawText>();
        auto* line = children.AddClassToCollection<TYClass_DrawPolyLine>();
        for (int p = 0; p < 8; ++p)
            line->PolyPoints()->AddPoint(p * 20, (p % 2) * 60, 0, 0, false);
    }
    return g;
}

void BM_MakeCurrentElements(benchmark::State& State)
{
    RegisterLegacyConversionFuzzClasses();
    const int elements = int(State.range(0));
    Check(MakeCurrentElements(elements)->GraphicObjects()->Count() == elements / 3, "elements made");
    for (auto _ : State) {
        QuarvoPtr<TYClass_Graphic> g = MakeCurrentElements(elements);
        benchmark::DoNotOptimize(g.get());
        State.PauseTiming();
        g.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * elements);
}

void BM_MakeCurrentElements_Bare(benchmark::State& State)
{
    BM_ConvertLegacyDocument_Bare(State);
}

}  // namespace

BENCHMARK(BM_ConvertLegacyDocument)->Arg(2'499)->Arg(4'998)->Arg(9'999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertLegacyDocument_Bare)->Arg(2'499)->Arg(4'998)->Arg(9'999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadConvertedDocument)->Arg(2'499)->Arg(4'998)->Arg(9'999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadConvertedDocument_Bare)->Arg(2'499)->Arg(4'998)->Arg(9'999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeCurrentElements)->Arg(2'499)->Arg(4'998)->Arg(9'999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeCurrentElements_Bare)->Arg(2'499)->Arg(4'998)->Arg(9'999)->Unit(benchmark::kMillisecond);
