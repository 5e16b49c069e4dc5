// Saving and loading a tree of 100,000 objects with 10 values each through
// the object stream, beside the same values written and read with
// QDataStream in the same run. MB/s are of the bytes each form produces.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"

#include <QBuffer>
#include <QDataStream>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The program tunes its allocator at start; so do its benchmarks.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Number of items in every tree and value list here. The load benchmark also checks its result
// against it, and the QDataStream form writes it ahead of the records as a qint32.
constexpr int kObjects = 100000;

// One record of ten values under idents 1 to 10. MakeTree and BM_QDataStreamReadTree address the
// values by these numbers with setters of the matching type, so an ident or type changed here has
// to change in both.
class TYBench_Item : public TY_Quarvo {
    QUARVO_CLASS(TYBench_Item, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);     // name
        InitProperty<TY_PropertyString>(2);     // GUID
        InitProperty<TY_PropertyMemo>(3);       // description
        InitProperty<TY_PropertyInt32>(4);      // ID
        InitProperty<TY_PropertyInt32>(5);      // options
        InitProperty<TY_PropertyReal>(6);       // depth
        InitProperty<TY_PropertyReal>(7);       // elevation
        InitProperty<TY_PropertyByte>(8);       // flag
        InitProperty<TY_PropertyWord16>(9);     // unit
        InitProperty<TY_PropertyDateTime>(10);  // date
    }
};
QUARVO_CLASS_IMPL(TYBench_Item)

class TYBench_Items : public TY_Quarvo {
    QUARVO_CLASS(TYBench_Items, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TYBench_Item::QClass);
    }
};
QUARVO_CLASS_IMPL(TYBench_Items)

struct Values {
    // Fields in ident order, 1 to 10. WriteDataStream and both QDataStream read loops follow the
    // same order.
    QString name, guid, memo;
    qint32 id, options;
    double depth, elevation;
    quint8 flag;
    quint16 unit;
    double date;
};

// Depends on i alone, so both formats store identical data in every run. For i = 255: name
// "Borehole 255", a GUID text starting "{000000ff-" (hex, zero-padded to 8), layer 5, id 255,
// options 1785, depth 63.75, elevation 99.745, flag 1, unit 3, date 40255.
Values MakeValues(int i)
{
    return Values{QStringLiteral("Borehole %1").arg(i),
                  QStringLiteral("{%1-4AC4-A778-42C1BD68B9D9}").arg(i, 8, 16, QLatin1Char('0')),
                  QStringLiteral("Sand, gravelly, some silt; layer %1").arg(i % 50),
                  i,
                  i * 7,
                  i * 0.25,
                  100.0 - i * 0.001,
                  quint8(i & 1),
                  quint16(i % 12),
                  40000.0 + i};
}

void Ensure()
{
    // The function-local static registers the two classes on the first call; later calls do
    // nothing, so any benchmark may come first when a filter selects it.
    static const bool done = [] {
        RegisterQuarvoClass<TYBench_Items>(100);
        RegisterQuarvoClass<TYBench_Item>(101);
        return true;
    }();
    (void)done;
}

QuarvoPtr<TYBench_Items> MakeTree()
{
    Ensure();
    auto root = TY_Quarvo::CreateRoot<TYBench_Items>();
    for (int i = 0; i < kObjects; ++i) {
        auto item = TY_Quarvo::CreateRuntime<TYBench_Item>(root.get());
        const Values v = MakeValues(i);
        item->SetPVString(1, v.name);
        item->SetPVString(2, v.guid);
        item->SetPVString(3, v.memo);
        item->SetPVInt32(4, v.id);
        item->SetPVInt32(5, v.options);
        item->SetPVReal(6, v.depth);
        item->SetPVReal(7, v.elevation);
        item->SetPVByte(8, v.flag);
        item->SetPVWord16(9, v.unit);
        item->SetPVTDateTime(10, v.date);
        // The move hands the item over to the collection and leaves the local pointer empty, so
        // all values are set before it.
        root->Insert(std::move(item));
    }
    return root;
}

const QByteArray& StreamBytes()
{
    // Built on the first call and kept, because the library may call a benchmark function several
    // times while it settles the iteration count. The tree itself is freed once its bytes are
    // taken.
    static const QByteArray bytes = [] {
        auto tree = MakeTree();
        TQuarvoStream s;
        tree->SaveQuarvoClassToStream(s);
        return s.Bytes();
    }();
    return bytes;
}

const std::vector<Values>& AllValues()
{
    // Made in advance so that the write benchmark times the encoding and not the formatting of
    // 300,000 strings.
    static const std::vector<Values> all = [] {
        std::vector<Values> v;
        v.reserve(kObjects);
        for (int i = 0; i < kObjects; ++i)
            v.push_back(MakeValues(i));
        return v;
    }();
    return all;
}

void WriteDataStream(QDataStream& out, const Values& v)
{
    // QDataStream stores neither tags nor field names: a reader has to extract the same types in
    // this exact order, or every later value is misread.
    out << v.name << v.guid << v.memo << v.id << v.options << v.depth << v.elevation << v.flag << v.unit
        << v.date;
}

