// A cross section of 10, 50 or 100 boreholes of 10 layers each from an
// SQLite file, one every 10 m on a straight line at 1:1000 and 1:100, with
// the default scenes (layer column, name, depth scales) and a distance
// ruler. The bench's plain type has no soil or sign fields: the columns
// get their layer pictures and depth ranges but draw no fills, so the
// page's own work (frames, pictures, placement, names, depth scales,
// ruler) is what is measured, not the layer fills (those are the layer
// column's benchmark). BM_SectionPage builds the page again
// without loading
// (CheckSectionObjects for changed scenes, ArrangeSection) and draws it
// into an image; BM_SectionPage_Bare replays the same primitives, recorded
// once outside the timed part, with a bare QPainter loop into the same
// image. BM_SectionLoad loads every location again (a refresh of the
// objects' data); BM_SectionLoad_Bare selects the same rows of the two
// tables with QSqlQuery. Items are boreholes.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/TObjectLOCRegistry.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/testsupport/QuarvoGraphicsBenchMain.h"
#include "graphics/basic/testsupport/QuarvoRecordReplay.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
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

#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <memory>

namespace {

const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int kMostBoreholes = 100;
constexpr int kLayers = 10;
const QString kProject = QStringLiteral("ABC123");
// The page holds 100 boreholes 100 units apart; the image is a quarter of it.
constexpr qint32 kPageWide = 12000, kPageHigh = 3000;
constexpr int kPixelsX = kPageWide / 4, kPixelsY = kPageHigh / 4;

TYClass_TableStructure* AddStructure(TYClass_ObjectTypeDefinitions& Defs, const char* Desc, quint16 Type)
{
    auto* s = Defs.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
    s->GetDescription()->SetTab_Type(Type);
    s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
    return s;
}

// The database of 100 boreholes known to the program; made once, outside
// every timed part.
struct TSectionBenchData {
    TSectionBenchData()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        AddQuarvoGraphicsLogsSectionClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterQuarvoObjectDatabaseServices();
        // The frames' object graphics, which give the columns their pictures.
        InstallQuarvoObjectGraphics();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        TYClass_TableStructure* general = AddStructure(*Defs, "PGLOC", 1);
        general->GetDescription()->SetIsMainTab(true);
        general->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        general->GetFieldDefs()->AddField(QStringLiteral("ZCOORDB"), QStringLiteral("N"), 10, 2);
        // The layers' depths in metres, as the layer column reads them.
        AddStructure(*Defs, "PGLAY", 2)
            ->GetFieldDefs()
            ->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2)
            ->SetField_Unit(QStringLiteral("m"));
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("PG"));
        type->CoreTableNames()->AddString(QStringLiteral("PGLOC"));
        type->CoreTableNames()->AddString(QStringLiteral("PGLAY"));
        ObjectTypes = std::make_unique<BenchObjectTypeServices>(*Defs);
        RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(ObjectTypes.get());

        FileName = Dir.filePath(QStringLiteral("s.db"));
        TBenchProgramDatabase program = OpenBenchProgramDatabase(
            FileName,
            {QStringLiteral("CREATE TABLE QUARVO_LOC_PGLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                            "LONGNAME VARCHAR(40), ZCOORDB NUMERIC(10,2))"),
             QStringLiteral("CREATE TABLE QUARVO_LOC_PGLAY (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                            "DEPTH NUMERIC(10,2))")},
            kProject);
        Database = program.Database;
        Project = std::move(program.Project);
        Access = std::move(program.Access);
        for (int i = 1; i <= kMostBoreholes; ++i) {
            const qint32 id = Access->OBJECT_NewToProject(*Database, QStringLiteral("PG"), kProject);
            auto object = TYClass_QuarvoObject::Database_Create(Database);
            Access->OBJECT_LoadData(*Database, *object, kProject, quint32(id));
            object->GENDATA_SetLongName(QStringLiteral("B%1").arg(i));
            object->GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), true, 100 + i % 7 * 0.5);
            TYClass_Table* layers = object->TABLES_TableNeeded(2);
            for (int l = 1; l <= kLayers; ++l)
                layers->AppendObjectRecord(false)->SetValue(2, QString::number(l * 0.8, 'f', 2));
            Access->OBJECT_SaveData(*Database, *object, SaveLOCOption(slo_CalcUpdateFlags));
            IDs.append(id);
        }
    }

    QTemporaryDir Dir;
    QString FileName;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<BenchObjectTypeServices> ObjectTypes;
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_ProjectParams> Project;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QList<qint32> IDs;
};

TSectionBenchData& Data()
{
    static TSectionBenchData data;
    return data;
}

