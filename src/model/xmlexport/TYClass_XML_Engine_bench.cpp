// The run of a template over many objects against the same element tree
// built straight from the values, and the repeating of one table node over
// growing tables against a plain vector insert of as many pointers.
#include "core/QuarvoMemory.h"
#include "core/QuarvoXml.h"
#include "core/TY_ClassIDTable.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/xmlexport/Quarvo_XmlExportClasses.h"
#include "model/xmlexport/TYClass_XML_Template.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The comma operator runs the allocator setup for its effect and then yields true, so the constant
// exists only to force the call. It sits above the BENCHMARK registrations, and namespace-scope
// objects of one source file that need code run at startup are initialised in order, so the setup
// runs before them.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int kObjects = 2000;
constexpr int kLayers = 40;
// These names stand in the same order as the values of a row in MakeValues and the fields of LAY
// in MakeDefinitions. Rows are read and stored by index, so a change to one order has to be made
// in all three places.
const char* const kLayerFields[] = {"PRJ_ID", "LOCID", "DEPTH", "SOIL", "COLOR", "GENESIS", "NOTE"};

struct TObjectValues {
    QString Name;
    // One inner vector per layer, holding seven values matched to fields by position alone.
    std::vector<std::vector<QString>> Layers;
};

// Values depend only on the indices, so every run gets the same input. Object 5, layer 0 becomes
// ABC123, 5, 1, "sand 0", brown, fluvial, "note & more"; the ampersand in the last one has to be
// escaped in XML text.
std::vector<TObjectValues> MakeValues(int Count, int Layers)
{
    std::vector<TObjectValues> objects(static_cast<size_t>(Count));
    for (int o = 0; o < Count; ++o) {
        objects[size_t(o)].Name = QStringLiteral("B-%1").arg(o);
        for (int l = 0; l < Layers; ++l)
            objects[size_t(o)].Layers.push_back({QStringLiteral("ABC123"), QString::number(o),
                                                 QString::number(l + 1), QStringLiteral("sand %1").arg(l),
                                                 QStringLiteral("brown"), QStringLiteral("fluvial"),
                                                 QStringLiteral("note & more")});
    }
    return objects;
}

QuarvoPtr<TYClass_ObjectTypeDefinitions> MakeDefinitions()
{
    // A function-local static runs the class registration once per process, though each benchmark
    // that needs definitions calls this function, and the library may enter a benchmark several
    // times while it settles the iteration count.
    static const bool registered = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoXmlExportClasses();
        return true;
    }();
    Q_UNUSED(registered);
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto core = [&](const char* desc, quint16 type, std::initializer_list<const char*> fields, bool main) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(desc));
        s->GetDescription()->SetTab_Type(type);
        s->GetDescription()->SetIsMainTab(main);
        for (const char* f : fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
    };
    core("LOC", 1, {"PRJ_ID", "LOCID", "LONGNAME", "XCOORD", "YCOORD"}, true);
    core("LAY", 2, {"PRJ_ID", "LOCID", "DEPTH", "SOIL", "COLOR", "GENESIS", "NOTE"}, false);
    auto* t = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    // The object type is tied to the rest by plain strings: BOH is the descriptor LoadObject
    // passes in, and the two names added below repeat the descriptions given to the core
    // structures.
    t->SetDescriptor(QStringLiteral("BOH"));
    t->CoreTableNames()->AddString(QStringLiteral("LOC"));
    t->CoreTableNames()->AddString(QStringLiteral("LAY"));
    return defs;
}

TYClass_XML_Node* AddMacro(TYClass_XML_Node* Parent, const QString& Tag, const QString& Macro)
{
    TYClass_XML_Node* n = Parent->AddSubNode(Tag);
    n->XML_TransformItem()->SetTransformType(Transform_Macro);
    n->XML_TransformItem()->XML_TransformItem_Macro()->SetMacroText(Macro);
    return n;
}

