// The AGS export of N boreholes of 20 layers each (loaded objects with their
// ground descriptions in memory, the fake layout lines of PROJ, UNIT, TYPE,
// ABBR and LOCA):
// - BM_AgsExport/N: ExportToAGS into a file (the groups, GEOL with legend
//   and lexicon codes, the abbreviations, TRAN, the line writer's quoting,
//   rounding and code page);
// - BM_AgsExport_Bare/N: a plain writer of the same quoted lines from the
//   same values, appended to a QByteArray and written to a file.
// Items are boreholes; the counter "bytes" is the file's size, so the two
// files can be compared.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/exports/AgsExportSceneTestSupport.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/exports/TQuarvoAgsWriter.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/publications/Quarvo_PublicationsClasses.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

using namespace AgsExportTest;

constexpr int kLayers = 20;

// The registrations and the configuration folder, once for the program.
struct TAgsBenchProgram {
    TAgsBenchProgram()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoPublicationsClasses();
        RegisterQuarvoExportsClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        CreateQuarvoConfig(Dir.path() + QLatin1Char('/'));
    }
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_SystemStructures> Structures;
};

TAgsBenchProgram& Program()
{
    static TAgsBenchProgram program;
    return program;
}

// A query of N boreholes "BH1" ... with 20 layers of 0.5 m each.
struct TAgsBenchScene {
    explicit TAgsBenchScene(int Count)
    {
        Program();
        Layouts = TFakeLayouts::Standard();
        Query.Caption = QStringLiteral("Boreholes");
        std::vector<double> bottoms;
        for (int l = 1; l <= kLayers; ++l)
            bottoms.push_back(0.5 * l);
        for (int b = 1; b <= Count; ++b) {
            const QString name = QStringLiteral("BH%1").arg(b);
            Query.AddObject(name, b);
            Boreholes[b] = MakeAgsTestBorehole(name, bottoms);
        }
    }
    TNode Query;
    std::unique_ptr<TFakeLayouts> Layouts;
    std::map<qint32, QuarvoPtr<TYClass_UGL_Borehole>> Boreholes;
};

void BM_AgsExport(benchmark::State& State)
{
    const int count = int(State.range(0));
    TAgsBenchScene scene(count);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("export.ags"));
    auto method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportAGS>();
    ConfigureAgsTestMethod(*method, scene.Query, Program().Dir.filePath(QStringLiteral("AGSExport.AED")),
                           file, scene.Layouts, scene.Boreholes);
    for (auto _ : State) {
        QString error;
        if (method->ExportToAGS(QString(), error, 0) != 1) {
            State.SkipWithError("the export wrote nothing");
            break;
        }
    }
    State.counters["bytes"] = double(QFileInfo(file).size());
    State.SetItemsProcessed(State.iterations() * count);
}
BENCHMARK(BM_AgsExport)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// One quoted line: fields in quotes, inner quotes doubled, commas, CR LF.
void AppendBareLine(QByteArray& Out, std::initializer_list<QByteArray> Fields)
{
    bool first = true;
    for (const QByteArray& f : Fields) {
        if (!first) Out += ',';
        first = false;
        Out += '"';
        Out += QByteArray(f).replace('"', "\"\"");
        Out += '"';
    }
    Out += "\r\n";
}

void BM_AgsExport_Bare(benchmark::State& State)
{
    const int count = int(State.range(0));
    TAgsBenchScene scene(count);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("export.ags"));
    QList<IQuarvoPublicationNode*> objects;
    for (int i = 0; i < scene.Query.PublicationChildCount(); ++i)
        objects << scene.Query.PublicationChild(i);
    for (auto _ : State) {
        QByteArray text;
        // The layouts' groups, as the export takes them.
        for (int i = 0; i < int(scene.Layouts->Entries.size()); ++i) {
            QStringList lines;
            if (scene.Layouts->Entries[size_t(i)].Lines) scene.Layouts->AppendLines(i, objects, lines);
            for (const QString& l : std::as_const(lines))
                text += l.toLatin1() + "\r\n";
            text += "\r\n";
        }
        AppendBareLine(text, {"GROUP", "TRAN"});
        AppendBareLine(text, {"HEADING", "TRAN_ISNO", "TRAN_DATE", "TRAN_PROD", "TRAN_STAT", "TRAN_RECV"});
        AppendBareLine(text, {"DATA", "1", "2024-05-17", "Site office", "Final", "Consultant"});
        text += "\r\n";
        AppendBareLine(text, {"GROUP", "GEOL"});
        AppendBareLine(text, {"HEADING", "LOCA_ID", "GEOL_TOP", "GEOL_BASE", "GEOL_DESC", "GEOL_LEG",
                              "GEOL_GEOL", "GEOL_GEO2", "GEOL_FORM", "GEOL_BGS", "GEOL_REM"});
        for (IQuarvoPublicationNode* o : std::as_const(objects)) {
            const QByteArray id = o->PublicationCaption().toLatin1();
            const TYClass_UGL_LayerData* data = scene.Boreholes.at(o->LOC_ID())->LayerData();
            for (int l = 0; l < data->LayerCount(); ++l) {
                const TYClass_UGL_Layer* layer = data->Layer(l);
                AppendBareLine(text, {"DATA", id, QByteArray::number(layer->Top(), 'f', 2),
                                      QByteArray::number(layer->Bottom(), 'f', 2),
                                      layer->DescriptionWithoutLF().toLatin1(),
                                      layer->UGL_Description()->YLQ_RESULT.toLatin1(), QByteArray(),
                                      QByteArray(), layer->GroundUnit().toLatin1(), "SAND", QByteArray()});
            }
        }
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
            State.SkipWithError("the file could not be written");
            break;
        }
    }
    State.counters["bytes"] = double(QFileInfo(file).size());
    State.SetItemsProcessed(State.iterations() * count);
}
BENCHMARK(BM_AgsExport_Bare)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