// A graphic whose master section holds the first N boreholes, built once.
struct TSectionBench {
    explicit TSectionBench(int N)
    {
        TSectionBenchData& data = Data();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->GraphicPage()->PageParams()->SetPageSizeX(kPageWide);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(kPageHigh);
        Section = QuarvoCast<TYClass_Section>(Doc->MasterCross());
        Section->SetSectionName(QStringLiteral("Bench"));
        TYClass_SectionParams* p = Section->SectionParams();
        p->SetHorizontalScale(1000);
        p->ScaleParams()->SetScale(100);
        p->SetXPosition(500);
        p->SetYPosition(500);
        p->SetCoordFactor(1);
        p->SetLinkToObjects(false);
        TYClass_SectionScenes* scenes = Section->SectionScenes();
        scenes->FreeAll();
        scenes->CheckDefaultScenes();
        for (TYClass_SectionScene* scene : scenes->Scenes())
            Section->InitNewScene(*scene);
        TYClass_SectionScene* ruler =
            scenes->AddScene(QStringLiteral("Ruler"), YLOT_DrawSectionObjectInfo, ssot_user);
        Section->InitNewScene(*ruler);
        ruler->SetUserHeight(80);
        Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 0);
        Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 10.0 * (kMostBoreholes + 1));
        Section->CalcSectionPointsDistance();
        for (int i = 0; i < N; ++i) {
            TObjectLOCRegistry record;
            record.XCOORD = 10.0 * (i + 1);
            record.YCOORD = 1;
            TYClass_SectionObject* o = Section->AddSectionObject(*data.Project, data.IDs.at(i),
                                                                 QStringLiteral("B%1").arg(i + 1), record);
            if (o) Section->CheckVerticalIntersection(*o);
        }
        Section->SectionObjectsChanged(socfl_RecalcAllObjects);
    }
    // The page again without loading, drawn on Dc.
    void Page(TQuarvoDC& Dc)
    {
        Section->CheckSectionObjects(socfl_ScenesChanged);
        Section->ArrangeSection();
        Draw(Dc);
    }
    void Draw(TQuarvoDC& Dc) const
    {
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Doc->GraphicObjects()->DrawAll(&Dc, nullptr, options, World);
    }
    int Built() const
    {
        int built = 0;
        for (const TYClass_SectionObject* o : Section->SectionObjects()->Objects())
            if (o->CanUsedForConstruction()) ++built;
        return built;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_Section* Section = nullptr;
    TWO_System World{0, kPageHigh, kPageWide, 0, 0, kPixelsY, kPixelsX, 0, false, UnFit};
};

void BM_SectionPage(benchmark::State& State)
{
    TSectionBench bench(int(State.range(0)));
    if (bench.Built() != State.range(0)) State.SkipWithError("not every borehole was built");
    QImage image(kPixelsX, kPixelsY, QImage::Format_RGB32);
    for (auto _ : State) {
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Printer, true);
        bench.Page(dc);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The primitives of the same page replayed with the same pens (the
// device's own pen conversion), solid brushes of the same colours and
// the texts in the fonts they were drawn in.
void BM_SectionPage_Bare(benchmark::State& State)
{
    TSectionBench bench(int(State.range(0)));
    QImage image(kPixelsX, kPixelsY, QImage::Format_RGB32);
    TQuarvoRecordingDC recorder(YLDT_Printer, 300, true, QSize(kPixelsX, kPixelsY));
    bench.Draw(recorder);
    const std::vector<TQuarvoDCRecord> records = recorder.Records();
    State.counters["primitives"] = double(records.size());
    for (auto _ : State) {
        ReplayQuarvoDCRecords(image, records);
        benchmark::DoNotOptimize(image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_SectionLoad(benchmark::State& State)
{
    TSectionBench bench(int(State.range(0)));
    for (auto _ : State)
        bench.Section->SectionObjectsChanged(socfl_RefreshObjectData);
    if (bench.Built() != State.range(0)) State.SkipWithError("not every borehole was built");
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The rows of both tables of the same boreholes, each location's own select.
void BM_SectionLoad_Bare(benchmark::State& State)
{
    TSectionBenchData& data = Data();
    const QString connection = QStringLiteral("section-bench");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(data.FileName);
        if (!db.open()) State.SkipWithError("the file does not open");
        QSqlQuery head(db), layers(db);
        head.prepare(QStringLiteral("SELECT * FROM QUARVO_LOC_PGLOC WHERE PRJ_ID = ? AND LOCID = ?"));
        layers.prepare(
            QStringLiteral("SELECT * FROM QUARVO_LOC_PGLAY WHERE PRJ_ID = ? AND LOCID = ? ORDER BY RECID"));
        qint64 rows = 0;
        for (auto _ : State) {
            rows = 0;
            for (int i = 0; i < State.range(0); ++i)
                for (QSqlQuery* q : {&head, &layers}) {
                    q->bindValue(0, kProject);
                    q->bindValue(1, data.IDs.at(i));
                    q->exec();
                    while (q->next()) {
                        benchmark::DoNotOptimize(q->value(q->record().count() - 1));
                        ++rows;
                    }
                }
        }
        if (rows != State.range(0) * (1 + kLayers)) State.SkipWithError("not every row was read");
    }
    QSqlDatabase::removeDatabase(connection);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

BENCHMARK(BM_SectionPage)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionPage_Bare)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionLoad)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionLoad_Bare)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunQuarvoGraphicsBenchmarks(argc, argv, &FreeQuarvoApplication);
}