// 30 nodes: the root, 10 of the general data, a layer node repeated per
// layer with 6 value nodes and 2 groups of 5 more.
QuarvoPtr<TYClass_XML_Document> MakeTemplate()
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_XML_Document>();
    TYClass_XML_Node* root = doc->GetRootNode();
    root->SetTagName(QStringLiteral("Borehole"));
    for (int i = 0; i < 10; ++i)
        AddMacro(root, QStringLiteral("G%1").arg(i), QStringLiteral("$LONGNAME$"));
    // The layer node takes its records from LAY and repeats itself for each, with the value nodes
    // and groups added beneath it.
    TYClass_XML_Node* layer = root->AddSubNode(QStringLiteral("Layer"));
    layer->XML_TransformItem()->SetTransformType(Transform_Table);
    layer->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("LAY"));
    layer->XML_TransformItem()->XML_TransformItem_Table()->SetGeneratorType(gt_multiplyMyself);
    // LOCID is left out and PRJ_ID comes last, which is the order the bare variant reaches with
    // its index arithmetic.
    for (const char* f : {"DEPTH", "SOIL", "COLOR", "GENESIS", "NOTE", "PRJ_ID"})
        AddMacro(layer, QString::fromLatin1(f), QStringLiteral("$%1$").arg(QString::fromLatin1(f)));
    for (int g = 0; g < 2; ++g) {
        TYClass_XML_Node* group = layer->AddSubNode(QStringLiteral("Group%1").arg(g));
        for (int i = 0; i < 4; ++i)
            AddMacro(group, QStringLiteral("V%1").arg(i), QStringLiteral("$SOIL$"));
    }
    return doc;
}

// Fills the object the document already holds: the name goes to the general data, and each row
// becomes a new LAY record.
void LoadObject(TYClass_XML_Document& Doc, const TYClass_ObjectTypeDefinitions& Defs, const TObjectValues& V,
                int ID)
{
    TYClass_QuarvoObject* obj = Doc.LocObj();
    obj->RUNTIME_Initialisation(QStringLiteral("ABC123"), ID, QStringLiteral("BOH"), Defs);
    obj->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), V.Name, false, true);
    TYClass_Table* t = obj->TABLES_TableNeeded(QStringLiteral("LAY"));
    for (const auto& row : V.Layers) {
        TYClass_Record* r = t->AppendObjectRecord(false);
        // The index of the value is also the index of the field, so a row must follow the field
        // order declared for LAY.
        for (int i = 0; i < int(row.size()); ++i)
            r->SetValue(i, row[size_t(i)]);
    }
}