QByteArray DataStreamBytes()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The byte order is not recorded in the data and QDataStream defaults to big-endian, so each
    // reader sets little-endian as well.
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(kObjects);
    for (const Values& v : AllValues())
        WriteDataStream(out, v);
    return bytes;
}

// ---- The object stream ------------------------------------------------------------

void BM_ObjectStreamSave(benchmark::State& state)
{
    auto tree = MakeTree();
    qint64 size = 0;
    for (auto _ : state) {
        TQuarvoStream s;
        tree->SaveQuarvoClassToStream(s);
        size = s.Size();
        benchmark::DoNotOptimize(s.Memory());
    }
    // Size is that of the last save; the tree does not change between iterations. In the stored
    // form a record head takes 8 bytes and each property 2 before its value, so ten stored values
    // carry 28 extra bytes. The two formats therefore differ in size, and time per iteration
    // compares them more directly than MB/s.
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ObjectStreamSave)->Unit(benchmark::kMillisecond);

void BM_ObjectStreamLoad(benchmark::State& state)
{
    const QByteArray& bytes = StreamBytes();
    for (auto _ : state) {
        // A new root for each pass. It is destroyed at the end of the loop body, so the measured
        // time includes freeing the whole tree.
        auto tree = TY_Quarvo::CreateRoot<TYBench_Items>();
        TQuarvoStream s(bytes);
        tree->LoadQuarvoClassFromStream(s);
        // A load that yields another number of items is reported as an error instead of as a
        // speed.
        if (tree->Count() != kObjects) state.SkipWithError("wrong count");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ObjectStreamLoad)->Unit(benchmark::kMillisecond);

// The generic tree of loaded nodes alone, without a layout adopting it.
void BM_ObjectStreamReadNodes(benchmark::State& state)
{
    const QByteArray& bytes = StreamBytes();
    for (auto _ : state) {
        TQuarvoStream s(bytes);
        TSReader r(s);
        // Works on the saved bytes directly because TYBench_Items does not implement
        // IQuarvoStream: the data starts with the marker byte of the root record, not with a file
        // header.
        auto node = ReadQuarvoObjectRecord(r);
        benchmark::DoNotOptimize(node.get());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ObjectStreamReadNodes)->Unit(benchmark::kMillisecond);

// ---- QDataStream with the same values ------------------------------------------------

void BM_QDataStreamWrite(benchmark::State& state)
{
    qint64 size = 0;
    const auto& all = AllValues();
    for (auto _ : state) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << qint32(kObjects);
        for (const Values& v : all)
            WriteDataStream(out, v);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_QDataStreamWrite)->Unit(benchmark::kMillisecond);

// The values alone, into plain records: what QDataStream costs by itself.
void BM_QDataStreamReadValues(benchmark::State& state)
{
    const QByteArray bytes = DataStreamBytes();
    for (auto _ : state) {
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        qint32 n = 0;
        in >> n;
        // Sized once from the stored count, so the loop fills existing records and the vector
        // never reallocates.
        std::vector<Values> values(static_cast<size_t>(n));
        for (Values& v : values)
            in >> v.name >> v.guid >> v.memo >> v.id >> v.options >> v.depth >> v.elevation >> v.flag >>
                v.unit >> v.date;
        benchmark::DoNotOptimize(values.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_QDataStreamReadValues)->Unit(benchmark::kMillisecond);

// The values into the same tree of objects that the object stream load makes.
void BM_QDataStreamReadTree(benchmark::State& state)
{
    // Needed here because this benchmark creates its objects without going through MakeTree.
    Ensure();
    const QByteArray bytes = DataStreamBytes();
    for (auto _ : state) {
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        qint32 n = 0;
        in >> n;
        auto root = TY_Quarvo::CreateRoot<TYBench_Items>();
        // One record serves all passes of the inner loop; each extraction overwrites all ten
        // fields.
        Values v;
        for (qint32 i = 0; i < n; ++i) {
            in >> v.name >> v.guid >> v.memo >> v.id >> v.options >> v.depth >> v.elevation >> v.flag >>
                v.unit >> v.date;
            auto item = TY_Quarvo::CreateRuntime<TYBench_Item>(root.get());
            item->SetPVString(1, v.name);
            item->SetPVString(2, v.guid);
            item->SetPVString(3, v.memo);
            item->SetPVInt32(4, v.id);
            item->SetPVInt32(5, v.options);
            item->SetPVReal(6, v.depth);
            item->SetPVReal(7, v.elevation);
            item->SetPVByte(8, v.flag);
            item->SetPVWord16(9, v.unit);
            item->SetPVTDateTime(10, v.date);
            // The QDataStream form holds no position, so it comes from the loop index: 1 for the
            // first item, 100000 for the last. It is set before the move empties the pointer.
            item->SortID = i + 1;
            root->Insert(std::move(item));
        }
        benchmark::DoNotOptimize(root.get());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_QDataStreamReadTree)->Unit(benchmark::kMillisecond);

}  // namespace
