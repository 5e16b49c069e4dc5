// A multi-object frame over 1,000 locations of an SQLite file whose child
// uses N of them: connecting the query result and the frame's primary
// calculation (each used object read once), against reading the same N
// objects with the object data access into a cache, in the same run. The
// frame's cost must follow the objects used (N = 10 against N = 1,000),
// not the objects it lists.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/testsupport/QuarvoGraphicsBenchMain.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/frames/testsupport/FramesTestClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/ObjectsAccessBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// The comma expression gives the constant a value, so the allocator setup runs during static
// initialisation, ahead of the work started from main.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int Listed = 1000;
const QString kProject = QStringLiteral("ABC123");

// A child that reads the frame objects it names in its calculation.
class TYBench_UsingElement : public TYTest_RectElement {
    QUARVO_CLASS(TYBench_UsingElement, TYTest_RectElement)
public:
    // Numbers count from 1; 0 would stand for all objects of the frame.
    void MFrameGetUsedObjects(QList<qint32>& IDList) const override { IDList << Used; }
    void CalcDraw(TQuarvoDC& CalcDC) override
    {
        // Object numbers start at 1 but DATA_GetObject takes an index from 0, so number 101 asks
        // for index 100. An object that comes back null is not counted, which the benchmark
        // notices afterwards.
        for (qint32 n : Used)
            if (DATA_GetObject(n - 1)) ++Loaded;
        TYTest_RectElement::CalcDraw(CalcDC);
    }
    QList<qint32> Used;
    // Adds up over every CalcDraw of this child and is never reset; the benchmark makes a new
    // child for each iteration, so each count starts at 0.
    int Loaded = 0;
};

}  // namespace

QUARVO_CLASS_IMPL(TYBench_UsingElement)

namespace {

// The database of 1,000 locations, known to the program, and the query
// result that lists them; made once, outside every timed part.
struct TFrameBenchData {
    TFrameBenchData()
    {
        RegisterFramesTestClasses();
        RegisterQuarvoClass<TYBench_UsingElement>(60120);
        RegisterQuarvoObjectDatabaseServices();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // Only a raw pointer is passed on; Structures keeps the ownership and has to stay alive
        // while the pointer is in use.
        SetQuarvoSystemStructures(Structures.get());
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        AddBenchStructure(*Defs, "PGLOC", 1, {"LONGNAME", "ZCOORDB"});
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("PG"));
        type->CoreTableNames()->AddString(QStringLiteral("PGLOC"));
        ObjectTypes = std::make_unique<BenchObjectTypeServices>(*Defs);
        RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(ObjectTypes.get());

        // The columns LONGNAME and ZCOORDB must match the fields given to the PGLOC structure
        // above, since the loop below writes both for each location.
        TBenchProgramDatabase program = OpenBenchProgramDatabase(
            Dir.filePath(QStringLiteral("b.db")),
            {QStringLiteral("CREATE TABLE QUARVO_LOC_PGLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                            "LONGNAME VARCHAR(40), "
                            "ZCOORDB VARCHAR(40))")},
            kProject);
        // The database is held as a plain pointer, while the project and the access object are
        // moved out so that they outlive the local program.
        Database = program.Database;
        Project = std::move(program.Project);
        Access = std::move(program.Access);
        Result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        Result->Projects()->AddProjectParams(*Project);
        for (int i = 1; i <= Listed; ++i) {
            const qint32 id = Access->OBJECT_NewToProject(*Database, QStringLiteral("PG"), kProject);
            auto object = TYClass_QuarvoObject::Database_Create(Database);
            Access->OBJECT_LoadData(*Database, *object, kProject, quint32(id));
            object->GENDATA_SetLongName(QStringLiteral("B%1").arg(i));
            // Elevations cycle through 100 to 106: i = 1 gives 101, i = 7 gives 100, i = 1000
            // gives 106.
            object->GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), true, 100 + i % 7);
            Access->OBJECT_SaveData(*Database, *object, SaveLOCOption(slo_CalcUpdateFlags));
            // IDs and the result's list grow in the same order, so one index means the same object
            // in both and the two benchmarks read the same locations.
            IDs.append(id);
            Result->Objects()->AddLocationObject(kProject, id, QStringLiteral("B%1").arg(i));
        }
    }
    // Every Listed / N-th object, N of them.
    QList<qint32> Used(int N) const
    {
        QList<qint32> numbers;
        // N = 10 steps by 100 and gives 1, 101, up to 901; N = 1000 steps by 1. N must not exceed
        // Listed, or the integer division gives 0 and number 1 repeats.
        for (int i = 0; i < N; ++i)
            numbers.append(1 + i * (Listed / N));
        return numbers;
    }

    // Declared first and so destroyed last: the directory of the database file outlasts the other
    // members.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<BenchObjectTypeServices> ObjectTypes;
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_ProjectParams> Project;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYClass_YQResult> Result;
    QList<qint32> IDs;
};

TFrameBenchData& Data()
{
    // Built on the first call, which both benchmarks make before their timed loop, then shared by
    // all later runs.
    static TFrameBenchData data;
    return data;
}

void BM_MFrameUsedObjects(benchmark::State& state)
{
    TFrameBenchData& data = Data();
    const QList<qint32> used = data.Used(int(state.range(0)));
    auto graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
    graphic->UnitSystem.clear();
    graphic->FirstCalculation = true;
    TQuarvoRecordingDC dc;
    int loaded = 0;
    for (auto _ : state) {
        // A new frame for each iteration has no objects loaded yet, so every pass pays for its
        // reads. Creating the frame and its child is part of the measured time.
        auto* frame = graphic->AddElement<TYClass_MObjectFrame>();
        auto* child = frame->GroupObjects()->AddClassToCollection<TYBench_UsingElement>();
        child->Used = used;
        // Options 0 sets neither the append bit nor the one that keeps the query parameters. The
        // return value is not looked at; a connection that fails shows up in the count of loaded
        // objects.
        frame->DATA_ConnectDataClass(data.Result.get(), nullptr, 0);
        frame->CalcDraw(dc);
        // Copied out before the elements, and the child with them, are freed.
        loaded = child->Loaded;
        // Cleanup stays outside the measurement here and in the bare variant, so the two times
        // remain comparable.
        state.PauseTiming();
        graphic->Elements()->FreeAll();
        state.ResumeTiming();
    }
    // Checks the last iteration only, as loaded is overwritten in each pass.
    if (loaded != used.size()) state.SkipWithError("the child did not get its objects");
    state.SetItemsProcessed(state.iterations() * used.size());
}

void BM_MFrameUsedObjects_Bare(benchmark::State& state)
{
    TFrameBenchData& data = Data();
    const QList<qint32> used = data.Used(int(state.range(0)));
    int loaded = 0;
    for (auto _ : state) {
        // A cache kept over iterations could answer from memory after the first pass, and the
        // reads would no longer be measured.
        auto cache = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectsCache>();
        loaded = 0;
        for (qint32 n : used)
            if (cache->LoadQuarvoObjectToGraphic(nullptr, data.Database, QString(), data.IDs.at(n - 1),
                                                 *data.Project))
                ++loaded;
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
    if (loaded != used.size()) state.SkipWithError("not every object was read");
    state.SetItemsProcessed(state.iterations() * used.size());
}

// Both variants take the same arguments, so each frame time has a bare time for the same N beside
// it.
BENCHMARK(BM_MFrameUsedObjects)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MFrameUsedObjects_Bare)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunQuarvoGraphicsBenchmarks(argc, argv, &FreeQuarvoApplication);
}