void BM_XmlRunTransformation(benchmark::State& state)
{
    const auto defs = MakeDefinitions();
    const auto values = MakeValues(kObjects, kLayers);
    const auto prepared = MakeTemplate();
    // Preparing happens once on the shared template, before any copy is taken and outside the
    // measured loop.
    prepared->PrepareDocument(false, nullptr);
    qint64 bytes = 0;
    for (auto _ : state) {
        // All 2000 copies are made and loaded under a single pause, so the timer isn't stopped and
        // started per object. The price is that they are all in memory together.
        state.PauseTiming();
        std::vector<QuarvoPtr<TY_Quarvo>> copies;
        copies.reserve(values.size());
        for (size_t o = 0; o < values.size(); ++o) {
            copies.push_back(prepared->CreateCopy());
            LoadObject(*static_cast<TYClass_XML_Document*>(copies.back().get()), *defs, values[o], int(o));
        }
        state.ResumeTiming();
        for (auto& copy : copies) {
            auto* doc = static_cast<TYClass_XML_Document*>(copy.get());
            doc->RunTransformation();
            const QByteArray out = doc->SaveOutputBytes();
            bytes += out.size();
            benchmark::DoNotOptimize(out.constData());
        }
        state.PauseTiming();
        // Destroying the copies is kept out of the measurement. The timer is then resumed because
        // the next pause, or the end of the loop, expects it to be running.
        copies.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    // The byte count already adds up over all iterations, so unlike the item count it isn't
    // multiplied by them.
    state.SetBytesProcessed(bytes);
}
// One iteration already covers 2000 objects, so the count is fixed at 2, giving 4000 items.
BENCHMARK(BM_XmlRunTransformation)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same element tree from the same values, written straight.
void BM_XmlRunTransformation_Bare(benchmark::State& state)
{
    const auto values = MakeValues(kObjects, kLayers);
    qint64 bytes = 0;
    for (auto _ : state) {
        // Each object yields 1 + 10 + 40 * (1 + 6 + 2 * 5) = 691 elements. Building and destroying
        // the document falls inside the timing here, while the template run leaves copying,
        // loading and destruction out.
        for (const TObjectValues& v : values) {
            TQuarvoXmlDocument doc;
            TQuarvoXmlNode root = doc.DocumentNode().AddElement(QStringLiteral("Borehole"));
            for (int i = 0; i < 10; ++i)
                root.AddElement(QStringLiteral("G%1").arg(i)).AddText(v.Name);
            for (const auto& row : v.Layers) {
                TQuarvoXmlNode layer = root.AddElement(QStringLiteral("Layer"));
                // The shift by two starts at DEPTH and wraps at the end: f = 0 gives index 2, f =
                // 4 gives 6 (NOTE), f = 5 gives 7 % 7 = 0 (PRJ_ID). Index 1, LOCID, is never
                // reached.
                for (int f = 0; f < 6; ++f)
                    layer.AddElement(QString::fromLatin1(kLayerFields[(f + 2) % 7]))
                        .AddText(row[size_t((f + 2) % 7)]);
                for (int g = 0; g < 2; ++g) {
                    TQuarvoXmlNode group = layer.AddElement(QStringLiteral("Group%1").arg(g));
                    // Index 3 is SOIL, the field the template's group nodes ask for.
                    for (int i = 0; i < 4; ++i)
                        group.AddElement(QStringLiteral("V%1").arg(i)).AddText(row[3]);
                }
            }
            doc.SetEncoding(QStringLiteral("UTF-8"));
            const QByteArray out = doc.SaveToBytes();
            bytes += out.size();
            benchmark::DoNotOptimize(out.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_XmlRunTransformation_Bare)->Unit(benchmark::kMillisecond)->Iterations(2);

// One table node repeated over a table of state.range(0) records.
void BM_XmlRepeatNode(benchmark::State& state)
{
    const auto defs = MakeDefinitions();
    const int records = int(state.range(0));
    auto doc = TY_Quarvo::CreateRoot<TYClass_XML_Document>();
    TYClass_XML_Node* root = doc->GetRootNode();
    root->SetTagName(QStringLiteral("Root"));
    // Siblings on both sides of the table node make the repeats land in the middle of the child
    // list rather than at its end.
    root->AddSubNode(QStringLiteral("Before"));
    TYClass_XML_Node* layer = root->AddSubNode(QStringLiteral("Layer"));
    layer->XML_TransformItem()->SetTransformType(Transform_Table);
    layer->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("LAY"));
    layer->XML_TransformItem()->XML_TransformItem_Table()->SetGeneratorType(gt_multiplyMyself);
    root->AddSubNode(QStringLiteral("After"));
    const auto values = MakeValues(1, records);
    for (auto _ : state) {
        state.PauseTiming();
        // Repeating changes the node tree, so each iteration starts from a fresh copy of the
        // untouched document.
        auto copy = doc->CreateCopy();
        auto* run = static_cast<TYClass_XML_Document*>(copy.get());
        LoadObject(*run, *defs, values[0], 1);
        state.ResumeTiming();
        // Only the structure step is timed; no output is saved.
        run->GetRootNode()->TransformStructure({});
        benchmark::DoNotOptimize(run->GetRootNode()->SubNodeCount());
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * records);
}
// The sizes differ by a factor of 20, so linear work should take about 20 times as long, and
// quadratic work about 400 times.
BENCHMARK(BM_XmlRepeatNode)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The pointers of as many nodes put into a list of three at the middle.
void BM_XmlRepeatNode_Bare(benchmark::State& state)
{
    const int records = int(state.range(0));
    // Only the addresses of these integers matter. The vector is never resized, so the pointers
    // stay valid.
    std::vector<int> items(static_cast<size_t>(records));
    for (auto _ : state) {
        std::vector<int*> list(3, nullptr);
        std::vector<int*> copies;
        copies.reserve(items.size());
        for (int& i : items)
            copies.push_back(&i);
        // A range insert moves the two trailing entries once, however many pointers go in: 1000
        // records give a list of 1003. Collecting the pointers beforehand is timed as well.
        list.insert(list.begin() + 1, copies.begin(), copies.end());
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_XmlRepeatNode_Bare)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
