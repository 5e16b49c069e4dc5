// A layout with one single-object frame and the layout overview's object
// condition over a result of 1,000 locations of an SQLite file, of which only
// the last passes: binding it (AssignYOMObjects: every object's general data
// read and the condition evaluated, the one found bound and calculated),
// against evaluating the same prepared condition 1,000 times on the values
// already in memory, in the same run. What lies between the two is the
// reading of the general data and the binding.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/testsupport/QuarvoGraphicsBenchMain.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/frames/testsupport/FramesTestClasses.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/ObjectsAccessBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

// The comma operator drops the setup call's result and yields true, so this constant exists for
// its side effect: the allocator is set up while the program's globals are initialised, before
// main and before the QString constants below it in this file.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// The arguments given to the two benchmarks at the end must not exceed this number, because
// ResultOf and the bare loop index the lists up to the argument without a check of their own.
constexpr int kListed = 1000;
const QString kProject = QStringLiteral("ABC123");
// Only the last location passes.
const QString kCondition = QStringLiteral("$LONGNAME$ = 'B%1' and $ZCOORDB$ >= 100");

// The database of 1,000 locations, known to the program, with their values
// in memory; made once, outside every timed part.
struct TBindingBenchData {
    // The order matters: the classes are registered before the first CreateRoot, and the
    // structures, the definitions and the object type services are in place before the database is
    // opened and the first object is created through them.
    TBindingBenchData()
    {
        RegisterFramesTestClasses({&AddQuarvoGraphicsOperationsClassRegistration});
        RegisterQuarvoObjectDatabaseServices();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        AddBenchStructure(*Defs, "PGLOC", 1, {"LONGNAME"});
        // ZCOORDB is added apart from LONGNAME because it is numeric. Its type, length and
        // decimals (N, 10, 2) match the column NUMERIC(10,2) of the table created below; a field
        // changed here has to be changed there as well.
        Defs->FindDefinitionsCoreStructure(QStringLiteral("PGLOC"))
            ->GetFieldDefs()
            ->AddField(QStringLiteral("ZCOORDB"), QStringLiteral("N"), 10, 2);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("PG"));
        type->CoreTableNames()->AddString(QStringLiteral("PGLOC"));
        ObjectTypes = std::make_unique<BenchObjectTypeServices>(*Defs);
        RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(ObjectTypes.get());

        TBenchProgramDatabase program = OpenBenchProgramDatabase(
            Dir.filePath(QStringLiteral("b.db")),
            {QStringLiteral("CREATE TABLE QUARVO_LOC_PGLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                            "LONGNAME VARCHAR(40), ZCOORDB NUMERIC(10,2))")},
            kProject);
        Database = program.Database;
        Project = std::move(program.Project);
        Access = std::move(program.Access);
        for (int i = 1; i <= kListed; ++i) {
            const QString name = QStringLiteral("B%1").arg(i);
            // The values run from 100 to 106 (i = 7 gives 100, i = 1000 gives 106), so the
            // elevation half of the condition holds for every location and the name alone decides
            // which one passes.
            const double elevation = 100 + i % 7;
            // Each location is first created in the project, which yields its ID, then loaded into
            // a fresh object, given its two values and saved. The binding later reads these values
            // back from the database, while the bare benchmark takes them from the lists.
            const qint32 id = Access->OBJECT_NewToProject(*Database, QStringLiteral("PG"), kProject);
            auto object = TYClass_QuarvoObject::Database_Create(Database);
            Access->OBJECT_LoadData(*Database, *object, kProject, quint32(id));
            object->GENDATA_SetLongName(name);
            object->GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), true, elevation);
            Access->OBJECT_SaveData(*Database, *object, SaveLOCOption(slo_CalcUpdateFlags));
            // The three lists are filled together and stay parallel: index i holds the location
            // named B(i + 1), so index 0 is B1 and index 999 is B1000.
            IDs.append(id);
            Names.append(name);
            Elevations.append(elevation);
        }
    }
    // Members are destroyed in reverse order, so the temporary directory, declared first, is
    // removed only after the members below it are gone.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<BenchObjectTypeServices> ObjectTypes;
    // A plain pointer that this struct never deletes.
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_ProjectParams> Project;
    QuarvoPtr<TYClass_DBData_Object> Access;
    // A result of the first N locations.
    QuarvoPtr<TYClass_YQResult> ResultOf(int N) const
    {
        auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        // The binding skips an object whose project is missing from the result, so without this
        // line no location would be read and none could pass.
        result->Projects()->AddProjectParams(*Project);
        for (int i = 0; i < N; ++i)
            result->Objects()->AddLocationObject(kProject, IDs.at(i), Names.at(i));
        return result;
    }
    QList<qint32> IDs;
    QStringList Names;
    QList<double> Elevations;
};

