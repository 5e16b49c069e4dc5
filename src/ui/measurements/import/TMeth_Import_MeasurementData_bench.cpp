// The import wizard's preview of a laboratory file of N rows (50 measuring
// points, a sample name and 10 numeric parameters with decimal commas, into
// an SDM data type on an SQLite file), against its _Bare pair:
// - BM_ImportWizardPreview/N: the file read by the data-source page, the
//   import page entered (the job's build and the preview grid over the
//   import table) and the window painted once;
// - BM_ImportWizardPreview_Bare/N: the same file read into a table and the
//   job's BuildDataTypeImportData on it, with no window.
// The wizard is made once with its links, outside the timed parts.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/MeasurementsBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/measurements/import/TMeth_Import_MeasurementData.h"
#include "ui/measurements/import/TQuarvoImportSource.h"

#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <map>

namespace {

// The preview is timed through the wizard window and through the job alone, so the gap between the
// pair shows what the window costs. Both benchmarks draw on one fixture, made at the first call of
// Get, which holds the settings, the database, the generated files and the wizard. Both use the
// same links and compare the count of new records with the row count, so a build that drops rows
// is reported as an error. The application must exist before the wizard is made, and main deletes
// the wizard while the application still lives. The allocator setup runs as a static initializer,
// before main.
const bool gWizardBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// The CSV header in File spells out P0 to P9 by hand, so a change here needs the same change
// there.
constexpr int kParameters = 10;
constexpr int kPoints = 50;

// The number is one-based and padded to four digits: point 0 gives ABC1230001GWM001 and point 49
// gives ABC1230050GWM001. The table rows, the links and the wizard's point list all take their IDs
// from here, so they agree.
QString BenchPoint(int APoint)
{
    return QStringLiteral("ABC123%1GWM001").arg(APoint + 1, 4, 10, QLatin1Char('0'));
}

struct TWizardFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQuarvoSettingsStore> Settings;
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    BenchMeasurementDatabase Bench;
    // Maps a row count to the path of its file; an empty path means that the file is not written
    // yet.
    std::map<int, QString> Files;
    std::unique_ptr<TMeth_Import_MeasurementData> Wizard;

    // The order counts: the settings store is installed first, then the classes are registered,
    // and after that the two global objects are created and the database is opened. The global
    // setters get raw pointers, while the members here hold the objects.
    TWizardFixture()
    {
        Settings = std::make_unique<TQuarvoSettingsStore>(Dir.filePath(QStringLiteral("settings")));
        SetQuarvoSettingsStore(Settings.get());
        AddQuarvoFoundationClassRegistration();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoMeasurementsModelClasses();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        Bench = OpenBenchMeasurementDatabase(Dir.path(), QStringLiteral("B02"), kParameters, false);
        TYDOBASDatabase& link = *Bench.Database->YDODatabase();
        const QString filreg = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG"));
        // Gives every BenchPoint ID a row in the location table, all in project ABC123 under
        // location 1, so that the links have stored points to refer to.
        for (int p = 0; p < kPoints; ++p)
            link.ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES ('ABC123', 1, :I)").arg(filreg),
                {{QStringLiteral("I"), BenchPoint(p)}});
    }
    // The static is a pointer, so no destructor runs at exit. That is why main resets the wizard
    // by hand.
    static TWizardFixture& Get()
    {
        static TWizardFixture* f = new TWizardFixture;
        return *f;
    }
    // Writes the file on the first request for a row count and hands back the stored path
    // afterwards. The returned reference stays valid when other sizes are added, because std::map
    // does not move its entries.
    const QString& File(int ARows)
    {
        QString& name = Files[ARows];
        if (!name.isEmpty()) return name;
        name = Dir.filePath(QStringLiteral("lab%1.csv").arg(ARows));
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        file.write("POINT;NAME;P0;P1;P2;P3;P4;P5;P6;P7;P8;P9\r\n");
        for (int r = 0; r < ARows; ++r) {
            // The points repeat every 50 rows while the sample name stays unique. Row 51 begins
            // "Point 1;S51;0,051;1,051", the decimal point having been swapped for a comma.
            QStringList values{QStringLiteral("Point %1").arg(r % kPoints), QStringLiteral("S%1").arg(r)};
            for (int p = 0; p < kParameters; ++p)
                values << QString::number(r * 0.001 + p).replace(QLatin1Char('.'), QLatin1Char(','));
            file.write(values.join(QLatin1Char(';')).toUtf8() + "\r\n");
        }
        return name;
    }
    // Shared by both benchmarks so that they link alike. A parameter link is written field=column,
    // as in SMPNAME=NAME.
    static void Link(TYClass_YMesImport& AJob)
    {
        QStringList links{QStringLiteral("SMPNAME=NAME")};
        for (int p = 0; p < kParameters; ++p)
            links << QStringLiteral("P%1=P%1").arg(p);
        AJob.ParameterLink()->ImportLinks(links);
        for (int p = 0; p < kPoints; ++p)
            AJob.MesPointLink()->AddLink(BenchPoint(p), QStringLiteral("Point %1").arg(p));
        // Comes after the loop, once all the links are in, and names the file column that holds
        // the points.
        AJob.MesPointLink()->PrepareAddedLinks(QStringLiteral("POINT"));
    }
    // Later calls return the same window, so its setup and links are not repeated. The links are
    // added after PrepareDatabase has given the wizard its database and points.
    TMeth_Import_MeasurementData& NeedWizard()
    {
        if (Wizard) return *Wizard;
        Wizard = std::make_unique<TMeth_Import_MeasurementData>();
        Wizard->MShowType = CWS_Modal;
        Wizard->Initialize();
        QStringList points;
        // An entry is the point's ID, a tab and the name that the file uses for it.
        for (int p = 0; p < kPoints; ++p)
            points << BenchPoint(p) + QLatin1Char('\t') + QStringLiteral("Point %1").arg(p);
        Wizard->PrepareDatabase(Bench.Database.get(), {QStringLiteral("GWM")}, points);
        Link(*Wizard->MesImport());
        Wizard->resize(980, 700);
        // The window has to be shown, since Qt's repaint does nothing on a hidden widget.
        Wizard->show();
        return *Wizard;
    }
};