TBindingBenchData& Data()
{
    // Built on the first call and then shared by both benchmarks, so the thousand inserts happen
    // once. Both call Data() ahead of their timed loop, which keeps that cost out of the
    // measurement.
    static TBindingBenchData data;
    return data;
}

void BM_AssignYOMObjects(benchmark::State& state)
{
    // The number of locations in the result, 100 or 1000.
    const int n = int(state.range(0));
    TBindingBenchData& data = Data();
    const QuarvoPtr<TYClass_YQResult> result = data.ResultOf(n);
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    doc->GraphicExtConfig()->SetLayoutOverviewConfiguration(true);
    // The condition names the last of the n locations: for n = 100 it asks for 'B100', so every
    // location before it has to be read and rejected first. A fixed name would let the search end
    // early or find nothing.
    doc->GraphicExtConfig()->LayoutOverviewConfig()->SetObjectCondition(kCondition.arg(n));
    // A reference, not a copy: the check after the loop reads what the last binding wrote into the
    // document's page.
    const TPageInformation& info = doc->GraphicPage()->PageInformation;
    // The binding starts at object 0 with the start-only switch off, so it goes on past failing
    // objects. The returned title is handed to DoNotOptimize so that the call counts as used.
    for (auto _ : state)
        benchmark::DoNotOptimize(GraphicOperations(*doc).AssignYOMObjects(nullptr, result.get(), 0, false));
    // Guards the meaning of the timing. For n = 100 it expects 100 objects checked and the first
    // valid one at index 99, counted from 0; a binding that stopped early or matched another
    // object is reported as an error instead of a fast result.
    if (info.QVPrint_CheckedYOMObjects != n || info.QVPrint_FirstValidYOMObject != n - 1)
        state.SkipWithError("not every object was checked, or another one passed");
    // Both benchmarks count one item per location, so their rates can be compared directly.
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_AssignYOMObjects_Bare(benchmark::State& state)
{
    const int n = int(state.range(0));
    TBindingBenchData& data = Data();
    // The condition as the binding prepares it: the macros as placeholders.
    TQuarvo_PreparedFormula formula;
    // Placeholder 0 stands for the name and placeholder 1 for the elevation. These numbers must
    // agree with the SetText and SetNumber calls in the loop, while the literal 'B%2' becomes the
    // last name, 'B100' for n = 100.
    formula.SetCondition(QStringLiteral("%1 = 'B%2' and %3 >= 100")
                             .arg(FormulaPlaceholderText(0))
                             .arg(n)
                             .arg(FormulaPlaceholderText(1)));
    // Declared outside the loop so that the check below sees the count of the last iteration; it
    // is reset in each one, otherwise the count would grow with the iterations.
    int passed = 0;
    for (auto _ : state) {
        passed = 0;
        for (int i = 0; i < n; ++i) {
            // Only the values change between evaluations. The formula is set once, before the
            // timed loop.
            formula.SetText(0, data.Names.at(i));
            formula.SetNumber(1, data.Elevations.at(i));
            if (formula.CalculateCondition()) ++passed;
        }
        benchmark::DoNotOptimize(passed);
    }
    if (passed != 1) state.SkipWithError("another number of objects passed");
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_AssignYOMObjects)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignYOMObjects_Bare)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunQuarvoGraphicsBenchmarks(argc, argv, &FreeQuarvoApplication);
}