void BM_ImportWizardPreview(benchmark::State& AState)
{
    TWizardFixture& f = TWizardFixture::Get();
    const int rows = int(AState.range(0));
    const QString file = f.File(rows);
    TMeth_Import_MeasurementData& w = f.NeedWizard();
    for (auto _ : AState) {
        // Back to the source page (the first round is there already: a click
        // there without a source would open the file dialog).
        if (w.CurrentPage() != TMeth_Import_MeasurementData::pgDataSource)
            w.TB_ClassClick(TMeth_Import_MeasurementData::pgDataSource);
        w.ImportFilePreview()->OpenSource(file, QStringLiteral(";"), true);
        w.TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
        // Paints at once instead of queueing an update; the events still pending are then handled
        // within the timed round.
        w.repaint();
        QCoreApplication::processEvents();
        if (w.MesImport()->Run().CountNewRecords != rows) AState.SkipWithError("the preview lost rows");
    }
    AState.SetItemsProcessed(AState.iterations() * rows);
}

// The data type that the wizard gets from its own setup is set on the job by hand here. The job
// and its links are reused, while the source table is made and read anew in each round, so reading
// the file is part of the time.
void BM_ImportWizardPreview_Bare(benchmark::State& AState)
{
    TWizardFixture& f = TWizardFixture::Get();
    const int rows = int(AState.range(0));
    const QString file = f.File(rows);
    QuarvoPtr<TYClass_YMesImport> job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    job->ImportMode = YMesImportMesData_MesData;
    job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("B02"));
    job->ParameterLink()->SetupDataTypeFields(f.Bench.DataType, false);
    TWizardFixture::Link(*job);
    for (auto _ : AState) {
        QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
        source->InitQuarvoClass<TYClass_TableStructure>(1);
        source->ReadFromASCII(file, QLatin1Char(';'), true);
        job->NewRun();
        job->BuildDataTypeImportData(f.Bench.Database.get(), source.get());
        if (job->Run().CountNewRecords != rows) AState.SkipWithError("the build lost rows");
    }
    AState.SetItemsProcessed(AState.iterations() * rows);
}

// Wall-clock time is the basis for the reported times and the rows per second.
BENCHMARK(BM_ImportWizardPreview)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportWizardPreview_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application is constructed, so the variable is set
    // before that. A value from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuarvoApplication app(argc, argv);
    CreateGlobalImageLists();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    // A widget must be gone before the application object, which is destroyed when main returns.
    TWizardFixture::Get().Wizard.reset();
    return rc;
}
